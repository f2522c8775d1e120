/*
 * Turns the results of queue operations and worker passes into records: a server state object gets
 * the keys of the pass, is written as the state file and is then appended to the job log. The
 * three worker polls return true at once when processing holds no job for them, and share one
 * runner that runs the pass, then records it, or hands back the moves of a pass that failed. The
 * hot-folder poll claims jobs itself and compares its waiting set with the one remembered from the
 * last tick, so an unchanged wait writes nothing. Moves handed back can go into a worker error
 * record, which also settles the render and dispatch journals.
 */
#include "server/PassRecords.h"

#include "server/DispatchWorker.h"
#include "server/JobLog.h"
#include "server/Listings.h"
#include "server/PassGate.h"
#include "server/PassListing.h"
#include "server/QueueOperations.h"
#include "server/RenderWorker.h"
#include "server/ServerCommon.h"
#include "server/ServerState.h"
#include "server/ValidationWorker.h"

#include <QDir>

#include <algorithm>
#include <functional>

namespace orvo::server {

namespace {

// The state file comes first: when that write fails, the job log is not touched. When the append
// fails, the new state file is already in place and is not rolled back, yet the caller still gets
// false.
bool recordState(const QString &workspace, const QJsonObject &state, const QString &eventType, QString &error)
{
    if (!writeStateFile(workspace, state, error))
        return false;
    // The result of between() is not looked at: even if a stop was asked for, the log entry must
    // still follow the state file just written.
    PassGate::instance().between();
    return appendJobLog(workspace, state, eventType, error);
}

QStringList jobPaths(const QJsonArray &jobs)
{
    QStringList paths;
    for (const QJsonValue &job : jobs)
        paths.append(jsonText(job.toObject().value(QLatin1String("path"))));
    // Sorted because the lists are compared as a whole: the same two jobs listed as b, a on one
    // tick and a, b on the next must not look like a change.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// The non-empty job arrays of a pass that ended early.
void keepMovedJobs(const QJsonObject &partial, QJsonObject *movedBeforeFailure)
{
    if (!movedBeforeFailure)
        return;
    // A partial result of {"renderedJobs": [x], "failedJobs": []} hands back "renderedJobs" alone,
    // so a key that is present means that something did move.
    for (auto it = partial.constBegin(); it != partial.constEnd(); ++it) {
        if (it.value().isArray() && !it.value().toArray().isEmpty())
            movedBeforeFailure->insert(it.key(), it.value());
    }
}

// Whether a processing folder holds a job of the queue; the files are not read.
bool hasJobs(const QJsonObject &result)
{
    // An array counts under whatever key it stands, so a non-empty "heldJobs" is enough for a
    // record.
    for (auto it = result.constBegin(); it != result.constEnd(); ++it) {
        if (it.value().isArray() && !it.value().toArray().isEmpty())
            return true;
    }
    return false;
}

bool hasJobOfQueue(const QString &workspace, bool printSpool)
{
    return !listedJobFiles(QDir(workspace), QStringLiteral("processing"),
                           printSpool ? ListedQueues::PrintSpool : ListedQueues::Automation).isEmpty();
}

} // namespace

QJsonObject queueOperationState(const QString &workspace, const QString &mode, const QString &jobsKey,
                                const QJsonArray &jobs, const QString &eventType, QString &error,
                                const QJsonObject &extraKeys)
{
    QJsonObject state = serverState(workspace, mode);
    // Extra keys replace server state keys of the same name, and `jobs`, inserted last, replaces
    // an extra key that uses `jobsKey`. The jobs key is there even for an empty array, so a
    // recorded state is never an empty object.
    for (auto it = extraKeys.constBegin(); it != extraKeys.constEnd(); ++it)
        state.insert(it.key(), it.value());
    state.insert(jobsKey, jobs);
    if (!recordState(workspace, state, eventType, error))
        return {};
    return state;
}

namespace {

// A worker pass record: "worker", then the result's `textKey` (when given)
// and job arrays.
QJsonObject workerOperationState(const QString &workspace, const QString &mode, const QString &worker,
                                 const QStringList &jobKeys, const QJsonObject &result, const QString &eventType,
                                 QString &error, const QString &textKey = QString())
{
    // Waiting requests may be served here and again after the state is taken. What a request
    // changes in the second pause is not in this record, because `state` is already a finished
    // object by then.
    PassGate::instance().between();
    QJsonObject state = serverState(workspace, mode);
    PassGate::instance().between();
    state.insert(QStringLiteral("worker"), worker);
    if (!textKey.isEmpty())
        state.insert(textKey, jsonText(result.value(textKey)));
    // A key that the result lacks becomes an empty array, so the listed keys are in every record;
    // "heldJobs" below appears only when it has entries.
    for (const QString &key : jobKeys)
        state.insert(key, result.value(key).toArray());
    // Jobs a render pass could not archive, when there are any.
    const QJsonArray held = result.value(QLatin1String("heldJobs")).toArray();
    if (!held.isEmpty())
        state.insert(QStringLiteral("heldJobs"), held);
    // The callers take an empty object as failure. That works because a recorded state holds at
    // least "worker".
    if (!recordState(workspace, state, eventType, error))
        return {};
    return state;
}

using WorkerPass = std::function<QJsonObject(QString &error, QJsonObject *beforeFailure)>;
using PassRecorder = std::function<QJsonObject(const QJsonObject &result, QString &error)>;

// Runs a worker pass and records it; a pass that fails records nothing but
// hands back the moves it made.
bool runWorkerPass(const WorkerPass &pass, const PassRecorder &record, QString &error,
                   QJsonObject *movedBeforeFailure)
{
    QJsonObject partial;
    const QJsonObject result = pass(error, &partial);
    // The error text alone tells whether the pass failed; its result is not examined. `error`
    // should therefore be empty on entry, or a pass that leaves it alone counts as failed and is
    // not recorded.
    if (!error.isEmpty()) {
        keepMovedJobs(partial, movedBeforeFailure);
        return false;
    }
    // A recorder reports failure by an empty object, so one that chooses to record nothing must
    // still return an object with a key in it. `movedBeforeFailure` is filled for a failed pass,
    // not for a failed recording.
    return !record(result, error).isEmpty();
}

} // namespace

QJsonObject processingOperationState(const QString &workspace, const QJsonObject &result, QString &error)
{
    return workerOperationState(workspace, QStringLiteral("process"), QStringLiteral("validationOnly"),
                                {QStringLiteral("processedJobs"), QStringLiteral("failedJobs")}, result,
                                QStringLiteral("server.process"), error);
}

QJsonObject renderOperationState(const QString &workspace, const QJsonObject &result, QString &error)
{
    // An empty state means that the record was not written; the render journal then keeps its
    // entries.
    const QJsonObject state = workerOperationState(workspace, QStringLiteral("render"), QStringLiteral("batchRender"),
                                                   {QStringLiteral("renderedJobs"), QStringLiteral("failedJobs")},
                                                   result, QStringLiteral("server.render"), error,
                                                   QStringLiteral("batchExecutable"));
    // Now on record: the render journal no longer needs to keep these jobs.
    if (!state.isEmpty())
        forgetRecordedRenders(workspace, result);
    return state;
}

QJsonObject dispatchOperationState(const QString &workspace, const QJsonObject &result, QString &error)
{
    // Record first, journal second, as for a render: in the other order a failed write would leave
    // these jobs in neither the journal nor the record.
    const QJsonObject state = workerOperationState(
        workspace, QStringLiteral("dispatch-print-spool"), QStringLiteral("printSpoolDispatch"),
        {QStringLiteral("dispatchedJobs"), QStringLiteral("failedJobs")}, result,
        QStringLiteral("server.printSpoolDispatch"), error);
    // Now on record: the dispatch journal no longer needs to keep these jobs.
    if (!state.isEmpty())
        forgetRecordedDispatches(workspace, result);
    return state;
}

bool runProcessingPoll(const QString &workspace, QString &error, QJsonObject *movedBeforeFailure)
{
    // No queue is named here, whereas the render and dispatch polls each ask for their own.
    if (listedJobFiles(QDir(workspace), QStringLiteral("processing")).isEmpty())
        return true;
    // The lambdas may capture by reference because runWorkerPass calls them before it returns and
    // does not store them.
    return runWorkerPass(
        [&](QString &e, QJsonObject *partial) { return processProcessingJobs(workspace, e, partial); },
        [&](const QJsonObject &result, QString &e) { return processingOperationState(workspace, result, e); },
        error, movedBeforeFailure);
}

bool runRenderPoll(const QString &workspace, const QString &batchExecutable, QString &error,
                   QJsonObject *movedBeforeFailure)
{
    if (!hasJobOfQueue(workspace, false))
        return true;
    // A pass without jobs returns its own result from the recorder. {"renderedJobs": []} has no
    // job but does have a key, so runWorkerPass still reads it as success.
    return runWorkerPass(
        [&](QString &e, QJsonObject *partial) { return renderProcessingJobs(workspace, batchExecutable, e, partial); },
        [&](const QJsonObject &result, QString &e) {
            // A pass that only found held jobs, already named, records nothing.
            if (!hasJobs(result))
                return result;
            return renderOperationState(workspace, result, e);
        },
        error, movedBeforeFailure);
}

bool runDispatchPoll(const QString &workspace, QString &error, QJsonObject *movedBeforeFailure)
{
    if (!hasJobOfQueue(workspace, true))
        return true;
    // Unlike the render poll, a finished pass is recorded here even when its job arrays are empty.
    return runWorkerPass(
        [&](QString &e, QJsonObject *partial) { return dispatchPrintSpoolJobs(workspace, e, nullptr, partial); },
        [&](const QJsonObject &result, QString &e) { return dispatchOperationState(workspace, result, e); },
        error, movedBeforeFailure);
}

bool runHotFolderPoll(const QString &workspace, int minAgeMs, QString &error, HotFolderPollMemory *memory,
                      QJsonObject *movedBeforeFailure)
{
    QJsonArray waiting;
    QJsonArray setAside;
    QJsonArray claimedBeforeFailure;
    const QJsonArray claimed = claimIncomingJobs(workspace, error, minAgeMs, &waiting, &setAside, &claimedBeforeFailure);
    // The claim returns an empty array on failure, so what it did move comes through the two side
    // lists, under the keys a normal record uses. The memory is left alone, and the next tick
    // compares with the last completed claim.
    if (!error.isEmpty()) {
        if (movedBeforeFailure && !claimedBeforeFailure.isEmpty())
            movedBeforeFailure->insert(QStringLiteral("claimedJobs"), claimedBeforeFailure);
        if (movedBeforeFailure && !setAside.isEmpty())
            movedBeforeFailure->insert(QStringLiteral("failedJobs"), setAside);
        return false;
    }
    // Files that could neither be claimed nor moved aside stay in incoming;
    // like waiting jobs they are recorded again only when the set changes.
    QJsonArray stuck;
    bool movedAside = false;
    // The claim leaves the state at "incoming" when it could not move a bad file away; that is how
    // a stuck file is told from one that was moved.
    for (const QJsonValue &job : setAside) {
        if (jsonText(job.toObject().value(QLatin1String("state"))) == QLatin1String("incoming"))
            stuck.append(job);
        else
            movedAside = true;
    }
    const QStringList waitingPaths = jobPaths(waiting) + jobPaths(stuck);
    // Without a memory each wait counts as changed, so a caller that passes none gets a record
    // whenever a job waits.
    const bool waitChanged = !memory || memory->waitingPaths != waitingPaths;
    // Updated even when nothing gets recorded: once the waiting set has become empty, the same job
    // waiting again later is a change and is logged again.
    if (memory)
        memory->waitingPaths = waitingPaths;
    // With [a] waiting on two ticks and nothing claimed or moved, the first tick records and the
    // second returns here. A claim or a moved file is recorded in any case.
    if (claimed.isEmpty() && !movedAside && (waitingPaths.isEmpty() || !waitChanged))
        return true;

    PassGate::instance().between();
    QJsonObject state = serverState(workspace, QStringLiteral("hotfolder-watch"));
    PassGate::instance().between();
    state.insert(QStringLiteral("minAgeMs"), minAgeMs);
    if (!claimed.isEmpty())
        state.insert(QStringLiteral("claimedJobs"), claimed);
    if (!waiting.isEmpty())
        state.insert(QStringLiteral("waitingJobs"), waiting);
    if (!setAside.isEmpty())
        state.insert(QStringLiteral("failedJobs"), setAside);
    // One claimed and two waiting jobs are logged as a claim, and so is a pass that only set files
    // aside; the wait event needs waiting jobs and no claim.
    const QString eventType = claimed.isEmpty() && !waiting.isEmpty() ? QStringLiteral("server.hotfolderWait")
                                                                       : QStringLiteral("server.hotfolderClaim");
    if (!recordState(workspace, state, eventType, error)) {
        // The wait was not recorded: try again on the next tick.
        if (memory)
            memory->waitingPaths.clear();
        return false;
    }
    return true;
}

bool recordWorkerError(const QString &workspace, const QString &mode, const QString &worker,
                       const QString &message, const QJsonObject &movedJobs, QString &error)
{
    QJsonObject state = serverState(workspace, mode);
    // The moved jobs go in before "worker" and "error", so these two cannot be replaced by a key
    // of the same name.
    for (auto it = movedJobs.constBegin(); it != movedJobs.constEnd(); ++it)
        state.insert(it.key(), it.value());
    state.insert(QStringLiteral("worker"), worker);
    state.insert(QStringLiteral("error"), message);
    if (!recordState(workspace, state, QStringLiteral("server.workerError"), error))
        return false;
    // Reached only once the record is written. The names must match those that the render and
    // dispatch records use, or the journal entries of these jobs are not dropped.
    if (worker == QLatin1String("batchRender"))
        forgetRecordedRenders(workspace, movedJobs);
    else if (worker == QLatin1String("printSpoolDispatch"))
        forgetRecordedDispatches(workspace, movedJobs);
    return true;
}

} // namespace orvo::server
