#include "barcode/plexbar/QtRenderer.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <QTextLayout>

#include <algorithm>

namespace plexbar {

namespace {
const double FONT_SCALE = 0.75;
const double MIN_POINT_SIZE = 0.4;
} // namespace

struct QtRenderer::PrivateData
{
    QPainter *painter = nullptr;
    QColor color;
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

void QtRenderer::drawBegin(double, double)
{
    if (!d->painter)
        return;
    d->painter->save();
    d->color = d->painter->pen().color();
}

void QtRenderer::drawEnd()
{
    if (!d->painter)
        return;
    d->painter->restore();
}

void QtRenderer::drawLine(double x, double y, double w, double h)
{
    if (!d->painter)
        return;
    d->painter->setPen(QPen(QBrush(d->color), w, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
    const double xMid = x + w / 2;
    d->painter->drawLine(QPointF(xMid, y), QPointF(xMid, y + h));
}

void QtRenderer::drawBox(double x, double y, double w, double h)
{
    if (!d->painter)
        return;
    d->painter->setPen(Qt::NoPen);
    d->painter->setBrush(QBrush(d->color));
    d->painter->drawRect(QRectF(x, y, w, h));
}

void QtRenderer::drawText(double x, double y, double size, const std::string &text,
                          HAlign halign)
{
    if (!d->painter)
        return;
    d->painter->setPen(QPen(d->color));

    QFont font;
    font.setStyleHint(QFont::Monospace);
    font.setFamily("monospace");
    font.setPointSizeF(std::max(FONT_SCALE * size, MIN_POINT_SIZE));

    const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QFontMetricsF metrics(font);
    const double advance = metrics.horizontalAdvance(qtext);
    if (halign == HAlignCenter)
        x -= advance / 2;
    else if (halign == HAlignRight)
        x -= advance;
    y -= metrics.ascent();

    QTextLayout layout(qtext, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    layout.draw(d->painter, QPointF(x, y));
}

void QtRenderer::drawRing(double x, double y, double r, double w)
{
    if (!d->painter)
        return;
    d->painter->setPen(QPen(QBrush(d->color), w, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    if (w == 0)
        d->painter->setBrush(QBrush(d->color));
    else
        d->painter->setBrush(Qt::NoBrush);
    d->painter->drawEllipse(QRectF(x - r, y - r, 2 * r, 2 * r));
}

void QtRenderer::drawHexagon(double x, double y, double h)
{
    if (!d->painter)
        return;
    d->painter->setPen(Qt::NoPen);
    d->painter->setBrush(QBrush(d->color));
    QPolygonF polygon;
    polygon << QPointF(x, y) << QPointF(x + 0.433 * h, y + 0.25 * h)
            << QPointF(x + 0.433 * h, y + 0.75 * h) << QPointF(x, y + h)
            << QPointF(x - 0.433 * h, y + 0.75 * h) << QPointF(x - 0.433 * h, y + 0.25 * h);
    d->painter->drawPolygon(polygon);
}

} // namespace plexbar
