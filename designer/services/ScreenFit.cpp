/*
 * Works in client-area coordinates throughout: the frame is taken off the screen's free area
 * first, so a window's geometry() can be compared with the result directly. An invalid area means
 * that nothing is known about the screen, and sizes and positions then pass unclamped.
 */
#include "services/ScreenFit.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace vestra {

namespace {

// For a client area starting 30 below the frame's top, the top margin is 30.
QMargins frameMargins(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

// The decorations the window has or, before it is shown, those its parent
// window has: a dialog gets the same frame as the window it opens over.
QMargins expectedFrame(const QWidget *window)
{
    if (window->isVisible())
        return frameMargins(window);
    if (const QWidget *parent = window->parentWidget()) {
        const QWidget *top = parent->window();
        if (top && top->isVisible())
            return frameMargins(top);
    }
    return {};
}

} // namespace

// Shrinking comes first, so the moves can't push the opposite edge out. In an area spanning 0 to
// 999, a rectangle at 900 and 300 wide ends at 1199; moved back to end at 999, it starts at 700.
QRect fitRectInto(const QRect &rect, const QRect &area)
{
    if (!area.isValid())
        return rect;
    QRect fitted(rect.topLeft(), QSize(std::min(rect.width(), area.width()),
                                       std::min(rect.height(), area.height())));
    if (fitted.right() > area.right())
        fitted.moveRight(area.right());
    if (fitted.bottom() > area.bottom())
        fitted.moveBottom(area.bottom());
    if (fitted.left() < area.left())
        fitted.moveLeft(area.left());
    if (fitted.top() < area.top())
        fitted.moveTop(area.top());
    return fitted;
}

QRect windowClientArea(const QWidget *window)
{
    if (!window)
        return {};
    const QScreen *screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return screen->availableGeometry() - expectedFrame(window);
}

void resizeWithinScreen(QWidget *window, const QSize &size)
{
    if (!window)
        return;
    const QRect area = windowClientArea(window);
    if (!area.isValid()) {
        window->resize(size);
        return;
    }
    window->resize(size.boundedTo(area.size()));
}

void keepWithinScreen(QWidget *window)
{
    if (!window)
        return;
    const QRect area = windowClientArea(window);
    if (!area.isValid())
        return;
    const QRect fitted = fitRectInto(window->geometry(), area);
    // Geometry that already fits is not set again.
    if (fitted != window->geometry())
        window->setGeometry(fitted);
}

} // namespace vestra
