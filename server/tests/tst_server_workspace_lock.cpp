// Two long-running servers on one workspace: the second refuses to start,
// one-shot runs keep working beside the first, and a first server killed
// without clean-up does not block the next start. A lock file the server
// cannot open is named with its owner. One-shot runs that change the queues
// take their turn with the server's passes (and the server's passes wait for
// them); read-only runs go on at once.

#include "server/Workspace.h"
#include "server/tests/OneShotRace.h"
#include "server/tests/RestTestUtil.h"
#include "tests/support/TestMain.h"

#ifdef ORVO_BATCH_PROGRAM
#include "tests/support/MergeLabelProject.h"
#endif

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <csignal>
#include <cstring>
#include <memory>
#include <pwd.h>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

using namespace orvo::server::test;

namespace {

// A stand-in renderer: records each call and leaves the output file.
bool writeRecordingRenderer(const QString &path, const QString &callsFile)
{
    // The server calls the renderer as `--automation-job JOB --output PDF`, so in the script `$2`
    // is the job file and `$4` the output path. `>>` adds one line for each call, which lets a
    // test count calls and find a job rendered twice. The calls path stands inside single quotes,
    // so it must not hold a single quote itself. `%%` is printf's way to print one percent sign.
    const QByteArray script = "#!/bin/sh\n"
                              "# --automation-job JOB --output PDF --file-spool-dir DIR\n"
                              "printf '%s\\n' \"$2\" >> '" + callsFile.toUtf8() + "'\n"
                              "printf '%%PDF-1.4 stand-in\\n' > \"$4\"\n";
    // The file has to exist before its mode can be set, hence the order. Without the execute bit
    // the server could not start the script.
    return writeFile(path, script)
        && QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Splits a file into its lines. SkipEmptyParts drops the empty piece after the last newline, so
// "a\nb\n" gives two entries and empty content gives none.
QStringList linesOf(const QString &path)
{
    QStringList lines = QString::fromUtf8(readFile(path)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines;
}

// A stand-in renderer that holds each job until "<script>.go.<jobId>"
// exists. It notes the job id in "<script>.renders" and its process id in
// "<script>.pid.<jobId>" when it starts, then writes the output.
bool writeGatedRenderer(const QString &path)
{
    // The path goes into the script inside single quotes; the quote is closed before `"$id"` so
    // that the shell still expands the id. For a script /tmp/x/render.sh and the job held, the
    // process id goes to '/tmp/x/render.sh.pid.'"held".
    const QByteArray self = path.toUtf8();
    // The order of the steps matters to the tests: the pid file is written before the id is added
    // to ".renders", so whoever sees the id there can read the pid at once. The loop then looks
    // for the go file every 20 ms and has no time limit; only that file or a kill ends it.
    const QByteArray script = "#!/bin/sh\n"
                              "job=\"$2\"; out=\"$4\"\n"
                              "id=$(sed -n 's/.*\"jobId\" *: *\"\\([^\"]*\\)\".*/\\1/p' \"$job\" | head -n 1)\n"
                              "echo $$ > '" + self + ".pid.'\"$id\"\n"
                              "echo \"$id\" >> '" + self + ".renders'\n"
                              "while [ ! -e '" + self + ".go.'\"$id\" ]; do sleep 0.02; done\n"
                              "printf '%%PDF-1.4\\n%%%%EOF\\n' > \"$out\"\n";
    return writeFile(path, script)
        && QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// A minimal job. The id is put in without escaping, so it must hold no quotes or backslashes; the
// gated renderer's sed pattern also reads it up to the next quote.
QByteArray jobFile(const QString &id)
{
    return "{\"format\": \"ORVO_AUTOMATION_JOB\", \"jobId\": \"" + id.toUtf8()
        + "\", \"template\": \"/t.orvo\", \"printer\": \"P\"}";
}

// The index of the first job log line with the event type that names the
// job id among `key`, or -1.
qsizetype lineNaming(const QList<QJsonObject> &lines, const QString &eventType, const char *key, const QString &jobId)
{
    // Log lines are searched in file order, so the index returned can be compared with another one
    // to tell which event was logged first.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).value(QLatin1String("eventType")).toString() != eventType)
            continue;
        // A line without `key` gives an empty array here, and the search goes on to the next line
        // with that event type.
        if (values(lines.at(i).value(QLatin1String(key)).toArray(), "jobId").contains(jobId))
            return i;
    }
    return -1;
}

// Uids that no test user has; the server runs as the second, a file can
// belong to the first.
constexpr uid_t kOtherUid = 4242;
// Used as the group id too when the server is started through setpriv, so that neither the owner
// bits nor the group bits of root's files or of kOtherUid's apply to it.
constexpr uid_t kServerUid = 4243;

// Builds the owner part of the expected message from the system's own user table: "user 'root'
// (uid 0)" for a known user, "uid 4242" when getpwuid finds no entry and returns null.
QString ownerText(uid_t uid)
{
    const passwd *entry = ::getpwuid(uid);
    return entry ? QStringLiteral("user '%1' (uid %2)").arg(QString::fromLocal8Bit(entry->pw_name)).arg(uid)
                 : QStringLiteral("uid %1").arg(uid);
}

// True only if the program started, ended within ten seconds and returned 0. A program that is not
// installed makes waitForFinished fail, so the caller gets false, just as when the command itself
// is refused.
bool runQuietly(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

class TestServerWorkspaceLock : public QObject
{
    Q_OBJECT

private slots:
    // Both kinds of long-running mode are tried as the second server. Port 0 lets the system pick
    // a free port, so a refusal in the REST row cannot come from a port that is taken.
    void oneLongRunningServerPerWorkspace_data()
    {
        QTest::addColumn<QStringList>("secondMode");
        QTest::newRow("watcher beside watcher") << QStringList{QStringLiteral("--watch-hotfolders"), QStringLiteral("--render-processing")};
        QTest::newRow("rest server beside watcher") << QStringList{QStringLiteral("--serve"), QStringLiteral("--port"), QStringLiteral("0")};
    }

    void oneLongRunningServerPerWorkspace()
    {
        QFETCH(QStringList, secondMode);
        // Declared before the process objects, so it is destroyed after them and the folder is
        // removed last.
        QTemporaryDir root;
        const QString ws = root.filePath(QStringLiteral("ws"));
        const QString calls = root.filePath(QStringLiteral("calls.txt"));
        const QString renderer = root.filePath(QStringLiteral("render.sh"));
        QVERIFY(writeRecordingRenderer(renderer, calls));
        const QStringList watcher{QStringLiteral("-w"), ws, QStringLiteral("--watch-hotfolders"),
                                  QStringLiteral("--render-processing"), QStringLiteral("--batch-executable"), renderer,
                                  QStringLiteral("--poll-ms"), QStringLiteral("50"), QStringLiteral("--render-ms"),
                                  QStringLiteral("50")};

        // The first server must be up before the jobs are written and the second one is started;
        // otherwise the two would race for the lock and either could win.
        ServerProcess first;
        QVERIFY(first.start(watcher));

        // The second long-running server refuses at once and touches nothing.
        const int jobs = 40;
        // A backlog of 40 jobs, j0 to j39, gives a second server that wrongly joined in something
        // to take, which would show up below as double renders.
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
        // The refusal has to come at once. A long-running server does not wait for its turn as the
        // one-shot runs do, so five seconds is a generous limit.
        QVERIFY(clock.elapsed() < 5000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 255);
        QCOMPARE(second.readAllStandardOutput(), QByteArray());
        const QString errorText = QString::fromUtf8(second.readAllStandardError()).trimmed();
        // The prefix ends after "on " because what follows depends on the machine. The process id
        // has to be the first server's own, which shows that the message names the actual holder.
        const QString expected = QStringLiteral("Error: \"workspace '%1' is in use by another server (process %2 on ")
                                     .arg(QDir(ws).absolutePath())
                                     .arg(first.processId());
        QVERIFY2(errorText.startsWith(expected), qPrintable(errorText));
        QVERIFY(errorText.endsWith(QStringLiteral("run one long-running server per workspace.\"")));

        // Every job is rendered exactly once, by the first server.
        QTRY_COMPARE_WITH_TIMEOUT(QDir(ws + QStringLiteral("/automation/done")).entryList(QDir::Files).size(), jobs, 30000);
        // Several 50 ms render intervals pass here, so that a second render of a finished job
        // would have time to reach the calls file before it is read.
        QTest::qWait(300);
        QStringList rendered = linesOf(calls);
        // The two counts catch different errors. 41 lines for 40 jobs fail here; 40 lines with one
        // job twice and one missing pass here but shrink to 39 once the duplicates are gone, and
        // fail below.
        QCOMPARE(rendered.size(), jobs);
        rendered.removeDuplicates();
        QCOMPARE(rendered.size(), jobs);
        QCOMPARE(QDir(ws + QStringLiteral("/rendered")).entryList(QDir::Files).size(), jobs);
        // The refused server shares the log folder, so a second ready event would mean that it had
        // got as far as running.
        QCOMPARE(logEventTypes(ws).count(QStringLiteral("server.ready")), 1);

        // One-shot runs work beside the running server.
        QProcess scan;
        scan.start(QStringLiteral(ORVO_SERVER_PROGRAM), {QStringLiteral("-w"), ws, QStringLiteral("--scan")});
        QVERIFY(scan.waitForFinished(10000));
        QCOMPARE(scan.exitCode(), 0);

        // A server killed without clean-up leaves a stale lock: the next start takes it over.
        first.killHard();
        // Makes sure the lock file is really left behind; without it the start below would not
        // test a takeover.
        QVERIFY(QFileInfo::exists(ws + QStringLiteral("/logs/server.lock")));
        // Started in the second mode, so that both kinds of long-running server are seen to take
        // over a stale lock.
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

    // Every one-shot option run while the server's render pass is under way:
    // those that change the queues wait, naming the server, and run when
    // the pass has ended; the read-only ones answer at once.
    void oneShotBesideRunningPass_data()
    {
        // `mode` is the name expected both in the JSON the run prints and in its line of the job
        // log. `waits` decides which of the two courses the test takes.
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("waits");
        const auto row = [](const char *name, const QStringList &options, const char *mode, bool waits) {
            QTest::newRow(name) << options << QString::fromLatin1(mode) << waits;
        };
        row("claim-incoming", {QStringLiteral("--claim-incoming")}, "claim", true);
        row("complete-processing", {QStringLiteral("--complete-processing")}, "complete", true);
        row("fail-processing", {QStringLiteral("--fail-processing")}, "fail", true);
        // The waiting runs also have to end with exit code 0 when they find nothing to do: by the
        // time they get their turn, the server has already rendered the only job.
        row("retry-error", {QStringLiteral("--retry-error")}, "retry", true);
        row("retry-error with retry-job-id", {QStringLiteral("--retry-error"), QStringLiteral("--retry-job-id"),
                                              QStringLiteral("held")}, "retry", true);
        row("reprint-job-id", {QStringLiteral("--reprint-job-id"), QStringLiteral("held")}, "reprint", true);
        row("cancel-job-id with cancel-reason", {QStringLiteral("--cancel-job-id"), QStringLiteral("held"),
                                                 QStringLiteral("--cancel-reason"), QStringLiteral("late")}, "cancel",
            true);
        row("process-processing", {QStringLiteral("--process-processing")}, "process", true);
        row("render-processing", {QStringLiteral("--render-processing")}, "render", true);
        row("dispatch-print-spool", {QStringLiteral("--dispatch-print-spool")}, "dispatch-print-spool", true);
        row("scan", {QStringLiteral("--scan")}, "scan", false);
        row("check", {QStringLiteral("--check")}, "check", false);
        row("no option", {}, "headless", false);
        // The job id by itself does not select a retry. The run therefore reports "headless" like
        // one without options, and must not wait.
        row("retry-job-id alone", {QStringLiteral("--retry-job-id"), QStringLiteral("held")}, "headless", false);
    }

    void oneShotBesideRunningPass()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, mode);
        QFETCH(bool, waits);
        QTemporaryDir root;
        const QString ws = root.filePath(QStringLiteral("ws"));
        const QString renderer = root.filePath(QStringLiteral("render.sh"));
        QVERIFY(writeGatedRenderer(renderer));
        ServerProcess server;
        QVERIFY(server.start({QStringLiteral("-w"), ws, QStringLiteral("--watch-hotfolders"),
                              QStringLiteral("--min-age-ms"), QStringLiteral("0"), QStringLiteral("--poll-ms"),
                              QStringLiteral("50"), QStringLiteral("--render-processing"), QStringLiteral("--render-ms"),
                              QStringLiteral("50"), QStringLiteral("--batch-executable"), renderer}));
        QVERIFY(writeFile(ws + QStringLiteral("/automation/incoming/held.json"), jobFile(QStringLiteral("held"))));
        // The id in ".renders" shows that the renderer has the job and now stands at its gate, so
        // the server's pass is under way and stays so until the go file is written. The one-shot
        // may start only after this.
        QTRY_COMPARE_WITH_TIMEOUT(linesOf(renderer + QStringLiteral(".renders")), QStringList{QStringLiteral("held")},
                                  10000);

        QProcess oneShot;
        // The one-shot gets the same gated renderer, so any render of its own would add a line to
        // ".renders" and be caught by the last check.
        oneShot.start(QStringLiteral(ORVO_SERVER_PROGRAM),
                      QStringList{QStringLiteral("-w"), ws} + options
                          + QStringList{QStringLiteral("--batch-executable"), renderer});
        QByteArray errors;
        if (waits) {
            const QByteArray expected = "Waiting: workspace '" + QDir(ws).absolutePath().toUtf8()
                + "' is in use by the server (process " + QByteArray::number(server.processId()) + " on ";
            // The macro evaluates the expression again and again, and each read empties the
            // process's buffer. Collecting the pieces in `errors` keeps a message that arrives in
            // several parts whole.
            QTRY_VERIFY_WITH_TIMEOUT((errors += oneShot.readAllStandardError()).contains(expected), 10000);
            QVERIFY2(errors.trimmed().endsWith("this run starts when its pass has ended."), errors.constData());
            // The gate is still closed here, so the run has to be waiting still. Opening it before
            // this check would let the server's pass end and make the check pointless.
            QVERIFY(!oneShot.waitForFinished(300));
            QVERIFY(writeFile(renderer + QStringLiteral(".go.held"), ""));
        }
        // For the read-only rows the gate has not been opened yet, so the fact that the run ends
        // at all shows that it did not wait for the server's pass.
        QVERIFY(oneShot.waitForFinished(20000));
        QCOMPARE(oneShot.exitStatus(), QProcess::NormalExit);
        QCOMPARE(oneShot.exitCode(), 0);
        errors += oneShot.readAllStandardError();
        const QJsonObject state = QJsonDocument::fromJson(oneShot.readAllStandardOutput()).object();
        QCOMPARE(state.value(QLatin1String("mode")).toString(), mode);
        if (!waits) {
            QCOMPARE(errors, QByteArray());
            // The render is still under way.
            QCOMPARE(automationFiles(ws, QStringLiteral("processing")), QStringList{QStringLiteral("held.json")});
            // Opened only after the job has been seen in processing; otherwise the render might
            // end first and the check above would fail by chance.
            QVERIFY(writeFile(renderer + QStringLiteral(".go.held"), ""));
        }
        QTRY_COMPARE_WITH_TIMEOUT(automationFiles(ws, QStringLiteral("done")), QStringList{QStringLiteral("held.json")},
                                  10000);
        // A waiting run's pass comes after the server's render of the job.
        const QList<QJsonObject> lines = logLines(ws);
        const qsizetype render = lineNaming(lines, QStringLiteral("server.render"), "renderedJobs", QStringLiteral("held"));
        QVERIFY(render >= 0);
        // Takes the last line with this mode, so that an earlier line of the same mode does not
        // stand in for the one-shot's own.
        qsizetype own = -1;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines.at(i).value(QLatin1String("mode")).toString() == mode)
                own = i;
        }
        QVERIFY(own >= 0);
        // One comparison covers both courses. A waiting run must be logged after the render; a
        // read-only run must be logged before it, as the gate was opened only once that run had
        // ended. With the render at index 4, a scan at 3 gives false and a claim at 5 gives true.
        QCOMPARE(own > render, waits);
        // One line in total: neither a retry, a reprint nor a one-shot render has sent the job
        // through the renderer a second time.
        QCOMPARE(linesOf(renderer + QStringLiteral(".renders")), QStringList{QStringLiteral("held")});
    }

    // While a one-shot render runs, the server's ticks skip and a pass asked
    // for over REST waits; read-only requests are answered. A one-shot run
    // killed in the middle leaves nothing that blocks the server: its
    // renderer ends with it.
    void serverWaitsForOneShot()
    {
        QTemporaryDir root;
        const QString ws = root.filePath(QStringLiteral("ws"));
        const QString renderer = root.filePath(QStringLiteral("render.sh"));
        QVERIFY(writeGatedRenderer(renderer));
        ServerProcess server;
        // The server runs without --render-processing, so it claims jobs but leaves the rendering
        // to the one-shot run.
        QVERIFY(server.start({QStringLiteral("-w"), ws, QStringLiteral("--serve"), QStringLiteral("--port"),
                              QStringLiteral("0"), QStringLiteral("--watch-hotfolders"), QStringLiteral("--min-age-ms"),
                              QStringLiteral("0"), QStringLiteral("--poll-ms"), QStringLiteral("50")}));

        // Both rounds use the same server and workspace. The job names differ because the
        // ".renders", ".pid" and ".go" files and the log carry over; with one name, the go file of
        // the first round would open the gate in the second.
        for (const bool killed : {false, true}) {
            const QString mine = killed ? QStringLiteral("mine-killed") : QStringLiteral("mine");
            const QString dropped = killed ? QStringLiteral("new-killed") : QStringLiteral("new");
            // Put straight into processing, so the one-shot finds it without any claim by the
            // server.
            QVERIFY(writeFile(ws + QStringLiteral("/automation/processing/%1.json").arg(mine), jobFile(mine)));
            QProcess oneShot;
            oneShot.start(QStringLiteral(ORVO_SERVER_PROGRAM),
                          {QStringLiteral("-w"), ws, QStringLiteral("--render-processing"),
                           QStringLiteral("--batch-executable"), renderer});
            // Once the job is at the gate, the one-shot is in the middle of its pass. Only from
            // then on may the test expect the server to hold back.
            QTRY_VERIFY_WITH_TIMEOUT(linesOf(renderer + QStringLiteral(".renders")).contains(mine), 10000);

            QVERIFY(writeFile(ws + QStringLiteral("/automation/incoming/%1.json").arg(dropped), jobFile(dropped)));
            // A bare socket instead of the request helper: the answer is meant to stay out while
            // the test goes on with other requests and ends the one-shot.
            QTcpSocket claim;
            claim.connectToHost(QStringLiteral("127.0.0.1"), server.port());
            QVERIFY(claim.waitForConnected(5000));
            claim.write("POST /automation/jobs/claim HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\n\r\n");
            QVERIFY(claim.waitForBytesWritten(5000));
            // Half a second is about ten poll intervals of 50 ms. In that time neither a tick may
            // move the dropped job nor the waiting request be answered.
            QTest::qWait(500);
            QCOMPARE(claim.bytesAvailable(), 0);
            QCOMPARE(automationFiles(ws, QStringLiteral("incoming")), QStringList{dropped + QStringLiteral(".json")});
            // Asked while the claim is still open, so these answers also show that a waiting pass
            // does not hold up the server's other requests.
            QCOMPARE(server.request(QStringLiteral("/health")).status, 200);
            QCOMPARE(server.request(QStringLiteral("/automation/jobs")).status, 200);

            if (killed) {
                // The pid file is there already, since the script writes it before the line in
                // ".renders". toLongLong gives 0 for text that is no number, which the next check
                // rejects.
                const qint64 rendererPid = readFile(renderer + QStringLiteral(".pid.") + mine).trimmed().toLongLong();
                QVERIFY(rendererPid > 0);
                // kill() sends SIGKILL, so the one-shot cannot stop its renderer itself. The gate
                // stays closed in this round, so the script would loop on if nothing else ended
                // it.
                oneShot.kill();
                QVERIFY(oneShot.waitForFinished(5000));
                // An ended process can stay listed in /proc until its parent collects it. In the
                // stat file the state follows the name in parentheses, so ") Z " marks such a
                // zombie, which counts as ended here.
                QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(QStringLiteral("/proc/%1").arg(rendererPid))
                                             || readFile(QStringLiteral("/proc/%1/stat").arg(rendererPid)).contains(") Z "),
                                         5000);
            } else {
                QVERIFY(writeFile(renderer + QStringLiteral(".go.") + mine, ""));
                QVERIFY(oneShot.waitForFinished(20000));
                QCOMPARE(oneShot.exitCode(), 0);
            }
            // The answer may arrive in pieces, so they are collected over the tries. The blank
            // line followed by "{" means that the headers are complete and the JSON body has
            // begun, so the status line can be checked next.
            QByteArray answer;
            QTRY_VERIFY_WITH_TIMEOUT((answer += claim.readAll()).contains("\r\n\r\n{"), 10000);
            QVERIFY2(answer.startsWith("HTTP/1.1 200 "), answer.constData());
            // Tests for the one name instead of an exact list, because other jobs, such as those
            // of the first round, can lie in processing too.
            QTRY_VERIFY_WITH_TIMEOUT(automationFiles(ws, QStringLiteral("processing")).contains(dropped + QStringLiteral(".json")),
                                     10000);
            QVERIFY(automationFiles(ws, QStringLiteral("incoming")).isEmpty());
            // The one-shot's pass comes before the claim that waited for it.
            if (!killed) {
                const QList<QJsonObject> lines = logLines(ws);
                const qsizetype rendered = lineNaming(lines, QStringLiteral("server.render"), "renderedJobs", mine);
                QVERIFY(rendered >= 0);
                // When the one-shot ends, the waiting request and the next hot folder tick both
                // want the job, and either may come first. They log different event types, so both
                // are tried. If neither names the job, -1 stays and the comparison with
                // `rendered`, which is at least 0, fails.
                qsizetype claimed = lineNaming(lines, QStringLiteral("server.claim"), "claimedJobs", dropped);
                if (claimed < 0)
                    claimed = lineNaming(lines, QStringLiteral("server.hotfolderClaim"), "claimedJobs", dropped);
                QVERIFY(claimed > rendered);
            }
        }
        QVERIFY(server.running());
    }

    // Something else than a plain file at a pass lock's name: the runs that
    // would take the lock refuse, name it and leave what it leads to as it
    // was; the read-only ones never open it.
    void passLockFileRefused_data()
    {
        // The rows try both lock names with a one-shot run and with a watcher, so each of the two
        // kinds of run is seen to check both files.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("mode");
        QTest::addColumn<QString>("why");
        const QStringList claim{QStringLiteral("--claim-incoming")};
        const QStringList watcher{QStringLiteral("--watch-hotfolders")};
        QTest::newRow("link, one-shot claim") << "pass.lock" << "link" << claim << "is a symbolic link";
        QTest::newRow("hard link, one-shot claim") << "pass.lock" << "hard link" << claim << "has more than one link";
        QTest::newRow("FIFO, one-shot claim") << "pass-turn.lock" << "fifo" << claim << "is not a regular file";
        QTest::newRow("link, watcher") << "pass-turn.lock" << "link" << watcher << "is a symbolic link";
        QTest::newRow("FIFO, watcher") << "pass.lock" << "fifo" << watcher << "is not a regular file";
    }

    void passLockFileRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QStringList, mode);
        QFETCH(QString, why);
        QTemporaryDir root;
        const QString ws = root.filePath(QStringLiteral("ws"));
        const QString target = root.filePath(QStringLiteral("precious.txt"));
        // No server has run in this workspace yet, so the folder is made by hand. The false lock
        // has to be in place before the first start.
        QVERIFY(QDir().mkpath(ws + QStringLiteral("/logs")));
        // The file the links lead to. A program that wrote its lock through a link would change
        // this text, which is compared at the end.
        QVERIFY(writeFile(target, "keep me\n"));
        const QString lockPath = ws + QStringLiteral("/logs/") + name;
        if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(target, lockPath));
        else if (kind == QLatin1String("hard link"))
            QCOMPARE(::link(QFile::encodeName(target).constData(), QFile::encodeName(lockPath).constData()), 0);
        else
            QCOMPARE(::mkfifo(QFile::encodeName(lockPath).constData(), 0600), 0);
        QVERIFY(writeFile(ws + QStringLiteral("/automation/incoming/a.json"), jobFile(QStringLiteral("a"))));

        QProcess run;
        run.start(QStringLiteral(ORVO_SERVER_PROGRAM), QStringList{QStringLiteral("-w"), ws} + mode);
        // Opening a FIFO just for reading or just for writing normally blocks until the other end
        // is opened. The time limit turns such a hang into a failure; it also catches a watcher
        // that runs on instead of refusing.
        QVERIFY(run.waitForFinished(10000));
        QCOMPARE(run.exitCode(), 255);
        const QString errors = QString::fromUtf8(run.readAllStandardError());
        // All three texts go in with one arg() call, which fills the places in a single pass, so a
        // percent sign in a path is not taken for another place.
        const QString expected = QStringLiteral("Error: \"could not lock workspace '%1': '%2' %3; remove it and run again.\"")
                                     .arg(QDir(ws).absolutePath(), lockPath, why);
        QVERIFY2(errors.contains(expected), qPrintable(errors));
        QCOMPARE(readFile(target), QByteArray("keep me\n"));
        // The job still lies in incoming, so the run refused before it moved anything.
        QCOMPARE(automationFiles(ws, QStringLiteral("incoming")), QStringList{QStringLiteral("a.json")});

        QProcess scan;
        // The false lock is still there; the scan succeeds all the same.
        scan.start(QStringLiteral(ORVO_SERVER_PROGRAM), {QStringLiteral("-w"), ws, QStringLiteral("--scan")});
        QVERIFY(scan.waitForFinished(10000));
        QCOMPARE(scan.exitCode(), 0);
    }

    // The clean-up of stopped renders' temporary files at a one-shot render's
    // start leaves the ones that another process still holds open.
    void sweepLeavesFilesOpenElsewhere()
    {
        QTemporaryDir root;
        const QString ws = root.filePath(QStringLiteral("ws"));
        const QString uuid = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
        // The names have to follow the pattern the clean-up looks for. If they did not, the files
        // would survive the second round as well and the test would fail there.
        const QString output = QStringLiteral("20250131T081500123Z-A-%1.pdf").arg(uuid);
        const QString payload = QStringLiteral("20250131T081501456Z-file-spool-%1.pdf").arg(uuid);
        const QStringList names{QStringLiteral("rendered/.%1-0123456789abcdef.tmp.pdf").arg(output),
                                QStringLiteral("print-spool/incoming/%1.tmp").arg(payload)};
        QVERIFY(QDir().mkpath(ws + QStringLiteral("/rendered")));
        QVERIFY(QDir().mkpath(ws + QStringLiteral("/print-spool/incoming")));
        // First with the files held open by this test process, then with the same files closed.
        // The second round shows that it was the open handle, and not the name, that kept them.
        for (const bool open : {true, false}) {
            // Declared inside the loop, so the handles of the first round are closed before the
            // second begins. The pointers are needed because a QFile cannot be copied or moved
            // into a vector.
            std::vector<std::unique_ptr<QFile>> held;
            for (const QString &name : names) {
                QVERIFY(writeFile(ws + QLatin1Char('/') + name, "partial"));
                if (open) {
                    held.push_back(std::make_unique<QFile>(ws + QLatin1Char('/') + name));
                    // Append keeps the content and opens the file for writing, as a process in the
                    // middle of its output would.
                    QVERIFY(held.back()->open(QIODevice::Append));
                }
            }
            QProcess render;
            render.start(QStringLiteral(ORVO_SERVER_PROGRAM),
                         {QStringLiteral("-w"), ws, QStringLiteral("--render-processing"),
                          QStringLiteral("--batch-executable"), QStringLiteral("/bin/false")});
            QVERIFY(render.waitForFinished(10000));
            QCOMPARE(render.exitCode(), 0);
            for (const QString &name : names)
                QVERIFY2(QFileInfo::exists(ws + QLatin1Char('/') + name) == open, qPrintable(name));
        }
    }

#ifdef ORVO_BATCH_PROGRAM
    // The real programs: one-shot renders, dispatches, claims and scans run
    // beside a server that renders with the real renderer and prints
    // through a stand-in lp. Each job is spooled and printed once, none
    // fails. (bench_server_once oneshot runs this longer.)
    void oneShotsBesideServerWithRealRenderer()
    {
        QTemporaryDir root;
        const QString project = root.filePath(QStringLiteral("label.qmlabel"));
        QVERIFY(orvo::test::writeMergeLabelProject(project));
        // The commands the race runs beside the server: three that take turns with its passes, the
        // render among them twice, and a scan that does not.
        const QList<QStringList> oneShots{{QStringLiteral("--render-processing")},
                                          {QStringLiteral("--dispatch-print-spool")},
                                          {QStringLiteral("--claim-incoming")},
                                          {QStringLiteral("--render-processing")},
                                          {QStringLiteral("--scan")}};
        const OneShotRaceResult result = runOneShotRace(root.path(), QStringLiteral(ORVO_SERVER_PROGRAM),
                                                        QStringLiteral(ORVO_BATCH_PROGRAM), project, 12, oneShots);
        // Checked before the counts, so that a failure shows the messages of the run and not just
        // a number that is off.
        const QString errors = result.errors.join(QLatin1Char('\n'));
        QVERIFY2(result.errors.isEmpty(), qPrintable(errors));
        // The same number of jobs as passed to the race above; the two have to be changed
        // together.
        QCOMPARE(result.done, 12);
        QCOMPARE(result.failed, 0);
        QCOMPARE(result.spooledTwice, 0);
        QCOMPARE(result.printedTwice, 0);
        QCOMPARE(result.unprinted, 0);
        QCOMPARE(result.oneShotFailures, 0);
    }
#endif

    // A lock file that is there but cannot be opened is named with its owner;
    // one that cannot be made reads so. The server touches nothing else.
    void lockFileThatCannotBeOpened_data()
    {
        // The workspace path is not known until the test runs, so the expected texts carry %LOCK%,
        // which the test replaces with the real path.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("expected");
        const QString opened = QStringLiteral("'%1' cannot be opened (%2); it belongs to %3.");
        // An immutable file is refused with EPERM, while missing permission bits give EACCES, as
        // in the rows below. The file is made by the test itself, so its owner is the user running
        // the test.
        QTest::newRow("immutable, closed even to root")
            << "immutable" << opened.arg(QStringLiteral("%LOCK%"), QString::fromLocal8Bit(std::strerror(EPERM)), ownerText(::geteuid()));
        QTest::newRow("another user's, the server a third user")
            << "other-owner" << opened.arg(QStringLiteral("%LOCK%"), QString::fromLocal8Bit(std::strerror(EACCES)), ownerText(kOtherUid));
        // Needs no step of its own in the test: this row runs only as root, so the lock file
        // belongs to root as soon as it is written.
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
        // Decides which rows can run. As root every row but "no-bits" is tried; as another user
        // only "immutable" and "no-bits" are, and the first of them is skipped if chattr is
        // refused.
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
        // QTemporaryDir makes a folder for its owner alone. Others get read and passage but no
        // write, so that a server with another uid reaches the lock file and is stopped there, not
        // on the way to it.
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                          | QFileDevice::ReadOther | QFileDevice::ExeOther
                                                          | QFileDevice::ReadGroup | QFileDevice::ExeGroup));
        if (asOtherUid && !passableByAll(dir.path()))
            QSKIP("the temporary folder is closed to other users");
        const QString ws = dir.filePath(QStringLiteral("ws"));
        QString error;
        // The folders are made here, by the test's own user, because a server under another uid
        // could not create them. They must exist before the lock file is written into logs.
        QVERIFY(orvo::server::ensureWorkspace(ws, error));
        const QString lock = QDir(ws).absoluteFilePath(QStringLiteral("logs/server.lock"));
        const QByteArray holder("1234\norvo-label-server\nelsewhere\n");
        if (setup != QLatin1String("closed-folder"))
            QVERIFY(writeFile(lock, holder));

        // Set only after chattr has succeeded. The guard below captures it by reference, so it
        // acts on the value at the end and not on this one.
        bool immutable = false;
        // Runs on every way out, failed checks and skips included, and before `dir` is destroyed,
        // since it is declared later. The flag has to be cleared first: an immutable file can be
        // neither deleted nor given a new mode, and the temporary folder could not be removed.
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
            // An empty set of permissions is mode 0, which shuts out even the owner unless that is
            // root.
            QVERIFY(QFile::setPermissions(lock, QFileDevice::Permissions()));
        }
        // Taken after the setup, so the changes made above are part of the state to compare with.
        // In the closed folder there is no lock file, and lstat has to fail.
        struct stat before;
        QCOMPARE(::lstat(QFile::encodeName(lock).constData(), &before) == 0, setup != QLatin1String("closed-folder"));

        QStringList arguments{QStringLiteral("-w"), ws, QStringLiteral("--serve"), QStringLiteral("--port"), QStringLiteral("0")};
        QString program = QStringLiteral(ORVO_SERVER_PROGRAM);
        // setpriv takes on the uid and gid, drops root's extra groups and then becomes the server,
        // so the exit code and the output are the server's own. "--" ends setpriv's own options.
        // The server's path has to go into the list before `program` is changed to setpriv.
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
        // The whole text is compared, not just a part, so any further line on standard error fails
        // the test.
        QCOMPARE(QString::fromUtf8(server.readAllStandardError()).trimmed(),
                 QStringLiteral("Error: \"could not lock workspace '%1': %2\"").arg(QDir(ws).absolutePath(), expected));

        // Nothing written: no state, no log entry, the lock file as it was.
        QVERIFY(!QFileInfo::exists(ws + QStringLiteral("/server-state.json")));
        QVERIFY(!QFileInfo::exists(ws + QStringLiteral("/logs/jobs.jsonl")));
        struct stat after;
        // The refused server must not have made the file in the end; for this row there is nothing
        // else to compare.
        if (setup == QLatin1String("closed-folder")) {
            QVERIFY(::lstat(QFile::encodeName(lock).constData(), &after) != 0);
        } else {
            QCOMPARE(::lstat(QFile::encodeName(lock).constData(), &after), 0);
            // The same inode means that the file was not replaced by a new one, and the same
            // modification time, down to the nanosecond, that it was not written again, not even
            // with the same bytes.
            QCOMPARE(after.st_ino, before.st_ino);
            QCOMPARE(after.st_uid, before.st_uid);
            QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
            QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
            // Makes the file of the "no-bits" row readable again. The result is not checked,
            // because an immutable file refuses the change but can be read anyway.
            QFile::setPermissions(lock, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            QCOMPARE(readFile(lock), holder);
        }
    }
};

// The class with Q_OBJECT stands in a source file, so the code moc makes for it has to be included
// after it; without that the test functions would not be found and the program would not link.
ORVO_TEST_MAIN(TestServerWorkspaceLock)
#include "tst_server_workspace_lock.moc"
