/*
 * Hands print jobs to an outside program or a watched folder and renders nothing itself.
 * processJob() checks the job, writes its description as JSON into the output directory and picks
 * a route by engine type: a Brindle render with an optional check of the PCL, a drop into a
 * hotfolder, or a generic engine that gets the JSON path as its only argument. The routes share
 * one RipResult: a failure adds an error and returns false, and success is set once nothing can
 * fail any more. Jobs choose arguments, paths and timeouts; programs come from environment
 * variables or built-in names.
 */
#include "plugins/rip_external/ExternalRipPlugin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>

using namespace orvo::plugins;

namespace {

// Five minutes, used when a job names no timeout or one that is not positive.
constexpr int DefaultTimeoutMs = 300000;
// How long runProcess() waits for a killed program to be gone.
constexpr int KillWaitMs = 5000;
// A job file is small; a larger "local" one is not ours.
constexpr qint64 MaxJobJsonSize = 64 * 1024 * 1024;

// Only reported in the capabilities. enginePathFromEnvironment() spells the same name out again,
// so the two must change together.
const QString EngineEnv = QStringLiteral("ORVO_RIP_ENGINE");
// Stem of the file names for an id that leaves no usable text. The callers share it, so JSON,
// payload and PCL of such a job still have matching names.
const QString JobTokenFallback = QStringLiteral("rip-job");

QString fileSuffix(const QString &path)
{
    return QFileInfo(path).suffix();
}

// The payload format: the "inputFormat" run option, else the file suffix.
QString inputFormatOf(const RipJob &job)
{
    // The option wins by being present, even when empty, and is taken as written: "pdf" is refused
    // by processJob(), while the suffix of "a.pdf" is raised to PDF first.
    if (job.options.contains(QStringLiteral("inputFormat")))
        return job.options.value(QStringLiteral("inputFormat")).toString();
    return fileSuffix(job.inputPath).toUpper();
}

// Follows QVariant's rules for text: an empty string, "0" and "false" are false, other text is
// true. The fallback applies only when the key is absent.
bool boolOption(const QVariantMap &map, const QString &key, bool fallback = false)
{
    return map.contains(key) ? map.value(key).toBool() : fallback;
}

// A value that falls back to a second key only when the first is absent.
QVariant optionWithFallback(const QVariantMap &map, const QString &key, const QString &fallbackKey)
{
    // A first key that is present but empty still hides the second one, unlike in optionString().
    return map.contains(key) ? map.value(key) : map.value(fallbackKey);
}

// Text that is not a number becomes 0 here, which runProcess() turns into the default.
int timeoutOption(const QVariantMap &options)
{
    return options.contains(QStringLiteral("engineTimeoutMs"))
        ? options.value(QStringLiteral("engineTimeoutMs")).toInt()
        : DefaultTimeoutMs;
}

// Empty stays empty because callers test for that to leave an argument out. A relative path is
// resolved against the current directory of this process.
QString absolutePath(const QString &path)
{
    return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
}

// QSaveFile writes to a temporary file and puts it in place on commit(), so a reader never finds a
// half-written description. The early returns skip commit(), which discards the new text and
// leaves an existing file as it was.
bool writeJsonFile(const QString &path, const QJsonObject &object)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray data = QJsonDocument(object).toJson(QJsonDocument::Indented);
    if (file.write(data) != data.size())
        return false;
    return file.commit();
}

// QFile::copy() refuses to overwrite, so the caller has to remove an existing target first.
bool replaceFile(const QString &source, const QString &target)
{
    return QFile::copy(source, target);
}

QString notStartedMessage(const QString &program)
{
    return QStringLiteral("%1 could not be started.").arg(program);
}

QString dashMessage(const QString &key)
{
    return QStringLiteral("RIP job option '%1' must not start with '-'.").arg(key);
}

} // namespace

QString ExternalRipPlugin::ripEngineName() const
{
    return QStringLiteral("ORVO RIP Engine");
}

// Answers for the generic engine alone. The Brindle routes do not ask it, so they can work while
// this returns false.
bool ExternalRipPlugin::isRipAvailable() const
{
    const QString path = enginePathFromEnvironment();
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

RipCapabilities ExternalRipPlugin::ripCapabilities() const
{
    RipCapabilities caps;
    caps.engineName = ripEngineName();
    // These are the formats processJob() accepts; a new one has to be added in both places.
    caps.inputFormats = {QStringLiteral("PDF"), QStringLiteral("TIFF"), QStringLiteral("PNG")};
    caps.outputFormats = {QStringLiteral("PCL"), QStringLiteral("TIFF"), QStringLiteral("PDF"),
                          QStringLiteral("JOB_JSON")};
    caps.colorModes = {QStringLiteral("CMYK"),  QStringLiteral("CMYK+W"),  QStringLiteral("CMYK+Clear"),
                       QStringLiteral("White"), QStringLiteral("K+White"), QStringLiteral("CMYW"),
                       QStringLiteral("CMY")};
    caps.screeningModes = {QStringLiteral("external"), QStringLiteral("engine-default"),
                           QStringLiteral("Serpentine"), QStringLiteral("Floyd"),
                           QStringLiteral("EvenTone"), QStringLiteral("HybridEvenTone"),
                           QStringLiteral("FMSoft"), QStringLiteral("AMRound"),
                           QStringLiteral("AMLine"), QStringLiteral("AMRoundCMYKW")};
    caps.options.insert(QStringLiteral("enginePathEnv"), EngineEnv);
    caps.options.insert(QStringLiteral("brindleRenderEnv"), QStringLiteral("ORVO_BRINDLE_RENDER"));
    caps.options.insert(QStringLiteral("brindlePclInfoEnv"), QStringLiteral("ORVO_BRINDLE_PCL_INFO"));
    caps.options.insert(QStringLiteral("brindleHotfolderMode"),
                        QStringLiteral("copy payload and job JSON to a mounted NanoPi incoming folder"));
    return caps;
}

// The checks that only read come first and the first failure ends the run, so a refused job leaves
// no directory or file behind.
bool ExternalRipPlugin::processJob(const RipJob &job, RipResult &result)
{
    // Clears what an earlier job left in the caller's object, since the code below only adds
    // errors and warnings.
    result = RipResult();
    if (job.id.isEmpty()) {
        result.errors << QStringLiteral("RIP job id is required.");
        return false;
    }
    if (job.outputDir.isEmpty()) {
        result.errors << QStringLiteral("RIP output directory is required.");
        return false;
    }
    if (job.inputPath.isEmpty()) {
        result.errors << QStringLiteral("RIP input path is required.");
        return false;
    }
    const QString format = inputFormatOf(job);
    if (format != QLatin1String("PDF") && format != QLatin1String("TIFF") && format != QLatin1String("PNG")) {
        result.errors << QStringLiteral("Unsupported RIP input format '%1'.")
                             .arg(format.isEmpty() ? QStringLiteral("UNSPECIFIED") : format);
        return false;
    }
    // A dry run may describe a payload that does not exist yet.
    if (!boolOption(job.options, QStringLiteral("dryRun")) && !QFileInfo::exists(job.inputPath)) {
        result.errors << QStringLiteral("RIP input file does not exist.");
        return false;
    }
    if (!QDir().mkpath(job.outputDir)) {
        result.errors << QStringLiteral("Could not create RIP output directory.");
        return false;
    }
    // The id passes through safeJobToken(), so "A/12 b" gives A-12-b.job.json and a slash in it
    // cannot lead to another folder.
    const QString jobJsonPath =
        QDir(job.outputDir).absoluteFilePath(safeJobToken(job.id, JobTokenFallback) + QStringLiteral(".job.json"));
    if (!writeJobJson(job, jobJsonPath, result))
        return false;
    // The description stands as the output until a route names another. The generic route keeps it
    // when the job expects no particular file.
    result.outputPath = jobJsonPath;
    result.metadata.insert(QStringLiteral("jobJson"), jobJsonPath);

    // Lower-cased, so the names below match in whatever case the job writes them.
    const QString engineType =
        optionWithFallback(job.options, QStringLiteral("engineType"), QStringLiteral("ripEngine")).toString().toLower();
    if (engineType == QLatin1String("brindle") || engineType == QLatin1String("brin-dle")
        || engineType == QLatin1String("oki-brindle"))
        return processBrindleJob(job, jobJsonPath, result);
    if (engineType == QLatin1String("brindle-hotfolder") || engineType == QLatin1String("brin-dle-hotfolder")
        || engineType == QLatin1String("oki-brindle-hotfolder") || engineType == QLatin1String("hotfolder"))
        return processBrindleHotfolderJob(job, jobJsonPath, result);
    // An empty or unknown engine type ends here too and is not an error.
    return processGenericEngineJob(job, jobJsonPath, result);
}

// Every route depends on this file: the generic engine reads it, the hotfolder route derives its
// own copy from it, and the Brindle route reports its path.
bool ExternalRipPlugin::writeJobJson(const RipJob &job, const QString &jobJsonPath, RipResult &result) const
{
    const QString format = inputFormatOf(job);
    QJsonObject json;
    json.insert(QStringLiteral("format"), QStringLiteral("ORVO_RIP_JOB"));
    json.insert(QStringLiteral("schemaVersion"), QStringLiteral("1.0"));
    json.insert(QStringLiteral("jobId"), job.id);
    json.insert(QStringLiteral("inputFormat"), format.isEmpty() ? QStringLiteral("UNSPECIFIED") : format);
    json.insert(QStringLiteral("inputPath"), job.inputPath);
    json.insert(QStringLiteral("outputDir"), job.outputDir);
    json.insert(QStringLiteral("printerModel"), job.printerModel);
    // A missing or non-numeric size is written as 0, not left out.
    json.insert(QStringLiteral("pageWidthMm"), job.options.value(QStringLiteral("pageWidthMm")).toDouble());
    json.insert(QStringLiteral("pageHeightMm"), job.options.value(QStringLiteral("pageHeightMm")).toDouble());
    json.insert(QStringLiteral("printer"), variantMapToJson(job.printer));
    json.insert(QStringLiteral("media"), variantMapToJson(job.media));
    json.insert(QStringLiteral("color"), variantMapToJson(job.color));
    json.insert(QStringLiteral("white"), variantMapToJson(job.white));
    json.insert(QStringLiteral("screening"), variantMapToJson(job.screening));
    // The whole option map goes in under this key, so run settings such as dryRun and the timeout
    // travel along with the calibration values.
    json.insert(QStringLiteral("calibration"), variantMapToJson(job.options));
    if (!writeJsonFile(jobJsonPath, json)) {
        result.errors << QStringLiteral("Could not write RIP job JSON.");
        return false;
    }
    return true;
}

bool ExternalRipPlugin::processGenericEngineJob(const RipJob &job, const QString &jobJsonPath,
                                                RipResult &result) const
{
    // Answered before the engine is looked up, so a dry run also works where none is configured.
    // The job JSON has been written by then.
    if (boolOption(job.options, QStringLiteral("dryRun"))) {
        result.success = true;
        result.warnings << QStringLiteral("RIP dry run completed without invoking an engine.");
        return true;
    }
    // The engine is named by the environment only, never by the job.
    const QString engine = enginePathFromEnvironment();
    const QFileInfo engineInfo(engine);
    if (engine.isEmpty() || !engineInfo.isFile() || !engineInfo.isExecutable()) {
        result.errors << QStringLiteral("External RIP engine is not configured or executable.");
        return false;
    }

    const int timeoutValue = timeoutOption(job.options);
    const ProcessResult run = runProcess(engine, {jobJsonPath}, timeoutValue);
    // A program that never started has no output, so stdout and stderr stay out of the metadata in
    // this case.
    if (run.error == QLatin1String("start")) {
        result.errors << notStartedMessage(engine);
        return false;
    }
    // Stored before the outcome is judged, so that a timeout or a failure still comes with
    // whatever the engine printed.
    result.metadata.insert(QStringLiteral("stdout"), run.stdoutText);
    result.metadata.insert(QStringLiteral("stderr"), run.stderrText);
    if (run.error == QLatin1String("timeout")) {
        result.errors << QStringLiteral("External RIP engine timed out.");
        result.metadata.insert(QStringLiteral("timeoutMs"), timeoutValue);
        return false;
    }
    if (!run.ok) {
        result.errors << QStringLiteral("External RIP engine failed.");
        result.metadata.insert(QStringLiteral("exitCode"), run.exitCode);
        return false;
    }
    // An exit code of 0 is not enough when the job names its output: the file has to exist, and
    // only then does it replace the JSON as the result.
    const QString expected = job.options.value(QStringLiteral("expectedOutputPath")).toString();
    if (!expected.isEmpty()) {
        if (!QFileInfo::exists(expected)) {
            result.errors << QStringLiteral("Expected RIP output file was not created.");
            return false;
        }
        result.outputPath = expected;
    }
    result.success = true;
    return true;
}

// Stages the payload, then the white mask, then the job JSON. This order matters: once the new
// JSON appears in the drop folder, the files it names are already complete.
bool ExternalRipPlugin::processBrindleHotfolderJob(const RipJob &job, const QString &jobJsonPath,
                                                   RipResult &result) const
{
    const QString hotfolder =
        optionWithFallback(job.options, QStringLiteral("hotfolderPath"), QStringLiteral("brindleHotfolderPath"))
            .toString();
    if (hotfolder.isEmpty()) {
        result.errors << QStringLiteral("Brindle hotfolder path is required.");
        return false;
    }
    // On unless the job turns it off: "/mnt/rip" then means "/mnt/rip/incoming".
    const bool useIncoming = boolOption(job.options, QStringLiteral("useIncomingSubdir"), true);
    const QString dropDir = QDir(useIncoming ? QDir(hotfolder).filePath(QStringLiteral("incoming")) : hotfolder)
                                .absolutePath();
    if (!QDir().mkpath(dropDir)) {
        result.errors << QStringLiteral("Could not create Brindle hotfolder incoming directory.");
        return false;
    }
    const QDir drop(dropDir);
    const QString token = safeJobToken(job.id, JobTokenFallback);

    // Names the copy after the declared format where there is one, so a payload called "scan.dat"
    // with format PDF arrives with the suffix pdf.
    QString suffix = job.options.value(QStringLiteral("inputFormat")).toString().toLower();
    if (suffix.isEmpty())
        suffix = fileSuffix(job.inputPath).toLower();
    if (suffix.isEmpty())
        suffix = QStringLiteral("pdf");
    // The names depend on the id alone, so sending the same job again replaces its files in the
    // drop folder and adds none.
    const QString payloadName = token + QLatin1Char('.') + suffix;
    const QString payloadPath = drop.filePath(payloadName);
    const QString hotJobPath = drop.filePath(token + QStringLiteral(".job.json"));
    const QString maskSource = job.white.value(QStringLiteral("maskPath")).toString();

    if (QFileInfo::exists(payloadPath) && !QFile::remove(payloadPath)) {
        result.errors << QStringLiteral("Could not replace existing Brindle hotfolder payload.");
        return false;
    }
    // The old JSON has to go before the new payload arrives, or it would stand beside a payload it
    // does not describe.
    if (QFileInfo::exists(hotJobPath) && !QFile::remove(hotJobPath)) {
        result.errors << QStringLiteral("Could not replace existing Brindle hotfolder job JSON.");
        return false;
    }
    if (!replaceFile(job.inputPath, payloadPath)) {
        result.errors << QStringLiteral("Could not copy payload to Brindle hotfolder.");
        return false;
    }

    QString maskName;
    QString maskPath;
    if (!maskSource.isEmpty()) {
        // The declared format is matched loosely: "image/png" gives png, "TIFF" gives tif. Without
        // one, the suffix of the mask file is used. Whatever is not png, tif or tiff in the end is
        // named png; only the name is chosen here, the bytes are copied unchanged.
        QString maskSuffix = job.white.value(QStringLiteral("maskFormat")).toString().toLower();
        if (maskSuffix.contains(QLatin1String("png")))
            maskSuffix = QStringLiteral("png");
        else if (maskSuffix.contains(QLatin1String("tif")))
            maskSuffix = QStringLiteral("tif");
        if (maskSuffix.isEmpty()) {
            maskSuffix = fileSuffix(maskSource).toLower();
            if (maskSuffix.isEmpty() || maskSuffix.size() > 5)
                maskSuffix = QStringLiteral("png");
        }
        // Only image suffixes the worker reads reach the drop folder.
        if (maskSuffix != QLatin1String("png") && maskSuffix != QLatin1String("tif")
            && maskSuffix != QLatin1String("tiff"))
            maskSuffix = QStringLiteral("png");
        // The extra ".white" keeps the mask apart from a payload of the same type: J1.png and
        // J1.white.png can lie side by side.
        maskName = token + QStringLiteral(".white.") + maskSuffix;
        maskPath = drop.filePath(maskName);
        if (QFileInfo::exists(maskPath) && !QFile::remove(maskPath)) {
            result.errors << QStringLiteral("Could not replace existing Brindle hotfolder white mask.");
            return false;
        }
        if (!replaceFile(maskSource, maskPath)) {
            result.errors << QStringLiteral("Could not copy white mask to Brindle hotfolder.");
            return false;
        }
    }

    // Starts from the JSON that writeJobJson() stored, so the copy for the worker carries the same
    // values and differs only in what is set below.
    QFile local(jobJsonPath);
    if (!local.open(QIODevice::ReadOnly)) {
        result.errors << QStringLiteral("Could not read local RIP job JSON for hotfolder staging.");
        return false;
    }
    QJsonObject json = QJsonDocument::fromJson(local.read(MaxJobJsonSize)).object();
    local.close();
    // The payload lies beside the JSON, so a bare name is enough; the original path need not exist
    // on the machine that reads it.
    json.insert(QStringLiteral("inputPath"), payloadName);
    // Seen from an incoming folder, this is the folder "done" next to it.
    json.insert(QStringLiteral("outputDir"), QStringLiteral("../done"));
    json.insert(QStringLiteral("outputRoute"), QStringLiteral("brindle-hotfolder"));
    if (!maskName.isEmpty()) {
        // value() hands out a copy of the nested object, so the change has to be put back to take
        // effect.
        QJsonObject white = json.value(QStringLiteral("white")).toObject();
        white.insert(QStringLiteral("maskPath"), maskName);
        json.insert(QStringLiteral("white"), white);
    }
    if (!writeJsonFile(hotJobPath, json)) {
        result.errors << QStringLiteral("Could not copy job JSON to Brindle hotfolder.");
        return false;
    }

    // Success means delivered. Nothing here waits for the worker or looks for its output.
    result.success = true;
    result.outputPath = hotJobPath;
    result.metadata.insert(QStringLiteral("engineType"), QStringLiteral("brindle-hotfolder"));
    result.metadata.insert(QStringLiteral("jobJson"), jobJsonPath);
    result.metadata.insert(QStringLiteral("hotfolderJobJson"), hotJobPath);
    result.metadata.insert(QStringLiteral("hotfolderPayload"), payloadPath);
    if (!maskPath.isEmpty())
        result.metadata.insert(QStringLiteral("hotfolderWhiteMask"), maskPath);
    result.metadata.insert(QStringLiteral("hotfolderIncomingDir"), dropDir);
    result.warnings << QStringLiteral(
        "Brindle hotfolder submission queued the job; RIP rendering happens on the NanoPi worker.");
    return true;
}

// Works out both command lines and their metadata without running or writing anything, which lets
// a dry run report the exact commands. On false the reason is in the result and the command is
// incomplete, so it must not be used.
bool ExternalRipPlugin::buildBrindleCommand(const RipJob &job, const QString &jobJsonPath, BrindleCommand &command,
                                            RipResult &result) const
{
    command = BrindleCommand();
    // Tool programs are named by the environment only, never by the job. An
    // empty check tool variable switches the check off.
    command.renderProgram = executableFromEnvironment("ORVO_BRINDLE_RENDER", QStringLiteral("brindle-render"));
    // executableFromEnvironment() treats an empty variable like an unset one, so the empty case
    // has to be caught before it is called.
    command.validatorProgram = qEnvironmentVariableIsSet("ORVO_BRINDLE_PCL_INFO")
            && qEnvironmentVariableIsEmpty("ORVO_BRINDLE_PCL_INFO")
        ? QString()
        : executableFromEnvironment("ORVO_BRINDLE_PCL_INFO", QStringLiteral("brindle-pcl-info"));
    if (command.renderProgram.isEmpty()) {
        result.errors << QStringLiteral("Brindle render command is not configured.");
        return false;
    }

    const QVariantMap &run = job.options;
    const QString expectedKey = QStringLiteral("expectedOutputPath");
    // Renderer, existence check and validator all use this one absolute path. Without an expected
    // path, job "A 1" writes A-1.pcl into its output directory.
    command.pclOutputPath = absolutePath(
        run.contains(expectedKey)
            ? run.value(expectedKey).toString()
            : QDir(job.outputDir).filePath(safeJobToken(job.id, JobTokenFallback) + QStringLiteral(".pcl")));

    const QString model = brindleModelName(job.printerModel);
    const QString mode = brindleOutputMode(job);
    const QString printer = run.contains(QStringLiteral("printer")) ? run.value(QStringLiteral("printer")).toString()
                                                                     : QStringLiteral("Brindle-Direct");
    // In these lookups the first map wins. Colour, media and screening settings go before the run
    // options, but for the profile the run options go before the printer.
    const int dpi = optionInt(job.color, run, QStringLiteral("dpi"), 0);
    const QString pageSize = optionString(job.media, run, QStringLiteral("pageSize"));
    const QString profile = optionString(run, job.printer, QStringLiteral("profile"));
    const QString dither = optionString(job.screening, run, QStringLiteral("dither"));
    const QString sourceIcc = absolutePath(optionString(job.color, run, QStringLiteral("sourceIccPath")));
    const QString destinationIcc = absolutePath(optionString(job.color, run, QStringLiteral("destinationIccPath")));
    const QString intent = optionString(job.color, run, QStringLiteral("renderingIntent"));
    // True for the modes with white (W, KW, CMYW, CMYKW) and for clear. The extra arguments are
    // only passed for these.
    const bool extras = mode.contains(QLatin1Char('W')) || mode == QLatin1String("CMYKL");
    const QString extraMode = brindleExtraMode(job);
    const int density = optionInt(job.white, job.media, QStringLiteral("densityPercent"), 100);

    // Values of the job reach the tools as arguments: none may pose as an
    // option of its own.
    const QList<QPair<QString, QString>> values = {
        {QStringLiteral("printer"), printer},
        {QStringLiteral("printerModel"), model},
        {QStringLiteral("pageSize"), pageSize},
        {QStringLiteral("profile"), profile},
        {QStringLiteral("dither"), dither},
        {QStringLiteral("renderingIntent"), intent},
        {QStringLiteral("extraMode"), extras ? extraMode : QString()},
        {QStringLiteral("densityPercent"), extras ? QString::number(density) : QString()},
    };
    // One such value refuses the whole job; a density of -5 is caught here as well. The file paths
    // are not in the list because absolutePath() makes them begin with a root or drive, and mode
    // and extra order come from fixed words. Extra mode and density are blank without an extra
    // colour, so unused values cannot refuse a job.
    for (const auto &value : values) {
        if (value.second.startsWith(QLatin1Char('-'))) {
            result.errors << dashMessage(value.first);
            return false;
        }
    }

    // A reference, so the lines below fill the command itself.
    QStringList &args = command.renderArguments;
    args << QStringLiteral("--printer") << printer;
    if (!model.isEmpty())
        args << QStringLiteral("--model") << model;
    args << QStringLiteral("--mode") << mode;
    // Two resolutions are passed on: 300 becomes 600dpi, 1200 and above become 1200dpi. With 0 or
    // less the argument is left out.
    if (dpi > 0)
        args << QStringLiteral("--resolution") << (dpi < 1200 ? QStringLiteral("600dpi") : QStringLiteral("1200dpi"));
    if (!pageSize.isEmpty())
        args << QStringLiteral("--page-size") << pageSize;
    if (!profile.isEmpty())
        args << QStringLiteral("--profile") << profile;
    if (!dither.isEmpty())
        args << QStringLiteral("--dither") << dither;
    if (!sourceIcc.isEmpty())
        args << QStringLiteral("--source-icc") << sourceIcc;
    if (!destinationIcc.isEmpty())
        args << QStringLiteral("--destination-icc") << destinationIcc;
    if (!intent.isEmpty())
        args << QStringLiteral("--rendering-intent") << intent;
    // Has three states: an absent key passes nothing and leaves the choice to the tool, which
    // differs from passing False.
    if (job.color.contains(QStringLiteral("blackPointCompensation"))) {
        args << QStringLiteral("--black-point-compensation")
             << (job.color.value(QStringLiteral("blackPointCompensation")).toBool() ? QStringLiteral("True")
                                                                                     : QStringLiteral("False"));
    }
    if (extras) {
        args << QStringLiteral("--extra-mode") << extraMode;
        // An empty order means the job gave no usable hint, and the argument is left out.
        const QString order = brindleExtraOrder(job);
        if (!order.isEmpty())
            args << QStringLiteral("--extra-order") << order;
        args << QStringLiteral("--extra-density") << QString::number(density);
        // The default of -1 stands for "not set", since 0 is a real threshold that has to be
        // passed on.
        const int threshold = optionInt(job.white, job.media, QStringLiteral("thresholdPercent"), -1);
        if (threshold >= 0) {
            // Scales percent to 0 to 255 in whole numbers, rounding down: 50 gives 12750 / 100 =
            // 127. From 100 upwards the level stays at 255.
            const int level = threshold >= 100 ? 255 : threshold * 255 / 100;
            args << QStringLiteral("--extra-threshold") << QString::number(level);
        }
    }
    // The two paths carry no option name, so their order tells them apart: input first, then
    // output.
    args << absolutePath(job.inputPath) << command.pclOutputPath;

    // The mask does not reach the renderer on this route. The job still runs, and the warning and
    // the metadata say so.
    const QString maskPath = job.white.value(QStringLiteral("maskPath")).toString();
    if (!maskPath.isEmpty()) {
        command.warnings << QStringLiteral("Brindle CLI bridge preserved the ORVO white mask in job JSON; direct mask "
                                           "injection requires a Brindle mask input option.");
        command.metadata.insert(QStringLiteral("whiteMaskPath"), maskPath);
    }

    if (!command.validatorProgram.isEmpty()) {
        if (!model.isEmpty())
            command.validatorArguments << QStringLiteral("--model") << model;
        // For K1 no order is expected, so the validator is called without this argument.
        if (mode != QLatin1String("K1"))
            command.validatorArguments << QStringLiteral("--expect-order") << mode;
        command.validatorArguments << command.pclOutputPath;
    }

    command.metadata.insert(QStringLiteral("engineType"), QStringLiteral("brindle"));
    command.metadata.insert(QStringLiteral("renderCommand"),
                            processArgumentsForMetadata(command.renderProgram, command.renderArguments));
    if (!command.validatorProgram.isEmpty()) {
        command.metadata.insert(QStringLiteral("validatorCommand"),
                                processArgumentsForMetadata(command.validatorProgram, command.validatorArguments));
    }
    command.metadata.insert(QStringLiteral("jobJson"), jobJsonPath);
    command.metadata.insert(QStringLiteral("pclOutputPath"), command.pclOutputPath);
    command.metadata.insert(QStringLiteral("brindleMode"), mode);
    return true;
}

// Builds the commands, renders, makes sure the PCL exists and then has it checked. Each step is
// reached only when the one before it succeeded.
bool ExternalRipPlugin::processBrindleJob(const RipJob &job, const QString &jobJsonPath, RipResult &result) const
{
    BrindleCommand command;
    if (!buildBrindleCommand(job, jobJsonPath, command, result))
        return false;
    // Set before the run, so a failed job also names the place where its PCL was due. Callers have
    // to look at success before they use the path.
    result.outputPath = command.pclOutputPath;
    // Replaces the metadata from processJob() altogether; the job JSON path survives because the
    // command carries its own entry for it. Warnings are added instead.
    result.metadata = command.metadata;
    result.warnings << command.warnings;

    const QVariantMap &run = job.options;
    // Comes after the commands are built, so a value that the argument check refuses fails a dry
    // run too.
    if (boolOption(run, QStringLiteral("dryRun"))) {
        result.success = true;
        result.warnings << QStringLiteral("Brindle dry run completed without invoking render commands.");
        return true;
    }

    const int timeoutValue = timeoutOption(run);
    const ProcessResult render = runProcess(command.renderProgram, command.renderArguments, timeoutValue);
    result.metadata.insert(QStringLiteral("stdout"), render.stdoutText);
    result.metadata.insert(QStringLiteral("stderr"), render.stderrText);
    if (render.error == QLatin1String("start")) {
        result.errors << notStartedMessage(command.renderProgram);
        return false;
    }
    if (render.error == QLatin1String("timeout")) {
        result.errors << QStringLiteral("Brindle render timed out.");
        result.metadata.insert(QStringLiteral("timeoutMs"), timeoutValue);
        return false;
    }
    if (!render.ok) {
        result.errors << QStringLiteral("Brindle render failed.");
        result.metadata.insert(QStringLiteral("exitCode"), render.exitCode);
        return false;
    }
    // A renderer can exit with 0 and still leave no file, which counts as a failure here.
    if (!QFileInfo::exists(command.pclOutputPath)) {
        result.errors << QStringLiteral("Brindle output PCL file was not created.");
        return false;
    }
    // The check can be switched off for all jobs by an empty tool variable, or for one job by its
    // option.
    if (command.validatorProgram.isEmpty() || boolOption(run, QStringLiteral("skipPclValidation"))) {
        result.success = true;
        return true;
    }

    // The timeout starts again for this program, so with the default the two runs together may
    // take about ten minutes.
    const ProcessResult check = runProcess(command.validatorProgram, command.validatorArguments, timeoutValue);
    result.metadata.insert(QStringLiteral("validatorStdout"), check.stdoutText);
    result.metadata.insert(QStringLiteral("validatorStderr"), check.stderrText);
    if (check.error == QLatin1String("start")) {
        result.errors << notStartedMessage(command.validatorProgram);
        return false;
    }
    if (check.error == QLatin1String("timeout")) {
        result.errors << QStringLiteral("Brindle PCL validation timed out.");
        result.metadata.insert(QStringLiteral("timeoutMs"), timeoutValue);
        return false;
    }
    // The PCL is not removed when the check fails; it stays at the reported output path for
    // inspection.
    if (!check.ok) {
        result.errors << QStringLiteral("Brindle PCL validation failed.");
        result.metadata.insert(QStringLiteral("validatorExitCode"), check.exitCode);
        return false;
    }
    result.success = true;
    return true;
}

// Blocks until the program ends or the limit passes. The error is "start", "timeout" or empty; a
// crash or a non-zero exit leaves it empty with ok false, so callers test the error first and ok
// afterwards. Arguments are passed as a list without a shell, so spaces and quotes in them need no
// escaping.
ExternalRipPlugin::ProcessResult ExternalRipPlugin::runProcess(const QString &program, const QStringList &arguments,
                                                               int timeoutMs) const
{
    ProcessResult outcome;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.start();
    if (!process.waitForStarted()) {
        outcome.error = QStringLiteral("start");
        return outcome;
    }
    // Ends the program's standard input, so one that reads from it sees the end of file and does
    // not wait until the timeout.
    process.closeWriteChannel();
    // Zero and negative values become the default. This matters because waitForFinished(-1) would
    // wait without limit.
    const int limit = timeoutMs > 0 ? timeoutMs : DefaultTimeoutMs;
    if (!process.waitForFinished(limit)) {
        // After the kill the process is waited for again, so that its remaining output can be
        // collected and the QProcess is not destroyed while the program still runs.
        process.kill();
        process.waitForFinished(KillWaitMs);
        outcome.error = QStringLiteral("timeout");
        outcome.stdoutText = QString::fromUtf8(process.readAllStandardOutput());
        outcome.stderrText = QString::fromUtf8(process.readAllStandardError());
        return outcome;
    }
    outcome.exitCode = process.exitCode();
    outcome.stdoutText = QString::fromUtf8(process.readAllStandardOutput());
    outcome.stderrText = QString::fromUtf8(process.readAllStandardError());
    // Both parts are needed, because the exit code says nothing reliable about a program that
    // crashed.
    outcome.ok = process.exitStatus() == QProcess::NormalExit && outcome.exitCode == 0;
    return outcome;
}

// Read anew on each call, so a change to the variable within this process applies to the next job.
QString ExternalRipPlugin::enginePathFromEnvironment()
{
    return QString::fromLocal8Bit(qgetenv("ORVO_RIP_ENGINE"));
}

// Empty counts as unset. The result may be a bare name, which is then left to the system's program
// search.
QString ExternalRipPlugin::executableFromEnvironment(const char *variable, const QString &defaultValue)
{
    const QByteArray value = qgetenv(variable);
    return value.isEmpty() ? defaultValue : QString::fromLocal8Bit(value);
}

QJsonObject ExternalRipPlugin::variantMapToJson(const QVariantMap &map)
{
    return QJsonObject::fromVariantMap(map);
}

// Turns an id into a file name stem: characters outside letters, digits, dot, underscore and dash
// become dashes, runs of dashes shrink to one, and 96 characters are kept. "Job #7/x" first gives
// "Job--7-x", then "Job-7-x". An id of blanks gives the fallback. Different ids can end in the
// same token, as "A/1" and "A 1" do, and then share their file names.
QString ExternalRipPlugin::safeJobToken(const QString &text, const QString &fallback)
{
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9_.-]"));
    static const QRegularExpression dashes(QStringLiteral("-+"));
    QString token = text.trimmed();
    token.replace(unsafe, QStringLiteral("-"));
    token.replace(dashes, QStringLiteral("-"));
    token = token.left(96);
    return token.trimmed().isEmpty() ? fallback : token;
}

// Drops a leading "OKI" in any case and then all spaces: "oki Pro 9542" gives Pro9542. The prefix
// needs a space after it, so "OKIPro" stays whole.
QString ExternalRipPlugin::brindleModelName(const QString &printerModel)
{
    static const QRegularExpression okiPrefix(QStringLiteral("^OKI\\s+"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression space(QStringLiteral("\\s+"));
    QString model = printerModel.trimmed();
    model.remove(okiPrefix);
    model.remove(space);
    return model;
}

// The white setting decides first: white-only and black-plus-white jobs ignore the colour mode.
// Otherwise the colour mode is looked up, and an empty or unlisted one falls to CMYK.
QString ExternalRipPlugin::brindleOutputMode(const RipJob &job)
{
    const QString white = job.white.value(QStringLiteral("mode")).toString().toLower();
    if (white == QLatin1String("whiteonly") || white == QLatin1String("white-only") || white == QLatin1String("w"))
        return QStringLiteral("W");
    if (white == QLatin1String("kwhite") || white == QLatin1String("k+white") || white == QLatin1String("kw"))
        return QStringLiteral("KW");

    QString color = optionString(job.color, job.printer, QStringLiteral("mode"));
    if (color.isEmpty())
        color = job.printer.value(QStringLiteral("colorMode")).toString();
    // Spaces and dashes go and letters are raised before comparing, so "Cmyk + White" becomes
    // CMYK+WHITE and gives CMYKW.
    color.remove(QLatin1Char(' '));
    color.remove(QLatin1Char('-'));
    color = color.toUpper();
    if (color == QLatin1String("CMYK+W") || color == QLatin1String("CMYKWHITE") || color == QLatin1String("CMYK+WHITE"))
        return QStringLiteral("CMYKW");
    if (color == QLatin1String("CMYK+CLEAR") || color == QLatin1String("CMYKCLEAR") || color == QLatin1String("CMYK+L"))
        return QStringLiteral("CMYKL");
    if (color == QLatin1String("CMYW"))
        return QStringLiteral("CMYW");
    if (color == QLatin1String("CMY"))
        return QStringLiteral("CMY");
    if (color == QLatin1String("K") || color == QLatin1String("K1") || color == QLatin1String("GRAY")
        || color == QLatin1String("GREY"))
        return QStringLiteral("K1");
    return QStringLiteral("CMYK");
}

QString ExternalRipPlugin::brindleExtraMode(const RipJob &job)
{
    // An explicit value is passed on as written, which is why buildBrindleCommand() checks it for
    // a leading dash; the other results are fixed words.
    const QString explicitMode = job.white.value(QStringLiteral("extraMode")).toString();
    if (!explicitMode.isEmpty())
        return explicitMode;
    const QString mode = job.white.value(QStringLiteral("mode")).toString().toLower();
    if (mode == QLatin1String("autowhite") || mode == QLatin1String("tonal"))
        return QStringLiteral("Tonal");
    if (mode == QLatin1String("densityboost"))
        return QStringLiteral("DensityBoost");
    if (mode == QLatin1String("graycopy") || mode == QLatin1String("greycopy"))
        return QStringLiteral("GrayCopy");
    if (mode == QLatin1String("invertedgraycopy") || mode == QLatin1String("invertedgreycopy"))
        return QStringLiteral("InvertedGrayCopy");
    // Also the answer for white modes that only say where the white goes, such as underprint.
    return QStringLiteral("Solid");
}

// Takes an explicit order first and derives one from the white mode when that is missing or
// unknown. Without an order, "underprint" gives Bottom and "overprint" gives Top; if the mode
// gives no hint either, the result is empty.
QString ExternalRipPlugin::brindleExtraOrder(const RipJob &job)
{
    const QString order =
        optionWithFallback(job.white, QStringLiteral("extraOrder"), QStringLiteral("order")).toString().toLower();
    if (order == QLatin1String("top") || order == QLatin1String("overprint"))
        return QStringLiteral("Top");
    if (order == QLatin1String("bottom") || order == QLatin1String("underprint"))
        return QStringLiteral("Bottom");
    if (order == QLatin1String("auto"))
        return QStringLiteral("Auto");
    const QString mode = job.white.value(QStringLiteral("mode")).toString().toLower();
    if (mode == QLatin1String("overprint"))
        return QStringLiteral("Top");
    if (mode == QLatin1String("underprint") || mode == QLatin1String("spotwhite") || mode == QLatin1String("autowhite"))
        return QStringLiteral("Bottom");
    return {};
}

// An empty value in the first map falls through to the second, so a blank setting does not hide a
// filled one.
QString ExternalRipPlugin::optionString(const QVariantMap &first, const QVariantMap &second, const QString &key)
{
    const QString value = first.value(key).toString();
    return value.isEmpty() ? second.value(key).toString() : value;
}

// Here presence decides, not content: a value in the first map that is not a number gives 0 and
// hides both the second map and the default.
int ExternalRipPlugin::optionInt(const QVariantMap &first, const QVariantMap &second, const QString &key,
                                 int defaultValue)
{
    if (first.contains(key))
        return first.value(key).toInt();
    if (second.contains(key))
        return second.value(key).toInt();
    return defaultValue;
}

// For the record only; the program is started from the separate name and list.
QStringList ExternalRipPlugin::processArgumentsForMetadata(const QString &program, const QStringList &arguments)
{
    return QStringList{program} + arguments;
}
