// The REST listener under a hostile network, measured against the running
// program: "/health" and "GET /automation/jobs" latency (median and worst)
// - with no other client;
// - while 1,000 slow connections are open: clients that send their header or
//   their body one byte a second and open a new connection whenever the
//   server closes one; then again with two of them announcing bodies of
//   512 MiB together;
// - while another client queries status, metrics and activity over a job log
//   of 500,000 lines.
// Every probe is a new connection; its answer's status is counted.
//
//   bench_server_listener [--server PROGRAM] [slow] [log]
//
// --server measures another build of the server (an older one, say).

#include "server/Workspace.h"
#include "bench/support/ServerBench.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <map>
#include <string_view>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace orvo::server;
using orvo::bench::serveArguments;
using orvo::bench::ServerRun;
using orvo::bench::writeJobLog;

namespace {

// The default program is set at build time. main() may replace it, and must do so before a test
// starts its server.
QString serverProgram = QStringLiteral(ORVO_SERVER_PROGRAM);

// Opens a TCP connection to the local machine and returns its descriptor, which the caller must
// close, or -1 on failure.
int connectTo(quint16 port, bool blocking)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | (blocking ? 0 : SOCK_NONBLOCK), 0);
    if (fd < 0)
        return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A non-blocking connect normally reports EINPROGRESS, which counts as success here. The
    // handshake may then still be running when the descriptor is returned, so the caller has to
    // expect "not connected yet" from its first calls.
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 && errno != EINPROGRESS) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// One GET on a new connection; the status code, 0 when there is no answer
// within the time limit.
int probe(quint16 port, const char *target, int timeoutMs = 60000)
{
    const int fd = connectTo(port, true);
    if (fd < 0)
        return 0;
    // Splits milliseconds into seconds and microseconds: 1500 becomes 1 s and 500000 us. The limit
    // holds for each single send or receive call.
    timeval limit{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    const QByteArray request = QByteArray("GET ") + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    // MSG_NOSIGNAL turns a connection closed by the server into an error return; without it the
    // signal would end the whole benchmark.
    if (::send(fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL) != request.size()) {
        ::close(fd);
        return 0;
    }
    QByteArray answer;
    char buffer[65536];
    for (;;) {
        // Reads until the server closes the connection (0), or an error or the time limit (-1).
        // The length header is not looked at, so the measured latency includes the server's
        // closing of the connection.
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0)
            break;
        answer.append(buffer, got);
    }
    ::close(fd);
    // "HTTP/1.1 " is nine characters long, so the three after it are the status: "HTTP/1.1 200 OK"
    // gives 200. An empty or different answer gives 0.
    return answer.startsWith("HTTP/1.1 ") ? answer.mid(9, 3).toInt() : 0;
}

// Keeps every single time, since median and worst cannot be had from running sums, and counts the
// answers by status, with 0 for probes that got none.
struct Latency
{
    std::vector<double> ms;
    std::map<int, int> statuses;

    void print(const char *what) const
    {
        // Sorts a copy, so print() can stay const and the times keep the order in which they were
        // taken.
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        QByteArray answers;
        // The map is ordered by status, so failures come first: two lost probes and 98 good ones
        // print as "2 x none 98 x 200".
        for (const auto &[status, count] : statuses)
            answers += ' ' + QByteArray::number(count) + " x " + (status ? QByteArray::number(status) : "none");
        std::printf("  %-22s %4zu probes: median %8.2f ms, worst %8.2f ms; answers:%s\n", what, sorted.size(),
                    sorted.empty() ? 0.0 : sorted[sorted.size() / 2], sorted.empty() ? 0.0 : sorted.back(),
                    answers.constData());
    }
};

// Probes both targets in turn until `count` of each are done or the time is up.
void probeBoth(quint16 port, int count, qint64 timeLimitMs, Latency &health, Latency &jobs)
{
    QElapsedTimer window;
    window.start();
    // The time is checked only between rounds, so a round that has begun is finished and both
    // targets end with the same number of probes.
    for (int i = 0; i < count && window.elapsed() < timeLimitMs; ++i) {
        // The pairs hold pointers to the caller's two records, so the results are added to those
        // and not to copies.
        for (auto [target, latency] : {std::pair{"/health", &health}, std::pair{"/automation/jobs", &jobs}}) {
            QElapsedTimer timer;
            timer.start();
            const int status = probe(port, target);
            latency->ms.push_back(timer.nsecsElapsed() / 1e6);
            ++latency->statuses[status];
        }
        QThread::msleep(20);
    }
}

// Creates the workspace folders first, then spreads the job files evenly over the five states: 500
// files give 100 in each, and job 7 goes to "done" because 7 % 5 = 2.
void fillJobs(const QString &workspace, int count)
{
    QString error;
    ensureWorkspace(workspace, error);
    const char *states[] = {"incoming", "processing", "done", "error", "hold"};
    for (int i = 0; i < count; ++i) {
        QFile file(QStringLiteral("%1/automation/%2/job-%3.json")
                       .arg(workspace, QLatin1String(states[i % 5]))
                       .arg(i, 5, 10, QLatin1Char('0')));
        file.open(QIODevice::WriteOnly);
        file.write(QStringLiteral("{\n    \"format\": \"ORVO_AUTOMATION_JOB\",\n    \"jobId\": \"JOB-%1\",\n"
                                  "    \"template\": \"labels/product.orvo\",\n    \"printer\": \"OKI Pro1050\",\n"
                                  "    \"quantity\": 2,\n    \"data\": [{\"sku\": \"%1\"}]\n}\n")
                       .arg(i)
                       .toUtf8());
    }
}

// Keeps `count` slow connections open: each sends its opening, then one byte
// a second; a connection that the server closes is replaced by a new one.
class SlowClients
{
public:
    // All sockets are opened and served by the one thread started here, so the constructor returns
    // before the connections exist; wait for filled() before measuring.
    SlowClients(quint16 port, int count, bool bigBodies)
        : m_port(port), m_bigBodies(bigBodies), m_fds(size_t(count), -1), m_thread(QThread::create([this] { run(); }))
    {
        m_thread->start();
    }

    // The order matters: stop the loop, wait for the thread to end, and only then close the
    // sockets. The descriptors have no lock, so closing them while the thread runs could hit one
    // that it is using.
    ~SlowClients()
    {
        m_running = false;
        m_thread->wait();
        delete m_thread;
        for (int fd : m_fds) {
            if (fd >= 0)
                ::close(fd);
        }
    }

    int open() const { return m_open; }
    int replaced() const { return m_replaced; }
    int refused() const { return m_refused; }
    bool filled() const { return m_filled; }

private:
    // Gives the first bytes of a connection, which leave the request unfinished. Even slots stop
    // inside a header line, so the header never ends. Odd slots announce 65536 body bytes and send
    // one; at a byte a second the rest would take over 18 hours.
    QByteArray opening(size_t index) const
    {
        // Two clients announce bodies of 512 MiB together, a little less with
        // their headers.
        if (m_bigBodies && index < 2)
            return "POST /automation/jobs/validate HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: "
                + QByteArray::number(268435456 - int(index) * 200) + "\r\n\r\n{";
        if (index % 2 == 0)
            return "GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
        return "POST /automation/jobs/validate HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 65536\r\n\r\n{";
    }

    // Replaces one slot's connection. Only a slot that had a socket counts as replaced; if
    // connecting fails, the slot stays at -1 and run() tries it again in its next round. Clearing
    // the flag makes the new connection start with its opening.
    void reopen(size_t index)
    {
        if (m_fds[index] >= 0) {
            ::close(m_fds[index]);
            ++m_replaced;
        }
        m_fds[index] = connectTo(m_port, false);
        m_sentOpening[index] = false;
    }

    void run()
    {
        // Sized before the first reopen(), which writes to it.
        m_sentOpening.assign(m_fds.size(), false);
        for (size_t i = 0; i < m_fds.size(); ++i) {
            reopen(i);
            // A gentle ramp: the listen queue is not part of the test.
            if (i % 50 == 49)
                QThread::msleep(20);
        }
        m_replaced = 0;
        // Tells the measuring thread that every slot has been tried once; connections may still be
        // completing.
        m_filled = true;
        while (m_running) {
            int open = 0;
            // One round visits every slot once. It first looks for an answer or a close without
            // waiting, then sends the opening or one more byte, so a single thread can serve all
            // the connections.
            for (size_t i = 0; i < m_fds.size() && m_running; ++i) {
                char buffer[4096];
                const int fd = m_fds[i];
                // An answer or a close from the server ends this connection.
                const ssize_t got = fd < 0 ? 0 : ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
                if (got > 0 && std::string_view(buffer, size_t(got)).find(" 503 ") != std::string_view::npos)
                    ++m_refused;
                // errno counts only when recv() returned -1: "nothing to read" and "not connected
                // yet" leave the connection alone. Data, a close or another error replaces it.
                if (fd < 0 || got >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != ENOTCONN)) {
                    reopen(i);
                    // The new connection gets its opening in the next round, about a second later,
                    // and is not counted as open in this one.
                    continue;
                }
                const QByteArray bytes = m_sentOpening[i] ? QByteArray("a") : opening(i);
                // MSG_DONTWAIT keeps one full socket buffer from holding up all the other clients.
                if (::send(fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL | MSG_DONTWAIT) > 0) {
                    m_sentOpening[i] = true;
                    ++open;
                } else if (errno != EAGAIN && errno != ENOTCONN) {
                    reopen(i);
                } else {
                    ++open; // still connecting
                }
            }
            // Published once per round, so that open() gives the count of a round and not a number
            // still growing.
            m_open = open;
            // The second between rounds is slept in ten parts, so the destructor waits about 100
            // ms rather than a whole second for the thread to see the stop.
            for (int i = 0; i < 10 && m_running; ++i)
                QThread::msleep(100);
        }
    }

    quint16 m_port;
    bool m_bigBodies;
    std::vector<int> m_fds;
    // One flag per slot, parallel to m_fds. Both are used by the thread alone until it has ended.
    std::vector<bool> m_sentOpening;
    // This flag and the counters below are shared between the thread and the measuring code, so
    // they are atomic.
    std::atomic<bool> m_running{true};
    std::atomic<bool> m_filled{false};
    std::atomic<int> m_open{0};
    std::atomic<int> m_replaced{0};
    std::atomic<int> m_refused{0};
    // Declared last, so every member that run() uses is initialised before the thread object is
    // created.
    QThread *m_thread;
};

// Measures one server three times: alone, with 1,000 slow clients, and with 1,000 slow clients of
// which two announce large bodies. The first result is the baseline for the other two.
void slowConnections(const QString &root)
{
    const QString workspace = root + QStringLiteral("/slow");
    fillJobs(workspace, 500);
    ServerRun server;
    if (!server.start(serverProgram, serveArguments(workspace))) {
        std::printf("server did not start\n");
        return;
    }
    std::printf("500 job files; every probe a new connection\n");
    Latency health;
    Latency jobs;
    probeBoth(server.port, 100, 60000, health, jobs);
    std::printf(" no other client:\n");
    health.print("/health");
    jobs.print("GET /automation/jobs");

    for (const bool bigBodies : {false, true}) {
        // Lives for one pass of the loop, so the connections of the first pass are closed before
        // the second one opens its own.
        SlowClients slow(server.port, 1000, bigBodies);
        while (!slow.filled())
            QThread::msleep(50);
        // Lets the load settle, so that the cost of accepting 1,000 connections stays out of the
        // CPU figure below.
        QThread::msleep(2000);
        // What the slow connections alone cost.
        const double cpuAlone = server.cpuSeconds();
        QThread::msleep(5000);
        const double cpuBefore = server.cpuSeconds();
        QElapsedTimer clock;
        clock.start();
        // Fresh records for each pass keep the baseline and the two loads apart. The count of
        // 100000 given below is out of reach: the 20 ms pause allows at most 1,500 rounds in 30
        // seconds, so the time limit ends the probing.
        Latency slowHealth;
        Latency slowJobs;
        // Longer than the server gives a header or a slow body.
        probeBoth(server.port, 100000, 30000, slowHealth, slowJobs);
        std::printf(" 1,000 slow connections%s (%d open at the end, %d replaced after the server closed them, "
                    "%d answered 503):\n",
                    bigBodies ? ", two announcing 512 MiB together" : "", slow.open(), slow.replaced(),
                    slow.refused());
        slowHealth.print("/health");
        slowJobs.print("GET /automation/jobs");
        // The first figure is CPU time over the five seconds without probes, the second over the
        // probing. 0.50 s in 5 s would mean a tenth of one core spent on the slow clients alone.
        std::printf("  server CPU: %.2f s in 5 s with the slow connections alone, %.1f s in %.1f s of probes\n",
                    cpuBefore - cpuAlone, server.cpuSeconds() - cpuBefore, clock.elapsed() / 1000.0);
    }
}

// Probes the two targets while a second thread sends expensive queries back to back, to show
// whether reading a long log delays short requests.
void logQueries(const QString &root)
{
    const QString workspace = root + QStringLiteral("/log");
    fillJobs(workspace, 500);
    const int lines = 500000;
    // Written before the server starts, so the server meets the full log from its first request.
    writeJobLog(workspace, lines);
    ServerRun server;
    if (!server.start(serverProgram, serveArguments(workspace))) {
        std::printf("server did not start\n");
        return;
    }
    const qint64 logBytes = QFile(workspace + QStringLiteral("/logs/jobs.jsonl")).size();
    std::printf("job log of %d lines (%.0f MB)\n", lines, logBytes / 1e6);
    std::atomic<bool> querying{true};
    std::atomic<int> queries{0};
    // A plain vector without a lock: the reader thread alone writes to it, and this function
    // touches it only after wait() has returned.
    std::vector<double> queryMs;
    QThread *reader = QThread::create([&] {
        const char *targets[] = {"/automation/status", "/automation/metrics", "/automation/activity"};
        for (int i = 0; querying; ++i) {
            QElapsedTimer timer;
            timer.start();
            // The three targets take turns, with a limit of 120 seconds instead of 60, since a
            // query over the whole log may be slow. The answer's status is not kept.
            probe(server.port, targets[i % 3], 120000);
            queryMs.push_back(timer.nsecsElapsed() / 1e6);
            ++queries;
        }
    });
    reader->start();
    Latency health;
    Latency jobs;
    probeBoth(server.port, 40, 120000, health, jobs);
    // The flag is checked between queries, so the reader finishes the one in progress; wait()
    // therefore can take as long as that query.
    querying = false;
    reader->wait();
    delete reader;
    std::sort(queryMs.begin(), queryMs.end());
    std::printf(" while status, metrics and activity are queried one after the other (%d queries, median %.0f ms, "
                "worst %.0f ms):\n",
                queries.load(), queryMs.empty() ? 0.0 : queryMs[queryMs.size() / 2],
                queryMs.empty() ? 0.0 : queryMs.back());
    health.print("/health");
    jobs.print("GET /automation/jobs");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Line buffering makes each result appear as soon as it is printed, even when the output goes
    // to a file or pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Room for the slow connections on both sides; the server inherits it.
    rlimit files{};
    ::getrlimit(RLIMIT_NOFILE, &files);
    // Raises or lowers the soft limit to 8192, or to the hard limit where that is smaller, because
    // an ordinary process may not go beyond it: a hard limit of 4096 gives 4096.
    files.rlim_cur = std::min<rlim_t>(files.rlim_max, 8192);
    ::setrlimit(RLIMIT_NOFILE, &files);
    std::printf("open file limit: %llu\n", static_cast<unsigned long long>(files.rlim_cur));
    QTemporaryDir dir;
    QStringList only = app.arguments().mid(1);
    const qsizetype serverAt = only.indexOf(QLatin1String("--server"));
    if (serverAt >= 0 && serverAt + 1 < only.size()) {
        serverProgram = only.at(serverAt + 1);
        // The option and its value are taken out, so that what remains are test names. Left in,
        // they would make the list non-empty and neither test would run by default.
        only.remove(serverAt, 2);
    }
    std::printf("server: %s\n", qPrintable(serverProgram));
    if (only.isEmpty() || only.contains(QLatin1String("slow")))
        slowConnections(dir.path());
    if (only.isEmpty() || only.contains(QLatin1String("log")))
        logQueries(dir.path());
    return 0;
}
