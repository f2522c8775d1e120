// The library's text exports: the selection package, the CSV header and
// sample texts, and the reusable object validation report, as plain
// functions and through the dialog's buttons.

#include "LibraryTestSupport.h"
#include "library/LibraryDialog.h"
#include "library/LibraryExports.h"
#include "library/LibraryLogic.h"
#include "model/Db.h"
#include "model/Settings.h"
#include "model/Version.h"
#include "services/Opener.h"
#include "shell/MainWindow.h"
#include "tests/support/RecordingPrompter.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QJsonArray>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <memory>

using namespace vestra;
using namespace vestra::library;
using namespace librarytest;

namespace {

// The three entries cover different export cases. Carton has a padded and a blank variable name
// and a sample with a comma, Bare has an empty sampleValues object, and Numeric has a number as id
// and as sample. The pack says Food while Carton itself says Other, so copyJsonPackage can tell
// which industry is exported.
const QByteArray kCatalog = R"({
    "templatePacks": [{"id": "p1", "name": "Food pack", "industry": "Food", "templates": [
        {"id": "gs1-carton", "name": "Carton", "industry": "Other",
         "variables": [" LOT ", "", "EXPIRY"], "sampleValues": {"LOT": "A,B", "EXPIRY": "2026-07"}},
        {"id": "bare", "name": "Bare", "variables": ["LOT"], "sampleValues": {}},
        {"id": 7, "name": "Numeric", "variables": ["N", "Q"], "sampleValues": {"N": 42}}
    ]}]
})";

// Builds the bytes of an asset file with the fields that the validation reports on. The count is a
// QJsonValue so that a row can pass a fraction such as 2.5; an undefined value leaves objectCount
// out altogether.
QByteArray asset(const QString &format, const QString &mime, const QByteArray &payload,
                 const QJsonValue &count)
{
    QJsonObject o{{"format", format}, {"payloadMimeType", mime},
                  {"payloadBase64", QString::fromLatin1(payload.toBase64())}};
    if (!count.isUndefined())
        o.insert("objectCount", count);
    return QJsonDocument(o).toJson();
}

const QString kValidFormat = QStringLiteral("ORVO_REUSABLE_OBJECT_ASSET");
const QString kMime = QStringLiteral("application/x-vestra-objects");

} // namespace

// The clipboard, the local asset folder and mDir outlive a single test, so tests that depend on
// them set or clear the state they need. Files placed in mDir use different names per test to keep
// results from mixing.
class TestLibraryExports : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;
    // Records the prompts the dialog raises. A save prompt takes the path queued with answerPath;
    // without a queued path it counts as cancelled.
    std::unique_ptr<RecordingPrompter> mPrompter;
    std::unique_ptr<RecordingOpener> mOpener;

    // The parsed catalog is handed over directly, so no file has to exist at the given path. The
    // path still matters, because the JSON package repeats it as sourceCatalog.
    std::unique_ptr<LibraryDialog> dialog(MainWindow *w)
    {
        return std::make_unique<LibraryDialog>(w, mDir.filePath("plugins/library_templates/catalog.json"),
                                               QJsonDocument::fromJson(kCatalog).object());
    }

    // Searches recursively because the entries sit below group rows. QVERIFY2 returns from this
    // helper alone: a missing row is reported and the empty result is not dereferenced, but the
    // calling test goes on.
    static void select(LibraryDialog *d, const QString &text)
    {
        const auto found = d->tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive, 0);
        QVERIFY2(!found.isEmpty(), qPrintable(text));
        d->tree()->setCurrentItem(found.first());
    }

    // Checks that the button exists and is enabled, since a simulated click on a disabled button
    // does nothing and a test expecting no effect would pass by accident.
    static void click(LibraryDialog *d, const QString &button)
    {
        QPushButton *b = d->button(button);
        QVERIFY2(b && b->isEnabled(), qPrintable(button));
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // Joins title and text of each recorded message, so one comparison checks wording, number and
    // order together.
    QStringList messages() const
    {
        QStringList out;
        for (const PromptCall &c : mPrompter->callsOf("message"))
            out << c.title + '|' + c.text;
        return out;
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("ORVO");
        QCoreApplication::setApplicationName("orvo-quillmark");
        model::Settings::init();
        model::Db::init();
        QVERIFY(mDir.isValid());
    }

    // Runs before every test function and every data row. Fresh recorders start with no calls, and
    // emptying the local folder keeps assets written by one test out of the file counts of
    // another.
    void init()
    {
        mPrompter = std::make_unique<RecordingPrompter>();
        mOpener = std::make_unique<RecordingOpener>();
        QDir(reusableObjectLibraryDirectoryPath()).removeRecursively();
    }

    void csvTexts_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("row");
        // The padded name becomes LOT and the blank one gets no column. The value A,B is quoted
        // because it holds the separator, while 2026-07 stays bare.
        QTest::newRow("trimmed and quoted")
            << QByteArray(R"({"variables": [" LOT ", "", "EXPIRY"], "sampleValues": {"LOT": "A,B", "EXPIRY": "2026-07"}})")
            << "LOT,EXPIRY" << "\"A,B\",2026-07";
        // A quote inside a value is doubled and the cell wrapped, so 5" disc becomes "5"" disc". A
        // line break also forces wrapping but stays in the cell as it is.
        QTest::newRow("quote doubled")
            << QJsonDocument(QJsonObject{{"variables", QJsonArray{"A", "B"}},
                                         {"sampleValues", QJsonObject{{"A", "5\" disc"}, {"B", "x\ny"}}}})
                   .toJson()
            << "A,B" << "\"5\"\" disc\",\"x\ny\"";
        // The variable 3 is not a string and gets no column. N and M keep theirs, but the number
        // 42 and the missing value both give empty cells, which leaves a lone comma.
        QTest::newRow("number and missing")
            << QByteArray(R"({"variables": ["N", 3, "M"], "sampleValues": {"N": 42}})") << "N,M" << ",";
        // Header names are joined without quoting, unlike the sample cells.
        QTest::newRow("comma in a name") << QByteArray(R"({"variables": ["a,b"], "sampleValues": {"a,b": "v"}})")
                                         << "a,b" << "v";
        // Names are trimmed before the value lookup and repeats are kept, so "A" and "A " become
        // two columns that both show 1.
        QTest::newRow("same name twice") << QByteArray(R"({"variables": ["A", "A "], "sampleValues": {"A": "1"}})")
                                         << "A,A" << "1,1";
    }

    void csvTexts()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QString, header);
        QFETCH(QString, row);
        const QJsonObject e = QJsonDocument::fromJson(entry).object();
        QCOMPARE(libraryCsvHeader(e), header);
        QCOMPARE(librarySampleRow(e), row);
        // The whole CSV is the header and the row, each closed by a single line feed, the last one
        // included.
        QCOMPARE(librarySampleCsv(e), header + '\n' + row + '\n');
    }

    void copyJsonPackage()
    {
        MainWindow w;
        auto d = dialog(&w);
        select(d.get(), "Carton");
        click(d.get(), "Copy JSON");
        const QByteArray text = QApplication::clipboard()->text().toUtf8();
        QVERIFY(text.endsWith("}\n"));
        // jq reads the key order from the copied text itself. A QJsonObject sorts its keys, so
        // comparing parsed objects could not show how the text was written.
        const ToolRun keys = runTool("jq", {"-c", "keys_unsorted"}, text);
        QCOMPARE(keys.out.trimmed(), QByteArray(R"(["copiedAt","format","industry","label","object","schemaVersion","sourceCatalog","type"])"));
        const QJsonObject p = QJsonDocument::fromJson(text).object();
        QCOMPARE(p["format"].toString(), "ORVO_LIBRARY_SELECTION");
        QCOMPARE(p["schemaVersion"].toString(), "1.0");
        // The industry comes from the pack, not from the template's own value Other.
        QCOMPARE(p["industry"].toString(), "Food");
        QCOMPARE(p["label"].toString(), "Carton");
        QCOMPARE(p["type"].toString(), "Template");
        QCOMPARE(p["sourceCatalog"].toString(), mDir.filePath("plugins/library_templates/catalog.json"));
        QCOMPARE(p["object"].toObject()["id"].toString(), "gs1-carton");
        // The time is taken when the button is clicked, so the test can check its form alone: UTC
        // with milliseconds and a closing Z.
        QVERIFY(QRegularExpression(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$)").match(p["copiedAt"].toString()).hasMatch());
        d->tree()->setCurrentItem(nullptr);
        // An empty clipboard beforehand lets the last check show that the refused copy placed
        // nothing there.
        QApplication::clipboard()->clear();
        d->button("Copy JSON")->setEnabled(true); // the dialog disables it without a row
        click(d.get(), "Copy JSON");
        QCOMPARE(messages(), QStringList{"Template & Asset Library|Select a template or asset first."});
        QCOMPARE(QApplication::clipboard()->text(), QString());
    }

    void csvButtons()
    {
        MainWindow w;
        auto d = dialog(&w);
        select(d.get(), "Carton");
        click(d.get(), "Copy CSV Header");
        QCOMPARE(QApplication::clipboard()->text(), "LOT,EXPIRY");
        click(d.get(), "Copy Sample CSV");
        QCOMPARE(QApplication::clipboard()->text(), "LOT,EXPIRY\n\"A,B\",2026-07\n");

        // No path is queued, so this is recorded as the first save prompt and raises no message.
        click(d.get(), "Save Sample CSV..."); // cancelled
        const QString csv = mDir.filePath("out.csv");
        mPrompter->answerPath(csv);
        click(d.get(), "Save Sample CSV...");
        QCOMPARE(readFile(csv), QByteArray("LOT,EXPIRY\n\"A,B\",2026-07\n"));
        // The folder does not exist, so opening the file fails. This gives the first of the three
        // expected messages.
        mPrompter->answerPath(mDir.filePath("missing/out.csv"));
        click(d.get(), "Save Sample CSV...");

        select(d.get(), "Numeric");
        click(d.get(), "Copy Sample CSV");
        QCOMPARE(QApplication::clipboard()->text(), "N,Q\n,\n");

        // A variable list is enough for the header, but an empty sampleValues object is refused by
        // both sample actions. The save action still asks for a path, which makes it the fourth
        // save prompt, yet writes no file.
        select(d.get(), "Bare");
        click(d.get(), "Copy CSV Header");
        QCOMPARE(QApplication::clipboard()->text(), "LOT");
        click(d.get(), "Copy Sample CSV");
        mPrompter->answerPath(mDir.filePath("bare.csv"));
        click(d.get(), "Save Sample CSV...");
        QVERIFY(!QFile::exists(mDir.filePath("bare.csv")));

        const QList<PromptCall> saves = mPrompter->callsOf("saveFileName");
        QCOMPARE(saves.size(), 4);
        QCOMPARE(saves[0].title, "Save Sample CSV");
        QCOMPARE(saves[0].detail, QDir::homePath() + "/gs1-carton.csv");
        QCOMPARE(saves[0].filter, "CSV files (*.csv);;All files (*)");
        QCOMPARE(saves[3].detail, QDir::homePath() + "/bare.csv");
        QCOMPARE(messages(), QStringList({"Save Sample CSV|Unable to write the selected CSV file.",
                                          "Template & Asset Library|Select a template with sample data first.",
                                          "Template & Asset Library|Select a template with sample data first."}));

        // An entry without a string id suggests sample.csv.
        select(d.get(), "Numeric");
        click(d.get(), "Save Sample CSV...");
        QCOMPARE(mPrompter->callsOf("saveFileName").last().detail, QDir::homePath() + "/sample.csv");
    }

    // Eight entries are created, but the hidden file and the folder are not checked. Of the
    // remaining six, a and e are valid and the other four each give one issue.
    void validationReport()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("a.labelasset"), asset(kValidFormat, kMime, QByteArray(1200, 'x'), 3)));
        QVERIFY(writeFile(dir.filePath("b.labelasset"), asset("ORVO_PROOF_APPROVAL", kMime, "x", 1)));
        // The suffix is matched in any letter case. Names sort by character code, so this one
        // comes before a.labelasset in the report. The row needs a file system that tells B from
        // b.
        QVERIFY(writeFile(dir.filePath("B.LABELASSET"), asset(kValidFormat, "text/plain", "x", 1)));
        QVERIFY(writeFile(dir.filePath("c.labelasset"), asset(kValidFormat, kMime, "", 1)));
        // Text that does not parse is reported as an invalid format, like a file with a foreign
        // format value.
        QVERIFY(writeFile(dir.filePath("d.labelasset"), "not json"));
        // A fractional count does not make the file invalid; it is reported as 0 objects, beside
        // the 2 bytes of the payload.
        QVERIFY(writeFile(dir.filePath("e.labelasset"), asset(kValidFormat, kMime, "xy", 2.5)));
        QVERIFY(writeFile(dir.filePath(".hidden.labelasset"), "x"));
        QVERIFY(QDir().mkpath(dir.filePath("sub.labelasset")));
        // A fixed moment makes the report text repeatable. The file stamp drops the 7 ms, while
        // the Generated line keeps them as .007.
        const QDateTime moment(QDate(2025, 1, 31), QTime(9, 15, 2, 7), Qt::UTC);
        const LocalReusableObjectValidationReport r = buildLibraryValidationReport("/cat.json", dir.path(), moment);
        QCOMPARE(r.summary, "6 files checked, 2 valid, 4 issues.");
        QCOMPARE(r.fileStamp, "20250131-091502Z");
        QCOMPARE(r.issues, QStringList({"B.LABELASSET: invalid payload MIME type", "b.labelasset: invalid format",
                                        "c.labelasset: empty object payload", "d.labelasset: invalid format"}));
        QCOMPARE(r.text, QStringList({"6 files checked, 2 valid, 4 issues.", "",
                                      "Report format: ORVO_REUSABLE_OBJECT_LIBRARY_VALIDATION",
                                      "Report schema: 1.0", "Generated at: 2025-01-31T09:15:02.007Z UTC",
                                      "Application version: " + model::Version::LONG_STRING,
                                      "Catalog path: /cat.json", "Reusable object library: " + dir.path(),
                                      "ERROR B.LABELASSET - invalid payload MIME type",
                                      "OK a.labelasset - 3 objects, 1200 bytes",
                                      "ERROR b.labelasset - invalid format",
                                      "ERROR c.labelasset - empty object payload",
                                      "ERROR d.labelasset - invalid format",
                                      "OK e.labelasset - 0 objects, 2 bytes"}).join('\n'));
        // An empty folder path yields no report text at all, not a report about zero files.
        QCOMPARE(buildLibraryValidationReport("/cat.json", QString(), moment).text, QString());
    }

    void validationButtons()
    {
        MainWindow w;
        const QString folder = reusableObjectLibraryDirectoryPath();
        auto d = dialog(&w);
        // Zero files count as success: the icon is Information and the status bar confirms the
        // run.
        click(d.get(), "Validate Library"); // empty folder
        QCOMPARE(mPrompter->callsOf("message").last().icon, QMessageBox::Information);
        QCOMPARE(messages(), QStringList{"Validate Reusable Object Library|0 files checked, 0 valid, 0 issues."});
        QCOMPARE(w.statusBar()->currentMessage(), "Reusable object library validated");

        QVERIFY(writeFile(QDir(folder).filePath("a.labelasset"), asset(kValidFormat, kMime, QByteArray(1200, 'x'), 3)));
        QVERIFY(writeFile(QDir(folder).filePath("b.labelasset"), asset("OTHER", kMime, "x", 1)));
        click(d.get(), "Validate Library");
        // One issue switches the icon to Warning and the wording to the singular. The message text
        // lists the issues, while the full report goes into the detail text.
        const PromptCall warning = mPrompter->callsOf("message").last();
        QCOMPARE(warning.icon, QMessageBox::Warning);
        QCOMPARE(warning.text, "2 files checked, 1 valid, 1 issue.\n\nb.labelasset: invalid format");
        QVERIFY(warning.detail.contains("\nOK a.labelasset - 3 objects, 1200 bytes\nERROR b.labelasset - invalid format"));

        click(d.get(), "Copy Validation Report");
        QVERIFY(QApplication::clipboard()->text().startsWith("2 files checked, 1 valid, 1 issue.\n\nReport format:"));
        QCOMPARE(w.statusBar()->currentMessage(), "Reusable object validation report copied");

        click(d.get(), "Save Validation Report..."); // cancelled
        // The suggested name holds the current time, so it is matched by pattern. The home path is
        // escaped because it may contain characters with a meaning in expressions.
        QVERIFY(QRegularExpression(QRegularExpression::escape(QDir::homePath() + "/reusable-object-library-report-")
                                   + R"(\d{8}-\d{6}Z\.txt$)")
                    .match(mPrompter->callsOf("saveFileName").last().detail).hasMatch());
        const QString path = mDir.filePath("report.txt");
        mPrompter->answerPath(path);
        click(d.get(), "Save Validation Report...");
        QCOMPARE(w.statusBar()->currentMessage(), "Reusable object validation report saved");
        const QByteArray saved = readFile(path);
        QVERIFY(saved.startsWith("2 files checked, 1 valid, 1 issue.\n\nReport format: ORVO_REUSABLE_OBJECT_LIBRARY_VALIDATION\n"));
        // The saved report ends with its last entry and has no closing line break.
        QVERIFY(saved.endsWith("ERROR b.labelasset - invalid format"));
        mPrompter->answerPath(mDir.filePath("missing/report.txt"));
        click(d.get(), "Save Validation Report...");
        QCOMPARE(messages().last(), "Save Validation Report|Could not write validation report:\n" + mDir.filePath("missing/report.txt"));
    }
};

ORVO_TEST_MAIN(TestLibraryExports)
#include "tst_library_exports.moc"
