#pragma once

// The server workspace: its sixteen folders, JSON file reads, collision-free
// names in the queue folders, job id tokens and the batch renderer's path.

#include <QDir>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace orvo::server {

bool ensureWorkspace(const QString &workspacePath, QString &error);
QStringList workspaceFolders();

bool readJsonObjectFile(const QString &path, QJsonObject &object, QString &error);

// The first free path for `fileName` in `folder`: the name itself, then
// "%1-%2%3" (base before the last dot, counter from 1, the last suffix).
QString freeFilePath(const QString &folder, const QString &fileName);

QString uniqueIncomingJobPath(const QDir &workspace, const QString &requestedName);
QString destinationPathForJob(const QDir &workspace, const QJsonObject &job, const QString &state);

// The folder of `state` in the job's queue ("print-spool" for a summary whose
// "queue" is "printSpool", "automation" otherwise).
QString stateFolderForJob(const QDir &workspace, const QJsonObject &job, const QString &state);

QString safeJobToken(const QString &text, const QString &fallback);
bool jobObjectMatchesJobId(const QJsonObject &object, const QString &jobId);
QString defaultBatchExecutablePath();

inline const QString kSidecarSuffix = QStringLiteral(".job.json");

} // namespace orvo::server
