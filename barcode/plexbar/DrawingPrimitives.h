#pragma once

#include <string>

namespace plexbar {

enum HAlign { HAlignCenter = 0, HAlignLeft = 1, HAlignRight = 2 };

// One element of a barcode drawing, in points from the symbol's top-left corner.
class DrawingPrimitive
{
public:
    DrawingPrimitive(double x, double y) : mX(x), mY(y) {}
    virtual ~DrawingPrimitive() = default;

    double x() const { return mX; }
    double y() const { return mY; }

private:
    double mX;
    double mY;
};

// A vertical bar: left edge x, top y.
class DrawingPrimitiveLine : public DrawingPrimitive
{
public:
    DrawingPrimitiveLine(double x, double y, double w, double h)
        : DrawingPrimitive(x, y), mW(w), mH(h)
    {
    }
    double w() const { return mW; }
    double h() const { return mH; }

private:
    double mW;
    double mH;
};

// A filled rectangle.
class DrawingPrimitiveBox : public DrawingPrimitive
{
public:
    DrawingPrimitiveBox(double x, double y, double w, double h)
        : DrawingPrimitive(x, y), mW(w), mH(h)
    {
    }
    double w() const { return mW; }
    double h() const { return mH; }

private:
    double mW;
    double mH;
};

// One line of text with its baseline at y.
class DrawingPrimitiveText : public DrawingPrimitive
{
public:
    DrawingPrimitiveText(double x, double y, double size, const std::string &text, HAlign halign)
        : DrawingPrimitive(x, y), mSize(size), mText(text), mHAlign(halign)
    {
    }
    double size() const { return mSize; }
    const std::string &text() const { return mText; }
    HAlign halign() const { return mHAlign; }

private:
    double mSize;
    std::string mText;
    HAlign mHAlign;
};

// A stroked circle centred on (x, y).
class DrawingPrimitiveRing : public DrawingPrimitive
{
public:
    DrawingPrimitiveRing(double x, double y, double r, double w)
        : DrawingPrimitive(x, y), mR(r), mW(w)
    {
    }
    double r() const { return mR; }
    double w() const { return mW; }

private:
    double mR;
    double mW;
};

// A filled hexagon whose top vertex is (x, y).
class DrawingPrimitiveHexagon : public DrawingPrimitive
{
public:
    DrawingPrimitiveHexagon(double x, double y, double h) : DrawingPrimitive(x, y), mH(h) {}
    double h() const { return mH; }

private:
    double mH;
};

} // namespace plexbar
