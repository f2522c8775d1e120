#pragma once

// Readers of the few values other parts need from a calibration profile.

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QVariant>

namespace orvo::plugins {

bool isCalibrationProfileJson(const QJsonObject &profile);
QString calibrationProfileMediaId(const QJsonObject &profile);
QString calibrationProfileTargetId(const QJsonObject &profile);
QString calibrationProfilePrinterModel(const QJsonObject &profile);
QMap<QString, QVariant> calibrationProfileOptions(const QJsonObject &profile, const QString &profilePath);

} // namespace orvo::plugins
