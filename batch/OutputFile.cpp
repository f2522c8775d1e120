/*
 * Collects an output in a temporary file and lets it reach the target only after it has been
 * checked. The calls depend on their order: prepare() chooses between a file in the target's
 * folder and one in memory, a writer fills it through pdfDevice() or printPath(), and commit()
 * checks it, then renames or copies it. mPrepared and mCommitted guard that order, and mProblem
 * carries the reason for a failure. Renamed outputs also enter a list shared by the whole process,
 * where committed() finds them by path.
 */
#include "batch/OutputFile.h"

#include "batch/HandedFolders.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtEndian>

#include <algorithm>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#endif

namespace orvo::batch {

// flush() only hands Qt's buffer to the system; fsync() then forces the data to the disk. A pipe
// or terminal cannot be synced, so for those a successful flush is enough.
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

// Moves the device's position and does not restore it, so a caller that reads on must seek first.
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
    // The last keyword counts, because an updated PDF appends a new section and trailer after the
    // old ones. Example: from "startxref\n1234\n%%EOF" the 9 letters of the keyword are skipped,
    // the rest is trimmed and split at line ends, and 1234 remains.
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

// The pointers are borrowed: commit() adds one and the destructor takes it out, or committed()
// would follow a pointer to a destroyed object.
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
    // A stream output never sets mCommitted, so its in-memory file takes this branch too.
    if (mFile.isOpen() && !mCommitted)
        mFile.remove();
}

bool OutputFile::isPdf() const
{
    return QFileInfo(mTarget).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0;
}

QIODevice *OutputFile::pdfDevice()
{
    return mPrepared ? &mFile.file() : nullptr;
}

// Example: "report.pdf" with a nameMax of 255 gives a tail of 25 bytes ("-", 16 hex digits,
// ".tmp", ".pdf"), which leaves room for 229 bytes of name, so all 10 are kept. The key is hashed
// from the whole name, so two long names that are cut to the same beginning still differ.
QString OutputFile::hiddenName(const QString &finalName, int nameMax, bool random)
{
    const QByteArray name = QFile::encodeName(finalName);
    const quint64 key = random ? QRandomGenerator::global()->generate64()
                               : qFromBigEndian<quint64>(QCryptographicHash::hash(name, QCryptographicHash::Sha256).constData());
    const QString suffix = QFileInfo(finalName).suffix();
    QString tail = QStringLiteral("-%1.tmp").arg(key, 16, 16, QLatin1Char('0'));
    if (!suffix.isEmpty() && QFile::encodeName(suffix).size() <= 16)
        tail += QLatin1Char('.') + suffix;
    // As much of the name as fits, cut where a character starts.
    qsizetype keep = std::max<qsizetype>(0, nameMax - 1 - QFile::encodeName(tail).size());
    if (keep < name.size()) {
        // Looks at the first byte dropped: in UTF-8 a byte of the form 10xxxxxx continues a
        // character. If the cut falls between C3 and A9 of one letter, A9 matches and the cut
        // moves back before C3.
        while (keep > 0 && (uchar(name.at(keep)) & 0xC0) == 0x80)
            --keep;
    }
    return QLatin1Char('.') + QFile::decodeName(name.left(keep)) + tail;
}

bool OutputFile::fail(const QString &problem)
{
    mProblem = problem;
    return false;
}

bool OutputFile::createHidden(bool handed)
{
    const int nameMax = mFolder.nameMax();
    const QString shared = hiddenName(mFinalName, nameMax);
    if (!handed) {
        QString error;
        if (mFile.createUnnamed(mFolder, shared, error))
            return true;
        // An empty error means that the file system makes no unnamed files, and a named one is
        // tried next; a real error ends the attempt.
        if (!error.isEmpty())
            return fail(error);
    }
    // In a folder handed over, a name of this run alone: one that is taken
    // was planted, and is refused. Elsewhere the name every run of this
    // output uses, freed of what a stopped run left, unless a running one
    // holds it.
    QStringList names{hiddenName(mFinalName, nameMax, true)};
    if (!handed) {
        // The result can be ignored: if the shared name is still occupied, create() reports it as
        // taken and the loop moves on to the random name.
        FolderFile::clearLeftover(mFolder, shared);
        names.prepend(shared);
    }
    for (const QString &name : std::as_const(names)) {
        bool taken = false;
        if (mFile.create(mFolder, name, mProblem, &taken))
            return true;
        if (!taken)
            return false;
    }
    return false;
}

bool OutputFile::prepare()
{
    if (mTarget.isEmpty() || mPrepared)
        return false;
    const QFileInfo info(mTarget);
    // In a folder handed over by descriptor whatever has the name is never
    // followed; elsewhere a link is followed, the file it names replaced.
    const bool handed = !mStream && HandedFolders::descriptor(info.absolutePath()) >= 0;
    // These tests follow links, so a link to a device becomes a stream as well, while a missing
    // target stays a regular output.
    if (!handed && info.exists() && !info.isFile())
        mStream = true;
    if (mStream) {
        if (!mFile.createAnonymous(mProblem))
            return false;
    } else {
        QString finalPath = info.absoluteFilePath();
        // A link that leads nowhere has no canonical path; finalPath then stays the link's own
        // name.
        if (!handed && info.isSymLink() && !info.canonicalFilePath().isEmpty())
            finalPath = info.canonicalFilePath();
        const QFileInfo final(finalPath);
        mFinalName = final.fileName();
        // Opens the folder of the file behind the link, because the temporary file is renamed
        // within its folder only. For a link /out/a.pdf to /data/b.pdf that is /data.
        if (!mFolder.open(handed ? info.absolutePath() : final.absolutePath()))
            return fail(systemReason(mFolder.error()));
        // The limit counts encoded bytes, not characters. Testing it here fails before anything is
        // written instead of at the final rename.
        if (QFile::encodeName(mFinalName).size() > mFolder.nameMax())
            return fail(systemReason(ENAMETOOLONG));
        if (!createHidden(handed))
            return false;
    }
    if (!isPdf()) {
        // The printer opens the very file made here; by its name only where
        // the system has no other way, and never in a folder handed over.
        mPrintPath = mFile.reopenPath();
        if (mPrintPath.isEmpty() && !mFile.name().isEmpty() && !handed)
            mPrintPath = mFile.shownPath();
        if (mPrintPath.isEmpty())
            return fail(systemReason(ENOENT));
    }
    mPrepared = true;
    return true;
}

QString OutputFile::incompleteReason()
{
#ifdef Q_OS_UNIX
    struct statvfs space;
    if (::fstatvfs(mFile.file().handle(), &space) == 0 && space.f_bavail == 0)
        return systemReason(ENOSPC);
#endif
    return QStringLiteral("The written file is incomplete.");
}

bool OutputFile::commit()
{
    if (!mPrepared || mCommitted)
        return false;
    QFile &file = mFile.file();
    // Data still in Qt's buffer would be missing from the size and the PDF check below, so the
    // flush comes first.
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return fail(sentence(file.errorString()));
    if (mFile.size() <= 0)
        return fail(incompleteReason());
    // What a printer wrote is checked as the PDF it is, where it is one.
    const bool pdf = isPdf() || (file.seek(0) && file.read(5) == "%PDF-");
    if (pdf && !isCompletePdf(file))
        return fail(incompleteReason());
    // A stream has no name to rename to, and mCommitted stays false, so committed() and
    // checkInPlace() pass it over.
    if (mStream) {
        QFile out(mTarget);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return fail(sentence(out.errorString()));
        // The reason is gone once the file is closed.
        const bool ok = copyDeviceContent(file, out) && syncFile(out) && out.error() == QFileDevice::NoError;
        const QString reason = sentence(out.errorString());
        out.close();
        return ok || fail(reason);
    }

    QString reason;
    // Sync comes before the rename, so that a crash cannot leave the target name on data that
    // never reached the disk. The permissions are also set first, so the file appears under its
    // name with its final mode.
    if (!mFile.sync(&reason))
        return fail(reason);
    int mode = -1;
#ifdef Q_OS_UNIX
    // Keep the permissions of a file that is replaced.
    struct stat old;
    // Example: a replaced file with st_mode 0100640 gives 0640, as the mask drops the file type.
    // Without a regular file there, mode stays -1, which asks for the permissions of a new file.
    if (!mFolder.handed()
        && ::fstatat(mFolder.descriptor(), QFile::encodeName(mFinalName).constData(), &old, AT_SYMLINK_NOFOLLOW) == 0
        && S_ISREG(old.st_mode))
        mode = int(old.st_mode & 07777);
#endif
    mFile.setPermissions(mode);
    if (!mFile.rename(mFinalName, !mFolder.handed(), mProblem))
        return false;
    mCommitted = true;
    committedOutputs().append(this);
    return true;
}

// Compares the path the user gave, made absolute but with links not followed, so the path behind a
// link does not find the output.
OutputFile *OutputFile::committed(const QString &path)
{
    const QString wanted = absolute(path);
    for (OutputFile *output : committedOutputs()) {
        if (!output->mStream && absolute(output->mTarget) == wanted)
            return output;
    }
    return nullptr;
}

// Returns false with `error` untouched when there is no committed file to check, so an empty text
// does not mean success.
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
