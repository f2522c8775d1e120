#pragma once

// Window-free rules behind the main window's action states: the facts read
// from the document, page, clipboard, undo history and operator, and the
// enabled states, texts and stored view switches computed from them.

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class QSettings;

namespace vestra {
namespace model {
class Model;
}
class UndoRedoModel;

// Page stack order of the main window.
enum class WindowPage { Welcome = 0, Edit, Properties, Merge, Variables, Print };

struct ActionFacts
{
    bool document = false;
    bool frame = false;
    WindowPage page = WindowPage::Welcome;
    bool welcome = true;
    bool edit = false;
    bool properties = false;
    bool merge = false;
    bool variables = false;
    bool print = false;
    bool undo = false;
    bool editing = false;
    bool modified = false;
    bool selected = false;
    bool several = false;
    int count = 0;
    bool pasteable = false;
    bool contextPosition = false;
    bool selLocked = false;
    bool selUnlocked = false;
    bool selHidden = false;
    bool selVisible = false;
    bool selGrouped = false;
    bool anyHidden = false;
    bool anyLocked = false;
    bool visibleUnselected = false;
    bool unselectedUnlocked = false;
    bool free = false;
    bool editable = false;
    bool canGroup = false;
    bool canUndo = false;
    bool canRedo = false;
    QString undoDescription;
    QString redoDescription;
    bool recentFiles = false;

    // Permissions of the active operator.
    bool mayDesign = false;
    bool mayExport = false;
    bool mayPrint = false;
    bool mayRipOutput = false;
    bool mayProduction = false;
    bool mayApproveProof = false;
    bool mayManageInventory = false;
    bool mayConfigureHotfolders = false;
    bool mayManagePlugins = false;
    bool mayManageUsers = false;
};

using PermissionTest = std::function<bool(const QString &permission)>;

// The ten permission ids in the order they are asked.
const QStringList &actionPermissionIds();

// Reads every fact; `hasPermission` is asked once per id of
// actionPermissionIds(), in that order.
ActionFacts gatherActionFacts(const model::Model *model, const UndoRedoModel *undoRedoModel,
                              WindowPage page, bool contextPosition, bool recentFiles,
                              const PermissionTest &hasPermission);

struct ActionStates
{
    // Keyed by action id (the id names the command it triggers, "context…"
    // for the context copies, "menu…" for submenus enabled as a whole).
    QHash<QString, bool> enabled;
    QString undoText;
    QString redoText;
    QString lockText;
    QString lockStatusTip;
};

// The enabled state of every managed action and submenu, the undo and redo
// texts and the lock toggle's text; translated in the window's context.
ActionStates computeActionStates(const ActionFacts &facts);

// " 100% " for a zoom factor of 1.
QString zoomDisplayText(double zoom);

// The view switches kept in the settings group "MainWindow".
struct WindowViewSettings
{
    bool showFileToolBar = true;
    bool showEditorToolBar = true;
    bool showGrid = true;
    bool showMarkup = true;
    bool showGuides = true;
    bool showPrepressZones = false;
    bool showSoftProof = false;
    bool snapToGrid = true;
    bool snapToGuides = true;
    bool snapToObjects = true;
    bool showObjectTools = true;

    bool operator==(const WindowViewSettings &o) const;
};

// The keys in the order they are read and written.
const QStringList &windowSettingsKeys();

// Reads the group with its defaults; `softProofDefault` is the process-wide switch.
WindowViewSettings readWindowViewSettings(QSettings &settings, bool softProofDefault);
void writeWindowViewSettings(QSettings &settings, const WindowViewSettings &values);

// What to store: the current checked states, except that in focus mode the
// toolbar and panel values are the ones remembered when it was turned on.
struct FocusModeMemory
{
    bool fileToolBar = true;
    bool pageBar = true;
    bool editorToolBar = true;
    bool objectTools = true;
};
WindowViewSettings settingsToStore(const WindowViewSettings &checked, bool focusMode,
                                   const FocusModeMemory &memory);

} // namespace vestra
