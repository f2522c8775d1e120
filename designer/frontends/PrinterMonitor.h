#pragma once

// The process-wide list of system printer names, polled every 10 s on the
// shared thread pool; a changed list is announced from that pool thread.

#include <QMutex>
#include <QObject>
#include <QStringList>

class QTimer;

namespace vestra {

class PrinterMonitor : public QObject
{
    Q_OBJECT

public:
    static PrinterMonitor *instance();
    QStringList availablePrinters() const;

signals:
    void availablePrintersChanged(const QStringList &printers);

private:
    PrinterMonitor();
    void poll();

    mutable QMutex mMutex;
    QStringList mPrinters;
    QTimer *mTimer = nullptr;
    bool mPolling = false;
};

} // namespace vestra
