// The workspace's lock files are open to its owner (and a sharing group)
// only, also where an older version left them open to all. A pass lock that
// another process holds keeps the server from working, but never silently:
// the error output, "/health", "/automation/status" and the alerts name the
// holder within seconds, requests that need a pass are refused with 503 and
// Retry-After instead of hanging, and a one-shot run that waits names the
// real holder. Everything goes on once the lock is free.

#include "server/tests/OnceTestUtil.h"
#include "server/tests/RestTestUtil.h"
#include "tests/support/TestMain.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTemporaryDir>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace orvo::server::test;

namespace {

constexpr uid_t kNobody = 65534;
const char *const kLockNames[] = {"pass.lock", "pass-turn.lock", "server.lock"};

// A folder that other users may pass through (QTemporaryDir makes it 0700).
bool openToPass(const QTemporaryDir &dir)
{
    return ::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0;
}

// Whether some process holds the flock of the file now.
bool lockedElsewhere(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool busy = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return busy;
}

struct stat statOf(const QString &path)
{
    struct stat entry {};
    ::lstat(QFile::encodeName(path).constData(), &entry);
    return entry;
}

// flock(1) run as `nobody` on the file: whether it could take the lock.
bool nobodyCanLock(const QString &path, QByteArray *errors = nullptr)
{
    QProcess flock;
    flock.start(QStringLiteral("setpriv"),
                {QStringLiteral("--reuid=%1").arg(kNobody), QStringLiteral("--regid=%1").arg(kNobody),
                 QStringLiteral("--clear-groups"), QStringLiteral("flock"), QStringLiteral("-n"), path,
                 QStringLiteral("true")});
    flock.waitForFinished(10000);
    if (errors)
        *errors = flock.readAllStandardError();
    return flock.exitStatus() == QProcess::NormalExit && flock.exitCode() == 0;
}

// A shell that opens the file read-only, locks it with flock(1) and then
// becomes a sleep that keeps the descriptor: one process holds the lock.
QStringList holdingShell(const QString &path)
{
    return {QStringLiteral("/bin/sh"), QStringLiteral("-c"),
            QStringLiteral("exec 9<\"$0\" && flock -x 9 && exec sleep 600"), path};
}

// A stand-in renderer that holds its job until "<script>.go" exists and
// notes in "<script>.started" that it runs.
bool writeGatedRenderer(const QString &path)
{
    const QByteArray self = path.toUtf8();
    const QByteArray script = "#!/bin/sh\n"
                              "touch '" + self + ".started'\n"
                              "while [ ! -e '" + self + ".go' ]; do sleep 0.02; done\n"
                              "printf '%%PDF-1.4\\n%%%%EOF\\n' > \"$4\"\n";
    return writeFile(path, script)
        && QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QByteArray jobFile(const char *id)
{
    return "{\"format\": \"ORVO_AUTOMATION_JOB\", \"jobId\": \"" + QByteArray(id)
        + "\", \"template\": \"/t.orvo\", \"printer\": \"P\"}";
}

// Runs the server program under a umask, from a shell that becomes it.
bool runUnderUmask(const QString &umask, const QStringList &arguments, QProcess &process)
{
    process.start(QStringLiteral("/bin/sh"), QStringList{QStringLiteral("-c"),
                                                         QStringLiteral("umask %1 && exec \"$0\" \"$@\"").arg(umask),
                                                         QStringLiteral(ORVO_SERVER_PROGRAM)}
                                                 + arguments);
    return process.waitForStarted(10000);
}

// Curl started now, read later: several requests wait side by side.
class PendingRequest
{
public:
    PendingRequest(const ServerProcess &server, const QString &target)
    {
        m_clock.start();
        m_curl.start(QStringLiteral("curl"), {QStringLiteral("-s"), QStringLiteral("-i"), QStringLiteral("--max-time"),
                                              QStringLiteral("20"), QStringLiteral("-X"), QStringLiteral("POST"),
                                              server.url(target)});
    }

    HttpAnswer finish()
    {
        m_curl.waitForFinished(30000);
        m_elapsed = m_clock.elapsed();
        const QByteArray all = m_curl.readAllStandardOutput();
        HttpAnswer answer;
        const qsizetype end = all.indexOf("\r\n\r\n");
        if (end >= 0) {
            answer.headers = all.left(end + 2);
            answer.body = all.mid(end + 4);
            answer.status = all.left(all.indexOf("\r\n")).split(' ').value(1).toInt();
        }
        return answer;
    }

    qint64 elapsed() const { return m_elapsed; }

private:
    QProcess m_curl;
    QElapsedTimer m_clock;
    qint64 m_elapsed = 0;
};

} // namespace

class TestServerPassHoldup : public QObject
{
    Q_OBJECT

private slots:
    // The lock files a run and a server leave behind: open to the owner
    // alone, or to the folder's group where the folder is shared with it,
    // whatever the umask. Files left open to others by an older version are
    // replaced; private ones are kept as they are.
    void lockFilesClosedToOthers_data()
    {
        QTest::addColumn<int>("before");   // mode of the files there before, -1: none
        QTest::addColumn<int>("logsMode"); // mode of the logs folder
        QTest::addColumn<QString>("umask");
        QTest::addColumn<int>("expected");
        QTest::newRow("new workspace, umask 000") << -1 << 0755 << "000" << 0600;
        QTest::newRow("left 0644 by an older version") << 0644 << 0755 << "022" << 0600;
        QTest::newRow("open to all (0666)") << 0666 << 0755 << "000" << 0600;
        QTest::newRow("group-readable in a private folder") << 0640 << 0755 << "022" << 0600;
        QTest::newRow("already private") << 0600 << 0755 << "022" << 0600;
        QTest::newRow("shared folder, umask 077") << -1 << 02770 << "077" << 0660;
        QTest::newRow("shared folder, left 0664") << 0664 << 02770 << "022" << 0660;
    }

    void lockFilesClosedToOthers()
    {
        QFETCH(int, before);
        QFETCH(int, logsMode);
        QFETCH(QString, umask);
        QFETCH(int, expected);
        QTemporaryDir dir;
        QVERIFY(openToPass(dir));
        const QString ws = dir.filePath(QStringLiteral("ws"));
        const QString logs = ws + QStringLiteral("/logs");
        QVERIFY(QDir().mkpath(logs));
        QCOMPARE(::chmod(QFile::encodeName(logs).constData(), mode_t(logsMode)), 0);
        ino_t inodes[3] = {};
        for (int i = 0; i < 3 && before >= 0; ++i) {
            const QString path = logs + QLatin1Char('/') + QLatin1String(kLockNames[i]);
            QVERIFY(writeFile(path, "4711\norvo-label-server\nold-host\n"));
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(before)), 0);
            inodes[i] = statOf(path).st_ino;
        }
        const bool replaced = before >= 0 && (before & ~expected) != 0;
        const bool asRoot = ::geteuid() == 0 && passableByAll(ws);
        if (asRoot && before >= 0 && (before & S_IROTH) && (logsMode & S_IXOTH))
            QVERIFY(nobodyCanLock(logs + QStringLiteral("/pass.lock")));

        const auto check = [&](int i) {
            const QString path = logs + QLatin1Char('/') + QLatin1String(kLockNames[i]);
            const struct stat entry = statOf(path);
            QVERIFY2(S_ISREG(entry.st_mode), kLockNames[i]);
            QCOMPARE(int(entry.st_mode & 07777), expected);
            QCOMPARE(entry.st_gid, statOf(logs).st_gid);
            if (before >= 0)
                QCOMPARE(entry.st_ino != inodes[i], replaced);
            if (asRoot) {
                QByteArray errors;
                QVERIFY2(!nobodyCanLock(path, &errors), kLockNames[i]);
                QVERIFY2(errors.contains("Permission denied"), errors.constData());
            }
        };

        // A one-shot run takes the pass lock and its turn.
        QVERIFY(writeFile(ws + QStringLiteral("/automation/incoming/a.json"), jobFile("a")));
        QProcess claim;
        QVERIFY(runUnderUmask(umask, {QStringLiteral("-w"), ws, QStringLiteral("--claim-incoming")}, claim));
        QVERIFY(claim.waitForFinished(10000));
        QVERIFY2(claim.exitCode() == 0, claim.readAllStandardError().constData());
        for (const int i : {0, 1}) {
            check(i);
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(automationFiles(ws, QStringLiteral("processing")), QStringList{QStringLiteral("a.json")});

        // A server holds its own lock file while it runs.
        QProcess server;
        QVERIFY(runUnderUmask(umask, {QStringLiteral("-w"), ws, QStringLiteral("--watch-hotfolders")}, server));
        QTRY_VERIFY_WITH_TIMEOUT(lockedElsewhere(logs + QStringLiteral("/server.lock")), 10000);
        check(2);
        server.terminate();
        QVERIFY(server.waitForFinished(10000));
        QCOMPARE(server.exitCode(), 0);
    }

    // Another process holds the pass lock (or its turn) while the server
    // runs: as `nobody` through a read-only descriptor of a lock file an
    // older version left open to all, as the owner through flock(1) on the
    // turn, or a one-shot run at work or stopped.
    void passHeldElsewhere_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::newRow("nobody, read-only descriptor of an older 0644 file") << "nobody";
        QTest::newRow("the owner's flock(1) on the turn") << "flock";
        QTest::newRow("one-shot render stopped with SIGSTOP") << "stopped";
        QTest::newRow("one-shot render at work") << "working";
    }

    void passHeldElsewhere()
    {
        QFETCH(QString, holder);
        if (holder == QLatin1String("nobody") && ::geteuid() != 0)
            QSKIP("needs root to hold the lock as another user");
        QTemporaryDir dir;
        QVERIFY(openToPass(dir));
        const QString ws = QDir(dir.filePath(QStringLiteral("ws"))).absolutePath();
        if (holder == QLatin1String("nobody") && !passableByAll(ws))
            QSKIP("the temporary folder is closed to other users");
        const QString logs = ws + QStringLiteral("/logs");
        const QString passLock = logs + QStringLiteral("/pass.lock");
        const QString renderer = dir.filePath(QStringLiteral("render.sh"));
        QVERIFY(writeGatedRenderer(renderer));
        QProcess check;
        check.start(QStringLiteral(ORVO_SERVER_PROGRAM), {QStringLiteral("-w"), ws, QStringLiteral("--check")});
        QVERIFY(check.waitForFinished(10000));

        QString expectedHolder = QStringLiteral("another process");
        QString heldFile = passLock;
        bool critical = true;
        QProcess outside;
        ino_t oldInode = 0;
        if (holder == QLatin1String("nobody")) {
            QVERIFY(writeFile(passLock, ""));
            QCOMPARE(::chmod(QFile::encodeName(passLock).constData(), 0644), 0);
            oldInode = statOf(passLock).st_ino;
            outside.start(QStringLiteral("setpriv"),
                          QStringList{QStringLiteral("--reuid=%1").arg(kNobody), QStringLiteral("--regid=%1").arg(kNobody),
                                      QStringLiteral("--clear-groups")}
                              + holdingShell(passLock));
        } else if (holder == QLatin1String("flock")) {
            heldFile = logs + QStringLiteral("/pass-turn.lock");
            QVERIFY(writeFile(heldFile, ""));
            QCOMPARE(::chmod(QFile::encodeName(heldFile).constData(), 0600), 0);
            const QStringList shell = holdingShell(heldFile);
            outside.start(shell.first(), shell.mid(1));
        }
        if (outside.state() != QProcess::NotRunning)
            QTRY_VERIFY_WITH_TIMEOUT(lockedElsewhere(heldFile), 10000);
        const auto endOutside = qScopeGuard([&] {
            outside.kill();
            outside.waitForFinished(5000);
        });

        ServerProcess server;
        QVERIFY(server.start({QStringLiteral("-w"), ws, QStringLiteral("--serve"), QStringLiteral("--port"),
                              QStringLiteral("0"), QStringLiteral("--watch-hotfolders"), QStringLiteral("--min-age-ms"),
                              QStringLiteral("0"), QStringLiteral("--poll-ms"), QStringLiteral("50")}));
        QProcess run;
        const auto endRun = qScopeGuard([&] {
            if (run.processId() > 0)
                ::kill(pid_t(run.processId()), SIGCONT);
            writeFile(renderer + QStringLiteral(".go"), "");
            run.waitForFinished(10000);
        });
        if (holder == QLatin1String("stopped") || holder == QLatin1String("working")) {
            QVERIFY(writeFile(ws + QStringLiteral("/automation/processing/m.json"), jobFile("m")));
            run.start(QStringLiteral(ORVO_SERVER_PROGRAM), {QStringLiteral("-w"), ws, QStringLiteral("--render-processing"),
                                                           QStringLiteral("--batch-executable"), renderer});
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(renderer + QStringLiteral(".started")), 10000);
            expectedHolder = QStringLiteral("another run (process %1 on %2)")
                                 .arg(run.processId())
                                 .arg(QSysInfo::machineHostName());
            critical = holder == QLatin1String("stopped");
            if (critical) {
                QCOMPARE(::kill(pid_t(run.processId()), SIGSTOP), 0);
                expectedHolder.insert(expectedHolder.size() - 1, QStringLiteral(", stopped"));
            }
        }

        // Requests that need a pass are refused after a bounded wait.
        QVERIFY(writeFile(ws + QStringLiteral("/automation/incoming/a.json"), jobFile("a")));
        PendingRequest claim(server, QStringLiteral("/automation/jobs/claim"));
        PendingRequest cancel(server, QStringLiteral("/automation/jobs/cancel?jobId=a"));

        // The error output says it once it lasts, naming the holder.
        const QByteArray said = "Waiting: workspace '" + ws.toUtf8() + "' is in use by " + expectedHolder.toUtf8()
            + " ('" + heldFile.toUtf8() + "' has been held for ";
        QTRY_VERIFY_WITH_TIMEOUT(server.errorOutput().contains(said), 10000);
        QVERIFY(server.errorOutput().contains(
            "s); this server claims, renders and dispatches nothing until it is free.\n"));

        for (PendingRequest *pending : {&claim, &cancel}) {
            const HttpAnswer answer = pending->finish();
            QCOMPARE(answer.status, 503);
            QVERIFY2(pending->elapsed() < 8000, qPrintable(QString::number(pending->elapsed())));
            QVERIFY2(answer.headers.contains("\r\nRetry-After: 5\r\n"), answer.headers.constData());
            QVERIFY(jq(answer.body, QStringLiteral(".error | startswith(\"workspace '%1' is in use by %2 ('%3' has been "
                                                   "held for \") and endswith(\"s); try again later.\")")
                                        .arg(ws, expectedHolder, heldFile)));
        }
        QCOMPARE(automationFiles(ws, QStringLiteral("incoming")), QStringList{QStringLiteral("a.json")});

        const QString severity = critical ? QStringLiteral("critical") : QStringLiteral("warning");
        const HttpAnswer health = server.request(QStringLiteral("/health"));
        QCOMPARE(health.status, 200);
        QVERIFY(jq(health.body, QStringLiteral(".status == \"waiting\" and .service == \"orvo-label-server\" and "
                                               ".heldUp.holder == \"%1\" and .heldUp.severity == \"%2\" and "
                                               ".heldUp.waitedMs >= 3000 and (.heldUp.message | contains(\"%3\"))")
                                    .arg(expectedHolder, severity, heldFile)));
        const HttpAnswer status = server.request(QStringLiteral("/automation/status"));
        QCOMPARE(status.status, 200);
        QVERIFY(jq(status.body, QStringLiteral(".status == \"%1\" and .ready == %2 and "
                                               ".alerts[0].code == \"pass_lock_held\" and .alerts[0].holder == \"%3\"")
                                    .arg(severity, critical ? QStringLiteral("false") : QStringLiteral("true"),
                                         expectedHolder)));
        QVERIFY(jq(server.request(QStringLiteral("/automation/alerts")).body,
                   QStringLiteral("[.alerts[] | select(.code == \"pass_lock_held\")] | length == 1 and "
                                  ".[0].severity == \"%1\"").arg(severity)));
        // Closed to others at once, and marked to be replaced.
        if (holder == QLatin1String("nobody"))
            QCOMPARE(int(statOf(passLock).st_mode & 07777), 01600);

        // A one-shot run that waits names the same holder, not the server.
        QProcess waiting;
        waiting.start(QStringLiteral(ORVO_SERVER_PROGRAM), {QStringLiteral("-w"), ws, QStringLiteral("--claim-incoming")});
        const QByteArray line = "Waiting: workspace '" + ws.toUtf8() + "' is in use by " + expectedHolder.toUtf8()
            + "; this run starts when its pass has ended.\n";
        QByteArray waitErrors;
        QTRY_VERIFY_WITH_TIMEOUT((waitErrors += waiting.readAllStandardError()).contains(line), 10000);
        QCOMPARE(waitErrors, line);

        // Once the lock is free, everything goes on; the job is claimed once.
        if (outside.state() != QProcess::NotRunning) {
            outside.kill();
            QVERIFY(outside.waitForFinished(5000));
        } else {
            QVERIFY(run.processId() > 0);
            ::kill(pid_t(run.processId()), SIGCONT);
            QVERIFY(writeFile(renderer + QStringLiteral(".go"), ""));
            QVERIFY(run.waitForFinished(10000));
            QCOMPARE(run.exitCode(), 0);
        }
        QVERIFY(waiting.waitForFinished(10000));
        QCOMPARE(waiting.exitCode(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(automationFiles(ws, QStringLiteral("processing")).contains(QStringLiteral("a.json")),
                                  true, 10000);
        QVERIFY(automationFiles(ws, QStringLiteral("incoming")).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(server.errorOutput().contains("Waiting ended: workspace '" + ws.toUtf8()
                                                               + "' is free again after "),
                                 10000);
        QVERIFY(jq(server.request(QStringLiteral("/health")).body,
                   QStringLiteral(".status == \"ready\" and (has(\"heldUp\") | not)")));
        QVERIFY(jq(server.request(QStringLiteral("/automation/alerts")).body,
                   QStringLiteral("[.alerts[] | select(.code == \"pass_lock_held\")] | length == 0")));
        const HttpAnswer claimed = server.post(QStringLiteral("/automation/jobs/claim"));
        QCOMPARE(claimed.status, 200);

        // The file an older version left open is another one now, closed to
        // the user who held the old one.
        if (holder == QLatin1String("nobody")) {
            QVERIFY(statOf(passLock).st_ino != oldInode);
            QCOMPARE(int(statOf(passLock).st_mode & 07777), 0600);
            QVERIFY(!nobodyCanLock(passLock));
        }
        QVERIFY(server.running());
    }
};

ORVO_TEST_MAIN(TestServerPassHoldup)
#include "tst_server_pass_holdup.moc"
