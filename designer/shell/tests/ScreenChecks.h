#pragma once

// What a window shows on a real screen, as lists of problems (empty when
// fine): the window lies on its screen; every visible button and input lies
// inside its window (inside a scroll area: inside the scrolled content, which
// counts as reachable); disabled button text is drawn in another colour than
// enabled text; spin boxes and combo boxes draw their arrows; text buttons
// are wide enough for their text; tab bars show their titles whole; input
// fields, buttons and combo boxes carry a name for screen readers; the
// accessibility tree names no control with an access-letter "&" and leaves no
// input field unnamed.

#include <QAbstractButton>
#include <QAccessible>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTextEdit>
#include <QWidget>

#include "services/AccessKey.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

namespace orvo::test {

inline QString describeWidget(const QWidget *w)
{
    QString text;
    if (const auto *b = qobject_cast<const QAbstractButton *>(w))
        text = b->text();
    else if (!w->accessibleName().isEmpty())
        text = w->accessibleName();
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QLatin1String(w->metaObject()->className()), w->objectName(), text);
}

inline QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Sum of the channel differences, 0 … 765.
inline int colorDistance(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green())
        + std::abs(a.blue() - b.blue());
}

// The most common colour of an area: its background.
inline QColor backgroundColor(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    QRgb best = 0;
    int bestCount = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb rgb = image.pixel(x, y) | 0xff000000u;
            const int n = ++counts[rgb];
            if (n > bestCount) {
                bestCount = n;
                best = rgb;
            }
        }
    return QColor::fromRgb(best);
}

// The colour of the text or glyph in an area: the pixel farthest from the
// background.
inline QColor inkColor(const QImage &image, QRect area = QRect())
{
    area = area.isNull() ? image.rect() : area.intersected(image.rect());
    if (area.isEmpty())
        return QColor();
    const QColor background = backgroundColor(image, area);
    QColor ink = background;
    int far = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = QColor::fromRgb(image.pixel(x, y));
            const int d = colorDistance(c, background);
            if (d > far) {
                far = d;
                ink = c;
            }
        }
    return ink;
}

// Empty when the window's frame lies inside the available geometry of its
// screen.
inline QString offScreenProblem(const QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    if (available.contains(frame))
        return QString();
    return QStringLiteral("%1 at %2 leaves the screen %3")
        .arg(describeWidget(window), rectText(frame), rectText(available));
}

inline bool isControl(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w)
        || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QComboBox *>(w)
        || qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w)
        || (qobject_cast<const QAbstractSlider *>(w) && !qobject_cast<const QScrollBar *>(w));
}

// The scroll area whose viewport w is, if any.
inline const QAbstractScrollArea *scrollAreaOfViewport(const QWidget *w)
{
    const auto *area = w ? qobject_cast<const QAbstractScrollArea *>(w->parentWidget()) : nullptr;
    return area && area->viewport() == w ? area : nullptr;
}

// Empty when the control can be seen and clicked in its window: every parent
// up to the window holds it whole, except a scroll area's viewport, whose
// content the user scrolls to.
inline QString reachProblem(const QWidget *control, const QWidget *window)
{
    if (control->width() <= 0 || control->height() <= 0)
        return QStringLiteral("%1 is squeezed to %2").arg(describeWidget(control), rectText(control->rect()));
    QRect r = control->rect();
    const QWidget *w = control;
    while (w != window) {
        const QWidget *parent = w->parentWidget();
        if (!parent)
            return QStringLiteral("%1 is not in the window").arg(describeWidget(control));
        r.translate(w->pos());
        if (scrollAreaOfViewport(parent)) {
            if (parent->width() < 8 || parent->height() < 8)
                return QStringLiteral("%1 lies in a scroll area squeezed to %2")
                    .arg(describeWidget(control), rectText(parent->rect()));
            r = parent->rect();
        } else if (!parent->rect().contains(r)) {
            return QStringLiteral("%1 at %2 is cut by %3 %4")
                .arg(describeWidget(control), rectText(r), describeWidget(parent),
                     rectText(parent->rect()));
        }
        w = parent;
    }
    return QString();
}

// Visible controls of the window that cannot be reached.
inline QStringList unreachableControls(QWidget *window)
{
    QStringList problems;
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (const QWidget *w : widgets) {
        if (!w->isVisible() || !isControl(w) || w->window() != window)
            continue;
        const QString problem = reachProblem(w, window);
        if (!problem.isEmpty())
            problems << problem;
    }
    return problems;
}

// The same, with every page of every tab widget made current in turn; the
// current pages are restored afterwards.
inline QStringList unreachableControlsOnEveryTab(QWidget *window)
{
    QStringList problems = unreachableControls(window);
    const QList<QTabWidget *> tabWidgets = window->findChildren<QTabWidget *>();
    for (QTabWidget *tabs : tabWidgets) {
        if (!tabs->isVisible() || tabs->window() != window)
            continue;
        const int current = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == current || !tabs->isTabEnabled(i))
                continue;
            tabs->setCurrentIndex(i);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            for (const QString &p : unreachableControls(tabs->widget(i)->window()))
                if (!problems.contains(p))
                    problems << QStringLiteral("tab \"%1\": %2").arg(tabs->tabText(i), p);
        }
        tabs->setCurrentIndex(current);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return problems;
}

inline bool isPlainTextButton(const QAbstractButton *b)
{
    return b->isVisible() && !b->text().trimmed().isEmpty() && b->icon().isNull()
        && !b->isChecked() && !b->isDown() && !b->underMouse() && b->width() > 16
        && b->height() > 8 && qobject_cast<const QPushButton *>(b);
}

// Ink of a button's label, away from its border.
inline QColor buttonTextColor(QAbstractButton *b)
{
    const QImage image = b->grab().toImage();
    return inkColor(image, image.rect().adjusted(4, 3, -4, -3));
}

// Empty when a disabled push button of the window draws its text in another
// colour than an enabled one. Without such a pair in the window, two probe
// buttons placed in it (so under its style sheets) are compared.
inline QString disabledTextProblem(QWidget *window)
{
    QAbstractButton *enabled = nullptr;
    QAbstractButton *disabled = nullptr;
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        if (b->window() != window || !isPlainTextButton(b))
            continue;
        if (b->isEnabled() && !enabled)
            enabled = b;
        else if (!b->isEnabled() && !disabled)
            disabled = b;
    }
    std::unique_ptr<QPushButton> probeOn;
    std::unique_ptr<QPushButton> probeOff;
    if (!enabled || !disabled) {
        auto *main = qobject_cast<QMainWindow *>(window);
        QWidget *host = main && main->centralWidget() ? main->centralWidget() : window;
        probeOn = std::make_unique<QPushButton>(QStringLiteral("Probe Text"), host);
        probeOff = std::make_unique<QPushButton>(QStringLiteral("Probe Text"), host);
        probeOff->setEnabled(false);
        for (QPushButton *probe : {probeOn.get(), probeOff.get()}) {
            probe->adjustSize();
            probe->show();
        }
        enabled = probeOn.get();
        disabled = probeOff.get();
    }
    const QColor on = buttonTextColor(enabled);
    const QColor off = buttonTextColor(disabled);
    if (colorDistance(on, off) >= 60)
        return QString();
    return QStringLiteral("disabled %1 draws its text in %2 like enabled %3 in %4")
        .arg(describeWidget(disabled), off.name(), describeWidget(enabled), on.name());
}

// True when a strip of the picture holds a filled triangle pointing up
// (pointingUp) or down: three rows in a row whose ink widths grow (up) or
// shrink (down).
inline bool hasArrow(const QImage &image, const QRect &strip, bool pointingUp)
{
    const QColor background = backgroundColor(image, strip);
    QList<int> widths;
    for (int y = strip.top(); y <= strip.bottom(); ++y) {
        int n = 0;
        for (int x = strip.left(); x <= strip.right(); ++x)
            if (colorDistance(QColor::fromRgb(image.pixel(x, y)), background) >= 200)
                ++n;
        widths << n;
    }
    for (int i = 0; i + 2 < widths.size(); ++i) {
        const int a = widths.at(i), b = widths.at(i + 1), c = widths.at(i + 2);
        if (pointingUp ? (a > 0 && a < b && b < c) : (a > b && b > c && a >= 3))
            return true;
    }
    return false;
}

// Visible spin boxes with buttons and combo boxes that draw no arrows.
inline QStringList controlsWithoutArrows(QWidget *window)
{
    QStringList problems;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->window() != window || w->width() < 40 || w->height() < 14)
            continue;
        const auto *spin = qobject_cast<QAbstractSpinBox *>(w);
        const auto *date = qobject_cast<QDateTimeEdit *>(w);
        // A date field with a calendar pops up like a combo box.
        const bool combo = qobject_cast<QComboBox *>(w) || (date && date->calendarPopup());
        if (!(spin && spin->buttonSymbols() != QAbstractSpinBox::NoButtons) && !combo)
            continue;
        const QImage image = w->grab().toImage();
        const QRect strip(image.width() - 24, 2, 22, image.height() - 4);
        const QRect upper(strip.x(), strip.y(), strip.width(), strip.height() / 2);
        const QRect lower(strip.x(), strip.y() + strip.height() / 2, strip.width(),
                          strip.height() - strip.height() / 2);
        const bool ok = combo ? hasArrow(image, strip, false)
                              : hasArrow(image, upper, true) && hasArrow(image, lower, false);
        if (!ok)
            problems << QStringLiteral("%1 draws no arrow").arg(describeWidget(w));
    }
    return problems;
}

// Visible text-only buttons given less width than their text needs (a fixed
// width under the style sheet's padding, a squeezing layout).
inline QStringList clippedButtonTexts(QWidget *window)
{
    QStringList problems;
    for (const QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        if (!b->isVisible() || b->window() != window || b->text().isEmpty() || !b->icon().isNull())
            continue;
        const int needed = b->minimumSizeHint().width();
        if (b->width() < needed - 2)
            problems << QStringLiteral("%1 is %2 px wide, its text needs %3")
                            .arg(describeWidget(b)).arg(b->width()).arg(needed);
    }
    return problems;
}

// Visible tab bars that cannot show every tab title whole: they scroll (the
// scroll buttons shown), or a tab is narrower than its title needs.
inline QStringList cutTabTitles(QWidget *window)
{
    QStringList problems;
    for (const QTabBar *bar : window->findChildren<QTabBar *>()) {
        if (!bar->isVisible() || bar->window() != window || bar->count() == 0)
            continue;
        bool scrolls = false;
        for (const QToolButton *button : bar->findChildren<QToolButton *>())
            scrolls = scrolls || button->isVisible();
        const QRect last = bar->tabRect(bar->count() - 1);
        if (scrolls || last.right() >= bar->width()) {
            QStringList titles;
            for (int i = 0; i < bar->count(); ++i)
                titles << bar->tabText(i);
            problems << QStringLiteral("the tabs \"%1\" need %2 px, the bar has %3")
                            .arg(titles.join(QStringLiteral("\", \"")))
                            .arg(bar->sizeHint().width())
                            .arg(bar->width());
        }
    }
    return problems;
}

// True for a field the user types into or picks from: line edits (not the
// one inside a spin box or combo box), spin boxes, combo boxes, text edits.
inline bool isInputField(const QWidget *w)
{
    if (qobject_cast<const QLineEdit *>(w)) {
        const QWidget *parent = w->parentWidget();
        return !qobject_cast<const QAbstractSpinBox *>(parent) && !qobject_cast<const QComboBox *>(parent);
    }
    return qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QComboBox *>(w)
        || qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w);
}

// True unless the widget or a parent up to the window is hidden for good;
// pages of a stacked widget (tabs) count as shown.
inline bool isShownOrOnAPage(const QWidget *w, const QWidget *window)
{
    for (; w && w != window; w = w->parentWidget())
        if (w->isHidden() && !qobject_cast<const QStackedWidget *>(w->parentWidget()))
            return false;
    return true;
}

// Input fields that a screen reader cannot name: without an accessible name
// of their own and without a label naming them (a buddy label beside them, or
// the title of the group box they sit in), so it announces only "edit".
inline QStringList unnamedInputs(QWidget *window)
{
    QStringList problems;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->window() != window || !isInputField(w) || !isShownOrOnAPage(w, window))
            continue;
        if (!w->accessibleName().trimmed().isEmpty())
            continue;
        QAccessibleInterface *field = QAccessible::queryAccessibleInterface(w);
        bool labelled = false;
        if (field)
            for (const auto &relation : field->relations(QAccessible::Label))
                labelled = labelled || !relation.first->text(QAccessible::Name).trimmed().isEmpty();
        if (!labelled)
            problems << QStringLiteral("%1 has no name for screen readers").arg(describeWidget(w));
    }
    return problems;
}

inline bool isLabelBuddy(const QWidget *w)
{
    const QWidget *window = w->window();
    for (const QLabel *label : window->findChildren<QLabel *>())
        if (label->buddy() == w)
            return true;
    return false;
}

// Buttons and combo boxes under root (its own window's) that a screen reader
// cannot tell apart by what they do, read through the accessibility
// interface: no name; a name that names nothing (">"); only the value shown (a
// combo box's current text, or the text of a button that a caption beside it
// names); or, for a button without text or a name of its own, whatever caption
// or group title stands near it (which its neighbours borrow too).
inline QStringList unnamedControls(QWidget *root)
{
    QStringList problems;
    const QWidget *window = root->window();
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : widgets) {
        auto *button = qobject_cast<QAbstractButton *>(w);
        auto *combo = qobject_cast<QComboBox *>(w);
        if ((!button && !combo) || w->window() != window || !isShownOrOnAPage(w, window))
            continue;
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
        const QString name = face ? face->text(QAccessible::Name).trimmed() : QString();
        const QString what = describeWidget(w);
        if (name.isEmpty()) {
            problems << QStringLiteral("%1 has no name for screen readers").arg(what);
            continue;
        }
        if (std::none_of(name.cbegin(), name.cend(), [](QChar c) { return c.isLetterOrNumber(); })) {
            problems << QStringLiteral("%1 is announced as \"%2\"").arg(what, name);
            continue;
        }
        if (!w->accessibleName().trimmed().isEmpty())
            continue; // a name of its own
        if (combo) {
            if (name == combo->currentText().trimmed())
                problems << QStringLiteral("%1 is announced by its value \"%2\" only").arg(what, name);
            continue;
        }
        QString text = button->text();
        text.remove(QLatin1Char('&'));
        if (text.trimmed().isEmpty())
            problems << QStringLiteral("%1 borrows the name \"%2\" of a caption near it").arg(what, name);
        else if (isLabelBuddy(w))
            problems << QStringLiteral("%1 is announced by its value \"%2\" only").arg(what, name);
    }
    return problems;
}

inline bool isAccessibleInput(QAccessible::Role role)
{
    return role == QAccessible::EditableText || role == QAccessible::SpinBox || role == QAccessible::ComboBox;
}

inline QString describeAccessible(QAccessibleInterface *face)
{
    const QObject *object = face->object();
    return QStringLiteral("%1 %2").arg(object ? QLatin1String(object->metaObject()->className()) : QLatin1String("item"),
                                       object ? object->objectName() : QString());
}

// What a screen reader reads from the shown part of the window's
// accessibility tree: names that keep an access-letter "&" ("&Editor"), and
// input fields without a name of their own or of a label.
inline QStringList accessibleTreeProblems(QWidget *window)
{
    QStringList problems;
    const std::function<void(QAccessibleInterface *, QAccessible::Role, int)> walk =
        [&](QAccessibleInterface *face, QAccessible::Role parentRole, int depth) {
            if (!face || !face->isValid() || depth > 64 || face->state().invisible)
                return;
            const QString name = face->text(QAccessible::Name);
            const QAccessible::Role role = face->role();
            if (vestra::hasAccessKeyMark(name))
                problems << QStringLiteral("%1 is named \"%2\"").arg(describeAccessible(face), name);
            // The text field inside a combo box or spin box is named by it.
            const bool inner = parentRole == QAccessible::ComboBox || parentRole == QAccessible::SpinBox;
            if (isAccessibleInput(role) && !inner && name.trimmed().isEmpty()) {
                bool labelled = false;
                for (const auto &relation : face->relations(QAccessible::Label))
                    labelled = labelled || !relation.first->text(QAccessible::Name).trimmed().isEmpty();
                if (!labelled)
                    problems << QStringLiteral("%1 is an input without a name").arg(describeAccessible(face));
            }
            for (int i = 0; i < face->childCount(); ++i)
                walk(face->child(i), role, depth + 1);
        };
    walk(QAccessible::queryAccessibleInterface(window), QAccessible::NoRole, 0);
    return problems;
}

// Every check of this header for one shown window.
inline QStringList screenProblems(QWidget *window)
{
    QStringList problems;
    const QString off = offScreenProblem(window);
    if (!off.isEmpty())
        problems << off;
    problems << unreachableControlsOnEveryTab(window);
    const QString text = disabledTextProblem(window);
    if (!text.isEmpty())
        problems << text;
    problems << controlsWithoutArrows(window);
    problems << clippedButtonTexts(window);
    problems << cutTabTitles(window);
    return problems;
}

} // namespace orvo::test
