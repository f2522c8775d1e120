/*
 * Provides unit-safe lengths, plus positions and extents built from them. A value is converted to
 * points once, on construction, so arithmetic and comparison work on plain doubles and need no
 * unit. Conversion happens again only when a caller asks for a number in some unit. Point and Size
 * hold Distance members and inherit its exact comparison; tolerance is left to callers, who have
 * EPSILON for it.
 */
#pragma once

#include "model/Units.h"

#include <QMetaType>
#include <QSizeF>
#include <QString>
#include <cmath>

class QDebug;

namespace vestra::model {

// A length, held as one double in points (1/72 inch).
class Distance
{
public:
    constexpr Distance() : mPts(0.0) {}
    Distance(double value, Units::Enum unit) : mPts(value * Units::pointsPerUnit(unit)) {}
    Distance(double value, const Units &unit) : mPts(value * unit.pointsPerUnit()) {}
    // The id is resolved through a temporary Units on every call, so the enum form spares that
    // step when the unit is known in code.
    Distance(double value, const QString &unitId) : mPts(value * Units(unitId).pointsPerUnit()) {}

    // The literal 0 is an exact match for the private int constructor, which stores the value
    // unscaled.
    static constexpr Distance pt(double v) { return Distance(v, 0); }
    static Distance in(double v) { return Distance(v * 72.0, 0); }
    // Millimetres and centimetres take their factor from Units in both directions, so mm(v).mm()
    // gives back v up to rounding.
    static Distance mm(double v) { return Distance(v * Units::pointsPerUnit(Units::MM), 0); }
    static Distance cm(double v) { return Distance(v * Units::pointsPerUnit(Units::CM), 0); }
    // Twelve points to the pica and 72 to the inch, so pc(6) equals in(1).
    static Distance pc(double v) { return Distance(v * 12.0, 0); }

    constexpr double pt() const { return mPts; }
    double in() const { return mPts / 72.0; }
    double mm() const { return mPts / Units::pointsPerUnit(Units::MM); }
    double cm() const { return mPts / Units::pointsPerUnit(Units::CM); }
    double pc() const { return mPts / 12.0; }

    double inUnits(const Units &unit) const { return mPts / unit.pointsPerUnit(); }
    double inUnits(Units::Enum unit) const { return mPts / Units::pointsPerUnit(unit); }
    double inUnits(const QString &unitId) const { return inUnits(Units(unitId)); }

    QString toString(const Units &unit) const;
    QString toString(Units::Enum unit) const;
    QString toString(const QString &unitId) const;
    static Distance fromString(const QString &text);

    Distance operator-() const { return pt(-mPts); }
    Distance &operator+=(Distance d) { mPts += d.mPts; return *this; }
    Distance &operator-=(Distance d) { mPts -= d.mPts; return *this; }
    Distance &operator*=(double f) { mPts *= f; return *this; }
    Distance &operator/=(double f) { mPts /= f; return *this; }

    friend Distance operator+(Distance a, Distance b) { return pt(a.mPts + b.mPts); }
    friend Distance operator-(Distance a, Distance b) { return pt(a.mPts - b.mPts); }
    friend Distance operator*(Distance a, double f) { return pt(a.mPts * f); }
    friend Distance operator*(double f, Distance a) { return pt(a.mPts * f); }
    friend Distance operator*(Distance a, int n) { return pt(a.mPts * n); }
    friend Distance operator*(int n, Distance a) { return pt(a.mPts * n); }
    friend Distance operator/(Distance a, double f) { return pt(a.mPts / f); }
    // Dividing two lengths cancels the unit and gives a plain ratio: 144pt / 72pt is 2.0.
    friend double operator/(Distance a, Distance b) { return a.mPts / b.mPts; }

    // Comparison is exact on the stored doubles. Lengths reached by different calculations may
    // differ in the last bits, so compare fabs(a - b) with EPSILON where that matters.
    friend bool operator==(Distance a, Distance b) { return a.mPts == b.mPts; }
    friend bool operator!=(Distance a, Distance b) { return a.mPts != b.mPts; }
    friend bool operator<(Distance a, Distance b) { return a.mPts < b.mPts; }
    friend bool operator<=(Distance a, Distance b) { return a.mPts <= b.mPts; }
    friend bool operator>(Distance a, Distance b) { return a.mPts > b.mPts; }
    friend bool operator>=(Distance a, Distance b) { return a.mPts >= b.mPts; }

private:
    // The unused int only sets this overload apart from the public ones. Being constexpr, it lets
    // pt() build compile-time constants such as EPSILON.
    constexpr Distance(double pts, int) : mPts(pts) {}
    double mPts;
};

inline Distance fabs(Distance d) { return Distance::pt(std::fabs(d.pt())); }
inline Distance min(Distance a, Distance b) { return a < b ? a : b; }
inline Distance max(Distance a, Distance b) { return a < b ? b : a; }

// The engine's one length tolerance.
inline constexpr Distance EPSILON = Distance::pt(0.5);

QDebug operator<<(QDebug dbg, const Distance &d);

// A position: two lengths.
class Point
{
public:
    Point() = default;
    Point(Distance x, Distance y) : mX(x), mY(y) {}

    Distance x() const { return mX; }
    Distance y() const { return mY; }
    void setX(Distance x) { mX = x; }
    void setY(Distance y) { mY = y; }

    // Orders by y first and by x only when y is equal, so (50, 10) comes before (0, 20). Both
    // tests are exact, which keeps the order consistent with operator==.
    bool operator<(const Point &o) const { return mY < o.mY || (mY == o.mY && mX < o.mX); }
    bool operator==(const Point &o) const { return mX == o.mX && mY == o.mY; }
    bool operator!=(const Point &o) const { return !(*this == o); }

private:
    Distance mX;
    Distance mY;
};

// An extent: width and height.
class Size
{
public:
    Size() = default;
    Size(Distance w, Distance h) : mW(w), mH(h) {}

    Distance w() const { return mW; }
    Distance h() const { return mH; }
    void setW(Distance w) { mW = w; }
    void setH(Distance h) { mH = h; }
    // The bare numbers are points; QSizeF carries no unit.
    QSizeF qSizeF() const { return QSizeF(mW.pt(), mH.pt()); }

    bool operator==(const Size &o) const { return mW == o.mW && mH == o.mH; }
    bool operator!=(const Size &o) const { return !(*this == o); }

private:
    Distance mW;
    Distance mH;
};

} // namespace vestra::model

// Must stand outside the namespace with the full name, because the macro specialises a Qt
// template. It lets a Point be held in a QVariant.
Q_DECLARE_METATYPE(vestra::model::Point)
