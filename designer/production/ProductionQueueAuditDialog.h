#pragma once

// The "Production Queue Audit" dialog: one server workspace as the production
// queue plugin reports it, with job details, the job log, the spooler status
// and the eight queue operations.

#include "plugins-api/PluginRecords.h"
#include "production/ProductionQueueOperations.h"

#include <QDialog>
#include <QVariantList>
#include <QVariantMap>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;

namespace orvo::plugins {
class IAutomationPlugin;
}

namespace vestra {

class ProductionQueueAuditDialog : public QDialog
{
    Q_OBJECT

public:
    // `plugin` must outlive the dialog.
    ProductionQueueAuditDialog(const QString &workspace, orvo::plugins::IAutomationPlugin *plugin,
                               QWidget *parent = nullptr);

    QString workspace() const { return mWorkspace; }

    void fillProductionQueueAudit(const orvo::plugins::AutomationResult &result);
    void refreshProductionQueueAudit();
    void runPrinterStatusChecks();
    QString productionQueueAuditDiagnostic() const;

    // {"queue", "path"} of the current job row, or an empty map.
    QVariantMap selectedProductionJob() const;
    void filterOperatorJobs();
    void showSelectedJobPayload();
    void refreshRecentProductionLogs();

    void runQueueOperationOnSelection(QueueOperation operation);
    void copyJobPath();
    void openJobFolder();
    void copyDiagnostic();
    void copyPrinterStatus();

private:
    QTableWidget *makeTable(const char *name, const QStringList &headers);

    QString mWorkspace;
    orvo::plugins::IAutomationPlugin *mPlugin = nullptr;
    QVariantList mRecentLogs;
    // Per job row, filled once per fill: its queue text and its search text.
    QStringList mRowQueues;
    QStringList mRowTexts;

    QLabel *mSummary = nullptr;
    QTableWidget *mQueues = nullptr;
    QLineEdit *mJobSearch = nullptr;
    QComboBox *mQueueFilter = nullptr;
    QTableWidget *mJobs = nullptr;
    QPlainTextEdit *mDetails = nullptr;
    QTableWidget *mStale = nullptr;
    QLineEdit *mLogSearch = nullptr;
    QCheckBox *mSelectedOnly = nullptr;
    QTableWidget *mLogs = nullptr;
    QTableWidget *mPrinters = nullptr;
};

// The Tools command: permission, workspace folder, plugin, first audit, dialog.
void toolsProductionQueueAudit(QWidget *mainWindow);

} // namespace vestra
