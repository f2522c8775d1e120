#pragma once

#include "model/Frame.h"

namespace vestra::model {

// A label cut from a continuous tape w wide; its height is chosen per document.
class FrameContinuous : public Frame
{
public:
    FrameContinuous(Distance w, Distance hMin, Distance hMax, Distance hDefault,
                    const QString &id);

    Distance hMin() const { return mHMin; }
    Distance hMax() const { return mHMax; }
    Distance hDefault() const { return mHDefault; }

    std::unique_ptr<Frame> clone() const override;
    Distance w() const override { return mW; }
    Distance h() const override { return mH; }
    // Takes any height; the editors keep it within hMin..hMax.
    bool setH(Distance h) override;
    QString sizeDescription(const Units &units) const override;
    bool isSimilarTo(const Frame &other) const override;
    const QPainterPath &path() const override { return mPath; }
    const QPainterPath &clipPath() const override { return mPath; }
    QPainterPath marginPath(Distance xSize, Distance ySize) const override;
    void print(QDebug &dbg) const override;

private:
    FrameContinuous(const FrameContinuous &other) = default;

    Distance mW;
    Distance mHMin;
    Distance mHMax;
    Distance mHDefault;
    Distance mH;
    QPainterPath mPath;
};

} // namespace vestra::model
