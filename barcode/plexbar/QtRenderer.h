#pragma once

#include "barcode/plexbar/Renderer.h"

#include <memory>

class QPainter;
class QRectF;

namespace plexbar {

// Draws a barcode with a QPainter in the painter's current coordinates and pen colour.
class QtRenderer : public Renderer
{
public:
    QtRenderer();
    explicit QtRenderer(QPainter *painter);
    ~QtRenderer() override;

    QtRenderer(const QtRenderer &) = delete;
    QtRenderer &operator=(const QtRenderer &) = delete;

    QPainter *painter() const;
    QtRenderer &setPainter(QPainter *painter);
    // Draws shifted by (x, y) in the painter's coordinates.
    QtRenderer &setOffset(double x, double y);

    void drawBegin(double w, double h) override;
    void drawEnd() override;
    void drawLine(double x, double y, double w, double h) override;
    void drawBox(double x, double y, double w, double h) override;
    void drawText(double x, double y, double size, const std::string &text,
                  HAlign halign) override;
    void drawRing(double x, double y, double r, double w) override;
    void drawHexagon(double x, double y, double h) override;

    // Where drawText would draw the text, unshifted: the line's full height
    // and advance, widened by a tenth of the size for glyphs that overhang
    // their cell.
    QRectF textRect(double x, double y, double size, const std::string &text, HAlign halign);

private:
    struct PrivateData;
    std::unique_ptr<PrivateData> d;
};

} // namespace plexbar
