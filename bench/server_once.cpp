// The automation server under stops and long passes, measured against the
// running program:
// - soak: jobs dropped into the hot folder and rendered by a stand-in
//   renderer (80 ms a job) while the server is killed (SIGKILL) or stopped
//   (SIGTERM) at random moments and started again; then jobs, prints (spool
//   jobs per automation job id), duplicate prints, lost jobs and the job
//   log's coverage (printed jobs that its render records name);
// - dispatch: print-spool jobs for the official-driver route claimed and
//   sent to a stand-in lp (150 ms a print, never stopped with the server)
//   while the server is killed or stopped at random moments and started
//   again; then prints per job, duplicate prints, jobs held as possibly
//   printed, and printed or archived jobs that the job log never names as
//   dispatched or held;
// - lp: a stand-in lp that keeps what it printed, --lp-rounds times per case
//   (5 by default): a separate process (another user, when run as root)
//   puts a link to a secret, a link to another job's payload or a file of
//   its own at the payload's name as soon as lp has started (prints of a
//   file other than the checked payload); the server killed while lp
//   prints, then the dispatch journal removed, the payload touched or both
//   before the restart (duplicate prints, jobs held); "/health" latency
//   while lp takes 15 s.
// - carry: the render journal holding the same finished job 3,000 and
//   100,000 times (with a job id and without one), carried by a one-shot
//   render run into a job log of 1,000 lines: its time and how often the log
//   then names the job;
// - "/health" latency (median, worst) during a claim of 10,000 hot-folder
//   jobs and during a render pass over 500 jobs (a stand-in renderer that
//   spools at once), both asked for over REST.
//
// - oneshot: one-shot commands (renders, dispatches, claims, scans) run
//   beside a server that renders with the real renderer and prints through
//   a stand-in lp, one after each job dropped into the hot folder; rounds of
//   --oneshot-jobs jobs, then jobs spooled twice, printed twice, wrongly
//   failed and done without a print.
// - payload: print-spool jobs that name the workspace's own files as their
//   payload (job log, state file, pass lock, a rendered PDF, another job's
//   payload, a link or a second name beside the sidecar, a path through a
//   linked folder), taken by a one-shot claim, a one-shot dispatch, the
//   server's timers, a REST claim and a one-shot retry: workspace files that
//   a spool job moved, and those sent to a stand-in lp;
// - fulllogs: logs/ on a 1 MiB file system (needs root) that fills and frees
//   three times while the server renders (a stand-in renderer) and
//   dispatches 120 jobs: torn lines left in the job log, printed jobs that
//   no whole line names as rendered, and jobs spooled twice;
// - heldlock: the pass lock held through a read-only descriptor by another
//   process beside a server with a hot-folder claim: the mode of the lock
//   file a new workspace gets, how long a REST claim and a REST cancel take
//   to be answered and with what, when "/health" first says "waiting", and
//   whom a waiting one-shot claim names as the holder.
//
//   bench_server_once [--server PROGRAM] [soak] [dispatch] [carry] [claim] [render] [oneshot] [heldlock]
//                     [payload] [fulllogs]
//                     [--jobs N] [--kills K] [--seed S] [--sigkill-only]
//                     [--oneshot-jobs N] [--rounds R]
//
// --server measures another build of the server (an older one, say).

#include "server/Workspace.h"
#include "server/tests/LpStandIn.h"
#include "server/tests/OnceTestUtil.h"
#include "server/tests/OneShotRace.h"
#include "server/tests/ServerTestUtil.h"
#include "bench/support/ServerBench.h"
#include "tests/support/MergeLabelProject.h"

#include <QGuiApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSet>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <thread>
#include <unistd.h>
#include <vector>

#include <sys/mount.h>
#include <sys/stat.h>

using namespace orvo::server;
using namespace orvo::server::test;
using orvo::bench::ServerRun;

namespace {

QString serverProgram = QStringLiteral(ORVO_SERVER_PROGRAM);

// The whole answer to one request on its own connection (empty when none
// came within the time).
QByteArray exchange(quint16 port, const QByteArray &method, const QByteArray &target, int timeoutMs)
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!socket.waitForConnected(timeoutMs))
        return {};
    socket.write(method + ' ' + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\n\r\n");
    QByteArray answer;
    QElapsedTimer timer;
    timer.start();
    while (socket.state() == QAbstractSocket::ConnectedState && timer.elapsed() < timeoutMs) {
        socket.waitForReadyRead(int(qMax<qint64>(1, timeoutMs - timer.elapsed())));
        answer += socket.readAll();
    }
    return answer + socket.readAll();
}

// One request on its own connection; the status code, or 0 on failure.
int request(quint16 port, const QByteArray &method, const QByteArray &target, int timeoutMs)
{
    const QByteArray answer = exchange(port, method, target, timeoutMs);
    return answer.startsWith("HTTP/1.1 ") ? answer.mid(9, 3).toInt() : 0;
}

QList<QJsonObject> logLinesOf(const QString &workspace)
{
    QList<QJsonObject> lines;
    QFile file(workspace + QStringLiteral("/logs/jobs.jsonl"));
    if (file.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (!line.trimmed().isEmpty())
                lines.append(QJsonDocument::fromJson(line).object());
        }
    }
    return lines;
}

bool writeJob(const QString &folder, int number)
{
    QFile file(folder + QStringLiteral("/job-%1.json").arg(number, 5, 10, QLatin1Char('0')));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QStringLiteral("{\"format\": \"ORVO_AUTOMATION_JOB\", \"jobId\": \"JOB-%1\", "
                              "\"template\": \"t.orvo\", \"printer\": \"P1\", \"quantity\": 1}")
                   .arg(number)
                   .toUtf8());
    return true;
}

// /health probed one connection after another while `busy` runs on a
// thread of its own; median and worst latency of the probes.
void probeWhile(quint16 port, const char *label, const std::function<int()> &busy)
{
    std::atomic<bool> done{false};
    int busyStatus = 0;
    QElapsedTimer passTime;
    passTime.start();
    std::thread worker([&] {
        busyStatus = busy();
        done = true;
    });
    std::vector<double> times;
    int failures = 0;
    while (!done) {
        QElapsedTimer timer;
        timer.start();
        if (request(port, "GET", "/health", 120000) != 200)
            ++failures;
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        QThread::msleep(10);
    }
    worker.join();
    const double seconds = double(passTime.elapsed()) / 1000.0;
    std::sort(times.begin(), times.end());
    if (times.empty())
        times.push_back(0);
    std::printf("%-34s pass %.1f s (status %d); /health %zu probes, median %.1f ms, worst %.1f ms, failed %d\n",
                label, seconds, busyStatus, times.size(), times[times.size() / 2], times.back(), failures);
    std::fflush(stdout);
}

void claimPass(const QString &root)
{
    const QString workspace = root + QStringLiteral("/claim");
    QString error;
    ensureWorkspace(workspace, error);
    for (int i = 0; i < 10000; ++i)
        writeJob(workspace + QStringLiteral("/automation/incoming"), i);
    ServerRun server;
    if (!server.start(serverProgram, orvo::bench::serveArguments(workspace))) {
        std::printf("claim: server did not start\n");
        return;
    }
    probeWhile(server.port, "claim of 10,000 jobs", [&] {
        return request(server.port, "POST", "/automation/jobs/claim", 600000);
    });
    std::printf("  claimed: %d of 10000 in processing\n",
                int(automationFiles(workspace, QStringLiteral("processing")).size()));
}

void renderPass(const QString &root)
{
    const QString workspace = root + QStringLiteral("/render");
    const QString renderer = root + QStringLiteral("/render-stand-in");
    writeSlowRenderer(renderer, RendererWait::BeforeSpool, "0");
    QString error;
    ensureWorkspace(workspace, error);
    for (int i = 0; i < 500; ++i)
        writeJob(workspace + QStringLiteral("/automation/processing"), i);
    ServerRun server;
    if (!server.start(serverProgram, orvo::bench::serveArguments(workspace)
                                         + QStringList{QStringLiteral("--batch-executable"), renderer})) {
        std::printf("render: server did not start\n");
        return;
    }
    probeWhile(server.port, "render pass over 500 jobs", [&] {
        return request(server.port, "POST", "/automation/jobs/render", 600000);
    });
    std::printf("  rendered: %d of 500 in done\n", int(automationFiles(workspace, QStringLiteral("done")).size()));
}

// The long-running server over `workspace` with the hot folder and `worker`.
QStringList soakArguments(const QString &workspace, const QStringList &worker)
{
    return QStringList{QStringLiteral("--workspace"), workspace, QStringLiteral("--serve"), QStringLiteral("--port"),
                       QStringLiteral("0"), QStringLiteral("--watch-hotfolders"), QStringLiteral("--min-age-ms"),
                       QStringLiteral("0"), QStringLiteral("--poll-ms"), QStringLiteral("50")}
        + worker;
}

struct Stops
{
    int sigkills = 0;
    int sigterms = 0;
    QElapsedTimer total;
};

// Runs the server with `arguments` `kills` times, each run ended by SIGKILL
// or SIGTERM at a random moment, then once more until `busy` says false.
Stops startAndStop(const QStringList &arguments, int kills, quint32 seed, bool killOnly,
                   const std::function<bool()> &busy)
{
    Stops stops;
    stops.total.start();
    int &sigkills = stops.sigkills;
    int &sigterms = stops.sigterms;
    auto start = [&](QProcess &server) {
        server.setProgram(serverProgram);
        server.setArguments(arguments);
        server.setStandardOutputFile(QProcess::nullDevice());
        server.setStandardErrorFile(QProcess::nullDevice());
        server.start();
        return server.waitForStarted(10000);
    };
    QRandomGenerator random(seed);
    for (int k = 0; k < kills; ++k) {
        QProcess server;
        if (!start(server))
            break;
        QThread::msleep(100 + random.bounded(1200));
        const bool hard = killOnly || random.bounded(2) == 0;
        ::kill(pid_t(server.processId()), hard ? SIGKILL : SIGTERM);
        (hard ? sigkills : sigterms)++;
        if (!server.waitForFinished(20000)) {
            server.kill();
            server.waitForFinished(5000);
        }
    }
    QProcess server;
    start(server);
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 300000 && busy())
        QThread::msleep(100);
    QThread::msleep(1000); // the last pass is recorded
    server.terminate();
    if (!server.waitForFinished(20000))
        server.kill();
    server.waitForFinished(5000);
    return stops;
}

void soak(const QString &root, int jobs, int kills, quint32 seed, bool killOnly)
{
    const QString workspace = root + QStringLiteral("/soak");
    const QString renderer = root + QStringLiteral("/soak-stand-in");
    writeSlowRenderer(renderer, RendererWait::BeforeSpool, "0.08");
    QString error;
    ensureWorkspace(workspace, error);
    for (int i = 0; i < jobs; ++i)
        writeJob(workspace + QStringLiteral("/automation/incoming"), i);
    const QStringList arguments = soakArguments(
        workspace, {QStringLiteral("--render-processing"), QStringLiteral("--render-ms"), QStringLiteral("50"),
                    QStringLiteral("--batch-executable"), renderer});
    const Stops stops = startAndStop(arguments, kills, seed, killOnly, [&] {
        return !automationFiles(workspace, QStringLiteral("incoming")).isEmpty()
            || !automationFiles(workspace, QStringLiteral("processing")).isEmpty();
    });
    const int sigkills = stops.sigkills;
    const int sigterms = stops.sigterms;
    QThread::msleep(1000); // renderers left running by a killed server finish
    const double seconds = double(stops.total.elapsed()) / 1000.0;

    int placed = 0;
    QStringList states;
    QHash<QString, int> perFolder;
    for (const QString &state : {QStringLiteral("incoming"), QStringLiteral("processing"), QStringLiteral("done"),
                                 QStringLiteral("error"), QStringLiteral("hold"), QStringLiteral("deleted")}) {
        const int count = int(automationFiles(workspace, state).size());
        perFolder[state] = count;
        placed += count;
    }
    const QHash<QString, int> spooled = spoolJobsPerJob(workspace);
    int prints = 0;
    int duplicates = 0;
    int printedJobs = 0;
    for (auto it = spooled.constBegin(); it != spooled.constEnd(); ++it) {
        prints += it.value();
        duplicates += qMax(0, it.value() - 1);
        ++printedJobs;
    }
    std::printf("soak: %d jobs, %d stops (%d SIGKILL, %d SIGTERM), %.0f s\n", jobs, kills, sigkills, sigterms, seconds);
    std::printf("  folders: done %d, error %d, processing %d, incoming %d; lost %d\n", perFolder.value(QStringLiteral("done")),
                perFolder.value(QStringLiteral("error")), perFolder.value(QStringLiteral("processing")),
                perFolder.value(QStringLiteral("incoming")), jobs - placed);
    std::printf("  prints: %d spool jobs for %d jobs; duplicate prints %d; done jobs never printed %d\n", prints,
                printedJobs, duplicates, qMax(0, perFolder.value(QStringLiteral("done")) - printedJobs));
    // Log coverage: the printed jobs that the job log names as rendered.
    const QHash<QString, int> named = renderedInJobLog(workspace);
    int namedJobs = 0;
    int namedTwice = 0;
    QStringList missing;
    for (auto it = spooled.constBegin(); it != spooled.constEnd(); ++it) {
        const int times = named.value(it.key());
        if (times > 0)
            ++namedJobs;
        else
            missing << it.key();
        if (times > 1)
            ++namedTwice;
    }
    std::sort(missing.begin(), missing.end());
    std::printf("  job log: %d of %d printed jobs named as rendered (%d not named, %d named more than once)%s%s\n",
                namedJobs, printedJobs, printedJobs - namedJobs, namedTwice, missing.isEmpty() ? "" : ": ",
                qPrintable(missing.mid(0, 10).join(QLatin1Char(' '))));
    std::fflush(stdout);
}

void oneShotRace(const QString &root, int jobs, int rounds, quint32 seed)
{
    const QString project = root + QStringLiteral("/oneshot-label.qmlabel");
    if (!orvo::test::writeMergeLabelProject(project)) {
        std::printf("oneshot: could not write the label project\n");
        return;
    }
    const QList<QStringList> oneShots{{QStringLiteral("--render-processing")},
                                      {QStringLiteral("--dispatch-print-spool")},
                                      {QStringLiteral("--render-processing")},
                                      {QStringLiteral("--claim-incoming")},
                                      {QStringLiteral("--render-processing")},
                                      {QStringLiteral("--scan")}};
    OneShotRaceResult total;
    QElapsedTimer timer;
    timer.start();
    for (int round = 0; round < rounds; ++round) {
        const QString folder = root + QStringLiteral("/oneshot-%1").arg(round);
        QDir().mkpath(folder);
        const OneShotRaceResult r = runOneShotRace(folder, serverProgram, QStringLiteral(ORVO_BATCH_PROGRAM), project,
                                                   jobs, oneShots, seed + quint32(round));
        std::printf("  round %d: %d jobs, done %d, failed %d, spooled twice %d, printed twice %d, done unprinted %d, "
                    "one-shot errors %d, one-shots that waited %d\n",
                    round + 1, r.jobs, r.done, r.failed, r.spooledTwice, r.printedTwice, r.unprinted,
                    r.oneShotFailures, r.oneShotWaits);
        for (const QString &error : r.errors.mid(0, 3))
            std::printf("    %s\n", qPrintable(error.left(300)));
        std::fflush(stdout);
        total.jobs += r.jobs;
        total.done += r.done;
        total.failed += r.failed;
        total.spooledTwice += r.spooledTwice;
        total.printedTwice += r.printedTwice;
        total.unprinted += r.unprinted;
        total.oneShotFailures += r.oneShotFailures;
        total.oneShotWaits += r.oneShotWaits;
    }
    std::printf("oneshot: %d rounds, %d jobs, %.0f s: done %d, wrongly failed %d, spooled twice %d, printed twice %d, "
                "done unprinted %d, one-shot errors %d, one-shots that waited %d\n",
                rounds, total.jobs, double(timer.elapsed()) / 1000.0, total.done, total.failed, total.spooledTwice,
                total.printedTwice, total.unprinted, total.oneShotFailures, total.oneShotWaits);
    std::fflush(stdout);
}

void dispatchSoak(const QString &root, int jobs, int kills, quint32 seed, bool killOnly)
{
    const QString workspace = root + QStringLiteral("/dispatch");
    QString error;
    ensureWorkspace(workspace, error);
    SlowLp lp(root + QStringLiteral("/dispatch-lp"), "0.15");
    QStringList ids;
    for (int i = 0; i < jobs; ++i) {
        ids << QStringLiteral("JOB-%1").arg(i, 5, 10, QLatin1Char('0'));
        writeSpoolJob(workspace, QStringLiteral("incoming"), ids.constLast());
    }
    const QStringList arguments = soakArguments(
        workspace, {QStringLiteral("--dispatch-print-spool"), QStringLiteral("--dispatch-ms"), QStringLiteral("50")});
    const Stops stops = startAndStop(arguments, kills, seed, killOnly, [&] {
        return !spoolSidecarNames(workspace, QStringLiteral("incoming")).isEmpty()
            || !spoolSidecarNames(workspace, QStringLiteral("processing")).isEmpty();
    });
    const int sigkills = stops.sigkills;
    const int sigterms = stops.sigterms;
    QThread::msleep(500); // an lp left running by a killed server ends
    const double seconds = double(stops.total.elapsed()) / 1000.0;

    QHash<QString, int> prints;
    for (const QString &id : lp.prints())
        ++prints[id];
    int duplicates = 0;
    for (const int count : std::as_const(prints))
        duplicates += qMax(0, count - 1);
    // The jobs each folder holds, by the payload's name.
    auto idsIn = [&](const QString &state) {
        QSet<QString> found;
        for (const QString &name : spoolSidecarNames(workspace, state))
            found.insert(name.left(name.indexOf(QLatin1String(".pdf"))));
        return found;
    };
    const QSet<QString> done = idsIn(QStringLiteral("done"));
    const QSet<QString> held = idsIn(QStringLiteral("hold"));
    const QHash<QString, int> named = namedInJobLog(workspace, {QStringLiteral("dispatchedJobs"), QStringLiteral("heldJobs")});
    int missing = 0;
    int namedTwice = 0;
    QStringList missingIds;
    for (const QString &id : std::as_const(ids)) {
        const bool dispatched = prints.value(id) > 0 || done.contains(id) || held.contains(id);
        const int times = named.value(id);
        if (dispatched && times == 0) {
            ++missing;
            missingIds << id;
        }
        if (times > 1)
            ++namedTwice;
    }
    int heldPrinted = 0;
    for (const QString &id : held)
        heldPrinted += prints.value(id) > 0 ? 1 : 0;
    std::printf("dispatch soak: %d jobs, %d stops (%d SIGKILL, %d SIGTERM), %.0f s\n", jobs, kills, sigkills, sigterms,
                seconds);
    std::printf("  folders: done %d, hold %d, error %d, processing %d, incoming %d\n", int(done.size()),
                int(held.size()), int(spoolSidecarNames(workspace, QStringLiteral("error")).size()),
                int(spoolSidecarNames(workspace, QStringLiteral("processing")).size()),
                int(spoolSidecarNames(workspace, QStringLiteral("incoming")).size()));
    std::printf("  prints: %d for %d jobs; duplicate prints %d (jobs printed more than once %d); "
                "held as possibly printed %d (%d of them printed)\n",
                int(lp.prints().size()), int(prints.size()), duplicates,
                int(std::count_if(prints.cbegin(), prints.cend(), [](int n) { return n > 1; })), int(held.size()),
                heldPrinted);
    std::printf("  job log: dispatched jobs missing %d, named more than once %d%s%s\n", missing, namedTwice,
                missingIds.isEmpty() ? "" : ": ", qPrintable(missingIds.mid(0, 10).join(QLatin1Char(' '))));
    std::fflush(stdout);
}

// A uid that no user has: the hostile user of the lp name changes.
constexpr int kOtherUid = 4242;

// A new workspace `name` in `root` with job A for the official-driver route
// in print-spool/processing.
QString workspaceWithJobA(const QString &root, const QString &name)
{
    const QString workspace = root + QLatin1Char('/') + name;
    QString error;
    ensureWorkspace(workspace, error);
    writeSpoolJob(workspace, QStringLiteral("processing"), QStringLiteral("A"));
    return workspace;
}

// One-shot dispatches of job A whose payload's name a separate process
// changes once lp has started: how often lp printed something else than
// the file the dispatch checked.
void lpNameChanges(const QString &root, int rounds)
{
    struct Case
    {
        const char *label;
        NameChange change;
        bool secret;
    };
    const Case cases[] = {{"a link to a secret", NameChange::LinkTo, true},
                          {"a link to another job's payload", NameChange::LinkTo, false},
                          {"a file of its own", NameChange::OtherFile, false}};
    const bool asOtherUser = ::geteuid() == 0 && passableByAll(root + QStringLiteral("/x"));
    int total = 0;
    int wrong = 0;
    std::printf("lp name changes (by %s):\n", asOtherUser ? "another user" : "the same user");
    for (const Case &c : cases) {
        int others = 0;
        int failed = 0;
        for (int i = 0; i < rounds; ++i) {
            const QString workspace = workspaceWithJobA(root, QStringLiteral("lp-name-%1-%2").arg(int(&c - cases)).arg(i));
            openToAllUsers(workspace + QStringLiteral("/print-spool/processing"));
            const QString payload = workspace + QStringLiteral("/print-spool/processing/A.pdf");
            QFile file(payload);
            const QByteArray checked = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            file.close();
            const QString secret = workspace + QStringLiteral("-secret");
            const QString otherJob = workspace + QStringLiteral("/print-spool/done/other.pdf");
            for (const QString &victim : {secret, otherJob}) {
                QFile out(victim);
                if (out.open(QIODevice::WriteOnly))
                    out.write("%PDF-1.4\n% A\nnot the checked payload\n");
            }
            QFile::setPermissions(secret, QFile::ReadOwner | QFile::WriteOwner);
            RecordingLp lp(workspace + QStringLiteral("-lp"));
            QProcess changer;
            startNameChanger(changer, lp, payload, c.change, c.secret ? secret : otherJob,
                             asOtherUser ? kOtherUid : -1);
            QProcess once;
            once.setStandardOutputFile(QProcess::nullDevice());
            once.setStandardErrorFile(QProcess::nullDevice());
            once.start(serverProgram, {QStringLiteral("--workspace"), workspace, QStringLiteral("--dispatch-print-spool")});
            if (!once.waitForFinished(30000)) {
                once.kill();
                once.waitForFinished(5000);
            }
            if (!changer.waitForFinished(5000)) {
                changer.kill();
                changer.waitForFinished(5000);
            }
            const QList<QByteArray> printed = lp.printed(QStringLiteral("A"));
            if (printed.isEmpty())
                ++failed;
            others += int(std::count_if(printed.cbegin(), printed.cend(),
                                        [&](const QByteArray &bytes) { return bytes != checked; }));
        }
        total += rounds;
        wrong += others;
        std::printf("  %-32s prints of a file other than the checked payload %d of %d (no print %d)\n", c.label,
                    others, rounds, failed);
    }
    std::printf("  all: prints of a file other than the checked payload %d of %d\n", wrong, total);
    std::fflush(stdout);
}

// The server killed while lp prints A, then a change before the restart:
// how often A printed again, and how often it was held.
void lpKills(const QString &root, int rounds)
{
    struct Case
    {
        const char *label;
        bool removeJournal;
        bool touchPayload;
    };
    const Case cases[] = {{"journal removed", true, false},
                          {"payload touched", false, true},
                          {"journal removed, payload touched", true, true}};
    std::printf("lp kills:\n");
    int total = 0;
    int duplicates = 0;
    for (const Case &c : cases) {
        int twice = 0;
        int held = 0;
        for (int i = 0; i < rounds; ++i) {
            const QString workspace = workspaceWithJobA(root, QStringLiteral("lp-kill-%1-%2").arg(int(&c - cases)).arg(i));
            RecordingLp lp(workspace + QStringLiteral("-lp"));
            const QStringList arguments = soakArguments(
                workspace, {QStringLiteral("--dispatch-print-spool"), QStringLiteral("--dispatch-ms"), QStringLiteral("50")});
            {
                ServerRun server;
                if (!server.start(serverProgram, arguments))
                    continue;
                QElapsedTimer clock;
                clock.start();
                while (lp.events().isEmpty() && clock.elapsed() < 10000)
                    QThread::msleep(20);
                ::kill(pid_t(server.process.processId()), SIGKILL);
                server.process.waitForFinished(5000);
            }
            if (c.removeJournal)
                QFile::remove(workspace + QStringLiteral("/logs/dispatch-journal.json"));
            if (c.touchPayload)
                setModified(workspace + QStringLiteral("/print-spool/processing/A.pdf"),
                            QDateTime::currentDateTimeUtc().addSecs(60));
            lp.go();
            QElapsedTimer clock;
            clock.start();
            while (lp.prints().isEmpty() && clock.elapsed() < 10000)
                QThread::msleep(20);
            ServerRun again;
            if (!again.start(serverProgram, arguments))
                continue;
            clock.restart();
            while (!spoolSidecarNames(workspace, QStringLiteral("processing")).isEmpty() && clock.elapsed() < 10000)
                QThread::msleep(20);
            QThread::msleep(500); // later dispatch ticks
            twice += lp.prints().size() > 1 ? 1 : 0;
            held += spoolSidecarNames(workspace, QStringLiteral("hold")).isEmpty() ? 0 : 1;
        }
        total += rounds;
        duplicates += twice;
        std::printf("  %-34s duplicate prints %d of %d, held as possibly printed %d\n", c.label, twice, rounds, held);
    }
    std::printf("  all: duplicate prints after a kill and a removed journal or touched payload %d of %d\n", duplicates,
                total);
    std::fflush(stdout);
}

// "/health" while the stand-in lp takes 15 s over job A.
void lpHealth(const QString &root)
{
    const QString workspace = workspaceWithJobA(root, QStringLiteral("lp-health"));
    RecordingLp lp(workspace + QStringLiteral("-lp"), "15");
    ServerRun server;
    if (!server.start(serverProgram, soakArguments(workspace, {QStringLiteral("--dispatch-print-spool"),
                                                               QStringLiteral("--dispatch-ms"), QStringLiteral("50")}))) {
        std::printf("lp health: server did not start\n");
        return;
    }
    QElapsedTimer clock;
    clock.start();
    while (lp.events().isEmpty() && clock.elapsed() < 10000)
        QThread::msleep(10);
    probeWhile(server.port, "/health during a 15 s lp", [&] {
        QElapsedTimer printing;
        printing.start();
        while (lp.prints().isEmpty() && printing.elapsed() < 40000)
            QThread::msleep(20);
        return lp.prints().isEmpty() ? 0 : 200;
    });
}

void lpChecks(const QString &root, int rounds)
{
    // Another user passes through to the workspaces.
    QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                    | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    lpNameChanges(root, rounds);
    lpKills(root, rounds);
    lpHealth(root);
}

// The render journal holding one finished job `entries` times, carried by
// a one-shot render run into a job log of 1,000 lines about other jobs; the
// job with or without a job id (looked up by id, or among the newest lines).
void carry(const QString &root, int entries, bool withJobId)
{
    const QString workspace = root + QStringLiteral("/carry-%1-%2").arg(entries).arg(withJobId);
    const QString renderer = root + QStringLiteral("/carry-stand-in");
    writeSlowRenderer(renderer, RendererWait::BeforeSpool, "0");
    QString error;
    ensureWorkspace(workspace, error);
    auto summary = [&](const QString &jobId, const QString &name) {
        QJsonObject job{{QStringLiteral("queue"), QStringLiteral("automation")},
                        {QStringLiteral("state"), QStringLiteral("done")},
                        {QStringLiteral("fileName"), name},
                        {QStringLiteral("path"), workspace + QStringLiteral("/automation/done/") + name},
                        {QStringLiteral("worker"), QStringLiteral("batchRender")},
                        {QStringLiteral("renderedAt"), QStringLiteral("2025-01-31T08:15:00.123Z")}};
        if (!jobId.isEmpty())
            job.insert(QStringLiteral("jobId"), jobId);
        return job;
    };
    QFile log(workspace + QStringLiteral("/logs/jobs.jsonl"));
    if (log.open(QIODevice::WriteOnly)) {
        for (int i = 0; i < 1000; ++i) {
            const QJsonObject line{{QStringLiteral("format"), QStringLiteral("ORVO_LABEL_SERVER_LOG_ENTRY")},
                                   {QStringLiteral("eventType"), QStringLiteral("server.render")},
                                   {QStringLiteral("renderedJobs"),
                                    QJsonArray{summary(QStringLiteral("OTHER-%1").arg(i), QStringLiteral("o%1.json").arg(i))}}};
            log.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
        }
    }
    log.close();
    const QJsonObject outcome{{QStringLiteral("list"), QStringLiteral("renderedJobs")},
                              {QStringLiteral("job"), summary(withJobId ? QStringLiteral("DUP") : QString(),
                                                              QStringLiteral("dup.json"))},
                              {QStringLiteral("moved"), true}};
    QJsonArray finished;
    for (int i = 0; i < entries; ++i)
        finished.append(outcome);
    QFile file(workspace + QStringLiteral("/logs/render-journal.json"));
    if (file.open(QIODevice::WriteOnly))
        file.write(QJsonDocument(QJsonObject{{QStringLiteral("format"), QStringLiteral("ORVO_LABEL_SERVER_RENDER_JOURNAL")},
                                             {QStringLiteral("jobs"), QJsonArray()},
                                             {QStringLiteral("finished"), finished}})
                       .toJson());
    file.close();
    QProcess server;
    server.setStandardOutputFile(QProcess::nullDevice());
    server.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    server.start(serverProgram, {QStringLiteral("--workspace"), workspace, QStringLiteral("--render-processing"),
                                 QStringLiteral("--batch-executable"), renderer});
    const bool finishedInTime = server.waitForFinished(300000);
    const double seconds = double(timer.elapsed()) / 1000.0;
    if (!finishedInTime) {
        server.kill();
        server.waitForFinished(5000);
    }
    // How often the log names the job now, by its file name.
    int named = 0;
    for (const QJsonObject &line : logLinesOf(workspace)) {
        for (const QJsonValue &job : line.value(QLatin1String("renderedJobs")).toArray())
            named += job.toObject().value(QLatin1String("fileName")).toString() == QLatin1String("dup.json") ? 1 : 0;
    }
    std::printf("carry of %d duplicate journal entries, job %s a job id: %s%.2f s%s; the job log names it %d times\n",
                entries, withJobId ? "with" : "without", finishedInTime ? "" : "more than ", seconds,
                finishedInTime ? "" : " (stopped)", named);
    std::fflush(stdout);
}

void heldLock(const QString &root)
{
    const QString workspace = root + QStringLiteral("/heldlock");
    const QString passLock = workspace + QStringLiteral("/logs/pass.lock");
    QString error;
    ensureWorkspace(workspace, error);
    QProcess claimOnce;
    claimOnce.start(serverProgram, {QStringLiteral("--workspace"), workspace, QStringLiteral("--claim-incoming")});
    claimOnce.waitForFinished(10000);
    const QFileDevice::Permissions permissions = QFile::permissions(passLock);
    std::printf("held lock: a new workspace's pass.lock is %s to other users\n",
                permissions & (QFileDevice::ReadOther | QFileDevice::WriteOther) ? "open" : "closed");

    // Any user who can open the file can hold its lock through a read-only
    // descriptor; here the owner does, with flock(1).
    QProcess holder;
    holder.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"),
                                             QStringLiteral("exec 9<\"$0\" && flock -x 9 && exec sleep 600"), passLock});
    QThread::msleep(300);
    ServerRun server;
    if (!server.start(serverProgram, orvo::bench::serveArguments(workspace)
                                         + QStringList{QStringLiteral("--watch-hotfolders"), QStringLiteral("--poll-ms"),
                                                       QStringLiteral("50"), QStringLiteral("--min-age-ms"),
                                                       QStringLiteral("0")})) {
        std::printf("held lock: server did not start\n");
        holder.kill();
        holder.waitForFinished(5000);
        return;
    }
    writeJob(workspace + QStringLiteral("/automation/incoming"), 1);
    QElapsedTimer clock;
    clock.start();
    struct Timed
    {
        QByteArray answer;
        qint64 ms = 0;
    };
    Timed claim;
    Timed cancel;
    const auto timed = [&](Timed &into, const QByteArray &target) {
        return std::thread([&into, target, port = server.port, &clock] {
            into.answer = exchange(port, "POST", target, 30000);
            into.ms = clock.elapsed();
        });
    };
    std::thread claimThread = timed(claim, "/automation/jobs/claim");
    std::thread cancelThread = timed(cancel, "/automation/jobs/cancel?jobId=JOB-1");
    qint64 waitingAfter = -1;
    while (waitingAfter < 0 && clock.elapsed() < 30000) {
        if (exchange(server.port, "GET", "/health", 5000).contains("\"status\":\"waiting\""))
            waitingAfter = clock.elapsed();
        else
            QThread::msleep(100);
    }
    claimThread.join();
    cancelThread.join();
    const auto describe = [](const Timed &t) {
        if (t.answer.isEmpty())
            return QStringLiteral("no answer within 30 s");
        const QByteArray statusLine = t.answer.left(t.answer.indexOf("\r\n"));
        const bool retry = t.answer.contains("\r\nRetry-After: ");
        return QStringLiteral("'%1'%2 after %3 s")
            .arg(QString::fromLatin1(statusLine), retry ? QStringLiteral(" with Retry-After") : QString())
            .arg(double(t.ms) / 1000.0, 0, 'f', 1);
    };
    std::printf("  REST claim: %s; REST cancel: %s\n", qPrintable(describe(claim)), qPrintable(describe(cancel)));
    if (waitingAfter < 0)
        std::printf("  /health: still \"ready\" after 30 s\n");
    else
        std::printf("  /health: \"waiting\" after %.1f s\n", double(waitingAfter) / 1000.0);

    QProcess waiting;
    waiting.start(serverProgram, {QStringLiteral("--workspace"), workspace, QStringLiteral("--claim-incoming")});
    waiting.waitForFinished(2000);
    const QByteArray line = waiting.readAllStandardError().trimmed();
    std::printf("  waiting one-shot: %s\n", line.isEmpty() ? "(no line)" : line.constData());
    holder.kill();
    holder.waitForFinished(5000);
    const bool ended = waiting.waitForFinished(10000);
    std::printf("  once free: the one-shot %s\n", ended && waiting.exitCode() == 0 ? "ran" : "did not run");
    std::fflush(stdout);
}

// Where each inode lies in the print-spool folders (links not followed).
QHash<quint64, QStringList> spoolInodes(const QString &workspace)
{
    QHash<quint64, QStringList> found;
    const QDir spool(workspace + QStringLiteral("/print-spool"));
    for (const QString &state : spool.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir folder(spool.filePath(state));
        for (const QString &name : folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            struct stat status;
            if (::lstat(QFile::encodeName(folder.filePath(name)).constData(), &status) == 0)
                found[quint64(status.st_ino)].append(folder.filePath(name));
        }
    }
    return found;
}

// One spool job "X" whose payload is `kind`, taken along `road`: whether the
// workspace file it names left its place into the spool, and whether lp was
// started for it.
void spoolPayloadRun(const QString &workspace, const QString &kind, const QString &road, bool &moved, bool &printed)
{
    QString error;
    ensureWorkspace(workspace, error);
    SlowLp lp(workspace + QStringLiteral("-lp"), "0");
    auto write = [](const QString &path, const QByteArray &bytes) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(bytes);
    };
    write(workspace + QStringLiteral("/logs/jobs.jsonl"), "{\"eventType\":\"server.ready\"}\n");
    write(workspace + QStringLiteral("/server-state.json"), "{\n    \"mode\": \"check\"\n}\n");
    write(workspace + QStringLiteral("/logs/pass.lock"), "pass lock\n");
    write(workspace + QStringLiteral("/rendered/R.pdf"), "%PDF-1.4\n% R\n%%EOF\n");
    writeSpoolJob(workspace, QStringLiteral("done"), QStringLiteral("D"));
    const QString from = road.contains(QLatin1String("retry"))      ? QStringLiteral("error")
                         : road.contains(QLatin1String("dispatch")) ? QStringLiteral("processing")
                                                                    : QStringLiteral("incoming");
    const QString folder = workspace + QStringLiteral("/print-spool/") + from;
    writeSpoolJob(workspace, from, QStringLiteral("X"));
    const QString beside = folder + QStringLiteral("/X.pdf");
    QString payloadPath = beside;
    QString named;
    if (kind == QLatin1String("job log"))
        payloadPath = named = workspace + QStringLiteral("/logs/jobs.jsonl");
    else if (kind == QLatin1String("state file"))
        payloadPath = named = workspace + QStringLiteral("/server-state.json");
    else if (kind == QLatin1String("pass lock"))
        payloadPath = named = workspace + QStringLiteral("/logs/pass.lock");
    else if (kind == QLatin1String("rendered PDF"))
        payloadPath = named = workspace + QStringLiteral("/rendered/R.pdf");
    else if (kind == QLatin1String("another job's payload"))
        payloadPath = named = workspace + QStringLiteral("/print-spool/done/D.pdf");
    named = named.isEmpty() ? workspace + QStringLiteral("/rendered/R.pdf") : named;
    if (kind == QLatin1String("link beside it")) {
        QFile::remove(beside);
        QFile::link(named, beside);
    } else if (kind == QLatin1String("second name beside it")) {
        QFile::remove(beside);
        ::link(QFile::encodeName(named).constData(), QFile::encodeName(beside).constData());
    } else if (kind == QLatin1String("path through a linked folder")) {
        named = workspace + QStringLiteral("/logs/jobs.jsonl");
        QFile::link(workspace + QStringLiteral("/logs"), folder + QStringLiteral("/via"));
        payloadPath = folder + QStringLiteral("/via/jobs.jsonl");
    }
    QFile sidecarFile(beside + QStringLiteral(".job.json"));
    QJsonObject sidecar;
    if (sidecarFile.open(QIODevice::ReadOnly))
        sidecar = QJsonDocument::fromJson(sidecarFile.readAll()).object();
    sidecarFile.close();
    sidecar.insert(QStringLiteral("payloadPath"), payloadPath);
    sidecar.insert(QStringLiteral("outputPath"), payloadPath);
    sidecar.remove(QStringLiteral("payloadSizeBytes"));
    write(beside + QStringLiteral(".job.json"), QJsonDocument(sidecar).toJson());
    struct stat status;
    const quint64 inode = ::lstat(QFile::encodeName(named).constData(), &status) == 0 ? quint64(status.st_ino) : 0;
    // Where the file may lie in the spool without having been moved there.
    const QString planted = named.contains(QLatin1String("/print-spool/")) ? named
                            : kind.contains(QLatin1String("name beside")) ? beside
                                                                           : QString();

    auto once = [&](const QStringList &arguments) {
        QProcess process;
        process.start(serverProgram, QStringList{QStringLiteral("--workspace"), workspace} + arguments);
        process.waitForFinished(30000);
    };
    if (road == QLatin1String("one-shot claim")) {
        once({QStringLiteral("--claim-incoming")});
    } else if (road == QLatin1String("one-shot dispatch")) {
        once({QStringLiteral("--dispatch-print-spool")});
    } else if (road == QLatin1String("one-shot retry")) {
        once({QStringLiteral("--retry-error")});
    } else {
        const bool timers = road == QLatin1String("server timers");
        QStringList arguments = orvo::bench::serveArguments(workspace);
        if (timers)
            arguments << QStringLiteral("--watch-hotfolders") << QStringLiteral("--min-age-ms") << QStringLiteral("0")
                      << QStringLiteral("--poll-ms") << QStringLiteral("50") << QStringLiteral("--dispatch-print-spool")
                      << QStringLiteral("--dispatch-ms") << QStringLiteral("50");
        ServerRun server;
        if (server.start(serverProgram, arguments)) {
            if (timers) {
                QElapsedTimer waited;
                waited.start();
                while (waited.elapsed() < 10000
                       && (!spoolSidecarNames(workspace, QStringLiteral("incoming")).isEmpty()
                           || !spoolSidecarNames(workspace, QStringLiteral("processing")).isEmpty()))
                    QThread::msleep(20);
                QThread::msleep(200);
            } else {
                request(server.port, "POST", "/automation/jobs/claim", 10000);
            }
        }
    }
    moved = false;
    for (const QString &place : spoolInodes(workspace).value(inode))
        moved = moved || place != planted;
    printed = !lp.starts().isEmpty();
}

void spoolPayloads(const QString &root)
{
    const QStringList kinds{QStringLiteral("job log"), QStringLiteral("state file"), QStringLiteral("pass lock"),
                            QStringLiteral("rendered PDF"), QStringLiteral("another job's payload"),
                            QStringLiteral("link beside it"), QStringLiteral("second name beside it"),
                            QStringLiteral("path through a linked folder")};
    const QStringList roads{QStringLiteral("one-shot claim"), QStringLiteral("one-shot dispatch"),
                            QStringLiteral("server timers"), QStringLiteral("REST claim"),
                            QStringLiteral("one-shot retry")};
    int runs = 0;
    int moved = 0;
    int printed = 0;
    QStringList movedKinds;
    QElapsedTimer timer;
    timer.start();
    for (const QString &road : roads) {
        for (const QString &kind : kinds) {
            bool wasMoved = false;
            bool wasPrinted = false;
            spoolPayloadRun(root + QStringLiteral("/payload-%1").arg(runs), kind, road, wasMoved, wasPrinted);
            ++runs;
            moved += wasMoved ? 1 : 0;
            printed += wasPrinted ? 1 : 0;
            if (wasMoved && !movedKinds.contains(kind))
                movedKinds << kind;
        }
    }
    std::printf("spool payloads: %d spool jobs naming workspace files over %d roads, %.0f s\n", runs,
                int(roads.size()), double(timer.elapsed()) / 1000.0);
    std::printf("  workspace files moved by spool jobs %d%s%s; sent to lp %d\n", moved, movedKinds.isEmpty() ? "" : ": ",
                qPrintable(movedKinds.join(QStringLiteral(", "))), printed);
    std::fflush(stdout);
}

// The job log's lines: whole records, and the lines that are none.
int tornLinesOf(const QString &workspace)
{
    int torn = 0;
    QFile file(workspace + QStringLiteral("/logs/jobs.jsonl"));
    if (file.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (!line.trimmed().isEmpty() && !QJsonDocument::fromJson(line).isObject())
                ++torn;
        }
    }
    return torn;
}

void fullLogs(const QString &root)
{
    constexpr int kJobs = 120;
    const QString workspace = root + QStringLiteral("/fulllogs");
    QString error;
    ensureWorkspace(workspace, error);
    const QString logs = workspace + QStringLiteral("/logs");
    if (::mount("tmpfs", QFile::encodeName(logs).constData(), "tmpfs", 0, "size=1m") != 0) {
        std::printf("full logs: skipped (no file system can be mounted for logs/ here)\n");
        return;
    }
    const QString renderer = root + QStringLiteral("/fulllogs-renderer");
    writeSlowRenderer(renderer, RendererWait::BeforeSpool, "0.03");
    for (int i = 0; i < kJobs; ++i) {
        QFile job(workspace + QStringLiteral("/automation/incoming/F%1.json").arg(i, 3, 10, QLatin1Char('0')));
        if (job.open(QIODevice::WriteOnly))
            job.write(QStringLiteral("{\"jobId\": \"F%1\", \"template\": \"t.orvo\"}").arg(i, 3, 10, QLatin1Char('0')).toUtf8());
    }
    QElapsedTimer timer;
    timer.start();
    {
        ServerRun server;
        QStringList arguments = orvo::bench::serveArguments(workspace);
        arguments << QStringLiteral("--watch-hotfolders") << QStringLiteral("--min-age-ms") << QStringLiteral("0")
                  << QStringLiteral("--poll-ms") << QStringLiteral("50") << QStringLiteral("--render-processing")
                  << QStringLiteral("--render-ms") << QStringLiteral("50") << QStringLiteral("--batch-executable")
                  << renderer << QStringLiteral("--dispatch-print-spool") << QStringLiteral("--dispatch-ms")
                  << QStringLiteral("50");
        if (!server.start(serverProgram, arguments)) {
            std::printf("full logs: server did not start\n");
            ::umount2(QFile::encodeName(logs).constData(), MNT_DETACH);
            return;
        }
        auto waitFor = [&](int rendered, int ms) {
            QElapsedTimer waited;
            waited.start();
            while (waited.elapsed() < ms && rendererStarts(renderer).size() < rendered)
                QThread::msleep(20);
        };
        for (int round = 1; round <= 3; ++round) {
            waitFor(round * kJobs / 4, 60000);
            QFile filler(logs + QStringLiteral("/filler"));
            if (filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
                const QByteArray block(4096, 'f');
                while (filler.write(block) == block.size()) {
                }
            }
            filler.close();
            QThread::msleep(1500);
            filler.remove();
        }
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 120000
               && (spoolSidecarNames(workspace, QStringLiteral("done")).size() < kJobs
                   || renderedInJobLog(workspace).size() < kJobs))
            QThread::msleep(50);
        QThread::msleep(500);
    }
    const QHash<QString, int> spooled = spoolJobsPerJob(workspace);
    const QHash<QString, int> named = renderedInJobLog(workspace);
    int missing = 0;
    int twice = 0;
    for (auto it = spooled.cbegin(); it != spooled.cend(); ++it) {
        missing += named.value(it.key()) == 0 ? 1 : 0;
        twice += it.value() > 1 ? 1 : 0;
    }
    std::printf("full logs: %d jobs, logs/ filled and freed 3 times, %.0f s\n", kJobs, double(timer.elapsed()) / 1000.0);
    std::printf("  printed jobs %d; missing from the job log %d; torn lines %d; spooled twice %d\n",
                int(spooled.size()), missing, tornLinesOf(workspace), twice);
    std::fflush(stdout);
    ::umount2(QFile::encodeName(logs).constData(), MNT_DETACH);
}

} // namespace

int main(int argc, char **argv)
{
    // The label project of the oneshot race is written with the toolkit's
    // fonts, without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList parts;
    int jobs = 300;
    int kills = 40;
    quint32 seed = 68;
    bool killOnly = false;
    int oneShotJobs = 30;
    int rounds = 3;
    int lpRounds = 5;
    const QStringList arguments = app.arguments().mid(1);
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        if (a == QLatin1String("--server") && i + 1 < arguments.size())
            serverProgram = arguments.at(++i);
        else if (a == QLatin1String("--jobs") && i + 1 < arguments.size())
            jobs = arguments.at(++i).toInt();
        else if (a == QLatin1String("--kills") && i + 1 < arguments.size())
            kills = arguments.at(++i).toInt();
        else if (a == QLatin1String("--seed") && i + 1 < arguments.size())
            seed = arguments.at(++i).toUInt();
        else if (a == QLatin1String("--oneshot-jobs") && i + 1 < arguments.size())
            oneShotJobs = arguments.at(++i).toInt();
        else if (a == QLatin1String("--rounds") && i + 1 < arguments.size())
            rounds = arguments.at(++i).toInt();
        else if (a == QLatin1String("--sigkill-only"))
            killOnly = true;
        else if (a == QLatin1String("--lp-rounds") && i + 1 < arguments.size())
            lpRounds = arguments.at(++i).toInt();
        else
            parts << a;
    }
    const bool allParts = parts.isEmpty();
    if (parts.isEmpty())
        parts = {QStringLiteral("claim"), QStringLiteral("render"), QStringLiteral("soak"), QStringLiteral("dispatch"),
                 QStringLiteral("carry")};
    QTemporaryDir dir;
    std::printf("server: %s\n", qPrintable(serverProgram));
    if (parts.contains(QLatin1String("claim")))
        claimPass(dir.path());
    if (parts.contains(QLatin1String("render")))
        renderPass(dir.path());
    if (parts.contains(QLatin1String("lp")))
        lpChecks(dir.path(), lpRounds);
    if (parts.contains(QLatin1String("soak")))
        soak(dir.path(), jobs, kills, seed, killOnly);
    if (parts.contains(QLatin1String("oneshot")))
        oneShotRace(dir.path(), oneShotJobs, rounds, seed);
    if (parts.contains(QLatin1String("dispatch")))
        dispatchSoak(dir.path(), jobs, kills, seed, killOnly);
    if (parts.contains(QLatin1String("heldlock")))
        heldLock(dir.path());
    if (parts.contains(QLatin1String("carry"))) {
        for (const bool withJobId : {true, false}) {
            carry(dir.path(), 3000, withJobId);
            carry(dir.path(), 100000, withJobId);
        }
    }
    // Spool jobs that name the workspace's own files, and a job log that fills.
    if (allParts || parts.contains(QLatin1String("payload")))
        spoolPayloads(dir.path());
    if (allParts || parts.contains(QLatin1String("fulllogs")))
        fullLogs(dir.path());
    return 0;
}
