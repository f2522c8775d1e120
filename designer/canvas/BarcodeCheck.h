#pragma once

// The line under the barcode data: whether the encoder of a style accepts the
// data and, for GS1, EAN and UPC styles, whether the value is well formed.

#include "barcode/Style.h"
#include "plugins-api/PluginRecords.h"

#include <QString>

namespace vestra {

struct BarcodeCheckLine
{
    QString text;
    QString styleSheet;
    QString toolTip;
    // False when the line's style sheet is to be left as it is.
    bool setsStyleSheet = true;
};

// What the throw-away encoder said about the data.
enum class EncoderVerdict { NoData, NoEncoder, EmptySymbol, Rejected, Accepted };

// Builds the style's encoder with the options at 100 x 100 points.
EncoderVerdict encoderVerdict(const QString &data, const barcode::Style &style, bool checksum,
                              bool showText, bool quietZone);

// The upper-case key that picks the value check ("ean-13" gives "EAN_13").
QString barcodeCheckKey(const barcode::Style &style);

// The modulo-10 check digit of a GS1 digit string (weights 3, 1 from the right).
int gs1CheckDigit(const QString &digits);

// EAN-13 and UPC-A data as the encoder completes it: the digits without
// blanks followed by the check digit it draws.
QString completedEanUpcValue(const QString &data);

// Runs the value check chosen by the key on data the encoder accepted.
orvo::plugins::BarcodeValidationResult barcodeValueCheck(const QString &key,
                                                         const QString &data);

// The line for a value-check result.
BarcodeCheckLine barcodeCheckLineFromResult(const orvo::plugins::BarcodeValidationResult &result);

// The whole check, as the object editor runs it on every change.
BarcodeCheckLine barcodeCheckLine(const QString &rawData, const barcode::Style &style,
                                  bool checksum, bool showText, bool quietZone);

} // namespace vestra
