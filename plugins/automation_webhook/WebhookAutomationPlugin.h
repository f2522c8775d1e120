/*
 * Declares the plugin that takes automation jobs out of recorded webhook events. A host prepares
 * the workspace, lists the pending files and processes them one by one through the three
 * overrides.
 */
#pragma once

#include "plugins/automation_common/AutomationFrame.h"

#include <QJsonObject>

// Checks recorded webhook events (or bare automation jobs) dropped into
// "incoming": unwraps the job, runs the job contract and archives the file.
class WebhookAutomationPlugin : public QObject, public orvo::plugins::IAutomationPlugin
{
    Q_OBJECT
    ORVO_PLUGIN(IAutomationPlugin)
    ORVO_AUTOMATION_FRAME("com.orvo.plugins.automation.webhook", "Webhook Automation", "webhook",
                          "Webhook automation plugin initialized.", "Webhook automation plugin shut down.",
                          QStringLiteral("webhook"), QStringLiteral("webhook-event"), QStringLiteral("automation-job"),
                          QStringLiteral("job-json"), QStringLiteral("archive-done"), QStringLiteral("archive-error"))

public:
    bool prepareWorkspace(const QString &workspacePath, orvo::plugins::AutomationResult &result) override;
    QList<orvo::plugins::AutomationJob> pendingJobs(const QString &workspacePath) const override;
    bool processJob(const orvo::plugins::AutomationJob &job, orvo::plugins::AutomationResult &result) override;

private:
    // Static because processJob passes it on as a plain callback with no plugin instance. Its
    // parameters therefore have to fit what processWrappedJob expects, and the job and any message
    // travel back through the two references.
    static bool extractAutomationJobJson(const QJsonObject &root, QJsonObject &job,
                                         orvo::plugins::AutomationResult &result);
};
