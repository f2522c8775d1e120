#pragma once

// How a window lays out its controls on a real screen, as lists of problems
// (empty when fine): every visible control lies on the screen (a control
// inside a scroll area counts where its viewport shows it, since the user
// scrolls to it); no scroll area that holds controls scrolls sideways (a page
// or dialog wider than its window); no two widgets of one layout overlap (a
// layout squeezed below what its contents need).

#include "ScreenChecks.h"

#include <QAbstractItemView>
#include <QLayout>
#include <QScrollArea>
#include <QTabWidget>

namespace orvo::test {

// Visible controls of the window that lie, wholly or in part, off the
// screen's available area.
inline QStringList controlsOffScreen(QWidget *window)
{
    QStringList problems;
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || !isControl(w) || w->window() != window)
            continue;
        // Where the control sits in the window, clipped by the scroll areas
        // it sits in.
        QRect r = w->rect();
        const QWidget *child = w;
        for (const QWidget *parent = w->parentWidget(); parent && child != window;
             child = parent, parent = parent->parentWidget()) {
            r.translate(child->pos());
            if (scrollAreaOfViewport(parent))
                r = parent->rect();
        }
        const QRect global(window->mapToGlobal(r.topLeft()), r.size());
        if (!available.contains(global))
            problems << QStringLiteral("%1 at %2 lies off the screen %3")
                            .arg(describeWidget(w), rectText(global), rectText(available));
    }
    return problems;
}

inline bool holdsVisibleControl(const QWidget *root)
{
    const QList<QWidget *> children = root->findChildren<QWidget *>();
    return std::any_of(children.cbegin(), children.cend(),
                       [](const QWidget *w) { return w->isVisible() && isControl(w); });
}

// Scroll areas (not lists, tables or text fields, whose content may be wide)
// that hold controls and scroll sideways: their page is wider than the room
// the window gives it.
inline QStringList sidewaysScrollAreas(QWidget *window)
{
    QStringList problems;
    for (QScrollArea *area : window->findChildren<QScrollArea *>()) {
        if (!area->isVisible() || area->window() != window || !area->widget())
            continue;
        if (!holdsVisibleControl(area->widget()))
            continue;
        const int over = area->horizontalScrollBar()->maximum();
        if (over > 0)
            problems << QStringLiteral("%1 scrolls sideways: its content needs %2 px, %3 px shown")
                            .arg(describeWidget(area))
                            .arg(area->widget()->width())
                            .arg(area->viewport()->width());
    }
    return problems;
}

// The widgets a layout places, its nested layouts' included.
inline void collectLayoutWidgets(const QLayout *layout, QList<QWidget *> &out)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (QWidget *w = item->widget())
            out << w;
        else if (const QLayout *inner = item->layout())
            collectLayoutWidgets(inner, out);
    }
}

// Pairs of visible widgets that one layout places over each other: the
// layout was given less room than its contents need.
inline QStringList overlappingWidgets(QWidget *window)
{
    QStringList problems;
    QList<QWidget *> parents = window->findChildren<QWidget *>();
    parents.prepend(window);
    for (const QWidget *parent : parents) {
        if (!parent->isVisible() || parent->window() != window || !parent->layout())
            continue;
        QList<QWidget *> placed;
        collectLayoutWidgets(parent->layout(), placed);
        placed.erase(std::remove_if(placed.begin(), placed.end(),
                                    [](const QWidget *w) {
                                        return !w->isVisible() || w->width() <= 0 || w->height() <= 0;
                                    }),
                     placed.end());
        for (int i = 0; i < placed.size(); ++i)
            for (int j = i + 1; j < placed.size(); ++j) {
                const QRect a = placed.at(i)->geometry();
                const QRect b = placed.at(j)->geometry();
                if (a.intersects(b))
                    problems << QStringLiteral("%1 at %2 overlaps %3 at %4")
                                    .arg(describeWidget(placed.at(i)), rectText(a),
                                         describeWidget(placed.at(j)), rectText(b));
            }
    }
    return problems;
}

// The checks of this header and cut button texts, with every page of every
// tab widget made current in turn; the current pages are restored.
inline QStringList layoutProblemsOnEveryTab(QWidget *window)
{
    const auto check = [window] {
        return controlsOffScreen(window) + sidewaysScrollAreas(window) + overlappingWidgets(window)
            + clippedButtonTexts(window);
    };
    QStringList problems = check();
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
        if (!tabs->isVisible() || tabs->window() != window)
            continue;
        const int current = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == current || !tabs->isTabEnabled(i))
                continue;
            tabs->setCurrentIndex(i);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            for (const QString &p : check())
                if (!problems.contains(p))
                    problems << QStringLiteral("tab \"%1\": %2").arg(tabs->tabText(i), p);
        }
        tabs->setCurrentIndex(current);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return problems;
}

// Every check of this header and of screenProblems for one shown window.
inline QStringList layoutProblems(QWidget *window)
{
    QStringList problems = screenProblems(window);
    for (const QString &p : layoutProblemsOnEveryTab(window))
        if (!problems.contains(p))
            problems << p;
    return problems;
}

} // namespace orvo::test
