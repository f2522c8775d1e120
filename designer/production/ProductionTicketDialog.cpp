/*
 * Builds the job ticket form, keeps its status lines and preview in step with the fields, and
 * hands finished documents to the queue. Most rules sit in free functions: inputs() gathers the
 * widgets into a ProductionInputs, documentView() reads the label, and the two go to the
 * readiness, ticket, preflight and render job builders. A refresh fills the dependent controls
 * first and computes the verdict and preview last, with signal blockers keeping widgets changed by
 * code from starting another round. createProductionTicket sets up the session that holds the
 * plugins and the dialog together.
 */
#include "ProductionTicketDialog.h"

#include "NamedButtons.h"
#include "ProductionPreflight.h"
#include "ProductionPrinterMedia.h"
#include "ProductionQueueWriter.h"
#include "ProductionProof.h"
#include "ProductionTicketExports.h"
#include "model/Model.h"
#include "plugins-api/PluginInterfaces.h"
#include "plugins-api/PluginManager.h"
#include "services/FlowLayout.h"
#include "services/Opener.h"
#include "services/PluginCommandFrame.h"
#include "services/DesignerContext.h"
#include "services/Prompter.h"
#include "services/StatusMessage.h"
#include "services/ScreenFit.h"
#include "services/UsersRoles.h"
#include "services/CountedText.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QJsonDocument>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QUrl>
#include <QVBoxLayout>

namespace vestra {

using orvo::plugins::MediaProfile;

namespace {

// Packs several widgets into one form row. Each pair is a widget and its stretch factor, so two
// widgets given 1 and 1 share the spare width, while one given 0 gets none beside them. The layout
// makes the row the parent of the widgets; the row itself has no parent until the form takes it.
QWidget *rowWidget(std::initializer_list<std::pair<QWidget *, int>> widgets, bool trailingStretch = false)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const auto &[widget, stretch] : widgets)
        layout->addWidget(widget, stretch);
    if (trailingStretch)
        layout->addStretch(1);
    return row;
}

// Matches the plugin by its exact id and passes over entries without an instance. A null manager
// or no match gives an empty string, which callers must expect.
QString okiPluginDirectory(const orvo::plugins::PluginManager *manager)
{
    if (!manager)
        return QString();
    for (const auto &info : manager->loadedPlugins()) {
        if (info.manifest.id == QLatin1String("com.orvo.plugins.printer.oki") && info.instance)
            return info.directory.absolutePath();
    }
    return QString();
}

} // namespace

// The order of the calls matters: the refreshes read widgets that buildForm creates, the media
// list must be filled before currentMedia can return a profile, and the data inspection decides
// whether the record boxes are enabled before the first readiness check reads them.
ProductionTicketDialog::ProductionTicketDialog(QWidget *parent, model::Model *document,
                                               orvo::plugins::PluginManager *manager, PrinterModelMap models)
    : QDialog(parent), mDocument(document), mManager(manager),
      mModels(std::move(models))
{
    setWindowTitle(ProductionText::tr("Production Job Ticket"));
    resizeWithinScreen(this, QSize(900, 680));
    buildForm();
    buildButtons();
    refreshMediaProfileList();
    inspectProductionDataFile();
    refreshProductionReadiness();
}

void ProductionTicketDialog::buildForm()
{
    // The form and the preview scroll; the buttons below stay in view.
    auto *outer = new QVBoxLayout(this);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("ticketScrollArea"));
    // Lets the content follow the width of the viewport; otherwise it would stay at its own size
    // and the wrapped labels would not adapt when the dialog is resized.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    scroll->setWidget(content);
    outer->addWidget(scroll, 1);
    auto *intro = new QLabel(
        ProductionText::tr("Prepare a portable production ticket for short personalized color runs under 5000 labels."));
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto *form = new QFormLayout;
    // Kept because refreshSheetFeedControls shows and hides whole rows through the form.
    mForm = form;
    layout->addLayout(form);

    addRunRows(form);
    addMediaRows(form);
    addOperatorRows(form);
    addDataRows(form);

    ticketPreview = new QPlainTextEdit;
    ticketPreview->setReadOnly(true);
    ticketPreview->setAccessibleName(ProductionText::tr("Ticket preview"));
    ticketPreview->setMinimumHeight(260);
    layout->addWidget(ticketPreview, 1);

    // Connected last, so that the values set while the rows are built start no refresh that would
    // read widgets not yet created.
    connectForm();
}

// Quantity, printer, production route and schedule.
void ProductionTicketDialog::addRunRows(QFormLayout *form)
{
    quantityBox = new QSpinBox;
    // The box itself stops at 5000, so the question about longer runs in queueRenderJob can come
    // up only when the estimate is higher than the quantity.
    quantityBox->setRange(1, 5000);
    quantityBox->setValue(500);
    followCountedText(quantityBox, [](int n) { return ProductionText::tr("%n label(s)", nullptr, n); });
    form->addRow(ProductionText::tr("Quantity"), quantityBox);

    printerBox = new QComboBox;
    for (auto it = mModels.cbegin(); it != mModels.cend(); ++it)
        printerBox->addItem(it.key(), it.key());
    // The preferred printer is selected only if the models include it. Otherwise the first model
    // stays current, because a combo box selects the first item it receives; for the same reason
    // "Other", added last, is current only when there are no models at all.
    const int preferred = printerBox->findText(QStringLiteral("OKI Pro1050"), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (preferred >= 0)
        printerBox->setCurrentIndex(preferred);
    printerBox->addItem(ProductionText::tr("Other"));
    form->addRow(ProductionText::tr("Target printer"), printerBox);

    routeBox = new QComboBox;
    // The order of the entries carries meaning: productionOutputRoute is given the index and not
    // the translated text, so moving an entry changes the route it stands for.
    routeBox->addItems({ProductionText::tr("ORVO RIP hotfolder / NanoPi"), ProductionText::tr("RIP package export"),
                        ProductionText::tr("Official printer driver"), ProductionText::tr("PDF/TIFF handoff"),
                        ProductionText::tr("Queue only")});
    form->addRow(ProductionText::tr("Production route"), routeBox);

    scheduleCheck = new QCheckBox(ProductionText::tr("Schedule"));
    // Starts one hour ahead, 3600 seconds, and disabled. The time counts only while the check box
    // is on.
    notBeforeEdit = new QDateTimeEdit(QDateTime::currentDateTime().addSecs(3600));
    notBeforeEdit->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm"));
    notBeforeEdit->setCalendarPopup(true);
    notBeforeEdit->setEnabled(false);
    notBeforeEdit->setAccessibleName(ProductionText::tr("Not before"));
    form->addRow(ProductionText::tr("Not before"), rowWidget({{scheduleCheck, 0}, {notBeforeEdit, 0}}, true));
}

// Media, the printer's media profiles, sheet feed and printer profile.
void ProductionTicketDialog::addMediaRows(QFormLayout *form)
{
    // Stays empty here; refreshMediaProfileList fills it, since the profiles depend on the
    // printer.
    mediaBox = new QComboBox;
    customMediaEdit = new QLineEdit;
    customMediaEdit->setPlaceholderText(ProductionText::tr("Custom media/profile, e.g. gloss PP 76x51, die-cut roll"));
    mediaBox->setAccessibleName(ProductionText::tr("Media"));
    customMediaEdit->setAccessibleName(ProductionText::tr("Custom media"));
    form->addRow(ProductionText::tr("Media"), rowWidget({{mediaBox, 1}, {customMediaEdit, 1}}));

    okiMediaStatus = new QLabel;
    okiMediaStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    copyExampleButton = new QPushButton(ProductionText::tr("Copy Example"));
    openFolderButton = new QPushButton(ProductionText::tr("Open Folder..."));
    // The row widget is a member, like the sheet feed row below, because setRowVisible finds the
    // row by its field.
    okiMediaField = rowWidget({{okiMediaStatus, 1}, {copyExampleButton, 0}, {openFolderButton, 0}});
    form->addRow(ProductionText::tr("OKI media profiles"), okiMediaField);

    feedSourceBox = new QComboBox;
    feedSourceBox->setToolTip(ProductionText::tr("Paper source for sheet-fed printers such as OKI C651/C844."));
    pageFormatBox = new QComboBox;
    pageFormatBox->setToolTip(ProductionText::tr("Sheet format for sheet-fed printers such as OKI C651/C844."));
    auto *sourceLabel = new QLabel(ProductionText::tr("Source"));
    // The form's own caption belongs to the row as a whole, so each box inside it gets its label
    // as buddy, which gives it a name for assistive tools.
    sourceLabel->setBuddy(feedSourceBox);
    auto *formatLabel = new QLabel(ProductionText::tr("Format"));
    formatLabel->setBuddy(pageFormatBox);
    sheetFeedField = rowWidget({{sourceLabel, 0}, {feedSourceBox, 1}, {formatLabel, 0}, {pageFormatBox, 1}});
    form->addRow(ProductionText::tr("Sheet feed"), sheetFeedField);

    printerProfileLabel = new QLabel(ProductionText::tr("No printer profile loaded."));
    printerProfileLabel->setWordWrap(true);
    form->addRow(ProductionText::tr("Printer profile"), printerProfileLabel);
}

// Operator and proof approval.
void ProductionTicketDialog::addOperatorRows(QFormLayout *form)
{
    operatorEdit = new QLineEdit;
    {
        QSettings settings;
        // Only the starting text comes from the setting; an unset key leaves the field empty and
        // the placeholder visible.
        operatorEdit->setText(settings.value(QStringLiteral("UsersRoles/activeOperator")).toString());
    }
    operatorEdit->setPlaceholderText(ProductionText::tr("Operator or workstation"));
    form->addRow(ProductionText::tr("Operator"), operatorEdit);

    requireProofCheck = new QCheckBox(ProductionText::tr("Require approved BAT"));
    // Checked from the start, so a run without an approved proof takes a deliberate step by the
    // operator.
    requireProofCheck->setChecked(true);
    proofEdit = new QLineEdit;
    proofEdit->setPlaceholderText(ProductionText::tr("Approved proof JSON from Tools > Proof Approval"));
    proofEdit->setAccessibleName(ProductionText::tr("Proof approval"));
    proofBrowseButton = new QPushButton(ProductionText::tr("Browse..."));
    proofBrowseButton->setAccessibleName(ProductionText::tr("Browse for the approved proof"));
    form->addRow(ProductionText::tr("Proof approval"),
                 rowWidget({{requireProofCheck, 0}, {proofEdit, 1}, {proofBrowseButton, 0}}));
}

// Data file, its status and sample, record range, estimate, readiness, notes.
void ProductionTicketDialog::addDataRows(QFormLayout *form)
{
    dataFileEdit = new QLineEdit;
    dataFileEdit->setPlaceholderText(ProductionText::tr("CSV / Excel / JSON data file used for this run"));
    dataFileEdit->setAccessibleName(ProductionText::tr("Data file"));
    dataBrowseButton = new QPushButton(ProductionText::tr("Browse..."));
    dataBrowseButton->setAccessibleName(ProductionText::tr("Browse for the data file"));
    form->addRow(ProductionText::tr("Data file"), rowWidget({{dataFileEdit, 1}, {dataBrowseButton, 0}}));

    dataStatusLabel = new QLabel(ProductionText::tr("No variable data file selected."));
    dataStatusLabel->setWordWrap(true);
    form->addRow(ProductionText::tr("Data status"), dataStatusLabel);

    dataSampleEdit = new QPlainTextEdit;
    dataSampleEdit->setReadOnly(true);
    dataSampleEdit->setMaximumHeight(90);
    dataSampleEdit->setPlaceholderText(ProductionText::tr("CSV header and first record preview"));
    form->addRow(ProductionText::tr("Data sample"), dataSampleEdit);

    firstRecordBox = new QSpinBox;
    lastRecordBox = new QSpinBox;
    // Both boxes accept 1 to 500000 until inspectProductionDataFile lowers the maximum to the
    // number of records in the file. They must keep the same maximum, because each can push its
    // value into the other.
    for (QSpinBox *box : {firstRecordBox, lastRecordBox}) {
        box->setRange(1, 500000);
        box->setValue(1);
    }
    auto *firstLabel = new QLabel(ProductionText::tr("First"));
    firstLabel->setBuddy(firstRecordBox);
    auto *lastLabel = new QLabel(ProductionText::tr("Last"));
    lastLabel->setBuddy(lastRecordBox);
    form->addRow(ProductionText::tr("Records"),
                 rowWidget({{firstLabel, 0}, {firstRecordBox, 0}, {lastLabel, 0}, {lastRecordBox, 0}}, true));

    // A first text only, as is the readiness line below: the refresh at the end of the constructor
    // replaces both before the dialog is shown.
    runEstimateLabel = new QLabel(ProductionText::tr("Estimated labels: 500 / 5000. Short-run target OK."));
    runEstimateLabel->setWordWrap(true);
    form->addRow(ProductionText::tr("Run estimate"), runEstimateLabel);

    readinessLabel = new QLabel(ProductionText::tr("Ready for production queue."));
    readinessLabel->setWordWrap(true);
    form->addRow(ProductionText::tr("Readiness"), readinessLabel);

    notesEdit = new QPlainTextEdit;
    notesEdit->setMaximumHeight(90);
    notesEdit->setPlaceholderText(
        ProductionText::tr("Operator notes: proof required, substrate batch, calibration, delivery, reprint reason..."));
    form->addRow(ProductionText::tr("Notes"), notesEdit);
}

// Every field refreshes the readiness and the ticket preview.
void ProductionTicketDialog::connectForm()
{
    // Takes no arguments, so it fits signals that carry a number, a text or a flag; Qt drops the
    // arguments a slot does not take.
    auto refresh = [this] { refreshProductionReadiness(); };
    connect(quantityBox, &QSpinBox::valueChanged, this, refresh);
    // The media list goes first. In the other order the readiness line and the preview would be
    // computed with the former printer's media.
    connect(printerBox, &QComboBox::currentTextChanged, this, [this] {
        refreshMediaProfileList();
        refreshProductionReadiness();
    });
    connect(routeBox, &QComboBox::currentTextChanged, this, refresh);
    connect(scheduleCheck, &QCheckBox::toggled, this, [this](bool on) {
        notBeforeEdit->setEnabled(on);
        refreshProductionReadiness();
    });
    connect(notBeforeEdit, &QDateTimeEdit::dateTimeChanged, this, refresh);
    connect(mediaBox, &QComboBox::currentTextChanged, this, refresh);
    connect(customMediaEdit, &QLineEdit::textChanged, this, refresh);
    connect(feedSourceBox, &QComboBox::currentTextChanged, this, refresh);
    connect(pageFormatBox, &QComboBox::currentTextChanged, this, refresh);
    connect(operatorEdit, &QLineEdit::textChanged, this, refresh);
    connect(requireProofCheck, &QCheckBox::toggled, this, refresh);
    connect(proofEdit, &QLineEdit::textChanged, this, refresh);
    // The inspection sets the record range and the enabled state that inputs() reads, so it must
    // precede the refresh. The signal comes with each keystroke, which means half-typed paths are
    // inspected too.
    connect(dataFileEdit, &QLineEdit::textChanged, this, [this] {
        inspectProductionDataFile();
        refreshProductionReadiness();
    });
    connect(notesEdit, &QPlainTextEdit::textChanged, this, refresh);
    // The record boxes have slots of their own instead of the shared refresh, as they first have
    // to keep the range in order.
    connect(firstRecordBox, &QSpinBox::valueChanged, this, &ProductionTicketDialog::onFirstChanged);
    connect(lastRecordBox, &QSpinBox::valueChanged, this, &ProductionTicketDialog::onLastChanged);
    connect(proofBrowseButton, &QPushButton::clicked, this, &ProductionTicketDialog::browseProof);
    connect(dataBrowseButton, &QPushButton::clicked, this, &ProductionTicketDialog::browseData);
    connect(openFolderButton, &QPushButton::clicked, this, &ProductionTicketDialog::openOkiMediaFolder);
    connect(copyExampleButton, &QPushButton::clicked, this, &ProductionTicketDialog::copyOkiMediaExample);
}

void ProductionTicketDialog::buildButtons()
{
    // The buttons wrap into as many rows as the width needs; Close keeps the
    // bottom right corner.
    auto *row = new QHBoxLayout;
    auto *flowHolder = new QWidget;
    flowHolder->setObjectName(QStringLiteral("ticketButtons"));
    auto *flow = new FlowLayout(flowHolder);
    flow->setContentsMargins(0, 0, 0, 0);
    // The English captions double as the keys that button() looks up, so a caption changed here
    // must be changed in the lookups as well.
    for (const char *text :
         {QT_TRANSLATE_NOOP("vestra::MainWindow", "Copy JSON"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Copy Data Sample"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Copy Readiness"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Save Readiness..."), QT_TRANSLATE_NOOP("vestra::MainWindow", "Copy Preflight"),
          QT_TRANSLATE_NOOP("vestra::MainWindow", "Save Preflight..."), QT_TRANSLATE_NOOP("vestra::MainWindow", "Copy Version Snapshot"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Save Version Snapshot..."), QT_TRANSLATE_NOOP("vestra::MainWindow", "Save JSON..."),
          QT_TRANSLATE_NOOP("vestra::MainWindow", "Save Package..."), QT_TRANSLATE_NOOP("vestra::MainWindow", "Queue Ticket"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Queue Render Job"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Separations Preview..."), QT_TRANSLATE_NOOP("vestra::MainWindow", "Hotfolder Manager...")})
        addNamedButton(flow, text, mButtons);
    row->addWidget(flowHolder, 1);
    QPushButton *close = addNamedButton(row, QT_TRANSLATE_NOOP("vestra::MainWindow", "Close"), mButtons);
    row->setAlignment(close, Qt::AlignBottom);
    // buildForm gave the dialog its QVBoxLayout, which is what makes this cast valid; buildButtons
    // must therefore run after it.
    static_cast<QVBoxLayout *>(layout())->addLayout(row);

    // Copies the preview as it is shown instead of building a new ticket, so the clipboard holds
    // exactly what the operator sees.
    connect(button(QStringLiteral("Copy JSON")), &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(ticketPreview->toPlainText()); });
    connect(button(QStringLiteral("Copy Data Sample")), &QPushButton::clicked, this, [this] {
        QGuiApplication::clipboard()->setText(dataSampleEdit->toPlainText());
        showStatus(ProductionText::tr("Data sample copied"));
    });
    connect(button(QStringLiteral("Copy Readiness")), &QPushButton::clicked, this,
            &ProductionTicketDialog::copyReadiness);
    connect(button(QStringLiteral("Copy Preflight")), &QPushButton::clicked, this,
            &ProductionTicketDialog::copyPreflight);
    connect(button(QStringLiteral("Queue Ticket")), &QPushButton::clicked, this,
            &ProductionTicketDialog::queueProductionTicket);
    connect(button(QStringLiteral("Queue Render Job")), &QPushButton::clicked, this,
            &ProductionTicketDialog::queueRenderJob);
    // Without a designer context the click has no effect.
    connect(button(QStringLiteral("Separations Preview...")), &QPushButton::clicked, this, [this] {
        if (mContext)
            mContext->openTool(DesignerTool::SeparationPreview);
    });
    connectProductionExports(this);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

QPushButton *ProductionTicketDialog::button(const QString &text) const
{
    return namedButton(mButtons, text);
}

// Reads the whole form into one value, so that several builders given the same copy work from the
// same state. The plain fields come straight from the widgets; the derived ones at the end go
// through the small methods below, which read the widgets again, so the form must not change
// during the call.
ProductionInputs ProductionTicketDialog::inputs() const
{
    ProductionInputs values;
    values.quantity = quantityBox->value();
    values.printer = printerBox->currentText();
    values.customMedia = customMediaEdit->text();
    values.feedSource = feedSourceBox->currentText();
    values.pageFormat = pageFormatBox->currentText();
    values.requireProof = requireProofCheck->isChecked();
    values.proofPath = proofEdit->text();
    values.dataPath = dataFileEdit->text();
    // inspectProductionDataFile switches both boxes together; they are enabled only when the file
    // gave at least one record.
    values.recordsEnabled = firstRecordBox->isEnabled() && lastRecordBox->isEnabled();
    values.first = firstRecordBox->value();
    values.last = lastRecordBox->value();
    // After a successful inspection the maximum equals the file's record count, so no separate
    // field is needed for it. While the boxes are disabled it is merely the last maximum set,
    // 500000 at first or the count of an earlier file, and must be read together with
    // recordsEnabled.
    values.recordTotal = firstRecordBox->maximum();
    values.routeIndex = routeBox->currentIndex();
    values.routeText = routeBox->currentText();
    values.scheduledAt = scheduledAt();
    values.operatorName = operatorEdit->text();
    values.notes = notesEdit->toPlainText();
    // Without a plugin for the chosen printer, these three fields keep the defaults of
    // ProductionInputs.
    if (auto *plugin = printerPlugin(mModels, values.printer)) {
        values.printerPluginLoaded = true;
        values.defaultProfile = plugin->defaultProfile(values.printer);
        values.capabilities = plugin->capabilities(values.printer);
    }
    values.sheetFed = isSheetFedPrinter();
    values.media = currentMedia();
    values.externalOkiMedia = isExternalOkiMediaSelected();
    values.mediaName = productionMediaName();
    values.sheetFeed = productionSheetFeed();
    // Uses the media, custom text and sheet feed assigned above, so it has to stay after them.
    values.mediaProfile = vestra::productionMediaProfile(values.media, values.customMedia, values.sheetFeed);
    values.colorManagement = productionColorManagement();
    values.proofStatus = productionProofStatus();
    values.okiMediaFolder = okiMediaProfilesFolder();
    return values;
}

// Reads the label anew on each call, so a save made from this dialog shows in the next result.
ProductionDocumentView ProductionTicketDialog::documentView() const { return productionDocumentView(mDocument); }

// Collects fresh inputs for a single answer. Code that needs several results from the same state,
// such as refreshProductionReadiness, takes the inputs once and calls the free functions directly.
ProductionReadiness ProductionTicketDialog::productionReadiness() const
{
    return vestra::productionReadiness(inputs(), documentView());
}

QString ProductionTicketDialog::productionReadinessReport() const
{
    return vestra::productionReadinessReport(inputs(), documentView());
}

QJsonObject ProductionTicketDialog::productionPreflight() const
{
    return vestra::productionPreflight(inputs(), documentView());
}

QJsonObject ProductionTicketDialog::productionTicketDocument() const
{
    return vestra::productionTicketDocument(inputs(), documentView(), mStamp);
}

// An empty box gives a default MediaProfile. Callers that must tell this from a real choice check
// the index as well, as isExternalOkiMediaSelected does.
MediaProfile ProductionTicketDialog::currentMedia() const
{
    if (mediaBox->currentIndex() < 0)
        return MediaProfile();
    return mediaBox->currentData().value<MediaProfile>();
}

// The editor holds local time. Converting to UTC makes the value independent of the workstation's
// time zone: 09:15 at UTC-5 is written as 14:15 with a Z.
QString ProductionTicketDialog::scheduledAt() const
{
    if (!scheduleCheck->isChecked())
        return QString();
    return notBeforeEdit->dateTime().toUTC().toString(Qt::ISODateWithMs);
}

QString ProductionTicketDialog::outputRoute() const { return productionOutputRoute(routeBox->currentIndex()); }

QJsonObject ProductionTicketDialog::productionProofStatus() const
{
    return vestra::productionProofStatus(requireProofCheck->isChecked(), proofEdit->text(),
                                         QDateTime::currentDateTimeUtc());
}

// Works from the texts shown in the two boxes, so they must already be filled for the current
// printer and media; refreshProductionReadiness sees to that first.
QJsonObject ProductionTicketDialog::productionSheetFeed() const
{
    return vestra::productionSheetFeed(mModels, printerBox->currentText(), feedSourceBox->currentText(),
                                       pageFormatBox->currentText());
}

QJsonObject ProductionTicketDialog::productionMediaProfile() const
{
    return vestra::productionMediaProfile(currentMedia(), customMediaEdit->text(), productionSheetFeed());
}

QJsonObject ProductionTicketDialog::productionColorManagement() const
{
    return vestra::productionColorManagement(currentMedia());
}

QString ProductionTicketDialog::productionMediaName() const
{
    return vestra::productionMediaName(customMediaEdit->text(), currentMedia());
}

// The index is tested first, so an empty box is never judged by a default profile.
bool ProductionTicketDialog::isExternalOkiMediaSelected() const
{
    return mediaBox->currentIndex() >= 0 && isExternalOkiMedia(currentMedia());
}

bool ProductionTicketDialog::isSheetFedPrinter() const
{
    return vestra::isSheetFedPrinter(mModels, printerBox->currentText());
}

// This and the next method collect the complete inputs, plugin queries and proof status included,
// for one number. Where a ProductionInputs is already at hand, pass it to the free function, as
// queueRenderJob does.
int ProductionTicketDialog::selectedRecordCount() const { return vestra::selectedRecordCount(inputs()); }

qint64 ProductionTicketDialog::estimatedLabelCount() const { return vestra::estimatedLabelCount(inputs()); }

// Rebuilds the list for the current printer. The id of the chosen profile is read before the list
// is cleared and given to mediaProfileList, which returns the index to select. Signals are blocked
// because clearing, the first item and the new index could each start a full refresh on a
// half-filled list; callers therefore refresh the readiness themselves afterwards.
void ProductionTicketDialog::refreshMediaProfileList()
{
    const QString previousId = currentMedia().id;
    const MediaList list = mediaProfileList(mModels, printerBox->currentText(), previousId);
    {
        const QSignalBlocker blocker(mediaBox);
        mediaBox->clear();
        for (const MediaListEntry &entry : list.entries) {
            // The whole profile travels as item data, from which currentMedia reads it back.
            mediaBox->addItem(entry.text, QVariant::fromValue(entry.profile));
            mediaBox->setItemData(mediaBox->count() - 1, entry.toolTip, Qt::ToolTipRole);
        }
        mediaBox->setCurrentIndex(list.current);
    }
    okiMediaStatus->setText(list.status);
}

void ProductionTicketDialog::refreshSheetFeedControls()
{
    const SheetFeedChoices choices = sheetFeedChoices(mModels, printerBox->currentText(), currentMedia());
    // The whole row goes, its caption with it.
    mForm->setRowVisible(sheetFeedField, choices.sheet);
    // Depends on the printer alone, whereas the choices for the row above also take the selected
    // media into account.
    mForm->setRowVisible(okiMediaField, isSheetFedPrinter());
    // Both boxes report changes to refreshProductionReadiness, which calls this method, so filling
    // them without blockers would make it call itself again.
    const QSignalBlocker feedBlocker(feedSourceBox);
    const QSignalBlocker formatBlocker(pageFormatBox);
    // Cleared ahead of the check below, so that a printer without sheet feed leaves empty texts
    // for inputs() and not the choices of the former printer.
    feedSourceBox->clear();
    pageFormatBox->clear();
    if (!choices.sheet)
        return;
    feedSourceBox->addItems(choices.feeds);
    pageFormatBox->addItems(choices.formats);
    feedSourceBox->setCurrentIndex(choices.currentFeed);
    pageFormatBox->setCurrentIndex(choices.currentFormat);
}

// Has to follow refreshSheetFeedControls, because productionSheetFeed reads the boxes filled
// there.
void ProductionTicketDialog::refreshPrinterProfileSummary()
{
    const PrinterSummary summary =
        printerProfileSummary(mModels, printerBox->currentText(), currentMedia(), productionSheetFeed());
    printerProfileLabel->setText(summary.text);
    printerProfileLabel->setStyleSheet(summary.styleSheet);
}

// Sets the style together with the text each time, so the look of an earlier estimate does not
// linger.
void ProductionTicketDialog::refreshRunEstimate()
{
    const RunEstimate estimate = runEstimate(estimatedLabelCount());
    runEstimateLabel->setText(estimate.text);
    runEstimateLabel->setStyleSheet(estimate.styleSheet);
}

// The common end of the field changes. The sheet feed controls come first since the later steps
// read them. After that one set of inputs and one document view serve both the readiness line and
// the ticket preview, so the two describe the same state.
void ProductionTicketDialog::refreshProductionReadiness()
{
    refreshSheetFeedControls();
    refreshPrinterProfileSummary();
    refreshRunEstimate();
    const ProductionInputs values = inputs();
    const ProductionDocumentView view = documentView();
    const ReadinessStatus status = readinessStatus(vestra::productionReadiness(values, view));
    readinessLabel->setText(status.text);
    readinessLabel->setStyleSheet(status.styleSheet);
    const QJsonObject ticket = vestra::productionTicketDocument(values, view, mStamp);
    ticketPreview->setPlainText(QString::fromUtf8(QJsonDocument(ticket).toJson(QJsonDocument::Indented)));
}

// Goes to the parent window, not to the dialog, which has no status line for passing messages.
void ProductionTicketDialog::showStatus(const QString &message)
{
    showStatusMessage(parentWidget(), message);
}

void ProductionTicketDialog::copyReadiness()
{
    QGuiApplication::clipboard()->setText(productionReadinessReport());
    showStatus(ProductionText::tr("Production readiness copied"));
}

// Built from the form at the moment of the click, as the preview shows the ticket and not the
// preflight.
void ProductionTicketDialog::copyPreflight()
{
    QGuiApplication::clipboard()->setText(
        QString::fromUtf8(QJsonDocument(productionPreflight()).toJson(QJsonDocument::Indented)));
    showStatus(ProductionText::tr("Production preflight copied"));
}

// Looks at the file named in the form and fits the record boxes to it. Without records the boxes
// are only disabled: they keep their values and maximum, and the sample is requested for record 1.
// It is also called when just the range changes, which is why it tells fitRecordRange whether the
// path is a new one.
void ProductionTicketDialog::inspectProductionDataFile()
{
    const DataInspection result = inspectDataFile(dataFileEdit->text(), mManager);
    // Must be compared before the member is overwritten on the next line; afterwards the two would
    // always be equal.
    const bool pathChanged = result.path != mLastInspectedPath;
    mLastInspectedPath = result.path;
    dataStatusLabel->setText(result.status);
    if (result.recordCount >= 1) {
        const int n = result.recordCount;
        // The slots of these boxes call this method, and setMaximum can change a value too, so
        // both boxes stay silent until the new range is complete.
        const QSignalBlocker firstBlocker(firstRecordBox);
        const QSignalBlocker lastBlocker(lastRecordBox);
        firstRecordBox->setEnabled(true);
        lastRecordBox->setEnabled(true);
        // Fitted before the maximum changes, because setMaximum cuts the values down by itself.
        // With 40 to 80 shown and a new file of 50 records, fitRecordRange receives 40 to 80;
        // after setMaximum it would see 40 to 50.
        const RecordRange fitted = fitRecordRange({firstRecordBox->value(), lastRecordBox->value()}, n, pathChanged);
        firstRecordBox->setMaximum(n);
        lastRecordBox->setMaximum(n);
        // The values follow the maximum, or a larger one would be cut off at the old limit: going
        // from 50 records to 200, a last record of 200 would stop at 50.
        firstRecordBox->setValue(fitted.first);
        lastRecordBox->setValue(fitted.last);
        dataSampleEdit->setPlainText(dataSampleText(result, fitted.first, fitted.last));
    } else {
        firstRecordBox->setEnabled(false);
        lastRecordBox->setEnabled(false);
        dataSampleEdit->setPlainText(dataSampleText(result, 1, 1));
    }
    // Brings the estimate up to date with the new range; the callers go on to
    // refreshProductionReadiness for everything else.
    refreshRunEstimate();
}

// Keeps the first record at or below the last by moving the other box: with 10 to 20 shown,
// entering 25 here gives 25 to 25. The blocker stops onLastChanged from running the same
// inspection and refresh once more.
void ProductionTicketDialog::onFirstChanged()
{
    if (lastRecordBox->value() < firstRecordBox->value()) {
        const QSignalBlocker blocker(lastRecordBox);
        lastRecordBox->setValue(firstRecordBox->value());
    }
    // Inspected again because the data sample is made for the chosen range.
    inspectProductionDataFile();
    refreshProductionReadiness();
}

// The mirror of onFirstChanged: with 10 to 20 shown, entering 5 as the last record gives 5 to 5.
void ProductionTicketDialog::onLastChanged()
{
    if (lastRecordBox->value() < firstRecordBox->value()) {
        const QSignalBlocker blocker(firstRecordBox);
        firstRecordBox->setValue(lastRecordBox->value());
    }
    inspectProductionDataFile();
    refreshProductionReadiness();
}

void ProductionTicketDialog::browseProof()
{
    const QString path =
        prompter().openFileName(this, ProductionText::tr("Select Approved BAT Proof"), QDir::homePath(),
                                ProductionText::tr("Proof approval JSON (*.proof.json *.json);;All files (*)"), nullptr);
    // An empty path means the selection was cancelled, and the field keeps its text. Otherwise
    // setText emits textChanged when the text differs, and that connection does the refresh.
    if (!path.isEmpty())
        proofEdit->setText(path);
}

void ProductionTicketDialog::browseData()
{
    const QString path = prompter().openFileName(
        this, ProductionText::tr("Select Production Data"), QDir::homePath(),
        ProductionText::tr("Data files (*.csv *.xlsx *.json);;CSV files (*.csv);;Excel files (*.xlsx);;JSON files "
                     "(*.json);;All files (*)"),
        nullptr);
    // Setting the text is enough here too: the connected handler inspects the file and then
    // refreshes the readiness.
    if (!path.isEmpty())
        dataFileEdit->setText(path);
}

void ProductionTicketDialog::openOkiMediaFolder()
{
    const QString folder = okiMediaProfilesFolder();
    // mkpath creates the missing parts of the path and also succeeds when the folder is already
    // there, so the button works before a first profile has been stored.
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        prompter().warning(this, ProductionText::tr("OKI Media Profiles"),
                           ProductionText::tr("Could not prepare OKI media profiles folder."));
        return;
    }
    opener().openUrl(QUrl::fromLocalFile(folder));
}

// Copies the example profile into the operator's folder. Apart from creating that folder, nothing
// is written until replaceFileFrom runs, so each earlier return leaves an existing example
// untouched.
void ProductionTicketDialog::copyOkiMediaExample()
{
    const QString title = ProductionText::tr("OKI Media Profiles");
    const QString folder = okiMediaProfilesFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        prompter().warning(this, title, ProductionText::tr("Could not prepare OKI media profiles folder."));
        return;
    }
    // The plugin directory may be empty here; the check below catches a source path that leads to
    // no file.
    const QString source = okiMediaExampleSource(okiPluginDirectory(mManager), QCoreApplication::applicationDirPath());
    if (!QFileInfo(source).isFile()) {
        prompter().warning(this, title, ProductionText::tr("The bundled OKI media profile example was not found."));
        return;
    }
    const QString target = QDir(folder).filePath(QStringLiteral("oki-cmyk-sheet-media.example.json"));
    // The question appears only if the target exists. Any answer other than Yes keeps the present
    // file, which the operator may have edited.
    if (QFileInfo::exists(target)
        && prompter().question(this, title, ProductionText::tr("The example already exists. Replace it?"),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
               != QMessageBox::Yes)
        return;
    if (replaceFileFrom(source, target) != CopyExampleResult::Copied) {
        prompter().warning(this, title, ProductionText::tr("Could not copy the OKI media profile example."));
        return;
    }
    // The list is rebuilt in case the new file changes the media on offer, and before the
    // readiness check, which reads the selected media.
    refreshMediaProfileList();
    refreshProductionReadiness();
    prompter().information(this, title, ProductionText::tr("Example copied to:\n%1").arg(target));
}

// mSaveDocument, when set, takes the place of the context's own save. No result comes back, and
// with neither of them set nothing happens, so a caller has to test the document afterwards.
void ProductionTicketDialog::saveDocument()
{
    if (mSaveDocument)
        mSaveDocument();
    else if (mContext)
        mContext->saveDocument();
}

// Writes one JSON document to the incoming folder. Failures are reported to the operator here, so
// callers just return on false. writtenPath may be null and is set only on success.
bool ProductionTicketDialog::queueProductionFile(const QJsonObject &document, const QString &kind,
                                                 QString *writtenPath)
{
    const QString title = ProductionText::tr("Production Job Ticket");
    const QString shortName = mDocument ? mDocument->shortName() : QString();
    QString workspace;
    // Also fills workspace, so it must run before the write below, which takes both.
    const QString incoming = productionIncomingFolder(&workspace);
    const ProductionQueueWrite written =
        writeProductionQueueFile(document, kind, shortName, incoming, mStamp.now(), workspace);
    switch (written.outcome) {
    case ProductionQueueWrite::FolderFailed:
        // Shows the writer's reason if it gave one, and otherwise the path.
        prompter().warning(this, title,
                           ProductionText::tr("Could not prepare automation incoming folder:\n%1")
                               .arg(written.reason.isEmpty() ? written.path : written.reason));
        return false;
    case ProductionQueueWrite::WriteFailed:
        prompter().warning(this, title, ProductionText::tr("Could not queue file:\n%1").arg(written.path));
        return false;
    case ProductionQueueWrite::Written:
        break;
    }
    if (writtenPath)
        *writtenPath = written.path;
    return true;
}

// Goes through its conditions in turn: a saved label, no blocking issue, consent to a long run and
// a successful write. The first one that fails ends the method, and no later step has run by then.
void ProductionTicketDialog::queueRenderJob()
{
    const QString title = ProductionText::tr("Production Job Ticket");
    // Kept as a lambda because the test is needed before and after the save. A null document, an
    // empty file name and pending changes all count as unsaved.
    auto unsaved = [this] {
        return !mDocument || mDocument->fileName().trimmed().isEmpty() || mDocument->isModified();
    };
    if (unsaved()) {
        if (prompter().question(this, title,
                                ProductionText::tr("The label must be saved before queuing a render job. Save it now?"),
                                QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Save)
            != QMessageBox::Save)
            return;
        saveDocument();
        // saveDocument gives no result, so a cancelled or failed save is noticed only by asking
        // the document again.
        if (unsaved()) {
            prompter().warning(this, title,
                               ProductionText::tr("Render job was not queued because the label is still unsaved or modified."));
            return;
        }
    }
    // Taken after the save, so that the job carries the label's final file name and state. The
    // same two values then serve the check, the estimate and the job.
    const ProductionInputs values = inputs();
    const ProductionDocumentView view = documentView();
    const ProductionReadiness readiness = vestra::productionReadiness(values, view);
    if (!readiness.canQueue()) {
        prompter().warning(this, title,
                           ProductionText::tr("Render job was not queued:\n%1").arg(readiness.blockingIssues.join(QLatin1Char('\n'))));
        // The save above may have changed the document since the last refresh, so the form is
        // brought into line with the issues just reported.
        refreshProductionReadiness();
        return;
    }
    const qint64 estimate = vestra::estimatedLabelCount(values);
    // The limit itself passes without a question: 5000 labels go straight on, 5001 ask first. No
    // is the default button, so pressing Enter does not queue the long run.
    if (estimate > 5000
        && prompter().question(this, title,
                               ProductionText::tr("This job is estimated at %1 labels, above the 5000-label short-run "
                                            "target. Queue it anyway?")
                                   .arg(estimate),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               != QMessageBox::Yes)
        return;
    // The records are fetched only once the questions are settled, so a job that is refused does
    // not load them.
    const QJsonArray data = productionJobRecords(values, mManager);
    const QJsonObject job = productionRenderJob(values, view, data, mStamp);
    QString path;
    // The operator has already been told the reason for a failure, so nothing more is shown.
    if (!queueProductionFile(job, QStringLiteral("automation-job"), &path))
        return;
    showStatus(ProductionText::tr("Render job queued"));
    prompter().information(this, title, ProductionText::tr("Render job queued in:\n%1").arg(path));
}

// Builds the ticket from the form as it stands at the click and reports the path it was written
// to. The incoming folder is the same one that render jobs use; the kind text passed along sets
// the two apart.
void ProductionTicketDialog::queueProductionTicket()
{
    QString path;
    if (!queueProductionFile(productionTicketDocument(), QStringLiteral("production-ticket"), &path))
        return;
    showStatus(ProductionText::tr("Production ticket queued"));
    prompter().information(this, ProductionText::tr("Production Job Ticket"),
                           ProductionText::tr("Production ticket queued in:\n%1").arg(path));
}

ProductionTicketSession::ProductionTicketSession() = default;

ProductionTicketSession::~ProductionTicketSession()
{
    // Plugins go first; the dialog, which only points at them, goes last.
    manager.reset();
    // The manager was built on the context and the context on the logger, so each goes before the
    // object it points to.
    context.reset();
    logger.reset();
    dialog.reset();
}

// Checks the permission and the label before loading plugins, so a refused call loads none and
// returns null. The dialog has a Qt parent as well as an owning pointer in the session; the
// session must therefore end before the parent does, or the dialog would be deleted twice.
std::unique_ptr<ProductionTicketSession> createProductionTicket(QWidget *parent, model::Model *document)
{
    const QString title = ProductionText::tr("Production Job Ticket");
    if (!requireActiveOperatorPermission(parent, QStringLiteral("production"), title))
        return nullptr;
    // The null test comes first, so a missing document is never asked for its frame. A document
    // without frame "0" is treated as no label.
    if (!document || !document->frame(QStringLiteral("0"))) {
        prompter().information(parent, title,
                               ProductionText::tr("Create or open a label before preparing a production ticket."));
        return nullptr;
    }
    auto session = std::make_unique<ProductionTicketSession>();
    session->logger = std::make_unique<MainWindowExportLogger>();
    session->context = std::make_unique<MainWindowPluginContext>(session->logger.get());
    session->manager = std::make_unique<orvo::plugins::PluginManager>(session->context.get());
    // All search folders are loaded before the dialog is made, because its constructor receives
    // the printer models collected from the loaded plugins.
    for (const QString &folder : pluginSearchPaths()) {
        QList<orvo::plugins::PluginManager::PluginInfo> found = session->manager->scanDirectory(QDir(folder));
        session->manager->loadPlugins(found);
    }
    session->dialog = std::make_unique<ProductionTicketDialog>(
        parent, document, session->manager.get(), collectAllPrinterProfileModels(*session->manager));
    return session;
}

// The session is local and exec returns only when the dialog is closed, so the plugins stay loaded
// just for that time. The context is set after construction, which means the constructor and its
// refreshes must do without it.
void toolsProductionJobTicket(DesignerContext *context)
{
    std::unique_ptr<ProductionTicketSession> session =
        createProductionTicket(context->dialogParent(), context->document());
    if (!session)
        return;
    session->dialog->setDesignerContext(context);
    prompter().exec(session->dialog.get());
}

} // namespace vestra
