/*
 * Tests what the barcode types have in common: the factory table, the build and render cycle, the
 * layout of 2D symbols, the matrix and the Qt renderer. A small checkerboard encoder serves as the
 * 2D type, so that sizes, positions and failures can be worked out by hand. Drawings are checked
 * at two levels: a recording renderer lists the primitives of a barcode, and the output of the Qt
 * renderer is compared with such a list, as paint engine calls or as pixels. One test changes the
 * factory table and puts it back; the others build what they need themselves.
 */
#include "barcode/plexbar/Barcode2dBase.h"
#include "barcode/plexbar/BarcodeCode39.h"
#include "barcode/plexbar/Factory.h"
#include "barcode/plexbar/Matrix.h"
#include "barcode/plexbar/QtRenderer.h"
#include "barcode/plexbar/tests/RecordingRenderer.h"
#include "tests/support/PaintRecorder.h"
#include "tests/support/TestMain.h"

#include <QImage>
#include <QMap>
#include <QPainter>
#include <QtMath>

#include <memory>

using namespace plexbar;
using plexbar::test::record;

namespace {

// A 2D encoder drawing a fixed checkerboard of the given size.
class CheckerBarcode : public Barcode2dBase
{
public:
    explicit CheckerBarcode(int modules) : mModules(modules) {}

protected:
    // The first of two ways to fail: data refused here is not valid, though the barcode does not
    // count as empty.
    bool validate(const std::string &data) override { return data != "bad"; }
    bool encode(const std::string &data, Matrix<bool> &matrix) override
    {
        // The second way to fail: the data passes validate() but cannot be encoded, and the matrix
        // is left untouched.
        if (data == "too long")
            return false;
        matrix.resize(mModules, mModules);
        // The top left module, 0 + 0, is dark, so even rows start dark at column 0 and odd rows at
        // column 1. The layout test relies on this.
        for (int r = 0; r < mModules; ++r)
            for (int c = 0; c < mModules; ++c)
                matrix[r][c] = (r + c) % 2 == 0;
        return true;
    }

private:
    int mModules;
};

// Has the signature that registerType() takes and leaves the new object to the caller to delete.
// The size 4 plays no part, as the test looks only at the type.
Barcode *createOther()
{
    return new CheckerBarcode(4);
}

// Fraction of dark pixels in a rectangle of an image.
double darkShare(const QImage &image, const QRect &rect)
{
    int dark = 0;
    // right() and bottom() of a QRect are the last pixels inside it, hence <=. QRect(100, 20, 98,
    // 40) covers x 100 to 197 and y 20 to 59, 3920 pixels. The area is the divisor, so the
    // rectangle must not be empty.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    return double(dark) / (rect.width() * rect.height());
}

} // namespace

// Qt Test runs the slots in the order of their declaration. A slot ending in _data fills the table
// for the slot of the same name, which then runs once per row.
class TestPlexbarFramework : public QObject
{
    Q_OBJECT

private slots:
    void factoryTypes()
    {
        const std::vector<std::string> expected = {
            "code39",     "code39ext", "upc-a",      "ean-13", "postnet",    "postnet-5",
            "postnet-9", "postnet-11", "cepnet",     "onecode", "datamatrix"};
        QCOMPARE(Factory::getSupportedTypes(), expected);
        for (const std::string &id : expected) {
            std::unique_ptr<Barcode> barcode(Factory::createBarcode(id));
            QVERIFY2(barcode, id.c_str());
            QVERIFY(Factory::isTypeSupported(id));
        }
        // Ids are case-sensitive, and an unknown or empty id gives a null pointer rather than some
        // default type.
        QVERIFY(!Factory::createBarcode("Code39"));
        QVERIFY(!Factory::createBarcode("qrcode"));
        QVERIFY(!Factory::createBarcode(""));
        QVERIFY(!Factory::isTypeSupported("zint::qrcode"));

        std::unique_ptr<Barcode> a(Factory::createBarcode("code39"));
        std::unique_ptr<Barcode> b(Factory::createBarcode("code39"));
        QVERIFY(a.get() != b.get());
        QVERIFY(dynamic_cast<BarcodeCode39 *>(a.get()));
        QVERIFY(!dynamic_cast<BarcodeCode39Ext *>(a.get()));
    }

    // Runs last among the factory tests: it changes the process-wide table.
    void factoryRegisterAgain()
    {
        Factory::registerType("code39", &createOther);
        const std::vector<std::string> types = Factory::getSupportedTypes();
        // Registering an id again adds an entry at the end and keeps the first one, which makes
        // two. The later entry decides what createBarcode() makes.
        QCOMPARE(std::count(types.begin(), types.end(), std::string("code39")), 1 + 1);
        QCOMPARE(types.back(), std::string("code39"));
        std::unique_ptr<Barcode> replaced(Factory::createBarcode("code39"));
        QVERIFY(dynamic_cast<CheckerBarcode *>(replaced.get()));
        // Puts the real creator back, because qtRendererFills() builds a code39 through the same
        // table later in the run.
        Factory::registerType("code39", &BarcodeCode39::create);
    }

    void defaultsAndOptions()
    {
        CheckerBarcode barcode(10);
        QVERIFY(!barcode.showText());
        QVERIFY(!barcode.checksum());
        QVERIFY(barcode.quietZone());
        QVERIFY(barcode.isEmpty());
        QVERIFY(!barcode.isDataValid());
        QCOMPARE(barcode.width(), 0.0);
        QVERIFY(&barcode.setShowText(true).setChecksum(true).setQuietZone(false) == &barcode);
        QVERIFY(barcode.showText() && barcode.checksum() && !barcode.quietZone());
    }

    void buildResults_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<bool>("valid");
        // Empty data is a state of its own: it is not valid either, but isEmpty() tells it apart
        // from data that was refused.
        QTest::newRow("empty") << QByteArray() << true << false;
        QTest::newRow("rejected") << QByteArray("bad") << false << false;
        QTest::newRow("does not fit") << QByteArray("too long") << false << false;
        QTest::newRow("valid") << QByteArray("ok") << false << true;
    }

    // Every build discards the previous drawing, also after a valid one.
    void buildResults()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, empty);
        QFETCH(bool, valid);
        CheckerBarcode barcode(10);
        // Starts with a good build, so that a size or primitives left over from it would show up
        // in the rows that fail.
        barcode.build("ok", 0, 0);
        QVERIFY(barcode.isDataValid());
        barcode.build(data.toStdString(), 0, 0);
        QCOMPARE(barcode.isEmpty(), empty);
        QCOMPARE(barcode.isDataValid(), valid);
        const auto recorder = record(barcode);
        // Rendering brackets its output with begin and end even when there is nothing to draw. The
        // valid row adds one box for each of the 50 dark modules.
        QCOMPARE(recorder.calls.front().kind, std::string("begin"));
        QCOMPARE(recorder.calls.back().kind, std::string("end"));
        if (valid) {
            QCOMPARE(recorder.calls.size(), size_t(50 + 2));
        } else {
            QCOMPARE(barcode.width(), 0.0);
            QCOMPARE(barcode.height(), 0.0);
            QCOMPARE(recorder.calls.size(), size_t(2));
        }
    }

    void twoDimensionalLayout_data()
    {
        QTest::addColumn<bool>("quietZone");
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("module");
        QTest::addColumn<double>("offset");
        // The smallest module is 1.125 and the quiet zone is one module on each side: 12 * 1.125 =
        // 13.5, or 10 * 1.125 = 11.25 without it.
        QTest::newRow("smallest") << true << 0.0 << 0.0 << 13.5 << 1.125 << 1.125;
        QTest::newRow("no quiet zone") << false << 0.0 << 0.0 << 11.25 << 1.125 << 0.0;
        // The symbol stays square, so the smaller of the two wanted sides sets the module: 27 / 12
        // = 2.25.
        QTest::newRow("fit width") << true << 27.0 << 40.0 << 27.0 << 2.25 << 2.25;
        QTest::newRow("fit height") << true << 100.0 << 27.0 << 27.0 << 2.25 << 2.25;
        // A wanted side of 10 is below the minimum of 13.5, so the symbol comes out larger than
        // asked.
        QTest::newRow("too small") << true << 10.0 << 100.0 << 13.5 << 1.125 << 1.125;
    }

    void twoDimensionalLayout()
    {
        QFETCH(bool, quietZone);
        QFETCH(double, w);
        QFETCH(double, h);
        QFETCH(double, size);
        QFETCH(double, module);
        QFETCH(double, offset);

        CheckerBarcode barcode(10);
        barcode.setQuietZone(quietZone);
        barcode.build("x", w, h);
        QCOMPARE(barcode.width(), size);
        QCOMPARE(barcode.height(), size);
        // Boxes arrive row by row, five to a row, so index 5 is the first dark module of row 1.
        const auto boxes = record(barcode).ofKind("box");
        QCOMPARE(boxes.size(), size_t(50));
        QCOMPARE(boxes.front().x, offset);
        QCOMPARE(boxes.front().y, offset);
        QCOMPARE(boxes.front().a, module);
        QCOMPARE(boxes.front().b, module);
        // Row 0 holds columns 0, 2, ..., 8; row 1 starts at column 1.
        QCOMPARE(boxes[1].x, offset + 2 * module);
        QCOMPARE(boxes[5].x, offset + module);
        QCOMPARE(boxes[5].y, offset + module);
    }

    void rendererOrder()
    {
        // render() does not take the primitives over. The test deletes them, and deleting the null
        // entry does nothing.
        std::list<DrawingPrimitive *> primitives;
        primitives.push_back(new DrawingPrimitiveHexagon(1, 2, 3));
        // A null entry must be skipped without a call, so with begin as call 0 the text is call 2
        // and the ring call 3.
        primitives.push_back(nullptr);
        primitives.push_back(new DrawingPrimitiveText(4, 5, 6, "abc", HAlignRight));
        primitives.push_back(new DrawingPrimitiveRing(7, 8, 9, 10));
        primitives.push_back(new DrawingPrimitiveLine(11, 12, 13, 14));
        primitives.push_back(new DrawingPrimitiveBox(15, 16, 17, 18));
        test::RecordingRenderer renderer;
        renderer.render(20, 30, primitives);
        for (DrawingPrimitive *p : primitives)
            delete p;

        std::vector<std::string> kinds;
        for (const auto &call : renderer.calls)
            kinds.push_back(call.kind);
        const std::vector<std::string> expected = {"begin", "hexagon", "text", "ring",
                                                   "line",  "box",     "end"};
        QCOMPARE(kinds, expected);
        QCOMPARE(renderer.beginW, 20.0);
        QCOMPARE(renderer.beginH, 30.0);
        QCOMPARE(renderer.calls[2].text, std::string("abc"));
        QCOMPARE(renderer.calls[2].halign, HAlignRight);
        QCOMPARE(renderer.calls[3].a, 9.0);
        QCOMPARE(renderer.calls[3].b, 10.0);
        QCOMPARE(renderer.calls[5].x, 15.0);
        QCOMPARE(renderer.calls[5].b, 18.0);
    }

    void matrix()
    {
        // The constructor takes columns before rows, while indexing and at() take the row first:
        // m[1][2] is the last cell of a matrix 3 wide and 2 high.
        Matrix<int> m(3, 2);
        QCOMPARE(m.columns(), 3);
        QCOMPARE(m.rows(), 2);
        m[1][2] = 7;
        QCOMPARE(m.at(1, 2), 7);
        QCOMPARE(m.at(0, 0), 0);
        Matrix<int> copy = m;
        m[1][2] = 1;
        QCOMPARE(copy[1][2], 7);
        // A zero in one dimension empties the matrix, and both counts then read 0 although 5 rows
        // were asked for.
        m.resize(0, 5);
        QVERIFY(m.isEmpty());
        QCOMPARE(m.columns(), 0);
        QCOMPARE(m.rows(), 0);
    }

    void qtRendererWithoutPainter()
    {
        // Nothing is compared at the end: the test passes if rendering bars and text with no
        // painter set simply returns.
        QtRenderer renderer;
        QVERIFY(!renderer.painter());
        std::unique_ptr<Barcode> barcode(Factory::createBarcode("ean-13"));
        barcode->setShowText(true).build("123456789012", 0, 0);
        barcode->render(renderer);
    }

    // Bars, boxes and text take the pen colour; the painter comes back unchanged.
    void qtRendererDraws()
    {
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // Pen and brush differ, so a shape filled with the painter's own brush would come out
        // green.
        painter.setPen(QPen(Qt::red));
        painter.setBrush(Qt::green);
        QtRenderer renderer(&painter);
        QCOMPARE(renderer.painter(), &painter);
        std::list<DrawingPrimitive *> primitives = {
            new DrawingPrimitiveLine(10, 10, 10, 40),
            new DrawingPrimitiveBox(40, 10, 20, 20),
            new DrawingPrimitiveHexagon(100, 10, 40),
            new DrawingPrimitiveRing(160, 30, 15, 0),
        };
        renderer.render(200, 100, primitives);
        for (DrawingPrimitive *p : primitives)
            delete p;
        QCOMPARE(painter.pen().color(), QColor(Qt::red));
        QCOMPARE(painter.brush().color(), QColor(Qt::green));
        painter.end();

        // The bar spans x 10 to 20 and y 10 to 50, so (15, 30) is inside it, (25, 30) to its right
        // and (15, 55) below it.
        QCOMPARE(QColor(image.pixel(15, 30)), QColor(Qt::red));
        QCOMPARE(QColor(image.pixel(50, 20)), QColor(Qt::red));
        QCOMPARE(QColor(image.pixel(100, 30)), QColor(Qt::red));
        QCOMPARE(QColor(image.pixel(160, 30)), QColor(Qt::red));
        QCOMPARE(QColor(image.pixel(25, 30)), QColor(Qt::white));
        QCOMPARE(QColor(image.pixel(15, 55)), QColor(Qt::white));
    }

    void qtRendererFills_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("data");
        QTest::addColumn<int>("texts");
        QTest::newRow("ean-13") << "ean-13" << "400638133393" << 3;
        QTest::newRow("code39") << "code39" << "DR-1800" << 1;
        QTest::newRow("datamatrix") << "datamatrix" << "SKU-000011 Location B-0-10" << 0;
        QTest::newRow("onecode") << "onecode" << "01234567094987654321" << 0;
    }

    // Bars are stroked with the painter's pen colour, one path of centre lines
    // per bar width with a flat-capped pen of that width (a rasteriser without
    // anti-aliasing keeps a stroke's width, where it widens a fill); modules
    // are filled in one call, touching ones joined into larger rectangles.
    // Either way they cover exactly the ground of their primitives, and the
    // pen and brush come back as they were.
    void qtRendererFills()
    {
        QFETCH(QString, type);
        QFETCH(QString, data);
        QFETCH(int, texts);
        std::unique_ptr<Barcode> barcode(Factory::createBarcode(type.toStdString()));
        barcode->setShowText(texts > 0).build(data.toStdString(), 0, 0);
        QVERIFY(barcode->isDataValid());
        size_t boxes = 0;
        // The widths are exact keys: the lookup by pen width below succeeds only if the renderer
        // passes the recorded width on unrounded.
        QMap<double, QList<QLineF>> bars; // centre lines by bar width
        for (const auto &call : record(*barcode).calls) {
            if (!(call.a > 0 && call.b > 0))
                continue;
            boxes += call.kind == "box";
            // The recorded x is the left edge of a bar, while a stroke runs along its middle: a
            // bar at 5.4 that is 0.54 wide is stroked at 5.67.
            if (call.kind == "line")
                bars[call.a] << QLineF(call.x + call.a / 2, call.y, call.x + call.a / 2, call.y + call.b);
        }

        orvo::test::PaintRecorder device;
        {
            QPainter painter(&device);
            painter.setPen(QPen(Qt::red));
            painter.setBrush(Qt::green);
            QtRenderer renderer(&painter);
            barcode->render(renderer);
            QCOMPARE(painter.pen(), QPen(Qt::red));
            QCOMPARE(painter.brush(), QBrush(Qt::green));
        }
        const auto &engine = device.engine();
        QCOMPARE(engine.rectCalls, boxes > 0 ? 1 : 0);
        QCOMPARE(engine.lines + engine.polygons, 0);
        QCOMPARE(engine.paths, int(bars.size()));
        QCOMPARE(int(engine.texts.size()), texts);
        QVERIFY(engine.rects.size() <= boxes);
        if (type == "datamatrix")
            QVERIFY(engine.rects.size() < boxes / 2);
        for (size_t i = 0; i < engine.pathList.size(); ++i) {
            const QPen &pen = engine.pathPens.at(i);
            QVERIFY(bars.contains(pen.widthF()));
            QCOMPARE(pen.color(), QColor(Qt::red));
            QCOMPARE(pen.capStyle(), Qt::FlatCap);
            QCOMPARE(pen.style(), Qt::SolidLine);
            // One line per bar of that width, in drawing order.
            const QPainterPath &path = engine.pathList.at(i);
            const QList<QLineF> lines = bars.value(pen.widthF());
            // Each bar adds a move and a line to the path, so bar k sits at elements 2k and 2k +
            // 1.
            QCOMPARE(path.elementCount(), 2 * int(lines.size()));
            for (int k = 0; k < lines.size(); ++k) {
                QVERIFY(path.elementAt(2 * k).isMoveTo() && path.elementAt(2 * k + 1).isLineTo());
                QCOMPARE(QPointF(path.elementAt(2 * k)), lines.at(k).p1());
                QCOMPARE(QPointF(path.elementAt(2 * k + 1)), lines.at(k).p2());
            }
        }

        // Pixel for pixel the fill of every primitive on its own; bars also
        // anti-aliased (modules filled one by one would show seams there).
        const double scale = 3.3;
        // At a scale of 3.3 edges fall between pixels, where strokes and fills could round
        // differently. The extra pixel leaves room past the rounded-up size.
        const QSize size(qCeil(barcode->width() * scale) + 1, qCeil(barcode->height() * scale) + 1);
        // Text is off from here on, since the reference image is painted from lines and boxes
        // only.
        barcode->setShowText(false).build(data.toStdString(), 0, 0);
        for (const bool antialiased : {false, true}) {
            if (antialiased && boxes > 0)
                continue;
            QImage drawn(size, QImage::Format_RGB32);
            QImage single(size, QImage::Format_RGB32);
            drawn.fill(Qt::white);
            single.fill(Qt::white);
            {
                QPainter painter(&drawn);
                painter.setRenderHint(QPainter::Antialiasing, antialiased);
                painter.scale(scale, scale);
                painter.setPen(Qt::black);
                QtRenderer renderer(&painter);
                barcode->render(renderer);
            }
            {
                QPainter painter(&single);
                painter.setRenderHint(QPainter::Antialiasing, antialiased);
                painter.scale(scale, scale);
                for (const auto &call : record(*barcode).calls) {
                    if (call.kind == "line" || call.kind == "box")
                        painter.fillRect(QRectF(call.x, call.y, call.a, call.b), Qt::black);
                }
            }
            QCOMPARE(drawn, single);
        }
    }

    void qtRendererText_data()
    {
        QTest::addColumn<int>("halign");
        QTest::addColumn<int>("side"); // -1 text left of x, 0 around it, 1 right of it
        QTest::newRow("center") << int(HAlignCenter) << 0;
        QTest::newRow("left") << int(HAlignLeft) << 1;
        QTest::newRow("right") << int(HAlignRight) << -1;
    }

    // Text sits on its baseline at y and is placed on x by its alignment.
    void qtRendererText()
    {
        QFETCH(int, halign);
        QFETCH(int, side);
        QImage image(400, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(Qt::black);
        QtRenderer renderer(&painter);
        // drawText() is called directly here, so the begin and end that render() would issue have
        // to be given by hand.
        renderer.drawBegin(400, 100);
        renderer.drawText(200, 60, 40, "MMMM", HAlign(halign));
        renderer.drawEnd();
        painter.end();

        // The two areas leave out columns 198 to 201 around x = 200, so glyph edges that touch the
        // anchor do not count.
        const double left = darkShare(image, QRect(100, 20, 98, 40));
        const double right = darkShare(image, QRect(202, 20, 98, 40));
        // An M has no descender, so nothing may appear from row 64 on. Rows 60 to 63 are slack
        // just below the baseline at 60.
        QCOMPARE(darkShare(image, QRect(0, 64, 400, 36)), 0.0);
        QVERIFY(darkShare(image, QRect(0, 20, 400, 40)) > 0.05);
        if (side == 0) {
            QVERIFY(left > 0.05 && right > 0.05);
        } else if (side > 0) {
            QCOMPARE(left, 0.0);
            QVERIFY(right > 0.05);
        } else {
            QVERIFY(left > 0.05);
            QCOMPARE(right, 0.0);
        }
    }

    // Tiny text is drawn at the smallest point size instead of vanishing.
    void qtRendererTinyText()
    {
        // Draws on a page of 4 by 2 units at 100 pixels per unit and returns the share of dark
        // pixels, which serves as a measure of the text's size.
        auto ink = [](double size) {
            QImage image(400, 200, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.scale(100, 100);
            painter.setPen(Qt::black);
            QtRenderer renderer(&painter);
            renderer.drawBegin(4, 2);
            renderer.drawText(2, 1.5, size, "MMMM", HAlignCenter);
            renderer.drawEnd();
            painter.end();
            return darkShare(image, image.rect());
        };
        // This size is about 0.533. The smaller 0.1 and 0 must leave exactly the same share of
        // ink, which shows that they are raised to a common minimum.
        const double atMinimum = ink(0.4 / 0.75);
        QVERIFY(atMinimum > 0.01);
        QCOMPARE(ink(0.1), atMinimum);
        QCOMPARE(ink(0), atMinimum);
    }
};

ORVO_TEST_MAIN(TestPlexbarFramework)
#include "tst_plexbar_framework.moc"
