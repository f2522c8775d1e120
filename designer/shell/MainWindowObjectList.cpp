// The editor page's object list: rebuild, filters, two-way selection,
// group commands, context menu and drag reordering.

#include "canvas/UndoRedoModel.h"
#include "model/Model.h"
#include "model/ModelObject.h"
#include "model/Settings.h"
#include "shell/MainWindow.h"
#include "shell/ObjectListEntries.h"
#include "shell/Prompter.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QTextDocument>
#include <QToolButton>

namespace vestra {

namespace {

constexpr int kObjectIdRole = Qt::UserRole;          // 256
constexpr int kGroupHeaderRole = Qt::UserRole + 1;   // 257
constexpr int kGroupIdRole = Qt::UserRole + 2;       // 258

// Tooltips show group names as typed: a text the tooltip would take for
// markup is handed over escaped.
QString plainToolTip(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style='white-space:pre'>")
           + text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"))
           + QStringLiteral("</p>");
}

bool isGroupHeader(const QListWidgetItem *item)
{
    return item && item->data(kGroupHeaderRole).toInt() == 1;
}

int headerGroupId(const QListWidgetItem *item)
{
    return item ? item->data(kGroupIdRole).toInt() : 0;
}

} // namespace

// Header rows are neither enabled nor selectable, so the view would drop
// their clicks and double-clicks; this hands them to the window.
class ObjectListHeaderEvents : public QObject
{
public:
    ObjectListHeaderEvents(QListWidget *list, MainWindow *window)
        : QObject(list), mList(list), mWindow(window)
    {
        list->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
            return false;
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        QListWidgetItem *item = mList->itemAt(mouse->position().toPoint());
        // Double-clicks on object rows come here too: the press before them
        // may rebuild the rows, and the view would then drop the double-click.
        if (type == QEvent::MouseButtonDblClick && item && !isGroupHeader(item)) {
            QMetaObject::invokeMethod(mWindow, "onObjectListItemDoubleClicked",
                                      Q_ARG(QListWidgetItem *, item));
            return true;
        }
        if (!isGroupHeader(item))
            return false;
        if (type == QEvent::MouseButtonRelease)
            QMetaObject::invokeMethod(mWindow, "onObjectListItemClicked", Q_ARG(QListWidgetItem *, item));
        else
            QMetaObject::invokeMethod(mWindow, "onObjectListItemDoubleClicked",
                                      Q_ARG(QListWidgetItem *, item));
        return true;
    }

private:
    QListWidget *mList;
    MainWindow *mWindow;
};

void MainWindow::installObjectListHeaderEvents()
{
    if (mObjectList)
        new ObjectListHeaderEvents(mObjectList, this);
    refreshObjectList(); // the "No label open" row
}

int MainWindow::currentObjectListHeaderGroupId() const
{
    if (!mObjectList)
        return 0;
    QListWidgetItem *item = mObjectList->currentItem();
    return isGroupHeader(item) ? headerGroupId(item) : 0;
}

void MainWindow::refreshObjectList()
{
    if (!mObjectList)
        return;
    const bool wasUpdating = mUpdatingObjectList;
    mUpdatingObjectList = true;

    // The current row survives the rebuild when its object or header does.
    int currentObjectId = -1;
    int currentHeaderGroup = -1;
    if (QListWidgetItem *current = mObjectList->currentItem()) {
        if (isGroupHeader(current))
            currentHeaderGroup = headerGroupId(current);
        else if (current->data(kObjectIdRole).isValid())
            currentObjectId = current->data(kObjectIdRole).toInt();
    }

    mObjectList->clear();

    ObjectListFilter filter;
    if (mObjectListFilterEdit)
        filter.text = mObjectListFilterEdit->text().trimmed();
    if (mObjectListWhiteOnlyCheck)
        filter.whiteOnly = mObjectListWhiteOnlyCheck->isChecked();
    if (mObjectListHiddenOnlyCheck)
        filter.hiddenOnly = mObjectListHiddenOnlyCheck->isChecked();
    const ObjectListPlan plan =
        planObjectList(mModel, filter, mCollapsedObjectListGroups, model::Settings::units());

    QList<QListWidgetItem *> reselect;
    QListWidgetItem *restoreCurrent = nullptr;
    for (const ObjectListRow &row : plan.rows) {
        auto *item = new QListWidgetItem();
        item->setText(row.text);
        item->setToolTip(plainToolTip(row.toolTip));
        switch (row.kind) {
        case ObjectListRow::Object: {
            item->setData(kObjectIdRole, row.objectId);
            item->setIcon(objectListIcon(row.object));
            item->setSizeHint(QSize(0, 44));
            if (row.groupId > 0)
                item->setBackground(objectListGroupColor(row.groupId).lighter(192));
            if (!row.object->isVisible())
                item->setForeground(QColor(QStringLiteral("#9aa3ab")));
            else if (row.object->isLocked())
                item->setForeground(QColor(QStringLiteral("#6b747d")));
            if (row.selected)
                reselect << item;
            if (row.objectId == currentObjectId)
                restoreCurrent = item;
            mObjectList->addItem(item);
            break;
        }
        case ObjectListRow::Header:
            item->setFlags(Qt::NoItemFlags);
            item->setData(kGroupHeaderRole, 1);
            item->setSizeHint(QSize(0, 28));
            if (row.groupId <= 0) {
                item->setForeground(QColor(QStringLiteral("#5f6b76")));
                item->setBackground(QColor(QStringLiteral("#eef3f8")));
            } else {
                const QColor color = objectListGroupColor(row.groupId);
                item->setForeground(color.darker(170));
                item->setBackground(color.lighter(185));
            }
            mObjectList->addItem(item);
            if (row.groupId > 0)
                item->setData(kGroupIdRole, row.groupId);
            if (row.groupId == currentHeaderGroup)
                restoreCurrent = item;
            break;
        case ObjectListRow::Placeholder:
            item->setFlags(Qt::NoItemFlags);
            item->setSizeHint(QSize(0, 44));
            mObjectList->addItem(item);
            break;
        }
    }

    const bool document = plan.document;
    mObjectList->clearSelection();
    for (QListWidgetItem *item : reselect)
        item->setSelected(true);
    if (restoreCurrent)
        mObjectList->setCurrentItem(restoreCurrent, QItemSelectionModel::NoUpdate);

    mObjectList->setEnabled(plan.listEnabled);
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
    QSet<int> ids;
    if (!mObjectList)
        return ids;
    for (int i = 0; i < mObjectList->count(); ++i) {
        const QVariant id = mObjectList->item(i)->data(kObjectIdRole);
        if (id.isValid())
            ids.insert(id.toInt());
    }
    return ids;
}

QList<model::ModelObject *> MainWindow::selectedRowObjects() const
{
    QSet<int> ids;
    for (QListWidgetItem *item : mObjectList->selectedItems()) {
        const QVariant id = item->data(kObjectIdRole);
        if (id.isValid())
            ids.insert(id.toInt());
    }
    return expandGroupedObjects(mModel, modelObjectsForIds(mModel, ids));
}

void MainWindow::onObjectListSelectionChanged()
{
    if (mUpdatingObjectList || !mModel || !mObjectList)
        return;
    applyObjectListSelection(selectedRowObjects());
}

void MainWindow::applyObjectListSelection(const QList<model::ModelObject *> &objects)
{
    if (!mModel)
        return;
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
    mUpdatingObjectList = true;
    mObjectList->clearSelection();
    for (int i = 0; i < mObjectList->count(); ++i) {
        QListWidgetItem *item = mObjectList->item(i);
        if (isGroupHeader(item) && headerGroupId(item) == groupId)
            mObjectList->setCurrentItem(item, QItemSelectionModel::NoUpdate);
        else if (item->data(kObjectIdRole).isValid() && ids.contains(item->data(kObjectIdRole).toInt()))
            item->setSelected(true);
    }
    mUpdatingObjectList = false;
    mModel->selectObjects(objects);
    refreshObjectList(); // keeps the header current
}

QList<model::ModelObject *> MainWindow::objectListTargetObjects(QListWidgetItem *item) const
{
    if (!mModel || !mObjectList)
        return {};
    if (item && !item->isSelected()) {
        if (isGroupHeader(item))
            return objectListGroupObjects(mModel, headerGroupId(item));
        const QVariant id = item->data(kObjectIdRole);
        if (!id.isValid())
            return {};
        return expandGroupedObjects(mModel, modelObjectsForIds(mModel, {id.toInt()}));
    }
    const QList<model::ModelObject *> selected = selectedRowObjects();
    if (item || !selected.isEmpty())
        return selected;
    QListWidgetItem *current = mObjectList->currentItem();
    if (!current)
        return {};
    if (isGroupHeader(current))
        return objectListGroupObjects(mModel, headerGroupId(current));
    const QVariant id = current->data(kObjectIdRole);
    if (!id.isValid())
        return {};
    return expandGroupedObjects(mModel, modelObjectsForIds(mModel, {id.toInt()}));
}

void MainWindow::onObjectListItemClicked(QListWidgetItem *item)
{
    if (isGroupHeader(item))
        selectObjectListGroup(headerGroupId(item));
}

void MainWindow::toggleObjectListVisibility(const QList<model::ModelObject *> &targets)
{
    if (!mUndoRedoModel || targets.isEmpty())
        return;
    bool anyVisible = false;
    for (const model::ModelObject *o : targets)
        anyVisible = anyVisible || o->isVisible();
    applyObjectListSelection(targets);
    mUndoRedoModel->checkpoint(anyVisible ? tr("Hide Selection") : tr("Show Selection"));
    setSelectedObjectsVisible(!anyVisible);
}

void MainWindow::onObjectListItemDoubleClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    if (isGroupHeader(item)) {
        const int groupId = headerGroupId(item);
        if (groupId < 1)
            return;
        if (!mCollapsedObjectListGroups.remove(groupId))
            mCollapsedObjectListGroups.insert(groupId);
        mObjectList->setCurrentItem(item, QItemSelectionModel::NoUpdate);
        refreshObjectList();
        selectObjectListGroup(groupId);
        return;
    }
    toggleObjectListVisibility(objectListTargetObjects(item));
}

void MainWindow::onObjectListToggleVisibility()
{
    toggleObjectListVisibility(objectListTargetObjects(nullptr));
}

void MainWindow::onObjectListToggleLock()
{
    const QList<model::ModelObject *> targets = objectListTargetObjects(nullptr);
    if (!mUndoRedoModel || targets.isEmpty())
        return;
    bool allLocked = true;
    for (const model::ModelObject *o : targets)
        allLocked = allLocked && o->isLocked();
    applyObjectListSelection(targets);
    mUndoRedoModel->checkpoint(allLocked ? tr("Unlock Selection") : tr("Lock Selection"));
    setSelectedObjectsLocked(!allLocked);
}

QList<model::ModelObject *> MainWindow::shownObjects() const
{
    if (!mModel || !mObjectList || mObjectList->count() == 0)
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
    const QList<model::ModelObject *> shown = shownObjects();
    if (shown.isEmpty())
        return;
    QList<model::ModelObject *> keep;
    for (model::ModelObject *o : mModel->objectList())
        if (o->isSelected() && !shown.contains(o))
            keep << o;
    applyObjectListSelection(keep);
}

void MainWindow::onObjectListInvertShownSelection()
{
    const QList<model::ModelObject *> shown = shownObjects();
    if (shown.isEmpty())
        return;
    QList<model::ModelObject *> next;
    for (model::ModelObject *o : mModel->objectList())
        if (shown.contains(o) != o->isSelected())
            next << o;
    applyObjectListSelection(next);
}

void MainWindow::runCurrentGroupCommand(const QString &description, bool visibility, bool flag)
{
    if (!mUndoRedoModel)
        return;
    const QList<model::ModelObject *> objects =
        objectListGroupObjects(mModel, currentObjectListHeaderGroupId());
    if (objects.isEmpty())
        return;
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
    const int groupId = currentObjectListHeaderGroupId();
    if (groupId < 1)
        return;
    bool ok = false;
    const QString stored = mModel ? mModel->groupDisplayName(groupId) : QString();
    const QString text = prompter().text(this, tr("Rename Group"), tr("Group display name:"),
                                         QLineEdit::Normal, stored, &ok);
    if (!ok || !mModel)
        return;
    const QString name = text.trimmed();
    if (name.isEmpty())
        mModel->clearGroupDisplayName(groupId);
    else
        mModel->setGroupDisplayName(groupId, name);
    refreshObjectList();
}

void MainWindow::onObjectListResetCurrentGroupName()
{
    const int groupId = currentObjectListHeaderGroupId();
    if (groupId < 1 || !mModel || mModel->groupDisplayName(groupId).trimmed().isEmpty())
        return;
    mModel->clearGroupDisplayName(groupId);
    refreshObjectList();
}

void MainWindow::onObjectListContextMenuRequested(const QPoint &pos)
{
    if (!mModel || !mObjectList)
        return;
    mHasContextMenuPosition = false;
    QListWidgetItem *item = mObjectList->itemAt(pos);
    const QPoint global = mObjectList->viewport()->mapToGlobal(pos);

    if (isGroupHeader(item)) {
        const int groupId = headerGroupId(item);
        if (groupId > 0)
            selectObjectListGroup(groupId);
        else
            mObjectList->setCurrentItem(item, QItemSelectionModel::NoUpdate);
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

    if (item && !item->isSelected() && item->data(kObjectIdRole).isValid()) {
        const QList<model::ModelObject *> objects = expandGroupedObjects(
            mModel, modelObjectsForIds(mModel, {item->data(kObjectIdRole).toInt()}));
        QSet<int> ids;
        for (const model::ModelObject *o : objects)
            ids.insert(o->id());
        mUpdatingObjectList = true;
        mObjectList->clearSelection();
        for (int i = 0; i < mObjectList->count(); ++i) {
            QListWidgetItem *row = mObjectList->item(i);
            const QVariant id = row->data(kObjectIdRole);
            if (id.isValid() && ids.contains(id.toInt()))
                row->setSelected(true);
        }
        mObjectList->setCurrentItem(item, QItemSelectionModel::NoUpdate);
        mUpdatingObjectList = false;
        mModel->selectObjects(objects);
        refreshObjectList();
    }

    if (QAction *paste = action(QStringLiteral("contextPaste")))
        paste->setData(QVariant::fromValue(model::Point()));
    manageActions();
    QMenu *menu = mModel->isSelectionEmpty() ? mEmptySelectionContextMenu : mSelectionContextMenu;
    if (menu)
        menu->popup(global);
}

void MainWindow::onObjectListRowsMoved()
{
    if (mUpdatingObjectList)
        return;
    if (!mModel || !mUndoRedoModel) {
        refreshObjectList();
        return;
    }
    QList<QVariant> rowIds;
    for (int i = 0; i < mObjectList->count(); ++i)
        rowIds << mObjectList->item(i)->data(kObjectIdRole);
    const QList<int> ids = objectListReorderIds(rowIds, mModel->objectList().size());
    if (ids.isEmpty()) {
        refreshObjectList();
        return;
    }
    mUndoRedoModel->checkpoint(tr("Reorder Objects"));
    mModel->reorderObjects(ids);
    refreshObjectList();
    manageActions();
}

} // namespace vestra
