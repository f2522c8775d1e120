#pragma once

// The job log read the plain way, whole and front to back: what every query
// of the server's kept index must answer. Shared by the job log test and the
// job log fuzz target, which compare the two on the same file.

#include "server/JobLog.h"
#include "server/JobLogIndex.h"
#include "server/ServerCommon.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QStringList>

#include <cctype>
#include <string_view>

namespace orvo::server::test {

struct JobLogReference
{
    QList<QJsonObject> entries;
    qint64 skipped = 0;

    explicit JobLogReference(const QByteArray &content)
    {
        for (const QByteArray &raw : content.split('\n')) {
            qsizetype first = 0;
            qsizetype last = raw.size();
            while (first < last && std::isspace(static_cast<unsigned char>(raw.at(first))))
                ++first;
            while (last > first && std::isspace(static_cast<unsigned char>(raw.at(last - 1))))
                --last;
            if (first == last)
                continue;
            // The line rule is the log's own; only the reading around it is plain.
            QJsonObject entry;
            const qsizetype start = readLogLine(std::string_view(raw.constData() + first, size_t(last - first)), entry);
            if (start >= 0)
                entries.append(entry);
            if (start != 0)
                ++skipped;
        }
    }

    QJsonArray matching(int limit, const QString &eventType, const QString &jobId) const
    {
        QJsonArray kept;
        for (const QJsonObject &entry : entries) {
            if (!eventType.isEmpty() && jsonText(entry.value(QLatin1String("eventType"))) != eventType)
                continue;
            if (!jobId.isEmpty() && !logEntryNamesJob(entry, jobId))
                continue;
            kept.append(entry);
        }
        return limitedLogEntries(kept, limit);
    }

    QMap<QString, qint64> eventsByType() const
    {
        QMap<QString, qint64> counts;
        for (const QJsonObject &entry : entries) {
            const QString type = jsonText(entry.value(QLatin1String("eventType")));
            if (!type.isEmpty())
                ++counts[type];
        }
        return counts;
    }

    // The activity items as (event type, job id, state) texts, oldest first.
    QStringList activity(const QString &jobId) const
    {
        QStringList items;
        for (const QJsonObject &entry : entries) {
            forEachActivityJob(entry, jobId, [&](const QJsonObject &job) {
                items.append(jsonText(entry.value(QLatin1String("eventType"))) + QLatin1Char('|')
                             + jsonText(job.value(QLatin1String("jobId"))) + QLatin1Char('|')
                             + jsonText(job.value(QLatin1String("state"))));
            });
        }
        return items;
    }
};

// The same texts for the items of an activity answer.
inline QStringList activityTexts(const QJsonArray &items)
{
    QStringList texts;
    for (const QJsonValue &item : items) {
        const QJsonObject object = item.toObject();
        texts.append(object.value(QLatin1String("eventType")).toString() + QLatin1Char('|')
                     + object.value(QLatin1String("jobId")).toString() + QLatin1Char('|')
                     + object.value(QLatin1String("state")).toString());
    }
    return texts;
}

// Where the server's answers for `workspace` differ from the reference read
// of `content` (the log's bytes): empty when they agree. `jobIds` and
// `eventTypes` are the filters to ask with (an empty text among them too).
inline QString jobLogDifferences(const QString &workspace, const QByteArray &content, const QStringList &jobIds,
                                 const QStringList &eventTypes)
{
    const JobLogReference reference(content);
    QString error;
    JobLogTotals totals;
    if (!jobLogTotals(workspace, totals, error))
        return QStringLiteral("totals failed: ") + error;
    if (totals.entries != reference.entries.size() || totals.skippedLines != reference.skipped)
        return QStringLiteral("totals %1/%2, expected %3/%4")
            .arg(totals.entries).arg(totals.skippedLines).arg(reference.entries.size()).arg(reference.skipped);
    if (totals.eventsByType != reference.eventsByType())
        return QStringLiteral("event type counts differ");
    for (const QString &jobId : jobIds) {
        for (const QString &eventType : eventTypes) {
            for (const int limit : {0, 1, 3}) {
                int skipped = -1;
                const QJsonArray entries = jobLogEntries(workspace, limit, eventType, jobId, error, &skipped);
                if (!error.isEmpty())
                    return QStringLiteral("entries failed: ") + error;
                if (entries != reference.matching(limit, eventType, jobId) || skipped != reference.skipped)
                    return QStringLiteral("entries differ for limit %1, event type '%2', job '%3'")
                        .arg(limit).arg(eventType, jobId);
            }
        }
        for (const int limit : {0, 2}) {
            qint64 total = -1;
            const QJsonArray items = jobLogActivity(workspace, limit, jobId, total, error);
            const QStringList expected = reference.activity(jobId);
            if (!error.isEmpty())
                return QStringLiteral("activity failed: ") + error;
            if (total != expected.size()
                || activityTexts(items) != (limit > 0 ? expected.mid(qMax(0, int(expected.size()) - limit)) : expected))
                return QStringLiteral("activity differs for limit %1, job '%2'").arg(limit).arg(jobId);
        }
    }
    return {};
}

} // namespace orvo::server::test
