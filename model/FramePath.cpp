/*
 * Wraps a free-form outline as a label. The size is taken from the outline's bounding box, and the
 * clip area is that box widened by the wastes, not a grown outline.
 */
#include "model/FramePath.h"

#include <QDebug>

namespace vestra::model {

FramePath::FramePath(const QPainterPath &path, Distance xWaste, Distance yWaste,
                     const Units &originalUnits, const QString &id)
    : Frame(id), mXWaste(xWaste), mYWaste(yWaste), mPath(path), mOriginalUnits(originalUnits)
{
    const QRectF b = path.boundingRect();
    mW = Distance::pt(b.width());
    mH = Distance::pt(b.height());
    // The box need not start at the origin: an outline from (10, 20) to (110, 70) with wastes 5
    // and 3 gives a 110 by 56 clip at (5, 17).
    mClipPath.addRect(QRectF(b.x() - xWaste.pt(), b.y() - yWaste.pt(),
                             b.width() + 2 * xWaste.pt(), b.height() + 2 * yWaste.pt()));
}

std::unique_ptr<Frame> FramePath::clone() const
{
    return std::unique_ptr<Frame>(new FramePath(*this));
}

QString FramePath::sizeDescription(const Units &units) const
{
    return QStringLiteral("%1 x %2 %3")
        .arg(lengthText(mW, units), lengthText(mH, units), units.toTrName());
}

bool FramePath::isSimilarTo(const Frame &other) const
{
    const auto *o = dynamic_cast<const FramePath *>(&other);
    // The outlines themselves are compared; an equal bounding box is not enough.
    return o && mPath == o->mPath;
}

QPainterPath FramePath::marginPath(Distance, Distance) const
{
    // No inset is computed for a free-form outline, so the margin path is the outline itself.
    return mPath;
}

void FramePath::print(QDebug &dbg) const
{
    dbg.nospace() << "FramePath{ " << id() << "," << mPath << "," << mXWaste << "," << mYWaste
                  << ",";
    printLists(dbg);
    dbg << " }";
}

} // namespace vestra::model
