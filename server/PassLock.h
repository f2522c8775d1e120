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
// in place; a file replaced meanwhile is opened anew.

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

    // Opens (creates) the lock files of the workspace without locking; null
    // with the error text set when they cannot be used.
    static std::unique_ptr<PassLock> open(const QString &workspace, QString &error);

    enum class Attempt { Taken, Busy, Failed };

    // Takes the lock when no other process holds it or waits for it.
    Attempt tryLock(QString &error);

    // Takes the lock, waiting for the holder; `waiting` is told who holds it
    // before the wait begins. False with the error text set when the lock
    // files cannot be used.
    bool lock(QString &error, const std::function<void(const QString &holder)> &waiting = {});

    void unlock();
    bool locked() const { return m_locked; }

    // Who holds the lock now: "the server (process <pid> on <host>)",
    // "another run (process <pid> on <host>)" or "another process".
    QString holder() const;

    // Whether this process holds a pass lock now.
    static bool heldHere();

    // The open lock file while this process holds the lock, else -1: a child
    // that inherits it keeps the lock while it lives.
    static int heldDescriptor();

private:
    PassLock() = default;
#ifdef Q_OS_UNIX
    bool reopen(int &fd, const char *name, QString &error);
    bool takeBoth(bool wait, bool &busy, QString &error);
    int m_dirFd = -1;
    int m_passFd = -1;
    int m_turnFd = -1;
    bool m_noted = false;
    QString m_logsPath;
#else
    std::unique_ptr<QLockFile> m_portable;
#endif
    QString m_workspace;
    bool m_locked = false;
};

} // namespace orvo::server
