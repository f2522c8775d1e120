/*
 * Keeps the fields of a variable dialog in step with the chosen type and increment, and converts
 * between those fields and a model::Variable. A caller fills the widgets with setVariable() and
 * reads them back with variable(). In between, a new type or increment runs updateControls(),
 * which asks variableControlRules() what is allowed and applies it, while an edited text goes
 * straight to validateCurrentInputs(), which decides whether OK is enabled. Combo index and
 * enumeration value are used as the same number throughout.
 */
#include "views/EditVariableDialog.h"

#include "canvas/ColorButton.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include <limits>

namespace vestra {

using model::Variable;

// The position of each entry must equal its enumeration value, because setVariable() casts the
// value to a combo index and variable() casts it back. In another order the dialog would show one
// type and return a different one.
const QList<Variable::Type> EditVariableDialog::allTypes = {Variable::String, Variable::Integer,
                                                            Variable::FloatingPoint, Variable::Color};
const QList<Variable::Increment> EditVariableDialog::allIncrements = {
    Variable::Never, Variable::PerItem, Variable::PerCopy, Variable::PerPage};

// Depends on its arguments alone. Integer with Never shows the increment group but leaves the step
// size disabled; Integer with PerItem enables it; Color shows the color button and no increment
// group.
VariableControlRules variableControlRules(Variable::Type type, Variable::Increment increment)
{
    VariableControlRules rules;
    const bool numeric = type == Variable::Integer || type == Variable::FloatingPoint;
    rules.incrementGroupVisible = numeric;
    rules.colorButtonVisible = type == Variable::Color;
    rules.stepSizeEnabled = numeric && increment != Variable::Never;
    if (type == Variable::Integer)
        rules.validator = VariableControlRules::Validator::Integer;
    else if (type == Variable::FloatingPoint)
        rules.validator = VariableControlRules::Validator::Float;
    return rules;
}

namespace {

// Numbers are read back with the C locale, so the fields accept exactly that
// form (no group separators, a point for decimals).
QValidator *newValidator(VariableControlRules::Validator kind, QObject *parent)
{
    QValidator *validator = nullptr;
    switch (kind) {
    case VariableControlRules::Validator::Integer:
        // The whole int range is allowed, so 2147483648 is not acceptable input, and neither is an
        // empty field.
        validator = new QIntValidator(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                                      parent);
        break;
    case VariableControlRules::Validator::Float:
        validator = new QDoubleValidator(parent);
        break;
    case VariableControlRules::Validator::None:
        // A line edit without a validator accepts any text, the empty one included, which is what
        // String and Color get.
        return nullptr;
    }
    validator->setLocale(QLocale::c());
    return validator;
}

// A line edit does not delete the validator it lets go of, so each type change would leave one
// more child behind. The old one is deleted only after the new one is in place, and only if this
// edit is its parent.
void replaceValidator(QLineEdit *edit, VariableControlRules::Validator kind)
{
    const QValidator *old = edit->validator();
    edit->setValidator(newValidator(kind, edit));
    if (old && old->parent() == edit)
        delete old;
}

} // namespace

// setupUi() connects the slots before the combos are filled, so the first item added to each combo
// already runs updateControls(). The rules are therefore applied even if setVariable() is never
// called.
EditVariableDialog::EditVariableDialog(QWidget *parent) : QDialog(parent)
{
    setupUi(this);

    // The whole name has to match: "_2nd" passes, while "2nd" and an empty name keep OK disabled.
    nameEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[a-zA-Z_][a-zA-Z_0-9]*")), nameEdit));

    colorValueButton->init(tr("Default"), QColor(0, 0, 0, 255), QColor(0, 0, 0, 255), false);
    // Named for screen readers, which would announce only the value shown.
    typeCombo->setAccessibleName(tr("Variable type"));
    colorValueButton->setAccessibleName(tr("Color value"));
    incrementCombo->setAccessibleName(tr("Increment"));

    for (Variable::Type type : allTypes)
        typeCombo->addItem(Variable::typeToI18nString(type));
    for (Variable::Increment increment : allIncrements)
        incrementCombo->addItem(Variable::incrementToI18nString(increment));

    stepSizeEdit->setText(QStringLiteral("1"));
}

void EditVariableDialog::setVariable(const Variable &variable)
{
    typeCombo->setCurrentIndex(int(variable.type()));
    nameEdit->setText(variable.name());
    valueEdit->setText(variable.initialValue());
    colorValueButton->setColor(QColor::fromString(variable.initialValue()));
    incrementCombo->setCurrentIndex(int(variable.increment()));
    stepSizeEdit->setText(variable.stepSize());
    // Called explicitly because a combo sends no signal when its index stays the same.
    updateControls();
}

Variable EditVariableDialog::variable() const
{
    return Variable(Variable::Type(typeCombo->currentIndex()), nameEdit->text(), valueEdit->text(),
                    Variable::Increment(incrementCombo->currentIndex()), stepSizeEdit->text());
}

void EditVariableDialog::onNameEditChanged()
{
    validateCurrentInputs();
}

void EditVariableDialog::onTypeComboChanged()
{
    updateControls();
}

void EditVariableDialog::onValueEditChanged()
{
    validateCurrentInputs();
}

void EditVariableDialog::onColorValueButtonChanged()
{
    // variable() reads the text field, so the chosen color has to be written there. HexRgb leaves
    // out alpha: opaque red becomes "#ff0000".
    valueEdit->setText(colorValueButton->colorNode().color().name(QColor::HexRgb));
    validateCurrentInputs();
}

void EditVariableDialog::onIncrementComboChanged()
{
    updateControls();
}

void EditVariableDialog::onStepSizeEditChanged()
{
    validateCurrentInputs();
}

void EditVariableDialog::updateControls()
{
    const VariableControlRules rules = variableControlRules(Variable::Type(typeCombo->currentIndex()),
                                                            Variable::Increment(incrementCombo->currentIndex()));
    replaceValidator(valueEdit, rules.validator);
    replaceValidator(stepSizeEdit, rules.validator);
    colorValueButton->setVisible(rules.colorButtonVisible);
    incrementGroup->setVisible(rules.incrementGroupVisible);
    stepSizeLabel->setEnabled(rules.stepSizeEnabled);
    stepSizeEdit->setEnabled(rules.stepSizeEnabled);
    // Comes last, because the validators set above decide which texts are acceptable.
    validateCurrentInputs();
}

void EditVariableDialog::validateCurrentInputs()
{
    // Hidden and disabled fields count too; each text is judged by the validator its field holds
    // at this moment.
    const bool ok = nameEdit->hasAcceptableInput() && valueEdit->hasAcceptableInput()
                    && stepSizeEdit->hasAcceptableInput();
    if (QPushButton *button = buttonBox->button(QDialogButtonBox::Ok))
        button->setEnabled(ok);
}

} // namespace vestra
