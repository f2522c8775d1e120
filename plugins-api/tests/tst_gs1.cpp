/*
 * Checks the parsing and validation of GS1 element strings, along with the date, check digit and
 * EAN/UPC helpers. The main table passes bracketed text through the validator and compares the
 * errors, the warnings and the details it stores in a result. The helpers also have tables of
 * their own, so a failure there points to the rule itself and not to the parser. The validators
 * write into a result owned by the caller, and one test covers what they must leave untouched in
 * it.
 */
#include "plugins-api/Gs1.h"
#include "tests/support/TestMain.h"

using namespace orvo::plugins;

// The expected lists are compared in full and in order, so a changed wording or a new message in
// the validator breaks the matching rows.
class TestGs1 : public QObject
{
    Q_OBJECT

private slots:
    void table()
    {
        const auto &specs = gs1AiSpecs();
        // The list is compared in ascending order, so it pins both the set of identifiers and
        // their sorting. An identifier added to the table must be added here too.
        QCOMPARE(specs.keys(), (QStringList{"00", "01", "10", "11", "15", "17", "20", "21", "30", "37"}));
        QCOMPARE(specs.value("00").fixedLength, 18);
        QVERIFY(specs.value("00").checkDigit);
        QCOMPARE(specs.value("37").maxLength, 8);
        QVERIFY(specs.value("37").numeric);
        QVERIFY(specs.value("15").date);
        QVERIFY(!specs.value("10").numeric);
        // Comparing addresses shows that each call returns the same table and not a fresh copy, so
        // references to it can be kept.
        QCOMPARE(&gs1AiSpecs(), &specs);
    }

    // An empty "human" means no details are set.
    void validate_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QStringList>("errors");
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<QString>("human");
        QTest::addColumn<QString>("machine");
        QTest::addColumn<int>("count");
        const QStringList none;
        // The check digit 3 follows from weights 3 and 1 taken from the right: the other digits of
        // 09501101530003 add up to 47, and 3 brings that to 50.
        QTest::newRow("valid") << "[01]09501101530003[17]251231[10]AB12" << none << none
                               << "(01)09501101530003(17)251231(10)AB12"
                               << "[01]09501101530003[17]251231[10]AB12" << 3;
        // Both bracket styles may be mixed in the input. The human form is written with round
        // brackets and the machine form with square ones.
        QTest::newRow("mixed brackets") << "(01)09501101530003[10]AB12" << none << none
                                        << "(01)09501101530003(10)AB12" << "[01]09501101530003[10]AB12" << 2;
        QTest::newRow("sscc") << "(00)123456789012345675" << none << none
                              << "(00)123456789012345675" << "[00]123456789012345675" << 1;
        QTest::newRow("empty") << "" << QStringList{"GS1 value is empty."} << none << "" << "" << 0;
        QTest::newRow("unbracketed") << "0109501101530003"
                                     << QStringList{"GS1 data must use bracketed AIs such as [01] or (01)."} << none
                                     << "" << "" << 0;
        // Elements read before the fault are kept, so the details still describe the first one.
        QTest::newRow("not closed") << "[01]09501101530003[10" << QStringList{"GS1 AI bracket is not closed."}
                                    << none << "(01)09501101530003" << "[01]09501101530003" << 1;
        // A bracket must be closed by its own kind, so ']' does not end an identifier opened with
        // '('.
        QTest::newRow("mismatched close") << "(10]AB" << QStringList{"GS1 AI bracket is not closed."} << none
                                          << "" << "" << 0;
        QTest::newRow("empty ai") << "[]12" << QStringList{"GS1 AI must be numeric."} << none << "" << "" << 0;
        QTest::newRow("letter in ai") << "[1A]12" << QStringList{"GS1 AI must be numeric."} << none << "" << "" << 0;
        // An unknown identifier only warns. The result stays valid, and the element still appears
        // in the details.
        QTest::newRow("unknown ai") << "[99]ABC" << none
                                    << QStringList{"GS1 AI 99 is not in the built-in validation table."}
                                    << "(99)ABC" << "[99]ABC" << 1;
        QTest::newRow("empty batch") << "[10]" << QStringList{"GS1 AI 10 must contain 1 to 20 characters."}
                                     << none << "(10)" << "[10]" << 1;
        // An empty value fails the length rule and the numeric rule separately. Identifier 10 is
        // not numeric, so its empty value gives one error.
        QTest::newRow("empty count") << "[30]"
                                     << QStringList{"GS1 AI 30 must contain 1 to 8 characters.",
                                                    "GS1 AI 30 must be numeric."}
                                     << none << "(30)" << "[30]" << 1;
        QTest::newRow("long serial") << "[21]" + QString(21, 'S')
                                     << QStringList{"GS1 AI 21 must contain 1 to 20 characters."} << none
                                     << "(21)" + QString(21, 'S') << "[21]" + QString(21, 'S') << 1;
        QTest::newRow("bad check digit") << "[01]09501101530004"
                                         << QStringList{"GS1 AI 01 has an invalid modulo-10 check digit."} << none
                                         << "(01)09501101530004" << "[01]09501101530004" << 1;
        // The check digit is tested even when the length is wrong: here the first twelve digits
        // add up to 53 and need a 7, not a 0.
        QTest::newRow("short gtin") << "[01]0950110153000"
                                    << QStringList{"GS1 AI 01 must contain 14 characters.",
                                                   "GS1 AI 01 has an invalid modulo-10 check digit."}
                                    << none << "(01)0950110153000" << "[01]0950110153000" << 1;
        // No failed rule ends the work: the element reports all three faults, and the next one is
        // still read.
        QTest::newRow("every test runs") << "[01]X[17]251231"
                                         << QStringList{"GS1 AI 01 must contain 14 characters.",
                                                        "GS1 AI 01 must be numeric.",
                                                        "GS1 AI 01 has an invalid modulo-10 check digit."}
                                         << none << "(01)X(17)251231" << "[01]X[17]251231" << 2;
        QTest::newRow("30 february") << "[17]250230" << QStringList{"GS1 AI 17 must use a valid YYMMDD date."}
                                     << none << "(17)250230" << "[17]250230" << 1;
        // Day 00 is refused like a day that does not exist, so a date without a day cannot be
        // given this way.
        QTest::newRow("day 00") << "[11]251200" << QStringList{"GS1 AI 11 must use a valid YYMMDD date."}
                                << none << "(11)251200" << "[11]251200" << 1;
        QTest::newRow("2099") << "[15]991231" << none << none << "(15)991231" << "[15]991231" << 1;
        QTest::newRow("variant length") << "[20]1" << QStringList{"GS1 AI 20 must contain 2 characters."}
                                        << none << "(20)1" << "[20]1" << 1;
        // Only an opening bracket starts a new element, so a closing one inside a value is
        // ordinary data.
        QTest::newRow("closing bracket in value") << "[10]AB)C" << none << none << "(10)AB)C" << "[10]AB)C" << 1;
        QTest::newRow("unknown and bad") << "(98)x(17)991232"
                                         << QStringList{"GS1 AI 17 must use a valid YYMMDD date."}
                                         << QStringList{"GS1 AI 98 is not in the built-in validation table."}
                                         << "(98)x(17)991232" << "[98]x[17]991232" << 2;
    }

    void validate()
    {
        QFETCH(QString, data);
        QFETCH(QStringList, errors);
        QFETCH(QStringList, warnings);
        QFETCH(QString, human);
        QFETCH(QString, machine);
        QFETCH(int, count);
        BarcodeValidationResult result;
        validateGs1ApplicationIdentifiers(data, result);
        QCOMPARE(result.errors, errors);
        QCOMPARE(result.warnings, warnings);
        // A new result must start out valid, because the validator clears the flag on errors but
        // does not set it.
        QCOMPARE(result.valid, errors.isEmpty());
        if (human.isEmpty()) {
            QVERIFY(result.details.isEmpty());
        } else {
            QCOMPARE(result.details.value("humanReadable").toString(), human);
            QCOMPARE(result.details.value("machineReadable").toString(), machine);
            // toInt would also convert text, so the stored type is checked separately.
            QCOMPARE(result.details.value("applicationIdentifierCount").metaType(), QMetaType::fromType<int>());
            QCOMPARE(result.details.value("applicationIdentifierCount").toInt(), count);
        }
    }

    // Uses the parser directly to see the elements themselves, which the validator exposes only as
    // joined text. An empty list gives empty text.
    void parseKeepsElements()
    {
        BarcodeValidationResult result;
        const QList<Gs1Element> elements = parseGs1ApplicationIdentifiers("(01)09501101530003[10]AB12", result);
        QCOMPARE(elements.size(), 2);
        QCOMPARE(elements.at(1).ai, QString("10"));
        QCOMPARE(elements.at(1).value, QString("AB12"));
        QVERIFY(result.valid);
        QCOMPARE(gs1HumanReadableText(elements), QString("(01)09501101530003(10)AB12"));
        QCOMPARE(gs1HumanReadableText({}), QString());
    }

    // The result may already carry findings from other checks. An error-free value must not set
    // valid back to true, drop earlier warnings or remove other details.
    void onlyAddsToResult()
    {
        BarcodeValidationResult result;
        result.valid = false;
        result.warnings << "earlier";
        result.details.insert("kept", 1);
        validateGs1ApplicationIdentifiers("[10]AB12", result);
        QVERIFY(!result.valid);
        QCOMPARE(result.warnings, QStringList{"earlier"});
        QCOMPARE(result.details.value("kept").toInt(), 1);
        QCOMPARE(result.details.value("humanReadable").toString(), QString("(10)AB12"));
    }

    // Exactly six ASCII digits naming a real day are required.
    void dates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("leap day") << "240229" << true;
        QTest::newRow("no leap day") << "250229" << false;
        QTest::newRow("month 13") << "251301" << false;
        QTest::newRow("month 00") << "250001" << false;
        QTest::newRow("31 april") << "250431" << false;
        QTest::newRow("year 00") << "000101" << true;
        QTest::newRow("short") << "25123" << false;
        QTest::newRow("long") << "2512311" << false;
        // Six characters long, and "-5" would convert to a number, so testing the length and the
        // conversion alone would not be enough.
        QTest::newRow("sign") << "-51231" << false;
        // These are digits in Unicode terms, so a general digit test would accept them. Only 0 to
        // 9 may count.
        QTest::newRow("arabic digits") << QString::fromUtf8("٢٥١٢٣١") << false;
    }

    void dates()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(gs1IsValidDateYyMmDd(text), valid);
    }

    void checkDigit_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<bool>("valid");
        QTest::newRow("gtin") << "09501101530003" << true;
        QTest::newRow("gtin wrong") << "09501101530004" << false;
        // A check digit needs at least one digit before it to cover.
        QTest::newRow("single digit") << "5" << false;
        QTest::newRow("empty") << "" << false;
        // The sum is 0, already a multiple of ten, so the check digit 0 is right.
        QTest::newRow("zeros") << "00" << true;
        QTest::newRow("letter") << "0A" << false;
    }

    void checkDigit()
    {
        QFETCH(QString, digits);
        QFETCH(bool, valid);
        QCOMPARE(gs1HasValidModulo10CheckDigit(digits), valid);
    }

    // The last column tells whether details are expected. They depend on length and digits, not on
    // the check digit, so a code that is wrong only there still gets them.
    void eanUpc_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("errors");
        QTest::addColumn<bool>("details");
        QTest::newRow("ean-13") << "4006381333931" << 13 << "EAN-13" << QStringList() << true;
        QTest::newRow("ean-13 check") << "4006381333932" << 13 << "EAN-13"
                                      << QStringList{"EAN-13 has an invalid modulo-10 check digit."} << true;
        // Only the length is reported, although the check digit is wrong too: the digits before it
        // add up to 80 and need a 0, not a 3. Unlike the identifier rules, this validator stops at
        // the first fault.
        QTest::newRow("ean-13 short") << "400638133393" << 13 << "EAN-13"
                                      << QStringList{"EAN-13 must contain 13 digits."} << false;
        QTest::newRow("ean-13 letter") << "40063813339A1" << 13 << "EAN-13"
                                       << QStringList{"EAN-13 must be numeric."} << false;
        QTest::newRow("upc-a") << "036000291452" << 12 << "UPC-A" << QStringList() << true;
        QTest::newRow("upc-a check") << "036000291453" << 12 << "UPC-A"
                                     << QStringList{"UPC-A has an invalid modulo-10 check digit."} << true;
        QTest::newRow("ean-8") << "96385074" << 8 << "EAN-8" << QStringList() << true;
        QTest::newRow("ean-8 check") << "96385075" << 8 << "EAN-8"
                                     << QStringList{"EAN-8 has an invalid modulo-10 check digit."} << true;
        QTest::newRow("ean-8 long") << "963850745" << 8 << "EAN-8"
                                    << QStringList{"EAN-8 must contain 8 digits."} << false;
    }

    void eanUpc()
    {
        QFETCH(QString, value);
        QFETCH(int, digits);
        QFETCH(QString, label);
        QFETCH(QStringList, errors);
        QFETCH(bool, details);
        BarcodeValidationResult result;
        validateEanUpcCheckDigit(value, digits, label, result);
        QCOMPARE(result.errors, errors);
        QVERIFY(result.warnings.isEmpty());
        QCOMPARE(result.valid, errors.isEmpty());
        if (details) {
            // Comparing the whole map also rules out extra entries. EAN and UPC codes have no
            // brackets, so both forms equal the input.
            QCOMPARE(result.details, (QVariantMap{{"humanReadable", value}, {"machineReadable", value}}));
        } else {
            QVERIFY(result.details.isEmpty());
        }
    }
};

ORVO_TEST_MAIN(TestGs1)
#include "tst_gs1.moc"
