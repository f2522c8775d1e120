/*
 * Serves a cached list of printer names, so callers need no system query of their own. Timer ticks
 * start poll, which enumerates on a pool thread; the mutex guards the list and the in-progress
 * flag.
 */
#include "frontends/PrinterMonitor.h"

#include <QPrinterInfo>
#include <QThreadPool>
#include <QTimer>

namespace vestra {

PrinterMonitor *PrinterMonitor::instance()
{
    static PrinterMonitor *monitor = new PrinterMonitor;
    return monitor;
}

PrinterMonitor::PrinterMonitor()
{
    mPrinters = QPrinterInfo::availablePrinterNames();
    mTimer = new QTimer(this);
    mTimer->setInterval(10000);
    connect(mTimer, &QTimer::timeout, this, &PrinterMonitor::poll);
    mTimer->start();
}

QStringList PrinterMonitor::availablePrinters() const
{
    QMutexLocker lock(&mMutex);
    return mPrinters;
}

void PrinterMonitor::poll()
{
    {
        QMutexLocker lock(&mMutex);
        // A tick that finds an earlier enumeration still running is dropped, so slow queries do
        // not pile up.
        if (mPolling)
            return;
        mPolling = true;
    }
    QThreadPool::globalInstance()->start([this] {
        const QStringList names = QPrinterInfo::availablePrinterNames();
        bool changed;
        {
            QMutexLocker lock(&mMutex);
            changed = names != mPrinters;
            if (changed)
                mPrinters = names;
            mPolling = false;
        }
        // Emitted after the lock is released, so a directly connected slot can call
        // availablePrinters without deadlock.
        if (changed)
            emit availablePrintersChanged(names);
    });
}

} // namespace vestra
