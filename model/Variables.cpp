/*
 * Keeps variables in a map whose key is each variable's own name, and passes resets and increments
 * on to all entries. Adding, deleting and replacing emit changed; copying, resetting and counting
 * do not. The const map interface is what writers iterate, in ascending order of name.
 */
#include "model/Variables.h"

namespace vestra::model {

namespace {
// Registers the type by its qualified name while the program's static objects are set up, before a
// name lookup needs it.
const int variablesMetaType = qRegisterMetaType<Variables>("vestra::model::Variables");
}

Variables::Variables()
    : QObject(nullptr)
{
    Q_UNUSED(variablesMetaType);
}

Variables::Variables(const Variables &other)
    : QObject(nullptr), QMap<QString, Variable>(other)
{
}

Variables::~Variables() = default;

bool Variables::hasVariable(const QString &name) const
{
    return contains(name);
}

void Variables::addVariable(const Variable &variable)
{
    // An entry of the same name is overwritten, so names stay unique.
    insert(variable.name(), variable);
    emit changed();
}

void Variables::deleteVariable(const QString &name)
{
    remove(name);
    emit changed();
}

void Variables::replaceVariable(const QString &name, const Variable &variable)
{
    // Removing the old key first matters on a rename: replacing "a" by a variable named "b" would
    // otherwise leave both.
    remove(name);
    insert(variable.name(), variable);
    emit changed();
}

void Variables::copy(const Variables &other)
{
    clear();
    for (auto it = other.constBegin(); it != other.constEnd(); ++it)
        insert(it.key(), it.value());
}

void Variables::setVariables(const QMap<QString, QString> &values)
{
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        // Existing numeric variables keep their current value here, so resetVariables must follow
        // for the new initial values to count. This path emits no signal; changed comes only from
        // addVariable, once for each new name.
        auto existing = find(it.key());
        if (existing != end())
            existing.value().setInitialValue(it.value());
        else
            addVariable(Variable(Variable::String, it.key(), it.value(), Variable::Never,
                                 QStringLiteral("0")));
    }
}

void Variables::resetVariables()
{
    for (auto it = begin(); it != end(); ++it)
        it.value().resetValue();
}

void Variables::resetOnCopyVariables()
{
    // Variables that count per item or per page keep running; only the per-copy ones go back to
    // their initial value.
    for (auto it = begin(); it != end(); ++it)
        if (it.value().increment() == Variable::PerCopy)
            it.value().resetValue();
}

void Variables::incrementVariablesOnItem()
{
    for (auto it = begin(); it != end(); ++it)
        it.value().incrementValueOnItem();
}

void Variables::incrementVariablesOnCopy()
{
    for (auto it = begin(); it != end(); ++it)
        it.value().incrementValueOnCopy();
}

void Variables::incrementVariablesOnPage()
{
    for (auto it = begin(); it != end(); ++it)
        it.value().incrementValueOnPage();
}

} // namespace vestra::model
