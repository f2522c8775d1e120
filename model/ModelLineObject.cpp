/*
 * Draws and hit-tests a straight stroke whose end point is the object's size read as an offset
 * from its origin, so it has a handle at each end instead of a box. The base class places the
 * painter and passes in the start point. The shadow and the line take their pens from the same
 * shapePen().
 */
#include "model/ModelLineObject.h"

#include "model/ModelShapeObject.h"

#include <QPainter>
#include <cmath>

namespace vestra::model {

ModelLineObject::ModelLineObject()
{
    createHandles();
}

ModelLineObject::ModelLineObject(Distance x0, Distance y0, Distance dx, Distance dy,
                                 Distance lineWidth, const ColorNode &lineColorNode,
                                 const QTransform &matrix, bool shadowState, Distance shadowX,
                                 Distance shadowY, double shadowOpacity,
                                 const ColorNode &shadowColorNode)
    : ModelObject(x0, y0, dx, dy, false, matrix, shadowState, shadowX, shadowY, shadowOpacity,
                  shadowColorNode),
      mLineWidth(lineWidth), mLineColorNode(lineColorNode)
{
    createHandles();
}

// Adds no handles: the base copy constructor has already rebuilt the source's two for this object,
// and createHandles() would double them.
ModelLineObject::ModelLineObject(const ModelLineObject *object)
    : ModelObject(object), mLineWidth(object->mLineWidth), mLineColorNode(object->mLineColorNode)
{
}

ModelLineObject::~ModelLineObject() = default;

void ModelLineObject::createHandles()
{
    addHandle(Handle::LineStart);
    addHandle(Handle::LineEnd);
}

ModelLineObject *ModelLineObject::clone() const
{
    return new ModelLineObject(this);
}

void ModelLineObject::setLineWidth(Distance value)
{
    if (mLineWidth != value) {
        mLineWidth = value;
        emit changed();
    }
}

void ModelLineObject::setLineColorNode(const ColorNode &value)
{
    if (mLineColorNode != value) {
        mLineColorNode = value;
        emit changed();
    }
}

void ModelLineObject::drawShadow(QPainter *painter, const QPointF &at, bool,
                                 const merge::Record &record, const Variables &variables) const
{
    // A fully transparent line casts no shadow; the shadow pen takes its alpha from the shadow
    // opacity and would show on its own.
    if (mLineColorNode.color(record, variables).alpha() == 0)
        return;
    painter->setPen(shapePen(resolvedShadowColor(record, variables), mLineWidth));
    painter->drawLine(at, at + QPointF(w().pt(), h().pt()));
}

void ModelLineObject::drawObject(QPainter *painter, const QPointF &at, bool,
                                 const merge::Record &record, const Variables &variables) const
{
    painter->setPen(shapePen(mLineColorNode.color(record, variables), mLineWidth));
    if (painter->brush().style() != Qt::NoBrush)
        painter->setBrush(Qt::NoBrush);
    painter->drawLine(at, at + QPointF(w().pt(), h().pt()));
}

QPainterPath ModelLineObject::hoverPath(double scale) const
{
    QPainterPath path;
    const double w = this->w().pt();
    const double h = this->h().pt();
    const double length = std::sqrt(w * w + h * h);
    // The length is a divisor below. The empty path contains no point.
    if (mLineColorNode.color().alpha() == 0 || length == 0)
        return path;
    // Half the stroke plus a margin that comes to 2 units once scaled; (dx, dy) has that length at
    // right angles to the line. For w 30, h 40, width 2 and scale 1, a is 3 and (dx, dy) is (2.4,
    // -1.8), so the far corners are (32.4, 38.2) and (27.6, 41.8).
    const double a = mLineWidth.pt() / 2 + 2.0 / scale;
    const double dx = a * h / length;
    const double dy = -a * w / length;
    path.moveTo(dx, dy);
    path.lineTo(w + dx, h + dy);
    path.lineTo(w - dx, h - dy);
    path.lineTo(-dx, -dy);
    path.closeSubpath();
    return path;
}

} // namespace vestra::model
