#include "shell/MainWindow.h"

#include "shell/UsersRoles.h"

namespace vestra {

void MainWindow::toolsPrepressValidation()
{
    commandPending(tr("Prepress Validation"));
}

void MainWindow::toolsColorRipAudit()
{
    commandPending(tr("Color/RIP Audit"));
}

void MainWindow::toolsInkCoverageAudit()
{
    commandPending(tr("Ink Coverage Audit"));
}

void MainWindow::toolsBarcodeValidation()
{
    commandPending(tr("Barcode Validation"));
}

void MainWindow::toolsSeparationPreview()
{
    commandPending(tr("Separations Preview"));
}

void MainWindow::viewConfigurePrepressZones()
{
    if (!requireActiveOperatorPermission(this, QStringLiteral("design"), tr("Configure Prepress Zones")))
        return;
    commandPending(tr("Configure Prepress Zones"));
}

void MainWindow::viewConfigureSoftProof()
{
    commandPending(tr("Configure Soft Proof"));
}

void MainWindow::filePrintViaMacosBackend()
{
    if (!requireActiveOperatorPermission(this, QStringLiteral("print"), tr("Print via backend")))
        return;
    commandPending(tr("Print via backend"));
}

void MainWindow::fileImportSvg()
{
    commandPending(tr("Import SVG"));
}

void MainWindow::fileImportPdf()
{
    commandPending(tr("Import PDF"));
}

} // namespace vestra
