/*
 * Turns a label document into cutter polylines in millimetres. The model works in points, so
 * coordinates are divided by 72/25.4 as they are stored. Label outlines and object boxes are built
 * once in label coordinates and then repeated at each origin of frame "0", while registration
 * crosses are laid out straight in page millimetres. optimizeCutOrder can then sort a mixed list,
 * telling cuts from marks by the kind string alone.
 */
#include "plugins/export_cut_contour/CutPaths.h"

#include "model/Frame.h"
#include "model/Model.h"
#include "model/ModelObject.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include <cmath>
#include <limits>

namespace orvo::cutcontour {

namespace {

// This rounded factor only scales the outline offset; everything else uses the exact quotient
// below.
constexpr double PointsPerMm = 2.83464566929;
constexpr double PointsPerMmExact = 72.0 / 25.4;

} // namespace

QList<CutPath> labelCutPaths(const vestra::model::Model &document, double offsetMm, double tolerancePt)
{
    QList<CutPath> paths;
    const vestra::model::Frame *frame = document.frame(QStringLiteral("0"));
    if (!frame)
        return paths;

    QPainterPath outline = frame->path();
    // A positive offset becomes a positive inset on both axes and a negative one moves the line
    // outwards.
    if (std::abs(offsetMm) > 1e-12) {
        const vestra::model::Distance inset = vestra::model::Distance::pt(offsetMm * PointsPerMm);
        outline = frame->marginPath(inset, inset);
    }

    for (const vestra::model::Point &origin : frame->getOrigins()) {
        const QPainterPath moved = outline.translated(origin.x().pt(), origin.y().pt());
        // Curves are flattened to straight segments here, and a hole comes out as a polygon of its
        // own.
        for (const QPolygonF &polygon : moved.toSubpathPolygons()) {
            if (polygon.size() < 2)
                continue;
            CutPath path;
            QPointF last = polygon.first();
            path.points.append(last / PointsPerMmExact);
            for (qsizetype i = 1; i < polygon.size(); ++i) {
                const QPointF point = polygon.at(i);
                // Distance is measured from the last kept point, so small steps add up: with
                // tolerance 0.05, points at 0, 0.03 and 0.06 keep 0 and 0.06. The test is strict,
                // so tolerance 0 drops nothing.
                if (std::hypot(point.x() - last.x(), point.y() - last.y()) < tolerancePt)
                    continue;
                last = point;
                path.points.append(point / PointsPerMmExact);
            }
            if (path.points.size() > 1)
                paths.append(path);
        }
    }
    return paths;
}

QList<CutPath> visibleObjectBoundingBoxCutPaths(const vestra::model::Model &document, double offsetMm)
{
    QList<CutPath> boxes;
    const double d = offsetMm * PointsPerMmExact;
    for (const vestra::model::ModelObject *object : document.objectList()) {
        if (!object || !object->isVisible())
            continue;
        const double w = object->w().pt();
        const double h = object->h().pt();
        // The negated comparisons reject NaN sizes as well as zero and negative ones.
        if (!(w > 0.0) || !(h > 0.0))
            continue;
        CutPath box;
        // The offset is applied before the object's matrix, so it turns and scales with the
        // object.
        const QPointF corners[] = {{-d, -d}, {w + d, -d}, {w + d, h + d}, {-d, h + d}};
        for (const QPointF &corner : corners) {
            const QPointF mapped = object->matrix().map(corner) + QPointF(object->x0().pt(), object->y0().pt());
            box.points.append(mapped / PointsPerMmExact);
        }
        boxes.append(box);
    }

    // The boxes are label coordinates: place them at every label of the sheet.
    QList<CutPath> placed;
    const vestra::model::Frame *frame = document.frame(QStringLiteral("0"));
    if (!frame)
        return placed;
    for (const vestra::model::Point &origin : frame->getOrigins()) {
        const QPointF shift(origin.x().pt() / PointsPerMmExact, origin.y().pt() / PointsPerMmExact);
        // A copy per label keeps the shifts from adding up.
        for (CutPath box : std::as_const(boxes)) {
            for (QPointF &point : box.points)
                point += shift;
            placed.append(box);
        }
    }
    return placed;
}

QList<CutPath> registrationMarkPaths(double pageWidthMm, double pageHeightMm, double sizeMm, double marginMm)
{
    const double m = marginMm;
    const double h = sizeMm * 0.5;
    const QPointF centres[] = {{m, m}, {pageWidthMm - m, m}, {m, pageHeightMm - m}, {pageWidthMm - m, pageHeightMm - m}};
    QList<CutPath> marks;
    const QString kind = QStringLiteral("registration-mark");
    for (const QPointF &c : centres) {
        marks.append(makeLinePath(QPointF(c.x() - h, c.y()), QPointF(c.x() + h, c.y()), kind));
        marks.append(makeLinePath(QPointF(c.x(), c.y() - h), QPointF(c.x(), c.y() + h), kind));
    }
    return marks;
}

CutPath makeLinePath(const QPointF &from, const QPointF &to, const QString &kind)
{
    CutPath path;
    path.points = {from, to};
    path.kind = kind;
    path.closed = false;
    return path;
}

void optimizeCutOrder(QList<CutPath> &paths)
{
    QList<CutPath> ordered;
    QList<CutPath> remaining;
    for (CutPath &path : paths) {
        if (path.kind == QLatin1String("cut"))
            remaining.append(std::move(path));
        else
            ordered.append(std::move(path));
    }

    QPointF pen(0.0, 0.0);
    while (!remaining.isEmpty()) {
        qsizetype choice = 0;
        double best = std::numeric_limits<double>::max();
        for (qsizetype i = 0; i < remaining.size(); ++i) {
            const QList<QPointF> &points = remaining.at(i).points;
            // If only empty paths remain, choice stays 0 and takeAt still shrinks the list, so the
            // loop ends.
            if (points.isEmpty())
                continue;
            const double distance = std::hypot(points.first().x() - pen.x(), points.first().y() - pen.y());
            // The strict comparison gives ties to the earlier path.
            if (distance < best) {
                best = distance;
                choice = i;
            }
        }
        CutPath next = remaining.takeAt(choice);
        // A closed path ends where it began, so its first point is the next pen position.
        if (!next.points.isEmpty())
            pen = next.points.first();
        ordered.append(std::move(next));
    }
    paths = std::move(ordered);
}

qint64 plotterUnits(double value)
{
    // 2.5 becomes 3 and -2.5 becomes -3.
    const double rounded = std::trunc(value >= 0.0 ? value + 0.5 : value - 0.5);
    // Keeps the cast within qint64 range; NaN fails both comparisons and yields the minimum.
    if (!(rounded > -9.0e18 && rounded < 9.0e18))
        return rounded > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return qint64(rounded);
}

} // namespace orvo::cutcontour
