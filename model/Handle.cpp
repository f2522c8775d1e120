#include "model/Handle.h"

#include "model/ModelObject.h"

#include <QDebug>
#include <QPainter>

namespace vestra::model {

namespace {

const QColor handleOutlineColor(0, 0, 0, 192);
const QColor originHandleFillColor(192, 0, 0, 96);
const QColor handleFillColor(0, 192, 0, 96);

const double handlePixels = 7.0;

} // namespace

Handle::Handle(ModelObject *owner, Location location) : mOwner(owner), mLocation(location) {}

bool Handle::locate(Distance &x, Distance &y, QColor &fill) const
{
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
    const double side = handlePixels / scale;
    QPen pen(handleOutlineColor);
    pen.setCosmetic(true);
    pen.setWidthF(1.0);
    painter->setPen(pen);
    painter->setBrush(QBrush(fill));
    painter->drawRect(QRectF(-side / 2, -side / 2, side, side));
    painter->restore();
}

QPainterPath Handle::pathAt(double scale, Distance x, Distance y) const
{
    const double side = handlePixels / scale;
    QPainterPath path;
    path.addRect(QRectF(x.pt() - side / 2, y.pt() - side / 2, side, side));
    return path;
}

} // namespace vestra::model
