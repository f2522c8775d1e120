/*
 * Turns the job files in the queue folders into JSON summaries and answers listings, filters and
 * counts from them. Nothing is kept between calls: the folders are read anew each time.
 * visibleFiles lists one folder in a fixed order, jobSummary makes an object of a file, and
 * queueJobs joins both queues for one state; the wider listings and filters build on that.
 * sortedLimitedJobs and jobPayloads take such summaries as input, and jobPayloads opens the files
 * again through their "path". queueFileCount only counts directory entries and does not read the
 * jobs.
 */
#include "server/Listings.h"

#include "server/PassGate.h"
#include "server/ServerCommon.h"
#include "server/Workspace.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <algorithm>

namespace orvo::server {

namespace {

// Readable, visible files of a workspace folder (no folders), by name in
// UTF-16 order. A folder that is not a real folder inside the workspace (a
// link to elsewhere) lists nothing.
QFileInfoList visibleFiles(const QDir &workspace, const QString &relative)
{
    const QString folder = workspaceFolderPath(workspace.path(), relative);
    if (folder.isEmpty())
        return {};
    QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Readable, QDir::Unsorted);
    // QString compares code units whatever the locale, so "B.json" comes before "a.json" and
    // "10.json" before "9.json", the same on every machine.
    std::sort(files.begin(), files.end(), [](const QFileInfo &a, const QFileInfo &b) {
        return a.fileName() < b.fileName();
    });
    return files;
}

// A job file's object, read within the bounds of the job file reader.
bool readObject(const QString &path, QJsonObject &object)
{
    // The reader's message is dropped, since the callers here only need to know whether there is
    // an object.
    QString ignored;
    return readJsonObjectFile(path, object, ignored);
}

} // namespace

// The words are also the folder names below each queue, and their order is the order in which
// allJobs lists the jobs.
QStringList queueStateWords()
{
    return {QStringLiteral("incoming"), QStringLiteral("processing"), QStringLiteral("done"),
            QStringLiteral("error"),    QStringLiteral("hold"),       QStringLiteral("deleted"),
            QStringLiteral("retry"),    QStringLiteral("reprint")};
}

QJsonObject jobSummary(const QString &queue, const QString &state, const QFileInfo &file)
{
    QJsonObject summary;
    summary.insert(QStringLiteral("queue"), queue);
    summary.insert(QStringLiteral("state"), state);
    summary.insert(QStringLiteral("fileName"), file.fileName());
    summary.insert(QStringLiteral("path"), file.absoluteFilePath());
    summary.insert(QStringLiteral("sizeBytes"), file.size());
    // UTC at a fixed width, so that sortedLimitedJobs can order these times by comparing their
    // texts.
    summary.insert(QStringLiteral("modifiedAt"), file.lastModified().toUTC().toString(Qt::ISODateWithMs));

    QJsonObject payload;
    // A file that cannot be read as an object is still listed, with the facts about the file
    // alone, so a broken job stays visible.
    if (!readObject(file.absoluteFilePath(), payload))
        return summary;
    static const char *const before[] = {"jobId", "priority", "prioritizedAt", "pausedAt",
                                         "pauseReason", "resumedAt", "deletedAt"};
    static const char *const after[] = {"deleteReason", "duplicatedAt", "duplicatedFromJobId",
                                        "duplicatedFromState"};
    // A member is copied only when the file has it, so an absent one stays distinct from an empty
    // one.
    for (const char *key : before) {
        if (payload.contains(QLatin1String(key)))
            summary.insert(QLatin1String(key), jsonText(payload.value(QLatin1String(key))));
    }
    // Not copied like the others, because the time may lie deeper in the payload.
    const QString scheduledAt = payloadScheduledAt(payload);
    if (!scheduledAt.isEmpty())
        summary.insert(QStringLiteral("scheduledAt"), scheduledAt);
    for (const char *key : after) {
        if (payload.contains(QLatin1String(key)))
            summary.insert(QLatin1String(key), jsonText(payload.value(QLatin1String(key))));
    }
    if (queue != QLatin1String("printSpool"))
        return summary;
    // A print names the job it was rendered for, and a hold its reason.
    const QString automationJobId = sidecarAutomationJobId(payload);
    if (!automationJobId.isEmpty())
        summary.insert(QStringLiteral("automationJobId"), automationJobId);
    for (const char *key : {"heldAt", "reason", "dispatchStartedAt"}) {
        if (payload.contains(QLatin1String(key)))
            summary.insert(QLatin1String(key), jsonText(payload.value(QLatin1String(key))));
    }
    // The folder is checked as well, because a sidecar that has left hold may still carry its
    // "heldAt".
    if (state == QLatin1String("hold") && heldAsPossiblyPrinted(payload))
        summary.insert(QStringLiteral("mayHavePrinted"), true);
    return summary;
}

QString sidecarAutomationJobId(const QJsonObject &sidecar)
{
    // toObject() gives an empty object when "options" is missing or of another type, so that case
    // reads like a missing id.
    return jsonText(sidecar.value(QLatin1String("options")).toObject().value(QLatin1String("automationJobId")));
}

bool heldAsPossiblyPrinted(const QJsonObject &object)
{
    // Held at 10:00 and resumed at 09:00 gives true, since the later hold counts; resumed at
    // 11:00, or at the very same time, gives false.
    const QString heldAt = jsonText(object.value(QLatin1String("heldAt")));
    // Both are UTC times of the same form, so their texts sort as the times do.
    return !heldAt.isEmpty() && heldAt > jsonText(object.value(QLatin1String("resumedAt")));
}

bool printSpoolJobMatches(const QJsonObject &summary, const QString &jobId)
{
    // An empty id is refused first; otherwise it would equal the empty text of a summary that has
    // no "automationJobId".
    if (jobId.isEmpty() || jsonText(summary.value(QLatin1String("queue"))) != QLatin1String("printSpool"))
        return false;
    return jsonText(summary.value(QLatin1String("jobId"))) == jobId
        || jsonText(summary.value(QLatin1String("automationJobId"))) == jobId;
}

QJsonArray queueJobs(const QDir &workspace, const QString &state)
{
    QJsonArray jobs;
    for (const QFileInfo &file : visibleFiles(workspace, QStringLiteral("automation/") + state))
        jobs.append(jobSummary(QStringLiteral("automation"), state, file));
    // Payloads lie in the same folders as their sidecars, so only names with the sidecar suffix
    // are taken as jobs.
    for (const QFileInfo &file : visibleFiles(workspace, QStringLiteral("print-spool/") + state)) {
        if (file.fileName().endsWith(kSidecarSuffix))
            jobs.append(jobSummary(QStringLiteral("printSpool"), state, file));
    }
    return jobs;
}

QJsonArray heldPrints(const QDir &workspace, const QString &jobId)
{
    QJsonArray prints;
    // Finds a print by its own id or by that of the job it was rendered for. An empty `jobId`
    // gives an empty list, not every held print.
    for (const QJsonValue &value : queueJobs(workspace, QStringLiteral("hold"))) {
        if (printSpoolJobMatches(value.toObject(), jobId))
            prints.append(value);
    }
    return prints;
}

QJsonArray incomingJobs(const QDir &workspace) { return queueJobs(workspace, QStringLiteral("incoming")); }
QJsonArray processingJobs(const QDir &workspace) { return queueJobs(workspace, QStringLiteral("processing")); }
QJsonArray holdJobs(const QDir &workspace) { return queueJobs(workspace, QStringLiteral("hold")); }
QJsonArray deletedJobs(const QDir &workspace) { return queueJobs(workspace, QStringLiteral("deleted")); }
QJsonArray retryJobs(const QDir &workspace) { return queueJobs(workspace, QStringLiteral("retry")); }
QJsonArray reprintJobs(const QDir &workspace) { return queueJobs(workspace, QStringLiteral("reprint")); }

QJsonArray allJobs(const QDir &workspace)
{
    QJsonArray jobs;
    // Jobs come out grouped by state, within a state automation before print spool, and within a
    // folder by file name.
    for (const QString &state : queueStateWords()) {
        for (const QJsonValue &job : queueJobs(workspace, state))
            jobs.append(job);
    }
    return jobs;
}

// An empty `jobId` or `state` leaves that filter out; when both are given, a job has to pass both.
QJsonArray filteredJobs(const QDir &workspace, const QString &jobId, const QString &state)
{
    QJsonArray jobs;
    for (const QJsonValue &value : allJobs(workspace)) {
        const QJsonObject job = value.toObject();
        // The second test also lets in prints rendered for the job, whose own id may be a
        // different one.
        if (!jobId.isEmpty() && !jobObjectMatchesJobId(job, jobId) && !printSpoolJobMatches(job, jobId))
            continue;
        if (!state.isEmpty() && jsonText(job.value(QLatin1String("state"))) != state)
            continue;
        jobs.append(job);
    }
    return jobs;
}

QJsonArray sortedLimitedJobs(const QJsonArray &jobs, const QString &sort, int limit)
{
    QList<QJsonObject> entries;
    entries.reserve(jobs.size());
    for (const QJsonValue &value : jobs)
        entries.append(value.toObject());

    // A leading minus asks for descending order: "-modifiedAt" puts the newest first.
    QString key = sort.trimmed();
    const bool descending = key.startsWith(QLatin1Char('-'));
    if (descending)
        key.remove(0, 1);
    // Any other key, an empty one included, leaves the order as it came; the limit still applies.
    if (key == QLatin1String("modifiedAt") || key == QLatin1String("jobId") || key == QLatin1String("state")) {
        // The texts are read out once and paired with their positions, so that comparing does not
        // look into the objects again.
        QList<QPair<QString, int>> keys;
        keys.reserve(entries.size());
        for (int i = 0; i < entries.size(); ++i)
            keys.append({jsonText(entries.at(i).value(key)), i});
        // Equal keys keep their incoming order in both directions, because descending swaps the
        // comparison and does not reverse the result: keys b, a, b sorted descending give
        // positions 0, 2, 1.
        std::stable_sort(keys.begin(), keys.end(), [descending](const auto &a, const auto &b) {
            return descending ? b.first < a.first : a.first < b.first;
        });
        QList<QJsonObject> sorted;
        sorted.reserve(entries.size());
        for (const auto &k : keys)
            sorted.append(entries.at(k.second));
        entries = sorted;
    }
    // Zero, a negative limit or one beyond the end means all: of 5 jobs, limit 2 gives 2, while 0
    // and 9 give 5.
    const int count = (limit > 0 && limit < entries.size()) ? limit : int(entries.size());
    QJsonArray result;
    for (int i = 0; i < count; ++i)
        result.append(entries.at(i));
    return result;
}

QJsonArray jobPayloads(const QJsonArray &jobs)
{
    QJsonArray payloads;
    for (const QJsonValue &value : jobs) {
        const QJsonObject job = value.toObject();
        QJsonObject payload;
        // A job whose file has moved or cannot be read since it was listed is left out, so the
        // result can be shorter than the input and must not be matched to it by position.
        if (!readObject(jsonText(job.value(QLatin1String("path"))), payload))
            continue;
        QJsonObject entry;
        entry.insert(QStringLiteral("jobId"), jsonText(job.value(QLatin1String("jobId"))));
        entry.insert(QStringLiteral("state"), jsonText(job.value(QLatin1String("state"))));
        entry.insert(QStringLiteral("queue"), jsonText(job.value(QLatin1String("queue"))));
        entry.insert(QStringLiteral("fileName"), jsonText(job.value(QLatin1String("fileName"))));
        entry.insert(QStringLiteral("payload"), payload);
        payloads.append(entry);
    }
    return payloads;
}

int queueFileCount(const QDir &workspace, const QString &relativeFolder)
{
    const QString folder = workspaceFolderPath(workspace.path(), relativeFolder);
    if (folder.isEmpty())
        return 0;
    // Counted in steps: inside a pass, requests are served between them.
    const bool sidecarsOnly = relativeFolder.startsWith(QLatin1String("print-spool/"));
    PassGate &gate = PassGate::instance();
    int count = 0;
    int seen = 0;
    // Walks the entries one at a time and builds no list first, which is what lets the loop pause
    // on the way.
    QDirIterator entries(folder, QDir::Files | QDir::Readable);
    while (entries.hasNext()) {
        entries.next();
        if (!sidecarsOnly || entries.fileName().endsWith(kSidecarSuffix, Qt::CaseInsensitive))
            ++count;
        // Counts every entry seen, not only those that match, so a folder full of payloads pauses
        // at 64, 128 and so on as well.
        if (++seen % 64 == 0)
            gate.between();
    }
    return count;
}

QJsonObject queueState(const QDir &workspace, const QString &queueFolder)
{
    QJsonObject counts;
    // Every state gets a member, with 0 for a folder that is missing or not a real one, so readers
    // need not test for the key.
    for (const QString &state : queueStateWords())
        counts.insert(state, queueFileCount(workspace, queueFolder + QLatin1Char('/') + state));
    return counts;
}

// Looks at the top level, then in "production", then in "productionTicket"; the first text that is
// not blank wins. It is returned as written, even when it is no valid time.
QString payloadScheduledAt(const QJsonObject &payload)
{
    QString text = jsonText(payload.value(QLatin1String("scheduledAt"))).trimmed();
    if (text.isEmpty()) {
        text = jsonText(payload.value(QLatin1String("production")).toObject()
                            .value(QLatin1String("scheduledAt"))).trimmed();
    }
    if (text.isEmpty()) {
        text = jsonText(payload.value(QLatin1String("productionTicket")).toObject()
                            .value(QLatin1String("production")).toObject()
                            .value(QLatin1String("scheduledAt"))).trimmed();
    }
    return text;
}

// The result is invalid for blank or unreadable text, so callers have to check isValid(). An
// offset is converted, 10:00+02:00 becoming 08:00 UTC; a text without one is taken as the server's
// local time.
QDateTime parseScheduledAtUtc(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    QDateTime time = QDateTime::fromString(trimmed, Qt::ISODateWithMs);
    if (!time.isValid())
        time = QDateTime::fromString(trimmed, Qt::ISODate);
    return time.isValid() ? time.toUTC() : QDateTime();
}

} // namespace orvo::server
