/*
 * Draws the outline clockwise from the top left: wavy top, right side, wavy bottom from right to
 * left, left side.
 */
#include "views/RollTemplatePath.h"

#include "model/Template.h"

#include <QtDebug>
#include <cmath>

namespace vestra {

RollTemplatePath::RollTemplatePath(const model::Template &tmplate)
{
    if (!tmplate.isRoll())
        qWarning() << "Not a \"Roll\" template type.";

    const double r = tmplate.rollWidth().pt();
    const double w = tmplate.pageWidth().pt();
    const double h = tmplate.pageHeight().pt();

    const double x0 = (w - r) / 2;
    const double a = 0.03 * h;
    const double o = 0.07 * h;
    const double s = r / 18;
    const double step = 20.0 * M_PI / 180.0;

    moveTo(x0, -o);
    // Eighteen steps of 20 degrees make one full wave. With h = 100 the edge moves between y = -10
    // and -4, so it stays above the page.
    for (int i = 1; i <= 18; ++i)
        lineTo(x0 + i * s, a * std::sin(i * step) - o);
    lineTo(x0 + r, h + o);
    for (int n = 17; n >= 0; --n)
        lineTo(x0 + n * s, a * std::sin(n * step) + h + o);
    closeSubpath();
}

} // namespace vestra
