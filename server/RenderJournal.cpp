#include "server/RenderJournal.h"

#include "server/FolderHandles.h"
#include "server/ServerCommon.h"
#include "server/Workspace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace orvo::server {

namespace {

const QString kJournalFormat = QStringLiteral("ORVO_LABEL_SERVER_RENDER_JOURNAL");
const QString kJournalName = QStringLiteral("render-journal.json");

QJsonObject entryObject(const RenderJournal::Entry &e)
{
    QJsonObject o;
    o.insert(QStringLiteral("fileName"), e.fileName);
    o.insert(QStringLiteral("identity"), e.identity);
    o.insert(QStringLiteral("jobId"), e.jobId);
    o.insert(QStringLiteral("outputPath"), e.outputPath);
    o.insert(QStringLiteral("state"), e.state);
    o.insert(QStringLiteral("startedAt"), e.startedAt);
    if (!e.error.isEmpty())
        o.insert(QStringLiteral("error"), e.error);
    if (e.reported)
        o.insert(QStringLiteral("reported"), true);
    return o;
}

RenderJournal::Entry entryFrom(const QJsonObject &o)
{
    RenderJournal::Entry e;
    e.fileName = jsonText(o.value(QLatin1String("fileName")));
    e.identity = jsonText(o.value(QLatin1String("identity")));
    e.jobId = jsonText(o.value(QLatin1String("jobId")));
    e.outputPath = jsonText(o.value(QLatin1String("outputPath")));
    e.state = jsonText(o.value(QLatin1String("state")));
    e.startedAt = jsonText(o.value(QLatin1String("startedAt")));
    e.error = jsonText(o.value(QLatin1String("error")));
    e.reported = o.value(QLatin1String("reported")).toBool();
    return e;
}

QJsonObject finishedObject(const RenderJournal::Finished &f)
{
    QJsonObject o;
    o.insert(QStringLiteral("list"), f.list);
    o.insert(QStringLiteral("job"), f.job);
    o.insert(QStringLiteral("identity"), f.identity);
    o.insert(QStringLiteral("moved"), f.moved);
    return o;
}

RenderJournal::Finished finishedFrom(const QJsonObject &o)
{
    RenderJournal::Finished f;
    f.list = jsonText(o.value(QLatin1String("list")));
    f.job = o.value(QLatin1String("job")).toObject();
    f.identity = jsonText(o.value(QLatin1String("identity")));
    f.moved = o.value(QLatin1String("moved")).toBool();
    return f;
}

} // namespace

RenderJournal::RenderJournal(const QString &workspace) : m_workspace(workspace) {}

QString RenderJournal::path() const
{
    const QString logs = workspaceFolderPath(m_workspace, QStringLiteral("logs"));
    return logs.isEmpty() ? QString() : logs + QStringLiteral("/render-journal.json");
}

bool RenderJournal::load(QString &error)
{
    m_entries.clear();
    m_finished.clear();
    // Read through the logs folder opened without following a link.
    WorkspaceFolder logs;
    if (!logs.open(m_workspace, QStringLiteral("logs"))) {
        error = QStringLiteral("could not read render journal: the logs folder is not a folder of the workspace.");
        return false;
    }
    const QString file = logs.filePath(kJournalName);
    if (!logs.contains(kJournalName))
        return true;
    QJsonObject journal;
    QByteArray bytes;
    QString readError;
    if (readRegularFileAt(logs, kJournalName, bytes, readError))
        journal = QJsonDocument::fromJson(bytes).object();
    if (journal.value(QLatin1String("format")).toString() != kJournalFormat) {
        error = QStringLiteral("could not read render journal '%1'. It names the renders that reached the print "
                               "spool, so no job is rendered until it is readable: check the jobs in "
                               "automation/processing against print-spool (move those already spooled to "
                               "automation/done), then remove the file.").arg(file);
        return false;
    }
    for (const QJsonValue &value : journal.value(QLatin1String("jobs")).toArray()) {
        const Entry entry = entryFrom(value.toObject());
        if (!entry.fileName.isEmpty())
            m_entries.append(entry);
    }
    for (const QJsonValue &value : journal.value(QLatin1String("finished")).toArray()) {
        const Finished finished = finishedFrom(value.toObject());
        if (!finished.job.isEmpty())
            m_finished.append(finished);
    }
    return true;
}

bool RenderJournal::save(QString &error)
{
    // Written, replaced and removed through the logs folder opened without
    // following a link, never by its name.
    WorkspaceFolder logs;
    if (!logs.open(m_workspace, QStringLiteral("logs"))) {
        error = QStringLiteral("could not write render journal: the logs folder is not a folder of the workspace.");
        return false;
    }
    const QString file = logs.filePath(kJournalName);
    if (isEmpty()) {
        if (logs.contains(kJournalName) && !removeAt(logs, kJournalName)) {
            error = QStringLiteral("could not write render journal '%1'.").arg(file);
            return false;
        }
        return true;
    }
    QJsonArray jobs;
    for (const Entry &entry : m_entries)
        jobs.append(entryObject(entry));
    QJsonObject journal;
    journal.insert(QStringLiteral("format"), kJournalFormat);
    journal.insert(QStringLiteral("schemaVersion"), QStringLiteral("1.0"));
    journal.insert(QStringLiteral("jobs"), jobs);
    if (!m_finished.isEmpty()) {
        QJsonArray finished;
        for (const Finished &f : m_finished)
            finished.append(finishedObject(f));
        journal.insert(QStringLiteral("finished"), finished);
    }
    if (writeFileAt(logs, kJournalName, indentedJson(journal), true) != WriteResult::Ok) {
        error = QStringLiteral("could not write render journal '%1'.").arg(file);
        return false;
    }
    return true;
}

RenderJournal::Entry *RenderJournal::find(const QString &fileName)
{
    for (Entry &entry : m_entries) {
        if (entry.fileName == fileName)
            return &entry;
    }
    return nullptr;
}

void RenderJournal::put(const Entry &entry)
{
    if (Entry *old = find(entry.fileName))
        *old = entry;
    else
        m_entries.append(entry);
}

void RenderJournal::remove(const QString &fileName)
{
    m_entries.removeIf([&](const Entry &entry) { return entry.fileName == fileName; });
}

bool RenderJournal::keepOnly(const QStringList &fileNames)
{
    return m_entries.removeIf([&](const Entry &entry) { return !fileNames.contains(entry.fileName); }) > 0;
}

QString RenderJournal::identityOf(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat st = {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return QStringLiteral("%1:%2:%3.%4")
        .arg(qulonglong(st.st_ino))
        .arg(qlonglong(st.st_size))
        .arg(qlonglong(st.st_mtim.tv_sec))
        .arg(qlonglong(st.st_mtim.tv_nsec));
#else
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    return QStringLiteral("%1:%2").arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
#endif
}

bool RenderJournal::outputSpooled(const QString &workspace, const QString &outputPath, const QString &startedAt,
                                  const QString &jobId)
{
    return !spooledSidecars(workspace, outputPath, startedAt, jobId).isEmpty();
}

QList<RenderJournal::SpooledSidecar> RenderJournal::spooledSidecars(const QString &workspace,
                                                                    const QString &outputPath,
                                                                    const QString &startedAt, const QString &jobId)
{
    QList<SpooledSidecar> found;
    const QString outputName = QFileInfo(outputPath).fileName();
    if (outputName.isEmpty())
        return found;
    // Only sidecars written since the render started can name its output
    // (a little earlier allows for a coarse file clock).
    QDateTime since = QDateTime::fromString(startedAt, Qt::ISODateWithMs);
    if (since.isValid())
        since = since.addSecs(-5);
    for (const char *state : {"incoming", "processing", "done", "error", "hold", "deleted"}) {
        const QString folder = workspaceFolderPath(workspace, QStringLiteral("print-spool/") + QLatin1String(state));
        if (folder.isEmpty())
            continue;
        const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*") + kSidecarSuffix},
                                                               QDir::Files | QDir::Readable, QDir::Unsorted);
        for (const QFileInfo &file : files) {
            if (since.isValid() && file.lastModified() < since)
                continue;
            QJsonObject sidecar;
            QString ignored;
            if (!readJsonObjectFile(file.absoluteFilePath(), sidecar, ignored))
                continue;
            const QString automationJobId =
                jsonText(sidecar.value(QLatin1String("options")).toObject().value(QLatin1String("automationJobId")));
            if (QFileInfo(jsonText(sidecar.value(QLatin1String("sourcePath")))).fileName() == outputName
                && automationJobId == jobId)
                found.append({QLatin1String(state), file.absoluteFilePath()});
        }
    }
    return found;
}

} // namespace orvo::server
