#pragma once

// Cut lines in millimetres (x right, y down, origin at the page's top-left
// corner) and the order in which the cutter visits them.

#include <QList>
#include <QPointF>
#include <QString>

namespace vestra::model {
class Model;
}

namespace orvo::cutcontour {

struct CutPath
{
    QList<QPointF> points;
    QString kind = QStringLiteral("cut");
    bool closed = true;
};

// One closed path per subpath of the label outline at every label position;
// a positive offset (mm) moves the line into the label. Points nearer than
// the tolerance (points) to the last kept one are dropped.
QList<CutPath> labelCutPaths(const vestra::model::Model &document, double offsetMm, double tolerancePt);

// One closed box per visible object with a width and a height, at every label
// position of the sheet; a positive offset (mm) grows the box.
QList<CutPath> visibleObjectBoundingBoxCutPaths(const vestra::model::Model &document, double offsetMm);

// Four crosses (a horizontal, then a vertical bar each) centred at the margin
// from the page corners: top left, top right, bottom left, bottom right.
QList<CutPath> registrationMarkPaths(double pageWidthMm, double pageHeightMm, double sizeMm, double marginMm);

CutPath makeLinePath(const QPointF &from, const QPointF &to, const QString &kind);

// Non-cut paths first in their order, then the cut paths, greedily nearest
// first from (0, 0).
void optimizeCutOrder(QList<CutPath> &paths);

// HPGL rounding: half away from zero.
qint64 plotterUnits(double value);

} // namespace orvo::cutcontour
