#pragma once

#include <QList>
#include <QPainterPath>
#include <QPen>

class QPainter;

namespace vestra::model {

class ModelObject;

// The dashed selection rectangle of a label object: alternating black and
// white dashes of two device pixels around (0, 0, w, h).
class Outline
{
public:
    Outline() = default;

    void setOwner(ModelObject *owner);
    // Takes the other's dash pattern and pens and becomes enabled for owner.
    void copyFrom(const Outline &other, ModelObject *owner);
    bool isEnabled() const { return mOwner != nullptr; }

    void draw(QPainter *painter) const;
    // Draws the dashes along a rectangle of device pixels, for a painter
    // without a world transform or antialiasing.
    void drawOnPixels(QPainter *painter, const QRect &pixels) const;
    // A band of two device pixels on each side of the owner's border.
    QPainterPath hoverPath(double scale) const;

private:
    ModelObject *mOwner = nullptr;
    QList<double> mDashes;
    QPen mPen0;
    QPen mPen1;
};

} // namespace vestra::model
