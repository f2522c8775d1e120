// The automation server under work, measured against the running program:
// - jobs per minute through the whole road (hot folder, render with a
//   stand-in renderer that takes 50 ms, claim, dispatch);
// - "/health" latency while idle and while renders run;
// - "/automation/status" latency with 1,000 and 100,000 log lines;
// - a load check: 10,000 requests from 4 clients (bounded in time), every
//   answer checked, and the server's resident memory before and after.

#include "server/Workspace.h"
#include "server/tests/RoadTestUtil.h"
#include "bench/support/ServerBench.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <vector>

using namespace orvo::server;
using orvo::bench::serveArguments;
using orvo::bench::ServerRun;
using orvo::bench::writeJobLog;

namespace {

// The macro must expand to a string literal, since QStringLiteral takes nothing else, so the
// server's path is fixed when the benchmark is built.
const QString kServerProgram = QStringLiteral(ORVO_SERVER_PROGRAM);

// One request on its own connection; the status code, or 0 on failure.
int request(quint16 port, const QByteArray &method, const QByteArray &target, int timeoutMs = 30000)
{
    // A new socket for each call means that the time of the TCP connect is part of every latency
    // measured through this function.
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!socket.waitForConnected(timeoutMs))
        return 0;
    socket.write(method + ' ' + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\n\r\n");
    QByteArray answer;
    QElapsedTimer timer;
    timer.start();
    // The timeout applies to connecting and to reading separately, so one call can take longer
    // than timeoutMs. The loop also ends when the server closes the connection.
    while (socket.state() == QAbstractSocket::ConnectedState && timer.elapsed() < timeoutMs) {
        socket.waitForReadyRead(timeoutMs);
        answer += socket.readAll();
        const qsizetype end = answer.indexOf("\r\n\r\n");
        if (end >= 0) {
            const qsizetype lengthAt = answer.indexOf("Content-Length: ");
            // The number is cut out between "Content-Length: ", which is 16 characters long, and
            // the end of that header line. The loop must not wait for the connection to close,
            // because a server that keeps it open would add the whole timeout to the measured
            // time. With the blank line found at byte 80 and a length of 15, the answer is
            // complete at 80 + 4 + 15 = 99 bytes.
            const qsizetype length = answer.mid(lengthAt + 16, answer.indexOf("\r\n", lengthAt) - lengthAt - 16).toLongLong();
            if (answer.size() >= end + 4 + length)
                break;
        }
    }
    // Bytes that arrived together with the close are still in the socket's buffer after the loop,
    // and are picked up here.
    answer += socket.readAll();
    if (!answer.startsWith("HTTP/1.1 "))
        return 0;
    // The prefix checked above is 9 characters long, so the three digits of the status follow it:
    // "HTTP/1.1 404 Not Found" gives 404.
    return answer.mid(9, 3).toInt();
}

// Times are in milliseconds. The failures are counted beside them, and the time of a failed
// request still takes part in the percentiles.
struct Latency
{
    double p50 = 0;
    double p99 = 0;
    double max = 0;
    int failures = 0;
};

// Sends the requests one after the other, so they never compete with each other. The count must be
// at least 1, because the percentiles index into the sorted times.
Latency measure(quint16 port, const QByteArray &target, int count)
{
    std::vector<double> times;
    Latency result;
    for (int i = 0; i < count; ++i) {
        QElapsedTimer timer;
        timer.start();
        if (request(port, "GET", target) != 200)
            ++result.failures;
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    result.p50 = times[times.size() / 2];
    // With 1000 times this is index 990. With 20 times it is index 19, the slowest one, so p99 and
    // max are then the same. The min keeps the index inside the vector.
    result.p99 = times[std::min(times.size() - 1, size_t(double(times.size()) * 0.99))];
    result.max = times.back();
    return result;
}

// Writes the job under a hidden name in the workspace's root, then renames it into the hot folder.
// Both places are in the same workspace, so the watcher meets the finished file under its final
// name and not a half-written one.
bool dropJob(const QString &workspace, int number)
{
    // The 5 is a minimum width: 7 becomes job-00007.json and 100000 becomes job-100000.json. The
    // number must not repeat within a workspace, because QFile::rename does not overwrite an
    // existing file.
    const QString name = QStringLiteral("job-%1.json").arg(number, 5, 10, QLatin1Char('0'));
    const QString staging = workspace + QStringLiteral("/.") + name;
    QFile file(staging);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QStringLiteral("{\"format\":\"ORVO_AUTOMATION_JOB\",\"jobId\":\"JOB-%1\",\"template\":\"t.qmlabel\","
                              "\"printer\":\"P1\",\"quantity\":1,\"data\":[{}]}")
                   .arg(number)
                   .toUtf8());
    // Closing flushes the buffered text to the file. It has to happen before the rename makes the
    // job visible to the server.
    file.close();
    return QFile::rename(staging, workspace + QStringLiteral("/automation/incoming/") + name);
}

// One "*.job.json" file in the done folder is taken as one dispatched job. Hidden files are not
// listed, and a folder that does not exist yet counts as 0.
int countSidecars(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.job.json")}, QDir::Files).size();
}

// The port is passed as 0, so callers must use the port that ServerRun holds after the start.
QStringList roadArguments(const QString &workspace, const QString &renderer)
{
    return {QStringLiteral("--workspace"), workspace, QStringLiteral("--serve"), QStringLiteral("--port"),
            QStringLiteral("0"), QStringLiteral("--watch-hotfolders"), QStringLiteral("--render-processing"),
            QStringLiteral("--dispatch-print-spool"), QStringLiteral("--min-age-ms"), QStringLiteral("0"),
            QStringLiteral("--poll-ms"), QStringLiteral("50"), QStringLiteral("--render-ms"), QStringLiteral("50"),
            QStringLiteral("--dispatch-ms"), QStringLiteral("50"), QStringLiteral("--batch-executable"), renderer};
}

void throughput(const QString &root)
{
    const QString workspace = root + QStringLiteral("/road");
    const QString renderer = root + QStringLiteral("/stand-in-batch");
    orvo::server::test::writeStandInRenderer(renderer, "0.05");

    // The stand-in alone, for comparison.
    {
        QString error;
        ensureWorkspace(workspace + QStringLiteral("-alone"), error);
        const QString job = workspace + QStringLiteral("-alone/job.json");
        QFile jobFile(job);
        if (jobFile.open(QIODevice::WriteOnly))
            jobFile.write("{\"jobId\":\"A\"}");
        jobFile.close();
        QElapsedTimer timer;
        timer.start();
        // Each run starts a new process and waits for it, so the average shows the cost of
        // starting the process on top of the 50 ms. This is the floor to compare the whole road
        // with.
        for (int i = 0; i < 20; ++i) {
            QProcess::execute(renderer, {QStringLiteral("--automation-job"), job, QStringLiteral("--output"),
                                         workspace + QStringLiteral("-alone/out.pdf"), QStringLiteral("--file-spool-dir"),
                                         workspace + QStringLiteral("-alone/print-spool/incoming")});
        }
        std::printf("stand-in renderer alone: %.1f ms per run\n", timer.elapsed() / 20.0);
    }

    QString error;
    ensureWorkspace(workspace, error);
    ServerRun server;
    if (!server.start(kServerProgram, roadArguments(workspace, renderer))) {
        std::printf("server did not start\n");
        return;
    }
    const int jobs = 200;
    // The clock starts before the first drop, so writing the 200 job files is part of the measured
    // time.
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < jobs; ++i)
        dropJob(workspace, i);
    const QString done = workspace + QStringLiteral("/print-spool/done");
    // Gives up after ten minutes. The figures below count the folder again, so they then describe
    // the jobs that did arrive.
    while (countSidecars(done) < jobs && timer.elapsed() < 600000)
        QThread::msleep(20);
    // 200 jobs in 20 s are 0.333 minutes, which gives 600 jobs per minute.
    const double minutes = timer.elapsed() / 60000.0;
    std::printf("whole road, %d jobs dropped at once: %d dispatched in %.1f s = %.0f jobs per minute\n", jobs,
                countSidecars(done), timer.elapsed() / 1000.0, countSidecars(done) / minutes);
    const int errors = QDir(workspace + QStringLiteral("/automation/error")).entryList(QDir::Files).size();
    if (errors > 0)
        std::printf("  %d jobs failed\n", errors);

    // Health while idle, then while jobs are rendered one after the other.
    const Latency idle = measure(server.port, "/health", 1000);
    std::printf("/health idle, 1000 requests: p50 %.2f ms, p99 %.2f ms, max %.2f ms, failures %d\n", idle.p50,
                idle.p99, idle.max, idle.failures);
    // A steady stream of single jobs, one every 250 ms, while requests come
    // every 10 ms: a request that arrives during a render waits for it.
    std::atomic<bool> streaming{true};
    // Numbers go on from 200, after the jobs already dropped, so that no file name is used twice.
    // The lambda holds references to locals of this function, so the thread must have ended before
    // they go out of scope.
    QThread *producer = QThread::create([&] {
        for (int i = jobs; streaming; ++i) {
            dropJob(workspace, i);
            QThread::msleep(250);
        }
    });
    producer->start();
    // Gives the first streamed job time to reach the server before the sampling starts.
    QThread::msleep(300);
    std::vector<double> times;
    int failures = 0;
    QElapsedTimer window;
    window.start();
    // The pauses alone take 3 s, so the samples cover at least about a dozen streamed jobs. The
    // window of 60 s bounds the loop if answers are slow.
    for (int i = 0; i < 300 && window.elapsed() < 60000; ++i) {
        QElapsedTimer timer;
        timer.start();
        if (request(server.port, "GET", "/health") != 200)
            ++failures;
        times.push_back(timer.nsecsElapsed() / 1e6);
        QThread::msleep(10);
    }
    // The producer sees the flag after its current sleep, so the wait can last about 250 ms. Only
    // then may the thread object be deleted.
    streaming = false;
    producer->wait();
    delete producer;
    std::sort(times.begin(), times.end());
    // With 300 times the indexes below are 150 for p50, 270 for p90 and 297 for p99.
    const size_t n = times.size();
    std::printf("/health while single jobs are rendered (one every 250 ms), %zu requests: p50 %.2f ms, p90 %.2f ms, "
                "p99 %.2f ms, max %.2f ms, failures %d\n",
                n, times[n / 2], times[n * 9 / 10], times[std::min(n - 1, n * 99 / 100)], times.back(), failures);

    // A request that comes while a pass renders a backlog of 50 jobs waits
    // for the whole pass (the event loop is blocked while it runs).
    const int before = countSidecars(done);
    // Starting at 100000 keeps these names apart from those of the streamed jobs, which count up
    // from 200.
    for (int i = 0; i < 50; ++i)
        dropJob(workspace, 100000 + i);
    // Lets the server notice the backlog and begin its pass. The clock starts after this pause, so
    // it shows only how long the request itself waits.
    QThread::msleep(300);
    QElapsedTimer blocked;
    blocked.start();
    // The request gets 120 s instead of the default 30 s, since it may have to wait for 50
    // renders.
    const int status = request(server.port, "GET", "/health", 120000);
    std::printf("/health sent during a 50-job render pass: answered %d after %.0f ms\n", status,
                blocked.nsecsElapsed() / 1e6);
    while (countSidecars(done) < before + 50 && blocked.elapsed() < 120000)
        QThread::msleep(20);
}

void statusLatency(const QString &root)
{
    // Each size has its own workspace and server, so nothing from the short log carries over to
    // the long one. The log is written before the server starts.
    for (const int lines : {1000, 100000}) {
        const QString workspace = root + QStringLiteral("/status-%1").arg(lines);
        writeJobLog(workspace, lines);
        ServerRun server;
        if (!server.start(kServerProgram, serveArguments(workspace))) {
            std::printf("server did not start\n");
            return;
        }
        // Fewer requests go to the long log to keep the run short.
        const Latency status = measure(server.port, "/automation/status", lines > 10000 ? 20 : 200);
        std::printf("/automation/status with %d log lines: p50 %.1f ms, p99 %.1f ms, failures %d\n", lines, status.p50,
                    status.p99, status.failures);
    }
}

void loadCheck(const QString &root)
{
    const QString workspace = root + QStringLiteral("/load");
    writeJobLog(workspace, 1000);
    ServerRun server;
    if (!server.start(kServerProgram, serveArguments(workspace))) {
        std::printf("server did not start\n");
        return;
    }
    const QList<QByteArray> targets{"/health", "/state", "/automation/jobs?limit=5", "/automation/status",
                                    "/automation/logs?limit=10", "/no-such-route"};
    // Splits the request numbers among the clients by stride: with 4 clients, client 1 sends 1, 5,
    // 9 and so on, so each number belongs to exactly one client. Returns the elapsed milliseconds
    // and adds to the caller's counters.
    auto run = [&](int total, int clients, qint64 timeLimitMs, std::atomic<int> &failures, std::atomic<int> &sent) {
        QElapsedTimer timer;
        timer.start();
        std::vector<QThread *> threads;
        for (int c = 0; c < clients; ++c) {
            // The client number is copied because the loop changes it while the threads run. The
            // rest is captured by reference, which holds because run waits for every thread before
            // it returns.
            threads.push_back(QThread::create([&, c] {
                // The time limit is checked before each request, so a client can run over it by
                // the length of one request.
                for (int i = c; i < total && timer.elapsed() < timeLimitMs; i += clients) {
                    const QByteArray &target = targets.at(i % targets.size());
                    // For the unknown route 404 is the correct answer. A request that gets no
                    // answer returns 0 and so fails for every target.
                    const int expected = target == "/no-such-route" ? 404 : 200;
                    if (request(server.port, "GET", target, 10000) != expected)
                        ++failures;
                    ++sent;
                }
            }));
            threads.back()->start();
        }
        for (QThread *thread : threads) {
            thread->wait();
            delete thread;
        }
        return timer.elapsed();
    };
    std::atomic<int> failures{0};
    std::atomic<int> sent{0};
    // The warm-up lets the server make its first allocations before memory is read, so that the
    // two readings compare a server already in use. Its counters are reset below.
    run(1000, 4, 60000, failures, sent);
    const long warm = server.residentKiB();
    failures = 0;
    sent = 0;
    const qint64 ms = run(10000, 4, 180000, failures, sent);
    const long after = server.residentKiB();
    // Failed requests count as sent too. The qMax avoids a division by zero; 10000 requests in
    // 5000 ms give 2000 per s.
    std::printf("load: %d of 10000 requests sent in %.1f s (%.0f per s) by 4 clients, %d failures; "
                "resident memory %ld KiB after warm-up, %ld KiB after the run\n",
                sent.load(), ms / 1000.0, sent.load() * 1000.0 / double(qMax<qint64>(1, ms)), failures.load(), warm,
                after);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Line buffering shows each result as soon as it is measured, also when the output goes to a
    // pipe or a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Each benchmark works in its own folders below this directory, which is removed with its
    // contents when main returns.
    QTemporaryDir dir;
    const QString root = dir.path();
    throughput(root);
    statusLatency(root);
    loadCheck(root);
    return 0;
}
