#pragma once

// For the benchmarks that measure the running server: the program started on
// a free port and stopped at the end, and a job log of many lines.

#include "server/Workspace.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <unistd.h>

namespace orvo::bench {

// The REST server on a free port over `workspace`, no worker.
inline QStringList serveArguments(const QString &workspace)
{
    return {QStringLiteral("--workspace"), workspace, QStringLiteral("--serve"), QStringLiteral("--port"),
            QStringLiteral("0")};
}

struct ServerRun
{
    QProcess process;
    quint16 port = 0;

    // Starts `program` and waits for its start state (which names the port).
    bool start(const QString &program, const QStringList &arguments)
    {
        process.setProgram(program);
        process.setArguments(arguments);
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start();
        if (!process.waitForStarted(10000))
            return false;
        QByteArray out;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 20000) {
            process.waitForReadyRead(100);
            out += process.readAllStandardOutput();
            const QJsonDocument state = QJsonDocument::fromJson(out);
            if (state.isObject()) {
                port = quint16(state.object().value(QLatin1String("port")).toInt());
                return true;
            }
        }
        return false;
    }

    ~ServerRun()
    {
        process.terminate();
        if (!process.waitForFinished(5000))
            process.kill();
        process.waitForFinished(5000);
    }

    // Resident memory in KiB, now and at its peak so far.
    long residentKiB() const { return statusKiB("VmRSS:"); }
    long peakResidentKiB() const { return statusKiB("VmHWM:"); }

    long statusKiB(const QByteArray &field) const
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(process.processId()));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith(field))
                return line.mid(field.size()).trimmed().split(' ').value(0).toLong();
        }
        return -1;
    }

    // User and system CPU seconds so far.
    double cpuSeconds() const
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(process.processId()));
        if (!stat.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        return (fields.value(11).toDouble() + fields.value(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
    }
};

// A job log of `lines` claim entries (about 400 bytes each) in a new
// workspace folder.
inline void writeJobLog(const QString &workspace, int lines)
{
    QString error;
    orvo::server::ensureWorkspace(workspace, error);
    QFile log(workspace + QStringLiteral("/logs/jobs.jsonl"));
    log.open(QIODevice::WriteOnly);
    QByteArray chunk;
    for (int i = 0; i < lines; ++i) {
        chunk += QStringLiteral("{\"claimedJobs\":[{\"fileName\":\"job-%1.json\",\"jobId\":\"JOB-%2\",\"queue\":"
                                "\"automation\",\"state\":\"processing\"}],\"createdAt\":\"2025-01-31T08:15:00.123Z\","
                                "\"eventType\":\"%3\",\"format\":\"ORVO_LABEL_SERVER_LOG_ENTRY\",\"mode\":\"claim\","
                                "\"queues\":{\"automation\":{\"done\":1,\"error\":0,\"incoming\":4,\"processing\":2}},"
                                "\"schemaVersion\":\"1.0\",\"status\":\"ready\",\"workspace\":\"%4\"}\n")
                     .arg(i)
                     .arg(i % 500)
                     .arg(i % 3 ? QStringLiteral("server.claim") : QStringLiteral("server.hotfolderClaim"), workspace)
                     .toUtf8();
        if (chunk.size() > (1 << 20)) {
            log.write(chunk);
            chunk.clear();
        }
    }
    log.write(chunk);
}

} // namespace orvo::bench
