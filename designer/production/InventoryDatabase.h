#pragma once

#include <QString>
#include <QStringList>

namespace vestra {

// Mirrors every inventory file one way into "inventory.sqlite" in the
// inventory folder. Returns the error texts met, in order; empty on success.
QStringList syncInventoryDatabase(const QString &inventoryFolder);

// The database file of an inventory folder.
QString inventoryDatabasePath(const QString &inventoryFolder);

} // namespace vestra
