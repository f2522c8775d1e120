#pragma once

// Operator actions on one queued job of a server workspace: the file-level
// moves, payload updates and operator log lines, and the eight queue
// operations built on them. No user interface here; failures come back as
// texts for the caller to show.

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace vestra {

// The folder of `targetState` in the family of `queueKey` ("print-spool.",
// "legacy." or else automation); not created.
QString productionTargetQueuePath(const QString &workspace, const QString &queueKey, const QString &targetState);

// Moves a job file (a print-spool sidecar together with its payload) into the
// target state's folder and logs the operator line. A job that already lies
// in that folder stays where and as it is, and the line is still written. A
// sidecar whose payload is not a regular file with a single link beside it is
// refused, and nothing is moved.
bool moveProductionJob(const QString &workspace, const QString &queueKey, const QString &jobPath,
                       const QString &targetState, const QString &action, QString *error = nullptr,
                       const QString &reason = QString());

// Rewrites the job's JSON object with `removeKeys` taken out and `updates` put in.
bool updateProductionJobPayload(const QString &jobPath, const QJsonObject &updates, const QStringList &removeKeys,
                                QString *error = nullptr);

// The update (when there is one), then the move.
bool annotateAndMoveProductionJob(const QString &workspace, const QString &queueKey, const QString &jobPath,
                                  const QString &targetState, const QString &action, const QJsonObject &updates,
                                  const QStringList &removeKeys, QString *error = nullptr,
                                  const QString &reason = QString());

// Appends one compact line to logs/jobs.jsonl; never fails visibly.
void appendProductionOperatorLog(const QString &workspace, const QString &action, const QString &sourcePath,
                                 const QString &targetPath, const QString &reason);

enum class QueueOperation { Priority, Pause, Resume, Retry, Cancel, Reprint, Delete, Duplicate };

// In button order.
const QList<QueueOperation> &queueOperations();
// The button's text, which also titles its message boxes.
QString queueOperationName(QueueOperation operation);
// The title of the reason input, empty for operations that ask none.
QString queueOperationReasonTitle(QueueOperation operation);
// Why the operation does not apply to a job of `queueKey`; empty when it does.
QString queueOperationRefusal(QueueOperation operation, const QString &queueKey);

// Carries out the operation on the job (refusals included, as errors).
bool runQueueOperation(QueueOperation operation, const QString &workspace, const QString &queueKey,
                       const QString &jobPath, const QString &reason, QString *error = nullptr);

} // namespace vestra
