/*
 * Orders part numbers by their numeric parts and writes inch lengths as fractions.
 * comparePartNames() walks both texts in step, cutting each into runs of number and other
 * characters; compareChunks() compares two number runs by value and other pairs by code unit. The
 * public span functions cut off one run per call with the same runLength() scan, so they split by
 * the same rule. formatFraction() tries a fixed list of denominators and builds its text from the
 * two glyph tables.
 */
#include "model/StrUtil.h"

#include <QStringView>
#include <cmath>
#include <limits>

namespace vestra::model {

namespace {

// Beyond ASCII, isNumber() also accepts characters such as superscripts, so a number run need not
// consist of decimal digits; runValue() has to cope with that.
inline bool isNumberChar(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return u >= u'0' && u <= u'9';
    return c.isNumber();
}

inline char16_t asciiUpper(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? char16_t(c - (u'a' - u'A')) : c;
}

bool isAscii(QStringView s)
{
    for (QChar c : s) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

// Length of the run starting at pos whose characters are (or are not) numbers.
qsizetype runLength(QStringView s, qsizetype pos, bool digits)
{
    qsizetype end = pos;
    while (end < s.size() && isNumberChar(s[end]) == digits)
        ++end;
    return end - pos;
}

// A run of number characters as a base-10 value; 0 when it does not convert.
qint64 runValue(QStringView run)
{
    qint64 value = 0;
    for (QChar c : run) {
        const char16_t u = c.unicode();
        if (u < u'0' || u > u'9') {
            bool ok = false;
            // One character outside 0 to 9 hands the whole run to Qt from its start, dropping the
            // value summed so far.
            const qint64 v = run.toLongLong(&ok, 10);
            return ok ? v : 0;
        }
        const int digit = u - u'0';
        // Tested before multiplying, because signed overflow is undefined; 9223372036854775807 is
        // the largest value that gets through.
        if (value > (std::numeric_limits<qint64>::max() - digit) / 10)
            return 0;
        value = value * 10 + digit;
    }
    return value;
}

// Compares two runs code unit by code unit, upper-casing ASCII letters on the fly
// when fold is set; a proper prefix sorts first.
int compareRuns(QStringView a, QStringView b, bool fold)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        char16_t ca = a[i].unicode();
        char16_t cb = b[i].unicode();
        if (fold) {
            ca = asciiUpper(ca);
            cb = asciiUpper(cb);
        }
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

// The chunk loop on both texts; fold upper-cases ASCII letters as they are read
// (the texts are then pure ASCII), otherwise the texts are already upper case.
int compareChunks(QStringView a, QStringView b, bool fold)
{
    qsizetype pa = 0;
    qsizetype pb = 0;
    for (;;) {
        const bool numA = pa < a.size() && isNumberChar(a[pa]);
        const bool numB = pb < b.size() && isNumberChar(b[pb]);
        const QStringView ca = a.mid(pa, runLength(a, pa, numA));
        const QStringView cb = b.mid(pb, runLength(b, pb, numB));
        pa += ca.size();
        pb += cb.size();

        // A text past its end yields an empty run, which compareRuns() sorts before a filled one,
        // so the loop goes on only while both texts advance.
        if (ca.isEmpty() && cb.isEmpty())
            return 0;
        if (numA && numB) {
            // "A9" sorts before "A10" because 9 < 10, while "A07" and "A7" tie here and end up
            // equal.
            const qint64 va = runValue(ca);
            const qint64 vb = runValue(cb);
            if (va != vb)
                return va < vb ? -1 : 1;
        } else if (const int r = compareRuns(ca, cb, fold)) {
            return r;
        }
    }
}

QString span(const QString &s, int &pos, bool digits)
{
    // A position outside the text gives a null string and leaves pos alone. A run of the other
    // kind at pos also leaves it alone, so a caller looping over a text must alternate the two
    // span functions.
    if (pos < 0 || pos >= s.size())
        return QString();
    const qsizetype n = runLength(s, pos, digits);
    const QString run = s.mid(pos, n);
    pos += int(n);
    return run;
}

// Indexed by the numerator left after taking out whole inches, at most 31 for a denominator of 32.
const char16_t *const kSuperscripts[32] = {
    u"\u2070", u"\u00B9", u"\u00B2", u"\u00B3", u"\u2074", u"\u2075", u"\u2076", u"\u2077",
    u"\u2078", u"\u2079",
    u"\u00B9\u2070", u"\u00B9\u00B9", u"\u00B9\u00B2", u"\u00B9\u00B3", u"\u00B9\u2074",
    u"\u00B9\u2075", u"\u00B9\u2076", u"\u00B9\u2077", u"\u00B9\u2078", u"\u00B9\u2079",
    u"\u00B2\u2070", u"\u00B2\u00B9", u"\u00B2\u00B2", u"\u00B2\u00B3", u"\u00B2\u2074",
    u"\u00B2\u2075", u"\u00B2\u2076", u"\u00B2\u2077", u"\u00B2\u2078", u"\u00B2\u2079",
    u"\u00B3\u2070", u"\u00B3\u00B9",
};

const char16_t *subscript(int d)
{
    switch (d) {
    case 2: return u"\u2082";
    case 3: return u"\u2083";
    case 4: return u"\u2084";
    case 8: return u"\u2088";
    case 16: return u"\u2081\u2086";
    default: return u"\u2083\u2082";
    }
}

} // namespace

int StrUtil::comparePartNames(const QString &a, const QString &b)
{
    if (a == b)
        return 0;
    if (a.isEmpty())
        return -1;
    if (b.isEmpty())
        return 1;
    if (isAscii(a) && isAscii(b))
        return compareChunks(a, b, true);
    // Upper-casing can change a text's length (a German sharp s becomes SS), so it comes before
    // cutting into runs.
    return compareChunks(a.toUpper(), b.toUpper(), false);
}

QString StrUtil::spanDigits(const QString &s, int &pos)
{
    return span(s, pos, true);
}

QString StrUtil::spanNonDigits(const QString &s, int &pos)
{
    return span(s, pos, false);
}

QString StrUtil::formatFraction(double x)
{
    // Ascending order yields lowest terms, since 4/8 is already caught as 1/2. For 2.625 the first
    // match is d = 8 with n = 21: 21 / 8 gives the whole 2, 21 % 8 the numerator 5.
    static const int kDenominators[] = {1, 2, 3, 4, 8, 16, 32};
    for (int d : kDenominators) {
        const double scaled = x * d + 0.5;
        // Converting an out-of-range double to int is undefined, and the negated form also rejects
        // NaN, for which both comparisons are false.
        if (!(scaled > double(std::numeric_limits<int>::min()) - 1.0
              && scaled < double(std::numeric_limits<int>::max()) + 1.0))
            continue; // no 32-bit numerator (or not a number)
        const int n = int(scaled);
        if (std::fabs(x * d - n) >= 0.00005)
            continue;
        if (d == 1)
            return QStringLiteral("%1").arg(x, 0, 'f', 0);
        const QString fraction = QString::fromUtf16(kSuperscripts[n % d]) + u'/'
            + QString::fromUtf16(subscript(d));
        return n > d ? QString::number(n / d) + fraction : fraction;
    }
    return QStringLiteral("%1").arg(x, 0, 'f', 3);
}

} // namespace vestra::model
