/*
 * Tests the merge factory and the selection handling that the sources inherit from their base
 * class. The factory tests look up ids, names and types in both directions, create and clone
 * sources, and register extra backends. The selection and reload tests mostly drive the base class
 * with fixed rows held in memory, and a last one repeats a reload with a real CSV file. The
 * factory table is filled once before the tests, and backends registered by one test stay in it
 * for those that follow.
 */
#include "merge/Factory.h"
#include "merge/None.h"
#include "merge/TextCsv.h"
#include "merge/TextCsvKeys.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using namespace vestra::merge;

namespace {

// A source over fixed rows, to drive the base class without files.
class Rows : public Merge
{
public:
    Rows(const QString &key, const QList<Record> &rows) : mKey(key), mRows(rows)
    {
        setId(QStringLiteral("Test/Rows"));
    }
    // Rows are not copied in these tests, so there is nothing to clone.
    Merge *clone() const override { return nullptr; }
    QStringList keys() const override { return {mKey}; }
    QString primaryKey() const override { return mKey; }
    // Starting over here lets a reload read the rows from the beginning again.
    void open() override { mNext = 0; }
    void close() override {}
    Record readNextRecord() override
    {
        // The empty record after the last row tells the base class that the data has ended.
        return mNext < mRows.size() ? mRows.at(mNext++) : Record();
    }

    QString mKey;
    // Open to the tests, so that reload() can swap the rows beneath a loaded source.
    QList<Record> mRows;
    int mNext = 0;
};

// The second field lets two records share an id and still differ in content, which the reload
// cases rely on.
Record rec(const QString &id, const QString &other = QStringLiteral("-"))
{
    Record r;
    r.insert(QStringLiteral("id"), id);
    r.insert(QStringLiteral("other"), other);
    return r;
}

// The selected flags in record order, so a whole selection can be compared at once.
QList<bool> flags(const Merge &merge)
{
    QList<bool> list;
    for (const Record &r : merge.recordList())
        list.append(r.isSelected());
    return list;
}

} // namespace

class TestMerge : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Factory::init(); }

    // The built-in types in the order the factory lists them. Both the position and the exact
    // texts are checked, so reordering or renaming a type shows up here.
    void factoryTable_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::newRow("0") << 0 << "None" << "None" << int(Factory::NONE);
        QTest::newRow("1") << 1 << "Text/Comma" << "Text: Comma Separated Values (CSV)"
                           << int(Factory::FILE);
        QTest::newRow("2") << 2 << "Text/Comma/Line1Keys"
                           << "Text: Comma Separated Values (CSV), keys on line 1"
                           << int(Factory::FILE);
        QTest::newRow("3") << 3 << "Text/Tab" << "Text: Tab Separated Values (TSV)"
                           << int(Factory::FILE);
        QTest::newRow("4") << 4 << "Text/Tab/Line1Keys"
                           << "Text: Tab Separated Values (TSV), keys on line 1"
                           << int(Factory::FILE);
        QTest::newRow("5") << 5 << "Text/Colon" << "Text: Colon Separated Values"
                           << int(Factory::FILE);
        QTest::newRow("6") << 6 << "Text/Colon/Line1Keys"
                           << "Text: Colon Separated Values, keys on line 1"
                           << int(Factory::FILE);
        QTest::newRow("7") << 7 << "Text/Semicolon" << "Text: Semicolon Separated Values"
                           << int(Factory::FILE);
        QTest::newRow("8") << 8 << "Text/Semicolon/Keys"
                           << "Text: Semicolon Separated Values, keys on line 1"
                           << int(Factory::FILE);
    }

    void factoryTable()
    {
        QFETCH(int, index);
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(int, type);
        QCOMPARE(Factory::nameList().at(index), name);
        QCOMPARE(Factory::indexToId(index), id);
        QCOMPARE(Factory::idToName(id), name);
        QCOMPARE(Factory::nameToId(name), id);
        QCOMPARE(int(Factory::idToType(id)), type);
        std::unique_ptr<Merge> merge(Factory::createMerge(id));
        QCOMPARE(merge->id(), id);
        std::unique_ptr<Merge> copy(merge->clone());
        // The copy constructors of the text sources set no id themselves, so this checks that it
        // comes along through the base class.
        QCOMPARE(copy->id(), id);
    }

    void factoryUnknown()
    {
        // A lower bound, because further backends may be registered besides the nine in the table.
        QCOMPARE(Factory::nameList().size() >= 9, true);
        QCOMPARE(Factory::indexToId(-1), QStringLiteral("None"));
        // The size is the first index past the end; like -1 it falls back to None.
        QCOMPARE(Factory::indexToId(int(Factory::nameList().size())), QStringLiteral("None"));
        // Looks like the ids of the other key types, but the semicolon type is registered as
        // Text/Semicolon/Keys, so this one must be unknown.
        const QString unknown = QStringLiteral("Text/Semicolon/Line1Keys");
        QCOMPARE(Factory::idToType(unknown), Factory::NONE);
        QCOMPARE(Factory::idToName(unknown), QStringLiteral("None"));
        QCOMPARE(Factory::nameToId(QStringLiteral("Nope")), QStringLiteral("None"));
        std::unique_ptr<Merge> merge(Factory::createMerge(unknown));
        QVERIFY(dynamic_cast<None *>(merge.get()));
    }

    void factoryRegistration()
    {
        // Counting from the current size keeps the test independent of how many types exist
        // already.
        const int before = int(Factory::nameList().size());
        int made = 0;
        auto creator = [&made]() -> Merge * { ++made; return new TextCsv(); };
        Factory::registerBackend("plugin:demo", "Demo", Factory::FIXED, creator);
        Factory::registerBackend("plugin:demo", "Demo", Factory::FIXED, creator);
        // Registering the same id again adds a second entry rather than replacing the first in the
        // list of names.
        QCOMPARE(Factory::nameList().size(), before + 2);
        QCOMPARE(Factory::nameList().count("Demo"), 2);
        QCOMPARE(Factory::idToType("plugin:demo"), Factory::FIXED);
        // New entries go to the end, so the old size is the index of the first one.
        QCOMPARE(Factory::indexToId(before), QStringLiteral("plugin:demo"));
        delete Factory::createMerge("plugin:demo");
        // Two entries share the id, yet creating one source runs the creator once; registering
        // alone does not run it.
        QCOMPARE(made, 1);

        // A creator that gives nothing yields a None source, never null.
        Factory::registerBackend("plugin:gone", "Gone", Factory::FILE, []() -> Merge * { return nullptr; });
        std::unique_ptr<Merge> merge(Factory::createMerge("plugin:gone"));
        QVERIFY(merge);
        QCOMPARE(merge->id(), QStringLiteral("None"));
    }

    void none()
    {
        None none;
        QSignalSpy changed(&none, &Merge::sourceChanged);
        QCOMPARE(none.id(), QStringLiteral("None"));
        QVERIFY(none.keys().isEmpty());
        QVERIFY(none.primaryKey().isEmpty());
        // Read without open() first: a None source has no records in any state.
        QVERIFY(none.readNextRecord().isEmpty());
        std::unique_ptr<None> copy(none.clone());
        QCOMPARE(copy->id(), QStringLiteral("None"));
        // Reading and cloning must not announce a change of source.
        QCOMPARE(changed.count(), 0);
    }

    void selection()
    {
        Rows merge("id", {rec("1"), rec("2"), rec("3")});
        QSignalSpy sourceSpy(&merge, &Merge::sourceChanged);
        QSignalSpy selSpy(&merge, &Merge::selectionChanged);
        // Rows ignores the location, so an empty one is enough to make the base class load the
        // three records.
        merge.setSource(QString());
        QCOMPARE(sourceSpy.count(), 1);
        QCOMPARE(selSpy.count(), 0);
        // Records start out selected.
        QCOMPARE(merge.nSelectedRecords(), 3);

        merge.setSelected(1, false);
        QCOMPARE(selSpy.count(), 1);
        QCOMPARE(flags(merge), QList<bool>({true, false, true}));
        // Valid indexes are 0 to 2. Both calls fall outside and must be ignored without a signal,
        // so the count stays at 1.
        merge.setSelected(3, false);
        merge.setSelected(-1, false);
        QCOMPARE(selSpy.count(), 1);
        QCOMPARE(merge.selectedRecords().size(), 2);
        // With record 1 unselected, the second selected record is the one at index 2, whose id is
        // 3.
        QCOMPARE(merge.selectedRecords().at(1).value("id"), QStringLiteral("3"));

        merge.unselectAll();
        QCOMPARE(merge.nSelectedRecords(), 0);
        QVERIFY(merge.selectedRecords().isEmpty());
        merge.selectAll();
        QCOMPARE(merge.nSelectedRecords(), 3);
        // One signal from the single change and one from each of the two bulk changes, however
        // many records those touch.
        QCOMPARE(selSpy.count(), 3);

        // Setting the same location rereads and forgets the selection.
        merge.setSelected(0, false);
        merge.setSource(QString());
        QCOMPARE(merge.nSelectedRecords(), 3);
        QCOMPARE(sourceSpy.count(), 2);

        Rows empty("id", {});
        QSignalSpy emptySpy(&empty, &Merge::selectionChanged);
        // The signal comes even when there are no records to select.
        empty.selectAll();
        QCOMPARE(emptySpy.count(), 1);
    }

    // Each case gives the rows and flags before a reload and those expected after it. A record
    // found again keeps its flag, and a new one is selected.
    void reload_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QList<Record>>("before");
        QTest::addColumn<QList<bool>>("beforeFlags");
        QTest::addColumn<QList<Record>>("after");
        QTest::addColumn<QList<bool>>("afterFlags");

        // Record 42 moves from index 1 to 0 and stays unselected, 43 is gone, and 44 is new and so
        // selected. Carrying flags over by position would fail here.
        QTest::newRow("moved record keeps flag")
            << "id" << QList<Record>{rec("41"), rec("42"), rec("43")}
            << QList<bool>{true, false, true}
            << QList<Record>{rec("42"), rec("44"), rec("41")}
            << QList<bool>{false, true, true};
        // Both old records with key 7 are unselected, so the key alone settles the flag although
        // the content c is new.
        QTest::newRow("shared key, same flags")
            << "id" << QList<Record>{rec("7", "a"), rec("7", "b")} << QList<bool>{false, false}
            << QList<Record>{rec("7", "c")} << QList<bool>{false};
        // Key 7 had both flags, so its records are matched by content: b stays selected, a stays
        // unselected and the unseen one is selected. Key 8 is unambiguous and stays unselected.
        QTest::newRow("shared key, mixed flags: content decides")
            << "id" << QList<Record>{rec("7", "a"), rec("7", "b"), rec("8")}
            << QList<bool>{false, true, false}
            << QList<Record>{rec("7", "b"), rec("7", "a"), rec("7", "new"), rec("8")}
            << QList<bool>{true, false, true, false};
        // With an empty key name the content is compared: 3 stays unselected, 1 stays selected and
        // 4 is new.
        QTest::newRow("no primary key: content decides")
            << "" << QList<Record>{rec("1"), rec("2"), rec("3")}
            << QList<bool>{true, true, false}
            << QList<Record>{rec("3"), rec("1"), rec("4")}
            << QList<bool>{false, true, true};
    }

    void reload()
    {
        QFETCH(QString, key);
        QFETCH(QList<Record>, before);
        QFETCH(QList<bool>, beforeFlags);
        QFETCH(QList<Record>, after);
        QFETCH(QList<bool>, afterFlags);

        Rows merge(key, before);
        // The records have to be loaded before flags can be set on them.
        merge.setSource(QString());
        for (int i = 0; i < beforeFlags.size(); ++i)
            merge.setSelected(i, beforeFlags.at(i));
        merge.mRows = after;
        // The spies are made after the setup, so they count the signals of the reload alone.
        QSignalSpy sourceSpy(&merge, &Merge::sourceChanged);
        QSignalSpy selSpy(&merge, &Merge::selectionChanged);
        merge.reloadSource();
        QCOMPARE(flags(merge), afterFlags);
        QCOMPARE(sourceSpy.count(), 1);
        // Flags that are carried over or reset by a reload are announced by sourceChanged, not as
        // a change of selection.
        QCOMPARE(selSpy.count(), 0);
    }

    void reloadCsvFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("list.csv");
        // The file object closes at the end of the call, so the data is on disk before the source
        // reads it.
        auto write = [&path](const QByteArray &data) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(data);
        };
        write("sku,name\n42,a\n43,b\n");
        TextCsvKeys merge;
        merge.setSource(path);
        merge.setSelected(0, false);
        write("sku,name\n44,c\n43,b\n42,a\n");
        merge.reloadSource();
        // The rows now run 44, 43, 42: the new one is selected, 43 keeps its flag and 42 is still
        // unselected in last place.
        QCOMPARE(flags(merge), QList<bool>({true, true, false}));
        QCOMPARE(merge.recordList().last().value("sku"), QStringLiteral("42"));
    }
};

ORVO_TEST_MAIN(TestMerge)
#include "tst_merge.moc"
