// Builds and renders DataMatrix symbols from arbitrary bytes.

#include "barcode/plexbar/Barcode.h"
#include "barcode/plexbar/BarcodeDataMatrix.h"
#include "barcode/plexbar/Factory.h"
#include "barcode/plexbar/Renderer.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// Counts boxes and checks that they lie inside the symbol.
class CheckingRenderer : public plexbar::Renderer
{
public:
    // Symbol size as announced by drawBegin; drawBox measures against it, so drawBegin has to come
    // before the first box.
    double w = 0;
    double h = 0;
    void drawBegin(double width, double height) override
    {
        w = width;
        h = height;
    }
    void drawEnd() override {}
    void drawLine(double, double, double, double) override { std::abort(); }
    void drawBox(double x, double y, double bw, double bh) override
    {
        // The tolerance absorbs rounding in the sums at the right and bottom edges; the left and
        // top edges get none.
        if (x < 0 || y < 0 || x + bw > w + 1e-6 || y + bh > h + 1e-6)
            std::abort();
    }
    void drawText(double, double, double, const std::string &, plexbar::HAlign) override
    {
        // Text aborts like lines, rings and hexagons do: a symbol may consist of boxes only.
        std::abort();
    }
    void drawRing(double, double, double, double) override { std::abort(); }
    void drawHexagon(double, double, double) override { std::abort(); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    std::unique_ptr<plexbar::Barcode> barcode(plexbar::Factory::createBarcode("datamatrix"));
    // The input length alone sets the options: 302 bytes give a quiet zone, width 2 and height
    // 132.
    barcode->setQuietZone(size % 2 == 0);
    barcode->build(text, double(size % 300), double(size % 170));
    // An empty codeword list means the text cannot be encoded, and validity must agree with that.
    // Empty text is exempt.
    const bool fits = !plexbar::BarcodeDataMatrix::dataCodewords(text).empty();
    if (!text.empty() && barcode->isDataValid() != fits)
        std::abort();
    CheckingRenderer renderer;
    barcode->render(renderer);
    return 0;
}
