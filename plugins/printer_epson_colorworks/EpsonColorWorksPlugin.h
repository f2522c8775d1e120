#pragma once

#include "plugins-api/PluginExport.h"

// Models, capabilities, default profiles and the built-in media library of
// the Epson ColorWorks label printers.
class EpsonColorWorksPlugin : public QObject, public orvo::plugins::IPrinterProfilePlugin
{
    Q_OBJECT
    ORVO_PLUGIN(IPrinterProfilePlugin)

public:
    QString id() const override;
    QString name() const override;
    QString version() const override;
    QString type() const override;
    bool initialize(orvo::plugins::PluginContext *context) override;
    void shutdown() override;
    QStringList capabilities() const override;

    QStringList printerModels() const override;
    orvo::plugins::PrinterCapabilities capabilities(const QString &printerModel) const override;
    orvo::plugins::PrinterProfile defaultProfile(const QString &printerModel) const override;
    QList<orvo::plugins::MediaProfile> mediaProfiles(const QString &printerModel) const override;

private:
    orvo::plugins::PluginContext *mContext = nullptr;
};
