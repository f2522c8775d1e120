/*
 * Builds the outlines of an elliptical label from its bounding rectangle, whose top-left corner is
 * the origin. The constructor makes the label and clip ellipses once, while marginPath() makes a
 * smaller one on each call.
 */
#include "model/FrameEllipse.h"

#include <QDebug>

namespace vestra::model {

FrameEllipse::FrameEllipse(Distance w, Distance h, Distance waste, const QString &id)
    : Frame(id), mW(w), mH(h), mWaste(waste)
{
    mPath.addEllipse(QRectF(0, 0, w.pt(), h.pt()));
    // The waste is added on all four sides: 100 by 50 with waste 5 gives 110 by 60 at (-5, -5).
    mClipPath.addEllipse(
        QRectF(-waste.pt(), -waste.pt(), (w + 2 * waste).pt(), (h + 2 * waste).pt()));
}

std::unique_ptr<Frame> FrameEllipse::clone() const
{
    return std::unique_ptr<Frame>(new FrameEllipse(*this));
}

QString FrameEllipse::sizeDescription(const Units &units) const
{
    return QStringLiteral("%1 x %2 %3")
        .arg(lengthText(mW, units), lengthText(mH, units), units.toTrName());
}

bool FrameEllipse::isSimilarTo(const Frame &other) const
{
    const auto *o = dynamic_cast<const FrameEllipse *>(&other);
    // Waste is not compared, so labels differing only in it are similar.
    return o && fabs(mW - o->mW) <= EPSILON && fabs(mH - o->mH) <= EPSILON;
}

QPainterPath FrameEllipse::marginPath(Distance xSize, Distance) const
{
    QPainterPath p;
    // The horizontal margin is used in both directions; the second argument is ignored.
    p.addEllipse(QRectF(xSize.pt(), xSize.pt(), (mW - 2 * xSize).pt(), (mH - 2 * xSize).pt()));
    return p;
}

void FrameEllipse::print(QDebug &dbg) const
{
    dbg.nospace() << "FrameEllipse{ " << id() << "," << mW << "," << mH << "," << mWaste << ",";
    printLists(dbg);
    dbg << " }";
}

} // namespace vestra::model
