#include "model/Model.h"

#include "model/Frame.h"
#include "model/ModelObject.h"
#include "model/Settings.h"
#include "merge/Merge.h"
#include "merge/None.h"
#include "merge/Record.h"

#include <QDebug>
#include <QFileInfo>
#include <QSet>

namespace vestra::model {

int Model::untitledCount = 0;

namespace {

const Handle &nullHandle()
{
    static const Handle handle(nullptr, Handle::NoLocation);
    return handle;
}

} // namespace

Model::Model()
    : mPrepressBleed(Distance::mm(2)), mPrepressMargin(Distance::mm(3)),
      mPrepressSafety(Distance::mm(2)), mMerge(new merge::None())
{
    if (Settings::isInitialized()) {
        mPrepressBleed = Settings::prepressBleed();
        mPrepressMargin = Settings::prepressMargin();
        mPrepressSafety = Settings::prepressSafety();
    }
    connect(&mVariables, &Variables::changed, this, &Model::onVariablesChanged);
}

Model::~Model()
{
    deleteAllObjects();
    mMerge.reset();
}

void Model::deleteAllObjects()
{
    const QList<ModelObject *> objects = mObjectList;
    mObjectList.clear();
    for (ModelObject *object : objects)
        delete object;
}

void Model::setModified()
{
    mModified = true;
    emit modifiedChanged();
}

void Model::clearModified()
{
    mModified = false;
    emit modifiedChanged();
}

void Model::setFileName(const QString &fileName)
{
    if (mFileName != fileName) {
        mFileName = fileName;
        emit nameChanged();
    }
}

QString Model::shortName()
{
    if (!mFileName.isEmpty())
        return QFileInfo(mFileName).completeBaseName();
    if (mUntitledInstance == 0)
        mUntitledInstance = ++untitledCount;
    return tr("Untitled") + QString::number(mUntitledInstance);
}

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
    emit changed();
    emit sizeChanged();
    Settings::addToRecentTemplateList(mTmplate.name());
}

void Model::setRotate(bool rotate)
{
    if (mRotate != rotate) {
        mRotate = rotate;
        setModified();
        emit changed();
        emit sizeChanged();
    }
}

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

void Model::setH(Distance h)
{
    if (mTmplate.setH(h)) {
        setModified();
        emit changed();
        emit sizeChanged();
    }
}

void Model::setPrepressZones(Distance bleed, Distance margin, Distance safety)
{
    bleed = max(bleed, Distance());
    margin = max(margin, Distance());
    safety = max(safety, Distance());
    if (bleed == mPrepressBleed && margin == mPrepressMargin && safety == mPrepressSafety)
        return;
    mPrepressBleed = bleed;
    mPrepressMargin = margin;
    mPrepressSafety = safety;
    setModified();
    emit changed();
}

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
    emit changed();
}

void Model::deleteObject(ModelObject *object)
{
    object->unselect();
    mObjectList.removeOne(object);
    pruneUnusedGroupNames(mObjectList, mGroupDisplayNames);
    disconnect(object, nullptr, this, nullptr);
    setModified();
    emit changed();
    delete object;
}

ModelObject *Model::objectAt(double scale, Distance x, Distance y) const
{
    for (auto it = mObjectList.crbegin(); it != mObjectList.crend(); ++it) {
        if ((*it)->isVisible() && (*it)->isLocatedAt(scale, x, y))
            return *it;
    }
    return nullptr;
}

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
    emit changed();
}

void Model::clearGroupDisplayName(int groupId)
{
    if (groupId < 1 || !mGroupDisplayNames.contains(groupId))
        return;
    mGroupDisplayNames.remove(groupId);
    setModified();
    emit changed();
}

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
    if (merge == mMerge.data())
        return;
    mMerge.reset(merge);
    connect(merge, &merge::Merge::sourceChanged, this, &Model::onMergeSourceChanged);
    connect(merge, &merge::Merge::selectionChanged, this, &Model::onMergeSelectionChanged);
    setModified();
    emit changed();
    emit mergeChanged();
    emit mergeSourceChanged();
}

void Model::draw(QPainter *painter, bool inEditor, const merge::Record &record,
                 const Variables &variables) const
{
    for (const ModelObject *object : mObjectList) {
        if (object->isVisible())
            object->draw(painter, inEditor, record, variables);
    }
}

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

    emit changed();
    emit selectionChanged();
    emit modifiedChanged();
    emit nameChanged();
    emit sizeChanged();
}

void Model::restoreContent(const Model *saved)
{
    deleteAllObjects();

    mTmplate = saved->mTmplate;
    mRotate = saved->mRotate;
    mPrepressBleed = saved->mPrepressBleed;
    mPrepressMargin = saved->mPrepressMargin;
    mPrepressSafety = saved->mPrepressSafety;
    mGroupDisplayNames = saved->mGroupDisplayNames;

    for (const ModelObject *object : saved->mObjectList)
        adoptObject(object->clone());

    emit changed();
    emit selectionChanged();
    setModified();
    emit sizeChanged();
}

// Selection

void Model::selectObject(ModelObject *object)
{
    object->select();
    emit selectionChanged();
}

void Model::unselectObject(ModelObject *object)
{
    object->unselect();
    emit selectionChanged();
}

void Model::selectAll()
{
    for (ModelObject *object : std::as_const(mObjectList))
        object->select(object->isVisible());
    emit selectionChanged();
}

void Model::unselectAll()
{
    for (ModelObject *object : std::as_const(mObjectList))
        object->unselect();
    emit selectionChanged();
}

void Model::selectObjects(const QList<ModelObject *> &objects)
{
    for (ModelObject *object : std::as_const(mObjectList))
        object->select(objects.contains(object));
    emit selectionChanged();
}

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
    emit selectionChanged();
}

void Model::selectCurrentGroup()
{
    const ModelObject *first = getFirstSelectedObject();
    if (!first || first->groupId() <= 0)
        return;
    const int groupId = first->groupId();
    for (ModelObject *object : std::as_const(mObjectList))
        object->select(object->groupId() == groupId);
    emit selectionChanged();
}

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
    emit changed();
}

void Model::onObjectMoved()
{
    setModified();
    emit changed();
}

void Model::onVariablesChanged()
{
    setModified();
    emit changed();
    emit variablesChanged();
}

void Model::onMergeSourceChanged()
{
    setModified();
    emit changed();
    emit mergeSourceChanged();
}

void Model::onMergeSelectionChanged()
{
    emit changed();
    emit mergeSelectionChanged();
}

} // namespace vestra::model
