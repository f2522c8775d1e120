// The REST listener against clients that hold on: slow headers and bodies,
// large declared bodies, more connections than it may keep, and clients that
// wait for "100 Continue". In-process cases use small bounds; the program
// cases run orvo-label-server with its own bounds.

#include "server/RestListener.h"
#include "server/Workspace.h"
#include "server/tests/RestTestUtil.h"
#include "tests/support/TestMain.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <memory>
#include <vector>

#include <unistd.h>

using namespace orvo::server;
using namespace orvo::server::test;

namespace {

QByteArray postHeader(qint64 declared, const QByteArray &extra = {})
{
    return "POST /automation/jobs/validate HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extra
        + "Content-Length: " + QByteArray::number(declared) + "\r\n\r\n";
}

const QByteArray kHealth("GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");

// The listener in this process, with bounds small enough for a test.
struct Listener
{
    QTemporaryDir dir;
    std::unique_ptr<RestListener> listener;

    explicit Listener(RestListenerLimits limits = {})
    {
        QString error;
        ensureWorkspace(dir.path(), error);
        limits.idleStepMs = 25;
        listener = std::make_unique<RestListener>(dir.path(), limits);
        if (!listener->listen(QHostAddress::LocalHost, 0, error))
            qWarning() << error;
    }

    std::unique_ptr<QTcpSocket> connect(const QByteArray &bytes = {}) const
    {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QHostAddress::LocalHost, listener->serverPort());
        if (!bytes.isEmpty())
            socket->write(bytes);
        return socket;
    }
};

// Lets the event loop run (the listener shares this thread) and gathers
// what arrives until the server closes the connection or the time is up.
QByteArray gather(QTcpSocket &socket, int timeoutMs)
{
    QByteArray received;
    QElapsedTimer clock;
    clock.start();
    while (socket.state() != QAbstractSocket::UnconnectedState && clock.elapsed() < timeoutMs) {
        QTest::qWait(10);
        received += socket.readAll();
    }
    return received + socket.readAll();
}

QString errorOf(const QByteArray &answer)
{
    const QByteArray body = answer.mid(answer.lastIndexOf("\r\n\r\n") + 4);
    return QJsonDocument::fromJson(body).object().value(QLatin1String("error")).toString();
}

bool isAnswer(const QByteArray &answer, const QByteArray &statusLine, const QString &error)
{
    if (answer.startsWith(statusLine + "\r\n") && errorOf(answer) == error)
        return true;
    qWarning() << "expected" << statusLine << error << "got" << answer.left(300);
    return false;
}

// Sends `bytes` from a socket of this process to the server of another one.
bool sendBlocking(QTcpSocket &socket, const QByteArray &bytes)
{
    socket.write(bytes);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(10000))
            return false;
    }
    return true;
}

// CPU seconds a process has used so far (user and system).
double cpuSeconds(qint64 pid)
{
    const QByteArray stat = readFile(QStringLiteral("/proc/%1/stat").arg(pid));
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
}

} // namespace

class TestServerRestListener : public QObject
{
    Q_OBJECT

private slots:
    // A client that keeps sending a byte now and then is not idle, but its
    // header and its body must still arrive in time.
    void slowClients_data()
    {
        QTest::addColumn<QByteArray>("opening");
        QTest::addColumn<QByteArray>("drip");
        QTest::addColumn<QByteArray>("statusLine");
        QTest::addColumn<QString>("error");
        QTest::newRow("header a byte at a time") << QByteArray("GET /health HTTP/1.1\r\nX-Slow: ") << QByteArray("a")
                                                << QByteArray("HTTP/1.1 408 Request Timeout")
                                                << "request header not complete in time.";
        QTest::newRow("request line a byte at a time") << QByteArray("G") << QByteArray("E")
                                                      << QByteArray("HTTP/1.1 408 Request Timeout")
                                                      << "request header not complete in time.";
        QTest::newRow("body a byte at a time") << postHeader(4000) << QByteArray(" ")
                                              << QByteArray("HTTP/1.1 408 Request Timeout")
                                              << "request body arrives too slowly.";
        // 200 bytes every 50 ms: above the least rate, so it is served.
        QTest::newRow("body at a fair rate") << postHeader(4000) << QByteArray(200, ' ')
                                            << QByteArray("HTTP/1.1 400 Bad Request")
                                            << "automation job template is required.";
    }

    void slowClients()
    {
        QFETCH(QByteArray, opening);
        QFETCH(QByteArray, drip);
        RestListenerLimits limits;
        limits.headerLimitMs = 400;
        limits.bodyGraceMs = 400;
        limits.minBodyBytesPerSecond = 1000;
        limits.idleLimitMs = 5000;
        Listener server(limits);
        const auto socket = server.connect(opening);
        QByteArray received;
        QElapsedTimer clock;
        clock.start();
        while (socket->state() != QAbstractSocket::UnconnectedState && clock.elapsed() < 4000) {
            QTest::qWait(50);
            received += socket->readAll();
            if (received.isEmpty() && socket->state() == QAbstractSocket::ConnectedState)
                socket->write(drip);
        }
        received += socket->readAll();
        QFETCH(QByteArray, statusLine);
        QFETCH(QString, error);
        QVERIFY(isAnswer(received, statusLine, error));
        QCOMPARE(socket->state(), QAbstractSocket::UnconnectedState);
    }

    // A header block of exactly the bound is taken however its bytes are
    // split, also when a piece ends inside the blank line; one byte more is
    // refused.
    void headerAtTheBoundInPieces()
    {
        RestListenerLimits limits;
        limits.maxHeaderBytes = 1024;
        Listener server(limits);
        QByteArray header = "GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Pad: ";
        header += QByteArray(limits.maxHeaderBytes - header.size(), 'p');
        const QByteArray blank("\r\n\r\n");
        for (int cut = 0; cut <= 4; ++cut) {
            const auto socket = server.connect(header + blank.left(cut));
            QTest::qWait(100);
            socket->write(blank.mid(cut));
            const QByteArray answer = gather(*socket, 3000);
            QVERIFY2(answer.startsWith("HTTP/1.1 200 OK\r\n"), qPrintable(QString::number(cut) + QLatin1Char(' ') + answer));
        }
        const auto socket = server.connect(header + 'p' + blank);
        QVERIFY(isAnswer(gather(*socket, 3000), "HTTP/1.1 431 Request Header Fields Too Large",
                         "request header fields too large."));
    }

    // Only bytes that arrived count against the total: declared bodies that
    // do not come lock nobody out, bodies that do come are bounded together.
    void totalCountsReceivedBytes()
    {
        RestListenerLimits limits;
        limits.maxBodyBytes = 40000;
        limits.maxTotalBytes = 64 * 1024;
        Listener server(limits);
        // Two bodies declared that fill the total but for a few bytes.
        const qint64 first = 32000;
        const qint64 second = limits.maxTotalBytes - 10 - first - 2 * postHeader(first).size();
        const auto a = server.connect(postHeader(first) + '{');
        const auto b = server.connect(postHeader(second) + '{');
        QCOMPARE(gather(*a, 200), QByteArray());
        QCOMPARE(gather(*b, 200), QByteArray());

        const auto health = server.connect(kHealth);
        QVERIFY2(gather(*health, 3000).startsWith("HTTP/1.1 200 OK\r\n"), "health refused");
        const QByteArray job = json("{'template':'t.orvo','printer':'P','data':[{'a':'") + QByteArray(1000, 'x') + json("'}]}");
        const auto small = server.connect(postHeader(job.size()) + job);
        QVERIFY(isAnswer(gather(*small, 3000), "HTTP/1.1 200 OK", QString()));

        // Bodies that do arrive are bounded together: the third passes the total.
        a->write(QByteArray(30000, ' '));
        b->write(QByteArray(30000, ' '));
        QCOMPARE(gather(*a, 300), QByteArray());
        QCOMPARE(gather(*b, 300), QByteArray());
        const auto c = server.connect(postHeader(10000) + QByteArray(6000, ' '));
        QVERIFY(isAnswer(gather(*c, 3000), "HTTP/1.1 503 Service Unavailable",
                          "server is busy: too many request bytes are buffered."));
        // The first completes and is answered; its bytes are free again.
        a->write(QByteArray(first - 30002, ' ') + '}');
        QVERIFY(isAnswer(gather(*a, 3000), "HTTP/1.1 400 Bad Request", "automation job template is required."));
        const auto d = server.connect(postHeader(10000) + QByteArray(6000, ' '));
        QCOMPARE(gather(*d, 300), QByteArray());
        QCOMPARE(d->state(), QAbstractSocket::ConnectedState);
    }

    // Beyond the cap a new connection is answered 503 and closed; the held
    // ones are not disturbed, and a place that frees up is taken again.
    void connectionCap()
    {
        RestListenerLimits limits;
        limits.maxConnections = 20;
        Listener server(limits);
        std::vector<std::unique_ptr<QTcpSocket>> held;
        for (int i = 0; i < 20; ++i)
            held.push_back(server.connect("GET /health HTTP/1.1\r\n"));
        QTest::qWait(300);
        std::vector<std::unique_ptr<QTcpSocket>> extra;
        for (int i = 0; i < 10; ++i)
            extra.push_back(server.connect(kHealth));
        for (const auto &socket : extra)
            QVERIFY(isAnswer(gather(*socket, 3000), "HTTP/1.1 503 Service Unavailable",
                              "server is busy: too many open connections."));
        for (const auto &socket : held) {
            QCOMPARE(socket->state(), QAbstractSocket::ConnectedState);
            QCOMPARE(socket->bytesAvailable(), 0);
        }
        held.front()->write("Host: 127.0.0.1\r\n\r\n");
        QVERIFY(gather(*held.front(), 3000).startsWith("HTTP/1.1 200 OK\r\n"));
        held.back()->abort();
        QTest::qWait(100);
        const auto next = server.connect(kHealth);
        QVERIFY(gather(*next, 3000).startsWith("HTTP/1.1 200 OK\r\n"));
    }

    // "Expect: 100-continue": the word to go on at once, or the refusal at
    // once; the answer follows the body as usual.
    void expectContinue_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QByteArray>("atOnce");
        QTest::addColumn<QByteArray>("statusLine");
        QTest::addColumn<QString>("error");
        const QByteArray expect("Expect: 100-continue\r\n");
        QTest::newRow("continue") << postHeader(3000, expect) << QByteArray("HTTP/1.1 100 Continue\r\n\r\n")
                                  << QByteArray("HTTP/1.1 400 Bad Request") << "automation job template is required.";
        QTest::newRow("letter case") << postHeader(3000, "expect: 100-Continue\r\n")
                                     << QByteArray("HTTP/1.1 100 Continue\r\n\r\n")
                                     << QByteArray("HTTP/1.1 400 Bad Request") << "automation job template is required.";
        QTest::newRow("body too large") << postHeader(4097, expect) << QByteArray()
                                        << QByteArray("HTTP/1.1 413 Payload Too Large") << "payload too large.";
        QTest::newRow("other expectation") << postHeader(3000, "Expect: 200-ok\r\n") << QByteArray()
                                           << QByteArray("HTTP/1.1 417 Expectation Failed")
                                           << "expectation not supported.";
        QTest::newRow("foreign origin") << postHeader(3000, expect + "Origin: http://example.com\r\n") << QByteArray()
                                        << QByteArray("HTTP/1.1 403 Forbidden") << "request origin is not allowed.";
        // Body sent with the header: nothing to wait for.
        QTest::newRow("body already sent") << postHeader(3, expect) + "   " << QByteArray()
                                           << QByteArray("HTTP/1.1 400 Bad Request")
                                           << "automation job template is required.";
    }

    void expectContinue()
    {
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, atOnce);
        QFETCH(QByteArray, statusLine);
        QFETCH(QString, error);
        RestListenerLimits limits;
        limits.maxBodyBytes = 4096;
        Listener server(limits);
        const auto socket = server.connect(header);
        QByteArray received;
        QElapsedTimer clock;
        clock.start();
        while (received.size() < qMax<qsizetype>(1, atOnce.size()) && clock.elapsed() < 3000
               && socket->state() != QAbstractSocket::UnconnectedState) {
            QTest::qWait(10);
            received += socket->readAll();
        }
        if (!atOnce.isEmpty()) {
            QCOMPARE(received, atOnce);
            socket->write(QByteArray(3000, ' '));
            received += gather(*socket, 3000);
            QVERIFY(received.startsWith(atOnce));
            received = received.mid(atOnce.size());
        } else {
            received += gather(*socket, 3000);
        }
        QVERIFY(isAnswer(received, statusLine, error));
    }

    // A client that sends its whole body before it reads (curl without
    // "Expect") gets the refusal: the connection is not reset under it while
    // it sends, which would lose the answer.
    void refusalReachesAClientStillSending()
    {
        QTemporaryDir root;
        ServerProcess server;
        QVERIFY(server.start({QStringLiteral("-w"), root.filePath(QStringLiteral("ws")), QStringLiteral("--serve"),
                              QStringLiteral("--port"), QStringLiteral("0")}));
        // Sparse: past the body limit without using the disk.
        const QString bodyPath = root.filePath(QStringLiteral("body.json"));
        QFile body(bodyPath);
        QVERIFY(body.open(QIODevice::WriteOnly) && body.resize(qint64(300) << 20));
        body.close();
        for (int attempt = 0; attempt < 5; ++attempt) {
            QProcess curl;
            curl.start(QStringLiteral("curl"),
                       {QStringLiteral("-s"), QStringLiteral("-H"), QStringLiteral("Expect:"), QStringLiteral("--max-time"),
                        QStringLiteral("60"), QStringLiteral("-w"), QStringLiteral("\n%{http_code}"),
                        QStringLiteral("--data-binary"), QLatin1Char('@') + bodyPath,
                        server.url(QStringLiteral("/automation/jobs/validate"))});
            QVERIFY(curl.waitForFinished(90000));
            const QByteArray out = curl.readAllStandardOutput();
            QVERIFY2(curl.exitCode() == 0 && out.endsWith("\n413"),
                     qPrintable(QStringLiteral("attempt %1: curl exit %2, %3")
                                    .arg(attempt)
                                    .arg(curl.exitCode())
                                    .arg(QString::fromUtf8(out))));
            QCOMPARE(QJsonDocument::fromJson(out.left(out.lastIndexOf('\n'))).object().value(QLatin1String("error")).toString(),
                     QStringLiteral("payload too large."));
        }
        QCOMPARE(server.request(QStringLiteral("/health")).status, 200);
    }

    // curl sends "Expect: 100-continue" with bodies above 1 MiB and waits
    // for the word before it sends them.
    void curlLargePost()
    {
        QTemporaryDir root;
        ServerProcess server;
        QVERIFY(server.start({QStringLiteral("-w"), root.filePath(QStringLiteral("ws")), QStringLiteral("--serve"),
                              QStringLiteral("--port"), QStringLiteral("0")}));
        const QString bodyPath = root.filePath(QStringLiteral("body.json"));
        QVERIFY(writeFile(bodyPath, json("{'printer':'P','data':[{'a':'") + QByteArray(2 << 20, 'x') + json("'}]}")));
        QProcess curl;
        curl.start(QStringLiteral("curl"),
                   {QStringLiteral("-sv"), QStringLiteral("--max-time"), QStringLiteral("20"),
                    QStringLiteral("--data-binary"), QLatin1Char('@') + bodyPath,
                    server.url(QStringLiteral("/automation/jobs/validate"))});
        QVERIFY(curl.waitForFinished(30000));
        const QByteArray trace = curl.readAllStandardError();
        QVERIFY2(trace.contains("> Expect: 100-continue"), trace.constData());
        QVERIFY2(trace.contains("< HTTP/1.1 100 Continue"), trace.constData());
        QVERIFY2(trace.contains("< HTTP/1.1 400 Bad Request"), trace.constData());
        QCOMPARE(QJsonDocument::fromJson(curl.readAllStandardOutput()).object().value(QLatin1String("error")).toString(),
                 QStringLiteral("automation job template is required."));
    }

    // The program with its own bounds: two clients that declare bodies of
    // 512 MiB together and a few hundred that send their header a byte at a
    // time lock no other client out.
    void slowClientsLockNobodyOut()
    {
        QTemporaryDir root;
        const QString ws = root.filePath(QStringLiteral("ws"));
        ServerProcess server;
        QVERIFY(server.start({QStringLiteral("-w"), ws, QStringLiteral("--serve"), QStringLiteral("--port"),
                              QStringLiteral("0")},
                             qint64(3) << 20));
        std::vector<std::unique_ptr<QTcpSocket>> slow;
        auto open = [&](const QByteArray &opening) {
            slow.push_back(std::make_unique<QTcpSocket>());
            slow.back()->connectToHost(QHostAddress::LocalHost, server.port());
            return slow.back()->waitForConnected(5000) && sendBlocking(*slow.back(), opening);
        };
        for (int i = 0; i < 2; ++i)
            QVERIFY(open(postHeader((qint64(256) << 20) - 100) + '{'));
        for (int i = 0; i < 300; ++i)
            QVERIFY(open("GET /health HTTP/1.1\r\nX-Slow: "));
        const QByteArray job = json("{'template':'t.orvo','printer':'P','data':[{'a':'b'}]}");
        for (int round = 0; round < 4; ++round) {
            for (const auto &socket : slow)
                QVERIFY(sendBlocking(*socket, "a"));
            QCOMPARE(server.request(QStringLiteral("/health")).status, 200);
            QCOMPARE(server.request(QStringLiteral("/automation/jobs")).status, 200);
            const HttpAnswer validated = server.post(QStringLiteral("/automation/jobs/validate"), job);
            QVERIFY2(validated.status == 200, validated.body.constData());
        }
        // None of them was answered or closed meanwhile.
        for (const auto &socket : slow) {
            QCOMPARE(socket->bytesAvailable(), 0);
            QCOMPARE(socket->state(), QAbstractSocket::ConnectedState);
        }
        QVERIFY(server.running());
    }

    // Near the process's open-file limit: connections beyond what it leaves
    // are answered 503 at once; the server neither spins nor stops accepting.
    void connectionsNearTheFileLimit()
    {
        QTemporaryDir root;
        ServerProcess server;
        QVERIFY(server.start({QStringLiteral("-w"), root.filePath(QStringLiteral("ws")), QStringLiteral("--serve"),
                              QStringLiteral("--port"), QStringLiteral("0")},
                             0, 128));
        std::vector<std::unique_ptr<QTcpSocket>> sockets;
        for (int i = 0; i < 200; ++i) {
            sockets.push_back(std::make_unique<QTcpSocket>());
            sockets.back()->connectToHost(QHostAddress::LocalHost, server.port());
            sockets.back()->write("GET /health HTTP/1.1\r\n");
        }
        QElapsedTimer clock;
        clock.start();
        int refused = 0;
        int held = 0;
        while (clock.elapsed() < 5000) {
            QTest::qWait(100);
            refused = 0;
            held = 0;
            for (const auto &socket : sockets) {
                if (socket->state() == QAbstractSocket::UnconnectedState)
                    ++refused;
                else if (socket->state() == QAbstractSocket::ConnectedState)
                    ++held;
            }
            if (refused + held == 200 && refused >= 200 - 64)
                break;
        }
        QVERIFY2(held <= 64 && refused >= 200 - 64, qPrintable(QStringLiteral("%1 held, %2 refused").arg(held).arg(refused)));
        for (const auto &socket : sockets) {
            if (socket->state() == QAbstractSocket::UnconnectedState)
                QVERIFY(isAnswer(socket->readAll(), "HTTP/1.1 503 Service Unavailable",
                                  "server is busy: too many open connections."));
        }
        const double before = cpuSeconds(server.processId());
        QTest::qWait(1000);
        const double spent = cpuSeconds(server.processId()) - before;
        QVERIFY2(spent < 0.5, qPrintable(QStringLiteral("%1 s of CPU in 1 s").arg(spent)));
        sockets.clear();
        QTest::qWait(200);
        QCOMPARE(server.request(QStringLiteral("/health")).status, 200);
    }
};

ORVO_TEST_MAIN(TestServerRestListener)
#include "tst_server_rest_listener.moc"
