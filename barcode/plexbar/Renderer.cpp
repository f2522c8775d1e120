/*
 * Replays a list of drawing primitives on a back end in list order, between one drawBegin() and
 * one drawEnd(), which run even for an empty list.
 */
#include "barcode/plexbar/Renderer.h"

namespace plexbar {

void Renderer::render(double w, double h, const std::list<DrawingPrimitive *> &primitives)
{
    drawBegin(w, h);
    for (const DrawingPrimitive *p : primitives) {
        if (!p)
            continue;
        // A primitive of none of these types draws nothing and raises no error, so a new primitive
        // type needs its own branch here.
        if (auto line = dynamic_cast<const DrawingPrimitiveLine *>(p))
            drawLine(line->x(), line->y(), line->w(), line->h());
        else if (auto box = dynamic_cast<const DrawingPrimitiveBox *>(p))
            drawBox(box->x(), box->y(), box->w(), box->h());
        else if (auto text = dynamic_cast<const DrawingPrimitiveText *>(p))
            drawText(text->x(), text->y(), text->size(), text->text(), text->halign());
        else if (auto ring = dynamic_cast<const DrawingPrimitiveRing *>(p))
            drawRing(ring->x(), ring->y(), ring->r(), ring->w());
        else if (auto hexagon = dynamic_cast<const DrawingPrimitiveHexagon *>(p))
            drawHexagon(hexagon->x(), hexagon->y(), hexagon->h());
    }
    drawEnd();
}

} // namespace plexbar
