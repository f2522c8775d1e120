// Feeds arbitrary bytes to the .xlsx reader. The first byte picks what the
// rest is: a whole workbook container (with a sheet choice), the XML of one
// worksheet, or a shared-strings part.
#include "plugins/datasource_excel/XlsxReader.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t mode = data[0];
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    using namespace orvo::xlsx;
    switch (mode % 3) {
    case 0: {
        XlsxSheet sheet;
        QString error;
        const QString name = (mode & 0x80) ? QStringLiteral("Sheet2") : QString();
        if (readWorkbook(bytes, QStringLiteral("fuzz.xlsx"), name, (mode >> 2) & 0x3, sheet, error)) {
            for (const QStringList &row : sheet.rows) {
                if (row.size() != sheet.headers.size())
                    __builtin_trap();
            }
        } else if (error.isEmpty()) {
            __builtin_trap();
        }
        break;
    }
    case 1: {
        const QStringList shared{QStringLiteral("a"), QStringLiteral("b")};
        bool exceeded = false;
        const XlsxSheet sheet = parseSheet(bytes, shared, mode & 0x4, &exceeded);
        if (qint64(sheet.rows.size()) * sheet.headers.size() > MaxCells)
            __builtin_trap();
        for (const QStringList &row : sheet.rows) {
            if (row.size() != sheet.headers.size())
                __builtin_trap();
        }
        break;
    }
    default:
        readSharedStrings(bytes);
        break;
    }
    return 0;
}
