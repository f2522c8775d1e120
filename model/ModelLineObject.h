/*
 * Declares a label object that is a single stroke, adding a width and a colour to what the base
 * class stores. The base draws and hit-tests it through the overrides below, and finds its border
 * width for the extent through lineWidth().
 */
#pragma once

#include "model/ModelObject.h"

namespace vestra::model {

// A straight line from the object's origin to (w, h); w and h may be negative.
class ModelLineObject : public ModelObject
{
    Q_OBJECT

public:
    ModelLineObject();
    ModelLineObject(Distance x0, Distance y0, Distance dx, Distance dy, Distance lineWidth,
                    const ColorNode &lineColorNode, const QTransform &matrix = QTransform(),
                    bool shadowState = false, Distance shadowX = Distance::pt(0),
                    Distance shadowY = Distance::pt(0), double shadowOpacity = 1.0,
                    const ColorNode &shadowColorNode = ColorNode());
    explicit ModelLineObject(const ModelLineObject *object);
    ~ModelLineObject() override;

    // The result has a new id and no QObject parent, so the caller owns it.
    ModelLineObject *clone() const override;

    Distance lineWidth() const override { return mLineWidth; }
    void setLineWidth(Distance value) override;
    ColorNode lineColorNode() const override { return mLineColorNode; }
    void setLineColorNode(const ColorNode &value) override;

    // These go with the two overridden setters. Text and fill keep the base's false, and their
    // inherited setters drop the value.
    bool canLineColor() const override { return true; }
    bool canLineWidth() const override { return true; }

    void drawShadow(QPainter *painter, const QPointF &at, bool inEditor,
                    const merge::Record &record, const Variables &variables) const override;
    void drawObject(QPainter *painter, const QPointF &at, bool inEditor,
                    const merge::Record &record, const Variables &variables) const override;
    QPainterPath hoverPath(double scale) const override;

private:
    void createHandles();

    // A default-built line keeps these two values; the other constructors replace them.
    Distance mLineWidth = Distance::pt(1);
    ColorNode mLineColorNode = ColorNode(QColor(0, 0, 0));
};

} // namespace vestra::model
