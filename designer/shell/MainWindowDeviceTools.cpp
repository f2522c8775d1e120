#include "shell/MainWindow.h"

#include "shell/UsersRoles.h"

namespace vestra {

void MainWindow::toolsAutomation()
{
    if (!requireActiveOperatorPermission(this, QStringLiteral("production"), tr("Automation")))
        return;
    commandPending(tr("Automation"));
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
