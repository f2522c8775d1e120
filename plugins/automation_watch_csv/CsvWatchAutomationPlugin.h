/*
 * Declares the plugin that turns dropped CSV files into automation jobs. The three public
 * overrides form the path a host follows: prepare the workspace, list the pending files, then
 * process one job at a time. The private helpers are steps of processJob and pass their data
 * through arguments and return values.
 */
#pragma once

#include "plugins/automation_common/AutomationFrame.h"

#include <QJsonObject>
#include <QList>

// Turns each CSV file dropped into "incoming" into one automation job file,
// written beside the archived CSV in "done".
class CsvWatchAutomationPlugin : public QObject, public orvo::plugins::IAutomationPlugin
{
    Q_OBJECT
    ORVO_PLUGIN(IAutomationPlugin)
    ORVO_AUTOMATION_FRAME("com.orvo.plugins.automation.watch_csv", "CSV Watch Automation", "watch_csv",
                          "CSV watch automation plugin initialized.", "CSV watch automation plugin shut down.",
                          QStringLiteral("watch-csv"), QStringLiteral("hot-folder"), QStringLiteral("automation-job"),
                          QStringLiteral("bartender-csv"), QStringLiteral("archive-done"),
                          QStringLiteral("archive-error"))

public:
    bool prepareWorkspace(const QString &workspacePath, orvo::plugins::AutomationResult &result) override;
    QList<orvo::plugins::AutomationJob> pendingJobs(const QString &workspacePath) const override;
    bool processJob(const orvo::plugins::AutomationJob &job, orvo::plugins::AutomationResult &result) override;

private:
    // The helpers are static, so they keep nothing between files; the rows from parseCsv go
    // straight into buildAutomationJobJson, which reports refusals through the result.
    static QList<QStringList> parseCsv(const QString &text);
    static bool buildAutomationJobJson(const QList<QStringList> &rows, const QString &jobId, QJsonObject &job,
                                       orvo::plugins::AutomationResult &result);
    static QString automationJsonFileName(const QString &fileName);
};
