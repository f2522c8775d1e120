#pragma once

// Window-free arithmetic of the label canvas: the zoom ladder and fit, the
// scroll shift that keeps a point under the pointer, the nudge step, the
// snap searches and the guide lists.

#include "model/Distance.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace vestra {
namespace model {
class ModelObject;
}

// Zoom ladder, largest first; its ends are the zoom limits.
inline constexpr double zoomLevels[] = {8, 6, 4, 3, 2, 1.5, 1, 0.75, 0.67, 0.5, 0.33};
inline constexpr int zoomLevelCount = int(sizeof(zoomLevels) / sizeof(zoomLevels[0]));
inline constexpr double zoomMax = 8;
inline constexpr double zoomMin = 0.33;

namespace canvas {

// Relative floating-point equality (|a − b| × 10^12 ≤ min(|a|, |b|)).
bool sameValue(double a, double b);
// Rounds half away from zero.
int roundHalfAway(double v);

// One step up or down the ladder from the nearest entry.
double ladderZoomIn(double zoom);
double ladderZoomOut(double zoom);
// Zoom that fits a label into a viewport with 8 pixels around it, clamped.
double fitZoom(const QSize &viewport, double labelW, double labelH, double dpi);
// The product of zoom and factor held within the limits.
double clampedZoom(double zoom);
// Scroll-bar shift that keeps the label point under `pixel` in place when
// the transform changes from (oldScale, oldOrigin) to (newScale, newOrigin).
QPoint zoomScrollDelta(const QPoint &pixel, double oldScale, double oldX0, double oldY0,
                       double newScale, double newX0, double newY0);
// Smallest pixel size of a label at a scale, with 8 pixels around it.
QSize minimumCanvasSize(double labelW, double labelH, double scale);
// Arrow-key nudge: the minor grid step, at least one display step.
model::Distance stepSize(model::Distance spacing, int subdivisions, double unitResolutionPoints);

// Extent of an object along one axis.
struct AxisBounds
{
    model::Distance min;
    model::Distance center;
    model::Distance max;
};
AxisBounds horizontalBounds(const model::ModelObject *object);
AxisBounds verticalBounds(const model::ModelObject *object);
AxisBounds axisBounds(const model::ModelObject *object, bool xAxis);
AxisBounds unionBounds(const QList<model::ModelObject *> &objects, bool xAxis);

// The best-candidate rule: a candidate within the tolerance wins when it is
// strictly nearer than every earlier one.
class BestCandidate
{
public:
    BestCandidate(model::Distance value, model::Distance tolerance);
    bool offer(model::Distance distance, model::Distance result);
    model::Distance result() const { return mResult; }
    bool found() const { return mFound; }
    int winner() const { return mWinner; }

private:
    model::Distance mTolerance;
    model::Distance mBest;
    model::Distance mResult;
    bool mFound = false;
    int mCount = 0;
    int mWinner = -1;
};

// Grid lines of one axis: positions offset + n × step, or, on a reversed
// axis (a rotated label's y), extent − (offset + n × step).
struct GridAxis
{
    double step = 0;
    double offset = 0;
    bool reversed = false;
    double extent = 0;
};
// The grid line nearest to x (halves away from zero).
model::Distance nearestGridLine(model::Distance x, const GridAxis &axis);
// Grid offset of one frame axis: one step from the corner, or centred.
double gridOffset(bool fromCorner, double frameExtent, double step);

// Grid, then guides, in that order under the best-candidate rule.
model::Distance snapToGridAndGuides(model::Distance x, const GridAxis *grid,
                                    const QList<model::Distance> *guides,
                                    model::Distance tolerance);

struct ProbeSnap
{
    model::Distance result;
    bool found = false;
    model::Distance target;
};
// Brings the nearest probe onto a target within the tolerance.
ProbeSnap snapProbes(model::Distance value, const QList<model::Distance> &probes,
                     const QList<model::Distance> &targets, model::Distance tolerance);

struct SpacingSnap
{
    model::Distance result;
    bool found = false;
};
// Centres the moved selection in a gap between neighbouring objects.
SpacingSnap snapEqualSpacing(model::Distance v, model::Distance u, const AxisBounds &selection,
                             QList<AxisBounds> others, model::Distance tolerance);

struct MoveSnap
{
    model::Distance result;
    bool lineVisible = false;
    model::Distance linePosition;
};
// Picks between an edge snap and an equal-spacing snap of a move.
MoveSnap chooseMoveSnap(model::Distance x, model::Distance previous, model::Distance selectionMin,
                        const ProbeSnap &edge, const SpacingSnap &spacing);

// Index of the guide in reach of x, or −1.
int guideIndexAt(const QList<model::Distance> &guides, model::Distance x,
                 model::Distance tolerance);
// Clamps every guide into [0, limit] and sorts them.
void normalizeGuideList(QList<model::Distance> &guides, model::Distance limit);

// Where a popup of `size` opens under a button at `anchor` (both in screen
// coordinates) on a screen whose free area is `area`: below the button's
// left edge when it fits there, else above the button, else where there is
// more room; moved left rather than past the right edge; never larger than
// the area or outside it.
QRect popupGeometry(const QRect &anchor, const QSize &size, const QRect &area);

} // namespace canvas
} // namespace vestra
