#pragma once

// The process-wide list of system printer names. Taken once at creation, then
// asked again every 10 s on the shared thread pool, never two polls at once;
// a changed list replaces the cache under the mutex and is announced.

#include <QFuture>
#include <QMutex>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class QTimer;

namespace vestra {

class PrinterMonitor : public QObject
{
    Q_OBJECT

public:
    // Where printer names come from; may block.
    using NameSource = std::function<QStringList()>;
    // Runs a task off the GUI thread and returns its future.
    using PollStarter = std::function<QFuture<void>(std::function<void()>)>;

    static constexpr int kPollIntervalMs = 10000;

    // The single monitor; first call on the GUI thread.
    static PrinterMonitor *instance();
    // The name source instance() creates the monitor with (the print
    // service unless replaced before the first instance() call).
    static void setInstanceNameSource(NameSource source);

    // Empty seams mean the print service and the shared thread pool.
    explicit PrinterMonitor(NameSource source = {}, PollStarter starter = {});
    ~PrinterMonitor() override;

    static QStringList systemPrinterNames();
    static QFuture<void> startOnSharedPool(std::function<void()> task);

    QStringList availablePrinters() const;

signals:
    void availablePrintersChanged(const QStringList &availablePrinters);

private slots:
    void onTimerTimeout();

private:
    void asyncPoll();

    static std::unique_ptr<PrinterMonitor> mInstance;

    NameSource mSource;
    PollStarter mStarter;
    QTimer *mTimer = nullptr;
    QStringList mPrinters;
    mutable QMutex mMutex;
    QFuture<void> mPollFuture;
};

} // namespace vestra
