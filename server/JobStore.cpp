/*
 * Moves job files between the state folders of a workspace and rewrites them, working through
 * folders opened as WorkspaceFolder rather than through bare paths. A print-spool job is a pair:
 * its payload moves first, a new sidecar is written in the target next, and the old sidecar is
 * removed last, so that an earlier failure can put the payload back. A job of another queue is one
 * file and moves as it is. moveOrSetAside wraps that move and sends a sidecar with a payload
 * problem on alone. The job summary passed in supplies the source "path" and, after a move, names
 * the new file.
 */
#include "server/JobStore.h"

#include "server/FolderHandles.h"
#include "server/ServerCommon.h"
#include "server/Workspace.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

namespace orvo::server {

namespace {

using orvo::files::FolderError;

// True when the file at `path` is no longer there (a dangling link still is).
bool vanished(const QString &path)
{
    const QFileInfo info(path);
    // exists() follows a link and is false when the target is missing, so the link itself has to
    // be asked for separately.
    return !info.exists() && !info.isSymLink();
}

// The payload's name in `folder` and the sidecar name that goes with it: the
// payload's own name or "%1-%2%3" with the first counter that leaves both the
// payload and "<payload>.job.json" free.
QString payloadCandidate(const WorkspaceFolder &folder, const QFileInfo &payload, bool pairedSidecar)
{
    // Both names are tested under the same counter, so a paired sidecar can go on being named
    // after its payload; an unpaired one gets its name elsewhere and is not looked at here.
    auto usable = [&](const QString &candidate) {
        const bool payloadFree = !folder.contains(candidate);
        const bool sidecarFree = !pairedSidecar || !folder.contains(candidate + kSidecarSuffix);
        return payloadFree && sidecarFree;
    };
    const QString first = payload.fileName();
    if (usable(first))
        return first;
    // The counter goes before the last suffix only: "a.tar.gz" becomes "a.tar-1.gz". A name such
    // as ".pdf" has an empty base, so the whole name stands in for it and the result is
    // ".pdf-1.pdf".
    const QString base = payload.completeBaseName().isEmpty() ? payload.fileName() : payload.completeBaseName();
    const QString suffix = payload.suffix().isEmpty() ? QString() : QLatin1Char('.') + payload.suffix();
    for (qint64 counter = 1;; ++counter) {
        const QString candidate = QStringLiteral("%1-%2%3").arg(base, QString::number(counter), suffix);
        if (usable(candidate))
            return candidate;
    }
}

QString jsonWriteError(WriteResult result, const QString &path)
{
    // Ok gives an empty text; FinalizeFailed leaves the switch for the return below it.
    switch (result) {
    case WriteResult::Ok:
        return {};
    case WriteResult::OpenFailed:
        return QStringLiteral("could not write JSON file '%1'.").arg(path);
    case WriteResult::WriteFailed:
        return QStringLiteral("could not write JSON data '%1'.").arg(path);
    case WriteResult::FinalizeFailed:
        break;
    }
    return QStringLiteral("could not finalize JSON file '%1'.").arg(path);
}

// A free name for the job in the open target folder.
QString destinationNameIn(const WorkspaceFolder &folder, const QJsonObject &job)
{
    // Names are looked up in the opened folder, not by path, so the answer is about the same
    // folder the file is then moved or written into.
    return destinationNameForJob(job, [&folder](const QString &name) { return folder.contains(name); });
}

} // namespace

bool payloadLiesBeside(const QString &sidecarPath, const QString &payloadPath)
{
    // Judges by path; moveJobFileToState, which already holds the folder open, asks isSoleFileOf
    // instead.
    return orvo::files::isSoleFileIn(QFileInfo(sidecarPath).absolutePath(), payloadPath);
}

QString payloadNotBesideText(const QString &sidecarPath, const QString &payloadPath)
{
    return QStringLiteral("file print job '%1' names the payload '%2', which is not a file beside it: a print-spool "
                          "job's payload must be a regular file with a single link in the job's own folder.")
        .arg(sidecarPath, payloadPath);
}

bool writeJsonObjectFile(const QString &workspace, const QString &path, const QJsonObject &object, QString &error)
{
    const QFileInfo file(path);
    WorkspaceFolder folder;
    QString problem;
    if (!folder.open(workspace, file.absolutePath(), &problem)) {
        error = jsonWriteError(WriteResult::OpenFailed, path) + (problem.isEmpty() ? QString() : QLatin1Char(' ') + problem);
        return false;
    }
    // The flag is true here, where a file is rewritten under its own name, and false in
    // moveJobFileToState, where the name is meant to be new.
    const WriteResult result = writeFileAt(folder, file.fileName(), indentedJson(object), true);
    if (result == WriteResult::Ok)
        return true;
    error = jsonWriteError(result, path);
    return false;
}

// On success "path" and "fileName" in `job` name the new file, but "state" is left for the caller
// to set. On failure `job` is unchanged, and `error` and the failure kind are set together.
bool moveJobFileToState(const QDir &workspace, QJsonObject &job, const QString &state, QString &error,
                        MoveFailure *failure)
{
    auto fail = [&](MoveFailure kind, const QString &message) {
        error = message;
        if (failure)
            *failure = kind;
        return false;
    };
    // Cleared first, so that a kind left from an earlier call is not read as the result of this
    // one.
    if (failure)
        *failure = MoveFailure::None;

    const QString source = jsonText(job.value(QLatin1String("path")));
    const QFileInfo sourceInfo(source);
    const QString sourceName = sourceInfo.fileName();
    const bool printSpool = job.value(QLatin1String("queue")).toString() == QLatin1String("printSpool");
    const QString moveText = QStringLiteral("could not move job '%1' to %2.").arg(source, state);
    // Files move only between real folders of the workspace, each opened once
    // and used through its descriptor: never out of the workspace through a
    // folder that links elsewhere, never in from outside, also when a folder
    // is swapped for a link meanwhile.
    WorkspaceFolder from;
    WorkspaceFolder to;
    QString folderProblem;
    FolderError why = FolderError::None;
    if (!from.open(workspace.absolutePath(), sourceInfo.absolutePath(), &folderProblem, &why)) {
        // A folder that leads outside is reported as such before the source is looked at; for
        // another open failure, a source that is no longer there means that the job is Gone.
        if (leadsOutside(why))
            return fail(MoveFailure::Folder, folderProblem);
        return fail(vanished(source) ? MoveFailure::Gone : MoveFailure::Other,
                    printSpool ? jobFileProblemText(JobFileProblem::Missing, source) : moveText);
    }
    if (!to.open(workspace.absolutePath(), relativeStateFolder(job, state), &folderProblem, &why)) {
        if (leadsOutside(why))
            return fail(MoveFailure::Folder, folderProblem);
        return fail(MoveFailure::Other, printSpool ? jsonWriteError(WriteResult::OpenFailed, stateFolderForJob(workspace, job, state) + QLatin1Char('/') + sourceName)
                                                   : moveText);
    }
    // A job that already lies in the target folder stays where and as it is.
    if (from.sameAs(to))
        return true;

    // Outside the print spool the file is never opened or parsed, so even one that holds no valid
    // JSON can be moved.
    if (!printSpool) {
        QString movedName;
        // The name is handed over as a function, so it is worked out against the target folder
        // when moveBetweenFolders asks for it.
        switch (moveBetweenFolders(from, sourceName, to, [&] { return destinationNameIn(to, job); }, movedName,
                                   folderProblem)) {
        case FolderMove::Moved:
            break;
        case FolderMove::Swapped:
            return fail(MoveFailure::Folder, folderProblem);
        case FolderMove::Gone:
            return fail(MoveFailure::Gone, moveText);
        case FolderMove::Failed:
            // A plain failure is checked against the disk once more, because a source that has
            // disappeared is no error for moveOrSetAside.
            return fail(vanished(source) ? MoveFailure::Gone : MoveFailure::Other, moveText);
        }
        job.insert(QStringLiteral("path"), to.filePath(movedName));
        job.insert(QStringLiteral("fileName"), movedName);
        return true;
    }

    // From here to the payload move, things are only read and checked, so a failure in this
    // stretch leaves both files where they were.
    QByteArray bytes;
    QString readError;
    if (!readJobFileAt(from, sourceName, bytes, readError))
        return fail(vanished(source) ? MoveFailure::Gone : MoveFailure::Other, readError);
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    // Valid JSON that is not an object, such as an array, is refused too. The kind is Other, not
    // PayloadProblem, so moveOrSetAside reports an error and does not set the file aside.
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return fail(MoveFailure::Other, QStringLiteral("file '%1' must be a JSON object.").arg(source));
    QJsonObject sidecar = document.object();

    const QString payloadPath = jsonText(sidecar.value(QLatin1String("payloadPath")));
    if (payloadPath.isEmpty())
        return fail(MoveFailure::PayloadProblem, QStringLiteral("file print job payloadPath is required."));
    const QFileInfo payload(payloadPath);
    // A missing payload is blamed on the sidecar only while the sidecar is still there; when both
    // are gone, the job itself was taken.
    if (!payload.exists() || payload.size() <= 0) {
        return fail(vanished(source) ? MoveFailure::Gone : MoveFailure::PayloadProblem,
                    QStringLiteral("file print job payload is missing or empty: %1.").arg(payloadPath));
    }
    // The payload travels only from beside its sidecar, in the folder the
    // job is moved out of: a sidecar cannot make the server move any other
    // file, of the workspace or elsewhere.
    if (!isSoleFileOf(from, payloadPath))
        return fail(MoveFailure::PayloadProblem, payloadNotBesideText(source, payloadPath));

    const QString payloadName = payload.fileName();
    // "a.pdf" with "a.pdf.job.json" is a pair. If "a.pdf" is taken in the target, the two arrive
    // as "a-1.pdf" and "a-1.pdf.job.json".
    const bool paired = sourceName == payloadName + kSidecarSuffix;
    QString candidate;
    MoveAtResult payloadMove = MoveAtResult::Failed;
    // A name found free can be taken before the move happens. Only that result picks a new
    // candidate and tries again, at most 100 times; any other result ends the loop.
    for (int attempt = 0; attempt < 100; ++attempt) {
        candidate = payloadCandidate(to, payload, paired);
        payloadMove = moveAt(from, payloadName, to, candidate);
        if (payloadMove != MoveAtResult::Taken)
            break;
    }
    if (payloadMove != MoveAtResult::Moved) {
        // Whoever took the payload first is moving the job.
        const QString payloadSource = payload.absoluteFilePath();
        return fail(payloadMove == MoveAtResult::Gone || vanished(payloadSource) || vanished(source)
                        ? MoveFailure::Gone
                        : MoveFailure::Other,
                    QStringLiteral("could not move file print payload '%1'.").arg(payloadSource));
    }
    // Keeps the pair together: the payload goes back beside its sidecar.
    auto payloadBack = [&] { moveAt(to, candidate, from, payloadName); };

    const QString payloadTarget = to.filePath(candidate);
    sidecar.remove(kDispatchAttemptKey);
    // The next move finds the payload through this member, so it has to name the new place; with
    // the old path the payload would count as missing.
    sidecar.insert(QStringLiteral("payloadPath"), payloadTarget);
    sidecar.insert(QStringLiteral("payloadFileName"), candidate);
    // The size is taken from the file that arrived, not carried over from the old sidecar.
    sidecar.insert(QStringLiteral("payloadSizeBytes"), to.fileSize(candidate));
    sidecar.insert(QStringLiteral("outputPath"), payloadTarget);
    // For a pair, payloadCandidate has already looked for this name; an unpaired sidecar gets a
    // free name of its own.
    const QString destinationName = paired ? candidate + kSidecarSuffix : destinationNameIn(to, job);
    const QString destination = to.filePath(destinationName);
    const WriteResult written = writeFileAt(to, destinationName, indentedJson(sidecar), false);
    // The old sidecar is still in place with its old payloadPath, so returning the payload
    // restores the job as it was.
    if (written != WriteResult::Ok) {
        payloadBack();
        return fail(MoveFailure::Other, jsonWriteError(written, destination));
    }
    // The files went into the opened folder, while the sidecar records paths. If that folder is no
    // longer at its path, those paths would not lead to the files, so the new sidecar is removed
    // and the payload returned.
    if (!to.stillAtPath(&folderProblem)) {
        removeAt(to, destinationName);
        payloadBack();
        return fail(MoveFailure::Folder, folderProblem);
    }
    // Comes last because the steps above fall back on this sidecar when they fail.
    removeAt(from, sourceName);
    job.insert(QStringLiteral("path"), destination);
    job.insert(QStringLiteral("fileName"), destinationName);
    return true;
}

bool moveFileAloneToError(const QDir &workspace, QJsonObject &job, const QString &message)
{
    // The first "error" is the state and so the folder, the second the member that takes the
    // message.
    return moveFileAloneToState(workspace, job, QStringLiteral("error"), QStringLiteral("error"), message);
}

bool moveFileAloneToState(const QDir &workspace, QJsonObject &job, const QString &state, const QString &messageKey,
                          const QString &message)
{
    const QFileInfo source(jsonText(job.value(QLatin1String("path"))));
    WorkspaceFolder from;
    WorkspaceFolder to;
    // Returns before `job` is touched, so a caller that gets false still holds the old path and
    // can check whether the file is there.
    if (!from.open(workspace.absolutePath(), source.absolutePath())
        || !to.open(workspace.absolutePath(), relativeStateFolder(job, state)))
        return false;
    // In the same folder nothing is renamed, and only the summary changes.
    if (!from.sameAs(to)) {
        QString movedName;
        QString problem;
        if (moveBetweenFolders(from, source.fileName(), to, [&] { return destinationNameIn(to, job); }, movedName,
                               problem)
            != FolderMove::Moved)
            return false;
        job.insert(QStringLiteral("path"), to.filePath(movedName));
        job.insert(QStringLiteral("fileName"), movedName);
    }
    // State and message go into the summary, not into the file; a sidecar moved this way keeps its
    // old payloadPath.
    job.insert(QStringLiteral("state"), state);
    job.insert(messageKey, message);
    return true;
}

// Returns false only when the job could be neither moved nor set aside and its file is still
// there, or when the failure is of another kind. `error` is set in those cases alone; for a job
// set aside, the message is in the summary.
bool moveOrSetAside(const QDir &workspace, QJsonObject &job, const QString &state, QString &error,
                    QJsonArray *failedJobs, MoveOutcome &outcome, MoveFailure *failureOut, const QString &asideState)
{
    outcome = MoveOutcome::Moved;
    MoveFailure failure = MoveFailure::None;
    QString moveError;
    const bool moved = moveJobFileToState(workspace, job, state, moveError, &failure);
    if (failureOut)
        *failureOut = failure;
    if (moved)
        return true;
    // The summary still names the old path here, so callers have to look at `outcome` before they
    // use it.
    if (failure == MoveFailure::Gone) {
        outcome = MoveOutcome::Gone;
        return true;
    }
    const QString source = jsonText(job.value(QLatin1String("path")));
    if (failure == MoveFailure::PayloadProblem) {
        // Setting aside into "error" files the message under "error"; any other state, such as
        // "done", files it under "warning".
        const QString key = asideState == QLatin1String("error") ? QStringLiteral("error") : QStringLiteral("warning");
        if (moveFileAloneToState(workspace, job, asideState, key, moveError)) {
            if (failedJobs)
                failedJobs->append(job);
            outcome = MoveOutcome::SetAside;
            return true;
        }
        // The sidecar can be taken between the failed move and this attempt, which again counts as
        // Gone.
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
    // For the other kinds `moveError` is dropped and the caller's message stands alone.
    return failure == MoveFailure::Folder ? message + QLatin1Char(' ') + moveError : message;
}

} // namespace orvo::server
