#pragma once

// The main road of the queues: claim incoming jobs, finish processing jobs,
// retry failed ones, cancel queued or running ones, and reprint done jobs.
// Each returns the summaries of the jobs it moved (or copied); a non-empty
// error text after the call means the pass failed, and then the result is
// empty. Sidecars whose payload blocks their move are set aside into the
// print-spool error folder and reported in `failedJobs` when it is given.

#include <QJsonArray>
#include <QString>

namespace orvo::server {

// Jobs that another claimer took first are skipped. A file that must not be
// read (not a regular file, too large, a link out of the workspace) is moved
// as it is into the error folder and reported in `failedJobs` with "state"
// "error"; when even that move fails it stays, reported with "state"
// "incoming". `claimedBeforeFailure`, when given, receives the jobs claimed
// before a failure ended the pass.
QJsonArray claimIncomingJobs(const QString &workspace, QString &error, qint64 minAgeMs,
                             QJsonArray *waiting, QJsonArray *failedJobs = nullptr,
                             QJsonArray *claimedBeforeFailure = nullptr);
QJsonArray finishProcessingJobs(const QString &workspace, const QString &targetState,
                                const QString &timeKey, QString &error, QJsonArray *failedJobs = nullptr);
QJsonArray retryErrorJobs(const QString &workspace, QString &error, const QString &jobId,
                          QJsonArray *failedJobs = nullptr);
// A job being rendered is settled first (see settleRenderForCancel): its
// output withdrawn from the spool is named in "withdrawnFromPrintSpool"; a
// job whose output is claimed or printed already stays where it is and is
// listed in `alreadySpooledJobs`, never as canceled. A print waiting in
// print-spool/hold, by its spool id or its automation job's id, is withdrawn
// into print-spool/deleted and listed with "withdrawnFromHold" (its path in
// hold).
QJsonArray cancelJobs(const QString &workspace, const QString &jobId, const QString &reason,
                      QString &error, QJsonArray *failedJobs = nullptr, QJsonArray *alreadySpooledJobs = nullptr);
QJsonArray reprintDoneJobs(const QString &workspace, QString &error, const QString &jobId);

} // namespace orvo::server
