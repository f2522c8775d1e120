/*
 * Offers only those CUPS destinations that look like Epson ColorWorks printers and prints to them
 * with lp. Listing, printing and option building are left to the shared lp helpers; what is
 * special to this backend is passed to them in one style value, built afresh for each call.
 */
#include "plugins/print_backend_epson_colorworks/EpsonColorWorksPrintBackendPlugin.h"

#include "plugins/print_backend_cups/LpTools.h"

using namespace orvo::plugins;

namespace {

const QString BackendWord = QStringLiteral("epson-colorworks-driver");

// The order of the keys is the order in which the named options reach lp. "sides" is not among
// them, so it gets through only inside an option map.
lp::BackendStyle epsonStyle()
{
    lp::BackendStyle style;
    style.backendWord = BackendWord;
    style.namedOptionKeys = {QStringLiteral("media"),        QStringLiteral("print-quality"),
                             QStringLiteral("print-color-mode"), QStringLiteral("media-source"),
                             QStringLiteral("finishings"),   QStringLiteral("orientation-requested")};
    style.withEpsonOptions = true;
    style.noListWarning = QStringLiteral("Epson backend: lpstat returned no printer list.");
    return style;
}

} // namespace

QList<PrintBackendDestination> EpsonColorWorksPrintBackendPlugin::availableDestinations()
{
    QList<PrintBackendDestination> offered;
    const QList<PrintBackendDestination> all = lp::listDestinations(mContext, epsonStyle());
    for (PrintBackendDestination destination : all) {
        // Changes the loop's own copy, so offered entries carry the backend name while the
        // helper's list stays as it was.
        destination.attributes.insert(QStringLiteral("backend"), BackendWord);
        if (looksLikeEpsonColorWorks(destination))
            offered << destination;
    }
    return offered;
}

PrintResult EpsonColorWorksPrintBackendPlugin::printFile(const PrintJob &job)
{
    return lp::printFile(job, epsonStyle());
}

QString EpsonColorWorksPrintBackendPlugin::defaultPrinterName() const
{
    return lp::defaultPrinterName();
}

QStringList EpsonColorWorksPrintBackendPlugin::lpOptionsFromJob(const PrintJob &job) const
{
    return lp::optionArguments(job, epsonStyle());
}

// Searches id, status and device URI together, in lower case, for any one of the words.
// "Label-C6500" matches through "c6500", while "f-c8000" matches nothing. The words are found
// inside longer ones too, and "epson" alone is enough.
bool EpsonColorWorksPrintBackendPlugin::looksLikeEpsonColorWorks(const PrintBackendDestination &destination)
{
    const QString text = QStringLiteral("%1 %2 %3")
                             .arg(destination.id, destination.status,
                                  destination.attributes.value(QStringLiteral("deviceUri")).toString())
                             .toLower();
    static const char *const words[] = {"epson", "colorworks", "c3500", "c4000", "d3800", "c6000", "c6500", "c7500"};
    for (const char *word : words) {
        if (text.contains(QLatin1String(word)))
            return true;
    }
    return false;
}
