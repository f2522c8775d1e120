/*
 * Prints a label document by rendering it to a PDF in a temporary folder and handing that file to
 * a print-backend plugin. The command runs in a fixed order: check the document, load both
 * plugins, let the user choose a printer, render, submit, report. A failed or cancelled step ends
 * it early, so nothing is rendered before a printer is chosen. The parent of the temporary folder
 * is the one setting kept between calls.
 */
#include "frontends/BackendPrint.h"

#include "frontends/ExportCommands.h"
#include "frontends/FrontendText.h"
#include "model/Frame.h"
#include "model/Model.h"
#include "plugins-api/PluginManager.h"
#include "services/OutputChecks.h"
#include "services/PluginCommandFrame.h"
#include "services/Prompter.h"
#include "services/StatusMessage.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>

namespace vestra {

namespace {

// Being a function-local static, the string is built at first use; the returned reference lets the
// setter assign through it.
QString &temporaryRoot()
{
    static QString root;
    return root;
}

} // namespace

// Flags of no, yes, no, yes give 3. An empty list also gives 0, which is no valid index there, so
// the caller must rule out an empty list first.
int preselectedPrinterIndex(const QList<orvo::plugins::PrintBackendDestination> &destinations)
{
    int index = 0;
    for (int i = 0; i < destinations.size(); ++i) {
        if (destinations.at(i).isDefault)
            index = i;
    }
    return index;
}

orvo::plugins::PrintJob backendPrintJob(const QString &filePath, const QString &printer, const QString &shortName,
                                        qint64 msecsSinceEpoch)
{
    orvo::plugins::PrintJob job;
    job.jobId = QStringLiteral("orvo-%1").arg(msecsSinceEpoch);
    job.filePath = filePath;
    job.format = QStringLiteral("PDF");
    job.printerName = printer;
    // The document's copy count goes to the PDF export as "nCopies"; a higher number here would
    // ask the backend for further copies of that file.
    job.copies = 1;
    job.options.insert(QStringLiteral("title"), shortName.isEmpty() ? QStringLiteral("ORVO Quillmark") : shortName);
    return job;
}

void setBackendPrintTemporaryRoot(const QString &path)
{
    temporaryRoot() = path;
}

void printViaBackend(QWidget *window, model::Model *document)
{
    const QString title = FrontendText::tr("macOS/CUPS Print Backend");
    const model::Frame *frame = document ? document->frame(QStringLiteral("0")) : nullptr;
    if (!frame) {
        prompter().warning(window, title, FrontendText::tr("No label document is available to print."));
        return;
    }
    if (!OutputChecks::mergeAllowsOutput(window, document, title))
        return;

    // Declaration order matters: locals are destroyed in reverse, so the manager goes before the
    // context and logger it was built on. The plugin pointers come from this manager and are used
    // only within this function.
    MainWindowExportLogger logger;
    MainWindowPluginContext context(&logger);
    orvo::plugins::PluginManager manager(&context);
    orvo::plugins::IExportPlugin *pdf = loadPdfExportPlugin(manager);
    orvo::plugins::IPrintBackendPlugin *backend =
        loadPrintBackendPluginById(manager, QStringLiteral("com.orvo.plugins.print-backend.cups"));
    // The second id is tried only when the first yields no plugin.
    if (!backend)
        backend = loadPrintBackendPluginById(manager, QStringLiteral("com.orvo.plugins.print-backend.macos"));
    if (!pdf || !backend) {
        prompter().critical(window, title,
                            FrontendText::tr("The PDF export plugin or CUPS print backend plugin is not available."));
        return;
    }

    const QList<orvo::plugins::PrintBackendDestination> destinations = backend->availableDestinations();
    if (destinations.isEmpty()) {
        prompter().warning(window, title,
                           pluginFailureText(FrontendText::tr("No printer is available through CUPS lp/lpstat."),
                                             logger.warningsAndErrors()));
        return;
    }
    QStringList names;
    for (const auto &destination : destinations)
        names << destination.name;
    bool ok = false;
    const QString printer = prompter().item(window, title, FrontendText::tr("Printer:"), names,
                                            preselectedPrinterIndex(destinations), false, &ok);
    if (!ok || printer.isEmpty())
        return;

    const QString root = temporaryRoot().isEmpty() ? QDir::tempPath() : temporaryRoot();
    // Qt replaces the XXXXXX with random characters and removes the folder with its contents when
    // this object is destroyed. It must therefore stay in scope until printFile() has returned;
    // the PDF is gone once this function ends.
    QTemporaryDir workspace(QDir(root).filePath(QStringLiteral("orvo-print-XXXXXX")));
    if (!workspace.isValid()) {
        prompter().critical(window, title, FrontendText::tr("Could not create a temporary print workspace."));
        return;
    }
    const QString pdfPath = workspace.filePath(QStringLiteral("orvo-print-job.pdf"));
    orvo::plugins::ExportSettings settings;
    settings.format = QStringLiteral("PDF");
    settings.dpi = 600;
    // Negative sides make this an invalid QSizeF, so no real label size is requested here.
    settings.labelSizeMm = QSizeF(-1, -1);
    settings.options.insert(QStringLiteral("nCopies"), exportCopies(*document));
    settings.options.insert(QStringLiteral("startItem"), 0);
    if (!pdf->exportDocument(*document, settings, pdfPath)) {
        prompter().critical(window, title,
                            pluginFailureText(FrontendText::tr("Could not render the temporary PDF."),
                                              logger.warningsAndErrors()));
        return;
    }

    const orvo::plugins::PrintJob job =
        backendPrintJob(pdfPath, printer, document->shortName(), QDateTime::currentMSecsSinceEpoch());
    const orvo::plugins::PrintResult result = backend->printFile(job);
    if (!result.success) {
        // Blank error lines say nothing: a failure with only those gets the sentence alone.
        QStringList errors;
        for (const QString &error : result.errors) {
            if (!error.trimmed().isEmpty())
                errors << error;
        }
        prompter().critical(window, title,
                            pluginFailureText(FrontendText::tr("The CUPS print command failed."), errors));
        return;
    }
    // A successful result may lack a backend id, and the text then names just the printer. The
    // two-argument arg() substitutes in one pass, so a "%2" inside the id would stay as it is.
    const QString text = result.backendJobId.isEmpty()
                             ? FrontendText::tr("Submitted print job to %1").arg(printer)
                             : FrontendText::tr("Submitted print job %1 to %2").arg(result.backendJobId, printer);
    showStatusMessage(window, text);
}

} // namespace vestra
