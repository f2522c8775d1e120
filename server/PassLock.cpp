/*
 * Takes and releases the pass lock of a workspace and names whoever else holds it. On Unix, open
 * gets descriptors for a turn file and a pass file; tryLock and lock both go through takeBoth,
 * which locks the turn, then the pass, then lets the turn go, with holdFile checking each file it
 * locks. taken and unlock keep the process-wide pointer and the note in step with the lock.
 * holderInfo reads the notes and relies on what the last failed attempt recorded in m_busyTurn.
 * Elsewhere one QLockFile does the work, without turns or notes.
 */
#include "server/PassLock.h"

#include "server/FolderHandles.h"
#include "server/Workspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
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

// Signal 0 sends nothing and only checks the target; EPERM means the process exists but belongs to
// someone else. Zero and negative numbers would address process groups, so they count as not
// alive, which also covers a note that gave no pid.
bool processAlive(qint64 pid)
{
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

// Whether the process is stopped (by a signal such as the terminal's
// suspend key, or a debugger).
bool processStopped(qint64 pid)
{
#ifdef Q_OS_LINUX
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.read(4096);
    // The program name stands in parentheses and may itself contain spaces or parentheses, so the
    // last ')' is the one that counts. In "812 (a) b) T 1" it is at index 9 and the state 'T' at
    // 11.
    const qsizetype end = text.lastIndexOf(')');
    const char state = end >= 0 && end + 2 < text.size() ? text.at(end + 2) : '?';
    // 'T' is a stop by a signal, 't' one by a tracer. A text that could not be parsed gives '?',
    // which counts as not stopped.
    return state == 'T' || state == 't';
#else
    Q_UNUSED(pid);
    return false;
#endif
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

std::unique_ptr<PassLock> PassLock::open(const QString &workspacePath, QString &error, Kind kind)
{
    std::unique_ptr<PassLock> lock(new PassLock);
    lock->m_workspace = QDir(workspacePath).absolutePath();
    lock->m_kind = kind;
#ifdef Q_OS_UNIX
    // Reached through the logs folder opened without following a link.
    WorkspaceFolder logs;
    QString problem;
    if (!logs.open(lock->m_workspace, QStringLiteral("logs"), &problem)) {
        error = QStringLiteral("could not lock workspace '%1': %2").arg(lock->m_workspace, problem);
        return nullptr;
    }
    lock->m_logsPath = logs.path();
    // A duplicate of its own, so that the descriptor outlives `logs`; programs started by exec do
    // not inherit it.
    lock->m_dirFd = ::fcntl(logs.descriptor(), F_DUPFD_CLOEXEC, 0);
    // On failure the destructor of `lock` closes whatever was opened so far.
    if (lock->m_dirFd < 0 || !lock->reopen(lock->m_passFd, lock->m_passStale, kPassLockName, error)
        || !lock->reopen(lock->m_turnFd, lock->m_turnStale, kTurnLockName, error))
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
    // Comes before the closing, because unlock still needs the pass descriptor to clear the note
    // and release the lock.
    unlock();
#ifdef Q_OS_UNIX
    for (const int fd : {m_passFd, m_turnFd, m_dirFd}) {
        if (fd >= 0)
            ::close(fd);
    }
#endif
}

#ifdef Q_OS_UNIX

// Closes the old descriptor first, which `fd` must not hold a wanted lock on. `stale` is set anew
// for the file now opened.
bool PassLock::reopen(int &fd, bool &stale, const char *name, QString &error)
{
    if (fd >= 0)
        ::close(fd);
    fd = openLockFileAt(m_dirFd, name, m_workspace, m_logsPath + QLatin1Char('/') + QLatin1String(name),
                        QStringLiteral("remove it and run again."), error, &stale);
    return fd >= 0;
}

// Locks one lock file. A file left open to others is replaced while it is
// held, so that a descriptor opened before it was closed can no longer lock
// it.
PassLock::Take PassLock::holdFile(int &fd, bool &stale, const char *name, int mode, QString &error)
{
    const QString path = m_logsPath + QLatin1Char('/') + QLatin1String(name);
    if (flockRetrying(fd, mode) != 0) {
        // Comes up only with LOCK_NB in `mode`; a blocking call waits instead.
        if (errno == EWOULDBLOCK)
            return Take::Busy;
        error = cannotLockText(m_workspace, path, QString::fromLocal8Bit(std::strerror(errno)));
        return Take::Failed;
    }
    // Someone removed or replaced the lock file: the lock is on the file
    // that bears the name now.
    if (!lockFileStillNamed(m_dirFd, name, fd)) {
        ::flock(fd, LOCK_UN);
        // Two processes that lock different files under one name would both believe they hold the
        // lock. Moved therefore means that nothing is held and the caller has to begin again.
        return reopen(fd, stale, name, error) ? Take::Moved : Take::Failed;
    }
    if (stale) {
        if (!replaceLockFileAt(m_dirFd, name, fd, m_workspace, path, error)) {
            ::flock(fd, LOCK_UN);
            return Take::Failed;
        }
        stale = false;
    }
    return Take::Held;
}

// Returns true with only the pass file locked; the turn is released in every case. False with
// `busy` set means that another process holds one of the files, and false without it that `error`
// tells why.
bool PassLock::takeBoth(bool wait, bool &busy, QString &error)
{
    busy = false;
    const int mode = wait ? LOCK_EX : LOCK_EX | LOCK_NB;
    // Each file found replaced costs one attempt, and the limit keeps endless replacement from
    // looping forever.
    for (int attempt = 0; attempt < 10; ++attempt) {
        const Take turn = holdFile(m_turnFd, m_turnStale, kTurnLockName, mode, error);
        if (turn == Take::Moved)
            continue;
        if (turn != Take::Held) {
            busy = turn == Take::Busy;
            // Tells holderInfo which file stood in the way. A waiting run keeps the turn while it
            // blocks on the pass file, so a server's try ends here even if the pass lock has just
            // come free.
            m_busyTurn = busy;
            return false;
        }
        // A run that waits for its pass names itself to those who find its
        // turn taken.
        if (wait)
            note(m_turnFd);
        const Take pass = holdFile(m_passFd, m_passStale, kPassLockName, mode, error);
        if (wait) {
            // Done while the turn is still held, so that it cannot erase the note of the next
            // holder.
            const bool cleared = ::ftruncate(m_turnFd, 0) == 0;
            Q_UNUSED(cleared);
        }
        ::flock(m_turnFd, LOCK_UN);
        // The turn has been released by now, so the next attempt takes both again in the same
        // order.
        if (pass == Take::Moved)
            continue;
        busy = pass == Take::Busy;
        m_busyTurn = false;
        return pass == Take::Held;
    }
    error = QStringLiteral("could not lock workspace '%1': '%2' keeps changing.")
                .arg(m_workspace, QDir::toNativeSeparators(m_logsPath + QLatin1Char('/') + QLatin1String(kPassLockName)));
    return false;
}

bool PassLock::note(int fd)
{
    // The last line is what holderInfo gets back as `kind` and compares with "server".
    const QByteArray text = (lockNote() + (m_kind == Kind::Server ? QStringLiteral("server\n") : QStringLiteral("run\n")))
                                .toUtf8();
    // Truncating first keeps the tail of a longer old note from surviving behind a shorter one.
    return ::ftruncate(fd, 0) == 0 && ::pwrite(fd, text.constData(), size_t(text.size()), 0) == text.size();
}

#endif

PassLock::Attempt PassLock::tryLock(QString &error)
{
    // Locking does not nest: after a second call that finds the lock already held here, a single
    // unlock still frees it.
    if (m_locked)
        return Attempt::Taken;
#ifdef Q_OS_UNIX
    bool busy = false;
    if (!takeBoth(false, busy, error))
        return busy ? Attempt::Busy : Attempt::Failed;
#else
    if (!m_portable->tryLock(0)) {
        // LockFailedError means that someone else holds the lock; other errors mean that the file
        // itself cannot be used.
        if (m_portable->error() == QLockFile::LockFailedError)
            return Attempt::Busy;
        error = QStringLiteral("could not lock workspace '%1': '%2' cannot be created.")
                    .arg(m_workspace, QDir::toNativeSeparators(m_portable->fileName()));
        return Attempt::Failed;
    }
#endif
    taken();
    return Attempt::Taken;
}

bool PassLock::lock(QString &error, const std::function<void(const QString &)> &waiting)
{
    const Attempt first = tryLock(error);
    if (first == Attempt::Failed)
        return false;
    if (first == Attempt::Busy) {
        // Called before blocking, while m_busyTurn still describes the attempt that has just
        // failed.
        if (waiting)
            waiting(holder());
#ifdef Q_OS_UNIX
        bool busy = false;
        // Without LOCK_NB neither file can come back as busy, so false here means an error.
        if (!takeBoth(true, busy, error))
            return false;
#else
        if (!m_portable->lock()) {
            error = QStringLiteral("could not lock workspace '%1': '%2' cannot be created.")
                        .arg(m_workspace, QDir::toNativeSeparators(m_portable->fileName()));
            return false;
        }
#endif
        taken();
    }
    return true;
}

void PassLock::taken()
{
    m_locked = true;
    heldPassLock = this;
#ifdef Q_OS_UNIX
    // Names this process to those who find the lock taken.
    m_noted = note(m_passFd);
#endif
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
        // Whoever takes the lock next writes its own note.
        m_noted = false;
        // Has to come before the release: afterwards the file may already carry the next holder's
        // note.
        const bool cleared = ::ftruncate(m_passFd, 0) == 0;
        Q_UNUSED(cleared);
    }
    ::flock(m_passFd, LOCK_UN);
#else
    m_portable->unlock();
#endif
}

PassLock::Holder PassLock::holderInfo() const
{
#ifdef Q_OS_UNIX
    // With the turn taken, the one to name is the pass lock's holder that
    // the turn's holder waits for, or, when the pass lock is free, the
    // holder of the turn itself.
    bool turn = m_busyTurn;
    // Probes the pass lock and lets it go again at once. The check of m_locked matters because
    // flock on a descriptor that already holds the lock succeeds, and the release after it would
    // give up this process's own lock.
    if (turn && !m_locked && ::flock(m_passFd, LOCK_EX | LOCK_NB) != 0)
        turn = false;
    else if (turn && !m_locked)
        ::flock(m_passFd, LOCK_UN);
    const QString path = QDir::toNativeSeparators(m_logsPath + QLatin1Char('/')
                                                  + QLatin1String(turn ? kTurnLockName : kPassLockName));
    qint64 pid = 0;
    QByteArray kind;
    const QString named = lockFileHolder(turn ? m_turnFd : m_passFd, path, &pid, &kind);
    // A note that bears this process's own pid, or that of a process no longer alive, does not
    // name the holder. The answer is then "another process" with `working` false, which PassGate
    // reports as critical.
    if (pid != QCoreApplication::applicationPid() && processAlive(pid)) {
        const bool stopped = processStopped(pid);
        const QString who = stopped ? named + QStringLiteral(", stopped") : named;
        return {kind == "server" ? QStringLiteral("the server (%1)").arg(who) : QStringLiteral("another run (%1)").arg(who),
                path, !stopped};
    }
    return {QStringLiteral("another process"), path, false};
#else
    const QString path = QDir::toNativeSeparators(m_portable->fileName());
    qint64 pid = 0;
    QString host;
    QString application;
    if (m_portable->getLockInfo(&pid, &host, &application))
        return {QStringLiteral("another run (process %1 on %2)").arg(pid).arg(host), path, true};
    return {QStringLiteral("another process"), path, false};
#endif
}

bool PassLock::heldHere()
{
    return heldPassLock != nullptr;
}

// An flock belongs to the open file, which an inherited descriptor shares. If this process ends
// without unlocking, the lock lasts until the child's copy is closed too; an explicit unlock
// releases it for both.
int PassLock::heldDescriptor()
{
#ifdef Q_OS_UNIX
    return heldPassLock ? heldPassLock->m_passFd : -1;
#else
    return -1;
#endif
}

} // namespace orvo::server
