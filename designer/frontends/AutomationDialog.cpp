/*
 * Lets the user pick a loaded automation plugin and a workspace folder, scan that folder for jobs,
 * run some or all of them, and start or stop the label server on the same folder. toolsAutomation
 * checks the permission, loads the plugins and shows the dialog. A scan fills the pending jobs and
 * the list widget together, row for row, so a selected row leads back to its job. Running hands
 * the chosen jobs to runAutomationJobs, logs the messages and counts it returns, and scans again.
 * Server output and state changes arrive through signals of the LabelServerManager.
 */
#include "frontends/AutomationDialog.h"

#include "frontends/LabelServerManager.h"
#include "frontends/ToolLogView.h"
#include "plugins-api/PluginManager.h"
#include "services/PluginCommandFrame.h"
#include "services/Prompter.h"
#include "services/ServerWorkspace.h"
#include "services/UsersRoles.h"

#include <QComboBox>
#include <algorithm>

#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

using orvo::plugins::AutomationJob;
using orvo::plugins::AutomationResult;
using orvo::plugins::IAutomationPlugin;
using orvo::plugins::IPlugin;
using orvo::plugins::PluginManager;

namespace vestra {

namespace {

const char *const kAutomationType = "automation";

// A plugin counts only if its manifest type matches exactly and it has an instance.
// toolsAutomation and the dialog's combo box share this test, so the dialog isn't opened for
// plugins that it would then leave out.
bool isAutomationEntry(const PluginManager::PluginInfo &info)
{
    return info.manifest.type == QLatin1String(kAutomationType) && info.instance;
}

// Goes from IPlugin to QObject with dynamic_cast, because qobject_cast needs a QObject to ask for
// the interface. The result is null if the plugin is null, isn't a QObject or doesn't implement
// IAutomationPlugin.
IAutomationPlugin *asAutomationPlugin(IPlugin *plugin)
{
    QObject *object = plugin ? dynamic_cast<QObject *>(plugin) : nullptr;
    return object ? qobject_cast<IAutomationPlugin *>(object) : nullptr;
}

// The combo box keeps the plugin as void *, which must be cast back to the pointer type it was
// stored from; asAutomationPlugin does the step to the automation interface. An item without data,
// such as the placeholder, gives null.
IPlugin *pluginOfItemData(const QVariant &data)
{
    return data.isValid() ? static_cast<IPlugin *>(data.value<void *>()) : nullptr;
}

} // namespace

// Turns one chunk of server output into log lines. Empty lines are skipped and trimming also
// removes a carriage return: "a\r\n\nb\n" gives "[SERVER] a" and "[SERVER] b".
QStringList serverOutputMessages(const QString &output)
{
    QStringList messages;
    const QStringList parts = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &part : parts)
        messages.append(QStringLiteral("[SERVER] %1").arg(part.trimmed()));
    return messages;
}

QString automationJobEntryText(const AutomationJob &job)
{
    if (job.id.isEmpty())
        return job.inputPath;
    // The two-argument form of arg replaces both markers in one pass, so a "%2" inside a job id
    // stays as it is; chained calls would replace it with the path.
    return QStringLiteral("%1  \u2014  %2").arg(job.id, job.inputPath);
}

// Runs the jobs in order and carries on after a failure, so succeeded + failed equals the number
// of jobs. One good job and one failing with a single error give three messages and the counts 1
// and 1. The plugin must not be null; onRunSelected checks that before the call.
AutomationRunOutcome runAutomationJobs(IAutomationPlugin *plugin, const QList<AutomationJob> &jobs)
{
    AutomationRunOutcome outcome;
    for (const AutomationJob &job : jobs) {
        // A fresh result for each job keeps the errors of one job from showing up under the next.
        AutomationResult result;
        if (plugin->processJob(job, result)) {
            outcome.messages.append(QStringLiteral("[OK]    Job %1").arg(job.id));
            ++outcome.succeeded;
        } else {
            outcome.messages.append(QStringLiteral("[FAIL]  Job %1").arg(job.id));
            for (const QString &error : std::as_const(result.errors))
                outcome.messages.append(QStringLiteral("        %1").arg(error));
            ++outcome.failed;
        }
    }
    return outcome;
}

QString automationRunSummary(int succeeded, int failed)
{
    return QStringLiteral("Done \u2014 %1 succeeded, %2 failed.").arg(succeeded).arg(failed);
}

// The dialog falls back to the shared server manager if none is passed and uses it without further
// null checks. A null plugin manager is allowed and leads to the placeholder entry. The plugin
// manager must outlive the dialog, because the combo box holds bare pointers to its plugin
// instances.
AutomationDialog::AutomationDialog(PluginManager *pluginManager, QWidget *parent, LabelServerManager *server)
    : QDialog(parent), mPluginManager(pluginManager), mServer(server ? server : LabelServerManager::instance())
{
    setWindowTitle(tr("Automation"));
    setMinimumSize(760, 560);

    auto *pluginGroup = new QGroupBox(tr("Automation plugin"), this);
    auto *pluginForm = new QFormLayout(pluginGroup);
    mPluginCombo = new QComboBox(pluginGroup);
    // The object names let code outside the class reach these widgets through findChild, so
    // renaming one breaks such lookups without a compile error.
    mPluginCombo->setObjectName(QStringLiteral("pluginCombo"));
    mTypeLabel = new QLabel(QStringLiteral("\u2014"), pluginGroup);
    mTypeLabel->setObjectName(QStringLiteral("typeLabel"));
    mDescriptionLabel = new QLabel(pluginGroup);
    mDescriptionLabel->setObjectName(QStringLiteral("descriptionLabel"));
    mDescriptionLabel->setWordWrap(true);
    pluginForm->addRow(tr("Plugin:"), mPluginCombo);
    pluginForm->addRow(tr("Type:"), mTypeLabel);
    pluginForm->addRow(tr("Description:"), mDescriptionLabel);

    auto *workspaceGroup = new QGroupBox(tr("Workspace"), this);
    auto *workspaceRow = new QHBoxLayout(workspaceGroup);
    mWorkspaceEdit = new QLineEdit(workspaceGroup);
    mWorkspaceEdit->setObjectName(QStringLiteral("workspaceEdit"));
    mWorkspaceEdit->setPlaceholderText(tr("Select a workspace folder\u2026"));
    mWorkspaceEdit->setText(defaultWorkspacePath());
    mBrowseButton = new QPushButton(tr("Browse\u2026"), workspaceGroup);
    mBrowseButton->setObjectName(QStringLiteral("browseButton"));
    mPrepareButton = new QPushButton(tr("Prepare Workspace"), workspaceGroup);
    mPrepareButton->setObjectName(QStringLiteral("prepareButton"));
    workspaceRow->addWidget(mWorkspaceEdit, 1);
    workspaceRow->addWidget(mBrowseButton);
    workspaceRow->addWidget(mPrepareButton);

    auto *serverGroup = new QGroupBox(tr("Label Server"), this);
    auto *serverRow = new QHBoxLayout(serverGroup);
    mStatusLabel = new QLabel(tr("Stopped"), serverGroup);
    mStatusLabel->setObjectName(QStringLiteral("statusLabel"));
    mStartServerButton = new QPushButton(tr("Start Server"), serverGroup);
    mStartServerButton->setObjectName(QStringLiteral("startServerButton"));
    mStopServerButton = new QPushButton(tr("Stop Server"), serverGroup);
    mStopServerButton->setObjectName(QStringLiteral("stopServerButton"));
    serverRow->addWidget(new QLabel(tr("Status:"), serverGroup));
    serverRow->addWidget(mStatusLabel, 1);
    serverRow->addWidget(mStartServerButton);
    serverRow->addWidget(mStopServerButton);

    auto *jobsGroup = new QGroupBox(tr("Pending jobs"), this);
    auto *jobsLayout = new QVBoxLayout(jobsGroup);
    mScanButton = new QPushButton(tr("Scan for Jobs"), jobsGroup);
    mScanButton->setObjectName(QStringLiteral("scanButton"));
    mJobList = new QListWidget(jobsGroup);
    mJobList->setObjectName(QStringLiteral("jobList"));
    mJobList->setAccessibleName(tr("Pending jobs"));
    // onRunAll depends on this mode too: selectAll() does nothing in a list that allows only a
    // single selection.
    mJobList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    mRunSelectedButton = new QPushButton(tr("Run Selected"), jobsGroup);
    mRunSelectedButton->setObjectName(QStringLiteral("runSelectedButton"));
    mRunAllButton = new QPushButton(tr("Run All"), jobsGroup);
    mRunAllButton->setObjectName(QStringLiteral("runAllButton"));
    auto *runRow = new QHBoxLayout;
    runRow->addStretch();
    runRow->addWidget(mRunSelectedButton);
    runRow->addWidget(mRunAllButton);
    jobsLayout->addWidget(mScanButton);
    jobsLayout->addWidget(mJobList, 1);
    jobsLayout->addLayout(runRow);

    auto *logGroup = new QGroupBox(tr("Log"), this);
    auto *logLayout = new QVBoxLayout(logGroup);
    mLogView = new ToolLogView(logGroup);
    mLogView->setObjectName(QStringLiteral("logView"));
    QFont logFont(QStringLiteral("Courier"));
    // The hint makes Qt choose another fixed-width font where Courier isn't installed, so the
    // indented error lines stay aligned.
    logFont.setStyleHint(QFont::Monospace);
    mLogView->setFont(logFont);
    auto *clearButton = new QPushButton(tr("Clear"), logGroup);
    clearButton->setObjectName(QStringLiteral("clearLogButton"));
    clearButton->setFixedWidth(80);
    auto *clearRow = new QHBoxLayout;
    clearRow->addStretch();
    clearRow->addWidget(clearButton);
    logLayout->addWidget(mLogView, 1);
    logLayout->addLayout(clearRow);

    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(jobsGroup);
    splitter->addWidget(logGroup);
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 1);

    auto *closeButton = new QPushButton(tr("Close"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    auto *closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(closeButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pluginGroup);
    layout->addWidget(workspaceGroup);
    layout->addWidget(serverGroup);
    layout->addWidget(splitter, 1);
    layout->addLayout(closeRow);

    if (mPluginManager) {
        const QList<PluginManager::PluginInfo> loaded = mPluginManager->loadedPlugins();
        for (const PluginManager::PluginInfo &info : loaded) {
            if (isAutomationEntry(info))
                mPluginCombo->addItem(info.manifest.name, QVariant::fromValue(static_cast<void *>(info.instance)));
        }
    }
    // The placeholder carries no item data, so currentPlugin() returns null for it and the plugin
    // slots do nothing. The server controls stay usable, as they need no plugin.
    if (mPluginCombo->count() == 0) {
        mPluginCombo->addItem(tr("(no automation plugins loaded)"));
        mPrepareButton->setEnabled(false);
        mScanButton->setEnabled(false);
        mRunSelectedButton->setEnabled(false);
        mRunAllButton->setEnabled(false);
    }

    // Connected after the combo box is filled: adding the first item changes the current index and
    // would otherwise call the slot while the dialog is still being built.
    connect(mPluginCombo, &QComboBox::currentIndexChanged, this, &AutomationDialog::onPluginSelected);
    connect(mBrowseButton, &QPushButton::clicked, this, &AutomationDialog::onBrowseWorkspace);
    connect(mPrepareButton, &QPushButton::clicked, this, &AutomationDialog::onPrepareWorkspace);
    connect(mScanButton, &QPushButton::clicked, this, &AutomationDialog::onScanJobs);
    connect(mRunSelectedButton, &QPushButton::clicked, this, &AutomationDialog::onRunSelected);
    connect(mRunAllButton, &QPushButton::clicked, this, &AutomationDialog::onRunAll);
    connect(mStartServerButton, &QPushButton::clicked, this, &AutomationDialog::onStartServer);
    connect(mStopServerButton, &QPushButton::clicked, this, &AutomationDialog::onStopServer);
    connect(mServer, &LabelServerManager::outputReady, this, &AutomationDialog::onServerOutput);
    connect(mServer, &LabelServerManager::stopped, this, &AutomationDialog::onServerFinished);
    connect(mServer, &LabelServerManager::statusChanged, this, &AutomationDialog::refreshServerControls);
    connect(clearButton, &QPushButton::clicked, mLogView, &QPlainTextEdit::clear);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);

    // Called by hand because the first selection happened before the connect. The server controls
    // are set here too, since a shared server may already be running when the dialog opens.
    onPluginSelected(0);
    refreshServerControls();
}

QString AutomationDialog::defaultWorkspacePath() const
{
    return defaultServerWorkspace();
}

void AutomationDialog::log(const QString &message)
{
    mLogView->appendMessage(message);
}

// Asks the manager for the state each time and keeps no flag of its own, so the label and buttons
// also follow changes made outside this dialog. Just one of Start and Stop is enabled.
void AutomationDialog::refreshServerControls()
{
    const bool running = mServer->isRunning();
    mStatusLabel->setText(running ? tr("Running") : tr("Stopped"));
    mStartServerButton->setEnabled(!running);
    mStopServerButton->setEnabled(running);
}

// Null means that nothing is selected, the placeholder is shown or the plugin lacks the automation
// interface. The slots that use it return quietly in that case.
IAutomationPlugin *AutomationDialog::currentPlugin() const
{
    const int index = mPluginCombo->currentIndex();
    if (index < 0)
        return nullptr;
    return asAutomationPlugin(pluginOfItemData(mPluginCombo->itemData(index)));
}

void AutomationDialog::onPluginSelected(int index)
{
    // The listed jobs came from the plugin chosen before and must not be run by another one. Both
    // containers are cleared together to keep rows and jobs in step.
    mPendingJobs.clear();
    mJobList->clear();

    const QVariant data = index >= 0 ? mPluginCombo->itemData(index) : QVariant();
    IPlugin *plugin = pluginOfItemData(data);
    if (!plugin) {
        mTypeLabel->setText(QStringLiteral("\u2014"));
        mDescriptionLabel->clear();
        return;
    }
    IAutomationPlugin *automation = asAutomationPlugin(plugin);
    if (!automation)
        return;
    mTypeLabel->setText(automation->automationType());
    if (!mPluginManager)
        return;
    // The description is taken from the manifest, so the entry is looked up again by comparing
    // instance pointers.
    const QList<PluginManager::PluginInfo> loaded = mPluginManager->loadedPlugins();
    for (const PluginManager::PluginInfo &info : loaded) {
        if (info.instance == plugin) {
            mDescriptionLabel->setText(info.manifest.description);
            return;
        }
    }
}

void AutomationDialog::onBrowseWorkspace()
{
    const QString current = mWorkspaceEdit->text();
    const QString start = current.isEmpty() ? QDir::homePath() : current;
    const QString chosen = prompter().existingDirectory(this, tr("Select Workspace Folder"), start);
    // An empty result means the folder dialog was cancelled; the path already entered then stays.
    if (!chosen.isEmpty())
        mWorkspaceEdit->setText(chosen);
}

void AutomationDialog::onPrepareWorkspace()
{
    IAutomationPlugin *plugin = currentPlugin();
    if (!plugin)
        return;
    const QString workspace = mWorkspaceEdit->text().trimmed();
    if (workspace.isEmpty()) {
        prompter().warning(this, tr("Automation"), tr("Please select a workspace folder first."));
        return;
    }
    // The plugin reports through the result: warnings are logged if the preparation succeeded,
    // errors if it failed.
    AutomationResult result;
    if (plugin->prepareWorkspace(workspace, result)) {
        log(QStringLiteral("[OK] Workspace prepared: %1").arg(workspace));
        for (const QString &warning : std::as_const(result.warnings))
            log(QStringLiteral("  WARN: %1").arg(warning));
    } else {
        log(QStringLiteral("[ERROR] Failed to prepare workspace: %1").arg(workspace));
        for (const QString &error : std::as_const(result.errors))
            log(QStringLiteral("  %1").arg(error));
    }
}

void AutomationDialog::onScanJobs()
{
    IAutomationPlugin *plugin = currentPlugin();
    if (!plugin)
        return;
    const QString workspace = mWorkspaceEdit->text().trimmed();
    if (workspace.isEmpty()) {
        prompter().warning(this, tr("Automation"), tr("Please select a workspace folder first."));
        return;
    }
    // Replaces the earlier jobs instead of adding to them, so scanning twice lists no job twice.
    // The list has to be rebuilt right after, because its rows are used as indexes into
    // mPendingJobs.
    mPendingJobs = plugin->pendingJobs(workspace);
    refreshJobList();
    // The workspace is filled in last, so a marker such as "%1" inside the path is not replaced.
    log(QStringLiteral("[SCAN] %1 pending job(s) found in %2").arg(mPendingJobs.size()).arg(workspace));
}

// Adds one row per job in the order of mPendingJobs. Sorting or filtering the widget alone would
// make onRunSelected run the wrong jobs.
void AutomationDialog::refreshJobList()
{
    mJobList->clear();
    for (const AutomationJob &job : std::as_const(mPendingJobs))
        mJobList->addItem(automationJobEntryText(job));
    // A scan without jobs disables both Run buttons until a later scan finds some.
    const bool any = !mPendingJobs.isEmpty();
    mRunSelectedButton->setEnabled(any);
    mRunAllButton->setEnabled(any);
}

void AutomationDialog::onRunSelected()
{
    IAutomationPlugin *plugin = currentPlugin();
    if (!plugin)
        return;
    const QList<QListWidgetItem *> selected = mJobList->selectedItems();
    if (selected.isEmpty()) {
        prompter().information(this, tr("Automation"), tr("Select one or more jobs to run."));
        return;
    }
    // The jobs are copied out of mPendingJobs before the run, as the scan at the end replaces that
    // list. With rows 0 and 2 selected, jobs 0 and 2 are taken; a row outside the list is skipped.
    QList<AutomationJob> jobs;
    for (QListWidgetItem *item : selected) {
        const int row = mJobList->row(item);
        if (row >= 0 && row < mPendingJobs.size())
            jobs.append(mPendingJobs.at(row));
    }
    const AutomationRunOutcome outcome = runAutomationJobs(plugin, jobs);
    for (const QString &message : outcome.messages)
        log(message);
    log(automationRunSummary(outcome.succeeded, outcome.failed));
    // Scanning again brings the list in line with what the plugin still reports as pending after
    // the run. It also clears the selection.
    onScanJobs();
}

void AutomationDialog::onRunAll()
{
    // With nothing listed, for example before the first scan, the workspace is scanned first, so
    // Run All works without pressing Scan.
    if (mPendingJobs.isEmpty()) {
        onScanJobs();
        if (mPendingJobs.isEmpty()) {
            prompter().information(this, tr("Automation"), tr("No pending jobs found."));
            return;
        }
    }
    // Selecting every row and reusing onRunSelected keeps running, logging and the new scan in one
    // place.
    mJobList->selectAll();
    onRunSelected();
}

void AutomationDialog::onStartServer()
{
    // Starting needs a stopped server, a known executable and a workspace, checked in this order;
    // each missing one ends the call before anything is created or logged.
    if (mServer->isRunning())
        return;
    const QString program = mServer->executablePath();
    if (program.isEmpty()) {
        prompter().warning(this, tr("Label Server"),
                           tr("orvo-label-server was not found next to this application or in the build folder."));
        return;
    }
    const QString workspace = mWorkspaceEdit->text().trimmed();
    if (workspace.isEmpty()) {
        prompter().warning(this, tr("Label Server"), tr("Please select a workspace folder first."));
        return;
    }
    // Creates the folder with any missing parents before the server is started on it; an existing
    // folder is left as it is.
    QDir().mkpath(workspace);
    log(QStringLiteral("[SERVER] Starting %1").arg(program));
    log(QStringLiteral("[SERVER] Workspace: %1").arg(workspace));
    if (!mServer->start(workspace))
        log(QStringLiteral("[SERVER] Failed to start: %1").arg(mServer->errorString()));
    // Refreshed after success and failure alike, so a failed start leaves Start enabled for
    // another try.
    refreshServerControls();
}

void AutomationDialog::onStopServer()
{
    if (!mServer->isRunning())
        return;
    log(QStringLiteral("[SERVER] Stopping"));
    mServer->stop();
    // Updates the buttons at once; onServerFinished does so again when the stopped signal brings
    // the exit code.
    refreshServerControls();
}

// Runs on the manager's stopped signal, so the exit code is logged here and not in onStopServer.
void AutomationDialog::onServerFinished(int exitCode)
{
    log(QStringLiteral("[SERVER] Stopped with exit code %1").arg(exitCode));
    refreshServerControls();
}

// One signal may carry several lines, and each becomes a log message of its own.
void AutomationDialog::onServerOutput(const QString &output)
{
    for (const QString &message : serverOutputMessages(output))
        log(message);
}

void toolsAutomation(QWidget *mainWindow)
{
    toolsAutomation(mainWindow, pluginSearchPaths());
}

void toolsAutomation(QWidget *mainWindow, const QStringList &pluginFolders)
{
    const QString title = AutomationDialog::tr("Automation");
    // The permission is checked before any folder is scanned, so no plugin is loaded for an
    // operator who lacks it.
    if (!requireActiveOperatorPermission(mainWindow, QStringLiteral("production"), title))
        return;

    // The order of these locals matters: they are destroyed in reverse, so the dialog goes before
    // the manager whose plugins it points to, and the manager goes before the context and logger
    // it was built on.
    MainWindowExportLogger logger;
    MainWindowPluginContext context(&logger);
    PluginManager manager(&context);
    for (const QString &folder : pluginFolders) {
        QList<PluginManager::PluginInfo> found = manager.scanDirectory(QDir(folder));
        manager.loadPlugins(found);
    }
    const QList<PluginManager::PluginInfo> loaded = manager.loadedPlugins();
    // Checked once after all folders are loaded, so one automation plugin in any of them is
    // enough; plugins of other types don't count.
    const bool any = std::any_of(loaded.cbegin(), loaded.cend(), isAutomationEntry);
    if (!any) {
        prompter().critical(mainWindow, title, AutomationDialog::tr("No automation plugins are available."));
        return;
    }
    // No server is passed, so the dialog works with the shared LabelServerManager, which isn't
    // tied to the lifetime of this call.
    AutomationDialog dialog(&manager, mainWindow);
    prompter().exec(&dialog);
}

} // namespace vestra
