// The editor page's object list: rebuild, filters, two-way selection,
// group commands, context menu and drag reordering.

#include "canvas/UndoRedoModel.h"
#include "model/Model.h"
#include "model/ModelObject.h"
#include "model/Settings.h"
#include "services/ObjectListEntries.h"
#include "services/Prompter.h"
#include "shell/MainWindow.h"
#include "shell/ObjectListModel.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

#include <algorithm>

namespace vestra {


// Header rows are neither enabled nor selectable, so the view would drop
// their clicks and double-clicks; this hands them to the window.
class ObjectListHeaderEvents : public QObject
{
public:
    // The list is the parent, so the filter is deleted with it. It watches the viewport because
    // that is the widget that receives an item view's mouse events.
    ObjectListHeaderEvents(QListView *list, ObjectListModel *rows, MainWindow *window)
        : QObject(list), mList(list), mRows(rows), mWindow(window)
    {
        list->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        // Presses are left to the view, which needs them for selection and for starting a drag.
        // Returning false passes an event on.
        if (type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
            return false;
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        const QModelIndex index = mList->indexAt(mouse->position().toPoint());
        const bool header = mRows->isGroupHeader(index);
        // Double-clicks on object rows come here too: the press before them
        // may rebuild the rows, and the view would then drop the double-click.
        if (type == QEvent::MouseButtonDblClick && index.isValid() && !header) {
            // The slot is found by name at run time, so renaming it or changing its parameter
            // breaks this without a compile error. Within one thread the call runs at once, while
            // the index is still valid.
            QMetaObject::invokeMethod(mWindow, "onObjectListItemDoubleClicked",
                                      Q_ARG(QModelIndex, index));
            // The event stops here. If the view saw it as well, its doubleClicked signal could run
            // the same slot again and undo the toggle.
            return true;
        }
        if (!header)
            return false;
        // A double-click on a header arrives as release, double-click, release: the group is
        // selected, then folded or unfolded, then selected again.
        if (type == QEvent::MouseButtonRelease)
            QMetaObject::invokeMethod(mWindow, "onObjectListItemClicked", Q_ARG(QModelIndex, index));
        else
            QMetaObject::invokeMethod(mWindow, "onObjectListItemDoubleClicked",
                                      Q_ARG(QModelIndex, index));
        return true;
    }

private:
    QListView *mList;
    ObjectListModel *mRows;
    MainWindow *mWindow;
};

// Call once the list widget exists; without it nothing is wired, and the methods that need the row
// model check for it or rely on callers that do.
void MainWindow::wireObjectList()
{
    if (!mObjectList)
        return;
    mObjectListModel = new ObjectListModel(mObjectList);
    mObjectList->setModel(mObjectListModel);
    // setModel() gives the view a new selection model, so this connection has to come after it.
    connect(mObjectList->selectionModel(), SIGNAL(selectionChanged(QItemSelection, QItemSelection)),
            this, SLOT(onObjectListSelectionChanged()));
    connect(mObjectList, SIGNAL(clicked(QModelIndex)), this, SLOT(onObjectListItemClicked(QModelIndex)));
    connect(mObjectList, SIGNAL(doubleClicked(QModelIndex)), this,
            SLOT(onObjectListItemDoubleClicked(QModelIndex)));
    connect(mObjectListModel, SIGNAL(rowsMoved(QModelIndex, int, int, QModelIndex, int)), this,
            SLOT(onObjectListRowsMoved()));
    new ObjectListHeaderEvents(mObjectList, mObjectListModel, this);
    refreshObjectList(); // the "No label open" row
}

// Returns 0 when there is no list. The rename and reset commands treat ids below 1 as no group and
// do nothing.
int MainWindow::currentObjectListHeaderGroupId() const
{
    if (!mObjectList || !mObjectListModel)
        return 0;
    return mObjectListModel->headerGroupId(mObjectList->currentIndex());
}

void MainWindow::refreshObjectListIfStale()
{
    // The document says what changed once per edit, in several signals; the
    // list is built again only when the document moved on since the last build.
    if (mModel && mModel == mObjectListDocument && mModel->revision() == mObjectListRevision)
        return;
    refreshObjectList();
}

// Rebuilds the rows from the document and the filter widgets, then restores selection and current
// row and updates the surrounding controls. It runs even when the revision is unchanged, which
// filter and folding changes need because they leave the document alone.
void MainWindow::refreshObjectList()
{
    if (!mObjectList || !mObjectListModel)
        return;
    // The old value is put back at the end instead of false, so a caller that had already raised
    // the flag stays guarded after this call.
    const bool wasUpdating = mUpdatingObjectList;
    mUpdatingObjectList = true;

    // The current row survives the rebuild when its object or header does.
    const QModelIndex current = mObjectList->currentIndex();
    // Ids are taken before setPlan() replaces the rows, because the old index cannot be relied on
    // afterwards.
    const bool currentIsHeader = mObjectListModel->isGroupHeader(current);
    const int currentHeaderGroup = currentIsHeader ? mObjectListModel->headerGroupId(current) : -1;
    const int currentObjectId = mObjectListModel->objectId(current);

    ObjectListFilter filter;
    if (mObjectListFilterEdit)
        filter.text = mObjectListFilterEdit->text().trimmed();
    if (mObjectListWhiteOnlyCheck)
        filter.whiteOnly = mObjectListWhiteOnlyCheck->isChecked();
    if (mObjectListHiddenOnlyCheck)
        filter.hiddenOnly = mObjectListHiddenOnlyCheck->isChecked();
    const model::Units units = model::Settings::units();
    const ObjectListPlan plan =
        planObjectList(mModel, filter, mCollapsedObjectListGroups, units, true);
    mObjectListModel->setPlan(mModel, plan, units);
    const bool sameDocument = mModel && mModel == mObjectListDocument;
    // Ids above the highest one seen count as new, and stay new until scrollToNewSelectedObject()
    // takes them out. With newest 7 and objects 3, 7 and 9, the set becomes {9} and newest 9; the
    // next rebuild keeps 9 because it is already in the set. For a different document nothing is
    // new, so opening a file does not scroll the list.
    QSet<int> newIds;
    int newest = sameDocument ? mObjectListNewestId : -1;
    if (mModel)
        for (const model::ModelObject *object : mModel->objectList()) {
            const int id = object->id();
            if (sameDocument && (id > mObjectListNewestId || mObjectListNewIds.contains(id)))
                newIds.insert(id);
            newest = std::max(newest, id);
        }
    mObjectListNewIds = newIds;
    mObjectListNewestId = newest;
    // Document and revision are stored together; refreshObjectListIfStale() compares both to
    // decide whether this build is still current.
    mObjectListDocument = mModel;
    mObjectListRevision = mModel ? mModel->revision() : 0;

    // The rows of the selected objects, selected in one call.
    QItemSelectionModel *selection = mObjectList->selectionModel();
    // This fires selectionChanged, but mUpdatingObjectList is still set, so
    // onObjectListSelectionChanged() ignores it and the model is not written back to.
    selection->select(mObjectListModel->selectionOf(), QItemSelectionModel::ClearAndSelect);
    // If the former row is filtered out or gone, the index is invalid and the current row is left
    // as the view has it. NoUpdate moves the current row without touching the selection just made.
    const QModelIndex restore = currentIsHeader ? mObjectListModel->indexOfHeader(currentHeaderGroup)
                                : currentObjectId >= 0 ? mObjectListModel->indexOfObject(currentObjectId)
                                                       : QModelIndex();
    if (restore.isValid())
        selection->setCurrentIndex(restore, QItemSelectionModel::NoUpdate);
    // Needs the new rows and the updated mObjectListNewIds, so it has to follow both.
    scrollToNewSelectedObject();

    const bool document = plan.document;
    mObjectList->setEnabled(plan.listEnabled);
    // Rows can be dragged only with a document open and when the plan does not lock reordering.
    mObjectList->setDragDropMode(document && !plan.reorderLocked ? QAbstractItemView::InternalMove
                                                                 : QAbstractItemView::NoDragDrop);
    mObjectList->setToolTip(plan.listToolTip);
    if (mObjectListSummaryLabel) {
        mObjectListSummaryLabel->setText(plan.summary);
        mObjectListSummaryLabel->setToolTip(plan.summary);
    }
    for (QWidget *w : std::initializer_list<QWidget *>{mObjectListFilterEdit, mObjectListWhiteOnlyCheck,
                                                       mObjectListHiddenOnlyCheck})
        if (w)
            w->setEnabled(document);

    // Buttons are optional, so a null one is skipped.
    auto setButton = [](QToolButton *button, bool enabled, const QString &toolTip) {
        if (button) {
            button->setEnabled(enabled);
            button->setToolTip(toolTip);
        }
    };
    if (!document) {
        const QString none = tr("No label open");
        for (QToolButton *b : {mObjectListClearFiltersButton, mObjectListSelectShownButton,
                               mObjectListDeselectShownButton, mObjectListInvertShownButton})
            setButton(b, false, none);
    } else {
        const int rows = plan.objectRows;
        const int selected = plan.selectedRows;
        setButton(mObjectListClearFiltersButton, plan.filtersActive,
                  plan.filtersActive ? tr("Clear object filters") : tr("No active object filters"));
        // With 5 rows and 2 selected, select, deselect and invert are all enabled. With 0 rows, 0
        // < 0 is false, so this button is off as well and its tooltip gives the reason.
        setButton(mObjectListSelectShownButton, selected < rows,
                  rows == 0 ? tr("No shown objects to select")
                            : (selected == rows ? tr("All shown objects are already selected")
                                                : tr("Select shown objects")));
        setButton(mObjectListDeselectShownButton, selected > 0,
                  selected == 0 ? tr("No shown objects are selected") : tr("Deselect shown objects"));
        setButton(mObjectListInvertShownButton, rows > 0,
                  rows == 0 ? tr("No shown objects to invert") : tr("Invert shown object selection"));
    }
    mUpdatingObjectList = wasUpdating;
}

// The row of a newly added object comes into view when the object is first
// selected (drawn, pasted, duplicated), however far the list was scrolled.
void MainWindow::scrollToNewSelectedObject()
{
    if (!mModel || mObjectListNewIds.isEmpty())
        return;
    QModelIndex row;
    for (const model::ModelObject *object : mModel->objectList()) {
        // The order of the tests matters: an unselected object is skipped before remove() runs, so
        // it stays marked as new until it is selected. remove() returns false for ids that were
        // not new.
        if (!object->isSelected() || !mObjectListNewIds.remove(object->id()))
            continue;
        // Only the first match in document order sets the row, but the loop goes on so that the
        // other selected new ids are used up too.
        if (!row.isValid())
            row = mObjectListModel->indexOfObject(object->id());
    }
    if (row.isValid())
        mObjectList->scrollTo(row);
}

// Scrolls to a selected row when objectListRowToReveal() picks one, comparing the present
// selection with the one stored by rememberObjectListSelection(). It reads the rows as they stand,
// so the list must be up to date before the call.
void MainWindow::revealSelectedObjectRow()
{
    if (!mModel || !mObjectList || !mObjectListModel)
        return;
    // The list was just built from the document: its rows say what is selected.
    QList<int> selected;
    QHash<int, int> rowOf;
    for (int i = 0; i < mObjectListModel->rowCount(); ++i) {
        const ObjectListRow &row = mObjectListModel->row(i);
        if (row.kind == ObjectListRow::Object && row.selected) {
            selected << row.objectId;
            rowOf.insert(row.objectId, i);
        }
    }
    const QRect view = mObjectList->viewport()->rect();
    const auto indexOf = [this, &rowOf](int objectId) {
        return mObjectListModel->index(rowOf.value(objectId));
    };
    // The two callbacks answer whether an object has a row and whether that row lies wholly inside
    // the viewport. A negative result means no scrolling.
    const int id = objectListRowToReveal(
        selected, mObjectListSelectionSeen, [&rowOf](int objectId) { return rowOf.contains(objectId); },
        [&](int objectId) { return view.contains(mObjectList->visualRect(indexOf(objectId))); });
    if (id >= 0)
        mObjectList->scrollTo(indexOf(id));
}

// Stores the selected ids as the baseline for revealSelectedObjectRow(). Clearing first leaves the
// set empty when no document is open.
void MainWindow::rememberObjectListSelection()
{
    mObjectListSelectionSeen.clear();
    if (mModel)
        for (const model::ModelObject *object : mModel->objectList())
            if (object->isSelected())
                mObjectListSelectionSeen.insert(object->id());
}

void MainWindow::onObjectListFilterChanged()
{
    refreshObjectList();
}

void MainWindow::onObjectListClearFilters()
{
    const bool wasUpdating = mUpdatingObjectList;
    mUpdatingObjectList = true; // one rebuild below, not three
    if (mObjectListFilterEdit)
        mObjectListFilterEdit->clear();
    if (mObjectListWhiteOnlyCheck)
        mObjectListWhiteOnlyCheck->setChecked(false);
    if (mObjectListHiddenOnlyCheck)
        mObjectListHiddenOnlyCheck->setChecked(false);
    mUpdatingObjectList = wasUpdating;
    refreshObjectList();
}

QSet<int> MainWindow::shownObjectIds() const
{
    if (!mObjectListModel)
        return {};
    const QList<int> ids = mObjectListModel->shownObjectIds();
    return QSet<int>(ids.cbegin(), ids.cend());
}

// Turns the selected rows into objects, skipping rows without an object id, and passes them
// through expandGroupedObjects(). Callers must have checked that mObjectList exists.
QList<model::ModelObject *> MainWindow::selectedRowObjects() const
{
    QSet<int> ids;
    for (const QModelIndex &index : mObjectList->selectionModel()->selectedIndexes()) {
        const int id = mObjectListModel->objectId(index);
        if (id >= 0)
            ids.insert(id);
    }
    return expandGroupedObjects(mModel, modelObjectsForIds(mModel, ids));
}

// Handles selection changes made by the user. Those made by the code itself come with the flag
// raised and are dropped, which stops list and model from updating each other in a loop.
void MainWindow::onObjectListSelectionChanged()
{
    if (mUpdatingObjectList || !mModel || !mObjectList)
        return;
    applyObjectListSelection(selectedRowObjects());
}

// Makes the given objects the model's selection, then rebuilds the list from it so that rows and
// model agree. An empty list is valid and clears the selection. Rows may be replaced, so indexes
// obtained before the call should not be used after it.
void MainWindow::applyObjectListSelection(const QList<model::ModelObject *> &objects)
{
    if (!mModel)
        return;
    // While the flag is up, list signals caused by the model change are ignored; the single
    // rebuild below does the work.
    mUpdatingObjectList = true;
    mModel->selectObjects(objects);
    mUpdatingObjectList = false;
    refreshObjectList();
    manageActions();
}

void MainWindow::selectObjectListGroup(int groupId)
{
    if (!mModel || !mObjectList || groupId < 1)
        return;
    const QList<model::ModelObject *> objects = objectListGroupObjects(mModel, groupId);
    if (objects.isEmpty())
        return;
    QSet<int> ids;
    for (const model::ModelObject *o : objects)
        ids.insert(o->id());
    // The rows are selected under the flag so that the change is not sent back as a user
    // selection. The model gets the same objects once the flag is down.
    mUpdatingObjectList = true;
    QItemSelectionModel *selection = mObjectList->selectionModel();
    selection->select(mObjectListModel->selectionOf(&ids), QItemSelectionModel::ClearAndSelect);
    const QModelIndex header = mObjectListModel->indexOfHeader(groupId);
    // The header becomes the current row because the group commands read their group from it
    // through currentObjectListHeaderGroupId().
    if (header.isValid())
        selection->setCurrentIndex(header, QItemSelectionModel::NoUpdate);
    mUpdatingObjectList = false;
    mModel->selectObjects(objects);
    refreshObjectListIfStale();
}

// Decides what a command acts on. A row outside the selection stands for itself, or for its group
// if it is a header. A row inside the selection, or no row at all, means the whole selection; if
// that is empty, the current row is used. With A and B selected, C gives the objects for C, while
// A gives those for both A and B.
QList<model::ModelObject *> MainWindow::objectListTargetObjects(const QModelIndex &index) const
{
    if (!mModel || !mObjectList)
        return {};
    const QItemSelectionModel *selection = mObjectList->selectionModel();
    if (index.isValid() && !selection->isSelected(index)) {
        if (mObjectListModel->isGroupHeader(index))
            return objectListGroupObjects(mModel, mObjectListModel->headerGroupId(index));
        const int id = mObjectListModel->objectId(index);
        if (id < 0)
            return {};
        return expandGroupedObjects(mModel, modelObjectsForIds(mModel, {id}));
    }
    const QList<model::ModelObject *> selected = selectedRowObjects();
    if (index.isValid() || !selected.isEmpty())
        return selected;
    const QModelIndex current = mObjectList->currentIndex();
    if (!current.isValid())
        return {};
    if (mObjectListModel->isGroupHeader(current))
        return objectListGroupObjects(mModel, mObjectListModel->headerGroupId(current));
    const int id = mObjectListModel->objectId(current);
    if (id < 0)
        return {};
    return expandGroupedObjects(mModel, modelObjectsForIds(mModel, {id}));
}

// Only headers need work here; clicks on object rows take effect through the selectionChanged
// signal.
void MainWindow::onObjectListItemClicked(const QModelIndex &index)
{
    if (mObjectListModel && mObjectListModel->isGroupHeader(index))
        selectObjectListGroup(mObjectListModel->headerGroupId(index));
}

// Mixed targets are hidden first: if one of three is visible, all three end up hidden, and the
// next toggle shows them all.
void MainWindow::toggleObjectListVisibility(const QList<model::ModelObject *> &targets)
{
    if (!mUndoRedoModel || targets.isEmpty())
        return;
    bool anyVisible = false;
    for (const model::ModelObject *o : targets)
        anyVisible = anyVisible || o->isVisible();
    // setSelectedObjectsVisible() takes no object list, so the targets must be made the selection
    // first. The checkpoint comes before the change so that undo has the earlier state to return
    // to.
    applyObjectListSelection(targets);
    mUndoRedoModel->checkpoint(anyVisible ? tr("Hide Selection") : tr("Show Selection"));
    setSelectedObjectsVisible(!anyVisible);
}

void MainWindow::onObjectListItemDoubleClicked(const QModelIndex &index)
{
    if (!index.isValid() || !mObjectListModel)
        return;
    if (mObjectListModel->isGroupHeader(index)) {
        const int groupId = mObjectListModel->headerGroupId(index);
        if (groupId < 1)
            return;
        // remove() returns true if the group was folded, which unfolds it; otherwise the group is
        // added and so folded.
        if (!mCollapsedObjectListGroups.remove(groupId))
            mCollapsedObjectListGroups.insert(groupId);
        // Made current before the rebuild, so refreshObjectList() finds the header again by its
        // group id. After that only groupId is used, since the index belongs to the old rows.
        mObjectList->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        refreshObjectList();
        selectObjectListGroup(groupId);
        return;
    }
    toggleObjectListVisibility(objectListTargetObjects(index));
}

void MainWindow::onObjectListToggleVisibility()
{
    toggleObjectListVisibility(objectListTargetObjects(QModelIndex()));
}

void MainWindow::onObjectListToggleLock()
{
    const QList<model::ModelObject *> targets = objectListTargetObjects(QModelIndex());
    if (!mUndoRedoModel || targets.isEmpty())
        return;
    // Mixed targets are locked first: with two locked and one unlocked, all three get locked. Only
    // when every target is locked does the command unlock.
    bool allLocked = true;
    for (const model::ModelObject *o : targets)
        allLocked = allLocked && o->isLocked();
    applyObjectListSelection(targets);
    mUndoRedoModel->checkpoint(allLocked ? tr("Unlock Selection") : tr("Lock Selection"));
    setSelectedObjectsLocked(!allLocked);
}

// The objects behind the rows that pass the filter, after group expansion. It is empty without a
// document, so callers that find objects here can use mModel.
QList<model::ModelObject *> MainWindow::shownObjects() const
{
    if (!mModel || !mObjectListModel || mObjectListModel->rowCount() == 0)
        return {};
    return expandGroupedObjects(mModel, modelObjectsForIds(mModel, shownObjectIds()));
}

void MainWindow::onObjectListSelectShown()
{
    const QList<model::ModelObject *> shown = shownObjects();
    if (!shown.isEmpty())
        applyObjectListSelection(shown);
}

void MainWindow::onObjectListDeselectShown()
{
    const QList<model::ModelObject *> shownList = shownObjects();
    if (shownList.isEmpty())
        return;
    const QSet<model::ModelObject *> shown(shownList.cbegin(), shownList.cend());
    // Selected objects that the filter keeps out of the list stay selected; only shown ones are
    // dropped.
    QList<model::ModelObject *> keep;
    for (model::ModelObject *o : mModel->objectList())
        if (o->isSelected() && !shown.contains(o))
            keep << o;
    applyObjectListSelection(keep);
}

void MainWindow::onObjectListInvertShownSelection()
{
    const QList<model::ModelObject *> shownList = shownObjects();
    if (shownList.isEmpty())
        return;
    const QSet<model::ModelObject *> shown(shownList.cbegin(), shownList.cend());
    QList<model::ModelObject *> next;
    // The comparison flips shown objects and leaves the others as they are. With A shown and
    // selected, B shown and unselected, and C selected but filtered out, the result is B and C.
    for (model::ModelObject *o : mModel->objectList())
        if (shown.contains(o) != o->isSelected())
            next << o;
    applyObjectListSelection(next);
}

// Shared body of the four group commands: visibility chooses between showing and locking, and flag
// is the value to set. The group comes from the current header, not from the selected rows.
void MainWindow::runCurrentGroupCommand(const QString &description, bool visibility, bool flag)
{
    if (!mUndoRedoModel)
        return;
    const QList<model::ModelObject *> objects =
        objectListGroupObjects(mModel, currentObjectListHeaderGroupId());
    if (objects.isEmpty())
        return;
    // The objects were collected before this call because it rebuilds the rows. Selection,
    // checkpoint and change must stay in this order, as in toggleObjectListVisibility().
    applyObjectListSelection(objects);
    mUndoRedoModel->checkpoint(description);
    if (visibility)
        setSelectedObjectsVisible(flag);
    else
        setSelectedObjectsLocked(flag);
}

void MainWindow::onObjectListHideCurrentGroup()
{
    runCurrentGroupCommand(tr("Hide Group"), true, false);
}

void MainWindow::onObjectListShowCurrentGroup()
{
    runCurrentGroupCommand(tr("Show Group"), true, true);
}

void MainWindow::onObjectListLockCurrentGroup()
{
    runCurrentGroupCommand(tr("Lock Group"), false, true);
}

void MainWindow::onObjectListUnlockCurrentGroup()
{
    runCurrentGroupCommand(tr("Unlock Group"), false, false);
}

void MainWindow::onObjectListRenameCurrentGroup()
{
    // The id is read before the prompt opens, so the name goes to the group that was current when
    // the command started.
    const int groupId = currentObjectListHeaderGroupId();
    if (groupId < 1)
        return;
    bool ok = false;
    const QString stored = mModel ? mModel->groupDisplayName(groupId) : QString();
    const QString text = prompter().text(this, tr("Rename Group"), tr("Group display name:"),
                                         QLineEdit::Normal, stored, &ok);
    // The model is tested again because the prompt ran in between.
    if (!ok || !mModel)
        return;
    const QString name = text.trimmed();
    // A name of blanks only, such as "  ", trims to nothing and removes the stored name instead of
    // saving an empty one.
    if (name.isEmpty())
        mModel->clearGroupDisplayName(groupId);
    else
        mModel->setGroupDisplayName(groupId, name);
    refreshObjectListIfStale();
}

void MainWindow::onObjectListResetCurrentGroupName()
{
    const int groupId = currentObjectListHeaderGroupId();
    // With no stored name there is nothing to reset, so the model is left untouched.
    if (groupId < 1 || !mModel || mModel->groupDisplayName(groupId).trimmed().isEmpty())
        return;
    mModel->clearGroupDisplayName(groupId);
    refreshObjectListIfStale();
}

void MainWindow::onObjectListContextMenuRequested(const QPoint &pos)
{
    if (!mModel || !mObjectList)
        return;
    mHasContextMenuPosition = false;
    const QModelIndex index = mObjectList->indexAt(pos);
    const QPoint global = mObjectList->viewport()->mapToGlobal(pos);
    QItemSelectionModel *selection = mObjectList->selectionModel();

    if (mObjectListModel->isGroupHeader(index)) {
        const int groupId = mObjectListModel->headerGroupId(index);
        // A header with an id below 1 cannot be selected as a group, so it only becomes the
        // current row.
        if (groupId > 0)
            selectObjectListGroup(groupId);
        else
            selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        // Each command is enabled if it would change at least one object. A group with one visible
        // and one hidden object offers both Hide and Show; without objects all four are off.
        bool anyVisible = false, anyHidden = false, anyLocked = false, anyUnlocked = false;
        for (const model::ModelObject *o : objectListGroupObjects(mModel, groupId)) {
            anyVisible = anyVisible || o->isVisible();
            anyHidden = anyHidden || !o->isVisible();
            anyLocked = anyLocked || o->isLocked();
            anyUnlocked = anyUnlocked || !o->isLocked();
        }
        auto enable = [this](const char *id, bool on) {
            if (QAction *a = action(QLatin1String(id)))
                a->setEnabled(on);
        };
        enable("onObjectListHideCurrentGroup", anyVisible);
        enable("onObjectListShowCurrentGroup", anyHidden);
        enable("onObjectListLockCurrentGroup", anyUnlocked);
        enable("onObjectListUnlockCurrentGroup", anyLocked);
        enable("onObjectListRenameCurrentGroup", true);
        enable("onObjectListResetCurrentGroupName",
               groupId > 0 && !mModel->groupDisplayName(groupId).trimmed().isEmpty());
        if (mGroupContextMenu)
            mGroupContextMenu->popup(global);
        return;
    }

    const int rowObjectId = mObjectListModel->objectId(index);
    // A right-click inside the selection keeps it, so the menu acts on all of it. Outside, the
    // clicked row's objects replace the selection first.
    if (rowObjectId >= 0 && !selection->isSelected(index)) {
        const QList<model::ModelObject *> objects =
            expandGroupedObjects(mModel, modelObjectsForIds(mModel, {rowObjectId}));
        QSet<int> ids;
        for (const model::ModelObject *o : objects)
            ids.insert(o->id());
        // Same order as in selectObjectListGroup(): rows under the flag, then the model, then a
        // rebuild only if the revision moved on.
        mUpdatingObjectList = true;
        selection->select(mObjectListModel->selectionOf(&ids), QItemSelectionModel::ClearAndSelect);
        selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        mUpdatingObjectList = false;
        mModel->selectObjects(objects);
        refreshObjectListIfStale();
    }

    // The default point overwrites any point left in the action's data by an earlier use.
    if (QAction *paste = action(QStringLiteral("contextPaste")))
        paste->setData(QVariant::fromValue(model::Point()));
    manageActions();
    // Chosen after the selection has been updated above, so the menu matches what is selected now.
    QMenu *menu = mModel->isSelectionEmpty() ? mEmptySelectionContextMenu : mSelectionContextMenu;
    if (menu)
        menu->popup(global);
}

void MainWindow::onObjectListRowsMoved()
{
    // Moves that happen while the code itself is changing the list are not user drags.
    if (mUpdatingObjectList)
        return;
    // The view has already moved the row, so each early exit from here on rebuilds the list to
    // bring back the document's order.
    if (!mModel || !mUndoRedoModel) {
        refreshObjectList();
        return;
    }
    const QList<QVariant> rowIds = mObjectListModel->rowIds();
    // The rows as they stand after the drop are turned into an object order. An empty result means
    // there is no order to apply.
    const QList<int> ids = objectListReorderIds(rowIds, mModel->objectList().size());
    if (ids.isEmpty()) {
        refreshObjectList();
        return;
    }
    // Taken only once the new order is known to be usable, so a rejected drop adds no undo step.
    mUndoRedoModel->checkpoint(tr("Reorder Objects"));
    mModel->reorderObjects(ids);
    refreshObjectList();
    manageActions();
}

} // namespace vestra
