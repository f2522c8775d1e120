#pragma once

// The state file (the last pass record) and the append-only job log
// `logs/jobs.jsonl` with its reader.

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QString>

#include <functional>

namespace orvo::server {

bool writeStateFile(const QString &workspace, const QJsonObject &state, QString &error);
bool appendJobLog(const QString &workspace, const QJsonObject &record, const QString &eventType,
                  QString &error);

// False with the error text when something other than a regular file (a
// link, FIFO or device) stands at the job log's name: no pass may run that
// could not be recorded.
bool jobLogWritable(const QString &workspace, QString &error);

// The log's line objects in file order, filtered and cut to the newest
// `limit`. Lines that are not JSON objects (a torn or interleaved write) are
// skipped and counted in `skippedLines` when it is given.
QJsonArray jobLogEntries(const QString &workspace, int limit, const QString &eventType,
                         const QString &jobId, QString &error, int *skippedLines = nullptr);
QJsonArray limitedLogEntries(const QJsonArray &entries, int limit);

// Counts over the whole log: its entries (line objects), the lines skipped
// (not JSON objects) and the entries of each event type.
struct JobLogTotals
{
    qint64 entries = 0;
    qint64 skippedLines = 0;
    QMap<QString, qint64> eventsByType;
};
bool jobLogTotals(const QString &workspace, JobLogTotals &totals, QString &error);

// The activity items of the log: one per job object of an entry ("queuedJob"
// and the job arrays, "waitingJobs" aside) whose "jobId" is `jobId` (every
// one when it is empty). `total` counts them all; the result holds the last
// `limit` of them (all when 0 or less), oldest first.
QJsonArray jobLogActivity(const QString &workspace, int limit, const QString &jobId, qint64 &total,
                          QString &error, int *skippedLines = nullptr);

// The queries above read only what they answer with, from what the server
// keeps of the log; lines appended since the last query are taken in first.
// Whether so much was appended (or the log replaced) that taking it in would
// hold the server up.
bool jobLogIndexLags(const QString &workspace);

// Takes in the log in short steps between which the event loop runs, then
// calls `done` (also when the log cannot be read; the query then says so).
void updateJobLogIndexInSteps(const QString &workspace, const std::function<void()> &done);

// Adds "skippedLogLines" to a log answer or report when lines were skipped.
void addSkippedLogLines(QJsonObject &document, int skippedLines);

} // namespace orvo::server
