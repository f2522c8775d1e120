/*
 * Carries out an operator's edits on queued jobs, addressed by job id: prioritize, pause, resume,
 * delete and duplicate. The first four are described by an Edit; runEdit lists the candidates,
 * stamps each matching file, rewrites it in place and moves it to its new name or folder. Resuming
 * also releases prints held in the spool, and duplicating writes new files and leaves the sources
 * alone. An id can match several files, so the result is an array of updated summaries. No match
 * gives an empty array without an error, so callers tell failure by the error text, which must be
 * empty on entry.
 */
#include "server/OperatorEdits.h"

#include "server/FolderHandles.h"
#include "server/JobStore.h"
#include "server/Listings.h"
#include "server/ServerCommon.h"
#include "server/Workspace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QUuid>

#include <functional>

namespace orvo::server {

namespace {

// Messages of one edit, %1 the job file's path.
struct EditMessages
{
    // Shown as it stands, before a file is known, so it carries no %1.
    const char *jobIdRequired;
    const char *read;
    const char *notObject;
    // For write results other than WriteFailed, which has its own text in `write`.
    const char *update;
    const char *write;
    const char *rename;
};

// Keeps a file that cannot be read apart from one whose content is no usable job, so that each
// gets its own message.
enum class ReadResult { Ok, Unreadable, NotObject };

// A job file as an object; an empty object counts as no job.
ReadResult parseJobObject(const QByteArray &bytes, QJsonObject &object)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    // Broken JSON, a document such as [1] and an empty {} all end here, and `object` is then left
    // as it was.
    if (parseError.error != QJsonParseError::NoError || !document.isObject() || document.object().isEmpty())
        return ReadResult::NotObject;
    object = document.object();
    return ReadResult::Ok;
}

// Reads by full path, for sources that are only copied; runEdit reads through an opened folder
// instead. The reader's own error text is dropped because the callers word the message.
ReadResult readJobObject(const QString &path, QJsonObject &object)
{
    QByteArray bytes;
    QString ignored;
    if (!readJobFileBytes(path, bytes, ignored))
        return ReadResult::Unreadable;
    return parseJobObject(bytes, object);
}

QString message(const char *text, const QString &path)
{
    return QString::fromLatin1(text).arg(path);
}

// What sets one edit apart from another, while runEdit supplies the shared steps. `target` is
// called three times per file, twice for its folder before `stamp` runs and again for the file
// name afterwards, so it must lead to the same folder whatever keys `stamp` adds to the summary.
struct Edit
{
    QStringList states;                 // candidate states, in order
    QString targetState;                // "state" of the returned summary
    EditMessages messages;
    // Sets the edit's keys on the file object and the summary (same values).
    std::function<void(QJsonObject &file, QJsonObject &summary)> stamp;
    // Target path of the edited file.
    std::function<QString(const QDir &, const QJsonObject &summary)> target;
};

// Handles the matching files one after another and stops at the first failure with an empty array
// and the error set. Files moved before that point stay moved.
QJsonArray runEdit(const QString &workspace, const QString &jobId, const Edit &edit, QString &error)
{
    if (jobId.isEmpty()) {
        error = QString::fromLatin1(edit.messages.jobIdRequired);
        return {};
    }
    const QDir root(workspace);
    // All candidates are listed before the first file changes. Prioritizing moves a file within
    // incoming, so listing while editing could meet the same job again under its new name.
    QJsonArray candidates;
    for (const QString &state : edit.states) {
        for (const QJsonValue &value : queueJobs(root, state))
            candidates.append(value);
    }
    QJsonArray edited;
    for (const QJsonValue &value : candidates) {
        QJsonObject summary = value.toObject();
        // Only automation jobs are edited here; entries of another queue in the same state are
        // passed over, even when their id would match.
        if (summary.value(QLatin1String("queue")).toString() != QLatin1String("automation")
            || !jobObjectMatchesJobId(summary, jobId))
            continue;
        const QString path = jsonText(summary.value(QLatin1String("path")));
        // The target folder is checked before the file is touched.
        QString folderProblem;
        if (folderLeadsOutside(root.absolutePath(), QFileInfo(edit.target(root, summary)).absolutePath(),
                               &folderProblem)) {
            error = message(edit.messages.rename, path) + QLatin1Char(' ') + folderProblem;
            return {};
        }
        // Read, rewritten and moved through the folders opened once, so that
        // a folder swapped meanwhile cannot take the file out of the workspace.
        const QString name = QFileInfo(path).fileName();
        WorkspaceFolder from;
        WorkspaceFolder to;
        // If either folder cannot be opened, the edit ends while the file is still unchanged.
        if (!from.open(root.absolutePath(), QFileInfo(path).absolutePath(), &folderProblem)
            || !to.open(root.absolutePath(), QFileInfo(edit.target(root, summary)).absolutePath(), &folderProblem)) {
            error = message(edit.messages.rename, path) + QLatin1Char(' ') + folderProblem;
            return {};
        }
        QJsonObject job;
        QByteArray bytes;
        QString ignored;
        // Parsing runs only after a successful read, so this one switch covers both steps.
        switch (readJobFileAt(from, name, bytes, ignored) ? parseJobObject(bytes, job) : ReadResult::Unreadable) {
        case ReadResult::Ok:
            break;
        case ReadResult::Unreadable:
            error = message(edit.messages.read, path);
            return {};
        case ReadResult::NotObject:
            error = message(edit.messages.notObject, path);
            return {};
        }
        // Stamped before the write and the move, so the file reaches its new place already
        // carrying the keys that the returned summary shows.
        edit.stamp(job, summary);
        // Rewritten through a hidden temporary file: the old content stays
        // whole until the new one is complete.
        switch (writeFileAt(from, name, indentedJson(job), true)) {
        case WriteResult::Ok:
            break;
        case WriteResult::WriteFailed:
            error = message(edit.messages.write, path);
            return {};
        default:
            error = message(edit.messages.update, path);
            return {};
        }
        QString movedName;
        // The name is picked by the callback as part of the move and not kept from the earlier
        // target calls, since a name that was free then may be taken by now.
        switch (moveBetweenFolders(from, name, to, [&] { return QFileInfo(edit.target(root, summary)).fileName(); },
                                   movedName, folderProblem)) {
        case FolderMove::Moved:
            break;
        // A swapped folder comes with an explanation, which is appended to the message; the
        // remaining failures give the plain text.
        case FolderMove::Swapped:
            error = message(edit.messages.rename, path) + QLatin1Char(' ') + folderProblem;
            return {};
        default:
            error = message(edit.messages.rename, path);
            return {};
        }
        const QString target = to.filePath(movedName);
        // Updated only after the move, because the target callback may build the new name from the
        // old fileName in this summary. Changing it earlier would put the priority prefix on
        // twice.
        summary.insert(QStringLiteral("state"), edit.targetState);
        summary.insert(QStringLiteral("path"), target);
        summary.insert(QStringLiteral("fileName"), QFileInfo(target).fileName());
        edited.append(summary);
    }
    return edited;
}

// Takes the value once, so a time read from the clock is identical in the file and in the summary.
void setBoth(QJsonObject &file, QJsonObject &summary, const QString &key, const QString &value)
{
    file.insert(key, value);
    summary.insert(key, value);
}

// The two empty texts, for a missing id and a failed move, must be filled in by each edit that
// starts from this set.
const EditMessages kIncomingMessages = {
    "", "could not read incoming job '%1'.", "incoming job '%1' must be a JSON object.",
    "could not update incoming job '%1'.", "could not write incoming job '%1'.", ""};

} // namespace

QJsonArray prioritizeIncomingJobs(const QString &workspace, const QString &jobId, const QString &priority,
                                  QString &error)
{
    Edit edit;
    edit.states = {QStringLiteral("incoming")};
    edit.targetState = QStringLiteral("incoming");
    edit.messages = kIncomingMessages;
    edit.messages.jobIdRequired = "prioritize requires a jobId.";
    edit.messages.rename = "could not prioritize incoming job '%1'.";
    // A blank priority counts as not given: "  " becomes "high", while " urgent " becomes
    // "urgent".
    const QString value = priority.trimmed().isEmpty() ? QStringLiteral("high") : priority.trimmed();
    edit.stamp = [value](QJsonObject &file, QJsonObject &summary) {
        setBoth(file, summary, QStringLiteral("priority"), value);
        setBoth(file, summary, QStringLiteral("prioritizedAt"), utcNowText());
    };
    edit.target = [](const QDir &root, const QJsonObject &summary) {
        // For "job-7.json" this asks for "0000-priority-job-7.json", which in name order comes
        // before names that begin with a letter. The state stays incoming, so the move is a rename
        // within the folder.
        return uniqueIncomingJobPath(root, QStringLiteral("0000-priority-")
                                               + jsonText(summary.value(QLatin1String("fileName"))));
    };
    return runEdit(workspace, jobId, edit, error);
}

QJsonArray pauseIncomingJobs(const QString &workspace, const QString &jobId, const QString &reason,
                             QString &error)
{
    Edit edit;
    edit.states = {QStringLiteral("incoming")};
    edit.targetState = QStringLiteral("hold");
    edit.messages = kIncomingMessages;
    edit.messages.jobIdRequired = "pause requires a jobId.";
    edit.messages.rename = "could not pause incoming job '%1'.";
    const QString trimmed = reason.trimmed();
    edit.stamp = [trimmed](QJsonObject &file, QJsonObject &summary) {
        setBoth(file, summary, QStringLiteral("pausedAt"), utcNowText());
        // A blank reason adds no pauseReason key rather than an empty one; pausedAt is written
        // either way.
        if (!trimmed.isEmpty())
            setBoth(file, summary, QStringLiteral("pauseReason"), trimmed);
    };
    edit.target = [](const QDir &root, const QJsonObject &summary) {
        return destinationPathForJob(root, summary, QStringLiteral("hold"));
    };
    return runEdit(workspace, jobId, edit, error);
}

// Works in two stages: automation jobs on hold go through runEdit, then prints held in the spool
// through the loop below, and the result lists them in that order. runEdit refuses an empty jobId,
// so the second stage does not run with one.
QJsonArray resumeHoldJobs(const QString &workspace, const QString &jobId, QString &error)
{
    Edit edit;
    edit.states = {QStringLiteral("hold")};
    edit.targetState = QStringLiteral("incoming");
    edit.messages = {"resume requires a jobId.", "could not read held job '%1'.",
                     "held job '%1' must be a JSON object.", "could not update held job '%1'.",
                     "could not write held job '%1'.", "could not resume held job '%1'."};
    edit.stamp = [](QJsonObject &file, QJsonObject &summary) {
        setBoth(file, summary, QStringLiteral("resumedAt"), utcNowText());
    };
    edit.target = [](const QDir &root, const QJsonObject &summary) {
        return destinationPathForJob(root, summary, QStringLiteral("incoming"));
    };
    QJsonArray resumed = runEdit(workspace, jobId, edit, error);
    // The error text is tested and not the array, because an empty array is normal when the id
    // belongs only to held prints.
    if (!error.isEmpty())
        return {};
    // Prints waiting in the spool's hold (held as possibly printed, or paused
    // there) go back to print-spool/incoming with their payloads, found by
    // their spool id or their automation job's id.
    const QDir root(workspace);
    for (const QJsonValue &value : heldPrints(root, jobId)) {
        QJsonObject summary = value.toObject();
        const QString path = jsonText(summary.value(QLatin1String("path")));
        QJsonObject sidecar;
        QString problem;
        if (!readJsonObjectFile(path, sidecar, problem)) {
            error = message(edit.messages.read, path);
            return {};
        }
        // Stamped before the move, which carries the sidecar along; put back
        // when the move fails, so that the hold keeps its mark.
        const QString resumedAt = utcNowText();
        // The stamp goes on a copy, since the unchanged sidecar is what gets written back if the
        // move fails. Only resumedAt is added, so an existing heldAt stays in the file beside it.
        QJsonObject stamped = sidecar;
        stamped.insert(QStringLiteral("resumedAt"), resumedAt);
        if (!writeJsonObjectFile(workspace, path, stamped, problem)) {
            error = message(edit.messages.update, path);
            return {};
        }
        MoveFailure failure = MoveFailure::None;
        if (!moveJobFileToState(root, summary, QStringLiteral("incoming"), problem, &failure)) {
            QString ignored;
            // A failure of this write-back is dropped on purpose of the result: the caller is told
            // about the move, which is the error that ended the resume.
            writeJsonObjectFile(workspace, path, sidecar, ignored);
            error = message(edit.messages.rename, path);
            // Only these two kinds of failure add their detail to the message.
            if (failure == MoveFailure::Folder || failure == MoveFailure::PayloadProblem)
                error += QLatin1Char(' ') + problem;
            return {};
        }
        // Must be read before the key is removed below. A print with mayHavePrinted true is
        // returned with releasedPossiblyPrinted true in its place; for one without it, no release
        // mark is added. Both keys are changed in the summary only, not in the sidecar.
        if (summary.value(QLatin1String("mayHavePrinted")).toBool())
            summary.insert(QStringLiteral("releasedPossiblyPrinted"), true);
        summary.remove(QStringLiteral("mayHavePrinted"));
        // Set once the move has succeeded; until then the summary describes the print as it lies
        // in the hold.
        summary.insert(QStringLiteral("state"), QStringLiteral("incoming"));
        summary.insert(QStringLiteral("resumedAt"), resumedAt);
        resumed.append(summary);
    }
    return resumed;
}

// Moves jobs to the deleted state instead of erasing their files. Matches in incoming are handled
// before those on hold, following the order of `states`, and one call can take jobs from both.
QJsonArray deleteQueuedJobs(const QString &workspace, const QString &jobId, const QString &reason,
                            QString &error)
{
    Edit edit;
    edit.states = {QStringLiteral("incoming"), QStringLiteral("hold")};
    edit.targetState = QStringLiteral("deleted");
    edit.messages = {"delete requires a jobId.", "could not read queued job '%1'.",
                     "queued job '%1' must be a JSON object.", "could not update queued job '%1'.",
                     "could not write queued job '%1'.", "could not delete queued job '%1'."};
    const QString trimmed = reason.trimmed();
    edit.stamp = [trimmed](QJsonObject &file, QJsonObject &summary) {
        setBoth(file, summary, QStringLiteral("deletedAt"), utcNowText());
        // As with pausing, a blank reason leaves the key out while the time is still recorded.
        if (!trimmed.isEmpty())
            setBoth(file, summary, QStringLiteral("deleteReason"), trimmed);
    };
    edit.target = [](const QDir &root, const QJsonObject &summary) {
        return destinationPathForJob(root, summary, QStringLiteral("deleted"));
    };
    return runEdit(workspace, jobId, edit, error);
}

// Copies each matching automation job, whatever its state, into automation/incoming under a new
// id. The first failure ends the call with an empty array; copies already written remain.
QJsonArray duplicateJobs(const QString &workspace, const QString &jobId, const QString &newJobId,
                         QString &error)
{
    if (jobId.isEmpty()) {
        error = QStringLiteral("duplicate requires a jobId.");
        return {};
    }
    // Marks of what has happened to the source, along with its priority. Without their removal, a
    // copy of a paused or failed job would enter incoming with a history that is not its own.
    static const char *const removedFromCopy[] = {
        "receivedAt", "claimedAt", "processedAt", "failedAt", "completedAt", "retriedAt",
        "reprintedAt", "canceledAt", "pausedAt", "resumedAt", "deletedAt", "cancelReason",
        "pauseReason", "deleteReason", "priority", "prioritizedAt"};
    // The counterpart for the returned summary, so that it does not show pause, delete or priority
    // details which the new file lacks.
    static const char *const removedFromSummary[] = {
        "canceledAt", "cancelReason", "pausedAt", "pauseReason", "resumedAt", "deletedAt",
        "deleteReason", "priority", "prioritizedAt"};

    const QDir root(workspace);
    QJsonArray duplicated;
    // allJobs hands over a finished array, so copies written to incoming during the loop are not
    // taken as further sources.
    for (const QJsonValue &value : allJobs(root)) {
        const QJsonObject source = value.toObject();
        if (source.value(QLatin1String("queue")).toString() != QLatin1String("automation")
            || !jobObjectMatchesJobId(source, jobId))
            continue;
        const QString path = jsonText(source.value(QLatin1String("path")));
        QJsonObject copy;
        switch (readJobObject(path, copy)) {
        case ReadResult::Ok:
            break;
        case ReadResult::Unreadable:
            error = QStringLiteral("could not read source job '%1'.").arg(path);
            return {};
        case ReadResult::NotObject:
            error = QStringLiteral("source job '%1' must be a JSON object.").arg(path);
            return {};
        }
        // A new UUID is made for each source, so two sources copied in one call are offered
        // different fallback ids.
        const QString newId = safeJobToken(newJobId, QUuid::createUuid().toString(QUuid::WithoutBraces));
        const QString sourceState = jsonText(source.value(QLatin1String("state")));
        for (const char *key : removedFromCopy)
            copy.remove(QLatin1String(key));
        // Done after the clean-up; insert replaces the jobId that the copy took over from its
        // source.
        copy.insert(QStringLiteral("jobId"), newId);
        // Records the id given by the caller, not the jobId field read from the source file.
        copy.insert(QStringLiteral("duplicatedFromJobId"), jobId);
        copy.insert(QStringLiteral("duplicatedFromState"), sourceState);
        copy.insert(QStringLiteral("duplicatedAt"), utcNowText());

        QJsonObject summary = source;
        for (const char *key : removedFromSummary)
            summary.remove(QLatin1String(key));
        // Queue, state and id must be in place before the file is named below, because
        // destinationNameForJob works from this summary and not from the copied file.
        summary.insert(QStringLiteral("queue"), QStringLiteral("automation"));
        summary.insert(QStringLiteral("state"), QStringLiteral("incoming"));
        summary.insert(QStringLiteral("jobId"), newId);

        QString folderProblem;
        WorkspaceFolder incoming;
        // Opened before anything is written and kept open through the write, so the name check,
        // the write and a possible removal all refer to the same folder.
        if (!incoming.open(workspace, QStringLiteral("automation/incoming"), &folderProblem)) {
            // Both values go into one arg call, which fills the places in a single pass, so a "%2"
            // inside the folder path is not mistaken for the second place.
            error = QStringLiteral("could not create duplicate job in '%1'. %2")
                        .arg(stateFolderForJob(root, summary, QStringLiteral("incoming")), folderProblem);
            return {};
        }
        QString name;
        // The name is chosen by a callback that looks up taken entries in the opened folder, and
        // `name` receives the one used. The later steps need it for the path and for taking the
        // file out again.
        const WriteResult result = writeNewFileAt(incoming, [&] {
            return destinationNameForJob(summary, [&](const QString &entry) { return incoming.contains(entry); });
        }, indentedJson(copy), name);
        const QString target = incoming.filePath(name);
        // The write went into the folder as it was opened. If that folder is no longer at its
        // path, the copy would not be in the queue, so it is removed and the call fails.
        if (result == WriteResult::Ok && !incoming.stillAtPath(&folderProblem)) {
            removeAt(incoming, name);
            error = QStringLiteral("could not create duplicate job in '%1'. %2")
                        .arg(stateFolderForJob(root, summary, QStringLiteral("incoming")), folderProblem);
            return {};
        }
        // Kept apart from the other failures because the message differs: the content could not be
        // written, as against the file not being created.
        if (result == WriteResult::WriteFailed) {
            error = QStringLiteral("could not write duplicate job '%1'.").arg(target);
            return {};
        }
        if (result != WriteResult::Ok) {
            error = QStringLiteral("could not create duplicate job '%1'.").arg(target);
            return {};
        }
        summary.insert(QStringLiteral("path"), target);
        summary.insert(QStringLiteral("fileName"), QFileInfo(target).fileName());
        // Taken from the new file, since the copy has lost and gained keys and its size can differ
        // from the source's.
        summary.insert(QStringLiteral("sizeBytes"), QFileInfo(target).size());
        summary.insert(QStringLiteral("duplicatedFromJobId"), jobId);
        summary.insert(QStringLiteral("duplicatedFromState"), sourceState);
        duplicated.append(summary);
    }
    return duplicated;
}

} // namespace orvo::server
