// The short run assistant: its checklist as a plain function, the dialog
// over scripted services, and the buttons over a real main window.

#include "library/LibraryDialog.h"
#include "model/FrameRect.h"
#include "model/Model.h"
#include "production/ProductionWorkspace.h"
#include "production/ShortRunAssistant.h"
#include "shell/MainWindow.h"
#include "tests/support/RecordingPrompter.h"
#include "tests/support/TestMain.h"

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

using namespace vestra;

namespace {

// Without the frame the template still has its page size and name, which gives a document that
// exists but has no label to work on. The caller owns the result.
model::Model *labelDocument(bool withFrame)
{
    using namespace vestra::model;
    Template tmplate(QStringLiteral("Test"), QStringLiteral("ONE-UP"), QStringLiteral("One label"),
                     QStringLiteral("A4"), Distance::mm(210), Distance::mm(297), Distance());
    if (withFrame)
        tmplate.addFrame(FrameRect(Distance::mm(90), Distance::mm(50), Distance::mm(2), Distance(), Distance(),
                                   QStringLiteral("0")));
    auto *document = new Model;
    document->setTmplate(tmplate);
    return document;
}

QString line(const QPlainTextEdit *checklist, int n)
{
    return checklist->toPlainText().split('\n').value(n - 1);
}

} // namespace

class TstShortRunAssistant : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("ORVO");
        QCoreApplication::setApplicationName("orvo-quillmark");
    }

    // Qt Test runs cleanup() after each test function, also after one that failed. It drops the
    // check set by refusedByTheGate(), whose lambda refers to a local variable of that test.
    void cleanup() { setProductionPermissionCheck({}); }

    void checklistText()
    {
        ShortRunChoices choices;
        choices.quantity = 5000;
        // Two cases in one value. The outer spaces must be trimmed, and the "%1" inside the name
        // must survive: filling placeholders one after another would let a later arg() replace it
        // with the next value.
        choices.dataFile = "  /data/orders 100%1.csv ";
        choices.whiteMode = "No white ink";
        choices.destination = "RIP package export";
        const QString text = shortRunChecklist(choices);
        // labelOpen has not been set yet, so its default leads to the "missing" line.
        QCOMPARE(text, QString("Short run checklist\n"
                               "- Quantity: 5000 / 5000\n"
                               "- Current label: missing - create one from Template & Asset Library\n"
                               "- Data file: /data/orders 100%1.csv\n"
                               "- White mode: No white ink\n"
                               "- Destination: RIP package export\n"
                               "\n"
                               "Recommended flow\n"
                               "1. Create or open a short-run color template.\n"
                               "2. Prepare CSV/Excel data and verify record preview in Merge.\n"
                               "3. Preview white/spot separations before RIP export.\n"
                               "4. Confirm hotfolder paths and send a small proof job first.\n"
                               "5. Run the batch and keep the job in history for reprint."));
        // A path of spaces only counts as no file once it is trimmed.
        choices.dataFile = "   ";
        choices.labelOpen = true;
        const QStringList lines = shortRunChecklist(choices).split('\n');
        QCOMPARE(lines.size(), 13);
        QCOMPARE(lines.at(2), QString("- Current label: open"));
        QCOMPARE(lines.at(3), QString("- Data file: not selected"));
    }

    // A document alone is not enough: it needs the frame, and a null pointer is a valid question
    // whose answer is no.
    void openLabelNeedsTheFrame()
    {
        std::unique_ptr<model::Model> framed(labelDocument(true));
        std::unique_ptr<model::Model> bare(labelDocument(false));
        QVERIFY(isOpenLabel(framed.get()));
        QVERIFY(!isOpenLabel(bare.get()));
        QVERIFY(!isOpenLabel(nullptr));
    }

    void dialogFollowsItsInputs()
    {
        RecordingPrompter prompter;
        // Starts without a document. The services refer to this variable, which is declared before
        // the dialog and so outlives it.
        std::unique_ptr<model::Model> document;
        QStringList calls;
        ShortRunServices services;
        // Returns whatever the variable holds at the time of the call, so a label created later is
        // seen without telling the dialog about it.
        services.currentDocument = [&] { return document.get(); };
        services.showMergePage = [&] { calls << "merge"; };
        services.separationPreview = [&] { calls << "separations"; };
        services.hotfolderManager = [&] { calls << "hotfolders"; };
        // Plays the part of the library by putting a label in place, so the checklist has
        // something new to find when the call returns.
        services.templateLibrary = [&] {
            calls << "library";
            document.reset(labelDocument(true));
        };
        ShortRunAssistantDialog dialog(nullptr, services);
        QCOMPARE(dialog.windowTitle(), QString("Short Run Assistant"));
        QCOMPARE(dialog.checklist->toPlainText().split('\n').size(), 13);
        QCOMPARE(line(dialog.checklist, 2), QString("- Quantity: 500 / 5000"));
        QCOMPARE(line(dialog.checklist, 4), QString("- Data file: not selected"));
        QCOMPARE(line(dialog.checklist, 5), QString("- White mode: No white ink"));
        QCOMPARE(line(dialog.checklist, 6), QString("- Destination: External RIP hotfolder / NanoPi"));

        // The spin box limits the value to its range, so 9000 becomes 5000 and, below, 0 becomes
        // 1. The checklist shows the limited number, not the one asked for.
        dialog.quantityBox->setValue(9000);
        QCOMPARE(line(dialog.checklist, 2), QString("- Quantity: 5000 / 5000"));
        dialog.quantityBox->setValue(0);
        QCOMPARE(line(dialog.checklist, 2), QString("- Quantity: 1 / 5000"));
        // Kept to show that the next two changes touch no other line.
        const QString before = dialog.checklist->toPlainText();
        dialog.whiteModeBox->setCurrentIndex(3);
        QCOMPARE(line(dialog.checklist, 5), QString("- White mode: Spot white / Pantone-style mask"));
        dialog.destinationBox->setCurrentIndex(2);
        QStringList changed = dialog.checklist->toPlainText().split('\n');
        QStringList old = before.split('\n');
        // Indexes 4 and 5 are the white mode and destination lines. Blanking them in both copies
        // leaves the rest to be compared in one step.
        for (int i : {4, 5})
            changed[i] = old[i] = QString();
        QCOMPARE(changed, old);
        dialog.dataFileEdit->setText("  ");
        QCOMPARE(line(dialog.checklist, 4), QString("- Data file: not selected"));

        // Browse: the chosen file replaces the text; cancel keeps it.
        prompter.answerPath("/srv/data/run.xlsx");
        dialog.button("Browse...")->click();
        QCOMPARE(line(dialog.checklist, 4), QString("- Data file: /srv/data/run.xlsx"));
        QCOMPARE(prompter.calls.last().title, QString("Select Short Run Data"));
        QCOMPARE(prompter.calls.last().filter,
                 QString("Data files (*.csv *.xlsx);;CSV files (*.csv);;Excel files (*.xlsx);;All files (*)"));
        // No answer is queued this time, so the prompt counts as cancelled.
        dialog.button("Browse...")->click();
        QCOMPARE(dialog.dataFileEdit->text(), QString("/srv/data/run.xlsx"));

        // Without a label the two previews only explain.
        dialog.button("Open Merge Preview")->click();
        QCOMPARE(prompter.calls.last().text, QString("Create or open a label before opening Merge preview."));
        QCOMPARE(prompter.calls.last().title, QString("Short Run Assistant"));
        dialog.button("Separations Preview...")->click();
        QCOMPARE(prompter.calls.last().text, QString("Create or open a label before previewing separations."));
        dialog.button("Hotfolder Manager...")->click();
        // The two previews ran no service, while the hot folder manager did: it needs no label.
        QCOMPARE(calls, QStringList({"hotfolders"}));

        dialog.button("Template Library...")->click();
        // The dialog has to work out its checklist again after the library call; no input field
        // changed here that could have triggered it.
        QCOMPARE(line(dialog.checklist, 3), QString("- Current label: open"));
        const int messages = prompter.calls.size();
        dialog.button("Open Merge Preview")->click();
        dialog.button("Separations Preview...")->click();
        // An unchanged count proves that the explanations are gone now that a label is open.
        QCOMPARE(prompter.calls.size(), messages);
        QCOMPARE(calls, QStringList({"hotfolders", "library", "merge", "separations"}));

        dialog.button("Copy Checklist")->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), dialog.checklist->toPlainText());

        dialog.show();
        // Waits until the window is really shown before grabbing it. The image goes to the build
        // folder for a look by eye; the test only checks that it could be saved.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.grab().save(QStringLiteral(ORVO_BINARY_DIR "/short-run-assistant.png")));
    }

    void realWindowLibraryCreatesTheLabel()
    {
        RecordingPrompter prompter;
        MainWindow window;
        QVERIFY(!window.model());
        bool created = false;
        QStringList thirdLines;
        // Runs in place of the assistant's event loop, inside toolsShortRunAssistant(). A
        // different dialog returns early, which leaves created false and fails the check at the
        // end rather than crashing on a null pointer.
        prompter.answerDialog([&](QDialog *d) {
            auto *assistant = qobject_cast<ShortRunAssistantDialog *>(d);
            if (!assistant)
                return 0;
            thirdLines << line(assistant->checklist, 3);
            // Queued from inside the first callback and before the click, because the library
            // dialog runs nested within the assistant.
            prompter.answerDialog([&](QDialog *l) {
                auto *library = qobject_cast<LibraryDialog *>(l);
                if (!library)
                    return 0;
                // Without MatchRecursive, findItems() looks at top-level items only. The 0 is the
                // column to search.
                const auto found = library->tree()->findItems("Food front label 60 x 40 mm", Qt::MatchExactly | Qt::MatchRecursive, 0);
                if (found.isEmpty())
                    return 0;
                library->tree()->setCurrentItem(found.first());
                library->button("Create Label")->click();
                created = true;
                // Passes on the result that the Create Label click set, so the caller sees the
                // same value as after a real run.
                return library->result();
            });
            assistant->button("Template Library...")->click();
            // Read while the assistant is still open, so it shows that the list is refreshed in
            // place and not just on the next opening.
            thirdLines << line(assistant->checklist, 3);
            return 0;
        });
        window.toolsShortRunAssistant();
        QVERIFY(created);
        QCOMPARE(thirdLines, QStringList({"- Current label: missing - create one from Template & Asset Library",
                                          "- Current label: open"}));
        QVERIFY(window.model());
    }

    void refusedByTheGate()
    {
        QString asked;
        // Joins both arguments into one string, so a single comparison covers the permission and
        // the label shown to the user.
        setProductionPermissionCheck([&](QWidget *, const QString &permission, const QString &label) {
            asked = permission + "|" + label;
            return false;
        });
        RecordingPrompter prompter;
        MainWindow window;
        window.toolsShortRunAssistant();
        QCOMPARE(asked, QString("production|Short Run Assistant"));
        // A refusal has to come before the dialog is run, not after it.
        QVERIFY(prompter.callsOf("exec").isEmpty());
    }
};

ORVO_TEST_MAIN(TstShortRunAssistant)
#include "tst_short_run_assistant.moc"
