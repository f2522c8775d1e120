#pragma once

// Shared work of the automation plugins: collision-free names, the two forms of
// moving a job file, folder listings, bounded reads, safe writes, and the steps
// every intake plugin's processJob runs around its own checks.

#include "plugins-api/PluginInterfaces.h"
#include "plugins-api/PluginRecords.h"

#include <QByteArray>
#include <QFileInfoList>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace orvo::automation {

using plugins::AutomationJob;
using plugins::AutomationResult;

// The text of a JSON string; any other value reads as empty text.
inline QString jsonText(const QJsonValue &value)
{
    return value.isString() ? value.toString() : QString();
}

// Largest job, request, ticket, movement or CSV file read whole.
inline constexpr qint64 kMaxJobFileBytes = 64 * 1024 * 1024;

// A path in `folder` where nothing exists yet: the name itself, then
// "<complete base>-<n>.<suffix>" for n = 1, 2, ... A print-spool sidecar keeps
// its ".job.json" ending ("a.pdf.job.json" gives "a.pdf-1.job.json").
QString uniquePath(const QString &folder, const QString &fileName);

// Moves by rename and falls back to copy and remove (hot folder).
bool moveFileWithCopyFallback(const QString &source, const QString &target, AutomationResult &result);
// Creates the target's folder and moves by rename only.
bool moveFileByRename(const QString &source, const QString &target, AutomationResult &result);

// Readable, non-hidden plain files of `folder` matching one of `patterns`
// (letter case ignored); a missing folder gives nothing.
QFileInfoList listFilesByName(const QString &folder, const QStringList &patterns);
QFileInfoList listFilesNewestFirst(const QString &folder, const QStringList &patterns);

// Reads a regular file of at most `limit` bytes whole; false otherwise.
bool readBoundedFile(const QString &path, QByteArray &data, qint64 limit = kMaxJobFileBytes);

// Writes the object indented through a temporary file renamed into place.
bool writeJsonFile(const QString &path, const QJsonObject &object);

// Whether `path` resolves (links followed) to a place inside `folder`.
bool isInsideFolder(const QString &path, const QString &folder);

// The folders, name patterns and texts that tell one intake plugin from another.
struct IntakeSpec
{
    QStringList folders;          // created in this order; "incoming" first
    QStringList sourceFolders;    // listed by pendingJobs, in this order
    QStringList namePatterns;
    QString emptyWorkspaceMessage;
    QString folderMessage;        // %1: folder name
    QString inputPathMessage;
    QString missingFileMessage;
    QString unreadableMessage;
    bool copyFallback = false;    // the hot folder's form of moving
};

bool prepareIntakeWorkspace(const IntakeSpec &spec, const QString &workspace, AutomationResult &result);

// One job per listed file; `listingMetadata` gives each file's metadata.
QList<AutomationJob> listIntakeJobs(const IntakeSpec &spec, const QString &workspace,
                                    QVariantMap (*listingMetadata)(const QString &folder));

bool moveIntakeFile(const IntakeSpec &spec, const QString &source, const QString &target,
                    AutomationResult &result);

// Resets the result, checks the job, prepares the workspace through the plugin
// and claims the file into "processing" (processingPath). False when any of
// that failed; the result then holds the messages.
bool claimIntakeJob(plugins::IAutomationPlugin &plugin, const IntakeSpec &spec, const AutomationJob &job,
                    AutomationResult &result);

// Reads the claimed file; appends the unreadable-file message when it cannot.
bool readClaimedFile(const IntakeSpec &spec, AutomationResult &result, QByteArray &content);

// Moves the claimed file into "error"; archivePath names the target either way.
void archiveToError(const IntakeSpec &spec, const QString &workspace, AutomationResult &result);
// Moves the claimed file into "done"; archivePath is set only on success.
bool archiveToDone(const IntakeSpec &spec, const QString &workspace, AutomationResult &result);

// The flow of the request and event intake plugins after the claim: parse the
// file, take the job out of its wrapper, run the contract, archive.
struct WrappedJobTexts
{
    QString invalidJsonMessage;
    QString contractFormatMessage;
};
using ExtractJob = bool (*)(const QJsonObject &root, QJsonObject &job, AutomationResult &result);
bool processWrappedJob(plugins::IAutomationPlugin &plugin, const IntakeSpec &spec, const WrappedJobTexts &texts,
                       ExtractJob extract, const AutomationJob &job, AutomationResult &result);

} // namespace orvo::automation
