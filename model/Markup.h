#pragma once

#include "model/Distance.h"

#include <QPainterPath>
#include <memory>

class QDebug;

namespace vestra::model {

class Frame;

// A guide drawing on a label, in label coordinates (points).
class Markup
{
public:
    virtual ~Markup();

    virtual std::unique_ptr<Markup> clone() const = 0;
    // The guide to draw on the given frame; by default the stored path.
    virtual QPainterPath path(const Frame &frame) const;
    virtual void print(QDebug &dbg) const = 0;

protected:
    Markup() = default;
    explicit Markup(const QPainterPath &path) : mPath(path) {}
    Markup(const Markup &) = default;
    Markup &operator=(const Markup &) = delete;

private:
    QPainterPath mPath;
};

QDebug operator<<(QDebug dbg, const Markup &markup);

// The frame's outline shrunk by a margin.
class MarkupMargin : public Markup
{
public:
    explicit MarkupMargin(Distance size);
    MarkupMargin(Distance xSize, Distance ySize);

    Distance xSize() const { return mXSize; }
    Distance ySize() const { return mYSize; }

    std::unique_ptr<Markup> clone() const override;
    QPainterPath path(const Frame &frame) const override;
    void print(QDebug &dbg) const override;

private:
    Distance mXSize;
    Distance mYSize;
};

// A straight line from (x1, y1) to (x2, y2).
class MarkupLine : public Markup
{
public:
    MarkupLine(Distance x1, Distance y1, Distance x2, Distance y2);

    Distance x1() const { return mX1; }
    Distance y1() const { return mY1; }
    Distance x2() const { return mX2; }
    Distance y2() const { return mY2; }

    std::unique_ptr<Markup> clone() const override;
    void print(QDebug &dbg) const override;

private:
    Distance mX1;
    Distance mY1;
    Distance mX2;
    Distance mY2;
};

// A rectangle with top-left (x1, y1), size w by h and corner radius r.
class MarkupRect : public Markup
{
public:
    MarkupRect(Distance x1, Distance y1, Distance w, Distance h, Distance r);

    Distance x1() const { return mX1; }
    Distance y1() const { return mY1; }
    Distance w() const { return mW; }
    Distance h() const { return mH; }
    Distance r() const { return mR; }

    std::unique_ptr<Markup> clone() const override;
    void print(QDebug &dbg) const override;

private:
    Distance mX1;
    Distance mY1;
    Distance mW;
    Distance mH;
    Distance mR;
};

// An ellipse inscribed in the box with top-left (x1, y1) and size w by h.
class MarkupEllipse : public Markup
{
public:
    MarkupEllipse(Distance x1, Distance y1, Distance w, Distance h);

    Distance x1() const { return mX1; }
    Distance y1() const { return mY1; }
    Distance w() const { return mW; }
    Distance h() const { return mH; }

    std::unique_ptr<Markup> clone() const override;
    void print(QDebug &dbg) const override;

private:
    Distance mX1;
    Distance mY1;
    Distance mW;
    Distance mH;
};

// A circle of radius r around (x0, y0).
class MarkupCircle : public Markup
{
public:
    MarkupCircle(Distance x0, Distance y0, Distance r);

    Distance x0() const { return mX0; }
    Distance y0() const { return mY0; }
    Distance r() const { return mR; }

    std::unique_ptr<Markup> clone() const override;
    void print(QDebug &dbg) const override;

private:
    Distance mX0;
    Distance mY0;
    Distance mR;
};

} // namespace vestra::model
