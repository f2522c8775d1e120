#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace orvo::server {

// Stores a submitted job body as a new file in automation/incoming and
// returns its record; an empty object with the error text on failure.
// `tooLarge` tells a job refused for its size (nothing written) from others.
QJsonObject writeAutomationJob(const QString &workspace, const QByteArray &body, QString &error,
                               bool *tooLarge = nullptr);

// The text a job is stored as: indented, or compact when the indented text
// would pass `maxBytes`. False when even the compact text would (nothing may
// be written then).
bool storedJobText(const QJsonObject &job, qint64 maxBytes, QByteArray &bytes);

} // namespace orvo::server
