#pragma once

// The media inventory's file store: the folder tree under a server
// workspace, the JSON records of media, rolls, stock movements and alerts,
// and the consumed-length rule shared with the roll-inventory plugin.

#include "plugins-api/InventoryMovementRules.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace vestra {

inline constexpr char kMediaFormat[] = "ORVO_MEDIA_PROFILE";
inline constexpr char kRollFormat[] = "ORVO_ROLL_STOCK";
inline constexpr char kMovementFormat[] = "ORVO_INVENTORY_MOVEMENT";
inline constexpr char kAlertFormat[] = "ORVO_INVENTORY_ALERT";

// Largest inventory file that is read.
inline constexpr qint64 kMaxInventoryFileBytes = 16 * 1024 * 1024;

// The trimmed workspace joined with "inventory"; an empty workspace gives the
// relative folder "inventory". Creates nothing.
QString inventoryDir(const QString &workspace);

// The seven folders, relative to the workspace, in creation order.
QStringList inventoryFolderTree();

// Creates the workspace if missing and the seven folders in order; stops at
// the first one that cannot be created or is refused (a link out of the
// workspace), with `error` naming it.
bool prepareInventoryFolders(const QString &workspace, QString *error = nullptr);

// The folder `relative` ("rolls", "movements/done", …; empty for the
// inventory folder itself) of `inventoryFolder`, as an absolute path, when
// it is a real folder of the workspace that holds the inventory folder; made
// when `create`. Otherwise empty, with `error` naming a refused folder.
QString inventorySubfolder(const QString &inventoryFolder, const QString &relative, bool create,
                           QString *error = nullptr);

// The file's top-level JSON object; empty when it is not a regular file of
// bounded size, cannot be read or holds no JSON object.
QJsonObject readInventoryJson(const QString &path);

// Reads a record for listing and mirroring. False, with an empty record, when
// the file is not a regular file of bounded size or holds no JSON object. A
// number key holding another JSON type reads as 0 (inventoryNumber), as in
// every other reader.
bool readInventoryRecord(const QString &path, QJsonObject *record);

// A movement file as listed, mirrored and applied.
struct InventoryMovementFile
{
    enum class Outcome { Read, NotReadable, NotAnObject };
    Outcome outcome = Outcome::NotReadable;
    // Numbers that cannot be represented read as null and are named in
    // `unreadable`.
    QJsonObject movement;
    QList<orvo::inventory::UnreadableNumber> unreadable;

    bool read() const { return outcome == Outcome::Read; }
    // The keys of `unreadable`, each once, in file order.
    QStringList unreadableKeys() const;
    // False when a value of the consumed length cannot be read.
    bool consumptionReadable() const;
};

// Reads a movement file: not a regular file of bounded size, not readable, or
// no JSON object (other than for its numbers that cannot be represented).
InventoryMovementFile readInventoryMovement(const QString &path);

// The keys of a movement list's texts: at most ten, then "...".
QString listedKeys(const QStringList &keys);

// Writes the object indented through a temporary file renamed into place;
// false when anything of that failed (nothing half-written is left), and
// without writing when the object holds a number that is not finite (JSON
// would store it as null).
bool writeInventoryJson(const QString &path, const QJsonObject &object);

// quantity × (labelLengthMm + gapMm) + setupWasteMm + calibrationWasteMm, by
// the reading rules; the roll-inventory plugin computes the same.
double computeConsumedLength(const QJsonObject &movement);

// Reading rules: a value of another type reads as empty text, 0, or (for
// quantity) 0 unless a whole number in the 32-bit range.
QString inventoryText(const QJsonValue &value);
double inventoryNumber(const QJsonValue &value);
int inventoryQuantity(const QJsonValue &value);

// The record's identifier under `key`, or the file's complete base name when
// the key is missing or not a string.
QString inventoryRecordId(const QJsonObject &record, const QString &key, const QFileInfo &file);

// True for a media or roll identifier usable as a file name:
// [A-Za-z0-9._-]+ and neither "." nor "..".
bool isSafeInventoryId(const QString &id);

// UTC time stamp in ISO 8601 with milliseconds and "Z".
QString inventoryTimeStamp(const QDateTime &time);
// prefix + time as "yyyyMMdd-hhmmss", with "-zzz" when `withMilliseconds`.
QString newInventoryId(const QString &prefix, const QDateTime &time, bool withMilliseconds);

// "*.json" files in a folder (regular, readable), by name in character-code
// order, or newest modification first with equal times by name.
QFileInfoList listInventoryFiles(const QString &folder, bool newestFirst);

// The three movement queues in listing order.
struct InventoryQueue
{
    QString key;    // "incoming", "done", "error"
    QString folder; // relative to the inventory folder
};
QList<InventoryQueue> inventoryQueues();

} // namespace vestra
