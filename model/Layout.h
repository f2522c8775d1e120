#pragma once

#include "model/Distance.h"

class QDebug;

namespace vestra::model {

// A grid of labels on a sheet: nx across, ny down, the top-left label's origin
// at (x0, y0) and a pitch of (dx, dy) from one label's origin to the next.
class Layout
{
public:
    // Negative counts are taken as 0: such a block holds no labels.
    Layout(int nx, int ny, Distance x0, Distance y0, Distance dx, Distance dy);

    int nx() const { return mNx; }
    int ny() const { return mNy; }
    Distance x0() const { return mX0; }
    Distance y0() const { return mY0; }
    Distance dx() const { return mDx; }
    Distance dy() const { return mDy; }

    // Number of labels in this block (nx times ny, never negative).
    int nLabels() const;

    bool isSimilarTo(const Layout &other) const;

private:
    int mNx;
    int mNy;
    Distance mX0;
    Distance mY0;
    Distance mDx;
    Distance mDy;
};

QDebug operator<<(QDebug dbg, const Layout &layout);

} // namespace vestra::model
