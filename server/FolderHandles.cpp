/*
 * Holds a workspace folder open and does file work relative to that open folder, so that a path is
 * checked once, in WorkspaceFolder::open, and not trusted again by name. The free functions take
 * such an open folder and a name in it; on Unix they pass its descriptor to the *at system calls,
 * elsewhere they fall back to paths. A closed folder yields a failure, false or an empty list.
 * Writes go through a hidden temporary file and a rename, and moves never replace an entry. After
 * a move between folders, stillAtPath opens the path anew to see whether it still leads to the
 * same folder.
 */
#include "server/FolderHandles.h"

#include "server/ServerCommon.h"
#include "server/Workspace.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orvo::server {

namespace {

using orvo::files::FolderError;
using orvo::files::WriteResult;
using orvo::files::isPlainName;
#ifdef Q_OS_UNIX
using orvo::files::isSymLinkAt;
using orvo::files::renameNoReplaceAt;
#endif

QString swappedText(const QString &path)
{
    return QStringLiteral("Folder %1 was replaced while the server was using it; a workspace folder must stay "
                          "a real folder inside the workspace.")
        .arg(QDir::toNativeSeparators(path));
}

#ifdef Q_OS_UNIX

// The system calls take bytes in the file system's encoding. Where the result is used as a
// temporary, its constData() lives only until the end of that call, so keep it in a variable when
// the pointer is needed longer.
QByteArray nativeName(const QString &name)
{
    return QFile::encodeName(name);
}


// For "a.json" in process 4242 this gives ".a.json.4242.tmp". The process id keeps two processes
// from sharing a temporary file, and the fixed pattern lets writeFileAt remove a leftover before
// it creates the file.
QString hiddenTemporaryName(const QString &name)
{
    return QLatin1Char('.') + name + QLatin1Char('.') + QString::number(QCoreApplication::applicationPid())
        + QLatin1String(".tmp");
}

#endif

} // namespace

// The object is the sole owner of its descriptor, which is why copying is deleted: a copy would
// close it twice. Outside Unix m_fd is only an open marker and must not be closed.
WorkspaceFolder::~WorkspaceFolder()
{
#ifdef Q_OS_UNIX
    if (m_fd >= 0)
        ::close(m_fd);
#endif
}

bool WorkspaceFolder::open(const QString &workspace, const QString &folder, QString *problem, FolderError *why)
{
    // Fills whichever outputs the caller asked for and returns false, so that each failure can be
    // written as one return. Only errors that lead out of the workspace reach the error output; a
    // missing folder is left to the caller.
    auto fail = [&](FolderError error, const QString &entry) {
        const QString text = orvo::files::folderErrorText(error, entry);
        if (leadsOutside(error))
            reportOnce(text);
        if (problem)
            *problem = text;
        if (why)
            *why = error;
        return false;
    };
    if (why)
        *why = FolderError::None;
#ifdef Q_OS_UNIX
    // An object may be opened again. The old descriptor is released first, and -1 makes isOpen()
    // false if a check below fails and keeps the destructor from closing the number a second time.
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
#endif
    // A system call ends a path at the first NUL, so the text checked and the folder opened would
    // differ. An empty workspace would make QDir mean the current directory.
    if (workspace.isEmpty() || workspace.contains(QChar(0)) || folder.contains(QChar(0)))
        return fail(FolderError::Outside, folder);
    const QString base = QDir::cleanPath(QDir(workspace).absolutePath());
    // An absolute folder is taken as it is, a relative one is joined to the root. The cleaning
    // removes ".." from the text before the comparison below, which would otherwise accept
    // "/srv/ws/../other".
    const QString target = QDir::cleanPath(QDir(base).absoluteFilePath(folder));
    // The closing slash keeps siblings out: with base "/srv/ws", the folder "../ws2" becomes
    // "/srv/ws2", which starts with "/srv/ws" but not with "/srv/ws/". A base of "/" already ends
    // in one.
    const QString prefix = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
    if (target != base && !target.startsWith(prefix))
        return fail(FolderError::Outside, target);
    m_workspace = base;
    m_path = target;
#ifdef Q_OS_UNIX
    // The root may be a link the user chose; every name below it is opened
    // without following one, each relative to the folder opened before.
    int fd = ::open(nativeName(base).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return fail(FolderError::Missing, base);
    QString current = base;
    // With base "/srv/ws", the target "/srv/ws/a/b" gives the names "a" and "b". The workspace
    // itself gives none, and the root's descriptor is then kept as the result.
    const QStringList names = target == base ? QStringList()
                                             : target.mid(prefix.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // In each round fd is the deepest folder opened so far and the only descriptor held. It may be
    // closed only after the next name has been opened, or looked up, relative to it.
    for (const QString &name : names) {
        current = current.endsWith(QLatin1Char('/')) ? current + name : current + QLatin1Char('/') + name;
        const QByteArray native = nativeName(name);
        const int next = ::openat(fd, native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0) {
            struct stat entry;
            // A second look, without following a link, sorts the failure into missing, linked or
            // not a folder. It needs the parent's descriptor, so it comes before the close.
            const bool exists = ::fstatat(fd, native.constData(), &entry, AT_SYMLINK_NOFOLLOW) == 0;
            ::close(fd);
            if (!exists)
                return fail(FolderError::Missing, current);
            if (S_ISLNK(entry.st_mode))
                return fail(FolderError::Linked, current);
            // A real folder that still could not be opened, for instance for lack of permission,
            // counts as Missing.
            return fail(S_ISDIR(entry.st_mode) ? FolderError::Missing : FolderError::NotAFolder, current);
        }
        ::close(fd);
        fd = next;
    }
    // Device and inode are read from the open descriptor, not from the path, so they describe the
    // very folder held here. sameAs compares them later.
    struct stat status;
    if (::fstat(fd, &status) != 0) {
        ::close(fd);
        return fail(FolderError::Missing, target);
    }
    // From here the object owns the descriptor; the failures above had to close it themselves.
    m_fd = fd;
    m_device = quint64(status.st_dev);
    m_inode = quint64(status.st_ino);
    return true;
#else
    FolderError error = FolderError::None;
    QString entry;
    if (orvo::files::folderInside(base, target, false, &error, &entry).isEmpty())
        return fail(error, entry);
    // No descriptor exists here; 0 only makes isOpen() true.
    m_fd = 0;
    return true;
#endif
}

// An inode number is unique only within its device, so both are compared. As long as both
// descriptors are open, neither inode can be given to a new folder.
bool WorkspaceFolder::sameAs(const WorkspaceFolder &other) const
{
#ifdef Q_OS_UNIX
    return isOpen() && other.isOpen() && m_device == other.m_device && m_inode == other.m_inode;
#else
    // The canonical path is empty for a folder that no longer exists; without the check for that,
    // two vanished folders would count as the same.
    const QString mine = QFileInfo(m_path).canonicalFilePath();
    return isOpen() && other.isOpen() && !mine.isEmpty() && mine == QFileInfo(other.m_path).canonicalFilePath();
#endif
}

bool WorkspaceFolder::contains(const QString &name) const
{
#ifdef Q_OS_UNIX
    struct stat entry;
    return isOpen() && ::fstatat(m_fd, nativeName(name).constData(), &entry, AT_SYMLINK_NOFOLLOW) == 0;
#else
    const QFileInfo info(filePath(name));
    // exists() follows a link and is false for a dangling one, hence the second test.
    return info.exists() || info.isSymLink();
#endif
}

// Flag 0 follows a link, unlike the lookup in contains(): a dangling link is contained but has
// size -1.
qint64 WorkspaceFolder::fileSize(const QString &name) const
{
#ifdef Q_OS_UNIX
    struct stat entry;
    if (!isOpen() || ::fstatat(m_fd, nativeName(name).constData(), &entry, 0) != 0)
        return -1;
    return qint64(entry.st_size);
#else
    const QFileInfo info(filePath(name));
    return info.exists() ? info.size() : -1;
#endif
}

// Opens the stored path again with all the checks of open() and compares the two folders. A link
// put in the path fails in open(), which words the problem; another real folder in its place opens
// well and is caught by the comparison.
bool WorkspaceFolder::stillAtPath(QString *problem) const
{
    WorkspaceFolder again;
    if (!again.open(m_workspace, m_path, problem))
        return false;
    if (again.sameAs(*this))
        return true;
    if (problem)
        *problem = swappedText(m_path);
    // open() succeeded in this case and so reported nothing itself.
    reportOnce(swappedText(m_path));
    return false;
}

QList<FolderEntry> entriesAt(const WorkspaceFolder &folder)
{
    QList<FolderEntry> entries;
    if (!folder.isOpen())
        return entries;
#ifdef Q_OS_UNIX
    // The listing reads a descriptor of its own, from the folder's start.
    const int fd = ::openat(folder.descriptor(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return entries;
    // On success the stream takes over the descriptor and closedir() closes it; only a failed
    // fdopendir() leaves the close to this function.
    DIR *dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return entries;
    }
    while (const dirent *item = ::readdir(dir)) {
        const QString name = QFile::decodeName(item->d_name);
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        FolderEntry entry;
        entry.name = name;
        struct stat status;
        // An entry that vanishes between the listing and this lookup stays in the list with its
        // defaults: neither regular nor a link, modified at 0.
        if (::fstatat(folder.descriptor(), item->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0) {
            entry.regular = S_ISREG(status.st_mode);
            entry.link = S_ISLNK(status.st_mode);
            // Whole milliseconds, the rest cut off: 12 s and 345678901 ns give 12000 + 345 =
            // 12345.
            entry.modifiedMs = qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
        }
        entries.append(entry);
    }
    ::closedir(dir);
#else
    const QFileInfoList infos = QDir(folder.path()).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                                  | QDir::NoDotAndDotDot);
    for (const QFileInfo &info : infos)
        entries.append({info.fileName(), info.isFile() && !info.isSymLink(),
                        info.lastModified().toMSecsSinceEpoch(), info.isSymLink()});
#endif
    return entries;
}

bool isRegularFileAt(const WorkspaceFolder &folder, const QString &name)
{
#ifdef Q_OS_UNIX
    struct stat entry;
    return folder.isOpen() && isPlainName(name)
        && ::fstatat(folder.descriptor(), nativeName(name).constData(), &entry, AT_SYMLINK_NOFOLLOW) == 0
        && S_ISREG(entry.st_mode);
#else
    const QFileInfo info(folder.filePath(name));
    return folder.isOpen() && info.isFile() && !info.isSymLink();
#endif
}

orvo::files::AppendResult appendFileAt(const WorkspaceFolder &folder, const QString &name, const QByteArray &bytes)
{
    using orvo::files::AppendResult;
#ifdef Q_OS_UNIX
    if (!folder.isOpen() || !isPlainName(name))
        return AppendResult::OpenFailed;
    return orvo::files::appendToFileAt(folder.descriptor(), nativeName(name).constData(), bytes);
#else
    return folder.isOpen() ? orvo::files::appendToFile(folder.filePath(name), bytes) : AppendResult::OpenFailed;
#endif
}

bool readRegularFileAt(const WorkspaceFolder &folder, const QString &name, QByteArray &bytes, QString &error)
{
    const QString path = folder.filePath(name);
#ifdef Q_OS_UNIX
    if (!folder.isOpen() || !isPlainName(name)) {
        error = jobFileProblemText(JobFileProblem::Missing, path);
        return false;
    }
    // O_NONBLOCK keeps the open from waiting for a writer when the name is a FIFO.
    const int fd = ::openat(folder.descriptor(), nativeName(name).constData(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // O_NOFOLLOW makes the open of a link fail with ELOOP, which is told as NotRegular; other
        // failures are told as Missing.
        error = jobFileProblemText(errno == ELOOP ? JobFileProblem::NotRegular : JobFileProblem::Missing, path);
        return false;
    }
    return readOpenedJobFile(fd, path, bytes, error);
#else
    if (QFileInfo(path).isSymLink()) {
        error = jobFileProblemText(JobFileProblem::NotRegular, path);
        return false;
    }
    return readJobFileBytes(path, bytes, error);
#endif
}

// On Unix the test for a free name and the rename are one step, so two processes cannot both win
// the same target name. Taken is the one result for which another name is worth trying, and
// moveBetweenFolders relies on that.
MoveAtResult moveAt(const WorkspaceFolder &from, const QString &fromName, const WorkspaceFolder &to,
                    const QString &toName)
{
#ifdef Q_OS_UNIX
    if (!from.isOpen() || !to.isOpen() || !isPlainName(fromName) || !isPlainName(toName))
        return MoveAtResult::Failed;
    const QByteArray source = nativeName(fromName);
    const QByteArray target = nativeName(toName);
    if (renameNoReplaceAt(from.descriptor(), source.constData(), to.descriptor(), target.constData()))
        return MoveAtResult::Moved;
    // errno belongs to the rename just above; a call put in between could overwrite it.
    if (errno == EEXIST || errno == ENOTEMPTY)
        return MoveAtResult::Taken;
    return errno == ENOENT ? MoveAtResult::Gone : MoveAtResult::Failed;
#else
    if (!from.isOpen() || !to.isOpen())
        return MoveAtResult::Failed;
    if (to.contains(toName))
        return MoveAtResult::Taken;
    if (QFile::rename(from.filePath(fromName), to.filePath(toName)))
        return MoveAtResult::Moved;
    // The rename gives no reason here, so a look at the source tells a vanished file from a failed
    // move.
    return from.contains(fromName) ? MoveAtResult::Failed : MoveAtResult::Gone;
#endif
}

// Flag 0 removes files and links but not folders, and a link goes without touching what it names.
bool removeAt(const WorkspaceFolder &folder, const QString &name)
{
#ifdef Q_OS_UNIX
    return folder.isOpen() && isPlainName(name) && ::unlinkat(folder.descriptor(), nativeName(name).constData(), 0) == 0;
#else
    return folder.isOpen() && QFile::remove(folder.filePath(name));
#endif
}

// The file's contents are flushed before the folder's entries, so that the name does not reach the
// disk ahead of its data. Failures are not reported, and outside Unix nothing is done.
void flushAt(const WorkspaceFolder &folder, const QString &name)
{
#ifdef Q_OS_UNIX
    if (!folder.isOpen())
        return;
    if (!name.isEmpty() && isPlainName(name)) {
        const int fd = ::openat(folder.descriptor(), nativeName(name).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }
    ::fsync(folder.descriptor());
#else
    Q_UNUSED(folder);
    Q_UNUSED(name);
#endif
}

// On Opened the caller owns the descriptor and must close it. Outside Unix the result is always
// Failed.
OpenedFile openRegularFileAt(const WorkspaceFolder &folder, const QString &name, int &descriptor)
{
    descriptor = -1;
#ifdef Q_OS_UNIX
    if (!folder.isOpen() || !isPlainName(name))
        return OpenedFile::Failed;
    const int fd = ::openat(folder.descriptor(), nativeName(name).constData(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ELOOP ? OpenedFile::NotRegular : OpenedFile::Failed;
    struct stat status;
    // The type is taken from the opened file, so swapping the name after the open cannot change
    // the answer.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return OpenedFile::NotRegular;
    }
    descriptor = fd;
    return OpenedFile::Opened;
#else
    Q_UNUSED(folder);
    Q_UNUSED(name);
    return OpenedFile::Failed;
#endif
}

bool fileOpenSomewhere(const WorkspaceFolder &folder, const QString &name)
{
#ifdef Q_OS_LINUX
    if (!folder.isOpen() || !isPlainName(name))
        return false;
    const int fd = ::openat(folder.descriptor(), nativeName(name).constData(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // A missing name or a link is no file held open; other failures, such as a refused permission,
    // count as open, so that the file is kept.
    if (fd < 0)
        return errno != ENOENT && errno != ELOOP;
    // A write lease is granted only while no other descriptor is open.
    const bool alone = ::fcntl(fd, F_SETLEASE, F_WRLCK) == 0;
    // The lease is given back at once; while it stands, another process opening the file would
    // have to wait for it to be broken.
    if (alone)
        ::fcntl(fd, F_SETLEASE, F_UNLCK);
    // errno means something only when the lease was refused. EINVAL is taken as a file that
    // supports no leases and answers false; another refusal, such as EAGAIN for a file in use,
    // answers true.
    const bool unsupported = !alone && errno == EINVAL;
    ::close(fd);
    return !alone && !unsupported;
#else
    Q_UNUSED(folder);
    Q_UNUSED(name);
    return false;
#endif
}

bool isLinkAt(const WorkspaceFolder &folder, const QString &name)
{
#ifdef Q_OS_UNIX
    return folder.isOpen() && isPlainName(name) && isSymLinkAt(folder.descriptor(), nativeName(name).constData());
#else
    return folder.isOpen() && QFileInfo(folder.filePath(name)).isSymLink();
#endif
}

bool removeLinkAt(const WorkspaceFolder &folder, const QString &name)
{
    return isLinkAt(folder, name) && removeAt(folder, name);
}

// Creates the temporary file, writes and closes it, checks that its name still holds it, renames
// it, then checks the target name too. Readers of the target thus see the old file or the complete
// new one. FinalizeFailed covers the steps after the close, a taken name among them when
// replaceExisting is false.
WriteResult writeFileAt(const WorkspaceFolder &folder, const QString &name, const QByteArray &bytes,
                        bool replaceExisting)
{
#ifdef Q_OS_UNIX
    if (!folder.isOpen() || !isPlainName(name))
        return WriteResult::OpenFailed;
    const int dir = folder.descriptor();
    const QByteArray target = nativeName(name);
    const QByteArray temporary = nativeName(hiddenTemporaryName(name));
    // Left over from a run that died, or planted: removing a link removes
    // the link itself.
    ::unlinkat(dir, temporary.constData(), 0);
    // O_EXCL refuses a name that exists, a link included, so the bytes go only into a file made
    // here. The umask narrows 0666.
    const int fd = ::openat(dir, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return WriteResult::OpenFailed;
    // A replaced regular file hands its permissions on.
    struct stat previous;
    // The mask drops the file type and keeps the permission bits: 0100640 becomes 0640. fchmod()
    // is not narrowed by the umask, so the old permissions carry over exactly.
    if (replaceExisting && ::fstatat(dir, target.constData(), &previous, AT_SYMLINK_NOFOLLOW) == 0
        && S_ISREG(previous.st_mode))
        ::fchmod(fd, previous.st_mode & 07777);
    // The identity of the file just made, against which holds() compares a name later, when the
    // descriptor is closed.
    struct stat made;
    bool written = ::fstat(fd, &made) == 0;
    const char *data = bytes.constData();
    qint64 left = bytes.size();
    // write() may take only part: of 10 bytes it may accept 4, and the next round starts at the
    // fifth with 6 left. Empty input skips the loop and leaves an empty file.
    while (written && left > 0) {
        const ssize_t count = ::write(fd, data, size_t(left));
        if (count < 0 && errno == EINTR)
            continue;
        // Zero counts as a failure as well, since a write that makes no progress would repeat
        // forever.
        if (count <= 0) {
            written = false;
            break;
        }
        data += count;
        left -= count;
    }
    // Whether the name holds the file written here, not what took its place.
    const auto holds = [&](const QByteArray &name) {
        struct stat entry;
        return ::fstatat(dir, name.constData(), &entry, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(entry.st_mode)
            && entry.st_dev == made.st_dev && entry.st_ino == made.st_ino;
    };
    // Removes the name when it holds this file or a link that took it.
    const auto removeOwn = [&](const QByteArray &name) {
        if (holds(name) || isSymLinkAt(dir, name.constData()))
            ::unlinkat(dir, name.constData(), 0);
    };
    // Some file systems report a failed write only at the close, so its result is checked before
    // the rename makes the file visible.
    if (::close(fd) != 0)
        written = false;
    if (!written) {
        removeOwn(temporary);
        return WriteResult::WriteFailed;
    }
    if (!holds(temporary)) {
        removeOwn(temporary);
        return WriteResult::FinalizeFailed;
    }
    const bool moved = replaceExisting ? ::renameat(dir, temporary.constData(), dir, target.constData()) == 0
                                       : renameNoReplaceAt(dir, temporary.constData(), dir, target.constData());
    if (!moved) {
        removeOwn(temporary);
        return WriteResult::FinalizeFailed;
    }
    // Something took the temporary name between the look and the rename.
    if (!holds(target)) {
        // A link that arrived under the target name is removed; another kind of entry is not this
        // function's file and stays.
        if (isSymLinkAt(dir, target.constData()))
            ::unlinkat(dir, target.constData(), 0);
        return WriteResult::FinalizeFailed;
    }
    return WriteResult::Ok;
#else
    return folder.isOpen() ? orvo::files::writeFileThroughTemporary(folder.filePath(name), bytes, replaceExisting)
                           : WriteResult::OpenFailed;
#endif
}

// `nameIn` has to give a different name once the earlier one exists, or the attempts are used up
// on the same name. `chosenName` is set on failure too, so only Ok makes it the name of a written
// file.
WriteResult writeNewFileAt(const WorkspaceFolder &folder, const std::function<QString()> &nameIn,
                           const QByteArray &bytes, QString &chosenName)
{
    WriteResult result = WriteResult::FinalizeFailed;
    for (int attempt = 0; attempt < 100; ++attempt) {
        chosenName = nameIn();
        result = writeFileAt(folder, chosenName, bytes, false);
        // Another attempt makes sense only when the name is now in use. A failure to finalize with
        // the name still free has another cause, and a new name would not cure it.
        if (result != WriteResult::FinalizeFailed || !folder.contains(chosenName))
            return result;
    }
    return result;
}

// Unlike readRegularFileAt, this follows a link, but accepts it only if the file it leads to lies
// in the workspace.
bool readJobFileAt(const WorkspaceFolder &folder, const QString &name, QByteArray &bytes, QString &error)
{
    const QString path = folder.filePath(name);
#ifdef Q_OS_UNIX
    QString message;
    if (!folder.isOpen() || !isPlainName(name)) {
        error = jobFileProblemText(JobFileProblem::Missing, path);
        return false;
    }
    const QByteArray native = nativeName(name);
    struct stat entry;
    // Remembers whether the name itself is a link; the open below follows it and could no longer
    // tell.
    if (::fstatat(folder.descriptor(), native.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
        error = jobFileProblemText(JobFileProblem::Missing, path);
        return false;
    }
    // Non-blocking, so that a FIFO never holds the read.
    const int fd = ::openat(folder.descriptor(), native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = jobFileProblemText(S_ISLNK(entry.st_mode) ? JobFileProblem::OutsideWorkspace : JobFileProblem::Missing,
                                   path);
        return false;
    }
    // A link must name a file of the same workspace, as the opened file shows.
    if (S_ISLNK(entry.st_mode)) {
#ifdef Q_OS_LINUX
        // The system's own link for the descriptor names the file that was really opened, so
        // changing the job's link after the open does not affect the check.
        const QString opened = QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd)).symLinkTarget();
        // Takes the workspace to be two levels above the folder, as in
        // "/srv/ws/print-spool/processing" to "/srv/ws"; a folder at another depth would be
        // checked against the wrong root. The path is made canonical because the root may be a
        // link, while the opened file's path is already resolved.
        const QString workspace = QFileInfo(QDir::cleanPath(folder.path() + QStringLiteral("/../.."))).canonicalFilePath();
        if (opened.isEmpty() || workspace.isEmpty() || !opened.startsWith(workspace + QLatin1Char('/'))) {
            ::close(fd);
            error = jobFileProblemText(JobFileProblem::OutsideWorkspace, path);
            return false;
        }
#else
        if (jobFileProblem(path, &message) == JobFileProblem::OutsideWorkspace) {
            ::close(fd);
            error = message;
            return false;
        }
#endif
    }
    return readOpenedJobFile(fd, path, bytes, error);
#else
    return readJobFileBytes(path, bytes, error);
#endif
}

// Gone means the source had vanished, for instance because another process moved it. A hundred
// taken names in a row end as Failed. `problem` is filled only for Swapped.
FolderMove moveBetweenFolders(const WorkspaceFolder &from, const QString &name, const WorkspaceFolder &to,
                              const std::function<QString()> &nameIn, QString &movedName, QString &problem)
{
    MoveAtResult result = MoveAtResult::Failed;
    for (int attempt = 0; attempt < 100; ++attempt) {
        movedName = nameIn();
        result = moveAt(from, name, to, movedName);
        if (result != MoveAtResult::Taken)
            break;
    }
    if (result == MoveAtResult::Gone)
        return FolderMove::Gone;
    if (result != MoveAtResult::Moved)
        return FolderMove::Failed;
    // Swapped after it was opened: the file lies in the real folder, wherever
    // that is now; it goes back, so that no record names a place it is not.
    if (!to.stillAtPath(&problem)) {
        // Both moves use the open descriptors, so the file is found in the real folder even though
        // its path now leads elsewhere.
        moveAt(to, movedName, from, name);
        return FolderMove::Swapped;
    }
    return FolderMove::Moved;
}

bool isSoleFileOf(const WorkspaceFolder &folder, const QString &path)
{
    if (!folder.isOpen())
        return false;
#ifdef Q_OS_UNIX
    return orvo::files::isSoleFileAt(folder.descriptor(), path);
#else
    return orvo::files::isSoleFileIn(folder.path(), path);
#endif
}

} // namespace orvo::server
