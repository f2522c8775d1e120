/*
 * Lets the user set up a barcode, checks it while they type and places the result on the label.
 * toolsBarcodeAssistant() makes sure there is a label to insert into and then runs the dialog.
 * Changes to the dialog's inputs lead to runLiveCheck(), which hands the current values to
 * checkBarcode() and shows the status, preview and Insert state that it returns. A preset fills
 * the fields in one go, while picking a symbology by hand switches back to the first, neutral
 * preset. Once accepted, insertAssistantBarcode() reads the dialog's accessors, takes an undo
 * checkpoint and adds the object.
 */
#include "proofs-orders/BarcodeAssistant.h"

#include "barcode/Backends.h"
#include "barcode/plexbar/Barcode.h"
#include "barcode/plexbar/Factory.h"
#include "barcode/plexbar/QtRenderer.h"
#include "canvas/BarcodeCheck.h"
#include "canvas/BarcodeMenu.h"
#include "canvas/UndoRedoModel.h"
#include "model/ColorNode.h"
#include "model/Distance.h"
#include "model/Model.h"
#include "model/ModelBarcodeObject.h"
#include "plugins-api/Gs1.h"
#include "services/DesignerContext.h"
#include "services/Prompter.h"
#include "services/ScreenFit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace vestra {

namespace {

// Both factors convert millimetres to points, 72 / 25.4. The shorter one sizes the symbol for the
// check, the longer one the inserted object; at 300 mm they differ by about 0.0013 pt.
constexpr double kPointsPerMm = 2.83465;
constexpr double kMmFactor = 2.83464566929;

// Gives the free functions a tr() with the context "BarcodeAssistant". The context is part of the
// lookup key, so renaming it would lose the existing translations of these texts.
struct AssistantText
{
    Q_DECLARE_TR_FUNCTIONS(BarcodeAssistant)
};

QString styleSheetFor(const char *colour)
{
    return QStringLiteral("color: %1;").arg(QLatin1String(colour));
}

} // namespace

// The first entry has to stay the neutral one: the constructor takes its start values from index
// 0, and applyPreset() treats that index as "leave the fields alone". The list is built on each
// call, so its texts are translated at that moment.
QList<BarcodePreset> barcodePresets()
{
    return {
        {AssistantText::tr("Custom"), QString(), QString(), QString(), false, false, true, 38, 18,
         AssistantText::tr("Manual barcode setup.")},
        {AssistantText::tr("Medical UDI - GS1 DataMatrix"), QStringLiteral("zint"), QStringLiteral("dmtx"),
         QStringLiteral("[01]09501101530003[17]270630[10]LOT123[21]SN123456"), false, true, true,
         18, 18,
         AssistantText::tr("UDI sample with GTIN, expiry date, lot and serial. Data is GS1-validated before "
            "insertion.")},
        {AssistantText::tr("Logistics SSCC - GS1-128"), QStringLiteral("zint"), QStringLiteral("gs1-128"),
         QStringLiteral("[00]340123451234567895"), true, true, true, 72, 24,
         AssistantText::tr("Logistics pallet/carton SSCC sample for warehouse and shipping labels.")},
        {AssistantText::tr("Food batch/expiry - GS1-128"), QStringLiteral("zint"), QStringLiteral("gs1-128"),
         QStringLiteral("[01]09501101530003[15]270630[10]BATCH42"), true, true, true, 70, 22,
         AssistantText::tr("Food traceability sample with GTIN, best-before date and batch number.")},
        {AssistantText::tr("Product traceability QR"), QStringLiteral("zint"), QStringLiteral("qr"),
         QStringLiteral("https://example.com/trace/LOT123"), false, true, true, 24, 24,
         AssistantText::tr("Generic QR code for product traceability or customer-facing links.")},
    };
}

// Qt guesses whether a tooltip is rich text, so barcode data that looks like markup would be
// rendered instead of shown. Such text is escaped and wrapped, with its spaces and line breaks
// preserved; other text is returned as it is.
QString plainToolTip(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped()
           + QStringLiteral("</p>");
}

// Works on plain values and no widgets. The stages run in order: blank data, unknown style,
// refusal by the encoder, then the rules for the value. The first that fails returns its message
// without a preview; a check that gets through all of them draws the symbol and reaches the line
// that allows inserting.
BarcodeCheck checkBarcode(const barcode::Style &style, const QString &dataText, bool showText,
                          bool checksum, bool quietZone, double widthMm, double heightMm)
{
    BarcodeCheck check;
    // The same trimming as in the dialog's data(), so the text that is checked is the text that
    // gets inserted.
    const QString data = dataText.trimmed();
    if (data.isEmpty()) {
        check.status = AssistantText::tr("Enter barcode data.");
        check.styleSheet = styleSheetFor("#9a6700");
        return check;
    }

    // Looks up the full id first and falls back to the short id below. The unique_ptr owns the
    // encoder, so the early returns need no cleanup.
    std::unique_ptr<plexbar::Barcode> encoder(
        plexbar::Factory::createBarcode(style.fullId().toUtf8().toStdString()));
    if (!encoder)
        encoder.reset(plexbar::Factory::createBarcode(style.id().toUtf8().toStdString()));
    if (!encoder) {
        check.status = AssistantText::tr("This barcode style is not available in the local renderer.");
        check.styleSheet = styleSheetFor("#b00020");
        return check;
    }
    // The three options have to be set before build(), which encodes the data and lays out the
    // symbol with them.
    encoder->setShowText(showText);
    encoder->setChecksum(checksum);
    encoder->setQuietZone(quietZone);
    encoder->build(data.toUtf8().toStdString(), widthMm * kPointsPerMm, heightMm * kPointsPerMm);
    // Catches data the symbology cannot encode at all. The rules on what a value means come later
    // and can still refuse data that encodes well.
    if (encoder->isEmpty() || !encoder->isDataValid()) {
        check.status = AssistantText::tr("Invalid data for this barcode type.");
        check.styleSheet = styleSheetFor("#b00020");
        return check;
    }

    // Data that starts with a bracketed AI gets the GS1 check whatever the
    // symbology; otherwise the style picks the check, as in the object editor.
    static const QRegularExpression gs1Start(QStringLiteral("^\\[[0-9]{2,4}\\]"));
    const QString key = barcodeCheckKey(style);
    orvo::plugins::BarcodeValidationResult result;
    const bool gs1Symbology = key.contains(QLatin1String("GS1"));
    // The pattern wants 2 to 4 digits in brackets at the very start: "[01]0950..." matches,
    // "[1]..." does not. A GS1 style takes this branch even without brackets, so data lacking them
    // is still held to the GS1 rules.
    if (gs1Start.match(data).hasMatch() || gs1Symbology) {
        orvo::plugins::validateGs1ApplicationIdentifiers(data, result);
        // Only a GS1 symbology marks the data with FNC1; any other prints
        // the brackets as text, which a GS1 scanner reads as no AI at all.
        if (!gs1Symbology)
            result.warnings << AssistantText::tr("This symbology encodes the data as plain text, not as a GS1 "
                                  "symbol.");
    } else {
        result = barcodeValueCheck(key, data);
    }

    // Errors end the check before anything is drawn. Warnings do not: they are shown further down
    // and still allow inserting.
    if (!result.errors.isEmpty()) {
        check.status = AssistantText::tr("Invalid: %1").arg(result.errors.join(QLatin1Char(' ')));
        check.styleSheet = styleSheetFor("#b00020");
        return check;
    }

    QImage image(kBarcodePreviewWidth, kBarcodePreviewHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is stored in the result, so no painter
        // is active on it when it is shared.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        const double w = encoder->width();
        const double h = encoder->height();
        // Takes the smaller ratio so that the symbol fits both ways with at least 16 pixels left
        // on each side. With a usable area of 200 x 100, a 100 x 25 symbol would get min(2, 4) = 2
        // and be drawn 200 x 50. The lower limit of 1.0 avoids dividing by zero for a symbol
        // without a size.
        const double scale = std::min((kBarcodePreviewWidth - 32) / std::max(w, 1.0),
                                      (kBarcodePreviewHeight - 32) / std::max(h, 1.0));
        // Moves before scaling, so the offset counts in preview pixels. The other way round it
        // would be multiplied by the scale and the symbol would be off centre.
        painter.translate((kBarcodePreviewWidth - w * scale) / 2,
                          (kBarcodePreviewHeight - h * scale) / 2);
        painter.scale(scale, scale);
        plexbar::QtRenderer renderer(&painter);
        encoder->render(renderer);
    }
    check.preview = image;

    // Warnings come before the readable value, so a value that has both shows the warning.
    if (!result.warnings.isEmpty()) {
        check.status = AssistantText::tr("Valid with warning: %1").arg(result.warnings.join(QLatin1Char(' ')));
        check.styleSheet = styleSheetFor("#9a6700");
    } else if (result.details.contains(QStringLiteral("humanReadable"))) {
        check.status = AssistantText::tr("Valid - HRI: %1")
                           .arg(result.details.value(QStringLiteral("humanReadable")).toString());
        check.setsToolTip = true;
        check.toolTip = AssistantText::tr("Machine-readable value: %1")
                            .arg(result.details.value(QStringLiteral("machineReadable")).toString());
        check.styleSheet = styleSheetFor("#2a7a2a");
    } else {
        check.status = AssistantText::tr("Valid.");
        // The tooltip text stays empty here, which makes the dialog clear a machine-readable value
        // left over from earlier data.
        check.setsToolTip = true;
        check.styleSheet = styleSheetFor("#2a7a2a");
    }
    // Reached with or without warnings, and the single place that allows inserting.
    check.insertEnabled = true;
    return check;
}

// Creates the widgets first and connects them afterwards, so that filling in start values cannot
// call runLiveCheck() while the status and preview labels do not exist yet.
BarcodeAssistantDialog::BarcodeAssistantDialog(QWidget *parent)
    : QDialog(parent)
    , mPresets(barcodePresets())
{
    setObjectName(QStringLiteral("barcodeAssistantDialog"));
    setWindowTitle(tr("Barcode Assistant"));
    resizeWithinScreen(this, QSize(760, 560));

    mPreset = new QComboBox(this);
    mPreset->setObjectName(QStringLiteral("presetCombo"));
    // Items are added in list order, so a combo index is also an index into mPresets, which
    // applyPreset() relies on.
    for (int i = 0; i < mPresets.size(); ++i)
        mPreset->addItem(mPresets.at(i).name, i);
    mSymbology = new BarcodeMenuButton(this);
    mSymbology->setObjectName(QStringLiteral("symbologyButton"));
    mStyle = mSymbology->bcStyle();
    // Starts with sample digits for the default style, so the dialog does not open on an "Enter
    // barcode data." message.
    mData = new QPlainTextEdit(barcode::Backends::defaultStyle().defaultDigits(), this);
    mData->setObjectName(QStringLiteral("dataEdit"));
    mData->setMinimumHeight(78);
    mShowText = new QCheckBox(tr("Show human readable text"), this);
    mShowText->setObjectName(QStringLiteral("showTextCheck"));
    mChecksum = new QCheckBox(tr("Enable check digit when supported"), this);
    mChecksum->setObjectName(QStringLiteral("checksumCheck"));
    mQuietZone = new QCheckBox(tr("Reserve quiet zone"), this);
    mQuietZone->setObjectName(QStringLiteral("quietZoneCheck"));
    mQuietZone->setChecked(true);
    auto sizeField = [this](const char *name, double value) {
        auto *field = new QDoubleSpinBox(this);
        field->setObjectName(QLatin1String(name));
        // The range comes before the value because setValue() cuts to the current range, and a
        // spin box starts with an upper limit of 99.99.
        field->setRange(5, 300);
        field->setDecimals(2);
        field->setSuffix(tr(" mm"));
        field->setValue(value);
        return field;
    };
    mWidth = sizeField("widthSpin", mPresets.at(0).widthMm);
    mHeight = sizeField("heightSpin", mPresets.at(0).heightMm);

    auto *form = new QFormLayout;
    form->addRow(tr("Business preset"), mPreset);
    form->addRow(tr("Symbology"), mSymbology);
    form->addRow(tr("Data"), mData);
    form->addRow(tr("Options"), mShowText);
    form->addRow(QString(), mChecksum);
    form->addRow(QString(), mQuietZone);
    form->addRow(tr("Width"), mWidth);
    form->addRow(tr("Height"), mHeight);

    mDescription = new QLabel(this);
    mDescription->setObjectName(QStringLiteral("descriptionLabel"));
    mDescription->setWordWrap(true);
    mDescription->setTextFormat(Qt::PlainText);
    mDescription->setStyleSheet(styleSheetFor("#5f6b78"));
    mStatus = new QLabel(this);
    mStatus->setObjectName(QStringLiteral("statusLabel"));
    mStatus->setWordWrap(true);
    // The status can quote the user's data, so it is shown literally and never read as markup.
    mStatus->setTextFormat(Qt::PlainText);
    mPreview = new QLabel(this);
    mPreview->setObjectName(QStringLiteral("previewLabel"));
    mPreview->setMinimumSize(360, 180);
    mPreview->setAlignment(Qt::AlignCenter);
    mPreview->setFrameShape(QFrame::StyledPanel);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    // Reuses the standard Ok button under another label, which keeps its accept role and its
    // platform position.
    mInsert = buttons->button(QDialogButtonBox::Ok);
    mInsert->setText(tr("Insert"));
    mInsert->setObjectName(QStringLiteral("insertButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(mDescription);
    layout->addWidget(mStatus);
    layout->addWidget(mPreview, 1);
    layout->addWidget(buttons);

    // A symbology picked by hand no longer matches the preset, so the combo goes back to index 0.
    // If it was there already, no change signal follows, which is why the check is also called
    // directly here.
    connect(mSymbology, &BarcodeMenuButton::selectionChanged, this, [this] {
        mPreset->setCurrentIndex(0);
        refreshStyle();
        runLiveCheck();
    });
    connect(mPreset, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &BarcodeAssistantDialog::applyPreset);
    connect(mData, &QPlainTextEdit::textChanged, this, &BarcodeAssistantDialog::runLiveCheck);
    for (QCheckBox *box : {mShowText, mChecksum, mQuietZone})
        connect(box, &QCheckBox::toggled, this, &BarcodeAssistantDialog::runLiveCheck);
    connect(mWidth, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &BarcodeAssistantDialog::runLiveCheck);
    connect(mHeight, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &BarcodeAssistantDialog::runLiveCheck);

    // Setting up the connections sends no signals, so the first state is worked out by hand.
    // refreshStyle() goes first because it can change the boxes and the data that the check reads.
    refreshStyle();
    mDescription->setText(mPresets.at(0).description);
    runLiveCheck();

    // Tall enough for every row at its preferred height, the whole preview
    // image among them, as far as the screen allows (measured with the
    // style's sizes, so polished first).
    ensurePolished();
    resizeWithinScreen(this, QSize(width(), std::max(height(), sizeHint().height())));
}

barcode::Style BarcodeAssistantDialog::currentStyle() const
{
    return mSymbology->bcStyle();
}

QString BarcodeAssistantDialog::data() const
{
    return mData->toPlainText().trimmed();
}

bool BarcodeAssistantDialog::showText() const
{
    return mShowText->isChecked();
}

bool BarcodeAssistantDialog::checksum() const
{
    return mChecksum->isChecked();
}

bool BarcodeAssistantDialog::quietZone() const
{
    return mQuietZone->isChecked();
}

double BarcodeAssistantDialog::widthMm() const
{
    return mWidth->value();
}

double BarcodeAssistantDialog::heightMm() const
{
    return mHeight->value();
}

// Brings the option boxes in line with the chosen symbology. An optional feature keeps the user's
// choice, a mandatory one is checked and locked, and one the style lacks is unchecked. A forced
// value stays when a later style makes the feature optional again.
void BarcodeAssistantDialog::refreshStyle()
{
    mStyle = mSymbology->bcStyle();
    mShowText->setEnabled(mStyle.textOptional());
    mChecksum->setEnabled(mStyle.checksumOptional());
    mShowText->setChecked(mStyle.canText() && (!mStyle.textOptional() || mShowText->isChecked()));
    mChecksum->setChecked(mStyle.canChecksum()
                          && (!mStyle.checksumOptional() || mChecksum->isChecked()));
    // Fills in sample digits only when the field is blank. Text the user typed survives a change
    // of symbology, even if the live check then reports it as invalid.
    if (mData->toPlainText().trimmed().isEmpty())
        mData->setPlainText(mStyle.defaultDigits());
}

// Index 0 changes the description and nothing else, so going back to it keeps what the user
// entered. An index of -1, which a combo box reports without a selection, takes the same path.
void BarcodeAssistantDialog::applyPreset(int index)
{
    if (index > 0 && index < mPresets.size()) {
        const BarcodePreset &preset = mPresets.at(index);
        // The style is set before the options, because refreshStyle() below reads it back from the
        // button.
        if (!preset.backendId.isEmpty() && !preset.styleId.isEmpty())
            mSymbology->setBcStyle(barcode::Backends::style(preset.backendId, preset.styleId));
        mData->setPlainText(preset.sampleData);
        // These setters can each trigger a live check on a half-filled form. Those results do not
        // last: the check at the end of this method judges the complete set and overwrites them.
        mShowText->setChecked(preset.showText);
        mChecksum->setChecked(preset.checksum);
        mQuietZone->setChecked(preset.quietZone);
        mWidth->setValue(preset.widthMm);
        mHeight->setValue(preset.heightMm);
        mDescription->setText(preset.description);
        // Comes after the preset's own flags so that the style has the last word on them, for
        // instance by unchecking text for a symbology that cannot show any.
        refreshStyle();
    } else {
        mDescription->setText(mPresets.at(0).description);
    }
    runLiveCheck();
}

void BarcodeAssistantDialog::runLiveCheck()
{
    mStyle = mSymbology->bcStyle();
    // Insert is locked and the old picture removed before the check runs, so a failed check cannot
    // leave the preview of earlier data next to its error.
    mInsert->setEnabled(false);
    mPreview->clear();
    const BarcodeCheck check = checkBarcode(mStyle, mData->toPlainText(), showText(), checksum(),
                                            quietZone(), widthMm(), heightMm());
    mStatus->setText(check.status);
    mStatus->setStyleSheet(check.styleSheet);
    if (check.setsToolTip)
        mStatus->setToolTip(plainToolTip(check.toolTip));
    // The preview is null when the check stopped early, and the label then stays empty.
    if (!check.preview.isNull())
        mPreview->setPixmap(QPixmap::fromImage(check.preview));
    mInsert->setEnabled(check.insertEnabled);
}

// Places the barcode in the middle of the label, in points. It takes the dialog's values as they
// are, so call it only after the dialog was accepted.
void insertAssistantBarcode(model::Model *document, UndoRedoModel *undo,
                            const BarcodeAssistantDialog &dialog)
{
    const double w = dialog.widthMm() * kMmFactor;
    const double h = dialog.heightMm() * kMmFactor;
    // A 38 mm wide barcode on a 60 mm label gives (170.08 - 107.72) / 2 = 31.18 pt, which is 11 mm
    // from the left edge. A 70 mm barcode would give a negative offset and is moved to 0 below, so
    // it starts at the edge and runs over on the far side.
    double x = (document->w().pt() - w) * 0.5;
    double y = (document->h().pt() - h) * 0.5;
    // Written as a negated comparison so that a NaN also ends up as 0; a test for x < 0 would let
    // it through.
    if (!(x > 0))
        x = 0;
    if (!(y > 0))
        y = 0;
    auto *object = new model::ModelBarcodeObject(
        model::Distance::pt(x), model::Distance::pt(y), model::Distance::pt(w),
        model::Distance::pt(h), false, dialog.currentStyle(), dialog.showText(),
        dialog.checksum(), dialog.data(), model::ColorNode(QColor(0, 0, 0, 255)), QTransform(),
        dialog.quietZone());
    // The checkpoint must come before the document changes, so that undo returns to the label
    // without the barcode.
    undo->checkpoint(AssistantText::tr("Barcode Assistant"));
    document->addObject(object);
    // Clears the earlier selection so that the new barcode alone is selected and can be moved or
    // edited straight away.
    document->unselectAll();
    document->selectObject(object);
}

void toolsBarcodeAssistant(DesignerContext *context)
{
    QWidget *window = context->dialogParent();
    model::Model *document = context->document();
    // The null test has to come first, as the frame is looked up through the document. A document
    // without the frame "0" or a context without an undo model is turned away too, since the
    // insertion needs both a label to place on and a checkpoint.
    if (!document || !document->frame(QStringLiteral("0")) || !context->undoModel()) {
        prompter().information(window, AssistantText::tr("Barcode Assistant"),
                               AssistantText::tr("Open or create a label document before inserting a barcode."));
        return;
    }
    BarcodeAssistantDialog dialog(window);
    // The dialog runs through the prompter and not by its own exec(), so a scripted prompter can
    // answer it. Cancelling returns here, before any checkpoint is taken, and leaves the document
    // and the undo history as they were.
    if (prompter().exec(&dialog) != QDialog::Accepted)
        return;
    insertAssistantBarcode(document, context->undoModel(), dialog);
    context->showStatus(AssistantText::tr("Barcode inserted"));
}

} // namespace vestra
