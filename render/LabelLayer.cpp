/*
 * Turns label sizes in millimetres into pixel counts, and paints one object on a transparent layer
 * to read its opacity back as a greyscale mask.
 */
#include "render/LabelLayer.h"

#include "merge/Record.h"
#include "model/ModelObject.h"
#include "model/Variables.h"

#include <QPainter>
#include <algorithm>
#include <climits>
#include <cmath>

namespace vestra::model::labellayer {

int pixelsFromMm(double mm, int dpi)
{
    const double px = std::round(mm * dpi / 25.4);
    // Written as a negated test so that NaN, which fails every comparison, gives 0 as well.
    if (!(px > 0.0))
        return 0;
    // Casting a double beyond the int range is undefined, so huge sizes stop at INT_MAX.
    return px > double(INT_MAX) ? INT_MAX : int(px);
}

QSize plateSize(double widthMm, double heightMm, int dpi)
{
    return QSize(std::max(1, pixelsFromMm(widthMm, dpi)), std::max(1, pixelsFromMm(heightMm, dpi)));
}

QImage objectCoverage(const ModelObject &object, const QSize &size, int dpi,
                      const merge::Record &record, const Variables &variables)
{
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    if (layer.isNull())
        return QImage();
    layer.fill(Qt::transparent);
    {
        // The painter lives in its own block so that it has finished with the layer before the
        // pixels are read.
        QPainter painter(&layer);
        painter.setRenderHint(QPainter::Antialiasing, true);
        const double scale = dpi / 72.0;
        painter.scale(scale, scale);
        object.draw(&painter, false, record, variables);
    }
    // Alpha sits in the top byte of each premultiplied pixel.
    QImage coverage(size, QImage::Format_Grayscale8);
    for (int y = 0; y < size.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(layer.constScanLine(y));
        uchar *out = coverage.scanLine(y);
        for (int x = 0; x < size.width(); ++x)
            out[x] = uchar(qAlpha(in[x]));
    }
    return coverage;
}

} // namespace vestra::model::labellayer
