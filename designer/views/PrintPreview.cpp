/*
 * Shows the sheet as a graphics scene in points, which the view scales to its window. A change in
 * the renderer discards the scene and builds it again from the model: paper, label outlines, the
 * renderer's own painting, the white-ink mask and the numbers. Items with equal z values stack in
 * the order they are added, so that order matters. The renderer is borrowed and has to be detached
 * before it dies.
 */
#include "views/PrintPreview.h"

#include "model/Frame.h"
#include "model/Model.h"
#include "render/PageRenderer.h"
#include "render/WhiteInkMaskRenderer.h"
#include "views/PrintPageLogic.h"
#include "views/RollTemplatePath.h"

#include <QGraphicsDropShadowEffect>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QPainter>

namespace vestra {

namespace {
// Points per millimetre, 72 / 25.4; turns label sizes into the millimetres passed to the mask
// renderer.
constexpr double kPointsPerMm = 2.83464566929;
}

PreviewOverlayItem::PreviewOverlayItem(const model::PageRenderer *renderer, QGraphicsItem *parent)
    : QGraphicsItem(parent), mRenderer(renderer)
{
}

// Asks the renderer at call time; without one the item is empty and paints nothing.
QRectF PreviewOverlayItem::boundingRect() const
{
    return mRenderer ? mRenderer->pageRect() : QRectF();
}

void PreviewOverlayItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (mRenderer)
        mRenderer->printPage(painter);
}

Preview::Preview(QWidget *parent) : QGraphicsView(parent), mScene(new QGraphicsScene(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    viewport()->setAutoFillBackground(false);
    setFrameStyle(QFrame::NoFrame);
    setRenderHints(QPainter::Antialiasing);
    setScene(mScene);
}

void Preview::setRenderer(const model::PageRenderer *renderer)
{
    // Must come before the pointer is replaced, or the former renderer would go on triggering
    // rebuilds.
    if (mRenderer)
        disconnect(mRenderer, &model::PageRenderer::changed, this, &Preview::onRendererChanged);
    mRenderer = renderer;
    if (mRenderer) {
        connect(mRenderer, &model::PageRenderer::changed, this, &Preview::onRendererChanged);
        // Connecting emits nothing, so the first drawing is started by hand.
        onRendererChanged();
    } else {
        mModel = nullptr;
        // Also deletes the overlay item, which holds the renderer's raw pointer.
        mScene->clear();
    }
}

void Preview::onRendererChanged()
{
    // Deletes the old items first, so losing the renderer or its model leaves an empty scene.
    mScene->clear();
    if (!mRenderer) {
        mModel = nullptr;
        return;
    }
    mModel = mRenderer->model();
    if (!mModel)
        return;

    const model::Template &tmplate = mModel->tmplate();
    const QRectF sceneRect = previewSceneRect(tmplate);
    // A fixed rectangle keeps the items' own bounds, such as the shadow's, from changing the
    // scene's extent.
    mScene->setSceneRect(sceneRect);
    fitInView(sceneRect, Qt::KeepAspectRatio);

    // Paper.
    QAbstractGraphicsShapeItem *paper;
    if (tmplate.isRoll())
        paper = new QGraphicsPathItem(RollTemplatePath(tmplate));
    else
        paper = new QGraphicsRectItem(0, 0, tmplate.pageWidth().pt(), tmplate.pageHeight().pt());
    paper->setBrush(QColor(242, 242, 242));
    QPen paperPen(QColor(0, 0, 0), 1);
    // A cosmetic pen stays one pixel wide at any zoom.
    paperPen.setCosmetic(true);
    paper->setPen(paperPen);
    auto *shadow = new QGraphicsDropShadowEffect;
    shadow->setColor(QColor(64, 64, 64));
    shadow->setOffset(3, 3);
    shadow->setBlurRadius(12);
    // The item takes ownership of the effect, and the scene that of the item.
    paper->setGraphicsEffect(shadow);
    mScene->addItem(paper);

    // Label outlines.
    if (const model::Frame *frame = mModel->frame()) {
        QPen labelPen(QColor(192, 192, 192), 1);
        labelPen.setCosmetic(true);
        for (const model::Point &origin : frame->getOrigins()) {
            auto *outline = new QGraphicsPathItem(frame->path());
            outline->setBrush(QColor(255, 255, 255));
            outline->setPen(labelPen);
            outline->setPos(origin.x().pt(), origin.y().pt());
            mScene->addItem(outline);
        }
    }

    // Added after the filled outlines, which would otherwise cover the printed labels.
    mScene->addItem(new PreviewOverlayItem(mRenderer));
    addWhiteInkOverlay();
    addLabelNumbers();
}

// Renders the mask for one label and reuses the pixmap at each position. Needs a model, which
// onRendererChanged() has checked.
void Preview::addWhiteInkOverlay()
{
    const model::Frame *frame = mModel->frame();
    if (!frame || !objectsUseWhiteInk(mModel->objectList()))
        return;
    const double labelWidth = frame->w().pt();
    const double labelHeight = frame->h().pt();
    const QImage mask = model::WhiteInkMaskRenderer::renderLabelMask(
        *mModel, QSizeF(labelWidth / kPointsPerMm, labelHeight / kPointsPerMm), 144);
    if (mask.isNull())
        return;
    const QImage gray = mask.convertToFormat(QImage::Format_Grayscale8);
    QImage overlay(gray.size(), QImage::Format_ARGB32);
    overlay.fill(Qt::transparent);
    for (int y = 0; y < gray.height(); ++y) {
        const uchar *in = gray.constScanLine(y);
        auto *out = reinterpret_cast<QRgb *>(overlay.scanLine(y));
        // The mask's grey level becomes the opacity of a fixed blue: 0 is clear, 255 solid and 128
        // about half. The colour is not premultiplied, as Format_ARGB32 expects.
        for (int x = 0; x < gray.width(); ++x)
            out[x] = qRgba(0, 150, 220, in[x]);
    }
    const QPixmap pixmap = QPixmap::fromImage(overlay);
    // Maps mask pixels back to points: a 144 pt wide label with a 288 pixel mask is scaled by 0.5.
    const double scaleX = labelWidth / overlay.width();
    const double scaleY = labelHeight / overlay.height();
    for (const model::Point &origin : frame->getOrigins()) {
        auto *item = mScene->addPixmap(pixmap);
        item->setPos(origin.x().pt(), origin.y().pt());
        item->setTransform(QTransform::fromScale(scaleX, scaleY));
        // Lifts the mask above the other items, including the numbers added after it.
        item->setZValue(10);
    }
}

void Preview::addLabelNumbers()
{
    const model::Frame *frame = mModel->frame();
    if (!frame)
        return;
    const double labelWidth = frame->w().pt();
    const double labelHeight = frame->h().pt();
    QFont font(QStringLiteral("Sans"));
    font.setWeight(QFont::Bold);
    font.setPointSize(labelNumberPointSize(labelWidth, labelHeight));
    int number = 1;
    // Numbers follow the order of getOrigins(), starting at 1.
    for (const model::Point &origin : frame->getOrigins()) {
        auto *text = mScene->addSimpleText(QString::number(number++), font);
        text->setBrush(QColor(192, 192, 255, 128));
        text->setPos(origin.x().pt() + labelWidth / 2, origin.y().pt() + labelHeight / 2);
        const QRectF bounds = text->boundingRect();
        // The text was placed with its top left corner at the label's centre; moving it back by
        // half its size centres it.
        text->moveBy(-bounds.width() / 2, -bounds.height() / 2);
    }
}

// A new window size needs just a new fit; the scene is in points and stays as it is.
void Preview::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    fitInView(mScene->sceneRect(), Qt::KeepAspectRatio);
}

} // namespace vestra
