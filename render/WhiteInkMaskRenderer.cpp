#include "render/WhiteInkMaskRenderer.h"

#include "merge/Record.h"
#include "model/Model.h"
#include "model/ModelObject.h"
#include "model/Variables.h"
#include "model/WhiteInkSettings.h"
#include "render/LabelLayer.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace vestra::model {

namespace {

constexpr double pointsPerMm = 2.83464566929;

struct MaxOp
{
    static constexpr uchar pad = 0;
    static uchar apply(uchar a, uchar b) { return a > b ? a : b; }
};

struct MinOp
{
    static constexpr uchar pad = 255;
    static uchar apply(uchar a, uchar b) { return a < b ? a : b; }
};

// Sliding-window max/min over blocks of the window's width (van Herk /
// Gil-Werman): a prefix and a suffix pass per block, then one combine per
// output, so the cost per element does not grow with the radius. Values
// outside the line are the operation's neutral pad, which is the same as
// cutting the window off at the ends.
//
// Horizontal pass: one row at a time through a padded line buffer.
template<typename Op>
void rowPass(const QImage &src, QImage &dst, int r)
{
    const int w = src.width();
    const int window = 2 * r + 1;
    const int padded = ((w + 2 * r + window - 1) / window) * window;
    const auto length = size_t(padded);
    std::vector<uchar> line(length, Op::pad);
    std::vector<uchar> g(length);
    std::vector<uchar> h(length);
    for (int y = 0; y < src.height(); ++y) {
        const uchar *in = src.constScanLine(y);
        std::copy(in, in + w, line.begin() + r);
        for (int start = 0; start < padded; start += window) {
            const int end = start + window;
            g[size_t(start)] = line[size_t(start)];
            for (int p = start + 1; p < end; ++p)
                g[size_t(p)] = Op::apply(g[size_t(p - 1)], line[size_t(p)]);
            h[size_t(end - 1)] = line[size_t(end - 1)];
            for (int p = end - 2; p >= start; --p)
                h[size_t(p)] = Op::apply(h[size_t(p + 1)], line[size_t(p)]);
        }
        uchar *out = dst.scanLine(y);
        for (int x = 0; x < w; ++x)
            out[x] = Op::apply(h[size_t(x)], g[size_t(x + 2 * r)]);
    }
}

// Vertical pass: the same over whole rows, so every inner loop runs along a
// row and memory is read in order. Only the blocks an output row needs are
// kept: its own suffix block and the prefix blocks of its own and the next.
template<typename Op>
void columnPass(const QImage &src, QImage &dst, int r)
{
    const int w = src.width();
    const int hgt = src.height();
    const int window = 2 * r + 1;
    const auto rowLength = size_t(w);
    const std::vector<uchar> padRow(rowLength, Op::pad);
    auto srcRow = [&](int p) -> const uchar * {
        const int y = p - r;
        return (y < 0 || y >= hgt) ? padRow.data() : src.constScanLine(y);
    };
    const size_t blockSize = size_t(window) * rowLength;
    std::vector<uchar> gThis(blockSize);
    std::vector<uchar> gNext(blockSize);
    std::vector<uchar> hThis(blockSize);

    auto fillPrefix = [&](int block, std::vector<uchar> &g) {
        for (int i = 0; i < window; ++i) {
            const uchar *in = srcRow(block * window + i);
            uchar *gi = g.data() + size_t(i) * rowLength;
            if (i == 0) {
                std::copy(in, in + w, gi);
            } else {
                const uchar *prev = gi - w;
                for (int x = 0; x < w; ++x)
                    gi[x] = Op::apply(prev[x], in[x]);
            }
        }
    };
    auto fillSuffix = [&](int block) {
        for (int i = window - 1; i >= 0; --i) {
            const uchar *in = srcRow(block * window + i);
            uchar *hi = hThis.data() + size_t(i) * rowLength;
            if (i == window - 1) {
                std::copy(in, in + w, hi);
            } else {
                const uchar *next = hi + w;
                for (int x = 0; x < w; ++x)
                    hi[x] = Op::apply(next[x], in[x]);
            }
        }
    };

    // Output row y takes the padded rows y .. y + 2r: the suffix at y and the
    // prefix at y + 2r, which lies in y's block or the next one.
    fillPrefix(0, gThis);
    for (int block = 0; block * window < hgt; ++block) {
        fillSuffix(block);
        fillPrefix(block + 1, gNext);
        const int first = block * window;
        const int last = std::min(hgt, first + window);
        for (int y = first; y < last; ++y) {
            const int i = y - first;
            const int j = i + 2 * r;
            const uchar *hy = hThis.data() + size_t(i) * rowLength;
            const uchar *gy = j < window ? gThis.data() + size_t(j) * rowLength
                                         : gNext.data() + size_t(j - window) * rowLength;
            uchar *out = dst.scanLine(y);
            for (int x = 0; x < w; ++x)
                out[x] = Op::apply(hy[x], gy[x]);
        }
        std::swap(gThis, gNext);
    }
}

// The smallest rectangle holding every pixel with alpha of a premultiplied
// layer, or an empty rectangle.
QRect paintedRect(const QImage &layer)
{
    const int w = layer.width();
    int left = w, right = -1, top = -1, bottom = -1;
    for (int y = 0; y < layer.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(layer.constScanLine(y));
        int x = 0;
        while (x < w && qAlpha(row[x]) == 0)
            ++x;
        if (x == w)
            continue;
        int last = w - 1;
        while (qAlpha(row[last]) == 0)
            --last;
        left = std::min(left, x);
        right = std::max(right, last);
        if (top < 0)
            top = y;
        bottom = y;
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

template<typename Op>
QImage morph(const QImage &image, int radius)
{
    QImage src = image.format() == QImage::Format_Grayscale8
                     ? image
                     : image.convertToFormat(QImage::Format_Grayscale8);
    if (radius <= 0 || src.isNull())
        return src.copy();
    // A radius reaching past the far end covers the whole line either way.
    const int rx = std::min(radius, src.width() - 1);
    const int ry = std::min(radius, src.height() - 1);
    QImage rows = rx > 0 ? QImage(src.size(), QImage::Format_Grayscale8) : src.copy();
    if (rows.isNull())
        return QImage();
    if (rx > 0)
        rowPass<Op>(src, rows, rx);
    if (ry == 0)
        return rows;
    QImage result(src.size(), QImage::Format_Grayscale8);
    if (result.isNull())
        return QImage();
    columnPass<Op>(rows, result, ry);
    return result;
}

} // namespace

QImage WhiteInkMaskRenderer::dilate(const QImage &image, int radius)
{
    return morph<MaxOp>(image, radius);
}

QImage WhiteInkMaskRenderer::erode(const QImage &image, int radius)
{
    return morph<MinOp>(image, radius);
}

QImage WhiteInkMaskRenderer::renderLabelMask(const Model &model, const QSizeF &labelSizeMm,
                                             int dpi)
{
    if (!(labelSizeMm.width() > 0.0) || !(labelSizeMm.height() > 0.0) || dpi <= 0)
        return QImage();

    const QSize size = labellayer::plateSize(labelSizeMm.width(), labelSizeMm.height(), dpi);
    QImage mask(size, QImage::Format_Grayscale8);
    if (mask.isNull())
        return QImage();
    mask.fill(0);
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    if (layer.isNull())
        return QImage();
    layer.fill(Qt::transparent);

    const merge::Record record;
    const Variables variables(*model.constVariables());

    for (const ModelObject *object : model.objectList()) {
        const WhiteInkSettings white = object->whiteInkSettings();
        if (!white.printInWhite && !white.useAsWhiteMask && !white.generateUnderprint
            && !white.excludeUnderprint)
            continue;

        // One transparent layer serves every object: after an object is taken
        // out, only the area it painted is cleared again.
        {
            QPainter painter(&layer);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.scale(dpi / 72.0, dpi / 72.0);
            object->draw(&painter, false, record, variables);
        }
        const QRect painted = paintedRect(layer);
        if (painted.isEmpty())
            continue;
        const double spreadMm = white.spread.pt() / pointsPerMm;
        const double chokeMm = white.choke.pt() / pointsPerMm;
        const int spreadPx = spreadMm > 0.0 ? labellayer::pixelsFromMm(spreadMm, dpi) : 0;
        const int chokePx = chokeMm > 0.0 ? labellayer::pixelsFromMm(chokeMm, dpi) : 0;

        // Outside the painted area the coverage is 0 and stays 0 under spread
        // and choke, so only that area plus the reach of both passes is used.
        const int reach = std::max(spreadPx, 0) + std::max(chokePx, 0) + 1;
        const QRect area = painted.adjusted(-reach, -reach, reach, reach) & layer.rect();
        QImage part(area.size(), QImage::Format_Grayscale8);
        if (part.isNull())
            return QImage();
        for (int y = 0; y < area.height(); ++y) {
            const auto *in =
                reinterpret_cast<const QRgb *>(layer.constScanLine(area.top() + y)) + area.left();
            uchar *out = part.scanLine(y);
            for (int x = 0; x < area.width(); ++x)
                out[x] = uchar(qAlpha(in[x]));
        }
        for (int y = painted.top(); y <= painted.bottom(); ++y) {
            auto *row = reinterpret_cast<QRgb *>(layer.scanLine(y));
            std::fill(row + painted.left(), row + painted.right() + 1, QRgb(0));
        }
        if (spreadMm > 0.0)
            part = dilate(part, spreadPx);
        if (chokeMm > 0.0)
            part = erode(part, chokePx);

        const double density = std::clamp(white.densityPercent, 0.0, 100.0);
        uchar scaled[256];
        for (int v = 0; v < 256; ++v)
            scaled[v] = uchar(std::lround(v * density / 100.0));
        for (int y = 0; y < area.height(); ++y) {
            const uchar *in = part.constScanLine(y);
            uchar *out = mask.scanLine(area.top() + y) + area.left();
            for (int x = 0; x < area.width(); ++x) {
                if (white.excludeUnderprint) {
                    if (in[x] != 0)
                        out[x] = 0;
                } else if (out[x] < scaled[in[x]]) {
                    out[x] = scaled[in[x]];
                }
            }
        }
    }
    return mask;
}

} // namespace vestra::model
