/*
 * Sets the contract between a primitive list and the surface it is drawn on: render() is not
 * virtual and fixes the order of calls, while a back end supplies the operations.
 */
#pragma once

#include "barcode/plexbar/DrawingPrimitives.h"

#include <list>
#include <string>

namespace plexbar {

// Drawing back end: render() walks a primitive list and calls the draw operations.
class Renderer
{
public:
    // Virtual, so that a back end can be deleted through a Renderer pointer.
    virtual ~Renderer() = default;

    void render(double w, double h, const std::list<DrawingPrimitive *> &primitives);

    virtual void drawBegin(double w, double h) = 0;
    virtual void drawEnd() = 0;
    virtual void drawLine(double x, double y, double w, double h) = 0;
    virtual void drawBox(double x, double y, double w, double h) = 0;
    virtual void drawText(double x, double y, double size, const std::string &text,
                          HAlign halign) = 0;
    virtual void drawRing(double x, double y, double r, double w) = 0;
    virtual void drawHexagon(double x, double y, double h) = 0;
};

} // namespace plexbar
