#pragma once

// Window-free geometry of the canvas's painting and handles: group colours
// and names, badge rectangles, grid line positions and the resize table.

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace vestra::canvas {

// Colour of a group's outline and badge; ungrouped objects get a grey.
QColor groupColor(int groupId);
// "Ungrouped", "Name (G3)" or "Group 4", translated.
QString groupDisplayName(int groupId, const QString &documentName);
// A group's badge for text of `textSize`, above the bounds or, when that
// would leave the label, inside them; in label points at `scale`.
QRectF badgeRect(const QRectF &bounds, const QSizeF &textSize, double scale);
// Whole-point positions of lines start + k × step below extent.
QList<int> gridLinePositions(double start, double step, double extent);
// Where the first grid line of an axis lies.
double gridStart(bool fromCorner, double frameExtent, double step);

// The size a handle drag asks for, from the pointer in the object's own
// coordinates; false for an unknown location.
bool requestedResize(int location, const QPointF &p, double w, double h, QSizeF *size);
// Shift of the origin that keeps the opposite side fixed once the object
// has taken the size (newW, newH).
QPointF resizeOriginShift(int location, const QPointF &p, double w, double h, double newW,
                          double newH);

} // namespace vestra::canvas
