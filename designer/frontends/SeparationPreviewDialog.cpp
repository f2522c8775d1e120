/*
 * Shows the white mask and spot separations of a label as a list, with the selected one tinted in
 * its ink colour. rebuildLayers renders the masks from the model, layersFrom turns them into list
 * entries, setLayers fills the list, and updatePreview draws the current row. The list rows and
 * mLayers share their indexes, so both must be replaced together. Refresh runs the same path
 * again; selecting a row only redraws from the stored masks.
 */
#include "frontends/SeparationPreviewDialog.h"

#include "frontends/FrontendText.h"
#include "model/Frame.h"
#include "model/Model.h"
#include "render/SeparationRenderer.h"
#include "render/WhiteInkMaskRenderer.h"
#include "services/Prompter.h"
#include "services/ScreenFit.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace vestra {

namespace {

// 72 points to 25.4 mm. Frame sizes come in points and the renderers take millimetres: a width of
// 283.46 pt becomes 100 mm.
constexpr double PointsPerMm = 2.83464566929;

QIcon swatch(const QColor &color)
{
    QPixmap pixmap(16, 16);
    // The same fallback colour as in composePreviewImage; keep the two alike so that the swatch
    // matches the picture.
    pixmap.fill(color.isValid() ? color : QColor(30, 80, 160));
    return QIcon(pixmap);
}

} // namespace

SeparationPreviewDialog::SeparationPreviewDialog(model::Model *document, QWidget *parent)
    : QDialog(parent), mModel(document)
{
    setObjectName(QStringLiteral("separationPreviewDialog"));
    setWindowTitle(tr("Separations Preview"));
    resizeWithinScreen(this, QSize(1040, 740));
    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    mLayerList = new QListWidget(this);
    mLayerList->setAccessibleName(tr("Separations"));
    mLayerList->setMinimumWidth(280);
    mLayerList->setUniformItemSizes(true);
    row->addWidget(mLayerList, 0);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    mPreviewLabel = new QLabel(scroll);
    mPreviewLabel->setAlignment(Qt::AlignCenter);
    mPreviewLabel->setMinimumSize(420, 320);
    mPreviewLabel->setStyleSheet(QStringLiteral("QLabel { background: #f5f7f9; border: 1px solid #cfd8e3; }"));
    scroll->setWidget(mPreviewLabel);
    row->addWidget(scroll, 1);
    layout->addLayout(row, 1);
    mInfoLabel = new QLabel(this);
    mInfoLabel->setWordWrap(true);
    layout->addWidget(mInfoLabel);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton *refresh = buttons->addButton(tr("Refresh"), QDialogButtonBox::ActionRole);
    refresh->setObjectName(QStringLiteral("refreshButton"));
    layout->addWidget(buttons);

    connect(refresh, &QPushButton::clicked, this, &SeparationPreviewDialog::rebuildLayers);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(mLayerList, &QListWidget::currentRowChanged, this, [this] { updatePreview(); });
    // Comes last because it writes to the list and both labels, which must exist by then.
    rebuildLayers();
}

SeparationPreviewDialog::~SeparationPreviewDialog() = default;

QList<SeparationPreviewDialog::PreviewLayer>
SeparationPreviewDialog::layersFrom(const QImage &whiteMask, const QList<model::SpotSeparation> &separations)
{
    QList<PreviewLayer> layers;
    // A white mask without a single set pixel gets no entry. Spot separations are listed without
    // that test, so a used colour that leaves an empty image still appears.
    if (imageHasPixels(whiteMask))
        layers.append({tr("White"), tr("Generated white ink mask"), QColor(235, 238, 245), whiteMask});
    for (const model::SpotSeparation &separation : separations) {
        QString library = separation.library.trimmed();
        if (library.isEmpty())
            library = tr("Spot");
        // The tint is shown without decimals: 50.0 with no library name gives the description
        // "Spot / 50% tint".
        const QString tint = tr("%1% tint").arg(QString::number(separation.tintPercent, 'f', 0));
        layers.append({separation.name.trimmed(), QStringLiteral("%1 / %2").arg(library, tint),
                       separation.alternateColor, separation.image});
    }
    return layers;
}

void SeparationPreviewDialog::rebuildLayers()
{
    // Emptied before the list, because clearing the list can signal a row change into
    // updatePreview. With no layers left, any row counts as no selection there.
    mLayers.clear();
    mLayerList->clear();
    const model::Frame *frame = mModel ? mModel->frame(QStringLiteral("0")) : nullptr;
    if (!frame) {
        mInfoLabel->setText(tr("No label document is open."));
        updatePreview();
        return;
    }
    const QSizeF sizeMm(frame->w().pt() / PointsPerMm, frame->h().pt() / PointsPerMm);
    const QImage white = model::WhiteInkMaskRenderer::renderLabelMask(*mModel, sizeMm, PreviewDpi);
    const QList<model::SpotColor> spots = model::SeparationRenderer::collectSpotColors(*mModel);
    // Skips the rendering when the document uses no spot colours. The white mask and the
    // separations share one size and resolution, so their pixels cover the same areas.
    const QList<model::SpotSeparation> separations =
        spots.isEmpty() ? QList<model::SpotSeparation>()
                        : model::SeparationRenderer::renderSpotSeparations(*mModel, spots, sizeMm, PreviewDpi);
    setLayers(layersFrom(white, separations));
}

void SeparationPreviewDialog::setLayers(const QList<PreviewLayer> &layers)
{
    mLayers = layers;
    // Clearing, filling and selecting would each be able to trigger updatePreview while rows and
    // layers are out of step. The signals are held back and the preview is drawn once at the end.
    const QSignalBlocker blocker(mLayerList);
    mLayerList->clear();
    for (const PreviewLayer &layer : mLayers) {
        auto *item = new QListWidgetItem(swatch(layer.color), layer.name, mLayerList);
        item->setToolTip(layer.description);
    }
    if (mLayers.isEmpty())
        mInfoLabel->setText(tr("No white ink or spot/Pantone separation is currently used in this document."));
    else
        mInfoLabel->setText(tr("%n separation(s), preview rasterized at %1 dpi.", nullptr, int(mLayers.size()))
                                .arg(QString::number(PreviewDpi)));
    if (!mLayers.isEmpty())
        mLayerList->setCurrentRow(0);
    updatePreview();
}

void SeparationPreviewDialog::updatePreview()
{
    const int row = mLayerList->currentRow();
    // Covers an empty list, where the current row is -1. The info label is left alone, so the
    // message that explains the empty list stays visible.
    if (row < 0 || row >= mLayers.size()) {
        mPreviewLabel->setPixmap(QPixmap());
        mPreviewLabel->setText(tr("No separation selected"));
        return;
    }
    const PreviewLayer &layer = mLayers.at(row);
    QImage picture = composePreviewImage(layer.mask, layer.color);
    // Only shrinks, and keeps the proportions. The info text below still gives the size of the
    // mask itself, not of the scaled picture.
    if (picture.width() > MaxPreviewWidth || picture.height() > MaxPreviewHeight)
        picture = picture.scaled(MaxPreviewWidth, MaxPreviewHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    mPreviewLabel->setText(QString());
    mPreviewLabel->setPixmap(QPixmap::fromImage(picture));
    mInfoLabel->setText(tr("%1 - %2 - %3 x %4 px at %5 dpi")
                            .arg(layer.name, layer.description, QString::number(layer.mask.width()),
                                 QString::number(layer.mask.height()), QString::number(PreviewDpi)));
}

// Any grey value above 0 counts as ink, and the scan stops at the first one. A null image counts
// as empty.
bool SeparationPreviewDialog::imageHasPixels(const QImage &image)
{
    if (image.isNull())
        return false;
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            if (line[x])
                return true;
        }
    }
    return false;
}

// Reads the mask as ink coverage, with 0 as bare paper and 255 as full ink, and blends from white
// towards the ink colour. A null mask gives a null image, as neither loop runs.
QImage SeparationPreviewDialog::composePreviewImage(const QImage &mask, const QColor &color)
{
    const QImage grey = mask.convertToFormat(QImage::Format_Grayscale8);
    QImage result(grey.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::white);
    const QColor ink = color.isValid() ? color : QColor(30, 80, 160);
    const int channels[3] = {ink.red(), ink.green(), ink.blue()};
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *in = grey.constScanLine(y);
        auto *out = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const int a = in[x];
            // Nothing to draw here, because the picture was filled with white beforehand.
            if (a == 0)
                continue;
            int mixed[3];
            // With the fallback ink (30, 80, 160) and coverage 128, red is 255 - 225 * 128 / 255 =
            // 143, green 168 and blue 208. Coverage 255 gives the ink colour exactly.
            for (int c = 0; c < 3; ++c)
                mixed[c] = 255 - ((255 - channels[c]) * a / 255);
            // qRgb sets full opacity, so the value is the same in premultiplied form and needs no
            // conversion.
            out[x] = qRgb(mixed[0], mixed[1], mixed[2]);
        }
    }
    return result;
}

void toolsSeparationPreview(QWidget *window, model::Model *document)
{
    // Checks for the frame that rebuildLayers needs, so the user gets a message instead of an
    // empty dialog.
    if (!document || !document->frame(QStringLiteral("0"))) {
        prompter().information(window, FrontendText::tr("Separations Preview"),
                               FrontendText::tr("Open or create a label document before previewing separations."));
        return;
    }
    SeparationPreviewDialog dialog(document, window);
    prompter().exec(&dialog);
}

} // namespace vestra
