/*
 * Keeps, in one JSON file per kind under the workspace's logs folder, the jobs a pass is working
 * on and the finished outcomes that the job log may not name yet. A journal is loaded, changed in
 * memory and then saved; a save that fails parks it in a process-wide map, and later loads take it
 * from there instead of the file. carryFinishedOutcomes settles old outcomes, drops those the job
 * log already names and hands the rest to a recorder, while forgetRecordedOutcomes takes out what
 * a record holds. Identity texts built from file metadata find a file again under another name,
 * and the sidecar search tells whether a render's output reached the print spool.
 */
#include "server/RenderJournal.h"

#include "server/FolderHandles.h"
#include "server/JobLog.h"
#include "server/ServerCommon.h"
#include "server/Workspace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace orvo::server {

namespace {

// The format text is what load() checks before it believes a file, so a dispatch journal is
// refused where a render journal is expected, and the other way round.
const QString kJournalFormat = QStringLiteral("ORVO_LABEL_SERVER_RENDER_JOURNAL");
const QString kJournalName = QStringLiteral("render-journal.json");
const QString kDispatchJournalFormat = QStringLiteral("ORVO_LABEL_SERVER_DISPATCH_JOURNAL");
const QString kDispatchJournalName = QStringLiteral("dispatch-journal.json");

// Journals that could not be written, by path: used in place of the file
// until a write succeeds.
struct PendingJournal
{
    QList<RenderJournal::Entry> entries;
    QList<RenderJournal::Finished> finished;
};

// A function-local static shared by all journal objects of the process. The free functions below
// build a RenderJournal of their own, so a failed save in one object reaches the next load in
// another only through this map.
QHash<QString, PendingJournal> &pendingJournals()
{
    static QHash<QString, PendingJournal> pending;
    return pending;
}

// Must stay in step with entryFrom: a field written here and not read there is lost at the next
// load and save. Empty or false optional fields are left out, and reading them back gives the same
// defaults.
QJsonObject entryObject(const RenderJournal::Entry &e)
{
    QJsonObject o;
    o.insert(QStringLiteral("fileName"), e.fileName);
    o.insert(QStringLiteral("identity"), e.identity);
    o.insert(QStringLiteral("jobId"), e.jobId);
    o.insert(QStringLiteral("outputPath"), e.outputPath);
    o.insert(QStringLiteral("state"), e.state);
    o.insert(QStringLiteral("startedAt"), e.startedAt);
    if (!e.error.isEmpty())
        o.insert(QStringLiteral("error"), e.error);
    if (e.reported)
        o.insert(QStringLiteral("reported"), true);
    if (!e.details.isEmpty())
        o.insert(QStringLiteral("details"), e.details);
    return o;
}

// Does not reject anything itself: a missing "reported" reads as false and missing "details" as an
// empty object. load() decides afterwards whether the entry is usable.
RenderJournal::Entry entryFrom(const QJsonObject &o)
{
    RenderJournal::Entry e;
    e.fileName = jsonText(o.value(QLatin1String("fileName")));
    e.identity = jsonText(o.value(QLatin1String("identity")));
    e.jobId = jsonText(o.value(QLatin1String("jobId")));
    e.outputPath = jsonText(o.value(QLatin1String("outputPath")));
    e.state = jsonText(o.value(QLatin1String("state")));
    e.startedAt = jsonText(o.value(QLatin1String("startedAt")));
    e.error = jsonText(o.value(QLatin1String("error")));
    e.reported = o.value(QLatin1String("reported")).toBool();
    e.details = o.value(QLatin1String("details")).toObject();
    return e;
}

// The counterpart of finishedFrom. "moved" is written even when false, because an outcome whose
// file move is still unsettled is treated differently by outcomesToCarry and
// forgetRecordedOutcomes.
QJsonObject finishedObject(const RenderJournal::Finished &f)
{
    QJsonObject o;
    o.insert(QStringLiteral("list"), f.list);
    o.insert(QStringLiteral("job"), f.job);
    o.insert(QStringLiteral("identity"), f.identity);
    o.insert(QStringLiteral("moved"), f.moved);
    if (!f.trackedPath.isEmpty())
        o.insert(QStringLiteral("trackedPath"), f.trackedPath);
    return o;
}

RenderJournal::Finished finishedFrom(const QJsonObject &o)
{
    RenderJournal::Finished f;
    f.list = jsonText(o.value(QLatin1String("list")));
    f.job = o.value(QLatin1String("job")).toObject();
    f.identity = jsonText(o.value(QLatin1String("identity")));
    f.moved = o.value(QLatin1String("moved")).toBool();
    f.trackedPath = jsonText(o.value(QLatin1String("trackedPath")));
    return f;
}

} // namespace

// Reads nothing; the lists stay empty until load() is called, and a save() before that would
// remove the journal file as empty.
RenderJournal::RenderJournal(const QString &workspace, Kind kind) : m_workspace(workspace), m_kind(kind) {}

QString RenderJournal::fileName() const
{
    return m_kind == Kind::Dispatch ? kDispatchJournalName : kJournalName;
}

// Empty when the logs folder cannot be resolved, so that no caller gets a path that starts at "/".
QString RenderJournal::path() const
{
    const QString logs = workspaceFolderPath(m_workspace, QStringLiteral("logs"));
    return logs.isEmpty() ? QString() : logs + QLatin1Char('/') + fileName();
}

// Built without workspaceFolderPath, so there is a key even when the logs folder cannot be used,
// which is one of the cases where a journal has to be parked. Made absolute and cleaned so that
// two spellings of a workspace share one key: "/srv/ws/" and "/srv/x/../ws" both give
// "/srv/ws/logs/" plus the file name.
QString RenderJournal::pendingKey() const
{
    return QDir::cleanPath(QDir(m_workspace).absolutePath()) + QStringLiteral("/logs/") + fileName();
}

// These names serve both to search the lines of the job log and to build the carried record, so
// they must equal the list names used in that log.
QStringList RenderJournal::outcomeLists(Kind kind)
{
    if (kind == Kind::Dispatch)
        return {QStringLiteral("dispatchedJobs"), QStringLiteral("failedJobs"), QStringLiteral("heldJobs")};
    return {QStringLiteral("renderedJobs"), QStringLiteral("failedJobs")};
}

// Replaces both lists. True with empty lists means there is no journal; false means a journal may
// exist but cannot be used, and then the lists are empty and must not be taken as "nothing was in
// progress".
bool RenderJournal::load(QString &error)
{
    m_entries.clear();
    m_finished.clear();
    // A journal that could not be written is the one in memory.
    const auto pending = pendingJournals().constFind(pendingKey());
    // Checked before the disk is touched: after a failed save the file may be missing or older
    // than the copy in memory.
    if (pending != pendingJournals().constEnd()) {
        m_entries = pending->entries;
        m_finished = pending->finished;
        return true;
    }
    const bool dispatch = m_kind == Kind::Dispatch;
    // Read through the logs folder opened without following a link.
    WorkspaceFolder logs;
    QString problem;
    if (!logs.open(m_workspace, QStringLiteral("logs"), &problem)) {
        error = QStringLiteral("could not read %1 journal: the logs folder is not a folder of the workspace. %2")
                    .arg(dispatch ? QStringLiteral("dispatch") : QStringLiteral("render"), problem)
                    .trimmed();
        return false;
    }
    const QString name = fileName();
    const QString file = logs.filePath(name);
    // A missing file is the normal state at rest, since save() removes the file once the journal
    // is empty.
    if (!logs.contains(name))
        return true;
    QJsonObject journal;
    QByteArray bytes;
    QString readError;
    // A failed read or broken JSON leaves `journal` an empty object, whose format text is empty
    // and so matches neither kind. The one check below therefore covers unreadable, damaged and
    // wrong-kind files alike.
    if (readRegularFileAt(logs, name, bytes, readError))
        journal = QJsonDocument::fromJson(bytes).object();
    if (journal.value(QLatin1String("format")).toString() != (dispatch ? kDispatchJournalFormat : kJournalFormat)) {
        error = dispatch
            ? QStringLiteral("could not read dispatch journal '%1'. It names the print jobs that were being sent "
                             "to a printer, so no job is dispatched until it is readable: check the jobs in "
                             "print-spool/processing against what the printers printed (move those already "
                             "printed to print-spool/done), then remove the file.").arg(file)
            : QStringLiteral("could not read render journal '%1'. It names the renders that reached the print "
                             "spool, so no job is rendered until it is readable: check the jobs in "
                             "automation/processing against print-spool (move those already spooled to "
                             "automation/done), then remove the file.").arg(file);
        return false;
    }
    for (const QJsonValue &value : journal.value(QLatin1String("jobs")).toArray()) {
        const Entry entry = entryFrom(value.toObject());
        // The file name is the key for find, put, remove and keepOnly; an entry without one could
        // not be addressed.
        if (!entry.fileName.isEmpty())
            m_entries.append(entry);
    }
    for (const QJsonValue &value : journal.value(QLatin1String("finished")).toArray()) {
        const Finished finished = finishedFrom(value.toObject());
        if (!finished.job.isEmpty())
            m_finished.append(finished);
    }
    return true;
}

// Drops entries whose job file is no longer among `files`, compared by bare file name without the
// folder. Finished outcomes are not touched, as their files are expected to have left the folder.
bool RenderJournal::loadForPass(const QList<ListedJobFile> &files, QString &error)
{
    if (!load(error))
        return false;
    QStringList fileNames;
    for (const ListedJobFile &file : files)
        fileNames.append(QFileInfo(file.path).fileName());
    // A save that fails keeps the journal in memory.
    QString ignored;
    // Written only when an entry was dropped, so a pass that changes nothing does not rewrite the
    // file. The result of the save can be ignored because load() would take the pruned journal
    // from memory.
    if (keepOnly(fileNames))
        save(ignored);
    return true;
}

// Writes the whole journal, not a difference, so the object must have been loaded first. On
// success the parked copy is removed; on failure the lists are parked, `error` is set and false is
// returned.
bool RenderJournal::save(QString &error)
{
    const bool dispatch = m_kind == Kind::Dispatch;
    const QString name = fileName();
    const QString logsPath = QDir::cleanPath(QDir(m_workspace).absoluteFilePath(QStringLiteral("logs")));
    auto fail = [&](const QString &problem) {
        // Kept in memory: the next load takes this journal, and the next
        // save writes it.
        pendingJournals().insert(pendingKey(), {m_entries, m_finished});
        // The texts are passed in one arg() call, which replaces the markers in a single step.
        // With chained calls a "%3" inside a folder name would be taken for a marker.
        error = QStringLiteral("could not write %1 journal '%2'. %3%4 until the folder '%5' takes writes again.")
                    .arg(dispatch ? QStringLiteral("dispatch") : QStringLiteral("render"),
                         logsPath + QLatin1Char('/') + name,
                         problem.isEmpty() ? QString() : problem + QLatin1Char(' '),
                         dispatch ? QStringLiteral("No job is dispatched") : QStringLiteral("No job is rendered"),
                         logsPath);
        return false;
    };
    // Written, replaced and removed through the logs folder opened without
    // following a link, never by its name.
    WorkspaceFolder logs;
    QString problem;
    if (!logs.open(m_workspace, QStringLiteral("logs"), &problem))
        return fail(problem);
    // An empty journal is stored as no file at all. When there is no file either, nothing has to
    // be removed and the save succeeds.
    if (isEmpty()) {
        if (logs.contains(name)) {
            if (!removeAt(logs, name))
                return fail(QString());
            flushAt(logs, QString());
        }
        // Needed here too: a parked copy left behind would bring the old entries back at the next
        // load, although the journal is now empty.
        pendingJournals().remove(pendingKey());
        return true;
    }
    QJsonArray jobs;
    for (const Entry &entry : m_entries)
        jobs.append(entryObject(entry));
    QJsonObject journal;
    journal.insert(QStringLiteral("format"), dispatch ? kDispatchJournalFormat : kJournalFormat);
    journal.insert(QStringLiteral("schemaVersion"), QStringLiteral("1.0"));
    journal.insert(QStringLiteral("jobs"), jobs);
    // Left out when there are no outcomes; load() reads the missing key as an empty array.
    if (!m_finished.isEmpty()) {
        QJsonArray finished;
        for (const Finished &f : m_finished)
            finished.append(finishedObject(f));
        journal.insert(QStringLiteral("finished"), finished);
    }
    if (writeFileAt(logs, name, indentedJson(journal), true) != WriteResult::Ok)
        return fail(QString());
    flushAt(logs, name);
    // Only after the write succeeded. As long as a parked copy exists, load() ignores the file, so
    // leaving it would hide this newer journal.
    pendingJournals().remove(pendingKey());
    return true;
}

// The pointer leads into m_entries and holds only until that list is changed; put, remove,
// keepOnly and load may leave it dangling. Null when no entry has the name.
RenderJournal::Entry *RenderJournal::find(const QString &fileName)
{
    for (Entry &entry : m_entries) {
        if (entry.fileName == fileName)
            return &entry;
    }
    return nullptr;
}

// Replaces the whole entry in its place or appends a new one, so repeated calls for one file name
// do not pile up entries. Changes memory only; save() makes it last.
void RenderJournal::put(const Entry &entry)
{
    if (Entry *old = find(entry.fileName))
        *old = entry;
    else
        m_entries.append(entry);
}

void RenderJournal::remove(const QString &fileName)
{
    m_entries.removeIf([&](const Entry &entry) { return entry.fileName == fileName; });
}

// True when at least one entry was dropped, which tells the caller that a save is due. An empty
// `fileNames` drops all entries.
bool RenderJournal::keepOnly(const QStringList &fileNames)
{
    return m_entries.removeIf([&](const Entry &entry) { return !fileNames.contains(entry.fileName); }) > 0;
}

#ifdef Q_OS_UNIX
namespace {

// Inode 52 with 1200 bytes gives "52:1200", and with times "52:1200:1700000000.5" for 5
// nanoseconds. The part after the dot is not padded, so it is no decimal fraction; the text is
// only meant to be compared field by field.
QString identityText(const struct stat &st, bool withTimes)
{
    const QString identity = QStringLiteral("%1:%2").arg(qulonglong(st.st_ino)).arg(qlonglong(st.st_size));
    if (!withTimes)
        return identity;
    return identity + QStringLiteral(":%1.%2").arg(qlonglong(st.st_mtim.tv_sec)).arg(qlonglong(st.st_mtim.tv_nsec));
}

} // namespace
#endif

// Empty when the file cannot be examined, and an empty identity matches nothing in sameIdentity.
// On Unix a link is followed, so the text describes its target. A rename within one file system
// keeps inode, size and modification time, which is why a moved job file can be recognized.
QString RenderJournal::identityOf(const QString &path, bool withTimes)
{
#ifdef Q_OS_UNIX
    struct stat st = {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return identityText(st, withTimes);
#else
    Q_UNUSED(withTimes);
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    // Without an inode, size and modification time in milliseconds stand in, whether or not times
    // were asked for. That gives the two fields sameIdentity needs.
    return QStringLiteral("%1:%2").arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
#endif
}

// Describes the file behind the descriptor even if its name has since been given to another file.
// Always without times, so it is comparable with both forms of identityOf on Unix; elsewhere it is
// empty and matches nothing.
QString RenderJournal::identityOfOpenFile(int descriptor)
{
#ifdef Q_OS_UNIX
    struct stat st = {};
    if (descriptor < 0 || ::fstat(descriptor, &st) != 0)
        return {};
    return identityText(st, false);
#else
    Q_UNUSED(descriptor);
    return {};
#endif
}

// Compares only the leading fields that both texts have. "52:1200" matches "52:1200:1700000000.5"
// because two fields are compared, while "52:1200:1.5" and "52:1200:2.5" differ in the third.
// Fewer than two common fields count as no match.
bool RenderJournal::sameIdentity(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QStringList left = a.split(QLatin1Char(':'));
    const QStringList right = b.split(QLatin1Char(':'));
    const qsizetype fields = qMin(left.size(), right.size());
    return fields >= 2 && left.mid(0, fields) == right.mid(0, fields);
}

// Returns the first match in the directory's own order, or an empty text when the folder, the
// identity or a match is missing. Hidden files are looked at as well, and every name is examined
// until one matches.
QString RenderJournal::fileWithIdentity(const QString &workspace, const QString &folder, const QString &identity)
{
    const QString path = workspaceFolderPath(workspace, folder);
    if (path.isEmpty() || identity.isEmpty())
        return {};
    const QDir dir(path);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted)) {
        if (sameIdentity(identityOf(dir.filePath(name)), identity))
            return dir.filePath(name);
    }
    return {};
}

namespace {

// The list name is part of the key, so the same job under "renderedJobs" and under "failedJobs"
// counts as two outcomes. QJsonObject keeps its keys sorted, so the order in which fields were
// inserted does not matter.
QByteArray outcomeKey(const QString &list, const QJsonObject &job)
{
    return list.toUtf8() + '\n' + compactJson(job);
}

// The keys (outcomeKey) of `outcomes` that a line of the job log names
// exactly as a pass record does. False with `error` set when the log cannot
// be read.
bool namedInJobLog(const QString &workspace, const QList<RenderJournal::Finished> &outcomes,
                   const QStringList &lists, QSet<QByteArray> &named, QString &error)
{
    // Looked up by job id, each id once; jobs without one only among the
    // newest lines (a record stands right after its pass).
    constexpr int kRecentLines = 500;
    // Maps a job id to the positions in `outcomes` that carry it, so several outcomes of one job
    // cost a single search of the log.
    QHash<QString, QList<qsizetype>> byJobId;
    QSet<QByteArray> withoutId;
    for (qsizetype i = 0; i < outcomes.size(); ++i) {
        const QString jobId = jsonText(outcomes.at(i).job.value(QLatin1String("jobId")));
        if (jobId.isEmpty())
            withoutId.insert(outcomeKey(outcomes.at(i).list, outcomes.at(i).job));
        else
            byJobId[jobId].append(i);
    }
    // Every job object in the lists of the lines.
    auto forEachJob = [&](const QJsonArray &lines, const std::function<void(const QString &, const QJsonObject &)> &visit) {
        for (const QJsonValue &line : lines) {
            const QJsonObject entry = line.toObject();
            for (const QString &list : lists) {
                for (const QJsonValue &value : entry.value(list).toArray())
                    visit(list, value.toObject());
            }
        }
    };
    for (auto it = byJobId.constBegin(); it != byJobId.constEnd(); ++it) {
        const QJsonArray lines = jobLogEntries(workspace, 0, QString(), it.key(), error);
        // A failure is told by the text alone, so the caller has to pass `error` in empty.
        if (!error.isEmpty())
            return false;
        forEachJob(lines, [&](const QString &list, const QJsonObject &job) {
            // One line of the log can list several jobs, so the others in it are skipped.
            if (jsonText(job.value(QLatin1String("jobId"))) != it.key())
                return;
            for (const qsizetype i : it.value()) {
                // The whole object must agree, not just the id: a job that failed, was retried and
                // then finished has several outcomes under one id, and an older line must not
                // stand for a newer outcome.
                if (outcomes.at(i).list == list && outcomes.at(i).job == job)
                    named.insert(outcomeKey(list, job));
            }
        });
    }
    if (withoutId.isEmpty())
        return true;
    const QJsonArray lines = jobLogEntries(workspace, kRecentLines, QString(), QString(), error);
    if (!error.isEmpty())
        return false;
    forEachJob(lines, [&](const QString &list, const QJsonObject &job) {
        // Jobs with an id were dealt with by the searches above.
        if (!jsonText(job.value(QLatin1String("jobId"))).isEmpty())
            return;
        const QByteArray key = outcomeKey(list, job);
        if (withoutId.contains(key))
            named.insert(key);
    });
    return true;
}

} // namespace

// Settles and deduplicates the outcomes, removes those the log already names, and puts the rest
// into `carried` by list. True with an empty `carried` means nothing is left to record. False
// means the log could not be read. The carried outcomes stay in the journal, so if the server ends
// before they are recorded the next pass finds them again.
bool RenderJournal::outcomesToCarry(const std::function<bool(Finished &)> &settleUnmoved, QJsonObject &carried,
                                    QString &error)
{
    carried = QJsonObject();
    const QStringList lists = outcomeLists(m_kind);
    bool changed = false;
    // Each outcome once, however often the journal holds it.
    QList<Finished> kept;
    QSet<QByteArray> seen;
    for (Finished &f : m_finished) {
        // An outcome not marked as moved was journaled while the move of its file was still open.
        // The callback decides: false drops the outcome, true keeps it as moved. It gets a
        // reference and may alter the outcome, so the key is built only afterwards.
        if (!f.moved) {
            changed = true;
            if (!settleUnmoved(f))
                continue;
            f.moved = true;
        }
        const QByteArray key = outcomeKey(f.list, f.job);
        if (seen.contains(key)) {
            changed = true;
            continue;
        }
        seen.insert(key);
        kept.append(f);
    }
    // Taken over before the log is read, so that what was settled is kept and saved even when that
    // read fails.
    m_finished = kept;
    QString ignored;
    QSet<QByteArray> named;
    if (!namedInJobLog(m_workspace, m_finished, lists, named, error)) {
        // Not known whether the log names them: all stay, none is carried.
        if (changed)
            save(ignored);
        return false;
    }
    QHash<QString, QJsonArray> byList;
    QList<Finished> waiting;
    for (const Finished &f : std::as_const(m_finished)) {
        // Already in the log, for instance because the server ended after writing the record and
        // before the journal was cleaned up. Dropping it here prevents a second record.
        if (named.contains(outcomeKey(f.list, f.job))) {
            changed = true;
            continue;
        }
        waiting.append(f);
        byList[f.list].append(f.job);
    }
    m_finished = waiting;
    if (changed)
        save(ignored);
    if (waiting.isEmpty())
        return true;
    for (const QString &list : lists) {
        // The other lists are inserted even when empty, "heldJobs" only when it has jobs. One
        // waiting failure of a dispatch gives an empty "dispatchedJobs", a "failedJobs" with one
        // job and no "heldJobs".
        if (byList.contains(list) || list != QLatin1String("heldJobs"))
            carried.insert(list, byList.value(list));
    }
    return true;
}

// False only when `record` fails. A journal that cannot be loaded, one without outcomes and an
// unreadable job log all return true, the last after a report. What `record` wrote is not removed
// here; that is the part of forgetRecordedOutcomes.
bool carryFinishedOutcomes(const QString &workspace, RenderJournal::Kind kind,
                           const std::function<bool(RenderJournal::Finished &)> &settleUnmoved,
                           const std::function<bool(const QJsonObject &, QString &)> &record, QString &error)
{
    RenderJournal journal(workspace, kind);
    const bool dispatch = kind == RenderJournal::Kind::Dispatch;
    QString loadError;
    // The listing must come from the queue that belongs to the kind, since loadForPass drops the
    // entries whose files are not in it.
    if (!journal.loadForPass(listedJobFiles(QDir(workspace), QStringLiteral("processing"),
                                            dispatch ? ListedQueues::PrintSpool : ListedQueues::Automation),
                             loadError)
        || journal.finished().isEmpty())
        return true;
    QJsonObject carried;
    QString logError;
    if (!journal.outcomesToCarry(settleUnmoved, carried, logError)) {
        reportOnce(QStringLiteral("%1 Whether it names the jobs that the %2 journal '%3' keeps is not known, so "
                                  "they stay there and are carried into the job log once it can be read.")
                       .arg(logError, dispatch ? QStringLiteral("dispatch") : QStringLiteral("render"), journal.path()));
        return true;
    }
    // `record` is not called for an empty object, so no blank record is made.
    return carried.isEmpty() || record(carried, error);
}

// Call only once `record` stands in the job log: if the server ended between an earlier call and
// the writing, the outcomes would be in neither place. Does nothing when the journal cannot be
// loaded.
void forgetRecordedOutcomes(const QString &workspace, RenderJournal::Kind kind, const QJsonObject &record)
{
    RenderJournal journal(workspace, kind);
    QString ignored;
    if (!journal.load(ignored) || journal.finished().isEmpty())
        return;
    QSet<QByteArray> named;
    for (const QString &list : RenderJournal::outcomeLists(kind)) {
        for (const QJsonValue &job : record.value(list).toArray())
            named.insert(outcomeKey(list, job.toObject()));
    }
    if (named.isEmpty())
        return;
    // An outcome goes only when list and job agree exactly with the record. One whose move is not
    // settled stays even then, for outcomesToCarry to decide on.
    const qsizetype removed = journal.finished().removeIf(
        [&](const RenderJournal::Finished &f) { return f.moved && named.contains(outcomeKey(f.list, f.job)); });
    // A save that fails keeps the journal in memory without them.
    if (removed > 0)
        journal.save(ignored);
}

// True for a sidecar in any of the searched spool states, so an output that was printed, held or
// deleted counts as spooled too.
bool RenderJournal::outputSpooled(const QString &workspace, const QString &outputPath, const QString &startedAt,
                                  const QString &jobId)
{
    return !spooledSidecars(workspace, outputPath, startedAt, jobId).isEmpty();
}

// Looks through the spool folders for sidecars that name both the output's file name and the
// automation job. The same sidecar can appear under two states if it is moved during the search.
// An `outputPath` without a file name finds nothing.
QList<RenderJournal::SpooledSidecar> RenderJournal::spooledSidecars(const QString &workspace,
                                                                    const QString &outputPath,
                                                                    const QString &startedAt, const QString &jobId)
{
    QList<SpooledSidecar> found;
    const QString outputName = QFileInfo(outputPath).fileName();
    if (outputName.isEmpty())
        return found;
    // Only sidecars written since the render started can name its output
    // (a little earlier allows for a coarse file clock).
    QDateTime since = QDateTime::fromString(startedAt, Qt::ISODateWithMs);
    // A start of 10:00:00 lets a sidecar from 09:59:56 through and skips one from 09:59:54. When
    // `startedAt` cannot be parsed there is no time limit and all sidecars are read.
    if (since.isValid())
        since = since.addSecs(-5);
    for (const char *state : {"incoming", "processing", "done", "error", "hold", "deleted"}) {
        const QString folder = workspaceFolderPath(workspace, QStringLiteral("print-spool/") + QLatin1String(state));
        if (folder.isEmpty())
            continue;
        const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*") + kSidecarSuffix},
                                                               QDir::Files | QDir::Readable, QDir::Unsorted);
        for (const QFileInfo &file : files) {
            if (since.isValid() && file.lastModified() < since)
                continue;
            QJsonObject sidecar;
            QString ignored;
            // A sidecar that cannot be read is passed over and does not end the search, so an
            // empty result is no proof that none exists.
            if (!readJsonObjectFile(file.absoluteFilePath(), sidecar, ignored))
                continue;
            const QString automationJobId =
                jsonText(sidecar.value(QLatin1String("options")).toObject().value(QLatin1String("automationJobId")));
            // Only the file name of the source path is compared, so a different folder part does
            // not prevent a match; the job id tells apart jobs whose outputs have the same name.
            if (QFileInfo(jsonText(sidecar.value(QLatin1String("sourcePath")))).fileName() == outputName
                && automationJobId == jobId)
                found.append({QLatin1String(state), file.absoluteFilePath()});
        }
    }
    return found;
}

} // namespace orvo::server
