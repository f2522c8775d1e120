// The validation commands and their report dialog: option maps, the early
// boxes, the report texts, copying and saving, over the built plugins.

#include "frontends/ValidationCommands.h"
#include "frontends/tests/FrontendTestUtil.h"
#include "model/Settings.h"
#include "shell/MainWindow.h"
#include "tests/support/RecordingPrompter.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolTip>
#include <QScreen>

using namespace vestra;
using namespace vestra::test;
using orvo::plugins::ValidationIssue;
using orvo::plugins::ValidationReport;
using orvo::plugins::ValidationSeverity;

// QTest data columns hold their values as QVariant, so the enum has to be a registered meta type
// before earlyBoxes_data can add a column of it and earlyBoxes can fetch it. The macro has to stay
// outside the anonymous namespace.
Q_DECLARE_METATYPE(ValidationCommandId)

namespace {

using Slot = void (MainWindow::*)();

// Gives the menu slot of a command as a member pointer, so one test body can run all four as
// (w.window.*slotFor(id))(). An id without a case falls through to nullptr, and calling through
// that is undefined, so a new command needs its case here first.
Slot slotFor(ValidationCommandId id)
{
    switch (id) {
    case ValidationCommandId::Prepress: return &MainWindow::toolsPrepressValidation;
    case ValidationCommandId::ColorRip: return &MainWindow::toolsColorRipAudit;
    case ValidationCommandId::InkCoverage: return &MainWindow::toolsInkCoverageAudit;
    case ValidationCommandId::Barcode: return &MainWindow::toolsBarcodeValidation;
    }
    return nullptr;
}

// A main window for one test block. By default it gets a document built on sheetTemplate(), which
// is enough to pass the commands' document check; with false it has no model, and the test may set
// its own.
struct Window
{
    explicit Window(bool withDocument = true)
    {
        if (withDocument) {
            auto *document = new model::Model;
            document->setTmplate(sheetTemplate());
            window.setModel(document);
        }
    }
    MainWindow window;
};

// Builds one report issue. The severity is cast from a plain int without a range check, so tests
// can also pass values outside the enum, such as 7. The title is the upper-cased code ("e" gives
// "E"), and object -1 stands for "no object", which the report prints as "-".
ValidationIssue issue(int severity, const QString &code, const QString &message, int object = -1,
                      const QMap<QString, QVariant> &details = {})
{
    ValidationIssue result;
    result.severity = ValidationSeverity(severity);
    result.code = code;
    result.title = code.toUpper();
    result.message = message;
    result.objectIndex = object;
    result.details = details;
    return result;
}

// Looks the button up by object name, at any depth in the dialog. A name that does not exist gives
// null, and callers click the result directly, so renaming a report button crashes the test rather
// than failing it.
QPushButton *button(QDialog *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QString::fromLatin1(name));
}

// Answers the prompts every command asks before its plugin loads.
void answerOptionPrompts(RecordingPrompter &prompter, ValidationCommandId id)
{
    // The order of the queued answers follows the order of the questions: the options dialog comes
    // first. Prepress and Barcode ask nothing, so for them nothing is queued.
    if (id == ValidationCommandId::ColorRip || id == ValidationCommandId::InkCoverage)
        prompter.answerDialog([](QDialog *) { return int(QDialog::Accepted); });
    // Ink coverage goes on with two more prompts after its dialog, the resolution and then the
    // warning threshold. If either were left unanswered, the command would end as cancelled before
    // it looks for its plugin.
    if (id == ValidationCommandId::InkCoverage) {
        prompter.answerText(QStringLiteral("96"));
        prompter.answerNumber(280);
    }
}

} // namespace

// Each test builds a RecordingPrompter before it runs a command; the recorder stands in for the
// modal boxes, hands out the queued answers and keeps a list of the calls. The checks then read
// that list, so both the texts shown and the number of prompts are under test.
class TestValidationCommands : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this before each test function and again before each data row, so no row sees
    // settings or a clock left by the one before.
    void init()
    {
        model::Settings::setSoftProofSourceIccPath(QString());
        model::Settings::setSoftProofDestinationIccPath(QString());
        // A fixed clock makes the "Generated:" line predictable, so whole report texts can be
        // compared with literals.
        setValidationReportClock([] { return QDateTime(QDate(2024, 5, 1), QTime(14, 3, 7)); });
    }
    // Runs after a failed test as well. That matters because barcodeReportOverRealPlugin swaps in
    // a second clock halfway through.
    void cleanup() { setValidationReportClock({}); }

    // In these rows the expected error limit is the larger of 340 and the warning limit: 280 and 0
    // both give 340, while 360 lifts it to 360, so the error limit does not fall below the warning
    // limit.
    void inkCoverageOptions_data()
    {
        QTest::addColumn<QString>("resolution");
        QTest::addColumn<double>("warning");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<double>("tacError");
        QTest::newRow("280") << "96" << 280.0 << 96 << 340.0;
        QTest::newRow("360") << "300" << 360.0 << 300 << 360.0;
        QTest::newRow("0") << "72" << 0.0 << 72 << 340.0;
    }
    // Calls the option collector directly, without a window or plugin, and checks both the map it
    // fills and how the prompts were worded.
    void inkCoverageOptions()
    {
        QFETCH(QString, resolution);
        QFETCH(double, warning);
        QFETCH(int, dpi);
        QFETCH(double, tacError);
        RecordingPrompter prompter;
        // Three prompts, three answers, in the order they are asked: the dialog, the resolution,
        // the threshold.
        prompter.answerDialog([](QDialog *) { return int(QDialog::Accepted); });
        prompter.answerText(resolution);
        prompter.answerNumber(warning);
        QMap<QString, QVariant> options;
        QVERIFY(collectValidationOptions(nullptr, ValidationCommandId::InkCoverage, options));
        // The mode comes from the options dialog, which was accepted without touching any control,
        // so this is its default.
        QCOMPARE(options.value("mode").toString(), QStringLiteral("CMYK+W"));
        QCOMPARE(options.value("dpi").toInt(), dpi);
        QCOMPARE(options.value("tacWarning").toDouble(), warning);
        QCOMPARE(options.value("tacError").toDouble(), tacError);

        const auto items = prompter.callsOf("item");
        QCOMPARE(items.size(), 1);
        QCOMPARE(items[0].title, QStringLiteral("Ink Coverage Audit"));
        QCOMPARE(items[0].text, QStringLiteral("Audit resolution (DPI):"));
        QCOMPARE(items[0].items, (QStringList{"72", "96", "144", "203", "300"}));
        // Index 1 is "96", so that is the preselected resolution whatever answer the row gives.
        QCOMPARE(items[0].current, 1);
        QVERIFY(!items[0].editable);
        const auto numbers = prompter.callsOf("decimal");
        QCOMPARE(numbers.size(), 1);
        QCOMPARE(numbers[0].text, QStringLiteral("TAC warning threshold (%):"));
        // The threshold prompt takes whole percentages from 0 to 400; both ends are part of the
        // contract, and the "0" row uses the lower one.
        QCOMPARE(numbers[0].minimum, 0.0);
        QCOMPARE(numbers[0].maximum, 400.0);
        QCOMPARE(numbers[0].decimals, 0);
    }

    // Covers the commands with few or no options first, then the ways a user can back out of the
    // prompts.
    void otherOptions()
    {
        // Profiles in the soft-proof settings do not reach the plain commands.
        QTemporaryDir dir;
        // Opening for writing and closing again leaves an empty file, which is enough here: the
        // path has to exist, its content is not looked at.
        QFile profile(dir.filePath("p.icc"));
        QVERIFY(profile.open(QIODevice::WriteOnly));
        profile.close();
        model::Settings::setSoftProofSourceIccPath(profile.fileName());
        // These two commands succeed with an empty map and without a single prompt, even with a
        // profile path set.
        for (ValidationCommandId id : {ValidationCommandId::Prepress, ValidationCommandId::Barcode}) {
            RecordingPrompter prompter;
            QMap<QString, QVariant> options;
            QVERIFY(collectValidationOptions(nullptr, id, options));
            QVERIFY(options.isEmpty());
            QVERIFY(prompter.calls.isEmpty());
        }
        // Cleared before the Color/RIP part, so its options are collected without a source
        // profile.
        model::Settings::setSoftProofSourceIccPath(QString());

        RecordingPrompter prompter;
        prompter.answerDialog([](QDialog *) { return int(QDialog::Accepted); });
        QMap<QString, QVariant> options;
        QVERIFY(collectValidationOptions(nullptr, ValidationCommandId::ColorRip, options));
        QCOMPARE(options.value("mode").toString(), QStringLiteral("CMYK+W"));
        // Color/RIP names its resolution "previewDpi", unlike the "dpi" of ink coverage; the last
        // check keeps the two keys from being mixed up.
        QCOMPARE(options.value("previewDpi").toInt(), 96);
        QVERIFY(!options.contains("dpi"));

        // A cancelled colour dialog, or a cancelled prompt, ends the command quietly.
        for (ValidationCommandId id : {ValidationCommandId::ColorRip, ValidationCommandId::InkCoverage}) {
            // No answer is queued, which the recorder treats as a cancelled dialog. A single
            // recorded call means that no further prompt, error box or report followed.
            Window w;
            RecordingPrompter cancelled;
            (w.window.*slotFor(id))();
            QCOMPARE(cancelled.calls.size(), 1);
            QCOMPARE(cancelled.calls[0].kind, QStringLiteral("exec"));
        }
        // Here the dialog and the resolution are answered but the threshold is not. The one "exec"
        // call is the options dialog, so the command stopped without a message and without a
        // report.
        Window w;
        RecordingPrompter cancelled;
        cancelled.answerDialog([](QDialog *) { return int(QDialog::Accepted); });
        cancelled.answerText(QStringLiteral("96"));
        w.window.toolsInkCoverageAudit();
        QCOMPARE(cancelled.callsOf("message").size(), 0);
        QCOMPARE(cancelled.callsOf("exec").size(), 1);
    }

    // One row per command. Each has its own wording for the two boxes, while the box title is the
    // same for both and is the command's name.
    void earlyBoxes_data()
    {
        QTest::addColumn<ValidationCommandId>("id");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("noDocument");
        QTest::addColumn<QString>("missing");
        QTest::newRow("prepress") << ValidationCommandId::Prepress << "Prepress Validation"
                                  << "Open or create a label document before running prepress validation."
                                  << "The prepress validation plugin is not available.";
        QTest::newRow("color-rip") << ValidationCommandId::ColorRip << "Color/RIP Audit"
                                   << "Open or create a label document before running the Color/RIP audit."
                                   << "The Color/RIP audit plugin is not available.";
        QTest::newRow("ink") << ValidationCommandId::InkCoverage << "Ink Coverage Audit"
                             << "Open or create a label document before running the ink coverage audit."
                             << "The ink coverage audit plugin is not available.";
        QTest::newRow("barcode") << ValidationCommandId::Barcode << "Barcode Validation"
                                 << "Open or create a label document before running barcode validation."
                                 << "The barcode validation plugin is not available.";
    }
    // Walks through the three early ends in the order the command meets them: no document, a
    // document without a usable template, and a plugin that cannot be found.
    void earlyBoxes()
    {
        QFETCH(ValidationCommandId, id);
        QFETCH(QString, title);
        QFETCH(QString, noDocument);
        QFETCH(QString, missing);
        {
            // One call in total shows that the document check comes before any option prompt, also
            // for the two commands that have options.
            Window w(false);
            RecordingPrompter prompter;
            (w.window.*slotFor(id))();
            QCOMPARE(prompter.calls.size(), 1);
            QCOMPARE(prompter.calls[0].icon, QMessageBox::Information);
            QCOMPARE(prompter.calls[0].title, title);
            QCOMPARE(prompter.calls[0].text, noDocument);
            QCOMPARE(prompter.calls[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        }
        {
            // A document whose template has no frame "0".
            Window w(false);
            auto *document = new model::Model;
            w.window.setModel(document);
            RecordingPrompter prompter;
            (w.window.*slotFor(id))();
            QCOMPARE(prompter.calls.size(), 1);
            QCOMPARE(prompter.calls[0].text, noDocument);
        }
        // Plugin lookup is pointed at an empty folder, so the command gets past the document check
        // and its options and then finds nothing to load.
        QTemporaryDir empty;
        PluginFoldersFirst folders({empty.path()}, false);
        Window w;
        RecordingPrompter prompter;
        // Options are asked before the plugin is loaded. Without these answers the Color/RIP and
        // ink coverage commands would end quietly and the missing-plugin box would not appear.
        answerOptionPrompts(prompter, id);
        (w.window.*slotFor(id))();
        const auto messages = prompter.callsOf("message");
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].icon, QMessageBox::Critical);
        QCOMPARE(messages[0].title, title);
        QCOMPARE(messages[0].text, missing);
        // The options dialog may be among the "exec" calls, so the test looks at the object names
        // instead of expecting none.
        const auto dialogs = prompter.callsOf("exec");
        for (const auto &call : dialogs)
            QVERIFY(call.dialogObjectName != QStringLiteral("validationReportDialog"));
    }

    // Runs the barcode command from the menu slot to the saved file. The sheet template holds no
    // barcode, so the plugin's answer is one known info item, and the whole text can be spelled
    // out.
    void barcodeReportOverRealPlugin()
    {
        QTemporaryDir out;
        const QString expected = QStringLiteral(
            "Barcode Validation\nGenerated: 2024-05-01T14:03:07\n0 errors, 0 warnings, 1 info item.\n\n"
            "Report metadata:\nbarcodeCount=0\n\nIssues:\n"
            "Info | object=- | barcode-none | No barcode object | The document contains no barcode object.");
        Window w;
        RecordingPrompter prompter;
        const QString saved = out.filePath("report.txt");
        // Two saves, two paths: the first is writable, the second lies in a folder that does not
        // exist and has to fail.
        prompter.answerPath(saved);
        prompter.answerPath(out.filePath("missing/report.txt"));
        // Set inside the answer. If the dialog did not open, none of the checks in the lambda
        // would run, and without this flag the test would pass.
        bool ran = false;
        prompter.answerDialog([&](QDialog *dialog) {
            ran = true;
            // QCOMPARE and QVERIFY leave the enclosing function with a plain return, which does
            // not compile in a lambda that returns int. The inner void lambda takes that return,
            // and the outer one still hands back a result.
            [&] {
                QCOMPARE(dialog->objectName(), QStringLiteral("validationReportDialog"));
                QCOMPARE(dialog->windowTitle(), QStringLiteral("Barcode Validation"));
                // The wished size is cut to the free area of the screen, so the check also holds
                // on a small or virtual display.
                QCOMPARE(dialog->size(), QSize(920, 520).boundedTo(QGuiApplication::primaryScreen()->availableGeometry().size()));
                auto *table = dialog->findChild<QTableWidget *>();
                QVERIFY(table);
                QCOMPARE(table->columnCount(), 6);
                QCOMPARE(table->horizontalHeaderItem(5)->text(), QStringLiteral("Details"));
                QCOMPARE(table->rowCount(), 1);
                QCOMPARE(table->item(0, 2)->text(), QStringLiteral("barcode-none"));
                QCOMPARE(dialog->findChild<QLabel *>("summaryLabel")->text(),
                         QStringLiteral("0 errors, 0 warnings, 1 info item."));

                // Two copies, one text (the time is taken when the dialog opens).
                setValidationReportClock([] { return QDateTime(QDate(2030, 1, 1), QTime(0, 0)); });
                button(dialog, "copyReportButton")->click();
                QCOMPARE(QApplication::clipboard()->text(), expected);
                // Emptied so that the second copy has to write the text again rather than leave
                // the first one in place.
                QApplication::clipboard()->clear();
                button(dialog, "copyReportButton")->click();
                QCOMPARE(QApplication::clipboard()->text(), expected);
                QCOMPARE(w.window.statusBar()->currentMessage(), QStringLiteral("Barcode validation report copied."));

                button(dialog, "saveReportButton")->click();
                const auto save = prompter.callsOf("saveFileName");
                QCOMPARE(save.size(), 1);
                QCOMPARE(save[0].title, QStringLiteral("Save Validation Report"));
                QCOMPARE(save[0].detail, QDir::home().filePath("quillmark-barcode-validation.txt"));
                QCOMPARE(save[0].filter, QStringLiteral("Text files (*.txt);;All files (*)"));
                // Read back as raw bytes, so the file must match the copied text exactly, down to
                // the missing newline at its end.
                QFile file(saved);
                QVERIFY(file.open(QIODevice::ReadOnly));
                QCOMPARE(QString::fromUtf8(file.readAll()), expected);
                QCOMPARE(w.window.statusBar()->currentMessage(), QStringLiteral("Barcode validation report saved."));

                // Drops the "saved" message first; otherwise the empty status bar checked after
                // the failed save would prove nothing.
                w.window.statusBar()->clearMessage();
                button(dialog, "saveReportButton")->click();
                const auto messages = prompter.callsOf("message");
                QCOMPARE(messages.size(), 1);
                QCOMPARE(messages[0].icon, QMessageBox::Critical);
                QCOMPARE(messages[0].title, QStringLiteral("Save Validation Report"));
                QCOMPARE(messages[0].text, QStringLiteral("Could not write the validation report."));
                QVERIFY(w.window.statusBar()->currentMessage().isEmpty());
                // A fresh dialog has result 0, so neither copying nor saving, good or failed, has
                // accepted it.
                QCOMPARE(dialog->result(), 0);
            }();
            return int(QDialog::Rejected);
        });
        w.window.toolsBarcodeValidation();
        QVERIFY(ran);
        // A failed check inside the lambda ends just that lambda; this stops the outer test as
        // well.
        QVERIFY(!QTest::currentTestFailed());
    }

    // Checks that writing a report is all or nothing, first for a target that cannot be replaced
    // and then for one that can.
    void saveKeepsExistingFileOnFailure()
    {
        QTemporaryDir dir;
        // The target is a folder: the write cannot be committed.
        QVERIFY(QDir(dir.path()).mkdir("target"));
        QVERIFY(!writeValidationReportFile(dir.filePath("target"), QStringLiteral("x")));
        QVERIFY(QFileInfo(dir.filePath("target")).isDir());
        // The folder is the sole entry, so the failed write left no temporary file beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"target"});

        // A good write replaces the old content whole.
        QFile old(dir.filePath("r.txt"));
        // The old text is longer than the new one, so a write that failed to cut the file would
        // leave a tail and be noticed.
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old content that is longer than the new one");
        old.close();
        // The "ä" takes two bytes in UTF-8, so a wrong encoding shows up in the comparison below.
        QVERIFY(writeValidationReportFile(old.fileName(), QStringLiteral("new\nä")));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(old.readAll()), QStringLiteral("new\nä"));
    }

    // Each expected text is the full report: head, summary, an optional metadata block and the
    // issue list.
    void reportText_data()
    {
        QTest::addColumn<QList<ValidationIssue>>("issues");
        QTest::addColumn<QVariantMap>("metadata");
        QTest::addColumn<QString>("expected");
        const QString head = QStringLiteral("T\nGenerated: 2024-05-01T14:03:07\n");
        // With empty metadata the whole "Report metadata:" block is left out, and an empty issue
        // list still prints "- none".
        QTest::newRow("no issue") << QList<ValidationIssue>{} << QVariantMap{}
                                  << head + "Nothing found.\n\nIssues:\n- none";
        // Inserted as b, a but printed as a, b: the map keeps its keys sorted, so the text does
        // not depend on insertion order.
        QTest::newRow("metadata") << QList<ValidationIssue>{} << QVariantMap{{"b", 2}, {"a", "x"}}
                                  << head + "Nothing found.\n\nReport metadata:\na=x; b=2\n\nIssues:\n- none";
        QVariantMap nested{{"inner", 1}};
        // Several rules in one row. Keys sort by character code, so "Z" comes before "empty"; an
        // empty value prints as "-"; lists and maps print as compact JSON. The "%1 %2" in the
        // message has to come through unchanged, which would break if the line were built by
        // chained arg() calls. Severity 7 counts and prints as Info.
        QTest::newRow("details")
            << QList<ValidationIssue>{issue(2, "e", "m %1 %2", 7,
                                            {{"list", QStringList{"a", "b"}},
                                             {"map", nested},
                                             {"empty", QString()},
                                             {"flag", true},
                                             {"Z", 1}}),
                                      issue(1, "w", "warn"), issue(7, "i", "odd")}
            << QVariantMap{}
            << head + "1 error, 1 warning, 1 info item.\n\nIssues:\n"
                      "Error | object=7 | e | E | m %1 %2 | Z=1; empty=-; flag=true; list=[\"a\",\"b\"]; "
                      "map={\"inner\":1}\n"
                      "Warning | object=- | w | W | warn\n"
                      "Info | object=- | i | I | odd";
    }
    // The summary is built from the same report and passed in, so its counts and its plural forms
    // are covered here too.
    void reportText()
    {
        QFETCH(QList<ValidationIssue>, issues);
        QFETCH(QVariantMap, metadata);
        QFETCH(QString, expected);
        ValidationReport report;
        report.issues = issues;
        report.metadata = metadata;
        QCOMPARE(validationReportText("T", validationSummaryText(report, "Nothing found."), report), expected);
    }

    // Text and colour follow the same rule: 2 is Error, 1 is Warning, and the rest, 7 included,
    // falls back to Info.
    void severities()
    {
        QCOMPARE(validationSeverityText(ValidationSeverity(2)), QStringLiteral("Error"));
        QCOMPARE(validationSeverityText(ValidationSeverity(1)), QStringLiteral("Warning"));
        QCOMPARE(validationSeverityText(ValidationSeverity(0)), QStringLiteral("Info"));
        QCOMPARE(validationSeverityText(ValidationSeverity(7)), QStringLiteral("Info"));
        QCOMPARE(validationSeverityColor(ValidationSeverity(2)), QColor(198, 40, 40));
        QCOMPARE(validationSeverityColor(ValidationSeverity(1)), QColor(178, 106, 0));
        QCOMPARE(validationSeverityColor(ValidationSeverity(7)), QColor(21, 101, 192));
        QCOMPARE(validationMetadataText({}), QString());
    }

    // Opens the dialog on a report made by hand, so no plugin is needed. The prepress layout has
    // five columns, without the "Details" column that the barcode layout adds as a sixth.
    void prepressDialogLook()
    {
        ValidationReport report;
        report.issues << issue(2, "image-resolution-low", "Image resolution is 120 dpi, below 300 dpi.", 3)
                      << issue(1, "object-near-trim", "Object is inside the safety zone.", 5)
                      << issue(0, "white-ink-unused", "No white ink is used.");
        Window w;
        RecordingPrompter prompter;
        bool ran = false;
        prompter.answerDialog([&](QDialog *dialog) {
            ran = true;
            auto *table = dialog->findChild<QTableWidget *>();
            [&] {
                QCOMPARE(table->rowCount(), 3);
                QCOMPARE(table->columnCount(), 5);
                // One check in the first column and one in the last show that the severity colour
                // is not limited to a single cell.
                QCOMPARE(table->item(0, 0)->foreground().color(), QColor(198, 40, 40));
                QCOMPARE(table->item(1, 4)->foreground().color(), QColor(178, 106, 0));
                QCOMPARE(table->item(2, 1)->text(), QStringLiteral("-"));
                QCOMPARE(table->item(0, 1)->text(), QStringLiteral("3"));
                QVERIFY(!(table->item(0, 0)->flags() & Qt::ItemIsEditable));
                QVERIFY(table->verticalHeader()->isHidden());
            }();
            // Leaves a picture beside the test program for a look by eye; whether it was written
            // is not checked.
            dialog->grab().save(QCoreApplication::applicationDirPath() + "/validation-report-prepress.png");
            return int(QDialog::Rejected);
        });
        // Returns once the queued answer has run, so the flag can be checked right after it.
        showValidationReportDialog(&w.window, "Prepress Validation", report,
                                   validationPresentation(ValidationCommandId::Prepress));
        QVERIFY(ran);
    }

    // Long messages do not push the Details column out of the table at the
    // dialog's initial size; the cut message shows whole as a tool tip.
    void detailsColumnInView()
    {
        const QString longMessage = QStringLiteral(
            "The human readable text under the barcode does not match the encoded data because the "
            "check digit was recalculated after the value was merged from the data source record.");
        ValidationReport report;
        report.issues << issue(1, "barcode-hri-mismatch", longMessage, 4,
                               {{"symbology", "EAN-13"}, {"expected", "4006381333931"}});
        Window w;
        RecordingPrompter prompter;
        bool ran = false;
        prompter.answerDialog([&](QDialog *dialog) {
            ran = true;
            [&] {
                // The dialog is shown for real here, because column positions and widths are not
                // settled before the window has been laid out.
                dialog->show();
                QVERIFY(QTest::qWaitForWindowExposed(dialog));
                auto *table = dialog->findChild<QTableWidget *>();
                QCOMPARE(table->horizontalHeaderItem(5)->text(), QStringLiteral("Details"));
                // Position 0 is the left edge of the visible area. At least 60 pixels of the
                // column must fit before the right edge; a few visible pixels would not be
                // readable.
                const int left = table->horizontalHeader()->sectionViewportPosition(5);
                QVERIFY2(left >= 0 && left + 60 < table->viewport()->width(), qPrintable(QString::number(left)));
                // Makes sure that the message really is cut; a message that fits would leave the
                // tool tip check without meaning.
                QVERIFY(table->columnWidth(4) < table->fontMetrics().horizontalAdvance(longMessage));
                // The event is sent to the viewport, so the point is in viewport coordinates, with
                // the global position added for placing the tip. No real mouse movement is needed.
                const QPoint cell = table->visualRect(table->model()->index(0, 4)).center();
                QHelpEvent help(QEvent::ToolTip, cell, table->viewport()->mapToGlobal(cell));
                QCoreApplication::sendEvent(table->viewport(), &help);
                // The tip may appear a little later, so this retries while events are processed.
                // It is hidden afterwards to keep it out of other tests.
                QTRY_COMPARE(QToolTip::text(), longMessage);
                QToolTip::hideText();
            }();
            return int(QDialog::Rejected);
        });
        showValidationReportDialog(&w.window, "Barcode Validation", report,
                                   validationPresentation(ValidationCommandId::Barcode));
        QVERIFY(ran);
    }
};

// The class with Q_OBJECT lives in this .cpp, so its generated .moc has to be included below,
// after the class is complete.
ORVO_TEST_MAIN(TestValidationCommands)
#include "tst_validation_commands.moc"
