// Window-free canvas arithmetic: the zoom ladder and fit, the scroll shift
// of zooming about a pixel, the nudge step, the snap searches and guides,
// the placement of popups.

#include "canvas/CanvasMath.h"
#include "canvas/tests/CanvasTestUtil.h"
#include "tests/support/TestMain.h"

using namespace vestra;
using namespace vestra::canvas;
using vestra::model::Distance;
using canvastest::pt;

// Checks the arithmetic with numbers small enough to follow by hand. A slot whose name ends in
// _data supplies the rows for the slot named without that ending.
class TestCanvasMath : public QObject
{
    Q_OBJECT

private slots:
    void ladder_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("in");
        QTest::addColumn<double>("out");
        // A value off the ladder first goes to its nearest step, here 0.33. Zooming in then gives
        // 0.5, and zooming out has nowhere lower to go.
        QTest::newRow("below the ladder") << 0.2 << 0.5 << 0.33;
        QTest::newRow("0.33") << 0.33 << 0.5 << 0.33;
        // 0.9 is 0.1 from 1 and 0.15 from 0.75, so both directions step from 1.
        QTest::newRow("0.9 rounds to 1") << 0.9 << 1.5 << 0.75;
        // 1.25 lies midway between 1 and 1.5 and counts as 1.5, so the neighbours are 2 and 1.
        QTest::newRow("1.25 tie goes up") << 1.25 << 2.0 << 1.0;
        QTest::newRow("1") << 1.0 << 1.5 << 0.75;
        QTest::newRow("8") << 8.0 << 8.0 << 6.0;
        QTest::newRow("above the ladder") << 10.0 << 8.0 << 6.0;
    }

    void ladder()
    {
        QFETCH(double, from);
        QFETCH(double, in);
        QFETCH(double, out);
        QCOMPARE(ladderZoomIn(from), in);
        QCOMPARE(ladderZoomOut(from), out);
    }

    void fit_data()
    {
        QTest::addColumn<QSize>("viewport");
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("zoom");
        // At 96 dots per inch the label is 192 by 96 pixels at zoom 1. Zoom 2 makes it 384 wide,
        // which leaves 16 of the 400 pixels free; the width is the tighter side.
        QTest::newRow("400x300, 144x72") << QSize(400, 300) << 144.0 << 72.0 << 2.0;
        // The unlimited fit would be far above 8, so the top of the zoom range applies.
        QTest::newRow("tiny label") << QSize(800, 600) << 2.0 << 2.0 << 8.0;
        QTest::newRow("huge label") << QSize(400, 300) << 100000.0 << 100000.0 << 0.33;
        // A label without size must not lead to a division by zero; the result is the largest
        // zoom.
        QTest::newRow("no template") << QSize(400, 300) << 0.0 << 0.0 << 8.0;
        QTest::newRow("tiny viewport") << QSize(10, 10) << 0.0 << 0.0 << 8.0;
    }

    void fit()
    {
        QFETCH(QSize, viewport);
        QFETCH(double, w);
        QFETCH(double, h);
        QFETCH(double, zoom);
        QCOMPARE(fitZoom(viewport, w, h, 96), zoom);
    }

    void clampAndSameValue()
    {
        // 8.96 is cut to 8, while 1.12 below stays as it is: clamping keeps to the range but does
        // not move a value to a ladder step.
        QCOMPARE(clampedZoom(8 * 1.12), 8.0);
        QCOMPARE(clampedZoom(0.33), 0.33);
        QCOMPARE(clampedZoom(0.2), 0.33);
        QCOMPARE(clampedZoom(1.12), 1.12);
        QVERIFY(sameValue(0, 0));
        // The tolerance lies between these two differences: 1e-14 counts as equal, 1e-10 does not.
        QVERIFY(sameValue(1.0, 1.0 + 1e-14));
        QVERIFY(!sameValue(1.0, 1.0 + 1e-10));
    }

    // The label point under the pixel stays there after the zoom.
    void zoomAboutPixel()
    {
        const QPoint pixel(130, 70);
        const double oldScale = 96 / 72.0;
        const double newScale = 2 * oldScale;
        const QPoint d = zoomScrollDelta(pixel, oldScale, 10, 20, newScale, 10, 20);
        // label point (130/1.333 - 10, 70/1.333 - 20) = (87.5, 32.5)
        QCOMPARE(d, QPoint(int(std::round((87.5 + 10) * newScale - 130)),
                           int(std::round((32.5 + 20) * newScale - 70))));
        // When the scale doubles and the origin stays, the shift equals the pixel's own position:
        // 97.5 * 2.667 - 130 = 130 and 52.5 * 2.667 - 70 = 70.
        QCOMPARE(d, QPoint(130, 70));
        // With a shifted origin the shift compensates.
        QCOMPARE(zoomScrollDelta(QPoint(0, 0), 1, 0, 0, 2, 5, -5), QPoint(10, -10));
        // Halves round away from zero.
        QCOMPARE(zoomScrollDelta(QPoint(1, 1), 1, 0, 0, 1.5, 0, -1), QPoint(1, -1));
    }

    void minimumSize()
    {
        // 144 points at this scale are 192 pixels, plus 16 gives 208; the height is 96 + 16.
        QCOMPARE(minimumCanvasSize(144, 72, 96 / 72.0), QSize(208, 112));
        // Fractions are cut off, not rounded: 10.9 + 16 gives 26. A zero height still leaves the
        // 16 pixels.
        QCOMPARE(minimumCanvasSize(10.9, 0, 1), QSize(26, 16));
    }

    void nudgeStep()
    {
        const double mmStep = Distance(0.01, model::Units::mm()).pt();
        // A quarter of the 5 mm grid is 1.25 mm, well above the smallest step of 0.01 mm.
        QCOMPARE(stepSize(Distance::mm(5), 4, mmStep).mm(), 1.25);
        // A grid finer than the unit's step gives the unit's step.
        QCOMPARE(stepSize(Distance::mm(0.02), 16, mmStep).pt(), mmStep);
        // With no grid spacing the step falls back to the unit's own, so a nudge is never zero.
        QCOMPARE(stepSize(Distance(), 4, mmStep).pt(), mmStep);
    }

    void bestCandidate()
    {
        // Starts with 10 as the result and 6 as the reach. Each offer is a distance and the value
        // it stands for, and returns whether it became the best.
        BestCandidate best(pt(10), pt(6));
        QVERIFY(!best.offer(pt(7), pt(1)));
        // A distance equal to the reach still counts; the 7 before it did not.
        QVERIFY(best.offer(pt(6), pt(2)));
        QVERIFY(!best.offer(pt(6), pt(3))); // equal distance: the first stays
        QVERIFY(best.offer(pt(1), pt(4)));
        QCOMPARE(best.result(), pt(4));
        // The winner is the zero-based number of the offer, and refused offers are counted too.
        QCOMPARE(best.winner(), 3);
        QVERIFY(best.found());
    }

    void gridAndGuides_data()
    {
        QTest::addColumn<double>("step");
        QTest::addColumn<double>("offset");
        QTest::addColumn<QList<double>>("guides");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("snapped");
        const QList<double> none;
        // The lines are at 0, 9 and 18; 13 is 4 from 9 and 5 from 18.
        QTest::newRow("13 -> 9") << 9.0 << 9.0 << none << 13.0 << 9.0;
        // Halfway between two lines the value goes away from zero, here to 18 and in the row for
        // -4.5 to -9.
        QTest::newRow("13.5 -> 18") << 9.0 << 9.0 << none << 13.5 << 18.0;
        QTest::newRow("4 -> 0") << 9.0 << 9.0 << none << 4.0 << 0.0;
        QTest::newRow("-4.5 -> -9") << 9.0 << 9.0 << none << -4.5 << -9.0;
        QTest::newRow("guide nearer") << 9.0 << 9.0 << QList<double>{12} << 11.0 << 12.0;
        QTest::newRow("tie stays on grid") << 9.0 << 9.0 << QList<double>{12} << 10.5 << 9.0;
        // With offset 5 the lines are at -4, 5 and 14, so 3 goes to 5.
        QTest::newRow("centred offset") << 9.0 << 5.0 << none << 3.0 << 5.0;
        QTest::newRow("no grid, guide") << 0.0 << 0.0 << QList<double>{12} << 10.0 << 12.0;
        // The guide is 20 away and the reach is 6, so the value comes back unchanged.
        QTest::newRow("out of reach") << 0.0 << 0.0 << QList<double>{30} << 10.0 << 10.0;
    }

    void gridAndGuides()
    {
        QFETCH(double, step);
        QFETCH(double, offset);
        QFETCH(QList<double>, guides);
        QFETCH(double, x);
        QFETCH(double, snapped);
        GridAxis axis;
        axis.step = step;
        axis.offset = offset;
        QList<Distance> g;
        for (double v : guides)
            g << pt(v);
        // A step of 0 in the table means no grid, passed as a null axis.
        QCOMPARE(snapToGridAndGuides(pt(x), step > 0 ? &axis : nullptr, &g, pt(6)), pt(snapped));
    }

    void reversedGridAxis()
    {
        // A 100-pt frame turned: label y = 100 − frame x, lines at 100, 91, 82, …
        GridAxis axis;
        axis.step = 9;
        axis.offset = 9;
        axis.reversed = true;
        axis.extent = 100;
        QCOMPARE(nearestGridLine(pt(90), axis), pt(91));
        // The lines go down in steps of 9 from 100 to 10 and 1; 2 is nearest to 1.
        QCOMPARE(nearestGridLine(pt(2), axis), pt(1));
        QCOMPARE(gridOffset(true, 100, 9), 9.0);
        // Here the offset puts a line on the centre of the extent: 5 + 5 * 9 = 50 for 100, and 7 +
        // 2 * 9 = 25 for 50.
        QCOMPARE(gridOffset(false, 100, 9), 5.0);
        QCOMPARE(gridOffset(false, 50, 9), 7.0);
    }

    void probes()
    {
        const QList<Distance> targets{pt(0), pt(50), pt(100), pt(30), pt(40), pt(50)};
        // Probe 47 is 3 from 50; probe 27 is 3 from 30 too, but comes later.
        ProbeSnap s = snapProbes(pt(200), {pt(47), pt(27)}, targets, pt(6));
        QVERIFY(s.found);
        // The position moves by target minus probe: 200 + (50 - 47) = 203.
        QCOMPARE(s.result, pt(203));
        QCOMPARE(s.target, pt(50));
        s = snapProbes(pt(200), {pt(70)}, targets, pt(6));
        QVERIFY(!s.found);
        // Probe 70 is 20 from its nearest target, so the position stays.
        QCOMPARE(s.result, pt(200));
    }

    void equalSpacing()
    {
        // Bounds are given as start, centre and end.
        const AxisBounds sel{pt(0), pt(10), pt(20)};
        // Listed from right to left, so the search may not rely on the order. The gap from 100 to
        // 160 leaves 20 on each side of a selection 20 wide.
        const QList<AxisBounds> others{{pt(160), pt(180), pt(200)}, {pt(50), pt(75), pt(100)}};
        // The selection, moved by 117 (0..20 → 117..137), centres at 120..140.
        SpacingSnap s = snapEqualSpacing(pt(117), pt(0), sel, others, pt(6));
        QVERIFY(s.found);
        QCOMPARE(s.result, pt(120));
        // 105 is 15 from the even position of 120, beyond the reach of 6.
        s = snapEqualSpacing(pt(105), pt(0), sel, others, pt(6));
        QVERIFY(!s.found);
        QCOMPARE(s.result, pt(105));
        // A gap narrower than the selection is skipped.
        const AxisBounds wide{pt(0), pt(40), pt(80)};
        QVERIFY(!snapEqualSpacing(pt(100), pt(0), wide, others, pt(6)).found);
        // Fewer than two others: nothing.
        QVERIFY(!snapEqualSpacing(pt(117), pt(0), sel, {others.first()}, pt(6)).found);
    }

    void moveChoice()
    {
        const Distance x = pt(100);
        ProbeSnap edge;
        edge.found = true;
        edge.result = pt(103);
        edge.target = pt(150);
        SpacingSnap spacing{pt(98), true};
        // Spacing moves the item by 2 and the edge by 3, so the smaller move wins.
        MoveSnap m = chooseMoveSnap(x, pt(90), pt(40), edge, spacing);
        QCOMPARE(m.result, pt(98));
        QVERIFY(m.lineVisible);
        // A spacing snap has no target line, so the line position is derived from the result, here
        // 48. An edge snap shows the line at its target.
        QCOMPARE(m.linePosition, pt(98 - 90 + 40));
        // A tie goes to the edge.
        spacing.result = pt(97);
        m = chooseMoveSnap(x, pt(90), pt(40), edge, spacing);
        QCOMPARE(m.result, pt(103));
        QCOMPARE(m.linePosition, pt(150));
        // Neither: no line.
        m = chooseMoveSnap(x, pt(90), pt(40), ProbeSnap{x, false, {}}, SpacingSnap{x, false});
        QCOMPARE(m.result, x);
        QVERIFY(!m.lineVisible);
        // A target met exactly moves nothing and shows no line.
        edge.result = x;
        m = chooseMoveSnap(x, pt(90), pt(40), edge, SpacingSnap{x, false});
        QVERIFY(!m.lineVisible);
    }

    void guides()
    {
        QList<Distance> g{pt(500), pt(-1), pt(12), pt(12), pt(0)};
        normalizeGuideList(g, pt(300));
        // Values are limited to 0 to 300 and sorted, so -1 becomes 0 and 500 becomes 300. Equal
        // guides are kept, not merged.
        QCOMPARE(g, (QList<Distance>{pt(0), pt(0), pt(12), pt(12), pt(300)}));
        // Two guides lie at 12, with indexes 2 and 3; the first is returned.
        QCOMPARE(guideIndexAt(g, pt(13), pt(6)), 2);
        QCOMPARE(guideIndexAt(g, pt(150), pt(6)), -1);
        QCOMPARE(guideIndexAt({}, pt(0), pt(6)), -1);
    }

    void popupPlacement_data()
    {
        QTest::addColumn<QRect>("anchor");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("popup");
        const QRect laptop(0, 0, 1366, 768);
        QTest::newRow("below") << QRect(100, 100, 85, 34) << QSize(200, 300) << laptop
                               << QRect(100, 134, 200, 300);
        // Below, the popup would end at 634 + 300 = 934, past 768. Above, it starts at 600 - 300 =
        // 300.
        QTest::newRow("above when below is short") << QRect(100, 600, 85, 34) << QSize(200, 300)
                                                   << laptop << QRect(100, 300, 200, 300);
        // The left edge moves back to 1366 - 200 = 1166 so that the popup ends at the screen's
        // edge.
        QTest::newRow("left of the right edge") << QRect(1300, 100, 60, 30) << QSize(200, 300)
                                                << laptop << QRect(1166, 130, 200, 300);
        // Neither side holds 500: there are 434 pixels below and 300 above. The larger side is
        // taken and the popup moved up to 768 - 500 = 268, over its button.
        QTest::newRow("more room below, pushed up") << QRect(100, 300, 85, 34) << QSize(200, 500)
                                                    << laptop << QRect(100, 268, 200, 500);
        QTest::newRow("more room above, pushed down") << QRect(100, 500, 85, 34) << QSize(200, 600)
                                                      << laptop << QRect(100, 0, 200, 600);
        // When even the whole screen is too short, the height is cut to 768.
        QTest::newRow("taller than the screen") << QRect(100, 100, 85, 34) << QSize(200, 900)
                                                << laptop << QRect(100, 0, 200, 768);
        QTest::newRow("second screen with a panel")
            << QRect(1370, 700, 85, 34) << QSize(200, 300) << QRect(1366, 28, 1920, 1052)
            << QRect(1370, 734, 200, 300);
        // The button begins left of this area, so the popup starts at the area's own left edge,
        // 1366.
        QTest::newRow("left of a second screen")
            << QRect(1300, 40, 85, 34) << QSize(200, 300) << QRect(1366, 0, 1920, 1080)
            << QRect(1366, 74, 200, 300);
    }

    // The colour palette opens where it fits on the screen of its button.
    void popupPlacement()
    {
        QFETCH(QRect, anchor);
        QFETCH(QSize, size);
        QFETCH(QRect, area);
        QFETCH(QRect, popup);
        const QRect placed = popupGeometry(anchor, size, area);
        QCOMPARE(placed, popup);
        // Holds for each row, whatever the button's position: the popup must lie wholly inside the
        // area.
        QVERIFY(area.contains(placed));
    }
};

ORVO_TEST_MAIN(TestCanvasMath)
#include "tst_canvas_math.moc"
