/*
 * Declares a label shape whose size, radius and wastes are fixed at construction. The constructor
 * derives both stored paths from them, and with no setter they stay in step. A radius of zero
 * gives square corners.
 */
#pragma once

#include "model/Frame.h"

namespace vestra::model {

// A rectangular label with rounded corners of radius r.
class FrameRect : public Frame
{
public:
    FrameRect(Distance w, Distance h, Distance r, Distance xWaste, Distance yWaste,
              const QString &id);

    Distance r() const { return mR; }
    Distance xWaste() const { return mXWaste; }
    Distance yWaste() const { return mYWaste; }

    std::unique_ptr<Frame> clone() const override;
    Distance w() const override { return mW; }
    Distance h() const override { return mH; }
    QString sizeDescription(const Units &units) const override;
    bool isSimilarTo(const Frame &other) const override;
    const QPainterPath &path() const override { return mPath; }
    // The reference points into this frame and is valid only while the frame lives.
    const QPainterPath &clipPath() const override { return mClipPath; }
    QPainterPath marginPath(Distance xSize, Distance ySize) const override;
    void print(QDebug &dbg) const override;

private:
    // Private, so a copy is made through clone(), which keeps the concrete type.
    FrameRect(const FrameRect &other) = default;

    Distance mW;
    Distance mH;
    Distance mR;
    Distance mXWaste;
    Distance mYWaste;
    QPainterPath mPath;
    QPainterPath mClipPath;
};

} // namespace vestra::model
