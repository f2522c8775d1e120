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

QString queryParameterString(const QByteArray &query, const QByteArray &name);
int queryParameterInt(const QByteArray &query, const QByteArray &name, int defaultValue);

QByteArray httpResponse(int statusCode, const QByteArray &reasonPhrase, const QJsonObject &body);
QByteArray httpPayloadResponse(int statusCode, const QByteArray &reasonPhrase, const QByteArray &contentType,
                               const QByteArray &payload);
QByteArray jsonlPayload(const QJsonArray &entries);

// The reason phrase of the status codes the server answers with.
QByteArray httpReasonPhrase(int statusCode);

} // namespace orvo::server
