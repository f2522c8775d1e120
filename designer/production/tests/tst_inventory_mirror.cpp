// The one-way SQLite mirror of the inventory files, checked with sqlite3.

#include "InventoryFixture.h"
#include "production/InventoryDatabase.h"
#include "production/InventoryMovement.h"
#include "tests/support/TestMain.h"

#include <QJsonDocument>

using namespace vestra;
using namespace inventorytest;

namespace {

// Passed as a function in place of the real clock, so that the time stored when a movement is
// applied can be compared exactly.
QDateTime fixedClock()
{
    return QDateTime(QDate(2025, 3, 1), QTime(14, 5, 9, 123), Qt::UTC);
}

} // namespace

// Each case writes JSON files, runs the sync and then queries the database from outside the code
// under test. The sync returns a list of errors, empty on success, and an optional report tells
// how many files were mirrored and which could not be read. The JSON files are the source: changes
// are made there and reach the tables with the next sync.
class TestInventoryMirror : public QObject
{
    Q_OBJECT

private slots:
    void emptyWorkspaceGivesFourEmptyTables()
    {
        QTemporaryDir tmp;
        // The folder does not exist yet; the sync has to create the tree before it can place the
        // database in it.
        const QString inventory = inventoryDir(tmp.path() + "/fresh");
        QCOMPARE(syncInventoryDatabase(inventory), QStringList());
        const QString db = inventoryDatabasePath(inventory);
        QCOMPARE(db, inventory + "/inventory.sqlite");
        // The rowid order of sqlite_master shows the order in which the tables were created.
        QCOMPARE(sqlite(db, "select name from sqlite_master where type='table' order by rowid"),
                 QString("media\nrolls\nmovements\nalerts"));
        QCOMPARE(sqlite(db, "select (select count(*) from media)+(select count(*) from rolls)"
                            "+(select count(*) from movements)+(select count(*) from alerts)"),
                 QString("0"));
        // SQLite keeps the text of the statement, so a change to a column's name, type, position
        // or spacing shows up here.
        QCOMPARE(sqlite(db, "select sql from sqlite_master where name='rolls'"),
                 QString("CREATE TABLE rolls (roll_id TEXT PRIMARY KEY, media_id TEXT, "
                         "initial_length_mm REAL, remaining_mm REAL, reorder_threshold_mm REAL, "
                         "status TEXT, updated_at TEXT, source_file TEXT)"));
        // The logs folder lies beside inventory, not in it, so the sync prepares the whole
        // workspace tree.
        QVERIFY(QFileInfo(tmp.path() + "/fresh/logs").isDir());
    }

    void appliedMovementIsMirroredWithCostAndStatus()
    {
        Workspace ws;
        writeJson(ws.file("media/m1.json"), media("m1", 0.5));
        writeJson(ws.file("rolls/r1.json"), roll("r1", "m1", 50000, 5000));
        writeJson(ws.file("movements/incoming/mv1.movement.json"), movement("mv1", "r1"));
        // Applying updates the roll file and moves the movement on to done. The sync afterwards
        // only copies what these files say.
        QVERIFY(applyInventoryMovement(ws.inventory(), ws.file("movements/incoming/mv1.movement.json"),
                                       fixedClock).applied);
        QCOMPARE(syncInventoryDatabase(ws.inventory()), QStringList());
        const QString db = inventoryDatabasePath(ws.inventory());
        // 50000 - 5500 = 44500, which is above the threshold of 5000, so the status is ok and no
        // alert is raised.
        QCOMPARE(sqlite(db, "select roll_id,remaining_mm,status from rolls"), QString("r1|44500.0|ok"));
        // The unit cost counts per metre while lengths are in millimetres: 5500 / 1000 * 0.5 =
        // 2.75.
        QCOMPARE(sqlite(db, "select queue,consumed_mm,estimated_cost,status,remaining_before_mm,"
                            "remaining_after_mm from movements"),
                 QString("done|5500.0|2.75|applied|50000.0|44500.0"));
        QCOMPARE(sqlite(db, "select count(*) from alerts"), QString("0"));
        QCOMPARE(sqlite(db, "select media_id,name,width_mm,unit_cost,source_file from media"),
                 QString("m1|Gloss|100.0|0.5|" + QFileInfo(ws.file("media/m1.json")).absoluteFilePath()));
        // The quantity is stored as an integer, unlike the lengths, and applied_at holds the time
        // given by fixedClock.
        QCOMPARE(sqlite(db, "select movement_id,created_at,applied_at,typeof(quantity),quantity from movements"),
                 QString("mv1|2025-03-01T14:05:09.123Z|2025-03-01T14:05:09.123Z|integer|100"));
    }

    void columnValuesFollowTheReadingRules()
    {
        Workspace ws;
        writeJson(ws.file("media/m0.json"), media("m0", 0));
        // Remaining length and threshold are equal, which already means reorder. The next roll
        // lies half a millimetre above its threshold and is ok.
        writeJson(ws.file("rolls/low.json"), roll("low", "m0", 5000, 5000));
        // No media file has this identifier. The roll keeps the reference in its row, and a
        // movement on it is costed at 0.
        writeJson(ws.file("rolls/half.json"), roll("half", "nomedia", 5000.5, 5000));
        // The row takes its identifier from the file name. Its lengths read as 0, and 0 is not
        // above a threshold of 0, so the status is reorder.
        writeText(ws.file("rolls/broken.json"), "not json");
        QJsonObject incoming = movement("in1", "half");
        writeJson(ws.file("movements/incoming/in1.movement.json"), incoming);
        QJsonObject stored = movement("d1", "low");
        // A stored consumption wins over the computed one: the row shows 999, not the 5500 that
        // the movement's own values give.
        stored.insert("consumedLengthMm", 999.0);
        writeJson(ws.file("movements/done/d1.movement.json"), stored);
        QJsonObject noStatus = movement("e1", "low");
        // Without a movementId the row is named after the file, here e1.
        noStatus.remove("movementId");
        writeJson(ws.file("movements/error/e1.json"), noStatus);
        // With a quantity of 1 and no lengths the consumption is 0. The name keeps its inner
        // suffix and becomes x.movement.
        writeJson(ws.file("movements/done/x.movement.json"), QJsonObject{{"quantity", 1}});

        QCOMPARE(syncInventoryDatabase(ws.inventory()), QStringList());
        const QString db = inventoryDatabasePath(ws.inventory());
        QCOMPARE(sqlite(db, "select roll_id,status,media_id is null,remaining_mm from rolls order by roll_id"),
                 QString("broken|reorder|1|0.0\nhalf|ok|0|5000.5\nlow|reorder|0|5000.0"));
        // None of these files stores a status, so it follows from the folder: done gives applied,
        // error gives error, incoming gives incoming. A missing remaining length reads as 0.0,
        // while a missing applied time stays NULL.
        QCOMPARE(sqlite(db, "select movement_id,queue,status,consumed_mm,estimated_cost,"
                            "remaining_after_mm,applied_at is null from movements order by movement_id"),
                 QString("d1|done|applied|999.0|0.0|0.0|1\n"
                         "e1|error|error|5500.0|0.0|0.0|1\n"
                         "in1|incoming|incoming|5500.0|0.0|0.0|1\n"
                         "x.movement|done|applied|0.0|0.0|0.0|1"));
    }

    // Every sync empties the tables first: a changed file leaves no stale row.
    void unreadableFilesAreMirroredWithEmptyValues()
    {
        Workspace ws;
        writeJson(ws.file("media/m1.json"), media("m1", 0.5));
        writeJson(ws.file("rolls/r1.json"), roll("r1", "m1", 50000, 5000));
        writeJson(ws.file("rolls/r2.json"), roll("r2", "m1", 40000, 5000));
        // The first sync fills the tables with good values, so the second one has something stale
        // to remove.
        QCOMPARE(syncInventoryDatabase(ws.inventory()), QStringList());
        const QString db = inventoryDatabasePath(ws.inventory());

        // A file that does not parse, and a length given as text.
        writeText(ws.file("rolls/r1.json"), "{ \"rollId\": \"r1\", ");
        QJsonObject text = roll("r2", "m1", 0, 5000);
        // The file parses, so it is not reported as unreadable. The text reads as 0, which puts
        // the roll at reorder.
        text.insert("remainingMm", "40000");
        writeJson(ws.file("rolls/r2.json"), text);
        writeJson(ws.file("rolls/r3.json"), roll("r3", "m1", 300, 5));
        InventorySyncReport report;
        QCOMPARE(syncInventoryDatabase(ws.inventory(), &report), QStringList());
        // One media file and three rolls make 4: the unreadable roll still gets a row and is
        // counted as synced.
        QCOMPARE(report.synced, 4);
        // The report names files relative to the inventory folder, while source_file in the table
        // holds the absolute path.
        QCOMPARE(report.unreadable, QStringList{"rolls/r1.json"});
        QCOMPARE(sqlite(db, "select roll_id,media_id is null,initial_length_mm,remaining_mm,reorder_threshold_mm,"
                            "status,updated_at is null,source_file from rolls order by roll_id"),
                 QString("r1|1|0.0|0.0|0.0|reorder|1|%1\n"
                         "r2|0|50000.0|0.0|5000.0|reorder|0|%2\n"
                         "r3|0|50000.0|300.0|5.0|ok|0|%3")
                     .arg(QFileInfo(ws.file("rolls/r1.json")).absoluteFilePath(),
                          QFileInfo(ws.file("rolls/r2.json")).absoluteFilePath(),
                          QFileInfo(ws.file("rolls/r3.json")).absoluteFilePath()));

        // Mended, it is mirrored again; gone, its row goes.
        writeJson(ws.file("rolls/r1.json"), roll("r1", "m1", 20000, 5000));
        QFile::remove(ws.file("rolls/r2.json"));
        // The report from the previous run is passed in again, so the sync has to clear its list
        // of unreadable files.
        QCOMPARE(syncInventoryDatabase(ws.inventory(), &report), QStringList());
        QCOMPARE(report.unreadable, QStringList());
        QCOMPARE(sqlite(db, "select roll_id,remaining_mm from rolls order by roll_id"),
                 QString("r1|20000.0\nr3|300.0"));
    }

    void unparsedMovementRowHoldsNulls_data()
    {
        QTest::addColumn<QByteArray>("content");
        // The identifier, roll and quantity stand before the break, but nothing is salvaged from a
        // file that does not parse.
        QTest::newRow("cut off") << QByteArray(R"({"movementId": "mv2", "rollId": "r1", "quantity": 100, )");
        // An object inside an array is not unwrapped, although it holds valid movement values.
        QTest::newRow("not an object") << QByteArray(R"([{"quantity": 100, "labelLengthMm": 50}])");
    }

    // A movement file that holds no movement is mirrored under its base name
    // with every number NULL, not 0; a readable movement beside it keeps its
    // values.
    void unparsedMovementRowHoldsNulls()
    {
        QFETCH(QByteArray, content);
        Workspace ws;
        writeJson(ws.file("media/m1.json"), media("m1", 0.5));
        writeJson(ws.file("rolls/r1.json"), roll("r1", "m1", 50000, 5000));
        writeJson(ws.file("movements/incoming/mv1.movement.json"), movement("mv1", "r1"));
        writeText(ws.file("movements/incoming/mv2.movement.json"), content);
        InventorySyncReport report;
        QCOMPARE(syncInventoryDatabase(ws.inventory(), &report), QStringList());
        QCOMPARE(report.unreadable, QStringList{"movements/incoming/mv2.movement.json"});
        // typeof shows how SQLite stored each value, which tells a NULL from a 0. The intact
        // movement gives one integer and eight reals, the unparsed one nine nulls; its roll is
        // NULL too.
        QCOMPARE(sqlite(inventoryDatabasePath(ws.inventory()),
                        "select movement_id, queue, status, roll_id is null, "
                        "typeof(quantity)||typeof(label_length_mm)||typeof(gap_mm)||typeof(setup_waste_mm)"
                        "||typeof(calibration_waste_mm)||typeof(consumed_mm)||typeof(remaining_before_mm)"
                        "||typeof(remaining_after_mm)||typeof(estimated_cost) from movements order by movement_id"),
                 QString("mv1|incoming|incoming|0|integerrealrealrealrealrealrealrealreal\n"
                         "mv2.movement|incoming|incoming|1|nullnullnullnullnullnullnullnullnull"));
    }

    // The files an earlier version left after a movement whose consumption
    // was not finite: null numbers read as 0, and the rows follow the files.
    void nullNumbersSyncAsZeroAndRemovedFilesLeaveNoRow()
    {
        Workspace ws;
        writeJson(ws.file("media/m1.json"), media("m1", 0.5));
        writeJson(ws.file("rolls/r1.json"), roll("r1", "m1", 580, 600));
        writeJson(ws.file("rolls/r2.json"), roll("r2", "m1", 40000, 5000));
        writeJson(ws.file("movements/done/old.movement.json"), movement("old", "r2"));
        QCOMPARE(syncInventoryDatabase(ws.inventory()), QStringList());
        const QString db = inventoryDatabasePath(ws.inventory());
        // 580 is not above the threshold of 600, so r1 starts at reorder.
        QCOMPARE(sqlite(db, "select roll_id,remaining_mm,status from rolls order by roll_id"),
                 QString("r1|580.0|reorder\nr2|40000.0|ok"));

        // Adds the null by editing the text: it goes in front of the "format" key, so the object
        // must have that key or nothing is added. Callers remove the real key first, otherwise the
        // file would hold it twice.
        const auto withNull = [](const QJsonObject &object, const QByteArray &key) {
            return QJsonDocument(object).toJson().replace("\"format\"", "\"" + key + "\": null, \"format\"");
        };
        QJsonObject r1 = roll("r1", "m1", 0, 600);
        r1.remove("remainingMm");
        QByteArray nullRoll = withNull(r1, "remainingMm");
        nullRoll.replace("\"format\"", "\"lastConsumedMm\": null, \"format\"");
        writeText(ws.file("rolls/r1.json"), nullRoll);
        QJsonObject media1 = media("m1", 0);
        media1.remove("unitCost");
        writeText(ws.file("media/m1.json"), withNull(media1, "unitCost"));
        QJsonObject done = movement("huge", "r1");
        done.insert("status", "applied");
        writeText(ws.file("movements/done/huge.movement.json"), withNull(done, "consumedLengthMm"));
        writeText(ws.file("alerts/a1.json"),
                  R"({"alertId": "a1", "rollId": "r1", "movementId": "huge", "remainingMm": 0, )"
                  R"("reorderThresholdMm": null})");
        // A roll and a movement from the first sync vanish here, so their rows must be gone after
        // the second.
        QFile::remove(ws.file("rolls/r2.json"));
        QFile::remove(ws.file("movements/done/old.movement.json"));

        InventorySyncReport report;
        QCOMPARE(syncInventoryDatabase(ws.inventory(), &report), QStringList());
        // A null number does not make a file unreadable; only a file that fails to read as an
        // object is listed.
        QCOMPARE(report.unreadable, QStringList());
        QCOMPARE(sqlite(db, "select roll_id,remaining_mm,reorder_threshold_mm,status from rolls"),
                 QString("r1|0.0|600.0|reorder"));
        // The null unit cost reads as 0, which also makes the estimated cost of the movement below
        // 0.
        QCOMPARE(sqlite(db, "select media_id,unit_cost from media"), QString("m1|0.0"));
        // No stored consumption: computed from the movement's values.
        QCOMPARE(sqlite(db, "select movement_id,queue,consumed_mm,estimated_cost from movements"),
                 QString("huge|done|5500.0|0.0"));
        QCOMPARE(sqlite(db, "select alert_id,remaining_mm,reorder_threshold_mm from alerts"), QString("a1|0.0|0.0"));
    }

    // A movement far outside its ranges is mirrored; its computed values,
    // which are not finite, are NULL.
    void nonFiniteComputedValuesAreNull()
    {
        Workspace ws;
        writeJson(ws.file("media/m1.json"), media("m1", 0.5));
        writeJson(ws.file("rolls/r1.json"), roll("r1", "m1", 580, 600));
        // The two lengths add up to 2e308, beyond the largest double of about 1.8e308, so the sum
        // is infinite and the cost with it. The quantity is the largest signed 32-bit integer and
        // is kept.
        writeText(ws.file("movements/incoming/huge.movement.json"),
                  R"({"movementId": "huge", "rollId": "r1", "quantity": 2147483647, "labelLengthMm": 1e308, )"
                  R"("gapMm": 1e308})");
        QCOMPARE(syncInventoryDatabase(ws.inventory()), QStringList());
        QCOMPARE(sqlite(inventoryDatabasePath(ws.inventory()),
                        "select movement_id,quantity,consumed_mm is null,estimated_cost is null from movements"),
                 QString("huge|2147483647|1|1"));
    }

    void notADatabaseIsOneError()
    {
        Workspace ws;
        writeJson(ws.file("rolls/r1.json"), roll("r1", "m1", 100, 5));
        const QString db = inventoryDatabasePath(ws.inventory());
        // The bytes lack the header of a SQLite file. SQLite may notice this only when it first
        // reads the file, yet the error is reported as a failure to open.
        writeText(db, QByteArray(4096, 'x'));
        const QStringList errors = syncInventoryDatabase(ws.inventory());
        // The run ends at the first failure instead of adding an error for each table or file.
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.at(0).startsWith("Could not open inventory SQLite database: "), qPrintable(errors.at(0)));
        QFile file(db);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The foreign file is left byte for byte as it was, neither replaced nor emptied.
        QCOMPARE(file.readAll(), QByteArray(4096, 'x'));
    }

    void rerunMirrorsOnlyWhatIsThere()
    {
        Workspace ws;
        writeJson(ws.file("rolls/r1.json"), roll("r1", "m1", 100, 5));
        writeJson(ws.file("rolls/r2.json"), roll("r2", "m1", 100, 5));
        // The same movement in incoming and done (after a failed archive).
        QJsonObject done = movement("mv1", "r1");
        done.insert("status", "applied");
        writeJson(ws.file("movements/incoming/mv1.movement.json"), movement("mv1", "r1"));
        writeJson(ws.file("movements/done/mv1.movement.json"), done);
        QCOMPARE(syncInventoryDatabase(ws.inventory()), QStringList());
        QFile::remove(ws.file("rolls/r2.json"));
        QCOMPARE(syncInventoryDatabase(ws.inventory()), QStringList());
        const QString db = inventoryDatabasePath(ws.inventory());
        QCOMPARE(sqlite(db, "select roll_id from rolls"), QString("r1"));
        // Both files carry the same movement_id but give one row, and the copy in done wins over
        // the one in incoming.
        QCOMPARE(sqlite(db, "select movement_id,queue,status from movements"),
                 QString("mv1|done|applied"));
    }

    void tableLackingAColumnFailsOncePerFile()
    {
        Workspace ws;
        const QString db = inventoryDatabasePath(ws.inventory());
        writeJson(ws.file("rolls/r1.json"), roll("r1", "m1", 100, 5));
        writeJson(ws.file("media/a.json"), media("a", 1));
        writeJson(ws.file("media/b.json"), media("b", 1));
        QCOMPARE(syncInventoryDatabase(ws.inventory()), QStringList());
        // The table is replaced by one without most of its columns. The sync does not add columns
        // to a table that already exists, so inserting a media row must fail.
        QCOMPARE(sqlite(db, "drop table media; create table media (media_id TEXT PRIMARY KEY, name TEXT); "
                            "insert into media values('old','kept')"),
                 QString());
        const QStringList errors = syncInventoryDatabase(ws.inventory());
        // One error for each of the two media files: a failed row does not end the run.
        QCOMPARE(errors.size(), 2);
        QVERIFY2(errors.at(0).contains("width_mm"), qPrintable(errors.at(0)));
        // The rest of the run took effect together.
        QCOMPARE(sqlite(db, "select count(*) from media"), QString("0"));
        QCOMPARE(sqlite(db, "select roll_id from rolls"), QString("r1"));
    }

    void lockedDatabaseKeepsTheOldRows()
    {
        Workspace ws;
        const QString db = inventoryDatabasePath(ws.inventory());
        writeJson(ws.file("rolls/r1.json"), roll("r1", "m1", 100, 5));
        QCOMPARE(syncInventoryDatabase(ws.inventory()), QStringList());
        // The files now differ from the rows in both directions, one roll gone and three new, so
        // any partly applied sync would show.
        QFile::remove(ws.file("rolls/r1.json"));
        for (const QString &id : {QStringLiteral("r2"), QStringLiteral("r3"), QStringLiteral("r4")})
            writeJson(ws.file("rolls/" + id + ".json"), roll(id, "m1", 100, 5));

        // Another program holds a write lock for longer than the driver waits.
        QProcess holder;
        // The shell stays open and reads its commands from the pipe, which keeps the transaction
        // open while the sync runs.
        holder.start("sqlite3", {db});
        QVERIFY(holder.waitForStarted());
        // A begin immediate takes the write lock at once, without a change to the data. The select
        // serves as a signal, since its output appears only after the statement before it has run.
        holder.write("begin immediate;\nselect 'locked';\n");
        // Without this wait the sync could start before the lock is held and succeed.
        QVERIFY(holder.waitForReadyRead(10000));
        QCOMPARE(holder.readAllStandardOutput().trimmed(), QByteArray("locked"));
        const QStringList errors = syncInventoryDatabase(ws.inventory());
        // The lock is released and the shell ended before the table is queried again.
        holder.write("rollback;\n.quit\n");
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(10000));

        // The first statement that waited out the busy timeout ends the run,
        // instead of each further statement waiting as long again.
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.at(0).contains("locked"), qPrintable(errors.at(0)));
        // The deletion of the old rows did not take effect either: r1 is still there although its
        // file is gone.
        QCOMPARE(sqlite(db, "select roll_id from rolls"), QString("r1"));
    }

    void unopenableDatabaseIsReported()
    {
        Workspace ws;
        openToAll(ws.dir.path());
        // Declared outside the block so that the checks run after both guards have ended.
        QStringList errors;
        {
            // SQLite cannot create the database file in a folder that is not writable. The process
            // also has to drop its privileges, since root would not be stopped by the permissions.
            ReadOnly ro(ws.inventory());
            Unprivileged nobody;
            errors = syncInventoryDatabase(ws.inventory());
        }
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.at(0).startsWith("Could not open inventory SQLite database: "),
                 qPrintable(errors.at(0)));
        // The failed attempt leaves no empty database behind.
        QVERIFY(!QFileInfo::exists(inventoryDatabasePath(ws.inventory())));

        QTemporaryDir tmp;
        // A file in the place of the rolls folder makes the preparation fail. The sync then stops
        // with its own message, distinct from the one for a database that does not open.
        writeText(tmp.path() + "/ws/inventory/rolls", "x");
        QCOMPARE(syncInventoryDatabase(inventoryDir(tmp.path() + "/ws")),
                 QStringList{"Could not prepare inventory folders before SQLite sync."});
    }
};

ORVO_TEST_MAIN(TestInventoryMirror)
#include "tst_inventory_mirror.moc"
