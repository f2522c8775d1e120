#pragma once

// The frame shared by the thermal-printer export plugins: every page of a
// document is painted into an image at the printer's resolution, reduced to
// one bit per dot and handed to the language's page encoder; the encoded
// pages go one after the other into one command file.

#include "plugins-api/PluginInterfaces.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>

namespace orvo::rasterexport {

// Bytes of one bit row: one bit per dot, the leftmost dot in the top bit.
int rowBytes(int width);

// The bit rows of an image, one row at a time: a dot is dark (1) when its
// gray value, the toolkit's conversion to Format_Grayscale8, is below 128.
// 32-bit and gray images are read as they are, others converted once.
class BitRows
{
public:
    explicit BitRows(const QImage &image);
    int height() const { return mImage.height(); }
    int bytes() const { return mBytes; }
    // Writes row y's bytes() bytes to out; bits past the width are 0.
    void row(int y, uchar *out) const;

private:
    QImage mImage;
    int mBytes;
};

// Writes count bytes as upper-case hexadecimal digits, two per byte, high
// digit first; returns the position after them.
char *writeHex(char *out, const uchar *bytes, qsizetype count);

// Dark dots (gray below 128) as 1 bits, rows from the top, nothing between.
QByteArray encodeBitmapRows(const QImage &image);
// The rows for printers that take a 0 bit as a printed dot: every byte
// inverted, so the bits past the width in a row's last byte are paper too.
QByteArray encodeBitmapRowsInverted(const QImage &image);
// The same bytes as upper-case hexadecimal digits, two per byte.
QByteArray encodeBitmapHex(const QImage &image);

// The option values a page encoder may need, already clamped.
struct PageSettings
{
    int dpi = 203;
    double widthMm = 0.0;
    double heightMm = 0.0;
    double gapMm = 3.0;
    int density = 8;
    int speed = 4;
    int tone = 0;
    int darkness = 3;
};

struct Language
{
    QString prefix;       // "ZPL", "EPL", ... at the start of every message
    int maxSpeed = 5;     // upper bound of the "speed" option
    bool textMode = false; // line feeds become the platform's line ends
    std::function<QByteArray(const QImage &page, const PageSettings &settings)> encodePage;
};

// Reads the options of the settings record (defaults, clamps and the dpi
// fallback); the page size fields stay 0.
PageSettings readPageSettings(const orvo::plugins::ExportSettings &settings, int maxSpeed);

// Writes the whole document to outputPath in the language; false after one
// error message.
bool exportDocument(orvo::plugins::PluginContext *context, const Language &language,
                    const vestra::model::Model &document, const orvo::plugins::ExportSettings &settings,
                    const QString &outputPath);

} // namespace orvo::rasterexport
