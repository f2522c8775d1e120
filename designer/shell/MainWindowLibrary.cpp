/*
 * Both handlers forward to free functions of the same names, which the members would hide without
 * the vestra:: qualifier.
 */
#include "shell/MainWindow.h"

#include "library/LibraryDialog.h"
#include "library/ProjectSnapshotDialog.h"
#include "services/UsersRoles.h"

namespace vestra {

void MainWindow::toolsTemplateAssetLibrary()
{
    vestra::toolsTemplateAssetLibrary(this);
}

void MainWindow::toolsProjectVersionSnapshot()
{
    vestra::toolsProjectVersionSnapshot(this);
}

} // namespace vestra
