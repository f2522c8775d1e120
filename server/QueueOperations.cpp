/*
 * Moves jobs between the queue folders: incoming to processing, processing to a target state,
 * error back to incoming, canceled jobs to error and held prints to deleted; a reprint copies a
 * done job instead. The operations share one pattern: list, filter, move or copy the file, and
 * only then set the new state and time in the job object and add it to the returned array. A job
 * that turns out to be gone or set aside is skipped and the loop goes on. Another failure sets the
 * error and returns an empty array, while the files already moved or copied stay where they are.
 * Claiming alone serves requests between jobs and can hand back what it had claimed before a
 * failure.
 */
#include "server/QueueOperations.h"

#include "server/FolderHandles.h"
#include "server/JobStore.h"
#include "server/Listings.h"
#include "server/PassGate.h"
#include "server/PassListing.h"
#include "server/RenderWorker.h"
#include "server/ServerCommon.h"
#include "server/Workspace.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

namespace orvo::server {

namespace {

// Whether a print-spool job of the processing folder carries the mark the
// dispatch writes before it starts the spooler.
bool sentToPrinter(const QJsonObject &job)
{
    // The cheap checks on the listed job come first, so the sidecar is read only for a print-spool
    // job in processing. It is read anew because the mark may have been written after the listing.
    if (jsonText(job.value(QLatin1String("queue"))) != QLatin1String("printSpool")
        || jsonText(job.value(QLatin1String("state"))) != QLatin1String("processing"))
        return false;
    QJsonObject sidecar;
    QString ignored;
    // The key alone counts, not its value. A sidecar that cannot be read yields false, the same as
    // one without the mark.
    return readJsonObjectFile(jsonText(job.value(QLatin1String("path"))), sidecar, ignored)
        && sidecar.contains(kDispatchAttemptKey);
}

} // namespace

QJsonArray claimIncomingJobs(const QString &workspace, QString &error, qint64 minAgeMs,
                             QJsonArray *waiting, QJsonArray *failedJobs, QJsonArray *claimedBeforeFailure)
{
    const QDir root(workspace);
    QJsonArray claimed;
    // Each job is read just before it is claimed; between jobs the server
    // serves waiting requests, and a stop ends the claim there.
    PassGate &gate = PassGate::instance();
    // The folder is listed once, so a file that arrives during the loop is left for the next call.
    for (const ListedJobFile &file : listedJobFiles(root, QStringLiteral("incoming"))) {
        // A stop is not an error: the jobs claimed so far are returned as a normal result.
        if (!gate.between())
            break;
        QJsonObject job = currentJobSummary(file);
        if (job.isEmpty())
            continue; // another claimer took it first
        // Taken anew for each job, since serving requests between two jobs can take time.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        if (minAgeMs > 0) {
            const QDateTime modified = QFileInfo(jsonText(job.value(QLatin1String("path")))).lastModified().toUTC();
            // The age test comes before the content check, so that a file still being written is
            // not judged broken. With `minAgeMs` 2000, a file changed 500 ms ago waits; one with a
            // time in the future gives a negative age and waits too. A value of 0 turns the test
            // off.
            if (modified.msecsTo(now) < minAgeMs) {
                // Only the reported object changes to "waiting"; the file stays in incoming and is
                // looked at again by the next call.
                job.insert(QStringLiteral("state"), QStringLiteral("waiting"));
                job.insert(QStringLiteral("waitingReason"), QStringLiteral("fileAgeBelowMinAgeMs"));
                job.insert(QStringLiteral("minAgeMs"), minAgeMs);
                if (waiting)
                    waiting->append(job);
                continue;
            }
        }
        const QString candidate = jsonText(job.value(QLatin1String("path")));
        QString problem;
        const JobFileProblem kind = jobFileProblem(candidate, &problem);
        if (kind == JobFileProblem::Missing)
            continue; // another claimer took it first
        if (kind != JobFileProblem::None) {
            if (moveFileAloneToError(root, job, problem)) {
                job.insert(QStringLiteral("failedAt"), utcNowText());
            } else {
                const QFileInfo left(candidate);
                // exists() follows links and is false for a link whose target is missing, so
                // isSymLink() is needed to notice that such an entry still lies there. Only when
                // both are false has the file really gone.
                if (!left.exists() && !left.isSymLink())
                    continue;
                // The state is not changed here: runHotFolderPoll relies on "incoming" to
                // recognize a file that could not be moved away.
                job.insert(QStringLiteral("error"), problem);
            }
            if (failedJobs)
                failedJobs->append(job);
            continue;
        }
        const QDateTime notBefore = parseScheduledAtUtc(jsonText(job.value(QLatin1String("scheduledAt"))));
        // A missing or unreadable time gives an invalid date, and the job is due at once. So is a
        // job whose time equals `now`: with 10:00:00.000 scheduled, it waits at 09:59:59.999 and
        // is claimed at 10:00:00.000.
        if (notBefore.isValid() && now < notBefore) {
            job.insert(QStringLiteral("state"), QStringLiteral("waiting"));
            job.insert(QStringLiteral("waitingReason"), QStringLiteral("scheduledAtInFuture"));
            job.insert(QStringLiteral("notBefore"), notBefore.toString(Qt::ISODateWithMs));
            job.insert(QStringLiteral("serverNow"), now.toString(Qt::ISODateWithMs));
            if (waiting)
                waiting->append(job);
            continue;
        }
        // Kept from before the move, so that an error message names the place where the job was
        // found.
        const QString path = jsonText(job.value(QLatin1String("path")));
        MoveOutcome outcome = MoveOutcome::Moved;
        QString moveError;
        MoveFailure failure = MoveFailure::None;
        if (!moveOrSetAside(root, job, QStringLiteral("processing"), moveError, failedJobs, outcome, &failure)) {
            error = moveFailureText(QStringLiteral("could not claim incoming job '%1'.").arg(path), failure, moveError);
            // These jobs already lie in processing, but the return value is empty on failure;
            // without this list the caller could not report them.
            if (claimedBeforeFailure)
                *claimedBeforeFailure = claimed;
            return {};
        }
        // Any other outcome does not fail the pass; the job is just left out of the claimed ones.
        if (outcome != MoveOutcome::Moved)
            continue;
        job.insert(QStringLiteral("state"), QStringLiteral("processing"));
        job.insert(QStringLiteral("claimedAt"), utcNowText());
        claimed.append(job);
    }
    return claimed;
}

// `targetState` serves as the folder to move to, as the state in the returned object and in the
// error text; `timeKey` names the key that receives the time of the move.
QJsonArray finishProcessingJobs(const QString &workspace, const QString &targetState,
                                const QString &timeKey, QString &error, QJsonArray *failedJobs)
{
    const QDir root(workspace);
    QJsonArray finished;
    for (const QJsonValue &value : processingJobs(root)) {
        QJsonObject job = value.toObject();
        const QString path = jsonText(job.value(QLatin1String("path")));
        MoveOutcome outcome = MoveOutcome::Moved;
        QString moveError;
        MoveFailure failure = MoveFailure::None;
        if (!moveOrSetAside(root, job, targetState, moveError, failedJobs, outcome, &failure)) {
            error = moveFailureText(QStringLiteral("could not move processing job '%1' to %2.").arg(path, targetState),
                                    failure, moveError);
            // Jobs finished earlier in the loop keep their new place, although they are not
            // returned.
            return {};
        }
        if (outcome != MoveOutcome::Moved)
            continue;
        job.insert(QStringLiteral("state"), targetState);
        job.insert(timeKey, utcNowText());
        finished.append(job);
    }
    return finished;
}

QJsonArray retryErrorJobs(const QString &workspace, QString &error, const QString &jobId,
                          QJsonArray *failedJobs)
{
    const QDir root(workspace);
    QJsonArray retried;
    for (const QJsonValue &value : queueJobs(root, QStringLiteral("error"))) {
        QJsonObject job = value.toObject();
        // An empty id retries all jobs in error. With an id the loop does not stop at the first
        // match, so several files with the same id are all moved.
        if (!jobId.isEmpty() && !jobObjectMatchesJobId(job, jobId))
            continue;
        const QString path = jsonText(job.value(QLatin1String("path")));
        MoveOutcome outcome = MoveOutcome::Moved;
        QString moveError;
        MoveFailure failure = MoveFailure::None;
        if (!moveOrSetAside(root, job, QStringLiteral("incoming"), moveError, failedJobs, outcome, &failure)) {
            error = moveFailureText(QStringLiteral("could not retry error job '%1'.").arg(path), failure, moveError);
            return {};
        }
        if (outcome != MoveOutcome::Moved)
            continue;
        job.insert(QStringLiteral("state"), QStringLiteral("incoming"));
        job.insert(QStringLiteral("retriedAt"), utcNowText());
        retried.append(job);
    }
    return retried;
}

QJsonArray cancelJobs(const QString &workspace, const QString &jobId, const QString &reason,
                      QString &error, QJsonArray *failedJobs, QJsonArray *alreadySpooledJobs)
{
    // An id is required here, whereas retryErrorJobs takes an empty one to mean all jobs.
    if (jobId.isEmpty()) {
        error = QStringLiteral("cancel requires a jobId.");
        return {};
    }
    const QDir root(workspace);
    // Incoming is listed before processing, so a job claimed between the two listings still turns
    // up in the second. In the other order it could be missed by both.
    QJsonArray candidates = incomingJobs(root);
    for (const QJsonValue &value : processingJobs(root))
        candidates.append(value);
    QJsonArray canceled;
    for (const QJsonValue &value : candidates) {
        QJsonObject job = value.toObject();
        if (!jobObjectMatchesJobId(job, jobId))
            continue;
        const QString path = jsonText(job.value(QLatin1String("path")));
        // A job being rendered: its print may be under way already.
        QStringList withdrawn;
        // The settling call stands last in the condition because it acts on the render and fills
        // `withdrawn`; it must run only for an automation job in processing, and before the file
        // is moved.
        if (jsonText(job.value(QLatin1String("queue"))) == QLatin1String("automation")
            && jsonText(job.value(QLatin1String("state"))) == QLatin1String("processing")
            && settleRenderForCancel(workspace, job, withdrawn) == RenderCancel::AlreadySpooled) {
            job.insert(QStringLiteral("alreadySpooled"), true);
            job.insert(QStringLiteral("error"),
                       QStringLiteral("job '%1' was not canceled: its output is already in the print spool and is "
                                      "being printed.").arg(jobId));
            if (alreadySpooledJobs)
                alreadySpooledJobs->append(job);
            continue;
        }
        // A print-spool job that was sent to a printer in its stay in
        // processing (lp may be running for it now): it may have printed.
        if (sentToPrinter(job)) {
            job.insert(QStringLiteral("alreadySpooled"), true);
            job.insert(QStringLiteral("error"),
                       QStringLiteral("job '%1' was not canceled: it was sent to a printer and may have printed.")
                           .arg(jobId));
            if (alreadySpooledJobs)
                alreadySpooledJobs->append(job);
            continue;
        }
        if (!withdrawn.isEmpty())
            job.insert(QStringLiteral("withdrawnFromPrintSpool"), QJsonArray::fromStringList(withdrawn));
        MoveOutcome outcome = MoveOutcome::Moved;
        QString moveError;
        MoveFailure failure = MoveFailure::None;
        // Canceled jobs go to the same error folder as failed ones, so retryErrorJobs can bring
        // them back. In the returned object "canceledAt" marks the difference.
        if (!moveOrSetAside(root, job, QStringLiteral("error"), moveError, failedJobs, outcome, &failure)) {
            error = moveFailureText(QStringLiteral("could not cancel job '%1'.").arg(path), failure, moveError);
            return {};
        }
        if (outcome != MoveOutcome::Moved)
            continue;
        job.insert(QStringLiteral("state"), QStringLiteral("error"));
        job.insert(QStringLiteral("canceledAt"), utcNowText());
        if (!reason.isEmpty())
            job.insert(QStringLiteral("cancelReason"), reason);
        canceled.append(job);
    }
    // A print waiting in the spool's hold, found by its spool id or its
    // automation job's id, is withdrawn into print-spool/deleted.
    for (const QJsonValue &value : heldPrints(root, jobId)) {
        // Runs even when the loops above found jobs, so one call can cancel a job and also
        // withdraw a held print that answers to the same id.
        QJsonObject job = value.toObject();
        const QString path = jsonText(job.value(QLatin1String("path")));
        QString moveError;
        MoveFailure failure = MoveFailure::None;
        if (!moveJobFileToState(root, job, QStringLiteral("deleted"), moveError, &failure)) {
            // The print left the hold after it was listed, so there is nothing to withdraw.
            if (failure == MoveFailure::Gone)
                continue;
            error = QStringLiteral("could not withdraw held print '%1'.").arg(path);
            if (failure == MoveFailure::Folder || failure == MoveFailure::PayloadProblem)
                error += QLatin1Char(' ') + moveError;
            return {};
        }
        job.remove(QStringLiteral("mayHavePrinted"));
        job.insert(QStringLiteral("state"), QStringLiteral("deleted"));
        // Keeps the path in the hold, read before the move.
        job.insert(QStringLiteral("withdrawnFromHold"), path);
        job.insert(QStringLiteral("canceledAt"), utcNowText());
        if (!reason.isEmpty())
            job.insert(QStringLiteral("cancelReason"), reason);
        canceled.append(job);
    }
    return canceled;
}

QJsonArray reprintDoneJobs(const QString &workspace, QString &error, const QString &jobId)
{
    // As with cancel, an id is required, so one call cannot copy the whole done folder.
    if (jobId.isEmpty()) {
        error = QStringLiteral("reprint requires a jobId.");
        return {};
    }
    const QDir root(workspace);
    QJsonArray reprinted;
    for (const QJsonValue &value : queueJobs(root, QStringLiteral("done"))) {
        QJsonObject job = value.toObject();
        // Done jobs of other queues are passed over even when their id matches.
        if (job.value(QLatin1String("queue")).toString() != QLatin1String("automation")
            || !jobObjectMatchesJobId(job, jobId))
            continue;
        const QString source = jsonText(job.value(QLatin1String("path")));
        QString folderProblem;
        WorkspaceFolder folder;
        // Opened again for each matching job; when that fails, copies made for earlier matches
        // remain.
        if (!folder.open(workspace, QStringLiteral("automation/reprint"), &folderProblem)) {
            error = QStringLiteral("could not reprint done job '%1'. %2").arg(source, folderProblem);
            return {};
        }
        // The copy appears whole under its name: the reprint folder is polled.
        // It is written through the folder opened once.
        QByteArray bytes;
        QString readError;
        QString name;
        // Nothing is written when the source cannot be read. The lambda looks for taken names in
        // the same opened folder that receives the copy, so the choice and the write cannot refer
        // to two different folders.
        const bool copied = readJobFileBytes(source, bytes, readError)
            && writeNewFileAt(folder, [&] {
                   return destinationNameForJob(job, [&](const QString &entry) { return folder.contains(entry); });
               }, bytes, name) == WriteResult::Ok;
        if (!copied) {
            error = QStringLiteral("could not reprint done job '%1'.").arg(source);
            return {};
        }
        // The write goes through the open folder, which may have been moved or replaced meanwhile.
        // The copy would then lie outside the polled path, so it is removed and the reprint fails.
        if (!folder.stillAtPath(&folderProblem)) {
            removeAt(folder, name);
            error = QStringLiteral("could not reprint done job '%1'. %2").arg(source, folderProblem);
            return {};
        }
        const QString target = folder.filePath(name);
        job.insert(QStringLiteral("state"), QStringLiteral("reprint"));
        job.insert(QStringLiteral("reprintedAt"), utcNowText());
        // The done file itself is not touched. The returned object points to the copy in "path",
        // and "originalPath" keeps the link to the source.
        job.insert(QStringLiteral("originalPath"), source);
        job.insert(QStringLiteral("path"), target);
        job.insert(QStringLiteral("fileName"), QFileInfo(target).fileName());
        reprinted.append(job);
    }
    return reprinted;
}

} // namespace orvo::server
