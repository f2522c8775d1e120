#pragma once

#include "barcode/plexbar/DrawingPrimitives.h"

#include <memory>
#include <string>

namespace plexbar {

class Renderer;

// An encoded barcode: options, the results of the last build and its drawing,
// held by value so that building again allocates nothing per bar.
// Lengths are points, origin at the symbol's top-left corner, y down.
class Barcode
{
public:
    Barcode();
    virtual ~Barcode();

    Barcode(const Barcode &) = delete;
    Barcode &operator=(const Barcode &) = delete;

    // Encodes data (UTF-8 bytes) for a wanted size; a width of 0 gives the smallest symbol.
    virtual Barcode &build(const std::string &data, double w = 0, double h = 0) = 0;

    Barcode &setShowText(bool value);
    bool showText() const;
    Barcode &setChecksum(bool value);
    bool checksum() const;
    Barcode &setQuietZone(bool value);
    bool quietZone() const;

    bool isEmpty() const;
    bool isDataValid() const;
    double width() const;
    double height() const;

    void render(Renderer &renderer) const;

protected:
    void setIsEmpty(bool value);
    void setIsDataValid(bool value);
    void setWidth(double value);
    void setHeight(double value);

    void addLine(double x, double y, double w, double h);
    void addBox(double x, double y, double w, double h);
    void addText(double x, double y, double size, const std::string &text, HAlign halign);
    void addRing(double x, double y, double r, double w);
    void addHexagon(double x, double y, double h);

    // Drops every primitive (their storage is kept for the next build).
    void clear();

private:
    struct PrivateData;
    std::unique_ptr<PrivateData> d;
};

} // namespace plexbar
