#include "shell/MainWindow.h"

#include "shell/UsersRoles.h"

namespace vestra {

void MainWindow::fileExportPdf()
{
    if (!requireActiveOperatorPermission(this, QStringLiteral("export"), tr("PDF export")))
        return;
    commandPending(tr("PDF export"));
}

void MainWindow::fileExportSvg()
{
    if (!requireActiveOperatorPermission(this, QStringLiteral("export"), tr("SVG export")))
        return;
    commandPending(tr("SVG export"));
}

void MainWindow::fileExportTiff()
{
    if (!requireActiveOperatorPermission(this, QStringLiteral("export"), tr("TIFF/PNG export")))
        return;
    commandPending(tr("TIFF/PNG export"));
}

void MainWindow::fileExportEpl()
{
    if (!requireActiveOperatorPermission(this, QStringLiteral("export"), tr("EPL export")))
        return;
    commandPending(tr("EPL export"));
}

void MainWindow::fileExportZpl()
{
    if (!requireActiveOperatorPermission(this, QStringLiteral("export"), tr("ZPL export")))
        return;
    commandPending(tr("ZPL export"));
}

void MainWindow::fileExportTspl()
{
    if (!requireActiveOperatorPermission(this, QStringLiteral("export"), tr("TSPL export")))
        return;
    commandPending(tr("TSPL export"));
}

void MainWindow::fileExportCpcl()
{
    if (!requireActiveOperatorPermission(this, QStringLiteral("export"), tr("CPCL export")))
        return;
    commandPending(tr("CPCL export"));
}

void MainWindow::fileExportSbpl()
{
    if (!requireActiveOperatorPermission(this, QStringLiteral("export"), tr("SBPL export")))
        return;
    commandPending(tr("SBPL export"));
}

} // namespace vestra
