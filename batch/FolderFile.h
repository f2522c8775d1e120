#pragma once

// Files that this program creates in a folder held open as a descriptor: each
// is created exclusively and without following a link, written and read
// through the descriptor it was opened with, and renamed only within its
// folder and only while its name still holds it. A name that something else
// took is refused, never written, read or renamed through.

#include <QFile>
#include <QString>

namespace orvo::batch {

// The message for a name of `path` that something else took.
QString takenNameText(const QString &path);

// A folder open as a descriptor: one handed over by the caller, or one this
// object opens by its path (and closes).
class OpenedFolder
{
public:
    // The handed folder of that name, else the folder opened by its path;
    // false when neither is possible.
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

private:
    int mFd = -1;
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
    // be made.
    bool create(const OpenedFolder &folder, const QString &name, QString &error, bool *taken = nullptr);

    bool isOpen() const { return mFd >= 0; }
    // The open file, positioned as the last user left it.
    QFile &file() { return mFile; }
    const QString &name() const { return mName; }
    // The folder's path as given joined with `name`.
    QString shownPath(const QString &name) const;
    QString shownPath() const { return shownPath(mName); }

    // Whether `name` in the folder is this file (a regular file, the same
    // device and inode).
    bool isAt(const QString &name) const;
    bool heldAtName() const { return isAt(mName); }
    // The file's size through its descriptor, -1 when unknown.
    qint64 size() const;
    // Flushes the written data to the disk.
    bool sync();
    // Renames the file to `target` in its folder. An entry at `target` is
    // replaced only when `replace` is given. False, with `error` naming the
    // name, when the file's name or the target was taken by something else.
    bool rename(const QString &target, bool replace, QString &error);
    // Removes the file's name when it holds this file, or a link that took it.
    void remove();

private:
    int mFolder = -1;
    QString mFolderPath;
    QString mName;
    int mFd = -1;
    quint64 mDevice = 0;
    quint64 mInode = 0;
    QFile mFile;
};

// Copies what `in` holds from its start into `out`, checking every read and
// write.
bool copyDeviceContent(QIODevice &in, QIODevice &out);

} // namespace orvo::batch
