#pragma once

// The server workspace: its sixteen folders, JSON file reads, collision-free
// names in the queue folders, job id tokens and the batch renderer's path.

#include <QDir>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <memory>

class QLockFile;

namespace orvo::server {

bool ensureWorkspace(const QString &workspacePath, QString &error);
QStringList workspaceFolders();

// Job and sidecar files are read only when they are regular files of at most
// this many bytes (the bound of the batch renderer's job reader) and, when
// they are symbolic links, only when the file they name lies inside the
// workspace. Queue files lie in <workspace>/<queue>/<state>/.
inline constexpr qint64 kMaxJobFileBytes = qint64(256) << 20;

enum class JobFileProblem { None, Missing, NotRegular, TooLarge, OutsideWorkspace };

// Why the queue file at `path` must not be read (None when it may be);
// `message` receives the text that reports it.
JobFileProblem jobFileProblem(const QString &path, QString *message = nullptr);

// Reads a queue file within the bounds above; on failure the error text is
// "could not read JSON file '%1'." or the text of the problem.
bool readJobFileBytes(const QString &path, QByteArray &bytes, QString &error);

bool readJsonObjectFile(const QString &path, QJsonObject &object, QString &error);

// The first free path for `fileName` in `folder`: the name itself, then
// "%1-%2%3" (base before the last dot, counter from 1, the last suffix).
QString freeFilePath(const QString &folder, const QString &fileName);

QString uniqueIncomingJobPath(const QDir &workspace, const QString &requestedName);
QString destinationPathForJob(const QDir &workspace, const QJsonObject &job, const QString &state);

// The folder of `state` in the job's queue ("print-spool" for a summary whose
// "queue" is "printSpool", "automation" otherwise).
QString stateFolderForJob(const QDir &workspace, const QJsonObject &job, const QString &state);

QString safeJobToken(const QString &text, const QString &fallback);
bool jobObjectMatchesJobId(const QJsonObject &object, const QString &jobId);
QString defaultBatchExecutablePath();

// The lock that a long-running server holds on its workspace for its whole
// life, so that no second one renders or dispatches the same jobs. A holder
// that died (its process is gone) leaves a stale lock that the next start
// takes over. On failure: null, with the error text naming the workspace and
// the holding process.
std::unique_ptr<QLockFile> lockWorkspace(const QString &workspacePath, QString &error);

inline const QString kSidecarSuffix = QStringLiteral(".job.json");

} // namespace orvo::server
