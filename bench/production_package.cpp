// Saves a production package whose data file is 1 GB (".bin", so it is not
// inspected), as "Save Package..." does on the GUI thread, and compares time
// and peak memory with the same package over a small data file. Each case
// runs in a child process of its own so that its peak is its own; the data
// file is made sparse in a temporary folder and removed afterwards.

#include "production/ProductionPackage.h"
#include "production/ProductionSnapshot.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Peak resident memory of this process in kB (Linux), -1 elsewhere.
qint64 peakKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // Multiline mode lets ^ match at the start of the VmHWM line, which stands in the middle of
    // the status text.
    const QRegularExpression hwm(QStringLiteral("^VmHWM:\\s+(\\d+) kB"), QRegularExpression::MultilineOption);
    const auto match = hwm.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

// Runs in the child process. It makes the two input files, writes one package and prints a single
// line of five figures for spawn(): milliseconds, peak before, peak after, bytes copied and the ok
// flag. It returns 2 when the inputs cannot be made and 1 when the package is not written or the
// copy has the wrong size.
int runCase(qint64 dataBytes)
{
    QTemporaryDir dir;
    const QString document = dir.filePath("label.vestra");
    const QString data = dir.filePath("records.bin");
    {
        // The enclosing block closes both files, and so flushes them, before the package writer
        // opens them.
        QFile file(document);
        if (!file.open(QIODevice::WriteOnly) || file.write("<?xml version=\"1.0\"?>\n<label/>\n") < 0)
            return 2;
        QFile bin(data);
        // Four real bytes, then resize() extends the file to its full length without writing the
        // rest, so the setup needs neither the time nor the memory of 1 GB.
        if (!bin.open(QIODevice::WriteOnly) || bin.write("ORVO") != 4 || !bin.resize(dataBytes))
            return 2;
    }

    vestra::ProductionPackageInputs inputs;
    inputs.baseName = QStringLiteral("label");
    inputs.documentName = QStringLiteral("label");
    inputs.documentPath = document;
    inputs.dataPath = data;
    inputs.dataSample = QStringLiteral("binary data, not inspected");
    inputs.quantity = 1;
    inputs.targetPrinter = QStringLiteral("Other");
    inputs.route = QStringLiteral("Queue only");
    // The callbacks return fixed small values, so the two cases differ only in the size of the
    // data file.
    inputs.blocked = [] { return false; };
    inputs.ticket = [] { return QJsonObject{{QStringLiteral("jobId"), QStringLiteral("bench")}}; };
    inputs.readinessReport = [] { return QStringLiteral("Quillmark production readiness"); };
    inputs.preflight = [] { return QJsonObject{{QStringLiteral("status"), QStringLiteral("pass")}}; };
    vestra::VersionSnapshotInputs snapshotInputs;
    snapshotInputs.documentName = inputs.documentName;
    snapshotInputs.documentPath = document;
    snapshotInputs.dataPath = data;
    // snapshotInputs is captured by value, so the callback carries its own copy; the identifiers
    // and copied paths come from the package writer when it calls.
    inputs.snapshot = [snapshotInputs](const QString &packageId, const QString &jobId, const QString &createdAt,
                                       const QString &documentCopy, const QString &dataCopy, const QString &folder) {
        return vestra::productionVersionSnapshot(snapshotInputs, packageId, jobId, createdAt, documentCopy, dataCopy,
                                                 folder);
    };

    const qint64 before = peakKb();
    QElapsedTimer timer;
    timer.start();
    const vestra::PackageWriteResult result =
        vestra::writeProductionPackage(dir.filePath("out"), inputs, QDateTime::currentDateTimeUtc());
    const qint64 ms = timer.elapsed();
    // A missing copy has size 0 and therefore fails the comparison with dataBytes below, even if
    // the writer reported success.
    const qint64 copied = QFile(result.folder + QStringLiteral("/data-source.bin")).size();
    std::printf("%lld %lld %lld %lld %d\n", static_cast<long long>(ms), static_cast<long long>(before),
                static_cast<long long>(peakKb()), static_cast<long long>(copied), result.ok ? 1 : 0);
    return result.ok && copied == dataBytes ? 0 : 1;
}

// The default ok = false lets spawn() return this untouched from each of its failure paths.
struct CaseFigures
{
    bool ok = false;
    qint64 ms = 0;
    qint64 peakKb = 0;
};

// Starts this same program with the case name as its argument and reads the figures from its
// standard output. Only the error channel is forwarded, because the output is data for this
// function, not text for the user.
CaseFigures spawn(const QString &which)
{
    CaseFigures figures;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {which});
    // Waits up to ten minutes. On a timeout the figures stay at not ok, and the QProcess
    // destructor kills the child.
    if (!child.waitForFinished(600000))
        return figures;
    // "812 20480 21504 65536 1" splits into five parts. The last one keeps the line break, which
    // does no harm because it is not converted; success comes from the exit code.
    const QStringList parts = QString::fromLatin1(child.readAllStandardOutput()).split(QLatin1Char(' '));
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 || parts.size() < 5)
        return figures;
    figures.ok = true;
    figures.ms = parts.at(0).toLongLong();
    // Part 2 is the peak after the export; part 1 is the peak before it.
    figures.peakKb = parts.at(2).toLongLong();
    return figures;
}

} // namespace

// Without an argument this is the parent, which spawns both cases one after the other and compares
// their peaks. With "small" or "large" it is a child that runs that one case, so these words must
// match those given to spawn().
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() > 1 && args.at(1) == QLatin1String("small"))
        return runCase(64 * 1024);
    if (args.size() > 1 && args.at(1) == QLatin1String("large"))
        return runCase(1024LL * 1024 * 1024);

    const CaseFigures small = spawn(QStringLiteral("small"));
    const CaseFigures large = spawn(QStringLiteral("large"));
    if (!small.ok || !large.ok) {
        std::printf("package run failed (small %d, large %d)\n", small.ok, large.ok);
        return 1;
    }
    // Peaks are in kB: 51200 against 20480 gives a growth of 30.0 MB. Holding the whole data file
    // in memory would add about 1024 MB and break the limit, while a copy in blocks stays far
    // below it.
    const double growthMb = (large.peakKb - small.peakKb) / 1024.0;
    std::printf("package with a 64 kB data file: %lld ms, peak %.1f MB\n", static_cast<long long>(small.ms),
                small.peakKb / 1024.0);
    std::printf("package with a 1 GB data file:  %lld ms, peak %.1f MB\n", static_cast<long long>(large.ms),
                large.peakKb / 1024.0);
    std::printf("peak growth: %.1f MB (limit 64 MB)\n", growthMb);
    return growthMb <= 64.0 ? 0 : 1;
}
