// logs/ on a small file system that fills while jobs render and dispatch,
// and then frees: rendering and dispatching stop with a message naming the
// folder, nothing is rendered or printed twice, no torn line is left in the
// job log, and once there is room again the log names every job.

#include "server/Workspace.h"
#include "server/tests/OnceTestUtil.h"
#include "server/tests/RestTestUtil.h"
#include "tests/support/TestMain.h"

#include <QTemporaryDir>
#include <QThread>

#include <sys/mount.h>
#include <unistd.h>

using namespace orvo::server;
using namespace orvo::server::test;

class TestServerFullLogs : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_ws;
    QString m_logs;
    bool m_mounted = false;

    QString path(const QString &relative) const { return m_ws + QLatin1Char('/') + relative; }

    // Writes a file in logs/ until the file system has no room left.
    bool fillLogs()
    {
        QFile filler(m_logs + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
        return true;
    }

private slots:
    void init()
    {
        m_ws = m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction()));
        QString error;
        QVERIFY(ensureWorkspace(m_ws, error));
        m_logs = path(QStringLiteral("logs"));
        // A file system of its own, 512 KiB: root may mount one in the
        // test's folder; elsewhere the test has nothing to fill.
        m_mounted = ::mount("tmpfs", QFile::encodeName(m_logs).constData(), "tmpfs", 0, "size=512k,mode=0755") == 0;
        if (!m_mounted)
            QSKIP("no file system can be mounted for logs/ here");
    }

    void cleanup()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_logs).constData(), MNT_DETACH);
        m_mounted = false;
    }

    void logsFillWhileJobsFlow()
    {
        const QString renderer = m_ws + QStringLiteral("-renderer");
        QVERIFY(writeSlowRenderer(renderer, RendererWait::BeforeSpool, "0.05"));
        QStringList ids;
        for (int i = 0; i < 24; ++i) {
            ids << QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0'));
            QVERIFY(writeFile(path(QStringLiteral("automation/incoming/%1.json").arg(ids.constLast())),
                              QStringLiteral("{\"jobId\": \"%1\", \"template\": \"t.orvo\"}").arg(ids.constLast()).toUtf8()));
        }
        ServerProcess server;
        QVERIFY(server.start({QStringLiteral("--workspace"), m_ws, QStringLiteral("--serve"), QStringLiteral("--port"),
                              QStringLiteral("0"), QStringLiteral("--watch-hotfolders"), QStringLiteral("--min-age-ms"),
                              QStringLiteral("0"), QStringLiteral("--poll-ms"), QStringLiteral("50"),
                              QStringLiteral("--render-processing"), QStringLiteral("--render-ms"), QStringLiteral("50"),
                              QStringLiteral("--batch-executable"), renderer, QStringLiteral("--dispatch-print-spool"),
                              QStringLiteral("--dispatch-ms"), QStringLiteral("50")}));
        QTRY_VERIFY_WITH_TIMEOUT(rendererStarts(renderer).size() >= 4, 20000);

        // Full while the passes go on: every append of the job log runs out
        // of room part of the way (the rest of its last block is all there
        // is), and the journals cannot be written.
        QVERIFY(fillLogs());
        QTRY_VERIFY_WITH_TIMEOUT(server.errorOutput().contains("' takes writes again."), 10000);
        QVERIFY(server.errorOutput().contains("the folder '" + m_logs.toUtf8() + "'"));
        const int startedWhileFull = int(rendererStarts(renderer).size());
        QThread::msleep(700);
        QVERIFY(rendererStarts(renderer).size() <= startedWhileFull + 1);
        QVERIFY(QFile::remove(m_logs + QStringLiteral("/filler")));

        QTRY_COMPARE_WITH_TIMEOUT(automationFiles(m_ws, QStringLiteral("done")).size(), ids.size(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(spoolSidecarNames(m_ws, QStringLiteral("done")).size(), ids.size(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(renderedInJobLog(m_ws).size(), ids.size(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(namedInJobLog(m_ws, {QStringLiteral("dispatchedJobs")}).size(), ids.size(), 10000);
        server.stop();

        // Every line of the log is a whole record, as jq reads it.
        QProcess jqRun;
        jqRun.start(QStringLiteral("jq"), {QStringLiteral("-e"), QStringLiteral("-s"), QStringLiteral("length > 0"),
                                          path(QStringLiteral("logs/jobs.jsonl"))});
        QVERIFY(jqRun.waitForFinished(30000));
        QVERIFY2(jqRun.exitCode() == 0, jqRun.readAllStandardError().constData());
        const QHash<QString, int> spooled = spoolJobsPerJob(m_ws);
        const QHash<QString, int> rendered = renderedInJobLog(m_ws);
        QHash<QString, int> dispatched;
        for (const QJsonObject &sidecar : spoolSidecars(m_ws, {QStringLiteral("done")}))
            ++dispatched[sidecar.value(QLatin1String("jobId")).toString()];
        const QHash<QString, int> dispatchedOnRecord = namedInJobLog(m_ws, {QStringLiteral("dispatchedJobs")});
        for (const QString &id : std::as_const(ids)) {
            QCOMPARE(rendererStarts(renderer).count(id), 1);
            QCOMPARE(spooled.value(id), 1);
            QCOMPARE(rendered.value(id), 1);
        }
        for (auto it = dispatched.cbegin(); it != dispatched.cend(); ++it)
            QCOMPARE(dispatchedOnRecord.value(it.key()), 1);
    }
};

ORVO_TEST_MAIN(TestServerFullLogs)
#include "tst_server_full_logs.moc"
