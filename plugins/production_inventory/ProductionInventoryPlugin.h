/*
 * Declares a plugin whose prepareWorkspace sets up the folders, whose pendingJobs lists the
 * movements found there, and whose processJob evaluates one of those jobs at a time.
 */
#pragma once

#include "plugins/automation_common/AutomationFrame.h"

// Works out the roll length an inventory movement consumes and whether the
// roll has reached its reorder threshold. Reads movements; writes nothing.
class ProductionInventoryPlugin : public QObject, public orvo::plugins::IAutomationPlugin
{
    Q_OBJECT
    ORVO_PLUGIN(IAutomationPlugin)
    ORVO_AUTOMATION_FRAME("com.orvo.plugins.production.inventory", "Production Inventory", "production-inventory",
                          "Production inventory plugin initialized.", "Production inventory plugin shut down.",
                          QStringLiteral("inventory"), QStringLiteral("media-stock"),
                          QStringLiteral("roll-consumption"), QStringLiteral("reorder-alerts"),
                          QStringLiteral("production-costing"), QStringLiteral("inventory-json"),
                          QStringLiteral("inventory-sqlite"))

public:
    bool prepareWorkspace(const QString &workspacePath, orvo::plugins::AutomationResult &result) override;
    QList<orvo::plugins::AutomationJob> pendingJobs(const QString &workspacePath) const override;
    // Needs just job.inputPath; the other job fields are not read. The file stays in the queue
    // folder, so pendingJobs lists it again until it is moved or removed.
    bool processJob(const orvo::plugins::AutomationJob &job, orvo::plugins::AutomationResult &result) override;
};
