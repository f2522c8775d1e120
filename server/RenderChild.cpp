#include "server/RenderChild.h"

#include <QProcess>

#ifdef Q_OS_UNIX
#include <csignal>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

namespace orvo::server {

void makeChildEndWithServer(QProcess &child)
{
#ifdef Q_OS_UNIX
    const pid_t server = ::getpid();
    child.setChildProcessModifier([server] {
        ::setpgid(0, 0);
#ifdef Q_OS_LINUX
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The server ended before the signal was asked for.
        if (::getppid() != server)
            ::_exit(127);
#endif
    });
#else
    Q_UNUSED(child);
#endif
}

void killChildGroup(QProcess &child)
{
#ifdef Q_OS_UNIX
    const qint64 pid = child.processId();
    if (pid > 0)
        ::kill(-pid_t(pid), SIGKILL);
#endif
    child.kill();
}

} // namespace orvo::server
