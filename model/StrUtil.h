#pragma once

#include <QString>

namespace vestra::model {

// Text helpers: part-number ordering and inch fractions.
class StrUtil
{
public:
    // -1 when a sorts first, 1 when b does, 0 when they count as equal.
    // Digit runs compare by value, everything else without regard to case.
    static int comparePartNames(const QString &a, const QString &b);

    // The run of number (resp. non-number) characters starting at pos;
    // pos is left just behind the run.
    static QString spanDigits(const QString &s, int &pos);
    static QString spanNonDigits(const QString &s, int &pos);

    // A length in inches as a whole number or a vulgar fraction.
    static QString formatFraction(double x);
};

} // namespace vestra::model
