/*
 * Runs the RIP package exporter end to end and checks the files it leaves on disk and the messages
 * it logs. One PDF payload is rendered before the tests and copied into the packages that most of
 * them build, each in its own folder under a shared temporary directory. Job files are read back
 * with jq filters, while qpdf, pngcheck and pdftoppm give an independent view of the payload and
 * masks. The message log is shared too and is emptied before each test, so a test can compare the
 * whole list of lines.
 */
#include "plugins/export_prepress_common/tests/PrepressTestSupport.h"
#include "tests/support/TestMain.h"

#include <QImageReader>
#include <QPainter>

using namespace orvo::plugins;
using namespace orvo::test;

namespace {

// Must equal the id that RipPackageExportPlugin passes to ORVO_PREPRESS_FRAME, because the
// exporter is looked up by it.
const QString RipId = QStringLiteral("com.orvo.plugins.export.rip-package");
const QString PdfId = QStringLiteral("com.orvo.plugins.export.pdf");

// Uses keys_unsorted because jq's plain keys would sort the names itself, and a wrong member order
// in the file would then go unnoticed.
QString keysInFileOrder(const QString &filter, const QString &path)
{
    return jq(filter + " | keys_unsorted | join(\",\")", path);
}

} // namespace

// Qt Test runs the private slots in the order they are declared; a slot ending in _data supplies
// the rows for the slot of the same name. The helpers above the slots are not slots, so they are
// not run as tests.
class TestExportRipPackage : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;
    // Declared before mPlugins, which is given its address: members are destroyed in reverse
    // order, so the context outlives the plugins.
    LineContext mContext;
    std::unique_ptr<ExportPlugins> mPlugins;
    // Obtained from mPlugins in initTestCase and used by package(), so it must not be used once
    // mPlugins is gone.
    IExportPlugin *mRip = nullptr;
    QString mPayload;

    // Exports a job file to jobPath and returns the exporter's own result. The default size
    // matches the 50 x 30 mm label that most tests build; the sheet test passes the whole page
    // instead, and failures() passes a zero width to make the mask impossible.
    bool package(const vestra::model::Model &document, const QVariantMap &options, const QString &jobPath,
                 int dpi = 150, QSizeF sizeMm = QSizeF(50, 30))
    {
        ExportSettings settings;
        settings.format = "JOB_JSON";
        settings.dpi = dpi;
        settings.labelSizeMm = sizeMm;
        settings.options = options;
        return mRip->exportDocument(document, settings, jobPath);
    }

    // Works on its own copy of the options. An inputPath already among them is replaced by the
    // shared payload, so tests that need another payload pass their options to package() directly.
    QVariantMap withPayload(QVariantMap options = {}) const
    {
        options.insert("inputPath", mPayload);
        return options;
    }

private slots:
    // Runs once before the tests. If a check fails here, Qt Test skips all of them, since none can
    // work without the exporter and the payload.
    void initTestCase()
    {
        mPlugins = std::make_unique<ExportPlugins>(&mContext, QStringList{"export_pdf", "export_rip_package"});
        mRip = mPlugins->exporter(RipId);
        QVERIFY(mRip);

        // The payload is rendered by the PDF exporter, as the designer does.
        IExportPlugin *pdf = mPlugins->exporter(PdfId);
        QVERIFY(pdf);
        auto document = singleLabel(50, 30);
        addBox(*document, 5, 5, 20, 10, Qt::red);
        ExportSettings settings;
        settings.format = "PDF";
        // The render folder is not created here, so this also relies on the PDF exporter making
        // it.
        mPayload = mDir.filePath("render/label.pdf");
        QVERIFY(pdf->exportDocument(*document, settings, mPayload));
    }

    // Runs before each test and each data row, so that messages from setup or an earlier row
    // cannot upset an exact comparison of the log. Tests with several stages clear it again
    // between them.
    void init() { mContext.log.lines.clear(); }

    // Builds one package with everything in it. The four boxes are, by index: white ink, a spot
    // colour, a spot colour with no area, and a box with only a spread set. The indexes matter in
    // the whiteInk checks further down.
    void fullPackage()
    {
        auto document = singleLabel(50, 30);
        addBox(*document, 5, 5, 10, 10, Qt::red)->setWhiteInkSettings(whiteInk(true));
        addSpotBox(*document, 20, 5, 10, 10, spotColor("Reflex Blue", "Pantone", QColor(0, 20, 137)));
        // A box of zero size uses its colour but has nothing to draw: the colour must appear in
        // the spot list, yet no mask file and no separation entry may be made for it.
        addSpotBox(*document, 0, 0, 0, 0, spotColor("Empty", "Pantone", Qt::green));
        auto *plain = addBox(*document, 35, 5, 10, 10, Qt::black);
        vestra::model::WhiteInkSettings spread;
        // A spread alone, with none of the white flags set here, is enough to make the object
        // count as active; see index 3 below.
        spread.spread = Distance::mm(0.5);
        plain->setWhiteInkSettings(spread);

        const QString source = mDir.filePath("icc/source.icc");
        QVERIFY(QDir().mkpath(mDir.filePath("icc")));
        QVERIFY(writeAll(source, iccProfile(256, "RGB ")));
        // Each entry probes one rule: a profile that exists, one that does not, a separation mode
        // that the exporter overrides, and a spot that differs from the document's Reflex Blue
        // only in case and surrounding blanks, so the two must be treated as one colour.
        const QVariantMap color{{"sourceIccPath", source},
                                {"destinationIccPath", mDir.filePath("icc/missing.icc")},
                                {"renderingIntent", "perceptual"},
                                {"spotSeparationMode", "mine"},
                                {"spotColors", QVariantList{QVariantMap{{"name", " reflex BLUE "},
                                                                        {"library", "PANTONE"},
                                                                        {"alternateColor", "#001489"},
                                                                        {"from", "options"}},
                                                            QVariantMap{{"name", "Extra"}, {"library", "User"}}}}};
        const QString job = mDir.filePath("full/pkg.job.json");
        QVERIFY(package(*document,
                        withPayload({{"color", color},
                                     {"printer", QVariantMap{{"model", "OKI Pro1050"}}},
                                     {"white", QVariantMap{{"mode", "underprint"}}},
                                     {"jobId", "A-17"},
                                     {"copies", 3}}),
                        job));
        // A profile that cannot be found costs a warning, not the export: package() has just
        // returned true.
        QCOMPARE(mContext.log.lines,
                 QStringList{"warning: ICC profile was not copied because it does not exist: "
                             + mDir.filePath("icc/missing.icc")});

        // The payload keeps its base name whatever the job id, and is a sound PDF.
        const ToolRun check = runTool("qpdf", {"--check", mDir.filePath("full/pkg.pdf")});
        QVERIFY2(check.exitCode == 0, check.out.constData());
        // QDir::Files leaves out the profiles folder. The exact list also proves that the
        // zero-size spot box left no mask behind.
        QCOMPARE(QDir(mDir.filePath("full")).entryList(QDir::Files),
                 (QStringList{"pkg.job.json", "pkg.pdf", "pkg.spot.pantone-reflex-blue.png", "pkg.white.png"}));
        QCOMPARE(readAll(mDir.filePath("full/profiles/source.icc")), iccProfile(256, "RGB "));

        // Members in key order, in every object.
        QCOMPARE(keysInFileOrder(".", job),
                 QString("calibration,color,dpi,format,inputFormat,inputPath,jobId,media,objects,options,outputDir,"
                         "outputRoute,pageHeightMm,pageWidthMm,printer,printerModel,schemaVersion,screening,status,"
                         "white"));
        QCOMPARE(keysInFileOrder(".color", job),
                 QString("blackPointCompensation,colorManagement,destinationIccFile,destinationIccPath,"
                         "outputColorSpace,pantone,renderingIntent,sourceColorSpace,sourceIccFile,sourceIccPath,"
                         "spotColors,spotSeparationMode,spotSeparations"));
        // The two bars in a row enclose an empty printerModel: the model given inside the printer
        // map stays in that map. The payload path is relative to the package, while outputDir is
        // the full folder path.
        QCOMPARE(jq("[.format, .schemaVersion, .jobId, .dpi, .inputFormat, .inputPath, .outputDir, .outputRoute, "
                    ".printerModel, .pageWidthMm, .pageHeightMm, .status] | map(tostring) | join(\"|\")",
                    job),
                 QString("ORVO_RIP_JOB|1.0|A-17|150|PDF|pkg.pdf|%1|orvo-rip||50|30|prepared")
                     .arg(mDir.filePath("full")));
        // Maps that were not given are written as empty objects rather than left out. An option
        // without a place of its own, such as copies, ends up under options, and the caller's
        // white map is merged with the mask entries.
        QCOMPARE(jq("[.printer, .media, .screening, .calibration, .options, .white] | map(tojson) | join(\" \")", job),
                 QString("{\"model\":\"OKI Pro1050\"} {} {} {} {\"copies\":3} "
                         "{\"maskFormat\":\"PNG_GRAYSCALE_8\",\"maskPath\":\"pkg.white.png\",\"mode\":\"underprint\"}"));

        // The copied profile is named relative to the package, as profiles/source.icc, but the one
        // that was not copied keeps just its file name. The mode "mine" gives way to the
        // exporter's fixed value.
        QCOMPARE(jq(".color | [.colorManagement, .sourceColorSpace, .outputColorSpace, .renderingIntent, "
                    ".blackPointCompensation, .sourceIccPath, .sourceIccFile, .destinationIccPath, "
                    ".destinationIccFile, .spotSeparationMode, .pantone.support, .pantone.libraryLicensed] "
                    "| map(tostring) | join(\"|\")",
                    job),
                 QString("true|RGB|CMYK+W|perceptual|true|profiles/source.icc|source.icc|missing.icc|missing.icc|"
                         "object-alpha-raster-v1|user-defined-name-and-alternate-color|false"));
        // The option spot keeps its form; the unused document spot is added.
        QCOMPARE(jq(".color.spotColors | map(tojson) | join(\"\\n\")", job),
                 QString("{\"alternateColor\":\"#001489\",\"from\":\"options\",\"library\":\"PANTONE\","
                         "\"name\":\" reflex BLUE \"}\n"
                         "{\"library\":\"User\",\"name\":\"Extra\"}\n"
                         "{\"alternateColor\":\"#00FF00\",\"alternateColorSpace\":\"sRGB\",\"library\":\"Pantone\","
                         "\"name\":\"Empty\",\"overprint\":false,\"tintPercent\":100}"));
        // One entry for two document spots, because the zero-size box has no mask to refer to. The
        // name is the document's spelling, not that of the option.
        QCOMPARE(jq(".color.spotSeparations | map(tojson) | join(\"\\n\")", job),
                 QString("{\"library\":\"Pantone\",\"maskFormat\":\"PNG_GRAYSCALE_8\","
                         "\"maskPath\":\"pkg.spot.pantone-reflex-blue.png\",\"name\":\"Reflex Blue\","
                         "\"overprint\":false,\"tintPercent\":100}"));

        QCOMPARE(jq(".objects.count", job), QString("4"));
        // All four objects are listed, inactive ones included, so an index here matches the
        // position in the document's object list.
        QCOMPARE(jq(".objects.whiteInk | map([.index, .active] | map(tostring) | join(\":\")) | join(\" \")", job),
                 QString("0:true 1:false 2:false 3:true"));
        QCOMPARE(keysInFileOrder(".objects.whiteInk[0]", job), QString("active,boundsMm,id,index,settings,type"));
        QCOMPARE(jq(".objects.whiteInk[0] | [.type, .boundsMm.xMm, .boundsMm.widthMm, .settings.printInWhite, "
                    ".settings.densityPercent] | map(tostring) | join(\" \")",
                    job),
                 QString("vestra::model::ModelBoxObject 5 10 true 100"));
        QCOMPARE(jq(".objects.whiteInk[0].id", job).toInt(), document->objectList()[0]->id());
        // Scaled to thousandths and rounded, so 0.5 mm reads as 500 however the floating-point
        // value is printed.
        QCOMPARE(jq(".objects.whiteInk[3].settings.spreadMm * 1000 | round", job), QString("500"));

        // Masks: label size at the job's dpi, 8-bit grey.
        for (const QString &mask : {QString("pkg.white.png"), QString("pkg.spot.pantone-reflex-blue.png")}) {
            // The size follows from the label and the dpi: 50 / 25.4 * 150 = 295.3 and 30 / 25.4 *
            // 150 = 177.2, rounded to 295 x 177.
            const ToolRun png = runTool("pngcheck", {"-v", mDir.filePath("full/" + mask)});
            QVERIFY2(png.out.contains("295 x 177 image, 8-bit grayscale"), png.out.constData());
        }
        // Full ink is 255 in a mask. Pixel 59 is 10 mm at 150 dpi (10 / 25.4 * 150 = 59.06), the
        // centre of the white box, which spans 5 to 15 mm both ways.
        QCOMPARE(QImage(mDir.filePath("full/pkg.white.png")).pixelColor(59, 59).red(), 255);
        // 25 mm across is 147.6 pixels, the middle of the spot box, which spans 20 to 30 mm.
        QCOMPARE(QImage(mDir.filePath("full/pkg.spot.pantone-reflex-blue.png")).pixelColor(147, 59).red(), 255);
    }

    // The number selects which of the four white flags is set; -1 sets none, and then no mask is
    // expected.
    void whiteMaskFlags_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<bool>("mask");
        QTest::newRow("print in CMYK only") << -1 << false;
        QTest::newRow("print in white") << 0 << true;
        QTest::newRow("white mask") << 1 << true;
        QTest::newRow("underprint") << 2 << true;
        QTest::newRow("exclude underprint") << 3 << true;
    }

    void whiteMaskFlags()
    {
        QFETCH(int, flag);
        QFETCH(bool, mask);
        auto document = singleLabel(50, 30);
        addBox(*document, 5, 5, 10, 10, Qt::red)
            ->setWhiteInkSettings(whiteInk(flag == 0, flag == 1, flag == 2, flag == 3));
        // Adding one turns -1 to 3 into folders 0 to 4. Each row needs a fresh folder, or a mask
        // left by another row could be mistaken for its own.
        const QString folder = mDir.filePath(QString("flags/%1").arg(flag + 1));
        QVERIFY(package(*document, withPayload(), folder + "/job.job.json", 72));
        QCOMPARE(QFile::exists(folder + "/job.white.png"), mask);
        // The jq operator // gives "none" when maskPath is absent, so a package without white ink
        // must not name a mask at all.
        QCOMPARE(jq(".white.maskPath // \"none\"", folder + "/job.job.json"), mask ? "job.white.png" : "none");
        QCOMPARE(jq(".objects.whiteInk[0].active", folder + "/job.job.json"), mask ? "true" : "false");
    }

    // The base name is cut at the last dot and then loses a trailing ".job": pkg.job.json gives
    // pkg.job, then pkg. For .job.json nothing is left, so it becomes input. The match is
    // case-sensitive, so pkg.Job stays whole. An empty inputFormat means that the option is left
    // out.
    void baseNames_data()
    {
        QTest::addColumn<QString>("jobName");
        QTest::addColumn<QString>("inputFormat");
        QTest::addColumn<QString>("payload");
        QTest::newRow("job.json") << "pkg.job.json" << "" << "pkg.pdf";
        QTest::newRow("json") << "pkg.json" << "pdf" << "pkg.pdf";
        QTest::newRow("only .job.json") << ".job.json" << "" << "input.pdf";
        QTest::newRow("no dot") << "package" << "" << "package.pdf";
        QTest::newRow("Job is not job") << "pkg.Job.json" << "" << "pkg.Job.pdf";
        QTest::newRow("png payload") << "pkg.job.json" << "png" << "pkg.png";
    }

    void baseNames()
    {
        QFETCH(QString, jobName);
        QFETCH(QString, inputFormat);
        QFETCH(QString, payload);
        const QString folder = mDir.filePath(QString("names/%1").arg(QTest::currentDataTag()));
        QVariantMap options = withPayload();
        if (!inputFormat.isEmpty())
            options.insert("inputFormat", inputFormat);
        QVERIFY(package(*singleLabel(50, 30), options, folder + "/" + jobName));
        // The bytes must match even in the png row, where the payload is still a PDF: inputFormat
        // sets the suffix of the copy and converts nothing.
        QCOMPARE(readAll(folder + "/" + payload), readAll(mPayload));
        // Without a jobId option the job takes the package base name as its id.
        QCOMPARE(jq(".inputPath + \" \" + .jobId", folder + "/" + jobName),
                 payload + " " + QFileInfo(payload).completeBaseName());
    }

    void payloadRefused()
    {
        const QString tif = mDir.filePath("refused/scan.tif");
        QVERIFY(QDir().mkpath(mDir.filePath("refused")));
        // The content plays no part in the expected refusal: the message names the format taken
        // from the suffix, in capitals.
        QVERIFY(writeAll(tif, "II*"));
        QVERIFY(!package(*singleLabel(50, 30), {{"inputPath", tif}}, mDir.filePath("refused/a.job.json")));
        // The option wins over the payload's own suffix: the shared payload ends in .pdf, yet the
        // format reported is GIF.
        QVERIFY(!package(*singleLabel(50, 30), withPayload({{"inputFormat", "gif"}}),
                         mDir.filePath("refused/b.job.json")));
        QVERIFY(!package(*singleLabel(50, 30), {}, mDir.filePath("refused/c.job.json")));
        QCOMPARE(mContext.log.lines, (QStringList{"error: Unsupported RIP package payload format 'TIF'.",
                                                  "error: Unsupported RIP package payload format 'GIF'.",
                                                  "error: RIP package payload inputPath is required."}));
        // All three refusals must come before anything is written, so neither a payload copy nor a
        // job file may appear beside the scan.
        QCOMPARE(QDir(mDir.filePath("refused")).entryList(QDir::Files), QStringList{"scan.tif"});

        // A payload without suffix is a PDF.
        mContext.log.lines.clear();
        const QString bare = mDir.filePath("refused/payload");
        QVERIFY(QFile::copy(mPayload, bare));
        QVERIFY(package(*singleLabel(50, 30), {{"inputPath", bare}}, mDir.filePath("refused/d.job.json")));
        QVERIFY(QFile::exists(mDir.filePath("refused/d.pdf")));
        QVERIFY(mContext.log.lines.isEmpty());
    }

    // Source and target are the same file here. An exporter that removed the old target before
    // copying would destroy the payload.
    void payloadInPlace()
    {
        const QString folder = mDir.filePath("inplace");
        QVERIFY(QDir().mkpath(folder));
        const QString target = folder + "/pkg.pdf";
        QVERIFY(QFile::copy(mPayload, target));
        // The payload named by its own path, and through a link: kept as it is.
        QVERIFY(package(*singleLabel(50, 30), {{"inputPath", target}}, folder + "/pkg.job.json"));
        const QString link = mDir.filePath("link.pdf");
        // The link's path differs from the target's, so comparing path strings would not reveal
        // that both lead to one file.
        QVERIFY(QFile::link(target, link));
        QVERIFY(package(*singleLabel(50, 30), {{"inputPath", link}}, folder + "/pkg.job.json"));
        QCOMPARE(readAll(target), readAll(mPayload));
        QVERIFY(mContext.log.lines.isEmpty());

        // An empty payload in place fails without a message.
        const QString empty = folder + "/empty.pdf";
        QVERIFY(writeAll(empty, QByteArray()));
        QVERIFY(!package(*singleLabel(50, 30), {{"inputPath", empty}}, folder + "/empty.job.json"));
        QVERIFY(mContext.log.lines.isEmpty());
        QVERIFY(!QFile::exists(folder + "/empty.job.json"));
    }

    // QFile::copy does not overwrite an existing file, so a second export into the same folder has
    // to replace the old payload itself. The planted "stale" content shows whether it did.
    void repeatedExportReplaces()
    {
        const QString folder = mDir.filePath("again");
        QVERIFY(package(*singleLabel(50, 30), withPayload({{"outputRoute", "first"}}), folder + "/pkg.job.json"));
        QVERIFY(writeAll(folder + "/pkg.pdf", "stale"));
        QVERIFY(package(*singleLabel(50, 30), withPayload({{"outputRoute", "second"}}), folder + "/pkg.job.json"));
        QCOMPARE(readAll(folder + "/pkg.pdf"), readAll(mPayload));
        QCOMPARE(jq(".outputRoute", folder + "/pkg.job.json"), QString("second"));
    }

    void profiles()
    {
        const QString folder = mDir.filePath("profiles");
        QVERIFY(QDir().mkpath(folder));
        const QString notIcc = folder + "/fake.icc";
        // 200 bytes exceed the 128-byte header of an ICC profile, so the file is not simply too
        // short to be one.
        QVERIFY(writeAll(notIcc, QByteArray(200, 'x')));
        const QString good = folder + "/press.icc";
        QVERIFY(writeAll(good, iccProfile(300)));
        // A folder is no profile either.
        QVERIFY(QDir().mkpath(folder + "/sub"));
        QVERIFY(package(*singleLabel(50, 30),
                        withPayload({{"color", QVariantMap{{"sourceIccPath", notIcc},
                                                           {"destinationIccPath", folder + "/sub"},
                                                           {"pantone", QVariantMap{{"support", "licensed"}}}}}}),
                        folder + "/pkg/pkg.job.json"));
        // Both paths exist on disk, but a folder is reported like an absent file, whereas a file
        // with the wrong content gets its own message.
        QCOMPARE(mContext.log.lines,
                 (QStringList{"warning: ICC profile was not copied because it is not an ICC profile: " + notIcc,
                              "warning: ICC profile was not copied because it does not exist: " + folder + "/sub"}));
        const QString job = folder + "/pkg/pkg.job.json";
        // A profile that was not copied is still named in the job, by file name alone. A pantone
        // map from the options replaces the default one as a whole: libraryLicensed is gone.
        QCOMPARE(jq(".color | [.sourceIccPath, .sourceIccFile, .destinationIccPath, (.pantone | tojson)] | join(\" \")",
                    job),
                 QString("fake.icc fake.icc sub {\"support\":\"licensed\"}"));
        QVERIFY(!QFileInfo::exists(folder + "/pkg/profiles/fake.icc"));
        // No colour options: the defaults and empty spot lists, never missing ones.
        QCOMPARE(jq(".color | [.colorManagement, .blackPointCompensation, (.spotColors | length), "
                    "(.spotSeparations | length)] | map(tostring) | join(\" \")",
                    job),
                 QString("true true 0 0"));
        QCOMPARE(jq(".objects | tojson", job), QString("{\"count\":0,\"whiteInk\":[]}"));

        // A profile that already lies in the package is used in place.
        mContext.log.lines.clear();
        QVERIFY(QDir().mkpath(folder + "/pkg/profiles"));
        QVERIFY(QFile::copy(good, folder + "/pkg/profiles/press.icc"));
        QVERIFY(package(*singleLabel(50, 30),
                        withPayload({{"color", QVariantMap{{"destinationIccPath", folder + "/pkg/profiles/press.icc"}}}}),
                        job));
        QVERIFY(mContext.log.lines.isEmpty());
        // Given as an absolute path, written relative to the package, just like a profile that had
        // to be copied.
        QCOMPARE(jq(".color.destinationIccPath", job), QString("profiles/press.icc"));
        QCOMPARE(readAll(folder + "/pkg/profiles/press.icc"), iccProfile(300));
    }

    // Each stage makes a different step of the export fail and expects exactly one message from
    // it. The log is cleared in between.
    void failures()
    {
        QVERIFY(!package(*singleLabel(50, 30), withPayload(), unwritableFolder(mDir) + "/pkg.job.json"));
        QCOMPARE(mContext.log.lines, QStringList{"error: Could not create RIP package export directory."});

        // A white-ink document with no label size has no mask to write.
        mContext.log.lines.clear();
        auto document = singleLabel(50, 30);
        addBox(*document, 5, 5, 10, 10, Qt::red)->setWhiteInkSettings(whiteInk(true));
        // The payload is good and the white box has ink; only the zero width stops the mask, and
        // the export must then end without a job file.
        QVERIFY(!package(*document, withPayload(), mDir.filePath("nosize/pkg.job.json"), 150, QSizeF(0, 30)));
        QCOMPARE(mContext.log.lines, QStringList{"error: Could not write RIP package white mask."});
        QVERIFY(!QFile::exists(mDir.filePath("nosize/pkg.job.json")));

        // The job file path is a folder.
        mContext.log.lines.clear();
        QVERIFY(QDir().mkpath(mDir.filePath("jobdir/pkg.job.json")));
        QVERIFY(!package(*singleLabel(50, 30), withPayload(), mDir.filePath("jobdir/pkg.job.json")));
        QCOMPARE(mContext.log.lines, QStringList{"error: Could not write RIP package export."});

        // A payload that cannot be read.
        mContext.log.lines.clear();
        QVERIFY(!package(*singleLabel(50, 30), {{"inputPath", mDir.filePath("missing.pdf")}},
                         mDir.filePath("nopayload/pkg.job.json")));
        QCOMPARE(mContext.log.lines, QStringList{"error: Could not copy RIP package payload."});

        // Only a regular file is copied; an earlier payload copy stays.
        mContext.log.lines.clear();
        QVERIFY(package(*singleLabel(50, 30), withPayload(), mDir.filePath("device/pkg.job.json")));
        // The device has no suffix, so it passes as a PDF and gets as far as the copy. Reading it
        // would never reach an end, so the exporter must reject it by file type, and do so before
        // it touches the earlier pkg.pdf.
        QVERIFY(!package(*singleLabel(50, 30), {{"inputPath", "/dev/zero"}}, mDir.filePath("device/pkg.job.json")));
        QCOMPARE(mContext.log.lines, QStringList{"error: Could not copy RIP package payload."});
        QCOMPARE(readAll(mDir.filePath("device/pkg.pdf")), readAll(mPayload));
    }
    // On a sheet the white and spot masks sit at every label, where the
    // payload draws the boxes; a rotated document gives turned masks.
    void sheetMasks_data()
    {
        QTest::addColumn<bool>("rotated");
        QTest::newRow("A4, 3 x 8 labels") << false;
        QTest::newRow("A4, 3 x 8 labels, rotated") << true;
    }

    void sheetMasks()
    {
        QFETCH(bool, rotated);
        // At 72 dpi one pixel equals one PDF point, which keeps the images small.
        const int dpi = 72;
        // The rotated case swaps the label's sides and uses fewer rows with a larger pitch, so the
        // sheet still fits A4: the last row starts at 15 + 3 * 68 = 219 mm and ends at 279 mm.
        const double labelW = rotated ? 30 : 60, labelH = rotated ? 60 : 30;
        const int rows = rotated ? 4 : 8;
        const double pitchY = rotated ? 68 : 34;
        auto document = labelSheet(210, 297, labelW, labelH, 3, rows, 10, 15, 65, pitchY);
        document->setRotate(rotated);
        // Box positions are given for the unturned 60 x 30 label in both cases; boxOnPage() does
        // the turning for the expected values.
        addBox(*document, 5, 5, 20, 10, Qt::red)->setWhiteInkSettings(whiteInk(true));
        addSpotBox(*document, 32, 12, 20, 10, spotColor("Reflex Blue", "Pantone", QColor(0, 20, 137)));
        const int labels = 3 * rows;

        IExportPlugin *pdf = mPlugins->exporter(PdfId);
        QVERIFY(pdf);
        ExportSettings pdfSettings;
        pdfSettings.format = "PDF";
        pdfSettings.dpi = dpi;
        // Asks for one copy per label position, beginning at the first, so the payload covers the
        // same labels as the masks.
        pdfSettings.options = {{"nCopies", labels}, {"startItem", 0}};
        const QString folder = mDir.filePath(rotated ? "sheet-rotated" : "sheet");
        const QString payload = folder + "/input/sheet.pdf";
        QVERIFY(pdf->exportDocument(*document, pdfSettings, payload));
        // The size passed is that of the whole sheet, not of one label, so the masks cover the
        // page as the payload does.
        QVERIFY(package(*document, {{"inputPath", payload}}, folder + "/pkg.job.json", dpi, QSizeF(210, 297)));
        QCOMPARE(jq("[.pageWidthMm, .pageHeightMm] | map(tostring) | join(\" \")", folder + "/pkg.job.json"),
                 QString("210 297"));

        // With -singlefile the output is payload.png, without a page number in the name.
        const ToolRun ppm = runTool("pdftoppm", {"-r", QString::number(dpi), "-gray", "-png", "-singlefile",
                                                 payload, folder + "/payload"});
        QVERIFY2(ppm.exitCode == 0, ppm.out.constData());
        // One byte per pixel is needed here and for the masks, because inked() indexes the scan
        // lines by x.
        const QImage page = QImage(folder + "/payload.png").convertToFormat(QImage::Format_Grayscale8);
        const QImage white = QImage(folder + "/pkg.white.png").convertToFormat(QImage::Format_Grayscale8);
        const QImage spot =
            QImage(folder + "/pkg.spot.pantone-reflex-blue.png").convertToFormat(QImage::Format_Grayscale8);
        // The PDF page is the sheet's exact size (595.28 pt wide): the
        // rasteriser rounds it up, the masks to the nearest pixel.
        QCOMPARE(spot.size(), white.size());
        // At 72 dpi 210 mm is 595.28 pixels: 595 in the mask and 596 on the page. The height of
        // 297 mm is 841.89, which gives 842 either way.
        QVERIFY2(page.width() - white.width() >= 0 && page.width() - white.width() <= 1
                     && page.height() - white.height() >= 0 && page.height() - white.height() <= 1,
                 qPrintable(QString("page %1 x %2, masks %3 x %4")
                                .arg(page.width()).arg(page.height()).arg(white.width()).arg(white.height())));

        // A box of the label (object millimetres) on the page, in pixels.
        const double px = dpi / 25.4;
        // Gives the expected pixel rectangle. In the rotated case with labelH 60, the white box
        // (5, 5, 20, 10) becomes (5, 60 - 5 - 20, 10, 20) = (5, 35, 10, 20), in millimetres from
        // the label's corner.
        auto boxOnPage = [&](QPointF originMm, double x, double y, double w, double h) {
            QRectF mm(x, y, w, h);
            if (rotated) // drawn turned: (x, y) goes to (y, labelH - x)
                mm = QRectF(y, labelH - x - w, h, w);
            return QRectF((originMm.x() + mm.x()) * px, (originMm.y() + mm.y()) * px, mm.width() * px,
                          mm.height() * px);
        };
        // Bounding box of the non-zero pixels within `area`.
        auto inked = [](const QImage &image, const QRect &area, int threshold) {
            // Starts out null, and uniting a null rectangle with a pixel gives just that pixel. It
            // stays invalid if no value exceeds the threshold. There is no bounds check, so the
            // area must lie inside the image.
            QRect found;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (image.constScanLine(y)[x] > threshold)
                        found |= QRect(x, y, 1, 1);
            return found;
        };
        // Origins are rounded to whole pixels and edges antialiased: a
        // pixel and a half from the exact box at most.
        auto near = [](const QRect &found, const QRectF &expected, double slack = 1.5) {
            // QRect::right() and bottom() name the last pixel inside, hence the + 1 to compare
            // with the outer edge of a QRectF. A null rectangle has its edges at 0 and so fails
            // against the boxes here, which begin more than 40 pixels in.
            return qAbs(found.left() - expected.left()) <= slack && qAbs(found.top() - expected.top()) <= slack
                   && qAbs(found.right() + 1 - expected.right()) <= slack
                   && qAbs(found.bottom() + 1 - expected.bottom()) <= slack;
        };
        QImage darkness = page;
        // On the page ink is dark, in the masks it is light. Inverting the page lets inked() serve
        // both.
        darkness.invertPixels();

        int whiteAreas = 0, spotAreas = 0;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < 3; ++column) {
                const QPointF origin(10 + 65 * column, 15 + pitchY * row);
                const QRect cell = QRectF(origin.x() * px, origin.y() * px, labelW * px, labelH * px)
                                       .toAlignedRect()
                                       .intersected(page.rect());
                const QRectF whiteBox = boxOnPage(origin, 5, 5, 20, 10);
                const QRectF spotBox = boxOnPage(origin, 32, 12, 20, 10);
                // Searches the whole label, not just the expected box, so stray ink elsewhere in
                // it, such as the other box, would enlarge the result and fail the check.
                const QRect whiteFound = inked(white, cell, 0);
                const QRect spotFound = inked(spot, cell, 0);
                QVERIFY2(near(whiteFound, whiteBox), qPrintable(QString("white %1,%2").arg(row).arg(column)));
                QVERIFY2(near(spotFound, spotBox), qPrintable(QString("spot %1,%2").arg(row).arg(column)));
                // The payload's own boxes lie there too.
                // The payload draws the boxes there: within a pixel of the masks.
                const QRect whitePrinted = inked(darkness, whiteBox.toAlignedRect().adjusted(-3, -3, 3, 3), 20);
                // The margin of 3 pixels allows for rounding but cannot reach the other box, which
                // is 7 mm or about 20 pixels away. The threshold of 20 ignores faint antialiased
                // edges.
                const QRect spotPrinted = inked(darkness, spotBox.toAlignedRect().adjusted(-3, -3, 3, 3), 20);
                // Both rectangles are whole pixels here, so the tolerance is tighter than against
                // the exact box.
                QVERIFY(near(whiteFound, QRectF(whitePrinted), 1.0));
                QVERIFY(near(spotFound, QRectF(spotPrinted), 1.0));
                whiteAreas += whiteFound.isValid();
                spotAreas += spotFound.isValid();
            }
        }
        QCOMPARE(whiteAreas, labels);
        QCOMPARE(spotAreas, labels);
        // Nothing outside the labels.
        QImage outside = white;
        // Painting detaches the copy, so white itself keeps its pixels.
        QPainter painter(&outside);
        // Blacks out every label on the copy; whatever is still non-zero afterwards lies in a
        // margin or gap of the white mask.
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < 3; ++column)
                painter.fillRect(QRectF((10 + 65 * column) * px, (15 + pitchY * row) * px,
                                        labelW * px, labelH * px).toAlignedRect(), Qt::black);
        painter.end();
        QVERIFY(!inked(outside, outside.rect(), 0).isValid());
    }
};

ORVO_TEST_MAIN(TestExportRipPackage)
#include "tst_export_rip_package.moc"
