// Pointer, keyboard, wheel and drop input of the label canvas.

#include "canvas/CanvasPaintMath.h"
#include "canvas/Cursors.h"
#include "canvas/LabelEditor.h"
#include "canvas/UndoRedoModel.h"
#include "model/Model.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelBoxObject.h"
#include "model/ModelEllipseObject.h"
#include "model/ModelImageObject.h"
#include "model/ModelLineObject.h"
#include "model/ModelObject.h"
#include "model/ModelTextObject.h"
#include "services/PictureWarnings.h"
#include "services/Prompter.h"

#include <QDebug>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>

namespace vestra {

using model::Distance;
using model::ModelObject;

namespace {

int roundPixel(double v)
{
    // Whole pixels, so that fractional pointer positions map to the label like whole ones.
    return canvas::roundHalfAway(v);
}

} // namespace

void LabelEditor::labelPointAt(const QPointF &position, Distance &x, Distance &y) const
{
    // Reverses pixel = (point + origin) × scale and then rounds to whole points: pixel 101 at
    // scale 2 with origin 10 gives 40.5, which std::round takes to 41. Positions left of or above
    // the label come out negative.
    const double lx = roundPixel(position.x()) / mScale - mX0.pt();
    const double ly = roundPixel(position.y()) / mScale - mY0.pt();
    x = Distance::pt(std::round(lx));
    y = Distance::pt(std::round(ly));
}

// Hit tests

ModelObject *LabelEditor::unlockedObjectAt(Distance x, Distance y) const
{
    if (!mModel)
        return nullptr;
    const QList<ModelObject *> &objects = mModel->objectList();
    // Searches from the end of the list, so where objects overlap the later one wins. Locked
    // objects are passed over, which lets a click reach what lies beneath them.
    for (auto it = objects.crbegin(); it != objects.crend(); ++it) {
        if (!(*it)->isLocked() && (*it)->isLocatedAt(mScale, x, y))
            return *it;
    }
    return nullptr;
}

const model::Handle *LabelEditor::unlockedHandleAt(Distance x, Distance y) const
{
    // Stands for no hit, so callers can ask isNull without testing the pointer first. It is static
    // because its address is returned.
    static const model::Handle nullHandle(nullptr, model::Handle::NoLocation);
    if (!mModel)
        return &nullHandle;
    for (const ModelObject *object : mModel->objectList()) {
        if (object->isLocked())
            continue;
        const model::Handle *handle = object->handleAt(mScale, x, y);
        if (handle && !handle->isNull())
            return handle;
    }
    return &nullHandle;
}

int LabelEditor::activeGroupBadgeAt(Distance x, Distance y) const
{
    const QMap<int, QRectF> bounds = activeGroupBounds();
    const QPointF p(x.pt(), y.pt());
    // Returns 0 for no hit, as ids below 1 mean ungrouped. QMap iterates in key order, so of
    // overlapping badges the lowest id wins.
    for (auto it = bounds.cbegin(); it != bounds.cend(); ++it) {
        if (badgeRectFor(it.key(), *it).contains(p))
            return it.key();
    }
    return 0;
}

int LabelEditor::activeGroupAt(Distance x, Distance y) const
{
    // The badges are tried first because one may lie over another group's frame.
    if (const int badge = activeGroupBadgeAt(x, y))
        return badge;
    const QMap<int, QRectF> bounds = activeGroupBounds();
    const QPointF p(x.pt(), y.pt());
    // Widens each frame by 4 pixels on screen, which is 2 points at scale 2.
    const double m = 4 / mScale;
    for (auto it = bounds.cbegin(); it != bounds.cend(); ++it) {
        if (it->adjusted(-m, -m, m, m).contains(p))
            return it.key();
    }
    return 0;
}

// Selection rules

QList<ModelObject *> LabelEditor::groupedObjectsFor(ModelObject *object) const
{
    if (!mModel || !object)
        return {};
    // An ungrouped object makes a list of its own, so callers can treat both cases alike.
    if (object->groupId() < 1)
        return {object};
    QList<ModelObject *> members;
    for (ModelObject *o : mModel->objectList()) {
        if (o->groupId() == object->groupId())
            members.append(o);
    }
    return members;
}

QList<ModelObject *> LabelEditor::expandGroupedSelection(const QList<ModelObject *> &objects) const
{
    if (!mModel)
        return {};
    QList<ModelObject *> result;
    // Two members of one group each bring in the whole group; the id set keeps the first
    // occurrence, so A and B yield A, B and not A, B, A, B.
    QSet<int> ids;
    for (ModelObject *object : objects) {
        for (ModelObject *member : groupedObjectsFor(object)) {
            if (!ids.contains(member->id())) {
                ids.insert(member->id());
                result.append(member);
            }
        }
    }
    return result;
}

bool LabelEditor::selectionHasLockedObjects() const
{
    if (!mModel)
        return false;
    // One locked object blocks the whole selection: moving and deleting ask this before they take
    // a checkpoint.
    for (const ModelObject *object : mModel->objectList()) {
        if (object->isSelected() && object->isLocked())
            return true;
    }
    return false;
}

QList<ModelObject *> LabelEditor::groupMembers(int groupId) const
{
    // Works from the id alone, as after a badge hit. The caller must have checked mModel.
    QList<ModelObject *> members;
    for (ModelObject *o : mModel->objectList()) {
        if (o->groupId() == groupId)
            members.append(o);
    }
    return members;
}

void LabelEditor::hideSnapLines()
{
    mSnapIndicatorXVisible = false;
    mSnapIndicatorYVisible = false;
}

QRect LabelEditor::selectionPaintRect() const
{
    if (!mModel)
        return QRect();
    // Outlines, handles (7 pixels) and group frames reach a few pixels out.
    const double m = 12 / mScale;
    // Collected in label points and converted at the end; uniting with the initial null rectangle
    // just takes the other one.
    QRectF area;
    for (const ModelObject *object : mModel->objectList()) {
        if (!object->isSelected())
            continue;
        area |= paintedExtent(object).adjusted(-m, -m, m, m);
    }
    const QMap<int, QRectF> groups = activeGroupBounds();
    for (auto it = groups.cbegin(); it != groups.cend(); ++it)
        area |= it->adjusted(-m, -m, m, m) | badgeRectFor(it.key(), *it).adjusted(-m, -m, m, m);
    // A snap line crosses the whole label, so its strip spans the full height and m to either
    // side.
    if (mSnapIndicatorXVisible)
        area |= QRectF(mSnapIndicatorX.pt() - m, -m, 2 * m, labelH() + 2 * m);
    if (mSnapIndicatorYVisible)
        area |= QRectF(-m, mSnapIndicatorY.pt() - m, labelW() + 2 * m, 2 * m);
    if (area.isNull())
        return QRect();
    // From label points to widget pixels: left 20 with origin 10 at scale 2 becomes 60.
    // toAlignedRect rounds outwards, so no partly covered pixel is left out.
    return QRectF((area.left() + mX0.pt()) * mScale, (area.top() + mY0.pt()) * mScale,
                  area.width() * mScale, area.height() * mScale)
        .toAlignedRect()
        .adjusted(-2, -2, 2, 2);
}

void LabelEditor::moveSelectionAndRepaint(Distance dx, Distance dy, const QRect &before)
{
    // The soft proof is one image of the whole label.
    if (softProofActive()) {
        // The flag stays unset here, so onModelChanged requests a full repaint.
        mModel->moveSelection(dx, dy);
        return;
    }
    // While the flag is set, onModelChanged skips its full repaint. It has to be cleared straight
    // after the move, or later edits would not repaint.
    mRepaintRequested = true;
    mModel->moveSelection(dx, dy);
    mRepaintRequested = false;
    // before was measured ahead of the move, and this call measures the new place. Without the old
    // area, traces of the selection would stay on screen.
    update(before | selectionPaintRect());
}

// Pointer

void LabelEditor::mousePressEvent(QMouseEvent *event)
{
    if (!mModel)
        return;
    if (event->button() == Qt::MiddleButton) {
        // Panning has its own flag beside mState, so it leaves the current mode alone. The saved
        // cursor returns on release, which matters in a create mode with its own pointer shape.
        mPanning = true;
        mPanLastX = roundPixel(event->position().x());
        mPanLastY = roundPixel(event->position().y());
        mPanSavedCursor = cursor();
        setCursor(Qt::ClosedHandCursor);
        event->accept();
        return;
    }
    Distance x, y;
    labelPointAt(event->position(), x, y);
    // Hit tests use the raw point and edits the snapped one; a grid step could otherwise carry the
    // position off a small handle.
    Distance sx = x, sy = y;
    snapPoint(sx, sy);
    const bool ctrl = event->modifiers() & Qt::ControlModifier;

    if (event->button() == Qt::LeftButton) {
        if (mState == CreateIdleState) {
            ModelObject *object = nullptr;
            switch (mCreateKind) {
            case CreateBox: object = new model::ModelBoxObject(); break;
            case CreateEllipse: object = new model::ModelEllipseObject(); break;
            case CreateLine: object = new model::ModelLineObject(); break;
            case CreateImage: object = new model::ModelImageObject(); break;
            case CreateText: object = new model::ModelTextObject(); break;
            case CreateBarcode: object = new model::ModelBarcodeObject(); break;
            default:
                qDebug() << "LabelEditor::mousePressEvent: Invalid creation type. Should not happen!";
                return;
            }
            object->setPosition(sx, sy);
            // The press already makes the object, with no size, and the drag gives it one. A size
            // still near zero tells the release that this was a click.
            object->setSize(Distance(), Distance());
            // The object joins the model before it is selected, and it ends up as the sole
            // selection.
            mModel->addObject(object);
            mModel->unselectAll();
            mModel->selectObject(object);
            // The fixed corner of the drag, from which mouseMoveEvent measures.
            mCreateX0 = sx;
            mCreateY0 = sy;
            mCreateObject = object;
            mState = CreateDragState;
            return;
        }
        if (mState != IdleState) {
            qDebug() << "LabelEditor::mousePressEvent: Invalid state. Should not happen!";
            return;
        }
        const model::Handle *handle = unlockedHandleAt(x, y);
        const int badge = activeGroupBadgeAt(x, y);
        // Visible guides win over badges, handles and objects, although two of those have been
        // looked up already. Where a vertical and a horizontal guide are both in reach, the
        // vertical one is taken.
        if (mGuidesVisible) {
            const int v = verticalGuideIndexAt(x);
            const int h = horizontalGuideIndexAt(y);
            if (v >= 0 || h >= 0) {
                beginGuideDrag(v >= 0, v >= 0 ? v : h);
                return;
            }
        }
        if (badge == 0) {
            if (mModel->isSelectionAtomic() && !handle->isNull()) {
                // Copied, so the drag does not depend on the pointer from the hit test.
                mResizeHandle = *handle;
                // Ctrl reverses the object's own aspect lock: a locked ratio is released and a
                // free one is kept. This is settled at the press, so pressing or releasing Ctrl
                // during the drag has no effect.
                mResizeHonorAspect = ctrl != handle->owner()->lockAspectRatio();
                mState = ResizeState;
            } else if (ModelObject *object = unlockedObjectAt(x, y)) {
                const QList<ModelObject *> members = groupedObjectsFor(object);
                if (ctrl) {
                    // Ctrl toggles a group as a whole: with two of three members selected, all
                    // three end up selected, and just a fully selected group is unselected.
                    const bool all = std::all_of(members.cbegin(), members.cend(),
                                                 [](ModelObject *o) { return o->isSelected(); });
                    for (ModelObject *member : members) {
                        if (all)
                            mModel->unselectObject(member);
                        else
                            mModel->selectObject(member);
                    }
                } else if (!object->isSelected()) {
                    // An object that is already selected leaves the selection as it is, so that a
                    // drag moves all of it.
                    mModel->selectObjects(members);
                }
                // The first move step is measured from the snapped press point. A click without
                // motion enters MoveState too, but takes no checkpoint.
                mMoveLastX = sx;
                mMoveLastY = sy;
                mState = MoveState;
            } else {
                if (!ctrl)
                    mModel->unselectAll();
                mSelectRegionVisible = true;
                // Starts empty at the raw press point; moves then stretch it by its second corner.
                mSelectRegion = model::Region(x, y, x, y);
                mState = RegionState;
                update();
            }
        } else {
            const QList<ModelObject *> members = groupMembers(badge);
            if (!members.isEmpty()) {
                mModel->selectObjects(members);
                if ((event->modifiers() & Qt::AltModifier) && mUndoRedoModel) {
                    // The checkpoint comes before the copy, and the drag that follows moves
                    // whatever duplicateSelection leaves selected.
                    mUndoRedoModel->checkpoint(tr("Duplicate"));
                    mModel->duplicateSelection();
                }
                mMoveLastX = sx;
                mMoveLastY = sy;
                mState = MoveState;
            }
        }
        return;
    }

    if (event->button() == Qt::RightButton && mState == IdleState) {
        // A group under the pointer is selected before the signal goes out, so the listeners find
        // it selected; elsewhere the selection stays as it is. A right press during a drag or in a
        // create mode does nothing.
        const int group = activeGroupAt(x, y);
        if (group > 0)
            mModel->selectObjects(groupMembers(group));
        emit contextMenuActivate(model::Point(x, y));
    }
}

void LabelEditor::mouseMoveEvent(QMouseEvent *event)
{
    if (!mModel)
        return;
    if (mPanning) {
        const int px = roundPixel(event->position().x());
        const int py = roundPixel(event->position().y());
        if (mScrollArea) {
            if (QScrollBar *bar = mScrollArea->horizontalScrollBar())
                bar->setValue(bar->value() + mPanLastX - px);
            if (QScrollBar *bar = mScrollArea->verticalScrollBar())
                bar->setValue(bar->value() + mPanLastY - py);
        }
        mPanLastX = px;
        mPanLastY = py;
        event->accept();
        return;
    }
    Distance x, y;
    labelPointAt(event->position(), x, y);
    Distance sx = x, sy = y;
    snapPoint(sx, sy);
    // Reports the unsnapped point, during drags as well.
    emit pointerMoved(model::Point(x, y));

    switch (mState) {
    case IdleState:
        hideSnapLines();
        if (activeGroupBadgeAt(x, y) > 0)
            setCursor(Cursors::Move());
        else if (mGuidesVisible && verticalGuideIndexAt(x) >= 0)
            setCursor(Qt::SplitHCursor);
        else if (mGuidesVisible && horizontalGuideIndexAt(y) >= 0)
            setCursor(Qt::SplitVCursor);
        else if (mModel->isSelectionAtomic() && !unlockedHandleAt(x, y)->isNull())
            setCursor(Cursors::Crosshair());
        else if (unlockedObjectAt(x, y))
            setCursor(Cursors::Move());
        else
            setCursor(Qt::ArrowCursor);
        break;
    case GuideDragState:
        hideSnapLines();
        updateGuideDrag(x, y);
        break;
    case RegionState:
        hideSnapLines();
        mSelectRegion.setX2(x);
        mSelectRegion.setY2(y);
        update();
        break;
    case MoveState: {
        // A badge press can select locked members; the first motion then ends the drag before
        // anything moves.
        if (!mUndoRedoModel || selectionHasLockedObjects()) {
            mState = IdleState;
            return;
        }
        // Must come before snapMoveX and snapMoveY, which overwrite those lines; their old strips
        // would otherwise not be repainted.
        const QRect before = selectionPaintRect(); // with the snap lines of the last step
        // sx and sy already carry the grid and guide snap, and object snapping works on top of it.
        const Distance mx = snapMoveX(sx, mMoveLastX);
        const Distance my = snapMoveY(sy, mMoveLastY);
        mUndoRedoModel->checkpoint(tr("Move"));
        moveSelectionAndRepaint(mx - mMoveLastX, my - mMoveLastY, before);
        // Keeps the snapped position and not the pointer's, so no error builds up: from 100, a
        // snap to 105 moves by 5, and a next position of 108 moves by 3, which makes 8 in all.
        mMoveLastX = mx;
        mMoveLastY = my;
        break;
    }
    case ResizeState: {
        ModelObject *owner = mResizeHandle.owner();
        if (!mUndoRedoModel || !owner || owner->isLocked()) {
            mState = IdleState;
            return;
        }
        Distance rx = sx, ry = sy;
        if (mSnapToObjects) {
            const int location = mResizeHandle.location();
            // A handle on the top or bottom edge changes the height alone, and one on the left or
            // right the width alone, so the other axis is not snapped and shows no line.
            const bool snapXAxis = location != model::Handle::Top && location != model::Handle::Bottom;
            const bool snapYAxis = location != model::Handle::Right && location != model::Handle::Left;
            mSnapIndicatorXVisible = false;
            mSnapIndicatorYVisible = false;
            if (snapXAxis) {
                Distance t;
                rx = snapCoordinateToObjects(sx, {sx}, {owner}, true, &t);
                // The line appears when object snapping has really moved the coordinate, and t is
                // read in that case alone.
                mSnapIndicatorXVisible = rx != sx;
                if (mSnapIndicatorXVisible)
                    mSnapIndicatorX = t;
            }
            if (snapYAxis) {
                Distance t;
                ry = snapCoordinateToObjects(sy, {sy}, {owner}, false, &t);
                mSnapIndicatorYVisible = ry != sy;
                if (mSnapIndicatorYVisible)
                    mSnapIndicatorY = t;
            }
        } else {
            hideSnapLines();
        }
        mUndoRedoModel->checkpoint(tr("Resize"));
        handleResizeMotion(rx, ry);
        update();
        break;
    }
    case CreateIdleState:
        hideSnapLines();
        break;
    case CreateDragState:
        hideSnapLines();
        if (!mCreateObject)
            break;
        switch (mCreateKind) {
        case CreateLine:
            // A line keeps a signed size and can so run in any direction: from 100 to 60 gives a
            // width of -40.
            mCreateObject->setSize(sx - mCreateX0, sy - mCreateY0);
            break;
        case CreateBox:
        case CreateEllipse:
        case CreateImage:
        case CreateText:
        case CreateBarcode:
            // The other kinds get a size that is not negative, so the position moves instead:
            // pressed at 100 and dragged to 60, the object sits at 60 with a width of 40.
            mCreateObject->setPosition(model::min(sx, mCreateX0), model::min(sy, mCreateY0));
            mCreateObject->setSize(model::fabs(sx - mCreateX0), model::fabs(sy - mCreateY0));
            break;
        default:
            qDebug() << "LabelEditor::mouseMoveEvent: Invalid creation mode. Should not happen!";
        }
        break;
    default:
        qDebug() << "LabelEditor::mouseMoveEvent: Invalid state. Should not happen!";
    }
}

void LabelEditor::mouseReleaseEvent(QMouseEvent *event)
{
    if (!mModel)
        return;
    if (event->button() == Qt::MiddleButton) {
        if (mPanning) {
            mPanning = false;
            setCursor(mPanSavedCursor);
            event->accept();
        }
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    Distance x, y;
    labelPointAt(event->position(), x, y);

    switch (mState) {
    case GuideDragState:
        // Resets the state and the cursor itself, hence the return.
        endGuideDrag(x, y);
        return;
    case RegionState: {
        mSelectRegionVisible = false;
        mSelectRegion.setX2(x);
        mSelectRegion.setY2(y);
        mModel->selectRegion(mSelectRegion);
        // The order matters: expanding to whole groups can pull in locked members, so the locked
        // objects are filtered out afterwards. The unlocked rest of such a group stays selected.
        mModel->selectObjects(expandGroupedSelection(mModel->getSelection()));
        if (selectionHasLockedObjects()) {
            QList<ModelObject *> unlocked;
            for (ModelObject *o : mModel->getSelection()) {
                if (!o->isLocked())
                    unlocked.append(o);
            }
            mModel->selectObjects(unlocked);
        }
        break;
    }
    case CreateDragState:
        if (mCreateObject && model::fabs(mCreateObject->w()) < Distance::pt(4)
            && model::fabs(mCreateObject->h()) < Distance::pt(4)) {
            switch (mCreateKind) {
            case CreateText:
            case CreateBarcode:
                mCreateObject->setSize(Distance::pt(72), Distance::pt(36));
                break;
            case CreateLine:
                mCreateObject->setSize(Distance::pt(72), Distance());
                break;
            default:
                mCreateObject->setSize(Distance::pt(72), Distance::pt(72));
            }
        }
        // Forgotten here, so that later motion cannot resize the finished object. The state
        // returns to idle below, and another object needs its create mode chosen again.
        mCreateObject = nullptr;
        setCursor(Qt::ArrowCursor);
        break;
    default:
        break;
    }
    mState = IdleState;
    hideSnapLines();
    update();
}

// Resizes the object whose handle was pressed, in three steps: the pointer is brought into the
// object's own coordinates, the size is set there, and the position is corrected for the change.
// It relies on mResizeHandle and mResizeHonorAspect from the press. Each step starts from the
// object's present size and position, not from those at the press.
void LabelEditor::handleResizeMotion(Distance x, Distance y)
{
    ModelObject *object = mResizeHandle.owner();
    if (!object)
        return;
    const int location = mResizeHandle.location();
    const QTransform matrix = object->matrix();
    // The inverse matrix takes out the object's transformation, so the size can be worked out
    // along its own axes. With an identity matrix, an object at x 50 and the pointer at 80 give
    // 30.
    const QPointF p = matrix.inverted().map(QPointF((x - object->x0()).pt(), (y - object->y0()).pt()));
    // Saved now, because the size is about to change and the origin shift compares old with new.
    const double w = object->w().pt();
    const double h = object->h().pt();
    QSizeF requested;
    if (!canvas::requestedResize(location, p, w, h, &requested)) {
        qDebug() << "LabelEditor::handleResizeMotion: Invalid Handle Location. Should not happen!";
        return;
    }
    const Distance rw = Distance::pt(requested.width());
    const Distance rh = Distance::pt(requested.height());
    // Keeping the aspect needs a width and a height to take it from.
    const bool honorAspect = mResizeHonorAspect && location <= 8 && w != 0 && h != 0;
    if (!honorAspect) {
        object->setSize(rw, rh);
    } else if (location == model::Handle::Top || location == model::Handle::Bottom) {
        // On the top and bottom edges the height leads and the width follows; on the left and
        // right it is the reverse, and elsewhere both requested sides are passed on.
        object->setHHonorAspect(rh);
    } else if (location == model::Handle::Right || location == model::Handle::Left) {
        object->setWHonorAspect(rw);
    } else {
        object->setSizeHonorAspect(rw, rh);
    }
    // Uses the size the object has now, since keeping the aspect may have set another than
    // requested. The shift is in the object's coordinates, and the matrix turns it back into label
    // coordinates before it is added.
    const QPointF shift = matrix.map(
        canvas::resizeOriginShift(location, p, w, h, object->w().pt(), object->h().pt()));
    object->setPosition(object->x0() + Distance::pt(shift.x()),
                        object->y0() + Distance::pt(shift.y()));
}

// Keyboard

void LabelEditor::keyPressEvent(QKeyEvent *event)
{
    // Keys act between gestures alone, so Delete cannot remove an object that a drag still holds.
    if (!mModel || !mUndoRedoModel || mState != IdleState) {
        QWidget::keyPressEvent(event);
        return;
    }
    const Distance step = mStepSize;
    Distance dx, dy;
    switch (event->key()) {
    case Qt::Key_Delete:
        if (!selectionHasLockedObjects()) {
            mUndoRedoModel->checkpoint(tr("Delete"));
            mModel->deleteSelection();
            setCursor(Qt::ArrowCursor);
        }
        event->accept();
        return;
    case Qt::Key_Left: dx = -step; break;
    // y grows downwards, so Up is the negative step.
    case Qt::Key_Up: dy = -step; break;
    case Qt::Key_Right: dx = step; break;
    case Qt::Key_Down: dy = step; break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    if (!selectionHasLockedObjects()) {
        mUndoRedoModel->checkpoint(tr("Move"));
        // The area argument is evaluated before the call, so it describes the selection ahead of
        // the move.
        moveSelectionAndRepaint(dx, dy, selectionPaintRect());
    }
    // Accepted even when a locked object blocks the move, so that the arrow key does not scroll
    // the area instead.
    event->accept();
}

// Wheel

void LabelEditor::wheelEvent(QWheelEvent *event)
{
    const QPoint delta = event->angleDelta();
    if (mModel && (event->modifiers() & Qt::ControlModifier) && !delta.isNull()) {
        // The power makes steps multiply: one notch of 120 gives 1.12, two give 1.2544, and a
        // notch back divides by 1.12 again. Devices with finer steps get the matching fraction of
        // a notch.
        zoomByFactor(std::pow(1.12, delta.y() / 120.0),
                     QPoint(roundPixel(event->position().x()), roundPixel(event->position().y())));
        event->accept();
        return;
    }
    // Without Ctrl the base class leaves the event to the scroll area.
    QWidget::wheelEvent(event);
}

// Drag and drop

void LabelEditor::dragEnterEvent(QDragEnterEvent *event)
{
    const QMimeData *data = event->mimeData();
    // Looks just at the kinds of data offered; the model and the text length are checked in
    // dropEvent.
    if (data && (data->hasUrls() || data->hasImage() || data->hasText()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void LabelEditor::dragMoveEvent(QDragMoveEvent *event)
{
    const QMimeData *data = event->mimeData();
    // The same test as on entry, so the answer does not change while the pointer moves.
    if (data && (data->hasUrls() || data->hasImage() || data->hasText()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void LabelEditor::dropEvent(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (!mModel || !mUndoRedoModel || !data) {
        event->ignore();
        return;
    }
    // The same mapping as labelPointAt, but without rounding to whole pixels or points, and with
    // no snapping.
    const model::Point point(Distance::pt(event->position().x() / mScale - mX0.pt()),
                             Distance::pt(event->position().y() / mScale - mY0.pt()));
    // The order matters: files dragged from a file manager often carry text as well, and would
    // otherwise be pasted as their names.
    if (data->hasUrls()) {
        mUndoRedoModel->checkpoint(tr("Drop"));
        mModel->pasteAsUrls(data, point);
        PictureWarnings::warnTooLarge(this, mModel, tr("Drop"));
    } else if (data->hasImage()) {
        mUndoRedoModel->checkpoint(tr("Drop"));
        mModel->pasteAsImage(data, point);
        PictureWarnings::warnTooLarge(this, mModel, tr("Drop"));
    } else if (data->hasText()) {
        // Tested before the checkpoint, so that a refused drop leaves no undo step behind.
        if (data->text().size() > model::Model::MAX_PASTED_TEXT_LENGTH) {
            prompter().warning(this, tr("Drop"),
                               model::Model::textTooLongMessage(data->text().size()));
            event->ignore();
            return;
        }
        mUndoRedoModel->checkpoint(tr("Drop"));
        mModel->pasteAsText(data, point);
    } else {
        event->ignore();
        return;
    }
    // Reached after a paste; the refusals above have returned by then.
    event->acceptProposedAction();
}

void LabelEditor::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    // Without a model mouseMoveEvent reports no positions, so there is no exit to announce either.
    if (mModel)
        emit pointerExited();
}

} // namespace vestra
