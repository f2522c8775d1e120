#pragma once

// Read-only monitoring reports computed afresh from the queue folders and the
// job log: summary, metrics, status and the activity timeline. Each returns
// an empty object with the error text set when the job log cannot be read.

#include <QJsonObject>
#include <QString>

namespace orvo::server {

QJsonObject automationSummary(const QString &workspace, int latestJobsLimit, int recentEventsLimit,
                              QString &error);
QJsonObject automationMetrics(const QString &workspace, QString &error);
QJsonObject automationStatus(const QString &workspace, QString &error);
QJsonObject automationActivity(const QString &workspace, int limit, const QString &jobId, QString &error);

} // namespace orvo::server
