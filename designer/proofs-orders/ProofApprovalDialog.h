#pragma once

// The Proof Approval tool: a modal dialog over the proof folders of a
// workspace. The logic lives in ProofWorkspace; this file only asks and shows.

#include "proofs-orders/ProofWorkspace.h"
#include "proofs-orders/RecordWorkspaceDialog.h"

#include <QDialog>

#include <functional>

class QLineEdit;
class QPlainTextEdit;

namespace vestra {

// Asks whether the active operator holds a permission before a tool opens;
// on refusal it has told the operator itself. Without an installed check the
// operators permission gate decides.
using ProofPermissionCheck =
    std::function<bool(QWidget *parent, const QString &permission, const QString &actionLabel)>;
void setProofPermissionCheck(ProofPermissionCheck check);
bool checkProofPermission(QWidget *parent, const QString &permission, const QString &actionLabel);

// Opens the tool over the main window after the "approve-proof" check.
void toolsProofApproval(QWidget *mainWindow);

// The Create Proof form.
class CreateProofForm : public QDialog
{
    Q_OBJECT

public:
    explicit CreateProofForm(QWidget *parent = nullptr);
    proofs::NewProof values() const;

private:
    void browseAsset();

    QLineEdit *mProofId;
    QLineEdit *mOrderId;
    QLineEdit *mCustomerName;
    QLineEdit *mCustomerEmail;
    QLineEdit *mAsset;
    QPlainTextEdit *mComment;
};

class ProofApprovalDialog : public RecordWorkspaceDialog
{
    Q_OBJECT

public:
    explicit ProofApprovalDialog(QWidget *mainWindow);

    const QList<proofs::ProofRow> &rows() const { return mRows; }

public slots:
    void refreshProofs();
    void moveSelectedProof(const QString &statusKey);
    void generateProofApprovalLink();
    void createProof();
    void importProof();
    // Writes a created or imported record and tells the operator what failed.
    void storeNewProof(const proofs::ProofWorkspace &ws, const QString &path,
                       const QJsonObject &record, const QString &proofId,
                       const QString &title, const QString &failure);
    void openAsset();

protected:
    bool prepareFolders(QString *error) const override;
    QString recordsFolder() const override;
    void refreshRecords() override { refreshProofs(); }
    int recordCount() const override { return mRows.size(); }
    QString recordDetail(int index) const override;

private:
    static Texts texts();
    proofs::ProofWorkspace workspace() const;

    QList<proofs::ProofRow> mRows;
};

} // namespace vestra
