#pragma once

// The server state document (what the state file holds and the long-running
// modes print) and the alert document, both built fresh from the folders.

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace orvo::server {

QStringList advertisedEndpoints();
QJsonObject serverState(const QString &workspace, const QString &mode);
QJsonObject automationAlerts(const QString &workspace);
void appendQueueAlert(QJsonArray &alerts, const QString &code, const QString &severity,
                      const QString &queue, const QString &state, int count);
void incrementJsonCount(QJsonObject &counts, const QString &key);

} // namespace orvo::server
