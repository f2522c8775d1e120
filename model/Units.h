/*
 * Holds one of five length units as a small value that can be copied, compared and turned into an
 * id, a translated name, a resolution or a size in points. Equality looks at the enum value alone.
 */
#pragma once

#include <QString>

namespace vestra::model {

// The unit in which a length is shown, typed, formatted or stored.
class Units
{
public:
    enum Enum { PT = 0, IN = 1, MM = 2, CM = 3, PC = 4 };

    Units();
    // Implicit, so an enum value such as Units::MM can be given where a Units is expected; the
    // constructor from an id is explicit, so a string does not turn into a unit unnoticed.
    Units(Enum e);
    explicit Units(const QString &id);

    Enum toEnum() const { return mEnum; }
    QString toIdString() const;
    QString toTrName() const;
    double resolution() const;
    int resolutionDigits() const;
    double pointsPerUnit() const;

    static bool isIdValid(const QString &id);
    static double pointsPerUnit(Enum e);

    static Units pt() { return Units(PT); }
    static Units in() { return Units(IN); }
    static Units mm() { return Units(MM); }
    static Units cm() { return Units(CM); }
    static Units pc() { return Units(PC); }

    bool operator==(const Units &o) const { return mEnum == o.mEnum; }
    bool operator!=(const Units &o) const { return mEnum != o.mEnum; }

private:
    Enum mEnum;
};

} // namespace vestra::model
