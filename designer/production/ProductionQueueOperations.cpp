/*
 * Carries out operator actions on production jobs, which are JSON files whose folder within the
 * workspace stands for their state. runQueueOperation is the entry point: it asks
 * queueOperationRefusal whether the queue allows the action, checks the job's folder, then
 * annotates, moves or copies the file. The prefix of the queue key picks the folder family, and a
 * print-spool sidecar (a ".job.json" file) takes its payload file along when it moves or is
 * duplicated. Checks come before writes, and an operator line is appended to the job log once the
 * file work has succeeded. No state is kept between calls; failures come back as false with a text
 * in `error`.
 */
#include "production/ProductionQueueOperations.h"

#include "model/StoreNotices.h"
#include "plugins-api/AtomicFiles.h"
#include "production/ProductionNaming.h"
#include "production/ProductionQueueAudit.h"
#include "services/WorkspaceFolders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QUuid>

namespace vestra {

namespace {

// The leading dot belongs to the suffix, so a paired sidecar's name is exactly the payload's name
// plus this: "label.pdf" goes with "label.pdf.job.json".
const QString kSidecarSuffix = QStringLiteral(".job.json");
const QString kPrintSpoolPrefix = QStringLiteral("print-spool.");
const QString kLegacyPrefix = QStringLiteral("legacy.");
// Job files are read as data; larger ones count as unreadable.
constexpr qint64 kMaxJobBytes = 64 * 1024 * 1024;

// UTC with milliseconds, so the stamps in job files and log lines don't depend on the machine's
// time zone.
QString nowText()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

// Callers may pass null for `error` when they need no text; helpers write through here so that
// none has to test for it.
void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// Returns false so that a caller can set the text and fail in one expression, as in `check !=
// NotBeside || fail(...)`.
bool fail(QString *error, const QString &text)
{
    setError(error, text);
    return false;
}

// The folder of a state in the family of `queueKey`, relative to the workspace.
QString queueFolderName(const QString &queueKey, const QString &targetState)
{
    // With state "hold", "print-spool.incoming" gives "print-spool/hold", "legacy.incoming" gives
    // just "hold", and a key with neither prefix gives "automation/hold". Only the prefix of the
    // key counts here; its own state part is ignored.
    const QString state = targetState.trimmed();
    if (queueKey.startsWith(kPrintSpoolPrefix))
        return QStringLiteral("print-spool/") + state;
    if (queueKey.startsWith(kLegacyPrefix))
        return state;
    return QStringLiteral("automation/") + state;
}

// The target state's folder, made when missing. Empty only when it is
// refused (a link out of the workspace), with `error` naming it; a folder
// that cannot be made is left to the operation's own failure.
QString checkedQueueFolder(const QString &workspace, const QString &queueKey, const QString &targetState,
                           QString *error)
{
    QString refused;
    // An empty result has two meanings, told apart by `refused`: a text there stops the operation,
    // while no text means the folder could not be had for another reason.
    const QString folder = workspaceFolder(workspace, queueFolderName(queueKey, targetState), true, &refused);
    if (!refused.isEmpty()) {
        fail(error, refused);
        return QString();
    }
    // The fallback is the plain path, so the rename or write that follows fails there and reports
    // its own, more specific message.
    return folder.isEmpty() ? productionTargetQueuePath(workspace, queueKey, targetState) : folder;
}

// A job is never taken from a folder that a link leads to, or from outside
// the workspace.
bool checkJobFolder(const QString &workspace, const QString &jobPath, QString *error)
{
    QString refused;
    // Looks at the folder holding the job, not at the job file, and passes false so that a mere
    // check does not create folders. An empty job path skips the lookup and leaves `refused`
    // empty, which yields the "does not exist" text.
    if (!jobPath.isEmpty() && !workspaceFolder(workspace, QFileInfo(jobPath).absolutePath(), false, &refused).isEmpty())
        return true;
    return fail(error, refused.isEmpty() ? QueueAuditText::tr("Selected job file does not exist.") : refused);
}

// Both conditions are needed: a file in a print-spool queue without the ".job.json" ending is
// handled as a plain job with no payload.
bool isPrintSpoolSidecar(const QString &queueKey, const QString &jobPath)
{
    return queueKey.startsWith(kPrintSpoolPrefix) && QFileInfo(jobPath).fileName().endsWith(kSidecarSuffix);
}

QByteArray indented(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

// Reads a job file as data; false when it cannot be opened or is too large.
bool readJobBytes(const QString &path, QByteArray &bytes)
{
    // A FIFO or device under a job's name is never waited on.
    return orvo::files::readRegularFile(path, kMaxJobBytes, bytes);
}

// A non-empty JSON object, or false.
bool parseJobObject(const QByteArray &bytes, QJsonObject &object)
{
    // An empty object is rejected along with broken JSON and arrays, and `object` is assigned only
    // on success, so a failed call leaves the caller's value alone.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject() || document.object().isEmpty())
        return false;
    object = document.object();
    return true;
}

bool sameFolder(const QString &a, const QString &b)
{
    // canonicalFilePath resolves links and "..", so two spellings of one folder match. It is empty
    // for a path that does not exist, and the isEmpty test keeps two missing folders from
    // comparing equal.
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// Where the sidecar says its payload is: `payloadPath`, else the sidecar's
// folder joined with the single name `payloadFileName`, else that folder.
struct PayloadLocation
{
    QString location;
    QString name;
};

// Only works out where the sidecar points; nothing is looked up on disk. The result is unchecked
// text from the job file and must pass payloadMayTravel before the file there is touched.
PayloadLocation payloadLocation(const QString &sidecarPath, const QJsonObject &sidecar)
{
    const QString folder = QFileInfo(sidecarPath).absolutePath();
    PayloadLocation payload;
    const QJsonValue path = sidecar.value(QLatin1String("payloadPath"));
    const QJsonValue fileName = sidecar.value(QLatin1String("payloadFileName"));
    // Any string wins here, even an empty one; payloadFileName is then not consulted. An empty
    // path gives an empty name, which payloadMayTravel reports as Missing.
    if (path.isString()) {
        payload.location = path.toString();
    } else if (fileName.isString()) {
        QString name = fileName.toString();
        // Cuts after the last separator of either kind: in "a/b\c.pdf" they stand at 1 and 3, so
        // mid(4) leaves "c.pdf". Without a separator both searches give -1 and mid(0) keeps the
        // whole name.
        name = name.mid(qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\'))) + 1);
        // "." and ".." would lead to a folder rather than a file in it, so they fall back to the
        // sidecar's folder just as an empty name does.
        const bool single = !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..");
        payload.location = single ? folder + QLatin1Char('/') + name : folder;
    } else {
        // A sidecar with neither key points at its own folder. checkPayload reports that as
        // Folder, and both the move and the duplicate then stop with a payload error.
        payload.location = folder;
    }
    payload.name = payload.location.mid(payload.location.lastIndexOf(QLatin1Char('/')) + 1);
    return payload;
}

// NotBeside is refused by payloadMayTravel itself. Missing and Folder pass that check and are left
// to the caller: a missing payload does not hold the job back, a folder does.
enum class PayloadCheck { Missing, Usable, Folder, NotBeside };

// The payload travels only from beside its sidecar, as a regular file with a
// single link: a crafted sidecar must not make the designer move or copy any
// other file, of the workspace or elsewhere.
PayloadCheck checkPayload(const QString &sidecarPath, const QString &location)
{
    const QFileInfo info(location);
    // exists() follows links, so a link whose target is gone counts as Missing and not as
    // NotBeside.
    if (!info.exists())
        return PayloadCheck::Missing;
    if (info.isDir())
        return PayloadCheck::Folder;
    if (!orvo::files::isSoleFileIn(QFileInfo(sidecarPath).absolutePath(), location))
        return PayloadCheck::NotBeside;
    return PayloadCheck::Usable;
}

QString notBesideText(const QString &sidecarPath, const QString &location)
{
    return QueueAuditText::tr("Print-spool job %1 names the payload %2, which is not a file beside it: a print-spool "
                              "payload must be a regular file with a single link in the job's own folder.")
        .arg(QDir::toNativeSeparators(sidecarPath), QDir::toNativeSeparators(location));
}

// The sidecar's payload when it may travel; otherwise false, with `error`
// saying why. `check` tells what lies at its location.
bool payloadMayTravel(const QString &sidecarPath, const PayloadLocation &payload, PayloadCheck &check,
                      QString *error)
{
    // An empty name is settled as Missing without a disk lookup. `check` is set before the
    // verdict, so the caller can read it whatever is returned.
    check = payload.name.isEmpty() ? PayloadCheck::Missing : checkPayload(sidecarPath, payload.location);
    return check != PayloadCheck::NotBeside || fail(error, notBesideText(sidecarPath, payload.location));
}

// Refuses a print-spool job whose payload may not travel before anything is
// written into its sidecar. A sidecar that cannot be read is left to the
// operation's own steps.
bool sidecarMayTravel(const QString &queueKey, const QString &jobPath, QString *error)
{
    QByteArray bytes;
    // True here means "no objection", not "readable": plain jobs have no payload to check, and an
    // unreadable sidecar makes the following step fail with its own text.
    if (!isPrintSpoolSidecar(queueKey, jobPath) || !readJobBytes(jobPath, bytes))
        return true;
    PayloadCheck check;
    // Broken JSON becomes an empty object, so the location is the sidecar's folder, the check says
    // Folder and the result is true. updateProductionJobPayload then rejects the file when it
    // parses it.
    return payloadMayTravel(jobPath, payloadLocation(jobPath, QJsonDocument::fromJson(bytes).object()), check, error);
}

// The payload's path beside the sidecar, where it is moved or copied from.
QString besideSidecar(const QString &sidecarPath, const PayloadLocation &payload)
{
    // Rebuilt from the sidecar's folder and the bare name instead of reusing the text of the
    // location. It is meant for a payload that checkPayload found Usable, which lies in that
    // folder.
    return QFileInfo(sidecarPath).absolutePath() + QLatin1Char('/') + payload.name;
}

// The payload's name in `folder` for a sidecar named after it: its own name,
// or "<base>-<n><suffix>" with the first counter that leaves both the payload
// and "<payload>.job.json" free. A payload already lying there keeps its place.
bool pathTaken(const QString &path)
{
    // exists() is false for a link with no target, yet the name is still occupied, hence the
    // second test.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Payload and sidecar must get the same counter, so a name counts as usable only when the place of
// its sidecar is free too. If "label.pdf" is free but "label.pdf.job.json" is taken, the pair
// becomes "label-1.pdf" and "label-1.pdf.job.json".
QString pairedPayloadTarget(const QString &folder, const QString &name, const QString &ownLocation)
{
    const QString own = QFileInfo(ownLocation).absoluteFilePath();
    auto usable = [&](const QString &candidate) {
        return (!pathTaken(candidate) || candidate == own) && !pathTaken(candidate + kSidecarSuffix);
    };
    const QString first = folder + QLatin1Char('/') + name;
    if (usable(first))
        return first;
    // The counter goes where the free-name rule of the production tools puts it.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // The last dot decides: "a.tar.gz" splits into "a.tar" and ".gz" and gives "a.tar-1.gz".
    // "README" gives "README-1", and "name." loses its final dot and gives "name-1".
    const QString base = dot < 0 ? name : name.left(dot);
    const QString suffix = dot < 0 || dot == name.size() - 1 ? QString() : name.mid(dot);
    // Stops at the first free pair, with no upper limit. It only looks and reserves nothing, so
    // the caller's rename and write must still cope with a name taken in between.
    for (qint64 counter = 1;; ++counter) {
        const QString candidate = folder + QLatin1Char('/') + base + QLatin1Char('-') + QString::number(counter) + suffix;
        if (usable(candidate))
            return candidate;
    }
}

// Copies a file under a hidden name beside the target and renames it into
// place, never over an existing file.
bool copyThroughHidden(const QString &source, const QString &target,
                       orvo::files::Links sourceLinks = orvo::files::Links::Follow)
{
    return orvo::files::copyFileThroughTemporary(source, target, false, sourceLinks) == orvo::files::WriteResult::Ok;
}

// The path comes from a function so that the name is worked out when the file is written.
// `chosenPath` receives the name used, which callers need for the log line.
bool writeNewJson(const std::function<QString()> &nextPath, const QJsonObject &object, QString &chosenPath)
{
    return orvo::files::writeNewFile(nextPath, indented(object), chosenPath) == orvo::files::WriteResult::Ok;
}

// Moves the payload first, then writes a new sidecar in the target folder, and removes the old
// sidecar last. This order means a complete sidecar exists on disk at every step, and a failed
// write can still be answered by taking the payload back.
bool movePrintSpoolPair(const QString &workspace, const QString &jobPath, const QString &folder,
                        const QString &action, QString *error, const QString &reason)
{
    QByteArray bytes;
    if (!readJobBytes(jobPath, bytes))
        return fail(error, QueueAuditText::tr("Could not read print-spool sidecar."));
    // Content that is no JSON object becomes an empty one, which payloadLocation turns into the
    // sidecar's folder; the Folder branch below then fails before anything is moved.
    QJsonObject sidecar = QJsonDocument::fromJson(bytes).object();
    const PayloadLocation payload = payloadLocation(jobPath, sidecar);
    const QString sidecarName = QFileInfo(jobPath).fileName();
    const QString payloadFailure = QueueAuditText::tr("Could not move print-spool payload to %1.").arg(folder);

    QString payloadTarget;
    QString payloadSource;
    // The default for a sidecar that is not named after its payload, or whose payload name is
    // empty: it keeps its file name, altered only if that is taken. The paired case below replaces
    // it.
    std::function<QString()> sidecarTarget = [&] { return uniqueProductionPath(folder, sidecarName); };
    PayloadCheck check;
    if (!payloadMayTravel(jobPath, payload, check, error))
        return false;
    if (!payload.name.isEmpty()) {
        if (check == PayloadCheck::Folder)
            return fail(error, payloadFailure);
        // A usable payload is addressed beside its sidecar. A missing one has only the location
        // the sidecar states, made absolute so that it can be compared with candidate paths.
        const QString own = check == PayloadCheck::Usable ? besideSidecar(jobPath, payload)
                                                          : QFileInfo(payload.location).absoluteFilePath();
        if (sidecarName == payload.name + kSidecarSuffix) {
            // The sidecar is named after its payload and keeps that pairing.
            payloadTarget = pairedPayloadTarget(folder, payload.name, own);
            // Captured by value because this local ends with the block, while the function is
            // called further down.
            const QString pairedSidecar = payloadTarget + kSidecarSuffix;
            sidecarTarget = [pairedSidecar] { return pairedSidecar; };
        } else {
            // Without the naming link the payload's name is chosen on its own. One whose stated
            // folder is already the target keeps its path.
            payloadTarget = sameFolder(QFileInfo(own).absolutePath(), folder) ? own
                                                                               : uniqueProductionPath(folder, payload.name);
        }
        // A missing payload is not renamed, but the steps after this still run: the job moves and
        // its sidecar names the place chosen in the new folder.
        if (check == PayloadCheck::Usable && payloadTarget != own) {
            // QFile::rename does not overwrite, so if the name was taken after it was chosen this
            // fails and the payload stays where it was.
            if (!QFile::rename(own, payloadTarget))
                return fail(error, payloadFailure);
            // Set only after the rename has worked; a non-empty value tells the failure branch
            // below that there is a move to undo.
            payloadSource = own;
        }
        // Both keys are rewritten together. payloadLocation prefers payloadPath, so an old value
        // left there would keep pointing into the folder the payload came from.
        sidecar.insert(QStringLiteral("payloadPath"), payloadTarget);
        sidecar.insert(QStringLiteral("payloadFileName"), QFileInfo(payloadTarget).fileName());
    }

    QString written;
    if (!writeNewJson(sidecarTarget, sidecar, written)) {
        // Keep the pair together: the payload goes back beside its sidecar.
        if (!payloadSource.isEmpty())
            QFile::rename(payloadTarget, payloadSource);
        return fail(error, QueueAuditText::tr("Could not write print-spool sidecar to %1.").arg(folder));
    }
    if (!QFile::remove(jobPath))
        return fail(error, QueueAuditText::tr("Could not remove original print-spool sidecar."));
    appendProductionOperatorLog(workspace, action, jobPath, written, reason);
    return true;
}

bool prioritize(const QString &workspace, const QString &queueKey, const QString &jobPath, QString *error)
{
    // Fetched before the job file is edited, so a refused folder leaves the job unchanged.
    const QString incoming = checkedQueueFolder(workspace, queueKey, QStringLiteral("incoming"), error);
    if (incoming.isEmpty())
        return false;
    const QJsonObject updates{{QStringLiteral("priority"), QStringLiteral("high")},
                              {QStringLiteral("prioritizedAt"), nowText()}};
    // The payload check must run before the update: otherwise a job that is refused afterwards
    // would already carry the priority keys.
    if (!sidecarMayTravel(queueKey, jobPath, error) || !updateProductionJobPayload(jobPath, updates, {}, error))
        return false;
    const QString action = QStringLiteral("prioritize");
    // A sidecar is not given the priority prefix, since its name may be tied to its payload. If it
    // already lies in "incoming", moveProductionJob leaves it in place and only logs; the priority
    // then shows in the keys written above.
    if (isPrintSpoolSidecar(queueKey, jobPath))
        return moveProductionJob(workspace, queueKey, jobPath, QStringLiteral("incoming"), action, error);
    // "a.json" becomes "0000-priority-a.json", which puts it near the front of a listing sorted by
    // name. uniqueProductionPath is there for the case that this name is taken.
    const QString target =
        uniqueProductionPath(incoming, QStringLiteral("0000-priority-") + QFileInfo(jobPath).fileName());
    if (!QFile::rename(jobPath, target))
        return fail(error, QueueAuditText::tr("Could not prioritize selected job."));
    appendProductionOperatorLog(workspace, action, jobPath, target, QString());
    return true;
}

bool duplicate(const QString &workspace, const QString &queueKey, const QString &jobPath, QString *error)
{
    if (jobPath.isEmpty() || !QFileInfo(jobPath).isFile())
        return fail(error, QueueAuditText::tr("Selected job file does not exist."));
    QByteArray bytes;
    if (!readJobBytes(jobPath, bytes))
        return fail(error, QueueAuditText::tr("Could not read selected job file."));
    QJsonObject job;
    if (!parseJobObject(bytes, job))
        return fail(error, QueueAuditText::tr("Selected job is not a valid JSON object."));

    const QJsonValue sourceIdValue = job.value(QLatin1String("jobId"));
    // Without a string jobId the file name stands in, less its last extension: "a.json" gives "a",
    // "a.job.json" gives "a.job".
    const QString sourceId =
        sourceIdValue.isString() ? sourceIdValue.toString() : QFileInfo(jobPath).completeBaseName();
    const QString newId = QStringLiteral("quill-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Edits the parsed copy only; the source file is never written, so the original job keeps its
    // id and history.
    job.insert(QStringLiteral("jobId"), newId);
    job.insert(QStringLiteral("duplicatedFromJobId"), sourceId);
    job.insert(QStringLiteral("duplicatedAt"), nowText());
    // Lifecycle keys of the source job do not belong to the new one.
    static const char *const lifecycleKeys[] = {
        "receivedAt", "claimedAt", "processedAt", "failedAt", "completedAt", "retriedAt",
        "reprintedAt", "canceledAt", "pausedAt", "resumedAt", "deletedAt", "cancelReason",
        "pauseReason", "deleteReason", "priority", "prioritizedAt"};
    // The copy starts as a fresh incoming job, so an earlier failure, pause or priority must not
    // show in it. A new lifecycle key written elsewhere in this code belongs in the list as well.
    for (const char *key : lifecycleKeys)
        job.remove(QLatin1String(key));

    const bool printSpool = queueKey.startsWith(kPrintSpoolPrefix);
    const QString folder = checkedQueueFolder(workspace, queueKey, QStringLiteral("incoming"), error);
    if (folder.isEmpty())
        return false;
    // The queue alone decides the ending, so a copy made in a print-spool queue is named as a
    // sidecar whatever the source was called.
    const QString name = newId + (printSpool ? kSidecarSuffix : QStringLiteral(".json"));

    if (isPrintSpoolSidecar(queueKey, jobPath)) {
        // Reading the location from the edited `job` is fine because the changes above don't touch
        // the payload keys.
        const PayloadLocation payload = payloadLocation(jobPath, job);
        PayloadCheck check;
        if (!payloadMayTravel(jobPath, payload, check, error))
            return false;
        if (check == PayloadCheck::Folder)
            return fail(error, QueueAuditText::tr("Could not copy print-spool payload."));
        // The payload is copied before the new job is written, so the job never appears in
        // "incoming" ahead of its payload. A missing payload skips the copy and leaves the payload
        // keys as they were read.
        if (check == PayloadCheck::Usable) {
            const QString copy = uniqueProductionPath(folder, payload.name);
            // Refuse replaces the default of following links, so the copy itself holds to the rule
            // that checkPayload tested a moment earlier.
            if (!copyThroughHidden(besideSidecar(jobPath, payload), copy, orvo::files::Links::Refuse))
                return fail(error, QueueAuditText::tr("Could not copy print-spool payload."));
            job.insert(QStringLiteral("payloadPath"), copy);
            job.insert(QStringLiteral("payloadFileName"), QFileInfo(copy).fileName());
        }
    }

    QString written;
    if (!writeNewJson([&] { return uniqueProductionPath(folder, name); }, job, written))
        return fail(error, QueueAuditText::tr("Could not create duplicate job."));
    appendProductionOperatorLog(workspace, QStringLiteral("duplicate"), jobPath, written, QString());
    return true;
}

// Copies the job file as it is, with no new id and no added keys; the original stays in its queue.
bool reprint(const QString &workspace, const QString &queueKey, const QString &jobPath, QString *error)
{
    if (jobPath.isEmpty() || !QFileInfo(jobPath).isFile())
        return fail(error, QueueAuditText::tr("Selected job file does not exist."));
    const QString folder = checkedQueueFolder(workspace, queueKey, QStringLiteral("reprint"), error);
    if (folder.isEmpty())
        return false;
    const QString name = QFileInfo(jobPath).fileName();
    QString target;
    // A failed copy is retried only when the target now exists, meaning another writer took the
    // name first. Any other failure ends the loop at once, and the limit of 100 keeps constant
    // collisions from holding it forever.
    for (int attempt = 0; attempt < 100; ++attempt) {
        target = uniqueProductionPath(folder, name);
        if (copyThroughHidden(jobPath, target)) {
            appendProductionOperatorLog(workspace, QStringLiteral("reprint"), jobPath, target, QString());
            return true;
        }
        // Taken meanwhile: ask for the next free name.
        if (!QFileInfo::exists(target))
            break;
    }
    return fail(error, QueueAuditText::tr("Could not copy job to %1.").arg(folder));
}

} // namespace

// Only composes the path: "legacy.incoming" with "error" gives "error" directly under the
// workspace. It neither creates the folder nor looks for links; operations get their folder
// through checkedQueueFolder.
QString productionTargetQueuePath(const QString &workspace, const QString &queueKey, const QString &targetState)
{
    return QDir(workspace).filePath(queueFolderName(queueKey, targetState));
}

bool moveProductionJob(const QString &workspace, const QString &queueKey, const QString &jobPath,
                       const QString &targetState, const QString &action, QString *error, const QString &reason)
{
    if (jobPath.isEmpty() || !QFileInfo(jobPath).isFile())
        return fail(error, QueueAuditText::tr("Selected job file does not exist."));
    // Repeated here although runQueueOperation has already checked, because this function can also
    // be called directly.
    if (!checkJobFolder(workspace, jobPath, error))
        return false;
    const QString folder = checkedQueueFolder(workspace, queueKey, targetState, error);
    if (folder.isEmpty())
        return false;
    // Already there: the job stays where and as it is.
    if (sameFolder(QFileInfo(jobPath).absolutePath(), folder)) {
        // Counts as success and is logged with the same source and target. A retry of a job that
        // is already incoming ends here, for example.
        appendProductionOperatorLog(workspace, action, jobPath, jobPath, reason);
        return true;
    }
    if (isPrintSpoolSidecar(queueKey, jobPath))
        return movePrintSpoolPair(workspace, jobPath, folder, action, error, reason);

    // The file is renamed, not rewritten, so the content of a plain job arrives unchanged.
    const QString target = uniqueProductionPath(folder, QFileInfo(jobPath).fileName());
    if (!QFile::rename(jobPath, target))
        return fail(error, QueueAuditText::tr("Could not move job to %1.").arg(folder));
    appendProductionOperatorLog(workspace, action, jobPath, target, reason);
    return true;
}

// Rewrites the whole file from its parsed object: keys not mentioned keep their values, but the
// text is laid out anew.
bool updateProductionJobPayload(const QString &jobPath, const QJsonObject &updates, const QStringList &removeKeys,
                                QString *error)
{
    QByteArray bytes;
    if (!readJobBytes(jobPath, bytes))
        return fail(error, QueueAuditText::tr("Could not read selected job file."));
    QJsonObject job;
    if (!parseJobObject(bytes, job))
        return fail(error, QueueAuditText::tr("Selected job is not a valid JSON object."));
    // Removal comes before insertion, so a key found in both lists ends up with its new value.
    for (const QString &key : removeKeys)
        job.remove(key);
    for (auto it = updates.begin(); it != updates.end(); ++it)
        job.insert(it.key(), it.value());
    // True allows replacing the existing file, unlike the copies above. Going through a temporary
    // file keeps a failed write from leaving a half-written job.
    if (orvo::files::writeFileThroughTemporary(jobPath, indented(job), true) != orvo::files::WriteResult::Ok)
        return fail(error, QueueAuditText::tr("Could not update selected job file."));
    return true;
}

// The keys are written while the job is still in its old folder, and the move carries them along;
// movePrintSpoolPair reads the sidecar again and so picks them up. With nothing to change, the
// file is moved without being rewritten.
bool annotateAndMoveProductionJob(const QString &workspace, const QString &queueKey, const QString &jobPath,
                                  const QString &targetState, const QString &action, const QJsonObject &updates,
                                  const QStringList &removeKeys, QString *error, const QString &reason)
{
    if ((!updates.isEmpty() || !removeKeys.isEmpty())
        && (!sidecarMayTravel(queueKey, jobPath, error) || !updateProductionJobPayload(jobPath, updates, removeKeys, error)))
        return false;
    return moveProductionJob(workspace, queueKey, jobPath, targetState, action, error, reason);
}

// Returns nothing on purpose of its place in the flow: callers log after the files have moved, so
// a log failure is reported as a notice and does not turn a finished operation into a failed one.
void appendProductionOperatorLog(const QString &workspace, const QString &action, const QString &sourcePath,
                                 const QString &targetPath, const QString &reason)
{
    QString refused;
    const QString logs = workspaceFolder(workspace, QStringLiteral("logs"), true, &refused);
    if (logs.isEmpty()) {
        if (!refused.isEmpty())
            model::StoreNotices::report(
                QueueAuditText::tr("%1 The operator lines of the job log are not written.").arg(refused));
        return;
    }
    QJsonObject line{{QStringLiteral("timestamp"), nowText()},
                     {QStringLiteral("eventType"), QStringLiteral("quill.operator.") + action},
                     {QStringLiteral("action"), action},
                     {QStringLiteral("sourcePath"), sourcePath},
                     {QStringLiteral("targetPath"), targetPath}};
    if (!reason.isEmpty())
        line.insert(QStringLiteral("reason"), reason);
    // Compact output has no line breaks, and those inside a reason are escaped, so each record
    // stays on one line of the log.
    QByteArray bytes = QJsonDocument(line).toJson(QJsonDocument::Compact);
#ifdef Q_OS_WIN
    bytes += "\r\n";
#else
    bytes += '\n';
#endif
    // Unbuffered append: the line and its line feed go out in one write, so
    // they never interleave with the server's own appends.
    // A link, FIFO or device at the log's name is refused.
    const QString path = logs + QStringLiteral("/jobs.jsonl");
    const orvo::files::AppendResult appended = orvo::files::appendToFile(path, bytes);
    if (appended == orvo::files::AppendResult::NotRegular)
        model::StoreNotices::report(
            QueueAuditText::tr("Job log %1 is not a regular file; the operator line was not written.")
                .arg(QDir::toNativeSeparators(path)));
    else if (appended != orvo::files::AppendResult::Ok)
        model::StoreNotices::report(
            QueueAuditText::tr("Job log %1 could not be written; the operator line was not written.")
                .arg(QDir::toNativeSeparators(path)));
}

const QList<QueueOperation> &queueOperations()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<QueueOperation> operations{QueueOperation::Priority, QueueOperation::Pause,
                                                  QueueOperation::Resume,   QueueOperation::Retry,
                                                  QueueOperation::Cancel,   QueueOperation::Reprint,
                                                  QueueOperation::Delete,   QueueOperation::Duplicate};
    return operations;
}

QString queueOperationName(QueueOperation operation)
{
    // Has no default branch, so compilers that check enum switches can point out an operation
    // added later without a name.
    switch (operation) {
    case QueueOperation::Priority:
        return QueueAuditText::tr("Priority");
    case QueueOperation::Pause:
        return QueueAuditText::tr("Pause");
    case QueueOperation::Resume:
        return QueueAuditText::tr("Resume");
    case QueueOperation::Retry:
        return QueueAuditText::tr("Retry");
    case QueueOperation::Cancel:
        return QueueAuditText::tr("Cancel");
    case QueueOperation::Reprint:
        return QueueAuditText::tr("Reprint");
    case QueueOperation::Delete:
        return QueueAuditText::tr("Delete");
    case QueueOperation::Duplicate:
        return QueueAuditText::tr("Duplicate");
    }
    return QString();
}

// The operations with a title are the same three for which runQueueOperation passes a reason on;
// an empty title marks the others.
QString queueOperationReasonTitle(QueueOperation operation)
{
    switch (operation) {
    case QueueOperation::Pause:
        return QueueAuditText::tr("Pause Job");
    case QueueOperation::Cancel:
        return QueueAuditText::tr("Cancel Job");
    case QueueOperation::Delete:
        return QueueAuditText::tr("Delete Job");
    default:
        return QString();
    }
}

// An empty result means allowed. For "print-spool.hold", Resume and Delete pass while Priority,
// Pause and Reprint are refused; Retry, Cancel and Duplicate pass for any queue.
QString queueOperationRefusal(QueueOperation operation, const QString &queueKey)
{
    // Tests the end of the key, dot included, so the same rule covers the incoming queue of every
    // family.
    const bool incoming = queueKey.endsWith(QLatin1String(".incoming"));
    const bool held = queueKey.endsWith(QLatin1String(".hold"));
    switch (operation) {
    case QueueOperation::Priority:
        return incoming ? QString() : QueueAuditText::tr("Priority can only be applied to incoming jobs.");
    case QueueOperation::Pause:
        if (!incoming)
            return QueueAuditText::tr("Pause can only be applied to incoming jobs.");
        // Nothing brings a legacy job back from the root "hold" folder.
        return queueKey.startsWith(kLegacyPrefix) ? QueueAuditText::tr("Pause is not available for legacy hot-folder jobs.")
                                                  : QString();
    case QueueOperation::Resume:
        return held ? QString() : QueueAuditText::tr("Resume can only be applied to held jobs.");
    case QueueOperation::Delete:
        // The condition groups as (incoming || held), since ?: binds more loosely than ||.
        return incoming || held ? QString() : QueueAuditText::tr("Delete can only be applied to incoming or held jobs.");
    case QueueOperation::Reprint:
        // Neither the audit nor the server reads "print-spool/reprint".
        return queueKey.startsWith(kPrintSpoolPrefix) ? QueueAuditText::tr("Reprint is not available for print-spool jobs.")
                                                      : QString();
    case QueueOperation::Retry:
    case QueueOperation::Cancel:
    case QueueOperation::Duplicate:
        return QString();
    }
    return QString();
}

bool runQueueOperation(QueueOperation operation, const QString &workspace, const QString &queueKey,
                       const QString &jobPath, const QString &reason, QString *error)
{
    // Runs before any disk access, so an action the queue does not allow changes nothing.
    const QString refusal = queueOperationRefusal(operation, queueKey);
    if (!refusal.isEmpty())
        return fail(error, refusal);
    // Done here for all operations because prioritize, duplicate and reprint have no such check of
    // their own before they read or write the job.
    if (!checkJobFolder(workspace, jobPath, error))
        return false;
    const QString trimmedReason = reason.trimmed();
    switch (operation) {
    case QueueOperation::Priority:
        return prioritize(workspace, queueKey, jobPath, error);
    case QueueOperation::Pause: {
        QJsonObject updates{{QStringLiteral("pausedAt"), nowText()}};
        // A blank reason adds no key, so a pauseReason written here always holds visible text.
        if (!trimmedReason.isEmpty())
            updates.insert(QStringLiteral("pauseReason"), trimmedReason);
        return annotateAndMoveProductionJob(workspace, queueKey, jobPath, QStringLiteral("hold"),
                                            QStringLiteral("pause"), updates, {}, error, reason);
    }
    case QueueOperation::Resume:
        return annotateAndMoveProductionJob(workspace, queueKey, jobPath, QStringLiteral("incoming"),
                                            QStringLiteral("resume"), {{QStringLiteral("resumedAt"), nowText()}}, {},
                                            error);
    // Moves without annotating, so the job returns to "incoming" with the content it had.
    case QueueOperation::Retry:
        return moveProductionJob(workspace, queueKey, jobPath, QStringLiteral("incoming"), QStringLiteral("retry"),
                                 error);
    // A canceled job goes to the "error" folder; its file gets no new keys, and the reason appears
    // only in the log line.
    case QueueOperation::Cancel:
        return moveProductionJob(workspace, queueKey, jobPath, QStringLiteral("error"), QStringLiteral("cancel"),
                                 error, reason);
    case QueueOperation::Reprint:
        return reprint(workspace, queueKey, jobPath, error);
    // Deleting is a move to the "deleted" folder with a time stamp; the job file itself is kept.
    case QueueOperation::Delete: {
        QJsonObject updates{{QStringLiteral("deletedAt"), nowText()}};
        if (!trimmedReason.isEmpty())
            updates.insert(QStringLiteral("deleteReason"), trimmedReason);
        return annotateAndMoveProductionJob(workspace, queueKey, jobPath, QStringLiteral("deleted"),
                                            QStringLiteral("delete"), updates, {}, error, reason);
    }
    case QueueOperation::Duplicate:
        return duplicate(workspace, queueKey, jobPath, error);
    }
    return false;
}

} // namespace vestra
