#include "proofs-orders/EcommerceConnectorsDialog.h"

#include "proofs-orders/ProofWorkspace.h"
#include "proofs-orders/RecordTable.h"
#include "shell/Opener.h"
#include "shell/Prompter.h"
#include "shell/ScreenFit.h"
#include "shell/ServerWorkspace.h"
#include "shell/UsersRoles.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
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
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace vestra {

namespace {

QPushButton *button(const QString &text, const char *name, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

QPlainTextEdit *variablesEdit(const char *name, const QString &placeholder, QWidget *parent)
{
    auto *edit = new QPlainTextEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMaximumHeight(120);
    edit->setPlaceholderText(placeholder);
    return edit;
}

QDialogButtonBox *okCancel(QDialog *dialog)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

} // namespace

void toolsEcommerceConnectors(QWidget *mainWindow)
{
    if (!requireActiveOperatorPermission(
            mainWindow, QStringLiteral("production"),
            QCoreApplication::translate("EcommerceConnectors", "E-commerce Connectors")))
        return;
    EcommerceConnectorsDialog dialog(mainWindow);
    dialog.refreshOrders();
    prompter().exec(&dialog);
}

ManualOrderForm::ManualOrderForm(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("manualOrderForm"));
    setWindowTitle(tr("Create Manual E-commerce Order"));

    mSource = new QComboBox(this);
    mSource->setObjectName(QStringLiteral("sourceCombo"));
    mSource->addItems({QStringLiteral("manual"), QStringLiteral("shopify"),
                       QStringLiteral("woocommerce"), QStringLiteral("webhook")});
    mOrderId = new QLineEdit(QStringLiteral("order-")
                                 + proofs::proofNow().toString(QStringLiteral("yyyyMMdd-HHmmss")),
                             this);
    mOrderId->setObjectName(QStringLiteral("orderIdEdit"));
    mSku = new QLineEdit(this);
    mSku->setObjectName(QStringLiteral("skuEdit"));
    mTemplateId = new QLineEdit(this);
    mTemplateId->setObjectName(QStringLiteral("templateIdEdit"));
    mQuantity = new QSpinBox(this);
    mQuantity->setObjectName(QStringLiteral("quantitySpin"));
    mQuantity->setRange(1, 10000000);
    mQuantity->setValue(100);
    mCustomer = new QLineEdit(this);
    mCustomer->setObjectName(QStringLiteral("customerEdit"));
    mProofRequired = new QCheckBox(tr("Proof required before production"), this);
    mProofRequired->setObjectName(QStringLiteral("proofRequiredCheck"));
    mProofRequired->setChecked(true);
    mVariables = variablesEdit("variablesEdit",
                               QStringLiteral("{\n  \"product_name\": \"Sample\",\n"
                                              "  \"batch\": \"A001\"\n}"),
                               this);

    auto *form = new QFormLayout;
    form->addRow(tr("Source"), mSource);
    form->addRow(tr("Order ID"), mOrderId);
    form->addRow(tr("SKU"), mSku);
    form->addRow(tr("Template ID"), mTemplateId);
    form->addRow(tr("Quantity"), mQuantity);
    form->addRow(tr("Customer"), mCustomer);
    form->addRow(QString(), mProofRequired);
    form->addRow(tr("Variables JSON"), mVariables);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(okCancel(this));
    resize(520, sizeHint().height());
}

orders::ManualOrder ManualOrderForm::values() const
{
    orders::ManualOrder order;
    order.source = mSource->currentText();
    order.orderId = mOrderId->text();
    order.sku = mSku->text();
    order.templateId = mTemplateId->text();
    order.quantity = mQuantity->value();
    order.customer = mCustomer->text();
    order.proofRequired = mProofRequired->isChecked();
    order.variablesText = mVariables->toPlainText();
    return order;
}

SkuMappingForm::SkuMappingForm(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("skuMappingForm"));
    setWindowTitle(tr("Add SKU Mapping"));

    mSku = new QLineEdit(this);
    mSku->setObjectName(QStringLiteral("skuEdit"));
    mTemplateId = new QLineEdit(this);
    mTemplateId->setObjectName(QStringLiteral("templateIdEdit"));
    mRoute = new QComboBox(this);
    mRoute->setObjectName(QStringLiteral("routeCombo"));
    mRoute->addItems({QStringLiteral("proof-required"), QStringLiteral("production-ready")});
    mVariables = variablesEdit("variablesEdit",
                               QStringLiteral("{\n  \"finish\": \"matte\",\n"
                                              "  \"media\": \"pp-gloss\"\n}"),
                               this);

    auto *form = new QFormLayout;
    form->addRow(tr("SKU"), mSku);
    form->addRow(tr("Template ID"), mTemplateId);
    form->addRow(tr("Default route"), mRoute);
    form->addRow(tr("Default variables JSON"), mVariables);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(okCancel(this));
    resize(480, sizeHint().height());
}

orders::SkuMappingInput SkuMappingForm::values() const
{
    return {mSku->text(), mTemplateId->text(), mRoute->currentText(), mVariables->toPlainText()};
}

EcommerceConnectorsDialog::EcommerceConnectorsDialog(QWidget *mainWindow)
    : QDialog(mainWindow)
    , mMainWindow(mainWindow)
{
    setObjectName(QStringLiteral("ecommerceConnectorsDialog"));
    setWindowTitle(tr("E-commerce Connectors"));
    resizeWithinScreen(this, QSize(1180, 680));

    mWorkspace = new QLineEdit(defaultServerWorkspace(), this);
    mWorkspace->setObjectName(QStringLiteral("workspaceEdit"));
    auto *workspaceLabel = new QLabel(tr("Workspace"), this);
    workspaceLabel->setBuddy(mWorkspace);
    auto *workspaceRow = new QHBoxLayout;
    workspaceRow->addWidget(mWorkspace, 1);
    auto *browse = button(tr("Browse..."), "browseButton", this);
    auto *prepare = button(tr("Prepare Workspace"), "prepareButton", this);
    auto *openFolder = button(tr("Open E-commerce Folder"), "openFolderButton", this);
    workspaceRow->addWidget(browse);
    workspaceRow->addWidget(prepare);
    workspaceRow->addWidget(openFolder);
    auto *form = new QFormLayout;
    form->addRow(workspaceLabel, workspaceRow);

    auto *commands = new QHBoxLayout;
    auto *refresh = button(tr("Refresh"), "refreshButton", this);
    auto *create = button(tr("Create Manual Order"), "createButton", this);
    auto *importButton = button(tr("Import Order JSON"), "importButton", this);
    auto *addMapping = button(tr("Add SKU Mapping"), "addMappingButton", this);
    auto *applyMapping = button(tr("Apply SKU Mapping"), "applyMappingButton", this);
    auto *toProof = button(tr("Route to Proof"), "routeProofButton", this);
    auto *toProduction = button(tr("Route to Production"), "routeProductionButton", this);
    auto *diagnostic = button(tr("Copy Diagnostic"), "copyDiagnosticButton", this);
    for (QPushButton *b : {refresh, create, importButton, addMapping, applyMapping, toProof,
                           toProduction})
        commands->addWidget(b);
    commands->addStretch(1);
    commands->addWidget(diagnostic);

    mSummary = new QLabel(this);
    mSummary->setObjectName(QStringLiteral("summaryLabel"));
    mSummary->setWordWrap(true);
    mSummary->setTextFormat(Qt::PlainText);

    mTable = new QTableWidget(0, 8, this);
    mTable->setObjectName(QStringLiteral("orderTable"));
    mTable->setHorizontalHeaderLabels({tr("Queue"), tr("Order ID"), tr("Source"), tr("SKU"),
                                       tr("Quantity"), tr("Proof"), tr("Customer"), tr("File")});
    mTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    mTable->setSelectionMode(QAbstractItemView::SingleSelection);
    mTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mTable->verticalHeader()->setVisible(false);
    mTable->horizontalHeader()->setStretchLastSection(true);

    mDetail = new QPlainTextEdit(this);
    mDetail->setObjectName(QStringLiteral("detailPane"));
    mDetail->setAccessibleName(tr("Order details"));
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

    connect(browse, &QPushButton::clicked, this, &EcommerceConnectorsDialog::browseWorkspace);
    connect(prepare, &QPushButton::clicked, this, &EcommerceConnectorsDialog::prepareWorkspace);
    connect(openFolder, &QPushButton::clicked, this, &EcommerceConnectorsDialog::openEcommerceFolder);
    connect(refresh, &QPushButton::clicked, this, &EcommerceConnectorsDialog::refreshOrders);
    connect(create, &QPushButton::clicked, this, &EcommerceConnectorsDialog::createManualOrder);
    connect(importButton, &QPushButton::clicked, this, &EcommerceConnectorsDialog::importOrder);
    connect(addMapping, &QPushButton::clicked, this, &EcommerceConnectorsDialog::addSkuMapping);
    connect(applyMapping, &QPushButton::clicked, this, &EcommerceConnectorsDialog::applySkuMapping);
    connect(toProof, &QPushButton::clicked, this,
            [this] { routeSelectedOrder(QStringLiteral("proof-required")); });
    connect(toProduction, &QPushButton::clicked, this,
            [this] { routeSelectedOrder(QStringLiteral("production-ready")); });
    connect(diagnostic, &QPushButton::clicked, this, &EcommerceConnectorsDialog::copyDiagnostic);
    connect(mTable, &QTableWidget::itemSelectionChanged, this,
            &EcommerceConnectorsDialog::showSelectedDetail);
    connect(mTable, &QTableWidget::currentCellChanged, this,
            &EcommerceConnectorsDialog::showSelectedDetail);
}

QString EcommerceConnectorsDialog::workspaceText() const
{
    return mWorkspace->text().trimmed();
}

orders::EcommerceWorkspace EcommerceConnectorsDialog::workspace() const
{
    return orders::EcommerceWorkspace(mWorkspace->text());
}

int EcommerceConnectorsDialog::selectedIndex() const
{
    const int row = mTable->currentRow();
    return row >= 0 && row < mRows.size() ? row : -1;
}

void EcommerceConnectorsDialog::showStatus(const QString &text)
{
    if (auto *window = qobject_cast<QMainWindow *>(mMainWindow))
        window->statusBar()->showMessage(text, 5000);
}

void EcommerceConnectorsDialog::refreshOrders()
{
    const orders::EcommerceWorkspace ws = workspace();
    ws.prepareEcommerceWorkspace();
    orders::OrderListing listing = ws.listOrders();
    mRows = listing.rows;
    mDiagnostics = listing.diagnostics;

    QList<RecordTableRow> tableRows;
    for (int i = 0; i < mRows.size(); ++i) {
        const orders::OrderRow &row = mRows.at(i);
        const QJsonObject &r = row.record;
        const QFileInfo file(row.filePath);
        const QJsonValue id = r.value(QStringLiteral("orderId"));
        const QJsonValue customer = r.value(QStringLiteral("customer"));
        const QStringList cells{
            row.queueLabel,
            id.isString() ? id.toString() : file.completeBaseName(),
            orders::orderText(r, QStringLiteral("source")),
            orders::orderText(r, QStringLiteral("sku")),
            QString::number(orders::orderWholeNumber(r, QStringLiteral("quantity"))),
            orders::orderProofRequired(r) ? tr("Yes") : tr("No"),
            customer.isObject() ? orders::orderText(customer.toObject(), QStringLiteral("name"))
                                : QString(),
            file.fileName(),
        };
        tableRows.append({cells, !orders::validateEcommerceOrder(r).isEmpty()});
    }
    fillRecordTable(mTable, tableRows);
    mSummary->setText(tr("%1 e-commerce order file(s). Select an order to inspect or route it.")
                          .arg(mRows.size()));
    mDetail->clear();
}

void EcommerceConnectorsDialog::showSelectedDetail()
{
    const int index = selectedIndex();
    if (index < 0) {
        mDetail->clear();
        return;
    }
    const QJsonObject &record = mRows.at(index).record;
    mDetail->setPlainText(
        recordDetailText(orders::validateEcommerceOrder(record), orders::ecommerceJsonText(record)));
}

void EcommerceConnectorsDialog::browseWorkspace()
{
    const QString typed = mWorkspace->text();
    const QString folder = prompter().existingDirectory(
        mMainWindow, tr("Select E-commerce Workspace"), typed.isEmpty() ? QDir::homePath() : typed);
    if (folder.isEmpty())
        return;
    mWorkspace->setText(folder);
    refreshOrders();
}

void EcommerceConnectorsDialog::prepareWorkspace()
{
    if (workspace().prepareEcommerceWorkspace())
        prompter().information(this, tr("E-commerce Connectors"),
                               tr("E-commerce workspace is ready."));
    else
        prompter().critical(this, tr("E-commerce Connectors"),
                            tr("Could not prepare e-commerce workspace."));
    refreshOrders();
}

void EcommerceConnectorsDialog::openEcommerceFolder()
{
    const orders::EcommerceWorkspace ws = workspace();
    ws.prepareEcommerceWorkspace();
    opener().openUrl(QUrl::fromLocalFile(QFileInfo(ws.ecommerceDirectory()).absoluteFilePath()));
}

void EcommerceConnectorsDialog::createManualOrder()
{
    ManualOrderForm form(this);
    if (prompter().exec(&form) != QDialog::Accepted)
        return;
    const QJsonObject record = orders::buildManualOrder(form.values());
    const QStringList messages = orders::validateEcommerceOrder(record);
    if (!messages.isEmpty()) {
        prompter().warning(&form, tr("Create Manual E-commerce Order"),
                           tr("Order has validation errors:\n%1").arg(messages.join(QLatin1Char('\n'))));
        return;
    }
    const orders::EcommerceWorkspace ws = workspace();
    ws.prepareEcommerceWorkspace();
    const QString orderId = orders::orderText(record, QStringLiteral("orderId"));
    storeNewOrder(ws, ws.incomingPathFor(orderId), record, orderId,
                  tr("Create Manual E-commerce Order"), tr("Could not write order."), this);
}

void EcommerceConnectorsDialog::importOrder()
{
    const QString chosen = prompter().openFileName(
        mMainWindow, tr("Import E-commerce Order JSON"), QDir::homePath(),
        tr("JSON files (*.json *.order.json);;All files (*)"), nullptr);
    if (chosen.isEmpty())
        return;
    const orders::EcommerceWorkspace ws = workspace();
    ws.prepareEcommerceWorkspace();
    const QJsonObject record = orders::readEcommerceFile(chosen);
    const QStringList messages = orders::validateEcommerceOrder(record);
    if (!messages.isEmpty())
        prompter().warning(this, tr("Import E-commerce Order JSON"),
                           tr("Order has validation errors:\n%1").arg(messages.join(QLatin1Char('\n'))));
    if (record.isEmpty()) {
        // Nothing readable: an empty record is never stored.
        prompter().critical(this, tr("Import E-commerce Order JSON"), tr("Could not import order."));
        refreshOrders();
        return;
    }
    const QString orderId = orders::importedOrderId(record, chosen);
    QString fallback = QFileInfo(chosen).completeBaseName();
    fallback.remove(QStringLiteral(".order"));
    storeNewOrder(ws, ws.incomingPathFor(orderId, fallback), record, orderId,
                  tr("Import E-commerce Order JSON"), tr("Could not import order."), this);
}

void EcommerceConnectorsDialog::storeNewOrder(const orders::EcommerceWorkspace &ws,
                                              const QString &path, const QJsonObject &record,
                                              const QString &orderId, const QString &title,
                                              const QString &failure, QWidget *failureParent)
{
    switch (ws.writeNewOrder(path, record, orderId)) {
    case orders::NewOrderResult::Written:
        break;
    case orders::NewOrderResult::Taken:
        prompter().warning(failureParent, title,
                           tr("Another order already uses the file %1.").arg(QFileInfo(path).fileName()));
        break;
    case orders::NewOrderResult::WriteFailed:
        prompter().critical(failureParent, title, failure);
        break;
    }
    refreshOrders();
}

void EcommerceConnectorsDialog::copyDiagnostic()
{
    QApplication::clipboard()->setText(mDiagnostics.join(QLatin1Char('\n')));
    showStatus(tr("E-commerce diagnostic copied."));
}

void EcommerceConnectorsDialog::addSkuMapping()
{
    SkuMappingForm form(this);
    if (prompter().exec(&form) != QDialog::Accepted)
        return;
    const orders::SkuMappingInput input = form.values();
    if (input.sku.trimmed().isEmpty() || input.templateId.trimmed().isEmpty()) {
        prompter().warning(this, tr("Add SKU Mapping"), tr("SKU and template ID are required."));
        return;
    }
    const orders::EcommerceWorkspace ws = workspace();
    ws.prepareEcommerceWorkspace();
    if (!ws.writeSkuMapping(ws.buildSkuMapping(input)))
        prompter().critical(this, tr("Add SKU Mapping"), tr("Could not write SKU mapping."));
    refreshOrders();
}

void EcommerceConnectorsDialog::applySkuMapping()
{
    const int index = selectedIndex();
    if (index < 0) {
        prompter().information(this, tr("E-commerce Connectors"), tr("Select an order first."));
        return;
    }
    const orders::ApplyResult result = workspace().applySkuMapping(mRows.at(index));
    switch (result.status) {
    case orders::ApplyResult::Invalid:
        prompter().warning(this, tr("Apply SKU Mapping"),
                           tr("Order has validation errors:\n%1")
                               .arg(result.messages.join(QLatin1Char('\n'))));
        return;
    case orders::ApplyResult::NoMapping:
        prompter().warning(this, tr("Apply SKU Mapping"),
                           tr("No SKU mapping was found for %1.").arg(result.sku));
        return;
    case orders::ApplyResult::WriteFailed:
        prompter().critical(this, tr("Apply SKU Mapping"), tr("Could not write mapped order."));
        return;
    case orders::ApplyResult::Applied:
        break;
    }
    showStatus(tr("SKU mapping applied."));
    refreshOrders();
}

void EcommerceConnectorsDialog::routeSelectedOrder(const QString &routeKey)
{
    const int index = selectedIndex();
    if (index < 0) {
        prompter().information(this, tr("E-commerce Connectors"), tr("Select an order first."));
        return;
    }
    const orders::EcommerceWorkspace ws = workspace();
    ws.prepareEcommerceWorkspace();
    switch (ws.routeOrder(mRows.at(index), routeKey)) {
    case orders::RouteResult::Invalid:
        prompter().warning(this, tr("E-commerce Connectors"),
                           tr("Order has validation errors:\n%1")
                               .arg(orders::validateEcommerceOrder(mRows.at(index).record)
                                        .join(QLatin1Char('\n'))));
        return;
    case orders::RouteResult::TargetExists:
        prompter().warning(this, tr("E-commerce Connectors"), tr("Target file already exists."));
        return;
    case orders::RouteResult::Failed:
        prompter().critical(this, tr("E-commerce Connectors"), tr("Could not route selected order."));
        return;
    case orders::RouteResult::Routed:
        break;
    }
    refreshOrders();
}

} // namespace vestra
