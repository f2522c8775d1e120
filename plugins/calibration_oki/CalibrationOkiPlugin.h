#pragma once

#include "plugins-api/PluginExport.h"

// Calibration targets and corrections for OKI roll printers.
class CalibrationOkiPlugin : public QObject, public orvo::plugins::ICalibrationPlugin
{
    Q_OBJECT
    ORVO_PLUGIN(ICalibrationPlugin)

public:
    QString id() const override;
    QString name() const override;
    QString version() const override;
    QString type() const override;
    bool initialize(orvo::plugins::PluginContext *context) override;
    void shutdown() override;
    QStringList capabilities() const override;

    QStringList supportedPrinterModels() const override;
    QList<orvo::plugins::CalibrationTarget> targets(const QString &printerModel) const override;
    orvo::plugins::CalibrationResult
    applyMeasurement(const orvo::plugins::CalibrationMeasurement &measurement) const override;

private:
    orvo::plugins::PluginContext *mContext = nullptr;
};
