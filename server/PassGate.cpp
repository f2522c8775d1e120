#include "server/PassGate.h"

#include "server/CommandLine.h"
#include "server/PassLock.h"
#include "server/ServerCommon.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <future>

namespace orvo::server {

PassGate &PassGate::instance()
{
    static PassGate gate;
    return gate;
}

namespace {

// How often a waiting request asks again for a pass lock held elsewhere.
constexpr int kLockRetryMs = 20;

} // namespace

bool PassGate::tryRun(const std::function<void()> &pass)
{
    return start(pass) == Start::Ran;
}

PassGate::Start PassGate::start(const std::function<void()> &pass)
{
    if (m_depth > 0 || m_stopping)
        return Start::Busy;
    if (m_lock) {
        QString error;
        const PassLock::Attempt attempt = m_lock->tryLock(error);
        if (attempt == PassLock::Attempt::Failed)
            reportOnce(errorLine(error));
        if (attempt != PassLock::Attempt::Taken)
            return Start::LockedElsewhere;
    }
    ++m_depth;
    m_slice.start();
    pass();
    endPass();
    return Start::Ran;
}

void PassGate::runWhenFree(std::function<void()> pass, std::function<void()> dropped)
{
    if (m_stopping) {
        if (dropped)
            dropped();
        return;
    }
    m_waiting.push_back({std::move(pass), std::move(dropped)});
    if (!running())
        scheduleNext();
}

bool PassGate::between()
{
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
    wake.start(ms);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents(QEventLoop::AllEvents, m_sliceMs);
    m_serving = false;
    m_slice.restart();
}

void PassGate::computeServing(const std::function<void()> &work)
{
    if (m_depth == 0 || m_serving) {
        work();
        return;
    }
    std::future<void> done = std::async(std::launch::async, work);
    while (done.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
        serve();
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
    if (m_depth > 0)
        --m_depth;
    if (m_depth > 0)
        return;
    if (m_lock)
        m_lock->unlock();
    if (m_stopping) {
        // Requests still waiting for a pass are answered as refused.
        std::deque<Waiting> waiting;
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
        // again shortly.
        m_waiting.push_front(std::move(next));
        if (!m_retryTimed && QCoreApplication::instance()) {
            m_retryTimed = true;
            QTimer::singleShot(kLockRetryMs, QCoreApplication::instance(), [this] {
                m_retryTimed = false;
                scheduleNext();
            });
        }
        return;
    case Start::Busy:
        if (next.dropped)
            next.dropped();
        return;
    }
}

} // namespace orvo::server
