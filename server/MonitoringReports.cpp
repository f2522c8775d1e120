#include "server/MonitoringReports.h"

#include "server/JobLog.h"
#include "server/Listings.h"
#include "server/ServerCommon.h"
#include "server/ServerState.h"

#include <QDir>
#include <QJsonArray>
#include <QMap>

namespace orvo::server {

namespace {

QJsonObject reportHead(const QString &workspace, const char *format)
{
    QJsonObject report;
    report.insert(QStringLiteral("format"), QString::fromLatin1(format));
    report.insert(QStringLiteral("schemaVersion"), QStringLiteral("1.0"));
    report.insert(QStringLiteral("workspace"), QDir(workspace).absolutePath());
    report.insert(QStringLiteral("createdAt"), utcNowText());
    return report;
}

const char *const kActivityArrays[] = {"incomingJobs", "claimedJobs", "processedJobs", "failedJobs",
                                       "completedJobs", "prioritizedJobs", "pausedJobs", "resumedJobs",
                                       "deletedJobs", "duplicatedJobs", "renderedJobs", "dispatchedJobs",
                                       "retriedJobs", "reprintedJobs", "canceledJobs"};

QJsonObject activityItem(const QString &timestamp, const QString &eventType, const QJsonObject &job)
{
    QJsonObject item;
    item.insert(QStringLiteral("timestamp"), timestamp);
    item.insert(QStringLiteral("eventType"), eventType);
    item.insert(QStringLiteral("jobId"), jsonText(job.value(QLatin1String("jobId"))));
    item.insert(QStringLiteral("state"), jsonText(job.value(QLatin1String("state"))));
    item.insert(QStringLiteral("queue"), jsonText(job.value(QLatin1String("queue"))));
    item.insert(QStringLiteral("fileName"), jsonText(job.value(QLatin1String("fileName"))));
    return item;
}

} // namespace

QJsonObject automationSummary(const QString &workspace, int latestJobsLimit, int recentEventsLimit,
                              QString &error)
{
    const QDir root(workspace);
    const QJsonArray jobs = allJobs(root);
    int skipped = 0;
    const QJsonArray events = jobLogEntries(workspace, recentEventsLimit, QString(), QString(), error, &skipped);
    if (!error.isEmpty())
        return {};
    QJsonObject queues;
    queues.insert(QStringLiteral("automation"), queueState(root, QStringLiteral("automation")));
    queues.insert(QStringLiteral("printSpool"), queueState(root, QStringLiteral("print-spool")));

    QJsonObject report = reportHead(workspace, "ORVO_LABEL_SERVER_SUMMARY");
    report.insert(QStringLiteral("queues"), queues);
    report.insert(QStringLiteral("totalJobs"), jobs.size());
    report.insert(QStringLiteral("latestJobs"), sortedLimitedJobs(jobs, QStringLiteral("-modifiedAt"), latestJobsLimit));
    report.insert(QStringLiteral("recentEvents"), events);
    report.insert(QStringLiteral("recentEventsLimit"), recentEventsLimit);
    report.insert(QStringLiteral("latestJobsLimit"), latestJobsLimit);
    addSkippedLogLines(report, skipped);
    return report;
}

QJsonObject automationMetrics(const QString &workspace, QString &error)
{
    const QJsonArray jobs = allJobs(QDir(workspace));
    // The whole log is counted as it streams by; its entries are not kept.
    int skipped = 0;
    int totalEvents = 0;
    QMap<QString, int> eventCounts;
    const bool read = visitJobLogEntries(
        workspace,
        [&](const QJsonObject &entry) {
            ++totalEvents;
            const QString type = jsonText(entry.value(QLatin1String("eventType")));
            if (!type.isEmpty())
                ++eventCounts[type];
        },
        error, &skipped);
    if (!read || !error.isEmpty())
        return {};
    QJsonObject byState;
    QJsonObject byQueue;
    for (const QJsonValue &job : jobs) {
        incrementJsonCount(byState, jsonText(job.toObject().value(QLatin1String("state"))));
        incrementJsonCount(byQueue, jsonText(job.toObject().value(QLatin1String("queue"))));
    }
    QJsonObject byType;
    for (auto it = eventCounts.constBegin(); it != eventCounts.constEnd(); ++it)
        byType.insert(it.key(), it.value());

    QJsonObject report = reportHead(workspace, "ORVO_LABEL_SERVER_METRICS");
    report.insert(QStringLiteral("totalJobs"), jobs.size());
    report.insert(QStringLiteral("totalEvents"), totalEvents);
    report.insert(QStringLiteral("jobsByState"), byState);
    report.insert(QStringLiteral("jobsByQueue"), byQueue);
    report.insert(QStringLiteral("eventsByType"), byType);
    addSkippedLogLines(report, skipped);
    return report;
}

QJsonObject automationStatus(const QString &workspace, QString &error)
{
    const QJsonObject metrics = automationMetrics(workspace, error);
    if (!error.isEmpty())
        return {};
    const QJsonArray alerts = automationAlerts(workspace).value(QLatin1String("alerts")).toArray();
    QString status = QStringLiteral("ready");
    for (const QJsonValue &alert : alerts) {
        const QString severity = jsonText(alert.toObject().value(QLatin1String("severity")));
        if (severity == QLatin1String("critical")) {
            status = QStringLiteral("critical");
            break;
        }
        if (severity == QLatin1String("warning"))
            status = QStringLiteral("warning");
    }
    QJsonObject report = reportHead(workspace, "ORVO_LABEL_SERVER_STATUS");
    report.insert(QStringLiteral("status"), status);
    report.insert(QStringLiteral("ready"), status != QLatin1String("critical"));
    report.insert(QStringLiteral("alertCount"), alerts.size());
    report.insert(QStringLiteral("alerts"), alerts);
    report.insert(QStringLiteral("metrics"), metrics);
    return report;
}

QJsonObject automationActivity(const QString &workspace, int limit, const QString &jobId, QString &error)
{
    int skipped = 0;
    const QJsonArray entries = jobLogEntries(workspace, 0, QString(), jobId, error, &skipped);
    if (!error.isEmpty())
        return {};
    auto matches = [&](const QJsonObject &job) {
        return jobId.isEmpty() || jsonText(job.value(QLatin1String("jobId"))) == jobId;
    };
    QJsonArray items;
    for (const QJsonValue &value : entries) {
        const QJsonObject entry = value.toObject();
        // Server lines carry their time as "createdAt"; other writers use "timestamp".
        QString timestamp = jsonText(entry.value(QLatin1String("createdAt")));
        if (timestamp.isEmpty())
            timestamp = jsonText(entry.value(QLatin1String("timestamp")));
        const QString eventType = jsonText(entry.value(QLatin1String("eventType")));
        const QJsonValue queued = entry.value(QLatin1String("queuedJob"));
        if (queued.isObject() && matches(queued.toObject()))
            items.append(activityItem(timestamp, eventType, queued.toObject()));
        for (const char *key : kActivityArrays) {
            for (const QJsonValue &job : entry.value(QLatin1String(key)).toArray()) {
                if (matches(job.toObject()))
                    items.append(activityItem(timestamp, eventType, job.toObject()));
            }
        }
    }
    QJsonObject report = reportHead(workspace, "ORVO_LABEL_SERVER_ACTIVITY");
    report.insert(QStringLiteral("jobId"), jobId);
    report.insert(QStringLiteral("limit"), limit);
    report.insert(QStringLiteral("totalMatches"), items.size());
    report.insert(QStringLiteral("activity"), limitedLogEntries(items, limit));
    addSkippedLogLines(report, skipped);
    return report;
}

} // namespace orvo::server
