// Two long-running servers on one workspace: the second refuses to start,
// one-shot runs keep working beside the first, and a first server killed
// without clean-up does not block the next start.

#include "server/tests/RestTestUtil.h"
#include "tests/support/TestMain.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

using namespace orvo::server::test;

namespace {

// A stand-in renderer: records each call and leaves the output file.
bool writeRecordingRenderer(const QString &path, const QString &callsFile)
{
    const QByteArray script = "#!/bin/sh\n"
                              "# --automation-job JOB --output PDF --file-spool-dir DIR\n"
                              "printf '%s\\n' \"$2\" >> '" + callsFile.toUtf8() + "'\n"
                              "printf '%%PDF-1.4 stand-in\\n' > \"$4\"\n";
    return writeFile(path, script)
        && QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QStringList linesOf(const QString &path)
{
    QStringList lines = QString::fromUtf8(readFile(path)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines;
}

} // namespace

class TestServerWorkspaceLock : public QObject
{
    Q_OBJECT

private slots:
    void oneLongRunningServerPerWorkspace_data()
    {
        QTest::addColumn<QStringList>("secondMode");
        QTest::newRow("watcher beside watcher") << QStringList{QStringLiteral("--watch-hotfolders"), QStringLiteral("--render-processing")};
        QTest::newRow("rest server beside watcher") << QStringList{QStringLiteral("--serve"), QStringLiteral("--port"), QStringLiteral("0")};
    }

    void oneLongRunningServerPerWorkspace()
    {
        QFETCH(QStringList, secondMode);
        QTemporaryDir root;
        const QString ws = root.filePath(QStringLiteral("ws"));
        const QString calls = root.filePath(QStringLiteral("calls.txt"));
        const QString renderer = root.filePath(QStringLiteral("render.sh"));
        QVERIFY(writeRecordingRenderer(renderer, calls));
        const QStringList watcher{QStringLiteral("-w"), ws, QStringLiteral("--watch-hotfolders"),
                                  QStringLiteral("--render-processing"), QStringLiteral("--batch-executable"), renderer,
                                  QStringLiteral("--poll-ms"), QStringLiteral("50"), QStringLiteral("--render-ms"),
                                  QStringLiteral("50")};

        ServerProcess first;
        QVERIFY(first.start(watcher));

        // The second long-running server refuses at once and touches nothing.
        const int jobs = 40;
        for (int i = 0; i < jobs; ++i) {
            QVERIFY(writeFile(ws + QStringLiteral("/automation/incoming/j%1.json").arg(i),
                              json("{'format':'ORVO_AUTOMATION_JOB','jobId':'j") + QByteArray::number(i)
                                  + json("','template':'/t.orvo','printer':'P'}")));
        }
        QProcess second;
        QElapsedTimer clock;
        clock.start();
        second.start(QStringLiteral(ORVO_SERVER_PROGRAM),
                     QStringList{QStringLiteral("-w"), ws} + secondMode
                         + QStringList{QStringLiteral("--batch-executable"), renderer});
        QVERIFY(second.waitForFinished(10000));
        QVERIFY(clock.elapsed() < 5000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 255);
        QCOMPARE(second.readAllStandardOutput(), QByteArray());
        const QString errorText = QString::fromUtf8(second.readAllStandardError()).trimmed();
        const QString expected = QStringLiteral("Error: \"workspace '%1' is in use by another server (process %2 on ")
                                     .arg(QDir(ws).absolutePath())
                                     .arg(first.processId());
        QVERIFY2(errorText.startsWith(expected), qPrintable(errorText));
        QVERIFY(errorText.endsWith(QStringLiteral("run one long-running server per workspace.\"")));

        // Every job is rendered exactly once, by the first server.
        QTRY_COMPARE_WITH_TIMEOUT(QDir(ws + QStringLiteral("/automation/done")).entryList(QDir::Files).size(), jobs, 30000);
        QTest::qWait(300);
        QStringList rendered = linesOf(calls);
        QCOMPARE(rendered.size(), jobs);
        rendered.removeDuplicates();
        QCOMPARE(rendered.size(), jobs);
        QCOMPARE(QDir(ws + QStringLiteral("/rendered")).entryList(QDir::Files).size(), jobs);
        QCOMPARE(logEventTypes(ws).count(QStringLiteral("server.ready")), 1);

        // One-shot runs work beside the running server.
        QProcess scan;
        scan.start(QStringLiteral(ORVO_SERVER_PROGRAM), {QStringLiteral("-w"), ws, QStringLiteral("--scan")});
        QVERIFY(scan.waitForFinished(10000));
        QCOMPARE(scan.exitCode(), 0);

        // A server killed without clean-up leaves a stale lock: the next start takes it over.
        first.killHard();
        QVERIFY(QFileInfo::exists(ws + QStringLiteral("/logs/server.lock")));
        ServerProcess next;
        QVERIFY2(next.start(QStringList{QStringLiteral("-w"), ws} + secondMode
                            + QStringList{QStringLiteral("--batch-executable"), renderer}),
                 next.errorOutput().constData());
        QVERIFY(next.running());
        // And a clean stop gives the workspace free for the one after it.
        next.stop();
        ServerProcess third;
        QVERIFY(third.start(watcher));
    }
};

ORVO_TEST_MAIN(TestServerWorkspaceLock)
#include "tst_server_workspace_lock.moc"
