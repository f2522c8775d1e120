// Two long-running servers on one workspace: the second refuses to start,
// one-shot runs keep working beside the first, and a first server killed
// without clean-up does not block the next start. A lock file the server
// cannot open is named with its owner.

#include "server/Workspace.h"
#include "server/tests/RestTestUtil.h"
#include "tests/support/TestMain.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Uids that no test user has; the server runs as the second, a file can
// belong to the first.
constexpr uid_t kOtherUid = 4242;
constexpr uid_t kServerUid = 4243;

QString ownerText(uid_t uid)
{
    const passwd *entry = ::getpwuid(uid);
    return entry ? QStringLiteral("user '%1' (uid %2)").arg(QString::fromLocal8Bit(entry->pw_name)).arg(uid)
                 : QStringLiteral("uid %1").arg(uid);
}

bool runQuietly(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Whether every folder above `path` lets any user pass.
bool passableByAll(const QString &path)
{
    for (QString folder = QFileInfo(path).absolutePath(); ; folder = QFileInfo(folder).path()) {
        struct stat entry;
        if (::stat(QFile::encodeName(folder).constData(), &entry) != 0 || !(entry.st_mode & S_IXOTH))
            return false;
        if (folder == QLatin1String("/"))
            return true;
    }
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
    // A lock file that is there but cannot be opened is named with its owner;
    // one that cannot be made reads so. The server touches nothing else.
    void lockFileThatCannotBeOpened_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("expected");
        const QString opened = QStringLiteral("'%1' cannot be opened (%2); it belongs to %3.");
        QTest::newRow("immutable, closed even to root")
            << "immutable" << opened.arg(QStringLiteral("%LOCK%"), QString::fromLocal8Bit(std::strerror(EPERM)), ownerText(::geteuid()));
        QTest::newRow("another user's, the server a third user")
            << "other-owner" << opened.arg(QStringLiteral("%LOCK%"), QString::fromLocal8Bit(std::strerror(EACCES)), ownerText(kOtherUid));
        QTest::newRow("root's, the server another user")
            << "root-owner" << opened.arg(QStringLiteral("%LOCK%"), QString::fromLocal8Bit(std::strerror(EACCES)), ownerText(0));
        QTest::newRow("own, without read and write bits")
            << "no-bits" << opened.arg(QStringLiteral("%LOCK%"), QString::fromLocal8Bit(std::strerror(EACCES)), ownerText(::geteuid()));
        QTest::newRow("missing, in a folder closed to the server")
            << "closed-folder" << QStringLiteral("no permission to create '%LOCK%'.");
    }

    void lockFileThatCannotBeOpened()
    {
        QFETCH(QString, setup);
        QFETCH(QString, expected);
        const bool root = ::geteuid() == 0;
        // Root opens any file its modes deny: those rows run the server as
        // a uid of its own; without root, a file's modes are enough.
        const bool asOtherUid = setup == QLatin1String("other-owner") || setup == QLatin1String("root-owner")
            || (setup == QLatin1String("closed-folder") && root);
        if (asOtherUid && !root)
            QSKIP("needs root to run the server as another uid");
        if (setup == QLatin1String("no-bits") && root)
            QSKIP("root opens a file without permission bits");
        if (setup == QLatin1String("closed-folder") && !root)
            QSKIP("covered as root, where the folder's owner differs from the server's");

        QTemporaryDir dir;
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                          | QFileDevice::ReadOther | QFileDevice::ExeOther
                                                          | QFileDevice::ReadGroup | QFileDevice::ExeGroup));
        if (asOtherUid && !passableByAll(dir.path()))
            QSKIP("the temporary folder is closed to other users");
        const QString ws = dir.filePath(QStringLiteral("ws"));
        QString error;
        QVERIFY(orvo::server::ensureWorkspace(ws, error));
        const QString lock = QDir(ws).absoluteFilePath(QStringLiteral("logs/server.lock"));
        const QByteArray holder("1234\norvo-label-server\nelsewhere\n");
        if (setup != QLatin1String("closed-folder"))
            QVERIFY(writeFile(lock, holder));

        bool immutable = false;
        const auto release = qScopeGuard([&] {
            if (immutable)
                runQuietly(QStringLiteral("chattr"), {QStringLiteral("-i"), lock});
            QFile::setPermissions(lock, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        });
        if (setup == QLatin1String("immutable")) {
            if (!runQuietly(QStringLiteral("chattr"), {QStringLiteral("+i"), lock}))
                QSKIP("the file system or the user cannot make a file immutable");
            immutable = true;
        } else if (setup == QLatin1String("other-owner")) {
            QCOMPARE(::chown(QFile::encodeName(lock).constData(), kOtherUid, kOtherUid), 0);
        } else if (setup == QLatin1String("no-bits")) {
            QVERIFY(QFile::setPermissions(lock, QFileDevice::Permissions()));
        }
        struct stat before;
        QCOMPARE(::lstat(QFile::encodeName(lock).constData(), &before) == 0, setup != QLatin1String("closed-folder"));

        QStringList arguments{QStringLiteral("-w"), ws, QStringLiteral("--serve"), QStringLiteral("--port"), QStringLiteral("0")};
        QString program = QStringLiteral(ORVO_SERVER_PROGRAM);
        if (asOtherUid) {
            arguments = QStringList{QStringLiteral("--reuid=%1").arg(kServerUid), QStringLiteral("--regid=%1").arg(kServerUid),
                                    QStringLiteral("--clear-groups"), QStringLiteral("--"), program}
                + arguments;
            program = QStringLiteral("setpriv");
        }
        QProcess server;
        server.start(program, arguments);
        QVERIFY(server.waitForFinished(10000));
        QCOMPARE(server.exitCode(), 255);
        QCOMPARE(server.readAllStandardOutput(), QByteArray());
        expected.replace(QStringLiteral("%LOCK%"), lock);
        QCOMPARE(QString::fromUtf8(server.readAllStandardError()).trimmed(),
                 QStringLiteral("Error: \"could not lock workspace '%1': %2\"").arg(QDir(ws).absolutePath(), expected));

        // Nothing written: no state, no log entry, the lock file as it was.
        QVERIFY(!QFileInfo::exists(ws + QStringLiteral("/server-state.json")));
        QVERIFY(!QFileInfo::exists(ws + QStringLiteral("/logs/jobs.jsonl")));
        struct stat after;
        if (setup == QLatin1String("closed-folder")) {
            QVERIFY(::lstat(QFile::encodeName(lock).constData(), &after) != 0);
        } else {
            QCOMPARE(::lstat(QFile::encodeName(lock).constData(), &after), 0);
            QCOMPARE(after.st_ino, before.st_ino);
            QCOMPARE(after.st_uid, before.st_uid);
            QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
            QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
            QFile::setPermissions(lock, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            QCOMPARE(readFile(lock), holder);
        }
    }
};

ORVO_TEST_MAIN(TestServerWorkspaceLock)
#include "tst_server_workspace_lock.moc"
