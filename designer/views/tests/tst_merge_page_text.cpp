// The merge page's window-free parts: the records table model, the record
// summary, the clipboard texts, the fields list and the navigation state.

#include "MergeTestSource.h"
#include "tests/support/TestMain.h"
#include "views/MergePageText.h"
#include "views/MergeView.h"

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>

using namespace vestra;
using mergetest::MemorySource;

namespace {

// The visible return symbol (U+23CE) that expected texts hold where a value had a line break; a CR
// LF pair and a lone LF each turn into exactly one.
const QString kReturn = QString(QChar(0x23CE));

// Name/Qty rows: Bob 1, Ann 4, Cy 7.
std::unique_ptr<MemorySource> threeRecords()
{
    // The caller owns the source, so a test can destroy it while a table model still points at it.
    // The names are deliberately out of alphabetical order, so sorting would show up as a changed
    // row.
    auto source = std::make_unique<MemorySource>(
        QStringList{"Name", "Qty"}, "Name",
        QList<MemorySource::Row>{{{"Name", "Bob"}, {"Qty", "1"}},
                                 {{"Name", "Ann"}, {"Qty", "4"}},
                                 {{"Name", "Cy"}, {"Qty", "7"}}});
    source->setSource("memory");
    return source;
}

// Pipes input through the external jq tool and returns its output on one line (-c), which lets a
// test compare exact bytes. If jq can't be started the returned text says so, and the caller's
// comparison then fails with that reason in the log.
QByteArray runJq(const QString &filter, const QByteArray &input)
{
    QProcess jq;
    jq.start(QStringLiteral("jq"), {QStringLiteral("-c"), filter});
    if (!jq.waitForStarted(5000))
        return QByteArray("jq missing");
    jq.write(input);
    // Closing the channel gives jq its end of input; without it jq would keep reading and the wait
    // below would run to its timeout.
    jq.closeWriteChannel();
    jq.waitForFinished(10000);
    return jq.readAllStandardOutput().trimmed();
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// for the slot named before the suffix. QFETCH looks columns up by name and type, so a renamed or
// retyped column must change in both places.
class TestMergePageText : public QObject
{
    Q_OBJECT

private slots:
    // The primary key column comes first wherever the source lists it, and the other fields keep
    // their order: Qty, Name, name becomes Name, Qty, name. One empty spacer column follows, hence
    // four columns for three fields.
    void tableModelColumnsAndCells()
    {
        // "name" differs from the primary key "Name" only in case: own column.
        MemorySource source({"Qty", "Name", "name"}, "Name",
                            {{{"Name", "Bob"}, {"Qty", "1"}, {"name", "bob"}}, {{"Qty", "2"}}});
        source.setSource("memory");
        // Row 1 is unticked and row 0 left alone, so both check states can be seen below.
        source.setSelected(1, false);
        MergeTableModel table(&source);
        QAbstractItemModelTester tester(&table, QAbstractItemModelTester::FailureReportingMode::QtTest);

        QCOMPARE(table.columnKeys(), (QStringList{"Name", "Qty", "name"}));
        QCOMPARE(table.rowCount(), 2);
        QCOMPARE(table.columnCount(), 4);
        QCOMPARE(table.headerData(0, Qt::Horizontal).toString(), QString("Name"));
        QCOMPARE(table.headerData(2, Qt::Horizontal).toString(), QString("name"));
        QVERIFY(!table.headerData(3, Qt::Horizontal).isValid());
        QVERIFY(!table.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
        // Row headers count from 1, so section 1 reads 2.
        QCOMPARE(table.headerData(1, Qt::Vertical).toInt(), 2);

        QCOMPARE(table.data(table.index(0, 0)).toString(), QString("Bob"));
        // 2 is Qt::Checked and 0 is Qt::Unchecked; the model has no partly checked state here.
        QCOMPARE(table.data(table.index(0, 0), Qt::CheckStateRole).toInt(), 2);
        QCOMPARE(table.data(table.index(1, 0), Qt::CheckStateRole).toInt(), 0);
        QVERIFY(!table.data(table.index(0, 1), Qt::CheckStateRole).isValid());
        QCOMPARE(table.data(table.index(0, 2)).toString(), QString("bob"));
        // A record without the field, the spacer column, other roles.
        QVERIFY(!table.data(table.index(1, 0)).isValid());
        QVERIFY(!table.data(table.index(0, 3)).isValid());
        QVERIFY(!table.data(table.index(0, 0), Qt::ToolTipRole).isValid());

        QCOMPARE(table.flags(table.index(0, 0)), Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        QCOMPARE(table.flags(table.index(0, 1)), Qt::ItemIsEnabled);
        QCOMPARE(table.flags(QModelIndex()), Qt::NoItemFlags);
    }

    // A null source is a valid state: no rows, and just the spacer column. With no rows, index(0,
    // 0) is itself invalid, so setData has to refuse it without touching the source.
    void tableModelWithoutSource()
    {
        MergeTableModel table(nullptr);
        QAbstractItemModelTester tester(&table, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(table.rowCount(), 0);
        QCOMPARE(table.columnCount(), 1);
        QVERIFY(!table.setData(table.index(0, 0), 0, Qt::CheckStateRole));
    }

    // A tick goes through the source with its signals on (the document
    // hears of it), and repaints only the ticked row.
    void tickingTellsTheSourceAndRepaintsOneRow()
    {
        auto source = threeRecords();
        MergeTableModel table(source.get());
        QAbstractItemModelTester tester(&table, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy selection(source.get(), &merge::Merge::selectionChanged);
        QSignalSpy changed(&table, &QAbstractItemModel::dataChanged);

        QVERIFY(table.setData(table.index(1, 0), 0, Qt::CheckStateRole));
        QVERIFY(!source->recordList().at(1).isSelected());
        QCOMPARE(selection.count(), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex(), table.index(1, 0));
        // Arguments 0 and 2 of dataChanged are the top left index and the roles. Naming only the
        // check state role tells views that the cell's text is unchanged.
        QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>{Qt::CheckStateRole});

        // Refused: other columns, other roles, rows outside.
        QVERIFY(!table.setData(table.index(1, 1), 2, Qt::CheckStateRole));
        QVERIFY(!table.setData(table.index(1, 0), 2, Qt::EditRole));
        QVERIFY(!table.setData(QModelIndex(), 2, Qt::CheckStateRole));
        // Still one signal from the first tick, which shows that the refused calls never reached
        // the source.
        QCOMPARE(selection.count(), 1);

        // Select all repaints every row's check box, one row at a time.
        changed.clear();
        source->selectAll();
        // Three signals arrive although only row 1 had been cleared, so the repaint doesn't depend
        // on a row's earlier state.
        QCOMPARE(changed.count(), 3);
        for (int row = 0; row < 3; ++row)
            QCOMPARE(changed.at(row).at(0).toModelIndex(), table.index(row, 0));
    }

    // The model doesn't own its source and must notice its destruction: afterwards it acts as if
    // it had none, instead of reading through a dangling pointer.
    void tableModelOutlivesItsSource()
    {
        auto source = threeRecords();
        MergeTableModel table(source.get());
        QAbstractItemModelTester tester(&table, QAbstractItemModelTester::FailureReportingMode::QtTest);
        source.reset();
        QCOMPARE(table.rowCount(), 0);
        QVERIFY(!table.data(table.index(0, 0)).isValid());
    }

    void printableText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("CR LF and LF") << "a\r\nb\nc" << "a" + kReturn + "b" + kReturn + "c";
        QTest::newRow("lone CR stays") << "a\rb" << "a\rb";
        // Only CR followed by LF is a pair. In the reverse order the LF becomes a symbol and the
        // CR stays as it is.
        QTest::newRow("LF CR") << "a\n\rb" << "a" + kReturn + "\rb";
        QTest::newRow("plain") << "abc" << "abc";
    }

    void printableText()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(MergeView::printableTextForView(text), shown);
    }

    void summary_data()
    {
        QTest::addColumn<QString>("primaryKey");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QString>("summary");
        QTest::newRow("selected") << "Name" << true << "Record 2 of 2 | Selected | Name: a" + kReturn + "b | 2 fields";
        QTest::newRow("skipped") << "Name" << false << "Record 2 of 2 | Skipped | Name: a" + kReturn + "b | 2 fields";
        // Id isn't one of the source's fields, so the value shows as (empty), while the field
        // count still comes from the source and stays 2.
        QTest::newRow("missing value") << "Id" << true << "Record 2 of 2 | Selected | Id: (empty) | 2 fields";
        // The value is literally %1. Filling the summary with chained arg() calls could replace it
        // with a later argument, so it must come through untouched.
        QTest::newRow("value holding a placeholder") << "Qty" << true << "Record 2 of 2 | Selected | Qty: %1 | 2 fields";
        // With no key name, a general label takes its place, so the summary keeps its four parts.
        QTest::newRow("no primary key name") << "" << true << "Record 2 of 2 | Selected | Primary key: (empty) | 2 fields";
    }

    void summary()
    {
        QFETCH(QString, primaryKey);
        QFETCH(bool, selected);
        QFETCH(QString, summary);
        MemorySource source({"Name", "Qty"}, primaryKey,
                            {{{"Name", "x"}}, {{"Name", "a\r\nb"}, {"Qty", "%1"}}});
        source.setSource("memory");
        source.setSelected(1, selected);
        // The index passed is zero-based while the text counts from 1: index 1 gives "Record 2 of
        // 2".
        QCOMPARE(mergepage::recordSummaryText(source, source.recordList().at(1), 1), summary);
    }

    void recordJson()
    {
        auto source = threeRecords();
        const QString json = mergepage::recordMappingText(*source, 1);
        // Pins the four-space indentation as well as the content, since this text is meant to be
        // read after pasting.
        QVERIFY(json.startsWith("{\n    \"fields\": {\n        \"Name\": \"Ann\""));
        QVERIFY(json.endsWith("}\n"));
        // Index 1 is written as recordIndex 2, and Qty stays the string "4" rather than becoming a
        // number.
        QCOMPARE(runJq("[.recordIndex, .recordCount, .fields.Name, .fields.Qty]", json.toUtf8()),
                 QByteArray(R"([2,3,"Ann","4"])"));
        // Index 3 is one past the last record; it and -1 give an empty text, not an empty JSON
        // object.
        QVERIFY(mergepage::recordMappingText(*source, 3).isEmpty());
        QVERIFY(mergepage::recordMappingText(*source, -1).isEmpty());
    }

    void recordJsonKeepsLineBreaksAndMissingFields()
    {
        MemorySource source({"Name", "Note"}, "Name", {{{"Name", "a\r\nb\nc"}}});
        source.setSource("memory");
        const QString json = mergepage::recordMappingText(source, 0);
        const QJsonObject fields = QJsonDocument::fromJson(json.toUtf8()).object().value("fields").toObject();
        QCOMPARE(fields.value("Name").toString(), QString("a\r\nb\nc"));
        // The type check is needed because toString() on an absent key also returns an empty
        // string. A field the record lacks must be written as "", not left out.
        QVERIFY(fields.value("Note").isString());
        QCOMPARE(fields.value("Note").toString(), QString());
    }

    void recordTsv_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("tsv");
        QTest::newRow("plain") << "Ann" << "Name\tQty\nAnn\t4";
        // CR and LF are each replaced by one space, so CR LF leaves two. A break or tab kept
        // inside a value would split the row or shift its columns.
        QTest::newRow("line breaks") << "a\r\nb\nc" << "Name\tQty\na  b c\t4";
        QTest::newRow("tab") << "a\tb" << "Name\tQty\na b\t4";
    }

    void recordTsv()
    {
        QFETCH(QString, value);
        QFETCH(QString, tsv);
        MemorySource source({"Name", "Qty"}, "Name", {{{"Name", value}, {"Qty", "4"}}});
        source.setSource("memory");
        QCOMPARE(mergepage::recordTsvText(source, 0), tsv);
        QVERIFY(mergepage::recordTsvText(source, 1).isEmpty());
        MemorySource noFields({}, "", {{{"Name", value}}});
        noFields.setSource("memory");
        // Columns come from the source's field list, not from the record, so a record with a value
        // but no listed fields gives no text.
        QVERIFY(mergepage::recordTsvText(noFields, 0).isEmpty());
    }

    void fieldListFilterAndStatus()
    {
        // Three fields, ten records; the filter is trimmed and ignores case.
        QList<MemorySource::Row> rows;
        for (int i = 0; i < 10; ++i)
            rows.append({{"Name", QString("v%1").arg(i)}, {"City", "Oslo"}, {"Zip", QString()}});
        MemorySource source({"Name", "City", "Zip"}, "Name", rows);
        source.setSource("memory");

        mergepage::FieldList list = mergepage::fieldList(&source, 0, " NAM ");
        QCOMPARE(list.items.size(), 1);
        QCOMPARE(list.items.at(0).name, QString("Name"));
        QCOMPARE(list.status, QString("1 of 3 fields shown for 10 records."));

        list = mergepage::fieldList(&source, 0, QString());
        QCOMPARE(list.status,
                 QString("3 fields, 10 records. Select a field to copy its variable placeholder."));
        QCOMPARE(list.items.at(0).text, QString("${Name}  =  v0"));
        // An empty value drops the equals part and leaves the bare placeholder.
        QCOMPARE(list.items.at(2).text, QString("${Zip}"));

        // Matching by value, in any case.
        list = mergepage::fieldList(&source, 0, "osl");
        QCOMPARE(list.items.size(), 1);
        QCOMPARE(list.items.at(0).name, QString("City"));

        // No current record: placeholders only.
        list = mergepage::fieldList(&source, -1, QString());
        QCOMPARE(list.items.at(0).text, QString("${Name}"));

        list = mergepage::fieldList(nullptr, 0, "x");
        QVERIFY(list.items.isEmpty());
        QCOMPARE(list.status, QString("No fields loaded."));
    }

    void fieldListShowsLineBreaksAsSymbols()
    {
        MemorySource source({"Note"}, "Note", {{{"Note", "a\r\nb\nc"}}});
        source.setSource("memory");
        // The filter holds the return symbol, which the raw value doesn't contain, so a match
        // shows that filtering works on the displayed text.
        const mergepage::FieldList list = mergepage::fieldList(&source, 0, kReturn + "b");
        QCOMPARE(list.items.size(), 1);
        QCOMPARE(list.items.at(0).text, "${Note}  =  a" + kReturn + "b" + kReturn + "c");
    }

    void navigation_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("previous");
        QTest::addColumn<bool>("next");
        QTest::addColumn<QString>("label");
        QTest::newRow("no records") << -1 << 0 << false << false << QString::fromUtf8("\u2014");
        QTest::newRow("first of three") << 0 << 3 << false << true << "1 / 3";
        QTest::newRow("second of three") << 1 << 3 << true << true << "2 / 3";
        QTest::newRow("last of three") << 2 << 3 << true << false << "3 / 3";
        QTest::newRow("only one") << 0 << 1 << false << false << "1 / 1";
        // Without a current row both buttons are off even though records exist. A plain row + 1 <
        // count test would give 0 < 3 and wrongly enable next.
        QTest::newRow("no current row") << -1 << 3 << false << false << QString::fromUtf8("\u2014");
    }

    void navigation()
    {
        QFETCH(int, row);
        QFETCH(int, count);
        QFETCH(bool, previous);
        QFETCH(bool, next);
        QFETCH(QString, label);
        const mergepage::NavigationState state = mergepage::navigationState(row, count);
        QCOMPARE(state.previousEnabled, previous);
        QCOMPARE(state.nextEnabled, next);
        QCOMPARE(state.label, label);
    }
};

// The class is declared in a .cpp file, so its moc output has to be included here, after the full
// class definition.
ORVO_TEST_MAIN(TestMergePageText)
#include "tst_merge_page_text.moc"
