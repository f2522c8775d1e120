#pragma once

// Job listings read straight from the queue folders: one summary per job file,
// filters, sorting, payload views and per-state counts. Nothing is cached.

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace orvo::server {

QStringList queueStateWords();

QJsonObject jobSummary(const QString &queue, const QString &state, const QFileInfo &file);

QJsonArray queueJobs(const QDir &workspace, const QString &state);
QJsonArray incomingJobs(const QDir &workspace);
QJsonArray processingJobs(const QDir &workspace);
QJsonArray holdJobs(const QDir &workspace);
QJsonArray deletedJobs(const QDir &workspace);
QJsonArray retryJobs(const QDir &workspace);
QJsonArray reprintJobs(const QDir &workspace);
QJsonArray allJobs(const QDir &workspace);
QJsonArray filteredJobs(const QDir &workspace, const QString &jobId, const QString &state);
QJsonArray sortedLimitedJobs(const QJsonArray &jobs, const QString &sort, int limit);
QJsonArray jobPayloads(const QJsonArray &jobs);

int queueFileCount(const QDir &workspace, const QString &relativeFolder);
QJsonObject queueState(const QDir &workspace, const QString &queueFolder);

QString payloadScheduledAt(const QJsonObject &payload);
QDateTime parseScheduledAtUtc(const QString &text);

} // namespace orvo::server
