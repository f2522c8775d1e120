/*
 * Builds the outlines of a rectangular label with optional rounded corners. The label and clip
 * paths are made once in the constructor from the size, radius and wastes; marginPath() derives an
 * inset rectangle on each call.
 */
#include "model/FrameRect.h"

#include <QDebug>

namespace vestra::model {

FrameRect::FrameRect(Distance w, Distance h, Distance r, Distance xWaste, Distance yWaste,
                     const QString &id)
    : Frame(id), mW(w), mH(h), mR(r), mXWaste(xWaste), mYWaste(yWaste)
{
    mPath.addRoundedRect(QRectF(0, 0, w.pt(), h.pt()), r.pt(), r.pt(), Qt::AbsoluteSize);
    // The clip rectangle grows by the wastes on both sides but keeps the label's corner radius.
    mClipPath.addRoundedRect(QRectF(-xWaste.pt(), -yWaste.pt(), (w + 2 * xWaste).pt(),
                                    (h + 2 * yWaste).pt()),
                             r.pt(), r.pt(), Qt::AbsoluteSize);
}

std::unique_ptr<Frame> FrameRect::clone() const
{
    return std::unique_ptr<Frame>(new FrameRect(*this));
}

QString FrameRect::sizeDescription(const Units &units) const
{
    return QStringLiteral("%1 x %2 %3")
        .arg(lengthText(mW, units), lengthText(mH, units), units.toTrName());
}

bool FrameRect::isSimilarTo(const Frame &other) const
{
    const auto *o = dynamic_cast<const FrameRect *>(&other);
    // The corner radius and wastes are not compared, so square and rounded labels of one size are
    // similar.
    return o && fabs(mW - o->mW) <= EPSILON && fabs(mH - o->mH) <= EPSILON;
}

QPainterPath FrameRect::marginPath(Distance xSize, Distance ySize) const
{
    // The radius shrinks by the smaller margin and stops at zero: radius 10 with margins 4 and 6
    // gives 6, radius 3 gives 0.
    const Distance r = max(Distance(), mR - min(xSize, ySize));
    QPainterPath p;
    p.addRoundedRect(QRectF(xSize.pt(), ySize.pt(), (mW - 2 * xSize).pt(), (mH - 2 * ySize).pt()),
                     r.pt(), r.pt(), Qt::AbsoluteSize);
    return p;
}

void FrameRect::print(QDebug &dbg) const
{
    dbg.nospace() << "FrameRect{ " << id() << "," << mW << "," << mH << "," << mR << ","
                  << mXWaste << "," << mYWaste << ",";
    printLists(dbg);
    dbg << " }";
}

} // namespace vestra::model
