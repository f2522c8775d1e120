/*
 * Each class hands its QCursor base a picture from the application's resources with a fixed hot
 * spot, so an instance needs no further setup.
 */
#include "canvas/Cursors.h"

#include <QPixmap>

namespace vestra::Cursors {

namespace {

QCursor picture(const char *path, int hotX, int hotY)
{
    const QPixmap pixmap(QString::fromLatin1(path));
    // A missing or unreadable picture gives a null pixmap; the plain arrow then stands in, so the
    // pointer stays visible.
    if (pixmap.isNull())
        return QCursor(Qt::ArrowCursor);
    return QCursor(pixmap, hotX, hotY);
}

} // namespace

Crosshair::Crosshair() : QCursor(picture(":cursors/32x32/cursor_crosshair.png", 15, 15)) {}
Move::Move() : QCursor(picture(":cursors/32x32/cursor_move.png", 15, 15)) {}
Barcode::Barcode() : QCursor(picture(":cursors/32x32/cursor_barcode.png", 7, 7)) {}
Box::Box() : QCursor(picture(":cursors/32x32/cursor_box.png", 7, 7)) {}
Ellipse::Ellipse() : QCursor(picture(":cursors/32x32/cursor_ellipse.png", 7, 7)) {}
Image::Image() : QCursor(picture(":cursors/32x32/cursor_image.png", 7, 7)) {}
Line::Line() : QCursor(picture(":cursors/32x32/cursor_line.png", 7, 7)) {}
Text::Text() : QCursor(picture(":cursors/32x32/cursor_text.png", 7, 7)) {}

} // namespace vestra::Cursors
