/*
 * Checks a single JSON job file in place and reports the outcome in an AutomationResult. A caller
 * usually passes the file's path to pendingJobs and hands the job it gets to processJob, which
 * reads, parses and validates it. No state is kept between the calls, and processJob does not need
 * prepareWorkspace to have run.
 */
#include "plugins/automation_cli/CliAutomationPlugin.h"

#include "plugins-api/AutomationJobContract.h"
#include "plugins/automation_common/AutomationCommon.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>

using namespace orvo::plugins;

bool CliAutomationPlugin::prepareWorkspace(const QString &workspacePath, AutomationResult &result)
{
    result = AutomationResult();
    if (workspacePath.isEmpty()) {
        result.success = true;
        return true;
    }
    const QFileInfo info(workspacePath);
    // An existing plain file at this path fails both tests: it is not a folder, and mkpath cannot
    // replace it.
    if (!info.isDir() && !QDir().mkpath(workspacePath)) {
        result.errors << QStringLiteral("CLI automation workspace could not be created.");
        return false;
    }
    result.success = true;
    result.metadata.insert(QStringLiteral("workspacePath"), QFileInfo(workspacePath).absoluteFilePath());
    return true;
}

QList<AutomationJob> CliAutomationPlugin::pendingJobs(const QString &workspacePath) const
{
    const QFileInfo info(workspacePath);
    // Here `workspacePath` must name the job file itself, so a folder gives no jobs.
    if (workspacePath.isEmpty() || !info.isFile())
        return {};
    AutomationJob job;
    // completeBaseName drops only the last suffix: "label.job.json" gives "label.job".
    job.id = info.completeBaseName();
    job.inputPath = info.absoluteFilePath();
    job.workspacePath = info.absolutePath();
    job.metadata.insert(QStringLiteral("source"), QStringLiteral("cli"));
    return {job};
}

bool CliAutomationPlugin::processJob(const AutomationJob &job, AutomationResult &result)
{
    // Clears whatever an earlier call left, so a reused result holds only this job's messages.
    result = AutomationResult();
    if (job.inputPath.isEmpty()) {
        result.errors << QStringLiteral("CLI automation job input path is required.");
        return false;
    }
    QByteArray content;
    if (!orvo::automation::readBoundedFile(job.inputPath, content)) {
        result.errors << QStringLiteral("Could not read CLI automation job file.");
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(content, &parseError);
    // Well-formed JSON such as "[1,2]" parses without error and is refused by isObject();
    // "parseError" is still inserted, with the parser's no-error text.
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        result.errors << QStringLiteral("CLI automation job JSON is invalid.");
        result.metadata.insert(QStringLiteral("parseError"), parseError.errorString());
        return false;
    }
    if (!validateAutomationJobJson(document.object(), result))
        return false;
    result.success = true;
    // Nothing was moved, so both paths name the input file.
    result.processingPath = job.inputPath;
    result.archivePath = job.inputPath;
    // This is the id of the job record, which pendingJobs takes from the file name, not the
    // "jobId" inside the JSON.
    result.metadata.insert(QStringLiteral("jobId"), job.id);
    return true;
}

bool CliAutomationPlugin::validateAutomationJobJson(const QJsonObject &job, AutomationResult &result)
{
    return validateAutomationJobContract(job, result, QStringLiteral("Unsupported CLI automation job format '%1'."));
}
