// The automation server under stops and long passes, measured against the
// running program:
// - soak: jobs dropped into the hot folder and rendered by a stand-in
//   renderer (80 ms a job) while the server is killed (SIGKILL) or stopped
//   (SIGTERM) at random moments and started again; then jobs, prints (spool
//   jobs per automation job id), duplicate prints, lost jobs and the job
//   log's coverage (printed jobs that its render records name);
// - "/health" latency (median, worst) during a claim of 10,000 hot-folder
//   jobs and during a render pass over 500 jobs (a stand-in renderer that
//   spools at once), both asked for over REST.
//
// - oneshot: one-shot commands (renders, dispatches, claims, scans) run
//   beside a server that renders with the real renderer and prints through
//   a stand-in lp, one after each job dropped into the hot folder; rounds of
//   --oneshot-jobs jobs, then jobs spooled twice, printed twice, wrongly
//   failed and done without a print.
//
//   bench_server_once [--server PROGRAM] [soak] [claim] [render] [oneshot]
//                     [--jobs N] [--kills K] [--seed S] [--sigkill-only]
//                     [--oneshot-jobs N] [--rounds R]
//
// --server measures another build of the server (an older one, say).

#include "server/Workspace.h"
#include "server/tests/OnceTestUtil.h"
#include "server/tests/OneShotRace.h"
#include "bench/support/ServerBench.h"
#include "tests/support/MergeLabelProject.h"

#include <QGuiApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <thread>
#include <vector>

using namespace orvo::server;
using namespace orvo::server::test;
using orvo::bench::ServerRun;

namespace {

QString serverProgram = QStringLiteral(ORVO_SERVER_PROGRAM);

// One request on its own connection; the status code, or 0 on failure.
int request(quint16 port, const QByteArray &method, const QByteArray &target, int timeoutMs)
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!socket.waitForConnected(timeoutMs))
        return 0;
    socket.write(method + ' ' + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\n\r\n");
    QByteArray answer;
    QElapsedTimer timer;
    timer.start();
    while (socket.state() == QAbstractSocket::ConnectedState && timer.elapsed() < timeoutMs) {
        socket.waitForReadyRead(int(qMax<qint64>(1, timeoutMs - timer.elapsed())));
        answer += socket.readAll();
    }
    answer += socket.readAll();
    return answer.startsWith("HTTP/1.1 ") ? answer.mid(9, 3).toInt() : 0;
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

void soak(const QString &root, int jobs, int kills, quint32 seed, bool killOnly)
{
    const QString workspace = root + QStringLiteral("/soak");
    const QString renderer = root + QStringLiteral("/soak-stand-in");
    writeSlowRenderer(renderer, RendererWait::BeforeSpool, "0.08");
    QString error;
    ensureWorkspace(workspace, error);
    for (int i = 0; i < jobs; ++i)
        writeJob(workspace + QStringLiteral("/automation/incoming"), i);
    const QStringList arguments{QStringLiteral("--workspace"), workspace, QStringLiteral("--serve"),
                                QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--watch-hotfolders"),
                                QStringLiteral("--min-age-ms"), QStringLiteral("0"), QStringLiteral("--poll-ms"),
                                QStringLiteral("50"), QStringLiteral("--render-processing"), QStringLiteral("--render-ms"),
                                QStringLiteral("50"), QStringLiteral("--batch-executable"), renderer};
    QRandomGenerator random(seed);
    int sigkills = 0;
    int sigterms = 0;
    QElapsedTimer total;
    total.start();
    for (int k = 0; k < kills; ++k) {
        QProcess server;
        server.setProgram(serverProgram);
        server.setArguments(arguments);
        server.setStandardOutputFile(QProcess::nullDevice());
        server.setStandardErrorFile(QProcess::nullDevice());
        server.start();
        if (!server.waitForStarted(10000))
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
    // A last run until the queue is empty.
    {
        QProcess server;
        server.setProgram(serverProgram);
        server.setArguments(arguments);
        server.setStandardOutputFile(QProcess::nullDevice());
        server.setStandardErrorFile(QProcess::nullDevice());
        server.start();
        server.waitForStarted(10000);
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 300000
               && (!automationFiles(workspace, QStringLiteral("incoming")).isEmpty()
                   || !automationFiles(workspace, QStringLiteral("processing")).isEmpty()))
            QThread::msleep(100);
        server.terminate();
        if (!server.waitForFinished(20000))
            server.kill();
        server.waitForFinished(5000);
    }
    QThread::msleep(1000); // renderers left running by a killed server finish
    const double seconds = double(total.elapsed()) / 1000.0;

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
        else
            parts << a;
    }
    if (parts.isEmpty())
        parts = {QStringLiteral("claim"), QStringLiteral("render"), QStringLiteral("soak")};
    QTemporaryDir dir;
    std::printf("server: %s\n", qPrintable(serverProgram));
    if (parts.contains(QLatin1String("claim")))
        claimPass(dir.path());
    if (parts.contains(QLatin1String("render")))
        renderPass(dir.path());
    if (parts.contains(QLatin1String("soak")))
        soak(dir.path(), jobs, kills, seed, killOnly);
    if (parts.contains(QLatin1String("oneshot")))
        oneShotRace(dir.path(), oneShotJobs, rounds, seed);
    return 0;
}
