/*
 * Tests PDF export at two levels. The first group calls the output-intent functions directly on
 * small PDFs built in memory, where byte offsets and error texts can be compared exactly. The
 * second loads the built plugin through the manager, exports model documents and compares the log
 * lines, the files left behind and what qpdf, pdfinfo and pdftotext report. Tests share one
 * temporary directory and keep apart by file name. Rows of one data-driven test often reuse the
 * same names, so they overwrite or remove what the row before left.
 */
#include "plugins/export_pdf/PdfOutputIntent.h"
#include "plugins/export_pdf/tests/ExportPluginHarness.h"
#include "tests/support/TestMain.h"

#include <QRegularExpression>

#include <csignal>
#include <sys/resource.h>

using namespace orvo::plugins;
using namespace orvo::test;
using namespace orvo::exportpdf;

namespace {

const QString PdfId = QStringLiteral("com.orvo.plugins.export.pdf");

// A small classic PDF: catalog 1 0, pages 2 0, one empty page 3 0.
QByteArray minimalPdf(const QByteArray &trailerExtra = QByteArray())
{
    QByteArray pdf("%PDF-1.4\n");
    QList<qint64> offsets;
    // Each offset is taken just before its object is added, as the table must hold the object's
    // first byte. The four objects start at 9, 58, 115 and 185.
    offsets << pdf.size();
    pdf += "1 0 obj\n<<\n/Type /Catalog\n/Pages 2 0 R\n>>\nendobj\n";
    offsets << pdf.size();
    pdf += "2 0 obj\n<<\n/Type /Pages\n/Kids [3 0 R]\n/Count 1\n>>\nendobj\n";
    offsets << pdf.size();
    pdf += "3 0 obj\n<<\n/Type /Page\n/Parent 2 0 R\n/MediaBox [0 0 100 50]\n>>\nendobj\n";
    offsets << pdf.size();
    pdf += "4 0 obj\n<<\n/Producer (unit)\n>>\nendobj\n";
    // The table itself starts at 223 when the four objects are written as above, and that number
    // goes behind startxref.
    const qint64 xref = pdf.size();
    // Five entries belong to /Size 5: the head of the free list for object 0, then one line for
    // each of the four objects.
    pdf += "xref\n0 5\n0000000000 65535 f \n";
    for (qint64 offset : offsets)
        pdf += xrefEntry(offset, 0);
    // trailerExtra goes straight before the closing mark, so its entries should end with a line
    // feed.
    pdf += "trailer\n<<\n/Size 5\n/Root 1 0 R\n" + trailerExtra + ">>\nstartxref\n" + QByteArray::number(xref)
        + "\n%%EOF\n";
    return pdf;
}

QString qpdfCheck(const QString &path)
{
    const ToolRun run = runTool("qpdf", {"--check", path});
    // Success gives an empty string. Otherwise the tool's own words are returned, so a failed
    // comparison with QString() shows what qpdf complained about.
    return run.exitCode == 0 ? QString() : QString::fromUtf8(run.out + run.err);
}

} // namespace

// QtTest runs the private slots in the order they are declared, and calls a slot once per row when
// a _data slot of the same name exists.
class TestExportPdf : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;

private slots:
    // ---- the output-intent update -------------------------------------

    void workedExample()
    {
        // 1000 bytes, startxref 850, /Size 9, /Root 1 0 R, a 33-byte catalog.
        const QByteArray catalog("1 0 obj\n<<\n/Type /Catalog\n/Pages 2 0 R\n>>\nendobj\n");
        QByteArray pdf = "%PDF-1.4\n" + catalog;
        const QByteArray tail("trailer\n<< /Size 9 /Root 1 0 R >>\nstartxref\n850\n%%EOF\n");
        // The blanks bring the file to exactly 1000 bytes and put the trailer at 946. The
        // startxref value 850 points into the blanks, which is enough because the trailer is
        // searched for from there onward.
        pdf += QByteArray(1000 - pdf.size() - tail.size(), ' ');
        pdf += tail;
        QCOMPARE(pdf.size(), 1000);
        const QString pdfPath = mDir.filePath("worked.pdf");
        const QString iccPath = mDir.filePath("press-cmyk.icc");
        const QByteArray profile = iccProfile(560);
        QVERIFY(writeAll(pdfPath, pdf));
        QVERIFY(writeAll(iccPath, profile));

        // A preset text shows that success does not write to error.
        QString error = "untouched";
        QVERIFY(appendPdfOutputIntent(pdfPath, iccPath, &error));
        QCOMPARE(error, QString("untouched"));

        // /Size 9 makes the profile object 9 and the intent object 10, and /Size becomes 11. The
        // catalog keeps its number 1, and /Prev repeats the old 850.
        const QByteArray expected = QByteArray("\n")
            + "1 0 obj\n<<\n/Type /Catalog\n/Pages 2 0 R\n\n/OutputIntents [10 0 R]>>\nendobj\n"
            + "9 0 obj\n<< /N 4 /Alternate /DeviceCMYK /Length 560 >>\nstream\n" + profile
            + "\nendstream\nendobj\n"
            + "10 0 obj\n<< /Type /OutputIntent /S /GTS_PDFX /OutputConditionIdentifier (press-cmyk) /Info "
              "(press-cmyk) /DestOutputProfile 9 0 R >>\nendobj\n"
            + "xref\n1 1\n0000001001 00000 n \n9 2\n0000001074 00000 n \n0000001713 00000 n \n"
            + "trailer\n<< /Size 11 /Root 1 0 R /Prev 850 >>\nstartxref\n1852\n%%EOF\n";
        const QByteArray result = readAll(pdfPath);
        QCOMPARE(result.size(), 1991);
        // The first 1000 bytes must be the old file unchanged, since the update may only be
        // appended.
        QCOMPARE(result.left(1000), pdf);
        QCOMPARE(result.mid(1000), expected);
        // The line feed at 1000 puts the catalog at 1001. It takes 73 bytes, so the profile object
        // starts at 1074; that one takes 79 bytes plus the 560 of the profile, giving 1713. The
        // intent takes 139, giving 1852 for the table, and the table's 73 bytes put the trailer at
        // 1925.
        QCOMPARE(result.indexOf("1 0 obj\n<<", 1000), 1001);
        QCOMPARE(result.indexOf("9 0 obj", 1000), 1074);
        QCOMPARE(result.indexOf("10 0 obj", 1000), 1713);
        QCOMPARE(result.indexOf("xref\n", 1000), 1852);
        QCOMPARE(result.indexOf("trailer", 1000), 1925);
    }

    void startXref_data()
    {
        QTest::addColumn<QByteArray>("pdf");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("missing") << QByteArray("trailer << >>") << qint64(-1);
        QTest::newRow("non-digit") << QByteArray("startxref\nabc") << qint64(-1);
        // Tabs, line ends and blanks may be mixed in front of the number, and the digits stop at
        // the line feed.
        QTest::newRow("white space") << QByteArray("startxref\t\r\n  123\n%%EOF") << qint64(123);
        // A form feed is white space elsewhere in PDF, but parseStartXref does not skip it, so no
        // digit is found where one is expected.
        QTest::newRow("form feed") << QByteArray("startxref\f123") << qint64(-1);
        // The 77 belongs to the later keyword, as it would after an incremental update.
        QTest::newRow("last wins") << QByteArray("startxref\n5\nstartxref\n77\n") << qint64(77);
        // 23 digits do not fit into 64 bits, and the result has to be -1, not some wrapped or
        // clipped number.
        QTest::newRow("overflow") << QByteArray("startxref\n99999999999999999999999") << qint64(-1);
    }

    void startXref()
    {
        QFETCH(QByteArray, pdf);
        QFETCH(qint64, expected);
        QCOMPARE(parseStartXref(pdf), expected);
    }

    void smallHelpers()
    {
        QCOMPARE(pdfLiteralString("a(b)c"), QByteArray("(a\\(b\\)c)"));
        // Five characters, two backslashes and the two outer parentheses make nine.
        QCOMPARE(pdfLiteralString("a(b)c").size(), 9);
        // A line feed goes in unescaped, the backslash is doubled, and the character U+00E9
        // becomes the two UTF-8 bytes c3 a9.
        QCOMPARE(pdfLiteralString(QString("x\\y\n") + QChar(0xe9)), QByteArray("(x\\\\y\n\xc3\xa9)"));
        QCOMPARE(xrefEntry(1001, 0), QByteArray("0000001001 00000 n \n"));
        // Padding does not cut: eleven digits stay whole, and the generation is still filled up to
        // five.
        QCOMPARE(xrefEntry(12345678901LL, 3), QByteArray("12345678901 00003 n \n"));

        long long value = -5;
        int generation = -5;
        QVERIFY(!parseTrailerValue("<< /Size 9 >>", "/Root\\s+(\\d+)\\s+(\\d+)\\s+R", &value, &generation));
        // No match must leave the output at its preset -5.
        QCOMPARE(value, -5LL);
        // The line feed between 12 and 0 is covered by the pattern's \s+, so references broken
        // over two lines are found.
        QVERIFY(parseTrailerValue("<< /Root 12\n0 R >>", "/Root\\s+(\\d+)\\s+(\\d+)\\s+R", &value, &generation));
        QCOMPARE(value, 12LL);
        QCOMPARE(generation, 0);
        // The pattern matches here; it is the conversion of twenty digits that fails. No
        // generation is asked for, so the missing second capture does no harm.
        QVERIFY(!parseTrailerValue("<< /Size 99999999999999999999 >>", "/Size\\s+(\\d+)", &value));
    }

    void removeOutputIntents_data()
    {
        QTest::addColumn<QByteArray>("catalog");
        QTest::addColumn<QByteArray>("expected");
        // The line feed before the key disappears with the entry, so one line feed remains between
        // /Catalog and /Pages. Both references inside the brackets go together.
        QTest::newRow("array") << QByteArray("<<\n/Type /Catalog\n/OutputIntents [5 0 R 6 0 R]\n/Pages 2 0 R\n>>")
                               << QByteArray("<<\n/Type /Catalog\n/Pages 2 0 R\n>>");
        // The entry may also be a single reference to an array kept elsewhere, which has its own
        // pattern.
        QTest::newRow("reference") << QByteArray("<< /Type /Catalog /OutputIntents 7 0 R >>")
                                   << QByteArray("<< /Type /Catalog >>");
        // The byte ff is not valid UTF-8 and would be changed by a conversion through it; Latin-1
        // returns it as it was.
        QTest::newRow("none") << QByteArray("<< /Type /Catalog\xff >>") << QByteArray("<< /Type /Catalog\xff >>");
    }

    void removeOutputIntents()
    {
        QFETCH(QByteArray, catalog);
        QFETCH(QByteArray, expected);
        QCOMPARE(removeExistingOutputIntents(catalog), expected);
    }

    void updateFailures_data()
    {
        QTest::addColumn<QByteArray>("pdf");
        QTest::addColumn<QByteArray>("profile");
        QTest::addColumn<QString>("error");
        const QByteArray good = minimalPdf();
        const QByteArray cmyk = iccProfile(300);
        // A null array means that no profile file is written at all, while the empty but non-null
        // one in the next row makes a file of zero bytes. The two lead to different errors.
        QTest::newRow("profile missing") << good << QByteArray() << "could not read destination ICC profile";
        QTest::newRow("profile empty") << good << QByteArray("") << "destination ICC profile is empty";
        // The signature is in place here, so only the colour space can cause the refusal.
        QTest::newRow("rgb profile") << good << iccProfile(300, "RGB ")
                                     << "destination ICC profile is not a CMYK profile";
        QTest::newRow("not icc") << good << QByteArray(300, 'x') << "destination ICC profile is not a CMYK profile";
        QTest::newRow("no startxref") << QByteArray("%PDF-1.4\n1 0 obj << >> endobj\n") << cmyk
                                      << "PDF startxref was not found";
        // The offset 0 is valid, so parsing gets past startxref and fails at the search for the
        // trailer.
        QTest::newRow("no trailer") << QByteArray("%PDF-1.4\nstartxref\n0\n%%EOF\n") << cmyk
                                    << "PDF trailer dictionary was not found";
        QTest::newRow("no root") << QByteArray("trailer\n<< /Size 3 >>\nstartxref\n0\n") << cmyk
                                 << "PDF trailer does not expose Root/Size references";
        // The trailer is complete but names object 8, which the file does not hold.
        QTest::newRow("no catalog") << QByteArray("trailer\n<< /Size 3 /Root 8 0 R >>\nstartxref\n0\n") << cmyk
                                    << "PDF catalog object could not be parsed";
        // The catalog is found but is an array. No closing mark stands before its endobj, and the
        // opening mark found further on belongs to the trailer.
        QTest::newRow("catalog without dictionary")
            << QByteArray("%PDF\n1 0 obj\n[1 2]\nendobj\ntrailer\n<< /Size 3 /Root 1 0 R >>\nstartxref\n0\n")
            << cmyk << "PDF catalog object could not be parsed";
    }

    void updateFailures()
    {
        QFETCH(QByteArray, pdf);
        QFETCH(QByteArray, profile);
        QFETCH(QString, error);
        const QString pdfPath = mDir.filePath("failure.pdf");
        const QString iccPath = mDir.filePath("failure.icc");
        // The profile of the previous row would otherwise stand in for the one that should be
        // absent.
        QFile::remove(iccPath);
        QVERIFY(writeAll(pdfPath, pdf));
        if (!profile.isNull())
            QVERIFY(writeAll(iccPath, profile));
        QString text;
        QVERIFY(!appendPdfOutputIntent(pdfPath, iccPath, &text));
        QCOMPARE(text, error);
        // A refused update must leave the PDF byte for byte as it was.
        QCOMPARE(readAll(pdfPath), pdf);
        // The same failure with no error pointer must return false without writing through it.
        QVERIFY(!appendPdfOutputIntent(pdfPath, iccPath, nullptr));
    }

    void catalogSearch_data()
    {
        QTest::addColumn<QByteArray>("pdf");
        QTest::addColumn<QByteArray>("expectedHead");
        // "11 0 obj" comes first and must not be taken for the catalog 1 0.
        QTest::newRow("carriage return")
            << QByteArray("%PDF-1.4 11 0 obj\r<< /Type /Other >>\rendobj\r1 0 obj\r<< /Type /Catalog >>\rendobj\r"
                          "trailer\r<< /Size 12 /Root 1 0 R >>\rstartxref\r0\r%%EOF\r")
            << QByteArray("1 0 obj\n<< /Type /Catalog \n/OutputIntents [13 0 R]>>\nendobj\n12 0 obj\n");
        // "112 0 obj" contains "12 0 obj" one byte in, so a plain search would stop at the wrong
        // object. With /Size 40 the profile becomes object 40 and the intent 41.
        QTest::newRow("root 12")
            << QByteArray("%PDF-1.4\n112 0 obj\n<< /A 1 >>\nendobj\n12 0 obj\n<< /Type /Catalog >>\nendobj\n"
                          "trailer\n<< /Size 40 /Root 12 0 R >>\nstartxref\n0\n%%EOF\n")
            << QByteArray("12 0 obj\n<< /Type /Catalog \n/OutputIntents [41 0 R]>>\nendobj\n40 0 obj\n");
    }

    void catalogSearch()
    {
        QFETCH(QByteArray, pdf);
        QFETCH(QByteArray, expectedHead);
        const QString pdfPath = mDir.filePath("search.pdf");
        const QString iccPath = mDir.filePath("search.icc");
        QVERIFY(writeAll(pdfPath, pdf));
        QVERIFY(writeAll(iccPath, iccProfile(200)));
        QString error;
        QVERIFY2(appendPdfOutputIntent(pdfPath, iccPath, &error), qPrintable(error));
        const QByteArray update = readAll(pdfPath).mid(pdf.size());
        QVERIFY2(update.startsWith("\n" + expectedHead), update.left(120).constData());
        // The new /Size is the old one plus two: 40 gives 42 and 12 gives 14. The intent number 41
        // in the expected head tells the two rows apart.
        QVERIFY(update.contains("/Size " + QByteArray::number(expectedHead.contains("41") ? 42 : 14)));
    }

    void trailerKeysSurvive()
    {
        // Adds an /Info reference and an /ID array of hex strings, so keptTrailerEntries has to
        // carry over two kinds of value.
        const QByteArray pdf = minimalPdf("/Info 4 0 R\n/ID [<0a1b> <2c3d>]\n");
        const QString pdfPath = mDir.filePath("keys.pdf");
        // The parentheses in the name must arrive escaped in the intent's strings.
        const QString iccPath = mDir.filePath("we(ird).icc");
        QVERIFY(writeAll(pdfPath, pdf));
        QVERIFY(writeAll(iccPath, iccProfile(256)));
        QVERIFY(appendPdfOutputIntent(pdfPath, iccPath));
        const QByteArray result = readAll(pdfPath);
        QVERIFY(result.contains("/OutputConditionIdentifier (we\\(ird\\)) /Info (we\\(ird\\))"));
        // The old /Size 5 gives profile 5, intent 6 and the new /Size 7. The kept entries follow
        // /Prev in their old order, with line feeds turned into blanks between them.
        QVERIFY(result.contains("<< /Size 7 /Root 1 0 R /Prev " + QByteArray::number(parseStartXref(pdf))
                                + " /Info 4 0 R /ID [<0a1b> <2c3d>] >>\n"));
        QCOMPARE(qpdfCheck(pdfPath), QString());
        const ToolRun info = runTool("pdfinfo", {pdfPath});
        // pdfinfo can name the producer only if the new trailer still refers to object 4.
        QVERIFY2(QString::fromUtf8(info.out).contains(QRegularExpression("Producer:\\s+unit\\n")), info.out.constData());

        // A second run chains to the first update and starts again from
        // the catalog the file began with.
        const qint64 firstXref = parseStartXref(result);
        QVERIFY(appendPdfOutputIntent(pdfPath, iccPath));
        const QByteArray twice = readAll(pdfPath);
        const QByteArray second = twice.mid(result.size());
        QVERIFY(second.contains("/Prev " + QByteArray::number(firstXref) + " /Info 4 0 R"));
        // The second update copies the catalog and must end up with a single entry, not one per
        // run.
        QCOMPARE(second.count("/OutputIntents"), 1);
        // This run starts from /Size 7, so the profile is object 7 and the intent object 8.
        QVERIFY(second.contains("/OutputIntents [8 0 R]"));
        QCOMPARE(qpdfCheck(pdfPath), QString());
    }

    void dotFileProfileName()
    {
        const QString pdfPath = mDir.filePath("dot.pdf");
        // Everything before the last dot is empty for this name, which makes the code fall back to
        // the whole file name.
        const QString iccPath = mDir.filePath(".profile");
        QVERIFY(writeAll(pdfPath, minimalPdf()));
        QVERIFY(writeAll(iccPath, iccProfile(128)));
        QVERIFY(appendPdfOutputIntent(pdfPath, iccPath));
        QVERIFY(readAll(pdfPath).contains("/OutputConditionIdentifier (.profile) /Info (.profile)"));
    }

    void shortWriteRestoresFile()
    {
        const QByteArray pdf = minimalPdf();
        const QString pdfPath = mDir.filePath("short.pdf");
        const QString iccPath = mDir.filePath("big.icc");
        QVERIFY(writeAll(pdfPath, pdf));
        // At 64 KiB the profile alone is far larger than the 1000 bytes the limit below leaves
        // free.
        QVERIFY(writeAll(iccPath, iccProfile(64 * 1024)));

        // A file size limit just past the PDF makes the append fall short.
        struct rlimit old;
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error that
        // the code under test can handle.
        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limited = old;
        // Only the soft limit is lowered; the hard limit stays, so the old value can be set again
        // afterwards.
        limited.rlim_cur = rlim_t(pdf.size() + 1000);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        QString error;
        const bool ok = appendPdfOutputIntent(pdfPath, iccPath, &error);
        // Limit and handler are put back before the checks, because a failing check leaves the
        // function at once and later tests need to write larger files.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(!ok);
        QCOMPARE(error, QString("could not write complete PDF OutputIntent update"));
        // The part that did get written must have been cut off again.
        QCOMPARE(readAll(pdfPath), pdf);
    }

    // ---- the plugin through the manager ---------------------------------

    void identity()
    {
        LineContext context;
        ExportPlugins plugins(&context, {"export_pdf"});
        const auto *info = plugins.info(PdfId);
        QVERIFY(info);
        // The state is read from the list that was handed to loadPlugins, so it shows the outcome
        // of loading and not just of the scan.
        QCOMPARE(int(info->state), int(PluginManager::Loaded));
        QCOMPARE(QFileInfo(info->libraryPath).fileName(), QString("orvo_plugin_export_pdf.so"));
        QCOMPARE(info->manifest.name, QString("PDF Export"));
        QCOMPARE(info->manifest.version, QString("1.0.0"));
        QCOMPARE(info->manifest.type, QString("export"));
        QCOMPARE(info->manifest.apiVersion, QString("1.0"));
        QCOMPARE(info->manifest.vendor, QString("ORVO"));
        QCOMPARE(info->manifest.license, QString("GPLv3"));
        QCOMPARE(info->manifest.description, QString("Exports label documents to vector PDF using Qt print engine."));
        QCOMPARE(info->manifest.platforms, QStringList({"linux", "macos", "windows"}));
        // The manifest names three capabilities, while the loaded plugin reports five further
        // down; both lists are fixed by this test.
        QCOMPARE(info->manifest.capabilities, QStringList({"pdf", "vector", "multi-page"}));
        QVERIFY(info->manifest.dependencies.isEmpty());
        QCOMPARE(info->manifest.binary.value("macos"), QString("liborvo_plugin_export_pdf.dylib"));
        QCOMPARE(info->manifest.binary.value("windows"), QString("orvo_plugin_export_pdf.dll"));

        QObject *object = plugins.object(PdfId);
        QVERIFY(object);
        QCOMPARE(object->metaObject()->className(), "PdfExportPlugin");
        // These casts go by the interface identifier strings, the way qobject_cast finds an
        // interface across a library boundary.
        QCOMPARE(object->qt_metacast(ORVO_IPLUGIN_IID) != nullptr, true);
        QCOMPARE(object->qt_metacast(ORVO_IEXPORTPLUGIN_IID) != nullptr, true);
        IExportPlugin *plugin = plugins.exporter(PdfId);
        QVERIFY(plugin);
        QCOMPARE(plugin->id(), PdfId);
        QCOMPARE(plugin->name(), QString("PDF Export"));
        QCOMPARE(plugin->version(), QString("1.0.0"));
        QCOMPARE(plugin->type(), QString("export"));
        QCOMPARE(plugin->capabilities(),
                 QStringList({"pdf", "vector", "multi-page", "icc-metadata-contract", "pdf-output-intent"}));
        QCOMPARE(plugin->supportedFormats(), QStringList({"PDF"}));
        // Loading must log exactly one line, which also shows that looking up the object does not
        // initialize it a second time.
        QCOMPARE(context.log.lines, QStringList({"info: PDF export plugin initialized."}));
        // Pointers taken from the plugins must not be used after this call; only the log is read.
        plugins.manager().unloadAll();
        QCOMPARE(context.log.lines.last(), QString("info: PDF export plugin shut down."));
    }

    void pages_data()
    {
        QTest::addColumn<QVariantMap>("options");
        QTest::addColumn<int>("pages");
        QTest::newRow("default") << QVariantMap() << 1;
        QTest::newRow("three") << QVariantMap({{"nCopies", 3}}) << 3;
        QTest::newRow("zero") << QVariantMap({{"nCopies", 0}}) << 1;
        QTest::newRow("negative") << QVariantMap({{"nCopies", -3}}) << 1;
        // The text converts to 0, which the exporter raises to one copy.
        QTest::newRow("not a number") << QVariantMap({{"nCopies", "many"}}) << 1;
        // The page holds one label. Starting at item 1 leaves the first sheet without a label, and
        // the two copies take the second and third, so three pages are expected.
        QTest::newRow("start item") << QVariantMap({{"nCopies", 2}, {"startItem", 1}}) << 3;
        QTest::newRow("outlines, marks")
            << QVariantMap({{"printOutlines", true}, {"printCropMarks", "true"}, {"other", 5}}) << 1;
    }

    void pages()
    {
        QFETCH(QVariantMap, options);
        QFETCH(int, pages);
        LineContext context;
        ExportPlugins plugins(&context, {"export_pdf"});
        IExportPlugin *plugin = plugins.exporter(PdfId);
        QVERIFY(plugin);
        // The size is 62 x 29 mm in points: 62 / 25.4 * 72 is 175.748, and 29 mm gives 82.205.
        auto document = makeDocument(175.748, 82.205);
        ExportSettings settings;
        // The PDF exporter reads only the options, so a foreign format name, a low resolution and
        // another label size must not affect the page.
        settings.format = "SVG";
        settings.dpi = 72;
        settings.labelSizeMm = QSizeF(10, 10);
        settings.options = options;
        // The folders new and nested do not exist when the first row runs, so the export has to
        // create both.
        const QString path = mDir.filePath(QString("new/nested/%1.pdf").arg(QTest::currentDataTag()));
        // Drops the line logged while the plugin was loaded, so the comparison sees the export
        // alone.
        context.log.lines.clear();
        QVERIFY(plugin->exportDocument(*document, settings, path));
        QCOMPARE(context.log.lines, QStringList({"info: PDF export written: " + path}));
        QCOMPARE(qpdfCheck(path), QString());
        const QString info = QString::fromUtf8(runTool("pdfinfo", {path}).out);
        QVERIFY2(info.contains(QRegularExpression(QString("Pages:\\s+%1\\n").arg(pages))), qPrintable(info));
        // The page is the label to 0.01 mm, not rounded to whole points.
        QVERIFY2(info.contains(QRegularExpression("Page size:\\s+175.748 x 82.205 pts")), qPrintable(info));
        QVERIFY(runTool("pdftotext", {path, "-"}).exitCode == 0);
    }

    void iccLog_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QByteArray>("profile");
        QTest::addColumn<QString>("line");
        const QString missing = mDir.filePath("missing.icc");
        const QString rgb = mDir.filePath("rgb.icc");
        // With no destination nothing is tried, and the log gives a fixed reason in place of an
        // error from the update.
        QTest::newRow("source only") << "/p/src.icc" << QString() << QByteArray()
                                     << "PDF export ICC metadata contract: source=/p/src.icc destination=not set. "
                                        "OutputIntent was not embedded: no destination ICC profile selected";
        QTest::newRow("missing destination")
            << QString() << missing << QByteArray()
            << "PDF export ICC metadata contract: source=sRGB/default destination=" + missing
                + ". OutputIntent was not embedded: could not read destination ICC profile";
        // Three blanks are not an empty path, so the exporter tries to read such a file and
        // reports that it could not.
        QTest::newRow("spaces") << QString() << "   " << QByteArray()
                                << "PDF export ICC metadata contract: source=sRGB/default destination=   . "
                                   "OutputIntent was not embedded: could not read destination ICC profile";
        // A source named %2 shows that all three values are filled in at once. Filling them in one
        // after another would replace this %2 with the destination.
        QTest::newRow("rgb profile") << "%2" << rgb << iccProfile(400, "RGB ")
                                     << "PDF export ICC metadata contract: source=%2 destination=" + rgb
                                         + ". OutputIntent was not embedded: destination ICC profile is not a CMYK "
                                           "profile";
    }

    void iccLog()
    {
        QFETCH(QString, source);
        QFETCH(QString, destination);
        QFETCH(QByteArray, profile);
        QFETCH(QString, line);
        // Rows with no profile bytes write nothing, so their destination does not exist.
        if (!profile.isEmpty())
            QVERIFY(writeAll(destination, profile));
        LineContext context;
        ExportPlugins plugins(&context, {"export_pdf"});
        IExportPlugin *plugin = plugins.exporter(PdfId);
        QVERIFY(plugin);
        auto document = makeDocument(100, 50);
        ExportSettings settings;
        settings.options = {{"sourceIccPath", source}, {"destinationIccPath", destination}};
        const QString path = mDir.filePath("icc-log.pdf");
        context.log.lines.clear();
        // The export must succeed in each row, although no intent can be embedded.
        QVERIFY(plugin->exportDocument(*document, settings, path));
        QCOMPARE(context.log.lines, QStringList({"info: " + line, "info: PDF export written: " + path}));
        // The finished PDF must hold no trace of an intent, and the line below asks that its
        // startxref can still be read.
        QVERIFY(!readAll(path).contains("/OutputIntents"));
        QCOMPARE(parseStartXref(readAll(path)) >= 0, true);
    }

    void outputIntentEmbedded()
    {
        const QString icc = mDir.filePath("press-cmyk.icc");
        const QByteArray profile = iccProfile(3000);
        QVERIFY(writeAll(icc, profile));
        LineContext context;
        ExportPlugins plugins(&context, {"export_pdf"});
        IExportPlugin *plugin = plugins.exporter(PdfId);
        QVERIFY(plugin);
        // Two labels fit on a sheet, so the three copies set below need two pages.
        auto document = makeDocument(200, 100, 2, 1);
        ExportSettings settings;
        settings.options = {{"destinationIccPath", icc}, {"nCopies", 3}};
        const QString path = mDir.filePath("intent.pdf");
        context.log.lines.clear();
        QVERIFY(plugin->exportDocument(*document, settings, path));
        QCOMPARE(context.log.lines, QStringList({"info: PDF export embedded destination ICC OutputIntent: " + icc,
                                                 "info: PDF export written: " + path}));
        QCOMPARE(qpdfCheck(path), QString());
        const QString info = QString::fromUtf8(runTool("pdfinfo", {path}).out);
        // The page count and the producer are still found after the update, so the appended
        // trailer leads on to the printed objects.
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+2\\n")), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression("Producer:\\s+\\S")), qPrintable(info));

        const QString trailer = QString::fromUtf8(runTool("qpdf", {"--show-object=trailer", path}).out);
        // /Prev shows that the trailer in force is the appended one. From here the test follows
        // the references as a reader would: trailer, catalog, intent, profile stream.
        QVERIFY2(trailer.contains("/Prev"), qPrintable(trailer));
        const QRegularExpressionMatch root = QRegularExpression("/Root (\\d+) (\\d+) R").match(trailer);
        QVERIFY2(root.hasMatch(), qPrintable(trailer));
        const QString catalog = QString::fromUtf8(
            runTool("qpdf", {QString("--show-object=%1,%2").arg(root.captured(1), root.captured(2)), path}).out);
        // qpdf prints arrays with blanks inside the brackets. The pattern allows one reference
        // only, so a second intent would fail here.
        const QRegularExpressionMatch intents =
            QRegularExpression("/OutputIntents \\[ (\\d+) 0 R \\]").match(catalog);
        QVERIFY2(intents.hasMatch(), qPrintable(catalog));
        const QString intent =
            QString::fromUtf8(runTool("qpdf", {"--show-object=" + intents.captured(1), path}).out);
        QVERIFY2(intent.contains("/S /GTS_PDFX") && intent.contains("/OutputConditionIdentifier (press-cmyk)"),
                 qPrintable(intent));
        const QRegularExpressionMatch stream = QRegularExpression("/DestOutputProfile (\\d+) 0 R").match(intent);
        QVERIFY(stream.hasMatch());
        // The profile is stored without a filter, so the raw stream must equal the file byte for
        // byte. This also tests /Length.
        const ToolRun data =
            runTool("qpdf", {"--show-object=" + stream.captured(1), "--raw-stream-data", path});
        QCOMPARE(data.exitCode, 0);
        QCOMPARE(data.out, profile);
    }

    void noOutput()
    {
        LineContext context;
        ExportPlugins plugins(&context, {"export_pdf"});
        IExportPlugin *plugin = plugins.exporter(PdfId);
        QVERIFY(plugin);
        auto document = makeDocument(100, 50);
        // A folder where the file should go: the printer cannot write it.
        const QString path = mDir.filePath("taken.pdf");
        QVERIFY(QDir().mkpath(path));
        context.log.lines.clear();
        // The pages are printed to a temporary file beside the folder, and the export fails when
        // that file should take the folder's name.
        QVERIFY(!plugin->exportDocument(*document, ExportSettings(), path));
        QCOMPARE(context.log.lines, QStringList({"error: PDF export produced no output."}));
        // The hidden temporary file must be gone after the failure. Files only are listed, as the
        // folder itself remains.
        QCOMPARE(QDir(mDir.path()).entryList({".taken.pdf*"}, QDir::Files | QDir::Hidden), QStringList());

        // A file in the way of the output folder.
        QVERIFY(writeAll(mDir.filePath("blocker"), "x"));
        context.log.lines.clear();
        // A folder cannot be made below a plain file, so the export stops before it creates
        // anything.
        QVERIFY(!plugin->exportDocument(*document, ExportSettings(), mDir.filePath("blocker/sub/a.pdf")));
        QCOMPARE(context.log.lines, QStringList({"error: Could not create PDF export directory."}));
    }

    // The host hears of every page and may stop the job: a cancelled export
    // leaves neither its file nor a temporary one, and an earlier file of
    // that name stays as it was. A completed export replaces it, keeping its
    // permissions.
    void cancel()
    {
        LineContext context;
        ExportPlugins plugins(&context, {"export_pdf"});
        IExportPlugin *plugin = plugins.exporter(PdfId);
        QVERIFY(plugin);
        auto document = makeDocument(100, 50);
        ExportSettings settings;
        settings.options = {{"nCopies", 3}};
        QTemporaryDir folder;
        const QString out = folder.filePath("label.pdf");
        // The short text serves as the earlier export and shows at once whether the file was
        // touched.
        QVERIFY(writeAll(out, "earlier"));
        // Hidden files are listed as well, because the temporary file's name starts with a dot.
        const auto files = [&folder] { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); };

        QList<QPair<int, int>> steps;
        // The host is asked once before the first page and once after each, so refusing at stopAt
        // gives stopAt + 1 calls. The value 3 refuses after the last page, when the printing is
        // done, and must still count as cancelled.
        for (int stopAt : {0, 1, 2, 3}) {
            steps.clear();
            context.onProgress = [&steps, stopAt](int done, int total) {
                steps.append({done, total});
                return done < stopAt;
            };
            context.log.lines.clear();
            QVERIFY(!plugin->exportDocument(*document, settings, out));
            QCOMPARE(steps.size(), stopAt + 1);
            QCOMPARE(context.log.lines, QStringList{"info: PDF export cancelled: " + out + " was not written."});
            QCOMPARE(files(), QStringList{"label.pdf"});
            QCOMPARE(readAll(out), QByteArray("earlier"));
            // The same refusal under a name that does not exist yet must not create it.
            QVERIFY(!plugin->exportDocument(*document, settings, folder.filePath("new.pdf")));
            QCOMPARE(files(), QStringList{"label.pdf"});
        }

        steps.clear();
        context.onProgress = [&steps](int done, int total) {
            steps.append({done, total});
            return true;
        };
        // A set of permissions chosen here can be told from what a new file would get by default.
        QVERIFY(QFile::setPermissions(out, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        const QFile::Permissions chosen = QFile::permissions(out);
        context.log.lines.clear();
        QVERIFY(plugin->exportDocument(*document, settings, out));
        // The callback refers to the local steps, so it is taken off the context once the export
        // has returned.
        context.onProgress = nullptr;
        // Three pages give four reports, from 0 of 3 up to 3 of 3, with none left out or repeated.
        QCOMPARE(steps, (QList<QPair<int, int>>{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));
        QCOMPARE(context.log.lines, QStringList({"info: PDF export written: " + out}));
        QCOMPARE(files(), QStringList{"label.pdf"});
        QCOMPARE(QFile::permissions(out), chosen);
        QCOMPARE(qpdfCheck(out), QString());
        const QString info = QString::fromUtf8(runTool("pdfinfo", {out}).out);
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+3\\n")), qPrintable(info));
    }

    void withoutLogger()
    {
        LineContext context(false);
        ExportPlugins plugins(&context, {"export_pdf"});
        IExportPlugin *plugin = plugins.exporter(PdfId);
        QVERIFY(plugin);
        // Starts the plugin again with no context at all; the export must still write a complete
        // file with nobody to log to or ask about progress.
        QVERIFY(plugin->initialize(nullptr));
        auto document = makeDocument(100, 50);
        const QString path = mDir.filePath("quiet.pdf");
        QVERIFY(plugin->exportDocument(*document, ExportSettings(), path));
        QCOMPARE(qpdfCheck(path), QString());
        plugin->shutdown();
    }
};

ORVO_TEST_MAIN(TestExportPdf)
#include "tst_export_pdf.moc"
