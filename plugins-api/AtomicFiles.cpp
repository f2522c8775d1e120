#include "plugins-api/AtomicFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <system_error>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orvo::files {

QString temporaryPathFor(const QString &targetPath)
{
    // The process id keeps two programs that write the same file (a server
    // and a one-shot run beside it) off each other's temporary file.
    const QFileInfo info(targetPath);
    return info.path() + QLatin1String("/.") + info.fileName() + QLatin1Char('.')
        + QString::number(QCoreApplication::applicationPid()) + QLatin1String(".tmp");
}

namespace {

std::filesystem::path nativePath(const QString &path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

// Whether anything, a dangling link included, has the name.
bool entryExists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Opens a new temporary file for writing: never an existing file, never
// through a link at its name.
bool openNewFile(QFile &file, const QString &path, const QString &permissionsFrom)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    // A replaced regular file hands its permissions on; a link's target does not.
    struct stat previous;
    if (::lstat(QFile::encodeName(permissionsFrom).constData(), &previous) == 0
        && S_ISREG(previous.st_mode))
        ::fchmod(fd, previous.st_mode & 07777);
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
#else
    Q_UNUSED(permissionsFrom);
    file.setFileName(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
#endif
}

// Renames without ever replacing an entry at `to`, a dangling link included.
// QFile::rename falls back to copying into the target name, which would
// follow such a link.
bool renameNoReplace(const QString &from, const QString &to)
{
#if defined(Q_OS_LINUX)
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // File systems without that rename: a hard link fails on any entry.
    if (::link(source.constData(), target.constData()) != 0)
        return false;
    ::unlink(source.constData());
    return true;
#else
    if (entryExists(to))
        return false;
    return QFile::rename(from, to);
#endif
}

} // namespace

bool replaceFile(const QString &from, const QString &to)
{
    std::error_code ec;
    std::filesystem::rename(nativePath(from), nativePath(to), ec);
    return !ec;
}

namespace {

// Fills a new temporary file beside `targetPath` with `fill`, then renames it
// into place.
WriteResult writeThroughTemporary(const QString &targetPath, bool replaceExisting,
                                  const std::function<bool(QFile &)> &fill)
{
    // A NUL would cut the name short at the system call: the file would be
    // written where it can be neither renamed nor removed by its own name.
    if (targetPath.contains(QChar(0)))
        return WriteResult::OpenFailed;
    const QString temporary = temporaryPathFor(targetPath);
    // Left over from a run that died, or planted: removing a link removes
    // the link itself.
    if (entryExists(temporary))
        QFile::remove(temporary);
    QFile file;
    if (!openNewFile(file, temporary, targetPath))
        return WriteResult::OpenFailed;
    const bool filled = fill(file);
    const bool flushed = file.flush();
    file.close();
    if (!filled || !flushed || file.error() != QFileDevice::NoError) {
        QFile::remove(temporary);
        return WriteResult::WriteFailed;
    }
    // A rename replaces a link at the target name, never what it points to.
    const bool moved = replaceExisting ? replaceFile(temporary, targetPath)
                                       : renameNoReplace(temporary, targetPath);
    if (!moved) {
        QFile::remove(temporary);
        return WriteResult::FinalizeFailed;
    }
    return WriteResult::Ok;
}

} // namespace

WriteResult writeFileThroughTemporary(const QString &targetPath, const QByteArray &bytes,
                                      bool replaceExisting)
{
    return writeThroughTemporary(targetPath, replaceExisting, [&bytes](QFile &file) {
        return file.write(bytes) == bytes.size();
    });
}

WriteResult copyFileThroughTemporary(const QString &sourcePath, const QString &targetPath,
                                     bool replaceExisting, Links sourceLinks)
{
    QFile source;
    if (!openRegularFile(source, sourcePath, std::numeric_limits<qint64>::max(), nullptr, sourceLinks))
        return WriteResult::OpenFailed;
    return writeThroughTemporary(targetPath, replaceExisting, [&source](QFile &file) {
        QByteArray block;
        while (!(block = source.read(qint64(1) << 20)).isEmpty()) {
            if (file.write(block) != block.size())
                return false;
        }
        return source.error() == QFileDevice::NoError;
    });
}

WriteResult writeNewFile(const std::function<QString()> &nextPath, const QByteArray &bytes,
                         QString &chosenPath)
{
    WriteResult result = WriteResult::FinalizeFailed;
    for (int attempt = 0; attempt < 100; ++attempt) {
        chosenPath = nextPath();
        result = writeFileThroughTemporary(chosenPath, bytes, false);
        if (result != WriteResult::FinalizeFailed || !entryExists(chosenPath))
            return result;
    }
    return result;
}

#ifdef Q_OS_UNIX
bool renameNoReplaceAt(int fromFolder, const char *from, int toFolder, const char *to)
{
#ifdef Q_OS_LINUX
    if (::renameat2(fromFolder, from, toFolder, to, RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
#endif
    if (::linkat(fromFolder, from, toFolder, to, 0) != 0)
        return false;
    ::unlinkat(fromFolder, from, 0);
    return true;
}

bool isSymLinkAt(int folderDescriptor, const char *name)
{
    struct stat entry;
    return ::fstatat(folderDescriptor, name, &entry, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(entry.st_mode);
}

bool isSoleFileAt(int folderDescriptor, const QString &path)
{
    const QFileInfo named(path);
    const QString name = named.fileName();
    if (!isPlainName(name))
        return false;
    // With a single link, the entry that the path leads to and the entry of
    // that name in the folder are one and the same only when the path ends
    // in this folder.
    struct stat entry;
    struct stat atPath;
    return ::fstatat(folderDescriptor, QFile::encodeName(name).constData(), &entry, AT_SYMLINK_NOFOLLOW) == 0
        && S_ISREG(entry.st_mode) && entry.st_nlink == 1
        && ::lstat(QFile::encodeName(named.absoluteFilePath()).constData(), &atPath) == 0
        && atPath.st_dev == entry.st_dev && atPath.st_ino == entry.st_ino;
}

namespace {

// Cuts an append that did not complete back to where it began, when nothing
// was appended after it meanwhile: no torn line is left for the next one to
// be glued onto. `start` is where its first bytes went (-1: none went).
void cutBackAppend(int fd, off_t start)
{
    if (start < 0)
        return;
    const off_t end = ::lseek(fd, 0, SEEK_CUR);
    struct stat now;
    if (end >= start && ::fstat(fd, &now) == 0 && now.st_size == end)
        (void)::ftruncate(fd, start);
}

} // namespace

AppendResult appendToFileAt(int folderDescriptor, const char *name, const QByteArray &bytes)
{
    // Non-blocking: opening a FIFO for writing would wait for a reader. Read
    // as well, where allowed, to see how the file ends.
    const int flags = O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::openat(folderDescriptor, name, O_RDWR | flags, 0666);
    if (fd < 0 && errno == EACCES)
        fd = ::openat(folderDescriptor, name, O_WRONLY | flags, 0666);
    if (fd < 0)
        return errno == ELOOP || errno == ENXIO ? AppendResult::NotRegular : AppendResult::OpenFailed;
    // A second name of the file (a hard link) would let the append reach a
    // file elsewhere, as a symbolic link would.
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink > 1) {
        ::close(fd);
        return AppendResult::NotRegular;
    }
    // A line that an earlier append left unfinished (its writer killed in the
    // middle of the write) is ended first, so that this one starts on a line
    // of its own.
    QByteArray data = bytes;
    char last = '\n';
    if (bytes.endsWith('\n') && st.st_size > 0 && ::pread(fd, &last, 1, st.st_size - 1) == 1 && last != '\n')
        data.prepend('\n');
    const char *next = data.constData();
    qint64 left = data.size();
    off_t start = -1;
    while (left > 0) {
        const ssize_t n = ::write(fd, next, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A full file system, say: what went is taken back.
            cutBackAppend(fd, start);
            ::close(fd);
            return AppendResult::WriteFailed;
        }
        if (start < 0) {
            // Appended at the end as it then was; the offset now follows it.
            const off_t end = ::lseek(fd, 0, SEEK_CUR);
            start = end >= n ? end - n : -1;
        }
        next += n;
        left -= n;
    }
    return ::close(fd) == 0 ? AppendResult::Ok : AppendResult::WriteFailed;
}
#endif

AppendResult appendToFile(const QString &path, const QByteArray &bytes)
{
    if (path.isEmpty() || path.contains(QChar(0)))
        return AppendResult::OpenFailed;
#ifdef Q_OS_UNIX
    return appendToFileAt(AT_FDCWD, QFile::encodeName(path).constData(), bytes);
#else
    const QFileInfo info(path);
    if (info.isSymLink() || (info.exists() && !info.isFile()))
        return AppendResult::NotRegular;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return AppendResult::OpenFailed;
    const qint64 before = file.size();
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.resize(before);
        return AppendResult::WriteFailed;
    }
    return AppendResult::Ok;
#endif
}

bool openRegularFile(QFile &file, const QString &path, qint64 maxBytes, ReadError *error, Links links)
{
    auto fail = [error](ReadError why) {
        if (error)
            *error = why;
        return false;
    };
    if (error)
        *error = ReadError::None;
    if (path.isEmpty() || path.contains(QChar(0)))
        return fail(ReadError::Missing);
#ifdef Q_OS_UNIX
    // Non-blocking, so that a FIFO swapped in after a check cannot hang us.
    const int noFollow = links == Links::Refuse ? O_NOFOLLOW : 0;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | noFollow);
    if (fd < 0) {
        if (errno == ELOOP && noFollow)
            return fail(ReadError::NotRegular);
        return fail(errno == ENOENT || errno == ENOTDIR ? ReadError::Missing : ReadError::Unreadable);
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return fail(ReadError::Unreadable);
    }
    if (!S_ISREG(st.st_mode) || (noFollow && st.st_nlink > 1)) {
        ::close(fd);
        return fail(ReadError::NotRegular);
    }
    if (st.st_size > maxBytes) {
        ::close(fd);
        return fail(ReadError::TooLarge);
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(ReadError::Unreadable);
    }
    return true;
#else
    const QFileInfo info(path);
    if (links == Links::Refuse && (info.isSymLink() || info.isJunction()))
        return fail(ReadError::NotRegular);
    if (!info.exists())
        return fail(ReadError::Missing);
    if (!info.isFile())
        return fail(ReadError::NotRegular);
    if (info.size() > maxBytes)
        return fail(ReadError::TooLarge);
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(ReadError::Unreadable);
    return true;
#endif
}

bool readRegularFile(const QString &path, qint64 maxBytes, QByteArray &bytes, ReadError *error)
{
    bytes.clear();
    QFile file;
    if (!openRegularFile(file, path, maxBytes, error))
        return false;
    // Read in blocks: a buffer of the full bound up front would cost as much
    // as the largest file. The file may have grown since it was measured.
    bytes.reserve(qsizetype(std::min(file.size(), maxBytes)) + 1);
    for (;;) {
        const QByteArray block = file.read(std::min<qint64>(qint64(1) << 20, maxBytes + 1 - bytes.size()));
        if (block.isEmpty())
            break;
        bytes += block;
        if (bytes.size() > maxBytes)
            break;
    }
    if (bytes.size() > maxBytes) {
        bytes.clear();
        if (error)
            *error = ReadError::TooLarge;
        return false;
    }
    if (file.error() != QFileDevice::NoError) {
        bytes.clear();
        if (error)
            *error = ReadError::Unreadable;
        return false;
    }
    return true;
}

QString readErrorText(ReadError error, qint64 maxBytes)
{
    switch (error) {
    case ReadError::None:
        return QString();
    case ReadError::Missing:
        return QStringLiteral("does not exist");
    case ReadError::NotRegular:
        return QStringLiteral("is not a regular file");
    case ReadError::TooLarge:
        return QStringLiteral("is larger than %1 bytes").arg(maxBytes);
    case ReadError::Unreadable:
        break;
    }
    return QStringLiteral("cannot be read");
}

namespace {

enum class EntryKind { Missing, Link, Folder, Other };

EntryKind entryKind(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return EntryKind::Missing;
    if (S_ISLNK(st.st_mode))
        return EntryKind::Link;
    return S_ISDIR(st.st_mode) ? EntryKind::Folder : EntryKind::Other;
#else
    const QFileInfo info(path);
    if (info.isSymLink() || info.isJunction())
        return EntryKind::Link;
    if (!info.exists())
        return EntryKind::Missing;
    return info.isDir() ? EntryKind::Folder : EntryKind::Other;
#endif
}

bool makeFolder(const QString &path)
{
#ifdef Q_OS_UNIX
    // mkdir never follows a link at the new name.
    return ::mkdir(QFile::encodeName(path).constData(), 0777) == 0 || errno == EEXIST;
#else
    return QDir().mkdir(path) || QFileInfo(path).isDir();
#endif
}

} // namespace

bool checkFolderInside(const QString &root, const QString &folder, bool create,
                       FolderError *error, QString *offending)
{
    return !folderInside(root, folder, create, error, offending).isEmpty();
}

QString folderInside(const QString &root, const QString &folder, bool create,
                     FolderError *error, QString *offending)
{
    auto fail = [&](FolderError why, const QString &entry) {
        if (error)
            *error = why;
        if (offending)
            *offending = entry;
        return QString();
    };
    if (error)
        *error = FolderError::None;
    if (offending)
        offending->clear();
    if (root.isEmpty() || root.contains(QChar(0)) || folder.contains(QChar(0)))
        return fail(FolderError::Outside, folder);
    const QString base = QDir::cleanPath(QDir(root).absolutePath());
    const QString target = QDir::cleanPath(QDir(base).absoluteFilePath(folder));
    if (target == base)
        return target;
    const QString prefix = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
    if (!target.startsWith(prefix))
        return fail(FolderError::Outside, target);
    // The root must be a folder (a link to one is the user's choice).
    if (!QFileInfo(base).isDir()) {
        if (!create || !QDir().mkpath(base))
            return fail(create ? FolderError::CreateFailed : FolderError::Missing, base);
    }
    QString current = base;
    const QStringList names = target.mid(prefix.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &name : names) {
        current = current.endsWith(QLatin1Char('/')) ? current + name
                                                     : current + QLatin1Char('/') + name;
        switch (entryKind(current)) {
        case EntryKind::Folder:
            continue;
        case EntryKind::Link:
            return fail(FolderError::Linked, current);
        case EntryKind::Other:
            return fail(FolderError::NotAFolder, current);
        case EntryKind::Missing:
            if (!create)
                return fail(FolderError::Missing, current);
            if (!makeFolder(current))
                return fail(FolderError::CreateFailed, current);
            // Someone may have planted an entry between the check and mkdir.
            if (entryKind(current) != EntryKind::Folder)
                return fail(entryKind(current) == EntryKind::Link ? FolderError::Linked
                                                                  : FolderError::NotAFolder,
                            current);
            continue;
        }
    }
    return target;
}

QString folderErrorText(FolderError error, const QString &offending)
{
    const QString name = QDir::toNativeSeparators(offending);
    switch (error) {
    case FolderError::None:
        return QString();
    case FolderError::Missing:
        return QStringLiteral("Folder %1 does not exist.").arg(name);
    case FolderError::Linked:
        return QStringLiteral("Folder %1 is a symbolic link; a workspace folder must be a real "
                              "folder inside the workspace.").arg(name);
    case FolderError::NotAFolder:
        return QStringLiteral("%1 is not a folder.").arg(name);
    case FolderError::Outside:
        return QStringLiteral("Folder %1 is outside the workspace.").arg(name);
    case FolderError::CreateFailed:
        break;
    }
    return QStringLiteral("Folder %1 could not be created.").arg(name);
}

bool isPlainName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

bool isSoleFileIn(const QString &folder, const QString &path)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool sole = isSoleFileAt(fd, path);
    ::close(fd);
    return sole;
#else
    const QFileInfo named(path);
    const QString own = QFileInfo(folder).canonicalFilePath();
    return isPlainName(named.fileName()) && named.isFile() && !named.isSymLink() && !own.isEmpty()
        && QFileInfo(named.absolutePath()).canonicalFilePath() == own;
#endif
}

} // namespace orvo::files
