/*
 * Opens the help, preferences and user role windows, passing this window to each.
 */
#include "shell/MainWindow.h"

#include "services/Prompter.h"
#include "shell/Help.h"
#include "shell/PreferencesDialog.h"
#include "shell/UsersRolesDialog.h"

namespace vestra {

void MainWindow::helpContents()
{
    Help::displayContents(this);
}

void MainWindow::helpReportBug()
{
    Help::displayReportBug(this);
}

void MainWindow::helpAbout()
{
    Help::displayAbout(this);
}

void MainWindow::editPreferences()
{
    PreferencesDialog dialog(this);
    prompter().exec(&dialog);
}

void MainWindow::toolsUsersRoles()
{
    // The qualifier reaches the free function, which the member of the same name would otherwise
    // hide.
    vestra::toolsUsersRoles(this);
}

} // namespace vestra
