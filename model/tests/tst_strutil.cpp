/*
 * Checks the StrUtil helpers that order part names, cut digit and non-digit runs out of a string,
 * and print inches as fractions. A slot ending in _data fills a table, and the slot of the same
 * name runs once per row and fetches the columns by name, so name and type in addColumn and QFETCH
 * must agree. sortedNames has no table; it hands the same comparison to a sort and checks a whole
 * list.
 */
#include "model/StrUtil.h"
#include "tests/support/TestMain.h"

#include <algorithm>

using namespace vestra::model;

class TestStrUtil : public QObject
{
    Q_OBJECT

private slots:
    void comparePartNames_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("expected");
        QTest::newRow("both empty") << "" << "" << 0;
        QTest::newRow("empty first") << "" << "x" << -1;
        QTest::newRow("empty second") << "x" << "" << 1;
        QTest::newRow("case") << "abc" << "ABC" << 0;
        // Digit runs compare by value, so 01 equals 1 and the names tie. 9 sorts before 10 for the
        // same reason.
        QTest::newRow("leading zero") << "A01" << "A1" << 0;
        QTest::newRow("5160 05160") << "5160" << "05160" << 0;
        QTest::newRow("A9 A10") << "A9" << "A10" << -1;
        QTest::newRow("8160 18160") << "8160" << "18160" << -1;
        QTest::newRow("suffix") << "L7160" << "L7160A" << -1;
        QTest::newRow("minus") << "-5" << "5" << -1;
        // The minus counts as text, not as a sign: "A" is a prefix of "A-" and sorts first.
        QTest::newRow("A1 A-1") << "A1" << "A-1" << -1;
        QTest::newRow("A1 AB") << "A1" << "AB" << -1;
        QTest::newRow("digit before letter") << "A1" << "AA" << -1;
        QTest::newRow("blank before digit") << " 1" << "1" << -1;
        QTest::newRow("run prefix") << "A 1" << "A1" << 1;
        // Twenty nines exceed 64 bits, and the run then sorts below 1. The next row is within the
        // limit and must compare exactly; as doubles both values would round to 2^63 and tie.
        QTest::newRow("over 64 bits") << "99999999999999999999" << "1" << -1;
        QTest::newRow("int64 max") << "9223372036854775807" << "9223372036854775806" << 1;
        QTest::newRow("brand and part") << "Avery 5160" << "avery 05161" << -1;
        QTest::newRow("unicode case") << QString::fromUtf8("Ärger 2") << QString::fromUtf8("ärger 02") << 0;
        // ß becomes SS in full upper casing, so the names match although their lengths differ.
        QTest::newRow("full upper casing") << QString::fromUtf8("straße") << "STRASSE" << 0;
        QTest::newRow("superscript run is 0") << QString::fromUtf8("A²") << "A1" << -1;
        QTest::newRow("unicode then digits") << QString::fromUtf8("é10") << QString::fromUtf8("É9") << 1;
    }

    void comparePartNames()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, expected);
        QCOMPARE(StrUtil::comparePartNames(a, b), expected);
        // Swapping the arguments must flip the sign, while 0 stays 0; a sort relies on this.
        QCOMPARE(StrUtil::comparePartNames(b, a), -expected);
    }

    void sortedNames()
    {
        QStringList names{"Avery 5163", "Avery L7160A", "Avery 05160", "Avery 15160",
                          "Avery 5160", "Avery L7160", "avery 8160"};
        std::stable_sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
            return StrUtil::comparePartNames(a, b) < 0;
        });
        // Equal names keep their order.
        QCOMPARE(names, (QStringList{"Avery 05160", "Avery 5160", "Avery 5163", "avery 8160",
                                     "Avery 15160", "Avery L7160", "Avery L7160A"}));
    }

    void spans_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pos");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<int>("digitsEnd");
        QTest::addColumn<QString>("nonDigits");
        QTest::addColumn<int>("nonDigitsEnd");
        QTest::newRow("start") << "ab12cd" << 0 << "" << 0 << "ab" << 2;
        QTest::newRow("digits") << "ab12cd" << 2 << "12" << 4 << "" << 2;
        QTest::newRow("tail") << "ab12cd" << 4 << "" << 4 << "cd" << 6;
        QTest::newRow("at end") << "ab12" << 4 << "" << 4 << "" << 4;
        // A position outside the text gives an empty run and stays as it was; it is not clamped to
        // 0 or to the length.
        QTest::newRow("past end") << "ab12" << 9 << "" << 9 << "" << 9;
        QTest::newRow("negative") << "ab12" << -1 << "" << -1 << "" << -1;
        QTest::newRow("other scripts") << QString::fromUtf8("x\u0663\u00B2y") << 1
                                       << QString::fromUtf8("\u0663\u00B2") << 3 << "" << 1;
    }

    void spans()
    {
        QFETCH(QString, text);
        QFETCH(int, pos);
        QFETCH(QString, digits);
        QFETCH(int, digitsEnd);
        QFETCH(QString, nonDigits);
        QFETCH(int, nonDigitsEnd);
        int p = pos;
        QCOMPARE(StrUtil::spanDigits(text, p), digits);
        QCOMPARE(p, digitsEnd);
        // The first call may have moved p, for example from 2 to 4 over "12", so the second needs
        // the start again.
        p = pos;
        QCOMPARE(StrUtil::spanNonDigits(text, p), nonDigits);
        QCOMPARE(p, nonDigitsEnd);
    }

    void formatFraction_data()
    {
        QTest::addColumn<double>("inches");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("whole") << 4.0 << "4";
        QTest::newRow("near whole") << 3.00001 << "3";
        QTest::newRow("half") << 0.5 << QString::fromUtf8("¹/₂");
        // The smallest denominator wins: 0.25 is also 2/8 and 8/32.
        QTest::newRow("quarter not eighths") << 0.25 << QString::fromUtf8("¹/₄");
        QTest::newRow("eighth") << 0.125 << QString::fromUtf8("¹/₈");
        QTest::newRow("third") << 1.0 / 3.0 << QString::fromUtf8("¹/₃");
        QTest::newRow("sixteenth") << 0.0625 << QString::fromUtf8("¹/₁₆");
        QTest::newRow("31/32") << 31.0 / 32.0 << QString::fromUtf8("³¹/₃₂");
        QTest::newRow("mixed 2.25") << 2.25 << QString::fromUtf8("2¹/₄");
        QTest::newRow("mixed 8.5") << 8.5 << QString::fromUtf8("8¹/₂");
        QTest::newRow("mixed 17/32") << 1.0 + 17.0 / 32.0 << QString::fromUtf8("1¹⁷/₃₂");
        QTest::newRow("mixed 3/4") << 2.75 << QString::fromUtf8("2³/₄");
        // 0.33 is about 0.0033 away from 1/3, too far for a fraction, so three decimals are
        // printed. 3.00001 above is close enough to count as 3.
        QTest::newRow("no fit 0.33") << 0.33 << "0.330";
        QTest::newRow("no fit 0.3") << 0.3 << "0.300";
        // Negative values get decimals even where a fraction such as 1/2 would fit.
        QTest::newRow("negative") << -0.5 << "-0.500";
        QTest::newRow("beyond 32 bits") << 1e12 << "1000000000000.000";
    }

    void formatFraction()
    {
        QFETCH(double, inches);
        QFETCH(QString, text);
        QCOMPARE(StrUtil::formatFraction(inches), text);
    }
};

ORVO_TEST_MAIN(TestStrUtil)
#include "tst_strutil.moc"
