#pragma once

#include <QString>
#include <QStringList>

namespace vestra {

// What a synchronisation mirrored and what it skipped.
struct InventorySyncReport
{
    int synced = 0;
    // Unreadable files, relative to the inventory folder: their rows, if
    // any, are kept as they were.
    QStringList skipped;
};

// Mirrors every readable inventory file one way into "inventory.sqlite" in
// the inventory folder. Returns the error texts met, in order; empty on
// success.
QStringList syncInventoryDatabase(const QString &inventoryFolder, InventorySyncReport *report = nullptr);

// The database file of an inventory folder.
QString inventoryDatabasePath(const QString &inventoryFolder);

} // namespace vestra
