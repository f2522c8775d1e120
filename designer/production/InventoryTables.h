#pragma once

// Rows of the media inventory tool's four tables, its status line and its
// diagnostic lines, built from the inventory files of one workspace.

#include <QList>
#include <QString>
#include <QStringList>

namespace vestra {

struct InventoryTable
{
    QStringList headers;
    QList<QStringList> rows;
    // Movements only: per row, the file's absolute path and its queue label.
    QStringList paths;
    QStringList queues;
};

struct InventoryView
{
    InventoryTable media;
    InventoryTable rolls;
    InventoryTable movements;
    InventoryTable alerts;
    int lowStock = 0;
    // Files that could not be read, relative to the inventory folder.
    QStringList unreadable;
    // Movement files with numbers that cannot be read: "file (key, key)".
    QStringList unreadableNumbers;
    QStringList diagnostics;
    QString status;
};

// Prepares the folders (result ignored) and reads every inventory file of
// the workspace into rows.
InventoryView buildInventoryView(const QString &workspace);

} // namespace vestra
