/*
 * Builds the outlines of a round label from its radius. The circle touches both axes, so its
 * centre lies at (r, r), and the clip and margin circles share that centre.
 */
#include "model/FrameRound.h"

#include <QCoreApplication>
#include <QDebug>

namespace vestra::model {

FrameRound::FrameRound(Distance r, Distance waste, const QString &id)
    : Frame(id), mR(r), mWaste(waste)
{
    mPath.addEllipse(QRectF(0, 0, 2 * r.pt(), 2 * r.pt()));
    // Radius 50 with waste 5 gives a clip circle 110 across, starting at (-5, -5).
    const double d = 2 * (r + waste).pt();
    mClipPath.addEllipse(QRectF(-waste.pt(), -waste.pt(), d, d));
}

std::unique_ptr<Frame> FrameRound::clone() const
{
    return std::unique_ptr<Frame>(new FrameRound(*this));
}

QString FrameRound::sizeDescription(const Units &units) const
{
    return QStringLiteral("%1 %2 %3")
        .arg(lengthText(2 * mR, units), units.toTrName(),
             QCoreApplication::translate("FrameRound", "diameter"));
}

bool FrameRound::isSimilarTo(const Frame &other) const
{
    const auto *o = dynamic_cast<const FrameRound *>(&other);
    // Only the radius decides; the waste does not count.
    return o && fabs(mR - o->mR) <= EPSILON;
}

QPainterPath FrameRound::marginPath(Distance xSize, Distance) const
{
    // One margin is enough for a circle, so the vertical one is ignored.
    const double d = 2 * (mR - xSize).pt();
    QPainterPath p;
    p.addEllipse(QRectF(xSize.pt(), xSize.pt(), d, d));
    return p;
}

void FrameRound::print(QDebug &dbg) const
{
    dbg.nospace() << "FrameRound{ " << id() << "," << mR << "," << mWaste << ",";
    printLists(dbg);
    dbg << " }";
}

} // namespace vestra::model
