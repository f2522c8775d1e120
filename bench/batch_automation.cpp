// Renders an automation job through orvo-label-batch: the bundled sample
// project (10-up sheet, text, EAN-13, Code 39 and DataMatrix barcodes) with
// 1,000 and 10,000 records (100 and 1,000 PDF pages), and 1,000 records of
// ten copies each (1,000 pages from the data of 100). Reports wall time and
// the program's peak memory for each; every size runs the program from a
// child process of its own, so each peak is that run's own.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/resource.h>

namespace {

QString sampleProject()
{
    // The macro must expand to a string literal, as it is joined with the path at compile time.
    return QStringLiteral(ORVO_SOURCE_DIR "/batch/sample/sample-labels.orvo");
}

// Writes the job; its size in bytes.
qint64 writeJob(const QString &path, int records, int quantity)
{
    static const char *const kinds[] = {"Shelf label", "Bin label", "Pallet label"};
    static const char *const colors[] = {"#1f5fae", "#2e8b57", "#d2691e"};
    QJsonArray data;
    for (int i = 0; i < records; ++i) {
        QJsonObject record;
        record.insert(QStringLiteral("kind"), QString::fromLatin1(kinds[i % 3]));
        record.insert(QStringLiteral("color"), QString::fromLatin1(colors[i % 3]));
        record.insert(QStringLiteral("product"), QStringLiteral("Product number %1").arg(i + 1));
        // The padding makes the text order of the sku, by which the job sorts, equal to the
        // numeric order: SKU-000002 comes before SKU-000010. Six digits are enough for the 10,000
        // records of the largest run.
        record.insert(QStringLiteral("sku"), QStringLiteral("SKU-%1").arg(i + 1, 6, 10, QLatin1Char('0')));
        record.insert(QStringLiteral("bin"), QStringLiteral("B-%1-%2").arg(i / 100).arg(i % 100));
        record.insert(QStringLiteral("ean"), QStringLiteral("4001%1").arg(i, 8, 10, QLatin1Char('0')));
        data.append(record);
    }
    QJsonObject job;
    job.insert(QStringLiteral("format"), QStringLiteral("ORVO_AUTOMATION_JOB"));
    job.insert(QStringLiteral("schemaVersion"), QStringLiteral("1.0"));
    // The id carries the record count alone, so both runs of 1,000 records share it; their files
    // are told apart by the copies in the name.
    job.insert(QStringLiteral("jobId"), QStringLiteral("bench-%1").arg(records));
    job.insert(QStringLiteral("template"), sampleProject());
    job.insert(QStringLiteral("quantity"), quantity);
    job.insert(QStringLiteral("data"), data);
    job.insert(QStringLiteral("serial"), QJsonObject{{QStringLiteral("field"), QStringLiteral("serial")},
                                                     {QStringLiteral("padWidth"), 6}});
    job.insert(QStringLiteral("sort"), QJsonArray{QJsonObject{{QStringLiteral("field"), QStringLiteral("sku")}}});
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return -1;
    file.write(QJsonDocument(job).toJson(QJsonDocument::Compact));
    return file.size();
}

// Child mode: runs the program once and prints "<ms> <peak KiB> <exit code>".
int runOnce(const QString &job, const QString &pdf)
{
    QProcess process;
    // Error messages pass through to the terminal, while the program's standard output is captured
    // and stays out of the line of figures printed below.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral(ORVO_BATCH_PROGRAM),
                  {QStringLiteral("--automation-job"), job, QStringLiteral("--output"), pdf});
    // Waits without a time limit, as the default of 30 seconds could cut a long run short. The
    // wait also has to come before getrusage, which counts only children that have ended and been
    // waited for.
    process.waitForFinished(-1);
    const qint64 ms = timer.elapsed();
    rusage usage{};
    // For children ru_maxrss is the peak of the largest one so far and never falls again. A second
    // run in this process could therefore report the first one's peak.
    getrusage(RUSAGE_CHILDREN, &usage);
    // A failed program still makes this mode return 0; the caller learns of the failure from the
    // third figure.
    std::printf("%lld %ld %d\n", static_cast<long long>(ms), usage.ru_maxrss, process.exitCode());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args.at(1) == QLatin1String("--once"))
        return runOnce(args.at(2), args.at(3));

    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    // Set for the processes started below, which inherit it: the child in --once mode and, through
    // it, the batch program. This process is a QCoreApplication and needs no platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::printf("%-8s %-7s %-6s %-10s %-12s %-12s %-12s\n", "records", "copies", "pages", "wall s", "peak MiB",
                "job MiB", "pdf MiB");
    const QList<QPair<int, int>> runs{{1000, 1}, {10000, 1}, {1000, 10}};
    for (const auto &run : runs) {
        const int records = run.first;
        const int copies = run.second;
        const QString job = dir.filePath(QStringLiteral("job-%1-%2.json").arg(records).arg(copies));
        const QString pdf = dir.filePath(QStringLiteral("out-%1-%2.pdf").arg(records).arg(copies));
        const qint64 jobBytes = writeJob(job, records, copies);
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Starts this same executable again in --once mode, with the job and the PDF as its two
        // arguments.
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--once"), job, pdf});
        child.waitForFinished(-1);
        // simplified() removes the trailing newline, which would otherwise stay on the exit code
        // and make the comparison with "0" fail.
        const QStringList figures = QString::fromLatin1(child.readAllStandardOutput()).simplified().split(' ');
        if (figures.size() != 3 || figures.at(2) != QLatin1String("0")) {
            std::printf("%-8d run failed\n", records);
            return 1;
        }
        QProcess info;
        // The page count is a mere extra: if pdfinfo is not installed or prints no "Pages:" line,
        // the column shows "?" and the run still counts.
        info.start(QStringLiteral("pdfinfo"), {pdf});
        info.waitForFinished();
        const QRegularExpressionMatch pages =
            QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromLatin1(info.readAllStandardOutput()));
        // The child's figures are milliseconds and KiB, so 2500 prints as 2.50 s and 204800 as
        // 200.0 MiB.
        std::printf("%-8d %-7d %-6s %-10.2f %-12.1f %-12.2f %-12.2f\n", records, copies,
                    pages.hasMatch() ? qPrintable(pages.captured(1)) : "?", figures.at(0).toDouble() / 1000.0,
                    figures.at(1).toDouble() / 1024.0, double(jobBytes) / (1024.0 * 1024.0),
                    double(QFileInfo(pdf).size()) / (1024.0 * 1024.0));
        // Shows each row as soon as its run ends, even when the output goes to a pipe or a file.
        std::fflush(stdout);
    }
    return 0;
}
