#pragma once

// Job file writes and state moves. A job's state is the folder its file lies
// in; a file print sidecar travels with its payload.

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace orvo::server {

// Rewrites the job file at `path`, a file of a folder of `workspace`,
// through that folder opened without following a link, so a folder swapped
// meanwhile never receives it.
bool writeJsonObjectFile(const QString &workspace, const QString &path, const QJsonObject &object, QString &error);

// A print-spool job's payload travels with it only when it lies beside its
// sidecar: a regular file with a single link in the sidecar's own folder.
// Another file of the workspace (its job log, its state, a rendered PDF,
// another job's payload) is never moved or printed for a sidecar.
bool payloadLiesBeside(const QString &sidecarPath, const QString &payloadPath);
QString payloadNotBesideText(const QString &sidecarPath, const QString &payloadPath);

// Why a move failed; PayloadProblem marks a sidecar whose payload is missing,
// empty, unnamed or not beside it (the sidecar itself is fine); Gone
// marks a job that another process moved away first; Folder marks a source or
// target folder that is not a real folder inside the workspace (the error
// text then names it).
enum class MoveFailure { None, Other, PayloadProblem, Gone, Folder };

// The member a dispatch writes into a sidecar of print-spool/processing
// before it starts the spooler for it. A print-spool move to another folder
// drops it, so that a sidecar carries it only while the stay in processing
// that started a submission lasts.
inline const QString kDispatchAttemptKey = QStringLiteral("dispatchAttempt");

bool moveJobFileToState(const QDir &workspace, QJsonObject &job, const QString &state, QString &error,
                        MoveFailure *failure = nullptr);

// Renames a job file as it is (a sidecar without its payload, a link as a
// link) into the error folder of its queue (it stays where it is when it lies
// there already), so that it no longer blocks every later pass. On success
// the summary names the new file and carries "state" "error" and "error"
// with `message`.
bool moveFileAloneToError(const QDir &workspace, QJsonObject &job, const QString &message);

// The same into the `state` folder; the summary carries "state" and the
// message under `messageKey` ("error", or "warning" for a job that is done).
bool moveFileAloneToState(const QDir &workspace, QJsonObject &job, const QString &state, const QString &messageKey,
                          const QString &message);

enum class MoveOutcome { Moved, SetAside, Gone };

// The common step of every pass: moves `job` to `state`. A sidecar whose
// payload blocks the move is set aside into the error folder (or into
// `asideState`, with the move's message as its warning) and appended to
// `failedJobs` (when given); a job that another process took first is Gone.
// Both count as success; the outcome tells them apart.
bool moveOrSetAside(const QDir &workspace, QJsonObject &job, const QString &state, QString &error,
                    QJsonArray *failedJobs, MoveOutcome &outcome, MoveFailure *failure = nullptr,
                    const QString &asideState = QStringLiteral("error"));

// `message` for a failed move, followed by the folder's problem when a folder
// refused it.
QString moveFailureText(const QString &message, MoveFailure failure, const QString &moveError);

} // namespace orvo::server
