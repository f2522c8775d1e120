#pragma once

// What a screen reader says of a window's lists, tables, trees and toolbars,
// and of its colour buttons, as lists of problems (empty when fine).

#include "canvas/ColorButton.h"
#include "services/AccessKey.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QStringList>
#include <QToolBar>
#include <QWidget>

namespace orvo::test {

inline QString widgetPath(const QWidget *w)
{
    QStringList parts;
    for (; w; w = w->parentWidget()) {
        parts.prepend(QLatin1String(w->metaObject()->className())
                      + (w->objectName().isEmpty() ? QString() : QLatin1Char('#') + w->objectName()));
        if (w->isWindow())
            break;
    }
    return parts.join(QStringLiteral(" > "));
}

// True for a view that belongs to another control (a combo box's popup list,
// a header of a table): the control names it.
inline bool isInnerView(const QWidget *view)
{
    if (qobject_cast<const QHeaderView *>(view))
        return true;
    for (const QWidget *w = view->parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<const QComboBox *>(w))
            return true;
    return false;
}

// Lists, tables, trees and toolbars of the window (shown or not: a hidden
// one is shown some other time) without a name for screen readers, or named
// with an access letter.
inline QStringList unnamedViews(QWidget *window)
{
    QStringList problems;
    QList<QWidget *> views;
    for (QAbstractItemView *view : window->findChildren<QAbstractItemView *>())
        if (view->window() == window && !isInnerView(view))
            views << view;
    for (QToolBar *bar : window->findChildren<QToolBar *>())
        if (bar->window() == window)
            views << bar;
    for (QWidget *view : views) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(view);
        const QString name = face ? face->text(QAccessible::Name).trimmed() : QString();
        if (name.isEmpty())
            problems << QStringLiteral("%1 has no name").arg(widgetPath(view));
        else if (vestra::hasAccessKeyMark(name))
            problems << QStringLiteral("%1 is named \"%2\"").arg(widgetPath(view), name);
    }
    return problems;
}

// Colour buttons that a screen reader does not read as a button named by its
// caption with the colour as its value.
inline QStringList colorButtonProblems(QWidget *window)
{
    QStringList problems;
    for (vestra::ColorButton *button : window->findChildren<vestra::ColorButton *>()) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(button);
        if (!face) {
            problems << widgetPath(button) + QStringLiteral(" has no accessible interface");
            continue;
        }
        const QString where = widgetPath(button);
        if (face->role() != QAccessible::Button)
            problems << QStringLiteral("%1 is announced in role %2, not as a button").arg(where).arg(int(face->role()));
        if (face->state().checkable)
            problems << where + QStringLiteral(" is announced as checkable");
        const QString name = face->text(QAccessible::Name).trimmed();
        if (name.isEmpty() || name.startsWith(QLatin1Char('#')))
            problems << QStringLiteral("%1 is named \"%2\"").arg(where, name);
        const QString value = face->text(QAccessible::Value);
        if (value != button->colorText() || value.isEmpty())
            problems << QStringLiteral("%1 has the value \"%2\" for %3").arg(where, value, button->colorText());
        const QString description = face->text(QAccessible::Description);
        if (description == value)
            problems << QStringLiteral("%1 is described by its value \"%2\"").arg(where, description);
        if (button->isEnabled()
            && (face->actionInterface() == nullptr
                || !face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction())))
            problems << where + QStringLiteral(" cannot be pressed");
    }
    return problems;
}

} // namespace orvo::test
