/*
 * Stores a barcode as a list of drawing primitives and replays them on a renderer. A subclass's
 * build() calls clear(), adds lines, boxes or text through the protected add methods, and records
 * the size and the two state flags. render() then walks the list without encoding again, so one
 * build can be drawn many times. All state sits in PrivateData, which keeps the element type out
 * of the header.
 */
#include "barcode/plexbar/Barcode.h"

#include "barcode/plexbar/Renderer.h"

#include <vector>

namespace plexbar {

namespace {

enum class Kind : unsigned char { Line, Box, Text, Ring, Hexagon };

// One drawing primitive held by value: a = w, size or r; b = h or w.
struct Element
{
    Kind kind = Kind::Line;
    HAlign halign = HAlignCenter;
    double x = 0;
    double y = 0;
    double a = 0;
    double b = 0;
    std::string text;
};

} // namespace

// The three options are inputs that build() reads; the size, the flags and the elements are its
// results.
struct Barcode::PrivateData
{
    bool showText = false;
    bool checksum = false;
    bool quietZone = true;
    double width = 0;
    double height = 0;
    bool isEmpty = true;
    bool isDataValid = false;
    // The drawing of the last build: the first `count` elements, in drawing
    // order. Elements past it are kept so that rebuilding allocates nothing.
    std::vector<Element> elements;
    size_t count = 0;

    // Takes the next slot, growing the vector only when all slots are in use. A reused slot keeps
    // its old text and halign, which is harmless because render() reads them for Text elements
    // alone and addText() sets both. The returned reference holds until the next append, which may
    // reallocate.
    Element &append(Kind kind, double x, double y, double a, double b)
    {
        if (count == elements.size())
            elements.emplace_back();
        Element &e = elements[count++];
        e.kind = kind;
        e.x = x;
        e.y = y;
        e.a = a;
        e.b = b;
        return e;
    }
};

Barcode::Barcode() : d(std::make_unique<PrivateData>()) {}

// Defined here because unique_ptr needs the complete PrivateData to delete it.
Barcode::~Barcode() = default;

// Stores the option only. The recorded drawing stays as it is until the next build(); the same
// holds for the checksum and quiet zone setters.
Barcode &Barcode::setShowText(bool value)
{
    d->showText = value;
    return *this;
}

bool Barcode::showText() const
{
    return d->showText;
}

Barcode &Barcode::setChecksum(bool value)
{
    d->checksum = value;
    return *this;
}

bool Barcode::checksum() const
{
    return d->checksum;
}

Barcode &Barcode::setQuietZone(bool value)
{
    d->quietZone = value;
    return *this;
}

bool Barcode::quietZone() const
{
    return d->quietZone;
}

bool Barcode::isEmpty() const
{
    return d->isEmpty;
}

bool Barcode::isDataValid() const
{
    return d->isDataValid;
}

double Barcode::width() const
{
    return d->width;
}

double Barcode::height() const
{
    return d->height;
}

void Barcode::render(Renderer &renderer) const
{
    // The begin and end calls are made even when there is nothing to draw, as after a failed
    // build, where the size is 0 by 0.
    renderer.drawBegin(d->width, d->height);
    // Stops at count, not at elements.size(): slots past count are left over from a longer earlier
    // drawing.
    for (size_t i = 0; i < d->count; ++i) {
        const Element &e = d->elements[i];
        switch (e.kind) {
        case Kind::Line:
            renderer.drawLine(e.x, e.y, e.a, e.b);
            break;
        case Kind::Box:
            renderer.drawBox(e.x, e.y, e.a, e.b);
            break;
        case Kind::Text:
            renderer.drawText(e.x, e.y, e.a, e.text, e.halign);
            break;
        case Kind::Ring:
            renderer.drawRing(e.x, e.y, e.a, e.b);
            break;
        case Kind::Hexagon:
            renderer.drawHexagon(e.x, e.y, e.a);
            break;
        }
    }
    renderer.drawEnd();
}

void Barcode::setIsEmpty(bool value)
{
    d->isEmpty = value;
}

void Barcode::setIsDataValid(bool value)
{
    d->isDataValid = value;
}

void Barcode::setWidth(double value)
{
    d->width = value;
}

void Barcode::setHeight(double value)
{
    d->height = value;
}

void Barcode::addLine(double x, double y, double w, double h)
{
    d->append(Kind::Line, x, y, w, h);
}

void Barcode::addBox(double x, double y, double w, double h)
{
    d->append(Kind::Box, x, y, w, h);
}

void Barcode::addText(double x, double y, double size, const std::string &text, HAlign halign)
{
    Element &e = d->append(Kind::Text, x, y, size, 0);
    // assign() can reuse the capacity that the slot's string already has.
    e.text.assign(text);
    e.halign = halign;
}

void Barcode::addRing(double x, double y, double r, double w)
{
    d->append(Kind::Ring, x, y, r, w);
}

void Barcode::addHexagon(double x, double y, double h)
{
    // The height travels in a; b has no meaning for a hexagon.
    d->append(Kind::Hexagon, x, y, h, 0);
}

void Barcode::clear()
{
    // Leaves the size and the flags alone, so build() has to reset those itself.
    d->count = 0;
}

} // namespace plexbar
