/*
 * On Unix, hands a signal to the event loop through a process-wide pipe: the handler writes one
 * byte, and the notifier on the read end drains it and calls requestStop as ordinary code. Order
 * matters: handlers go in only after the pipe and notifier exist, and the previous ones return
 * before the pipe closes.
 */
#include "server/StopSignals.h"

#include "server/PassGate.h"

#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace orvo::server {

#ifdef Q_OS_UNIX

namespace {

int stopPipe[2] = {-1, -1};
struct sigaction previousTerm;
struct sigaction previousInt;

void onStopSignal(int)
{
    // The interrupted code may be about to read errno, which write can change.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(stopPipe[1], &byte, 1);
    errno = saved;
}

} // namespace

StopSignals::StopSignals()
{
    // A second instance finds the pipe open and gets no notifier, so its destructor leaves
    // everything alone.
    if (stopPipe[0] >= 0 || ::pipe(stopPipe) != 0)
        return;
    // Non-blocking lets the drain loop end on an empty pipe and keeps a full one from stalling the
    // handler.
    for (const int fd : stopPipe) {
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    m_notifier = std::make_unique<QSocketNotifier>(stopPipe[0], QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(), [] {
        char bytes[16];
        while (::read(stopPipe[0], bytes, sizeof bytes) > 0) {
        }
        PassGate::instance().requestStop();
    });
    struct sigaction action = {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, &previousTerm);
    ::sigaction(SIGINT, &action, &previousInt);
}

StopSignals::~StopSignals()
{
    if (!m_notifier)
        return;
    ::sigaction(SIGTERM, &previousTerm, nullptr);
    ::sigaction(SIGINT, &previousInt, nullptr);
    m_notifier.reset();
    ::close(stopPipe[0]);
    ::close(stopPipe[1]);
    stopPipe[0] = stopPipe[1] = -1;
}

#else

StopSignals::StopSignals() = default;
StopSignals::~StopSignals() = default;

#endif

} // namespace orvo::server
