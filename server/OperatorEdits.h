#pragma once

// Operator edits of queued automation jobs: each stamps the job file itself
// and then renames it (or, for duplicate, writes a new job into incoming).

#include <QJsonArray>
#include <QString>

namespace orvo::server {

QJsonArray prioritizeIncomingJobs(const QString &workspace, const QString &jobId, const QString &priority,
                                  QString &error);
QJsonArray pauseIncomingJobs(const QString &workspace, const QString &jobId, const QString &reason,
                             QString &error);
QJsonArray resumeHoldJobs(const QString &workspace, const QString &jobId, QString &error);
QJsonArray deleteQueuedJobs(const QString &workspace, const QString &jobId, const QString &reason,
                            QString &error);
QJsonArray duplicateJobs(const QString &workspace, const QString &jobId, const QString &newJobId,
                         QString &error);

} // namespace orvo::server
