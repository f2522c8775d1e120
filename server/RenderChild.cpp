#include "server/RenderChild.h"

#include <QProcess>

#ifdef Q_OS_UNIX
#include <array>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

namespace orvo::server {

#ifdef Q_OS_UNIX

namespace {

// Copied into a plain array: the child between fork and exec only reads it.
using Descriptors = std::array<int, 8>;

Descriptors descriptorsToKeep(const QList<int> &inherited)
{
    Descriptors keep;
    keep.fill(-1);
    for (qsizetype i = 0; i < inherited.size() && i < qsizetype(keep.size()); ++i)
        keep[size_t(i)] = inherited.at(i);
    return keep;
}

// In the child: the descriptors stay open across exec.
void keepOpen(const Descriptors &keep)
{
    for (const int fd : keep) {
        if (fd >= 0)
            ::fcntl(fd, F_SETFD, 0);
    }
}

} // namespace

#endif

void passDescriptorsToChild(QProcess &child, const QList<int> &inherited)
{
#ifdef Q_OS_UNIX
    const Descriptors keep = descriptorsToKeep(inherited);
    child.setChildProcessModifier([keep] { keepOpen(keep); });
#else
    Q_UNUSED(child);
    Q_UNUSED(inherited);
#endif
}

void makeChildEndWithServer(QProcess &child, const QList<int> &inherited)
{
#ifdef Q_OS_UNIX
    const pid_t server = ::getpid();
    const Descriptors keep = descriptorsToKeep(inherited);
    child.setChildProcessModifier([server, keep] {
        ::setpgid(0, 0);
        keepOpen(keep);
#ifdef Q_OS_LINUX
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The server ended before the signal was asked for.
        if (::getppid() != server)
            ::_exit(127);
#endif
    });
#else
    Q_UNUSED(child);
    Q_UNUSED(inherited);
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
