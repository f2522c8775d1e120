/*
 * Shows a document's variables as rows of a read-only table and changes them through a dialog.
 * setupUi builds the widgets and wires the buttons and the table's selection to the slots here;
 * the buttons stay disabled until setModel hands over a document. An add, edit or delete goes
 * straight to the model's variables, and the variablesChanged signal has loadTable fill the table
 * again. Rows follow the iteration order of the variables, which selectVariable relies on to turn
 * a name into a row.
 */
#include "views/VariablesView.h"

#include "model/Model.h"
#include "services/Prompter.h"
#include "views/EditVariableDialog.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace vestra {

using model::Variable;

namespace {

// Positions in the table, 0 to 5, so the column count set in the constructor has to be six.
// SpacerColumn gets a header but no cells.
enum Column { NameColumn, TypeColumn, ValueColumn, IncrementColumn, StepSizeColumn, SpacerColumn };

QTableWidgetItem *readOnlyItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    // Only the edit flag goes; the cell stays selectable, which Edit and Delete depend on.
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

VariablesView::VariablesView(QWidget *parent) : QWidget(parent)
{
    // Comes first, since it creates the widgets that the rest of the constructor uses.
    setupUi(this);

    titleLabel->setText(QStringLiteral("<span style='font-size:18pt;'>%1</span>").arg(tr("Variables")));

    // The form leaves the table without columns, and a header item set for a column that does not
    // exist is dropped, so the count precedes the headers.
    table->setColumnCount(6);
    table->setAccessibleName(tr("Variables"));
    // The page bar has an "Edit" of its own.
    editButton->setAccessibleName(tr("Edit Variable"));
    table->setHorizontalHeaderItem(NameColumn, readOnlyItem(tr("Name")));
    table->setHorizontalHeaderItem(TypeColumn, readOnlyItem(tr("Type")));
    table->setHorizontalHeaderItem(ValueColumn, readOnlyItem(tr("Value")));
    table->setHorizontalHeaderItem(IncrementColumn, readOnlyItem(tr("Increment")));
    table->setHorizontalHeaderItem(StepSizeColumn, readOnlyItem(tr("Step Size")));
    auto *spacer = new QTableWidgetItem();
    spacer->setFlags(Qt::NoItemFlags);
    table->setHorizontalHeaderItem(SpacerColumn, spacer);
    // The empty last column takes the spare width, so that Step Size is not stretched.
    table->horizontalHeader()->setStretchLastSection(true);

    // There is no model yet, so this disables all three buttons.
    updateControls();
}

void VariablesView::setModel(model::Model *model, UndoRedoModel *undoRedoModel)
{
    // Without this a change in the former document would still reload the table, and setting the
    // same model twice would connect it twice.
    if (mModel)
        disconnect(mModel, &model::Model::variablesChanged, this, &VariablesView::onVariablesChanged);

    mModel = model;
    mUndoRedoModel = undoRedoModel;

    if (mModel) {
        setEnabled(true);
        updateControls();
        loadTable();
        connect(mModel, &model::Model::variablesChanged, this, &VariablesView::onVariablesChanged);
    } else {
        table->clearContents();
        table->setRowCount(0);
        setEnabled(false);
        updateControls();
    }
}

// Add needs only a model; Edit and Delete need a selected row too.
void VariablesView::updateControls()
{
    const bool hasSelection = !table->selectedItems().isEmpty();
    addButton->setEnabled(mModel != nullptr);
    editButton->setEnabled(mModel && hasSelection);
    deleteButton->setEnabled(mModel && hasSelection);
}

void VariablesView::loadTable()
{
    // Drops the cells but keeps the headers and the rows; the row count below then adds or removes
    // rows at the end.
    table->clearContents();
    if (!mModel) {
        table->setRowCount(0);
        return;
    }
    const model::Variables *variables = mModel->constVariables();
    table->setRowCount(int(variables->size()));
    int row = 0;
    for (const Variable &variable : *variables) {
        table->setItem(row, NameColumn, readOnlyItem(variable.name()));
        table->setItem(row, TypeColumn, readOnlyItem(Variable::typeToI18nString(variable.type())));
        table->setItem(row, ValueColumn, readOnlyItem(variable.initialValue()));
        table->setItem(row, IncrementColumn, readOnlyItem(Variable::incrementToI18nString(variable.increment())));
        table->setItem(row, StepSizeColumn, readOnlyItem(variable.stepSize()));
        table->showRow(row);
        ++row;
    }
}

void VariablesView::selectVariable(const QString &name)
{
    if (!mModel)
        return;
    int row = 0;
    // The row is counted along with the iterator: the third variable visited is row 2, where
    // loadTable put it. A name that is not found leaves the selection alone.
    for (auto it = mModel->constVariables()->constBegin(); it != mModel->constVariables()->constEnd(); ++it, ++row) {
        if (it.value().name() == name) {
            // Rebuilding keeps the former selection's rows; only this one stays.
            table->selectionModel()->setCurrentIndex(table->model()->index(row, NameColumn),
                                                     QItemSelectionModel::ClearAndSelect
                                                         | QItemSelectionModel::Rows);
            return;
        }
    }
}

void VariablesView::onTableSelectionChanged()
{
    updateControls();
}

void VariablesView::onAddButtonClicked()
{
    if (!mModel)
        return;
    EditVariableDialog dialog(this);
    dialog.setVariable(Variable(Variable::Integer, QStringLiteral("x"), QStringLiteral("0"), Variable::Never,
                                QStringLiteral("1")));
    dialog.setWindowTitle(tr("Add Variable"));
    if (prompter().exec(&dialog) != QDialog::Accepted)
        return;
    const Variable variable = dialog.variable();
    mModel->variables()->addVariable(variable);
    // Selecting follows the change, because the row is counted in the updated variables.
    selectVariable(variable.name());
}

void VariablesView::onEditButtonClicked()
{
    if (!mModel)
        return;
    const QList<QTableWidgetItem *> selected = table->selectedItems();
    if (selected.isEmpty())
        return;
    // The table selects a single whole row, so any selected item tells the row.
    const int row = selected.first()->row();
    const QTableWidgetItem *nameItem = table->item(row, NameColumn);
    if (!nameItem)
        return;
    const QString oldName = nameItem->text();
    // The table holds only text, so the variable is looked up again by name; if the model no
    // longer has it, the edit ends here.
    if (!mModel->constVariables()->hasVariable(oldName))
        return;
    const Variable copy = mModel->constVariables()->value(oldName);

    EditVariableDialog dialog(this);
    dialog.setVariable(copy);
    dialog.setWindowTitle(tr("Edit Variable"));
    if (prompter().exec(&dialog) != QDialog::Accepted)
        return;
    const Variable variable = dialog.variable();
    // The dialog may have changed the name: the old one finds the variable to replace, the new one
    // the row to select.
    mModel->variables()->replaceVariable(oldName, variable);
    selectVariable(variable.name());
}

void VariablesView::onDeleteButtonClicked()
{
    if (!mModel)
        return;
    const QList<QTableWidgetItem *> selected = table->selectedItems();
    if (selected.isEmpty())
        return;
    const QTableWidgetItem *nameItem = table->item(selected.first()->row(), NameColumn);
    if (!nameItem)
        return;
    mModel->variables()->deleteVariable(nameItem->text());
}

void VariablesView::onVariablesChanged()
{
    if (mModel)
        loadTable();
}

} // namespace vestra
