/*
 * Runs the modal order tool, which lists a workspace's order files in a table and lets the
 * operator create, import, map and route them. An action asks for input or takes the selected row,
 * prepares the folders, hands the work to an EcommerceWorkspace built from the workspace field,
 * and reports the result it gets back. refreshOrders fills mRows and the table from one listing,
 * so an index stands for the same order in both. The two forms only collect values; checks happen
 * after they close.
 */
#include "proofs-orders/EcommerceConnectorsDialog.h"

#include "proofs-orders/ProofWorkspace.h"
#include "proofs-orders/RecordTable.h"
#include "services/Prompter.h"
#include "services/UsersRoles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vestra {

namespace {

// The placeholder is only a hint: an untouched editor returns empty text, which parseVariablesJson
// turns into an empty object, so the sample values do not reach a record.
QPlainTextEdit *variablesEdit(const char *name, const QString &placeholder, QWidget *parent)
{
    auto *edit = new QPlainTextEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMaximumHeight(120);
    edit->setPlaceholderText(placeholder);
    return edit;
}

// The box belongs to the dialog passed in. OK goes straight to accept() without looking at the
// fields, so whoever opened the form must check the values afterwards.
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
    // Asked first, so that a refused operator gets no dialog and the refresh below creates no
    // folders.
    if (!requireActiveOperatorPermission(
            mainWindow, QStringLiteral("production"),
            QCoreApplication::translate("EcommerceConnectors", "E-commerce Connectors")))
        return;
    EcommerceConnectorsDialog dialog(mainWindow);
    // The constructor's own body lists nothing, so the table is filled here, before the modal loop
    // starts.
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
    // Stored in the record as they stand, so they stay untranslated and must be among the sources
    // validateEcommerceOrder accepts.
    mSource->addItems({QStringLiteral("manual"), QStringLiteral("shopify"),
                       QStringLiteral("woocommerce"), QStringLiteral("webhook")});
    // The suggestion is built from the current time down to the second. The operator can replace
    // it, and the order's file name is derived from whatever is left here.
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
    // The range must be set before the value: a spin box starts with a maximum of 99 and would cut
    // 100 down to it. The minimum of 1 matches what validation requires.
    mQuantity->setRange(1, 10000000);
    mQuantity->setValue(100);
    mCustomer = new QLineEdit(this);
    mCustomer->setObjectName(QStringLiteral("customerEdit"));
    mProofRequired = new QCheckBox(tr("Proof required before production"), this);
    mProofRequired->setObjectName(QStringLiteral("proofRequiredCheck"));
    // Starts checked, in line with orderProofRequired, which also reads a missing flag as proof
    // required.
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
    // The size hint is taken after the rows are in the layout, so that the height fits them.
    resize(520, sizeHint().height());
}

// Returns the fields as typed. buildManualOrder does the trimming and parsing, so check the record
// it builds rather than these values.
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
    // Stored untranslated as the mapping's defaultRoute. Both are queue keys, which
    // applySkuMapping compares literally and uses as folder names.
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
    // Filled by position, so the order must follow the fields of SkuMappingInput. All four values
    // are strings, so a swap would still compile.
    return {mSku->text(), mTemplateId->text(), mRoute->currentText(), mVariables->toPlainText()};
}

// Static because the constructor passes the result to the base class before this object's own
// members exist.
RecordWorkspaceDialog::Texts EcommerceConnectorsDialog::texts()
{
    Texts t;
    t.title = tr("E-commerce Connectors");
    t.workspace = tr("Workspace");
    t.browse = tr("Browse...");
    t.prepare = tr("Prepare Workspace");
    t.openFolder = tr("Open E-commerce Folder");
    t.copyDiagnostic = tr("Copy Diagnostic");
    // refreshOrders places its cells by position, so a column added or moved here must be changed
    // there too.
    t.columns = QStringList{tr("Queue"), tr("Order ID"), tr("Source"), tr("SKU"),
                            tr("Quantity"), tr("Proof"), tr("Customer"), tr("File")};
    t.listName = tr("Orders");
    t.detailName = tr("Order details");
    t.chooseWorkspace = tr("Select E-commerce Workspace");
    t.ready = tr("E-commerce workspace is ready.");
    t.notReady = tr("Could not prepare e-commerce workspace.");
    t.diagnosticCopied = tr("E-commerce diagnostic copied.");
    return t;
}

// The handlers capture this while the base class is still being built and mRows does not exist
// yet, so they may run only after construction.
EcommerceConnectorsDialog::EcommerceConnectorsDialog(QWidget *mainWindow)
    : RecordWorkspaceDialog(
          mainWindow, "ecommerceConnectorsDialog", "orderTable", texts(),
          {{tr("Refresh"), "refreshButton", [this] { refreshOrders(); }},
           {tr("Create Manual Order"), "createButton", [this] { createManualOrder(); }},
           {tr("Import Order JSON"), "importButton", [this] { importOrder(); }},
           {tr("Add SKU Mapping"), "addMappingButton", [this] { addSkuMapping(); }},
           {tr("Apply SKU Mapping"), "applyMappingButton", [this] { applySkuMapping(); }},
           {tr("Route to Proof"), "routeProofButton",
            [this] { routeSelectedOrder(QStringLiteral("proof-required")); }},
           {tr("Route to Production"), "routeProductionButton",
            [this] { routeSelectedOrder(QStringLiteral("production-ready")); }}})
{
}

// Built from the workspace field on each call, so an edited path takes effect with the next
// action. Methods that first work out a path and then write keep one copy, so both steps use the
// same root.
orders::EcommerceWorkspace EcommerceConnectorsDialog::workspace() const
{
    return orders::EcommerceWorkspace(mWorkspace->text());
}

bool EcommerceConnectorsDialog::prepareFolders(QString *error) const
{
    return workspace().prepareEcommerceWorkspace(error);
}

QString EcommerceConnectorsDialog::recordsFolder() const
{
    return workspace().ecommerceDirectory();
}

// index must be a valid position in mRows. The messages are worked out again from the stored
// record, so the text shows the order as last listed, not later edits to its file.
QString EcommerceConnectorsDialog::recordDetail(int index) const
{
    const QJsonObject &record = mRows.at(index).record;
    return recordDetailText(orders::validateEcommerceOrder(record), orders::ecommerceJsonText(record));
}

// Reads the folders again and replaces mRows, so an index or row reference taken before the call
// is stale after it.
void EcommerceConnectorsDialog::refreshOrders()
{
    const orders::EcommerceWorkspace ws = workspace();
    // A failed preparation does not stop the listing; refused folders come back in listing.refused
    // and are passed on to the view.
    ws.prepareEcommerceWorkspace();
    orders::OrderListing listing = ws.listOrders();
    mRows = listing.rows;

    Listing shown;
    shown.diagnostics = listing.diagnostics;
    shown.refused = listing.refused;
    for (int i = 0; i < mRows.size(); ++i) {
        const orders::OrderRow &row = mRows.at(i);
        const QJsonObject &r = row.record;
        const QFileInfo file(row.filePath);
        const QJsonValue id = r.value(QStringLiteral("orderId"));
        const QJsonValue customer = r.value(QStringLiteral("customer"));
        // A record without a string orderId shows its file name instead, so A17.order.json appears
        // as A17.order. A quantity that is not a whole number, such as 2.5, shows as 0.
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
        // Invalid orders get a row too, since skipping one would shift the table against mRows.
        // The second value is true when the record fails validation.
        shown.rows.append({cells, !orders::validateEcommerceOrder(r).isEmpty()});
    }
    shown.summary = tr("%n e-commerce order file(s). Select an order to inspect or route it.", nullptr,
                       int(mRows.size()));
    showListing(shown);
}

void EcommerceConnectorsDialog::createManualOrder()
{
    ManualOrderForm form(this);
    if (prompter().exec(&form) != QDialog::Accepted)
        return;
    // The form is closed by now but still alive on the stack, so its fields can be read.
    // Validation sees the trimmed record, so a SKU made of spaces is refused as missing.
    const QJsonObject record = orders::buildManualOrder(form.values());
    const QStringList messages = orders::validateEcommerceOrder(record);
    if (!messages.isEmpty()) {
        prompter().warning(&form, tr("Create Manual E-commerce Order"),
                           tr("Order has validation errors:\n%1").arg(messages.join(QLatin1Char('\n'))));
        return;
    }
    const orders::EcommerceWorkspace ws = workspace();
    if (!prepareOrWarn())
        return;
    // Taken from the record because the form's text is untrimmed. The same value names the file
    // and is compared with the ID in a file already there.
    const QString orderId = orders::orderText(record, QStringLiteral("orderId"));
    storeNewOrder(ws, ws.incomingPathFor(orderId), record, orderId,
                  tr("Create Manual E-commerce Order"), tr("Could not write order."), this);
}

void EcommerceConnectorsDialog::importOrder()
{
    const QString chosen = chooseImportFile(tr("Import E-commerce Order JSON"),
                                            tr("JSON files (*.json *.order.json);;All files (*)"));
    if (chosen.isEmpty())
        return;
    const orders::EcommerceWorkspace ws = workspace();
    if (!prepareOrWarn())
        return;
    const QJsonObject record = orders::readEcommerceFile(chosen);
    const QStringList messages = orders::validateEcommerceOrder(record);
    // An empty string stands for a record without errors.
    const QString errors =
        messages.isEmpty() ? QString()
                           : tr("Order has validation errors:\n%1").arg(messages.join(QLatin1Char('\n')));
    if (!acceptImportedRecord(record, tr("Import E-commerce Order JSON"), errors,
                              tr("Could not import order.")))
        return;
    const QString orderId = orders::importedOrderId(record, chosen);
    // completeBaseName cuts only the last suffix: A17.order.json gives A17.order, and removing
    // .order leaves A17. This name serves only when the order ID gives an empty file stem.
    QString fallback = QFileInfo(chosen).completeBaseName();
    fallback.remove(QStringLiteral(".order"));
    storeNewOrder(ws, ws.incomingPathFor(orderId, fallback), record, orderId,
                  tr("Import E-commerce Order JSON"), tr("Could not import order."), this);
}

// Shared last step of creating and importing. It turns the workspace's result into the base
// class's Stored value, and whatever is neither Written nor Taken counts as failed.
void EcommerceConnectorsDialog::storeNewOrder(const orders::EcommerceWorkspace &ws,
                                              const QString &path, const QJsonObject &record,
                                              const QString &orderId, const QString &title,
                                              const QString &failure, QWidget *failureParent)
{
    const orders::NewOrderResult result = ws.writeNewOrder(path, record, orderId);
    reportStored(result == orders::NewOrderResult::Written ? Stored::Written
                 : result == orders::NewOrderResult::Taken ? Stored::Taken
                                                           : Stored::Failed,
                 failureParent, title,
                 tr("Another order already uses the file %1.").arg(QFileInfo(path).fileName()), failure);
}

// Saves the mapping only; listed orders stay unchanged until applySkuMapping is run on them.
void EcommerceConnectorsDialog::addSkuMapping()
{
    SkuMappingForm form(this);
    if (prompter().exec(&form) != QDialog::Accepted)
        return;
    const orders::SkuMappingInput input = form.values();
    // Only these two fields are checked. Variables text that is not a JSON object is saved as an
    // empty object.
    if (input.sku.trimmed().isEmpty() || input.templateId.trimmed().isEmpty()) {
        prompter().warning(this, tr("Add SKU Mapping"), tr("SKU and template ID are required."));
        return;
    }
    const orders::EcommerceWorkspace ws = workspace();
    if (!prepareOrWarn())
        return;
    if (!ws.writeSkuMapping(ws.buildSkuMapping(input)))
        prompter().critical(this, tr("Add SKU Mapping"), tr("Could not write SKU mapping."));
    // Reached after a failed write as well, so the mappings count in the diagnostics is read from
    // disk again either way.
    refreshOrders();
}

void EcommerceConnectorsDialog::applySkuMapping()
{
    const int index = selectedIndexOrHint(tr("Select an order first."));
    // The selection is tested first, so without one no folders are prepared.
    if (index < 0 || !prepareOrWarn())
        return;
    const orders::ApplyResult result = workspace().applySkuMapping(mRows.at(index));
    // The failure cases return without a refresh and leave mRows as listed; only Applied leaves
    // the switch.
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
    // The order's file may have moved to the mapped folder while its row still holds the old path.
    // The refresh replaces the rows, so index must not be used after it.
    refreshOrders();
}

// routeKey becomes the folder name under ecommerce, so it must be one of the keys in orderQueues.
void EcommerceConnectorsDialog::routeSelectedOrder(const QString &routeKey)
{
    const int index = selectedIndexOrHint(tr("Select an order first."));
    if (index < 0)
        return;
    const orders::EcommerceWorkspace ws = workspace();
    if (!prepareOrWarn())
        return;
    switch (ws.routeOrder(mRows.at(index), routeKey)) {
    case orders::RouteResult::Invalid:
        // RouteResult carries no text, so the messages are worked out again from the same
        // unchanged record, which gives the list routeOrder found.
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
