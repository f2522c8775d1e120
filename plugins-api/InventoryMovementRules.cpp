/*
 * Reads a stock movement from JSON, checks its values and works out the roll length it uses.
 * Parsing turns numbers a double cannot hold into null, and the range check then refuses that null
 * instead of taking it for a missing key. The consumed length is computed from the same object by
 * lenient reading rules and checked against a limit derived from the single ranges. The range
 * tables are built on first use and shared from then on.
 */
#include "plugins-api/InventoryMovementRules.h"

#include "plugins-api/AutomationJobContract.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <cmath>

namespace orvo::inventory {

const QList<MovementRange> &movementRanges()
{
    // consumedLengthRange() picks these entries by position, so reordering them changes its limit.
    // The two flags are whole and required.
    static const QList<MovementRange> ranges{
        {QStringLiteral("quantity"), 1, 10000000, true, true},
        {QStringLiteral("labelLengthMm"), 0.1, 100000, false, true},
        {QStringLiteral("gapMm"), 0, 1000, false, false},
        {QStringLiteral("setupWasteMm"), 0, 1000000, false, false},
        {QStringLiteral("calibrationWasteMm"), 0, 1000000, false, false},
    };
    return ranges;
}

const MovementRange &consumedLengthRange()
{
    // With the present table the maximum is 10000000 × (100000 + 1000) + 1000000 + 1000000 =
    // 1010002000000.
    static const MovementRange range = [] {
        const QList<MovementRange> &r = movementRanges();
        return MovementRange{QStringLiteral("consumedLengthMm"), 0,
                             r.at(0).maximum * (r.at(1).maximum + r.at(2).maximum) + r.at(3).maximum
                                 + r.at(4).maximum,
                             false, false};
    }();
    return range;
}

double movementNumber(const QJsonValue &value)
{
    return value.isDouble() ? value.toDouble() : 0.0;
}

int movementQuantity(const QJsonValue &value)
{
    return plugins::contract_detail::wholeNumberOr(value, 0);
}

double consumedLength(const QJsonObject &movement)
{
    // With quantity 100, label 50, gap 3 and wastes 200 and 100, this gives 100 × 53 + 300 = 5600.
    const double quantity = double(movementQuantity(movement.value(QLatin1String("quantity"))));
    const double pitch = movementNumber(movement.value(QLatin1String("labelLengthMm")))
        + movementNumber(movement.value(QLatin1String("gapMm")));
    return quantity * pitch + movementNumber(movement.value(QLatin1String("setupWasteMm")))
        + movementNumber(movement.value(QLatin1String("calibrationWasteMm")));
}

MovementConsumption checkMovementConsumption(const QJsonObject &movement)
{
    MovementConsumption result;
    for (const MovementRange &range : movementRanges()) {
        const QJsonValue value = movement.value(range.key);
        bool inRange = false;
        // Only an absent key counts as undefined. A null or a text value reaches neither branch
        // and stays out of range, even for an optional key.
        if (value.isUndefined()) {
            inRange = !range.required;
        } else if (value.isDouble()) {
            const double number = value.toDouble();
            inRange = std::isfinite(number) && number >= range.minimum && number <= range.maximum
                && (!range.whole || std::floor(number) == number);
        }
        if (!inRange)
            result.outOfRange << range;
    }
    // The length is computed even after a range failure, with values of the wrong type counted as
    // 0, so consumedMm means little unless valid() holds.
    result.consumedMm = consumedLength(movement);
    const MovementRange &consumed = consumedLengthRange();
    // NaN would slip through both comparisons, so finiteness is tested separately.
    if (!std::isfinite(result.consumedMm) || result.consumedMm < consumed.minimum
        || result.consumedMm > consumed.maximum)
        result.outOfRange << consumed;
    return result;
}

QString rangeBound(double value)
{
    // Fifteen significant digits keep 0.1 short and write the largest limit, which has thirteen
    // digits, without an exponent.
    return QString::number(value, 'g', 15);
}

const MovementRange *enteredRange(const QString &key)
{
    static const QList<MovementRange> creation{
        {QStringLiteral("remainingBeforeMm"), -1, 100000000, false, false},
        {QStringLiteral("reorderThresholdMm"), -1, 100000000, false, false},
    };
    // The lists are walked by pointer, not copied, because the returned address must point into
    // static storage; callers do not own it.
    for (const QList<MovementRange> *list : {&movementRanges(), &creation}) {
        for (const MovementRange &range : *list) {
            if (range.key == key)
                return &range;
        }
    }
    return key == consumedLengthRange().key ? &consumedLengthRange() : nullptr;
}

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A character of a bare JSON word or number.
bool isWordChar(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '+' || c == '-' || c == '.';
}

bool isJsonNumber(const QByteArray &t)
{
    qsizetype i = 0;
    const qsizetype n = t.size();
    const auto digits = [&] {
        const qsizetype start = i;
        while (i < n && isDigit(t.at(i)))
            ++i;
        return i > start;
    };
    if (i < n && t.at(i) == '-')
        ++i;
    // After a leading zero no further digit is taken, so "01" stops at index 1 and fails the final
    // length test.
    if (i < n && t.at(i) == '0')
        ++i;
    else if (!digits())
        return false;
    if (i < n && t.at(i) == '.') {
        ++i;
        if (!digits())
            return false;
    }
    if (i < n && (t.at(i) == 'e' || t.at(i) == 'E')) {
        ++i;
        if (i < n && (t.at(i) == '+' || t.at(i) == '-'))
            ++i;
        if (!digits())
            return false;
    }
    return i == n;
}

// A number a double cannot hold: beyond its range, below its smallest
// step, or a word that other writers use for such numbers.
bool isUnrepresentableNumber(const QByteArray &word)
{
    QByteArray bare = word.toLower();
    if (bare.startsWith('-') || bare.startsWith('+'))
        bare.remove(0, 1);
    if (bare == "nan" || bare == "inf" || bare == "infinity")
        return true;
    // Words such as true, and malformed numbers such as "01", are left as written for the JSON
    // parser to judge.
    if (!isJsonNumber(word))
        return false;
    bool ok = false;
    const double value = word.toDouble(&ok);
    return !ok || !std::isfinite(value);
}

QString decodedKey(const QByteArray &quoted)
{
    // fromJson() accepts only an object or array at the top, so the quoted key is wrapped in
    // brackets to have its escapes decoded.
    return QJsonDocument::fromJson(QByteArray("[") + quoted + ']').array().at(0).toString();
}

// The content with each number a double cannot hold replaced by null,
// outside strings; `found` names them under their top-level keys.
QByteArray withUnreadableNumbersAsNull(const QByteArray &content, QList<UnreadableNumber> *found)
{
    const qsizetype size = content.size();
    QByteArray out;
    out.reserve(size);
    int depth = 0;
    QString key;
    qsizetype stringStart = -1;
    qsizetype stringEnd = -1;
    bool afterString = false; // the last token was a string
    for (qsizetype i = 0; i < size;) {
        const char c = content.at(i);
        if (c == '"') {
            qsizetype j = i + 1;
            // A backslash skips the character after it, so an escaped quote does not end the
            // string. That step can pass the end of the content, hence the limit below.
            while (j < size && content.at(j) != '"')
                j += content.at(j) == '\\' ? 2 : 1;
            j = qMin(j + 1, size);
            out.append(content.constData() + i, j - i);
            stringStart = i;
            stringEnd = j;
            afterString = true;
            i = j;
            continue;
        }
        if (isWordChar(c)) {
            qsizetype j = i;
            while (j < size && isWordChar(content.at(j)))
                ++j;
            const QByteArray word = content.mid(i, j - i);
            if (isUnrepresentableNumber(word)) {
                // Shown in messages: a long run of digits is cut.
                QString text = QString::fromLatin1(word.left(40));
                if (word.size() > 40)
                    text += QStringLiteral("...");
                // The key changes only at depth 1, so in {"a":{"b":[1e400]}} the number is
                // reported under "a".
                found->append({depth >= 1 ? key : QString(), text});
                out.append("null");
            } else {
                out.append(word);
            }
            afterString = false;
            i = j;
            continue;
        }
        if (c == ':' && depth == 1 && afterString)
            key = decodedKey(content.mid(stringStart, stringEnd - stringStart));
        else if (c == '{' || c == '[')
            ++depth;
        else if (c == '}' || c == ']')
            --depth;
        // White space leaves the flag set, so a key is still recognised when blanks stand before
        // its colon.
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            afterString = false;
        out.append(c);
        ++i;
    }
    return out;
}

} // namespace

bool parseMovementJson(const QByteArray &content, QJsonObject *movement, QList<UnreadableNumber> *unreadable)
{
    *movement = QJsonObject();
    unreadable->clear();
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(content, &error);
    QList<UnreadableNumber> found;
    // The content is rewritten only after an illegal number error. The second parse overwrites the
    // error, so any other fault in the content still ends in false.
    if (error.error == QJsonParseError::IllegalNumber) {
        const QByteArray readable = withUnreadableNumbersAsNull(content, &found);
        if (!found.isEmpty())
            document = QJsonDocument::fromJson(readable, &error);
    }
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    *movement = document.object();
    *unreadable = found;
    return true;
}

} // namespace orvo::inventory
