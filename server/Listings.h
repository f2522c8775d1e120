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

// The automation job a sidecar's print belongs to ("options"."automationJobId"
// as the batch renderer writes it); empty when it names none.
QString sidecarAutomationJobId(const QJsonObject &sidecar);

// Whether a sidecar or its summary carries the mark of a print held as
// possibly printed ("heldAt") that no resume has released since.
bool heldAsPossiblyPrinted(const QJsonObject &object);

// Whether a print-spool summary answers to `jobId`: its own id (the spool
// id) or the automation job it was rendered for.
bool printSpoolJobMatches(const QJsonObject &summary, const QString &jobId);

// The prints of print-spool/hold that answer to `jobId`, in listing order.
QJsonArray heldPrints(const QDir &workspace, const QString &jobId);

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
