#pragma once

// The toolkit's own dialogs (file choosers) in the interface language.

#include <QStringList>

class QApplication;
class QHeaderView;

namespace vestra {

// The texts the toolkit's file dialogs ask for that its own catalogues lack
// ("Folder" in the type column); the designer's catalogues carry them.
QStringList toolkitTexts();

// Widens the cut column headers of every file dialog the application shows
// (a long translated "Date Modified") at the cost of the name column.
void fitToolkitDialogHeaders(QApplication &app);

// Widens each section after the first to its header text, taking the width
// from the first section while it keeps `minimumFirst` pixels.
void fitHeaderSections(QHeaderView *header, int minimumFirst = 120);

} // namespace vestra
