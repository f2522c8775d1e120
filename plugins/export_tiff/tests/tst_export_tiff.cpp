/*
 * Tests the TIFF plugin from outside: it is loaded as a library through the plugin harness, run
 * through IExportPlugin, and judged by the files on disk and the lines in the log. initTestCase
 * loads the plugin once and the test slots share it, along with one log that exportTo empties
 * before each export. The log checks therefore compare the complete output of the latest export.
 * External tiffinfo and pngcheck runs inspect the files independently of Qt's own readers.
 */
#include "plugins/export_pdf/tests/ExportPluginHarness.h"
#include "tests/support/TestMain.h"

#include <QImage>
#include <QRegularExpression>

using namespace orvo::plugins;
using namespace orvo::test;

namespace {

const QString TiffId = QStringLiteral("com.orvo.plugins.export.tiff");

// A failed run returns its error text in place of the report, so the caller's contains() check
// fails and prints the reason.
QString tiffInfo(const QString &path)
{
    const ToolRun run = runTool("tiffinfo", {path});
    return run.exitCode == 0 ? QString::fromUtf8(run.out) : QString("tiffinfo failed: ") + run.err;
}

// Folders are listed too, so a stray one would show up in a comparison. Sorting by name gives the
// order in which the expected lists are written.
QStringList files(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestExportTiff : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;
    // Declared before mPlugins and so destroyed after it, because the loaded plugins log to this
    // context.
    LineContext mContext;
    std::unique_ptr<ExportPlugins> mPlugins;
    // Set by initTestCase and used by exportTo; it is of no use once cleanupTestCase has unloaded
    // the plugins.
    IExportPlugin *mPlugin = nullptr;

    bool exportTo(const vestra::model::Model &document, const QString &path, const QString &format, int dpi,
                  const QVariantMap &options = {})
    {
        ExportSettings settings;
        settings.format = format;
        settings.dpi = dpi;
        // The TIFF exporter takes its page size from the document, so these 5 mm have no influence
        // on the expected pixel sizes.
        settings.labelSizeMm = QSizeF(5, 5);
        settings.options = options;
        // Drops the lines of earlier exports, which lets tests compare the whole log and index
        // into it from 0.
        mContext.log.lines.clear();
        return mPlugin->exportDocument(document, settings, path);
    }

private slots:
    void initTestCase()
    {
        mPlugins = std::make_unique<ExportPlugins>(&mContext, QStringList{"export_tiff"});
        mPlugin = mPlugins->exporter(TiffId);
        QVERIFY(mPlugin);
    }

    // Compares the manifest data with what the loaded object reports about itself; name, version,
    // type and capabilities have to agree on both sides. Qt runs test slots in declaration order,
    // and this one has to stay ahead of those that export, since it reads the line logged at
    // loading.
    void identity()
    {
        const auto *info = mPlugins->info(TiffId);
        QVERIFY(info);
        QCOMPARE(QFileInfo(info->libraryPath).fileName(), QString("orvo_plugin_export_tiff.so"));
        QCOMPARE(info->manifest.name, QString("TIFF Export"));
        QCOMPARE(info->manifest.version, QString("1.0.0"));
        QCOMPARE(info->manifest.type, QString("export"));
        QCOMPARE(info->manifest.apiVersion, QString("1.0"));
        QCOMPARE(info->manifest.vendor, QString("ORVO"));
        QCOMPARE(info->manifest.license, QString("GPLv3"));
        QCOMPARE(info->manifest.description,
                 QString("Exports label documents to high-resolution TIFF or PNG raster images for RIP input."));
        QCOMPARE(info->manifest.platforms, QStringList({"linux", "macos", "windows"}));
        QCOMPARE(info->manifest.capabilities, QStringList({"tiff", "png", "raster", "high-dpi"}));
        QVERIFY(info->manifest.dependencies.isEmpty());
        QCOMPARE(info->manifest.binary.value("macos"), QString("liborvo_plugin_export_tiff.dylib"));
        QCOMPARE(info->manifest.binary.value("windows"), QString("orvo_plugin_export_tiff.dll"));

        QObject *object = mPlugins->object(TiffId);
        QCOMPARE(object->metaObject()->className(), "TiffExportPlugin");
        // qt_metacast returns null for an interface the class does not declare to Qt, so both IDs
        // must be known to the object.
        QVERIFY(object->qt_metacast(ORVO_IPLUGIN_IID));
        QVERIFY(object->qt_metacast(ORVO_IEXPORTPLUGIN_IID));
        QCOMPARE(mPlugin->id(), TiffId);
        QCOMPARE(mPlugin->name(), QString("TIFF Export"));
        QCOMPARE(mPlugin->version(), QString("1.0.0"));
        QCOMPARE(mPlugin->type(), QString("export"));
        QCOMPARE(mPlugin->capabilities(), QStringList({"tiff", "png", "raster", "high-dpi"}));
        QCOMPARE(mPlugin->supportedFormats(), QStringList({"TIFF", "TIFF_600", "TIFF_1200", "PNG"}));
        // value(0) gives an empty string on an empty log, which makes a missing line a failed
        // comparison instead of an assertion.
        QCOMPARE(mContext.log.lines.value(0), QString("info: TIFF export plugin initialized."));
    }

    // The resolution column is the expected result, dpi the caller's wish. Rows cover names in
    // lower case, names that fix the resolution against another dpi, the default of 600 for a dpi
    // below 1, and an unknown name that is written as TIFF at the caller's dpi.
    void formats_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<bool>("png");
        QTest::addColumn<int>("resolution");
        QTest::newRow("tiff_1200 lower case") << "tiff_1200" << 300 << false << 1200;
        QTest::newRow("TIFF_600") << "TIFF_600" << 100 << false << 600;
        QTest::newRow("png lower case, no dpi") << "png" << 0 << true << 600;
        QTest::newRow("PNG 150") << "PNG" << 150 << true << 150;
        QTest::newRow("JPEG") << "JPEG" << 150 << false << 150;
        QTest::newRow("empty, negative dpi") << "" << -1 << false << 600;
    }

    void formats()
    {
        QFETCH(QString, format);
        QFETCH(int, dpi);
        QFETCH(bool, png);
        QFETCH(int, resolution);
        auto document = makeDocument(36, 18);
        // The formats folder does not exist before the first row, so the exporter has to create
        // it. The .tif suffix is used for the PNG rows as well.
        const QString path = mDir.filePath(QString("formats/%1.tif").arg(QTest::currentDataTag()));
        QVERIFY(exportTo(*document, path, format, dpi));
        QCOMPARE(mContext.log.lines, QStringList({"info: TIFF export page 0 written: " + path}));
        // The document is 36 x 18 points, half an inch by a quarter, so 1200 dpi gives 600 x 300
        // pixels and 150 dpi gives 75 x 38, as 37.5 rounds up.
        const int width = qRound(36.0 * resolution / 72);
        const int height = qRound(18.0 * resolution / 72);
        const QByteArray data = readAll(path);
        if (png) {
            QVERIFY(data.startsWith("\x89PNG"));
            // The format is named because the file ends in .tif although it holds PNG data.
            const QImage image(path, "PNG");
            QCOMPARE(image.size(), QSize(width, height));
            QCOMPARE(image.dotsPerMeterX(), qRound(resolution * 39.3701));
        } else {
            const QString info = tiffInfo(path);
            QVERIFY2(info.contains(QString("Image Width: %1 Image Length: %2").arg(width).arg(height)),
                     qPrintable(info));
            QVERIFY2(info.contains(QString("Resolution: %1, %1 pixels/inch").arg(resolution)), qPrintable(info));
            QVERIFY2(info.contains("Compression Scheme: LZW"), qPrintable(info));
        }
    }

    // Checks fractional sizes and the stored resolution: 175.748 pt at 300 dpi is 732.28 pixels
    // and goes down to 732, while 82.205 pt is 342.52 and goes up to 343.
    void labelAt300Dpi()
    {
        auto document = makeDocument(175.748, 82.205);
        const QString path = mDir.filePath("label.tif");
        // A count of 0 is raised to 1, so there is one page and the file keeps its plain name.
        QVERIFY(exportTo(*document, path, "TIFF", 300, {{"nCopies", 0}}));
        const QString info = tiffInfo(path);
        QVERIFY2(info.contains("Image Width: 732 Image Length: 343"), qPrintable(info));
        QVERIFY2(info.contains("Resolution: 300, 300 pixels/inch"), qPrintable(info));
        const QImage image(path);
        // 300 dpi times 39.3701 inches per metre is 11811.03, stored as 11811.
        QCOMPARE(image.dotsPerMeterX(), 11811);
        QCOMPARE(image.dotsPerMeterY(), 11811);
        // White page, the box in its middle.
        QCOMPARE(image.pixelColor(2, 2), QColor(Qt::white));
        QCOMPARE(image.pixelColor(366, 171), QColor(0, 0, 128));
    }

    void pngIsCompressed()
    {
        // An A4 page at 300 dpi: 34 MB as raw pixels.
        auto document = makeDocument(595.276, 841.89);
        const QString png = mDir.filePath("a4.png");
        const QString tif = mDir.filePath("a4.tif");
        QVERIFY(exportTo(*document, png, "PNG", 300));
        QVERIFY(exportTo(*document, tif, "TIFF", 300));
        // The limit is 1 MiB, far below the raw size, so a PNG stored without compression fails
        // here.
        QVERIFY2(QFileInfo(png).size() < 1024 * 1024, qPrintable(QString::number(QFileInfo(png).size())));
        const ToolRun check = runTool("pngcheck", {png});
        QVERIFY2(check.exitCode == 0, check.out.constData());
        // Lossless: the same pixels as the TIFF of the page.
        const QImage fromPng = QImage(png).convertToFormat(QImage::Format_ARGB32);
        // Both images are brought to one format first, so the comparison is about pixels and not
        // about what each reader returns.
        const QImage fromTiff = QImage(tif).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(fromPng.size(), QSize(2480, 3508));
        QVERIFY(fromPng == fromTiff);
    }

    // Each copy fills a page of its own here, so the copies column is also the number of files.
    // One page keeps the given name; several get a four-digit number counted from 1, and a name
    // without suffix gains .tiff.
    void pageNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("copies");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("one page") << "a.tif" << "TIFF" << 1 << QStringList({"a.tif"});
        QTest::newRow("three pages") << "a.tif" << "TIFF" << 3
                                     << QStringList({"a_0001.tif", "a_0002.tif", "a_0003.tif"});
        QTest::newRow("no suffix") << "a" << "TIFF" << 2 << QStringList({"a_0001.tiff", "a_0002.tiff"});
        QTest::newRow("png into tiff names") << "p.tiff" << "PNG" << 2 << QStringList({"p_0001.tiff", "p_0002.tiff"});
    }

    void pageNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, format);
        QFETCH(int, copies);
        QFETCH(QStringList, expected);
        QTemporaryDir out;
        auto document = makeDocument(20, 10);
        // A fresh folder for each row makes the listing below show the files of this export alone.
        QVERIFY(exportTo(*document, out.filePath(name), format, 72, {{"nCopies", copies}}));
        QCOMPARE(files(out.path()), expected);
        QStringList lines;
        // Log lines count pages from 0 while file names count from 1: page 0 belongs to
        // a_0001.tif.
        for (int i = 0; i < expected.size(); ++i)
            lines << QString("info: TIFF export page %1 written: %2").arg(i).arg(out.filePath(expected.at(i)));
        QCOMPARE(mContext.log.lines, lines);
        // Compared in both directions: PNG rows need the PNG signature even in .tiff files, and
        // TIFF rows must not have it.
        for (const QString &file : expected)
            QCOMPARE(readAll(out.filePath(file)).startsWith("\x89PNG"), format == "PNG");
    }

    // At 144 dpi the 40 x 20 point page has 80 x 40 pixels, so (40, 20) is the centre, covered by
    // the opaque box, and (1, 1) is bare background.
    void transparentBackground()
    {
        auto document = makeDocument(40, 20);
        const QString path = mDir.filePath("clear.tif");
        QVERIFY(exportTo(*document, path, "TIFF", 144, {{"whiteBackground", false}}));
        const QImage image(path);
        QVERIFY(image.hasAlphaChannel());
        QCOMPARE(image.pixelColor(1, 1).alpha(), 0);
        QCOMPARE(image.pixelColor(40, 20).alpha(), 255);
    }

    void iccTransform()
    {
        auto document = makeDocument(20, 10);
        const QString path = mDir.filePath("icc.tif");
        // A destination of blanks must behave like none, leaving just the page line in the log.
        QVERIFY(exportTo(*document, path, "TIFF", 72, {{"destinationIccPath", "   "}}));
        QCOMPARE(mContext.log.lines, QStringList({"info: TIFF export page 0 written: " + path}));

        QVERIFY(exportTo(*document, path, "TIFF", 72, {{"destinationIccPath", "/profiles/press.icc"}}));
        // At least one ICC message has to come before the page line, because the transform runs
        // before the file is written.
        QVERIFY2(mContext.log.lines.size() >= 2, qPrintable(mContext.log.lines.join('\n')));
        QVERIFY(mContext.log.lines.first().startsWith("info: TIFF export ICC: Applied ICC CMYK preview transform "
                                                      "using "));
        for (const QString &line : mContext.log.lines.mid(0, mContext.log.lines.size() - 1))
            QVERIFY2(line.startsWith("info: TIFF export ICC: "), qPrintable(line));
        QCOMPARE(mContext.log.lines.last(), "info: TIFF export page 0 written: " + path);
    }

    // A folder with the name of the output file is used to make a write fail, since a file cannot
    // be opened over it.
    void writeFailures()
    {
        QTemporaryDir out;
        auto document = makeDocument(20, 10);

        // The TIFF target is taken by a folder: the page goes to PNG.
        QVERIFY(QDir().mkpath(out.filePath("a.tif")));
        QVERIFY(exportTo(*document, out.filePath("a.tif"), "TIFF", 72));
        QCOMPARE(mContext.log.lines, QStringList({"info: TIFF format unavailable, falling back to PNG.",
                                                  "info: TIFF export page 0 written: " + out.filePath("a.tif")}));
        QVERIFY(readAll(out.filePath("a.png")).startsWith("\x89PNG"));

        // The second of three pages cannot be written at all; the others are.
        QVERIFY(QDir().mkpath(out.filePath("b_0002.tif")));
        QVERIFY(QDir().mkpath(out.filePath("b_0002.png")));
        // The middle page fails both as TIFF and as PNG, so the export returns false. The four log
        // lines show that the loop went on: page 0 written, fallback tried, error, page 2 written.
        QVERIFY(!exportTo(*document, out.filePath("b.tif"), "TIFF", 72, {{"nCopies", 3}}));
        QCOMPARE(mContext.log.lines.size(), 4);
        QCOMPARE(mContext.log.lines.at(0), "info: TIFF export page 0 written: " + out.filePath("b_0001.tif"));
        QCOMPARE(mContext.log.lines.at(1), QString("info: TIFF format unavailable, falling back to PNG."));
        QVERIFY2(mContext.log.lines.at(2).startsWith("error: Could not write raster export: "),
                 qPrintable(mContext.log.lines.at(2)));
        QCOMPARE(mContext.log.lines.at(3), "info: TIFF export page 2 written: " + out.filePath("b_0003.tif"));
        QVERIFY(tiffInfo(out.filePath("b_0001.tif")).contains("LZW"));
        QVERIFY(tiffInfo(out.filePath("b_0003.tif")).contains("LZW"));

        // A PNG that cannot be written has no fallback.
        QVERIFY(QDir().mkpath(out.filePath("c.png")));
        QVERIFY(!exportTo(*document, out.filePath("c.png"), "PNG", 72));
        // A single line proves that no fallback message was logged before the error.
        QCOMPARE(mContext.log.lines.size(), 1);
        QVERIFY(mContext.log.lines.at(0).startsWith("error: Could not write raster export: "));
    }

    // Covers the exits without output: a page of no height, a page image over the memory limit,
    // and a folder that cannot be created.
    void geometryFailures()
    {
        QTemporaryDir out;
        auto flat = makeDocument(40, 0);
        QVERIFY(!exportTo(*flat, out.filePath("flat.tif"), "TIFF", 72));
        QCOMPARE(mContext.log.lines, QStringList({"error: TIFF export: label has no page geometry."}));

        // 2000 x 1000 inches at 1200 dpi cannot be held in memory.
        auto huge = makeDocument(144000, 72000);
        // TIFF_1200 sets the resolution despite the dpi of 0. At 2400000 x 1200000 pixels and 4
        // bytes each, a page needs about 11.5 TB, over the 2 GiB limit, and both copies report it
        // because the loop continues.
        QVERIFY(!exportTo(*huge, out.filePath("huge.tif"), "TIFF_1200", 0, {{"nCopies", 2}}));
        QCOMPARE(mContext.log.lines,
                 QStringList({"error: Could not allocate raster page 0 (2400000 x 1200000 pixels).",
                              "error: Could not allocate raster page 1 (2400000 x 1200000 pixels)."}));
        // Has to run before the blocker file is written below, as it expects an empty folder.
        QCOMPARE(files(out.path()), QStringList());

        QVERIFY(writeAll(out.filePath("blocker"), "x"));
        // A plain file stands where a folder is needed. The flat document also shows the order of
        // checks: the folder is tried before the geometry, so just the folder error appears.
        QVERIFY(!exportTo(*flat, out.filePath("blocker/x/a.tif"), "TIFF", 72));
        QCOMPARE(mContext.log.lines, QStringList({"error: Could not create TIFF export directory."}));
    }

    // Clearing first leaves the log to the unloading alone, which must yield exactly the shutdown
    // line.
    void cleanupTestCase()
    {
        mContext.log.lines.clear();
        mPlugins->manager().unloadAll();
        QCOMPARE(mContext.log.lines, QStringList({"info: TIFF export plugin shut down."}));
    }
};

ORVO_TEST_MAIN(TestExportTiff)
#include "tst_export_tiff.moc"
