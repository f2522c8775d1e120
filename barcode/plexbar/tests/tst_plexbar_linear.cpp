/*
 * Checks Code 39, plain and extended, UPC-A and EAN-13 by building real data and reading the
 * recorded lines and texts back. What is expected is either a worked number for a position or
 * size, or a second barcode whose bars must be the same. The barcodes come from the factory;
 * options are set first, then build() is called, where 0 as wanted width or height leaves the
 * natural size. Where the pattern matters more than the scale, positions are turned into module
 * numbers.
 */
#include "barcode/plexbar/Factory.h"
#include "barcode/plexbar/tests/RecordingRenderer.h"
#include "tests/support/TestMain.h"

#include <memory>

using namespace plexbar;
using plexbar::test::DrawCall;
using plexbar::test::record;

namespace {

std::unique_ptr<Barcode> make(const char *type)
{
    return std::unique_ptr<Barcode>(Factory::createBarcode(type));
}

// Bar positions and widths, for comparing two drawings.
std::vector<std::pair<double, double>> bars(const Barcode &barcode)
{
    // Heights are left out, and the callers compare the doubles exactly, so both barcodes must
    // reach their numbers through the same arithmetic.
    std::vector<std::pair<double, double>> result;
    for (const DrawCall &line : record(barcode).ofKind("line"))
        result.emplace_back(line.x, line.a);
    return result;
}

std::vector<std::string> texts(const Barcode &barcode)
{
    std::vector<std::string> result;
    for (const DrawCall &text : record(barcode).ofKind("text"))
        result.push_back(text.text);
    return result;
}

// Module positions of the bars that are drawn at the given height.
std::vector<int> modulesOfHeight(const Barcode &barcode, double xQuiet, double height)
{
    std::vector<int> result;
    for (const DrawCall &line : record(barcode).ofKind("line")) {
        // xQuiet is the left margin to take off. With 6.48, a bar at 7.92 gives (7.92 - 6.48) /
        // 0.72, which is module 2.
        if (qFuzzyCompare(line.b, height))
            result.push_back(qRound((line.x - xQuiet) / 0.72));
    }
    return result;
}

} // namespace

class TestPlexbarLinear : public QObject
{
    Q_OBJECT

private slots:
    void validation_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("valid");
        QTest::newRow("code39 mixed") << QByteArray("code39") << QByteArray("abc-12. $/+%") << true;
        QTest::newRow("code39 underscore") << QByteArray("code39") << QByteArray("A_B") << false;
        QTest::newRow("code39 star") << QByteArray("code39") << QByteArray("*A*") << false;
        // The explicit length keeps the NUL byte in the data; without it the array would end
        // before that byte.
        QTest::newRow("code39 nul") << QByteArray("code39") << QByteArray("A\0", 2) << false;
        QTest::newRow("code39 utf-8") << QByteArray("code39") << QByteArray("\xc3\x89") << false;
        QTest::newRow("code39ext ascii") << QByteArray("code39ext") << QByteArray("a_{}\x7f\t")
                                         << true;
        QTest::newRow("code39ext nul") << QByteArray("code39ext") << QByteArray("\0", 1) << true;
        QTest::newRow("code39ext high") << QByteArray("code39ext") << QByteArray("a\x80") << false;
        QTest::newRow("upc-a 11") << QByteArray("upc-a") << QByteArray("12345678901") << true;
        // Spaces are dropped before the 11 digits are counted. A hyphen is refused, and so is a
        // check digit given by the caller, because the barcode adds its own.
        QTest::newRow("upc-a spaces") << QByteArray("upc-a") << QByteArray(" 1 23456 78901 ")
                                      << true;
        QTest::newRow("upc-a with check") << QByteArray("upc-a") << QByteArray("123456789012")
                                          << false;
        QTest::newRow("upc-a hyphen") << QByteArray("upc-a") << QByteArray("12345-678901")
                                      << false;
        QTest::newRow("upc-a 10") << QByteArray("upc-a") << QByteArray("1234567890") << false;
        QTest::newRow("ean-13 12") << QByteArray("ean-13") << QByteArray("123456789012") << true;
        QTest::newRow("ean-13 13") << QByteArray("ean-13") << QByteArray("1234567890128")
                                   << false;
        QTest::newRow("ean-13 letter") << QByteArray("ean-13") << QByteArray("12345678901A")
                                       << false;
    }

    void validation()
    {
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, data);
        QFETCH(bool, valid);
        auto barcode = make(type.constData());
        barcode->build(data.toStdString(), 0, 0);
        // No row has empty data, so refused input must not read as empty. It shows in the zero
        // width and the missing lines instead.
        QVERIFY(!barcode->isEmpty());
        QCOMPARE(barcode->isDataValid(), valid);
        QCOMPARE(barcode->width() > 0, valid);
        QCOMPARE(record(*barcode).ofKind("line").empty(), !valid);
    }

    void code39Geometry()
    {
        auto barcode = make("code39");
        barcode->setShowText(true).build("abcdefghij", 0, 0);
        // The width is 93.42 for the bars plus a quiet zone of 5.4 on each side, the height
        // 14.1732 for the bars plus 12 for the text. Ten characters and two stars with 5 bars each
        // make the 60 lines.
        QCOMPARE(barcode->width(), 104.22);
        QCOMPARE(barcode->height(), 26.1732);
        const auto recorder = record(*barcode);
        const auto lines = recorder.ofKind("line");
        QCOMPARE(lines.size(), size_t(12 * 5));
        QCOMPARE(lines.front().x, 5.4);
        QCOMPARE(lines.front().y, 0.0);
        QCOMPARE(lines.front().a, 0.54);
        QCOMPARE(lines.front().b, 14.1732);
        QCOMPARE(lines.back().x + lines.back().a, 5.4 + 93.42);
        const auto text = recorder.ofKind("text");
        QCOMPARE(text.size(), size_t(1));
        QCOMPARE(text[0].text, std::string("*ABCDEFGHIJ*"));
        QCOMPARE(text[0].x, 5.4 + 93.42 / 2);
        // This puts the baseline at 14.1732 + 8.8 = 22.9732, inside the strip of 12 below the
        // bars.
        QCOMPARE(text[0].y, 14.1732 + (0.7 * 8 + 12) / 2);
        QCOMPARE(text[0].a, 8.0);
        QCOMPARE(text[0].halign, HAlignCenter);
    }

    void code39Scaling_data()
    {
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::addColumn<bool>("showText");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("barHeight");
        // Bars are 0.15 of the symbol's length high, but at least 14.1732. Unscaled, 0.15 * 93.42
        // = 14.013 gives way to the minimum; at width 200 the product is about 26.89.
        const double scale = 200 / 104.22;
        QTest::newRow("w 200") << 200.0 << 0.0 << true << 200.0 << 0.15 * 93.42 * scale;
        QTest::newRow("w below minimum") << 50.0 << 0.0 << false << 104.22 << 14.1732;
        // The text takes 12 out of the wanted height: 60 leaves 48 for the bars, while 20 leaves
        // 8, which is below the minimum.
        QTest::newRow("low h") << 0.0 << 20.0 << true << 104.22 << 14.1732;
        QTest::newRow("tall with text") << 0.0 << 60.0 << true << 104.22 << 48.0;
        QTest::newRow("tall without text") << 0.0 << 60.0 << false << 104.22 << 60.0;
    }

    void code39Scaling()
    {
        QFETCH(double, w);
        QFETCH(double, h);
        QFETCH(bool, showText);
        QFETCH(double, width);
        QFETCH(double, barHeight);
        auto barcode = make("code39");
        barcode->setShowText(showText).build("0123456789", w, h);
        QCOMPARE(barcode->width(), width);
        // The text strip, the quiet zone and the bar width grow by one factor, which is 1 in the
        // rows that keep the natural width.
        const double scale = width / 104.22;
        QCOMPARE(barcode->height(), barHeight + (showText ? 12 * scale : 0));
        const auto lines = record(*barcode).ofKind("line");
        QCOMPARE(lines.front().b, barHeight);
        QCOMPARE(lines.front().x, 5.4 * scale);
        QCOMPARE(lines.front().a, 0.54 * scale);
    }

    void code39WithoutQuietZone()
    {
        auto barcode = make("code39");
        barcode->setQuietZone(false).build("0123456789", 0, 0);
        QCOMPARE(barcode->width(), 93.42);
        QCOMPARE(record(*barcode).ofKind("line").front().x, 0.0);
    }

    // CODE39 has the value sum 75; 75 mod 43 = 32 is W.
    void code39Checksum()
    {
        auto withCheck = make("code39");
        withCheck->setChecksum(true).setShowText(true).build("code39", 0, 0);
        // The sum is 12 + 24 + 13 + 14 + 3 + 9 = 75. Typing the check character as data must give
        // the same bars, but the shown text leaves it out.
        auto spelled = make("code39");
        spelled->build("CODE39W", 0, 0);
        QCOMPARE(bars(*withCheck), bars(*spelled));
        QCOMPARE(withCheck->width(), spelled->width());
        QCOMPARE(texts(*withCheck), std::vector<std::string>{"*CODE39*"});
    }

    void code39Extended_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("pairs");
        QTest::newRow("a") << QByteArray("a") << QByteArray("+A");
        QTest::newRow("nul") << QByteArray("\0", 1) << QByteArray("%U");
        QTest::newRow("del") << QByteArray("\x7f") << QByteArray("%T");
        // Controls 1 to 26 become $A to $Z and the next ones go on from %A, which makes 0x1f %E.
        QTest::newRow("controls") << QByteArray("\x01\x1a\x1b\x1f") << QByteArray("$A$Z%A%E");
        QTest::newRow("punctuation") << QByteArray("!,/:;@[_`{~")
                                     << QByteArray("/A/L/O/Z%F%V%K%O%W%P%S");
        // Characters that Code 39 has itself stay single and are not turned into pairs.
        QTest::newRow("plain") << QByteArray("AZ09 -.") << QByteArray("AZ09 -.");
    }

    // Full ASCII draws the Code 39 pairs but shows the text as typed.
    void code39Extended()
    {
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, pairs);
        auto extended = make("code39ext");
        extended->setShowText(true).build(data.toStdString(), 0, 0);
        auto plain = make("code39");
        plain->build(pairs.toStdString(), 0, 0);
        QVERIFY(extended->isDataValid());
        QCOMPARE(bars(*extended), bars(*plain));
        QCOMPARE(extended->width(), plain->width());
        QCOMPARE(texts(*extended), std::vector<std::string>{"*" + data.toStdString() + "*"});
    }

    void upcA()
    {
        auto barcode = make("upc-a");
        barcode->setShowText(true).build("12345678901", 0, 0);
        // The symbol has 95 modules and a quiet zone of 9 on each side: 113 * 0.72 = 81.36.
        QCOMPARE(barcode->width(), 81.36);
        QCOMPARE(barcode->height(), 51.68);
        const auto recorder = record(*barcode);
        // Twelve digits and three guards with two bars each make 30. The 8 tall ones are the
        // guards and, at 5 and 88, one bar each of the first digit and the check digit.
        QCOMPARE(recorder.ofKind("line").size(), size_t(30));
        QCOMPARE(modulesOfHeight(*barcode, 6.48, 46.18),
                 (std::vector<int>{0, 2, 5, 46, 48, 88, 92, 94}));
        QCOMPARE(modulesOfHeight(*barcode, 6.48, 40.68).size(), size_t(22));
        // The first digit's second bar and the check digit's first bar are short.
        const auto shortBars = modulesOfHeight(*barcode, 6.48, 40.68);
        QVERIFY(std::count(shortBars.begin(), shortBars.end(), 9));
        QVERIFY(std::count(shortBars.begin(), shortBars.end(), 85));
        // Bars are whole modules wide. The 1e-9 lifts a width that rounding left just under a
        // multiple, for which fmod would return nearly 0.72.
        for (const DrawCall &line : recorder.ofKind("line"))
            QCOMPARE(std::fmod(line.a + 1e-9, 0.72) < 1e-6, true);

        const auto text = recorder.ofKind("text");
        QCOMPARE(text.size(), size_t(4));
        // The last piece is the check digit: 3 * 26 + 20 = 98, and 2 more make 100.
        const std::vector<std::string> pieces = {"1", "23456", "78901", "2"};
        // The outer digits stand in the middle of the quiet zones, 6.48 / 2 = 3.24 from either
        // edge, and are set at 0.75 * 7 = 5.25.
        const double xs[] = {3.24, 25.56, 55.8, 78.12};
        const double ys[] = {47.4925, 47.93, 47.93, 47.4925};
        const double sizes[] = {5.25, 7, 7, 5.25};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(text[i].text, pieces[i]);
            QCOMPARE(text[i].x, xs[i]);
            QCOMPARE(text[i].y, ys[i]);
            QCOMPARE(text[i].a, sizes[i]);
            QCOMPARE(text[i].halign, HAlignCenter);
        }
    }

    void ean13()
    {
        auto barcode = make("ean-13");
        barcode->setShowText(true).build("123456789012", 0, 0);
        QCOMPARE(barcode->width(), 81.36);
        QCOMPARE(barcode->height(), 51.68);
        // Unlike in UPC-A, only the three guards are tall.
        QCOMPARE(modulesOfHeight(*barcode, 6.48, 46.18),
                 (std::vector<int>{0, 2, 46, 48, 92, 94}));
        const auto text = record(*barcode).ofKind("text");
        QCOMPARE(text.size(), size_t(3));
        QCOMPARE(text[0].text, std::string("1"));
        QCOMPARE(text[1].text, std::string("234567"));
        // The final 8 is the check digit: 26 + 3 * 22 = 92, and 8 more make 100.
        QCOMPARE(text[2].text, std::string("890128"));
        QCOMPARE(text[0].x, 3.24);
        QCOMPARE(text[1].x, 24.12);
        QCOMPARE(text[2].x, 57.24);
    }

    // Lead digit 1 uses the parity row A A B A B B: digit 4 (third) in set B is
    // drawn as space 2, bar 3, space 1, bar 1, so its first bar starts at module
    // 3 + 7 + 7 + 2 = 19 and is 3 modules wide.
    void ean13Parity()
    {
        auto barcode = make("ean-13");
        barcode->setQuietZone(false).build("100400000000", 0, 0);
        const auto lines = record(*barcode).ofKind("line");
        // Index 6 is the first bar of the third digit after the lead: the guard has bars 0 and 1,
        // and the two digits before it have bars 2 to 5.
        QCOMPARE(qRound(lines[6].x / 0.72), 19);
        QCOMPARE(qRound(lines[6].a / 0.72), 3);
        // Digit 4 in set A (lead 0) is space 1, bar 1, space 3, bar 2.
        auto setA = make("ean-13");
        setA->setQuietZone(false).build("000400000000", 0, 0);
        const auto linesA = record(*setA).ofKind("line");
        // Set A opens this digit with a space of one module instead of two: 3 + 7 + 7 + 1 = 18.
        QCOMPARE(qRound(linesA[6].x / 0.72), 18);
        QCOMPARE(qRound(linesA[6].a / 0.72), 1);
    }

    void upcWithoutQuietZone()
    {
        auto barcode = make("upc-a");
        barcode->setShowText(true).setQuietZone(false).build("12345678901", 0, 0);
        QCOMPARE(barcode->width(), 68.4);
        const auto text = record(*barcode).ofKind("text");
        // With no quiet zone to stand in, the outer digits are placed on the edges of the symbol,
        // at 0 and 95 * 0.72 = 68.4.
        QCOMPARE(text.front().x, 0.0);
        QCOMPARE(text.back().x, 68.4);
        QCOMPARE(record(*barcode).ofKind("line").front().x, 0.0);
    }

    // Without text every bar is at least half the width high; the checksum
    // option changes nothing.
    void upcWithoutText()
    {
        auto barcode = make("upc-a");
        barcode->build("12345678901", 0, 10);
        // The wanted height of 10 is too low, so half the width, 81.36 / 2, is used. A wanted 90
        // is above that and is kept as it is.
        QCOMPARE(barcode->height(), 40.68);
        for (const DrawCall &line : record(*barcode).ofKind("line"))
            QCOMPARE(line.b, 40.68);
        QVERIFY(record(*barcode).ofKind("text").empty());

        auto withCheck = make("upc-a");
        withCheck->setChecksum(true).build("12345678901", 0, 10);
        QCOMPARE(bars(*withCheck), bars(*barcode));

        auto tall = make("upc-a");
        tall->build("12345678901", 0, 90);
        QCOMPARE(tall->height(), 90.0);
    }

    void upcScaled()
    {
        auto barcode = make("ean-13");
        barcode->setShowText(true).build("123456789012", 162.72, 0);
        QCOMPARE(barcode->width(), 162.72);
        // The wanted width is twice the natural one: the 11 for the text becomes 22, and the bars'
        // share is half the new width.
        QCOMPARE(barcode->height(), 22 + 81.36);
        const auto lines = record(*barcode).ofKind("line");
        QCOMPARE(lines.front().x, 12.96);
        QCOMPARE(lines.front().a, 1.44);
        QCOMPARE(record(*barcode).ofKind("text")[1].a, 14.0);
    }
};

ORVO_TEST_MAIN(TestPlexbarLinear)
#include "tst_plexbar_linear.moc"
