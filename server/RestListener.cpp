#include "server/RestListener.h"

#include "server/HttpFraming.h"
#include "server/RestRoutes.h"

#include <QJsonObject>
#include <QTcpSocket>

#include <vector>

namespace orvo::server {

namespace {

const QByteArray kHeaderEnd("\r\n\r\n");

QByteArray errorResponse(int status, const QString &text)
{
    QJsonObject body;
    body.insert(QStringLiteral("error"), text);
    return httpResponse(status, httpReasonPhrase(status), body);
}

// The host part of a Host header value, without its port, in lower case.
QByteArray hostWithoutPort(const QByteArray &value)
{
    const QByteArray lower = value.toLower();
    if (lower.startsWith('[')) {
        const qsizetype close = lower.indexOf(']');
        return close < 0 ? lower : lower.left(close + 1);
    }
    const qsizetype colon = lower.indexOf(':');
    return colon < 0 ? lower : lower.left(colon);
}

} // namespace

bool parseBindAddress(const QString &host, QHostAddress &address, QString &error)
{
    const QString text = host.trimmed();
    if (text.isEmpty() || !address.setAddress(text)) {
        error = QStringLiteral("host '%1' is not a numeric IP address.").arg(host);
        return false;
    }
    return true;
}

RestListener::RestListener(const QString &workspace, const RestListenerLimits &limits)
    : m_workspace(workspace), m_limits(limits)
{
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { acceptConnections(); });
    m_idleTimer.setInterval(qMax(1, m_limits.idleStepMs));
    QObject::connect(&m_idleTimer, &QTimer::timeout, &m_server, [this] { countIdleTime(); });
}

RestListener::~RestListener()
{
    for (auto &entry : m_connections)
        QObject::disconnect(entry.first, nullptr, &m_server, nullptr);
    m_server.close();
}

bool RestListener::listen(const QHostAddress &address, quint16 port, QString &error)
{
    if (!m_server.listen(address, port)) {
        error = m_server.errorString();
        return false;
    }
    m_idleTimer.start();
    return true;
}

QString RestListener::baseUrl() const
{
    const QHostAddress address = serverAddress();
    QString text = address.toString();
    if (address.protocol() == QAbstractSocket::IPv6Protocol)
        text = QLatin1Char('[') + text + QLatin1Char(']');
    return QStringLiteral("http://%1:%2").arg(text).arg(serverPort());
}

void RestListener::acceptConnections()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        m_connections.emplace(socket, Connection());
        // Bytes wait in the socket no further than this; after the answer
        // nothing more is taken in.
        socket->setReadBufferSize(64 * 1024);
        QObject::connect(socket, &QTcpSocket::readyRead, &m_server, [this, socket] { readRequest(socket); });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QObject::destroyed, &m_server, [this, socket] { forget(socket); });
    }
}

void RestListener::readRequest(QTcpSocket *socket)
{
    const auto found = m_connections.find(socket);
    if (found == m_connections.end())
        return;
    Connection &connection = found->second;
    if (connection.answered)
        return;
    connection.idleMs = 0;
    const QByteArray arrived = socket->readAll();
    auto busy = [&] {
        answer(socket, connection, errorResponse(503, QStringLiteral("server is busy: too many request bytes are buffered.")));
    };
    if (m_totalCharged - connection.charged + connection.buffer.size() + arrived.size() > m_limits.maxTotalBytes) {
        busy();
        return;
    }
    connection.buffer.append(arrived);
    charge(connection, connection.buffer.size());

    const qsizetype headerEnd = connection.buffer.indexOf(kHeaderEnd);
    if (headerEnd < 0 ? connection.buffer.size() > m_limits.maxHeaderBytes : headerEnd > m_limits.maxHeaderBytes) {
        answer(socket, connection, errorResponse(431, QStringLiteral("request header fields too large.")));
        return;
    }
    if (headerEnd < 0)
        return;
    const qint64 declared = declaredContentLength(connection.buffer);
    if (declared > m_limits.maxBodyBytes) {
        answer(socket, connection, errorResponse(413, QStringLiteral("payload too large.")));
        return;
    }
    const qint64 needed = qint64(headerEnd) + kHeaderEnd.size() + qMax<qint64>(0, declared);
    // The whole declared request counts from the moment its header is known.
    const qint64 share = qMax<qint64>(needed, connection.buffer.size());
    if (m_totalCharged - connection.charged + share > m_limits.maxTotalBytes) {
        busy();
        return;
    }
    charge(connection, share);
    if (connection.buffer.size() < needed) {
        // Room for the whole request at once: growing step by step would
        // copy the buffer again and again.
        if (connection.buffer.capacity() < needed)
            connection.buffer.reserve(qsizetype(needed));
        return;
    }
    const QByteArray refused = refusal(connection.buffer);
    if (!refused.isEmpty()) {
        answer(socket, connection, refused);
        return;
    }
    const QByteArray request = connection.buffer;
    connection.answered = true;
    connection.buffer.clear();
    // The request stays charged while it is handled: its bytes are still held.
    handleHttpRequest(socket, m_workspace, request, m_batchExecutable);
    const auto handled = m_connections.find(socket);
    if (handled != m_connections.end())
        charge(handled->second, 0);
}

QByteArray RestListener::refusal(const QByteArray &request) const
{
    const bool loopback = serverAddress().isLoopback();
    if (loopback) {
        // A page whose host name resolves to this machine must not reach
        // the queue through the user's browser.
        const QByteArray host = hostWithoutPort(httpHeaderValue(request, "host"));
        if (!host.isEmpty() && host != "localhost" && host != "127.0.0.1" && host != "[::1]")
            return errorResponse(403, QStringLiteral("request host is not allowed."));
    }
    bool hasOrigin = false;
    const QByteArray origin = httpHeaderValue(request, "origin", &hasOrigin).toLower();
    if (hasOrigin && splitHttpRequest(request).method == "POST") {
        const QByteArray own = baseUrl().toLower().toUtf8();
        const QByteArray named = QStringLiteral("http://localhost:%1").arg(serverPort()).toUtf8();
        if (origin != own && !(loopback && origin == named))
            return errorResponse(403, QStringLiteral("request origin is not allowed."));
    }
    return {};
}

void RestListener::charge(Connection &connection, qint64 bytes)
{
    m_totalCharged += bytes - connection.charged;
    connection.charged = bytes;
}

void RestListener::forget(QTcpSocket *socket)
{
    const auto found = m_connections.find(socket);
    if (found == m_connections.end())
        return;
    charge(found->second, 0);
    m_connections.erase(found);
}

void RestListener::answer(QTcpSocket *socket, Connection &connection, const QByteArray &response)
{
    connection.answered = true;
    connection.buffer.clear();
    charge(connection, 0);
    socket->write(response);
    socket->disconnectFromHost();
}

void RestListener::countIdleTime()
{
    std::vector<QTcpSocket *> expired;
    for (auto &entry : m_connections) {
        entry.second.idleMs += m_limits.idleStepMs;
        if (entry.second.idleMs >= m_limits.idleLimitMs)
            expired.push_back(entry.first);
    }
    for (QTcpSocket *socket : expired) {
        forget(socket);
        socket->abort();
        socket->deleteLater();
    }
}

} // namespace orvo::server
