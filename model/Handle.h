#pragma once

#include "model/Distance.h"

#include <QColor>
#include <QPainterPath>

class QPainter;

namespace vestra::model {

class ModelObject;

// One resize handle of a selected label object: its owner and where on the
// owner it sits. Drawn as a square of 7 device pixels whatever the zoom.
class Handle
{
public:
    enum Location {
        NoLocation = 0,
        TopLeft = 1,
        Top = 2,
        TopRight = 3,
        Right = 4,
        BottomRight = 5,
        Bottom = 6,
        BottomLeft = 7,
        Left = 8,
        LineStart = 9,
        LineEnd = 10
    };

    Handle(ModelObject *owner, Location location);

    bool isNull() const { return mLocation == NoLocation; }
    ModelObject *owner() const { return mOwner; }
    Location location() const { return mLocation; }

    // The painter maps the owner's own coordinates to the device.
    void draw(QPainter *painter, double scale) const;
    // Grab area in the owner's own (untransformed) coordinates.
    QPainterPath path(double scale) const;
    // Draws the square on whole device pixels, centred on the pixel that
    // holds the handle's point as `toDevice` maps it, for a painter without
    // a world transform.
    void drawOnPixels(QPainter *painter, const QTransform &toDevice) const;

private:
    bool locate(Distance &x, Distance &y, QColor &fill) const;
    void drawAt(QPainter *painter, double scale, Distance x, Distance y, const QColor &fill) const;
    QPainterPath pathAt(double scale, Distance x, Distance y) const;

    ModelObject *mOwner;
    Location mLocation;
};

} // namespace vestra::model
