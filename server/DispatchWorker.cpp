#include "server/DispatchWorker.h"

#include "server/CommandLine.h"
#include "server/FolderHandles.h"
#include "server/JobStore.h"
#include "server/Listings.h"
#include "server/PassGate.h"
#include "server/PassListing.h"
#include "server/PassRecords.h"
#include "server/PrintSpooler.h"
#include "server/RenderJournal.h"
#include "server/ServerCommon.h"
#include "server/Validation.h"
#include "server/Workspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>

#include <memory>

namespace orvo::server {

namespace {

const QString kOfficialDriver = QStringLiteral("official-driver");
const QString kDispatching = QStringLiteral("dispatching");
const QString kSubmitted = QStringLiteral("submitted");
// Set in the journal entries of a server that marks the sidecar too.
const QString kSidecarMarked = QStringLiteral("sidecarMarked");

QJsonObject dispatchResult(const QJsonArray &dispatched, const QJsonArray &failed, const QJsonArray &held)
{
    QJsonObject result;
    result.insert(QStringLiteral("dispatchedJobs"), dispatched);
    result.insert(QStringLiteral("failedJobs"), failed);
    if (!held.isEmpty())
        result.insert(QStringLiteral("heldJobs"), held);
    return result;
}

bool knownRoute(const QString &route)
{
    return route == kOfficialDriver || route == QLatin1String("orvo-rip")
        || route == QLatin1String("brindle-hotfolder");
}

// The text form of a member that may have been written as a number.
QString memberText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 17);
    return {};
}

void markFailed(QJsonObject &job, const QString &message)
{
    job.insert(QStringLiteral("state"), QStringLiteral("error"));
    job.insert(QStringLiteral("failedAt"), utcNowText());
    job.insert(QStringLiteral("worker"), QStringLiteral("printSpoolDispatch"));
    job.insert(QStringLiteral("error"), message);
}

void markDispatched(QJsonObject &job, const QJsonObject &sidecar, const QString &route)
{
    for (const char *key : {"backendJobId", "cupsJobId", "windowsJobId", "spoolJobId", "printerName",
                            "dispatchStatus"}) {
        const QLatin1String name(key);
        const QString text = memberText(sidecar.value(name));
        if (!text.isEmpty())
            job.insert(name, text);
    }
    // What the spooler was given.
    const QJsonValue submitted = sidecar.value(QLatin1String("submittedPayload"));
    if (submitted.isObject())
        job.insert(QStringLiteral("submittedPayload"), submitted);
    job.insert(QStringLiteral("state"), QStringLiteral("done"));
    job.insert(QStringLiteral("dispatchedAt"), utcNowText());
    job.insert(QStringLiteral("worker"), QStringLiteral("printSpoolDispatch"));
    job.insert(QStringLiteral("dispatchRoute"), route);
    if (jsonText(job.value(QLatin1String("dispatchStatus"))).isEmpty()) {
        job.insert(QStringLiteral("dispatchStatus"), route == kOfficialDriver ? QStringLiteral("ready-for-official-driver")
                                                                              : QStringLiteral("ready-for-rip"));
    }
}

QString &runnerName()
{
    static QString name = QStringLiteral("the server");
    return name;
}

// Why a job under way when its run ended is held: which run ended, the
// printer and when lp started.
QString possiblyPrintedReason(const RenderJournal::Entry &entry)
{
    QString runner = jsonText(entry.details.value(QLatin1String("runner")));
    if (runner.isEmpty())
        runner = QStringLiteral("the server");
    const QString printer = jsonText(entry.details.value(QLatin1String("printer")));
    QString text = QStringLiteral("may have printed: %1 stopped while it was being sent").arg(runner);
    if (!printer.isEmpty())
        text += QStringLiteral(" to printer '%1'").arg(printer);
    if (!entry.startedAt.isEmpty())
        text += QStringLiteral(" (lp started at %1)").arg(entry.startedAt);
    return text + QLatin1Char('.');
}

// The error output's line for a held job, naming it by its automation job
// and its spool id.
QString possiblyPrintedText(const QJsonObject &summary, const QString &path)
{
    const QString automationJobId = jsonText(summary.value(QLatin1String("automationJobId")));
    QString spoolId = jsonText(summary.value(QLatin1String("jobId")));
    if (spoolId.isEmpty())
        spoolId = QFileInfo(path).fileName();
    const QString job = automationJobId.isEmpty()
        ? QStringLiteral("print-spool job '%1'").arg(spoolId)
        : QStringLiteral("print of automation job '%1' (spool id '%2')").arg(automationJobId, spoolId);
    const QString id = automationJobId.isEmpty() ? spoolId : automationJobId;
    const bool held = jsonText(summary.value(QLatin1String("state"))) == QLatin1String("hold");
    return QStringLiteral("%1 %2 It is %3 '%4' and is not sent again by itself: check the printer, then resume "
                          "job '%5' to print it again or cancel it to withdraw it.")
        .arg(job, jsonText(summary.value(QLatin1String("reason"))),
             held ? QStringLiteral("held as") : QStringLiteral("set aside as"), path, id);
}

QString payloadPathOf(const QJsonObject &sidecar)
{
    return jsonText(sidecar.value(QLatin1String("payloadPath"))).trimmed();
}

// A payload is the same file as long as its inode and size are: a touch, or
// any other change of its time stamps, makes no new job of it.
QString payloadIdentityOf(const QString &path)
{
    return path.isEmpty() ? QString() : RenderJournal::identityOf(path, false);
}

// Writes a sidecar of a processing folder and flushes it to the disk.
bool writeSidecarFlushed(const QString &workspace, const QString &path, const QJsonObject &sidecar, QString &error)
{
    if (!writeJsonObjectFile(workspace, path, sidecar, error))
        return false;
    const QFileInfo file(path);
    WorkspaceFolder folder;
    if (folder.open(workspace, file.absolutePath()))
        flushAt(folder, file.fileName());
    return true;
}

QString replacedPayloadText(const QString &payloadPath, const QString &printer)
{
    return QStringLiteral("payload '%1' was replaced after it was sent to printer '%2': the printer was given the "
                          "file that was checked (see submittedPayload), and the job is archived without the file "
                          "now at that name.")
        .arg(payloadPath, printer);
}

// The sidecar as the dispatch writes it back once the route's action ended.
void addDispatchMembers(QJsonObject &sidecar, const QString &route)
{
    sidecar.insert(QStringLiteral("dispatchedAt"), utcNowText());
    QJsonObject options = sidecar.value(QLatin1String("options")).toObject();
    options.insert(QStringLiteral("dispatchRoute"), route);
    options.insert(QStringLiteral("dispatchStatus"), memberText(sidecar.value(QLatin1String("dispatchStatus"))));
    for (const char *key : {"backendJobId", "cupsJobId", "windowsJobId", "spoolJobId"}) {
        const QLatin1String name(key);
        if (sidecar.contains(name))
            options.insert(name, memberText(sidecar.value(name)));
    }
    sidecar.insert(QStringLiteral("options"), options);
}

} // namespace

void setDispatchRunner(const QString &runner)
{
    runnerName() = runner;
}

bool recordFinishedDispatches(const QString &workspace, QString &error)
{
    return carryFinishedOutcomes(
        workspace, RenderJournal::Kind::Dispatch,
        [&](RenderJournal::Finished &f) {
            // Killed while its move was under way: the move happened unless
            // the file it renames still lies where it was.
            const QString tracked = f.trackedPath.isEmpty() ? jsonText(f.job.value(QLatin1String("path")))
                                                            : f.trackedPath;
            if (RenderJournal::sameIdentity(payloadIdentityOf(tracked), f.identity))
                return false;
            const QString state = jsonText(f.job.value(QLatin1String("state")));
            const QString now = RenderJournal::fileWithIdentity(workspace, QStringLiteral("print-spool/") + state,
                                                                f.identity);
            const QString sidecar = now.endsWith(kSidecarSuffix) ? now : now + kSidecarSuffix;
            if (!now.isEmpty() && QFileInfo::exists(sidecar)) {
                f.job.insert(QStringLiteral("path"), sidecar);
                f.job.insert(QStringLiteral("fileName"), QFileInfo(sidecar).fileName());
            }
            return true;
        },
        [&](const QJsonObject &result, QString &e) { return !dispatchOperationState(workspace, result, e).isEmpty(); },
        error);
}

void forgetRecordedDispatches(const QString &workspace, const QJsonObject &record)
{
    forgetRecordedOutcomes(workspace, RenderJournal::Kind::Dispatch, record);
}

QJsonObject dispatchPrintSpoolJobs(const QString &workspace, QString &error, PrintSpooler *spooler,
                                   QJsonObject *beforeFailure)
{
    const QDir root(workspace);
    std::unique_ptr<PrintSpooler> platformSpooler;
    QJsonArray dispatched;
    QJsonArray failed;
    QJsonArray held;
    auto endPass = [&](const QString &message) {
        error = message;
        if (beforeFailure)
            *beforeFailure = dispatchResult(dispatched, failed, held);
        return QJsonObject();
    };

    // Jobs an earlier pass archived without recording them are recorded
    // first.
    QString carryError;
    if (!recordFinishedDispatches(workspace, carryError))
        qWarning("%s", qUtf8Printable(errorLine(carryError)));

    const QList<ListedJobFile> files = listedJobFiles(root, QStringLiteral("processing"), ListedQueues::PrintSpool);
    // What earlier passes left under way; entries of jobs that are no longer
    // in processing are dropped.
    RenderJournal journal(workspace, RenderJournal::Kind::Dispatch);
    if (!journal.loadForPass(files, error))
        return {};
    QString ignored;

    // What the pass record will say is noted before the move that makes it
    // true, so that a kill after the move still leaves the job on record; the
    // move renames the file at `trackedPath`. False when the journal cannot
    // take it: the job is then left where it is and the pass ends.
    QString journalError;
    auto note = [&](const QString &list, const QJsonObject &summary, const QString &trackedPath) {
        RenderJournal::Finished finished;
        finished.list = list;
        finished.job = summary;
        finished.trackedPath = trackedPath;
        finished.identity = payloadIdentityOf(trackedPath);
        journal.finished().append(finished);
        if (journal.save(journalError))
            return true;
        journal.finished().removeLast();
        journal.save(ignored);
        return false;
    };
    // After the move: the outcome noted last names the job's new place, or
    // is withdrawn when the job did not move. The job's entry goes once the
    // job left processing.
    auto settle = [&](bool moved, bool left, const QJsonObject &summary, const QString &entryName) {
        RenderJournal::Finished finished = journal.finished().takeLast();
        if (moved) {
            finished.job = summary;
            finished.moved = true;
            journal.finished().append(finished);
        }
        if (left && !entryName.isEmpty())
            journal.remove(entryName);
        journal.save(ignored);
    };

    enum class Step { Next, EndPass };
    QString passError;
    // Writes the sidecar as the route's action left it and archives the job
    // to done, or to error when the action failed. `printedIdentity` is the
    // identity of the file the spooler took (none: no spooler took one).
    auto finish = [&](QJsonObject job, QJsonObject sidecar, const QString &route, bool actionOk,
                      const QString &actionError, const QString &entryName, const QString &printedIdentity) {
        const QString path = jsonText(job.value(QLatin1String("path")));
        QString writeError;
        if (!writeJsonObjectFile(workspace, path, sidecar, writeError)) {
            passError = QStringLiteral("could not write dispatch metadata for print-spool job '%1': %2")
                            .arg(path, writeError);
            return Step::EndPass;
        }
        const QString target = actionOk ? QStringLiteral("done") : QStringLiteral("error");
        QJsonObject summary = job;
        if (actionOk)
            markDispatched(summary, sidecar, route);
        else
            markFailed(summary, actionError);
        if (!note(actionOk ? QStringLiteral("dispatchedJobs") : QStringLiteral("failedJobs"), summary,
                  payloadPathOf(sidecar))) {
            passError = journalError;
            return Step::EndPass;
        }
        QJsonArray setAside;
        MoveOutcome outcome = MoveOutcome::Moved;
        QString moveError;
        // The spooler took the file that was checked. When the payload's name
        // no longer leads to that file (something else was put there, or it
        // is gone), the job is done all the same, archived without whatever
        // lies at the name now; so is one whose payload cannot travel.
        const bool printed = actionOk && !printedIdentity.isEmpty();
        const QString payloadPath = payloadPathOf(sidecar);
        const QString replaced = replacedPayloadText(payloadPath, jsonText(sidecar.value(QLatin1String("printerName"))));
        bool moved = false;
        if (printed && !RenderJournal::sameIdentity(printedIdentity, payloadIdentityOf(payloadPath))) {
            moved = moveFileAloneToState(root, job, target, QStringLiteral("warning"), replaced);
            if (moved) {
                setAside.append(job);
                outcome = MoveOutcome::SetAside;
            } else if (!QFileInfo::exists(path)) {
                moved = true;
                outcome = MoveOutcome::Gone;
            }
        } else {
            moved = moveOrSetAside(root, job, target, moveError, &setAside, outcome, nullptr,
                                   printed ? target : QStringLiteral("error"));
        }
        if (!moved) {
            settle(false, false, summary, entryName);
            passError = QStringLiteral("could not move print-spool job '%1' to %2.").arg(path, target);
            return Step::EndPass;
        }
        if (outcome == MoveOutcome::Gone) {
            settle(false, true, summary, entryName);
            return Step::Next;
        }
        if (outcome == MoveOutcome::SetAside && printed) {
            const QJsonObject aside = setAside.first().toObject();
            summary.insert(QStringLiteral("path"), aside.value(QLatin1String("path")));
            summary.insert(QStringLiteral("fileName"), aside.value(QLatin1String("fileName")));
            summary.insert(QStringLiteral("warning"), replaced);
            settle(true, true, summary, entryName);
            dispatched.append(summary);
            qWarning("%s", qUtf8Printable(errorLine(QStringLiteral("print-spool job '%1': %2")
                                                        .arg(jsonText(summary.value(QLatin1String("path"))), replaced))));
            return Step::Next;
        }
        if (outcome == MoveOutcome::SetAside) {
            // The payload could not travel (it left the workspace or vanished).
            QJsonObject aside = setAside.first().toObject();
            markFailed(aside, actionOk ? jsonText(aside.value(QLatin1String("error"))) : actionError);
            journal.finished().last().list = QStringLiteral("failedJobs");
            settle(true, true, aside, entryName);
            failed.append(aside);
            return Step::Next;
        }
        summary.insert(QStringLiteral("path"), job.value(QLatin1String("path")));
        summary.insert(QStringLiteral("fileName"), job.value(QLatin1String("fileName")));
        settle(true, true, summary, entryName);
        (actionOk ? dispatched : failed).append(summary);
        return Step::Next;
    };
    // A job whose submission was under way when an earlier server ended: it
    // may have printed, so it waits in hold for an operator.
    auto hold = [&](QJsonObject job, const RenderJournal::Entry &entry, const QString &payloadPath) {
        const QString path = jsonText(job.value(QLatin1String("path")));
        const QString printer = jsonText(entry.details.value(QLatin1String("printer")));
        const QString heldAt = utcNowText();
        const QString reason = possiblyPrintedReason(entry);
        QJsonObject summary = job;
        summary.insert(QStringLiteral("state"), QStringLiteral("hold"));
        summary.insert(QStringLiteral("heldAt"), heldAt);
        summary.insert(QStringLiteral("reason"), reason);
        summary.insert(QStringLiteral("mayHavePrinted"), true);
        summary.insert(QStringLiteral("worker"), QStringLiteral("printSpoolDispatch"));
        summary.insert(QStringLiteral("dispatchRoute"), kOfficialDriver);
        summary.insert(QStringLiteral("printerName"), printer);
        summary.insert(QStringLiteral("dispatchStartedAt"), entry.startedAt);
        summary.insert(QStringLiteral("error"), possiblyPrintedText(summary, path));
        // The sidecar takes the mark into hold, so that it reads as held
        // there; a sidecar that cannot be rewritten is held all the same.
        QJsonObject marked;
        QString markError;
        if (readJsonObjectFile(path, marked, markError)) {
            marked.insert(QStringLiteral("heldAt"), heldAt);
            marked.insert(QStringLiteral("reason"), reason);
            marked.insert(QStringLiteral("dispatchStartedAt"), entry.startedAt);
            writeJsonObjectFile(workspace, path, marked, markError);
        }
        if (!note(QStringLiteral("heldJobs"), summary, payloadPath)) {
            passError = journalError;
            return Step::EndPass;
        }
        QJsonArray setAside;
        MoveOutcome outcome = MoveOutcome::Moved;
        QString moveError;
        if (!moveOrSetAside(root, job, QStringLiteral("hold"), moveError, &setAside, outcome)) {
            settle(false, false, summary, entry.fileName);
            passError = QStringLiteral("could not move print-spool job '%1' to hold.").arg(path);
            return Step::EndPass;
        }
        if (outcome == MoveOutcome::Gone) {
            settle(false, true, summary, entry.fileName);
            return Step::Next;
        }
        const QJsonObject moved = outcome == MoveOutcome::SetAside ? setAside.first().toObject() : job;
        const QString now = jsonText(moved.value(QLatin1String("path")));
        summary.insert(QStringLiteral("state"),
                       outcome == MoveOutcome::SetAside ? QStringLiteral("error") : QStringLiteral("hold"));
        summary.insert(QStringLiteral("path"), now);
        summary.insert(QStringLiteral("fileName"), moved.value(QLatin1String("fileName")));
        if (outcome == MoveOutcome::SetAside)
            summary.remove(QStringLiteral("mayHavePrinted"));
        summary.insert(QStringLiteral("error"), possiblyPrintedText(summary, now));
        settle(true, true, summary, entry.fileName);
        qWarning("%s", qUtf8Printable(errorLine(jsonText(summary.value(QLatin1String("error"))))));
        // On record as it is held, not only when the pass ends; when the
        // record fails, the pass record names it (or a later pass carries it).
        QString recordError;
        if (dispatchOperationState(workspace, dispatchResult({}, {}, QJsonArray{summary}), recordError).isEmpty()) {
            held.append(summary);
            return Step::Next;
        }
        journal.finished().removeIf([&](const RenderJournal::Finished &f) {
            return f.moved && f.list == QLatin1String("heldJobs") && f.job == summary;
        });
        journal.save(ignored);
        return Step::Next;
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

        QString message;
        QJsonObject sidecar;
        const bool readable = readJsonObjectFile(path, sidecar, message);
        const QString payloadPath = readable ? payloadPathOf(sidecar) : QString();
        const QString identity = payloadIdentityOf(payloadPath);
        // The mark the pass writes into the sidecar before the spooler starts;
        // every move out of processing drops it, so a sidecar carries it only
        // while the stay that started a submission lasts.
        const QJsonObject attempt = readable ? sidecar.value(kDispatchAttemptKey).toObject() : QJsonObject();
        const QString attemptStartedAt = jsonText(attempt.value(QLatin1String("startedAt")));

        // A submission an earlier pass started for this very job: the one the
        // sidecar's mark names, or, for an entry of an older server, the one
        // for its payload.
        if (const RenderJournal::Entry *found = journal.find(fileName)) {
            const RenderJournal::Entry entry = *found;
            // An entry noted since sidecars are marked belongs to a sidecar
            // only through its mark: without one, its submission never started
            // (the mark comes before the spooler) or the sidecar is a new job.
            const bool marking = entry.details.value(kSidecarMarked).toBool();
            const bool sameAttempt = attempt.isEmpty()
                ? !marking && RenderJournal::sameIdentity(entry.identity, identity)
                : entry.startedAt == attemptStartedAt;
            if (!sameAttempt) {
                journal.remove(fileName); // a new job under an old name
            } else if (entry.state == kSubmitted) {
                const QJsonObject details = entry.details;
                if (finish(job, details.value(QLatin1String("sidecar")).toObject(),
                           jsonText(details.value(QLatin1String("route"))),
                           details.value(QLatin1String("accepted")).toBool(),
                           jsonText(details.value(QLatin1String("error"))), fileName, entry.identity)
                    == Step::EndPass)
                    return endPass(passError);
                continue;
            } else {
                if (hold(job, entry, payloadPath) == Step::EndPass)
                    return endPass(passError);
                continue;
            }
        }
        // Marked as sent in this stay in processing, but no journal entry
        // tells how the submission ended (the journal was removed or lost):
        // it may have printed.
        if (!attempt.isEmpty()) {
            RenderJournal::Entry entry;
            entry.fileName = fileName;
            entry.identity = identity;
            entry.jobId = jsonText(job.value(QLatin1String("jobId")));
            entry.state = kDispatching;
            entry.startedAt = attemptStartedAt;
            entry.details = attempt;
            entry.details.remove(QStringLiteral("startedAt"));
            if (hold(job, entry, payloadPath) == Step::EndPass)
                return endPass(passError);
            continue;
        }

        // Checks: a job that fails them goes to the error folder unchanged,
        // with the payload beside its sidecar so that a retry finds it there;
        // a sidecar whose payload cannot travel goes alone.
        bool checked = validateProcessingJob(job, message) && readable;
        const QString route = checked ? printSpoolOutputRoute(sidecar) : QString();
        if (checked && !knownRoute(route)) {
            message = QStringLiteral("unsupported print-spool output route '%1'.").arg(route);
            checked = false;
        }
        if (!checked) {
            QJsonObject summary = job;
            markFailed(summary, message);
            if (!note(QStringLiteral("failedJobs"), summary, path))
                return endPass(journalError);
            bool moved = false;
            if (payloadPath.isEmpty()) {
                moved = moveFileAloneToError(root, job, message);
            } else {
                MoveOutcome outcome = MoveOutcome::Moved;
                QString moveError;
                moved = moveOrSetAside(root, job, QStringLiteral("error"), moveError, nullptr, outcome);
                if (moved && outcome == MoveOutcome::Gone) {
                    settle(false, true, summary, QString());
                    continue;
                }
            }
            if (!moved) {
                settle(false, false, summary, QString());
                return endPass(QStringLiteral("could not move print-spool job '%1' to error.").arg(path));
            }
            summary.insert(QStringLiteral("path"), job.value(QLatin1String("path")));
            summary.insert(QStringLiteral("fileName"), job.value(QLatin1String("fileName")));
            settle(true, true, summary, QString());
            failed.append(summary);
            continue;
        }

        QString readError;
        if (!readJsonObjectFile(path, sidecar, readError)) {
            return endPass(QStringLiteral("could not write dispatch metadata for print-spool job '%1': %2")
                               .arg(path, readError));
        }
        sidecar.insert(QStringLiteral("dispatchRoute"), route);

        bool actionOk = true;
        QString actionError;
        QString entryName;
        if (route == kOfficialDriver) {
            const QString printer = officialDriverPrinterName(sidecar);
            if (printer.isEmpty()) {
                sidecar.insert(QStringLiteral("dispatchStatus"), QStringLiteral("ready-for-official-driver"));
            } else if (payloadPath.isEmpty() || !QFileInfo::exists(payloadPath)) {
                actionOk = false;
                actionError = QStringLiteral("official-driver dispatch payload is missing.");
            } else {
                if (!spooler) {
                    if (!platformSpooler)
                        platformSpooler = createPlatformPrintSpooler();
                    spooler = platformSpooler.get();
                }
                // Noted before the spooler is started: after a kill the job
                // is known to have been under way.
                RenderJournal::Entry entry;
                entry.fileName = fileName;
                entry.identity = identity;
                entry.jobId = jsonText(job.value(QLatin1String("jobId")));
                // The sidecar is marked as well (below).
                entry.details.insert(kSidecarMarked, true);
                entry.state = kDispatching;
                entry.startedAt = utcNowText();
                entry.details.insert(QStringLiteral("printer"), printer);
                entry.details.insert(QStringLiteral("runner"), QStringLiteral("%1 (process %2)")
                                                                   .arg(runnerName())
                                                                   .arg(QCoreApplication::applicationPid()));
                journal.put(entry);
                if (!journal.save(journalError)) {
                    journal.remove(fileName);
                    journal.save(ignored);
                    return endPass(journalError);
                }
                // And marked in the sidecar itself, flushed as well: a later
                // pass holds the job as possibly printed even when the
                // journal is gone.
                QJsonObject attemptMark = entry.details;
                attemptMark.remove(kSidecarMarked);
                attemptMark.insert(QStringLiteral("startedAt"), entry.startedAt);
                sidecar.insert(kDispatchAttemptKey, attemptMark);
                QString markError;
                if (!writeSidecarFlushed(workspace, path, sidecar, markError)) {
                    journal.remove(fileName);
                    journal.save(ignored);
                    return endPass(QStringLiteral("could not write dispatch metadata for print-spool job '%1': %2")
                                       .arg(path, markError));
                }
                QString printedIdentity;
                actionOk = submitOfficialDriverPrintJob(*spooler, root.absolutePath(), sidecar, printer, payloadPath,
                                                        actionError, &printedIdentity);
                if (actionOk)
                    addDispatchMembers(sidecar, route);
                // How it ended, so that a later pass archives the job as it
                // is without sending it again; a save that fails keeps the
                // journal in memory.
                entry.state = kSubmitted;
                entry.details.insert(QStringLiteral("sidecar"), sidecar);
                entry.details.insert(QStringLiteral("route"), route);
                entry.details.insert(QStringLiteral("accepted"), actionOk);
                entry.details.insert(QStringLiteral("error"), actionError);
                if (!printedIdentity.isEmpty())
                    entry.identity = printedIdentity;
                journal.put(entry);
                journal.save(ignored);
                entryName = fileName;
                if (finish(job, sidecar, route, actionOk, actionError, entryName, actionOk ? printedIdentity : QString())
                    == Step::EndPass)
                    return endPass(passError);
                continue;
            }
        } else {
            sidecar.insert(QStringLiteral("dispatchStatus"), QStringLiteral("ready-for-rip"));
        }
        if (actionOk)
            addDispatchMembers(sidecar, route);
        if (finish(job, sidecar, route, actionOk, actionError, entryName, QString()) == Step::EndPass)
            return endPass(passError);
    }
    return dispatchResult(dispatched, failed, held);
}

} // namespace orvo::server
