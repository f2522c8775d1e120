/*
 * Runs the PDF, SVG, TIFF/PNG and printer-language exports from one table of command records, so
 * the formats differ in data and in a few branches on their kind. runExportCommand takes a record
 * through permission, document checks, file name, resolution, extra prompts and colour options,
 * then loads the plugin. buildExportSettings turns the collected values into the record the plugin
 * receives. Cancelling a dialog on the way ends the command before anything is exported. During
 * the export, progress passes through the plugin context, while messages gather in the logger for
 * the failure text.
 */
#include "frontends/ExportCommands.h"

#include "frontends/ColorManagementOptions.h"
#include "frontends/ExportProgress.h"
#include "frontends/FrontendText.h"
#include "frontends/PrinterMediaIcc.h"
#include "merge/Merge.h"
#include "model/Frame.h"
#include "model/Model.h"
#include "plugins-api/PluginManager.h"
#include "render/PageRenderer.h"
#include "services/PluginCommandFrame.h"
#include "services/OutputChecks.h"
#include "services/Prompter.h"
#include "services/StatusMessage.h"
#include "services/UsersRoles.h"

#include <QDir>

namespace vestra {

namespace {

// 72 points per inch divided by 25.4 millimetres per inch.
constexpr double PointsPerMm = 2.83464566929;

// Fills in what the printer-language commands share. The record's fixed DPI is 0 because the
// resolution list supplies the real one, and the preselected index 0 means the first entry of that
// list. The texts are only marked for translation here; frontendTr translates them when they are
// shown.
ExportCommand thermal(const char *actionLabel, const char *title, const QString &suffix, const char *filters,
                      const QString &pluginId, const char *notAvailable, const QString &format,
                      const QStringList &resolutions, const QList<ExportPrompt> &prompts, bool labelOptions)
{
    return ExportCommand{ExportKind::Thermal, actionLabel, title, QStringLiteral("label"), suffix, filters,
                         pluginId, notAvailable, format, 0, QT_TRANSLATE_NOOP("vestra::MainWindow", "Printer resolution (DPI):"), resolutions, 0,
                         prompts, labelOptions, QT_TRANSLATE_NOOP("vestra::MainWindow", "Exported %1"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Export failed.")};
}

// The order of the entries is part of the contract: exportCommand uses the numeric value of
// ExportCommandId as the index. A command added or moved here needs the same change in that enum,
// or one menu action would run another's export.
QList<ExportCommand> buildCommands()
{
    const QString tspl = QStringLiteral("TSPL2");
    QList<ExportCommand> commands;
    // An empty resolution list means no resolution question, so the fixed 600 DPI is used. The SVG
    // entry does the same with 72.
    commands << ExportCommand{ExportKind::Pdf, QT_TRANSLATE_NOOP("vestra::MainWindow", "PDF export"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Export PDF"), QStringLiteral("orvo-label"),
                              QStringLiteral(".pdf"), QT_TRANSLATE_NOOP("vestra::MainWindow", "PDF files (*.pdf);;All files (*)"),
                              QStringLiteral("com.orvo.plugins.export.pdf"), QT_TRANSLATE_NOOP("vestra::MainWindow", "The PDF export plugin is not available."),
                              QStringLiteral("PDF"), 600, nullptr, {}, 0, {}, false, QT_TRANSLATE_NOOP("vestra::MainWindow", "Exported PDF %1"),
                              QT_TRANSLATE_NOOP("vestra::MainWindow", "Could not export the PDF file.")};
    commands << ExportCommand{ExportKind::Svg, QT_TRANSLATE_NOOP("vestra::MainWindow", "SVG export"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Export SVG"), QStringLiteral("orvo-label"),
                              QStringLiteral(".svg"), QT_TRANSLATE_NOOP("vestra::MainWindow", "SVG files (*.svg);;All files (*)"),
                              QStringLiteral("com.orvo.plugins.export.svg"), QT_TRANSLATE_NOOP("vestra::MainWindow", "The SVG export plugin is not available."),
                              QStringLiteral("SVG"), 72, nullptr, {}, 0, {}, false, QT_TRANSLATE_NOOP("vestra::MainWindow", "Exported SVG %1"),
                              QT_TRANSLATE_NOOP("vestra::MainWindow", "Could not export the SVG file.")};
    // The empty format token makes buildExportSettings choose PNG or TIFF from the file name. The
    // preselected index 1 is "300".
    commands << ExportCommand{ExportKind::Raster, QT_TRANSLATE_NOOP("vestra::MainWindow", "TIFF/PNG export"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Export TIFF/PNG"), QStringLiteral("label"),
                              QStringLiteral(".tiff"),
                              QT_TRANSLATE_NOOP("vestra::MainWindow", "TIFF images (*.tiff *.tif);;PNG images (*.png);;All files (*)"),
                              QStringLiteral("com.orvo.plugins.export.tiff"), QT_TRANSLATE_NOOP("vestra::MainWindow", "The TIFF export plugin is not available."),
                              QString(), 0, QT_TRANSLATE_NOOP("vestra::MainWindow", "Resolution (DPI):"),
                              {QStringLiteral("203"), QStringLiteral("300"), QStringLiteral("600"), QStringLiteral("1200")},
                              1, {}, false, QT_TRANSLATE_NOOP("vestra::MainWindow", "Exported %1"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Export failed.")};
    commands << thermal(QT_TRANSLATE_NOOP("vestra::MainWindow", "EPL export"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Export EPL"), QStringLiteral(".epl"), QT_TRANSLATE_NOOP("vestra::MainWindow", "EPL files (*.epl);;All files (*)"),
                        QStringLiteral("com.orvo.plugins.export.epl"), QT_TRANSLATE_NOOP("vestra::MainWindow", "The EPL export plugin is not available."),
                        QStringLiteral("EPL2"), {QStringLiteral("203"), QStringLiteral("300")}, {}, true);
    // With the last argument false the option map gets no "dpi", "nCopies" or "startItem". The
    // chosen resolution still reaches the plugin through the dpi field of the settings.
    commands << thermal(QT_TRANSLATE_NOOP("vestra::MainWindow", "ZPL export"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Export ZPL"), QStringLiteral(".zpl"), QT_TRANSLATE_NOOP("vestra::MainWindow", "ZPL files (*.zpl);;All files (*)"),
                        QStringLiteral("com.orvo.plugins.export.zpl"), QT_TRANSLATE_NOOP("vestra::MainWindow", "The ZPL export plugin is not available."),
                        QStringLiteral("ZPL2"), {QStringLiteral("203"), QStringLiteral("300"), QStringLiteral("600")}, {},
                        false);
    // Each prompt lists its label, option key, whether it is a decimal, start value, minimum,
    // maximum and number of decimals. Density is thus a whole number starting at 8 between 0 and
    // 15, and the gap a decimal starting at 3.00 between 0 and 100.
    commands << thermal(QT_TRANSLATE_NOOP("vestra::MainWindow", "TSPL export"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Export TSPL"), QStringLiteral(".tspl"),
                        QT_TRANSLATE_NOOP("vestra::MainWindow", "TSPL files (*.tspl *.prn);;All files (*)"), QStringLiteral("com.orvo.plugins.export.tspl"),
                        QT_TRANSLATE_NOOP("vestra::MainWindow", "The TSPL export plugin is not available."), tspl,
                        {QStringLiteral("203"), QStringLiteral("300"), QStringLiteral("600")},
                        {{QT_TRANSLATE_NOOP("vestra::MainWindow", "Density:"), QStringLiteral("density"), false, 8, 0, 15, 0},
                         {QT_TRANSLATE_NOOP("vestra::MainWindow", "Speed:"), QStringLiteral("speed"), false, 4, 1, 12, 0},
                         {QT_TRANSLATE_NOOP("vestra::MainWindow", "Gap (mm):"), QStringLiteral("gapMm"), true, 3.0, 0.0, 100.0, 2}},
                        true);
    commands << thermal(QT_TRANSLATE_NOOP("vestra::MainWindow", "CPCL export"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Export CPCL"), QStringLiteral(".cpcl"),
                        QT_TRANSLATE_NOOP("vestra::MainWindow", "CPCL files (*.cpcl *.prn);;All files (*)"), QStringLiteral("com.orvo.plugins.export.cpcl"),
                        QT_TRANSLATE_NOOP("vestra::MainWindow", "The CPCL export plugin is not available."), QStringLiteral("CPCL"),
                        {QStringLiteral("203"), QStringLiteral("300")},
                        {{QT_TRANSLATE_NOOP("vestra::MainWindow", "Tone:"), QStringLiteral("tone"), false, 0, 0, 200, 0},
                         {QT_TRANSLATE_NOOP("vestra::MainWindow", "Speed:"), QStringLiteral("speed"), false, 4, 1, 5, 0}},
                        true);
    // The higher resolution offered here is 305, not the 300 of the other printer languages.
    commands << thermal(QT_TRANSLATE_NOOP("vestra::MainWindow", "SATO SBPL export"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Export SBPL"), QStringLiteral(".sbpl"),
                        QT_TRANSLATE_NOOP("vestra::MainWindow", "SBPL files (*.sbpl *.prn);;All files (*)"), QStringLiteral("com.orvo.plugins.export.sbpl"),
                        QT_TRANSLATE_NOOP("vestra::MainWindow", "The SBPL export plugin is not available."), QStringLiteral("SBPL"),
                        {QStringLiteral("203"), QStringLiteral("305")},
                        {{QT_TRANSLATE_NOOP("vestra::MainWindow", "Darkness:"), QStringLiteral("darkness"), false, 3, 1, 5, 0},
                         {QT_TRANSLATE_NOOP("vestra::MainWindow", "Speed:"), QStringLiteral("speed"), false, 4, 1, 5, 0}},
                        true);
    return commands;
}

void showStatus(QWidget *window, const QString &text)
{
    showStatusMessage(window, text);
}

// The SVG file holds one sheet: the user learns what is not in it.
void warnFirstSheetOnly(QWidget *window, const QString &title, const model::Model &document)
{
    // Uses the same copy count that was passed to the plugin, so the text speaks of the sheets
    // this export really had. An empty text means there is nothing to report.
    const QString text = OutputChecks::firstSheetOnlyText(document, exportCopies(document));
    if (!text.isEmpty())
        prompter().information(window, title, text);
}

} // namespace

// The table is built on the first call and kept until the program ends, so the returned reference
// stays valid. The id must be a valid position in the table; at() does not tolerate an index out
// of range.
const ExportCommand &exportCommand(ExportCommandId id)
{
    static const QList<ExportCommand> commands = buildCommands();
    return commands.at(int(id));
}

// Name and folder fall back separately: an unsaved document without a folder still proposes its
// short name in the home folder. "box" with no folder and ".pdf" gives "box.pdf" there. The cut
// contour export uses this function too.
QString defaultExportPath(const QString &shortName, const QString &dirPath, const QString &fallbackBaseName,
                          const QString &suffix)
{
    const QString base = shortName.isEmpty() ? fallbackBaseName : shortName;
    const QString folder = dirPath.isEmpty() ? QDir::homePath() : dirPath;
    return QDir(folder).filePath(base + suffix);
}

// Only a ".png" ending, in any letter case, gives PNG. Every other name, even "label.jpg" or one
// without an extension, is written as TIFF.
QString rasterFormatForPath(const QString &outputPath)
{
    return outputPath.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) ? QStringLiteral("PNG")
                                                                           : QStringLiteral("TIFF");
}

// With a merge source in use the copy count is 1. Without one it is the number of labels on the
// sheet, so one full sheet is exported: a frame of 24 labels gives 24. A null merge counts as no
// merge, and a missing frame gives 0.
int exportCopies(const model::Model &document)
{
    const merge::Merge *source = document.merge();
    // inherits() compares class names as text, so this string must follow the class if it is
    // renamed or moved to another namespace; the compiler would not notice a mismatch.
    if (source && !source->inherits("vestra::merge::None"))
        return 1;
    const model::Frame *frame = document.frame(QStringLiteral("0"));
    return frame ? frame->nLabels() : 0;
}

// This is the size of the whole page, not of a single label, although it ends up in the field
// labelSizeMm. A page 288 points wide gives 101.6 millimetres.
QSizeF templatePageSizeMm(const model::Model &document)
{
    const model::Template &tmplate = document.tmplate();
    return QSizeF(tmplate.pageWidth().pt() / PointsPerMm, tmplate.pageHeight().pt() / PointsPerMm);
}

// Uses only the arguments and asks the user nothing. Each kind takes its own share: a thermal
// export ignores the colour map, PDF and SVG ignore the page size, and the prompted values are
// read for thermal commands alone.
orvo::plugins::ExportSettings buildExportSettings(const ExportCommand &command, const QString &outputPath,
                                                  int dpi, const QMap<QString, QVariant> &prompted,
                                                  int labelCount, const QSizeF &pageSizeMm,
                                                  const QMap<QString, QVariant> &colorMap)
{
    orvo::plugins::ExportSettings settings;
    settings.format = command.formatToken.isEmpty() ? rasterFormatForPath(outputPath) : command.formatToken;
    settings.dpi = dpi;
    switch (command.kind) {
    case ExportKind::Pdf:
        settings.options.insert(QStringLiteral("nCopies"), labelCount);
        settings.options.insert(QStringLiteral("startItem"), 0);
        if (!colorMap.isEmpty()) {
            // The PDF settings carry the colour values twice, once as a nested map under "color"
            // and once as separate entries. The flat copy comes after the copy count and start
            // item, so a colour key of the same name would replace them.
            settings.options.insert(QStringLiteral("color"), QVariant(colorMap));
            for (auto it = colorMap.cbegin(); it != colorMap.cend(); ++it)
                settings.options.insert(it.key(), it.value());
        }
        break;
    case ExportKind::Svg:
        settings.options.insert(QStringLiteral("nCopies"), labelCount);
        settings.options.insert(QStringLiteral("startItem"), 0);
        break;
    case ExportKind::Raster:
        // No copy count is set for images, which agrees with the single copy assumed by
        // rasterExportPageCount.
        settings.labelSizeMm = pageSizeMm;
        for (auto it = colorMap.cbegin(); it != colorMap.cend(); ++it)
            settings.options.insert(it.key(), it.value());
        break;
    case ExportKind::Thermal:
        settings.labelSizeMm = pageSizeMm;
        // The resolution appears here as an option in addition to settings.dpi, but only for
        // commands that ask for label options.
        if (command.labelOptions) {
            settings.options.insert(QStringLiteral("dpi"), dpi);
            settings.options.insert(QStringLiteral("nCopies"), labelCount);
            settings.options.insert(QStringLiteral("startItem"), 0);
        }
        // Goes through the command's own prompts and not through the answers, so a stray key in
        // the answers is dropped and a missing answer leaves its option out.
        for (const ExportPrompt &prompt : command.prompts) {
            if (prompted.contains(prompt.key))
                settings.options.insert(prompt.key, prompted.value(prompt.key));
        }
        break;
    }
    return settings;
}

// A raster export of several pages writes one file per page, so the path the user chose may not be
// the name of any of them. With 3 pages the text gives the count and the name pageFilePath makes
// for page index 0. The other kinds always show the chosen path.
QString exportSuccessText(const ExportCommand &command, const QString &outputPath, int pageCount)
{
    if (command.kind == ExportKind::Raster && pageCount > 1)
        return FrontendText::tr("Exported %1 files, the first %2")
            .arg(pageCount)
            .arg(model::pageFilePath(outputPath, 0, pageCount));
    return frontendTr(command.successText).arg(outputPath);
}

// The count feeds the success message, so the renderer must be set up like the export itself; a
// different copy count or start position could announce the wrong number of files.
int rasterExportPageCount(const model::Model &document)
{
    // As the raster export lays it out: one copy from the first position.
    model::PageRenderer renderer(&document);
    renderer.setNCopies(1);
    renderer.setStartItem(0);
    renderer.setAreGroupsContiguous(true);
    return renderer.nPages();
}

QString exportCancelledText(const QString &outputPath)
{
    return FrontendText::tr("Export cancelled: %1 was not written.").arg(outputPath);
}

// The steps run from cheap checks to real work, and each one that fails or is cancelled returns at
// once. Permission is asked before the document is looked at, and the plugin is loaded only after
// all questions about file, resolution and prompts are answered.
void runExportCommand(QWidget *window, model::Model *document, ExportCommandId id)
{
    const ExportCommand &command = exportCommand(id);
    const QString title = frontendTr(command.title);
    if (!requireActiveOperatorPermission(window, QStringLiteral("export"), frontendTr(command.actionLabel)))
        return;
    // The frame doubles as the test for a usable document: it stays null when there is no
    // document, so one check covers both cases.
    const model::Frame *frame = document ? document->frame(QStringLiteral("0")) : nullptr;
    if (!frame) {
        prompter().warning(window, title, FrontendText::tr("No label document is available to export."));
        return;
    }
    if (!OutputChecks::mergeAllowsOutput(window, document, title))
        return;

    const QString defaultPath =
        defaultExportPath(document->shortName(), document->dirPath(), command.fallbackBaseName, command.suffix);
    // The chosen file type is not requested here. For images the format therefore follows the file
    // name alone.
    const QString outputPath =
        prompter().saveFileName(window, title, defaultPath, frontendTr(command.filters), nullptr);
    if (outputPath.isEmpty())
        return;

    // This holds only for commands without a resolution list; otherwise the chosen entry replaces
    // it.
    int dpi = command.dpi;
    if (!command.resolutionItems.isEmpty()) {
        bool ok = false;
        const QString chosen = prompter().item(window, title, frontendTr(command.resolutionLabel),
                                               command.resolutionItems, command.preselectedResolution, false, &ok);
        if (!ok)
            return;
        // The entries are plain decimal numbers such as "203", and only these are offered, so the
        // conversion needs no error check.
        dpi = chosen.toInt(nullptr, 10);
    }
    QMap<QString, QVariant> prompted;
    for (const ExportPrompt &prompt : command.prompts) {
        bool ok = false;
        if (prompt.decimal) {
            const double value = prompter().decimal(window, title, frontendTr(prompt.label), prompt.value,
                                                    prompt.minimum, prompt.maximum, prompt.decimals, &ok);
            prompted.insert(prompt.key, value);
        } else {
            // The record stores its numbers for both kinds of prompt in the same fields, so they
            // are cast for a whole-number question. The limits of such prompts are whole numbers
            // already and lose nothing.
            const int value = prompter().integer(window, title, frontendTr(prompt.label), int(prompt.value),
                                                 int(prompt.minimum), int(prompt.maximum), 1, &ok);
            prompted.insert(prompt.key, value);
        }
        // The answer is already in the map at this point, but after a cancel the function returns
        // and the map is discarded with it.
        if (!ok)
            return;
    }

    // The map stays empty for SVG and the printer languages. A PDF export gets only its mode here,
    // without the colour dialog, while a raster export opens the dialog and may add profiles.
    // "mode" must be set before that call, because the output colour space is derived from it.
    QMap<QString, QVariant> colorMap;
    if (command.kind == ExportKind::Pdf)
        colorMap.insert(QStringLiteral("mode"), QStringLiteral("PDF"));
    if (command.kind == ExportKind::Raster) {
        colorMap.insert(QStringLiteral("mode"), QStringLiteral("ICC_PREVIEW_RASTER"));
        if (!configureColorManagementOptions(window, colorMap))
            return;
    }

    // Declared so that each object outlives the one that was given a pointer to it: they are
    // destroyed in the order manager, context, logger. The plugin is used only inside this span.
    MainWindowExportLogger logger;
    MainWindowPluginContext context(&logger);
    orvo::plugins::PluginManager manager(&context);
    orvo::plugins::IExportPlugin *plugin = command.kind == ExportKind::Pdf
                                               ? loadPdfExportPlugin(manager)
                                               : loadExportPluginById(manager, command.pluginId);
    if (!plugin) {
        prompter().critical(window, title, frontendTr(command.notAvailableText));
        return;
    }
    if (command.kind == ExportKind::Pdf || command.kind == ExportKind::Raster) {
        // Placed here because it needs the plugin manager, and because the colour map is copied
        // into the settings right after.
        if (!applyPrinterMediaIccProfileOptions(window, title, manager, colorMap))
            return;
    }

    {
        const orvo::plugins::ExportSettings settings = buildExportSettings(
            command, outputPath, dpi, prompted, exportCopies(*document), templatePageSizeMm(*document), colorMap);
        bool exported = false;
        {
            // The inner block ends the progress display as soon as the export returns, before a
            // message box or status text is shown.
            ExportProgress progress(window, title);
            // The callback refers to the local progress object, while the context lives longer. It
            // is therefore cleared below, before that object is destroyed. The value returned by
            // step() goes back to the context with each report.
            context.mProgress = [&progress](int done, int total) { return progress.step(done, total); };
            exported = plugin->exportDocument(*document, settings, outputPath);
            context.mProgress = nullptr;
        }
        if (exported) {
            // Only images can be spread over several files, so the layout is computed again for
            // them alone; the other kinds report 1.
            const int pages = command.kind == ExportKind::Raster ? rasterExportPageCount(*document) : 1;
            showStatus(window, exportSuccessText(command, outputPath, pages));
            if (command.kind == ExportKind::Svg)
                warnFirstSheetOnly(window, title, *document);
        } else if (context.mCancelled) {
            // Tested only after the export has reported failure, so an export that still finished
            // counts as a success. A cancelled one gets a quiet status text in place of an error
            // box.
            showStatus(window, exportCancelledText(outputPath));
        } else {
            // Reached only when the plugin failed without a cancel. The logged messages follow the
            // command's own failure text.
            prompter().critical(window, title, pluginFailureText(frontendTr(command.failureText), logger.mMessages));
        }
    }
}

} // namespace vestra
