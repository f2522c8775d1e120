/*
 * Declares a plugin that answers the shared automation interface with an audit: a caller prepares
 * a workspace, lists its jobs or runs one, and finds the outcome in an AutomationResult. The
 * helpers are static and take what they work on as arguments, so an audit leans on no field of the
 * object.
 */
#pragma once

#include "plugins/automation_common/AutomationFrame.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonObject>
#include <QList>

// Reports on the job queues of one workspace without touching them: file
// facts, job values, stale processing jobs, scheduled waiting jobs and the tail
// of the server's job log, all in the result's metadata.
class ProductionQueuePlugin : public QObject, public orvo::plugins::IAutomationPlugin
{
    Q_OBJECT
    ORVO_PLUGIN(IAutomationPlugin)
    ORVO_AUTOMATION_FRAME("com.orvo.plugins.production.queue", "Production Queue Audit", "production-queue",
                          "Production queue audit plugin initialized.", "Production queue audit plugin shut down.",
                          QStringLiteral("production-queue"), QStringLiteral("hotfolder-audit"),
                          QStringLiteral("labelserver-audit"), QStringLiteral("print-spool-audit"),
                          QStringLiteral("stale-job-detection"), QStringLiteral("scheduled-job-audit"),
                          QStringLiteral("logs-jsonl"))

public:
    struct QueueSpec
    {
        QString queueName;
        QString relativePath;
        QStringList nameFilters;
        // Off unless a spec turns it on. The tests show the split: an old file in
        // automation/processing is listed as a stale job, one in automation/incoming is not.
        bool processingQueue = false;
    };

    bool prepareWorkspace(const QString &workspacePath, orvo::plugins::AutomationResult &result) override;
    QList<orvo::plugins::AutomationJob> pendingJobs(const QString &workspacePath) const override;
    bool processJob(const orvo::plugins::AutomationJob &job, orvo::plugins::AutomationResult &result) override;

private:
    static orvo::plugins::AutomationResult auditWorkspace(const QString &workspacePath);
    static const QList<QueueSpec> &queueSpecs();
    // The audit time comes in from outside, so the files of one audit can be measured against the
    // same moment instead of a clock that moves on.
    static QJsonObject fileObject(const QFileInfo &file, const QString &queueName, const QDateTime &auditTime,
                                  int staleThresholdMinutes);
    static QString firstStringValue(const QJsonObject &object, const QStringList &keys);
    static QString firstNestedStringValue(const QJsonObject &object, const QStringList &children,
                                          const QStringList &keys);
    static QVariantList recentLogs(const QString &workspacePath);
};
