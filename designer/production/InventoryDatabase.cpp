/*
 * Mirrors the JSON files of an inventory folder into four SQLite tables, one way. A run prepares
 * the folder tree, reads the files into memory, opens the database and probes it, creates missing
 * tables, then empties and refills them in one transaction. Media and rolls are filled before
 * movements, because a movement's cost is looked up through the maps built from those two. One
 * SyncErrors goes through the database steps: it gathers the texts to return, and once it notes a
 * lock the remaining statements are skipped and the transaction is rolled back.
 */
#include "production/InventoryDatabase.h"

#include "production/InventoryFiles.h"
#include "production/InventoryText.h"

#include <QDir>
#include <QHash>
#include <QByteArray>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <cmath>

namespace vestra {

namespace {

// An existing table keeps the columns it has. A column added here and to an INSERT below is
// therefore not added to a database file made earlier, and the INSERT would fail there until the
// table is altered.
const char *const kCreateStatements[] = {
    "CREATE TABLE IF NOT EXISTS media (media_id TEXT PRIMARY KEY, name TEXT, width_mm REAL, "
    "material TEXT, supplier TEXT, unit_cost REAL, updated_at TEXT, source_file TEXT)",
    "CREATE TABLE IF NOT EXISTS rolls (roll_id TEXT PRIMARY KEY, media_id TEXT, "
    "initial_length_mm REAL, remaining_mm REAL, reorder_threshold_mm REAL, status TEXT, "
    "updated_at TEXT, source_file TEXT)",
    "CREATE TABLE IF NOT EXISTS movements (movement_id TEXT PRIMARY KEY, queue TEXT, "
    "roll_id TEXT, quantity INTEGER, label_length_mm REAL, gap_mm REAL, setup_waste_mm REAL, "
    "calibration_waste_mm REAL, consumed_mm REAL, remaining_before_mm REAL, "
    "remaining_after_mm REAL, estimated_cost REAL, status TEXT, created_at TEXT, "
    "applied_at TEXT, source_file TEXT)",
    "CREATE TABLE IF NOT EXISTS alerts (alert_id TEXT PRIMARY KEY, roll_id TEXT, "
    "movement_id TEXT, remaining_mm REAL, reorder_threshold_mm REAL, message TEXT, "
    "created_at TEXT, source_file TEXT)",
};

// Emptied before each refill. A table left out here would keep the rows of files that have since
// been removed from the folder. The names are joined into the SQL text, so they have to stay
// constants.
const char *const kTables[] = {"media", "rolls", "movements", "alerts"};

// The placeholders are bound by position, so the lists in fillTables() follow this column order.
// Two files with the same id leave one row, that of the later file by name, yet both count as
// synced: "a.json" and "b.json" with one mediaId give the row of "b.json" and a count of 2.
const char kInsertMedia[] =
    "INSERT OR REPLACE INTO media(media_id, name, width_mm, material, supplier, unit_cost, "
    "updated_at, source_file) VALUES(?, ?, ?, ?, ?, ?, ?, ?)";
const char kInsertRoll[] =
    "INSERT OR REPLACE INTO rolls(roll_id, media_id, initial_length_mm, remaining_mm, "
    "reorder_threshold_mm, status, updated_at, source_file) VALUES(?, ?, ?, ?, ?, ?, ?, ?)";
// The queues are filled in the order incoming, done, error, so a movement id present in both
// incoming and done ends up as the row of the done file.
const char kInsertMovement[] =
    "INSERT OR REPLACE INTO movements(movement_id, queue, roll_id, quantity, label_length_mm, "
    "gap_mm, setup_waste_mm, calibration_waste_mm, consumed_mm, remaining_before_mm, "
    "remaining_after_mm, estimated_cost, status, created_at, applied_at, source_file) "
    "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
const char kInsertAlert[] =
    "INSERT OR REPLACE INTO alerts(alert_id, roll_id, movement_id, remaining_mm, "
    "reorder_threshold_mm, message, created_at, source_file) VALUES(?, ?, ?, ?, ?, ?, ?, ?)";

// A text column: the string, or NULL for a missing key or another type.
QVariant textValue(const QJsonObject &record, const char *key)
{
    const QJsonValue value = record.value(QLatin1String(key));
    return value.isString() ? QVariant(value.toString())
                            : QVariant(QMetaType::fromType<QString>());
}

// Unlike a text, a missing number is stored as 0 and not as NULL: a media file without "widthMm"
// gets width_mm 0.
QVariant numberValue(const QJsonObject &record, const char *key)
{
    return QVariant(inventoryNumber(record.value(QLatin1String(key))));
}

// A computed length or cost: NULL when it is not finite (a movement whose
// values are far outside their ranges), so that sums over the column stay
// meaningful.
QVariant computedValue(double value)
{
    return std::isfinite(value) ? QVariant(value) : QVariant(QMetaType::fromType<double>());
}

// The error texts of one run. A locked database ends the run at the first
// statement that waited out the driver's busy timeout: every further statement
// would wait as long again, once per file.
struct SyncErrors
{
    QStringList texts;
    bool locked = false;

    // SQLite may report an extended code, whose low byte is the primary one. The mask brings 517,
    // for example, back to 5, so variants of a busy database also end the run. An empty or
    // non-numeric code becomes 0 and is treated as an ordinary error.
    void add(const QSqlError &error)
    {
        texts << error.text();
        const int code = error.nativeErrorCode().toInt() & 0xff;
        if (code == 5 || code == 6) // SQLITE_BUSY, SQLITE_LOCKED
            locked = true;
    }
};

// One INSERT statement prepared once and run per file.
class Insert
{
public:
    // A failed prepare is kept here and not reported yet: run() adds its text once per file, so a
    // table without files reports nothing.
    Insert(const QSqlDatabase &db, const char *sql, SyncErrors &errors)
        : mQuery(db), mErrors(errors)
    {
        if (mErrors.locked)
            return;
        mPrepared = mQuery.prepare(QString::fromLatin1(sql));
        if (!mPrepared)
            mPrepareError = mQuery.lastError();
    }

    // Returns whether the row was written; the callers add the result to their count as 0 or 1.
    // After a lock it returns false without another text, since the statement that met the lock
    // has already added one.
    bool run(const QVariantList &values)
    {
        if (mErrors.locked)
            return false;
        // If the prepare failed on a locked database, this first call sets the flag, and the calls
        // for the following files return above.
        if (!mPrepared) {
            mErrors.add(mPrepareError);
            return false;
        }
        for (int i = 0; i < values.size(); ++i)
            mQuery.bindValue(i, values.at(i));
        if (!mQuery.exec()) {
            mErrors.add(mQuery.lastError());
            return false;
        }
        return true;
    }

private:
    QSqlQuery mQuery;
    SyncErrors &mErrors;
    bool mPrepared = false;
    QSqlError mPrepareError;
};

// For statements without values or results. An error other than a lock is noted and the caller
// goes on with its next statement.
void runStatement(const QSqlDatabase &db, const char *sql, SyncErrors &errors)
{
    if (errors.locked)
        return;
    QSqlQuery query(db);
    if (!query.exec(QString::fromLatin1(sql)))
        errors.add(query.lastError());
}

// One file of a kind, read before the database is touched.
struct RecordFile
{
    QFileInfo file;
    // Stays empty when the file holds no JSON object, so the id falls back to the file's base
    // name.
    QJsonObject record;
    QString queue; // movements only
    QStringList unreadableKeys; // movements only: numbers that cannot be read
    // False makes the consumed length NULL, unless the file itself stores a "consumedLengthMm"
    // number.
    bool consumptionReadable = true;
    bool read = true; // false: no record, the file is named in the report
};

struct InventoryFiles
{
    QList<RecordFile> media;
    QList<RecordFile> rolls;
    // The files of all three queues in one list; each entry's queue key tells them apart.
    QList<RecordFile> movements;
    QList<RecordFile> alerts;
};

// Every file of the four kinds; one that holds no JSON object is mirrored with
// its base name and empty values, and named in the report.
InventoryFiles readInventoryFiles(const QString &inventoryFolder, InventorySyncReport &report)
{
    const QDir folder(inventoryFolder);
    InventoryFiles files;
    // An empty queue key marks a kind that is not a movement and selects the plain record reader.
    // Movements need their own reader, which also tells which numbers could not be read.
    const auto read = [&](const QString &subfolder, const QString &queue, QList<RecordFile> &into) {
        for (const QFileInfo &file : listInventoryFiles(folder.filePath(subfolder), false)) {
            RecordFile entry{file, QJsonObject(), queue, {}, true, true};
            const QString relative = folder.relativeFilePath(file.absoluteFilePath());
            bool read = false;
            if (queue.isEmpty()) {
                read = readInventoryRecord(file.filePath(), &entry.record);
            } else {
                const InventoryMovementFile movement = readInventoryMovement(file.filePath());
                read = movement.read();
                entry.record = movement.movement;
                entry.unreadableKeys = movement.unreadableKeys();
                entry.consumptionReadable = movement.consumptionReadable();
                // A movement "m1.json" with two such keys is reported as
                // "movements/incoming/m1.json (gapMm, quantity)". It still counts as read and is
                // not listed in `unreadable` as well.
                if (!entry.unreadableKeys.isEmpty())
                    report.unreadableNumbers << QStringLiteral("%1 (%2)").arg(relative, listedKeys(entry.unreadableKeys));
            }
            entry.read = read;
            if (!read)
                report.unreadable << relative;
            // Appended whether or not it was read, because an unreadable file gets a row too.
            into << entry;
        }
    };
    read(QStringLiteral("media"), QString(), files.media);
    read(QStringLiteral("rolls"), QString(), files.rolls);
    for (const InventoryQueue &queue : inventoryQueues())
        read(queue.folder, queue.key, files.movements);
    read(QStringLiteral("alerts"), QString(), files.alerts);
    return files;
}

// Adds to `synced` each row written. The blocks keep one prepared statement alive at a time and
// end the last one before the caller commits.
void fillTables(const QSqlDatabase &db, const InventoryFiles &files, SyncErrors &errors, int &synced)
{
    QHash<QString, QJsonObject> mediaById;
    QHash<QString, QJsonObject> rollsById;

    {
        Insert insert(db, kInsertMedia, errors);
        for (const RecordFile &entry : files.media) {
            const QJsonObject &media = entry.record;
            const QString id = inventoryRecordId(media, QStringLiteral("mediaId"), entry.file);
            // A repeated id replaces the earlier entry, as it does in the table. The map is filled
            // whether or not the row can be written, so movement costs do not depend on that.
            mediaById.insert(id, media);
            synced += insert.run({id, textValue(media, "name"), numberValue(media, "widthMm"),
                                  textValue(media, "material"), textValue(media, "supplier"),
                                  numberValue(media, "unitCost"), textValue(media, "updatedAt"),
                                  entry.file.absoluteFilePath()});
        }
    }
    {
        Insert insert(db, kInsertRoll, errors);
        for (const RecordFile &entry : files.rolls) {
            const QJsonObject &roll = entry.record;
            const QString id = inventoryRecordId(roll, QStringLiteral("rollId"), entry.file);
            rollsById.insert(id, roll);
            const double remaining = inventoryNumber(roll.value(QLatin1String("remainingMm")));
            const double threshold = inventoryNumber(roll.value(QLatin1String("reorderThresholdMm")));
            // The status is derived here and not taken from the file. Being exactly at the
            // threshold already means reorder: 500 left with a threshold of 500 gives "reorder".
            // So does a roll with neither number, as 0 >= 0.
            synced += insert.run({id, textValue(roll, "mediaId"), numberValue(roll, "initialLengthMm"),
                                  remaining, threshold,
                                  threshold >= remaining ? QStringLiteral("reorder") : QStringLiteral("ok"),
                                  textValue(roll, "updatedAt"), entry.file.absoluteFilePath()});
        }
    }
    {
        Insert insert(db, kInsertMovement, errors);
        for (const RecordFile &entry : files.movements) {
            const QJsonObject &movement = entry.record;
            // A number that cannot be read is NULL, and so is what it enters;
            // a file that holds no movement has every number NULL.
            const auto number = [&](const char *key) {
                return !entry.read || entry.unreadableKeys.contains(QLatin1String(key))
                    ? QVariant(QMetaType::fromType<double>())
                    : numberValue(movement, key);
            };
            const QJsonValue stored = movement.value(QLatin1String("consumedLengthMm"));
            // The first case that fits wins: no record gives NaN, a stored number is taken as it
            // is, and otherwise the length is computed if its inputs could be read. Quantity 100,
            // label 50, gap 3, setup 200 and calibration 0 give 100 × 53 + 200 = 5500 mm. NaN is
            // turned into NULL by computedValue().
            const double consumed = !entry.read  ? std::nan("")
                : stored.isDouble()              ? stored.toDouble()
                : entry.consumptionReadable      ? computeConsumedLength(movement)
                                                 : std::nan("");
            // An id found in neither map gives an empty object and no error; the unit cost then
            // reads as 0 and the movement costs 0.
            const QJsonObject roll =
                rollsById.value(inventoryText(movement.value(QLatin1String("rollId"))));
            const QJsonObject media =
                mediaById.value(inventoryText(roll.value(QLatin1String("mediaId"))));
            const double unitCost = inventoryNumber(media.value(QLatin1String("unitCost")));
            // The length is in millimetres and is divided by 1000 before the unit cost is applied:
            // 5500 mm at 2.4 gives 5.5 × 2.4 = 13.2. A NaN length times a cost above 0 stays NaN
            // and is stored as NULL.
            const double cost = !entry.read ? std::nan("") : unitCost > 0 ? unitCost * (consumed / 1000.0) : 0.0;
            const QJsonValue statusValue = movement.value(QLatin1String("status"));
            // The file's own status text comes first. Without one, the folder decides: done
            // becomes "applied", the other queues give their key, "incoming" or "error".
            const QString status = statusValue.isString() ? statusValue.toString()
                : entry.queue == QLatin1String("done")    ? QStringLiteral("applied")
                                                          : entry.queue;
            // Handled apart from number() because the column is an integer: a quantity such as 2.5
            // reads as 0 and is not rounded.
            const QVariant quantity = !entry.read || entry.unreadableKeys.contains(QLatin1String("quantity"))
                ? QVariant(QMetaType::fromType<int>())
                : QVariant(inventoryQuantity(movement.value(QLatin1String("quantity"))));
            synced += insert.run({inventoryRecordId(movement, QStringLiteral("movementId"), entry.file),
                                  entry.queue, textValue(movement, "rollId"), quantity,
                                  number("labelLengthMm"), number("gapMm"), number("setupWasteMm"),
                                  number("calibrationWasteMm"), computedValue(consumed),
                                  number("remainingBeforeMm"), number("remainingAfterMm"), computedValue(cost),
                                  status, textValue(movement, "createdAt"), textValue(movement, "appliedAt"),
                                  entry.file.absoluteFilePath()});
        }
    }
    {
        Insert insert(db, kInsertAlert, errors);
        for (const RecordFile &entry : files.alerts) {
            const QJsonObject &alert = entry.record;
            synced += insert.run({inventoryRecordId(alert, QStringLiteral("alertId"), entry.file),
                                  textValue(alert, "rollId"), textValue(alert, "movementId"),
                                  numberValue(alert, "remainingMm"), numberValue(alert, "reorderThresholdMm"),
                                  textValue(alert, "message"), textValue(alert, "createdAt"),
                                  entry.file.absoluteFilePath()});
        }
    }
}

// Expects an open database. `synced` ends as the number of rows written by a committed refill, or
// 0 after a rollback.
void synchronize(QSqlDatabase &db, const InventoryFiles &files, SyncErrors &errors, int &synced)
{
    // Runs before the transaction, so tables created here remain even if the refill is rolled
    // back.
    for (const char *sql : kCreateStatements)
        runStatement(db, sql, errors);
    if (errors.locked)
        return;
    // Emptying and refilling are one transaction: readers never see empty
    // tables, and a failed commit leaves the previous rows.
    if (!db.transaction()) {
        errors.add(db.lastError());
        return;
    }
    for (const char *table : kTables)
        runStatement(db, QByteArray("DELETE FROM ").append(table).constData(), errors);
    fillTables(db, files, errors, synced);
    // A lock anywhere in the refill gives up the whole of it, as the tables would be incomplete.
    // Other errors, such as one row that failed, do not prevent the commit: the remaining rows are
    // kept and the texts are returned.
    if (errors.locked || !db.commit()) {
        // A lock has already added its text; this one is for a commit that failed by itself.
        if (!errors.locked)
            errors.add(db.lastError());
        db.rollback();
        // The rows counted so far went with the rollback.
        synced = 0;
    }
}

} // namespace

QString inventoryDatabasePath(const QString &inventoryFolder)
{
    return QDir(inventoryFolder).filePath(QStringLiteral("inventory.sqlite"));
}

QStringList syncInventoryDatabase(const QString &inventoryFolder, InventorySyncReport *report)
{
    // Stands in when the caller wants no report, so the steps below can write to `counts` without
    // testing a pointer. The reset makes sure a reused report holds nothing of an earlier run,
    // even when this one returns early.
    InventorySyncReport ignored;
    InventorySyncReport &counts = report ? *report : ignored;
    counts = InventorySyncReport();
    QString refused;
    // The workspace is the parent of the inventory folder: "/srv/ws/inventory" gives "/srv/ws".
    // The path is expected without a trailing slash, which would make path() return the inventory
    // folder itself.
    if (!prepareInventoryFolders(QFileInfo(inventoryFolder).path(), &refused)) {
        const QString text = InventoryText::tr("Could not prepare inventory folders before SQLite sync.");
        return {refused.isEmpty() ? text : text + QLatin1Char('\n') + refused};
    }

    // Done before the database is opened, so slow file access does not prolong the transaction.
    const InventoryFiles files = readInventoryFiles(inventoryFolder, counts);
    SyncErrors errors;
    // Connection names are global to the process, and adding one that exists replaces the old
    // connection. A fresh UUID keeps two runs from disturbing each other.
    const QString connection = QStringLiteral("orvo_inventory_sync_")
        + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        // This block ends the life of the handle and its queries before removeDatabase() below,
        // which needs the connection to be out of use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(inventoryDatabasePath(inventoryFolder));
        // The driver opens any file; the first read tells whether it is a
        // database.
        bool opened = db.open();
        QString openError = opened ? QString() : db.lastError().text();
        if (opened) {
            // Local to this block, so its SELECT is finished before synchronize() starts writing.
            QSqlQuery probe(db);
            opened = probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
            if (!opened)
                openError = probe.lastError().text();
        }
        if (!opened) {
            errors.texts << InventoryText::tr("Could not open inventory SQLite database: %1").arg(openError);
        } else {
            synchronize(db, files, errors, counts.synced);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return errors.texts;
}

} // namespace vestra
