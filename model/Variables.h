#pragma once

#include "model/Variable.h"

#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QString>

namespace vestra::model {

// The document's variables by name (ascending). A copy is a new parentless
// object holding the same variables.
class Variables : public QObject, public QMap<QString, Variable>
{
    Q_OBJECT

public:
    Variables();
    Variables(const Variables &other);
    ~Variables() override;

    bool hasVariable(const QString &name) const;
    void addVariable(const Variable &variable);
    void deleteVariable(const QString &name);
    void replaceVariable(const QString &name, const Variable &variable);

    // Becomes exactly the other's variables, without a signal.
    void copy(const Variables &other);

    // Sets the initial values of existing variables and adds string
    // variables for new names.
    void setVariables(const QMap<QString, QString> &values);

    void resetVariables();
    void resetOnCopyVariables();
    void incrementVariablesOnItem();
    void incrementVariablesOnCopy();
    void incrementVariablesOnPage();

signals:
    void changed();
};

} // namespace vestra::model

Q_DECLARE_METATYPE(vestra::model::Variables)
