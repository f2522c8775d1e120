/*
 * Writes a workspace's state file, appends events to its job log as one JSON object per line, and
 * answers queries over that log. Appends go through an opened folder handle, while queries first
 * bring the workspace's JobLogIndex up to date, visit matching lines newest first until the limit
 * is met, then turn the result back to oldest first. Callers can ask whether the index is far
 * behind and have it caught up in short event loop steps, which end by running the waiting
 * callbacks. Those callbacks carry no result, so a read error shows up in the query made
 * afterwards.
 */
#include "server/JobLog.h"

#include "server/FolderHandles.h"
#include "server/JobLogIndex.h"
#include "server/PassGate.h"
#include "server/ServerCommon.h"
#include "server/Workspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTimer>

#include <limits>
#include <map>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace orvo::server {

namespace {

// Used for error texts and for the check in jobLogWritable; the append itself goes through the
// folder handle instead of this path.
QString logPath(const QString &workspace)
{
    return QDir(workspace).filePath(QStringLiteral("logs/jobs.jsonl"));
}

// Record keys that appendJobLog copies into the log line when present. All are written as arrays
// except "queuedJob", which is a single object.
const char *const kJobArrays[] = {"incomingJobs", "queuedJob", "claimedJobs", "processedJobs",
                                  "renderedJobs", "dispatchedJobs", "waitingJobs", "completedJobs",
                                  "failedJobs", "prioritizedJobs", "pausedJobs", "resumedJobs",
                                  "deletedJobs", "duplicatedJobs", "retriedJobs", "reprintedJobs",
                                  "canceledJobs", "heldJobs", "alreadySpooledJobs"};
const char *const kTextKeys[] = {"jobIdFilter", "cancelReason", "pauseReason", "deleteReason",
                                 "newJobId", "priority"};

// Narrows a 64-bit count for the int out-parameters: 3000000000 becomes 2147483647 instead of
// wrapping to a negative number.
int clampedCount(qint64 count)
{
    return int(std::min<qint64>(count, std::numeric_limits<int>::max()));
}

QString logNotRegularText(const QString &path)
{
    return QStringLiteral("could not write job log: '%1' is not a regular file with a single link; "
                          "a link, hard link, FIFO or device there is never written to.")
        .arg(QDir::toNativeSeparators(path));
}

// The index of the workspace's log, brought up to date.
JobLogIndex *updatedIndex(const QString &workspace, QString &error)
{
    // Progress::More counts as failure here just like an error, so callers get an index only when
    // it is fully up to date.
    JobLogIndex &index = jobLogIndex(workspace);
    return index.update(-1, error) == JobLogIndex::Progress::Done ? &index : nullptr;
}

} // namespace

bool writeStateFile(const QString &workspace, const QJsonObject &state, QString &error)
{
    const QString target = QDir(workspace).filePath(QStringLiteral("server-state.json"));
    QByteArray bytes;
    // The bytes are complete before the target is touched, since the write below needs the lambda
    // to have filled them.
    PassGate::instance().computeServing([&] { bytes = indentedJson(state); });
    switch (writeFileThroughTemporary(target, bytes, true)) {
    case WriteResult::Ok:
        return true;
    case WriteResult::OpenFailed:
        error = QStringLiteral("could not write server state file.");
        return false;
    case WriteResult::WriteFailed:
        error = QStringLiteral("could not write server state data.");
        return false;
    // Leaves the switch for the shared ending below, so the function returns a value on every path
    // without a default case.
    case WriteResult::FinalizeFailed:
        break;
    }
    error = QStringLiteral("could not finalize server state file.");
    return false;
}

bool appendJobLog(const QString &workspace, const QJsonObject &record, const QString &eventType,
                  QString &error)
{
    // Only into the real logs folder of the workspace, opened without
    // following a link and written through, never by its name.
    orvo::files::FolderError folderError = orvo::files::FolderError::None;
    QString problem;
    WorkspaceFolder logs;
    if (!logs.open(workspace, QStringLiteral("logs"), &problem, &folderError)) {
        error = QStringLiteral("could not write job log.");
        // Only a folder that leads outside the workspace adds the detailed problem and is
        // reported; other open failures keep the short text.
        if (leadsOutside(folderError)) {
            error += QLatin1Char(' ') + problem;
            reportOnce(error);
        }
        return false;
    }
    QJsonObject line;
    line.insert(QStringLiteral("format"), QStringLiteral("ORVO_LABEL_SERVER_LOG_ENTRY"));
    line.insert(QStringLiteral("schemaVersion"), QStringLiteral("1.0"));
    line.insert(QStringLiteral("eventType"), eventType);
    line.insert(QStringLiteral("createdAt"), utcNowText());
    line.insert(QStringLiteral("workspace"), jsonText(record.value(QLatin1String("workspace"))));
    line.insert(QStringLiteral("mode"), jsonText(record.value(QLatin1String("mode"))));
    line.insert(QStringLiteral("status"), jsonText(record.value(QLatin1String("status"))));
    // A missing or non-object value becomes an empty object, so the line has a "queues" object in
    // either case.
    line.insert(QStringLiteral("queues"), record.value(QLatin1String("queues")).toObject());
    for (const char *key : kJobArrays) {
        const QLatin1String name(key);
        if (!record.contains(name))
            continue;
        // Reading this one with toArray() would turn the object into an empty array and lose the
        // job.
        if (name == QLatin1String("queuedJob"))
            line.insert(name, record.value(name).toObject());
        else
            line.insert(name, record.value(name).toArray());
    }
    for (const char *key : kTextKeys) {
        const QLatin1String name(key);
        if (record.contains(name))
            line.insert(name, jsonText(record.value(name)));
    }
    // A failed worker pass names the worker and its error.
    if (eventType == QLatin1String("server.workerError")) {
        line.insert(QStringLiteral("worker"), jsonText(record.value(QLatin1String("worker"))));
        line.insert(QStringLiteral("error"), jsonText(record.value(QLatin1String("error"))));
    }
    // One write per line, so that a line of another writer cannot fall
    // inside it; never into a link, FIFO or device at the log's name.
    QByteArray bytes;
    PassGate::instance().computeServing([&] { bytes = compactJson(line); });
    bytes.append('\n');
    const QString path = logPath(workspace);
    switch (appendFileAt(logs, QStringLiteral("jobs.jsonl"), bytes)) {
    case orvo::files::AppendResult::Ok:
        return true;
    // Of the append failures, only this one is also reported, as it comes from what sits at the
    // log's name.
    case orvo::files::AppendResult::NotRegular:
        error = logNotRegularText(path);
        reportOnce(error);
        return false;
    case orvo::files::AppendResult::OpenFailed:
        error = QStringLiteral("could not write job log.");
        return false;
    case orvo::files::AppendResult::WriteFailed:
        break;
    }
    error = QStringLiteral("could not append job log entry.");
    return false;
}

// True means that nothing at the log's path is of a refused kind. A log that does not exist yet
// passes, and permissions are not tested, so an append can still fail.
bool jobLogWritable(const QString &workspace, QString &error)
{
    const QString path = logPath(workspace);
#ifdef Q_OS_UNIX
    struct stat entry;
    // lstat looks at the link itself, so a symbolic link shows up as not regular; stat would
    // describe its target. A link count of 2 means the same file has another name, through which
    // the append would show up elsewhere.
    if (::lstat(QFile::encodeName(path).constData(), &entry) == 0
        && (!S_ISREG(entry.st_mode) || entry.st_nlink > 1)) {
        error = logNotRegularText(path);
        return false;
    }
#else
    const QFileInfo entry(path);
    // The link test comes first because exists() follows links: a link with a missing target would
    // otherwise pass as a log not yet created.
    if (entry.isSymLink() || (entry.exists() && !entry.isFile())) {
        error = logNotRegularText(path);
        return false;
    }
#endif
    return true;
}

// A limit of 0 or less keeps every match. With matches A, B, C from oldest to newest and a limit
// of 2, the visitor takes C, then B, and stops; the result is B, C.
QJsonArray jobLogEntries(const QString &workspace, int limit, const QString &eventType,
                         const QString &jobId, QString &error, int *skippedLines)
{
    if (skippedLines)
        *skippedLines = 0;
    JobLogIndex *index = updatedIndex(workspace, error);
    if (!index)
        return {};
    // Only the lines that can match are read, newest first, and only as
    // many as the limit keeps.
    const JobLogIndex::Lines lines = !jobId.isEmpty()       ? JobLogIndex::Lines::OfJob
                                     : !eventType.isEmpty() ? JobLogIndex::Lines::OfEventType
                                                            : JobLogIndex::Lines::All;
    const QString key = !jobId.isEmpty() ? jobId : eventType;
    QList<QJsonObject> newestFirst;
    const bool read = index->visitNewestFirst(lines, key, [&](const QJsonObject &entry) {
        // With both filters given, the index selects by job and the event type is tested here.
        // Returning true goes on to the next line without counting this one towards the limit.
        if (!eventType.isEmpty() && jsonText(entry.value(QLatin1String("eventType"))) != eventType)
            return true;
        newestFirst.append(entry);
        return limit <= 0 || newestFirst.size() < limit;
    }, error);
    // Entries gathered before a failed read are dropped, so a caller never gets a partial list
    // along with an error.
    if (!read)
        return {};
    QJsonArray result;
    for (auto it = newestFirst.crbegin(); it != newestFirst.crend(); ++it)
        result.append(*it);
    // This is the index's count for the log, not one narrowed by the filters or the limit.
    if (skippedLines)
        *skippedLines = clampedCount(index->skippedLines());
    return result;
}

bool jobLogTotals(const QString &workspace, JobLogTotals &totals, QString &error)
{
    totals = JobLogTotals();
    JobLogIndex *index = updatedIndex(workspace, error);
    if (!index)
        return false;
    totals.entries = index->entryCount();
    totals.skippedLines = index->skippedLines();
    totals.eventsByType = index->eventTypeCounts();
    return true;
}

QJsonArray jobLogActivity(const QString &workspace, int limit, const QString &jobId, qint64 &total,
                          QString &error, int *skippedLines)
{
    total = 0;
    if (skippedLines)
        *skippedLines = 0;
    JobLogIndex *index = updatedIndex(workspace, error);
    if (!index)
        return {};
    // Taken from the index before the visit, so it is not cut down by the limit and callers can
    // tell how many items exist beyond those returned.
    total = index->activityItemCount(jobId);
    // Items of the newest entries first; within an entry in its own order.
    QList<QList<QJsonObject>> newestFirst;
    // Counts items, not entries, because one entry can name several jobs. Whole entries are kept,
    // so this may pass the limit: with a limit of 5, entries of 3 and then 4 items give 7, and the
    // final trim drops the 2 oldest.
    qint64 kept = 0;
    const JobLogIndex::Lines lines = jobId.isEmpty() ? JobLogIndex::Lines::All : JobLogIndex::Lines::OfJob;
    const bool read = index->visitNewestFirst(lines, jobId, [&](const QJsonObject &entry) {
        QString timestamp = jsonText(entry.value(QLatin1String("createdAt")));
        // Server lines carry their time as "createdAt"; other writers use "timestamp".
        if (timestamp.isEmpty())
            timestamp = jsonText(entry.value(QLatin1String("timestamp")));
        const QString eventType = jsonText(entry.value(QLatin1String("eventType")));
        QList<QJsonObject> items;
        forEachActivityJob(entry, jobId, [&](const QJsonObject &job) {
            QJsonObject item;
            item.insert(QStringLiteral("timestamp"), timestamp);
            item.insert(QStringLiteral("eventType"), eventType);
            item.insert(QStringLiteral("jobId"), jsonText(job.value(QLatin1String("jobId"))));
            item.insert(QStringLiteral("state"), jsonText(job.value(QLatin1String("state"))));
            item.insert(QStringLiteral("queue"), jsonText(job.value(QLatin1String("queue"))));
            item.insert(QStringLiteral("fileName"), jsonText(job.value(QLatin1String("fileName"))));
            items.append(item);
        });
        kept += items.size();
        if (!items.isEmpty())
            newestFirst.append(items);
        return limit <= 0 || kept < limit;
    }, error);
    if (!read)
        return {};
    QJsonArray all;
    // Only the entries are reversed; the items inside each one keep their order.
    for (auto it = newestFirst.crbegin(); it != newestFirst.crend(); ++it) {
        for (const QJsonObject &item : *it)
            all.append(item);
    }
    if (skippedLines)
        *skippedLines = clampedCount(index->skippedLines());
    return limitedLogEntries(all, limit);
}

// Keeps the last entries, which are the newest in an oldest-first list: 7 entries with a limit of
// 5 start at index 2. A limit of 0 or less returns all of them.
QJsonArray limitedLogEntries(const QJsonArray &entries, int limit)
{
    if (limit <= 0 || limit >= entries.size())
        return entries;
    QJsonArray tail;
    for (qsizetype i = entries.size() - limit; i < entries.size(); ++i)
        tail.append(entries.at(i));
    return tail;
}

// The field is left out when nothing was skipped, so its presence alone signals skipped lines.
void addSkippedLogLines(QJsonObject &document, int skippedLines)
{
    if (skippedLines > 0)
        document.insert(QStringLiteral("skippedLogLines"), skippedLines);
}

// Only measures the lag and does not advance the index. Exactly 2097152 unread bytes still count
// as little enough to read at once.
bool jobLogIndexLags(const QString &workspace)
{
    // Up to this much is read at once; a few milliseconds of work.
    constexpr qint64 kReadAtOnceBytes = 2 * 1024 * 1024;
    return jobLogIndex(workspace).lag() > kReadAtOnceBytes;
}

namespace {

// The callbacks of one catch-up run. An entry in the map means that a run for that workspace is
// under way.
struct IndexRun
{
    std::vector<std::function<void()>> waiting;
};

// The map has no lock. Steps run on the application object's thread, so updateJobLogIndexInSteps
// must be called on that thread too.
std::map<QString, IndexRun> &indexRuns()
{
    static std::map<QString, IndexRun> runs;
    return runs;
}

void indexStep(const QString &workspace)
{
    // A step takes this long at most; the event loop runs between steps.
    constexpr int kStepMs = 10;
    QString ignored;
    // A log that cannot be read answers each waiting query with its error.
    if (jobLogIndex(workspace).update(kStepMs, ignored) == JobLogIndex::Progress::More) {
        // The workspace is captured by value because the caller's string may be gone when the
        // timer fires.
        QTimer::singleShot(0, QCoreApplication::instance(), [workspace] { indexStep(workspace); });
        return;
    }
    const auto found = indexRuns().find(workspace);
    if (found == indexRuns().end())
        return;
    // The callbacks are moved out and the entry erased before any of them runs. A callback may ask
    // for another update, which then starts a new run instead of growing the list being walked
    // here.
    const std::vector<std::function<void()>> waiting = std::move(found->second.waiting);
    indexRuns().erase(found);
    for (const std::function<void()> &done : waiting)
        done();
}

} // namespace

// The callback is not run inside this call, even when the index is already up to date, but later
// from the event loop. An empty callback just starts the catch-up.
void updateJobLogIndexInSteps(const QString &workspace, const std::function<void()> &done)
{
    // Different spellings of one folder must share a run: "/data/x/../w" and "/data/w" both give
    // "/data/w".
    const QString key = QDir::cleanPath(QDir(workspace).absolutePath());
    auto &runs = indexRuns();
    // Must be read before runs[key], which creates the entry and would make each run look started
    // already.
    const bool running = runs.count(key) > 0;
    IndexRun &run = runs[key];
    if (done)
        run.waiting.push_back(done);
    // Only the first caller starts the timer chain; later ones just join the list. Three calls
    // during one run give one chain and three callbacks, in call order.
    if (!running)
        QTimer::singleShot(0, QCoreApplication::instance(), [key] { indexStep(key); });
}

} // namespace orvo::server
