#include "batch/OutputFile.h"

#include "batch/HandedFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orvo::batch {

namespace {

// A new, empty file under a name that does not exist yet; its path, or empty.
QString createUniqueFile(const QString &folder, const QString &prefix, const QString &suffix)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = QStringLiteral("%1%2%3")
                                 .arg(prefix)
                                 .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'))
                                 .arg(suffix);
        const QString path = QDir(folder).filePath(name);
#ifdef Q_OS_UNIX
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        if (errno != EEXIST)
            return QString();
#else
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return path;
        if (QFileInfo::exists(path))
            continue;
        return QString();
#endif
    }
    return QString();
}

} // namespace

bool syncFile(QFile &file)
{
    if (!file.flush())
        return false;
#ifdef Q_OS_UNIX
    struct stat st;
    if (::fstat(file.handle(), &st) == 0 && S_ISREG(st.st_mode))
        return ::fsync(file.handle()) == 0;
#endif
    return true;
}

bool copyFileContent(const QString &sourcePath, QFile &out)
{
    QFile in(sourcePath);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QByteArray block;
    for (;;) {
        block = in.read(1 << 20);
        if (in.error() != QFileDevice::NoError)
            return false;
        if (block.isEmpty())
            break;
        if (out.write(block) != block.size())
            return false;
    }
    return syncFile(out) && out.error() == QFileDevice::NoError;
}

bool isCompletePdf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    if (size < 32 || !file.read(5).startsWith("%PDF-"))
        return false;
    const qint64 tailSize = std::min<qint64>(size, 1024);
    if (!file.seek(size - tailSize))
        return false;
    const QByteArray tail = file.read(tailSize);
    if (!tail.trimmed().endsWith("%%EOF"))
        return false;
    const qsizetype at = tail.lastIndexOf("startxref");
    if (at < 0)
        return false;
    bool ok = false;
    const qint64 offset = tail.mid(at + 9).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
    if (!ok || offset <= 0 || offset >= size)
        return false;
    // The cross-reference section (a table, or a stream object) starts there.
    if (!file.seek(offset))
        return false;
    const QByteArray head = file.read(32);
    return head.startsWith("xref") || QRegularExpression(QStringLiteral("^\\d+\\s+\\d+\\s+obj\\b"))
                                          .match(QString::fromLatin1(head))
                                          .hasMatch();
}

OutputFile::OutputFile(const QString &target, bool console) : mTarget(target), mStream(console)
{
}

OutputFile::~OutputFile()
{
    if (!mTempPath.isEmpty() && !mCommitted)
        QFile::remove(mTempPath);
}

bool OutputFile::isPdf() const
{
    return QFileInfo(mTarget).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0;
}

bool OutputFile::prepare()
{
    if (mTarget.isEmpty())
        return false;
    const QFileInfo info(mTarget);
    // The printer tells a PDF by the file name's suffix: the temporary name keeps it.
    const QString suffix = info.suffix().isEmpty() ? QStringLiteral(".tmp") : QStringLiteral(".tmp.") + info.suffix();
    // In a folder handed over by descriptor the file is written through the
    // descriptor; whatever has the name there is replaced, never followed.
    const QString handed = HandedFolders::ioPath(info.absoluteFilePath());
    if (!mStream && handed != info.absoluteFilePath()) {
        mFinalPath = handed;
        const QFileInfo final(mFinalPath);
        mTempPath = createUniqueFile(final.absolutePath(), QLatin1Char('.') + final.fileName() + QLatin1Char('-'), suffix);
        return !mTempPath.isEmpty();
    }
    if (info.exists() && !info.isFile())
        mStream = true;
    if (mStream) {
        mTempPath = createUniqueFile(QDir::tempPath(), QStringLiteral("orvo-label-batch-"), suffix);
    } else {
        // A link is followed: the file it names is replaced, the link stays.
        mFinalPath = info.isSymLink() ? info.canonicalFilePath() : info.absoluteFilePath();
        if (mFinalPath.isEmpty())
            mFinalPath = info.absoluteFilePath();
        const QFileInfo final(mFinalPath);
        mTempPath = createUniqueFile(final.absolutePath(), QLatin1Char('.') + final.fileName() + QLatin1Char('-'), suffix);
    }
    return !mTempPath.isEmpty();
}

bool OutputFile::commit()
{
    if (mTempPath.isEmpty() || mCommitted)
        return false;
    const QFileInfo written(mTempPath);
    if (!written.isFile() || written.size() == 0)
        return false;
    if (isPdf() && !isCompletePdf(mTempPath))
        return false;

    if (mStream) {
        QFile out(mTarget);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const bool ok = copyFileContent(mTempPath, out);
        out.close();
        return ok && out.error() == QFileDevice::NoError;
    }

    {
        QFile temp(mTempPath);
        if (!temp.open(QIODevice::ReadWrite) || !syncFile(temp))
            return false;
    }
    // Keep the permissions of a file that is replaced.
    const QFileInfo old(mFinalPath);
    if (old.exists())
        QFile::setPermissions(mTempPath, old.permissions());
#ifdef Q_OS_UNIX
    if (::rename(QFile::encodeName(mTempPath).constData(), QFile::encodeName(mFinalPath).constData()) != 0)
        return false;
#else
    QFile::remove(mFinalPath);
    if (!QFile::rename(mTempPath, mFinalPath))
        return false;
#endif
    mCommitted = true;
    return true;
}

} // namespace orvo::batch
