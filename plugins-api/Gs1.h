#pragma once

// Value checks for barcode data: GS1 element strings with bracketed
// application identifiers, and EAN/UPC check digits. Findings are added to the
// caller's result; nothing is ever removed from it.

#include "plugins-api/PluginRecords.h"

#include <QList>
#include <QMap>
#include <QString>

namespace orvo::plugins {

struct Gs1AiSpec
{
    int fixedLength = 0;
    int maxLength = 0;
    bool numeric = false;
    bool date = false;
    bool checkDigit = false;
};

const QMap<QString, Gs1AiSpec> &gs1AiSpecs();

QList<Gs1Element> parseGs1ApplicationIdentifiers(const QString &data, BarcodeValidationResult &result);
void validateGs1ApplicationIdentifiers(const QString &data, BarcodeValidationResult &result);
bool gs1IsValidDateYyMmDd(const QString &text);
bool gs1HasValidModulo10CheckDigit(const QString &digits);
QString gs1HumanReadableText(const QList<Gs1Element> &elements);
void validateEanUpcCheckDigit(const QString &value, int digits, const QString &label,
                              BarcodeValidationResult &result);

} // namespace orvo::plugins
