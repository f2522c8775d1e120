#pragma once

// The render worker: runs the batch renderer for every automation job in
// processing, one after the other, and archives each job to done or error.

#include <QJsonObject>
#include <QString>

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

} // namespace orvo::server
