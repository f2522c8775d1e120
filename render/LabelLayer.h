#pragma once

#include <QImage>
#include <QSize>

namespace vestra::merge {
class Record;
}

namespace vestra::model {

class ModelObject;
class Variables;

// Helpers shared by the plate and mask renderers.
namespace labellayer {

// round(mm x dpi / 25.4), halves away from zero; 0 for a negative result.
int pixelsFromMm(double mm, int dpi);

// The plate size of a label: each side pixelsFromMm, at least 1.
QSize plateSize(double widthMm, double heightMm, int dpi);

// The alpha coverage (8-bit greyscale) of one object drawn alone, with
// antialiasing, at dpi / 72 pixels per point, the label's top-left corner at
// pixel (0, 0). The object is drawn whatever its visibility.
QImage objectCoverage(const ModelObject &object, const QSize &size, int dpi,
                      const merge::Record &record, const Variables &variables);

} // namespace labellayer

} // namespace vestra::model
