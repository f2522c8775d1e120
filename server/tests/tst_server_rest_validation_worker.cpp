// The validation worker: the pass itself, its one-shot run, its REST route
// and its timer in the REST server.

#include "server/PassRecords.h"
#include "server/ValidationWorker.h"
#include "server/Workspace.h"
#include "server/tests/RestTestUtil.h"
#include "tests/support/TestMain.h"

#include <QJsonArray>
#include <QTemporaryDir>

using namespace orvo::server;
using namespace orvo::server::test;

// Drives the validation worker in four ways: as a direct call, as a child process that makes one
// pass, through the REST route and on the server's timer. writeFixtures() lays jobs out in the
// processing folders, a pass sorts them into done and error, and checkArchived() compares the
// folders with the one expected outcome. The workspace path in m_ws ties these together: init()
// sets it before each test, and path() builds on it.
class TestServerRestValidationWorker : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_ws;

    QString path(const QString &relative) const { return m_ws + QLatin1Char('/') + relative; }

    // Files appear whole: a running worker may look at any moment.
    static bool putFile(const QString &target, const QByteArray &bytes)
    {
        // The staging file lies in the target's own folder, so the rename stays within one
        // directory and the file turns up under its final name complete. The staging name is the
        // same for each target in a folder, so calls must follow one another. QFile::rename does
        // not overwrite: an existing target gives false.
        const QString staging = QFileInfo(target).path() + QStringLiteral("/.staging");
        return writeFile(staging, bytes) && QFile::rename(staging, target);
    }

    // Two automation jobs (one not an object), a ready sidecar and one whose
    // payload is gone, all in processing.
    void writeFixtures()
    {
        QString error;
        QVERIFY(ensureWorkspace(m_ws, error));
        QVERIFY(putFile(path(QStringLiteral("automation/processing/a.json")), json("{'jobId':'A'}")));
        // An array is valid JSON, so this job fails for its shape and not for a parse error.
        QVERIFY(putFile(path(QStringLiteral("automation/processing/b.json")), "[]"));
        for (const char *name : {"ok.pdf", "gone.pdf"}) {
            const QString payload = path(QStringLiteral("print-spool/processing/") + QLatin1String(name));
            QJsonObject sidecar = object("{'format':'ORVO_FILE_PRINT_JOB','payloadReady':true}");
            sidecar.insert(QStringLiteral("jobId"), QLatin1String(name));
            sidecar.insert(QStringLiteral("payloadPath"), payload);
            // The payload goes in before its sidecar. In timerInRestServer() a pass may run
            // between the two writes, and a sidecar that says payloadReady without its payload
            // would end in error, as gone.pdf is meant to.
            if (QLatin1String(name) == QLatin1String("ok.pdf"))
                QVERIFY(putFile(payload, "%PDF-1.4\n"));
            QVERIFY(putFile(payload + QStringLiteral(".job.json"), QJsonDocument(sidecar).toJson()));
        }
    }

    // ok.pdf leaves two names in done because payload and sidecar move together, while gone.pdf
    // has only a sidecar to move to error. The empty processing folders show that jobs were moved,
    // not copied.
    void checkArchived()
    {
        QCOMPARE(namesIn(path(QStringLiteral("automation/done"))), QStringList{QStringLiteral("a.json")});
        QCOMPARE(namesIn(path(QStringLiteral("automation/error"))), QStringList{QStringLiteral("b.json")});
        QCOMPARE(namesIn(path(QStringLiteral("print-spool/done"))),
                 (QStringList{QStringLiteral("ok.pdf"), QStringLiteral("ok.pdf.job.json")}));
        QCOMPARE(namesIn(path(QStringLiteral("print-spool/error"))), QStringList{QStringLiteral("gone.pdf.job.json")});
        QVERIFY(namesIn(path(QStringLiteral("automation/processing"))).isEmpty());
        QVERIFY(namesIn(path(QStringLiteral("print-spool/processing"))).isEmpty());
    }

private slots:
    // Qt Test calls this before each test function. All tests share m_dir, so naming the workspace
    // after the function keeps the log and folders of one test out of the next.
    void init()
    {
        m_ws = m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction()));
    }

    void pass()
    {
        writeFixtures();
        QString error;
        const QJsonObject result = processProcessingJobs(m_ws, error);
        QCOMPARE(error, QString());
        const QJsonArray processed = result.value(QLatin1String("processedJobs")).toArray();
        const QJsonArray failed = result.value(QLatin1String("failedJobs")).toArray();
        // The order counts: automation jobs are listed before print-spool jobs. ok.pdf appears as
        // a job id because writeFixtures() uses the file name as the id.
        QCOMPARE(values(processed, "jobId"), (QStringList{QStringLiteral("A"), QStringLiteral("ok.pdf")}));
        QCOMPARE(values(processed, "state"), (QStringList{QStringLiteral("done"), QStringLiteral("done")}));
        QCOMPARE(values(processed, "worker"), (QStringList{QStringLiteral("validationOnly"), QStringLiteral("validationOnly")}));
        // Time stamps differ from run to run, so only their presence is checked.
        QVERIFY(!processed.first().toObject().value(QLatin1String("processedAt")).toString().isEmpty());
        QCOMPARE(values(failed, "fileName"), (QStringList{QStringLiteral("b.json"), QStringLiteral("gone.pdf.job.json")}));
        QCOMPARE(values(failed, "error"), (QStringList{QStringLiteral("automation processing job must be a JSON object."),
                                                       QStringLiteral("file print processing job payload is missing or empty.")}));
        QCOMPARE(values(failed, "state"), (QStringList{QStringLiteral("error"), QStringLiteral("error")}));
        QVERIFY(!failed.last().toObject().value(QLatin1String("failedAt")).toString().isEmpty());
        checkArchived();

        // Nothing to do: an idle poll records nothing.
        QVERIFY(runProcessingPoll(m_ws, error));
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("server-state.json"))));
    }

    // A move that fails ends the pass; what was archived before is reported.
    void failingMoveReportsEarlierJobs()
    {
        QString error;
        QVERIFY(ensureWorkspace(m_ws, error));
        QVERIFY(writeFile(path(QStringLiteral("automation/processing/a.json")), "[]"));
        QVERIFY(writeFile(path(QStringLiteral("automation/processing/b.json")), json("{'jobId':'B'}")));
        // A plain file named done makes it impossible to move a valid job there, while the error
        // folder stays usable. So a.json, an array, still reaches error, and b.json, a proper
        // object, is the job whose move fails.
        QVERIFY(QDir(path(QStringLiteral("automation/done"))).removeRecursively());
        QVERIFY(writeFile(path(QStringLiteral("automation/done")), "in the way"));
        QJsonObject moved;
        QVERIFY(!runProcessingPoll(m_ws, error, &moved));
        QCOMPARE(error, QStringLiteral("could not move processing job '%1' to done.")
                            .arg(path(QStringLiteral("automation/processing/b.json"))));
        // Nothing reached done, so the result has no processedJobs key at all, not an empty list.
        // The job that could not be moved stays in processing.
        QCOMPARE(moved.keys(), QStringList{QStringLiteral("failedJobs")});
        QCOMPARE(values(moved.value(QLatin1String("failedJobs")).toArray(), "fileName"), QStringList{QStringLiteral("a.json")});
        QCOMPARE(namesIn(path(QStringLiteral("automation/processing"))), QStringList{QStringLiteral("b.json")});
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("server-state.json"))));
    }

    void oneShotAndRoute()
    {
        writeFixtures();
        QProcess process;
        process.start(QStringLiteral(ORVO_SERVER_PROGRAM),
                      {QStringLiteral("--workspace"), m_ws, QStringLiteral("--process-processing")});
        QVERIFY(process.waitForFinished(20000));
        // Two of the four jobs are refused, yet the exit code is 0: a refused job is a result of
        // the pass, not a failure of the program.
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(jq(process.readAllStandardOutput(), QStringLiteral(
            ".mode == \"process\" and .worker == \"validationOnly\" and (.processedJobs | length) == 2 "
            "and (.failedJobs | length) == 2")));
        checkArchived();
        QCOMPARE(logEventTypes(m_ws), QStringList{QStringLiteral("server.process")});

        // The route runs the worker even without work and records the pass.
        ServerProcess server;
        // The server starts without --process-processing, so the pass checked below comes from the
        // POST and not from a timer. Port 0 lets the system pick a free port.
        QVERIFY(server.start({QStringLiteral("--workspace"), m_ws, QStringLiteral("--serve"), QStringLiteral("--port"),
                              QStringLiteral("0")}));
        const HttpAnswer answer = server.post(QStringLiteral("/automation/jobs/process"));
        QCOMPARE(answer.status, 200);
        QVERIFY(jq(answer.body, QStringLiteral(".mode == \"process\" and .processedJobs == [] and .failedJobs == []")));
        // The one-shot run has already logged a server.process, so its mere presence would prove
        // nothing. The last entry is compared instead; it would be server.ready had the route
        // recorded no pass.
        QCOMPARE(logEventTypes(m_ws).constLast(), QStringLiteral("server.process"));
    }

    void timerInRestServer()
    {
        QString error;
        QVERIFY(ensureWorkspace(m_ws, error));
        ServerProcess server;
        QVERIFY(server.start({QStringLiteral("--workspace"), m_ws, QStringLiteral("--serve"), QStringLiteral("--port"),
                              QStringLiteral("0"), QStringLiteral("--process-processing"), QStringLiteral("--process-ms"),
                              QStringLiteral("10")}));
        QVERIFY(jq(orvo::server::compactJson(server.startState()), QStringLiteral(
            ".processWorker == true and .processMs == 10 and .worker == \"validationOnly\" and .renderWorker == false")));
        // The folders are still empty, so the passes made so far leave no entry. The jobs are
        // written only after this point, which means the running timer has to find them.
        QCOMPARE(logEventTypes(m_ws), QStringList{QStringLiteral("server.ready")});
        writeFixtures();
        QTRY_COMPARE(namesIn(path(QStringLiteral("automation/processing"))), QStringList());
        QTRY_VERIFY(namesIn(path(QStringLiteral("print-spool/processing"))).isEmpty());
        checkArchived();
        // Retried because the log entry may follow the moves that checkArchived() has just seen.
        QTRY_COMPARE(logEventTypes(m_ws).constLast(), QStringLiteral("server.process"));
        QVERIFY(!logEventTypes(m_ws).contains(QStringLiteral("server.workerError")));
    }
};

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included here, after the definition.
ORVO_TEST_MAIN(TestServerRestValidationWorker)
#include "tst_server_rest_validation_worker.moc"
