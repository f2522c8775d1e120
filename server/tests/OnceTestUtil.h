#pragma once

// A stand-in batch renderer that takes its time, for the tests and the
// benchmark that stop and kill the server during renders. It appends the
// job file's jobId to "<script>.renders" when it starts, then writes a small
// PDF and spools a copy with its sidecar (which names the automation job id,
// as the real renderer's does). It waits `seconds` before spooling, after
// spooling, or until the file "<script>.go" exists (before or after
// spooling).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace orvo::server::test {

enum class RendererWait { BeforeSpool, AfterSpool, UntilGo, AfterSpoolUntilGo };

inline bool writeSlowRenderer(const QString &path, RendererWait wait, const QByteArray &seconds = "0")
{
    const QByteArray self = path.toUtf8();
    const bool untilGo = wait == RendererWait::UntilGo || wait == RendererWait::AfterSpoolUntilGo;
    const bool afterSpool = wait == RendererWait::AfterSpool || wait == RendererWait::AfterSpoolUntilGo;
    const QByteArray pause = untilGo
        ? "while [ ! -e '" + self + ".go' ]; do sleep 0.02; done\n"
        : "sleep " + seconds + "\n";
    QByteArray script = "#!/bin/sh\n"
                        "job=\"$2\"; out=\"$4\"; spool=\"$6\"\n"
                        "id=$(sed -n 's/.*\"jobId\" *: *\"\\([^\"]*\\)\".*/\\1/p' \"$job\" | head -n 1)\n"
                        "echo \"$id\" >> '" + self + ".renders'\n";
    if (!afterSpool)
        script += pause;
    script += "printf '%%PDF-1.4\\n%%%%EOF\\n' > \"$out\"\n"
              "name=$(basename \"$out\")\n"
              "cp \"$out\" \"$spool/.$name\" && mv \"$spool/.$name\" \"$spool/$name\"\n"
              "printf '{\"format\":\"ORVO_FILE_PRINT_JOB\",\"schemaVersion\":\"1.0\",\"jobId\":\"%s\","
              "\"backendId\":\"com.orvo.print.file\",\"printerId\":\"file-spool\",\"sourcePath\":\"%s\","
              "\"payloadReady\":true,\"payloadPath\":\"%s\",\"payloadFileName\":\"%s\",\"payloadSizeBytes\":%s,"
              "\"outputPath\":\"%s\",\"options\":{\"automationJobId\":\"%s\",\"outputRoute\":\"orvo-rip\"}}' "
              "\"${name%.pdf}\" \"$out\" \"$spool/$name\" \"$name\" \"$(wc -c < \"$spool/$name\")\" \"$spool/$name\" "
              "\"$id\" > \"$spool/.$name.job.json.tmp\"\n"
              "mv \"$spool/.$name.job.json.tmp\" \"$spool/$name.job.json\"\n";
    if (afterSpool)
        script += pause;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(script) != script.size())
        return false;
    file.close();
    QFile::remove(path + QStringLiteral(".renders"));
    QFile::remove(path + QStringLiteral(".go"));
    return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The job ids the renderer started for, one per start.
inline QStringList rendererStarts(const QString &rendererPath)
{
    QFile file(rendererPath + QStringLiteral(".renders"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList ids = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    ids.removeAll(QString());
    return ids;
}

// The sidecars of the print-spool folders: of every folder, or of `states`.
inline QList<QJsonObject> spoolSidecars(const QString &workspace, QStringList states = {})
{
    QList<QJsonObject> sidecars;
    const QDir spool(workspace + QStringLiteral("/print-spool"));
    if (states.isEmpty())
        states = spool.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &state : std::as_const(states)) {
        const QDir folder(spool.filePath(state));
        for (const QString &name : folder.entryList({QStringLiteral("*.job.json")}, QDir::Files)) {
            QFile file(folder.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                sidecars.append(QJsonDocument::fromJson(file.readAll()).object());
        }
    }
    return sidecars;
}

inline QString automationJobIdOf(const QJsonObject &sidecar)
{
    return sidecar.value(QLatin1String("options")).toObject().value(QLatin1String("automationJobId")).toString();
}

// Spool jobs per automation job id, over every print-spool folder.
inline QHash<QString, int> spoolJobsPerJob(const QString &workspace)
{
    QHash<QString, int> counts;
    for (const QJsonObject &sidecar : spoolSidecars(workspace))
        ++counts[automationJobIdOf(sidecar)];
    return counts;
}

// Spool jobs per automation job id that are printed or still to print: in
// every print-spool folder but error and deleted.
inline QHash<QString, int> printsPerJob(const QString &workspace)
{
    QHash<QString, int> all = spoolJobsPerJob(workspace);
    for (const QJsonObject &sidecar : spoolSidecars(workspace, {QStringLiteral("error"), QStringLiteral("deleted")}))
        --all[automationJobIdOf(sidecar)];
    return all;
}

// How often the job log names each job id among the rendered jobs of its
// lines.
inline QHash<QString, int> renderedInJobLog(const QString &workspace)
{
    QHash<QString, int> counts;
    QFile file(workspace + QStringLiteral("/logs/jobs.jsonl"));
    if (!file.open(QIODevice::ReadOnly))
        return counts;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QJsonObject entry = QJsonDocument::fromJson(line).object();
        const QJsonArray jobs = entry.value(QLatin1String("renderedJobs")).toArray();
        for (const QJsonValue &job : jobs)
            ++counts[job.toObject().value(QLatin1String("jobId")).toString()];
    }
    return counts;
}

// The job files of one automation state folder.
inline QStringList automationFiles(const QString &workspace, const QString &state)
{
    return QDir(workspace + QStringLiteral("/automation/") + state).entryList(QDir::Files, QDir::Name);
}

} // namespace orvo::server::test
