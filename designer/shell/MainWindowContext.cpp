/*
 * Thin forwarding layer that lets callers show status text, save, open the merge page, start a
 * tool or open a window from a template, each by handing over to the window's own command or to
 * File.
 */
#include "shell/MainWindow.h"

#include "shell/File.h"

#include <QStatusBar>

namespace vestra {

void MainWindow::showStatus(const QString &text, int timeout)
{
    statusBar()->showMessage(text, timeout);
}

void MainWindow::saveDocument()
{
    fileSave();
}

void MainWindow::showMergePage()
{
    fileShowMergePage();
}

void MainWindow::openTool(DesignerTool tool)
{
    // There is no default branch, so a new DesignerTool value does nothing here until it gets its
    // own case.
    switch (tool) {
    case DesignerTool::TemplateAssetLibrary:
        toolsTemplateAssetLibrary();
        break;
    case DesignerTool::SeparationPreview:
        toolsSeparationPreview();
        break;
    case DesignerTool::HotfolderManager:
        toolsHotfolderManager();
        break;
    }
}

DesignerContext *MainWindow::newWindowFromTemplate(const model::Template &tmplate)
{
    return File::newLabelWindowFromTemplate(this, tmplate);
}

} // namespace vestra
