#pragma once

// Menu entry texts reused as plain words, and plain words put into entries.

#include <QString>

namespace vestra {

// The text as a dialog or a message shows it: the access letter's "&" (or a
// "(&X)" after CJK texts) removed, "&&" read as "&".
QString withoutAccessLetter(const QString &text);

// A plain word placed into a menu entry ("Undo %1"): each "&" doubled so that
// it shows as itself and takes no access letter.
QString inMenuEntry(const QString &text);

} // namespace vestra
