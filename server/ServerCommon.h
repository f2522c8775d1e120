#pragma once

// Small helpers shared by the server's operations: text reads from JSON, time
// stamps, JSON serialisation and whole-file writes that never leave a
// half-written file under the target name.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include "plugins-api/AtomicFiles.h"

#include <functional>

namespace orvo::server {

// A JSON value as text: strings as they are, everything else empty.
QString jsonText(const QJsonValue &value);

// The current UTC time, ISO 8601 with milliseconds and a trailing Z.
QString utcNowText();

QByteArray indentedJson(const QJsonObject &object);
QByteArray compactJson(const QJsonObject &object);

// Writes `message` to the error output the first time it comes up in this
// process: a refused file or folder is reported when it is first met, not on
// every pass over it.
void reportOnce(const QString &message);

// The whole-file writers are shared with the designer.
using orvo::files::replaceFile;
using orvo::files::temporaryPathFor;
using orvo::files::writeFileThroughTemporary;
using orvo::files::writeNewFile;
using orvo::files::WriteResult;

} // namespace orvo::server
