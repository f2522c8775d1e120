#include "server/RenderWorker.h"

#include "plugins-api/AutomationJobContract.h"
#include "server/CommandLine.h"
#include "server/FolderHandles.h"
#include "server/JobStore.h"
#include "server/Listings.h"
#include "server/PassGate.h"
#include "server/PassListing.h"
#include "server/RenderChild.h"
#include "server/RenderJournal.h"
#include "server/ServerCommon.h"
#include "server/Validation.h"
#include "server/Workspace.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryFile>
#include <QUuid>

#include <functional>

namespace orvo::server {

namespace {

// What is kept of the renderer's standard error: its end, where the error
// line stands.
constexpr qint64 kMaxErrorBytes = 1024 * 1024;
// Picture warnings kept with a rendered job.
constexpr int kMaxWarnings = 100;

QJsonObject renderResult(const QJsonArray &rendered, const QJsonArray &failed, const QJsonArray &held,
                         const QString &executable)
{
    QJsonObject result;
    result.insert(QStringLiteral("renderedJobs"), rendered);
    result.insert(QStringLiteral("failedJobs"), failed);
    if (!held.isEmpty())
        result.insert(QStringLiteral("heldJobs"), held);
    result.insert(QStringLiteral("batchExecutable"), executable);
    return result;
}

QString renderedOutputPath(const QDir &root, const QJsonObject &job)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmsszzz'Z'"));
    const QString fallback = QFileInfo(jsonText(job.value(QLatin1String("fileName")))).completeBaseName();
    const QString token = safeJobToken(jsonText(job.value(QLatin1String("jobId"))), fallback);
    const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return root.filePath(QStringLiteral("rendered/%1-%2-%3.pdf").arg(stamp, token, uuid));
}

QString errorTail(QFile &file)
{
    const qint64 size = file.size();
    if (size > kMaxErrorBytes)
        file.seek(size - kMaxErrorBytes);
    return QString::fromLocal8Bit(file.read(kMaxErrorBytes)).trimmed();
}

struct ChildOutcome
{
    bool succeeded = false;
    // Killed: it did not finish in time, the server is stopping or its job
    // left the processing folder.
    bool killed = false;
    bool interrupted = false;
    QString error;
    // Pictures the renderer left out, as it named them.
    QStringList warnings;
};

QStringList pictureWarnings(const QString &errorText)
{
    QStringList warnings;
    for (const QString &line : errorText.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String(orvo::plugins::kPictureLeftOutPrefix)) && warnings.size() < kMaxWarnings)
            warnings << line.trimmed();
    }
    return warnings;
}

// Runs the renderer and waits for it in short steps; inside a pass the
// server serves waiting requests meanwhile. `interrupt` is asked between
// the steps whether the child must be stopped.
ChildOutcome runBatchRenderer(const QString &executable, const QStringList &arguments,
                              const std::function<bool()> &outputWritten, const QList<int> &folders,
                              const RenderLimits &limits, const std::function<bool()> &interrupt)
{
    ChildOutcome outcome;
    QTemporaryFile errors(QDir::temp().filePath(QStringLiteral("orvo-label-server-render-XXXXXX.log")));
    const bool capture = errors.open();

    QProcess child;
    child.setProgram(executable);
    child.setArguments(arguments);
    child.setStandardOutputFile(QProcess::nullDevice());
    if (capture)
        child.setStandardErrorFile(errors.fileName());
    makeChildEndWithServer(child, folders);
    PassGate &gate = PassGate::instance();
    const int step = gate.running() ? gate.sliceMs() : 100;
    QElapsedTimer running;
    running.start();
    child.start();
    while (child.state() == QProcess::Starting && running.elapsed() < limits.finishTimeoutMs) {
        if (gate.running())
            gate.serveFor(step);
        else
            child.waitForStarted(step);
    }
    if (child.state() == QProcess::Starting
        || (child.state() == QProcess::NotRunning && child.error() == QProcess::FailedToStart)) {
        outcome.error = QStringLiteral("batch renderer could not be started: %1.").arg(child.errorString());
        killChildGroup(child);
        return outcome;
    }
    QElapsedTimer killing;
    while (child.state() != QProcess::NotRunning) {
        // Inside a pass the child's end arrives as an event, like a request.
        if (gate.running())
            gate.serveFor(step);
        else
            child.waitForFinished(step);
        if (child.state() == QProcess::NotRunning)
            break;
        if (!outcome.killed) {
            outcome.interrupted = interrupt && interrupt();
            if (outcome.interrupted || running.elapsed() >= limits.finishTimeoutMs) {
                killChildGroup(child);
                outcome.killed = true;
                killing.start();
            }
        } else if (killing.elapsed() >= limits.killTimeoutMs) {
            break;
        }
    }
    outcome.succeeded = !outcome.killed && child.state() == QProcess::NotRunning
        && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 && outputWritten();
    QString errorText;
    if (capture) {
        QFile written(errors.fileName());
        if (written.open(QIODevice::ReadOnly))
            errorText = errorTail(written);
    }
    if (outcome.succeeded) {
        outcome.warnings = pictureWarnings(errorText);
        return outcome;
    }
    outcome.error = errorText;
    if (outcome.error.isEmpty())
        outcome.error = QStringLiteral("batch renderer exited with code %1.").arg(child.exitCode());
    return outcome;
}

// Removes a rendered PDF, but only one of the workspace's own render folder,
// through the folder the pass opened.
void removeRenderedOutput(const WorkspaceFolder &rendered, const QString &outputPath)
{
    const QFileInfo output(outputPath);
    if (QDir::cleanPath(output.absolutePath()) == rendered.path() && output.fileName().endsWith(QLatin1String(".pdf"))
        && isRegularFileAt(rendered, output.fileName()))
        removeAt(rendered, output.fileName());
}

const QString kUuidPattern = QStringLiteral("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");

// Removes what a stopped or crashed renderer leaves in the server's folders:
// the hidden "<.output>-<hex>.tmp.pdf" beside its output and, in the spool,
// the copy "<payload>.tmp", the description "<payload>.job.json.tmp" and a
// payload whose description never came. With an output name only that
// render's files; without one every file of these forms. Descriptions and
// payloads count only when written since `since` (descriptions, when it is
// invalid, before the last minute): others write such names too while they
// move a spooled job.
void removeRenderTemporaries(const WorkspaceFolder &rendered, const WorkspaceFolder &spool, const QString &outputName,
                             const QDateTime &since)
{
    const QString output = outputName.isEmpty()
        ? QStringLiteral("\\d{8}T\\d{9}Z-.+-%1\\.pdf").arg(kUuidPattern)
        : QRegularExpression::escape(outputName);
    const QRegularExpression renderTemporary(QStringLiteral("^\\.%1-[0-9a-f]{16}\\.tmp\\.pdf$").arg(output));
    const QRegularExpression spoolTemporary(
        QStringLiteral("^\\d{8}T\\d{9}Z-file-spool-%1\\.pdf((\\.job\\.json)?\\.tmp)?$").arg(kUuidPattern));
    for (const FolderEntry &entry : entriesAt(rendered)) {
        if (entry.regular && renderTemporary.match(entry.name).hasMatch())
            removeAt(rendered, entry.name);
    }
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const QList<FolderEntry> spooled = entriesAt(spool);
    QSet<QString> names;
    for (const FolderEntry &entry : spooled)
        names.insert(entry.name);
    for (const FolderEntry &entry : spooled) {
        const QRegularExpressionMatch match = spoolTemporary.match(entry.name);
        if (!entry.regular || !match.hasMatch())
            continue;
        const bool temporary = !match.captured(1).isEmpty();
        const bool description = !match.captured(2).isEmpty();
        const bool ours = since.isValid() ? entry.modifiedMs >= since.toMSecsSinceEpoch() - 5000
                                          : entry.modifiedMs < now - 60000;
        if (!temporary) {
            // A payload: only one of this render that has no description.
            if (since.isValid() && ours && !names.contains(entry.name + kSidecarSuffix))
                removeAt(spool, entry.name);
        } else if (!description || ours) {
            removeAt(spool, entry.name);
        }
    }
}

// Withdraws what a render spooled for `outputName`: the payload and the
// description whose source it is.
void withdrawSpooledOutput(const WorkspaceFolder &spool, const QString &outputName)
{
    for (const FolderEntry &entry : entriesAt(spool)) {
        if (!entry.regular || !entry.name.endsWith(kSidecarSuffix))
            continue;
        QByteArray bytes;
        QString ignored;
        if (!readRegularFileAt(spool, entry.name, bytes, ignored))
            continue;
        const QJsonObject sidecar = QJsonDocument::fromJson(bytes).object();
        if (QFileInfo(jsonText(sidecar.value(QLatin1String("sourcePath")))).fileName() != outputName)
            continue;
        const QString payload = QFileInfo(jsonText(sidecar.value(QLatin1String("payloadPath")))).fileName();
        if (!payload.isEmpty() && isRegularFileAt(spool, payload))
            removeAt(spool, payload);
        removeAt(spool, entry.name);
    }
}

// Workspaces whose render folders were swept of temporaries by this process.
QSet<QString> &sweptWorkspaces()
{
    static QSet<QString> swept;
    return swept;
}

} // namespace

QString effectiveBatchExecutable(const QString &requested)
{
    return requested.trimmed().isEmpty() ? defaultBatchExecutablePath() : requested;
}

QJsonObject renderProcessingJobs(const QString &workspace, const QString &batchExecutable, QString &error,
                                 QJsonObject *beforeFailure, const RenderLimits &limits)
{
    const QDir root(workspace);
    const QString executable = effectiveBatchExecutable(batchExecutable);
    const QList<ListedJobFile> files = listedJobFiles(root, QStringLiteral("processing"), ListedQueues::Automation);
    if (!QFileInfo::exists(executable)) {
        error = QStringLiteral("batch executable not found: %1.").arg(executable);
        return {};
    }
    const QString renderedFolder = root.filePath(QStringLiteral("rendered"));
    const QString spoolFolder = root.filePath(QStringLiteral("print-spool/incoming"));
    // Both are made when missing, never through a link; output never leaves
    // the workspace through a folder that links elsewhere.
    for (const QString &folder : {QStringLiteral("rendered"), QStringLiteral("print-spool/incoming")}) {
        orvo::files::FolderError why = orvo::files::FolderError::None;
        QString entry;
        if (orvo::files::folderInside(workspace, folder, true, &why, &entry).isEmpty()) {
            error = QStringLiteral("could not create render or print-spool directories.");
            if (leadsOutside(why)) {
                reportOnce(orvo::files::folderErrorText(why, entry));
                error += QLatin1Char(' ') + orvo::files::folderErrorText(why, entry);
            }
            return {};
        }
    }
    // Held open for the pass: the renderer is handed these folders, and what
    // it wrote is looked at, removed or withdrawn through them only.
    WorkspaceFolder renderedDir;
    WorkspaceFolder spoolDir;
    QString folderProblem;
    if (!renderedDir.open(workspace, QStringLiteral("rendered"), &folderProblem)
        || !spoolDir.open(workspace, QStringLiteral("print-spool/incoming"), &folderProblem)) {
        error = QStringLiteral("could not create render or print-spool directories. ") + folderProblem;
        return {};
    }
    // Temporaries of renders stopped before this process started.
    if (!sweptWorkspaces().contains(renderedDir.path())) {
        sweptWorkspaces().insert(renderedDir.path());
        removeRenderTemporaries(renderedDir, spoolDir, QString(), QDateTime());
    }

    // What earlier passes left under way: entries of jobs that are no
    // longer in processing are dropped.
    RenderJournal journal(workspace);
    if (!journal.load(error))
        return {};
    QStringList fileNames;
    for (const ListedJobFile &file : files)
        fileNames.append(QFileInfo(file.path).fileName());
    QString saveError;
    if (journal.keepOnly(fileNames))
        journal.save(saveError);

    QJsonArray rendered;
    QJsonArray failed;
    QJsonArray held;
    auto endPass = [&](const QString &message) {
        error = message;
        if (beforeFailure)
            *beforeFailure = renderResult(rendered, failed, held, executable);
        return QJsonObject();
    };
    auto addRendered = [&](QJsonObject job, const QString &outputPath, const QStringList &warnings, bool earlier) {
        job.insert(QStringLiteral("state"), QStringLiteral("done"));
        job.insert(QStringLiteral("renderedAt"), utcNowText());
        job.insert(QStringLiteral("worker"), QStringLiteral("batchRender"));
        job.insert(QStringLiteral("batchExecutable"), executable);
        job.insert(QStringLiteral("renderedOutputPath"), outputPath);
        job.insert(QStringLiteral("printSpoolIncoming"), spoolFolder);
        if (!warnings.isEmpty())
            job.insert(QStringLiteral("warnings"), QJsonArray::fromStringList(warnings));
        if (earlier)
            job.insert(QStringLiteral("alreadySpooled"), true);
        rendered.append(job);
    };
    auto addFailed = [&](QJsonObject job, const QString &message) {
        job.insert(QStringLiteral("state"), QStringLiteral("error"));
        job.insert(QStringLiteral("failedAt"), utcNowText());
        job.insert(QStringLiteral("worker"), QStringLiteral("batchRender"));
        job.insert(QStringLiteral("batchExecutable"), executable);
        job.insert(QStringLiteral("error"), message);
        failed.append(job);
    };
    // Archives a job whose render has ended (now or on an earlier pass). When
    // the move fails the job stays in processing, held: it is named once in
    // the pass record and on the error output, and never rendered again.
    auto archive = [&](QJsonObject job, RenderJournal::Entry entry, const QStringList &warnings, bool earlier) {
        const QString path = jsonText(job.value(QLatin1String("path")));
        const bool spooled = entry.state != QLatin1String("failed");
        const QString target = spooled ? QStringLiteral("done") : QStringLiteral("error");
        QString moveError;
        MoveFailure failure = MoveFailure::None;
        const bool moved = moveJobFileToState(root, job, target, moveError, &failure);
        if (moved || failure == MoveFailure::Gone) {
            // Gone: another process moved the job first.
            journal.remove(entry.fileName);
            QString ignored;
            journal.save(ignored);
            if (moved && spooled)
                addRendered(job, entry.outputPath, warnings, earlier);
            else if (moved)
                addFailed(job, entry.error);
            return;
        }
        const bool report = !entry.reported;
        entry.reported = true;
        journal.put(entry);
        QString ignored;
        journal.save(ignored);
        if (!report)
            return;
        const QString message = spooled
            ? QStringLiteral("could not move automation job '%1' to done. Its output is in the print spool; "
                             "the job stays in processing and is not rendered again.").arg(path)
            : QStringLiteral("could not move automation job '%1' to error. "
                             "The job stays in processing and is not rendered again.").arg(path);
        qWarning("%s", qUtf8Printable(errorLine(message)));
        job.insert(QStringLiteral("state"), QStringLiteral("processing"));
        job.insert(QStringLiteral("heldAt"), utcNowText());
        job.insert(QStringLiteral("worker"), QStringLiteral("batchRender"));
        if (spooled)
            job.insert(QStringLiteral("renderedOutputPath"), entry.outputPath);
        else
            job.insert(QStringLiteral("renderError"), entry.error);
        job.insert(QStringLiteral("error"), message);
        held.append(job);
    };

    PassGate &gate = PassGate::instance();
    for (const ListedJobFile &file : files) {
        if (!gate.between())
            break;
        // Taken afresh: a job cancelled while the pass served requests is gone.
        QJsonObject job = currentJobSummary(file);
        if (job.isEmpty())
            continue;
        const QString path = jsonText(job.value(QLatin1String("path")));
        const QString fileName = jsonText(job.value(QLatin1String("fileName")));
        const QString identity = RenderJournal::identityOf(path);

        if (RenderJournal::Entry *found = journal.find(fileName)) {
            RenderJournal::Entry entry = *found;
            if (entry.identity != identity) {
                journal.remove(fileName); // a new job under an old name
            } else if (entry.state == QLatin1String("rendering")
                       && !RenderJournal::outputSpooled(workspace, entry.outputPath, entry.startedAt)) {
                // Stopped before it spooled: rendered anew.
                removeRenderedOutput(renderedDir, entry.outputPath);
                removeRenderTemporaries(renderedDir, spoolDir, QFileInfo(entry.outputPath).fileName(),
                                        QDateTime::fromString(entry.startedAt, Qt::ISODateWithMs));
                journal.remove(fileName);
            } else {
                if (entry.state == QLatin1String("rendering"))
                    entry.state = QStringLiteral("spooled");
                archive(job, entry, {}, true);
                continue;
            }
        }

        QString message;
        if (!validateProcessingJob(job, message)) {
            QString moveError;
            if (!moveJobFileToState(root, job, QStringLiteral("error"), moveError))
                return endPass(QStringLiteral("could not move invalid automation job '%1' to error.").arg(path));
            job.insert(QStringLiteral("state"), QStringLiteral("error"));
            job.insert(QStringLiteral("failedAt"), utcNowText());
            job.insert(QStringLiteral("worker"), QStringLiteral("batchRender"));
            job.insert(QStringLiteral("error"), message);
            failed.append(job);
            continue;
        }

        // A folder swapped for a link is refused before anything is written.
        QString swapped;
        if (!renderedDir.stillAtPath(&swapped) || !spoolDir.stillAtPath(&swapped))
            return endPass(swapped);

        // The journal names the output before the renderer may spool it.
        RenderJournal::Entry entry;
        entry.fileName = fileName;
        entry.identity = identity;
        entry.jobId = jsonText(job.value(QLatin1String("jobId")));
        entry.outputPath = renderedOutputPath(root, job);
        entry.state = QStringLiteral("rendering");
        entry.startedAt = utcNowText();
        journal.put(entry);
        QString journalError;
        if (!journal.save(journalError)) {
            journal.remove(fileName);
            return endPass(journalError);
        }

        bool jobLeft = false;
        const QString outputName = QFileInfo(entry.outputPath).fileName();
        // The renderer writes through the folders opened here, handed over as
        // descriptors; the paths name them in its messages and the spool.
        QStringList arguments{QStringLiteral("--automation-job"), path, QStringLiteral("--output"), entry.outputPath,
                              QStringLiteral("--file-spool-dir"), spoolFolder};
        QList<int> handed;
#ifdef Q_OS_LINUX
        arguments << QStringLiteral("--output-dir-fd") << QString::number(renderedDir.descriptor())
                  << QStringLiteral("--file-spool-dir-fd") << QString::number(spoolDir.descriptor());
        handed << renderedDir.descriptor() << spoolDir.descriptor();
#endif
        ChildOutcome outcome = runBatchRenderer(
            executable, arguments, [&] { return isRegularFileAt(renderedDir, outputName); }, handed, limits, [&] {
                jobLeft = !QFileInfo::exists(path);
                return jobLeft || gate.stopping();
            });
        removeRenderTemporaries(renderedDir, spoolDir, outputName,
                                QDateTime::fromString(entry.startedAt, Qt::ISODateWithMs));
        // A folder swapped meanwhile: what the renderer wrote lies in the real
        // folders, wherever they are now; it is withdrawn and the job refused.
        if (!renderedDir.stillAtPath(&swapped) || !spoolDir.stillAtPath(&swapped)) {
            withdrawSpooledOutput(spoolDir, outputName);
            outcome.succeeded = false;
            outcome.killed = false;
            outcome.warnings.clear();
            outcome.error = swapped;
        }
        // A renderer stopped on its way may have spooled already.
        const bool spooled = outcome.succeeded
            || (outcome.killed && RenderJournal::outputSpooled(workspace, entry.outputPath, entry.startedAt));
        if (!spooled)
            removeRenderedOutput(renderedDir, entry.outputPath);

        if (jobLeft || (outcome.interrupted && !spooled)) {
            // Cancelled or moved away meanwhile, or the server stops before
            // the output reached the spool: the job stays where it is now.
            journal.remove(fileName);
            QString ignored;
            journal.save(ignored);
            if (outcome.interrupted && !jobLeft)
                break;
            continue;
        }
        entry.state = spooled ? QStringLiteral("spooled") : QStringLiteral("failed");
        entry.error = outcome.error;
        archive(job, entry, outcome.warnings, false);
    }
    return renderResult(rendered, failed, held, executable);
}

} // namespace orvo::server
