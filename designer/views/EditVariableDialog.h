#pragma once

// The modal dialog that defines one document variable: type, name, initial
// value, increment and step size. It never touches the document.

#include "model/Variable.h"
#include "ui_EditVariableDialog.h"

#include <QDialog>
#include <QList>

namespace vestra {

// What the dialog's controls allow for a type and increment.
struct VariableControlRules
{
    enum class Validator { None, Integer, Float };

    bool incrementGroupVisible = false;
    bool colorButtonVisible = false;
    bool stepSizeEnabled = false;
    // For the value and the step size fields alike.
    Validator validator = Validator::None;
};

VariableControlRules variableControlRules(model::Variable::Type type, model::Variable::Increment increment);

class EditVariableDialog : public QDialog, public Ui_EditVariableDialog
{
    Q_OBJECT

public:
    // Combo positions are the enumeration values.
    static const QList<model::Variable::Type> allTypes;
    static const QList<model::Variable::Increment> allIncrements;

    explicit EditVariableDialog(QWidget *parent = nullptr);

    void setVariable(const model::Variable &variable);
    // Built from the widgets, texts exactly as typed (hidden or disabled too).
    model::Variable variable() const;

private slots:
    void onNameEditChanged();
    void onTypeComboChanged();
    void onValueEditChanged();
    void onColorValueButtonChanged();
    void onIncrementComboChanged();
    void onStepSizeEditChanged();
    void updateControls();
    void validateCurrentInputs();
};

} // namespace vestra
