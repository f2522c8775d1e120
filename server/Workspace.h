#pragma once

// The server workspace: its sixteen folders, JSON file reads, collision-free
// names in the queue folders, job id tokens and the batch renderer's path.

#include "plugins-api/AtomicFiles.h"

#include <QDir>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QLockFile;

namespace orvo::server {

// Creates the workspace and its sixteen folders; each must be a real folder
// inside the workspace (a link there is refused, naming it).
bool ensureWorkspace(const QString &workspacePath, QString &error);
QStringList workspaceFolders();

// The folder `relative` of the workspace as a clean absolute path when it is
// a real folder inside the workspace, else empty with `problem` naming the
// entry that refuses it. A folder that leads out of the workspace (a link) is
// also reported once on the error output.
QString workspaceFolderPath(const QString &workspace, const QString &relative, QString *problem = nullptr);

// Whether the folder is refused for leading out of the workspace (a missing
// folder, or a file in its place, is not: using it simply fails).
inline bool leadsOutside(orvo::files::FolderError why)
{
    return why == orvo::files::FolderError::Linked || why == orvo::files::FolderError::Outside;
}

// Whether `folder` (relative to the workspace, or absolute) leads out of the
// workspace, as workspaceFolderPath finds it; `problem` then names the entry.
bool folderLeadsOutside(const QString &workspace, const QString &folder, QString *problem = nullptr);

// Job and sidecar files are read only when they are regular files of at most
// this many bytes (the bound of the batch renderer's job reader) and, when
// they are symbolic links, only when the file they name lies inside the
// workspace. Queue files lie in <workspace>/<queue>/<state>/.
inline constexpr qint64 kMaxJobFileBytes = qint64(256) << 20;

enum class JobFileProblem { None, Missing, NotRegular, TooLarge, OutsideWorkspace };

// Why the queue file at `path` must not be read (None when it may be);
// `message` receives the text that reports it.
JobFileProblem jobFileProblem(const QString &path, QString *message = nullptr);

QString jobFileProblemText(JobFileProblem problem, const QString &path);

// Reads a queue file within the bounds above; on failure the error text is
// "could not read JSON file '%1'." or the text of the problem.
bool readJobFileBytes(const QString &path, QByteArray &bytes, QString &error);

#ifdef Q_OS_UNIX
// The same for a file opened already (read only, without blocking); the
// descriptor is closed in every case. `path` names the file in messages.
bool readOpenedJobFile(int fd, const QString &path, QByteArray &bytes, QString &error);
#endif

bool readJsonObjectFile(const QString &path, QJsonObject &object, QString &error);

// The first free path for `fileName` in `folder`: the name itself, then
// "%1-%2%3" (base before the last dot, counter from 1, the last suffix).
QString freeFilePath(const QString &folder, const QString &fileName);

// The same rules with the folder's entries asked through `taken`.
using NameTaken = std::function<bool(const QString &name)>;
QString freeFileName(const QString &fileName, const NameTaken &taken);
// The free name for the job's file in a folder of its queue (a sidecar keeps
// its ".job.json" ending).
QString destinationNameForJob(const QJsonObject &job, const NameTaken &taken);

QString uniqueIncomingJobPath(const QDir &workspace, const QString &requestedName);
QString destinationPathForJob(const QDir &workspace, const QJsonObject &job, const QString &state);

// The folder of `state` in the job's queue ("print-spool" for a summary whose
// "queue" is "printSpool", "automation" otherwise), absolute and relative to
// the workspace.
QString stateFolderForJob(const QDir &workspace, const QJsonObject &job, const QString &state);
QString relativeStateFolder(const QJsonObject &job, const QString &state);

QString safeJobToken(const QString &text, const QString &fallback);
bool jobObjectMatchesJobId(const QJsonObject &object, const QString &jobId);
QString defaultBatchExecutablePath();

// The lock that a long-running server holds on its workspace for its whole
// life, so that no second one renders or dispatches the same jobs. The lock
// is held by the open file `logs/server.lock`, so a holder that died leaves a
// stale file that the next start takes over whatever it holds. On failure:
// null, with the error text naming the workspace and the holding process, or
// the lock file and how to clear it.
class WorkspaceLock;
std::unique_ptr<WorkspaceLock> lockWorkspace(const QString &workspacePath, QString &error);

class WorkspaceLock
{
public:
    ~WorkspaceLock();
    WorkspaceLock(const WorkspaceLock &) = delete;
    WorkspaceLock &operator=(const WorkspaceLock &) = delete;

private:
    friend std::unique_ptr<WorkspaceLock> lockWorkspace(const QString &, QString &);
    WorkspaceLock() = default;
    QString m_path;
    int m_fd = -1;
    int m_dirFd = -1; // the logs folder the lock file lies in
    std::unique_ptr<QLockFile> m_portable; // where there are no file locks of the system's own
};

// The note a lock holder writes into its lock file: its process id, the
// program's name and the host, one a line.
QString lockNote();

#ifdef Q_OS_UNIX
// Opens the lock file `name` of the open folder `dirFd` (`path` names it in
// messages) for reading and writing, creating it: never following a link,
// never blocking, only a regular file with a single link. A new lock file is
// open to the folder's owner alone (0600), or to its group too (0660) where
// the folder is shared with its group. A file that others could open as well
// is closed to them at once where it is ours (and marked so), and `stale` is
// set: a descriptor opened before could still lock it, so the holder
// replaces it (replaceLockFileAt) once it holds it. On failure -1 with the error text
// set; `remedy` ends the text for a file that must go.
int openLockFileAt(int dirFd, const char *name, const QString &workspace, const QString &path,
                   const QString &remedy, QString &error, bool *stale = nullptr);
// Puts a new lock file, locked through the new `fd`, in place of the one at
// `name` that `fd` holds locked now; the old one is closed. Those who wait
// for the old file find it no longer named and open the new one.
bool replaceLockFileAt(int dirFd, const char *name, int &fd, const QString &workspace, const QString &path,
                       QString &error);
// Whether `name` in `dirFd` is still the file open as `fd`.
bool lockFileStillNamed(int dirFd, const char *name, int fd);
// The holder that the note in a lock file names ("process <pid> on <host>"),
// or the lock file; `pid` receives the process id (0 when none is named),
// `kind` the note's fourth line (what kind of holder it is), if any.
QString lockFileHolder(int fd, const QString &lockPath, qint64 *pid = nullptr, QByteArray *kind = nullptr);
#endif

inline const QString kSidecarSuffix = QStringLiteral(".job.json");

} // namespace orvo::server
