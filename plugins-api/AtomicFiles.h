#pragma once

// Safe file access for the files that the programs keep in their folders.
//
// Writing: whole-file writes never leave a half-written file under the target
// name: the bytes go to a hidden temporary file in the same folder, which is
// then renamed into place. The rename replaces a symbolic link at the target
// name instead of writing through it, and the temporary file is created new,
// never through a link planted at its name. Appends refuse a target that is a
// link, a FIFO or a device.
//
// Reading: files that are read as data are opened only when they are regular
// files of bounded size; a FIFO, a device or a huge file is refused without
// ever blocking.

#include <QByteArray>
#include <QString>

#include <functional>

class QFile;

namespace orvo::files {

// Name of the temporary file used to write `targetPath`: a hidden name in the
// same folder, so that no listing ever takes it for a job, and one of its own
// for each process.
QString temporaryPathFor(const QString &targetPath);

enum class WriteResult { Ok, OpenFailed, WriteFailed, FinalizeFailed };

// Whether a symbolic link at the name of a file to read is followed.
enum class Links { Follow, Refuse };

// Writes `bytes` to a temporary file beside `targetPath`, then renames it into
// place. `replaceExisting` replaces a file at the target in one step (there is
// never a moment without one); a symbolic link there is replaced, its target
// is never touched. Otherwise an existing target (a link too) makes the call
// fail with FinalizeFailed and is left alone.
WriteResult writeFileThroughTemporary(const QString &targetPath, const QByteArray &bytes,
                                      bool replaceExisting);

// Copies the regular file `sourcePath` the same way (OpenFailed when it is
// missing, a FIFO or a device: it is never waited on; with Links::Refuse also
// when it is a link or a file with more than one link).
WriteResult copyFileThroughTemporary(const QString &sourcePath, const QString &targetPath,
                                     bool replaceExisting, Links sourceLinks = Links::Follow);

// Writes a new file under the free name that `nextPath` gives, never over an
// existing file: when another program takes the name first, asks again.
WriteResult writeNewFile(const std::function<QString()> &nextPath, const QByteArray &bytes,
                         QString &chosenPath);

// Renames `from` to `to`, replacing `to` in one step when it exists.
bool replaceFile(const QString &from, const QString &to);

enum class AppendResult { Ok, NotRegular, OpenFailed, WriteFailed };

// Appends `bytes` in one write to the regular file at `path`, creating it when
// missing. A symbolic link, a file with more than one link (a hard link), a
// FIFO or a device at the name is refused with NotRegular and left as it is;
// the call never blocks. An append that does not complete (a full file
// system) is cut back to where it began, and a line after one that an earlier
// writer left unfinished starts on a line of its own.
AppendResult appendToFile(const QString &path, const QByteArray &bytes);
#ifdef Q_OS_UNIX
// The same for the file `name` of the folder open at `folderDescriptor`
// (AT_FDCWD: a path from the current folder).
AppendResult appendToFileAt(int folderDescriptor, const char *name, const QByteArray &bytes);

// Renames `from` of one open folder to `to` of another (or the same) without
// ever replacing an entry at `to`: where the file system lacks such a rename,
// a hard link and an unlink, which fail on any entry as well. On failure
// errno tells why (EEXIST: the name is taken).
bool renameNoReplaceAt(int fromFolder, const char *from, int toFolder, const char *to);

// Whether `name` of the open folder is a symbolic link (never followed).
bool isSymLinkAt(int folderDescriptor, const char *name);

// isSoleFileIn for the folder open at `folderDescriptor`.
bool isSoleFileAt(int folderDescriptor, const QString &path);
#endif

// Whether `path` names a file of `folder` itself (by its last name, not
// followed) and that file is a regular file with a single link: never a
// symbolic link, a second name of a file elsewhere, a FIFO, a device or a
// folder. A path through a linked folder passes only when it ends at that
// very file.
bool isSoleFileIn(const QString &folder, const QString &path);

// A name that stays inside its folder: not empty, "." or "..", and without a
// separator or NUL.
bool isPlainName(const QString &name);

// Why a data file could not be opened by openRegularFile or readRegularFile.
enum class ReadError { None, Missing, NotRegular, TooLarge, Unreadable };

// Opens the file for reading when it is a regular file (after following links,
// unless `links` refuses them: a link, or a file with more than one link,
// then counts as NotRegular) of at most
// maxBytes bytes. A FIFO or device is never opened in a way that blocks. On
// failure the file stays closed and `error` tells why.
bool openRegularFile(QFile &file, const QString &path, qint64 maxBytes, ReadError *error = nullptr,
                     Links links = Links::Follow);

// The whole content of such a file; never more than maxBytes are held, even
// when the file grows while it is read.
bool readRegularFile(const QString &path, qint64 maxBytes, QByteArray &bytes,
                     ReadError *error = nullptr);

// A short English reason for a read error ("is not a regular file").
QString readErrorText(ReadError error, qint64 maxBytes);

// Why a folder of a workspace cannot be used.
enum class FolderError { None, Missing, Linked, NotAFolder, Outside, CreateFailed };

// Whether `folder` (absolute, or relative to `root`) is a real folder inside
// `root`: every name from below the root down to the folder itself is a
// folder, none a symbolic link (or junction). The root itself may be a link
// the user chose. With `create`, missing folders are made, never through a
// link. On failure `error` tells why and `offending` names the entry.
bool checkFolderInside(const QString &root, const QString &folder, bool create,
                       FolderError *error = nullptr, QString *offending = nullptr);

// The folder `folder` as an absolute clean path when checkFolderInside
// accepts it, else an empty string.
QString folderInside(const QString &root, const QString &folder, bool create,
                     FolderError *error = nullptr, QString *offending = nullptr);

// A short English reason for a folder error, naming the entry ("… is a
// symbolic link; a workspace folder must be a real folder inside the
// workspace").
QString folderErrorText(FolderError error, const QString &offending);

} // namespace orvo::files
