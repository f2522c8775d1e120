/*
 * Checks how SeparationRenderer tells spot inks apart, lists the inks a model uses and renders one
 * greyscale plate per ink. The helpers build a one-frame label and boxes measured in points, so
 * expected pixels can be worked out by hand from size and dpi. Models are filled first, then
 * handed to the renderer together with a list of inks, a size in millimetres and a resolution.
 * Results are compared as plate sizes, single pixel values or an empty list, which stands for an
 * ink that leaves nothing to print.
 */
#include "model/FrameRect.h"
#include "model/Model.h"
#include "model/ModelBoxObject.h"
#include "model/Template.h"
#include "render/SeparationRenderer.h"
#include "render/SpotColor.h"
#include "tests/support/TestMain.h"

#include <QJsonDocument>

using namespace vestra::model;

namespace {

Distance pt(double v)
{
    return Distance::pt(v);
}

// Name and library are stored exactly as given, blanks and case included, because several tests
// depend on the renderer doing the normalising. Unless told otherwise the ink has full tint and no
// overprint.
SpotColor spot(const QString &name, const QString &library, const QColor &color,
               double tint = 100, bool overprint = false)
{
    SpotColor s;
    s.name = name;
    s.library = library;
    s.alternateColor = color;
    s.tintPercent = tint;
    s.overprint = overprint;
    return s;
}

// The alpha goes into the node's own colour only; the spot colour keeps its opaque alternate
// colour. Coverage can therefore be thinned by alpha without touching the tint.
ColorNode spotNode(const SpotColor &s, int alpha = 255)
{
    QColor c = s.alternateColor;
    c.setAlpha(alpha);
    ColorNode node(c);
    node.setSpotColor(s);
    return node;
}

// A box in label points; no line unless a line node is given.
ModelBoxObject *box(double x, double y, double w, double h, const ColorNode &fill,
                    const ColorNode &line = ColorNode(), double lineWidth = 0)
{
    return new ModelBoxObject(pt(x), pt(y), pt(w), pt(h), false, pt(lineWidth), line, fill);
}

// The label size sits in the single frame, while 210 x 297 mm is the page around it. The renderer
// gets its size as a separate argument, so a test that checks positions must pass matching values
// to both.
void setLabel(Model &model, double wMm, double hMm)
{
    Template tmplate("Test", "Spot", "Spot", "A4", Distance::mm(210), Distance::mm(297),
                     Distance());
    tmplate.addFrame(FrameRect(Distance::mm(wMm), Distance::mm(hMm), pt(0), pt(0), pt(0), "0"));
    model.setTmplate(tmplate);
}

// Reads one byte per pixel, so it only fits 8-bit greyscale images. Nothing checks x and y; they
// must lie inside the image.
int pixel(const QImage &image, int x, int y)
{
    return image.constScanLine(y)[x];
}

} // namespace

// Qt Test runs each private slot as a test. A slot with a partner ending in _data runs once per
// row of that table.
class TestSeparations : public QObject
{
    Q_OBJECT

private slots:
    // Two spots are the same ink when library and name agree after trimming and lower-casing. The
    // key joins them with a newline, library first; tint, overprint and alternate colour take no
    // part, which is why a and b match.
    void spotKeyAndJson()
    {
        const SpotColor a = spot(" Reflex Blue ", "Inks", Qt::blue);
        const SpotColor b = spot("reflex blue", "inks ", Qt::red, 40, true);
        QCOMPARE(SeparationRenderer::spotKey(a), QString("inks\nreflex blue"));
        QCOMPARE(SeparationRenderer::spotKey(b), SeparationRenderer::spotKey(a));
        // Blank and "User" libraries are written alike but are different inks.
        const SpotColor blank = spot("Gold", "  ", Qt::yellow);
        const SpotColor user = spot("Gold", "User", Qt::yellow);
        QVERIFY(SeparationRenderer::spotKey(blank) != SeparationRenderer::spotKey(user));

        // The JSON is compared byte for byte, which works because QJsonObject keeps its keys
        // sorted. The name is trimmed, the blank library is written as "User" and the colour
        // becomes upper-case hex.
        const QJsonObject json = spot("  Pink  ", "  ", QColor(255, 0, 128), 50, true).toJson();
        QCOMPARE(QJsonDocument(json).toJson(QJsonDocument::Compact),
                 QByteArray("{\"alternateColor\":\"#FF0080\",\"alternateColorSpace\":\"sRGB\","
                            "\"library\":\"User\",\"name\":\"Pink\",\"overprint\":true,"
                            "\"tintPercent\":50}"));
        QCOMPARE(user.toJson().value("library").toString(), QString("User"));
        QCOMPARE(a.toJson().value("library").toString(), QString("Inks"));
        QCOMPARE(a.toJson().value("tintPercent").toDouble(), 100.0);
        QCOMPARE(a.toJson().value("overprint").toBool(), false);
    }

    // Each row pairs free text with the file name part expected from it: lower case, with other
    // characters turned into minus signs. When nothing but minus signs or nothing at all is left,
    // the result falls back to "spot".
    void safeFilePart_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("part");
        QTest::newRow("blanks and brackets") << " Reflex Blue (C) " << "reflex-blue-c";
        QTest::newRow("only minus signs") << "---" << "spot";
        QTest::newRow("empty") << "" << "spot";
        QTest::newRow("dot kept") << "Metallic Gold 10.5" << "metallic-gold-10.5";
        // Underscores stay even at the edges. The two slashes shrink to one minus sign, as do the
        // two minus signs, and the one made from the trailing blank and exclamation mark is
        // dropped.
        QTest::newRow("runs and edges") << "__a//b--c__ !" << "__a-b-c__";
        QTest::newRow("path and non-ASCII") << "../Grün/ink" << "..-gr-n-ink";
    }

    void safeFilePart()
    {
        QFETCH(QString, text);
        QFETCH(QString, part);
        QCOMPARE(SeparationRenderer::safeFilePart(text), part);
    }

    // Inks come back in order of first use, and within one object the line comes before the fill.
    // The second box thus yields B and then " a ", with its name left untrimmed.
    void collect()
    {
        Model model;
        setLabel(model, 50, 30);
        const SpotColor a = spot("A", "Lib", Qt::red, 100);
        const SpotColor aOther = spot(" a ", "lib", Qt::green, 30, true);
        const SpotColor b = spot("B", "Lib", Qt::blue);
        const SpotColor c = spot("C", "", Qt::yellow);
        model.addObject(box(0, 0, 10, 10, ColorNode(QColor(Qt::black))));
        model.addObject(box(0, 0, 10, 10, spotNode(aOther), spotNode(b), 1)); // line first
        // The fill has the same key as " a " and adds no entry. The shadow ink C is still listed,
        // so neither invisibility nor use as a shadow keeps an ink out.
        auto *hidden = box(0, 0, 10, 10, spotNode(a));
        hidden->setVisible(false);
        hidden->setShadowColorNode(spotNode(c));
        model.addObject(hidden);

        const QList<SpotColor> spots = SeparationRenderer::collectSpotColors(model);
        QCOMPARE(spots.size(), 3);
        QCOMPARE(spots.at(0).name, QString("B"));
        QCOMPARE(spots.at(1).name, QString(" a "));
        QCOMPARE(spots.at(1).tintPercent, 30.0); // the first occurrence wins
        QCOMPARE(spots.at(1).alternateColor, QColor(Qt::green));
        QCOMPARE(spots.at(2).name, QString("C"));
    }

    // Plate pixels are millimetres times dpi divided by 25.4, rounded. At 300 dpi, 50 mm gives
    // 590.55 and so 591, and 30 mm gives 354.33 and so 354.
    void plateSize_data()
    {
        QTest::addColumn<double>("wMm");
        QTest::addColumn<double>("hMm");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QSize>("size");
        QTest::newRow("300 dpi") << 50.0 << 30.0 << 300 << QSize(591, 354);
        QTest::newRow("1 dpi") << 50.0 << 30.0 << 1 << QSize(2, 1);
        // 0.01 mm at 72 dpi is about 0.03 pixels, which would round to 0; a positive size is
        // raised to one pixel instead.
        QTest::newRow("at least one pixel") << 0.01 << 30.0 << 72 << QSize(1, 85);
        // A default QSize is invalid and marks the rows where no plate may come back at all.
        QTest::newRow("no dpi") << 50.0 << 30.0 << 0 << QSize();
        QTest::newRow("no width") << 0.0 << 30.0 << 300 << QSize();
        QTest::newRow("negative height") << 50.0 << -1.0 << 300 << QSize();
    }

    void plateSize()
    {
        QFETCH(double, wMm);
        QFETCH(double, hMm);
        QFETCH(int, dpi);
        QFETCH(QSize, size);

        Model model;
        setLabel(model, 50, 30);
        const SpotColor a = spot("A", "", Qt::red);
        // The box starts outside the label and reaches far beyond its 142 x 85 pt, so even the
        // corner pixel is fully covered.
        model.addObject(box(-10, -10, 400, 400, spotNode(a)));
        const QList<SpotSeparation> plates =
            SeparationRenderer::renderSpotSeparations(model, {a}, QSizeF(wMm, hMm), dpi);
        if (!size.isValid()) {
            QVERIFY(plates.isEmpty());
            return;
        }
        QCOMPARE(plates.size(), 1);
        QCOMPARE(plates.first().image.size(), size);
        QCOMPARE(plates.first().image.format(), QImage::Format_Grayscale8);
        QVERIFY(plates.first().hasCoverage);
        QCOMPARE(pixel(plates.first().image, 0, 0), 255);
    }

    void tint_data()
    {
        QTest::addColumn<double>("tint");
        QTest::addColumn<int>("value"); // -1: no plate
        QTest::newRow("full") << 100.0 << 255;
        // Half of 255 is 127.5, which rounds up to 128.
        QTest::newRow("half") << 50.0 << 128;
        QTest::newRow("above 100") << 150.0 << 255;
        QTest::newRow("zero") << 0.0 << -1;
        QTest::newRow("below 0") << -20.0 << -1;
    }

    void tint()
    {
        QFETCH(double, tint);
        QFETCH(int, value);
        Model model;
        setLabel(model, 20, 10);
        const SpotColor a = spot("A", "Lib", Qt::red, tint, true);
        model.addObject(box(-10, -10, 400, 400, spotNode(a)));
        const QList<SpotSeparation> plates =
            SeparationRenderer::renderSpotSeparations(model, {a}, QSizeF(20, 10), 72);
        if (value < 0) {
            QVERIFY(plates.isEmpty());
            return;
        }
        QCOMPARE(plates.size(), 1);
        const SpotSeparation &plate = plates.first();
        QCOMPARE(plate.name, QString("A"));
        QCOMPARE(plate.library, QString("Lib"));
        QCOMPARE(plate.alternateColor, QColor(Qt::red));
        // The plate reports the tint as it was given. In the 150 row that is still 150, although
        // the pixels stop at 255.
        QCOMPARE(plate.tintPercent, tint);
        QCOMPARE(plate.overprint, true);
        QCOMPARE(pixel(plate.image, 5, 5), value);
    }

    void coverage()
    {
        // 1 pt = 1 pixel at 72 dpi. Label 100 x 50 pt.
        Model model;
        // One millimetre is 72 / 25.4 = 2.8346 pt, so the division turns the wanted point sizes
        // into the millimetres that the frame takes.
        setLabel(model, 100 / 2.83464566929, 50 / 2.83464566929);
        const SpotColor a = spot("A", "", Qt::red);
        const SpotColor b = spot("B", "", Qt::blue);
        const SpotColor c = spot("C", "", Qt::green);
        const SpotColor unused = spot("Unused", "", Qt::gray);
        const SpotColor offLabel = spot("Off", "", Qt::cyan);
        // Fill in A, outline in B: both plates get the whole box, outline too.
        model.addObject(box(10, 10, 20, 20, spotNode(a), spotNode(b), 2));
        // Two 40 % boxes of C overlapping: the maximum, not the sum.
        model.addObject(box(40, 10, 20, 20, spotNode(c, 102)));
        // Alpha 102 is 40 % of 255. The boxes share x from 50 to 60, where adding them would give
        // 204.
        model.addObject(box(50, 10, 20, 20, spotNode(c, 102)));
        // A hidden object still counts; one off the label covers nothing.
        auto *hidden = box(80, 10, 10, 10, spotNode(c));
        hidden->setVisible(false);
        model.addObject(hidden);
        model.addObject(box(200, 200, 10, 10, spotNode(offLabel)));

        const QList<SpotSeparation> plates = SeparationRenderer::renderSpotSeparations(
            model, {a, b, unused, c, offLabel}, QSizeF(100 / 2.83464566929, 50 / 2.83464566929),
            72);
        // Plates follow the order of the ink list passed in. The ink without an object and the one
        // whose box lies off the label both drop out, leaving three of five.
        QCOMPARE(plates.size(), 3);
        QCOMPARE(plates.at(0).name, QString("A"));
        QCOMPARE(plates.at(1).name, QString("B"));
        QCOMPARE(plates.at(2).name, QString("C"));
        QCOMPARE(plates.at(0).image, plates.at(1).image);
        const QImage &plateA = plates.at(0).image;
        QCOMPARE(pixel(plateA, 20, 20), 255);
        QCOMPARE(pixel(plateA, 9, 20), 255);  // the 2 pt outline reaches 9..11
        QCOMPARE(pixel(plateA, 7, 20), 0);
        const QImage &plateC = plates.at(2).image;
        // The three samples fall in the first box alone, in the overlap and in the second box
        // alone.
        QCOMPARE(pixel(plateC, 45, 20), 102);
        QCOMPARE(pixel(plateC, 55, 20), 102);
        QCOMPARE(pixel(plateC, 65, 20), 102);
        QCOMPARE(pixel(plateC, 85, 15), 255);
        QCOMPARE(pixel(plateC, 20, 20), 0);
    }

    // Without objects or inks both calls return empty lists, not blank plates.
    void nothingToRender()
    {
        Model model;
        setLabel(model, 20, 10);
        QCOMPARE(SeparationRenderer::collectSpotColors(model).size(), 0);
        QVERIFY(SeparationRenderer::renderSpotSeparations(model, {}, QSizeF(20, 10), 300)
                    .isEmpty());
    }
};

// The moc output is included below because the Q_OBJECT class is declared in this source file;
// without it the class's meta-object would be undefined.
ORVO_TEST_MAIN(TestSeparations)
#include "tst_separations.moc"
