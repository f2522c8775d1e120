// A print request is printed once: the server killed or stopped while a
// renderer runs, a done folder that cannot take the job, and queue edits
// answered while a pass is under way. Each case counts the spool jobs per
// automation job id.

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

class TestServerOnce : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_ws;
    QString m_renderer;

    QString path(const QString &relative) const { return m_ws + QLatin1Char('/') + relative; }

    void job(const QString &state, const QString &id)
    {
        QVERIFY(writeFile(path(QStringLiteral("automation/%1/%2.json").arg(state, id)),
                          QStringLiteral("{\"jobId\": \"%1\", \"template\": \"t.orvo\"}").arg(id).toUtf8()));
    }

    QStringList renderArguments(const QString &interval = QStringLiteral("50")) const
    {
        return {QStringLiteral("--workspace"), m_ws, QStringLiteral("--serve"), QStringLiteral("--port"),
                QStringLiteral("0"), QStringLiteral("--render-processing"), QStringLiteral("--render-ms"), interval,
                QStringLiteral("--batch-executable"), m_renderer};
    }

    // A one-shot run of the server; its exit code and, when asked for, what
    // it printed.
    int runOnce(const QStringList &arguments, QByteArray *output = nullptr)
    {
        QProcess process;
        process.start(QStringLiteral(ORVO_SERVER_PROGRAM), QStringList{QStringLiteral("--workspace"), m_ws} + arguments);
        if (!process.waitForFinished(20000))
            return -1;
        if (output)
            *output = process.readAllStandardOutput();
        return process.exitCode();
    }

    // Every job of `ids` in done and spooled exactly once.
    void checkAllDoneOnce(const QStringList &ids)
    {
        QTRY_COMPARE_WITH_TIMEOUT(automationFiles(m_ws, QStringLiteral("done")).size(), ids.size(), 20000);
        QCOMPARE(automationFiles(m_ws, QStringLiteral("processing")), QStringList());
        QCOMPARE(automationFiles(m_ws, QStringLiteral("error")), QStringList());
        const QHash<QString, int> spooled = spoolJobsPerJob(m_ws);
        for (const QString &id : ids)
            QCOMPARE(spooled.value(id), 1);
        QCOMPARE(spooled.size(), ids.size());
    }

private slots:
    void init()
    {
        m_ws = m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char('-')
                              + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
        m_renderer = m_ws + QStringLiteral("-renderer");
        QString error;
        QVERIFY(ensureWorkspace(m_ws, error));
    }

    // The server ends while the renderer of job A runs, before or after the
    // renderer spooled; after a restart every job is done and spooled once.
    void stoppedDuringRender_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("afterSpool");
        QTest::newRow("SIGKILL before spool") << int(SIGKILL) << false;
        QTest::newRow("SIGKILL after spool") << int(SIGKILL) << true;
        QTest::newRow("SIGTERM before spool") << int(SIGTERM) << false;
        QTest::newRow("SIGTERM after spool") << int(SIGTERM) << true;
    }

    void stoppedDuringRender()
    {
        QFETCH(int, signal);
        QFETCH(bool, afterSpool);
        QVERIFY(writeSlowRenderer(m_renderer, afterSpool ? RendererWait::AfterSpool : RendererWait::BeforeSpool, "1.5"));
        job(QStringLiteral("processing"), QStringLiteral("A"));
        job(QStringLiteral("processing"), QStringLiteral("B"));

        auto server = std::make_unique<ServerProcess>();
        QVERIFY(server->start(renderArguments()));
        QTRY_COMPARE_WITH_TIMEOUT(rendererStarts(m_renderer), QStringList{QStringLiteral("A")}, 10000);
        if (afterSpool)
            QTRY_COMPARE_WITH_TIMEOUT(spoolJobsPerJob(m_ws).value(QStringLiteral("A")), 1, 10000);

        QCOMPARE(::kill(pid_t(server->processId()), signal), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!server->running(), 10000);
        // The renderer was stopped or ended with the server: nothing more
        // reaches the spool.
        QThread::msleep(2000);
        QCOMPARE(spoolJobsPerJob(m_ws).value(QStringLiteral("A")), afterSpool ? 1 : 0);
        QCOMPARE(rendererStarts(m_renderer), QStringList{QStringLiteral("A")});
        // A stop records what the pass moved; A stays in processing unless it
        // had spooled.
        if (signal == SIGTERM) {
            QCOMPARE(automationFiles(m_ws, QStringLiteral("done")),
                     afterSpool ? QStringList{QStringLiteral("A.json")} : QStringList());
            if (afterSpool)
                QCOMPARE(logEventTypes(m_ws).constLast(), QStringLiteral("server.render"));
        }

        server = std::make_unique<ServerProcess>();
        QVERIFY(server->start(renderArguments()));
        checkAllDoneOnce({QStringLiteral("A"), QStringLiteral("B")});
        // A job that had spooled is completed without a second render.
        QCOMPARE(rendererStarts(m_renderer).count(QStringLiteral("A")), afterSpool ? 1 : 2);
        QCOMPARE(rendererStarts(m_renderer).count(QStringLiteral("B")), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(path(QStringLiteral("logs/render-journal.json"))), 5000);
    }

    // A server killed in the middle of a render pass: after a restart the
    // job log names every job the pass rendered, spooled and moved to done
    // before the kill, each once, and none is rendered twice.
    void killedPassStaysOnRecord()
    {
        QVERIFY(writeSlowRenderer(m_renderer, RendererWait::BeforeSpool, "0.1"));
        QStringList ids;
        for (int i = 0; i < 12; ++i) {
            ids << QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0'));
            job(QStringLiteral("processing"), ids.constLast());
        }
        auto server = std::make_unique<ServerProcess>();
        QVERIFY(server->start(renderArguments()));
        QTRY_VERIFY_WITH_TIMEOUT(automationFiles(m_ws, QStringLiteral("done")).size() >= 4, 20000);
        QCOMPARE(::kill(pid_t(server->processId()), SIGKILL), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!server->running(), 10000);
        const QStringList doneAtKill = automationFiles(m_ws, QStringLiteral("done"));
        QVERIFY(doneAtKill.size() < ids.size());

        server = std::make_unique<ServerProcess>();
        QVERIFY(server->start(renderArguments()));
        checkAllDoneOnce(ids);
        QTRY_COMPARE_WITH_TIMEOUT(renderedInJobLog(m_ws).size(), ids.size(), 10000);
        const QHash<QString, int> named = renderedInJobLog(m_ws);
        for (const QString &id : ids)
            QCOMPARE(named.value(id), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(path(QStringLiteral("logs/render-journal.json"))), 5000);
    }

    // A renderer that spools its output and then ends in failure (a crash at
    // teardown): the job is done with a warning naming how the renderer
    // ended; a retry of the error jobs and another pass print nothing more.
    void renderFailsAfterSpool_data()
    {
        QTest::addColumn<QByteArray>("ending");
        QTest::addColumn<QString>("warning");
        QTest::newRow("exit 139") << QByteArray("exit 139\n")
                                  << "batch renderer exited with code 139 after its output reached the print spool";
        QTest::newRow("SIGSEGV") << QByteArray("kill -SEGV $$\n")
                                 << "batch renderer ended by signal 11 after its output reached the print spool";
    }

    void renderFailsAfterSpool()
    {
        QFETCH(QByteArray, ending);
        QFETCH(QString, warning);
        QVERIFY(writeSlowRenderer(m_renderer, RendererWait::AfterSpool, "0"));
        QFile script(m_renderer);
        QVERIFY(script.open(QIODevice::Append));
        script.write(ending);
        script.close();
        job(QStringLiteral("processing"), QStringLiteral("A"));
        const QStringList render{QStringLiteral("--render-processing"), QStringLiteral("--batch-executable"), m_renderer};
        QCOMPARE(runOnce(render), 0);
        QCOMPARE(automationFiles(m_ws, QStringLiteral("done")), QStringList{QStringLiteral("A.json")});
        const QJsonObject record = logLines(m_ws).constLast();
        const QJsonArray rendered = record.value(QLatin1String("renderedJobs")).toArray();
        QCOMPARE(rendered.size(), 1);
        const QString first = rendered.first().toObject().value(QLatin1String("warnings")).toArray().first().toString();
        QVERIFY2(first.startsWith(warning), qPrintable(first));

        QCOMPARE(runOnce({QStringLiteral("--retry-error")}), 0);
        QCOMPARE(runOnce({QStringLiteral("--claim-incoming")}), 0);
        QCOMPARE(runOnce(render), 0);
        QCOMPARE(printsPerJob(m_ws).value(QStringLiteral("A")), 1);
        QCOMPARE(rendererStarts(m_renderer), QStringList{QStringLiteral("A")});
    }

    // A cancel answered after the renderer spooled: output still waiting in
    // the spool is withdrawn and the answer says so (a retry then prints
    // once); output claimed for printing already is left to print and the
    // answer names the job as already spooled, never as canceled. A one-shot
    // cancel waits for the render pass to end.
    void cancelAfterSpool_data()
    {
        QTest::addColumn<bool>("claimed");
        QTest::addColumn<bool>("oneShot");
        QTest::newRow("waiting in the spool") << false << false;
        QTest::newRow("claimed for printing") << true << false;
        QTest::newRow("one-shot, waiting in the spool") << false << true;
        QTest::newRow("one-shot, claimed for printing") << true << true;
    }

    void cancelAfterSpool()
    {
        QFETCH(bool, claimed);
        QFETCH(bool, oneShot);
        QVERIFY(writeSlowRenderer(m_renderer, RendererWait::AfterSpoolUntilGo));
        job(QStringLiteral("processing"), QStringLiteral("A"));
        ServerProcess server;
        QVERIFY(server.start(renderArguments(QStringLiteral("100000"))));
        QTRY_COMPARE_WITH_TIMEOUT(spoolJobsPerJob(m_ws).value(QStringLiteral("A")), 1, 10000);
        if (claimed) {
            const QDir incoming(path(QStringLiteral("print-spool/incoming")));
            for (const QString &name : incoming.entryList(QDir::Files))
                QVERIFY(QFile::rename(incoming.filePath(name), path(QStringLiteral("print-spool/processing/") + name)));
        }

        // Over REST while the renderer runs. A one-shot run beside the server
        // takes its turn after the render pass: the job is done and printed
        // by then, and the run cancels nothing.
        QJsonObject body;
        if (oneShot) {
            QProcess cancel;
            cancel.start(QStringLiteral(ORVO_SERVER_PROGRAM), {QStringLiteral("--workspace"), m_ws,
                                                               QStringLiteral("--cancel-job-id"), QStringLiteral("A")});
            QByteArray waiting;
            QTRY_VERIFY_WITH_TIMEOUT((waiting += cancel.readAllStandardError()).contains("Waiting: workspace"), 10000);
            QVERIFY2(waiting.contains("is in use by the server (process " + QByteArray::number(server.processId())),
                     waiting.constData());
            QVERIFY(!cancel.waitForFinished(300));
            QVERIFY(writeFile(m_renderer + QStringLiteral(".go"), ""));
            QVERIFY(cancel.waitForFinished(20000));
            QCOMPARE(cancel.exitCode(), 0);
            body = QJsonDocument::fromJson(cancel.readAllStandardOutput()).object();
            QCOMPARE(body.value(QLatin1String("mode")).toString(), QStringLiteral("cancel"));
            QCOMPARE(body.value(QLatin1String("canceledJobs")).toArray(), QJsonArray());
            QVERIFY(!body.contains(QLatin1String("alreadySpooledJobs")));
            QCOMPARE(automationFiles(m_ws, QStringLiteral("done")), QStringList{QStringLiteral("A.json")});
            QCOMPARE(automationFiles(m_ws, QStringLiteral("error")), QStringList());
            QCOMPARE(printsPerJob(m_ws).value(QStringLiteral("A")), 1);
            return;
        }
        const HttpAnswer answer = server.post(QStringLiteral("/automation/jobs/cancel?jobId=A"));
        QCOMPARE(answer.status, 200);
        body = answer.object();
        const QJsonArray canceled = body.value(QLatin1String("canceledJobs")).toArray();
        const QJsonArray tooLate = body.value(QLatin1String("alreadySpooledJobs")).toArray();
        if (!claimed) {
            QCOMPARE(values(canceled, "jobId"), QStringList{QStringLiteral("A")});
            QVERIFY(tooLate.isEmpty());
            QCOMPARE(canceled.first().toObject().value(QLatin1String("withdrawnFromPrintSpool")).toArray().size(), 1);
            QCOMPARE(printsPerJob(m_ws).value(QStringLiteral("A")), 0);
            QTRY_COMPARE_WITH_TIMEOUT(automationFiles(m_ws, QStringLiteral("error")), QStringList{QStringLiteral("A.json")},
                                      10000);
            // The server ends the cancelled job's renderer.
            QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(path(QStringLiteral("logs/render-journal.json"))), 10000);

            // Retried, it prints once.
            QVERIFY(writeFile(m_renderer + QStringLiteral(".go"), ""));
            QCOMPARE(server.post(QStringLiteral("/automation/jobs/retry?jobId=A")).status, 200);
            QCOMPARE(server.post(QStringLiteral("/automation/jobs/claim")).status, 200);
            QCOMPARE(server.post(QStringLiteral("/automation/jobs/render")).status, 200);
        } else {
            QVERIFY(canceled.isEmpty());
            QCOMPARE(values(tooLate, "jobId"), QStringList{QStringLiteral("A")});
            QVERIFY(tooLate.first().toObject().value(QLatin1String("error")).toString().contains(
                QLatin1String("already in the print spool")));
            QJsonObject cancelLine;
            for (const QJsonObject &line : logLines(m_ws)) {
                if (line.value(QLatin1String("eventType")).toString() == QLatin1String("server.cancel"))
                    cancelLine = line;
            }
            QCOMPARE(values(cancelLine.value(QLatin1String("alreadySpooledJobs")).toArray(), "jobId"),
                     QStringList{QStringLiteral("A")});
            QVERIFY(cancelLine.value(QLatin1String("canceledJobs")).toArray().isEmpty());
        }
        QTRY_COMPARE_WITH_TIMEOUT(automationFiles(m_ws, QStringLiteral("done")), QStringList{QStringLiteral("A.json")},
                                  10000);
        QCOMPARE(automationFiles(m_ws, QStringLiteral("error")), QStringList());
        QCOMPARE(printsPerJob(m_ws).value(QStringLiteral("A")), 1);
    }

    // The exit code of a clean stop.
    void stopExitsWithZero()
    {
        QVERIFY(writeSlowRenderer(m_renderer, RendererWait::UntilGo));
        job(QStringLiteral("processing"), QStringLiteral("A"));
        QProcess server;
        server.start(QStringLiteral(ORVO_SERVER_PROGRAM),
                     {QStringLiteral("--workspace"), m_ws, QStringLiteral("--watch-hotfolders"),
                      QStringLiteral("--render-processing"), QStringLiteral("--render-ms"), QStringLiteral("50"),
                      QStringLiteral("--batch-executable"), m_renderer});
        QVERIFY(server.waitForStarted(10000));
        QTRY_COMPARE_WITH_TIMEOUT(rendererStarts(m_renderer).size(), 1, 10000);
        server.terminate();
        QVERIFY(server.waitForFinished(10000));
        QCOMPARE(server.exitStatus(), QProcess::NormalExit);
        QCOMPARE(server.exitCode(), 0);
        QCOMPARE(automationFiles(m_ws, QStringLiteral("processing")), QStringList{QStringLiteral("A.json")});
        QCOMPARE(spoolJobsPerJob(m_ws).size(), 0);
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("logs/render-journal.json"))));
    }

    // The done folder cannot take the jobs: each is rendered and spooled
    // once, held in processing and named once; the next job still renders.
    // Once the folder is back, the held jobs are completed without a render.
    void doneFolderRefuses()
    {
        QVERIFY(writeSlowRenderer(m_renderer, RendererWait::UntilGo));
        job(QStringLiteral("processing"), QStringLiteral("A"));
        job(QStringLiteral("processing"), QStringLiteral("B"));
        ServerProcess server;
        QVERIFY(server.start(renderArguments()));
        QTRY_COMPARE_WITH_TIMEOUT(rendererStarts(m_renderer).size(), 1, 10000);
        // Root writes anywhere: a file in the folder's place stops the move.
        QVERIFY(QDir(path(QStringLiteral("automation/done"))).removeRecursively());
        QVERIFY(writeFile(path(QStringLiteral("automation/done")), "in the way"));
        QVERIFY(writeFile(m_renderer + QStringLiteral(".go"), ""));
        QTRY_COMPARE_WITH_TIMEOUT(rendererStarts(m_renderer).size(), 2, 10000);
        QThread::msleep(1500); // about 30 more render ticks
        QCOMPARE(rendererStarts(m_renderer), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        QCOMPARE(spoolJobsPerJob(m_ws).value(QStringLiteral("A")), 1);
        QCOMPARE(spoolJobsPerJob(m_ws).value(QStringLiteral("B")), 1);
        QCOMPARE(automationFiles(m_ws, QStringLiteral("processing")),
                 (QStringList{QStringLiteral("A.json"), QStringLiteral("B.json")}));
        QStringList held;
        for (const QJsonObject &line : logLines(m_ws)) {
            for (const QJsonValue &value : line.value(QLatin1String("heldJobs")).toArray())
                held.append(value.toObject().value(QLatin1String("jobId")).toString());
        }
        QCOMPARE(held, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        QCOMPARE(logEventTypes(m_ws).count(QStringLiteral("server.render")), 1);
        QVERIFY(server.errorOutput().contains(
            "could not move automation job '" + path(QStringLiteral("automation/processing/A.json")).toUtf8()
            + "' to done."));
        QCOMPARE(server.request(QStringLiteral("/health")).status, 200);

        QVERIFY(QFile::remove(path(QStringLiteral("automation/done"))));
        QVERIFY(QDir().mkdir(path(QStringLiteral("automation/done"))));
        checkAllDoneOnce({QStringLiteral("A"), QStringLiteral("B")});
        QCOMPARE(rendererStarts(m_renderer).size(), 2);
        // The completing passes are recorded after their moves: each held
        // job once, as already spooled (the folder may come back between the
        // two jobs of one pass).
        auto completed = [this] {
            QStringList ids;
            for (const QJsonObject &line : logLines(m_ws)) {
                if (line.value(QLatin1String("eventType")).toString() != QLatin1String("server.render"))
                    continue;
                for (const QJsonValue &value : line.value(QLatin1String("renderedJobs")).toArray()) {
                    if (value.toObject().value(QLatin1String("alreadySpooled")).toBool())
                        ids.append(value.toObject().value(QLatin1String("jobId")).toString());
                }
            }
            ids.sort();
            return ids == QStringList{QStringLiteral("A"), QStringLiteral("B")};
        };
        QTRY_VERIFY_WITH_TIMEOUT(completed(), 10000);
    }

    // While a render runs, the REST API answers; a cancel answered then is
    // respected (the job being rendered is stopped before it spools, a job
    // further down the pass is never rendered); a claim asked for then waits
    // for the render pass and is answered after it.
    void requestsDuringRenderPass()
    {
        QVERIFY(writeSlowRenderer(m_renderer, RendererWait::UntilGo));
        for (const char *id : {"J1", "J2", "J3", "J4"})
            job(QStringLiteral("processing"), QString::fromLatin1(id));
        job(QStringLiteral("incoming"), QStringLiteral("J5"));

        ServerProcess server;
        QVERIFY(server.start(renderArguments(QStringLiteral("100000"))));
        QTRY_COMPARE_WITH_TIMEOUT(rendererStarts(m_renderer), QStringList{QStringLiteral("J1")}, 10000);

        QCOMPARE(server.request(QStringLiteral("/health")).status, 200);
        QProcess claim;
        claim.start(QStringLiteral("curl"), {QStringLiteral("-s"), QStringLiteral("-o"), QStringLiteral("/dev/null"),
                                             QStringLiteral("-w"), QStringLiteral("%{http_code}"), QStringLiteral("-X"),
                                             QStringLiteral("POST"), server.url(QStringLiteral("/automation/jobs/claim"))});
        HttpAnswer answer = server.post(QStringLiteral("/automation/jobs/cancel?jobId=J3"));
        QCOMPARE(answer.status, 200);
        QCOMPARE(values(answer.object().value(QLatin1String("canceledJobs")).toArray(), "jobId"),
                 QStringList{QStringLiteral("J3")});
        answer = server.post(QStringLiteral("/automation/jobs/cancel?jobId=J1"));
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.object().value(QLatin1String("canceledJobs")).toArray().size(), 1);
        // The claim waits for the render pass.
        QVERIFY(!claim.waitForFinished(300));
        QCOMPARE(automationFiles(m_ws, QStringLiteral("incoming")), QStringList{QStringLiteral("J5.json")});

        QVERIFY(writeFile(m_renderer + QStringLiteral(".go"), ""));
        QVERIFY(claim.waitForFinished(20000));
        QCOMPARE(claim.readAllStandardOutput(), QByteArray("200"));
        QTRY_COMPARE_WITH_TIMEOUT(automationFiles(m_ws, QStringLiteral("done")),
                                  (QStringList{QStringLiteral("J2.json"), QStringLiteral("J4.json")}), 20000);
        QCOMPARE(automationFiles(m_ws, QStringLiteral("error")),
                 (QStringList{QStringLiteral("J1.json"), QStringLiteral("J3.json")}));
        QCOMPARE(rendererStarts(m_renderer), (QStringList{QStringLiteral("J1"), QStringLiteral("J2"), QStringLiteral("J4")}));
        const QHash<QString, int> spooled = spoolJobsPerJob(m_ws);
        QCOMPARE(spooled.value(QStringLiteral("J1")), 0);
        QCOMPARE(spooled.value(QStringLiteral("J2")), 1);
        QCOMPARE(spooled.value(QStringLiteral("J3")), 0);
        QCOMPARE(spooled.value(QStringLiteral("J4")), 1);
        QCOMPARE(automationFiles(m_ws, QStringLiteral("processing")), QStringList{QStringLiteral("J5.json")});
    }
};

ORVO_TEST_MAIN(TestServerOnce)
#include "tst_server_once.moc"
