// Inventory folder tree, JSON file reading and writing, and the consumed
// length rule.

#include "InventoryFixture.h"
#include "production/InventoryFiles.h"
#include "production/InventoryRecords.h"
#include "production/ProductionWorkspace.h"
#include "services/ServerWorkspace.h"
#include "tests/support/TestMain.h"

using namespace vestra;
using namespace inventorytest;

// Qt Test runs each private slot as a case and calls a slot named with the suffix _data first to
// fill the rows for its namesake. The class has no fields, so a case must build all the files it
// needs itself.
class TestInventoryFiles : public QObject
{
    Q_OBJECT

private slots:
    void inventoryDirFollowsTheTrimmedWorkspace()
    {
        // Spaces and tabs at both ends are cut before "/inventory" is appended.
        QCOMPARE(inventoryDir("  /srv/ws \t"), QString("/srv/ws/inventory"));
        // A workspace of blanks trims to nothing and gives the relative path "inventory", without
        // a leading slash that would point at the file system root.
        QCOMPARE(inventoryDir("   "), QString("inventory"));
        // Working out the path must not create folders. The check needs a machine that has no
        // /srv/ws of its own.
        QVERIFY(!QFileInfo::exists("/srv/ws"));
    }

    void defaultWorkspaceIsUnderTheApplicationDataFolder()
    {
        const QString expected =
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/labelserver";
        QCOMPARE(defaultServerWorkspace(), expected);
        // If the standard location were empty, both sides above would be "/labelserver" and still
        // match; this check catches that case.
        QVERIFY(defaultServerWorkspace().startsWith(QDir::homePath()));
    }

    void preparationCreatesTheSevenFoldersInOrder()
    {
        QTemporaryDir tmp;
        // Neither a nor b exists yet, so the preparation has to create missing parents too.
        const QString ws = tmp.path() + "/a/b/ws";
        QVERIFY(prepareInventoryFolders(" " + ws + " "));
        const QStringList expected{"inventory/media", "inventory/rolls",
                                   "inventory/movements/incoming", "inventory/movements/done",
                                   "inventory/movements/error", "inventory/alerts", "logs"};
        // The list comparison is sensitive to order. The order matters because preparation stops
        // at the first folder it cannot create, which decides what exists after a failure.
        QCOMPARE(inventoryFolderTree(), expected);
        for (const QString &folder : expected)
            QVERIFY2(QFileInfo(ws + "/" + folder).isDir(), qPrintable(folder));
        // A complete tree is left as it is.
        writeText(ws + "/inventory/media/m.json", "{}");
        // The same folder is now named without the padding, and a second run over existing folders
        // counts as success.
        QVERIFY(prepareInventoryFolders(ws));
        QVERIFY(QFileInfo::exists(ws + "/inventory/media/m.json"));
    }

    void preparationStopsAtAFileStandingInTheWay()
    {
        QTemporaryDir tmp;
        const QString ws = tmp.path() + "/ws";
        // The file takes the place of the second folder in the list. The first, media, is
        // therefore created and stays, while movements and logs are never reached: there is no
        // rollback.
        writeText(ws + "/inventory/rolls", "not a folder");
        QVERIFY(!prepareInventoryFolders(ws));
        QVERIFY(QFileInfo(ws + "/inventory/media").isDir());
        QVERIFY(!QFileInfo::exists(ws + "/inventory/movements"));
        QVERIFY(!QFileInfo::exists(ws + "/logs"));

        // A workspace that cannot be created creates no inventory folder.
        writeText(tmp.path() + "/blocker", "file");
        QVERIFY(!prepareInventoryFolders(tmp.path() + "/blocker/ws"));
    }

    void consumedLength_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<double>("expected");
        // With these lengths a quantity of 100 gives 100 * (50 + 3) + 120 + 80 = 5500. When the
        // quantity reads as 0, only the two wastes remain: 120 + 80 = 200.
        const QByteArray lengths = R"("labelLengthMm": 50, "gapMm": 3, "setupWasteMm": 120, "calibrationWasteMm": 80)";
        QTest::newRow("example run") << R"({"quantity": 100, )" + lengths + "}" << 5500.0;
        // A quantity that is not a whole number is neither rounded nor cut to 2; it counts as 0.
        QTest::newRow("fractional quantity") << R"({"quantity": 2.5, )" + lengths + "}" << 200.0;
        QTest::newRow("quantity as text") << R"({"quantity": "100", )" + lengths + "}" << 200.0;
        // 4294967296 is 2 to the power of 32, one step past what an unsigned 32-bit integer holds.
        // It counts as 0.
        QTest::newRow("quantity beyond 32 bits") << R"({"quantity": 4294967296, )" + lengths + "}" << 200.0;
        QTest::newRow("no keys") << QByteArray("{}") << 0.0;
        // Text is not converted to a number, so the sum is 10 * (0 + 0) = 0.
        QTest::newRow("lengths as text") << QByteArray(R"({"quantity": 10, "labelLengthMm": "50"})") << 0.0;
        // 10 * (5 - 10) = -50: the rule does not clamp a negative result to 0.
        QTest::newRow("negative gap kept") << QByteArray(R"({"quantity": 10, "labelLengthMm": 5, "gapMm": -10})") << -50.0;
    }

    void consumedLength()
    {
        QFETCH(QByteArray, json);
        QFETCH(double, expected);
        QCOMPARE(computeConsumedLength(QJsonDocument::fromJson(json).object()), expected);
    }

    void unreadableFilesReadAsEmptyObjects_data()
    {
        QTest::addColumn<QByteArray>("content");
        // An array is valid JSON, but a record must be an object at the top level.
        QTest::newRow("array") << QByteArray("[]");
        QTest::newRow("not JSON") << QByteArray("media: gloss");
        QTest::newRow("empty") << QByteArray();
    }

    void unreadableFilesReadAsEmptyObjects()
    {
        QFETCH(QByteArray, content);
        Workspace ws;
        const QString path = ws.file("media/foil-60.json");
        writeText(path, content);
        const QJsonObject read = readInventoryJson(path);
        QVERIFY(read.isEmpty());
        // The empty object carries no mediaId, so the identifier comes from the file name. An
        // unreadable file thus still has a name it can be listed under.
        QCOMPARE(inventoryRecordId(read, "mediaId", QFileInfo(path)), QString("foil-60"));
        // A missing file and a folder also give an empty object, so a caller cannot tell them from
        // a file that holds {}.
        QVERIFY(readInventoryJson(ws.file("media/missing.json")).isEmpty());
        QVERIFY(readInventoryJson(ws.file("media")).isEmpty());
    }

    // A number a double cannot hold reads as null and is named under its
    // top-level key; strings and every other value read as written.
    void movementNumbersThatCannotBeRepresented_data()
    {
        QTest::addColumn<QByteArray>("content");
        // The outcome travels as an int, which QFETCH handles without registering the enum as a
        // metatype.
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QStringList>("unreadable"); // key=text
        QTest::addColumn<QString>("read");           // the object, compact
        const int read = int(InventoryMovementFile::Outcome::Read);
        const int notAnObject = int(InventoryMovementFile::Outcome::NotAnObject);
        // The compact form lists keys in sorted order and writes 1e3 as 1000, so the expected text
        // differs from the input in both.
        QTest::newRow("plain") << QByteArray(R"({"rollId": "r1", "quantity": 1e3})") << read << QStringList()
                               << R"({"quantity":1000,"rollId":"r1"})";
        // The largest double is about 1.8e308. The key stays in the object with null, and the file
        // still counts as read.
        QTest::newRow("beyond the range") << QByteArray(R"({"rollId": "r1", "setupWasteMm": 1e400})") << read
                                          << QStringList{"setupWasteMm=1e400"}
                                          << R"({"rollId":"r1","setupWasteMm":null})";
        // Tabs, line breaks and blanks around the colon must not hide a value. The reported text
        // keeps its sign and letter case, and 1e-400, which is too small rather than too large, is
        // reported as well.
        QTest::newRow("words and signs")
            << QByteArray("{\"a\":NaN,\n\t\"b\" :\r-Infinity, \"c\": -1E+400, \"d\": 1e-400, \"e\": inf}") << read
            << QStringList{"a=NaN", "b=-Infinity", "c=-1E+400", "d=1e-400", "e=inf"}
            << R"({"a":null,"b":null,"c":null,"d":null,"e":null})";
        // The inner key y and the array position are not reported, and the neighbouring 1 keeps
        // its value.
        QTest::newRow("nested, under the top-level key")
            << QByteArray(R"({"x": {"y": [1, NaN]}, "z": 2})") << read << QStringList{"x=NaN"}
            << R"({"x":{"y":[1,null]},"z":2})";
        QTest::newRow("inside strings, and escaped keys")
            << QByteArray("{\"note\": \"NaN 1e400 \\\" Infinity\", \"k\\\"\\u0041\": NaN}") << read
            << QStringList{"k\"A=NaN"} << QString("{\"k\\\"A\":null,\"note\":\"NaN 1e400 \\\" Infinity\"}");
        // 4e-320 is below the normal range of a double but not zero, and the other value is the
        // largest finite double. Both must pass without a report.
        QTest::newRow("smallest steps still read") << QByteArray(R"({"a": 4e-320, "b": 1.7976931348623157e308})")
                                                   << read << QStringList()
                                                   << R"({"a":4e-320,"b":1.7976931348623157e+308})";
        // The trailing comma is an error of its own. When the file is rejected, the NaN found
        // before it is not reported either.
        QTest::newRow("broken besides") << QByteArray(R"({"a": NaN,})") << notAnObject << QStringList() << "{}";
        // Only whole words are recognised, so NaN followed by another letter makes the file
        // invalid.
        QTest::newRow("unknown word") << QByteArray(R"({"a": NaNa})") << notAnObject << QStringList() << "{}";
        QTest::newRow("top level") << QByteArray("[NaN]") << notAnObject << QStringList() << "{}";
        QTest::newRow("plus sign") << QByteArray(R"({"a": +1})") << notAnObject << QStringList() << "{}";
    }

    void movementNumbersThatCannotBeRepresented()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, outcome);
        QFETCH(QStringList, unreadable);
        QFETCH(QString, read);
        Workspace ws;
        const QString path = ws.file("movements/incoming/m.movement.json");
        writeText(path, content);
        const InventoryMovementFile file = readInventoryMovement(path);
        QCOMPARE(int(file.outcome), outcome);
        // Joining key and text into one string lets a single comparison check the number, order
        // and content of the reports.
        QStringList named;
        for (const orvo::inventory::UnreadableNumber &number : file.unreadable)
            named << number.key + "=" + number.text;
        QCOMPARE(named, unreadable);
        QCOMPARE(QString::fromUtf8(QJsonDocument(file.movement).toJson(QJsonDocument::Compact)), read);
        // A file that is not there has its own outcome, distinct from a file whose content is not
        // an object.
        QCOMPARE(int(readInventoryMovement(ws.file("movements/incoming/gone.movement.json")).outcome),
                 int(InventoryMovementFile::Outcome::NotReadable));
    }

    void recordIdFallsBackToTheCompleteBaseName()
    {
        // Only the last suffix is removed, so ".movement" stays part of the identifier. The path
        // is used for its name alone and need not exist.
        const QFileInfo file("/w/inventory/movements/done/x.movement.json");
        QCOMPARE(inventoryRecordId({}, "movementId", file), QString("x.movement"));
        // A number is not accepted as an identifier, so the file name is used.
        QCOMPARE(inventoryRecordId({{"movementId", 7}}, "movementId", file), QString("x.movement"));
        // An empty string is still a string and is returned as it stands, without falling back to
        // the file name. Callers have to allow for an empty identifier.
        QCOMPARE(inventoryRecordId({{"movementId", ""}}, "movementId", file), QString());
        QCOMPARE(inventoryRecordId({{"movementId", "m1"}}, "movementId", file), QString("m1"));
    }

    void newMovementKeysStandInAscendingOrder()
    {
        Workspace ws;
        MovementValues values;
        values.rollId = "  r1 ";
        const QDateTime now(QDate(2025, 3, 1), QTime(14, 5, 9, 123), Qt::UTC);
        // The last argument adds the milliseconds. Without it, two identifiers made within the
        // same second are equal.
        const QString id = newInventoryId("movement-", now, true);
        QCOMPARE(id, QString("movement-20250301-140509-123"));
        QCOMPARE(newInventoryId("roll-", now, false), QString("roll-20250301-140509"));
        const QString path = ws.file("movements/incoming/" + id + ".movement.json");
        QVERIFY(writeInventoryJson(path, movementRecord(values, id, now)));

        // The keys function of jq sorts while keys_unsorted keeps the file's order, so they are
        // equal only when the file is already sorted.
        QCOMPARE(jq("keys_unsorted==keys", {path}, true), QString("true"));
        QCOMPARE(jq("keys_unsorted|join(\",\")", {path}),
                 QString("\"calibrationWasteMm,createdAt,format,gapMm,labelLengthMm,movementId,"
                         "quantity,remainingBeforeMm,reorderThresholdMm,rollId,setupWasteMm\""));
        // Only rollId was set, and its blanks are trimmed. The 100 and the -1 are what untouched
        // values give in the record.
        QCOMPARE(jq("[.rollId,.quantity,.createdAt,.remainingBeforeMm]", {path}),
                 QString(R"(["r1",100,"2025-03-01T14:05:09.123Z",-1])"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        // The layout is part of the check: four spaces of indentation and a line break at the end.
        QVERIFY(content.startsWith("{\n    \""));
        QVERIFY(content.endsWith("}\n"));
    }

    void writingReplacesWholeAndLeavesNoTemporaryFile()
    {
        Workspace ws;
        const QString path = ws.file("rolls/r1.json");
        QVERIFY(writeInventoryJson(path, roll("r1", "m1", 100, 5)));
        // The second object is shorter and lacks most keys, so a merge or a leftover tail of the
        // first would show in the file.
        QVERIFY(writeInventoryJson(path, QJsonObject{{"rollId", "r1"}}));
        QCOMPARE(jq(".", {path}), QString(R"({"rollId":"r1"})"));
        // Hidden files are listed too, because a temporary file may start with a dot.
        QCOMPARE(QDir(ws.file("rolls")).entryList(QDir::Files | QDir::Hidden), QStringList{"r1.json"});
        // The parent folders are created.
        QVERIFY(writeInventoryJson(ws.file("new/deeper/a.json"), QJsonObject{{"a", 1}}));
    }

    void failedWriteIsReportedAndKeepsTheOldFile()
    {
        Workspace ws;
        const QString path = ws.file("rolls/r1.json");
        QVERIFY(writeInventoryJson(path, roll("r1", "m1", 100, 5)));
        openToAll(ws.dir.path());
        {
            // Root ignores folder permissions, so the write has to run without privileges to fail.
            // Locals are destroyed in reverse order, so nobody ends before ro does.
            ReadOnly ro(ws.file("rolls"));
            Unprivileged nobody;
            QVERIFY(!writeInventoryJson(path, QJsonObject{{"rollId", "r1"}}));
        }
        QCOMPARE(jq(".remainingMm", {path}), QString("100"));
        // A file standing where the folder belongs.
        writeText(ws.file("alerts2"), "x");
        QVERIFY(!writeInventoryJson(ws.file("alerts2/a.json"), QJsonObject{{"a", 1}}));
    }

    // JSON would store such a number as null.
    void numbersThatAreNotFiniteAreNeverWritten()
    {
        Workspace ws;
        const QString path = ws.file("rolls/r1.json");
        QVERIFY(writeInventoryJson(path, {{"rollId", "r1"}, {"remainingMm", 500.0}}));
        QVERIFY(!writeInventoryJson(path, {{"rollId", "r1"}, {"lastConsumedMm", qInf()}}));
        // The check reaches into nested arrays, not only the values at the top level.
        QVERIFY(!writeInventoryJson(path, {{"rollId", "r1"}, {"nested", QJsonArray{1.0, qQNaN()}}}));
        // Both refused writes leave the first content whole, without even the finite keys of the
        // refused objects.
        QCOMPARE(jq(".", {path}), QString(R"({"remainingMm":500,"rollId":"r1"})"));
    }

    // A number key holding another JSON type reads as 0; the record is read.
    void numberKeysOfAnotherTypeReadAsZero()
    {
        Workspace ws;
        const QString path = ws.file("rolls/r1.json");
        // Null, text and an array stand for the wrong types; initialLengthMm, asked for below, is
        // absent altogether.
        writeText(path, R"({"rollId": "r1", "remainingMm": null, "reorderThresholdMm": "600", "lastConsumedMm": []})");
        QJsonObject roll;
        QVERIFY(readInventoryRecord(path, &roll));
        QCOMPARE(inventoryText(roll.value("rollId")), QString("r1"));
        for (const char *key : {"remainingMm", "reorderThresholdMm", "lastConsumedMm", "initialLengthMm"})
            QCOMPARE(inventoryNumber(roll.value(key)), 0.0);
        writeText(path, "{ not json");
        QVERIFY(!readInventoryRecord(path, &roll));
        // The object still held the values of the first read, so a failed read has to clear it
        // rather than leave the old record behind.
        QVERIFY(roll.isEmpty());
    }

    void safeIdentifiers_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("safe");
        // Letters, digits, hyphen, underscore and dot are accepted.
        QTest::newRow("plain") << "roll-2025_01.a" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("dot dot") << ".." << false;
        // Only "." and ".." have a special meaning as path parts; three dots are an ordinary file
        // name.
        QTest::newRow("three dots") << "..." << true;
        QTest::newRow("slash") << "../x" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        QTest::newRow("space") << "a b" << false;
        // Being a letter is not enough: é lies outside ASCII and is refused.
        QTest::newRow("non-ASCII") << "rouleau-é" << false;
    }

    void safeIdentifiers()
    {
        QFETCH(QString, id);
        QFETCH(bool, safe);
        QCOMPARE(isSafeInventoryId(id), safe);
    }

    void listingSortsByNameOrNewestFirst()
    {
        Workspace ws;
        const QDateTime base = QDateTime::currentDateTimeUtc().addSecs(-100);
        // b is written before a, so creation order cannot pass for name order, and d.txt must be
        // left out for its suffix.
        for (const char *name : {"b.json", "a.json", "c.movement.json", "d.txt"})
            writeText(ws.file("alerts/") + name, "{}");
        // a and b get the same time on purpose: the newest-first listing must then fall back to
        // ascending names, which gives c, a, b.
        setModified(ws.file("alerts/a.json"), base);
        setModified(ws.file("alerts/b.json"), base);
        setModified(ws.file("alerts/c.movement.json"), base.addSecs(10));
        auto names = [](const QFileInfoList &list) {
            QStringList n;
            for (const QFileInfo &f : list)
                n << f.fileName();
            return n;
        };
        QCOMPARE(names(listInventoryFiles(ws.file("alerts"), false)),
                 (QStringList{"a.json", "b.json", "c.movement.json"}));
        QCOMPARE(names(listInventoryFiles(ws.file("alerts"), true)),
                 (QStringList{"c.movement.json", "a.json", "b.json"}));
    }
};

// The Q_OBJECT class is defined in this source file, so its moc file has to be included after it.
ORVO_TEST_MAIN(TestInventoryFiles)
#include "tst_inventory_files.moc"
