/*
 * REST request side of the automation interface. A host prepares the workspace, lists the waiting
 * request files and passes them to processJob one by one, reading the outcome from the result.
 */
#pragma once

#include "plugins/automation_common/AutomationFrame.h"

#include <QJsonObject>

// Checks recorded REST requests (or bare automation jobs) dropped into
// "incoming": unwraps the job, runs the job contract and archives the file.
class RestApiAutomationPlugin : public QObject, public orvo::plugins::IAutomationPlugin
{
    Q_OBJECT
    ORVO_PLUGIN(IAutomationPlugin)
    ORVO_AUTOMATION_FRAME("com.orvo.plugins.automation.rest_api", "REST API Automation", "rest_api",
                          "REST API automation plugin initialized.", "REST API automation plugin shut down.",
                          QStringLiteral("rest-api"), QStringLiteral("api-request"), QStringLiteral("automation-job"),
                          QStringLiteral("automation-preview"), QStringLiteral("job-json"),
                          QStringLiteral("archive-done"), QStringLiteral("archive-error"))

public:
    // On success the metadata also names the submit and preview endpoints, beside the folder
    // paths.
    bool prepareWorkspace(const QString &workspacePath, orvo::plugins::AutomationResult &result) override;
    QList<orvo::plugins::AutomationJob> pendingJobs(const QString &workspacePath) const override;
    bool processJob(const orvo::plugins::AutomationJob &job, orvo::plugins::AutomationResult &result) override;

private:
    // Static and without file access: it reads root, fills job on success and reports through
    // result, which lets processJob pass it on as a plain function.
    static bool extractAutomationJobJson(const QJsonObject &root, QJsonObject &job,
                                         orvo::plugins::AutomationResult &result);
};
