#include "model/FileUtil.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>
#include <cstdlib>

#include "orvo_build_config.h"

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vestra::model {

namespace {

// Walks from the start folder into each sub-folder in turn; true when every
// step succeeds, with `dir` on the last one.
bool enterAll(QDir &dir, const QStringList &steps)
{
    for (const QString &step : steps) {
        if (!dir.cd(step))
            return false;
    }
    return true;
}

// The bundle layout: <program folder>/../Resources/share/orvo-quillmark/<leaf>.
bool findInBundle(QDir &dir, const QString &leaf)
{
    dir = QDir(QCoreApplication::applicationDirPath());
    return dir.cdUp()
        && enterAll(dir, {QStringLiteral("Resources"), QStringLiteral("share"),
                          QStringLiteral("orvo-quillmark"), leaf});
}

// The "bin" layout: <program folder named bin>/../share/orvo-quillmark/<leaf>.
bool findBesideBin(QDir &dir, const QString &leaf)
{
    dir = QDir(QCoreApplication::applicationDirPath());
    if (dir.dirName() != QLatin1String("bin"))
        return false;
    return dir.cdUp()
        && enterAll(dir, {QStringLiteral("share"), QStringLiteral("orvo-quillmark"), leaf});
}

// <base>/<leaf>, the base being an absolute folder fixed at build time.
bool findBelow(QDir &dir, const QString &base, const QString &leaf)
{
    if (base.isEmpty())
        return false;
    dir = QDir::root();
    return dir.cd(base) && dir.cd(leaf);
}

} // namespace

namespace Config {
const QString DATA_DIR = QStringLiteral(ORVO_INSTALL_DATA_DIR);
const QString PROJECT_SOURCE_DIR = QStringLiteral(ORVO_SOURCE_DIR);
} // namespace Config

namespace FileUtil {

QString addExtension(const QString &name, const QString &extension)
{
    if (name.endsWith(extension))
        return name;
    return name + extension;
}

QDir systemTemplatesDir()
{
    const QString leaf = QStringLiteral("templates");
    QDir dir;
    if (findInBundle(dir, leaf) || findBesideBin(dir, leaf) || findBelow(dir, Config::DATA_DIR, leaf))
        return dir;

    qCritical("Cannot locate system template directory!");
    std::exit(EXIT_FAILURE);
}

QDir userTemplatesDir()
{
    QString path = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (path.isEmpty() || path.contains(QLatin1String("<APPNAME>"))) {
        QDir config(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
        const QString sub = QStringLiteral("ORVO/orvo-quillmark");
        config.mkpath(sub);
        path = config.filePath(sub);
    }
    QDir dir(path);
    if (!dir.exists())
        dir.mkpath(QStringLiteral("."));
    return dir;
}

QDir manualUserTemplatesDir()
{
    QDir dir(QStandardPaths::writableLocation(QStandardPaths::HomeLocation));
    const QString sub = QStringLiteral(".orvo");
    if (!dir.exists(sub))
        dir.mkdir(sub);
    dir.cd(sub);
    return dir;
}

QDir translationsDir()
{
    const QString leaf = QStringLiteral("translations");
    QDir dir;
    if (findInBundle(dir, leaf) || findBesideBin(dir, leaf) || findBelow(dir, Config::DATA_DIR, leaf))
        return dir;

    if (findBelow(dir, Config::PROJECT_SOURCE_DIR, leaf)) {
        qWarning() << "Compiled translations not found; falling back to source translations directory:"
                   << dir.absolutePath();
        return dir;
    }

    qWarning("Cannot locate translations directory; continuing without application translations.");
    return QDir::root();
}

QString makeRelativeIfInDir(const QDir &dir, const QString &path)
{
    const QString relative = dir.relativeFilePath(path);
    if (relative.startsWith(QLatin1String("../")))
        return path;
    return relative;
}

bool openRegularFile(QFile &file, const QString &path, qint64 maxBytes, ReadError *error)
{
    auto fail = [error](ReadError why) {
        if (error)
            *error = why;
        return false;
    };
    if (error)
        *error = ReadError::None;
    if (path.isEmpty())
        return fail(ReadError::Missing);
#ifdef Q_OS_UNIX
    // Non-blocking, so that a FIFO swapped in after a check cannot hang us.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(errno == ENOENT || errno == ENOTDIR ? ReadError::Missing : ReadError::Unreadable);
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return fail(ReadError::Unreadable);
    }
    if (!S_ISREG(st.st_mode)) {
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

} // namespace FileUtil

} // namespace vestra::model
