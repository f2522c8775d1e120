/*
 * Reads identifying values and the option map out of a calibration profile's JSON, with text
 * lookups giving an empty string when the value is absent or not a JSON string.
 */
#include "plugins-api/CalibrationProfile.h"

namespace orvo::plugins {

namespace {

QString text(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? value.toString() : QString();
}

// The measured value of a key, or the top-level one when the measurement
// holds no text under it.
QString measured(const QJsonObject &profile, const QString &key)
{
    const QJsonValue inMeasurement = profile.value(QLatin1String("measurement")).toObject().value(key);
    // An empty string in the measurement still counts as text and hides the top-level value.
    if (inMeasurement.isString())
        return inMeasurement.toString();
    return text(profile, key);
}

} // namespace

bool isCalibrationProfileJson(const QJsonObject &profile)
{
    // The version has to be JSON text: a number 1.0 is read as empty and fails.
    return text(profile, QStringLiteral("format")) == QLatin1String("ORVO_CALIBRATION_PROFILE")
        && text(profile, QStringLiteral("schemaVersion")) == QLatin1String("1.0");
}

QString calibrationProfileMediaId(const QJsonObject &profile)
{
    return measured(profile, QStringLiteral("mediaId"));
}

QString calibrationProfileTargetId(const QJsonObject &profile)
{
    return measured(profile, QStringLiteral("targetId"));
}

QString calibrationProfilePrinterModel(const QJsonObject &profile)
{
    return measured(profile, QStringLiteral("printerModel"));
}

QMap<QString, QVariant> calibrationProfileOptions(const QJsonObject &profile, const QString &profilePath)
{
    QMap<QString, QVariant> options = profile.value(QLatin1String("profileOptions")).toObject().toVariantMap();
    // A given path replaces any profilePath among the profile's own options, while an empty one
    // leaves that entry alone. The target id is written in every case, even when empty.
    if (!profilePath.isEmpty())
        options.insert(QStringLiteral("profilePath"), profilePath);
    options.insert(QStringLiteral("profileTargetId"), calibrationProfileTargetId(profile));
    return options;
}

} // namespace orvo::plugins
