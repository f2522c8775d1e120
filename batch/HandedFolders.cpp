#include "batch/HandedFolders.h"

#include <QDir>
#include <QFile>
#include <QHash>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orvo::batch {

namespace {

// Shown folder (clean absolute path) to its descriptor.
QHash<QString, int> &handed()
{
    static QHash<QString, int> folders;
    return folders;
}

QString cleanFolder(const QString &folder)
{
    return QDir::cleanPath(QDir(folder).absolutePath());
}

} // namespace

bool HandedFolders::add(const QString &shownFolder, const QString &fd, const QString &what, QString &error)
{
    bool ok = false;
    const int descriptor = fd.toInt(&ok, 10);
    if (!ok || descriptor < 0) {
        error = QStringLiteral("'%1' is not a descriptor number.").arg(fd);
        return false;
    }
#ifdef Q_OS_UNIX
    struct stat opened;
    if (::fstat(descriptor, &opened) != 0 || !S_ISDIR(opened.st_mode)) {
        error = QStringLiteral("descriptor %1 is not an open folder.").arg(descriptor);
        return false;
    }
    // The folder as the user names it, links followed: the same folder, or
    // the file would land where the name does not lead.
    const QString folder = cleanFolder(shownFolder);
    struct stat named;
    if (::stat(QFile::encodeName(folder).constData(), &named) != 0 || !S_ISDIR(named.st_mode)) {
        error = QStringLiteral("%1, '%2', is no folder that can be reached.").arg(what, folder);
        return false;
    }
    if (named.st_dev != opened.st_dev || named.st_ino != opened.st_ino) {
        error = QStringLiteral("descriptor %1 is open on another folder than %2, '%3'.").arg(descriptor).arg(what, folder);
        return false;
    }
    // Not handed on to anything this program starts.
    ::fcntl(descriptor, F_SETFD, FD_CLOEXEC);
    handed().insert(folder, descriptor);
    return true;
#else
    Q_UNUSED(shownFolder);
    Q_UNUSED(what);
    error = QStringLiteral("folders handed over as descriptors are not supported on this system.");
    return false;
#endif
}

int HandedFolders::descriptor(const QString &folder)
{
    if (handed().isEmpty() || folder.isEmpty())
        return -1;
    return handed().value(cleanFolder(folder), -1);
}

} // namespace orvo::batch
