#include "shell/MainWindow.h"

#include "frontends/CutContourExport.h"
#include "frontends/PlateExports.h"
#include "shell/UsersRoles.h"

namespace vestra {

void MainWindow::fileExportRipPackage()
{
    if (!requireActiveOperatorPermission(this, QStringLiteral("export"), tr("RIP package export")))
        return;
    if (!requireActiveOperatorPermission(this, QStringLiteral("rip-output"), tr("RIP package export")))
        return;
    commandPending(tr("RIP package export"));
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
