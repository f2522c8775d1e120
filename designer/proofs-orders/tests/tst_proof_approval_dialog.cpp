// The Proof Approval dialog driven through its real buttons, with every box
// and chooser answered by the recording prompter.

#include "services/ServerWorkspace.h"
#include "proofs-orders/ProofApprovalDialog.h"
#include "proofs-orders/tests/ProofTestSupport.h"
#include "services/Opener.h"
#include "tests/support/RecordingPrompter.h"
#include "tests/support/TestMain.h"

#include <QClipboard>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QScreen>

#include <memory>

using namespace vestra;
using namespace vestra::proofs;
using namespace prooftest;

namespace {

// Every file under a folder with its bytes, to show that nothing changed.
QMap<QString, QByteArray> snapshot(const QString &root)
{
    // Keys are paths relative to root and QMap keeps them sorted, so two snapshots compare
    // directly and keys() has a fixed order. Hidden files count too, so a leftover temporary dot
    // file would show. Folders are not recorded: creating or removing an empty one leaves the map
    // equal.
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(root).relativeFilePath(path), readBytes(path));
    }
    return files;
}

} // namespace

// Each test builds a workspace on disk, opens the dialog on it, clicks buttons found by object
// name, and then checks the files, the table, the recorded prompts, the clipboard or the status
// bar. A click runs its handler before it returns, so answers for choosers and forms must be
// queued on the RecordingPrompter beforehand. Files written behind the dialog's back show up in
// the table after a click on refreshButton, which is why the tests refresh before they select a
// row.
class TestProofApprovalDialog : public QObject
{
    Q_OBJECT

private:
    // Holds the workspace under /ws and, next to it, the files that must count as outside the
    // workspace, such as /art and /in. It is replaced in init() and not in cleanup(), so the
    // folder outlives the test that used it until the next one starts.
    std::unique_ptr<QTemporaryDir> mDir;
    // Parent of the dialogs, and owner of the status bar in which their short success messages are
    // read.
    std::unique_ptr<QMainWindow> mWindow;

    QString ws() const { return mDir->path() + QStringLiteral("/ws"); }
    QString proofs(const QString &rel) const { return ws() + QStringLiteral("/proofs/") + rel; }

    // The dialog has two owners, the returned pointer and its Qt parent mWindow. It must therefore
    // be destroyed before cleanup() resets the window; a local variable in the test does that, and
    // Qt then takes the dialog off the parent's child list.
    std::unique_ptr<ProofApprovalDialog> openDialog(const QString &workspace)
    {
        auto dialog = std::make_unique<ProofApprovalDialog>(mWindow.get());
        // The path goes in before refreshProofs(), so the table is filled from this workspace and
        // not from whatever the constructor put in the field.
        dialog->findChild<QLineEdit *>("workspaceEdit")->setText(workspace);
        dialog->refreshProofs();
        dialog->show();
        return dialog;
    }

    // A failed QVERIFY2 in a helper returns from the helper alone. The test is marked as failed,
    // but its next lines still run. The button name doubles as the failure message.
    static void click(QWidget *dialog, const char *name)
    {
        auto *button = dialog->findChild<QPushButton *>(QLatin1String(name));
        QVERIFY2(button, name);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    static QTableWidget *table(QWidget *dialog) { return dialog->findChild<QTableWidget *>("proofTable"); }

    // Column 7 holds the file name. The first match wins, so a name present in two status folders
    // gives the upper row. The result is -1 for an unknown file, and item(-1, c) is null, so
    // callers that use the row unchecked need the file to be listed.
    static int rowOf(QWidget *dialog, const QString &fileName)
    {
        QTableWidget *t = table(dialog);
        for (int r = 0; r < t->rowCount(); ++r)
            if (t->item(r, 7)->text() == fileName)
                return r;
        return -1;
    }

    // Looks the row up afresh on each call, because a refresh or a status move can change the
    // order of the rows. Setting the current cell is what the action buttons and the detail pane
    // go by.
    static void select(QWidget *dialog, const QString &fileName)
    {
        const int row = rowOf(dialog, fileName);
        QVERIFY2(row >= 0, qPrintable(fileName));
        table(dialog)->setCurrentCell(row, 0);
    }

    // Answers the Create Proof form with these entries.
    static void answerForm(RecordingPrompter &p, const NewProof &entries, bool accept = true)
    {
        // Captures by value: the lambda runs later, during the click that opens the form, when the
        // NewProof temporary passed by the caller may already be gone.
        p.answerDialog([entries, accept](QDialog *form) {
            form->findChild<QLineEdit *>("proofIdEdit")->setText(entries.proofId);
            form->findChild<QLineEdit *>("orderIdEdit")->setText(entries.orderId);
            form->findChild<QLineEdit *>("customerNameEdit")->setText(entries.customerName);
            form->findChild<QLineEdit *>("customerEmailEdit")->setText(entries.customerEmail);
            form->findChild<QLineEdit *>("assetEdit")->setText(entries.assetText);
            form->findChild<QPlainTextEdit *>("commentEdit")->setPlainText(entries.operatorComment);
            // The returned number takes the place of the exec() result, so the form counts as
            // accepted or cancelled without a click on its own buttons.
            return int(accept ? QDialog::Accepted : QDialog::Rejected);
        });
    }

private slots:
    void initTestCase()
    {
        // Both names are part of the default workspace path that openingPreparesDefaultWorkspace()
        // expects, so they must be set before any test asks for it.
        QCoreApplication::setOrganizationName("ORVO");
        QCoreApplication::setApplicationName("orvo-quillmark");
    }

    void init()
    {
        // Runs before each test, and for refusalsAndFailures() before each data row, so no row
        // sees the files of another.
        mDir = std::make_unique<QTemporaryDir>();
        QVERIFY(mDir->isValid());
        mWindow = std::make_unique<QMainWindow>();
        mWindow->resize(400, 300);
        // The permission check and the clock are set through free functions and outlast a test.
        // Clearing them here also covers a test that stopped halfway; the clock is cleared nowhere
        // else.
        setProofPermissionCheck(nullptr);
        setProofClock(nullptr);
    }

    void cleanup()
    {
        // The check set in refusedPermissionOpensNoDialog() captures local variables by reference.
        // It has to go once the test has returned, or a later call would reach dead variables.
        mWindow.reset();
        setProofPermissionCheck(nullptr);
    }

    void refusedPermissionOpensNoDialog()
    {
        // Must exist before the tool runs, since the permission check below reports through
        // prompter() and its warning is expected among the calls recorded here.
        RecordingPrompter p;
        QStringList asked;
        setProofPermissionCheck([&](QWidget *parent, const QString &permission, const QString &label) {
            // Appends two strings per call, so the comparison with exactly two strings further
            // down also proves that permission was asked for once.
            asked << permission << label;
            prompter().warning(parent, "Permission required",
                               QString("The active operator '%1' is not allowed to use %2.\nRequired permission: %3")
                                   .arg("alice", label, permission));
            return false;
        });
        toolsProofApproval(mWindow.get());
        QCOMPARE(asked, (QStringList{"approve-proof", "Proof Approval"}));
        // The single message is the one from the check itself: after a refusal the tool opens no
        // dialog and adds no message of its own.
        QCOMPARE(p.callsOf("exec").size(), 0);
        QCOMPARE(p.callsOf("message").size(), 1);
        QCOMPARE(p.callsOf("message").at(0).text,
                 QString("The active operator 'alice' is not allowed to use Proof Approval.\n"
                         "Required permission: approve-proof"));
        // Depends on the order of the tests. Qt Test runs the slots as declared, and
        // openingPreparesDefaultWorkspace(), which comes next, creates this folder.
        QVERIFY(!QFileInfo::exists(defaultServerWorkspace()));
    }

    void openingPreparesDefaultWorkspace()
    {
        const QString defaultWs = defaultServerWorkspace();
        QCOMPARE(defaultWs, QDir::homePath() + "/.local/share/ORVO/orvo-quillmark/labelserver");
        // Needs a home folder in which no earlier run left the workspace. Otherwise the folders
        // found below would not prove that opening the dialog created them.
        QVERIFY(!QFileInfo::exists(defaultWs));
        RecordingPrompter p;
        QStringList lines;
        QString status;
        QSize size;
        // QVERIFY and QCOMPARE contain a plain return and so do not compile in a lambda that
        // returns int. The findings are collected in locals and compared after the dialog has
        // closed. Capturing by reference works because the lambda runs inside
        // toolsProofApproval().
        p.answerDialog([&](QDialog *dialog) {
            // Read before show(), while it is still the size the dialog chose and the window
            // system has had no say.
            size = dialog->size();
            dialog->show();
            for (const char *d : {"proofs/draft", "proofs/sent", "proofs/approved", "proofs/rejected",
                                  "proofs/expired", "proofs/assets", "proofs/portal", "logs"})
                if (!QFileInfo(defaultWs + "/" + d).isDir())
                    lines << QString("missing ") + d;
            // With a folder absent, lines keeps its "missing ..." entries and the later comparison
            // fails with the names in its output. The diagnostic text replaces lines only when all
            // eight folders are there.
            if (lines.isEmpty()) {
                click(dialog, "copyDiagnosticButton");
                lines = QApplication::clipboard()->text().split('\n');
                status = mWindow->statusBar()->currentMessage();
            }
            return int(QDialog::Rejected);
        });
        toolsProofApproval(mWindow.get());
        QCOMPARE(p.callsOf("exec").size(), 1);
        QCOMPARE(p.callsOf("exec").at(0).text, QString("Proof Approval"));
        // The wanted size is cut to the usable screen in each direction: with 1024 by 768
        // available, the expected size is 1024 by 680.
        QCOMPARE(size, QSize(1180, 680).boundedTo(QGuiApplication::primaryScreen()->availableGeometry().size()));
        QCOMPARE(lines, (QStringList{"workspace=" + defaultWs, "draft=0", "sent=0", "approved=0",
                                     "rejected=0", "expired=0"}));
        QCOMPARE(status, QString("Proof diagnostic copied."));
    }

    void createProofWritesDraft()
    {
        // One instant feeds two formats. The proposed proofId stops at seconds,
        // proof-20261217-210509, while createdAt keeps the 42 milliseconds as .042Z.
        setProofClock([] { return QDateTime(QDate(2026, 12, 17), QTime(21, 5, 9, 42), Qt::UTC); });
        auto dialog = openDialog(ws());
        const QString art = mDir->path() + "/art/label art.pdf";
        QVERIFY(writeBytes(art, "%PDF-1.4 artwork"));
        RecordingPrompter p;
        QString proposed;
        p.answerDialog([&](QDialog *form) {
            form->show();
            proposed = form->findChild<QLineEdit *>("proofIdEdit")->text();
            // The blank and the slash cannot stay in the file name: the draft becomes
            // A-1-x.proof.json, while the record keeps "A 1/x" as typed. The padded name and
            // comment below show that the outer blanks are trimmed.
            form->findChild<QLineEdit *>("proofIdEdit")->setText("A 1/x");
            form->findChild<QLineEdit *>("customerNameEdit")->setText(" Buyer ");
            form->findChild<QLineEdit *>("customerEmailEdit")->setText("buyer@example.com");
            form->findChild<QPlainTextEdit *>("commentEdit")->setPlainText("  first run ");
            // Opens the file chooser from within the form. The path is queued further down, yet
            // before the click on createButton, so it is ready when this line runs. The asset
            // field gets its value from nowhere else.
            QTest::mouseClick(form->findChild<QPushButton *>("assetBrowseButton"), Qt::LeftButton);
            return int(QDialog::Accepted);
        });
        p.answerPath(art);
        click(dialog.get(), "createButton");
        QCOMPARE(proposed, QString("proof-20261217-210509"));
        // value(0) yields an empty PromptCall when no chooser was opened, so the test fails on the
        // title instead of stopping on an index out of range.
        const PromptCall chooser = p.callsOf("openFileName").value(0);
        QCOMPARE(chooser.title, QString("Select Proof Asset"));
        QCOMPARE(chooser.filter, QString("Proof assets (*.pdf *.png *.jpg *.jpeg);;All files (*)"));
        QCOMPARE(p.callsOf("message").size(), 0);

        const QString file = proofs("draft/A-1-x.proof.json");
        QCOMPARE(jq(file, ".proofId"), QString("A 1/x"));
        // jq's keys sorts the names and keys_unsorted keeps the order of the file, so equality
        // means the record was written in sorted key order.
        QCOMPARE(jq(file, "keys_unsorted == keys"), QString("true"));
        QCOMPARE(jq(file, "keys | join(\",\")"),
                 QString("assetPath,createdAt,customerEmail,customerName,format,operatorComment,orderId,proofId,status"));
        // The empty orderId shows as two bars in a row. The artwork came from outside the
        // workspace, so the record names the copy in proofs/assets by a path relative to the
        // workspace.
        QCOMPARE(jq(file, "[.status, .customerName, .operatorComment, .orderId, .createdAt, .assetPath] | join(\"|\")"),
                 QString("draft|Buyer|first run||2026-12-17T21:05:09.042Z|proofs/assets/label art.pdf"));
        QCOMPARE(runTool("cmp", {art, proofs("assets/label art.pdf")}).exitCode, 0);

        QTableWidget *t = table(dialog.get());
        QCOMPARE(t->rowCount(), 1);
        QStringList cells;
        for (int c = 0; c < 8; ++c)
            cells << t->item(0, c)->text();
        // Fixes the order of the columns the other tests rely on: 0 is the folder, 1 the proofId,
        // 2 the status inside the record and 7 the file name.
        QCOMPARE(cells, (QStringList{"Draft", "A 1/x", "draft", "Buyer", "buyer@example.com", "",
                                     "proofs/assets/label art.pdf", "A-1-x.proof.json"}));
        QCOMPARE(dialog->findChild<QLabel *>("summaryLabel")->text(),
                 QString("1 proof file. Select a proof to inspect, send, approve or reject it."));

        // Cancel writes nothing.
        answerForm(p, NewProof{"other", "", "", "x@y", art, ""}, false);
        click(dialog.get(), "createButton");
        QVERIFY(!QFileInfo::exists(proofs("draft/other.proof.json")));
    }

    void statusMovesFollowTheFolders()
    {
        auto dialog = openDialog(ws());
        QVERIFY(writeJson(proofs("draft/p.proof.json"), validRecord("p")));
        // A record may claim a status other than that of its folder. Column 0 follows the folder
        // and shows Draft, column 2 follows the record and shows approved.
        QJsonObject imported = validRecord("i");
        imported["status"] = "approved";
        QVERIFY(writeJson(proofs("draft/i.proof.json"), imported));
        // Without a status, column 2 falls back to the folder, here sent. It is the absent
        // customerEmail that makes the record invalid; an absent status is not among the
        // validation errors.
        QJsonObject noStatus = validRecord("n");
        noStatus.remove("status");
        noStatus.remove("customerEmail");
        QVERIFY(writeJson(proofs("sent/n.proof.json"), noStatus));
        click(dialog.get(), "refreshButton");

        QTableWidget *t = table(dialog.get());
        const int importedRow = rowOf(dialog.get(), "i.proof.json");
        QCOMPARE(t->item(importedRow, 0)->text(), QString("Draft"));
        QCOMPARE(t->item(importedRow, 2)->text(), QString("approved"));
        const int invalidRow = rowOf(dialog.get(), "n.proof.json");
        QCOMPARE(t->item(invalidRow, 2)->text(), QString("sent"));
        for (int c = 0; c < 8; ++c) {
            // An invalid proof is red across its whole row. The imported row has no brush set at
            // all, so a status that differs from the folder does not count as an error.
            QCOMPARE(t->item(invalidRow, c)->foreground().color(), QColor("#c62828"));
            QVERIFY(t->item(importedRow, c)->foreground().style() == Qt::NoBrush);
        }

        RecordingPrompter p;
        select(dialog.get(), "p.proof.json");
        click(dialog.get(), "approveButton");
        QVERIFY(!QFileInfo::exists(proofs("draft/p.proof.json")));
        QCOMPARE(jq(proofs("approved/p.proof.json"), ".status"), QString("approved"));
        // No clock is set at this point, so only the shape of the time stamp can be checked. The
        // fixed clock below allows an exact comparison.
        QVERIFY(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z$")
                    .match(jq(proofs("approved/p.proof.json"), ".statusUpdatedAt")).hasMatch());
        QCOMPARE(t->item(rowOf(dialog.get(), "p.proof.json"), 0)->text(), QString("Approved"));

        // Approving an approved proof keeps it in its folder. Its own file must not be taken for
        // an occupied target, and the stamp still moves on to the new time.
        setProofClock([] { return QDateTime(QDate(2031, 1, 1), QTime(0, 0), Qt::UTC); });
        select(dialog.get(), "p.proof.json");
        click(dialog.get(), "approveButton");
        QCOMPARE(jq(proofs("approved/p.proof.json"), ".statusUpdatedAt"), QString("2031-01-01T00:00:00.000Z"));

        // From here the proof goes from approved through rejected and expired back to sent, so a
        // later status does not bar an earlier one.
        select(dialog.get(), "p.proof.json");
        click(dialog.get(), "rejectButton");
        select(dialog.get(), "p.proof.json");
        click(dialog.get(), "expireButton");
        select(dialog.get(), "p.proof.json");
        click(dialog.get(), "markSentButton");
        QCOMPARE(jq(proofs("sent/p.proof.json"), ".status"), QString("sent"));
        // The whole list of files is compared: after five clicks p is in sent alone, and no folder
        // on its way kept a copy.
        QCOMPARE(snapshot(proofs("")).keys(), (QStringList{"draft/i.proof.json", "sent/n.proof.json",
                                                           "sent/p.proof.json"}));
        QCOMPARE(p.calls.size(), 0);
    }

    void detailPane()
    {
        auto dialog = openDialog(ws());
        QVERIFY(writeJson(proofs("draft/v.proof.json"), validRecord("v")));
        // Not JSON at all. The dialog still lists the file and treats it as an empty record, hence
        // the four errors and the empty braces expected in the pane.
        QVERIFY(writeBytes(proofs("sent/u.proof.json"), "unreadable"));
        click(dialog.get(), "refreshButton");
        auto *detail = dialog->findChild<QPlainTextEdit *>("detailPane");
        select(dialog.get(), "v.proof.json");
        // proofJsonText() ends with a newline that the pane does not show, so one is added before
        // comparing.
        QCOMPARE(detail->toPlainText() + "\n", QString::fromUtf8(proofJsonText(validRecord("v"))));
        select(dialog.get(), "u.proof.json");
        QCOMPARE(detail->toPlainText(),
                 QString("Validation errors:\nformat must be ORVO_PROOF_APPROVAL\nproofId is required\n"
                         "customerEmail is required\nassetPath is required\n{\n}"));
        // With no proofId to show, the column uses the file name without its last extension:
        // u.proof.json gives u.proof.
        QCOMPARE(table(dialog.get())->item(rowOf(dialog.get(), "u.proof.json"), 1)->text(), QString("u.proof"));
        // A refresh keeps the selected proof and its details.
        const QString shown = detail->toPlainText();
        click(dialog.get(), "refreshButton");
        QCOMPARE(table(dialog.get())->currentRow(), rowOf(dialog.get(), "u.proof.json"));
        QCOMPARE(detail->toPlainText(), shown);
        // Once the selected file is gone there is no row to return to. The refresh must then clear
        // both the selection and the pane, and not settle on a neighbour whose buttons would act
        // on another proof.
        QVERIFY(QFile::remove(proofs("sent/u.proof.json")));
        click(dialog.get(), "refreshButton");
        QCOMPARE(table(dialog.get())->currentRow(), -1);
        QVERIFY(detail->toPlainText().isEmpty());
    }

    void importProof()
    {
        auto dialog = openDialog(ws());
        RecordingPrompter p;
        // No proofId: imported under the chosen file's name after a warning.
        QJsonObject noId = validRecord("x");
        noId.remove("proofId");
        // The imported record goes to draft although it says approved, and neither this status nor
        // the unknown field "own" may be altered or dropped on the way.
        noId["status"] = "approved";
        noId["own"] = 5;
        const QString chosen = mDir->path() + "/in/abc123.proof.json";
        QVERIFY(writeJson(chosen, noId));
        p.answerPath(chosen);
        click(dialog.get(), "importButton");
        QCOMPARE(p.callsOf("openFileName").at(0).title, QString("Import Proof JSON"));
        QCOMPARE(p.callsOf("openFileName").at(0).filter, QString("JSON files (*.json *.proof.json);;All files (*)"));
        QCOMPARE(p.callsOf("message").size(), 1);
        QCOMPARE(p.callsOf("message").at(0).title, QString("Import Proof JSON"));
        QCOMPARE(p.callsOf("message").at(0).text, QString("Proof has validation errors:\nproofId is required"));
        // Both files pass through jq, so the content is compared and differences in layout do not
        // matter.
        QCOMPARE(jq(proofs("draft/abc123.proof.json"), "."), jq(chosen, "."));
        const int row = rowOf(dialog.get(), "abc123.proof.json");
        QCOMPARE(table(dialog.get())->item(row, 0)->text(), QString("Draft"));
        QCOMPARE(table(dialog.get())->item(row, 2)->text(), QString("approved"));

        // The same proofId replaces its own file.
        QVERIFY(writeJson(proofs("draft/P-7.proof.json"), validRecord("P-7")));
        // The target name comes from the proofId, not from the chosen file: other-name.json lands
        // in P-7.proof.json. The message count stays at 1 below, so replacing the same proof
        // brings up no prompt.
        QJsonObject newer = validRecord("P-7");
        newer["orderId"] = "O-9";
        QVERIFY(writeJson(mDir->path() + "/in/other-name.json", newer));
        p.answerPath(mDir->path() + "/in/other-name.json");
        click(dialog.get(), "importButton");
        QCOMPARE(jq(proofs("draft/P-7.proof.json"), ".orderId"), QString("O-9"));
        QCOMPARE(p.callsOf("message").size(), 1);

        // Cancel does nothing.
        const auto before = snapshot(ws());
        // No path is queued, which makes the chooser return as cancelled.
        click(dialog.get(), "importButton");
        QCOMPARE(snapshot(ws()), before);
    }

    void refusalsAndFailures_data()
    {
        // The words in setup steer refusalsAndFailures(), which tests how they begin and end.
        // "valid, approved blocked" first writes and selects p.proof.json and later turns the
        // approved folder into a file. A new row must keep to these patterns or its preparation is
        // skipped without notice.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("unchanged");
        const int info = QMessageBox::Information, warn = QMessageBox::Warning, crit = QMessageBox::Critical;
        const QString pa = "Proof Approval", gl = "Generate Secure Link";
        // These six buttons act on the selected proof. With no row selected, each gives the same
        // information box and touches nothing.
        for (const char *b : {"markSentButton", "approveButton", "rejectButton", "expireButton",
                              "openAssetButton", "generateLinkButton"})
            QTest::newRow(qPrintable(QString("no selection ") + b))
                << "none" << b << info << pa << "Select a proof first." << true;
        QTest::newRow("prepared") << "none" << "prepareButton" << info << pa << "Proof workspace is ready." << true;
        QTest::newRow("cannot prepare") << "blocked workspace" << "prepareButton" << crit << pa
                                        << "Could not prepare proof workspace." << true;
        QTest::newRow("target taken") << "target taken" << "markSentButton" << warn << pa
                                      << "Target file already exists." << true;
        QTest::newRow("unreadable row") << "unreadable" << "approveButton" << crit << pa
                                        << "Could not update proof." << true;
        QTest::newRow("target folder blocked") << "valid, approved blocked" << "approveButton" << crit << pa
                                               << "Could not update proof." << true;
        QTest::newRow("asset not found") << "valid" << "openAssetButton" << warn << pa
                                         << "Proof asset was not found." << true;
        QTest::newRow("asset outside") << "asset outside" << "openAssetButton" << warn << pa
                                       << "Only PDF, PNG and JPEG assets inside the workspace can be opened." << true;
        QTest::newRow("asset is a program") << "asset program" << "openAssetButton" << warn << pa
                                            << "Only PDF, PNG and JPEG assets inside the workspace can be opened." << true;
        QTest::newRow("link of invalid proof") << "no email" << "generateLinkButton" << warn << gl
                                               << "Proof has validation errors:\ncustomerEmail is required" << true;
        QTest::newRow("page blocked") << "valid, portal blocked" << "generateLinkButton" << crit << gl
                                      << "Could not write the proof portal page." << true;
        // The one row that expects changed files: the portal page is written before the record, so
        // it is already on disk when updating the record fails.
        QTest::newRow("record blocked") << "valid, record blocked" << "generateLinkButton" << crit << gl
                                        << "Could not update proof with approval link metadata." << false;
        QTest::newRow("create invalid") << "form without email" << "createButton" << warn << "Create Proof"
                                        << "Proof has validation errors:\ncustomerEmail is required" << true;
        QTest::newRow("create blocked") << "form, draft blocked" << "createButton" << crit << "Create Proof"
                                        << "Could not write proof." << true;
        // "A 1/x" and "A-1-x" are different proofIds that lead to the same file name. The second
        // must be refused, or it would overwrite the first proof.
        QTest::newRow("create over another proof") << "form, name taken" << "createButton" << warn << "Create Proof"
                                                   << "Another proof already uses the file A-1-x.proof.json." << true;
        QTest::newRow("import blocked") << "import, draft blocked" << "importButton" << crit << "Import Proof JSON"
                                        << "Could not import proof." << true;
        QTest::newRow("import over another proof") << "import, name taken" << "importButton" << warn
                                                   << "Import Proof JSON"
                                                   << "Another proof already uses the file A-1-x.proof.json." << true;
        QTest::newRow("import unreadable") << "import unreadable" << "importButton" << crit << "Import Proof JSON"
                                           << "Could not import proof." << true;
    }

    void refusalsAndFailures()
    {
        QFETCH(QString, setup);
        QFETCH(QString, button);
        QFETCH(int, icon);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(bool, unchanged);

        QString workspace = ws();
        if (setup == "blocked workspace") {
            // A plain file stands where the parent folder would be, so no folder can be created
            // below it.
            QVERIFY(writeBytes(mDir->path() + "/file", "x"));
            workspace = mDir->path() + "/file/ws";
        }
        auto dialog = openDialog(workspace);
        QString selectFile;
        if (setup.startsWith("valid") || setup == "target taken") {
            QVERIFY(writeJson(proofs("draft/p.proof.json"), validRecord("p")));
            selectFile = "p.proof.json";
        }
        // Same file name but another proofId in the target folder: the move must refuse and leave
        // both files as they are.
        if (setup == "target taken")
            QVERIFY(writeJson(proofs("sent/p.proof.json"), validRecord("other")));
        if (setup == "unreadable") {
            QVERIFY(writeBytes(proofs("draft/u.proof.json"), "{broken"));
            selectFile = "u.proof.json";
        }
        if (setup == "asset outside" || setup == "asset program") {
            // Each case breaks one half of the rule. art.pdf has an allowed type but lies outside
            // the workspace; tool.sh lies inside but is not an allowed type. Both get the same
            // message.
            const bool outside = setup == "asset outside";
            const QString asset = outside ? mDir->path() + "/art.pdf" : proofs("assets/tool.sh");
            QVERIFY(writeBytes(asset, "data"));
            QVERIFY(writeJson(proofs("draft/p.proof.json"), validRecord("p", asset)));
            selectFile = "p.proof.json";
        }
        if (setup == "no email") {
            QJsonObject r = validRecord("m");
            r.remove("customerEmail");
            QVERIFY(writeJson(proofs("draft/m.proof.json"), r));
            selectFile = "m.proof.json";
        }
        if (setup.startsWith("form, name taken") || setup.startsWith("import, name taken"))
            QVERIFY(writeJson(proofs("draft/A-1-x.proof.json"), validRecord("A-1-x")));
        click(dialog.get(), "refreshButton");
        if (!selectFile.isEmpty())
            select(dialog.get(), selectFile);

        // Blockers after the refresh, so the dialog's own preparation cannot mend them.
        auto block = [&](const QString &rel) {
            // A plain file in place of the folder makes writes below it fail even for a user with
            // full rights, which removed write permission would not do.
            QVERIFY(QDir(proofs(rel)).removeRecursively());
            QVERIFY(writeBytes(proofs(rel), "not a folder"));
        };
        if (setup.endsWith("approved blocked"))
            block("approved");
        if (setup.endsWith("portal blocked"))
            block("portal");
        if (setup.endsWith("draft blocked"))
            block("draft");
        if (setup.endsWith("record blocked")) {
            // A folder now takes the place of the record file, so the record cannot be written,
            // while its row stays selected from the earlier refresh.
            QVERIFY(QFile::remove(proofs("draft/p.proof.json")));
            QVERIFY(QDir().mkpath(proofs("draft/p.proof.json")));
        }

        RecordingPrompter p;
        // The form always enters "A 1/x", which collides with the A-1-x file of the "name taken"
        // setup. The email is left empty for the one row that tests validation.
        if (setup.startsWith("form"))
            answerForm(p, NewProof{"A 1/x", "", "", setup.contains("without email") ? "" : "b@example.com",
                                   "art.pdf", ""});
        if (setup.startsWith("import")) {
            const QString chosen = mDir->path() + "/in/import.json";
            // Valid JSON, but an array and not an object. It is reported with the same errors as
            // an empty record and then refused.
            if (setup == "import unreadable")
                QVERIFY(writeBytes(chosen, "[1,2]"));
            else
                QVERIFY(writeJson(chosen, validRecord("A 1/x")));
            p.answerPath(chosen);
        }
        // Taken after all preparation and over the whole temporary folder, so a change to the
        // chosen import file or to an asset outside the workspace would show as well.
        const auto before = snapshot(mDir->path());
        RecordingOpener opener;
        click(dialog.get(), qPrintable(button));

        const QList<PromptCall> messages = p.callsOf("message");
        // Stops here when no message came, because last() must not be called on an empty list.
        QVERIFY(!messages.isEmpty());
        // The last message is the outcome. An unreadable import first warns about the validation
        // errors and then reports the failure, so it gives two.
        const PromptCall last = messages.last();
        QCOMPARE(int(last.icon), icon);
        QCOMPARE(last.title, title);
        QCOMPARE(last.text, text);
        // Holds for each row: whatever is refused must not reach the desktop. The recording opener
        // was put in place before the click to catch it.
        QVERIFY(opener.urls.isEmpty());
        if (unchanged)
            QCOMPARE(snapshot(mDir->path()), before);
        if (setup == "import unreadable") {
            QCOMPARE(messages.size(), 2);
            QCOMPARE(messages.first().text,
                     QString("Proof has validation errors:\nformat must be ORVO_PROOF_APPROVAL\n"
                             "proofId is required\ncustomerEmail is required\nassetPath is required"));
        }
        if (setup == "valid, record blocked")
            QVERIFY(QFileInfo(proofs("portal/p.html")).isFile());
    }

    void openAssetAndFolderGoThroughOpener()
    {
        auto dialog = openDialog(ws());
        QVERIFY(writeBytes(proofs("assets/a.pdf"), "%PDF"));
        QVERIFY(writeJson(proofs("draft/p.proof.json"), validRecord("p", "proofs/assets/a.pdf")));
        click(dialog.get(), "refreshButton");
        RecordingOpener opener;
        RecordingPrompter p;
        // Clicked before a row is selected, since opening the folder needs no proof.
        click(dialog.get(), "openFolderButton");
        select(dialog.get(), "p.proof.json");
        click(dialog.get(), "openAssetButton");
        // The relative asset path is resolved against the workspace, not against its proofs
        // folder: proofs/assets/a.pdf becomes ws/proofs/assets/a.pdf.
        QCOMPARE(opener.urls, (QList<QUrl>{QUrl::fromLocalFile(ws() + "/proofs"),
                                           QUrl::fromLocalFile(proofs("assets/a.pdf"))}));
        QCOMPARE(p.calls.size(), 0);
    }

    void browseWorkspace()
    {
        auto dialog = openDialog(ws());
        RecordingPrompter p;
        const QString other = mDir->path() + "/other";
        QVERIFY(writeJson(other + "/proofs/rejected/r.proof.json", validRecord("r")));
        p.answerPath(other);
        click(dialog.get(), "browseButton");
        QCOMPARE(p.callsOf("existingDirectory").at(0).title, QString("Select Proof Workspace"));
        // The chooser starts in the current workspace. After the choice the table lists the new
        // folder with no click on Refresh.
        QCOMPARE(p.callsOf("existingDirectory").at(0).detail, ws());
        QCOMPARE(dialog->findChild<QLineEdit *>("workspaceEdit")->text(), other);
        QCOMPARE(table(dialog.get())->rowCount(), 1);
        QCOMPARE(table(dialog.get())->item(0, 0)->text(), QString("Rejected"));
        click(dialog.get(), "browseButton"); // cancelled
        QCOMPARE(dialog->findChild<QLineEdit *>("workspaceEdit")->text(), other);
        dialog->findChild<QLineEdit *>("workspaceEdit")->clear();
        click(dialog.get(), "browseButton");
        // Index 2 is the third chooser: the cancelled one was recorded too. With the field empty,
        // the chooser starts in the home folder.
        QCOMPARE(p.callsOf("existingDirectory").at(2).detail, QDir::homePath());
    }

    void generateLinkThroughTheDialog()
    {
        auto dialog = openDialog(ws());
        // The blank is deliberate. The record keeps its existing file name "P 9.proof.json", while
        // the portal page gets the cleaned name P-9.html.
        QVERIFY(writeJson(proofs("approved/P 9.proof.json"), validRecord("P 9")));
        click(dialog.get(), "refreshButton");
        RecordingPrompter p;
        select(dialog.get(), "P 9.proof.json");
        click(dialog.get(), "generateLinkButton");
        QCOMPARE(p.calls.size(), 0);
        // The refresh keeps the proof selected: Approve acts on it at once.
        QCOMPARE(table(dialog.get())->currentRow(), rowOf(dialog.get(), "P 9.proof.json"));
        click(dialog.get(), "approveButton");
        QCOMPARE(p.calls.size(), 0);
        QCOMPARE(jq(proofs("approved/P 9.proof.json"), ".status"), QString("approved"));
        const QString record = proofs("approved/P 9.proof.json");
        QCOMPARE(QApplication::clipboard()->text(), jq(record, ".approvalUrl"));
        // Read after the approval, so this also shows that the status change kept approvalUrl in
        // the record and left the clipboard alone.
        QCOMPARE(QApplication::clipboard()->text(), QUrl::fromLocalFile(proofs("portal/P-9.html")).toString(QUrl::FullyEncoded));
        QCOMPARE(mWindow->statusBar()->currentMessage(), QString("Proof approval link copied."));
        // The page carries the plain token, whereas the record shown in the detail pane has
        // approvalTokenSha256. The checks below make sure the token itself appears neither in the
        // pane nor in the copied diagnostic.
        const QString token = xpath(proofs("portal/P-9.html"), "string(//p[@class='token'])");
        QCOMPARE(token.size(), 64);
        select(dialog.get(), "P 9.proof.json");
        const QString detail = dialog->findChild<QPlainTextEdit *>("detailPane")->toPlainText();
        QVERIFY(detail.contains("approvalTokenSha256"));
        QVERIFY(!detail.contains(token));
        // Overwrites the clipboard, so the comparisons with the approval link have to come before
        // it.
        click(dialog.get(), "copyDiagnosticButton");
        QVERIFY(!QApplication::clipboard()->text().contains(token));
        QCOMPARE(table(dialog.get())->item(rowOf(dialog.get(), "P 9.proof.json"), 0)->text(), QString("Approved"));
    }

    void screenshots()
    {
        auto dialog = openDialog(ws());
        QVERIFY(writeBytes(proofs("assets/a.pdf"), "%PDF"));
        QVERIFY(writeJson(proofs("draft/P-1001.proof.json"), validRecord("P-1001", "proofs/assets/a.pdf")));
        QVERIFY(writeJson(proofs("draft/P-1002.proof.json"), validRecord("P-1002", "proofs/assets/a.pdf")));
        QVERIFY(writeJson(proofs("sent/P-0990.proof.json"), validRecord("P-0990", "proofs/assets/a.pdf")));
        // Puts an invalid proof into the picture, so that the red row is visible next to ordinary
        // ones.
        QJsonObject bad = validRecord("P-0950");
        bad.remove("customerEmail");
        QVERIFY(writeJson(proofs("approved/P-0950.proof.json"), bad));
        click(dialog.get(), "refreshButton");
        select(dialog.get(), "P-1002.proof.json");
        const QString out = QStringLiteral(ORVO_BINARY_DIR) + "/proof-approval-dialog.png";
        // grab() renders the widget itself, so other windows on the screen cannot get into the
        // picture.
        QVERIFY(dialog->grab().save(out));
        // Declared after the dialog and so destroyed before it, which keeps the parent from
        // deleting a form that lives on the stack.
        CreateProofForm form(dialog.get());
        form.show();
        QVERIFY(form.grab().save(QStringLiteral(ORVO_BINARY_DIR) + "/proof-create-form.png"));
        QCOMPARE(runTool("pngcheck", {out}).exitCode, 0);
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output
// has to be included after it.
ORVO_TEST_MAIN(TestProofApprovalDialog)
#include "tst_proof_approval_dialog.moc"
