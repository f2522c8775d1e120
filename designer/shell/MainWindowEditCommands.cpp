// The main window's edit, view and object commands.

#include "canvas/LabelEditor.h"
#include "model/Settings.h"
#include "shell/MainWindow.h"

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

void MainWindow::editUndo() {}
void MainWindow::editRedo() {}
void MainWindow::editCut() {}
void MainWindow::editCopy() {}
void MainWindow::editPaste() {}
void MainWindow::editContextPaste() {}
void MainWindow::editDuplicate() {}
void MainWindow::editDelete() {}
void MainWindow::editSelectAll() {}
void MainWindow::editUnSelectAll() {}
void MainWindow::viewAddVerticalGuide() {}
void MainWindow::viewAddHorizontalGuide() {}
void MainWindow::viewClearGuides() {}
void MainWindow::objectsCreateText() {}
void MainWindow::objectsCreateBox() {}
void MainWindow::objectsCreateLine() {}
void MainWindow::objectsCreateEllipse() {}
void MainWindow::objectsCreateImage() {}
void MainWindow::objectsCreateBarcode() {}
void MainWindow::objectsOrderForward() {}
void MainWindow::objectsOrderBackward() {}
void MainWindow::objectsOrderRaise() {}
void MainWindow::objectsOrderLower() {}
void MainWindow::objectsHideSelection() {}
void MainWindow::objectsShowSelection() {}
void MainWindow::objectsHideUnselected() {}
void MainWindow::objectsShowAllObjects() {}
void MainWindow::objectsLockUnselected() {}
void MainWindow::objectsUnlockAllObjects() {}
void MainWindow::objectsGroupSelection() {}
void MainWindow::objectsUngroupSelection() {}
void MainWindow::objectsSelectCurrentGroup() {}
void MainWindow::objectsToggleLock() {}
void MainWindow::objectsXformRotateLeft() {}
void MainWindow::objectsXformRotateRight() {}
void MainWindow::objectsXformFlipHoriz() {}
void MainWindow::objectsXformFlipVert() {}
void MainWindow::objectsAlignLeft() {}
void MainWindow::objectsAlignHCenter() {}
void MainWindow::objectsAlignRight() {}
void MainWindow::objectsAlignTop() {}
void MainWindow::objectsAlignVCenter() {}
void MainWindow::objectsAlignBottom() {}
void MainWindow::objectsDistributeHoriz() {}
void MainWindow::objectsDistributeVert() {}
void MainWindow::objectsDistributeHorizGaps() {}
void MainWindow::objectsDistributeVertGaps() {}
void MainWindow::objectsCenterHoriz() {}
void MainWindow::objectsCenterVert() {}
void MainWindow::objectsCenter() {}
void MainWindow::onObjectListHideCurrentGroup() {}
void MainWindow::onObjectListShowCurrentGroup() {}
void MainWindow::onObjectListRenameCurrentGroup() {}
void MainWindow::onObjectListResetCurrentGroupName() {}
void MainWindow::onObjectListLockCurrentGroup() {}
void MainWindow::onObjectListUnlockCurrentGroup() {}

} // namespace vestra
