/*
 * Each export handler hands this window and the current model to one shared runExportCommand call,
 * and the handlers differ only in the format id they pass. None of them checks mModel, so a null
 * model reaches that call unchanged.
 */
#include "shell/MainWindow.h"

#include "frontends/ExportCommands.h"

namespace vestra {

void MainWindow::fileExportPdf()
{
    runExportCommand(this, mModel, ExportCommandId::Pdf);
}

void MainWindow::fileExportSvg()
{
    runExportCommand(this, mModel, ExportCommandId::Svg);
}

void MainWindow::fileExportTiff()
{
    runExportCommand(this, mModel, ExportCommandId::Tiff);
}

void MainWindow::fileExportEpl()
{
    runExportCommand(this, mModel, ExportCommandId::Epl);
}

void MainWindow::fileExportZpl()
{
    runExportCommand(this, mModel, ExportCommandId::Zpl);
}

void MainWindow::fileExportTspl()
{
    runExportCommand(this, mModel, ExportCommandId::Tspl);
}

void MainWindow::fileExportCpcl()
{
    runExportCommand(this, mModel, ExportCommandId::Cpcl);
}

void MainWindow::fileExportSbpl()
{
    runExportCommand(this, mModel, ExportCommandId::Sbpl);
}

} // namespace vestra
