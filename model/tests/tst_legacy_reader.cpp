/*
 * Checks the reader for label documents of the earlier format, from whole files down to single
 * attributes. Complete documents come from fixture files, while text objects and image blocks are
 * built in the code, so that one detail at a time can vary. The parser returns raw pointers, which
 * the tests take over in unique_ptr, and reports trouble as warnings. A message catcher therefore
 * has to exist before the parser runs, and tests then compare both the result and the messages.
 * Barcode backends are set up once before the first test.
 */
#include "barcode/Backends.h"
#include "merge/Merge.h"
#include "model/DataCache.h"
#include "model/Model.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelBoxObject.h"
#include "model/ModelImageObject.h"
#include "model/ModelLineObject.h"
#include "model/ModelTextObject.h"
#include "model/XmlLabelParser.h"
#include "model/XmlLabelParser_3.h"
#include "tests/support/MessageCatcher.h"
#include "tests/support/TestMain.h"

#include <QDomDocument>
#include <QFile>
#include <QTest>
#include <QtEndian>
#include <memory>

using namespace vestra;
using namespace vestra::model;

namespace {

QString fixturePath(const QString &name)
{
    return orvo::test::sourceDir() + QStringLiteral("/model/tests/data/legacy/") + name;
}

// A file that cannot be opened ends the whole run at once. Otherwise the tests would go on with an
// empty document and fail in places that say nothing about the cause.
QDomDocument loadFixture(const QString &name)
{
    QFile file(fixturePath(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture");
    QDomDocument doc;
    doc.setContent(&file);
    return doc;
}

// The caller passes in the document and so keeps the tree alive for as long as it uses the
// returned element.
QDomElement parseElement(QDomDocument &doc, const QString &xml)
{
    doc.setContent(xml);
    return doc.documentElement();
}

// A pixdata block: header fields as given, then `payload` bytes.
QByteArray pixdata(qint32 magic, qint32 type, qint32 rowstride, qint32 width, qint32 height,
                   const QByteArray &payload)
{
    QByteArray block;
    // The header is six 32-bit numbers, 24 bytes in total, and its second field gives the full
    // length: a payload of 8 bytes gives 32. That field always matches the real size, so rows that
    // contradict the data have to do so through the rowstride, width or height.
    for (qint32 value : {magic, qint32(24 + payload.size()), type, rowstride, width, height}) {
        char bytes[4];
        // The block stores its numbers with the highest byte first, whatever the byte order of the
        // machine.
        qToBigEndian(value, bytes);
        block.append(bytes, 4);
    }
    return block + payload;
}

constexpr qint32 MAGIC = 0x47646B50;

// What an object gets when the file gives it no colour: not a field, with all four channels zero.
ColorNode transparentBlack()
{
    return ColorNode(false, uint32_t(0), QString());
}

} // namespace

class TestLegacyReader : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot once before all the others. The fixtures contain barcodes whose
    // styles are compared with those of the backends, so the setup has to come first.
    void initTestCase()
    {
        barcode::Backends::init();
    }

    // The project reader hands every version other than "4.0" to this reader.
    void versions_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::newRow("3.0") << "full.xml";
        QTest::newRow("no version") << "noversion.xml";
    }

    // Goes through the general entry point, which picks the reader by version, unlike document(),
    // which calls the older reader directly.
    void versions()
    {
        QFETCH(QString, fixture);
        orvo::test::MessageCatcher catcher;
        std::unique_ptr<Model> model(XmlLabelParser::readFile(fixturePath(fixture)));
        QVERIFY(model);
        QCOMPARE(model->tmplate().part(), QString("L-100"));
        QVERIFY(!model->objectList().isEmpty());
        QCOMPARE(model->fileName(), fixturePath(fixture));
        // Filling the model while reading must not leave it marked as changed.
        QVERIFY(!model->isModified());
    }

    // Reads one large fixture and checks its objects by position, so the indexes below follow the
    // order of the objects in the file.
    void document()
    {
        QDomDocument doc = loadFixture("full.xml");
        orvo::test::MessageCatcher catcher;
        std::unique_ptr<Model> model(XmlLabelParser_3::parseRootNode(doc.documentElement()));
        QVERIFY(model);
        QVERIFY(!model->isModified());
        QCOMPARE(model->tmplate().brand(), QString("Legacy"));
        QVERIFY(model->rotate());

        const QList<ModelObject *> &objects = model->objectList();
        // The unknown object element reported in the warnings below is skipped and takes no place
        // in the list, so it does not shift the indexes.
        QCOMPARE(objects.size(), 12);

        // Box: the matrix, default line width, missing colours.
        ModelObject *box = objects[0];
        QVERIFY(qobject_cast<ModelBoxObject *>(box));
        QCOMPARE(box->x0().pt(), 10.0);
        QCOMPARE(box->h().pt(), 40.0);
        // QTransform takes the four scale and shear values first and the translation last, so 4
        // and 5 are the shift in x and y.
        QCOMPARE(box->matrix(), QTransform(2, 0.5, 0.25, 3, 4, 5));
        QCOMPARE(box->lineWidth().pt(), 1.0);
        QCOMPARE(box->lineColorNode(), transparentBlack());
        QCOMPARE(box->fillColorNode(), transparentBlack());
        QVERIFY(!box->shadow());

        // A field colour with no literal keeps transparent black behind it.
        ModelObject *fieldBox = objects[1];
        QCOMPARE(fieldBox->lineColorNode(), ColorNode(true, uint32_t(0), QString("ink")));
        QCOMPARE(fieldBox->fillColorNode().color(), QColor(255, 0, 0, 128));
        QVERIFY(fieldBox->shadow());
        QCOMPARE(fieldBox->shadowY().pt(), 2.0);
        QCOMPARE(fieldBox->shadowOpacity(), 0.5);
        QCOMPARE(fieldBox->shadowColorNode().color(), QColor(0, 255, 0));

        QCOMPARE(objects[2]->lineColorNode().color(), QColor(0, 0, 255));
        QVERIFY(qobject_cast<ModelLineObject *>(objects[3]));
        QCOMPARE(objects[3]->w().pt(), 70.0);
        QCOMPARE(objects[3]->lineWidth().pt(), 3.0);

        // Images: the data section comes after the objects and still counts.
        const QImage dot = objects[4]->image();
        QCOMPARE(dot.size(), QSize(2, 1));
        QCOMPARE(dot.pixelColor(0, 0), QColor(255, 0, 0));
        QCOMPARE(dot.pixelColor(1, 0), QColor(0, 255, 0));
        QCOMPARE(objects[4]->filenameNode(), TextNode(false, "dot.pixdata"));
        QVERIFY(objects[5]->svg().startsWith("<svg"));
        // The image was not found among the embedded files, but its name is kept, so the object
        // still says what it refers to. The matching warning is in the list below.
        QCOMPARE(objects[6]->filenameNode(), TextNode(false, "missing.png"));
        QCOMPARE(objects[7]->filenameNode(), TextNode(true, "photo"));

        // Barcodes.
        QCOMPARE(objects[8]->bcStyle().id(), QString("datamatrix"));
        QCOMPARE(objects[8]->bcStyle().backendId(), QString());
        QCOMPARE(objects[8]->bcData(), QString("HELLO"));
        QCOMPARE(objects[8]->bcColorNode().color(), QColor(0, 0, 0));
        QCOMPARE(objects[9]->bcStyle().id(), QString("code39"));
        // A data field is turned into the placeholder text of the current format. A field without
        // a name, as in the next barcode, gives an empty placeholder and not an empty string.
        QCOMPARE(objects[9]->bcData(), QString("${sku}"));
        QVERIFY(!objects[9]->bcTextFlag());
        QVERIFY(!objects[9]->bcChecksumFlag());
        QVERIFY(!objects[9]->bcQuietZoneFlag());
        QCOMPARE(objects[10]->bcStyle().id(), QString("upc-a"));
        QCOMPARE(objects[10]->bcData(), QString("${}"));
        QVERIFY(objects[10]->bcTextFlag() && objects[10]->bcChecksumFlag());
        // No "qrencode" style and no "zint" style here: the default style.
        QVERIFY(!(objects[11]->bcStyle() != barcode::Backends::defaultStyle()));

        // Merge source of an unknown type, its file name as written.
        QCOMPARE(model->merge()->id(), QString("None"));
        QCOMPARE(model->merge()->source(), QString("relative/people.csv"));

        const QStringList expected = {
            "Can't convert the node to an element. Try to continue.",
            "Unknown embedded file format: \"svg\"",
            "Unexpected encoding: \"hex\" node: \"Pixdata\"",
            "Embedded file \"missing.png\" missing. Trying actual file.",
            "Unexpected \"Objects\" child: \"Object-unknown\"",
            "Unexpected \"Vestra-document\" child: \"Stray\"",
        };
        // Looks for each message on its own, so neither the order of the warnings nor additional
        // ones matter. The message that was not found is printed on failure.
        for (const QString &message : expected)
            QVERIFY2(catcher.warnings().contains(message), qPrintable(message));
    }

    // When the template cannot be parsed, the result is null and not a model without a usable
    // template.
    void templateRefused()
    {
        QDomDocument doc = loadFixture("badtemplate.xml");
        orvo::test::MessageCatcher catcher;
        QVERIFY(!XmlLabelParser_3::parseRootNode(doc.documentElement()));
        QVERIFY(catcher.warnings().contains("Unable to parse template"));
    }

    // In these rows the vertical alignment shifts the object: y = 100 becomes 97 for Top, 103 for
    // Bottom and stays 100 for Center. Without the attribute, Top applies.
    void text_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("y");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("naturalSize");

        // Spans are joined with a line break, and the font comes from the last one: Serif,
        // although the first span names no family.
        QTest::newRow("two spans")
            << "<Object-text y='100pt' w='50pt' h='20pt'><Span>Hello</Span>"
               "<Span font_family='Serif'>World</Span></Object-text>"
            << "Hello\nWorld" << 97.0 << "Serif" << false;
        QTest::newRow("line break")
            << "<Object-text y='100pt' w='50pt' h='20pt' valign='Top'>"
               "<Span>A<NL/>B</Span></Object-text>"
            << "A\nB" << 97.0 << "Sans" << false;
        QTest::newRow("field")
            << "<Object-text y='100pt' w='50pt' h='20pt' valign='Bottom'>"
               "<Span>Dear <Field name='name'/>!</Span></Object-text>"
            << "Dear ${name}!" << 103.0 << "Sans" << false;
        QTest::newRow("centre")
            << "<Object-text y='100pt' w='50pt' h='20pt' valign='Center'><Span>C</Span>"
               "</Object-text>"
            << "C" << 100.0 << "Sans" << false;
        // The words are case-sensitive. 'bottom' is not 'Bottom', so the object is treated as Top
        // and ends at 97 instead of 103.
        QTest::newRow("unknown valign word")
            << "<Object-text y='100pt' w='50pt' h='20pt' valign='bottom'><Span>C</Span>"
               "</Object-text>"
            << "C" << 97.0 << "Sans" << false;
        // The height is absent here. The width alone is not used: the object takes its natural
        // size on both axes.
        QTest::newRow("no size") << "<Object-text y='100pt' w='50pt'><Span>Sized</Span></Object-text>"
                                 << "Sized" << 97.0 << "Sans" << true;
        QTest::newRow("no spans") << "<Object-text y='100pt' w='50pt' h='20pt'/>" << ""
                                  << 97.0 << "Sans" << false;
    }

    void text()
    {
        QFETCH(QString, xml);
        QFETCH(QString, text);
        QFETCH(double, y);
        QFETCH(QString, family);
        QFETCH(bool, naturalSize);

        QDomDocument doc;
        // The parser hands over a new object without a parent model, so the test has to delete it.
        std::unique_ptr<ModelObject> object(
            XmlLabelParser_3::parseObjectTextNode(parseElement(doc, xml)));
        QVERIFY(qobject_cast<ModelTextObject *>(object.get()));
        QCOMPARE(object->text(), text);
        QCOMPARE(object->y0().pt(), y);
        QCOMPARE(object->fontFamily(), family);
        if (naturalSize) {
            QCOMPARE(object->size(), object->naturalSize());
        } else {
            QCOMPARE(object->w().pt(), 50.0);
            QCOMPARE(object->h().pt(), 20.0);
        }
        // Without a span nothing supplies a text colour, so the colour stays transparent black.
        if (text.isEmpty())
            QCOMPARE(object->textColorNode(), transparentBlack());
    }

    // The last span gives the font; words of the earlier format.
    void textAttributes()
    {
        QDomDocument doc = loadFixture("noversion.xml");
        std::unique_ptr<Model> model(XmlLabelParser_3::parseRootNode(doc.documentElement()));
        QVERIFY(model);
        QCOMPARE(model->objectList().size(), 1);
        // The model owns this object, so the pointer is good for as long as the model is.
        const ModelObject *text = model->objectList().first();
        QCOMPARE(text->text(), QString("Hello"));
        QCOMPARE(text->y0().pt(), 23.0);
        QCOMPARE(text->fontFamily(), QString("Serif"));
        QCOMPARE(text->fontSize(), 12.0);
        QCOMPARE(text->fontWeight(), QFont::Bold);
        QVERIFY(text->fontItalicFlag());
        QCOMPARE(text->textColorNode().color(), QColor(0x33, 0x66, 0x99));
        QCOMPARE(text->textHAlign(), Qt::AlignHCenter);
        QCOMPARE(text->textVAlign(), Qt::AlignBottom);
        QCOMPARE(text->textWrapMode(), QTextOption::WordWrap);
    }

    // An empty message marks a block that has to be accepted; any other text is the complete
    // warning expected. The last three columns of the header helper are rowstride, width and
    // height.
    void pixdataBlocks_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("message");

        const QString refused = " Abort reading of pixdata.  Node: \"Pixdata\"";
        // Two RGB pixels take 2 * 3 = 6 bytes. The two bytes of 7 fill the row up to its rowstride
        // of 8 and must not be read as colour.
        const QByteArray rgbRow("\xff\x00\x00\x00\x00\xff\x07\x07", 8);
        QTest::newRow("rgb with padding")
            << pixdata(MAGIC, 1, 8, 2, 1, rgbRow) << QSize(2, 1) << QString();
        // The higher bits set in the type do not stop the block from being accepted. At 4 bytes
        // per pixel, one pixel fills the rowstride of 4 without padding.
        QTest::newRow("rgba") << pixdata(MAGIC, 0x01010002, 4, 1, 2, QByteArray("\x01\x02\x03\x80\x04\x05\x06\xff", 8))
                              << QSize(1, 2) << QString();
        // A block of 0 x 0 pixels is valid and still stores an entry under its name.
        QTest::newRow("empty image") << pixdata(MAGIC, 1, 0, 0, 0, QByteArray()) << QSize(0, 0)
                                     << QString();
        // Apart from its first number this block equals the accepted one above, so the magic alone
        // causes the refusal.
        QTest::newRow("bad magic") << pixdata(0x12345678, 1, 8, 2, 1, rgbRow) << QSize()
                                   << "GDK pixbuf magic is not correct." + refused;
        // A negative size gets the same message as one that is too large.
        QTest::newRow("negative width")
            << pixdata(MAGIC, 1, 8, -2, 1, rgbRow) << QSize()
            << "rowstride, width or height is to large." + refused;
        QTest::newRow("unknown colour type") << pixdata(MAGIC, 3, 8, 2, 1, rgbRow) << QSize()
                                             << "pixdata color type is unknown." + refused;
        // Two RGB pixels need 6 bytes, but the row claims 5, which would leave a padding of -1.
        QTest::newRow("rowstride below width")
            << pixdata(MAGIC, 1, 5, 2, 1, rgbRow) << QSize()
            << "padding to is negativ." + refused;
        // Headers that do not match the data are refused before any allocation.
        QTest::newRow("rows missing")
            << pixdata(MAGIC, 1, 8, 2, 2, rgbRow) << QSize()
            << "pixdata is shorter than its header says." + refused;
        // The row is consistent in itself, since 0x1fffffff pixels of 4 bytes make exactly
        // 0x7ffffffc. It is the size of the numbers that has to be refused.
        QTest::newRow("huge header, no data")
            << pixdata(MAGIC, 2, 0x7ffffffc, 0x1fffffff, 0x7fffffff, QByteArray()) << QSize()
            << "rowstride, width or height is to large." + refused;
        // With a rowstride of 0 the data adds up to 0 bytes whatever the height, so comparing
        // lengths would not catch this header.
        QTest::newRow("huge height, tiny rows")
            << pixdata(MAGIC, 1, 0, 0, 0x7fffffff, QByteArray()) << QSize()
            << "rowstride, width or height is to large." + refused;
        // 30000 * 30000 = 900000000 bytes still fits a signed 32-bit number, so a check for
        // overflow alone would let it pass.
        QTest::newRow("wide, within 32 bits only")
            << pixdata(MAGIC, 1, 30000, 10000, 30000, QByteArray(16, 0)) << QSize()
            << "rowstride, width or height is to large." + refused;
        // The four bytes get past the check of the magic. The fields after them are absent, and
        // the first complaint is about the colour type.
        QTest::newRow("short header") << QByteArray("GdkP", 4) << QSize()
                                      << "pixdata color type is unknown." + refused;
    }

    void pixdataBlocks()
    {
        QFETCH(QByteArray, block);
        QFETCH(QSize, size);
        QFETCH(QString, message);

        QDomDocument doc;
        QDomElement node = doc.createElement("Pixdata");
        node.setAttribute("name", "img");
        // The element carries the block as base64 text, the form in which the reader takes it from
        // a document.
        node.appendChild(doc.createTextNode(QString::fromLatin1(block.toBase64())));
        DataCache data;
        orvo::test::MessageCatcher catcher;
        XmlLabelParser_3::parsePixdataNode(node, data);

        if (message.isEmpty()) {
            QVERIFY(catcher.warnings().isEmpty());
            QVERIFY(data.hasImage("img"));
            QCOMPARE(data.getImage("img").size(), size);
        } else {
            // Compares the whole list, so a refused block has to give exactly one warning. Reading
            // stops at the first fault and nothing is stored under the name.
            QCOMPARE(catcher.warnings(), QStringList{message});
            QVERIFY(!data.hasImage("img"));
        }
    }

    // Checks the pixel values, which pixdataBlocks() leaves out because it looks at the size
    // alone.
    void pixdataPixels()
    {
        QDomDocument doc;
        QDomElement node = doc.createElement("Pixdata");
        node.setAttribute("name", "img");
        // Each row has one RGBA pixel of 4 bytes and 2 bytes of padding, so the second pixel
        // starts at byte 6. A reader that ignored the rowstride would start it at byte 4, inside
        // the padding.
        const QByteArray rows("\x01\x02\x03\x80\x00\x00\x04\x05\x06\xff\x00\x00", 12);
        node.appendChild(doc.createTextNode(
            QString::fromLatin1(pixdata(MAGIC, 2, 6, 1, 2, rows).toBase64())));
        DataCache data;
        XmlLabelParser_3::parsePixdataNode(node, data);
        const QImage image = data.getImage("img");
        QCOMPARE(image.size(), QSize(1, 2));
        // Colour and alpha have to come back unchanged. Storing the colour multiplied by its alpha
        // would lose this: at 0x80, values as small as 1, 2 and 3 cannot all be recovered.
        QCOMPARE(image.pixelColor(0, 0), QColor(1, 2, 3, 0x80));
        QCOMPARE(image.pixelColor(0, 1), QColor(4, 5, 6, 0xff));
    }

    // Checks how attribute words map to Qt values and when the given default applies. In the first
    // three calls the default differs from the expected result, so a word that was not recognised
    // cannot pass unnoticed.
    void words()
    {
        QDomDocument doc;
        const QDomElement node = parseElement(
            doc, "<E h='Right' v='Center' w='Regular' bad='Bold ' empty=''/>");
        QCOMPARE(XmlLabelParser_3::getHAlignmentAttr(node, "h", Qt::AlignLeft), Qt::AlignRight);
        QCOMPARE(XmlLabelParser_3::getVAlignmentAttr(node, "v", Qt::AlignTop), Qt::AlignVCenter);
        QCOMPARE(XmlLabelParser_3::getWeightAttr(node, "w", QFont::Bold), QFont::Normal);
        // The blank after 'Bold' makes it a different word, since the text is not trimmed, so the
        // default Light is returned.
        QCOMPARE(XmlLabelParser_3::getWeightAttr(node, "bad", QFont::Light), QFont::Light);
        // An attribute that is present but empty falls back to the default, just like the absent
        // one below.
        QCOMPARE(XmlLabelParser_3::getHAlignmentAttr(node, "empty", Qt::AlignHCenter),
                 Qt::AlignHCenter);
        QCOMPARE(XmlLabelParser_3::getVAlignmentAttr(node, "absent", Qt::AlignBottom),
                 Qt::AlignBottom);
    }
};

// As the test class is declared in this source file, its moc output has to be included after it.
ORVO_TEST_MAIN(TestLegacyReader)
#include "tst_legacy_reader.moc"
