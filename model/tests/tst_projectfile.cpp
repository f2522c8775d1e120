/*
 * Checks that label documents survive being written as XML and read back, and that damaged or
 * unusual input is reported as expected. A test builds a Model in memory or starts from
 * hand-written XML, sends it through XmlLabelCreator and XmlLabelParser, and then inspects the
 * stored XML as a DOM tree, the model read back, or both. The helpers at the top build the models,
 * change stored XML between writing and reading, and compare objects. Warnings are gathered by a
 * MessageCatcher, which has to be created before the call it watches. The merge factory is set up
 * once, before the tests that create merge sources.
 */
#include <algorithm>
#include <cmath>
#include "barcode/Backends.h"
#include "merge/Factory.h"
#include "merge/Merge.h"
#include "model/FrameRect.h"
#include "model/Model.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelBoxObject.h"
#include "model/ModelEllipseObject.h"
#include "model/ModelImageObject.h"
#include "model/ModelLineObject.h"
#include "model/ModelTextObject.h"
#include "model/PictureBudget.h"
#include "model/Variables.h"
#include "model/XmlLabelCreator.h"
#include "model/XmlLabelParser.h"
#include "tests/support/BlankPng.h"
#include "tests/support/MessageCatcher.h"
#include "tests/support/TestMain.h"

#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <functional>
#include <memory>

using namespace vestra;
using namespace vestra::model;

namespace {

Distance pt(double v)
{
    return Distance::pt(v);
}

// One rectangular frame of 144 x 72 pt on a 210 x 297 mm page is enough here, since the tests
// compare no more of the template than its name.
Template rectTemplate()
{
    Template tmplate("Test", "R1", "Rectangles", "A4", Distance::mm(210), Distance::mm(297),
                     Distance());
    tmplate.addFrame(FrameRect(pt(144), pt(72), pt(5), Distance(), Distance(), "0"));
    return tmplate;
}

// QVERIFY returns from the function it stands in, so a failed open marks the running test as
// failed but the caller still goes on. The data reaches the disk when the QFile is destroyed at
// the end, so callers can read the path straight away.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// An unreadable file gives an empty array, which then fails the caller's own comparison or leaves
// it with no XML elements to find.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// The odd blue pixel at (1, 2) keeps the picture from being one flat colour. Tests that need to
// know which picture they got look at pixel (0, 0), which holds the fill colour.
QImage testImage(QColor color)
{
    QImage image(8, 6, QImage::Format_ARGB32);
    image.fill(color);
    image.setPixelColor(1, 2, Qt::blue);
    return image;
}

// The round trip compares these bytes exactly, so the writer may not reformat or re-escape the
// SVG.
const char svgBytes[] = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
                        "<rect width=\"10\" height=\"10\" fill=\"red\"/></svg>";

// A document with every kind of object and every document part, its files in dir.
std::unique_ptr<Model> richModel(const QDir &dir)
{
    auto model = std::make_unique<Model>();
    // The document lives in dir, and so do the files named below. That is why the saved XML can
    // hold short names such as photo.jpg and data/list.csv.
    model->setFileName(dir.absoluteFilePath("start.vestra"));
    model->setTmplate(rectTemplate());
    model->setRotate(true);
    model->setPrepressZones(pt(4), pt(5.5), pt(6));

    // The line colour is a fixed colour and the fill is a field key, so both kinds of ColorNode
    // pass through the file. The matrix is a quarter turn plus a shift: the point (1, 0) maps to
    // (3, 5).
    auto *box = new ModelBoxObject(pt(1), pt(2), pt(30), pt(40), true, pt(2.5),
                                   ColorNode(QColor(255, 0, 0)), ColorNode(QString("fillkey")),
                                   QTransform(0, 1, -1, 0, 3, 4), true, pt(1.5), pt(2.5), 0.25,
                                   ColorNode(QColor(0, 0, 255)));
    box->setGroupId(3);
    box->setLocked(true);
    WhiteInkSettings white;
    white.printInWhite = true;
    white.densityPercent = 80;
    white.spread = pt(0.5);
    box->setWhiteInkSettings(white);
    model->addObject(box);

    // Covers what the box does not: a hidden object, a fill with an alpha of 200, and a group
    // shared with another object.
    auto *ellipse = new ModelEllipseObject(pt(10), pt(11), pt(12), pt(13), false, pt(0.75),
                                           ColorNode(QColor(0, 128, 0)),
                                           ColorNode(QColor(1, 2, 3, 200)));
    ellipse->setGroupId(3);
    ellipse->setVisible(false);
    model->addObject(ellipse);

    // The negative width gives the line a direction, so the sign has to survive storage.
    auto *line = new ModelLineObject(pt(5), pt(6), pt(-20), pt(15), pt(3),
                                     ColorNode(QColor(10, 20, 30)));
    line->setGroupId(4);
    model->addObject(line);

    // A JPEG on disk, embedded as PNG; two objects share it.
    QImage jpeg = testImage(Qt::yellow);
    // JPEG is lossy, so the picture is loaded again after saving. The objects then hold the pixels
    // that really come from the disk, and the lossless PNG in the document can be compared with
    // them exactly.
    jpeg.save(dir.absoluteFilePath("photo.jpg"), "JPG");
    const QImage loaded(dir.absoluteFilePath("photo.jpg"));
    model->addObject(new ModelImageObject(pt(0), pt(0), pt(8), pt(6), false,
                                          dir.absoluteFilePath("photo.jpg"), loaded));
    model->addObject(new ModelImageObject(pt(20), pt(0), pt(16), pt(12), false,
                                          dir.absoluteFilePath("photo.jpg"), loaded));
    // No art/logo.svg is written to the folder, so when the document is read the SVG can only come
    // from the embedded copy.
    model->addObject(new ModelImageObject(pt(40), pt(0), pt(10), pt(10), false,
                                          dir.absoluteFilePath("art/logo.svg"),
                                          QByteArray(svgBytes)));
    // The picture name comes from a merge field, so there is nothing to embed and this object adds
    // no File entry.
    model->addObject(new ModelImageObject(pt(50), pt(0), pt(10), pt(10), false,
                                          TextNode(true, "picture")));

    // initTestCase sets up the merge factory but not the barcode backends, so they are set up here
    // before a style is looked up.
    barcode::Backends::init();
    model->addObject(new ModelBarcodeObject(
        pt(7), pt(8), pt(0), pt(0), false, barcode::Backends::style("", "ean-13"), false, true,
        "${sku}", ColorNode(QColor(0, 0, 128)), QTransform(), false));

    // The text has a blank line in the middle and a ${name} placeholder. Its four lines must
    // become four paragraphs, and the placeholder must come back unexpanded.
    auto *text = new ModelTextObject(
        pt(3), pt(4), pt(100), pt(30), false, "first line\nsecond ${name}\n\nlast", "DejaVu Serif",
        12.5, QFont::Bold, true, true, ColorNode(QColor(50, 60, 70)), Qt::AlignHCenter,
        Qt::AlignBottom, QTextOption::NoWrap, 1.5, true);
    model->addObject(text);

    // The padded name has to end up as "Header", and the name made of blanks must leave no
    // GroupName entry for group 4.
    model->setGroupDisplayName(3, "  Header  ");
    model->setGroupDisplayName(4, "   ");

    merge::Merge *source = merge::Factory::createMerge("Text/Comma");
    QDir().mkpath(dir.absoluteFilePath("data"));
    // Both lines of this file count as records, so the reader is expected to find two and not one
    // record below a header.
    writeBytes(dir.absoluteFilePath("data/list.csv"), "a,b\n1,2\n");
    source->setSource(dir.absoluteFilePath("data/list.csv"));
    model->setMerge(source);

    // Added in the order s, i, f, c, p, q, which is not alphabetical, so the test can tell that
    // the file lists them sorted. Between them they cover per item, per page and per copy
    // increments as well as variables with no increment given.
    model->variables()->addVariable(Variable(Variable::String, "s", "hello"));
    model->variables()->addVariable(
        Variable(Variable::Integer, "i", "5", Variable::PerItem, "2"));
    model->variables()->addVariable(Variable(Variable::FloatingPoint, "f", "1.5"));
    model->variables()->addVariable(Variable(Variable::Color, "c", "red"));
    model->variables()->addVariable(
        Variable(Variable::FloatingPoint, "p", "0.5", Variable::PerPage, "0.25"));
    model->variables()->addVariable(
        Variable(Variable::Integer, "q", "-3", Variable::PerCopy, "1"));
    return model;
}

// Looks at direct children and skips text and comment nodes. Document order and repeated names are
// kept, so a comparison also checks the order and number of elements.
QStringList childNames(const QDomElement &element)
{
    QStringList names;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        names << child.tagName();
    return names;
}

// QDom handles are counted references into one tree, so callers may keep an element taken from the
// temporary document returned here.
QDomDocument parse(const QByteArray &bytes)
{
    QDomDocument doc;
    doc.setContent(bytes);
    return doc;
}

// The Data section's File contents by name.
QMap<QString, QString> embeddedFiles(const QString &path)
{
    // Values are the stored text, not decoded, so comparing two maps shows whether the writer
    // changed even one character. The map sorts its keys, and entries with the same name would
    // collapse into the last one.
    QMap<QString, QString> files;
    const QDomElement data = parse(readBytes(path)).documentElement().firstChildElement("Data");
    for (QDomElement file = data.firstChildElement("File"); !file.isNull();
         file = file.nextSiblingElement("File"))
        files.insert(file.attribute("name"), file.text());
    return files;
}

// Gives the Data section's File of that name another content.
void replaceEmbeddedFile(const QString &path, const QString &name, const QString &content)
{
    QDomDocument doc = parse(readBytes(path));
    for (QDomElement file = doc.documentElement().firstChildElement("Data").firstChildElement("File");
         !file.isNull(); file = file.nextSiblingElement("File")) {
        // Only the content node is swapped, and the encoding attribute stays, so the new content
        // must suit it: base64 text for a PNG entry. replaceChild needs an existing node to
        // replace, so the entry must already have content.
        if (file.attribute("name") == name)
            file.replaceChild(doc.createTextNode(content), file.firstChild());
    }
    writeBytes(path, doc.toByteArray(2));
}

// Rounding to 6 significant digits changes a value by at most 5 parts in a million, half of what
// is allowed here. For example 210 mm is 595.27559 pt and is stored as 595.276: the difference is
// 0.00041 and the limit 0.00595. Below 1 pt the limit stays at a fixed 0.00001 pt, so values near
// zero do not need an impossible precision.
bool sameLength(Distance a, Distance b)
{
    return std::abs(a.pt() - b.pt()) <= 1e-5 * std::max(1.0, std::abs(a.pt()));
}

// Here a is the original and b the object read back, which matches QCOMPARE's order of actual,
// then expected. A failed check leaves this function but not the caller's loop. Picture names and
// pixels are not compared here; roundTrip does that for chosen objects.
void compareObjects(const ModelObject *a, const ModelObject *b)
{
    // QCOMPARE compares the text behind two char pointers, not the addresses. Once the classes
    // match, the getters below can be called for each kind of object, because ModelObject declares
    // them all.
    QCOMPARE(b->metaObject()->className(), a->metaObject()->className());
    // Lengths are stored with 6 significant digits.
    QVERIFY(sameLength(b->x0(), a->x0()));
    QVERIFY(sameLength(b->y0(), a->y0()));
    QVERIFY(sameLength(b->w(), a->w()));
    QVERIFY(sameLength(b->h(), a->h()));
    QCOMPARE(b->matrix(), a->matrix());
    QCOMPARE(b->isLocked(), a->isLocked());
    QCOMPARE(b->isVisible(), a->isVisible());
    QCOMPARE(b->groupId(), a->groupId());
    QCOMPARE(b->whiteInkSettings(), a->whiteInkSettings());
    QCOMPARE(b->lineWidth(), a->lineWidth());
    QCOMPARE(b->lineColorNode().isField(), a->lineColorNode().isField());
    // When the fill comes from a field, as with the box's "fillkey", the key below is what has to
    // match and the colour held beside it is left out.
    if (!a->fillColorNode().isField())
        QCOMPARE(b->fillColorNode(), a->fillColorNode());
    QCOMPARE(b->fillColorNode().key(), a->fillColorNode().key());
    // Shadow settings are not stored for barcodes, which roundTrip checks in the XML, so there is
    // nothing to compare for them.
    if (!a->isBarcodeObject()) {
        QCOMPARE(b->shadow(), a->shadow());
        QCOMPARE(b->shadowX(), a->shadowX());
        QCOMPARE(b->shadowOpacity(), a->shadowOpacity());
        QCOMPARE(b->shadowColorNode(), a->shadowColorNode());
    }
    QCOMPARE(b->text(), a->text());
    QCOMPARE(b->fontFamily(), a->fontFamily());
    QCOMPARE(b->fontSize(), a->fontSize());
    QCOMPARE(b->fontWeight(), a->fontWeight());
    QCOMPARE(b->fontItalicFlag(), a->fontItalicFlag());
    QCOMPARE(b->textHAlign(), a->textHAlign());
    QCOMPARE(b->textVAlign(), a->textVAlign());
    QCOMPARE(b->textWrapMode(), a->textWrapMode());
    QCOMPARE(b->textLineSpacing(), a->textLineSpacing());
    QCOMPARE(b->textAutoShrink(), a->textAutoShrink());
    QCOMPARE(b->bcData(), a->bcData());
    QCOMPARE(b->bcStyle().id(), a->bcStyle().id());
    QCOMPARE(b->bcTextFlag(), a->bcTextFlag());
    QCOMPARE(b->bcChecksumFlag(), a->bcChecksumFlag());
    QCOMPARE(b->bcQuietZoneFlag(), a->bcQuietZoneFlag());
    QCOMPARE(b->bcColorNode(), a->bcColorNode());
    QCOMPARE(b->filenameNode().isField(), a->filenameNode().isField());
    // Checks only that both have a picture or both have none. Comparing QImage objects directly
    // could fail on a different pixel format even with equal colours.
    QCOMPARE(b->image().isNull(), a->image().isNull());
    QCOMPARE(b->svg(), a->svg());
}

// Writes a document to a buffer, lets edit change the XML, reads it back.
std::unique_ptr<Model> roundTripEdited(const std::function<void(QDomDocument &)> &edit)
{
    // Starting from the writer's own output means a test has to spell out just the part it
    // changes. The model has no file name, and one box is present, so a test that keeps the
    // Objects section finds one object afterwards.
    auto model = std::make_unique<Model>();
    model->setTmplate(rectTemplate());
    model->addObject(new ModelBoxObject(pt(1), pt(2), pt(3), pt(4), false, pt(1),
                                        ColorNode(QColor(Qt::black)), ColorNode(QColor(Qt::red))));
    QByteArray bytes;
    XmlLabelCreator::writeBuffer(model.get(), bytes);
    QDomDocument doc = parse(bytes);
    // The document is passed by reference and its elements share the same tree, so whatever edit
    // does to them ends up in the text that is read back.
    edit(doc);
    // The caller owns the model that the reader returns. It is null when the reader refuses the
    // document, so tests check it before use.
    return std::unique_ptr<Model>(XmlLabelParser::readBuffer(doc.toByteArray(2)));
}

} // namespace

// QtTest runs the private slots in the order of declaration, after initTestCase. A slot whose name
// ends in _data supplies the rows for the slot of the same name without that ending, which then
// runs once per row.
class TestProjectFile : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other slots. createMerge, and reading back a document with a
    // "Text/Comma" source, depend on the types registered here.
    void initTestCase() { merge::Factory::init(); }

    // Works in three stages: save the rich model and check the XML, read the file back and compare
    // it with the original, then write the copy again and expect the same bytes.
    void roundTrip()
    {
        QTemporaryDir tmp;
        const QDir dir(tmp.path());
        auto model = richModel(dir);
        const QString fileName = dir.absoluteFilePath("label.vestra");
        // Created after richModel has set its first file name, so the count covers the save alone:
        // one signal for the change from start.vestra to label.vestra.
        QSignalSpy nameSpy(model.get(), &Model::nameChanged);
        QVERIFY(XmlLabelCreator::writeFile(model.get(), fileName));
        // The temporary folder may be reached through a symbolic link, so the expected path is
        // made canonical too. That works only after the save, because canonicalFilePath is empty
        // for a file that does not exist.
        QCOMPARE(model->fileName(), QFileInfo(fileName).canonicalFilePath());
        QVERIFY(!model->isModified());
        QCOMPARE(nameSpy.count(), 1);

        const QByteArray bytes = readBytes(fileName);
        QVERIFY(bytes.startsWith("<?xml version=\"1.0\"?>\n<Vestra-document version=\"4.0\">"));
        // Has an independent parser confirm that the XML is well formed. xmllint must be
        // installed: if it cannot be started, execute returns a negative value and the check
        // fails.
        QCOMPARE(QProcess::execute("xmllint", {"--noout", fileName}), 0);

        // Structure.
        const QDomElement root = parse(bytes).documentElement();
        // The order of the sections is part of the check, with Data at the end after everything
        // that refers to it.
        QCOMPARE(childNames(root), QStringList({"Template", "PrepressZones", "Objects",
                                                "GroupNames", "Merge", "Variables", "Data"}));
        const QDomElement data = root.firstChildElement("Data");
        QCOMPARE(childNames(data).size(), 2); // one PNG for two objects, one SVG
        QDomElement png = data.firstChildElement("File");
        // The entry keeps the name of the JPEG although its content is now PNG, so the mimetype
        // and not the file ending tells how to read it.
        QCOMPARE(png.attribute("name"), QString("photo.jpg"));
        QCOMPARE(png.attribute("mimetype"), QString("image/png"));
        // The hex escape ends after 89 because P is not a hex digit, so the literal is the byte
        // 0x89 followed by the letters PNG.
        QVERIFY(QByteArray::fromBase64(png.text().toLatin1()).startsWith("\x89PNG"));
        QDomElement svg = png.nextSiblingElement("File");
        QCOMPARE(svg.attribute("name"), QString("art/logo.svg"));
        QCOMPARE(svg.attribute("encoding"), QString("cdata"));
        // CDATA lets the SVG markup stand in the XML without escaping its angle brackets.
        QVERIFY(svg.firstChild().isCDATASection());
        const QDomElement groups = root.firstChildElement("GroupNames");
        // Two groups were named but one entry is expected, as the name of group 4 was nothing but
        // blanks.
        QCOMPARE(childNames(groups), QStringList({"GroupName"}));
        QCOMPARE(groups.firstChildElement().attribute("name"), QString("Header"));
        QCOMPARE(root.firstChildElement("Merge").attribute("src"), QString("data/list.csv"));
        QDomElement var = root.firstChildElement("Variables").firstChildElement();
        QStringList varNames;
        for (; !var.isNull(); var = var.nextSiblingElement()) {
            varNames << var.attribute("name");
            const QString type = var.attribute("type");
            // Numeric variables carry an increment attribute, and a stepSize only when they do
            // increment. The text and colour variables s and c must have neither, while i, p and q
            // must have both.
            const bool numeric = type == "integer" || type == "float";
            QCOMPARE(var.hasAttribute("increment"), numeric);
            QCOMPARE(var.hasAttribute("stepSize"),
                     numeric && var.attribute("increment") != "never");
        }
        QCOMPARE(varNames, QStringList({"c", "f", "i", "p", "q", "s"}));
        const QDomElement objects = root.firstChildElement("Objects");
        QCOMPARE(objects.attribute("rotate"), QString("true"));
        QCOMPARE(childNames(objects),
                 QStringList({"Object-box", "Object-ellipse", "Object-line", "Object-image",
                              "Object-image", "Object-image", "Object-image", "Object-barcode",
                              "Object-text"}));
        // The blank third line of the text has to be a paragraph of its own, or it would be lost
        // on reading.
        const QDomElement text = objects.lastChildElement("Object-text");
        QCOMPARE(childNames(text), QStringList({"p", "p", "p", "p"}));
        QVERIFY(!objects.firstChildElement("Object-barcode").hasAttribute("shadow"));

        // Read back.
        orvo::test::MessageCatcher catcher;
        // The original model is still alive here, so each value read back can be compared with its
        // source.
        std::unique_ptr<Model> back(XmlLabelParser::readFile(fileName));
        QVERIFY(back);
        QCOMPARE(catcher.warnings(), QStringList());
        QCOMPARE(back->fileName(), QFileInfo(fileName).canonicalFilePath());
        QVERIFY(!back->isModified());
        QCOMPARE(back->tmplate().name(), model->tmplate().name());
        QVERIFY(back->rotate());
        QCOMPARE(back->prepressBleed(), pt(4));
        QCOMPARE(back->prepressMargin(), pt(5.5));
        QCOMPARE(back->prepressSafety(), pt(6));
        QCOMPARE(back->groupDisplayName(3), QString("Header"));
        QCOMPARE(back->merge()->id(), QString("Text/Comma"));
        // The file holds the relative data/list.csv, and the reader has to turn it into a full
        // path based on the document's own folder.
        QCOMPARE(back->merge()->source(), dir.absoluteFilePath("data/list.csv"));
        QCOMPARE(back->merge()->recordList().size(), 2);
        QCOMPARE(back->constVariables()->keys(), model->constVariables()->keys());
        const Variable i = back->constVariables()->value("i");
        QCOMPARE(i.increment(), Variable::PerItem);
        QCOMPARE(i.stepSize(), QString("2"));
        QCOMPARE(back->constVariables()->value("c").type(), Variable::Color);
        for (const QString &name : model->constVariables()->keys()) {
            const Variable want = model->constVariables()->value(name);
            const Variable got = back->constVariables()->value(name);
            QCOMPARE(got.type(), want.type());
            QCOMPARE(got.initialValue(), want.initialValue());
            QCOMPARE(got.increment(), want.increment());
            // The step of a variable that does not increment is not stored, so it cannot be
            // expected back.
            if (want.increment() != Variable::Never)
                QCOMPARE(got.stepSize(), want.stepSize());
        }

        QCOMPARE(back->objectList().size(), model->objectList().size());
        // Objects keep their order, so the indexes used below follow richModel: 0 box, 1 ellipse,
        // 2 line, 3 and 4 the photo, 5 the SVG, 6 the field picture, 7 the barcode and 8 the text.
        for (int n = 0; n < model->objectList().size(); ++n) {
            compareObjects(model->objectList().at(n), back->objectList().at(n));
            QVERIFY(!back->objectList().at(n)->isSelected());
        }
        const ModelObject *image = back->objectList().at(3);
        // The object was built with a full path, but after reading it carries the name of its
        // embedded entry.
        QCOMPARE(image->filenameNode().data(), QString("photo.jpg"));
        // The PNG reader may choose another pixel format than the JPEG reader did, so both
        // pictures are brought to one format before their pixels are compared.
        QCOMPARE(image->image().convertToFormat(QImage::Format_ARGB32),
                 model->objectList().at(3)->image().convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(back->objectList().at(5)->svg(), QByteArray(svgBytes));
        QCOMPARE(back->objectList().at(6)->filenameNode(), TextNode(true, "picture"));
        QCOMPARE(back->objectList().at(8)->text(), QString("first line\nsecond ${name}\n\nlast"));

        // writeBuffer gives the text of the file and changes nothing.
        QByteArray buffer;
        // The copy comes back unmodified. It is marked here so that the last check would notice if
        // writeBuffer cleared the flag the way writeFile does.
        back->setModified();
        XmlLabelCreator::writeBuffer(back.get(), buffer);
        // Equal bytes show that a second save is stable: the rounded lengths, the embedded
        // pictures and the order of all entries come out the same.
        QCOMPARE(buffer, bytes);
        QVERIFY(back->isModified());
    }

    void documentWithoutTemplateReadsBack()
    {
        // A file without a Template element opens; saving it must give a file
        // that opens again.
        const QByteArray bytes("<Vestra-document version=\"4.0\"><Objects>"
                               "<Object-box x=\"1pt\" y=\"2pt\" w=\"3pt\" h=\"4pt\"/>"
                               "</Objects></Vestra-document>");
        std::unique_ptr<Model> model(XmlLabelParser::readBuffer(bytes));
        QVERIFY(model);
        QVERIFY(model->tmplate().isNull());
        QByteArray out;
        XmlLabelCreator::writeBuffer(model.get(), out);
        // An unusable Template element makes the reader refuse the whole document, as the "bad
        // template" row of refusals shows. A null template therefore has to be left out and not
        // written as an empty element.
        QVERIFY(!childNames(parse(out).documentElement()).contains("Template"));
        std::unique_ptr<Model> again(XmlLabelParser::readBuffer(out));
        QVERIFY(again);
        QCOMPARE(again->objectList().size(), 1);
    }

    // A merge type no installed plugin reads (a spreadsheet without its
    // plugin) opens as no merge, and saving keeps the stored type and file,
    // also from an undo copy and under another folder.
    void unreadableMergeTypeIsKeptOnSave()
    {
        QTemporaryDir dir;
        // Only the folders are made. data/items.xlsx itself does not exist, so its path has to be
        // carried along without opening the file.
        QVERIFY(QDir().mkpath(dir.filePath("data")) && QDir().mkpath(dir.filePath("elsewhere")));
        const QString original = dir.filePath("shop.orvo");
        QFile file(original);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<Vestra-document version=\"4.0\"><Objects>"
                   "<Object-box x=\"1pt\" y=\"2pt\" w=\"3pt\" h=\"4pt\"/></Objects>"
                   "<Merge type=\"plugin:com.example.missing\" src=\"data/items.xlsx\"/>"
                   "</Vestra-document>");
        // Closing flushes the buffered text, so the reader below sees the whole file.
        file.close();

        std::unique_ptr<Model> model(XmlLabelParser::readFile(original));
        QVERIFY(model);
        QCOMPARE(model->unavailableMergeType(), QStringLiteral("plugin:com.example.missing"));
        // save returns a new model that the caller owns, and restore copies it back. The stored
        // merge type and path must survive both steps, or one undo would lose them.
        std::unique_ptr<Model> copy(model->save());
        model->restore(copy.get());

        const QString moved = dir.filePath("elsewhere/shop.orvo");
        QVERIFY(XmlLabelCreator::writeFile(model.get(), moved));
        const QDomElement merge = parse(readBytes(moved)).documentElement().firstChildElement("Merge");
        QCOMPARE(merge.attribute("type"), QStringLiteral("plugin:com.example.missing"));
        // Accepts a relative or an absolute src, because absoluteFilePath returns an absolute
        // argument unchanged. A stored ../data/items.xlsx would become
        // elsewhere/../data/items.xlsx, which cleanPath shortens to data/items.xlsx.
        QCOMPARE(QDir::cleanPath(QDir(dir.filePath("elsewhere")).absoluteFilePath(merge.attribute("src"))),
                 QDir::cleanPath(dir.filePath("data/items.xlsx")));

        // Choosing another source drops the stored one.
        model->setMerge(nullptr);
        QByteArray out;
        XmlLabelCreator::writeBuffer(model.get(), out);
        QVERIFY(parse(out).documentElement().firstChildElement("Merge").isNull());
    }

    void emptyDocument()
    {
        Model model;
        model.setTmplate(rectTemplate());
        auto *text = new ModelTextObject();
        text->setText(QString());
        model.addObject(text);
        QByteArray bytes;
        XmlLabelCreator::writeBuffer(&model, bytes);
        const QDomElement root = parse(bytes).documentElement();
        // GroupNames, Merge and Variables are left out when there is nothing to put in them, while
        // PrepressZones and Data are written even so.
        QCOMPARE(childNames(root), QStringList({"Template", "PrepressZones", "Objects", "Data"}));
        QVERIFY(root.firstChildElement("Data").firstChild().isNull());
        // An empty text still gives one paragraph, not an element without children.
        QCOMPARE(childNames(root.firstChildElement("Objects").firstChildElement()),
                 QStringList({"p"}));
    }

    void textNormalisation()
    {
        // Breaks of any kind become paragraphs; read back as line feeds and plain spaces.
        Model model;
        model.setTmplate(rectTemplate());
        auto *text = new ModelTextObject();
        // Holds three breaks of different kinds. The carriage return and line feed after a count
        // as one break, so the result is four paragraphs and not five.
        text->setText(QString("a\r\nb\rc") + QChar(QChar::ParagraphSeparator) + "d"
                      + QChar(QChar::Nbsp) + "e");
        model.addObject(text);
        QByteArray bytes;
        XmlLabelCreator::writeBuffer(&model, bytes);
        QCOMPARE(childNames(parse(bytes).documentElement().firstChildElement("Objects")
                                .firstChildElement())
                     .size(),
                 4);
        std::unique_ptr<Model> back(XmlLabelParser::readBuffer(bytes));
        QCOMPARE(back->objectList().first()->text(), QString("a\nb\nc\nd e"));
    }

    // Gives the reader objects without any attributes, to pin down the value it assumes for each
    // missing one.
    void defaultsOfBareElements()
    {
        auto back = roundTripEdited([](QDomDocument &doc) {
            QDomElement objects = doc.documentElement().firstChildElement("Objects");
            // Removes the first child until none is left. Stepping through siblings would not
            // work, because a removed node no longer has any.
            while (!objects.firstChild().isNull())
                objects.removeChild(objects.firstChild());
            for (const char *tag : {"Object-box", "Object-line", "Object-barcode"})
                objects.appendChild(doc.createElement(tag));
            // A second barcode, which names a backend and a style, is added after the bare one and
            // so has index 3.
            QDomElement bc = doc.createElement("Object-barcode");
            bc.setAttribute("backend", "zint");
            bc.setAttribute("style", "qr");
            objects.appendChild(bc);
        });
        QVERIFY(back);
        QCOMPARE(back->objectList().size(), 4);
        const ModelObject *box = back->objectList().at(0);
        QCOMPARE(box->x0(), Distance());
        QCOMPARE(box->w(), Distance());
        // A missing line width means 1 pt, not zero, so a bare box still has a visible outline.
        QCOMPARE(box->lineWidth(), pt(1));
        QCOMPARE(box->lineColorNode(), ColorNode(QColor(0, 0, 0)));
        QCOMPARE(box->fillColorNode(), ColorNode(QColor(0, 0, 0)));
        QVERIFY(box->isVisible());
        QVERIFY(!box->isLocked());
        QVERIFY(!box->shadow());
        QVERIFY(box->matrix().isIdentity());
        QCOMPARE(box->whiteInkSettings(), WhiteInkSettings());
        const ModelObject *line = back->objectList().at(1);
        QVERIFY(line->isVisible());
        QCOMPARE(line->groupId(), 0);
        // Both the barcode without a style and the one asking for zint's qr are expected to come
        // back as code39, with text and quiet zone switched on.
        for (int n : {2, 3}) {
            const ModelObject *bc = back->objectList().at(n);
            QCOMPARE(bc->bcStyle().id(), QString("code39"));
            QVERIFY(bc->bcTextFlag());
            QVERIFY(bc->bcQuietZoneFlag());
        }
    }

    // Each row gives the raw content of a file and the last warning expected for it. An empty
    // warning stands for a parse error, whose text refusals checks by its beginning.
    void refusals_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("warning");

        // The length is given because the data contains a zero byte, at which a plain C string
        // would end: four bytes of header and four letters make 8.
        QTest::newRow("gzip") << QByteArray("\x1f\x8b\x08\x00rest", 8)
                              << "Warning: Cannot read compressed vestra project file!  Vestra "
                                 "not built with ZLIB.";
        QTest::newRow("clipboard stream")
            << QByteArray("<?xml version=\"1.0\"?>\n<Vestra-objects version=\"4.0\"/>\n")
            << "Error: Not a Vestra-document file";
        QTest::newRow("malformed")
            << QByteArray("<Vestra-document version=\"4.0\">\n<Objects>\n</Vestra-document>")
            << "";
        // The bad Template stands after Objects, so the reader must give up the whole document
        // even when it has already passed a good section.
        QTest::newRow("bad template")
            << QByteArray("<Vestra-document version=\"4.0\"><Objects/><Template brand=\"\"/>"
                          "</Vestra-document>")
            << "Unable to parse template";
    }

    void refusals()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, warning);
        QTemporaryDir tmp;
        const QString fileName = tmp.filePath("bad.vestra");
        writeBytes(fileName, bytes);
        orvo::test::MessageCatcher catcher;
        std::unique_ptr<Model> model(XmlLabelParser::readFile(fileName));
        // A refused file gives no model at all, not a partly filled one.
        QVERIFY(!model);
        QVERIFY(!catcher.warnings().isEmpty());
        // Other warnings may come first, so only the last is checked. For the parse error the line
        // number must match, but the column and the parser's wording are left open.
        if (warning.isEmpty())
            QVERIFY(catcher.warnings().last().startsWith("Error: Parse error at line  3 column "));
        else
            QCOMPARE(catcher.warnings().last(), warning);
    }

    void missingFile()
    {
        orvo::test::MessageCatcher catcher;
        QVERIFY(!XmlLabelParser::readFile("/nonexistent/x.vestra"));
        // Comparing the whole list also proves that a missing file gives one warning and no parse
        // error after it.
        QCOMPARE(catcher.warnings(), QStringList({"\"/nonexistent/x.vestra\" does not exist!"}));
    }


    // Unknown elements are skipped and the rest of the document still loads. The XML comment, the
    // odd GroupNames child and the File with an unknown mimetype must cause no warning.
    void unexpectedChildren()
    {
        orvo::test::MessageCatcher catcher;
        auto back = roundTripEdited([](QDomDocument &doc) {
            QDomElement root = doc.documentElement();
            root.appendChild(doc.createElement("Bogus"));
            root.appendChild(doc.createComment("fine"));
            root.firstChildElement("Objects").appendChild(doc.createElement("Object-star"));
            QDomElement vars = doc.createElement("Variables");
            vars.appendChild(doc.createElement("Var"));
            root.appendChild(vars);
            QDomElement groups = doc.createElement("GroupNames");
            groups.appendChild(doc.createElement("Other"));
            root.appendChild(groups);
            QDomElement file = doc.createElement("File");
            file.setAttribute("mimetype", "image/gif");
            root.firstChildElement("Data").appendChild(file);
        });
        QVERIFY(back);
        QCOMPARE(back->objectList().size(), 1);
        // The warnings follow the order of the document, not of the edits: Object-star was added
        // after Bogus, but Objects stands before it in the file.
        QCOMPARE(catcher.warnings(),
                 QStringList({"Unexpected \"Objects\" child: \"Object-star\"",
                              "Unexpected \"Vestra-document\" child: \"Bogus\"",
                              "Unexpected \"Variables\" child: \"Var\""}));
    }

    void embeddedData()
    {
        QTemporaryDir tmp;
        const QDir dir(tmp.path());
        // The picture on disk is green and the embedded one red, so the colour read back shows
        // where it came from.
        testImage(Qt::green).save(dir.absoluteFilePath("disk.png"));
        const QImage embedded = testImage(Qt::red);
        Model source;
        source.setFileName(dir.absoluteFilePath("a.vestra"));
        source.setTmplate(rectTemplate());
        source.addObject(new ModelImageObject(pt(0), pt(0), pt(8), pt(6), false,
                                              dir.absoluteFilePath("disk.png"), embedded));
        // There is no gone.png on disk, so this object depends entirely on its embedded entry.
        source.addObject(new ModelImageObject(pt(0), pt(0), pt(8), pt(6), false,
                                              dir.absoluteFilePath("gone.png"), embedded));
        source.addObject(new ModelImageObject());
        QByteArray bytes;
        XmlLabelCreator::writeBuffer(&source, bytes);

        // Data after Objects still feeds the images; no File for disk.png: the file on disk.
        QDomDocument doc = parse(bytes);
        QDomElement root = doc.documentElement();
        QDomElement data = root.firstChildElement("Data");
        root.removeChild(data);
        // Drops the entry of disk.png, which stands first. The entry left is that of gone.png,
        // which is replaced below by one whose content is no picture.
        data.removeChild(data.firstChildElement("File"));
        QDomElement broken = doc.createElement("File");
        broken.setAttribute("name", "gone.png");
        broken.appendChild(doc.createTextNode("bm90IGEgcG5n"));
        data.replaceChild(broken, data.firstChildElement("File"));
        root.appendChild(data);
        // Written to the same folder as disk.png, so that the relative name in the document leads
        // to that file.
        const QString fileName = dir.absoluteFilePath("edited.vestra");
        writeBytes(fileName, doc.toByteArray(2));

        orvo::test::MessageCatcher catcher;
        std::unique_ptr<Model> back(XmlLabelParser::readFile(fileName));
        QVERIFY(back);
        const QString diskPath = QDir::cleanPath(dir.absoluteFilePath("disk.png"));
        // One warning for three objects: disk.png falls back to the file on disk, while the
        // undecodable entry and the object without a name stay silent.
        QCOMPARE(catcher.warnings(),
                 QStringList({QString("Embedded file \"%1\" missing. Trying actual file.")
                                  .arg(QFileInfo(diskPath).canonicalFilePath())}));
        const ModelObject *fromDisk = back->objectList().at(0);
        // After the fallback the object holds the full path of the file it was read from, not the
        // short name in the document.
        QCOMPARE(fromDisk->filenameNode().data(), QFileInfo(diskPath).canonicalFilePath());
        QCOMPARE(fromDisk->image().pixelColor(0, 0), QColor(Qt::green));
        // Undecodable content: an empty image, no warning, no file access.
        const ModelObject *undecodable = back->objectList().at(1);
        QVERIFY(undecodable->image().isNull());
        QCOMPARE(undecodable->filenameNode().data(), QString("gone.png"));
        // Neither src nor src_field: empty name, no warning.
        QVERIFY(back->objectList().at(2)->filenameNode().data().isEmpty());
    }

    void pictureOverBudgetIsKeptUndecoded()
    {
        // A blank picture of 16000 x 16000 pixels is a megabyte of PNG but a
        // gigabyte decoded: more than a whole document may hold. Two objects
        // show it, a third a small picture.
        QTemporaryDir tmp;
        const QDir dir(tmp.path());
        const QByteArray bomb = orvo::test::blankPng(16000, 16000);
        const QString bombText = QString::fromLatin1(bomb.toBase64());
        const QString first = dir.absoluteFilePath("bomb.orvo");
        {
            // The document is first saved with small pictures under the final names, and the large
            // one is put into the XML afterwards. This way the test itself need not hold the
            // decoded picture: 16000 x 16000 pixels at 4 bytes each are 1,024,000,000 bytes.
            Model source;
            source.setFileName(first);
            source.setTmplate(rectTemplate());
            for (const char *name : {"bomb.png", "bomb.png", "logo.png"})
                source.addObject(new ModelImageObject(pt(0), pt(0), pt(40), pt(30), false, name,
                                                      testImage(Qt::red)));
            QVERIFY(XmlLabelCreator::writeFile(&source, first));
        }
        // Both objects named bomb.png share one embedded entry, so a single replacement changes
        // what both of them show.
        replaceEmbeddedFile(first, "bomb.png", bombText);

        // The counter runs on through the whole process, so the test notes it just before reading
        // and looks at the difference.
        const int decodes = PictureBudget::decodeCount();
        orvo::test::MessageCatcher catcher;
        std::unique_ptr<Model> opened(XmlLabelParser::readFile(first));
        QVERIFY(opened);
        for (int i : {0, 1}) {
            const auto *object = qobject_cast<ModelImageObject *>(opened->objectList().at(i));
            // The object stays in the document without a picture but remembers that it has
            // undecoded bytes and why, which is what lets a later save write them back.
            QVERIFY(object->image().isNull());
            QVERIFY(object->hasUndecodedImage());
            QVERIFY(object->isPictureTooLarge());
        }
        const auto *logo = qobject_cast<ModelImageObject *>(opened->objectList().at(2));
        QCOMPARE(logo->image().size(), QSize(8, 6));
        QVERIFY(!logo->isPictureTooLarge());
        // Only the small picture was decoded; the large one is named once.
        QCOMPARE(PictureBudget::decodeCount() - decodes, 1);
        // Two objects use the picture, but the warning and the refusal must name it once.
        const QStringList named = catcher.warnings().filter("bomb.png");
        QCOMPARE(named.size(), 1);
        QVERIFY2(named.first().contains("16000 x 16000 pixels"), qPrintable(named.first()));
        QCOMPARE(opened->pictureBudget().takeRefusals(), QStringList{"bomb.png"});

        // Saved back byte for byte, and refused again when read back.
        const QString second = dir.absoluteFilePath("saved.orvo");
        QVERIFY(XmlLabelCreator::writeFile(opened.get(), second));
        // Compared inside QVERIFY2 so that a failure prints the short message and not the long
        // picture text.
        QVERIFY2(embeddedFiles(second).value("bomb.png") == bombText, "picture bytes changed");
        std::unique_ptr<Model> again(XmlLabelParser::readFile(second));
        QVERIFY(again);
        QVERIFY(qobject_cast<ModelImageObject *>(again->objectList().at(0))->isPictureTooLarge());
    }

    void artworkSurvivesOpenEditSave()
    {
        // 600 dpi artwork of 7100 x 4800 pixels decodes to more than the
        // reader's default allocation limit; a simple pattern keeps it small.
        QTemporaryDir tmp;
        const QDir dir(tmp.path());
        // The decoded picture takes 7100 x 4800 x 4 = 136,320,000 bytes, about 130 MiB.
        QImage art(7100, 4800, QImage::Format_RGB32);
        for (int y = 0; y < art.height(); ++y) {
            // RGB32 stores each pixel as one 32-bit value, so a scan line can be filled as an
            // array of QRgb. This is much faster than setting 34 million pixels one by one.
            auto *line = reinterpret_cast<QRgb *>(art.scanLine(y));
            // Draws a checkerboard with squares of 400 pixels. At x = 450, y = 100 the sum is 1 +
            // 0, which is odd and gives red; at x = 450, y = 450 it is 1 + 1, which is even and
            // gives white.
            for (int x = 0; x < art.width(); ++x)
                line[x] = (x / 400 + y / 400) % 2 ? qRgb(200, 30, 30) : qRgb(255, 255, 255);
        }
        const QString first = dir.absoluteFilePath("art.orvo");
        {
            Model source;
            source.setFileName(first);
            source.setTmplate(rectTemplate());
            source.addObject(new ModelImageObject(pt(0), pt(0), pt(71), pt(48), false, "art.png", art));
            source.addObject(new ModelImageObject(pt(0), pt(0), pt(8), pt(6), false, "broken.png",
                                                  testImage(Qt::red)));
            QVERIFY(XmlLabelCreator::writeFile(&source, first));
        }
        // Bytes that give no picture at all are kept as well.
        replaceEmbeddedFile(first, "broken.png", "bm90IGEgcG5n");
        // Taken after the replacement, so it holds the undecodable content that later saves have
        // to keep.
        const QMap<QString, QString> before = embeddedFiles(first);
        QCOMPARE(before.keys(), QStringList({"art.png", "broken.png"}));

        std::unique_ptr<Model> opened(XmlLabelParser::readFile(first));
        QVERIFY(opened);
        const auto *artwork = qobject_cast<ModelImageObject *>(opened->objectList().at(0));
        QCOMPARE(artwork->image().size(), QSize(7100, 4800));
        QVERIFY(!artwork->hasUndecodedImage());
        const auto *broken = qobject_cast<ModelImageObject *>(opened->objectList().at(1));
        // Like a picture that is too large, one that cannot be decoded leaves a null image and
        // keeps its bytes for saving.
        QVERIFY(broken->image().isNull());
        QVERIFY(broken->hasUndecodedImage());

        // Moving the object is an edit that does not touch its picture, so the stored picture text
        // must come out unchanged.
        opened->objectList().at(0)->setPosition(pt(3), pt(4));
        const QString second = dir.absoluteFilePath("edited.orvo");
        QVERIFY(XmlLabelCreator::writeFile(opened.get(), second));
        const QMap<QString, QString> after = embeddedFiles(second);
        QCOMPARE(after.keys(), before.keys());
        QVERIFY2(after.value("art.png") == before.value("art.png"), "artwork bytes changed");
        QCOMPARE(after.value("broken.png"), before.value("broken.png"));

        // A new picture drops the kept bytes.
        std::unique_ptr<Model> again(XmlLabelParser::readFile(second));
        QVERIFY(again);
        // The name stays the same and only the picture changes, so the new content cannot be
        // explained by a new entry.
        again->objectList().at(1)->setImage("broken.png", testImage(Qt::blue));
        QVERIFY(XmlLabelCreator::writeFile(again.get(), first));
        QImage replaced;
        // Naming the format makes the load fail unless the new entry really is a PNG.
        QVERIFY(replaced.loadFromData(QByteArray::fromBase64(embeddedFiles(first).value("broken.png").toLatin1()), "PNG"));
        QCOMPARE(replaced.pixelColor(0, 0), QColor(Qt::blue));
    }

    // An embedded PNG must be stored as base64. With any other encoding, here cdata, the entry is
    // passed over and the green file on disk is used in place of the red embedded picture.
    void pngWithWrongEncoding()
    {
        QTemporaryDir tmp;
        const QDir dir(tmp.path());
        testImage(Qt::green).save(dir.absoluteFilePath("pic.png"));
        Model source;
        source.setFileName(dir.absoluteFilePath("a.vestra"));
        source.setTmplate(rectTemplate());
        source.addObject(new ModelImageObject(pt(0), pt(0), pt(8), pt(6), false, "pic.png",
                                              testImage(Qt::red)));
        QByteArray bytes;
        XmlLabelCreator::writeBuffer(&source, bytes);
        // The document has a single embedded picture, so this changes one attribute. If nothing
        // matched, the red picture would load without a warning and the checks below would fail.
        bytes.replace("encoding=\"base64\"", "encoding=\"cdata\"");
        writeBytes(dir.absoluteFilePath("a.vestra"), bytes);

        orvo::test::MessageCatcher catcher;
        std::unique_ptr<Model> back(XmlLabelParser::readFile(dir.absoluteFilePath("a.vestra")));
        QVERIFY(back);
        QCOMPARE(catcher.warnings().size(), 2);
        QCOMPARE(catcher.warnings().first(), QString("Unexpected encoding: \"cdata\" node: \"File\""));
        QCOMPARE(back->objectList().first()->image().pixelColor(0, 0), QColor(Qt::green));
    }

    // The two targets fail for different reasons: one has no parent folder, the other is itself an
    // existing folder, which the test creates.
    void failedSaveKeepsDocument_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::newRow("missing folder") << "no/such/folder/x.vestra";
        QTest::newRow("target is a folder") << "folder";
    }

    void failedSaveKeepsDocument()
    {
        QFETCH(QString, relative);
        QTemporaryDir tmp;
        QDir(tmp.path()).mkdir("folder");
        Model model;
        model.setTmplate(rectTemplate());
        model.setFileName(tmp.filePath("old.vestra"));
        // Set before the save so that a flag cleared too early would show. After a failed save the
        // document must still count as unsaved and keep its old name.
        model.setModified();
        const QString target = tmp.filePath(relative);
        orvo::test::MessageCatcher catcher;
        QVERIFY(!XmlLabelCreator::writeFile(&model, target));
        QVERIFY(model.isModified());
        QCOMPARE(model.fileName(), tmp.filePath("old.vestra"));
        QCOMPARE(catcher.warnings().size(), 1);
        // The check ends at the opening quote of the reason, because that text comes from the
        // system and can differ between platforms.
        QVERIFY(catcher.warnings().first().startsWith(
            QString("Error: Cannot write file  \"%1\" :  \"").arg(target)));

        // The reason reaches the caller that asks for it.
        QString errorText;
        // Saves to the same target once more, now asking for the reason. The warning is still
        // given and must contain the same text the caller receives.
        QVERIFY(!XmlLabelCreator::writeFile(&model, target, &errorText));
        QVERIFY(!errorText.isEmpty());
        QVERIFY(catcher.warnings().last().contains(errorText));
        QVERIFY(model.isModified());
    }

    // Saving over an existing file must replace all of its content and leave nothing but the
    // document in the folder.
    void overwriteLeavesNoTemporaries()
    {
        QTemporaryDir tmp;
        const QString fileName = tmp.filePath("x.vestra");
        writeBytes(fileName, "old content");
        Model model;
        model.setTmplate(rectTemplate());
        QVERIFY(XmlLabelCreator::writeFile(&model, fileName));
        QVERIFY(readBytes(fileName).startsWith("<?xml"));
        QCOMPARE(QDir(tmp.path()).entryList(QDir::Files), QStringList({"x.vestra"}));
    }

    // A save into another folder has to rewrite each stored path, so that it still leads to the
    // same file when read from the new place.
    void saveAsToAnotherFolder()
    {
        QTemporaryDir tmp;
        const QDir root(tmp.path());
        root.mkpath("old");
        root.mkpath("new/pics");
        const QDir oldDir(root.absoluteFilePath("old"));
        const QDir newDir(root.absoluteFilePath("new"));
        auto model = std::make_unique<Model>();
        model->setFileName(oldDir.absoluteFilePath("a.vestra"));
        model->setTmplate(rectTemplate());
        // Held relative to the old folder, inside the new folder, and absolute elsewhere.
        model->addObject(new ModelImageObject(pt(0), pt(0), pt(8), pt(6), false, "rel.png",
                                              testImage(Qt::red)));
        model->addObject(new ModelImageObject(pt(0), pt(0), pt(8), pt(6), false,
                                              newDir.absoluteFilePath("pics/in.png"),
                                              testImage(Qt::green)));
        writeBytes(oldDir.absoluteFilePath("list.csv"), "x\n");
        merge::Merge *source = merge::Factory::createMerge("Text/Comma");
        source->setSource(oldDir.absoluteFilePath("list.csv"));
        model->setMerge(source);

        const QString fileName = newDir.absoluteFilePath("b.vestra");
        QVERIFY(XmlLabelCreator::writeFile(model.get(), fileName));
        const QDomElement docRoot = parse(readBytes(fileName)).documentElement();
        // The data file is outside the new folder, so its path is stored in full.
        QCOMPARE(docRoot.firstChildElement("Merge").attribute("src"),
                 oldDir.absoluteFilePath("list.csv"));
        const QDomElement objects = docRoot.firstChildElement("Objects");
        // rel.png was relative to the old folder. Left as it was, it would now point into the new
        // one, so it is resolved against the old folder first.
        QCOMPARE(objects.firstChildElement().attribute("src"),
                 oldDir.absoluteFilePath("rel.png"));
        // This picture lies below the new folder, so its full path can be shortened to a relative
        // one.
        QCOMPARE(objects.lastChildElement().attribute("src"), QString("pics/in.png"));
        QStringList names;
        for (QDomElement f = docRoot.firstChildElement("Data").firstChildElement(); !f.isNull();
             f = f.nextSiblingElement())
            names << f.attribute("name");
        // The embedded names match the src values of the objects. Their order is not that of the
        // objects but agrees with the full paths, where new/pics/in.png sorts before old/rel.png.
        QCOMPARE(names, QStringList({"pics/in.png", oldDir.absoluteFilePath("rel.png")}));

        orvo::test::MessageCatcher catcher;
        std::unique_ptr<Model> back(XmlLabelParser::readFile(fileName));
        QVERIFY(back);
        QCOMPARE(catcher.warnings(), QStringList());
        // Neither picture was ever written to disk, so the right colours prove that the objects
        // find their embedded entries under the rewritten names.
        QCOMPARE(back->objectList().at(0)->image().pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(back->objectList().at(1)->image().pixelColor(0, 0), QColor(Qt::green));
        QCOMPARE(back->merge()->source(), oldDir.absoluteFilePath("list.csv"));
    }

    void relativeImagesOfBufferResolveAgainstWorkingFolder()
    {
        QTemporaryDir tmp;
        testImage(Qt::blue).save(tmp.filePath("cwd.png"));
        // The current folder belongs to the whole process. It is set back before the first check,
        // because a failing QVERIFY leaves the function and later tests would run in a folder that
        // has been deleted.
        const QString previous = QDir::currentPath();
        QDir::setCurrent(tmp.path());
        Model source;
        source.setTmplate(rectTemplate());
        source.addObject(new ModelImageObject(pt(0), pt(0), pt(8), pt(6), false,
                                              TextNode(false, "cwd.png")));
        QByteArray bytes;
        XmlLabelCreator::writeBuffer(&source, bytes);
        orvo::test::MessageCatcher catcher;
        std::unique_ptr<Model> back(XmlLabelParser::readBuffer(bytes));
        QDir::setCurrent(previous);
        QVERIFY(back);
        // A document read from a buffer has no file name and so no folder of its own, which leaves
        // the current folder as the base for cwd.png.
        QVERIFY(back->fileName().isEmpty());
        QCOMPARE(back->objectList().first()->image().pixelColor(0, 0), QColor(Qt::blue));
    }
};

// The .moc file has to be included below because a class with Q_OBJECT is declared in this source
// file and not in a header.
ORVO_TEST_MAIN(TestProjectFile)
#include "tst_projectfile.moc"
