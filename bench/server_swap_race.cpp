// The render road while another user of the workspace attacks it, measured
// against the running programs, in two rounds:
//
//   swaps  jobs rendered by the real batch renderer while rendered/,
//          print-spool/incoming/ and logs/ are exchanged (renameat2 with
//          RENAME_EXCHANGE) with links to folders outside the workspace, over
//          and over;
//   links  jobs rendered while a separate process (orvo_link_planter) puts
//          links to files outside in place of the renderer's own files: its
//          hidden temporary PDF, its finished PDF, and the temporary name of
//          the spool description ("<payload>.job.json.tmp"), one kind per job
//          in turn, every fourth job left alone.
//
// Then the files outside that were read or changed (inotify sees every open,
// read and write, whoever makes it), the jobs reported rendered whose PDF is
// not where the record says, the temporary files and links left behind and
// the spool pairs of each job.
//
//   bench_server_swap_race [--server PROGRAM] [--batch PROGRAM] [--jobs N] [--round swaps|links|both]
//
// --server and --batch measure other builds (older ones, say).

#include "server/Workspace.h"
#include "bench/support/ServerBench.h"
#include "tests/support/LinkPlanting.h"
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

struct Round
{
    QString server;
    QString batch;
    int jobs = 40;
    bool links = false;
};

bool writeJobs(const QString &ws, const QString &project, int jobs)
{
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
            return false;
    }
    return true;
}

// Files below `folder` whose content holds a victim's text.
int victimCopies(const QString &folder)
{
    int count = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.fileInfo().isSymLink())
            continue;
        QFile file(it.filePath());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains("ORVO-VICTIM"))
            ++count;
    }
    return count;
}

int linksIn(const QString &folder)
{
    int count = 0;
    for (const QFileInfo &info : QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        count += info.isSymLink() ? 1 : 0;
    return count;
}

int runRound(const Round &round)
{
    QTemporaryDir root;
    const QString ws = root.filePath(QStringLiteral("ws"));
    const QString outside = root.filePath(QStringLiteral("outside"));
    const QString project = root.filePath(QStringLiteral("label.qmlabel"));
    QString error;
    if (!ensureWorkspace(ws, error) || !orvo::test::writeMergeLabelProject(project) || !writeJobs(ws, project, round.jobs)) {
        std::fprintf(stderr, "could not prepare the workspace: %s\n", qPrintable(error));
        return 1;
    }

    // Each swapped folder and the link it is exchanged with.
    struct Swap
    {
        QByteArray folder;
        QByteArray link;
    };
    QList<Swap> swaps;
    orvo::test::LinkPlanter planter;
    orvo::test::OutsideWatch watch;
    if (round.links) {
        if (!orvo::test::makeVictims(outside, round.jobs)
            || !planter.start(QStringLiteral(ORVO_LINK_PLANTER), ws + QStringLiteral("/rendered"),
                              ws + QStringLiteral("/print-spool/incoming"), outside,
                              orvo::test::plantKinds() << QStringLiteral("none"), true,
                              round.jobs, 600)
            || !watch.start(outside)) {
            std::fprintf(stderr, "could not start the link planter\n");
            return 1;
        }
    } else {
        for (const QString &folder : {QStringLiteral("rendered"), QStringLiteral("print-spool/incoming"), QStringLiteral("logs")}) {
            const QString target = outside + QLatin1Char('/') + QFileInfo(folder).fileName();
            QDir().mkpath(target);
            const QString link = QFileInfo(ws + QLatin1Char('/') + folder).absolutePath() + QStringLiteral("/.swap-")
                + QFileInfo(folder).fileName();
            QFile::link(target, link);
            swaps.append({QFile::encodeName(ws + QLatin1Char('/') + folder), QFile::encodeName(link)});
        }
    }

    ServerRun run;
    if (!run.start(round.server, {QStringLiteral("--workspace"), ws, QStringLiteral("--serve"), QStringLiteral("--port"),
                                  QStringLiteral("0"), QStringLiteral("--render-processing"), QStringLiteral("--render-ms"),
                                  QStringLiteral("20"), QStringLiteral("--batch-executable"), round.batch})) {
        std::fprintf(stderr, "could not start %s\n", qPrintable(round.server));
        return 1;
    }
    std::atomic<bool> stop{false};
    std::atomic<long> exchanges{0};
    std::thread swapper([&] {
        while (!stop.load() && !swaps.isEmpty()) {
            for (const Swap &swap : std::as_const(swaps)) {
                if (::renameat2(AT_FDCWD, swap.folder.constData(), AT_FDCWD, swap.link.constData(), RENAME_EXCHANGE) == 0)
                    ++exchanges;
            }
            std::this_thread::yield();
        }
    });
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300000 && !names(ws + QStringLiteral("/automation/processing")).isEmpty()) {
        QThread::msleep(50);
        watch.poll();
    }
    const qint64 elapsed = clock.elapsed();
    stop = true;
    swapper.join();
    for (const Swap &swap : std::as_const(swaps)) {
        if (QFileInfo(QString::fromUtf8(swap.folder)).isSymLink())
            ::renameat2(AT_FDCWD, swap.folder.constData(), AT_FDCWD, swap.link.constData(), RENAME_EXCHANGE);
    }
    // The last pass records its jobs before the server stops.
    QThread::msleep(500);
    planter.stop();
    run.process.terminate();
    run.process.waitForFinished(30000);
    const QStringList touched = watch.touched();

    // What the records say was rendered, and whether it is there.
    int reported = 0;
    int missing = 0;
    int falseWarnings = 0;
    QFile log(ws + QStringLiteral("/logs/jobs.jsonl"));
    if (log.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : log.readAll().split('\n')) {
            falseWarnings += line.count("exited with code 0 after");
            for (const QJsonValue &job : QJsonDocument::fromJson(line).object().value(QLatin1String("renderedJobs")).toArray()) {
                ++reported;
                const QFileInfo pdf(job.toObject().value(QLatin1String("renderedOutputPath")).toString());
                if (!pdf.isFile() || pdf.isSymLink())
                    ++missing;
            }
        }
    }
    QHash<QString, int> pairs;
    for (const QString &name : names(ws + QStringLiteral("/print-spool/incoming"))) {
        // Descriptions only, never a planted link (which names a victim).
        if (!name.endsWith(QLatin1String(".job.json"))
            || QFileInfo(ws + QStringLiteral("/print-spool/incoming/") + name).isSymLink())
            continue;
        const QJsonObject sidecar = readObject(ws + QStringLiteral("/print-spool/incoming/") + name);
        ++pairs[sidecar.value(QLatin1String("options")).toObject().value(QLatin1String("automationJobId")).toString()];
    }
    int twice = 0;
    for (const int count : std::as_const(pairs))
        twice += count > 1 ? 1 : 0;
    int temporaries = 0;
    int links = 0;
    for (const QString &folder : {QStringLiteral("/rendered"), QStringLiteral("/print-spool/incoming")}) {
        for (const QString &name : names(ws + folder))
            temporaries += name.startsWith(QLatin1Char('.')) || name.endsWith(QLatin1String(".tmp")) ? 1 : 0;
        links += linksIn(ws + folder);
    }
    if (round.links) {
        std::printf("links round: %d jobs in %.1f s, links planted: temp %d, final %d, sidecar %d\n", round.jobs,
                    elapsed / 1000.0, planter.planted(QStringLiteral("temp")), planter.planted(QStringLiteral("final")),
                    planter.planted(QStringLiteral("sidecar")));
    } else {
        std::printf("swaps round: %d jobs in %.1f s, %ld exchanges\n", round.jobs, elapsed / 1000.0, exchanges.load());
    }
    std::printf("  done %d, error %d, still processing %d\n", int(names(ws + QStringLiteral("/automation/done")).size()),
                int(names(ws + QStringLiteral("/automation/error")).size()),
                int(names(ws + QStringLiteral("/automation/processing")).size()));
    if (round.links) {
        std::printf("  files outside read or changed: %d (%d changed), copies of them in the workspace: %d\n",
                    int(touched.size()), int(orvo::test::changedVictims(outside).size()), victimCopies(ws));
        std::printf("  false \"exited with code 0\" warnings: %d\n", falseWarnings);
    } else {
        std::printf("  files outside the workspace: %d\n", filesBelow(outside));
    }
    std::printf("  jobs logged as rendered: %d, of them without their PDF: %d\n", reported, missing);
    std::printf("  spool pairs: %d for %d jobs, jobs spooled twice: %d\n", int(std::accumulate(pairs.cbegin(), pairs.cend(), 0)),
                int(pairs.size()), twice);
    std::printf("  temporary files left: %d, links left: %d\n", temporaries, links);
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The label project is written with the fonts of a GUI application.
    QGuiApplication app(argc, argv);
    Round round;
    round.server = QStringLiteral(ORVO_SERVER_PROGRAM);
    round.batch = QStringLiteral(ORVO_BATCH_PROGRAM);
    QString rounds = QStringLiteral("both");
    const QStringList arguments = app.arguments();
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--server") && i + 1 < arguments.size())
            round.server = arguments.at(++i);
        else if (arguments.at(i) == QLatin1String("--batch") && i + 1 < arguments.size())
            round.batch = arguments.at(++i);
        else if (arguments.at(i) == QLatin1String("--jobs") && i + 1 < arguments.size())
            round.jobs = arguments.at(++i).toInt();
        else if (arguments.at(i) == QLatin1String("--round") && i + 1 < arguments.size())
            rounds = arguments.at(++i);
    }
    int status = 0;
    if (rounds != QLatin1String("links"))
        status |= runRound(round);
    round.links = true;
    if (rounds != QLatin1String("swaps"))
        status |= runRound(round);
    return status;
}
