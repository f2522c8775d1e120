#include "proofs-orders/ProofApprovalDialog.h"

#include "proofs-orders/RecordTable.h"
#include "shell/Opener.h"
#include "shell/Prompter.h"
#include "shell/ScreenFit.h"
#include "shell/ServerWorkspace.h"
#include "shell/UsersRoles.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vestra {

namespace {

ProofPermissionCheck &permissionCheck()
{
    static ProofPermissionCheck check;
    return check;
}

QPushButton *button(const QString &text, const char *name, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

void setProofPermissionCheck(ProofPermissionCheck check)
{
    permissionCheck() = std::move(check);
}

bool checkProofPermission(QWidget *parent, const QString &permission, const QString &actionLabel)
{
    const ProofPermissionCheck &check = permissionCheck();
    if (!check)
        return requireActiveOperatorPermission(parent, permission, actionLabel);
    return check(parent, permission, actionLabel);
}

void toolsProofApproval(QWidget *mainWindow)
{
    if (!checkProofPermission(mainWindow, QStringLiteral("approve-proof"),
                              QCoreApplication::translate("ProofApproval", "Proof Approval")))
        return;
    ProofApprovalDialog dialog(mainWindow);
    dialog.refreshProofs();
    prompter().exec(&dialog);
}

CreateProofForm::CreateProofForm(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("createProofForm"));
    setWindowTitle(tr("Create Proof"));
    auto *form = new QFormLayout;

    mProofId = new QLineEdit(QStringLiteral("proof-")
                                 + proofs::proofNow().toString(QStringLiteral("yyyyMMdd-HHmmss")),
                             this);
    mProofId->setObjectName(QStringLiteral("proofIdEdit"));
    mOrderId = new QLineEdit(this);
    mOrderId->setObjectName(QStringLiteral("orderIdEdit"));
    mCustomerName = new QLineEdit(this);
    mCustomerName->setObjectName(QStringLiteral("customerNameEdit"));
    mCustomerEmail = new QLineEdit(this);
    mCustomerEmail->setObjectName(QStringLiteral("customerEmailEdit"));
    mAsset = new QLineEdit(this);
    mAsset->setObjectName(QStringLiteral("assetEdit"));
    auto *browse = button(tr("Browse..."), "assetBrowseButton", this);
    mComment = new QPlainTextEdit(this);
    mComment->setObjectName(QStringLiteral("commentEdit"));
    mComment->setMaximumHeight(100);

    form->addRow(tr("Proof ID"), mProofId);
    form->addRow(tr("Order ID"), mOrderId);
    form->addRow(tr("Customer name"), mCustomerName);
    form->addRow(tr("Customer email"), mCustomerEmail);
    auto *assetRow = new QHBoxLayout;
    assetRow->addWidget(mAsset, 1);
    assetRow->addWidget(browse);
    auto *assetLabel = new QLabel(tr("Asset PDF/PNG"), this);
    assetLabel->setBuddy(mAsset);
    form->addRow(assetLabel, assetRow);
    form->addRow(tr("Operator comment"), mComment);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(browse, &QPushButton::clicked, this, &CreateProofForm::browseAsset);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    resize(560, sizeHint().height());
}

proofs::NewProof CreateProofForm::values() const
{
    return {mProofId->text(),       mOrderId->text(), mCustomerName->text(),
            mCustomerEmail->text(), mAsset->text(),   mComment->toPlainText()};
}

void CreateProofForm::browseAsset()
{
    const QString path = prompter().openFileName(
        this, tr("Select Proof Asset"), QDir::homePath(),
        tr("Proof assets (*.pdf *.png *.jpg *.jpeg);;All files (*)"), nullptr);
    if (!path.isEmpty())
        mAsset->setText(path);
}

ProofApprovalDialog::ProofApprovalDialog(QWidget *mainWindow)
    : QDialog(mainWindow)
    , mMainWindow(mainWindow)
{
    setObjectName(QStringLiteral("proofApprovalDialog"));
    setWindowTitle(tr("Proof Approval"));
    resizeWithinScreen(this, QSize(1180, 680));

    mWorkspace = new QLineEdit(defaultServerWorkspace(), this);
    mWorkspace->setObjectName(QStringLiteral("workspaceEdit"));
    auto *workspaceLabel = new QLabel(tr("Workspace"), this);
    workspaceLabel->setBuddy(mWorkspace);
    auto *workspaceRow = new QHBoxLayout;
    workspaceRow->addWidget(mWorkspace, 1);
    auto *browse = button(tr("Browse..."), "browseButton", this);
    auto *prepare = button(tr("Prepare Workspace"), "prepareButton", this);
    auto *openFolder = button(tr("Open Proof Folder"), "openFolderButton", this);
    workspaceRow->addWidget(browse);
    workspaceRow->addWidget(prepare);
    workspaceRow->addWidget(openFolder);
    auto *form = new QFormLayout;
    form->addRow(workspaceLabel, workspaceRow);

    auto *commands = new QHBoxLayout;
    auto *refresh = button(tr("Refresh"), "refreshButton", this);
    auto *create = button(tr("Create Proof"), "createButton", this);
    auto *importButton = button(tr("Import Proof JSON"), "importButton", this);
    auto *markSent = button(tr("Mark Sent"), "markSentButton", this);
    auto *approve = button(tr("Approve"), "approveButton", this);
    auto *reject = button(tr("Reject"), "rejectButton", this);
    auto *expire = button(tr("Expire"), "expireButton", this);
    auto *link = button(tr("Generate Secure Link"), "generateLinkButton", this);
    auto *openAssetButton = button(tr("Open Asset"), "openAssetButton", this);
    auto *diagnostic = button(tr("Copy Diagnostic"), "copyDiagnosticButton", this);
    for (QPushButton *b : {refresh, create, importButton, markSent, approve, reject, expire, link,
                           openAssetButton})
        commands->addWidget(b);
    commands->addStretch(1);
    commands->addWidget(diagnostic);

    mSummary = new QLabel(this);
    mSummary->setObjectName(QStringLiteral("summaryLabel"));
    mSummary->setWordWrap(true);
    mSummary->setTextFormat(Qt::PlainText);

    mTable = new QTableWidget(0, 8, this);
    mTable->setObjectName(QStringLiteral("proofTable"));
    mTable->setHorizontalHeaderLabels({tr("Queue"), tr("Proof ID"), tr("Status"), tr("Customer"),
                                       tr("Email"), tr("Order"), tr("Asset"), tr("File")});
    mTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    mTable->setSelectionMode(QAbstractItemView::SingleSelection);
    mTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mTable->verticalHeader()->setVisible(false);
    mTable->horizontalHeader()->setStretchLastSection(true);

    mDetail = new QPlainTextEdit(this);
    mDetail->setObjectName(QStringLiteral("detailPane"));
    mDetail->setAccessibleName(tr("Proof details"));
    mDetail->setReadOnly(true);
    mDetail->setMaximumHeight(180);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(commands);
    layout->addWidget(mSummary);
    layout->addWidget(mTable, 1);
    layout->addWidget(mDetail);
    layout->addWidget(buttons);

    connect(browse, &QPushButton::clicked, this, &ProofApprovalDialog::browseWorkspace);
    connect(prepare, &QPushButton::clicked, this, &ProofApprovalDialog::prepareWorkspace);
    connect(openFolder, &QPushButton::clicked, this, &ProofApprovalDialog::openProofFolder);
    connect(refresh, &QPushButton::clicked, this, &ProofApprovalDialog::refreshProofs);
    connect(create, &QPushButton::clicked, this, &ProofApprovalDialog::createProof);
    connect(importButton, &QPushButton::clicked, this, &ProofApprovalDialog::importProof);
    connect(markSent, &QPushButton::clicked, this, [this] { moveSelectedProof(QStringLiteral("sent")); });
    connect(approve, &QPushButton::clicked, this, [this] { moveSelectedProof(QStringLiteral("approved")); });
    connect(reject, &QPushButton::clicked, this, [this] { moveSelectedProof(QStringLiteral("rejected")); });
    connect(expire, &QPushButton::clicked, this, [this] { moveSelectedProof(QStringLiteral("expired")); });
    connect(link, &QPushButton::clicked, this, &ProofApprovalDialog::generateProofApprovalLink);
    connect(openAssetButton, &QPushButton::clicked, this, &ProofApprovalDialog::openAsset);
    connect(diagnostic, &QPushButton::clicked, this, &ProofApprovalDialog::copyDiagnostic);
    connect(mTable, &QTableWidget::itemSelectionChanged, this,
            &ProofApprovalDialog::showSelectedDetail);
    connect(mTable, &QTableWidget::currentCellChanged, this,
            &ProofApprovalDialog::showSelectedDetail);
}

QString ProofApprovalDialog::workspaceText() const
{
    return mWorkspace->text().trimmed();
}

proofs::ProofWorkspace ProofApprovalDialog::workspace() const
{
    return proofs::ProofWorkspace(mWorkspace->text());
}

int ProofApprovalDialog::selectedIndex() const
{
    const int row = mTable->currentRow();
    return row >= 0 && row < mRows.size() ? row : -1;
}

void ProofApprovalDialog::showStatus(const QString &text)
{
    if (auto *window = qobject_cast<QMainWindow *>(mMainWindow))
        window->statusBar()->showMessage(text, 5000);
}

void ProofApprovalDialog::refreshProofs()
{
    // The selected proof stays selected: found by its file, else by its id
    // (a status move changes the file).
    const int previous = selectedIndex();
    const QString keptPath = previous >= 0 ? mRows.at(previous).filePath : QString();
    const QTableWidgetItem *keptIdItem = previous >= 0 ? mTable->item(previous, 1) : nullptr;
    const QString keptId = keptIdItem ? keptIdItem->text() : QString();

    const proofs::ProofWorkspace ws = workspace();
    ws.prepareProofWorkspace();
    proofs::ProofListing listing = ws.listProofs();
    mRows = listing.rows;
    mDiagnostics = listing.diagnostics;

    QList<RecordTableRow> tableRows;
    for (int i = 0; i < mRows.size(); ++i) {
        const proofs::ProofRow &row = mRows.at(i);
        const QJsonObject &r = row.record;
        const QFileInfo file(row.filePath);
        const QJsonValue id = r.value(QStringLiteral("proofId"));
        const QJsonValue status = r.value(QStringLiteral("status"));
        const QStringList cells{
            row.queueLabel,
            id.isString() ? id.toString() : file.completeBaseName(),
            status.isString() ? status.toString() : row.statusKey,
            proofs::proofText(r, QStringLiteral("customerName")),
            proofs::proofText(r, QStringLiteral("customerEmail")),
            proofs::proofText(r, QStringLiteral("orderId")),
            proofs::proofText(r, QStringLiteral("assetPath")),
            file.fileName(),
        };
        tableRows.append({cells, !proofs::validateProofApproval(r).isEmpty()});
    }
    fillRecordTable(mTable, tableRows);
    mSummary->setText(tr("%1 proof file(s). Select a proof to inspect, send, approve or reject it.")
                          .arg(mRows.size()));
    mDetail->clear();

    int keep = -1;
    for (int i = 0; i < mRows.size() && keep < 0 && !keptPath.isEmpty(); ++i) {
        if (mRows.at(i).filePath == keptPath)
            keep = i;
    }
    for (int i = 0; i < mRows.size() && keep < 0 && !keptId.isEmpty(); ++i) {
        if (mTable->item(i, 1) && mTable->item(i, 1)->text() == keptId)
            keep = i;
    }
    if (keep >= 0)
        mTable->setCurrentCell(keep, 0);
}

void ProofApprovalDialog::showSelectedDetail()
{
    const int index = selectedIndex();
    if (index < 0) {
        mDetail->clear();
        return;
    }
    const QJsonObject &record = mRows.at(index).record;
    mDetail->setPlainText(recordDetailText(proofs::validateProofApproval(record), proofs::proofJsonText(record)));
}

void ProofApprovalDialog::browseWorkspace()
{
    const QString typed = mWorkspace->text();
    const QString folder = prompter().existingDirectory(
        mMainWindow, tr("Select Proof Workspace"), typed.isEmpty() ? QDir::homePath() : typed);
    if (folder.isEmpty())
        return;
    mWorkspace->setText(folder);
    refreshProofs();
}

void ProofApprovalDialog::prepareWorkspace()
{
    if (workspace().prepareProofWorkspace())
        prompter().information(this, tr("Proof Approval"), tr("Proof workspace is ready."));
    else
        prompter().critical(this, tr("Proof Approval"), tr("Could not prepare proof workspace."));
    refreshProofs();
}

void ProofApprovalDialog::openProofFolder()
{
    const proofs::ProofWorkspace ws = workspace();
    ws.prepareProofWorkspace();
    opener().openUrl(QUrl::fromLocalFile(QFileInfo(ws.proofsDirectory()).absoluteFilePath()));
}

void ProofApprovalDialog::createProof()
{
    CreateProofForm form(this);
    if (prompter().exec(&form) != QDialog::Accepted)
        return;
    const proofs::ProofWorkspace ws = workspace();
    ws.prepareProofWorkspace();
    const proofs::NewProof input = form.values();
    const QJsonObject record = ws.buildNewProofRecord(input, ws.placeProofAsset(input.assetText));
    const QStringList messages = proofs::validateProofApproval(record);
    if (!messages.isEmpty()) {
        prompter().warning(&form, tr("Create Proof"),
                           tr("Proof has validation errors:\n%1").arg(messages.join(QLatin1Char('\n'))));
        return;
    }
    const QString proofId = proofs::proofText(record, QStringLiteral("proofId"));
    const QString path = ws.draftPathFor(proofId);
    storeNewProof(ws, path, record, proofId, tr("Create Proof"), tr("Could not write proof."));
}

void ProofApprovalDialog::importProof()
{
    const QString chosen = prompter().openFileName(
        mMainWindow, tr("Import Proof JSON"), QDir::homePath(),
        tr("JSON files (*.json *.proof.json);;All files (*)"), nullptr);
    if (chosen.isEmpty())
        return;
    const proofs::ProofWorkspace ws = workspace();
    ws.prepareProofWorkspace();
    const QJsonObject record = proofs::readProofFile(chosen);
    const QStringList messages = proofs::validateProofApproval(record);
    if (!messages.isEmpty())
        prompter().warning(this, tr("Import Proof JSON"),
                           tr("Proof has validation errors:\n%1").arg(messages.join(QLatin1Char('\n'))));
    if (record.isEmpty()) {
        // Nothing readable: an empty record is never stored.
        prompter().critical(this, tr("Import Proof JSON"), tr("Could not import proof."));
        refreshProofs();
        return;
    }
    const QString proofId = proofs::importedProofId(record, chosen);
    const QString path = ws.draftPathFor(proofId, proofs::importFallbackBase(chosen));
    storeNewProof(ws, path, record, proofId, tr("Import Proof JSON"), tr("Could not import proof."));
}

void ProofApprovalDialog::storeNewProof(const proofs::ProofWorkspace &ws, const QString &path,
                                        const QJsonObject &record, const QString &proofId,
                                        const QString &title, const QString &failure)
{
    switch (ws.writeNewProof(path, record, proofId)) {
    case proofs::NewProofResult::Written:
        break;
    case proofs::NewProofResult::Taken:
        prompter().warning(this, title,
                           tr("Another proof already uses the file %1.").arg(QFileInfo(path).fileName()));
        break;
    case proofs::NewProofResult::WriteFailed:
        prompter().critical(this, title, failure);
        break;
    }
    refreshProofs();
}

void ProofApprovalDialog::moveSelectedProof(const QString &statusKey)
{
    const int index = selectedIndex();
    if (index < 0) {
        prompter().information(this, tr("Proof Approval"), tr("Select a proof first."));
        return;
    }
    const proofs::ProofWorkspace ws = workspace();
    ws.prepareProofWorkspace();
    switch (ws.moveProof(mRows.at(index), statusKey)) {
    case proofs::MoveResult::TargetExists:
        prompter().warning(this, tr("Proof Approval"), tr("Target file already exists."));
        return;
    case proofs::MoveResult::WriteFailed:
        prompter().critical(this, tr("Proof Approval"), tr("Could not update proof."));
        return;
    case proofs::MoveResult::Moved:
        break;
    }
    refreshProofs();
}

void ProofApprovalDialog::generateProofApprovalLink()
{
    const int index = selectedIndex();
    if (index < 0) {
        prompter().information(this, tr("Proof Approval"), tr("Select a proof first."));
        return;
    }
    const proofs::ProofWorkspace ws = workspace();
    ws.prepareProofWorkspace();
    const proofs::ProofLinkResult result = ws.generateApprovalLink(mRows.at(index));
    switch (result.status) {
    case proofs::ProofLinkResult::Invalid:
        prompter().warning(this, tr("Generate Secure Link"),
                           tr("Proof has validation errors:\n%1")
                               .arg(result.messages.join(QLatin1Char('\n'))));
        return;
    case proofs::ProofLinkResult::PageFailed:
        prompter().critical(this, tr("Generate Secure Link"),
                            tr("Could not write the proof portal page."));
        return;
    case proofs::ProofLinkResult::RecordFailed:
        prompter().critical(this, tr("Generate Secure Link"),
                            tr("Could not update proof with approval link metadata."));
        return;
    case proofs::ProofLinkResult::Generated:
        break;
    }
    QApplication::clipboard()->setText(result.url);
    showStatus(tr("Proof approval link copied."));
    refreshProofs();
}

void ProofApprovalDialog::openAsset()
{
    const int index = selectedIndex();
    if (index < 0) {
        prompter().information(this, tr("Proof Approval"), tr("Select a proof first."));
        return;
    }
    QString path;
    switch (workspace().checkOpenableAsset(mRows.at(index).record, &path)) {
    case proofs::AssetCheck::NotFound:
        prompter().warning(this, tr("Proof Approval"), tr("Proof asset was not found."));
        return;
    case proofs::AssetCheck::NotAllowed:
        prompter().warning(this, tr("Proof Approval"),
                           tr("Only PDF, PNG and JPEG assets inside the workspace can be opened."));
        return;
    case proofs::AssetCheck::Openable:
        break;
    }
    opener().openUrl(QUrl::fromLocalFile(path));
}

void ProofApprovalDialog::copyDiagnostic()
{
    QApplication::clipboard()->setText(mDiagnostics.join(QLatin1Char('\n')));
    showStatus(tr("Proof diagnostic copied."));
}

} // namespace vestra
