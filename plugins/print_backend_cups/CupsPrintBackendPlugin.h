/*
 * Declares the CUPS backend, whose methods hold no state of their own and leave the work to the
 * shared lp functions.
 */
#pragma once

#include "plugins-api/PluginFrame.h"

// Prints files through the CUPS command-line tools lp and lpstat.
class CupsPrintBackendPlugin : public QObject, public orvo::plugins::IPrintBackendPlugin
{
    Q_OBJECT
    ORVO_PLUGIN(IPrintBackendPlugin)

    ORVO_PLUGIN_FRAME("com.orvo.plugins.print-backend.cups", "CUPS Print Backend", "print-backend",
                      "CUPS print backend initialized.",
                      "CUPS print backend shut down.",
                      QStringLiteral("cups"),
                      QStringLiteral("lp"),
                      QStringLiteral("lpstat"),
                      QStringLiteral("ipp"),
                      QStringLiteral("pdf"),
                      QStringLiteral("tiff"),
                      QStringLiteral("png"),
                      QStringLiteral("direct-print"),
                      QStringLiteral("nanopi"))

public:
    // Empty when lpstat fails, in which case a warning is logged.
    QList<orvo::plugins::PrintBackendDestination> availableDestinations() override;
    // Waits until lp ends or its time runs out; problems come back in the result's errors.
    orvo::plugins::PrintResult printFile(const orvo::plugins::PrintJob &job) override;

    // Asks lpstat again on each call, so a changed default is seen.
    QString defaultPrinterName() const;
    // Gives the "-o" pairs that printFile would pass for this job, without starting lp.
    QStringList lpOptionsFromJob(const orvo::plugins::PrintJob &job) const;
};
