#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace orvo::server {

// Stores a submitted job body as a new file in automation/incoming and
// returns its record; an empty object with the error text on failure.
QJsonObject writeAutomationJob(const QString &workspace, const QByteArray &body, QString &error);

} // namespace orvo::server
