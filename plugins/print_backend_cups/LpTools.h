#pragma once

// The lp/lpstat machinery shared by the CUPS and the Epson ColorWorks print
// backends. The tools are started by name from the search path, with argument
// lists and never through a shell.

#include "plugins-api/PluginInterfaces.h"

namespace orvo::plugins::lp {

// What one backend passes to lp beyond the common part.
struct BackendStyle
{
    QString backendWord;          // "backend" in the result metadata
    QStringList namedOptionKeys;  // job options passed as -o key=value, in order
    bool withEpsonOptions = false; // also pass the "epsonOptions" map
    QString noListWarning;        // logged when lpstat gives no printer list
};

// The print system's default destination, empty when there is none.
QString defaultPrinterName();

// Every destination lpstat lists, in ascending order of name.
QList<PrintBackendDestination> listDestinations(PluginContext *context, const BackendStyle &style);

// Appends "-o" and "key=value" unless the key or the trimmed value is empty.
void appendOption(QStringList &arguments, const QString &key, const QVariant &value);

// The "-o" arguments of a job, in pairs.
QStringList optionArguments(const PrintJob &job, const BackendStyle &style);

// Submits the job's file with lp.
PrintResult printFile(const PrintJob &job, const BackendStyle &style);

} // namespace orvo::plugins::lp
