#include "server/PassRecords.h"

#include "server/JobLog.h"
#include "server/Listings.h"
#include "server/QueueOperations.h"
#include "server/ServerCommon.h"
#include "server/ServerState.h"
#include "server/ValidationWorker.h"

#include <QDir>

#include <algorithm>

namespace orvo::server {

namespace {

bool recordState(const QString &workspace, const QJsonObject &state, const QString &eventType, QString &error)
{
    return writeStateFile(workspace, state, error) && appendJobLog(workspace, state, eventType, error);
}

QStringList jobPaths(const QJsonArray &jobs)
{
    QStringList paths;
    for (const QJsonValue &job : jobs)
        paths.append(jsonText(job.toObject().value(QLatin1String("path"))));
    std::sort(paths.begin(), paths.end());
    return paths;
}

} // namespace

QJsonObject queueOperationState(const QString &workspace, const QString &mode, const QString &jobsKey,
                                const QJsonArray &jobs, const QString &eventType, QString &error,
                                const QJsonObject &extraKeys)
{
    QJsonObject state = serverState(workspace, mode);
    for (auto it = extraKeys.constBegin(); it != extraKeys.constEnd(); ++it)
        state.insert(it.key(), it.value());
    state.insert(jobsKey, jobs);
    if (!recordState(workspace, state, eventType, error))
        return {};
    return state;
}

QJsonObject processingOperationState(const QString &workspace, const QJsonObject &result, QString &error)
{
    QJsonObject state = serverState(workspace, QStringLiteral("process"));
    state.insert(QStringLiteral("worker"), QStringLiteral("validationOnly"));
    state.insert(QStringLiteral("processedJobs"), result.value(QLatin1String("processedJobs")).toArray());
    state.insert(QStringLiteral("failedJobs"), result.value(QLatin1String("failedJobs")).toArray());
    if (!recordState(workspace, state, QStringLiteral("server.process"), error))
        return {};
    return state;
}

bool runProcessingPoll(const QString &workspace, QString &error, QJsonObject *movedBeforeFailure)
{
    if (processingJobs(QDir(workspace)).isEmpty())
        return true;
    QJsonObject partial;
    const QJsonObject result = processProcessingJobs(workspace, error, &partial);
    if (!error.isEmpty()) {
        if (movedBeforeFailure) {
            for (auto it = partial.constBegin(); it != partial.constEnd(); ++it) {
                if (!it.value().toArray().isEmpty())
                    movedBeforeFailure->insert(it.key(), it.value());
            }
        }
        return false;
    }
    return !processingOperationState(workspace, result, error).isEmpty();
}

bool runHotFolderPoll(const QString &workspace, int minAgeMs, QString &error, HotFolderPollMemory *memory,
                      QJsonObject *movedBeforeFailure)
{
    QJsonArray waiting;
    QJsonArray setAside;
    QJsonArray claimedBeforeFailure;
    const QJsonArray claimed = claimIncomingJobs(workspace, error, minAgeMs, &waiting, &setAside, &claimedBeforeFailure);
    if (!error.isEmpty()) {
        if (movedBeforeFailure && !claimedBeforeFailure.isEmpty())
            movedBeforeFailure->insert(QStringLiteral("claimedJobs"), claimedBeforeFailure);
        if (movedBeforeFailure && !setAside.isEmpty())
            movedBeforeFailure->insert(QStringLiteral("failedJobs"), setAside);
        return false;
    }
    const QStringList waitingPaths = jobPaths(waiting);
    const bool waitChanged = !memory || memory->waitingPaths != waitingPaths;
    if (memory)
        memory->waitingPaths = waitingPaths;
    if (claimed.isEmpty() && setAside.isEmpty() && (waiting.isEmpty() || !waitChanged))
        return true;

    QJsonObject state = serverState(workspace, QStringLiteral("hotfolder-watch"));
    state.insert(QStringLiteral("minAgeMs"), minAgeMs);
    if (!claimed.isEmpty())
        state.insert(QStringLiteral("claimedJobs"), claimed);
    if (!waiting.isEmpty())
        state.insert(QStringLiteral("waitingJobs"), waiting);
    if (!setAside.isEmpty())
        state.insert(QStringLiteral("failedJobs"), setAside);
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
    for (auto it = movedJobs.constBegin(); it != movedJobs.constEnd(); ++it)
        state.insert(it.key(), it.value());
    state.insert(QStringLiteral("worker"), worker);
    state.insert(QStringLiteral("error"), message);
    return recordState(workspace, state, QStringLiteral("server.workerError"), error);
}

} // namespace orvo::server
