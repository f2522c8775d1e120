/*
 * Builds the guide shapes drawn over a label. The line, rectangle, ellipse and circle turn their
 * distances into a path in points once, at construction, and the base class hands that path out
 * for whatever frame is given. The margin stores no path and asks the frame for one on each call,
 * since its outline depends on the frame.
 */
#include "model/Markup.h"

#include "model/Frame.h"

#include <QDebug>

namespace vestra::model {

namespace {

QPainterPath linePath(Distance x1, Distance y1, Distance x2, Distance y2)
{
    QPainterPath p;
    p.moveTo(x1.pt(), y1.pt());
    p.lineTo(x2.pt(), y2.pt());
    return p;
}

// AbsoluteSize makes r a length in points; the relative mode would read it as a percentage of the
// rectangle's size.
QPainterPath roundedRectPath(Distance x, Distance y, Distance w, Distance h, Distance r)
{
    QPainterPath p;
    p.addRoundedRect(QRectF(x.pt(), y.pt(), w.pt(), h.pt()), r.pt(), r.pt(), Qt::AbsoluteSize);
    return p;
}

QPainterPath ellipsePath(Distance x, Distance y, Distance w, Distance h)
{
    QPainterPath p;
    p.addEllipse(QRectF(x.pt(), y.pt(), w.pt(), h.pt()));
    return p;
}

} // namespace

Markup::~Markup() = default;

// The frame is ignored here; a guide that depends on it must override this, as MarkupMargin does.
QPainterPath Markup::path(const Frame &) const
{
    return mPath;
}

// Dispatches to the subclass through print. The saver restores the stream's spacing, which the
// print methods switch off.
QDebug operator<<(QDebug dbg, const Markup &markup)
{
    QDebugStateSaver saver(dbg);
    markup.print(dbg);
    return dbg;
}

// MarkupMargin

MarkupMargin::MarkupMargin(Distance size) : mXSize(size), mYSize(size) {}

MarkupMargin::MarkupMargin(Distance xSize, Distance ySize) : mXSize(xSize), mYSize(ySize) {}

// Like the other clones, goes through the public constructor, so a new field must be added both
// there and here.
std::unique_ptr<Markup> MarkupMargin::clone() const
{
    return std::make_unique<MarkupMargin>(mXSize, mYSize);
}

QPainterPath MarkupMargin::path(const Frame &frame) const
{
    return frame.marginPath(mXSize, mYSize);
}

void MarkupMargin::print(QDebug &dbg) const
{
    dbg.nospace() << "MarkupMargin{ " << mXSize << "," << mYSize << " }";
}

// MarkupLine

MarkupLine::MarkupLine(Distance x1, Distance y1, Distance x2, Distance y2)
    : Markup(linePath(x1, y1, x2, y2)), mX1(x1), mY1(y1), mX2(x2), mY2(y2)
{
}

std::unique_ptr<Markup> MarkupLine::clone() const
{
    return std::make_unique<MarkupLine>(mX1, mY1, mX2, mY2);
}

void MarkupLine::print(QDebug &dbg) const
{
    dbg.nospace() << "MarkupLine{ " << mX1 << "," << mY1 << "," << mX2 << "," << mY2 << " }";
}

// MarkupRect

MarkupRect::MarkupRect(Distance x1, Distance y1, Distance w, Distance h, Distance r)
    : Markup(roundedRectPath(x1, y1, w, h, r)), mX1(x1), mY1(y1), mW(w), mH(h), mR(r)
{
}

std::unique_ptr<Markup> MarkupRect::clone() const
{
    return std::make_unique<MarkupRect>(mX1, mY1, mW, mH, mR);
}

void MarkupRect::print(QDebug &dbg) const
{
    dbg.nospace() << "MarkupRect{ " << mX1 << "," << mY1 << "," << mW << "," << mH << ","
                  << mR << " }";
}

// MarkupEllipse

MarkupEllipse::MarkupEllipse(Distance x1, Distance y1, Distance w, Distance h)
    : Markup(ellipsePath(x1, y1, w, h)), mX1(x1), mY1(y1), mW(w), mH(h)
{
}

std::unique_ptr<Markup> MarkupEllipse::clone() const
{
    return std::make_unique<MarkupEllipse>(mX1, mY1, mW, mH);
}

void MarkupEllipse::print(QDebug &dbg) const
{
    dbg.nospace() << "MarkupEllipse{ " << mX1 << "," << mY1 << "," << mW << "," << mH << " }";
}

// MarkupCircle

MarkupCircle::MarkupCircle(Distance x0, Distance y0, Distance r)
    : Markup(ellipsePath(x0 - r, y0 - r, 2 * r, 2 * r)), mX0(x0), mY0(y0), mR(r)
{
}

// Passes centre and radius, from which the constructor derives the bounding box again: centre (10,
// 10) with radius 4 gives a box at (6, 6), 8 wide and 8 high.
std::unique_ptr<Markup> MarkupCircle::clone() const
{
    return std::make_unique<MarkupCircle>(mX0, mY0, mR);
}

void MarkupCircle::print(QDebug &dbg) const
{
    dbg.nospace() << "MarkupCircle{ " << mX0 << "," << mY0 << "," << mR << " }";
}

} // namespace vestra::model
