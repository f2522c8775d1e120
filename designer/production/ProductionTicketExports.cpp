/*
 * Wires the ticket dialog's export buttons to the code that copies or saves the run as text, JSON
 * or a package. Buttons are found by their text when the connections are made, but the dialog's
 * values are read when a button is clicked, so an export reflects the form as it is then.
 * Snapshots and packages first gather the dialog's values into plain input structs, which the
 * builders then work from. The package inputs also carry callbacks into the dialog, so the dialog
 * has to stay alive while they are in use.
 */
#include "production/ProductionTicketExports.h"

#include "plugins-api/PluginInterfaces.h"
#include "production/HotfolderManagerDialog.h"
#include "production/ProductionFiles.h"
#include "production/ProductionNaming.h"
#include "production/ProductionSnapshot.h"
#include "production/ProductionTicketDialog.h"
#include "production/TicketExports.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

namespace vestra {

namespace {

// The bytes are UTF-8, which is why the clipboard code decodes them with fromUtf8.
QByteArray indentedJson(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

// Takes a new document view on each call, so the suggested name follows the document's current
// short name.
QString baseName(const ProductionTicketDialog &dialog, const char *fallback)
{
    return productionFileBaseName(dialog.documentView().shortName, QString::fromLatin1(fallback));
}

// Ties one button to one kind of export. The content is handed over as a function, not as bytes,
// so nothing is built while connecting. A text that button() does not find leaves that export
// unconnected without a message, so a renamed button must be renamed here too.
void connectSave(ProductionTicketDialog *dialog, const char *button, TicketExport kind,
                 std::function<QByteArray()> content)
{
    QPushButton *pushButton = dialog->button(QString::fromLatin1(button));
    if (!pushButton)
        return;
    // The dialog is also the connection's context object, so Qt drops the connection when the
    // dialog is destroyed and the captured pointer is not used after that.
    QObject::connect(pushButton, &QPushButton::clicked, dialog, [dialog, kind, content] {
        saveTicketExport(kind, dialog, dialog->parentWidget(),
                         baseName(*dialog, ticketExportSpec(kind).fallbackBase), content);
    });
}

} // namespace

// Collects the values from the dialog and passes them to the overload that takes
// VersionSnapshotInputs; the type of the first argument picks between the two. The ids, time and
// copy paths are passed through untouched and may be empty.
QJsonObject productionVersionSnapshot(const ProductionTicketDialog &dialog, const QString &packageId,
                                      const QString &jobId, const QString &createdAt, const QString &documentCopy,
                                      const QString &dataCopy, const QString &packageFolder)
{
    // One view serves name, path and modified flag, so the three belong to the same moment.
    const ProductionDocumentView document = dialog.documentView();
    VersionSnapshotInputs inputs;
    inputs.documentName = document.shortName;
    inputs.documentPath = document.fileName;
    inputs.documentModified = document.modified;
    inputs.dataPath = dialog.dataFileEdit->text();
    inputs.selectedRecordCount = dialog.selectedRecordCount();
    inputs.estimatedLabelCount = dialog.estimatedLabelCount();
    inputs.targetPrinter = dialog.printerBox->currentText();
    inputs.media = dialog.productionMediaName();
    inputs.scheduledAt = dialog.scheduledAt();
    return productionVersionSnapshot(inputs, packageId, jobId, createdAt, documentCopy, dataCopy, packageFolder);
}

// Splits the package data in two: plain values copied from the form now, and callbacks that ask
// the dialog again whenever they are called. The result must not outlive the dialog.
ProductionPackageInputs productionPackageInputs(const ProductionTicketDialog &dialog)
{
    const ProductionDocumentView document = dialog.documentView();
    ProductionPackageInputs inputs;
    inputs.baseName = productionFileBaseName(document.shortName, QStringLiteral("production-package"));
    inputs.documentName = document.shortName;
    inputs.documentPath = document.fileName;
    inputs.documentModified = document.modified;
    inputs.dataPath = dialog.dataFileEdit->text();
    inputs.dataSample = dialog.dataSampleEdit->toPlainText();
    inputs.quantity = dialog.quantityBox->value();
    inputs.selectedRecordCount = dialog.selectedRecordCount();
    inputs.estimatedLabelCount = dialog.estimatedLabelCount();
    inputs.targetPrinter = dialog.printerBox->currentText();
    inputs.route = dialog.routeBox->currentText();
    inputs.operatorName = dialog.operatorEdit->text();
    inputs.scheduledAt = dialog.scheduledAt();
    inputs.media = dialog.productionMediaName();
    inputs.mediaProfile = dialog.productionMediaProfile();
    inputs.sheetFeed = dialog.productionSheetFeed();
    inputs.color = dialog.productionColorManagement();
    // When the map gives no plugin for the selected printer name, inputs.printer keeps its initial
    // state and the rest of the package data is still filled in.
    if (orvo::plugins::IPrinterProfilePlugin *plugin = dialog.printerModels().value(inputs.targetPrinter)) {
        const orvo::plugins::PrinterProfile profile = plugin->defaultProfile(inputs.targetPrinter);
        PackagePrinterProfile printer;
        printer.profileId = profile.id;
        printer.colorMode = profile.defaultColorMode;
        printer.dpi = profile.defaultDpi;
        printer.whiteChannel = plugin->capabilities(inputs.targetPrinter).whiteChannel;
        inputs.printer = printer;
    }
    // The callbacks capture this pointer by value, so they stay usable after this function
    // returns, for as long as the dialog exists.
    const ProductionTicketDialog *source = &dialog;
    // Readiness is worked out anew on each call, so the answer follows changes made to the form
    // after the inputs were gathered.
    inputs.blocked = [source] { return !source->productionReadiness().canQueue(); };
    inputs.ticket = [source] { return source->productionTicketDocument(); };
    inputs.readinessReport = [source] { return source->productionReadinessReport(); };
    inputs.preflight = [source] { return source->productionPreflight(); };
    // The caller supplies the ids, time and copy paths here, so a package's snapshot can name its
    // own job and copied files, unlike the Copy and Save snapshot buttons, which pass them empty.
    inputs.snapshot = [source](const QString &packageId, const QString &jobId, const QString &createdAt,
                               const QString &documentCopy, const QString &dataCopy, const QString &folder) {
        return productionVersionSnapshot(*source, packageId, jobId, createdAt, documentCopy, dataCopy, folder);
    };
    return inputs;
}

// Call this after the dialog's buttons exist, and once per dialog: connections to lambdas are not
// merged, so a second call would run each export twice per click.
void connectProductionExports(ProductionTicketDialog *dialog)
{
    if (QPushButton *copy = dialog->button(QStringLiteral("Copy Version Snapshot"))) {
        QObject::connect(copy, &QPushButton::clicked, dialog, [dialog] {
            // The six empty strings stand for package id, job id, creation time, document copy,
            // data copy and folder, none of which exist for a snapshot taken outside a package.
            const QJsonObject snapshot = productionVersionSnapshot(*dialog, {}, {}, {}, {}, {}, {});
            QGuiApplication::clipboard()->setText(QString::fromUtf8(indentedJson(snapshot)));
            showProductionStatus(dialog->parentWidget(), ProductionText::tr("Version snapshot copied"));
        });
    }
    // The readiness report is plain text and goes through productionTextFileBytes; the other three
    // saves below write indented JSON.
    connectSave(dialog, "Save Readiness...", TicketExport::Readiness,
                [dialog] { return productionTextFileBytes(dialog->productionReadinessReport()); });
    connectSave(dialog, "Save Preflight...", TicketExport::Preflight,
                [dialog] { return indentedJson(dialog->productionPreflight()); });
    // Uses the same call as the Copy button, so with an unchanged form both give the snapshot of
    // the same values.
    connectSave(dialog, "Save Version Snapshot...", TicketExport::VersionSnapshot,
                [dialog] { return indentedJson(productionVersionSnapshot(*dialog, {}, {}, {}, {}, {}, {})); });
    connectSave(dialog, "Save JSON...", TicketExport::Ticket,
                [dialog] { return indentedJson(dialog->productionTicketDocument()); });
    if (QPushButton *package = dialog->button(QStringLiteral("Save Package..."))) {
        // The inputs are gathered on the click and live until saveProductionPackage returns; its
        // callbacks can therefore reach the dialog throughout the call.
        QObject::connect(package, &QPushButton::clicked, dialog, [dialog] {
            saveProductionPackage(dialog, dialog->parentWidget(), productionPackageInputs(*dialog));
        });
    }
    if (QPushButton *hotfolders = dialog->button(QStringLiteral("Hotfolder Manager..."))) {
        QObject::connect(hotfolders, &QPushButton::clicked, dialog, [dialog] { toolsHotfolderManager(dialog); });
    }
}

} // namespace vestra
