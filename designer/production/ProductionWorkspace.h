#pragma once

#include <QString>

class QWidget;

#include <functional>

namespace vestra {

// Permission check used by the production tools before they open: takes the
// parent widget, the permission name and the action label; false means the
// refusal has already been shown and the tool opens nothing.
using ProductionPermissionCheck =
    std::function<bool(QWidget *parent, const QString &permission, const QString &actionLabel)>;

// Installs the check; an empty function (the default) asks the operators
// permission gate.
void setProductionPermissionCheck(ProductionPermissionCheck check);
bool checkProductionPermission(QWidget *parent, const QString &permission,
                               const QString &actionLabel);

} // namespace vestra
