#pragma once

#include "model/Frame.h"

namespace vestra::model {

// A disc of radius r1 with a centre hole of radius r2, optionally cut by a
// w by h rectangle (0 means not cut in that direction).
class FrameCd : public Frame
{
public:
    FrameCd(Distance r1, Distance r2, Distance w, Distance h, Distance waste, const QString &id);

    Distance r1() const { return mR1; }
    Distance r2() const { return mR2; }
    Distance waste() const { return mWaste; }
    // The cut width and height as given (0 when not cut); w() and h() give
    // the label's size.
    Distance storedW() const { return mW; }
    Distance storedH() const { return mH; }

    std::unique_ptr<Frame> clone() const override;
    Distance w() const override { return mW == Distance() ? 2 * mR1 : mW; }
    Distance h() const override { return mH == Distance() ? 2 * mR1 : mH; }
    QString sizeDescription(const Units &units) const override;
    bool isSimilarTo(const Frame &other) const override;
    const QPainterPath &path() const override { return mPath; }
    const QPainterPath &clipPath() const override { return mClipPath; }
    QPainterPath marginPath(Distance xSize, Distance ySize) const override;
    void print(QDebug &dbg) const override;

private:
    FrameCd(const FrameCd &other) = default;
    QPainterPath discPath(Distance growth) const;

    Distance mR1;
    Distance mR2;
    Distance mW;
    Distance mH;
    Distance mWaste;
    QPainterPath mPath;
    QPainterPath mClipPath;
};

} // namespace vestra::model
