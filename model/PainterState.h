#pragma once

#include <QPainter>

namespace vestra::model {

// Puts back, when it goes out of scope, the parts of a painter's state that
// drawing code may change: transform, pen, brush, font, opacity, composition
// mode and render hints, each only when it changed. Cheaper than save() and
// restore(), which a print engine writes out in full every time; code that
// clips saves and restores the painter itself.
class PainterStateGuard
{
public:
    explicit PainterStateGuard(QPainter *painter)
        : mPainter(painter), mTransform(painter->transform()), mPen(painter->pen()),
          mBrush(painter->brush()), mFont(painter->font()), mOpacity(painter->opacity()),
          mMode(painter->compositionMode()), mHints(painter->renderHints())
    {
    }

    ~PainterStateGuard()
    {
        if (mPainter->transform() != mTransform)
            mPainter->setTransform(mTransform);
        if (mPainter->pen() != mPen)
            mPainter->setPen(mPen);
        if (mPainter->brush() != mBrush)
            mPainter->setBrush(mBrush);
        if (mPainter->font() != mFont)
            mPainter->setFont(mFont);
        if (mPainter->opacity() != mOpacity)
            mPainter->setOpacity(mOpacity);
        if (mPainter->compositionMode() != mMode)
            mPainter->setCompositionMode(mMode);
        const QPainter::RenderHints hints = mPainter->renderHints();
        if (hints != mHints) {
            mPainter->setRenderHints(hints & ~mHints, false);
            mPainter->setRenderHints(mHints, true);
        }
    }

    PainterStateGuard(const PainterStateGuard &) = delete;
    PainterStateGuard &operator=(const PainterStateGuard &) = delete;

private:
    QPainter *mPainter;
    QTransform mTransform;
    QPen mPen;
    QBrush mBrush;
    QFont mFont;
    qreal mOpacity;
    QPainter::CompositionMode mMode;
    QPainter::RenderHints mHints;
};

} // namespace vestra::model
