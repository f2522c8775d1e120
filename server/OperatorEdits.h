#pragma once

// Operator edits of queued automation jobs: each stamps the job file itself
// and then renames it (or, for duplicate, writes a new job into incoming).
// Resume also releases held prints of the print spool.

#include <QJsonArray>
#include <QString>

namespace orvo::server {

QJsonArray prioritizeIncomingJobs(const QString &workspace, const QString &jobId, const QString &priority,
                                  QString &error);
QJsonArray pauseIncomingJobs(const QString &workspace, const QString &jobId, const QString &reason,
                             QString &error);
// Also releases the prints of print-spool/hold that answer to `jobId` (spool
// id or automation job id) into print-spool/incoming, with their payloads;
// one held as possibly printed is listed with "releasedPossiblyPrinted".
QJsonArray resumeHoldJobs(const QString &workspace, const QString &jobId, QString &error);
QJsonArray deleteQueuedJobs(const QString &workspace, const QString &jobId, const QString &reason,
                            QString &error);
QJsonArray duplicateJobs(const QString &workspace, const QString &jobId, const QString &newJobId,
                         QString &error);

} // namespace orvo::server
