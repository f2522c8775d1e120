#pragma once

// The stock movement rules shared by the designer's inventory tool and the
// roll-inventory automation plugin: how a movement's values are read, the
// range each value is entered in, and the roll length a movement consumes.

#include <QByteArray>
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

// The range a movement key's value is entered in: those of movementRanges(),
// "consumedLengthMm", and -1 to 100000000 for "remainingBeforeMm" and
// "reorderThresholdMm". Null for any other key.
const MovementRange *enteredRange(const QString &key);

// A number in a movement file that a double cannot hold (1e400, 1e-400, NaN,
// Infinity): the top-level key it stands under and its text as written.
struct UnreadableNumber
{
    QString key;
    QString text;
};

// Parses a movement file's content as a JSON object. A number that cannot be
// represented reads as null and is named in `unreadable`, in file order;
// everything else reads as written. False, with an empty object, when the
// content is no JSON object for any other reason.
bool parseMovementJson(const QByteArray &content, QJsonObject *movement, QList<UnreadableNumber> *unreadable);

} // namespace orvo::inventory
