#include "server/RenderWorker.h"

#include "plugins-api/AutomationJobContract.h"
#include "server/CommandLine.h"
#include "server/FolderHandles.h"
#include "server/JobLog.h"
#include "server/JobStore.h"
#include "server/Listings.h"
#include "server/PassGate.h"
#include "server/PassLock.h"
#include "server/PassListing.h"
#include "server/PassRecords.h"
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

QString outputToken(const QJsonObject &job)
{
    const QString fallback = QFileInfo(jsonText(job.value(QLatin1String("fileName")))).completeBaseName();
    return safeJobToken(jsonText(job.value(QLatin1String("jobId"))), fallback);
}

// Whether `outputPath` is named as the render of `job` is: a time stamp, the
// job's token, a UUID.
bool outputNamedForJob(const QString &outputPath, const QJsonObject &job)
{
    static const QRegularExpression form(
        QStringLiteral("^\\d{8}T\\d{9}Z-(.+)-[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\.pdf$"));
    // The job part between the stamp and the UUID matches exactly: job "a"
    // does not own the output of job "a-b".
    const QRegularExpressionMatch match = form.match(QFileInfo(outputPath).fileName());
    return match.hasMatch() && match.captured(1) == outputToken(job);
}

QString renderedOutputPath(const QDir &root, const QJsonObject &job)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmsszzz'Z'"));
    const QString token = outputToken(job);
    const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return root.filePath(QStringLiteral("rendered/%1-%2-%3.pdf").arg(stamp, token, uuid));
}

// The end of the renderer's standard error, without the lines the toolkit
// writes there about the session it runs in (no or a misset runtime folder):
// those are not the renderer's words.
QString errorTail(const QByteArray &errors)
{
    QStringList lines = QString::fromLocal8Bit(errors.right(kMaxErrorBytes)).split(QLatin1Char('\n'));
    lines.removeIf([](const QString &line) { return line.startsWith(QLatin1String("QStandardPaths: ")); });
    return lines.join(QLatin1Char('\n')).trimmed();
}

struct ChildOutcome
{
    bool succeeded = false;
    // It ended by itself with exit code 0.
    bool cleanExit = false;
    // How the renderer ended, for a warning when it failed after spooling.
    QString status;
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

// The render under way on the server thread, for a cancel answered while
// it runs.
struct ActiveRender
{
    QString jobPath;
    QString outputPath;
    QString startedAt;
    std::function<void()> stop; // stops the renderer and waits for its end
    bool canceled = false;      // a cancel settled the job
    bool withdrawn = false;     // and withdrew its spooled output
};

ActiveRender *activeRender = nullptr;

// Runs the renderer and waits for it in short steps; inside a pass the
// server serves waiting requests meanwhile. `interrupt` is asked between
// the steps whether the child must be stopped.
ChildOutcome runBatchRenderer(const QString &executable, const QStringList &arguments,
                              const std::function<bool()> &outputWritten, const QList<int> &folders,
                              const RenderLimits &limits, const std::function<bool()> &interrupt)
{
    ChildOutcome outcome;
    QProcess child;
    child.setProgram(executable);
    child.setArguments(arguments);
    child.setStandardOutputFile(QProcess::nullDevice());
    // The renderer's standard error comes through a pipe, and only its end is
    // kept, in memory: no file of it stays behind when the server is killed.
    QByteArray errors;
    auto takeErrors = [&child, &errors] {
        errors += child.readAllStandardError();
        if (errors.size() > 2 * kMaxErrorBytes)
            errors = errors.right(kMaxErrorBytes);
    };
    QObject::connect(&child, &QProcess::readyReadStandardError, takeErrors);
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
    if (activeRender) {
        activeRender->stop = [&child, &limits] {
            killChildGroup(child);
            child.waitForFinished(limits.killTimeoutMs);
        };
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
    outcome.cleanExit = !outcome.killed && child.state() == QProcess::NotRunning
        && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    outcome.succeeded = outcome.cleanExit && outputWritten();
    takeErrors();
    const QString errorText = errorTail(errors);
    if (outcome.succeeded) {
        outcome.warnings = pictureWarnings(errorText);
        return outcome;
    }
    if (outcome.killed && !outcome.interrupted)
        outcome.status = QStringLiteral("batch renderer did not finish in time and was stopped");
    else if (child.exitStatus() == QProcess::CrashExit)
        outcome.status = QStringLiteral("batch renderer ended by signal %1").arg(child.exitCode());
    else
        outcome.status = QStringLiteral("batch renderer exited with code %1").arg(child.exitCode());
    outcome.warnings = pictureWarnings(errorText);
    outcome.error = errorText;
    if (outcome.error.isEmpty())
        outcome.error = QStringLiteral("batch renderer exited with code %1.").arg(child.exitCode());
    return outcome;
}

// Removes a rendered PDF, but only one of the workspace's own render folder,
// through the folder the pass opened; a link that took its name goes too,
// never what it names.
void removeRenderedOutput(const WorkspaceFolder &rendered, const QString &outputPath)
{
    const QFileInfo output(outputPath);
    if (QDir::cleanPath(output.absolutePath()) != rendered.path() || !output.fileName().endsWith(QLatin1String(".pdf")))
        return;
    if (isRegularFileAt(rendered, output.fileName()))
        removeAt(rendered, output.fileName());
    else
        removeLinkAt(rendered, output.fileName());
}

const QString kUuidPattern = QStringLiteral("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");

// Removes what a stopped or crashed renderer leaves in the server's folders:
// the hidden "<.output>-<hex>.tmp.pdf" and "<.output>-<hex>.merge.csv"
// beside its output and, in the spool,
// the copy "<payload>.tmp", the description "<payload>.job.json.tmp" and a
// payload whose description never came. With an output name only that
// render's files; without one every file of these forms. Descriptions and
// payloads count only when written since `since` (descriptions, when it is
// invalid, before the last minute): others write such names too while they
// move a spooled job. A file that some process still holds open (another
// renderer writing into the same folders) is left alone. A link planted at
// one of the temporary names goes as well (never what it names).
void removeRenderTemporaries(const WorkspaceFolder &rendered, const WorkspaceFolder &spool, const QString &outputName,
                             const QDateTime &since)
{
    const QString output = outputName.isEmpty()
        ? QStringLiteral("\\d{8}T\\d{9}Z-.+-%1\\.pdf").arg(kUuidPattern)
        : QRegularExpression::escape(outputName);
    const QRegularExpression renderTemporary(QStringLiteral("^\\.%1-[0-9a-f]{16}\\.tmp\\.pdf$").arg(output));
    // The renderer's merge file, which holds the job's records.
    const QRegularExpression mergeFile(QStringLiteral("^\\.%1-[0-9a-f]{16}\\.merge\\.csv$").arg(output));
    const QRegularExpression spoolTemporary(
        QStringLiteral("^\\d{8}T\\d{9}Z-file-spool-%1\\.pdf((\\.job\\.json)?\\.tmp)?$").arg(kUuidPattern));
    for (const FolderEntry &entry : entriesAt(rendered)) {
        if ((entry.regular || entry.link)
            && (renderTemporary.match(entry.name).hasMatch() || mergeFile.match(entry.name).hasMatch())
            && !fileOpenSomewhere(rendered, entry.name))
            removeAt(rendered, entry.name);
    }
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const QList<FolderEntry> spooled = entriesAt(spool);
    QSet<QString> names;
    for (const FolderEntry &entry : spooled)
        names.insert(entry.name);
    for (const FolderEntry &entry : spooled) {
        const QRegularExpressionMatch match = spoolTemporary.match(entry.name);
        if ((!entry.regular && !entry.link) || !match.hasMatch() || fileOpenSomewhere(spool, entry.name))
            continue;
        const bool temporary = !match.captured(1).isEmpty();
        const bool description = !match.captured(2).isEmpty();
        const bool ours = since.isValid() ? entry.modifiedMs >= since.toMSecsSinceEpoch() - 5000
                                          : entry.modifiedMs < now - 60000;
        if (!temporary) {
            // A payload: only one of this render that has no description.
            if (entry.regular && since.isValid() && ours && !names.contains(entry.name + kSidecarSuffix))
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

// The job file of `identity` in the automation folder `state`, or an empty text.
QString fileWithIdentity(const QString &workspace, const QString &state, const QString &identity)
{
    return RenderJournal::fileWithIdentity(workspace, QStringLiteral("automation/") + state, identity);
}

// Withdraws spooled output that waits in print-spool/incoming or hold into
// print-spool/deleted. False when some of it is claimed or printed already
// (it is then left as it is) or cannot be moved.
bool withdrawSpooled(const QString &workspace, const QList<RenderJournal::SpooledSidecar> &sidecars,
                     QStringList &withdrawn)
{
    for (const RenderJournal::SpooledSidecar &sidecar : sidecars) {
        if (sidecar.state != QLatin1String("incoming") && sidecar.state != QLatin1String("hold")
            && sidecar.state != QLatin1String("deleted") && sidecar.state != QLatin1String("error"))
            return false;
    }
    for (const RenderJournal::SpooledSidecar &sidecar : sidecars) {
        if (sidecar.state != QLatin1String("incoming") && sidecar.state != QLatin1String("hold"))
            continue;
        QJsonObject job;
        job.insert(QStringLiteral("queue"), QStringLiteral("printSpool"));
        job.insert(QStringLiteral("path"), sidecar.path);
        job.insert(QStringLiteral("fileName"), QFileInfo(sidecar.path).fileName());
        QString moveError;
        if (!moveJobFileToState(QDir(workspace), job, QStringLiteral("deleted"), moveError))
            return false;
        withdrawn.append(jsonText(job.value(QLatin1String("path"))));
    }
    return true;
}

} // namespace

bool recordFinishedRenders(const QString &workspace, const QString &batchExecutable, QString &error)
{
    return carryFinishedOutcomes(
        workspace, RenderJournal::Kind::Render,
        [&](RenderJournal::Finished &f) {
            // Killed while its move was under way: the move happened unless
            // the job still lies in processing.
            if (RenderJournal::identityOf(jsonText(f.job.value(QLatin1String("path")))) == f.identity)
                return false;
            const QString now = fileWithIdentity(workspace, jsonText(f.job.value(QLatin1String("state"))), f.identity);
            if (!now.isEmpty()) {
                f.job.insert(QStringLiteral("path"), now);
                f.job.insert(QStringLiteral("fileName"), QFileInfo(now).fileName());
            }
            return true;
        },
        [&](QJsonObject result, QString &e) {
            result.insert(QStringLiteral("batchExecutable"), effectiveBatchExecutable(batchExecutable));
            return !renderOperationState(workspace, result, e).isEmpty();
        },
        error);
}

void forgetRecordedRenders(const QString &workspace, const QJsonObject &record)
{
    forgetRecordedOutcomes(workspace, RenderJournal::Kind::Render, record);
}

RenderCancel settleRenderForCancel(const QString &workspace, const QJsonObject &job, QStringList &withdrawn)
{
    const QString path = jsonText(job.value(QLatin1String("path")));
    const QString jobId = jsonText(job.value(QLatin1String("jobId")));
    QString outputPath;
    QString startedAt;
    ActiveRender *active = activeRender && activeRender->jobPath == path ? activeRender : nullptr;
    if (active) {
        // Stopped first: what it spooled until then is all it spools.
        if (active->stop)
            active->stop();
        active->canceled = true;
        outputPath = active->outputPath;
        startedAt = active->startedAt;
    } else {
        RenderJournal journal(workspace);
        QString ignored;
        if (!journal.load(ignored))
            return RenderCancel::NotRendered;
        const RenderJournal::Entry *entry = journal.find(jsonText(job.value(QLatin1String("fileName"))));
        if (!entry || entry->identity != RenderJournal::identityOf(path))
            return RenderCancel::NotRendered;
        outputPath = entry->outputPath;
        startedAt = entry->startedAt;
    }
    const QList<RenderJournal::SpooledSidecar> sidecars =
        RenderJournal::spooledSidecars(workspace, outputPath, startedAt, jobId);
    // The output is removed through the render folder opened without
    // following a link.
    const auto removeOutput = [&] {
        WorkspaceFolder rendered;
        if (rendered.open(workspace, QStringLiteral("rendered")))
            removeRenderedOutput(rendered, outputPath);
    };
    if (sidecars.isEmpty()) {
        if (!active && outputNamedForJob(outputPath, job))
            removeOutput();
        return active ? RenderCancel::Stopped : RenderCancel::NotRendered;
    }
    if (!withdrawSpooled(workspace, sidecars, withdrawn))
        return RenderCancel::AlreadySpooled;
    if (active)
        active->withdrawn = true;
    else if (outputNamedForJob(outputPath, job))
        removeOutput();
    return RenderCancel::Withdrawn;
}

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
    // Temporaries of renders stopped before this process started. Only
    // under the workspace's pass lock, which every process that renders here
    // holds while its renderer lives: no file of a live render is taken.
    if (!sweptWorkspaces().contains(renderedDir.path())) {
        std::unique_ptr<PassLock> ownLock;
        QString lockError;
        if (!PassLock::heldHere()) {
            ownLock = PassLock::open(workspace, lockError);
            if (ownLock && ownLock->tryLock(lockError) != PassLock::Attempt::Taken)
                ownLock.reset();
        }
        if (PassLock::heldHere()) {
            sweptWorkspaces().insert(renderedDir.path());
            removeRenderTemporaries(renderedDir, spoolDir, QString(), QDateTime());
        }
    }

    // Jobs an earlier pass archived without recording them are recorded
    // first (the server was killed before its pass record).
    QString carryError;
    if (!recordFinishedRenders(workspace, executable, carryError))
        qWarning("%s", qUtf8Printable(errorLine(carryError)));

    // What earlier passes left under way: entries of jobs that are no
    // longer in processing are dropped.
    RenderJournal journal(workspace);
    if (!journal.loadForPass(files, error))
        return {};

    QJsonArray rendered;
    QJsonArray failed;
    QJsonArray held;
    auto endPass = [&](const QString &message) {
        error = message;
        if (beforeFailure)
            *beforeFailure = renderResult(rendered, failed, held, executable);
        return QJsonObject();
    };
    auto renderedRecord = [&](QJsonObject job, const QString &outputPath, const QStringList &warnings, bool earlier) {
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
        return job;
    };
    auto failedRecord = [&](QJsonObject job, const QString &message) {
        job.insert(QStringLiteral("state"), QStringLiteral("error"));
        job.insert(QStringLiteral("failedAt"), utcNowText());
        job.insert(QStringLiteral("worker"), QStringLiteral("batchRender"));
        job.insert(QStringLiteral("batchExecutable"), executable);
        job.insert(QStringLiteral("error"), message);
        return job;
    };
    // Archives a job whose render has ended (now or on an earlier pass). When
    // the move fails the job stays in processing, held: it is named once in
    // the pass record and on the error output, and never rendered again.
    // False when the journal cannot take the outcome: the job then stays in
    // processing, its outcome in the journal as far as it was written and in
    // memory, and the pass ends with `journalError`.
    QString journalError;
    auto archive = [&](QJsonObject job, RenderJournal::Entry entry, const QStringList &warnings, bool earlier) {
        const QString path = jsonText(job.value(QLatin1String("path")));
        const bool spooled = entry.state != QLatin1String("failed");
        const QString target = spooled ? QStringLiteral("done") : QStringLiteral("error");
        // What the pass record will say is in the journal before the move, so
        // that a kill after the move still leaves the job on record.
        RenderJournal::Finished finished;
        finished.list = spooled ? QStringLiteral("renderedJobs") : QStringLiteral("failedJobs");
        finished.job = spooled ? renderedRecord(job, entry.outputPath, warnings, earlier)
                               : failedRecord(job, entry.error);
        finished.identity = entry.identity;
        journal.put(entry);
        journal.finished().append(finished);
        QString ignored;
        if (!journal.save(journalError)) {
            // Not moved: the entry tells the next pass what became of it.
            journal.finished().removeLast();
            journal.save(ignored);
            return false;
        }
        journal.finished().removeLast();
        QString moveError;
        MoveFailure failure = MoveFailure::None;
        const bool moved = moveJobFileToState(root, job, target, moveError, &failure);
        if (moved || failure == MoveFailure::Gone) {
            // Gone: another process moved the job first.
            journal.remove(entry.fileName);
            if (moved) {
                finished.job.insert(QStringLiteral("path"), job.value(QLatin1String("path")));
                finished.job.insert(QStringLiteral("fileName"), job.value(QLatin1String("fileName")));
                finished.moved = true;
                journal.finished().append(finished);
                (spooled ? rendered : failed).append(finished.job);
            }
            // A save that fails keeps the journal in memory.
            journal.save(ignored);
            return true;
        }
        const bool report = !entry.reported;
        entry.reported = true;
        journal.put(entry);
        journal.save(ignored);
        if (!report)
            return true;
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
        return true;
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
            const QString jobId = jsonText(job.value(QLatin1String("jobId")));
            // An entry counts only for the job it names: its output is named
            // for this job and the spooled sidecar names this job's id.
            const bool ownOutput = outputNamedForJob(entry.outputPath, job);
            if (entry.identity != identity) {
                journal.remove(fileName); // a new job under an old name
            } else if (!ownOutput
                       || (entry.state == QLatin1String("rendering")
                           && !RenderJournal::outputSpooled(workspace, entry.outputPath, entry.startedAt, jobId))) {
                // Stopped before it spooled: rendered anew.
                if (ownOutput) {
                    removeRenderedOutput(renderedDir, entry.outputPath);
                    removeRenderTemporaries(renderedDir, spoolDir, QFileInfo(entry.outputPath).fileName(),
                                            QDateTime::fromString(entry.startedAt, Qt::ISODateWithMs));
                }
                journal.remove(fileName);
            } else {
                if (entry.state == QLatin1String("rendering"))
                    entry.state = QStringLiteral("spooled");
                if (!archive(job, entry, {}, true))
                    return endPass(journalError);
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
        if (!journal.save(journalError)) {
            // Nothing started: the journal in memory must not say otherwise.
            journal.remove(fileName);
            QString ignored;
            journal.save(ignored);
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
        // The renderer holds the pass lock with this process, so that it is
        // not free while a renderer left behind by a kill still writes.
        if (PassLock::heldDescriptor() >= 0)
            handed << PassLock::heldDescriptor();
#endif
        ActiveRender active;
        active.jobPath = path;
        active.outputPath = entry.outputPath;
        active.startedAt = entry.startedAt;
        activeRender = &active;
        ChildOutcome outcome = runBatchRenderer(
            executable, arguments, [&] { return isRegularFileAt(renderedDir, outputName); }, handed, limits, [&] {
                jobLeft = !QFileInfo::exists(path);
                return jobLeft || gate.stopping();
            });
        activeRender = nullptr;
        if (active.canceled)
            jobLeft = !QFileInfo::exists(path);
        removeRenderTemporaries(renderedDir, spoolDir, outputName,
                                QDateTime::fromString(entry.startedAt, Qt::ISODateWithMs));
        // A folder swapped meanwhile: what the renderer wrote lies in the real
        // folders, wherever they are now; it is withdrawn and the job refused.
        bool folderSwapped = false;
        if (!renderedDir.stillAtPath(&swapped) || !spoolDir.stillAtPath(&swapped)) {
            withdrawSpooledOutput(spoolDir, outputName);
            outcome.succeeded = false;
            outcome.killed = false;
            outcome.warnings.clear();
            outcome.error = swapped;
            folderSwapped = true;
        }
        // The renderer ended well, but its output's name no longer holds the
        // file: something took it (or removed it after the spool copy).
        // Nothing is read through it, and what was spooled is withdrawn
        // unless its print is under way already.
        bool outputTaken = false;
        const bool outputPresent = renderedDir.contains(outputName);
        if (!folderSwapped && outcome.cleanExit && !isRegularFileAt(renderedDir, outputName)
            && (outputPresent
                || RenderJournal::outputSpooled(workspace, entry.outputPath, entry.startedAt, entry.jobId))) {
            removeLinkAt(renderedDir, outputName);
            withdrawSpooledOutput(spoolDir, outputName);
            outcome.succeeded = false;
            outcome.warnings.clear();
            outcome.error = (outputPresent ? QStringLiteral("rendered output '%1' was taken by something else after "
                                                            "the batch renderer wrote it; nothing is read through it.")
                                           : QStringLiteral("rendered output '%1' was removed by something else after "
                                                            "the batch renderer wrote it."))
                                .arg(QDir::toNativeSeparators(entry.outputPath));
            outputTaken = true;
        }
        // Whatever way the renderer ended, its output may have reached the
        // spool; then the job is never rendered again.
        const bool spooled = !folderSwapped
            && (outcome.succeeded
                || RenderJournal::outputSpooled(workspace, entry.outputPath, entry.startedAt, entry.jobId));
        // Cancelled by another process (a one-shot run) while the output
        // reached the spool: output that still waits there is withdrawn.
        QStringList withdrawn;
        if (jobLeft && spooled && !active.canceled
            && !fileWithIdentity(workspace, QStringLiteral("error"), identity).isEmpty()
            && withdrawSpooled(workspace,
                               RenderJournal::spooledSidecars(workspace, entry.outputPath, entry.startedAt, entry.jobId),
                               withdrawn))
            active.withdrawn = true;
        if (!spooled || active.withdrawn)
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
        QStringList warnings = outcome.warnings;
        if (spooled && outputTaken) {
            warnings.prepend(outcome.error + QStringLiteral(" Its print was under way already; the job is not "
                                                            "rendered again."));
        } else if (spooled && !outcome.succeeded) {
            if (active.canceled)
                warnings.prepend(QStringLiteral("a cancel came after the output reached the print spool; "
                                                "the job was left to print."));
            else if (!outcome.interrupted)
                warnings.prepend(QStringLiteral("%1 after its output reached the print spool; the output is "
                                                "printed and the job is not rendered again.").arg(outcome.status));
        }
        entry.state = spooled ? QStringLiteral("spooled") : QStringLiteral("failed");
        entry.error = outcome.error;
        if (!archive(job, entry, warnings, false))
            return endPass(journalError);
    }
    return renderResult(rendered, failed, held, executable);
}

} // namespace orvo::server
