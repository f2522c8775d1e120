/*
 * Checks the POSTNET types, CEPNET and Intelligent Mail, whose data sits in the height and
 * position of bars of equal width. Two helpers decode the recorded lines back into digits or bar
 * letters, so the tests compare what a symbol says and not just its coordinates. The geometry
 * tests also ask for text and for odd sizes, which must change nothing, because these symbols have
 * fixed dimensions.
 */
#include "barcode/plexbar/Factory.h"
#include "barcode/plexbar/tests/RecordingRenderer.h"
#include "tests/support/TestMain.h"

#include <memory>

using namespace plexbar;
using plexbar::test::DrawCall;
using plexbar::test::record;

namespace {

std::unique_ptr<Barcode> make(const QByteArray &type)
{
    return std::unique_ptr<Barcode>(Factory::createBarcode(type.toStdString()));
}

// Reads POSTNET bars back as digits (weights 7 4 2 1 0, 11 for zero).
QByteArray postnetDigits(const std::vector<DrawCall> &lines)
{
    QByteArray digits;
    const int weights[] = {7, 4, 2, 1, 0};
    // The first and the last bar are the frame. With 32 lines i takes 1, 6 and so on up to 26,
    // which gives six digits; a list too short for one digit gives none.
    for (size_t i = 1; i + 5 < lines.size(); i += 5) {
        int value = 0;
        // Only tall bars, 9.0 high, add their weight. A digit 1 is tall at weights 1 and 0, and
        // tall bars at 7 and 4 give the 11 that is read as 0.
        for (int k = 0; k < 5; ++k)
            value += qFuzzyCompare(lines[i + k].b, 9.0) ? weights[k] : 0;
        digits += char('0' + (value == 11 ? 0 : value));
    }
    return digits;
}

// Reads Intelligent Mail bars back as their letters.
QByteArray imbLetters(const std::vector<DrawCall> &lines)
{
    QByteArray letters;
    for (const DrawCall &line : lines) {
        // A bar that starts at 2.016 has an ascender, and one that ends at 12.456 a descender;
        // both make F, neither makes T. A bar from 5.508 to 12.456 is therefore D.
        const bool ascender = qFuzzyCompare(line.y, 2.016);
        const bool descender = qFuzzyCompare(line.y + line.b, 12.456);
        letters += ascender ? (descender ? 'F' : 'A') : (descender ? 'D' : 'T');
    }
    return letters;
}

} // namespace

class TestPlexbarPostal : public QObject
{
    Q_OBJECT

private slots:
    void validation_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("valid");
        QTest::newRow("any 5") << QByteArray("postnet") << QByteArray("12345") << true;
        // Hyphens and spaces do not count towards the length. The general type takes 5, 9 or 11
        // digits, the numbered ones just their own length.
        QTest::newRow("any 9") << QByteArray("postnet") << QByteArray("12345-6789") << true;
        QTest::newRow("any 11") << QByteArray("postnet") << QByteArray("12345-6789-12") << true;
        QTest::newRow("any spaces") << QByteArray("postnet") << QByteArray(" 12 345 ") << true;
        QTest::newRow("any 8") << QByteArray("postnet") << QByteArray("12345-678") << false;
        QTest::newRow("any letter") << QByteArray("postnet") << QByteArray("1234a") << false;
        QTest::newRow("5 only") << QByteArray("postnet-5") << QByteArray("12345") << true;
        QTest::newRow("5 given 9") << QByteArray("postnet-5") << QByteArray("12345-6789")
                                   << false;
        QTest::newRow("9 only") << QByteArray("postnet-9") << QByteArray("12345-6789") << true;
        QTest::newRow("9 given 11") << QByteArray("postnet-9") << QByteArray("12345678912")
                                    << false;
        QTest::newRow("11 only") << QByteArray("postnet-11") << QByteArray("12345678912")
                                 << true;
        QTest::newRow("11 given 5") << QByteArray("postnet-11") << QByteArray("12345") << false;
        QTest::newRow("cepnet 8") << QByteArray("cepnet") << QByteArray("12345-678") << true;
        QTest::newRow("cepnet 5") << QByteArray("cepnet") << QByteArray("12345") << false;
        // The 20 digits of the tracking code may be followed by 0, 5, 9 or 11 routing digits, so
        // the valid totals are 20, 25, 29 and 31.
        const QByteArray tracking = "01234567094987654321";
        QTest::newRow("imb 20") << QByteArray("onecode") << tracking << true;
        QTest::newRow("imb 25") << QByteArray("onecode") << tracking + "01234" << true;
        QTest::newRow("imb 29") << QByteArray("onecode") << tracking + "012345678" << true;
        QTest::newRow("imb 31") << QByteArray("onecode") << tracking + "01234567891" << true;
        QTest::newRow("imb 21") << QByteArray("onecode") << tracking + "0" << false;
        QTest::newRow("imb 19") << QByteArray("onecode") << tracking.left(19) << false;
        // The second digit of the tracking code goes up to 4; a 5 is refused although the length
        // is right.
        QTest::newRow("imb second 4") << QByteArray("onecode") << QByteArray("04234567094987654321")
                                      << true;
        QTest::newRow("imb second 5") << QByteArray("onecode") << QByteArray("05234567094987654321")
                                      << false;
        // The hyphen brings the length to 20 but does not pass for a digit.
        QTest::newRow("imb hyphen") << QByteArray("onecode") << QByteArray("0123456709498765432-")
                                    << false;
    }

    void validation()
    {
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, data);
        QFETCH(bool, valid);
        auto barcode = make(type);
        barcode->build(data.toStdString(), 0, 0);
        QCOMPARE(barcode->isDataValid(), valid);
        QCOMPARE(record(*barcode).ofKind("line").empty(), !valid);
        if (!valid) {
            QCOMPARE(barcode->width(), 0.0);
            QCOMPARE(barcode->height(), 0.0);
        }
    }

    void postnetGeometry_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("nBars");
        QTest::addColumn<double>("width");
        QTest::addColumn<QByteArray>("digits");
        // A symbol has 5 bars per digit, the check digit included, and 2 frame bars: 6 * 5 + 2 =
        // 32. The width is 3.2724 per bar plus 9 on each side: 32 * 3.2724 + 18 = 122.7168.
        QTest::newRow("5") << QByteArray("postnet") << QByteArray("12345") << 32 << 122.7168
                           << QByteArray("123455");
        QTest::newRow("9") << QByteArray("postnet-9") << QByteArray("12345-6789") << 52
                           << 188.1648 << QByteArray("1234567895");
        QTest::newRow("11") << QByteArray("postnet-11") << QByteArray("12345-6789-12") << 62
                            << 220.8888 << QByteArray("123456789122");
        QTest::newRow("cepnet") << QByteArray("cepnet") << QByteArray("12345-678") << 47
                                << 171.8028 << QByteArray("123456784");
        // The check digit brings the digit sum to a multiple of 10, so 12345 with sum 15 gets 5,
        // and a sum of 0 gets 0, not 10.
        QTest::newRow("zeros") << QByteArray("postnet-5") << QByteArray("00000") << 32
                               << 122.7168 << QByteArray("000000");
    }

    // Framed digits plus the check digit; wanted size and text make no difference.
    void postnetGeometry()
    {
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, data);
        QFETCH(int, nBars);
        QFETCH(double, width);
        QFETCH(QByteArray, digits);
        auto barcode = make(type);
        barcode->setShowText(true).build(data.toStdString(), 500, 300);
        QCOMPARE(barcode->width(), width);
        // A margin of 2.88 above and below the 9.0 of a tall bar gives 14.76.
        QCOMPARE(barcode->height(), 14.76);
        const auto recorder = record(*barcode);
        QVERIFY(recorder.ofKind("text").empty());
        const auto lines = recorder.ofKind("line");
        QCOMPARE(int(lines.size()), nBars);
        QCOMPARE(lines.front().x, 9.0);
        QCOMPARE(lines[1].x, 9 + 3.2724);
        QCOMPARE(lines.front().y, 2.88);
        QCOMPARE(lines.front().b, 9.0);
        QCOMPARE(lines.back().b, 9.0);
        for (const DrawCall &line : lines) {
            QCOMPARE(line.a, 1.44);
            // Tall and short bars stand on the same line: 2.88 + 9.0 and 8.28 + 3.6 are both
            // 11.88.
            QVERIFY((qFuzzyCompare(line.y, 2.88) && qFuzzyCompare(line.b, 9.0))
                    || (qFuzzyCompare(line.y, 8.28) && qFuzzyCompare(line.b, 3.6)));
        }
        QCOMPARE(postnetDigits(lines), digits);
    }

    void intelligentMail_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("letters");
        const QByteArray tracking = "01234567094987654321";
        // The strings have one letter per bar, in drawing order.
        QTest::newRow("no routing")
            << tracking
            << QByteArray("ATTFATTDTTADTAATTDTDTATTDAFDDFADFDFTFFFFFTATFAAAATDFFTDAADFTFDTDT");
        QTest::newRow("5-digit routing")
            << tracking + "01234"
            << QByteArray("DTTAFADDTTFTDTFTFDTDDADADAFADFATDDFTAAAFDTTADFAAATDFDTDFADDDTDFFT");
        QTest::newRow("9-digit routing")
            << tracking + "012345678"
            << QByteArray("ADFTTAFDTTTTFATTADTAAATFTFTATDAAAFDDADATATDTDTTDFDTDATADADTDFFTFA");
        QTest::newRow("11-digit routing")
            << tracking + "01234567891"
            << QByteArray("AADTFFDFTDADTAADAATFDTDDAAADDTDTTDAFADADDDTFFFDDTTTADFAAADFTDAADA");
    }

    // Published test vectors of the Intelligent Mail barcode.
    void intelligentMail()
    {
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, letters);
        auto barcode = make("onecode");
        barcode->setShowText(true).build(data.toStdString(), 10, 500);
        // The routing code does not change the width, because the number of bars stays at 65: 65 *
        // 3.2976 + 18 = 232.344.
        QCOMPARE(barcode->width(), 232.344);
        QCOMPARE(barcode->height(), 14.472);
        const auto recorder = record(*barcode);
        QVERIFY(recorder.ofKind("text").empty());
        const auto lines = recorder.ofKind("line");
        QCOMPARE(lines.size(), size_t(65));
        QCOMPARE(lines.front().x, 9.0);
        QCOMPARE(lines.back().x, 9 + 64 * 3.2976);
        QCOMPARE(imbLetters(lines), letters);
        for (const DrawCall &line : lines) {
            QCOMPARE(line.a, 1.44);
            // The letter depends on just two edges of a bar, so the height is checked as well. An
            // F spans 12.456 - 2.016 = 10.44, and A and D share 6.948.
            const QByteArray kind = imbLetters({line});
            const double height = kind == "F" ? 10.44 : kind == "T" ? 3.456 : 6.948;
            QCOMPARE(line.b, height);
        }
    }

    // The largest tracking and routing codes still fit the 102-bit number.
    void intelligentMailLargest()
    {
        auto barcode = make("onecode");
        // The two literals join into 31 digits. The 4 in second place is the highest digit
        // accepted there; the others are nines.
        barcode->build("94999999999999999999" "99999999999", 0, 0);
        QVERIFY(barcode->isDataValid());
        QCOMPARE(record(*barcode).ofKind("line").size(), size_t(65));
    }
};

// The test class uses Q_OBJECT inside a .cpp file, so its moc output has to be included after the
// class.
ORVO_TEST_MAIN(TestPlexbarPostal)
#include "tst_plexbar_postal.moc"
