#pragma once

// The stock movement rules shared by the designer's inventory tool and the
// roll-inventory automation plugin: how a movement's values are read, the
// range each value is entered in, and the roll length a movement consumes.

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

namespace orvo::inventory {

// One value of a movement and the range it is entered in.
struct MovementRange
{
    QString key;
    double minimum = 0;
    double maximum = 0;
    bool whole = false; // quantity: a whole number
    bool required = false; // a missing key is out of range (else it reads as 0)
};

// quantity, labelLengthMm, gapMm, setupWasteMm, calibrationWasteMm, in this
// order.
const QList<MovementRange> &movementRanges();

// The consumed length a movement of values in their ranges can reach:
// "consumedLengthMm" from 0 to quantity × (label + gap) + both wastes at
// their maximums.
const MovementRange &consumedLengthRange();

// Reading rules: a number, else 0; a whole number in the 32-bit signed range,
// else 0.
double movementNumber(const QJsonValue &value);
int movementQuantity(const QJsonValue &value);

// quantity × (labelLengthMm + gapMm) + setupWasteMm + calibrationWasteMm, from
// the values as the reading rules take them, in that order, unrounded. May be
// out of range or not finite for values outside their ranges.
double consumedLength(const QJsonObject &movement);

struct MovementConsumption
{
    double consumedMm = 0;
    // The values outside their ranges (a key present with another JSON type
    // included), in the order of movementRanges(), and last the consumed
    // length when it is not finite or out of its range.
    QList<MovementRange> outOfRange;

    bool valid() const { return outOfRange.isEmpty(); }
};

// Checks the movement's values against their ranges and computes its consumed
// length. A movement is booked only when the result is valid.
MovementConsumption checkMovementConsumption(const QJsonObject &movement);

// A range bound as written in messages ("0.1", "10000000").
QString rangeBound(double value);

} // namespace orvo::inventory
