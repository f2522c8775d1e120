#include "plugins-api/InventoryMovementRules.h"

#include "plugins-api/AutomationJobContract.h"

#include <cmath>

namespace orvo::inventory {

const QList<MovementRange> &movementRanges()
{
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
    result.consumedMm = consumedLength(movement);
    const MovementRange &consumed = consumedLengthRange();
    if (!std::isfinite(result.consumedMm) || result.consumedMm < consumed.minimum
        || result.consumedMm > consumed.maximum)
        result.outOfRange << consumed;
    return result;
}

QString rangeBound(double value)
{
    return QString::number(value, 'g', 15);
}

} // namespace orvo::inventory
