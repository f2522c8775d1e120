#pragma once

// Printing the window's label document through a print-backend plugin: a
// temporary PDF from the PDF export plugin, submitted to a chosen printer.

#include "plugins-api/PluginRecords.h"

#include <QList>
#include <QString>

class QWidget;

namespace vestra {
namespace model {
class Model;
}

// The item to preselect: the last destination flagged as default, else 0.
int preselectedPrinterIndex(const QList<orvo::plugins::PrintBackendDestination> &destinations);

// The job record for a rendered file, a printer and a document short name.
orvo::plugins::PrintJob backendPrintJob(const QString &filePath, const QString &printer, const QString &shortName,
                                        qint64 msecsSinceEpoch);

// The temporary folder's parent; empty goes back to the system one.
void setBackendPrintTemporaryRoot(const QString &path);

// Runs the command after the caller's permission check.
void printViaBackend(QWidget *window, model::Model *document);

} // namespace vestra
