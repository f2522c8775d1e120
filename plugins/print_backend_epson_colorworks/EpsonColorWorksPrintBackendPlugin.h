/*
 * Declares a print backend plugin that limits the destinations of the CUPS tools to ColorWorks
 * printers. The frame macro receives its id, name, kind, log messages and feature words; the
 * methods below add listing and printing, and the filter they rest on.
 */
#pragma once

#include "plugins-api/PluginFrame.h"

// Prints to Epson ColorWorks printers through their official driver queues,
// with lp and lpstat.
class EpsonColorWorksPrintBackendPlugin : public QObject, public orvo::plugins::IPrintBackendPlugin
{
    Q_OBJECT
    ORVO_PLUGIN(IPrintBackendPlugin)

    ORVO_PLUGIN_FRAME("com.orvo.plugins.print-backend.epson-colorworks", "Epson ColorWorks Driver Backend", "print-backend",
                      "Epson ColorWorks driver backend initialized.",
                      "Epson ColorWorks driver backend shut down.",
                      QStringLiteral("epson"),
                      QStringLiteral("epson-colorworks"),
                      QStringLiteral("official-driver"),
                      QStringLiteral("cups"),
                      QStringLiteral("lp"),
                      QStringLiteral("pdf"),
                      QStringLiteral("tiff"),
                      QStringLiteral("png"),
                      QStringLiteral("media-options"),
                      QStringLiteral("cut-options"))

public:
    QList<orvo::plugins::PrintBackendDestination> availableDestinations() override;
    orvo::plugins::PrintResult printFile(const orvo::plugins::PrintJob &job) override;

    QString defaultPrinterName() const;
    // Uses the same style as printFile, so named keys and map handling agree between the two.
    QStringList lpOptionsFromJob(const orvo::plugins::PrintJob &job) const;
    // Needs no instance, but id, status and the deviceUri attribute must be filled in before the
    // call.
    static bool looksLikeEpsonColorWorks(const orvo::plugins::PrintBackendDestination &destination);
};
