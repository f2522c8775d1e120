#pragma once

#include "model/Frame.h"

namespace vestra::model {

// A label of any outline. The outline keeps its own coordinates.
class FramePath : public Frame
{
public:
    FramePath(const QPainterPath &path, Distance xWaste, Distance yWaste,
              const Units &originalUnits, const QString &id);

    Distance xWaste() const { return mXWaste; }
    Distance yWaste() const { return mYWaste; }
    // The unit the outline was given in, used when it is written back.
    Units originalUnits() const { return mOriginalUnits; }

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
    FramePath(const FramePath &other) = default;

    Distance mW;
    Distance mH;
    Distance mXWaste;
    Distance mYWaste;
    QPainterPath mPath;
    QPainterPath mClipPath;
    Units mOriginalUnits;
};

} // namespace vestra::model
