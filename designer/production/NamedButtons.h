#pragma once

// Dialog push buttons named by their untranslated text, so that the wiring and
// the tests find them whatever the language.

#include <QList>

class QLayout;
class QPushButton;
class QString;

namespace vestra {

// Adds a button showing the translated `text` to `row` and to `buttons`.
// Buttons do not take Return as their default.
QPushButton *addNamedButton(QLayout *row, const char *text, QList<QPushButton *> &buttons);

// The button of `buttons` named `objectName`, or null.
QPushButton *namedButton(const QList<QPushButton *> &buttons, const QString &objectName);

} // namespace vestra
