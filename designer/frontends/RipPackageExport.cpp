/*
 * Collects the operator's printer, colour, media, white and calibration choices in one
 * RipJobChoices, then exports the document twice: to a PDF in a temporary folder, and through the
 * RIP plugin, whose settings name that PDF as input. The map builders turn plugin records into job
 * sections without any prompting, while the ask functions fill the choices and return false to end
 * the command. The order of the questions matters, because the media step looks at the colour
 * options and the white step at the chosen route. The calibration step comes last, as it filters
 * on the printer model and the media id.
 */
#include "frontends/RipPackageExport.h"

#include "frontends/CalibrationProfile.h"
#include "frontends/ColorManagementOptions.h"
#include "frontends/ExportCommands.h"
#include "frontends/FrontendText.h"
#include "frontends/PrinterMediaIcc.h"
#include "frontends/SpotColorOptions.h"
#include "model/Frame.h"
#include "model/Model.h"
#include "plugins-api/CalibrationProfile.h"
#include "plugins-api/PluginManager.h"
#include "services/OutputChecks.h"
#include "services/PluginCommandFrame.h"
#include "services/Prompter.h"
#include "services/StatusMessage.h"
#include "services/UsersRoles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace vestra {

namespace {

void showStatus(QWidget *window, const QString &text)
{
    showStatusMessage(window, text);
}

// An empty object is also a legal result, so `ok` is what tells a file holding {} from one that is
// unreadable, malformed or has an array at its top level.
QJsonObject readJsonObject(const QString &path, bool *ok)
{
    *ok = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !json.isObject())
        return {};
    *ok = true;
    return json.object();
}

} // namespace

// A profile that is silent about these options counts as recommended for the RIP and as having no
// driver fallback. The backend key is written even then, holding an invalid QVariant.
QMap<QString, QVariant> ripPrinterMap(const orvo::plugins::PrinterProfile &profile,
                                      const orvo::plugins::PrinterCapabilities &capabilities)
{
    return {
        {QStringLiteral("profileId"), profile.id},
        {QStringLiteral("profileName"), profile.name},
        {QStringLiteral("colorMode"), profile.defaultColorMode},
        {QStringLiteral("whiteChannel"), capabilities.whiteChannel},
        {QStringLiteral("dpi"), profile.defaultDpi},
        {QStringLiteral("ripRecommended"), profile.options.value(QStringLiteral("ripRecommended"), true)},
        {QStringLiteral("officialDriverFallbackSupported"),
         profile.options.value(QStringLiteral("officialDriverFallbackSupported"), false)},
        {QStringLiteral("officialDriverFallbackBackend"),
         profile.options.value(QStringLiteral("officialDriverFallbackBackend"))},
    };
}

QStringList ripChannels(const QString &colorMode, bool whiteChannel)
{
    QStringList channels{QStringLiteral("C"), QStringLiteral("M"), QStringLiteral("Y"), QStringLiteral("K")};
    // Both conditions are needed: "CMYKW" on a printer with white gives five channels, while
    // "CMYK" on the same printer gives four. The test is case-sensitive, so a small w does not
    // count.
    if (whiteChannel && colorMode.contains(QLatin1Char('W')))
        channels << QStringLiteral("W");
    return channels;
}

// Depends on the white channel alone; the colour mode, which ripChannels also looks at, plays no
// part here.
QString ripSpotChannelName(bool whiteChannel)
{
    return whiteChannel ? QStringLiteral("W") : QString();
}

// The disabled section holds only "mode" and "enabled", so readers of the map cannot count on a
// channel or percentages being there. With a white channel all five keys are written, even for the
// mode "none", which differs by having "enabled" false.
QMap<QString, QVariant> ripWhiteMap(bool whiteChannel, const QString &mode)
{
    if (!whiteChannel)
        return {{QStringLiteral("mode"), QStringLiteral("disabled")}, {QStringLiteral("enabled"), false}};
    // Only the stored name changes; "enabled" below is worked out from the mode as chosen.
    // Choosing "spot" thus gives mode "spotWhite" with enabled true.
    const QString stored = mode == QLatin1String("spot") ? QStringLiteral("spotWhite") : mode;
    return {{QStringLiteral("mode"), stored},
            {QStringLiteral("enabled"), mode != QLatin1String("none")},
            {QStringLiteral("channel"), QStringLiteral("W")},
            {QStringLiteral("densityPercent"), 100},
            {QStringLiteral("thresholdPercent"), 5}};
}

QMap<QString, QVariant> ripMediaMap(const orvo::plugins::MediaProfile &media)
{
    QMap<QString, QVariant> map{{QStringLiteral("id"), media.id},           {QStringLiteral("name"), media.name},
                                {QStringLiteral("material"), media.material}, {QStringLiteral("sensor"), media.sensor},
                                {QStringLiteral("widthMm"), media.widthMm},   {QStringLiteral("gapMm"), media.gapMm}};
    // The options go in last and share one flat map with the fixed fields, so an option keyed
    // "widthMm", for example, replaces the profile's own width.
    for (auto it = media.options.cbegin(); it != media.options.cend(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

// For "/out/label.job.json" the complete base name is "label.job", which becomes "label". For
// "/out/a.b.json" it stays "a.b". The result serves as the job id and as the stem of the expected
// TIFF, so a change here moves both.
QString ripBaseName(const QString &outputPath)
{
    QString base = QFileInfo(outputPath).completeBaseName();
    if (base.endsWith(QLatin1String(".job")))
        base.chop(4);
    return base;
}

QMap<QString, QVariant> ripCalibrationMap(const QString &outputPath)
{
    // The expected image lies beside the job file: "/out/label.job.json" gives "/out/label.tiff".
    // The timeout is in milliseconds, so the engine is given five minutes.
    const QFileInfo output(outputPath);
    return {{QStringLiteral("engineTimeoutMs"), 300000},
            {QStringLiteral("expectedOutputPath"),
             QDir(output.path()).filePath(ripBaseName(outputPath) + QStringLiteral(".tiff"))}};
}

QString calibrationProfileDirectoryPath()
{
    return calibrationProfileDirectory();
}

QMap<QString, QVariant> calibrationProfileOptions(const QString &path)
{
    bool ok = false;
    const QJsonObject profile = readJsonObject(path, &ok);
    // Valid JSON is not enough; the object must also pass the plugin API's own check before its
    // values may reach a job. The caller merges whatever comes back, so an empty map changes
    // nothing there.
    if (!ok || !orvo::plugins::isCalibrationProfileJson(profile))
        return {};
    // The qualified name picks the plugin API's function, not a recursive call to this one of the
    // same name.
    return orvo::plugins::calibrationProfileOptions(profile, path);
}

// Files that cannot be parsed or are no calibration profile are passed over silently, so one bad
// file does not hide the others. A folder that does not exist gives an empty list.
QStringList matchingCalibrationProfiles(const QString &folder, const QString &printerModel, const QString &mediaId)
{
    QStringList kept;
    const QDir dir(folder);
    const QStringList files = dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (const QString &name : files) {
        bool ok = false;
        const QJsonObject profile = readJsonObject(dir.filePath(name), &ok);
        if (!ok || !orvo::plugins::isCalibrationProfileJson(profile))
            continue;
        // The model must match exactly when the profile names one. With the default model
        // "unspecified", a profile made for a particular printer is therefore left out.
        const QString model = orvo::plugins::calibrationProfilePrinterModel(profile);
        if (!model.isEmpty() && model != printerModel)
            continue;
        // An empty id on either side counts as a match. When the printer offered no media
        // profiles, `mediaId` is empty and the media named in a profile no longer excludes it.
        const QString media = orvo::plugins::calibrationProfileMediaId(profile);
        if (!media.isEmpty() && !mediaId.isEmpty() && media != mediaId)
            continue;
        // Holds the bare file name, so callers must join it with the folder again before opening
        // it.
        kept << name;
    }
    return kept;
}

// The map from ripPrinterMap has a "dpi" key in every case, so the fallback applies when no
// printer was chosen and the map is empty. A value that is present is used as it stands.
int ripResolution(const QMap<QString, QVariant> &printer)
{
    return printer.contains(QStringLiteral("dpi")) ? printer.value(QStringLiteral("dpi")).toInt() : 600;
}

orvo::plugins::ExportSettings ripPayloadSettings(int dpi, int labelCount)
{
    orvo::plugins::ExportSettings settings;
    settings.format = QStringLiteral("PDF");
    settings.dpi = dpi;
    // An invalid size, so no explicit page size is handed over here; ripJobSettings passes the
    // real one.
    settings.labelSizeMm = QSizeF(-1, -1);
    settings.options.insert(QStringLiteral("nCopies"), labelCount);
    settings.options.insert(QStringLiteral("startItem"), 0);
    return settings;
}

orvo::plugins::ExportSettings ripJobSettings(const RipJobChoices &choices, int dpi, const QSizeF &pageSizeMm,
                                             int labelCount)
{
    orvo::plugins::ExportSettings settings;
    settings.format = QStringLiteral("JOB_JSON");
    settings.dpi = dpi;
    settings.labelSizeMm = pageSizeMm;
    // The job refers to the PDF by path and does not carry its contents, so that file must still
    // exist while the RIP plugin runs. Each choice map is wrapped as one nested value, which keeps
    // equal keys apart, such as "mode" in both the colour and the white section.
    settings.options = {
        {QStringLiteral("inputPath"), choices.payloadPath},
        {QStringLiteral("inputFormat"), QStringLiteral("PDF")},
        {QStringLiteral("jobId"), ripBaseName(choices.outputPath)},
        {QStringLiteral("outputDir"), QFileInfo(choices.outputPath).path()},
        {QStringLiteral("outputRoute"), choices.outputRoute},
        {QStringLiteral("printerModel"), choices.printerModel},
        {QStringLiteral("printer"), QVariant(choices.printer)},
        {QStringLiteral("media"), QVariant(choices.media)},
        {QStringLiteral("color"), QVariant(choices.color)},
        {QStringLiteral("white"), QVariant(choices.white)},
        {QStringLiteral("calibration"), QVariant(choices.calibration)},
        {QStringLiteral("copies"), labelCount},
    };
    return settings;
}

namespace {

// The media profile: its map, and its ICC profiles where the colour options
// name none. False when the operator cancels.
bool askMediaProfile(QWidget *window, const QString &title,
                     const QList<orvo::plugins::MediaProfile> &mediaProfiles, RipJobChoices *choices)
{
    QStringList mediaNames;
    for (const orvo::plugins::MediaProfile &media : mediaProfiles)
        mediaNames << media.name;
    bool ok = false;
    const QString chosen = prompter().item(window, title, FrontendText::tr("Media profile:"), mediaNames, 0, false, &ok);
    if (!ok)
        return false;
    // The prompt hands back a name, not an index, so of two media with the same name the first is
    // taken. Clamping -1 to 0 keeps at() within range, provided the list is not empty, which the
    // caller checks.
    const int index = qMax(0, mediaNames.indexOf(chosen));
    const orvo::plugins::MediaProfile &media = mediaProfiles.at(index);
    choices->media = ripMediaMap(media);

    bool applied = false;
    const QString source = media.options.value(QStringLiteral("sourceIccPath")).toString();
    // A path already in the colour options wins over the one from the media. Source and
    // destination are decided separately, so the media can supply one while the other stays as it
    // was.
    if (!source.isEmpty() && choices->color.value(QStringLiteral("sourceIccPath")).toString().isEmpty()) {
        choices->color.insert(QStringLiteral("sourceIccPath"), source);
        choices->color.insert(QStringLiteral("sourceColorSpace"), QStringLiteral("ICC"));
        // Records that the path came from the media and not from the colour options; the
        // destination has a flag of its own.
        choices->color.insert(QStringLiteral("sourceIccFromMediaProfile"), true);
        applied = true;
    }
    const QString destination = media.options.value(QStringLiteral("destinationIccPath")).toString();
    if (!destination.isEmpty() && choices->color.value(QStringLiteral("destinationIccPath")).toString().isEmpty()) {
        choices->color.insert(QStringLiteral("destinationIccPath"), destination);
        choices->color.insert(QStringLiteral("outputColorSpace"), QStringLiteral("ICC-CMYK"));
        choices->color.insert(QStringLiteral("destinationIccFromMediaProfile"), true);
        applied = true;
    }
    // One message covers both profiles, so filling source and destination together does not show
    // it twice.
    if (applied)
        showStatus(window, FrontendText::tr("Applied ICC profile from selected media"));
    return true;
}

// The white mode of a printer with a white channel, and the warning of the
// official driver route when white is on. False when the operator cancels.
bool askWhiteMode(QWidget *window, const QString &title, const orvo::plugins::PrinterCapabilities &capabilities,
                  RipJobChoices *choices)
{
    if (!capabilities.whiteChannel) {
        // The disabled section is still written, so the job states that white is off instead of
        // carrying an empty map.
        choices->white = ripWhiteMap(false, QString());
        return true;
    }
    QStringList modes = capabilities.whiteModes;
    // Gives the prompt at least one entry when the printer reports a white channel but lists no
    // modes.
    if (modes.isEmpty())
        modes << QStringLiteral("none");
    // Starts on "none" so that white has to be chosen on purpose. With the modes "spot" and "none"
    // index 1 is preselected; without a "none" entry indexOf gives -1, which becomes 0.
    const int current = qMax(0, modes.indexOf(QStringLiteral("none")));
    bool ok = false;
    const QString mode = prompter().item(window, title, FrontendText::tr("White mode:"), modes, current, false, &ok);
    if (!ok)
        return false;
    choices->white = ripWhiteMap(true, mode);

    // Relies on the route and the white map both being set by now. The "enabled" value read here
    // is false for the mode "none", which therefore brings no warning.
    if (choices->outputRoute == QLatin1String("official-driver")
        && choices->white.value(QStringLiteral("enabled")).toBool()) {
        const QMessageBox::StandardButton answer = prompter().message(
            window, QMessageBox::Warning, FrontendText::tr("Official OKI Driver Fallback"),
            FrontendText::tr("This route uses the official OKI driver. Advanced white handling such as spot white, "
                       "generated underprint masks, spread/choke, per-object white density, screening, and "
                       "CMYK+W output ordering remains controlled by the driver and may not match the ORVO RIP "
                       "workflow."),
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel, QString());
        // Any answer but Ok ends the whole export, not just the choice of white.
        if (answer != QMessageBox::Ok)
            return false;
    }
    return true;
}

// Printer model, production route, colour and spot options, media and white
// mode, asked in that order. False when the operator cancels.
bool askPrinterChoices(QWidget *window, const QString &title, const PrinterModelMap &models,
                       RipJobChoices *choices)
{
    bool ok = false;
    const QStringList names = models.keys();
    // Falls back to the first model in the sorted list when this one is not offered.
    const int preselected = qMax(0, names.indexOf(QStringLiteral("OKI Pro1050")));
    const QString model = prompter().item(window, title, FrontendText::tr("Printer model:"), names, preselected, false, &ok);
    if (!ok)
        return false;
    choices->printerModel = model;
    orvo::plugins::IPrinterProfilePlugin *printer = models.value(model);
    // A name that is not in the map yields a null pointer, which ends the command just as a cancel
    // does, without a message.
    if (!printer)
        return false;
    const orvo::plugins::PrinterProfile profile = printer->defaultProfile(model);
    const orvo::plugins::PrinterCapabilities capabilities = printer->capabilities(model);
    const QList<orvo::plugins::MediaProfile> mediaProfiles = printer->mediaProfiles(model);
    choices->printer = ripPrinterMap(profile, capabilities);

    // A missing option converts to false, in line with the default in ripPrinterMap. The question
    // is then skipped and the route keeps its initial "orvo-rip".
    if (profile.options.value(QStringLiteral("officialDriverFallbackSupported")).toBool()) {
        const QStringList routes{FrontendText::tr("ORVO RIP Engine (recommended)"),
                                 FrontendText::tr("Official OKI driver fallback")};
        const QString route = prompter().item(window, title, FrontendText::tr("Production route:"), routes, 0, false, &ok);
        if (!ok)
            return false;
        // Compares with the list's own translated text, so it works in any language as long as the
        // two routes are translated differently.
        if (route == routes.at(1))
            choices->outputRoute = QStringLiteral("official-driver");
    }
    // Added only now because ripPrinterMap ran before the route was settled. The job carries the
    // route twice, here and as a top-level option, and both must agree.
    choices->printer.insert(QStringLiteral("outputRoute"), choices->outputRoute);

    const bool white = capabilities.whiteChannel;
    // The keys derived from the printer go in first, so the two option steps below are handed a
    // map that already describes its channels.
    choices->color.insert(QStringLiteral("mode"), profile.defaultColorMode);
    choices->color.insert(QStringLiteral("channels"), ripChannels(profile.defaultColorMode, white));
    choices->color.insert(QStringLiteral("whiteChannel"), white);
    choices->color.insert(QStringLiteral("spotChannelName"), ripSpotChannelName(white));
    if (!configureColorManagementOptions(window, choices->color))
        return false;
    if (!configureSpotColorOptions(window, choices->color))
        return false;

    // Must follow the colour steps: askMediaProfile fills only ICC paths still empty, so running
    // it earlier would put the media's profiles in before the operator's choice. Without media
    // profiles the media map stays empty.
    if (!mediaProfiles.isEmpty() && !askMediaProfile(window, title, mediaProfiles, choices))
        return false;
    return askWhiteMode(window, title, capabilities, choices);
}

// A kept calibration profile of the printer and media, when there is one to
// choose. False when the operator cancels.
bool askCalibrationProfile(QWidget *window, const QString &title, RipJobChoices *choices)
{
    // Having no folder or no fitting profile is not a failure; the command goes on without a
    // question and keeps the basic calibration section.
    const QString profileFolder = calibrationProfileDirectoryPath();
    if (profileFolder.isEmpty())
        return true;
    const QStringList kept = matchingCalibrationProfiles(profileFolder, choices->printerModel,
                                                         choices->media.value(QStringLiteral("id")).toString());
    if (kept.isEmpty())
        return true;
    bool ok = false;
    const QString none = FrontendText::tr("None");
    const QString chosen = prompter().item(window, title, FrontendText::tr("Calibration profile:"),
                                           QStringList{none} + kept, 0, false, &ok);
    if (!ok)
        return false;
    // The other entries come from a "*.json" listing, so the word "None" is not mistaken for a
    // file.
    if (chosen != none) {
        const QMap<QString, QVariant> options = calibrationProfileOptions(QDir(profileFolder).filePath(chosen));
        // Values from the profile replace equal keys, so a profile can override the timeout or the
        // expected output path set before.
        for (auto it = options.cbegin(); it != options.cend(); ++it)
            choices->calibration.insert(it.key(), it.value());
    }
    return true;
}

} // namespace

void runRipPackageExport(QWidget *window, model::Model *document)
{
    const QString title = FrontendText::tr("Export RIP Package");
    const QString action = FrontendText::tr("RIP package export");
    // Both permissions are required, and they are checked before anything is asked, loaded or
    // written.
    if (!requireActiveOperatorPermission(window, QStringLiteral("export"), action))
        return;
    if (!requireActiveOperatorPermission(window, QStringLiteral("rip-output"), action))
        return;
    const model::Frame *frame = document ? document->frame(QStringLiteral("0")) : nullptr;
    if (!frame) {
        prompter().warning(window, title, FrontendText::tr("No label document is available to export."));
        return;
    }
    if (!OutputChecks::mergeAllowsOutput(window, document, title))
        return;

    const QString defaultPath =
        defaultExportPath(document->shortName(), document->dirPath(), QStringLiteral("orvo-label"),
                          QStringLiteral(".job.json"));
    const QString outputPath = prompter().saveFileName(
        window, title, defaultPath, FrontendText::tr("RIP job files (*.job.json);;JSON files (*.json);;All files (*)"),
        nullptr);
    if (outputPath.isEmpty())
        return;

    // The folder is deleted when this object goes out of scope, which removes the payload on every
    // return below, yet keeps it through both exports.
    QTemporaryDir temporary;
    if (!temporary.isValid()) {
        prompter().critical(window, title, FrontendText::tr("Could not create a temporary export directory."));
        return;
    }

    // The declaration order matters: the context points to the logger and the manager to the
    // context. Destruction runs in reverse, so each is gone before what it points to.
    MainWindowExportLogger logger;
    MainWindowPluginContext context(&logger);
    orvo::plugins::PluginManager manager(&context);
    orvo::plugins::IExportPlugin *pdfPlugin = loadPdfExportPlugin(manager);
    if (!pdfPlugin) {
        prompter().critical(window, title, FrontendText::tr("The PDF export plugin is not available."));
        return;
    }
    orvo::plugins::IExportPlugin *ripPlugin =
        loadExportPluginById(manager, QStringLiteral("com.orvo.plugins.export.rip-package"));
    if (!ripPlugin) {
        prompter().critical(window, title, FrontendText::tr("The RIP package export plugin is not available."));
        return;
    }

    RipJobChoices choices;
    choices.outputPath = outputPath;
    choices.payloadPath = QDir(temporary.path()).filePath(QStringLiteral("input.pdf"));
    // This call loads nothing itself, so it has to come after the plugin loading above and sees
    // only what is loaded by then.
    const PrinterModelMap models = collectAllPrinterProfileModels(manager);
    // Without any printer model the export still goes ahead, with the model "unspecified", empty
    // printer, media, colour and white sections, and 600 dpi.
    if (!models.isEmpty() && !askPrinterChoices(window, title, models, &choices))
        return;
    // Assigns the whole map, so it must come before askCalibrationProfile, whose merged values it
    // would otherwise wipe out.
    choices.calibration = ripCalibrationMap(outputPath);
    if (!askCalibrationProfile(window, title, &choices))
        return;

    const int dpi = ripResolution(choices.printer);
    // The payload has to be complete before the job that names it is exported. Both exports use
    // the same dpi and the same copy count, so the job describes the PDF as it was rendered.
    if (!pdfPlugin->exportDocument(*document, ripPayloadSettings(dpi, exportCopies(*document)), choices.payloadPath)) {
        prompter().critical(window, title,
                            pluginFailureText(FrontendText::tr("Could not render the PDF payload for the RIP package."),
                                              logger.mMessages));
        return;
    }
    if (ripPlugin->exportDocument(*document,
                                  ripJobSettings(choices, dpi, templatePageSizeMm(*document), exportCopies(*document)),
                                  outputPath)) {
        showStatus(window, FrontendText::tr("Exported RIP package %1").arg(outputPath));
    } else {
        prompter().critical(window, title,
                            pluginFailureText(FrontendText::tr("Could not export the RIP package."), logger.mMessages));
    }
}

} // namespace vestra
