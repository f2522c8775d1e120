/*
 * Lets the user edit the workspace and hot-folder paths, shows the state of the resulting folders,
 * and creates folders or saves the configuration on request. The six line edits hold the current
 * values: a change of text in one of them runs refreshStatus(), which rebuilds mStatus, the table,
 * the summary and the diagnostic text together. Actions on a selected row look its path up in
 * mStatus by row number, so table rows and mStatus.rows have to stay in the same order. Saving and
 * creating missing folders read the edits again instead. The menu entry point checks permission,
 * loads the configuration and only then runs the dialog.
 */
#include "production/HotfolderManagerDialog.h"
#include "production/NamedButtons.h"

#include "production/ProductionData.h"
#include "production/ProductionWorkspace.h"
#include "services/Opener.h"
#include "services/Prompter.h"
#include "services/ScreenFit.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace vestra {

namespace {

// Background for the rows that are not ready().
const QColor kAttentionColor(0xff, 0xf4, 0xcc);

// A function, so the text is translated at the time of the call; a constant at namespace scope
// would be built before main() could install a translator.
QString managerTitle()
{
    return ProductionText::tr("Hotfolder Manager");
}

} // namespace

// isDir() follows links, so a link to a folder is accepted. The result is false for a rejected
// path and otherwise whatever the opener reports.
bool openExistingFolder(const QString &path)
{
    const QString trimmed = path.trimmed();
    if (trimmed.isEmpty() || !QFileInfo(trimmed).isDir())
        return false;
    // fromLocalFile() needs an absolute path to give a full file URL, so a relative path is first
    // resolved against the current folder; cleanPath() then folds parts such as "a/../b" into "b".
    return opener().openUrl(QUrl::fromLocalFile(QDir::cleanPath(QFileInfo(trimmed).absoluteFilePath())));
}

// A probe passed in must outlive the dialog. mRealProbe is declared after mProbe and so is not yet
// constructed when its address is stored; that holds as long as the constructor does not probe.
// The table therefore stays empty until setFields() or the first edit.
HotfolderManagerDialog::HotfolderManagerDialog(QWidget *parent, const FolderProbe *probe)
    : QDialog(parent), mProbe(probe ? probe : &mRealProbe)
{
    setWindowTitle(managerTitle());
    setObjectName(QStringLiteral("HotfolderManagerDialog"));
    resizeWithinScreen(this, QSize(1080, 620));

    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    // addPathRow() connects each edit to refreshStatus(), which uses `table` and `summaryLabel`.
    // Both are still null here, so no text may be set on the edits before they are created below.
    workspaceEdit = addPathRow(form, ProductionText::tr("Workspace"), QStringLiteral("workspace"));
    automationIncomingEdit =
        addPathRow(form, ProductionText::tr("Automation incoming"), QStringLiteral("automationIncoming"));
    automationRetryEdit = addPathRow(form, ProductionText::tr("Automation retry"), QStringLiteral("automationRetry"));
    automationReprintEdit =
        addPathRow(form, ProductionText::tr("Automation reprint"), QStringLiteral("automationReprint"));
    printSpoolIncomingEdit =
        addPathRow(form, ProductionText::tr("Print-spool incoming"), QStringLiteral("printSpoolIncoming"));
    ripHotfolderEdit = addPathRow(form, ProductionText::tr("RIP hotfolder"), QStringLiteral("ripHotfolder"));

    summaryLabel = new QLabel;
    summaryLabel->setObjectName(QStringLiteral("summary"));
    summaryLabel->setWordWrap(true);
    layout->addWidget(summaryLabel);
    layout->addWidget(new QLabel(ProductionText::tr("Folder Status")));

    // The six columns follow the order of the `cells` list in refreshStatus(); a new column has to
    // be added in both places.
    table = new QTableWidget(0, 6);
    table->setObjectName(QStringLiteral("folderStatus"));
    table->setAccessibleName(ProductionText::tr("Folder Status"));
    table->setHorizontalHeaderLabels({ProductionText::tr("Role"), ProductionText::tr("Path"), ProductionText::tr("Exists"),
                                      ProductionText::tr("Writable"), ProductionText::tr("Files"), ProductionText::tr("Status")});
    // Whole rows, one at a time, because selectedPath() takes the row of the first selected item
    // as the selection.
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table, 1);

    auto *folderButtons = new QHBoxLayout;
    folderButtons->addStretch(1);
    // QT_TRANSLATE_NOOP only marks the text for extraction and leaves it unchanged, so addButton()
    // receives the untranslated words.
    connect(addButton(folderButtons, QT_TRANSLATE_NOOP("vestra::MainWindow", "Create Selected")), &QPushButton::clicked, this,
            &HotfolderManagerDialog::createSelected);
    connect(addButton(folderButtons, QT_TRANSLATE_NOOP("vestra::MainWindow", "Create Missing")), &QPushButton::clicked, this,
            &HotfolderManagerDialog::createMissing);
    connect(addButton(folderButtons, QT_TRANSLATE_NOOP("vestra::MainWindow", "Open Selected")), &QPushButton::clicked, this,
            &HotfolderManagerDialog::openSelected);
    connect(addButton(folderButtons, QT_TRANSLATE_NOOP("vestra::MainWindow", "Copy Path")), &QPushButton::clicked, this, &HotfolderManagerDialog::copyPath);
    connect(addButton(folderButtons, QT_TRANSLATE_NOOP("vestra::MainWindow", "Copy Diagnostic")), &QPushButton::clicked, this,
            &HotfolderManagerDialog::copyDiagnostic);
    layout->addLayout(folderButtons);

    auto *bottom = new QHBoxLayout;
    connect(addButton(bottom, QT_TRANSLATE_NOOP("vestra::MainWindow", "Use Workspace Defaults")), &QPushButton::clicked, this,
            &HotfolderManagerDialog::useWorkspaceDefaults);
    bottom->addStretch(1);
    connect(addButton(bottom, QT_TRANSLATE_NOOP("vestra::MainWindow", "Prepare Folders")), &QPushButton::clicked, this,
            &HotfolderManagerDialog::prepareFolders);
    connect(addButton(bottom, QT_TRANSLATE_NOOP("vestra::MainWindow", "Save")), &QPushButton::clicked, this, &HotfolderManagerDialog::saveConfiguration);
    connect(addButton(bottom, QT_TRANSLATE_NOOP("vestra::MainWindow", "Refresh Status")), &QPushButton::clicked, this,
            &HotfolderManagerDialog::refreshStatus);
    // Closing accepts the dialog but saves nothing; edits reach the configuration file only
    // through "Save" or "Prepare Folders".
    connect(addButton(bottom, QT_TRANSLATE_NOOP("vestra::MainWindow", "Close")), &QPushButton::clicked, this, &QDialog::accept);
    layout->addLayout(bottom);
}

// `objectName` is also the stem for the two buttons: "workspace" gives "workspaceBrowse" and
// "workspaceOpen". The row is handed to the form, which puts it under the dialog, so the returned
// edit is not the caller's to delete.
QLineEdit *HotfolderManagerDialog::addPathRow(QFormLayout *form, const QString &label, const QString &objectName)
{
    auto *row = new QWidget;
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    auto *edit = new QLineEdit;
    edit->setObjectName(objectName);
    auto *browse = new QPushButton(ProductionText::tr("Browse..."));
    browse->setObjectName(objectName + QStringLiteral("Browse"));
    auto *open = new QPushButton(ProductionText::tr("Open"));
    open->setObjectName(objectName + QStringLiteral("Open"));
    rowLayout->addWidget(edit, 1);
    rowLayout->addWidget(browse);
    rowLayout->addWidget(open);
    // The caption sits outside the row, so the field carries its name itself;
    // the six rows' buttons say which folder they are for.
    edit->setAccessibleName(label);
    browse->setAccessibleName(ProductionText::tr("Browse for the %1 folder").arg(label));
    open->setAccessibleName(ProductionText::tr("Open the %1 folder").arg(label));
    auto *caption = new QLabel(label);
    caption->setBuddy(edit);
    form->addRow(caption, row);

    // textChanged fires for setText() as well as for typing, so a browsed folder updates the table
    // without further code. It also means that each keystroke probes the folders again.
    connect(edit, &QLineEdit::textChanged, this, &HotfolderManagerDialog::refreshStatus);
    connect(browse, &QPushButton::clicked, this, [this, edit] {
        const QString start = edit->text().isEmpty() ? QDir::homePath() : edit->text();
        const QString chosen = prompter().existingDirectory(this, ProductionText::tr("Select Hotfolder"), start);
        // An empty answer means that no folder was chosen; the field then keeps its text.
        if (!chosen.isEmpty())
            edit->setText(chosen);
    });
    connect(open, &QPushButton::clicked, this, [edit] { openExistingFolder(edit->text()); });
    return edit;
}

QPushButton *HotfolderManagerDialog::addButton(QHBoxLayout *row, const char *text)
{
    return addNamedButton(row, text, mButtons);
}

QPushButton *HotfolderManagerDialog::button(const QString &objectName) const
{
    return namedButton(mButtons, objectName);
}

// The texts are returned untrimmed. hotfolderRows() and hotfolderConfigJson() trim them later, so
// code that uses a value directly has to trim it itself, as save() does with the workspace.
HotfolderConfig HotfolderManagerDialog::fields() const
{
    HotfolderConfig values;
    values.workspacePath = workspaceEdit->text();
    values.automationIncoming = automationIncomingEdit->text();
    values.automationRetry = automationRetryEdit->text();
    values.automationReprint = automationReprintEdit->text();
    values.printSpoolIncoming = printSpoolIncomingEdit->text();
    values.ripHotfolder = ripHotfolderEdit->text();
    return values;
}

void HotfolderManagerDialog::setFields(const HotfolderConfig &values)
{
    {
        // Without the blockers each changed field would start a refresh, up to six in a row, most
        // of them over a mixture of old and new values. They are released at the end of this inner
        // scope.
        const QSignalBlocker b1(workspaceEdit), b2(automationIncomingEdit), b3(automationRetryEdit),
            b4(automationReprintEdit), b5(printSpoolIncomingEdit), b6(ripHotfolderEdit);
        workspaceEdit->setText(values.workspacePath);
        automationIncomingEdit->setText(values.automationIncoming);
        automationRetryEdit->setText(values.automationRetry);
        automationReprintEdit->setText(values.automationReprint);
        printSpoolIncomingEdit->setText(values.printSpoolIncoming);
        ripHotfolderEdit->setText(values.ripHotfolder);
    }
    // The one refresh for all six fields. It is needed even when no text changed, because the
    // folders on disk may have, and it fills the table for the first time.
    refreshStatus();
}

void HotfolderManagerDialog::refreshStatus()
{
    mStatus = hotfolderStatus(fields(), *mProbe);
    table->setRowCount(int(mStatus.rows.size()));
    for (int r = 0; r < mStatus.rows.size(); ++r) {
        const HotfolderRow &row = mStatus.rows.at(r);
        const QStringList cells{row.role,
                                row.path,
                                row.exists ? ProductionText::tr("Yes") : ProductionText::tr("No"),
                                row.writable ? ProductionText::tr("Yes") : ProductionText::tr("No"),
                                QString::number(row.files),
                                row.status};
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells.at(c));
            // "Writable" alone is not enough: a missing folder below a writable parent shows "No"
            // and "Yes" in the two columns, and its row is still coloured.
            if (!row.ready())
                item->setBackground(kAttentionColor);
            // The table takes ownership of the item and deletes the one it replaces, so repeated
            // refreshes do not pile up items.
            table->setItem(r, c, item);
        }
    }
    summaryLabel->setText(hotfolderSummary(mStatus));
    // Built here and not when copying, so the text matches the table on screen and its time is
    // that of the probing.
    mDiagnostic = hotfolderDiagnostic(mStatus, QDateTime::currentDateTimeUtc());
    table->resizeColumnsToContents();
}

// Takes the path from mStatus and not from the cell text. A selected row whose path is blank also
// gives an empty string, so callers treat it like no selection.
QString HotfolderManagerDialog::selectedPath() const
{
    const QList<QTableWidgetItem *> selected = table->selectedItems();
    if (selected.isEmpty())
        return QString();
    const int row = selected.first()->row();
    if (row < 0 || row >= mStatus.rows.size())
        return QString();
    return mStatus.rows.at(row).path.trimmed();
}

void HotfolderManagerDialog::createSelected()
{
    const QString path = selectedPath();
    if (path.isEmpty()) {
        information(ProductionText::tr("Select a folder row first."));
        return;
    }
    QString refused;
    // The path comes from the last refresh, the workspace from the edit. If `refused` is filled
    // in, its text replaces the general message, as it gives the reason.
    if (!makeHotfolder(workspaceEdit->text().trimmed(), path, &refused)) {
        warning(refused.isEmpty() ? ProductionText::tr("Could not create folder: %1").arg(path) : refused);
        return;
    }
    refreshStatus();
}

void HotfolderManagerDialog::createMissing()
{
    const FolderCreation result = createMissingHotfolders(workspaceEdit->text().trimmed(), hotfolderRows(fields()));
    // Comes before the failure branch because some folders may have been created even when others
    // could not be; the table then shows the new state behind either message.
    refreshStatus();
    if (!result.failed.isEmpty()) {
        // The count fills %n and picks the plural form; the failed paths go into %1, one to a
        // line.
        warning(ProductionText::tr("%n folder(s) created. Could not create:\n%1", nullptr, result.created)
                    .arg(result.failed.join(QLatin1Char('\n'))));
        return;
    }
    information(ProductionText::tr("%n missing folder(s) created.", nullptr, result.created));
}

void HotfolderManagerDialog::openSelected()
{
    const QString path = selectedPath();
    if (path.isEmpty()) {
        information(ProductionText::tr("Select a folder row first."));
        return;
    }
    // The path is tested on disk again there, so a folder removed since the last refresh is not
    // opened.
    openExistingFolder(path);
}

void HotfolderManagerDialog::copyPath()
{
    const QString path = selectedPath();
    // With no path to copy, the clipboard keeps its content.
    if (!path.isEmpty())
        QGuiApplication::clipboard()->setText(path);
}

void HotfolderManagerDialog::copyDiagnostic()
{
    QGuiApplication::clipboard()->setText(mDiagnostic);
}

// Does not go through setFields(), so the workspace stays as typed. The signals are left on, and
// each field that really changes refreshes the table; a field already at its default emits
// nothing.
void HotfolderManagerDialog::useWorkspaceDefaults()
{
    const HotfolderConfig defaults = defaultHotfolderConfig(workspaceEdit->text().trimmed());
    automationIncomingEdit->setText(defaults.automationIncoming);
    automationRetryEdit->setText(defaults.automationRetry);
    automationReprintEdit->setText(defaults.automationReprint);
    printSpoolIncomingEdit->setText(defaults.printSpoolIncoming);
    ripHotfolderEdit->setText(defaults.ripHotfolder);
}

void HotfolderManagerDialog::prepareFolders()
{
    // save() has already shown a warning when it returns false, so there is nothing to add here.
    if (!save(true))
        return;
    refreshStatus();
    information(ProductionText::tr("Folders prepared and configuration saved."));
}

void HotfolderManagerDialog::saveConfiguration()
{
    if (!save(false))
        return;
    refreshStatus();
    information(ProductionText::tr("Configuration saved."));
}

// Returns true only once the configuration is written; each false return has been preceded by a
// warning. With `prepare`, the folders come first, and a failure there ends the call before the
// configuration file is touched.
bool HotfolderManagerDialog::save(bool prepare)
{
    const HotfolderConfig values = fields();
    // Checked before the folders are prepared, although the writer checks it too. Without a
    // workspace hotfolderRows() gives relative paths such as "automation/done", which would be
    // created below the current folder.
    if (values.workspacePath.trimmed().isEmpty()) {
        warning(ProductionText::tr("Workspace path is required."));
        return false;
    }
    if (prepare) {
        QString refused;
        const QString failed = prepareHotfolders(values.workspacePath.trimmed(), hotfolderRows(values), &refused);
        if (!failed.isEmpty()) {
            warning(refused.isEmpty() ? ProductionText::tr("Could not create folder: %1").arg(failed) : refused);
            return false;
        }
    }
    QString failedPath;
    QString refused;
    switch (writeHotfolderConfig(values, &failedPath, QDateTime::currentDateTimeUtc(), &refused)) {
    case HotfolderConfigWrite::Written:
        return true;
    // The same trimmed test has passed above, so this case mainly keeps the switch complete.
    case HotfolderConfigWrite::WorkspaceMissing:
        warning(ProductionText::tr("Workspace path is required."));
        return false;
    case HotfolderConfigWrite::Failed:
        break;
    }
    const QString text = ProductionText::tr("Could not write configuration: %1").arg(failedPath);
    // Unlike the folder warnings, this one keeps the general text and adds the reason on a second
    // line, so the path of the file stays visible.
    warning(refused.isEmpty() ? text : text + QLatin1Char('\n') + refused);
    return false;
}

void HotfolderManagerDialog::information(const QString &text)
{
    prompter().information(this, managerTitle(), text);
}

void HotfolderManagerDialog::warning(const QString &text)
{
    prompter().warning(this, managerTitle(), text);
}

// Permission comes first, so a refusal ends the call before the configuration is read or the
// dialog built.
void toolsHotfolderManager(QWidget *parent)
{
    if (!checkProductionPermission(parent, QStringLiteral("configure-hotfolders"), managerTitle()))
        return;
    HotfolderManagerDialog dialog(parent);
    QString refused;
    dialog.setFields(readHotfolderConfig(&refused));
    // Shown over `parent` because the dialog is not on screen yet. By now its fields hold the
    // defaults that readHotfolderConfig() returns for a refused config folder, and the dialog
    // still runs with them.
    if (!refused.isEmpty())
        prompter().warning(parent, managerTitle(), refused);
    prompter().exec(&dialog);
}

} // namespace vestra
