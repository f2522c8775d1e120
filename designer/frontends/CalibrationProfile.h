#pragma once

// The calibration profile document ("ORVO_CALIBRATION_PROFILE"): building it
// from a measurement, its result and target, naming it, writing it safely and
// reading its measured values back.

#include "plugins-api/PluginRecords.h"

#include <QJsonObject>
#include <QString>

namespace vestra {

// The whole profile object, keys as the file carries them.
QJsonObject calibrationProfileObject(const orvo::plugins::CalibrationMeasurement &measurement,
                                     const orvo::plugins::CalibrationResult &result,
                                     const orvo::plugins::CalibrationTarget &target);

// "<model>-<media>-<target>-calibration.json" for a measurement.
QString calibrationProfileFileName(const orvo::plugins::CalibrationMeasurement &measurement);

// "<model>-<target id>-target.pdf" proposed for a target sheet.
QString calibrationTargetFileName(const QString &printerModel, const QString &targetId);

// The folder "calibration-profiles" in the per-user application data folder,
// or an empty string when the system gives none.
QString calibrationProfileDirectory();

// Writes the object indented through a temporary file renamed into place;
// false when the file could not be written completely.
bool writeCalibrationProfileFile(const QString &path, const QJsonObject &profile);

// The measured values a profile carries under "measurement", defaulted
// where missing or not numbers (the form clamps them to its ranges).
struct CalibrationProfileValues
{
    double offsetXMm = 0;
    double offsetYMm = 0;
    double scaleX = 1;
    double scaleY = 1;
    double whiteSpreadMm = 0;
};
CalibrationProfileValues calibrationProfileMeasuredValues(const QJsonObject &profile);

// The correction shown for a successful result, in the interface language;
// numbers always with a point.
QString calibrationCorrectionText(const orvo::plugins::CalibrationResult &result,
                                  const orvo::plugins::CalibrationTarget &target);

} // namespace vestra
