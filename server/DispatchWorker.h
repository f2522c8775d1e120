#pragma once

// The print-spool dispatch worker: hands every sidecar of
// print-spool/processing to its output route and archives the pair.

#include <QJsonObject>
#include <QString>

namespace orvo::server {

class PrintSpooler;

// Returns {"dispatchedJobs": [...], "failedJobs": [...]}, or an empty object
// with the error text set when a sidecar cannot be rewritten or moved; then
// `beforeFailure`, when given, receives the same object for the jobs handled
// until then. A job whose spooler submission fails goes to the error folder
// with its payload and is listed in "failedJobs"; the pass goes on.
// `spooler` defaults to the platform's spooler.
QJsonObject dispatchPrintSpoolJobs(const QString &workspace, QString &error, PrintSpooler *spooler = nullptr,
                                   QJsonObject *beforeFailure = nullptr);

} // namespace orvo::server
