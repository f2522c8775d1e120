/*
 * Builds the outlines of a disc label. One helper, discPath(), serves all three: no growth for the
 * label itself, growth by the waste for the clip outline, and negative growth for the margin. The
 * first two are made once in the constructor, the margin on each call.
 */
#include "model/FrameCd.h"

#include <QCoreApplication>
#include <QDebug>

namespace vestra::model {

FrameCd::FrameCd(Distance r1, Distance r2, Distance w, Distance h, Distance waste,
                 const QString &id)
    : Frame(id), mR1(r1), mR2(r2), mW(w), mH(h), mWaste(waste)
{
    mPath = discPath(Distance());
    mClipPath = discPath(waste);
}

// The disc cut by the label's rectangle, plus the centre hole, all grown by g.
QPainterPath FrameCd::discPath(Distance g) const
{
    // w() and h() fall back to the diameter, so the box of an uncut disc just encloses the circle.
    const double wd = w().pt();
    const double hd = h().pt();
    const QPointF c(wd / 2, hd / 2);
    const double ro = (mR1 + g).pt();
    // Growth widens the disc but narrows the hole: radii 166 and 58 grown by 9 become 175 and 49.
    const double ri = (mR2 - g).pt();

    QPainterPath circle;
    circle.addEllipse(c, ro, ro);
    QPainterPath box;
    box.addRect(QRectF(-g.pt(), -g.pt(), wd + 2 * g.pt(), hd + 2 * g.pt()));

    QPainterPath p;
    p.addPath(circle.intersected(box));
    p.closeSubpath();
    // Under the path's default odd-even fill this inner circle stays open as the hole.
    p.addEllipse(c, ri, ri);
    return p;
}

std::unique_ptr<Frame> FrameCd::clone() const
{
    return std::unique_ptr<Frame>(new FrameCd(*this));
}

QString FrameCd::sizeDescription(const Units &units) const
{
    return QStringLiteral("%1 %2 %3")
        .arg(lengthText(2 * mR1, units), units.toTrName(),
             QCoreApplication::translate("FrameCd", "diameter"));
}

bool FrameCd::isSimilarTo(const Frame &other) const
{
    const auto *o = dynamic_cast<const FrameCd *>(&other);
    // The stored cut sizes are compared, not w() and h(); the waste does not count.
    return o && fabs(mW - o->mW) <= EPSILON && fabs(mH - o->mH) <= EPSILON
        && fabs(mR1 - o->mR1) <= EPSILON && fabs(mR2 - o->mR2) <= EPSILON;
}

QPainterPath FrameCd::marginPath(Distance xSize, Distance) const
{
    return discPath(-xSize);
}

void FrameCd::print(QDebug &dbg) const
{
    dbg.nospace() << "FrameCd{ " << id() << "," << mR1 << "," << mR2 << "," << mWaste << ","
                  << w() << "," << h() << ",";
    printLists(dbg);
    dbg << " }";
}

} // namespace vestra::model
