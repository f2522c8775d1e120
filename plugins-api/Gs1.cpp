/*
 * Splits bracketed GS1 data into pairs of identifier and value, then checks each value against a
 * table of rules. Parsing and checking report into the same result: an error clears its valid
 * flag, a warning does not. Elements read before a syntax error are still returned and checked, so
 * one run can report both kinds of problem. The modulo-10 routine serves the GS1 elements and the
 * EAN/UPC check alike.
 */
#include "plugins-api/Gs1.h"

#include <QDate>

namespace orvo::plugins {

namespace {

bool allDigits(const QString &text)
{
    // Only ASCII 0 to 9 pass, which the check digit arithmetic relies on when it subtracts '0'.
    // Empty text passes too, so callers test for that themselves.
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

void addError(BarcodeValidationResult &result, const QString &message)
{
    result.valid = false;
    result.errors << message;
}

qsizetype nextOpening(const QString &data, qsizetype from)
{
    // Either kind of bracket ends a value, whichever comes first, so a value cannot contain an
    // opening bracket. The result is -1 only when neither is found.
    const qsizetype square = data.indexOf(QLatin1Char('['), from);
    const qsizetype round = data.indexOf(QLatin1Char('('), from);
    if (square < 0)
        return round;
    if (round < 0)
        return square;
    return qMin(square, round);
}

QString joinElements(const QList<Gs1Element> &elements, const char *pattern)
{
    QString text;
    // The two-argument arg() fills both places in one pass, so a "%1" inside a value is kept as
    // text.
    for (const Gs1Element &element : elements)
        text += QString::fromLatin1(pattern).arg(element.ai, element.value);
    return text;
}

} // namespace

// A length of 0 switches that length rule off: each entry sets either a fixed length or a maximum,
// not both.
const QMap<QString, Gs1AiSpec> &gs1AiSpecs()
{
    // fixed length, max length, numeric, date, check digit
    static const QMap<QString, Gs1AiSpec> specs{
        {QStringLiteral("00"), {18, 0, true, false, true}},
        {QStringLiteral("01"), {14, 0, true, false, true}},
        {QStringLiteral("10"), {0, 20, false, false, false}},
        {QStringLiteral("11"), {6, 0, true, true, false}},
        {QStringLiteral("15"), {6, 0, true, true, false}},
        {QStringLiteral("17"), {6, 0, true, true, false}},
        {QStringLiteral("20"), {2, 0, true, false, false}},
        {QStringLiteral("21"), {0, 20, false, false, false}},
        {QStringLiteral("30"), {0, 8, true, false, false}},
        {QStringLiteral("37"), {0, 8, true, false, false}},
    };
    return specs;
}

QList<Gs1Element> parseGs1ApplicationIdentifiers(const QString &data, BarcodeValidationResult &result)
{
    QList<Gs1Element> elements;
    if (data.isEmpty()) {
        addError(result, QStringLiteral("GS1 value is empty."));
        return elements;
    }
    qsizetype pos = 0;
    while (pos < data.size()) {
        const QChar open = data.at(pos);
        QChar close;
        if (open == QLatin1Char('['))
            close = QLatin1Char(']');
        else if (open == QLatin1Char('('))
            close = QLatin1Char(')');
        else {
            addError(result, QStringLiteral("GS1 data must use bracketed AIs such as [01] or (01)."));
            return elements;
        }
        const qsizetype closing = data.indexOf(close, pos + 1);
        if (closing < 0) {
            addError(result, QStringLiteral("GS1 AI bracket is not closed."));
            return elements;
        }
        const QString ai = data.mid(pos + 1, closing - pos - 1);
        if (ai.isEmpty() || !allDigits(ai)) {
            addError(result, QStringLiteral("GS1 AI must be numeric."));
            return elements;
        }
        // For "[01]123(10)AB" the first closing bracket is at 3 and the next opening at 7, so the
        // value is "123" and the loop resumes at 7. The last value runs to the end of the data.
        qsizetype next = nextOpening(data, closing + 1);
        if (next < 0)
            next = data.size();
        elements << Gs1Element{ai, data.mid(closing + 1, next - closing - 1)};
        pos = next;
    }
    return elements;
}

void validateGs1ApplicationIdentifiers(const QString &data, BarcodeValidationResult &result)
{
    const QList<Gs1Element> elements = parseGs1ApplicationIdentifiers(data, result);
    // The parser has already recorded an error whenever it returns no elements.
    if (elements.isEmpty())
        return;
    const auto &specs = gs1AiSpecs();
    for (const Gs1Element &element : elements) {
        const auto found = specs.constFind(element.ai);
        if (found == specs.constEnd()) {
            // An unknown identifier is only a warning; its element still appears in the details
            // below.
            result.warnings << QStringLiteral("GS1 AI %1 is not in the built-in validation table.").arg(element.ai);
            continue;
        }
        const Gs1AiSpec &spec = found.value();
        const QString &value = element.value;
        // The rules are independent, so one value can break several: an empty value under 17 gives
        // a length, a numeric and a date error.
        if (spec.fixedLength > 0 && value.size() != spec.fixedLength)
            addError(result, QStringLiteral("GS1 AI %1 must contain %2 characters.").arg(element.ai).arg(spec.fixedLength));
        if (spec.maxLength > 0 && (value.isEmpty() || value.size() > spec.maxLength))
            addError(result, QStringLiteral("GS1 AI %1 must contain 1 to %2 characters.").arg(element.ai).arg(spec.maxLength));
        if (spec.numeric && (value.isEmpty() || !allDigits(value)))
            addError(result, QStringLiteral("GS1 AI %1 must be numeric.").arg(element.ai));
        if (spec.date && !gs1IsValidDateYyMmDd(value))
            addError(result, QStringLiteral("GS1 AI %1 must use a valid YYMMDD date.").arg(element.ai));
        if (spec.checkDigit && !gs1HasValidModulo10CheckDigit(value))
            addError(result, QStringLiteral("GS1 AI %1 has an invalid modulo-10 check digit.").arg(element.ai));
    }
    // These details are stored even when errors were found, so their presence does not mean the
    // data is valid.
    result.details.insert(QStringLiteral("humanReadable"), gs1HumanReadableText(elements));
    result.details.insert(QStringLiteral("machineReadable"), joinElements(elements, "[%1]%2"));
    result.details.insert(QStringLiteral("applicationIdentifierCount"), int(elements.size()));
}

bool gs1IsValidDateYyMmDd(const QString &text)
{
    if (text.size() != 6 || !allDigits(text))
        return false;
    // The year is read as 20YY, which decides leap days: 000229 is accepted, 230229 is not.
    const int year = 2000 + QStringView(text).mid(0, 2).toInt();
    const int month = QStringView(text).mid(2, 2).toInt();
    const int day = QStringView(text).mid(4, 2).toInt();
    return QDate::isValid(year, month, day);
}

bool gs1HasValidModulo10CheckDigit(const QString &digits)
{
    if (digits.size() < 2 || !allDigits(digits))
        return false;
    int sum = 0;
    // Weights alternate 3, 1, 3 leftwards from the digit before the check digit, so they do not
    // depend on the length. For 96385074 the sum is 21+0+15+8+9+6+27 = 86, and the check digit is
    // 10 - 6 = 4.
    int weight = 3;
    for (qsizetype i = digits.size() - 2; i >= 0; --i) {
        sum += (digits.at(i).unicode() - '0') * weight;
        weight = weight == 3 ? 1 : 3;
    }
    // The outer remainder turns 10 into 0 when the sum is a multiple of ten.
    const int check = (10 - sum % 10) % 10;
    return check == digits.back().unicode() - '0';
}

QString gs1HumanReadableText(const QList<Gs1Element> &elements)
{
    return joinElements(elements, "(%1)%2");
}

void validateEanUpcCheckDigit(const QString &value, int digits, const QString &label,
                              BarcodeValidationResult &result)
{
    // The expected count includes the check digit. A wrong length or a non-digit returns before
    // any details are stored, whereas a wrong check digit still leaves them filled.
    if (value.size() != digits) {
        addError(result, QStringLiteral("%1 must contain %2 digits.").arg(label, QString::number(digits)));
        return;
    }
    if (!allDigits(value)) {
        addError(result, QStringLiteral("%1 must be numeric.").arg(label));
        return;
    }
    if (!gs1HasValidModulo10CheckDigit(value))
        addError(result, QStringLiteral("%1 has an invalid modulo-10 check digit.").arg(label));
    result.details.insert(QStringLiteral("humanReadable"), value);
    result.details.insert(QStringLiteral("machineReadable"), value);
}

} // namespace orvo::plugins
