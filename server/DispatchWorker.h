#pragma once

// The print-spool dispatch worker: hands every sidecar of
// print-spool/processing to its output route and archives the pair.

#include <QJsonObject>
#include <QString>

namespace orvo::server {

class PrintSpooler;

// Returns {"dispatchedJobs": [...], "failedJobs": [...]}, or an empty object
// with the error text set when a sidecar cannot be rewritten or moved, or
// the dispatch journal cannot be read or written; then `beforeFailure`, when
// given, receives the same object for the jobs handled until then. A job
// whose spooler submission fails goes to the error folder with its payload
// and is listed in "failedJobs"; the pass goes on.
//
// Every submission to the spooler is noted in logs/dispatch-journal.json
// before it starts, and every outcome before the move that archives the job.
// A job whose submission was under way when an earlier run ended is never
// sent again by itself: it goes to print-spool/hold with its payload, its
// sidecar marked ("heldAt", "reason", "dispatchStartedAt"), is named on the
// error output by its automation job and spool id, and is recorded in the
// job log under "heldJobs" at once (in the pass record only when that
// record failed). A
// submission that had ended is archived as it ended, without a new one.
// `spooler` defaults to the platform's spooler.
QJsonObject dispatchPrintSpoolJobs(const QString &workspace, QString &error, PrintSpooler *spooler = nullptr,
                                   QJsonObject *beforeFailure = nullptr);

// How the jobs this process sends to lp name their run when it ends while
// one is under way ("the server" unless set), as the hold of such a job says.
void setDispatchRunner(const QString &runner);

// Records, as a dispatch pass, the jobs that an earlier pass archived but that
// no pass record names (the server was killed, or logs/ refused the record).
// A journal or job log that cannot be read records nothing now.
bool recordFinishedDispatches(const QString &workspace, QString &error);

// Drops from the dispatch journal the archived jobs that `record` names.
void forgetRecordedDispatches(const QString &workspace, const QJsonObject &record);

} // namespace orvo::server
