#pragma once

// HTTP/1.1 request framing of the REST API: the declared body length, the
// parts of a request, query parameters and the answer bytes.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace orvo::server {

// The declared body length: the first header line beginning with
// "content-length:" in any letter case, 0 when there is none or its value is
// not a signed 32-bit decimal number.
int contentLength(const QByteArray &request);

// The declared length as written, in a width that cannot overflow; `found` is
// false when there is no such header line (or its value is not a number).
qint64 declaredContentLength(const QByteArray &request, bool *found = nullptr);

struct HttpRequestParts
{
    QByteArray method;
    QByteArray target;
    QByteArray path;
    QByteArray query;
    QByteArray body;
};

HttpRequestParts splitHttpRequest(const QByteArray &request);

// A header's value (name compared without letter case, value trimmed);
// `found` tells whether the header is present at all.
QByteArray httpHeaderValue(const QByteArray &request, const QByteArray &name, bool *found = nullptr);

// Gathers the bytes of one request as they arrive, in pieces of any size:
// the header block (the request line and headers up to the blank line) within
// a bound, then the body the header declares within a bound. The request is
// complete once the header block and its declared body are here; bytes after
// that are not kept (all of them are the body when the length is negative).
// A body in a transfer coding (chunked) is refused with 411, Content-Length
// values that differ with 400; so are header lines folded onto the one
// before, whitespace before a field name's colon, a NUL or a bare CR in a
// header line, and an HTTP/1.1 request without Host.
class HttpRequestReader
{
public:
    enum class State { Header, Body, Complete, Refused };

    HttpRequestReader(qsizetype maxHeaderBytes, qint64 maxBodyBytes);

    // Takes the bytes that arrived and returns the state after them. Bytes
    // given after the request is complete or refused are ignored.
    State append(const QByteArray &bytes);
    State state() const { return m_state; }

    // The bytes kept: the request when complete, its beginning before.
    const QByteArray &request() const { return m_buffer; }
    // Body bytes received so far (0 while the header block is incomplete).
    qint64 bodyBytes() const;
    // Drops the bytes kept, once the request was answered.
    void discard();

    // True once, when the header block asked for "100-continue" and the
    // body is still to come.
    bool takeContinue();

    // Why the request is refused: the status code and the error text.
    int refusalStatus() const { return m_refusalStatus; }
    const QString &refusalText() const { return m_refusalText; }

private:
    void headerComplete();
    void refuse(int status, const QString &text);

    qsizetype m_maxHeaderBytes;
    qint64 m_maxBodyBytes;
    QByteArray m_buffer;
    State m_state = State::Header;
    qsizetype m_bodyStart = -1;
    qint64 m_needed = 0; // header block and declared body
    bool m_continue = false;
    int m_refusalStatus = 0;
    QString m_refusalText;
};

QString queryParameterString(const QByteArray &query, const QByteArray &name);
int queryParameterInt(const QByteArray &query, const QByteArray &name, int defaultValue);

// `retryAfterSeconds` above 0 adds a Retry-After header.
QByteArray httpResponse(int statusCode, const QByteArray &reasonPhrase, const QJsonObject &body,
                        int retryAfterSeconds = 0);
QByteArray httpPayloadResponse(int statusCode, const QByteArray &reasonPhrase, const QByteArray &contentType,
                               const QByteArray &payload);
QByteArray jsonlPayload(const QJsonArray &entries);

// The reason phrase of the status codes the server answers with.
QByteArray httpReasonPhrase(int statusCode);

} // namespace orvo::server
