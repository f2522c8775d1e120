#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>

#include "plugins-api/AtomicFiles.h"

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

// Regular files of bounded size only (see orvo::files): a FIFO, a device or
// a huge file is refused without blocking.
using ReadError = orvo::files::ReadError;

inline bool openRegularFile(QFile &file, const QString &path, qint64 maxBytes,
                            ReadError *error = nullptr)
{
    return orvo::files::openRegularFile(file, path, maxBytes, error);
}

inline bool readRegularFile(const QString &path, qint64 maxBytes, QByteArray &bytes,
                            ReadError *error = nullptr)
{
    return orvo::files::readRegularFile(path, maxBytes, bytes, error);
}

inline QString readErrorText(ReadError error, qint64 maxBytes)
{
    return orvo::files::readErrorText(error, maxBytes);
}

} // namespace FileUtil

} // namespace vestra::model
