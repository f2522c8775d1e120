#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

namespace vestra {

// How the outcome of an inventory command is shown.
enum class InventoryNotice { None, Information, Warning, Critical };

struct MovementApplication
{
    bool applied = false;
    InventoryNotice notice = InventoryNotice::None;
    QString message;        // the box text, or the status-bar text on success
    bool refresh = false;   // the tables must be refreshed after a failure
    QString alertPath;      // the alert written, if any
};

using InventoryClock = std::function<QDateTime()>;

// Books the movement file at `movementPath` (which must lie in the incoming
// queue) against its roll in `inventoryFolder`: updates the roll, archives
// the movement into the done queue and writes a reorder alert when the roll
// is left at or below its threshold. `clock` gives the current UTC time.
MovementApplication applyInventoryMovement(const QString &inventoryFolder,
                                           const QString &movementPath,
                                           const InventoryClock &clock);

} // namespace vestra
