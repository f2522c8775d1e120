// The automation dialog over the build's automation plugins, with stand-in
// servers for the server controls; the plain functions (output splitting, job
// entries, the run loop, the log view) on their own.

#include "frontends/AutomationDialog.h"
#include "frontends/LabelServerManager.h"
#include "frontends/ToolLogView.h"
#include "frontends/tests/AutomationTestSupport.h"
#include "frontends/tests/ServerStandIn.h"
#include "services/ServerWorkspace.h"
#include "tests/support/RecordingPrompter.h"
#include "tests/support/TestMain.h"

#include <QMainWindow>
#include <QSettings>
#include <QTemporaryDir>

using namespace vestra;
using namespace vestra::test;
using orvo::plugins::AutomationJob;

namespace {

// Drives the automation dialog through its named widgets and checks what it shows, logs and asks.
// The tests that build the dialog themselves take the plugins from one manager shared by the run
// or from an empty one, and give each dialog a server manager of its own that looks for its
// program in a temporary folder. They fill in the workspace field, click buttons and compare the
// log without its time stamps, while a prompter records the boxes and supplies the answers.
// Answers must be queued before the click or command that needs them. Local objects go in reverse
// order, so the dialog goes before its server manager and that before the script's folder.
const char *kHotFolder = "Hot Folder Automation";

// A plugin that records the jobs it is given and fails those named "bad".
class RecordingAutomationPlugin : public QObject, public orvo::plugins::IAutomationPlugin
{
    Q_OBJECT
    Q_INTERFACES(orvo::plugins::IPlugin orvo::plugins::IAutomationPlugin)

public:
    QString id() const override { return QStringLiteral("test.recording"); }
    QString name() const override { return QStringLiteral("Recording"); }
    QString version() const override { return QStringLiteral("1.0.0"); }
    QString type() const override { return QStringLiteral("automation"); }
    bool initialize(orvo::plugins::PluginContext *) override { return true; }
    void shutdown() override {}
    QStringList capabilities() const override { return {}; }
    QString automationType() const override { return QStringLiteral("recording"); }
    bool prepareWorkspace(const QString &, orvo::plugins::AutomationResult &) override { return true; }
    // The run loop gets its jobs as an argument, so this plugin has none to offer.
    QList<AutomationJob> pendingJobs(const QString &) const override { return {}; }
    bool processJob(const AutomationJob &job, orvo::plugins::AutomationResult &result) override
    {
        // Noted before the outcome is decided, so failed jobs are in the list as well.
        processed.append(job.id);
        // Goes by the start of the id, so a job with an empty id succeeds.
        if (!job.id.startsWith(QLatin1String("bad")))
            return true;
        // Two errors show that each gets a line of its own; the angle brackets and the ampersand
        // show that the text is passed on unescaped.
        result.errors = {QStringLiteral("First <problem> & more."), QStringLiteral("Second.")};
        return false;
    }

    // Ids in the order of the calls; a job without id leaves an empty entry.
    QStringList processed;
};

// The other fields keep their defaults, which is enough here because the recording plugin looks at
// the id alone.
AutomationJob job(const QString &id, const QString &path)
{
    AutomationJob j;
    j.id = id;
    j.inputPath = path;
    return j;
}

} // namespace

class TestAutomationDialog : public QObject
{
    Q_OBJECT

    BuildPlugins *mPlugins = nullptr;

private slots:
    void initTestCase()
    {
        // A QSettings object made without arguments finds its store by these two names, so they
        // are set before any test reads or writes settings.
        QCoreApplication::setOrganizationName(QStringLiteral("ORVO"));
        QCoreApplication::setApplicationName(QStringLiteral("orvo-quillmark"));
        mPlugins = new BuildPlugins;
    }

    void cleanupTestCase() { delete mPlugins; }

    // Each row is one chunk as it might be read from the server, with the messages expected from
    // that chunk alone.
    void serverOutputSplitting_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QStringList>("messages");
        // Splitting at the line feeds gives "a", "", "b" and "", and both empty pieces are
        // dropped.
        QTest::newRow("line feeds, empty line dropped") << QStringLiteral("a\n\nb\n")
                                                        << QStringList{QStringLiteral("[SERVER] a"), QStringLiteral("[SERVER] b")};
        // The middle piece is "\r", which is not empty when the empty pieces are dropped. Trimming
        // comes afterwards and leaves a message with nothing but the prefix.
        QTest::newRow("carriage returns") << QStringLiteral("a\r\n\r\nb\r\n")
                                          << QStringList{QStringLiteral("[SERVER] a"), QStringLiteral("[SERVER] "),
                                                         QStringLiteral("[SERVER] b")};
        // Nothing is held back until a line feed comes: an unfinished line becomes a message at
        // once, and its rest becomes another one, as the next row shows.
        QTest::newRow("first half of a line") << QStringLiteral("hal") << QStringList{QStringLiteral("[SERVER] hal")};
        QTest::newRow("second half of a line") << QStringLiteral("f\n") << QStringList{QStringLiteral("[SERVER] f")};
        // Spaces and tabs go at both ends of a line, so the indentation of printed JSON is lost;
        // the space inside the line stays.
        QTest::newRow("padding trimmed") << QStringLiteral("  {\n    \"mode\": \"rest\"\t\n")
                                         << QStringList{QStringLiteral("[SERVER] {"), QStringLiteral("[SERVER] \"mode\": \"rest\"")};
        QTest::newRow("nothing") << QString() << QStringList();
        QTest::newRow("only line feeds") << QStringLiteral("\n\n") << QStringList();
    }

    void serverOutputSplitting()
    {
        QFETCH(QString, output);
        QFETCH(QStringList, messages);
        const QStringList got = serverOutputMessages(output);
        QCOMPARE(got, messages);
        for (const QString &message : got)
            QVERIFY(!message.endsWith(QLatin1Char('\r')));
    }

    // The separator is an em dash with two spaces on each side. Without an id it is left out too,
    // so the entry is the bare path.
    void jobEntryText()
    {
        QCOMPARE(automationJobEntryText(job(QStringLiteral("a"), QStringLiteral("/w/incoming/a.json"))),
                 QStringLiteral("a  \u2014  /w/incoming/a.json"));
        QCOMPARE(automationJobEntryText(job(QString(), QStringLiteral("/w/incoming/x.json"))),
                 QStringLiteral("/w/incoming/x.json"));
    }

    // Every job is run, failures do not stop the run, errors are indented by
    // eight spaces; a job without id gives an empty name.
    void runLoop()
    {
        RecordingAutomationPlugin plugin;
        // The failing job stands in the middle, so the third call proves that the run went on
        // after it.
        const AutomationRunOutcome outcome = runAutomationJobs(
            &plugin, {job(QStringLiteral("ok1"), QStringLiteral("/1")), job(QStringLiteral("bad"), QStringLiteral("/2")),
                      job(QString(), QStringLiteral("/3"))});
        QCOMPARE(plugin.processed, (QStringList{QStringLiteral("ok1"), QStringLiteral("bad"), QString()}));
        // "ok1" and the nameless job succeed, "bad" fails.
        QCOMPARE(outcome.succeeded, 2);
        QCOMPARE(outcome.failed, 1);
        // Three jobs give five lines, since the failed one adds its two errors. Both tags are
        // padded to eight characters, "[OK]" with four spaces and "[FAIL]" with two, so the job
        // names and the indented errors line up.
        QCOMPARE(outcome.messages,
                 (QStringList{QStringLiteral("[OK]    Job ok1"), QStringLiteral("[FAIL]  Job bad"),
                              QStringLiteral("        First <problem> & more."), QStringLiteral("        Second."),
                              QStringLiteral("[OK]    Job ")}));
        QCOMPARE(automationRunSummary(2, 1), QStringLiteral("Done \u2014 2 succeeded, 1 failed."));
    }

    void logViewShowsPlainStampedLines()
    {
        // Hour, minute and second are padded to two digits each, so 5 and 9 become 05 and 09.
        QCOMPARE(ToolLogView::stampedLine(QTime(13, 5, 9), QStringLiteral("x")), QStringLiteral("[13:05:09] x"));
        QCOMPARE(ToolLogView::stampedLine(QTime(0, 0, 0), QStringLiteral("midnight")), QStringLiteral("[00:00:00] midnight"));
        // An empty message still gets its stamp and the space after it.
        QCOMPARE(ToolLogView::stampedLine(QTime(23, 59, 59), QString()), QStringLiteral("[23:59:59] "));

        ToolLogView view;
        QVERIFY(view.isReadOnly());
        // Tags, an entity and bare special characters in one text: a view that took it for rich
        // text would change at least one of them.
        const QString markup = QStringLiteral("<b>job</b> &amp; <a href=\"x\">link</a> /tmp/a&b<c");
        view.appendMessage(markup);
        view.appendMessage(QStringLiteral("second"));
        QCOMPARE(view.lines().size(), 2);
        // The stamp comes from the clock, so only its opening bracket and the text behind it are
        // compared.
        QVERIFY(view.lines().at(0).endsWith(QStringLiteral("] ") + markup));
        QVERIFY(view.lines().at(1).endsWith(QStringLiteral("] second")));
        QVERIFY(view.lines().at(0).startsWith(QLatin1Char('[')));
        view.clear();
        // A cleared view has no lines at all, not a single empty one.
        QVERIFY(view.lines().isEmpty());
    }

    void commandWithoutAutomationPlugins()
    {
        RecordingPrompter prompter;
        QTemporaryDir empty;
        QMainWindow window;
        // One folder without plugins and one that does not exist: together they lead to a single
        // message, not to one for each folder.
        toolsAutomation(&window, {empty.path(), empty.filePath(QStringLiteral("missing"))});
        QCOMPARE(prompter.calls.size(), 1);
        const PromptCall call = prompter.calls.first();
        QCOMPARE(call.kind, QStringLiteral("message"));
        QCOMPARE(call.icon, QMessageBox::Critical);
        QCOMPARE(call.title, QStringLiteral("Automation"));
        QCOMPARE(call.text, QStringLiteral("No automation plugins are available."));
        // The prompter records executed dialogs as "exec", so this shows that the automation
        // dialog was not opened behind the message.
        QVERIFY(prompter.callsOf(QStringLiteral("exec")).isEmpty());
    }

    void commandRefusedByTheGate()
    {
        // An operator the program does not know, which makes the gate refuse the command.
        QSettings().setValue(QStringLiteral("UsersRoles/activeOperator"), QStringLiteral("nobody-known"));
        RecordingPrompter prompter;
        QMainWindow window;
        toolsAutomation(&window);
        // Removed before the first check, because a failing check leaves the function at once and
        // the setting would then block the commands of later tests.
        QSettings().remove(QStringLiteral("UsersRoles/activeOperator"));
        // Only the gate's own refusal box; no plugin is loaded, no dialog runs.
        QCOMPARE(prompter.calls.size(), 1);
        // The refusal is a QMessageBox that is executed, so it is recorded as "exec" and not as
        // "message" like the box in the test above.
        QCOMPARE(prompter.calls.first().kind, QStringLiteral("exec"));
        QCOMPARE(prompter.calls.first().dialogClass, QStringLiteral("QMessageBox"));
    }

    // The command runs the dialog over the plugins of the build's folders.
    void commandOpensTheDialog()
    {
        RecordingPrompter prompter;
        QMainWindow window;
        QStringList names;
        QString type, title, workspace;
        QWidget *parent = nullptr;
        // Queued before the command, which runs the dialog and comes back only when it has ended.
        // The callback copies the values into locals and leaves the checks for later: the check
        // macros return without a value, which does not fit a lambda returning int.
        prompter.answerDialog([&](QDialog *dialog) {
            auto *combo = widget<QComboBox>(dialog, "pluginCombo");
            for (int i = 0; i < combo->count(); ++i)
                names << combo->itemText(i);
            title = dialog->windowTitle();
            parent = dialog->parentWidget();
            workspace = widget<QLineEdit>(dialog, "workspaceEdit")->text();
            // Chosen after the names are collected, so that the type label read next belongs to a
            // known plugin.
            selectPlugin(dialog, QLatin1String(kHotFolder));
            type = widget<QLabel>(dialog, "typeLabel")->text();
            return int(QDialog::Accepted);
        });
        toolsAutomation(&window);
        QCOMPARE(prompter.callsOf(QStringLiteral("exec")).size(), 1);
        QCOMPARE(prompter.callsOf(QStringLiteral("exec")).first().dialogClass, QStringLiteral("vestra::AutomationDialog"));
        QCOMPARE(title, QStringLiteral("Automation"));
        QCOMPARE(parent, &window);
        QCOMPARE(workspace, defaultServerWorkspace());
        // Manifest names in the choice, only plugins of type "automation".
        QVERIFY2(names.contains(QLatin1String(kHotFolder)), qPrintable(names.join(", ")));
        QVERIFY(names.contains(QStringLiteral("CLI Automation")));
        QVERIFY(names.contains(QStringLiteral("Production Queue Audit")));
        // The exact number also catches a plugin of another type that slips into the choice. A new
        // automation plugin in the build means changing it.
        QCOMPARE(names.size(), 7);
        QCOMPARE(type, QStringLiteral("hotfolder"));
    }

    void initialState()
    {
        // No test step presses Start here, so the script is not run.
        ServerStandIn standIn("exit 0\n");
        LabelServerManager server(nullptr, standIn.folder());
        AutomationDialog dialog(mPlugins->manager(), nullptr, &server);
        QCOMPARE(dialog.minimumSize(), QSize(760, 560));
        // Checked for some text only, as no plugin has been chosen by name yet.
        QVERIFY(!widget<QLabel>(&dialog, "typeLabel")->text().isEmpty());
        QVERIFY(!widget<QLabel>(&dialog, "descriptionLabel")->text().isEmpty());
        QCOMPARE(widget<QLineEdit>(&dialog, "workspaceEdit")->placeholderText(), QStringLiteral("Select a workspace folder\u2026"));
        QCOMPARE(widget<QListWidget>(&dialog, "jobList")->count(), 0);
        // Enabled although nothing is listed yet.
        QVERIFY(widget<QPushButton>(&dialog, "runSelectedButton")->isEnabled());
        QVERIFY(widget<QPushButton>(&dialog, "runAllButton")->isEnabled());
        QCOMPARE(widget<QLabel>(&dialog, "statusLabel")->text(), QStringLiteral("Stopped"));
        QVERIFY(widget<QPushButton>(&dialog, "startServerButton")->isEnabled());
        QVERIFY(!widget<QPushButton>(&dialog, "stopServerButton")->isEnabled());
        QCOMPARE(widget<QListWidget>(&dialog, "jobList")->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(widget<QPushButton>(&dialog, "clearLogButton")->width(), 80);

        QVERIFY(selectPlugin(&dialog, QLatin1String(kHotFolder)));
        QCOMPARE(widget<QLabel>(&dialog, "typeLabel")->text(), QStringLiteral("hotfolder"));
        // Neither opening the dialog nor choosing a plugin writes to the log.
        QVERIFY(logMessages(&dialog).isEmpty());
    }

    void noAutomationPluginLoaded()
    {
        MainWindowExportLogger logger;
        MainWindowPluginContext context(&logger);
        // A manager into which no plugin is loaded. The context and the logger are declared before
        // it, so they outlive it.
        orvo::plugins::PluginManager empty(&context);
        ServerStandIn standIn("exit 0\n");
        LabelServerManager server(nullptr, standIn.folder());
        AutomationDialog dialog(&empty, nullptr, &server);
        auto *combo = widget<QComboBox>(&dialog, "pluginCombo");
        // The choice is not left empty: it holds one entry that says why there is nothing to
        // choose.
        QCOMPARE(combo->count(), 1);
        QCOMPARE(combo->itemText(0), QStringLiteral("(no automation plugins loaded)"));
        QCOMPARE(widget<QLabel>(&dialog, "typeLabel")->text(), QStringLiteral("\u2014"));
        QVERIFY(widget<QLabel>(&dialog, "descriptionLabel")->text().isEmpty());
        for (const char *name : {"prepareButton", "scanButton", "runSelectedButton", "runAllButton"})
            QVERIFY2(!widget<QPushButton>(&dialog, name)->isEnabled(), name);
        // The server controls do not depend on a plugin.
        QVERIFY(widget<QPushButton>(&dialog, "startServerButton")->isEnabled());
        // The plugin slots do nothing at all without a plugin.
        RecordingPrompter prompter;
        // With a blank workspace, a slot that checked the workspace before the plugin would put up
        // a warning. The empty call list below shows that the plugin is checked first.
        widget<QLineEdit>(&dialog, "workspaceEdit")->clear();
        // Called directly, because a click on a disabled button would not reach the slot.
        dialog.onPrepareWorkspace();
        dialog.onScanJobs();
        dialog.onRunSelected();
        QVERIFY(prompter.calls.isEmpty());
        QVERIFY(logMessages(&dialog).isEmpty());
    }

    void blankWorkspaceIsRefused()
    {
        // If it is ever run, the script leaves a file named "ran" in its own folder.
        ServerStandIn standIn("echo started > \"$(dirname \"$0\")/ran\"\n");
        LabelServerManager server(nullptr, standIn.folder());
        AutomationDialog dialog(mPlugins->manager(), nullptr, &server);
        QVERIFY(selectPlugin(&dialog, QLatin1String(kHotFolder)));
        // Spaces alone count as blank.
        widget<QLineEdit>(&dialog, "workspaceEdit")->setText(QStringLiteral("   "));
        RecordingPrompter prompter;
        click(&dialog, "prepareButton");
        click(&dialog, "scanButton");
        click(&dialog, "startServerButton");
        QCOMPARE(prompter.calls.size(), 3);
        // In the order of the clicks: the two plugin actions share a title, the server start has
        // its own, and the text is the same for all three.
        const QStringList titles{QStringLiteral("Automation"), QStringLiteral("Automation"), QStringLiteral("Label Server")};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(prompter.calls.at(i).icon, QMessageBox::Warning);
            QCOMPARE(prompter.calls.at(i).title, titles.at(i));
            QCOMPARE(prompter.calls.at(i).text, QStringLiteral("Please select a workspace folder first."));
        }
        QVERIFY(logMessages(&dialog).isEmpty());
        QVERIFY(!server.isRunning());
        // Checked besides the running state, which would not tell of a script that had already run
        // and ended.
        QVERIFY(!QFile::exists(standIn.file(QStringLiteral("ran"))));
    }

    void browseForTheWorkspace()
    {
        ServerStandIn standIn("exit 0\n");
        LabelServerManager server(nullptr, standIn.folder());
        AutomationDialog dialog(mPlugins->manager(), nullptr, &server);
        auto *field = widget<QLineEdit>(&dialog, "workspaceEdit");
        RecordingPrompter prompter;
        field->setText(QStringLiteral("/some/where"));
        // A single answer for three clicks: the first click takes it, and the other two find none
        // and count as cancelled.
        prompter.answerPath(QStringLiteral("/chosen/ws"));
        click(&dialog, "browseButton");
        QCOMPARE(field->text(), QStringLiteral("/chosen/ws"));
        click(&dialog, "browseButton"); // cancelled
        QCOMPARE(field->text(), QStringLiteral("/chosen/ws"));
        field->clear();
        click(&dialog, "browseButton");
        // The detail of a recorded call is the folder in which the choice starts: the field's
        // text, or the home folder when the field is empty.
        const QList<PromptCall> calls = prompter.callsOf(QStringLiteral("existingDirectory"));
        QCOMPARE(calls.size(), 3);
        QCOMPARE(calls.at(0).title, QStringLiteral("Select Workspace Folder"));
        QCOMPARE(calls.at(0).detail, QStringLiteral("/some/where"));
        QCOMPARE(calls.at(1).detail, QStringLiteral("/chosen/ws"));
        QCOMPARE(calls.at(2).detail, QDir::homePath());
        // The home folder is only where the choice starts; cancelling does not put it into the
        // field.
        QVERIFY(field->text().isEmpty());
    }

    void prepareWorkspace()
    {
        ServerStandIn standIn("exit 0\n");
        LabelServerManager server(nullptr, standIn.folder());
        AutomationDialog dialog(mPlugins->manager(), nullptr, &server);
        QVERIFY(selectPlugin(&dialog, QLatin1String(kHotFolder)));
        QTemporaryDir dir;
        // Spaces and markup characters in the name must reach both the file system and the log
        // unchanged.
        const QString ws = dir.filePath(QStringLiteral("ws <&> one"));
        // The padding around the path is trimmed, while the spaces inside it belong to the name.
        widget<QLineEdit>(&dialog, "workspaceEdit")->setText(QStringLiteral("  ") + ws + QStringLiteral(" "));
        click(&dialog, "prepareButton");
        QVERIFY(QFileInfo(ws + QStringLiteral("/incoming")).isDir());

        // A file where a folder must go makes the plugin fail.
        const QString broken = dir.filePath(QStringLiteral("broken"));
        QVERIFY(writeFile(broken + QStringLiteral("/done"), "x"));
        widget<QLineEdit>(&dialog, "workspaceEdit")->setText(broken);
        click(&dialog, "prepareButton");
        // The log holds both clicks. The plugin's errors follow the failure line with an indent of
        // two spaces, not the eight used when jobs are run.
        QCOMPARE(logMessages(&dialog),
                 (QStringList{QStringLiteral("[OK] Workspace prepared: ") + ws,
                              QStringLiteral("[ERROR] Failed to prepare workspace: ") + broken,
                              QStringLiteral("  Could not create hot folder 'done'.")}));
    }

    void scanAndRunJobs()
    {
        ServerStandIn standIn("exit 0\n");
        LabelServerManager server(nullptr, standIn.folder());
        AutomationDialog dialog(mPlugins->manager(), nullptr, &server);
        QVERIFY(selectPlugin(&dialog, QLatin1String(kHotFolder)));
        QTemporaryDir dir;
        const QString ws = dir.path();
        widget<QLineEdit>(&dialog, "workspaceEdit")->setText(ws);
        // Creates the incoming folder that the job files go into.
        click(&dialog, "prepareButton");
        const QString incoming = QDir(ws).filePath(QStringLiteral("incoming/"));
        QVERIFY(writeFile(incoming + QStringLiteral("a.json"), automationJob("1")));
        QVERIFY(writeFile(incoming + QStringLiteral("b.json"), automationJob("2")));
        // The quantity is a JSON string here, not a number. The plugin refuses it as not greater
        // than zero, which gives the run its one failure.
        QVERIFY(writeFile(incoming + QStringLiteral("c.json"), automationJob("\"5\"")));

        click(&dialog, "scanButton");
        auto *list = widget<QListWidget>(&dialog, "jobList");
        QCOMPARE(list->count(), 3);
        for (int i = 0; i < 3; ++i) {
            // Counts up from 'a', so i = 2 gives "c": the jobs are listed in the order of their
            // names.
            const QString id(QChar(u'a' + i));
            QCOMPARE(list->item(i)->text(), id + QStringLiteral("  \u2014  ") + incoming + id + QStringLiteral(".json"));
        }
        QCOMPARE(logMessages(&dialog).last(), QStringLiteral("[SCAN] 3 pending job(s) found in ") + ws);

        // Run All runs the listed jobs without a new scan first.
        widget<ToolLogView>(&dialog, "logView")->clear();
        click(&dialog, "runAllButton");
        const QStringList messages = logMessages(&dialog);
        // Three results, one error line, the summary and the scan that follows the run.
        QCOMPARE(messages.size(), 6);
        QCOMPARE(messages.mid(0, 3), (QStringList{QStringLiteral("[OK]    Job a"), QStringLiteral("[OK]    Job b"),
                                                  QStringLiteral("[FAIL]  Job c")}));
        QCOMPARE(messages.at(3), QStringLiteral("        Automation job quantity must be greater than zero."));
        QCOMPARE(messages.at(4), QStringLiteral("Done \u2014 2 succeeded, 1 failed."));
        // The scan after the run finds nothing, because the failed job has left the incoming
        // folder as well, for the error folder.
        QCOMPARE(messages.at(5), QStringLiteral("[SCAN] 0 pending job(s) found in ") + ws);
        QCOMPARE(list->count(), 0);
        // A scan without jobs disables both Run buttons, unlike the state before the first scan,
        // when they are enabled over an empty list.
        QVERIFY(!widget<QPushButton>(&dialog, "runAllButton")->isEnabled());
        QVERIFY(!widget<QPushButton>(&dialog, "runSelectedButton")->isEnabled());
        QVERIFY(QFile::exists(QDir(ws).filePath(QStringLiteral("done/a.json"))));
        QVERIFY(QFile::exists(QDir(ws).filePath(QStringLiteral("error/c.json"))));
    }

    void runSelectedAndRunAllOnNothing()
    {
        ServerStandIn standIn("exit 0\n");
        LabelServerManager server(nullptr, standIn.folder());
        AutomationDialog dialog(mPlugins->manager(), nullptr, &server);
        QVERIFY(selectPlugin(&dialog, QLatin1String(kHotFolder)));
        QTemporaryDir dir;
        widget<QLineEdit>(&dialog, "workspaceEdit")->setText(dir.path());
        RecordingPrompter prompter;

        // Both buttons work here only because nothing has been scanned yet; the scan made by Run
        // All disables them.
        click(&dialog, "runSelectedButton");
        click(&dialog, "runAllButton");
        QCOMPARE(prompter.calls.size(), 2);
        QCOMPARE(prompter.calls.at(0).icon, QMessageBox::Information);
        QCOMPARE(prompter.calls.at(0).title, QStringLiteral("Automation"));
        QCOMPARE(prompter.calls.at(0).text, QStringLiteral("Select one or more jobs to run."));
        QCOMPARE(prompter.calls.at(1).icon, QMessageBox::Information);
        QCOMPARE(prompter.calls.at(1).title, QStringLiteral("Automation"));
        QCOMPARE(prompter.calls.at(1).text, QStringLiteral("No pending jobs found."));
        // One scan line for two clicks: Run Selected asks for a selection without scanning, while
        // Run All scans first when the list is empty and reports only then.
        QCOMPARE(logMessages(&dialog), QStringList{QStringLiteral("[SCAN] 0 pending job(s) found in ") + dir.path()});

        // Only the selected job runs.
        QVERIFY(writeFile(dir.filePath(QStringLiteral("incoming/x.json")), automationJob("1")));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("incoming/y.json")), automationJob("1")));
        // Finding jobs enables the Run buttons again, without which the click on Run Selected
        // below would do nothing.
        click(&dialog, "scanButton");
        auto *list = widget<QListWidget>(&dialog, "jobList");
        QCOMPARE(list->count(), 2);
        // The second item is "y", as the list is in the order of the names.
        list->item(1)->setSelected(true);
        widget<ToolLogView>(&dialog, "logView")->clear();
        click(&dialog, "runSelectedButton");
        // Only "y" has left the incoming folder, so the scan after the run still finds "x".
        QCOMPARE(logMessages(&dialog),
                 (QStringList{QStringLiteral("[OK]    Job y"), QStringLiteral("Done \u2014 1 succeeded, 0 failed."),
                              QStringLiteral("[SCAN] 1 pending job(s) found in ") + dir.path()}));
        QCOMPARE(list->count(), 1);
    }

    // Another plugin empties the list; the Run buttons keep their state.
    void choosingAnotherPlugin()
    {
        ServerStandIn standIn("exit 0\n");
        LabelServerManager server(nullptr, standIn.folder());
        AutomationDialog dialog(mPlugins->manager(), nullptr, &server);
        QVERIFY(selectPlugin(&dialog, QLatin1String(kHotFolder)));
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath(QStringLiteral("incoming/x.json")), automationJob("1")));
        widget<QLineEdit>(&dialog, "workspaceEdit")->setText(dir.path());
        click(&dialog, "scanButton");
        QCOMPARE(widget<QListWidget>(&dialog, "jobList")->count(), 1);
        QVERIFY(selectPlugin(&dialog, QStringLiteral("CLI Automation")));
        QCOMPARE(widget<QListWidget>(&dialog, "jobList")->count(), 0);
        // The dialog's own job list is emptied together with the visible one, so no job of the
        // former plugin is left to be handed to the new one.
        QVERIFY(dialog.pendingJobs().isEmpty());
        QCOMPARE(widget<QLabel>(&dialog, "typeLabel")->text(), QStringLiteral("cli"));
        // Still enabled from the scan that found one job, although the list is now empty.
        QVERIFY(widget<QPushButton>(&dialog, "runAllButton")->isEnabled());
        QVERIFY(widget<QPushButton>(&dialog, "runSelectedButton")->isEnabled());

        // And disabled ones stay disabled.
        QTemporaryDir empty;
        QVERIFY(selectPlugin(&dialog, QLatin1String(kHotFolder)));
        widget<QLineEdit>(&dialog, "workspaceEdit")->setText(empty.path());
        // An empty result disables the buttons, which sets up the opposite case for the next
        // change of plugin.
        click(&dialog, "scanButton");
        QVERIFY(!widget<QPushButton>(&dialog, "runAllButton")->isEnabled());
        QVERIFY(selectPlugin(&dialog, QStringLiteral("CLI Automation")));
        QVERIFY(!widget<QPushButton>(&dialog, "runAllButton")->isEnabled());
        QVERIFY(!widget<QPushButton>(&dialog, "runSelectedButton")->isEnabled());
    }

    void serverProgramMissing()
    {
        QTemporaryDir empty;
        LabelServerManager server(nullptr, empty.path());
        AutomationDialog dialog(mPlugins->manager(), nullptr, &server);
        RecordingPrompter prompter;
        // The workspace field is left as the dialog filled it, so the click gets past the blank
        // check and as far as the search for the program.
        click(&dialog, "startServerButton");
        QCOMPARE(prompter.calls.size(), 1);
        QCOMPARE(prompter.calls.first().icon, QMessageBox::Warning);
        QCOMPARE(prompter.calls.first().title, QStringLiteral("Label Server"));
        QCOMPARE(prompter.calls.first().text,
                 QStringLiteral("orvo-label-server was not found next to this application or in the build folder."));
        // The program is looked for before anything is logged, so there is no "Starting" line for
        // a start that could not be tried.
        QVERIFY(logMessages(&dialog).isEmpty());
    }

    void serverCannotStart()
    {
        ServerStandIn standIn("");
        // Replaces the script by bytes that are no program and have no interpreter line. The file
        // keeps its name and its execute permission, so it is found and the start is tried, but
        // the system cannot run it.
        QFile file(standIn.program());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The length is given as 10: three single bytes and the seven letters of "garbage".
        file.write(QByteArray("\x7f\x01\x02garbage", 10));
        file.close();
        LabelServerManager server(nullptr, standIn.folder());
        AutomationDialog dialog(mPlugins->manager(), nullptr, &server);
        QTemporaryDir dir;
        // Two levels that do not exist yet; the dialog creates them before it tries to start the
        // server.
        const QString ws = dir.filePath(QStringLiteral("new/ws"));
        widget<QLineEdit>(&dialog, "workspaceEdit")->setText(ws);
        click(&dialog, "startServerButton");
        QVERIFY(QFileInfo(ws).isDir());
        const QStringList messages = logMessages(&dialog);
        // No "Stopped" line follows, since a server that never ran has no exit code to report.
        QCOMPARE(messages.size(), 3);
        QCOMPARE(messages.at(0), QStringLiteral("[SERVER] Starting ") + QFileInfo(standIn.program()).canonicalFilePath());
        QCOMPARE(messages.at(1), QStringLiteral("[SERVER] Workspace: ") + ws);
        // The reason is worded by the system, so it is compared with the manager's own text and
        // not written out here.
        QCOMPARE(messages.at(2), QStringLiteral("[SERVER] Failed to start: ") + server.errorString());
        QCOMPARE(widget<QLabel>(&dialog, "statusLabel")->text(), QStringLiteral("Stopped"));
        QVERIFY(widget<QPushButton>(&dialog, "startServerButton")->isEnabled());
    }

    // A stand-in prints markup-like text in chunks and crashes.
    void serverOutputAndCrash()
    {
        // The pauses make the output arrive in separate reads, so "par" and "tial" cannot be
        // joined by chance. At the end the shell sends itself a signal that kills it.
        ServerStandIn standIn("printf '<b>a</b> & b\\r\\n\\r\\n'\nsleep 0.3\nprintf 'par'\nsleep 0.3\nprintf 'tial\\n'\n"
                              "sleep 0.3\nkill -SEGV $$\n");
        LabelServerManager server(nullptr, standIn.folder());
        // Connected before the start, so that no signal is missed.
        ServerSignalLog signalLog(&server);
        AutomationDialog dialog(mPlugins->manager(), nullptr, &server);
        QTemporaryDir dir;
        widget<QLineEdit>(&dialog, "workspaceEdit")->setText(dir.path());
        click(&dialog, "startServerButton");
        // Read without waiting: the click returns with the server running and the label already
        // changed.
        QCOMPARE(widget<QLabel>(&dialog, "statusLabel")->text(), QStringLiteral("Running"));
        QVERIFY(!widget<QPushButton>(&dialog, "startServerButton")->isEnabled());
        QVERIFY(widget<QPushButton>(&dialog, "stopServerButton")->isEnabled());
        // Runs the event loop until the label changes, which is also what lets the output and the
        // end of the process be noticed.
        QTRY_COMPARE(widget<QLabel>(&dialog, "statusLabel")->text(), QStringLiteral("Stopped"));
        const QStringList stops = signalLog.startingWith(QStringLiteral("stopped:"));
        QCOMPARE(stops.size(), 1);
        // Skips the "Starting" and "Workspace" lines. The exit code is taken from the recorded
        // signal by cutting off the eight characters of "stopped:", since its value after a crash
        // depends on the platform.
        QCOMPARE(logMessages(&dialog).mid(2),
                 (QStringList{QStringLiteral("[SERVER] <b>a</b> & b"), QStringLiteral("[SERVER] "),
                              QStringLiteral("[SERVER] par"), QStringLiteral("[SERVER] tial"),
                              QStringLiteral("[SERVER] Stopped with exit code ") + stops.first().mid(8)}));
        QVERIFY(widget<QPushButton>(&dialog, "startServerButton")->isEnabled());
        QVERIFY(!widget<QPushButton>(&dialog, "stopServerButton")->isEnabled());
    }

    // The stop is logged once, also when the server has to be killed; Start
    // while running does nothing.
    void stopAStubbornServer()
    {
        // Adds its arguments to a file, one on each line, then ignores the terminate signal and
        // loops for ever. As it appends, a second start would double the lines.
        ServerStandIn standIn("printf '%s\\n' \"$@\" >> \"$(dirname \"$0\")/args\"\ntrap '' TERM\n"
                              "while :; do sleep 0.1; done\n");
        LabelServerManager server(nullptr, standIn.folder());
        AutomationDialog dialog(mPlugins->manager(), nullptr, &server);
        QTemporaryDir dir;
        widget<QLineEdit>(&dialog, "workspaceEdit")->setText(dir.path());
        click(&dialog, "startServerButton");
        QVERIFY(server.isRunning());
        // Called directly, because the Start button is disabled while the server runs.
        dialog.onStartServer();
        // The switch for the workspace, its path and four more switches make six lines; twelve
        // would mean two starts.
        QTRY_COMPARE(standIn.lines(QStringLiteral("args")).size(), 6);
        QCOMPARE(logMessages(&dialog).size(), 2);

        click(&dialog, "stopServerButton");
        // The script ignores the polite request, so this state is reached only once the process
        // has been killed.
        QTRY_COMPARE(widget<QLabel>(&dialog, "statusLabel")->text(), QStringLiteral("Stopped"));
        // Leaves time for a second stop report, which the count below would then reveal.
        QTest::qWait(200);
        const QStringList messages = logMessages(&dialog);
        QCOMPARE(messages.size(), 4);
        QCOMPARE(messages.at(2), QStringLiteral("[SERVER] Stopping"));
        // The code after a kill is not fixed, so only the words before it are compared.
        QVERIFY(messages.at(3).startsWith(QStringLiteral("[SERVER] Stopped with exit code ")));
        QCOMPARE(standIn.lines(QStringLiteral("args")).size(), 6);
        // With nothing running, Stop adds neither a "Stopping" nor a "Stopped" line.
        dialog.onStopServer();
        QCOMPARE(logMessages(&dialog).size(), 4);
    }
};

// The meta-object code is included below because classes with Q_OBJECT are declared in this source
// file and not in a header.
ORVO_TEST_MAIN(TestAutomationDialog)
#include "tst_automation_dialog.moc"
