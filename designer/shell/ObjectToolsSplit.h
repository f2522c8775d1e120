#pragma once

// The object list and the object editor share the lower part of the object
// tools panel through a splitter. The list keeps the height the user gave it
// (stored in the settings) while the editor still gets the room its first
// page needs; on a shorter panel the list gives way first, down to a few
// rows, and only then the editor, which scrolls.

class QSettings;

namespace vestra {

// Rows the object list keeps on any screen, and shows when the user never
// moved the splitter; the least height of the object editor's scroll area.
constexpr int kObjectListMinimumRows = 3;
constexpr int kObjectListDefaultRows = 5;
constexpr int kObjectEditorMinimumHeight = 120;

struct ObjectToolsSplit
{
    int list = 0;
    int editor = 0;
};

struct ObjectToolsSplitNeeds
{
    int wantedList = 0;    // the user's list height, or the default
    int minimumList = 0;   // a few rows
    int editorWants = 0;   // the editor's first page shown whole
    int editorMinimum = 0; // the least the editor is squeezed to
};

// How `total` pixels are shared.
ObjectToolsSplit splitObjectTools(int total, const ObjectToolsSplitNeeds &needs);

// The list height kept in the settings group "EditorPage"; 0 when none is.
int readObjectListHeight(QSettings &settings);
void writeObjectListHeight(QSettings &settings, int height);

} // namespace vestra
