#include "server/JobStore.h"

#include "server/ServerCommon.h"
#include "server/Workspace.h"

#include <QFile>
#include <QFileInfo>

namespace orvo::server {

namespace {

bool sameFolder(const QString &a, const QString &b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    const QString cb = QFileInfo(b).canonicalFilePath();
    return !ca.isEmpty() && ca == cb;
}

// True when the file at `path` is no longer there (a dangling link still is).
bool vanished(const QString &path)
{
    const QFileInfo info(path);
    return !info.exists() && !info.isSymLink();
}

bool insideFolder(const QString &canonicalFile, const QString &canonicalFolder)
{
    return !canonicalFolder.isEmpty() && canonicalFile.startsWith(canonicalFolder + QLatin1Char('/'));
}

// The payload's place in `folder` and the sidecar name that goes with it: the
// payload's own name or "%1-%2%3" with the first counter that leaves both the
// payload and "<payload>.job.json" free. A payload that already lies in the
// folder may keep its place.
QString payloadCandidate(const QString &folder, const QFileInfo &payload, bool pairedSidecar)
{
    const QString own = payload.absoluteFilePath();
    auto usable = [&](const QString &candidate) {
        const bool payloadFree = !QFileInfo::exists(candidate) || candidate == own;
        const bool sidecarFree = !pairedSidecar || !QFileInfo::exists(candidate + kSidecarSuffix);
        return payloadFree && sidecarFree;
    };
    const QString first = folder + QLatin1Char('/') + payload.fileName();
    if (usable(first))
        return first;
    const QString base = payload.completeBaseName().isEmpty() ? payload.fileName() : payload.completeBaseName();
    const QString suffix = payload.suffix().isEmpty() ? QString() : QLatin1Char('.') + payload.suffix();
    for (qint64 counter = 1;; ++counter) {
        const QString candidate = folder + QLatin1Char('/')
            + QStringLiteral("%1-%2%3").arg(base, QString::number(counter), suffix);
        if (usable(candidate))
            return candidate;
    }
}

} // namespace

bool writeJsonObjectFile(const QString &path, const QJsonObject &object, QString &error)
{
    switch (writeFileThroughTemporary(path, indentedJson(object), true)) {
    case WriteResult::Ok:
        return true;
    case WriteResult::OpenFailed:
        error = QStringLiteral("could not write JSON file '%1'.").arg(path);
        return false;
    case WriteResult::WriteFailed:
        error = QStringLiteral("could not write JSON data '%1'.").arg(path);
        return false;
    case WriteResult::FinalizeFailed:
        break;
    }
    error = QStringLiteral("could not finalize JSON file '%1'.").arg(path);
    return false;
}

bool moveJobFileToState(const QDir &workspace, QJsonObject &job, const QString &state, QString &error,
                        MoveFailure *failure)
{
    auto fail = [&](MoveFailure kind, const QString &message) {
        error = message;
        if (failure)
            *failure = kind;
        return false;
    };
    if (failure)
        *failure = MoveFailure::None;

    const QString source = jsonText(job.value(QLatin1String("path")));
    const QString targetFolder = stateFolderForJob(workspace, job, state);
    // Files move only between real folders of the workspace: never out of it
    // through a folder that links elsewhere, never in from outside.
    QString folderProblem;
    if (folderLeadsOutside(workspace.absolutePath(), QFileInfo(source).absolutePath(), &folderProblem)
        || folderLeadsOutside(workspace.absolutePath(), relativeStateFolder(job, state), &folderProblem))
        return fail(MoveFailure::Folder, folderProblem);
    // A job that already lies in the target folder stays where and as it is.
    if (sameFolder(QFileInfo(source).absolutePath(), targetFolder))
        return true;

    const bool printSpool = job.value(QLatin1String("queue")).toString() == QLatin1String("printSpool");
    if (!printSpool) {
        const QString destination = destinationPathForJob(workspace, job, state);
        if (!QFile::rename(source, destination)) {
            return fail(vanished(source) ? MoveFailure::Gone : MoveFailure::Other,
                        QStringLiteral("could not move job '%1' to %2.").arg(source, state));
        }
        job.insert(QStringLiteral("path"), destination);
        job.insert(QStringLiteral("fileName"), QFileInfo(destination).fileName());
        return true;
    }

    QJsonObject sidecar;
    QString readError;
    if (!readJsonObjectFile(source, sidecar, readError))
        return fail(vanished(source) ? MoveFailure::Gone : MoveFailure::Other, readError);

    const QString payloadPath = jsonText(sidecar.value(QLatin1String("payloadPath")));
    if (payloadPath.isEmpty())
        return fail(MoveFailure::PayloadProblem, QStringLiteral("file print job payloadPath is required."));
    const QFileInfo payload(payloadPath);
    if (!payload.exists() || payload.size() <= 0) {
        return fail(vanished(source) ? MoveFailure::Gone : MoveFailure::PayloadProblem,
                    QStringLiteral("file print job payload is missing or empty: %1.").arg(payloadPath));
    }
    // The payload must be a regular file of this workspace (any of its queue
    // folders will do); a sidecar cannot make the server move other files.
    const QString canonicalPayload = payload.canonicalFilePath();
    if (!QFileInfo(canonicalPayload).isFile()
        || !insideFolder(canonicalPayload, QFileInfo(workspace.absolutePath()).canonicalFilePath())) {
        return fail(MoveFailure::PayloadProblem,
                    QStringLiteral("file print job payload is outside the workspace: %1.").arg(payloadPath));
    }

    const QString folder = QFileInfo(targetFolder).absoluteFilePath();
    const QString sourceName = QFileInfo(source).fileName();
    const bool paired = sourceName == payload.fileName() + kSidecarSuffix;
    const QString payloadTarget = payloadCandidate(folder, payload, paired);
    const QString destination = paired ? payloadTarget + kSidecarSuffix
                                       : destinationPathForJob(workspace, job, state);

    const QString payloadSource = payload.absoluteFilePath();
    const bool payloadMoves = payloadTarget != payloadSource;
    if (payloadMoves && !QFile::rename(payloadSource, payloadTarget)) {
        // Whoever took the payload first is moving the job.
        return fail(vanished(payloadSource) || vanished(source) ? MoveFailure::Gone : MoveFailure::Other,
                    QStringLiteral("could not move file print payload '%1'.").arg(payloadSource));
    }

    sidecar.insert(QStringLiteral("payloadPath"), payloadTarget);
    sidecar.insert(QStringLiteral("payloadFileName"), QFileInfo(payloadTarget).fileName());
    sidecar.insert(QStringLiteral("payloadSizeBytes"), QFileInfo(payloadTarget).size());
    sidecar.insert(QStringLiteral("outputPath"), payloadTarget);
    QString writeError;
    if (!writeJsonObjectFile(destination, sidecar, writeError)) {
        // Keep the pair together: the payload goes back beside its sidecar.
        if (payloadMoves)
            QFile::rename(payloadTarget, payloadSource);
        return fail(MoveFailure::Other, writeError);
    }
    QFile::remove(source);
    job.insert(QStringLiteral("path"), destination);
    job.insert(QStringLiteral("fileName"), QFileInfo(destination).fileName());
    return true;
}

bool moveFileAloneToError(const QDir &workspace, QJsonObject &job, const QString &message)
{
    const QString source = jsonText(job.value(QLatin1String("path")));
    const QString folder = stateFolderForJob(workspace, job, QStringLiteral("error"));
    if (folderLeadsOutside(workspace.absolutePath(), QFileInfo(source).absolutePath())
        || folderLeadsOutside(workspace.absolutePath(), relativeStateFolder(job, QStringLiteral("error"))))
        return false;
    if (!sameFolder(QFileInfo(source).absolutePath(), folder)) {
        const QString destination = destinationPathForJob(workspace, job, QStringLiteral("error"));
        if (!QFile::rename(source, destination))
            return false;
        job.insert(QStringLiteral("path"), destination);
        job.insert(QStringLiteral("fileName"), QFileInfo(destination).fileName());
    }
    job.insert(QStringLiteral("state"), QStringLiteral("error"));
    job.insert(QStringLiteral("error"), message);
    return true;
}

bool moveOrSetAside(const QDir &workspace, QJsonObject &job, const QString &state, QString &error,
                    QJsonArray *failedJobs, MoveOutcome &outcome, MoveFailure *failureOut)
{
    outcome = MoveOutcome::Moved;
    MoveFailure failure = MoveFailure::None;
    QString moveError;
    const bool moved = moveJobFileToState(workspace, job, state, moveError, &failure);
    if (failureOut)
        *failureOut = failure;
    if (moved)
        return true;
    if (failure == MoveFailure::Gone) {
        outcome = MoveOutcome::Gone;
        return true;
    }
    const QString source = jsonText(job.value(QLatin1String("path")));
    if (failure == MoveFailure::PayloadProblem) {
        if (moveFileAloneToError(workspace, job, moveError)) {
            if (failedJobs)
                failedJobs->append(job);
            outcome = MoveOutcome::SetAside;
            return true;
        }
        if (vanished(source)) {
            outcome = MoveOutcome::Gone;
            return true;
        }
    }
    error = moveError;
    return false;
}

QString moveFailureText(const QString &message, MoveFailure failure, const QString &moveError)
{
    return failure == MoveFailure::Folder ? message + QLatin1Char(' ') + moveError : message;
}

} // namespace orvo::server
