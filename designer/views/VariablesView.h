#pragma once

#include "ui_VariablesView.h"

#include <QWidget>

namespace vestra {
namespace model {
class Model;
}
class UndoRedoModel;

// The variables page: a table of the document's variables with Add, Edit and
// Delete. Changes go straight to the document's variables (not undoable).
class VariablesView : public QWidget, public Ui_VariablesView
{
    Q_OBJECT

public:
    explicit VariablesView(QWidget *parent = nullptr);
    void setModel(model::Model *model, UndoRedoModel *undoRedoModel);

private slots:
    void onTableSelectionChanged();
    void onAddButtonClicked();
    void onEditButtonClicked();
    void onDeleteButtonClicked();
    void onVariablesChanged();

private:
    void updateControls();
    void loadTable();
    void selectVariable(const QString &name);

    model::Model *mModel = nullptr;
    UndoRedoModel *mUndoRedoModel = nullptr;
};

} // namespace vestra
