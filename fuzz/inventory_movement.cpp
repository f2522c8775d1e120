// Reads arbitrary bytes as a stock movement file, as the inventory tool and
// the roll-inventory plugin do. A text that parses as a JSON object reads as
// it is, with nothing named; a number that cannot be represented is named
// under a key the object holds; every number read is finite, and the booking
// check takes the object.
#include "FuzzInit.h"
#include "plugins-api/InventoryMovementRules.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

bool allFinite(const QJsonValue &value)
{
    if (value.isDouble())
        return std::isfinite(value.toDouble());
    if (value.isArray()) {
        for (const QJsonValue &v : value.toArray())
            if (!allFinite(v))
                return false;
    }
    if (value.isObject()) {
        for (const QJsonValue &v : value.toObject())
            if (!allFinite(v))
                return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    orvo::fuzz::initCoreFuzzer(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray content(reinterpret_cast<const char *>(data), qsizetype(size));
    QJsonObject movement;
    QList<orvo::inventory::UnreadableNumber> unreadable;
    const bool read = orvo::inventory::parseMovementJson(content, &movement, &unreadable);

    QJsonParseError error;
    const QJsonDocument plain = QJsonDocument::fromJson(content, &error);
    if (error.error == QJsonParseError::NoError && plain.isObject()) {
        if (!read || movement != plain.object() || !unreadable.isEmpty())
            __builtin_trap();
    }
    if (!read) {
        if (!movement.isEmpty() || !unreadable.isEmpty())
            __builtin_trap();
        return 0;
    }
    for (const orvo::inventory::UnreadableNumber &number : unreadable) {
        if (number.text.isEmpty() || !movement.contains(number.key))
            __builtin_trap();
    }
    if (!allFinite(movement))
        __builtin_trap();
    orvo::inventory::checkMovementConsumption(movement);
    return 0;
}
