// Window-free geometry of painting and handles: group colours and names,
// badges, grid line positions and the resize table.

#include "canvas/CanvasPaintMath.h"
#include "model/Distance.h"
#include "tests/support/TestMain.h"

using namespace vestra::canvas;

// Checks plain functions that turn numbers into painting and resize geometry, so no widget or
// model is built. Two data tables feed the colour and resize cases row by row through QFETCH,
// while the other cases call the functions with literals. The cases share no state, so their order
// does not matter.
class TestCanvasPaintMath : public QObject
{
    Q_OBJECT

private slots:
    void colours_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("hue");
        QTest::newRow("1") << 1 << 70;
        QTest::newRow("2") << 2 << 123;
        // The hues fit 17 + 53 × id, modulo 360: id 7 gives 388, which wraps to 28.
        QTest::newRow("7 wraps") << 7 << 28;
    }

    void colours()
    {
        QFETCH(int, id);
        QFETCH(int, hue);
        const QColor c = groupColor(id);
        QCOMPARE(c.hsvHue(), hue);
        QCOMPARE(c.hsvSaturation(), 110);
        QCOMPARE(c.value(), 214);
        QCOMPARE(c.alpha(), 255);
    }

    void ungroupedGrey()
    {
        // Zero and negative ids both count as ungrouped and get one fixed grey.
        QCOMPARE(groupColor(0), QColor("#c7d0d9"));
        QCOMPARE(groupColor(-3), QColor("#c7d0d9"));
    }

    void names()
    {
        // A name is trimmed before its id is added, a blank name falls back to the number, and id
        // 0 wins over a given name.
        QCOMPARE(groupDisplayName(3, "  Front  "), QString("Front (G3)"));
        QCOMPARE(groupDisplayName(4, ""), QString("Group 4"));
        QCOMPARE(groupDisplayName(4, "   "), QString("Group 4"));
        QCOMPARE(groupDisplayName(0, "Front"), QString("Ungrouped"));
    }

    void badge()
    {
        // At scale 2: padding 4 × 2 pt, height padding 2 × 2, gap 5 pt.
        const QRectF r = badgeRect(QRectF(10, 50, 100, 40), QSizeF(30, 6), 2);
        QCOMPARE(r, QRectF(10, 50 - 10 - 5, 38, 10));
        // Too near the top: inside the group, 5 pt below its top.
        const QRectF in = badgeRect(QRectF(10, 3, 100, 40), QSizeF(30, 6), 2);
        // Above the group the badge would start at 3 - 10 - 5 = -12, off the top.
        QCOMPARE(in, QRectF(10, 8, 38, 10));
    }

    void gridLines()
    {
        const double mm5 = vestra::model::Distance::mm(5).pt();
        const double minor = mm5 / 4;
        // Positions are cut to whole numbers, not rounded: the quarter steps fall at 3.54, 7.09,
        // 10.63 and 14.17.
        QCOMPARE(gridLinePositions(gridStart(true, 100, minor), minor, 15).mid(0, 4),
                 (QList<int>{3, 7, 10, 14}));
        QCOMPARE(gridLinePositions(gridStart(true, 100, mm5), mm5, 50), (QList<int>{14, 28, 42}));
        // With false a line runs through the middle of the size: for 100 that is 50, and 50 - 5 ×
        // 9 = 5 is the first line.
        QCOMPARE(gridLinePositions(gridStart(false, 100, 9), 9, 30), (QList<int>{5, 14, 23}));
        QCOMPARE(gridLinePositions(gridStart(false, 50, 9), 9, 30), (QList<int>{7, 16, 25}));
        // A spacing of zero must give no lines, as stepping by it would never reach the end.
        QVERIFY(gridLinePositions(0, 0, 100).isEmpty());
    }

    void resizeTable_data()
    {
        QTest::addColumn<int>("location");
        QTest::addColumn<QPointF>("p");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QPointF>("shift");
        // A 100 × 50 object; the shift is for the size taken as requested.
        QTest::newRow("1") << 1 << QPointF(-20, -10) << QSizeF(120, 60) << QPointF(-20, -10);
        // Locations 1 to 8 run clockwise from the top-left corner. An edge handle changes one
        // axis, so the 7 in x is ignored here.
        QTest::newRow("2") << 2 << QPointF(7, 10) << QSizeF(100, 40) << QPointF(0, 10);
        QTest::newRow("3") << 3 << QPointF(130, 10) << QSizeF(130, 40) << QPointF(0, 10);
        QTest::newRow("4") << 4 << QPointF(130, 99) << QSizeF(130, 50) << QPointF(0, 0);
        QTest::newRow("5") << 5 << QPointF(120, 60) << QSizeF(120, 60) << QPointF(0, 0);
        QTest::newRow("6") << 6 << QPointF(3, 70) << QSizeF(100, 70) << QPointF(0, 0);
        QTest::newRow("7") << 7 << QPointF(10, 70) << QSizeF(90, 70) << QPointF(10, 0);
        QTest::newRow("8") << 8 << QPointF(10, 7) << QSizeF(90, 50) << QPointF(10, 0);
        // Size stops at zero and the shift stops at the opposite corner, so the object cannot flip
        // over.
        QTest::newRow("1 past the corner") << 1 << QPointF(150, 80) << QSizeF(0, 0)
                                           << QPointF(100, 50);
        QTest::newRow("5 past the corner") << 5 << QPointF(-5, -5) << QSizeF(0, 0) << QPointF(0, 0);
        // Lines may take negative sizes: 100 - 150 = -50 and 50 - 80 = -30.
        QTest::newRow("9 line start") << 9 << QPointF(150, 80) << QSizeF(-50, -30)
                                      << QPointF(150, 80);
        QTest::newRow("10 line end") << 10 << QPointF(-20, 30) << QSizeF(-20, 30) << QPointF(0, 0);
    }

    void resizeTable()
    {
        QFETCH(int, location);
        QFETCH(QPointF, p);
        QFETCH(QSizeF, size);
        QFETCH(QPointF, shift);
        QSizeF requested;
        QVERIFY(requestedResize(location, p, 100, 50, &requested));
        QCOMPARE(requested, size);
        QCOMPARE(resizeOriginShift(location, p, 100, 50, size.width(), size.height()), shift);
    }

    void unknownLocation()
    {
        QSizeF s;
        // 0 and 11 lie just outside the valid locations 1 to 10.
        QVERIFY(!requestedResize(0, QPointF(), 1, 1, &s));
        QVERIFY(!requestedResize(11, QPointF(), 1, 1, &s));
    }
};

ORVO_TEST_MAIN(TestCanvasPaintMath)
#include "tst_canvas_paint_math.moc"
