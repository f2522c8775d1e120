/*
 * Parses one "${name:modifier...}" field and later turns it into text for a label. parse() reads
 * the name, then loops over modifiers introduced by ":" until the closing "}"; the helpers advance
 * a shared parser state and write what they find straight into the field. evaluate() then looks
 * the name up in the record and the variables, falls back on the default, and passes the result
 * through formatValue(). For example, "${price:%.2f:=0}" with no price supplied takes the default
 * "0" and yields "0.00".
 */
#include "model/SubstitutionField.h"

#include "merge/Record.h"
#include "model/Variables.h"

#include <algorithm>

namespace vestra::model {

namespace {

// The value of a record entry or variable when it is not empty.
bool lookUp(const QString &name, const merge::Record &record, const Variables &variables,
            QString &value)
{
    // An empty record entry does not hide a variable of the same name. When both are missing or
    // empty, value is left untouched, and evaluate() relies on that to keep its default.
    auto entry = record.constFind(name);
    if (entry != record.constEnd() && !entry.value().isEmpty()) {
        value = entry.value();
        return true;
    }
    auto variable = variables.constFind(name);
    if (variable != variables.constEnd()) {
        QString text = variable.value().value();
        if (!text.isEmpty()) {
            value = text;
            return true;
        }
    }
    return false;
}

// The number written with (possibly non-ASCII) decimal digits, capped.
int cappedNumber(QStringView digits, int cap)
{
    qint64 n = 0;
    for (QChar c : digits) {
        // Stopping as soon as the cap is passed keeps n small however many digits follow: with a
        // cap of 1000, "5000" grows through 5, 50 and 500 and returns 1000.
        n = n * 10 + std::max(0, c.digitValue());
        if (n > cap)
            return cap;
    }
    return int(n);
}

// Rebuilds a parsed format ("%" flags width [. precision] conversion) with
// ASCII digits, width and precision capped, and a length modifier.
QByteArray safeFormat(const QString &format, const char *lengthModifier)
{
    // The result goes to asprintf(), so the length modifier must match the argument type: "ll" for
    // the 64-bit integers, none for doubles and strings. "%05000d" with "ll" becomes "%01000lld".
    QByteArray out("%");
    qsizetype i = 1;
    const qsizetype n = format.size();
    while (i < n && (format[i] == '-' || format[i] == '+' || format[i] == ' ' || format[i] == '0'))
        out += char(format[i++].unicode());
    qsizetype start = i;
    while (i < n && format[i].isDigit())
        ++i;
    if (i > start)
        out += QByteArray::number(cappedNumber(QStringView(format).mid(start, i - start),
                                               SubstitutionField::MAX_FORMAT_NUMBER));
    if (i < n && format[i] == '.') {
        // A point without digits is kept as it is; printf reads it as precision zero.
        out += '.';
        start = ++i;
        while (i < n && format[i].isDigit())
            ++i;
        if (i > start)
            out += QByteArray::number(cappedNumber(QStringView(format).mid(start, i - start),
                                                   SubstitutionField::MAX_FORMAT_NUMBER));
    }
    out += lengthModifier;
    if (i < n)
        out += char(format[i].unicode());
    return out;
}

} // namespace

SubstitutionField::SubstitutionField()
    : mNewLine(false)
{
}

SubstitutionField::SubstitutionField(const QString &string)
    : SubstitutionField()
{
    // The result of parse() is dropped, so a malformed text gives no error and may leave the
    // members read before the failure filled in.
    ParserState state(string);
    parse(state, *this);
}

QString SubstitutionField::evaluate(const merge::Record &record, const Variables &variables) const
{
    QString value = mDefaultValue;
    const bool supplied = lookUp(mFieldName, record, variables, value);
    // The default is formatted just like a supplied value. The line break is added after
    // formatting, so it does not count towards the width, and a default alone gets none.
    if (!mFormatType.isNull())
        value = formatValue(value);
    if (mNewLine && supplied)
        value.prepend(QLatin1Char('\n'));
    return value;
}

QString SubstitutionField::formatValue(const QString &value) const
{
    switch (mFormatType.unicode()) {
    case 'd':
    case 'i': {
        bool ok = false;
        // Base 0 follows the C prefixes, so "0x1F" reads as 31 and "010" as 8. Text that is not an
        // integer, such as "3.7", is formatted as 0.
        qlonglong n = value.toLongLong(&ok, 0);
        return QString::asprintf(safeFormat(mFormat, "ll").constData(), ok ? n : 0LL);
    }
    case 'u':
    case 'x':
    case 'X':
    case 'o': {
        bool ok = false;
        qulonglong n = value.toULongLong(&ok, 0);
        return QString::asprintf(safeFormat(mFormat, "ll").constData(), ok ? n : 0ULL);
    }
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G': {
        bool ok = false;
        double d = value.toDouble(&ok);
        return QString::asprintf(safeFormat(mFormat, "").constData(), ok ? d : 0.0);
    }
    case 's':
        // The "%s" conversion of asprintf() expects UTF-8; the temporary byte array lives until
        // the call returns.
        return QString::asprintf(safeFormat(mFormat, "").constData(),
                                 value.toUtf8().constData());
    default:
        return QString();
    }
}

bool SubstitutionField::parse(ParserState &state, SubstitutionField &field)
{
    // Working on a copy lets a failure leave the caller's state where it was. The field has no
    // such protection: members read before the failure stay written, and those a text does not
    // mention keep their earlier values.
    ParserState s = state;
    if (!s.isNextSubString(QStringLiteral("${")))
        return false;
    s.advanceChars(2);
    if (!parseFieldName(s, field))
        return false;
    for (;;) {
        if (s[0] == QLatin1Char(':')) {
            s.advanceChars(1);
            if (!parseModifier(s, field))
                return false;
        } else if (s[0] == QLatin1Char('}') && s.charsLeft() > 0) {
            s.advanceChars(1);
            state = s;
            return true;
        } else {
            return false;
        }
    }
}

bool SubstitutionField::parseFieldName(ParserState &state, SubstitutionField &field)
{
    QString name;
    while (state.charsLeft() > 0) {
        QChar c = state[0];
        // Spaces are printable and may be part of a name; a line break or tab ends it, and parse()
        // then rejects the field.
        if (!c.isPrint() || c == QLatin1Char(':') || c == QLatin1Char('}'))
            break;
        name += c;
        state.advanceChars(1);
    }
    field.mFieldName = name;
    return !name.isEmpty();
}

bool SubstitutionField::parseModifier(ParserState &state, SubstitutionField &field)
{
    if (state.charsLeft() <= 0)
        return false;
    const QChar c = state[0];
    state.advanceChars(1);
    switch (c.unicode()) {
    case '%':
        return parseFormatModifier(state, field);
    case '=':
        return parseDefaultValueModifier(state, field);
    case 'n':
        return parseNewLineModifier(state, field);
    default:
        return false;
    }
}

bool SubstitutionField::parseFormatModifier(ParserState &state, SubstitutionField &field)
{
    field.mFormat = QStringLiteral("%");
    // Flags, width, precision and type are each optional, so their results are ignored. A
    // character none of them takes, like the "q" in "%5q", stays unread and makes parse() fail.
    parseFormatFlags(state, field);
    parseFormatWidth(state, field);
    parseFormatPrecision(state, field);
    parseFormatType(state, field);
    return true;
}

bool SubstitutionField::parseFormatFlags(ParserState &state, SubstitutionField &field)
{
    bool any = false;
    while (state.charsLeft() > 0) {
        const QChar c = state[0];
        if (c != QLatin1Char('-') && c != QLatin1Char('+') && c != QLatin1Char(' ')
            && c != QLatin1Char('0'))
            break;
        field.mFormat += c;
        state.advanceChars(1);
        any = true;
    }
    return any;
}

bool SubstitutionField::parseNaturalInteger(ParserState &state, QString &digits)
{
    const QChar first = state[0];
    // A leading 0 is not taken, since the flags have already consumed zeros before a width. Later
    // digits may be non-ASCII decimals, which is why safeFormat() rewrites the number.
    if (first < QLatin1Char('1') || first > QLatin1Char('9'))
        return false;
    digits += first;
    state.advanceChars(1);
    while (state.charsLeft() > 0 && state[0].isDigit()) {
        digits += state[0];
        state.advanceChars(1);
    }
    return true;
}

bool SubstitutionField::parseFormatWidth(ParserState &state, SubstitutionField &field)
{
    return parseNaturalInteger(state, field.mFormat);
}

bool SubstitutionField::parseFormatPrecision(ParserState &state, SubstitutionField &field)
{
    if (state[0] != QLatin1Char('.') || state.charsLeft() <= 0)
        return false;
    field.mFormat += QLatin1Char('.');
    state.advanceChars(1);
    parseNaturalInteger(state, field.mFormat);
    return true;
}

bool SubstitutionField::parseFormatType(ParserState &state, SubstitutionField &field)
{
    // Each letter listed here needs a case in formatValue(), which returns an empty string for
    // others.
    static const QString types = QStringLiteral("diufFeEgGxXos");
    const QChar c = state[0];
    if (state.charsLeft() <= 0 || !types.contains(c))
        return false;
    field.mFormat += c;
    field.mFormatType = c;
    state.advanceChars(1);
    return true;
}

bool SubstitutionField::parseDefaultValueModifier(ParserState &state, SubstitutionField &field)
{
    QString value;
    while (state.charsLeft() > 0) {
        QChar c = state[0];
        if (c == QLatin1Char(':') || c == QLatin1Char('}'))
            break;
        // A backslash takes the next character literally, so "a\:b" gives "a:b" and "\}" does not
        // close the field. The unescaped ":" or "}" that ends the value is left for parse().
        if (c == QLatin1Char('\\')) {
            state.advanceChars(1);
            if (state.charsLeft() <= 0)
                break;
            c = state[0];
        }
        value += c;
        state.advanceChars(1);
    }
    field.mDefaultValue = value;
    return true;
}

bool SubstitutionField::parseNewLineModifier(ParserState &, SubstitutionField &field)
{
    field.mNewLine = true;
    return true;
}

} // namespace vestra::model
