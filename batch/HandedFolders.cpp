#include "batch/HandedFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orvo::batch {

namespace {

// Shown folder (clean absolute path) to the path through its descriptor.
QHash<QString, QString> &handed()
{
    static QHash<QString, QString> folders;
    return folders;
}

QString cleanFolder(const QString &folder)
{
    return QDir::cleanPath(QDir(folder).absolutePath());
}

} // namespace

bool HandedFolders::add(const QString &shownFolder, const QString &fd, QString &error)
{
    bool ok = false;
    const int descriptor = fd.toInt(&ok, 10);
    if (!ok || descriptor < 0) {
        error = QStringLiteral("'%1' is not a descriptor number.").arg(fd);
        return false;
    }
#ifdef Q_OS_LINUX
    struct stat opened;
    if (::fstat(descriptor, &opened) != 0 || !S_ISDIR(opened.st_mode)) {
        error = QStringLiteral("descriptor %1 is not an open folder.").arg(descriptor);
        return false;
    }
    // Not handed on to anything this program starts.
    ::fcntl(descriptor, F_SETFD, FD_CLOEXEC);
    const QString through = QStringLiteral("/proc/self/fd/%1").arg(descriptor);
    struct stat reached;
    if (::stat(QFile::encodeName(through).constData(), &reached) != 0 || reached.st_dev != opened.st_dev
        || reached.st_ino != opened.st_ino) {
        error = QStringLiteral("the folder of descriptor %1 cannot be reached through %2.").arg(descriptor).arg(through);
        return false;
    }
    handed().insert(cleanFolder(shownFolder), through);
    return true;
#else
    Q_UNUSED(shownFolder);
    error = QStringLiteral("folders handed over as descriptors are not supported on this system.");
    return false;
#endif
}

QString HandedFolders::ioPath(const QString &path)
{
    if (handed().isEmpty() || path.isEmpty())
        return path;
    const QFileInfo info(path);
    const auto found = handed().constFind(cleanFolder(info.absolutePath()));
    const QString name = info.fileName();
    if (found == handed().constEnd() || name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return path;
    return *found + QLatin1Char('/') + name;
}

bool HandedFolders::isHanded(const QString &folder)
{
    return !handed().isEmpty() && handed().contains(cleanFolder(folder));
}

} // namespace orvo::batch
