#include "server/Submission.h"

#include "server/FolderHandles.h"
#include "server/ServerCommon.h"
#include "server/Validation.h"
#include "server/Workspace.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QUuid>

#include <algorithm>

namespace orvo::server {

namespace {

// More than the indented text of a JSON value adds to its compact text: each
// member or element starts a line indented four spaces a level, and each
// container ends on a line of its own.
qint64 indentationBound(const QJsonValue &value, qint64 depth)
{
    qint64 extra = 0;
    if (value.isArray()) {
        for (const QJsonValue &element : value.toArray())
            extra += 4 * (depth + 1) + 4 + indentationBound(element, depth + 1);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it)
            extra += 4 * (depth + 1) + 4 + indentationBound(it.value(), depth + 1);
    } else {
        return 0;
    }
    return extra + 4 * depth + 4;
}

} // namespace

bool storedJobText(const QJsonObject &job, qint64 maxBytes, QByteArray &bytes)
{
    bytes = compactJson(job);
    if (bytes.size() > maxBytes) {
        bytes.clear();
        return false;
    }
    // The indented text is made only when it surely fits: for a deep job it
    // would be many times the size of the compact one, and slow to make.
    if (bytes.size() + indentationBound(job, 0) <= maxBytes)
        bytes = indentedJson(job);
    return true;
}

QJsonObject writeAutomationJob(const QString &workspace, const QByteArray &body, QString &error, bool *tooLarge)
{
    if (tooLarge)
        *tooLarge = false;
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

    QString folderProblem;
    if (folderLeadsOutside(workspace, QStringLiteral("automation/incoming"), &folderProblem)) {
        error = QStringLiteral("could not create automation job. ") + folderProblem;
        return {};
    }
    // What is stored must stay within what the claim reads; a job that
    // would not is refused before anything is written.
    QByteArray bytes;
    if (!storedJobText(job, kMaxJobFileBytes, bytes)) {
        if (tooLarge)
            *tooLarge = true;
        error = QStringLiteral("automation job is too large: stored, it would take more than %1 bytes.")
                    .arg(kMaxJobFileBytes);
        return {};
    }
    // Written through the folder opened once: a folder swapped for a link
    // meanwhile never receives the job.
    WorkspaceFolder incoming;
    if (!incoming.open(workspace, QStringLiteral("automation/incoming"), &folderProblem)) {
        error = QStringLiteral("could not create automation job. ") + folderProblem;
        return {};
    }
    QString wanted = fileName.mid(fileName.lastIndexOf(QLatin1Char('/')) + 1);
    if (wanted.trimmed().isEmpty())
        wanted = QStringLiteral("job.json");
    QString name;
    const WriteResult result = writeNewFileAt(
        incoming,
        [&] { return freeFileName(wanted, [&](const QString &entry) { return incoming.contains(entry); }); },
        bytes, name);
    if (result == WriteResult::Ok && !incoming.stillAtPath(&folderProblem)) {
        removeAt(incoming, name);
        error = QStringLiteral("could not create automation job. ") + folderProblem;
        return {};
    }
    const QString path = incoming.filePath(name);
    switch (result) {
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
