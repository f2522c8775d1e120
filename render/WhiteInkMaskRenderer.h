#pragma once

#include <QImage>
#include <QSizeF>

namespace vestra::model {

class Model;

// The white-ink plate of a label: 8-bit greyscale, 0 no white, 255 full white.
class WhiteInkMaskRenderer
{
public:
    // Null when a side or the resolution is 0 or less.
    static QImage renderLabelMask(const Model &model, const QSizeF &labelSizeMm, int dpi);

    // Each pixel becomes the maximum (dilate) or minimum (erode) of the square
    // of side 2 x radius + 1 around it, cut off at the image edges. The time
    // does not depend on the radius. A radius of 0 or less gives a copy.
    static QImage dilate(const QImage &image, int radius);
    static QImage erode(const QImage &image, int radius);
};

} // namespace vestra::model
