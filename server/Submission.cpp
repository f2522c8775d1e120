#include "server/Submission.h"

#include "server/ServerCommon.h"
#include "server/Validation.h"
#include "server/Workspace.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>

#include <algorithm>

namespace orvo::server {

QJsonObject writeAutomationJob(const QString &workspace, const QByteArray &body, QString &error)
{
    QJsonObject job = validatedAutomationJobRequest(body, error);
    if (!error.isEmpty())
        return {};
    const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString token = safeJobToken(jsonText(job.value(QLatin1String("jobId"))), uuid);
    job.insert(QStringLiteral("jobId"), token);
    job.insert(QStringLiteral("receivedAt"), utcNowText());

    // Only the last component of a requested name is used; names that would
    // be hidden, name a folder or hold control characters fall back to the
    // job token.
    const QString requested = jsonText(job.value(QLatin1String("fileName")));
    QString fileName = requested.trimmed().isEmpty() ? QString() : requested;
    const QString component = fileName.mid(fileName.lastIndexOf(QLatin1Char('/')) + 1);
    const bool control = std::any_of(component.cbegin(), component.cend(),
                                     [](QChar c) { return c.category() == QChar::Other_Control; });
    if (control || (!component.trimmed().isEmpty() && component.startsWith(QLatin1Char('.'))))
        fileName.clear();
    if (fileName.isEmpty()) {
        fileName = token + QStringLiteral(".json");
        if (fileName.startsWith(QLatin1Char('.')))
            fileName = uuid + QStringLiteral(".json");
    }

    const QDir root(workspace);
    QString path;
    switch (writeNewFile([&] { return uniqueIncomingJobPath(root, fileName); }, indentedJson(job), path)) {
    case WriteResult::Ok:
        break;
    case WriteResult::WriteFailed:
        error = QStringLiteral("could not write automation job.");
        return {};
    default:
        error = QStringLiteral("could not create automation job.");
        return {};
    }
    const QFileInfo written(path);
    QJsonObject record;
    record.insert(QStringLiteral("jobId"), token);
    record.insert(QStringLiteral("queue"), QStringLiteral("automation"));
    record.insert(QStringLiteral("state"), QStringLiteral("incoming"));
    record.insert(QStringLiteral("fileName"), written.fileName());
    record.insert(QStringLiteral("path"), path);
    record.insert(QStringLiteral("sizeBytes"), written.size());
    record.insert(QStringLiteral("createdAt"), utcNowText());
    return record;
}

} // namespace orvo::server
