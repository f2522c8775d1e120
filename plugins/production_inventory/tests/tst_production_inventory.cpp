/*
 * Runs the inventory plugin through its IAutomationPlugin interface and compares its metadata and
 * exact error texts. Most cases start from the valid movement built by movement(), override some
 * fields, and go through process(), which writes the file and runs the job. The data tables cover
 * consumption with reorder alerts, refused values and unreadable numbers; the remaining tests
 * cover unreadable files, identifiers and the workspace folders. Tests share one plugin instance
 * and one temporary directory, so initTestCase has to succeed first.
 */
#include "plugins/automation_common/tests/AutomationTestSupport.h"
#include "tests/support/TestMain.h"

#include <QTemporaryDir>

using namespace orvo::plugins;
using namespace orvo::test;

namespace {

// The base consumes 100 x (50 + 3) + 200 + 150 = 5650 mm. extra must start with a comma, because
// it is appended before the closing brace. A key repeated in extra replaces the base value, which
// is how rows change a single field.
QByteArray movement(const QByteArray &extra)
{
    return J("{'format':'ORVO_INVENTORY_MOVEMENT','movementId':'M1','rollId':'R1','quantity':100,"
             "'labelLengthMm':50,'gapMm':3,'setupWasteMm':200,'calibrationWasteMm':150")
        + extra + "}";
}

} // namespace

class TestProductionInventory : public QObject
{
    Q_OBJECT

    QScopedPointer<PluginHost> mHost;
    // Obtained from mHost and not deleted here, so mHost has to stay alive as long as it is used.
    IAutomationPlugin *mPlugin = nullptr;
    QTemporaryDir mDir;

    // Overwrites the same file on each call unless a name is given. The result is not cleared
    // here, so a reused one also shows whether processJob resets it.
    bool process(const QByteArray &content, AutomationResult &result, const QString &name = "m.movement.json")
    {
        const QString path = mDir.filePath(name);
        writeBytes(path, content);
        AutomationJob job;
        job.inputPath = path;
        return mPlugin->processJob(job, result);
    }

private slots:
    // Qt Test runs this before the other slots and skips them if it fails, so they can use mPlugin
    // without checking it.
    void initTestCase()
    {
        mHost.reset(new PluginHost("com.orvo.plugins.production.inventory"));
        mPlugin = mHost->automation();
        QVERIFY(mPlugin);
    }

    // The rows share the base consumption of 5650 mm. An invalid QVariant means that
    // remainingAfterMm must be absent, not zero.
    void consumptionAndReorder_data()
    {
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<QVariant>("remainingAfter");
        QTest::addColumn<bool>("alert");
        QTest::newRow("unknown remaining") << J(",'reorderThresholdMm':500") << QVariant() << false;
        // 6000 - 5650 = 350, which is under 500.
        QTest::newRow("below threshold") << J(",'remainingBeforeMm':6000,'reorderThresholdMm':500") << QVariant(350.0)
                                         << true;
        // 6150 - 5650 = 500: equality already raises the alert, and one millimetre more, in the
        // next row, does not.
        QTest::newRow("at threshold") << J(",'remainingBeforeMm':6150,'reorderThresholdMm':500") << QVariant(500.0)
                                      << true;
        QTest::newRow("above threshold") << J(",'remainingBeforeMm':6151,'reorderThresholdMm':500")
                                         << QVariant(501.0) << false;
        QTest::newRow("not clamped") << J(",'remainingBeforeMm':5000,'reorderThresholdMm':500") << QVariant(-650.0)
                                     << true;
        QTest::newRow("no threshold") << J(",'remainingBeforeMm':6000") << QVariant(350.0) << false;
        // Zero is a known length, unlike a missing one, so the remainder is still reported: 0 -
        // 5650 = -5650.
        QTest::newRow("zero remaining") << J(",'remainingBeforeMm':0") << QVariant(-5650.0) << false;
        // A threshold given as text counts as missing, so 350 mm left raises no alert.
        QTest::newRow("threshold as text") << J(",'remainingBeforeMm':6000,'reorderThresholdMm':'500'")
                                           << QVariant(350.0) << false;
    }
    void consumptionAndReorder()
    {
        QFETCH(QByteArray, extra);
        QFETCH(QVariant, remainingAfter);
        QFETCH(bool, alert);
        AutomationResult result;
        QVERIFY(process(movement(extra), result));
        QVERIFY(result.success && result.errors.isEmpty());
        QCOMPARE(result.processingPath, mDir.filePath("m.movement.json"));
        // processJob fills in processingPath and leaves the archive path alone, as it does not
        // move the file.
        QVERIFY(result.archivePath.isEmpty());
        QCOMPARE(result.metadata.value("consumedLengthMm").toDouble(), 5650.0);
        QCOMPARE(result.metadata.value("quantity").toInt(), 100);
        QCOMPARE(result.metadata.value("movementId").toString(), QString("M1"));
        // The trailing Z shows that the time was written in UTC.
        QVERIFY(result.metadata.value("processedAt").toString().endsWith('Z'));
        QCOMPARE(result.metadata.contains("remainingAfterMm"), remainingAfter.isValid());
        if (remainingAfter.isValid())
            QCOMPARE(result.metadata.value("remainingAfterMm").toDouble(), remainingAfter.toDouble());
        // The key is present just when the alert is raised; it is not stored as false.
        QCOMPARE(result.metadata.contains("reorderAlert"), alert);
        QCOMPARE(result.warnings,
                 alert ? QStringList{"Roll stock is below reorder threshold."} : QStringList());
    }

    // The expected lists also fix the order of the messages: format, movementId, rollId, then the
    // out-of-range values.
    void refusedMovements_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("errors");
        // A fraction is refused rather than rounded, with the same message as a quantity below
        // one.
        QTest::newRow("quantity 2.5") << movement(J(",'quantity':2.5")) << QStringList{"quantity must be greater than zero."};
        QTest::newRow("quantity text") << movement(J(",'quantity':'5'"))
                                       << QStringList{"quantity must be greater than zero."};
        QTest::newRow("length text") << movement(J(",'labelLengthMm':'50'"))
                                     << QStringList{"labelLengthMm must be greater than zero."};
        QTest::newRow("format case") << movement(J(",'format':'orvo_inventory_movement'"))
                                     << QStringList{"Inventory movement format must be ORVO_INVENTORY_MOVEMENT."};
        // The gap and the two wastes may be left out without an error; quantity and label length
        // may not.
        QTest::newRow("format only") << J("{'format':'ORVO_INVENTORY_MOVEMENT'}")
                                     << QStringList{"movementId is required.", "rollId is required.",
                                                    "quantity must be greater than zero.",
                                                    "labelLengthMm must be greater than zero."};
        // The consumption itself stays in range here, 100 x (50 - 3) - 1 - 0.5 = 4698.5, so there
        // is no fourth message about consumedLengthMm.
        QTest::newRow("negative gap and waste")
            << movement(J(",'gapMm':-3,'setupWasteMm':-1,'calibrationWasteMm':-0.5"))
            << QStringList{"gapMm cannot be negative.", "setupWasteMm cannot be negative.",
                           "calibrationWasteMm cannot be negative."};
        QTest::newRow("blank roll") << movement(J(",'rollId':'   '")) << QStringList{"rollId is required."};

        // Values outside the ranges the inventory tool enters them in.
        const QString range = "Inventory movement 'M1': %1 must be from %2 to %3.";
        // The upper limit is what the largest entries add up to: 10000000 x (100000 + 1000) +
        // 1000000 + 1000000 = 1010002000000.
        const QString consumed = range.arg("consumedLengthMm", "0", "1010002000000");
        // 1e308 + 1e308 is beyond the largest double and becomes infinite, so the calculated
        // length is refused along with the entries.
        QTest::newRow("huge")
            << movement(J(",'quantity':2147483647,'labelLengthMm':1e308,'gapMm':1e308"))
            << QStringList{"Inventory movement 'M1': quantity must be a whole number from 1 to 10000000.",
                           range.arg("labelLengthMm", "0.1", "100000"), range.arg("gapMm", "0", "1000"), consumed};
        // Each entry is slightly over its own maximum, and together they push the consumption over
        // its limit as well.
        QTest::newRow("just beyond the maximums")
            << movement(J(",'quantity':10000001,'labelLengthMm':100000.01,'gapMm':1000.5,'setupWasteMm':1000001,"
                          "'calibrationWasteMm':1000000.1"))
            << QStringList{"Inventory movement 'M1': quantity must be a whole number from 1 to 10000000.",
                           range.arg("labelLengthMm", "0.1", "100000"), range.arg("gapMm", "0", "1000"),
                           range.arg("setupWasteMm", "0", "1000000"),
                           range.arg("calibrationWasteMm", "0", "1000000"), consumed};
        // The two wastes add up to minus infinity. The entries get the short wording, while the
        // calculated length keeps its range message although it is negative.
        QTest::newRow("negative, result not finite")
            << movement(J(",'quantity':-5,'labelLengthMm':-50,'setupWasteMm':-1e308,'calibrationWasteMm':-1e308"))
            << QStringList{"quantity must be greater than zero.", "labelLengthMm must be greater than zero.",
                           "setupWasteMm cannot be negative.", "calibrationWasteMm cannot be negative.", consumed};
        // Label plus gap is infinite, and zero times infinity is NaN. NaN compares false with both
        // limits, so this row guards against a range check that would let it through.
        QTest::newRow("result not a number")
            << movement(J(",'quantity':0,'labelLengthMm':1e308,'gapMm':1e308"))
            << QStringList{"quantity must be greater than zero.", range.arg("labelLengthMm", "0.1", "100000"),
                           range.arg("gapMm", "0", "1000"), consumed};
        // 0.05 is greater than zero, so the message has to name the minimum. The consumption, 100
        // x 3.05 + 350 = 655, is in range.
        QTest::newRow("label below its minimum")
            << movement(J(",'labelLengthMm':0.05")) << QStringList{range.arg("labelLengthMm", "0.1", "100000")};
        // A field that is present but not a number is refused, although the same field may be
        // missing. None of these values counts as negative, so the range message is used.
        QTest::newRow("non-number values")
            << movement(J(",'gapMm':'3','setupWasteMm':null,'calibrationWasteMm':[150]"))
            << QStringList{range.arg("gapMm", "0", "1000"), range.arg("setupWasteMm", "0", "1000000"),
                           range.arg("calibrationWasteMm", "0", "1000000")};
        // Without a movementId the range message names the file's base name, here m.movement for
        // m.movement.json.
        QTest::newRow("named by its file without an identifier")
            << J("{'format':'ORVO_INVENTORY_MOVEMENT','rollId':'R1','quantity':1,'labelLengthMm':1e6}")
            << QStringList{"movementId is required.",
                           "Inventory movement 'm.movement': labelLengthMm must be from 0.1 to 100000."};
    }
    // Both calls use the same result object, so the second one succeeds only if processJob clears
    // the errors of the first.
    void refusedMovements()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, errors);
        AutomationResult result;
        QVERIFY(!process(content, result));
        QVERIFY(!result.success);
        QCOMPARE(result.errors, errors);
        QVERIFY(result.metadata.isEmpty());

        // The next ordinary movement, 10 mm of one label, is taken.
        QVERIFY(process(J("{'format':'ORVO_INVENTORY_MOVEMENT','movementId':'M2','rollId':'R1','quantity':1,"
                          "'labelLengthMm':10,'remainingBeforeMm':580,'reorderThresholdMm':500}"),
                        result));
        // No gap or waste is given, so the consumption is 1 x 10 = 10 mm and 580 - 10 = 570 mm
        // remain.
        QCOMPARE(result.metadata.value("consumedLengthMm").toDouble(), 10.0);
        QCOMPARE(result.metadata.value("remainingAfterMm").toDouble(), 570.0);
    }

    // Numbers a double cannot hold are named with the key, the text and the
    // range; a text that is no JSON object for another reason is told so.
    void numbersThatCannotBeRead_data()
    {
        // %1 in the expected texts stands for the file path, which the test slot fills in from the
        // temporary directory.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("errors");
        const QString head = "Inventory file '%1': ";
        QTest::newRow("1e400") << movement(J(",'setupWasteMm':1e400"))
                               << QStringList{head + "setupWasteMm is 1e400, a number that cannot be read; it must "
                                                     "be from 0 to 1000000."};
        // Several unreadable numbers are reported in file order. The one inside the array is
        // reported under the key note, which has no range to name; 1e-400 is too small for a
        // double rather than too large.
        QTest::newRow("NaN and -Infinity")
            << movement(J(",'quantity':NaN,'remainingBeforeMm':-Infinity,'note':[1e-400]"))
            << QStringList{head + "quantity is NaN, a number that cannot be read; it must be a whole number from 1 "
                                  "to 10000000.",
                           head + "remainingBeforeMm is -Infinity, a number that cannot be read; it must be from -1 "
                                  "to 100000000.",
                           head + "note is 1e-400, a number that cannot be read."};
        // In quotes NaN is ordinary text, so it passes the number reading and is refused by the
        // quantity check instead.
        QTest::newRow("text NaN") << movement(J(",'quantity':'NaN'"))
                                  << QStringList{"quantity must be greater than zero."};
        // The trailing comma before the closing brace makes the text invalid JSON.
        QTest::newRow("does not parse") << movement(J(",'gapMm':3,")) << QStringList{"Inventory file '%1' is not a JSON object."};
        QTest::newRow("unknown word") << movement(J(",'gapMm':Nope")) << QStringList{"Inventory file '%1' is not a JSON object."};
    }
    void numbersThatCannotBeRead()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, errors);
        AutomationResult result;
        QVERIFY(!process(content, result));
        for (QString &error : errors)
            error = error.arg(mDir.filePath("m.movement.json"));
        QCOMPARE(result.errors, errors);
        QVERIFY(result.metadata.isEmpty());
    }

    // Three different failures have three different messages: JSON that is not an object, an
    // object without fields, and a file that does not exist.
    void unreadableFiles()
    {
        const QString path = mDir.filePath("m.movement.json");
        AutomationResult result;
        QVERIFY(!process("[]", result));
        QCOMPARE(result.errors, QStringList{QString("Inventory file '%1' is not a JSON object.").arg(path)});
        QVERIFY(!process("{}", result));
        QCOMPARE(result.errors, QStringList{QString("Inventory movement '%1' has no fields.").arg(path)});
        AutomationJob job;
        job.inputPath = mDir.filePath("gone.movement.json");
        QVERIFY(!mPlugin->processJob(job, result));
        QCOMPARE(result.errors, QStringList{QString("Could not open inventory file '%1'.").arg(job.inputPath)});
    }

    void blanksAroundTheMovementIdStay()
    {
        AutomationResult result;
        QVERIFY(process(movement(J(",'movementId':'  M7  '")), result));
        QCOMPARE(result.metadata.value("movementId").toString(), QString("  M7  "));
    }

    // Checks blank paths first, then a fresh workspace with its listing, and finally a workspace
    // whose folders cannot be created.
    void workspaceAndListing()
    {
        AutomationResult result;
        QVERIFY(!mPlugin->prepareWorkspace(QString(), result));
        QCOMPARE(result.errors, QStringList{"Inventory workspace path is required."});
        QVERIFY(mPlugin->pendingJobs(QString()).isEmpty());

        QTemporaryDir dir;
        // This folder does not exist yet, so prepareWorkspace has to create the workspace itself
        // as well as its subfolders.
        const QString ws = dir.filePath("inv");
        QVERIFY(mPlugin->prepareWorkspace(ws, result));
        QCOMPARE(result.metadata, (QVariantMap{{"workspace", ws}, {"inventoryFoldersReady", true}}));
        for (const char *folder : {"inventory/media", "inventory/rolls", "inventory/movements/incoming",
                                   "inventory/movements/done", "inventory/movements/error", "inventory/alerts", "logs"})
            QVERIFY(QFileInfo(QDir(ws).filePath(folder)).isDir());

        const QDir incoming(QDir(ws).filePath("inventory/movements/incoming"));
        QVERIFY(writeBytes(incoming.filePath("old.movement.json"), "{}"));
        // The upper-case suffix must still match the name filter, and the job id keeps the
        // spelling of the file.
        QVERIFY(writeBytes(incoming.filePath("new.MOVEMENT.json"), "{}"));
        QVERIFY(writeBytes(incoming.filePath("other.json"), "{}"));
        QVERIFY(writeBytes(QDir(ws).filePath("inventory/movements/done/d.movement.json"), "{}"));
        // Sets this file a minute back, so the newest-first order does not depend on how fast the
        // files were written.
        QVERIFY(setModified(incoming.filePath("old.movement.json"), QDateTime::currentDateTime().addSecs(-60)));
        const QList<AutomationJob> jobs = mPlugin->pendingJobs(ws);
        QCOMPARE(jobs.size(), 2);
        QCOMPARE(jobs.at(0).id, QString("new.MOVEMENT"));
        QCOMPARE(jobs.at(1).id, QString("old.movement"));
        QCOMPARE(jobs.at(1).workspacePath, ws);
        QCOMPARE(jobs.at(1).metadata, (QVariantMap{{"inventoryQueue", "incoming"}}));

        // A plain file now stands where the inventory folder belongs, so mkpath fails at the first
        // folder in the list, inventory/media.
        QVERIFY(writeBytes(dir.filePath("blocked/inventory"), "x"));
        QVERIFY(!mPlugin->prepareWorkspace(dir.filePath("blocked"), result));
        QCOMPARE(result.errors, QStringList{"Could not create inventory folder 'inventory/media'."});
        QVERIFY(result.metadata.isEmpty());
    }
};

// The class uses Q_OBJECT inside a .cpp file, so its generated moc code has to be included after
// it.
ORVO_TEST_MAIN(TestProductionInventory)
#include "tst_production_inventory.moc"
