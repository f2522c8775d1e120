// The job log queries of the automation server on a 500,000-line log
// (about 210 MB, as a busy server writes in a few months):
// - time and peak memory of one status, metrics, activity, summary and log
//   request, the first one after start and the next one, each measured in a
//   process of its own;
// - against the running program: the longest "/health" answer while those
//   requests are served, from the moment the server has started.
//
//   bench_server_log_queries [lines]

#include "bench/support/ServerBench.h"
#include "server/RestRoutes.h"
#include "server/Workspace.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>

#include <sys/resource.h>

using namespace orvo::server;

namespace {

// Used both by the child processes and against the running server. JOB-0123456 has the padding
// that jobLines writes and is job 123456, whose first line follows 493,824 others: the default log
// of 500,000 lines holds it, while a log of 493,824 lines or fewer has no such job.
const char *const kTargets[] = {"/automation/status", "/automation/metrics", "/automation/activity",
                                "/automation/activity?jobId=JOB-0123456", "/automation/summary",
                                "/automation/logs", "/automation/logs?eventType=server.render&limit=20"};

// Derives the counts from the seed, so they vary from job to job but repeat from run to run. Seed
// 1000 gives 23 done, 6 error and 12 incoming for automation, and 9 done and 1 processing for the
// print spool.
QByteArray queues(int seed)
{
    return "{\"automation\":{\"deleted\":0,\"done\":" + QByteArray::number(seed % 977) + ",\"error\":"
        + QByteArray::number(seed % 7) + ",\"hold\":0,\"incoming\":" + QByteArray::number(seed % 13)
        + ",\"processing\":1,\"reprint\":0,\"retry\":0},\"printSpool\":{\"deleted\":0,\"done\":"
        + QByteArray::number(seed % 991) + ",\"error\":0,\"hold\":0,\"incoming\":0,\"processing\":"
        + QByteArray::number(seed % 3) + "}}";
}

// Four lines per job, as the server writes them for a job that is queued,
// claimed, rendered and dispatched.
QByteArray jobLines(const QByteArray &root, int job)
{
    // Pads to at least seven digits, so job 42 becomes JOB-0000042; longer numbers are kept whole.
    const QByteArray id = "JOB-" + QByteArray::number(job).rightJustified(7, '0');
    // The minute stays within 10 to 59 and so needs no padding. It wraps: job 49 gets 59 and job
    // 50 gets 10 again, so times do not rise steadily through the log.
    const QByteArray time = "2025-01-31T08:" + QByteArray::number(10 + job % 50) + ":00.123Z";
    // Closes the JSON object and the line, so the text before it must leave the object open and
    // end without a comma. The root goes in unescaped and must hold no quotes or backslashes.
    const QByteArray tail = ",\"queues\":" + queues(job) + ",\"schemaVersion\":\"1.0\",\"status\":\"ready\",\"workspace\":\""
        + root + "\"}\n";
    // The extra text is placed right behind a finished member, so it has to bring its own leading
    // comma.
    auto summary = [&](const char *state, const char *extra) {
        return "{\"fileName\":\"" + id + ".json\",\"jobId\":\"" + id + "\",\"path\":\"" + root + "/automation/" + state + "/"
            + id + ".json\",\"queue\":\"automation\",\"state\":\"" + state + "\"" + extra + "}";
    };
    QByteArray lines;
    lines += "{\"createdAt\":\"" + time + "\",\"eventType\":\"server.jobQueued\",\"format\":\"ORVO_LABEL_SERVER_LOG_ENTRY\","
             "\"mode\":\"queue\",\"queuedJob\":" + summary("incoming", ",\"sizeBytes\":412") + tail;
    lines += "{\"claimedJobs\":[" + summary("processing", ",\"claimedAt\":\"" + time + "\"") + "],\"createdAt\":\"" + time
        + "\",\"eventType\":\"server.hotfolderClaim\",\"format\":\"ORVO_LABEL_SERVER_LOG_ENTRY\",\"mode\":\"hotfolder-watch\""
        + tail;
    lines += "{\"createdAt\":\"" + time + "\",\"eventType\":\"server.render\",\"failedJobs\":[],\"format\":\"ORVO_LABEL_SERVER_LOG_ENTRY\","
             "\"mode\":\"render\",\"renderedJobs\":[" + summary("done", ",\"worker\":\"batchRender\"") + "]" + tail;
    lines += "{\"createdAt\":\"" + time + "\",\"dispatchedJobs\":[" + summary("done", ",\"route\":\"printer\"")
        + "],\"eventType\":\"server.printSpoolDispatch\",\"failedJobs\":[],\"format\":\"ORVO_LABEL_SERVER_LOG_ENTRY\","
          "\"mode\":\"dispatch-print-spool\"" + tail;
    return lines;
}

// Sets bytes only on success. The workspace is made before the log is opened, because opening a
// file does not create missing folders.
bool fillWorkspace(const QString &root, int lines, qint64 &bytes)
{
    QString error;
    if (!ensureWorkspace(root, error))
        return false;
    QFile log(root + QStringLiteral("/logs/jobs.jsonl"));
    if (!log.open(QIODevice::WriteOnly))
        return false;
    const QByteArray rootBytes = root.toUtf8();
    QByteArray chunk;
    // Writes whole jobs, so the line count is rounded up to a multiple of four: 10 lines asked for
    // give jobs 0 to 2, which is 12 lines. Zero or less gives an empty log.
    for (int job = 0; job * 4 < lines; ++job) {
        chunk += jobLines(rootBytes, job);
        // Writing out at about 4 MiB keeps the whole log from being built up in memory.
        if (chunk.size() > (4 << 20)) {
            log.write(chunk);
            chunk.clear();
        }
    }
    log.write(chunk);
    bytes = log.size();
    return true;
}

// The peak is a high-water mark that never falls while the process lives, so a second target in
// the same process would inherit the first one's peak. Linux reports it in KiB, hence the division
// by 1024.
double peakMegabytes()
{
    struct rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// Child: one target, twice, in this process.
int runQuery(const QString &workspace, const QByteArray &target)
{
    const QByteArray request = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    const double before = peakMegabytes();
    double ms[2] = {0, 0};
    qsizetype size = 0;
    QByteArray status;
    // The reference stores each time in its slot of ms, first request then next. Size and status
    // are overwritten, so the printed ones belong to the second answer.
    for (double &time : ms) {
        QElapsedTimer timer;
        timer.start();
        const QByteArray answer = routeHttpRequest(workspace, request);
        time = timer.nsecsElapsed() / 1e6;
        size = answer.size();
        status = answer.left(answer.indexOf("\r\n"));
    }
    std::printf("%-52s %10.1f %10.1f %10.0f %10.0f   %s, %lld bytes\n", target.constData(), ms[0], ms[1], before,
                peakMegabytes(), status.constData(), static_cast<long long>(size));
    std::fflush(stdout);
    return 0;
}

// One request over a fresh connection; the answer's time in ms, or -1.
double timedRequest(quint16 port, const QByteArray &target, int timeoutMs = 60000)
{
    QTcpSocket socket;
    QElapsedTimer timer;
    timer.start();
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!socket.waitForConnected(timeoutMs))
        return -1;
    socket.write("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    QByteArray answer;
    // The end of the answer is taken from the server closing the connection, not from a length
    // header. Waiting in slices of 50 ms lets the loop check the time limit again when nothing
    // arrives.
    while (socket.state() == QAbstractSocket::ConnectedState && timer.elapsed() < timeoutMs) {
        socket.waitForReadyRead(50);
        answer += socket.readAll();
    }
    answer += socket.readAll();
    return answer.startsWith("HTTP/1.1 200") ? timer.nsecsElapsed() / 1e6 : -1;
}

void measureServer(const QString &workspace)
{
    QElapsedTimer wait;
    wait.start();
    orvo::bench::ServerRun server;
    if (!server.start(QStringLiteral(ORVO_SERVER_PROGRAM), orvo::bench::serveArguments(workspace))) {
        std::printf("the server did not start\n");
        return;
    }
    const quint16 port = server.port;
    std::printf("\nserver started in %.1f s\n", wait.elapsed() / 1000.0);

    // "/health" every 20 ms on its own thread while the reports are asked for.
    std::atomic<bool> probing{true};
    std::atomic<int> probes{0};
    std::atomic<int> failures{0};
    std::atomic<long long> worstUs{0};
    // The lambda holds references to locals of this function, so the thread must have ended before
    // they go out of scope. It alone writes the counters, which is why reading worstUs and then
    // storing the maximum loses no update.
    QThread *prober = QThread::create([&] {
        while (probing) {
            const double ms = timedRequest(port, "/health");
            if (ms < 0)
                ++failures;
            else
                worstUs = std::max<long long>(worstUs, static_cast<long long>(ms * 1000));
            ++probes;
            // The pause follows the answer, so the gap between probe starts is the answer's time
            // plus 20 ms.
            QThread::msleep(20);
        }
    });
    prober->start();
    std::printf("%-52s %10s\n", "request (against the server)", "ms");
    // The first round asks for each target once before any is repeated. A failed request shows as
    // -1.0.
    for (int round = 0; round < 2; ++round) {
        for (const char *target : kTargets)
            std::printf("%-52s %10.1f\n", target, timedRequest(port, target));
    }
    probing = false;
    // Waits for the probe in progress, so the totals printed below are final. A QThread must not
    // be deleted while it still runs.
    prober->wait();
    delete prober;
    std::printf("/health: %d probes, %d failed, longest %.1f ms; server peak resident memory %.0f MB\n", probes.load(),
                failures.load(), worstUs / 1000.0, server.peakResidentKiB() / 1024.0);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    // The child form has four arguments counting the program's name, and is handled before a
    // workspace is created, since it reads the parent's.
    if (arguments.size() == 4 && arguments.at(1) == QLatin1String("--query"))
        return runQuery(arguments.at(2), arguments.at(3).toUtf8());

    // Text that is not a number becomes 0 and gives an empty log.
    const int lines = arguments.size() > 1 ? arguments.at(1).toInt() : 500000;
    QTemporaryDir tmp;
    const QString root = tmp.filePath(QStringLiteral("ws"));
    qint64 bytes = 0;
    if (!fillWorkspace(root, lines, bytes)) {
        std::printf("could not write the workspace\n");
        return 1;
    }
    std::printf("job log: %d lines, %.0f MB\n\n", lines, bytes / 1e6);
    std::printf("%-52s %10s %10s %10s %10s\n", "request (in process)", "first ms", "next ms", "base MB", "peak MB");
    // The children write to the same output; without this flush, a buffered heading could appear
    // after their rows.
    std::fflush(stdout);
    for (const char *target : kTargets) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--query"), root, QString::fromLatin1(target)});
        // Waits without a limit, so the queries run one at a time and do not disturb each other's
        // times.
        child.waitForFinished(-1);
    }
    std::fflush(stdout);
    measureServer(root);
    return 0;
}
