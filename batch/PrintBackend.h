#pragma once

// Print backends of the batch renderer: a backend takes a finished output
// file for one of its printers; the manager owns the backends and routes a
// request by backend id.

#include <QList>
#include <QPrinter>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

class QPrinterInfo;

namespace orvo::print {

struct PrintSettings
{
    int copies = 1;
    int dpi = 600;
    QString mediaId;
    QString colorMode;
    QMap<QString, QVariant> options;
};

struct PrintResult
{
    bool ok = false;
    QString jobId;
    QString outputPath;
    QStringList warnings;
    QStringList errors;
    QMap<QString, QVariant> details;
};

struct PrinterInfo
{
    QString id;
    QString name;
    QString kind;
    int state = 0;
    QMap<QString, QVariant> attributes;
};

enum PrinterState : int {
    Unavailable = 0,
    Idle = 1,
    Busy = 2,
    NotConfigured = 3,
    Error = 4,
};

class IPrintBackend
{
public:
    virtual ~IPrintBackend() = default;
    virtual QString backendId() const = 0;
    virtual QString backendName() const = 0;
    virtual QList<PrinterInfo> listPrinters() const = 0;
    virtual int printerState(const QString &printerId) const = 0;
    virtual bool printFile(const QString &printerId, const QString &filePath,
                           const PrintSettings &settings, PrintResult &result) = 0;
};

class PrintBackendManager
{
public:
    PrintBackendManager() = default;
    PrintBackendManager(PrintBackendManager &&) = default;
    PrintBackendManager &operator=(PrintBackendManager &&) = default;
    PrintBackendManager(const PrintBackendManager &) = delete;
    PrintBackendManager &operator=(const PrintBackendManager &) = delete;

    void addBackend(std::unique_ptr<IPrintBackend> backend);
    IPrintBackend *backend(const QString &id) const;
    bool setDefaultBackend(const QString &id);
    QString defaultBackendId() const { return mDefaultBackendId; }
    // The backend of a non-empty id (never the default in its place), or the
    // default backend for an empty id.
    IPrintBackend *selectedBackend(const QString &id) const;
    QStringList backendIds() const;
    QList<PrinterInfo> listPrinters(const QString &backendId) const;
    bool printFile(const QString &backendId, const QString &printerId, const QString &filePath,
                   const PrintSettings &settings, PrintResult &result) const;

private:
    std::vector<std::unique_ptr<IPrintBackend>> mBackends;
    QString mDefaultBackendId;
};

// The system's printers as the toolkit lists them. Files are not accepted:
// labels reach these printers through the page renderer.
class QtPrintBackend : public IPrintBackend
{
public:
    QString backendId() const override;
    QString backendName() const override;
    QList<PrinterInfo> listPrinters() const override;
    int printerState(const QString &printerId) const override;
    bool printFile(const QString &printerId, const QString &filePath,
                   const PrintSettings &settings, PrintResult &result) override;

    static int printerStateFromQt(QPrinter::PrinterState qtState);
    static PrinterInfo printerInfoFromQt(const QPrinterInfo &info);
};

PrintBackendManager createNativePrintBackendManager();
// The native manager plus, for a non-empty folder, the file spool backend.
PrintBackendManager createPrintBackendManager(const QString &fileSpoolDirectory);

} // namespace orvo::print
