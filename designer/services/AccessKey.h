#pragma once

// Captions as a screen reader should say them: without the access letter that
// a menu or toolbar title marks with "&".

#include <QString>

namespace vestra {

// "&Editor" gives "Editor", "É&diteur" "Éditeur", "エディター(&E)" "エディター";
// a doubled "&&" stands for one "&".
QString withoutAccessKey(const QString &caption);

// A plain word placed into a menu entry ("Undo %1"): each "&" doubled so that
// it shows as itself and takes no access letter.
QString inMenuEntry(const QString &text);

// True when the text still holds an access-letter "&": one not doubled and
// followed by a letter or digit.
bool hasAccessKeyMark(const QString &text);

// Has screen readers name toolbars by their title without its access letter
// (the toolkit reads a toolbar's title as it is). Once per process.
void installToolBarAccessibleNames();

} // namespace vestra
