/*
 * Runs the proof approval dialog over a workspace of proof files. The entry function checks the
 * operator's permission, fills the table and then runs the dialog modally. The dialog hands button
 * texts and actions to its base class and keeps in mRows the rows behind the table, so a selected
 * index addresses both. Actions on a selected proof take that index, prepare the folders if they
 * are about to write, call a ProofWorkspace and turn its result into a message. Creating and
 * importing differ in how they obtain a record, then share one storing step.
 */
#include "proofs-orders/ProofApprovalDialog.h"

#include "proofs-orders/RecordTable.h"
#include "services/Opener.h"
#include "services/Prompter.h"
#include "services/UsersRoles.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vestra {

namespace {

// A function-local static is constructed on first use, so a check can be installed even from
// another file's static initializer, whatever the order.
ProofPermissionCheck &permissionCheck()
{
    static ProofPermissionCheck check;
    return check;
}

} // namespace

// Replaces the check for the whole process. Passing an empty one brings back the active operator
// check.
void setProofPermissionCheck(ProofPermissionCheck check)
{
    permissionCheck() = std::move(check);
}

// An installed check decides alone; the active operator's permission is asked only while none is
// set. Callers must stop on false.
bool checkProofPermission(QWidget *parent, const QString &permission, const QString &actionLabel)
{
    const ProofPermissionCheck &check = permissionCheck();
    if (!check)
        return requireActiveOperatorPermission(parent, permission, actionLabel);
    return check(parent, permission, actionLabel);
}

// A refused permission returns before the dialog is built, so no workspace folder is touched.
void toolsProofApproval(QWidget *mainWindow)
{
    if (!checkProofPermission(mainWindow, QStringLiteral("approve-proof"),
                              QCoreApplication::translate("ProofApproval", "Proof Approval")))
        return;
    ProofApprovalDialog dialog(mainWindow);
    // The constructor does not load anything, so the table is filled here, before the modal loop
    // shows it.
    dialog.refreshProofs();
    prompter().exec(&dialog);
}

// Builds the input form only. OK closes it whatever the fields hold; createProof validates the
// record built from them afterwards.
CreateProofForm::CreateProofForm(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("createProofForm"));
    setWindowTitle(tr("Create Proof"));
    auto *form = new QFormLayout;

    // The suggested id has a resolution of one second, so two forms opened within the same second
    // suggest the same one. The field stays editable.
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
    auto *browse = workspaceButton(tr("Browse..."), "assetBrowseButton", this);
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
    // addRow with a text label sets the buddy only for a widget field, not for a layout, so this
    // row makes its label by hand and ties it to the edit.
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
    // The size hint counts the rows only once the layout is installed, so this has to stay last.
    resize(560, sizeHint().height());
}

// The values follow the field order of NewProof. All of them are strings, so swapping two would
// still compile and store them under the wrong fields.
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
    // A cancelled file dialog gives an empty path, and the text already typed is kept.
    if (!path.isEmpty())
        mAsset->setText(path);
}

// Called while the base class is still being constructed, so it must not use any member of the
// dialog.
RecordWorkspaceDialog::Texts ProofApprovalDialog::texts()
{
    Texts t;
    t.title = tr("Proof Approval");
    t.workspace = tr("Workspace");
    t.browse = tr("Browse...");
    t.prepare = tr("Prepare Workspace");
    t.openFolder = tr("Open Proof Folder");
    t.copyDiagnostic = tr("Copy Diagnostic");
    // The order has to match the cells built in refreshProofs, which also reads the proof id back
    // from column 1.
    t.columns = QStringList{tr("Queue"), tr("Proof ID"), tr("Status"), tr("Customer"),
                            tr("Email"), tr("Order"), tr("Asset"), tr("File")};
    t.listName = tr("Proofs");
    t.detailName = tr("Proof details");
    t.chooseWorkspace = tr("Select Proof Workspace");
    t.ready = tr("Proof workspace is ready.");
    t.notReady = tr("Could not prepare proof workspace.");
    t.diagnosticCopied = tr("Proof diagnostic copied.");
    return t;
}

// The actions capture this before the dialog is fully constructed, so they may run only after
// construction, as button clicks do. The four status buttons share moveSelectedProof and differ
// only in the key they pass.
ProofApprovalDialog::ProofApprovalDialog(QWidget *mainWindow)
    : RecordWorkspaceDialog(
          mainWindow, "proofApprovalDialog", "proofTable", texts(),
          {{tr("Refresh"), "refreshButton", [this] { refreshProofs(); }},
           {tr("Create Proof"), "createButton", [this] { createProof(); }},
           {tr("Import Proof JSON"), "importButton", [this] { importProof(); }},
           {tr("Mark Sent"), "markSentButton", [this] { moveSelectedProof(QStringLiteral("sent")); }},
           {tr("Approve"), "approveButton", [this] { moveSelectedProof(QStringLiteral("approved")); }},
           {tr("Reject"), "rejectButton", [this] { moveSelectedProof(QStringLiteral("rejected")); }},
           {tr("Expire"), "expireButton", [this] { moveSelectedProof(QStringLiteral("expired")); }},
           {tr("Generate Secure Link"), "generateLinkButton", [this] { generateProofApprovalLink(); }},
           {tr("Open Asset"), "openAssetButton", [this] { openAsset(); }}})
{
}

// Built anew from the workspace field on each call, so an edited path counts from the next action
// on. An action that takes several steps keeps one copy, so that all its steps use the same
// folder.
proofs::ProofWorkspace ProofApprovalDialog::workspace() const
{
    return proofs::ProofWorkspace(mWorkspace->text());
}

bool ProofApprovalDialog::prepareFolders(QString *error) const
{
    return workspace().prepareProofWorkspace(error);
}

QString ProofApprovalDialog::recordsFolder() const
{
    return workspace().proofsDirectory();
}

// The index must be a valid position in mRows. Validation runs again here, so the messages belong
// to the record shown below them.
QString ProofApprovalDialog::recordDetail(int index) const
{
    const QJsonObject &record = mRows.at(index).record;
    return recordDetailText(proofs::validateProofApproval(record), proofs::proofJsonText(record));
}

void ProofApprovalDialog::refreshProofs()
{
    // The selected proof stays selected: found by its file, else by its id
    // (a status move changes the file).
    const int previous = selectedIndex();
    // Path and id are copied out now, because both mRows and the table items are replaced further
    // down.
    const QString keptPath = previous >= 0 ? mRows.at(previous).filePath : QString();
    const QTableWidgetItem *keptIdItem = previous >= 0 ? mTable->item(previous, 1) : nullptr;
    const QString keptId = keptIdItem ? keptIdItem->text() : QString();

    const proofs::ProofWorkspace ws = workspace();
    // The result is not checked here: a refresh shows no warning of its own and goes on to list
    // what it can.
    ws.prepareProofWorkspace();
    proofs::ProofListing listing = ws.listProofs();
    // Set before showListing fills the table, so that a detail lookup during the fill already
    // finds the new rows.
    mRows = listing.rows;

    Listing shown;
    shown.diagnostics = listing.diagnostics;
    shown.refused = listing.refused;
    for (int i = 0; i < mRows.size(); ++i) {
        const proofs::ProofRow &row = mRows.at(i);
        const QJsonObject &r = row.record;
        const QFileInfo file(row.filePath);
        const QJsonValue id = r.value(QStringLiteral("proofId"));
        const QJsonValue status = r.value(QStringLiteral("status"));
        // A missing or non-string id falls back to the file name without its last extension:
        // p1.proof.json shows as p1.proof. A status that is not a string falls back to the row's
        // own status key.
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
        // The flag is true when validation gives messages. Such a proof is still listed, so it can
        // be inspected.
        shown.rows.append({cells, !proofs::validateProofApproval(r).isEmpty()});
    }
    shown.summary = tr("%n proof file(s). Select a proof to inspect, send, approve or reject it.", nullptr,
                       int(mRows.size()));
    showListing(shown);

    // The path is tried first, since it names exactly one file, while two files may carry the same
    // id. After a draft is marked sent its old path matches nothing, and the id loop finds it in
    // its new place. With duplicate ids the first row wins. If neither matches, the selection
    // stays as showListing left it.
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

// The form lives on the stack until the end, so its values can be read after it has closed.
void ProofApprovalDialog::createProof()
{
    CreateProofForm form(this);
    if (prompter().exec(&form) != QDialog::Accepted)
        return;
    const proofs::ProofWorkspace ws = workspace();
    if (!prepareOrWarn())
        return;
    const proofs::NewProof input = form.values();
    // The asset is placed first because the record is built from the outcome of that step.
    const QJsonObject record = ws.buildNewProofRecord(input, ws.placeProofAsset(input.assetText));
    const QStringList messages = proofs::validateProofApproval(record);
    if (!messages.isEmpty()) {
        prompter().warning(&form, tr("Create Proof"),
                           tr("Proof has validation errors:\n%1").arg(messages.join(QLatin1Char('\n'))));
        return;
    }
    // Taken from the finished record rather than the form, so the draft's file name follows the id
    // that is stored.
    const QString proofId = proofs::proofText(record, QStringLiteral("proofId"));
    const QString path = ws.draftPathFor(proofId);
    storeNewProof(ws, path, record, proofId, tr("Create Proof"), tr("Could not write proof."));
}

// Choosing no file ends the import before any folder is prepared.
void ProofApprovalDialog::importProof()
{
    const QString chosen = chooseImportFile(tr("Import Proof JSON"),
                                            tr("JSON files (*.json *.proof.json);;All files (*)"));
    if (chosen.isEmpty())
        return;
    const proofs::ProofWorkspace ws = workspace();
    if (!prepareOrWarn())
        return;
    const QJsonObject record = proofs::readProofFile(chosen);
    const QStringList messages = proofs::validateProofApproval(record);
    // An empty text stands for a valid record; acceptImportedRecord gets it together with the
    // record and decides whether to go on.
    const QString errors =
        messages.isEmpty() ? QString()
                           : tr("Proof has validation errors:\n%1").arg(messages.join(QLatin1Char('\n')));
    if (!acceptImportedRecord(record, tr("Import Proof JSON"), errors, tr("Could not import proof.")))
        return;
    const QString proofId = proofs::importedProofId(record, chosen);
    // The second argument offers a name derived from the chosen file, beside the id, for the
    // draft's file name.
    const QString path = ws.draftPathFor(proofId, proofs::importFallbackBase(chosen));
    storeNewProof(ws, path, record, proofId, tr("Import Proof JSON"), tr("Could not import proof."));
}

// Translates the workspace result into the base class's own. Anything other than Written or Taken
// counts as Failed, so a new result value would be reported as a failure.
void ProofApprovalDialog::storeNewProof(const proofs::ProofWorkspace &ws, const QString &path,
                                        const QJsonObject &record, const QString &proofId,
                                        const QString &title, const QString &failure)
{
    const proofs::NewProofResult result = ws.writeNewProof(path, record, proofId);
    reportStored(result == proofs::NewProofResult::Written ? Stored::Written
                 : result == proofs::NewProofResult::Taken ? Stored::Taken
                                                           : Stored::Failed,
                 this, title, tr("Another proof already uses the file %1.").arg(QFileInfo(path).fileName()),
                 failure);
}

// Only a completed move reaches the refresh. The other results show a message and leave the table
// as it was.
void ProofApprovalDialog::moveSelectedProof(const QString &statusKey)
{
    const int index = selectedIndexOrHint(tr("Select a proof first."));
    if (index < 0)
        return;
    const proofs::ProofWorkspace ws = workspace();
    if (!prepareOrWarn())
        return;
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
    const int index = selectedIndexOrHint(tr("Select a proof first."));
    if (index < 0)
        return;
    const proofs::ProofWorkspace ws = workspace();
    if (!prepareOrWarn())
        return;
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
    // Reached only for Generated, so a failed page or record update leaves the clipboard's
    // previous content alone.
    QApplication::clipboard()->setText(result.url);
    showStatus(tr("Proof approval link copied."));
    // Generating updates the proof's record, so the rows are read again to show it.
    refreshProofs();
}

// Opens the path that checkOpenableAsset hands back, not the record's asset text, so what was
// checked is what gets opened. Nothing is written, hence no folder preparation.
void ProofApprovalDialog::openAsset()
{
    const int index = selectedIndexOrHint(tr("Select a proof first."));
    if (index < 0)
        return;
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
    // fromLocalFile treats the text as a plain path. Parsed as a URL, a name such as a#1.pdf would
    // be cut at the # sign.
    opener().openUrl(QUrl::fromLocalFile(path));
}

} // namespace vestra
