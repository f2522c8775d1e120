// Encodes and renders EAN-13 and DataMatrix symbols of mixed data and prints
// symbols per second for each.

#include "barcode/plexbar/Barcode.h"
#include "barcode/plexbar/Factory.h"
#include "barcode/plexbar/QtRenderer.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <memory>
#include <string>

namespace {

// Encodes and draws count symbols made by makeData; returns symbols per second.
template <typename MakeData>
double run(const char *type, int count, MakeData makeData, QImage image)
{
    // One barcode object serves all count symbols and is created before the timer starts, so the
    // rate covers building and drawing but not the factory.
    std::unique_ptr<plexbar::Barcode> barcode(plexbar::Factory::createBarcode(type));
    QElapsedTimer timer;
    timer.start();
    int valid = 0;
    for (int i = 0; i < count; ++i) {
        barcode->build(makeData(i), 0, 0);
        valid += barcode->isDataValid();
        QPainter painter(&image);
        // The same image takes every symbol, so the fill wipes the one before; it comes before the
        // scaling and thus works in image pixels.
        painter.fillRect(image.rect(), Qt::white);
        painter.scale(2, 2);
        painter.setPen(Qt::black);
        plexbar::QtRenderer renderer(&painter);
        barcode->render(renderer);
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    // Invalid symbols stay in the returned rate and are only reported on stderr.
    if (valid != count)
        std::fprintf(stderr, "%s: %d of %d symbols were invalid\n", type, count - valid, count);
    return count / seconds;
}

// The digits depend on the seed alone, so every run encodes the same data. The unsigned arithmetic
// wraps by design, and the digit is taken from bit 16 upwards because the low bits of such a
// generator repeat after short periods.
std::string digits(unsigned seed, int n)
{
    std::string s(size_t(n), '0');
    for (int i = 0; i < n; ++i) {
        seed = seed * 1103515245u + 12345u;
        s[size_t(i)] = char('0' + (seed >> 16) % 10);
    }
    return s;
}

// Mixed DataMatrix data: digits, text and UTF-8, from a few bytes to about 1500.
std::string matrixData(int i)
{
    static const int lengths[] = {4, 12, 30, 60, 120, 250, 500, 1000, 1500};
    const int n = lengths[i % 9];
    std::string s = digits(unsigned(i), n);
    // Positions 0, 7, 14 and so on are overwritten: k = 7 gives 'H', k = 28 gives 'C'. Since 9 is
    // a multiple of 3, the 0xC3 bytes always fall on the lengths 4, 60 and 500.
    for (int k = 0; k < n; k += 7)
        s[size_t(k)] = (i % 3 == 0) ? char(0xC3) : char('A' + k % 26);
    return s;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int eanCount = 100000;
    const int matrixCount = 10000;
    const double ean = run("ean-13", eanCount,
                           [](int i) { return digits(unsigned(i) * 7919u, 12); },
                           QImage(170, 110, QImage::Format_RGB32));
    std::printf("EAN-13:     %d symbols, %.0f symbols/s\n", eanCount, ean);
    const double matrix = run("datamatrix", matrixCount, matrixData,
                              QImage(330, 330, QImage::Format_RGB32));
    std::printf("DataMatrix: %d symbols, %.0f symbols/s\n", matrixCount, matrix);
    return 0;
}
