/*
 * Connects the window's validation, preview, print and import commands to their frontends
 * functions. The validation slots share runValidationCommand and differ only in the
 * ValidationCommandId; the import slots pass the window but no model. Zone setup and direct
 * printing stop early when the operator permission check fails.
 */
#include "shell/MainWindow.h"

#include "canvas/LabelEditor.h"
#include "frontends/BackendPrint.h"
#include "frontends/ImportCommands.h"
#include "frontends/PrepressSettingsDialogs.h"
#include "frontends/SeparationPreviewDialog.h"
#include "frontends/ValidationCommands.h"
#include "services/UsersRoles.h"

namespace vestra {

void MainWindow::toolsPrepressValidation()
{
    runValidationCommand(this, mModel, ValidationCommandId::Prepress);
}

void MainWindow::toolsColorRipAudit()
{
    runValidationCommand(this, mModel, ValidationCommandId::ColorRip);
}

void MainWindow::toolsInkCoverageAudit()
{
    runValidationCommand(this, mModel, ValidationCommandId::InkCoverage);
}

void MainWindow::toolsBarcodeValidation()
{
    runValidationCommand(this, mModel, ValidationCommandId::Barcode);
}

void MainWindow::toolsSeparationPreview()
{
    vestra::toolsSeparationPreview(this, mModel);
}

void MainWindow::viewConfigurePrepressZones()
{
    if (!requireActiveOperatorPermission(this, QStringLiteral("design"), tr("Configure Prepress Zones")))
        return;
    // The editor repaints only when configurePrepressZones returns true, and mLabelEditor is
    // tested because it may be null.
    if (configurePrepressZones(this, mModel) && mLabelEditor)
        mLabelEditor->update();
}

void MainWindow::viewConfigureSoftProof()
{
    configureSoftProof(this);
    // Repaints after each call, because no result of configureSoftProof is looked at here.
    if (mLabelEditor)
        mLabelEditor->update();
}

void MainWindow::filePrintViaMacosBackend()
{
    if (!requireActiveOperatorPermission(this, QStringLiteral("print"), tr("direct printing")))
        return;
    printViaBackend(this, mModel);
}

void MainWindow::fileImportSvg()
{
    runImportCommand(this, ImportCommandId::Svg);
}

void MainWindow::fileImportPdf()
{
    runImportCommand(this, ImportCommandId::Pdf);
}

} // namespace vestra
