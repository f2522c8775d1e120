/*
 * Checks that a barcode object keeps its size, change signals and drawing in step with its style,
 * data and flags. Expected sizes come from running the plexbar encoder directly in encoderSize().
 * Expected pictures come from a second drawing on an equal canvas: drawn() goes through
 * drawObject() and placeholder() through drawPlaceHolder(), and the two images are compared pixel
 * by pixel. The tests build their own objects, so they do not depend on each other's order.
 */
#include "barcode/Backends.h"
#include "barcode/plexbar/Barcode.h"
#include "barcode/plexbar/Factory.h"
#include "merge/Record.h"
#include "model/ModelBarcodeObject.h"
#include "model/Variables.h"
#include "tests/support/MessageCatcher.h"
#include "tests/support/TestMain.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <functional>
#include <memory>

using namespace vestra;
using namespace vestra::model;

namespace {

Distance pt(double v)
{
    return Distance::pt(v);
}

// Runs init() before each lookup so that a test also works when run alone. This relies on repeated
// init() calls being harmless.
barcode::Style style(const QString &id)
{
    barcode::Backends::init();
    return barcode::Backends::style(QString(), id);
}

QImage paint(int w, int h, const std::function<void(QPainter *)> &draw)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    draw(&painter);
    // Ends painting before the image is returned, so that no painter is still active on it when it
    // leaves the function.
    painter.end();
    return image;
}

// The canvas size and origin must match those in placeholder(), since QCOMPARE on images also
// fails when their sizes differ.
QImage drawn(const ModelBarcodeObject &bc, bool inEditor, const merge::Record &record = {})
{
    Variables variables;
    return paint(400, 200, [&](QPainter *p) { bc.drawObject(p, QPointF(), inEditor, record, variables); });
}

QImage placeholder(const ModelBarcodeObject &bc, const QString &text)
{
    return paint(400, 200, [&](QPainter *p) { bc.drawPlaceHolder(p, QPointF(), Qt::black, text); });
}

// Compares with the exact white that paint() fills in, so one slightly tinted edge pixel is enough
// to count as drawn. White ink would go unnoticed.
bool isBlank(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

// Size that the encoder gives for a style, data and requested size.
QSizeF encoderSize(const QString &id, const QString &data, double w, double h, bool text = true,
                   bool checksum = true)
{
    // The quiet zone is switched on below because the objects measured against this helper have it
    // on too. With different flags the sizes could not be compared.
    std::unique_ptr<plexbar::Barcode> bc(plexbar::Factory::createBarcode(id.toStdString()));
    bc->setChecksum(checksum);
    bc->setShowText(text);
    bc->setQuietZone(true);
    bc->build(data.toStdString(), w, h);
    return QSizeF(bc->width(), bc->height());
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data is not a test itself but
// supplies the rows for the slot of the same name.
class TestBarcodeObject : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        ModelBarcodeObject bc;
        QCOMPARE(bc.bcStyle().id(), QString("code39"));
        QVERIFY(bc.bcStyle().backendId().isEmpty());
        // The text and checksum flags start as whatever the style is able to do, not as fixed
        // values.
        QCOMPARE(bc.bcTextFlag(), bc.bcStyle().canText());
        QCOMPARE(bc.bcChecksumFlag(), bc.bcStyle().canChecksum());
        QVERIFY(bc.bcQuietZoneFlag());
        QCOMPARE(bc.bcFormatDigits(), bc.bcStyle().preferedN());
        QVERIFY(bc.bcData().isEmpty());
        QCOMPARE(bc.bcColorNode(), ColorNode(QColor(0, 0, 0)));
        QVERIFY(bc.isBarcodeObject());
        QCOMPARE(bc.handles().size(), 8);
        // Sized by the default digits.
        const QSizeF size = encoderSize("code39", "1234567890", 0, 0);
        QCOMPARE(bc.w().pt(), size.width());
        QCOMPARE(bc.h().pt(), size.height());
        QCOMPARE(bc.hoverPath(3).boundingRect(), QRectF(0, 0, size.width(), size.height()));
        // With no data the editor shows a label, although the size already comes from the default
        // digits.
        QCOMPARE(drawn(bc, true), placeholder(bc, bc.tr("No barcode data")));
    }

    void sizeFollowsEncoder()
    {
        ModelBarcodeObject bc(pt(5), pt(6), pt(0), pt(0), false, style("ean-13"), true, true,
                              "123456789012", ColorNode(QColor(Qt::black)));
        QSizeF size = encoderSize("ean-13", "123456789012", 0, 0);
        QCOMPARE(bc.w().pt(), size.width());

        // Attached after construction, so the layout done by the constructor is not counted.
        QSignalSpy spy(&bc, &ModelObject::changed);
        bc.setW(pt(300));
        QCOMPARE(spy.count(), 1); // the base's own, none from the relayout
        // The argument size.height() is evaluated before the assignment, so it is still the height
        // of the first layout. The expected result is therefore a width request of 300 with the
        // old height kept.
        size = encoderSize("ean-13", "123456789012", 300, size.height());
        QCOMPARE(bc.w().pt(), size.width());
        QCOMPARE(bc.h().pt(), size.height());
        QCOMPARE(bc.hoverPath(1).boundingRect().size(), size);

        spy.clear();
        // The last digit is the EAN-13 check digit of 978020137962: 33 + 3 * 21 = 96, and 4 more
        // make 100. Repeating the same call below must send no further signal.
        bc.setBcData("9780201379624");
        QCOMPARE(spy.count(), 1);
        bc.setBcData("9780201379624");
        QCOMPARE(spy.count(), 1);
        // Invalid data: the size of the default digits.
        bc.setBcData("12ab");
        // The object's current size goes in as the request, so this checks that encoding the
        // default digits at that size gives the same width again.
        size = encoderSize("ean-13", "123456789012", bc.w().pt(), bc.h().pt());
        QCOMPARE(bc.w().pt(), size.width());
    }

    void settersNotifyOnRealChange()
    {
        ModelBarcodeObject bc;
        QSignalSpy spy(&bc, &ModelObject::changed);
        // Each call in this block sets the value the object already has, so the count must stay at
        // zero.
        bc.setBcStyle(style("code39"));
        bc.setBcTextFlag(bc.bcTextFlag());
        bc.setBcChecksumFlag(bc.bcChecksumFlag());
        bc.setBcQuietZoneFlag(true);
        bc.setBcColorNode(ColorNode(QColor(0, 0, 0)));
        bc.setBcFormatDigits(bc.bcFormatDigits());
        QCOMPARE(spy.count(), 0);
        // Equal style: same backend and id, other members differ.
        barcode::Style renamed("code39", "", "Other name", false, false, false, false, "1", false,
                               1);
        bc.setBcStyle(renamed);
        QCOMPARE(spy.count(), 0);

        bc.setBcStyle(style("upc-a"));
        // The flags are read after the style change and then inverted, so these calls are real
        // changes whatever the new style did to the flags. The six setters must give one signal
        // each, 6 in total.
        bc.setBcTextFlag(!bc.bcTextFlag());
        bc.setBcChecksumFlag(!bc.bcChecksumFlag());
        bc.setBcQuietZoneFlag(false);
        bc.setBcColorNode(ColorNode(QString("ink")));
        bc.setBcFormatDigits(3);
        QCOMPARE(spy.count(), 6);
        QCOMPARE(bc.bcStyle().id(), QString("upc-a"));
    }

    void unknownStyleFallsBack()
    {
        // Must exist before the object, because the constructor itself issues the warning.
        orvo::test::MessageCatcher catcher;
        barcode::Style zint("qr", "zint", "QR", true, false, false, false, "1", true, 0);
        ModelBarcodeObject bc(pt(0), pt(0), pt(0), pt(0), false, zint, true, true, "ABC",
                              ColorNode(QColor(Qt::black)));
        QCOMPARE(bc.bcStyle().id(), QString("code39"));
        QVERIFY(bc.bcStyle().backendId().isEmpty());
        QVERIFY(!catcher.warnings().isEmpty());
        QCOMPARE(catcher.warnings().first(),
                 QString("Invalid barcode style \"zint::qr\" using \"code39\"."));

        // Set through the setter: one changed(), the style replaced.
        ModelBarcodeObject other;
        QSignalSpy spy(&other, &ModelObject::changed);
        // Drops the constructor's warning from above, so the count of 1 below belongs to the
        // setter alone.
        catcher.clear();
        other.setBcStyle(zint);
        // The object was already on code39 and ends on code39, yet changed() is still sent once,
        // because the requested style differed from the current one.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(other.bcStyle().id(), QString("code39"));
        QCOMPARE(catcher.warnings().size(), 1);
    }

    void editorPlaceholders_data()
    {
        QTest::addColumn<QString>("styleId");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("label"); // empty: a real barcode, no placeholder

        QTest::newRow("field") << "code39" << "${sku}" << "${sku}";
        // A reference with a format is not shown by its name like the plain field above. It is
        // checked as literal data, which ean-13 rejects.
        QTest::newRow("formatted field counts as text") << "ean-13" << "${sku:%08d}"
                                                        << "Invalid barcode data";
        QTest::newRow("invalid digits") << "upc-a" << "12X" << "Invalid barcode data";
        // The whole reference has 38 characters. The first 32 end in "_go", so the closing brace
        // is lost as well.
        QTest::newRow("long field cut at 32")
            << "code39" << "${a_very_long_field_name_that_goes_on}"
            << "${a_very_long_field_name_that_go";
        QTest::newRow("valid") << "ean-13" << "123456789012" << "";
    }

    void editorPlaceholders()
    {
        QFETCH(QString, styleId);
        QFETCH(QString, data);
        QFETCH(QString, label);
        ModelBarcodeObject bc(pt(0), pt(0), pt(0), pt(0), false, style(styleId), true, true, data,
                              ColorNode(QColor(Qt::black)));
        const QImage editor = drawn(bc, true);
        if (label.isEmpty()) {
            QVERIFY(!isBlank(editor));
            // Rules out the grey 224 at the corner, so a placeholder cannot pass for a barcode.
            // For valid literal data the editor and the printed picture must then be identical.
            QVERIFY(editor.pixel(1, 1) != qRgb(224, 224, 224));
            QCOMPARE(drawn(bc, false), editor);
        } else {
            QCOMPARE(editor, placeholder(bc, label));
        }
    }

    void printing()
    {
        ModelBarcodeObject fielded(pt(0), pt(0), pt(0), pt(0), false, style("ean-13"), true,
                                   true, "${sku}", ColorNode(QColor(Qt::black)));
        ModelBarcodeObject literal(pt(0), pt(0), pt(0), pt(0), false, style("ean-13"), true,
                                   true, "978020137962", ColorNode(QColor(Qt::black)));
        merge::Record record;
        record.insert("sku", "978020137962");
        // The record turns ${sku} into the digits of the literal object, so both must print the
        // same pixels.
        const QImage printed = drawn(fielded, false, record);
        QVERIFY(!isBlank(printed));
        QCOMPARE(printed, drawn(literal, false));

        // Data the symbology rejects: nothing at all, no placeholder.
        record.insert("sku", "not digits");
        QVERIFY(isBlank(drawn(fielded, false, record)));
        ModelBarcodeObject invalid(pt(0), pt(0), pt(0), pt(0), false, style("upc-a"), true, true,
                                   "12X", ColorNode(QColor(Qt::black)));
        QVERIFY(isBlank(drawn(invalid, false)));
    }

    void placeholderOnNarrowBox()
    {
        // The text shrinks to its floor and the drawing stays finite.
        ModelBarcodeObject bc;
        bc.setBcStyle(style("postnet-5"));
        const QImage image = paint(50, 50, [&](QPainter *p) {
            // At a scale of 0.1 the 50 pixels cover 500 units of the object's coordinates, which
            // brings more of the drawing onto the small image.
            p->scale(0.1, 0.1);
            bc.drawPlaceHolder(p, QPointF(), Qt::black, "A text that never fits in here");
        });
        QVERIFY(!isBlank(image));
    }

    void noShadowAndClone()
    {
        ModelBarcodeObject bc(pt(3), pt(4), pt(0), pt(0), true, style("datamatrix"), false, true,
                              "HELLO", ColorNode(QColor(Qt::red)));
        // The shadow is switched on so that a blank result shows that barcodes draw none, and not
        // that it was disabled.
        bc.setShadow(true);
        // A value set after construction, so the clone has to copy the member and cannot get it
        // from constructor arguments.
        bc.setBcFormatDigits(7);
        Variables variables;
        QVERIFY(isBlank(paint(200, 200, [&](QPainter *p) {
            bc.drawShadow(p, QPointF(), false, merge::Record(), variables);
        })));

        // clone() hands over ownership, and the copy gets an id of its own while the rest compared
        // here stays equal.
        std::unique_ptr<ModelBarcodeObject> copy(bc.clone());
        QVERIFY(copy->id() != bc.id());
        QCOMPARE(copy->bcStyle().id(), QString("datamatrix"));
        QCOMPARE(copy->bcData(), QString("HELLO"));
        QCOMPARE(copy->bcTextFlag(), false);
        QCOMPARE(copy->bcFormatDigits(), 7);
        QCOMPARE(copy->bcColorNode(), ColorNode(QColor(Qt::red)));
        QCOMPARE(copy->size(), bc.size());
        QCOMPARE(copy->x0(), bc.x0());
        QCOMPARE(drawn(*copy, false), drawn(bc, false));
    }
};

// The class with Q_OBJECT lives in a .cpp file, so its generated moc code has to be included after
// the class.
ORVO_TEST_MAIN(TestBarcodeObject)
#include "tst_barcodeobject.moc"
