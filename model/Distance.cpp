/*
 * Turns lengths into text and back, and prints them for debugging. The toString overloads funnel
 * into one formatter, while parsing passes a number and a unit word to the Distance constructor.
 */
#include "model/Distance.h"

#include <QDebug>
#include <QTextStream>

namespace vestra::model {

namespace {

QString format(double value, const Units &unit)
{
    // Six significant digits and no space before the unit: 12.3456789 is written as 12.3457, so a
    // round trip through text can lose precision.
    return QString::number(value, 'g', 6) + unit.toIdString();
}

const int kPointMetaType = qRegisterMetaType<Point>("vestra::model::Point");

} // namespace

QString Distance::toString(const Units &unit) const
{
    return format(inUnits(unit), unit);
}

QString Distance::toString(Units::Enum unit) const
{
    return toString(Units(unit));
}

QString Distance::toString(const QString &unitId) const
{
    return toString(Units(unitId));
}

Distance Distance::fromString(const QString &text)
{
    QString copy = text;
    QTextStream stream(&copy, QIODevice::ReadOnly);
    double value = 0.0;
    // Reading stops at the first character that cannot belong to a number, so "12.5mm" splits like
    // "12.5 mm".
    stream >> value;
    if (stream.status() != QTextStream::Ok)
        value = 0.0;
    stream.resetStatus();
    QString unitWord;
    stream >> unitWord;
    if (!unitWord.isEmpty() && !Units::isIdValid(unitWord))
        qWarning() << "Invalid Units in string: " << "\"" << text << "\"";
    return Distance(value, unitWord);
}

QDebug operator<<(QDebug dbg, const Distance &d)
{
    // Restores the caller's spacing mode on return, since nospace() changes the stream.
    QDebugStateSaver saver(dbg);
    dbg.nospace() << d.pt() << "pt";
    return dbg;
}

} // namespace vestra::model
