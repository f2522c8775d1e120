/*
 * Runs the colour and RIP audit plugin on small label documents and compares its reports in
 * detail: issue order, codes, severities, texts, details and metadata. Each test builds a
 * document, passes it with an option map to a Validator, which loads the plugin from its folder,
 * and reads the returned report. Order matters throughout: ICC issues precede the spot issues,
 * white issues follow, and coverage comes near the end, so many checks cut a window out of the
 * issue list by position. The profile file that some rows need is written once, before the tests.
 * The expected texts describe a build without LittleCMS.
 */
#include "plugins/validation_common/tests/ValidationTestSupport.h"
#include "tests/support/TestMain.h"

using namespace orvo::plugins;
using namespace orvo::test;

namespace {

// The id picks the plugin object from those the manager has loaded, while the folder tells the
// manager where to load from. Both must match the plugin, or Validator::run returns an empty
// report and the comparisons fail.
const QString ColorRipId = QStringLiteral("com.orvo.plugins.validation.color-rip");
const QString ColorRipFolder = QStringLiteral("validation_color_rip");

// Order and wording both count: the list is compared whole with the report's details and metadata,
// and is also joined with ", " into the expected message of the ready case.
const QStringList Workflows{"RIP package CMYK/spot/white metadata", "TIFF/PNG raster export", "PDF OutputIntent",
                            "Canvas soft-proof preview", "ZPL/EPL/TSPL/CPCL/SBPL bitmap thresholding"};

const QString MissingDestinationText =
    QStringLiteral("No destination ICC is set. PDF OutputIntent, canvas soft-proof, TIFF/PNG transforms and "
                   "industrial bitmap export transforms will stay in unmanaged/fallback mode.");

} // namespace

// The class is declared in a source file with Q_OBJECT, so the generated moc file has to be
// included after it, at the end. The private slots are the tests, and a slot ending in _data
// supplies the rows for the slot of the same name.
class TestValidationColorRip : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;

    // "<file>" stands for an existing profile file, "<missing>" for a path
    // that does not exist, "<dir>" for a folder.
    QString path(const QString &spec) const
    {
        // The markers keep the data tables free of the temporary folder's path, which differs from
        // run to run.
        if (spec == "<file>")
            return mDir.filePath("press.icc");
        if (spec == "<missing>")
            return mDir.filePath("missing.icc");
        if (spec == "<dir>")
            return mDir.path();
        // Other text passes through unchanged, blanks included. A row with "   " therefore tests
        // what the plugin makes of a blank path.
        return spec;
    }

private slots:
    void initTestCase()
    {
        // Qt Test runs this slot first and skips the tests when it fails, so no row runs without
        // the temporary folder and its profile.
        QVERIFY(mDir.isValid());
        QVERIFY(writeAll(mDir.filePath("press.icc"), iccProfile(200)));
    }

    void noOptions()
    {
        // A plain black box without spot colours or white settings, so the report shows just the
        // document-level issues.
        auto document = labelDocument(50, 30);
        document->addObject(box(5, 5, 10, 10));
        Validator validator(ColorRipFolder, ColorRipId);
        const ValidationReport report = validator.run(*document, {{"mode", "CMYK"}});

        // The comparison is exact, so an extra, lost or moved issue fails here. QCOMPARE leaves
        // the function on failure, which also keeps the loop below from indexing past the end of
        // the two text lists.
        QCOMPARE(summary(report), (QStringList{"color-engine:2:doc", "source-icc-not-set:0:doc",
                                               "destination-icc-not-set:0:doc", "spot-count:0:doc",
                                               "white-summary:0:doc",
                                               "icc-workflow-coverage-missing-destination:1:doc"}));
        const QStringList titles{"Color management engine", "ICC profile not selected", "ICC profile not selected",
                                 "Document spot colors", "White/underprint summary", "ICC workflow coverage"};
        const QStringList messages{
            "LittleCMS is not available; ICC-managed RIP output cannot be trusted.",
            "No source ICC profile was selected; the audit assumes the document source colors are sRGB.",
            "No destination CMYK ICC profile was selected; RIP package output will carry metadata but cannot prove "
            "the target press profile.",
            "No spot/Pantone color is used by this document.",
            "0 object(s) contribute to white, 0 generate underprint, 0 exclude underprint.",
            MissingDestinationText};
        for (int i = 0; i < report.issues.size(); ++i) {
            QCOMPARE(report.issues.at(i).title, titles.at(i));
            QCOMPARE(report.issues.at(i).message, messages.at(i));
        }

        // The coverage issue comes last in this report and carries the details. A QVariantMap
        // returns its keys sorted, so the expected names are in alphabetical order, whatever order
        // the plugin inserts them in.
        const QVariantMap details = report.issues.last().details;
        QCOMPARE(details.keys(), (QStringList{"blackPointCompensation", "canvasSoftProof", "coveredWorkflows",
                                              "destinationIccPath", "industrialBitmapTransform", "pdfOutputIntent",
                                              "rasterTiffPngTransform", "renderingIntent", "sourceIccPath"}));
        // The workflows are listed even though no destination is set. Whether they can use a
        // profile is told by the separate flags, such as pdfOutputIntent, which is false here.
        QCOMPARE(details.value("coveredWorkflows").toStringList(), Workflows);
        // Neither value is in the options of this run, so these two lines pin the defaults:
        // relative colorimetric intent with black point compensation on.
        QCOMPARE(details.value("renderingIntent").toString(), QStringLiteral("relative-colorimetric"));
        QCOMPARE(details.value("blackPointCompensation").toBool(), true);
        QCOMPARE(details.value("pdfOutputIntent").toBool(), false);

        QCOMPARE(report.metadata.keys(), (QStringList{"blackPointCompensation", "destinationIccPath",
                                                      "iccCoveredWorkflows", "iccWorkflowCoverageReady",
                                                      "renderingIntent", "sourceIccPath"}));
        QCOMPARE(report.metadata.value("iccWorkflowCoverageReady").toBool(), false);
        QCOMPARE(report.metadata.value("iccCoveredWorkflows").toStringList(), Workflows);
    }

    void profiles_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QStringList>("expected"); // issues between the engine and "spot-count"
        QTest::addColumn<bool>("ready");

        // A destination brings a conversion test after the path check. Without LittleCMS that test
        // fails even for an existing file, hence one issue of severity 0 followed by one of
        // severity 2.
        QTest::newRow("existing destination")
            << "" << "<file>"
            << QStringList{"source-icc-not-set:0", "destination-icc-valid:0", "icc-transform-failed:2"} << true;
        // Coverage is still ready here: it depends on a destination path being set, while the
        // existence of the file is reported by the issue before it.
        QTest::newRow("missing destination")
            << "" << "<missing>"
            << QStringList{"source-icc-not-set:0", "destination-icc-invalid:2", "icc-transform-failed:2"} << true;
        // Blanks count as no destination, so there is no conversion test and coverage is not
        // ready. The metadata still holds the blanks as they were passed in.
        QTest::newRow("destination of blanks is not set")
            << "" << "   " << QStringList{"source-icc-not-set:0", "destination-icc-not-set:0"} << false;
        // A source alone starts no conversion test and does not make coverage ready; both depend
        // on the destination.
        QTest::newRow("existing source") << "<file>" << ""
                                         << QStringList{"source-icc-valid:0", "destination-icc-not-set:0"} << false;
        // The path exists but is a folder, so existence alone is not enough for a source profile.
        QTest::newRow("source is a folder")
            << "<dir>" << "" << QStringList{"source-icc-invalid:2", "destination-icc-not-set:0"} << false;
        QTest::newRow("source of blanks")
            << "  " << "" << QStringList{"source-icc-valid:0", "destination-icc-not-set:0"} << false;
    }

    void profiles()
    {
        QFETCH(QString, source);
        QFETCH(QString, destination);
        QFETCH(QStringList, expected);
        QFETCH(bool, ready);

        auto document = labelDocument(50, 30);
        Validator validator(ColorRipFolder, ColorRipId);
        // Intent and compensation both differ from their defaults, so the metadata checks below
        // would notice a plugin that ignored the options.
        const VariantMap options{{"sourceIccPath", path(source)},
                                 {"destinationIccPath", path(destination)},
                                 {"renderingIntent", "perceptual"},
                                 {"blackPointCompensation", false}};
        const ValidationReport report = validator.run(*document, options);

        QStringList got;
        // Index 0 is the engine issue, so the window starts at 1. With three expected issues it
        // covers indexes 1 to 3, and spot-count must then be at 4. That second check catches a
        // surplus ICC issue that the window would cut off. In a short report, value() returns an
        // empty issue, so the test fails instead of reading past the end.
        for (const ValidationIssue &issue : report.issues.mid(1, expected.size()))
            got << QStringLiteral("%1:%2").arg(issue.code).arg(int(issue.severity));
        QCOMPARE(got, expected);
        QCOMPARE(report.issues.value(expected.size() + 1).code, QStringLiteral("spot-count"));
        QCOMPARE(report.issues.last().code, ready ? QStringLiteral("icc-workflow-coverage-ready")
                                                  : QStringLiteral("icc-workflow-coverage-missing-destination"));
        QCOMPARE(report.metadata.value("iccWorkflowCoverageReady").toBool(), ready);
        QCOMPARE(report.metadata.value("destinationIccPath").toString(), path(destination));
        QCOMPARE(report.metadata.value("renderingIntent").toString(), QStringLiteral("perceptual"));
        QCOMPARE(report.metadata.value("blackPointCompensation").toBool(), false);
        const QVariantMap details = report.issues.last().details;
        // The four workflow flags move together: each is true exactly when a destination is set.
        for (const char *key : {"pdfOutputIntent", "canvasSoftProof", "rasterTiffPngTransform",
                                "industrialBitmapTransform"})
            QCOMPARE(details.value(key).toBool(), ready);
        QCOMPARE(details.value("coveredWorkflows").toStringList(), Workflows);

        // These texts are checked only for issues that are present; that the right ones are
        // present was settled by the code comparison above.
        for (const ValidationIssue &issue : report.issues) {
            const QString profile = issue.code.startsWith("source") ? path(source) : path(destination);
            // The hyphen matters: "destination-icc-invalid" does not end in "-valid", so invalid
            // profiles are not held to this text.
            if (issue.code.endsWith("-valid"))
                QCOMPARE(issue.message, QFileInfo(profile).fileName() + ": " + profile);
            if (issue.code == "destination-icc-invalid")
                QCOMPARE(issue.message, path(destination) + ": ICC profile file does not exist.");
            if (issue.code == "icc-transform-failed") {
                QCOMPARE(issue.title, QStringLiteral("ICC conversion test failed"));
                QCOMPARE(issue.message, QStringLiteral("LittleCMS support was not compiled in."));
            }
            if (issue.code == "icc-workflow-coverage-ready")
                QCOMPARE(issue.message, "Destination ICC is set. The same output profile can be used by: "
                                            + Workflows.join(", ") + ".");
        }
    }

    void missingFrame()
    {
        // The box shows that a missing frame stops the audit even when there is something to
        // examine.
        auto document = framelessDocument();
        document->addObject(box(5, 5, 10, 10));
        Validator validator(ColorRipFolder, ColorRipId);
        const ValidationReport report = validator.run(*document, {{"destinationIccPath", path("<missing>")}});
        // The ICC checks need no label and still run. The audit then ends at missing-frame: no
        // spot count, white summary or coverage issue follows.
        QCOMPARE(codes(report), (QStringList{"color-engine", "source-icc-not-set", "destination-icc-invalid",
                                             "icc-transform-failed", "missing-frame"}));
        QCOMPARE(report.issues.last().message, QStringLiteral("The document has no valid label frame, so spot/white "
                                                              "separations cannot be rendered."));
        // A report that ends early has no metadata at all, not even the ICC paths, unlike the
        // completed runs in the other tests.
        QVERIFY(report.metadata.isEmpty());
    }

    void spots_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<VariantMap>("options");
        QTest::addColumn<QStringList>("expected"); // from "spot-count" on, coverage issue left out
        QTest::addColumn<QStringList>("messages"); // of the spot issues, in order

        const VariantMap none;
        // The mask covers the whole label, not just the box. The size fits 96 dpi: 50 mm / 25.4 *
        // 96 = 188.98, rounded to 189, and 30 mm gives 113.39, rounded to 113.
        QTest::newRow("one spot with pixels")
            << "fill" << none << QStringList{"spot-count:0:doc", "spot-mask-ok:0:doc", "white-summary:0:doc"}
            << QStringList{"1 unique spot/Pantone color(s) are used by this document.",
                           "Pantone Orange 021 renders a 189x113 grayscale mask for RIP output."};
        // 254 dpi is exactly 10 pixels per millimetre, so the 50 x 30 mm label becomes 500 x 300.
        QTest::newRow("mask at 254 dpi")
            << "fill" << VariantMap{{"previewDpi", 254}}
            << QStringList{"spot-count:0:doc", "spot-mask-ok:0:doc", "white-summary:0:doc"}
            << QStringList{"1 unique spot/Pantone color(s) are used by this document.",
                           "Pantone Orange 021 renders a 500x300 grayscale mask for RIP output."};
        // With an empty library the message puts the word "Spot" before the name, where the
        // library would otherwise stand.
        QTest::newRow("spot without library")
            << "no-library" << none << QStringList{"spot-count:0:doc", "spot-mask-ok:0:doc", "white-summary:0:doc"}
            << QStringList{"1 unique spot/Pantone color(s) are used by this document.",
                           "Spot Gold renders a 189x113 grayscale mask for RIP output."};
        // The spot is still counted, because counting goes by the colour values of the objects and
        // not by what they print.
        QTest::newRow("spot that prints nothing")
            << "off-label" << none
            << QStringList{"spot-count:0:doc", "spot-mask-empty:1:doc", "white-summary:0:doc"}
            << QStringList{"1 unique spot/Pantone color(s) are used by this document.",
                           "Pantone Orange 021 is declared but produces no pixels in the current document."};
        // A resolution of 0 leaves out the mask issues, neither ok nor empty, while the spot count
        // stays.
        QTest::newRow("preview dpi 0")
            << "fill" << VariantMap{{"previewDpi", 0}} << QStringList{"spot-count:0:doc", "white-summary:0:doc"}
            << QStringList{"1 unique spot/Pantone color(s) are used by this document."};
        QTest::newRow("preview dpi not a number")
            << "fill" << VariantMap{{"previewDpi", "fine"}} << QStringList{"spot-count:0:doc", "white-summary:0:doc"}
            << QStringList{"1 unique spot/Pantone color(s) are used by this document."};
        // A name of one blank counts as empty. The spot is not added to the unique count and gets
        // no mask issue, but its object is reported. The "%1" becomes the object's id, which is
        // known only once the test has created the object.
        QTest::newRow("empty name")
            << "empty-name" << none << QStringList{"spot-count:0:doc", "spot-name-empty:2:obj", "white-summary:0:doc"}
            << QStringList{"No spot/Pantone color is used by this document.",
                           "Object %1 uses an unnamed spot color on line."};
        // A spot without a valid alternate colour is left out of the count too, and so has no mask
        // issue.
        QTest::newRow("invalid alternate")
            << "no-alternate" << none
            << QStringList{"spot-count:0:doc", "spot-fallback-invalid:1:obj", "white-summary:0:doc"}
            << QStringList{"No spot/Pantone color is used by this document.",
                           "Object %1 uses spot Orange 021 on fill without a valid alternate color."};
        // Unlike the two rows before, a tint of 0 leaves the spot in the count. Its empty mask is
        // reported for the document first, then the tint for the object.
        QTest::newRow("zero tint")
            << "zero-tint" << none
            << QStringList{"spot-count:0:doc", "spot-mask-empty:1:doc", "spot-tint-zero:1:obj", "white-summary:0:doc"}
            << QStringList{"1 unique spot/Pantone color(s) are used by this document.",
                           "Pantone Orange 021 is declared but produces no pixels in the current document.",
                           "Object %1 uses spot Orange 021 on fill with a tint of 0%; it will not contribute to the "
                           "spot separation."};
        // One colour value can raise all three object issues, in the order name, alternate, tint.
        // The name is quoted untrimmed: its two blanks and the blank on either side make four
        // between "spot" and "on".
        QTest::newRow("all three on the line")
            << "all-three" << none
            << QStringList{"spot-count:0:doc", "spot-name-empty:2:obj", "spot-fallback-invalid:1:obj",
                           "spot-tint-zero:1:obj", "white-summary:0:doc"}
            << QStringList{"No spot/Pantone color is used by this document.",
                           "Object %1 uses an unnamed spot color on line.",
                           "Object %1 uses spot    on line without a valid alternate color.",
                           "Object %1 uses spot    on line with a tint of 0%; it will not contribute to the spot "
                           "separation."};
        // Three uses count as one spot. Case and surrounding blanks do not separate " orange 021 "
        // of "PANTONE" from "Orange 021" of "Pantone", nor does the tint of 50 against 100.
        QTest::newRow("one spot on two objects and two roles")
            << "shared" << none
            << QStringList{"spot-count:0:doc", "spot-mask-ok:0:doc", "white-summary:0:doc"}
            << QStringList{"1 unique spot/Pantone color(s) are used by this document.",
                           "Pantone Orange 021 renders a 189x113 grayscale mask for RIP output."};
        // The DeviceN note needs both a spot and a destination. The path need not exist, as being
        // set is enough.
        QTest::newRow("spot and destination")
            << "fill" << VariantMap{{"destinationIccPath", "/no/such/press.icc"}}
            << QStringList{"spot-count:0:doc", "spot-mask-ok:0:doc", "white-summary:0:doc",
                           "pdf-devicen-spot-vector-pending:0:doc"}
            << QStringList{"1 unique spot/Pantone color(s) are used by this document.",
                           "Pantone Orange 021 renders a 189x113 grayscale mask for RIP output.",
                           "The document uses 1 spot color(s). Raster spot separations and RIP package masks are "
                           "available, but PDF DeviceN/vector spot output remains optional work."};
    }

    void spots()
    {
        QFETCH(QString, setup);
        QFETCH(VariantMap, options);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, messages);

        auto document = labelDocument(50, 30);
        // The label is 50 mm wide, so a box starting at 80 mm lies wholly outside it.
        auto *item = box(setup == "off-label" ? 80 : 5, 5, 10, 10);
        if (setup == "fill" || setup == "off-label")
            item->setFillColorNode(spotNode("Orange 021"));
        else if (setup == "no-library")
            item->setFillColorNode(spotNode("Gold", QColor(Qt::yellow), 100, ""));
        else if (setup == "empty-name")
            item->setLineColorNode(spotNode(" "));
        else if (setup == "no-alternate")
            item->setFillColorNode(spotNode("Orange 021", QColor()));
        else if (setup == "zero-tint")
            item->setFillColorNode(spotNode("Orange 021", QColor(Qt::red), 0));
        else if (setup == "all-three")
            item->setLineColorNode(spotNode("  ", QColor(), 0));
        document->addObject(item);
        // This setup matches no branch above, so its box is coloured here, after being added. The
        // audit runs later and sees the final colours.
        if (setup == "shared") {
            item->setFillColorNode(spotNode("Orange 021"));
            item->setShadowColorNode(spotNode(" orange 021 ", QColor(Qt::red), 50, "PANTONE"));
            auto *other = box(20, 5, 10, 10);
            other->setFillColorNode(spotNode("Orange 021"));
            document->addObject(other);
        }

        Validator validator(ColorRipFolder, ColorRipId);
        const ValidationReport report = validator.run(*document, options);
        // Three issues precede spot-count without a destination: engine, source and destination.
        QStringList got = summary(report, item->id()).mid(3);
        // With a destination there is a fourth, the failed conversion test.
        if (options.contains("destinationIccPath"))
            got = summary(report, item->id()).mid(4);
        // In the destination row the coverage issue sits between white-summary and the DeviceN
        // note. Taking it out lets the rows list their own issues without repeating it.
        got.removeIf([](const QString &s) { return s.startsWith("icc-workflow-coverage"); });
        QCOMPARE(got, expected);

        QStringList spotMessages;
        for (const ValidationIssue &issue : report.issues) {
            if (issue.code.startsWith("spot-") || issue.code.startsWith("pdf-"))
                spotMessages << issue.message;
        }
        // The id is filled in only where a marker stands, because QString::arg prints a warning
        // for text without one.
        for (QString &message : messages)
            message = message.contains("%1") ? message.arg(item->id()) : message;
        QCOMPARE(spotMessages, messages);

        // The note comes after the coverage issue, which is therefore second to last. This
        // restores the order check lost when coverage was filtered out above.
        if (const ValidationIssue *pending = findIssue(report, "pdf-devicen-spot-vector-pending")) {
            QCOMPARE(pending->details.value("spotCount").toInt(), 1);
            QCOMPARE(pending->details.value("deviceNVectorPdfReady").toBool(), false);
            QCOMPARE(report.issues.at(report.issues.size() - 2).code, QStringLiteral("icc-workflow-coverage-ready"));
        }
    }

    void whiteInk_data()
    {
        QTest::addColumn<bool>("white");
        QTest::addColumn<bool>("mask");
        QTest::addColumn<bool>("generate");
        QTest::addColumn<bool>("exclude");
        QTest::addColumn<double>("spread");
        QTest::addColumn<double>("choke");
        QTest::addColumn<QStringList>("expected");
        // Three numbers as text: objects contributing to white, generating underprint and
        // excluding underprint.
        QTest::addColumn<QString>("counters");

        // One object can count in all three totals. The conflict is reported before the geometry.
        QTest::newRow("conflict and negative spread")
            << true << false << true << true << -1.0 << 0.0
            << QStringList{"white-underprint-conflict:1:obj", "white-negative-geometry:1:obj"} << "1 1 1";
        // Excluding underprint is not a white role, so the negative choke goes unreported although
        // the object is counted as excluding.
        QTest::newRow("negative choke without white role") << false << false << false << true << 0.0 << -0.5
                                                           << QStringList() << "0 0 1";
        // Use as a mask is enough to count as contributing to white, even with white printing off.
        QTest::newRow("negative choke on a white mask")
            << false << true << false << false << 0.0 << -0.5 << QStringList{"white-negative-geometry:1:obj"}
            << "1 0 0";
        // Generating underprint has its own total and does not count as contributing to white.
        QTest::newRow("underprint only") << false << false << true << false << 0.0 << 0.0 << QStringList() << "0 1 0";
    }

    void whiteInk()
    {
        QFETCH(bool, white);
        QFETCH(bool, mask);
        QFETCH(bool, generate);
        QFETCH(bool, exclude);
        QFETCH(double, spread);
        QFETCH(double, choke);
        QFETCH(QStringList, expected);
        QFETCH(QString, counters);

        auto document = labelDocument(50, 30);
        auto *item = box(5, 5, 10, 10);
        // The namespace is needed because this slot has the same name and hides the helper inside
        // the class.
        vestra::model::WhiteInkSettings settings = orvo::test::whiteInk(true, white, mask, generate, exclude);
        settings.spread = mm(spread);
        settings.choke = mm(choke);
        item->setWhiteInkSettings(settings);
        document->addObject(item);

        Validator validator(ColorRipFolder, ColorRipId);
        const ValidationReport report = validator.run(*document);
        QStringList got = summary(report, item->id());
        // The document has no spots, so what lies between these two issues comes from the
        // white-ink checks alone.
        const qsizetype from = got.indexOf("spot-count:0:doc") + 1;
        const qsizetype to = got.indexOf("white-summary:0:doc");
        QCOMPARE(got.mid(from, to - from), expected);
        const QStringList n = counters.split(' ');
        // The three-argument form of arg replaces the markers in one pass, in the order of the
        // counters.
        QCOMPARE(findIssue(report, "white-summary")->message,
                 QStringLiteral("%1 object(s) contribute to white, %2 generate underprint, %3 exclude underprint.")
                     .arg(n.at(0), n.at(1), n.at(2)));
        if (const ValidationIssue *issue = findIssue(report, "white-negative-geometry")) {
            QCOMPARE(issue->title, QStringLiteral("Negative white geometry"));
            QCOMPARE(issue->message,
                     QStringLiteral("Object %1 has negative spread/choke values in a white/underprint role.")
                         .arg(item->id()));
        }
        if (const ValidationIssue *issue = findIssue(report, "white-underprint-conflict"))
            QCOMPARE(issue->message,
                     QStringLiteral("Object %1 both generates and excludes underprint.").arg(item->id()));
    }
};

ORVO_TEST_MAIN(TestValidationColorRip)
#include "tst_validation_color_rip.moc"
