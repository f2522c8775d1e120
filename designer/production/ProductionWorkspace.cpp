/*
 * Holds one replaceable permission check for the whole process and puts production permission
 * questions to it, or to the active operator's permission while none is installed.
 */
#include "production/ProductionWorkspace.h"

#include "services/UsersRoles.h"

namespace vestra {

namespace {
ProductionPermissionCheck &permissionCheck()
{
    static ProductionPermissionCheck check;
    return check;
}
} // namespace

void setProductionPermissionCheck(ProductionPermissionCheck check)
{
    permissionCheck() = std::move(check);
}

bool checkProductionPermission(QWidget *parent, const QString &permission,
                               const QString &actionLabel)
{
    const ProductionPermissionCheck &check = permissionCheck();
    // Calling an empty std::function would throw, so test it first.
    if (!check)
        return requireActiveOperatorPermission(parent, permission, actionLabel);
    return check(parent, permission, actionLabel);
}

} // namespace vestra
