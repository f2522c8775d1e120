// First look at a large CSV data file (about 100 MB, 500,000 records) and a
// range change after it, as the production ticket does on every edit.

#include "production/ProductionData.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

// Writes the CSV file, times reading, decoding and parsing as separate steps, and then times the
// two calls that the goals apply to: a first inspection with a sample of all records, and a second
// inspection with a small range. The exit code is 0 only when the record count, both samples and
// both times are right, 1 when the file cannot be created, and 2 otherwise.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath("records.csv");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write("id,name,street,city,code,note\n");
        const QByteArray filler(130, 'x');
        // The street holds a comma inside quotes, so a correct parse gives six fields a row, not
        // seven. A late row takes about 200 bytes, 130 of them filler, which brings 500,000 rows
        // to about 100 MB.
        for (int i = 1; i <= 500000; ++i)
            file.write(QByteArray::number(i) + ",Customer " + QByteArray::number(i) + ",\"Main Street " +
                       QByteArray::number(i % 977) + ", Floor 2\",Springfield,C" + QByteArray::number(i) + "," +
                       filler + "\n");
    }
    const double megabytes = QFile(path).size() / 1048576.0;

    QElapsedTimer timer;
    timer.start();
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly | QIODevice::Text);
        const QByteArray bytes = file.readAll();
        // restart() returns the elapsed time and starts again from zero, so each figure covers one
        // step only.
        const qint64 readMs = timer.restart();
        const QString text = QString::fromUtf8(bytes);
        const qint64 decodeMs = timer.restart();
        const auto rows = vestra::parseCsvRows(text, QLatin1Char(','));
        std::printf("read %lld ms, decode %lld ms, parse %lld ms (%lld rows)\n", static_cast<long long>(readMs),
                    static_cast<long long>(decodeMs), static_cast<long long>(timer.elapsed()),
                    static_cast<long long>(rows.size()));
    }
    // The raw bytes, text and rows of the block above are already released here, so they do not
    // weigh on the inspection.
    timer.restart();
    const vestra::DataInspection first = vestra::inspectDataFile(path, nullptr);
    const QString sample = vestra::dataSampleText(first, 1, first.recordCount);
    const qint64 firstMs = timer.elapsed();

    timer.restart();
    // The file has not changed since the first inspection, yet the repeated call counts towards
    // the 100 ms.
    const vestra::DataInspection again = vestra::inspectDataFile(path, nullptr);
    const vestra::RecordRange range = vestra::fitRecordRange({3, 5}, again.recordCount, false);
    const QString rangeSample = vestra::dataSampleText(again, range.first, range.last);
    const qint64 rangeMs = timer.elapsed();

    std::printf("file %.1f MB, %d records\n", megabytes, first.recordCount);
    std::printf("first inspection: %lld ms (goal 5000)\n", static_cast<long long>(firstMs));
    std::printf("range change:     %lld ms (goal 100)\n", static_cast<long long>(rangeMs));
    // 500000 is the number of data rows, so the header line must not be counted as a record.
    return (first.recordCount == 500000 && !sample.isEmpty() && !rangeSample.isEmpty() && firstMs <= 5000
            && rangeMs <= 100)
               ? 0
               : 2;
}
