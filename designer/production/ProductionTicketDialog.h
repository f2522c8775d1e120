#pragma once

// The "Production Job Ticket" dialog: the run's inputs, the data file look,
// printer and media choices and the proof check.

#include "ProductionData.h"
#include "ProductionReadiness.h"
#include "ProductionTicketDocument.h"
#include "frontends/PrinterMediaIcc.h"
#include "plugins-api/PluginRecords.h"

#include <QDialog>
#include <QJsonObject>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QFormLayout;

namespace orvo::plugins {
class PluginManager;
}

namespace vestra {

namespace model {
class Model;
}

class DesignerContext;
class MainWindowExportLogger;
class MainWindowPluginContext;

class ProductionTicketDialog : public QDialog
{
    Q_OBJECT

public:
    // `manager` and `models` must outlive the dialog.
    ProductionTicketDialog(QWidget *parent, model::Model *document, orvo::plugins::PluginManager *manager,
                           PrinterModelMap models);

    ProductionInputs inputs() const;
    orvo::plugins::MediaProfile currentMedia() const;
    QString scheduledAt() const;
    QString outputRoute() const;

    QJsonObject productionProofStatus() const;
    QJsonObject productionSheetFeed() const;
    QJsonObject productionMediaProfile() const;
    QJsonObject productionColorManagement() const;
    QString productionMediaName() const;
    bool isExternalOkiMediaSelected() const;
    bool isSheetFedPrinter() const;
    const PrinterModelMap &printerModels() const { return mModels; }
    int selectedRecordCount() const;
    qint64 estimatedLabelCount() const;

    // What the production builders read of the document, taken now.
    ProductionDocumentView documentView() const;
    ProductionReadiness productionReadiness() const;
    QString productionReadinessReport() const;
    QJsonObject productionPreflight() const;
    QJsonObject productionTicketDocument() const;
    // Clock and ids of the built tickets and jobs (tests fix them).
    void setProductionStamp(const ProductionStamp &stamp) { mStamp = stamp; }
    const ProductionStamp &productionStamp() const { return mStamp; }

    void refreshMediaProfileList();
    void inspectProductionDataFile();
    void refreshProductionReadiness();

    // "Queue Render Job" and "Queue Ticket".
    void queueRenderJob();
    void queueProductionTicket();
    // Writes `document` into the automation incoming folder; false after a
    // warning.
    bool queueProductionFile(const QJsonObject &document, const QString &kind, QString *writtenPath = nullptr);
    // The window the ticket runs over: "Queue Render Job" saves through its
    // File > Save and "Separations Preview..." opens its preview.
    void setDesignerContext(DesignerContext *context) { mContext = context; }
    // How "Queue Render Job" saves the document instead of the window.
    void setSaveDocument(std::function<void()> save) { mSaveDocument = std::move(save); }

    // Widgets by row, for the other production steps and for tests.
    QSpinBox *quantityBox = nullptr;
    QComboBox *printerBox = nullptr;
    QComboBox *routeBox = nullptr;
    QCheckBox *scheduleCheck = nullptr;
    QDateTimeEdit *notBeforeEdit = nullptr;
    QComboBox *mediaBox = nullptr;
    QLineEdit *customMediaEdit = nullptr;
    QWidget *okiMediaField = nullptr;
    QLabel *okiMediaStatus = nullptr;
    QPushButton *copyExampleButton = nullptr;
    QPushButton *openFolderButton = nullptr;
    QWidget *sheetFeedField = nullptr;
    QComboBox *feedSourceBox = nullptr;
    QComboBox *pageFormatBox = nullptr;
    QLabel *printerProfileLabel = nullptr;
    QLineEdit *operatorEdit = nullptr;
    QCheckBox *requireProofCheck = nullptr;
    QLineEdit *proofEdit = nullptr;
    QPushButton *proofBrowseButton = nullptr;
    QLineEdit *dataFileEdit = nullptr;
    QPushButton *dataBrowseButton = nullptr;
    QLabel *dataStatusLabel = nullptr;
    QPlainTextEdit *dataSampleEdit = nullptr;
    QSpinBox *firstRecordBox = nullptr;
    QSpinBox *lastRecordBox = nullptr;
    QLabel *runEstimateLabel = nullptr;
    QLabel *readinessLabel = nullptr;
    QPlainTextEdit *notesEdit = nullptr;
    QPlainTextEdit *ticketPreview = nullptr;

    QPushButton *button(const QString &text) const;

private:
    void buildForm();
    void addRunRows(QFormLayout *form);
    void addMediaRows(QFormLayout *form);
    void addOperatorRows(QFormLayout *form);
    void addDataRows(QFormLayout *form);
    void connectForm();
    void buildButtons();
    void refreshSheetFeedControls();
    void refreshPrinterProfileSummary();
    void refreshRunEstimate();
    void openOkiMediaFolder();
    void copyOkiMediaExample();
    void browseProof();
    void browseData();
    void onFirstChanged();
    void onLastChanged();
    void copyReadiness();
    void copyPreflight();
    void showStatus(const QString &message);
    void saveDocument();

    DesignerContext *mContext = nullptr;
    QFormLayout *mForm = nullptr;
    model::Model *mDocument = nullptr;
    orvo::plugins::PluginManager *mManager = nullptr;
    PrinterModelMap mModels;
    QString mLastInspectedPath;
    QList<QPushButton *> mButtons;
    ProductionStamp mStamp = ProductionStamp::system();
    std::function<void()> mSaveDocument;
};

// What the command owns while the dialog is open, destroyed in reverse
// order: the plugins are unloaded before the dialog goes.
struct ProductionTicketSession
{
    ProductionTicketSession();
    ~ProductionTicketSession();
    std::unique_ptr<ProductionTicketDialog> dialog;
    std::unique_ptr<MainWindowExportLogger> logger;
    std::unique_ptr<MainWindowPluginContext> context;
    std::unique_ptr<orvo::plugins::PluginManager> manager;
};

// Checks the operator's permission and the document; null when refused (the
// operator has been told). Otherwise the dialog is built, not yet shown.
std::unique_ptr<ProductionTicketSession> createProductionTicket(QWidget *parent, model::Model *document);

// The Tools command: builds the ticket over the window's document and runs it
// modally.
void toolsProductionJobTicket(DesignerContext *context);

} // namespace vestra
