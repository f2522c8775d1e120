#pragma once

// Workspace folders held open by descriptor, so that the folder checked is
// the folder used: files are moved, read and written relative to the open
// folder, never through its name again, so a folder that someone swaps for a
// link meanwhile cannot send a file anywhere else.

#include "plugins-api/AtomicFiles.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

namespace orvo::server {

class WorkspaceFolder
{
public:
    WorkspaceFolder() = default;
    ~WorkspaceFolder();
    WorkspaceFolder(const WorkspaceFolder &) = delete;
    WorkspaceFolder &operator=(const WorkspaceFolder &) = delete;

    // Opens `folder` (absolute, or relative to `workspace`) one name at a
    // time from the workspace root down, never following a link below the
    // root (the root itself may be one). On failure `problem` names the
    // entry, and an entry that leads out of the workspace is also reported
    // once on the error output.
    bool open(const QString &workspace, const QString &folder, QString *problem = nullptr,
              orvo::files::FolderError *why = nullptr);

    bool isOpen() const { return m_fd >= 0; }
    int descriptor() const { return m_fd; }
    // The folder's clean absolute path, as it was opened.
    const QString &path() const { return m_path; }
    QString filePath(const QString &name) const { return m_path + QLatin1Char('/') + name; }

    // Whether both are the same folder.
    bool sameAs(const WorkspaceFolder &other) const;
    // Whether anything has the name in the folder (a dangling link too).
    bool contains(const QString &name) const;
    // The size of the file of that name (a link followed), -1 when none.
    qint64 fileSize(const QString &name) const;
    // Whether the folder's path still leads to this folder; when someone
    // swapped it, `problem` names the entry.
    bool stillAtPath(QString *problem) const;

private:
    QString m_workspace;
    QString m_path;
    int m_fd = -1;
    quint64 m_device = 0;
    quint64 m_inode = 0;
};

// A name of an open folder: whether it is a regular file or a symbolic link
// (a link is not followed) and when it was last modified (UTC, ms since the
// epoch).
struct FolderEntry
{
    QString name;
    bool regular = false;
    qint64 modifiedMs = 0;
    bool link = false;
};

// The entries of the open folder ("." and ".." aside), read through its
// descriptor.
QList<FolderEntry> entriesAt(const WorkspaceFolder &folder);

// Whether `name` in the open folder is a regular file (not a link to one).
bool isRegularFileAt(const WorkspaceFolder &folder, const QString &name);

// Appends `bytes` in one write to the file `name` of the open folder, made
// when missing; never to a link, a file with a second name, a FIFO or a device
// (NotRegular).
orvo::files::AppendResult appendFileAt(const WorkspaceFolder &folder, const QString &name, const QByteArray &bytes);

// Reads the regular file `name` of the open folder (never through a link)
// within the bounds of the job file reader; messages name the file by path.
bool readRegularFileAt(const WorkspaceFolder &folder, const QString &name, QByteArray &bytes, QString &error);

enum class MoveAtResult { Moved, Taken, Gone, Failed };

// Renames `fromName` in one open folder to `toName` in another, never
// replacing an entry there (Taken when the name is in use).
MoveAtResult moveAt(const WorkspaceFolder &from, const QString &fromName, const WorkspaceFolder &to,
                    const QString &toName);

bool removeAt(const WorkspaceFolder &folder, const QString &name);

// Flushes the file `name` of the open folder (none: only the folder) and
// the folder's own entries to the disk.
void flushAt(const WorkspaceFolder &folder, const QString &name);

enum class OpenedFile { Opened, NotRegular, Failed };

// Opens the file `name` of the open folder for reading, never through a link
// and never blocking; only a regular file is kept open. `descriptor` receives
// it (closed on exec), or -1.
OpenedFile openRegularFileAt(const WorkspaceFolder &folder, const QString &name, int &descriptor);

// Whether a process (this one included) has the regular file `name` of the
// folder open: a file that something still writes is never swept away. On
// Linux it is told by a lease that the system grants only on a file nobody
// holds open; a file that cannot be told about (another user's) counts as
// open. Elsewhere: never.
bool fileOpenSomewhere(const WorkspaceFolder &folder, const QString &name);

// Removes `name` of the open folder when it is a symbolic link (never what
// the link names); false when it is none.
bool removeLinkAt(const WorkspaceFolder &folder, const QString &name);

// Whether `name` of the open folder is a symbolic link.
bool isLinkAt(const WorkspaceFolder &folder, const QString &name);

// Writes `bytes` as the file `name` of the open folder through a new hidden
// temporary file beside it; `replaceExisting` as for writeFileThroughTemporary.
orvo::files::WriteResult writeFileAt(const WorkspaceFolder &folder, const QString &name, const QByteArray &bytes,
                                     bool replaceExisting);

// Writes a new file into the open folder under the free name that `nameIn`
// gives (asked again when another process takes that name first), never
// over an existing file; `chosenName` is the name used.
orvo::files::WriteResult writeNewFileAt(const WorkspaceFolder &folder, const std::function<QString()> &nameIn,
                                        const QByteArray &bytes, QString &chosenName);

// Reads the queue file `name` of the open folder within the bounds of the
// job file reader (readJobFileBytes); messages name the file by its path.
bool readJobFileAt(const WorkspaceFolder &folder, const QString &name, QByteArray &bytes, QString &error);

enum class FolderMove { Moved, Gone, Failed, Swapped };

// Moves the file `name` of `from` into `to` under the name that `nameIn`
// gives (asked again when another process takes that name first). When `to`
// turns out to have been swapped meanwhile, the file goes back and the result
// is Swapped with `problem` naming the folder. `movedName` is the new name.
FolderMove moveBetweenFolders(const WorkspaceFolder &from, const QString &name, const WorkspaceFolder &to,
                              const std::function<QString()> &nameIn, QString &movedName, QString &problem);

// Whether `path` names a file of the open folder itself (by its last name,
// not followed) and that file is a regular file with a single link: never a
// symbolic link, a second name of a file elsewhere, a FIFO, a device or a
// folder.
bool isSoleFileOf(const WorkspaceFolder &folder, const QString &path);

} // namespace orvo::server
