#include "server/PassGate.h"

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

bool PassGate::tryRun(const std::function<void()> &pass)
{
    if (m_depth > 0 || m_stopping)
        return false;
    ++m_depth;
    m_slice.start();
    pass();
    endPass();
    return true;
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
    if (!tryRun(next.pass) && next.dropped)
        next.dropped();
}

} // namespace orvo::server
