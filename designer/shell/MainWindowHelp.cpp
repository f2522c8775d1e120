#include "shell/MainWindow.h"

#include "shell/UsersRoles.h"

namespace vestra {

void MainWindow::helpContents()
{
    commandPending(tr("User Manual"));
}

void MainWindow::helpReportBug()
{
    commandPending(tr("Report Bug"));
}

void MainWindow::helpAbout()
{
    commandPending(tr("About"));
}

void MainWindow::editPreferences()
{
    commandPending(tr("Preferences"));
}

void MainWindow::toolsUsersRoles()
{
    if (!requireActiveOperatorPermission(this, QStringLiteral("manage-users"), tr("Users and Roles")))
        return;
    commandPending(tr("Users and Roles"));
}

} // namespace vestra
