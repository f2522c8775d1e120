/*
 * Hands the window's export commands to the frontends functions that do the work. Each slot passes
 * the window and its model, and the three plate exports share runPlateExport, differing only in
 * their PlateExportId.
 */
#include "shell/MainWindow.h"

#include "frontends/CutContourExport.h"
#include "frontends/PlateExports.h"
#include "frontends/RipPackageExport.h"

namespace vestra {

void MainWindow::fileExportRipPackage()
{
    runRipPackageExport(this, mModel);
}

void MainWindow::fileExportSeparations()
{
    runPlateExport(this, mModel, PlateExportId::Separations);
}

void MainWindow::fileExportWhitePlate()
{
    runPlateExport(this, mModel, PlateExportId::WhitePlate);
}

void MainWindow::fileExportCmykPlates()
{
    runPlateExport(this, mModel, PlateExportId::CmykPlates);
}

void MainWindow::fileExportCutContour()
{
    runCutContourExport(this, mModel);
}

} // namespace vestra
