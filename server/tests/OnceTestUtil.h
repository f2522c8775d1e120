#pragma once

// Stand-ins that take their time, for the tests and the benchmark that stop
// and kill the server during renders and dispatches, and counts of what they
// printed and what the job log names.
//
// The batch renderer appends the job file's jobId to "<script>.renders" when
// it starts, then writes a small PDF and spools a copy with its sidecar
// (which names the automation job id, as the real renderer's does). It waits
// `seconds` before spooling, after spooling, or until the file "<script>.go"
// exists (before or after spooling). The lp (SlowLp) is described below.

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

// A REST server that claims hot-folder jobs and dispatches the print spool
// every 50 ms, on a port of its own choosing.
inline QStringList dispatchServerArguments(const QString &workspace)
{
    return {QStringLiteral("--workspace"), workspace, QStringLiteral("--serve"), QStringLiteral("--port"),
            QStringLiteral("0"), QStringLiteral("--watch-hotfolders"), QStringLiteral("--min-age-ms"),
            QStringLiteral("0"), QStringLiteral("--poll-ms"), QStringLiteral("50"),
            QStringLiteral("--dispatch-print-spool"), QStringLiteral("--dispatch-ms"), QStringLiteral("50")};
}

// The lines of a text file, empty ones left out.
inline QStringList fileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    lines.removeAll(QString());
    return lines;
}

// The job ids the renderer started for, one per start.
inline QStringList rendererStarts(const QString &rendererPath)
{
    return fileLines(rendererPath + QStringLiteral(".renders"));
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

// The job files of one automation state folder.
inline QStringList automationFiles(const QString &workspace, const QString &state)
{
    return QDir(workspace + QStringLiteral("/automation/") + state).entryList(QDir::Files, QDir::Name);
}

// The sidecars of one print-spool state folder.
inline QStringList spoolSidecarNames(const QString &workspace, const QString &state)
{
    return QDir(workspace + QStringLiteral("/print-spool/") + state)
        .entryList({QStringLiteral("*.job.json")}, QDir::Files, QDir::Name);
}

// A print-spool job `id` for the official-driver route to `printer`: the
// payload "<id>.pdf", whose second line names the job ("% <id>"), and its
// sidecar, in print-spool/<state>.
inline bool writeSpoolJob(const QString &workspace, const QString &state, const QString &id,
                          const QString &printer = QStringLiteral("P1"))
{
    const QString folder = workspace + QStringLiteral("/print-spool/") + state;
    const QString payloadPath = folder + QLatin1Char('/') + id + QStringLiteral(".pdf");
    const QByteArray payload = "%PDF-1.4\n% " + id.toUtf8() + "\n%%EOF\n";
    QFile file(payloadPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(payload) != payload.size())
        return false;
    file.close();
    QJsonObject sidecar{{QStringLiteral("format"), QStringLiteral("ORVO_FILE_PRINT_JOB")},
                        {QStringLiteral("schemaVersion"), QStringLiteral("1.0")},
                        {QStringLiteral("jobId"), id},
                        {QStringLiteral("backendId"), QStringLiteral("com.orvo.print.file")},
                        {QStringLiteral("printerId"), QStringLiteral("file-spool")},
                        {QStringLiteral("payloadReady"), true},
                        {QStringLiteral("payloadPath"), payloadPath},
                        {QStringLiteral("payloadFileName"), id + QStringLiteral(".pdf")},
                        {QStringLiteral("payloadSizeBytes"), payload.size()},
                        {QStringLiteral("outputPath"), payloadPath},
                        {QStringLiteral("outputRoute"), QStringLiteral("official-driver")},
                        {QStringLiteral("printerName"), printer}};
    QFile side(payloadPath + QStringLiteral(".job.json"));
    const QByteArray bytes = QJsonDocument(sidecar).toJson();
    return side.open(QIODevice::WriteOnly | QIODevice::Truncate) && side.write(bytes) == bytes.size();
}

// Writes `script` as the program "<folder>/lp" and puts the folder first on
// the search path.
inline void installStandInLp(const QString &folder, const QByteArray &script)
{
    QFile file(folder + QStringLiteral("/lp"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(script);
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", folder.toUtf8() + ':' + qgetenv("PATH"));
}

// A stand-in lp in `folder`, put first on the search path while it lives. It
// reads the job id from the payload's second line and appends it to
// "starts" when it starts; it then takes `seconds` (or, with none given,
// waits until the file "go" exists), appends the id to "prints" and answers
// with a request id. It is never stopped with the server, like the real lp.
class SlowLp
{
public:
    SlowLp(const QString &folder, const QByteArray &seconds = QByteArray())
        : m_folder(folder), m_oldPath(qgetenv("PATH"))
    {
        QDir().mkpath(folder);
        const QByteArray dir = folder.toUtf8();
        const QByteArray pause = seconds.isEmpty()
            ? "while [ ! -e '" + dir + "/go' ]; do sleep 0.02; done\n"
            : "sleep " + seconds + "\n";
        const QByteArray script = "#!/bin/sh\n"
                                  "for a in \"$@\"; do last=\"$a\"; done\n"
                                  "id=$(sed -n '2s/^% //p' \"$last\")\n"
                                  "echo \"$id\" >> '" + dir + "/starts'\n"
                                  + pause
                                  + "echo \"$id\" >> '" + dir + "/prints'\n"
                                    "echo \"request id is P1-$(wc -l < '" + dir + "/prints') (1 file(s))\"\n";
        installStandInLp(folder, script);
    }
    ~SlowLp() { qputenv("PATH", m_oldPath); }
    SlowLp(const SlowLp &) = delete;
    SlowLp &operator=(const SlowLp &) = delete;

    // Lets every waiting and later lp go on.
    void go() const
    {
        QFile file(m_folder + QStringLiteral("/go"));
        file.open(QIODevice::WriteOnly);
    }
    QStringList starts() const { return fileLines(m_folder + QStringLiteral("/starts")); }
    QStringList prints() const { return fileLines(m_folder + QStringLiteral("/prints")); }

private:
    QString m_folder;
    QByteArray m_oldPath;
};

// How often the job log names each job id in the arrays `keys` of its lines.
inline QHash<QString, int> namedInJobLog(const QString &workspace, const QStringList &keys)
{
    QHash<QString, int> counts;
    QFile file(workspace + QStringLiteral("/logs/jobs.jsonl"));
    if (!file.open(QIODevice::ReadOnly))
        return counts;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QJsonObject entry = QJsonDocument::fromJson(line).object();
        for (const QString &key : keys) {
            for (const QJsonValue &job : entry.value(key).toArray())
                ++counts[job.toObject().value(QLatin1String("jobId")).toString()];
        }
    }
    return counts;
}

// How often the job log names each job id among the rendered jobs of its
// lines.
inline QHash<QString, int> renderedInJobLog(const QString &workspace)
{
    return namedInJobLog(workspace, {QStringLiteral("renderedJobs")});
}

} // namespace orvo::server::test
