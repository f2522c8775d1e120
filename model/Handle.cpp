/*
 * Places and draws the small squares by which an object is grabbed. locate() turns a handle's
 * location into a point in the owner's coordinates and a fill colour, and drawing and path
 * building both start from it. The size is read from the owner on every call, so handles follow a
 * resize. Squares keep a side of 7 pixels at any zoom, either by dividing by the scale or by
 * painting a ready-made image.
 */
#include "model/Handle.h"

#include "model/ModelObject.h"

#include <QDebug>
#include <QImage>
#include <QPainter>
#include <QtMath>

namespace vestra::model {

namespace {

const QColor handleOutlineColor(0, 0, 0, 192);
const QColor originHandleFillColor(192, 0, 0, 96);
const QColor handleFillColor(0, 192, 0, 96);

const double handlePixels = 7.0;

// The square as it lands on whole pixels: a ring of the outline colour
// around the fill, 7 pixels a side.
QImage pixelSquare(const QColor &fill)
{
    const int side = int(handlePixels);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The fill covers only the inner 5 by 5 pixels, so the translucent ring is not blended over
    // it.
    painter.fillRect(QRect(1, 1, side - 2, side - 2), fill);
    QPen pen(handleOutlineColor);
    pen.setCosmetic(true);
    pen.setWidth(1);
    painter.setPen(pen);
    // A one-pixel pen paints one pixel beyond the rectangle's width and height, so 6 yields a ring
    // 7 pixels wide.
    painter.drawRect(QRect(0, 0, side - 1, side - 1));
    return image;
}

const QImage &pixelSquareOf(const QColor &fill)
{
    // Each image is painted once, on the first call, and reused from then on.
    static const QImage origin = pixelSquare(originHandleFillColor);
    static const QImage other = pixelSquare(handleFillColor);
    return fill == originHandleFillColor ? origin : other;
}

} // namespace

Handle::Handle(ModelObject *owner, Location location) : mOwner(owner), mLocation(location) {}

bool Handle::locate(Distance &x, Distance &y, QColor &fill) const
{
    // Without an owner the size counts as zero, which puts every handle at the origin.
    const Distance w = mOwner ? mOwner->w() : Distance();
    const Distance h = mOwner ? mOwner->h() : Distance();
    fill = handleFillColor;
    switch (mLocation) {
    case TopLeft:
        x = Distance();
        y = Distance();
        fill = originHandleFillColor;
        return true;
    case Top:
        x = w / 2.0;
        y = Distance();
        return true;
    case TopRight:
        x = w;
        y = Distance();
        return true;
    case Right:
        x = w;
        y = h / 2.0;
        return true;
    case BottomRight:
        x = w;
        y = h;
        return true;
    case Bottom:
        x = w / 2.0;
        y = h;
        return true;
    case BottomLeft:
        x = Distance();
        y = h;
        return true;
    case Left:
        x = Distance();
        y = h / 2.0;
        return true;
    case LineStart:
        x = Distance();
        y = Distance();
        fill = originHandleFillColor;
        return true;
    case LineEnd:
        x = w;
        y = h;
        return true;
    case NoLocation:
        break;
    }
    // Reached only without a usable location; x and y are left unset, so callers must check the
    // result.
    qWarning() << "Unknown Handle location";
    return false;
}

void Handle::draw(QPainter *painter, double scale) const
{
    Distance x, y;
    QColor fill;
    if (locate(x, y, fill))
        drawAt(painter, scale, x, y, fill);
}

QPainterPath Handle::path(double scale) const
{
    Distance x, y;
    QColor fill;
    if (!locate(x, y, fill))
        return QPainterPath();
    return pathAt(scale, x, y);
}

void Handle::drawAt(QPainter *painter, double scale, Distance x, Distance y, const QColor &fill) const
{
    painter->save();
    painter->translate(x.pt(), y.pt());
    // Dividing by the scale cancels the painter's zoom: at scale 2 the side is 3.5 units, or 7
    // pixels.
    const double side = handlePixels / scale;
    QPen pen(handleOutlineColor);
    // A cosmetic pen stays one pixel wide whatever the zoom.
    pen.setCosmetic(true);
    pen.setWidthF(1.0);
    painter->setPen(pen);
    painter->setBrush(QBrush(fill));
    painter->drawRect(QRectF(-side / 2, -side / 2, side, side));
    painter->restore();
}

void Handle::drawOnPixels(QPainter *painter, const QTransform &toDevice) const
{
    Distance x, y;
    QColor fill;
    if (!locate(x, y, fill))
        return;
    const QPointF at = toDevice.map(QPointF(x.pt(), y.pt()));
    const int half = int(handlePixels) / 2;
    // Flooring picks the pixel holding the point, and stepping back 3 centres the image on it:
    // (10.6, 20.2) puts the corner at (7, 17).
    painter->drawImage(QPoint(qFloor(at.x()) - half, qFloor(at.y()) - half), pixelSquareOf(fill));
}

QPainterPath Handle::pathAt(double scale, Distance x, Distance y) const
{
    const double side = handlePixels / scale;
    QPainterPath path;
    // The same square as in drawAt(), but moved by coordinates since no painter is there to
    // translate.
    path.addRect(QRectF(x.pt() - side / 2, y.pt() - side / 2, side, side));
    return path;
}

} // namespace vestra::model
