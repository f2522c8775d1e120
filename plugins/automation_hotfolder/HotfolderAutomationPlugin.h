/*
 * Hot folder side of the automation interface. A host prepares a workspace, asks for the waiting
 * jobs and hands them back one at a time; the job then carries the paths and the result collects
 * errors and metadata. The private helpers other than runJob are static, so they work from their
 * arguments alone.
 */
#pragma once

#include "plugins/automation_common/AutomationFrame.h"

#include <QJsonObject>

// Takes automation jobs, print-spool sidecars, reprint requests and production
// tickets from a hot folder, checks them, archives them to done or error and
// writes one production log record per processed job.
class HotfolderAutomationPlugin : public QObject, public orvo::plugins::IAutomationPlugin
{
    Q_OBJECT
    ORVO_PLUGIN(IAutomationPlugin)
    ORVO_AUTOMATION_FRAME("com.orvo.plugins.automation.hotfolder", "Hot Folder Automation", "hotfolder",
                          "Hot folder automation plugin initialized.", "Hot folder automation plugin shut down.",
                          QStringLiteral("hot-folder"), QStringLiteral("job-json"), QStringLiteral("file-print-job"),
                          QStringLiteral("archive-done"), QStringLiteral("archive-error"),
                          QStringLiteral("retry-queue"), QStringLiteral("reprint-queue"),
                          QStringLiteral("production-log"))

public:
    bool prepareWorkspace(const QString &workspacePath, orvo::plugins::AutomationResult &result) override;
    QList<orvo::plugins::AutomationJob> pendingJobs(const QString &workspacePath) const override;
    // A refused job still gets a log record, even one without an input path. With an empty
    // workspace path no record is written and the input file stays where it is.
    bool processJob(const orvo::plugins::AutomationJob &job, orvo::plugins::AutomationResult &result) override;

private:
    bool runJob(const orvo::plugins::AutomationJob &job, orvo::plugins::AutomationResult &result);
    static bool validateJobJson(const QJsonObject &object, const QString &workspacePath,
                                orvo::plugins::AutomationResult &result);
    // Copies the archived job into the reprint folder under its archived name; the file in done
    // stays.
    static bool queueReprintJob(const QJsonObject &object, const orvo::plugins::AutomationJob &job,
                                orvo::plugins::AutomationResult &result);
    // Returns nothing, so a failed write cannot change the outcome of the job through this call.
    static void writeProductionLog(const orvo::plugins::AutomationJob &job,
                                   const orvo::plugins::AutomationResult &result);
};
