#pragma once

// The Tools command that drives the automation plugins over a workspace
// (prepare, list pending jobs, run them) and starts and stops the label
// server through the process-wide manager.

#include "plugins-api/PluginInterfaces.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace orvo::plugins {
class PluginManager;
}

namespace vestra {

class LabelServerManager;
class ToolLogView;

// The log messages for one chunk of server output: "[SERVER] " and each line,
// trimmed; parts that are empty before trimming are dropped.
QStringList serverOutputMessages(const QString &output);

// The job list entry: "id  —  path", or the path alone without an id.
QString automationJobEntryText(const orvo::plugins::AutomationJob &job);

struct AutomationRunOutcome
{
    QStringList messages;
    int succeeded = 0;
    int failed = 0;
};

// Processes the jobs one after another with the plugin; a failed job does not
// stop the run. The messages are the per-job log lines, without the summary.
AutomationRunOutcome runAutomationJobs(orvo::plugins::IAutomationPlugin *plugin,
                                       const QList<orvo::plugins::AutomationJob> &jobs);

// "Done — %1 succeeded, %2 failed."
QString automationRunSummary(int succeeded, int failed);

class AutomationDialog : public QDialog
{
    Q_OBJECT

public:
    // `pluginManager` is borrowed and must outlive the dialog; `server` is the
    // process-wide manager unless another is given.
    explicit AutomationDialog(orvo::plugins::PluginManager *pluginManager, QWidget *parent = nullptr,
                              LabelServerManager *server = nullptr);

    QList<orvo::plugins::AutomationJob> pendingJobs() const { return mPendingJobs; }

public slots:
    void onPluginSelected(int index);
    void onBrowseWorkspace();
    void onPrepareWorkspace();
    void onScanJobs();
    void onRunSelected();
    void onRunAll();
    void onStartServer();
    void onStopServer();
    void onServerFinished(int exitCode);
    void onServerOutput(const QString &output);

private:
    void refreshServerControls();
    void refreshJobList();
    void log(const QString &message);
    QString defaultWorkspacePath() const;
    orvo::plugins::IAutomationPlugin *currentPlugin() const;

    orvo::plugins::PluginManager *mPluginManager = nullptr;
    LabelServerManager *mServer = nullptr;
    QComboBox *mPluginCombo = nullptr;
    QLabel *mDescriptionLabel = nullptr;
    QLabel *mTypeLabel = nullptr;
    QLineEdit *mWorkspaceEdit = nullptr;
    QPushButton *mBrowseButton = nullptr;
    QPushButton *mPrepareButton = nullptr;
    QPushButton *mScanButton = nullptr;
    QListWidget *mJobList = nullptr;
    QPushButton *mRunSelectedButton = nullptr;
    QPushButton *mRunAllButton = nullptr;
    ToolLogView *mLogView = nullptr;
    QLabel *mStatusLabel = nullptr;
    QPushButton *mStartServerButton = nullptr;
    QPushButton *mStopServerButton = nullptr;
    QList<orvo::plugins::AutomationJob> mPendingJobs;
};

// The Tools command: asks the gate for "production", loads the plugins of the
// folders and runs the dialog over the automation plugins found.
void toolsAutomation(QWidget *mainWindow);
void toolsAutomation(QWidget *mainWindow, const QStringList &pluginFolders);

} // namespace vestra
