/*
 * Checks how label frames of several shapes place their labels, describe their size, compare with
 * one another, build their outlines and print themselves. The small helpers turn plain numbers
 * into point distances, layouts and expected painter paths, so the expected values can be worked
 * out by hand. Table-driven slots come in pairs: the one ending in _data fills rows, and the slot
 * of the same name runs once per row and fetches its columns by name. Rows that need frames of
 * different types hold them as shared pointers to the base class. Every test builds its own
 * frames, so the slots share no state and do not depend on their order.
 */
#include "model/Frame.h"
#include "model/FrameCd.h"
#include "model/FrameContinuous.h"
#include "model/FrameEllipse.h"
#include "model/FramePath.h"
#include "model/FrameRect.h"
#include "model/FrameRound.h"
#include "model/Layout.h"
#include "model/Markup.h"
#include "tests/support/TestMain.h"

#include <memory>

using namespace vestra::model;

namespace {

Distance pt(double v)
{
    return Distance::pt(v);
}

Layout layout(int nx, int ny, double x0, double y0, double dx, double dy)
{
    return Layout(nx, ny, pt(x0), pt(y0), pt(dx), pt(dy));
}

// Leaves both waste values at zero, so tests that care about waste have to call the FrameRect
// constructor themselves.
FrameRect rect(double w, double h, double r = 0)
{
    return FrameRect(pt(w), pt(h), pt(r), pt(0), pt(0), "0");
}

// Collects what operator<< writes for a value. nospace() turns off the blank that QDebug would add
// between items, so the text can be compared character by character. The temporary QDebug ends
// with its statement, before the string is returned.
template<typename T>
QString debugText(const T &value)
{
    QString out;
    QDebug(&out).nospace() << value;
    return out;
}

// Converts to QPointF in plain points, whose comparison tolerates tiny rounding differences. The
// order of the list is kept, because the tests check that too.
QList<QPointF> points(const QList<Point> &list)
{
    QList<QPointF> result;
    for (const Point &p : list)
        result.append(QPointF(p.x().pt(), p.y().pt()));
    return result;
}

// Painter paths compare element by element, so the expected outline has to be built with the same
// kind of call as the frame's, not just cover the same area. With radius 0 Qt adds a plain
// rectangle.
QPainterPath roundedRect(const QRectF &r, double radius)
{
    QPainterPath p;
    p.addRoundedRect(r, radius, radius, Qt::AbsoluteSize);
    return p;
}

QPainterPath ellipse(const QRectF &r)
{
    QPainterPath p;
    p.addEllipse(r);
    return p;
}

using FramePtr = std::shared_ptr<Frame>;

} // namespace

// Lets QTest carry a FramePtr in a data column and QFETCH take it out again. The macro specialises
// a template of Qt's, so it has to stand outside the unnamed namespace and before the first use of
// the column type.
Q_DECLARE_METATYPE(FramePtr)

class TestFrames : public QObject
{
    Q_OBJECT

private slots:
    void oneLayout()
    {
        FrameRect frame = rect(189, 144);
        QCOMPARE(frame.nLabels(), 0);
        QVERIFY(frame.layoutDescription().isEmpty());
        QVERIFY(frame.getOrigins().isEmpty());

        frame.addLayout(layout(3, 2, 9, 36, 198, 144));
        QCOMPARE(frame.nLabels(), 6);
        QCOMPARE(frame.layoutDescription(), QString("3 x 2 (6 per sheet)"));
        // Origins run row by row. Across, x is 9, 9 + 198 = 207 and 9 + 2 * 198 = 405; the second
        // row is at y = 36 + 144 = 180. The step sets the distance, not the frame's width of 189.
        QCOMPARE(points(frame.getOrigins()),
                 (QList<QPointF>{{9, 36}, {207, 36}, {405, 36}, {9, 180}, {207, 180}, {405, 180}}));
    }

    void twoLayouts()
    {
        FrameRect frame = rect(50, 50);
        frame.addLayout(layout(2, 5, 0, 0, 60, 100));
        QCOMPARE(frame.layoutDescription(), QString("2 x 5 (10 per sheet)"));
        frame.addLayout(layout(1, 3, 200, 50, 0, 100));
        QCOMPARE(frame.nLabels(), 13);
        // With a second layout there is no single grid to name, so the text falls back to the
        // total: 2 * 5 + 1 * 3 = 13.
        QCOMPARE(frame.layoutDescription(), QString("13 per sheet"));
        QCOMPARE(frame.layouts().size(), size_t(2));
        QCOMPARE(frame.layouts().back().nx(), 1);

        // Rows of both layouts interleave: ordered by y, then x.
        const QList<QPointF> origins = points(frame.getOrigins());
        QCOMPARE(origins.size(), 13);
        // The second layout starts at y = 50 with a step of 100, so its first label falls between
        // the rows at 0 and 100 of the first layout. Appending one layout after the other would
        // put (200, 50) in eleventh place instead of third.
        QCOMPARE(origins.mid(0, 5),
                 (QList<QPointF>{{0, 0}, {60, 0}, {200, 50}, {0, 100}, {60, 100}}));
        // The first layout reaches lowest, with its fifth row at y = 4 * 100 = 400, while the
        // second one ends at 50 + 2 * 100 = 250.
        QCOMPARE(origins.last(), QPointF(60, 400));

        // A point placed by both layouts comes twice.
        FrameRect twice = rect(10, 10);
        twice.addLayout(layout(1, 1, 5, 5, 0, 0));
        twice.addLayout(layout(2, 1, 0, 5, 5, 0));
        QCOMPARE(points(twice.getOrigins()), (QList<QPointF>{{0, 5}, {5, 5}, {5, 5}}));
    }

    // A count below zero is treated as zero in both the label total and the description.
    void degenerateCounts_data()
    {
        QTest::addColumn<int>("nx");
        QTest::addColumn<int>("ny");
        QTest::addColumn<QString>("description");
        QTest::newRow("zero across") << 0 << 4 << "0 x 4 (0 per sheet)";
        QTest::newRow("negative across") << -2 << 3 << "0 x 3 (0 per sheet)";
        // Without clamping, the two negative counts would multiply to 6 labels.
        QTest::newRow("both negative") << -2 << -3 << "0 x 0 (0 per sheet)";
        QTest::newRow("lowest int") << std::numeric_limits<int>::min() << 5
                                    << "0 x 5 (0 per sheet)";
    }

    // Checks that an empty grid yields no labels and no origins, and then that it does not disturb
    // a usable grid added after it.
    void degenerateCounts()
    {
        QFETCH(int, nx);
        QFETCH(int, ny);
        QFETCH(QString, description);
        FrameRect frame = rect(10, 10);
        frame.addLayout(layout(nx, ny, 0, 0, 10, 10));
        QCOMPARE(frame.nLabels(), 0);
        QCOMPARE(frame.layoutDescription(), description);
        QVERIFY(frame.getOrigins().isEmpty());

        // A valid second layout still counts alone.
        frame.addLayout(layout(2, 2, 0, 0, 10, 10));
        QCOMPARE(frame.nLabels(), 4);
        QCOMPARE(frame.getOrigins().size(), 4);
        // The clone has to carry both layouts, the empty one included, and still reach 0 + 4 = 4.
        QCOMPARE(frame.clone()->nLabels(), 4);
    }

    // The limit for layouts is strict: a difference of 0.49 pt still counts as similar, 0.5 pt no
    // longer does. Frame sizes behave differently at 0.5, as similarity_data() shows. The values
    // 9.5 and 143.5 are exact in binary, so these rows hit the limit itself.
    void layoutSimilarity_data()
    {
        QTest::addColumn<int>("nx");
        QTest::addColumn<double>("x0");
        QTest::addColumn<double>("dy");
        QTest::addColumn<bool>("similar");
        QTest::newRow("same") << 3 << 9.0 << 144.0 << true;
        QTest::newRow("x0 0.49 apart") << 3 << 9.49 << 144.0 << true;
        QTest::newRow("x0 0.5 apart") << 3 << 9.5 << 144.0 << false;
        QTest::newRow("dy 0.5 apart") << 3 << 9.0 << 143.5 << false;
        QTest::newRow("other nx") << 4 << 9.0 << 144.0 << false;
    }

    // Compares in both directions, so a check that depends on which layout is on the left would
    // fail.
    void layoutSimilarity()
    {
        QFETCH(int, nx);
        QFETCH(double, x0);
        QFETCH(double, dy);
        QFETCH(bool, similar);
        const Layout a = layout(3, 2, 9, 36, 198, 144);
        const Layout b = layout(nx, 2, x0, 36, 198, dy);
        QCOMPARE(a.isSimilarTo(b), similar);
        QCOMPARE(b.isSimilarTo(a), similar);
    }

    // A clone has to match its source in everything that can be seen from outside and yet own its
    // markups, so that later changes to one do not reach the other.
    void copies()
    {
        FrameRect frame(pt(100), pt(50), pt(5), pt(1), pt(2), "7");
        frame.addLayout(layout(2, 5, 0, 0, 110, 60));
        frame.addLayout(layout(1, 1, 300, 0, 0, 0));
        {
            // The inner block destroys the line before the frame is used again. If the frame held
            // on to the caller's object, the path checks further down would read a dead one.
            MarkupLine line(pt(0), pt(25), pt(100), pt(25));
            frame.addMarkup(line);
        } // the frame keeps its own copy
        frame.addMarkup(MarkupMargin(pt(4)));

        const std::unique_ptr<Frame> copy = frame.clone();
        // clone() returns a pointer to the base class, so the cast checks that the real type
        // survived the copy.
        QVERIFY(dynamic_cast<FrameRect *>(copy.get()));
        QCOMPARE(copy->id(), QString("7"));
        QCOMPARE(copy->nLabels(), 11);
        QCOMPARE(copy->layoutDescription(), QString("11 per sheet"));
        QCOMPARE(copy->layouts().size(), size_t(2));
        QVERIFY(copy->layouts().front().isSimilarTo(frame.layouts().front()));
        QCOMPARE(copy->path(), frame.path());
        QCOMPARE(copy->clipPath(), frame.clipPath());
        // The printed form includes the id, the sizes, the radius, the waste, the layouts and the
        // markups, so one comparison covers fields that have no check of their own here.
        QCOMPARE(debugText(*copy), debugText(frame));

        QCOMPARE(copy->markups().size(), size_t(2));
        // Different addresses show that the markup itself was copied, not just the pointer to it.
        // The next check makes sure that the two still draw the same path.
        QVERIFY(copy->markups().front().get() != frame.markups().front().get());
        QCOMPARE(copy->markups().front()->path(*copy),
                 frame.markups().front()->path(frame));
        QPainterPath line;
        line.moveTo(0, 25);
        line.lineTo(100, 25);
        QCOMPARE(frame.markups().front()->path(frame), line);

        // Adding to the copy must leave the source at two markups.
        copy->addMarkup(MarkupCircle(pt(1), pt(1), pt(1)));
        QCOMPARE(frame.markups().size(), size_t(2));
    }

    // The units are stored as int, which QTest can hold without a further metatype declaration,
    // and sizeDescription() casts them back to the enum.
    void sizeDescription_data()
    {
        QTest::addColumn<FramePtr>("frame");
        QTest::addColumn<int>("units");
        QTest::addColumn<QString>("text");

        // One card serves four rows: 4 x 6 inches is 4 * 25.4 = 101.6 by 152.4 mm, 288 x 432
        // points at 72 to the inch, and 24 x 36 picas at 12 points each.
        const FramePtr card = std::make_shared<FrameRect>(Distance::in(4), Distance::in(6),
                                                          pt(0), pt(0), pt(0), "0");
        QTest::newRow("rect mm") << card << int(Units::MM) << "101.6 x 152.4 mm";
        QTest::newRow("rect pt") << card << int(Units::PT) << "288 x 432 points";
        QTest::newRow("rect in") << card << int(Units::IN) << "4 x 6 inches";
        QTest::newRow("rect pc") << card << int(Units::PC) << "24 x 36 picas";
        // Numbers keep five significant digits, not a fixed number of decimals: 100 pt is
        // 35.2777... mm and becomes 35.278, while 1 pt becomes 0.35278.
        QTest::newRow("rect 5 digits")
            << FramePtr(std::make_shared<FrameRect>(pt(100), pt(1), pt(0), pt(0), pt(0), "0"))
            << int(Units::MM) << "35.278 x 0.35278 mm";
        // Inches are written as fractions where they fit: 2.625 becomes 2 and 5/8, with raised and
        // lowered digits around a plain slash.
        QTest::newRow("rect fractions")
            << FramePtr(std::make_shared<FrameRect>(Distance::in(2.625), Distance::in(1),
                                                    pt(0), pt(0), pt(0), "0"))
            << int(Units::IN) << QString::fromUtf8("2⁵/₈ x 1 inches");
        QTest::newRow("round cm")
            << FramePtr(std::make_shared<FrameRound>(pt(36), pt(0), "0")) << int(Units::CM)
            << "2.54 cm diameter";
        // A radius of 27 pt gives a diameter of 54 pt, which is 0.75 inch. The replace() turns the
        // single character for three quarters into the three characters that the frame writes.
        QTest::newRow("round in")
            << FramePtr(std::make_shared<FrameRound>(pt(27), pt(0), "0")) << int(Units::IN)
            << QString::fromUtf8("¾ inches diameter").replace(QString::fromUtf8("¾"),
                                                               QString::fromUtf8("³/₄"));
        QTest::newRow("ellipse mm")
            << FramePtr(std::make_shared<FrameEllipse>(Distance::mm(50), Distance::mm(30),
                                                       pt(0), "0"))
            << int(Units::MM) << "50 x 30 mm";
        QTest::newRow("cd mm")
            << FramePtr(std::make_shared<FrameCd>(Distance::mm(58.5), Distance::mm(20.5),
                                                  pt(0), pt(0), pt(0), "0"))
            << int(Units::MM) << "117 mm diameter";
        QPainterPath triangle;
        triangle.moveTo(0, 0);
        triangle.lineTo(72, 0);
        triangle.lineTo(0, 36);
        triangle.closeSubpath();
        // The size comes from the outline's bounding box, 72 x 36 pt, and is shown in the units
        // asked for, not in the picas the frame was created with.
        QTest::newRow("path in")
            << FramePtr(std::make_shared<FramePath>(triangle, pt(0), pt(0), Units::pc(), "0"))
            << int(Units::IN) << QString::fromUtf8("1 x ¹/₂ inches");
        const FramePtr tape = std::make_shared<FrameContinuous>(Distance::mm(62), pt(0),
                                                                pt(1000), pt(100), "0");
        // A continuous frame gives its width alone, with three fixed decimals in mm and points: 62
        // mm stays 62.000 and equals 62 * 72 / 25.4 = 175.748 points. Inches still use fractions,
        // as the last row shows.
        QTest::newRow("continuous mm") << tape << int(Units::MM) << "62.000 mm wide";
        QTest::newRow("continuous pt") << tape << int(Units::PT) << "175.748 points wide";
        QTest::newRow("continuous in")
            << FramePtr(std::make_shared<FrameContinuous>(Distance::in(2.25), pt(0), pt(0),
                                                          pt(0), "0"))
            << int(Units::IN) << QString::fromUtf8("2¹/₄ inches wide");
    }

    void sizeDescription()
    {
        QFETCH(FramePtr, frame);
        QFETCH(int, units);
        QFETCH(QString, text);
        QCOMPARE(frame->sizeDescription(Units(Units::Enum(units))), text);
    }

    // Frames are similar when they have the same type and nearly the same size. The rows probe
    // where the tolerance ends and which fields are left out of the comparison.
    void similarity_data()
    {
        QTest::addColumn<FramePtr>("a");
        QTest::addColumn<FramePtr>("b");
        QTest::addColumn<bool>("similar");

        // The helpers return FramePtr and not a pointer to the concrete type, because the type of
        // a value streamed into a row has to match the type of its column.
        auto r = [](double w, double h, double radius = 0, double waste = 0) {
            return FramePtr(
                std::make_shared<FrameRect>(pt(w), pt(h), pt(radius), pt(waste), pt(waste), "0"));
        };
        auto cd = [](double r1, double w, double h) {
            return FramePtr(std::make_shared<FrameCd>(pt(r1), pt(20), pt(w), pt(h), pt(0), "0"));
        };
        auto tape = [](double w, double h) {
            return FramePtr(std::make_shared<FrameContinuous>(pt(w), pt(0), pt(0), pt(h), "0"));
        };
        auto path = [](double x) {
            QPainterPath p;
            p.moveTo(0, 0);
            p.lineTo(x, 0);
            p.lineTo(0, 10);
            p.closeSubpath();
            return FramePtr(std::make_shared<FramePath>(p, pt(0), pt(0), Units::pt(), "0"));
        };

        // For frame sizes a difference of exactly 0.5 pt still counts as similar, and 0.51 does
        // not.
        QTest::newRow("rect 0.5 apart") << r(100, 50) << r(100.5, 50) << true;
        QTest::newRow("rect 0.51 apart") << r(100, 50) << r(100.51, 50) << false;
        QTest::newRow("rect height") << r(100, 50) << r(100, 49.4) << false;
        QTest::newRow("rect radius and waste ignored") << r(100, 50) << r(100, 50, 9, 3) << true;
        // Width and height are equal here, so nothing but the type can tell the two apart.
        QTest::newRow("rect vs ellipse")
            << r(100, 50)
            << FramePtr(std::make_shared<FrameEllipse>(pt(100), pt(50), pt(0), "0")) << false;
        QTest::newRow("round")
            << FramePtr(std::make_shared<FrameRound>(pt(36), pt(0), "0"))
            << FramePtr(std::make_shared<FrameRound>(pt(36.5), pt(9), "0")) << true;
        // The radii differ by 0.4 pt, which is within the tolerance.
        QTest::newRow("cd same") << cd(166, 0, 0) << cd(166.4, 0, 0) << true;
        // Both discs are 332 pt across, 2 * 166, but one was given no cut size and the other an
        // explicit one. They have to differ, so the comparison cannot rest on what w() and h()
        // return.
        QTest::newRow("cd full vs cut at diameter") << cd(166, 0, 0) << cd(166, 332, 332) << false;
        QTest::newRow("continuous heights ignored") << tape(100, 50) << tape(100, 500) << true;
        QTest::newRow("continuous width") << tape(100, 50) << tape(101, 50) << false;
        QTest::newRow("path equal") << path(20) << path(20) << true;
        // Path frames get no half-point tolerance: a corner moved by 0.1 pt is enough to make them
        // differ.
        QTest::newRow("path differs") << path(20) << path(20.1) << false;
    }

    // Runs the check both ways, which matters most for the mixed pair, where each call lands in a
    // different class.
    void similarity()
    {
        QFETCH(FramePtr, a);
        QFETCH(FramePtr, b);
        QFETCH(bool, similar);
        QCOMPARE(a->isSimilarTo(*b), similar);
        QCOMPARE(b->isSimilarTo(*a), similar);
    }

    // The clip outline grows by the waste, and the margin outline shrinks by the margin and
    // tightens its corners.
    void rectPaths()
    {
        const FrameRect frame(pt(100), pt(50), pt(5), pt(2), pt(3), "0");
        QCOMPARE(frame.path(), roundedRect(QRectF(0, 0, 100, 50), 5));
        // The waste is added on both sides: 100 + 2 * 2 = 104 wide and 50 + 2 * 3 = 56 high,
        // starting at (-2, -3). The corner radius stays 5.
        QCOMPARE(frame.clipPath(), roundedRect(QRectF(-2, -3, 104, 56), 5));
        // The margin is larger than the radius, so the radius stops at 0 instead of going to 5 - 9
        // = -4.
        QCOMPARE(frame.marginPath(pt(9), pt(9)), roundedRect(QRectF(9, 9, 82, 32), 0));
        QCOMPARE(frame.marginPath(pt(2), pt(2)), roundedRect(QRectF(2, 2, 96, 46), 3));
        // With unequal margins the smaller one sets the radius, 5 - 4 = 1, while each axis shrinks
        // by its own margin: 100 - 18 = 82 and 50 - 8 = 42.
        QCOMPARE(frame.marginPath(pt(9), pt(4)), roundedRect(QRectF(9, 4, 82, 42), 1));
        QCOMPARE(frame.marginPath(pt(9), pt(4)).boundingRect(), QRectF(9, 4, 82, 42));
    }

    // Round and elliptic frames inset both axes by the first margin value and ignore the second:
    // with 5 and 9, the circle goes from 60 to 50, and the oval from 80 x 40 to 70 x 30.
    void curvedPaths()
    {
        const FrameRound round(pt(30), pt(2), "0");
        QCOMPARE(round.w(), pt(60));
        QCOMPARE(round.path(), ellipse(QRectF(0, 0, 60, 60)));
        QCOMPARE(round.clipPath(), ellipse(QRectF(-2, -2, 64, 64)));
        QCOMPARE(round.marginPath(pt(5), pt(9)), ellipse(QRectF(5, 5, 50, 50)));

        const FrameEllipse oval(pt(80), pt(40), pt(1), "0");
        QCOMPARE(oval.path(), ellipse(QRectF(0, 0, 80, 40)));
        QCOMPARE(oval.clipPath(), ellipse(QRectF(-1, -1, 82, 42)));
        QCOMPARE(oval.marginPath(pt(5), pt(9)), ellipse(QRectF(5, 5, 70, 30)));
    }

    // Checks the ring shape by probing points and bounding boxes instead of comparing whole paths.
    // Sizes are allowed 0.01 pt of difference, since the outline is made of curves computed in
    // floating point.
    void cdPaths()
    {
        const FrameCd disc(Distance::mm(58.5), Distance::mm(20.5), pt(0), pt(0), pt(3), "0");
        QCOMPARE(disc.w(), Distance::mm(117));
        QCOMPARE(disc.h(), Distance::mm(117));
        // The width given at construction stays 0, while w() reports the full diameter in its
        // place, 2 * 58.5 = 117 mm.
        QCOMPARE(disc.storedW(), pt(0));
        const double d = Distance::mm(117).pt();
        const QPointF centre(d / 2, d / 2);
        QVERIFY(!disc.path().contains(centre)); // the hole
        // 5 pt below the top of the disc, on its vertical axis, lies in the ring, well outside the
        // hole.
        QVERIFY(disc.path().contains(QPointF(d / 2, 5)));
        QVERIFY(qAbs(disc.path().boundingRect().height() - d) < 0.01);
        // A waste of 3 pt on both sides adds 6 pt to the diameter.
        QVERIFY(qAbs(disc.clipPath().boundingRect().width() - (d + 6)) < 0.01);
        // The waste makes the hole smaller in the clip outline.
        const double hole = Distance::mm(20.5).pt();
        // The probe sits 2 pt inside the edge of the hole. The waste of 3 pt reduces the hole's
        // radius by more than that, so the same point lies in the hole of the outline but on the
        // material of the clip path.
        QVERIFY(!disc.path().contains(centre + QPointF(hole - 2, 0)));
        QVERIFY(disc.clipPath().contains(centre + QPointF(hole - 2, 0)));
        // A margin shrinks the disc and grows the hole, on both axes by xSize.
        const QPainterPath margin = disc.marginPath(pt(10), pt(30));
        QVERIFY(qAbs(margin.boundingRect().width() - (d - 20)) < 0.01);
        QVERIFY(qAbs(margin.boundingRect().height() - (d - 20)) < 0.01);
        // The hole's radius grows by the margin of 10 pt, so a point 5 pt beyond the old edge now
        // falls inside the hole.
        QVERIFY(!margin.contains(centre + QPointF(hole + 5, 0)));

        // A disc with its height cut to 85 mm keeps its full width of 117 mm.
        const FrameCd cut(Distance::mm(58.5), Distance::mm(20.5), Distance::mm(117),
                          Distance::mm(85), pt(0), "0");
        QCOMPARE(cut.h(), Distance::mm(85));
        QVERIFY(qAbs(cut.path().boundingRect().height() - Distance::mm(85).pt()) < 0.01);
        QVERIFY(qAbs(cut.path().boundingRect().width() - d) < 0.01);
        // Cut flat at the top: a point just below the top edge, off centre, is inside.
        QVERIFY(cut.path().contains(QPointF(d / 2 - 100, 1)));
        // With the circle centred in the cut height, this point is about 157 pt from the centre
        // and the radius is about 166 pt. The flat cut is what excludes it, not the curve.
        QVERIFY(!cut.path().contains(QPointF(d / 2 - 100, -1)));
    }

    void pathFrame()
    {
        QPainterPath outline;
        outline.addRect(QRectF(10, 20, 100, 40));
        const FramePath frame(outline, pt(2), pt(3), Units::mm(), "0");
        // The size is that of the bounding box, not its far corner: 100 and not 10 + 100 = 110.
        // The outline itself keeps its offset and is not moved to the origin.
        QCOMPARE(frame.w(), pt(100));
        QCOMPARE(frame.h(), pt(40));
        QCOMPARE(frame.originalUnits(), Units::mm());
        QCOMPARE(frame.path(), outline);
        // The box grows by the waste on each side: x from 10 to 8, y from 20 to 17, and the size
        // to 100 + 4 by 40 + 6.
        QCOMPARE(frame.clipPath().boundingRect(), QRectF(8, 17, 104, 46));
        // A free path is not inset, so the margin sizes have no effect and the outline comes back
        // as it was.
        QCOMPARE(frame.marginPath(pt(5), pt(7)), outline);
    }

    // A continuous frame accepts a new height. The other shapes tested here refuse it: setH()
    // returns false and their height stays as it was.
    void heights()
    {
        FrameContinuous tape(pt(100), pt(50), pt(500), pt(100), "0");
        QCOMPARE(tape.h(), pt(100));
        QCOMPARE(tape.path().boundingRect(), QRectF(0, 0, 100, 100));
        // 20000 pt is far above the 500 pt given to the constructor, and it is accepted without
        // being limited.
        QVERIFY(tape.setH(pt(20000)));
        QCOMPARE(tape.h(), pt(20000));
        QCOMPARE(tape.path().boundingRect(), QRectF(0, 0, 100, 20000));
        QCOMPARE(tape.clipPath(), tape.path());
        // Here each axis uses its own margin: 100 - 2 * 5 = 90 wide and 20000 - 2 * 7 = 19986
        // high.
        QCOMPARE(tape.marginPath(pt(5), pt(7)).boundingRect(), QRectF(5, 7, 90, 19986));
        // The clone has to keep the height that was set, not fall back to the 100 pt from the
        // constructor.
        QCOMPARE(tape.clone()->h(), pt(20000));

        FrameRect card = rect(100, 50);
        QVERIFY(!card.setH(pt(70)));
        QCOMPARE(card.h(), pt(50));
        FrameRound round(pt(10), pt(0), "0");
        QVERIFY(!round.setH(pt(70)));
        QCOMPARE(round.h(), pt(20));
    }

    void markupPaths()
    {
        const FrameRect card = rect(100, 50);
        // A circle is given by its centre and radius, so the box starts at 50 - 10 = 40 and
        // measures 20. The ellipse and rectangle below are given by their top left corner and
        // size.
        QCOMPARE(MarkupCircle(pt(50), pt(50), pt(10)).path(card), ellipse(QRectF(40, 40, 20, 20)));
        QCOMPARE(MarkupEllipse(pt(1), pt(2), pt(30), pt(20)).path(card),
                 ellipse(QRectF(1, 2, 30, 20)));
        QCOMPARE(MarkupRect(pt(1), pt(2), pt(30), pt(20), pt(4)).path(card),
                 roundedRect(QRectF(1, 2, 30, 20), 4));

        // A margin follows whatever frame it is drawn on.
        const MarkupMargin margin(pt(3), pt(4));
        // The circle makes the margin's result depend on the frame: the card uses 3 and 4 for its
        // two axes, the circle uses 3 for both.
        const FrameRound round(pt(30), pt(0), "0");
        QCOMPARE(margin.path(card), card.marginPath(pt(3), pt(4)));
        QCOMPARE(margin.path(round), round.marginPath(pt(3), pt(4)));
        QCOMPARE(MarkupMargin(pt(6)).ySize(), pt(6));
    }

    // The expected strings pin the printed form: type name, quoted id, the shape's own fields,
    // then the list of layouts and the list of markups.
    void debugOutput_data()
    {
        QTest::addColumn<FramePtr>("frame");
        QTest::addColumn<QString>("text");

        auto card = std::make_shared<FrameRect>(pt(288), pt(432), pt(0), pt(0), pt(0), "0");
        // An empty list shows two blanks, because the blank after its opening brace and the one
        // before its closing brace meet.
        QTest::newRow("empty lists") << FramePtr(card)
                                     << "FrameRect{ \"0\",288pt,432pt,0pt,0pt,0pt,list{  }list{  } }";
        // In a filled list a comma follows every item, the last one included, and then comes the
        // closing brace.
        auto full = std::make_shared<FrameRect>(pt(288), pt(432), pt(5), pt(1), pt(2), "0");
        full->addLayout(layout(1, 1, 0, 0, 288, 432));
        full->addLayout(layout(2, 1, 9, 36, 198, 0));
        full->addMarkup(MarkupMargin(pt(9)));
        full->addMarkup(MarkupLine(pt(1), pt(2), pt(3), pt(4)));
        QTest::newRow("rect") << FramePtr(full)
                              << "FrameRect{ \"0\",288pt,432pt,5pt,1pt,2pt,"
                                 "list{ Layout{ 1,1,0pt,0pt,288pt,432pt },"
                                 "Layout{ 2,1,9pt,36pt,198pt,0pt }, }"
                                 "list{ MarkupMargin{ 9pt,9pt },MarkupLine{ 1pt,2pt,3pt,4pt }, } }";
        QTest::newRow("round") << FramePtr(std::make_shared<FrameRound>(pt(36), pt(2), "r"))
                               << "FrameRound{ \"r\",36pt,2pt,list{  }list{  } }";
        QTest::newRow("ellipse")
            << FramePtr(std::make_shared<FrameEllipse>(pt(80), pt(40), pt(1), "0"))
            << "FrameEllipse{ \"0\",80pt,40pt,1pt,list{  }list{  } }";
        // The width is passed as 0 but printed as the effective 2 * 166 = 332 pt. The waste is
        // printed before the width and height, although the constructor takes it after them.
        auto cd = std::make_shared<FrameCd>(pt(166), pt(58), pt(0), pt(240), pt(9), "0");
        cd->addMarkup(MarkupCircle(pt(166), pt(120), pt(60)));
        cd->addMarkup(MarkupRect(pt(1), pt(2), pt(3), pt(4), pt(5)));
        cd->addMarkup(MarkupEllipse(pt(1), pt(2), pt(3), pt(4)));
        QTest::newRow("cd") << FramePtr(cd)
                            << "FrameCd{ \"0\",166pt,58pt,9pt,332pt,240pt,list{  }"
                               "list{ MarkupCircle{ 166pt,120pt,60pt },"
                               "MarkupRect{ 1pt,2pt,3pt,4pt,5pt },"
                               "MarkupEllipse{ 1pt,2pt,3pt,4pt }, } }";
        auto tape = std::make_shared<FrameContinuous>(pt(175.5), pt(36), pt(720), pt(100), "0");
        // The height set here is printed right after the width, while the 100 pt from the
        // constructor still appears as the last length.
        tape->setH(pt(144));
        QTest::newRow("continuous")
            << FramePtr(tape)
            << "FrameContinuous{ \"0\",175.5pt,144pt,36pt,720pt,100pt,list{  }list{  } }";
    }

    void debugOutput()
    {
        QFETCH(FramePtr, frame);
        QFETCH(QString, text);
        QCOMPARE(debugText(*frame), text);
    }

    void debugOutputPathAndSpacing()
    {
        QPainterPath outline;
        outline.addRect(QRectF(0, 0, 10, 20));
        const FramePath frame(outline, pt(1), pt(2), Units::pt(), "p");
        // The text of the path itself is Qt's own, so the test asks Qt for it instead of spelling
        // it out. It uses nospace() as debugText() does, so both texts are formed in the same way.
        QString pathText;
        QDebug(&pathText).nospace() << outline;
        QCOMPARE(debugText(frame),
                 "FramePath{ \"p\"," + pathText + ",1pt,2pt,list{  }list{  } }");

        // The stream's own spacing is restored after each item.
        QString out;
        // Here the stream keeps its automatic blanks. The items print without blanks between their
        // fields and then have to switch the setting back, or the 5 would stick to the closing
        // brace. trimmed() drops a blank left at the end.
        QDebug(&out) << layout(3, 2, 9, 36, 198, 144) << 5;
        QCOMPARE(out.trimmed(), QString("Layout{ 3,2,9pt,36pt,198pt,144pt } 5"));
        out.clear();
        QDebug(&out) << MarkupCircle(pt(1), pt(2), pt(3)) << rect(1, 2) << 5;
        QCOMPARE(out.trimmed(),
                 QString("MarkupCircle{ 1pt,2pt,3pt } FrameRect{ \"0\",1pt,2pt,0pt,0pt,0pt,"
                         "list{  }list{  } } 5"));
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the output of moc
// has to be included below it.
ORVO_TEST_MAIN(TestFrames)
#include "tst_frames.moc"
