/*
 * Draws an object's selection rectangle and gives its hover area. setOwner() or copyFrom() must
 * come first: without an owner nothing is drawn and the hover path is empty.
 */
#include "model/Outline.h"

#include "model/ModelObject.h"

#include <QImage>
#include <QPainter>

namespace vestra::model {

namespace {

QPen dashPen(const QColor &color, const QList<double> &dashes)
{
    QPen pen(color);
    pen.setWidth(1);
    // Cosmetic, so the width and the dashes, measured in pen widths, stay in device pixels at any
    // zoom.
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::FlatCap);
    pen.setDashPattern(dashes);
    return pen;
}

} // namespace

void Outline::setOwner(ModelObject *owner)
{
    mOwner = owner;
    mDashes << 2.0 << 2.0;
    mPen0 = dashPen(QColor(0, 0, 0), mDashes);
    mPen1 = dashPen(QColor(255, 255, 255), mDashes);
    // Shifted by one dash, so white falls in the gaps of the black pen.
    mPen1.setDashOffset(2.0);
}

// The owner is passed in, since the other outline's owner is a different object's.
void Outline::copyFrom(const Outline &other, ModelObject *owner)
{
    mDashes = other.mDashes;
    mPen0 = other.mPen0;
    mPen1 = other.mPen1;
    mOwner = owner;
}

void Outline::draw(QPainter *painter) const
{
    if (!mOwner)
        return;
    const QRectF rect(0, 0, mOwner->w().pt(), mOwner->h().pt());
    painter->save();
    painter->setBrush(Qt::NoBrush);
    painter->setPen(mPen0);
    painter->drawRect(rect);
    painter->setPen(mPen1);
    painter->drawRect(rect);
    painter->restore();
}

void Outline::drawOnPixels(QPainter *painter, const QRect &pixels) const
{
    if (!mOwner)
        return;
    // The four sides as one-pixel bands of a checkerboard of two-pixel
    // squares: along any upright line it alternates two black and two white
    // pixels, as the two dashed pens do.
    static const QBrush checkered = [] {
        QImage tile(4, 4, QImage::Format_RGB32);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x)
                tile.setPixel(x, y, (x / 2 + y / 2) % 2 ? 0xffffffffu : 0xff000000u);
        }
        return QBrush(tile);
    }();
    // One more pixel each way, as an outline includes its far edge: a width of 10 covers 11
    // pixels.
    const int l = pixels.left();
    const int t = pixels.top();
    const int w = pixels.width() + 1;
    const int h = pixels.height() + 1;
    painter->fillRect(QRect(l, t, w, 1), checkered);
    if (h > 1)
        painter->fillRect(QRect(l, t + h - 1, w, 1), checkered);
    // The sides leave out the corner pixels, already filled by the top and bottom bands.
    if (h > 2) {
        painter->fillRect(QRect(l, t + 1, 1, h - 2), checkered);
        if (w > 1)
            painter->fillRect(QRect(l + w - 1, t + 1, 1, h - 2), checkered);
    }
}

QPainterPath Outline::hoverPath(double scale) const
{
    QPainterPath path;
    if (!mOwner)
        return path;
    // At scale 2, d is 1. The default odd-even fill makes the inner rectangle a hole.
    const double d = 2.0 / scale;
    const double w = mOwner->w().pt();
    const double h = mOwner->h().pt();
    path.addRect(QRectF(-d, -d, w + 2 * d, h + 2 * d));
    path.closeSubpath();
    path.addRect(QRectF(d, d, w - 2 * d, h - 2 * d));
    return path;
}

} // namespace vestra::model
