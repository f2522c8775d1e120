#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>

class QFile;

namespace vestra::model {

// Folders fixed when the engine is built: the last candidates of the folder
// searches of FileUtil.
namespace Config {
// The installed data folder (".../share/orvo-quillmark").
extern const QString DATA_DIR;
// The source tree the engine was built from.
extern const QString PROJECT_SOURCE_DIR;
} // namespace Config

// Stateless file and folder helpers; every folder is looked up again on each call.
namespace FileUtil {

// The name with the extension (leading dot included) appended unless it already
// ends with it (case-sensitive).
QString addExtension(const QString &name, const QString &extension);

// The installed template database. Ends the program with a failure status when
// there is none.
QDir systemTemplatesDir();

// Per-user folder of templates saved from the designer; created when missing.
QDir userTemplatesDir();

// Per-user folder ".orvo" in the home folder for hand-placed template files;
// created when missing (the home folder itself when that fails).
QDir manualUserTemplatesDir();

// Folder of the compiled translations, or "/" when there is none.
QDir translationsDir();

// The path relative to the folder when the file lies inside it, else the path
// unchanged.
QString makeRelativeIfInDir(const QDir &dir, const QString &path);

// Why a data file could not be opened by openRegularFile or readRegularFile.
enum class ReadError { None, Missing, NotRegular, TooLarge, Unreadable };

// Opens the file for reading when it is a regular file (after following links)
// of at most maxBytes bytes. A FIFO or device is never opened in a way that
// blocks. On failure the file stays closed and `error` tells why.
bool openRegularFile(QFile &file, const QString &path, qint64 maxBytes, ReadError *error = nullptr);

// The whole content of such a file.
bool readRegularFile(const QString &path, qint64 maxBytes, QByteArray &bytes,
                     ReadError *error = nullptr);

// A short English reason for a read error ("is not a regular file").
QString readErrorText(ReadError error, qint64 maxBytes);

} // namespace FileUtil

} // namespace vestra::model
