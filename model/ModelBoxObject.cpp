/*
 * Supplies a plain rectangle as the geometry of a shape object, while the drawing, shadow and
 * hover overrides hand over to helpers of the shape base class, which also receives all the
 * constructor's arguments.
 */
#include "model/ModelBoxObject.h"

#include <QPainter>

namespace vestra::model {

ModelBoxObject::ModelBoxObject() = default;

ModelBoxObject::ModelBoxObject(Distance x0, Distance y0, Distance w, Distance h,
                               bool lockAspectRatio, Distance lineWidth,
                               const ColorNode &lineColorNode, const ColorNode &fillColorNode,
                               const QTransform &matrix, bool shadowState, Distance shadowX,
                               Distance shadowY, double shadowOpacity,
                               const ColorNode &shadowColorNode)
    : ModelShapeObject(x0, y0, w, h, lockAspectRatio, lineWidth, lineColorNode, fillColorNode,
                       matrix, shadowState, shadowX, shadowY, shadowOpacity, shadowColorNode)
{
}

ModelBoxObject::ModelBoxObject(const ModelBoxObject *object) : ModelShapeObject(object) {}

ModelBoxObject::~ModelBoxObject() = default;

// Returns a new heap object that the caller has to take over.
ModelBoxObject *ModelBoxObject::clone() const
{
    return new ModelBoxObject(this);
}

// Has to describe the same rectangle as drawShape(), or the path and the drawn box would part.
void ModelBoxObject::addShape(QPainterPath &path, const QRectF &rect) const
{
    path.addRect(rect);
}

// Uses the pen and brush already set on the painter. The pen is centred on the edge, so a width of
// 2 reaches 1 beyond the rectangle.
void ModelBoxObject::drawShape(QPainter *painter, const QRectF &rect) const
{
    painter->drawRect(rect);
}

void ModelBoxObject::drawShadow(QPainter *painter, const QPointF &at, bool,
                                const merge::Record &record, const Variables &variables) const
{
    drawShapeShadow(painter, at, record, variables);
}

void ModelBoxObject::drawObject(QPainter *painter, const QPointF &at, bool,
                                const merge::Record &record, const Variables &variables) const
{
    drawShapeObject(painter, at, record, variables);
}

QPainterPath ModelBoxObject::hoverPath(double scale) const
{
    return shapeHoverPath(scale);
}

} // namespace vestra::model
