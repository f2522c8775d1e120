// The canvas's view: attachment, zoom, resize and settings reactions,
// switches, snapping and guides, driven on the real widget offscreen.

#include "canvas/LabelEditor.h"
#include "canvas/RulerWidget.h"
#include "canvas/UndoRedoModel.h"
#include "canvas/tests/CanvasTestUtil.h"
#include "model/ModelObject.h"
#include "model/Settings.h"
#include "tests/support/TestMain.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>

#include <cmath>

using namespace vestra;
using namespace vestra::model;
using namespace canvastest;

namespace {

// Counts the paint events of whatever widget it is installed on. Returning false passes each event
// on, so the widget still paints.
class PaintCounter : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// A canvas in a resizable scroll area of a given viewport size.
struct Canvas
{
    explicit Canvas(QSize viewport = QSize(400, 300))
    {
        area.setFrameShape(QFrame::NoFrame);
        // A resizable area stretches the editor to the viewport but never below its minimum size.
        // That minimum is what makes the scroll bars appear once the label outgrows the view.
        area.setWidgetResizable(true);
        editor = new LabelEditor(&area);
        area.setWidget(editor);
        area.resize(viewport);
    }
    // Also fits the label to the viewport, so tests that need a fixed scale call setZoomReal()
    // afterwards.
    void attach(Model *m)
    {
        history = std::make_unique<UndoRedoModel>(m);
        editor->setModel(m, history.get());
    }
    QScrollArea area;
    LabelEditor *editor;
    std::unique_ptr<UndoRedoModel> history;
};

// A canvas with its two rulers, wired as the editor page wires them.
struct RuledCanvas
{
    RuledCanvas()
    {
        auto *grid = new QGridLayout(&page);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(0);
        auto *corner = new QWidget;
        // The corner, with no margins or spacing in the grid, puts the canvas 20 pixels in from
        // the page's left edge. The pixel check in screenshotWithRulers() relies on that 20.
        corner->setFixedSize(20, 20);
        area = new QScrollArea;
        area->setWidgetResizable(true);
        editor = new LabelEditor(area);
        area->setWidget(editor);
        top = new RulerWidget(RulerWidget::Horizontal);
        left = new RulerWidget(RulerWidget::Vertical);
        // Adding the widgets to the layout makes them children of the page, which deletes them
        // with itself.
        grid->addWidget(corner, 0, 0);
        grid->addWidget(top, 0, 1);
        grid->addWidget(left, 1, 0);
        grid->addWidget(area, 1, 1);
        QObject::connect(area->horizontalScrollBar(), &QScrollBar::valueChanged, top,
                         &RulerWidget::setScrollValue);
        QObject::connect(area->verticalScrollBar(), &QScrollBar::valueChanged, left,
                         &RulerWidget::setScrollValue);
        // The page is the context object, so the connection ends with it.
        QObject::connect(editor, &LabelEditor::zoomChanged, &page, [this] {
            top->setScale(editor->scale());
            left->setScale(editor->scale());
            top->setLabelOriginPixels(editor->labelX0Pixels());
            left->setLabelOriginPixels(editor->labelY0Pixels());
        });
        page.resize(640, 480);
    }
    void attach(Model *m)
    {
        history = std::make_unique<UndoRedoModel>(m);
        editor->setModel(m, history.get());
    }
    // Where each ruler puts 0 against where the canvas draws the label's
    // top-left corner, in viewport pixels; empty when they agree.
    QString rulerMismatch() const
    {
        // Widget pixels minus the scroll value give viewport pixels: an origin at 8 scrolled by
        // 300 lies at −292. The rulers must arrive at the same number from their own copies.
        const QPointF corner(editor->labelX0Pixels() - area->horizontalScrollBar()->value(),
                             editor->labelY0Pixels() - area->verticalScrollBar()->value());
        const QPointF rulers(top->labelOriginPixels() - top->scrollValue(),
                             left->labelOriginPixels() - left->scrollValue());
        // Positions are differences of doubles and get a tiny tolerance. The scales are handed
        // over unchanged, so they must be exactly equal.
        if (std::fabs(corner.x() - rulers.x()) < 1e-9 && std::fabs(corner.y() - rulers.y()) < 1e-9
            && top->scale() == editor->scale() && left->scale() == editor->scale())
            return QString();
        return QStringLiteral("label corner at %1,%2, rulers put 0 at %3,%4 (scale %5, rulers %6)")
            .arg(corner.x()).arg(corner.y()).arg(rulers.x()).arg(rulers.y())
            .arg(editor->scale()).arg(top->scale());
    }
    QWidget page;
    QScrollArea *area;
    LabelEditor *editor;
    RulerWidget *top;
    RulerWidget *left;
    std::unique_ptr<UndoRedoModel> history;
};

// Sets all four grid settings together, as any one left over from an earlier test would shift the
// snap results.
void setGrid(double spacingPt, int subdivisions, Settings::GridOrigin origin)
{
    Settings::setUnits(Units::pt());
    Settings::setGridSpacing(Distance::pt(spacingPt));
    Settings::setGridSubdivisionCount(subdivisions);
    Settings::setGridOrigin(origin);
}

} // namespace

// init() runs before each test and restores the 9 pt grid, because the Settings are static and
// several tests change them. Most numbers below build on that grid and on 96 ÷ 72 = 4/3 pixels per
// point at zoom 1.
class TestLabelEditorView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        LabelEditor::setPhysicalDpiOverride(96);
    }

    void init()
    {
        setGrid(9, 1, Settings::TOP_LEFT);
    }

    void initialState()
    {
        Canvas c;
        LabelEditor *e = c.editor;
        QCOMPARE(e->zoom(), 1.0);
        QVERIFY(e->markupVisible() && e->qridVisible() && e->guidesVisible());
        QVERIFY(!e->prepressZonesVisible());
        QVERIFY(e->snapToGrid() && e->snapToGuides() && e->snapToObjects());
        QVERIFY(e->hasMouseTracking());
        QCOMPARE(e->focusPolicy(), Qt::StrongFocus);
        QVERIFY(e->acceptDrops());
        // Without a document zoom operations do nothing.
        QSignalSpy zoom(e, &LabelEditor::zoomChanged);
        e->zoomIn();
        e->zoomToFit();
        e->zoomByFactor(2, QPoint(1, 1));
        QCOMPARE(zoom.count(), 0);
        // The 9 pt grid is on and would pull 13 to 9, but without a document there is nothing to
        // snap to and the value comes back as it was.
        QCOMPARE(e->snapX(pt(13)), pt(13));
    }

    void scaleAndLadder()
    {
        auto model = makeModel(144, 72);
        Canvas c;
        c.attach(model.get());
        LabelEditor *e = c.editor;
        e->setZoomReal(1, false);
        // Scales are compared as rounded integers: 4/3 × 10000 gives 13333, and at zoom 8 it is
        // 32/3 × 10000, or 106667.
        QCOMPARE(qRound(e->scale() * 10000), 13333);
        e->setZoomReal(8, false);
        QCOMPARE(qRound(e->scale() * 10000), 106667);
        QVERIFY(e->isZoomMax());

        QSignalSpy zoom(e, &LabelEditor::zoomChanged);
        e->zoomToFit();
        QVERIFY(e->zoomToFitFlag());
        // The second argument is the fit flag. It is set here so that the next step can show
        // zoomIn() clearing it although the zoom cannot rise.
        e->setZoomReal(8, true);
        e->zoomIn(); // stays at 8 but frees the zoom and tells
        QCOMPARE(e->zoom(), 8.0);
        QVERIFY(!e->zoomToFitFlag());
        // One signal each from zoomToFit(), setZoomReal() and zoomIn(), the last one without a
        // change of zoom.
        QCOMPARE(zoom.count(), 3);
        e->setZoomReal(0.33, true);
        e->zoomOut();
        QCOMPARE(e->zoom(), 0.33);
        QVERIFY(e->isZoomMin());
        QVERIFY(!e->zoomToFitFlag());
        // From 0.9, one step in goes to 1.5 and not to the closer 1.0.
        e->setZoomReal(0.9, false);
        e->zoomIn();
        QCOMPARE(e->zoom(), 1.5);
        e->zoom1To1();
        QCOMPARE(e->zoom(), 1.0);
    }

    void fitAndMinimumSize()
    {
        auto model = makeModel(144, 72);
        Canvas c(QSize(400, 300));
        c.attach(model.get()); // attaching fits
        // Fitting leaves 16 pixels free in each direction. Across, (400 − 16) ÷ 144 × 0.75 = 2;
        // down, (300 − 16) ÷ 72 × 0.75 = 2.96. The smaller value wins.
        QCOMPARE(c.editor->zoom(), 2.0);
        QVERIFY(c.editor->zoomToFitFlag());
        // 144 × 2.6667 + 16 = 400, 72 × 2.6667 + 16 = 208
        QCOMPARE(c.editor->minimumSize(), QSize(400, 208));

        // Rotated: the minimum size follows the turned label.
        model->setRotate(true);
        c.editor->setZoomReal(1, false);
        // 72 × 4/3 + 16 = 112 wide and 144 × 4/3 + 16 = 208 high, the sides exchanged against the
        // unturned label.
        QCOMPARE(c.editor->minimumSize(), QSize(int(72 * 4 / 3.0 + 16), int(144 * 4 / 3.0 + 16)));
    }

    void fittedZoomFollowsResizeAndSize()
    {
        auto model = makeModel(144, 72);
        Canvas c(QSize(400, 300));
        // Qt holds back resize events until a widget is shown, so the refit on resize needs a
        // visible window.
        c.area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c.area));
        c.attach(model.get());
        QCOMPARE(c.editor->zoom(), 2.0);

        QSignalSpy zoom(c.editor, &LabelEditor::zoomChanged);
        c.area.resize(760, 600); // (760 − 16) ÷ 144 × 0.75 = 3.875
        QTRY_COMPARE(c.editor->zoom(), 3.875);
        QVERIFY(zoom.count() >= 1);

        model->setTmplate(rectTemplate(288, 72)); // label size change refits
        // (760 − 16) ÷ 288 × 0.75 = 1.9375. No event pass comes before the check, so the refit has
        // to happen directly on the model's change.
        QCOMPARE(c.editor->zoom(), (760 - 16) / 288.0 * 0.75);

        // A free zoom recentres on resize and tells whoever reads the origin.
        c.editor->setZoomReal(1, false);
        // Lets the resize caused by the new zoom run first. Otherwise its signal could be counted
        // with the one from the window resize below.
        QCoreApplication::processEvents();
        zoom.clear();
        c.area.resize(900, 700);
        QTRY_COMPARE(c.editor->width(), 900);
        // The zoom stays at 1, yet exactly one signal must come, because listeners such as the
        // rulers have to read the new origin.
        QCOMPARE(zoom.count(), 1);
        QCOMPARE(c.editor->zoom(), 1.0);
        // 900 ÷ 4/3 = 675 pt of canvas, less the 288 pt label and halved, gives 193.5 pt on each
        // side.
        QCOMPARE(c.editor->x0().pt(), (900 / c.editor->scale() - 288) / 2);
        QCOMPARE(c.editor->labelX0Pixels(), c.editor->scale() * c.editor->x0().pt());
    }

    // Zooming about a pixel must keep the label point under the pointer in place. The test records
    // that point, zooms from 2 to 3, then looks up what lies at the same viewport position.
    void zoomAboutPointer()
    {
        auto model = makeModel(400, 300);
        Canvas c(QSize(400, 300));
        c.area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c.area));
        c.attach(model.get());
        c.editor->setZoomReal(2, false);
        // The canvas has to grow to the size for zoom 2 before the scroll bars have the range to
        // accept 300 and 200.
        QCoreApplication::processEvents();
        c.area.horizontalScrollBar()->setValue(300);
        c.area.verticalScrollBar()->setValue(200);

        const QPoint pixel(500, 380); // widget pixel, inside the viewport
        const auto labelPoint = [&](QPoint p) {
            return QPointF(p.x() / c.editor->scale() - c.editor->x0().pt(),
                           p.y() / c.editor->scale() - c.editor->y0().pt());
        };
        const QPointF before = labelPoint(pixel);
        // The pointer stays at (200, 180) in the viewport while the widget moves beneath it, so
        // its new widget pixel is this position plus the new scroll values.
        const QPoint inViewport = pixel - QPoint(300, 200);

        QSignalSpy zoom(c.editor, &LabelEditor::zoomChanged);
        c.editor->zoomByFactor(1.5, pixel);
        QVERIFY(zoom.count() >= 1); // the zoom, and the grown widget's new origin
        QCOMPARE(c.editor->zoom(), 3.0);
        const QPoint scroll(c.area.horizontalScrollBar()->value(),
                            c.area.verticalScrollBar()->value());
        const QPointF after = labelPoint(inViewport + scroll);
        // Scroll bars hold whole pixels, so the point can't be kept exactly; less than 1 pt of
        // drift is accepted.
        QVERIFY2(std::fabs(after.x() - before.x()) < 1 && std::fabs(after.y() - before.y()) < 1,
                 qPrintable(QString("%1,%2 vs %3,%4").arg(before.x()).arg(before.y())
                                .arg(after.x()).arg(after.y())));

        c.editor->setZoomReal(8, false);
        zoom.clear();
        // At the maximum of 8 a larger factor changes nothing, and a factor of 0 is ignored.
        // Neither may emit a signal.
        c.editor->zoomByFactor(1.12, pixel);
        c.editor->zoomByFactor(0, pixel);
        QCOMPARE(zoom.count(), 0);
        QCOMPARE(c.editor->zoom(), 8.0);
    }

    void detaching()
    {
        auto model = makeModel(144, 72);
        Canvas c;
        c.attach(model.get());
        c.editor->addVerticalGuide(pt(20));
        QSignalSpy zoom(c.editor, &LabelEditor::zoomChanged);
        c.editor->setModel(nullptr, nullptr);
        // Detaching also tells listeners, once, since scale and origin fall back to their values
        // without a document.
        QCOMPARE(zoom.count(), 1);
        QCOMPARE(c.editor->zoom(), 1.0);
        QCOMPARE(c.editor->scale(), 96 / 72.0);
        QCOMPARE(c.editor->x0(), pt(0));
        QCOMPARE(c.editor->y0(), pt(0));
        QCOMPARE(c.editor->minimumSize(), c.area.maximumViewportSize());
        QCOMPARE(c.editor->verticalGuides(), QList<Distance>{pt(20)}); // guides carry over
        // The old document no longer reaches the canvas.
        model->setTmplate(rectTemplate(10, 10));
        // The count still stands at 1, so the resized old model triggered no refit.
        QCOMPARE(zoom.count(), 1);
    }

    void switchesAndRepaints()
    {
        auto model = makeModel(144, 72);
        Canvas c;
        c.area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c.area));
        c.attach(model.get());
        PaintCounter counter;
        c.editor->installEventFilter(&counter);
        // Paints still pending from showing and attaching are delivered first and then dropped
        // from the count.
        QCoreApplication::processEvents();
        counter.count = 0;
        c.editor->setSnapToGrid(false);
        c.editor->setSnapToGuides(false);
        c.editor->setSnapToObjects(false);
        // The snap switches affect later moves and nothing on screen, so they must not cause a
        // repaint.
        QCoreApplication::processEvents();
        QCOMPARE(counter.count, 0);
        QVERIFY(!c.editor->snapToGrid() && !c.editor->snapToGuides() && !c.editor->snapToObjects());
        c.editor->setGridVisible(false);
        // update() paints later from the event loop, which is why the count is polled. It runs on,
        // so the next switch brings it to 2.
        QTRY_COMPARE(counter.count, 1);
        QVERIFY(!c.editor->qridVisible());
        c.editor->setPrepressZonesVisible(true);
        QTRY_COMPARE(counter.count, 2);
    }

    // Modes work without a document, as none is attached here.
    void modes()
    {
        Canvas c;
        c.editor->createLineMode();
        QCOMPARE(c.editor->state(), int(LabelEditor::CreateIdleState));
        c.editor->arrowMode();
        QCOMPARE(c.editor->state(), int(LabelEditor::IdleState));
        QCOMPARE(c.editor->cursor().shape(), Qt::ArrowCursor);
    }

    void stepSizeFollowsSettings()
    {
        Canvas c;
        Settings::setUnits(Units::mm());
        Settings::setGridSpacing(Distance::mm(5));
        Settings::setGridSubdivisionCount(4);
        // 5 mm ÷ 4 = 1.25 mm, compared in thousandths to stay clear of rounding noise.
        QCOMPARE(qRound(c.editor->stepSize().mm() * 1000), 1250);
        Settings::setGridSpacing(Distance::mm(0.1));
        Settings::setGridSubdivisionCount(16);
        // 0.1 mm ÷ 16 would be 0.00625 mm; the step comes out as 0.01 mm instead.
        QCOMPARE(c.editor->stepSize(), Distance(0.01, Units::mm()));
    }

    // A guide of −1 means that the row has none.
    void gridAndGuideSnapping_data()
    {
        QTest::addColumn<double>("spacing");
        QTest::addColumn<bool>("center");
        QTest::addColumn<double>("guide");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("snapped");
        QTest::newRow("13 -> 9") << 9.0 << false << -1.0 << 13.0 << 9.0;
        QTest::newRow("13.5 -> 18") << 9.0 << false << -1.0 << 13.5 << 18.0;
        QTest::newRow("4 -> 0") << 9.0 << false << -1.0 << 4.0 << 0.0;
        // 11 lies 1 from the guide and 2 from the grid line at 9, so the nearer guide wins.
        QTest::newRow("guide 12 wins 11") << 9.0 << false << 12.0 << 11.0 << 12.0;
        // 10.5 lies 1.5 from both the grid line and the guide; on a tie the grid wins.
        QTest::newRow("tie 10.5 stays 9") << 9.0 << false << 12.0 << 10.5 << 9.0;
        // The grid runs outward from the centre at 50, so its first line on the label is 50 − 5 ×
        // 9 = 5.
        QTest::newRow("center 3 -> 5") << 9.0 << true << -1.0 << 3.0 << 5.0;
        QTest::newRow("no grid, guide") << 0.0 << false << 12.0 << 10.0 << 12.0;
    }

    void gridAndGuideSnapping()
    {
        QFETCH(double, spacing);
        QFETCH(bool, center);
        QFETCH(double, guide);
        QFETCH(double, x);
        QFETCH(double, snapped);
        setGrid(spacing, 1, center ? Settings::CENTER : Settings::TOP_LEFT);
        auto model = makeModel(100, 100);
        Canvas c;
        c.attach(model.get());
        c.editor->setZoomReal(1, false);
        // The reach is 8 screen pixels, and 8 ÷ 4/3 = 6 pt at zoom 1.
        QCOMPARE(c.editor->snapTolerance(), pt(6));
        if (guide >= 0) {
            c.editor->addVerticalGuide(pt(guide));
            // Both axes get the same guide, so snapPoint() must give the same result for x and y.
            c.editor->addHorizontalGuide(pt(guide));
        }
        QCOMPARE(c.editor->snapX(pt(x)), pt(snapped));
        Distance px = pt(x), py = pt(x);
        c.editor->snapPoint(px, py);
        QCOMPARE(px, pt(snapped));
        if (!center)
            QCOMPARE(py, pt(snapped));

        c.editor->setSnapToGrid(false);
        c.editor->setSnapToGuides(false);
        QCOMPARE(c.editor->snapX(pt(x)), pt(x));
    }

    void toleranceFollowsZoom()
    {
        auto model = makeModel(100, 100);
        Canvas c;
        c.attach(model.get());
        c.editor->setZoomReal(0.33, false);
        // The reach is fixed in pixels, so it grows in points as the zoom falls: 8 ÷ (0.33 × 4/3)
        // = 18.18 pt. At zoom 8 it shrinks to 0.75 pt.
        QCOMPARE(qRound(c.editor->snapTolerance().pt() * 100), 1818);
        c.editor->setZoomReal(8, false);
        QCOMPARE(c.editor->snapTolerance().pt(), 0.75);
    }

    void rotatedSnapping()
    {
        auto model = makeModel(100, 50, true);
        Canvas c;
        c.attach(model.get());
        c.editor->setZoomReal(1, false);
        QCOMPARE(model->w(), pt(50));
        c.editor->addVerticalGuide(pt(80));
        // The limit is the displayed width of 50, not the frame's 100. The horizontal guide is
        // held to 100 in the same way.
        QCOMPARE(c.editor->verticalGuides(), QList<Distance>{pt(50)});
        c.editor->addHorizontalGuide(pt(120));
        QCOMPARE(c.editor->horizontalGuides(), QList<Distance>{pt(100)});
        // The guides at the edges would otherwise compete with the grid in the next checks.
        c.editor->clearGuides();
        // The grid turns with the label. Down the page its lines count from the bottom edge, 100 −
        // 9 = 91, while across they still count from the left, so 13 goes to 9.
        QCOMPARE(c.editor->snapY(pt(90)), pt(91));
        QCOMPARE(c.editor->snapX(pt(13)), pt(9));
        // Object snapping aims at the label as displayed: 0, 25, 50 across.
        ModelObject *box = addBox(model.get(), 0, 0, 10, 10);
        // The list holds the coordinates that may snap, and the first argument is the position to
        // correct. 47 is 3 short of the edge at 50, so 0 becomes 3.
        QCOMPARE(c.editor->snapCoordinateToObjects(pt(0), {pt(47)}, {box}, true), pt(3));
    }

    void objectSnapping()
    {
        // With the grid off, the results below come from objects and the label itself.
        setGrid(0, 1, Settings::TOP_LEFT);
        auto model = makeModel(300, 100);
        Canvas c;
        c.attach(model.get());
        c.editor->setZoomReal(1, false);
        ModelObject *sel = addBox(model.get(), 0, 40, 20, 10);
        addBox(model.get(), 50, 0, 50, 10);
        ModelObject *right = addBox(model.get(), 160, 0, 40, 10);
        model->selectObject(sel);

        // Between edges at 100 and 160 the 20-pt selection centres at 120–140.
        QCOMPARE(c.editor->snapMoveToEqualSpacing(pt(117), pt(0), true), pt(120));
        QCOMPARE(c.editor->snapMoveX(pt(117), pt(0)), pt(120));
        QVERIFY(c.editor->snapIndicatorXVisible());
        QCOMPARE(c.editor->snapIndicatorX(), pt(120));

        // Edge in reach, no gap to centre in: snaps onto the edge.
        right->setVisible(false);
        Distance target;
        // The three coordinates are the selection's left, middle and right at 27. The right one,
        // 47, is 3 from the edge at 50, so the position moves to 30 and the target reports 50.
        QCOMPARE(c.editor->snapCoordinateToObjects(pt(27), {pt(27), pt(37), pt(47)}, {sel}, true,
                                                   &target),
                 pt(30));
        QCOMPARE(target, pt(50));
        QCOMPARE(c.editor->snapMoveX(pt(27), pt(0)), pt(30));
        // The indicator marks the edge that was hit, not the selection's new position.
        QCOMPARE(c.editor->snapIndicatorX(), pt(50));
        // Nothing in reach: no line.
        QCOMPARE(c.editor->snapMoveX(pt(250), pt(0)) , pt(250));
        QVERIFY(!c.editor->snapIndicatorXVisible());

        right->setVisible(true);
        c.editor->setSnapToObjects(false);
        QCOMPARE(c.editor->snapMoveX(pt(117), pt(0)), pt(117));
        QVERIFY(!c.editor->snapIndicatorXVisible());
        QCOMPARE(c.editor->snapCoordinateToObjects(pt(27), {pt(27)}, {}, true), pt(27));
    }

    // Equal spacing and edge snapping both have a target in reach, and the shorter move decides.
    // The boxes are placed so that the selection's right side meets the label's centre just as the
    // selection nears the middle of the gap.
    void edgeAgainstSpacingTie()
    {
        setGrid(0, 1, Settings::TOP_LEFT);
        auto model = makeModel(886, 100); // the label's centre, 443, is an edge target
        Canvas c;
        c.attach(model.get());
        c.editor->setZoomReal(1, false);
        ModelObject *sel = addBox(model.get(), 0, 40, 20, 10);
        addBox(model.get(), 300, 0, 100, 10); // 300..400
        addBox(model.get(), 460, 0, 40, 10);  // 460..500: centred in the gap is 420..440
        model->selectObject(sel);
        // Move to 421: spacing wants −1 (420); the selection's max 441 is 2 from 443.
        QCOMPARE(c.editor->snapMoveX(pt(421), pt(0)), pt(420));
        // Move to 422: spacing −2, edge +1 (max 442 → 443): the edge is nearer.
        QCOMPARE(c.editor->snapMoveX(pt(422), pt(0)), pt(423));
        QCOMPARE(c.editor->snapIndicatorX(), pt(443));
        // Move to 421.5: spacing −1.5, edge +1.5: the edge wins the tie.
        QCOMPARE(c.editor->snapMoveX(pt(421.5), pt(0)), pt(423));
    }

    void guides()
    {
        auto model = makeModel(300, 200);
        Canvas c;
        c.attach(model.get());
        c.editor->setZoomReal(1, false);
        c.editor->addVerticalGuide(pt(500));
        // A guide beyond the label is pulled to its edge when added, unlike one dragged there,
        // which is removed further down.
        QCOMPARE(c.editor->verticalGuides(), QList<Distance>{pt(300)});
        c.editor->clearGuides();

        c.editor->addVerticalGuide(pt(40));
        c.editor->addVerticalGuide(pt(40));
        c.editor->addVerticalGuide(pt(10));
        // The list is kept sorted, and duplicates stay.
        QCOMPARE(c.editor->verticalGuides(), (QList<Distance>{pt(10), pt(40), pt(40)}));
        // 42 is 2 pt from both guides at 40, and the first of them is reported. At 100 no guide is
        // within the 6 pt reach.
        QCOMPARE(c.editor->verticalGuideIndexAt(pt(42)), 1);
        QCOMPARE(c.editor->verticalGuideIndexAt(pt(100)), -1);

        // Dragging: below zero removes, zero keeps.
        c.editor->beginGuideDrag(true, 1);
        QCOMPARE(c.editor->state(), int(LabelEditor::GuideDragState));
        QCOMPARE(c.editor->cursor().shape(), Qt::SplitHCursor);
        c.editor->updateGuideDrag(pt(-1), pt(0));
        // During a drag the guide keeps its position off the label, unclamped and unsorted. The
        // release decides whether it stays.
        QCOMPARE(c.editor->verticalGuides().at(1), pt(-1));
        c.editor->endGuideDrag(pt(-1), pt(0));
        QCOMPARE(c.editor->verticalGuides(), (QList<Distance>{pt(10), pt(40)}));
        QCOMPARE(c.editor->state(), int(LabelEditor::IdleState));
        QCOMPARE(c.editor->cursor().shape(), Qt::ArrowCursor);

        c.editor->beginGuideDrag(true, 1);
        c.editor->updateGuideDrag(pt(0), pt(0));
        c.editor->endGuideDrag(pt(0), pt(0));
        // The guide dragged from 40 to 0 is sorted in again, so it now comes before the one at 10.
        // Indexes from before a drag no longer hold afterwards.
        QCOMPARE(c.editor->verticalGuides(), (QList<Distance>{pt(0), pt(10)}));

        c.editor->addHorizontalGuide(pt(50));
        c.editor->beginGuideDrag(false, 0);
        QCOMPARE(c.editor->cursor().shape(), Qt::SplitVCursor);
        // For a horizontal guide y decides, and 201 is just past the 200 pt height.
        c.editor->endGuideDrag(pt(0), pt(201));
        QVERIFY(c.editor->horizontalGuides().isEmpty());
    }

    void guidesWithoutDocument()
    {
        Canvas c;
        c.editor->addVerticalGuide(pt(500));
        c.editor->addVerticalGuide(pt(-5));
        // Without a document there are no limits, so the guides are neither clamped nor sorted.
        // Attaching the 300 pt label does both, and −5 becomes 0.
        QCOMPARE(c.editor->verticalGuides(), (QList<Distance>{pt(500), pt(-5)}));
        auto model = makeModel(300, 200);
        c.attach(model.get());
        QCOMPARE(c.editor->verticalGuides(), (QList<Distance>{pt(0), pt(300)}));
        // A smaller label pulls them in.
        model->setTmplate(rectTemplate(100, 100));
        QCOMPARE(c.editor->verticalGuides(), (QList<Distance>{pt(0), pt(100)}));
    }

    // The rulers put 0 on the label's edge after whatever moved it: a zoom
    // step and back (the canvas shrinks only after the zoom), a turned label,
    // a resized window.
    void rulersFollowTheLabelOrigin_data()
    {
        // The row's name is also its data, and the test picks its action by comparing that text. A
        // new row needs a matching branch there, or it would test no change at all.
        QTest::addColumn<QString>("change");
        for (const char *change : {"zoom in and out", "zoom out and in", "zoom to 1:1", "rotate",
                                   "resize", "scroll"})
            QTest::newRow(change) << QString::fromLatin1(change);
    }

    void rulersFollowTheLabelOrigin()
    {
        QFETCH(QString, change);
        auto model = makeModel(Distance::mm(100).pt(), Distance::mm(60).pt());
        RuledCanvas c;
        c.page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c.page));
        c.attach(model.get());
        c.editor->setZoomReal(1.5, false);
        QCoreApplication::processEvents();
        // Rulers and canvas must agree before the change, so that a mismatch afterwards can be put
        // down to it.
        QCOMPARE(c.rulerMismatch(), QString());
        const double x0 = c.editor->labelX0Pixels();

        if (change == "zoom in and out") {
            c.editor->zoomIn();
            // Lets the canvas take its new size between the two steps, so that the second one
            // starts from a settled layout.
            QCoreApplication::processEvents();
            c.editor->zoomOut();
        } else if (change == "zoom out and in") {
            c.editor->zoomOut();
            QCoreApplication::processEvents();
            c.editor->zoomIn();
        } else if (change == "zoom to 1:1") {
            c.editor->zoom1To1();
        } else if (change == "rotate") {
            model->setRotate(true);
        } else if (change == "resize") {
            c.page.resize(900, 600);
        } else if (change == "scroll") {
            c.editor->zoomIn();
            QCoreApplication::processEvents();
            c.area->horizontalScrollBar()->setValue(c.area->horizontalScrollBar()->maximum() / 3);
            c.area->verticalScrollBar()->setValue(c.area->verticalScrollBar()->maximum() / 2);
        }
        QCoreApplication::processEvents();
        QCOMPARE(c.rulerMismatch(), QString());
        if (change.startsWith("zoom") && change.contains("and"))
            QCOMPARE(c.editor->labelX0Pixels(), x0);
    }

    // Rulers around the canvas at zoom 4, scrolled to the middle.
    void screenshotWithRulers()
    {
        setGrid(Distance::mm(5).pt(), 4, Settings::TOP_LEFT);
        auto model = makeModel(Distance::mm(100).pt(), Distance::mm(60).pt());
        addBox(model.get(), 20, 20, 100, 60);
        RuledCanvas c;
        c.page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c.page));
        c.attach(model.get());
        LabelEditor *editor = c.editor;
        editor->setZoomReal(4, false);
        QCoreApplication::processEvents();
        QScrollBar *h = c.area->horizontalScrollBar();
        QScrollBar *v = c.area->verticalScrollBar();
        // The middle of the range keeps the label's origin scrolled out of view, so the rulers
        // have to cope with a negative position for 0.
        h->setValue((h->minimum() + h->maximum()) / 2);
        v->setValue((v->minimum() + v->maximum()) / 2);
        QCoreApplication::processEvents();
        // At zoom 4 the label is about 1512 pixels wide and 907 high, more than the page in both
        // directions. Without scrolling, the checks below would prove little.
        QVERIFY(h->maximum() > 0 && v->maximum() > 0);
        QCOMPARE(c.top->scrollValue(), h->value());
        QCOMPARE(c.rulerMismatch(), QString());
        const QImage shot = c.page.grab().toImage();
        QVERIFY(shot.save(QStringLiteral(ORVO_BINARY_DIR "/canvas-rulers-zoom4.png")));
        // The label's 50 mm mark on the top ruler sits where the canvas shows it.
        const int x50 = 20 + qRound((Distance::mm(50).pt() + editor->x0().pt()) * editor->scale())
                        - h->value();
        // Row 19 is the last one above the canvas, so the tick must reach down to the ruler's
        // lower edge in the text colour.
        QCOMPARE(shot.pixel(x50, 19), c.top->palette().color(QPalette::Text).rgb());
    }
};

ORVO_TEST_MAIN(TestLabelEditorView)
#include "tst_label_editor_view.moc"
