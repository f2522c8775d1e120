/*
 * Describes length units by their size in points, id, display name and rounding step. An invalid
 * enum value or unknown id falls back to points.
 */
#include "model/Units.h"

#include <QCoreApplication>
#include <QDebug>

namespace vestra::model {

namespace {

// Both tables are indexed by the enum value, so their order must follow it. A factor converts to
// points: 25.4 mm times 2.83464566929 is about 72, one inch.
constexpr double kPointsPerUnit[] = {1.0, 72.0, 2.83464566929, 28.3464566929, 12.0};
const char *const kIds[] = {"pt", "in", "mm", "cm", "pc"};

bool inRange(int e) { return e >= Units::PT && e <= Units::PC; }

} // namespace

Units::Units() : mEnum(PT) {}

Units::Units(Enum e) : mEnum(PT)
{
    if (inRange(e))
        mEnum = e;
    else
        qWarning() << "Bad Units::Enum value = " << int(e) << ".";
}

Units::Units(const QString &id) : mEnum(PT)
{
    // An unknown id silently leaves points; isIdValid() tells that case from a real "pt".
    for (int i = PT; i <= PC; ++i) {
        if (id == QLatin1String(kIds[i])) {
            mEnum = Enum(i);
            return;
        }
    }
}

QString Units::toIdString() const
{
    return QString::fromLatin1(kIds[inRange(mEnum) ? mEnum : PT]);
}

QString Units::toTrName() const
{
    switch (mEnum) {
    case IN: return QCoreApplication::translate("Units", "inches");
    case MM: return QCoreApplication::translate("Units", "mm");
    case CM: return QCoreApplication::translate("Units", "cm");
    case PC: return QCoreApplication::translate("Units", "picas");
    default: return QCoreApplication::translate("Units", "points");
    }
}

double Units::resolution() const
{
    return (mEnum == IN || mEnum == CM) ? 0.001 : 0.01;
}

int Units::resolutionDigits() const
{
    // Must agree with resolution(): three decimals for a step of 0.001, two for 0.01.
    return (mEnum == IN || mEnum == CM) ? 3 : 2;
}

double Units::pointsPerUnit() const
{
    return pointsPerUnit(mEnum);
}

bool Units::isIdValid(const QString &id)
{
    for (const char *known : kIds)
        if (id == QLatin1String(known))
            return true;
    return false;
}

double Units::pointsPerUnit(Enum e)
{
    return inRange(e) ? kPointsPerUnit[e] : 1.0;
}

} // namespace vestra::model
