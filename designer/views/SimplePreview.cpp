/*
 * Draws a small picture of a template: the sheet or roll, its label outlines and an optional "Up"
 * arrow. Scene coordinates are points, and the view scales the whole scene to fit. Each setter
 * stores its value and rebuilds the scene through update(), which adds paper, labels and arrow in
 * that order, so later items lie on top.
 */
#include "views/SimplePreview.h"

#include "model/Frame.h"
#include "views/RollTemplatePath.h"

#include <QGraphicsDropShadowEffect>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>

namespace vestra {

namespace {

const QColor kPaperFill(242, 242, 242);
const QColor kPaperOutline(0, 0, 0);
const QColor kShadow(64, 64, 64);
const QColor kLabelFill(255, 255, 255);
const QColor kLabelOutline(128, 128, 255);
const QColor kArrow(192, 192, 255, 128);
const QColor kUpText(192, 192, 255, 128);

} // namespace

SimplePreview::SimplePreview(QWidget *parent) : QGraphicsView(parent)
{
    // The view is the scene's parent and deletes it.
    mScene = new QGraphicsScene(this);
    setScene(mScene);
    setAttribute(Qt::WA_TranslucentBackground);
    viewport()->setAutoFillBackground(false);
    setFrameStyle(QFrame::NoFrame);
    setRenderHints(QPainter::Antialiasing);
}

void SimplePreview::setTemplate(const model::Template &tmplate)
{
    mTmplate = tmplate;
    update();
}

void SimplePreview::setShowArrow(bool showArrow)
{
    mShowArrow = showArrow;
    update();
}

void SimplePreview::setRotate(bool rotate)
{
    mRotate = rotate;
    update();
}

// Fits the scene to the new size without rebuilding it. An empty scene has no size to scale and is
// skipped.
void SimplePreview::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    const QRectF rect = mScene->sceneRect();
    if (rect.width() > 0 && rect.height() > 0)
        fitInView(rect, Qt::KeepAspectRatio);
}

// Hides QWidget::update(), which is not virtual: a call through a QWidget pointer just schedules a
// repaint.
void SimplePreview::update()
{
    // Deletes the old items, so no item pointer may be kept between calls.
    mScene->clear();
    if (mTmplate.isNull()) {
        mScene->setSceneRect(QRectF(0, 0, 0, 0));
        return;
    }

    const double w = mTmplate.pageWidth().pt();
    const double h = mTmplate.pageHeight().pt();
    // A roll gets extra room above and below. With h = 100, usedH is 120 and offset 10, so the
    // view spans -16 to 116; a sheet of that height spans -5 to 105.
    const double usedH = mTmplate.isRoll() ? 1.2 * h : h;
    const double offset = mTmplate.isRoll() ? 0.1 * h : 0.0;
    const QRectF rect(-0.05 * w, -0.05 * usedH - offset, 1.1 * w, 1.1 * usedH);
    mScene->setSceneRect(rect);
    fitInView(rect, Qt::KeepAspectRatio);

    drawPaper();
    drawLabels();
    if (mShowArrow)
        drawArrow();
}

void SimplePreview::drawPaper()
{
    QPen pen(kPaperOutline);
    // A cosmetic pen keeps its width in pixels at any scale.
    pen.setCosmetic(true);
    pen.setWidthF(1);

    QAbstractGraphicsShapeItem *item;
    if (mTmplate.isRoll())
        item = new QGraphicsPathItem(RollTemplatePath(mTmplate));
    else
        item = new QGraphicsRectItem(0, 0, mTmplate.pageWidth().pt(), mTmplate.pageHeight().pt());
    item->setBrush(kPaperFill);
    item->setPen(pen);

    auto *shadow = new QGraphicsDropShadowEffect();
    shadow->setColor(kShadow);
    shadow->setOffset(3, 3);
    shadow->setBlurRadius(12);
    // The item takes ownership of the effect.
    item->setGraphicsEffect(shadow);

    mScene->addItem(item);
}

void SimplePreview::drawLabels()
{
    const model::Frame *frame = mTmplate.frame();
    if (!frame)
        return;
    QPen pen(kLabelOutline);
    pen.setCosmetic(true);
    pen.setWidthF(2);
    for (const model::Point &origin : frame->getOrigins()) {
        auto *item = new QGraphicsPathItem(frame->path());
        item->setBrush(kLabelFill);
        item->setPen(pen);
        item->setPos(origin.x().pt(), origin.y().pt());
        mScene->addItem(item);
    }
}

void SimplePreview::drawArrow()
{
    const model::Frame *frame = mTmplate.frame();
    if (!frame)
        return;
    const QList<model::Point> origins = frame->getOrigins();
    if (origins.isEmpty())
        return;

    const double fw = frame->w().pt();
    const double fh = frame->h().pt();
    const double m = std::min(fw, fh);
    const double l = 0.35 * m;
    // Only the first label gets the arrow, placed at its centre.
    const QPointF centre(origins.first().x().pt() + fw / 2, origins.first().y().pt() + fh / 2);

    // The y axis points down, so the tip at -l is the top. For m = 72, l is 25.2 and the shaft
    // runs from 8.4 to -25.2.
    QPainterPath path;
    path.moveTo(0, l / 3);
    path.lineTo(0, -l);
    path.moveTo(-l / 2, -l / 2);
    path.lineTo(0, -l);
    path.lineTo(l / 2, -l / 2);

    QPen pen(kArrow);
    pen.setWidthF(0.25 * 0.35 * m);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);

    auto *arrow = new QGraphicsPathItem(path);
    arrow->setPen(pen);
    arrow->setBrush(Qt::NoBrush);
    arrow->setPos(centre);
    if (mRotate)
        arrow->setRotation(-90);
    mScene->addItem(arrow);

    QFont font(QStringLiteral("Sans"));
    font.setWeight(QFont::Bold);
    // Tiny labels would round down to size 0, which QFont rejects.
    font.setPointSize(std::max(1, int(0.15 * m)));
    auto *up = new QGraphicsSimpleTextItem(tr("Up"));
    up->setFont(font);
    up->setBrush(kUpText);
    up->setPen(Qt::NoPen);
    const double textWidth = up->boundingRect().width();
    up->setPos(centre);
    if (mRotate) {
        // After a turn of -90 degrees the text runs upwards, so half its width is added to y to
        // centre it. The gap of m / 8 clears the arrow's tail at l / 3, for m = 72 that is 9
        // against 8.4.
        up->moveBy(m / 8, textWidth / 2);
        up->setRotation(-90);
    } else {
        up->moveBy(-textWidth / 2, m / 8);
    }
    mScene->addItem(up);
}

} // namespace vestra
