// Window-free rules of the template and asset library: catalog lookup, entry
// tests, summary and details, search, labels from templates, inserted assets,
// asset files and the local folder.

#include "LibraryTestSupport.h"
#include "barcode/Backends.h"
#include "canvas/UndoRedoModel.h"
#include "library/LibraryLogic.h"
#include "model/Db.h"
#include "model/FileUtil.h"
#include "model/ModelTextObject.h"
#include "model/Settings.h"
#include "model/XmlLabelCreator.h"
#include "shell/MainWindow.h"
#include "tests/support/TestMain.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTranslator>

#include <memory>

using namespace vestra;
using namespace vestra::library;
using namespace librarytest;

namespace {

// Text that does not parse, or that holds an array, gives an empty object instead of an error, so
// a typing mistake in a literal shows up later as an unexpected result.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// One line per object: class, geometry, text.
QStringList describe(const model::Model *doc)
{
    QStringList lines;
    // Lines follow the order of the document's object list, so comparing them also checks the
    // order in which objects were added.
    for (const model::ModelObject *o : doc->objectList()) {
        QString line = className(o) + QLatin1Char(' ') + geometry(o);
        // Text is added for text objects alone, which keeps box and image lines down to class and
        // geometry.
        if (className(o) == QLatin1String("ModelTextObject"))
            line += QLatin1Char(' ') + o->text();
        // The selection holds non-const pointers, so the cast is needed for the comparison. The
        // object itself is not changed.
        if (doc->getSelection().contains(const_cast<model::ModelObject *>(o)))
            line += QStringLiteral(" [selected]");
        lines << line;
    }
    return lines;
}

} // namespace

// mDir lives as long as the whole class and takes files whose names cannot clash. Tests that list
// or count the contents of a folder create their own temporary folder instead.
class TestLibraryLogic : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;

private slots:
    // The organization and application names are set first because the library folder path carries
    // both; libraryFolder checks for them.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("ORVO");
        QCoreApplication::setApplicationName("orvo-quillmark");
        model::Settings::init();
        model::Db::init();
        barcode::Backends::init();
        QVERIFY(mDir.isValid());
    }

    // The present column holds folder indexes as text, and foundIn is the index whose catalog must
    // be chosen, with -1 for none. Finding and reading are separate steps, so a catalog may be
    // found and still be unusable.
    void catalogLookup_data()
    {
        QTest::addColumn<QStringList>("present"); // folders (0..2) holding a catalog
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("asFolder");
        QTest::addColumn<int>("foundIn");
        QTest::addColumn<int>("status");
        QTest::newRow("none") << QStringList() << QByteArray() << false << -1
                              << int(CatalogStatus::NotFound);
        // An array is valid JSON, but a catalog has to be an object, so this counts as Invalid.
        QTest::newRow("array") << QStringList{"0"} << QByteArray("[1, 2]") << false << 0
                               << int(CatalogStatus::Invalid);
        QTest::newRow("syntax") << QStringList{"1"} << QByteArray("{\"templatePacks\": [}")
                                << false << 1 << int(CatalogStatus::Invalid);
        // A folder named catalog.json still satisfies the lookup. Reading then fails as
        // Unreadable; the search does not move on to another plugin folder.
        QTest::newRow("folder") << QStringList{"0"} << QByteArray() << true << 0
                                << int(CatalogStatus::Unreadable);
        // The search stops at the first folder with a catalog, so index 0 wins over index 2.
        QTest::newRow("first and third") << QStringList{"0", "2"} << QByteArray("{}") << false
                                         << 0 << int(CatalogStatus::Ok);
        QTest::newRow("third only") << QStringList{"2"} << QByteArray("{}") << false << 2
                                    << int(CatalogStatus::Ok);
    }

    void catalogLookup()
    {
        QFETCH(QStringList, present);
        QFETCH(QByteArray, content);
        QFETCH(bool, asFolder);
        QFETCH(int, foundIn);
        QFETCH(int, status);
        QTemporaryDir root;
        // The three plugin folders are only names at first. Those listed in present are then
        // created, which leaves the others missing on disk and checks that the lookup passes over
        // them.
        QStringList folders;
        for (int i = 0; i < 3; ++i)
            folders << root.filePath(QStringLiteral("p%1").arg(i));
        for (const QString &index : present) {
            const QString lib = folders[index.toInt()] + QStringLiteral("/library_templates");
            QVERIFY(QDir().mkpath(lib));
            if (asFolder)
                QVERIFY(QDir().mkpath(lib + QStringLiteral("/catalog.json")));
            else
                QVERIFY(writeFile(lib + QStringLiteral("/catalog.json"), content));
        }
        // A catalog with packs in the third folder is never read when the first has one.
        if (present.contains(QStringLiteral("0")) && present.contains(QStringLiteral("2")))
            QVERIFY(writeFile(folders[2] + QStringLiteral("/library_templates/catalog.json"),
                              R"({"templatePacks": [{"id": "late"}]})"));
        const QString path = findCatalogPath(folders);
        // When nothing is found the path is empty, and reading that empty path must report
        // NotFound, so the two calls can be chained without a check in between.
        QCOMPARE(path, foundIn < 0 ? QString()
                                   : folders[foundIn] + QStringLiteral("/library_templates/catalog.json"));
        QJsonObject catalog{{"x", 1}};
        QCOMPARE(int(readCatalog(path, &catalog)), status);
        // The catalog in the third folder has templatePacks when the first folder has one too, so
        // their absence shows that the first catalog was read.
        if (status == int(CatalogStatus::Ok))
            QVERIFY(catalog.isEmpty() || !catalog.contains(QStringLiteral("templatePacks")));
    }

    // The text for a missing catalog names no path, since the lookup returned none. The other two
    // put the path on a line of its own.
    void catalogFailureTexts()
    {
        QCOMPARE(catalogFailureText(CatalogStatus::NotFound, QString()),
                 QStringLiteral("Template & Asset Library catalog was not found in the plugin folders."));
        QCOMPARE(catalogFailureText(CatalogStatus::Unreadable, "/p/c.json"),
                 QStringLiteral("Could not open catalog:\n/p/c.json"));
        QCOMPARE(catalogFailureText(CatalogStatus::Invalid, "/p/c.json"),
                 QStringLiteral("Catalog is not valid JSON:\n/p/c.json"));
    }

    void oversizedCatalogIsUnreadable()
    {
        const QString path = mDir.filePath("big.json");
        QByteArray big = "{\"pad\": \"";
        // The surrounding JSON adds 11 bytes, which puts the file just above the limit. The
        // content is well formed, so the size is the only reason left for refusing it.
        big += QByteArray(kMaxCatalogBytes, 'x');
        big += "\"}";
        QVERIFY(writeFile(path, big));
        QJsonObject catalog;
        QCOMPARE(readCatalog(path, &catalog), CatalogStatus::Unreadable);
        // Removed at once because the file is larger than the catalog limit and mDir lives until
        // the end of the run.
        QFile::remove(path);
    }

    // The five flags are, in order: a usable page size, insertable as an asset, a local asset with
    // a file, variables, and sample data. They are independent tests on one entry, so a single row
    // can set several.
    void entryTests_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<bool>("pageSize");
        QTest::addColumn<bool>("insertable");
        QTest::addColumn<bool>("localFile");
        QTest::addColumn<bool>("variables");
        QTest::addColumn<bool>("samples");
        QTest::newRow("empty") << QByteArray("{}") << false << false << false << false << false;
        QTest::newRow("size") << QByteArray(R"({"pageSizeMm": [101.6, 152.4], "variables": ["LOT"]})")
                              << true << false << false << true << false;
        // Both sides must be above zero; a width of 60 does not make up for a height of 0.
        QTest::newRow("zero") << QByteArray(R"({"pageSizeMm": [60, 0]})") << false << false << false
                              << false << false;
        // Numbers written as strings are not converted, so this is no page size, although the
        // array has two elements.
        QTest::newRow("strings") << QByteArray(R"({"pageSizeMm": ["60", "40"]})") << false << false
                                 << false << false << false;
        QTest::newRow("one element") << QByteArray(R"({"pageSizeMm": [60]})") << false << false
                                     << false << false << false;
        // An empty sampleValues object already counts as sample data. The test asks whether the
        // object is there, not whether it has values.
        QTest::newRow("samples") << QByteArray(R"({"variables": ["A"], "sampleValues": {}})")
                                 << false << false << false << true << true;
        // A name together with a type makes an entry insertable. The next row drops the type and
        // is refused.
        QTest::newRow("asset") << QByteArray(R"({"name": "Fragile", "type": "pictogram"})") << false
                               << true << false << false << false;
        QTest::newRow("asset without type") << QByteArray(R"({"name": "Fragile"})") << false
                                            << false << false << false << false;
        // An assets array marks a pack, which cannot be inserted even though it has a name and a
        // type.
        QTest::newRow("pack") << QByteArray(R"({"name": "P", "type": "t", "assets": []})") << false
                              << false << false << false << false;
        // Page size and type do not exclude each other: this entry can both start a label and be
        // inserted.
        QTest::newRow("typed template")
            << QByteArray(R"({"name": "T", "type": "t", "pageSizeMm": [1, 1]})") << true << true
            << false << false << false;
        // The format value and the assetPath make this a local asset with a file, but in that
        // format a payload is also needed for insertion. Name and type do not replace it.
        QTest::newRow("local without payload")
            << QByteArray(R"({"format": "ORVO_REUSABLE_OBJECT_ASSET", "assetPath": "/a", "name": "A", "type": "reusable-object"})")
            << false << false << true << false << false;
        // With a payload the local asset becomes insertable, here even without a name or type.
        QTest::newRow("local with payload")
            << QByteArray(R"({"format": "ORVO_REUSABLE_OBJECT_ASSET", "assetPath": "/a", "payloadBase64": "QQ=="})")
            << false << true << true << false << false;
        // The format value is compared with letter case, so the lower-case spelling is not
        // recognised as a local asset.
        QTest::newRow("format case")
            << QByteArray(R"({"format": "orvo_reusable_object_asset", "assetPath": "/a"})") << false
            << false << false << false << false;
    }

    void entryTests()
    {
        QFETCH(QByteArray, entry);
        const QJsonObject e = QJsonDocument::fromJson(entry).object();
        QTEST(hasValidPageSize(e), "pageSize");
        QTEST(isInsertableEntry(e), "insertable");
        QTEST(isLocalAssetWithFile(e), "localFile");
        QTEST(hasVariables(e), "variables");
        QTEST(hasSampleData(e), "samples");
    }

    void summaries_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("summary");
        QTest::newRow("group") << QByteArray("{}")
                               << "Template packs | Group | Create label: no | Insert asset: no";
        // Sides are rounded to whole millimetres, so 101.6 becomes 102 and 152.4 becomes 152. A
        // variable is shown the way a text object refers to it.
        QTest::newRow("lot")
            << QByteArray(R"({"pageSizeMm": [101.6, 152.4], "variables": ["LOT"]})")
            << "Template packs | Group | Create label: yes | Insert asset: no | 102 x 152 mm, ${LOT}";
        // The size is shown even when it is unusable; the answer for creating a label is decided
        // separately by the page size test.
        QTest::newRow("zero size") << QByteArray(R"({"pageSizeMm": [0, 40]})")
                                   << "Template packs | Group | Create label: no | Insert asset: no | 0 x 40 mm";
        // A string side reads as the number 0, so the size is still listed, as 0 x 0 mm.
        QTest::newRow("string size") << QByteArray(R"({"pageSizeMm": ["60", "40"]})")
                                     << "Template packs | Group | Create label: no | Insert asset: no | 0 x 0 mm";
        // Fixes the order of the facts: features, keywords, production values, then variables. The
        // feature 3 is not a string and becomes an empty item, which explains the two commas in a
        // row.
        QTest::newRow("all facts")
            << QByteArray(R"({"features": ["a", 3], "keywords": ["k"], "production": {"shortRun": true, "maxLabels": 500, "colorWorkflow": "CMYK", "targetPrinters": ["P1", "P2"]}, "variables": ["X"]})")
            << "Template packs | Group | Create label: no | Insert asset: no | a, , k, short-run, max 500 labels, CMYK, printers: P1, P2, ${X}";
        // A false flag and a maximum of 0 add nothing, not even a trailing separator.
        QTest::newRow("quiet production")
            << QByteArray(R"({"production": {"shortRun": false, "maxLabels": 0}})")
            << "Template packs | Group | Create label: no | Insert asset: no";
        // A maximum of 2.5 is not a whole number and "true" is a string, so neither counts as set.
        QTest::newRow("fractional max")
            << QByteArray(R"({"production": {"maxLabels": 2.5, "shortRun": "true"}})")
            << "Template packs | Group | Create label: no | Insert asset: no";
        // Catalog text may look like a QString::arg placeholder. The keyword %1 has to come out as
        // written, so text already filled in must not serve as the pattern of a later arg call.
        QTest::newRow("percent in name")
            << QByteArray(R"({"name": "x", "type": "%1 %2", "keywords": ["%1"]})")
            << "Template packs | Group | Create label: no | Insert asset: yes | %1";
    }

    void summaries()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QString, summary);
        QCOMPARE(entrySummary(QStringLiteral("Template packs"), QStringLiteral("Group"),
                              QJsonDocument::fromJson(entry).object()),
                 summary);
    }

    void storedTextIsTheToolkitsIndentedJson_data()
    {
        QTest::addColumn<QJsonObject>("entry");
        // Long enough to count as a large value; longVerbatimValuesAreFound expects a string of
        // this length to be picked up.
        const QString big(5000, QLatin1Char('A'));
        QTest::newRow("small") << json(R"({"a": [1, {"b": "c"}], "name": "x"})");
        QTest::newRow("payload") << QJsonObject{{"payloadBase64", big}, {"name", "N"},
                                                {"assetPath", "/p/a.labelasset"}};
        // The closing quote has to be written as an escape, so the stored bytes differ from the
        // value and cannot be copied across unchanged.
        QTest::newRow("payload with quote") << QJsonObject{{"payloadBase64", big + "\""}};
        // The added letter takes two bytes in UTF-8, so the number of characters and the number of
        // bytes differ.
        QTest::newRow("payload non-ascii") << QJsonObject{{"payloadBase64", big + QChar(0xe9)}};
        // The second value contains text that looks like an internal token, with quotes around it.
        // It must come out as ordinary escaped text and must not be exchanged for the large value.
        QTest::newRow("token inside") << QJsonObject{{"p", big}, {"q", "\"@@orvo-large-value-0@@\""}};
        // Two large values, one a prefix of the other, must each end up under their own key.
        QTest::newRow("two large") << QJsonObject{{"p", big}, {"q", big + "B"}};
    }

    // Compares byte for byte with Qt's own indented output. Any shortcut for large payloads must
    // therefore not show in the text, its key order, escapes or closing line break.
    void storedTextIsTheToolkitsIndentedJson()
    {
        QFETCH(QJsonObject, entry);
        QCOMPARE(storedEntryText(entry), QJsonDocument(entry).toJson(QJsonDocument::Indented));
    }

    void searchTextFoldsLikeTheToolkit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("stored");
        // The upper-case run shows that folding reaches the whole long text, and the mixed pair at
        // the very end shows that its last bytes are not skipped.
        const QByteArray big = QByteArray(6000, 'Q') + "zZ";
        QTest::newRow("ascii") << QStringLiteral("Food FRONT") << QByteArray("{\n    \"Id\": \"X\"\n}\n");
        QTest::newRow("accented name, long plain text")
            << QString::fromUtf8("Ünïcödé Label") << big;
        // The accents sit near the start of a long, otherwise plain text, so a text that is ASCII
        // for the most part still has to be folded by the Unicode rules.
        QTest::newRow("accents inside the text")
            << QStringLiteral("N") << QByteArray("AB") + QString::fromUtf8("ÄÖÜ–ΣΑΣ").toUtf8() + big;
        // Letters that fold to ASCII, and one outside the basic plane.
        QTest::newRow("kelvin, long s, deseret")
            << QString(QChar(0x212a)) + QChar(0x17f) << QString::fromUcs4(U"x\U00010400y").toUtf8();
    }

    void searchTextFoldsLikeTheToolkit()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, stored);
        // The reference joins name, type, industry and stored text with line breaks and folds the
        // result as one string. The faster path must give exactly these bytes, including the
        // breaks between the columns.
        const QByteArray all =
            (name + QStringLiteral("\nType\nIndustry\n")).toUtf8() + stored;
        QCOMPARE(rowSearchText(name, "Type", "Industry", stored),
                 QString::fromUtf8(all).toCaseFolded().toUtf8());
    }

    void searchIndexMatchesLikeTheFoldedText()
    {
        // Every needle, whole or across the join of columns and stored text,
        // in either case, matches the kept index exactly as the folded text.
        const QByteArray payload = QByteArray(3000, 'Q') + "xYz+/=" + QByteArray(3000, 'q');
        // Each row takes the same type and industry, so the name and the stored text decide
        // whether a part is ASCII.
        struct Row { QString name; QByteArray stored; };
        const QList<Row> rows = {
            {QStringLiteral("Asset 1"), "{\n    \"name\": \"Asset 1\",\n    \"p\": \"" + payload + "\"\n}\n"},
            {QString::fromUtf8("Ünïcödé"), "{\n    \"name\": \"\xc3\x9cn\",\n    \"p\": \"" + payload + "\"\n}\n"},
            {QString(QChar(0x212a)), "{\"id\": \"K\"}"},
            {QStringLiteral("Group"), QByteArray()},
        };
        // The list mixes the empty needle, single letters, pieces from inside the payload, and
        // pieces that start in the columns and end in the stored text. "}\n!" agrees with the end
        // of the stored text and then runs past it, which must not count as a match.
        const QStringList needles = {
            "", "q", "Q", "xyz+/=", "XYZ", "qqqx", "QXY", "zz", "local\n{", "OCAL\n{\n    \"NAME",
            "object\nlocal\n", QString::fromUtf8("ünïcödé\n"), QString::fromUtf8("ü"), "k", "\"k\"",
            "\"p\": \"qq", "name\": \"asset 1\",", "=qqq", "\n}\n", "}\n!", "nothing here",
            "asset 1\nreusable object\nlocal\n{\n    \"name\": \"asset 1\""};
        for (const Row &row : rows) {
            // The fully folded text serves as the reference. The index keeps its parts separately
            // and must give the same answer for each needle.
            const QByteArray folded = rowSearchText(row.name, "Reusable object", "Local", row.stored);
            const RowSearchIndex index = rowSearchIndex(row.name, "Reusable object", "Local", row.stored);
            for (const QString &field : needles) {
                // Both sides get the same prepared needle, so a difference in the result can come
                // only from the index.
                const QByteArray needle = foldedNeedle(searchNeedle(field));
                QVERIFY2(rowMatches(index, needle) == rowMatches(folded, needle),
                         qPrintable(row.name + " / " + field));
            }
        }
        // The ASCII stored text is kept as it is, shared with the row.
        const RowSearchIndex ascii = rowSearchIndex("A", "T", "I", rows.first().stored);
        // Equal data pointers prove that the bytes are shared and not copied. Otherwise a large
        // payload would be held in memory twice for its row.
        QCOMPARE(ascii.asciiTail.constData(), rows.first().stored.constData());
        // The second row's stored text has a non-ASCII letter, so it cannot be kept unfolded and
        // the ASCII tail stays empty.
        QVERIFY(rowSearchIndex("A", "T", "I", rows.at(1).stored).asciiTail.isEmpty());
    }

    void listedStoredText_data()
    {
        // Asset files as the designer and other tools may write them; the
        // listing's stored text must be the toolkit's text of the entry.
        QTest::addColumn<QByteArray>("file");
        // Matches the size of a large payload; the row named short goes through the same test with
        // a small value.
        const QByteArray big(6000, 'A');
        const QJsonObject asset{{"format", "ORVO_REUSABLE_OBJECT_ASSET"},
                                {"name", QString::fromUtf8("Étiquette")},
                                {"payloadBase64", QString::fromLatin1(big)},
                                {"objectCount", 2}};
        QTest::newRow("indented") << QJsonDocument(asset).toJson(QJsonDocument::Indented);
        QTest::newRow("compact") << QJsonDocument(asset).toJson(QJsonDocument::Compact);
        const QByteArray head = "{\"format\": \"ORVO_REUSABLE_OBJECT_ASSET\", ";
        const QByteArray p = "\"p\": \"" + big;
        // The file writes a slash as an escape, but Qt writes it plain. Copying the raw bytes
        // would therefore give a stored text that differs from the expected one.
        QTest::newRow("escaped slash") << head + p + "\\/AB\"}";
        // The escaped quote is followed by a brace, a quote and a comma that all still have to be
        // read correctly. Ending the string at the escaped quote would cut the value short and
        // take the brace as the end of the object.
        QTest::newRow("escaped quote") << head + p + "\\\"}\", \"z\": 1}";
        // The value starts with an escape for the letter A, so its raw bytes are six characters
        // where the decoded text has one.
        QTest::newRow("escape only") << head + "\"p\": \"\\u0041" + big + "\"}";
        // The file brings an assetPath of its own, and a long one. It must give way to the real
        // path of the file, in the entry and in the stored text alike.
        QTest::newRow("own assetPath") << head + "\"assetPath\": \"" + big + "\", " + p + "\"}";
        // The same key appears twice with different long values. The stored text must use the one
        // that Qt's parser keeps.
        QTest::newRow("repeated key") << head + p + "\", " + p + "B\"}";
        // The escape is in the key, which decodes to pA. The stored text has to show the decoded
        // key.
        QTest::newRow("escaped key") << head + "\"p\\u0041\": \"" + big + "\"}";
        // Braces, brackets and escaped quotes inside strings must not change the nesting depth,
        // and numbers, booleans and null have to be passed over before the long value is reached.
        QTest::newRow("nested braces in strings")
            << head + "\"n\": {\"a\": [\"}\", \"\\\"]\", {\"b\": \"{[\"}], \"c\": null}, "
                   "\"t\": true, \"x\": -1.5e3, " + p + "\"}";
        // Tabs and both kinds of line break around the colon and the values are valid JSON
        // whitespace. They must not end up in the stored text.
        QTest::newRow("tab and line breaks")
            << head + "\t\r\n\"p\"\t:\r\n\"" + big + "\"\n,\"q\":\"\xc3\xa9\"\n}\n";
        // The byte 0x7f lies just above the printable ASCII range, so this row covers the upper
        // edge of what may count as plain text.
        QTest::newRow("control byte in text") << head + p + "\x7f\"}";
        QTest::newRow("non-ascii text") << head + p + "\xc3\xa9\"}";
        QTest::newRow("short") << head + "\"p\": \"AAAA\"}";
    }

    void listedStoredText()
    {
        QFETCH(QByteArray, file);
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("a.labelasset"), file));
        const QList<LocalAsset> assets = listLocalAssets(dir.path());
        QCOMPARE(assets.size(), 1);
        // Builds the expected entry on its own path: Qt parses the file, then assetPath is added.
        // This checks the parsed entry before its text is compared.
        QJsonObject expected = QJsonDocument::fromJson(file).object();
        expected.insert("assetPath", assets.first().path);
        QCOMPARE(assets.first().entry, expected);
        QCOMPARE(assets.first().storedText,
                 QJsonDocument(assets.first().entry).toJson(QJsonDocument::Indented));
    }

    // A value qualifies when it is long, needs no escape and belongs directly to the top-level
    // object. Here a qualifies, b contains a quote, c is short and d holds its string inside an
    // array.
    void longVerbatimValuesAreFound()
    {
        const QByteArray big(5000, 'A');
        const QByteArray text = QJsonDocument(QJsonObject{{"a", QString::fromLatin1(big)},
                                                          {"b", QString::fromLatin1(big + "\"")},
                                                          {"c", "short"},
                                                          {"d", QJsonArray{QString::fromLatin1(big)}}})
                                    .toJson();
        const QHash<QString, QByteArrayView> found = longVerbatimStringValues(text);
        QCOMPARE(found.keys(), QStringList{"a"});
        QCOMPARE(found.value("a").toByteArray(), big);
        // The view points into the given text and owns no bytes, so the text must stay alive and
        // unchanged for as long as the result is used.
        QVERIFY(found.value("a").data() >= text.constData()
                && found.value("a").data() < text.constData() + text.size());
        // Input that is not an object, that ends inside a string, or that has no members gives an
        // empty result instead of a partial one.
        QVERIFY(longVerbatimStringValues("[\"" + big + "\"]").isEmpty());
        QVERIFY(longVerbatimStringValues("{\"a\": \"" + big).isEmpty());
        QVERIFY(longVerbatimStringValues("{}").isEmpty());
    }

    // One line per key, in the sorted order of a QJsonObject. Strings appear without quotes,
    // arrays and objects as compact JSON, and null as nothing after the colon and space. Empty
    // input gives empty details.
    void details()
    {
        const QJsonObject e = json(R"({"b": [1, "x"], "a": "text", "n": 0.1, "t": true, "z": null, "o": {"k": 1}})");
        QCOMPARE(entryDetails(QString::fromUtf8(storedEntryText(e))),
                 QStringLiteral("a: text\nb: [1,\"x\"]\nn: 0.1\no: {\"k\":1}\nt: true\nz: "));
        QCOMPARE(entryDetails(QString()), QString());
    }

    void search()
    {
        const QByteArray text = rowSearchText(QString::fromUtf8("Food front Über"), "Template", "Food",
                                              storedEntryText(json(R"({"id": "x"})")));
        // Letter case is mixed in the stored text alone, so this checks that the stored part is
        // folded too and not just the columns.
        const QByteArray ascii = rowSearchText("Food", "Template", "", storedEntryText(json(R"({"id": "MiXeD"})")));
        QVERIFY(rowMatches(ascii, foldedNeedle("mixed")));
        // Follows the path of a typed search: the field text is first turned into a needle, then
        // folded, then looked up in the folded row text.
        auto matches = [&](const QString &field) {
            return rowMatches(text, foldedNeedle(searchNeedle(field)));
        };
        // Spaces around the typed text are dropped; without that this needle could not match.
        QVERIFY(matches("  FOOD FRONT "));
        QVERIFY(matches("food front"));
        QVERIFY(matches(""));
        // The quotes belong to the stored JSON, so a search also reaches key names and not just
        // values.
        QVERIFY(matches("\"id\""));
        QVERIFY(matches(QString::fromUtf8("über")));
        // The needle is matched as one connected piece. Both words occur in the row, but not in
        // this order.
        QVERIFY(!matches("front food"));
    }

    void labelTemplates_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<bool>("isNull");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("description");
        QTest::newRow("food") << QByteArray(R"({"id": "food-front-60x40", "name": "Front", "pageSizeMm": [60, 40]})")
                              << false << "food-front-60x40" << "Front";
        // A missing id falls back to library-template, and without a name the description shows
        // the same text.
        QTest::newRow("no id") << QByteArray(R"({"pageSizeMm": [60, 40]})") << false
                               << "library-template" << "library-template";
        // An empty id is not treated like a missing one: there is no fallback and the template is
        // null.
        QTest::newRow("empty id") << QByteArray(R"({"id": "", "pageSizeMm": [60, 40]})") << true
                                  << "" << "";
        QTest::newRow("zero") << QByteArray(R"({"id": "a", "pageSizeMm": [60, 0]})") << true << ""
                              << "";
        QTest::newRow("strings") << QByteArray(R"({"id": "a", "pageSizeMm": ["60", "40"]})") << true
                                 << "" << "";
        QTest::newRow("one") << QByteArray(R"({"id": "a", "pageSizeMm": [60]})") << true << "" << "";
    }

    void labelTemplates()
    {
        QFETCH(QByteArray, entry);
        QFETCH(bool, isNull);
        const model::Template t = libraryLabelTemplate(QJsonDocument::fromJson(entry).object());
        QCOMPARE(t.isNull(), isNull);
        // A null template has no frame or size to check, so these rows end here and leave part and
        // description empty in the table.
        if (isNull)
            return;
        QTEST(t.part(), "part");
        QTEST(t.description(), "description");
        QCOMPARE(t.brand(), QStringLiteral("ORVO Library"));
        // The paper id is derived from the part, for example food-front-60x40-paper, so it differs
        // between templates with different ids.
        QCOMPARE(t.paperId(), t.part() + QStringLiteral("-paper"));
        QCOMPARE(t.categories(), QStringList({"label", "rectangle-label"}));
        // Each row that gives a template is 60 by 40 mm, which is why the values are fixed here.
        // The near comparison allows for rounding in the unit conversion.
        QVERIFY(near(t.pageWidth().mm(), 60) && near(t.pageHeight().mm(), 40));
        // The roll width is filled with the page width although the template is not a roll.
        QVERIFY(near(t.rollWidth().mm(), 60));
        QVERIFY(!t.isRoll() && !t.isSizeIso() && !t.isSizeUs());
        const model::Frame *frame = t.frame();
        QVERIFY(frame);
        // The page carries a single label that covers it completely, so the frame has the page's
        // own size.
        QCOMPARE(frame->id(), QStringLiteral("0"));
        QCOMPARE(frame->nLabels(), 1);
        QVERIFY(near(frame->w().mm(), 60) && near(frame->h().mm(), 40));
    }

    void starterObjects_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::addColumn<QStringList>("objects");
        // The border keeps 3 mm on each side, so its size is the label size less 6 mm: a 60 by 40
        // label gives 54 by 34.
        const QString border = QStringLiteral("ModelBoxObject 3,3 %1x%2");
        QTest::newRow("food front")
            << "food-front-60x40" << 60.0 << 40.0
            << QStringList{border.arg(54).arg(34), "ModelTextObject 5,7 50x7 ${BRAND}",
                           "ModelTextObject 5,16 50x12 ${PRODUCT_NAME}",
                           "ModelTextObject 5,30 50x5 ${NET_WEIGHT} [selected]"};
        // Positions follow the document, not the size in the id. The texts widen from 50 to 90 mm,
        // the label width less 10, and the bottom line moves from 30 to 40 mm, while the two upper
        // lines keep their heights.
        QTest::newRow("food front, other size")
            << "food-front-60x40" << 100.0 << 50.0
            << QStringList{border.arg(94).arg(44), "ModelTextObject 5,7 90x7 ${BRAND}",
                           "ModelTextObject 5,16 90x12 ${PRODUCT_NAME}",
                           "ModelTextObject 5,40 90x5 ${NET_WEIGHT} [selected]"};
        // None of the objects is expected to be selected here, unlike in the food rows. The last
        // text is 48 mm wide, 22 mm less than those above it.
        QTest::newRow("ingredients")
            << "food-ingredients-80x50" << 80.0 << 50.0
            << QStringList{border.arg(74).arg(44), "ModelTextObject 5,4.5 70x6 ${PRODUCT_NAME}",
                           "ModelTextObject 5,12 70x12 Ingredients: ${INGREDIENTS}",
                           "ModelTextObject 5,25 70x6 Allergens: ${ALLERGENS}",
                           "ModelTextObject 5,33 48x6 Lot ${LOT}  Exp ${EXPIRY}"};
        // The id says 100x150 but the document is 150 by 100. The 138 mm texts fit the 150 mm
        // side, which a layout for the size in the id could not hold.
        QTest::newRow("logistics rotated")
            << "logistics-gs1-100x150" << 150.0 << 100.0
            << QStringList{border.arg(144).arg(94), "ModelTextObject 6,6 138x8 SHIP TO: ${RECIPIENT}",
                           "ModelTextObject 6,17 138x18 ${ADDRESS_LINE_1}\n${ADDRESS_LINE_2}\n${POSTAL_CODE} ${CITY}",
                           "ModelTextObject 6,41 138x10 Route: ${ROUTE}",
                           "ModelTextObject 8,80 134x7 (00) ${SSCC}"};
        // The caption ends at 5 + 18 = 23 mm and the field starts at 25, so the two sit side by
        // side without touching.
        QTest::newRow("warehouse")
            << "warehouse-bin-60x30" << 60.0 << 30.0
            << QStringList{border.arg(54).arg(24), "ModelTextObject 5,5 18x8 ZONE",
                           "ModelTextObject 25,4 30x10 ${ZONE}"};
        QTest::newRow("medical")
            << "medical-udi-50x25" << 50.0 << 25.0
            << QStringList{border.arg(44).arg(19), "ModelTextObject 20,5 25x6 ${DEVICE_NAME}",
                           "ModelTextObject 20,12 25x10 (01) ${GTIN}\n(10) ${LOT}  (17) ${EXPIRY}"};
        // On a label of 50 by 30 mm instead of 90 by 60 the product text narrows to 38 mm, the
        // width less 6 mm on each side.
        QTest::newRow("underprint, other size")
            << "oki-white-underprint-90x60" << 50.0 << 30.0
            << QStringList{border.arg(44).arg(24), "ModelTextObject 6,6 38x8 ${PRODUCT_NAME}",
                           "ModelBoxObject 11,17 28x24",
                           "ModelTextObject 13,22 24x12 CMYK artwork\nWhite underprint area [selected]"};
        // Ids are compared with letter case, so this spelling is treated like an unknown id and
        // gets the border alone.
        QTest::newRow("letter case") << "Food-Front-60x40" << 60.0 << 40.0
                                     << QStringList{border.arg(54).arg(34)};
        QTest::newRow("unknown") << "other" << 60.0 << 40.0 << QStringList{border.arg(54).arg(34)};
    }

    void starterObjects()
    {
        QFETCH(QString, id);
        QFETCH(double, w);
        QFETCH(double, h);
        QFETCH(QStringList, objects);
        std::unique_ptr<model::Model> doc(document(w, h));
        addLibraryStarterObjects(doc.get(), QJsonObject{{"id", id}});
        QCOMPARE(describe(doc.get()), objects);
        // Adding the objects must leave the document marked as changed.
        QVERIFY(doc->isModified());
    }

    void starterTextSettings()
    {
        std::unique_ptr<model::Model> doc(document(60, 40));
        addLibraryStarterObjects(doc.get(), QJsonObject{{"id", "food-front-60x40"}});
        // Index 0 is the border and index 1 the brand text, as starterObjects lists them. The
        // checks below depend on that order.
        const model::ModelObject *brand = doc->objectList().at(1);
        QCOMPARE(brand->fontFamily(), QStringLiteral("Sans"));
        QCOMPARE(brand->fontSize(), 8.5);
        QCOMPARE(int(brand->fontWeight()), 600);
        QCOMPARE(brand->textHAlign(), Qt::AlignHCenter);
        QCOMPARE(brand->textVAlign(), Qt::AlignVCenter);
        QCOMPARE(brand->textWrapMode(), QTextOption::WordWrap);
        // Placeholders may be filled with longer text than the box was drawn for, so the font can
        // shrink. Word wrap is set as well.
        QVERIFY(brand->textAutoShrink());
        QVERIFY(!brand->lockAspectRatio());
        QCOMPARE(brand->textColorNode().color(), QColor("#556473"));
        const model::ModelObject *border = doc->objectList().at(0);
        QCOMPARE(border->lineWidth().pt(), 0.6);
        QCOMPARE(border->lineColorNode().color(), QColor("#beccda"));
        QCOMPARE(border->fillColorNode().color(), QColor("#ffffff"));
    }

    void pictograms_data()
    {
        // The length fixes the exact number of SVG bytes for a four-letter to nine-letter id with
        // no name inside, so an edit to the drawing has to be matched here.
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("caption");
        QTest::newRow("fragile") << "fragile" << 540 << "FRAGILE";
        QTest::newRow("keep-dry") << "keep-dry" << 558 << "KEEP DRY";
        QTest::newRow("recyclable") << "recyclable" << 989 << "RECYCLE";
    }

    void pictograms()
    {
        QFETCH(QString, id);
        QFETCH(int, length);
        QFETCH(QString, caption);
        const orvo::plugins::ImportedAsset asset =
            buildLibraryPictogramAsset(QJsonObject{{"id", id}, {"name", "Sign"}});
        QCOMPARE(asset.data.size(), length);
        QCOMPARE(asset.name, QStringLiteral("Sign.svg"));
        QCOMPARE(asset.format, QStringLiteral("SVG"));
        // The asset carries SVG bytes and no raster image, so code that uses it must read data and
        // not image.
        QVERIFY(asset.image.isNull());
        QCOMPARE(asset.widthMm, 24.0);
        QCOMPARE(asset.heightMm, 24.0);
        // The metadata keeps the origin and the catalog id, since the name alone does not tell
        // which library entry the picture came from.
        QCOMPARE(asset.metadata.value("source").toString(), QStringLiteral("library_templates"));
        QCOMPARE(asset.metadata.value("assetId").toString(), id);
        QVERIFY(asset.data.endsWith(">" + caption.toUtf8() + "</text></svg>"));

        const QString file = mDir.filePath(id + ".svg");
        QVERIFY(writeFile(file, asset.data));
        // xmllint checks that the SVG is well-formed XML, and rsvg-convert below that a renderer
        // accepts it. Both programs must be installed for the test to pass.
        const ToolRun lint = runTool("xmllint", {"--noout", file});
        QVERIFY2(lint.exitCode == 0, lint.err.constData());
        const QString png = mDir.filePath(id + ".png");
        const ToolRun render = runTool("rsvg-convert", {"-o", png, file});
        QVERIFY2(render.exitCode == 0, render.err.constData());
        QImage image(png);
        QVERIFY(!image.isNull());
    }

    // Pictogram ids are compared with letter case too. An id with no match returns an empty asset
    // with a width of -1 instead of reporting an error.
    void unknownPictogram()
    {
        const orvo::plugins::ImportedAsset asset =
            buildLibraryPictogramAsset(QJsonObject{{"id", "Fragile"}, {"name", "x"}});
        QVERIFY(asset.data.isEmpty() && asset.name.isEmpty() && asset.format.isEmpty());
        QCOMPARE(asset.widthMm, -1.0);
    }

    void layoutBlocks_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::addColumn<QStringList>("objects");
        // The container is centred: (100 - 78) / 2 = 11 mm across and (50 - 28) / 2 = 11 mm down.
        // The placeholder box and its DM text share the same rectangle.
        QTest::newRow("udi 100x50")
            << "udi-block" << 100.0 << 50.0
            << QStringList{"ModelBoxObject 11,11 78x28", "ModelBoxObject 14,16 16x16",
                           "ModelTextObject 14,16 16x16 DM",
                           "ModelTextObject 33,14 53x6 UDI DEVICE IDENTIFIER",
                           "ModelTextObject 33,21 53x6 (01) ${GTIN}",
                           "ModelTextObject 33,28 53x7 (10) ${LOT}  (17) ${EXPIRY} [selected]"};
        // On a label half as wide the container is half as wide too, 39 instead of 78 mm, and
        // starts at (50 - 39) / 2 = 5.5. Its height of 28 mm is centred at (40 - 28) / 2 = 6.
        QTest::newRow("allergen 50x40")
            << "allergen-block" << 50.0 << 40.0
            << QStringList{"ModelBoxObject 5.5,6 39x28",
                           "ModelTextObject 8.5,8 33x6 ALLERGENS",
                           "ModelTextObject 8.5,15 33x8 Contains: ${ALLERGENS}",
                           "ModelTextObject 8.5,24 33x7 May contain traces of: ${MAY_CONTAIN} [selected]"};
        // The taller container starts at (50 - 34) / 2 = 8 mm. The inner box frames the first of
        // the three data lines.
        QTest::newRow("gs1 100x50")
            << "gs1-hri-block" << 100.0 << 50.0
            << QStringList{"ModelBoxObject 11,8 78x34",
                           "ModelTextObject 14,10 72x6 GS1 HUMAN READABLE INTERPRETATION",
                           "ModelBoxObject 14,18 72x9", "ModelTextObject 15.5,18.5 69x8 (00) ${SSCC}",
                           "ModelTextObject 14,29 72x5 (10) ${LOT}",
                           "ModelTextObject 14,35 72x5 (37) ${COUNT}  (15) ${BEST_BEFORE} [selected]"};
    }

    void layoutBlocks()
    {
        QFETCH(QString, id);
        QFETCH(double, w);
        QFETCH(double, h);
        QFETCH(QStringList, objects);
        std::unique_ptr<model::Model> doc(document(w, h));
        // Layout blocks are built from plain objects, so neither an undo model nor an image
        // callback is needed and both may be empty.
        const InsertOutcome outcome = insertLibraryAsset(
            doc.get(), nullptr, QJsonObject{{"id", id}, {"name", "Block"}, {"type", "layout-block"}},
            {});
        QCOMPARE(outcome, InsertOutcome::Inserted);
        QCOMPARE(describe(doc.get()), objects);
        // The "DM" placeholder box keeps its aspect; the container does not.
        QVERIFY(!doc->objectList().at(0)->lockAspectRatio());
        if (id == QLatin1String("udi-block"))
            QVERIFY(doc->objectList().at(1)->lockAspectRatio());
    }

    // A card is the fallback for assets without a drawing of their own: name, type and keywords,
    // one line each.
    void assetCards_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("text");
        QTest::newRow("logo") << QByteArray(R"({"name": "L", "type": "logo", "keywords": ["brand", "header"]})")
                              << "L\nlogo\nbrand, header";
        // Without keywords the third line is left out and no trailing line break remains.
        QTest::newRow("no keywords") << QByteArray(R"({"name": "L", "type": "logo"})") << "L\nlogo";
        // The type is known but the id has no drawing, so the insertion still succeeds, as a card
        // instead of a picture. The unknown block below behaves the same way.
        QTest::newRow("unknown pictogram")
            << QByteArray(R"({"id": "skull", "name": "S", "type": "pictogram", "keywords": ["x"]})")
            << "S\npictogram\nx";
        QTest::newRow("unknown block") << QByteArray(R"({"id": "b", "name": "B", "type": "layout-block"})")
                                       << "B\nlayout-block";
    }

    void assetCards()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QString, text);
        std::unique_ptr<model::Model> doc(document(100, 50));
        QCOMPARE(insertLibraryAsset(doc.get(), nullptr, QJsonDocument::fromJson(entry).object(), {}),
                 InsertOutcome::Inserted);
        // The card is 70 by 18 mm and centred on the 100 by 50 label: (100 - 70) / 2 = 15 and (50
        // - 18) / 2 = 16.
        QCOMPARE(describe(doc.get()),
                 QStringList{QStringLiteral("ModelTextObject 15,16 70x18 ") + text + " [selected]"});
        QCOMPARE(doc->objectList().first()->textColorNode().color(), QColor("#202d3a"));
        QCOMPARE(doc->objectList().first()->fontSize(), 9.0);
    }

    void insertRefusals_data()
    {
        QTest::addColumn<bool>("withDocument");
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<int>("outcome");
        // The entry itself could be inserted, so the missing document is the only reason for the
        // refusal.
        QTest::newRow("no document") << false << QByteArray(R"({"name": "L", "type": "logo"})")
                                     << int(InsertOutcome::NoDocument);
        QTest::newRow("no type") << true << QByteArray(R"({"name": "L"})")
                                 << int(InsertOutcome::NoAssetEntry);
        // The missing type is noticed before the payload is decoded. QQ== stands for the single
        // byte A, which is no objects document and would otherwise give EmptyPayload.
        QTest::newRow("local without type")
            << true << QByteArray(R"({"name": "L", "format": "ORVO_REUSABLE_OBJECT_ASSET", "payloadBase64": "QQ=="})")
            << int(InsertOutcome::NoAssetEntry);
        QTest::newRow("empty payload")
            << true << QByteArray(R"({"name": "L", "type": "reusable-object", "format": "ORVO_REUSABLE_OBJECT_ASSET", "payloadBase64": ""})")
            << int(InsertOutcome::EmptyPayload);
        // Qt's Base64 decoder skips characters outside the alphabet by default, so this non-empty
        // text decodes to no bytes and is treated like an empty payload.
        QTest::newRow("non-alphabet payload")
            << true << QByteArray(R"({"name": "L", "type": "reusable-object", "format": "ORVO_REUSABLE_OBJECT_ASSET", "payloadBase64": "!!!"})")
            << int(InsertOutcome::EmptyPayload);
        // Bytes that are no objects document, and one without objects.
        QTest::newRow("not objects")
            << true << QByteArray(R"({"name": "L", "type": "reusable-object", "format": "ORVO_REUSABLE_OBJECT_ASSET", "payloadBase64": "aGVsbG8="})")
            << int(InsertOutcome::EmptyPayload);
        // Serializing an empty list gives a genuine objects document with nothing in it. The
        // refusal then rests on the object count and not on a parse error.
        const QByteArray emptyDoc =
            model::XmlLabelCreator::serializeObjects({}, nullptr).toBase64();
        QTest::newRow("no objects")
            << true
            << QJsonDocument(QJsonObject{{"name", "L"}, {"type", "reusable-object"},
                                         {"format", "ORVO_REUSABLE_OBJECT_ASSET"},
                                         {"payloadBase64", QString::fromLatin1(emptyDoc)}})
                   .toJson()
            << int(InsertOutcome::EmptyPayload);
    }

    void insertRefusals()
    {
        QFETCH(bool, withDocument);
        QFETCH(QByteArray, entry);
        QFETCH(int, outcome);
        std::unique_ptr<model::Model> doc(withDocument ? document(60, 40) : nullptr);
        // The undo model works on the document. Its owner is declared after the document's, so it
        // is destroyed first and does not outlive what it refers to.
        UndoRedoModel *undo = doc ? new UndoRedoModel(doc.get()) : nullptr;
        std::unique_ptr<UndoRedoModel> undoOwner(undo);
        // Filled beforehand to show that a refused insertion leaves the user's clipboard alone.
        QGuiApplication::clipboard()->setText(QStringLiteral("keep me"));
        QCOMPARE(int(insertLibraryAsset(doc.get(), undo, QJsonDocument::fromJson(entry).object(), {})),
                 outcome);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("keep me"));
        if (doc) {
            // A refusal must leave no trace: no object in the document and no undo step that would
            // do nothing.
            QVERIFY(doc->objectList().isEmpty());
            QVERIFY(!undo->canUndo());
        }
    }

    void fileBases_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("base");
        // Letters become lower case, and a run of other characters becomes one hyphen. The space
        // and bracket before EU therefore give one hyphen, and the closing bracket leaves one at
        // the end.
        QTest::newRow("allergen") << "Allergen box (EU)" << "allergen-box-eu-";
        // Accented letters are not turned into plain ones; they count as other characters. The
        // last accented letter and the space after it merge into a single hyphen.
        QTest::newRow("unicode") << QString::fromUtf8("Ünïcödé Label") << "-n-c-d-label";
        // A name made up of other characters alone gives one hyphen. The default name is used for
        // an empty name, not for this one.
        QTest::newRow("hashes") << "###" << "-";
        // Dots, underscores and digits are kept, so just the capital letter changes.
        QTest::newRow("dots") << "Logo_v2.final" << "logo_v2.final";
        QTest::newRow("default") << "Reusable object 2025-03-14 09.05"
                                 << "reusable-object-2025-03-14-09.05";
        QTest::newRow("empty") << "" << "reusable-object";
        // Slashes are replaced, so the result stays a single file name and cannot point into
        // another folder. The leading dots are kept.
        QTest::newRow("slashes") << "../up/x" << "..-up-x";
    }

    void fileBases()
    {
        QFETCH(QString, name);
        QTEST(reusableObjectFileBase(name), "base");
    }

    // The plain name is tried first, then -1, -2 and so on until a name is free. The search starts
    // afresh with each call.
    void freeNames()
    {
        QTemporaryDir dir;
        auto path = [&](const char *n) { return dir.filePath(QString::fromLatin1(n)); };
        QCOMPARE(uniqueReusableObjectAssetPath(dir.path(), "label"), path("label.labelasset"));
        QVERIFY(writeFile(path("label.labelasset"), "{}"));
        QCOMPARE(uniqueReusableObjectAssetPath(dir.path(), "label"), path("label-1.labelasset"));
        QVERIFY(writeFile(path("label-1.labelasset"), "{}"));
        QCOMPARE(uniqueReusableObjectAssetPath(dir.path(), "label"), path("label-2.labelasset"));
        // Once the plain name is free again it is used, although the numbered file still exists.
        QVERIFY(QFile::remove(path("label.labelasset")));
        QCOMPARE(uniqueReusableObjectAssetPath(dir.path(), "label"), path("label.labelasset"));
        // A folder occupies a name too; the own file keeps its name.
        QVERIFY(QDir().mkpath(path("logo.labelasset")));
        QCOMPARE(uniqueReusableObjectAssetPath(dir.path(), "logo"), path("logo-1.labelasset"));
        // The third argument is the file's present path. With the plain name free, the file may
        // move from label-1 to label.
        QCOMPARE(uniqueReusableObjectAssetPath(dir.path(), "label", path("label-1.labelasset")),
                 path("label.labelasset"));
        // With the plain name taken again, label-1 is the next candidate. It exists on disk, but
        // it is the file's own path, so it is kept instead of moving on to label-2.
        QVERIFY(writeFile(path("label.labelasset"), "{}"));
        QCOMPARE(uniqueReusableObjectAssetPath(dir.path(), "label", path("label-1.labelasset")),
                 path("label-1.labelasset"));
    }

    void assetObjects()
    {
        // A fixed UTC time with milliseconds lets the stored text be compared exactly.
        const QDateTime saved(QDate(2025, 3, 14), QTime(9, 5, 27, 123), Qt::UTC);
        // The name is trimmed and the payload stored as Base64, so the four bytes <x/> become
        // PHgvPg==. The count is taken from the caller, not worked out from the payload.
        QJsonObject asset = newReusableObjectAsset("  Box  ", saved, "/p/a.orvo", 2, "<x/>");
        QCOMPARE(asset.keys(), QStringList({"format", "name", "objectCount", "payloadBase64",
                                            "payloadMimeType", "savedAt", "schemaVersion",
                                            "sourceDocument", "type"}));
        QCOMPARE(asset.value("name").toString(), QStringLiteral("Box"));
        QCOMPARE(asset.value("savedAt").toString(), QStringLiteral("2025-03-14T09:05:27.123Z"));
        QCOMPARE(asset.value("payloadBase64").toString(), QStringLiteral("PHgvPg=="));
        QCOMPARE(asset.value("objectCount").toInt(), 2);
        // Asset files use the indented form with a closing line break, which keeps them readable
        // in a text editor.
        QVERIFY(assetFileBytes(asset).startsWith("{\n    \"format\": "));
        QVERIFY(assetFileBytes(asset).endsWith("}\n"));

        const QDateTime later = saved.addSecs(60);
        QJsonObject copy = asset;
        // A field the library does not know, standing for data added by other tools, has to
        // survive the duplication.
        copy.insert("custom", 7);
        // A duplicate keeps the payload and the original savedAt. Its own time and the source file
        // name go into separate fields, so the history is not overwritten.
        markDuplicate(&copy, " Box copy ", later, "box.labelasset");
        QCOMPARE(copy.value("name").toString(), QStringLiteral("Box copy"));
        QCOMPARE(copy.value("savedAt"), asset.value("savedAt"));
        QCOMPARE(copy.value("payloadBase64"), asset.value("payloadBase64"));
        QCOMPARE(copy.value("custom").toInt(), 7);
        QCOMPARE(copy.value("duplicatedAt").toString(), QStringLiteral("2025-03-14T09:06:27.123Z"));
        QCOMPARE(copy.value("duplicatedFrom").toString(), QStringLiteral("box.labelasset"));

        QJsonObject updated = json(R"({"format": "ORVO_REUSABLE_OBJECT_ASSET", "name": "N", "savedAt": "s"})");
        // The asset starts without payload fields, so replacing has to create them. Name and
        // savedAt remain, and the time of the change goes to updatedAt.
        replacePayload(&updated, "<y/>", 3, "", later);
        QCOMPARE(updated.value("name").toString(), QStringLiteral("N"));
        QCOMPARE(updated.value("savedAt").toString(), QStringLiteral("s"));
        QCOMPARE(updated.value("objectCount").toInt(), 3);
        QCOMPARE(updated.value("payloadMimeType").toString(),
                 QStringLiteral("application/x-vestra-objects"));
        QVERIFY(updated.contains("updatedAt"));

        // The new name is trimmed but keeps its letter case; lower case applies to file names
        // alone.
        markRenamed(&updated, " LABEL ", later);
        QCOMPARE(updated.value("name").toString(), QStringLiteral("LABEL"));
        QCOMPARE(updated.value("renamedAt").toString(), QStringLiteral("2025-03-14T09:06:27.123Z"));
    }

    void listing()
    {
        QTemporaryDir dir;
        auto path = [&](const QString &n) { return dir.filePath(n); };
        const QByteArray tagged = R"({"format": "ORVO_REUSABLE_OBJECT_ASSET", "name": "N"})";
        // Lies in the past, so that file times set from it are older than the moment of the test.
        const QDateTime t0 = QDateTime::currentDateTime().addSecs(-100);
        // Sets the modification time by hand, because files written one after another could share
        // a time or differ by chance. A larger age means an older file, which should come later in
        // the list.
        auto put = [&](const QString &name, const QByteArray &bytes, int age) {
            QVERIFY(writeFile(path(name), bytes));
            QFile f(path(name));
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(t0.addSecs(-age), QFileDevice::FileModificationTime));
        };
        // These three share one time, so the name decides their order. Capitals sort first, which
        // gives B, a, b.
        put("a.labelasset", tagged, 10);
        put("b.labelasset", tagged, 10);
        put("B.labelasset", tagged, 10);
        put("newest.labelasset", tagged, 0);
        // The suffix counts in capitals too, and its age of 20 puts the file after the first four.
        put("X.LABELASSET", tagged, 20);
        // The name is a number, so the display name comes from the file name without its last
        // suffix, pack.old. The foreign assetPath must be replaced by the real path.
        put("pack.old.labelasset", R"({"format": "ORVO_REUSABLE_OBJECT_ASSET", "name": 3, "assetPath": "/elsewhere"})", 30);
        // An empty string is still a string, so the display name stays empty and does not fall
        // back to the file name.
        put("blank.labelasset", R"({"format": "ORVO_REUSABLE_OBJECT_ASSET", "name": ""})", 40);
        // This file and the next three are left out, for their suffix, their hidden name, the
        // letter case of their format value and their broken JSON. So is the folder, although its
        // name has the right suffix.
        put("x.labelasset.bak", tagged, 0);
        put(".hidden.labelasset", tagged, 0);
        put("wrong.labelasset", R"({"format": "orvo_reusable_object_asset"})", 0);
        put("broken.labelasset", "{", 0);
        QVERIFY(QDir().mkpath(path("y.labelasset")));

        QStringList files;
        QStringList names;
        for (const LocalAsset &a : listLocalAssets(dir.path())) {
            files << QFileInfo(a.path).fileName();
            names << a.displayName;
            QCOMPARE(a.entry.value("assetPath").toString(), a.path);
            // The stored path is absolute, so it stays usable if the working directory changes.
            QCOMPARE(a.path, QFileInfo(a.path).absoluteFilePath());
        }
        // Newest first, then by name. The seven names left from eleven files and one folder also
        // show what is filtered out.
        QCOMPARE(files, QStringList({"newest.labelasset", "B.labelasset", "a.labelasset",
                                     "b.labelasset", "X.LABELASSET", "pack.old.labelasset",
                                     "blank.labelasset"}));
        QCOMPARE(names, QStringList({"N", "N", "N", "N", "N", "pack.old", ""}));
    }

    void safeWrites()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath("t.labelasset");
        // With true the write succeeds only if the target does not exist yet. The second call must
        // fail and leave the first content in place; with false the content is replaced.
        QVERIFY(writeFileSafely(target, "one", true));
        QVERIFY(!writeFileSafely(target, "two", true));
        QCOMPARE(readFile(target), QByteArray("one"));
        QVERIFY(writeFileSafely(target, "three", false));
        QCOMPARE(readFile(target), QByteArray("three"));
        // A missing folder is not created on the way; both modes report failure.
        QVERIFY(!writeFileSafely(dir.filePath("missing/t.labelasset"), "x", false));
        QVERIFY(!writeFileSafely(dir.filePath("missing/t.labelasset"), "x", true));
        // No temporary file is left behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"t.labelasset"});

        QByteArray bytes;
        // The limit is inclusive: the five bytes of the file pass with a limit of 5 and fail with
        // 4.
        QVERIFY(readBoundedFile(target, 5, &bytes));
        QCOMPARE(bytes, QByteArray("three"));
        QVERIFY(!readBoundedFile(target, 4, &bytes));
        // A folder cannot be read as a file, and this has to come back as failure instead of empty
        // content.
        QVERIFY(!readBoundedFile(dir.path(), 100, &bytes));
    }

    // Asking for the path also makes sure that the folder exists, so callers can write into it
    // straight away.
    void libraryFolder()
    {
        const QString folder = reusableObjectLibraryDirectoryPath();
        QVERIFY(folder.endsWith(QStringLiteral("/ORVO/orvo-quillmark/reusable-objects")));
        QVERIFY(QFileInfo(folder).isDir());
    }

    void placedImages()
    {
        // 24 mm pictograms: kept on a large label, shrunk to 90 % on a small one.
        const orvo::plugins::ImportedAsset asset =
            buildLibraryPictogramAsset(QJsonObject{{"id", "fragile"}, {"name", "Fragile"}});
        std::unique_ptr<model::Model> big(document(100, 50));
        // The picture keeps its 24 mm and is centred: (100 - 24) / 2 = 38 and (50 - 24) / 2 = 13.
        placeImportedImageAsset(big.get(), asset);
        QCOMPARE(describe(big.get()), QStringList{"ModelImageObject 38,13 24x24 [selected]"});
        QVERIFY(big->objectList().first()->lockAspectRatio());
        // The object takes the asset's name as its file name, although no file of that name is
        // read here.
        QCOMPARE(big->objectList().first()->filenameNode().data(), QStringLiteral("Fragile.svg"));
        std::unique_ptr<model::Model> small(document(20, 20));
        // On a 20 mm label 24 mm would not fit, so the side becomes 20 * 0.9 = 18 mm, with (20 -
        // 18) / 2 = 1 mm left all round.
        placeImportedImageAsset(small.get(), asset);
        QCOMPARE(describe(small.get()), QStringList{"ModelImageObject 1,1 18x18 [selected]"});
    }

    void shippedCatalog()
    {
        // Reads the catalog from the build folder, so this test depends on the plugin files having
        // been placed there.
        const QString path = QStringLiteral(ORVO_BINARY_DIR "/plugins/library_templates/catalog.json");
        // jq checks the file independently of the library's reader. With -e a false result also
        // gives a non-zero exit code, so an empty pack list fails here.
        const ToolRun jq = runTool("jq", {"-e", "(.templatePacks | length) > 0", path});
        QVERIFY2(jq.exitCode == 0, jq.err.constData());
        QJsonObject catalog;
        QCOMPARE(readCatalog(path, &catalog), CatalogStatus::Ok);

        QStringList templateIds;
        for (const QJsonValue &pack : catalog.value("templatePacks").toArray()) {
            // The exported package takes its industry from the pack, so a pack without one would
            // leave that field empty.
            QVERIFY(!pack.toObject().value("industry").toString().isEmpty());
            for (const QJsonValue &value : pack.toObject().value("templates").toArray()) {
                const QJsonObject t = value.toObject();
                templateIds << t.value("id").toString();
                const model::Template tmpl = libraryLabelTemplate(t);
                QVERIFY2(!tmpl.isNull(), qPrintable(t.value("id").toString()));
                // The size in the id is the catalog size.
                const QJsonArray size = t.value("pageSizeMm").toArray();
                // Width comes before height and both are whole millimetres, so a size of 60 and 40
                // needs an id that ends in -60x40.
                QVERIFY(t.value("id").toString().endsWith(
                    QStringLiteral("-%1x%2").arg(size.at(0).toInt()).arg(size.at(1).toInt())));
                QVERIFY(hasSampleData(t));
                const QJsonObject samples = t.value("sampleValues").toObject();
                // Each variable needs a sample of its own, and as a string, because csvTexts shows
                // that a number gives an empty cell.
                for (const QJsonValue &v : t.value("variables").toArray())
                    QVERIFY2(samples.value(v.toString()).isString(), qPrintable(v.toString()));

                // Every field its starter objects use is a variable.
                std::unique_ptr<model::Model> doc(
                    document(size.at(0).toDouble(), size.at(1).toDouble()));
                addLibraryStarterObjects(doc.get(), t);
                // An unknown id gets the border alone. More than one object therefore shows that
                // the starter layouts know this id.
                QVERIFY(doc->objectList().size() > 1);
                // Captures the bare name inside the braces. Digits and underscores are included
                // for names such as ADDRESS_LINE_1.
                static const QRegularExpression field(QStringLiteral("\\$\\{([A-Z_0-9]+)\\}"));
                QStringList variables;
                for (const QJsonValue &v : t.value("variables").toArray())
                    variables << v.toString();
                for (const model::ModelObject *o : doc->objectList()) {
                    // One text may hold several fields, so each match is checked. Objects without
                    // text give no matches.
                    auto it = field.globalMatch(o->text());
                    while (it.hasNext()) {
                        const QString name = it.next().captured(1);
                        QVERIFY2(variables.contains(name), qPrintable(name));
                    }
                }
            }
        }
        // The complete list in catalog order. A template added to or removed from the catalog has
        // to be entered here as well.
        QCOMPARE(templateIds, QStringList({"food-front-60x40", "food-ingredients-80x50",
                                           "logistics-gs1-100x150", "warehouse-bin-60x30",
                                           "medical-udi-50x25", "oki-white-underprint-90x60"}));

        QStringList assetIds;
        for (const QJsonValue &pack : catalog.value("assetPacks").toArray()) {
            for (const QJsonValue &value : pack.toObject().value("assets").toArray()) {
                const QJsonObject a = value.toObject();
                assetIds << a.value("id").toString();
                QVERIFY(isInsertableEntry(a));
                std::unique_ptr<model::Model> doc(document(100, 50));
                // Pictograms reach the callback and do not appear in the document by themselves,
                // so this flag is how the test sees that one was produced.
                bool image = false;
                QCOMPARE(insertLibraryAsset(doc.get(), nullptr, a,
                                            [&](const orvo::plugins::ImportedAsset &) { image = true; }),
                         InsertOutcome::Inserted);
                // A pictogram or a block, never a card.
                if (a.value("type").toString() == QLatin1String("pictogram"))
                    QVERIFY(image);
                else
                    QVERIFY(doc->objectList().size() > 1);
            }
        }
        QCOMPARE(assetIds, QStringList({"fragile", "keep-dry", "recyclable", "udi-block",
                                        "allergen-block", "gs1-hri-block"}));
    }

    // The "Type" column names the kinds the library knows in the interface
    // language; a kind it does not know stays as the catalog writes it.
    void assetKindsInTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("shown");
        // The English rows run without a translator and show the source texts. A translation falls
        // back to these when it has no entry.
        QTest::newRow("en pictogram") << "en" << "pictogram" << "Pictogram";
        QTest::newRow("en layout block") << "en" << "layout-block" << "Layout block";
        QTest::newRow("fr pictogram") << "fr" << "pictogram" << "Pictogramme";
        QTest::newRow("fr layout block") << "fr" << "layout-block" << "Bloc de mise en page";
        QTest::newRow("fr reusable object") << "fr" << "reusable-object" << "Objet réutilisable";
        QTest::newRow("de layout block") << "de" << "layout-block" << "Layoutblock";
        QTest::newRow("ja pictogram") << "ja" << "pictogram" << "ピクトグラム";
        QTest::newRow("zh_CN layout block") << "zh_CN" << "layout-block" << "版式块";
        // A kind the library does not know is returned unchanged even while a translation is
        // active.
        QTest::newRow("fr unknown kind") << "fr" << "sticker-set" << "sticker-set";
    }
    void assetKindsInTheInterfaceLanguage()
    {
        QFETCH(QString, code);
        QTranslator catalogue;
        if (code != QLatin1String("en")) {
            // Loads the translation by locale from the program's own folder. A missing file fails
            // the row here, before an untranslated text could be mistaken for a wrong one.
            QVERIFY(catalogue.load(QLocale(code), QStringLiteral("vestra"), QStringLiteral("_"),
                                   model::FileUtil::translationsDir().canonicalPath()));
            QCoreApplication::installTranslator(&catalogue);
        }
        QFETCH(QString, type);
        QTEST(assetTypeText(type), "shown");
        // Removed so that the next row starts without a translation. For the English rows nothing
        // was installed, and the call then changes nothing.
        QCoreApplication::removeTranslator(&catalogue);
    }
};

ORVO_TEST_MAIN(TestLibraryLogic)
#include "tst_library_logic.moc"
