#include "plugins-api/AtomicFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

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

} // namespace

bool replaceFile(const QString &from, const QString &to)
{
    std::error_code ec;
    std::filesystem::rename(nativePath(from), nativePath(to), ec);
    return !ec;
}

WriteResult writeFileThroughTemporary(const QString &targetPath, const QByteArray &bytes,
                                      bool replaceExisting)
{
    // A NUL would cut the name short at the system call: the file would be
    // written where it can be neither renamed nor removed by its own name.
    if (targetPath.contains(QChar(0)))
        return WriteResult::OpenFailed;
    const QString temporary = temporaryPathFor(targetPath);
    if (QFileInfo::exists(temporary))
        QFile::remove(temporary);
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return WriteResult::OpenFailed;
    const qint64 written = file.write(bytes);
    const bool flushed = file.flush();
    file.close();
    if (written != bytes.size() || !flushed || file.error() != QFileDevice::NoError) {
        QFile::remove(temporary);
        return WriteResult::WriteFailed;
    }
    // QFile::rename never replaces an existing file.
    const bool moved = replaceExisting ? replaceFile(temporary, targetPath)
                                       : QFile::rename(temporary, targetPath);
    if (!moved) {
        QFile::remove(temporary);
        return WriteResult::FinalizeFailed;
    }
    return WriteResult::Ok;
}

WriteResult writeNewFile(const std::function<QString()> &nextPath, const QByteArray &bytes,
                         QString &chosenPath)
{
    WriteResult result = WriteResult::FinalizeFailed;
    for (int attempt = 0; attempt < 100; ++attempt) {
        chosenPath = nextPath();
        result = writeFileThroughTemporary(chosenPath, bytes, false);
        if (result != WriteResult::FinalizeFailed || !QFileInfo::exists(chosenPath))
            return result;
    }
    return result;
}

} // namespace orvo::files
