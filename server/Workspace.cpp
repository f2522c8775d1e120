#include "server/Workspace.h"

#include "server/ServerCommon.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>

namespace orvo::server {

QStringList workspaceFolders()
{
    return {QStringLiteral("automation/incoming"),   QStringLiteral("automation/processing"),
            QStringLiteral("automation/done"),       QStringLiteral("automation/error"),
            QStringLiteral("automation/hold"),       QStringLiteral("automation/deleted"),
            QStringLiteral("automation/retry"),      QStringLiteral("automation/reprint"),
            QStringLiteral("rendered"),              QStringLiteral("print-spool/incoming"),
            QStringLiteral("print-spool/processing"), QStringLiteral("print-spool/done"),
            QStringLiteral("print-spool/error"),     QStringLiteral("print-spool/hold"),
            QStringLiteral("print-spool/deleted"),   QStringLiteral("logs")};
}

bool ensureWorkspace(const QString &workspacePath, QString &error)
{
    if (workspacePath.trimmed().isEmpty()) {
        error = QStringLiteral("workspace path is required.");
        return false;
    }
    QDir root(workspacePath);
    if (!root.exists() && !QDir().mkpath(workspacePath)) {
        error = QStringLiteral("could not create workspace.");
        return false;
    }
    for (const QString &folder : workspaceFolders()) {
        if (!root.mkpath(folder)) {
            error = QStringLiteral("could not create workspace folder '%1'.").arg(folder);
            return false;
        }
    }
    return true;
}

bool readJsonObjectFile(const QString &path, QJsonObject &object, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("could not read JSON file '%1'.").arg(path);
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        error = QStringLiteral("file '%1' must be a JSON object.").arg(path);
        return false;
    }
    object = document.object();
    return true;
}

QString freeFilePath(const QString &folder, const QString &fileName)
{
    const QString first = folder + QLatin1Char('/') + fileName;
    if (!QFileInfo::exists(first))
        return first;
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString before = dot < 0 ? fileName : fileName.left(dot);
    const QString after = dot < 0 ? QString() : fileName.mid(dot + 1);
    const QString base = before.isEmpty() ? fileName : before;
    const QString suffix = after.isEmpty() ? QString() : QLatin1Char('.') + after;
    for (qint64 counter = 1;; ++counter) {
        const QString candidate = folder + QLatin1Char('/')
            + QStringLiteral("%1-%2%3").arg(base, QString::number(counter), suffix);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

QString uniqueIncomingJobPath(const QDir &workspace, const QString &requestedName)
{
    QString name = requestedName.mid(requestedName.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.trimmed().isEmpty())
        name = QStringLiteral("job.json");
    return freeFilePath(workspace.filePath(QStringLiteral("automation/incoming")), name);
}

QString stateFolderForJob(const QDir &workspace, const QJsonObject &job, const QString &state)
{
    const bool printSpool = job.value(QLatin1String("queue")).toString() == QLatin1String("printSpool");
    return workspace.filePath((printSpool ? QStringLiteral("print-spool/") : QStringLiteral("automation/"))
                              + state);
}

QString destinationPathForJob(const QDir &workspace, const QJsonObject &job, const QString &state)
{
    const QString folder = stateFolderForJob(workspace, job, state);
    const QString fileName = jsonText(job.value(QLatin1String("fileName")));
    const QString name = fileName.mid(fileName.lastIndexOf(QLatin1Char('/')) + 1);
    // A print-spool sidecar keeps its ".job.json" ending: the counter goes
    // before it, or the listings would never see the job again.
    const bool printSpool = job.value(QLatin1String("queue")).toString() == QLatin1String("printSpool");
    if (printSpool && name.endsWith(kSidecarSuffix) && name.size() > kSidecarSuffix.size()) {
        const QString first = folder + QLatin1Char('/') + name;
        if (!QFileInfo::exists(first))
            return first;
        const QString base = name.left(name.size() - kSidecarSuffix.size());
        for (qint64 counter = 1;; ++counter) {
            const QString candidate = folder + QLatin1Char('/')
                + QStringLiteral("%1-%2%3").arg(base, QString::number(counter), kSidecarSuffix);
            if (!QFileInfo::exists(candidate))
                return candidate;
        }
    }
    return freeFilePath(folder, name);
}

QString safeJobToken(const QString &text, const QString &fallback)
{
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9_.-]"));
    static const QRegularExpression dashes(QStringLiteral("-+"));
    QString token = text.trimmed();
    token.replace(unsafe, QStringLiteral("-"));
    token.replace(dashes, QStringLiteral("-"));
    token.truncate(96);
    return token.trimmed().isEmpty() ? fallback : token;
}

bool jobObjectMatchesJobId(const QJsonObject &object, const QString &jobId)
{
    if (jobId.isEmpty())
        return false;
    const QJsonValue value = object.value(QLatin1String("jobId"));
    return value.isString() && value.toString() == jobId;
}

QString defaultBatchExecutablePath()
{
#ifdef Q_OS_WIN
    const QString name = QStringLiteral("orvo-label-batch.exe");
#else
    const QString name = QStringLiteral("orvo-label-batch");
#endif
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

} // namespace orvo::server
