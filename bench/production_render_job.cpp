// Builds and writes the render job of 500,000 CSV records, as "Queue Render
// Job" does on the GUI thread, and sets its size beside the batch renderer's
// 256 MB job limit.

#include "production/ProductionQueueWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

// Writes a CSV file, reads its records twice, builds the job object from the first read and writes
// it as a queue file, timing each step. The exit code is 0 when the file was written, both reads
// returned all records and the total without the second read is within 10 seconds; otherwise it is
// 1.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const int records = 500000;
    const QString csv = dir.filePath("records.csv");
    {
        QFile file(csv);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write("id,name,street,city,code,note\n");
        // The quoted street contains a comma, so the reader has to honour quotes to keep six
        // fields a row.
        for (int i = 1; i <= records; ++i)
            file.write(QByteArray::number(i) + ",Customer " + QByteArray::number(i) + ",\"Main Street " +
                       QByteArray::number(i % 977) + ", Floor 2\",Springfield,C" + QByteArray::number(i) +
                       ",Deliver before noon\n");
    }

    vestra::ProductionInputs inputs;
    inputs.quantity = 1;
    inputs.printer = QStringLiteral("Other");
    inputs.routeText = QStringLiteral("ORVO RIP hotfolder / NanoPi");
    inputs.requireProof = false;
    inputs.dataPath = csv;
    inputs.recordsEnabled = true;
    // The range is counted from 1 and includes its end, so 1 to 500000 selects the whole file.
    inputs.first = 1;
    inputs.last = records;
    inputs.recordTotal = records;
    vestra::ProductionDocumentView document;
    // Only a name: no such document is created here, and the job is described by the fields set
    // below.
    document.fileName = dir.filePath("label.orvo");
    document.shortName = QStringLiteral("label");
    document.hasFrame = true;
    document.labelWidthMm = 60;
    document.labelHeightMm = 40;

    // Two clocks run side by side: total spans all steps, while phase is restarted after each one.
    QElapsedTimer total;
    total.start();
    QElapsedTimer phase;
    phase.start();
    // The first call for this path has to read and parse the file; the records it returns are the
    // ones that go into the job.
    const QJsonArray data = vestra::productionJobRecords(inputs, nullptr);
    const qint64 recordsMs = phase.restart();
    // Read again, as after the dialog's inspection has kept the file.
    const QJsonArray again = vestra::productionJobRecords(inputs, nullptr);
    const qint64 keptRecordsMs = phase.restart();
    const QJsonObject job =
        vestra::productionRenderJob(inputs, document, data, vestra::ProductionStamp::system());
    const qint64 jobMs = phase.restart();
    const vestra::ProductionQueueWrite written = vestra::writeProductionQueueFile(
        job, QStringLiteral("automation-job"), document.shortName, dir.filePath("incoming"),
        QDateTime::currentDateTimeUtc());
    const qint64 writeMs = phase.elapsed();
    // The second read is a measurement of its own and not part of queueing a job, so its time is
    // taken out: 4000 ms with 300 ms for the second read gives 3700 ms.
    const qint64 totalMs = total.elapsed() - keptRecordsMs;

    const qint64 size = QFile(written.path).size();
    const double limit = 256.0 * 1024 * 1024;
    std::printf("records: %lld ms from the file, %lld ms kept (%lld records)\n", static_cast<long long>(recordsMs),
                static_cast<long long>(keptRecordsMs), static_cast<long long>(data.size()));
    std::printf("job object: %lld ms\n", static_cast<long long>(jobMs));
    std::printf("serialise and write: %lld ms\n", static_cast<long long>(writeMs));
    std::printf("total: %lld ms (goal 10000)\n", static_cast<long long>(totalMs));
    // A file of 128 MB would print 50%. The share is only reported; going past the limit does not
    // change the exit code.
    std::printf("job file: %.1f MB, %.0f%% of the batch renderer's 256 MB job limit\n", size / 1048576.0,
                100.0 * size / limit);
    // Both record counts are checked, so a second read that was fast because it returned too
    // little fails the run.
    const bool ok = written.outcome == vestra::ProductionQueueWrite::Written && data.size() == records
                    && again.size() == records && totalMs <= 10000;
    return ok ? 0 : 1;
}
