// lp and the server, with a stand-in lp that keeps what it printed: lp
// prints the very file that was checked although another user puts
// something else at its name right after the check; a job lp was sending
// when the server was killed is held as possibly printed, also when the
// dispatch journal was removed or the payload touched meanwhile, while jobs
// that were never sent print once; the REST API answers while lp prints,
// jobs are still sent one at a time, and a stop waits for lp.

#include "server/Workspace.h"
#include "server/tests/LpStandIn.h"
#include "server/tests/OnceTestUtil.h"
#include "server/tests/RestTestUtil.h"
#include "tests/support/LinkPlanting.h"
#include "tests/support/TestMain.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

using namespace orvo::server;
using namespace orvo::server::test;

namespace {

// A uid that no test user has: the hostile local user.
constexpr uid_t kOtherUid = 4242;

QString sha256(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

} // namespace

class TestServerLp : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_ws;

    QString path(const QString &relative) const { return m_ws + QLatin1Char('/') + relative; }

    QStringList dispatchArguments() const { return dispatchServerArguments(m_ws); }

    QByteArray payloadOf(const QString &id) const { return "%PDF-1.4\n% " + id.toUtf8() + "\n%%EOF\n"; }

    // Jobs A and B in print-spool/processing and a server that dispatches
    // them, once lp has started A.
    void startSendingA(std::unique_ptr<ServerProcess> &server, const RecordingLp &lp)
    {
        QVERIFY(writeSpoolJob(m_ws, QStringLiteral("processing"), QStringLiteral("A")));
        QVERIFY(writeSpoolJob(m_ws, QStringLiteral("processing"), QStringLiteral("B")));
        server = std::make_unique<ServerProcess>();
        QVERIFY(server->start(dispatchArguments()));
        QTRY_COMPARE_WITH_TIMEOUT(lp.events(), QStringList{QStringLiteral("start A")}, 10000);
    }

    // The jobs of the job log's lists `list`, by job id.
    QHash<QString, QJsonObject> recorded(const QString &list) const
    {
        QHash<QString, QJsonObject> jobs;
        for (const QJsonObject &line : logLines(m_ws)) {
            for (const QJsonValue &job : line.value(list).toArray())
                jobs.insert(job.toObject().value(QLatin1String("jobId")).toString(), job.toObject());
        }
        return jobs;
    }

private slots:
    void initTestCase()
    {
        // Other users pass through to the workspaces (the hostile rows).
        QVERIFY(openToAllUsers(m_dir.path()));
    }

    void init()
    {
        m_ws = m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char('-')
                              + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
        QString error;
        QVERIFY(ensureWorkspace(m_ws, error));
    }

    // Right after the dispatch checked job A, a separate process (another
    // user, where the test runs as root) puts something else at the
    // payload's name: lp prints the file that was checked all the same, the
    // record names it as dispatched with what lp was given and why the job
    // is archived without the file now at the name, and nothing of what the
    // new name leads to is read.
    void lpReadsTheCheckedFile_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("link to a secret of the server user") << QStringLiteral("secret");
        QTest::newRow("link to the payload of another job") << QStringLiteral("other-job");
        QTest::newRow("another file renamed over it") << QStringLiteral("file");
        QTest::newRow("payload removed") << QStringLiteral("remove");
    }

    void lpReadsTheCheckedFile()
    {
        QFETCH(QString, action);
        RecordingLp lp(m_ws + QStringLiteral("-lp"));
        QVERIFY(writeSpoolJob(m_ws, QStringLiteral("processing"), QStringLiteral("A")));
        const QString payload = path(QStringLiteral("print-spool/processing/A.pdf"));
        const QByteArray checked = readFile(payload);
        QVERIFY(openToAllUsers(path(QStringLiteral("print-spool/processing"))));

        // What the name will lead to: a secret only the server's user reads,
        // outside the workspace, or another job's payload inside it.
        const QString victims = m_ws + QStringLiteral("-victims");
        QVERIFY(QDir().mkpath(victims));
        const QString secret = victims + QStringLiteral("/secret");
        QVERIFY(writeFile(secret, "%PDF-1.4\n% A\nthe server user's secret\n"));
        QVERIFY(QFile::setPermissions(secret, QFile::ReadOwner | QFile::WriteOwner));
        const QString otherJob = path(QStringLiteral("print-spool/done/other.pdf"));
        QVERIFY(writeFile(otherJob, "%PDF-1.4\n% A\nanother job's payload\n"));
        orvo::test::OutsideWatch watchVictims;
        orvo::test::OutsideWatch watchDone;
        QVERIFY(watchVictims.start(victims));
        QVERIFY(watchDone.start(path(QStringLiteral("print-spool/done"))));

        // A separate process changes the name once lp has started.
        const NameChange change = action == QLatin1String("file") ? NameChange::OtherFile
            : action == QLatin1String("remove")                   ? NameChange::Remove
                                                                  : NameChange::LinkTo;
        const bool asOtherUser = ::geteuid() == 0 && passableByAll(m_ws);
        QProcess swapper;
        QVERIFY(startNameChanger(swapper, lp, payload, change, action == QLatin1String("secret") ? secret : otherJob,
                                 asOtherUser ? int(kOtherUid) : -1));

        QProcess server;
        server.start(QStringLiteral(ORVO_SERVER_PROGRAM),
                     {QStringLiteral("--workspace"), m_ws, QStringLiteral("--dispatch-print-spool")});
        QVERIFY(server.waitForFinished(20000));
        // lp never started when the pass failed the job first.
        const QJsonObject state = QJsonDocument::fromJson(server.readAllStandardOutput()).object();
        QVERIFY2(swapper.waitForFinished(5000),
                 QJsonDocument(state.value(QLatin1String("failedJobs")).toArray()).toJson().constData());
        QCOMPARE(swapper.exitCode(), 0);
        QVERIFY2(server.exitCode() == 0, server.readAllStandardError().constData());
        // The name did change under lp.
        const QFileInfo nowAtName(payload);
        QCOMPARE(nowAtName.isSymLink() || nowAtName.exists(), action != QLatin1String("remove"));

        QCOMPARE(lp.prints(), QStringList{QStringLiteral("A")});
        QCOMPARE(lp.printed(QStringLiteral("A")), QList<QByteArray>{checked});
        const QJsonObject record = logLines(m_ws).constLast();
        QCOMPARE(record.value(QLatin1String("failedJobs")).toArray(), QJsonArray());
        const QJsonArray dispatched = record.value(QLatin1String("dispatchedJobs")).toArray();
        QCOMPARE(values(dispatched, "jobId"), QStringList{QStringLiteral("A")});
        const QJsonObject job = dispatched.first().toObject();
        QCOMPARE(job.value(QLatin1String("state")).toString(), QStringLiteral("done"));
        const QJsonObject submitted = job.value(QLatin1String("submittedPayload")).toObject();
        QCOMPARE(submitted.value(QLatin1String("sha256")).toString(), sha256(checked));
        QCOMPARE(submitted.value(QLatin1String("sizeBytes")).toInteger(), checked.size());
        QCOMPARE(submitted.value(QLatin1String("path")).toString(), payload);
        QVERIFY2(job.value(QLatin1String("warning")).toString().contains(
                     QStringLiteral("payload '%1' was replaced after it was sent to printer 'P1'").arg(payload)),
                 qPrintable(job.value(QLatin1String("warning")).toString()));
        // Archived without what lies at the name now, which stays as it is.
        QCOMPARE(spoolSidecarNames(m_ws, QStringLiteral("done")), QStringList{QStringLiteral("A.pdf.job.json")});
        QCOMPARE(spoolSidecarNames(m_ws, QStringLiteral("error")), QStringList());
        const QJsonObject sidecar = readObject(path(QStringLiteral("print-spool/done/A.pdf.job.json")));
        QCOMPARE(sidecar.value(QLatin1String("submittedPayload")).toObject(), submitted);
        QCOMPARE(sidecar.value(QLatin1String("dispatchStatus")).toString(), QStringLiteral("submitted-to-cups"));
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("print-spool/done/A.pdf"))));
        QCOMPARE(watchVictims.touched(), QStringList());
        QVERIFY(!watchDone.touched().contains(QStringLiteral("other.pdf")));
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("logs/dispatch-journal.json"))));

        // A later pass leaves it at that.
        QProcess again;
        again.start(QStringLiteral(ORVO_SERVER_PROGRAM),
                    {QStringLiteral("--workspace"), m_ws, QStringLiteral("--dispatch-print-spool")});
        QVERIFY(again.waitForFinished(20000));
        QCOMPARE(lp.prints(), QStringList{QStringLiteral("A")});
    }

    // The server is killed while lp prints A; before the restart the
    // dispatch journal is removed, A's payload is touched, or both. A is
    // held as possibly printed and never sent by itself; B, claimed but not
    // yet sent, and C, still incoming, print once. Released as an operator
    // does (even with the sidecar as it was while A was sent), A prints
    // exactly once more.
    void heldAfterKill_data()
    {
        QTest::addColumn<bool>("removeJournal");
        QTest::addColumn<bool>("touchPayload");
        QTest::newRow("journal removed") << true << false;
        QTest::newRow("payload touched") << false << true;
        QTest::newRow("journal removed, payload touched") << true << true;
    }

    void heldAfterKill()
    {
        QFETCH(bool, removeJournal);
        QFETCH(bool, touchPayload);
        RecordingLp lp(m_ws + QStringLiteral("-lp"));
        std::unique_ptr<ServerProcess> server;
        startSendingA(server, lp);
        if (QTest::currentTestFailed())
            return;
        const QJsonObject whileSent = readObject(path(QStringLiteral("print-spool/processing/A.pdf.job.json")));
        server->killHard();
        QVERIFY(QFileInfo::exists(path(QStringLiteral("logs/dispatch-journal.json"))));
        if (removeJournal)
            QVERIFY(QFile::remove(path(QStringLiteral("logs/dispatch-journal.json"))));
        if (touchPayload)
            setModified(path(QStringLiteral("print-spool/processing/A.pdf")),
                        QDateTime::currentDateTimeUtc().addSecs(60));
        QVERIFY(writeSpoolJob(m_ws, QStringLiteral("incoming"), QStringLiteral("C")));
        // lp goes on after the kill, as the real one does.
        lp.go();
        QTRY_COMPARE_WITH_TIMEOUT(lp.prints(), QStringList{QStringLiteral("A")}, 10000);

        server = std::make_unique<ServerProcess>();
        QVERIFY(server->start(dispatchArguments()));
        QTRY_COMPARE_WITH_TIMEOUT(lp.prints().size(), 3, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(spoolSidecarNames(m_ws, QStringLiteral("processing")), QStringList(), 10000);
        QThread::msleep(300); // about six more dispatch ticks
        QCOMPARE(lp.prints(), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
        QCOMPARE(spoolSidecarNames(m_ws, QStringLiteral("hold")), QStringList{QStringLiteral("A.pdf.job.json")});
        QVERIFY(QFileInfo::exists(path(QStringLiteral("print-spool/hold/A.pdf"))));
        QCOMPARE(spoolSidecarNames(m_ws, QStringLiteral("done")),
                 (QStringList{QStringLiteral("B.pdf.job.json"), QStringLiteral("C.pdf.job.json")}));
        QTRY_COMPARE_WITH_TIMEOUT(recorded(QStringLiteral("heldJobs")).keys(), QStringList{QStringLiteral("A")}, 10000);
        const QJsonObject held = recorded(QStringLiteral("heldJobs")).value(QStringLiteral("A"));
        QVERIFY(!held.value(QLatin1String("dispatchStartedAt")).toString().isEmpty());
        QCOMPARE(held.value(QLatin1String("printerName")).toString(), QStringLiteral("P1"));
        QCOMPARE(namedInJobLog(m_ws, {QStringLiteral("heldJobs")}).value(QStringLiteral("A")), 1);
        QVERIFY(!recorded(QStringLiteral("dispatchedJobs")).contains(QStringLiteral("A")));
        QVERIFY(server->errorOutput().contains("may have printed"));
        const QJsonObject heldSidecar = readObject(path(QStringLiteral("print-spool/hold/A.pdf.job.json")));
        QVERIFY(!heldSidecar.contains(QLatin1String("dispatchAttempt")));

        // Released: the pair to incoming, the sidecar even with the mark it
        // had while A was sent; the claim drops the mark, and A prints once.
        QJsonObject resumed = heldSidecar;
        if (whileSent.contains(QLatin1String("dispatchAttempt")))
            resumed.insert(QStringLiteral("dispatchAttempt"), whileSent.value(QLatin1String("dispatchAttempt")));
        resumed.insert(QStringLiteral("payloadPath"), path(QStringLiteral("print-spool/incoming/A.pdf")));
        resumed.insert(QStringLiteral("outputPath"), path(QStringLiteral("print-spool/incoming/A.pdf")));
        QVERIFY(QFile::rename(path(QStringLiteral("print-spool/hold/A.pdf")), path(QStringLiteral("print-spool/incoming/A.pdf"))));
        QVERIFY(writeFile(path(QStringLiteral("print-spool/incoming/.A.pdf.job.json")), QJsonDocument(resumed).toJson()));
        QVERIFY(QFile::rename(path(QStringLiteral("print-spool/incoming/.A.pdf.job.json")),
                              path(QStringLiteral("print-spool/incoming/A.pdf.job.json"))));
        QVERIFY(QFile::remove(path(QStringLiteral("print-spool/hold/A.pdf.job.json"))));
        QTRY_COMPARE_WITH_TIMEOUT(lp.prints().size(), 4, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(spoolSidecarNames(m_ws, QStringLiteral("done")).size(), 3, 10000);
        QThread::msleep(300);
        QCOMPARE(lp.prints(), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                           QStringLiteral("A")}));
        QCOMPARE(spoolSidecarNames(m_ws, QStringLiteral("hold")), QStringList());
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(path(QStringLiteral("logs/dispatch-journal.json"))), 5000);
    }

    // While lp prints A, the REST API answers (lp is still printing when
    // the answers come), a cancel does not withdraw what is being printed,
    // B is not sent until A's lp has ended, and a dispatch asked for over
    // REST waits for the pass. A SIGTERM then leaves lp alone: the server
    // answers until lp ends, archives A, records it and ends,
    // leaving B for the next start (the dispatch asked for is not run).
    void serverAnswersWhileLpPrints()
    {
        RecordingLp lp(m_ws + QStringLiteral("-lp"));
        std::unique_ptr<ServerProcess> server;
        startSendingA(server, lp);
        if (QTest::currentTestFailed())
            return;

        for (const char *route : {"/health", "/state", "/automation/summary", "/automation/jobs",
                                  "/automation/jobs/detail?jobId=A"})
            QCOMPARE(server->request(QString::fromLatin1(route)).status, 200);
        HttpAnswer cancel = server->post(QStringLiteral("/automation/jobs/cancel?jobId=A"));
        QCOMPARE(cancel.status, 200);
        QCOMPARE(cancel.object().value(QLatin1String("canceledJobs")).toArray(), QJsonArray());
        QCOMPARE(values(cancel.object().value(QLatin1String("alreadySpooledJobs")).toArray(), "jobId"),
                 QStringList{QStringLiteral("A")});
        QProcess dispatch;
        dispatch.start(QStringLiteral("curl"), {QStringLiteral("-s"), QStringLiteral("-o"), QStringLiteral("/dev/null"),
                                                QStringLiteral("-w"), QStringLiteral("%{http_code}"), QStringLiteral("-X"),
                                                QStringLiteral("POST"), server->url(QStringLiteral("/print-spool/jobs/dispatch"))});
        QVERIFY(!dispatch.waitForFinished(500));
        // Still A alone, still printing, still in processing.
        QCOMPARE(lp.events(), QStringList{QStringLiteral("start A")});
        QCOMPARE(spoolSidecarNames(m_ws, QStringLiteral("processing")),
                 (QStringList{QStringLiteral("A.pdf.job.json"), QStringLiteral("B.pdf.job.json")}));

        QCOMPARE(::kill(pid_t(server->processId()), SIGTERM), 0);
        QThread::msleep(300);
        QVERIFY(server->running());
        QCOMPARE(server->request(QStringLiteral("/health")).status, 200);
        QCOMPARE(lp.events(), QStringList{QStringLiteral("start A")});
        lp.go();
        QTRY_VERIFY_WITH_TIMEOUT(!server->running(), 10000);
        // The dispatch asked for never ran: it is refused as the server stops.
        QTRY_COMPARE_WITH_TIMEOUT(dispatch.state(), QProcess::NotRunning, 10000);
        QCOMPARE(dispatch.readAllStandardOutput(), QByteArray("503"));
        QCOMPARE(lp.events(), (QStringList{QStringLiteral("start A"), QStringLiteral("end A")}));
        QCOMPARE(spoolSidecarNames(m_ws, QStringLiteral("done")), QStringList{QStringLiteral("A.pdf.job.json")});
        QCOMPARE(spoolSidecarNames(m_ws, QStringLiteral("processing")), QStringList{QStringLiteral("B.pdf.job.json")});
        QCOMPARE(namedInJobLog(m_ws, {QStringLiteral("dispatchedJobs")}).value(QStringLiteral("A")), 1);

        // The next start sends B, once, after A.
        server = std::make_unique<ServerProcess>();
        QVERIFY(server->start(dispatchArguments()));
        QTRY_COMPARE_WITH_TIMEOUT(lp.prints(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}), 10000);
        QCOMPARE(lp.events(), (QStringList{QStringLiteral("start A"), QStringLiteral("end A"), QStringLiteral("start B"),
                                           QStringLiteral("end B")}));
        QTRY_COMPARE_WITH_TIMEOUT(namedInJobLog(m_ws, {QStringLiteral("dispatchedJobs")}).value(QStringLiteral("B")), 1,
                                  10000);
        QCOMPARE(spoolSidecarNames(m_ws, QStringLiteral("hold")), QStringList());
    }

    // Two jobs while the server serves requests between and during their
    // prints: never two lp at once.
    void oneJobAtATime()
    {
        RecordingLp lp(m_ws + QStringLiteral("-lp"), "0.3");
        QStringList ids;
        for (int i = 0; i < 4; ++i) {
            ids << QStringLiteral("J%1").arg(i);
            QVERIFY(writeSpoolJob(m_ws, QStringLiteral("processing"), ids.constLast()));
        }
        ServerProcess server;
        QVERIFY(server.start(dispatchArguments()));
        QDeadlineTimer deadline(20000);
        while (lp.prints().size() < ids.size() && !deadline.hasExpired()) {
            QCOMPARE(server.request(QStringLiteral("/health")).status, 200);
            QVERIFY(server.post(QStringLiteral("/print-spool/jobs/dispatch")).status == 200);
            QTest::qWait(20);
        }
        QStringList expected;
        for (const QString &id : std::as_const(ids))
            expected << QStringLiteral("start ") + id << QStringLiteral("end ") + id;
        QCOMPARE(lp.events(), expected);
    }
};

ORVO_TEST_MAIN(TestServerLp)
#include "tst_server_lp.moc"
