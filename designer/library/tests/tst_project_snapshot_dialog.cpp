// The "Project Version Snapshot" tool driven offscreen: opening, Save to
// History with its question, Save JSON, the history browser with restore and
// the comparison, every question answered through the prompter.

#include "LibraryTestSupport.h"
#include "barcode/Backends.h"
#include "library/LibraryLogic.h"
#include "library/ProjectSnapshot.h"
#include "library/ProjectSnapshotDialog.h"
#include "model/Db.h"
#include "model/ModelBoxObject.h"
#include "model/Settings.h"
#include "model/XmlLabelCreator.h"
#include "services/Opener.h"
#include "shell/File.h"
#include "shell/MainWindow.h"
#include "tests/support/RecordingPrompter.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>

#include <functional>
#include <memory>

using namespace vestra;
using namespace vestra::library;
using namespace librarytest;

namespace {

// Gives a plain 8 by 4 mm box with its position in mm, allocated with new. Callers pass the raw
// pointer straight to addObject().
model::ModelBoxObject *box(double xMm, double yMm)
{
    return new model::ModelBoxObject(model::Distance::mm(xMm), model::Distance::mm(yMm),
                                     model::Distance::mm(8), model::Distance::mm(4), false,
                                     model::Distance::pt(1), model::ColorNode(QColor(Qt::black)),
                                     model::ColorNode(QColor(Qt::white)));
}

// Finds the button by object name, which in these dialogs equals its visible text. QVERIFY2
// returns from this helper only, so with a missing or disabled button the failure is recorded,
// nothing is clicked, and the calling test goes on.
void click(QWidget *dialog, const QString &objectName)
{
    auto *b = dialog->findChild<QPushButton *>(objectName);
    QVERIFY2(b && b->isEnabled(), qPrintable(objectName));
    QTest::mouseClick(b, Qt::LeftButton);
}

// Clicks the message box button with this text.
std::function<int(QDialog *)> answerBox(const QString &buttonText, QString *seen = nullptr)
{
    // The handler keeps a plain pointer to the caller's string, so that string must still be alive
    // when the dialog runs.
    return [buttonText, seen](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        // A dialog of another type is rejected rather than driven, so an answer meant for the
        // question can't press anything in the wrong window.
        if (!box)
            return int(QDialog::Rejected);
        // Main and informative text are read before the click and joined with a bar, so a test can
        // compare both in one string.
        if (seen)
            *seen = box->text() + '|' + box->informativeText();
        // The text must match exactly. If no button matches, nothing is clicked and the box's
        // untouched result is returned.
        for (QAbstractButton *b : box->buttons())
            if (b->text() == buttonText)
                b->click();
        return box->result();
    };
}

} // namespace

// Each test opens a project, queues answers in the prompter and then starts the tool. Dialogs run
// inside the call or click that opens them, so an answer has to be queued before that step.
// Handlers nest: the snapshot dialog's handler queues one for the history browser, which may queue
// one for the comparison. A path chooser without a queued path counts as cancelled. A failed check
// inside a handler leaves just that handler, and the test function carries on after it.
class TestProjectSnapshotDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<RecordingPrompter> mPrompter;
    // Records the URLs the tool asks to open, so a test can check them afterwards.
    std::unique_ptr<RecordingOpener> mOpener;
    // Shared by the whole run and not emptied between tests, unlike the history folder. Tests
    // therefore use file names of their own here.
    QTemporaryDir mDir;

    // Asks the library for the path, so the tests look in the same folder the tool writes to.
    // init() deletes that folder before each test.
    QString history() const { return projectVersionSnapshotDirectoryPath(); }

    // Flattens the recorded message boxes to "title|text". Tests compare the whole list, so an
    // extra or missing message fails as well as a wrong text.
    QStringList messages() const
    {
        QStringList out;
        for (const PromptCall &c : mPrompter->callsOf("message"))
            out << c.title + '|' + c.text;
        return out;
    }

    // Opens a saved project of `objects` boxes into w.
    QString openProject(MainWindow *w, const QString &name, int objects)
    {
        std::unique_ptr<model::Model> doc(document(60, 40));
        // The boxes sit 5 mm apart: three objects start at x = 2, 7 and 12 mm, all at y = 3 mm.
        // Being 8 mm wide, neighbours overlap, which doesn't matter for counting them.
        for (int i = 0; i < objects; ++i)
            doc->addObject(box(2 + 5 * i, 3));
        const QString path = mDir.filePath(name);
        // An empty result means failure, here and below, and callers check for it before they run
        // the tool.
        if (!model::XmlLabelCreator::writeFile(doc.get(), path))
            return QString();
        // Success is judged by the window having a model afterwards, so w has to come in without
        // one.
        File::open(path, w);
        return w->model() ? path : QString();
    }

    // Runs the tool with the handler driving the snapshot dialog.
    void runSnapshotTool(MainWindow *w, std::function<void(ProjectSnapshotDialog *)> drive)
    {
        // The handler must be in place before the tool starts, because the dialog is driven from
        // within that call. The cast gives drive a null pointer if some other dialog turns up.
        onDialog([drive](QDialog *d) { drive(qobject_cast<ProjectSnapshotDialog *>(d)); });
        toolsProjectVersionSnapshot(w);
    }

    // Queues a handler for the next dialog and always reports it as accepted. Tests that need
    // another result, such as a message box button, call answerDialog() directly.
    void onDialog(std::function<void(QDialog *)> handle)
    {
        mPrompter->answerDialog([handle](QDialog *d) {
            handle(d);
            return int(QDialog::Accepted);
        });
    }

    // Hidden files are listed too, so a leftover temporary file in the history folder would upset
    // the counts. A missing folder gives an empty list.
    QStringList historyFiles() const
    {
        return QDir(history()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

private slots:
    // Qt derives per-application settings and data locations from these two names, so they are set
    // before the settings and the database are initialised. If a check fails here, QtTest runs
    // none of the test functions.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("ORVO");
        QCoreApplication::setApplicationName("orvo-quillmark");
        model::Settings::init();
        model::Db::init();
        barcode::Backends::init();
        QVERIFY(mDir.isValid());
    }

    // Runs before each test function and each data row, so recorded calls and history entries
    // never carry over from one row to the next.
    void init()
    {
        mPrompter = std::make_unique<RecordingPrompter>();
        mOpener = std::make_unique<RecordingOpener>();
        QDir(history()).removeRecursively();
    }

    // Releases the recorders in reverse order of creation. The next init() therefore builds its
    // pair when no earlier one exists.
    void cleanup()
    {
        mOpener.reset();
        mPrompter.reset();
    }

    // Covers two ways of having no usable project: a window without any model, and a model whose
    // template is left just as constructed. Both must end in the same message, without a dialog
    // being run.
    void refusedWithoutDocument()
    {
        MainWindow empty;
        toolsProjectVersionSnapshot(&empty);
        MainWindow frameless;
        vestra::model::Template t("Test", "T-2", "Test", "other", model::Distance::mm(50),
                                  model::Distance::mm(30), model::Distance::mm(50));
        auto *doc = new model::Model();
        doc->setTmplate(t);
        frameless.setModel(doc);
        toolsProjectVersionSnapshot(&frameless);
        // The list holds the same text twice, once per window.
        QCOMPARE(messages(), QStringList(2, "Project Version Snapshot|Open or create a label project first."));
        QVERIFY(mPrompter->callsOf("exec").isEmpty());
    }

    // Walks the main path from saving to browsing and restoring, then checks the files on disk
    // after the dialogs have closed.
    void saveToHistoryAndBrowse()
    {
        MainWindow w;
        const QString project = openProject(&w, "shelf.main.orvo", 3);
        QVERIFY(!project.isEmpty());
        runSnapshotTool(&w, [&](ProjectSnapshotDialog *d) {
            QCOMPARE(d->windowTitle(), "Project Version Snapshot");
            QCOMPARE(d->summaryLine()->text(), "Project snapshot: 3 objects, 0 spot colors, modified: no");
            click(d, "Save to History");
            QCOMPARE(w.statusBar()->currentMessage(), "Project version snapshot saved to history");
            click(d, "Open History Folder");

            onDialog([&](QDialog *hd) {
                auto *h = qobject_cast<SnapshotHistoryDialog *>(hd);
                QCOMPARE(h->folderLabel()->text(), QString("History folder: %1\n1 snapshot").arg(history()));
                QCOMPARE(h->table()->rowCount(), 1);
                // Only the last suffix is dropped from the project name: "shelf.main.orvo" is
                // listed as "shelf.main".
                QCOMPARE(h->table()->item(0, 1)->text(), "shelf.main");
                QCOMPARE(h->table()->item(0, 2)->text(), "3");
                QCOMPARE(h->table()->item(0, 4)->text(), "no");
                QCOMPARE(h->table()->item(0, 5)->text(), "restorable");

                // Without a current row, restoring reports "Select a snapshot first." and never
                // reaches the file chooser, while Copy Path stays silent. The message and chooser
                // counts at the end of the test rely on both.
                click(h, "Restore Copy..."); // no current row
                click(h, "Copy Path");       // nothing
                h->table()->setCurrentCell(0, 0);
                mPrompter->answerPath(mDir.filePath("restored.orvo"));
                click(h, "Restore Copy...");
                QCOMPARE(w.statusBar()->currentMessage(), "Project snapshot document copy restored");
                click(h, "Copy Path");
                // The first column carries the full path of the entry's metadata file in this
                // role.
                QCOMPARE(QApplication::clipboard()->text(),
                         h->table()->item(0, 0)->data(Qt::UserRole + 1).toString());
            });
            click(d, "History Browser...");
        });

        // One save leaves two files, the JSON metadata and the archived document. value(0) gives
        // an empty name instead of asserting if one of them is missing.
        const QStringList files = historyFiles();
        QCOMPARE(files.size(), 2);
        const QString entry = QDir(history()).filePath(files.filter(".json").value(0));
        const QString copy = QDir(history()).filePath(files.filter(".orvo").value(0));
        // cmp exits with 0 only for identical files. The two runs chain project to archived copy
        // and archived copy to restored file, so all three hold the same bytes.
        QCOMPARE(runTool("cmp", {project, copy}).exitCode, 0);
        QCOMPARE(runTool("cmp", {copy, mDir.filePath("restored.orvo")}).exitCode, 0);
        const ToolRun jq = runTool("jq", {"-r", ".historyArchivedDocumentSha256 == .documentOriginalSha256", entry});
        QCOMPARE(jq.out.trimmed(), QByteArray("true"));
        QCOMPARE(mOpener->urls, QList<QUrl>{QUrl::fromLocalFile(history())});
        QCOMPARE(messages(), QStringList{"Project Snapshot History|Select a snapshot first."});
        const QList<PromptCall> saves = mPrompter->callsOf("saveFileName");
        QCOMPARE(saves.size(), 1);
        QCOMPARE(saves[0].title, "Restore Project Snapshot Copy");
        // The suggested target is the project's base name plus "-restored.orvo" in the home
        // folder, not in the history folder.
        QCOMPARE(saves[0].detail, QDir::home().filePath("shelf.main-restored.orvo"));
        QCOMPARE(saves[0].filter, "Label documents (*.orvo *.vestra *.xml);;All files (*)");
    }

    // NoButton marks rows where no question is expected, so no answer is queued. A %1 in the
    // message stands for the target path. "missing/t.orvo" can't be written because its parent
    // folder doesn't exist.
    void restoreTargets_data()
    {
        QTest::addColumn<QString>("target"); // "archive" for the archived copy itself
        QTest::addColumn<bool>("existing");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("restored");
        QTest::newRow("archived copy") << "archive" << true << int(QMessageBox::NoButton)
                                       << "Restore Project Snapshot Copy|Choose a target other than the archived copy."
                                       << false;
        QTest::newRow("replace yes") << "t.orvo" << true << int(QMessageBox::Yes)
                                     << "Restore Project Snapshot Copy|Replace the existing file?\n%1" << true;
        QTest::newRow("replace no") << "t.orvo" << true << int(QMessageBox::No)
                                    << "Restore Project Snapshot Copy|Replace the existing file?\n%1" << false;
        QTest::newRow("unwritable") << "missing/t.orvo" << false << int(QMessageBox::NoButton)
                                    << "Restore Project Snapshot Copy|Could not restore the archived document copy."
                                    << false;
    }

    // Restores one archived entry to a chosen target and checks the message, the target's content
    // and that the archived copy itself stays untouched.
    void restoreTargets()
    {
        QFETCH(QString, target);
        QFETCH(bool, existing);
        QFETCH(int, answer);
        QFETCH(QString, message);
        QFETCH(bool, restored);
        MainWindow w;
        QVERIFY(!openProject(&w, "r.orvo", 1).isEmpty());
        QTemporaryDir out;
        runSnapshotTool(&w, [&](ProjectSnapshotDialog *d) {
            click(d, "Save to History");
            const QString copy = QDir(history()).filePath(historyFiles().filter(".orvo").value(0));
            const QString path = target == "archive" ? copy : out.filePath(target);
            // The "archive" row is left out because its path is the archived copy, which this
            // write would destroy before the test begins.
            if (existing && target != "archive")
                QVERIFY(writeFile(path, "old"));
            const QByteArray before = readFile(copy);
            onDialog([&](QDialog *hd) {
                auto *h = qobject_cast<SnapshotHistoryDialog *>(hd);
                // Any column will do, since the browser works from the current row.
                h->table()->setCurrentCell(0, 2);
                mPrompter->answerPath(path);
                if (answer != QMessageBox::NoButton)
                    mPrompter->answerButton(QMessageBox::StandardButton(answer));
                click(h, "Restore Copy...");
            });
            click(d, "History Browser...");
            // arg() leaves the messages without %1 as they are, so one comparison serves all rows.
            QCOMPARE(messages(), QStringList{message.arg(path)});
            // One question: the chooser's own is switched off.
            QVERIFY(!mPrompter->callsOf("saveFileName").last().chooserAskedOverwrite);
            QCOMPARE(readFile(copy), before);
            // A restored target equals the archived bytes. After "replace no" the file still holds
            // "old", and in the "unwritable" row the read gives nothing because no file was
            // created.
            if (target != "archive")
                QCOMPARE(readFile(path), restored ? before : (existing ? QByteArray("old") : QByteArray()));
            QCOMPARE(w.statusBar()->currentMessage() == "Project snapshot document copy restored", restored);
        });
    }

    void historyFolderBlocked_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("save to history") << "Save to History";
        QTest::newRow("history browser") << "History Browser...";
    }

    // Puts a plain file where the history folder should be, so the folder can't be created. Both
    // buttons that need the folder must give the same message.
    void historyFolderBlocked()
    {
        QFETCH(QString, button);
        MainWindow w;
        QVERIFY(!openProject(&w, "blocked.orvo", 1).isEmpty());
        const QString folder = history();
        // Also succeeds when the folder isn't there, as is usual right after init().
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(writeFile(folder, "a file where the folder belongs"));
        runSnapshotTool(&w, [&](ProjectSnapshotDialog *d) { click(d, button); });
        // The file goes before the checks below, since a failing check returns early. init()
        // removes a directory only, so a file left here would block the history folder for later
        // tests.
        QVERIFY(QFile::remove(folder));
        QCOMPARE(messages(), QStringList{"Project Version Snapshot|Could not create the project version history folder:\n" + folder});
        // The one dialog run is the snapshot dialog itself; the history browser was never opened.
        QCOMPARE(mPrompter->callsOf("exec").size(), 1);
    }

    // Covers two failures that appear only once the browser is open: a target that can't be
    // replaced even after "Yes", and an entry whose file disappears while it is still listed.
    void vanishedEntryAndBlockedTarget()
    {
        MainWindow w;
        QVERIFY(!openProject(&w, "v.orvo", 1).isEmpty());
        QTemporaryDir out;
        const QString target = out.filePath("taken.orvo");
        // A directory under the target's name exists, so the replace question comes up, but no
        // file can take its place.
        QVERIFY(QDir().mkpath(target));
        runSnapshotTool(&w, [&](ProjectSnapshotDialog *d) {
            click(d, "Save to History");
            // Two saves in quick succession must give two entries, not overwrite each other; the
            // row count below proves it.
            click(d, "Save to History");
            onDialog([&](QDialog *hd) {
                auto *h = qobject_cast<SnapshotHistoryDialog *>(hd);
                QCOMPARE(h->table()->rowCount(), 2);
                h->table()->setCurrentCell(1, 0);
                mPrompter->answerPath(target);
                mPrompter->answerButton(QMessageBox::Yes);
                click(h, "Restore Copy...");
                h->table()->setCurrentCell(0, 0);
                // Removes the metadata file behind the listed row. The table isn't refreshed, so
                // the browser still offers the entry and has to cope when it reads it.
                QVERIFY(QFile::remove(h->table()->item(0, 0)->data(Qt::UserRole + 1).toString()));
                // A comparison that fails to read its reference must leave the dialog's current
                // record alone, so the id is the same before and after.
                const QString id = d->currentRecord()["snapshotId"].toString();
                click(h, "Compare Selected");
                QCOMPARE(d->currentRecord()["snapshotId"].toString(), id);
            });
            click(d, "History Browser...");
        });
        QCOMPARE(messages(), QStringList({"Restore Project Snapshot Copy|Replace the existing file?\n" + target,
                                          "Restore Project Snapshot Copy|Could not replace the existing file:\n" + target,
                                          "Project Snapshot History|Could not read the selected snapshot."}));
        QVERIFY(QFileInfo(target).isDir());
    }

    // Tries entries that may not be restored: one naming a document outside the history folder,
    // and one whose archived copy changed after it was saved.
    void restoreRefusals()
    {
        MainWindow w;
        QVERIFY(!openProject(&w, "m.orvo", 1).isEmpty());
        runSnapshotTool(&w, [&](ProjectSnapshotDialog *d) {
            click(d, "Save to History");
            const QString copy = QDir(history()).filePath(historyFiles().filter(".orvo").value(0));
            // The record claims to have a copy and points at the real project file, so the refusal
            // can't be put down to a missing file. It has no checksum either. It is listed, but as
            // "metadata only".
            const QJsonObject planted{{"format", "ORVO_PROJECT_VERSION_SNAPSHOT"},
                                      {"historyArchivedDocumentCopied", true},
                                      {"historyArchivedDocumentFile", "../m.orvo"},
                                      {"historyArchivedDocumentPath", mDir.filePath("m.orvo")}};
            QVERIFY(writeFile(QDir(history()).filePath("planted.json"), QJsonDocument(planted).toJson()));
            // A JSON file with another format value isn't listed: three JSON files lie in the
            // folder, yet the table has two rows.
            QVERIFY(writeFile(QDir(history()).filePath("foreign.json"), R"({"format": "OTHER"})"));
            // Newest first: the planted entry must not share the saved one's time stamp.
            {
                QFile plantedFile(QDir(history()).filePath("planted.json"));
                // setFileTime() needs an open file, and ReadWrite keeps the content. The enclosing
                // block closes the file before the browser reads the folder.
                QVERIFY(plantedFile.open(QIODevice::ReadWrite));
                QVERIFY(plantedFile.setFileTime(QDateTime::currentDateTime().addSecs(5),
                                                QFileDevice::FileModificationTime));
            }
            onDialog([&](QDialog *hd) {
                auto *h = qobject_cast<SnapshotHistoryDialog *>(hd);
                QCOMPARE(h->table()->rowCount(), 2);
                QCOMPARE(h->table()->item(0, 6)->text(), "planted.json");
                QCOMPARE(h->table()->item(0, 5)->text(), "metadata only");
                h->table()->setCurrentCell(0, 0);
                click(h, "Restore Copy...");
                h->table()->setCurrentCell(1, 0);
                click(h, "Restore Copy..."); // asks for a target, answered with cancel
                // The browser isn't refreshed after this write and its row still dates from
                // before. The refusal that follows shows the copy is checked again at the moment
                // of restoring.
                QVERIFY(writeFile(copy, "tampered"));
                click(h, "Restore Copy...");
                click(h, "Refresh");
                QCOMPARE(h->table()->rowCount(), 2);
            });
            click(d, "History Browser...");
        });
        // One refusal for the planted entry, one for the tampered copy.
        QCOMPARE(messages(), QStringList(2, "Project Snapshot History|This snapshot has no restorable document copy."));
        // Three restore attempts but one chooser: both refusals come before a target is asked for.
        QVERIFY(mPrompter->callsOf("saveFileName").size() == 1);
    }

    // "Save Now" on a project without a file has to ask for a path. None is queued, so that
    // chooser is cancelled and the document stays modified.
    void saveToHistoryQuestion_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("saved");   // the project has a file
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("entries");
        QTest::newRow("cancel") << "Cancel" << true << QStringList() << 0;
        QTest::newRow("save now cancelled")
            << "Save Now" << false
            << QStringList{"Project Version Snapshot|The document is still modified. History entry was not created."}
            << 0;
        QTest::newRow("archive saved file") << "Archive Saved File Only" << true << QStringList() << 1;
        QTest::newRow("archive unsaved") << "Archive Saved File Only" << false << QStringList() << 1;
    }

    // Saving a modified project to history first asks what to do. Each row picks one button and
    // checks the message, the number of entries and what the entry records.
    void saveToHistoryQuestion()
    {
        QFETCH(QString, button);
        QFETCH(bool, saved);
        QFETCH(QStringList, expected);
        QFETCH(int, entries);
        MainWindow w;
        if (saved)
            QVERIFY(!openProject(&w, "q.orvo", 1).isEmpty());
        else
            QVERIFY(File::newLabelFromTemplate(&w, labelTemplate(60, 40)));
        // Added after opening, so it is an unsaved edit. The opened project then has two objects
        // in memory but one in its file; the new label has just this one.
        w.model()->addObject(box(1, 1));
        QVERIFY(w.model()->isModified());
        QString seen;
        runSnapshotTool(&w, [&](ProjectSnapshotDialog *d) {
            const QString before = d->jsonView()->toPlainText();
            mPrompter->answerDialog(answerBox(button, &seen));
            click(d, "Save to History");
            // When no entry is made, the record on show must not change either.
            if (entries == 0)
                QCOMPARE(d->jsonView()->toPlainText(), before);
        });
        QCOMPARE(seen, "The current label has unsaved changes.|Save before adding this project to "
                       "history so the archived document copy contains the latest edits.");
        QCOMPARE(messages(), expected);
        const QStringList json = QDir(history()).entryList({"*.json"}, QDir::Files);
        QCOMPARE(json.size(), entries);
        if (entries) {
            const QString entry = QDir(history()).filePath(json[0]);
            // With a file, the entry describes the archived copy: the file as last saved.
            const ToolRun jq = runTool("jq", {"-c", "[.documentWasModified, .historyDocumentWasModifiedAtArchive, has(\"documentOriginalSha256\"), .historyArchivedDocumentCopied, .historyArchiveWarning, .counts.totalObjects, .documentOriginalSha256 == .historyArchivedDocumentSha256]", entry});
            // With a file, the count of 1 comes from the file on disk, not from the two objects in
            // memory, and the checksums match. Without a file, the 1 is the object in memory, no
            // copy is made, and a warning says why. The -c option keeps the array on one line.
            QCOMPARE(jq.out.trimmed(), saved ? QByteArray("[false,true,true,true,null,1,true]")
                                             : QByteArray("[true,true,false,false,\"Save the label document before creating a restorable history entry.\",1,true]"));
            // Metadata plus archived copy with a file, metadata alone without one.
            QCOMPARE(historyFiles().size(), saved ? 2 : 1);
        }
    }

    // Three clicks on Save JSON cover a cancelled chooser, a successful write and a target in a
    // folder that doesn't exist. Only the last may give a message.
    void saveJson()
    {
        MainWindow w;
        QVERIFY(!openProject(&w, "pallet.orvo", 2).isEmpty());
        runSnapshotTool(&w, [&](ProjectSnapshotDialog *d) {
            click(d, "Save JSON..."); // cancelled
            mPrompter->answerPath(mDir.filePath("saved.json"));
            click(d, "Save JSON...");
            QCOMPARE(w.statusBar()->currentMessage(), "Project version snapshot saved");
            mPrompter->answerPath(mDir.filePath("nowhere/saved.json"));
            click(d, "Save JSON...");
            click(d, "Copy JSON");
            QCOMPARE(QApplication::clipboard()->text(), d->jsonView()->toPlainText());
            // Compared after the failed third save, so the record on show must still be the one
            // the second click wrote.
            QCOMPARE(readFile(mDir.filePath("saved.json")), d->jsonView()->toPlainText().toUtf8());
        });
        const QList<PromptCall> saves = mPrompter->callsOf("saveFileName");
        QCOMPARE(saves.size(), 3);
        // The home path is escaped because it may contain characters special to regular
        // expressions. The name ends in a time stamp of eight digits, T, six digits and Z.
        QVERIFY(QRegularExpression(QRegularExpression::escape(QDir::home().filePath("pallet-version-snapshot-"))
                                   + "\\d{8}T\\d{6}Z\\.json$").match(saves[0].detail).hasMatch());
        QCOMPARE(saves[0].title, "Save Project Version Snapshot");
        QCOMPARE(messages(), QStringList{"Project Version Snapshot|Could not write snapshot file:\n"
                                         + mDir.filePath("nowhere/saved.json")});
        QCOMPARE(runTool("jq", {"-r", ".format", mDir.filePath("saved.json")}).out.trimmed(),
                 QByteArray("ORVO_PROJECT_VERSION_SNAPSHOT"));
    }

    // The "letter case" row shows that the format value is matched case-sensitively: the right
    // words in other capitals are refused like any foreign file.
    void compareWithFailures_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: a folder
        QTest::addColumn<QString>("message");
        QTest::newRow("letter case") << QByteArray(R"({"format": "Orvo_Project_Version_Snapshot"})")
                                     << "Project Version Snapshot|The selected file is not an ORVO project version snapshot.";
        QTest::newRow("not json") << QByteArray("nope")
                                  << "Project Version Snapshot|The selected file is not an ORVO project version snapshot.";
        QTest::newRow("unreadable") << QByteArray() << "Project Version Snapshot|Could not read snapshot file:\n%1";
    }

    void compareWithFailures()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        MainWindow w;
        QVERIFY(!openProject(&w, "c.orvo", 1).isEmpty());
        QTemporaryDir dir;
        const QString path = dir.filePath("ref.json");
        // Empty content creates a directory named "ref.json", which exists but can't be read as a
        // file.
        QVERIFY(content.isEmpty() ? QDir().mkpath(path) : writeFile(path, content));
        runSnapshotTool(&w, [&](ProjectSnapshotDialog *d) {
            const QString id = d->currentRecord()["snapshotId"].toString();
            click(d, "Compare With..."); // cancelled: record rebuilt anyway
            QVERIFY(d->currentRecord()["snapshotId"].toString() != id);
            QVERIFY(d->jsonView()->toPlainText().contains(d->currentRecord()["snapshotId"].toString()));
            mPrompter->answerPath(path);
            click(d, "Compare With...");
        });
        QCOMPARE(messages(), QStringList{message.arg(path)});
        // Only the snapshot dialog ran, so none of the bad references opened a comparison.
        QCOMPARE(mPrompter->callsOf("exec").size(), 1);
        QCOMPARE(mPrompter->callsOf("openFileName")[0].detail, history());
    }

    // Compares a saved entry with the same project opened again in a second window, first
    // unchanged through the file chooser, then with one object moved through the history browser.
    void compareAfterMove()
    {
        MainWindow w;
        QVERIFY(!openProject(&w, "move.orvo", 2).isEmpty());
        // A reference from an earlier opening of the same project.
        onDialog([&](QDialog *d) {
            click(d, "Save to History");
        });
        toolsProjectVersionSnapshot(&w);
        const QString entry = QDir(history()).filePath(QDir(history()).entryList({"*.json"}).value(0));

        MainWindow reopened;
        File::open(mDir.filePath("move.orvo"), &reopened);
        QVERIFY(reopened.model());
        QString unchanged, moved, summary;
        runSnapshotTool(&reopened, [&](ProjectSnapshotDialog *d) {
            // Taken before the move, to be compared at the end.
            summary = d->summaryLine()->text();
            mPrompter->answerPath(entry);
            onDialog([&](QDialog *c) {
                unchanged = c->findChild<QPlainTextEdit *>()->toPlainText();
            });
            click(d, "Compare With...");
            // Moves the second box from (7, 3) to (30, 20) mm while the snapshot dialog is open,
            // so the next comparison must look at the live document rather than the record built
            // at opening.
            reopened.model()->objectList()[1]->setPosition(model::Distance::mm(30), model::Distance::mm(20));
            onDialog([&](QDialog *hd) {
                auto *h = qobject_cast<SnapshotHistoryDialog *>(hd);
                click(h, "Compare Selected"); // nothing selected
                h->table()->setCurrentCell(0, 0);
                onDialog([&](QDialog *c) {
                    auto *cd = qobject_cast<SnapshotComparisonDialog *>(c);
                    moved = cd->reportView()->toPlainText();
                    // Shown before grabbing so that the picture has its final layout. The PNG is
                    // written beside the test program.
                    cd->show();
                    QVERIFY(cd->grab().save(QCoreApplication::applicationDirPath() + "/snapshot-comparison.png"));
                    click(cd, "Copy Report");
                    QCOMPARE(reopened.statusBar()->currentMessage(), "Project snapshot comparison copied");
                    QCOMPARE(cd->windowTitle(), "Project Snapshot Comparison");
                });
                click(h, "Compare Selected");
            });
            click(d, "History Browser...");
            // Comparing from the history browser leaves the summary as it was at opening, although
            // the document has been modified since.
            QCOMPARE(d->summaryLine()->text(), summary);
        });
        QCOMPARE(unchanged, QString("Project Version Snapshot comparison\nReference: %1\nCurrent snapshot: %2\n\n"
                                    "No tracked differences detected.")
                                .arg(entry, unchanged.section('\n', 2, 2).section(": ", 1)));
        QVERIFY(moved.contains("- Document modified: false -> true"));
        // Named by the id the moved object has in this session.
        QVERIFY2(moved.endsWith("\n- Changed objects: " + QString::number(reopened.model()->objectList().at(1)->id())),
                 qPrintable(moved));
        // A moved object must count as changed, not as one removed and another added.
        QVERIFY(!moved.contains("Added objects"));
        QCOMPARE(QApplication::clipboard()->text(), moved);
        QCOMPARE(messages(), QStringList{"Project Snapshot History|Select a snapshot first."});
    }
};

// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
ORVO_TEST_MAIN(TestProjectSnapshotDialog)
#include "tst_project_snapshot_dialog.moc"
