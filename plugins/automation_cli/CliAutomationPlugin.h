/*
 * Declares the automation plugin for jobs given one file at a time, with its identity and
 * descriptive texts passed to the frame macro. Callers reach it through IAutomationPlugin, while
 * the contract check is also open to code that already holds a parsed object.
 */
#pragma once

#include "plugins/automation_common/AutomationFrame.h"

#include <QJsonObject>

// Validates one automation job file named by the caller. The file is read and
// never moved or changed.
class CliAutomationPlugin : public QObject, public orvo::plugins::IAutomationPlugin
{
    Q_OBJECT
    ORVO_PLUGIN(IAutomationPlugin)
    ORVO_AUTOMATION_FRAME("com.orvo.plugins.automation.cli", "CLI Automation", "cli",
                          "CLI automation plugin initialized.", "CLI automation plugin shut down.",
                          QStringLiteral("cli"), QStringLiteral("job-json"), QStringLiteral("automation-job"),
                          QStringLiteral("print-command"))

public:
    bool prepareWorkspace(const QString &workspacePath, orvo::plugins::AutomationResult &result) override;
    QList<orvo::plugins::AutomationJob> pendingJobs(const QString &workspacePath) const override;
    bool processJob(const orvo::plugins::AutomationJob &job, orvo::plugins::AutomationResult &result) override;

    // Static, so it needs no plugin instance. It does not reset `result` itself; processJob does
    // that before calling it.
    static bool validateAutomationJobJson(const QJsonObject &job, orvo::plugins::AutomationResult &result);
};
