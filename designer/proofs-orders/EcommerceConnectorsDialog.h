#pragma once

// The E-commerce Connectors tool: a modal dialog over the order queues of a
// workspace. The logic lives in EcommerceOrders; this file only asks and shows.

#include "proofs-orders/EcommerceOrders.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QTableWidget;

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

class EcommerceConnectorsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit EcommerceConnectorsDialog(QWidget *mainWindow);

    QString workspaceText() const;
    const QList<orders::OrderRow> &rows() const { return mRows; }
    QStringList diagnosticLines() const { return mDiagnostics; }

public slots:
    void refreshOrders();
    void browseWorkspace();
    void prepareWorkspace();
    void openEcommerceFolder();
    void createManualOrder();
    void importOrder();
    void copyDiagnostic();
    void addSkuMapping();
    void applySkuMapping();
    void routeSelectedOrder(const QString &routeKey);

private:
    int selectedIndex() const;
    void showSelectedDetail();
    void showStatus(const QString &text);
    void storeNewOrder(const orders::EcommerceWorkspace &ws, const QString &path,
                       const QJsonObject &record, const QString &orderId, const QString &title,
                       const QString &failure, QWidget *failureParent);
    orders::EcommerceWorkspace workspace() const;

    QWidget *mMainWindow;
    QLineEdit *mWorkspace;
    QLabel *mSummary;
    QTableWidget *mTable;
    QPlainTextEdit *mDetail;
    QList<orders::OrderRow> mRows;
    QStringList mDiagnostics;
};

} // namespace vestra
