#include "model/Outline.h"

#include "model/ModelObject.h"

#include <QPainter>

namespace vestra::model {

namespace {

QPen dashPen(const QColor &color, const QList<double> &dashes)
{
    QPen pen(color);
    pen.setWidth(1);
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
    mPen1.setDashOffset(2.0);
}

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

QPainterPath Outline::hoverPath(double scale) const
{
    QPainterPath path;
    if (!mOwner)
        return path;
    const double d = 2.0 / scale;
    const double w = mOwner->w().pt();
    const double h = mOwner->h().pt();
    path.addRect(QRectF(-d, -d, w + 2 * d, h + 2 * d));
    path.closeSubpath();
    path.addRect(QRectF(d, d, w - 2 * d, h - 2 * d));
    return path;
}

} // namespace vestra::model
