/*
 * Shows the production queue audit in a window and lets the operator act on a selected job.
 * toolsProductionQueueAudit asks for a workspace, loads the plugin and runs it once, then fills
 * the dialog and opens it. fillProductionQueueAudit is the single way in for a report; the
 * filters, the details view and the log table then work from the rows and entries it stored. After
 * a successful job operation the plugin runs again and everything is filled anew. The selected job
 * is read from data attached to the first cell of its row, and the plugin must outlive the dialog.
 */
#include "production/ProductionQueueAuditDialog.h"

#include "plugins-api/PluginManager.h"
#include "production/ProductionQueueAudit.h"
#include "production/ProductionWorkspace.h"
#include "services/ColumnFit.h"
#include "services/FlowLayout.h"
#include "services/Opener.h"
#include "services/PluginCommandFrame.h"
#include "services/Prompter.h"
#include "services/ScreenFit.h"
#include "services/ServerWorkspace.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace vestra {

namespace {

const QString kPluginId = QStringLiteral("com.orvo.plugins.production.queue");

// The plugin may fail without giving an error; the general sentence keeps the message box from
// being empty.
QString failureText(const orvo::plugins::AutomationResult &result)
{
    return result.errors.isEmpty() ? QueueAuditText::tr("Production queue audit failed.")
                                   : result.errors.join(QLatin1Char('\n'));
}

// Push buttons in a dialog are auto-default unless told otherwise, so pressing Enter in a search
// field could click one of them. Some of these buttons change jobs, hence setAutoDefault(false).
QPushButton *button(const QString &text, const char *name, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

// A caption that names the field below it.
QLabel *heading(const char *text, QWidget *buddy)
{
    auto *label = new QLabel(queueAuditTr(text), buddy->parentWidget());
    label->setBuddy(buddy);
    // A table is named by its own name only, not by a buddy label.
    buddy->setAccessibleName(label->text());
    return label;
}

// Keeps `rows` rows of the table visible when space is short.
void showRows(QTableWidget *table, int rows)
{
    const int frame = 2 * table->frameWidth();
    // Header height plus the rows plus the frame on both sides: with a header of 24, rows of 22
    // and a frame of 1, three rows need 24 + 66 + 2 = 92 pixels. The row height is set in
    // makeTable, so that has to come first.
    table->setMinimumHeight(table->horizontalHeader()->sizeHint().height()
                            + rows * table->verticalHeader()->defaultSectionSize() + frame);
}

// Expects the row to exist already, so callers set the row count first. The table takes over the
// new items and deletes those they replace, together with their tooltips and data.
void setRow(QTableWidget *table, int row, const QStringList &cells)
{
    for (int c = 0; c < cells.size(); ++c)
        table->setItem(row, c, new QTableWidgetItem(cells.at(c)));
}

// These names identify the buttons independently of the language, unlike their captions. There is
// no default branch, so a compiler that checks enum switches can point out an operation that was
// added without a name.
const char *operationObjectName(QueueOperation operation)
{
    switch (operation) {
    case QueueOperation::Priority:
        return "priorityButton";
    case QueueOperation::Pause:
        return "pauseButton";
    case QueueOperation::Resume:
        return "resumeButton";
    case QueueOperation::Retry:
        return "retryButton";
    case QueueOperation::Cancel:
        return "cancelButton";
    case QueueOperation::Reprint:
        return "reprintButton";
    case QueueOperation::Delete:
        return "deleteButton";
    case QueueOperation::Duplicate:
        return "duplicateButton";
    }
    return "";
}

} // namespace

// Builds the widgets empty and connects them at the end; no data is read here. The plugin is kept
// for later refreshes and has to stay loaded as long as the dialog is used.
ProductionQueueAuditDialog::ProductionQueueAuditDialog(const QString &workspace,
                                                       orvo::plugins::IAutomationPlugin *plugin, QWidget *parent)
    : QDialog(parent), mWorkspace(workspace), mPlugin(plugin)
{
    setObjectName(QStringLiteral("productionQueueAuditDialog"));
    setWindowTitle(QueueAuditText::tr("Production Queue Audit"));
    resizeWithinScreen(this, QSize(1180, 760));
    // The sections scroll together when the screen is too low for all of
    // them at a useful height; the summary and Close stay in view.
    auto *outer = new QVBoxLayout(this);
    mSummary = new QLabel(this);
    mSummary->setObjectName(QStringLiteral("summaryLabel"));
    mSummary->setWordWrap(true);
    // The summary contains the workspace path; plain text keeps characters such as "<" in it from
    // being read as markup.
    mSummary->setTextFormat(Qt::PlainText);
    outer->addWidget(mSummary, 0);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("auditScrollArea"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget(scroll);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    scroll->setWidget(content);
    outer->addWidget(scroll, 1);

    mQueues = makeTable("queuesTable", queueTableHeaders());
    layout->addWidget(heading(QT_TRANSLATE_NOOP("vestra::MainWindow", "Queues"), mQueues), 0);
    layout->addWidget(mQueues, 1);

    mJobs = makeTable("jobsTable", operatorJobHeaders());
    mJobs->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(heading(QT_TRANSLATE_NOOP("vestra::MainWindow", "Operator Jobs"), mJobs), 0);
    auto *jobFilterRow = new QHBoxLayout;
    mJobSearch = new QLineEdit(this);
    mJobSearch->setObjectName(QStringLiteral("jobSearch"));
    mJobSearch->setPlaceholderText(QueueAuditText::tr("Search jobs, files, paths..."));
    mJobSearch->setAccessibleName(QueueAuditText::tr("Search jobs"));
    mQueueFilter = new QComboBox(this);
    mQueueFilter->setObjectName(QStringLiteral("queueFilter"));
    // The empty data string stands for no filter, as operatorJobRowPasses expects. The other
    // entries carry their queue name as data.
    mQueueFilter->addItem(QueueAuditText::tr("All queues"), QString());
    mQueueFilter->setAccessibleName(QueueAuditText::tr("Queue filter"));
    jobFilterRow->addWidget(mJobSearch, 2);
    jobFilterRow->addWidget(mQueueFilter, 1);
    layout->addLayout(jobFilterRow, 0);
    layout->addWidget(mJobs, 2);

    mDetails = new QPlainTextEdit(this);
    // The heading takes its parent and accessible name from the widget it names, so the widget
    // must be created before it.
    layout->addWidget(heading(QT_TRANSLATE_NOOP("vestra::MainWindow", "Selected Job Details"), mDetails), 0);
    mDetails->setObjectName(QStringLiteral("jobDetails"));
    mDetails->setReadOnly(true);
    mDetails->setPlaceholderText(QueueAuditText::tr("Select a job to inspect its JSON payload."));
    layout->addWidget(mDetails, 1);

    // The job commands wrap into more rows where a translation makes them
    // wider than the dialog.
    auto *operations = new FlowRow(content);
    operations->setObjectName(QStringLiteral("jobOperations"));
    FlowLayout *operationRow = operations->flow();
    for (QueueOperation operation : queueOperations()) {
        QPushButton *b = button(queueOperationName(operation), operationObjectName(operation), this);
        // The operation is captured by value because the loop variable is gone by the time the
        // button is clicked.
        connect(b, &QPushButton::clicked, this, [this, operation] { runQueueOperationOnSelection(operation); });
        operationRow->addWidget(b);
    }
    QPushButton *copyPath = button(QueueAuditText::tr("Copy Job Path"), "copyJobPathButton", this);
    QPushButton *openFolder = button(QueueAuditText::tr("Open Job Folder"), "openJobFolderButton", this);
    QPushButton *copyDiagnosticButton = button(QueueAuditText::tr("Copy Diagnostic"), "copyDiagnosticButton", this);
    QPushButton *refresh = button(QueueAuditText::tr("Refresh"), "refreshButton", this);
    for (QPushButton *b : {copyPath, openFolder, copyDiagnosticButton, refresh})
        operationRow->addWidget(b);
    layout->addWidget(operations, 0);

    mStale = makeTable("staleTable", staleJobHeaders());
    layout->addWidget(heading(QT_TRANSLATE_NOOP("vestra::MainWindow", "Stale Processing Jobs"), mStale), 0);
    layout->addWidget(mStale, 1);

    mLogs = makeTable("logsTable", productionLogHeaders());
    layout->addWidget(heading(QT_TRANSLATE_NOOP("vestra::MainWindow", "Recent Production Logs"), mLogs), 0);
    auto *logFilterRow = new QHBoxLayout;
    mLogSearch = new QLineEdit(this);
    mLogSearch->setObjectName(QStringLiteral("logSearch"));
    mLogSearch->setPlaceholderText(QueueAuditText::tr("Search logs, jobs, paths..."));
    mLogSearch->setAccessibleName(QueueAuditText::tr("Search logs"));
    mSelectedOnly = new QCheckBox(QueueAuditText::tr("Selected job only"), this);
    mSelectedOnly->setObjectName(QStringLiteral("selectedJobOnly"));
    logFilterRow->addWidget(mLogSearch, 2);
    logFilterRow->addWidget(mSelectedOnly, 0);
    layout->addLayout(logFilterRow, 0);
    layout->addWidget(mLogs, 1);

    mPrinters = makeTable("printerStatusTable", printerStatusHeaders());
    layout->addWidget(heading(QT_TRANSLATE_NOOP("vestra::MainWindow", "Printer Spooler Status"), mPrinters), 0);
    auto *printerRow = new QHBoxLayout;
    QPushButton *refreshPrinters = button(QueueAuditText::tr("Refresh Printer Status"), "refreshPrinterStatusButton", this);
    QPushButton *copyPrinters = button(QueueAuditText::tr("Copy Printer Status"), "copyPrinterStatusButton", this);
    printerRow->addWidget(refreshPrinters);
    printerRow->addWidget(copyPrinters);
    printerRow->addStretch(1);
    layout->addLayout(printerRow, 0);
    layout->addWidget(mPrinters, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    outer->addWidget(buttons, 0);

    // Enough rows of each table to work with before the dialog scrolls.
    showRows(mQueues, 3);
    showRows(mJobs, 8);
    showRows(mStale, 3);
    showRows(mLogs, 4);
    showRows(mPrinters, 3);
    // Room for four lines of text, with 12 pixels more for frame and margins.
    mDetails->setMinimumHeight(4 * mDetails->fontMetrics().lineSpacing() + 12);

    // Connected only now because one change runs through several widgets: filtering the jobs
    // updates the details and may update the logs. A signal during construction would reach
    // pointers that are not set yet.
    connect(mJobSearch, &QLineEdit::textChanged, this, [this] { filterOperatorJobs(); });
    connect(mQueueFilter, &QComboBox::currentIndexChanged, this, [this] { filterOperatorJobs(); });
    connect(mJobs, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int previousRow, int) {
                // Moving between cells of the same row keeps the job, so the file is not read
                // again.
                if (row != previousRow)
                    showSelectedJobPayload();
            });
    connect(mLogSearch, &QLineEdit::textChanged, this, [this] { refreshRecentProductionLogs(); });
    connect(mSelectedOnly, &QCheckBox::toggled, this, [this] { refreshRecentProductionLogs(); });
    connect(copyPath, &QPushButton::clicked, this, [this] { copyJobPath(); });
    connect(openFolder, &QPushButton::clicked, this, [this] { openJobFolder(); });
    connect(copyDiagnosticButton, &QPushButton::clicked, this, [this] { copyDiagnostic(); });
    connect(refresh, &QPushButton::clicked, this, [this] { refreshProductionQueueAudit(); });
    connect(refreshPrinters, &QPushButton::clicked, this, [this] { runPrinterStatusChecks(); });
    connect(copyPrinters, &QPushButton::clicked, this, [this] { copyPrinterStatus(); });
    // The Close button has the reject role, so it arrives as rejected() and not as accepted().
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Common setup for all five tables: read-only, whole rows selected and one text line per row. The
// default row height set here is also what showRows uses to work out the minimum height.
QTableWidget *ProductionQueueAuditDialog::makeTable(const char *name, const QStringList &headers)
{
    auto *table = new QTableWidget(0, headers.size(), this);
    table->setObjectName(QLatin1String(name));
    table->setHorizontalHeaderLabels(headers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->setVisible(false);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setWordWrap(false);
    return table;
}

// Replaces all the tables except the printer status with the content of one report. The order
// counts: the filter choice is saved before the list is cleared, the row caches are filled before
// the jobs are filtered, and the log entries are stored before the log table is built.
void ProductionQueueAuditDialog::fillProductionQueueAudit(const orvo::plugins::AutomationResult &result)
{
    const QString remembered = mQueueFilter->currentData().toString();
    // The spooler is asked again for each report, so the open-job column belongs to the same
    // moment; on Windows this waits for a PowerShell run.
    const QueueAuditRows rows = queueAuditRows(mWorkspace, result.metadata, readSpoolerJobMap());

    mSummary->setText(rows.summary);

    mQueues->setRowCount(rows.queues.size());
    {
        // Clearing and refilling the combo box would emit index changes and run the job filter
        // while the old rows are still in the table. The filter is applied once, further down,
        // when the new rows are in.
        const QSignalBlocker blocker(mQueueFilter);
        mQueueFilter->clear();
        mQueueFilter->addItem(QueueAuditText::tr("All queues"), QString());
        for (const QString &key : rows.queueKeys)
            mQueueFilter->addItem(key, key);
        const int chosen = mQueueFilter->findData(remembered, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
        // A queue that is missing from the new report gives -1, and the filter falls back to "All
        // queues". An empty remembered value finds that same first entry.
        mQueueFilter->setCurrentIndex(chosen >= 0 ? chosen : 0);
    }
    for (int r = 0; r < rows.queues.size(); ++r) {
        const QueueRow &queue = rows.queues.at(r);
        setRow(mQueues, r, {queue.name, queue.path, queue.count, queue.newest});
    }

    // Taken before the row count changes, because removing rows can move the current cell.
    const int previousRow = mJobs->currentRow();
    mJobs->setUpdatesEnabled(false);
    mJobs->setRowCount(rows.jobs.size());
    // Both lists run parallel to the table rows: entry r belongs to row r. They let the filter
    // work without reading every cell, and must be rebuilt whenever the rows are.
    mRowQueues.clear();
    mRowTexts.clear();
    mRowQueues.reserve(rows.jobs.size());
    mRowTexts.reserve(rows.jobs.size());
    for (int r = 0; r < rows.jobs.size(); ++r) {
        const OperatorJobRow &job = rows.jobs.at(r);
        const QStringList cells = job.cells();
        setRow(mJobs, r, cells);
        QTableWidgetItem *queue = mJobs->item(r, 0);
        // Queue and path are stored as data on the first cell, so selectedProductionJob does not
        // depend on the visible text or on the position of the path column.
        queue->setData(QueueKeyRole, job.queue);
        queue->setData(JobPathRole, job.path);
        mJobs->item(r, 1)->setToolTip(job.stateTip);
        if (!job.backendTip.isEmpty())
            mJobs->item(r, 4)->setToolTip(job.backendTip);
        mRowQueues << job.queue;
        // A line feed after each cell keeps a search from matching the end of one cell together
        // with the start of the next.
        mRowTexts << cells.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
    // A row that is gone leaves no job selected.
    if (previousRow >= rows.jobs.size()) {
        // When the current row is removed, Qt can make a remaining row current; clearing it keeps
        // a button from acting on a job the operator did not pick.
        mJobs->setCurrentCell(-1, -1);
        mJobs->clearSelection();
    }
    mJobs->setUpdatesEnabled(true);
    fitColumnsToView(mQueues);
    // The path gives way first, so that a state (a held print's warning
    // above all) reads whole.
    fitColumnsToView(mJobs, int(operatorJobHeaders().size()) - 1);

    // Hides the new rows that fail the current filter. It also reloads the details, which is
    // needed here because a new job may stand in a row whose number did not change.
    filterOperatorJobs();

    mStale->setRowCount(rows.stale.size());
    for (int r = 0; r < rows.stale.size(); ++r) {
        const StaleJobRow &stale = rows.stale.at(r);
        setRow(mStale, r, {stale.queue, stale.file, stale.age, stale.path});
    }
    fitColumnsToView(mStale);

    // Stored first because refreshRecentProductionLogs reads this member, now and after each later
    // change of search or selection.
    mRecentLogs = rows.recentLogs;
    refreshRecentProductionLogs();
}

// Runs the plugin again on the same workspace. If it fails, the tables keep the last good report
// and the operator gets the errors in a warning.
void ProductionQueueAuditDialog::refreshProductionQueueAudit()
{
    orvo::plugins::AutomationResult result;
    mPlugin->prepareWorkspace(mWorkspace, result);
    if (result.success)
        fillProductionQueueAudit(result);
    else
        prompter().warning(this, QueueAuditText::tr("Production Queue Audit"), failureText(result));
}

void ProductionQueueAuditDialog::runPrinterStatusChecks()
{
    // The qualifier is needed: inside the class the plain name finds this member, which takes no
    // arguments and hides the free function.
    vestra::runPrinterStatusChecks(mPrinters);
}

// Takes the texts from the tables as they stand, without running the plugin or the checks again.
// Jobs hidden by the filter are included because their rows still exist, while the log table holds
// only entries that passed its filter, so the others are missing from the text.
QString ProductionQueueAuditDialog::productionQueueAuditDiagnostic() const
{
    QueueAuditDiagnosticParts parts;
    parts.workspace = mWorkspace;
    parts.generated = QDateTime::currentDateTimeUtc();
    parts.summary = mSummary->text();
    parts.queues = productionTableLines(mQueues);
    parts.jobs = productionTableLines(mJobs);
    parts.stale = productionTableLines(mStale);
    parts.logs = productionTableLines(mLogs);
    parts.printers = productionTableLines(mPrinters);
    return productionQueueAuditDiagnosticText(parts);
}

// Gives queue and path of the current row, or an empty map when there is none. Callers that need
// the path test the path itself, because a selected row can still carry an empty one.
QVariantMap ProductionQueueAuditDialog::selectedProductionJob() const
{
    const int row = mJobs->currentRow();
    // With no current row currentRow() is -1, so the cell is looked up only from 0 upwards.
    const QTableWidgetItem *queue = row >= 0 ? mJobs->item(row, 0) : nullptr;
    if (!queue)
        return {};
    return {{QStringLiteral("queue"), queue->data(QueueKeyRole).toString()},
            {QStringLiteral("path"), queue->data(JobPathRole).toString()}};
}

void ProductionQueueAuditDialog::filterOperatorJobs()
{
    const QString search = mJobSearch->text().trimmed();
    // Read from the item's data instead of its text, since the text of the first entry is
    // translated.
    const QString queueFilter = mQueueFilter->currentData().toString();
    mJobs->setUpdatesEnabled(false);
    for (int r = 0; r < mJobs->rowCount(); ++r) {
        const bool hide = !operatorJobRowPasses(mRowQueues.value(r), mRowTexts.value(r), queueFilter, search);
        // Changing the hidden state makes the table lay out again, so rows that already have the
        // right state are left alone; this matters when a long list is filtered on each key press.
        if (mJobs->isRowHidden(r) != hide)
            mJobs->setRowHidden(r, hide);
    }
    mJobs->setUpdatesEnabled(true);
    // Called even when no row changed; fillProductionQueueAudit relies on it to show the content
    // of the job that is now selected.
    showSelectedJobPayload();
}

void ProductionQueueAuditDialog::showSelectedJobPayload()
{
    // Without a selection the path is empty and so is the text, which brings back the placeholder
    // of the details view. The workspace is passed along so that the folder check applies to the
    // read.
    mDetails->setPlainText(productionJobDetailsText(selectedProductionJob().value(QStringLiteral("path")).toString(), mWorkspace));
    // The log table depends on the selection only while this box is ticked; otherwise rebuilding
    // it would change nothing.
    if (mSelectedOnly->isChecked())
        refreshRecentProductionLogs();
}

// Rebuilds the log table from the stored entries, so changing the search or the tick box needs no
// new plugin run.
void ProductionQueueAuditDialog::refreshRecentProductionLogs()
{
    const QString search = mLogSearch->text().trimmed();
    const bool selectedOnly = mSelectedOnly->isChecked();
    QString selectedPath;
    QString jobId;
    // Path and id stay empty when the box is not ticked. When it is ticked and no job is selected,
    // the empty path makes every entry fail the test and the table is empty.
    if (selectedOnly) {
        selectedPath = selectedProductionJob().value(QStringLiteral("path")).toString();
        const int row = mJobs->currentRow();
        // Column 2 is "Job". Its text may be a job id, an automation job id or just a file name,
        // whichever operatorJobRow chose.
        if (const QTableWidgetItem *job = row >= 0 ? mJobs->item(row, 2) : nullptr)
            jobId = job->text();
    }
    const QList<int> shown = productionLogRowsShown(mRecentLogs, search, selectedOnly, selectedPath, jobId);
    mLogs->setRowCount(shown.size());
    // Row r of the table is entry shown[r] of the stored list: with shown = {0, 3}, the second row
    // displays entry 3.
    for (int r = 0; r < shown.size(); ++r)
        setRow(mLogs, r, productionLogCells(mRecentLogs.at(shown.at(r)).toMap()));
    mLogs->resizeColumnsToContents();
}

// Checks first and acts last: a job must be selected, the operation must be allowed for its queue,
// and the reason must be confirmed if one is asked for. Each of these can end the call before
// anything has been changed.
void ProductionQueueAuditDialog::runQueueOperationOnSelection(QueueOperation operation)
{
    const QString title = queueOperationName(operation);
    const QVariantMap job = selectedProductionJob();
    if (job.isEmpty()) {
        prompter().information(this, title, QueueAuditText::tr("Select a job first."));
        return;
    }
    const QString queue = job.value(QStringLiteral("queue")).toString();
    const QString path = job.value(QStringLiteral("path")).toString();
    // Asked before the reason, so the operator does not type one for an operation that is refused
    // anyway. An empty text means there is no objection.
    const QString refusal = queueOperationRefusal(operation, queue);
    if (!refusal.isEmpty()) {
        prompter().information(this, title, refusal);
        return;
    }
    QString reason;
    const QString reasonTitle = queueOperationReasonTitle(operation);
    // An empty title means that this operation takes no reason; runQueueOperation then receives an
    // empty string.
    if (!reasonTitle.isEmpty()) {
        bool ok = false;
        reason = prompter().text(this, reasonTitle, QueueAuditText::tr("Reason:"), QLineEdit::Normal, QString(), &ok);
        // The flag tells Cancel apart from an empty text: Cancel stops here, while an empty reason
        // that was confirmed is passed on.
        if (!ok)
            return;
    }
    QString error;
    // The tables are a snapshot, so the audit runs again to show the new state. After a failure
    // they are left as they are and the message is shown.
    if (runQueueOperation(operation, mWorkspace, queue, path, reason, &error))
        refreshProductionQueueAudit();
    else
        prompter().warning(this, title, error);
}

void ProductionQueueAuditDialog::copyJobPath()
{
    const QString path = selectedProductionJob().value(QStringLiteral("path")).toString();
    if (path.isEmpty()) {
        prompter().information(this, QueueAuditText::tr("Copy Job Path"), QueueAuditText::tr("Select a job first."));
        return;
    }
    QGuiApplication::clipboard()->setText(path);
}

// Opens the folder that holds the job file, not the file itself. The path is worked out from the
// text, so this also works when the file has been moved since the last refresh.
void ProductionQueueAuditDialog::openJobFolder()
{
    const QString path = selectedProductionJob().value(QStringLiteral("path")).toString();
    if (path.isEmpty()) {
        prompter().information(this, QueueAuditText::tr("Open Job Folder"), QueueAuditText::tr("Select a job first."));
        return;
    }
    // fromLocalFile builds a proper file URL, also for paths with spaces, "#" or a drive letter,
    // which a plain string conversion could misread.
    opener().openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

void ProductionQueueAuditDialog::copyDiagnostic()
{
    QGuiApplication::clipboard()->setText(productionQueueAuditDiagnostic());
}

// Copies the result of the last checks, header line included, and does not start them again.
void ProductionQueueAuditDialog::copyPrinterStatus()
{
    QGuiApplication::clipboard()->setText(productionTableLines(mPrinters).join(QLatin1Char('\n')));
}

// Entry point of the tool. Each step can end it: missing permission, no folder chosen, no plugin,
// or a first audit that fails. The dialog is built only after a successful report, so it does not
// open empty.
void toolsProductionQueueAudit(QWidget *mainWindow)
{
    const QString title = QueueAuditText::tr("Production Queue Audit");
    // Comes before the folder question, so a user without the permission is not asked for a
    // workspace first.
    if (!checkProductionPermission(mainWindow, QStringLiteral("production"), title))
        return;
    const QString workspace = prompter().existingDirectory(mainWindow, title, defaultServerWorkspace());
    if (workspace.isEmpty())
        return;

    // The manager unloads the plugin after the dialog is gone: declared first.
    MainWindowExportLogger logger;
    // Context and manager hold on to what was declared before them, and locals are destroyed in
    // reverse order: dialog, manager, context, logger. Moving one of these lines up or down would
    // break that chain.
    MainWindowPluginContext context(&logger);
    orvo::plugins::PluginManager manager(&context);
    QObject *object = loadPluginObjectById(manager, kPluginId);
    // The cast gives null for an object that does not implement the interface, so a wrong plugin
    // and a missing one end in the same message.
    auto *plugin = object ? qobject_cast<orvo::plugins::IAutomationPlugin *>(object) : nullptr;
    if (!plugin) {
        prompter().critical(mainWindow, title, QueueAuditText::tr("The production queue audit plugin is not available."));
        return;
    }
    orvo::plugins::AutomationResult result;
    plugin->prepareWorkspace(workspace, result);
    if (!result.success) {
        prompter().critical(mainWindow, title, failureText(result));
        return;
    }
    ProductionQueueAuditDialog dialog(workspace, plugin, mainWindow);
    // Report and printer checks are filled in before exec, so the window appears with its content;
    // the checks wait for their programs, which delays its opening.
    dialog.fillProductionQueueAudit(result);
    dialog.runPrinterStatusChecks();
    // Returns after the dialog is closed, which keeps the local manager, and with it the plugin,
    // alive for every refresh in between.
    prompter().exec(&dialog);
}

} // namespace vestra
