// Readiness verdict, report, status line, preflight and ticket builders,
// driven with plain inputs and a document view.

#include "production/ProductionPreflight.h"
#include "production/ProductionReadiness.h"
#include "production/ProductionTicketDocument.h"

#include "model/FrameRect.h"
#include "model/Model.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelBoxObject.h"
#include "model/ModelTextObject.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/support/TestMain.h"

#include <functional>

using namespace vestra;

using Mutation = std::function<void(ProductionInputs &, ProductionDocumentView &)>;
// Qt Test passes table columns through the meta-type system, so the function type has to be
// declared to it before a column or a fetch uses it. The macro belongs outside the namespaces.
Q_DECLARE_METATYPE(Mutation)

namespace {

// A static inside a function is created on first use and removes its folder at the end of the
// program. The free helpers and the data rows can thus share it without access to the test object.
QTemporaryDir &fixtureDir()
{
    static QTemporaryDir dir;
    return dir;
}

// Builds a path without creating anything, so it also serves for files that must be missing, such
// as "gone.csv" and "gone.icc".
QString fixturePath(const QString &name) { return fixtureDir().filePath(name); }

// Leaves an empty file, which is enough because the checks here depend on a file's existence and
// name, not on its content.
void touch(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write fixture");
}

// A saved 90 mm label, a named operator and media, "Other" printer, no proof
// required, no data: nothing to say.
ProductionInputs cleanInputs()
{
    // The starting point for the tables: changes are made to this set, so an issue that turns up
    // can be traced to the change. A new check in the readiness code that this set does not
    // satisfy would make many rows fail at once.
    ProductionInputs inputs;
    inputs.printer = QStringLiteral("Other");
    inputs.routeIndex = 0;
    inputs.routeText = QStringLiteral("ORVO RIP hotfolder / NanoPi");
    inputs.requireProof = false;
    inputs.proofStatus = {{"required", false}, {"path", ""}, {"valid", true}, {"status", "not-required"}};
    inputs.operatorName = QStringLiteral("pat");
    inputs.customMedia = QStringLiteral("gloss PP");
    // This is the field the media warning looks at. The row "no media" blanks it and still leaves
    // customMedia filled, and the warning appears.
    inputs.mediaName = QStringLiteral("gloss PP");
    return inputs;
}

// A plain view stands in for a real label, so widths, white objects and the modified flag can be
// set freely without building a model.
ProductionDocumentView cleanDocument()
{
    ProductionDocumentView view;
    view.fileName = QStringLiteral("/work/shelf.orvo");
    view.shortName = QStringLiteral("shelf");
    view.hasFrame = true;
    // The rows about media width and the preflight tests measure their limits against these 90 mm.
    view.labelWidthMm = 90;
    view.labelHeightMm = 50;
    view.templateName = QStringLiteral("Test ONE-UP");
    return view;
}

// A maximum width of 0 means that no limit is known: rows that look at the white channel pass 0
// and get no complaint about the 90 mm label.
orvo::plugins::PrinterCapabilities capabilities(const QString &model, double maxWidth, bool white)
{
    orvo::plugins::PrinterCapabilities caps;
    caps.printerModel = model;
    caps.maxWidthMm = maxWidth;
    caps.whiteChannel = white;
    return caps;
}

// Turns clean inputs into a run on a sheet printer. It adds media options but does not take old
// ones away, so a test that calls it twice and wants fewer options resets the media in between.
// The printer limit of 320 mm keeps the width check quiet.
void sheetFed(ProductionInputs &inputs, bool external, const QString &icc)
{
    inputs.printer = QStringLiteral("OKI C651");
    inputs.printerPluginLoaded = true;
    inputs.capabilities = capabilities(inputs.printer, 320, false);
    inputs.sheetFed = true;
    inputs.externalOkiMedia = external;
    inputs.media.id = QStringLiteral("sheet-1");
    inputs.media.name = QStringLiteral("Sheet");
    if (external)
        inputs.media.options.insert(QStringLiteral("externalOkiMediaProfile"), true);
    // A null string leaves the option out altogether, the case of a profile without an ICC entry.
    // A path to a missing file is a different case with its own warning.
    if (!icc.isNull())
        inputs.media.options.insert(QStringLiteral("destinationIccPath"), icc);
}

// Feeds the object through standard input. With -r strings are printed without quotes, and each
// result of a filter with commas stands on its own line. The output is not trimmed, so expected
// values end with a line feed.
QByteArray jq(const QJsonObject &object, const QString &filter)
{
    QProcess process;
    process.start(QStringLiteral("jq"), {QStringLiteral("-r"), filter});
    process.write(QJsonDocument(object).toJson(QJsonDocument::Indented));
    // jq reads until the end of its input, so it would wait, and the call would time out, if the
    // channel stayed open.
    process.closeWriteChannel();
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        qFatal("jq failed");
    return process.readAllStandardOutput();
}

// The caller owns the model. The frame measures 60 x 40 mm, unlike the 90 x 50 mm of
// cleanDocument(), so the values in a ticket show which of the two it was made from.
model::Model *labelDocument()
{
    using namespace vestra::model;
    Template tmplate(QStringLiteral("Test"), QStringLiteral("ONE-UP"), QStringLiteral("One label"),
                     QStringLiteral("A4"), Distance::mm(210), Distance::mm(297), Distance());
    tmplate.addFrame(
        FrameRect(Distance::mm(60), Distance::mm(40), Distance::mm(2), Distance(), Distance(), QStringLiteral("0")));
    auto *document = new Model;
    document->setTmplate(tmplate);
    return document;
}

} // namespace

// Starts most tests from inputs and a document view that raise no issue, changes a few fields and
// checks what the builders make of them. The same verdict has to reach the status line, the text
// report, the preflight object and the ticket, which is why verdict() runs each row through three
// of these. One test takes its view from a real model to cover the counting of objects and
// colours.
class TstProductionReadiness : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(fixtureDir().isValid());
        // The suffix is in capitals to show that a CSV file is recognised whatever the case of its
        // ending.
        touch(fixturePath("orders.CSV"));
        touch(fixturePath("orders.txt"));
        touch(fixturePath("present.icc"));
    }

    // Each row changes the clean pair and names the full lists expected from it, so an unexpected
    // extra issue fails the row just as a missing one does.
    void verdict_data()
    {
        QTest::addColumn<Mutation>("mutation");
        QTest::addColumn<QStringList>("blocking");
        QTest::addColumn<QStringList>("warnings");
        const QString save = "Save the label document before queueing a render job.";

        QTest::newRow("clean") << Mutation([](ProductionInputs &, ProductionDocumentView &) {}) << QStringList()
                               << QStringList();
        // A file name of blanks counts as no file name.
        QTest::newRow("never saved") << Mutation([](ProductionInputs &, ProductionDocumentView &d) {
            d.fileName = "  ";
        }) << QStringList{save} << QStringList();
        QTest::newRow("modified") << Mutation([](ProductionInputs &, ProductionDocumentView &d) {
            d.modified = true;
        }) << QStringList{save} << QStringList();
        // Both reasons lead to the same sentence, and it is listed once.
        QTest::newRow("never saved and modified") << Mutation([](ProductionInputs &, ProductionDocumentView &d) {
            d.fileName.clear();
            d.modified = true;
        }) << QStringList{save} << QStringList();
        QTest::newRow("proof required, its message") << Mutation([](ProductionInputs &i, ProductionDocumentView &) {
            i.requireProof = true;
            i.proofStatus = {{"valid", false}, {"message", "BAT proof exists but is not approved."}};
        }) << QStringList{"BAT proof exists but is not approved."} << QStringList();
        // The message is a number here, not text, so the standard sentence is used in its place.
        QTest::newRow("proof required, no message") << Mutation([](ProductionInputs &i, ProductionDocumentView &) {
            i.requireProof = true;
            i.proofStatus = {{"valid", false}, {"message", 3}};
        }) << QStringList{"Approved BAT proof is required before queueing production."} << QStringList();
        // An invalid proof has no effect while the proof is not required, not even as a warning.
        QTest::newRow("proof not required") << Mutation([](ProductionInputs &i, ProductionDocumentView &) {
            i.proofStatus = {{"valid", false}, {"message", "ignored"}};
        }) << QStringList() << QStringList();
        QTest::newRow("missing data file") << Mutation([](ProductionInputs &i, ProductionDocumentView &) {
            i.dataPath = fixturePath("gone.csv") + " ";
        }) << QStringList{"The selected data file was not found."} << QStringList();
        // The file exists, so it passes the first test, but records are switched off in the clean
        // inputs. For a CSV file that blocks the run.
        QTest::newRow("csv without records") << Mutation([](ProductionInputs &i, ProductionDocumentView &) {
            i.dataPath = fixturePath("orders.CSV");
        }) << QStringList{"The selected data file has no detected data records."} << QStringList();
        // The file is still empty: the verdict goes by the recordsEnabled flag it is given and
        // does not read the file again.
        QTest::newRow("csv with records") << Mutation([](ProductionInputs &i, ProductionDocumentView &) {
            i.dataPath = fixturePath("orders.CSV");
            i.recordsEnabled = true;
        }) << QStringList() << QStringList();
        // Records are not expected from a text file, so the same state that blocks a CSV file
        // passes here.
        QTest::newRow("text data file") << Mutation([](ProductionInputs &i, ProductionDocumentView &) {
            i.dataPath = fixturePath("orders.txt");
        }) << QStringList() << QStringList();
        // The tenth of a millimetre over the limit is enough. Both widths are printed with two
        // decimals, so 49.9 appears as 49.90.
        QTest::newRow("wider than printer") << Mutation([](ProductionInputs &i, ProductionDocumentView &d) {
            d.labelWidthMm = 50;
            i.capabilities = capabilities("OKI Pro1050", 49.9, true);
        }) << QStringList{"Label width 50.00 mm exceeds selected printer maximum width 49.90 mm."} << QStringList();
        // An excess of 0.005 mm is let through, which keeps rounding in unit conversions from
        // blocking a label that fits.
        QTest::newRow("printer tolerance") << Mutation([](ProductionInputs &i, ProductionDocumentView &d) {
            d.labelWidthMm = 49.905;
            i.capabilities = capabilities("OKI Pro1050", 49.9, true);
        }) << QStringList() << QStringList();
        // Without a frame the label has no width to compare, so neither the printer's 10 mm nor
        // the media's 10 mm leads to an issue.
        QTest::newRow("no frame, no width test") << Mutation([](ProductionInputs &i, ProductionDocumentView &d) {
            d.hasFrame = false;
            d.labelWidthMm = 0;
            i.capabilities = capabilities("OKI Pro1050", 10, true);
            i.media.widthMm = 10;
        }) << QStringList() << QStringList();
        // The printer is still "Other" without capabilities, so the media limit works on its own.
        QTest::newRow("wider than media") << Mutation([](ProductionInputs &i, ProductionDocumentView &) {
            i.media.id = "roll-76";
            i.media.widthMm = 76;
        }) << QStringList{"Label width 90.00 mm exceeds selected media width 76.00 mm."} << QStringList();
        // The same label passes two rows further down, where the profile does have a white
        // channel.
        QTest::newRow("white without channel") << Mutation([](ProductionInputs &i, ProductionDocumentView &d) {
            d.whiteObjects = 1;
            i.capabilities = capabilities("OKI Pro1050", 0, false);
        }) << QStringList{"The document uses white ink objects but the selected printer profile has no white "
                          "channel."}
                                               << QStringList();
        // With no capabilities filled in there is nothing to hold the label against, so neither
        // the white objects nor a width of 900 mm is reported.
        QTest::newRow("white with Other") << Mutation([](ProductionInputs &, ProductionDocumentView &d) {
            d.whiteObjects = 2;
            d.labelWidthMm = 900;
        }) << QStringList() << QStringList();
        QTest::newRow("white with channel") << Mutation([](ProductionInputs &i, ProductionDocumentView &d) {
            d.whiteObjects = 2;
            i.capabilities = capabilities("OKI Pro1050", 0, true);
        }) << QStringList() << QStringList();
        // 2501 x 2 = 5002, just above the limit. A long run is a warning and leaves the job
        // queueable.
        QTest::newRow("2501 x 2") << Mutation([](ProductionInputs &i, ProductionDocumentView &) {
            i.quantity = 2501;
            i.recordsEnabled = true;
            i.first = 1;
            i.last = 2;
        }) << QStringList() << QStringList{"The estimated run is above the 5000-label short-run target."};
        // Without data the quantity is multiplied by one, and exactly 5000 does not count as above
        // the limit.
        QTest::newRow("5000 without data") << Mutation([](ProductionInputs &i, ProductionDocumentView &) {
            i.quantity = 5000;
        }) << QStringList() << QStringList();
        // The product is 2500000000, more than a signed 32-bit integer can hold (2147483647).
        // Calculated in int it could turn negative and the warning would be lost.
        QTest::newRow("5000 x 500000") << Mutation([](ProductionInputs &i, ProductionDocumentView &) {
            i.quantity = 5000;
            i.recordsEnabled = true;
            i.last = 500000;
        }) << QStringList() << QStringList{"The estimated run is above the 5000-label short-run target."};
        QTest::newRow("no media") << Mutation([](ProductionInputs &i, ProductionDocumentView &) {
            i.mediaName = "  ";
        }) << QStringList() << QStringList{"Media/profile is not specified."};
        // With a generic preset the advice to use an external profile is the one warning; the
        // missing ICC file is not mentioned.
        QTest::newRow("sheet generic") << Mutation([](ProductionInputs &i, ProductionDocumentView &) {
            sheetFed(i, false, fixturePath("gone.icc"));
        }) << QStringList()
                                       << QStringList{"OKI CMYK sheet printer is using a generic media preset; use an "
                                                      "external OKI media JSON profile for production calibration."};
        // The three rows for an external profile cover no path, a path to a missing file and a
        // path to an existing one. The last has nothing to warn about.
        QTest::newRow("sheet external without icc") << Mutation([](ProductionInputs &i, ProductionDocumentView &) {
            sheetFed(i, true, QString());
        }) << QStringList()
                                                    << QStringList{"External OKI media profile has no destination ICC "
                                                                   "path; color output will rely on the "
                                                                   "driver/default profile."};
        QTest::newRow("sheet external, icc missing") << Mutation([](ProductionInputs &i, ProductionDocumentView &) {
            sheetFed(i, true, fixturePath("gone.icc"));
        }) << QStringList()
                                                     << QStringList{"External OKI media ICC profile was not found: "
                                                                    + fixturePath("gone.icc")};
        QTest::newRow("sheet external, icc present") << Mutation([](ProductionInputs &i, ProductionDocumentView &) {
            sheetFed(i, true, fixturePath("present.icc"));
        }) << QStringList() << QStringList();
        QTest::newRow("no operator") << Mutation([](ProductionInputs &i, ProductionDocumentView &) {
            i.operatorName = " \t";
        }) << QStringList() << QStringList{"Operator/workstation is not specified."};
        // The fields are changed in another order than the one expected, so the row shows that the
        // order of the lists comes from the checks: saving before data, media before operator.
        QTest::newRow("several, in table order") << Mutation([](ProductionInputs &i, ProductionDocumentView &d) {
            i.operatorName.clear();
            i.mediaName.clear();
            i.dataPath = fixturePath("gone.csv");
            d.modified = true;
        }) << QStringList{save, "The selected data file was not found."}
                                                 << QStringList{"Media/profile is not specified.",
                                                                "Operator/workstation is not specified."};
    }

    void verdict()
    {
        QFETCH(Mutation, mutation);
        QFETCH(QStringList, blocking);
        QFETCH(QStringList, warnings);
        ProductionInputs inputs = cleanInputs();
        ProductionDocumentView document = cleanDocument();
        // The mutation works on fresh copies made for this row, so rows cannot influence one
        // another.
        mutation(inputs, document);
        const ProductionReadiness verdict = productionReadiness(inputs, document);
        QCOMPARE(verdict.blockingIssues, blocking);
        QCOMPARE(verdict.warnings, warnings);

        // The preflight and the ticket carry the same lists.
        const QJsonObject preflight = productionPreflight(inputs, document);
        QCOMPARE(preflight.value("blockingIssues").toArray(), QJsonArray::fromStringList(blocking));
        QCOMPARE(preflight.value("warnings").toArray(), QJsonArray::fromStringList(warnings));
        // The preflight says pass or fail and the ticket below queueable or blocked, but both go
        // by the blocking list alone. Warnings do not alter either.
        QCOMPARE(preflight.value("status").toString(), blocking.isEmpty() ? QString("pass") : QString("fail"));
        const QJsonObject readiness =
            productionTicketDocument(inputs, document, ProductionStamp::system()).value("readiness").toObject();
        // The ticket gets the same inputs but works out its verdict itself, so a difference
        // between the two builders would show up here.
        QCOMPARE(readiness.value("blockingIssues").toArray(), QJsonArray::fromStringList(blocking));
        QCOMPARE(readiness.value("status").toString(), blocking.isEmpty() ? QString("queueable") : QString("blocked"));
        QCOMPARE(readiness.value("canQueueRenderJob").toBool(), blocking.isEmpty());
    }

    // One verdict is filled step by step, which also tests precedence: at the end it holds
    // warnings and blocking issues, and the line shows the blocking ones and leaves out the
    // warnings. Sentences are joined by a space.
    void statusLine()
    {
        ProductionReadiness verdict;
        ReadinessStatus status = readinessStatus(verdict);
        QCOMPARE(status.text, QString("Ready for production queue."));
        QCOMPARE(status.styleSheet, QString("QLabel { color: #166534; font-weight: 600; }"));
        verdict.warnings = QStringList{"W1.", "W2."};
        status = readinessStatus(verdict);
        QCOMPARE(status.text, QString("Queueable with warning: W1. W2."));
        QCOMPARE(status.styleSheet, QString("QLabel { color: #9a3412; font-weight: 600; }"));
        verdict.blockingIssues = QStringList{"B1.", "B2."};
        status = readinessStatus(verdict);
        QCOMPARE(status.text, QString("Needs attention before Queue Render Job: B1. B2."));
        QCOMPARE(status.styleSheet, QString("QLabel { color: #b91c1c; font-weight: 600; }"));
    }

    void report()
    {
        ProductionInputs inputs = cleanInputs();
        ProductionDocumentView document = cleanDocument();
        // Lines without content are absent, not empty: no sheet media, no proof file and no issue
        // lists. Without data one record is reported, so 1 x 500 = 500 labels.
        QCOMPARE(productionReadinessReport(inputs, document),
                 QString("Quillmark production readiness\n"
                         "Document: shelf\n"
                         "Target printer: Other\n"
                         "Media: gloss PP\n"
                         "Label width: 90.00 mm\n"
                         "Route: ORVO RIP hotfolder / NanoPi\n"
                         "BAT approval: not-required\n"
                         "Quantity: 500\n"
                         "Selected records: 1\n"
                         "Estimated labels: 500 / 5000\n"
                         "Status: Queueable"));

        // Blocked, with warnings, a sheet printer, a proof file and a run past
        // the 32-bit range.
        sheetFed(inputs, true, fixturePath("gone.icc"));
        // Together with 500000 records this gives 2500000000 labels, which the report has to print
        // in full.
        inputs.quantity = 5000;
        inputs.recordsEnabled = true;
        inputs.last = 500000;
        inputs.mediaName.clear();
        // A status that is not text is shown as "unknown", while the path beside it is still used
        // for its own line.
        inputs.proofStatus = {{"path", "/p/x.proof.json"}, {"status", 7}};
        // A blank name is replaced by "Untitled", as blank media is by "Not specified".
        document.shortName = " ";
        document.hasFrame = false;
        document.labelWidthMm = 0;
        document.modified = true;
        const QString text = productionReadinessReport(inputs, document);
        // Both places of %1 are filled by the one arg() call, as the missing ICC path appears in
        // the sheet media line and again among the warnings. The width of 0.00 causes no issue,
        // because the view has no frame.
        QCOMPARE(text, QString("Quillmark production readiness\n"
                               "Document: Untitled\n"
                               "Target printer: OKI C651\n"
                               "Media: Not specified\n"
                               "OKI sheet media profile: external JSON\n"
                               "OKI sheet ICC: missing file: %1\n"
                               "Label width: 0.00 mm\n"
                               "Route: ORVO RIP hotfolder / NanoPi\n"
                               "BAT approval: unknown\n"
                               "BAT file: /p/x.proof.json\n"
                               "Quantity: 5000\n"
                               "Selected records: 500000\n"
                               "Estimated labels: 2500000000 / 5000\n"
                               "Status: Blocked\n"
                               "Blocking issues:\n"
                               "- Save the label document before queueing a render job.\n"
                               "Warnings:\n"
                               "- The estimated run is above the 5000-label short-run target.\n"
                               "- Media/profile is not specified.\n"
                               "- External OKI media ICC profile was not found: %1")
                           .arg(fixturePath("gone.icc")));
        // Whoever shows or copies the report adds a line end if one is wanted.
        QVERIFY(!text.endsWith('\n'));
    }

    void preflightKeysThroughJq()
    {
        ProductionInputs inputs = cleanInputs();
        ProductionDocumentView document = cleanDocument();
        document.fileName.clear();
        document.whiteObjects = 3;
        const QJsonObject preflight = productionPreflight(inputs, document);
        // The keys come out in alphabetical order, so the first and the last name show that
        // nothing was added outside that range. The status is "fail" because of the cleared file
        // name. No printer profile is loaded, and in that case the width counts as fitting.
        QCOMPARE(jq(preflight, "keys_unsorted[0],keys_unsorted[-1],.status,.printerProfileLoaded,"
                               ".widthCheck.fitsPrinter,has(\"format\")"),
                 QByteArray("blockingIssues\nwidthCheck\nfail\nfalse\ntrue\nfalse\n"));
        // Three white objects are valid although no white channel is known, since without a
        // profile the question stays open. This is the same rule as for "white with Other" in the
        // verdict table.
        QCOMPARE(preflight.value("whiteCheck").toObject(),
                 QJsonObject({{"printerHasWhiteChannel", false}, {"valid", true}, {"whiteObjectCount", 3}}));
        QCOMPARE(preflight.value("widthCheck").toObject().value("printerMaxWidthMm").toDouble(), 0.0);
        // Parts that do not apply are left out of the object. Code reading a preflight has to test
        // for the key instead of expecting an empty value.
        QVERIFY(!preflight.contains("okiSheetMediaCheck"));
        QVERIFY(!preflight.contains("mediaColorManagement"));
        // The flag is present even when the colour settings themselves are not, so a reader can
        // tell "not configured" from an object that lacks the field.
        QCOMPARE(preflight.value("mediaColorManagementConfigured").toBool(), false);
        QCOMPARE(preflight.value("mediaProfileLoaded").toBool(), false);
    }

    void preflightWidthsAndSheetMedia()
    {
        ProductionInputs inputs = cleanInputs();
        ProductionDocumentView document = cleanDocument();
        inputs.printerPluginLoaded = true;
        // The label is 0.02 mm wider than this limit, which is too much. The 89.995 set below
        // leaves 0.005 mm, which is within the tolerance.
        inputs.capabilities = capabilities("OKI Pro1050", 89.98, false);
        document.whiteObjects = 1;
        QJsonObject width = productionPreflight(inputs, document).value("widthCheck").toObject();
        QCOMPARE(width.value("fitsPrinter").toBool(), false);
        inputs.capabilities.maxWidthMm = 89.995;
        QJsonObject preflight = productionPreflight(inputs, document);
        QCOMPARE(preflight.value("widthCheck").toObject().value("fitsPrinter").toBool(), true);
        QCOMPARE(preflight.value("whiteCheck").toObject().value("valid").toBool(), false);
        QCOMPARE(preflight.value("printerProfileLoaded").toBool(), true);

        // Replaces the narrow printer from above by one of 320 mm without touching the label.
        sheetFed(inputs, true, fixturePath("gone.icc"));
        inputs.feedSource = "tray2";
        inputs.pageFormat = "A4";
        inputs.okiMediaFolder = "/home/x/oki-media";
        inputs.colorManagement = {{"colorManagement", true}};
        preflight = productionPreflight(inputs, document);
        const QJsonObject oki = preflight.value("okiSheetMediaCheck").toObject();
        // The path is configured but leads nowhere, which has a status of its own, apart from
        // "not-configured" in the generic case below. The profile still counts as external.
        QCOMPARE(oki.value("iccStatus").toString(), QString("missing-file"));
        QCOMPARE(oki.value("destinationIccExists").toBool(), false);
        QCOMPARE(oki.value("status").toString(), QString("external-profile"));
        QCOMPARE(oki.value("feedSource").toString(), QString("tray2"));
        QCOMPARE(oki.value("profileFolder").toString(), QString("/home/x/oki-media"));
        QCOMPARE(oki.value("printerFamily").toString(), QString("OKI CMYK Sheet"));
        QCOMPARE(preflight.value("mediaColorManagement").toObject(), inputs.colorManagement);
        QCOMPARE(preflight.value("mediaProfileLoaded").toBool(), true);

        // The helper adds options without clearing old ones. Without this reset the external flag
        // and the ICC path from the first half would still be set and the preset would not be seen
        // as generic.
        inputs.media = orvo::plugins::MediaProfile();
        sheetFed(inputs, false, QString());
        const QJsonObject generic = productionPreflight(inputs, document).value("okiSheetMediaCheck").toObject();
        QCOMPARE(generic.value("status").toString(), QString("generic-preset"));
        QCOMPARE(generic.value("iccStatus").toString(), QString("not-configured"));
        QCOMPARE(generic.value("recommendation").toString(),
                 QString("Generic OKI sheet media preset. For production, import the official OKI media "
                         "definitions or a calibrated shop profile."));
    }

    // Builds a label in which each object adds to certain counters and not to others: one hidden
    // and locked text, one text with a mask setting and one barcode printed in white. The numbers
    // in the ticket can thus be traced to single objects.
    void ticketFromRealDocument()
    {
        std::unique_ptr<model::Model> document(labelDocument());
        auto *first = new model::ModelTextObject;
        // Both texts get this node, so the same spot colour occurs twice in the label while the
        // ticket lists it once.
        model::ColorNode spotNode(QColor(0, 0, 0));
        model::SpotColor spot;
        spot.name = "Brand Red";
        spot.alternateColor = QColor(0xAB, 0x0C, 0x1F);
        spot.tintPercent = 80;
        spotNode.setSpotColor(spot);
        first->setTextColorNode(spotNode);
        first->setLocked(true);
        first->setVisible(false);
        auto *second = new model::ModelTextObject;
        second->setTextColorNode(spotNode);
        // Leaving an object out of the underprint counts under "underprintOrMaskObjects" but does
        // not make it a white object.
        model::WhiteInkSettings excludeOnly;
        excludeOnly.excludeUnderprint = true;
        second->setWhiteInkSettings(excludeOnly);
        auto *barcode = new model::ModelBarcodeObject;
        model::WhiteInkSettings white;
        // The reverse case: printed in white, yet not counted as underprint or mask. The two
        // counters therefore both show 1, from different objects.
        white.printInWhite = true;
        barcode->setWhiteInkSettings(white);
        document->addObject(first);
        document->addObject(second);
        document->addObject(barcode);

        const ProductionDocumentView view = productionDocumentView(document.get());
        // The view takes its width from the frame of the template, 60 mm, not from the A4 page of
        // 210 mm.
        QCOMPARE(view.labelWidthMm, 60.0);
        ProductionInputs inputs = cleanInputs();
        // Clock and id are both constant here, so the two identity fields can be compared exactly.
        const ProductionStamp fixed{[] { return QDateTime(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC); },
                                    [] { return QUuid("{0f8fad5b-d9cb-469f-a165-70867728950e}"); }};
        const QJsonObject ticket = productionTicketDocument(inputs, view, fixed);
        // The id is written without the braces that QUuid puts around its text by default.
        QCOMPARE(ticket.value("jobId").toString(), QString("0f8fad5b-d9cb-469f-a165-70867728950e"));
        QCOMPARE(ticket.value("createdAt").toString(), QString("2026-03-01T09:30:00.000Z"));
        QCOMPARE(ticket.value("format").toString(), QString("ORVO_PRODUCTION_TICKET"));
        QCOMPARE(ticket.value("schema").toString(), QString("com.orvo.quillmark.production-ticket.v1"));
        QCOMPARE(jq(ticket, "keys_unsorted[0],keys_unsorted[-1]"), QByteArray("colorAndPrepress\nschemaVersion\n"));

        const QJsonObject doc = ticket.value("document").toObject();
        // The hidden text is counted too: two texts and one barcode make the total of 3, of which
        // one is hidden and two are visible.
        QCOMPARE(doc.value("objectTypes").toObject(), QJsonObject({{"barcode", 1}, {"text", 2}}));
        QCOMPARE(doc.value("objectsTotal").toInt(), 3);
        QCOMPARE(doc.value("objectsHidden").toInt(), 1);
        QCOMPARE(doc.value("objectsVisible").toInt(), 2);
        QCOMPARE(doc.value("objectsLocked").toInt(), 1);
        QCOMPARE(doc.value("labelHeightMm").toDouble(), 40.0);
        QCOMPARE(doc.value("name").toString(), document->shortName());
        // A label without a file still has a name, starting with "Untitled", while its file field
        // is an empty string.
        QVERIFY(doc.value("name").toString().startsWith("Untitled"));
        QCOMPARE(doc.value("file").toString(), QString());

        const QJsonObject color = ticket.value("colorAndPrepress").toObject();
        QCOMPARE(color.value("whiteObjects").toInt(), 1);
        QCOMPARE(color.value("underprintOrMaskObjects").toInt(), 1);
        QCOMPARE(color.value("spotColorCount").toInt(), 1);
        // The colour is written in lower case with a hash sign, so 0xAB, 0x0C, 0x1F becomes
        // "#ab0c1f". The library was not set above, so "User" is what a spot colour carries by
        // default.
        QCOMPARE(color.value("spotColors").toArray().first().toObject(),
                 QJsonObject({{"alternateColor", "#ab0c1f"}, {"library", "User"}, {"name", "Brand Red"},
                              {"tintPercent", 80}}));

        const QJsonObject checks = ticket.value("operatorChecks").toObject();
        // The list follows from the label and the run: the barcode asks for validation, the white
        // and spot colours for a look at the separations. No records are merged and no proof is
        // required, so those two checks are off.
        QCOMPARE(checks, QJsonObject({{"confirmHotfolderOrQueue", true},
                                      {"previewMergeRecords", false},
                                      {"previewWhiteAndSpotSeparations", true},
                                      {"proofBeforeFullRun", false},
                                      {"validateBarcodes", true}}));
        // The ticket embeds the same preflight that the separate function returns, so the two
        // cannot tell different stories about one run.
        QCOMPARE(ticket.value("preflight").toObject(), productionPreflight(inputs, view));
    }

    void ticketProduction()
    {
        ProductionInputs inputs = cleanInputs();
        ProductionDocumentView document = cleanDocument();
        const ProductionStamp stamp = ProductionStamp::system();
        QJsonObject production = productionTicketDocument(inputs, document, stamp).value("production").toObject();
        QVERIFY(!production.contains("printerProfile"));
        QVERIFY(!production.contains("sheetFeed"));
        QVERIFY(!production.contains("color"));
        // Without data the ticket gives 0 selected records, whereas the report speaks of 1. The
        // estimate still multiplies by one and gives 500.
        QCOMPARE(production.value("selectedRecordCount").toInt(), 0);
        QCOMPARE(production.value("dataRecordTotal").toInt(), 0);
        // Read as a 64-bit value, because an estimate can be larger than an int.
        QCOMPARE(production.value("estimatedLabelCount").toInteger(), 500);
        QCOMPARE(production.value("shortRunLimit").toInt(), 5000);
        QCOMPARE(production.value("scheduledAt").toString(), QString());

        // A plugin whose default profile has no options.
        inputs.printer = "OKI Pro1050";
        // From here on a loaded plugin describes the printer, and the ticket gains the
        // "printerProfile" object that was absent above.
        inputs.printerPluginLoaded = true;
        inputs.capabilities = capabilities("OKI Pro1050", 104, true);
        inputs.capabilities.maxLabelLengthMm = 1200;
        inputs.defaultProfile.id = "oki-pro1050";
        inputs.defaultProfile.name = "OKI Pro1050 default";
        inputs.defaultProfile.defaultDpi = 1200;
        inputs.defaultProfile.defaultColorMode = "CMYK+W";
        inputs.dataPath = " /data/orders.csv ";
        inputs.recordsEnabled = true;
        inputs.recordTotal = 10;
        inputs.first = 3;
        inputs.last = 5;
        inputs.notes = "  reprint  ";
        inputs.sheetFeed = {{"sheetFed", true}};
        inputs.colorManagement = {{"colorManagement", true}};
        production = productionTicketDocument(inputs, document, stamp).value("production").toObject();
        // The profile has no options, so the ticket fills in defaults: a target of 5000 labels,
        // RIP recommended, no official driver as fallback. The widths come from the capabilities,
        // the name and resolution from the default profile.
        QCOMPARE(production.value("printerProfile").toObject(),
                 QJsonObject({{"defaultColorMode", "CMYK+W"},
                              {"defaultDpi", 1200},
                              {"maxLabelLengthMm", 1200},
                              {"maxWidthMm", 104},
                              {"officialDriverFallbackSupported", false},
                              {"profileId", "oki-pro1050"},
                              {"profileName", "OKI Pro1050 default"},
                              {"ripRecommended", true},
                              {"shortRunTargetMaxLabels", 5000},
                              {"whiteChannel", true}}));
        // Path and notes are trimmed on their way into the ticket.
        QCOMPARE(production.value("dataFile").toString(), QString("/data/orders.csv"));
        QCOMPARE(production.value("dataRecordTotal").toInt(), 10);
        // Both ends of the range count: 5 - 3 + 1 = 3 records, and 3 x 500 = 1500 labels. The
        // total of 10 stays the number of records in the file.
        QCOMPARE(production.value("selectedRecordCount").toInt(), 3);
        QCOMPARE(production.value("estimatedLabelCount").toInteger(), 1500);
        QCOMPARE(production.value("notes").toString(), QString("reprint"));
        QCOMPARE(production.value("sheetFeed").toObject(), inputs.sheetFeed);
        QCOMPARE(production.value("color").toObject(), inputs.colorManagement);

        // Each value is the opposite of its default or differs from it, so an option that was
        // ignored would be noticed.
        inputs.defaultProfile.options = {{"shortRunTargetMaxLabels", 2000},
                                         {"ripRecommended", false},
                                         {"officialDriverFallbackSupported", true}};
        const QJsonObject profile = productionTicketDocument(inputs, document, stamp)
                                        .value("production")
                                        .toObject()
                                        .value("printerProfile")
                                        .toObject();
        QCOMPARE(profile.value("shortRunTargetMaxLabels").toInt(), 2000);
        QCOMPARE(profile.value("ripRecommended").toBool(), false);
        QCOMPARE(profile.value("officialDriverFallbackSupported").toBool(), true);
    }

    // The operator has to confirm the hotfolder or queue for the two RIP routes and for "Queue
    // only", but not for the driver and PDF routes. Without a selection the confirmation is asked
    // for as well.
    void confirmRoute_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("confirm");
        QTest::newRow("rip hotfolder") << 0 << "ORVO RIP hotfolder / NanoPi" << true;
        QTest::newRow("rip package") << 1 << "RIP package export" << true;
        QTest::newRow("driver") << 2 << "Official printer driver" << false;
        QTest::newRow("pdf") << 3 << "PDF/TIFF handoff" << false;
        QTest::newRow("queue only") << 4 << "Queue only" << true;
        QTest::newRow("no item") << -1 << "" << true;
    }

    void confirmRoute()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(bool, confirm);
        ProductionInputs inputs = cleanInputs();
        inputs.routeIndex = index;
        inputs.routeText = text;
        const QJsonObject ticket = productionTicketDocument(inputs, cleanDocument(), ProductionStamp::system());
        QCOMPARE(ticket.value("operatorChecks").toObject().value("confirmHotfolderOrQueue").toBool(), confirm);
        // The route in the ticket is the text given in the inputs, not a name looked up from the
        // index, so the caller has to keep the two in step.
        QCOMPARE(ticket.value("production").toObject().value("route").toString(), text);
    }

    // Guards against anything in the ticket, beyond its id and time, that changes from one build
    // to the next for the same inputs.
    void twoBuildsDifferOnlyInIdentity()
    {
        const ProductionInputs inputs = cleanInputs();
        const ProductionDocumentView document = cleanDocument();
        QJsonObject first = productionTicketDocument(inputs, document, ProductionStamp::system());
        // The creation time has millisecond resolution, so without a pause both tickets could
        // carry the same one.
        QTest::qWait(5);
        QJsonObject second = productionTicketDocument(inputs, document, ProductionStamp::system());
        QVERIFY(first.value("jobId") != second.value("jobId"));
        QVERIFY(first.value("createdAt") != second.value("createdAt"));
        // Lower-case hexadecimal digits in the usual 8-4-4-4-12 grouping, without braces.
        QVERIFY(QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$")
                    .match(first.value("jobId").toString())
                    .hasMatch());
        // Goes through pointers so that the fields are removed from the two objects themselves and
        // not from copies.
        for (QJsonObject *ticket : {&first, &second}) {
            ticket->remove("jobId");
            ticket->remove("createdAt");
        }
        QCOMPARE(first, second);
    }
};

// The moc output follows at the end, since it needs the full definition of the class declared in
// this file.
ORVO_TEST_MAIN(TstProductionReadiness)
#include "tst_production_readiness.moc"
