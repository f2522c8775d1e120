/*
 * The first list is read in the constructor, on the creating thread; later lists come from
 * asyncPoll(), which a timer hands to the starter. The stored future links the two: a timeout
 * looks at it before starting another poll, and the destructor waits on it. Readers get their own
 * copy of the list, taken under the mutex.
 */
#include "services/PrinterMonitor.h"

#include <QPrinterInfo>
#include <QPromise>
#include <QThreadPool>
#include <QTimer>

namespace vestra {

std::unique_ptr<PrinterMonitor> PrinterMonitor::mInstance;

namespace {
// Held in a function so that it exists at first use, whatever order static objects are built in.
// While empty, the constructor falls back to systemPrinterNames().
PrinterMonitor::NameSource &instanceNameSource()
{
    static PrinterMonitor::NameSource source;
    return source;
}
} // namespace

PrinterMonitor *PrinterMonitor::instance()
{
    if (!mInstance)
        mInstance.reset(new PrinterMonitor(instanceNameSource()));
    return mInstance.get();
}

void PrinterMonitor::setInstanceNameSource(NameSource source)
{
    instanceNameSource() = std::move(source);
}

QStringList PrinterMonitor::systemPrinterNames()
{
    return QPrinterInfo::availablePrinterNames();
}

QFuture<void> PrinterMonitor::startOnSharedPool(std::function<void()> task)
{
    // QPromise can only be moved, but the task that carries it must be copyable, hence the shared
    // pointer.
    auto promise = std::make_shared<QPromise<void>>();
    QFuture<void> future = promise->future();
    // Started before the task is queued, so the returned future already counts as running.
    promise->start();
    QThreadPool::globalInstance()->start([promise, task = std::move(task)]() {
        task();
        promise->finish();
    });
    return future;
}

PrinterMonitor::PrinterMonitor(NameSource source, PollStarter starter)
    : mSource(source ? std::move(source) : NameSource(&PrinterMonitor::systemPrinterNames)),
      mStarter(starter ? std::move(starter) : PollStarter(&PrinterMonitor::startOnSharedPool))
{
    mPrinters = mSource();
    mTimer = new QTimer(this);
    connect(mTimer, &QTimer::timeout, this, &PrinterMonitor::onTimerTimeout);
    mTimer->start(kPollIntervalMs);
}

PrinterMonitor::~PrinterMonitor()
{
    // A poll still running holds a pointer to this monitor.
    mPollFuture.waitForFinished();
}

QStringList PrinterMonitor::availablePrinters() const
{
    QMutexLocker locker(&mMutex);
    return mPrinters;
}

void PrinterMonitor::onTimerTimeout()
{
    // A default-constructed future counts as finished, so the first timeout passes. A slow source
    // makes later timeouts skip their turn instead of queueing up.
    if (!mPollFuture.isFinished())
        return;
    mPollFuture = mStarter([this]() { asyncPoll(); });
}

void PrinterMonitor::asyncPoll()
{
    const QStringList names = mSource();
    // Only this task writes the cache, so reading it here needs no lock.
    if (names == mPrinters)
        return;
    QMutexLocker locker(&mMutex);
    mPrinters = names;
    const QStringList copy = mPrinters;
    emit availablePrintersChanged(copy);
}

} // namespace vestra
