#include "barcode/plexbar/QtRenderer.h"

#include <QCache>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace plexbar {

namespace {
const double FONT_SCALE = 0.75;
const double MIN_POINT_SIZE = 0.4;
// Laid-out texts kept by one renderer; a barcode shows a handful at a time.
const int TEXT_CACHE_SIZE = 16;

bool same(double a, double b)
{
    return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(a));
}

// One line of barcode text, shaped once.
struct TextLine
{
    QTextLayout layout;
    double advance = 0;
    double ascent = 0;
    double descent = 0;
};
} // namespace

struct QtRenderer::PrivateData
{
    QPainter *painter = nullptr;
    double dx = 0;
    double dy = 0;
    QColor color;
    // A pen and a brush of the colour, kept while it stays the same.
    QPen colorPen;
    QBrush colorBrush;
    // The painter's pen and brush at drawBegin, put back at drawEnd.
    QPen pen;
    QBrush brush;
    // Bars, stroked at drawEnd as one path per bar width: a rasteriser
    // without anti-aliasing snaps a stroke to whole dots and keeps its
    // width, where it would widen a filled bar by up to one dot.
    struct Bars
    {
        double width = 0;
        QPainterPath path;
    };
    // The groups in use are the first nBars; the rest keep their memory.
    std::vector<Bars> bars;
    size_t nBars = 0;
    // Boxes, filled in one call at drawEnd; touching boxes of one row are
    // joined.
    std::vector<QRectF> rects;

    double fontPointSize = -1;
    QFont font;
    QCache<QPair<QString, double>, TextLine> texts{TEXT_CACHE_SIZE};

    void addBar(double x, double y, double w, double h)
    {
        if (!(w > 0 && h > 0))
            return;
        const auto end = bars.begin() + std::ptrdiff_t(nBars);
        auto it = std::find_if(bars.begin(), end, [w](const Bars &b) { return same(b.width, w); });
        if (it == end) {
            if (nBars == bars.size())
                bars.emplace_back();
            it = bars.begin() + std::ptrdiff_t(nBars++);
            it->width = w;
            it->path.clear();
        }
        const double xMid = x + w / 2;
        it->path.moveTo(xMid, y);
        it->path.lineTo(xMid, y + h);
    }

    void addRect(double x, double y, double w, double h)
    {
        if (!(w > 0 && h > 0))
            return;
        if (!rects.empty()) {
            QRectF &last = rects.back();
            if (same(last.y(), y) && same(last.height(), h) && same(last.right(), x)) {
                last.setRight(x + w);
                return;
            }
        }
        rects.emplace_back(x, y, w, h);
    }

    // Joins each rectangle to one of the row above with the same sides (the
    // modules of a matrix symbol come row by row from the top, each row from
    // the left).
    void joinRows()
    {
        std::vector<size_t> open; // rectangles ending on the current row, left to right
        std::vector<size_t> next;
        size_t kept = 0;
        for (size_t i = 0; i < rects.size();) {
            size_t end = i;
            while (end < rects.size() && same(rects[end].y(), rects[i].y())
                   && same(rects[end].height(), rects[i].height()))
                ++end;
            next.clear();
            size_t k = 0;
            for (; i < end; ++i) {
                const QRectF r = rects[i];
                while (k < open.size() && rects[open[k]].left() < r.left() && !same(rects[open[k]].left(), r.left()))
                    ++k;
                if (k < open.size() && same(rects[open[k]].left(), r.left())
                    && same(rects[open[k]].right(), r.right())
                    && same(rects[open[k]].bottom(), r.top())) {
                    rects[open[k]].setBottom(r.bottom());
                    next.push_back(open[k]);
                    ++k;
                } else {
                    rects[kept] = r;
                    next.push_back(kept++);
                }
            }
            open.swap(next);
        }
        rects.resize(kept);
    }

    void flush()
    {
        if (rects.empty() && nBars == 0)
            return;
        // In the barcode's own coordinates: a print engine writes a transform
        // around the bars anyway, and bars written alike from label to label
        // compress faster.
        const QTransform transform = painter->transform();
        painter->translate(dx, dy);
        if (nBars > 0) {
            painter->setBrush(Qt::NoBrush);
            for (size_t i = 0; i < nBars; ++i) {
                painter->setPen(QPen(colorBrush, bars[i].width, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
                painter->drawPath(bars[i].path);
            }
            nBars = 0;
        }
        if (!rects.empty()) {
            joinRows();
            painter->setPen(Qt::NoPen);
            painter->setBrush(colorBrush);
            painter->drawRects(rects.data(), int(rects.size()));
            rects.clear();
        }
        painter->setTransform(transform);
    }

    const TextLine &textLine(const std::string &text, double pointSize)
    {
        const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        const QPair<QString, double> key(qtext, pointSize);
        if (const TextLine *line = texts.object(key))
            return *line;
        if (pointSize != fontPointSize) {
            font = QFont();
            font.setStyleHint(QFont::Monospace);
            font.setFamily(QStringLiteral("monospace"));
            font.setPointSizeF(pointSize);
            fontPointSize = pointSize;
        }
        auto *line = new TextLine;
        line->layout.setText(qtext);
        line->layout.setFont(font);
        line->layout.setCacheEnabled(true);
        line->layout.beginLayout();
        const QTextLine textLine = line->layout.createLine();
        line->layout.endLayout();
        // The line's advance and ascent are the font's for this text.
        line->advance = textLine.horizontalAdvance();
        line->ascent = textLine.ascent();
        line->descent = textLine.descent();
        texts.insert(key, line);
        return *texts.object(key);
    }
};

QtRenderer::QtRenderer() : d(std::make_unique<PrivateData>()) {}

QtRenderer::QtRenderer(QPainter *painter) : QtRenderer()
{
    d->painter = painter;
}

QtRenderer::~QtRenderer() = default;

QPainter *QtRenderer::painter() const
{
    return d->painter;
}

QtRenderer &QtRenderer::setPainter(QPainter *painter)
{
    d->painter = painter;
    return *this;
}

QtRenderer &QtRenderer::setOffset(double x, double y)
{
    d->dx = x;
    d->dy = y;
    return *this;
}

void QtRenderer::drawBegin(double, double)
{
    d->nBars = 0;
    d->rects.clear();
    if (!d->painter)
        return;
    d->pen = d->painter->pen();
    d->brush = d->painter->brush();
    if (d->pen.color() != d->color || d->colorBrush.style() == Qt::NoBrush) {
        d->color = d->pen.color();
        d->colorPen = QPen(d->color);
        d->colorBrush = QBrush(d->color);
    }
}

void QtRenderer::drawEnd()
{
    if (!d->painter)
        return;
    d->flush();
    d->painter->setPen(d->pen);
    d->painter->setBrush(d->brush);
}

void QtRenderer::drawLine(double x, double y, double w, double h)
{
    if (d->painter)
        d->addBar(x, y, w, h);
}

void QtRenderer::drawBox(double x, double y, double w, double h)
{
    if (d->painter)
        d->addRect(x, y, w, h);
}

namespace {
double pointSize(double size)
{
    return std::max(FONT_SCALE * size, MIN_POINT_SIZE);
}

// The top-left corner of a text line placed on (x, y) by its alignment.
QPointF textOrigin(double x, double y, double advance, double ascent, HAlign halign)
{
    if (halign == HAlignCenter)
        x -= advance / 2;
    else if (halign == HAlignRight)
        x -= advance;
    return QPointF(x, y - ascent);
}
} // namespace

void QtRenderer::drawText(double x, double y, double size, const std::string &text,
                          HAlign halign)
{
    if (!d->painter)
        return;
    const TextLine &line = d->textLine(text, pointSize(size));
    d->painter->setPen(d->colorPen);
    line.layout.draw(d->painter, textOrigin(x + d->dx, y + d->dy, line.advance, line.ascent, halign));
}

QRectF QtRenderer::textRect(double x, double y, double size, const std::string &text,
                            HAlign halign)
{
    const TextLine &line = d->textLine(text, pointSize(size));
    const QRectF rect(textOrigin(x, y, line.advance, line.ascent, halign),
                      QSizeF(line.advance, line.ascent + line.descent));
    const double overhang = 0.1 * size;
    return rect.adjusted(-overhang, -overhang, overhang, overhang);
}

void QtRenderer::drawRing(double x, double y, double r, double w)
{
    if (!d->painter)
        return;
    d->painter->setPen(QPen(QBrush(d->color), w, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    if (w == 0)
        d->painter->setBrush(d->colorBrush);
    else
        d->painter->setBrush(Qt::NoBrush);
    d->painter->drawEllipse(QRectF(x + d->dx - r, y + d->dy - r, 2 * r, 2 * r));
}

void QtRenderer::drawHexagon(double x, double y, double h)
{
    if (!d->painter)
        return;
    d->painter->setPen(Qt::NoPen);
    d->painter->setBrush(d->colorBrush);
    x += d->dx;
    y += d->dy;
    QPolygonF polygon;
    polygon << QPointF(x, y) << QPointF(x + 0.433 * h, y + 0.25 * h)
            << QPointF(x + 0.433 * h, y + 0.75 * h) << QPointF(x, y + h)
            << QPointF(x - 0.433 * h, y + 0.75 * h) << QPointF(x - 0.433 * h, y + 0.25 * h);
    d->painter->drawPolygon(polygon);
}

} // namespace plexbar
