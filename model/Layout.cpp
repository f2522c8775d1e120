/*
 * Holds the grid's values, counts its labels and compares grids with a tolerance.
 */
#include "model/Layout.h"

#include <QDebug>
#include <limits>

namespace vestra::model {

Layout::Layout(int nx, int ny, Distance x0, Distance y0, Distance dx, Distance dy)
    : mNx(nx < 0 ? 0 : nx), mNy(ny < 0 ? 0 : ny), mX0(x0), mY0(y0), mDx(dx), mDy(dy)
{
}

// Multiplies in 64 bits and caps the result: 50000 by 50000 is 2500000000, beyond a 32-bit int, so
// the largest int is returned.
int Layout::nLabels() const
{
    const qint64 n = qint64(mNx) * qint64(mNy);
    return n > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : int(n);
}

// Counts must match exactly, while each distance may differ by less than EPSILON.
bool Layout::isSimilarTo(const Layout &other) const
{
    return mNx == other.mNx && mNy == other.mNy
        && fabs(mX0 - other.mX0) < EPSILON && fabs(mY0 - other.mY0) < EPSILON
        && fabs(mDx - other.mDx) < EPSILON && fabs(mDy - other.mDy) < EPSILON;
}

QDebug operator<<(QDebug dbg, const Layout &layout)
{
    QDebugStateSaver saver(dbg);
    dbg.nospace() << "Layout{ " << layout.nx() << "," << layout.ny() << "," << layout.x0()
                  << "," << layout.y0() << "," << layout.dx() << "," << layout.dy() << " }";
    return dbg;
}

} // namespace vestra::model
