// A print held as possibly printed, on every road: a run (the server or a
// one-shot dispatch) is killed while a stand-in lp sends it, the server
// starts again and holds it. The error output, the job log (at once, while
// the pass goes on), the held sidecar, the REST listing, job detail and log
// query all name it by its automation job and spool id; the server's own
// resume (REST) or cancel (REST or one-shot), by either id, then releases
// it, and it prints exactly once more, or withdraws it, and it prints no
// more.

#include "server/Workspace.h"
#include "server/tests/OnceTestUtil.h"
#include "server/tests/RestTestUtil.h"
#include "tests/support/TestMain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <sys/types.h>

using namespace orvo::server;
using namespace orvo::server::test;

namespace {

// A print-spool job for printer P1, as the renderer spools it for an
// automation job (its sidecar names that job), in print-spool/<state>.
bool writeAutomationPrint(const QString &workspace, const QString &state, const QString &spoolId,
                          const QString &automationJobId)
{
    if (!writeSpoolJob(workspace, state, spoolId))
        return false;
    const QString path = workspace + QStringLiteral("/print-spool/%1/%2.pdf.job.json").arg(state, spoolId);
    QJsonObject sidecar = readObject(path);
    sidecar.insert(QStringLiteral("options"), QJsonObject{{QStringLiteral("automationJobId"), automationJobId}});
    return writeFile(path, QJsonDocument(sidecar).toJson());
}

// The heldJobs entries of the job log.
QList<QJsonObject> heldEntries(const QString &workspace)
{
    QList<QJsonObject> held;
    for (const QJsonObject &line : logLines(workspace)) {
        for (const QJsonValue &job : line.value(QLatin1String("heldJobs")).toArray())
            held.append(job.toObject());
    }
    return held;
}

} // namespace

class TestServerHeldPrint : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_ws;

    QString path(const QString &relative) const { return m_ws + QLatin1Char('/') + relative; }

    QStringList serverArguments() const { return dispatchServerArguments(m_ws); }

    // A one-shot run; its exit code and standard output.
    int runOnce(const QStringList &arguments, QByteArray *output)
    {
        QProcess process;
        process.start(QStringLiteral(ORVO_SERVER_PROGRAM), QStringList{QStringLiteral("--workspace"), m_ws} + arguments);
        if (!process.waitForFinished(20000))
            return -1;
        *output = process.readAllStandardOutput();
        return process.exitCode();
    }

private slots:
    void init()
    {
        m_ws = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'))
                                  .remove(QLatin1Char(',')));
        QString error;
        QVERIFY(ensureWorkspace(m_ws, error));
    }

    void heldPrintOnEveryRoad_data()
    {
        QTest::addColumn<bool>("oneShotKilled"); // else the server
        QTest::addColumn<bool>("oneShotRelease"); // else REST
        QTest::addColumn<QString>("action");      // "resume" or "cancel"
        QTest::addColumn<QString>("jobId");       // the automation job id or the spool id
        QTest::newRow("server killed, REST resume by job id") << false << false << "resume" << "J08";
        QTest::newRow("server killed, REST resume by spool id") << false << false << "resume" << "S-J08";
        QTest::newRow("server killed, REST cancel by job id") << false << false << "cancel" << "J08";
        QTest::newRow("one-shot killed, REST resume by job id") << true << false << "resume" << "J08";
        QTest::newRow("one-shot killed, one-shot cancel by spool id") << true << true << "cancel" << "S-J08";
    }

    void heldPrintOnEveryRoad()
    {
        QFETCH(bool, oneShotKilled);
        QFETCH(bool, oneShotRelease);
        QFETCH(QString, action);
        QFETCH(QString, jobId);
        const QString s08 = QStringLiteral("S-J08");
        const QString s09 = QStringLiteral("S-J09");
        SlowLp lp(m_ws + QStringLiteral("-lp"));
        QVERIFY(writeFile(path(QStringLiteral("automation/done/J08.json")), "{\"jobId\": \"J08\"}"));
        QVERIFY(writeAutomationPrint(m_ws, QStringLiteral("processing"), s08, QStringLiteral("J08")));
        QVERIFY(writeAutomationPrint(m_ws, QStringLiteral("processing"), s09, QStringLiteral("J09")));

        // Killed while lp sends S-J08; lp goes on, as the real one does.
        QString runner;
        if (oneShotKilled) {
            QProcess once;
            once.start(QStringLiteral(ORVO_SERVER_PROGRAM),
                       {QStringLiteral("--workspace"), m_ws, QStringLiteral("--dispatch-print-spool")});
            QTRY_COMPARE_WITH_TIMEOUT(lp.starts(), QStringList{s08}, 10000);
            runner = QStringLiteral("the one-shot run --dispatch-print-spool (process %1)").arg(once.processId());
            QCOMPARE(::kill(pid_t(once.processId()), SIGKILL), 0);
            QVERIFY(once.waitForFinished(10000));
        } else {
            ServerProcess first;
            QVERIFY(first.start(serverArguments()));
            QTRY_COMPARE_WITH_TIMEOUT(lp.starts(), QStringList{s08}, 10000);
            runner = QStringLiteral("the server (process %1)").arg(first.processId());
            first.killHard();
        }

        // The restart holds S-J08 and sends S-J09, whose lp waits: the hold
        // is on record already, before the pass ends.
        ServerProcess server;
        QVERIFY(server.start(serverArguments()));
        QTRY_COMPARE_WITH_TIMEOUT(lp.starts(), (QStringList{s08, s09}), 10000);
        QCOMPARE(heldEntries(m_ws).size(), 1);
        lp.go();
        QTRY_COMPARE_WITH_TIMEOUT(namedInJobLog(m_ws, {QStringLiteral("dispatchedJobs")}).value(s09), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(lp.prints().count(s08), 1, 10000);

        // The job log: by both ids, with the reason and when lp started.
        const QList<QJsonObject> held = heldEntries(m_ws);
        QCOMPARE(held.size(), 1);
        const QJsonObject entry = held.first();
        QCOMPARE(entry.value(QLatin1String("jobId")).toString(), s08);
        QCOMPARE(entry.value(QLatin1String("automationJobId")).toString(), QStringLiteral("J08"));
        QCOMPARE(entry.value(QLatin1String("state")).toString(), QStringLiteral("hold"));
        QVERIFY(entry.value(QLatin1String("mayHavePrinted")).toBool());
        const QString startedAt = entry.value(QLatin1String("dispatchStartedAt")).toString();
        QVERIFY(QDateTime::fromString(startedAt, Qt::ISODateWithMs).isValid());
        QVERIFY(entry.value(QLatin1String("heldAt")).toString() > startedAt);
        const QString reason = QStringLiteral("may have printed: %1 stopped while it was being sent to printer 'P1' "
                                              "(lp started at %2).")
                                   .arg(runner, startedAt);
        QCOMPARE(entry.value(QLatin1String("reason")).toString(), reason);

        // The error output: once, by both ids, with the run that stopped.
        const QByteArray line = "print of automation job 'J08' (spool id 'S-J08') " + reason.toUtf8();
        QCOMPARE(server.errorOutput().count(line), 1);
        QVERIFY(server.errorOutput().contains("held as '" + path(QStringLiteral("print-spool/hold/S-J08.pdf.job.json")).toUtf8()));
        QVERIFY(server.errorOutput().count("may have printed") == 1);

        // The held sidecar carries the same mark.
        const QJsonObject sidecar = readObject(path(QStringLiteral("print-spool/hold/S-J08.pdf.job.json")));
        for (const char *key : {"heldAt", "reason", "dispatchStartedAt"})
            QCOMPARE(sidecar.value(QLatin1String(key)), entry.value(QLatin1String(key)));
        QVERIFY(QFileInfo::exists(path(QStringLiteral("print-spool/hold/S-J08.pdf"))));

        // REST: the listing, the job's detail and the log query.
        const HttpAnswer listing = server.request(QStringLiteral("/automation/jobs"));
        QVERIFY(jq(listing.body, QStringLiteral("[.holdJobs[] | select(.jobId == \"S-J08\" and .automationJobId == \"J08\" "
                                                "and .mayHavePrinted == true and .reason == \"%1\")] | length == 1")
                                     .arg(reason)));
        const HttpAnswer detail = server.request(QStringLiteral("/automation/jobs/detail?jobId=J08"));
        QCOMPARE(detail.status, 200);
        QVERIFY(jq(detail.body, QStringLiteral(".totalMatches == 2 and .mayHavePrinted == true and "
                                               "([.jobs[] | select(.queue == \"automation\" and .state == \"done\")] | length == 1) and "
                                               "([.jobs[] | select(.queue == \"printSpool\" and .state == \"hold\" and .mayHavePrinted)] | length == 1)")));
        const HttpAnswer logs = server.request(QStringLiteral("/automation/logs?jobId=J08"));
        QVERIFY(jq(logs.body, QStringLiteral("[.entries[] | select(.heldJobs)] | length == 1")));

        // Not sent again by itself.
        QThread::msleep(300);
        QCOMPARE(lp.prints().count(s08), 1);
        QCOMPARE(lp.prints().count(s09), 1);

        // Released or withdrawn by the server's own operation; the answer
        // names what was done.
        QByteArray answer;
        if (oneShotRelease) {
            QCOMPARE(runOnce({QStringLiteral("--%1-job-id").arg(action), jobId}, &answer), 0);
        } else {
            const HttpAnswer posted = server.post(QStringLiteral("/automation/jobs/%1?jobId=%2").arg(action, jobId));
            QCOMPARE(posted.status, 200);
            answer = posted.body;
        }
        if (action == QLatin1String("resume")) {
            QVERIFY(jq(answer, QStringLiteral(".resumedJobs | length == 1 and .[0].jobId == \"S-J08\" and "
                                              ".[0].automationJobId == \"J08\" and .[0].state == \"incoming\" and "
                                              ".[0].releasedPossiblyPrinted == true")));
            // It prints exactly once more.
            QTRY_COMPARE_WITH_TIMEOUT(lp.prints().count(s08), 2, 10000);
            QTRY_COMPARE_WITH_TIMEOUT(namedInJobLog(m_ws, {QStringLiteral("dispatchedJobs")}).value(s08), 1, 10000);
            QCOMPARE(spoolSidecarNames(m_ws, QStringLiteral("done")),
                     (QStringList{QStringLiteral("S-J08.pdf.job.json"), QStringLiteral("S-J09.pdf.job.json")}));
            QVERIFY(jq(server.request(QStringLiteral("/automation/jobs/detail?jobId=J08")).body,
                       QStringLiteral("has(\"mayHavePrinted\") | not")));
        } else {
            QVERIFY(jq(answer, QStringLiteral(".canceledJobs | length == 1 and .[0].jobId == \"S-J08\" and "
                                              ".[0].automationJobId == \"J08\" and .[0].state == \"deleted\" and "
                                              "(.[0].withdrawnFromHold | endswith(\"/print-spool/hold/S-J08.pdf.job.json\"))")));
            QCOMPARE(spoolSidecarNames(m_ws, QStringLiteral("deleted")), QStringList{QStringLiteral("S-J08.pdf.job.json")});
            QVERIFY(QFileInfo::exists(path(QStringLiteral("print-spool/deleted/S-J08.pdf"))));
        }
        QCOMPARE(spoolSidecarNames(m_ws, QStringLiteral("hold")), QStringList());
        QThread::msleep(300);
        QCOMPARE(lp.prints().count(s08), action == QLatin1String("resume") ? 2 : 1);
        QCOMPARE(lp.prints().count(s09), 1);
        QCOMPARE(heldEntries(m_ws).size(), 1);
    }
};

ORVO_TEST_MAIN(TestServerHeldPrint)
#include "tst_server_held_print.moc"
