// The production queue audit dialog driven offscreen: opening through the
// Tools command over the build's queue plugin, the tables, filters, details,
// log view, copy and open buttons, refresh and the operations' frame.

#include "production/ProductionQueueAudit.h"
#include "production/ProductionQueueAuditDialog.h"
#include "production/ProductionWorkspace.h"
#include "services/Opener.h"
#include "services/PluginCommandFrame.h"
#include "services/ServerWorkspace.h"
#include "tests/support/RecordingPrompter.h"
#include "tests/support/TestMain.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QScreen>

using namespace vestra;

namespace {

// The expected title of the chooser, the dialog window and the boxes that concern the whole audit;
// boxes raised by a single button carry that button's own title instead.
const QString kTitle = QStringLiteral("Production Queue Audit");

// Creates the missing parent folders, so a test can lay out a workspace just by naming files. A
// failed QVERIFY in here returns from this helper only; the calling test is marked failed but goes
// on.
void writeFile(const QString &path, const QByteArray &bytes, int ageSeconds = 0)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    // The file is opened a second time because writing sets the modification time to now, so the
    // older time has to be set after the content is closed. ReadWrite keeps the bytes just
    // written, where WriteOnly would truncate them. An age of 0 leaves the current time in place.
    if (ageSeconds > 0) {
        QVERIFY(file.open(QIODevice::ReadWrite));
        file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-ageSeconds), QFileDevice::FileModificationTime);
    }
}

// Printer checks answer at once with fixed text.
struct QuickPrinterChecks
{
    // The probe runner is global, so this object has to exist before a dialog runs its printer
    // checks and has to live as long as that dialog is in use.
    QuickPrinterChecks()
    {
        setProbeRunner([](const QString &, const QStringList &arguments, int) {
            ProbeOutcome outcome;
            outcome.finished = true;
            outcome.exitCode = 0;
            // Echoing the arguments lets a test see which check ran: "-W", "not-completed" and
            // "-o" come back as "lpstat -W not-completed -o", the ending that the diagnostic test
            // looks for.
            outcome.standardOutput = "lpstat " + arguments.join(' ').toUtf8();
            return outcome;
        });
    }
    // An empty function removes the fixed answers, so they do not reach into the next test even
    // when a check fails and the test returns early.
    ~QuickPrinterChecks() { setProbeRunner({}); }
};

// A stand-in audit plugin whose results the test sets.
class ScriptedAuditPlugin : public QObject, public orvo::plugins::IAutomationPlugin
{
    Q_OBJECT
    Q_INTERFACES(orvo::plugins::IPlugin orvo::plugins::IAutomationPlugin)

public:
    QString id() const override { return QStringLiteral("test.audit"); }
    QString name() const override { return QStringLiteral("Audit"); }
    QString version() const override { return QStringLiteral("1.0.0"); }
    QString type() const override { return QStringLiteral("automation"); }
    bool initialize(orvo::plugins::PluginContext *) override { return true; }
    void shutdown() override {}
    QStringList capabilities() const override { return {}; }
    QString automationType() const override { return QStringLiteral("audit"); }
    // The folder argument is ignored: the report is whatever the test last put in next. Its
    // success flag is also the return value, so a test switches between a good and a failed audit
    // by that one field.
    bool prepareWorkspace(const QString &, orvo::plugins::AutomationResult &result) override
    {
        ++calls;
        result = next;
        return result.success;
    }
    // The job side of the interface has to be implemented but stays inert; only prepareWorkspace
    // feeds these tests.
    QList<orvo::plugins::AutomationJob> pendingJobs(const QString &) const override { return {}; }
    bool processJob(const orvo::plugins::AutomationJob &, orvo::plugins::AutomationResult &) override { return false; }

    // Stays in force until it is replaced, so two refreshes in a row receive the same report.
    orvo::plugins::AutomationResult next;
    int calls = 0;
};

// Builds a successful report with one file per queue, in the order of the names. The name
// "print-spool.hold" gives a queue of that name holding "print-spool.hold.json" at
// "/w/print-spool.hold". No jobId is set, and nothing has to exist on disk.
orvo::plugins::AutomationResult reportWithQueues(const QStringList &names)
{
    QVariantList queues;
    for (const QString &name : names) {
        queues << QVariantMap{{"name", name}, {"path", name}, {"count", 1},
                              {"files", QVariantList{QVariantMap{{"fileName", name + ".json"}, {"path", "/w/" + name}}}}};
    }
    orvo::plugins::AutomationResult result;
    result.success = true;
    result.metadata.insert("queues", queues);
    return result;
}

// Reaches the dialog's widgets by object name, so renaming a widget in the dialog breaks these
// lookups at run time and not at compile time. findChild gives null for an unknown name, and most
// helpers dereference the result at once.
struct Dialog
{
    // Not owned. It is null when the qobject_cast at the call site fails.
    ProductionQueueAuditDialog *d;
    explicit Dialog(ProductionQueueAuditDialog *dialog) : d(dialog) {}
    QTableWidget *table(const char *name) const { return d->findChild<QTableWidget *>(name); }
    QPushButton *button(const char *name) const { return d->findChild<QPushButton *>(name); }
    QLineEdit *edit(const char *name) const { return d->findChild<QLineEdit *>(name); }
    QComboBox *filter() const { return d->findChild<QComboBox *>("queueFilter"); }
    QCheckBox *selectedOnly() const { return d->findChild<QCheckBox *>("selectedJobOnly"); }
    QString summary() const { return d->findChild<QLabel *>("summaryLabel")->text(); }
    QString details() const { return d->findChild<QPlainTextEdit *>("jobDetails")->toPlainText(); }
    QTableWidget *jobs() const { return table("jobsTable"); }
    // Column 3 holds the file name. Gives the first match or -1, and has to be asked again after a
    // refresh, because a row number from before may then belong to another job.
    int rowOfFile(const QString &fileName) const
    {
        for (int r = 0; r < jobs()->rowCount(); ++r) {
            if (jobs()->item(r, 3)->text() == fileName)
                return r;
        }
        return -1;
    }
    // The job search and the queue filter hide rows without removing them, so rowCount() stays the
    // same and only isRowHidden() tells what the user sees.
    QStringList visibleFiles() const
    {
        QStringList files;
        for (int r = 0; r < jobs()->rowCount(); ++r) {
            if (!jobs()->isRowHidden(r))
                files << jobs()->item(r, 3)->text();
        }
        return files;
    }
    // Reads every row, hidden or not. That suits the log table, whose filters change the row count
    // itself. Each cell read must have an item.
    QStringList column(const char *name, int c) const
    {
        QStringList cells;
        for (int r = 0; r < table(name)->rowCount(); ++r)
            cells << table(name)->item(r, c)->text();
        return cells;
    }
};

} // namespace

// The tests reach the dialog in two ways. Those that go through toolsProductionQueueAudit use the
// plugin found in the plugin folders: the prompter answers the folder chooser, then runs the
// test's checks in place of the modal dialog. The others construct the dialog directly over a
// ScriptedAuditPlugin and call refreshProductionQueueAudit themselves, which lets them choose each
// report exactly. Printer checks are replaced in both cases.
class TestProductionQueueAuditDialog : public QObject
{
    Q_OBJECT

    QStringList mPermissionAsks;

private slots:
    // Besides running once at the start, this is called again by openingStops to put the granting
    // permission check back after that test has swapped in a refusing one.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("ORVO"));
        QCoreApplication::setApplicationName(QStringLiteral("orvo-quillmark"));
        // Grants every request and records it as "permission|label", so a test can check both
        // parts in one string.
        setProductionPermissionCheck([this](QWidget *, const QString &permission, const QString &label) {
            mPermissionAsks << permission + '|' + label;
            return true;
        });
    }
    // The installed check captures this object, so it is removed before the object goes away.
    void cleanupTestCase() { setProductionPermissionCheck({}); }

    void openingStops();
    void emptyFolderBecomesWorkspace();
    void tablesFiltersAndDetails();
    void logViewAndButtons();
    void refreshKeepsOrFallsBack();
    void operationsFrame();
};

// Walks through the points where the command ends before a dialog appears, in the order it reaches
// them: permission, folder chooser, plugin lookup, first audit. Each block has its own prompter,
// so its call list starts empty.
void TestProductionQueueAuditDialog::openingStops()
{
    QTemporaryDir dir;
    QuickPrinterChecks checks;
    {
        // Refused by the gate: nothing asked.
        setProductionPermissionCheck([](QWidget *, const QString &, const QString &) { return false; });
        RecordingPrompter prompter;
        toolsProductionQueueAudit(nullptr);
        QVERIFY(prompter.calls.isEmpty());
        // Later blocks and tests need the permission granted again.
        initTestCase();
    }
    {
        // The chooser starts in the default workspace; cancelled, nothing more.
        mPermissionAsks.clear();
        // No path is queued as an answer, which the prompter treats as a cancelled chooser.
        RecordingPrompter prompter;
        toolsProductionQueueAudit(nullptr);
        QCOMPARE(mPermissionAsks, QStringList{"production|Production Queue Audit"});
        QCOMPARE(prompter.calls.size(), 1);
        QCOMPARE(prompter.calls.first().kind, QStringLiteral("existingDirectory"));
        QCOMPARE(prompter.calls.first().title, kTitle);
        QCOMPARE(prompter.calls.first().detail, defaultServerWorkspace());
        // Offering the default workspace must not create it. The check holds only where that
        // folder did not exist before the run.
        QVERIFY(!QFileInfo::exists(defaultServerWorkspace()));
    }
    {
        // No plugin in the plugin folders.
        setPluginSearchPathsOverride({dir.filePath("no-plugins")});
        RecordingPrompter prompter;
        prompter.answerPath(dir.filePath("ws"));
        toolsProductionQueueAudit(nullptr);
        // Reset before the checks and not after them: a failing QCOMPARE returns at once and would
        // leave the override in place for the tests that follow.
        setPluginSearchPathsOverride({});
        QCOMPARE(prompter.callsOf("message").size(), 1);
        const PromptCall box = prompter.callsOf("message").first();
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.title, kTitle);
        QCOMPARE(box.text, QStringLiteral("The production queue audit plugin is not available."));
        QVERIFY(prompter.callsOf("exec").isEmpty());
        // The plugin is looked up before the workspace is touched, so the chosen folder has not
        // been created.
        QVERIFY(!QFileInfo::exists(dir.filePath("ws")));
    }
    {
        // The first audit fails: its error, no dialog.
        writeFile(dir.filePath("plain-file"), "x");
        RecordingPrompter prompter;
        prompter.answerPath(dir.filePath("plain-file/ws"));
        toolsProductionQueueAudit(nullptr);
        QCOMPARE(prompter.callsOf("message").size(), 1);
        QCOMPARE(prompter.callsOf("message").first().icon, QMessageBox::Critical);
        QCOMPARE(prompter.callsOf("message").first().text, QStringLiteral("Could not create production workspace."));
        QVERIFY(prompter.callsOf("exec").isEmpty());
    }
}

// Opens the command on an empty folder and checks the dialog's initial state, its layout at the
// initial size, and the folders that the audit creates.
void TestProductionQueueAuditDialog::emptyFolderBecomesWorkspace()
{
    QTemporaryDir dir;
    QuickPrinterChecks checks;
    RecordingPrompter prompter;
    prompter.answerPath(dir.path());
    bool ran = false;
    // The callback stands in for the modal loop: it receives the dialog, and its return value is
    // the dialog's result.
    prompter.answerDialog([&](QDialog *dialog) {
        // QVERIFY and QCOMPARE leave a function with a plain return, which does not compile in a
        // lambda that returns int. The inner void lambda takes that return, so after a failed
        // check the outer one still ends the dialog with Rejected.
        [&] {
        ran = true;
        Dialog d(qobject_cast<ProductionQueueAuditDialog *>(dialog));
        // Checked first because the helpers below dereference this pointer.
        QVERIFY(d.d);
        QCOMPARE(dialog->windowTitle(), kTitle);
        // The preferred size is cut to the screen in each direction: on an available area of 800
        // by 800 the expected size is 800 by 760.
        QCOMPARE(dialog->size(), QSize(1180, 760).boundedTo(QGuiApplication::primaryScreen()->availableGeometry().size()));
        // The exposure and viewport checks further down need a window that is shown and laid out.
        d.d->show();
        QCOMPARE(d.summary(), "Workspace: " + dir.path()
                                  + "\nQueued: 0 | Waiting scheduled: 0 | Processing: 0 | Errors: 0 | "
                                    "Held: 0 | Stale processing: 0");
        // An empty queue is listed too, with "0" as its count and "-" in column 3.
        QCOMPARE(d.table("queuesTable")->rowCount(), 20);
        QCOMPARE(d.column("queuesTable", 3), QStringList(20, "-"));
        QCOMPARE(d.column("queuesTable", 2), QStringList(20, "0"));
        QCOMPARE(d.column("queuesTable", 0).first(), QStringLiteral("automation.incoming"));
        QCOMPARE(d.column("queuesTable", 1).last(), QStringLiteral("reprint"));
        QCOMPARE(d.jobs()->rowCount(), 0);
        QCOMPARE(d.table("staleTable")->rowCount(), 0);
        QCOMPARE(d.table("logsTable")->rowCount(), 0);
        // The 20 queues plus the entry for all queues at index 0.
        QCOMPARE(d.filter()->count(), 21);
        // One row for each of the four printer checks, all OK because the replaced runner reports
        // exit code 0.
        QCOMPARE(d.column("printerStatusTable", 1), QStringList(4, "OK"));
        QCOMPARE(d.jobs()->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(d.table("queuesTable")->editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(!d.jobs()->verticalHeader()->isVisible());
        QVERIFY(d.jobs()->horizontalHeader()->stretchLastSection());
        QCOMPARE(d.edit("jobSearch")->placeholderText(), QStringLiteral("Search jobs, files, paths..."));
        QCOMPARE(d.edit("logSearch")->placeholderText(), QStringLiteral("Search logs, jobs, paths..."));
        // At the initial size the jobs table shows eight rows at the least;
        // what does not fit scrolls, and Close stays in view.
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QVERIFY(d.jobs()->viewport()->height() >= 8 * d.jobs()->verticalHeader()->defaultSectionSize());
        auto *close = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close);
        // The button's rectangle is mapped into the dialog's coordinates, since its own position
        // is relative to its parent. It must lie wholly inside the dialog.
        QVERIFY(dialog->rect().contains(QRect(close->mapTo(dialog, QPoint()), close->size())));
        dialog->grab().save(QStringLiteral(ORVO_BINARY_DIR "/production-queue-audit-empty.png"));
        }();
        return int(QDialog::Rejected);
    });
    toolsProductionQueueAudit(nullptr);
    // Without this the test would pass even if the dialog never opened, as the checks inside the
    // callback would simply not run.
    QVERIFY(ran);
    for (const char *folder : {"automation/incoming", "automation/reprint", "print-spool/deleted", "retry", "logs"})
        QVERIFY2(QFileInfo(dir.filePath(folder)).isDir(), folder);
}

// Covers each kind of job file in one workspace. The file ages are set apart on purpose, since
// both the row order and the stale check depend on them.
void TestProductionQueueAuditDialog::tablesFiltersAndDetails()
{
    QTemporaryDir dir;
    const QString ws = dir.path();
    writeFile(ws + "/automation/incoming/J.json", "{\"jobId\":\"job-j\",\"printer\":\"Office\",\"b\":1,\"a\":2}", 60);
    // A start time far in the future makes the job wait. It still counts as queued, so the summary
    // shows two queued jobs, J and W, and one waiting.
    writeFile(ws + "/automation/incoming/W.json", "{\"scheduledAt\":\"2099-01-01T00:00:00Z\"}", 30);
    // An hour without change in processing makes the job stale. It is counted under both
    // Processing and Stale processing.
    writeFile(ws + "/automation/processing/S.json", "{\"jobId\":\"stale\"}", 3600);
    writeFile(ws + "/print-spool/hold/X.pdf.job.json",
              "{\"format\":\"ORVO_FILE_PRINT_JOB\",\"dispatchStatus\":\"ready-for-rip\"}", 10);
    // Valid JSON but not an object, so it has no fields to show; the job is listed all the same.
    writeFile(ws + "/print-spool/done/Y.pdf.job.json", "[1,2]", 5);
    writeFile(ws + "/automation/error/T.json", "plain text, not JSON", 1);
    QuickPrinterChecks checks;
    RecordingPrompter prompter;
    prompter.answerPath(ws);
    prompter.answerDialog([&](QDialog *dialog) {
        [&] {
        Dialog d(qobject_cast<ProductionQueueAuditDialog *>(dialog));
        // Skips the first line, which names the workspace.
        QCOMPARE(d.summary().section('\n', 1),
                 QStringLiteral("Queued: 2 | Waiting scheduled: 1 | Processing: 1 | Errors: 1 | Held: 1 | "
                                "Stale processing: 1"));
        QCOMPARE(d.jobs()->rowCount(), 6);
        // Rows are grouped by queue. Within incoming, W at 30 seconds comes before J at 60
        // seconds, although J is first by name.
        QCOMPARE(d.visibleFiles(), (QStringList{"W.json", "J.json", "S.json", "T.json", "Y.pdf.job.json",
                                                "X.pdf.job.json"}));
        const int j = d.rowOfFile("J.json");
        // The first column's item carries the queue key and the full path as data, so code can
        // identify a job without parsing the visible text.
        QCOMPARE(d.jobs()->item(j, 0)->data(QueueKeyRole).toString(), QStringLiteral("automation.incoming"));
        QCOMPARE(d.jobs()->item(j, 0)->data(JobPathRole).toString(), ws + "/automation/incoming/J.json");
        QCOMPARE(d.jobs()->item(j, 2)->text(), QStringLiteral("job-j"));
        QCOMPARE(d.jobs()->item(j, 5)->text(), QStringLiteral("Office"));
        const int w = d.rowOfFile("W.json");
        QCOMPARE(d.jobs()->item(w, 1)->text(), QStringLiteral("waiting"));
        QCOMPARE(d.jobs()->item(w, 1)->toolTip(), QStringLiteral("scheduledAtInFuture"));
        // The time is shown in a uniform form with milliseconds, while the file has none.
        QCOMPARE(d.jobs()->item(w, 8)->text(), QStringLiteral("2099-01-01T00:00:00.000Z"));
        QCOMPARE(d.jobs()->item(d.rowOfFile("X.pdf.job.json"), 6)->text(), QStringLiteral("ready-for-rip"));
        QCOMPARE(d.column("staleTable", 1), QStringList{"S.json"});
        QCOMPARE(d.column("staleTable", 0), QStringList{"automation.processing"});

        // Details: none yet, then the selected job indented, arrays, plain text.
        QCOMPARE(d.details(), QString());
        d.jobs()->setCurrentCell(j, 0);
        // The keys come out sorted, because QJsonObject keeps them so: the file has jobId,
        // printer, b, a.
        QCOMPARE(d.details(), QStringLiteral("{\n    \"a\": 2,\n    \"b\": 1,\n    \"jobId\": \"job-j\",\n"
                                             "    \"printer\": \"Office\"\n}\n"));
        d.jobs()->setCurrentCell(d.rowOfFile("Y.pdf.job.json"), 0);
        QCOMPARE(d.details(), QStringLiteral("[\n    1,\n    2\n]\n"));
        d.jobs()->setCurrentCell(d.rowOfFile("T.json"), 0);
        QCOMPARE(d.details(), QStringLiteral("plain text, not JSON"));

        // Search and queue filter.
        QTest::keyClicks(d.edit("jobSearch"), "OFFICE");
        QCOMPARE(d.visibleFiles(), QStringList{"J.json"});
        // The blanks around the word are dropped before matching; with them kept, neither row
        // would be found.
        d.edit("jobSearch")->setText("  incoming ");
        QCOMPARE(d.visibleFiles(), (QStringList{"W.json", "J.json"}));
        d.edit("jobSearch")->clear();
        // Entries are found by their queue key, so the test does not depend on their position or
        // label.
        d.filter()->setCurrentIndex(d.filter()->findData("print-spool.hold"));
        QCOMPARE(d.visibleFiles(), QStringList{"X.pdf.job.json"});
        // The hidden current row still counts as selected.
        QCOMPARE(d.details(), QStringLiteral("plain text, not JSON"));
        d.filter()->setCurrentIndex(0);
        QCOMPARE(d.visibleFiles().size(), 6);

        // The diagnostic lists hidden rows too.
        d.edit("jobSearch")->setText("job-j");
        d.button("copyDiagnosticButton")->click();
        const QString diagnostic = QGuiApplication::clipboard()->text();
        QVERIFY(diagnostic.startsWith("Production Queue Audit diagnostic\nWorkspace: " + ws + "\nGenerated: "));
        // These headings also give the order of the job table's columns, which the tests address
        // by number: 3 is the file, 5 the printer, 6 the spooler state and 8 the earliest start.
        QVERIFY(diagnostic.contains("\n\nOperator jobs\nQueue\tState\tJob\tFile\tBackend job\tPrinter\tSpooler\t"
                                    "Age (s)\tNot before\tPath\n"));
        QVERIFY(diagnostic.contains("\tS.json\t"));
        QVERIFY(diagnostic.endsWith("\nOpen jobs\tOK\tlpstat -W not-completed -o"));
        d.button("copyPrinterStatusButton")->click();
        QCOMPARE(QGuiApplication::clipboard()->text().split('\n').first(), QStringLiteral("Check\tStatus\tOutput"));
        // One heading and four checks make five lines, with four breaks between them and none at
        // the end.
        QCOMPARE(QGuiApplication::clipboard()->text().count('\n'), 4);
        }();
        return int(QDialog::Rejected);
    });
    toolsProductionQueueAudit(nullptr);
    QCOMPARE(prompter.callsOf("exec").size(), 1);
    QVERIFY(prompter.callsOf("message").isEmpty());
}

// Tests how log lines are matched to the selected job, using a scripted report so that the rows
// and lines are known exactly.
void TestProductionQueueAuditDialog::logViewAndButtons()
{
    QTemporaryDir dir;
    const QString ws = dir.path();
    const QString held = ws + "/automation/hold/J.json";
    writeFile(held, "{\"jobId\":\"job-j\"}");
    writeFile(ws + "/automation/done/K.json", "{}");
    // Each line stands for one way of matching J.json: by job id, by its path as target, by its
    // file name in free text with other case. One line is not JSON, and the last belongs to
    // another job.
    const QByteArray log =
        "{\"eventType\":\"job.claimed\",\"jobId\":\"job-j\",\"createdAt\":\"2025-05-01T08:00:00.000Z\",\"sourcePath\":\"/elsewhere\"}\n"
        "{\"action\":\"pause\",\"eventType\":\"quill.operator.pause\",\"sourcePath\":\"/w/in/J.json\",\"targetPath\":\""
        + held.toUtf8()
        + "\",\"timestamp\":\"T1\"}\n"
          "not json\n"
          "{\"eventType\":\"note\",\"reason\":\"about j.JSON\",\"status\":\"ok\"}\n"
          "{\"eventType\":\"other\",\"jobId\":\"job-k\"}\n";
    writeFile(ws + "/logs/jobs.jsonl", log);
    QuickPrinterChecks checks;
    ScriptedAuditPlugin plugin;
    // The dialog works with the plugin by pointer, so the plugin is declared first and destroyed
    // last.
    ProductionQueueAuditDialog dialog(ws, &plugin, nullptr);
    Dialog d(&dialog);
    RecordingPrompter prompter;
    RecordingOpener opener;

    // The report as the plugin gives it: the log's JSON lines, oldest first.
    QVariantList logs;
    for (const QByteArray &line : log.split('\n')) {
        // Text that does not parse gives an empty object and is skipped, as is the empty piece
        // after the final line break. Four entries remain.
        const QJsonObject object = QJsonDocument::fromJson(line).object();
        if (!object.isEmpty())
            logs << object.toVariantMap();
    }
    // The order of the queues fixes the rows used below: J.json is row 0 and K.json is row 1.
    plugin.next.metadata = {
        {"queues",
         QVariantList{
             QVariantMap{{"name", "automation.hold"},
                         {"files", QVariantList{QVariantMap{{"fileName", "J.json"}, {"path", held}, {"jobId", "job-j"}}}}},
             QVariantMap{{"name", "automation.done"},
                         {"files", QVariantList{QVariantMap{{"fileName", "K.json"}, {"path", ws + "/automation/done/K.json"}}}}},
         }},
        {"recentLogs", logs}};
    plugin.next.success = true;
    dialog.refreshProductionQueueAudit();
    QCOMPARE(d.table("logsTable")->rowCount(), 4);
    QCOMPARE(d.column("logsTable", 1), (QStringList{"job.claimed", "quill.operator.pause", "note", "other"}));
    // The target path wins where a line has both: the pause line shows the held file and not its
    // source. The first line has only a source, so that is shown.
    QCOMPARE(d.column("logsTable", 5), (QStringList{"/elsewhere", held, "", ""}));
    QCOMPARE(d.column("logsTable", 4), (QStringList{"", "", "ok", ""}));
    // The server's lines carry their time as "createdAt", found by the search too.
    QCOMPARE(d.column("logsTable", 0), (QStringList{"2025-05-01T08:00:00.000Z", "T1", "", ""}));
    QTest::keyClicks(d.edit("logSearch"), "08:00:00");
    QCOMPARE(d.column("logsTable", 1), QStringList{"job.claimed"});
    d.edit("logSearch")->clear();

    // Selected job only: nothing without a selection, then this job's lines.
    d.selectedOnly()->setChecked(true);
    QCOMPARE(d.table("logsTable")->rowCount(), 0);
    d.jobs()->setCurrentCell(0, 0);
    QCOMPARE(d.column("logsTable", 1), (QStringList{"job.claimed", "quill.operator.pause", "note"}));
    // Both filters apply together: of the three lines for this job only the pause line also
    // contains the typed text.
    QTest::keyClicks(d.edit("logSearch"), "PAUSE");
    QCOMPARE(d.column("logsTable", 1), QStringList{"quill.operator.pause"});
    d.edit("logSearch")->clear();
    // K.json has no job id. Lines that lack one too, such as the note, must not match it on that
    // account.
    d.jobs()->setCurrentCell(1, 0);
    QCOMPARE(d.table("logsTable")->rowCount(), 0);
    d.selectedOnly()->setChecked(false);
    QCOMPARE(d.table("logsTable")->rowCount(), 4);

    // Copy and open with a selection.
    d.jobs()->setCurrentCell(0, 0);
    d.button("copyJobPathButton")->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), held);
    d.button("openJobFolderButton")->click();
    QCOMPARE(opener.urls, QList<QUrl>{QUrl::fromLocalFile(ws + "/automation/hold")});

    // Without one: information boxes, nothing copied or opened.
    QGuiApplication::clipboard()->setText("unchanged");
    // A cell of -1, -1 clears the current row, which is what the dialog takes as the selected job.
    d.jobs()->setCurrentCell(-1, -1);
    QCOMPARE(d.details(), QString());
    d.button("copyJobPathButton")->click();
    d.button("openJobFolderButton")->click();
    // Exactly two boxes also shows that the clicks made with a selection raised none.
    QCOMPARE(prompter.calls.size(), 2);
    QCOMPARE(prompter.calls.at(0).title, QStringLiteral("Copy Job Path"));
    QCOMPARE(prompter.calls.at(0).text, QStringLiteral("Select a job first."));
    QCOMPARE(prompter.calls.at(0).icon, QMessageBox::Information);
    QCOMPARE(prompter.calls.at(1).title, QStringLiteral("Open Job Folder"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("unchanged"));
    QCOMPARE(opener.urls.size(), 1);
}

// Checks what survives a refresh: queue filter, search text and current row, first with an
// unchanged report, then a failed one, then a shorter one.
void TestProductionQueueAuditDialog::refreshKeepsOrFallsBack()
{
    QuickPrinterChecks checks;
    ScriptedAuditPlugin plugin;
    ProductionQueueAuditDialog dialog("/w", &plugin, nullptr);
    Dialog d(&dialog);
    RecordingPrompter prompter;
    plugin.next = reportWithQueues({"automation.incoming", "print-spool.hold", "automation.done"});
    dialog.refreshProductionQueueAudit();
    d.filter()->setCurrentIndex(d.filter()->findData("print-spool.hold"));
    // Row 2 is automation.done.json, which the queue filter hides. The row position must be kept
    // even so.
    d.jobs()->setCurrentCell(2, 0);
    // Matches all three files, so only the queue filter narrows the view.
    d.edit("jobSearch")->setText("json");
    QCOMPARE(d.visibleFiles(), QStringList{"print-spool.hold.json"});

    // Still reported: kept, with the row position.
    dialog.refreshProductionQueueAudit();
    QCOMPARE(d.filter()->currentData().toString(), QStringLiteral("print-spool.hold"));
    QCOMPARE(d.jobs()->currentRow(), 2);
    QCOMPARE(d.edit("jobSearch")->text(), QStringLiteral("json"));

    // A failed refresh keeps everything and says why.
    const QString summary = d.summary();
    // A result with neither success nor errors makes the dialog fall back to its own general text.
    plugin.next = {};
    dialog.refreshProductionQueueAudit();
    QCOMPARE(prompter.callsOf("message").size(), 1);
    QCOMPARE(prompter.calls.last().icon, QMessageBox::Warning);
    QCOMPARE(prompter.calls.last().title, kTitle);
    QCOMPARE(prompter.calls.last().text, QStringLiteral("Production queue audit failed."));
    // Success is still unset, so this refresh fails as well; now the errors themselves are shown,
    // one per line.
    plugin.next.errors = QStringList{"first", "second"};
    dialog.refreshProductionQueueAudit();
    QCOMPARE(prompter.calls.last().text, QStringLiteral("first\nsecond"));
    QCOMPARE(d.summary(), summary);
    // Three queues and the entry for all of them.
    QCOMPARE(d.filter()->count(), 4);
    QCOMPARE(d.jobs()->rowCount(), 3);

    // No longer reported: back to all queues; a row that is gone selects nothing.
    plugin.next = reportWithQueues({"automation.incoming"});
    dialog.refreshProductionQueueAudit();
    QCOMPARE(d.filter()->currentIndex(), 0);
    QCOMPARE(d.jobs()->rowCount(), 1);
    QCOMPARE(d.jobs()->currentRow(), -1);
    QVERIFY(dialog.selectedProductionJob().isEmpty());
    QCOMPARE(d.visibleFiles(), QStringList{"automation.incoming.json"});
}

// Takes the operation buttons through each outcome on real files: no selection, refusal, cancelled
// reason, success and failure. The steps build on each other, as the log count further down shows.
void TestProductionQueueAuditDialog::operationsFrame()
{
    QTemporaryDir dir;
    const QString ws = dir.path();
    writeFile(ws + "/automation/incoming/J.json", "{\"jobId\":\"job-j\"}");
    writeFile(ws + "/automation/done/D.json", "{\"jobId\":\"job-d\"}");
    QuickPrinterChecks checks;
    RecordingPrompter prompter;
    prompter.answerPath(ws);
    prompter.answerDialog([&](QDialog *dialog) {
        [&] {
        Dialog d(qobject_cast<ProductionQueueAuditDialog *>(dialog));
        // No selection: every button says so and writes nothing.
        for (const char *name : {"priorityButton", "pauseButton", "resumeButton", "retryButton", "cancelButton",
                                 "reprintButton", "deleteButton", "duplicateButton"}) {
            d.button(name)->click();
            QCOMPARE(prompter.calls.last().text, QStringLiteral("Select a job first."));
            QCOMPARE(prompter.calls.last().icon, QMessageBox::Information);
            QCOMPARE(prompter.calls.last().title, d.button(name)->text());
        }
        QCOMPARE(prompter.callsOf("message").size(), 8);
        // The log file does not exist until an operation has been carried out.
        QVERIFY(!QFileInfo::exists(ws + "/logs/jobs.jsonl"));

        // A refusal: an information box titled with the button.
        d.jobs()->setCurrentCell(d.rowOfFile("D.json"), 0);
        d.button("pauseButton")->click();
        QCOMPARE(prompter.calls.last().title, QStringLiteral("Pause"));
        QCOMPARE(prompter.calls.last().text, QStringLiteral("Pause can only be applied to incoming jobs."));

        // The reason dialog cancelled: nothing changes.
        d.jobs()->setCurrentCell(d.rowOfFile("J.json"), 0);
        // No text answer has been queued yet, so the reason prompt counts as cancelled.
        d.button("pauseButton")->click();
        QCOMPARE(prompter.calls.last().kind, QStringLiteral("text"));
        QCOMPARE(prompter.calls.last().title, QStringLiteral("Pause Job"));
        QCOMPARE(prompter.calls.last().text, QStringLiteral("Reason:"));
        QVERIFY(QFileInfo::exists(ws + "/automation/incoming/J.json"));

        // Answered: moved, and the tables show the new state.
        prompter.answerText(" rush ");
        d.button("pauseButton")->click();
        QVERIFY(QFileInfo::exists(ws + "/automation/hold/J.json"));
        // Looked up again because the successful operation refreshed the tables.
        const int held = d.rowOfFile("J.json");
        QCOMPARE(d.jobs()->item(held, 0)->text(), QStringLiteral("automation.hold"));
        // A single line: neither the refused pause nor the cancelled one was logged.
        QCOMPARE(d.table("logsTable")->rowCount(), 1);
        QCOMPARE(d.table("logsTable")->item(0, 3)->text(), QStringLiteral("pause"));

        // A failure: a warning titled with the button, no refresh.
        QFile::remove(ws + "/automation/done/D.json");
        d.jobs()->setCurrentCell(d.rowOfFile("D.json"), 0);
        d.button("reprintButton")->click();
        QCOMPARE(prompter.calls.last().icon, QMessageBox::Warning);
        QCOMPARE(prompter.calls.last().title, QStringLiteral("Reprint"));
        QCOMPARE(prompter.calls.last().text, QStringLiteral("Selected job file does not exist."));
        // A refresh would have dropped the row, so its presence shows that none took place.
        QVERIFY(d.rowOfFile("D.json") >= 0);
        }();
        return int(QDialog::Rejected);
    });
    toolsProductionQueueAudit(nullptr);
    // Shows that the dialog was opened once, and so that the checks in the callback were reached.
    QCOMPARE(prompter.callsOf("exec").size(), 1);
}

// The moc output is included below because the classes with Q_OBJECT are declared in this source
// file and not in a header.
ORVO_TEST_MAIN(TestProductionQueueAuditDialog)
#include "tst_production_queue_audit_dialog.moc"
