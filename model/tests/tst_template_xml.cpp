/*
 * Checks the trip of templates through XML, both as a whole and from each end: the creator by
 * looking at the document it writes, the parser by feeding it hand-written elements. A file is
 * read in two passes. readFile returns the plain templates and readEquivsFromFile those with an
 * equiv attribute, whose base must have been registered in Db between the two. sampleTemplates
 * feeds the writing tests, some of which find entries by position, so its order is part of the
 * tests. MessageCatcher collects warnings, and their wording is compared as well as their number.
 */
#include "model/Db.h"
#include "model/FrameCd.h"
#include "model/FrameContinuous.h"
#include "model/FrameEllipse.h"
#include "model/FramePath.h"
#include "model/FrameRect.h"
#include "model/FrameRound.h"
#include "model/XmlTemplateCreator.h"
#include "model/XmlTemplateParser.h"
#include "tests/support/MessageCatcher.h"
#include "tests/support/TestMain.h"

#include <QProcess>
#include <QTemporaryDir>

using namespace vestra::model;

namespace {

Distance pt(double v) { return Distance::pt(v); }
Distance mm(double v) { return Distance(v, Units::MM); }

// Writes a template file holding the given "Template" elements.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QString &templates)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    // A failed open gives a null path; the caller's checks on what was read then fail.
    if (!f.open(QFile::WriteOnly))
        return QString();
    // Adds the XML declaration and the root element, so callers pass only what belongs inside. The
    // creator writes no declaration, so the parser gets to read files of both kinds.
    f.write("<?xml version=\"1.0\"?>\n<Vestra-templates>\n");
    f.write(templates.toUtf8());
    f.write("\n</Vestra-templates>\n");
    return path;
}

// Reads one "Template" element given as text.
Template parseOne(const QString &xml)
{
    // Text that is not well-formed gives a null template without a frame, which is why waste()
    // verifies the frame before using it.
    QDomDocument doc;
    if (!doc.setContent(xml))
        return Template();
    // The element is handed over directly, without a root element or a file around it.
    return XmlTemplateParser().parseTemplateNode(doc.documentElement(), "mem");
}

// An element tree as text with sorted attributes, for comparing documents.
QString canonical(const QDomElement &e, int depth = 0)
{
    // QDom keeps attributes in no dependable order, so they are sorted. The order of the elements
    // is left alone and does count in a comparison.
    QStringList attrs;
    const QDomNamedNodeMap map = e.attributes();
    for (int i = 0; i < map.count(); ++i)
        attrs << map.item(i).nodeName() + "=" + map.item(i).nodeValue();
    attrs.sort();
    // One blank per level keeps a child apart from a sibling, which would otherwise give the same
    // text.
    QString out = QString(depth, ' ') + e.tagName() + " " + attrs.join(' ') + "\n";
    // Stepping by element skips comments and text nodes, so these do not affect the result.
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        out += canonical(c, depth + 1);
    return out;
}

QString canonicalFile(const QString &path)
{
    QFile f(path);
    QDomDocument doc;
    // An unreadable or malformed file gives an empty string, and two of those would compare equal.
    // Verify that both files were written before comparing them.
    if (!f.open(QFile::ReadOnly) || !doc.setContent(&f))
        return QString();
    return canonical(doc.documentElement());
}

// Returns one template per frame shape, plus a second disc with a cut edge. Positions matter:
// roundTrip takes 5 as the path and 6 as the tape, and writtenForm walks from sibling to sibling.
// Append new samples at the end.
QList<Template> sampleTemplates()
{
    QList<Template> list;

    Template rect("Acme", "R-1", "Address labels", "test-letter", pt(612), pt(792), pt(0));
    rect.setProductUrl("https://example.com/r1");
    // Category and equivalent part are set although the file does not carry them: writtenForm
    // checks that they are absent from the text, and roundTrip that they come back empty.
    rect.addCategory("label");
    rect.setEquivPart("R-0");
    // 66.675 mm is 2.625 inches, exactly 189 points, the value writtenForm expects. The two waste
    // values differ so that they cannot be written as a single attribute.
    FrameRect fr(mm(66.675), mm(25.4), pt(5), pt(1.5), pt(2.5), "0");
    // 3 x 10 labels here and one more from the next layout make 31.
    fr.addLayout(Layout(3, 10, mm(4.7625), mm(12.7), mm(69.85), mm(25.4)));
    fr.addLayout(Layout(1, 1, pt(0), pt(700), pt(0), pt(0)));
    fr.addMarkup(MarkupMargin(pt(9)));
    // Two different margins need the two-axis form in the file, while the one above fits in a
    // single "size".
    fr.addMarkup(MarkupMargin(pt(3), pt(4)));
    fr.addMarkup(MarkupLine(pt(1), pt(2), pt(3), pt(4)));
    fr.addMarkup(MarkupCircle(pt(50), pt(50), pt(10)));
    fr.addMarkup(MarkupRect(pt(1), pt(2), pt(30), pt(40), pt(5)));
    fr.addMarkup(MarkupEllipse(pt(1), pt(2), pt(30), pt(40)));
    rect.addFrame(fr);
    list << rect;

    // No paper supplies this page size, so it must be in the file itself. 150.123456 mm is about
    // 425.5468 points, more digits than the file keeps.
    Template other("Acme", "E-1", "Oval", "other", mm(100), mm(150.123456), pt(0));
    other.addFrame(FrameEllipse(pt(100), pt(50), pt(3), "0"));
    list << other;

    Template round("Acme", "C-1", "Dots", "test-a4", mm(210), mm(297), pt(0));
    FrameRound fround(mm(20), pt(1), "0");
    fround.addLayout(Layout(4, 6, pt(10), pt(10), pt(120), pt(120)));
    round.addFrame(fround);
    list << round;

    Template cd("Acme", "CD-1", "Disc", "test-a4", mm(210), mm(297), pt(0));
    // Width and height of 0 stand for an uncut disc and are not written.
    cd.addFrame(FrameCd(mm(58.5), mm(20.5), pt(0), pt(0), pt(2), "0"));
    list << cd;

    Template cdCut("Acme", "CD-2", "Cut disc", "test-a4", mm(210), mm(297), pt(0));
    // The width of 117 mm equals twice the radius of 58.5 mm, so only the height of 85 mm cuts
    // into the disc.
    cdCut.addFrame(FrameCd(mm(58.5), mm(20.5), mm(117), mm(85), pt(0), "0"));
    list << cdCut;

    QPainterPath outline;
    outline.moveTo(0, 0);
    // The path is held in points while its original units are centimetres. The creator converts
    // back, and the corner at 2 cm is written as plain 2.
    outline.lineTo(Distance(2, Units::CM).pt(), 0);
    outline.lineTo(Distance(2, Units::CM).pt(), Distance(1, Units::CM).pt());
    outline.closeSubpath();
    Template path("Acme", "P-1", "Shape", "test-a4", mm(210), mm(297), pt(0));
    path.addFrame(FramePath(outline, pt(1), pt(2), Units::cm(), "0"));
    list << path;

    Template tape("Acme", "T-62", "Tape", "roll", pt(0), pt(0), mm(62));
    FrameContinuous cont(mm(62), mm(10), mm(1000), mm(100), "0");
    // The chosen height differs from the default of 100 mm, so a file that kept only the default
    // would be noticed.
    cont.setH(mm(50));
    tape.addFrame(cont);
    list << tape;

    return list;
}

} // namespace

class TestTemplateXml : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Only these two IDs are known. "custom" in the tests below is deliberately left
        // unregistered.
        Db::registerPaper(Paper("test-letter", "Test Letter", pt(612), pt(792), "na", Paper::SHEET));
        Db::registerPaper(Paper("test-a4", "Test A4", mm(210), mm(297), "iso", Paper::SHEET));
    }

    void roundTrip()
    {
        // The folder and its files are removed when dir goes out of scope, so it has to outlive
        // all reading.
        QTemporaryDir dir;
        const QString file = dir.filePath("out-templates.xml");
        const QList<Template> written = sampleTemplates();
        QVERIFY(XmlTemplateCreator().writeTemplates(written, file));

        const QList<Template> read = XmlTemplateParser().readFile(file);
        QCOMPARE(read.size(), written.size());
        for (int i = 0; i < read.size(); ++i) {
            const Template &a = written[i];
            const Template &b = read[i];
            QCOMPARE(b.name(), a.name());
            QCOMPARE(b.description(), a.description());
            QCOMPARE(b.paperId(), a.paperId());
            QCOMPARE(b.fileName(), file);
            QCOMPARE(b.productUrl(), a.productUrl());
            QVERIFY(b.categories().isEmpty());
            QVERIFY(b.equivPart().isEmpty());
            // The file keeps six significant digits, a relative error of at most 5e-6, so 1e-5
            // leaves room. The comparison must be <= and not <, because the tape has a page width
            // of 0 and both sides are then 0.
            QVERIFY(qAbs(b.pageWidth().pt() - a.pageWidth().pt()) <= 1e-5 * a.pageWidth().pt());
            QVERIFY(qAbs(b.rollWidth().pt() - a.rollWidth().pt()) <= 1e-5 * a.rollWidth().pt());
            QVERIFY(b.frame());
            // typeid on the dereferenced pointer gives the actual frame class, not the base class.
            QCOMPARE(typeid(*b.frame()).name(), typeid(*a.frame()).name());
            QVERIFY(qAbs(b.frame()->w().pt() - a.frame()->w().pt()) <= 1e-5 * a.frame()->w().pt());
            QVERIFY(qAbs(b.frame()->h().pt() - a.frame()->h().pt()) <= 1e-5 * a.frame()->h().pt());
            QCOMPARE(b.frame()->layouts().size(), a.frame()->layouts().size());
            QCOMPARE(b.frame()->markups().size(), a.frame()->markups().size());
            QCOMPARE(b.frame()->nLabels(), a.frame()->nLabels());
            if (a.paperId() != "other") // exact page sizes come from the paper
                QVERIFY(a.isSimilarTo(b));
        }
        // The tape keeps its chosen height; the shape keeps its units.
        QVERIFY(qAbs(read[6].frame()->h().pt() - mm(50).pt()) < 1e-3);
        QCOMPARE(dynamic_cast<const FramePath *>(read[5].frame())->originalUnits(), Units::cm());

        // Writing what was read gives the same document: nothing else is lost.
        const QString again = dir.filePath("again-templates.xml");
        // The values were rounded by the first writing, so a second one has to print the same
        // digits again.
        QVERIFY(XmlTemplateCreator().writeTemplates(read, again));
        QCOMPARE(canonicalFile(again), canonicalFile(file));
    }

    void writtenForm()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("form-templates.xml");
        QVERIFY(XmlTemplateCreator().writeTemplates(sampleTemplates(), file));
        QFile f(file);
        QVERIFY(f.open(QFile::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        // On failure the first 80 characters are printed, enough to see what the document starts
        // with.
        QVERIFY2(text.startsWith("<!DOCTYPE Vestra-templates>\n<Vestra-templates>\n <Template "),
                 qPrintable(text.left(80)));
        QVERIFY(!text.contains("<?xml"));
        QVERIFY(!text.contains("name=\"Acme"));
        // These searches cover the whole document, so no sample may contain "equiv" or "category"
        // in a description or URL.
        QVERIFY(!text.contains("equiv"));
        QVERIFY(!text.contains("category"));

        QDomDocument doc;
        QVERIFY(doc.setContent(text));
        const QDomElement rectTemplate = doc.documentElement().firstChildElement("Template");
        QCOMPARE(rectTemplate.attribute("size"), QString("test-letter"));
        QVERIFY(!rectTemplate.hasAttribute("width")); // a US paper: size alone
        QStringList children;
        for (QDomElement c = rectTemplate.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
            children << c.tagName();
        QCOMPARE(children, QStringList({"Meta", "Label-rectangle"}));
        // The one attribute left is the product URL; a category would have made a second one.
        QCOMPARE(rectTemplate.firstChildElement("Meta").attributes().count(), 1);

        const QDomElement rect = rectTemplate.firstChildElement("Label-rectangle");
        QVERIFY(!rect.hasAttribute("waste"));
        QCOMPARE(rect.attribute("x_waste"), QString("1.5pt"));
        QCOMPARE(rect.attribute("y_waste"), QString("2.5pt"));
        QCOMPARE(rect.attribute("width"), QString("189pt"));
        QStringList inner;
        for (QDomElement c = rect.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
            inner << c.tagName();
        // Markups are written before layouts, although the sample adds its layouts first. Within
        // each kind the order of adding is kept.
        QCOMPARE(inner, QStringList({"Markup-margin", "Markup-margin", "Markup-line",
                                     "Markup-circle", "Markup-rect", "Markup-ellipse", "Layout",
                                     "Layout"}));
        const QDomElement margin = rect.firstChildElement("Markup-margin");
        QCOMPARE(margin.attributes().count(), 1);
        QCOMPARE(margin.attribute("size"), QString("9pt"));
        // Unequal axes are written as separate sizes without "size", since a "size" above 0 would
        // win over them on reading.
        const QDomElement margin2 = margin.nextSiblingElement("Markup-margin");
        QVERIFY(!margin2.hasAttribute("size"));
        QCOMPARE(margin2.attribute("y_size"), QString("4pt"));

        QDomElement t = rectTemplate.nextSiblingElement("Template");
        QCOMPARE(t.attribute("size"), QString("other"));
        QCOMPARE(t.attribute("height"), QString("425.547pt")); // 6 significant digits
        // From the second sample two steps lead to the fourth, the uncut disc. The steps below go
        // on from there: one to the cut disc, two to the path, three to the tape.
        t = t.nextSiblingElement().nextSiblingElement();
        const QDomElement cd = t.firstChildElement("Label-cd");
        QVERIFY(!cd.hasAttribute("width"));
        QVERIFY(!cd.hasAttribute("height"));
        const QDomElement cut = t.nextSiblingElement().firstChildElement("Label-cd");
        QVERIFY(cut.hasAttribute("width"));
        const QDomElement path = t.nextSiblingElement().nextSiblingElement().firstChildElement();
        QCOMPARE(path.attribute("d_units"), QString("cm"));
        // Closing the outline shows up as a line back to the start, not as a Z.
        QCOMPARE(path.attribute("d"), QString("M 0 0 L 2 0 L 2 1 L 0 0"));
        const QDomElement tape = t.nextSiblingElement().nextSiblingElement().nextSiblingElement();
        QCOMPARE(tape.attribute("size"), QString("roll"));
        QVERIFY(tape.hasAttribute("roll_width"));
        QCOMPARE(tape.firstChildElement().tagName(), QString("Label-continuous"));

        // An outside check that the file is well-formed, done only where xmllint is installed;
        // elsewhere the test passes without it.
        if (!QStandardPaths::findExecutable("xmllint").isEmpty()) {
            QProcess lint;
            lint.start("xmllint", {"--noout", file});
            QVERIFY(lint.waitForFinished());
            QCOMPARE(lint.exitCode(), 0);
        }
    }

    void writeFailure()
    {
        QTemporaryDir dir;
        // Opening a file for writing does not create its parent folder, so this path is bound to
        // fail.
        const QString file = dir.filePath("missing-folder/x.template");
        orvo::test::MessageCatcher catcher;
        QVERIFY(!XmlTemplateCreator().writeTemplate(sampleTemplates().first(), file));
        QCOMPARE(catcher.warnings().size(), 1);
        // Only the start is compared, because the reason that follows comes from the system and
        // varies with platform and language.
        QVERIFY(catcher.warnings().first().startsWith(
            QString("Error: Cannot open file  \"%1\" :  ").arg(file)));
    }

    void waste_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("attrs");
        QTest::addColumn<double>("xWaste");
        QTest::addColumn<double>("yWaste");
        for (const QString element : {"Label-rectangle", "Label-path"}) {
            // The %s in addRow takes a C string, so the Latin-1 bytes are held in a variable that
            // lives as long as the rows need it.
            const QByteArray e = element.toLatin1();
            QTest::addRow("%s waste wins", e.data()) << element << "waste=\"2pt\" x_waste=\"5pt\""
                                                      << 2.0 << 2.0;
            // 0 is a valid waste and overrides both axes. Only a negative value counts as not
            // given: in the next row -1pt falls back to 5 and 6.
            QTest::addRow("%s waste 0 wins", e.data())
                << element << "waste=\"0\" x_waste=\"5pt\" y_waste=\"6pt\"" << 0.0 << 0.0;
            QTest::addRow("%s negative waste", e.data())
                << element << "waste=\"-1pt\" x_waste=\"5pt\" y_waste=\"6pt\"" << 5.0 << 6.0;
            // An axis that is not mentioned gets 0, not the value of the other one.
            QTest::addRow("%s no waste", e.data()) << element << "x_waste=\"5pt\"" << 5.0 << 0.0;
        }
    }

    void waste()
    {
        QFETCH(QString, element);
        QFETCH(QString, attrs);
        QFETCH(double, xWaste);
        QFETCH(double, yWaste);
        // One element text serves both shapes: the rectangle takes its size from width and height,
        // the path from d. The attributes a shape has no use for do no harm.
        const Template t = parseOne(
            QString("<Template brand=\"A\" part=\"1\" size=\"test-a4\"><%1 width=\"10\" "
                    "height=\"10\" d=\"M 0 0 L 1 0 L 1 1 Z\" %2/></Template>")
                .arg(element, attrs));
        QVERIFY(t.frame());
        // The two frame classes are read through separate casts; a frame of any other class ends
        // in the failing QVERIFY below.
        if (auto r = dynamic_cast<const FrameRect *>(t.frame())) {
            QCOMPARE(r->xWaste().pt(), xWaste);
            QCOMPARE(r->yWaste().pt(), yWaste);
        } else {
            auto p = dynamic_cast<const FramePath *>(t.frame());
            QVERIFY(p);
            QCOMPARE(p->xWaste().pt(), xWaste);
            QCOMPARE(p->yWaste().pt(), yWaste);
        }
    }

    void pageSize_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("rollWidth");
        // A registered paper decides the page size: the 100 by 200 in the element is ignored, and
        // so is the roll width.
        QTest::newRow("known paper") << "test-a4" << mm(210).pt() << mm(297).pt() << 0.0;
        QTest::newRow("unknown paper") << "custom" << 100.0 << 200.0 << 50.0;
        QTest::newRow("roll") << "roll" << 100.0 << 200.0 << 50.0;
    }

    void pageSize()
    {
        QFETCH(QString, size);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(double, rollWidth);
        // The height has no unit on purpose; a bare number is read as points. There is no frame
        // element either, and the template is still returned with its sizes.
        const Template t = parseOne(QString("<Template brand=\"A\" part=\"1\" size=\"%1\" "
                                            "width=\"100pt\" height=\"200\" roll_width=\"50pt\"/>")
                                        .arg(size));
        QCOMPARE(t.paperId(), size);
        QCOMPARE(t.pageWidth().pt(), width);
        QCOMPARE(t.pageHeight().pt(), height);
        QCOMPARE(t.rollWidth().pt(), rollWidth);
        QVERIFY(!t.frame());
    }

    void names_data()
    {
        QTest::addColumn<QString>("attrs");
        QTest::addColumn<QString>("name"); // empty: refused
        // The name is split at blanks: a double blank yields no empty part, and words after the
        // second are dropped.
        QTest::newRow("split name") << "name=\"Acme  1234 extra\"" << "Acme 1234";
        // Once brand and part are both there, the name is not looked at. With only one of them, as
        // in the next row, the name replaces both, so brand "B" is lost.
        QTest::newRow("brand and part win") << "brand=\"B\" part=\"2\" name=\"X Y\"" << "B 2";
        QTest::newRow("name replaces both") << "brand=\"B\" name=\"X Y\"" << "X Y";
        QTest::newRow("one word") << "name=\"Acme\"" << "";
        QTest::newRow("blanks only") << "name=\"   \"" << "";
        QTest::newRow("brand without part") << "brand=\"B\"" << "";
    }

    void names()
    {
        QFETCH(QString, attrs);
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString file = writeFile(dir, "n-templates.xml",
                                       QString("<Template %1 size=\"test-a4\"/>").arg(attrs));
        orvo::test::MessageCatcher catcher;
        const QList<Template> read = XmlTemplateParser().readFile(file);
        if (name.isEmpty()) {
            QVERIFY(read.isEmpty());
            // A refusal gives two warnings: first the cause, then the note that the template was
            // dropped.
            QCOMPARE(catcher.warnings(),
                     QStringList({"Error: missing name or brand/part attributes.",
                                  "Warning: could not create template, Ignored."}));
        } else {
            QCOMPARE(read.size(), 1);
            QCOMPARE(read.first().name(), name);
            QVERIFY(catcher.warnings().isEmpty());
        }
    }

    void frameDetails()
    {
        orvo::test::MessageCatcher catcher;
        // A path without d_units is in picas.
        Template t = parseOne("<Template brand=\"A\" part=\"1\" size=\"test-a4\">"
                              "<Label-path d=\"M 0 0 L 2 0 L 2 1 Z\"/></Template>");
        auto path = dynamic_cast<const FramePath *>(t.frame());
        QVERIFY(path);
        // 2 picas of 12 points each make 24.
        QCOMPARE(path->w().pt(), 24.0);
        QCOMPARE(path->originalUnits(), Units::pc());

        // A continuous height of 0 keeps the default; a positive one is taken.
        t = parseOne("<Template brand=\"A\" part=\"1\" size=\"roll\"><Label-continuous "
                     "width=\"100\" height=\"0\" min_height=\"10\" max_height=\"900\" "
                     "default_height=\"300\"/></Template>");
        // Had the 0 been taken as a height, the tape would have no length.
        QCOMPARE(t.frame()->h().pt(), 300.0);
        t = parseOne("<Template brand=\"A\" part=\"1\" size=\"roll\"><Label-continuous "
                     "width=\"100\" height=\"40\" default_height=\"300\"/></Template>");
        QCOMPARE(t.frame()->h().pt(), 40.0);

        // Margins: "size" above 0 wins, else the two axes.
        t = parseOne("<Template brand=\"A\" part=\"1\" size=\"test-a4\"><Label-round radius=\"9\">"
                     "<Markup-margin size=\"0\" x_size=\"3pt\" y_size=\"4pt\"/>"
                     "<Markup-margin size=\"2pt\" x_size=\"3pt\" y_size=\"4pt\"/>"
                     "<Layout nx=\"2\"/></Label-round></Template>");
        QCOMPARE(t.frame()->markups().size(), size_t(2));
        // These pointers reach into the frame owned by t and are valid only until t is assigned
        // again, as is path above.
        auto m1 = dynamic_cast<const MarkupMargin *>(t.frame()->markups().front().get());
        auto m2 = dynamic_cast<const MarkupMargin *>(t.frame()->markups().back().get());
        QCOMPARE(m1->xSize().pt(), 3.0);
        QCOMPARE(m1->ySize().pt(), 4.0);
        QCOMPARE(m2->xSize().pt(), 2.0);
        QCOMPARE(m2->ySize().pt(), 2.0);
        QCOMPARE(t.frame()->nLabels(), 2); // ny defaults to 1
        QCOMPARE(t.frame()->id(), QString("0"));

        // Two frames: the last counts. Negative counts hold no labels.
        t = parseOne("<Template brand=\"A\" part=\"1\" size=\"test-a4\">"
                     "<Label-ellipse id=\"7\" width=\"10\" height=\"5\"/>"
                     "<Label-cd radius=\"50\" hole=\"10\"><Layout nx=\"-3\" ny=\"4\"/></Label-cd>"
                     "</Template>");
        QVERIFY(dynamic_cast<const FrameCd *>(t.frame()));
        // A disc's width is twice its radius: 2 x 50.
        QCOMPARE(t.frame()->w().pt(), 100.0);
        // -3 x 4 gives 0 labels and not -12, and the list of origins has to agree.
        QCOMPARE(t.frame()->nLabels(), 0);
        QVERIFY(t.frame()->getOrigins().isEmpty());
        // The catcher has been active since the start, so not even the second frame element may
        // cause a warning.
        QVERIFY(catcher.warnings().isEmpty());
    }

    void badElements()
    {
        QTemporaryDir dir;
        // Mixes valid and faulty content at several levels. Tag names are case-sensitive, so
        // "template" is a bad element, while comments are skipped silently wherever they stand.
        const QString file = writeFile(
            dir, "bad-templates.xml",
            "<!-- a comment -->\n"
            "<template brand=\"A\" part=\"0\"/>\n"
            "<Template brand=\"A\" part=\"1\" size=\"test-a4\">\n"
            "  <!-- comment -->\n"
            "  <Meta category=\"label\"/><Meta category=\"card\" product_url=\"u\"/>\n"
            "  <Label-rectangle width=\"10\" height=\"10\"><!-- c --><Layout/><Markup-dot/>"
            "</Label-rectangle>\n"
            "  <Label-square/>\n"
            "</Template>\n"
            "<Template brand=\"A\" part=\"2\" equiv=\"1\">"
            "<Meta category=\"mail\"/><Label-rectangle width=\"20\"/></Template>\n"
            "stray text");
        orvo::test::MessageCatcher catcher;
        const QList<Template> plain = XmlTemplateParser().readFile(file);
        QCOMPARE(plain.size(), 1);
        // Each Meta element adds its category instead of replacing the earlier one.
        QCOMPARE(plain.first().categories(), QStringList({"label", "card"}));
        QCOMPARE(plain.first().productUrl(), QString("u"));
        // A Layout without attributes is a 1 by 1 grid.
        QCOMPARE(plain.first().frame()->nLabels(), 1);
        // Warnings come in document order. The last has an empty name because stray text is a node
        // without a tag. The equivalent template is passed over in this pass without a warning.
        QCOMPARE(catcher.warnings(),
                 QStringList({"Warning: bad element:  \"template\" , Ignored.",
                              "Warning: bad element:  \"Markup-dot\" , Ignored.",
                              "Warning: bad element:  \"Label-square\" , Ignored.",
                              "Warning: bad element:  \"\" , Ignored."}));

        // The equivalent pass copies the registered base, ignoring its frame element.
        Db::registerTemplate(plain.first());
        // Drops the warnings of the first pass, so that the check at the end sees only those of
        // the second.
        catcher.clear();
        const QList<Template> equivs = XmlTemplateParser().readEquivsFromFile(file);
        QCOMPARE(equivs.size(), 1);
        QCOMPARE(equivs.first().name(), QString("A 2"));
        QCOMPARE(equivs.first().equivPart(), QString("1"));
        // The base's categories come first, and those of the equivalent's own Meta are added after
        // them.
        QCOMPARE(equivs.first().categories(), QStringList({"label", "card", "mail"}));
        QVERIFY(dynamic_cast<const FrameRect *>(equivs.first().frame()));
        // The width is 10 from the base, not 20 from the element in the file.
        QCOMPARE(equivs.first().frame()->w().pt(), 10.0);
        QVERIFY(catcher.warnings().contains("Warning: bad element:  \"Label-rectangle\" , Ignored."));
    }

    void passes()
    {
        QTemporaryDir dir;
        // Whether equiv is present selects the pass, even when its value is empty. "P 4" is
        // therefore left out by readFile, and the second pass builds it from its own attributes
        // because it names no base.
        const QString file = writeFile(
            dir, "p-templates.xml",
            "<Template brand=\"P\" part=\"1\" size=\"test-a4\"/>"
            "<Template brand=\"P\" part=\"2\" equiv=\"1\"/>"
            "<Template brand=\"P\" part=\"3\" size=\"test-a4\"/>"
            "<Template brand=\"P\" part=\"4\" equiv=\"\" size=\"custom\" width=\"5\" height=\"6\"/>"
            "<Template brand=\"P\" part=\"5\" size=\"test-a4\"/>");
        orvo::test::MessageCatcher catcher;
        const QList<Template> plain = XmlTemplateParser().readFile(file);
        QStringList names;
        for (const Template &t : plain)
            names << t.name();
        QCOMPARE(names, QStringList({"P 1", "P 3", "P 5"}));

        // "P 1" is not registered: its equivalent is a forward reference.
        const QList<Template> equivs = XmlTemplateParser().readEquivsFromFile(file);
        // "P 2" fails and is dropped, but reading goes on to "P 4" after it.
        QCOMPARE(equivs.size(), 1);
        QCOMPARE(equivs.first().name(), QString("P 4"));
        QCOMPARE(equivs.first().pageWidth().pt(), 5.0);
        QCOMPARE(catcher.warnings(),
                 QStringList({"Error: cannot create equivalent template for  \"P\" ,  \"1\" . "
                              "Forward references not supported.",
                              "Warning: could not create template, Ignored."}));
    }

    void fileFailures_data()
    {
        QTest::addColumn<QString>("content"); // null: no file
        QTest::addColumn<QString>("warning");
        // Rows hold only the start of each message; the rest, such as the column, is left open.
        QTest::newRow("missing") << QString() << "Error: Cannot read file ";
        QTest::newRow("malformed") << "<Vestra-templates><Template></Vestra-templates>"
                                   << "Error: Parse error at line  1 column ";
        QTest::newRow("wrong root") << "<Vestra-vendors/>" << "Error: Not a Vestra-templates file";
    }

    void fileFailures()
    {
        QFETCH(QString, content);
        QFETCH(QString, warning);
        QTemporaryDir dir;
        const QString file = dir.filePath("f-templates.xml");
        // Null and empty differ here: a null content leaves the file uncreated. The inner block
        // closes the file, and so flushes it, before the parser opens it.
        if (!content.isNull()) {
            QFile f(file);
            QVERIFY(f.open(QFile::WriteOnly));
            f.write(content.toUtf8());
        }
        orvo::test::MessageCatcher catcher;
        QVERIFY(XmlTemplateParser().readFile(file).isEmpty());
        QVERIFY(XmlTemplateParser().readEquivsFromFile(file).isEmpty());
        // Each of the two passes opens the file anew and gives exactly one warning.
        QCOMPARE(catcher.warnings().size(), 2);
        QVERIFY2(catcher.warnings().first().startsWith(warning),
                 qPrintable(catcher.warnings().first()));
    }
};

ORVO_TEST_MAIN(TestTemplateXml)
#include "tst_template_xml.moc"
