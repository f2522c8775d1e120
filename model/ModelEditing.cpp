// Editing operations on the selected objects of a document: property
// setters, geometry, alignment, distribution, drawing order, groups,
// duplication and deletion.

#include "model/Model.h"

#include "model/ModelObject.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace vestra::model {

namespace {

// A selected object with its extent, taken before anything moves.
struct SelectionExtent
{
    // Borrowed from the model's selection; nothing here deletes through it.
    ModelObject *object;
    // Keeps its old value while the object moves, so later calculations still see the original
    // layout.
    Region extent;
};

// Takes a snapshot in selection order. The distribution methods sort these entries instead of the
// model's own list, so the drawing order stays as it was.
QList<SelectionExtent> selectionExtents(const QList<ModelObject *> &selection)
{
    QList<SelectionExtent> list;
    list.reserve(selection.size());
    for (ModelObject *object : selection)
        list.append({object, object->getExtent()});
    return list;
}

// Horizontal middle in points. As the average of both edges it does not depend on which of x1 and
// x2 is larger.
double hCenter(const Region &r)
{
    return (r.x1().pt() + r.x2().pt()) / 2;
}

// Vertical counterpart of hCenter, used wherever the horizontal flag of the methods below is
// false.
double vCenter(const Region &r)
{
    return (r.y1().pt() + r.y2().pt()) / 2;
}

} // namespace

// Property setters

#define ORVO_SET_SELECTION(Name, Setter, Type)                    \
    void Model::Name(Type value)                                  \
    {                                                             \
        ChangeBatch batch(this);                                  \
        for (ModelObject *object : getSelection())                \
            object->Setter(value);                                \
        setModified();                                            \
        notify(PendingChanged);                                           \
    }

// Each line defines one Model method that passes the same value to each selected object through
// the object setter named second. The batch lives to the end of the method, so the setters,
// setModified and the notification run inside it.
ORVO_SET_SELECTION(setSelectionFontFamily, setFontFamily, const QString &)
ORVO_SET_SELECTION(setSelectionFontSize, setFontSize, double)
ORVO_SET_SELECTION(setSelectionFontWeight, setFontWeight, QFont::Weight)
ORVO_SET_SELECTION(setSelectionFontItalicFlag, setFontItalicFlag, bool)
ORVO_SET_SELECTION(setSelectionTextHAlign, setTextHAlign, Qt::Alignment)
ORVO_SET_SELECTION(setSelectionTextVAlign, setTextVAlign, Qt::Alignment)
ORVO_SET_SELECTION(setSelectionTextColorNode, setTextColorNode, const ColorNode &)
ORVO_SET_SELECTION(setSelectionTextLineSpacing, setTextLineSpacing, double)
ORVO_SET_SELECTION(setSelectionLineWidth, setLineWidth, Distance)
ORVO_SET_SELECTION(setSelectionLineColorNode, setLineColorNode, const ColorNode &)
ORVO_SET_SELECTION(setSelectionFillColorNode, setFillColorNode, const ColorNode &)

#undef ORVO_SET_SELECTION

// Geometry

void Model::moveSelection(Distance dx, Distance dy)
{
    // Declared first so that it is destroyed last: the object moves and the final notify both
    // happen while the batch is open. The other editing methods follow the same order.
    ChangeBatch batch(this);
    for (ModelObject *object : getSelection())
        object->setPositionRelative(dx, dy);
    setModified();
    notify(PendingChanged);
}

// Passes the same angle to each object separately, so no common pivot is worked out for the
// selection. Positive degrees turn right, as the two quarter-turn methods below show.
void Model::rotateSelection(double thetaDegs)
{
    ChangeBatch batch(this);
    for (ModelObject *object : getSelection())
        object->rotate(thetaDegs);
    setModified();
    notify(PendingChanged);
}

void Model::rotateSelectionLeft()
{
    rotateSelection(-90.0);
}

void Model::rotateSelectionRight()
{
    rotateSelection(90.0);
}

void Model::flipSelectionHoriz()
{
    ChangeBatch batch(this);
    for (ModelObject *object : getSelection())
        object->flipHoriz();
    setModified();
    notify(PendingChanged);
}

// Like the horizontal flip, this works object by object: each is mirrored by its own flipVert, and
// no position is exchanged between objects.
void Model::flipSelectionVert()
{
    ChangeBatch batch(this);
    for (ModelObject *object : getSelection())
        object->flipVert();
    setModified();
    notify(PendingChanged);
}

// Alignment. The reference starts from the first selected extent, so labels
// of any size align.

void Model::alignSelectionEdge(Edge edge)
{
    ChangeBatch batch(this);
    const QList<ModelObject *> selection = getSelection();
    // A lone object has nothing to align to; it returns before setModified, so the document is not
    // marked as changed.
    if (selection.size() < 2)
        return;

    // Reads the coordinate in points that the edge stands for. Bottom leaves the switch and uses
    // the return after it, so the lambda returns a value on each path.
    auto edgeOf = [edge](const Region &r) {
        switch (edge) {
        case Edge::Left:
            return r.x1().pt();
        case Edge::Right:
            return r.x2().pt();
        case Edge::Top:
            return r.y1().pt();
        case Edge::Bottom:
            break;
        }
        return r.y2().pt();
    };
    // The outermost edge wins: the largest coordinate for right and bottom, the smallest for left
    // and top. Left edges at 12, 5 and 30 give the reference 5 and the moves -7, 0 and -25.
    const bool takeLarger = edge == Edge::Right || edge == Edge::Bottom;
    const bool horizontal = edge == Edge::Left || edge == Edge::Right;

    double reference = edgeOf(selection.first()->getExtent());
    for (const ModelObject *object : selection) {
        const double value = edgeOf(object->getExtent());
        if (takeLarger ? value > reference : value < reference)
            reference = value;
    }
    // Moves start after the reference is final. Each delta uses the object's own current extent,
    // so earlier moves in this loop do not affect later ones.
    for (ModelObject *object : selection) {
        const double delta = reference - edgeOf(object->getExtent());
        if (horizontal)
            object->setPositionRelative(Distance::pt(delta), Distance());
        else
            object->setPositionRelative(Distance(), Distance::pt(delta));
    }
    setModified();
    notify(PendingChanged);
}

// Aligns to the centre of an existing object, the one nearest to the mean of all centres, so that
// object stays in place. Centres 10, 40 and 100 have the mean 50; the nearest is 40, and the moves
// are 30, 0 and -60.
void Model::alignSelectionCenter(bool horizontal)
{
    ChangeBatch batch(this);
    const QList<ModelObject *> selection = getSelection();
    if (selection.size() < 2)
        return;

    auto centerOf = [horizontal](const Region &r) { return horizontal ? hCenter(r) : vCenter(r); };

    double sum = 0;
    for (const ModelObject *object : selection)
        sum += centerOf(object->getExtent());
    const double mean = sum / selection.size();

    // Starting with the first object means a reference exists even if no other centre is nearer.
    double reference = centerOf(selection.first()->getExtent());
    double distance = std::fabs(mean - reference);
    for (const ModelObject *object : selection) {
        const double center = centerOf(object->getExtent());
        // The strict comparison lets the earlier object in the selection win a tie.
        if (std::fabs(mean - center) < distance) {
            reference = center;
            distance = std::fabs(mean - center);
        }
    }
    for (ModelObject *object : selection) {
        const double delta = reference - centerOf(object->getExtent());
        if (horizontal)
            object->setPositionRelative(Distance::pt(delta), Distance());
        else
            object->setPositionRelative(Distance(), Distance::pt(delta));
    }
    setModified();
    notify(PendingChanged);
}

void Model::alignSelectionLeft()
{
    alignSelectionEdge(Edge::Left);
}

void Model::alignSelectionRight()
{
    alignSelectionEdge(Edge::Right);
}

// The flag names the axis of movement: true compares x centres and moves objects sideways, false
// does the same for y.
void Model::alignSelectionHCenter()
{
    alignSelectionCenter(true);
}

void Model::alignSelectionTop()
{
    alignSelectionEdge(Edge::Top);
}

void Model::alignSelectionBottom()
{
    alignSelectionEdge(Edge::Bottom);
}

void Model::alignSelectionVCenter()
{
    alignSelectionCenter(false);
}

// Centring on the label, each object by itself

void Model::centerSelectionHoriz()
{
    ChangeBatch batch(this);
    const double xLabelCenter = w().pt() / 2;
    for (ModelObject *object : getSelection()) {
        // The move is the label's middle minus the object's middle. On a label 200 pt wide, an
        // extent from 20 to 60 has its centre at 40 and moves by 60.
        const double dx = xLabelCenter - hCenter(object->getExtent());
        object->setPositionRelative(Distance::pt(dx), Distance());
    }
    setModified();
    notify(PendingChanged);
}

void Model::centerSelectionVert()
{
    ChangeBatch batch(this);
    const double yLabelCenter = h().pt() / 2;
    for (ModelObject *object : getSelection()) {
        const double dy = yLabelCenter - vCenter(object->getExtent());
        object->setPositionRelative(Distance(), Distance::pt(dy));
    }
    setModified();
    notify(PendingChanged);
}

void Model::centerSelection()
{
    ChangeBatch batch(this);
    const double xLabelCenter = w().pt() / 2;
    const double yLabelCenter = h().pt() / 2;
    for (ModelObject *object : getSelection()) {
        // Read once before the move, so both deltas come from the same position.
        const Region extent = object->getExtent();
        object->setPositionRelative(Distance::pt(xLabelCenter - hCenter(extent)),
                                    Distance::pt(yLabelCenter - vCenter(extent)));
    }
    setModified();
    notify(PendingChanged);
}

// Distribution

void Model::distributeSelectionCenters(bool horizontal)
{
    ChangeBatch batch(this);
    QList<SelectionExtent> list = selectionExtents(getSelection());
    const int n = int(list.size());
    // With fewer than three objects there is none between the outer two, and the division by n - 1
    // below never sees zero.
    if (n < 3)
        return;

    auto centerOf = [horizontal](const Region &r) { return horizontal ? hCenter(r) : vCenter(r); };
    // Sorts by position, since the selection need not be in spatial order. Objects with equal
    // centres may end in either order, because std::sort is not stable.
    std::sort(list.begin(), list.end(), [&](const SelectionExtent &a, const SelectionExtent &b) {
        return centerOf(a.extent) < centerOf(b.extent);
    });

    const double c0 = centerOf(list.first().extent);
    const double cn = centerOf(list.last().extent);
    const double step = (cn - c0) / (n - 1);
    for (int i = 1; i < n - 1; ++i) {
        // The target counts steps from the first centre rather than from the previous object, so
        // rounding does not add up along the row.
        const double delta = c0 + i * step - centerOf(list[i].extent);
        if (horizontal)
            list[i].object->setPositionRelative(Distance::pt(delta), Distance());
        else
            list[i].object->setPositionRelative(Distance(), Distance::pt(delta));
    }
    setModified();
    notify(PendingChanged);
}

// Makes the empty space between neighbours equal, whatever their sizes. Extents 0 to 10, 12 to 32
// and 50 to 60 span 60 and fill 40, so each of the two gaps is 10 and the middle object moves by 8
// to start at 20.
void Model::distributeSelectionGaps(bool horizontal)
{
    ChangeBatch batch(this);
    QList<SelectionExtent> list = selectionExtents(getSelection());
    const int n = int(list.size());
    if (n < 3)
        return;

    auto low = [horizontal](const Region &r) { return horizontal ? r.x1().pt() : r.y1().pt(); };
    auto high = [horizontal](const Region &r) { return horizontal ? r.x2().pt() : r.y2().pt(); };
    std::sort(list.begin(), list.end(), [&](const SelectionExtent &a, const SelectionExtent &b) {
        return low(a.extent) < low(b.extent);
    });

    double total = 0;
    for (const SelectionExtent &entry : std::as_const(list))
        total += high(entry.extent) - low(entry.extent);
    // Turns negative when the sizes add up to more than the span; the objects then overlap by
    // equal amounts instead.
    const double gap = (high(list.last().extent) - low(list.first().extent) - total) / (n - 1);

    double position = high(list.first().extent) + gap;
    for (int i = 1; i < n - 1; ++i) {
        const double delta = position - low(list[i].extent);
        if (horizontal)
            list[i].object->setPositionRelative(Distance::pt(delta), Distance());
        else
            list[i].object->setPositionRelative(Distance(), Distance::pt(delta));
        // Steps past the object just placed and one gap, to where the next one starts. In the
        // example this is 20 + 20 + 10 = 50, where the last object already stands.
        position += high(list[i].extent) - low(list[i].extent) + gap;
    }
    setModified();
    notify(PendingChanged);
}

void Model::distributeSelectionHoriz()
{
    distributeSelectionCenters(true);
}

void Model::distributeSelectionVert()
{
    distributeSelectionCenters(false);
}

void Model::distributeSelectionHorizGaps()
{
    distributeSelectionGaps(true);
}

void Model::distributeSelectionVertGaps()
{
    distributeSelectionGaps(false);
}

// Drawing order

void Model::raiseSelection()
{
    ChangeBatch batch(this);
    const int n = int(mObjectList.size());
    if (n < 2)
        return;
    bool moved = false;
    // Runs from the top down so that an object moves at most one place per call. Going upwards,
    // the first object of three would be met again after its swap and carried to the end.
    for (int i = n - 2; i >= 0; --i) {
        if (mObjectList[i]->isSelected() && !mObjectList[i + 1]->isSelected()) {
            mObjectList.swapItemsAt(i, i + 1);
            moved = true;
        }
    }
    // When the selection is empty or already at the top, the document stays unmodified.
    if (moved) {
        setModified();
        notify(PendingChanged);
    }
}

void Model::lowerSelection()
{
    ChangeBatch batch(this);
    const int n = int(mObjectList.size());
    if (n < 2)
        return;
    bool moved = false;
    // Mirror of raiseSelection: the loop runs upwards, so an object swapped down is behind the
    // index and is not met again.
    for (int i = 1; i < n; ++i) {
        if (mObjectList[i]->isSelected() && !mObjectList[i - 1]->isSelected()) {
            mObjectList.swapItemsAt(i, i - 1);
            moved = true;
        }
    }
    if (moved) {
        setModified();
        notify(PendingChanged);
    }
}

void Model::raiseSelectionToTop()
{
    ChangeBatch batch(this);
    QList<ModelObject *> order;
    QList<ModelObject *> selection;
    order.reserve(mObjectList.size());
    // Splits the list in one pass. Both parts keep their relative order, so with a and c selected,
    // a b c d becomes b d a c.
    for (ModelObject *object : std::as_const(mObjectList))
        (object->isSelected() ? selection : order).append(object);
    order.append(selection);
    mObjectList = order;
    setModified();
    notify(PendingChanged);
}

void Model::lowerSelectionToBottom()
{
    ChangeBatch batch(this);
    // The last selected object ends lowest.
    QList<ModelObject *> order;
    order.reserve(mObjectList.size());
    // The backward walk reverses the selected objects, while the forward loop below keeps the rest
    // in order. With a and c selected, a b c d becomes c a b d.
    for (auto it = mObjectList.crbegin(); it != mObjectList.crend(); ++it) {
        if ((*it)->isSelected())
            order.append(*it);
    }
    for (ModelObject *object : std::as_const(mObjectList)) {
        if (!object->isSelected())
            order.append(object);
    }
    mObjectList = order;
    setModified();
    notify(PendingChanged);
}

// Accepts the new order, bottom first, if ids names each object of the model exactly once;
// otherwise nothing changes.
void Model::reorderObjects(const QList<int> &ids)
{
    ChangeBatch batch(this);
    if (ids.size() != mObjectList.size())
        return;

    QHash<int, ModelObject *> byId;
    byId.reserve(mObjectList.size());
    for (ModelObject *object : std::as_const(mObjectList))
        byId.insert(object->id(), object);
    QList<ModelObject *> order;
    order.reserve(ids.size());
    for (int id : ids) {
        // take(): an id named twice finds nothing the second time.
        if (ModelObject *object = byId.take(id))
            order.append(object);
    }

    // An unknown or repeated id adds no object, so the result is too short and is dropped. The
    // size test matters because installing a short list would lose objects. An identical order
    // does not count as a modification.
    if (order.size() != mObjectList.size() || order == mObjectList)
        return;
    mObjectList = order;
    setModified();
    notify(PendingChanged);
}

// Groups, duplication, deletion

void Model::groupSelection()
{
    ChangeBatch batch(this);
    const QList<ModelObject *> selection = getSelection();
    if (selection.size() < 2)
        return;

    // Searches all objects, not just the selected ones, so the new number cannot match a group in
    // use. Starting from 0, which marks an ungrouped object, makes the first group 1.
    int largest = 0;
    for (const ModelObject *object : std::as_const(mObjectList))
        largest = std::max(largest, object->groupId());
    const int newId = largest + 1;

    // Overwrites earlier membership: an object leaves its old group when it joins the new one.
    for (ModelObject *object : selection)
        object->setGroupId(newId);
    // Must follow the loop, since it is given the object list and has to see the new group
    // numbers.
    pruneUnusedGroupNames(mObjectList, mGroupDisplayNames);
    setModified();
    notify(PendingChanged);
}

void Model::ungroupSelection()
{
    ChangeBatch batch(this);
    const QList<ModelObject *> selection = getSelection();
    if (selection.isEmpty())
        return;
    // Clears just the selected objects; members of the same group that are not selected keep their
    // number.
    for (ModelObject *object : selection)
        object->setGroupId(0);
    pruneUnusedGroupNames(mObjectList, mGroupDisplayNames);
    setModified();
    notify(PendingChanged);
}

void Model::duplicateSelection()
{
    ChangeBatch batch(this);
    QList<ModelObject *> copies;
    for (const ModelObject *object : getSelection()) {
        ModelObject *copy = object->clone();
        // Shifts the copy by 10 pt on both axes so that it does not cover its original exactly.
        copy->setPositionRelative(Distance::pt(10), Distance::pt(10));
        addObject(copy);
        copies.append(copy);
    }
    // Done after the loop, so the selection does not change while the originals are being walked.
    selectObjects(copies);
}

void Model::deleteSelection()
{
    ChangeBatch batch(this);
    QList<ModelObject *> kept;
    QList<ModelObject *> gone;
    kept.reserve(mObjectList.size());
    for (ModelObject *object : std::as_const(mObjectList))
        (object->isSelected() ? gone : kept).append(object);
    if (!gone.isEmpty()) {
        // The shorter list is installed before anything is deleted, so code that runs during the
        // deletions finds no dangling pointer in mObjectList.
        mObjectList = kept;
        pruneUnusedGroupNames(mObjectList, mGroupDisplayNames);
        for (ModelObject *object : std::as_const(gone)) {
            // Cuts the object's connections to this model first, so signals sent during its
            // destruction do not reach the model.
            disconnect(object, nullptr, this, nullptr);
            delete object;
        }
    }
    setModified();
    notify(PendingChanged | PendingSelection);
}

} // namespace vestra::model
