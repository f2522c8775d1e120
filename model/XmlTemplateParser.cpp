/*
 * Builds Template objects from XML. The two file readers differ in the pass they give to
 * readFileForPass, which loads the document, checks the root and lets parseRootNode pick the
 * matching elements. parseTemplateNode reads the attributes first, then sends the label children
 * to shape methods, which build a frame, fill it through parseLabelNodeCommon and add it to the
 * template. Bad content leads to a warning with a skipped element, a default value or a null
 * template. Paper ids are looked up in Db, so the papers must be known there before templates that
 * use them are read.
 */
#include "model/XmlTemplateParser.h"

#include "model/Db.h"
#include "model/FrameCd.h"
#include "model/FrameContinuous.h"
#include "model/FrameEllipse.h"
#include "model/FramePath.h"
#include "model/FrameRect.h"
#include "model/FrameRound.h"
#include "model/Markup.h"
#include "model/XmlFile.h"
#include "model/XmlUtil.h"

#include <QDebug>

namespace vestra::model {

namespace {

// For a node that is not an element, such as stray text, toElement() gives a null element, so the
// warning then shows an empty name.
void badElement(const QDomNode &node)
{
    qWarning() << "Warning: bad element: " << node.toElement().tagName() << ", Ignored.";
}

bool isElement(const QDomNode &node, const char *tag)
{
    return node.isElement() && node.toElement().tagName() == QLatin1String(tag);
}

// A missing attribute reads as a zero length. Several callers rely on this and treat zero as "not
// given".
Distance length(const QDomElement &node, const char *name)
{
    return XmlUtil::getLengthAttr(node, QLatin1String(name), Distance());
}

// "waste" of 0 or more applies to both axes; otherwise "x_waste" and "y_waste".
void readWaste(const QDomElement &node, Distance &xWaste, Distance &yWaste)
{
    // The default of -1 pt marks a missing attribute. Zero could not do that, because a written
    // "waste" of 0 is a real value: it sets both axes to 0 and hides any "x_waste" or "y_waste"
    // beside it.
    const Distance waste = XmlUtil::getLengthAttr(node, QStringLiteral("waste"), Distance::pt(-1));
    if (waste >= Distance()) {
        xWaste = waste;
        yWaste = waste;
    } else {
        xWaste = length(node, "x_waste");
        yWaste = length(node, "y_waste");
    }
}

QString frameId(const QDomElement &node)
{
    return XmlUtil::getStringAttr(node, QStringLiteral("id"), QStringLiteral("0"));
}

} // namespace

QList<Template> XmlTemplateParser::readFile(const QString &fileName)
{
    return readFileForPass(fileName, PASS_BASE);
}

QList<Template> XmlTemplateParser::readEquivsFromFile(const QString &fileName)
{
    return readFileForPass(fileName, PASS_EQUIV);
}

QDomElement XmlTemplateParser::readRootNode(const QString &fileName, QDomDocument &doc)
{
    if (!readXmlFile(fileName, doc))
        return QDomElement();
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("Vestra-templates")) {
        qWarning() << "Error: Not a Vestra-templates file";
        return QDomElement();
    }
    return root;
}

QList<Template> XmlTemplateParser::readFileForPass(const QString &fileName, Pass pass)
{
    QDomDocument doc;
    const QDomElement root = readRootNode(fileName, doc);
    if (root.isNull())
        return {};
    return parseRootNode(root, fileName, pass);
}

QList<Template> XmlTemplateParser::parseRootNode(const QDomElement &node, const QString &fileName,
                                                 Pass pass)
{
    QList<Template> templates;
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (isElement(child, "Template")) {
            const bool hasEquiv = child.toElement().hasAttribute(QStringLiteral("equiv"));
            // The two sides differ when an element belongs to the other pass, and it is then
            // skipped without a warning. Reading a file once with PASS_BASE and once with
            // PASS_EQUIV therefore handles each template element exactly once.
            if (hasEquiv != (pass == PASS_EQUIV))
                continue;
            Template tmplate = parseTemplateNode(child.toElement(), fileName);
            // A template that fails is left out and the loop goes on, so one bad entry does not
            // cost the rest of the file.
            if (tmplate.isNull())
                qWarning() << "Warning: could not create template, Ignored.";
            else
                templates.append(std::move(tmplate));
        } else if (!child.isComment()) {
            badElement(child);
        }
    }
    return templates;
}

Template XmlTemplateParser::parseTemplateNode(const QDomElement &node, const QString &fileName)
{
    QString brand = XmlUtil::getStringAttr(node, QStringLiteral("brand"), QString());
    QString part = XmlUtil::getStringAttr(node, QStringLiteral("part"), QString());
    // If either attribute is empty, both values are replaced from "name", even when the other one
    // was given. The name "Foo 12 Labels" gives brand "Foo" and part "12"; the words after the
    // second are dropped.
    if (brand.isEmpty() || part.isEmpty()) {
        const QStringList words = XmlUtil::getStringAttr(node, QStringLiteral("name"), QString())
                                      .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // A name needs both a brand and a part; one word is as good as none.
        if (words.size() < 2) {
            qWarning() << "Error: missing name or brand/part attributes.";
            return Template();
        }
        brand = words.at(0);
        part = words.at(1);
    }

    const QString equiv = XmlUtil::getStringAttr(node, QStringLiteral("equiv"), QString());
    if (!equiv.isEmpty()) {
        // An equivalent template is built from its brand, part and the "equiv" text. Its size and
        // description attributes are not read, and a label child counts as a bad element here;
        // Meta is the one child it may have.
        Template tmplate = Template::fromEquiv(brand, part, equiv);
        for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
            if (isElement(child, "Meta"))
                parseMetaNode(child.toElement(), tmplate);
            else if (!child.isComment())
                badElement(child);
        }
        return tmplate;
    }

    const QString description = XmlUtil::getI18nAttr(node, QStringLiteral("description"), QString());
    const QString paperId = XmlUtil::getStringAttr(node, QStringLiteral("size"), QString());
    Distance width, height, rollWidth;
    // For a known paper id the dimensions come from Db, and "width", "height" and "roll_width" in
    // the element are ignored. The roll width then keeps its default value.
    if (Db::isPaperIdKnown(paperId)) {
        const Paper paper = Db::lookupPaperFromId(paperId);
        width = paper.width();
        height = paper.height();
    } else {
        width = length(node, "width");
        height = length(node, "height");
        rollWidth = length(node, "roll_width");
    }
    Template tmplate(brand, part, description, paperId, width, height, rollWidth, fileName, false);

    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (isElement(child, "Meta"))
            parseMetaNode(child.toElement(), tmplate);
        else if (isElement(child, "Label-rectangle"))
            parseLabelRectangleNode(child.toElement(), tmplate);
        else if (isElement(child, "Label-ellipse"))
            parseLabelEllipseNode(child.toElement(), tmplate);
        else if (isElement(child, "Label-round"))
            parseLabelRoundNode(child.toElement(), tmplate);
        else if (isElement(child, "Label-cd"))
            parseLabelCdNode(child.toElement(), tmplate);
        else if (isElement(child, "Label-path"))
            parseLabelPathNode(child.toElement(), tmplate);
        else if (isElement(child, "Label-continuous"))
            parseLabelContinuousNode(child.toElement(), tmplate);
        else if (!child.isComment())
            badElement(child);
    }
    // The limits can be checked only now, because the label sizes and the positions on a sheet
    // come from the children read above. The null template returned on a breach makes
    // parseRootNode drop the entry with a second warning.
    switch (tmplate.exceededLimit()) {
    case Template::Limit::None:
        break;
    case Template::Limit::Size:
        qWarning() << "Error: template" << tmplate.name() << "has a page or label size above"
                   << Template::MAX_SIZE_PT << "points.";
        return Template();
    case Template::Limit::LabelsPerSheet:
        qWarning() << "Error: template" << tmplate.name() << "has more than"
                   << Template::MAX_LABELS_PER_SHEET << "label positions on one sheet.";
        return Template();
    }
    return tmplate;
}

// One Meta element may carry both attributes, and a template may have several of them. An empty
// value is ignored and so does not overwrite a URL that was set before.
void XmlTemplateParser::parseMetaNode(const QDomElement &node, Template &tmplate)
{
    const QString url = XmlUtil::getStringAttr(node, QStringLiteral("product_url"), QString());
    if (!url.isEmpty())
        tmplate.setProductUrl(url);
    const QString category = XmlUtil::getStringAttr(node, QStringLiteral("category"), QString());
    if (!category.isEmpty())
        tmplate.addCategory(category);
}

// The layouts and markups go into the local frame before addFrame passes it to the template. The
// other shape methods keep this order, and a new one should too.
void XmlTemplateParser::parseLabelRectangleNode(const QDomElement &node, Template &tmplate)
{
    Distance xWaste, yWaste;
    readWaste(node, xWaste, yWaste);
    FrameRect frame(length(node, "width"), length(node, "height"), length(node, "round"), xWaste,
                    yWaste, frameId(node));
    parseLabelNodeCommon(node, frame);
    tmplate.addFrame(frame);
}

// Reads "waste" alone. The per-axis attributes that readWaste handles apply to rectangles and
// paths.
void XmlTemplateParser::parseLabelEllipseNode(const QDomElement &node, Template &tmplate)
{
    FrameEllipse frame(length(node, "width"), length(node, "height"), length(node, "waste"),
                       frameId(node));
    parseLabelNodeCommon(node, frame);
    tmplate.addFrame(frame);
}

void XmlTemplateParser::parseLabelRoundNode(const QDomElement &node, Template &tmplate)
{
    FrameRound frame(length(node, "radius"), length(node, "waste"), frameId(node));
    parseLabelNodeCommon(node, frame);
    tmplate.addFrame(frame);
}

// "width" and "height" are optional: a missing one reaches the frame as zero, the value for which
// the creator leaves the attribute out.
void XmlTemplateParser::parseLabelCdNode(const QDomElement &node, Template &tmplate)
{
    FrameCd frame(length(node, "radius"), length(node, "hole"), length(node, "width"),
                  length(node, "height"), length(node, "waste"), frameId(node));
    parseLabelNodeCommon(node, frame);
    tmplate.addFrame(frame);
}

void XmlTemplateParser::parseLabelPathNode(const QDomElement &node, Template &tmplate)
{
    // The units must be read before the path, since they scale its coordinates. They are also
    // handed to the frame, from which the creator takes the units when it writes the path again.
    const Units units = XmlUtil::getUnitsAttr(node, QStringLiteral("d_units"), Units::pc());
    const QPainterPath path = XmlUtil::getPathDataAttr(node, QStringLiteral("d"), units);
    Distance xWaste, yWaste;
    readWaste(node, xWaste, yWaste);
    FramePath frame(path, xWaste, yWaste, units, frameId(node));
    parseLabelNodeCommon(node, frame);
    tmplate.addFrame(frame);
}

void XmlTemplateParser::parseLabelContinuousNode(const QDomElement &node, Template &tmplate)
{
    FrameContinuous frame(length(node, "width"), length(node, "min_height"),
                          length(node, "max_height"), length(node, "default_height"),
                          frameId(node));
    const Distance height = length(node, "height");
    // The constructor does not take the current height, so it is set afterwards. Without a height
    // above zero the frame keeps the one it has after construction.
    if (height > Distance())
        frame.setH(height);
    parseLabelNodeCommon(node, frame);
    tmplate.addFrame(frame);
}

// Layouts and markups may be mixed in the element; they are added in document order. A child that
// is not an element gives a null e, which is harmless because e is used only after isElement has
// matched.
void XmlTemplateParser::parseLabelNodeCommon(const QDomElement &node, Frame &frame)
{
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        const QDomElement e = child.toElement();
        if (isElement(child, "Layout"))
            parseLayoutNode(e, frame);
        else if (isElement(child, "Markup-margin"))
            parseMarkupMarginNode(e, frame);
        else if (isElement(child, "Markup-line"))
            parseMarkupLineNode(e, frame);
        else if (isElement(child, "Markup-circle"))
            parseMarkupCircleNode(e, frame);
        else if (isElement(child, "Markup-rect"))
            parseMarkupRectNode(e, frame);
        else if (isElement(child, "Markup-ellipse"))
            parseMarkupEllipseNode(e, frame);
        else if (!child.isComment())
            badElement(child);
    }
}

// The counts default to 1 and the lengths to zero, so an element without attributes gives a 1 by 1
// layout at the origin.
void XmlTemplateParser::parseLayoutNode(const QDomElement &node, Frame &frame)
{
    frame.addLayout(Layout(XmlUtil::getIntAttr(node, QStringLiteral("nx"), 1),
                           XmlUtil::getIntAttr(node, QStringLiteral("ny"), 1), length(node, "x0"),
                           length(node, "y0"), length(node, "dx"), length(node, "dy")));
}

void XmlTemplateParser::parseMarkupMarginNode(const QDomElement &node, Frame &frame)
{
    const Distance size = length(node, "size");
    // A "size" that is missing, zero or negative leads to the per-axis pair. A "size" of 4 pt wins
    // over any "x_size" and "y_size" in the same element.
    if (size > Distance())
        frame.addMarkup(MarkupMargin(size));
    else
        frame.addMarkup(MarkupMargin(length(node, "x_size"), length(node, "y_size")));
}

// Coordinates that are missing become 0 here and in the markup methods below, so an element
// without attributes still adds a markup.
void XmlTemplateParser::parseMarkupLineNode(const QDomElement &node, Frame &frame)
{
    frame.addMarkup(MarkupLine(length(node, "x1"), length(node, "y1"), length(node, "x2"),
                               length(node, "y2")));
}

void XmlTemplateParser::parseMarkupCircleNode(const QDomElement &node, Frame &frame)
{
    frame.addMarkup(MarkupCircle(length(node, "x0"), length(node, "y0"), length(node, "radius")));
}

void XmlTemplateParser::parseMarkupRectNode(const QDomElement &node, Frame &frame)
{
    frame.addMarkup(MarkupRect(length(node, "x1"), length(node, "y1"), length(node, "w"),
                               length(node, "h"), length(node, "r")));
}

// Takes the same position and size names as a rectangle markup, but an "r" attribute would be
// ignored.
void XmlTemplateParser::parseMarkupEllipseNode(const QDomElement &node, Frame &frame)
{
    frame.addMarkup(MarkupEllipse(length(node, "x1"), length(node, "y1"), length(node, "w"),
                                  length(node, "h")));
}

} // namespace vestra::model
