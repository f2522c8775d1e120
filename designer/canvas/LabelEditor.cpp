/*
 * Keeps the view of one label: the zoom, the scale and origin that map points to pixels, the
 * guides, and the snapping that the input code applies to pointer positions. A widget pixel is
 * (point + origin) × scale. setModel attaches a document and fits it; zoom changes and label size
 * changes then recompute the scale first and the origin second, because the origin is derived from
 * the scale. zoomChanged tells listeners to read the new values. The snap methods gather the
 * switches, settings and object bounds, and leave the arithmetic to the canvas functions.
 */
#include "canvas/LabelEditor.h"

#include "canvas/Cursors.h"
#include "canvas/UndoRedoModel.h"
#include "model/Frame.h"
#include "model/FrameRect.h"
#include "model/Model.h"
#include "model/ModelObject.h"
#include "model/Settings.h"

#include <QCoreApplication>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>

namespace vestra {

using model::Distance;
using model::Settings;

namespace {

// Shared by every editor; 0 or less means the widget's own resolution. Setting it alters no scale
// until the next zoom, label size or model change recomputes one.
double sDpiOverride = 0;

} // namespace

LabelEditor::LabelEditor(QScrollArea *scrollArea, QWidget *parent)
    : QWidget(parent), mScrollArea(scrollArea)
{
    // Without tracking, moves with no button down would not arrive, and the hover cursors and
    // pointerMoved depend on them.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    connect(Settings::instance(), &Settings::changed, this, &LabelEditor::onSettingsChanged);
    // This first call gives mStepSize its value, which would otherwise wait for a settings change.
    onSettingsChanged();
}

LabelEditor::~LabelEditor() = default;

void LabelEditor::setPhysicalDpiOverride(double dpi)
{
    sDpiOverride = dpi;
}

double LabelEditor::physicalDpi() const
{
    return sDpiOverride > 0 ? sDpiOverride : physicalDpiX();
}

double LabelEditor::labelW() const
{
    return mModel ? mModel->w().pt() : 0;
}

double LabelEditor::labelH() const
{
    return mModel ? mModel->h().pt() : 0;
}

Distance LabelEditor::snapTolerance() const
{
    // Dividing by the scale keeps the reach constant on screen: at 96 dpi and zoom 1 the scale is
    // 96 / 72 = 1.333, which gives 6 points, and zoom 2 gives 3.
    return Distance::pt(8.0 / mScale);
}

// Attaching

void LabelEditor::setModel(model::Model *model, UndoRedoModel *undoRedoModel)
{
    if (mModel) {
        // A null slot drops all of this editor's connections to the signal, so changed loses both
        // onModelChanged and invalidateSoftProof. Left in place, they would run twice once the
        // same model was attached again.
        disconnect(mModel, &model::Model::changed, this, nullptr);
        disconnect(mModel, &model::Model::selectionChanged, this, nullptr);
        disconnect(mModel, &model::Model::sizeChanged, this, nullptr);
    }
    mModel = model;
    mUndoRedoModel = undoRedoModel;

    if (mModel && mUndoRedoModel) {
        // The guides outlive a change of model, so they are normalized against the new label's
        // size.
        normalizeGuides();
        zoomToFit();
        connect(mModel, &model::Model::changed, this, &LabelEditor::onModelChanged);
        connect(mModel, &model::Model::selectionChanged, this, qOverload<>(&QWidget::update));
        connect(mModel, &model::Model::sizeChanged, this, &LabelEditor::onModelSizeChanged);
        connect(mModel, &model::Model::changed, this, &LabelEditor::invalidateSoftProof);
        connect(mModel, &model::Model::sizeChanged, this, &LabelEditor::invalidateSoftProof);
        invalidateSoftProof();
        update();
        return;
    }

    // Reached when either pointer is null: any gesture in progress is dropped and the view returns
    // to zoom 1 with its origin at zero. The guide lists stay as they are.
    mState = IdleState;
    mSelectRegionVisible = false;
    mSelectRegion = model::Region();
    mResizeHandle = model::Handle(nullptr, model::Handle::NoLocation);
    mCreateObject = nullptr;
    mZoomToFitFlag = false;
    mZoom = 1.0;
    mScale = physicalDpi() / 72.0;
    mX0 = Distance();
    mY0 = Distance();
    mSnapIndicatorXVisible = false;
    mSnapIndicatorYVisible = false;
    setMinimumSize(mScrollArea ? mScrollArea->maximumViewportSize() : QSize(0, 0));
    update();
    emit zoomChanged();
}

void LabelEditor::onModelChanged()
{
    // moveSelectionAndRepaint sets the flag while it edits and then updates just the touched area;
    // a full update here would cancel that saving.
    if (!mRepaintRequested)
        update();
}

// View and snap switches

void LabelEditor::setGridVisible(bool visible)
{
    mGridVisible = visible;
    update();
}

void LabelEditor::setMarkupVisible(bool visible)
{
    mMarkupVisible = visible;
    update();
}

void LabelEditor::setGuidesVisible(bool visible)
{
    // Hidden guides cannot be picked up with the pointer, but snapX and snapY still use them while
    // mSnapToGuides is on.
    mGuidesVisible = visible;
    update();
}

void LabelEditor::setPrepressZonesVisible(bool visible)
{
    mPrepressZonesVisible = visible;
    update();
}

void LabelEditor::setSnapToGrid(bool on)
{
    mSnapToGrid = on;
}

void LabelEditor::setSnapToGuides(bool on)
{
    mSnapToGuides = on;
}

void LabelEditor::setSnapToObjects(bool on)
{
    mSnapToObjects = on;
}

// Zoom

void LabelEditor::zoomIn()
{
    if (!mModel)
        return;
    // Stepping clears the fit flag, so later resizes keep the chosen zoom.
    setZoomReal(canvas::ladderZoomIn(mZoom), false);
}

void LabelEditor::zoomOut()
{
    if (!mModel)
        return;
    setZoomReal(canvas::ladderZoomOut(mZoom), false);
}

void LabelEditor::zoom1To1()
{
    if (!mModel)
        return;
    setZoomReal(1.0, false);
}

void LabelEditor::zoomToFit()
{
    if (!mModel)
        return;
    // maximumViewportSize is the viewport as it would be without scroll bars, so the fit does not
    // flip as the bars appear and vanish.
    const QSize viewport = mScrollArea ? mScrollArea->maximumViewportSize() : size();
    setZoomReal(canvas::fitZoom(viewport, labelW(), labelH(), physicalDpi()), true);
}

// Takes the zoom as given; keeping it within limits is the caller's task. The scale must be set
// before the minimum size and the origin, which are computed from it, and zoomChanged comes last
// so that listeners read finished values. Zoom 1.5 at 96 dpi gives a scale of 2 pixels per point.
void LabelEditor::setZoomReal(double zoom, bool zoomToFitFlag)
{
    if (!mModel)
        return;
    mZoom = zoom;
    mZoomToFitFlag = zoomToFitFlag;
    mScale = zoom * physicalDpi() / 72.0;
    updateMinimumSizeAndOrigin();
    update();
    emit zoomChanged();
}

void LabelEditor::zoomByFactor(double factor, const QPoint &pixel)
{
    if (!mModel || factor <= 0)
        return;
    const double newZoom = canvas::clampedZoom(mZoom * factor);
    // At a zoom limit nothing changes, and the fit flag survives.
    if (canvas::sameValue(newZoom, mZoom))
        return;
    // Saved because setZoomReal overwrites them, and the scroll delta needs the old values as well
    // as the new.
    const double oldScale = mScale;
    const double oldX0 = mX0.pt();
    const double oldY0 = mY0.pt();
    setZoomReal(newZoom, false);
    // Let the scroll area take the new minimum size before the scroll bars move.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // setZoomReal centred the label in the widget's old size; the layout request may just have
    // resized the widget.
    updateOrigin();
    const QPoint delta =
        canvas::zoomScrollDelta(pixel, oldScale, oldX0, oldY0, mScale, mX0.pt(), mY0.pt());
    if (mScrollArea) {
        if (QScrollBar *bar = mScrollArea->horizontalScrollBar())
            bar->setValue(bar->value() + delta.x());
        if (QScrollBar *bar = mScrollArea->verticalScrollBar())
            bar->setValue(bar->value() + delta.y());
    }
}

void LabelEditor::updateMinimumSizeAndOrigin()
{
    setMinimumSize(canvas::minimumCanvasSize(labelW(), labelH(), mScale));
    updateOrigin();
}

void LabelEditor::updateOrigin()
{
    // Centres the label: a widget 800 pixels wide at scale 2 covers 400 points, so a 300-point
    // label starts at 50. A label larger than the widget gives a negative origin.
    mX0 = Distance::pt((width() / mScale - labelW()) / 2);
    mY0 = Distance::pt((height() / mScale - labelH()) / 2);
}

void LabelEditor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!mModel)
        return;
    if (mZoomToFitFlag) {
        // The refit recomputes the origin too, through setZoomReal.
        zoomToFit();
    } else {
        // A zoom or label-size change works the origin out with the old
        // size; the resize that follows moves it, and the rulers must follow.
        const Distance x0 = mX0;
        const Distance y0 = mY0;
        updateOrigin();
        update();
        if (mX0 != x0 || mY0 != y0)
            emit zoomChanged();
    }
}

void LabelEditor::onModelSizeChanged()
{
    if (!mModel)
        return;
    // The zoom is refitted without setZoomReal, so zoomChanged goes out once, after the guides
    // have been normalized.
    if (mZoomToFitFlag) {
        const QSize viewport = mScrollArea ? mScrollArea->maximumViewportSize() : size();
        mZoom = canvas::fitZoom(viewport, labelW(), labelH(), physicalDpi());
    }
    mScale = mZoom * physicalDpi() / 72.0;
    normalizeGuides();
    updateMinimumSizeAndOrigin();
    update();
    emit zoomChanged();
}

void LabelEditor::onSettingsChanged()
{
    mStepSize = canvas::stepSize(Settings::gridSpacing(), Settings::gridSubdivisionCount(),
                                 Distance(Settings::units().resolution(), Settings::units()).pt());
    invalidateSoftProof();
    update();
}

// Modes

void LabelEditor::arrowMode()
{
    setCursor(Qt::ArrowCursor);
    mState = IdleState;
}

void LabelEditor::enterCreateMode(int kind, const QCursor &cursor)
{
    setCursor(cursor);
    // The next left press reads the kind to choose which class to create; the state alone does not
    // tell.
    mCreateKind = kind;
    mState = CreateIdleState;
}

void LabelEditor::createBoxMode()
{
    enterCreateMode(CreateBox, Cursors::Box());
}

void LabelEditor::createEllipseMode()
{
    enterCreateMode(CreateEllipse, Cursors::Ellipse());
}

void LabelEditor::createLineMode()
{
    enterCreateMode(CreateLine, Cursors::Line());
}

void LabelEditor::createImageMode()
{
    enterCreateMode(CreateImage, Cursors::Image());
}

void LabelEditor::createTextMode()
{
    enterCreateMode(CreateText, Cursors::Text());
}

void LabelEditor::createBarcodeMode()
{
    enterCreateMode(CreateBarcode, Cursors::Barcode());
}

// Snapping

bool LabelEditor::gridAxis(bool xAxis, canvas::GridAxis &axis) const
{
    // Returns false and leaves axis untouched when the spacing is not positive, and the callers
    // then snap without a grid. They must have checked mModel.
    const Distance spacing = Settings::gridSpacing();
    if (!(spacing.pt() > 0))
        return false;
    const model::Frame *frame = mModel->frame();
    const double frameW = frame ? frame->w().pt() : 0;
    const double frameH = frame ? frame->h().pt() : 0;
    axis.step = spacing.pt() / Settings::gridSubdivisionCount();
    // Counting from the corner needs both the setting and a FrameRect; the cast also turns a null
    // frame into false.
    const bool fromCorner = Settings::gridOrigin() == Settings::TOP_LEFT
                            && dynamic_cast<const model::FrameRect *>(frame) != nullptr;
    // A rotated label shows the frame turned: label x runs along the frame's
    // y, label y against the frame's x.
    if (!mModel->rotate()) {
        axis.offset = canvas::gridOffset(fromCorner, xAxis ? frameW : frameH, axis.step);
    } else if (xAxis) {
        axis.offset = canvas::gridOffset(fromCorner, frameH, axis.step);
    } else {
        axis.offset = canvas::gridOffset(fromCorner, frameW, axis.step);
        // The axis carries the frame width to count back from: with a width of 100 points, frame x
        // 30 appears at label y 70.
        axis.reversed = true;
        axis.extent = frameW;
    }
    return true;
}

Distance LabelEditor::snapX(Distance x) const
{
    if (!mModel)
        return x;
    canvas::GridAxis axis;
    const bool grid = mSnapToGrid && gridAxis(true, axis);
    // A null pointer switches off that source, so the grid and the guides can be used
    // independently. Vertical guides hold x positions.
    return canvas::snapToGridAndGuides(x, grid ? &axis : nullptr,
                                       mSnapToGuides ? &mVerticalGuides : nullptr,
                                       snapTolerance());
}

Distance LabelEditor::snapY(Distance y) const
{
    if (!mModel)
        return y;
    canvas::GridAxis axis;
    const bool grid = mSnapToGrid && gridAxis(false, axis);
    return canvas::snapToGridAndGuides(y, grid ? &axis : nullptr,
                                       mSnapToGuides ? &mHorizontalGuides : nullptr,
                                       snapTolerance());
}

void LabelEditor::snapPoint(Distance &x, Distance &y) const
{
    x = snapX(x);
    y = snapY(y);
}

canvas::ProbeSnap LabelEditor::objectSnap(Distance value, const QList<Distance> &probes,
                                          const QList<model::ModelObject *> &exclude,
                                          bool xAxis) const
{
    canvas::ProbeSnap none;
    none.result = value;
    if (!mSnapToObjects || !mModel || probes.isEmpty())
        return none;
    const Distance extent = xAxis ? mModel->w() : mModel->h();
    // Three targets come from the label and three from each remaining object: a label 200 points
    // wide offers 0, 100 and 200.
    QList<Distance> targets;
    targets.reserve(3 + 3 * mModel->objectList().size());
    targets << Distance() << extent / 2 << extent;
    // The objects being moved or resized are left out, or they would snap to their own present
    // position.
    const QSet<model::ModelObject *> left(exclude.cbegin(), exclude.cend());
    for (model::ModelObject *object : mModel->objectList()) {
        if (!object->isVisible() || left.contains(object))
            continue;
        const canvas::AxisBounds b = canvas::axisBounds(object, xAxis);
        targets << b.min << b.center << b.max;
    }
    return canvas::snapProbes(value, probes, targets, snapTolerance());
}

Distance LabelEditor::snapCoordinateToObjects(Distance value, const QList<Distance> &probes,
                                              const QList<model::ModelObject *> &exclude,
                                              bool xAxis, Distance *target) const
{
    const canvas::ProbeSnap snap = objectSnap(value, probes, exclude, xAxis);
    // target is written just on a hit and keeps the caller's value otherwise.
    if (snap.found && target)
        *target = snap.target;
    return snap.result;
}

canvas::SpacingSnap LabelEditor::spacingSnap(Distance proposed, Distance previous,
                                             bool xAxis) const
{
    if (!mSnapToObjects || !mModel)
        return {proposed, false};
    const QList<model::ModelObject *> selection = mModel->getSelection();
    if (selection.isEmpty())
        return {proposed, false};
    // The selection counts as one block, measured against the visible objects outside it.
    QList<canvas::AxisBounds> others;
    for (const model::ModelObject *object : mModel->objectList()) {
        if (object->isVisible() && !object->isSelected())
            others.append(canvas::axisBounds(object, xAxis));
    }
    return canvas::snapEqualSpacing(proposed, previous, canvas::unionBounds(selection, xAxis),
                                    others, snapTolerance());
}

Distance LabelEditor::snapMoveToEqualSpacing(Distance proposed, Distance previous, bool xAxis) const
{
    return spacingSnap(proposed, previous, xAxis).result;
}

// Turns a proposed pointer position into a snapped one; previous is the position of the last step,
// and the caller moves the selection by the result minus previous. It also sets or hides this
// axis's snap line, so it is not const.
Distance LabelEditor::snapMove(Distance v, Distance previous, bool xAxis)
{
    bool &lineVisible = xAxis ? mSnapIndicatorXVisible : mSnapIndicatorYVisible;
    QList<model::ModelObject *> selection;
    // Stays empty when object snapping is off or there is no model, so one test below covers those
    // cases and an empty selection.
    if (mSnapToObjects && mModel)
        selection = mModel->getSelection();
    if (selection.isEmpty()) {
        lineVisible = false;
        return v;
    }
    const canvas::AxisBounds sel = canvas::unionBounds(selection, xAxis);
    // The bounds show where the selection is now, so the probes are shifted by the step: with
    // edges at 20 and 40, previous 100 and v 103, they lie at 23, 33 and 43.
    const Distance delta = v - previous;
    const canvas::ProbeSnap edge =
        objectSnap(v, {sel.min + delta, sel.center + delta, sel.max + delta}, selection, xAxis);
    const canvas::SpacingSnap spacing = spacingSnap(v, previous, xAxis);
    const canvas::MoveSnap snap = canvas::chooseMoveSnap(v, previous, sel.min, edge, spacing);
    lineVisible = snap.lineVisible;
    // The stored position keeps its old value while the line is hidden, so readers must test the
    // visible flag first.
    if (snap.lineVisible)
        (xAxis ? mSnapIndicatorX : mSnapIndicatorY) = snap.linePosition;
    return snap.result;
}

Distance LabelEditor::snapMoveX(Distance x, Distance previous)
{
    return snapMove(x, previous, true);
}

Distance LabelEditor::snapMoveY(Distance y, Distance previous)
{
    return snapMove(y, previous, false);
}

// Guides

int LabelEditor::verticalGuideIndexAt(Distance x) const
{
    return canvas::guideIndexAt(mVerticalGuides, x, snapTolerance());
}

int LabelEditor::horizontalGuideIndexAt(Distance y) const
{
    return canvas::guideIndexAt(mHorizontalGuides, y, snapTolerance());
}

void LabelEditor::beginGuideDrag(bool vertical, int index)
{
    mGuideDragVertical = vertical;
    mGuideDragIndex = index;
    mState = GuideDragState;
    setCursor(vertical ? Qt::SplitHCursor : Qt::SplitVCursor);
}

void LabelEditor::updateGuideDrag(Distance x, Distance y)
{
    if (mGuideDragIndex < 0)
        return;
    QList<Distance> &guides = mGuideDragVertical ? mVerticalGuides : mHorizontalGuides;
    // The list is not normalized until the drag ends, so the index keeps pointing at the same
    // guide.
    if (mGuideDragIndex < guides.size())
        guides[mGuideDragIndex] = mGuideDragVertical ? x : y;
    update();
}

void LabelEditor::endGuideDrag(Distance x, Distance y)
{
    if (mModel && mGuideDragIndex >= 0) {
        QList<Distance> &guides = mGuideDragVertical ? mVerticalGuides : mHorizontalGuides;
        const Distance v = mGuideDragVertical ? x : y;
        const Distance limit = mGuideDragVertical ? mModel->w() : mModel->h();
        // Dropping a guide outside the label deletes it; exactly 0 or exactly the label's far edge
        // still counts as inside. The index has to be used before normalizeGuides, which may
        // change the list.
        if ((v < Distance() || v > limit) && mGuideDragIndex < guides.size())
            guides.removeAt(mGuideDragIndex);
        normalizeGuides();
        update();
    }
    mState = IdleState;
    // With -1, a stray updateGuideDrag does nothing.
    mGuideDragIndex = -1;
    setCursor(Qt::ArrowCursor);
}

void LabelEditor::addVerticalGuide(Distance x)
{
    mVerticalGuides.append(x);
    normalizeGuides();
    update();
}

void LabelEditor::addHorizontalGuide(Distance y)
{
    mHorizontalGuides.append(y);
    normalizeGuides();
    update();
}

void LabelEditor::clearGuides()
{
    mVerticalGuides.clear();
    mHorizontalGuides.clear();
    update();
}

void LabelEditor::normalizeGuides()
{
    // The limits come from the model, so guides added without one stay as given until setModel.
    if (!mModel)
        return;
    canvas::normalizeGuideList(mVerticalGuides, mModel->w());
    canvas::normalizeGuideList(mHorizontalGuides, mModel->h());
}

} // namespace vestra
