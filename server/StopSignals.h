#pragma once

// SIGTERM and SIGINT stop a long-running server cleanly: the signal becomes
// an event of the loop (a byte through a pipe), which asks the pass gate to
// stop, so the running pass ends after its current job and is recorded.
// Where there are no such signals, nothing is installed.

#include <QObject>

#include <memory>

class QSocketNotifier;

namespace orvo::server {

class StopSignals
{
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals &) = delete;
    StopSignals &operator=(const StopSignals &) = delete;

private:
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace orvo::server
