#pragma once

#include <QString>
#include <QStringList>

namespace vestra {

// What a synchronisation mirrored.
struct InventorySyncReport
{
    int synced = 0;
    // Files that hold no JSON object, relative to the inventory folder:
    // mirrored with their base name and empty values (a movement's numbers
    // NULL).
    QStringList unreadable;
    // Movement files with numbers that cannot be read, "file (key, key)":
    // those columns, and the consumed length and cost, are NULL.
    QStringList unreadableNumbers;
};

// Empties the four tables of "inventory.sqlite" in the inventory folder and
// mirrors every inventory file into them, one way. Returns the error texts
// met, in order; empty on success.
QStringList syncInventoryDatabase(const QString &inventoryFolder, InventorySyncReport *report = nullptr);

// The database file of an inventory folder.
QString inventoryDatabasePath(const QString &inventoryFolder);

} // namespace vestra
