/*
 * Turns two opposite corners into a rectangle with non-negative width and height.
 */
#include "model/Region.h"

#include <cmath>

namespace vestra::model {

QRectF Region::rect() const
{
    // Corners (30, 10) and (10, 40) give x 10, y 10, width 20, height 30.
    return QRectF(std::min(mX1.pt(), mX2.pt()), std::min(mY1.pt(), mY2.pt()),
                  std::fabs(mX2.pt() - mX1.pt()), std::fabs(mY2.pt() - mY1.pt()));
}

} // namespace vestra::model
