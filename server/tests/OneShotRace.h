#pragma once

// One-shot runs beside a running server, for the test and the benchmark: a
// long-running server with the render and dispatch workers takes jobs from
// the hot folder, one dropped after another, and after each drop a one-shot
// command (a render, a dispatch, a claim, a scan ...) runs beside it. A
// stand-in `lp` records each print. Then every job is counted: spooled, sent
// to `lp`, done or failed.

#include "server/tests/OnceTestUtil.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QStringList>
#include <QThread>

#include <csignal>

namespace orvo::server::test {

struct OneShotRaceResult
{
    int jobs = 0;
    int done = 0;
    int failed = 0; // automation jobs in error, spool jobs in error
    int spooledTwice = 0; // jobs with more than one spool job
    int printedTwice = 0; // jobs sent to lp more than once
    int unprinted = 0; // done jobs never sent to lp
    int oneShotFailures = 0; // one-shot runs that ended with an error
    int oneShotWaits = 0; // one-shot runs that waited for a pass
    QStringList errors; // what the failed jobs and runs said
    bool ok() const
    {
        return done == jobs && failed == 0 && spooledTwice == 0 && printedTwice == 0 && unprinted == 0
            && oneShotFailures == 0;
    }
};

// An lp that appends the payload's file name to "<folder>/prints" and
// answers with a request id. It is handed the payload as a path or as an
// open descriptor (/dev/fd/N); the name is the file's either way.
inline bool writeRecordingLp(const QString &folder)
{
    const QByteArray script = "#!/bin/sh\n"
                              "for a in \"$@\"; do last=\"$a\"; done\n"
                              "basename \"$(readlink -f \"$last\")\" >> '" + folder.toUtf8() + "/prints'\n"
                              "echo \"request id is P1-$$ (1 file(s))\"\n";
    QFile file(folder + QStringLiteral("/lp"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(script) != script.size())
        return false;
    file.close();
    return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Runs the race in `root` (a fresh folder): `jobs` jobs of the label project
// `project`, the one-shot commands taken in turn from `oneShots` (each given
// the workspace and, for renders, the renderer). `lp` is found first on the
// search path of every program started.
inline OneShotRaceResult runOneShotRace(const QString &root, const QString &serverProgram, const QString &batchProgram,
                                        const QString &project, int jobs, const QList<QStringList> &oneShots,
                                        quint32 seed = 1)
{
    OneShotRaceResult result;
    result.jobs = jobs;
    const QString ws = root + QStringLiteral("/ws");
    const QString lpFolder = root + QStringLiteral("/lp");
    QDir().mkpath(ws + QStringLiteral("/automation/incoming"));
    QDir().mkpath(lpFolder);
    if (!writeRecordingLp(lpFolder)) {
        result.errors << QStringLiteral("could not write the stand-in lp");
        return result;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), lpFolder + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));

    QProcess server;
    server.setProcessEnvironment(environment);
    server.setProgram(serverProgram);
    server.setArguments({QStringLiteral("-w"), ws, QStringLiteral("--serve"), QStringLiteral("--port"),
                         QStringLiteral("0"), QStringLiteral("--watch-hotfolders"), QStringLiteral("--min-age-ms"),
                         QStringLiteral("0"), QStringLiteral("--poll-ms"), QStringLiteral("50"),
                         QStringLiteral("--render-processing"), QStringLiteral("--render-ms"), QStringLiteral("50"),
                         QStringLiteral("--dispatch-print-spool"), QStringLiteral("--dispatch-ms"),
                         QStringLiteral("50"), QStringLiteral("--batch-executable"), batchProgram});
    server.setStandardOutputFile(root + QStringLiteral("/server.out"));
    server.setStandardErrorFile(root + QStringLiteral("/server.err"));
    server.start();
    if (!server.waitForStarted(10000)) {
        result.errors << QStringLiteral("the server did not start");
        return result;
    }
    QRandomGenerator random(seed);
    for (int i = 0; i < jobs; ++i) {
        QJsonObject job{{QStringLiteral("format"), QStringLiteral("ORVO_AUTOMATION_JOB")},
                        {QStringLiteral("jobId"), QStringLiteral("R-%1").arg(i)},
                        {QStringLiteral("template"), project},
                        {QStringLiteral("printer"), QStringLiteral("P1")},
                        {QStringLiteral("outputRoute"), QStringLiteral("official-driver")},
                        {QStringLiteral("quantity"), 1},
                        {QStringLiteral("data"), QJsonArray{QJsonObject{{QStringLiteral("name"), QString::number(i)}}}}};
        const QString staging = root + QStringLiteral("/job-%1.json").arg(i);
        QFile file(staging);
        if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(job).toJson()) <= 0)
            result.errors << QStringLiteral("could not write job %1").arg(i);
        file.close();
        QFile::rename(staging, ws + QStringLiteral("/automation/incoming/job-%1.json").arg(i));
        // The one-shot starts at some moment of the server's claim, render
        // or dispatch of the job.
        QThread::msleep(random.bounded(400));
        QStringList arguments{QStringLiteral("-w"), ws};
        arguments += oneShots.at(i % oneShots.size());
        if (arguments.contains(QStringLiteral("--render-processing")))
            arguments << QStringLiteral("--batch-executable") << batchProgram;
        QProcess oneShot;
        oneShot.setProcessEnvironment(environment);
        oneShot.start(serverProgram, arguments);
        if (!oneShot.waitForFinished(120000)) {
            oneShot.kill();
            oneShot.waitForFinished(5000);
        }
        const QString errors = QString::fromUtf8(oneShot.readAllStandardError());
        if (errors.contains(QStringLiteral("Waiting: ")))
            ++result.oneShotWaits;
        if (oneShot.exitStatus() != QProcess::NormalExit || oneShot.exitCode() != 0) {
            ++result.oneShotFailures;
            result.errors << arguments.mid(2).join(QLatin1Char(' ')) + QStringLiteral(": ") + errors.trimmed();
        }
    }
    // Until the queues are empty.
    const QStringList busy{QStringLiteral("automation/incoming"), QStringLiteral("automation/processing"),
                           QStringLiteral("print-spool/incoming"), QStringLiteral("print-spool/processing")};
    QDeadlineTimer deadline(180000);
    auto anyBusy = [&] {
        for (const QString &folder : busy) {
            if (!QDir(ws + QLatin1Char('/') + folder).entryList({QStringLiteral("*.json")}, QDir::Files).isEmpty())
                return true;
        }
        return false;
    };
    while (anyBusy() && !deadline.hasExpired())
        QThread::msleep(100);
    QThread::msleep(300);
    ::kill(pid_t(server.processId()), SIGTERM);
    if (!server.waitForFinished(30000)) {
        server.kill();
        server.waitForFinished(5000);
    }

    result.done = int(automationFiles(ws, QStringLiteral("done")).size());
    for (const QString &name : automationFiles(ws, QStringLiteral("error")))
        result.errors << QStringLiteral("automation/error/") + name;
    result.failed = int(automationFiles(ws, QStringLiteral("error")).size());
    for (const QJsonObject &sidecar : spoolSidecars(ws, {QStringLiteral("error")})) {
        ++result.failed;
        result.errors << QStringLiteral("print-spool/error: ") + automationJobIdOf(sidecar);
    }
    QFile log(ws + QStringLiteral("/logs/jobs.jsonl"));
    if (log.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : log.readAll().split('\n')) {
            for (const QJsonValue &job : QJsonDocument::fromJson(line).object().value(QLatin1String("failedJobs")).toArray())
                result.errors << job.toObject().value(QLatin1String("jobId")).toString() + QStringLiteral(": ")
                        + job.toObject().value(QLatin1String("error")).toString();
        }
    }
    for (const int count : spoolJobsPerJob(ws)) {
        if (count > 1)
            ++result.spooledTwice;
    }
    // Prints per job: lp named the payload, whose sidecar names the job.
    QHash<QString, QString> jobOfPayload;
    for (const QJsonObject &sidecar : spoolSidecars(ws))
        jobOfPayload.insert(sidecar.value(QLatin1String("payloadFileName")).toString(), automationJobIdOf(sidecar));
    QHash<QString, int> prints;
    QFile printed(lpFolder + QStringLiteral("/prints"));
    if (printed.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : printed.readAll().split('\n')) {
            if (!line.isEmpty())
                ++prints[jobOfPayload.value(QString::fromUtf8(line), QString::fromUtf8(line))];
        }
    }
    for (const int count : std::as_const(prints)) {
        if (count > 1)
            ++result.printedTwice;
    }
    for (int i = 0; i < jobs; ++i) {
        if (automationFiles(ws, QStringLiteral("done")).contains(QStringLiteral("job-%1.json").arg(i))
            && prints.value(QStringLiteral("R-%1").arg(i)) == 0)
            ++result.unprinted;
    }
    return result;
}

} // namespace orvo::server::test
