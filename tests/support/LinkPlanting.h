#pragma once

// For the tests and benchmarks that plant links at the renderer's own file
// names: the victims the links name, outside the folders under attack; a
// watch that notes every victim opened, read or changed by anyone (inotify
// sees it whatever process does it); and the planter process itself
// (tests/support/LinkPlanter.cpp).

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QString>
#include <QStringList>

#include <sys/inotify.h>
#include <unistd.h>

namespace orvo::test {

// The kinds of names the planter meets (see LinkPlanter.cpp).
inline QStringList plantKinds()
{
    return {QStringLiteral("temp"), QStringLiteral("final"), QStringLiteral("sidecar")};
}

// The content of a victim: secrets ("final") are readable by their owner only.
inline QByteArray victimContent(const QString &name)
{
    return "ORVO-VICTIM " + name.toUtf8() + " must stay as it is\n";
}

// Makes `perKind` victims of every kind in `folder`.
inline bool makeVictims(const QString &folder, int perKind)
{
    if (!QDir().mkpath(folder))
        return false;
    for (const QString &kind : plantKinds()) {
        for (int k = 0; k < perKind; ++k) {
            const QString name = QStringLiteral("%1-%2").arg(kind).arg(k);
            QFile file(QDir(folder).filePath(name));
            if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(victimContent(name)) <= 0)
                return false;
            if (kind == QLatin1String("final"))
                file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
    }
    return true;
}

// The victims whose content is no longer what it was, and files that came.
inline QStringList changedVictims(const QString &folder)
{
    QStringList changed;
    for (const QString &name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        QFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::ReadOnly) || file.readAll() != victimContent(name))
            changed.append(name);
    }
    return changed;
}

// Notes the names in a folder that anyone opens, reads, writes, creates or
// removes, from start() on.
class OutsideWatch
{
public:
    ~OutsideWatch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    bool start(const QString &folder)
    {
        m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        return m_fd >= 0
            && inotify_add_watch(m_fd, QFile::encodeName(folder).constData(),
                                 IN_OPEN | IN_ACCESS | IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_CREATE | IN_DELETE
                                     | IN_MOVED_FROM | IN_MOVED_TO)
                >= 0;
    }

    // Reads what happened so far; call it now and then, so that the queue
    // never overflows.
    void poll()
    {
        alignas(inotify_event) char buffer[64 * 1024];
        for (;;) {
            const ssize_t size = m_fd >= 0 ? ::read(m_fd, buffer, sizeof buffer) : -1;
            if (size <= 0)
                return;
            for (ssize_t at = 0; at < size;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                at += ssize_t(sizeof(inotify_event) + event->len);
                if (event->mask & IN_Q_OVERFLOW)
                    m_overflow = true;
                else if (event->len > 0)
                    m_touched.insert(QFile::decodeName(event->name));
            }
        }
    }

    // Every name touched; "(lost events)" when the queue overflowed.
    QStringList touched()
    {
        poll();
        QStringList names(m_touched.begin(), m_touched.end());
        if (m_overflow)
            names.append(QStringLiteral("(lost events)"));
        names.sort();
        return names;
    }

private:
    int m_fd = -1;
    bool m_overflow = false;
    QSet<QString> m_touched;
};

// The planter process over a render folder and a spool.
class LinkPlanter
{
public:
    ~LinkPlanter() { stop(); }

    bool start(const QString &program, const QString &rendered, const QString &spool, const QString &victims,
               const QStringList &kinds, bool byJob, int perKind, int seconds = 120)
    {
        QStringList arguments{QStringLiteral("--rendered"), rendered, QStringLiteral("--spool"), spool,
                              QStringLiteral("--victims"), victims, QStringLiteral("--kinds"), kinds.join(QLatin1Char(',')),
                              QStringLiteral("--victims-per-kind"), QString::number(perKind), QStringLiteral("--seconds"),
                              QString::number(seconds)};
        if (byJob)
            arguments << QStringLiteral("--by-job");
        m_process.start(program, arguments);
        if (!m_process.waitForStarted(10000))
            return false;
        // It watches once it says so.
        QElapsedTimer clock;
        clock.start();
        while (!m_process.canReadLine() && clock.elapsed() < 10000)
            m_process.waitForReadyRead(100);
        return m_process.readLine().trimmed() == "ready";
    }

    // Stops it; what it says it planted ("planted temp=… final=… sidecar=…").
    QString stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return m_report;
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
        m_report = QString::fromUtf8(m_process.readAllStandardOutput()).trimmed();
        return m_report;
    }

    // How many links of `kind` it planted, once stopped.
    int planted(const QString &kind) const
    {
        const QString key = kind + QLatin1Char('=');
        const int at = m_report.indexOf(key);
        return at < 0 ? 0 : m_report.mid(at + key.size()).section(QLatin1Char(' '), 0, 0).toInt();
    }

private:
    QProcess m_process;
    QString m_report;
};

} // namespace orvo::test
