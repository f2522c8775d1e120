/*
 * Connects the print backend interface to the shared lp and lpstat functions. Each method passes
 * its request on, and where options or messages matter it adds the CUPS style built here.
 */
#include "plugins/print_backend_cups/CupsPrintBackendPlugin.h"

#include "plugins/print_backend_cups/LpTools.h"

using namespace orvo::plugins;

namespace {

lp::BackendStyle cupsStyle()
{
    // withEpsonOptions keeps its default of false, so an "epsonOptions" map in a job is ignored by
    // this backend.
    lp::BackendStyle style;
    style.backendWord = QStringLiteral("cups");
    // These job options become "-o key=value" in this order, ahead of the ones from the
    // "lpOptions" map.
    style.namedOptionKeys = {QStringLiteral("media"), QStringLiteral("sides"), QStringLiteral("orientation-requested"),
                             QStringLiteral("print-color-mode")};
    style.noListWarning = QStringLiteral("CUPS print backend: lpstat returned no printer list.");
    return style;
}

} // namespace

QList<PrintBackendDestination> CupsPrintBackendPlugin::availableDestinations()
{
    return lp::listDestinations(mContext, cupsStyle());
}

PrintResult CupsPrintBackendPlugin::printFile(const PrintJob &job)
{
    return lp::printFile(job, cupsStyle());
}

QString CupsPrintBackendPlugin::defaultPrinterName() const
{
    return lp::defaultPrinterName();
}

QStringList CupsPrintBackendPlugin::lpOptionsFromJob(const PrintJob &job) const
{
    return lp::optionArguments(job, cupsStyle());
}
