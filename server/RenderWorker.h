#pragma once

// The render worker: runs the batch renderer for every automation job in
// processing, one after the other, and archives each job to done or error.

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace orvo::server {

struct RenderLimits
{
    int finishTimeoutMs = 300000;
    int killTimeoutMs = 30000;
};

// The executable the worker runs: `requested` unless it is blank, then the
// batch renderer next to the server.
QString effectiveBatchExecutable(const QString &requested);

// Returns {"renderedJobs": [...], "failedJobs": [...], "batchExecutable": path},
// with "heldJobs" when a rendered job could not be archived (it stays in
// processing and is not rendered again; see RenderJournal), or an empty
// object with the error text set when the pass cannot run or an invalid job
// cannot be moved; then `beforeFailure`, when given, receives the result for
// the jobs archived until then. Inside a pass of the pass gate the server
// serves requests while the renderer runs, and a stop ends the pass after
// the current job (its renderer stopped before it spools).
QJsonObject renderProcessingJobs(const QString &workspace, const QString &batchExecutable, QString &error,
                                 QJsonObject *beforeFailure = nullptr, const RenderLimits &limits = {});

// Records, as a render pass, the jobs that an earlier pass archived but that
// no pass record names (the server was killed before it recorded its pass).
// A journal that cannot be read is left to the render pass to report.
bool recordFinishedRenders(const QString &workspace, const QString &batchExecutable, QString &error);

// Drops from the render journal the archived jobs that `record` names.
void forgetRecordedRenders(const QString &workspace, const QJsonObject &record);

// What a cancel finds for an automation job in processing.
enum class RenderCancel {
    NotRendered,    // no render of it is under way or unfinished
    Stopped,        // its renderer was stopped before the output reached the spool
    Withdrawn,      // its spooled output was taken out of the spool before dispatch
    AlreadySpooled, // its output is claimed or printed already: too late to cancel
};

// Settles a render of `job` before a cancel moves it: a renderer running for
// it in this server is stopped, then its output is looked for in the print
// spool; output still waiting there is moved to print-spool/deleted (paths in
// `withdrawn`).
RenderCancel settleRenderForCancel(const QString &workspace, const QJsonObject &job, QStringList &withdrawn);

} // namespace orvo::server
