#pragma once

// The validation worker: checks every processing job of both queues and
// archives it to done or error, rendering nothing.

#include <QJsonObject>
#include <QString>

namespace orvo::server {

// Returns {"processedJobs": [...], "failedJobs": [...]}, or an empty object
// with the error text set when a move fails; then `beforeFailure`, when
// given, receives the same object for the jobs archived until then.
QJsonObject processProcessingJobs(const QString &workspace, QString &error,
                                  QJsonObject *beforeFailure = nullptr);

} // namespace orvo::server
