/*
 * Tests the Excel data source as a built plugin, loaded through the plugin manager, and calls the
 * worksheet parser and the ZIP reader directly where a case needs it. initTestCase() loads the
 * plugin once, and the test functions share that one instance along with its logger and a
 * temporary folder. Most cases build a workbook in memory, write it to that folder, open it and
 * compare fields, rows and the exact log lines. Each open replaces what the one before it left, so
 * a test has to open its own file before it looks at fields or records.
 */
#include "plugins-api/PluginManager.h"
#include "plugins/datasource_excel/XlsxReader.h"
#include "plugins/datasource_excel/ZipArchive.h"
#include "plugins/datasource_excel/tests/XlsxWriter.h"
#include "tests/support/TestMain.h"

#include <QPluginLoader>

using namespace orvo::plugins;
using namespace orvo::test;

namespace {

// Used to pick the plugin from the loaded ones and to check the id the plugin itself reports.
const QString ExcelId = QStringLiteral("com.orvo.plugins.datasource.excel");

// Keeps each message with its level in front, so one list comparison checks level, text, order and
// the absence of further messages.
class Logger : public ILogger
{
public:
    void info(const QString &message) override { lines << "info: " + message; }
    void warning(const QString &message) override { lines << "warning: " + message; }
    void error(const QString &message) override { lines << "error: " + message; }
    QStringList lines;
};

class Context : public PluginContext
{
public:
    ILogger *logger() override { return &log; }
    // Public, so that the tests can read the lines and clear them between calls.
    Logger log;
};

using Rows = QList<QStringList>;

// Writes the t attribute only when a type is given: cell("A1", "0", "s") gives a cell with t='s'
// and the value 0, which is an index into the shared strings. The value goes in as raw XML.
QByteArray cell(const QByteArray &ref, const QByteArray &value, const QByteArray &type = {})
{
    return "<c r='" + ref + "'" + (type.isEmpty() ? QByteArray() : " t='" + type + "'") + "><v>" + value + "</v></c>";
}

// The number is written as given, so a test can also produce an invalid one such as 0. It is not
// tied to the references of the cells.
QByteArray row(int r, const QByteArray &cells)
{
    return "<row r='" + QByteArray::number(r) + "'>" + cells + "</row>";
}

} // namespace

// Holds the loaded plugin for the whole run. Qt Test calls initTestCase() first and then the other
// private slots in the order of their declaration; a slot with a matching _data function runs once
// for each row of it.
class TestDatasourceExcel : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;
    Context mContext;
    QTemporaryDir mSearch;
    // Declared after mContext and mSearch, so it is destroyed before them. It was given a pointer
    // to mContext, which therefore outlives it.
    std::unique_ptr<PluginManager> mManager;
    QList<PluginManager::PluginInfo> mInfos;
    // This pointer and mPlugin refer to the same plugin object, which belongs to the loaded
    // library and is not deleted here.
    QObject *mObject = nullptr;
    IDataSourcePlugin *mPlugin = nullptr;

    // Truncates, so data rows that use the same file name replace one another's content. A failed
    // write aborts the whole run, as later results would mean nothing. The file is closed, and so
    // flushed, before the caller gets the path.
    QString write(const QString &name, const QByteArray &data)
    {
        const QString path = mDir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // Clears the log first, so that afterwards it holds only the messages of this call.
    bool open(const QString &path, const QVariantMap &options = {})
    {
        mContext.log.lines.clear();
        DataSourceConfig config;
        config.sourcePath = path;
        config.options = options;
        return mPlugin->open(config);
    }

    // Looks the values up by field name. When two fields share a name, both columns show the
    // single value stored under it: Code and Code with the cells a and b give b twice.
    Rows recordRows() const
    {
        Rows rows;
        for (const QVariantMap &record : mPlugin->records()) {
            QStringList values;
            for (const QString &field : mPlugin->fields())
                values << record.value(field).toString();
            rows << values;
        }
        return rows;
    }

private slots:
    void initTestCase()
    {
        // The search folder holds nothing but this link, so the scan meets just the plugin under
        // test; identity() relies on that when it expects one result.
        QFile::link(QStringLiteral(ORVO_PLUGIN_BUILD_DIR "/datasource_excel"), mSearch.filePath("datasource_excel"));
        mManager = std::make_unique<PluginManager>(&mContext);
        mInfos = mManager->scanDirectory(QDir(mSearch.path()));
        mManager->loadPlugins(mInfos);
        for (const auto &info : mManager->loadedPlugins()) {
            if (info.manifest.id == ExcelId) {
                // QPluginLoader gives one root object for each library, and its destructor does
                // not unload the library. The pointer therefore stays valid after this local
                // loader is gone.
                QPluginLoader loader(info.libraryPath);
                mObject = loader.instance();
            }
        }
        QVERIFY(mObject);
        mPlugin = qobject_cast<IDataSourcePlugin *>(mObject);
        QVERIFY(mPlugin);
    }

    // Compares what the manifest says with what the loaded object says about itself. The library
    // name expected here has the Linux form, while the Windows and macOS names are read from the
    // manifest.
    void identity()
    {
        QCOMPARE(mInfos.size(), 1);
        const auto &info = mInfos.first();
        QCOMPARE(QFileInfo(info.libraryPath).fileName(), QString("liborvo_plugin_datasource_excel.so"));
        QCOMPARE(info.manifest.type, QString("datasource"));
        QCOMPARE(info.manifest.capabilities, QStringList({"xlsx", "excel", "tabular", "datasource"}));
        QCOMPARE(info.manifest.description,
                 QString("Reads records from Microsoft Excel .xlsx files for variable data printing."));
        QCOMPARE(info.manifest.binary.value("windows"), QString("orvo_plugin_datasource_excel.dll"));
        QCOMPARE(info.manifest.binary.value("macos"), QString("liborvo_plugin_datasource_excel.dylib"));
        QCOMPARE(info.manifest.license, QString("GPLv3"));
        QCOMPARE(mObject->metaObject()->className(), "ExcelDataSourcePlugin");
        // Checks the interfaces by their string identifiers, which is what qobject_cast depends on
        // across the library boundary.
        QVERIFY(mObject->qt_metacast("orvo::plugins::IDataSourcePlugin"));
        QVERIFY(mObject->qt_metacast(ORVO_IPLUGIN_IID));
        QVERIFY(mObject->qt_metacast(ORVO_IDATASOURCEPLUGIN_IID));
        QCOMPARE(mPlugin->id(), ExcelId);
        QCOMPARE(mPlugin->name(), QString("Excel Data Source"));
        QCOMPARE(mPlugin->version(), QString("1.0.0"));
        QCOMPARE(mPlugin->type(), QString("datasource"));
        // One entry shorter than the manifest's list, which also has datasource.
        QCOMPARE(mPlugin->capabilities(), QStringList({"xlsx", "excel", "tabular"}));
    }

    // Workbooks written by LibreOffice Calc (tests/data/make-workbooks.sh).
    void officeWorkbooks_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QVariantMap>("options");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<Rows>("rows");
        // The empty header cell becomes Column2; both Code fields stay listed.
        QTest::newRow("csv") << "people.xlsx" << QVariantMap()
                             << QStringList{"Name", "Column2", "Qty", "Code", "Code", "Price"}
                             << Rows{{"Widget", "x", "3", "B1", "B1", "2.5"}, {"Gadget, big", "", "10", "B2", "B2", "0.1"}};
        QTest::newRow("first sheet") << "book.xlsx" << QVariantMap{{"sheetIndex", 0}} << QStringList{"Item", "Count"}
                                     << Rows{{"Bolt", "12"}};
        // Calc stores plain booleans as numbers (t='n') and boolean formula
        // results as t='b'; string formula results (t='str') keep their text.
        const QStringList flags{"Name", "Active", "Label", "Ratio", "Check"};
        const Rows flagRows{{"Ann", "1", "Lot-0.25", "0.25", "TRUE"}, {"Bob", "0", "", "-3", "FALSE"}};
        QTest::newRow("by index") << "book.xlsx" << QVariantMap{{"sheetIndex", 1}} << flags << flagRows;
        // Index 0 alone would give the Item and Count sheet, so getting the Flags fields shows
        // that the name is used first.
        QTest::newRow("name wins") << "book.xlsx" << QVariantMap{{"sheet", "Flags"}, {"sheetIndex", 0}} << flags
                                   << flagRows;
        // An empty name counts as no name, and the index decides.
        QTest::newRow("empty name") << "book.xlsx" << QVariantMap{{"sheet", ""}, {"sheetIndex", 1}} << flags
                                    << flagRows;
    }
    void officeWorkbooks()
    {
        QFETCH(QString, file);
        QFETCH(QVariantMap, options);
        QFETCH(QStringList, fields);
        QFETCH(Rows, rows);
        const QString path = QStringLiteral(ORVO_SOURCE_DIR "/plugins/datasource_excel/tests/data/") + file;
        QVERIFY(open(path, options));
        QCOMPARE(mPlugin->fields(), fields);
        QCOMPARE(recordRows(), rows);
        QCOMPARE(mPlugin->recordCount(), rows.size());
        // Exactly one line is expected for a successful open, and it shows the file name without
        // its folder.
        QCOMPARE(mContext.log.lines,
                 QStringList{QStringLiteral("info: Excel datasource: loaded %1 records, %2 fields from %3")
                                 .arg(rows.size())
                                 .arg(fields.size())
                                 .arg(file)});
    }

    // Runs the same workbook through both storage methods of the ZIP reader, deflated (8) and
    // stored (0).
    void cellTypes_data()
    {
        QTest::addColumn<bool>("deflate");
        QTest::newRow("deflated") << true;
        QTest::newRow("stored") << false;
    }
    void cellTypes()
    {
        QFETCH(bool, deflate);
        // The second item is split into two runs, the second of which ends in a space, and the
        // third has phonetic text in rPh. Prefixed and plain element names are mixed on purpose.
        const QByteArray shared = "<x:si><x:t>Name</x:t></x:si>"
                                  "<si><r><t>Ri</t></r><r><t xml:space='preserve'>ch </t></r></si>"
                                  "<si><t>\xe6\x9d\xb1\xe4\xba\xac</t><rPh sb='0' eb='2'><t>\xe3\x83\x88\xe3\x82\xa6"
                                  "\xe3\x82\xad\xe3\x83\xa7\xe3\x82\xa6</t></rPh></si>";
        // Each column mixes cell types. A shared index that cannot be used, 7 in a list of three
        // or the text x, has to come back as it stands.
        const QByteArray data =
            row(1, cell("A1", "0", "s") + cell("B1", "Flag") + cell("C1", "Text") + cell("D1", "Num"))
            + row(2, cell("A2", "1", "s") + cell("B2", "1", "b") + "<c r='C2' t='inlineStr'><is><t>in</t><r><t>line</t></r>"
                         "<rPh><t>yomi</t></rPh></is></c>" + cell("D2", "3.25"))
            + row(3, cell("A3", "2", "s") + cell("B3", "0", "b") + cell("C3", "7", "s") + cell("D3", "-1E-3"))
            + row(4, cell("A4", "x", "s") + cell("B4", "true", "b") + "<c r='C4' t='str'><f>A1&amp;1</f><v>Name1</v></c>"
                         + cell("D4", "45000"));
        const QString path = write("types.xlsx", workbook(data, shared, deflate));
        QVERIFY(open(path));
        QCOMPARE(mPlugin->fields(), QStringList({"Name", "Flag", "Text", "Num"}));
        // Runs are joined with the final space kept, and phonetic text is dropped from shared and
        // inline strings alike. A boolean is TRUE only for the value 1, so the text true gives
        // FALSE. The number 45000 is not turned into a date, and -1E-3 keeps its spelling.
        const Rows expected{{"Rich ", "TRUE", "inline", "3.25"},
                            {"\xe6\x9d\xb1\xe4\xba\xac", "FALSE", "7", "-1E-3"},
                            {"x", "FALSE", "Name1", "45000"}};
        QCOMPARE(recordRows(), expected);
    }

    void sheetLayout_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<Rows>("rows");
        // Columns 1 and 2 are named by the sheet, 3 to 26 get generated names, and AA is column 26
        // + 1 = 27, so 27 fields are expected.
        QStringList referenceFields{"a", "b"};
        for (int i = 3; i <= 26; ++i)
            referenceFields << QStringLiteral("Column%1").arg(i);
        referenceFields << "aa";
        // Both columns stay in the field list, but a record has one value for each name, and the
        // later column's b remains.
        QTest::newRow("duplicate header") << row(1, cell("A1", "Code") + cell("B1", "Code")) + row(2, cell("A2", "a") + cell("B2", "b"))
                                          << QStringList{"Code", "Code"} << Rows{{"b", "b"}};
        // A header of spaces counts as blank and is named after its position, while the leading
        // space of a real header is kept. A sheet with only a header row has no records.
        QTest::newRow("blank header") << row(1, cell("A1", "Name") + cell("B1", " ") + cell("C1", " Qty"))
                                      << QStringList{"Name", "Column2", " Qty"} << Rows{};
        // Rows 1 and 2 are missing and are filled in as blank ones. Row 1 is then the header,
        // which gives generated names, and row 2 becomes the first, empty record.
        QTest::newRow("starts at row 3") << row(3, cell("A3", "a") + cell("B3", "b")) + row(4, cell("B4", "c"))
                                         << QStringList{"Column1", "Column2"} << Rows{{"", ""}, {"a", "b"}, {"", "c"}};
        // Rows 3 and 4 are absent from the XML but come out as blank records, so a record's
        // position still follows its row number.
        QTest::newRow("gap rows") << row(1, cell("A1", "H")) + row(2, cell("A2", "1")) + row(5, cell("A5", "4"))
                                  << QStringList{"H"} << Rows{{"1"}, {""}, {""}, {"4"}};
        // A row needs a number of at least 1. Without one, or with 0, it is dropped together with
        // its cells, even though they have references of their own.
        QTest::newRow("row without r") << row(1, cell("A1", "H")) + "<row>" + cell("A2", "lost") + "</row>" + row(0, cell("A3", "lost"))
                                       << QStringList{"H"} << Rows{};
        // Lower-case b1 counts as column 2. A cell without a reference, or with 1A where the
        // letters do not come first, is ignored.
        QTest::newRow("references") << row(1, cell("A1", "a") + cell("b1", "b") + cell("AA1", "aa") + "<c><v>no ref</v></c>" + cell("1A", "digits"))
                                    << referenceFields << Rows{};
        QTest::newRow("same column twice") << row(1, cell("A1", "H")) + row(2, cell("A2", "first") + cell("A2", "second"))
                                           << QStringList{"H"} << Rows{{"second"}};
        QTest::newRow("empty") << QByteArray() << QStringList{} << Rows{};
        // The end tag does not match, so parsing stops inside row 3. The rows read before are
        // kept; row 3 had already begun and stays as a blank record without the x.
        QTest::newRow("malformed") << row(1, cell("A1", "H")) + row(2, cell("A2", "kept")) + "<row r='3'><c r='A3'><v>x</c>"
                                   << QStringList{"H"} << Rows{{"kept"}, {""}};
    }
    void sheetLayout()
    {
        QFETCH(QByteArray, data);
        QFETCH(QStringList, fields);
        QFETCH(Rows, rows);
        QVERIFY(open(write("layout.xlsx", workbook(data))));
        QCOMPARE(mPlugin->fields(), fields);
        QCOMPARE(recordRows(), rows);
        // A record is a map, so its keys are sorted and a repeated field name appears once. The
        // expected list is brought into the same form.
        if (!rows.isEmpty()) {
            QStringList keys = fields;
            keys.removeDuplicates();
            keys.sort();
            QCOMPARE(mPlugin->record(0).keys(), keys);
        }
        // The positions just outside the range, -1 and the record count, give an empty record.
        QVERIFY(mPlugin->record(-1).isEmpty());
        QVERIFY(mPlugin->record(mPlugin->recordCount()).isEmpty());
    }

    // Calls the parser directly to turn the header option off. The first row then stays among the
    // data, the names are generated for the widest row (A to C gives three), and the second row is
    // padded on both sides of its one cell.
    void withoutHeaderRow()
    {
        const orvo::xlsx::XlsxSheet sheet =
            orvo::xlsx::parseSheet(sheetXml(row(1, cell("A1", "x") + cell("C1", "z")) + row(2, cell("B2", "y"))), {}, false);
        QCOMPARE(sheet.headers, QStringList({"Column1", "Column2", "Column3"}));
        QCOMPARE(sheet.rows, Rows({{"x", "", "z"}, {"", "y", ""}}));
    }

    // The shared strings passed to each case are zero and one, so 0 and 1 are the valid indexes.
    void cellValues_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("shared") << "s" << "1" << "one";
        // Index 2 is the first one past a list of two. The raw value is returned, not an empty
        // text.
        QTest::newRow("shared out of range") << "s" << "2" << "2";
        QTest::newRow("shared negative") << "s" << "-1" << "-1";
        QTest::newRow("shared not a number") << "s" << "one" << "one";
        QTest::newRow("bool 1") << "b" << "1" << "TRUE";
        QTest::newRow("bool 0") << "b" << "0" << "FALSE";
        // Only the value 1 counts as true; even the word TRUE gives FALSE.
        QTest::newRow("bool other") << "b" << "TRUE" << "FALSE";
        // The type is compared with its case, so S is not a shared string and the value passes
        // through.
        QTest::newRow("upper S") << "S" << "1" << "1";
        QTest::newRow("number") << "n" << "1.5" << "1.5";
        QTest::newRow("none") << "" << "44927" << "44927";
    }
    void cellValues()
    {
        QFETCH(QString, type);
        QFETCH(QString, value);
        QFETCH(QString, text);
        QCOMPARE(orvo::xlsx::cellValue(type, value, {"zero", "one"}), text);
    }

    void sharedStrings()
    {
        // The runs b and c are joined into one entry, and the phonetic text after d is left out.
        QCOMPARE(orvo::xlsx::readSharedStrings(sharedStringsXml("<si><t>a</t></si><si><r><t>b</t></r><r><t>c</t></r></si>"
                                                                "<si><t>d</t><rPh><t>phonetic</t></rPh></si>")),
                 QStringList({"a", "bc", "d"}));
        // Malformed XML keeps the entries completed before the error.
        QCOMPARE(orvo::xlsx::readSharedStrings("<sst><si><t>a</t></si><si><t>b</x></si></sst>"), QStringList({"a"}));
    }

    // The parts are found through the relationships, wherever they are.
    void partsFoundByRelationships()
    {
        // Puts the workbook at book/main.xml and its sheets under tabs/, outside the workbook's
        // folder, so the usual xl/ paths lead nowhere and the .. in the targets has to be
        // resolved.
        WorkbookSpec spec;
        spec.workbookPart = "book/main.xml";
        spec.sheetFolder = "../tabs";
        spec.sheets << qMakePair(QString("Alpha"), row(1, cell("A1", "0", "s")) + row(2, cell("A2", "1")))
                    << qMakePair(QString("Beta"), row(1, cell("A1", "B")) + row(2, cell("A2", "2")));
        spec.sharedStrings = "<si><t>A</t></si>";
        const QString path = write("moved.xlsx", workbook(spec));
        QVERIFY(open(path, {{"sheet", "Beta"}}));
        QCOMPARE(mPlugin->fields(), QStringList{"B"});
        QCOMPARE(recordRows(), Rows{{"2"}});
        // An index that is not a number selects the first sheet. Its header is shared string 0, so
        // the field name A also shows that the moved strings part was found.
        QVERIFY(open(path, {{"sheetIndex", "nonsense"}}));
        QCOMPARE(mPlugin->fields(), QStringList{"A"});
    }

    // In the expected texts %1 stands for the path of the written file; the errors about choosing
    // a sheet do not name the file.
    void failures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QVariantMap>("options");
        QTest::addColumn<QString>("error");
        const QByteArray good = workbook(row(1, cell("A1", "H")));
        QTest::newRow("not a zip") << "text.xlsx" << QByteArray("Name,Qty\nx,1\n") << QVariantMap()
                                   << "Cannot open file as ZIP: %1";
        // Removes 10 of the 22 bytes of the end record, so no complete record is left to find.
        QTest::newRow("cut short") << "cut.xlsx" << good.left(good.size() - 10) << QVariantMap()
                                   << "Cannot open file as ZIP: %1";
        QTest::newRow("empty file") << "empty.xlsx" << QByteArray() << QVariantMap() << "Cannot open file as ZIP: %1";
        // The sheet is called Sheet1, so this shows that names are compared with their case.
        QTest::newRow("no sheet of that name") << "name.xlsx" << good << QVariantMap{{"sheet", "sheet1"}}
                                               << "Sheet not found: sheet1";
        QTest::newRow("index too large") << "index.xlsx" << good << QVariantMap{{"sheetIndex", 1}}
                                         << "Sheet index 1 is out of range (the workbook has 1 sheet(s))";
        QTest::newRow("negative index") << "index.xlsx" << good << QVariantMap{{"sheetIndex", -1}}
                                        << "Sheet index -1 is out of range (the workbook has 1 sheet(s))";
        QTest::newRow("no workbook") << "noworkbook.xlsx" << zipArchive({ZipEntry{"a.txt", "hello"}}) << QVariantMap()
                                     << "No workbook found in %1";
        // The arguments after the content are deflate, the stated size, where -1 means the real
        // one, and the wrong checksum.
        QTest::newRow("bad checksum") << "crc.xlsx"
                                      << zipArchive({ZipEntry{"xl/workbook.xml", "<workbook/>", true, -1, true}})
                                      << QVariantMap() << "Workbook part xl/workbook.xml is damaged (checksum mismatch): %1";
        QTest::newRow("row beyond 1048576") << "rows.xlsx" << workbook(row(1048577, cell("A1048577", "x"))) << QVariantMap()
                                            << "Workbook exceeds the supported size: %1";
        // XFE is 24 * 676 + 6 * 26 + 5 = 16385, one past the last allowed column, XFD.
        QTest::newRow("column beyond XFD") << "cols.xlsx" << workbook(row(1, cell("XFE1", "x"))) << QVariantMap()
                                           << "Workbook exceeds the supported size: %1";
        // The sheet has only two cells, but padded it would be 700 rows of 16384 columns, which
        // makes 11468800 and passes the limit of 10000000.
        QTest::newRow("too many cells") << "cells.xlsx" << workbook(row(1, cell("XFD1", "x")) + row(700, cell("A700", "y")))
                                        << QVariantMap() << "Workbook exceeds the supported size: %1";
        // The header states one byte more than the 256 MiB allowed for an entry. The real content
        // is tiny, so the refusal comes from the stated size before anything is inflated.
        QTest::newRow("entry too large") << "entry.xlsx"
                                         << zipArchive({ZipEntry{"xl/workbook.xml", "<workbook/>", true, 256 * 1024 * 1024 + 1}})
                                         << QVariantMap() << "Workbook exceeds the supported size: %1";
    }
    void failures()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, data);
        QFETCH(QVariantMap, options);
        QFETCH(QString, error);
        // Loads a good file first, so the empty fields and the zero count at the end show that a
        // failed open drops the earlier data.
        QVERIFY(open(QStringLiteral(ORVO_SOURCE_DIR "/plugins/datasource_excel/tests/data/people.xlsx")));
        const QString path = write(name, data);
        QVERIFY(!open(path, options));
        // Fills in the path only where the text has a placeholder, because arg() prints a warning
        // when there is none.
        QCOMPARE(mContext.log.lines, QStringList{"error: Excel datasource: " + (error.contains("%1") ? error.arg(path) : error)});
        QVERIFY(mPlugin->fields().isEmpty());
        QCOMPARE(mPlugin->recordCount(), 0);
    }

    // Covers paths that never reach the workbook: an empty one, a missing file and a folder. The
    // folder exists, so it is reported as an unreadable ZIP and not as missing.
    void pathFailures()
    {
        QVERIFY(!open(QString()));
        QCOMPARE(mContext.log.lines, QStringList{"error: Excel datasource: no source path provided."});
        const QString missing = mDir.filePath("missing.xlsx");
        QVERIFY(!open(missing));
        QCOMPARE(mContext.log.lines, QStringList{"error: Excel datasource: file not found: " + missing});
        QVERIFY(!open(mDir.path()));
        QCOMPARE(mContext.log.lines, QStringList{"error: Excel datasource: Cannot open file as ZIP: " + mDir.path()});
    }

    // Uses the ZIP reader directly to get at its status and reason. The header states 100 bytes
    // for 5000, so the output stops at 101, the one extra byte that proves the overrun. Opening
    // still succeeds, as it reads only the directory.
    void inflatedPastStatedSize()
    {
        orvo::xlsx::ZipArchive zip;
        QCOMPARE(zip.open(zipArchive({ZipEntry{"a", QByteArray(5000, 'a'), true, 100}})), orvo::xlsx::ZipArchive::Status::Ok);
        QByteArray out;
        QString reason;
        QCOMPARE(zip.read("a", &out, &reason), orvo::xlsx::ZipArchive::Status::Damaged);
        QCOMPARE(reason, QString("the data is longer than stated"));
        // Entry names are compared with their case, so A is not found although a exists.
        QCOMPARE(zip.read("A", &out, &reason), orvo::xlsx::ZipArchive::Status::Missing);
    }

    void lifecycleKeepsData()
    {
        QVERIFY(open(QStringLiteral(ORVO_SOURCE_DIR "/plugins/datasource_excel/tests/data/people.xlsx")));
        // Shutting down does not drop the loaded records; the two of people.xlsx can still be
        // read.
        mPlugin->shutdown();
        QCOMPARE(mPlugin->recordCount(), 2);
        mContext.log.lines.clear();
        DataSourceConfig config;
        // Calls the plugin directly with an empty path. In pathFailures() the same path logs an
        // error, but after shutdown the call fails without a message.
        QVERIFY(!mPlugin->open(config));
        QVERIFY(mContext.log.lines.isEmpty());
        // Attaches the context again, which has to succeed without logging, so the shared plugin
        // is left initialized.
        QVERIFY(mPlugin->initialize(&mContext));
        QVERIFY(mContext.log.lines.isEmpty());
    }
};

ORVO_TEST_MAIN(TestDatasourceExcel)
#include "tst_datasource_excel.moc"
