/*
 * Turns barcode data and a style into the text, colour and tooltip of a one-line verdict. The
 * trimmed data first goes through a throw-away encoder, and only data it accepts reaches the value
 * check, which is picked by a key made from the style's id. The outcome of that check then becomes
 * the line, with errors ranking above warnings. No result is kept between calls, so each call
 * builds its encoder again.
 */
#include "canvas/BarcodeCheck.h"

#include "barcode/plexbar/Barcode.h"
#include "barcode/plexbar/Factory.h"
#include "plugins-api/Gs1.h"

#include <QCoreApplication>

#include <memory>

namespace vestra {

namespace {

// Lends tr() the translation context vestra::ObjectEditor. The strings below are looked up under
// that name, so changing it would lose their translations.
struct EditorText
{
    Q_DECLARE_TR_FUNCTIONS(vestra::ObjectEditor)
};

const QString INVALID_STYLE = QStringLiteral("color: #b00020;");
const QString WARNING_STYLE = QStringLiteral("color: #9a6700;");
const QString VALID_STYLE = QStringLiteral("color: #2a7a2a;");

} // namespace

EncoderVerdict encoderVerdict(const QString &data, const barcode::Style &style, bool checksum,
                              bool showText, bool quietZone)
{
    // Data with a "${" in it counts as absent before an encoder is made, so "${sku}" leaves the
    // line empty instead of being called invalid.
    if (data.isEmpty() || data.contains(QStringLiteral("${")))
        return EncoderVerdict::NoData;
    // Tries the full id first and the short id only when that yields no encoder. The pointer owns
    // the result and frees it on every return.
    std::unique_ptr<plexbar::Barcode> encoder(
        plexbar::Factory::createBarcode(style.fullId().toStdString()));
    if (!encoder)
        encoder.reset(plexbar::Factory::createBarcode(style.id().toStdString()));
    if (!encoder)
        return EncoderVerdict::NoEncoder;
    encoder->setChecksum(checksum);
    encoder->setShowText(showText);
    encoder->setQuietZone(quietZone);
    encoder->build(data.toStdString(), 100, 100);
    // Tested before validity, so an empty symbol is reported as such even if the encoder also
    // rejects the data.
    if (encoder->isEmpty())
        return EncoderVerdict::EmptySymbol;
    if (!encoder->isDataValid())
        return EncoderVerdict::Rejected;
    return EncoderVerdict::Accepted;
}

QString barcodeCheckKey(const barcode::Style &style)
{
    QString key = style.fullId();
    if (key.isEmpty())
        key = style.id();
    return key.toUpper().replace(QLatin1Char('-'), QLatin1Char('_'));
}

// Expects digits only, since any other character has a digit value of -1 and would distort the
// sum. For "400638133393" the weighted sum is 89, so the result is 10 - 9 = 1. An empty string
// gives 0.
int gs1CheckDigit(const QString &digits)
{
    int sum = 0;
    bool triple = true;
    for (int i = digits.size() - 1; i >= 0; --i) {
        const int d = digits.at(i).digitValue();
        sum += triple ? 3 * d : d;
        triple = !triple;
    }
    // The outer modulo turns the 10 that comes from a sum such as 90 into 0.
    return (10 - sum % 10) % 10;
}

// Blanks inside the data go too: "4006381 33393" becomes "4006381333931".
QString completedEanUpcValue(const QString &data)
{
    QString digits;
    for (const QChar c : data) {
        if (!c.isSpace())
            digits.append(c);
    }
    return digits + QString::number(gs1CheckDigit(digits));
}

// The order matters: a key containing "GS1" gets the application identifier check even if it also
// names another symbology. EAN-13 data therefore needs 12 digits and UPC-A data 11 to reach the
// checked length, while EAN-8 data is passed on as entered. A key that matches no branch returns
// the result untouched.
orvo::plugins::BarcodeValidationResult barcodeValueCheck(const QString &key, const QString &data)
{
    orvo::plugins::BarcodeValidationResult result;
    if (key.contains(QStringLiteral("GS1")))
        orvo::plugins::validateGs1ApplicationIdentifiers(data, result);
    else if (key.contains(QStringLiteral("EAN_13")) || key == QStringLiteral("EAN13"))
        // The encoder takes the data without its check digit and adds it.
        orvo::plugins::validateEanUpcCheckDigit(completedEanUpcValue(data), 13,
                                                QStringLiteral("EAN-13"), result);
    else if (key.contains(QStringLiteral("EAN_8")) || key == QStringLiteral("EAN8"))
        orvo::plugins::validateEanUpcCheckDigit(data, 8, QStringLiteral("EAN-8"), result);
    else if (key.contains(QStringLiteral("UPC_A")) || key == QStringLiteral("UPCA"))
        orvo::plugins::validateEanUpcCheckDigit(completedEanUpcValue(data), 12,
                                                QStringLiteral("UPC-A"), result);
    return result;
}

BarcodeCheckLine barcodeCheckLineFromResult(const orvo::plugins::BarcodeValidationResult &result)
{
    BarcodeCheckLine line;
    if (!result.errors.isEmpty()) {
        line.text = EditorText::tr("\u2717 Invalid: %1").arg(result.errors.join(QLatin1Char(' ')));
        line.styleSheet = INVALID_STYLE;
    } else if (!result.warnings.isEmpty()) {
        line.text =
            EditorText::tr("\u26a0 Valid with warning: %1").arg(result.warnings.join(QLatin1Char(' ')));
        line.styleSheet = WARNING_STYLE;
    } else if (result.details.contains(QStringLiteral("humanReadable"))) {
        line.text = EditorText::tr("\u2713 Valid - HRI: %1")
                        .arg(result.details.value(QStringLiteral("humanReadable")).toString());
        line.styleSheet = VALID_STYLE;
        line.toolTip =
            EditorText::tr("Machine-readable value: %1")
                .arg(result.details.value(QStringLiteral("machineReadable")).toString());
    } else {
        line.text = EditorText::tr("\u2713 Valid");
        line.styleSheet = VALID_STYLE;
    }
    return line;
}

BarcodeCheckLine barcodeCheckLine(const QString &rawData, const barcode::Style &style,
                                  bool checksum, bool showText, bool quietZone)
{
    // Trimmed once here, so the encoder and the value check judge the same text.
    const QString data = rawData.trimmed();
    BarcodeCheckLine line;
    switch (encoderVerdict(data, style, checksum, showText, quietZone)) {
    case EncoderVerdict::NoData:
    case EncoderVerdict::EmptySymbol:
        // Text and style sheet are both empty but setsStyleSheet stays true, so an earlier colour
        // is to be cleared; without an encoder, the next case asks for it to be left.
        return line;
    case EncoderVerdict::NoEncoder:
        line.setsStyleSheet = false;
        return line;
    case EncoderVerdict::Rejected:
        line.text = EditorText::tr("\u2717 Invalid data for this barcode type");
        line.styleSheet = INVALID_STYLE;
        return line;
    case EncoderVerdict::Accepted:
        break;
    }
    return barcodeCheckLineFromResult(barcodeValueCheck(barcodeCheckKey(style), data));
}

} // namespace vestra
