#pragma once

// Keeps top-level windows on the screen they open on: a size asked for that
// is larger than the screen's free area is shrunk to it, and a window that
// would reach past an edge is moved back inside.

#include <QRect>
#include <QSize>

class QWidget;

namespace vestra {

// `rect` shrunk to at most the size of `area` and moved to lie inside it.
QRect fitRectInto(const QRect &rect, const QRect &area);

// The room the client area of a top-level window may take: the available
// geometry of its screen less the window frame (its own frame once shown,
// else its parent window's, else none).
QRect windowClientArea(const QWidget *window);

// Resizes the window to `size`, each side clamped to windowClientArea().
void resizeWithinScreen(QWidget *window, const QSize &size);

// Shrinks and moves the window so that it lies within windowClientArea().
void keepWithinScreen(QWidget *window);

} // namespace vestra
