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

bool isCompletePdf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && isCompletePdf(file);
}

bool isCompletePdf(QIODevice &file)
{
    if (!file.isOpen() || file.isSequential())
        return false;
    const qint64 size = file.size();
    if (size < 32 || !file.seek(0) || !file.read(5).startsWith("%PDF-"))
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

namespace {

QList<OutputFile *> &committedOutputs()
{
    static QList<OutputFile *> outputs;
    return outputs;
}

QString absolute(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

OutputFile::OutputFile(const QString &target, bool console) : mTarget(target), mStream(console)
{
}

OutputFile::~OutputFile()
{
    committedOutputs().removeAll(this);
    mStreamFile.close();
    if (!mPrintPath.isEmpty())
        QFile::remove(mPrintPath);
    if (mFile.isOpen() && !mCommitted)
        mFile.remove();
}

bool OutputFile::isPdf() const
{
    return QFileInfo(mTarget).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0;
}

QIODevice *OutputFile::pdfDevice()
{
    if (!mPrepared)
        return nullptr;
    return mStream ? static_cast<QIODevice *>(&mStreamFile) : &mFile.file();
}

bool OutputFile::prepare()
{
    if (mTarget.isEmpty() || mPrepared)
        return false;
    const QFileInfo info(mTarget);
    // The printer tells a PDF by the file name's suffix: the temporary name keeps it.
    const QString suffix = info.suffix().isEmpty() ? QStringLiteral(".tmp") : QStringLiteral(".tmp.") + info.suffix();
    // In a folder handed over by descriptor whatever has the name is never
    // followed; elsewhere a link is followed, the file it names replaced.
    const bool handed = !mStream && HandedFolders::descriptor(info.absolutePath()) >= 0;
    if (!handed && info.exists() && !info.isFile())
        mStream = true;
    if (!isPdf() || mStream) {
        mPrintPath = createUniqueFile(QDir::tempPath(), QStringLiteral("orvo-label-batch-"), suffix);
        if (mPrintPath.isEmpty())
            return false;
    }
    if (mStream) {
        if (isPdf()) {
            mStreamFile.setFileName(mPrintPath);
            if (!mStreamFile.open(QIODevice::ReadWrite))
                return false;
        }
        mPrepared = true;
        return true;
    }
    QString finalPath = info.absoluteFilePath();
    if (!handed && info.isSymLink() && !info.canonicalFilePath().isEmpty())
        finalPath = info.canonicalFilePath();
    const QFileInfo final(finalPath);
    mFinalName = final.fileName();
    if (!mFolder.open(handed ? info.absolutePath() : final.absolutePath()))
        return false;
    // A random name: one that is taken was planted, and is refused.
    const QString name = QStringLiteral(".%1-%2%3")
                             .arg(mFinalName)
                             .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'))
                             .arg(suffix);
    mPrepared = mFile.create(mFolder, name, mProblem);
    return mPrepared;
}

bool OutputFile::commit()
{
    if (!mPrepared || mCommitted)
        return false;
    if (mStream) {
        QFile printed(mPrintPath);
        QIODevice &content = isPdf() ? static_cast<QIODevice &>(mStreamFile) : printed;
        if ((!isPdf() && !printed.open(QIODevice::ReadOnly)) || content.size() == 0)
            return false;
        if (isPdf() && (!mStreamFile.flush() || !isCompletePdf(mStreamFile)))
            return false;
        QFile out(mTarget);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const bool ok = copyDeviceContent(content, out) && syncFile(out);
        out.close();
        return ok && out.error() == QFileDevice::NoError;
    }

    QFile &file = mFile.file();
    if (!isPdf()) {
        // What the printer wrote goes into the file made here.
        QFile printed(mPrintPath);
        if (!printed.open(QIODevice::ReadOnly) || !file.seek(0) || !copyDeviceContent(printed, file))
            return false;
    }
    if (!file.flush() || mFile.size() <= 0)
        return false;
    if (isPdf() && !isCompletePdf(file))
        return false;
    if (!mFile.sync())
        return false;
#ifdef Q_OS_UNIX
    // Keep the permissions of a file that is replaced.
    struct stat old;
    if (!mFolder.handed()
        && ::fstatat(mFolder.descriptor(), QFile::encodeName(mFinalName).constData(), &old, AT_SYMLINK_NOFOLLOW) == 0
        && S_ISREG(old.st_mode))
        ::fchmod(file.handle(), old.st_mode & 07777);
#endif
    if (!mFile.rename(mFinalName, !mFolder.handed(), mProblem))
        return false;
    mCommitted = true;
    committedOutputs().append(this);
    return true;
}

OutputFile *OutputFile::committed(const QString &path)
{
    const QString wanted = absolute(path);
    for (OutputFile *output : committedOutputs()) {
        if (!output->mStream && absolute(output->mTarget) == wanted)
            return output;
    }
    return nullptr;
}

bool OutputFile::checkInPlace(QString &error)
{
    if (!mCommitted || mStream)
        return false;
    if (mFile.heldAtName())
        return true;
    error = takenNameText(mTarget);
    mFile.remove();
    return false;
}

} // namespace orvo::batch
