#pragma once

// Files that this program creates in a folder held open as a descriptor: each
// is created exclusively, readable by its owner only, and without following a
// link, written and read through the descriptor it was opened with, and
// renamed only within its folder and only while its name still holds it. A
// name that something else took is refused, never written, read or renamed
// through.

#include <QFile>
#include <QString>

namespace orvo::batch {

// The message for a name of `path` that something else took.
QString takenNameText(const QString &path);

// The system's own words for the error number, as a sentence ("Permission denied.").
QString systemReason(int error);
// A reason as a sentence: with a full stop at its end.
QString sentence(const QString &reason);

// Creates `folder` and the folders above it that are missing; false, with
// the system's reason, when it is no folder afterwards.
bool makeFolders(const QString &folder, QString &reason);

// A folder open as a descriptor: one handed over by the caller, or one this
// object opens by its path (and closes). Opening it needs only the right to
// pass through it, so a folder that may be written but not listed serves.
class OpenedFolder
{
public:
    // The handed folder of that name, else the folder opened by its path;
    // false when neither is possible (`error` is then the error number).
    bool open(const QString &folder);
    ~OpenedFolder();
    OpenedFolder() = default;
    OpenedFolder(const OpenedFolder &) = delete;
    OpenedFolder &operator=(const OpenedFolder &) = delete;

    int descriptor() const { return mFd; }
    // Whether the folder was handed over (its names are never replaced).
    bool handed() const { return mHanded; }
    // The folder's path as given, for messages and records.
    const QString &path() const { return mPath; }
    int error() const { return mError; }
    // The longest name in bytes that the folder takes.
    int nameMax() const;

private:
    int mFd = -1;
    int mError = 0;
    bool mOwned = false;
    bool mHanded = false;
    QString mPath;
};

class FolderFile
{
public:
    FolderFile() = default;
    ~FolderFile();
    FolderFile(const FolderFile &) = delete;
    FolderFile &operator=(const FolderFile &) = delete;

    // Creates `name` in the folder, open for reading and writing. False when
    // the name is taken (`error` names it, `taken` is set) or the file cannot
    // be made (`error` gives the system's reason).
    bool create(const OpenedFolder &folder, const QString &name, QString &error, bool *taken = nullptr);
    // Creates a file in the folder that has no name until rename() gives it
    // one, so that nothing is left of it when the program stops first.
    // `name` is where it goes on its way to a name that it replaces. False
    // with an empty `error` when the file system makes no such files.
    bool createUnnamed(const OpenedFolder &folder, const QString &name, QString &error);
    // A new file on its way to a name of its own: without a name until
    // rename() gives it one, or, in a folder handed over (whose owner clears
    // what a stopped run leaves) and where the file system makes no files
    // without a name, created as `name`.
    bool createNew(const OpenedFolder &folder, const QString &name, QString &error);
    // A file of this program alone, in memory, that never gets a name.
    bool createAnonymous(QString &error);

    bool isOpen() const { return mFd >= 0; }
    // The open file, positioned as the last user left it.
    QFile &file() { return mFile; }
    const QString &name() const { return mName; }
    // A path by which another part of the program opens this very file (for
    // writers that take a file name), or empty when there is none.
    QString reopenPath() const;
    // The folder's path as given joined with `name`.
    QString shownPath(const QString &name) const;
    QString shownPath() const { return shownPath(mName); }

    // Whether `name` in the folder is this file (a regular file, the same
    // device and inode).
    bool isAt(const QString &name) const;
    bool heldAtName() const { return !mUnnamed && isAt(mName); }
    // The file's size through its descriptor, -1 when unknown.
    qint64 size() const;
    // Flushes the written data to the disk; false with the system's reason.
    bool sync(QString *reason = nullptr);
    // Gives the file the permissions of a file made new (0666 less the
    // umask) or `mode`, once it is complete.
    void setPermissions(int mode = -1);
    // Renames the file to `target` in its folder (an unnamed file gets its
    // name). An entry at `target` is replaced only when `replace` is given.
    // False, with `error` naming the name, when the file's name or the target
    // was taken by something else (`taken()`), else with the system's reason.
    bool rename(const QString &target, bool replace, QString &error);
    // Whether the last failure was a name that something else took.
    bool taken() const { return mTaken; }
    // Removes the file's name when it holds this file, or a link that took it.
    void remove();

    // Frees `name` in the folder of what a stopped run of this program left
    // there: a link, or a regular file of this user with one link that no
    // running program holds. False when something else has the name.
    static bool clearLeftover(const OpenedFolder &folder, const QString &name);

private:
    bool openFile(QString &error);
    bool linkName(const QString &target, QString &error);

    int mFolder = -1;
    QString mFolderPath;
    QString mName;
    int mFd = -1;
    bool mUnnamed = false;
    bool mTaken = false;
    quint64 mDevice = 0;
    quint64 mInode = 0;
    QFile mFile;
};

// Copies what `in` holds from its start into `out`, checking every read and
// write.
bool copyDeviceContent(QIODevice &in, QIODevice &out);

} // namespace orvo::batch
