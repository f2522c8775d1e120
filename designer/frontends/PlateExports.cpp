/*
 * Exports plate proofs of the open label through plugins: separations, a white plate or CMYK
 * plates. A table row per command supplies the texts, plugin id and format names, and one shared
 * routine runs the checks, the prompts and the plugin call. The white plate goes to a single file
 * whose suffix picks the format; the other two go to a folder and ask for the format. A refusal or
 * cancelled prompt ends the command before anything is exported.
 */
#include "frontends/PlateExports.h"

#include "frontends/ColorManagementOptions.h"
#include "frontends/ExportCommands.h"
#include "frontends/FrontendText.h"
#include "frontends/PrinterMediaIcc.h"
#include "model/Frame.h"
#include "model/Model.h"
#include "plugins-api/PluginManager.h"
#include "services/OutputChecks.h"
#include "services/PluginCommandFrame.h"
#include "services/Prompter.h"
#include "services/StatusMessage.h"
#include "services/UsersRoles.h"


namespace vestra {

namespace {


// Rows are looked up by position, so their order must match the values of PlateExportId, and a new
// command needs its row at the same index. The texts are only marked for translation here;
// frontendTr translates them on use, so the table does not fix the language.
QList<PlateExport> buildPlateExports()
{
    return {
        {QT_TRANSLATE_NOOP("vestra::MainWindow", "separation export"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Export Separation Proofs"), QStringLiteral("-separations"),
         QStringLiteral("label-separations"), QStringLiteral("com.orvo.plugins.export.separations"),
         QStringLiteral("SEPARATIONS_PNG"), QStringLiteral("SEPARATIONS_TIFF"),
         QT_TRANSLATE_NOOP("vestra::MainWindow", "The separation proof export plugin is not available."), QT_TRANSLATE_NOOP("vestra::MainWindow", "Exported separation proofs to %1")},
        {QT_TRANSLATE_NOOP("vestra::MainWindow", "white plate export"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Export White Plate Proof"), QStringLiteral("-white"),
         QStringLiteral("label-white"), QStringLiteral("com.orvo.plugins.export.white-plate"),
         QStringLiteral("WHITE_PLATE_PNG"), QStringLiteral("WHITE_PLATE_TIFF"),
         QT_TRANSLATE_NOOP("vestra::MainWindow", "The white plate proof export plugin is not available."), QT_TRANSLATE_NOOP("vestra::MainWindow", "Exported white plate proof %1")},
        {QT_TRANSLATE_NOOP("vestra::MainWindow", "CMYK plate export"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Export CMYK Plate Proofs"), QStringLiteral("-cmyk-plates"),
         QStringLiteral("label-cmyk-plates"), QStringLiteral("com.orvo.plugins.export.cmyk-plates"),
         QStringLiteral("CMYK_PLATES_PNG"), QStringLiteral("CMYK_PLATES_TIFF"),
         QT_TRANSLATE_NOOP("vestra::MainWindow", "The CMYK plate proof export plugin is not available."), QT_TRANSLATE_NOOP("vestra::MainWindow", "Exported CMYK plate proofs to %1")},
    };
}

} // namespace

const PlateExport &plateExport(PlateExportId id)
{
    // Built on first use and not changed afterwards, which keeps the returned references valid
    // between calls.
    static const QList<PlateExport> commands = buildPlateExports();
    return commands.at(int(id));
}

// For the white plate only the path counts: "a.TIF" gives WHITE_PLATE_TIFF, while "a.png" or a
// bare "a" gives WHITE_PLATE_PNG. The other commands go by the choice alone, where anything but
// exactly "TIFF", even an empty text, means PNG.
QString plateFormatName(PlateExportId id, const QString &formatChoice, const QString &outputPath)
{
    const PlateExport &command = plateExport(id);
    bool tiff = false;
    if (id == PlateExportId::WhitePlate)
        tiff = outputPath.endsWith(QLatin1String(".tiff"), Qt::CaseInsensitive)
               || outputPath.endsWith(QLatin1String(".tif"), Qt::CaseInsensitive);
    else
        tiff = formatChoice == QLatin1String("TIFF");
    return tiff ? command.tiffFormat : command.pngFormat;
}

orvo::plugins::ExportSettings buildPlateSettings(const QString &format, int dpi, const QSizeF &pageSizeMm,
                                                 const QMap<QString, QVariant> &extraOptions)
{
    orvo::plugins::ExportSettings settings;
    settings.format = format;
    settings.dpi = dpi;
    settings.labelSizeMm = pageSizeMm;
    // The resolution goes both into the field and into the options. The extra options are written
    // after it, so an extra "dpi" would replace the option but leave the field as it was.
    settings.options.insert(QStringLiteral("dpi"), dpi);
    for (auto it = extraOptions.cbegin(); it != extraOptions.cend(); ++it)
        settings.options.insert(it.key(), it.value());
    return settings;
}

void runPlateExport(QWidget *window, model::Model *document, PlateExportId id)
{
    const PlateExport &command = plateExport(id);
    const QString title = frontendTr(command.title);
    const QString action = frontendTr(command.actionLabel);
    // Both permissions are required, and a refusal of the first skips the second question.
    if (!requireActiveOperatorPermission(window, QStringLiteral("export"), action))
        return;
    if (!requireActiveOperatorPermission(window, QStringLiteral("rip-output"), action))
        return;
    // A null frame stands for no document as well as for a document without frame "0", so past
    // this check the document can be dereferenced.
    const model::Frame *frame = document ? document->frame(QStringLiteral("0")) : nullptr;
    if (!frame) {
        prompter().warning(window, title, FrontendText::tr("No label document is available to export."));
        return;
    }
    // Checked before the prompts, so that nobody picks a path for an output that is then refused.
    if (!OutputChecks::mergeAllowsOutput(window, document, title))
        return;

    const bool whitePlate = id == PlateExportId::WhitePlate;
    // With the short name "tea" the white plate suggests tea-white.png and the separations a
    // folder tea-separations, which has no extension.
    const QString defaultPath = defaultExportPath(document->shortName(), document->dirPath(),
                                                  command.fallbackBaseName,
                                                  command.suffix + (whitePlate ? QStringLiteral(".png") : QString()));
    QString outputPath;
    if (whitePlate)
        outputPath = prompter().saveFileName(
            window, title, defaultPath,
            FrontendText::tr("PNG images (*.png);;TIFF images (*.tiff *.tif);;All files (*)"), nullptr);
    else
        outputPath = prompter().existingDirectory(window, title, defaultPath);
    if (outputPath.isEmpty())
        return;

    QString formatChoice;
    bool ok = false;
    // The choice stays empty for the white plate, and plateFormatName does not read it there.
    if (!whitePlate) {
        formatChoice = prompter().item(window, title, FrontendText::tr("Proof image format:"),
                                       {QStringLiteral("PNG"), QStringLiteral("TIFF")}, 0, false, &ok);
        if (!ok)
            return;
    }
    const QStringList resolutions{QStringLiteral("96"), QStringLiteral("203"), QStringLiteral("300"),
                                  QStringLiteral("600"), QStringLiteral("1200")};
    // Index 2, counted from 0, is 300.
    const QString resolution =
        prompter().item(window, title, FrontendText::tr("Resolution (DPI):"), resolutions, 2, false, &ok);
    if (!ok)
        return;
    const int dpi = resolution.toInt();

    // Stays empty except for the CMYK plates, so the other plugins receive "dpi" as their one
    // option.
    QMap<QString, QVariant> options;
    if (id == PlateExportId::CmykPlates) {
        options.insert(QStringLiteral("mode"), QStringLiteral("CMYK"));
        if (!configureColorManagementOptions(window, options))
            return;
    }

    // The logger is declared first because the context is given its address and the failure text
    // reads its messages at the end. The plugin comes from the manager, so all three must last
    // until the export is done.
    MainWindowExportLogger logger;
    MainWindowPluginContext context(&logger);
    orvo::plugins::PluginManager manager(&context);
    orvo::plugins::IExportPlugin *plugin = loadExportPluginById(manager, command.pluginId);
    if (!plugin) {
        prompter().critical(window, title, frontendTr(command.notAvailableText));
        return;
    }
    // This step needs the manager and so waits until the plugin is found. The id test comes first,
    // which keeps the other commands from running it.
    if (id == PlateExportId::CmykPlates
        && !applyPrinterMediaIccProfileOptions(window, FrontendText::tr("Export CMYK Plate Proofs"), manager, options))
        return;

    const orvo::plugins::ExportSettings settings = buildPlateSettings(
        plateFormatName(id, formatChoice, outputPath), dpi, templatePageSizeMm(*document), options);
    if (plugin->exportDocument(*document, settings, outputPath)) {
        showStatusMessage(window, frontendTr(command.successText).arg(outputPath));
    } else {
        prompter().critical(window, title, pluginFailureText(FrontendText::tr("Export failed."), logger.mMessages));
    }
}

} // namespace vestra
