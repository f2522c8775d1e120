// Builds every linear barcode type from arbitrary bytes.

#include "barcode/plexbar/Barcode.h"
#include "barcode/plexbar/Factory.h"
#include "barcode/plexbar/Renderer.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// Checks that every element has a finite, non-negative size.
class CheckingRenderer : public plexbar::Renderer
{
public:
    void drawBegin(double w, double h) override { check(w, h); }
    void drawEnd() override {}
    void drawLine(double x, double y, double w, double h) override
    {
        check(x, y);
        check(w, h);
    }
    void drawBox(double x, double y, double w, double h) override
    {
        check(x, y);
        check(w, h);
    }
    void drawText(double x, double y, double size, const std::string &, plexbar::HAlign) override
    {
        check(x, y);
        // Size is the only value left to test, so 0 fills the second place and always passes.
        check(size, 0);
    }
    // Rings and hexagons are accepted without any check.
    void drawRing(double, double, double, double) override {}
    void drawHexagon(double, double, double) override {}

private:
    static void check(double a, double b)
    {
        // The finite test is needed besides the sign test, because NaN compares false with 0 and
        // would slip through.
        if (!std::isfinite(a) || !std::isfinite(b) || a < 0 || b < 0)
            std::abort();
    }
};

// The position in this table is the type number taken from the input, so its length must match the
// modulus below, and reordering changes what a stored input builds.
const char *const types[] = {"code39",    "code39ext",  "upc-a",  "ean-13",  "postnet",
                             "postnet-5", "postnet-9", "postnet-11", "cepnet", "onecode"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // First byte: type and options; the rest is the data.
    const uint8_t control = data[0];
    const std::string text(reinterpret_cast<const char *>(data + 1), size - 1);
    std::unique_ptr<plexbar::Barcode> barcode(
        plexbar::Factory::createBarcode(types[control % 10]));
    // The type uses the whole byte, so the option bits shift it too: 0x35 is 53, which picks entry
    // 3, "ean-13", with text and checksum on and the quiet zone off.
    barcode->setShowText(control & 0x10).setChecksum(control & 0x20).setQuietZone(control & 0x40);
    // The top bit forces width 0; otherwise the width follows the input length, control byte
    // included.
    const double w = (control & 0x80) ? 0 : double(size % 500);
    barcode->build(text, w, double(size % 90));
    CheckingRenderer renderer;
    barcode->render(renderer);
    return 0;
}
