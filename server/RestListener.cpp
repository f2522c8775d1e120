#include "server/RestListener.h"

#include "server/HttpFraming.h"
#include "server/RestRoutes.h"

#include <QDir>
#include <QJsonObject>
#include <QTcpSocket>

#include <limits>
#include <utility>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <sys/socket.h>
#endif
#ifdef Q_OS_WIN
#include <winsock2.h>
#endif

namespace orvo::server {

namespace {

// Descriptors kept free for everything but connections: files the routes
// read and write, a renderer's pipes.
constexpr int kSpareDescriptors = 64;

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

// How many connections the open-file limit leaves room for, after raising
// the soft limit towards `wanted` connections as far as the hard limit allows.
int connectionRoom(int wanted)
{
#ifdef Q_OS_UNIX
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY)
        return wanted;
    qsizetype open = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size();
    if (open == 0)
        open = kSpareDescriptors;
    const rlim_t needed = rlim_t(open) + rlim_t(kSpareDescriptors) + rlim_t(wanted);
    if (files.rlim_cur < needed) {
        rlimit raised = files;
        raised.rlim_cur = files.rlim_max == RLIM_INFINITY ? needed : qMin(needed, files.rlim_max);
        if (::setrlimit(RLIMIT_NOFILE, &raised) == 0)
            files = raised;
    }
    const qint64 room = qint64(files.rlim_cur) - open - kSpareDescriptors;
    return int(qBound(qint64(1), room, qint64(wanted)));
#else
    return wanted;
#endif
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
    // Room in the system's queue of new connections for a burst as large as
    // the cap, so that none of them waits for the client to try again.
    m_server.setListenBacklogSize(qMax(50, m_limits.maxConnections));
    if (!m_server.listen(address, port)) {
        error = m_server.errorString();
        return false;
    }
    m_connectionCap = connectionRoom(qMax(1, m_limits.maxConnections));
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
        if (qsizetype(m_connections.size()) >= m_connectionCap) {
            refuseConnection(socket);
            continue;
        }
        m_connections.emplace(socket, Connection(m_limits));
        // Bytes wait in the socket no further than this; after the answer
        // nothing more is taken in.
        socket->setReadBufferSize(64 * 1024);
        QObject::connect(socket, &QTcpSocket::readyRead, &m_server, [this, socket] { readRequest(socket); });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QObject::destroyed, &m_server, [this, socket] { forget(socket); });
    }
}

// Answers a connection beyond the cap at once and closes it, so that it holds
// its descriptor no longer than that.
void RestListener::refuseConnection(QTcpSocket *socket)
{
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    socket->write(errorResponse(503, QStringLiteral("server is busy: too many open connections.")));
    socket->flush();
    socket->disconnectFromHost();
    if (socket->state() == QAbstractSocket::UnconnectedState)
        socket->deleteLater();
}

void RestListener::readRequest(QTcpSocket *socket)
{
    const auto found = m_connections.find(socket);
    if (found == m_connections.end())
        return;
    Connection &connection = found->second;
    if (connection.lingering) {
        socket->readAll();
        return;
    }
    if (connection.answered)
        return;
    connection.idleMs = 0;
    HttpRequestReader &reader = connection.reader;
    const HttpRequestReader::State state = reader.append(socket->readAll());
    if (state == HttpRequestReader::State::Refused) {
        answer(socket, connection, errorResponse(reader.refusalStatus(), reader.refusalText()));
        return;
    }
    // Only body bytes that arrived count; the header block has its own bound.
    if (m_totalCharged - connection.charged + reader.bodyBytes() > m_limits.maxTotalBytes) {
        answer(socket, connection, errorResponse(503, QStringLiteral("server is busy: too many request bytes are buffered.")));
        return;
    }
    charge(connection, reader.bodyBytes());
    if (reader.takeContinue()) {
        // The client waits for a word before it sends the body: a request
        // that would be refused is refused now.
        const QByteArray refused = refusal(reader.request());
        if (!refused.isEmpty()) {
            answer(socket, connection, refused);
            return;
        }
        socket->write("HTTP/1.1 100 Continue\r\n\r\n");
    }
    if (state != HttpRequestReader::State::Complete)
        return;
    const QByteArray refused = refusal(reader.request());
    if (!refused.isEmpty()) {
        answer(socket, connection, refused);
        return;
    }
    const QByteArray request = reader.request();
    connection.answered = true;
    // The request stays charged while it is handled: its bytes are still held.
    handleHttpRequest(socket, m_workspace, request, m_batchExecutable);
    const auto handled = m_connections.find(socket);
    if (handled != m_connections.end()) {
        handled->second.reader.discard();
        charge(handled->second, 0);
    }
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

// Answers a refused request. A client still sending would have the answer
// lost to a reset if the connection closed with its bytes unread: the answer
// is followed by the end of sending, and the client's bytes are dropped until
// it closes or the linger time is up.
void RestListener::answer(QTcpSocket *socket, Connection &connection, const QByteArray &response)
{
    connection.answered = true;
    connection.reader.discard();
    charge(connection, 0);
    socket->write(response);
    if (m_limits.lingerMs <= 0) {
        socket->disconnectFromHost();
        return;
    }
    connection.lingering = true;
    connection.lingerMs = 0;
    socket->readAll();
    socket->flush();
    if (socket->bytesToWrite() == 0) {
        shutdownSending(socket);
    } else {
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [socket] {
            if (socket->bytesToWrite() == 0)
                shutdownSending(socket);
        });
    }
}

void RestListener::shutdownSending(QTcpSocket *socket)
{
    const qintptr descriptor = socket->socketDescriptor();
    if (descriptor < 0)
        return;
#ifdef Q_OS_WIN
    ::shutdown(SOCKET(descriptor), SD_SEND);
#else
    ::shutdown(int(descriptor), SHUT_WR);
#endif
}

// How long a body of which `received` bytes arrived may have taken so far.
qint64 RestListener::allowedBodyMs(qint64 received) const
{
    if (m_limits.minBodyBytesPerSecond <= 0)
        return std::numeric_limits<qint64>::max();
    return m_limits.bodyGraceMs + received * 1000 / m_limits.minBodyBytesPerSecond;
}

void RestListener::countIdleTime()
{
    const int step = m_limits.idleStepMs;
    std::vector<std::pair<QTcpSocket *, QString>> late;
    std::vector<QTcpSocket *> expired;
    for (auto &[socket, connection] : m_connections) {
        connection.idleMs += step;
        connection.ageMs += step;
        if (connection.lingering) {
            connection.lingerMs += step;
            if (connection.lingerMs >= m_limits.lingerMs)
                expired.push_back(socket);
            continue;
        }
        // A request waiting for its pass, or being served by one, is not idle.
        if (connection.answered && socket->property(kAnswerPendingProperty).toBool()) {
            connection.idleMs = 0;
            continue;
        }
        const HttpRequestReader::State state = connection.reader.state();
        if (state == HttpRequestReader::State::Body)
            connection.bodyMs += step;
        if (!connection.answered && state == HttpRequestReader::State::Header
            && connection.ageMs >= m_limits.headerLimitMs) {
            late.emplace_back(socket, QStringLiteral("request header not complete in time."));
        } else if (!connection.answered && state == HttpRequestReader::State::Body
                   && connection.bodyMs >= allowedBodyMs(connection.reader.bodyBytes())) {
            late.emplace_back(socket, QStringLiteral("request body arrives too slowly."));
        } else if (connection.idleMs >= m_limits.idleLimitMs) {
            expired.push_back(socket);
        }
    }
    for (const auto &[socket, text] : late)
        answer(socket, m_connections.at(socket), errorResponse(408, text));
    for (QTcpSocket *socket : expired) {
        forget(socket);
        socket->abort();
        socket->deleteLater();
    }
}

} // namespace orvo::server
