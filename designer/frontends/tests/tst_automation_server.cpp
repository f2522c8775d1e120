// The automation dialog with the real orvo-label-server of the build on its
// default port: start, a job on the whole road to a PDF, stop, the server
// outliving the dialog and ending with the designer.

#include "frontends/AutomationDialog.h"
#include "frontends/LabelServerManager.h"
#include "frontends/tests/AutomationTestSupport.h"
#include "services/ServerWorkspace.h"
#include "tests/support/MergeLabelProject.h"
#include "tests/support/RecordingPrompter.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScrollBar>

#include <cstdio>
#include <QTemporaryDir>

using namespace vestra;
using namespace vestra::test;

namespace {

// Runs the real server program and checks it from the outside: through the dialog's widgets, the
// system's process list and the files in the workspace. The executable has two roles. Started
// plainly it runs the tests; started with this switch and a workspace it plays a designer that
// ends while its server runs, and the last test starts it that way. The tests share one
// process-wide manager, so each must leave the server stopped for the next, and each uses a
// workspace of its own by which its server process is told from others.
const char *kChildSwitch = "--run-designer-with-server";

// The argument lists of running server programs that name the workspace.
QList<QStringList> serverCommandLines(const QString &workspace)
{
    QList<QStringList> found;
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pid : pids) {
        // Besides the processes, whose folders are named by number, the folder holds others such
        // as "sys", which are skipped.
        bool number = false;
        pid.toInt(&number);
        if (!number)
            continue;
        QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
        // A process can end between the listing and this line, so a file that cannot be opened is
        // no error.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QByteArray data = file.readAll();
        // The system ends every argument with a zero byte. Without this cut, "a\0b\0" would split
        // into "a", "b" and an empty third argument.
        if (data.endsWith('\0'))
            data.chop(1);
        QStringList arguments;
        for (const QByteArray &part : data.split('\0'))
            arguments.append(QString::fromLocal8Bit(part));
        // The workspace must equal a whole argument, so a path with spaces matches only if it was
        // passed in one piece.
        if (arguments.size() > 1 && arguments.first().endsWith(QStringLiteral("/orvo-label-server"))
            && arguments.contains(workspace))
            found.append(arguments);
    }
    return found;
}

QString run(const QString &program, const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // Waits a minute at most, so a tool that hangs cannot hold up the test run for ever.
    process.waitForFinished(60000);
    // A crash is given as -1, so that it cannot be taken for success.
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromLocal8Bit(process.readAll());
}

// Job files appear whole in the folder the server claims from.
bool dropJob(const QString &workspace, const QString &name, const QByteArray &content)
{
    // The file is written under a name with a leading dot beside the incoming folder,
    // "automation/.dialog-1.json" for "dialog-1.json", and then renamed into it. Both places are
    // in the same workspace, so the server never meets a half-written job. The incoming folder
    // must exist already, or the rename fails.
    const QString staging = QDir(workspace).filePath(QStringLiteral("automation/.") + name);
    return writeFile(staging, content)
        && QFile::rename(staging, QDir(workspace).filePath(QStringLiteral("automation/incoming/") + name));
}

// A folder that does not exist gives an empty list, so callers can poll before the server has
// created it.
QStringList namesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestAutomationServer : public QObject
{
    Q_OBJECT

    BuildPlugins *mPlugins = nullptr;
    // Removed with the test object, after cleanupTestCase has stopped the server that works in it.
    QTemporaryDir mDir;

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("ORVO"));
        QCoreApplication::setApplicationName(QStringLiteral("orvo-quillmark"));
        mPlugins = new BuildPlugins;
        // Fails here if the server program was not built, which spares the tests from failing one
        // by one with less clear messages.
        QVERIFY(!LabelServerManager::instance()->executablePath().isEmpty());
    }

    void cleanupTestCase()
    {
        // Ends a server that a failed test left running, before its workspace is removed.
        LabelServerManager::instance()->stop();
        delete mPlugins;
    }

    void wholeRoadThroughTheDialog()
    {
        LabelServerManager *server = LabelServerManager::instance();
        const QString ws = mDir.filePath(QStringLiteral("road ws"));
        const QString project = mDir.filePath(QStringLiteral("label.orvo"));
        QVERIFY(orvo::test::writeMergeLabelProject(project));

        // Without a manager of its own the dialog uses the process-wide one, which is why its
        // state can be read through the server pointer.
        auto *dialog = new AutomationDialog(mPlugins->manager());
        QVERIFY(selectPlugin(dialog, QStringLiteral("Hot Folder Automation")));
        widget<QLineEdit>(dialog, "workspaceEdit")->setText(ws);
        click(dialog, "startServerButton");
        QVERIFY(server->isRunning());
        QCOMPARE(widget<QLabel>(dialog, "statusLabel")->text(), QStringLiteral("Running"));
        QVERIFY(!widget<QPushButton>(dialog, "startServerButton")->isEnabled());
        QVERIFY(widget<QPushButton>(dialog, "stopServerButton")->isEnabled());

        const QList<QStringList> commandLines = serverCommandLines(ws);
        QCOMPARE(commandLines.size(), 1);
        // The first argument is the program itself. The space in the workspace name proves that
        // the path is passed as one argument.
        QCOMPARE(commandLines.first().mid(1),
                 (QStringList{QStringLiteral("--workspace"), ws, QStringLiteral("--serve"), QStringLiteral("--watch-hotfolders"),
                              QStringLiteral("--render-processing"), QStringLiteral("--dispatch-print-spool")}));
        const QString program = QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/orvo-label-server"))
                                    .canonicalFilePath();
        QCOMPARE(logMessages(dialog).mid(0, 2),
                 (QStringList{QStringLiteral("[SERVER] Starting ") + program, QStringLiteral("[SERVER] Workspace: ") + ws}));
        // The server's own start report, which may arrive in several pieces.
        QTRY_VERIFY2_WITH_TIMEOUT(logMessages(dialog).mid(2).join(u'\n').contains(QStringLiteral("ORVO_LABEL_SERVER_STATE")),
                                  qPrintable(logMessages(dialog).join(u'\n')), 10000);
        for (const QString &message : logMessages(dialog))
            QVERIFY2(message.startsWith(QStringLiteral("[SERVER] ")), qPrintable(message));

        QJsonObject job = QJsonDocument::fromJson("{\"format\":\"ORVO_AUTOMATION_JOB\",\"jobId\":\"Dialog 1\",\"printer\":\"P1\","
                                                  "\"quantity\":1,\"data\":[{\"name\":\"Widget\"}]}")
                              .object();
        // Put in through the JSON object, so that the path is escaped as needed when the job is
        // written.
        job.insert(QStringLiteral("template"), project);
        // The server creates this folder after its start, and the job can only be renamed into it
        // once it is there.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(ws + QStringLiteral("/automation/incoming")).isDir(), 10000);
        QVERIFY(dropJob(ws, QStringLiteral("dialog-1.json"), QJsonDocument(job).toJson()));
        // Rendering takes its time, hence the long limit. The PDF is then looked for without
        // another wait, as it must be there by the time the job is done.
        QTRY_VERIFY_WITH_TIMEOUT(namesIn(ws + QStringLiteral("/automation/done")).contains(QStringLiteral("dialog-1.json")),
                                 90000);
        const QStringList pdfs = namesIn(ws + QStringLiteral("/rendered"));
        QCOMPARE(pdfs.size(), 1);
        int code = -1;
        // Needs the pdfinfo and pdftotext programs on the machine that runs the tests.
        const QString info = run(QStringLiteral("pdfinfo"), {ws + QStringLiteral("/rendered/") + pdfs.first()}, &code);
        QCOMPARE(code, 0);
        // The word boundary keeps a count such as 10 from passing as 1.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b"))), qPrintable(info));
        // "Widget" comes from the job's data, so finding it shows that the label was merged and
        // not only drawn.
        QVERIFY(run(QStringLiteral("pdftotext"), {ws + QStringLiteral("/rendered/") + pdfs.first(), QStringLiteral("-")})
                    .contains(QStringLiteral("Item Widget")));

        // Jobs listed by the hot-folder plugin beside the running server.
        click(dialog, "prepareButton");
        // The plugin reads "incoming" right under the workspace and the server
        // "automation/incoming", so the two do not take each other's jobs.
        QVERIFY(writeFile(ws + QStringLiteral("/incoming/order-1.json"), automationJob("1")));
        QVERIFY(writeFile(ws + QStringLiteral("/incoming/order-2.json"), automationJob("2")));
        click(dialog, "scanButton");
        QCOMPARE(widget<QListWidget>(dialog, "jobList")->count(), 2);
        widget<QListWidget>(dialog, "jobList")->item(0)->setSelected(true);
        dialog->resize(900, 700);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // Scrolls to the start of the log, so that the saved picture shows the first lines.
        widget<ToolLogView>(dialog, "logView")->verticalScrollBar()->setValue(0);
        QVERIFY(dialog->grab().save(QStringLiteral(ORVO_BINARY_DIR) + QStringLiteral("/automation-dialog.png")));

        // Emptied so that the first message left is the one for the stop.
        widget<ToolLogView>(dialog, "logView")->clear();
        click(dialog, "stopServerButton");
        QTRY_COMPARE(widget<QLabel>(dialog, "statusLabel")->text(), QStringLiteral("Stopped"));
        // Time for a second stop report, which would break the count of one below.
        QTest::qWait(300);
        const QStringList messages = logMessages(dialog);
        QCOMPARE(messages.filter(QRegularExpression(QStringLiteral("^\\[SERVER\\] Stopped with exit code -?\\d+$"))).size(), 1);
        QCOMPARE(messages.first(), QStringLiteral("[SERVER] Stopping"));
        QVERIFY(messages.last().startsWith(QStringLiteral("[SERVER] Stopped with exit code ")));
        QVERIFY(widget<QPushButton>(dialog, "startServerButton")->isEnabled());
        QVERIFY(!server->isRunning());
        // The process itself must be gone, not only the manager's record of it.
        QVERIFY(serverCommandLines(ws).isEmpty());
        delete dialog;
    }

    // The server belongs to the manager: closing the dialog leaves it
    // running, and a new dialog shows it with the default workspace.
    void serverOutlivesTheDialog()
    {
        const QString ws = mDir.filePath(QStringLiteral("outliving ws"));
        RecordingPrompter prompter;
        // Answers are used up in order: this one serves the first opening of the dialog, the next
        // one the second.
        prompter.answerDialog([&](QDialog *dialog) {
            widget<QLineEdit>(dialog, "workspaceEdit")->setText(ws);
            click(dialog, "startServerButton");
            click(dialog, "closeButton");
            return dialog->result();
        });
        QString status, field;
        // They start out as the opposite of what is expected, so the checks fail if the second
        // callback is never run.
        bool startEnabled = true, stopEnabled = false;
        prompter.answerDialog([&](QDialog *dialog) {
            status = widget<QLabel>(dialog, "statusLabel")->text();
            field = widget<QLineEdit>(dialog, "workspaceEdit")->text();
            startEnabled = widget<QPushButton>(dialog, "startServerButton")->isEnabled();
            stopEnabled = widget<QPushButton>(dialog, "stopServerButton")->isEnabled();
            return int(QDialog::Rejected);
        });
        QWidget window;
        toolsAutomation(&window);
        QVERIFY(LabelServerManager::instance()->isRunning());
        QCOMPARE(serverCommandLines(ws).size(), 1);
        // Output while no dialog listens is read and dropped.
        QTest::qWait(1500);
        toolsAutomation(&window);
        QCOMPARE(prompter.callsOf(QStringLiteral("exec")).size(), 2);
        QCOMPARE(status, QStringLiteral("Running"));
        // The field is filled with the default again, although the running server works in another
        // folder.
        QCOMPARE(field, defaultServerWorkspace());
        QVERIFY(!startEnabled);
        QVERIFY(stopEnabled);
        QVERIFY(LabelServerManager::instance()->isRunning());
        // The manager and its server are shared, so the server must be ended before the next test
        // starts its own.
        LabelServerManager::instance()->stop();
        QTRY_VERIFY(!LabelServerManager::instance()->isRunning());
        QTRY_VERIFY(serverCommandLines(ws).isEmpty());
    }

    // Ending the designer (the application object going away) ends the server.
    void endingTheDesignerEndsTheServer()
    {
        const QString ws = mDir.filePath(QStringLiteral("ending ws"));
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        // Starts this same executable in its other role; the switch and the workspace give the
        // three arguments that main looks for.
        child.start(QCoreApplication::applicationFilePath(), {QLatin1String(kChildSwitch), ws});
        QVERIFY(child.waitForStarted());
        QVERIFY(child.waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(child.readAll());
        // The child's output is shown on failure, and its exit code tells which step went wrong: 2
        // for the start, 3 for a server that was not running.
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("server was running")), qPrintable(output));
        QTRY_VERIFY(serverCommandLines(ws).isEmpty());
    }
};

// In the child: a designer-like application that starts the server through
// the process-wide manager and ends while it runs.
static int runDesignerWithServer(int argc, char *argv[])
{
    // A local object, so it is destroyed on return, while the server still runs. That moment is
    // what the test is about.
    QApplication app(argc, argv);
    const QString ws = QString::fromLocal8Bit(argv[2]);
    LabelServerManager *server = LabelServerManager::instance();
    if (!server->start(ws))
        return 2;
    // Runs the event loop for a second, so that a server which ends right after its start is
    // noticed below.
    QTest::qWait(1000);
    if (!server->isRunning() || serverCommandLines(ws).size() != 1)
        return 3;
    printf("server was running\n");
    fflush(stdout);
    return 0;
}

int main(int argc, char *argv[])
{
    // Decided before any application object exists, as the child makes its own and a process can
    // have only one at a time.
    if (argc == 3 && qstrcmp(argv[1], kChildSwitch) == 0)
        return runDesignerWithServer(argc, argv);
    // Created before the application, so it is in place when that starts and is taken down after
    // it.
    orvo::test::TestEnvironment environment;
    QApplication app(argc, argv);
    // Fixes the resolution, so that the sizes in the dialog and its picture do not depend on the
    // screen.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestAutomationServer test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_automation_server.moc"
