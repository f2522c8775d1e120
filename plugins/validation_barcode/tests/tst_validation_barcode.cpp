/*
 * Runs the barcode validator on small label documents and compares the complete list of issues it
 * returns, including their order. The bulk of the cases are rows of one table: a row gives the
 * symbology, the data and the expected issues in a short notation, and a shared test body builds
 * the document, runs the validator and turns its report back into that notation. Separate tests
 * cover a document without barcodes, the details map of valid codes and several barcodes in one
 * document. Each test builds its own document and Validator, so they don't depend on one another.
 */
#include "plugins/validation_common/tests/ValidationTestSupport.h"
#include "tests/support/TestMain.h"

using namespace orvo::plugins;
using namespace orvo::test;

namespace {

const QString BarcodeId = QStringLiteral("com.orvo.plugins.validation.barcode");
const QString BarcodeFolder = QStringLiteral("validation_barcode");

// A valid 14-digit GTIN. With weights 3 and 1 alternating from the left, the first 13 digits sum
// to 78, so the check digit is 2. A changed digit here would turn the rows that use it into check
// digit failures.
const QString Gtin = QStringLiteral("09506000134352");
// A valid 18-digit SSCC: the first 17 digits, weighted 3 and 1 in turn, sum to 143, which gives
// the check digit 7.
const QString Sscc = QStringLiteral("106141411234567897");

// These texts are the messages without their "Barcode object N: " prefix, because rules() cuts
// that off before comparing. They must match the plugin's wording exactly.
const QString UdiWarning = QStringLiteral("UDI GS1 DataMatrix should include at least one production identifier: lot "
                                          "AI 10, manufacture date AI 11, expiry AI 17 or serial AI 21.");
const QString UdiError = QStringLiteral("UDI GS1 DataMatrix must include device identifier AI 01.");
const QString SsccError = QStringLiteral("Logistics SSCC AI 00 must be the first GS1 application identifier.");
const QString SsccWarning =
    QStringLiteral("Logistics SSCC is normally printed as GS1-128 for carton and pallet labels.");
const QString FoodError = QStringLiteral("Food batch/expiry GS1 data should include GTIN AI 01.");
const QString FoodLotWarning =
    QStringLiteral("Food labels with a date should also include batch/lot AI 10 for traceability.");
const QString FoodDatesWarning =
    QStringLiteral("Food labels normally use either best-before AI 15 or expiry AI 17, not both.");

} // namespace

class TestValidationBarcode : public QObject
{
    Q_OBJECT

private slots:
    void noBarcode()
    {
        // A box and an image are present, so the result shows that other object types don't count
        // as barcodes. The expected summary reads code, severity number, then object, with doc
        // standing for the document itself.
        auto document = labelDocument(50, 30);
        document->addObject(box(5, 5, 10, 10));
        document->addObject(image(5, 5, 10, 10, 20, 20));
        Validator validator(BarcodeFolder, BarcodeId);
        const ValidationReport report = validator.run(*document);
        QCOMPARE(summary(report), QStringList{"barcode-none:0:doc"});
        QCOMPARE(report.issues.first().title, QStringLiteral("No barcode object"));
        QCOMPARE(report.issues.first().message, QStringLiteral("The document contains no barcode object."));
        QCOMPARE(report.metadata, (QVariantMap{{"barcodeCount", 0}}));
    }

    // Qt Test calls rules() once for each row added here, pairing the two by the _data suffix. The
    // order inside expected matters, as the lists are compared element by element. Rows that
    // expect no valid issue put "-" in sectorRules, which is then never looked at.
    void rules_data()
    {
        QTest::addColumn<QString>("style"); // "backend::id" or id
        QTest::addColumn<QString>("data");
        // Expected issues: "E:text" barcode-invalid, "W:text" barcode-warning,
        // "valid" barcode-valid, "empty" barcode-empty-data.
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("sectorRules"); // of the valid issue; "-" none

        QTest::newRow("blank data") << "ean-13" << "  \t " << QStringList{"empty"} << "-";
        // The surrounding blanks are deliberate: the data must pass after trimming, and rules()
        // expects a dataLength of 13, not 15.
        QTest::newRow("EAN-13 valid") << "ean-13" << " 4006381333931 " << QStringList{"valid"} << "-";
        QTest::newRow("EAN-13 12 digits")
            << "ean-13" << "400638133393" << QStringList{"E:EAN-13 must contain 13 digits."} << "-";
        // The first 12 digits sum to 89 with weights 1 and 3, so the right last digit is 1; the 2
        // here fails the modulo-10 check.
        QTest::newRow("EAN-13 check digit")
            << "ean-13" << "4006381333932" << QStringList{"E:EAN-13 has an invalid modulo-10 check digit."} << "-";
        // Still 13 characters long, so the length rule is met and only the numeric rule can reject
        // it.
        QTest::newRow("EAN-13 letters") << "ean-13" << "40063813339A1" << QStringList{"E:EAN-13 must be numeric."}
                                        << "-";
        // The part before "::" names the backend. The EAN-13 rule must apply all the same, while
        // the symbology detail keeps the prefix, as ZINT::EAN_13.
        QTest::newRow("EAN-13 of another backend") << "zint::ean-13" << "4006381333931" << QStringList{"valid"}
                                                   << "-";
        QTest::newRow("EAN-8 valid") << "ean-8" << "73513537" << QStringList{"valid"} << "-";
        QTest::newRow("UPC-A valid") << "upc-a" << "036000291452" << QStringList{"valid"} << "-";
        // This is the valid UPC-A above with one more leading zero. The check digit would still
        // fit, so it is the length alone that fails.
        QTest::newRow("UPC-A too long")
            << "upc-a" << "0036000291452" << QStringList{"E:UPC-A must contain 12 digits."} << "-";
        // A symbology without a rule is not an error: the warning comes first and the object still
        // counts as valid.
        QTest::newRow("Code 39 has no rule")
            << "code39" << "ABC-123"
            << QStringList{"W:No detailed business validation rule is available for symbology CODE39.", "valid"}
            << "-";
        QTest::newRow("no symbology")
            << "" << "ABC"
            << QStringList{"W:No detailed business validation rule is available for symbology unknown.", "valid"}
            << "-";
        // Together with the five-digit row below, this fixes the limits of bracket detection: such
        // data on a plain symbology must get the ordinary missing-rule warning and not a GS1
        // error.
        QTest::newRow("one digit in brackets is not GS1")
            << "code39" << "[1]23"
            << QStringList{"W:No detailed business validation rule is available for symbology CODE39.", "valid"}
            << "-";
        QTest::newRow("five digits in brackets are not GS1")
            << "code39" << "[01234]5"
            << QStringList{"W:No detailed business validation rule is available for symbology CODE39.", "valid"}
            << "-";
        // The opening "(" with two digits is enough to select GS1 parsing even for Code 39; the
        // "]" does not close it, so parsing fails.
        QTest::newRow("mixed brackets take the GS1 path")
            << "code39" << "(01]" + Gtin << QStringList{"E:GS1 AI bracket is not closed."} << "-";
        QTest::newRow("UDI without production identifier")
            << "datamatrix" << "[01]" + Gtin << QStringList{"W:" + UdiWarning, "valid"} << "udi-gs1-datamatrix";
        // AI 10 and AI 17 satisfy the UDI rule and also bring in the food rule, so both names
        // appear in sectorRules, UDI first.
        QTest::newRow("UDI with expiry and lot")
            << "datamatrix" << "[01]" + Gtin + "[17]261231[10]LOT7" << QStringList{"valid"}
            << "udi-gs1-datamatrix,food-lot-date";
        QTest::newRow("UDI with serial") << "datamatrix" << "(01)" + Gtin + "(21)SN123" << QStringList{"valid"}
                                         << "udi-gs1-datamatrix";
        // AI 10 counts as a production identifier, so the UDI warning stays away, but both sector
        // rules miss AI 01 and each reports its own error. An error also suppresses the valid
        // issue.
        QTest::newRow("UDI and food without AI 01")
            << "datamatrix" << "[10]LOT7" << QStringList{"E:" + UdiError, "E:" + FoodError} << "-";
        QTest::newRow("SSCC first on GS1-128") << "gs1-128" << "[00]" + Sscc << QStringList{"valid"}
                                               << "logistics-sscc";
        QTest::newRow("SSCC first elsewhere")
            << "code128" << "[00]" + Sscc << QStringList{"W:" + SsccWarning, "valid"} << "logistics-sscc";
        // Position and symbology are judged separately, so one object gets both the error and the
        // warning. The GS1-128 row below keeps only the error.
        QTest::newRow("SSCC not first")
            << "code128" << "[01]" + Gtin + "[00]" + Sscc << QStringList{"E:" + SsccError, "W:" + SsccWarning}
            << "-";
        QTest::newRow("SSCC not first on GS1-128")
            << "gs1-128" << "[01]" + Gtin + "[00]" + Sscc << QStringList{"E:" + SsccError} << "-";
        QTest::newRow("food with both dates, no lot")
            << "gs1-128" << "[01]" + Gtin + "[15]261231[17]270101"
            << QStringList{"W:" + FoodLotWarning, "W:" + FoodDatesWarning, "valid"} << "food-lot-date";
        QTest::newRow("food with both dates, no AI 01")
            << "gs1-128" << "[15]261231[17]270101"
            << QStringList{"E:" + FoodError, "W:" + FoodLotWarning, "W:" + FoodDatesWarning} << "-";
        // The last digit should be 2. If the sector rules still ran, the UDI warning about a
        // missing production identifier would appear as well.
        QTest::newRow("AI check failure skips sector rules")
            << "datamatrix" << "[01]09506000134353"
            << QStringList{"E:GS1 AI 01 has an invalid modulo-10 check digit."} << "-";
        // Month 13 and day 32 do not exist. The food lot warning is absent too, although AI 17 is
        // present without AI 10, because the sector rules do not run after an AI error.
        QTest::newRow("invalid date") << "gs1-128" << "[01]" + Gtin + "[17]261332"
                                      << QStringList{"E:GS1 AI 17 must use a valid YYMMDD date."} << "-";
        QTest::newRow("unclosed bracket on a GS1 symbology")
            << "gs1-128" << "[01" + Gtin << QStringList{"E:GS1 AI bracket is not closed."} << "-";
        QTest::newRow("unknown AI is a warning")
            << "gs1-128" << "[01]" + Gtin + "[99]ABC"
            << QStringList{"W:GS1 AI 99 is not in the built-in validation table.", "valid"} << "-";
    }

    void rules()
    {
        QFETCH(QString, style);
        QFETCH(QString, data);
        QFETCH(QStringList, expected);
        QFETCH(QString, sectorRules);

        auto document = labelDocument(50, 30);
        // The contains() test is needed because section("::", 0, 0) returns the whole string when
        // there is no separator, which would make "ean-13" its own backend.
        const QString backend = style.contains("::") ? style.section("::", 0, 0) : QString();
        auto *code = barcode(style.section("::", -1), data, backend);
        document->addObject(code);
        Validator validator(BarcodeFolder, BarcodeId);
        const ValidationReport report = validator.run(*document);
        QCOMPARE(report.metadata, (QVariantMap{{"barcodeCount", 1}}));

        // The object id is only known once the barcode exists, so the prefix is built per run and
        // removed from each message to let the rows stay independent of ids.
        const QString prefix = QStringLiteral("Barcode object %1: ").arg(code->id());
        QStringList got;
        for (const ValidationIssue &issue : report.issues) {
            QCOMPARE(issue.objectIndex, code->id());
            if (issue.code == "barcode-invalid") {
                QCOMPARE(issue.severity, ValidationSeverity::Error);
                QCOMPARE(issue.title, QStringLiteral("Invalid barcode data"));
                QVERIFY(issue.message.startsWith(prefix));
                got << "E:" + issue.message.mid(prefix.size());
            } else if (issue.code == "barcode-warning") {
                QCOMPARE(issue.severity, ValidationSeverity::Warning);
                QCOMPARE(issue.title, QStringLiteral("Barcode validation warning"));
                QVERIFY(issue.message.startsWith(prefix));
                got << "W:" + issue.message.mid(prefix.size());
            } else if (issue.code == "barcode-valid") {
                QCOMPARE(issue.severity, ValidationSeverity::Info);
                QCOMPARE(issue.title, QStringLiteral("Barcode data valid"));
                QCOMPARE(issue.message, QStringLiteral("Barcode object %1 passed business validation.").arg(code->id()));
                got << "valid";
            } else if (issue.code == "barcode-empty-data") {
                QCOMPARE(issue.severity, ValidationSeverity::Error);
                QCOMPARE(issue.title, QStringLiteral("Barcode data is empty"));
                QCOMPARE(issue.message, QStringLiteral("Barcode object %1 has no encoded data.").arg(code->id()));
                got << "empty";
            } else {
                // An unexpected code goes into the list unchanged, so it makes the comparison
                // below fail and shows up in the output.
                got << issue.code;
            }
        }
        QCOMPARE(got, expected);

        // Rows that end in an error have no valid issue, hence no details to check, and stop here.
        const ValidationIssue *valid = findIssue(report, "barcode-valid");
        if (!valid)
            return;
        const QVariantMap details = valid->details;
        QCOMPARE(details.value("dataLength").toInt(), int(data.trimmed().size()));
        QCOMPARE(details.value("showHumanReadable").toBool(), true);
        QCOMPARE(details.value("checksumEnabled").toBool(), true);
        QCOMPARE(details.value("quietZone").toBool(), true);
        // The default "-" stands in for a missing key, so rows without sector rules also prove
        // that the key is absent.
        QCOMPARE(details.value("sectorRules", "-").toString(), sectorRules);
        QCOMPARE(details.value("symbology").toString(),
                 QString(style).toUpper().replace('-', '_'));
        // The key exists only for data parsed as GS1; both names for the readable text must then
        // hold the same value.
        if (details.contains("applicationIdentifierCount"))
            QCOMPARE(details.value("hri"), details.value("humanReadable"));
    }

    // Details of a valid EAN-13, key by key.
    void eanDetails()
    {
        auto document = labelDocument(50, 30);
        auto *code = barcode("ean-13", "4006381333931");
        code->setBcTextFlag(false);
        document->addObject(code);
        Validator validator(BarcodeFolder, BarcodeId);
        const ValidationReport report = validator.run(*document);
        QCOMPARE(codes(report), QStringList{"barcode-valid"});
        // Comparing the whole map also catches extra keys, such as GS1 ones. Switching the text
        // flag off changes showHumanReadable only; the readable text is still filled in.
        QCOMPARE(report.issues.first().details,
                 (QVariantMap{{"checksumEnabled", true},
                              {"dataLength", 13},
                              {"hri", "4006381333931"},
                              {"humanReadable", "4006381333931"},
                              {"machineReadable", "4006381333931"},
                              {"quietZone", true},
                              {"showHumanReadable", false},
                              {"symbology", "EAN_13"}}));
    }

    void gs1Details()
    {
        auto document = labelDocument(50, 30);
        document->addObject(barcode("datamatrix", "[01]" + Gtin + "[17]261231[10]LOT7"));
        Validator validator(BarcodeFolder, BarcodeId);
        // Taking first() works because this data yields only the valid issue; a warning would come
        // before it. The details are copied, as the report is a temporary that ends with this
        // statement.
        const QVariantMap details = validator.run(*document).issues.first().details;
        // The readable form swaps square brackets for round ones, while machineReadable keeps the
        // data as entered.
        QCOMPARE(details.value("hri").toString(), "(01)" + Gtin + "(17)261231(10)LOT7");
        QCOMPARE(details.value("machineReadable").toString(), "[01]" + Gtin + "[17]261231[10]LOT7");
        QCOMPARE(details.value("applicationIdentifierCount").toInt(), 3);
        QCOMPARE(details.value("symbology").toString(), QStringLiteral("DATAMATRIX"));
    }

    // Issues come object by object in document order; other objects are not
    // counted.
    void severalObjects()
    {
        auto document = labelDocument(50, 30);
        auto *first = barcode("ean-13", "4006381333932");
        auto *second = barcode("code39", "X");
        auto *third = barcode("datamatrix", " ");
        document->addObject(first);
        document->addObject(box(1, 1, 5, 5));
        document->addObject(second);
        document->addObject(third);
        Validator validator(BarcodeFolder, BarcodeId);
        const ValidationReport report = validator.run(*document);
        // An error on the first barcode must not stop the others from being checked. The second
        // contributes two issues, and the box between them contributes none.
        QCOMPARE(summary(report),
                 (QStringList{QStringLiteral("barcode-invalid:2:%1").arg(first->id()),
                              QStringLiteral("barcode-warning:1:%1").arg(second->id()),
                              QStringLiteral("barcode-valid:0:%1").arg(second->id()),
                              QStringLiteral("barcode-empty-data:2:%1").arg(third->id())}));
        // Invalid and blank barcodes count as well: three barcodes, though only one is valid.
        QCOMPARE(report.metadata.value("barcodeCount").toInt(), 3);
    }
};

ORVO_TEST_MAIN(TestValidationBarcode)
#include "tst_validation_barcode.moc"
