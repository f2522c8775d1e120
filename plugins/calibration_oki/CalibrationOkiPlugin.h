/*
 * Declares a calibration tool that offers printable targets per OKI model and turns the readings
 * from them into corrections. No query depends on an earlier one.
 */
#pragma once

#include "plugins-api/PluginFrame.h"

// Calibration targets and corrections for OKI roll printers.
class CalibrationOkiPlugin : public QObject, public orvo::plugins::ICalibrationPlugin
{
    Q_OBJECT
    ORVO_PLUGIN(ICalibrationPlugin)

    ORVO_PLUGIN_FRAME("com.orvo.plugins.calibration.oki", "OKI Calibration Tool", "tool",
                      "OKI calibration tool plugin initialized.",
                      "OKI calibration tool plugin shut down.",
                      QStringLiteral("calibration-tool"),
                      QStringLiteral("calibration-position-target"),
                      QStringLiteral("calibration-density-target"),
                      QStringLiteral("white-spread-choke"))

public:
    QStringList supportedPrinterModels() const override;
    QList<orvo::plugins::CalibrationTarget> targets(const QString &printerModel) const override;
    // Refusals are reported inside the result, through its success flag and error list, so callers
    // check those before using the corrections.
    orvo::plugins::CalibrationResult
    applyMeasurement(const orvo::plugins::CalibrationMeasurement &measurement) const override;
};
