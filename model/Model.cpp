/*
 * Keeps one label document's state and tells its views about changes. Most setters update a field,
 * mark the document modified and call notify, which either emits at once or collects the kinds
 * until the outermost ChangeBatch ends. Objects enter through adoptObject, which makes the model
 * their parent and routes their signals into the same path. The order of the object list is the
 * drawing order, and hit testing and selection rely on it. Copies made by save share the merge
 * source but own cloned objects.
 */
#include "model/Model.h"

#include "model/Frame.h"
#include "model/ModelObject.h"
#include "model/PainterState.h"
#include "model/PictureBudget.h"
#include "model/Settings.h"
#include "merge/Merge.h"
#include "merge/None.h"
#include "merge/Record.h"

#include <QDebug>
#include <QFileInfo>
#include <QSet>

#include <utility>

namespace vestra::model {

// The last number handed out, shared by all models in the process.
int Model::untitledCount = 0;

namespace {

// One shared instance, so that handleAt can return a pointer that stays valid and is never null.
const Handle &nullHandle()
{
    static const Handle handle(nullptr, Handle::NoLocation);
    return handle;
}

} // namespace

Model::Model()
    : mPrepressBleed(Distance::mm(2)), mPrepressMargin(Distance::mm(3)),
      mPrepressSafety(Distance::mm(2)), mMerge(new merge::None()),
      mPictures(std::make_unique<PictureBudget>(this))
{
    // Without initialised settings the zones stay at 2, 3 and 2 mm.
    if (Settings::isInitialized()) {
        mPrepressBleed = Settings::prepressBleed();
        mPrepressMargin = Settings::prepressMargin();
        mPrepressSafety = Settings::prepressSafety();
    }
    connect(&mVariables, &Variables::changed, this, &Model::onVariablesChanged);
}

// Objects are deleted here while the model's members still exist; left to the QObject base, they
// would be destroyed after those members.
Model::~Model()
{
    deleteAllObjects();
    mMerge.reset();
    mPictures.reset();
}

// The list is emptied first, so code that runs during a deletion finds no dangling pointers in it.
void Model::deleteAllObjects()
{
    const QList<ModelObject *> objects = mObjectList;
    mObjectList.clear();
    for (ModelObject *object : objects)
        delete object;
}

Model::ChangeBatch::ChangeBatch(Model *model) : mModel(model)
{
    ++mModel->mBatchDepth;
}

Model::ChangeBatch::~ChangeBatch()
{
    mModel->endBatch();
}

// Only the outermost batch sends: with two nested batches the inner end lowers the depth from 2 to
// 1 and returns.
void Model::endBatch()
{
    if (--mBatchDepth > 0)
        return;
    // A slot may edit again: its notifications go out on their own.
    const unsigned pending = std::exchange(mPending, 0u);
    if (pending & PendingModified)
        emit modifiedChanged();
    if (pending & PendingChanged)
        emit changed();
    if (pending & PendingSelection)
        emit selectionChanged();
    if (pending & PendingSize)
        emit sizeChanged();
}

// Takes a combination of Pending flags. The revision rises at once even inside a batch, so a view
// can see that it is out of date before the signal arrives. Modified and size flags alone leave it
// unchanged.
void Model::notify(unsigned kinds)
{
    if (kinds & (PendingChanged | PendingSelection))
        ++mRevision;
    if (mBatchDepth > 0) {
        mPending |= kinds;
        return;
    }
    if (kinds & PendingModified)
        emit modifiedChanged();
    if (kinds & PendingChanged)
        emit changed();
    if (kinds & PendingSelection)
        emit selectionChanged();
    if (kinds & PendingSize)
        emit sizeChanged();
}

// Notifies even when the flag was already set. It does not raise changed, so callers that alter
// content also notify PendingChanged.
void Model::setModified()
{
    mModified = true;
    notify(PendingModified);
}

void Model::clearModified()
{
    mModified = false;
    notify(PendingModified);
}

void Model::setFileName(const QString &fileName)
{
    if (mFileName != fileName) {
        mFileName = fileName;
        emit nameChanged();
    }
}

// The number is assigned once and then kept, so the title stays the same on later calls. For a
// named file only the last suffix is cut: "label.v2.xml" gives "label.v2".
QString Model::shortName()
{
    if (!mFileName.isEmpty())
        return QFileInfo(mFileName).completeBaseName();
    if (mUntitledInstance == 0)
        mUntitledInstance = ++untitledCount;
    return tr("Untitled") + QString::number(mUntitledInstance);
}

// An untitled document uses the process's current directory.
QDir Model::dir() const
{
    if (mFileName.isEmpty())
        return QDir(QDir::currentPath());
    return QFileInfo(mFileName).absoluteDir();
}

QString Model::dirPath() const
{
    if (mFileName.isEmpty())
        return QDir::currentPath();
    return QFileInfo(mFileName).absolutePath();
}

const Frame *Model::frame(const QString &id) const
{
    return mTmplate.frame(id);
}

void Model::setTmplate(const Template &tmplate)
{
    mTmplate = tmplate;
    setModified();
    notify(PendingChanged | PendingSize);
    Settings::addToRecentTemplateList(mTmplate.name());
}

void Model::setRotate(bool rotate)
{
    if (mRotate != rotate) {
        mRotate = rotate;
        setModified();
        notify(PendingChanged | PendingSize);
    }
}

// A quarter turn swaps the sides, so a rotated label takes its width from the frame's height. A
// template without a frame gives a default Distance.
Distance Model::w() const
{
    const Frame *frame = mTmplate.frame();
    if (!frame)
        return Distance();
    return mRotate ? frame->h() : frame->w();
}

Distance Model::h() const
{
    const Frame *frame = mTmplate.frame();
    if (!frame)
        return Distance();
    return mRotate ? frame->w() : frame->h();
}

// Nothing is announced unless the template's own setH returns true.
void Model::setH(Distance h)
{
    if (mTmplate.setH(h)) {
        setModified();
        notify(PendingChanged | PendingSize);
    }
}

void Model::setPrepressZones(Distance bleed, Distance margin, Distance safety)
{
    // Clamping comes before the comparison, so an input that clamps to the stored value changes
    // nothing and does not mark the document modified.
    bleed = max(bleed, Distance());
    margin = max(margin, Distance());
    safety = max(safety, Distance());
    if (bleed == mPrepressBleed && margin == mPrepressMargin && safety == mPrepressSafety)
        return;
    mPrepressBleed = bleed;
    mPrepressMargin = margin;
    mPrepressSafety = safety;
    setModified();
    notify(PendingChanged);
}

// Appending puts the object on top of the drawing order. No notification is sent, which lets
// restore and exchangeContent adopt many objects and report once.
void Model::adoptObject(ModelObject *object)
{
    object->setParent(this);
    mObjectList.append(object);
    connect(object, &ModelObject::changed, this, &Model::onObjectChanged);
    connect(object, &ModelObject::moved, this, &Model::onObjectMoved);
}

void Model::addObject(ModelObject *object)
{
    adoptObject(object);
    setModified();
    notify(PendingChanged);
}

// Takes the object out of the list before pruning, so that a group losing its last member also
// loses its name. The object is disconnected before it is deleted, and outside a batch the views
// hear of the removal while it still exists.
void Model::deleteObject(ModelObject *object)
{
    object->unselect();
    mObjectList.removeOne(object);
    pruneUnusedGroupNames(mObjectList, mGroupDisplayNames);
    disconnect(object, nullptr, this, nullptr);
    setModified();
    notify(PendingChanged);
    delete object;
}

// Walks from the end of the list, so the topmost visible object under the point wins.
ModelObject *Model::objectAt(double scale, Distance x, Distance y) const
{
    for (auto it = mObjectList.crbegin(); it != mObjectList.crend(); ++it) {
        if ((*it)->isVisible() && (*it)->isLocatedAt(scale, x, y))
            return *it;
    }
    return nullptr;
}

// Walks from the bottom up, unlike objectAt, and skips hidden objects. A miss gives the shared
// null handle, so callers test isNull rather than the pointer.
const Handle *Model::handleAt(double scale, Distance x, Distance y) const
{
    for (ModelObject *object : mObjectList) {
        if (!object->isVisible())
            continue;
        const Handle *handle = object->handleAt(scale, x, y);
        if (handle && !handle->isNull())
            return handle;
    }
    return &nullHandle();
}

QString Model::groupDisplayName(int groupId) const
{
    if (groupId <= 0)
        return QString();
    return mGroupDisplayNames.value(groupId);
}

// Ids of 0 or less mean no group and are ignored. The name is trimmed first: "  A " is stored as
// "A", and a blank name removes the entry.
void Model::setGroupDisplayName(int groupId, const QString &name)
{
    if (groupId <= 0)
        return;
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) {
        clearGroupDisplayName(groupId);
        return;
    }
    auto it = mGroupDisplayNames.constFind(groupId);
    if (it != mGroupDisplayNames.constEnd() && *it == trimmed)
        return;
    mGroupDisplayNames.insert(groupId, trimmed);
    setModified();
    notify(PendingChanged);
}

void Model::clearGroupDisplayName(int groupId)
{
    if (groupId < 1 || !mGroupDisplayNames.contains(groupId))
        return;
    mGroupDisplayNames.remove(groupId);
    setModified();
    notify(PendingChanged);
}

// Collects the ids in use first, then erases the rest; erase returns the next iterator, so the
// loop must not advance again after it.
void Model::pruneUnusedGroupNames(const QList<ModelObject *> &objects, QHash<int, QString> &names)
{
    QSet<int> used;
    for (const ModelObject *object : objects) {
        if (object->groupId() > 0)
            used.insert(object->groupId());
    }
    for (auto it = names.begin(); it != names.end();) {
        if (used.contains(it.key()))
            ++it;
        else
            it = names.erase(it);
    }
}

void Model::setMerge(merge::Merge *merge)
{
    if (!merge)
        merge = new merge::None();
    // Setting the source already held must stop here, since resetting the shared pointer to its
    // own object would destroy it.
    if (merge == mMerge.data())
        return;
    mUnavailableMergeType.clear();
    mUnavailableMergeSource.clear();
    mMerge.reset(merge);
    connect(merge, &merge::Merge::sourceChanged, this, &Model::onMergeSourceChanged);
    connect(merge, &merge::Merge::selectionChanged, this, &Model::onMergeSelectionChanged);
    setModified();
    notify(PendingChanged);
    // These two signals go out at once even inside a batch, where changed is held back.
    emit mergeChanged();
    emit mergeSourceChanged();
}

void Model::draw(QPainter *painter, bool inEditor, const merge::Record &record,
                 const Variables &variables) const
{
    draw(painter, QPointF(0, 0), inEditor, record, variables);
}

// Objects are painted in list order, so later ones cover earlier ones. The guard restores the
// painter when the method returns.
void Model::draw(QPainter *painter, const QPointF &origin, bool inEditor,
                 const merge::Record &record, const Variables &variables) const
{
    const PainterStateGuard guard(painter);
    for (const ModelObject *object : mObjectList) {
        if (object->isVisible())
            object->drawAt(painter, origin, inEditor, record, variables);
    }
}

// The copy is filled through restore, so a new document field has to be added there to be saved.
Model *Model::save() const
{
    auto *copy = new Model();
    if (mFileName.isEmpty() && mUntitledInstance == 0) {
        qDebug() << "Model::save: Warning: called before mUntitledInstance has been initialized: "
                    "untitled names will differ";
    }
    copy->restore(this);
    return copy;
}

// Deletes the current objects first, so savedModel must be another model and earlier object
// pointers become invalid. Objects are cloned, while the merge source is shared.
void Model::restore(const Model *savedModel)
{
    deleteAllObjects();

    mUntitledInstance = savedModel->mUntitledInstance;
    mModified = savedModel->mModified;
    mFileName = savedModel->mFileName;
    mTmplate = savedModel->mTmplate;
    mRotate = savedModel->mRotate;
    mPrepressBleed = savedModel->mPrepressBleed;
    mPrepressMargin = savedModel->mPrepressMargin;
    mPrepressSafety = savedModel->mPrepressSafety;
    mGroupDisplayNames = savedModel->mGroupDisplayNames;

    for (const ModelObject *object : savedModel->mObjectList)
        adoptObject(object->clone());

    mVariables.copy(savedModel->mVariables);
    mMerge = savedModel->mMerge;
    mUnavailableMergeType = savedModel->mUnavailableMergeType;
    mUnavailableMergeSource = savedModel->mUnavailableMergeSource;

    ++mRevision;
    // Emitted directly rather than through notify, so an open batch does not delay them.
    emit changed();
    emit selectionChanged();
    emit modifiedChanged();
    emit nameChanged();
    emit sizeChanged();
}

void Model::exchangeContent(Model *saved)
{
    // Both lists are emptied before anything is adopted, since adoptObject appends; each side then
    // receives the other's objects in their old order.
    const QList<ModelObject *> mine = std::exchange(mObjectList, {});
    const QList<ModelObject *> theirs = std::exchange(saved->mObjectList, {});
    for (ModelObject *object : theirs) {
        // Cuts the link to the former owner, which would otherwise still react to the object's
        // changes.
        disconnect(object, nullptr, saved, nullptr);
        adoptObject(object);
    }
    for (ModelObject *object : mine) {
        disconnect(object, nullptr, this, nullptr);
        saved->adoptObject(object);
    }
    std::swap(mTmplate, saved->mTmplate);
    std::swap(mRotate, saved->mRotate);
    std::swap(mPrepressBleed, saved->mPrepressBleed);
    std::swap(mPrepressMargin, saved->mPrepressMargin);
    std::swap(mPrepressSafety, saved->mPrepressSafety);
    std::swap(mGroupDisplayNames, saved->mGroupDisplayNames);

    ++mRevision;
    emit changed();
    emit selectionChanged();
    // Goes through notify, so inside a batch modifiedChanged waits while the signals around it are
    // sent immediately.
    setModified();
    emit sizeChanged();
}

// Selection

void Model::selectObject(ModelObject *object)
{
    object->select();
    notify(PendingSelection);
}

void Model::unselectObject(ModelObject *object)
{
    object->unselect();
    notify(PendingSelection);
}

// Hidden objects are unselected, not merely skipped.
void Model::selectAll()
{
    for (ModelObject *object : std::as_const(mObjectList))
        object->select(object->isVisible());
    notify(PendingSelection);
}

void Model::unselectAll()
{
    for (ModelObject *object : std::as_const(mObjectList))
        object->unselect();
    notify(PendingSelection);
}

// Replaces the selection: objects absent from the argument are unselected, and pointers that are
// not in this document have no effect.
void Model::selectObjects(const QList<ModelObject *> &objects)
{
    const QSet<ModelObject *> chosen(objects.cbegin(), objects.cend());
    for (ModelObject *object : std::as_const(mObjectList))
        object->select(chosen.contains(object));
    notify(PendingSelection);
}

// Adds visible objects lying wholly inside the region, edges included, and keeps what was
// selected. The corners may come in any order: from (100, 80) to (20, 10) gives x 20 to 100 and y
// 10 to 80, so an object spanning x 20 to 60 and y 10 to 80 is taken, but one reaching x 101 is
// not.
void Model::selectRegion(const Region &region)
{
    const double left = std::min(region.x1().pt(), region.x2().pt());
    const double right = std::max(region.x1().pt(), region.x2().pt());
    const double top = std::min(region.y1().pt(), region.y2().pt());
    const double bottom = std::max(region.y1().pt(), region.y2().pt());
    for (ModelObject *object : std::as_const(mObjectList)) {
        if (!object->isVisible())
            continue;
        const Region extent = object->getExtent();
        if (left <= extent.x1().pt() && extent.x2().pt() <= right && top <= extent.y1().pt()
            && extent.y2().pt() <= bottom)
            object->select();
    }
    notify(PendingSelection);
}

// The lowest selected object decides the group. Its members become the whole selection, hidden
// ones included; if it has no group, nothing changes.
void Model::selectCurrentGroup()
{
    const ModelObject *first = getFirstSelectedObject();
    if (!first || first->groupId() <= 0)
        return;
    const int groupId = first->groupId();
    for (ModelObject *object : std::as_const(mObjectList))
        object->select(object->groupId() == groupId);
    notify(PendingSelection);
}

// The result follows the drawing order, not the order of selecting.
QList<ModelObject *> Model::getSelection() const
{
    QList<ModelObject *> selection;
    for (ModelObject *object : mObjectList) {
        if (object->isSelected())
            selection.append(object);
    }
    return selection;
}

ModelObject *Model::getFirstSelectedObject() const
{
    for (ModelObject *object : mObjectList) {
        if (object->isSelected())
            return object;
    }
    return nullptr;
}

bool Model::isSelectionEmpty() const
{
    return getFirstSelectedObject() == nullptr;
}

// True for exactly one selected object; the count stops at the second.
bool Model::isSelectionAtomic() const
{
    int count = 0;
    for (const ModelObject *object : mObjectList) {
        if (object->isSelected() && ++count > 1)
            return false;
    }
    return count == 1;
}

bool Model::canSelectionGroup() const
{
    int count = 0;
    for (const ModelObject *object : mObjectList) {
        if (object->isSelected() && ++count > 1)
            return true;
    }
    return false;
}

// Generates a query that is true as soon as one selected object passes the test, so a mixed
// selection qualifies and an empty one does not.
#define ORVO_CAN_SELECTION(Name, test)                    \
    bool Model::Name() const                              \
    {                                                     \
        for (const ModelObject *object : mObjectList) {   \
            if (object->isSelected() && object->test())   \
                return true;                              \
        }                                                 \
        return false;                                     \
    }

ORVO_CAN_SELECTION(canSelectionText, canText)
ORVO_CAN_SELECTION(canSelectionFill, canFill)
ORVO_CAN_SELECTION(canSelectionLineColor, canLineColor)
ORVO_CAN_SELECTION(canSelectionLineWidth, canLineWidth)

#undef ORVO_CAN_SELECTION

// Slots

void Model::onObjectChanged()
{
    setModified();
    notify(PendingChanged);
}

void Model::onObjectMoved()
{
    setModified();
    notify(PendingChanged);
}

// The batch can hold back changed, but variablesChanged is sent for each call.
void Model::onVariablesChanged()
{
    setModified();
    notify(PendingChanged);
    emit variablesChanged();
}

void Model::onMergeSourceChanged()
{
    setModified();
    notify(PendingChanged);
    emit mergeSourceChanged();
}

// Choosing other records redraws the label but, unlike a change of source, leaves the modified
// flag alone.
void Model::onMergeSelectionChanged()
{
    notify(PendingChanged);
    emit mergeSelectionChanged();
}

} // namespace vestra::model
