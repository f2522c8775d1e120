/*
 * Turns the values of the inventory forms into the JSON objects stored on disk. Each function maps
 * one struct field by field, adds a format tag and stamps the time passed as `now`; numbers go in
 * unchanged and unchecked. The key names are a contract: booking and the table view read the same
 * strings, so renaming one here means changing those readers too.
 */
#include "production/InventoryRecords.h"

#include "production/InventoryFiles.h"

namespace vestra {

QJsonObject mediaRecord(const MediaValues &values, const QDateTime &now)
{
    return QJsonObject{{QStringLiteral("format"), QLatin1String(kMediaFormat)},
                       {QStringLiteral("mediaId"), values.mediaId.trimmed()},
                       {QStringLiteral("name"), values.name.trimmed()},
                       {QStringLiteral("widthMm"), values.widthMm},
                       {QStringLiteral("material"), values.material.trimmed()},
                       {QStringLiteral("supplier"), values.supplier.trimmed()},
                       {QStringLiteral("unitCost"), values.unitCost},
                       {QStringLiteral("updatedAt"), inventoryTimeStamp(now)}};
}

// Holds no lastMovementId or lastConsumedMm; booking adds them later. Writing a fresh record over
// a booked roll would drop that mark and leave only the archive file to stop a repeated booking.
QJsonObject rollRecord(const RollValues &values, const QDateTime &now)
{
    return QJsonObject{{QStringLiteral("format"), QLatin1String(kRollFormat)},
                       {QStringLiteral("rollId"), values.rollId.trimmed()},
                       {QStringLiteral("mediaId"), values.mediaId.trimmed()},
                       {QStringLiteral("initialLengthMm"), values.initialLengthMm},
                       {QStringLiteral("remainingMm"), values.remainingMm},
                       {QStringLiteral("reorderThresholdMm"), values.reorderThresholdMm},
                       {QStringLiteral("updatedAt"), inventoryTimeStamp(now)}};
}

// `movementId` is stored as passed, without trimming. The roll ID is trimmed because booking looks
// for a file of that name in the rolls folder.
QJsonObject movementRecord(const MovementValues &values, const QString &movementId,
                           const QDateTime &now)
{
    return QJsonObject{{QStringLiteral("format"), QLatin1String(kMovementFormat)},
                       {QStringLiteral("movementId"), movementId},
                       {QStringLiteral("rollId"), values.rollId.trimmed()},
                       {QStringLiteral("quantity"), values.quantity},
                       {QStringLiteral("labelLengthMm"), values.labelLengthMm},
                       {QStringLiteral("gapMm"), values.gapMm},
                       {QStringLiteral("setupWasteMm"), values.setupWasteMm},
                       {QStringLiteral("calibrationWasteMm"), values.calibrationWasteMm},
                       {QStringLiteral("remainingBeforeMm"), values.remainingBeforeMm},
                       {QStringLiteral("reorderThresholdMm"), values.reorderThresholdMm},
                       {QStringLiteral("createdAt"), inventoryTimeStamp(now)}};
}

} // namespace vestra
