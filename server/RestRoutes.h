#pragma once

// The REST API router: one complete HTTP request in, one answer out.

#include <QByteArray>
#include <QString>

class QTcpSocket;

namespace orvo::server {

// The answer bytes for one complete request over the workspace. The render
// route runs `batchExecutable` (the renderer next to the server when blank).
QByteArray routeHttpRequest(const QString &workspace, const QByteArray &request,
                            const QString &batchExecutable = QString());

// Writes the answer of `request` to the connection and starts closing it. A
// request that runs a pass while another pass runs is answered when that one
// has ended; until its answer is written the socket carries the property
// kAnswerPendingProperty set to true.
inline constexpr char kAnswerPendingProperty[] = "answerPending";
void handleHttpRequest(QTcpSocket *socket, const QString &workspace, const QByteArray &request,
                       const QString &batchExecutable = QString());

} // namespace orvo::server
