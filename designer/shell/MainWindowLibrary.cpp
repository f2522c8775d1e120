#include "shell/MainWindow.h"

#include "library/LibraryDialog.h"
#include "shell/UsersRoles.h"

namespace vestra {

void MainWindow::toolsTemplateAssetLibrary()
{
    vestra::toolsTemplateAssetLibrary(this);
}

void MainWindow::toolsProjectVersionSnapshot()
{
    commandPending(tr("Project Version Snapshot"));
}

} // namespace vestra
