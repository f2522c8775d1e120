#pragma once

#include "plugins-api/PluginExport.h"

// Prints files through the CUPS command-line tools lp and lpstat.
class CupsPrintBackendPlugin : public QObject, public orvo::plugins::IPrintBackendPlugin
{
    Q_OBJECT
    ORVO_PLUGIN(IPrintBackendPlugin)

public:
    QString id() const override;
    QString name() const override;
    QString version() const override;
    QString type() const override;
    bool initialize(orvo::plugins::PluginContext *context) override;
    void shutdown() override;
    QStringList capabilities() const override;

    QList<orvo::plugins::PrintBackendDestination> availableDestinations() override;
    orvo::plugins::PrintResult printFile(const orvo::plugins::PrintJob &job) override;

    QString defaultPrinterName() const;
    QStringList lpOptionsFromJob(const orvo::plugins::PrintJob &job) const;

private:
    orvo::plugins::PluginContext *mContext = nullptr;
};
