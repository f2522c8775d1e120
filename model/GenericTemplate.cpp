/*
 * Makes templates from nothing but a paper's id, name and size. The page splits all go through
 * sheetTemplate(), which divides the paper into equal cells; the envelope is built separately
 * because its part name and category differ. Both paths use makeTemplate() for the common fields
 * and then add one rectangular frame with one layout.
 */
#include "model/GenericTemplate.h"

#include "model/FrameRect.h"
#include "model/Layout.h"

#include <QCoreApplication>

namespace vestra::model {

namespace {

struct GenericText
{
    // Gives the free functions here a tr() that looks texts up under the GenericTemplate context.
    Q_DECLARE_TR_FUNCTIONS(GenericTemplate)
};

Template makeTemplate(const Paper &paper, const QString &part, const QString &description)
{
    // The description must contain %1, which is replaced by the paper's name.
    return Template(GenericText::tr("Generic"), part, description.arg(paper.name()), paper.id(),
                    paper.width(), paper.height(), Distance());
}

} // namespace

Template GenericTemplate::envelope(const Paper &paper)
{
    Template t = makeTemplate(paper, paper.id() + QStringLiteral("-ENV"), GenericText::tr("%1 envelope"));
    FrameRect frame(paper.width(), paper.height(), Distance(), Distance(), Distance(),
                    QStringLiteral("0"));
    // The layout is added first, so the template is handed a complete frame.
    frame.addLayout(Layout(1, 1, Distance(), Distance(), Distance(), Distance()));
    t.addFrame(frame);
    t.addCategory(QStringLiteral("mail"));
    return t;
}

Template GenericTemplate::sheetTemplate(const Paper &paper, int nx, int ny,
                                        const QString &description)
{
    const QString part = QStringLiteral("%1-%2x%3")
                             .arg(paper.id(), QString::number(nx), QString::number(ny));
    Template t = makeTemplate(paper, part, description);
    // Both counts must be at least 1, since they are divisors. A 612 by 792 pt paper split 1 by 2
    // gives labels of 612 by 396 pt.
    const Distance w = paper.width() / double(nx);
    const Distance h = paper.height() / double(ny);
    FrameRect frame(w, h, Distance(), Distance(), Distance(), QStringLiteral("0"));
    // The label size is also the step between labels, so they fill the sheet without gaps.
    frame.addLayout(Layout(nx, ny, Distance(), Distance(), w, h));
    t.addFrame(frame);
    t.addCategory(QStringLiteral("label"));
    t.addCategory(QStringLiteral("rectangle-label"));
    t.addCategory(QStringLiteral("card"));
    return t;
}

Template GenericTemplate::fullPage(const Paper &paper)
{
    return sheetTemplate(paper, 1, 1, GenericText::tr("%1 full-page labels"));
}

Template GenericTemplate::halfPage1x2(const Paper &paper)
{
    return sheetTemplate(paper, 1, 2, GenericText::tr("%1 half-page labels"));
}

Template GenericTemplate::halfPage2x1(const Paper &paper)
{
    // Shares its description with halfPage1x2(); the part name tells them apart, ending in "-2x1"
    // instead of "-1x2".
    return sheetTemplate(paper, 2, 1, GenericText::tr("%1 half-page labels"));
}

Template GenericTemplate::quarterPage2x2(const Paper &paper)
{
    return sheetTemplate(paper, 2, 2, GenericText::tr("%1 quarter-page labels"));
}

} // namespace vestra::model
