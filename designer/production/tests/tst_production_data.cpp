// Data file readers, range rule, sample text and run estimate of the
// production ticket, without a window.

#include "production/ProductionData.h"
#include "services/PluginCommandFrame.h"

#include "plugins-api/PluginManager.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/support/TestMain.h"

using namespace vestra;

// The slots go from the CSV helpers through whole-file inspection to the record range and the
// label estimate. Inspection results are mostly checked twice, once by their status line and once
// by the sample text built from the same result.
class TstProductionData : public QObject
{
    Q_OBJECT

private:
    // One folder for the whole run: files stay from test to test, and writing a name again
    // replaces its content.
    QTemporaryDir mDir;

    QString write(const QString &name, const QByteArray &content)
    {
        const QString path = mDir.filePath(name);
        QFile file(path);
        // qFatal() stands in for QVERIFY, whose bare return does not fit a function that returns a
        // value. The file is closed when `file` goes out of scope, so the content is on disk
        // before the caller uses the path.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write fixture");
        file.write(content);
        return path;
    }

private slots:
    // Qt Test calls init() before each test function and each data row, so no row can be answered
    // from an inspection cached by an earlier one.
    void init() { clearDataInspectionCache(); }

    void separator_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // The first line holds one comma and two semicolons, so the semicolon wins by count.
        QTest::newRow("one comma two semicolons") << "a,b;c;d\n1,2;3;4\n" << ";";
        QTest::newRow("tie goes to comma") << "a,b;c\n" << ",";
        QTest::newRow("tabs only") << "a\tb\tc\n" << "\t";
        QTest::newRow("none") << "abc\n" << ",";
        QTest::newRow("empty") << "" << ",";
        // Both semicolons stand inside quotes and do not count; the single comma outside them
        // decides.
        QTest::newRow("quoted separators ignored") << "\"a;b;c\",d\n" << ",";
        // A line break inside quotes does not end the first line, so the two semicolons after the
        // closing quote are still counted.
        QTest::newRow("quoted line break keeps first line") << "\"a\nb\";c;d\n" << ";";
        // The three semicolons of the second line would outvote the one comma if counting went
        // past the first line.
        QTest::newRow("second line not counted") << "a,b\nc;d;e;f\n" << ",";
        // The doubled quote stands for a quote character and does not end the field, so the
        // semicolon after it is still quoted.
        QTest::newRow("escaped quote stays inside") << "\"a\"\";b\",c\n" << ",";
    }
    void separator()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(QString(detectCsvSeparator(text)), expected);
    }

    void rows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<QStringList>>("expected");
        using Rows = QList<QStringList>;
        QTest::newRow("final LF adds no row") << "a,b\n1,2\n" << Rows{{"a", "b"}, {"1", "2"}};
        QTest::newRow("CR LF like LF") << "a,b\r\n1,2\r\n" << Rows{{"a", "b"}, {"1", "2"}};
        // An empty line gives a record with one empty field, whereas the empty text in the last
        // data row gives no record at all.
        QTest::newRow("empty middle line is a record") << "a\n\nb\n" << Rows{{"a"}, {""}, {"b"}};
        QTest::newRow("quoted separator and line break") << "\"x,y\",\"1\n2\"\n" << Rows{{"x,y", "1\n2"}};
        // The outer quotes go and each doubled pair becomes one: "say ""hi""" is read as say "hi".
        QTest::newRow("doubled quotes") << "\"say \"\"hi\"\"\"\n" << Rows{{"say \"hi\""}};
        // A quote in the middle of a field opens a quoted stretch too: the comma between the two
        // quotes is kept as text, both quotes are dropped, and one field abc,de comes out.
        QTest::newRow("quote inside unquoted field") << "ab\"c,d\"e\n" << Rows{{"abc,de"}};
        QTest::newRow("fields not trimmed") << " a , b \n" << Rows{{" a ", " b "}};
        QTest::newRow("empty text") << "" << Rows{};
    }
    void rows()
    {
        QFETCH(QString, text);
        QFETCH(QList<QStringList>, expected);
        QCOMPARE(parseCsvRows(text, QLatin1Char(',')), expected);
    }

    void inspection_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("sample");

        // The header n,x;y;z has more semicolons than commas, so it splits into three columns and
        // n,x stays one name. The header line is not counted, which leaves one record of the two
        // lines.
        QTest::newRow("semicolon csv") << "a.csv" << QByteArray("n,x;y;z\n1,2;3;4\n") << 1
                                       << "1 CSV record detected. 3 columns, semicolon separated. Queue "
                                          "Render Job will only include the selected range."
                                       << "Header: n,x | y | z\nSelected record 1: 1,2 | 3 | 4";
        QTest::newRow("header only csv") << "h.csv" << QByteArray("name,code\n") << 0
                                         << "CSV found, but no data records were detected after the header row."
                                         << "Header: name | code";
        // An empty file gets the same status as one with only a header; the two differ only in the
        // sample, which has no header to show.
        QTest::newRow("empty csv") << "e.csv" << QByteArray() << 0
                                   << "CSV found, but no data records were detected after the header row." << "";
        // Only the three objects count; the bare number 3 is passed over. The fields are the
        // sorted union of all the keys, and a record without a field shows it with nothing after
        // the equals sign, as the empty first object does.
        QTest::newRow("json mixed array")
            << "m.json" << QByteArray(R"([{},{"b":1,"a":2},{"c":true},3])") << 3
            << "3 JSON records detected. 3 fields. Queue Render Job will only include the selected range."
            << "Fields: a | b | c\nSelected record 1: a= | b= | c=\nLast selected record 3: a= | b= | c=true";
        QTest::newRow("json empty records") << "r.json" << QByteArray(R"({"records":[]})") << 0
                                            << "JSON found, but no object records were detected." << "";
        // "records" holds a string here, not an array, so the object itself is the one record and
        // "records" is an ordinary field.
        QTest::newRow("json object without records")
            << "o.json" << QByteArray(R"({"n":2.5,"records":"no"})") << 1
            << "1 JSON record detected. 2 fields. Queue Render Job will only include the selected range."
            << "Fields: n | records\nSelected record 1: n=2.5 | records=no";
        // A bare string is valid JSON but no usable shape. The error serves as both status and
        // sample.
        QTest::newRow("json string")
            << "s.json" << QByteArray(R"("x")") << 0
            << "JSON data must be an object, an array, or an object with a records array."
            << "JSON data must be an object, an array, or an object with a records array.";
        QTest::newRow("text file") << "notes.txt" << QByteArray("hello") << 0
                                   << "Non-CSV/JSON/Excel data file selected. It will be passed by path for the "
                                      "automation pipeline."
                                   << "File path: %1";
    }
    void inspection()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(int, records);
        QFETCH(QString, status);
        QFETCH(QString, sample);
        const QString path = write(name, content);
        // The blanks around the path must be trimmed: the result has to carry the plain path.
        const DataInspection result = inspectDataFile(QStringLiteral("  ") + path + QStringLiteral(" "), nullptr);
        QCOMPARE(result.path, path);
        QCOMPARE(result.recordCount, records);
        QCOMPARE(result.status, status);
        // A sample range starts at 1, so files without records ask for 1 to 1. The path is filled
        // in only where the expected text has a %1, since QString::arg() logs a warning when there
        // is no place marker.
        QCOMPARE(dataSampleText(result, 1, qMax(1, records)), sample.contains("%1") ? sample.arg(path) : sample);
    }

    void jsonParseErrorInStatusAndSample()
    {
        // The array breaks off after its comma. The capital suffix must still choose the JSON
        // reader. The parser's own wording is not pinned, only that some follows the prefix.
        const QString path = write("broken.JSON", "[{\"a\":1},");
        const DataInspection result = inspectDataFile(path, nullptr);
        QVERIFY(result.status.startsWith("JSON parse error: "));
        QVERIFY(result.status.size() > QString("JSON parse error: ").size());
        QCOMPARE(dataSampleText(result, 1, 1), result.status);
    }

    void capitalSuffixAndMissingAndEmptyPath()
    {
        const QString path = write("DATA.CSV", "a\n1\n2\n");
        QCOMPARE(inspectDataFile(path, nullptr).recordCount, 2);
        QCOMPARE(inspectDataFile(mDir.filePath("gone.csv"), nullptr).status,
                 QString("Data file not found. The path will still be stored in the job."));
        // A path of blanks alone counts as no file chosen, not as a file that was not found.
        QCOMPARE(inspectDataFile("  ", nullptr).status, QString("No variable data file selected."));
    }

    void sampleFirstEqualsLast()
    {
        const QString path = write("ten.csv", "n\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n");
        const DataInspection result = inspectDataFile(path, nullptr);
        QCOMPARE(result.recordCount, 10);
        QCOMPARE(dataSampleText(result, 4, 4), QString("Header: n\nSelected record 4: 4"));
        // Only the two ends of a range are printed: 3 to 5 shows records 3 and 5 but not 4. In the
        // check above, 4 to 4 prints its one record once.
        QCOMPARE(dataSampleText(result, 3, 5), QString("Header: n\nSelected record 3: 3\nLast selected record 5: 5"));
    }

    void cacheSeesChangedFile()
    {
        const QString path = write("c.csv", "a\n1\n");
        QCOMPARE(inspectDataFile(path, nullptr).recordCount, 1);
        // No init() runs between the two inspections, so a stale cache entry would still answer 1.
        // The content grows from 4 to 8 bytes, so the change shows in the size even if both writes
        // get the same time stamp.
        write("c.csv", "a\n1\n2\n3\n");
        QCOMPARE(inspectDataFile(path, nullptr).recordCount, 3);
    }

    void oversizedFileIsNotRead()
    {
        for (const QString &name : {QStringLiteral("big.csv"), QStringLiteral("big.json")}) {
            const QString path = write(name, "a\n1\n");
            QFile file(path);
            // One byte over the limit is the smallest size that must be refused.
            QVERIFY(file.resize(kProductionDataByteLimit + 1)); // sparse
            const DataInspection result = inspectDataFile(path, nullptr);
            QCOMPARE(result.kind, DataInspection::TooLarge);
            QCOMPARE(result.recordCount, 0);
            QCOMPARE(result.status, QString("Data file is larger than 256 MB and was not inspected."));
            // The two readers are called directly as well, since the limit has to hold in them and
            // not just in inspectDataFile().
            QVERIFY(readCsvDataStats(path).records.isEmpty());
            QVERIFY(readJsonDataStats(path).records.isEmpty());
        }
    }

    void excelThroughPlugin()
    {
        // Declared in the order they depend on each other: locals are destroyed in reverse, so the
        // manager goes before its context and the context before its logger.
        MainWindowExportLogger logger;
        MainWindowPluginContext context(&logger);
        orvo::plugins::PluginManager manager(&context);
        QVERIFY(loadPluginObjectById(manager, "com.orvo.plugins.datasource.excel"));

        const QString records = QStringLiteral(ORVO_SOURCE_DIR "/designer/production/tests/data/records.xlsx");
        const DataInspection found = inspectDataFile(records, &manager);
        QCOMPARE(found.recordCount, 2);
        QVERIFY(found.excel.columnCount > 1);
        // The column count comes from the result itself, so the fixture workbook may gain columns
        // without a change here; only the two records are fixed.
        QCOMPARE(found.status, QString("2 Excel records detected. %1 columns. Queue Render Job will only "
                                       "include the selected range.")
                                   .arg(found.excel.columnCount));
        QVERIFY(dataSampleText(found, 1, 2).startsWith("Columns: "));

        const DataInspection headerOnly = inspectDataFile(QStringLiteral(ORVO_SOURCE_DIR "/designer/production/tests/data/header-only.xlsx"), &manager);
        QCOMPARE(headerOnly.recordCount, 0);
        QCOMPARE(headerOnly.status, QString("Excel found, but no data records were detected after the header row."));

        const DataInspection broken = inspectDataFile(QStringLiteral(ORVO_SOURCE_DIR "/designer/production/tests/data/broken.xlsx"), &manager);
        QCOMPARE(broken.status, QString("Unable to read Excel data file."));
        QCOMPARE(dataSampleText(broken, 1, 1), broken.status);

        // The same good workbook without a plugin manager: the status must blame the plugin and
        // not the file, unlike the broken workbook above.
        const DataInspection noPlugin = inspectDataFile(records, nullptr);
        QCOMPARE(noPlugin.status, QString("Excel Data Source plugin is not available."));
        QCOMPARE(dataSampleText(noPlugin, 1, 1), noPlugin.status);
    }

    void range_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<bool>("pathChanged");
        QTest::addColumn<int>("expectedFirst");
        QTest::addColumn<int>("expectedLast");
        // The file has 10 records in every row. A range of 1 to 1 on a newly chosen file is taken
        // as untouched and widened to 1 to 10; with the path unchanged, as three rows below, it is
        // the user's choice and stays.
        QTest::newRow("fresh file widens 1..1") << 1 << 1 << true << 1 << 10;
        QTest::newRow("fitting range kept") << 3 << 5 << true << 3 << 5;
        // Both ends are past the tenth record, so each is pulled back to 10 and the range still
        // holds one record.
        QTest::newRow("beyond the file") << 12 << 20 << true << 10 << 10;
        QTest::newRow("chosen 1..1 kept on same file") << 1 << 1 << false << 1 << 1;
        // The first record wins: with 7 to 4 the last is raised to 7, the first is not lowered.
        QTest::newRow("last below first raised") << 7 << 4 << false << 7 << 7;
    }
    void range()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(bool, pathChanged);
        const RecordRange fitted = fitRecordRange({first, last}, 10, pathChanged);
        // QTEST compares with the data column of that name, which is why the expected values are
        // not fetched above.
        QTEST(fitted.first, "expectedFirst");
        QTEST(fitted.last, "expectedLast");
    }

    void estimate_data()
    {
        QTest::addColumn<int>("quantity");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<qint64>("labels");
        QTest::addColumn<QString>("style");
        const QString ok = "QLabel { color: #334155; }";
        const QString over = "QLabel { color: #9f1239; font-weight: 600; }";
        // With records switched off the range is ignored and the quantity alone is the estimate.
        QTest::newRow("no records: quantity") << 500 << false << 1 << 1 << qint64(500) << ok;
        // Exactly 5000 labels still count as within the target; the warning style starts above it.
        QTest::newRow("5000 x 1 within") << 5000 << true << 1 << 1 << qint64(5000) << ok;
        QTest::newRow("5000 x 2 above") << 5000 << true << 1 << 2 << qint64(10000) << over;
        // 5000 times 500000 is 2500000000, more than the 2147483647 a 32-bit int can hold, so the
        // product has to be formed in 64 bits.
        QTest::newRow("no wrap-around") << 5000 << true << 1 << 500000 << qint64(2500000000LL) << over;
    }
    void estimate()
    {
        QFETCH(int, quantity);
        QFETCH(bool, enabled);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(qint64, labels);
        ProductionInputs inputs;
        inputs.quantity = quantity;
        inputs.recordsEnabled = enabled;
        inputs.first = first;
        inputs.last = last;
        QCOMPARE(estimatedLabelCount(inputs), labels);
        const RunEstimate shown = runEstimate(labels);
        QTEST(shown.styleSheet, "style");
        // The wording is checked for the largest run only, where a wrapped number would also show
        // in the text; the other rows check just the style.
        if (labels == 2500000000LL)
            QCOMPARE(shown.text, QString("Estimated labels: 2500000000 / 5000. Above the short-run target; "
                                         "confirmation will be required before queueing."));
    }
};

ORVO_TEST_MAIN(TstProductionData)
#include "tst_production_data.moc"
