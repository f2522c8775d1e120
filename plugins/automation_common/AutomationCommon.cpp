/*
 * Carries job files through a workspace of folders: a waiting file is claimed into "processing",
 * read and checked, and ends in "done" or "error". An IntakeSpec supplies the folders, messages
 * and way of moving, so the same steps serve different plugins. The AutomationResult links the
 * steps: claiming sets its processingPath, and reading and archiving depend on that path. The
 * smaller helpers choose free names, move, list, read and write files.
 */
#include "plugins/automation_common/AutomationCommon.h"

#include "plugins-api/AtomicFiles.h"

#include "plugins-api/AutomationJobContract.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>

namespace orvo::automation {

namespace {

const QString kSidecarEnding = QStringLiteral(".job.json");

// Puts the counter before the ending: "a.pdf" with 1 gives "a-1.pdf". The sidecar ending is
// handled first because the general form would turn "a.job.json" into "a.job-1.json" and lose it.
QString numberedName(const QString &fileName, int counter)
{
    // The size check sends a bare ".job.json", which has no name before the ending, to the general
    // form: ".job-1.json".
    if (fileName.endsWith(kSidecarEnding) && fileName.size() > kSidecarEnding.size())
        return QStringLiteral("%1-%2%3").arg(fileName.left(fileName.size() - kSidecarEnding.size()))
            .arg(counter).arg(kSidecarEnding);
    const QFileInfo info(fileName);
    return QStringLiteral("%1-%2.%3").arg(info.completeBaseName()).arg(counter).arg(info.suffix());
}

QFileInfoList listFiles(const QString &folder, const QStringList &patterns)
{
    QDir dir(folder);
    if (!dir.exists())
        return {};
    dir.setNameFilters(patterns);
    dir.setFilter(QDir::Files | QDir::Readable);
    // Sorting is left to listFilesByName, so the directory need not be ordered twice.
    dir.setSorting(QDir::Unsorted);
    return dir.entryInfoList();
}

} // namespace

QString uniquePath(const QString &folder, const QString &fileName)
{
    const QDir dir(folder);
    QString candidate = dir.filePath(fileName);
    // exists() follows links and is false for a dangling one, so isSymLink() is needed to treat
    // that name as taken.
    for (int counter = 1; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink(); ++counter)
        candidate = dir.filePath(numberedName(fileName, counter));
    return candidate;
}

bool moveFileWithCopyFallback(const QString &source, const QString &target, AutomationResult &result)
{
    // QFile::rename and QFile::copy do not overwrite, so an existing target has to go first. The
    // intake steps below pass a target from uniquePath, which was free when it was chosen.
    if (QFileInfo::exists(target))
        QFile::remove(target);
    if (QFile::rename(source, target))
        return true;
    if (QFile::copy(source, target)) {
        QFile::remove(source);
        return true;
    }
    result.errors << QStringLiteral("Could not move hot folder job from '%1' to '%2'.").arg(source, target);
    return false;
}

bool moveFileByRename(const QString &source, const QString &target, AutomationResult &result)
{
    // The outcome is not checked here: if the folder is still missing, the rename fails and
    // reports the error.
    QDir().mkpath(QFileInfo(target).absolutePath());
    if (QFileInfo::exists(target))
        QFile::remove(target);
    if (QFile::rename(source, target))
        return true;
    result.errors << QStringLiteral("Could not move '%1' to '%2'.").arg(source, target);
    return false;
}

QFileInfoList listFilesByName(const QString &folder, const QStringList &patterns)
{
    QFileInfoList files = listFiles(folder, patterns);
    // Names compare by character code, not by number or locale: "B" comes before "a", and "a10"
    // before "a2".
    std::sort(files.begin(), files.end(),
              [](const QFileInfo &a, const QFileInfo &b) { return a.fileName() < b.fileName(); });
    return files;
}

QFileInfoList listFilesNewestFirst(const QString &folder, const QStringList &patterns)
{
    QFileInfoList files = listFilesByName(folder, patterns);
    // The stable sort keeps the name order among files with equal times, so the result does not
    // depend on how the directory was read.
    std::stable_sort(files.begin(), files.end(), [](const QFileInfo &a, const QFileInfo &b) {
        return a.lastModified() > b.lastModified();
    });
    return files;
}

bool readBoundedFile(const QString &path, QByteArray &data, qint64 limit)
{
    return orvo::files::readRegularFile(path, limit, data);
}

bool writeJsonFile(const QString &path, const QJsonObject &object)
{
    return orvo::files::writeFileThroughTemporary(
               path, QJsonDocument(object).toJson(QJsonDocument::Indented), true)
        == orvo::files::WriteResult::Ok;
}

bool isInsideFolder(const QString &path, const QString &folder)
{
    const QString canonicalPath = QFileInfo(path).canonicalFilePath();
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist, so a file yet to be created
    // counts as not inside.
    if (canonicalPath.isEmpty() || canonicalFolder.isEmpty())
        return false;
    // Needed because appending a slash to "/" gives "//", which no canonical path starts with.
    if (canonicalFolder == QLatin1String("/"))
        return true;
    // The added slash keeps "/ws2/a" out of "/ws". It also means that the folder does not count as
    // inside itself.
    return canonicalPath.startsWith(canonicalFolder + QLatin1Char('/'));
}

bool prepareIntakeWorkspace(const IntakeSpec &spec, const QString &workspace, AutomationResult &result)
{
    result = AutomationResult();
    if (workspace.isEmpty()) {
        result.errors << spec.emptyWorkspaceMessage;
        return false;
    }
    const QDir root(workspace);
    for (const QString &folder : spec.folders) {
        // Stops at the first folder that fails; those made before it stay.
        if (!QDir().mkpath(root.filePath(folder)) || !QFileInfo(root.filePath(folder)).isDir()) {
            result.errors << spec.folderMessage.arg(folder);
            return false;
        }
    }
    result.success = true;
    // Filled only once every folder exists, so a failed result carries no paths. "incoming"
    // becomes the key "incomingDir".
    for (const QString &folder : spec.folders)
        result.metadata.insert(folder + QStringLiteral("Dir"), root.filePath(folder));
    return true;
}

QList<AutomationJob> listIntakeJobs(const IntakeSpec &spec, const QString &workspace,
                                    QVariantMap (*listingMetadata)(const QString &folder))
{
    QList<AutomationJob> jobs;
    // An empty path would make QDir mean the current directory and list unrelated files.
    if (workspace.isEmpty())
        return jobs;
    const QDir root(workspace);
    for (const QString &folder : spec.sourceFolders) {
        // Asked once per folder; all files of that folder get the same metadata.
        const QVariantMap metadata = listingMetadata(folder);
        for (const QFileInfo &file : listFilesByName(root.filePath(folder), spec.namePatterns)) {
            AutomationJob job;
            job.id = file.completeBaseName();
            job.inputPath = file.absoluteFilePath();
            job.workspacePath = workspace;
            job.metadata = metadata;
            jobs << job;
        }
    }
    return jobs;
}

bool moveIntakeFile(const IntakeSpec &spec, const QString &source, const QString &target,
                    AutomationResult &result)
{
    return spec.copyFallback ? moveFileWithCopyFallback(source, target, result)
                             : moveFileByRename(source, target, result);
}

bool claimIntakeJob(plugins::IAutomationPlugin &plugin, const IntakeSpec &spec, const AutomationJob &job,
                    AutomationResult &result)
{
    result = AutomationResult();
    if (job.inputPath.isEmpty()) {
        result.errors << spec.inputPathMessage;
        return false;
    }
    if (job.workspacePath.isEmpty()) {
        result.errors << spec.emptyWorkspaceMessage;
        return false;
    }
    // Checked before the workspace is prepared, so a job whose file is already gone creates no
    // folders.
    if (!QFileInfo::exists(job.inputPath)) {
        result.errors << spec.missingFileMessage;
        return false;
    }
    // A separate result, because preparing can set success and folder metadata. In `result` these
    // would survive a failed move below and make it look successful.
    AutomationResult prepared;
    if (!plugin.prepareWorkspace(job.workspacePath, prepared)) {
        result.errors = prepared.errors;
        return false;
    }
    // The name can change on the way: if "a.json" is taken in "processing", the file becomes
    // "a-1.json". Later steps must therefore use processingPath, not job.inputPath.
    const QString target = uniquePath(QDir(job.workspacePath).filePath(QStringLiteral("processing")),
                                      QFileInfo(job.inputPath).fileName());
    if (!moveIntakeFile(spec, job.inputPath, target, result))
        return false;
    result.processingPath = target;
    return true;
}

bool readClaimedFile(const IntakeSpec &spec, AutomationResult &result, QByteArray &content)
{
    // Relies on claimIntakeJob having set processingPath.
    if (readBoundedFile(result.processingPath, content))
        return true;
    result.errors << spec.unreadableMessage;
    return false;
}

void archiveToError(const IntakeSpec &spec, const QString &workspace, AutomationResult &result)
{
    const QString target = uniquePath(QDir(workspace).filePath(QStringLiteral("error")),
                                      QFileInfo(result.processingPath).fileName());
    // A failed move adds its message after the one that brought the job here; the job counts as
    // failed either way.
    moveIntakeFile(spec, result.processingPath, target, result);
    result.archivePath = target;
}

bool archiveToDone(const IntakeSpec &spec, const QString &workspace, AutomationResult &result)
{
    const QString target = uniquePath(QDir(workspace).filePath(QStringLiteral("done")),
                                      QFileInfo(result.processingPath).fileName());
    if (!moveIntakeFile(spec, result.processingPath, target, result))
        return false;
    result.archivePath = target;
    return true;
}

// Each refusal after the claim falls through to archiveToError at the end, while a failed claim
// returns at once because there is no claimed file to archive.
bool processWrappedJob(plugins::IAutomationPlugin &plugin, const IntakeSpec &spec, const WrappedJobTexts &texts,
                       ExtractJob extract, const AutomationJob &job, AutomationResult &result)
{
    if (!claimIntakeJob(plugin, spec, job, result))
        return false;
    QByteArray content;
    if (readClaimedFile(spec, result, content)) {
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(content, &parseError);
        if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
            result.errors << texts.invalidJsonMessage;
            result.metadata.insert(QStringLiteral("parseError"), parseError.errorString());
        } else {
            QJsonObject automationJob;
            // The order matters: `extract` fills automationJob, and the contract check runs only
            // if that worked. An extractor that returns false should add its own message, since
            // none is added here.
            if (extract(document.object(), automationJob, result)
                && plugins::validateAutomationJobContract(automationJob, result, texts.contractFormatMessage)) {
                // The job itself was valid and only the move failed, so it returns directly
                // instead of filing the job under "error".
                if (!archiveToDone(spec, job.workspacePath, result))
                    return false;
                // Set only after the file has reached "done", so success also means that
                // archivePath is filled.
                result.success = true;
                result.metadata.insert(QStringLiteral("jobId"), job.id);
                return true;
            }
        }
    }
    // Reached by unreadable files, invalid JSON and refused jobs alike, with their messages
    // already in `result`.
    archiveToError(spec, job.workspacePath, result);
    return false;
}

} // namespace orvo::automation
