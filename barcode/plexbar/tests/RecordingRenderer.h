/*
 * Captures a barcode's drawing as plain data, so tests can check geometry and text without
 * painting. record() lets the barcode render into a new recorder, whose overridden operations
 * append to one list in the order they are called; ofKind() then filters that list.
 */
#pragma once

#include "barcode/plexbar/Barcode.h"
#include "barcode/plexbar/Renderer.h"

#include <string>
#include <vector>

namespace plexbar::test {

// Records every draw call of a render as one item.
struct DrawCall
{
    std::string kind;
    double x = 0;
    double y = 0;
    // A hexagon stores its h here and leaves b at 0.
    double a = 0; // w, size or r
    double b = 0; // h or w
    std::string text;
    HAlign halign = HAlignCenter;
};

class RecordingRenderer : public Renderer
{
public:
    std::vector<DrawCall> calls;
    // Negative until drawBegin() runs, which tells an unused recorder from a barcode of zero size.
    double beginW = -1;
    double beginH = -1;

    std::vector<DrawCall> ofKind(const std::string &kind) const
    {
        // Returns copies in drawing order, so front() is the first one drawn, and
        // record(barcode).ofKind("box") stays usable after the temporary recorder is gone.
        std::vector<DrawCall> result;
        for (const DrawCall &call : calls) {
            if (call.kind == kind)
                result.push_back(call);
        }
        return result;
    }

    void drawBegin(double w, double h) override
    {
        beginW = w;
        beginH = h;
        calls.push_back({"begin", 0, 0, w, h, {}, HAlignCenter});
    }
    void drawEnd() override { calls.push_back({"end", 0, 0, 0, 0, {}, HAlignCenter}); }
    void drawLine(double x, double y, double w, double h) override
    {
        calls.push_back({"line", x, y, w, h, {}, HAlignCenter});
    }
    void drawBox(double x, double y, double w, double h) override
    {
        calls.push_back({"box", x, y, w, h, {}, HAlignCenter});
    }
    void drawText(double x, double y, double size, const std::string &text,
                  HAlign halign) override
    {
        calls.push_back({"text", x, y, size, 0, text, halign});
    }
    void drawRing(double x, double y, double r, double w) override
    {
        calls.push_back({"ring", x, y, r, w, {}, HAlignCenter});
    }
    void drawHexagon(double x, double y, double h) override
    {
        calls.push_back({"hexagon", x, y, h, 0, {}, HAlignCenter});
    }
};

// Renders a built barcode into a fresh recorder.
inline RecordingRenderer record(const Barcode &barcode)
{
    RecordingRenderer renderer;
    barcode.render(renderer);
    return renderer;
}

} // namespace plexbar::test
