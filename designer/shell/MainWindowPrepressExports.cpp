#include "shell/MainWindow.h"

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
    if (!requireActiveOperatorPermission(this, QStringLiteral("export"), tr("Separation proof export")))
        return;
    if (!requireActiveOperatorPermission(this, QStringLiteral("rip-output"), tr("Separation proof export")))
        return;
    commandPending(tr("Separation proof export"));
}

void MainWindow::fileExportWhitePlate()
{
    if (!requireActiveOperatorPermission(this, QStringLiteral("export"), tr("White plate proof export")))
        return;
    if (!requireActiveOperatorPermission(this, QStringLiteral("rip-output"), tr("White plate proof export")))
        return;
    commandPending(tr("White plate proof export"));
}

void MainWindow::fileExportCmykPlates()
{
    if (!requireActiveOperatorPermission(this, QStringLiteral("export"), tr("CMYK plate proof export")))
        return;
    if (!requireActiveOperatorPermission(this, QStringLiteral("rip-output"), tr("CMYK plate proof export")))
        return;
    commandPending(tr("CMYK plate proof export"));
}

void MainWindow::fileExportCutContour()
{
    if (!requireActiveOperatorPermission(this, QStringLiteral("export"), tr("Cut contour export")))
        return;
    commandPending(tr("Cut contour export"));
}

} // namespace vestra
