/*
 * Computes zoom levels, scroll shifts, object extents, snap positions and popup placement from
 * plain values, and keeps no state between calls. The snap searches share one selection rule, so
 * the order in which they offer candidates decides ties. For a move, the results of the edge
 * search and the equal-spacing search are meant to be passed to chooseMoveSnap, which settles on
 * one position and on the guide line to draw. Lengths are handled in points and converted to
 * pixels by a scale.
 */
#include "canvas/CanvasMath.h"

#include "model/ModelObject.h"
#include "services/ScreenFit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vestra::canvas {

using model::Distance;

// The tolerance scales with the smaller magnitude, so zero equals only zero: 0 and 1e-20 count as
// different.
bool sameValue(double a, double b)
{
    return std::fabs(a - b) * 1000000000000.0 <= std::min(std::fabs(a), std::fabs(b));
}

int roundHalfAway(double v)
{
    return int(std::round(v));
}

namespace {

// Index of the ladder entry in [first, last] nearest to zoom; the larger
// entry wins a tie.
int nearestLevel(double zoom, int first, int last)
{
    int best = first;
    for (int i = first + 1; i <= last; ++i) {
        if (std::fabs(zoomLevels[i] - zoom) < std::fabs(zoomLevels[best] - zoom))
            best = i;
    }
    return best;
}

// Returns a double, so a large grid index is not forced into the range of int.
double roundToInteger(double v)
{
    return std::trunc(v < 0 ? v - 0.5 : v + 0.5);
}

} // namespace

// The search skips entry 0 so that the entry before the match exists. From 1.1 the nearest entry
// is 1 and the result 1.5; from 8 the match is 6, which leads back to 8.
double ladderZoomIn(double zoom)
{
    return zoomLevels[nearestLevel(zoom, 1, zoomLevelCount - 1) - 1];
}

double ladderZoomOut(double zoom)
{
    return zoomLevels[nearestLevel(zoom, 0, zoomLevelCount - 2) + 1];
}

double clampedZoom(double zoom)
{
    if (zoom > zoomMax)
        return zoomMax;
    if (zoom <= zoomMin)
        return zoomMin;
    return zoom;
}

double fitZoom(const QSize &viewport, double labelW, double labelH, double dpi)
{
    const double inf = std::numeric_limits<double>::infinity();
    // A side without length gives infinity, which leaves the decision to the other side. A 416 x
    // 316 viewport and a 200 x 100 point label give 2 and 3; at 96 dpi the smaller one becomes 2 *
    // 72 / 96 = 1.5.
    const double fx = labelW > 0 ? (viewport.width() - 16) / labelW : inf;
    const double fy = labelH > 0 ? (viewport.height() - 16) / labelH : inf;
    double fit = std::min(fx, fy) * 72.0 / dpi;
    // Written as a negation so that NaN ends at the upper limit too, as infinity does when both
    // sides are zero.
    if (!(fit <= zoomMax))
        fit = zoomMax;
    if (fit < zoomMin)
        fit = zoomMin;
    return fit;
}

QPoint zoomScrollDelta(const QPoint &pixel, double oldScale, double oldX0, double oldY0,
                       double newScale, double newX0, double newY0)
{
    // Goes back to label points with the old transform, then forward with the new one. With both
    // origins at 0 and the scale going from 1 to 2, pixel 100 moves to 200, so the shift is 100.
    const double px = pixel.x() / oldScale - oldX0;
    const double py = pixel.y() / oldScale - oldY0;
    const double nx = (px + newX0) * newScale;
    const double ny = (py + newY0) * newScale;
    return QPoint(roundHalfAway(nx - pixel.x()), roundHalfAway(ny - pixel.y()));
}

QSize minimumCanvasSize(double labelW, double labelH, double scale)
{
    return QSize(int(labelW * scale + 16), int(labelH * scale + 16));
}

Distance stepSize(Distance spacing, int subdivisions, double unitResolutionPoints)
{
    // Zero or negative subdivisions count as one, which avoids a division by zero. A spacing of 9
    // pt in 4 parts gives 2.25 pt.
    const double minor = spacing.pt() / std::max(1, subdivisions);
    return Distance::pt(minor > unitResolutionPoints ? minor : unitResolutionPoints);
}

AxisBounds horizontalBounds(const model::ModelObject *object)
{
    return axisBounds(object, true);
}

AxisBounds verticalBounds(const model::ModelObject *object)
{
    return axisBounds(object, false);
}

// The object must not be null. A negative size is put in order: a start of 10 with a width of -4
// gives 6, 8 and 10.
AxisBounds axisBounds(const model::ModelObject *object, bool xAxis)
{
    const Distance a = xAxis ? object->x0() : object->y0();
    const Distance b = a + (xAxis ? object->w() : object->h());
    const Distance lo = model::min(a, b);
    const Distance hi = model::max(a, b);
    return {lo, (lo + hi) / 2, hi};
}

AxisBounds unionBounds(const QList<model::ModelObject *> &objects, bool xAxis)
{
    if (objects.isEmpty())
        return {};
    AxisBounds u = axisBounds(objects.first(), xAxis);
    for (const model::ModelObject *object : objects) {
        const AxisBounds b = axisBounds(object, xAxis);
        u.min = model::min(u.min, b.min);
        u.max = model::max(u.max, b.max);
    }
    // Recomputed from the joined ends, since the centre taken from the first object no longer
    // applies.
    u.center = (u.min + u.max) / 2;
    return u;
}

// The best distance starts 1 pt beyond the tolerance, so a candidate exactly at the tolerance
// still passes the strict comparison. The result starts as the input value, which is what comes
// back when nothing is accepted.
BestCandidate::BestCandidate(Distance value, Distance tolerance)
    : mTolerance(tolerance), mBest(tolerance + Distance::pt(1)), mResult(value)
{
}

bool BestCandidate::offer(Distance distance, Distance result)
{
    // Rejected offers are counted too, so the winner is a position in the whole sequence of
    // offers; guideIndexAt relies on this to return a list index.
    const int index = mCount++;
    if (distance <= mTolerance && distance < mBest) {
        mBest = distance;
        mResult = result;
        mFound = true;
        mWinner = index;
        return true;
    }
    return false;
}

Distance nearestGridLine(Distance x, const GridAxis &axis)
{
    const double along = axis.reversed ? axis.extent - x.pt() : x.pt();
    const double n = roundToInteger((along - axis.offset) / axis.step);
    const double line = n * axis.step + axis.offset;
    return Distance::pt(axis.reversed ? axis.extent - line : line);
}

double gridOffset(bool fromCorner, double frameExtent, double step)
{
    // The remainder puts a line on the middle of the frame: extent 100 and step 30 give offset 20,
    // so lines fall on 20, 50 and 80.
    return fromCorner ? step : std::fmod(frameExtent / 2, step);
}

// A null grid or guide list switches that source off. A guide as near as the grid line loses,
// because the grid is offered first.
Distance snapToGridAndGuides(Distance x, const GridAxis *grid, const QList<Distance> *guides,
                             Distance tolerance)
{
    BestCandidate best(x, tolerance);
    if (grid && grid->step > 0) {
        const Distance line = nearestGridLine(x, *grid);
        best.offer(model::fabs(line - x), line);
    }
    if (guides) {
        for (Distance g : *guides)
            best.offer(model::fabs(g - x), g);
    }
    return best.result();
}

ProbeSnap snapProbes(Distance value, const QList<Distance> &probes, const QList<Distance> &targets,
                     Distance tolerance)
{
    ProbeSnap snap;
    BestCandidate best(value, tolerance);
    for (Distance p : probes) {
        for (Distance t : targets) {
            // Shifts the value by the gap between probe and target: value 10 with a probe at 14
            // and a target at 15 becomes 11.
            if (best.offer(model::fabs(t - p), value + (t - p)))
                snap.target = t;
        }
    }
    snap.result = best.result();
    snap.found = best.found();
    return snap;
}

SpacingSnap snapEqualSpacing(Distance v, Distance u, const AxisBounds &selection,
                             QList<AxisBounds> others, Distance tolerance)
{
    if (others.size() < 2)
        return {v, false};
    // Where the selection would start if the position went from u to v.
    const Distance movedMin = selection.min + (v - u);
    const Distance width = selection.max - selection.min;
    std::sort(others.begin(), others.end(),
              [](const AxisBounds &a, const AxisBounds &b) { return a.min < b.min; });
    BestCandidate best(v, tolerance);
    for (int i = 0; i + 1 < others.size(); ++i) {
        const AxisBounds &a = others.at(i);
        const AxisBounds &b = others.at(i + 1);
        const Distance gap = b.min - a.max;
        // Overlapping neighbours have a negative gap and are passed over. Between 0..10 and
        // 40..50, a selection 10 wide centres at a start of 20, so one starting at 18 is shifted
        // by 2.
        if (width <= gap) {
            const Distance s = a.max + (gap - width) / 2 - movedMin;
            best.offer(model::fabs(s), v + s);
        }
    }
    return {best.result(), best.found()};
}

MoveSnap chooseMoveSnap(Distance x, Distance previous, Distance selectionMin,
                        const ProbeSnap &edge, const SpacingSnap &spacing)
{
    MoveSnap snap;
    snap.result = x;
    bool takeSpacing = false;
    bool takeEdge = false;
    if (edge.found && spacing.found) {
        // Equal spacing wins only when it is strictly nearer; on a tie the edge snap is taken.
        takeSpacing = model::fabs(spacing.result - x) < model::fabs(edge.result - x);
        takeEdge = !takeSpacing;
    } else {
        takeEdge = edge.found;
        takeSpacing = spacing.found;
    }
    if (takeEdge) {
        snap.result = edge.result;
        snap.linePosition = edge.target;
    } else if (takeSpacing) {
        snap.result = spacing.result;
        // The selection's leading edge after the move: with previous 0, selection start 5 and
        // result 12, the line is at 17.
        snap.linePosition = spacing.result - previous + selectionMin;
    }
    // A snap that leaves x unchanged shows no line.
    snap.lineVisible = snap.result != x;
    return snap;
}

int guideIndexAt(const QList<Distance> &guides, Distance x, Distance tolerance)
{
    BestCandidate best(x, tolerance);
    for (Distance g : guides)
        best.offer(model::fabs(g - x), g);
    return best.winner();
}

void normalizeGuideList(QList<Distance> &guides, Distance limit)
{
    for (Distance &g : guides) {
        if (g < Distance())
            g = Distance();
        if (g > limit)
            g = limit;
    }
    // Sorting can reorder the list, so a guide index obtained earlier may then point to another
    // guide.
    std::sort(guides.begin(), guides.end());
}

QRect popupGeometry(const QRect &anchor, const QSize &size, const QRect &area)
{
    // QRect::bottom() is the last row inside the rectangle, hence the + 1 here and the - 1 when
    // the popup moves above: an anchor on rows 100 to 119 puts the popup's top at 120 or its
    // bottom at 99.
    QRect popup(QPoint(anchor.left(), anchor.bottom() + 1), size.boundedTo(area.size()));
    if (popup.bottom() > area.bottom()) {
        const int roomBelow = area.bottom() - anchor.bottom();
        const int roomAbove = anchor.top() - area.top();
        if (popup.height() <= roomAbove || roomAbove > roomBelow)
            popup.moveBottom(anchor.top() - 1);
    }
    return fitRectInto(popup, area);
}

} // namespace vestra::canvas
