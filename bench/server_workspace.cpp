// Time of the server's uncached reads: a scan (state document with the
// incoming jobs), a filtered and sorted job listing, and a job log query, on
// workspaces of 1,000 and 10,000 job files with a 100,000-line log.

#include "server/JobLog.h"
#include "server/Listings.h"
#include "server/ServerState.h"
#include "server/Workspace.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <cstdio>

using namespace orvo::server;

namespace {

// Builds the input for one table row. All content follows from the index, so two runs with the
// same sizes get the same jobs and log lines.
void fillWorkspace(const QString &root, int jobFiles, int logLines)
{
    QString error;
    ensureWorkspace(root, error);
    // Incoming must stay first, because the loop below gives index 0 half of the files. The odd
    // numbers 1, 3, 5 and 7 go to processing, done, error and hold, then it starts again; 1000
    // files make 500 incoming and 125 in each other state.
    const QStringList states{QStringLiteral("incoming"), QStringLiteral("processing"), QStringLiteral("done"),
                             QStringLiteral("error"), QStringLiteral("hold")};
    for (int i = 0; i < jobFiles; ++i) {
        // Half of the jobs wait in incoming, the rest spread over the other states.
        const QString state = i % 2 == 0 ? states.at(0) : states.at(1 + (i / 2) % 4);
        // The file number is unique, while the job ID inside repeats after 500 files, so an ID has
        // 2 files among 1000 and 20 among 10000.
        QFile file(QStringLiteral("%1/automation/%2/job-%3.json").arg(root, state).arg(i, 6, 10, QLatin1Char('0')));
        file.open(QIODevice::WriteOnly);
        file.write(QStringLiteral("{\n    \"format\": \"ORVO_AUTOMATION_JOB\",\n    \"jobId\": \"JOB-%1\",\n"
                                  "    \"template\": \"labels/product.orvo\",\n    \"printer\": \"OKI Pro1050\",\n"
                                  "    \"quantity\": 2,\n    \"data\": [{\"sku\": \"%1\", \"name\": \"Item %1\"}],\n"
                                  "    \"outputRoute\": \"orvo-rip\"\n}\n").arg(i % 500).toUtf8());
    }
    QFile log(root + QStringLiteral("/logs/jobs.jsonl"));
    log.open(QIODevice::WriteOnly);
    QByteArray chunk;
    for (int i = 0; i < logLines; ++i) {
        // Two of three lines are claims, since only multiples of 3 become server.ready.
        chunk += QStringLiteral("{\"claimedJobs\":[{\"fileName\":\"job-%1.json\",\"jobId\":\"JOB-%2\",\"queue\":\"automation\","
                                "\"state\":\"processing\"}],\"createdAt\":\"2025-01-31T08:15:00.123Z\",\"eventType\":\"%3\","
                                "\"format\":\"ORVO_LABEL_SERVER_LOG_ENTRY\",\"mode\":\"claim\",\"queues\":{\"automation\":"
                                "{\"done\":1,\"error\":0,\"incoming\":4,\"processing\":2}},\"schemaVersion\":\"1.0\","
                                "\"status\":\"ready\",\"workspace\":\"%4\"}\n")
                     .arg(i).arg(i % 500).arg(i % 3 ? QStringLiteral("server.claim") : QStringLiteral("server.ready"), root)
                     .toUtf8();
        // Lines are collected and written about 1 MiB at a time, which avoids one write per line
        // without holding the whole log in memory.
        if (chunk.size() > (1 << 20)) {
            log.write(chunk);
            chunk.clear();
        }
    }
    // Writes the rest that stayed below the limit; without it the end of the log would be lost.
    log.write(chunk);
}

// Returns the shortest of three runs in milliseconds. The first run may find cold file caches and
// other programs may disturb any run, so the minimum is the steadiest figure.
template <typename F>
double bestOfThree(F &&f)
{
    double best = 1e30;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        f();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::printf("%-8s %-9s %12s %18s %14s\n", "files", "log lines", "scan (ms)", "filtered list (ms)", "log query (ms)");
    for (const int files : {1000, 10000}) {
        // A new directory for each size, removed at the end of the pass, keeps the job files of
        // one row out of the next.
        QTemporaryDir tmp;
        const QString root = tmp.filePath(QStringLiteral("ws"));
        fillWorkspace(root, files, 100000);
        const QDir dir(root);
        // The scan and the filtered list both set this, so the printed number of jobs is that of
        // the filtered list, which ran last.
        int listed = 0;
        int logged = 0;
        const double scan = bestOfThree([&] {
            listed = serverState(root, QStringLiteral("scan")).value(QLatin1String("incomingJobs")).toArray().size();
        });
        const double filtered = bestOfThree([&] {
            listed = sortedLimitedJobs(filteredJobs(dir, QStringLiteral("JOB-7"), QString()),
                                       QStringLiteral("-modifiedAt"), 50).size();
        });
        // In 100000 lines the ID JOB-7 stands in 200, and 133 of those are claims, so there are
        // more matches than the 100 asked for.
        const double query = bestOfThree([&] {
            QString error;
            logged = jobLogEntries(root, 100, QStringLiteral("server.claim"), QStringLiteral("JOB-7"), error).size();
        });
        std::printf("%-8d %-9d %12.1f %18.1f %14.1f   (%d jobs, %d log entries)\n", files, 100000, scan, filtered,
                    query, listed, logged);
    }
    return 0;
}
