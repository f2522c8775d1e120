/*
 * Exports small labels through the white plate plugin and checks the image, the manifest beside it
 * and the log lines. The shared fixture loads the plugin once, and its run() then takes a model, a
 * format, a resolution, options and a path. Images are read back with QImageReader, QImage,
 * pngcheck or tiffinfo and manifests with jq, so the checks see what is on disk. The log is shared
 * too, so it has to be emptied before each export whose lines are compared as a whole.
 */
#include "plugins/export_prepress_common/tests/PrepressTestSupport.h"
#include "tests/support/TestMain.h"

#include <QImageReader>

using namespace orvo::plugins;
using namespace orvo::test;

namespace {

const QString WhiteId = QStringLiteral("com.orvo.plugins.export.white-plate");

// A 50 x 30 mm label: a white box, a hidden white-mask box, an underprint
// box that does not print in CMYK, an excluded box and a plain box.
std::unique_ptr<vestra::model::Model> whiteLabel()
{
    auto document = singleLabel(50, 30);
    addBox(*document, 5, 5, 10, 10, Qt::red)->setWhiteInkSettings(whiteInk(true));
    auto *hidden = addBox(*document, 20, 5, 5, 5, Qt::red);
    hidden->setWhiteInkSettings(whiteInk(false, true));
    hidden->setVisible(false);
    // Covers 30 to 40 mm across and 5 to 15 mm down.
    addBox(*document, 30, 5, 10, 10, Qt::blue)->setWhiteInkSettings(whiteInk(false, false, true, false, false));
    // Lies wholly inside the underprint box, 32 to 34 mm across and 7 to 9 mm down, so its effect
    // shows as a hole in the underprint.
    addBox(*document, 32, 7, 2, 2, Qt::blue)->setWhiteInkSettings(whiteInk(false, false, false, true));
    addBox(*document, 5, 20, 10, 5, Qt::green);
    return document;
}

} // namespace

class TestExportWhitePlate : public QObject
{
    Q_OBJECT

    ExporterFixture mFx;

private slots:
    // Qt Test runs this first and skips the test functions if it fails, so they can count on a
    // loaded plugin.
    void initTestCase() { QVERIFY(mFx.load({"export_white_plate"}, WhiteId)); }

    // Qt Test runs this before each test function and each data row. The tests compare the whole
    // list of lines, so one left from an earlier export would break them.
    void init() { mFx.context.log.lines.clear(); }

    void pngPlate()
    {
        const auto document = whiteLabel();
        const QString path = mFx.dir.filePath("png/white.png");
        QVERIFY(mFx.run(*document, "WHITE_PLATE_PNG", 300, {}, path));
        const ToolRun check = runTool("pngcheck", {"-v", path});
        // 50 mm at 300 dpi is 590.55 pixels and 30 mm is 354.33, so the size is rounded to the
        // nearest pixel: 591 x 354.
        QVERIFY2(check.out.contains("591 x 354 image, 8-bit grayscale"), check.out.constData());
        QVERIFY2(check.out.contains("11811x11811 pixels/meter (300 dpi)"), check.out.constData());

        const QImage plate(path);
        // A pixel is 25.4 / 300 mm, so 120 is 10.16 mm, inside the white box on both axes. White
        // ink reads as 255 and bare label as 0.
        QCOMPARE(plate.pixelColor(120, 120).red(), 255); // white box
        // This is 33.0 mm across and 6.8 mm down: in the underprint box but just above the
        // excluded box, which starts at 7 mm.
        QCOMPARE(plate.pixelColor(390, 80).red(), 255);  // underprint
        // This is 32.9 mm across and 8.0 mm down, inside the excluded box.
        QCOMPARE(plate.pixelColor(389, 94).red(), 0);    // excluded from it
        QCOMPARE(plate.pixelColor(120, 265).red(), 0);   // plain box

        const QString manifest = mFx.dir.filePath("png/white.white-manifest.json");
        // keys_unsorted keeps the order of the file, so this also fixes the alphabetical order of
        // the keys.
        QCOMPARE(jq("keys_unsorted | join(\",\")", manifest),
                 QString("dpi,format,hasPixels,heightMm,heightPx,maskFile,maskFormat,white,widthMm,widthPx"));
        QCOMPARE(jq("[.format, .dpi, .widthPx, .heightPx, .hasPixels, .maskFile, .maskFormat] | map(tostring) "
                    "| join(\" \")",
                    manifest),
                 QString("WHITE_PLATE_PNG 300 591 354 true white.png PNG_GRAYSCALE_8"));
        // The counts 2, 1 and 1 add up to the four boxes with white settings, so the hidden box is
        // counted too; cmykDisabledObjects counts the underprint box a second time.
        QCOMPARE(jq(".white | to_entries | map(.key + \"=\" + (.value | tostring)) | join(\" \")", manifest),
                 QString("cmykDisabledObjects=1 exclusionObjects=1 underprintObjects=1 whiteObjects=2"));
        // Rounding to thousandths of a millimetre keeps floating-point noise out of the
        // comparison.
        QCOMPARE(jq("(.widthMm * 1000 | round | tostring) + \" \" + (.heightMm * 1000 | round | tostring)", manifest),
                 QString("50000 30000"));
        QCOMPARE(mFx.context.log.lines, QStringList{"info: White plate proof written (300 dpi): " + path});
    }

    void tiffPlateAndManifestName()
    {
        const QString path = mFx.dir.filePath("folder/labels/sheet.back.tiff");
        // The format name is in lower case here, which has to select TIFF all the same. The
        // folders of the path do not exist beforehand.
        QVERIFY(mFx.run(*whiteLabel(), "white_plate_tiff", 150, {}, path));
        const ToolRun info = runTool("tiffinfo", {path});
        QVERIFY2(info.exitCode == 0, info.err.constData());
        QVERIFY2(info.out.contains("Bits/Sample: 8"), info.out.constData());
        // Just the last suffix is replaced: "sheet.back.tiff" gives
        // "sheet.back.white-manifest.json", with "back" kept.
        const QString manifest = mFx.dir.filePath("folder/labels/sheet.back.white-manifest.json");
        QCOMPARE(jq(".format + \" \" + .maskFile + \" \" + .maskFormat", manifest),
                 QString("WHITE_PLATE_TIFF sheet.back.tiff TIFF_GRAYSCALE_8"));
    }

    void formatAndResolution_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("settingsDpi");
        QTest::addColumn<QVariant>("optionDpi");
        QTest::addColumn<QString>("expected");
        // A name that is not one of the two supported formats falls back to PNG, even when it is
        // as close as "TIFF".
        QTest::newRow("TIFF names a PNG") << "TIFF" << 600 << QVariant() << "WHITE_PLATE_PNG 600 png";
        // The leading blank makes the format name unknown, and a settings resolution of 0 gives
        // the default of 300 dpi.
        QTest::newRow("blank is not trimmed") << " WHITE_PLATE_TIFF" << 0 << QVariant() << "WHITE_PLATE_PNG 300 png";
        // The "dpi" option wins over the resolution in the settings.
        QTest::newRow("option") << "" << 600 << QVariant(100) << "WHITE_PLATE_PNG 100 png";
        // A zero in the option is raised to 1 dpi; it does not lead to the default or to the 600
        // of the settings.
        QTest::newRow("option zero") << "" << 600 << QVariant(0) << "WHITE_PLATE_PNG 1 png";
        QTest::newRow("option negative") << "" << 600 << QVariant(-3) << "WHITE_PLATE_PNG 1 png";
    }

    void formatAndResolution()
    {
        QFETCH(QString, format);
        QFETCH(int, settingsDpi);
        QFETCH(QVariant, optionDpi);
        QFETCH(QString, expected);
        // The suffix is .tif in each row, so a reader that reports png shows that the content
        // follows the format and not the file name.
        const QString path = mFx.dir.filePath(QString("res/%1.tif").arg(QTest::currentDataTag()));
        QVariantMap options;
        // An invalid QVariant stands for "no option", so the key is left out and the settings
        // decide.
        if (optionDpi.isValid())
            options.insert("dpi", optionDpi);
        // At 1 dpi the 10 mm height comes to about 0.4 pixels, and the export must still succeed.
        QVERIFY(mFx.run(*singleLabel(25.4, 10), format, settingsDpi, options, path));
        QCOMPARE(QString::fromLatin1(QImageReader(path).format()), expected.section(' ', 2));
        const QString manifest = mFx.dir.filePath(QString("res/%1.white-manifest.json").arg(QTest::currentDataTag()));
        QCOMPARE(jq(".format + \" \" + (.dpi | tostring)", manifest), expected.section(' ', 0, 1));
    }

    // A label without boxes is no error: the export succeeds, hasPixels is false and the counts
    // are zero. The path has no suffix, so the manifest ending is simply added to "plate".
    void emptyDocument()
    {
        const QString path = mFx.dir.filePath("empty/plate");
        QVERIFY(mFx.run(*singleLabel(50, 30), "", 72, {}, path));
        const QString manifest = mFx.dir.filePath("empty/plate.white-manifest.json");
        QCOMPARE(jq("[.hasPixels, .white.whiteObjects, .white.underprintObjects, .white.exclusionObjects, "
                    ".white.cmykDisabledObjects, .maskFile] | map(tostring) | join(\" \")",
                    manifest),
                 QString("false 0 0 0 0 plate"));
    }

    void failures()
    {
        const QString none = mFx.dir.filePath("none/plate.png");
        QVERIFY(!mFx.run(vestra::model::Model(), "", 72, {}, none));
        QCOMPARE(mFx.context.log.lines, QStringList{"error: White plate export: document has no valid label frame."});
        // The label frame is checked before the output folder is made, so a refused document
        // leaves nothing on disk.
        QVERIFY(!QFileInfo::exists(mFx.dir.filePath("none")));

        mFx.context.log.lines.clear();
        QVERIFY(!mFx.run(*whiteLabel(), "", 72, {}, unwritableFolder(mFx.dir) + "/plate.png"));
        QCOMPARE(mFx.context.log.lines, QStringList{"error: White plate export: cannot create output directory."});

        mFx.context.log.lines.clear();
        // A label 0 mm wide has a frame but no area, so it gets past the frame check and fails at
        // rendering.
        QVERIFY(!mFx.run(*singleLabel(0, 30), "", 72, {}, mFx.dir.filePath("zero.png")));
        QCOMPARE(mFx.context.log.lines, QStringList{"error: White plate export: white mask rendering failed."});

        mFx.context.log.lines.clear();
        const QString folderInTheWay = mFx.dir.filePath("inway.png");
        // A folder with the name of the image makes the write itself fail, after rendering has
        // succeeded.
        QVERIFY(QDir().mkpath(folderInTheWay));
        QVERIFY(!mFx.run(*whiteLabel(), "", 72, {}, folderInTheWay));
        QCOMPARE(mFx.context.log.lines.size(), 1);
        // Just the start is compared, because the reason after the last colon is left open.
        QVERIFY2(mFx.context.log.lines[0].startsWith("error: White plate export: failed to write " + folderInTheWay + ": "),
                 qPrintable(mFx.context.log.lines[0]));

        // The manifest cannot be written: the image stays, the export fails.
        mFx.context.log.lines.clear();
        const QString image = mFx.dir.filePath("nomanifest/plate.png");
        // A folder with the manifest's name blocks the second file but not the image.
        QVERIFY(QDir().mkpath(mFx.dir.filePath("nomanifest/plate.white-manifest.json")));
        QVERIFY(!mFx.run(*whiteLabel(), "", 72, {}, image));
        // Both lines are expected, the error first: the image is still reported as written
        // although the export returns false.
        QCOMPARE(mFx.context.log.lines,
                 (QStringList{"error: White plate export: could not write white manifest JSON.",
                              "info: White plate proof written (72 dpi): " + image}));
        QVERIFY(!QImage(image).isNull());
    }
};

ORVO_TEST_MAIN(TestExportWhitePlate)
#include "tst_export_white_plate.moc"
