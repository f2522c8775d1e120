#include "server/HttpFraming.h"

#include "server/ServerCommon.h"

#include <QList>

namespace orvo::server {

namespace {

const QByteArray kHeaderEnd("\r\n\r\n");

QByteArray headerBlock(const QByteArray &request)
{
    const qsizetype end = request.indexOf(kHeaderEnd);
    return end < 0 ? request : request.left(end);
}

// Splits the header block at line feeds and finds the first line whose
// lower-case form begins with "name:"; returns the rest, trimmed.
QByteArray headerLineValue(const QByteArray &request, const QByteArray &lowerName, bool *found)
{
    const QByteArray prefix = lowerName + ':';
    const QList<QByteArray> lines = headerBlock(request).split('\n');
    for (const QByteArray &rawLine : lines) {
        const QByteArray line = rawLine.trimmed();
        if (line.size() >= prefix.size() && line.left(prefix.size()).toLower() == prefix) {
            if (found)
                *found = true;
            return line.mid(prefix.size()).trimmed();
        }
    }
    if (found)
        *found = false;
    return {};
}

// The values of every header line named `lowerName`, trimmed, with the
// fields of a comma-separated value apart.
QList<QByteArray> headerFieldValues(const QByteArray &request, const QByteArray &lowerName)
{
    const QByteArray prefix = lowerName + ':';
    QList<QByteArray> values;
    const QList<QByteArray> lines = headerBlock(request).split('\n');
    for (const QByteArray &rawLine : lines) {
        const QByteArray line = rawLine.trimmed();
        if (line.size() < prefix.size() || line.left(prefix.size()).toLower() != prefix)
            continue;
        for (const QByteArray &field : line.mid(prefix.size()).split(','))
            values.append(field.trimmed());
    }
    return values;
}

// Whether every Content-Length value given names the same length.
bool contentLengthsAgree(const QByteArray &header)
{
    const QList<QByteArray> values = headerFieldValues(header, QByteArrayLiteral("content-length"));
    if (values.isEmpty())
        return true;
    bool firstOk = false;
    const qlonglong first = values.first().toLongLong(&firstOk);
    for (const QByteArray &value : values) {
        bool ok = false;
        const qlonglong number = value.toLongLong(&ok);
        if (ok != firstOk || (ok ? number != first : value != values.first()))
            return false;
    }
    return true;
}

// Whether the body comes in a transfer coding other than none at all.
bool codedBody(const QByteArray &header)
{
    const QList<QByteArray> codings = headerFieldValues(header, QByteArrayLiteral("transfer-encoding"));
    for (const QByteArray &coding : codings) {
        if (coding.toLower() != "identity")
            return true;
    }
    return false;
}

// Why the header block breaks the field-line grammar of HTTP/1.1, or an empty
// text: a line folded onto the one before it, whitespace before a name's
// colon, a NUL or a CR that ends no line. Each is read differently by
// different readers, so none is guessed at.
QString fieldLineFault(const QByteArray &header)
{
    const QList<QByteArray> lines = header.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QByteArray line = lines.at(i);
        // The last line's end is not part of the block.
        if (i + 1 < lines.size() && line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        if (line.at(0) == ' ' || line.at(0) == '\t')
            return QStringLiteral("folded header lines are not accepted: a header line begins with a space or tab.");
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && (line.at(colon - 1) == ' ' || line.at(colon - 1) == '\t'))
            return QStringLiteral("whitespace between a header field name and its colon is not accepted.");
        if (line.contains('\0'))
            return QStringLiteral("a header field contains a NUL byte.");
        if (line.contains('\r'))
            return QStringLiteral("a header field contains a bare CR (one not followed by LF).");
    }
    return {};
}

// Why the request line's protocol version is none: its last piece after the
// target must read "HTTP/", a digit, "." and a digit, the name in capitals
// (it is case-sensitive). A request line without a version is left to the
// routes.
QString versionFault(const QByteArray &header)
{
    const qsizetype lineEnd = header.indexOf("\r\n");
    const QList<QByteArray> pieces = (lineEnd < 0 ? header : header.left(lineEnd)).split(' ');
    qsizetype last = pieces.size() - 1;
    while (last >= 2 && pieces.at(last).isEmpty())
        --last;
    if (last < 2)
        return {};
    const QByteArray &version = pieces.at(last);
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (version.size() == 8 && version.startsWith("HTTP/") && digit(version.at(5)) && version.at(6) == '.'
        && digit(version.at(7)))
        return {};
    return QStringLiteral("the request line's protocol version is not of the form HTTP/1.1 (the name is "
                          "case-sensitive).");
}

// Whether the request line names HTTP/1.1 (or a later 1.x, read as 1.1)
// after its target.
bool needsHost(const QByteArray &header)
{
    const qsizetype lineEnd = header.indexOf("\r\n");
    const QList<QByteArray> pieces = (lineEnd < 0 ? header : header.left(lineEnd)).split(' ');
    for (qsizetype i = 2; i < pieces.size(); ++i) {
        const QByteArray &version = pieces.at(i);
        if (version.size() == 8 && version.startsWith("HTTP/1.") && version.at(7) >= '1' && version.at(7) <= '9')
            return true;
    }
    return false;
}

// The value of the first query field named `name`; `present` is false when
// no field has that name or the field has no "=".
QByteArray queryField(const QByteArray &query, const QByteArray &name, bool &present)
{
    present = false;
    const QList<QByteArray> fields = query.split('&');
    for (const QByteArray &field : fields) {
        const qsizetype equals = field.indexOf('=');
        const QByteArray fieldName = equals < 0 ? field : field.left(equals);
        if (fieldName != name)
            continue;
        if (equals < 0)
            return {};
        present = true;
        return field.mid(equals + 1);
    }
    return {};
}

} // namespace

qint64 declaredContentLength(const QByteArray &request, bool *found)
{
    bool present = false;
    const QByteArray value = headerLineValue(request, QByteArrayLiteral("content-length"), &present);
    bool ok = false;
    const int length = present ? value.toInt(&ok) : 0;
    if (found)
        *found = present && ok;
    return ok ? qint64(length) : 0;
}

int contentLength(const QByteArray &request)
{
    return int(declaredContentLength(request));
}

HttpRequestParts splitHttpRequest(const QByteArray &request)
{
    HttpRequestParts parts;
    const qsizetype lineEnd = request.indexOf("\r\n");
    const QByteArray requestLine = lineEnd < 0 ? request : request.left(lineEnd);
    const QList<QByteArray> fields = requestLine.split(' ');
    parts.method = fields.value(0);
    parts.target = fields.value(1);
    const qsizetype question = parts.target.indexOf('?');
    parts.path = question < 0 ? parts.target : parts.target.left(question);
    parts.query = question < 0 ? QByteArray() : parts.target.mid(question + 1);

    const qsizetype headerEnd = request.indexOf(kHeaderEnd);
    if (headerEnd >= 0) {
        const int length = contentLength(request);
        const QByteArray rest = request.mid(headerEnd + kHeaderEnd.size());
        parts.body = length < 0 ? rest : rest.left(length);
    }
    return parts;
}

QByteArray httpHeaderValue(const QByteArray &request, const QByteArray &name, bool *found)
{
    return headerLineValue(request, name.toLower(), found);
}

HttpRequestReader::HttpRequestReader(qsizetype maxHeaderBytes, qint64 maxBodyBytes)
    : m_maxHeaderBytes(maxHeaderBytes), m_maxBodyBytes(maxBodyBytes)
{
}

HttpRequestReader::State HttpRequestReader::append(const QByteArray &bytes)
{
    if (m_state == State::Header) {
        // The blank line may straddle the previous piece; earlier bytes were
        // searched already.
        const qsizetype from = qMax<qsizetype>(0, m_buffer.size() - (kHeaderEnd.size() - 1));
        const qsizetype fresh = m_buffer.size();
        m_buffer.append(bytes);
        const qsizetype end = m_buffer.indexOf(kHeaderEnd, from);
        // Header lines end in CR LF; one that ends in a bare LF is refused at
        // once rather than waited on for a blank line that never comes. Bytes
        // past the header bound are not looked at, so that a stream refused
        // as too large is refused so however it is split into pieces.
        const qsizetype checkEnd = qMin(end >= 0 ? end + kHeaderEnd.size() : m_buffer.size(),
                                        m_maxHeaderBytes + kHeaderEnd.size());
        for (qsizetype i = fresh; i < checkEnd; ++i) {
            if (m_buffer.at(i) == '\n' && (i == 0 || m_buffer.at(i - 1) != '\r')) {
                refuse(400, QStringLiteral("request lines must end in CR LF."));
                return m_state;
            }
        }
        // Without the blank line the header block is at least as long as
        // the bytes before its possible start.
        const qsizetype headerBytes = end >= 0 ? end : m_buffer.size() - (kHeaderEnd.size() - 1);
        if (headerBytes > m_maxHeaderBytes) {
            refuse(431, QStringLiteral("request header fields too large."));
            return m_state;
        }
        if (end < 0)
            return m_state;
        m_bodyStart = end + kHeaderEnd.size();
        headerComplete();
    } else if (m_state == State::Body) {
        const qsizetype taken = qsizetype(qMin<qint64>(bytes.size(), m_needed - m_buffer.size()));
        // Grown here in doubling steps up to the declared size: an append
        // that has to grow the buffer copies all of it each time.
        if (m_buffer.capacity() - m_buffer.size() < taken)
            m_buffer.reserve(qsizetype(qMin(m_needed, qMax<qint64>(m_buffer.size() + taken, 2 * qint64(m_buffer.capacity())))));
        m_buffer.append(bytes.constData(), taken);
    }
    if (m_state == State::Body && m_buffer.size() >= m_needed)
        m_state = State::Complete;
    return m_state;
}

void HttpRequestReader::headerComplete()
{
    const QByteArray header = m_buffer.left(m_bodyStart);
    const qint64 declared = declaredContentLength(header);
    // The other headers are read only from well-formed lines.
    QString fault = fieldLineFault(m_buffer.left(m_bodyStart - kHeaderEnd.size()));
    if (fault.isEmpty())
        fault = versionFault(header);
    if (!fault.isEmpty()) {
        refuse(400, fault);
        return;
    }
    // The length of the body must be known from the header block alone.
    if (codedBody(header)) {
        refuse(411, QStringLiteral("chunked request bodies are not accepted; send the body with a Content-Length header."));
        return;
    }
    if (!contentLengthsAgree(header)) {
        refuse(400, QStringLiteral("conflicting Content-Length headers."));
        return;
    }
    // The host check reads one Host header; a second one could hide behind it.
    int hosts = 0;
    for (const QByteArray &line : header.split('\n')) {
        if (line.trimmed().toLower().startsWith("host:"))
            ++hosts;
    }
    if (hosts > 1) {
        refuse(400, QStringLiteral("more than one Host header."));
        return;
    }
    bool expects = false;
    const QByteArray expectation = httpHeaderValue(header, "expect", &expects).toLower();
    if (declared > m_maxBodyBytes) {
        refuse(413, QStringLiteral("payload too large."));
        return;
    }
    if (expects && expectation != "100-continue") {
        refuse(417, QStringLiteral("expectation not supported."));
        return;
    }
    if (hosts == 0 && needsHost(header)) {
        refuse(400, QStringLiteral("HTTP/1.1 requests must carry a Host header."));
        return;
    }
    if (declared < 0) {
        m_needed = m_buffer.size();
        m_state = State::Complete;
        return;
    }
    m_needed = m_bodyStart + declared;
    if (m_buffer.size() > m_needed)
        m_buffer.truncate(qsizetype(m_needed));
    m_state = State::Body;
    m_continue = expects && m_buffer.size() < m_needed;
}

qint64 HttpRequestReader::bodyBytes() const
{
    return m_bodyStart < 0 ? 0 : qMax<qint64>(0, m_buffer.size() - m_bodyStart);
}

void HttpRequestReader::discard()
{
    m_buffer = QByteArray();
    m_bodyStart = -1;
}

bool HttpRequestReader::takeContinue()
{
    const bool wanted = m_continue && m_state == State::Body;
    m_continue = false;
    return wanted;
}

void HttpRequestReader::refuse(int status, const QString &text)
{
    m_state = State::Refused;
    m_refusalStatus = status;
    m_refusalText = text;
    discard();
}

QString queryParameterString(const QByteArray &query, const QByteArray &name)
{
    bool present = false;
    const QByteArray value = queryField(query, name, present);
    return present ? QString::fromUtf8(QByteArray::fromPercentEncoding(value)) : QString();
}

int queryParameterInt(const QByteArray &query, const QByteArray &name, int defaultValue)
{
    bool present = false;
    const QByteArray value = queryField(query, name, present);
    if (!present)
        return defaultValue;
    bool ok = false;
    const int number = value.trimmed().toInt(&ok);
    return ok ? number : defaultValue;
}

QByteArray httpPayloadResponse(int statusCode, const QByteArray &reasonPhrase, const QByteArray &contentType,
                               const QByteArray &payload)
{
    QByteArray bytes;
    bytes.reserve(payload.size() + 128);
    bytes += "HTTP/1.1 ";
    bytes += QByteArray::number(statusCode);
    bytes += ' ';
    bytes += reasonPhrase;
    bytes += "\r\nContent-Type: ";
    bytes += contentType;
    bytes += "\r\nContent-Length: ";
    bytes += QByteArray::number(payload.size());
    bytes += "\r\nConnection: close\r\n\r\n";
    bytes += payload;
    return bytes;
}

QByteArray httpResponse(int statusCode, const QByteArray &reasonPhrase, const QJsonObject &body,
                        int retryAfterSeconds)
{
    QByteArray bytes =
        httpPayloadResponse(statusCode, reasonPhrase, QByteArrayLiteral("application/json"), compactJson(body));
    if (retryAfterSeconds > 0)
        bytes.insert(bytes.indexOf("\r\n") + 2, "Retry-After: " + QByteArray::number(retryAfterSeconds) + "\r\n");
    return bytes;
}

QByteArray jsonlPayload(const QJsonArray &entries)
{
    QByteArray bytes;
    for (const QJsonValue &entry : entries) {
        bytes += compactJson(entry.toObject());
        bytes += '\n';
    }
    return bytes;
}

QByteArray httpReasonPhrase(int statusCode)
{
    switch (statusCode) {
    case 200:
        return QByteArrayLiteral("OK");
    case 201:
        return QByteArrayLiteral("Created");
    case 400:
        return QByteArrayLiteral("Bad Request");
    case 403:
        return QByteArrayLiteral("Forbidden");
    case 404:
        return QByteArrayLiteral("Not Found");
    case 408:
        return QByteArrayLiteral("Request Timeout");
    case 411:
        return QByteArrayLiteral("Length Required");
    case 413:
        return QByteArrayLiteral("Payload Too Large");
    case 417:
        return QByteArrayLiteral("Expectation Failed");
    case 431:
        return QByteArrayLiteral("Request Header Fields Too Large");
    case 503:
        return QByteArrayLiteral("Service Unavailable");
    default:
        return QByteArrayLiteral("Internal Server Error");
    }
}

} // namespace orvo::server
