/*
 * Decides when a queue pass may run and keeps the event loop going while one does. tryRun and the
 * queue of runWhenFree both end up in start, which takes the pass lock, runs the pass on the
 * caller's stack and leaves through endPass; that unlocks and then schedules the next waiting pass
 * or, when stopping, drops the queue and quits. A lock found taken begins a holdup: runNext
 * retries for its queue, a slower timer probes the lock on its own, and lockTaken clears the
 * holdup's state. The members have no locking of their own, so the gate belongs to one thread.
 */
#include "server/PassGate.h"

#include "server/CommandLine.h"
#include "server/PassLock.h"
#include "server/ServerCommon.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <future>
#include <vector>

namespace orvo::server {

PassGate &PassGate::instance()
{
    static PassGate gate;
    return gate;
}

namespace {

// How often a waiting request asks again for a pass lock held elsewhere.
constexpr int kLockRetryMs = 20;

// How often the lock is looked at while it is held elsewhere, with or
// without passes asking for it.
constexpr int kLockWatchMs = 500;

} // namespace

bool PassGate::tryRun(const std::function<void()> &pass)
{
    return start(pass) == Start::Ran;
}

PassGate::Start PassGate::start(const std::function<void()> &pass)
{
    // The depth stays above zero while a pass serves events, so a request handled in between
    // cannot start a second pass inside the first.
    if (m_depth > 0 || m_stopping)
        return Start::Busy;
    if (m_lock) {
        QString error;
        const PassLock::Attempt attempt = m_lock->tryLock(error);
        // A busy lock leaves `error` empty and a failed one fills it. lockedElsewhere keeps the
        // text, so later an empty m_lockError means that another process holds the lock.
        if (attempt == PassLock::Attempt::Failed)
            reportOnce(errorLine(error));
        if (attempt != PassLock::Attempt::Taken) {
            lockedElsewhere(error);
            return Start::LockedElsewhere;
        }
        lockTaken();
    }
    ++m_depth;
    m_slice.start();
    pass();
    endPass();
    return Start::Ran;
}

void PassGate::runWhenFree(std::function<void()> pass, std::function<void()> dropped,
                           std::function<void(const QString &)> heldUp)
{
    if (m_stopping) {
        if (dropped)
            dropped();
        return;
    }
    m_waiting.push_back({std::move(pass), std::move(dropped), std::move(heldUp), {}});
    // While a pass runs nothing is scheduled here, because endPass looks at the queue itself.
    if (!running())
        scheduleNext();
}

bool PassGate::between()
{
    // With a slice of 5 ms, a pass 2 ms into its slice goes straight on to the next job, while one
    // 8 ms into it lets events in first. Those events may ask for a stop, so the flag is read
    // after them.
    if (m_depth > 0 && !m_serving && m_slice.elapsed() >= m_sliceMs)
        serve();
    return !m_stopping;
}

// Events that follow one another (a connection, its request, the answer
// going out) are served in one go, for a few milliseconds at most.
void PassGate::serve()
{
    if (m_depth == 0 || m_serving)
        return;
    // A handler run from here may call between() or serve() again; the flag makes such calls
    // return instead of nesting event loops.
    m_serving = true;
    QCoreApplication::processEvents(QEventLoop::AllEvents, m_sliceMs);
    m_serving = false;
    m_slice.restart();
}

void PassGate::serveFor(int ms)
{
    if (m_depth == 0 || m_serving)
        return;
    m_serving = true;
    QTimer wake;
    wake.setSingleShot(true);
    // Without this timer the wait below could last until some unrelated event came. The first
    // event ends it, so it may be shorter than `ms`; the second call serves what follows from that
    // event.
    wake.start(ms);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents(QEventLoop::AllEvents, m_sliceMs);
    m_serving = false;
    m_slice.restart();
}

void PassGate::computeServing(const std::function<void()> &work)
{
    // While events are already being served, serve() returns at once, so a helper thread would
    // gain nothing.
    if (m_depth == 0 || m_serving) {
        work();
        return;
    }
    std::future<void> done = std::async(std::launch::async, work);
    while (done.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
        serve();
    // Passes an exception thrown by `work` on to the caller.
    done.get();
}

void PassGate::requestStop()
{
    if (m_stopping)
        return;
    m_stopping = true;
    if (m_depth == 0)
        endPass();
}

void PassGate::endPass()
{
    // requestStop comes here with a depth of zero, which must not turn negative.
    if (m_depth > 0)
        --m_depth;
    if (m_depth > 0)
        return;
    if (m_lock)
        m_lock->unlock();
    if (m_stopping) {
        // Requests still waiting for a pass are answered as refused.
        std::deque<Waiting> waiting;
        // Emptied before the callbacks run, so that none of them can change the list being walked.
        // A pass asked for by a callback is dropped at once by runWhenFree.
        waiting.swap(m_waiting);
        for (const Waiting &w : waiting) {
            if (w.dropped)
                w.dropped();
        }
        QCoreApplication::quit();
        return;
    }
    if (!m_waiting.empty())
        scheduleNext();
}

// The next waiting pass runs from the event loop, not from inside the code
// that asked for it or that ended the pass before it.
void PassGate::scheduleNext()
{
    if (m_scheduled || !QCoreApplication::instance())
        return;
    m_scheduled = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [this] {
        m_scheduled = false;
        runNext();
    });
}

void PassGate::runNext()
{
    if (running() || m_waiting.empty())
        return;
    Waiting next = std::move(m_waiting.front());
    m_waiting.pop_front();
    switch (start(next.pass)) {
    case Start::Ran:
        return;
    case Start::LockedElsewhere:
        // Another process runs a pass: this one keeps its place and asks
        // again shortly, unless it has waited too long for it.
        m_waiting.push_front(std::move(next));
        // Those behind the first are held up by the same lock, so their clocks start now and not
        // when they reach the front.
        for (Waiting &w : m_waiting) {
            if (!w.lockWait.isValid())
                w.lockWait.start();
        }
        answerHeldUpWaiters();
        if (!m_waiting.empty() && !m_retryTimed && QCoreApplication::instance()) {
            m_retryTimed = true;
            QTimer::singleShot(kLockRetryMs, QCoreApplication::instance(), [this] {
                m_retryTimed = false;
                scheduleNext();
            });
        }
        return;
    // running() was false above, so Busy can only mean that the server is stopping.
    case Start::Busy:
        if (next.dropped)
            next.dropped();
        return;
    }
}

void PassGate::lockedElsewhere(const QString &lockError)
{
    m_lockError = lockError;
    // Only the first finding sets the start; retries must not shorten the holdup.
    if (!m_heldElsewhere.isValid()) {
        m_heldElsewhere.start();
        m_heldSince = QDateTime::currentDateTimeUtc();
    }
    if (!m_watchTimed && QCoreApplication::instance()) {
        m_watchTimed = true;
        QTimer::singleShot(kLockWatchMs, QCoreApplication::instance(), [this] {
            m_watchTimed = false;
            watchHeldLock();
        });
    }
}

void PassGate::lockTaken()
{
    if (!m_heldElsewhere.isValid())
        return;
    if (!m_holderSaid.isEmpty()) {
        qWarning("%s", qUtf8Printable(QStringLiteral("Waiting ended: workspace '%1' is free again after %2 s.")
                                          .arg(QDir::toNativeSeparators(m_lock->workspace()))
                                          .arg(m_heldElsewhere.elapsed() / 1000)));
    }
    m_heldElsewhere.invalidate();
    m_holder.clear();
    m_holderPath.clear();
    m_holderSaid.clear();
    m_lockError.clear();
    for (Waiting &w : m_waiting)
        w.lockWait.invalidate();
}

// While the lock is held elsewhere it is tried now and then, also when no
// pass asks for it, so that the holdup is said once it lasts and ends when
// the lock is free.
void PassGate::watchHeldLock()
{
    if (!m_heldElsewhere.isValid() || m_stopping || !m_lock)
        return;
    if (m_depth == 0) {
        QString error;
        const PassLock::Attempt attempt = m_lock->tryLock(error);
        if (attempt == PassLock::Attempt::Taken) {
            // This was only a probe: a waiting pass takes the lock again through start.
            m_lock->unlock();
            lockTaken();
            if (!m_waiting.empty())
                scheduleNext();
            return;
        }
        m_lockError = error;
    }
    // heldUp() has to come first, as it refreshes m_holder. The warning is repeated only when the
    // holder's text changes.
    if (!heldUp().isEmpty() && m_holder != m_holderSaid) {
        m_holderSaid = m_holder;
        qWarning("%s", qUtf8Printable(QStringLiteral("Waiting: ")
                                      + heldUpText(QStringLiteral("this server claims, renders and dispatches nothing "
                                                                  "until it is free."))));
    }
    answerHeldUpWaiters();
    // Times the next look; the start of the holdup is kept.
    lockedElsewhere(m_lockError);
}

void PassGate::answerHeldUpWaiters()
{
    // Called only after the loop, since an answer may queue another pass and so invalidate the
    // iterator. Waiters without a `heldUp` callback stay queued until the lock is free or the
    // server stops.
    std::vector<std::function<void(const QString &)>> answers;
    for (auto it = m_waiting.begin(); it != m_waiting.end();) {
        if (it->heldUp && it->lockWait.isValid() && it->lockWait.elapsed() >= kLockWaitMs) {
            answers.push_back(std::move(it->heldUp));
            it = m_waiting.erase(it);
        } else {
            ++it;
        }
    }
    if (answers.empty())
        return;
    QString reason = m_lockError;
    if (reason.isEmpty()) {
        const PassLock::Holder holder = m_lock->holderInfo();
        m_holder = holder.text;
        m_holderPath = holder.path;
        m_holderWorking = holder.working;
        reason = heldUpText(QStringLiteral("try again later."));
    }
    for (const auto &answer : answers)
        answer(reason);
}

// The seconds count from the start of the holdup, not of the request: one that arrives 60 s into
// it is answered some 3 s later with about 63 s.
QString PassGate::heldUpText(const QString &ending) const
{
    return QStringLiteral("workspace '%1' is in use by %2 ('%3' has been held for %4 s); %5")
        .arg(QDir::toNativeSeparators(m_lock->workspace()), m_holder, m_holderPath)
        .arg(m_heldElsewhere.elapsed() / 1000)
        .arg(ending);
}

QJsonObject PassGate::heldUp()
{
    // A lock that failed with an error has no holder to name, so the report stays empty.
    if (!m_lock || !m_heldElsewhere.isValid() || !m_lockError.isEmpty() || m_heldElsewhere.elapsed() < kHeldUpMs)
        return {};
    const PassLock::Holder holder = m_lock->holderInfo();
    m_holder = holder.text;
    m_holderPath = holder.path;
    m_holderWorking = holder.working;
    QJsonObject report;
    report.insert(QStringLiteral("holder"), m_holder);
    report.insert(QStringLiteral("since"), m_heldSince.toString(Qt::ISODateWithMs));
    report.insert(QStringLiteral("waitedMs"), m_heldElsewhere.elapsed());
    report.insert(QStringLiteral("severity"), m_holderWorking ? QStringLiteral("warning") : QStringLiteral("critical"));
    report.insert(QStringLiteral("message"),
                  heldUpText(QStringLiteral("nothing is claimed, rendered or dispatched until it is free.")));
    return report;
}

} // namespace orvo::server
