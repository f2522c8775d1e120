/*
 * Routes print jobs and printer queries to registered backends, and implements the one built on
 * Qt's printer list. The manager owns the backends and finds them by id, with a default for calls
 * that name none; its printFile() asks the selected backend for the printer's state before passing
 * the job on. Failures come back as false with texts in the PrintResult, which both printFile()
 * methods here clear on entry. The factory functions at the end build a manager with the Qt
 * backend as its default.
 */
#include "batch/PrintBackend.h"

#include "batch/FilePrintBackend.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPrinterInfo>

namespace orvo::print {

namespace {

// Assigning a new object drops the errors and details of an earlier job when a caller reuses its
// result.
void resetResult(PrintResult &result)
{
    result = PrintResult();
}

} // namespace

// Takes ownership even when it refuses: a backend with an empty or already registered id is
// dropped without a message, and the earlier one stays. The first one accepted becomes the
// default. Lookups ask the backends for their ids again, so an id must not change after this call.
void PrintBackendManager::addBackend(std::unique_ptr<IPrintBackend> backend)
{
    if (!backend)
        return;
    const QString id = backend->backendId();
    if (id.isEmpty() || this->backend(id))
        return; // the newcomer is destroyed here
    if (mDefaultBackendId.isEmpty())
        mDefaultBackendId = id;
    mBackends.push_back(std::move(backend));
}

// The manager keeps ownership of what it returns; the pointer is good only while the manager holds
// that backend.
IPrintBackend *PrintBackendManager::backend(const QString &id) const
{
    for (const auto &backend : mBackends) {
        if (backend->backendId() == id)
            return backend.get();
    }
    return nullptr;
}

// An unknown id leaves the current default in place. An empty id is refused too, since
// addBackend() lets none in.
bool PrintBackendManager::setDefaultBackend(const QString &id)
{
    if (!backend(id))
        return false;
    mDefaultBackendId = id;
    return true;
}

// Only an empty id falls back to the default. An unknown one gives null, so a job meant for a
// missing backend is not sent to another.
IPrintBackend *PrintBackendManager::selectedBackend(const QString &id) const
{
    if (!id.isEmpty())
        return backend(id);
    if (!mDefaultBackendId.isEmpty())
        return backend(mDefaultBackendId);
    return nullptr;
}

QStringList PrintBackendManager::backendIds() const
{
    QStringList ids;
    for (const auto &backend : mBackends)
        ids << backend->backendId();
    return ids;
}

// With a default set, an empty id lists that backend's printers alone. When no backend is
// selected, as with an unknown id, the lists of all backends are joined in the order they were
// added.
QList<PrinterInfo> PrintBackendManager::listPrinters(const QString &backendId) const
{
    if (const IPrintBackend *selected = selectedBackend(backendId))
        return selected->listPrinters();
    QList<PrinterInfo> all;
    for (const auto &backend : mBackends)
        all += backend->listPrinters();
    return all;
}

bool PrintBackendManager::printFile(const QString &backendId, const QString &printerId,
                                    const QString &filePath, const PrintSettings &settings,
                                    PrintResult &result) const
{
    resetResult(result);
    IPrintBackend *selected = selectedBackend(backendId);
    if (!selected) {
        result.errors << QStringLiteral("Print backend is not configured.");
        return false;
    }
    // Only Unavailable stops the job here; a printer that is Busy or in Error is left to the
    // backend to judge.
    if (selected->printerState(printerId) == Unavailable) {
        result.errors << QStringLiteral("Printer is not available on the selected backend.");
        // Records the id of the backend actually selected, because `backendId` may be empty when
        // the default was used.
        result.details.insert(QStringLiteral("backendId"), selected->backendId());
        result.details.insert(QStringLiteral("printerId"), printerId);
        return false;
    }
    return selected->printFile(printerId, filePath, settings, result);
}

QString QtPrintBackend::backendId() const
{
    return QStringLiteral("com.orvo.print.qt");
}

QString QtPrintBackend::backendName() const
{
    return QStringLiteral("Qt Native Print Backend");
}

QList<PrinterInfo> QtPrintBackend::listPrinters() const
{
    QList<PrinterInfo> list;
    const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
    for (const QPrinterInfo &printer : printers)
        list << printerInfoFromQt(printer);
    return list;
}

// Asks Qt for the printers anew on each call, so a printer removed since listPrinters() comes back
// as Unavailable. The name must match exactly, including case.
int QtPrintBackend::printerState(const QString &printerId) const
{
    const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
    for (const QPrinterInfo &printer : printers) {
        if (printer.printerName() == printerId)
            return printerStateFromQt(printer.state());
    }
    return Unavailable;
}

bool QtPrintBackend::printFile(const QString &printerId, const QString &filePath,
                               const PrintSettings &settings, PrintResult &result)
{
    resetResult(result);
    // The checks stop at the first failure, so the result names one problem at a time. The empty
    // id is tested before the state, or it would be reported as a printer that is not available.
    if (printerId.isEmpty()) {
        result.errors << QStringLiteral("Qt print backend printer id is required.");
        return false;
    }
    if (printerState(printerId) == Unavailable) {
        result.errors << QStringLiteral("Printer is not available on the Qt print backend.");
        result.details.insert(QStringLiteral("backendId"), backendId());
        result.details.insert(QStringLiteral("printerId"), printerId);
        return false;
    }
    if (filePath.isEmpty()) {
        result.errors << QStringLiteral("Print file path is required.");
        return false;
    }
    if (!QFileInfo::exists(filePath)) {
        result.errors << QStringLiteral("Print file does not exist.");
        return false;
    }
    if (settings.copies < 1) {
        result.errors << QStringLiteral("Print copies must be at least 1.");
        return false;
    }
    result.errors << QStringLiteral("Qt print backend requires rendered page integration before printing files.");
    result.details.insert(QStringLiteral("backendId"), backendId());
    result.details.insert(QStringLiteral("printerId"), printerId);
    result.details.insert(QStringLiteral("sourcePath"), filePath);
    return false;
}

// Aborted and Error both become Error. A value outside the listed ones leaves the switch and
// counts as Unavailable.
int QtPrintBackend::printerStateFromQt(QPrinter::PrinterState qtState)
{
    switch (qtState) {
    case QPrinter::Idle: return Idle;
    case QPrinter::Active: return Busy;
    case QPrinter::Aborted:
    case QPrinter::Error: return Error;
    }
    return Unavailable;
}

PrinterInfo QtPrintBackend::printerInfoFromQt(const QPrinterInfo &info)
{
    PrinterInfo printer;
    // The id must stay the printer's name, because printerState() finds a printer by comparing its
    // id with printerName().
    printer.id = info.printerName();
    printer.name = info.printerName();
    printer.kind = QStringLiteral("qt-print-support");
    printer.state = printerStateFromQt(info.state());
    // Page sizes are passed on as their readable names, so the attributes hold plain strings
    // instead of Qt's page size objects.
    QStringList pageSizes;
    const QList<QPageSize> sizes = info.supportedPageSizes();
    for (const QPageSize &size : sizes)
        pageSizes << size.name();
    printer.attributes.insert(QStringLiteral("default"), info.isDefault());
    printer.attributes.insert(QStringLiteral("location"), info.location());
    printer.attributes.insert(QStringLiteral("makeAndModel"), info.makeAndModel());
    printer.attributes.insert(QStringLiteral("supportedPageSizes"), pageSizes);
    return printer;
}

PrintBackendManager createNativePrintBackendManager()
{
    PrintBackendManager manager;
    manager.addBackend(std::make_unique<QtPrintBackend>());
    // The text must equal what QtPrintBackend::backendId() returns; otherwise the call changes
    // nothing and the default is the one addBackend() chose.
    manager.setDefaultBackend(QStringLiteral("com.orvo.print.qt"));
    return manager;
}

PrintBackendManager createPrintBackendManager(const QString &fileSpoolDirectory)
{
    PrintBackendManager manager = createNativePrintBackendManager();
    // Added after the Qt backend, so the default does not change and the file backend has to be
    // selected by its id. With an empty directory it is left out.
    if (!fileSpoolDirectory.isEmpty())
        manager.addBackend(std::make_unique<FilePrintBackend>(fileSpoolDirectory));
    return manager;
}

} // namespace orvo::print
