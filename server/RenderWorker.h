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
// or an empty object with the error text set when the pass cannot run or a
// move fails; then `beforeFailure`, when given, receives the result for the
// jobs archived until then.
QJsonObject renderProcessingJobs(const QString &workspace, const QString &batchExecutable, QString &error,
                                 QJsonObject *beforeFailure = nullptr, const RenderLimits &limits = {});

} // namespace orvo::server
