/*
 * Declares a label shape whose size is fixed at construction. The two stored paths are derived
 * from the size and waste there, and nothing changes them later, so the accessors can hand out
 * references. The height cannot be set, as the base class's refusing setH() stays in force.
 */
#pragma once

#include "model/Frame.h"

namespace vestra::model {

// An elliptical label of w by h.
class FrameEllipse : public Frame
{
public:
    FrameEllipse(Distance w, Distance h, Distance waste, const QString &id);

    Distance waste() const { return mWaste; }

    std::unique_ptr<Frame> clone() const override;
    Distance w() const override { return mW; }
    Distance h() const override { return mH; }
    QString sizeDescription(const Units &units) const override;
    bool isSimilarTo(const Frame &other) const override;
    const QPainterPath &path() const override { return mPath; }
    const QPainterPath &clipPath() const override { return mClipPath; }
    QPainterPath marginPath(Distance xSize, Distance ySize) const override;
    void print(QDebug &dbg) const override;

private:
    // Private, so outside code copies through clone().
    FrameEllipse(const FrameEllipse &other) = default;

    Distance mW;
    Distance mH;
    Distance mWaste;
    QPainterPath mPath;
    QPainterPath mClipPath;
};

} // namespace vestra::model
