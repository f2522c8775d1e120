#pragma once

#include "plugins-api/PluginExport.h"

// Prints to Epson ColorWorks printers through their official driver queues,
// with lp and lpstat.
class EpsonColorWorksPrintBackendPlugin : public QObject, public orvo::plugins::IPrintBackendPlugin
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
    static bool looksLikeEpsonColorWorks(const orvo::plugins::PrintBackendDestination &destination);

private:
    orvo::plugins::PluginContext *mContext = nullptr;
};
