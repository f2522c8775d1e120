// Opens a 50,000-row x 20-column workbook (shared strings and numbers,
// deflated) with the .xlsx reader and prints the time and peak memory.

#include "plugins/datasource_excel/XlsxReader.h"
#include "plugins/datasource_excel/tests/XlsxWriter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

namespace {

// Linux gives ru_maxrss in KiB. It is the high-water mark of the process, so a later call never
// returns less than an earlier one.
long peakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Turns a zero-based column into spreadsheet letters, last letter first. There is no zero digit,
// hence the n - 1: column 25 gives "Z", and column 27 starts at n = 28, yields "B", goes on with n
// = 1 and ends as "AB".
QByteArray columnName(int column)
{
    QByteArray name;
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        name.prepend(char('A' + (n - 1) % 26));
    return name;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    constexpr int Rows = 50000;
    constexpr int Columns = 20;

    QByteArray shared;
    for (int i = 0; i < 1000; ++i)
        shared += "<si><t>Text value " + QByteArray::number(i) + "</t></si>";
    QByteArray data;
    // Room for a million cells at 40 bytes each, so that appending seldom has to move the buffer.
    data.reserve(Rows * Columns * 40);
    // Row 1 holds the field names, so the 50,000 data rows are 2 to 50001.
    for (int r = 1; r <= Rows + 1; ++r) {
        const QByteArray rn = QByteArray::number(r);
        data += "<row r='" + rn + "'>";
        // Even columns hold an index into the shared strings, kept below their count by the
        // modulo; odd columns hold numbers. In row 2, column 0 refers to entry 62 and column 1
        // holds 2 * 1.25 + 1 = 3.5.
        for (int c = 0; c < Columns; ++c) {
            const QByteArray ref = columnName(c) + rn;
            if (r == 1)
                data += "<c r='" + ref + "' t='inlineStr'><is><t>Field" + QByteArray::number(c) + "</t></is></c>";
            else if (c % 2 == 0)
                data += "<c r='" + ref + "' t='s'><v>" + QByteArray::number((r * 31 + c) % 1000) + "</v></c>";
            else
                data += "<c r='" + ref + "'><v>" + QByteArray::number(r * 1.25 + c) + "</v></c>";
        }
        data += "</row>";
    }
    const QByteArray book = orvo::test::workbook(data, shared);
    data.clear();
    data.squeeze();

    QTemporaryDir dir;
    const QString path = dir.filePath("big.xlsx");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(book) != book.size())
        return 1;
    // Closing flushes the buffered bytes before the reader opens the same path.
    file.close();
    // This peak already covers building the workbook, so the reader's memory shows up only where
    // it goes beyond this figure.
    const long before = peakKiB();

    QElapsedTimer timer;
    timer.start();
    orvo::xlsx::XlsxSheet sheet;
    QString error;
    const bool ok = orvo::xlsx::readXlsx(path, QString(), 0, sheet, error);
    const double seconds = timer.nsecsElapsed() / 1e9;
    std::printf("xlsx %d x %d (%.1f MiB file): %s in %.2f s, %lld rows, peak %ld KiB (%ld KiB before reading)\n",
                Rows, Columns, book.size() / 1048576.0, ok ? "read" : qPrintable(error), seconds,
                qint64(sheet.rows.size()), peakKiB(), before);
    // Only a failed read fails the run; time and memory have no limit here.
    return ok ? 0 : 1;
}
