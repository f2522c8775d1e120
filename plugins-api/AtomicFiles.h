#pragma once

// Whole-file writes that never leave a half-written file under the target
// name: the bytes go to a hidden temporary file in the same folder, which is
// then renamed into place.

#include <QByteArray>
#include <QString>

#include <functional>

namespace orvo::files {

// Name of the temporary file used to write `targetPath`: a hidden name in the
// same folder, so that no listing ever takes it for a job, and one of its own
// for each process.
QString temporaryPathFor(const QString &targetPath);

enum class WriteResult { Ok, OpenFailed, WriteFailed, FinalizeFailed };

// Writes `bytes` to a temporary file beside `targetPath`, then renames it into
// place. `replaceExisting` replaces a file at the target in one step (there is
// never a moment without one); otherwise an existing target makes the call
// fail with FinalizeFailed and is left alone.
WriteResult writeFileThroughTemporary(const QString &targetPath, const QByteArray &bytes,
                                      bool replaceExisting);

// Writes a new file under the free name that `nextPath` gives, never over an
// existing file: when another program takes the name first, asks again.
WriteResult writeNewFile(const std::function<QString()> &nextPath, const QByteArray &bytes,
                         QString &chosenPath);

// Renames `from` to `to`, replacing `to` in one step when it exists.
bool replaceFile(const QString &from, const QString &to);

} // namespace orvo::files
