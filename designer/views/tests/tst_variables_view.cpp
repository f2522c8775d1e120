// The variables page and the variable edit dialog driven offscreen: forms,
// control rules, validation, and Add, Edit and Delete on a document.

#include "canvas/ColorButton.h"
#include "canvas/ColorPaletteDialog.h"
#include "canvas/UndoRedoModel.h"
#include "model/Model.h"
#include "model/Settings.h"
#include "tests/support/RecordingPrompter.h"
#include "tests/support/TestMain.h"
#include "views/EditVariableDialog.h"
#include "views/VariablesView.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>

using namespace vestra;
using model::Variable;

namespace {

// Counts the slot calls that the dialog form alone makes.
class DialogProbe : public QDialog, public Ui_EditVariableDialog
{
    Q_OBJECT
public:
    // Names are appended in order of arrival, so one comparison finds a missing connection, a
    // doubled one and a signal wired to the wrong slot.
    QStringList calls;
public slots:
    void onTypeComboChanged() { calls << "type"; }
    void onIncrementComboChanged() { calls << "increment"; }
    void onStepSizeEditChanged() { calls << "step"; }
    void onNameEditChanged() { calls << "name"; }
    void onValueEditChanged() { calls << "value"; }
    void onColorValueButtonChanged() { calls << "color"; }
};

// The same idea for the page: the bare form with recording slots in place of the logic in
// VariablesView, so a failure here points to the form and its connections.
class PageProbe : public QWidget, public Ui_VariablesView
{
    Q_OBJECT
public:
    QStringList calls;
public slots:
    void onAddButtonClicked() { calls << "add"; }
    void onEditButtonClicked() { calls << "edit"; }
    void onDeleteButtonClicked() { calls << "delete"; }
    void onTableSelectionChanged() { calls << "selection"; }
};

// The enabled state of this button is how the tests read the dialog's verdict on the current
// input.
QPushButton *okButton(EditVariableDialog &dialog)
{
    return dialog.buttonBox->button(QDialogButtonBox::Ok);
}

// The variable that Add starts from; addEditDelete finds these same values in the table after
// accepting the dialog unchanged. The arguments are type, name, initial value, increment and step
// size.
Variable preset()
{
    return Variable(Variable::Integer, "x", "0", Variable::Never, "1");
}

QStringList row(QTableWidget *table, int r)
{
    QStringList cells;
    for (int c = 0; c < 5; ++c)
        cells << (table->item(r, c) ? table->item(r, c)->text() : QString("<none>"));
    return cells;
}

// Gives the names from top to bottom, which makes it a check of the sort order too. Each row must
// have an item in column 0, as the pointer is used unchecked.
QStringList names(QTableWidget *table)
{
    QStringList out;
    for (int r = 0; r < table->rowCount(); ++r)
        out << table->item(r, 0)->text();
    return out;
}

} // namespace

// The tests go from the bare forms, driven through the probes, to the real dialog and then to the
// page working on a document. Modal dialogs are answered by a RecordingPrompter, which also
// records each call, so that Add and Edit run without a user.
class TestVariablesView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A QSettings created without arguments finds its storage by these two names, so they are
        // set before the settings are initialised.
        QCoreApplication::setOrganizationName("ORVO");
        QCoreApplication::setApplicationName("orvo-quillmark");
        model::Settings::init();
    }

    // Dialog form

    void dialogFormAfterSetup()
    {
        DialogProbe form;
        form.setupUi(&form);
        QCOMPARE(form.objectName(), QString("EditVariableDialog"));
        QCOMPARE(form.windowTitle(), QString("Dialog"));
        // The form leaves both combo boxes empty; their entries come from EditVariableDialog, as
        // dialogPresetForAdd shows.
        QCOMPARE(form.typeCombo->count(), 0);
        QCOMPARE(form.incrementCombo->count(), 0);
        QVERIFY(form.buttonBox->button(QDialogButtonBox::Ok));
        QVERIFY(form.buttonBox->button(QDialogButtonBox::Cancel));
        QCOMPARE(form.colorValueButton->parentWidget(), form.groupBox_2);
        QCOMPARE(form.gridLayout_2->verticalSpacing(), 12);

        // Tab order: type, name, value, colour, increment, step size.
        QList<QWidget *> chain{form.typeCombo};
        // Five steps from the type combo give the six widgets of the tab order. Widgets that
        // refuse focus are also part of the chain and are skipped. The chain is circular, so the
        // inner loop ends at the type combo at the latest.
        for (int i = 0; i < 5; ++i) {
            QWidget *next = chain.last()->nextInFocusChain();
            while (next->focusPolicy() == Qt::NoFocus)
                next = next->nextInFocusChain();
            chain << next;
        }
        QCOMPARE(chain, (QList<QWidget *>{form.typeCombo, form.nameEdit, form.valueEdit, form.colorValueButton,
                                          form.incrementCombo, form.stepSizeEdit}));

        // The first item added to an empty combo box moves the current index from -1 to 0, so
        // adding it is enough to send the change signal. The statements follow the order of the
        // expected list below.
        form.typeCombo->addItem("a");
        form.incrementCombo->addItem("b");
        form.stepSizeEdit->setText("1");
        form.nameEdit->setText("n");
        form.valueEdit->setText("v");
        // Sent by hand, since this tests the connection and not the choice of a colour.
        emit form.colorValueButton->colorChanged();
        QCOMPARE(form.calls, (QStringList{"type", "increment", "step", "name", "value", "color"}));

        QSignalSpy accepted(&form, &QDialog::accepted);
        // The buttons set the result although the dialog is neither shown nor executed, so no
        // event loop is needed.
        form.buttonBox->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(accepted.count(), 1);
        form.buttonBox->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(form.result(), int(QDialog::Rejected));
    }

    // Dialog logic

    void controlRules_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("increment");
        QTest::addColumn<bool>("group");
        QTest::addColumn<bool>("color");
        QTest::addColumn<bool>("step");
        QTest::addColumn<int>("validator");
        using V = VariableControlRules::Validator;
        // Type and increment are plain numbers that controlRules casts to the enums. The string
        // row has increment 1 on purpose: a per-item increment left on a string must not enable
        // the step size.
        QTest::newRow("string") << 0 << 1 << false << false << false << int(V::None);
        // Numbers show the increment group even with increment 0, or the user could not turn
        // counting on. The step size needs both a numeric type and an increment other than 0.
        QTest::newRow("integer never") << 1 << 0 << true << false << false << int(V::Integer);
        QTest::newRow("integer per item") << 1 << 1 << true << false << true << int(V::Integer);
        QTest::newRow("float per page") << 2 << 3 << true << false << true << int(V::Float);
        QTest::newRow("float never") << 2 << 0 << true << false << false << int(V::Float);
        // A colour has the button in place of a validator, and like a string it ignores its
        // increment.
        QTest::newRow("color") << 3 << 2 << false << true << false << int(V::None);
    }

    void controlRules()
    {
        QFETCH(int, type);
        QFETCH(int, increment);
        QFETCH(bool, group);
        QFETCH(bool, color);
        QFETCH(bool, step);
        QFETCH(int, validator);
        // The rules are a function of type and increment alone, so they are checked first without
        // a dialog. The second half then checks that the dialog obeys them.
        const VariableControlRules rules = variableControlRules(Variable::Type(type), Variable::Increment(increment));
        QCOMPARE(rules.incrementGroupVisible, group);
        QCOMPARE(rules.colorButtonVisible, color);
        QCOMPARE(rules.stepSizeEnabled, step);
        QCOMPARE(int(rules.validator), validator);

        // The dialog applies the same rules.
        EditVariableDialog dialog;
        dialog.setVariable(Variable(Variable::Type(type), "v", "1", Variable::Increment(increment), "1"));
        // isHidden is asked and not isVisible, because the dialog is never shown here and
        // isVisible would be false for each of its children.
        QCOMPARE(!dialog.incrementGroup->isHidden(), group);
        QCOMPARE(!dialog.colorValueButton->isHidden(), color);
        QCOMPARE(dialog.stepSizeEdit->isEnabled(), step);
        QCOMPARE(dialog.stepSizeLabel->isEnabled(), step);
        // Checks that a validator is present, not which one; numericValidation tells integer and
        // float input apart.
        QCOMPARE(dialog.valueEdit->validator() != nullptr, validator != int(VariableControlRules::Validator::None));
    }

    void dialogPresetForAdd()
    {
        EditVariableDialog dialog;
        // The step size is filled in before any variable is set.
        QCOMPARE(dialog.stepSizeEdit->text(), QString("1"));
        QCOMPARE(dialog.typeCombo->count(), 4);
        QCOMPARE(dialog.typeCombo->itemText(2), QString("Floating Point"));
        QCOMPARE(dialog.incrementCombo->itemText(3), QString("Per page"));
        dialog.setVariable(preset());
        QVERIFY(!dialog.incrementGroup->isHidden());
        // The increment is Never, so the step size is disabled, yet its text still comes back from
        // variable() at the end of this test.
        QVERIFY(!dialog.stepSizeEdit->isEnabled());
        QVERIFY(dialog.colorValueButton->isHidden());
        QVERIFY(okButton(dialog)->isEnabled());
        const Variable v = dialog.variable();
        QCOMPARE(v.type(), Variable::Integer);
        QCOMPARE(v.name(), QString("x"));
        QCOMPARE(v.initialValue(), QString("0"));
        QCOMPARE(v.increment(), Variable::Never);
        QCOMPARE(v.stepSize(), QString("1"));
    }

    void nameValidation()
    {
        EditVariableDialog dialog;
        dialog.setVariable(preset());
        dialog.nameEdit->clear();
        // keyClicks types through the validator, which refuses single keys, while setText would go
        // past it. The 9 is refused as first character, so "9ab" leaves "ab".
        QTest::keyClicks(dialog.nameEdit, "9ab");
        QCOMPARE(dialog.nameEdit->text(), QString("ab"));
        QVERIFY(okButton(dialog)->isEnabled());
        dialog.nameEdit->clear();
        // The validator cannot stop a user from deleting the text, so an empty name has to be
        // caught by disabling OK.
        QVERIFY(!okButton(dialog)->isEnabled());
        // The underscore may come first and the hyphen is dropped. The 9 is accepted this time
        // because it is no longer the first character.
        QTest::keyClicks(dialog.nameEdit, "_a-9");
        QCOMPARE(dialog.nameEdit->text(), QString("_a9"));
        QVERIFY(okButton(dialog)->isEnabled());
    }

    void numericValidation()
    {
        EditVariableDialog dialog;
        dialog.setVariable(preset());
        dialog.valueEdit->clear();
        // For an integer the point is refused and the digits around it are kept, so "2.5" turns
        // into "25".
        QTest::keyClicks(dialog.valueEdit, "2.5");
        QCOMPARE(dialog.valueEdit->text(), QString("25"));

        dialog.setVariable(Variable(Variable::FloatingPoint, "f", "2.5", Variable::Never, "1"));
        QVERIFY(okButton(dialog)->isEnabled());
        // Switching to Integer keeps the text "2.5" although it no longer fits, and OK is disabled
        // instead. Nothing the user typed is thrown away.
        dialog.typeCombo->setCurrentIndex(1);
        QCOMPARE(dialog.valueEdit->text(), QString("2.5"));
        QVERIFY(!okButton(dialog)->isEnabled());
        dialog.valueEdit->setText("2");
        QVERIFY(okButton(dialog)->isEnabled());

        // The step counts while disabled; an empty value does not pass.
        dialog.stepSizeEdit->setText("x");
        QVERIFY(!dialog.stepSizeEdit->isEnabled());
        QVERIFY(!okButton(dialog)->isEnabled());
        // The step is made valid again first, so that the empty value alone can be what disables
        // OK in the next check.
        dialog.stepSizeEdit->setText("3");
        dialog.valueEdit->clear();
        QVERIFY(!okButton(dialog)->isEnabled());

        // Numbers are in the form the variable reads back.
        dialog.typeCombo->setCurrentIndex(2);
        // The comma is set with setText so that it reaches the field whatever the validator thinks
        // of it. A decimal comma must not pass.
        dialog.valueEdit->setText("1,5");
        QVERIFY(!okButton(dialog)->isEnabled());
        dialog.valueEdit->setText("1.5");
        QVERIFY(okButton(dialog)->isEnabled());
    }

    void incrementAndTypeSwitchesKeepTexts()
    {
        EditVariableDialog dialog;
        dialog.setVariable(preset());
        dialog.incrementCombo->setCurrentIndex(2);
        QVERIFY(dialog.stepSizeEdit->isEnabled());
        dialog.stepSizeEdit->setText("5");
        // Back at Never the field is disabled but not cleared: "5" is still returned, and would be
        // there again if the increment were turned back on.
        dialog.incrementCombo->setCurrentIndex(0);
        QVERIFY(!dialog.stepSizeEdit->isEnabled());
        QCOMPARE(dialog.variable().stepSize(), QString("5"));

        dialog.setVariable(Variable(Variable::Integer, "n", "3", Variable::PerItem, "7"));
        // The group is hidden for a string, yet PerItem and "7" stay in the variable. Choosing a
        // type by mistake and going back therefore costs nothing.
        dialog.typeCombo->setCurrentIndex(0);
        QVERIFY(dialog.incrementGroup->isHidden());
        QCOMPARE(dialog.variable().type(), Variable::String);
        QCOMPARE(dialog.variable().increment(), Variable::PerItem);
        QCOMPARE(dialog.variable().stepSize(), QString("7"));
        // String: anything goes, the empty value too.
        dialog.valueEdit->setText("");
        QVERIFY(okButton(dialog)->isEnabled());
    }

    void colorChoiceWritesTheValue()
    {
        EditVariableDialog dialog;
        dialog.setVariable(Variable(Variable::Color, "c", "#00ff00", Variable::Never, "1"));
        QVERIFY(!dialog.colorValueButton->isHidden());
        // setVariable also passes the value on to the button, so the button starts from the
        // variable's own colour.
        QCOMPARE(dialog.colorValueButton->colorNode().color(), QColor(0, 255, 0));
        QVERIFY(dialog.valueEdit->validator() == nullptr);

        // Pick a custom colour through the palette popup.
        RecordingPrompter prompter;
        // The answer has to be in place before the click below, because the click asks for the
        // colour and gets its reply at once.
        prompter.answerColor(QColor(255, 0, 0));
        auto *palette = dialog.colorValueButton->paletteDialog();
        QVERIFY(palette);
        // Found by object name through the palette, as the dialog offers no direct access to it.
        // Renaming that button breaks this lookup.
        auto *custom = palette->findChild<QAbstractButton *>("customColorButton");
        QVERIFY(custom);
        custom->click();
        // The choice is written into the value field as lower-case hex text, and variable() reads
        // the same text.
        QCOMPARE(dialog.valueEdit->text(), QString("#ff0000"));
        QCOMPARE(dialog.variable().initialValue(), QString("#ff0000"));
        QVERIFY(okButton(dialog)->isEnabled());
    }

    // Page form

    void pageFormAfterSetup()
    {
        PageProbe form;
        form.setupUi(&form);
        QCOMPARE(form.objectName(), QString("VariablesView"));
        QCOMPARE(form.windowTitle(), QString("Form"));
        // The form brings a table without columns; VariablesView sets up its six.
        QCOMPARE(form.table->columnCount(), 0);
        QVERIFY(form.table->verticalHeader()->isHidden());
        QCOMPARE(form.table->focusPolicy(), Qt::NoFocus);
        QCOMPARE(form.addButton->toolTip(), QString("Add variable"));
        QCOMPARE(form.editButton->toolTip(), QString("Edit selected variable"));
        QCOMPARE(form.deleteButton->toolTip(), QString("Delete selected variable"));
        QCOMPARE(form.gridLayout->contentsMargins(), QMargins(21, 21, 21, 21));
        // click() does nothing on a disabled button, so these calls also show that the form leaves
        // the buttons enabled. Disabling Add while there is no document is the work of
        // VariablesView.
        form.addButton->click();
        form.editButton->click();
        form.deleteButton->click();
        // The table needs a cell before a row can be selected. Filling it must not count as a
        // selection, since just one "selection" is expected.
        form.table->setColumnCount(1);
        form.table->setRowCount(1);
        form.table->setItem(0, 0, new QTableWidgetItem("a"));
        form.table->selectRow(0);
        QCOMPARE(form.calls, (QStringList{"add", "edit", "delete", "selection"}));
    }

    // Page

    void pageHeadersAndStates()
    {
        VariablesView page;
        QCOMPARE(page.table->columnCount(), 6);
        QStringList headers;
        for (int c = 0; c < 6; ++c)
            headers << page.table->horizontalHeaderItem(c)->text();
        QCOMPARE(headers, (QStringList{"Name", "Type", "Value", "Increment", "Step Size", ""}));
        // (The table marks header items with a private flag of its own.)
        QCOMPARE(page.table->horizontalHeaderItem(5)->flags() & (Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsUserCheckable),
                 Qt::NoItemFlags);
        // The empty last column takes up the spare width, which leaves the five named columns at
        // their own size.
        QVERIFY(page.table->horizontalHeader()->stretchLastSection());
        QVERIFY(!page.addButton->isEnabled());
        QCOMPARE(page.titleLabel->text(), QString("<span style='font-size:18pt;'>Variables</span>"));

        // No document: the buttons do nothing.
        RecordingPrompter prompter;
        // The slots are called by name because a disabled button would swallow a click and the
        // guard inside the slot would go untested. invokeMethod returns false if there is no such
        // slot, so a rename is noticed.
        QVERIFY(QMetaObject::invokeMethod(&page, "onAddButtonClicked"));
        QVERIFY(QMetaObject::invokeMethod(&page, "onEditButtonClicked"));
        QVERIFY(QMetaObject::invokeMethod(&page, "onDeleteButtonClicked"));
        QVERIFY(prompter.calls.isEmpty());
    }

    void addEditDelete()
    {
        // Locals are destroyed in reverse order, so the page goes before the undo model and the
        // document it points to. Keep this order of declaration.
        model::Model doc;
        UndoRedoModel undo(&doc);
        // Sets a clean baseline, so that isModified further down can be put down to the page.
        doc.clearModified();
        VariablesView page;
        page.setModel(&doc, &undo);
        QVERIFY(page.isEnabled());
        QVERIFY(page.addButton->isEnabled());
        QVERIFY(!page.editButton->isEnabled());

        RecordingPrompter prompter;
        // Add, accepted unchanged.
        prompter.answerDialog([](QDialog *d) {
            // This runs inside the click below, in place of the user. It accepts only if the
            // preset passes validation untouched, so the single row found afterwards also proves
            // that OK was enabled.
            auto *dialog = qobject_cast<EditVariableDialog *>(d);
            return dialog && okButton(*dialog)->isEnabled() ? QDialog::Accepted : QDialog::Rejected;
        });
        page.addButton->click();
        QCOMPARE(prompter.calls.size(), 1);
        QCOMPARE(prompter.calls.at(0).text, QString("Add Variable"));
        QCOMPARE(prompter.calls.at(0).dialogClass, QString("vestra::EditVariableDialog"));
        QCOMPARE(page.table->rowCount(), 1);
        QCOMPARE(row(page.table, 0), (QStringList{"x", "Integer", "0", "Never", "1"}));
        QCOMPARE(page.table->currentRow(), 0);
        QVERIFY(page.table->item(0, 0)->isSelected());
        QVERIFY(!(page.table->item(0, 2)->flags() & Qt::ItemIsEditable));
        QVERIFY(page.editButton->isEnabled());
        QVERIFY(doc.isModified());
        // Changes to variables mark the document as modified but leave no undo step.
        QVERIFY(!undo.canUndo());

        // A second "x" replaces the first.
        prompter.answerDialog([](QDialog *d) {
            auto *dialog = static_cast<EditVariableDialog *>(d);
            // The name is still the preset "x". Variables are kept by name, so the table stays at
            // one row and its value changes from 0 to 42.
            dialog->valueEdit->setText("42");
            return int(QDialog::Accepted);
        });
        page.addButton->click();
        QCOMPARE(page.table->rowCount(), 1);
        QCOMPARE(row(page.table, 0).at(2), QString("42"));

        // Names with a capital letter come first.
        for (const char *name : {"b", "B", "a"}) {
            prompter.answerDialog([name](QDialog *d) {
                static_cast<EditVariableDialog *>(d)->nameEdit->setText(name);
                return int(QDialog::Accepted);
            });
            page.addButton->click();
        }
        // Added as b, B, a and shown as B, a, b, x: the names are ordered by character code, where
        // capitals come before small letters, and not by the alphabet.
        QCOMPARE(names(page.table), (QStringList{"B", "a", "b", "x"}));
        // "a" was added last and belongs in row 1, so the current row follows the new variable to
        // its sorted place and does not stay at the end.
        QCOMPARE(page.table->currentRow(), 1);
        // Only the added row is selected, so Edit and Delete act on it.
        QCOMPARE(page.table->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(page.table->selectedItems().first()->row(), 1);

        // Cancel changes nothing.
        page.addButton->click();
        QCOMPARE(page.table->rowCount(), 4);

        // Edit: rename "b" onto "x" leaves one row fewer; the edited one is selected.
        page.table->selectRow(2);
        // Cleared again, so that the check after the edit does not pass on the strength of the
        // additions.
        doc.clearModified();
        prompter.answerDialog([](QDialog *d) {
            auto *dialog = static_cast<EditVariableDialog *>(d);
            // Row 2 holds "b". Rejecting any other name makes the test fail if the dialog was
            // opened on the wrong row.
            if (dialog->nameEdit->text() != "b")
                return int(QDialog::Rejected);
            dialog->nameEdit->setText("x");
            dialog->valueEdit->setText("7");
            return int(QDialog::Accepted);
        });
        page.editButton->click();
        QCOMPARE(prompter.calls.last().text, QString("Edit Variable"));
        QCOMPARE(names(page.table), (QStringList{"B", "a", "x"}));
        // The value 7 shows that the edited variable replaced the old "x", which held 42. The old
        // name "b" is gone too, so four rows become three.
        QCOMPARE(row(page.table, 2).at(2), QString("7"));
        QCOMPARE(page.table->currentRow(), 2);
        QVERIFY(doc.isModified());

        // Delete asks nothing.
        const int calls = int(prompter.calls.size());
        page.table->selectRow(0);
        doc.clearModified();
        page.deleteButton->click();
        QCOMPARE(prompter.calls.size(), calls);
        QCOMPARE(names(page.table), (QStringList{"a", "x"}));
        QVERIFY(doc.isModified());
        QVERIFY(!undo.canUndo());
        QVERIFY(!doc.constVariables()->hasVariable("B"));
    }

    void followsOneDocument()
    {
        model::Model a;
        model::Model b;
        // Added before the page knows the document, so the first row has to come from setModel and
        // not from a change signal.
        a.variables()->addVariable(Variable(Variable::String, "s", "text", Variable::Never, "0"));
        VariablesView page;
        // The page accepts a null undo model and still lists the variables.
        page.setModel(&a, nullptr);
        QCOMPARE(page.table->rowCount(), 1);

        // Without a document the page is disabled and its table emptied, so no rows of the old
        // document stay behind.
        page.setModel(nullptr, nullptr);
        QVERIFY(!page.isEnabled());
        QCOMPARE(page.table->rowCount(), 0);

        page.setModel(&b, nullptr);
        QCOMPARE(page.table->rowCount(), 0);
        // A change in the document shown earlier must not reach the page any more. If its
        // connection were still alive, this would refresh the page.
        a.variables()->addVariable(Variable(Variable::String, "t", "", Variable::Never, "0"));
        QCOMPARE(page.table->rowCount(), 0);
        // This one does appear, without another setModel call, because the page listens to the
        // document it was given last.
        b.variables()->addVariable(Variable(Variable::Integer, "n", "5", Variable::PerCopy, "2"));
        QCOMPARE(row(page.table, 0), (QStringList{"n", "Integer", "5", "Per copy", "2"}));
    }

    void screenshots()
    {
        // The pictures are for people to look at. The test itself checks only that both windows
        // appear and that the files can be written.
        model::Model doc;
        doc.variables()->addVariable(Variable(Variable::Integer, "count", "1", Variable::PerItem, "1"));
        doc.variables()->addVariable(Variable(Variable::Color, "Ink", "#ff0000", Variable::Never, "0"));
        doc.variables()->addVariable(Variable(Variable::String, "title", "Spring sale", Variable::Never, "0"));
        VariablesView page;
        page.resize(900, 400);
        page.setModel(&doc, nullptr);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // ORVO_BINARY_DIR has to be defined as a string literal by the build, as it is joined to
        // the file name at compile time. save() returns false if the file cannot be written, and
        // the test then fails.
        QVERIFY(page.grab().save(QStringLiteral(ORVO_BINARY_DIR "/variables-page.png")));

        EditVariableDialog dialog;
        // An integer counted per copy shows the increment group with the step size enabled, so the
        // picture has these controls in their active state.
        dialog.setVariable(Variable(Variable::Integer, "x", "0", Variable::PerCopy, "1"));
        dialog.setWindowTitle("Add Variable");
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.grab().save(QStringLiteral(ORVO_BINARY_DIR "/variable-dialog.png")));
    }
};

// The two probes and the test class are declared with Q_OBJECT in this source file, so the moc
// output is included here, after all three definitions.
ORVO_TEST_MAIN(TestVariablesView)
#include "tst_variables_view.moc"
