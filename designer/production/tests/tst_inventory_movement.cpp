// Booking a stock movement against its roll: roll update, archive, alerts
// and every refusal, without a window.

#include "InventoryFixture.h"
#include "production/InventoryDatabase.h"
#include "model/FileUtil.h"
#include "production/InventoryMovement.h"
#include "tests/support/TestMain.h"

#include <QScopeGuard>
#include <QTranslator>

#include <sys/stat.h>

using namespace vestra;
using namespace inventorytest;

namespace {

// Passed to applyInventoryMovement as its clock, so timestamps and alert file names can be
// compared as fixed text. The 123 milliseconds are not zero on purpose of comparison: they must
// show up in "2025-03-01T14:05:09.123Z" and in "alert-20250301-140509-123".
QDateTime fixedClock()
{
    return QDateTime(QDate(2025, 3, 1), QTime(14, 5, 9, 123), Qt::UTC);
}

// The refusal of a movement with values outside their ranges, and its lines.
QString rangeMessage(const QString &movementId, const QStringList &lines)
{
    // The two-argument arg() fills both places in one pass, so a percent sign inside the
    // identifier or a line is not taken for another placeholder. The order of the lines is part of
    // the comparison.
    return QString("The movement %1 cannot be applied. These values are missing, not numbers or outside "
                   "their ranges:\n%2")
        .arg(movementId, lines.join('\n'));
}
// The refusal of a movement file with numbers that cannot be read.
QString unreadableMessage(const QString &fileName, const QStringList &lines)
{
    // Names the file, where rangeMessage names the movement. Each line quotes the number as the
    // file spells it, because no double can carry a value such as 1e400 into the message.
    return QString("The movement file %1 cannot be applied. These numbers cannot be read:\n%2")
        .arg(fileName, lines.join('\n'));
}
// These lines are compared literally, with the bounds in plain digits and no group separators.
// Where several apply, the expected order is quantity, label, gap, setup waste, calibration waste,
// consumed length.
const QString kQuantity = "quantity: a whole number from 1 to 10000000";
const QString kLabel = "labelLengthMm: from 0.1 to 100000";
const QString kGap = "gapMm: from 0 to 1000";
const QString kSetup = "setupWasteMm: from 0 to 1000000";
const QString kCalibration = "calibrationWasteMm: from 0 to 1000000";
// The upper bound follows from the other maximums: 10000000 * (100000 + 1000) + 1000000 + 1000000
// = 1010002000000. Changing one of those maximums shifts this one too.
const QString kConsumed = "consumedLengthMm: from 0 to 1010002000000";

// Number of JSON nulls in a file, as jq reads it.
QString nullsIn(const QString &path)
{
    // The filter descends through the whole document, so a null inside a nested object or array
    // counts as well. The result is text, hence the comparisons with "0" and "1".
    return jq("[..|nulls]|length", {path});
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills a table first,
// and its partner then runs once for each row. Every test body builds its own Workspace, so no
// stock or archive carries over from one row to the next. The refusal tests share one pattern:
// take allFiles() before the call, apply, and compare with allFiles() afterwards.
class TestInventoryMovement : public QObject
{
    Q_OBJECT

private:
    // Resolves the name inside movements/incoming and supplies the fixed clock. A test that needs
    // another queue or an empty path has to call applyInventoryMovement itself.
    MovementApplication apply(const Workspace &ws, const QString &name)
    {
        return applyInventoryMovement(ws.inventory(), ws.file("movements/incoming/" + name), fixedClock);
    }

private slots:
    void exampleRunIsBookedArchivedAndRaisesNoAlert()
    {
        Workspace ws;
        QJsonObject r1 = roll("r1", "m1", 50000, 5000);
        r1.insert("location", "shelf 4");
        writeJson(ws.file("rolls/r1.json"), r1);
        // The spaces around the identifier must not matter: the movement still finds
        // rolls/r1.json.
        QJsonObject mv = movement("mv1", " r1 ");
        mv.insert("operatorNote", "night shift");
        writeJson(ws.file("movements/incoming/mv1.movement.json"), mv);

        const MovementApplication result = apply(ws, "mv1.movement.json");
        QVERIFY(result.applied);
        QCOMPARE(result.message, QString("Inventory movement applied."));
        QVERIFY(result.alertPath.isEmpty());

        // 50000 - 5500 = 44500. The location field plays no part in the booking and must survive
        // the rewriting of the roll file.
        QCOMPARE(jq("[.remainingMm,.lastConsumedMm,.lastMovementId,.updatedAt,.location]",
                    {ws.file("rolls/r1.json")}),
                 QString(R"([44500,5500,"mv1","2025-03-01T14:05:09.123Z","shelf 4"])"));
        const QString archive = ws.file("movements/done/mv1.movement.json");
        // The archive is the incoming movement plus the figures of the booking, so the operator's
        // note stays next to the length before and after.
        QCOMPARE(jq("[.remainingBeforeMm,.remainingAfterMm,.consumedLengthMm,.reorderThresholdMm,"
                    ".status,.appliedAt,.operatorNote]", {archive}),
                 QString(R"([50000,44500,5500,5000,"applied","2025-03-01T14:05:09.123Z","night shift"])"));
        // In jq, keys sorts and keys_unsorted keeps the order of the file; they are equal only if
        // the archive was written with its keys in sorted order.
        QCOMPARE(jq("keys_unsorted==keys", {archive}, true), QString("true"));
        QVERIFY(!QFileInfo::exists(ws.file("movements/incoming/mv1.movement.json")));
        // 44500 mm left is well above the threshold of 5000, so no alert file may appear.
        QVERIFY(QDir(ws.file("alerts")).isEmpty());
    }

    // The fixture's movement consumes 5500 mm in each row. An alert is due when the length left is
    // at or below the threshold: 10500 - 5500 = 5000 raises one at a threshold of 5000, while
    // 10500.5 leaves 5000.5 and does not.
    void alerts_data()
    {
        QTest::addColumn<double>("remaining");
        QTest::addColumn<double>("threshold");
        QTest::addColumn<double>("after");
        QTest::addColumn<bool>("alert");
        QTest::newRow("left at zero") << 5500.0 << 5000.0 << 0.0 << true;
        // 1000 - 5500 would be -4500; the roll is booked down to 0 instead, and the movement is
        // still applied.
        QTest::newRow("consumption beyond the roll") << 1000.0 << 5000.0 << 0.0 << true;
        QTest::newRow("exactly at the threshold") << 10500.0 << 5000.0 << 5000.0 << true;
        QTest::newRow("just above the threshold") << 10500.5 << 5000.0 << 5000.5 << false;
        // With a threshold of 0 the same rule leaves an alert only for an empty roll: 500 is above
        // 0, and in the next row 0 is not.
        QTest::newRow("threshold zero, stock left") << 6000.0 << 0.0 << 500.0 << false;
        QTest::newRow("threshold zero, roll empty") << 5500.0 << 0.0 << 0.0 << true;
    }

    void alerts()
    {
        QFETCH(double, remaining);
        QFETCH(double, threshold);
        QFETCH(double, after);
        QFETCH(bool, alert);
        Workspace ws;
        writeJson(ws.file("rolls/r1.json"), roll("r1", "m1", remaining, threshold));
        writeJson(ws.file("movements/incoming/mv1.movement.json"), movement("mv1", "r1"));
        const MovementApplication result = apply(ws, "mv1.movement.json");
        QVERIFY(result.applied);
        QCOMPARE(jq(".remainingMm", {ws.file("rolls/r1.json")}).toDouble(), after);
        const QStringList alerts = QDir(ws.file("alerts")).entryList(QDir::Files);
        // Counts the files in the folder as well as checking the returned path, so an alert
        // written without being reported, or written twice, fails here.
        QCOMPARE(alerts.size(), alert ? 1 : 0);
        // Rows without an alert must stop here, because the list is empty and at(0) below would be
        // out of bounds.
        if (!alert)
            return;
        QCOMPARE(alerts.at(0), QString("alert-20250301-140509-123.json"));
        QCOMPARE(result.alertPath, ws.file("alerts/" + alerts.at(0)));
        // jq builds the object in the order the filter names the keys, so the comparison does not
        // depend on their order in the file. The message reads "below" even for the row that ends
        // exactly at the threshold.
        QCOMPARE(jq("{format,remainingMm,reorderThresholdMm,message}", {result.alertPath}),
                 QString(R"({"format":"ORVO_INVENTORY_ALERT","remainingMm":%1,"reorderThresholdMm":%2,)"
                         R"("message":"Roll stock is below reorder threshold."})")
                     .arg(after).arg(threshold));
        QCOMPARE(jq("[.alertId,.rollId,.movementId,.createdAt]", {result.alertPath}),
                 QString(R"(["alert-20250301-140509-123","r1","mv1","2025-03-01T14:05:09.123Z"])"));
    }

    // Each row is a complete movement that differs from a bookable one in one respect, with the
    // message expected for it. The notice is kept as an int, and the test casts result.notice the
    // same way.
    void refusalsChangeNothing_data()
    {
        QTest::addColumn<QJsonObject>("movement");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("notice");
        const int warning = int(InventoryNotice::Warning);
        QJsonObject noRoll = movement("mv1", "   ");
        QTest::newRow("empty roll ID") << noRoll << "The selected movement does not contain a roll ID." << warning;
        QJsonObject rollNumber = movement("mv1", "r1");
        rollNumber.insert("rollId", 5);
        QTest::newRow("roll ID not text") << rollNumber << "The selected movement does not contain a roll ID." << warning;
        // The test puts a valid x.json outside the rolls folder, so a lookup that followed "../"
        // could book against it. The expected answer is the one for an unknown roll.
        QTest::newRow("roll climbing out") << movement("mv1", "../x") << "The roll stock file was not found for this movement." << warning;
        QTest::newRow("roll with backslash") << movement("mv1", "..\\x") << "The roll stock file was not found for this movement." << warning;
        QTest::newRow("unknown roll") << movement("mv1", "r9") << "The roll stock file was not found for this movement." << warning;
        // A file holding {} parses but counts as no roll at all, so the message is "not found";
        // the next two rows hold content that is refused as unreadable.
        QTest::newRow("empty roll object") << movement("mv1", "empty") << "The roll stock file was not found for this movement." << warning;
        // Its length given as text would have been booked as 0 mm.
        QTest::newRow("roll length as text") << movement("mv1", "text") << "The roll stock file of this movement cannot be read." << warning;
        QTest::newRow("roll not json") << movement("mv1", "broken") << "The roll stock file of this movement cannot be read." << warning;
        // One bad value per row, so the message must list exactly one line. 2.5 shows that a
        // quantity has to be whole, and "100" that text is not converted to a number.
        const QList<std::tuple<const char *, QJsonValue, QString>> bad{
            {"quantity", 0, kQuantity},         {"quantity", 2.5, kQuantity},
            {"quantity", "100", kQuantity},     {"labelLengthMm", 0, kLabel},
            {"labelLengthMm", -5, kLabel},      {"gapMm", -1, kGap},
            {"setupWasteMm", -120, kSetup},     {"calibrationWasteMm", -0.5, kCalibration}};
        for (const auto &[key, value, line] : bad) {
            QJsonObject m = movement("mv1", "r1");
            m.insert(key, value);
            // QJsonDocument takes an array or an object, not a bare value, so the value is wrapped
            // in an array. The row names become "quantity [0]" and "quantity [\"100\"]", which
            // tells a number from text.
            QTest::addRow("%s %s", key, QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).constData())
                << m << rangeMessage("mv1", {line}) << warning;
        }
    }

    void refusalsChangeNothing()
    {
        QFETCH(QJsonObject, movement);
        QFETCH(QString, message);
        QFETCH(int, notice);
        Workspace ws;
        // All the rolls that the rows refer to are written for every row, before the snapshot; a
        // row chooses one through its rollId.
        writeJson(ws.file("rolls/r1.json"), roll("r1", "m1", 50000, 5000));
        writeText(ws.file("rolls/empty.json"), "{}");
        QJsonObject text = roll("text", "m1", 0, 5000);
        text.insert("remainingMm", "50000");
        writeJson(ws.file("rolls/text.json"), text);
        writeText(ws.file("rolls/broken.json"), "{ not json");
        writeJson(ws.dir.path() + "/ws/inventory/x.json", roll("x", "m1", 50000, 5000));
        writeJson(ws.file("movements/incoming/mv1.movement.json"), movement);
        const QString before = allFiles(ws.dir.path());
        const MovementApplication result = apply(ws, "mv1.movement.json");
        QVERIFY(!result.applied);
        QCOMPARE(result.message, message);
        QCOMPARE(int(result.notice), notice);
        // Nothing on disk changed, so the caller is not asked to reload its lists.
        QVERIFY(!result.refresh);
        QCOMPARE(allFiles(ws.dir.path()), before);
    }

    // Movement files written by hand or by another program: refused by name,
    // nothing written, and the roll takes the next ordinary movement.
    void outOfRangeMovementsLeaveTheRollBookable_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        // The text ends with a comma and an open object; each row adds its fields and the closing
        // brace. Raw text is used because several rows hold content that QJsonObject could not
        // produce.
        const QByteArray head = R"({"format": "ORVO_INVENTORY_MOVEMENT", "movementId": "odd", "rollId": "r1", )";
        // The gap and label add up to 2e308, more than a double can hold, so the consumption
        // becomes infinite and gets its own line. The two waste fields are absent and not listed:
        // they may be left out.
        QTest::newRow("huge")
            << head + R"("quantity": 2147483647, "labelLengthMm": 1e308, "gapMm": 1e308})"
            << rangeMessage("odd", {kQuantity, kLabel, kGap, kConsumed});
        // Each value is slightly over its maximum, and so is the result: 10000001 * 101000.51 plus
        // the wastes is about 1010007201002, against an allowed 1010002000000.
        QTest::newRow("just beyond the maximums")
            << head + R"("quantity": 10000001, "labelLengthMm": 100000.01, "gapMm": 1000.5, )"
                      R"("setupWasteMm": 1000001, "calibrationWasteMm": 1000000.1})"
            << rangeMessage("odd", {kQuantity, kLabel, kGap, kSetup, kCalibration, kConsumed});
        // Two negative factors give a harmless looking 265 from -5 * (-50 - 3), but the wastes add
        // up to -2e308, which is minus infinity as a double.
        QTest::newRow("negative, result not finite")
            << head + R"("quantity": -5, "labelLengthMm": -50, "gapMm": -3, "setupWasteMm": -1e308, )"
                      R"("calibrationWasteMm": -1e308})"
            << rangeMessage("odd", {kQuantity, kLabel, kGap, kSetup, kCalibration, kConsumed});
        // Quantity is missing, and unlike the gap it is required. Taken as 0, it meets a length of
        // infinity, and 0 times infinity is NaN, which a plain comparison with a minimum or
        // maximum can let through.
        QTest::newRow("result not a number")
            << head + R"("labelLengthMm": 1e308, "gapMm": 1e308})"
            << rangeMessage("odd", {kQuantity, kLabel, kGap, kConsumed});
        // Five fields are refused for their type, yet the consumed length is not listed. A value
        // of the wrong type is reported once, for its own field.
        QTest::newRow("non-number values")
            << head + R"("quantity": "100", "labelLengthMm": "50", "gapMm": true, "setupWasteMm": [120], )"
                      R"("calibrationWasteMm": {"mm": 80}})"
            << rangeMessage("odd", {kQuantity, kLabel, kGap, kSetup, kCalibration});
        // A null is not the same as an absent field: gap and wastes may be left out, but a null
        // given for them is refused.
        QTest::newRow("null values")
            << head + R"("quantity": null, "labelLengthMm": null, "gapMm": null, "setupWasteMm": null, )"
                      R"("calibrationWasteMm": null})"
            << rangeMessage("odd", {kQuantity, kLabel, kGap, kSetup, kCalibration});
        // Without a movementId the message uses the file name less its last suffix,
        // "odd.movement". The consumption, 100 * (50 - 3) = 4700, is within range, so only the gap
        // is named.
        QTest::newRow("named by its file")
            << QByteArray(R"({"rollId": "r1", "quantity": 100, "labelLengthMm": 50, "gapMm": -3})")
            << rangeMessage("odd.movement", {kGap});
        // Numbers a double cannot hold: named with their text and range.
        QTest::newRow("1e400")
            << head + R"("quantity": 100, "labelLengthMm": 50, "setupWasteMm": 1e400})"
            << unreadableMessage("odd.movement.json", {"setupWasteMm = 1e400 (allowed: 0 to 1000000)"});
        QTest::newRow("NaN")
            << head + R"("quantity": NaN, "labelLengthMm": 50})"
            << unreadableMessage("odd.movement.json", {"quantity = NaN (allowed: a whole number from 1 to 10000000)"});
        // The lines follow the order of the file. 1e-400 would shrink to 0 as a double and pass as
        // a valid gap, so it has to be caught from its text. A number nested in an unknown field
        // is reported under the top-level key, without a range.
        QTest::newRow("several, nested and unknown")
            << head + R"("quantity": 1, "labelLengthMm": -Infinity, "gapMm": 1e-400, "extra": {"a": [Infinity]}})"
            << unreadableMessage("odd.movement.json", {"labelLengthMm = -Infinity (allowed: 0.1 to 100000)",
                                                       "gapMm = 1e-400 (allowed: 0 to 1000)", "extra = Infinity"});
        // In quotes this is valid JSON text, so it reaches the range check instead of the check
        // for unreadable numbers.
        QTest::newRow("NaN as text") << head + R"("quantity": "NaN", "labelLengthMm": 50})"
                                     << rangeMessage("odd", {kQuantity});
        // The trailing comma makes the whole file invalid, so there are no field values to list.
        QTest::newRow("does not parse")
            << head + R"("quantity": 1, "labelLengthMm": 50,})"
            << "The movement file odd.movement.json cannot be parsed: it holds no JSON object.";
    }

    void outOfRangeMovementsLeaveTheRollBookable()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        Workspace ws;
        // The medium supplies the 0.5 from which the mirror's estimated cost is worked out at the
        // end.
        writeJson(ws.file("media/m1.json"), media("m1", 0.5));
        writeJson(ws.file("rolls/r1.json"), roll("r1", "m1", 50000, 5000));
        writeText(ws.file("movements/incoming/odd.movement.json"), content);
        const QString before = allFiles(ws.dir.path());

        const MovementApplication refused = apply(ws, "odd.movement.json");
        QVERIFY(!refused.applied);
        QCOMPARE(refused.message, message);
        QCOMPARE(refused.notice, InventoryNotice::Warning);
        QCOMPARE(allFiles(ws.dir.path()), before);

        // An ordinary 10 mm movement on the same roll.
        writeJson(ws.file("movements/incoming/ten.movement.json"),
                  QJsonObject{{"format", "ORVO_INVENTORY_MOVEMENT"}, {"movementId", "ten"}, {"rollId", "r1"},
                              {"quantity", 1}, {"labelLengthMm", 10.0}});
        QVERIFY(apply(ws, "ten.movement.json").applied);
        const QString rollFile = ws.file("rolls/r1.json");
        QCOMPARE(jq("[.remainingMm,.lastConsumedMm,.lastMovementId]", {rollFile}), QString(R"([49990,10,"ten"])"));
        const QString archive = ws.file("movements/done/ten.movement.json");
        QCOMPARE(jq("[.consumedLengthMm,.remainingBeforeMm,.remainingAfterMm]", {archive}),
                 QString("[10,50000,49990]"));
        // An infinite or NaN length would end up as null in JSON, so neither written file may
        // contain one.
        for (const QString &written : {rollFile, archive})
            QCOMPARE(nullsIn(written), QString("0"));

        // The mirror holds what the files hold; the refused movement waits.
        QCOMPARE(syncInventoryDatabase(ws.inventory()), QStringList());
        const QString db = inventoryDatabasePath(ws.inventory());
        QCOMPARE(sqlite(db, "select roll_id,remaining_mm,status from rolls"), QString("r1|49990.0|ok"));
        // The cost is 0.5 * 10 / 1000 = 0.005.
        QCOMPARE(sqlite(db, "select queue,consumed_mm,estimated_cost from movements where queue='done'"),
                 QString("done|10.0|0.005"));
        QCOMPARE(sqlite(db, "select count(*) from movements where queue='incoming'"), QString("1"));
    }

    // A roll that an earlier version left with a null length (from a
    // movement whose consumption was not finite) takes the next movement.
    void rollWithANullLengthTakesTheNextMovement()
    {
        Workspace ws;
        QJsonObject r1 = roll("r1", "m1", 580, 600);
        // Inserts the null into the text in front of the "format" key. This relies on the
        // fixture's roll having that key exactly once, which the count of one null then confirms.
        writeText(ws.file("rolls/r1.json"),
                  QJsonDocument(r1).toJson().replace("\"format\"", "\"lastConsumedMm\": null, \"format\""));
        QCOMPARE(nullsIn(ws.file("rolls/r1.json")), QString("1"));
        writeJson(ws.file("movements/incoming/ten.movement.json"),
                  QJsonObject{{"format", "ORVO_INVENTORY_MOVEMENT"}, {"movementId", "ten"}, {"rollId", "r1"},
                              {"quantity", 1}, {"labelLengthMm", 10.0}});
        const MovementApplication result = apply(ws, "ten.movement.json");
        QCOMPARE(result.message, QString("Inventory movement applied."));
        QVERIFY(result.applied);
        QCOMPARE(jq("[.remainingMm,.lastConsumedMm]", {ws.file("rolls/r1.json")}), QString("[570,10]"));
        QCOMPARE(nullsIn(ws.file("rolls/r1.json")), QString("0"));
        // 580 - 10 = 570 is below the threshold of 600, so the alert is raised as for any other
        // roll.
        QVERIFY(!result.alertPath.isEmpty());
    }

    // The bounds themselves are allowed. The first movement takes each maximum, the second the
    // smallest quantity and label length.
    void valuesAtTheirRangeLimitsAreBooked()
    {
        Workspace ws;
        writeJson(ws.file("rolls/r1.json"), roll("r1", "m1", 100000000, 5000));
        writeJson(ws.file("movements/incoming/max.movement.json"),
                  QJsonObject{{"movementId", "max"}, {"rollId", "r1"}, {"quantity", 10000000},
                              {"labelLengthMm", 100000.0}, {"gapMm", 1000.0}, {"setupWasteMm", 1000000.0},
                              {"calibrationWasteMm", 1000000.0}});
        QVERIFY(apply(ws, "max.movement.json").applied);
        // The roll stops at 0, but lastConsumedMm keeps the full 1010002000000 mm, not the
        // 100000000 mm that were on the roll.
        QCOMPARE(jq("[.remainingMm,.lastConsumedMm]", {ws.file("rolls/r1.json")}), QString("[0,1010002000000]"));
        writeJson(ws.file("movements/incoming/min.movement.json"),
                  QJsonObject{{"movementId", "min"}, {"rollId", "r1"}, {"quantity", 1}, {"labelLengthMm", 0.1}});
        // The roll is already empty, and the movement is booked all the same: having no stock left
        // is no ground for refusal.
        QVERIFY(apply(ws, "min.movement.json").applied);
        QCOMPARE(jq(".lastConsumedMm", {ws.file("rolls/r1.json")}), QString("0.1"));
    }

    // A FIFO at a movement's name is never waited on; a long number is cut
    // in the message.
    void movementFilesThatCannotBeRead()
    {
        Workspace ws;
        writeJson(ws.file("rolls/r1.json"), roll("r1", "m1", 50000, 5000));
        // Nothing ever writes to this FIFO, so a plain blocking open for reading would hang the
        // test instead of failing it.
        QCOMPARE(::mkfifo(QFile::encodeName(ws.file("movements/incoming/fifo.movement.json")).constData(), 0600), 0);
        // A 1 followed by 400 zeros is too large for a double. The message keeps the first 40
        // characters, the 1 and 39 zeros, and then "...".
        writeText(ws.file("movements/incoming/long.movement.json"),
                  R"({"rollId": "r1", "quantity": 1, "labelLengthMm": 1)" + QByteArray(400, '0') + "}");
        const QString before = allFiles(ws.dir.path());
        MovementApplication result = apply(ws, "fifo.movement.json");
        QCOMPARE(result.message, QString("The movement file fifo.movement.json cannot be read."));
        QCOMPARE(result.notice, InventoryNotice::Warning);
        result = apply(ws, "long.movement.json");
        QCOMPARE(result.message, unreadableMessage("long.movement.json", {"labelLengthMm = 1" + QString(39, '0')
                                                                          + "... (allowed: 0.1 to 100000)"}));
        QCOMPARE(allFiles(ws.dir.path()), before);
    }

    // Each language expects a decimal comma in 0,1 but no group separator in 100000. The quoted
    // 1e400 stays as it is in the file.
    void rangesInTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("outOfRange");
        QTest::addColumn<QString>("unreadable");
        QTest::newRow("de") << "de" << "labelLengthMm: von 0,1 bis 100000"
                            << "labelLengthMm = 1e400 (zulässig: von 0,1 bis 100000)";
        QTest::newRow("fr") << "fr" << "labelLengthMm : de 0,1 à 100000"
                            << "labelLengthMm = 1e400 (autorisé : de 0,1 à 100000)";
        QTest::newRow("es") << "es" << "labelLengthMm: de 0,1 a 100000"
                            << "labelLengthMm = 1e400 (permitido: de 0,1 a 100000)";
        QTest::newRow("it") << "it" << "labelLengthMm: da 0,1 a 100000"
                            << "labelLengthMm = 1e400 (consentito: da 0,1 a 100000)";
    }

    // The bounds of a refusal are written as the interface language writes
    // numbers; the value as the file holds it.
    void rangesInTheInterfaceLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, outOfRange);
        QFETCH(QString, unreadable);
        QTranslator catalogue;
        QVERIFY(catalogue.load(QLocale(code), "vestra", "_", model::FileUtil::translationsDir().canonicalPath()));
        QCoreApplication::installTranslator(&catalogue);
        // A default-constructed QLocale copies the current default, so it has to be taken before
        // setDefault() changes it.
        const QLocale before;
        QLocale::setDefault(QLocale(code));
        // A failing QVERIFY2 returns from the function, so the cleanup cannot simply stand at the
        // end; otherwise later tests would compare their English messages with translated ones.
        // Declared after the catalogue, the guard also runs before the catalogue is destroyed.
        const auto restore = qScopeGuard([&] {
            QLocale::setDefault(before);
            QCoreApplication::removeTranslator(&catalogue);
        });
        Workspace ws;
        writeJson(ws.file("rolls/r1.json"), roll("r1", "m1", 50000, 5000));
        writeText(ws.file("movements/incoming/zero.movement.json"),
                  R"({"rollId": "r1", "quantity": 10, "labelLengthMm": 0})");
        writeText(ws.file("movements/incoming/huge.movement.json"),
                  R"({"rollId": "r1", "quantity": 10, "labelLengthMm": 1e400})");
        const QString zero = apply(ws, "zero.movement.json").message;
        // Checks just the last line of the message, so the translated sentence above it may be
        // reworded without breaking this test.
        QVERIFY2(zero.endsWith("\n" + outOfRange), qPrintable(zero));
        const QString huge = apply(ws, "huge.movement.json").message;
        QVERIFY2(huge.endsWith("\n" + unreadable), qPrintable(huge));
    }

    void onlyIncomingFilesThatExistCanBeApplied()
    {
        Workspace ws;
        writeJson(ws.file("rolls/r1.json"), roll("r1", "m1", 50000, 5000));
        writeJson(ws.file("movements/done/d.movement.json"), movement("d", "r1"));
        writeJson(ws.file("movements/error/e.movement.json"), movement("e", "r1"));
        const QString before = allFiles(ws.dir.path());
        // Both files exist and hold bookable movements; the queue alone is the reason for the
        // refusal, which is reported as information and not as a warning.
        for (const QString queue : {"done/d", "error/e"}) {
            const MovementApplication r = applyInventoryMovement(
                ws.inventory(), ws.file("movements/" + queue + ".movement.json"), fixedClock);
            QCOMPARE(r.message, QString("Only movements from the Incoming queue can be applied."));
            QCOMPARE(r.notice, InventoryNotice::Information);
        }
        const MovementApplication gone = apply(ws, "deleted.movement.json");
        QCOMPARE(gone.message, QString("The selected movement file was not found."));
        QCOMPARE(gone.notice, InventoryNotice::Warning);
        // The caller's list still shows a file that is gone, so this refusal asks for a refresh
        // although nothing was written.
        QVERIFY(gone.refresh);
        QCOMPARE(applyInventoryMovement(ws.inventory(), QString(), fixedClock).message,
                 QString("The selected movement file was not found."));
        QCOMPARE(allFiles(ws.dir.path()), before);
    }

    void movementWithoutIdentifierIsArchivedUnderItsBaseName()
    {
        Workspace ws;
        writeJson(ws.file("rolls/r1.json"), roll("r1", "m1", 50000, 5000));
        QJsonObject noId = movement("", "r1");
        noId.remove("movementId");
        writeJson(ws.file("movements/incoming/x.movement.json"), noId);
        // Used as an archive name, this identifier would lead from movements/done back into the
        // rolls folder.
        QJsonObject slashId = movement("../../rolls/r1", "r1");
        writeJson(ws.file("movements/incoming/y.movement.json"), slashId);

        QVERIFY(apply(ws, "x.movement.json").applied);
        QVERIFY(QFileInfo::exists(ws.file("movements/done/x.movement.movement.json")));
        QCOMPARE(jq(".lastMovementId", {ws.file("rolls/r1.json")}), QString("\"x.movement\""));
        // The identifier taken from the file name goes into the roll but is not added to an
        // archive that never had one. For y.movement.json, whose own identifier was unusable, the
        // field is replaced.
        QCOMPARE(jq("has(\"movementId\")", {ws.file("movements/done/x.movement.movement.json")}),
                 QString("false"));

        // Two movements on one roll subtract both; an identifier with a slash
        // counts as missing.
        QVERIFY(apply(ws, "y.movement.json").applied);
        // 50000 - 2 * 5500 = 39000.
        QCOMPARE(jq("[.remainingMm,.lastMovementId]", {ws.file("rolls/r1.json")}),
                 QString(R"([39000,"y.movement"])"));
        QCOMPARE(jq(".movementId", {ws.file("movements/done/y.movement.movement.json")}),
                 QString("\"y.movement\""));
    }

    // A repeat can be recognised by the roll's lastMovementId or by an archive of the same name.
    // After mv2 the roll no longer names mv1, so only the archive is left to stop it. The opposite
    // case, with no archive, is covered by failedArchiveKeepsTheRollAndBlocksASecondBooking.
    void movementIsBookedOnlyOnce()
    {
        Workspace ws;
        writeJson(ws.file("rolls/r1.json"), roll("r1", "m1", 50000, 5000));
        writeJson(ws.file("movements/incoming/mv1.movement.json"), movement("mv1", "r1"));
        QVERIFY(apply(ws, "mv1.movement.json").applied);

        // The same movement dropped again while the roll names it.
        writeJson(ws.file("movements/incoming/mv1.movement.json"), movement("mv1", "r1"));
        QString before = allFiles(ws.dir.path());
        MovementApplication again = apply(ws, "mv1.movement.json");
        QCOMPARE(again.message, QString("This movement has already been applied."));
        QCOMPARE(again.notice, InventoryNotice::Warning);
        QCOMPARE(allFiles(ws.dir.path()), before);

        // Another movement was booked since, but the archive is still there.
        writeJson(ws.file("movements/incoming/mv2.movement.json"), movement("mv2", "r1"));
        QVERIFY(apply(ws, "mv2.movement.json").applied);
        writeJson(ws.file("movements/incoming/mv1.movement.json"), movement("mv1", "r1"));
        before = allFiles(ws.dir.path());
        QCOMPARE(apply(ws, "mv1.movement.json").message, QString("This movement has already been applied."));
        QCOMPARE(allFiles(ws.dir.path()), before);
        QCOMPARE(jq(".remainingMm", {ws.file("rolls/r1.json")}), QString("39000"));
    }

    void unwritableRollChangesNothing()
    {
        Workspace ws;
        writeJson(ws.file("rolls/r1.json"), roll("r1", "m1", 50000, 5000));
        writeJson(ws.file("movements/incoming/mv1.movement.json"), movement("mv1", "r1"));
        // Done before the snapshot, so that it cannot count as a change made by the booking.
        openToAll(ws.dir.path());
        const QString before = allFiles(ws.dir.path());
        MovementApplication result;
        {
            ReadOnly ro(ws.file("rolls"));
            Unprivileged nobody;
            result = apply(ws, "mv1.movement.json");
        }
        QCOMPARE(result.message, QString("Could not update the roll stock file."));
        QCOMPARE(result.notice, InventoryNotice::Critical);
        QVERIFY(!result.refresh);
        QCOMPARE(allFiles(ws.dir.path()), before);
    }

    // The roll is written before the archive, so a failure in between leaves the stock reduced and
    // the movement still in the incoming queue. Such a movement must not be subtracted again when
    // it is applied a second time.
    void failedArchiveKeepsTheRollAndBlocksASecondBooking()
    {
        Workspace ws;
        writeJson(ws.file("rolls/r1.json"), roll("r1", "m1", 50000, 5000));
        writeJson(ws.file("movements/incoming/mv1.movement.json"), movement("mv1", "r1"));
        openToAll(ws.dir.path());
        MovementApplication result;
        {
            ReadOnly ro(ws.file("movements/done"));
            Unprivileged nobody;
            result = apply(ws, "mv1.movement.json");
        }
        QCOMPARE(result.message,
                 QString("The stock was updated, but the movement could not be archived cleanly."));
        QCOMPARE(result.notice, InventoryNotice::Critical);
        // Unlike a refusal, this failure has already changed the roll, so the caller has to
        // reload.
        QVERIFY(result.refresh);
        QCOMPARE(jq(".remainingMm", {ws.file("rolls/r1.json")}), QString("44500"));
        QVERIFY(QFileInfo::exists(ws.file("movements/incoming/mv1.movement.json")));
        QVERIFY(QDir(ws.file("movements/done")).isEmpty());

        // The done folder is no longer read-only and holds no archive, so the roll's
        // lastMovementId alone prevents a second booking; without it the roll would drop to 39000.
        QCOMPARE(apply(ws, "mv1.movement.json").message, QString("This movement has already been applied."));
        QCOMPARE(jq(".remainingMm", {ws.file("rolls/r1.json")}), QString("44500"));

        // Archived, but the incoming file could not be removed.
        writeJson(ws.file("rolls/r2.json"), roll("r2", "m1", 50000, 5000));
        writeJson(ws.file("movements/incoming/mv2.movement.json"), movement("mv2", "r2"));
        // Repeated because r2 and mv2 were created after the first call.
        openToAll(ws.dir.path());
        {
            // Removing a file needs write permission on its folder. The archive can therefore be
            // written while the incoming copy stays, and the movement exists in both queues.
            ReadOnly ro(ws.file("movements/incoming"));
            Unprivileged nobody;
            result = apply(ws, "mv2.movement.json");
        }
        QCOMPARE(result.notice, InventoryNotice::Critical);
        QVERIFY(QFileInfo::exists(ws.file("movements/done/mv2.movement.json")));
        QVERIFY(QFileInfo::exists(ws.file("movements/incoming/mv2.movement.json")));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the code moc generates for it has to be
// included here, after the definition.
ORVO_TEST_MAIN(TestInventoryMovement)
#include "tst_inventory_movement.moc"
