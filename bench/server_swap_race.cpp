// The render road while another user of the workspace swaps its folders for
// links, measured against the running programs: jobs rendered by the real
// batch renderer while rendered/, print-spool/incoming/ and logs/ are
// exchanged (renameat2 with RENAME_EXCHANGE) with links to folders outside
// the workspace, over and over. Then the files that landed outside, the jobs
// reported rendered whose PDF is not where the record says, the temporary
// files left behind and the spool pairs of each job.
//
//   bench_server_swap_race [--server PROGRAM] [--batch PROGRAM] [--jobs N]
//
// --server measures another build of the server (an older one, say).

#include "server/Workspace.h"
#include "bench/support/ServerBench.h"
#include "tests/support/MergeLabelProject.h"

#include <QGuiApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <numeric>
#include <cstdio>
#include <fcntl.h>
#include <thread>

using namespace orvo::server;
using orvo::bench::ServerRun;

namespace {

int filesBelow(const QString &folder)
{
    int count = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++count;
    }
    return count;
}

QStringList names(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

QJsonObject readObject(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The label project is written with the fonts of a GUI application.
    QGuiApplication app(argc, argv);
    QString server = QStringLiteral(ORVO_SERVER_PROGRAM);
    QString batch = QStringLiteral(ORVO_BATCH_PROGRAM);
    int jobs = 40;
    const QStringList arguments = app.arguments();
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--server") && i + 1 < arguments.size())
            server = arguments.at(++i);
        else if (arguments.at(i) == QLatin1String("--batch") && i + 1 < arguments.size())
            batch = arguments.at(++i);
        else if (arguments.at(i) == QLatin1String("--jobs") && i + 1 < arguments.size())
            jobs = arguments.at(++i).toInt();
    }

    QTemporaryDir root;
    const QString ws = root.filePath(QStringLiteral("ws"));
    const QString outside = root.filePath(QStringLiteral("outside"));
    const QString project = root.filePath(QStringLiteral("label.qmlabel"));
    QString error;
    if (!ensureWorkspace(ws, error) || !orvo::test::writeMergeLabelProject(project)) {
        std::fprintf(stderr, "could not prepare the workspace: %s\n", qPrintable(error));
        return 1;
    }
    for (int i = 0; i < jobs; ++i) {
        QJsonObject job;
        job.insert(QStringLiteral("format"), QStringLiteral("ORVO_AUTOMATION_JOB"));
        job.insert(QStringLiteral("jobId"), QStringLiteral("J%1").arg(i));
        job.insert(QStringLiteral("printer"), QStringLiteral("P1"));
        job.insert(QStringLiteral("quantity"), 1);
        job.insert(QStringLiteral("template"), project);
        job.insert(QStringLiteral("data"), QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("W%1").arg(i)}}});
        QFile file(ws + QStringLiteral("/automation/processing/J%1.json").arg(i));
        if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(job).toJson()) <= 0)
            return 1;
    }

    // Each swapped folder and the link it is exchanged with.
    struct Swap
    {
        QByteArray folder;
        QByteArray link;
    };
    QList<Swap> swaps;
    for (const QString &folder : {QStringLiteral("rendered"), QStringLiteral("print-spool/incoming"), QStringLiteral("logs")}) {
        const QString target = outside + QLatin1Char('/') + QFileInfo(folder).fileName();
        QDir().mkpath(target);
        const QString link = QFileInfo(ws + QLatin1Char('/') + folder).absolutePath() + QStringLiteral("/.swap-")
            + QFileInfo(folder).fileName();
        QFile::link(target, link);
        swaps.append({QFile::encodeName(ws + QLatin1Char('/') + folder), QFile::encodeName(link)});
    }

    ServerRun run;
    if (!run.start(server, {QStringLiteral("--workspace"), ws, QStringLiteral("--serve"), QStringLiteral("--port"),
                            QStringLiteral("0"), QStringLiteral("--render-processing"), QStringLiteral("--render-ms"),
                            QStringLiteral("20"), QStringLiteral("--batch-executable"), batch})) {
        std::fprintf(stderr, "could not start %s\n", qPrintable(server));
        return 1;
    }
    std::atomic<bool> stop{false};
    std::atomic<long> exchanges{0};
    std::thread swapper([&] {
        while (!stop.load()) {
            for (const Swap &swap : std::as_const(swaps)) {
                if (::renameat2(AT_FDCWD, swap.folder.constData(), AT_FDCWD, swap.link.constData(), RENAME_EXCHANGE) == 0)
                    ++exchanges;
            }
            std::this_thread::yield();
        }
    });
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300000 && !names(ws + QStringLiteral("/automation/processing")).isEmpty())
        QThread::msleep(50);
    const qint64 elapsed = clock.elapsed();
    stop = true;
    swapper.join();
    for (const Swap &swap : std::as_const(swaps)) {
        if (QFileInfo(QString::fromUtf8(swap.folder)).isSymLink())
            ::renameat2(AT_FDCWD, swap.folder.constData(), AT_FDCWD, swap.link.constData(), RENAME_EXCHANGE);
    }
    run.process.terminate();
    run.process.waitForFinished(30000);

    // What the records say was rendered, and whether it is there.
    int reported = 0;
    int missing = 0;
    QFile log(ws + QStringLiteral("/logs/jobs.jsonl"));
    if (log.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : log.readAll().split('\n')) {
            for (const QJsonValue &job : QJsonDocument::fromJson(line).object().value(QLatin1String("renderedJobs")).toArray()) {
                ++reported;
                if (!QFileInfo::exists(job.toObject().value(QLatin1String("renderedOutputPath")).toString()))
                    ++missing;
            }
        }
    }
    QHash<QString, int> pairs;
    for (const QString &name : names(ws + QStringLiteral("/print-spool/incoming")).filter(QStringLiteral(".job.json"))) {
        const QJsonObject sidecar = readObject(ws + QStringLiteral("/print-spool/incoming/") + name);
        ++pairs[sidecar.value(QLatin1String("options")).toObject().value(QLatin1String("automationJobId")).toString()];
    }
    int twice = 0;
    for (const int count : std::as_const(pairs))
        twice += count > 1 ? 1 : 0;
    int temporaries = 0;
    for (const QString &folder : {QStringLiteral("/rendered"), QStringLiteral("/print-spool/incoming")}) {
        for (const QString &name : names(ws + folder))
            temporaries += name.startsWith(QLatin1Char('.')) || name.endsWith(QLatin1String(".tmp")) ? 1 : 0;
    }
    std::printf("%d jobs in %.1f s, %ld exchanges\n", jobs, elapsed / 1000.0, exchanges.load());
    std::printf("done %d, error %d, still processing %d\n", int(names(ws + QStringLiteral("/automation/done")).size()),
                int(names(ws + QStringLiteral("/automation/error")).size()),
                int(names(ws + QStringLiteral("/automation/processing")).size()));
    std::printf("files outside the workspace: %d\n", filesBelow(outside));
    std::printf("jobs logged as rendered: %d, of them without their PDF: %d\n", reported, missing);
    std::printf("spool pairs: %d for %d jobs, jobs spooled twice: %d\n", int(std::accumulate(pairs.cbegin(), pairs.cend(), 0)),
                int(pairs.size()), twice);
    std::printf("temporary files left: %d\n", temporaries);
    return 0;
}
