/*
 * Builds the shared dialog and routes its buttons to the tool's commands or to its own slots,
 * while the derived class supplies folders and records through virtual methods. Data flows from
 * refreshRecords() through showListing() into the table, the summary and the diagnostics; a change
 * of row then asks the derived class for the detail text. The constructor fills no rows, because a
 * virtual call there would not reach the derived class, so the first refresh has to come from
 * outside it.
 */
#include "proofs-orders/RecordWorkspaceDialog.h"

#include "proofs-orders/RecordTable.h"
#include "services/FlowLayout.h"
#include "services/Opener.h"
#include "services/Prompter.h"
#include "services/ScreenFit.h"
#include "services/ServerWorkspace.h"
#include "services/StatusMessage.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace vestra {

QPushButton *workspaceButton(const QString &text, const char *objectName, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(objectName));
    // Push buttons inside a QDialog are auto-default, so without this Return in the workspace
    // field could click one of them.
    b->setAutoDefault(false);
    return b;
}

RecordWorkspaceDialog::RecordWorkspaceDialog(QWidget *owner, const char *objectName,
                                             const char *tableName, const Texts &texts,
                                             const QList<Command> &commands)
    : QDialog(owner), mOwner(owner), mTexts(texts)
{
    setObjectName(QLatin1String(objectName));
    setWindowTitle(texts.title);
    resizeWithinScreen(this, QSize(1180, 680));

    mWorkspace = new QLineEdit(defaultServerWorkspace(), this);
    mWorkspace->setObjectName(QStringLiteral("workspaceEdit"));
    auto *workspaceLabel = new QLabel(texts.workspace, this);
    workspaceLabel->setBuddy(mWorkspace);
    auto *workspaceRow = new QHBoxLayout;
    workspaceRow->addWidget(mWorkspace, 1);
    auto *browse = workspaceButton(texts.browse, "browseButton", this);
    auto *prepare = workspaceButton(texts.prepare, "prepareButton", this);
    auto *openFolder = workspaceButton(texts.openFolder, "openFolderButton", this);
    workspaceRow->addWidget(browse);
    workspaceRow->addWidget(prepare);
    workspaceRow->addWidget(openFolder);
    auto *form = new QFormLayout;
    form->addRow(workspaceLabel, workspaceRow);

    // The commands wrap into more rows where a translation makes them wider
    // than the dialog.
    auto *commandButtons = new FlowRow(this);
    commandButtons->setObjectName(QStringLiteral("commandButtons"));
    FlowLayout *commandRow = commandButtons->flow();
    for (const Command &command : commands) {
        QPushButton *b = workspaceButton(command.text, command.objectName, this);
        commandRow->addWidget(b);
        // The connection keeps its own copy of run, so the command list may be a temporary. What
        // run captures must live as long as the button.
        connect(b, &QPushButton::clicked, this, command.run);
    }
    auto *diagnostic = workspaceButton(texts.copyDiagnostic, "copyDiagnosticButton", this);
    commandRow->addWidget(diagnostic);

    mSummary = new QLabel(this);
    mSummary->setObjectName(QStringLiteral("summaryLabel"));
    mSummary->setWordWrap(true);
    // The summary can hold folder paths and message text, which must not be interpreted as markup.
    mSummary->setTextFormat(Qt::PlainText);

    // fillRecordTable() places cells by position, so each row's cells must follow the order of
    // these columns.
    mTable = new QTableWidget(0, texts.columns.size(), this);
    mTable->setObjectName(QLatin1String(tableName));
    mTable->setAccessibleName(texts.listName);
    mTable->setHorizontalHeaderLabels(texts.columns);
    mTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    mTable->setSelectionMode(QAbstractItemView::SingleSelection);
    mTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mTable->verticalHeader()->setVisible(false);
    mTable->horizontalHeader()->setStretchLastSection(true);

    mDetail = new QPlainTextEdit(this);
    mDetail->setObjectName(QStringLiteral("detailPane"));
    mDetail->setAccessibleName(texts.detailName);
    mDetail->setReadOnly(true);
    mDetail->setMaximumHeight(180);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(commandButtons);
    layout->addWidget(mSummary);
    layout->addWidget(mTable, 1);
    layout->addWidget(mDetail);
    layout->addWidget(buttons);

    connect(browse, &QPushButton::clicked, this, &RecordWorkspaceDialog::browseWorkspace);
    connect(prepare, &QPushButton::clicked, this, &RecordWorkspaceDialog::prepareWorkspace);
    connect(openFolder, &QPushButton::clicked, this, &RecordWorkspaceDialog::openRecordsFolder);
    connect(diagnostic, &QPushButton::clicked, this, &RecordWorkspaceDialog::copyDiagnostic);
    // selectedIndex() reads the current row, which can change separately from the selection, so
    // both signals lead to the same slot. Running it twice for one click only sets the same text
    // again.
    connect(mTable, &QTableWidget::itemSelectionChanged, this,
            &RecordWorkspaceDialog::showSelectedDetail);
    connect(mTable, &QTableWidget::currentCellChanged, this,
            &RecordWorkspaceDialog::showSelectedDetail);
}

// The derived part is already destroyed here, so recordCount() and recordDetail() are pure virtual
// again and showSelectedDetail() must not run while the child widgets go down.
RecordWorkspaceDialog::~RecordWorkspaceDialog()
{
    // The table outlives the tool's part of the dialog: its last signals
    // must not ask the tool for rows.
    mTable->disconnect(this);
}

QString RecordWorkspaceDialog::workspaceText() const
{
    return mWorkspace->text().trimmed();
}

// The derived class must have updated its own records before calling this, because later row
// lookups are checked against recordCount() and not against the rows passed in.
void RecordWorkspaceDialog::showListing(const Listing &listing)
{
    mDiagnostics = listing.diagnostics;
    fillRecordTable(mTable, listing.rows);
    mSummary->setText(listing.refused.isEmpty()
                          ? listing.summary
                          : listing.summary + QLatin1Char('\n') + listing.refused.join(QLatin1Char('\n')));
    // The refill emits no signals, so showSelectedDetail() does not run and the previous record's
    // text has to be cleared here.
    mDetail->clear();
}

// The row number doubles as the record index, so the listing's rows must keep the order of the
// tool's records. With three records, rows 0 to 2 are returned as they are, and a current row of
// -1 or 3 gives -1.
int RecordWorkspaceDialog::selectedIndex() const
{
    const int row = mTable->currentRow();
    return row >= 0 && row < recordCount() ? row : -1;
}

int RecordWorkspaceDialog::selectedIndexOrHint(const QString &hint)
{
    const int index = selectedIndex();
    if (index < 0)
        prompter().information(this, mTexts.title, hint);
    return index;
}

void RecordWorkspaceDialog::showStatus(const QString &text)
{
    showStatusMessage(mOwner, text);
}

void RecordWorkspaceDialog::showSelectedDetail()
{
    const int index = selectedIndex();
    if (index < 0) {
        mDetail->clear();
        return;
    }
    mDetail->setPlainText(recordDetail(index));
}

void RecordWorkspaceDialog::browseWorkspace()
{
    const QString typed = mWorkspace->text();
    const QString folder = prompter().existingDirectory(
        mOwner, mTexts.chooseWorkspace, typed.isEmpty() ? QDir::homePath() : typed);
    // Cancelling leaves both the field and the listing as they were.
    if (folder.isEmpty())
        return;
    mWorkspace->setText(folder);
    refreshRecords();
}

bool RecordWorkspaceDialog::prepareOrWarn()
{
    // A folder that cannot be made is told by the command's own failure.
    QString refused;
    // A failure that names no refused folder also returns true: the command goes on and reports
    // its own error. Only a named folder stops it here.
    if (prepareFolders(&refused) || refused.isEmpty())
        return true;
    prompter().critical(this, mTexts.title, mTexts.notReady + QLatin1Char('\n') + refused);
    return false;
}

// Unlike prepareOrWarn(), this reports every outcome, including a failure without a named folder,
// and lists the records again in either case.
void RecordWorkspaceDialog::prepareWorkspace()
{
    QString refused;
    if (prepareFolders(&refused))
        prompter().information(this, mTexts.title, mTexts.ready);
    else
        prompter().critical(this, mTexts.title,
                            refused.isEmpty() ? mTexts.notReady : mTexts.notReady + QLatin1Char('\n') + refused);
    refreshRecords();
}

void RecordWorkspaceDialog::openRecordsFolder()
{
    if (!prepareOrWarn())
        return;
    // The workspace may be typed as a relative path, and fromLocalFile() would turn that into a
    // relative URL, so the path is made absolute first.
    opener().openUrl(QUrl::fromLocalFile(QFileInfo(recordsFolder()).absoluteFilePath()));
}

QString RecordWorkspaceDialog::chooseImportFile(const QString &caption, const QString &filter)
{
    return prompter().openFileName(mOwner, caption, QDir::homePath(), filter, nullptr);
}

// Validation errors alone do not stop an import: a record with errors is warned about and still
// accepted. Only an empty record is refused, so the operator may see both messages. On true
// nothing is refreshed here; that is left to the caller, for instance through reportStored().
bool RecordWorkspaceDialog::acceptImportedRecord(const QJsonObject &record, const QString &title,
                                                 const QString &errors, const QString &failure)
{
    if (!errors.isEmpty())
        prompter().warning(this, title, errors);
    if (!record.isEmpty())
        return true;
    prompter().critical(this, title, failure);
    refreshRecords();
    return false;
}

void RecordWorkspaceDialog::reportStored(Stored stored, QWidget *parent, const QString &title,
                                         const QString &takenText, const QString &failure)
{
    switch (stored) {
    case Stored::Written:
        break;
    case Stored::Taken:
        prompter().warning(parent, title, takenText);
        break;
    case Stored::Failed:
        prompter().critical(parent, title, failure);
        break;
    }
    // Refreshes after failures too, so that the table shows what is in the folder now, such as the
    // record that already took the name.
    refreshRecords();
}

// Copies the lines of the last listing shown, not a fresh check. Before the first showListing()
// the list is empty and the clipboard gets an empty text.
void RecordWorkspaceDialog::copyDiagnostic()
{
    QApplication::clipboard()->setText(mDiagnostics.join(QLatin1Char('\n')));
    showStatus(mTexts.diagnosticCopied);
}

} // namespace vestra
