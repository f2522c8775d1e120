// The main window's edit, view and object commands.

#include "canvas/LabelEditor.h"
#include "canvas/UndoRedoModel.h"
#include "model/Model.h"
#include "model/ModelObject.h"
#include "model/Settings.h"
#include "services/PictureWarnings.h"
#include "services/Prompter.h"
#include "services/UsersRoles.h"
#include "shell/MainWindow.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QToolBar>

namespace vestra {

void MainWindow::viewFileToolBar(bool on)
{
    mFileToolBar->setVisible(on);
}

void MainWindow::viewEditorToolBar(bool on)
{
    mEditorToolBar->setVisible(on);
}

void MainWindow::viewGrid(bool on)
{
    // The guard tests mModel but the call goes to mLabelEditor, so this and the similar view
    // commands rely on an editor existing whenever a model is set.
    if (mModel)
        mLabelEditor->setGridVisible(on);
}

void MainWindow::viewMarkup(bool on)
{
    if (mModel)
        mLabelEditor->setMarkupVisible(on);
}

void MainWindow::viewGuides(bool on)
{
    if (mModel)
        mLabelEditor->setGuidesVisible(on);
}

void MainWindow::viewPrepressZones(bool on)
{
    if (mModel)
        mLabelEditor->setPrepressZonesVisible(on);
}

void MainWindow::viewSnapToGrid(bool on)
{
    if (mModel)
        mLabelEditor->setSnapToGrid(on);
}

void MainWindow::viewSnapToGuides(bool on)
{
    if (mModel)
        mLabelEditor->setSnapToGuides(on);
}

void MainWindow::viewSnapToObjects(bool on)
{
    if (mModel)
        mLabelEditor->setSnapToObjects(on);
}

void MainWindow::viewSoftProofPreview(bool on)
{
    // The setting is stored even when there is no editor; update() then only schedules a repaint
    // of an editor that exists, which is why the test here is on mLabelEditor and not on mModel.
    model::Settings::setSoftProofPreviewEnabled(on);
    if (mLabelEditor)
        mLabelEditor->update();
}

void MainWindow::viewZoomIn()
{
    if (mModel)
        mLabelEditor->zoomIn();
}

void MainWindow::viewZoomOut()
{
    if (mModel)
        mLabelEditor->zoomOut();
}

void MainWindow::viewZoom1To1()
{
    if (mModel)
        mLabelEditor->zoom1To1();
}

void MainWindow::viewZoomToFit()
{
    if (mModel)
        mLabelEditor->zoomToFit();
}

void MainWindow::objectsArrowMode()
{
    if (mModel)
        mLabelEditor->arrowMode();
}

// Common gate for commands that change the design. It checks the operator's permission first, then
// that model and undo history exist, then, if asked, that something is selected. After a true
// result callers may use mModel and mUndoRedoModel without testing them again. It records no
// checkpoint, so each caller must do that itself before changing anything.
bool MainWindow::startDesignCommand(const QString &label, bool needsSelection)
{
    if (!requireActiveOperatorPermission(this, QStringLiteral("design"), label))
        return false;
    if (!mModel || !mUndoRedoModel)
        return false;
    return !needsSelection || !mModel->isSelectionEmpty();
}

void MainWindow::editUndo()
{
    if (!requireActiveOperatorPermission(this, QStringLiteral("design"), tr("Undo")))
        return;
    // Undo and redo take no checkpoint, since they move through the history and don't add to it.
    // The null test comes first so that canUndo() is not called without a history.
    if (mUndoRedoModel && mUndoRedoModel->canUndo())
        mUndoRedoModel->undo();
}

void MainWindow::editRedo()
{
    if (!requireActiveOperatorPermission(this, QStringLiteral("design"), tr("Redo")))
        return;
    if (mUndoRedoModel && mUndoRedoModel->canRedo())
        mUndoRedoModel->redo();
}

void MainWindow::editCut()
{
    if (!startDesignCommand(tr("Cut")))
        return;
    // The checkpoint must come before the change, so that undo returns to the state with the
    // objects still in place.
    mUndoRedoModel->checkpoint(tr("Cut"));
    mModel->cutSelection();
}

void MainWindow::editCopy()
{
    // Copying needs neither the design permission nor a checkpoint, unlike cut, which goes through
    // both.
    if (mModel)
        mModel->copySelection();
}

namespace {

// A text too long for a label is refused before anything is recorded.
bool refuseTooLongText(QWidget *parent)
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!model::Model::isTextTooLongToPaste(data))
        return false;
    // A free function has no tr() of its own, so the text is looked up in MainWindow's translation
    // context.
    prompter().warning(parent, MainWindow::tr("Paste"),
                       model::Model::textTooLongMessage(data->text().size()));
    // True means the user has been told and the caller must stop.
    return true;
}

} // namespace

void MainWindow::editPaste()
{
    // The order matters: the clipboard is examined only once the gate has passed, and both tests
    // come before the checkpoint, so a refused paste leaves no undo step.
    if (!startDesignCommand(tr("Paste")) || refuseTooLongText(this))
        return;
    mUndoRedoModel->checkpoint(tr("Paste"));
    mModel->paste(model::Point());
    // Runs after the paste so that the check sees the model with the pasted objects in it.
    PictureWarnings::warnTooLarge(this, mModel, tr("Paste"));
}

// Pastes at the position carried in the data of the action that triggered the slot.
void MainWindow::editContextPaste()
{
    if (!startDesignCommand(tr("Paste")) || refuseTooLongText(this))
        return;
    auto *sendingAction = qobject_cast<QAction *>(sender());
    // sender() is null when the method is called directly and not through a signal. The fallback
    // comes before the checkpoint, so editPaste() records the only one.
    if (!sendingAction) {
        editPaste();
        return;
    }
    const QVariant data = sendingAction->data();
    // An action whose data holds no point pastes at the default point, just as editPaste() does.
    const model::Point point =
        data.canConvert<model::Point>() ? data.value<model::Point>() : model::Point();
    mUndoRedoModel->checkpoint(tr("Paste"));
    mModel->paste(point);
    PictureWarnings::warnTooLarge(this, mModel, tr("Paste"));
}

void MainWindow::editDuplicate()
{
    if (!startDesignCommand(tr("Duplicate")))
        return;
    mUndoRedoModel->checkpoint(tr("Duplicate"));
    mModel->duplicateSelection();
}

void MainWindow::editDelete()
{
    if (!startDesignCommand(tr("Delete")))
        return;
    mUndoRedoModel->checkpoint(tr("Delete"));
    mModel->deleteSelection();
}

void MainWindow::editSelectAll()
{
    if (mModel)
        mModel->selectAll();
}

void MainWindow::editUnSelectAll()
{
    if (mModel)
        mModel->unselectAll();
}

void MainWindow::viewAddVerticalGuide()
{
    if (!requireActiveOperatorPermission(this, QStringLiteral("design"), tr("Add guide")))
        return;
    // A vertical guide needs only the x of the stored context menu position, a horizontal one only
    // the y: a menu opened at (40, 25) gives guides at 40 and 25. Without a stored position
    // nothing is added. The guide commands check the permission but record no checkpoint here.
    if (mModel && mHasContextMenuPosition)
        mLabelEditor->addVerticalGuide(mContextMenuPosition.x());
}

void MainWindow::viewAddHorizontalGuide()
{
    if (!requireActiveOperatorPermission(this, QStringLiteral("design"), tr("Add guide")))
        return;
    if (mModel && mHasContextMenuPosition)
        mLabelEditor->addHorizontalGuide(mContextMenuPosition.y());
}

void MainWindow::viewClearGuides()
{
    if (!requireActiveOperatorPermission(this, QStringLiteral("design"), tr("Clear guides")))
        return;
    if (mModel)
        mLabelEditor->clearGuides();
}

// Gate, checks and checkpoint shared by the object commands; the checkpoint
// text is the action label.
#define DESIGN_COMMAND(label, needsSelection)                                                       \
    const QString commandLabel = label;                                                             \
    if (!startDesignCommand(commandLabel, needsSelection))                                          \
        return;                                                                                     \
    mUndoRedoModel->checkpoint(commandLabel)

void MainWindow::objectsCreateText()
{
    // The macro declares commandLabel and can return from the enclosing method, so it belongs once
    // at the top of a void method. In the create commands the checkpoint is taken before the
    // editor switches mode, so whatever is drawn afterwards falls behind it.
    DESIGN_COMMAND(tr("Create Text"), false);
    mLabelEditor->createTextMode();
}

void MainWindow::objectsCreateBox()
{
    DESIGN_COMMAND(tr("Create Box"), false);
    mLabelEditor->createBoxMode();
}

void MainWindow::objectsCreateLine()
{
    DESIGN_COMMAND(tr("Create Line"), false);
    mLabelEditor->createLineMode();
}

void MainWindow::objectsCreateEllipse()
{
    DESIGN_COMMAND(tr("Create Ellipse"), false);
    mLabelEditor->createEllipseMode();
}

void MainWindow::objectsCreateImage()
{
    DESIGN_COMMAND(tr("Create Image"), false);
    mLabelEditor->createImageMode();
}

void MainWindow::objectsCreateBarcode()
{
    DESIGN_COMMAND(tr("Create Barcode"), false);
    mLabelEditor->createBarcodeMode();
}

void MainWindow::objectsOrderForward()
{
    DESIGN_COMMAND(tr("Move Forward"), false);
    // Mind the names: this command calls raiseSelection(), while objectsOrderRaise() calls
    // raiseSelectionToTop(). The lowering pair is split the same way.
    mModel->raiseSelection();
}

void MainWindow::objectsOrderBackward()
{
    DESIGN_COMMAND(tr("Move Backward"), false);
    mModel->lowerSelection();
}

void MainWindow::objectsOrderRaise()
{
    DESIGN_COMMAND(tr("Bring To Front"), false);
    mModel->raiseSelectionToTop();
}

void MainWindow::objectsOrderLower()
{
    DESIGN_COMMAND(tr("Send To Back"), false);
    mModel->lowerSelectionToBottom();
}

void MainWindow::objectsHideSelection()
{
    DESIGN_COMMAND(tr("Hide Selection"), true);
    setSelectedObjectsVisible(false);
}

void MainWindow::objectsShowSelection()
{
    DESIGN_COMMAND(tr("Show Selection"), true);
    setSelectedObjectsVisible(true);
}

void MainWindow::objectsHideUnselected()
{
    // A selection is required because with nothing selected the loop would hide every visible
    // object.
    DESIGN_COMMAND(tr("Hide Unselected"), true);
    {
        // The inner braces end the batch before the object list and the actions are refreshed, so
        // both run after the batched changes are closed.
        model::Model::ChangeBatch batch(mModel);
        for (model::ModelObject *object : mModel->objectList()) {
            // Objects already hidden are skipped. With A selected, B visible and C hidden, only B
            // is touched.
            if (!object->isSelected() && object->isVisible())
                object->setVisible(false);
        }
    }
    refreshObjectListIfStale();
    manageActions();
}

void MainWindow::objectsShowAllObjects()
{
    // No selection is needed, since the loop goes through the whole object list; hidden objects
    // are shown whether selected or not.
    DESIGN_COMMAND(tr("Show All Objects"), false);
    {
        model::Model::ChangeBatch batch(mModel);
        for (model::ModelObject *object : mModel->objectList()) {
            if (!object->isVisible())
                object->setVisible(true);
        }
    }
    refreshObjectListIfStale();
    manageActions();
}

void MainWindow::objectsLockUnselected()
{
    // As with hiding, an empty selection is refused, because it would lock the whole label.
    DESIGN_COMMAND(tr("Lock Unselected"), true);
    {
        model::Model::ChangeBatch batch(mModel);
        for (model::ModelObject *object : mModel->objectList()) {
            if (!object->isSelected() && !object->isLocked())
                object->setLocked(true);
        }
    }
    refreshObjectListIfStale();
    manageActions();
}

void MainWindow::objectsUnlockAllObjects()
{
    DESIGN_COMMAND(tr("Unlock All Objects"), false);
    {
        model::Model::ChangeBatch batch(mModel);
        for (model::ModelObject *object : mModel->objectList()) {
            if (object->isLocked())
                object->setLocked(false);
        }
    }
    refreshObjectListIfStale();
    manageActions();
}

void MainWindow::objectsGroupSelection()
{
    // Passing false lets the call through with an empty selection, so that case is left to
    // groupSelection().
    DESIGN_COMMAND(tr("Group Selection"), false);
    mModel->groupSelection();
    refreshObjectListIfStale();
    manageActions();
}

void MainWindow::objectsUngroupSelection()
{
    DESIGN_COMMAND(tr("Ungroup Selection"), false);
    mModel->ungroupSelection();
    refreshObjectListIfStale();
    manageActions();
}

void MainWindow::objectsSelectCurrentGroup()
{
    // Changing the selection is not a design change here: no permission and no checkpoint, only a
    // model. The list and actions are still refreshed to follow the new selection.
    if (!mModel)
        return;
    mModel->selectCurrentGroup();
    refreshObjectListIfStale();
    manageActions();
}

void MainWindow::objectsToggleLock()
{
    // Written out without the macro because the checkpoint text depends on the lock state, which
    // can be read only after the gate has confirmed a model. The permission request uses the lock
    // label in both directions.
    if (!startDesignCommand(tr("Lock Selection"), true))
        return;
    bool anyUnlocked = false;
    // One unlocked object is enough to lock the whole selection. With two locked and one unlocked,
    // the first call locks all three; the next finds none unlocked and unlocks them all. An empty
    // selection can't reach this loop.
    for (const model::ModelObject *object : mModel->getSelection())
        anyUnlocked = anyUnlocked || !object->isLocked();
    mUndoRedoModel->checkpoint(anyUnlocked ? tr("Lock Selection") : tr("Unlock Selection"));
    setSelectedObjectsLocked(anyUnlocked);
}

void MainWindow::objectsXformRotateLeft()
{
    DESIGN_COMMAND(tr("Rotate Left"), false);
    mModel->rotateSelectionLeft();
}

void MainWindow::objectsXformRotateRight()
{
    DESIGN_COMMAND(tr("Rotate Right"), false);
    mModel->rotateSelectionRight();
}

void MainWindow::objectsXformFlipHoriz()
{
    DESIGN_COMMAND(tr("Flip Horizontally"), false);
    mModel->flipSelectionHoriz();
}

void MainWindow::objectsXformFlipVert()
{
    DESIGN_COMMAND(tr("Flip Vertically"), false);
    mModel->flipSelectionVert();
}

void MainWindow::objectsAlignLeft()
{
    // The align, distribute and center commands do not ask for a selection at the gate, so the
    // model methods have to cope with too few selected objects.
    DESIGN_COMMAND(tr("Align Left"), false);
    mModel->alignSelectionLeft();
}

void MainWindow::objectsAlignHCenter()
{
    DESIGN_COMMAND(tr("Align Center"), false);
    mModel->alignSelectionHCenter();
}

void MainWindow::objectsAlignRight()
{
    DESIGN_COMMAND(tr("Align Right"), false);
    mModel->alignSelectionRight();
}

void MainWindow::objectsAlignTop()
{
    DESIGN_COMMAND(tr("Align Top"), false);
    mModel->alignSelectionTop();
}

void MainWindow::objectsAlignVCenter()
{
    DESIGN_COMMAND(tr("Align Middle"), false);
    mModel->alignSelectionVCenter();
}

void MainWindow::objectsAlignBottom()
{
    DESIGN_COMMAND(tr("Align Bottom"), false);
    mModel->alignSelectionBottom();
}

void MainWindow::objectsDistributeHoriz()
{
    DESIGN_COMMAND(tr("Distribute Horizontally"), false);
    mModel->distributeSelectionHoriz();
}

void MainWindow::objectsDistributeVert()
{
    DESIGN_COMMAND(tr("Distribute Vertically"), false);
    mModel->distributeSelectionVert();
}

void MainWindow::objectsDistributeHorizGaps()
{
    DESIGN_COMMAND(tr("Equal Horizontal Gaps"), false);
    mModel->distributeSelectionHorizGaps();
}

void MainWindow::objectsDistributeVertGaps()
{
    DESIGN_COMMAND(tr("Equal Vertical Gaps"), false);
    mModel->distributeSelectionVertGaps();
}

void MainWindow::objectsCenterHoriz()
{
    DESIGN_COMMAND(tr("Center Horizontally"), false);
    mModel->centerSelectionHoriz();
}

void MainWindow::objectsCenterVert()
{
    DESIGN_COMMAND(tr("Center Vertically"), false);
    mModel->centerSelectionVert();
}

void MainWindow::objectsCenter()
{
    // Not built on the macro, which uses one text for both purposes: here the permission request
    // says "Center Both" and the undo step "Center".
    if (!startDesignCommand(tr("Center Both")))
        return;
    mUndoRedoModel->checkpoint(tr("Center"));
    mModel->centerSelection();
}

#undef DESIGN_COMMAND

// Checks no permission and records no checkpoint; the show and hide commands do both before
// calling it. A new caller that changes the design must do the same.
void MainWindow::setSelectedObjectsVisible(bool visible)
{
    if (!mModel)
        return;
    {
        model::Model::ChangeBatch batch(mModel);
        for (model::ModelObject *object : mModel->getSelection())
            object->setVisible(visible);
    }
    refreshObjectListIfStale();
    manageActions();
}

void MainWindow::setSelectedObjectsLocked(bool locked)
{
    if (!mModel)
        return;
    {
        model::Model::ChangeBatch batch(mModel);
        // Sets the state on each selected object without looking at its current one, so a mixed
        // selection ends up uniform, which objectsToggleLock() depends on.
        for (model::ModelObject *object : mModel->getSelection())
            object->setLocked(locked);
    }
    refreshObjectListIfStale();
    manageActions();
}


} // namespace vestra
