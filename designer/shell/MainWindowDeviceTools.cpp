#include "shell/MainWindow.h"

#include "frontends/AutomationDialog.h"
#include "shell/UsersRoles.h"

namespace vestra {

void MainWindow::toolsAutomation()
{
    vestra::toolsAutomation(this);
}

void MainWindow::toolsPrinterCalibration()
{
    commandPending(tr("Printer Calibration"));
}

void MainWindow::toolsPluginManager()
{
    if (!requireActiveOperatorPermission(this, QStringLiteral("manage-plugins"), tr("Plugin Manager")))
        return;
    commandPending(tr("Plugin Manager"));
}

} // namespace vestra
