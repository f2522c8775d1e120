#pragma once

// The settings file on disk and the private working copy that the toolkit's
// settings objects of this process read and write.
//
// The settings file is read only when it is a regular file of bounded size;
// a FIFO, a device or a huge file there is skipped (and named once) and the
// program goes on with what it has. It is written like the other stores: the
// whole working copy goes to a new temporary file beside it, which is renamed
// over the name, so a symbolic link there is replaced, never written through.
// Changes another program made to the file meanwhile are taken in first, key
// by key, and this process's own changes are applied over them.

#include <QMap>
#include <QString>
#include <QVariant>

namespace vestra::model {

class SettingsFile
{
public:
    // The largest settings file that is read.
    static constexpr qint64 MAX_BYTES = 4 * 1024 * 1024;

    // `filePath` is the settings file; `workingPath` the private copy, in a
    // folder that only this process writes to (it is created here).
    SettingsFile(const QString &filePath, const QString &workingPath);

    QString filePath() const { return mFilePath; }
    QString workingPath() const { return mWorkingPath; }

    // Copies the settings file into the working copy (an empty copy when it
    // is missing or skipped).
    void load();

    // Writes this process's changes to the settings file, after taking in
    // the changes others made to it. Writes nothing when nothing changed.
    void sync();

    // sync() when the settings file changed since it was last read or written.
    void refresh();

private:
    using Values = QMap<QString, QVariant>;

    struct Stamp
    {
        bool exists = false;
        qint64 size = 0;
        qint64 modified = 0;
        qint64 changed = 0;
        quint64 node = 0;
        quint64 linkNode = 0;
        bool operator==(const Stamp &other) const;
    };

    static Stamp stampOf(const QString &path);
    // The file's bytes (none when it is missing); false when it was skipped.
    bool readFile(QByteArray &bytes);
    Values parse(const QByteArray &bytes);
    // Every key of the settings file at `path`, as the toolkit reads it.
    static Values valuesIn(const QString &path);
    void setWorkingValues(const Values &values);
    Values workingValues() const;

    // Puts back the working copy as last kept when something removed it.
    void restoreWorkingCopy();
    void keepWorkingCopy();

    QString mFilePath;
    QString mWorkingPath;
    Values mBaseline; // the values last read from or written to the file
    QByteArray mKept; // the working copy as it was then
    Stamp mStamp;     // the file as last read or written
    int mParseCount = 0;
};

} // namespace vestra::model
