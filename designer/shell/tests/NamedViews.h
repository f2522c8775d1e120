#pragma once

// What a screen reader says of a window's lists, tables, trees and toolbars,
// and of its colour buttons, as lists of problems (empty when fine).

#include "ScreenChecks.h"
#include "canvas/ColorButton.h"
#include "services/AccessKey.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QMap>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QStringList>
#include <QTextEdit>
#include <QToolBar>
#include <QWidget>
#include <QXmlStreamReader>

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

// True when a name ends in an access letter in brackets, as a CJK caption
// marks it ("新規(N)", "参照(B)..."), with or without its "&".
inline bool hasBracketedAccessKey(const QString &name)
{
    static const QRegularExpression suffix(
        QStringLiteral("[(\\x{FF08}]&?[A-Z0-9][)\\x{FF09}]\\s*(\\.\\.\\.|\\x{2026}|:|\\x{FF1A})?\\s*$"));
    return suffix.match(name).hasMatch();
}

// The English captions of a catalogue (translations/vestra_<code>.ts) whose
// translation differs, without their access letters: a control named by one
// of them in that language is named in English.
inline QSet<QString> translatedSources(const QString &catalogue)
{
    QSet<QString> out;
    QFile file(catalogue);
    if (!file.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = vestra::withoutAccessKey(xml.readElementText());
        } else if (xml.name() == QLatin1String("translation")) {
            const QString translation =
                vestra::withoutAccessKey(xml.readElementText(QXmlStreamReader::IncludeChildElements));
            if (!translation.isEmpty() && translation != source && source.size() > 2)
                out.insert(source);
        }
    }
    return out;
}

// What a screen reader reads of a control, through the accessibility
// interface: its name, or for a shown editable combo box the name of the text
// field that takes the focus inside it (named as it shows).
inline QString spokenName(QWidget *w, QString *part = nullptr)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
    if (!face)
        return {};
    auto *combo = qobject_cast<QComboBox *>(w);
    if (combo && combo->isEditable() && combo->lineEdit() && combo->isVisible()) {
        const QString own = face->text(QAccessible::Name).trimmed();
        if (own.isEmpty())
            return own;
        if (QAccessibleInterface *field = QAccessible::queryAccessibleInterface(combo->lineEdit())) {
            if (part)
                *part = QStringLiteral("its text field");
            return field->text(QAccessible::Name).trimmed();
        }
    }
    return face->text(QAccessible::Name).trimmed();
}

// Every input field, button, list, table and tree of the window (on every
// page, shown or not) that a screen reader cannot name, names with an access
// letter ("&", "(&X)", "(X)"), or, when `english` is given, names in English
// (one of its captions) while the window is in another language.
inline QStringList unnamedFields(QWidget *window, const QSet<QString> *english = nullptr)
{
    QStringList problems;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->window() != window || !isShownOrOnAPage(w, window) || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QWidget *parent = w->parentWidget();
        // Parts of another control, which names them: the text field of a
        // spin box, the corner button of a table.
        const bool inner = qobject_cast<const QAbstractSpinBox *>(parent) || qobject_cast<const QComboBox *>(parent)
                           || qobject_cast<const QAbstractItemView *>(parent);
        const bool field = (qobject_cast<QLineEdit *>(w) && !inner) || qobject_cast<QAbstractSpinBox *>(w)
                           || qobject_cast<QComboBox *>(w) || qobject_cast<QTextEdit *>(w)
                           || qobject_cast<QPlainTextEdit *>(w);
        const bool button = qobject_cast<QAbstractButton *>(w) && !inner;
        const bool view = qobject_cast<QAbstractItemView *>(w) && !isInnerView(w) && !field;
        if (!field && !button && !view)
            continue;
        QString part;
        const QString name = spokenName(w, &part);
        const QString what = part.isEmpty() ? widgetPath(w) : widgetPath(w) + QStringLiteral(", ") + part;
        // "6. Margin (X):" is a caption of its own, shown so.
        const auto shownAsCaption = [w, window, &name] {
            for (const QLabel *label : window->findChildren<QLabel *>())
                if (label->buddy() == w && label->text() == name)
                    return true;
            return false;
        };
        if (name.isEmpty())
            problems << QStringLiteral("%1 has no name").arg(what);
        else if (vestra::hasAccessKeyMark(name) || (hasBracketedAccessKey(name) && !shownAsCaption()))
            problems << QStringLiteral("%1 is named \"%2\"").arg(what, name);
        else if (english && english->contains(name))
            problems << QStringLiteral("%1 is named in English: \"%2\"").arg(what, name);
    }
    return problems;
}

// The page of each stacked widget (a tab widget's too) that a widget sits on.
inline QHash<const QWidget *, const QWidget *> stackedPages(const QWidget *w, const QWidget *window)
{
    QHash<const QWidget *, const QWidget *> pages;
    for (; w && w != window; w = w->parentWidget())
        if (qobject_cast<const QStackedWidget *>(w->parentWidget()))
            pages.insert(w->parentWidget(), w);
    return pages;
}

// True when two widgets of a window can be shown at once: on the same page
// of every stacked widget they both sit in.
inline bool shownTogether(const QWidget *a, const QWidget *b, const QWidget *window)
{
    const auto pagesOfA = stackedPages(a, window);
    const auto pagesOfB = stackedPages(b, window);
    for (auto it = pagesOfA.cbegin(); it != pagesOfA.cend(); ++it)
        if (pagesOfB.contains(it.key()) && pagesOfB.value(it.key()) != it.value())
            return false;
    return true;
}

// Controls a screen reader does not tell apart: an input field (shown or
// not) named by the title of the group it shares with other fields (the
// toolkit's reading of a field without a caption of its own: "Print range"
// for each of its three), and buttons or fields of one window that share
// their spoken name while they can be shown at once ("Browse..." twice).
// With `shownOnly`, the fields shown now only (a wizard's page).
inline QStringList namesNotTheirOwn(QWidget *window, bool shownOnly = false)
{
    QStringList problems;
    QMap<QString, QList<QWidget *>> controlsByName;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->window() != window || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QWidget *parent = w->parentWidget();
        const bool inner = qobject_cast<const QAbstractSpinBox *>(parent) || qobject_cast<const QComboBox *>(parent)
                           || qobject_cast<const QAbstractItemView *>(parent) || qobject_cast<const QTabBar *>(parent);
        if (qobject_cast<QAbstractButton *>(w) && !inner) {
            const QString name = spokenName(w);
            if (!name.isEmpty() && isShownOrOnAPage(w, window))
                controlsByName[name] << w;
            continue;
        }
        if (!isInputField(w))
            continue;
        const bool shown = isShownOrOnAPage(w, window);
        if (shownOnly && !shown)
            continue;
        const QString name = spokenName(w);
        if (!name.isEmpty() && shown)
            controlsByName[name] << w;
        for (const QWidget *up = parent; up && up != window; up = up->parentWidget()) {
            const auto *group = qobject_cast<const QGroupBox *>(up);
            if (!group)
                continue;
            int fields = 0;
            for (const QWidget *other : group->findChildren<QWidget *>())
                if (isInputField(other))
                    ++fields;
            if (fields > 1 && !name.isEmpty() && name == vestra::withoutAccessKey(group->title()))
                problems << QStringLiteral("%1 is named by its group's title \"%2\"").arg(widgetPath(w), name);
            break;
        }
    }
    for (auto it = controlsByName.cbegin(); it != controlsByName.cend(); ++it) {
        QStringList clashing;
        for (QWidget *a : it.value())
            for (QWidget *b : it.value())
                if (a != b && shownTogether(a, b, window)) {
                    clashing << widgetPath(a);
                    break;
                }
        if (!clashing.isEmpty())
            problems << QStringLiteral("%1 controls shown at once are named \"%2\": %3")
                            .arg(clashing.size())
                            .arg(it.key(), clashing.join(QStringLiteral("; ")));
    }
    return problems;
}

} // namespace orvo::test
