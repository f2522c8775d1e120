#pragma once

// A stand-in lp that keeps what it printed, for the tests and the benchmark
// that race a rename against lp, kill the server while lp prints or probe
// the server while lp takes its time. It is put first on the search path
// while it lives and, like the real lp, is never stopped with the server.
//
// It reads the job id from the payload's second line ("% <id>"), notes
// "start <id>" in "events", waits until the file "go" exists (or `seconds`),
// copies the bytes it was given to "printed/<n>-<id>", notes "end <id>" and
// answers with a request id. Its folder is open to every user, so that a
// process of another user can wait for a start and give the go.

#include "server/tests/OnceTestUtil.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace orvo::server::test {

// Lets every user read, write and pass through the folder.
inline bool openToAllUsers(const QString &folder)
{
    return QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                             | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                             | QFile::WriteOther | QFile::ExeOther);
}

class RecordingLp
{
public:
    explicit RecordingLp(const QString &folder, const QByteArray &seconds = QByteArray())
        : m_folder(folder), m_oldPath(qgetenv("PATH"))
    {
        QDir().mkpath(folder + QStringLiteral("/printed"));
        openToAllUsers(folder);
        const QByteArray dir = folder.toUtf8();
        const QByteArray pause = seconds.isEmpty() ? "while [ ! -e '" + dir + "/go' ]; do sleep 0.02; done\n"
                                                   : "sleep " + seconds + "\n";
        const QByteArray script = "#!/bin/sh\n"
                                  "d='" + dir + "'\n"
                                  "for a in \"$@\"; do last=\"$a\"; done\n"
                                  "id=$(sed -n '2s/^% //p' \"$last\")\n"
                                  "echo \"start $id\" >> \"$d/events\"\n"
                                  + pause
                                  + "n=$(ls \"$d/printed\" | wc -l)\n"
                                    "cat \"$last\" > \"$d/printed/$n-$id\" || exit 1\n"
                                    "echo \"end $id\" >> \"$d/events\"\n"
                                    "echo \"request id is P1-$n (1 file(s))\"\n";
        installStandInLp(folder, script);
    }
    // A stand-in still waiting goes on and ends.
    ~RecordingLp()
    {
        go();
        qputenv("PATH", m_oldPath);
    }
    RecordingLp(const RecordingLp &) = delete;
    RecordingLp &operator=(const RecordingLp &) = delete;

    const QString &folder() const { return m_folder; }
    QString goFile() const { return m_folder + QStringLiteral("/go"); }
    QString eventsFile() const { return m_folder + QStringLiteral("/events"); }

    // Lets every waiting and later lp go on.
    void go() const
    {
        QFile file(goFile());
        file.open(QIODevice::WriteOnly);
    }

    // "start <id>" and "end <id>", in the order they came.
    QStringList events() const { return fileLines(eventsFile()); }

    // The ids of the finished prints, in order.
    QStringList prints() const
    {
        QStringList ids;
        for (const QString &event : events()) {
            if (event.startsWith(QLatin1String("end ")))
                ids.append(event.mid(4));
        }
        return ids;
    }

    // The bytes of each print of `id`, in order.
    QList<QByteArray> printed(const QString &id) const
    {
        QList<QByteArray> copies;
        const QDir dir(m_folder + QStringLiteral("/printed"));
        QStringList names = dir.entryList(QDir::Files);
        names.removeIf([&](const QString &name) { return name.mid(name.indexOf(QLatin1Char('-')) + 1) != id; });
        std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
            return a.section(QLatin1Char('-'), 0, 0).toInt() < b.section(QLatin1Char('-'), 0, 0).toInt();
        });
        for (const QString &name : names) {
            QFile file(dir.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                copies.append(file.readAll());
        }
        return copies;
    }

private:
    QString m_folder;
    QByteArray m_oldPath;
};

// What a hostile user does to a payload's name once lp has started.
enum class NameChange { LinkTo, OtherFile, Remove };

// Starts a process that waits until `lp` starts (the check is over by then),
// changes the name `payload` (a link to `target` renamed over it, a file of
// its own renamed over it, or the name removed) and lets lp go on. It runs as
// `uid` when that is not -1 (root can start it so).
inline bool startNameChanger(QProcess &process, const RecordingLp &lp, const QString &payload, NameChange change,
                             const QString &target = QString(), int uid = -1)
{
    QString command;
    switch (change) {
    case NameChange::LinkTo:
        command = QStringLiteral("ln -s \"$3\" \"$2.new\" && mv -f \"$2.new\" \"$2\"");
        break;
    case NameChange::OtherFile:
        command = QStringLiteral("printf '%%PDF-1.4\\n%% planted\\n' > \"$2.new\" && mv -f \"$2.new\" \"$2\"");
        break;
    case NameChange::Remove:
        command = QStringLiteral("rm -f \"$2\"");
        break;
    }
    QStringList arguments{QStringLiteral("-c"),
                          QStringLiteral("until grep -q '^start' \"$1\" 2>/dev/null; do sleep 0.01; done; %1; "
                                         ": > \"$4\"")
                              .arg(command),
                          QStringLiteral("name-changer"), lp.eventsFile(), payload, target, lp.goFile()};
    QString program = QStringLiteral("/bin/sh");
    if (uid >= 0) {
        arguments = QStringList{QStringLiteral("--reuid=%1").arg(uid), QStringLiteral("--regid=%1").arg(uid),
                                QStringLiteral("--clear-groups"), QStringLiteral("--"), program}
            + arguments;
        program = QStringLiteral("setpriv");
    }
    process.start(program, arguments);
    return process.waitForStarted(5000);
}

} // namespace orvo::server::test
