#include "model/SettingsFile.h"

#include "model/StoreNotices.h"
#include "plugins-api/AtomicFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace vestra::model {

namespace {

const char *const kContext = "vestra::model::Settings";

void reportSkipped(const QString &path, orvo::files::ReadError error)
{
    switch (error) {
    case orvo::files::ReadError::None:
    case orvo::files::ReadError::Missing:
        return;
    case orvo::files::ReadError::NotRegular:
        StoreNotices::report(kContext,
                             QT_TRANSLATE_NOOP("vestra::model::Settings",
                                               "The settings file %1 is not a regular file and was not read."),
                             {QDir::toNativeSeparators(path)});
        return;
    case orvo::files::ReadError::TooLarge:
        StoreNotices::report(kContext,
                             QT_TRANSLATE_NOOP("vestra::model::Settings",
                                               "The settings file %1 is larger than %2 bytes and was not read."),
                             {QDir::toNativeSeparators(path), QString::number(SettingsFile::MAX_BYTES)});
        return;
    case orvo::files::ReadError::Unreadable:
        break;
    }
    StoreNotices::report(kContext,
                         QT_TRANSLATE_NOOP("vestra::model::Settings",
                                           "The settings file %1 cannot be read."),
                         {QDir::toNativeSeparators(path)});
}

} // namespace

bool SettingsFile::Stamp::operator==(const Stamp &other) const
{
    return exists == other.exists && size == other.size && modified == other.modified
        && changed == other.changed && node == other.node && linkNode == other.linkNode;
}

SettingsFile::SettingsFile(const QString &filePath, const QString &workingPath)
    : mFilePath(filePath), mWorkingPath(workingPath)
{
    QDir().mkpath(QFileInfo(workingPath).absolutePath());
}

SettingsFile::Stamp SettingsFile::stampOf(const QString &path)
{
    Stamp stamp;
#ifdef Q_OS_LINUX
    // Following links: what is read; and the entry itself, which a rename
    // or a planted link changes.
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (::stat(name.constData(), &st) == 0) {
        stamp.exists = true;
        stamp.size = st.st_size;
        stamp.modified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        stamp.changed = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
        stamp.node = st.st_ino;
    }
    if (::lstat(name.constData(), &st) == 0) {
        stamp.exists = true;
        stamp.linkNode = st.st_ino;
    }
#else
    const QFileInfo info(path);
    stamp.exists = info.exists() || info.isSymLink();
    stamp.size = info.size();
    stamp.modified = info.lastModified().toMSecsSinceEpoch();
    stamp.changed = info.metadataChangeTime().toMSecsSinceEpoch();
#endif
    return stamp;
}

bool SettingsFile::readFile(QByteArray &bytes)
{
    orvo::files::ReadError error = orvo::files::ReadError::None;
    if (orvo::files::readRegularFile(mFilePath, MAX_BYTES, bytes, &error))
        return true;
    bytes.clear();
    if (error == orvo::files::ReadError::Missing)
        return true;
    reportSkipped(mFilePath, error);
    return false;
}

SettingsFile::Values SettingsFile::parse(const QByteArray &bytes)
{
    // The toolkit reads its own format: the bytes go to a file of their own
    // in the private folder, under a name never used before in this process
    // (the toolkit keeps what it read per name).
    const QString path = QFileInfo(mWorkingPath).absolutePath() + QStringLiteral("/.read-")
                         + QString::number(++mParseCount) + QStringLiteral(".ini");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(bytes) != bytes.size())
        return {};
    file.close();
    const Values values = valuesIn(path);
    QFile::remove(path);
    return values;
}

SettingsFile::Values SettingsFile::valuesIn(const QString &path)
{
    Values values;
    const QSettings reader(path, QSettings::IniFormat);
    for (const QString &key : reader.allKeys())
        values.insert(key, reader.value(key));
    return values;
}

SettingsFile::Values SettingsFile::workingValues() const
{
    return valuesIn(mWorkingPath);
}

void SettingsFile::setWorkingValues(const Values &values)
{
    QSettings working(mWorkingPath, QSettings::IniFormat);
    working.clear();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        working.setValue(it.key(), it.value());
    working.sync();
}

void SettingsFile::keepWorkingCopy()
{
    QFile working(mWorkingPath);
    mKept = working.open(QIODevice::ReadOnly) ? working.readAll() : QByteArray();
}

void SettingsFile::restoreWorkingCopy()
{
    if (QFileInfo::exists(mWorkingPath))
        return;
    // The settings objects of the process read it again and keep their
    // pending changes over it.
    QDir().mkpath(QFileInfo(mWorkingPath).absolutePath());
    QFile working(mWorkingPath);
    if (working.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        working.write(mKept);
}

void SettingsFile::load()
{
    mStamp = stampOf(mFilePath);
    QByteArray bytes;
    readFile(bytes);
    // The working copy starts as the file's own bytes, so nothing that was
    // not changed is ever rewritten differently.
    QFile working(mWorkingPath);
    if (working.open(QIODevice::WriteOnly | QIODevice::Truncate))
        working.write(bytes);
    working.close();
    mBaseline = workingValues();
    mKept = bytes;
}

void SettingsFile::refresh()
{
    if (!(stampOf(mFilePath) == mStamp))
        sync();
}

void SettingsFile::sync()
{
    // Something (a cleaner of old files) may have removed the working copy.
    restoreWorkingCopy();
    {
        // Every settings object of this process keeps its pending changes
        // with the working copy; this writes them all into it.
        QSettings working(mWorkingPath, QSettings::IniFormat);
        working.sync();
    }
    Values current = workingValues();
    Values changed;
    QStringList removed;
    for (auto it = current.cbegin(); it != current.cend(); ++it) {
        const auto before = mBaseline.constFind(it.key());
        if (before == mBaseline.cend() || before.value() != it.value())
            changed.insert(it.key(), it.value());
    }
    for (auto it = mBaseline.cbegin(); it != mBaseline.cend(); ++it) {
        if (!current.contains(it.key()))
            removed << it.key();
    }

    // What the file holds now, when another program changed it: its values
    // with this process's changes over them.
    Values fileValues = mBaseline;
    const Stamp now = stampOf(mFilePath);
    if (!(now == mStamp)) {
        QByteArray bytes;
        if (readFile(bytes)) {
            fileValues = parse(bytes);
            Values merged = fileValues;
            for (auto it = changed.cbegin(); it != changed.cend(); ++it)
                merged.insert(it.key(), it.value());
            for (const QString &key : std::as_const(removed))
                merged.remove(key);
            if (merged != current) {
                setWorkingValues(merged);
                current = merged;
            }
        }
        mStamp = now;
    }

    if (changed.isEmpty() && removed.isEmpty()) {
        mBaseline = current;
        keepWorkingCopy();
        return;
    }
    QByteArray bytes;
    QFile working(mWorkingPath);
    if (working.open(QIODevice::ReadOnly))
        bytes = working.readAll();
    working.close();
    mKept = bytes;
    QDir().mkpath(QFileInfo(mFilePath).absolutePath());
    // A new file renamed over the name: a link there is replaced, its
    // target never written. The user who made the link is told.
    const QFileInfo before(mFilePath);
    const QString linkedTo = before.isSymLink() ? before.symLinkTarget() : QString();
    if (orvo::files::writeFileThroughTemporary(mFilePath, bytes, true) == orvo::files::WriteResult::Ok) {
        mStamp = stampOf(mFilePath);
        mBaseline = current;
        if (!linkedTo.isEmpty())
            StoreNotices::report(kContext,
                                 QT_TRANSLATE_NOOP("vestra::model::Settings",
                                                   "The settings file %1 was a symbolic link to %2. The settings "
                                                   "are now saved in a file of their own at %1; %2 is left "
                                                   "unchanged."),
                                 {QDir::toNativeSeparators(mFilePath), QDir::toNativeSeparators(linkedTo)});
        return;
    }
    // Tried again with the next change.
    mBaseline = fileValues;
    StoreNotices::report(kContext,
                         QT_TRANSLATE_NOOP("vestra::model::Settings", "The settings could not be saved to %1."),
                         {QDir::toNativeSeparators(mFilePath)});
}

} // namespace vestra::model
