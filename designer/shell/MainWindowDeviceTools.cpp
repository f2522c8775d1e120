/*
 * Opens the automation, printer calibration and plugin manager tools by calling free functions
 * with this window as argument.
 */
#include "shell/MainWindow.h"

#include "frontends/AutomationDialog.h"
#include "frontends/PluginManagerDialog.h"
#include "frontends/PrinterCalibrationDialog.h"
#include "services/UsersRoles.h"

namespace vestra {

void MainWindow::toolsAutomation()
{
    // The vestra:: qualifier is required: inside the class, the member of the same name hides the
    // free function.
    vestra::toolsAutomation(this);
}

void MainWindow::toolsPrinterCalibration()
{
    vestra::toolsPrinterCalibration(this);
}

void MainWindow::toolsPluginManager()
{
    vestra::toolsPluginManager(this);
}

} // namespace vestra
