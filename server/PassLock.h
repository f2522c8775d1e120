#pragma once

// The lock of the queue passes of one workspace, shared by every process
// that changes its queues: the long-running server takes it for each pass
// and a one-shot run for its whole run, so that no two passes (a render, a
// dispatch, a claim, a move) work on the same jobs at once.
//
// It is the system's lock on the open file `logs/pass.lock`, which ends with
// the process however it ends. A process that waits for the lock first holds
// `logs/pass-turn.lock`, so that the server, which only ever tries the lock,
// starts no new pass before the waiting run has had its turn. The files stay
// in place; a file replaced meanwhile is opened anew. Only the workspace's
// owner (and its group, where the folder is shared) can open them; a file
// left open to others is replaced by the first process that holds it.
//
// Whoever holds a lock file writes its note into it (process, program, host
// and whether it is the server or a run) and clears it before it lets go,
// so that those who wait can name it.

#include <QString>

#include <functional>
#include <memory>

class QLockFile;

namespace orvo::server {

class PassLock
{
public:
    ~PassLock();
    PassLock(const PassLock &) = delete;
    PassLock &operator=(const PassLock &) = delete;

    enum class Kind { Run, Server };

    // Opens (creates) the lock files of the workspace without locking; null
    // with the error text set when they cannot be used. `kind` is what the
    // note names this process as.
    static std::unique_ptr<PassLock> open(const QString &workspace, QString &error, Kind kind = Kind::Run);

    enum class Attempt { Taken, Busy, Failed };

    // Takes the lock when no other process holds it or waits for it.
    Attempt tryLock(QString &error);

    // Takes the lock, waiting for the holder; `waiting` is told who holds it
    // before the wait begins. False with the error text set when the lock
    // files cannot be used.
    bool lock(QString &error, const std::function<void(const QString &holder)> &waiting = {});

    void unlock();
    bool locked() const { return m_locked; }

    struct Holder
    {
        QString text;
        QString path; // the lock file it holds
        // A process of this system that is not stopped: it holds the lock
        // for work of its own and lets go when that is done.
        bool working = false;
    };

    // Who holds the lock that the last attempt found taken (the pass lock,
    // or the turn of a run waiting for it): "the server (process <pid> on
    // <host>)", "another run (process <pid> on <host>)", either with
    // ", stopped" after the host while the process is stopped, or "another
    // process".
    Holder holderInfo() const;
    QString holder() const { return holderInfo().text; }

    const QString &workspace() const { return m_workspace; }

    // Whether this process holds a pass lock now.
    static bool heldHere();

    // The open lock file while this process holds the lock, else -1: a child
    // that inherits it keeps the lock while it lives.
    static int heldDescriptor();

private:
    PassLock() = default;
    void taken();
#ifdef Q_OS_UNIX
    bool reopen(int &fd, bool &stale, const char *name, QString &error);
    enum class Take { Held, Busy, Failed, Moved };
    bool takeBoth(bool wait, bool &busy, QString &error);
    Take holdFile(int &fd, bool &stale, const char *name, int mode, QString &error);
    bool note(int fd);
    int m_dirFd = -1;
    int m_passFd = -1;
    int m_turnFd = -1;
    bool m_passStale = false;
    bool m_turnStale = false;
    bool m_busyTurn = false;
    bool m_noted = false;
    QString m_logsPath;
#else
    std::unique_ptr<QLockFile> m_portable;
#endif
    QString m_workspace;
    Kind m_kind = Kind::Run;
    bool m_locked = false;
};

} // namespace orvo::server
