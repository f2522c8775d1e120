#include "production/ProductionWorkspace.h"

#include <QDir>
#include <QStandardPaths>

namespace vestra {

QString defaultProductionWorkspace()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (base.isEmpty())
        base = QDir::homePath();
    return QDir(base).filePath(QStringLiteral("labelserver"));
}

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
    return !check || check(parent, permission, actionLabel);
}

} // namespace vestra
