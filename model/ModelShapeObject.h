#pragma once

#include "model/ModelObject.h"

namespace vestra::model {

// Base of the closed shapes: a line width, a line colour and a fill colour.
class ModelShapeObject : public ModelObject
{
    Q_OBJECT

protected:
    ModelShapeObject();
    ModelShapeObject(Distance x0, Distance y0, Distance w, Distance h, bool lockAspectRatio,
                     Distance lineWidth, const ColorNode &lineColorNode,
                     const ColorNode &fillColorNode, const QTransform &matrix = QTransform(),
                     bool shadowState = false, Distance shadowX = Distance::pt(0),
                     Distance shadowY = Distance::pt(0), double shadowOpacity = 1.0,
                     const ColorNode &shadowColorNode = ColorNode());
    explicit ModelShapeObject(const ModelShapeObject *object);

public:
    ~ModelShapeObject() override;

    Distance lineWidth() const override { return mLineWidth; }
    void setLineWidth(Distance value) override;
    ColorNode lineColorNode() const override { return mLineColorNode; }
    void setLineColorNode(const ColorNode &value) override;
    ColorNode fillColorNode() const override { return mFillColorNode; }
    void setFillColorNode(const ColorNode &value) override;

    bool canFill() const override { return true; }
    bool canLineColor() const override { return true; }
    bool canLineWidth() const override { return true; }

protected:
    // The rectangles that a shape's drawing and hover area are made of; the
    // ellipse inscribes itself in them.
    virtual void addShape(QPainterPath &path, const QRectF &rect) const = 0;

    // Draws the shape in the given rectangle with the painter's pen and brush.
    virtual void drawShape(QPainter *painter, const QRectF &rect) const;

    void drawShapeObject(QPainter *painter, const QPointF &at, const merge::Record &record,
                         const Variables &variables) const;
    void drawShapeShadow(QPainter *painter, const QPointF &at, const merge::Record &record,
                         const Variables &variables) const;
    QPainterPath shapeHoverPath(double scale) const;

private:

    Distance mLineWidth = Distance::pt(1);
    ColorNode mLineColorNode = ColorNode(QColor(0, 0, 0));
    ColorNode mFillColorNode = ColorNode(QColor(0, 255, 0));
};

// A pen of the given colour and width, solid, square caps, bevel joins.
QPen shapePen(const QColor &color, Distance width);

} // namespace vestra::model
