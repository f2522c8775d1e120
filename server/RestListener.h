#pragma once

// The REST listener: accepts connections on one address, gathers each
// connection's request within bounds and hands the complete request to the
// router. One request and one answer per connection.

#include "server/HttpFraming.h"

#include <QByteArray>
#include <QHostAddress>
#include <QString>
#include <QTcpServer>
#include <QTimer>

#include <unordered_map>

class QTcpSocket;

namespace orvo::server {

struct RestListenerLimits
{
    qsizetype maxHeaderBytes = 64 * 1024;
    qint64 maxBodyBytes = qint64(256) * 1024 * 1024;
    // All connections together: the body bytes received and not yet
    // answered. A connection whose bytes would pass it is answered 503.
    qint64 maxTotalBytes = qint64(512) * 1024 * 1024;
    // Open connections at most; a new one beyond is answered 503 and closed.
    // `listen` lowers it to what the process's open-file limit leaves.
    int maxConnections = 1024;
    // The request line and headers must be complete this long after the
    // connection was accepted; then the body must arrive at an average of
    // `minBodyBytesPerSecond` after a grace of `bodyGraceMs`. A connection
    // that misses either is answered 408 and closed.
    int headerLimitMs = 20000;
    int bodyGraceMs = 20000;
    int minBodyBytesPerSecond = 1024;
    // A connection that sends nothing for this long is closed.
    int idleLimitMs = 30000;
    // After a refusal the connection's further bytes are read and dropped
    // this long at most, so that the client reads the answer before the
    // connection closes (a close with unread bytes resets it).
    int lingerMs = 2000;
    // Time counts only while the event loop runs, in steps of this length.
    int idleStepMs = 1000;
};

class RestListener
{
public:
    explicit RestListener(const QString &workspace, const RestListenerLimits &limits = {});
    ~RestListener();
    RestListener(const RestListener &) = delete;
    RestListener &operator=(const RestListener &) = delete;

    // Listens on `address` and `port`; on failure the listener's own error text.
    bool listen(const QHostAddress &address, quint16 port, QString &error);

    QHostAddress serverAddress() const { return m_server.serverAddress(); }
    quint16 serverPort() const { return m_server.serverPort(); }
    // "http://address:port", with an IPv6 address in brackets.
    QString baseUrl() const;

    // Open connections allowed, after `listen`.
    int connectionCap() const { return m_connectionCap; }

    // The batch renderer that the render route runs.
    void setBatchExecutable(const QString &path) { m_batchExecutable = path; }

private:
    struct Connection
    {
        explicit Connection(const RestListenerLimits &limits) : reader(limits.maxHeaderBytes, limits.maxBodyBytes) {}
        HttpRequestReader reader;
        int idleMs = 0;
        int ageMs = 0;  // since it was accepted
        int bodyMs = 0; // since its header block was complete
        bool answered = false;
        bool lingering = false; // refused: its bytes are dropped until it closes
        int lingerMs = 0;
        qint64 charged = 0; // this connection's share of the total
    };

    void acceptConnections();
    void refuseConnection(QTcpSocket *socket);
    void readRequest(QTcpSocket *socket);
    void countIdleTime();
    qint64 allowedBodyMs(qint64 received) const;
    void answer(QTcpSocket *socket, Connection &connection, const QByteArray &response);
    static void shutdownSending(QTcpSocket *socket);
    void charge(Connection &connection, qint64 bytes);
    void forget(QTcpSocket *socket);
    QByteArray refusal(const QByteArray &request) const;

    QString m_workspace;
    QString m_batchExecutable;
    RestListenerLimits m_limits;
    QTcpServer m_server;
    QTimer m_idleTimer;
    std::unordered_map<QTcpSocket *, Connection> m_connections;
    qint64 m_totalCharged = 0;
    int m_connectionCap = 0;
};

// True when a numeric address text names a host the listener may bind;
// host names are refused (they are not resolved).
bool parseBindAddress(const QString &host, QHostAddress &address, QString &error);

} // namespace orvo::server
