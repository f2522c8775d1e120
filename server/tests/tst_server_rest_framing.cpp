// Request framing, query parameters and answer bytes, and the listener's
// request reader with its bounds, over real sockets in this process.

#include "server/HttpFraming.h"
#include "server/RestListener.h"
#include "server/Workspace.h"
#include "server/tests/ServerTestUtil.h"
#include "tests/support/TestMain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QTemporaryDir>

using namespace orvo::server;
using namespace orvo::server::test;

namespace {

// Everything the server sends until it closes the connection.
QByteArray exchange(QTcpSocket &socket, const QList<QByteArray> &pieces, int pauseMs = 0)
{
    // Each piece is flushed by itself. With a pause, the event loop runs between pieces, so the
    // listener in this thread can read one before the next is sent; without it, pieces may reach
    // the listener joined together.
    for (const QByteArray &piece : pieces) {
        socket.write(piece);
        socket.flush();
        if (pauseMs > 0)
            QTest::qWait(pauseMs);
    }
    QByteArray received;
    QDeadlineTimer deadline(5000);
    // Waiting through the event loop matters here: the listener shares this thread, so a blocking
    // wait on the client socket would keep it from answering. The loop ends when the server
    // closes, or after 5 s with whatever has arrived by then.
    while (socket.state() != QAbstractSocket::UnconnectedState && !deadline.hasExpired()) {
        QTest::qWait(10);
        received += socket.readAll();
    }
    // The server may have answered and closed during the paused writes. The loop above is then
    // skipped, and this last read is what picks up the answer.
    return received + socket.readAll();
}

// Counts status lines by their opening text. The blank after the version matters: a request line
// ends in "HTTP/1.1" without one. A body that held the same text would be counted too.
int answerCount(const QByteArray &received)
{
    return int(received.count("HTTP/1.1 "));
}

} // namespace

// Checks the framing functions on plain byte arrays first, then the listener over local sockets.
// Qt Test runs a slot once for each row of the slot with the same name plus "_data", and the
// columns are fetched by name, so a renamed column must be changed in both.
class TestServerRestFraming : public QObject
{
    Q_OBJECT

private slots:
    void declaredLength_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("length");
        // Three bytes follow the blank line, yet the length is 0: it is read from the header and
        // not measured from the body.
        QTest::newRow("none") << QByteArray("POST / HTTP/1.1\r\nHost: x\r\n\r\nabc") << 0;
        QTest::newRow("mixed case name") << QByteArray("POST / HTTP/1.1\r\ncOnTeNt-LeNgTh:  12 \r\n\r\n") << 12;
        // This function settles for the first of two lengths. The listener is stricter and answers
        // 400 when they differ, see "lengths differ" in listenerBounds_data.
        QTest::newRow("first line decides") << QByteArray("P / H\r\nContent-Length: 3\r\nContent-Length: 9\r\n\r\n") << 3;
        // A value that is a number only in part gives 0, not the leading 1.
        QTest::newRow("not a number") << QByteArray("P / H\r\nContent-Length: 1x\r\n\r\n") << 0;
        // A negative value is passed through as it stands, so callers must expect one; "negative
        // length takes all" below shows what splitHttpRequest makes of it.
        QTest::newRow("negative") << QByteArray("P / H\r\nContent-Length: -4\r\n\r\n") << -4;
        // 99999999999 does not fit an int, whose largest value is 2147483647. The result is 0 and
        // not a wrapped number.
        QTest::newRow("beyond 32 bits") << QByteArray("P / H\r\nContent-Length: 99999999999\r\n\r\n") << 0;
        // The search must stop at the blank line, or a client's body text could set its own
        // length.
        QTest::newRow("in the body only") << QByteArray("P / H\r\nX: y\r\n\r\nContent-Length: 5\r\n") << 0;
    }

    void declaredLength()
    {
        QFETCH(QByteArray, request);
        QFETCH(int, length);
        QCOMPARE(contentLength(request), length);
    }

    void requestParts_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("get") << QByteArray("GET /a/b?x=1&y HTTP/1.1\r\n\r\n") << QByteArray("GET")
                             << QByteArray("/a/b") << QByteArray("x=1&y") << QByteArray();
        // Ten bytes follow the header but 5 are declared, so the body is "01234" and the rest is
        // dropped.
        QTest::newRow("body cut to length") << QByteArray("POST /p HTTP/1.1\r\nContent-Length: 5\r\n\r\n0123456789")
                                            << QByteArray("POST") << QByteArray("/p") << QByteArray() << QByteArray("01234");
        // Without a declared length the body is empty, although seven bytes follow the blank line.
        QTest::newRow("no length, no body") << QByteArray("POST /p HTTP/1.1\r\n\r\n{\"a\":1}") << QByteArray("POST")
                                            << QByteArray("/p") << QByteArray() << QByteArray();
        QTest::newRow("negative length takes all") << QByteArray("POST /p HTTP/1.1\r\nContent-Length: -1\r\n\r\nxyz")
                                                   << QByteArray("POST") << QByteArray("/p") << QByteArray()
                                                   << QByteArray("xyz");
        // Two blanks in a row enclose an empty field, and that field becomes the path; "/health"
        // is not moved up into its place.
        QTest::newRow("two blanks") << QByteArray("GET  /health HTTP/1.1\r\n\r\n") << QByteArray("GET")
                                    << QByteArray() << QByteArray() << QByteArray();
        QTest::newRow("empty") << QByteArray() << QByteArray() << QByteArray() << QByteArray() << QByteArray();
    }

    void requestParts()
    {
        QFETCH(QByteArray, request);
        const HttpRequestParts parts = splitHttpRequest(request);
        // QTEST compares with the named column of the current row, so these four checks need no
        // QFETCH of their own.
        QTEST(parts.method, "method");
        QTEST(parts.path, "path");
        QTEST(parts.query, "query");
        QTEST(parts.body, "body");
    }

    void queryParameters_data()
    {
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<QString>("jobId");
        QTest::addColumn<int>("limit");
        QTest::newRow("plain") << QByteArray("jobId=A1&limit=7") << "A1" << 7;
        QTest::newRow("escaped blank") << QByteArray("jobId=A%20B") << "A B" << 25;
        // A plus sign is not turned into a blank as form decoding would do, and "abc" falls back
        // to the default of 25.
        QTest::newRow("plus stays") << QByteArray("jobId=A+B&limit=abc") << "A+B" << 25;
        // "%35" is an escaped "5". Numbers are read without decoding, so the default applies,
        // while string values are decoded.
        QTest::newRow("escaped digit is no number") << QByteArray("limit=%35") << "" << 25;
        QTest::newRow("first wins") << QByteArray("jobId=first&jobId=second&limit=3&limit=4") << "first" << 3;
        QTest::newRow("no equals sign") << QByteArray("jobId&limit") << "" << 25;
        // Negative numbers come back unchanged; a caller that needs a range has to enforce it.
        QTest::newRow("negative number") << QByteArray("limit=-2") << "" << -2;
        QTest::newRow("names are case-sensitive") << QByteArray("JOBID=x&Limit=3") << "" << 25;
        QTest::newRow("utf-8") << QByteArray("jobId=%C3%A9t%C3%A9") << QString::fromUtf8("été") << 25;
    }

    void queryParameters()
    {
        QFETCH(QByteArray, query);
        QTEST(queryParameterString(query, "jobId"), "jobId");
        QTEST(queryParameterInt(query, "limit", 25), "limit");
    }

    void answerBytes()
    {
        // An empty object is written as "{}", hence the length of 2. Whole answers are compared,
        // so header order and line ends are fixed here as well.
        QCOMPARE(httpResponse(200, "OK", QJsonObject()),
                 QByteArray("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 2\r\n"
                            "Connection: close\r\n\r\n{}"));
        QCOMPARE(httpPayloadResponse(200, "OK", "application/x-ndjson", QByteArray()),
                 QByteArray("HTTP/1.1 200 OK\r\nContent-Type: application/x-ndjson\r\nContent-Length: 0\r\n"
                            "Connection: close\r\n\r\n"));
        // Each element becomes one compact line with its own line feed and its keys in sorted
        // order. The 5 is not an object and still yields a line, "{}", so the line count matches
        // the array.
        QCOMPARE(jsonlPayload(QJsonArray{object("{'b':1,'a':'x'}"), 5}), QByteArray("{\"a\":\"x\",\"b\":1}\n{}\n"));
        QCOMPARE(jsonlPayload(QJsonArray()), QByteArray());
    }

    // The listener in this process: requests in pieces, bounds and idle time.
    void listenerReadsWholeRequestsOnly()
    {
        QTemporaryDir dir;
        QString error;
        QVERIFY(ensureWorkspace(dir.path(), error));
        RestListenerLimits limits;
        limits.maxHeaderBytes = 1024;
        limits.maxBodyBytes = 4096;
        // Longer than the pauses between pieces below (60 and 100 ms), but shorter than the whole
        // slow request, so the last case fails if the idle time is not restarted by new bytes.
        limits.idleLimitMs = 400;
        limits.idleStepMs = 50;
        RestListener listener(dir.path(), limits);
        // Port 0 lets the system pick a free port, which the clients then read from serverPort().
        QVERIFY2(listener.listen(QHostAddress::LocalHost, 0, error), qPrintable(error));

        // Blocking is harmless here although the listener shares the thread: the system completes
        // the connection for a listening socket before the program accepts it.
        auto connect = [&](QTcpSocket &socket) {
            socket.connectToHost(QHostAddress::LocalHost, listener.serverPort());
            return socket.waitForConnected(3000);
        };

        {   // Header end and body in separate pieces: one answer at the end.
            QTcpSocket socket;
            QVERIFY(connect(socket));
            const QByteArray body("{\"template\":\"t.qml\",\"printer\":\"P\"}");
            // The cuts fall inside the name "Content-Length", between the number and its line end,
            // and inside the 34-byte body. A listener that acted on any of these partial states
            // would answer early or wrongly.
            const QByteArray received = exchange(
                socket, {"POST /automation/jobs/validate HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-", "Length: " + QByteArray::number(body.size()),
                         "\r\n\r\n", body.left(10), body.mid(10)},
                60);
            QCOMPARE(answerCount(received), 1);
            QVERIFY2(received.startsWith("HTTP/1.1 200 OK\r\n"), received.constData());
        }
        {   // Header lines that end in a bare line feed are refused at once,
            // long before the idle limit.
            QTcpSocket socket;
            QVERIFY(connect(socket));
            QElapsedTimer clock;
            clock.start();
            const QByteArray received = exchange(socket, {"GET /health HTTP/1.1\n\n"});
            QVERIFY2(received.startsWith("HTTP/1.1 400 Bad Request\r\n"), received.constData());
            QCOMPARE(answerCount(received), 1);
            // 300 ms is below the idle limit of 400 ms, so the refusal cannot have come from the
            // idle timeout.
            QVERIFY(clock.elapsed() < 300);
        }
        {   // A client that keeps sending is not idle.
            QTcpSocket socket;
            QVERIFY(connect(socket));
            QList<QByteArray> pieces{"GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\n"};
            for (int i = 0; i < 8; ++i)
                pieces.append("X-Slow: " + QByteArray::number(i) + "\r\n");
            pieces.append("\r\n");
            // Ten pieces at 100 ms put the closing blank line about 900 ms after the first, well
            // past the idle limit, yet no single gap reaches it.
            const QByteArray received = exchange(socket, pieces, 100);
            QVERIFY2(received.startsWith("HTTP/1.1 200 OK\r\n"), received.constData());
        }
    }

    void listenerBounds_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("statusLine");
        QTest::addColumn<QString>("error");
        // The header never ends, so the refusal must come from the byte count alone.
        QTest::newRow("header without end") << QByteArray("GET /health HTTP/1.1\r\nX: " + QByteArray(2000, 'a'))
                                            << QByteArray("HTTP/1.1 431 Request Header Fields Too Large")
                                            << "request header fields too large.";
        QTest::newRow("long header with end") << QByteArray("GET /health HTTP/1.1\r\nX: " + QByteArray(2000, 'a') + "\r\n\r\n")
                                              << QByteArray("HTTP/1.1 431 Request Header Fields Too Large")
                                              << "request header fields too large.";
        // One byte above the bound of 4096. A single body byte is sent, so the refusal has to
        // follow from the declared length.
        QTest::newRow("declared body too large") << QByteArray("POST /automation/jobs HTTP/1.1\r\nContent-Length: 4097\r\n\r\n{")
                                                 << QByteArray("HTTP/1.1 413 Payload Too Large")
                                                 << "payload too large.";
        // Exactly 4096 bytes pass the size check. The 400 is about the missing template, which
        // shows that the body of blanks was taken in and judged as a job.
        QTest::newRow("largest body allowed") << QByteArray("POST /automation/jobs/validate HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 4096\r\n\r\n"
                                                            + QByteArray(4096, ' '))
                                              << QByteArray("HTTP/1.1 400 Bad Request")
                                              << "automation job template is required.";
        // The body's length must follow from the header block alone.
        const QByteArray job("{\"template\":\"t.qml\",\"printer\":\"P\"}");
        // Chunk sizes are hexadecimal: the 34-byte job is announced as "22", and a chunk of size 0
        // ends the body.
        const QByteArray chunked = "POST /automation/jobs/validate HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n"
            + QByteArray::number(job.size(), 16) + "\r\n" + job + "\r\n0\r\n\r\n";
        const QByteArray chunkedText("chunked request bodies are not accepted; send the body with a Content-Length header.");
        QTest::newRow("chunked body") << chunked << QByteArray("HTTP/1.1 411 Length Required") << QString::fromLatin1(chunkedText);
        // A Content-Length beside the chunked coding does not help, nor does hiding "chunked"
        // behind another coding in the list.
        QTest::newRow("chunked with a length")
            << QByteArray("POST /automation/jobs/validate HTTP/1.1\r\nContent-Length: " + QByteArray::number(job.size())
                          + "\r\ntransfer-encoding: gzip, chunked\r\n\r\n" + job)
            << QByteArray("HTTP/1.1 411 Length Required") << QString::fromLatin1(chunkedText);
        // "Identity" means no coding at all, so the length header is enough; the value is matched
        // in any letter case.
        QTest::newRow("identity coding") << QByteArray("POST /automation/jobs/validate HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: Identity\r\nContent-Length: "
                                                       + QByteArray::number(job.size()) + "\r\n\r\n" + job)
                                         << QByteArray("HTTP/1.1 200 OK") << QString();
        QTest::newRow("lengths differ") << QByteArray("POST /automation/jobs/validate HTTP/1.1\r\nContent-Length: 2\r\nContent-Length: "
                                                      + QByteArray::number(job.size()) + "\r\n\r\n" + job)
                                        << QByteArray("HTTP/1.1 400 Bad Request") << "conflicting Content-Length headers.";
        QTest::newRow("lengths differ in one line")
            << QByteArray("POST /automation/jobs/validate HTTP/1.1\r\nContent-Length: " + QByteArray::number(job.size()) + ", 2\r\n\r\n" + job)
            << QByteArray("HTTP/1.1 400 Bad Request") << "conflicting Content-Length headers.";
        // The host check reads one Host header: a second one is refused.
        QTest::newRow("two Host headers")
            << QByteArray("GET /health HTTP/1.1\r\nHost: localhost\r\nHost: evil.example\r\n\r\n")
            << QByteArray("HTTP/1.1 400 Bad Request") << "more than one Host header.";
        QTest::newRow("two Host headers, other letter case")
            << QByteArray("GET /health HTTP/1.1\r\nhost: 127.0.0.1\r\nHOST: evil.example\r\n\r\n")
            << QByteArray("HTTP/1.1 400 Bad Request") << "more than one Host header.";
        QTest::newRow("one Host header") << QByteArray("GET /health HTTP/1.1\r\nHost: localhost:80\r\n\r\n")
                                         << QByteArray("HTTP/1.1 200 OK") << QString();
        // Lines that end in a bare line feed: answered at once, never waited on.
        QTest::newRow("bare line feeds") << QByteArray("GET /health HTTP/1.1\nHost: localhost\n\n")
                                         << QByteArray("HTTP/1.1 400 Bad Request") << "request lines must end in CR LF.";
        QTest::newRow("bare line feed in a header line")
            << QByteArray("GET /health HTTP/1.1\r\nHost: localhost\nX: y\r\n\r\n")
            << QByteArray("HTTP/1.1 400 Bad Request") << "request lines must end in CR LF.";
        // The 36 bytes include both line feeds: 20 up to the comma, 1, 14 for the rest of the
        // object, and 1. The rule on line ends stops at the blank line.
        QTest::newRow("bare line feed in the body is body")
            << QByteArray("POST /automation/jobs/validate HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 36\r\n\r\n"
                          "{\"template\":\"t.qml\",\n\"printer\":\"P\"}\n")
            << QByteArray("HTTP/1.1 200 OK") << QString();
        // Repeating the same length leaves no doubt about where the body ends, so it is accepted.
        QTest::newRow("same length twice") << QByteArray("POST /automation/jobs/validate HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + QByteArray::number(job.size())
                                                         + "\r\ncontent-length: " + QByteArray::number(job.size()) + "\r\n\r\n" + job)
                                           << QByteArray("HTTP/1.1 200 OK") << QString();
    }

    void listenerBounds()
    {
        QFETCH(QByteArray, request);
        // Each row gets its own workspace and listener, so no row depends on what an earlier one
        // left behind.
        QTemporaryDir dir;
        QString error;
        QVERIFY(ensureWorkspace(dir.path(), error));
        RestListenerLimits limits;
        limits.maxHeaderBytes = 1024;
        limits.maxBodyBytes = 4096;
        RestListener listener(dir.path(), limits);
        QVERIFY(listener.listen(QHostAddress::LocalHost, 0, error));
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, listener.serverPort());
        QVERIFY(socket.waitForConnected(3000));
        const QByteArray received = exchange(socket, {request});
        QFETCH(QByteArray, statusLine);
        QVERIFY2(received.startsWith(statusLine + "\r\n"), received.left(200).constData());
        // The JSON starts after the first blank line. An answer without an "error" member gives an
        // empty string, which equals the QString() of the 200 rows.
        const QJsonObject body = QJsonDocument::fromJson(received.mid(received.indexOf("\r\n\r\n") + 4)).object();
        QTEST(body.value(QLatin1String("error")).toString(), "error");
    }

    void bindAddresses_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("ipv4") << "127.0.0.1" << true;
        QTest::newRow("ipv6") << "::1" << true;
        // Names are not looked up, not even "localhost": the address must be written as a number.
        QTest::newRow("host name") << "localhost" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("garbage") << "127.0.0.1x" << false;
    }

    void bindAddresses()
    {
        QFETCH(QString, host);
        QHostAddress address;
        QString error;
        QTEST(parseBindAddress(host, address, error), "accepted");
        // A QHostAddress that was never set has an unknown protocol. The check ties the two
        // outputs together: an address without an error, or an error without an address.
        QCOMPARE(error.isEmpty(), address.protocol() != QAbstractSocket::UnknownNetworkLayerProtocol);
        if (!error.isEmpty())
            QCOMPARE(error, QStringLiteral("host '%1' is not a numeric IP address.").arg(host));
    }
};

ORVO_TEST_MAIN(TestServerRestFraming)
#include "tst_server_rest_framing.moc"
