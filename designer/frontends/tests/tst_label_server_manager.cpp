// The label server manager: where it looks for the server program, and how
// it starts, forwards, stops and reports stand-in servers.

#include "frontends/LabelServerManager.h"
#include "frontends/tests/ServerStandIn.h"
#include "tests/support/TestMain.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

using namespace vestra;
using namespace vestra::test;

namespace {

// Creates the file with any folders it needs and returns false if it can't be written. The search
// tests never run it, so the script's content doesn't matter to them.
bool writeProgram(const QString &path, bool executable)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write("#!/bin/sh\nexit 0\n");
    file.close();
    // setPermissions replaces the whole set, so a file written with executable false has no
    // execute bit, whatever the defaults of the system are.
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (executable)
        permissions |= QFile::ExeOwner;
    return QFile::setPermissions(path, permissions);
}

} // namespace

// Apart from the test of instance(), each test makes its own manager with an explicit program
// folder, so no state passes from one to the next.
class TestLabelServerManager : public QObject
{
    Q_OBJECT

private slots:
    // Program folder tmp/a/b/c/d/bin; the candidates are bin itself,
    // tmp/a/labelserver and tmp/a/b/c/d/labelserver, in that order.
    void programSearch_data()
    {
        QTest::addColumn<QStringList>("executables");
        QTest::addColumn<QStringList>("plainFiles");
        QTest::addColumn<QString>("expected");

        const QString bin = QStringLiteral("a/b/c/d/bin/orvo-label-server");
        // Counted from a/b/c/d/bin, one step up is a/b/c/d and four steps up is a; "near" and
        // "far" are the labelserver folders in those two places.
        const QString far = QStringLiteral("a/labelserver/orvo-label-server");
        const QString near = QStringLiteral("a/b/c/d/labelserver/orvo-label-server");
        QTest::newRow("none") << QStringList() << QStringList() << QString();
        // With all three present the program folder wins; the next rows remove the winner each
        // time to show the order of the rest.
        QTest::newRow("program folder") << QStringList{bin, far, near} << QStringList() << bin;
        QTest::newRow("four up") << QStringList{far, near} << QStringList() << far;
        QTest::newRow("one up") << QStringList{near} << QStringList() << near;
        // A file without the execute bit doesn't end the search: both earlier candidates exist
        // here, and the third one is still found.
        QTest::newRow("not executable skipped") << QStringList{near} << QStringList{bin, far} << near;
        QTest::newRow("only plain files") << QStringList() << QStringList{bin, far, near} << QString();
        // The working folder is never searched.
        QTest::newRow("working folder ignored") << QStringList{QStringLiteral("work/build/labelserver/orvo-label-server"),
                                                               QStringLiteral("labelserver/orvo-label-server")}
                                                << QStringList() << QString();
    }

    // Builds the row's files below a temporary root, runs the static search from a/b/c/d/bin, and
    // checks that a manager constructed with the same folder arrives at the same path.
    void programSearch()
    {
        QFETCH(QStringList, executables);
        QFETCH(QStringList, plainFiles);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QDir root(dir.path());
        // The program folder is created even for rows that put nothing in it, because a path such
        // as bin/../labelserver resolves only if bin exists.
        QVERIFY(root.mkpath(QStringLiteral("a/b/c/d/bin")));
        QVERIFY(root.mkpath(QStringLiteral("work")));
        for (const QString &path : executables)
            QVERIFY(writeProgram(root.filePath(path), true));
        for (const QString &path : plainFiles)
            QVERIFY(writeProgram(root.filePath(path), false));
        // The working folder belongs to the whole process. It is put back before the first
        // comparison, as a failing QCOMPARE returns at once and would leave later tests inside a
        // removed folder.
        const QString oldWorking = QDir::currentPath();
        // From "work", the row's file work/build/labelserver/orvo-label-server would be reachable
        // as build/labelserver/orvo-label-server, so a search relative to the working folder would
        // show up as a wrong result.
        QDir::setCurrent(root.filePath(QStringLiteral("work")));
        const QString found = LabelServerManager::findServerProgram(root.filePath(QStringLiteral("a/b/c/d/bin")));
        QDir::setCurrent(oldWorking);
        // An empty expectation is handled apart, because joined to the root it would name the root
        // folder itself and not an empty path.
        QCOMPARE(found, expected.isEmpty() ? QString() : QFileInfo(root.filePath(expected)).canonicalFilePath());
        QCOMPARE(LabelServerManager(nullptr, root.filePath(QStringLiteral("a/b/c/d/bin"))).executablePath(), found);
    }

    // The path is canonical also when the program is reached through a link
    // and the relative parts of the candidate.
    void programPathIsCanonical()
    {
        QTemporaryDir dir;
        const QDir root(dir.path());
        QVERIFY(writeProgram(root.filePath(QStringLiteral("real/orvo-label-server")), true));
        QVERIFY(root.mkpath(QStringLiteral("x/labelserver")));
        QVERIFY(root.mkpath(QStringLiteral("x/bin")));
        // The search starts in x/bin and reaches the link one step up, in x/labelserver. The
        // result must name the file under "real", with neither the link nor the ".." left in it.
        QVERIFY(QFile::link(root.filePath(QStringLiteral("real/orvo-label-server")),
                            root.filePath(QStringLiteral("x/labelserver/orvo-label-server"))));
        const QString found = LabelServerManager::findServerProgram(root.filePath(QStringLiteral("x/bin")));
        QCOMPARE(found, QFileInfo(root.filePath(QStringLiteral("real/orvo-label-server"))).canonicalFilePath());
        QVERIFY(!found.contains(QStringLiteral("..")));
    }

    void instanceIsOneChildOfTheApplication()
    {
        LabelServerManager *manager = LabelServerManager::instance();
        QCOMPARE(LabelServerManager::instance(), manager);
        // As a child of the application object, the shared manager is deleted together with it.
        QCOMPARE(manager->parent(), QCoreApplication::instance());
        QVERIFY(!manager->isRunning());
        // The tests run from the build's program folder, beside the server.
        QCOMPARE(manager->executablePath(),
                 QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/orvo-label-server")).canonicalFilePath());
    }

    void noProgramStartsNothing()
    {
        QTemporaryDir empty;
        LabelServerManager manager(nullptr, empty.path());
        ServerSignalLog signalLog(&manager);
        // The error text is compared with its own earlier value, so the test doesn't depend on
        // what an unused manager reports. A missing program must leave it unchanged and send no
        // signal.
        const QString errorBefore = manager.errorString();
        QVERIFY(manager.executablePath().isEmpty());
        QVERIFY(!manager.start(empty.path()));
        QCOMPARE(manager.errorString(), errorBefore);
        QVERIFY(!manager.isRunning());
        QVERIFY(signalLog.events.isEmpty());
    }

    void programThatCannotStart()
    {
        ServerStandIn standIn("");
        // Not a script and not a program the system can run.
        QFile file(standIn.program());
        // Truncating an existing file keeps its permissions, so the program is still executable
        // and the search still finds it; the failure then comes from starting it.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray("\x01\x02\x03\x04garbage", 11));
        file.close();
        LabelServerManager manager(nullptr, standIn.folder());
        QVERIFY(!manager.executablePath().isEmpty());
        QVERIFY(!manager.start(standIn.folder()));
        QVERIFY(!manager.isRunning());
        QVERIFY(!manager.errorString().isEmpty());
        // "Unknown error" is Qt's text for a device on which no error was set, so this shows that
        // the real reason for the failed start is passed on.
        QVERIFY(manager.errorString() != QLatin1String("Unknown error"));
    }

    void startPassesTheArgumentsAndKeepsTheFirstWorkspace()
    {
        // The script writes its arguments one per line to "args" beside itself, then prints
        // "ready" and runs until it is stopped. Since "$@" is quoted, a workspace with a space in
        // its name stays on one line, and "first ws" shows that it arrives as a single argument.
        ServerStandIn standIn("printf '%s\\n' \"$@\" > \"$(dirname \"$0\")/args\"\n"
                              "echo ready\n"
                              "while :; do sleep 0.1; done\n");
        LabelServerManager manager(nullptr, standIn.folder());
        ServerSignalLog signalLog(&manager);
        QVERIFY(manager.start(QStringLiteral("first ws")));
        QVERIFY(manager.isRunning());
        // start() can return before the script has written the file, so the test waits for all six
        // lines before it compares them.
        QTRY_COMPARE(standIn.lines(QStringLiteral("args")).size(), 6);
        const QStringList expected{QStringLiteral("--workspace"), QStringLiteral("first ws"), QStringLiteral("--serve"),
                                   QStringLiteral("--watch-hotfolders"), QStringLiteral("--render-processing"),
                                   QStringLiteral("--dispatch-print-spool")};
        QCOMPARE(standIn.lines(QStringLiteral("args")), expected);
        QCOMPARE(LabelServerManager::serverArguments(QStringLiteral("first ws")), expected);
        QVERIFY(signalLog.events.contains(QStringLiteral("status")));
        QTRY_VERIFY(signalLog.events.contains(QStringLiteral("output:ready\n")));

        // Starting while a server runs succeeds without launching another. A second process would
        // overwrite "args" with "second ws", and the 300 ms give it time to do so.
        QVERIFY(manager.start(QStringLiteral("second ws")));
        QTest::qWait(300);
        QCOMPARE(standIn.lines(QStringLiteral("args")), expected);

        // Ended within the wait: stopped, then the status.
        signalLog.events.clear();
        QElapsedTimer timer;
        timer.start();
        manager.stop();
        // A server that obeys the request ends early, clearly below the 2900 ms that stop() must
        // take when the request is ignored.
        QVERIFY(timer.elapsed() < 2500);
        QVERIFY(!manager.isRunning());
        QCOMPARE(signalLog.startingWith(QStringLiteral("stopped:")).size(), 1);
        QCOMPARE(signalLog.events.last(), QStringLiteral("status"));

        signalLog.events.clear();
        // Stopping a manager that isn't running does nothing. The events are processed first so
        // that a queued signal would be noticed.
        manager.stop();
        QCoreApplication::processEvents();
        QVERIFY(signalLog.events.isEmpty());
    }

    void serverIgnoringTheRequestIsKilled()
    {
        // The trap makes the shell ignore SIGTERM. "ready" is printed after the trap is set, so
        // waiting for that output ensures that the request to stop can't arrive while it would
        // still work.
        ServerStandIn standIn("trap '' TERM\necho ready\nwhile :; do sleep 0.1; done\n");
        LabelServerManager manager(nullptr, standIn.folder());
        ServerSignalLog signalLog(&manager);
        QVERIFY(manager.start(standIn.folder()));
        QTRY_VERIFY(signalLog.events.contains(QStringLiteral("output:ready\n")));
        QElapsedTimer timer;
        timer.start();
        manager.stop();
        // stop() has to give the server its full time before it kills it; on failure the measured
        // milliseconds are printed.
        QVERIFY2(timer.elapsed() >= 2900, qPrintable(QString::number(timer.elapsed())));
        QTRY_VERIFY(!manager.isRunning());
        QTRY_COMPARE(signalLog.startingWith(QStringLiteral("stopped:")).size(), 1);
        // A late notice from the killed process must not report the stop again, so the count is
        // checked once more after a pause.
        QTest::qWait(300);
        QCOMPARE(signalLog.startingWith(QStringLiteral("stopped:")).size(), 1);
        QCOMPARE(signalLog.events.last(), QStringLiteral("status"));
    }

    void serverEndingByItself_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<int>("exitCode");
        // The short sleep keeps the process alive long enough for start() to succeed before the
        // end is reported.
        QTest::newRow("exit 3") << QByteArray("sleep 0.2\nexit 3\n") << 3;
        // A crash reports the code the process object gives for it.
        QTest::newRow("crash") << QByteArray("sleep 0.2\nkill -SEGV $$\n") << -1;
    }

    void serverEndingByItself()
    {
        QFETCH(QByteArray, script);
        QFETCH(int, exitCode);
        ServerStandIn standIn(script);
        LabelServerManager manager(nullptr, standIn.folder());
        ServerSignalLog signalLog(&manager);
        QVERIFY(manager.start(standIn.folder()));
        QTRY_VERIFY(!signalLog.startingWith(QStringLiteral("stopped:")).isEmpty());
        QTRY_VERIFY(!manager.isRunning());
        const QStringList stops = signalLog.startingWith(QStringLiteral("stopped:"));
        QCOMPARE(stops.size(), 1);
        if (exitCode >= 0)
            QCOMPARE(stops.first(), QStringLiteral("stopped:%1").arg(exitCode));
        // The status signal must come directly after the stop, with nothing in between; the size
        // is checked first so that at + 1 is a valid index.
        const int at = signalLog.events.indexOf(stops.first());
        QVERIFY(at + 1 < signalLog.events.size());
        QCOMPARE(signalLog.events.at(at + 1), QStringLiteral("status"));
    }

    // Chunks are passed on as read: two lines at once in one signal, one
    // line in two reads as two signals.
    void outputChunks()
    {
        // The pauses of 0.5 s separate the writes into different reads. The last piece goes to
        // standard error and must still arrive as output, after the others. The final 0.3 s keep
        // the process alive while that piece is read.
        ServerStandIn standIn("printf 'one\\ntwo\\n'\nsleep 0.5\nprintf 'hal'\nsleep 0.5\nprintf 'f\\n' >&2\nsleep 0.3\n");
        LabelServerManager manager(nullptr, standIn.folder());
        ServerSignalLog signalLog(&manager);
        QVERIFY(manager.start(standIn.folder()));
        // The script needs about 1.3 s, and the whole list is compared once it has ended, so a
        // missing, merged or extra chunk fails the test.
        QTRY_VERIFY(!manager.isRunning());
        QCOMPARE(signalLog.startingWith(QStringLiteral("output:")),
                 (QStringList{QStringLiteral("output:one\ntwo\n"), QStringLiteral("output:hal"),
                              QStringLiteral("output:f\n")}));
    }
};

ORVO_TEST_MAIN(TestLabelServerManager)
#include "tst_label_server_manager.moc"
