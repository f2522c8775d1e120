#pragma once

// The E-commerce Connectors tool: a modal dialog over the order queues of a
// workspace. The logic lives in EcommerceOrders; this file only asks and shows.

#include "proofs-orders/EcommerceOrders.h"
#include "proofs-orders/RecordWorkspaceDialog.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

namespace vestra {

// Opens the tool over the main window after the "production" check.
void toolsEcommerceConnectors(QWidget *mainWindow);

// The Create Manual Order form.
class ManualOrderForm : public QDialog
{
    Q_OBJECT

public:
    explicit ManualOrderForm(QWidget *parent = nullptr);
    orders::ManualOrder values() const;

private:
    QComboBox *mSource;
    QLineEdit *mOrderId;
    QLineEdit *mSku;
    QLineEdit *mTemplateId;
    QSpinBox *mQuantity;
    QLineEdit *mCustomer;
    QCheckBox *mProofRequired;
    QPlainTextEdit *mVariables;
};

// The Add SKU Mapping form.
class SkuMappingForm : public QDialog
{
    Q_OBJECT

public:
    explicit SkuMappingForm(QWidget *parent = nullptr);
    orders::SkuMappingInput values() const;

private:
    QLineEdit *mSku;
    QLineEdit *mTemplateId;
    QComboBox *mRoute;
    QPlainTextEdit *mVariables;
};

class EcommerceConnectorsDialog : public RecordWorkspaceDialog
{
    Q_OBJECT

public:
    explicit EcommerceConnectorsDialog(QWidget *mainWindow);

    const QList<orders::OrderRow> &rows() const { return mRows; }

public slots:
    void refreshOrders();
    void createManualOrder();
    void importOrder();
    void addSkuMapping();
    void applySkuMapping();
    void routeSelectedOrder(const QString &routeKey);

protected:
    bool prepareFolders(QString *error) const override;
    QString recordsFolder() const override;
    void refreshRecords() override { refreshOrders(); }
    int recordCount() const override { return mRows.size(); }
    QString recordDetail(int index) const override;

private:
    static Texts texts();
    void storeNewOrder(const orders::EcommerceWorkspace &ws, const QString &path,
                       const QJsonObject &record, const QString &orderId, const QString &title,
                       const QString &failure, QWidget *failureParent);
    orders::EcommerceWorkspace workspace() const;

    QList<orders::OrderRow> mRows;
};

} // namespace vestra
