/*
 * Runs the separations exporter through a shared plugin fixture and checks what it leaves on disk:
 * plate files, manifest and log lines. Images are examined with Qt as well as with the
 * command-line tools pngcheck and tiffinfo, and the manifest is queried with jq, so these programs
 * must be installed. Each case writes below the fixture's directory into a folder of its own,
 * because the cases share that directory and some compare complete folder listings.
 */
#include "plugins/export_prepress_common/tests/PrepressTestSupport.h"
#include "tests/support/TestMain.h"

#include <QImageReader>

using namespace orvo::plugins;
using namespace orvo::test;

namespace {

// Must equal the id given to ORVO_PREPRESS_FRAME in the plugin's header.
const QString SeparationsId = QStringLiteral("com.orvo.plugins.export.separations");

// A 50 x 30 mm label with a Pantone box, an unnamed-library box and a spot
// that covers nothing (a box of zero size).
std::unique_ptr<vestra::model::Model> spotLabel()
{
    auto document = singleLabel(50, 30);
    // The boxes are placed in millimetres, and the pixel checks in pngPlates depend on these
    // positions.
    addSpotBox(*document, 5, 5, 20, 10, spotColor("PMS 185 C", "Pantone", QColor(0xE4, 0x00, 0x2B)));
    // The empty library name exercises the "Spot" fallback; the 50 and true arrive in the manifest
    // as tintPercent and overprint.
    addSpotBox(*document, 30, 5, 10, 10, spotColor("Gold Foil", "", QColor(0xD4, 0xAF, 0x37), 50, true));
    // Raises spotCount to 3 while the number of plates stays at 2.
    addSpotBox(*document, 0, 0, 0, 0, spotColor("Unused", "Pantone", Qt::blue));
    return document;
}

} // namespace

class TestExportSeparations : public QObject
{
    Q_OBJECT

    ExporterFixture mFx;

private slots:
    // Runs once, before all cases; if loading fails, Qt Test skips the cases.
    void initTestCase() { QVERIFY(mFx.load({"export_separations"}, SeparationsId)); }

    // Runs before every case and every data row. The log is compared as a whole list, so lines
    // left by an earlier case would break the comparison.
    void init() { mFx.context.log.lines.clear(); }

    // Follows one PNG export from the files in the folder through the pixels to the manifest and
    // the log.
    void pngPlates()
    {
        const auto document = spotLabel();
        // None of these nested folders exists yet, so the exporter has to create the whole path.
        const QString folder = mFx.dir.filePath("png/new/folder");
        QVERIFY(mFx.run(*document, "SEPARATIONS_PNG", 300, {}, folder));
        const QString first = folder + "/01_pantone-pms-185-c.png";
        const QString second = folder + "/02_spot-gold-foil.png";
        QCOMPARE(QDir(folder).entryList(QDir::Files),
                 (QStringList{"01_pantone-pms-185-c.png", "02_spot-gold-foil.png", "separations-manifest.json"}));

        // 50 x 30 mm at 300 dpi: 591 x 354, 8-bit grey, 11811 dots per metre.
        const ToolRun check = runTool("pngcheck", {"-v", first});
        QVERIFY2(check.exitCode == 0, check.out.constData());
        QVERIFY2(check.out.contains("591 x 354 image, 8-bit grayscale"), check.out.constData());
        QVERIFY2(check.out.contains("11811x11811 pixels/meter (300 dpi)"), check.out.constData());

        QImage plate(first);
        QCOMPARE(plate.format(), QImage::Format_Grayscale8);
        // At 300 dpi there are about 11.8 pixels per millimetre. Pixel (10, 10) lies near 0.8 mm,
        // outside the box that starts at 5 mm, so no ink is 0. Pixel (170, 110) lies near 14.4 x
        // 9.3 mm, inside it, so full ink is 255.
        QCOMPARE(plate.pixelColor(10, 10).red(), 0);
        QCOMPARE(plate.pixelColor(170, 110).red(), 255);
        // 50 % tint of the gold spot.
        QCOMPARE(QImage(second).pixelColor(400, 110).red(), 128);

        const QString manifest = folder + "/separations-manifest.json";
        QCOMPARE(jq("keys | join(\",\")", manifest), QString("dpi,format,heightMm,plates,spotCount,widthMm"));
        // Three inks are collected but only two plates are listed.
        QCOMPARE(jq("[.format, .dpi, .spotCount, (.plates | length)] | map(tostring) | join(\" \")", manifest),
                 QString("SEPARATIONS_PNG 300 3 2"));
        QCOMPARE(jq(".plates[0] | keys | join(\",\")", manifest),
                 QString("alternateColor,file,hasPixels,heightPx,library,name,overprint,tintPercent,widthPx"));
        QCOMPARE(jq(".plates[] | [.name, .library, .alternateColor, .tintPercent, .overprint, .hasPixels, .file, "
                    ".widthPx, .heightPx] | map(tostring) | join(\"|\")",
                    manifest),
                 QString("PMS 185 C|Pantone|#e4002b|100|false|true|01_pantone-pms-185-c.png|591|354\n"
                         "Gold Foil|Spot|#d4af37|50|true|true|02_spot-gold-foil.png|591|354"));
        // Rounded to micrometres, because converting points to millimetres need not give exactly
        // 50 and 30.
        QCOMPARE(jq("(.widthMm * 1000 | round | tostring) + \" \" + (.heightMm * 1000 | round | tostring)", manifest),
                 QString("50000 30000"));
        QCOMPARE(mFx.context.log.lines,
                 QStringList{QString("info: Separations export written: 2 plate(s), 300 dpi, %1")
                                 .arg(QDir(folder).absolutePath())});
    }

    void tiffPlates()
    {
        // The lower-case format name below also shows that case is ignored.
        const auto document = spotLabel();
        const QString folder = mFx.dir.filePath("tiff");
        QVERIFY(mFx.run(*document, "separations_tiff", 300, {}, folder));
        const QString plate = folder + "/01_pantone-pms-185-c.tif";
        const ToolRun info = runTool("tiffinfo", {plate});
        QVERIFY2(info.exitCode == 0, info.err.constData());
        QVERIFY2(info.out.contains("Image Width: 591 Image Length: 354"), info.out.constData());
        QVERIFY2(info.out.contains("Compression Scheme: LZW"), info.out.constData());
        QVERIFY2(info.out.contains("Bits/Sample: 8"), info.out.constData());
        // Both forms state the same resolution: 300 / 2.54 = 118.11 per centimetre.
        QVERIFY2(info.out.contains("Resolution: 300, 300 pixels/inch")
                     || info.out.contains("Resolution: 118.11, 118.11 pixels/cm"),
                 info.out.constData());
        QCOMPARE(jq(".format + \" \" + .plates[1].file", folder + "/separations-manifest.json"),
                 QString("SEPARATIONS_TIFF 02_spot-gold-foil.tif"));
    }

    // The expected column holds the manifest's format, its dpi and the plate's file suffix,
    // separated by spaces.
    void formatAndResolution_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("settingsDpi");
        QTest::addColumn<QVariant>("optionDpi");
        QTest::addColumn<QString>("expected");
        // An invalid QVariant means that no "dpi" option is passed at all, which differs from
        // passing 0.
        QTest::newRow("defaults") << "" << 0 << QVariant() << "SEPARATIONS_PNG 300 png";
        QTest::newRow("TIFF alone is PNG") << "TIFF" << 72 << QVariant() << "SEPARATIONS_PNG 72 png";
        QTest::newRow("option wins") << "Separations_Tiff" << 600 << QVariant(150) << "SEPARATIONS_TIFF 150 tif";
        QTest::newRow("zero option") << "" << 300 << QVariant(0) << "SEPARATIONS_PNG 1 png";
        QTest::newRow("negative option") << "" << 300 << QVariant(-5) << "SEPARATIONS_PNG 1 png";
        // Text converts to 0 and is then raised to 1, so the 300 from the settings is not used.
        QTest::newRow("text option") << "" << 300 << QVariant("fine") << "SEPARATIONS_PNG 1 png";
    }

    void formatAndResolution()
    {
        QFETCH(QString, format);
        QFETCH(int, settingsDpi);
        QFETCH(QVariant, optionDpi);
        QFETCH(QString, expected);
        auto document = singleLabel(50, 30);
        addSpotBox(*document, 0, 0, 50, 30, spotColor("Flood", "Inks", Qt::green));
        // The row's name becomes part of the path, which keeps the rows' files apart.
        const QString folder = mFx.dir.filePath(QString("res/%1").arg(QTest::currentDataTag()));
        QVariantMap options;
        if (optionDpi.isValid())
            options.insert("dpi", optionDpi);
        QVERIFY(mFx.run(*document, format, settingsDpi, options, folder));
        const QString manifest = folder + "/separations-manifest.json";
        const QString file = jq(".plates[0].file", manifest);
        QCOMPARE(jq(".format + \" \" + (.dpi | tostring)", manifest) + " " + QFileInfo(file).suffix(), expected);
        // Taken from the expected text, so the pixel size is checked against the resolution that
        // should have been used.
        const int dpi = expected.section(' ', 1, 1).toInt();
        QImageReader reader(folder + "/" + file);
        // At 150 dpi this gives 295 x 177 pixels, at 1 dpi 2 x 1. The lower bound keeps a side
        // from reaching 0.
        QCOMPARE(reader.size(), QSize(qMax(1, qRound(50 * dpi / 25.4)), qMax(1, qRound(30 * dpi / 25.4))));
    }

    // An ordinary colour yields no plate, yet the export succeeds and still writes a manifest with
    // an empty list.
    void noSpots()
    {
        auto document = singleLabel(50, 30);
        addBox(*document, 5, 5, 10, 10, Qt::red);
        const QString folder = mFx.dir.filePath("none");
        QVERIFY(mFx.run(*document, "", 300, {}, folder));
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"separations-manifest.json"});
        QCOMPARE(jq("(.spotCount | tostring) + \" \" + (.plates | tojson)", folder + "/separations-manifest.json"),
                 QString("0 []"));
        QCOMPARE(mFx.context.log.lines, QStringList{"info: Separations export: no spot/Pantone separations found."});
    }

    // When the output path names an existing file, the plates go into the folder holding it and
    // the file keeps its content.
    void outputPathIsFile()
    {
        const auto document = spotLabel();
        const QString folder = mFx.dir.filePath("byfile");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeAll(folder + "/proof.png", "old"));
        QVERIFY(mFx.run(*document, "", 72, {}, folder + "/proof.png"));
        QVERIFY(QFile::exists(folder + "/01_pantone-pms-185-c.png"));
        QCOMPARE(readAll(folder + "/proof.png"), QByteArray("old"));
    }

    // Inks with equal names stay separate plates when their libraries differ, and the library in
    // the file name tells them apart.
    void sameNameDifferentLibraries()
    {
        auto document = singleLabel(50, 30);
        addSpotBox(*document, 0, 0, 10, 10, spotColor("Gold", "Pantone", Qt::yellow));
        addSpotBox(*document, 20, 0, 10, 10, spotColor("Gold", "HKS", Qt::yellow));
        const QString folder = mFx.dir.filePath("libraries");
        QVERIFY(mFx.run(*document, "", 72, {}, folder));
        QCOMPARE(jq("[.plates[].file] | join(\",\")", folder + "/separations-manifest.json"),
                 QString("01_pantone-gold.png,02_hks-gold.png"));
    }

    // Checks the numbering beyond two digits: the prefix is padded to "09" but grows to "100"
    // instead of being cut.
    void hundredPlates()
    {
        auto document = singleLabel(10, 10);
        for (int i = 1; i <= 100; ++i)
            addSpotBox(*document, 0, 0, 10, 10, spotColor(QString("Ink %1").arg(i), "Set", Qt::gray));
        const QString folder = mFx.dir.filePath("hundred");
        // At 10 dpi a 10 mm side is only 4 pixels, which keeps a hundred plates cheap.
        QVERIFY(mFx.run(*document, "", 10, {}, folder));
        QVERIFY(QFile::exists(folder + "/09_set-ink-9.png"));
        QVERIFY(QFile::exists(folder + "/100_set-ink-100.png"));
        QCOMPARE(jq(".plates | length", folder + "/separations-manifest.json"), QString("100"));
    }

    // Each step clears the log first, so its checks see only the lines of its own export.
    void failures()
    {
        // No label frame: nothing is created.
        const QString untouched = mFx.dir.filePath("untouched");
        // A default-constructed model has no frame "0", and that is checked before the folder is
        // made.
        QVERIFY(!mFx.run(vestra::model::Model(), "", 300, {}, untouched));
        QCOMPARE(mFx.context.log.lines, QStringList{"error: Separations export: document has no valid label frame."});
        QVERIFY(!QFileInfo::exists(untouched));

        mFx.context.log.lines.clear();
        // The temporary document lives until the end of the full expression, so it outlasts the
        // export.
        QVERIFY(!mFx.run(*spotLabel(), "", 300, {}, unwritableFolder(mFx.dir)));
        QCOMPARE(mFx.context.log.lines, QStringList{"error: Separations export: cannot create output directory."});

        // A folder in the way of a plate: the other plate and the manifest are
        // written, the manifest lists only the written plate, the result is false.
        mFx.context.log.lines.clear();
        const QString folder = mFx.dir.filePath("blocked");
        // A directory with the plate's exact name stops the file from being written, without
        // relying on permissions.
        QVERIFY(QDir().mkpath(folder + "/01_pantone-pms-185-c.png"));
        QVERIFY(!mFx.run(*spotLabel(), "", 72, {}, folder));
        QCOMPARE(mFx.context.log.lines.size(), 2);
        // Only the start is compared, because the rest is the image writer's own error text.
        QVERIFY2(mFx.context.log.lines[0].startsWith(
                     QString("error: Separations export: failed to write %1/01_pantone-pms-185-c.png: ")
                         .arg(QDir(folder).absolutePath())),
                 qPrintable(mFx.context.log.lines[0]));
        QVERIFY(mFx.context.log.lines[1].startsWith("info: Separations export written: 2 plate(s), 72 dpi, "));
        QVERIFY(QFile::exists(folder + "/02_spot-gold-foil.png"));
        QCOMPARE(jq("[.plates[].file] | join(\",\")", folder + "/separations-manifest.json"),
                 QString("02_spot-gold-foil.png"));

        // The manifest cannot be written.
        mFx.context.log.lines.clear();
        const QString noManifest = mFx.dir.filePath("nomanifest");
        // The same trick blocks the manifest, which is written after the plates, so the first
        // plate is still there.
        QVERIFY(QDir().mkpath(noManifest + "/separations-manifest.json"));
        QVERIFY(!mFx.run(*spotLabel(), "", 72, {}, noManifest));
        // value(0) gives an empty string for an empty log, so a missing message fails the
        // comparison instead of reading out of range.
        QCOMPARE(mFx.context.log.lines.value(0),
                 QString("error: Separations export: cannot write separations-manifest.json."));
        QVERIFY(QFile::exists(noManifest + "/01_pantone-pms-185-c.png"));
    }
};

// The moc include after this is needed because the Q_OBJECT class is defined in a source file, not
// in a header.
ORVO_TEST_MAIN(TestExportSeparations)
#include "tst_export_separations.moc"
