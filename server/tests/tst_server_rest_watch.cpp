// The hot-folder claim in the long-running modes: the watcher alone and
// with the REST server, waits, the run at start and failing passes.

#include "server/tests/RestTestUtil.h"
#include "tests/support/TestMain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

using namespace orvo::server::test;

// Starts the real server program with different hot-folder options and watches what it does to the
// incoming folders. Each test drops job files, waits for them to move to processing, and then
// reads the event log, and in some tests server-state.json, to see what was recorded. Timing
// carries much of the proof: poll interval and minimum age are chosen so that only the behaviour
// under test can explain the result. init() gives each test a workspace of its own, which path()
// and args() refer to.
class TestServerRestWatch : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_ws;

    QString path(const char *relative) const { return m_ws + QLatin1Char('/') + QLatin1String(relative); }
    QStringList args(const QStringList &extra) const { return QStringList{QStringLiteral("--workspace"), m_ws} + extra; }

private slots:
    void init()
    {
        m_ws = m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction()));
    }

    // Started with a long interval, the claim still runs once at start.
    void watcherClaimsAtStart()
    {
        // The job lies in incoming before the server starts. With a poll interval of 60000 ms and
        // a wait of 5000 ms below, only the run at start can claim it; a minimum age of 0 keeps it
        // from being held back as too young.
        QVERIFY(writeFile(path("automation/incoming/j1.json"), json("{'jobId':'J1'}")));
        ServerProcess server;
        QVERIFY(server.start(args({"--watch-hotfolders", "--poll-ms", "60000", "--min-age-ms", "0"})));
        // Without --serve there is no REST part, so the start state has no host.
        QVERIFY(jq(orvo::server::compactJson(server.startState()), QStringLiteral(
            ".mode == \"hotfolder-watch\" and .pollMs == 60000 and .minAgeMs == 0 and .processWorker == false "
            "and .renderWorker == false and .dispatchWorker == false and (has(\"host\") | not)")));
        QTRY_COMPARE_WITH_TIMEOUT(namesIn(path("automation/processing")), QStringList{QStringLiteral("j1.json")}, 5000);
        // Retried because the job can be seen in processing before its log line is written. The
        // exact list also shows that the claim was logged once.
        QTRY_COMPARE(logEventTypes(m_ws), (QStringList{QStringLiteral("server.ready"), QStringLiteral("server.hotfolderClaim")}));
        const QJsonObject line = logLines(m_ws).last();
        QCOMPARE(line.value(QLatin1String("mode")).toString(), QStringLiteral("hotfolder-watch"));
        QCOMPARE(line.value(QLatin1String("claimedJobs")).toArray().first().toObject().value(QLatin1String("jobId")).toString(),
                 QStringLiteral("J1"));
        QVERIFY(jq(readFile(path("server-state.json")), QStringLiteral(".mode == \"hotfolder-watch\" and .claimedJobs[0].jobId == \"J1\"")));
    }

    // A young file waits; the wait is logged once per change of the waiting set.
    void restServerWithHotFolderWaits()
    {
        ServerProcess server;
        // A must stay young until B is seen too, also on a busy machine.
        QVERIFY(server.start(args({"--serve", "--port", "0", "--watch-hotfolders", "--poll-ms", "0", "--min-age-ms", "2500"})));
        // The start state shows the interval as it was asked for, here 0, and not the one the
        // timer runs at.
        QVERIFY(jq(orvo::server::compactJson(server.startState()),
                   QStringLiteral(".hotFolderWatch == true and .pollMs == 0 and .minAgeMs == 2500")));
        QVERIFY(writeFile(path("automation/incoming/a.json"), json("{'jobId':'A'}")));
        // The two entries are server.ready and the first wait, for A alone. B must not be dropped
        // before this, or both could fall into one wait entry.
        QTRY_COMPARE(logEventTypes(m_ws).size(), 2);
        // Several passes go by with the same waiting set, and none of them may add an entry. At
        // 400 ms plus the time to notice B, A is still well below its 2500 ms.
        QTest::qWait(400);
        QVERIFY(writeFile(path("automation/incoming/b.json"), json("{'jobId':'B'}")));
        QTRY_COMPARE_WITH_TIMEOUT(namesIn(path("automation/processing")).size(), 2, 8000);
        QTRY_COMPARE(logEventTypes(m_ws).constLast(), QStringLiteral("server.hotfolderClaim"));
        const QStringList types = logEventTypes(m_ws);
        // ready, wait (A), wait (A, B), then one or two claims as each file comes of age.
        QVERIFY2(types.count(QStringLiteral("server.hotfolderWait")) <= 3, qPrintable(types.join(u',')));
        // A third wait is allowed above because A comes of age first: once it is claimed, the
        // waiting set shrinks from A and B to B alone, which may count as a change too.
        QCOMPARE(types.mid(0, 3), (QStringList{QStringLiteral("server.ready"), QStringLiteral("server.hotfolderWait"),
                                               QStringLiteral("server.hotfolderWait")}));
        const QList<QJsonObject> lines = logLines(m_ws);
        QCOMPARE(lines.at(1).value(QLatin1String("waitingJobs")).toArray().size(), 1);
        QCOMPARE(lines.at(2).value(QLatin1String("waitingJobs")).toArray().size(), 2);
        // A pass that claims nothing leaves the claimedJobs key out.
        QVERIFY(!lines.at(1).contains(QLatin1String("claimedJobs")));
        QCOMPARE(server.request(QStringLiteral("/health")).status, 200);
    }

    // Interval and age are given but --watch-hotfolders is not. With both at 0 a watching server
    // would have claimed the job well within the 500 ms, so the untouched file shows that the two
    // options alone do not switch the claim on.
    void restServerAloneNeverClaims()
    {
        QVERIFY(writeFile(path("automation/incoming/a.json"), json("{'jobId':'A'}")));
        ServerProcess server;
        QVERIFY(server.start(args({"--serve", "--port", "0", "--poll-ms", "0", "--min-age-ms", "0"})));
        QTest::qWait(500);
        QCOMPARE(namesIn(path("automation/incoming")), QStringList{QStringLiteral("a.json")});
        QCOMPARE(logEventTypes(m_ws), QStringList{QStringLiteral("server.ready")});
    }

    // A failing pass is reported once, recorded, and the server keeps serving.
    void failingPassKeepsServing()
    {
        ServerProcess server;
        QVERIFY(server.start(args({"--serve", "--port", "0", "--watch-hotfolders", "--poll-ms", "0", "--min-age-ms", "0"})));
        QVERIFY(QDir(path("automation/processing")).removeRecursively());
        // The plain file must be in place before the job is dropped, or a pass could claim the job
        // first and nothing would fail.
        QVERIFY(writeFile(path("automation/processing"), "in the way"));
        QVERIFY(writeFile(path("automation/incoming/a.json"), json("{'jobId':'A'}")));
        QTRY_COMPARE(logEventTypes(m_ws).size(), 2);
        QTest::qWait(800); // some sixteen more failing ticks
        // Still two entries after the extra ticks: the same failure, repeated, is not logged
        // again.
        QCOMPARE(logEventTypes(m_ws), (QStringList{QStringLiteral("server.ready"), QStringLiteral("server.workerError")}));
        const QJsonObject line = logLines(m_ws).last();
        QCOMPARE(line.value(QLatin1String("worker")).toString(), QStringLiteral("hotFolderClaim"));
        const QString message = line.value(QLatin1String("error")).toString();
        QVERIFY(!message.isEmpty());
        // The recorded mode is hotfolder-watch although the server runs with --serve, because the
        // state describes the pass and not the program's mode.
        QVERIFY(jq(readFile(path("server-state.json")),
                   QStringLiteral(".mode == \"hotfolder-watch\" and .worker == \"hotFolderClaim\" and (.error | length) > 0")));
        QVERIFY(server.running());
        QCOMPARE(server.request(QStringLiteral("/health")).status, 200);
        // The toolkit adds warnings of its own about the blocked folder.
        QByteArrayList errorLines;
        // Only lines that start with "Error:" are kept. The loop's line is a byte array and hides
        // the JSON log entry of the same name, which is why the message was copied out before.
        for (const QByteArray &line : server.errorOutput().split('\n')) {
            if (line.startsWith("Error:"))
                errorLines.append(line);
        }
        // One line in all, with the logged message in quotes, so the console too reports the
        // failure once.
        QCOMPARE(errorLines, QByteArrayList{"Error: \"" + message.toUtf8() + '"'});

        // Once the folder is back the job is claimed.
        QVERIFY(QFile::remove(path("automation/processing")));
        // The server is not restarted: its timer has kept running through the failures and takes
        // the job as soon as a pass succeeds.
        QVERIFY(QDir().mkpath(path("automation/processing")));
        QTRY_COMPARE(namesIn(path("automation/processing")), QStringList{QStringLiteral("a.json")});
        QTRY_COMPARE(logEventTypes(m_ws).constLast(), QStringLiteral("server.hotfolderClaim"));
    }

    // Jobs claimed before a pass fails are recorded with the failure.
    void partialClaimIsRecorded()
    {
        ServerProcess server;
        QVERIFY(server.start(args({"--watch-hotfolders", "--poll-ms", "50", "--min-age-ms", "800"})));
        QVERIFY(QDir(path("print-spool/processing")).removeRecursively());
        // Only the print-spool side is blocked. automation/processing stays usable, so the same
        // pass can claim A and then fail on the sidecar.
        QVERIFY(writeFile(path("print-spool/processing"), "in the way"));
        QVERIFY(writeFile(path("print-spool/incoming/s.pdf"), "%PDF-1.4\n"));
        QJsonObject sidecar = object("{'format':'ORVO_FILE_PRINT_JOB','payloadReady':true,'jobId':'S'}");
        sidecar.insert(QStringLiteral("payloadPath"), path("print-spool/incoming/s.pdf"));
        QVERIFY(writeFile(path("print-spool/incoming/s.pdf.job.json"), QJsonDocument(sidecar).toJson()));
        QVERIFY(writeFile(path("automation/incoming/a.json"), json("{'jobId':'A'}")));
        // One age for all: the pass that finds the sidecar old enough finds A so too.
        const QDateTime written = QDateTime::currentDateTime();
        // With different ages an earlier pass could claim A by itself and log it as a plain claim,
        // and the failing pass would have nothing to report. The minimum age of 800 ms leaves time
        // to write all three files before any is taken.
        for (const char *file : {"print-spool/incoming/s.pdf", "print-spool/incoming/s.pdf.job.json", "automation/incoming/a.json"})
            setModified(path(file), written);

        QTRY_VERIFY_WITH_TIMEOUT(logEventTypes(m_ws).contains(QStringLiteral("server.workerError")), 5000);
        // About six more passes at 50 ms. The sidecar is still in incoming and keeps failing, but
        // the count below must stay at one.
        QTest::qWait(300);
        const QStringList types = logEventTypes(m_ws);
        QCOMPARE(types.count(QStringLiteral("server.workerError")), 1);
        QCOMPARE(types.last(), QStringLiteral("server.workerError"));
        const QJsonObject line = logLines(m_ws).last();
        // One entry carries both the error and the job claimed before it.
        const QJsonArray claimed = line.value(QLatin1String("claimedJobs")).toArray();
        QCOMPARE(claimed.size(), 1);
        QCOMPARE(claimed.first().toObject().value(QLatin1String("jobId")).toString(), QStringLiteral("A"));
        QCOMPARE(line.value(QLatin1String("error")).toString(),
                 QStringLiteral("could not claim incoming job '%1'.").arg(path("print-spool/incoming/s.pdf.job.json")));
        // The claim of A stands; the failure after it does not move the job back.
        QCOMPARE(namesIn(path("automation/processing")), QStringList{QStringLiteral("a.json")});
    }
};

ORVO_TEST_MAIN(TestServerRestWatch)
#include "tst_server_rest_watch.moc"
