#pragma once

// Captions as a screen reader should say them: without the access letter that
// a menu or toolbar title marks with "&".

#include <QString>

class QWidget;

namespace vestra {

// "&Editor" gives "Editor", "É&diteur" "Éditeur", "エディター(&E)" "エディター";
// a doubled "&&" stands for one "&".
QString withoutAccessKey(const QString &caption);

// A plain word placed into a menu entry ("Undo %1"): each "&" doubled so that
// it shows as itself and takes no access letter.
QString inMenuEntry(const QString &text);

// The caption whose buddy the widget is, without its access letter: the
// labels beside it first, then the rest of its window. Empty without one.
QString buddyCaption(const QWidget *widget);

// Each caption of the form's grid and form layouts that names no field yet
// becomes the caption of the input field beside it (the next cell of its
// row), so that a screen reader names the field by it rather than by the
// group it sits in, or not at all.
void captionGridFields(QWidget *form);

// True when the text still holds an access-letter "&": one not doubled and
// followed by a letter or digit.
bool hasAccessKeyMark(const QString &text);

// Has screen readers name toolbars by their title without its access letter
// (the toolkit reads a toolbar's title as it is). Once per process.
void installToolBarAccessibleNames();

// What a screen reader should call a tool button that shows an action of
// this text: "新規(&N)..." gives "新規", "&Open..." "Open".
QString toolButtonName(const QString &actionText);

// From here on, in every window of the application, has screen readers name
// controls as the user sees them: a button or a tool button's action whose
// caption carries its access letter in brackets ("閉じる(&C)", which the
// toolkit reads "閉じる(C)") by its caption without it, following the
// changes of its caption or action; a field whose caption carries its letter
// so by that caption without it; the text field of an editable combo box
// (which takes the focus inside it) by the box's name or caption. Names of a
// control's own are kept. Toolbars too, as installToolBarAccessibleNames(),
// and combo boxes and read-only fields as installAccessibleControls(). Once
// per process, once the application exists.
void installScreenReaderNames();

} // namespace vestra
