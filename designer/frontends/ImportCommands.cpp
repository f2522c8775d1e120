/*
 * Brings one PDF page or an SVG file onto the open label. The command checks for a document, asks
 * for the file and, for a PDF, the page and resolution, then hands the plugin's first asset to the
 * context. A cancelled prompt ends it silently before a plugin is loaded; failures are shown in a
 * dialog.
 */
#include "frontends/ImportCommands.h"

#include "frontends/FrontendText.h"
#include "model/Model.h"
#include "plugins-api/PluginManager.h"
#include "services/DesignerContext.h"
#include "services/PluginCommandFrame.h"
#include "services/Prompter.h"

#include <QDir>
#include <QFileInfo>

namespace vestra {

QMap<QString, QVariant> pdfImportOptions(int pageNumber, int dpi)
{
    // Users count pages from 1 and the option counts from 0, so page 3 gives a pageIndex of 2.
    return {{QStringLiteral("pageIndex"), pageNumber - 1}, {QStringLiteral("dpi"), dpi}};
}

void runImportCommand(DesignerContext *context, ImportCommandId id)
{
    const bool pdf = id == ImportCommandId::Pdf;
    const QString title = pdf ? FrontendText::tr("Import PDF") : FrontendText::tr("Import SVG");
    QWidget *window = context->dialogParent();
    const model::Model *document = context->document();
    if (!document || !document->frame(QStringLiteral("0"))) {
        prompter().warning(window, title, FrontendText::tr("No label document is available for import."));
        return;
    }
    QString startDir = document->dirPath();
    if (startDir.isEmpty())
        startDir = QDir::homePath();
    const QString path = prompter().openFileName(
        window, title, startDir,
        pdf ? FrontendText::tr("PDF files (*.pdf);;All files (*)") : FrontendText::tr("SVG files (*.svg *.svgz);;All files (*)"),
        nullptr);
    if (path.isEmpty())
        return;

    orvo::plugins::ImportSettings settings;
    settings.format = pdf ? QStringLiteral("PDF") : QStringLiteral("SVG");
    // Kept outside the PDF branch because the status text at the end names the page.
    int page = 1;
    if (pdf) {
        bool ok = false;
        page = prompter().integer(window, title, FrontendText::tr("Page number:"), 1, 1, 9999, 1, &ok);
        if (!ok)
            return;
        // Reset so that the first prompt's answer cannot pass for this one's.
        ok = false;
        const int dpi = prompter().integer(window, title, FrontendText::tr("Raster resolution (DPI):"), 300, 72, 1200, 50, &ok);
        if (!ok)
            return;
        settings.options = pdfImportOptions(page, dpi);
    }

    // Each object is given the address of the one before it, so this order lets the manager go
    // first and the logger last.
    MainWindowExportLogger logger;
    MainWindowPluginContext pluginContext(&logger);
    orvo::plugins::PluginManager manager(&pluginContext);
    orvo::plugins::IImportPlugin *plugin = loadImportPluginById(
        manager, pdf ? QStringLiteral("com.orvo.plugins.import.pdf") : QStringLiteral("com.orvo.plugins.import.svg"));
    if (!plugin) {
        prompter().critical(window, title,
                            pdf ? FrontendText::tr("The PDF import plugin is not available.")
                                : FrontendText::tr("The SVG import plugin is not available."));
        return;
    }
    const orvo::plugins::ImportResult result = plugin->importFile(path, settings);
    // Success without an asset counts as a failure, since first() below needs a non-empty list.
    if (!result.success || result.assets.isEmpty()) {
        QString text = result.errors.join(QLatin1Char('\n'));
        if (result.errors.isEmpty())
            text = pdf ? FrontendText::tr("Could not import the PDF file.") : FrontendText::tr("Could not import the SVG file.");
        prompter().critical(window, title, text);
        return;
    }
    context->addImportedAsset(result.assets.first());
    const QString name = QFileInfo(path).fileName();
    // The two-argument arg() fills both places in one pass, so a file name containing "%2" is left
    // as it is.
    context->showStatus(pdf ? FrontendText::tr("Imported PDF page %1 from %2").arg(QString::number(page), name)
                            : FrontendText::tr("Imported SVG %1").arg(name));
}

} // namespace vestra
