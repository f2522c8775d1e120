#include "server/PassLock.h"

#include "server/FolderHandles.h"
#include "server/Workspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orvo::server {

namespace {

// The lock this process holds now, if any.
const PassLock *heldPassLock = nullptr;

#ifdef Q_OS_UNIX
const char *const kPassLockName = "pass.lock";
const char *const kTurnLockName = "pass-turn.lock";

bool processAlive(qint64 pid)
{
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

// flock that starts again when a signal interrupted it.
int flockRetrying(int fd, int operation)
{
    int result;
    do {
        result = ::flock(fd, operation);
    } while (result != 0 && errno == EINTR);
    return result;
}
#endif

QString cannotLockText(const QString &workspace, const QString &path, const QString &why)
{
    return QStringLiteral("could not lock workspace '%1': '%2' cannot be locked (%3).")
        .arg(workspace, QDir::toNativeSeparators(path), why);
}

} // namespace

std::unique_ptr<PassLock> PassLock::open(const QString &workspacePath, QString &error)
{
    std::unique_ptr<PassLock> lock(new PassLock);
    lock->m_workspace = QDir(workspacePath).absolutePath();
#ifdef Q_OS_UNIX
    // Reached through the logs folder opened without following a link.
    WorkspaceFolder logs;
    QString problem;
    if (!logs.open(lock->m_workspace, QStringLiteral("logs"), &problem)) {
        error = QStringLiteral("could not lock workspace '%1': %2").arg(lock->m_workspace, problem);
        return nullptr;
    }
    lock->m_logsPath = logs.path();
    lock->m_dirFd = ::fcntl(logs.descriptor(), F_DUPFD_CLOEXEC, 0);
    if (lock->m_dirFd < 0 || !lock->reopen(lock->m_passFd, kPassLockName, error)
        || !lock->reopen(lock->m_turnFd, kTurnLockName, error))
        return nullptr;
#else
    const QString logs = workspaceFolderPath(lock->m_workspace, QStringLiteral("logs"), &error);
    if (logs.isEmpty()) {
        error = QStringLiteral("could not lock workspace '%1': %2").arg(lock->m_workspace, error);
        return nullptr;
    }
    lock->m_portable = std::make_unique<QLockFile>(logs + QStringLiteral("/pass.lock"));
    // Only a holder whose process is gone makes the lock stale, however old.
    lock->m_portable->setStaleLockTime(0);
#endif
    return lock;
}

PassLock::~PassLock()
{
    unlock();
#ifdef Q_OS_UNIX
    for (const int fd : {m_passFd, m_turnFd, m_dirFd}) {
        if (fd >= 0)
            ::close(fd);
    }
#endif
}

#ifdef Q_OS_UNIX

bool PassLock::reopen(int &fd, const char *name, QString &error)
{
    if (fd >= 0)
        ::close(fd);
    fd = openLockFileAt(m_dirFd, name, m_workspace, m_logsPath + QLatin1Char('/') + QLatin1String(name),
                        QStringLiteral("remove it and run again."), error);
    return fd >= 0;
}

bool PassLock::takeBoth(bool wait, bool &busy, QString &error)
{
    busy = false;
    const int mode = wait ? LOCK_EX : LOCK_EX | LOCK_NB;
    const QString passPath = m_logsPath + QLatin1Char('/') + QLatin1String(kPassLockName);
    const QString turnPath = m_logsPath + QLatin1Char('/') + QLatin1String(kTurnLockName);
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (flockRetrying(m_turnFd, mode) != 0) {
            busy = errno == EWOULDBLOCK;
            if (!busy)
                error = cannotLockText(m_workspace, turnPath, QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        // Someone removed or replaced a lock file: the lock is on the file
        // that bears the name now.
        if (!lockFileStillNamed(m_dirFd, kTurnLockName, m_turnFd)) {
            ::flock(m_turnFd, LOCK_UN);
            if (!reopen(m_turnFd, kTurnLockName, error))
                return false;
            continue;
        }
        if (flockRetrying(m_passFd, mode) != 0) {
            const int why = errno;
            ::flock(m_turnFd, LOCK_UN);
            busy = why == EWOULDBLOCK;
            if (!busy)
                error = cannotLockText(m_workspace, passPath, QString::fromLocal8Bit(std::strerror(why)));
            return false;
        }
        if (!lockFileStillNamed(m_dirFd, kPassLockName, m_passFd)) {
            ::flock(m_passFd, LOCK_UN);
            ::flock(m_turnFd, LOCK_UN);
            if (!reopen(m_passFd, kPassLockName, error))
                return false;
            continue;
        }
        ::flock(m_turnFd, LOCK_UN);
        return true;
    }
    error = QStringLiteral("could not lock workspace '%1': '%2' keeps changing.")
                .arg(m_workspace, QDir::toNativeSeparators(passPath));
    return false;
}

#endif

PassLock::Attempt PassLock::tryLock(QString &error)
{
    if (m_locked)
        return Attempt::Taken;
#ifdef Q_OS_UNIX
    bool busy = false;
    if (!takeBoth(false, busy, error))
        return busy ? Attempt::Busy : Attempt::Failed;
#else
    if (!m_portable->tryLock(0)) {
        if (m_portable->error() == QLockFile::LockFailedError)
            return Attempt::Busy;
        error = QStringLiteral("could not lock workspace '%1': '%2' cannot be created.")
                    .arg(m_workspace, QDir::toNativeSeparators(m_portable->fileName()));
        return Attempt::Failed;
    }
#endif
    m_locked = true;
    heldPassLock = this;
    return Attempt::Taken;
}

bool PassLock::lock(QString &error, const std::function<void(const QString &)> &waiting)
{
    const Attempt first = tryLock(error);
    if (first == Attempt::Failed)
        return false;
    if (first == Attempt::Busy) {
        if (waiting)
            waiting(holder());
#ifdef Q_OS_UNIX
        bool busy = false;
        if (!takeBoth(true, busy, error))
            return false;
#else
        if (!m_portable->lock()) {
            error = QStringLiteral("could not lock workspace '%1': '%2' cannot be created.")
                        .arg(m_workspace, QDir::toNativeSeparators(m_portable->fileName()));
            return false;
        }
#endif
        m_locked = true;
        heldPassLock = this;
    }
#ifdef Q_OS_UNIX
    // Names this run to those who wait after it; the server, which takes the
    // lock many times a second, writes no note.
    const QByteArray note = lockNote().toUtf8();
    m_noted = ::ftruncate(m_passFd, 0) == 0
        && ::pwrite(m_passFd, note.constData(), size_t(note.size()), 0) == note.size();
#endif
    return true;
}

void PassLock::unlock()
{
    if (!m_locked)
        return;
    m_locked = false;
    if (heldPassLock == this)
        heldPassLock = nullptr;
#ifdef Q_OS_UNIX
    if (m_noted) {
        // Whoever takes the lock next writes its own note, or none.
        m_noted = false;
        const bool cleared = ::ftruncate(m_passFd, 0) == 0;
        Q_UNUSED(cleared);
    }
    ::flock(m_passFd, LOCK_UN);
#else
    m_portable->unlock();
#endif
}

QString PassLock::holder() const
{
#ifdef Q_OS_UNIX
    qint64 pid = 0;
    const QString passPath = m_logsPath + QLatin1Char('/') + QLatin1String(kPassLockName);
    const QString run = lockFileHolder(m_passFd, passPath, &pid);
    if (processAlive(pid) && pid != QCoreApplication::applicationPid())
        return QStringLiteral("another run (%1)").arg(run);
    const int server = ::openat(m_dirFd, "server.lock", O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (server >= 0) {
        struct stat opened;
        QString named;
        if (::fstat(server, &opened) == 0 && S_ISREG(opened.st_mode))
            named = lockFileHolder(server, m_logsPath + QStringLiteral("/server.lock"), &pid);
        ::close(server);
        if (!named.isEmpty() && processAlive(pid))
            return QStringLiteral("the server (%1)").arg(named);
    }
#else
    qint64 pid = 0;
    QString host;
    QString application;
    if (m_portable->getLockInfo(&pid, &host, &application))
        return QStringLiteral("another run (process %1 on %2)").arg(pid).arg(host);
#endif
    return QStringLiteral("another process");
}

bool PassLock::heldHere()
{
    return heldPassLock != nullptr;
}

int PassLock::heldDescriptor()
{
#ifdef Q_OS_UNIX
    return heldPassLock ? heldPassLock->m_passFd : -1;
#else
    return -1;
#endif
}

} // namespace orvo::server
