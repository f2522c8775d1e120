/*
 * Models a label of fixed width whose height can change after construction. The rectangle in mPath
 * is derived from the width and the current height, and it serves as both outline and clip path,
 * so the two must change together. Clones take over the current height, not the default.
 */
#include "model/FrameContinuous.h"

#include "model/StrUtil.h"

#include <QCoreApplication>
#include <QDebug>

namespace vestra::model {

FrameContinuous::FrameContinuous(Distance w, Distance hMin, Distance hMax, Distance hDefault,
                                 const QString &id)
    : Frame(id), mW(w), mHMin(hMin), mHMax(hMax), mHDefault(hDefault), mH(hDefault)
{
    mPath.addRect(QRectF(0, 0, w.pt(), mH.pt()));
}

std::unique_ptr<Frame> FrameContinuous::clone() const
{
    return std::unique_ptr<Frame>(new FrameContinuous(*this));
}

bool FrameContinuous::setH(Distance h)
{
    mH = h;
    // Starts from an empty path, since addRect() would add a second rectangle to the old one.
    mPath = QPainterPath();
    mPath.addRect(QRectF(0, 0, mW.pt(), mH.pt()));
    return true;
}

QString FrameContinuous::sizeDescription(const Units &units) const
{
    // Unlike lengthText(), this keeps three decimals: 62 gives "62.000".
    const QString width = units.toEnum() == Units::IN
        ? StrUtil::formatFraction(mW.in())
        : QString::number(mW.inUnits(units), 'f', 3);
    return QStringLiteral("%1 %2 %3")
        .arg(width, units.toTrName(), QCoreApplication::translate("FrameContinuous", "wide"));
}

bool FrameContinuous::isSimilarTo(const Frame &other) const
{
    const auto *o = dynamic_cast<const FrameContinuous *>(&other);
    // Height is left out because it belongs to the document, not to the tape.
    return o && fabs(mW - o->mW) <= EPSILON;
}

QPainterPath FrameContinuous::marginPath(Distance xSize, Distance ySize) const
{
    QPainterPath p;
    // Each margin is taken off both sides: 100 by 200 with margins 5 and 10 gives 90 by 180 at (5,
    // 10).
    p.addRect(QRectF(xSize.pt(), ySize.pt(), (mW - 2 * xSize).pt(), (mH - 2 * ySize).pt()));
    return p;
}

void FrameContinuous::print(QDebug &dbg) const
{
    dbg.nospace() << "FrameContinuous{ " << id() << "," << mW << "," << mH << "," << mHMin << ","
                  << mHMax << "," << mHDefault << ",";
    printLists(dbg);
    dbg << " }";
}

} // namespace vestra::model
