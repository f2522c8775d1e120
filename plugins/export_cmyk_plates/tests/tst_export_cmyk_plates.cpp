/*
 * Runs the CMYK plate export through a fixture that loads the plugin, then checks what lands on
 * disk and in the log. One test follows coloured boxes to the four plates and the manifest; the
 * others cover TIFF output, a sheet of several labels, the choice of resolution and the failure
 * paths. Results are examined by reading pixels back, with pngcheck and tiffinfo, and with jq
 * queries on the manifest. The tests share one fixture, so the log is cleared before each one and
 * each export gets its own folder name.
 */
#include "plugins/export_prepress_common/tests/PrepressTestSupport.h"
#include "tests/support/TestMain.h"

#include <QImageReader>

using namespace orvo::plugins;
using namespace orvo::test;

namespace {

const QString CmykId = QStringLiteral("com.orvo.plugins.export.cmyk-plates");

// On a grey image red, green and blue are equal, so the red value alone is the ink byte.
int grey(const QString &path, int x, int y)
{
    return QImage(path).pixelColor(x, y).red();
}

} // namespace

class TestExportCmykPlates : public QObject
{
    Q_OBJECT

    ExporterFixture mFx;

private slots:
    void initTestCase() { QVERIFY(mFx.load({"export_cmyk_plates"}, CmykId)); }

    // Qt Test calls this before each test function and each data row, so the exact log comparisons
    // see only the lines of their own run.
    void init() { mFx.context.log.lines.clear(); }

    void redAndBlackBoxes()
    {
        auto document = singleLabel(50, 30);
        addBox(*document, 5, 5, 15, 20, QColor(255, 0, 0));
        addBox(*document, 30, 5, 15, 20, QColor(0, 0, 0));
        const QString folder = mFx.dir.filePath("boxes");
        // The made-up profile path must not stop the export and must reach the manifest unchanged.
        // The unknown mode option must have no effect.
        QVERIFY(mFx.run(*document, "CMYK_PLATES_PNG", 300,
                         {{"sourceIccPath", "/no/such/source.icc"}, {"renderingIntent", "perceptual"},
                          {"blackPointCompensation", false}, {"mode", "ignored"}},
                         folder));
        // entryList sorts by name, so the manifest comes first and k precedes m. Comparing the
        // full list also proves that no extra file is left behind.
        QCOMPARE(QDir(folder).entryList(QDir::Files),
                 (QStringList{"cmyk-plates-manifest.json", "plate-c.png", "plate-k.png", "plate-m.png", "plate-y.png"}));

        const QStringList plates{folder + "/plate-c.png", folder + "/plate-m.png", folder + "/plate-y.png",
                                 folder + "/plate-k.png"};
        // Boxes are placed in millimetres but sampled in pixels. At 300 dpi a millimetre is about
        // 11.8 pixels, so the red box, 5 to 20 mm across, covers roughly columns 59 to 236, and
        // column 300 lies in the gap before the black box.
        const QList<QPoint> red{{100, 120}, {200, 250}};
        const QList<QPoint> black{{400, 120}, {500, 250}};
        const QList<QPoint> paper{{10, 10}, {300, 120}, {580, 340}};
        // Expected bytes in the order of the plates list, as one index serves both. Red needs full
        // magenta and yellow; black goes to the K plate alone, with nothing on the other three.
        const QList<int> redInk{0, 255, 255, 0};
        const QList<int> blackInk{0, 0, 0, 255};
        for (int i = 0; i < 4; ++i) {
            for (const QPoint &p : red)
                QCOMPARE(grey(plates[i], p.x(), p.y()), redInk[i]);
            for (const QPoint &p : black)
                QCOMPARE(grey(plates[i], p.x(), p.y()), blackInk[i]);
            for (const QPoint &p : paper)
                QCOMPARE(grey(plates[i], p.x(), p.y()), 0);
        }

        const ToolRun check = runTool("pngcheck", {"-v", plates[1]});
        // 30 mm at 300 dpi is 354.33 pixels, hence 354 rows. 300 dots per inch divided by 0.0254 m
        // is 11811.02, stored as 11811 per metre.
        QVERIFY2(check.out.contains("591 x 354 image, 8-bit grayscale"), check.out.constData());
        QVERIFY2(check.out.contains("11811x11811 pixels/meter (300 dpi)"), check.out.constData());

        const QString manifest = folder + "/cmyk-plates-manifest.json";
        // QJsonObject keeps its keys sorted, so they appear alphabetically whatever the order of
        // the insert calls. A new manifest key has to be added here at its sorted place.
        QCOMPARE(jq("keys_unsorted | join(\",\")", manifest),
                 QString("blackPointCompensation,destinationIccPath,dpi,engine,engineAvailable,"
                         "firstConversionWarning,format,heightPx,plates,renderingIntent,sourceIccPath,widthPx"));
        // The engine name, availability and warning expected here hold for a build without
        // LittleCMS, where the fallback conversion runs.
        QCOMPARE(jq("[.format, .dpi, .engine, .engineAvailable, .firstConversionWarning, .sourceIccPath, "
                    ".destinationIccPath, .renderingIntent, .blackPointCompensation, .widthPx, .heightPx] "
                    "| map(tostring) | join(\"|\")",
                    manifest),
                 QString("CMYK_PLATES_PNG|300|Fallback RGB to CMYK|false|LittleCMS support was not compiled in.|"
                         "/no/such/source.icc||perceptual|false|591|354"));
        QCOMPARE(jq(".plates[] | [.channel, .file, .widthPx, .heightPx] | map(tostring) | join(\" \")", manifest),
                 QString("C plate-c.png 591 354\nM plate-m.png 591 354\nY plate-y.png 591 354\nK plate-k.png 591 354"));
        // Comparing the whole list also proves that the conversion warning goes into the manifest
        // and is not logged.
        QCOMPARE(mFx.context.log.lines, QStringList{QString("info: CMYK plates export written (300 dpi): %1")
                                                     .arg(QDir(folder).absolutePath())});
    }

    void tiffPlates()
    {
        auto document = singleLabel(50, 30);
        addBox(*document, 5, 5, 15, 20, Qt::cyan);
        const QString folder = mFx.dir.filePath("tiff");
        // The lower-case name checks that the format is matched without regard to case; the
        // manifest must still show the upper-case form.
        QVERIFY(mFx.run(*document, "cmyk_plates_tiff", 150, {}, folder));
        for (const char *channel : {"c", "m", "y", "k"}) {
            const ToolRun info = runTool("tiffinfo", {folder + "/plate-" + QString(channel) + ".tif"});
            QVERIFY2(info.exitCode == 0, info.err.constData());
            QVERIFY2(info.out.contains("Compression Scheme: LZW"), info.out.constData());
            QVERIFY2(info.out.contains("Bits/Sample: 8"), info.out.constData());
        }
        // At 150 dpi a millimetre is about 5.9 pixels, so pixel 60 lies some 10 mm in, well inside
        // the box that starts at 5 mm.
        QCOMPARE(grey(folder + "/plate-c.tif", 60, 60), 255);
        QCOMPARE(grey(folder + "/plate-m.tif", 60, 60), 0);
        QCOMPARE(jq(".format", folder + "/cmyk-plates-manifest.json"), QString("CMYK_PLATES_TIFF"));
    }

    void firstLabelOfSheet()
    {
        // Two labels side by side, one copy: ink only in the first label.
        auto document = labelSheet(100, 30, 50, 30, 2, 1);
        addBox(*document, 0, 0, 50, 30, Qt::black);
        const QString folder = mFx.dir.filePath("sheet");
        // An empty format name takes the PNG path, hence the .png plate read below.
        QVERIFY(mFx.run(*document, "", 72, {}, folder));
        const QString k = folder + "/plate-k.png";
        // 100 mm at 72 dpi is 283.46 pixels and 30 mm is 85.04, so the plate spans the whole
        // sheet. The labels meet near column 142, which puts column 70 in the first and column 210
        // in the second.
        QCOMPARE(QImageReader(k).size(), QSize(283, 85));
        QCOMPARE(grey(k, 70, 40), 255);
        QCOMPARE(grey(k, 210, 40), 0);
    }

    void resolution_data()
    {
        QTest::addColumn<int>("settingsDpi");
        QTest::addColumn<QVariant>("optionDpi");
        QTest::addColumn<int>("expected");
        // An invalid QVariant leaves the dpi option out altogether. That differs from an option of
        // 0: only a missing option lets the settings value through.
        QTest::newRow("settings") << 150 << QVariant() << 150;
        QTest::newRow("settings zero") << 0 << QVariant() << 300;
        QTest::newRow("option") << 150 << QVariant(100) << 100;
        QTest::newRow("option zero") << 150 << QVariant(0) << 300;
        QTest::newRow("option negative") << 150 << QVariant(-1) << 300;
        QTest::newRow("option text") << 150 << QVariant("high") << 300;
    }

    void resolution()
    {
        QFETCH(int, settingsDpi);
        QFETCH(QVariant, optionDpi);
        QFETCH(int, expected);
        // 25.4 mm is exactly one inch, so the plate width in pixels equals the dpi and one
        // expected number serves both checks.
        const auto document = singleLabel(25.4, 10);
        const QString folder = mFx.dir.filePath(QString("dpi/%1").arg(QTest::currentDataTag()));
        QVariantMap options;
        if (optionDpi.isValid())
            options.insert("dpi", optionDpi);
        QVERIFY(mFx.run(*document, "", settingsDpi, options, folder));
        QCOMPARE(jq(".dpi", folder + "/cmyk-plates-manifest.json").toInt(), expected);
        QCOMPARE(QImageReader(folder + "/plate-k.png").size().width(), expected);
        // An all-white page has no ink on any plate.
        QCOMPARE(QImage(folder + "/plate-k.png").pixelColor(expected / 2, 1).red(), 0);
    }

    void failures()
    {
        QVERIFY(!mFx.run(*singleLabel(50, 30), "", 72, {}, unwritableFolder(mFx.dir)));
        QCOMPARE(mFx.context.log.lines, QStringList{"error: CMYK plates export: cannot create output directory."});

        // No page size: the folder is made, nothing else.
        mFx.context.log.lines.clear();
        const QString empty = mFx.dir.filePath("nopage");
        QVERIFY(!mFx.run(*singleLabel(0, 0), "", 72, {}, empty));
        QCOMPARE(mFx.context.log.lines, QStringList{"error: CMYK plates export: label has no page geometry."});
        QVERIFY(QFileInfo(empty).isDir());
        QVERIFY(QDir(empty).isEmpty());

        // One plate blocked: the others and the manifest are written, and the
        // manifest lists only the plates written.
        mFx.context.log.lines.clear();
        const QString blocked = mFx.dir.filePath("blocked");
        // A directory that bears the plate's name makes the file write at that path fail, while
        // the rest of the folder stays writable.
        QVERIFY(QDir().mkpath(blocked + "/plate-m.png"));
        QVERIFY(!mFx.run(*singleLabel(50, 30), "", 72, {}, blocked));
        // One error for the magenta plate, then the closing info line, which is logged although
        // the export returns false.
        QCOMPARE(mFx.context.log.lines.size(), 2);
        QVERIFY2(mFx.context.log.lines[0].startsWith(QString("error: CMYK plates export: failed to write %1/plate-m.png: ")
                                                      .arg(QDir(blocked).absolutePath())),
                 qPrintable(mFx.context.log.lines[0]));
        QVERIFY(mFx.context.log.lines[1].startsWith("info: CMYK plates export written (72 dpi): "));
        QCOMPARE(jq("[.plates[].channel] | join(\",\")", blocked + "/cmyk-plates-manifest.json"), QString("C,Y,K"));
        QVERIFY(QFile::exists(blocked + "/plate-k.png"));

        mFx.context.log.lines.clear();
        const QString noManifest = mFx.dir.filePath("nomanifest");
        // The same blocking, now for the manifest. Plates are written before it, so they must
        // exist even though the run fails.
        QVERIFY(QDir().mkpath(noManifest + "/cmyk-plates-manifest.json"));
        QVERIFY(!mFx.run(*singleLabel(50, 30), "", 72, {}, noManifest));
        QCOMPARE(mFx.context.log.lines.value(0), QString("error: CMYK plates export: cannot write manifest JSON."));
        QVERIFY(QFile::exists(noManifest + "/plate-c.png"));
    }
};

ORVO_TEST_MAIN(TestExportCmykPlates)
#include "tst_export_cmyk_plates.moc"
