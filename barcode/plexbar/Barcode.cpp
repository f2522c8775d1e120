#include "barcode/plexbar/Barcode.h"

#include "barcode/plexbar/Renderer.h"

namespace plexbar {

struct Barcode::PrivateData
{
    bool showText = false;
    bool checksum = false;
    bool quietZone = true;
    double width = 0;
    double height = 0;
    bool isEmpty = true;
    bool isDataValid = false;
    std::list<DrawingPrimitive *> primitives;
};

Barcode::Barcode() : d(std::make_unique<PrivateData>()) {}

Barcode::~Barcode()
{
    clear();
}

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
    renderer.render(d->width, d->height, d->primitives);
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
    d->primitives.push_back(new DrawingPrimitiveLine(x, y, w, h));
}

void Barcode::addBox(double x, double y, double w, double h)
{
    d->primitives.push_back(new DrawingPrimitiveBox(x, y, w, h));
}

void Barcode::addText(double x, double y, double size, const std::string &text, HAlign halign)
{
    d->primitives.push_back(new DrawingPrimitiveText(x, y, size, text, halign));
}

void Barcode::addRing(double x, double y, double r, double w)
{
    d->primitives.push_back(new DrawingPrimitiveRing(x, y, r, w));
}

void Barcode::addHexagon(double x, double y, double h)
{
    d->primitives.push_back(new DrawingPrimitiveHexagon(x, y, h));
}

void Barcode::clear()
{
    for (DrawingPrimitive *p : d->primitives)
        delete p;
    d->primitives.clear();
}

} // namespace plexbar
