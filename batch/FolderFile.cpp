/*
 * Creates, fills and names files relative to an opened folder, so that a name swapped by someone
 * else is noticed instead of followed. The usual path is OpenedFolder::open(), then createNew(),
 * writing through the QFile, sync(), setPermissions() and rename(), with remove() called by the
 * user of the object after a failure. On Unix the work hangs on descriptors: the folder's, the
 * file's, and the device and inode pair that tells whether a name still means this file. Elsewhere
 * the same methods work on paths through Qt, and the descriptors are mere markers for open or not.
 * A name held by something else is reported through mTaken as well as the error text.
 */
#include "batch/FolderFile.h"

#include "batch/HandedFolders.h"
#include "plugins-api/AtomicFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif
#endif

namespace orvo::batch {

QString takenNameText(const QString &path)
{
    return QStringLiteral("'%1' was taken by something else; nothing is written, read or renamed through it.")
        .arg(QDir::toNativeSeparators(path));
}

QString sentence(const QString &reason)
{
    return reason.endsWith(QLatin1Char('.')) ? reason : reason + QLatin1Char('.');
}

// Takes an errno value; read errno before any further call can change it.
QString systemReason(int error)
{
    return sentence(QString::fromLocal8Bit(std::strerror(error)));
}

// Rewinds the source but writes from the current position of the target. Blocks are at most 1 MiB:
// a file of 2.5 MiB gives 1, 1 and 0.5 MiB, then an empty block. An empty block means either the
// end or a read error, and atEnd() tells them apart.
bool copyDeviceContent(QIODevice &in, QIODevice &out)
{
    if (!in.seek(0))
        return false;
    for (;;) {
        const QByteArray block = in.read(1 << 20);
        if (block.isEmpty())
            return in.atEnd();
        if (out.write(block) != block.size())
            return false;
    }
}

// Closes only a descriptor that open() made itself; a handed one stays open for its other users.
OpenedFolder::~OpenedFolder()
{
#ifdef Q_OS_UNIX
    if (mOwned && mFd >= 0)
        ::close(mFd);
#endif
}

#ifdef Q_OS_UNIX

namespace {

QByteArray native(const QString &name)
{
    return QFile::encodeName(name);
}

using orvo::files::isPlainName;

bool isLinkAt(int folder, const QByteArray &name)
{
    return orvo::files::isSymLinkAt(folder, name.constData());
}

mode_t processUmask()
{
    // Read once; the mask set meanwhile is the stricter one.
    static const mode_t mask = [] {
        // The mask can be read only by setting it, hence the set and restore. The static value is
        // computed once, so a later change of the process's mask is not seen.
        const mode_t current = ::umask(077);
        ::umask(current);
        return current;
    }();
    return mask;
}

// Inode numbers are unique only within one device, so both must match.
bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Tries to free a name and returns true when it is free afterwards, which includes a name that was
// never there. A link is removed itself, not its target. Anything else must be a regular file of
// this user with a single name and no lock held on it; otherwise it stays and the result is false.
bool clearLeftoverAt(int folder, const QByteArray &name)
{
    struct stat entry;
    if (::fstatat(folder, name.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    if (S_ISLNK(entry.st_mode))
        return ::unlinkat(folder, name.constData(), 0) == 0 || errno == ENOENT;
    if (!S_ISREG(entry.st_mode) || entry.st_uid != ::geteuid() || entry.st_nlink != 1)
        return false;
    // A running program holds a lock on each of its files.
    const int fd = ::openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat opened;
    struct stat now;
    // Each step guards the next: the opened file must be the entry examined above, the lock must
    // be free, and the name must still lead to that file once the lock is held. Only then is it
    // unlinked, with the lock kept until the descriptor is closed.
    const bool cleared = ::fstat(fd, &opened) == 0 && sameFile(opened, entry) && ::flock(fd, LOCK_EX | LOCK_NB) == 0
        && ::fstatat(folder, name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(now, entry)
        && ::unlinkat(folder, name.constData(), 0) == 0;
    ::close(fd);
    return cleared;
}

} // namespace

// Works down from the root: for "/a/b/c" it tries "/a", "/a/b" and "/a/b/c". Each folder is made
// first and looked at only if that fails, so one that another process creates meanwhile does no
// harm. Folders already made stay when a later one fails.
bool makeFolders(const QString &folder, QString &reason)
{
    const QStringList parts = QDir::cleanPath(QDir(folder).absolutePath()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString path;
    for (const QString &part : parts) {
        path += QLatin1Char('/') + part;
        const QByteArray name = native(path);
        if (::mkdir(name.constData(), 0777) == 0)
            continue;
        // Kept because stat() overwrites errno, and the cause to report is that of mkdir().
        const int error = errno;
        struct stat entry;
        if (::stat(name.constData(), &entry) == 0) {
            if (S_ISDIR(entry.st_mode))
                continue;
            reason = systemReason(ENOTDIR);
            return false;
        }
        reason = systemReason(error);
        return false;
    }
    return true;
}

bool OpenedFolder::open(const QString &folder)
{
    mPath = folder;
    // A handed folder takes precedence over its path. Its descriptor is borrowed, so mOwned is not
    // set for it.
    mFd = HandedFolders::descriptor(folder);
    mHanded = mFd >= 0;
    if (mHanded)
        return true;
    // Only passed through, never listed: a drop box opens too.
#if defined(O_PATH)
    const int flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
#elif defined(O_SEARCH)
    const int flags = O_SEARCH | O_DIRECTORY | O_CLOEXEC;
#else
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif
    mFd = ::open(native(QDir(folder).absolutePath()).constData(), flags);
    mError = mFd < 0 ? errno : 0;
    mOwned = mFd >= 0;
    return mOwned;
}

// fpathconf() gives -1 both for an error and for no limit; that and values from 4096 up fall back
// to 255, while a limit of 143 is passed on as 143.
int OpenedFolder::nameMax() const
{
    const long longest = mFd >= 0 ? ::fpathconf(mFd, _PC_NAME_MAX) : -1;
    return longest > 0 && longest < 4096 ? int(longest) : 255;
}

// The QFile does not own the descriptor, so closing it only flushes, and mFd is closed here. A
// file that has a name stays on the disk: whoever gives up on it must call remove() first. An
// unnamed one vanishes with its last descriptor.
FolderFile::~FolderFile()
{
    mFile.close();
    if (mFd >= 0)
        ::close(mFd);
}

QString FolderFile::shownPath(const QString &name) const
{
    return QDir(mFolderPath).filePath(name);
}

// Second half of every way to create a file: expects a fresh mFd and, on failure, closes it and
// sets it back to -1.
bool FolderFile::openFile(QString &error)
{
    struct stat status;
    if (::fstat(mFd, &status) != 0) {
        error = systemReason(errno);
        ::close(mFd);
        mFd = -1;
        return false;
    }
    // While mFd is open the system cannot give this inode to another file, so the pair identifies
    // the file for isAt().
    mDevice = quint64(status.st_dev);
    mInode = quint64(status.st_ino);
    // Tells a stopped run's leftover from the file of a running one.
    ::flock(mFd, LOCK_EX | LOCK_NB);
    if (!mFile.open(mFd, QIODevice::ReadWrite, QFileDevice::DontCloseHandle)) {
        error = mFile.errorString();
        // Must come before the close, as isAt(), which remove() relies on, needs an open
        // descriptor.
        remove();
        ::close(mFd);
        mFd = -1;
        return false;
    }
    return true;
}

bool FolderFile::create(const OpenedFolder &folder, const QString &name, QString &error, bool *taken)
{
    if (taken)
        *taken = false;
    mTaken = false;
    mUnnamed = false;
    // Borrowed from the folder object, which must stay open for as long as this file is renamed,
    // checked or removed.
    mFolder = folder.descriptor();
    mFolderPath = folder.path();
    mName = name;
    if (mFolder < 0 || !isPlainName(name)) {
        error = systemReason(mFolder < 0 ? folder.error() : EINVAL);
        return false;
    }
    // O_EXCL makes an existing name fail instead of opening it. Mode 0600 keeps the content
    // private until setPermissions().
    mFd = ::openat(mFolder, native(name).constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (mFd < 0) {
        if (errno != EEXIST) {
            error = systemReason(errno);
            return false;
        }
        // A link planted at the name goes; what it names stays untouched.
        if (isLinkAt(mFolder, native(name)))
            ::unlinkat(mFolder, native(name).constData(), 0);
        error = takenNameText(shownPath(name));
        mTaken = true;
        if (taken)
            *taken = true;
        return false;
    }
    return openFile(error);
}

// Returning false has two meanings that createNew() depends on: with an empty error, unnamed files
// do not work here and a named one may be tried; with a text, the attempt really failed.
bool FolderFile::createUnnamed(const OpenedFolder &folder, const QString &name, QString &error)
{
    error.clear();
    mTaken = false;
    mFolder = folder.descriptor();
    mFolderPath = folder.path();
    mName = name;
#if defined(Q_OS_LINUX) && defined(O_TMPFILE)
    if (mFolder < 0 || !isPlainName(name)) {
        error = systemReason(mFolder < 0 ? folder.error() : EINVAL);
        return false;
    }
    mFd = ::openat(mFolder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (mFd < 0) {
        // These three are the answers of systems and file systems that do not know O_TMPFILE, so
        // they leave the error empty. A full disk, for instance, does set it.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            error = systemReason(errno);
        return false;
    }
    mUnnamed = true;
    // Without a path to the file it could never get its name.
    if (reopenPath().isEmpty()) {
        ::close(mFd);
        mFd = -1;
        mUnnamed = false;
        return false;
    }
    return openFile(error);
#else
    return false;
#endif
}

// For content that never gets a name: with mFolder at -1, rename() refuses, isAt() is false and
// remove() does nothing.
bool FolderFile::createAnonymous(QString &error)
{
    mTaken = false;
    mFolder = -1;
    mFolderPath.clear();
    mName.clear();
#ifdef Q_OS_LINUX
    mFd = ::memfd_create("orvo-label-batch", MFD_CLOEXEC);
    if (mFd < 0) {
        error = systemReason(errno);
        return false;
    }
#else
    // A file of the temporary folder that loses its name at once.
    for (int attempt = 0; attempt < 100 && mFd < 0; ++attempt) {
        const QByteArray path = native(QDir(QDir::tempPath()).filePath(
            QStringLiteral(".orvo-label-batch-%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'))));
        mFd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (mFd >= 0)
            ::unlink(path.constData());
        else if (errno != EEXIST)
            break;
    }
    if (mFd < 0) {
        // errno still belongs to the failed open, because unlink() runs only after a successful
        // one.
        error = systemReason(errno);
        return false;
    }
#endif
    mUnnamed = true;
    return openFile(error);
}

// With descriptor 7 on Linux this is "/proc/self/fd/7". It is returned only if it really leads to
// this file, so a system without /proc gives an empty text. It holds for this process only, and
// only while mFd is open.
QString FolderFile::reopenPath() const
{
    if (mFd < 0)
        return QString();
#ifdef Q_OS_LINUX
    const QString path = QStringLiteral("/proc/self/fd/%1").arg(mFd);
#else
    const QString path = QStringLiteral("/dev/fd/%1").arg(mFd);
#endif
    struct stat via;
    struct stat own;
    if (::stat(native(path).constData(), &via) != 0 || ::fstat(mFd, &own) != 0 || !sameFile(via, own))
        return QString();
    return path;
}

bool FolderFile::isAt(const QString &name) const
{
    struct stat entry;
    return mFd >= 0 && mFolder >= 0 && isPlainName(name)
        && ::fstatat(mFolder, native(name).constData(), &entry, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(entry.st_mode)
        && quint64(entry.st_dev) == mDevice && quint64(entry.st_ino) == mInode;
}

// Counts what has reached the system, not what the QFile still buffers, so call it after sync().
qint64 FolderFile::size() const
{
    struct stat status;
    return mFd >= 0 && ::fstat(mFd, &status) == 0 ? qint64(status.st_size) : -1;
}

// Two stages: flush() moves Qt's buffer to the system, fsync() moves the system's copy to the
// disk.
bool FolderFile::sync(QString *reason)
{
    if (mFd < 0)
        return false;
    if (!mFile.flush()) {
        if (reason)
            *reason = mFile.errorString();
        return false;
    }
    if (::fsync(mFd) != 0) {
        if (reason)
            *reason = systemReason(errno);
        return false;
    }
    return true;
}

// A negative mode stands for the ordinary permissions of a new file: a mask of 022 gives 0666 &
// ~022 = 0644. fchmod() does not apply the mask by itself, so it is done here.
void FolderFile::setPermissions(int mode)
{
    if (mFd >= 0)
        ::fchmod(mFd, mode >= 0 ? mode_t(mode) : (0666 & ~processUmask()));
}

bool FolderFile::linkName(const QString &target, QString &error)
{
#ifdef Q_OS_LINUX
    const QByteArray to = native(target);
    const auto link = [&] {
        if (::linkat(mFd, "", mFolder, to.constData(), AT_EMPTY_PATH) == 0)
            return true;
        // Stops here so that errno stays EEXIST for the handling below; the second way could not
        // succeed on a taken name either.
        if (errno == EEXIST)
            return false;
        // Without the privilege to link a descriptor: through its path.
        return ::linkat(AT_FDCWD, native(reopenPath()).constData(), mFolder, to.constData(), AT_SYMLINK_FOLLOW) == 0;
    };
    bool linked = link();
    int cause = linked ? 0 : errno;
    // The way to a replaced file may hold what a stopped run left.
    if (!linked && cause == EEXIST && target == mName && clearLeftoverAt(mFolder, to)) {
        // One retry, and only when the target is the name given at creation; a file at any other
        // target is never cleared away.
        linked = link();
        cause = linked ? 0 : errno;
    }
    if (!linked) {
        if (cause != EEXIST) {
            error = systemReason(cause);
            return false;
        }
        // A link planted at the name goes; what it names stays untouched.
        if (isLinkAt(mFolder, to))
            ::unlinkat(mFolder, to.constData(), 0);
        error = takenNameText(shownPath(target));
        mTaken = true;
        return false;
    }
    // From here on the file has a directory entry, so remove() has something to delete.
    mUnnamed = false;
    mName = target;
    return true;
#else
    Q_UNUSED(target);
    error = systemReason(ENOTSUP);
    return false;
#endif
}

// An unnamed file that must not replace anything is linked straight to its target. As a link
// cannot overwrite, replacing first links it under mName and then renames that over the target.
// After a failed rename the file may still be at mName, so the caller has to call remove().
bool FolderFile::rename(const QString &target, bool replace, QString &error)
{
    mTaken = false;
    if (mFolder < 0 || !isPlainName(target)) {
        error = systemReason(EINVAL);
        return false;
    }
    if (mUnnamed) {
        // Its name in one step, or first the name on its way over the target.
        if (!replace)
            return linkName(target, error);
        if (!linkName(mName, error))
            return false;
    }
    // A rename moves whatever bears the name at that moment, so a name no longer held by this file
    // ends the attempt as taken.
    if (!heldAtName()) {
        error = takenNameText(shownPath());
        mTaken = true;
        remove();
        return false;
    }
    const QByteArray from = native(mName);
    const QByteArray to = native(target);
    bool moved = false;
    if (replace) {
        moved = ::renameat(mFolder, from.constData(), mFolder, to.constData()) == 0;
    } else {
        moved = orvo::files::renameNoReplaceAt(mFolder, from.constData(), mFolder, to.constData());
    }
    if (!moved) {
        // Saved first, since the look for a link below may change errno.
        const int cause = errno;
        const bool taken = cause == EEXIST || cause == ENOTEMPTY;
        mTaken = taken;
        error = taken ? takenNameText(shownPath(target)) : systemReason(cause);
        // A link planted at the target goes; what it names stays untouched.
        if (taken && isLinkAt(mFolder, to))
            ::unlinkat(mFolder, to.constData(), 0);
        return false;
    }
    if (!isAt(target)) {
        // Something took the name between the look and the rename: what was
        // moved is not this file. A link is removed, never what it names.
        if (isLinkAt(mFolder, to))
            ::unlinkat(mFolder, to.constData(), 0);
        error = takenNameText(shownPath());
        mTaken = true;
        return false;
    }
    // isAt() and remove() follow the new name from now on; a caller can still withdraw the file
    // after naming it.
    mName = target;
    return true;
}

// Deletes the name only if it still leads to this file or has become a link; another's regular
// file there is left alone. The descriptor stays open.
void FolderFile::remove()
{
    if (mUnnamed || mFolder < 0 || !isPlainName(mName))
        return;
    const QByteArray name = native(mName);
    if (isAt(mName) || isLinkAt(mFolder, name))
        ::unlinkat(mFolder, name.constData(), 0);
}

bool FolderFile::clearLeftover(const OpenedFolder &folder, const QString &name)
{
    return folder.descriptor() >= 0 && isPlainName(name) && clearLeftoverAt(folder.descriptor(), native(name));
}

#else

bool makeFolders(const QString &folder, QString &reason)
{
    if (QDir().mkpath(folder) && QFileInfo(folder).isDir())
        return true;
    // Qt gives no cause for a failed mkpath(), so one fixed reason stands for all.
    reason = systemReason(ENOENT);
    return false;
}

bool OpenedFolder::open(const QString &folder)
{
    mPath = folder;
    // Not a real descriptor here: 0 means the folder exists, -1 that it does not.
    mFd = QFileInfo(folder).isDir() ? 0 : -1;
    mError = mFd < 0 ? ENOENT : 0;
    return mFd >= 0;
}

int OpenedFolder::nameMax() const
{
    return 255;
}

FolderFile::~FolderFile()
{
    mFile.close();
}

QString FolderFile::shownPath(const QString &name) const
{
    return QDir(mFolderPath).filePath(name);
}

bool FolderFile::openFile(QString &error)
{
    Q_UNUSED(error);
    return true;
}

bool FolderFile::linkName(const QString &target, QString &error)
{
    Q_UNUSED(target);
    error = systemReason(ENOSYS);
    return false;
}

bool FolderFile::create(const OpenedFolder &folder, const QString &name, QString &error, bool *taken)
{
    if (taken)
        *taken = false;
    mFolder = folder.descriptor();
    mFolderPath = folder.path();
    mName = name;
    mFile.setFileName(shownPath(name));
    if (mFolder < 0 || !mFile.open(QIODevice::ReadWrite | QIODevice::NewOnly)) {
        // The failed open does not say why, so an entry at the name is taken as the cause.
        mTaken = QFileInfo::exists(shownPath(name));
        if (taken)
            *taken = mTaken;
        error = mTaken ? takenNameText(shownPath(name)) : mFile.errorString();
        return false;
    }
    mFd = 0;
    return true;
}

// False with an empty error sends createNew() on to create().
bool FolderFile::createUnnamed(const OpenedFolder &folder, const QString &name, QString &error)
{
    Q_UNUSED(folder);
    Q_UNUSED(name);
    error.clear();
    return false;
}

// Unlike on Unix, this file has a visible name in the temporary folder, and the destructor only
// closes it.
bool FolderFile::createAnonymous(QString &error)
{
    mFolderPath = QDir::tempPath();
    mName = QStringLiteral("orvo-label-batch-%1.tmp").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
    mFile.setFileName(shownPath(mName));
    if (!mFile.open(QIODevice::ReadWrite | QIODevice::NewOnly)) {
        error = mFile.errorString();
        return false;
    }
    mFolder = 0;
    mFd = 0;
    return true;
}

QString FolderFile::reopenPath() const
{
    return mFd >= 0 ? shownPath() : QString();
}

// Without an inode to compare, the match rests on the name and on a plain file being there.
bool FolderFile::isAt(const QString &name) const
{
    const QFileInfo info(shownPath(name));
    return mFd >= 0 && info.isFile() && !info.isSymLink() && name == mName;
}

qint64 FolderFile::size() const
{
    return mFd >= 0 ? mFile.size() : -1;
}

bool FolderFile::sync(QString *reason)
{
    if (mFd >= 0 && mFile.flush())
        return true;
    if (reason)
        *reason = mFile.errorString();
    return false;
}

void FolderFile::setPermissions(int mode)
{
    Q_UNUSED(mode);
}

bool FolderFile::rename(const QString &target, bool replace, QString &error)
{
    // Closed first, as Windows does not rename a file that is open in this way. QFile::rename()
    // never overwrites, so a target to be replaced is removed beforehand.
    mFile.close();
    if (replace)
        QFile::remove(shownPath(target));
    if (!QFile::rename(shownPath(), shownPath(target))) {
        mTaken = QFileInfo::exists(shownPath(target));
        error = mTaken ? takenNameText(shownPath(target)) : systemReason(EACCES);
        return false;
    }
    mName = target;
    mFile.setFileName(shownPath(target));
    // Opened again under the new name so that the object stays usable; ReadWrite alone keeps the
    // content.
    return mFile.open(QIODevice::ReadWrite);
}

void FolderFile::remove()
{
    if (mFd >= 0)
        QFile::remove(shownPath());
}

bool FolderFile::clearLeftover(const OpenedFolder &folder, const QString &name)
{
    Q_UNUSED(folder);
    Q_UNUSED(name);
    return false;
}

#endif

// Prefers a file without a name, which leaves nothing behind if the run is killed. A handed folder
// gets a named file directly. Otherwise create() follows only if createUnnamed() left the error
// empty, so a real failure is reported and not tried twice.
bool FolderFile::createNew(const OpenedFolder &folder, const QString &name, QString &error)
{
    error.clear();
    if (!folder.handed() && createUnnamed(folder, name, error))
        return true;
    return error.isEmpty() && create(folder, name, error);
}

} // namespace orvo::batch
