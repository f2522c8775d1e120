/*
 * Gives the server's operations text, time and JSON conversions that keep no state, and a warning
 * output that remembers what it has printed.
 */
#include "server/ServerCommon.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QSet>

namespace orvo::server {

QString jsonText(const QJsonValue &value)
{
    return value.isString() ? value.toString() : QString();
}

QString utcNowText()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

QByteArray indentedJson(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

QByteArray compactJson(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

void reportOnce(const QString &message)
{
    // Bounded: a stream of ever new names is reported up to this many.
    static QSet<QString> reported;
    // Once 1000 different messages are stored, further new ones are dropped without a trace, which
    // also bounds the memory this set takes.
    if (reported.contains(message) || reported.size() >= 1000)
        return;
    reported.insert(message);
    qWarning("%s", qUtf8Printable(message));
}

} // namespace orvo::server
