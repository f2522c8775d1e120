#include "shell/MainWindow.h"

#include "shell/UsersRoles.h"

namespace vestra {

void MainWindow::toolsTemplateAssetLibrary()
{
    commandPending(tr("Template & Asset Library"));
}

void MainWindow::toolsProjectVersionSnapshot()
{
    commandPending(tr("Project Version Snapshot"));
}

} // namespace vestra
