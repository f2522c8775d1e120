// A print request is printed once and kept on record: the server killed or
// stopped while a renderer or lp runs, a done folder that cannot take the
// job, logs/ refusing writes or swapped for a link, a job log that cannot be
// read, and queue edits answered while a pass is under way. Each case counts
// the spool jobs or prints per job id and the job log's records of them.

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
#include <unistd.h>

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
    // it printed on standard output and on the error output. With
    // `fileModes`, root runs it without the right to read what a file's mode
    // forbids (so that a write-only file is one for the server too).
    int runOnce(const QStringList &arguments, QByteArray *output = nullptr, QByteArray *errors = nullptr,
                bool fileModes = false)
    {
        QStringList command{QStringLiteral(ORVO_SERVER_PROGRAM), QStringLiteral("--workspace"), m_ws};
        command += arguments;
        if (fileModes && ::geteuid() == 0)
            command = QStringList{QStringLiteral("setpriv"), QStringLiteral("--bounding-set"),
                                  QStringLiteral("-dac_override,-dac_read_search")} + command;
        QProcess process;
        process.start(command.takeFirst(), command);
        if (!process.waitForFinished(20000))
            return -1;
        if (output)
            *output = process.readAllStandardOutput();
        if (errors)
            *errors = process.readAllStandardError();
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

    QStringList dispatchArguments() const
    {
        return {QStringLiteral("--workspace"), m_ws, QStringLiteral("--serve"), QStringLiteral("--port"),
                QStringLiteral("0"), QStringLiteral("--watch-hotfolders"), QStringLiteral("--min-age-ms"),
                QStringLiteral("0"), QStringLiteral("--poll-ms"), QStringLiteral("50"),
                QStringLiteral("--dispatch-print-spool"), QStringLiteral("--dispatch-ms"), QStringLiteral("50")};
    }

    // Dispatched or held, as the job log names them.
    QHash<QString, int> dispatchRecords() const
    {
        return namedInJobLog(m_ws, {QStringLiteral("dispatchedJobs"), QStringLiteral("heldJobs")});
    }

    // Makes logs/ refuse every write (a file takes its place), and back.
    void refuseLogs()
    {
        QVERIFY(QFile::rename(path(QStringLiteral("logs")), path(QStringLiteral("logs-away"))));
        QVERIFY(writeFile(path(QStringLiteral("logs")), "in the way"));
    }
    void restoreLogs()
    {
        QVERIFY(QFile::remove(path(QStringLiteral("logs"))));
        QVERIFY(QFile::rename(path(QStringLiteral("logs-away")), path(QStringLiteral("logs"))));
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

    // The server ends while lp sends job A. A SIGTERM lets lp end and
    // archives A; after a SIGKILL the next start never sends A again by
    // itself: it goes to print-spool/hold, named once in the job log and on
    // the error output as possibly printed, and prints again only when an
    // operator releases it. B, not yet sent at the stop, prints once.
    void dispatchStoppedDuringLp_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGKILL") << int(SIGKILL);
        QTest::newRow("SIGTERM") << int(SIGTERM);
    }

    void dispatchStoppedDuringLp()
    {
        QFETCH(int, signal);
        SlowLp lp(m_ws + QStringLiteral("-lp"));
        QVERIFY(writeSpoolJob(m_ws, QStringLiteral("processing"), QStringLiteral("A")));
        QVERIFY(writeSpoolJob(m_ws, QStringLiteral("processing"), QStringLiteral("B")));
        auto server = std::make_unique<ServerProcess>();
        QVERIFY(server->start(dispatchArguments()));
        QTRY_COMPARE_WITH_TIMEOUT(lp.starts(), QStringList{QStringLiteral("A")}, 10000);
        QCOMPARE(::kill(pid_t(server->processId()), signal), 0);
        if (signal == SIGKILL)
            QTRY_VERIFY_WITH_TIMEOUT(!server->running(), 10000);
        // lp goes on after a kill, as the real one does.
        lp.go();
        QTRY_VERIFY_WITH_TIMEOUT(!server->running(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(lp.prints(), QStringList{QStringLiteral("A")}, 10000);
        if (signal == SIGTERM) {
            QCOMPARE(spoolSidecarNames(m_ws, QStringLiteral("done")), QStringList{QStringLiteral("A.pdf.job.json")});
            QCOMPARE(dispatchRecords().value(QStringLiteral("A")), 1);
        }

        server = std::make_unique<ServerProcess>();
        QVERIFY(server->start(dispatchArguments()));
        QTRY_COMPARE_WITH_TIMEOUT(spoolSidecarNames(m_ws, QStringLiteral("processing")), QStringList(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(dispatchRecords().value(QStringLiteral("B")), 1, 10000);
        QCOMPARE(lp.prints(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        QCOMPARE(dispatchRecords().value(QStringLiteral("A")), 1);
        if (signal == SIGTERM) {
            QCOMPARE(spoolSidecarNames(m_ws, QStringLiteral("done")),
                     (QStringList{QStringLiteral("A.pdf.job.json"), QStringLiteral("B.pdf.job.json")}));
            QVERIFY(!QFileInfo::exists(path(QStringLiteral("logs/dispatch-journal.json"))));
            return;
        }
        QCOMPARE(spoolSidecarNames(m_ws, QStringLiteral("hold")), QStringList{QStringLiteral("A.pdf.job.json")});
        QVERIFY(QFileInfo::exists(path(QStringLiteral("print-spool/hold/A.pdf"))));
        QCOMPARE(spoolSidecarNames(m_ws, QStringLiteral("done")), QStringList{QStringLiteral("B.pdf.job.json")});
        const QString message = QStringLiteral("print-spool job 'A' may have printed: the server (process ");
        const QString heldAs = QStringLiteral("It is held as '%1'").arg(path(QStringLiteral("print-spool/hold/A.pdf.job.json")));
        QJsonObject heldA;
        for (const QJsonObject &line : logLines(m_ws)) {
            for (const QJsonValue &value : line.value(QLatin1String("heldJobs")).toArray())
                heldA = value.toObject();
        }
        QCOMPARE(heldA.value(QLatin1String("state")).toString(), QStringLiteral("hold"));
        QVERIFY2(heldA.value(QLatin1String("error")).toString().startsWith(message)
                     && heldA.value(QLatin1String("error")).toString().contains(heldAs),
                 qPrintable(heldA.value(QLatin1String("error")).toString()));
        QCOMPARE(server->errorOutput().count(message.toUtf8()), 1);
        QCOMPARE(server->errorOutput().count(heldAs.toUtf8()), 1);
        // The job log's job filter finds it.
        const HttpAnswer answer = server->request(QStringLiteral("/automation/logs?jobId=A"));
        QCOMPARE(answer.object().value(QLatin1String("totalMatches")).toInt(), 1);
        QThread::msleep(500); // about ten more dispatch ticks
        QCOMPARE(lp.prints().size(), 2);

        // Released by an operator, as the queue's Resume does (the pair to
        // incoming, the sidecar naming the payload's new place), it prints
        // again.
        QJsonObject sidecar = readObject(path(QStringLiteral("print-spool/hold/A.pdf.job.json")));
        QVERIFY(QFile::rename(path(QStringLiteral("print-spool/hold/A.pdf")), path(QStringLiteral("print-spool/incoming/A.pdf"))));
        sidecar.insert(QStringLiteral("payloadPath"), path(QStringLiteral("print-spool/incoming/A.pdf")));
        sidecar.insert(QStringLiteral("outputPath"), path(QStringLiteral("print-spool/incoming/A.pdf")));
        sidecar.insert(QStringLiteral("resumedAt"), utcNowText());
        QVERIFY(writeFile(path(QStringLiteral("print-spool/incoming/A.pdf.job.json")), QJsonDocument(sidecar).toJson()));
        QVERIFY(QFile::remove(path(QStringLiteral("print-spool/hold/A.pdf.job.json"))));
        QTRY_COMPARE_WITH_TIMEOUT(spoolSidecarNames(m_ws, QStringLiteral("done")).size(), 2, 10000);
        QCOMPARE(lp.prints(), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A")}));
        QTRY_COMPARE_WITH_TIMEOUT(namedInJobLog(m_ws, {QStringLiteral("dispatchedJobs")}).value(QStringLiteral("A")), 1,
                                  10000);
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(path(QStringLiteral("logs/dispatch-journal.json"))), 5000);
    }

    // A server killed in the middle of a dispatch pass: after a restart
    // every job is printed at most once, and the job log names each once,
    // as dispatched or as held (possibly printed).
    void killedDispatchPassStaysOnRecord()
    {
        SlowLp lp(m_ws + QStringLiteral("-lp"), "0.05");
        QStringList ids;
        for (int i = 0; i < 12; ++i) {
            ids << QStringLiteral("D%1").arg(i, 2, 10, QLatin1Char('0'));
            QVERIFY(writeSpoolJob(m_ws, QStringLiteral("processing"), ids.constLast()));
        }
        auto server = std::make_unique<ServerProcess>();
        QVERIFY(server->start(dispatchArguments()));
        QTRY_VERIFY_WITH_TIMEOUT(spoolSidecarNames(m_ws, QStringLiteral("done")).size() >= 4, 20000);
        QCOMPARE(::kill(pid_t(server->processId()), SIGKILL), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!server->running(), 10000);
        QVERIFY(spoolSidecarNames(m_ws, QStringLiteral("done")).size() < ids.size());

        server = std::make_unique<ServerProcess>();
        QVERIFY(server->start(dispatchArguments()));
        QTRY_COMPARE_WITH_TIMEOUT(spoolSidecarNames(m_ws, QStringLiteral("processing")), QStringList(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(dispatchRecords().size(), ids.size(), 10000);
        QThread::msleep(300); // an lp left by the kill ends
        const QHash<QString, int> named = dispatchRecords();
        const QStringList prints = lp.prints();
        for (const QString &id : ids) {
            QCOMPARE(named.value(id), 1);
            QVERIFY2(prints.count(id) <= 1, qPrintable(id));
        }
        QCOMPARE(spoolSidecarNames(m_ws, QStringLiteral("done")).size() + spoolSidecarNames(m_ws, QStringLiteral("hold")).size(),
                 ids.size());
        QVERIFY(spoolSidecarNames(m_ws, QStringLiteral("hold")).size() <= 1);
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(path(QStringLiteral("logs/dispatch-journal.json"))), 5000);
    }

    // logs/ refuses writes while lp sends job A: once lp has ended, the
    // outcome cannot be noted, so A stays in processing and dispatching stops
    // with a message naming the folder. With logs/ back, the same server
    // archives A as lp left it, without sending it again; a server killed
    // meanwhile leaves A to the next start as possibly printed (the journal
    // on disk says lp was under way).
    void dispatchRecordsWhenLogsRefuse_data()
    {
        QTest::addColumn<bool>("killed");
        QTest::newRow("server goes on") << false;
        QTest::newRow("server killed meanwhile") << true;
    }

    void dispatchRecordsWhenLogsRefuse()
    {
        QFETCH(bool, killed);
        SlowLp lp(m_ws + QStringLiteral("-lp"));
        QVERIFY(writeSpoolJob(m_ws, QStringLiteral("processing"), QStringLiteral("A")));
        auto server = std::make_unique<ServerProcess>();
        QVERIFY(server->start(dispatchArguments()));
        QTRY_COMPARE_WITH_TIMEOUT(lp.starts(), QStringList{QStringLiteral("A")}, 10000);
        refuseLogs();
        lp.go();
        QTRY_VERIFY_WITH_TIMEOUT(server->errorOutput().contains(
                                     "could not write dispatch journal '"
                                     + path(QStringLiteral("logs/dispatch-journal.json")).toUtf8()),
                                 10000);
        QVERIFY(server->errorOutput().contains("No job is dispatched until the folder '" + path(QStringLiteral("logs")).toUtf8()
                                               + "' takes writes again."));
        QThread::msleep(300);
        QCOMPARE(spoolSidecarNames(m_ws, QStringLiteral("processing")), QStringList{QStringLiteral("A.pdf.job.json")});
        if (killed)
            server->killHard();
        restoreLogs();
        if (killed) {
            server = std::make_unique<ServerProcess>();
            QVERIFY(server->start(dispatchArguments()));
        }
        const QString folder = killed ? QStringLiteral("hold") : QStringLiteral("done");
        QTRY_COMPARE_WITH_TIMEOUT(spoolSidecarNames(m_ws, folder), QStringList{QStringLiteral("A.pdf.job.json")}, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(dispatchRecords().value(QStringLiteral("A")), 1, 10000);
        QCOMPARE(namedInJobLog(m_ws, {killed ? QStringLiteral("heldJobs") : QStringLiteral("dispatchedJobs")})
                     .value(QStringLiteral("A")),
                 1);
        QThread::msleep(300);
        QCOMPARE(lp.prints(), QStringList{QStringLiteral("A")});
        QCOMPARE(dispatchRecords().value(QStringLiteral("A")), 1);
        if (!killed) {
            const QJsonObject sidecar = readObject(path(QStringLiteral("print-spool/done/A.pdf.job.json")));
            QCOMPARE(sidecar.value(QLatin1String("cupsJobId")).toString(), QStringLiteral("P1-1"));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(path(QStringLiteral("logs/dispatch-journal.json"))), 5000);
    }

    // logs/ refuses writes when a render ends, with the server going on or
    // killed meanwhile, or is swapped for a link again and again during the
    // passes: every job is rendered and spooled once, and once logs/ works
    // the job log names each exactly once.
    void renderRecordsWhenLogsMisbehave_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("refuses writes when a render ends") << QStringLiteral("refuse");
        QTest::newRow("refuses writes, server killed") << QStringLiteral("refuse-kill");
        QTest::newRow("swapped for a link during passes") << QStringLiteral("swap");
    }

    void renderRecordsWhenLogsMisbehave()
    {
        QFETCH(QString, how);
        const bool swap = how == QLatin1String("swap");
        QStringList ids;
        for (int i = 0; i < (swap ? 16 : 2); ++i) {
            ids << QStringLiteral("L%1").arg(i, 2, 10, QLatin1Char('0'));
            job(QStringLiteral("processing"), ids.constLast());
        }
        auto server = std::make_unique<ServerProcess>();
        if (swap) {
            QVERIFY(writeSlowRenderer(m_renderer, RendererWait::BeforeSpool, "0.05"));
            const QString outside = m_ws + QStringLiteral("-outside");
            QVERIFY(QDir().mkpath(outside));
            QVERIFY(server->start(renderArguments()));
            // A separate process swaps logs/ for a link to a folder outside.
            QProcess swapper;
            swapper.start(QStringLiteral("/bin/sh"),
                          {QStringLiteral("-c"),
                           QStringLiteral("cd '%1' && while :; do mv logs logs-real && ln -s '%2' logs; sleep 0.03; "
                                          "rm logs && mv logs-real logs; sleep 0.03; done").arg(m_ws, outside)});
            QVERIFY(swapper.waitForStarted(5000));
            QTRY_VERIFY_WITH_TIMEOUT(!rendererStarts(m_renderer).isEmpty(), 20000);
            QTRY_VERIFY_WITH_TIMEOUT(automationFiles(m_ws, QStringLiteral("processing")).isEmpty(), 60000);
            swapper.kill();
            swapper.waitForFinished(5000);
            // Stopped anywhere in its loop: the real folder goes back.
            if (QFileInfo(path(QStringLiteral("logs"))).isSymLink())
                QVERIFY(QFile::remove(path(QStringLiteral("logs"))));
            if (QFileInfo::exists(path(QStringLiteral("logs-real"))))
                QVERIFY(QFile::rename(path(QStringLiteral("logs-real")), path(QStringLiteral("logs"))));
            QCOMPARE(QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
            // The next pass or start carries what logs/ refused.
            server = std::make_unique<ServerProcess>();
            QVERIFY(server->start(renderArguments()));
        } else {
            QVERIFY(writeSlowRenderer(m_renderer, RendererWait::UntilGo));
            QVERIFY(server->start(renderArguments()));
            QTRY_COMPARE_WITH_TIMEOUT(rendererStarts(m_renderer), QStringList{ids.first()}, 10000);
            refuseLogs();
            QVERIFY(writeFile(m_renderer + QStringLiteral(".go"), ""));
            QTRY_COMPARE_WITH_TIMEOUT(spoolJobsPerJob(m_ws).value(ids.first()), 1, 10000);
            // The outcome cannot be noted: the job stays, and rendering stops
            // with a message naming the folder.
            QTRY_VERIFY_WITH_TIMEOUT(server->errorOutput().contains(
                                         "could not write render journal '" + path(QStringLiteral("logs/render-journal.json")).toUtf8()),
                                     10000);
            QVERIFY(server->errorOutput().contains(
                "No job is rendered until the folder '" + path(QStringLiteral("logs")).toUtf8() + "' takes writes again."));
            QThread::msleep(500);
            QCOMPARE(rendererStarts(m_renderer), QStringList{ids.first()});
            QCOMPARE(automationFiles(m_ws, QStringLiteral("processing")).size(), ids.size());
            if (how == QLatin1String("refuse-kill")) {
                server->killHard();
                restoreLogs();
                server = std::make_unique<ServerProcess>();
                QVERIFY(server->start(renderArguments()));
            } else {
                restoreLogs();
            }
        }
        checkAllDoneOnce(ids);
        for (const QString &id : ids)
            QCOMPARE(rendererStarts(m_renderer).count(id), 1);
        QTRY_COMPARE_WITH_TIMEOUT(renderedInJobLog(m_ws).size(), ids.size(), 10000);
        const QHash<QString, int> named = renderedInJobLog(m_ws);
        for (const QString &id : ids)
            QCOMPARE(named.value(id), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(path(QStringLiteral("logs/render-journal.json"))), 5000);
    }

    // Outcomes kept in the journal for a job log that cannot be read (write
    // only): unknown, so none is carried and all stay, and the run says so.
    // Once the log reads again, an outcome it names already is dropped and
    // one it lacks is carried once, however often the journal holds it.
    void unreadableJobLogCarriesNothing()
    {
        const QString ok = m_ws + QStringLiteral("-ok");
        QVERIFY(writeFile(ok, "#!/bin/sh\nprintf 'x' > \"$4\"\n"));
        QVERIFY(QFile::setPermissions(ok, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        job(QStringLiteral("processing"), QStringLiteral("A"));
        const QStringList render{QStringLiteral("--render-processing"), QStringLiteral("--batch-executable"), ok};
        QCOMPARE(runOnce(render), 0);
        const QJsonObject recordedA = logLines(m_ws).constLast().value(QLatin1String("renderedJobs")).toArray().first().toObject();
        QJsonObject c = recordedA;
        c.insert(QStringLiteral("jobId"), QStringLiteral("C"));
        QJsonArray finished;
        for (const QJsonObject &outcome : {recordedA, c, c, c}) {
            finished.append(QJsonObject{{QStringLiteral("list"), QStringLiteral("renderedJobs")},
                                        {QStringLiteral("job"), outcome},
                                        {QStringLiteral("moved"), true}});
        }
        const QString journal = path(QStringLiteral("logs/render-journal.json"));
        QVERIFY(writeFile(journal, QJsonDocument(QJsonObject{{QStringLiteral("format"),
                                                              QStringLiteral("ORVO_LABEL_SERVER_RENDER_JOURNAL")},
                                                             {QStringLiteral("jobs"), QJsonArray()},
                                                             {QStringLiteral("finished"), finished}})
                                       .toJson()));
        const QString log = path(QStringLiteral("logs/jobs.jsonl"));
        QVERIFY(QFile::setPermissions(log, QFile::WriteOwner));
        QByteArray errors;
        QCOMPARE(runOnce(render, nullptr, &errors, true), 0);
        QVERIFY2(errors.contains("could not read job log"), errors.constData());
        QVERIFY2(errors.contains("is not known"), errors.constData());
        QVERIFY(QFile::setPermissions(log, QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(renderedInJobLog(m_ws), (QHash<QString, int>{{QStringLiteral("A"), 1}}));
        QCOMPARE(readObject(journal).value(QLatin1String("finished")).toArray().size(), 2);

        QCOMPARE(runOnce(render), 0);
        QCOMPARE(renderedInJobLog(m_ws), (QHash<QString, int>{{QStringLiteral("A"), 1}, {QStringLiteral("C"), 1}}));
        QVERIFY(!QFileInfo::exists(journal));
    }
};

ORVO_TEST_MAIN(TestServerOnce)
#include "tst_server_once.moc"
