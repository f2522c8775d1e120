// Feeds arbitrary bytes to the delimited-text reader. The first byte picks
// the delimiter.
#include "merge/Text.h"

#include <cstddef>
#include <cstdint>

// Parses the input after its first byte as delimited text and stops the run when a line has no
// fields or more than MAX_FIELDS, or when the fields together hold more characters than the input
// has bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    static const char delimiters[] = {',', '\t', ':', ';'};
    // Any byte value selects an entry: 6 % 4 is 2, which gives ':'.
    const QChar delimiter(delimiters[data[0] % 4]);
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const QList<QStringList> lines = vestra::merge::Text::parseData(bytes, delimiter);
    qsizetype total = 0;
    for (const QStringList &line : lines) {
        if (line.isEmpty() || line.size() > vestra::merge::Text::MAX_FIELDS)
            __builtin_trap();
        for (const QString &field : line)
            total += field.size();
    }
    if (total > qsizetype(size))
        __builtin_trap();
    return 0;
}
