/*
 * Gives the shared shape code an elliptical outline. The geometry of its own is in addShape;
 * construction, shadow, body and hover path are all passed on to ModelShapeObject, so a change to
 * line, fill or shadow handling belongs there.
 */
#include "model/ModelEllipseObject.h"

namespace vestra::model {

ModelEllipseObject::ModelEllipseObject() = default;

ModelEllipseObject::ModelEllipseObject(Distance x0, Distance y0, Distance w, Distance h,
                                       bool lockAspectRatio, Distance lineWidth,
                                       const ColorNode &lineColorNode,
                                       const ColorNode &fillColorNode, const QTransform &matrix,
                                       bool shadowState, Distance shadowX, Distance shadowY,
                                       double shadowOpacity, const ColorNode &shadowColorNode)
    : ModelShapeObject(x0, y0, w, h, lockAspectRatio, lineWidth, lineColorNode, fillColorNode,
                       matrix, shadowState, shadowX, shadowY, shadowOpacity, shadowColorNode)
{
}

ModelEllipseObject::ModelEllipseObject(const ModelEllipseObject *object)
    : ModelShapeObject(object)
{
}

ModelEllipseObject::~ModelEllipseObject() = default;

// Returns a new object that the caller has to place or delete; no parent is set here.
ModelEllipseObject *ModelEllipseObject::clone() const
{
    return new ModelEllipseObject(this);
}

// Appends a closed subpath that touches the middle of each side of rect; what the path already
// holds stays.
void ModelEllipseObject::addShape(QPainterPath &path, const QRectF &rect) const
{
    path.addEllipse(rect);
}

// The editor flag is unnamed because an ellipse draws alike in the editor and in output.
void ModelEllipseObject::drawShadow(QPainter *painter, const QPointF &at, bool,
                                    const merge::Record &record, const Variables &variables) const
{
    drawShapeShadow(painter, at, record, variables);
}

void ModelEllipseObject::drawObject(QPainter *painter, const QPointF &at, bool,
                                    const merge::Record &record, const Variables &variables) const
{
    drawShapeObject(painter, at, record, variables);
}

QPainterPath ModelEllipseObject::hoverPath(double scale) const
{
    return shapeHoverPath(scale);
}

} // namespace vestra::model
