#pragma once

// The canvas's own pointer shapes: 32 × 32 pictures from the designer's
// resources with fixed hot spots.

#include <QCursor>

namespace vestra::Cursors {

class Crosshair : public QCursor
{
public:
    Crosshair();
};

class Move : public QCursor
{
public:
    Move();
};

class Barcode : public QCursor
{
public:
    Barcode();
};

class Box : public QCursor
{
public:
    Box();
};

class Ellipse : public QCursor
{
public:
    Ellipse();
};

class Image : public QCursor
{
public:
    Image();
};

class Line : public QCursor
{
public:
    Line();
};

class Text : public QCursor
{
public:
    Text();
};

} // namespace vestra::Cursors
