/*
 * Declares a label shape described by one radius, from which width and height are computed on
 * demand. The label and clip circles are built in the constructor and stored, and no setter exists
 * that could leave them out of step with the radius.
 */
#pragma once

#include "model/Frame.h"

namespace vestra::model {

// A round label of radius r.
class FrameRound : public Frame
{
public:
    FrameRound(Distance r, Distance waste, const QString &id);

    Distance r() const { return mR; }
    Distance waste() const { return mWaste; }

    std::unique_ptr<Frame> clone() const override;
    Distance w() const override { return 2 * mR; }
    Distance h() const override { return 2 * mR; }
    QString sizeDescription(const Units &units) const override;
    bool isSimilarTo(const Frame &other) const override;
    const QPainterPath &path() const override { return mPath; }
    const QPainterPath &clipPath() const override { return mClipPath; }
    QPainterPath marginPath(Distance xSize, Distance ySize) const override;
    void print(QDebug &dbg) const override;

private:
    // Private, so outside code copies through clone().
    FrameRound(const FrameRound &other) = default;

    Distance mR;
    Distance mWaste;
    QPainterPath mPath;
    QPainterPath mClipPath;
};

} // namespace vestra::model
