/*
 * Lays out the inventory's folder tree and reads, writes, names and lists its JSON records. The
 * functions keep no state between calls; each works from the path or object it is given. Folders
 * are resolved through workspaceFolder(), which can refuse them, and file contents go through the
 * shared file helpers with a size limit. Movements have a reader of their own that keeps the list
 * of unreadable numbers, while the other records share readJsonObject(). Number rules are passed
 * on to orvo::inventory.
 */
#include "production/InventoryFiles.h"

#include "plugins-api/AtomicFiles.h"
#include "plugins-api/InventoryMovementRules.h"
#include "services/WorkspaceFolders.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace vestra {

QString inventoryDir(const QString &workspace)
{
    const QString root = workspace.trimmed();
    if (root.isEmpty())
        return QStringLiteral("inventory");
    // Avoids a double slash: "/srv/ws/" and "/srv/ws" both give "/srv/ws/inventory".
    if (root.endsWith(QLatin1Char('/')))
        return root + QStringLiteral("inventory");
    return root + QStringLiteral("/inventory");
}

QStringList inventoryFolderTree()
{
    // The paths below "inventory/movements" have to agree with inventoryQueues(), which names the
    // same folders relative to the inventory folder. "logs" lies beside the inventory, not in it.
    return {QStringLiteral("inventory/media"),
            QStringLiteral("inventory/rolls"),
            QStringLiteral("inventory/movements/incoming"),
            QStringLiteral("inventory/movements/done"),
            QStringLiteral("inventory/movements/error"),
            QStringLiteral("inventory/alerts"),
            QStringLiteral("logs")};
}

bool prepareInventoryFolders(const QString &workspace, QString *error)
{
    if (error)
        error->clear();
    // An empty workspace means the current directory, matching the relative "inventory" that
    // inventoryDir() returns for it.
    const QString root = workspace.trimmed().isEmpty() ? QStringLiteral(".") : workspace.trimmed();
    // This failure leaves `error` empty, so a caller needs a message of its own for a false result
    // without a text.
    if (!QFileInfo(root).isDir() && !QDir().mkpath(root))
        return false;
    for (const QString &folder : inventoryFolderTree()) {
        // An empty path is the sign of failure. Folders made before it stay in place.
        if (workspaceFolder(root, folder, true, error).isEmpty())
            return false;
    }
    return true;
}

QString inventorySubfolder(const QString &inventoryFolder, const QString &relative, bool create, QString *error)
{
    // Made absolute first, so that a bare "inventory" also has a parent to serve as the workspace:
    // "/srv/ws/inventory" with "rolls" asks for "/srv/ws/inventory/rolls" within "/srv/ws".
    const QString inventory = QFileInfo(inventoryFolder).absoluteFilePath();
    return workspaceFolder(QFileInfo(inventory).path(),
                           relative.isEmpty() ? inventory : inventory + QLatin1Char('/') + relative, create,
                           error);
}

namespace {

// The file's top-level JSON object; false when there is none.
bool readJsonObject(const QString &path, QJsonObject *object)
{
    // A FIFO or device at a record's name is never waited on.
    QByteArray data;
    if (!orvo::files::readRegularFile(path, kMaxInventoryFileBytes, data))
        return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    // An array at the top level is refused like broken JSON. `object` is left untouched on
    // failure, so callers pass in an empty one.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    *object = document.object();
    return true;
}

} // namespace

QJsonObject readInventoryJson(const QString &path)
{
    QJsonObject object;
    // The result is dropped on purpose: a failure leaves the object empty. A caller that must tell
    // a failure from a file holding {} uses readInventoryRecord().
    readJsonObject(path, &object);
    return object;
}

bool readInventoryRecord(const QString &path, QJsonObject *record)
{
    *record = QJsonObject();
    return readJsonObject(path, record);
}

QStringList InventoryMovementFile::unreadableKeys() const
{
    QStringList keys;
    // The set finds repeats while the list keeps the order, which a set alone would lose.
    QSet<QString> seen;
    for (const orvo::inventory::UnreadableNumber &number : unreadable) {
        if (!seen.contains(number.key)) {
            seen.insert(number.key);
            keys << number.key;
        }
    }
    return keys;
}

bool InventoryMovementFile::consumptionReadable() const
{
    // One unreadable key among those of movementRanges() is enough for false; unreadable keys
    // outside that list do not matter here.
    const QStringList keys = unreadableKeys();
    for (const orvo::inventory::MovementRange &range : orvo::inventory::movementRanges()) {
        if (keys.contains(range.key))
            return false;
    }
    return true;
}

InventoryMovementFile readInventoryMovement(const QString &path)
{
    InventoryMovementFile file;
    QByteArray data;
    // Returns with the outcome still at its initial NotReadable, which keeps this case apart from
    // NotAnObject below.
    if (!orvo::files::readRegularFile(path, kMaxInventoryFileBytes, data))
        return file;
    file.outcome = orvo::inventory::parseMovementJson(data, &file.movement, &file.unreadable)
        ? InventoryMovementFile::Outcome::Read
        : InventoryMovementFile::Outcome::NotAnObject;
    return file;
}

QString listedKeys(const QStringList &keys)
{
    // Twelve keys give the first ten and then "...", while exactly ten are shown without it.
    QStringList shown = keys.mid(0, 10);
    if (keys.size() > 10)
        shown << QStringLiteral("...");
    return shown.join(QStringLiteral(", "));
}

namespace {

// Declared ahead because the overloads call each other: arrays and objects check their values, and
// a value may again be an array or object. Empty containers count as finite.
bool allFinite(const QJsonValue &value);

bool allFinite(const QJsonArray &array)
{
    return std::all_of(array.begin(), array.end(), [](const QJsonValue &v) { return allFinite(v); });
}

bool allFinite(const QJsonObject &object)
{
    return std::all_of(object.begin(), object.end(), [](const QJsonValue &v) { return allFinite(v); });
}

bool allFinite(const QJsonValue &value)
{
    if (value.isDouble())
        return std::isfinite(value.toDouble());
    if (value.isArray())
        return allFinite(value.toArray());
    if (value.isObject())
        return allFinite(value.toObject());
    return true;
}

} // namespace

bool writeInventoryJson(const QString &path, const QJsonObject &object)
{
    // Checked before anything is created, so a refused object leaves neither a folder nor a file
    // behind.
    if (!allFinite(object))
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A link at the record's name is replaced, never written through.
    return orvo::files::writeFileThroughTemporary(
               path, QJsonDocument(object).toJson(QJsonDocument::Indented), true)
        == orvo::files::WriteResult::Ok;
}

QString inventoryText(const QJsonValue &value)
{
    return value.isString() ? value.toString() : QString();
}

double inventoryNumber(const QJsonValue &value)
{
    return orvo::inventory::movementNumber(value);
}

int inventoryQuantity(const QJsonValue &value)
{
    return orvo::inventory::movementQuantity(value);
}

double computeConsumedLength(const QJsonObject &movement)
{
    return orvo::inventory::consumedLength(movement);
}

QString inventoryRecordId(const QJsonObject &record, const QString &key, const QFileInfo &file)
{
    const QJsonValue value = record.value(key);
    // An empty string under the key is returned as it is; the file name steps in just for a
    // missing or non-string value. The complete base name drops the last suffix alone:
    // "roll.v2.json" gives "roll.v2".
    return value.isString() ? value.toString() : file.completeBaseName();
}

bool isSafeInventoryId(const QString &id)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9._-]+$"));
    // The two dot names are tested apart because the pattern allows dots and would accept both.
    return id != QLatin1String(".") && id != QLatin1String("..") && pattern.match(id).hasMatch();
}

QString inventoryTimeStamp(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

QString newInventoryId(const QString &prefix, const QDateTime &time, bool withMilliseconds)
{
    // Without milliseconds, two calls with the same prefix within one second give the same id, so
    // the caller has to deal with a name already taken. With them, 9.042 seconds past the minute
    // ends in "09-042".
    return prefix
        + time.toUTC().toString(withMilliseconds ? QStringLiteral("yyyyMMdd-hhmmss-zzz")
                                                 : QStringLiteral("yyyyMMdd-hhmmss"));
}

QFileInfoList listInventoryFiles(const QString &folder, bool newestFirst)
{
    QDir dir(folder);
    dir.setNameFilters({QStringLiteral("*.json")});
    // Left unsorted by QDir, since the order wanted is by plain character code, in which "B.json"
    // comes before "a.json".
    QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Readable, QDir::NoSort);
    std::sort(files.begin(), files.end(), [](const QFileInfo &a, const QFileInfo &b) {
        return a.fileName() < b.fileName();
    });
    if (!newestFirst)
        return files;
    // Modification times are taken once per file, not once per comparison.
    QList<QPair<qint64, qsizetype>> order;
    order.reserve(files.size());
    for (qsizetype i = 0; i < files.size(); ++i)
        order.append({files.at(i).lastModified().toMSecsSinceEpoch(), i});
    // The sort has to be stable so that equal times keep the name order from above: with a and c
    // at 100 and b at 200 the result is b, a, c.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto &a, const auto &b) { return a.first > b.first; });
    QFileInfoList sorted;
    sorted.reserve(files.size());
    for (const auto &entry : order)
        sorted.append(files.at(entry.second));
    return sorted;
}

QList<InventoryQueue> inventoryQueues()
{
    // The order also decides which file's row remains in the database when two queues hold the
    // same movement id. A key must not be empty, because the database mirror takes an empty one
    // for a record that is no movement.
    return {{QStringLiteral("incoming"), QStringLiteral("movements/incoming")},
            {QStringLiteral("done"), QStringLiteral("movements/done")},
            {QStringLiteral("error"), QStringLiteral("movements/error")}};
}

} // namespace vestra
