// The barcode data check line: encoder verdict, value check and line texts.

#include "barcode/Backends.h"
#include "barcode/plexbar/Barcode.h"
#include "barcode/plexbar/Factory.h"
#include "barcode/plexbar/Renderer.h"
#include "canvas/BarcodeCheck.h"
#include "tests/support/TestMain.h"

#include <memory>

using namespace vestra;

namespace {

// Collects the text an encoder draws.
class TextCapture : public plexbar::Renderer
{
public:
    std::string text;
    void drawBegin(double, double) override {}
    void drawEnd() override {}
    void drawLine(double, double, double, double) override {}
    void drawBox(double, double, double, double) override {}
    void drawText(double, double, double, const std::string &t, plexbar::HAlign) override
    {
        // Pieces are joined in drawing order with no separator, so a number drawn in several
        // groups comes out as one string.
        text += t;
    }
    void drawRing(double, double, double, double) override {}
    void drawHexagon(double, double, double) override {}
};

// Runs the encoder from building to rendering and returns the text it draws. The type must be one
// the factory knows, because the result is used without a null test.
QString drawnText(const std::string &type, const QString &data)
{
    std::unique_ptr<plexbar::Barcode> bc(plexbar::Factory::createBarcode(type));
    bc->setShowText(true);
    bc->setChecksum(true);
    bc->build(data.toStdString(), 100, 100);
    TextCapture capture;
    bc->render(capture);
    return QString::fromStdString(capture.text);
}

// Looks the style up with an empty backend name.
barcode::Style style(const char *id)
{
    return barcode::Backends::style(QString(), QString::fromLatin1(id));
}

} // namespace

// Compares the check line with fixed texts and with what the encoder itself draws.
class TestBarcodeCheck : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots, so the style lookups in them find the
    // backends ready.
    void initTestCase() { barcode::Backends::init(); }

    void lines_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("tip");
        const QString ok = "color: #2a7a2a;";
        const QString bad = "color: #b00020;";
        // Data of blanks and line breaks alone counts as empty: no text, colour or tip.
        QTest::newRow("blank") << "code39" << "  \n \n " << "" << "" << "";
        // A field placeholder has no final value yet, so no verdict is given, although these
        // letters would not suit EAN-13.
        QTest::newRow("field") << "ean-13" << "A${x}B" << "" << "" << "";
        QTest::newRow("code39") << "code39" << "CODE39" << "\u2713 Valid" << ok << "";
        QTest::newRow("ean13 letter")
            << "ean-13" << "12345678901A" << "\u2717 Invalid data for this barcode type" << bad
            << "";
        // The 13 digits include a correct check digit and are still refused: the data must be the
        // 12 digits before it.
        QTest::newRow("ean13 with check digit")
            << "ean-13" << "1234567890128" << "\u2717 Invalid data for this barcode type" << bad
            << "";
        // The weighted sum 1+6+3+12+5+18+7+24+9+0+1+6 is 92, so the check digit is 8, the last
        // digit of the value shown.
        QTest::newRow("ean13")
            << "ean-13" << "123456789012" << "\u2713 Valid - HRI: 1234567890128" << ok
            << "Machine-readable value: 1234567890128";
        // The blanks are dropped, leaving 11 digits. Three times 26 plus 20 is 98, which gives
        // check digit 2.
        QTest::newRow("upca blanks")
            << "upc-a" << "1234 5678 901" << "\u2713 Valid - HRI: 123456789012" << ok
            << "Machine-readable value: 123456789012";
        // Accepted data with no completed value to show gets the short text and no tip.
        QTest::newRow("datamatrix") << "datamatrix" << "1234567890AB" << "\u2713 Valid" << ok
                                    << "";
    }

    void lines()
    {
        QFETCH(QString, style);
        QFETCH(QString, data);
        QFETCH(QString, text);
        QFETCH(QString, sheet);
        QFETCH(QString, tip);
        // The fetched variable named style hides the helper function of that name, so the lookup
        // is written out in full.
        const BarcodeCheckLine line =
            barcodeCheckLine(data, barcode::Backends::style("", style), true, true, true);
        QCOMPARE(line.text, text);
        QCOMPARE(line.styleSheet, sheet);
        QCOMPARE(line.toolTip, tip);
    }

    void checkKeys()
    {
        // The id is put in capitals with underscores for hyphens; a style from another backend
        // also gets that backend's name in front.
        QCOMPARE(barcodeCheckKey(style("ean-13")), QString("EAN_13"));
        QCOMPARE(barcodeCheckKey(style("upc-a")), QString("UPC_A"));
        barcode::Style other("gs1-128", "zint", "GS1", true, true, true, true, "", true, 0);
        QCOMPARE(barcodeCheckKey(other), QString("ZINT::GS1_128"));
    }

    void completedValueMatchesDrawnText_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("data");
        // The all-zero row has a weighted sum of 0, where the check digit must come out as 0 and
        // not 10.
        for (const char *d : {"123456789012", "400638133393", "590123412345", "000000000000",
                              "978020137962"})
            QTest::newRow(d) << "ean-13" << d;
        for (const char *d : {"03600029145", "12345678901", "04210000526", "1234 5678 901"})
            QTest::newRow(d) << "upc-a" << d;
    }

    void completedValueMatchesDrawnText()
    {
        QFETCH(QString, type);
        QFETCH(QString, data);
        const QString drawn = drawnText(type.toStdString(), data);
        QString drawnDigits;
        // Only digits are compared, so blanks or other marks in the drawn text do not matter.
        for (QChar c : drawn)
            if (c.isDigit())
                drawnDigits += c;
        // The function is given the data but not the type, so it must suit both 12-digit and
        // 11-digit input.
        QCOMPARE(completedEanUpcValue(data), drawnDigits);
    }

    // One result is reduced step by step: errors outrank warnings, and warnings outrank the
    // readable value.
    void resultRows()
    {
        orvo::plugins::BarcodeValidationResult r;
        r.errors << "a" << "b";
        r.warnings << "w";
        r.details["humanReadable"] = "x";
        BarcodeCheckLine line = barcodeCheckLineFromResult(r);
        QCOMPARE(line.text, QString("\u2717 Invalid: a b"));
        QCOMPARE(line.styleSheet, QString("color: #b00020;"));
        QVERIFY(line.toolTip.isEmpty());
        // With the errors gone the warning shows, but still no tip, although the readable value is
        // set.
        r.errors.clear();
        line = barcodeCheckLineFromResult(r);
        QCOMPARE(line.text, QString("\u26a0 Valid with warning: w"));
        QCOMPARE(line.styleSheet, QString("color: #9a6700;"));
        QVERIFY(line.toolTip.isEmpty());
        r.warnings.clear();
        line = barcodeCheckLineFromResult(r);
        QCOMPARE(line.text, QString("\u2713 Valid - HRI: x"));
        // No machine-readable value was set in this result, so the tip is the bare prefix.
        QCOMPARE(line.toolTip, QString("Machine-readable value: "));
    }

    void optionsReachTheEncoder()
    {
        // Code 39 refuses characters outside its set.
        QCOMPARE(encoderVerdict("ABC", style("code39"), false, false, false),
                 EncoderVerdict::Accepted);
        QCOMPARE(encoderVerdict("A~B", style("code39"), true, true, true),
                 EncoderVerdict::Rejected);
        barcode::Style unknown("nope", "", "Nope", true, true, true, true, "", true, 0);
        QCOMPARE(encoderVerdict("1", unknown, true, true, true), EncoderVerdict::NoEncoder);
        // With no encoder there is no verdict to colour, so the line reports that it sets no style
        // sheet.
        QVERIFY(!barcodeCheckLine("1", unknown, true, true, true).setsStyleSheet);
    }
};

ORVO_TEST_MAIN(TestBarcodeCheck)

#include "tst_barcodecheck.moc"
