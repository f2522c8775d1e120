/*
 * Checks how box, ellipse and line objects behave in the model: cloning, change signals, geometry,
 * hit testing, handles, shadows and drawing. The tests build objects directly or through a small
 * factory, change them with setters, and then read back state, signal counts or pixels of an image
 * drawn in memory. Qt Test runs each slot by itself, and a slot with a matching _data slot runs
 * once per table row. Drawing happens without scaling, so one point covers one pixel and the
 * expected numbers can be worked out by hand.
 */
#include "model/Handle.h"
#include "model/ModelBoxObject.h"
#include "model/ModelEllipseObject.h"
#include "model/ModelLineObject.h"
#include "model/Outline.h"
#include "model/Region.h"
#include "model/Variables.h"
#include "model/WhiteInkSettings.h"
#include "merge/Record.h"
#include "tests/support/MessageCatcher.h"
#include "tests/support/TestMain.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <cmath>

using namespace vestra;
using namespace vestra::model;

namespace {

Distance pt(double v)
{
    return Distance::pt(v);
}

// A box that counts its layout calls.
class CountingBox : public ModelBoxObject
{
public:
    // The 2:1 size, the position (10, 10) and the zero line width are the base of the numbers in
    // the signal, aspect and extent tests; changing them here shifts those expectations.
    CountingBox()
        : ModelBoxObject(pt(10), pt(10), pt(100), pt(50), false, pt(0), ColorNode(),
                         ColorNode(QColor(Qt::green)))
    {
    }
    // Starts at 0 for a new box, because a virtual call made while the base class is being
    // constructed would not reach the override below.
    int sizeUpdates = 0;

protected:
    void sizeUpdated() override { ++sizeUpdates; }
};

// Returns a new 100 x 50 pt box at the origin that the caller must delete; the tests hand it to a
// unique_ptr at once.
ModelBoxObject *makeBox(const QColor &line, const QColor &fill, double lw = 2)
{
    return new ModelBoxObject(pt(0), pt(0), pt(100), pt(50), false, pt(lw), ColorNode(line),
                              ColorNode(fill));
}

QImage render(const ModelObject &object, int w, int h, bool inEditor = false)
{
    QImage image(w, h, QImage::Format_ARGB32);
    // A QImage created from a size holds undefined pixels. Clearing it first lets alpha 0 mean
    // that nothing was painted there.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    Variables variables;
    object.draw(&painter, inEditor, merge::Record(), variables);
    return image;
}

} // namespace

class TestObjects : public QObject
{
    Q_OBJECT

private slots:
    void idsAndClones()
    {
        ModelBoxObject a;
        ModelBoxObject b;
        // Ids are handed out in steps of one as objects are constructed, so no other object may be
        // created between a and b.
        QCOMPARE(b.id(), a.id() + 1);

        // Many properties are changed before cloning, so that a copy that fell back to the
        // constructor's values would be noticed.
        a.select();
        a.setLocked(true);
        a.setVisible(false);
        a.setGroupId(4);
        a.setPosition(pt(3), pt(4));
        a.setSize(pt(30), pt(20));
        a.setShadow(true);
        WhiteInkSettings ink;
        ink.printInWhite = true;
        a.setWhiteInkSettings(ink);
        a.rotate(30);
        std::unique_ptr<ModelObject> clone(a.clone());
        QVERIFY(dynamic_cast<ModelBoxObject *>(clone.get()) != nullptr);
        // The clone draws a fresh id instead of copying the one of its source; everything else
        // compared below has to match.
        QVERIFY(clone->id() > b.id());
        QVERIFY(clone->isSelected());
        QVERIFY(clone->isLocked());
        QVERIFY(!clone->isVisible());
        QCOMPARE(clone->groupId(), 4);
        QCOMPARE(clone->x0(), pt(3));
        QCOMPARE(clone->h(), pt(20));
        QVERIFY(clone->shadow());
        QCOMPARE(clone->whiteInkSettings(), ink);
        QCOMPARE(clone->matrix(), a.matrix());
        QCOMPARE(clone->lineWidth(), a.lineWidth());
        QCOMPARE(clone->fillColorNode(), a.fillColorNode());
        QCOMPARE(clone->handles().size(), 8);
        // The handles must refer to the clone. Handles copied as they are would still name a as
        // their owner and would dangle once a is gone.
        for (const Handle &handle : clone->handles())
            QCOMPARE(handle.owner(), clone.get());
    }

    void positionAndSizeSignals()
    {
        CountingBox box;
        QSignalSpy moved(&box, &ModelObject::moved);
        QSignalSpy changed(&box, &ModelObject::changed);

        // The box is already at (10, 10), so an absolute move there, a relative move by zero and
        // an equal x are all silent.
        box.setPosition(pt(10), pt(10));
        box.setPositionRelative(pt(0), pt(0));
        box.setX0(pt(10));
        QCOMPARE(moved.count(), 0);
        // Three real moves follow: x goes from 10 to 11, then y from 10 to 12, then x by 1 to 12.
        // Each emits moved once, and none emits changed.
        box.setX0(pt(11));
        box.setPosition(pt(11), pt(12));
        box.setPositionRelative(pt(1), pt(0));
        QCOMPARE(moved.count(), 3);
        QCOMPARE(box.x0(), pt(12));
        QCOMPARE(changed.count(), 0);

        // The setters differ for an equal size: setW returns without a signal, while setSize still
        // runs the layout hook and emits changed. Code relying on setSize to force a new layout
        // depends on this.
        box.setW(pt(100));
        QCOMPARE(box.sizeUpdates, 0);
        QCOMPARE(changed.count(), 0);
        box.setSize(pt(100), pt(50));
        QCOMPARE(box.sizeUpdates, 1);
        QCOMPARE(changed.count(), 1);
        box.setH(pt(60));
        QCOMPARE(box.sizeUpdates, 2);
        QCOMPARE(changed.count(), 2);
    }

    void honorAspect_data()
    {
        // The call column picks the setter in honorAspect(): 0 for the box fit, 1 for the width, 2
        // for the height. The zeros in the last two rows stand in the column that their setter
        // does not take.
        QTest::addColumn<int>("call");
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("expectedW");
        QTest::addColumn<double>("expectedH");
        // The box has a ratio of 2:1. Into 40 x 40 it fits by width, giving a height of 40 / 2 =
        // 20. In 200 x 60 the full width would need a height of 100, so the height decides and the
        // width becomes 60 * 2 = 120.
        QTest::newRow("box 40x40") << 0 << 40.0 << 40.0 << 40.0 << 20.0;
        QTest::newRow("box 200x60") << 0 << 200.0 << 60.0 << 120.0 << 60.0;
        QTest::newRow("width 30") << 1 << 30.0 << 0.0 << 30.0 << 15.0;
        QTest::newRow("height 10") << 2 << 0.0 << 10.0 << 20.0 << 10.0;
    }

    void honorAspect()
    {
        QFETCH(int, call);
        QFETCH(double, w);
        QFETCH(double, h);
        QFETCH(double, expectedW);
        QFETCH(double, expectedH);
        CountingBox box;
        QSignalSpy changed(&box, &ModelObject::changed);
        if (call == 0)
            box.setSizeHonorAspect(pt(w), pt(h));
        else if (call == 1)
            box.setWHonorAspect(pt(w));
        else
            box.setHHonorAspect(pt(h));
        QCOMPARE(box.w().pt(), expectedW);
        QCOMPARE(box.h().pt(), expectedH);
        // Width and height change together but must be reported as one change with one layout run,
        // not one for each side.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(box.sizeUpdates, 1);

        // The same size again: only setSizeHonorAspect notifies.
        if (call == 1)
            box.setWHonorAspect(pt(expectedW));
        else if (call == 2)
            box.setHHonorAspect(pt(expectedH));
        QCOMPARE(changed.count(), 1);
    }

    void extentAndTransforms()
    {
        CountingBox box;
        QSignalSpy changed(&box, &ModelObject::changed);
        box.rotate(0);
        QCOMPARE(changed.count(), 0);
        // A quarter turn about the box's position maps a local point (x, y) to (-y, x). The 100 x
        // 50 area becomes x from -50 to 0 and y from 0 to 100, and adding the position (10, 10)
        // gives the extent checked below.
        box.rotate(90);
        QCOMPARE(changed.count(), 1);
        const QRectF extent = box.getExtent().rect();
        QCOMPARE(extent.left(), -40.0);
        QCOMPARE(extent.right(), 10.0);
        QCOMPARE(extent.top(), 10.0);
        QCOMPARE(extent.bottom(), 110.0);

        // The line adds half its width on every side.
        std::unique_ptr<ModelBoxObject> lined(makeBox(Qt::black, Qt::green, 4));
        // With a 4 pt line the left edge moves from 0 to -2 and the bottom edge from 50 to 52.
        const Region r = lined->getExtent();
        QCOMPARE(r.x1(), pt(-2));
        QCOMPARE(r.y2(), pt(52));

        // Resetting the matrix removes the quarter turn, so that two equal flips can be seen to
        // cancel out.
        box.setMatrix(QTransform());
        box.flipHoriz();
        QVERIFY(!box.matrix().isIdentity());
        box.flipHoriz();
        QVERIFY(box.matrix().isIdentity());
        box.flipVert();
        QCOMPARE(box.matrix(), QTransform::fromScale(1, -1));
        // The five signals are one from the quarter turn, one from setMatrix and three from the
        // flips; rotate(0) added none.
        QCOMPARE(changed.count(), 5);
    }

    void locatedAt()
    {
        // Transparent fill, 2 pt line: hit near the border only.
        std::unique_ptr<ModelBoxObject> box(makeBox(Qt::black, Qt::transparent));
        // The reach around the border is half the line plus d, here 1 + 1 = 2 pt. Hence 1.9 pt
        // hits on both sides of the top edge, while 2.5 pt outside and the middle of the box miss.
        const double scale = 2; // d = 1 pt
        QVERIFY(box->isLocatedAt(scale, pt(50), pt(1.9)));
        QVERIFY(box->isLocatedAt(scale, pt(50), pt(-1.9)));
        QVERIFY(!box->isLocatedAt(scale, pt(50), pt(25)));
        QVERIFY(!box->isLocatedAt(scale, pt(50), pt(-2.5)));

        // Visible fill: anywhere inside, with the outer half of the line.
        box->setFillColorNode(ColorNode(QColor(Qt::green)));
        QVERIFY(box->isLocatedAt(scale, pt(50), pt(25)));
        // With a visible fill the extra d no longer applies: the reach outside is half the line, 1
        // pt, so 0.9 hits and 1.5 misses.
        QVERIFY(box->isLocatedAt(scale, pt(50), pt(-0.9)));
        QVERIFY(!box->isLocatedAt(scale, pt(50), pt(-1.5)));

        // Field colours: no hover area, but the selected outline still hits.
        box->setFillColorNode(ColorNode(QString("fill")));
        box->setLineColorNode(ColorNode(QString("line")));
        // A colour named by a field is known once there is a record, so hit testing cannot treat
        // such a line or fill as visible.
        QVERIFY(box->hoverPath(scale).isEmpty());
        QVERIFY(!box->isLocatedAt(scale, pt(0.5), pt(25)));
        box->select();
        QVERIFY(box->isLocatedAt(scale, pt(0.5), pt(25)));
        QVERIFY(!box->isLocatedAt(scale, pt(50), pt(25)));

        // A rotated and moved object is tested in its own coordinates.
        std::unique_ptr<ModelBoxObject> turned(makeBox(Qt::black, Qt::green));
        turned->setPosition(pt(10), pt(10));
        turned->rotate(90);
        // Undoing the move and the turn maps (-20, 60) to the local point (50, 30), which is
        // inside. The second point, (50, 20), would hit the box if it were not turned, but maps to
        // (10, -40).
        QVERIFY(turned->isLocatedAt(1, pt(-20), pt(60)));
        QVERIFY(!turned->isLocatedAt(1, pt(50), pt(20)));
    }

    void handles()
    {
        // Being null depends on the location alone: an owner does not make a handle valid, and a
        // missing owner does not make it null.
        QVERIFY(Handle(nullptr, Handle::NoLocation).isNull());
        ModelBoxObject owner;
        QVERIFY(Handle(&owner, Handle::NoLocation).isNull());
        QVERIFY(!Handle(nullptr, Handle::Top).isNull());

        std::unique_ptr<ModelBoxObject> box(makeBox(Qt::black, Qt::green));
        // The order runs clockwise from the top left corner and matters to code that uses an
        // index, such as at(2) for the top right corner below.
        const QList<Handle::Location> expected = {
            Handle::TopLeft, Handle::Top, Handle::TopRight, Handle::Right,
            Handle::BottomRight, Handle::Bottom, Handle::BottomLeft, Handle::Left};
        QCOMPARE(box->handles().size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(box->handles().at(i).location(), expected.at(i));

        // Handles keep their size on screen, so their size in points shrinks with the scale: 7
        // pixels at scale 2 are 3.5 pt, centred on the corner (100, 0).
        const QRectF square = box->handles().at(2).path(2).boundingRect();
        QCOMPARE(square, QRectF(100 - 1.75, -1.75, 3.5, 3.5));

        // Only a selected object offers handles.
        QVERIFY(box->handleAt(2, pt(100), pt(0))->isNull());
        box->select();
        QCOMPARE(box->handleAt(2, pt(100), pt(0))->location(), Handle::TopRight);
        // At scale 2 a handle reaches 1.75 pt from its centre, so an offset of 1.5 hits and one of
        // 2 misses. At scale 0.5 it reaches 7 pt, which is why x = 106 hits.
        QCOMPARE(box->handleAt(2, pt(101.5), pt(1.5))->location(), Handle::TopRight);
        QVERIFY(box->handleAt(2, pt(102), pt(0))->isNull());
        QVERIFY(box->handleAt(0.5, pt(106), pt(0))->location() == Handle::TopRight);
        QVERIFY(box->handleAt(2, pt(50), pt(25))->isNull());

        // Handles follow the position and the transform.
        box->setPosition(pt(10), pt(10));
        box->rotate(90);
        // The local corner (100, 0) turns to (0, 100) and moves by (10, 10) to (10, 110).
        QCOMPARE(box->handleAt(1, pt(10), pt(110))->location(), Handle::TopRight);
    }

    void unknownHandleLocation()
    {
        const Handle handle(nullptr, Handle::NoLocation);
        QImage image(10, 10, QImage::Format_ARGB32);
        QPainter painter(&image);
        painter.setPen(Qt::red);
        // The catcher has to exist before draw and path are called, since it gathers the warnings
        // of both. The red pen shows whether draw touched the painter before giving up.
        orvo::test::MessageCatcher catcher;
        handle.draw(&painter, 1);
        QCOMPARE(painter.pen().color(), QColor(Qt::red));
        QVERIFY(handle.path(1).isEmpty());
        QCOMPARE(catcher.warnings(),
                 QStringList() << "Unknown Handle location" << "Unknown Handle location");
    }

    void regions_data()
    {
        QTest::addColumn<Region>("region");
        QTest::addColumn<QRectF>("rect");
        QTest::newRow("default") << Region() << QRectF(0, 0, 0, 0);
        // Region takes two corners but QRectF takes a corner and a size. The corners (10, 20) and
        // (0, 5) are put in order, giving the origin (0, 5) and the size 10 x 15.
        QTest::newRow("reversed") << Region(pt(10), pt(20), pt(0), pt(5)) << QRectF(0, 5, 10, 15);
        QTest::newRow("ordered") << Region(pt(-1), pt(2), pt(3), pt(4)) << QRectF(-1, 2, 4, 2);
    }

    void regions()
    {
        QFETCH(Region, region);
        QFETCH(QRectF, rect);
        QCOMPARE(region.rect(), rect);
    }

    void whiteInkAndOutline()
    {
        const WhiteInkSettings ink;
        QVERIFY(ink.printInCmyk);
        QVERIFY(!ink.printInWhite && !ink.useAsWhiteMask && !ink.generateUnderprint
                && !ink.excludeUnderprint);
        QCOMPARE(ink.densityPercent, 100.0);
        QCOMPARE(ink.spread, Distance());
        QCOMPARE(ink.choke, Distance());
        WhiteInkSettings other;
        QVERIFY(ink == other);
        // One differing field is enough to make two settings unequal, and this comparison matters
        // to the signal check below.
        other.choke = pt(0.1);
        QVERIFY(ink != other);

        ModelBoxObject box;
        QSignalSpy changed(&box, &ModelObject::changed);
        // The settings equal those the box already has, so the setter stays silent; the changed
        // choke then gives one signal.
        box.setWhiteInkSettings(WhiteInkSettings());
        QCOMPARE(changed.count(), 0);
        box.setWhiteInkSettings(other);
        QCOMPARE(changed.count(), 1);

        // An outline that is not enabled must have no hover area and leave the picture untouched.
        Outline outline;
        QVERIFY(!outline.isEnabled());
        QVERIFY(outline.hoverPath(1).isEmpty());
        QImage image(10, 10, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        outline.draw(&painter);
        // Painting is finished before the pixels are read.
        painter.end();
        QCOMPARE(image.pixel(0, 0), qRgba(0, 0, 0, 0));
    }

    void shapeDefaults()
    {
        ModelBoxObject box;
        QCOMPARE(box.size(), Size());
        QCOMPARE(box.lineWidth(), pt(1));
        QCOMPARE(box.lineColorNode(), ColorNode(QColor(0, 0, 0)));
        QCOMPARE(box.fillColorNode(), ColorNode(QColor(0, 255, 0)));
        QVERIFY(box.canFill() && box.canLineColor() && box.canLineWidth());
        QVERIFY(!box.canText() && !box.isBarcodeObject());
        QCOMPARE(box.shadowX(), pt(1.3));
        QCOMPARE(box.shadowOpacity(), 0.5);
        QCOMPARE(box.shadowColorNode(), ColorNode(QColor(Qt::black)));

        ModelLineObject line;
        QVERIFY(!line.canFill());
        QVERIFY(line.canLineColor() && line.canLineWidth());
        QCOMPARE(line.lineWidth(), pt(1));

        QSignalSpy changed(&box, &ModelObject::changed);
        // Both values equal the defaults checked above, so neither setter may emit changed.
        box.setLineWidth(pt(1));
        box.setFillColorNode(ColorNode(QColor(0, 255, 0)));
        QCOMPARE(changed.count(), 0);
        box.setLineWidth(pt(2));
        QCOMPARE(changed.count(), 1);
    }

    // A 100 x 50 box with a 10 pt line at (10, 10), shadow offset (5, 5):
    // the probes lie where only the shadow can reach.
    void boxShadow_data()
    {
        // The box fills x 10 to 110 and y 10 to 60, and its line reaches 5 pt further, to 115 and
        // 65. Its shadow ends at 120 and 70, so the probes (117, 40) and (119, 68) see the shadow
        // alone. An opacity of 0.5 gives 127.5, rounded to 128.
        QTest::addColumn<QColor>("line");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<QColor>("shadowColor");
        QTest::addColumn<double>("opacity");
        QTest::addColumn<QPoint>("probe");
        QTest::addColumn<int>("alpha");
        const QColor none(Qt::transparent);
        QTest::newRow("filled, half") << QColor(Qt::black) << QColor(Qt::green)
                                      << QColor(Qt::black) << 0.5 << QPoint(117, 40) << 128;
        QTest::newRow("filled, border reach") << QColor(Qt::black) << QColor(Qt::green)
                                              << QColor(Qt::black) << 1.0 << QPoint(119, 68) << 255;
        // Without a visible line the shadow covers the fill area alone and ends at x = 115, so the
        // probe at 118 stays empty.
        QTest::newRow("filled, no line") << none << QColor(Qt::green) << QColor(Qt::black) << 1.0
                                         << QPoint(118, 40) << 0;
        // The opacity replaces the alpha of the shadow colour, so even a fully transparent colour
        // casts a solid shadow.
        QTest::newRow("clear shadow colour") << none << QColor(Qt::green) << QColor(0, 0, 0, 0)
                                             << 1.0 << QPoint(112, 62) << 255;
        // Without a fill the shadow is a frame: its hole spans x 20 to 110 and y 20 to 60, and its
        // lower bar y 60 to 70.
        QTest::newRow("unfilled, inside") << QColor(Qt::black) << none << QColor(Qt::black) << 1.0
                                          << QPoint(60, 40) << 0;
        QTest::newRow("unfilled, border") << QColor(Qt::black) << none << QColor(Qt::black) << 1.0
                                          << QPoint(60, 68) << 255;
        QTest::newRow("nothing visible") << none << none << QColor(Qt::black) << 1.0
                                         << QPoint(60, 68) << 0;
    }

    void boxShadow()
    {
        QFETCH(QColor, line);
        QFETCH(QColor, fill);
        QFETCH(QColor, shadowColor);
        QFETCH(double, opacity);
        QFETCH(QPoint, probe);
        QFETCH(int, alpha);
        std::unique_ptr<ModelBoxObject> box(makeBox(line, fill, 10));
        box->setPosition(pt(10), pt(10));
        box->setShadow(true);
        box->setShadowX(pt(5));
        box->setShadowY(pt(5));
        box->setShadowOpacity(opacity);
        box->setShadowColorNode(ColorNode(shadowColor));
        // The image must be larger than 120 x 70, where the shadow ends.
        const QImage image = render(*box, 140, 80);
        QCOMPARE(qAlpha(image.pixel(probe)), alpha);
    }

    void ellipseAndFieldColours()
    {
        std::unique_ptr<ModelEllipseObject> ellipse(new ModelEllipseObject(
            pt(0), pt(0), pt(100), pt(50), false, pt(0), ColorNode(QColor(Qt::transparent)),
            ColorNode(QString("colour"))));
        // The hover area uses the literal colour only.
        QVERIFY(ellipse->hoverPath(1).isEmpty());
        ellipse->setFillColorNode(ColorNode(QColor(Qt::red)));
        QVERIFY(ellipse->isLocatedAt(1, pt(50), pt(25)));
        // The point (3, 3) lies in the bounding rectangle but outside the curve, so the hit test
        // has to follow the ellipse itself.
        QVERIFY(!ellipse->isLocatedAt(1, pt(3), pt(3)));

        // Drawn, the field colour comes from the record.
        ellipse->setFillColorNode(ColorNode(QString("colour")));
        merge::Record record;
        record.insert("colour", "#0000ff");
        Variables variables;
        QImage image(100, 50, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        ellipse->draw(&painter, false, record, variables);
        painter.end();
        QCOMPARE(image.pixelColor(50, 25), QColor(Qt::blue));
        QCOMPARE(qAlpha(image.pixel(2, 2)), 0);
    }

    void line()
    {
        // Width and height act as a signed vector here: the line runs from (0, 20) up to (30.6,
        // 9.8). The handle paths are relative to the start point.
        ModelLineObject line(pt(0), pt(20), pt(30.6), pt(-10.2), pt(2), ColorNode(QColor(Qt::red)));
        QCOMPARE(line.handles().size(), 2);
        QCOMPARE(line.handles().at(0).location(), Handle::LineStart);
        QCOMPARE(line.handles().at(1).location(), Handle::LineEnd);
        QCOMPARE(line.handles().at(1).path(1).boundingRect().center(), QPointF(30.6, -10.2));
        QCOMPARE(line.handles().at(0).path(1).boundingRect().center(), QPointF(0, 0));
        QVERIFY(!line.lockAspectRatio());

        // Hit along the line within lw/2 + 2 pixels, not beyond.
        QVERIFY(line.isLocatedAt(1, pt(15.3), pt(14.9)));
        QVERIFY(!line.isLocatedAt(1, pt(15.3), pt(10)));
        QVERIFY(!line.isLocatedAt(1, pt(40), pt(6.6)));

        std::unique_ptr<ModelLineObject> copy(line.clone());
        QCOMPARE(copy->lineWidth(), pt(2));
        QCOMPARE(copy->lineColorNode(), line.lineColorNode());
        QCOMPARE(copy->handles().at(1).owner(), copy.get());

        // A line of zero length has no direction, so it gets no hover area. Drawing it merely has
        // to finish, which is why the image is not examined.
        ModelLineObject dot(pt(5), pt(5), pt(0), pt(0), pt(2), ColorNode(QColor(Qt::red)));
        QVERIFY(dot.hoverPath(1).isEmpty());
        const QImage image = render(dot, 10, 10);
        Q_UNUSED(image);

        // Drawn from the origin to (w, h).
        ModelLineObject drawn(pt(0), pt(20), pt(30), pt(-10), pt(2), ColorNode(QColor(Qt::red)));
        // The line runs from (0, 20) to (30, 10) and so covers its midpoint (15, 15).
        const QImage lineImage = render(drawn, 40, 30);
        QCOMPARE(lineImage.pixelColor(15, 15), QColor(Qt::red));
        QCOMPARE(qAlpha(lineImage.pixel(15, 5)), 0);
    }
};

// The moc output is included right after this because the class with Q_OBJECT is defined in a
// source file, not in a header.
ORVO_TEST_MAIN(TestObjects)
#include "tst_objects.moc"
