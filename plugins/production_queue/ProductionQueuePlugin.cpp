/*
 * Reports the state of a production workspace by looking at the files in its queue folders.
 * queueSpecs is the shared table: prepareWorkspace creates its folders, pendingJobs lists their
 * files, and auditWorkspace turns those files into records through fileObject, then adds totals,
 * stale jobs and recent log entries. prepareWorkspace and processJob both hand back an audit, so
 * processing a job here means taking a new snapshot, not working on that job's file. Nothing is
 * cached between calls except the constant tables.
 */
#include "plugins/production_queue/ProductionQueuePlugin.h"

#include "plugins/automation_common/AutomationCommon.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonValue>

using namespace orvo::plugins;
using namespace orvo::automation;

namespace {

constexpr int kStaleThresholdMinutes = 15;
// Counts non-blank lines, whether or not they parse, so recentLogs may return fewer entries than
// this.
constexpr int kRecentLogLines = 30;
// A job-log line longer than this is read as a line that does not parse.
constexpr qint64 kMaxLogLineBytes = 1024 * 1024;

// Lies inside kLogsFolder. prepareWorkspace creates the folder but not the file, so a new
// workspace has no log yet.
const QString kJobLogPath = QStringLiteral("logs/jobs.jsonl");
const QString kLogsFolder = QStringLiteral("logs");

// Goes by parts of the queue name, so the automation, print-spool and legacy variants are covered
// together. It decides both the queued total and whether a future schedule marks a job as waiting;
// a new queue with one of these words in its name joins in both.
bool isWaitingQueue(const QString &queueName)
{
    return queueName.contains(QLatin1String("incoming")) || queueName.contains(QLatin1String("retry"))
        || queueName.contains(QLatin1String("reprint"));
}

QString isoUtc(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

} // namespace

// Each row holds the queue name, the folder relative to the workspace, the file filters and
// whether it is a processing queue. The order of the rows is the order of folders, jobs and audit
// output. The list is built once, so the returned reference stays valid.
const QList<ProductionQueuePlugin::QueueSpec> &ProductionQueuePlugin::queueSpecs()
{
    static const QStringList jobs{QStringLiteral("*.json"), QStringLiteral("*.orvojob")};
    // Narrower than the jobs filter: in the print-spool folders a .json file without the .job part
    // is neither listed nor counted.
    static const QStringList sidecars{QStringLiteral("*.job.json")};
    static const QList<QueueSpec> specs{
        {"automation.incoming", "automation/incoming", jobs, false},
        {"automation.processing", "automation/processing", jobs, true},
        {"automation.done", "automation/done", jobs, false},
        {"automation.error", "automation/error", jobs, false},
        {"automation.hold", "automation/hold", jobs, false},
        {"automation.deleted", "automation/deleted", jobs, false},
        {"automation.retry", "automation/retry", jobs, false},
        {"automation.reprint", "automation/reprint", jobs, false},
        {"print-spool.incoming", "print-spool/incoming", sidecars, false},
        {"print-spool.processing", "print-spool/processing", sidecars, true},
        {"print-spool.done", "print-spool/done", sidecars, false},
        {"print-spool.error", "print-spool/error", sidecars, false},
        {"print-spool.hold", "print-spool/hold", sidecars, false},
        {"print-spool.deleted", "print-spool/deleted", sidecars, false},
        {"legacy.incoming", "incoming", jobs, false},
        {"legacy.processing", "processing", jobs, true},
        {"legacy.done", "done", jobs, false},
        {"legacy.error", "error", jobs, false},
        {"legacy.retry", "retry", jobs, false},
        {"legacy.reprint", "reprint", jobs, false},
    };
    return specs;
}

// Creates the missing folders and then returns a full audit, so on success the caller also gets
// the summary and any warnings. Existing folders and their files are left as they are.
bool ProductionQueuePlugin::prepareWorkspace(const QString &workspacePath, AutomationResult &result)
{
    result = AutomationResult();
    if (workspacePath.trimmed().isEmpty()) {
        result.errors << QStringLiteral("Production workspace path is required.");
        return false;
    }
    if (!QFileInfo(workspacePath).isDir() && !QDir().mkpath(workspacePath)) {
        result.errors << QStringLiteral("Could not create production workspace.");
        return false;
    }
    QStringList folders;
    for (const QueueSpec &queue : queueSpecs())
        folders << queue.relativePath;
    folders << kLogsFolder;
    const QDir root(workspacePath);
    for (const QString &folder : folders) {
        if (!QDir().mkpath(root.filePath(folder))) {
            result.errors << QStringLiteral("Could not create production folder '%1'.").arg(folder);
            return false;
        }
    }
    // Replaces the whole result. The audit reports success even when it has warnings, so jobs in
    // the error queues do not make the preparation fail.
    result = auditWorkspace(workspacePath);
    return result.success;
}

// Covers the queues in table order, including done, error and deleted, so a caller that wants just
// waiting work has to look at the queue name in the metadata. Newest first applies within one
// queue, not across the whole list.
QList<AutomationJob> ProductionQueuePlugin::pendingJobs(const QString &workspacePath) const
{
    QList<AutomationJob> jobs;
    const QDir root(workspacePath);
    for (const QueueSpec &queue : queueSpecs()) {
        for (const QFileInfo &file : listFilesNewestFirst(root.filePath(queue.relativePath), queue.nameFilters)) {
            AutomationJob job;
            job.id = file.completeBaseName();
            job.inputPath = file.absoluteFilePath();
            job.workspacePath = workspacePath;
            job.metadata.insert(QStringLiteral("queue"), queue.queueName);
            jobs << job;
        }
    }
    return jobs;
}

// Uses just job.workspacePath; the job's input file is neither opened nor moved, and its id is not
// used.
bool ProductionQueuePlugin::processJob(const AutomationJob &job, AutomationResult &result)
{
    result = auditWorkspace(job.workspacePath);
    return result.success;
}

AutomationResult ProductionQueuePlugin::auditWorkspace(const QString &workspacePath)
{
    AutomationResult result;
    result.success = true;
    // Taken once, so file ages and schedules in one audit are measured against the same moment,
    // however long the walk takes.
    const QDateTime auditTime = QDateTime::currentDateTimeUtc();
    const QDir root(workspacePath);
    qint64 queued = 0, processing = 0, errors = 0, held = 0, mayHavePrinted = 0, scheduledWaiting = 0;
    QVariantList queues, staleJobs;
    for (const QueueSpec &queue : queueSpecs()) {
        QVariantList files;
        for (const QFileInfo &file : listFilesNewestFirst(root.filePath(queue.relativePath), queue.nameFilters)) {
            const QJsonObject record = fileObject(file, queue.queueName, auditTime, kStaleThresholdMinutes);
            files << record.toVariantMap();
            if (record.value(QLatin1String("waitingReason")).toString() == QLatin1String("scheduledAtInFuture"))
                ++scheduledWaiting;
            if (record.value(QLatin1String("mayHavePrinted")).toBool())
                ++mayHavePrinted;
            // fileObject sets the stale mark by age alone, so an old file in a done queue carries
            // it too. The queue's flag keeps such files out of the stale list.
            if (queue.processingQueue && record.value(QLatin1String("stale")).toBool()) {
                QVariantMap stale = record.toVariantMap();
                // The copy leaves its queue's file list, so it needs the queue name to show where
                // it came from.
                stale.insert(QStringLiteral("queue"), queue.queueName);
                staleJobs << stale;
            }
        }
        queues << QVariantMap{{QStringLiteral("name"), queue.queueName},
                              {QStringLiteral("path"), queue.relativePath},
                              {QStringLiteral("count"), qint64(files.size())},
                              {QStringLiteral("files"), files}};
        // The four totals are matched by name, independently of each other. Files in done and
        // deleted queues add to none of them but still appear in the queue list with their count.
        if (isWaitingQueue(queue.queueName))
            queued += files.size();
        if (queue.queueName.contains(QLatin1String("processing")))
            processing += files.size();
        if (queue.queueName.contains(QLatin1String("error")))
            errors += files.size();
        if (queue.queueName.endsWith(QLatin1String(".hold")))
            held += files.size();
    }
    // held counts the files in the hold queues, while mayHavePrinted and scheduledWaiting count
    // marked records, so one file can be in two totals.
    const QVariantMap summary{
        {QStringLiteral("workspacePath"), workspacePath},
        {QStringLiteral("generatedAt"), isoUtc(auditTime)},
        {QStringLiteral("queued"), queued},
        {QStringLiteral("processing"), processing},
        {QStringLiteral("errors"), errors},
        {QStringLiteral("held"), held},
        {QStringLiteral("mayHavePrinted"), mayHavePrinted},
        {QStringLiteral("staleProcessing"), qint64(staleJobs.size())},
        {QStringLiteral("scheduledWaiting"), scheduledWaiting},
        {QStringLiteral("staleThresholdMinutes"), kStaleThresholdMinutes},
    };
    result.metadata.insert(QStringLiteral("summary"), summary);
    result.metadata.insert(QStringLiteral("queues"), queues);
    result.metadata.insert(QStringLiteral("staleJobs"), staleJobs);
    result.metadata.insert(QStringLiteral("recentLogs"), recentLogs(workspacePath));
    if (errors > 0)
        result.warnings << QStringLiteral("%1 job(s) are in error queues.").arg(errors);
    if (!staleJobs.isEmpty())
        result.warnings << QStringLiteral("%1 processing job(s) look stale.").arg(staleJobs.size());
    if (mayHavePrinted > 0)
        result.warnings << QStringLiteral("%1 held print(s) may have printed already; check the printer.")
                               .arg(mayHavePrinted);
    if (scheduledWaiting > 0)
        result.warnings << QStringLiteral("%1 scheduled job(s) are waiting for their not-before time.")
                               .arg(scheduledWaiting);
    return result;
}

// Builds the record in two parts: facts from the file system, which are present for any file, and
// values from its JSON, which are added as far as they are found. auditWorkspace reads stale,
// mayHavePrinted and waitingReason back from the record, so these keys have to match on both
// sides.
QJsonObject ProductionQueuePlugin::fileObject(const QFileInfo &file, const QString &queueName,
                                              const QDateTime &auditTime, int staleThresholdMinutes)
{
    QJsonObject record;
    const QDateTime modified = file.lastModified();
    // Negative for a file dated after the audit, which therefore does not count as stale.
    const qint64 ageSeconds = modified.secsTo(auditTime);
    record.insert(QStringLiteral("fileName"), file.fileName());
    record.insert(QStringLiteral("path"), file.absoluteFilePath());
    record.insert(QStringLiteral("sizeBytes"), file.size());
    record.insert(QStringLiteral("lastModified"), isoUtc(modified));
    record.insert(QStringLiteral("ageSeconds"), ageSeconds);
    // Strictly greater: with 15 minutes the limit is 900 seconds, so a file aged 900 is not stale
    // and one aged 901 is.
    record.insert(QStringLiteral("stale"), ageSeconds > qint64(staleThresholdMinutes) * 60);

    QByteArray content;
    // A file that cannot be read keeps its file facts, so it is still listed and counted.
    if (!readBoundedFile(file.absoluteFilePath(), content))
        return record;
    // Content that is not a JSON object gives an empty object here. The lookups below then find
    // nothing, and the record ends up with the file facts alone.
    const QJsonObject job = QJsonDocument::fromJson(content).object();

    if (job.contains(QLatin1String("jobId")))
        record.insert(QStringLiteral("jobId"), jsonText(job.value(QLatin1String("jobId"))));
    // key is the name in the record, keys are the accepted spellings in order of preference, and
    // children are the nested objects searched when the top level has none of them.
    struct Lookup
    {
        const char *key;
        QStringList keys;
        QStringList children;
    };
    // A top-level value wins over a nested one. Among nested ones the order of children comes
    // first: with both print.printerJobId and result.backendJobId present, the one in print is
    // used, although its key is last in the list.
    static const QList<Lookup> lookups{
        {"backendJobId",
         {"backendJobId", "cupsJobId", "windowsJobId", "spoolJobId", "printerJobId"},
         {"print", "printResult", "result", "options", "dispatch"}},
        {"printerName",
         {"printerName", "printer", "destination", "targetPrinter"},
         {"print", "printer", "production", "options", "dispatch"}},
        {"dispatchRoute", {"dispatchRoute"}, {"options", "dispatch"}},
        {"dispatchStatus", {"dispatchStatus"}, {"options", "dispatch"}},
    };
    for (const Lookup &lookup : lookups) {
        QString value = firstStringValue(job, lookup.keys);
        if (value.isEmpty())
            value = firstNestedStringValue(job, lookup.children, lookup.keys);
        if (!value.isEmpty())
            record.insert(QLatin1String(lookup.key), value);
    }
    if (job.contains(QLatin1String("format")))
        record.insert(QStringLiteral("format"), jsonText(job.value(QLatin1String("format"))));
    // A print names the automation job it was rendered for; one that the
    // server held because it may have printed carries the hold's mark until
    // a resume releases it.
    const QString automationJobId =
        jsonText(job.value(QLatin1String("options")).toObject().value(QLatin1String("automationJobId")));
    if (!automationJobId.isEmpty())
        record.insert(QStringLiteral("automationJobId"), automationJobId);
    const QString heldAt = jsonText(job.value(QLatin1String("heldAt")));
    if (!heldAt.isEmpty()) {
        record.insert(QStringLiteral("heldAt"), heldAt);
        record.insert(QStringLiteral("reason"), jsonText(job.value(QLatin1String("reason"))));
        record.insert(QStringLiteral("dispatchStartedAt"), jsonText(job.value(QLatin1String("dispatchStartedAt"))));
        // Compares the times as text, which follows time order as long as both are written in the
        // same ISO form and zone. Held at 10:00 and resumed at 09:00 that day is marked; resumed
        // at 11:00 is not. Without resumedAt, any hold time is greater. The same fields in another
        // queue do not set the mark.
        if (queueName == QLatin1String("print-spool.hold")
            && heldAt > jsonText(job.value(QLatin1String("resumedAt"))))
            record.insert(QStringLiteral("mayHavePrinted"), true);
    }

    // Looks at the top level, then production, then productionTicket.production, and takes the
    // first text that is not blank. One that is found but is not a valid time ends the search; the
    // later places are not tried.
    QString schedule = jsonText(job.value(QLatin1String("scheduledAt"))).trimmed();
    const QJsonObject production = job.value(QLatin1String("production")).toObject();
    if (schedule.isEmpty())
        schedule = jsonText(production.value(QLatin1String("scheduledAt"))).trimmed();
    if (schedule.isEmpty()) {
        const QJsonObject ticket = job.value(QLatin1String("productionTicket")).toObject();
        schedule = jsonText(ticket.value(QLatin1String("production")).toObject().value(QLatin1String("scheduledAt")))
                       .trimmed();
    }
    if (schedule.isEmpty())
        return record;
    // A text without a zone is read as local time; isoUtc then converts it, so the record holds
    // UTC either way.
    QDateTime scheduled = QDateTime::fromString(schedule, Qt::ISODateWithMs);
    if (!scheduled.isValid())
        scheduled = QDateTime::fromString(schedule, Qt::ISODate);
    if (!scheduled.isValid())
        return record;
    const QString scheduledText = isoUtc(scheduled);
    record.insert(QStringLiteral("scheduledAt"), scheduledText);
    // Outside the waiting queues the record gets scheduledAt and no waiting state. A job whose
    // time equals the audit time is no longer waiting; one due 90 seconds later gets
    // secondsUntilReady 90.
    if (isWaitingQueue(queueName) && auditTime < scheduled) {
        record.insert(QStringLiteral("state"), QStringLiteral("waiting"));
        record.insert(QStringLiteral("waitingReason"), QStringLiteral("scheduledAtInFuture"));
        record.insert(QStringLiteral("notBefore"), scheduledText);
        record.insert(QStringLiteral("secondsUntilReady"), auditTime.secsTo(scheduled));
    }
    return record;
}

// The order of keys is the order of preference. A blank value is passed over like a missing one,
// and the result is trimmed; an empty string means that nothing was found.
QString ProductionQueuePlugin::firstStringValue(const QJsonObject &object, const QStringList &keys)
{
    for (const QString &key : keys) {
        const QString value = jsonText(object.value(key)).trimmed();
        if (!value.isEmpty())
            return value;
    }
    return QString();
}

// Tries all keys in one child before moving to the next. A child that is missing or not an object
// becomes an empty object and is passed over.
QString ProductionQueuePlugin::firstNestedStringValue(const QJsonObject &object, const QStringList &children,
                                                      const QStringList &keys)
{
    for (const QString &child : children) {
        const QString value = firstStringValue(object.value(child).toObject(), keys);
        if (!value.isEmpty())
            return value;
    }
    return QString();
}

// Reads the log from the start but holds just the last lines in memory, so the length of the file
// does not matter. Entries come back oldest first, and a missing or unreadable log gives an empty
// list, not an error.
QVariantList ProductionQueuePlugin::recentLogs(const QString &workspacePath)
{
    QVariantList entries;
    QFile file(QDir(workspacePath).filePath(kJobLogPath));
    if (!QFileInfo(file.fileName()).isFile() || !file.open(QIODevice::ReadOnly))
        return entries;
    QList<QByteArray> window;
    while (!file.atEnd()) {
        // The extra byte leaves room for the newline: a line of exactly 1048576 bytes plus its
        // newline is accepted, while a full read without a newline at the end means the line is
        // too long.
        QByteArray line = file.readLine(kMaxLogLineBytes + 1);
        if (line.size() > kMaxLogLineBytes && !line.endsWith('\n')) {
            // Skip the rest of an overlong line; it keeps its slot as a bad line.
            while (!file.atEnd() && !file.readLine(kMaxLogLineBytes + 1).endsWith('\n')) {
            }
            // A lone dash is not valid JSON, so the second loop drops it, but until then it takes
            // one of the window's places.
            line = QByteArrayLiteral("-");
        }
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        window << line;
        if (window.size() > kRecentLogLines)
            window.removeFirst();
    }
    // Parsing waits until the window is final, so at most 30 lines are parsed. If 2 of them are
    // bad, 28 entries are returned; older good lines do not fill the gap.
    for (const QByteArray &line : window) {
        const QJsonObject entry = QJsonDocument::fromJson(line).object();
        if (!entry.isEmpty())
            entries << entry.toVariantMap();
    }
    return entries;
}
