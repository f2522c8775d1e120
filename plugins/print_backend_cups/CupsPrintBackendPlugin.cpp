#include "plugins/print_backend_cups/CupsPrintBackendPlugin.h"

#include "plugins/print_backend_cups/LpTools.h"

using namespace orvo::plugins;

namespace {

lp::BackendStyle cupsStyle()
{
    lp::BackendStyle style;
    style.backendWord = QStringLiteral("cups");
    style.namedOptionKeys = {QStringLiteral("media"), QStringLiteral("sides"), QStringLiteral("orientation-requested"),
                             QStringLiteral("print-color-mode")};
    style.noListWarning = QStringLiteral("CUPS print backend: lpstat returned no printer list.");
    return style;
}

} // namespace

QString CupsPrintBackendPlugin::id() const
{
    return QStringLiteral("com.orvo.plugins.print-backend.cups");
}

QString CupsPrintBackendPlugin::name() const
{
    return QStringLiteral("CUPS Print Backend");
}

QString CupsPrintBackendPlugin::version() const
{
    return QStringLiteral("1.0.0");
}

QString CupsPrintBackendPlugin::type() const
{
    return QStringLiteral("print-backend");
}

bool CupsPrintBackendPlugin::initialize(PluginContext *context)
{
    mContext = context;
    logInfo(mContext, QStringLiteral("CUPS print backend initialized."));
    return true;
}

void CupsPrintBackendPlugin::shutdown()
{
    logInfo(mContext, QStringLiteral("CUPS print backend shut down."));
    mContext = nullptr;
}

QStringList CupsPrintBackendPlugin::capabilities() const
{
    return {QStringLiteral("cups"), QStringLiteral("lp"),  QStringLiteral("lpstat"),
            QStringLiteral("ipp"),  QStringLiteral("pdf"), QStringLiteral("tiff"),
            QStringLiteral("png"),  QStringLiteral("direct-print"), QStringLiteral("nanopi")};
}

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
