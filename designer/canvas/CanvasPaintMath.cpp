/*
 * Stateless arithmetic for painting the canvas and dragging its handles. gridStart gives the first
 * position from which gridLinePositions steps. In a resize, requestedResize turns the pointer into
 * a size, and resizeOriginShift takes the size finally applied, with the same location code, and
 * returns how far the origin moves.
 */
#include "canvas/CanvasPaintMath.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace vestra::canvas {

QColor groupColor(int groupId)
{
    if (groupId <= 0)
        return QColor(QStringLiteral("#c7d0d9"));
    // Ids 1, 2 and 7 give hues 70, 123 and 28 (388 wraps at 360). As 53 and 360 share no factor,
    // 360 consecutive ids get distinct hues.
    return QColor::fromHsv(int((qint64(groupId) * 53 + 17) % 360), 110, 214, 255);
}

QString groupDisplayName(int groupId, const QString &documentName)
{
    if (groupId < 1)
        return QCoreApplication::translate("vestra::LabelEditor", "Ungrouped");
    const QString name = documentName.trimmed();
    if (!name.isEmpty())
        return QCoreApplication::translate("vestra::LabelEditor", "%1 (G%2)").arg(name).arg(groupId);
    return QCoreApplication::translate("vestra::LabelEditor", "Group %1").arg(groupId);
}

QRectF badgeRect(const QRectF &bounds, const QSizeF &textSize, double scale)
{
    const double w = textSize.width() + 2 * 8 / scale;
    const double h = textSize.height() + 2 * 4 / scale;
    // With scale 2, text 10 high and bounds at 15, h is 14 and top is 15 - 14 - 5 = -4, so the
    // badge moves to 20.
    double top = bounds.top() - h - 10 / scale;
    if (top < 0)
        top = bounds.top() + 10 / scale;
    return QRectF(bounds.left(), top, w, h);
}

QList<int> gridLinePositions(double start, double step, double extent)
{
    QList<int> lines;
    // The negated test refuses NaN as well as zero, which would never end the loop.
    if (!(step > 0))
        return lines;
    for (double x = start; x < extent; x += step)
        lines.append(int(x));
    return lines;
}

double gridStart(bool fromCorner, double frameExtent, double step)
{
    return fromCorner ? step : std::fmod(frameExtent / 2, step);
}

bool requestedResize(int location, const QPointF &p, double w, double h, QSizeF *size)
{
    const double left = std::max(w - p.x(), 0.0);
    const double right = std::max(p.x(), 0.0);
    const double top = std::max(h - p.y(), 0.0);
    const double bottom = std::max(p.y(), 0.0);
    switch (location) {
    case 1: *size = QSizeF(left, top); return true;
    case 2: *size = QSizeF(w, top); return true;
    case 3: *size = QSizeF(right, top); return true;
    case 4: *size = QSizeF(right, h); return true;
    case 5: *size = QSizeF(right, bottom); return true;
    case 6: *size = QSizeF(w, bottom); return true;
    case 7: *size = QSizeF(left, bottom); return true;
    case 8: *size = QSizeF(left, h); return true;
    case 9: *size = QSizeF(w - p.x(), h - p.y()); return true;
    case 10: *size = QSizeF(p.x(), p.y()); return true;
    default: return false;
    }
}

QPointF resizeOriginShift(int location, const QPointF &p, double w, double h, double newW,
                          double newH)
{
    switch (location) {
    // Dragging the left edge of a 100 wide object to x = 20 asks for width 80, so the origin moves
    // by 20.
    case 1: return QPointF(w - newW, h - newH);
    case 2:
    case 3: return QPointF(0, h - newH);
    case 7:
    case 8: return QPointF(w - newW, 0);
    case 9: return p;
    default: return QPointF(0, 0);
    }
}

} // namespace vestra::canvas
