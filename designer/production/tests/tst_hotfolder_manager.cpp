// The hot folder manager: its folder table as plain functions over the six
// fields and a file-system probe, and the dialog driven offscreen.

#include "PackageTestSupport.h"
#include "production/HotfolderManagerDialog.h"
#include "production/ProductionWorkspace.h"
#include "services/Opener.h"
#include "services/ServerWorkspace.h"
#include "tests/support/RecordingPrompter.h"
#include "tests/support/TestMain.h"

#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace vestra;
using namespace packagetest;

namespace {

// The real file system, except for folders named read-only.
class ReadOnlyProbe : public FolderProbe
{
public:
    // Holds clean absolute paths. isWritable() brings its argument to that form before the lookup,
    // so entries must be added in it too.
    QSet<QString> readOnly;
    bool isWritable(const QString &folder) const override
    {
        // Named folders are refused here and all others are left to the real probe. This works for
        // root as well, whom permission bits wouldn't stop.
        return !readOnly.contains(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()))
               && FolderProbe::isWritable(folder);
    }
};

// Makes an empty file and empties one that is already there. The parent folder must exist, or the
// whole test program ends here.
void touch(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
}

// A file that can't be opened reads as empty, the same as a file with no content.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Needs an item in every cell of the column, since each one is used without a null test.
QStringList column(const QTableWidget *table, int c)
{
    QStringList texts;
    for (int r = 0; r < table->rowCount(); ++r)
        texts << table->item(r, c)->text();
    return texts;
}

} // namespace

// The slots share the default workspace on disk, the installed permission check and the clipboard.
// cleanup() resets the first two, while a slot that reads the clipboard fills it first.
class TstHotfolderManager : public QObject
{
    Q_OBJECT

    void checkFreshWorkspace(HotfolderManagerDialog *dialog, RecordingPrompter &prompter)
    {
        // Expects the dialog as it opens on a default workspace where no folder exists yet.
        QCOMPARE(dialog->workspaceEdit->text(), defaultServerWorkspace());
        QCOMPARE(dialog->table->rowCount(), 18);
        QCOMPARE(column(dialog->table, 5), QStringList(18, "Needs create"));
        // Column 3 tells whether the folder is writable. A missing one says "Yes" when it could be
        // made under its parent.
        QCOMPARE(dialog->table->item(0, 3)->text(), QString("Yes"));
        // #fff4cc is the colour 255, 244, 204, which readOnlyFolderIsMarked() checks by its
        // numbers.
        QCOMPARE(dialog->table->item(0, 0)->background().color(), QColor("#fff4cc"));
        QCOMPARE(dialog->summaryLabel->text(), QString("Hotfolder configuration needs attention: 0 empty "
                                                       "paths, 18 missing folders, 0 not writable."));
        dialog->button("Create Missing")->click();
        QCOMPARE(prompter.calls.last().text, QString("18 missing folders created."));
        QCOMPARE(prompter.calls.last().title, QString("Hotfolder Manager"));
        QCOMPARE(prompter.calls.last().icon, QMessageBox::Information);
        // The summary must already be new after the click, with no separate refresh.
        QCOMPARE(dialog->summaryLabel->text(),
                 QString("Hotfolder configuration ready: all folders exist and are writable."));
        QCOMPARE(column(dialog->table, 5), QStringList(18, "Ready"));
        // A ready row has no background brush at all, not a white one.
        QCOMPARE(dialog->table->item(0, 0)->background().style(), Qt::NoBrush);
        // A second click finds nothing to make and still reports, with a count of 0.
        dialog->button("Create Missing")->click();
        QCOMPARE(prompter.calls.last().text, QString("0 missing folders created."));
    }

private slots:
    void initTestCase()
    {
        // Qt builds application data and settings locations from these two names, so they are set
        // before the first test.
        QCoreApplication::setOrganizationName("ORVO");
        QCoreApplication::setApplicationName("orvo-quillmark");
    }

    // Qt Test runs this after each test function, failed ones included, so leftovers don't reach
    // the next one.
    void cleanup()
    {
        // An empty function brings back the default gate. It also drops the lambda from
        // refusedByTheGate(), which refers to a local variable of that slot.
        setProductionPermissionCheck({});
        // Removes the folders and the saved configuration, so the next slot finds no default
        // workspace.
        QDir(defaultServerWorkspace()).removeRecursively();
    }

    void rowsFollowTheFields()
    {
        HotfolderConfig fields = defaultHotfolderConfig("/srv/ws/");
        // The blanks around the path must go while the final slash stays in the first row. The
        // folders below it must still join with a single slash, as in "/srv/ws/config".
        fields.workspacePath = "  /srv/ws/ ";
        fields.ripHotfolder = "  /mnt/rip  ";
        const QList<HotfolderRow> rows = hotfolderRows(fields);
        QCOMPARE(rows.size(), 18);
        QStringList roles, paths;
        for (const HotfolderRow &row : rows)
            roles << row.role, paths << row.path;
        // The order of the rows matters beyond this slot: others reach rows by number, such as 15
        // for the RIP hotfolder and 17 for the logs.
        QCOMPARE(roles, QStringList({"Workspace", "Automation incoming", "Automation retry", "Automation reprint",
                                     "Automation processing", "Automation done", "Automation error",
                                     "Automation hold", "Automation deleted", "Print-spool incoming",
                                     "Print-spool processing", "Print-spool done", "Print-spool error",
                                     "Print-spool hold", "Print-spool deleted", "RIP hotfolder", "Config", "Logs"}));
        // The edited RIP path shows up trimmed, and the fixed folders such as "config" and "logs"
        // follow the workspace path.
        QCOMPARE(paths, QStringList({"/srv/ws/", "/srv/ws/automation/incoming", "/srv/ws/automation/retry",
                                     "/srv/ws/automation/reprint", "/srv/ws/automation/processing",
                                     "/srv/ws/automation/done", "/srv/ws/automation/error", "/srv/ws/automation/hold",
                                     "/srv/ws/automation/deleted", "/srv/ws/print-spool/incoming",
                                     "/srv/ws/print-spool/processing", "/srv/ws/print-spool/done",
                                     "/srv/ws/print-spool/error", "/srv/ws/print-spool/hold",
                                     "/srv/ws/print-spool/deleted", "/mnt/rip", "/srv/ws/config", "/srv/ws/logs"}));

        // No workspace: the fixed folders are relative names.
        fields.workspacePath = " ";
        // Row 4 is a fixed folder. With a blank workspace it must not turn into
        // "/automation/processing" at the root of the file system.
        QCOMPARE(hotfolderRows(fields).at(4).path, QString("automation/processing"));
        QCOMPARE(hotfolderRows(fields).at(0).path, QString());
    }

    // Each path field tells screen readers which folder it holds.
    void pathFieldsAreNamed()
    {
        HotfolderManagerDialog dialog;
        // Pairs the object name of each edit with the caption expected as its accessible name.
        const QList<std::pair<const char *, QString>> fields{
            {"workspace", "Workspace"},
            {"automationIncoming", "Automation incoming"},
            {"automationRetry", "Automation retry"},
            {"automationReprint", "Automation reprint"},
            {"printSpoolIncoming", "Print-spool incoming"},
            {"ripHotfolder", "RIP hotfolder"}};
        for (const auto &[name, caption] : fields) {
            // The edits are looked up by object name, so renaming one in the dialog breaks this
            // test.
            auto *edit = dialog.findChild<QLineEdit *>(QLatin1String(name));
            QVERIFY2(edit, name);
            // Asks the accessibility interface, since that is where a screen reader takes the name
            // from.
            QCOMPARE(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Name), caption);
        }
    }

    void statusOfEachKindOfRow()
    {
        QTemporaryDir dir;
        const QString w = dir.filePath("ws");
        HotfolderConfig fields = defaultHotfolderConfig(w);
        // Also makes the workspace folder itself, which is why row 1 is ready below.
        QVERIFY(QDir().mkpath(w + "/automation/incoming"));
        // Of these three entries only a.json may count as a file: the hidden file and the
        // subfolder are left out, so row 2 shows 1.
        touch(w + "/automation/incoming/a.json");
        touch(w + "/automation/incoming/.hidden.json");
        QVERIFY(QDir().mkpath(w + "/automation/incoming/sub"));
        QVERIFY(QDir().mkpath(w + "/logs"));
        fields.automationRetry = "   ";          // emptied field
        touch(w + "/file-not-folder");
        // A plain file in the folder's place counts as a missing folder. Its parent is writable,
        // so the status is "Needs create".
        fields.automationReprint = w + "/file-not-folder";
        ReadOnlyProbe probe;
        // One marked folder is a row of the table and the other is only a parent of one, which
        // gives the two different "not writable" statuses.
        probe.readOnly << QDir::cleanPath(w + "/logs") << QDir::cleanPath(dir.filePath("locked"));
        QVERIFY(QDir().mkpath(dir.filePath("locked")));
        // Neither "rip" nor "incoming" exists, so the check has to climb two levels to reach the
        // marked folder "locked".
        fields.ripHotfolder = dir.filePath("locked/rip/incoming");

        const HotfolderStatus status = hotfolderStatus(fields, probe);
        // Rows are numbered from 1 here, so row(16) is the RIP hotfolder and row(18) the logs. The
        // table tests count from 0.
        const auto row = [&status](int n) { return status.rows.at(n - 1); };
        QCOMPARE(row(1).status, QString("Ready"));
        QCOMPARE(row(2).status, QString("Ready"));
        QCOMPARE(row(2).files, 1);
        QVERIFY(row(2).exists && row(2).writable);
        // A field of blanks is an empty path, with a status of its own and neither flag set.
        QCOMPARE(row(3).status, QString("Missing path"));
        QVERIFY(!row(3).exists && !row(3).writable);
        QCOMPARE(row(4).status, QString("Needs create"));
        QVERIFY(!row(4).exists && row(4).writable);
        QCOMPARE(row(5).status, QString("Needs create"));
        QCOMPARE(row(16).status, QString("Parent not writable"));
        QVERIFY(!row(16).writable);
        QCOMPARE(row(18).status, QString("Not writable"));
        QVERIFY(row(18).exists && !row(18).writable);
        // Row 3 counts here only, not among the missing or the unwritable folders.
        QCOMPARE(status.emptyPaths, 1);
        QCOMPARE(status.missingFolders, 14); // 4..15 less incoming, 16, 17
        // These are rows 16 and 18. Row 16 also counts as missing, so the three counts can overlap
        // and needn't add up to the number of rows.
        QCOMPARE(status.notWritable, 2);
        QCOMPARE(hotfolderSummary(status), QString("Hotfolder configuration needs attention: 1 empty path, "
                                                   "14 missing folders, 2 not writable."));
    }

    void diagnosticText()
    {
        // The path contains %1 and %2 on purpose: it must come out unchanged, not be taken for
        // placeholders while the text is put together.
        HotfolderConfig fields = defaultHotfolderConfig("/nowhere/100%1 %2");
        fields.printSpoolIncoming.clear();
        ReadOnlyProbe probe;
        // Nothing under "/nowhere" exists, so the nearest existing parent is "/". Marking it makes
        // every row with a path unwritable.
        probe.readOnly << "/";
        const HotfolderStatus status = hotfolderStatus(fields, probe);
        // The time is passed in, so the "Generated" line can be compared exactly, milliseconds
        // included.
        const QString text =
            hotfolderDiagnostic(status, QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9, 123), Qt::UTC));
        const QStringList lines = text.split('\n');
        // Four heading lines, 18 rows, a blank line and the summary make 24 lines, numbered 0 to
        // 23.
        QCOMPARE(lines.size(), 4 + 18 + 2);
        QCOMPARE(lines.at(0), QString("Hotfolder Manager diagnostic"));
        QCOMPARE(lines.at(1), QString("Workspace: /nowhere/100%1 %2"));
        QCOMPARE(lines.at(2), QString("Generated: 2026-03-05T14:07:09.123Z"));
        QCOMPARE(lines.at(3), QString());
        // The tab-separated fields are role, path, existence, writability, file count and status.
        QCOMPARE(lines.at(4), QString("Workspace\t/nowhere/100%1 %2\tmissing\tnot writable\t0\tParent not writable"));
        // Row 9 follows the four heading lines. Its empty path still keeps its place between two
        // tabs, so the fields don't shift.
        QCOMPARE(lines.at(4 + 9), QString("Print-spool incoming\t\tmissing\tnot writable\t0\tMissing path"));
        QCOMPARE(lines.at(22), QString());
        // One of the 18 rows has no path, which leaves 17 that are both missing and not writable.
        // This line uses the fixed "(s)" forms, unlike the dialog's summary.
        QCOMPARE(lines.at(23), QString("Summary: 1 empty path(s), 17 missing folder(s), 17 not writable."));
        QVERIFY(!text.endsWith('\n'));
    }

    void freshHomeCreatesEverything()
    {
        RecordingPrompter prompter;
        // Shows that the answer below ran and got the right kind of dialog. Without it the test
        // could pass with nothing checked.
        bool ran = false;
        // The checks run inside this answer, while the tool's own dialog is still alive.
        prompter.answerDialog([&](QDialog *d) {
            auto *dialog = qobject_cast<HotfolderManagerDialog *>(d);
            ran = dialog;
            if (dialog)
                checkFreshWorkspace(dialog, prompter);
            return 0;
        });
        // A null context must be enough to run the tool, with no main window behind it.
        toolsHotfolderManager(nullptr);
        QVERIFY(ran);
        // A failed QCOMPARE in checkFreshWorkspace() leaves only that helper, so its failure has
        // to be picked up here.
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(QFileInfo(defaultServerWorkspace() + "/rip-hotfolder/incoming").isDir());
        QVERIFY(QFileInfo(defaultServerWorkspace() + "/print-spool/deleted").isDir());
        // Nothing is saved on closing.
        QVERIFY(!QFileInfo::exists(hotfolderConfigFilePath(defaultServerWorkspace())));
    }

    void refusedByTheGate()
    {
        QString asked;
        // Records what was asked and refuses, which pins both the permission name and the label.
        setProductionPermissionCheck([&](QWidget *, const QString &permission, const QString &label) {
            asked = permission + "|" + label;
            return false;
        });
        RecordingPrompter prompter;
        toolsHotfolderManager(nullptr);
        QCOMPARE(asked, QString("configure-hotfolders|Hotfolder Manager"));
        // After a refusal no dialog may have been run.
        QVERIFY(prompter.callsOf("exec").isEmpty());
    }

    void creationFailures()
    {
        QTemporaryDir dir;
        const QString w = dir.filePath("ws");
        touch(dir.filePath("plain-file"));
        RecordingPrompter prompter;
        HotfolderManagerDialog dialog;
        HotfolderConfig fields = defaultHotfolderConfig(w);
        // A plain file can't become a folder, and no folder can be made below it, so these two
        // rows are bound to fail.
        fields.ripHotfolder = dir.filePath("plain-file");
        fields.automationRetry = dir.filePath("plain-file/retry");
        dialog.setFields(fields);
        // The status alone doesn't reveal the obstacle, which shows only when the folder is to be
        // made.
        QCOMPARE(dialog.table->item(15, 5)->text(), QString("Needs create"));

        // No row selected.
        QGuiApplication::clipboard()->setText("before");
        // With no row selected, copying must leave the clipboard as it was.
        dialog.button("Copy Path")->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));
        dialog.button("Create Selected")->click();
        QCOMPARE(prompter.calls.last().text, QString("Select a folder row first."));
        dialog.button("Open Selected")->click();
        // Exactly two messages, one for each of the other buttons, so "Copy Path" stayed silent.
        QCOMPARE(prompter.calls.size(), 2);
        QCOMPARE(prompter.calls.last().text, QString("Select a folder row first."));

        dialog.table->selectRow(15);
        dialog.button("Create Selected")->click();
        // The message names the path of the selected row.
        QCOMPARE(prompter.calls.last().text, "Could not create folder: " + dir.filePath("plain-file"));
        QCOMPARE(prompter.calls.last().icon, QMessageBox::Warning);
        // The path can be copied even though its folder can't be made.
        dialog.button("Copy Path")->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), dir.filePath("plain-file"));

        // One failure must not stop the rest: 18 rows less the 2 blocked ones leave 16 folders.
        // The failures are listed in row order, retry before RIP.
        dialog.button("Create Missing")->click();
        QCOMPARE(prompter.calls.last().icon, QMessageBox::Warning);
        QCOMPARE(prompter.calls.last().text, QString("16 folders created. Could not create:\n%1\n%2")
                                                 .arg(dir.filePath("plain-file/retry"), dir.filePath("plain-file")));
        QCOMPARE(dialog.table->item(5, 5)->text(), QString("Ready")); // refreshed before the message
    }

    void emptiedFieldIsSkipped()
    {
        QTemporaryDir dir;
        RecordingPrompter prompter;
        HotfolderManagerDialog dialog;
        dialog.setFields(defaultHotfolderConfig(dir.filePath("ws")));
        // Setting the text is enough: the table and the summary follow without a button.
        dialog.printSpoolIncomingEdit->setText("  ");
        QCOMPARE(dialog.table->item(9, 5)->text(), QString("Missing path"));
        // 18 rows less the empty one leave 17 missing folders.
        QVERIFY(dialog.summaryLabel->text().contains("1 empty path, 17 missing folders"));
        dialog.button("Create Missing")->click();
        // The empty row is neither made nor reported as a failure.
        QCOMPARE(prompter.calls.last().text, QString("17 missing folders created."));
        QVERIFY(dialog.summaryLabel->text().contains("1 empty path, 0 missing folders"));

        // A field naming the workspace itself: one folder, created and
        // counted once.
        const QString w2 = dir.filePath("ws2");
        dialog.setFields(defaultHotfolderConfig(w2));
        // The trailing blank is trimmed away, so rows 0 and 2 now name the same folder and must
        // show the same status.
        dialog.automationRetryEdit->setText(w2 + " ");
        QCOMPARE(dialog.table->item(2, 5)->text(), dialog.table->item(0, 5)->text());
        dialog.button("Create Missing")->click();
        // 18 rows name 17 different folders, and the count goes by folder.
        QCOMPARE(prompter.calls.last().text, QString("17 missing folders created."));
        QCOMPARE(dialog.table->item(2, 5)->text(), QString("Ready"));
    }

    void readOnlyFolderIsMarked()
    {
        QTemporaryDir dir;
        const QString w = dir.filePath("ws");
        // Creates the workspace folder along the way, so row 0 is ready and serves as the contrast
        // to row 17.
        QVERIFY(QDir().mkpath(w + "/logs"));
        ReadOnlyProbe probe;
        probe.readOnly << QDir::cleanPath(w + "/logs");
        RecordingPrompter prompter;
        // The dialog gets a pointer to the probe. Declared before the dialog, the probe outlives
        // it.
        HotfolderManagerDialog dialog(nullptr, &probe);
        dialog.setFields(defaultHotfolderConfig(w));
        // For row 17 the folder exists, but it isn't writable, and the status names the second
        // fact.
        QCOMPARE(dialog.table->item(17, 2)->text(), QString("Yes"));
        QCOMPARE(dialog.table->item(17, 3)->text(), QString("No"));
        QCOMPARE(dialog.table->item(17, 5)->text(), QString("Not writable"));
        // The colour must cover all six columns of the row, not just the status cell.
        for (int c = 0; c < 6; ++c)
            QCOMPARE(dialog.table->item(17, c)->background().color(), QColor(255, 244, 204));
        QCOMPARE(dialog.table->item(0, 5)->text(), QString("Ready"));
        QCOMPARE(dialog.table->item(0, 0)->background().style(), Qt::NoBrush);
    }

    void saveAndPrepare()
    {
        QTemporaryDir dir;
        const QString w = dir.filePath("ws");
        // The configuration belongs to the default workspace, even when the fields name another
        // one such as w.
        const QString configFile = hotfolderConfigFilePath(defaultServerWorkspace());
        RecordingPrompter prompter;
        HotfolderManagerDialog dialog;
        dialog.setFields(defaultHotfolderConfig(w));

        // A workspace of blanks counts as none. Both buttons must refuse it before they write
        // anything, as the two file checks below confirm.
        dialog.workspaceEdit->setText("   ");
        dialog.button("Save")->click();
        QCOMPARE(prompter.calls.last().text, QString("Workspace path is required."));
        QCOMPARE(prompter.calls.last().icon, QMessageBox::Warning);
        dialog.button("Prepare Folders")->click();
        QCOMPARE(prompter.calls.last().text, QString("Workspace path is required."));
        QVERIFY(!QFileInfo::exists(configFile));
        QVERIFY(!QFileInfo::exists(w));

        dialog.workspaceEdit->setText(w);
        dialog.button("Save")->click();
        QCOMPARE(prompter.calls.last().text, QString("Configuration saved."));
        QCOMPARE(prompter.calls.last().icon, QMessageBox::Information);
        QVERIFY(QFileInfo::exists(configFile));
        // With -r jq prints the bare string without quotes, so it can be compared with the path.
        QCOMPARE(jq(".workspacePath", configFile, {"-r"}), w);
        // True when the keys are stored in sorted order: keys sorts them, while keys_unsorted
        // keeps the order of the file.
        QCOMPARE(jq("keys_unsorted==keys", configFile), QString("true"));
        // "Save" writes the configuration only and makes no folders.
        QVERIFY(!QFileInfo::exists(w + "/logs"));

        // "Prepare Folders" makes the folders and saves as well, so no click on "Save" is needed.
        dialog.button("Prepare Folders")->click();
        QCOMPARE(prompter.calls.last().text, QString("Folders prepared and configuration saved."));
        QCOMPARE(column(dialog.table, 5), QStringList(18, "Ready"));

        // The fifth folder cannot be made: the first four stay, the old
        // configuration stays.
        const QString w2 = dir.filePath("ws2");
        QVERIFY(QDir().mkpath(w2));
        // A plain file named "automation" blocks every folder below it in this workspace.
        touch(w2 + "/automation");
        // Taken before the failing attempt, to compare the file byte for byte afterwards.
        const QByteArray saved = readAll(configFile);
        dialog.workspaceEdit->setText(w2);
        // These three fields point outside the blocked folder. Rows 1 to 4 can then be made, and
        // the first failure is row 5, "automation/processing".
        dialog.automationIncomingEdit->setText(dir.filePath("other/in"));
        dialog.automationRetryEdit->setText(dir.filePath("other/retry"));
        dialog.automationReprintEdit->setText(dir.filePath("other/reprint"));
        dialog.button("Prepare Folders")->click();
        QCOMPARE(prompter.calls.last().text, "Could not create folder: " + w2 + "/automation/processing");
        QCOMPARE(prompter.calls.last().icon, QMessageBox::Warning);
        QVERIFY(QFileInfo(dir.filePath("other/reprint")).isDir());
        // Preparing stops at the first failure, while "Create Missing" goes on to the end.
        QVERIFY(!QFileInfo::exists(w2 + "/print-spool"));
        QCOMPARE(readAll(configFile), saved);

        // The default workspace's config folder cannot be made: the file's
        // path is named and the fields keep their texts.
        QVERIFY(QDir(defaultServerWorkspace()).removeRecursively());
        QVERIFY(QDir().mkpath(defaultServerWorkspace()));
        // A file in the place of the config folder makes the write fail while the workspace itself
        // is fine.
        touch(defaultServerWorkspace() + "/config");
        dialog.workspaceEdit->setText(defaultServerWorkspace());
        dialog.button("Save")->click();
        QCOMPARE(prompter.calls.last().icon, QMessageBox::Warning);
        QCOMPARE(prompter.calls.last().text, "Could not write configuration: " + configFile);
        // After a failed save the user's entries must still be there for another try.
        QCOMPARE(dialog.workspaceEdit->text(), defaultServerWorkspace());
    }

    void workspaceDefaultsAndOpening()
    {
        QTemporaryDir dir;
        RecordingPrompter prompter;
        RecordingOpener opener;
        HotfolderManagerDialog dialog;
        dialog.setFields(defaultHotfolderConfig(dir.filePath("ws")));
        dialog.workspaceEdit->setText(dir.path() + "/");
        // Changing the workspace leaves the other fields alone; this button derives them anew. The
        // final slash must not turn into a double one.
        dialog.button("Use Workspace Defaults")->click();
        QCOMPARE(dialog.automationIncomingEdit->text(), dir.path() + "/automation/incoming");
        QCOMPARE(dialog.ripHotfolderEdit->text(), dir.path() + "/rip-hotfolder/incoming");
        // The table has to show the new path as well as the field.
        QCOMPARE(dialog.table->item(1, 1)->text(), dir.path() + "/automation/incoming");

        // Only existing folders go to the desktop.
        touch(dir.filePath("run.sh"));
        // The script exists but isn't a folder, and the automation incoming folder doesn't exist,
        // so neither may be opened.
        dialog.automationRetryEdit->setText(dir.filePath("run.sh"));
        dialog.findChild<QPushButton *>("automationRetryOpen")->click();
        dialog.findChild<QPushButton *>("automationIncomingOpen")->click();
        QVERIFY(opener.urls.isEmpty());
        // Row 2 holds the same script path, so the table's button must refuse it just as the
        // field's button does.
        dialog.table->selectRow(2);
        dialog.button("Open Selected")->click();
        QVERIFY(opener.urls.isEmpty());
        dialog.findChild<QPushButton *>("workspaceOpen")->click();
        dialog.table->selectRow(0);
        dialog.button("Open Selected")->click();
        // One opening came from the field's button and one from the table's.
        QCOMPARE(opener.urls.size(), 2);
        // The field holds the path with a final slash, but the address handed to the desktop has
        // none.
        QCOMPARE(opener.urls.first(), QUrl::fromLocalFile(dir.path()));

        // Browse: a chosen folder replaces the field; cancel changes nothing.
        prompter.answerPath(dir.filePath("chosen"));
        dialog.findChild<QPushButton *>("ripHotfolderBrowse")->click();
        QCOMPARE(dialog.ripHotfolderEdit->text(), dir.filePath("chosen"));
        QCOMPARE(prompter.calls.last().title, QString("Select Hotfolder"));
        // No second answer was prepared, so this prompt ends as if cancelled.
        dialog.findChild<QPushButton *>("ripHotfolderBrowse")->click();
        QCOMPARE(dialog.ripHotfolderEdit->text(), dir.filePath("chosen"));

        dialog.button("Copy Diagnostic")->click();
        // The diagnostic gives the workspace as typed, with its final slash.
        QVERIFY(QGuiApplication::clipboard()->text().startsWith("Hotfolder Manager diagnostic\nWorkspace: " + dir.path() + "/\n"));
    }

    // A half-created workspace, for a look at the dialog.
    void screenshot()
    {
        QTemporaryDir dir;
        const QString w = dir.filePath("labelserver");
        // Only some folders are made and one field is cleared below, so the picture shows ready,
        // missing and empty rows together.
        for (const char *sub : {"automation/incoming", "automation/processing", "automation/done", "logs"})
            QVERIFY(QDir().mkpath(w + "/" + sub));
        touch(w + "/automation/incoming/order-1001.json");
        touch(w + "/automation/incoming/order-1002.json");
        RecordingPrompter prompter;
        HotfolderManagerDialog dialog;
        HotfolderConfig fields = defaultHotfolderConfig(w);
        fields.ripHotfolder.clear();
        dialog.setFields(fields);
        dialog.show();
        // Wait until the window is on screen before taking the picture.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The build must define ORVO_BINARY_DIR as a string literal, since it is joined to the
        // file name at compile time.
        const QString png = QStringLiteral(ORVO_BINARY_DIR "/hotfolder-manager.png");
        // Checks only that the picture was saved; its look is left to a person.
        QVERIFY(dialog.grab().save(png));
    }
};

// Q_OBJECT is used in a .cpp file here, so the generated .moc file has to be included after the
// class.
ORVO_TEST_MAIN(TstHotfolderManager)
#include "tst_hotfolder_manager.moc"
