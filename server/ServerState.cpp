/*
 * Builds the JSON documents that describe a workspace at the moment of the call: a general
 * snapshot and a list of the conditions that need attention. Both ask queueState for the counts of
 * the automation and print-spool queues and stamp the result with the time and the absolute path.
 * Nothing is kept here between calls. The snapshot also serves as the base of operation records,
 * to which callers add their own keys before they write it out.
 */
#include "server/ServerState.h"

#include "server/Listings.h"
#include "server/PassGate.h"
#include "server/ServerCommon.h"
#include "server/Validation.h"
#include "server/Workspace.h"

#include <QDir>
#include <QFileInfo>

namespace orvo::server {

// A list kept by hand beside the router's table, which does not consult it. A route added there
// works without an entry here, but clients that read the state document will not learn of it.
QStringList advertisedEndpoints()
{
    // The last route is advertised for clients; the router answers it 404.
    return {QStringLiteral("GET /health"),
            QStringLiteral("GET /state"),
            QStringLiteral("GET /automation/schema"),
            QStringLiteral("GET /automation/summary"),
            QStringLiteral("GET /automation/metrics"),
            QStringLiteral("GET /automation/activity"),
            QStringLiteral("GET /automation/alerts"),
            QStringLiteral("GET /automation/status"),
            QStringLiteral("GET /automation/jobs"),
            QStringLiteral("GET /automation/jobs/detail"),
            QStringLiteral("GET /automation/logs"),
            QStringLiteral("POST /automation/jobs"),
            QStringLiteral("POST /automation/jobs/validate"),
            QStringLiteral("POST /automation/jobs/claim"),
            QStringLiteral("POST /automation/jobs/process"),
            QStringLiteral("POST /automation/jobs/render"),
            QStringLiteral("POST /print-spool/jobs/dispatch"),
            QStringLiteral("POST /automation/jobs/complete"),
            QStringLiteral("POST /automation/jobs/fail"),
            QStringLiteral("POST /automation/jobs/prioritize"),
            QStringLiteral("POST /automation/jobs/pause"),
            QStringLiteral("POST /automation/jobs/resume"),
            QStringLiteral("POST /automation/jobs/delete"),
            QStringLiteral("POST /automation/jobs/duplicate"),
            QStringLiteral("POST /automation/jobs/retry"),
            QStringLiteral("POST /automation/jobs/reprint"),
            QStringLiteral("POST /automation/jobs/cancel"),
            QStringLiteral("POST /automation/preview")};
}

QJsonObject serverState(const QString &workspace, const QString &mode)
{
    const QDir root(workspace);
    QJsonArray folders;
    // Joined to the workspace text as it was given: for a workspace "data" these paths stay
    // relative, while the "workspace" entry below is made absolute.
    for (const QString &folder : workspaceFolders())
        folders.append(workspace + QLatin1Char('/') + folder);
    QJsonObject queues;
    queues.insert(QStringLiteral("automation"), queueState(root, QStringLiteral("automation")));
    // The key in the document is "printSpool" but the queue is asked for as "print-spool". The two
    // spellings are not interchangeable.
    queues.insert(QStringLiteral("printSpool"), queueState(root, QStringLiteral("print-spool")));

    QJsonObject state;
    state.insert(QStringLiteral("format"), QStringLiteral("ORVO_LABEL_SERVER_STATE"));
    state.insert(QStringLiteral("schemaVersion"), QStringLiteral("1.0"));
    state.insert(QStringLiteral("mode"), mode);
    // A fixed word that does not follow the pass lock. Passes that are held up show in the health
    // answer and in the alerts instead.
    state.insert(QStringLiteral("status"), QStringLiteral("ready"));
    state.insert(QStringLiteral("workspace"), QFileInfo(workspace).absoluteFilePath());
    state.insert(QStringLiteral("createdAt"), utcNowText());
    state.insert(QStringLiteral("endpoints"), QJsonArray::fromStringList(advertisedEndpoints()));
    state.insert(QStringLiteral("automationJobSchema"), automationJobSchema());
    state.insert(QStringLiteral("folders"), folders);
    state.insert(QStringLiteral("queues"), queues);
    // Only a scan lists the incoming jobs one by one. The modes "rest", "queue" and "claim" do
    // without the list and give the state of the queues alone.
    if (mode == QLatin1String("scan"))
        state.insert(QStringLiteral("incomingJobs"), incomingJobs(root));
    return state;
}

void appendQueueAlert(QJsonArray &alerts, const QString &code, const QString &severity,
                      const QString &queue, const QString &state, int count)
{
    // A queue state without jobs gives no alert, so an empty list means that none of the watched
    // conditions holds.
    if (count <= 0)
        return;
    QJsonObject alert;
    alert.insert(QStringLiteral("code"), code);
    alert.insert(QStringLiteral("severity"), severity);
    alert.insert(QStringLiteral("queue"), queue);
    alert.insert(QStringLiteral("state"), state);
    alert.insert(QStringLiteral("count"), count);
    alerts.append(alert);
}

QJsonObject automationAlerts(const QString &workspace)
{
    const QDir root(workspace);
    const QJsonObject automation = queueState(root, QStringLiteral("automation"));
    const QJsonObject printSpool = queueState(root, QStringLiteral("print-spool"));
    const QString a = QStringLiteral("automation");
    const QString p = QStringLiteral("printSpool");
    const QString critical = QStringLiteral("critical");
    const QString warning = QStringLiteral("warning");
    // A state that is missing from the counts, or is not a number, reads as 0 and so raises no
    // alert.
    auto count = [](const QJsonObject &counts, const char *state) {
        return counts.value(QLatin1String(state)).toInt();
    };
    QJsonArray alerts;
    // Passes held up by another process's pass lock come first: while they
    // last nothing moves.
    const QJsonObject heldUp = PassGate::instance().heldUp();
    if (!heldUp.isEmpty()) {
        QJsonObject alert;
        alert.insert(QStringLiteral("code"), QStringLiteral("pass_lock_held"));
        alert.insert(QStringLiteral("severity"), heldUp.value(QLatin1String("severity")));
        alert.insert(QStringLiteral("queue"), QStringLiteral("workspace"));
        alert.insert(QStringLiteral("state"), QStringLiteral("waiting"));
        // The lock is one condition, so the count is 1 and not the number of jobs that wait behind
        // it.
        alert.insert(QStringLiteral("count"), 1);
        // A key that the gate did not supply reads as undefined, and Qt leaves such a key out of
        // the object instead of writing null.
        for (const char *key : {"holder", "since", "waitedMs", "message"})
            alert.insert(QLatin1String(key), heldUp.value(QLatin1String(key)));
        alerts.append(alert);
    }
    // The calls set the order of the alerts in the document. The queue name and the counts are
    // passed separately, so each call must pair `a` with the automation counts and `p` with the
    // print-spool counts.
    appendQueueAlert(alerts, QStringLiteral("automation_errors"), critical, a, QStringLiteral("error"), count(automation, "error"));
    appendQueueAlert(alerts, QStringLiteral("automation_holds"), warning, a, QStringLiteral("hold"), count(automation, "hold"));
    appendQueueAlert(alerts, QStringLiteral("automation_retries"), warning, a, QStringLiteral("retry"), count(automation, "retry"));
    appendQueueAlert(alerts, QStringLiteral("automation_reprints"), warning, a, QStringLiteral("reprint"), count(automation, "reprint"));
    appendQueueAlert(alerts, QStringLiteral("automation_processing"), QStringLiteral("info"), a, QStringLiteral("processing"), count(automation, "processing"));
    appendQueueAlert(alerts, QStringLiteral("print_spool_errors"), critical, p, QStringLiteral("error"), count(printSpool, "error"));
    appendQueueAlert(alerts, QStringLiteral("print_spool_holds"), warning, p, QStringLiteral("hold"), count(printSpool, "hold"));

    QJsonObject document;
    document.insert(QStringLiteral("format"), QStringLiteral("ORVO_LABEL_SERVER_ALERTS"));
    document.insert(QStringLiteral("schemaVersion"), QStringLiteral("1.0"));
    document.insert(QStringLiteral("workspace"), QFileInfo(workspace).absoluteFilePath());
    document.insert(QStringLiteral("createdAt"), utcNowText());
    document.insert(QStringLiteral("alertCount"), alerts.size());
    document.insert(QStringLiteral("alerts"), alerts);
    return document;
}

void incrementJsonCount(QJsonObject &counts, const QString &key)
{
    // Entries without a name are not counted, so no total gathers under an empty key.
    if (key.isEmpty())
        return;
    const QJsonValue value = counts.value(key);
    // A key that is missing or holds something other than a number starts from 0, so its first
    // count is 1. A stored 2 becomes 3, and a stored 2.7 is cut to 2 first and also becomes 3.
    const qint64 current = value.isDouble() ? qint64(value.toDouble()) : 0;
    counts.insert(key, current + 1);
}

} // namespace orvo::server
