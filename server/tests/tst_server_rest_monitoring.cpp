// The monitoring reports (summary, metrics, status, activity) of a running
// server over fixture workspaces.

#include "server/tests/RestTestUtil.h"
#include "tests/support/TestMain.h"

#include <QTemporaryDir>

using namespace orvo::server::test;

namespace {

// Log lines as the server and the designer write them.
QByteArray serverLine(const char *eventType, const char *createdAt, const char *jobsKey, const char *jobIds)
{
    // The ids are split at commas and empty pieces dropped, so "A,B" gives two job objects with a
    // comma between them and "" gives an empty array.
    QByteArray jobs;
    for (const QByteArray &id : QByteArray(jobIds).split(',')) {
        if (id.isEmpty())
            continue;
        if (!jobs.isEmpty())
            jobs += ',';
        // State and queue are the same whatever the event type; a complete entry also carries
        // 'processing' here. The file name is the id plus .json, so id A gives A.json, which the
        // activity test compares.
        jobs += "{'jobId':'" + id + "','state':'processing','queue':'automation','fileName':'" + id + ".json'}";
    }
    // The entry ends in a newline, so the results of several calls can be joined with + into a log
    // of one entry per line.
    return json(("{'format':'ORVO_LABEL_SERVER_LOG_ENTRY','eventType':'" + QByteArray(eventType) + "','createdAt':'"
                 + createdAt + "','" + jobsKey + "':[" + jobs + "]}\n")
                    .constData());
}

} // namespace

// Each test writes its fixture below m_ws and then calls report(), which starts a server of its
// own for one request. Two reports in one test thus come from two processes that read the same
// files. replacedLogWhileServing() is the exception: it keeps one server over several requests.
class TestServerRestMonitoring : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Set anew by init() for each test and data row; the directory itself is not created there.
    QString m_ws;

    QString path(const char *relative) const { return m_ws + QLatin1Char('/') + QLatin1String(relative); }

    // Answers with the plain body on status 200. Otherwise the status number and a blank come
    // before the body, so a refusal can be told from a report. A server that does not start gives
    // an empty array.
    QByteArray report(const QString &target)
    {
        ServerProcess server;
        if (!server.start({QStringLiteral("--workspace"), m_ws, QStringLiteral("--serve"), QStringLiteral("--port"),
                           QStringLiteral("0")}))
            return {};
        // The start entry is the newest line; drop it so reports see the fixture only.
        QFile::resize(path("logs/jobs.jsonl"), m_fixtureLogSize);
        // The request must come after the cut above. Since the log is back at its fixture length,
        // the next report() of the same test finds the same bytes, and the start entry of its
        // server is cut off at the same place.
        const HttpAnswer answer = server.request(target);
        return answer.status == 200 ? answer.body : QByteArray::number(answer.status) + ' ' + answer.body;
    }

    // Length in bytes of the log that writeLog() wrote. It stays 0 in tests without a log fixture,
    // and report() then empties the log altogether.
    qint64 m_fixtureLogSize = 0;

    void writeLog(const QByteArray &lines)
    {
        // QVERIFY returns from this helper alone, not from the calling test. The size is set after
        // the write, so a failed write leaves the former value.
        QVERIFY(writeFile(path("logs/jobs.jsonl"), lines));
        m_fixtureLogSize = lines.size();
    }

private slots:
    void init()
    {
        // m_dir lives as long as the test object, so each data row needs a directory name of its
        // own: "limit 2" of activity() gives "activity-limit_2". A test without rows has no tag
        // and its name ends in the dash, which emptyWorkspace() checks as "emptyWorkspace-".
        m_ws = m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char('-')
                              + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));
        // One object runs all the tests, so the size of an earlier fixture would otherwise be used
        // to cut the log of a test that writes none.
        m_fixtureLogSize = 0;
    }

    // Nothing is written beforehand, so this holds the reports to their form without data: zero
    // counts, empty lists and objects rather than absent keys, and the default limits, 10 for the
    // summary lists and 25 for the activity.
    void emptyWorkspace()
    {
        QVERIFY(jq(report(QStringLiteral("/automation/summary")), QStringLiteral(
            ".format == \"ORVO_LABEL_SERVER_SUMMARY\" and .schemaVersion == \"1.0\" and .totalJobs == 0 "
            "and .latestJobs == [] and .recentEvents == [] and .recentEventsLimit == 10 and .latestJobsLimit == 10 "
            "and .queues.automation.incoming == 0 and .queues.printSpool.reprint == 0 and (.workspace | endswith(\"emptyWorkspace-\"))")));
        QVERIFY(jq(report(QStringLiteral("/automation/metrics")), QStringLiteral(
            ".format == \"ORVO_LABEL_SERVER_METRICS\" and .totalJobs == 0 and .totalEvents == 0 "
            "and .jobsByState == {} and .jobsByQueue == {} and .eventsByType == {}")));
        QVERIFY(jq(report(QStringLiteral("/automation/status")), QStringLiteral(
            ".format == \"ORVO_LABEL_SERVER_STATUS\" and .status == \"ready\" and .ready == true and .alertCount == 0 "
            "and .metrics.format == \"ORVO_LABEL_SERVER_METRICS\"")));
        QVERIFY(jq(report(QStringLiteral("/automation/activity")), QStringLiteral(
            ".format == \"ORVO_LABEL_SERVER_ACTIVITY\" and .totalMatches == 0 and .limit == 25 and .jobId == \"\" "
            "and .activity == []")));
    }

    // The folder of a file decides its queue and state. A job in error gives a critical alert, one
    // in hold a warning and one in processing an info; the report takes the gravest. Readiness is
    // lost with a critical alert, while a warning or an info leaves it true.
    void statusFromAlerts_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("check");
        // The hold file is there to show the order: the critical alert comes first and the other
        // is still counted.
        QTest::newRow("error") << QStringList{"automation/error/e.json", "automation/hold/h.json"}
                               << ".status == \"critical\" and .ready == false and .alerts[0].code == \"automation_errors\" "
                                  "and .alerts[0].severity == \"critical\" and .alertCount == 2";
        QTest::newRow("hold and processing") << QStringList{"automation/hold/h.json", "automation/processing/p.json"}
                                             << ".status == \"warning\" and .ready == true and .alertCount == 2 "
                                                "and ([.alerts[].severity] == [\"warning\",\"info\"])";
        QTest::newRow("processing only") << QStringList{"automation/processing/p.json"}
                                         << ".status == \"ready\" and .ready == true and .alertCount == 1";
        QTest::newRow("print-spool error") << QStringList{"print-spool/error/x.pdf.job.json"}
                                           << ".status == \"critical\" and .alerts[0].code == \"print_spool_errors\" "
                                              "and .metrics.jobsByQueue.printSpool == 1";
    }

    void statusFromAlerts()
    {
        QFETCH(QStringList, files);
        // The files share the job id J on purpose of simplicity; what the rows tell apart is the
        // folder.
        for (const QString &file : files)
            QVERIFY(writeFile(m_ws + QLatin1Char('/') + file, json("{'jobId':'J'}")));
        QFETCH(QString, check);
        QVERIFY(jq(report(QStringLiteral("/automation/status")), check));
    }

    void summaryAndMetrics()
    {
        QVERIFY(writeFile(path("automation/done/old.json"), json("{'jobId':'OLD'}")));
        // With a modification time one day back, old.json must come last in latestJobs, at index
        // 2. The other two are written moments apart, so the check leaves their order open.
        setModified(path("automation/done/old.json"), QDateTime::currentDateTimeUtc().addDays(-1));
        QVERIFY(writeFile(path("automation/incoming/new.json"), json("{'jobId':'NEW'}")));
        // A file that cannot be parsed still counts as a job: it is one of the three in totalJobs
        // and the one under "error" in jobsByState.
        QVERIFY(writeFile(path("automation/error/bad.json"), "not json"));
        // The third line has another shape than the server's own, with 'timestamp' in place of
        // 'createdAt' and no 'format', and must be counted as an event all the same.
        writeLog(serverLine("server.claim", "2025-01-01T00:00:00.000Z", "claimedJobs", "A,B")
                 + serverLine("server.complete", "2025-01-01T00:00:01.000Z", "completedJobs", "A")
                 + json("{'timestamp':'2025-01-01T00:00:02.000Z','eventType':'quill.operator.move','action':'move'}\n"));

        // A limit of 0 means no cut: latestJobs=0 still lists all three jobs. recentEvents=2 keeps
        // the last two of the three log lines, in log order.
        QVERIFY(jq(report(QStringLiteral("/automation/summary?latestJobs=0&recentEvents=2")), QStringLiteral(
            ".totalJobs == 3 and ([.latestJobs[].fileName] | .[2] == \"old.json\") and .latestJobsLimit == 0 "
            "and .recentEventsLimit == 2 and ([.recentEvents[].eventType] == [\"server.complete\",\"quill.operator.move\"])")));
        // A value that is no number falls back to the default of 10, whereas a negative one
        // becomes 0 and so lifts the limit: all three events are listed.
        QVERIFY(jq(report(QStringLiteral("/automation/summary?latestJobs=x&recentEvents=-4")), QStringLiteral(
            ".latestJobsLimit == 10 and .recentEventsLimit == 0 and (.recentEvents | length) == 3")));
        // The objects are compared as a whole, so states and queues without a job must be left
        // out, not given as 0.
        QVERIFY(jq(report(QStringLiteral("/automation/metrics")), QStringLiteral(
            ".totalJobs == 3 and .totalEvents == 3 and .jobsByState == {\"incoming\":1,\"done\":1,\"error\":1} "
            "and .jobsByQueue == {\"automation\":3} "
            "and .eventsByType == {\"server.claim\":1,\"server.complete\":1,\"quill.operator.move\":1}")));
    }

    void activity_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("check");
        // The five entries are A and B from the claim, A from the completion, and C and D from the
        // retry. The time of an entry is the createdAt of its log line.
        QTest::newRow("all") << "" << ".totalMatches == 5 and (.activity | length) == 5 and .activity[0] == "
                                      "{\"timestamp\":\"2025-01-01T00:00:00.000Z\",\"eventType\":\"server.claim\",\"jobId\":\"A\","
                                      "\"state\":\"processing\",\"queue\":\"automation\",\"fileName\":\"A.json\"}";
        QTest::newRow("job A") << "?jobId=A" << ".jobId == \"A\" and .totalMatches == 2 and ([.activity[].eventType] == "
                                                "[\"server.claim\",\"server.complete\"])";
        // W does stand in the log, but under waitingJobs, and jobs that merely wait make no
        // activity.
        QTest::newRow("only waiting") << "?jobId=W" << ".totalMatches == 0";
        // totalMatches counts before the cut, so it stays 5 while the list keeps the last two
        // entries.
        QTest::newRow("limit 2") << "?limit=2" << ".totalMatches == 5 and .limit == 2 and ([.activity[].jobId] == [\"C\",\"D\"])";
        QTest::newRow("negative limit") << "?limit=-1" << ".limit == 0 and (.activity | length) == 5";
    }

    void activity()
    {
        writeLog(serverLine("server.claim", "2025-01-01T00:00:00.000Z", "claimedJobs", "A,B")
                 + serverLine("server.hotfolderWait", "2025-01-01T00:00:01.000Z", "waitingJobs", "W")
                 + serverLine("server.complete", "2025-01-01T00:00:02.000Z", "completedJobs", "A")
                 + serverLine("server.retry", "2025-01-01T00:00:03.000Z", "retriedJobs", "C,D"));
        QFETCH(QString, query);
        QFETCH(QString, check);
        QVERIFY(jq(report(QStringLiteral("/automation/activity") + query), check));
    }

    // A log replaced while the server runs is read again (a large one in
    // steps, between which other requests are served): the reports count
    // the new log, and a query that came meanwhile is answered from it.
    void replacedLogWhileServing()
    {
        // This test cannot use report(): the process has to outlive the change of the log. Its
        // start entry is not cut off either, and is the one event counted first.
        ServerProcess server;
        QVERIFY(server.start({QStringLiteral("--workspace"), m_ws, QStringLiteral("--serve"), QStringLiteral("--port"),
                              QStringLiteral("0")}));
        QVERIFY(jq(server.request(QStringLiteral("/automation/metrics")).body, QStringLiteral(".totalEvents == 1")));
        QByteArray lines;
        const int count = 30000; // about 5 MB
        // Odd numbers give claims and even ones completions, 15000 of each. As 1000 is even, an id
        // keeps its parity: J7 comes from 7, 1007 and so on, 30 times and always as a claim. The
        // last completion is number 29998, hence J998 in the log query below.
        for (int i = 0; i < count; ++i) {
            const QByteArray id = "J" + QByteArray::number(i % 1000);
            lines += serverLine(i % 2 ? "server.claim" : "server.complete", "2025-01-01T00:00:00.000Z",
                                i % 2 ? "claimedJobs" : "completedJobs", id.constData());
        }
        // The new log is written in full under another name before it takes the place of the old
        // one.
        QVERIFY(writeFile(path("logs/jobs.new"), lines));
        QVERIFY(orvo::files::replaceFile(path("logs/jobs.new"), path("logs/jobs.jsonl")));
        QVERIFY(jq(server.request(QStringLiteral("/automation/metrics")).body, QStringLiteral(
            ".totalEvents == 30000 and .eventsByType == {\"server.claim\":15000,\"server.complete\":15000}")));
        QVERIFY(jq(server.request(QStringLiteral("/automation/activity?jobId=J7&limit=2")).body, QStringLiteral(
            ".totalMatches == 30 and ([.activity[].eventType] == [\"server.claim\",\"server.claim\"])")));
        QVERIFY(jq(server.request(QStringLiteral("/automation/logs?limit=1&eventType=server.complete")).body,
                   QStringLiteral(".entries[0].completedJobs[0].jobId == \"J998\"")));
        QCOMPARE(server.request(QStringLiteral("/health")).status, 200);
    }

    // A damaged line does not hide the rest of the log.
    void damagedLogLine()
    {
        // The torn line stands between two good ones, so the check covers reading on after the
        // damage as well as before it.
        writeLog(serverLine("server.claim", "2025-01-01T00:00:00.000Z", "claimedJobs", "A") + "{\"torn\":\n"
                 + serverLine("server.complete", "2025-01-01T00:00:01.000Z", "completedJobs", "A"));
        QVERIFY(jq(report(QStringLiteral("/automation/metrics")),
                   QStringLiteral(".totalEvents == 2 and .skippedLogLines == 1")));
        // The skipped line is reported under a job filter too, although it cannot be assigned to a
        // job.
        QVERIFY(jq(report(QStringLiteral("/automation/activity?jobId=A")),
                   QStringLiteral(".totalMatches == 2 and .skippedLogLines == 1")));
    }
};

ORVO_TEST_MAIN(TestServerRestMonitoring)
#include "tst_server_rest_monitoring.moc"
