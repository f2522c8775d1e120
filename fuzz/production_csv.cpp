// Feeds arbitrary text to the production ticket's CSV separator detection and
// row parser.
#include "production/ProductionData.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QChar separator = vestra::detectCsvSeparator(text);
    if (separator != QLatin1Char(',') && separator != QLatin1Char(';') && separator != QLatin1Char('\t'))
        __builtin_trap();
    const QList<QStringList> rows = vestra::parseCsvRows(text, separator);
    qsizetype total = 0;
    for (const QStringList &row : rows) {
        if (row.isEmpty())
            __builtin_trap();
        for (const QString &field : row)
            total += field.size();
    }
    // Fields only ever hold characters of the input.
    if (total > text.size())
        __builtin_trap();
    return 0;
}
