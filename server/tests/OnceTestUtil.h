#pragma once

// A stand-in batch renderer that takes its time, for the tests and the
// benchmark that stop and kill the server during renders. It appends the
// job file's jobId to "<script>.renders" when it starts, then writes a small
// PDF and spools a copy with its sidecar (which names the automation job id,
// as the real renderer's does). It waits `seconds` before spooling, after
// spooling, or until the file "<script>.go" exists.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace orvo::server::test {

enum class RendererWait { BeforeSpool, AfterSpool, UntilGo };

inline bool writeSlowRenderer(const QString &path, RendererWait wait, const QByteArray &seconds = "0")
{
    const QByteArray self = path.toUtf8();
    const QByteArray pause = wait == RendererWait::UntilGo
        ? "while [ ! -e '" + self + ".go' ]; do sleep 0.02; done\n"
        : "sleep " + seconds + "\n";
    QByteArray script = "#!/bin/sh\n"
                        "job=\"$2\"; out=\"$4\"; spool=\"$6\"\n"
                        "id=$(sed -n 's/.*\"jobId\" *: *\"\\([^\"]*\\)\".*/\\1/p' \"$job\" | head -n 1)\n"
                        "echo \"$id\" >> '" + self + ".renders'\n";
    if (wait != RendererWait::AfterSpool)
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
    if (wait == RendererWait::AfterSpool)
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

// Spool jobs per automation job id, over every print-spool folder.
inline QHash<QString, int> spoolJobsPerJob(const QString &workspace)
{
    QHash<QString, int> counts;
    const QDir spool(workspace + QStringLiteral("/print-spool"));
    for (const QString &state : spool.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir folder(spool.filePath(state));
        for (const QString &name : folder.entryList({QStringLiteral("*.job.json")}, QDir::Files)) {
            QFile file(folder.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QJsonObject sidecar = QJsonDocument::fromJson(file.readAll()).object();
            ++counts[sidecar.value(QLatin1String("options")).toObject().value(QLatin1String("automationJobId")).toString()];
        }
    }
    return counts;
}

// The job files of one automation state folder.
inline QStringList automationFiles(const QString &workspace, const QString &state)
{
    return QDir(workspace + QStringLiteral("/automation/") + state).entryList(QDir::Files, QDir::Name);
}

} // namespace orvo::server::test
