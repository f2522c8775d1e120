#include "server/ServerCommon.h"

#include <QDateTime>
#include <QJsonDocument>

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

} // namespace orvo::server
