#pragma once

// The state file (the last pass record) and the append-only job log
// `logs/jobs.jsonl` with its reader.

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <functional>

namespace orvo::server {

bool writeStateFile(const QString &workspace, const QJsonObject &state, QString &error);
bool appendJobLog(const QString &workspace, const QJsonObject &record, const QString &eventType,
                  QString &error);

// The log's line objects in file order, filtered and cut to the newest
// `limit`. Lines that are not JSON objects (a torn or interleaved write) are
// skipped and counted in `skippedLines` when it is given.
QJsonArray jobLogEntries(const QString &workspace, int limit, const QString &eventType,
                         const QString &jobId, QString &error, int *skippedLines = nullptr);
QJsonArray limitedLogEntries(const QJsonArray &entries, int limit);

// Calls `visit` with every entry of the log in file order without keeping
// them (for counts over the whole log). Skips and counts lines as
// `jobLogEntries` does; false with the error text when the log cannot be read.
bool visitJobLogEntries(const QString &workspace, const std::function<void(const QJsonObject &)> &visit,
                        QString &error, int *skippedLines = nullptr);

// Adds "skippedLogLines" to a log answer or report when lines were skipped.
void addSkippedLogLines(QJsonObject &document, int skippedLines);

} // namespace orvo::server
