/*
 * Declares the elliptical variant of ModelShapeObject. It adds no data of its own: the overrides
 * either supply the outline or select the base class's shared drawing helpers, so its state is
 * copied and kept by the base class.
 */
#pragma once

#include "model/ModelShapeObject.h"

namespace vestra::model {

// The ellipse inscribed in the object's rectangle.
class ModelEllipseObject : public ModelShapeObject
{
    Q_OBJECT

public:
    ModelEllipseObject();
    // Leaving out the trailing arguments gives an untransformed ellipse with its shadow off.
    ModelEllipseObject(Distance x0, Distance y0, Distance w, Distance h, bool lockAspectRatio,
                       Distance lineWidth, const ColorNode &lineColorNode,
                       const ColorNode &fillColorNode, const QTransform &matrix = QTransform(),
                       bool shadowState = false, Distance shadowX = Distance::pt(0),
                       Distance shadowY = Distance::pt(0), double shadowOpacity = 1.0,
                       const ColorNode &shadowColorNode = ColorNode());
    // Takes a pointer because QObject types cannot be copied in the usual way; clone goes through
    // it.
    explicit ModelEllipseObject(const ModelEllipseObject *object);
    ~ModelEllipseObject() override;

    ModelEllipseObject *clone() const override;

    void drawShadow(QPainter *painter, const QPointF &at, bool inEditor,
                    const merge::Record &record, const Variables &variables) const override;
    void drawObject(QPainter *painter, const QPointF &at, bool inEditor,
                    const merge::Record &record, const Variables &variables) const override;
    QPainterPath hoverPath(double scale) const override;

protected:
    void addShape(QPainterPath &path, const QRectF &rect) const override;
};

} // namespace vestra::model
