#pragma once

// One queue pass at a time on the server thread. A long pass (a claim, a
// validation, render or dispatch pass) hands the event loop to waiting
// requests and timers between its jobs, a slice of a few milliseconds at a
// time, so that the REST API keeps answering. Meanwhile worker ticks are
// skipped (the timer comes again), a request that would start another pass
// waits until the running one has ended, and a stop asked for by a signal
// ends the pass after its current job and then the event loop.
//
// Outside a pass (a one-shot run, a test calling a worker directly) nothing
// is served in between and nothing waits.
//
// In a long-running server every pass also holds the workspace's pass lock,
// shared with other processes (one-shot runs): while another process holds
// it, ticks are skipped and requests wait, for a few seconds at most. A pass
// held up that long is said on the error output and in heldUp(), naming the
// holder, until the lock is free again.

#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QString>

#include <deque>
#include <functional>

namespace orvo::server {

class PassLock;

class PassGate
{
public:
    static PassGate &instance();

    // Runs `pass` now as the running pass. Returns false without running it
    // when a pass runs already, another process holds the pass lock or the
    // server is stopping.
    bool tryRun(const std::function<void()> &pass);

    // Runs `pass` as soon as no pass runs, from the event loop, after the
    // passes asked for before it. `dropped` is called instead when the
    // server stops first; `heldUp`, when given, instead once the pass has
    // waited kLockWaitMs for a pass lock held by another process (or one
    // that cannot be used), with the reason.
    void runWhenFree(std::function<void()> pass, std::function<void()> dropped = {},
                     std::function<void(const QString &reason)> heldUp = {});

    // How long passes wait for a pass lock held elsewhere before that is
    // said, and before a waiting request is answered that it was held up.
    static constexpr int kHeldUpMs = 3000;
    static constexpr int kLockWaitMs = 3000;

    // While passes have waited kHeldUpMs or more for a pass lock that
    // another process holds: "holder", "since" (UTC), "waitedMs",
    // "severity" ("warning" while a run of this system works under it,
    // "critical" for a stopped or unknown holder) and "message". Empty
    // otherwise.
    QJsonObject heldUp();

    // Between two jobs of a pass: serves waiting events once the pass has
    // held the thread for a slice. Returns false when the pass should end
    // because the server is stopping.
    bool between();

    // Serves waiting events now, inside a pass.
    void serve();

    // Inside a pass: waits up to `ms` for events (a request, a child that
    // ended) and serves them.
    void serveFor(int ms);

    // Inside a pass, runs `work` on a helper thread while the server serves
    // requests, and returns when it is done; elsewhere runs it at once. For
    // pure computations over data nothing else changes meanwhile (turning a
    // large pass record into JSON text).
    void computeServing(const std::function<void()> &work);

    bool running() const { return m_depth > 0; }
    bool stopping() const { return m_stopping; }

    // Stops the event loop: at once when no pass runs, otherwise when the
    // running pass has ended.
    void requestStop();

    int sliceMs() const { return m_sliceMs; }

    // The lock each pass takes from now on (none: passes take no lock).
    void setPassLock(PassLock *lock) { m_lock = lock; }

private:
    enum class Start { Ran, Busy, LockedElsewhere };
    Start start(const std::function<void()> &pass);
    PassGate() = default;
    void endPass();
    void scheduleNext();
    void runNext();
    void lockedElsewhere(const QString &lockError);
    void lockTaken();
    void watchHeldLock();
    void answerHeldUpWaiters();
    QString heldUpText(const QString &ending) const;

    struct Waiting
    {
        std::function<void()> pass;
        std::function<void()> dropped;
        std::function<void(const QString &)> heldUp;
        QElapsedTimer lockWait; // since it first found the lock held elsewhere
    };

    int m_depth = 0;
    bool m_serving = false;
    bool m_stopping = false;
    bool m_scheduled = false;
    bool m_retryTimed = false;
    PassLock *m_lock = nullptr;
    // Since when passes find the lock taken by another process (or
    // unusable), who holds it, and whom the error output named.
    QElapsedTimer m_heldElsewhere;
    QDateTime m_heldSince;
    QString m_holder;
    QString m_holderPath;
    bool m_holderWorking = false;
    QString m_holderSaid;
    QString m_lockError;
    bool m_watchTimed = false;
    int m_sliceMs = 5;
    QElapsedTimer m_slice;
    std::deque<Waiting> m_waiting;
};

} // namespace orvo::server
