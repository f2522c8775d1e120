/*
 * Draws and hit-tests objects with a border and a fill, all from the one outline that addShape()
 * writes for a given rectangle. The body, the shadow and the hover area differ in the rectangle
 * they pass and in how it is painted or combined. Whether the line and fill colours are fully
 * transparent decides what casts a shadow and what the pointer can hit.
 */
#include "model/ModelShapeObject.h"

#include <QPainter>

namespace vestra::model {

// The square cap runs half the width past an open end, and the bevel join cuts corners off flat. A
// width of 0 is Qt's cosmetic pen, one pixel wide at any scale.
QPen shapePen(const QColor &color, Distance width)
{
    return QPen(QBrush(color), width.pt(), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

ModelShapeObject::ModelShapeObject()
{
    createBoxHandles();
}

ModelShapeObject::ModelShapeObject(Distance x0, Distance y0, Distance w, Distance h,
                                   bool lockAspectRatio, Distance lineWidth,
                                   const ColorNode &lineColorNode, const ColorNode &fillColorNode,
                                   const QTransform &matrix, bool shadowState, Distance shadowX,
                                   Distance shadowY, double shadowOpacity,
                                   const ColorNode &shadowColorNode)
    : ModelObject(x0, y0, w, h, lockAspectRatio, matrix, shadowState, shadowX, shadowY,
                  shadowOpacity, shadowColorNode),
      mLineWidth(lineWidth), mLineColorNode(lineColorNode), mFillColorNode(fillColorNode)
{
    createBoxHandles();
}

// The base copy constructor brings the handles and an enabled outline, so createBoxHandles() must
// not run again here.
ModelShapeObject::ModelShapeObject(const ModelShapeObject *object)
    : ModelObject(object), mLineWidth(object->mLineWidth),
      mLineColorNode(object->mLineColorNode), mFillColorNode(object->mFillColorNode)
{
}

ModelShapeObject::~ModelShapeObject() = default;

void ModelShapeObject::setLineWidth(Distance value)
{
    if (mLineWidth != value) {
        mLineWidth = value;
        emit changed();
    }
}

void ModelShapeObject::setLineColorNode(const ColorNode &value)
{
    if (mLineColorNode != value) {
        mLineColorNode = value;
        emit changed();
    }
}

void ModelShapeObject::setFillColorNode(const ColorNode &value)
{
    if (mFillColorNode != value) {
        mFillColorNode = value;
        emit changed();
    }
}

void ModelShapeObject::drawShape(QPainter *painter, const QRectF &rect) const
{
    QPainterPath path;
    addShape(path, rect);
    painter->drawPath(path);
}

void ModelShapeObject::drawShapeObject(QPainter *painter, const QPointF &at,
                                       const merge::Record &record,
                                       const Variables &variables) const
{
    painter->setPen(shapePen(mLineColorNode.color(record, variables), mLineWidth));
    painter->setBrush(QBrush(mFillColorNode.color(record, variables)));
    drawShape(painter, QRectF(at.x(), at.y(), w().pt(), h().pt()));
}

void ModelShapeObject::drawShapeShadow(QPainter *painter, const QPointF &at,
                                       const merge::Record &record,
                                       const Variables &variables) const
{
    const QColor lineColor = mLineColorNode.color(record, variables);
    const QColor fillColor = mFillColorNode.color(record, variables);
    const QColor shadowColor = resolvedShadowColor(record, variables);
    const double lw = mLineWidth.pt();
    const QRectF box(at.x(), at.y(), w().pt(), h().pt());
    // With a fill, the shadow is one filled figure without a pen, grown by half the stroke to take
    // in the border; a translucent pen and brush would overlap and darken the rim. For 100 by 50
    // and stroke 2 it is 102 by 52, starting 1 left of and 1 above the box.
    if (fillColor.alpha() != 0) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(QBrush(shadowColor));
        if (lineColor.alpha() != 0)
            drawShape(painter, box.adjusted(-lw / 2, -lw / 2, lw / 2, lw / 2));
        else
            drawShape(painter, box);
    } else if (lineColor.alpha() != 0) {
        // An unfilled shape shadows just its border, so the middle stays open.
        painter->setPen(shapePen(shadowColor, mLineWidth));
        painter->setBrush(Qt::NoBrush);
        drawShape(painter, box);
    }
}

QPainterPath ModelShapeObject::shapeHoverPath(double scale) const
{
    const bool fillVisible = mFillColorNode.color().alpha() != 0;
    const bool lineVisible = mLineColorNode.color().alpha() != 0;
    const double lw = mLineWidth.pt();
    const double w = this->w().pt();
    const double h = this->h().pt();
    QPainterPath path;
    if (fillVisible && lineVisible) {
        addShape(path, QRectF(-lw / 2, -lw / 2, w + lw, h + lw));
    } else if (fillVisible) {
        addShape(path, QRectF(0, 0, w, h));
    } else if (lineVisible) {
        // Here the pointer hits only a band around the border, the stroke plus d on either side.
        // QPainterPath fills by the odd-even rule unless told otherwise, so the inner figure is a
        // hole. For 100 by 50, stroke 2 and scale 2, d is 1: the outer rectangle starts at (-2,
        // -2) and is 104 by 54, the inner one starts at (2, 2) and is 96 by 46.
        const double d = 2.0 / scale;
        addShape(path, QRectF(-lw / 2 - d, -lw / 2 - d, w + lw + 2 * d, h + lw + 2 * d));
        path.closeSubpath();
        addShape(path, QRectF(lw / 2 + d, lw / 2 + d, w - lw - 2 * d, h - lw - 2 * d));
    }
    return path;
}

} // namespace vestra::model
