/*
 * Checks Data Matrix barcodes without an outside decoder, from the codewords of the data to the
 * modules of the drawn symbol. The symbol tests build a barcode from make(), let record() capture
 * its drawing and look at the boxes, which modules() can turn into a grid of dark cells. The
 * encodation tests skip drawing and call the static encoder directly.
 */
#include "barcode/plexbar/BarcodeDataMatrix.h"
#include "barcode/plexbar/Factory.h"
#include "barcode/plexbar/tests/RecordingRenderer.h"
#include "tests/support/TestMain.h"

#include <memory>

using namespace plexbar;
using plexbar::test::DrawCall;
using plexbar::test::record;

namespace {

// The factory hands out a raw pointer; the unique_ptr owns it from here on.
std::unique_ptr<Barcode> make()
{
    return std::unique_ptr<Barcode>(Factory::createBarcode("datamatrix"));
}

QList<int> codewords(const QByteArray &data)
{
    // toStdString() keeps the full length, so a NUL byte inside the data reaches the encoder.
    QList<int> result;
    for (uint8_t codeword : BarcodeDataMatrix::dataCodewords(data.toStdString()))
        result << codeword;
    return result;
}

// The dark modules of a symbol built without quiet zone at the smallest size.
QVector<QVector<bool>> modules(const Barcode &barcode)
{
    // Without a quiet zone the width is n modules of 1.125, so 13.5 gives 12. Rounding absorbs
    // floating-point error.
    const int n = qRound(barcode.width() / 1.125);
    QVector<QVector<bool>> grid(n, QVector<bool>(n, false));
    // Only the cell under a box's top-left corner is marked, so the grid is right only while the
    // barcode draws one box per dark module.
    for (const DrawCall &box : record(barcode).ofKind("box"))
        grid[qRound(box.y / 1.125)][qRound(box.x / 1.125)] = true;
    return grid;
}

} // namespace

// Qt Test runs a slot once for each row added by the slot of the same name ending in _data. The
// class is declared in a .cpp file, so its moc output has to be included at the end.
class TestPlexbarDataMatrix : public QObject
{
    Q_OBJECT

private slots:
    void encodation_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QList<int>>("expected");
        // A digit pair becomes 130 plus its value, so 12 gives 142, and a letter its character
        // code plus 1, so A gives 66. One pad, 129, fills the eighth place.
        QTest::newRow("sample") << QByteArray("1234567890AB")
                                << QList<int>{142, 164, 186, 208, 220, 66, 67, 129};
        // The first pad is 129 and later ones depend on their position, counted from 1. At
        // position 3, 149 * 3 mod 253 + 1 is 195, and 129 + 195 = 324 goes over 254, so 254 is
        // taken off: 70.
        QTest::newRow("A") << QByteArray("A") << QList<int>{66, 129, 70};
        QTest::newRow("three digits") << QByteArray("123") << QList<int>{142, 52, 129};
        QTest::newRow("digit letter digit") << QByteArray("1a2") << QList<int>{50, 98, 51};
        // A byte of 128 or more takes two codewords: 235, then the byte less 127, here 233 - 127 =
        // 106.
        QTest::newRow("latin-1 byte") << QByteArray("\xe9") << QList<int>{235, 106, 129};
        QTest::newRow("utf-8 letter") << QByteArray("\xc3\xa9")
                                      << QList<int>{235, 68, 235, 42, 129};
        // The explicit length is needed, as a QByteArray made from a bare literal would end at the
        // NUL.
        QTest::newRow("nul and 255") << QByteArray("\0\xff", 2) << QList<int>{1, 235, 128};
        // The 26 letters leave four pads. The one at position 28 comes to exactly 254, which is
        // still allowed and must not be reduced.
        QTest::newRow("22x22 pads")
            << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ")
            << QList<int>{66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80,
                          81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 129, 254, 150, 45};
    }

    void encodation()
    {
        QFETCH(QByteArray, data);
        QFETCH(QList<int>, expected);
        QCOMPARE(codewords(data), expected);
    }

    void symbolSizes_data()
    {
        QTest::addColumn<int>("length");
        // Modules per side without the quiet zone; 0 marks data too long for any symbol.
        QTest::addColumn<int>("size");
        QTest::newRow("1 digit") << 1 << 10;
        // Six digits make three codewords and just fill 10x10; a seventh needs a fourth codeword
        // and the next size.
        QTest::newRow("6 digits") << 6 << 10;
        QTest::newRow("7 digits") << 7 << 12;
        QTest::newRow("60 digits") << 60 << 22;
        QTest::newRow("61 digits") << 61 << 24;
        QTest::newRow("1304 codewords") << 2608 << 132;
        QTest::newRow("1305 codewords") << 2609 << 144;
        QTest::newRow("3116 digits") << 3116 << 144;
        QTest::newRow("3117 digits") << 3117 << 0;
        QTest::newRow("huge") << 100000 << 0;
    }

    // A digit pair is one codeword; 1558 codewords fill the largest symbol.
    void symbolSizes()
    {
        QFETCH(int, length);
        QFETCH(int, size);
        std::string data(size_t(length), '0');
        for (int i = 0; i < length; ++i)
            data[size_t(i)] = char('0' + i % 10);
        auto barcode = make();
        barcode->build(data, 0, 0);
        // Data that does not fit still counts as not empty; isDataValid() is what tells the two
        // apart.
        QCOMPARE(barcode->isEmpty(), false);
        QCOMPARE(barcode->isDataValid(), size > 0);
        // The quiet zone adds one module on each side, so size 10 gives 12 * 1.125 = 13.5.
        QCOMPARE(barcode->width(), size > 0 ? (size + 2) * 1.125 : 0.0);
        QCOMPARE(barcode->height(), barcode->width());
        if (size == 0) {
            QVERIFY(record(*barcode).ofKind("box").empty());
            QVERIFY(BarcodeDataMatrix::dataCodewords(data).empty());
        }
    }

    void scaledSquare_data()
    {
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("size");
        QTest::newRow("smallest") << 0.0 << 0.0 << 18.0;
        // The shorter side wins, so 100 by 36 gives a square of 36.
        QTest::newRow("wide") << 100.0 << 36.0 << 36.0;
        QTest::newRow("tall") << 40.5 << 300.0 << 40.5;
    }

    // The symbol keeps its square shape whatever size is asked for.
    void scaledSquare()
    {
        QFETCH(double, w);
        QFETCH(double, h);
        QFETCH(double, size);
        auto barcode = make();
        barcode->build("1234567890AB", w, h);
        QCOMPARE(barcode->width(), size);
        QCOMPARE(barcode->height(), size);
        // This text needs 14 modules, and the quiet zone makes it 16: a size of 36 gives modules
        // of 2.25.
        const double module = size / 16;
        // The first box drawn is the symbol's top-left corner, one module in from both edges
        // because of the quiet zone.
        const auto boxes = record(*barcode).ofKind("box");
        QCOMPARE(boxes.front().a, module);
        QCOMPARE(boxes.front().x, module);
        QCOMPARE(boxes.front().y, module);
    }

    // Each data region has a solid left column and bottom row and alternating
    // top row and right column.
    void finderPatterns_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("regions");
        QTest::newRow("10x10") << 1 << 1;
        QTest::newRow("32x32") << 120 << 2;
        QTest::newRow("120x120") << 2000 << 6;
    }

    void finderPatterns()
    {
        QFETCH(int, length);
        QFETCH(int, regions);
        auto barcode = make();
        barcode->setQuietZone(false).build(std::string(size_t(length), 'x'), 0, 0);
        const auto grid = modules(*barcode);
        const int n = grid.size();
        // Side of one data region including its border: a 10x10 symbol has a single frame of 10.
        const int frame = n / regions;
        for (int ry = 0; ry < regions; ++ry) {
            for (int rx = 0; rx < regions; ++rx) {
                const int top = ry * frame;
                const int left = rx * frame;
                for (int i = 0; i < frame; ++i) {
                    QVERIFY(grid[top + i][left]);
                    QVERIFY(grid[top + frame - 1][left + i]);
                    // Both patterns cover the top-right corner and agree that it is light: i is 0
                    // for the column and the odd frame - 1 for the row.
                    QCOMPARE(grid[top][left + i], i % 2 == 0);
                    QCOMPARE(grid[top + i][left + frame - 1], i % 2 == 1);
                }
            }
        }
    }

    // The 12x12 symbol leaves its bottom-right mapping corner unused: it and the
    // module above-left of it are dark.
    void unusedCorner()
    {
        auto barcode = make();
        barcode->setQuietZone(false).build("Hello", 0, 0);
        const auto grid = modules(*barcode);
        QCOMPARE(grid.size(), 12);
        // Row and column 11 are the border, so (10, 10) is the last cell of the mapping area.
        QVERIFY(grid[10][10]);
        QVERIFY(grid[9][9]);
        QVERIFY(!grid[10][9]);
        QVERIFY(!grid[9][10]);
    }

    void optionsIgnored()
    {
        auto plain = make();
        plain->build("DataMatrix", 0, 0);
        auto options = make();
        options->setShowText(true).setChecksum(true).build("DataMatrix", 0, 0);
        QCOMPARE(record(*options).ofKind("box").size(), record(*plain).ofKind("box").size());
        QVERIFY(record(*options).ofKind("text").empty());
        QCOMPARE(options->width(), plain->width());
    }
};

ORVO_TEST_MAIN(TestPlexbarDataMatrix)
#include "tst_plexbar_datamatrix.moc"
