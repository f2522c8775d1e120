/*
 * Looks after a server's workspace on disk: its folder tree, bounded reading of job files, free
 * names for files that arrive or are archived, and the lock that admits one server at a time. A
 * read checks the path first, on Unix checks the opened file again, and then copies it in steps up
 * to the size limit. The lock file is opened, locked, compared with its name and, if it was open
 * to others, replaced before the WorkspaceLock is handed out; destroying that object releases it.
 * Failures are told through an out parameter as text for the user.
 */
#include "server/Workspace.h"

#include "server/FolderHandles.h"
#include "server/ServerCommon.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSysInfo>

#include <algorithm>
#include <cstring>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orvo::server {

// Paths relative to the workspace root, all of them created by ensureWorkspace.
// relativeStateFolder puts such paths together from a queue prefix and a state, so a state used
// there needs its entry here. The retry and reprint folders exist for the automation queue only.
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

// Stops at the first folder that fails and does not undo the ones made before it.
bool ensureWorkspace(const QString &workspacePath, QString &error)
{
    // Checked first because QDir takes an empty path for the current directory, and the tree would
    // be created there.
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
        // Created below the root without following a link, and refused when a
        // link or a file already stands where a folder belongs.
        orvo::files::FolderError why = orvo::files::FolderError::None;
        QString entry;
        if (orvo::files::folderInside(workspacePath, folder, true, &why, &entry).isEmpty()) {
            // A folder refused for where it leads is reported with the entry that caused it, other
            // failures with the folder that was wanted.
            error = leadsOutside(why) ? orvo::files::folderErrorText(why, entry)
                                      : QStringLiteral("could not create workspace folder '%1'.").arg(folder);
            return false;
        }
    }
    return true;
}

namespace {

// Common lookup of the two functions below, which differ in whether they need the cause in `why`.
// It passes false where ensureWorkspace passes true, so a lookup does not create the folder. A
// folder that leads outside is also reported through reportOnce, even when the caller gave no
// `problem`.
QString workspaceFolderPath(const QString &workspace, const QString &relative, QString *problem,
                            orvo::files::FolderError &why)
{
    QString entry;
    const QString folder = orvo::files::folderInside(workspace, relative, false, &why, &entry);
    if (!folder.isEmpty())
        return folder;
    const QString text = orvo::files::folderErrorText(why, entry);
    if (leadsOutside(why))
        reportOnce(text);
    if (problem)
        *problem = text;
    return {};
}

} // namespace

QString workspaceFolderPath(const QString &workspace, const QString &relative, QString *problem)
{
    orvo::files::FolderError why = orvo::files::FolderError::None;
    return workspaceFolderPath(workspace, relative, problem, why);
}

// True only when the lookup fails because the folder leads outside. A failure for another cause
// gives false, yet `problem` is filled then too, so the text alone does not tell the two apart.
bool folderLeadsOutside(const QString &workspace, const QString &folder, QString *problem)
{
    orvo::files::FolderError why = orvo::files::FolderError::None;
    return workspaceFolderPath(workspace, folder, problem, why).isEmpty() && leadsOutside(why);
}

// Missing also serves for files that exist but cannot be opened or read, hence the wording "could
// not read". The return after the switch covers a value outside the enumeration.
QString jobFileProblemText(JobFileProblem problem, const QString &path)
{
    switch (problem) {
    case JobFileProblem::None:
        return {};
    case JobFileProblem::Missing:
        return QStringLiteral("could not read JSON file '%1'.").arg(path);
    case JobFileProblem::NotRegular:
        return QStringLiteral("job file '%1' is not a regular file.").arg(path);
    case JobFileProblem::TooLarge:
        return QStringLiteral("job file '%1' is larger than %2 bytes.").arg(path).arg(kMaxJobFileBytes);
    case JobFileProblem::OutsideWorkspace:
        return QStringLiteral("job file '%1' links outside the workspace.").arg(path);
    }
    return {};
}

namespace {

// A link in a queue folder must name a file of the same workspace. The
// workspace is found from where the link lies, not from where it points.
bool linkStaysInWorkspace(const QFileInfo &info)
{
    // Goes two levels up from the link's folder, as queue folders lie two deep: a link in
    // /w/automation/incoming gives /w. cleanPath folds the dots as plain text before
    // canonicalFilePath resolves links, so a linked folder on the way does not shift the root.
    const QString workspace = QFileInfo(QDir::cleanPath(info.absolutePath() + QStringLiteral("/../.."))).canonicalFilePath();
    const QString target = info.canonicalFilePath();
    // The slash matters: without it /w2/a.json would count as inside /w. A link to nothing has an
    // empty canonical path and is refused.
    return !workspace.isEmpty() && !target.isEmpty() && target.startsWith(workspace + QLatin1Char('/'));
}

} // namespace

namespace {
bool readAllBounded(QFile &file, const QString &path, QByteArray &bytes, QString &error);
} // namespace

// The order of the checks decides the answer. exists() follows links, so a dangling link looks
// absent; isSymLink() keeps it from being called Missing, and it ends as OutsideWorkspace. A link
// within the workspace is then judged by its target's type and size. A file of exactly
// kMaxJobFileBytes passes.
JobFileProblem jobFileProblem(const QString &path, QString *message)
{
    const QFileInfo info(path);
    JobFileProblem problem = JobFileProblem::None;
    if (path.isEmpty() || (!info.exists() && !info.isSymLink()))
        problem = JobFileProblem::Missing;
    else if (info.isSymLink() && !linkStaysInWorkspace(info))
        problem = JobFileProblem::OutsideWorkspace;
    else if (!info.isFile())
        problem = JobFileProblem::NotRegular;
    else if (info.size() > kMaxJobFileBytes)
        problem = JobFileProblem::TooLarge;
    if (message)
        *message = jobFileProblemText(problem, path);
    return problem;
}

// Gives the whole content or fails with a text in `error`. The check by path comes first since it
// alone looks at where a link leads.
bool readJobFileBytes(const QString &path, QByteArray &bytes, QString &error)
{
    QString message;
    if (jobFileProblem(path, &message) != JobFileProblem::None) {
        error = message;
        return false;
    }
#ifdef Q_OS_UNIX
    // The checks above are repeated on the open file, which may have been
    // swapped meanwhile; a FIFO must not block the open.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = jobFileProblemText(JobFileProblem::Missing, path);
        return false;
    }
    // The descriptor is handed over here and must not be closed by this function afterwards.
    return readOpenedJobFile(fd, path, bytes, error);
#else
    QFile file;
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = jobFileProblemText(JobFileProblem::Missing, path);
        return false;
    }
    return readAllBounded(file, path, bytes, error);
#endif
}

#ifdef Q_OS_UNIX
// Takes over `fd` and closes it on success and on failure. The checks ask the open file itself;
// `path` only serves the messages.
bool readOpenedJobFile(int fd, const QString &path, QByteArray &bytes, QString &error)
{
    QFile file;
    struct stat status;
    JobFileProblem problem = JobFileProblem::None;
    if (::fstat(fd, &status) != 0)
        problem = JobFileProblem::Missing;
    else if (!S_ISREG(status.st_mode))
        problem = JobFileProblem::NotRegular;
    else if (status.st_size > kMaxJobFileBytes)
        problem = JobFileProblem::TooLarge;
    if (problem != JobFileProblem::None) {
        ::close(fd);
        error = jobFileProblemText(problem, path);
        return false;
    }
    // With AutoCloseHandle the QFile closes the descriptor when it goes out of scope, so the paths
    // below need no close of their own.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        error = jobFileProblemText(JobFileProblem::Missing, path);
        return false;
    }
    // The size has passed the limit check, so the reservation is bounded. readAllBounded empties
    // the array with resize(0), which keeps this capacity, where clear() would give it up.
    bytes.reserve(qsizetype(status.st_size));
    return readAllBounded(file, path, bytes, error);
}
#endif

namespace {

// Counts what is really read instead of relying on the size reported earlier, so a file that grows
// meanwhile is still held to the limit. On failure `bytes` is emptied, and the caller does not get
// half a job.
bool readAllBounded(QFile &file, const QString &path, QByteArray &bytes, QString &error)
{
    // In steps, so that nothing is allocated ahead of what the file holds.
    bytes.resize(0);
    char chunk[64 * 1024];
    for (;;) {
        const qint64 count = file.read(chunk, qint64(sizeof chunk));
        if (count < 0) {
            bytes.clear();
            error = jobFileProblemText(JobFileProblem::Missing, path);
            return false;
        }
        if (count == 0)
            return true;
        // Tested before the append, so the array does not grow past the limit even for one chunk.
        if (bytes.size() + count > kMaxJobFileBytes) {
            bytes.clear();
            error = jobFileProblemText(JobFileProblem::TooLarge, path);
            return false;
        }
        bytes.append(chunk, qsizetype(count));
    }
}

} // namespace

// On failure `object` keeps its former value. Broken JSON and valid JSON with an array or a bare
// value at the top get the same text.
bool readJsonObjectFile(const QString &path, QJsonObject &object, QString &error)
{
    QByteArray bytes;
    if (!readJobFileBytes(path, bytes, error))
        return false;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        error = QStringLiteral("file '%1' must be a JSON object.").arg(path);
        return false;
    }
    object = document.object();
    return true;
}

// Only looks for a name and creates nothing: the path was free at the moment of the check.
QString freeFilePath(const QString &folder, const QString &fileName)
{
    return folder + QLatin1Char('/') + freeFileName(fileName, [&folder](const QString &name) {
        return QFileInfo::exists(folder + QLatin1Char('/') + name);
    });
}

QString freeFileName(const QString &fileName, const NameTaken &taken)
{
    if (!taken(fileName))
        return fileName;
    // Only the last dot splits the name, so a.tar.gz becomes a.tar-1.gz. A name without a dot gets
    // the counter at its end, and "name." becomes name-1. For ".json" nothing stands before the
    // dot, so the whole name is the base and the result is .json-1.json.
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString before = dot < 0 ? fileName : fileName.left(dot);
    const QString after = dot < 0 ? QString() : fileName.mid(dot + 1);
    const QString base = before.isEmpty() ? fileName : before;
    const QString suffix = after.isEmpty() ? QString() : QLatin1Char('.') + after;
    for (qint64 counter = 1;; ++counter) {
        // The three values go in with one arg() call, so a "%2" inside a file name is kept as text
        // and not filled in.
        const QString candidate = QStringLiteral("%1-%2%3").arg(base, QString::number(counter), suffix);
        if (!taken(candidate))
            return candidate;
    }
}

QString uniqueIncomingJobPath(const QDir &workspace, const QString &requestedName)
{
    // Only the part after the last slash is kept: "../../x.json" becomes x.json. A name ending in
    // a slash leaves nothing and falls back to job.json.
    QString name = requestedName.mid(requestedName.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.trimmed().isEmpty())
        name = QStringLiteral("job.json");
    return freeFilePath(workspace.filePath(QStringLiteral("automation/incoming")), name);
}

// Only the exact value printSpool selects the print spool. A missing queue, or one that is not a
// string, counts as automation.
QString relativeStateFolder(const QJsonObject &job, const QString &state)
{
    const bool printSpool = job.value(QLatin1String("queue")).toString() == QLatin1String("printSpool");
    return (printSpool ? QStringLiteral("print-spool/") : QStringLiteral("automation/")) + state;
}

QString stateFolderForJob(const QDir &workspace, const QJsonObject &job, const QString &state)
{
    return workspace.filePath(relativeStateFolder(job, state));
}

// The queue chooses the folder and the job's fileName the name, with a counter where that name
// already exists there.
QString destinationPathForJob(const QDir &workspace, const QJsonObject &job, const QString &state)
{
    const QString folder = stateFolderForJob(workspace, job, state);
    return folder + QLatin1Char('/') + destinationNameForJob(job, [&folder](const QString &name) {
        return QFileInfo::exists(folder + QLatin1Char('/') + name);
    });
}

QString destinationNameForJob(const QJsonObject &job, const NameTaken &taken)
{
    const QString fileName = jsonText(job.value(QLatin1String("fileName")));
    const QString name = fileName.mid(fileName.lastIndexOf(QLatin1Char('/')) + 1);
    // A print-spool sidecar keeps its ".job.json" ending: the counter goes
    // before it, or the listings would never see the job again.
    const bool printSpool = job.value(QLatin1String("queue")).toString() == QLatin1String("printSpool");
    // With tag.job.json taken this gives tag-1.job.json, where freeFileName would give
    // tag.job-1.json. A name that is nothing but the suffix has no base to number and takes the
    // general way below.
    if (printSpool && name.endsWith(kSidecarSuffix) && name.size() > kSidecarSuffix.size()) {
        if (!taken(name))
            return name;
        const QString base = name.left(name.size() - kSidecarSuffix.size());
        for (qint64 counter = 1;; ++counter) {
            const QString candidate = QStringLiteral("%1-%2%3").arg(base, QString::number(counter), kSidecarSuffix);
            if (!taken(candidate))
                return candidate;
        }
    }
    return freeFileName(name, taken);
}

// Yields letters A to Z, digits, underscore, dot and dash, at most 96 characters: " Order 12/#7 "
// is trimmed, becomes Order-12--7 and then Order-12-7. Only a text that is empty after trimming
// gives the fallback, which is returned unchanged; "###" gives a single dash.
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
    // Without this an empty id would match an object whose jobId is an empty string.
    if (jobId.isEmpty())
        return false;
    const QJsonValue value = object.value(QLatin1String("jobId"));
    // The type counts as well: a jobId stored as the number 7 does not match "7".
    return value.isString() && value.toString() == jobId;
}

// Names the program beside the running one without checking that it exists. applicationDirPath()
// needs the QCoreApplication to have been created.
QString defaultBatchExecutablePath()
{
#ifdef Q_OS_WIN
    const QString name = QStringLiteral("orvo-label-batch.exe");
#else
    const QString name = QStringLiteral("orvo-label-batch");
#endif
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

namespace {

QString lockInUseText(const QString &workspace, const QString &holder)
{
    return QStringLiteral("workspace '%1' is in use by another server (%2); "
                          "run one long-running server per workspace.").arg(workspace, holder);
}

QString lockUnusableText(const QString &workspace, const QString &lockPath, const QString &why,
                         const QString &remedy)
{
    return QStringLiteral("could not lock workspace '%1': '%2' %3; %4").arg(workspace, QDir::toNativeSeparators(lockPath), why, remedy);
}

} // namespace

#ifdef Q_OS_UNIX

// Reads back the note written by lockNote: "4711", a program name and "host1" on three lines give
// "process 4711 on host1". A fourth line, if present, is returned as `kind`. The file may hold
// anything, so the process is named only with a positive number and a host of 1 to 255 visible
// ASCII characters; otherwise the text names the lock file and the pid is 0.
QString lockFileHolder(int fd, const QString &lockPath, qint64 *pidOut, QByteArray *kind)
{
    char text[512];
    // pread leaves the file position alone. Lines missing from a short or empty file come out
    // empty through value().
    const ssize_t count = ::pread(fd, text, sizeof text, 0);
    const QList<QByteArray> lines = count > 0 ? QByteArray(text, int(count)).split('\n') : QList<QByteArray>();
    bool numeric = false;
    const qint64 pid = lines.value(0).trimmed().toLongLong(&numeric);
    const QByteArray host = lines.value(2).trimmed();
    const bool printable = !host.isEmpty() && host.size() <= 255
        && std::all_of(host.cbegin(), host.cend(), [](char c) { return c > ' ' && c < 0x7f; });
    if (pidOut)
        *pidOut = numeric && pid > 0 && printable ? pid : 0;
    if (kind)
        *kind = lines.value(3).trimmed();
    if (numeric && pid > 0 && printable)
        return QStringLiteral("process %1 on %2").arg(pid).arg(QString::fromLatin1(host));
    return QStringLiteral("lock file '%1'").arg(QDir::toNativeSeparators(lockPath));
}

// Whose a file is: "user 'name' (uid N)", or "uid N" without a name.
QString ownerText(uid_t uid)
{
    // A uid without an entry makes the call return 0 with `found` still null, so both are tested.
    // A failing call, as when the buffer is too small, also falls back to the bare number.
    passwd entry{};
    passwd *found = nullptr;
    char buffer[4096];
    if (::getpwuid_r(uid, &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_name && *found->pw_name)
        return QStringLiteral("user '%1' (uid %2)").arg(QString::fromLocal8Bit(found->pw_name), QString::number(qulonglong(uid)));
    return QStringLiteral("uid %1").arg(qulonglong(uid));
}

namespace {

// A lock file closed to others after the fact bears the sticky bit (which
// means nothing else for a file) until it is replaced: a descriptor opened
// before may still lock it.
constexpr mode_t kClosedLate = S_ISVTX;

// Whether a lock file lets in only those who may change the queues: its
// owner is this process's user or the folder's, others have no access, and
// the group has access only where the folder is shared with that group.
bool lockFileClosed(const struct stat &file, const struct stat &folder)
{
    // Both parts are needed: a file 0660 in a folder 0770 of the same group is accepted, but in a
    // folder 0755 it is not, as the group may not change the queues there.
    const bool sharedGroup = (folder.st_mode & S_IWGRP) && file.st_gid == folder.st_gid;
    if (file.st_mode & (S_IRWXO | kClosedLate))
        return false;
    if ((file.st_mode & S_IRWXG) && !sharedGroup)
        return false;
    return file.st_uid == ::geteuid() || file.st_uid == folder.st_uid || sharedGroup;
}

// Gives a lock file of ours the access of its folder: 0660 with the folder's
// group where the folder is shared with it, else 0600, whatever the umask.
void giveLockAccess(int fd, const struct stat &folder, mode_t extra = 0)
{
    // Starts from owner access only and adds the group only once the file is known to belong to
    // the folder's group. If fchown is refused, the file stays closed to the group.
    mode_t mode = S_IRUSR | S_IWUSR | extra;
    struct stat file;
    if ((folder.st_mode & S_IWGRP) && ::fstat(fd, &file) == 0
        && (file.st_gid == folder.st_gid || ::fchown(fd, uid_t(-1), folder.st_gid) == 0))
        mode |= S_IRGRP | S_IWGRP;
    // A refusal is tolerated. A file just created was opened with 0600 at most, and an older one
    // is marked stale by the caller either way.
    const bool given = ::fchmod(fd, mode) == 0;
    Q_UNUSED(given);
}

} // namespace

// Returns an open descriptor that is not locked yet and belongs to the caller, or -1 with `error`
// set. The file is reached through `dirFd` and `name`; `path` only appears in messages. When
// `stale` comes back true, the caller must replace the file once it holds the lock.
int openLockFileAt(int dirFd, const char *name, const QString &workspace, const QString &path,
                   const QString &remedy, QString &error, bool *stale)
{
    if (stale)
        *stale = false;
    struct stat entry;
    // Looked at before opening to name the obstacle clearly. The entry may change right after, so
    // O_NOFOLLOW and the fstat below check again.
    if (::fstatat(dirFd, name, &entry, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(entry.st_mode)) {
        error = lockUnusableText(workspace, path, S_ISLNK(entry.st_mode) ? QStringLiteral("is a symbolic link")
                                                                         : QStringLiteral("is not a regular file"),
                                 remedy);
        return -1;
    }
    // Never blocks, never follows a link, never takes a terminal. A file
    // made here is closed to others from the start.
    const int flags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    bool created = false;
    int fd = -1;
    // Exclusive creation tells whether the file is ours. If it exists it is opened plainly, and if
    // it vanished in between, as when another server stops, the next round tries to create it
    // again. Errors other than ENOENT end the loop.
    for (int attempt = 0; attempt < 3 && fd < 0; ++attempt) {
        fd = ::openat(dirFd, name, flags | O_CREAT | O_EXCL, 0600);
        created = fd >= 0;
        if (fd < 0 && errno == EEXIST)
            fd = ::openat(dirFd, name, flags);
        if (fd < 0 && errno != ENOENT)
            break;
    }
    if (fd < 0) {
        // Saved at once, since the calls below may overwrite errno. With O_NOFOLLOW, ELOOP means
        // that the name has become a link since the first look.
        const int why = errno;
        const bool denied = why == EACCES || why == EPERM || why == EROFS;
        if (why == ELOOP) {
            error = lockUnusableText(workspace, path, QStringLiteral("is a symbolic link"), remedy);
        } else if (denied && ::fstatat(dirFd, name, &entry, AT_SYMLINK_NOFOLLOW) == 0) {
            // There, but not ours to open: someone else's, or closed to us.
            error = QStringLiteral("could not lock workspace '%1': '%2' cannot be opened (%3); it belongs to %4.")
                        .arg(workspace, QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(why)),
                             ownerText(entry.st_uid));
        } else if (denied) {
            error = QStringLiteral("could not lock workspace '%1': no permission to create '%2'.")
                        .arg(workspace, QDir::toNativeSeparators(path));
        } else {
            error = QStringLiteral("could not lock workspace '%1': '%2' cannot be opened (%3).")
                        .arg(workspace, QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(why)));
        }
        return -1;
    }
    struct stat opened;
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        error = lockUnusableText(workspace, path, QStringLiteral("is not a regular file"), remedy);
        return -1;
    }
    // A hard link to a file elsewhere: that file would be truncated.
    if (opened.st_nlink > 1) {
        ::close(fd);
        error = lockUnusableText(workspace, path, QStringLiteral("has more than one link"), remedy);
        return -1;
    }
    struct stat folder;
    if (::fstat(dirFd, &folder) != 0) {
        ::close(fd);
        error = lockUnusableText(workspace, path, QStringLiteral("lies in a folder that cannot be read"), remedy);
        return -1;
    }
    // Only a new file gets the folder's access here. One that already passes lockFileClosed is
    // left as it is.
    if (created) {
        giveLockAccess(fd, folder);
    } else if (!lockFileClosed(opened, folder)) {
        // Left open to others (by an older version, say): closed to them
        // now, and to be replaced by its next holder.
        if (opened.st_uid == ::geteuid())
            giveLockAccess(fd, folder, kClosedLate);
        // Set also for a file of another user, whose mode is not touched here.
        if (stale)
            *stale = true;
    }
    return fd;
}

// Called with the lock on the old file held. On success the old descriptor is closed and `fd` is
// the new file, already locked; on failure `fd` is unchanged and remains the caller's to close.
bool replaceLockFileAt(int dirFd, const char *name, int &fd, const QString &workspace, const QString &path,
                       QString &error)
{
    struct stat folder;
    int fresh = -1;
    QByteArray temporary;
    int why = 0;
    if (::fstat(dirFd, &folder) == 0) {
        for (int attempt = 0; attempt < 10 && fresh < 0; ++attempt) {
            // Looks like .server.lock.4711-9af3.tmp. It lies in the same folder because the rename
            // below must replace the old file in one step. Should the name exist, another random
            // number is tried, up to ten times.
            temporary = QByteArray(".") + name + '.' + QByteArray::number(QCoreApplication::applicationPid()) + '-'
                + QByteArray::number(QRandomGenerator::global()->generate(), 16) + ".tmp";
            fresh = ::openat(dirFd, temporary.constData(),
                             O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
            why = errno;
            if (fresh < 0 && why != EEXIST)
                break;
        }
    } else {
        why = errno;
    }
    if (fresh >= 0) {
        // Access is set and the lock taken before the rename, so the file is never seen under the
        // lock's name while unlocked.
        giveLockAccess(fresh, folder);
        // Nobody else knows the file yet: the lock is ours at once.
        if (::flock(fresh, LOCK_EX | LOCK_NB) == 0 && ::renameat(dirFd, temporary.constData(), dirFd, name) == 0) {
            ::close(fd);
            // Closing the old file freed its lock. A server that had it open may now lock it, but
            // lockFileStillNamed then finds another file under the name.
            fd = fresh;
            return true;
        }
        // Kept before the cleanup, which may change errno.
        why = errno;
        ::unlinkat(dirFd, temporary.constData(), 0);
        ::close(fresh);
    }
    error = QStringLiteral("could not lock workspace '%1': '%2' can be opened by other users and cannot be "
                           "replaced (%3); remove it and run again.")
                .arg(workspace, QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(why)));
    return false;
}

// Device and inode together identify a file. The answer is false when the name is gone, and also
// when it has become a link, which is not followed.
bool lockFileStillNamed(int dirFd, const char *name, int fd)
{
    struct stat opened;
    struct stat named;
    return ::fstat(fd, &opened) == 0 && ::fstatat(dirFd, name, &named, AT_SYMLINK_NOFOLLOW) == 0
        && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

#endif

// The order of the lines is fixed, because lockFileHolder takes the pid from the first and the
// host from the third.
QString lockNote()
{
    return QString::number(QCoreApplication::applicationPid()) + QLatin1Char('\n') + QCoreApplication::applicationName()
        + QLatin1Char('\n') + QSysInfo::machineHostName() + QLatin1Char('\n');
}

// Does not wait: a workspace in use gives null and a text naming the holder. The logs folder must
// exist already, as it is not created here. The lock lasts as long as the returned object.
std::unique_ptr<WorkspaceLock> lockWorkspace(const QString &workspacePath, QString &error)
{
    const QString workspace = QDir(workspacePath).absolutePath();
    QString problem;
    const QString logs = workspaceFolderPath(workspace, QStringLiteral("logs"), &problem);
    if (logs.isEmpty()) {
        error = QStringLiteral("could not lock workspace '%1': %2").arg(workspace, problem);
        return nullptr;
    }
    const QString path = logs + QStringLiteral("/server.lock");
    // Created early so that its destructor closes the folder descriptor on each early return
    // below.
    std::unique_ptr<WorkspaceLock> lock(new WorkspaceLock);
#ifdef Q_OS_UNIX
    // The lock is the system's lock on the open file: it ends with the
    // process, however it ends. What the file holds only names the holder;
    // a file left by a server that died is taken over whatever it holds.
    // The file is reached through the logs folder opened without following a
    // link, kept open with the lock, never by the folder's name.
    WorkspaceFolder logsFolder;
    if (!logsFolder.open(workspace, QStringLiteral("logs"), &problem)) {
        error = QStringLiteral("could not lock workspace '%1': %2").arg(workspace, problem);
        return nullptr;
    }
    // A duplicate gives the lock a descriptor of its own, apart from that of logsFolder. The
    // close-on-exec flag keeps it from programs started later.
    lock->m_dirFd = ::fcntl(logsFolder.descriptor(), F_DUPFD_CLOEXEC, 0);
    const int dirFd = lock->m_dirFd;
    const char *const native = "server.lock";
    const QString remedy = QStringLiteral("remove it and start the server again.");
    // A round is repeated only when the file locked is no longer the one bearing the name; other
    // failures return at once.
    for (int attempt = 0; attempt < 10; ++attempt) {
        bool stale = false;
        int fd = openLockFileAt(dirFd, native, workspace, path, remedy, error, &stale);
        if (fd < 0)
            return nullptr;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            // Read before other calls can change errno. EWOULDBLOCK alone means that somebody else
            // holds the lock, and only then is the note consulted.
            const int why = errno;
            if (why == EWOULDBLOCK) {
                error = lockInUseText(workspace, lockFileHolder(fd, path));
            } else {
                error = QStringLiteral("could not lock workspace '%1': '%2' cannot be locked (%3).")
                            .arg(workspace, QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(why)));
            }
            ::close(fd);
            return nullptr;
        }
        // A holder that stopped meanwhile removed the file it had locked:
        // the lock must be on the file that bears the name now.
        if (!lockFileStillNamed(dirFd, native, fd)) {
            ::close(fd);
            continue;
        }
        if (stale && !replaceLockFileAt(dirFd, native, fd, workspace, path, error)) {
            ::close(fd);
            return nullptr;
        }
        // Written only with the lock held, or the note of a running server would be wiped. The
        // file is emptied first, since a shorter note would leave the tail of a longer one behind.
        const QByteArray holder = lockNote().toUtf8();
        if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, holder.constData(), size_t(holder.size()), 0) != holder.size()) {
            // The lock holds without the note; only the name of the holder is missing.
            reportOnce(QStringLiteral("could not write the holder into '%1'.").arg(QDir::toNativeSeparators(path)));
        }
        lock->m_path = path;
        // Set only now that the lock is held: the destructor removes the file by name when it has
        // this descriptor, and after a failed attempt that would be another server's file.
        lock->m_fd = fd;
        return lock;
    }
    // Reached after ten rounds in which the file lost its name between opening and checking.
    error = QStringLiteral("could not lock workspace '%1': '%2' keeps changing.").arg(workspace, QDir::toNativeSeparators(path));
    return nullptr;
#else
    lock->m_portable = std::make_unique<QLockFile>(path);
    // Only a holder whose process is gone makes the lock stale, however old.
    lock->m_portable->setStaleLockTime(0);
    // Zero means one try without waiting, as with LOCK_NB above.
    if (lock->m_portable->tryLock(0))
        return lock;
    qint64 pid = 0;
    QString host;
    QString application;
    // LockFailedError means that the lock is held by someone else. If the holder cannot be read
    // from the file, the next branch names the lock file instead; other errors mean that it could
    // not be created.
    if (lock->m_portable->error() == QLockFile::LockFailedError && lock->m_portable->getLockInfo(&pid, &host, &application))
        error = lockInUseText(workspace, QStringLiteral("process %1 on %2").arg(pid).arg(host));
    else if (lock->m_portable->error() == QLockFile::LockFailedError)
        error = lockInUseText(workspace, QStringLiteral("lock file '%1'").arg(QDir::toNativeSeparators(path)));
    else
        error = QStringLiteral("could not lock workspace '%1': '%2' cannot be created.").arg(workspace, QDir::toNativeSeparators(path));
    return nullptr;
#endif
}

// Where QLockFile is used, the member releases the lock in its own destructor.
WorkspaceLock::~WorkspaceLock()
{
#ifdef Q_OS_UNIX
    if (m_fd >= 0) {
        // Removed while still held, so that no other server locks the old file.
        ::unlinkat(m_dirFd, "server.lock", 0);
        ::close(m_fd);
    }
    // Closed last, because the removal above goes through this descriptor. It may be open without
    // a lock when lockWorkspace gave up halfway.
    if (m_dirFd >= 0)
        ::close(m_dirFd);
#endif
}

} // namespace orvo::server
