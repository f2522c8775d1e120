#pragma once

#include "model/Distance.h"

#include <QRectF>

namespace vestra::model {

// A rectangle given by two corners in any order.
class Region
{
public:
    Region() = default;
    Region(Distance x1, Distance y1, Distance x2, Distance y2) : mX1(x1), mY1(y1), mX2(x2), mY2(y2) {}

    Distance x1() const { return mX1; }
    Distance y1() const { return mY1; }
    Distance x2() const { return mX2; }
    Distance y2() const { return mY2; }
    void setX1(Distance v) { mX1 = v; }
    void setY1(Distance v) { mY1 = v; }
    void setX2(Distance v) { mX2 = v; }
    void setY2(Distance v) { mY2 = v; }

    // The normalised rectangle, in points.
    QRectF rect() const;

private:
    Distance mX1;
    Distance mY1;
    Distance mX2;
    Distance mY2;
};

} // namespace vestra::model
