#include "batch/FolderFile.h"

#include "batch/HandedFolders.h"
#include "plugins-api/AtomicFiles.h"

#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orvo::batch {

QString takenNameText(const QString &path)
{
    return QStringLiteral("'%1' was taken by something else; nothing is written, read or renamed through it.")
        .arg(QDir::toNativeSeparators(path));
}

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

OpenedFolder::~OpenedFolder()
{
#ifdef Q_OS_UNIX
    if (mOwned && mFd >= 0)
        ::close(mFd);
#endif
}

bool OpenedFolder::open(const QString &folder)
{
    mPath = folder;
    mFd = HandedFolders::descriptor(folder);
    mHanded = mFd >= 0;
    if (mHanded)
        return true;
#ifdef Q_OS_UNIX
    mFd = ::open(QFile::encodeName(QDir(folder).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    mOwned = mFd >= 0;
    return mOwned;
#else
    mFd = QFileInfo(folder).isDir() ? 0 : -1;
    return mFd >= 0;
#endif
}

FolderFile::~FolderFile()
{
    mFile.close();
#ifdef Q_OS_UNIX
    if (mFd >= 0)
        ::close(mFd);
#endif
}

QString FolderFile::shownPath(const QString &name) const
{
    return QDir(mFolderPath).filePath(name);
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

} // namespace

bool FolderFile::create(const OpenedFolder &folder, const QString &name, QString &error, bool *taken)
{
    if (taken)
        *taken = false;
    mFolder = folder.descriptor();
    mFolderPath = folder.path();
    mName = name;
    if (mFolder < 0 || !isPlainName(name)) {
        error = QStringLiteral("'%1' cannot be created.").arg(QDir::toNativeSeparators(shownPath(name)));
        return false;
    }
    mFd = ::openat(mFolder, native(name).constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    struct stat status;
    if (mFd < 0 || ::fstat(mFd, &status) != 0) {
        const bool exists = mFd < 0 && errno == EEXIST;
        if (mFd >= 0)
            ::close(mFd);
        mFd = -1;
        if (!exists) {
            error = QStringLiteral("'%1' cannot be created.").arg(QDir::toNativeSeparators(shownPath(name)));
            return false;
        }
        // A link planted at the name goes; what it names stays untouched.
        if (isLinkAt(mFolder, native(name)))
            ::unlinkat(mFolder, native(name).constData(), 0);
        error = takenNameText(shownPath(name));
        if (taken)
            *taken = true;
        return false;
    }
    mDevice = quint64(status.st_dev);
    mInode = quint64(status.st_ino);
    if (!mFile.open(mFd, QIODevice::ReadWrite, QFileDevice::DontCloseHandle)) {
        error = QStringLiteral("'%1' cannot be created.").arg(QDir::toNativeSeparators(shownPath(name)));
        remove();
        return false;
    }
    return true;
}

bool FolderFile::isAt(const QString &name) const
{
    struct stat entry;
    return mFd >= 0 && isPlainName(name) && ::fstatat(mFolder, native(name).constData(), &entry, AT_SYMLINK_NOFOLLOW) == 0
        && S_ISREG(entry.st_mode) && quint64(entry.st_dev) == mDevice && quint64(entry.st_ino) == mInode;
}

qint64 FolderFile::size() const
{
    struct stat status;
    return mFd >= 0 && ::fstat(mFd, &status) == 0 ? qint64(status.st_size) : -1;
}

bool FolderFile::sync()
{
    return mFd >= 0 && mFile.flush() && ::fsync(mFd) == 0;
}

bool FolderFile::rename(const QString &target, bool replace, QString &error)
{
    if (!heldAtName()) {
        error = takenNameText(shownPath());
        remove();
        return false;
    }
    if (!isPlainName(target)) {
        error = QStringLiteral("'%1' cannot be created.").arg(QDir::toNativeSeparators(shownPath(target)));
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
        const bool taken = errno == EEXIST || errno == ENOTEMPTY;
        error = taken ? takenNameText(shownPath(target))
                      : QStringLiteral("'%1' cannot be renamed to '%2'.")
                            .arg(QDir::toNativeSeparators(shownPath()), QDir::toNativeSeparators(shownPath(target)));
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
        return false;
    }
    mName = target;
    return true;
}

void FolderFile::remove()
{
    if (mFolder < 0 || !isPlainName(mName))
        return;
    const QByteArray name = native(mName);
    if (isAt(mName) || isLinkAt(mFolder, name))
        ::unlinkat(mFolder, name.constData(), 0);
}

#else

bool FolderFile::create(const OpenedFolder &folder, const QString &name, QString &error, bool *taken)
{
    if (taken)
        *taken = false;
    mFolder = folder.descriptor();
    mFolderPath = folder.path();
    mName = name;
    mFile.setFileName(shownPath(name));
    if (mFolder < 0 || !mFile.open(QIODevice::ReadWrite | QIODevice::NewOnly)) {
        if (taken)
            *taken = QFileInfo::exists(shownPath(name));
        error = QFileInfo::exists(shownPath(name))
            ? takenNameText(shownPath(name))
            : QStringLiteral("'%1' cannot be created.").arg(QDir::toNativeSeparators(shownPath(name)));
        return false;
    }
    mFd = 0;
    return true;
}

bool FolderFile::isAt(const QString &name) const
{
    const QFileInfo info(shownPath(name));
    return mFd >= 0 && info.isFile() && !info.isSymLink() && name == mName;
}

qint64 FolderFile::size() const
{
    return mFd >= 0 ? mFile.size() : -1;
}

bool FolderFile::sync()
{
    return mFd >= 0 && mFile.flush();
}

bool FolderFile::rename(const QString &target, bool replace, QString &error)
{
    mFile.close();
    if (replace)
        QFile::remove(shownPath(target));
    if (!QFile::rename(shownPath(), shownPath(target))) {
        error = QFileInfo::exists(shownPath(target)) ? takenNameText(shownPath(target))
                                                     : QStringLiteral("'%1' cannot be renamed.").arg(shownPath());
        return false;
    }
    mName = target;
    mFile.setFileName(shownPath(target));
    return mFile.open(QIODevice::ReadWrite);
}

void FolderFile::remove()
{
    if (mFd >= 0)
        QFile::remove(shownPath());
}

#endif

} // namespace orvo::batch
