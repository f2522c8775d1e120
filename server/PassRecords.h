#pragma once

// Worker polls and pass records: a pass record is the server state with the
// pass's keys, written as the state file and appended to the job log.

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace orvo::server {

// Records a queue pass: the state of `mode` with every key of `extraKeys`,
// then `jobs` under `jobsKey`. Returns the record, or an empty object with
// the writer's error text.
QJsonObject queueOperationState(const QString &workspace, const QString &mode, const QString &jobsKey,
                                const QJsonArray &jobs, const QString &eventType, QString &error,
                                const QJsonObject &extraKeys = {});

// Records a validation pass: "worker" "validationOnly", "processedJobs" and
// "failedJobs" of the worker's result, event "server.process".
QJsonObject processingOperationState(const QString &workspace, const QJsonObject &result, QString &error);

// Records a render pass: "worker" "batchRender", "batchExecutable",
// "renderedJobs" and "failedJobs" of the worker's result, event "server.render".
QJsonObject renderOperationState(const QString &workspace, const QJsonObject &result, QString &error);

// Records a dispatch pass: "worker" "printSpoolDispatch", "dispatchedJobs"
// and "failedJobs", event "server.printSpoolDispatch".
QJsonObject dispatchOperationState(const QString &workspace, const QJsonObject &result, QString &error);

// Runs the validation worker when a job lies in a processing folder. The
// polls fill `movedBeforeFailure`, when given, with the job arrays of the
// moves made before a failure ended their pass.
bool runProcessingPoll(const QString &workspace, QString &error, QJsonObject *movedBeforeFailure = nullptr);

// Runs the render worker when an automation job lies in processing.
bool runRenderPoll(const QString &workspace, const QString &batchExecutable, QString &error,
                   QJsonObject *movedBeforeFailure = nullptr);

// Runs the dispatch worker when a print-spool sidecar lies in processing.
bool runDispatchPoll(const QString &workspace, QString &error, QJsonObject *movedBeforeFailure = nullptr);

// What a hot-folder poll remembers between its ticks: the waiting jobs it
// recorded last, so that an unchanged wait is not logged again.
struct HotFolderPollMemory
{
    QStringList waitingPaths;
};

// One hot-folder claim pass. Returns false with the error text set when the
// claim or its recording failed.
bool runHotFolderPoll(const QString &workspace, int minAgeMs, QString &error,
                      HotFolderPollMemory *memory = nullptr, QJsonObject *movedBeforeFailure = nullptr);

// Records a failed worker pass as "server.workerError" with "worker",
// "error" and the job arrays of the moves it made (state file and job log).
bool recordWorkerError(const QString &workspace, const QString &mode, const QString &worker,
                       const QString &message, const QJsonObject &movedJobs, QString &error);

} // namespace orvo::server
