/*
 * Assembles the monitoring reports as JSON objects from the current job listing and the job log.
 * Each report gathers its data first and adds the common head afterwards, so createdAt is taken
 * after the reading, and a log failure yields an empty object. The status report builds on the
 * metrics and adds the alerts. Callers pass in an empty error string, since three of the reports
 * test that string to detect a failure.
 */
#include "server/MonitoringReports.h"

#include "server/JobLog.h"
#include "server/Listings.h"
#include "server/ServerCommon.h"
#include "server/ServerState.h"

#include <QDir>
#include <QJsonArray>
#include <QMap>

#include <algorithm>
#include <limits>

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

} // namespace

// totalJobs counts the whole listing, while latestJobs and recentEvents are cut by their own
// limits: with 40 jobs and a latestJobsLimit of 10, totalJobs is still 40. Both limits are
// repeated in the report so that a reader can tell a short list from a cut one.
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
    // Counted as the log was taken in; nothing is read again.
    JobLogTotals totals;
    if (!jobLogTotals(workspace, totals, error))
        return {};
    QJsonObject byState;
    QJsonObject byQueue;
    // One pass tallies each job twice. Three automation jobs, two incoming and one on hold, give
    // incoming 2 and hold 1 by state, and automation 3 by queue.
    for (const QJsonValue &job : jobs) {
        incrementJsonCount(byState, jsonText(job.toObject().value(QLatin1String("state"))));
        incrementJsonCount(byQueue, jsonText(job.toObject().value(QLatin1String("queue"))));
    }
    QJsonObject byType;
    for (auto it = totals.eventsByType.constBegin(); it != totals.eventsByType.constEnd(); ++it)
        byType.insert(it.key(), it.value());

    QJsonObject report = reportHead(workspace, "ORVO_LABEL_SERVER_METRICS");
    report.insert(QStringLiteral("totalJobs"), jobs.size());
    report.insert(QStringLiteral("totalEvents"), totals.entries);
    report.insert(QStringLiteral("jobsByState"), byState);
    report.insert(QStringLiteral("jobsByQueue"), byQueue);
    report.insert(QStringLiteral("eventsByType"), byType);
    // The total is a qint64 but is handed on as an int, so it is capped first: 3000000000 becomes
    // 2147483647 instead of a wrapped value.
    addSkippedLogLines(report, int(std::min<qint64>(totals.skippedLines, std::numeric_limits<int>::max())));
    return report;
}

QJsonObject automationStatus(const QString &workspace, QString &error)
{
    // An unreadable log ends the report here, before the alerts are gathered, so a status is not
    // given without its metrics.
    const QJsonObject metrics = automationMetrics(workspace, error);
    if (!error.isEmpty())
        return {};
    const QJsonArray alerts = automationAlerts(workspace).value(QLatin1String("alerts")).toArray();
    QString status = QStringLiteral("ready");
    // The worst severity wins in whatever order the alerts come: warning then critical gives
    // critical, and so does the reverse, because critical ends the loop before a warning could
    // replace it. Other severities leave the status alone but still count in alertCount.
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
    // A warning still counts as ready; only critical clears the flag.
    report.insert(QStringLiteral("ready"), status != QLatin1String("critical"));
    report.insert(QStringLiteral("alertCount"), alerts.size());
    report.insert(QStringLiteral("alerts"), alerts);
    // The complete metrics report, with its own format and createdAt, nested inside this one.
    report.insert(QStringLiteral("metrics"), metrics);
    return report;
}

QJsonObject automationActivity(const QString &workspace, int limit, const QString &jobId, QString &error)
{
    int skipped = 0;
    qint64 total = 0;
    // The total comes back separately from the items, so totalMatches can be larger than the list
    // that the limit allows.
    const QJsonArray items = jobLogActivity(workspace, limit, jobId, total, error, &skipped);
    if (!error.isEmpty())
        return {};
    QJsonObject report = reportHead(workspace, "ORVO_LABEL_SERVER_ACTIVITY");
    report.insert(QStringLiteral("jobId"), jobId);
    report.insert(QStringLiteral("limit"), limit);
    report.insert(QStringLiteral("totalMatches"), total);
    report.insert(QStringLiteral("activity"), items);
    addSkippedLogLines(report, skipped);
    return report;
}

} // namespace orvo::server
