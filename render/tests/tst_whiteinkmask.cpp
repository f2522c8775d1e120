/*
 * Checks the white ink mask of a label, an 8-bit image in which 0 is no white and 255 is full
 * white. The pixel operations dilate and erode are first held against a slow but obvious window
 * scan. Whole masks are then rendered from small models and sampled at pixels worked out from
 * label points and dpi. One test ties both levels together: it rebuilds a mask from each object's
 * coverage with the same dilate and erode, and demands that no pixel differs. Object order matters
 * throughout, since later objects act on what earlier ones left in the mask.
 */
#include "model/FrameRect.h"
#include "model/Model.h"
#include "model/ModelBoxObject.h"
#include "model/Template.h"
#include "model/WhiteInkSettings.h"
#include "merge/Record.h"
#include "model/ModelTextObject.h"
#include "model/Variables.h"
#include "render/LabelLayer.h"
#include "render/WhiteInkMaskRenderer.h"
#include "tests/support/TestMain.h"

#include <QRandomGenerator>
#include <algorithm>

using namespace vestra::model;

namespace {

Distance pt(double v)
{
    return Distance::pt(v);
}

// The plain window scan that dilate and erode must agree with.
QImage windowScan(const QImage &src, int radius, bool takeMax)
{
    // A separate output image is needed: writing into the source would feed changed pixels into
    // the windows still to come.
    QImage out(src.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < src.height(); ++y) {
        for (int x = 0; x < src.width(); ++x) {
            // The start value is the one that cannot win: 0 for a maximum, 255 for a minimum.
            int v = takeMax ? 0 : 255;
            // The window is a square of side 2 * radius + 1, cut off at the image border. Pixels
            // beyond the border take no part, so they neither add white nor eat it away. The cost
            // grows with the square of the radius, which is fine for the small images used here.
            for (int yy = std::max(0, y - radius); yy <= std::min(src.height() - 1, y + radius); ++yy)
                for (int xx = std::max(0, x - radius); xx <= std::min(src.width() - 1, x + radius); ++xx) {
                    const int p = src.constScanLine(yy)[xx];
                    v = takeMax ? std::max(v, p) : std::min(v, p);
                }
            out.scanLine(y)[x] = uchar(v);
        }
    }
    return out;
}

// Works on 8-bit greyscale only, with x and y inside the image.
int pixel(const QImage &image, int x, int y)
{
    return image.constScanLine(y)[x];
}

// A box that prints in white, in label points; no line.
ModelBoxObject *whiteBox(double x, double y, double w, double h, WhiteInkSettings white)
{
    auto *box = new ModelBoxObject(pt(x), pt(y), pt(w), pt(h), false, pt(0), ColorNode(),
                                   ColorNode(QColor(Qt::white)));
    box->setWhiteInkSettings(white);
    return box;
}

// Sets the print flag and the three amounts; the other flags keep the defaults of
// WhiteInkSettings. Spread and choke are in millimetres, while the boxes are placed in points.
WhiteInkSettings printWhite(double density = 100, double spreadMm = 0, double chokeMm = 0)
{
    WhiteInkSettings white;
    white.printInWhite = true;
    white.densityPercent = density;
    white.spread = Distance::mm(spreadMm);
    white.choke = Distance::mm(chokeMm);
    return white;
}

void setLabel(Model &model, double wMm, double hMm)
{
    Template tmplate("Test", "White", "White", "A4", Distance::mm(210), Distance::mm(297),
                     Distance());
    tmplate.addFrame(FrameRect(Distance::mm(wMm), Distance::mm(hMm), pt(0), pt(0), pt(0), "0"));
    model.setTmplate(tmplate);
}

} // namespace

class TestWhiteInkMask : public QObject
{
    Q_OBJECT

private slots:
    // Radius 0 must return the image as it is. Radius 13 gives a window of 27 pixels, more than
    // the 23 rows of the image, so it is cut off at top and bottom at once.
    void morphologyMatchesWindowScan_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("radius");
        QTest::addColumn<int>("density"); // percent of pixels that are not 0
        for (int radius : {0, 1, 2, 3, 6, 13}) {
            QTest::addRow("37x23 r%d", radius) << QSize(37, 23) << radius << 10;
            QTest::addRow("37x23 dense r%d", radius) << QSize(37, 23) << radius << 90;
        }
        // With radius 40 on 9 x 5 pixels, each window takes in the whole image and the result is
        // one even value.
        QTest::newRow("radius past both sides") << QSize(9, 5) << 40 << 30;
        QTest::newRow("one column") << QSize(1, 31) << 4 << 30;
        QTest::newRow("one row") << QSize(31, 1) << 4 << 30;
        QTest::newRow("one pixel") << QSize(1, 1) << 3 << 100;
    }

    void morphologyMatchesWindowScan()
    {
        QFETCH(QSize, size);
        QFETCH(int, radius);
        QFETCH(int, density);

        // The seed comes from the row's own values, so a failing row sees the same image on the
        // next run. For 37 x 23, radius 2 and density 10 it is 4847 + 14 + 10 = 4871.
        QRandomGenerator random(quint32(size.width() * 131 + radius * 7 + density));
        QImage image(size, QImage::Format_Grayscale8);
        // The upper bound of bounded is exclusive, so pixels that are set get 1 to 255. Grey
        // levels matter here: with only 0 and 255, an operation that merely tests for zero would
        // pass too.
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                image.scanLine(y)[x] =
                    int(random.bounded(100)) < density ? uchar(random.bounded(1, 256)) : 0;

        const int r = std::max(radius, 0);
        QCOMPARE(WhiteInkMaskRenderer::dilate(image, radius), windowScan(image, r, true));
        QCOMPARE(WhiteInkMaskRenderer::erode(image, radius), windowScan(image, r, false));
    }

    // Covers what happens at the image border and for unusual input.
    void morphologyEdges()
    {
        // If the outside counted as 0, eroding 6 x 4 pixels by 2 would leave nothing of the image.
        // It has to stay full.
        QImage full(6, 4, QImage::Format_Grayscale8);
        full.fill(255);
        QCOMPARE(WhiteInkMaskRenderer::erode(full, 2), full);

        QImage dot(5, 5, QImage::Format_Grayscale8);
        dot.fill(0);
        // The dot sits in the corner, so its 3 x 3 square is cut down to 2 x 2. Pixel (1, 1) is
        // set as well, which shows that the window is square and not round.
        dot.scanLine(0)[0] = 255;
        const QImage grown = WhiteInkMaskRenderer::dilate(dot, 1);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x)
                QCOMPARE(pixel(grown, x, y), (x <= 1 && y <= 1) ? 255 : 0);

        // A negative radius counts as no change, and a null image comes back null.
        QCOMPARE(WhiteInkMaskRenderer::dilate(dot, -3), dot);
        QVERIFY(WhiteInkMaskRenderer::dilate(QImage(), 2).isNull());
    }

    // At 300 dpi: a box from 36 pt to 72 pt covers pixels 150 to 299.
    void spreadAndChoke_data()
    {
        QTest::addColumn<double>("spreadMm");
        QTest::addColumn<double>("chokeMm");
        // The outermost white pixels on the tested row, both inclusive.
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("plain") << 0.0 << 0.0 << 150 << 299;
        // 0.5 mm at 300 dpi is 5.9 pixels, rounded to 6, so the edges move to 150 - 6 = 144 and
        // 299 + 6 = 305.
        QTest::newRow("spread 0.5 mm = 6 px") << 0.5 << 0.0 << 144 << 305;
        QTest::newRow("choke 0.2 mm = 2 px") << 0.0 << 0.2 << 152 << 297;
        QTest::newRow("spread 0.04 mm = 0 px") << 0.04 << 0.0 << 150 << 299;
        // A negative spread is ignored; it does not act as a choke.
        QTest::newRow("negative spread") << -1.0 << 0.0 << 150 << 299;
        // Out by 6 and back by 2 pixels: 150 - 6 + 2 = 146 and 299 + 6 - 2 = 303.
        QTest::newRow("spread then choke") << 0.5 << 0.2 << 146 << 303;
    }

    void spreadAndChoke()
    {
        QFETCH(double, spreadMm);
        QFETCH(double, chokeMm);
        QFETCH(int, first);
        QFETCH(int, last);

        Model model;
        setLabel(model, 40, 40);
        model.addObject(whiteBox(36, 36, 36, 36, printWhite(100, spreadMm, chokeMm)));
        const QImage mask = WhiteInkMaskRenderer::renderLabelMask(model, QSizeF(40, 40), 300);
        QCOMPARE(mask.size(), QSize(472, 472));
        QCOMPARE(mask.format(), QImage::Format_Grayscale8);
        // Row 225 runs through the middle of the box, far enough from its top and bottom that only
        // the left and right edges matter.
        const int y = 225;
        // Looking at both sides of each edge pins it to the exact pixel.
        QCOMPARE(pixel(mask, first - 1, y), 0);
        QCOMPARE(pixel(mask, first, y), 255);
        QCOMPARE(pixel(mask, last, y), 255);
        QCOMPARE(pixel(mask, last + 1, y), 0);
    }

    // A thin bar survives spread-then-choke but would vanish if choked first.
    void spreadComesBeforeChoke()
    {
        Model model;
        setLabel(model, 40, 40);
        // The bar is about 4 pixels wide and 1 mm is 12 pixels. Spreading makes it about 28 wide
        // and choking brings it back to 4, whereas a choke first would need more than 24 pixels to
        // leave anything.
        model.addObject(whiteBox(36, 10, 1, 60, printWhite(100, 1.0, 1.0)));
        const QImage mask = WhiteInkMaskRenderer::renderLabelMask(model, QSizeF(40, 40), 300);
        QCOMPARE(pixel(mask, 152, 150), 255);
    }

    // Density scales the coverage: 80 % of 255 is 204. Values outside 0 to 100 are held at the
    // nearer limit.
    void density_data()
    {
        QTest::addColumn<double>("density");
        QTest::addColumn<int>("value");
        QTest::newRow("80") << 80.0 << 204;
        QTest::newRow("150") << 150.0 << 255;
        QTest::newRow("-10") << -10.0 << 0;
    }

    void density()
    {
        QFETCH(double, density);
        QFETCH(int, value);
        Model model;
        setLabel(model, 10, 10);
        model.addObject(whiteBox(-5, -5, 100, 100, printWhite(density)));
        const QImage mask = WhiteInkMaskRenderer::renderLabelMask(model, QSizeF(10, 10), 72);
        QCOMPARE(pixel(mask, 10, 10), value);
    }

    // The role number selects which single white flag is set; 0 sets none and leaves only the CMYK
    // flag.
    void roles_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("value");
        QTest::newRow("print in CMYK only") << 0 << 0;
        QTest::newRow("print in white") << 1 << 255;
        QTest::newRow("white mask") << 2 << 255;
        QTest::newRow("underprint") << 3 << 255;
    }

    void roles()
    {
        QFETCH(int, role);
        QFETCH(int, value);
        WhiteInkSettings white;
        white.printInCmyk = true;
        // Each of the three flags must bring the object onto the mask by itself.
        white.printInWhite = role == 1;
        white.useAsWhiteMask = role == 2;
        white.generateUnderprint = role == 3;
        Model model;
        setLabel(model, 10, 10);
        auto *box = whiteBox(-5, -5, 100, 100, white);
        box->setVisible(false); // drawn whatever the visibility
        model.addObject(box);
        const QImage mask = WhiteInkMaskRenderer::renderLabelMask(model, QSizeF(10, 10), 72);
        QCOMPARE(mask.size(), QSize(28, 28));
        QCOMPARE(pixel(mask, 10, 10), value);
    }

    // An exclusion clears what lies below it, edges included, whatever its
    // density; objects above it add white again.
    void exclusion()
    {
        WhiteInkSettings exclude;
        exclude.excludeUnderprint = true;
        // If the clearing were scaled by density, this exclusion would have no effect.
        exclude.densityPercent = 0;

        Model below;
        setLabel(below, 40, 40);
        below.addObject(whiteBox(0, 0, 200, 200, printWhite()));
        // The box runs from 20.5 to 50.5 pt, and one point is one pixel at 72 dpi. Pixels 20 and
        // 50 are only half covered, yet both must end at 0.
        below.addObject(whiteBox(20.5, 20.5, 30, 30, exclude)); // edges fall mid-pixel
        const QImage mask = WhiteInkMaskRenderer::renderLabelMask(below, QSizeF(40, 40), 72);
        QCOMPARE(pixel(mask, 5, 5), 255);
        QCOMPARE(pixel(mask, 19, 30), 255);
        QCOMPARE(pixel(mask, 20, 30), 0); // half covered: cleared
        QCOMPARE(pixel(mask, 35, 35), 0);
        QCOMPARE(pixel(mask, 50, 30), 0);
        QCOMPARE(pixel(mask, 51, 30), 255);

        // The same two boxes in reverse order: the white added later fills the cleared area
        // completely.
        Model above;
        setLabel(above, 40, 40);
        above.addObject(whiteBox(20.5, 20.5, 30, 30, exclude));
        above.addObject(whiteBox(0, 0, 200, 200, printWhite()));
        const QImage restored = WhiteInkMaskRenderer::renderLabelMask(above, QSizeF(40, 40), 72);
        QCOMPARE(restored.size(), mask.size());
        for (int y = 0; y < restored.height(); ++y)
            for (int x = 0; x < restored.width(); ++x)
                QCOMPARE(pixel(restored, x, y), 255);
    }

    // The mask is worked on the covered area of each object only; it must
    // equal spreading and choking every object's whole-label coverage.
    void matchesWholeLabelPasses_data()
    {
        QTest::addColumn<double>("spreadMm");
        QTest::addColumn<double>("chokeMm");
        QTest::newRow("plain") << 0.0 << 0.0;
        QTest::newRow("spread") << 1.0 << 0.0;
        QTest::newRow("choke") << 0.0 << 0.8;
        QTest::newRow("both") << 1.5 << 0.5;
        // 30 mm at 150 dpi is 177 pixels, the full height of the label, so every spread area runs
        // into the borders.
        QTest::newRow("spread past the label") << 30.0 << 0.0;
    }

    void matchesWholeLabelPasses()
    {
        QFETCH(double, spreadMm);
        QFETCH(double, chokeMm);
        Model model;
        setLabel(model, 40, 30);
        model.addObject(whiteBox(-5, 10, 20, 30, printWhite(100, spreadMm, chokeMm))); // off the left
        model.addObject(whiteBox(100, -3, 14, 9, printWhite(60, spreadMm, chokeMm)));  // off the top
        model.addObject(whiteBox(50, 60, 200, 40, printWhite(80, spreadMm, chokeMm))); // off the right
        // Rotated text gives a slanted shape that does not fill its bounding rectangle, unlike the
        // boxes.
        auto *text = new ModelTextObject();
        text->setPosition(pt(20), pt(40));
        text->setSize(pt(60), pt(20));
        text->setText("Wg");
        text->rotate(30);
        text->setWhiteInkSettings(printWhite(100, spreadMm, chokeMm));
        model.addObject(text);
        // Only the spread is set here and the choke stays at its default. The loop below therefore
        // asks the object's own settings too before it spreads or chokes.
        WhiteInkSettings exclude;
        exclude.excludeUnderprint = true;
        exclude.spread = Distance::mm(spreadMm);
        model.addObject(whiteBox(60, 64, 10, 10, exclude));

        const int dpi = 150;
        const QImage mask = WhiteInkMaskRenderer::renderLabelMask(model, QSizeF(40, 30), dpi);
        QImage expected(mask.size(), QImage::Format_Grayscale8);
        expected.fill(0);
        // An empty record: the label has no merge data.
        const vestra::merge::Record record;
        const Variables variables(*model.constVariables());
        for (const ModelObject *object : model.objectList()) {
            const WhiteInkSettings white = object->whiteInkSettings();
            // This is the slow way: coverage is rendered at full mask size for each object, in
            // list order. The spread must come before the choke, and pixelsFromMm turns both into
            // pixels.
            QImage coverage =
                labellayer::objectCoverage(*object, mask.size(), dpi, record, variables);
            if (spreadMm > 0 && white.spread.pt() > 0)
                coverage = WhiteInkMaskRenderer::dilate(coverage,
                                                        labellayer::pixelsFromMm(spreadMm, dpi));
            if (chokeMm > 0 && white.choke.pt() > 0)
                coverage = WhiteInkMaskRenderer::erode(coverage,
                                                       labellayer::pixelsFromMm(chokeMm, dpi));
            for (int y = 0; y < coverage.height(); ++y) {
                for (int x = 0; x < coverage.width(); ++x) {
                    const int v = pixel(coverage, x, y);
                    // A reference into the running result, so each object works on what the
                    // earlier ones left there.
                    uchar &out = expected.scanLine(y)[x];
                    if (white.excludeUnderprint) {
                        if (v)
                            out = 0;
                    } else {
                        // Overlapping whites keep the stronger value: full coverage at 60 % gives
                        // 153 and does not lower a 204 already there. The explicit long is needed
                        // because lround returns long while out is a uchar.
                        out = uchar(std::max<long>(out, std::lround(v * white.densityPercent / 100.0)));
                    }
                }
            }
        }
        // Counting first makes a failure report how many pixels are off instead of stopping at the
        // first one.
        int differing = 0;
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < mask.width(); ++x)
                differing += pixel(mask, x, y) != pixel(expected, x, y);
        QCOMPARE(differing, 0);
        // Guards against two blank masks agreeing with each other. In the 30 mm row the exclusion,
        // which comes last, spreads over the whole label and clears it, so the check is left out
        // there.
        if (spreadMm < 10)
            QVERIFY(pixel(mask, 0, 50) > 0); // the box off the left edge
    }

    // An invalid QSize marks rows that must give a null image. The tiny width is about 0.03 pixels
    // and is raised to 1, while 10 mm at 72 dpi is 28.3 and becomes 28.
    void sizes_data()
    {
        QTest::addColumn<QSizeF>("sizeMm");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QSize>("size");
        QTest::newRow("zero width") << QSizeF(0, 10) << 300 << QSize();
        QTest::newRow("negative height") << QSizeF(10, -1) << 300 << QSize();
        QTest::newRow("zero dpi") << QSizeF(10, 10) << 0 << QSize();
        QTest::newRow("tiny width") << QSizeF(0.01, 10) << 72 << QSize(1, 28);
        QTest::newRow("50 x 30 at 300") << QSizeF(50, 30) << 300 << QSize(591, 354);
    }

    void sizes()
    {
        QFETCH(QSizeF, sizeMm);
        QFETCH(int, dpi);
        QFETCH(QSize, size);
        Model model;
        // The requested size decides the mask size, not the 10 x 10 mm of the label.
        setLabel(model, 10, 10);
        const QImage mask = WhiteInkMaskRenderer::renderLabelMask(model, sizeMm, dpi);
        if (!size.isValid()) {
            QVERIFY(mask.isNull());
            return;
        }
        QCOMPARE(mask.size(), size);
        // A model without objects still gives a mask of the right size, filled with 0.
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < mask.width(); ++x)
                QCOMPARE(pixel(mask, x, y), 0);
    }
};

ORVO_TEST_MAIN(TestWhiteInkMask)
#include "tst_whiteinkmask.moc"
