/*
 * Takes job files from a workspace's waiting folders, validates them by their "format" and files
 * them under done or error, leaving a JSON record of the run in the logs folder. Folder handling
 * is delegated to the shared intake helpers, steered by one constant spec. The steps communicate
 * through `result`: validation stores metadata that the reprint step and the log read later, so
 * their order matters. Nothing is printed here; a reprint request only puts a copy of an archived
 * job back into a waiting folder.
 */
#include "plugins/automation_hotfolder/HotfolderAutomationPlugin.h"

#include "plugins-api/AutomationJobContract.h"
#include "plugins/automation_common/AutomationCommon.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <cmath>
#include <limits>

using namespace orvo::plugins;
using namespace orvo::automation;

namespace {

// Built once on first use and then shared by reference. The values are matched to the `IntakeSpec`
// fields by position, so they must keep that order. The second list is a subset of the first: the
// three folders that hold waiting jobs.
const IntakeSpec &spec()
{
    static const IntakeSpec s{
        {"incoming", "processing", "done", "error", "retry", "reprint", "logs"},
        {"incoming", "retry", "reprint"},
        {"*.json", "*.orvojob"},
        QStringLiteral("Hot folder workspace path is required."),
        QStringLiteral("Could not create hot folder '%1'."),
        QStringLiteral("Hot folder job input path is required."),
        QStringLiteral("Hot folder job input file does not exist."),
        QStringLiteral("Could not read hot folder job file."),
        true,
    };
    return s;
}

// Handed to the listing helper as a callback. `runJob` later reads these three keys back from the
// job: "retry" sets only the retry flag, "incoming" sets neither.
QVariantMap listingMetadata(const QString &folder)
{
    return {{QStringLiteral("sourceFolder"), folder},
            {QStringLiteral("retry"), folder == QLatin1String("retry")},
            {QStringLiteral("reprint"), folder == QLatin1String("reprint")}};
}

// A byte count from a JSON number or a text of decimal digits; 0 otherwise.
qint64 byteCount(const QJsonValue &value)
{
    if (value.isDouble()) {
        const double d = value.toDouble();
        // The bound keeps the conversion inside the `qint64` range, which ends near 9.22e18;
        // converting a larger double would be undefined. A fraction such as 12.5 gives 0, while a
        // negative whole number passes through and is left to the caller to reject.
        if (std::isfinite(d) && std::floor(d) == d && std::fabs(d) < 9.0e18)
            return qint64(d);
        return 0;
    }
    const QString digits = jsonText(value);
    if (digits.isEmpty())
        return 0;
    // `toLongLong` alone would also accept a sign or surrounding spaces, so "+5" is turned away
    // here.
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    }
    bool ok = false;
    const qint64 n = digits.toLongLong(&ok);
    // Digits too long for 64 bits make the conversion fail and count as 0.
    return ok ? n : 0;
}

// The job id as one file name: separators and control characters become "_".
QString logFileBase(const QString &jobId)
{
    if (jobId.isEmpty())
        return QStringLiteral("hotfolder-job");
    QString base = jobId;
    // An id such as "shop/42:a" becomes "shop_42_a". Left as it is, a separator would point the
    // log path at another folder.
    for (QChar &c : base) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20)
            c = QLatin1Char('_');
    }
    return base;
}

} // namespace

bool HotfolderAutomationPlugin::prepareWorkspace(const QString &workspacePath, AutomationResult &result)
{
    return prepareIntakeWorkspace(spec(), workspacePath, result);
}

QList<AutomationJob> HotfolderAutomationPlugin::pendingJobs(const QString &workspacePath) const
{
    return listIntakeJobs(spec(), workspacePath, listingMetadata);
}

// `runJob` has several exits, so the log is written here, once for each call and after the final
// paths and status are known. The log step has no influence on the returned value.
bool HotfolderAutomationPlugin::processJob(const AutomationJob &job, AutomationResult &result)
{
    const bool ok = runJob(job, result);
    writeProductionLog(job, result);
    return ok;
}

// Returns true only once the job file has reached the done folder. The claim comes first, and
// everything after it works on the claimed file.
bool HotfolderAutomationPlugin::runJob(const AutomationJob &job, AutomationResult &result)
{
    // At this exit `queueStatus` has not been set by this method, so the log derives the status
    // from `result.success`.
    if (!claimIntakeJob(*this, spec(), job, result))
        return false;
    auto &m = result.metadata;
    m.insert(QStringLiteral("jobId"), job.id);
    // A job built by a caller instead of `pendingJobs` may lack the listing metadata; it then
    // counts as a new one from "incoming".
    m.insert(QStringLiteral("sourceFolder"),
             job.metadata.contains(QStringLiteral("sourceFolder"))
                 ? job.metadata.value(QStringLiteral("sourceFolder")).toString()
                 : QStringLiteral("incoming"));
    m.insert(QStringLiteral("retry"), job.metadata.value(QStringLiteral("retry"), false).toBool());
    m.insert(QStringLiteral("reprint"), job.metadata.value(QStringLiteral("reprint"), false).toBool());
    m.insert(QStringLiteral("queueStatus"), QStringLiteral("processing"));

    QByteArray content;
    if (readClaimedFile(spec(), result, content)) {
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(content, &parseError);
        // A file holding a JSON array parses without error but is still refused, since the checks
        // below need an object.
        if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
            result.errors << QStringLiteral("Hot folder job JSON is invalid.");
            m.insert(QStringLiteral("parseError"), parseError.errorString());
        } else {
            const QJsonObject object = document.object();
            const bool reprint = jsonText(object.value(QLatin1String("format"))) == QLatin1String("ORVO_REPRINT_JOB");
            // The order is essential: `queueReprintJob` reads the archive path that validation
            // stores. Queuing also comes before archiving, so a failed copy sends the request to
            // the error folder instead of done.
            if (validateJobJson(object, job.workspacePath, result)
                && (!reprint || queueReprintJob(object, job, result))) {
                // A failed move to done ends the run here and skips the error branch below.
                if (!archiveToDone(spec(), job.workspacePath, result))
                    return false;
                result.success = true;
                // Written again so that the listed job's id stands, whatever validation stored
                // under this key.
                m.insert(QStringLiteral("jobId"), job.id);
                // For a reprint request this replaces "reprint-queued"; the copy can still be
                // found through `queuedReprintPath`.
                m.insert(QStringLiteral("queueStatus"), QStringLiteral("done"));
                // A later reprint request may name this path, because validation accepts archives
                // from the done folder.
                m.insert(QStringLiteral("reprintSourcePath"), result.archivePath);
                return true;
            }
        }
    }
    // Unreadable files, invalid JSON, failed validation and failed reprint copies all end up here.
    archiveToError(spec(), job.workspacePath, result);
    m.insert(QStringLiteral("queueStatus"), QStringLiteral("error"));
    return false;
}

// Dispatches on "format" and stops at the first failed rule. The print, reprint and ticket
// branches add their own metadata only after their last check, so a job they reject carries just
// the format and schema version from here.
bool HotfolderAutomationPlugin::validateJobJson(const QJsonObject &object, const QString &workspacePath,
                                                AutomationResult &result)
{
    auto fail = [&result](const QString &message) {
        result.errors << message;
        return false;
    };
    auto &m = result.metadata;
    const QString format = jsonText(object.value(QLatin1String("format")));
    if (format.isEmpty())
        return fail(QStringLiteral("Hot folder job format is required."));
    m.insert(QStringLiteral("format"), format);
    m.insert(QStringLiteral("schemaVersion"), jsonText(object.value(QLatin1String("schemaVersion"))));

    if (format == QLatin1String("ORVO_AUTOMATION_JOB"))
        return validateAutomationJobContract(object, result,
                                             QStringLiteral("Unsupported hot folder automation job format '%1'."));

    if (format == QLatin1String("ORVO_FILE_PRINT_JOB")) {
        const QString backendId = jsonText(object.value(QLatin1String("backendId")));
        const QString printerId = jsonText(object.value(QLatin1String("printerId")));
        const QString outputPath = jsonText(object.value(QLatin1String("outputPath")));
        const QString payloadPath = jsonText(object.value(QLatin1String("payloadPath")));
        if (backendId.isEmpty())
            return fail(QStringLiteral("File print job backendId is required."));
        if (printerId.isEmpty())
            return fail(QStringLiteral("File print job printerId is required."));
        if (outputPath.isEmpty())
            return fail(QStringLiteral("File print job outputPath is required."));
        // Only a JSON `true` counts; the text "true" or the number 1 falls back to false.
        if (!object.value(QLatin1String("payloadReady")).toBool(false))
            return fail(QStringLiteral("File print job payload must be marked ready."));
        if (payloadPath.isEmpty())
            return fail(QStringLiteral("File print job payloadPath is required."));
        const QFileInfo payload(payloadPath);
        // Existence is tested first because `isInsideFolder` is also false for a missing file,
        // which would produce the wrong message.
        if (!payload.isFile())
            return fail(QStringLiteral("File print job payload does not exist."));
        // The claim moves only the sidecar, so the payload may lie in any
        // folder of the workspace, but never outside it.
        if (!isInsideFolder(payloadPath, workspacePath))
            return fail(QStringLiteral("File print job payloadPath must lie inside the hot folder workspace."));
        const qint64 sizeBytes = byteCount(object.value(QLatin1String("payloadSizeBytes")));
        // Since `byteCount` gives 0 for missing or malformed values, this rejects them together
        // with negative and zero sizes.
        if (sizeBytes <= 0)
            return fail(QStringLiteral("File print job payloadSizeBytes is required."));
        // Catches a payload that is incomplete or was replaced: 2048 declared against 2000 on disk
        // is refused.
        if (payload.size() != sizeBytes)
            return fail(QStringLiteral("File print job payloadSizeBytes does not match payload file."));
        m.insert(QStringLiteral("filePrintJobId"), jsonText(object.value(QLatin1String("jobId"))));
        m.insert(QStringLiteral("backendId"), backendId);
        m.insert(QStringLiteral("printerId"), printerId);
        m.insert(QStringLiteral("outputPath"), outputPath);
        m.insert(QStringLiteral("payloadPath"), payloadPath);
        m.insert(QStringLiteral("payloadFileName"), jsonText(object.value(QLatin1String("payloadFileName"))));
        m.insert(QStringLiteral("payloadSizeBytes"), sizeBytes);
        m.insert(QStringLiteral("payloadReady"), true);
        m.insert(QStringLiteral("copies"), contract_detail::wholeNumberOr(object.value(QLatin1String("copies")), 0));
        m.insert(QStringLiteral("dpi"), contract_detail::wholeNumberOr(object.value(QLatin1String("dpi")), 0));
        return true;
    }

    if (format == QLatin1String("ORVO_REPRINT_JOB")) {
        const QString archivePath = jsonText(object.value(QLatin1String("archivePath")));
        if (archivePath.isEmpty())
            return fail(QStringLiteral("Reprint job archivePath is required."));
        const QFileInfo archived(archivePath);
        if (!archived.isFile())
            return fail(QStringLiteral("Reprint job archivePath does not exist."));
        // Only a job this workspace archived may be queued again.
        if (!isInsideFolder(archivePath, QDir(workspacePath).filePath(QStringLiteral("done"))))
            return fail(QStringLiteral("Reprint job archivePath must lie in the hot folder done folder."));
        m.insert(QStringLiteral("reprintJobId"), jsonText(object.value(QLatin1String("jobId"))));
        // `queueReprintJob` takes its source from this key.
        m.insert(QStringLiteral("originalArchivePath"), archived.absoluteFilePath());
        // Overrides the flag taken from the listing, which is false when the request was dropped
        // into "incoming".
        m.insert(QStringLiteral("reprint"), true);
        return true;
    }

    if (format == QLatin1String("ORVO_PRODUCTION_TICKET")) {
        const QJsonObject production = object.value(QLatin1String("production")).toObject();
        const QJsonObject document = object.value(QLatin1String("document")).toObject();
        // A missing "production" object reads as an empty one, so it ends at the quantity check.
        // Accepted values run from 1 to 5000 inclusive; 5001 is refused.
        const int quantity = contract_detail::wholeNumberOr(production.value(QLatin1String("quantity")), 0);
        if (quantity < 1)
            return fail(QStringLiteral("Production ticket quantity is required."));
        if (quantity > 5000)
            return fail(QStringLiteral("Production ticket quantity exceeds the short-run limit."));
        // Either the name or the file is enough, and text of only spaces counts as empty.
        // `documentName` can therefore be empty in an accepted ticket.
        if (jsonText(document.value(QLatin1String("name"))).trimmed().isEmpty()
            && jsonText(document.value(QLatin1String("file"))).trimmed().isEmpty())
            return fail(QStringLiteral("Production ticket document identity is required."));
        // This check receives the error list itself, so no message is added here.
        if (!validateAutomationJobOperatorForm(object, result.errors))
            return false;
        const QStringList fields = automationJobRuntimeFieldNames(object);
        m.insert(QStringLiteral("productionTicketJobId"), jsonText(object.value(QLatin1String("jobId"))));
        m.insert(QStringLiteral("targetPrinter"), jsonText(production.value(QLatin1String("targetPrinter"))));
        m.insert(QStringLiteral("route"), jsonText(production.value(QLatin1String("route"))));
        m.insert(QStringLiteral("quantity"), quantity);
        m.insert(QStringLiteral("documentName"), jsonText(document.value(QLatin1String("name"))));
        m.insert(QStringLiteral("operatorFormFieldCount"), int(fields.size()));
        m.insert(QStringLiteral("runtimeVariableFields"), fields);
        return true;
    }

    return fail(QStringLiteral("Unsupported hot folder job format '%1'.").arg(format));
}

// Copies instead of moving, so the archived original stays in done and can be reprinted again. The
// copy lands in a waiting folder, where `pendingJobs` lists it with the reprint flag set.
bool HotfolderAutomationPlugin::queueReprintJob(const QJsonObject &, const AutomationJob &job,
                                                AutomationResult &result)
{
    const QString reprintDir = QDir(job.workspacePath).filePath(QStringLiteral("reprint"));
    if (!QDir().mkpath(reprintDir)) {
        result.errors << QStringLiteral("Could not create hot folder reprint queue.");
        return false;
    }
    const QString source = result.metadata.value(QStringLiteral("originalArchivePath")).toString();
    // If "order.json" is already waiting there, the copy becomes "order-1.json" and both stay
    // queued.
    const QString target = uniquePath(reprintDir, QFileInfo(source).fileName());
    // `QFile::copy` never overwrites, so anything present at the target would make it fail.
    if (QFileInfo::exists(target))
        QFile::remove(target);
    if (!QFile::copy(source, target)) {
        result.errors << QStringLiteral("Could not queue reprint job from '%1' to '%2'.").arg(source, target);
        return false;
    }
    result.metadata.insert(QStringLiteral("queuedReprintPath"), target);
    result.metadata.insert(QStringLiteral("queueStatus"), QStringLiteral("reprint-queued"));
    return true;
}

// Works on a best-effort basis: without a workspace path or a logs folder no record is written,
// and the job's result stays as it was.
void HotfolderAutomationPlugin::writeProductionLog(const AutomationJob &job, const AutomationResult &result)
{
    if (job.workspacePath.isEmpty())
        return;
    const QString logsDir = QDir(job.workspacePath).filePath(QStringLiteral("logs"));
    if (!QDir().mkpath(logsDir))
        return;
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmsszzz'Z'"));
    // The two-argument `arg` fills both places in one pass, so a job id containing "%2" is not
    // expanded. `uniquePath` separates two runs of one id within the same millisecond.
    const QString path = uniquePath(logsDir, QStringLiteral("%1-%2.json").arg(logFileBase(job.id), stamp));

    QString status = result.metadata.value(QStringLiteral("queueStatus")).toString();
    // Covers runs that ended before a queue status was set, such as a failed claim.
    if (!result.metadata.contains(QStringLiteral("queueStatus")))
        status = result.success ? QStringLiteral("done") : QStringLiteral("error");
    QJsonObject record;
    record.insert(QStringLiteral("archivePath"), result.archivePath);
    record.insert(QStringLiteral("automationType"), QStringLiteral("hotfolder"));
    record.insert(QStringLiteral("errors"), QJsonArray::fromStringList(result.errors));
    // The same stamp as in the file name, which ties record and file together. `timestampUtc`
    // reads the clock again and may be slightly later.
    record.insert(QStringLiteral("eventId"), stamp);
    record.insert(QStringLiteral("inputPath"), job.inputPath);
    record.insert(QStringLiteral("jobId"), job.id);
    record.insert(QStringLiteral("metadata"), QJsonObject::fromVariantMap(result.metadata));
    record.insert(QStringLiteral("processingPath"), result.processingPath);
    record.insert(QStringLiteral("status"), status);
    record.insert(QStringLiteral("success"), result.success);
    record.insert(QStringLiteral("timestampUtc"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    record.insert(QStringLiteral("warnings"), QJsonArray::fromStringList(result.warnings));
    writeJsonFile(path, record);
}
