// The batch renderer over the merge sources a user picks in the designer: a
// spreadsheet read through the data-source plugin, on the project road and
// the automation road, a merge type no installed plugin reads, and sources
// that hold no records.

#include "batch/tests/BatchTestSupport.h"
#include "plugins/datasource_excel/tests/XlsxWriter.h"
#include "tests/support/TestMain.h"

#include <QJsonArray>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using namespace orvo::test;

namespace {

// The merge type as a project stores it: a prefix followed by the id of the plugin.
// unavailableMergeType uses the same form with an id that no plugin has.
const QString kExcelType = QStringLiteral("plugin:com.orvo.plugins.datasource.excel");

// A sheet with the header row and one row per record, all inline text.
QByteArray spreadsheet(const QList<QStringList> &rows)
{
    // Builds only the rows of the sheet; workbook() makes the complete file from them.
    QByteArray data;
    for (int r = 0; r < rows.size(); ++r) {
        data += "<row r='" + QByteArray::number(r + 1) + "'>";
        for (int c = 0; c < rows.at(r).size(); ++c) {
            // The column is a single letter counted from A, so a row may have at most 26 cells.
            // The second cell of the first row, for example, gets the reference B1.
            const QByteArray ref = QByteArray(1, char('A' + c)) + QByteArray::number(r + 1);
            data += "<c r='" + ref + "' t='inlineStr'><is><t>" + rows.at(r).at(c).toHtmlEscaped().toUtf8()
                    + "</t></is></c>";
        }
        data += "</row>";
    }
    return workbook(data);
}

// Records SKU-01 ... SKU-<n> named Item 01 ...
QList<QStringList> items(int n)
{
    // The header row is there even for n = 0, which is how noRecords gets a spreadsheet with a
    // header and nothing else.
    QList<QStringList> rows{{"sku", "name"}};
    for (int i = 1; i <= n; ++i) {
        // Two digits keep the alphabetical order equal to the numeric one up to 99, which the
        // sorted comparison with skus() needs. They also keep "Item 01" from being found inside
        // "Item 10".
        const QString number = QString::number(i).rightJustified(2, QLatin1Char('0'));
        rows << QStringList{"SKU-" + number, "Item " + number};
    }
    return rows;
}

// A 10-up project merging `mergeFile` through `mergeType`, written by hand:
// the type is stored as it is, whether or not this process knows it.
bool writeMergeProject(const QString &path, const QString &mergeType, const QString &mergeFile)
{
    // The project is first written without merge settings, then its XML is edited. The text and
    // the barcode both take their values from the record, so a test can check each record in two
    // independent ways.
    ProjectSpec spec;
    spec.text = QStringLiteral("Name ${name} / ${sku}");
    spec.barcodeData = QStringLiteral("${sku}");
    if (!writeProject(path, spec))
        return false;
    QString xml = QString::fromUtf8(readFile(path));
    // Takes out any Merge element that writeProject put there, so that the one inserted below is
    // the only one.
    xml.remove(QRegularExpression(QStringLiteral("<Merge[^>]*/>")));
    const qsizetype end = xml.lastIndexOf(QLatin1String("</Vestra-document>"));
    if (end < 0)
        return false;
    // Both values are passed in one arg() call, so a percent sign followed by a digit in the first
    // is not taken for a placeholder. Escaping keeps the attributes valid whatever the values
    // hold.
    xml.insert(end, QStringLiteral("<Merge type=\"%1\" src=\"%2\"/>").arg(mergeType.toHtmlEscaped(),
                                                                         mergeFile.toHtmlEscaped()));
    return writeFile(path, xml.toUtf8());
}

// The Code 39 symbols of every page, read at the resolution of a thermal
// printer from a one-bit rasterisation.
QStringList code39OnPages(const QString &pdf, const QString &folder)
{
    // pdftoppm appends the page number and extension to this prefix, and the page*.pbm filter
    // below finds the results. The folder should be empty beforehand, or pages of another document
    // would be read too.
    const QString prefix = QDir(folder).filePath(QStringLiteral("page"));
    if (runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-mono"), QStringLiteral("-r"), QStringLiteral("203"),
                                             pdf, prefix})
            .isNull())
        return {};
    // A page without readable symbols adds nothing here, so a barcode that does not scan shows up
    // as a missing entry in the caller's comparison.
    QStringList symbols;
    const QStringList pages = QDir(folder).entryList({QStringLiteral("page*.pbm")}, QDir::Files, QDir::Name);
    for (const QString &page : pages) {
        const QString out = QString::fromUtf8(
            runTool(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("-Scode39.enable"),
                                                QDir(folder).filePath(page)}));
        // zbarimg prints one line per symbol with its type in front. "CODE-39:" has 8 characters,
        // so what follows is the data with its check character, and dropping that last character
        // leaves for example SKU-01.
        for (const QString &line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            // The project's symbols carry a check character at the end.
            if (line.startsWith(QLatin1String("CODE-39:")))
                symbols << line.mid(8).chopped(1);
        }
    }
    // Sorting makes the result independent of the order in which symbols are found on a page.
    // Duplicates are kept, so a label printed twice still makes the comparison fail.
    symbols.sort();
    return symbols;
}

// The SKUs from first to last, both included, in the sorted order that code39OnPages returns;
// skus(5, 13) has nine entries.
QStringList skus(int first, int last)
{
    QStringList list;
    for (int i = first; i <= last; ++i)
        list << "SKU-" + QString::number(i).rightJustified(2, QLatin1Char('0'));
    return list;
}

} // namespace

// Most tests write a project that names its merge source, run the batch program on it and judge
// the exit code, the last line of standard error and the PDF. All files share one temporary
// folder, so a test that needs a source to be missing relies on no other test writing a file of
// that name.
class TestBatchMergeSources : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;

    QString path(const QString &name) const { return mDir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(mDir.isValid());
        QVERIFY(writeFile(path("items.xlsx"), spreadsheet(items(12))));
        QVERIFY(writeFile(path("other.xlsx"), spreadsheet(items(3))));
        // The source is stored as a bare file name. The error tests below show that it stands for
        // the file in this folder, as their messages give its full path.
        QVERIFY(writeMergeProject(path("shop.orvo"), kExcelType, "items.xlsx"));
    }

    // Every record of the spreadsheet once, its values in the text and its
    // SKU in a barcode that scans, from the stored source or from -i.
    void spreadsheetProject_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("records");
        // Twelve records do not fit on one sheet of ten labels, so this row also covers the step
        // to a second page.
        QTest::newRow("stored") << QStringList() << 12;
        // The project still stores items.xlsx with 12 records. Getting 3 shows that the input
        // replaces the stored source and is not added to it.
        QTest::newRow("input") << QStringList{"-i", path("other.xlsx")} << 3;
    }
    void spreadsheetProject()
    {
        QFETCH(QStringList, options);
        QFETCH(int, records);
        const QString out = path(QStringLiteral("shop-%1.pdf").arg(records));
        const BatchRun run = runBatch(options + QStringList{"-o", out, path("shop.orvo")});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        // Rounds up to whole sheets of ten: 12 records give 21 / 10 = 2 pages, 3 records give 12 /
        // 10 = 1.
        const int pages = (records + 9) / 10;
        QCOMPARE(run.lastErrLine(), pages == 1 ? QStringLiteral("Printing %1 items on 1 page.").arg(records)
                                               : QStringLiteral("Printing %1 items on %2 pages.").arg(records).arg(pages));
        QCOMPARE(pdfPageCount(out), pages);
        const QString text = pdfText(out);
        for (int i = 1; i <= records; ++i) {
            const QString number = QString::number(i).rightJustified(2, QLatin1Char('0'));
            // The count must be exactly one, so both a missing and a repeated label are found.
            // Name and SKU are matched together, which also shows that they come from the same
            // record.
            QCOMPARE(text.count("Name Item " + number + " / SKU-" + number), 1);
        }
        QVERIFY(!text.contains(QStringLiteral("Item %1").arg(records + 1)));
        // A new folder for each row keeps the page images of the other row out of the scan.
        QTemporaryDir pagesDir;
        QCOMPARE(code39OnPages(out, pagesDir.path()), skus(1, records));
    }

    // A stored type that no installed plugin reads stops the run with no output.
    void unavailableMergeType_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("project") << QStringList();
        // A readable spreadsheet given as input must not hide that the type itself is unavailable.
        QTest::newRow("with input") << QStringList{"-i", path("items.xlsx")};
        QTest::newRow("with sheets") << QStringList{"-s", "1"};
    }
    void unavailableMergeType()
    {
        QFETCH(QStringList, options);
        // items.xlsx exists and is sound, so the type is the only thing that can stop the run.
        QVERIFY(writeMergeProject(path("odd.orvo"), "plugin:com.example.nowhere", "items.xlsx"));
        const QString out = path("odd.pdf");
        const BatchRun run = runBatch(options + QStringList{"-o", out, path("odd.orvo")});
        QCOMPARE(run.exitCode, 255);
        QCOMPARE(run.lastErrLine(), QStringLiteral("Error: merge source type \"plugin:com.example.nowhere\" is not "
                                                   "available: no installed data-source plugin reads it."));
        // All rows use the same output name, which works because none of them may create it.
        QVERIFY(!QFileInfo::exists(out));
    }

    // A merge source without records is an error, not a blank sheet.
    void noRecords_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("asInput");
        QTest::newRow("empty csv") << "Text/Comma/Line1Keys" << "empty.csv" << QByteArray() << false;
        QTest::newRow("header-only csv") << "Text/Comma/Line1Keys" << "header.csv" << QByteArray("sku,name\n") << false;
        // Here the header-only file comes through -i, while the project stores a source that does
        // have a record.
        QTest::newRow("header-only csv as input") << "Text/Comma/Line1Keys" << "header.csv" << QByteArray("sku,name\n")
                                                  << true;
        QTest::newRow("header-only spreadsheet") << kExcelType << "header.xlsx" << spreadsheet(items(0)) << false;
    }
    void noRecords()
    {
        QFETCH(QString, type);
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(bool, asInput);
        QVERIFY(writeFile(path(file), content));
        const QString project = path("none.orvo");
        QVERIFY(writeMergeProject(project, type, asInput ? QStringLiteral("items.csv") : file));
        // With asInput this is the stored source, and its one record could be printed. The
        // expected error therefore shows that the program does not fall back to it when the input
        // is empty. In the other rows the file is not referred to.
        QVERIFY(writeFile(path("items.csv"), "sku,name\nSKU-01,Item 01\n"));
        const QString out = path("none.pdf");
        QStringList arguments{"-o", out, project};
        if (asInput)
            arguments = QStringList{"-i", path(file)} + arguments;
        const BatchRun run = runBatch(arguments);
        QCOMPARE(run.exitCode, 255);
        // The message is the same for every type and both ways of naming the source, and gives the
        // full path even where the project stores a bare name.
        QCOMPARE(run.lastErrLine(), QStringLiteral("Error: merge source \"%1\" has no records.").arg(path(file)));
        QVERIFY(!QFileInfo::exists(out));
    }

    // No test writes gone.xlsx. The expected reason is that the file does not exist, in the same
    // words as for a missing text file, and not an error about opening it as a ZIP.
    void missingSpreadsheet()
    {
        QVERIFY(writeMergeProject(path("gone.orvo"), kExcelType, "gone.xlsx"));
        const QString out = path("gone.pdf");
        const BatchRun run = runBatch({"-o", out, path("gone.orvo")});
        QCOMPARE(run.exitCode, 255);
        QCOMPARE(run.lastErrLine(),
                 QStringLiteral("Error: could not read merge source \"%1\": the file does not exist").arg(path("gone.xlsx")));
        QVERIFY(!QFileInfo::exists(out));
    }

    // A spreadsheet that is no workbook: the plugin's own reason, on every
    // road, never "no records".
    void damagedSpreadsheet_data()
    {
        QTest::addColumn<QString>("road");
        QTest::newRow("stored") << "stored";
        QTest::newRow("input") << "input";
        QTest::newRow("automation job") << "automation";
    }
    void damagedSpreadsheet()
    {
        QFETCH(QString, road);
        // The bytes are computed, so every run sees the same file: 13, 151, 38 and so on, each 138
        // above the last modulo 251. A byte of 80, the letter P, is thus followed by 218 and not
        // by 75, the letter K, so the "PK" that starts ZIP signatures does not occur anywhere.
        QByteArray noise(4000, Qt::Uninitialized);
        for (int i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 7919 + 13) % 251);
        QVERIFY(writeFile(path("damaged.xlsx"), noise));
        // For the input road the project stores a good spreadsheet, so the error can only come
        // from the file given with -i.
        QVERIFY(writeMergeProject(path("damaged.orvo"), kExcelType, road == "input" ? "items.xlsx" : "damaged.xlsx"));
        const QString out = path("damaged.pdf");
        QStringList arguments{"-o", out, path("damaged.orvo")};
        if (road == "input") {
            // The two prepends run in reverse: the path goes in first, then -i in front of it.
            arguments.prepend(path("damaged.xlsx"));
            arguments.prepend("-i");
        } else if (road == "automation") {
            // The job brings a record of its own, which would be enough to print a label. The run
            // must still fail, because the template's stored spreadsheet cannot be read.
            const QJsonObject job{{"format", "ORVO_AUTOMATION_JOB"}, {"template", "damaged.orvo"}, {"quantity", 1},
                                  {"data", QJsonArray{QJsonObject{{"sku", "SKU-01"}, {"name", "Item 01"}}}}};
            QVERIFY(writeFile(path("damaged.json"), QJsonDocument(job).toJson()));
            arguments = QStringList{"--automation-job", path("damaged.json"), "-o", out};
        }
        const BatchRun run = runBatch(arguments);
        QCOMPARE(run.exitCode, 255);
        // %1 stands twice in the text and one arg() call fills both: the program names the file,
        // then the plugin's reason names it again.
        QCOMPARE(run.lastErrLine(), QStringLiteral("Error: could not read merge source \"%1\": Excel datasource: Cannot "
                                                   "open file as ZIP: %1")
                                        .arg(path("damaged.xlsx")));
        QVERIFY(!QFileInfo::exists(out));
    }

    // The job's records reach a template of another text format too: the
    // merge file is read as comma-separated text whatever the template reads.
    void tabSeparatedAutomationTemplate()
    {
        QVERIFY(writeFile(path("items.tsv"), "sku\tname\nSKU-01\tItem 01\n"));
        QVERIFY(writeMergeProject(path("tabs.orvo"), "Text/Tab/Line1Keys", "items.tsv"));
        // The second name holds a comma and quotes, the characters that need quoting in
        // comma-separated text. It must come out as Item, "8" and not be split into two fields.
        const QJsonObject job{{"format", "ORVO_AUTOMATION_JOB"}, {"template", "tabs.orvo"}, {"quantity", 1},
                              {"data", QJsonArray{QJsonObject{{"sku", "SKU-07"}, {"name", "Item 07"}},
                                                  QJsonObject{{"sku", "SKU-08"}, {"name", "Item, \"8\""}}}}};
        QVERIFY(writeFile(path("tabs.json"), QJsonDocument(job).toJson()));
        const QString out = path("tabs.pdf");
        const BatchRun run = runBatch({"--automation-job", path("tabs.json"), "-o", out});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        const QString text = pdfText(out);
        QCOMPARE(text.count("Name Item 07 / SKU-07"), 1);
        QCOMPARE(text.count("Name Item, \"8\" / SKU-08"), 1);
        // Item 01 is the record of the template's own file; it must not be printed along with
        // those of the job.
        QVERIFY(!text.contains("Item 01"));
    }

    // A job built from a spreadsheet project carries records 5 to 13 of the
    // sheet: each is printed once, nothing else.
    void spreadsheetAutomationJob()
    {
        // The sheet holds 25 records and the job only nine of them, so records taken from the
        // sheet by mistake would be noticed.
        QVERIFY(writeFile(path("items25.xlsx"), spreadsheet(items(25))));
        QVERIFY(writeMergeProject(path("shop25.orvo"), kExcelType, "items25.xlsx"));
        QJsonArray data;
        for (int i = 5; i <= 13; ++i) {
            const QString number = QString::number(i).rightJustified(2, QLatin1Char('0'));
            data.append(QJsonObject{{"sku", "SKU-" + number}, {"name", "Item " + number}});
        }
        const QJsonObject job{{"format", "ORVO_AUTOMATION_JOB"}, {"template", "shop25.orvo"}, {"quantity", 1},
                              {"jobId", "T-5-13"}, {"data", data}};
        QVERIFY(writeFile(path("ticket.json"), QJsonDocument(job).toJson()));
        const QString out = path("ticket.pdf");
        const BatchRun run = runBatch({"--automation-job", path("ticket.json"), "-o", out});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        // Records 5 to 13 are nine labels, which fit on one sheet of ten.
        QCOMPARE(pdfPageCount(out), 1);
        const QString text = pdfText(out);
        // Goes through all 25 records of the sheet, not just those of the job: 5 to 13 must occur
        // once, the others not at all.
        for (int i = 1; i <= 25; ++i) {
            const QString number = QString::number(i).rightJustified(2, QLatin1Char('0'));
            QCOMPARE(text.count("Name Item " + number + " / SKU-" + number), i >= 5 && i <= 13 ? 1 : 0);
        }
        QTemporaryDir pagesDir;
        // The scanned symbols must be the same nine records, so a label with the right text but
        // another record's barcode would fail here.
        QCOMPARE(code39OnPages(out, pagesDir.path()), skus(5, 13));
    }
};

ORVO_TEST_MAIN(TestBatchMergeSources)
#include "tst_batch_merge_sources.moc"
