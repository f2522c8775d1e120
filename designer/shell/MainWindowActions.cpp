// The main window's actions, menus, toolbars and their enabling; the editor
// page with the object tools panel and focus mode; the window settings.

#include "canvas/LabelEditor.h"
#include "canvas/ObjectEditor.h"
#include "canvas/RulerWidget.h"
#include "canvas/UndoRedoModel.h"
#include "model/Model.h"
#include "model/Settings.h"
#include "services/AccessKey.h"
#include "services/FlowLayout.h"
#include "services/ObjectListEntries.h"
#include "services/UsersRoles.h"
#include "shell/ActionEnabling.h"
#include "shell/MainWindow.h"
#include "shell/ObjectToolsSplit.h"
#include "shell/WheelGuard.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtDebug>

#include <algorithm>
#include <functional>

namespace vestra {

namespace {

// Shares its height anew whenever the window changes it; a drag of the
// handle is the user's and stays as it is.
class ObjectToolsSplitter : public QSplitter
{
public:
    // The callback must hold a callable: resizeEvent calls it without a test, and an empty
    // std::function would throw. The class declares no signals or slots of its own, so it does
    // without Q_OBJECT, and splitterMoved is connected through QSplitter.
    explicit ObjectToolsSplitter(std::function<void()> onResize)
        : QSplitter(Qt::Vertical), mOnResize(std::move(onResize))
    {
    }

protected:
    // Runs on a change of the splitter's own size. A drag of the handle only resizes the two
    // children, so it does not come through here and the user's division stays. For the same
    // reason setSizes, called from the callback, does not bring control back into this method.
    void resizeEvent(QResizeEvent *event) override
    {
        // The base class goes first: it lays out the children by their stretch factors, and the
        // callback then replaces that division. In the other order QSplitter would have the last
        // word and undo the computed heights.
        QSplitter::resizeEvent(event);
        mOnResize();
    }

private:
    // createObjectToolsColumn passes a lambda here that calls applyObjectToolsSplit on the window.
    // The splitter is part of that window's widget tree.
    std::function<void()> mOnResize;
};

// Gives a static tr() that looks texts up in the context of MainWindow. The tooltip lambda in
// addObjectCommandRows uses it.
struct WindowText
{
    Q_DECLARE_TR_FUNCTIONS(vestra::MainWindow)
};

// The texts in kActions are only marked for extraction by QT_TRANSLATE_NOOP; the lookup happens
// here, when an action is made. The context must be spelled exactly as in the table, otherwise
// translate() finds no entry and returns the source text.
QString trWindow(const char *text)
{
    return QCoreApplication::translate("vestra::MainWindow", text);
}

// Stands for "no platform key" in the table. createActions skips the lookup of platform bindings
// for it, so such an action has at most the sequence given in `keys`.
constexpr QKeySequence::StandardKey kNoKey = QKeySequence::UnknownKey;

// One row of the command table. The last two members have defaults, so a plain command can leave
// them out. A row needs an id that matches a slot of MainWindow, or a `slot` that does; the
// compiler does not check this, as the connection is made by name at run time.
struct ActionSpec
{
    // It is also the key in mActions. The menu lists, the toolbars, the settings table and the
    // states applied by manageActions all find the action through this string, so renaming one
    // means changing it in those places too.
    const char *id; // also the object name; the slot unless `slot` is given
    // Marked with QT_TRANSLATE_NOOP and translated by trWindow. A single & marks the access
    // letter; a literal ampersand is written &&, as in "Users && &Roles...".
    const char *text;
    // A theme icon name, or null for none. The commands shown on the toolbars and on the icon-only
    // buttons of the object tools panel need one, because those buttons have no other visible
    // label.
    const char *icon;
    // Resolved through QKeySequence::keyBindings, so it can yield several sequences or none,
    // depending on the platform.
    QKeySequence::StandardKey standardKey;
    // Added to the standard key's sequences when missing: the key schemes of
    // plain X11 and KDE desktops give Save As no key, and no X11 desktop's
    // gives Redo Ctrl+Y.
    const char *keys;
    const char *statusTip;
    // Chooses the signal as well as the look: a checkable action is connected from toggled(bool)
    // to a slot taking a bool, any other from triggered() to a slot without arguments. Setting it
    // on a command whose slot has no bool parameter makes the connection fail.
    bool checkable = false;
    // Used by the context copies, whose ids are not slot names. contextCopy runs editCopy, for
    // example, while contextPaste runs editContextPaste rather than editPaste. The copies carry no
    // keys: Qt treats one sequence on two active actions as ambiguous and triggers neither of
    // them.
    const char *slot = nullptr;
};

// Creation order: File, Edit, View, Objects, Tools, Help, context copies.
const ActionSpec kActions[] = {
    {"fileNew", QT_TRANSLATE_NOOP("vestra::MainWindow", "&New..."), "vestra-file-new", QKeySequence::New, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Create a new label project")},
    {"fileOpen", QT_TRANSLATE_NOOP("vestra::MainWindow", "&Open..."), "vestra-file-open", QKeySequence::Open, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Open an existing label project")},
    {"fileSave", QT_TRANSLATE_NOOP("vestra::MainWindow", "&Save"), "vestra-file-save", QKeySequence::Save, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Save current label project")},
    {"fileSaveAs", QT_TRANSLATE_NOOP("vestra::MainWindow", "Save &As..."), "vestra-file-save-as", QKeySequence::SaveAs, "Ctrl+Shift+S",
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Save current label project to a different name")},
    {"fileRecoveryCopies", QT_TRANSLATE_NOOP("vestra::MainWindow", "Recovery &Copies..."), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Open or delete autosaved recovery copies")},
    {"fileImportSvg", QT_TRANSLATE_NOOP("vestra::MainWindow", "Import &SVG..."), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Import SVG artwork as an embedded image object")},
    {"fileImportPdf", QT_TRANSLATE_NOOP("vestra::MainWindow", "Import &PDF..."), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Import a PDF page as a high-resolution image object")},
    {"fileExportPdf", QT_TRANSLATE_NOOP("vestra::MainWindow", "Export &PDF..."), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Export current label as a vector PDF")},
    {"fileExportSvg", QT_TRANSLATE_NOOP("vestra::MainWindow", "Export &SVG..."), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Export current label as a vector SVG")},
    {"fileExportRipPackage", QT_TRANSLATE_NOOP("vestra::MainWindow", "Export RIP &Package..."), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Export current project as a RIP package")},
    {"fileExportTiff", QT_TRANSLATE_NOOP("vestra::MainWindow", "Export &TIFF/PNG..."), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Export current label as a high-resolution raster image")},
    {"fileExportSeparations", QT_TRANSLATE_NOOP("vestra::MainWindow", "Export Separation &Proofs..."), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Export spot/Pantone separation proof masks for RIP preflight")},
    {"fileExportWhitePlate", QT_TRANSLATE_NOOP("vestra::MainWindow", "Export &White Plate Proof..."), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Export the generated white ink and underprint plate for RIP preflight")},
    {"fileExportCmykPlates", QT_TRANSLATE_NOOP("vestra::MainWindow", "Export &CMYK Plate Proofs..."), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Export CMYK grayscale plate proofs using ICC color management when configured")},
    {"fileExportEpl", QT_TRANSLATE_NOOP("vestra::MainWindow", "Export &EPL..."), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Export current label as an EPL2 file for thermal printers")},
    {"fileExportZpl", QT_TRANSLATE_NOOP("vestra::MainWindow", "Export &ZPL..."), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Export current label as a ZPL2 file for Zebra / thermal printers")},
    {"fileExportTspl", QT_TRANSLATE_NOOP("vestra::MainWindow", "Export &TSPL..."), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Export current label as a TSPL2 file for TSC / compatible thermal printers")},
    {"fileExportCpcl", QT_TRANSLATE_NOOP("vestra::MainWindow", "Export &CPCL..."), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Export current label as a CPCL file for Zebra mobile / compatible thermal printers")},
    {"fileExportSbpl", QT_TRANSLATE_NOOP("vestra::MainWindow", "Export &SBPL..."), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Export current label as a SATO SBPL file for SATO / compatible thermal printers")},
    {"fileExportCutContour", QT_TRANSLATE_NOOP("vestra::MainWindow", "Export &Cut Contour..."), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Export label cut contours as HPGL, G-code, SVG cutline or JSON for finishing devices")},
    {"filePrintViaMacosBackend", QT_TRANSLATE_NOOP("vestra::MainWindow", "Print via macOS/CUPS &Backend..."), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Render the current label to PDF and submit it to the macOS print queue")},
    {"fileShowEditorPage", QT_TRANSLATE_NOOP("vestra::MainWindow", "&Edit"), nullptr, kNoKey, "Ctrl+1", QT_TRANSLATE_NOOP("vestra::MainWindow", "Select project Edit mode")},
    {"fileShowPropertiesPage", QT_TRANSLATE_NOOP("vestra::MainWindow", "P&roperties"), nullptr, kNoKey, "Ctrl+2",
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Select project Properties mode")},
    {"fileShowMergePage", QT_TRANSLATE_NOOP("vestra::MainWindow", "&Merge"), nullptr, kNoKey, "Ctrl+3", QT_TRANSLATE_NOOP("vestra::MainWindow", "Select project Merge mode")},
    {"fileShowVariablesPage", QT_TRANSLATE_NOOP("vestra::MainWindow", "&Variables"), nullptr, kNoKey, "Ctrl+4",
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Select project Variables mode")},
    {"fileShowPrintPage", QT_TRANSLATE_NOOP("vestra::MainWindow", "&Print"), nullptr, QKeySequence::Print, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Select project Print mode")},
    {"fileTemplateDesigner", QT_TRANSLATE_NOOP("vestra::MainWindow", "Product Template &Designer..."), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Create custom templates")},
    {"fileClose", QT_TRANSLATE_NOOP("vestra::MainWindow", "&Close"), "window-close", QKeySequence::Close, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Close the current window")},
    {"fileExit", QT_TRANSLATE_NOOP("vestra::MainWindow", "E&xit"), "application-exit", QKeySequence::Quit, nullptr, QT_TRANSLATE_NOOP("vestra::MainWindow", "Exit Quillmark")},

    {"editUndo", QT_TRANSLATE_NOOP("vestra::MainWindow", "Undo"), "edit-undo", QKeySequence::Undo, nullptr, QT_TRANSLATE_NOOP("vestra::MainWindow", "Undo")},
    {"editRedo", QT_TRANSLATE_NOOP("vestra::MainWindow", "Redo"), "edit-redo", QKeySequence::Redo, "Ctrl+Y", QT_TRANSLATE_NOOP("vestra::MainWindow", "Redo")},
    {"editCut", QT_TRANSLATE_NOOP("vestra::MainWindow", "Cut"), "vestra-edit-cut", QKeySequence::Cut, nullptr, QT_TRANSLATE_NOOP("vestra::MainWindow", "Cut the selection")},
    {"editCopy", QT_TRANSLATE_NOOP("vestra::MainWindow", "&Copy"), "vestra-edit-copy", QKeySequence::Copy, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Copy the selection")},
    {"editPaste", QT_TRANSLATE_NOOP("vestra::MainWindow", "&Paste"), "vestra-edit-paste", QKeySequence::Paste, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Paste the clipboard")},
    {"editDuplicate", QT_TRANSLATE_NOOP("vestra::MainWindow", "D&uplicate"), "edit-copy", kNoKey, "Ctrl+D",
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Duplicate the selected objects")},
    // The Delete key only: the platform's Delete sequence also holds Ctrl+D
    // on X11 desktops, which Duplicate uses.
    {"editDelete", QT_TRANSLATE_NOOP("vestra::MainWindow", "&Delete"), "edit-delete", kNoKey, "Del",
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Delete the selected objects")},
    {"editSelectAll", QT_TRANSLATE_NOOP("vestra::MainWindow", "Select &All"), "edit-select-all", QKeySequence::SelectAll, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Select all objects")},
    {"editUnSelectAll", QT_TRANSLATE_NOOP("vestra::MainWindow", "Un-select All"), "edit-unselect-all", kNoKey, "Ctrl+Shift+A",
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Remove all selections")},
    {"editPreferences", QT_TRANSLATE_NOOP("vestra::MainWindow", "Preferences"), "edit-preferences", QKeySequence::Preferences, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Configure the application")},

    {"viewFileToolBar", QT_TRANSLATE_NOOP("vestra::MainWindow", "Quick Access"), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Change visibility of the \"Quick Access\" toolbar in current window"), true},
    {"viewEditorToolBar", QT_TRANSLATE_NOOP("vestra::MainWindow", "Editor"), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Change visibility of the \"Editor\" toolbar in current window"), true},
    {"viewGrid", QT_TRANSLATE_NOOP("vestra::MainWindow", "Grid"), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Change visibility of the grid in current window"), true},
    {"viewMarkup", QT_TRANSLATE_NOOP("vestra::MainWindow", "Markup"), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Change visibility of markup lines in current window"), true},
    {"viewGuides", QT_TRANSLATE_NOOP("vestra::MainWindow", "Guides"), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Change visibility of user guides in current window"), true},
    {"viewPrepressZones", QT_TRANSLATE_NOOP("vestra::MainWindow", "Prepress Zones"), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Show bleed, margin and safety zones on the canvas"), true},
    {"viewConfigurePrepressZones", QT_TRANSLATE_NOOP("vestra::MainWindow", "Configure Prepress Zones..."), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Set bleed, margin and safety zone distances")},
    {"viewSoftProofPreview", QT_TRANSLATE_NOOP("vestra::MainWindow", "Soft Proof Preview"), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Preview printed colors through the configured ICC output profile"), true},
    {"viewConfigureSoftProof", QT_TRANSLATE_NOOP("vestra::MainWindow", "Configure Soft Proof..."), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Set ICC profiles used by the canvas soft proof preview")},
    {"viewSnapToGrid", QT_TRANSLATE_NOOP("vestra::MainWindow", "Snap to Grid"), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Snap object editing to the grid"), true},
    {"viewSnapToGuides", QT_TRANSLATE_NOOP("vestra::MainWindow", "Snap to Guides"), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Snap object editing to user guides"), true},
    {"viewSnapToObjects", QT_TRANSLATE_NOOP("vestra::MainWindow", "Snap to Objects"), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Snap object editing to visible object edges and centers"), true},
    {"viewObjectToolsPanel", QT_TRANSLATE_NOOP("vestra::MainWindow", "Object Tools Panel"), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Show or hide the object list and object properties panel"), true},
    {"viewCanvasFocusMode", QT_TRANSLATE_NOOP("vestra::MainWindow", "Canvas Focus Mode"), nullptr, kNoKey, "F9",
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Maximize the label canvas by hiding editor chrome"), true},
    // Ctrl+= as well: Ctrl++ needs Shift on most keyboards.
    {"viewZoomIn", QT_TRANSLATE_NOOP("vestra::MainWindow", "Zoom &In"), "vestra-zoom-in", QKeySequence::ZoomIn, "Ctrl+=",
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Increase magnification")},
    {"viewZoomOut", QT_TRANSLATE_NOOP("vestra::MainWindow", "Zoom &Out"), "vestra-zoom-out", QKeySequence::ZoomOut, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Decrease magnification")},
    {"viewZoom1To1", QT_TRANSLATE_NOOP("vestra::MainWindow", "Zoom &1 to 1"), "vestra-zoom-one-to-one", kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Restore scale to 100%")},
    {"viewZoomToFit", QT_TRANSLATE_NOOP("vestra::MainWindow", "Zoom to &Fit"), "vestra-zoom-to-fit", kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Set scale to fit window")},
    {"viewAddVerticalGuide", QT_TRANSLATE_NOOP("vestra::MainWindow", "Add Vertical Guide"), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Add a vertical guide at the current canvas pointer")},
    {"viewAddHorizontalGuide", QT_TRANSLATE_NOOP("vestra::MainWindow", "Add Horizontal Guide"), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Add a horizontal guide at the current canvas pointer")},
    {"viewClearGuides", QT_TRANSLATE_NOOP("vestra::MainWindow", "Clear Guides"), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Remove all user guides from the current editor")},

    {"objectsArrowMode", QT_TRANSLATE_NOOP("vestra::MainWindow", "Select Mode"), "vestra-arrow", kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Select, move and modify objects")},
    {"objectsCreateText", QT_TRANSLATE_NOOP("vestra::MainWindow", "Text"), "vestra-text", kNoKey, nullptr, QT_TRANSLATE_NOOP("vestra::MainWindow", "Create text object")},
    {"objectsCreateBox", QT_TRANSLATE_NOOP("vestra::MainWindow", "Box"), "vestra-box", kNoKey, nullptr, QT_TRANSLATE_NOOP("vestra::MainWindow", "Create box object")},
    {"objectsCreateLine", QT_TRANSLATE_NOOP("vestra::MainWindow", "Line"), "vestra-line", kNoKey, nullptr, QT_TRANSLATE_NOOP("vestra::MainWindow", "Create line object")},
    {"objectsCreateEllipse", QT_TRANSLATE_NOOP("vestra::MainWindow", "Ellipse"), "vestra-ellipse", kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Create ellipse/circle object")},
    {"objectsCreateImage", QT_TRANSLATE_NOOP("vestra::MainWindow", "Image"), "vestra-image", kNoKey, nullptr, QT_TRANSLATE_NOOP("vestra::MainWindow", "Create image object")},
    {"objectsCreateBarcode", QT_TRANSLATE_NOOP("vestra::MainWindow", "Barcode"), "vestra-barcode", kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Create barcode object")},
    {"objectsOrderForward", QT_TRANSLATE_NOOP("vestra::MainWindow", "Move Forward"), "go-up", kNoKey, "Ctrl+]",
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Move selection one level forward")},
    {"objectsOrderBackward", QT_TRANSLATE_NOOP("vestra::MainWindow", "Move Backward"), "go-down", kNoKey, "Ctrl+[",
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Move selection one level backward")},
    {"objectsOrderRaise", QT_TRANSLATE_NOOP("vestra::MainWindow", "Bring To Front"), "vestra-order-top", kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Raise selection to top")},
    {"objectsOrderLower", QT_TRANSLATE_NOOP("vestra::MainWindow", "Send To Back"), "vestra-order-bottom", kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Lower selection to bottom")},
    {"objectsHideSelection", QT_TRANSLATE_NOOP("vestra::MainWindow", "Hide Selection"), "view-hidden", kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Hide the selected objects")},
    {"objectsShowSelection", QT_TRANSLATE_NOOP("vestra::MainWindow", "Show Selection"), "view-visible", kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Show the selected objects")},
    {"onObjectListHideCurrentGroup", QT_TRANSLATE_NOOP("vestra::MainWindow", "Hide Group"), "view-hidden", kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Hide every object in the current group")},
    {"onObjectListShowCurrentGroup", QT_TRANSLATE_NOOP("vestra::MainWindow", "Show Group"), "view-visible", kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Show every hidden object in the current group")},
    {"onObjectListRenameCurrentGroup", QT_TRANSLATE_NOOP("vestra::MainWindow", "Rename Group"), "edit-rename", kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Assign a custom display name to the current group")},
    {"onObjectListResetCurrentGroupName", QT_TRANSLATE_NOOP("vestra::MainWindow", "Reset Group Name"), "edit-clear", kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Restore the default display name for the current group")},
    {"objectsHideUnselected", QT_TRANSLATE_NOOP("vestra::MainWindow", "Hide Unselected"), "zoom-select-fit", kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Hide all unselected visible objects")},
    {"objectsShowAllObjects", QT_TRANSLATE_NOOP("vestra::MainWindow", "Show All Objects"), "view-visible", kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Show every hidden object")},
    {"objectsLockUnselected", QT_TRANSLATE_NOOP("vestra::MainWindow", "Lock Unselected"), "system-lock-screen", kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Lock all unselected editable objects")},
    {"objectsUnlockAllObjects", QT_TRANSLATE_NOOP("vestra::MainWindow", "Unlock All Objects"), "object-unlocked", kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Unlock every locked object")},
    {"objectsGroupSelection", QT_TRANSLATE_NOOP("vestra::MainWindow", "Group Selection"), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Assign the selected objects to a shared group")},
    {"objectsUngroupSelection", QT_TRANSLATE_NOOP("vestra::MainWindow", "Ungroup Selection"), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Remove the selected objects from their group")},
    {"objectsSelectCurrentGroup", QT_TRANSLATE_NOOP("vestra::MainWindow", "Select Group"), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Expand the current selection to every object in the same group")},
    {"objectsToggleLock", QT_TRANSLATE_NOOP("vestra::MainWindow", "Lock Selection"), "system-lock-screen", kNoKey, "Ctrl+L",
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Lock or unlock the selected objects")},
    {"onObjectListLockCurrentGroup", QT_TRANSLATE_NOOP("vestra::MainWindow", "Lock Group"), "system-lock-screen", kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Lock every unlocked object in the current group")},
    {"onObjectListUnlockCurrentGroup", QT_TRANSLATE_NOOP("vestra::MainWindow", "Unlock Group"), "object-unlocked", kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Unlock every locked object in the current group")},
    {"objectsXformRotateLeft", QT_TRANSLATE_NOOP("vestra::MainWindow", "Rotate Left"), "vestra-rotate-left", kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Rotate object(s) 90 degrees counter-clockwise")},
    {"objectsXformRotateRight", QT_TRANSLATE_NOOP("vestra::MainWindow", "Rotate Right"), "vestra-rotate-right", kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Rotate object(s) 90 degrees clockwise")},
    {"objectsXformFlipHoriz", QT_TRANSLATE_NOOP("vestra::MainWindow", "Flip Horizontally"), "vestra-flip-horiz", kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Flip object(s) horizontally")},
    {"objectsXformFlipVert", QT_TRANSLATE_NOOP("vestra::MainWindow", "Flip Vertically"), "vestra-flip-vert", kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Flip object(s) vertically")},
    {"objectsAlignLeft", QT_TRANSLATE_NOOP("vestra::MainWindow", "Align Left"), "vestra-align-left", kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Align objects to left edges")},
    {"objectsAlignHCenter", QT_TRANSLATE_NOOP("vestra::MainWindow", "Align Center"), "vestra-align-center", kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Align objects to horizontal centers")},
    {"objectsAlignRight", QT_TRANSLATE_NOOP("vestra::MainWindow", "Align Right"), "vestra-align-right", kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Align objects to right edges")},
    {"objectsAlignTop", QT_TRANSLATE_NOOP("vestra::MainWindow", "Align Top"), "vestra-align-top", kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Align objects to top edges")},
    {"objectsAlignVCenter", QT_TRANSLATE_NOOP("vestra::MainWindow", "Align Middle"), "vestra-align-vcenter", kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Align objects to vertical centers")},
    {"objectsAlignBottom", QT_TRANSLATE_NOOP("vestra::MainWindow", "Align Bottom"), "vestra-align-bottom", kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Align objects to bottom edges")},
    {"objectsDistributeHoriz", QT_TRANSLATE_NOOP("vestra::MainWindow", "Distribute Horizontally"), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Distribute object centers evenly on the horizontal axis")},
    {"objectsDistributeVert", QT_TRANSLATE_NOOP("vestra::MainWindow", "Distribute Vertically"), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Distribute object centers evenly on the vertical axis")},
    {"objectsDistributeHorizGaps", QT_TRANSLATE_NOOP("vestra::MainWindow", "Equal Horizontal Gaps"), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Make horizontal gaps equal between selected objects")},
    {"objectsDistributeVertGaps", QT_TRANSLATE_NOOP("vestra::MainWindow", "Equal Vertical Gaps"), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Make vertical gaps equal between selected objects")},
    {"objectsCenterHoriz", QT_TRANSLATE_NOOP("vestra::MainWindow", "Center Horizontally"), "vestra-center-horiz", kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Horizontally center objects in label")},
    {"objectsCenterVert", QT_TRANSLATE_NOOP("vestra::MainWindow", "Center Vertically"), "vestra-center-vert", kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Vertically center objects in label")},
    {"objectsCenter", QT_TRANSLATE_NOOP("vestra::MainWindow", "Center Both"), "vestra-center", kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Center objects in label")},

    {"toolsPrinterCalibration", QT_TRANSLATE_NOOP("vestra::MainWindow", "Printer &Calibration..."), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Open printer calibration tools")},
    {"toolsSeparationPreview", QT_TRANSLATE_NOOP("vestra::MainWindow", "&Separations Preview..."), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Preview white ink and spot color separations")},
    {"toolsPrepressValidation", QT_TRANSLATE_NOOP("vestra::MainWindow", "Prepress &Validation..."), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Check the current label for production/prepress issues")},
    {"toolsColorRipAudit", QT_TRANSLATE_NOOP("vestra::MainWindow", "&Color/RIP Audit..."), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Check ICC, spot separations, white ink and RIP readiness")},
    {"toolsInkCoverageAudit", QT_TRANSLATE_NOOP("vestra::MainWindow", "&Ink Coverage Audit..."), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Check CMYK TAC, white plate and spot/Pantone coverage")},
    {"toolsBarcodeValidation", QT_TRANSLATE_NOOP("vestra::MainWindow", "&Barcode Validation..."), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Check barcode data, GS1 AIs and check digits")},
    {"toolsBarcodeAssistant", QT_TRANSLATE_NOOP("vestra::MainWindow", "Barcode &Assistant..."), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Create a validated barcode with preview before insertion")},
    {"toolsAutomation", QT_TRANSLATE_NOOP("vestra::MainWindow", "&Automation..."), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Configure and run automation plugins")},
    {"toolsProductionQueueAudit", QT_TRANSLATE_NOOP("vestra::MainWindow", "Production &Queue Audit..."), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Audit Label Server, hotfolder and print-spool production queues")},
    {"toolsMediaInventory", QT_TRANSLATE_NOOP("vestra::MainWindow", "Media &Inventory..."), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Manage media, rolls, stock movements and reorder alerts")},
    {"toolsEcommerceConnectors", QT_TRANSLATE_NOOP("vestra::MainWindow", "&E-commerce Connectors..."), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Manage e-commerce order queues, SKU routing and proof/production handoff")},
    {"toolsProofApproval", QT_TRANSLATE_NOOP("vestra::MainWindow", "&Proof Approval..."), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Manage BAT/proof approval queues, assets, approvals and rejections")},
    {"toolsUsersRoles", QT_TRANSLATE_NOOP("vestra::MainWindow", "Users && &Roles..."), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Manage local production operators, roles, permissions and audit identity")},
    {"toolsHotfolderManager", QT_TRANSLATE_NOOP("vestra::MainWindow", "&Hotfolder Manager..."), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Configure Label Server, print-spool and RIP hotfolders")},
    {"toolsProductionJobTicket", QT_TRANSLATE_NOOP("vestra::MainWindow", "Production &Job Ticket..."), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Prepare a short-run production ticket for operator handoff, hotfolder or support")},
    {"toolsProjectVersionSnapshot", QT_TRANSLATE_NOOP("vestra::MainWindow", "Project &Version Snapshot..."), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Create a traceability snapshot for the current label project")},
    {"toolsTemplateAssetLibrary", QT_TRANSLATE_NOOP("vestra::MainWindow", "Template && Asset &Library..."), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Browse production templates and reusable assets")},
    {"toolsShortRunAssistant", QT_TRANSLATE_NOOP("vestra::MainWindow", "Short &Run Assistant..."), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Prepare a short color label run with data, white ink and RIP destination")},
    {"toolsPluginManager", QT_TRANSLATE_NOOP("vestra::MainWindow", "Plugin &Manager..."), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Manage application plugins")},

    {"helpContents", QT_TRANSLATE_NOOP("vestra::MainWindow", "&User Manual..."), "help-contents", QKeySequence::HelpContents, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Open Quillmark manual")},
    {"helpReportBug", QT_TRANSLATE_NOOP("vestra::MainWindow", "&Report Bug..."), nullptr, kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Report a bug to the developers")},
    {"helpAbout", QT_TRANSLATE_NOOP("vestra::MainWindow", "&About..."), "help-about", kNoKey, nullptr, QT_TRANSLATE_NOOP("vestra::MainWindow", "About Quillmark")},

    {"contextCut", QT_TRANSLATE_NOOP("vestra::MainWindow", "Cut"), "vestra-edit-cut", kNoKey, nullptr, QT_TRANSLATE_NOOP("vestra::MainWindow", "Cut the selection"), false,
     "editCut"},
    {"contextCopy", QT_TRANSLATE_NOOP("vestra::MainWindow", "&Copy"), "vestra-edit-copy", kNoKey, nullptr, QT_TRANSLATE_NOOP("vestra::MainWindow", "Copy the selection"),
     false, "editCopy"},
    {"contextPaste", QT_TRANSLATE_NOOP("vestra::MainWindow", "&Paste"), "vestra-edit-paste", kNoKey, nullptr, QT_TRANSLATE_NOOP("vestra::MainWindow", "Paste the clipboard"),
     false, "editContextPaste"},
    {"contextDuplicate", QT_TRANSLATE_NOOP("vestra::MainWindow", "D&uplicate"), "edit-copy", kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Duplicate the selected objects"), false, "editDuplicate"},
    {"contextDelete", QT_TRANSLATE_NOOP("vestra::MainWindow", "&Delete"), "edit-delete", kNoKey, nullptr,
     QT_TRANSLATE_NOOP("vestra::MainWindow", "Delete the selected objects"), false, "editDelete"},
};


// Menu contents: action ids, "-" for a separator, "@name" for a kept submenu.
void fillMenu(QMenu *menu, std::initializer_list<const char *> entries,
              const std::function<QAction *(const char *)> &action,
              const std::function<QMenu *(const char *)> &submenu)
{
    // Entries are added in list order, so the list is the visible order of the menu. Calling this
    // again on the same menu appends, which createMenus uses to put submenus between two runs of
    // commands.
    for (const char *entry : entries) {
        // The first character decides the kind of entry. "-" gives a separator, "@menuImport"
        // looks up "menuImport" with the @ skipped, and anything else, such as "fileNew", is an
        // action id. This is unambiguous because ids are slot names or "context…" names and start
        // with a letter.
        if (entry[0] == '-')
            menu->addSeparator();
        else if (entry[0] == '@')
            menu->addMenu(submenu(entry + 1));
        else
            menu->addAction(action(entry));
    }
}

} // namespace

// Gives null for an id that is not in kActions. The actions of the recent files are not in this
// table either; they are reached through recentFileActions(). Many callers here use the result
// unchecked, which holds as long as createActions has run and the id is spelled as in the table.
QAction *MainWindow::action(const QString &id) const
{
    return mActions.value(id);
}

// Knows only the submenus registered by `kept` in createMenus. The top-level menus of the bar, the
// context menus and the submenus inside the selection context menu are not entered, so asking for
// one of those gives null.
QMenu *MainWindow::actionMenu(const QString &id) const
{
    return mMenus.value(id);
}

// Turns the rows of kActions into actions owned by the window and indexes them by id. It has to
// run before createMenus, createToolBars and the page builders, since these look the actions up in
// mActions, and before manageActions, which uses several of them without a null test.
void MainWindow::createActions()
{
    for (const ActionSpec &spec : kActions) {
        const QString id = QLatin1String(spec.id);
        auto *a = new QAction(trWindow(spec.text), this);
        a->setObjectName(id);
        if (spec.icon)
            a->setIcon(QIcon::fromTheme(QLatin1String(spec.icon)));
        // Platform bindings come first and the row's own sequence is added behind them if it is
        // missing. Redo on Windows already has Ctrl+Y, so nothing is added there;
        // fileShowEditorPage has no standard key and ends with Ctrl+1 alone; fileImportSvg ends
        // with an empty list.
        QList<QKeySequence> keys;
        if (spec.standardKey != kNoKey)
            keys = QKeySequence::keyBindings(spec.standardKey);
        if (spec.keys && !keys.contains(QKeySequence(QLatin1String(spec.keys))))
            keys << QKeySequence(QLatin1String(spec.keys));
        // Qt treats the first sequence as the primary one and shows it in menus, so an extra such
        // as Ctrl+= for Zoom In works as a key without replacing the platform's key in the menu
        // text.
        a->setShortcuts(keys);
        a->setStatusTip(trWindow(spec.statusTip));
        a->setCheckable(spec.checkable);
        // The slot's bare name. For fileNew it is the id itself, for contextCut it is "editCut".
        const QByteArray slot = QByteArray(spec.slot ? spec.slot : spec.id);
        // The string form of connect is used because the slot is known only by name. The leading
        // "1" is what the SLOT() macro would put in front, giving "1viewGrid(bool)" or
        // "1fileNew()". toggled also fires when code calls setChecked with a new value, which
        // readSettings and viewCanvasFocusMode build on; triggered does not.
        const bool ok =
            spec.checkable
                ? bool(connect(a, SIGNAL(toggled(bool)), this,
                               QByteArray("1" + slot + "(bool)").constData()))
                : bool(connect(a, SIGNAL(triggered()), this, QByteArray("1" + slot + "()").constData()));
        // A name that matches no slot leaves the action in place but without effect. The warning
        // is then the sign of a misspelt id or a wrong signature, as nothing fails at compile
        // time.
        if (!ok)
            qWarning("Action %s has no command", spec.id);
        mActions.insert(id, a);

        // The recent file entries are made right behind fileOpen. Their number is read once, here,
        // so a window keeps the same number of slots for its lifetime and manageActions only fills
        // or hides them.
        if (id == QLatin1String("fileOpen")) {
            for (int i = 0; i < model::Settings::maxRecentFiles(); ++i) {
                auto *recent = new QAction(this);
                recent->setObjectName(QStringLiteral("recentFile%1").arg(i));
                recent->setIcon(QIcon::fromTheme(QStringLiteral("orvo-quillmark")));
                // Hidden until manageActions gives the slot a path, so an unused slot does not
                // appear as a blank menu entry.
                recent->setVisible(false);
                // The slots share one command. What tells them apart is the full path that
                // manageActions stores in the action's data.
                connect(recent, SIGNAL(triggered()), this, SLOT(fileOpenRecent()));
                mRecentFileActions.append(recent);
            }
        }
    }
}

// Builds the kept submenus first, then the menu bar, then the context menus. The order matters: an
// "@name" entry is looked up in mMenus at the moment its parent menu is filled. The actions must
// exist already, the recent file slots included.
void MainWindow::createMenus()
{
    // Stops a debug build at an id that is not in kActions and names it in the message. The
    // assertion is compiled out of release builds, so a changed menu list should be run once in
    // debug.
    const auto action = [this](const char *id) {
        QAction *a = mActions.value(QLatin1String(id));
        Q_ASSERT_X(a, "createMenus", id);
        return a;
    };
    // A kept submenu of the menu bar, made on first use.
    const auto kept = [this](const char *id, const QString &title) {
        // Owned by the window, since adding a QMenu to another menu does not hand over ownership.
        // Each call makes a new menu and registers it under its id, so every id is passed just
        // once in this method.
        auto *m = new QMenu(title, this);
        m->setObjectName(QLatin1String(id));
        mMenus.insert(QLatin1String(id), m);
        return m;
    };
    // Returns null for an id that `kept` has not registered yet, and unlike the action lookup it
    // has no assertion. A new "@name" entry therefore needs its kept submenu above the menu that
    // shows it.
    const auto submenu = [this](const char *id) { return mMenus.value(QLatin1String(id)); };

    // Takes the whole set of slots, still hidden. Later changes to the recent files show or hide
    // these same actions, so the menu is not rebuilt.
    QMenu *openRecent = kept("menuOpenRecent", tr("Open Recent"));
    openRecent->setIcon(QIcon::fromTheme(QStringLiteral("vestra-file-recent")));
    openRecent->addActions(mRecentFileActions);
    fillMenu(kept("menuImport", tr("&Import")), {"fileImportSvg", "fileImportPdf"}, action, submenu);
    fillMenu(kept("menuExport", tr("&Export")),
             {"fileExportPdf", "fileExportSvg", "fileExportRipPackage", "fileExportTiff",
              "fileExportSeparations", "fileExportWhitePlate", "fileExportCmykPlates",
              "fileExportEpl", "fileExportZpl", "fileExportTspl", "fileExportCpcl",
              "fileExportSbpl", "-", "fileExportCutContour"},
             action, submenu);
    fillMenu(kept("menuToolbars", tr("Toolbars")), {"viewFileToolBar", "viewEditorToolBar"}, action,
             submenu);
    // The second argument of tr() is a disambiguation for translators: the View menu also has a
    // "Guides" toggle with the same source text in the same context, and the two may need
    // different words.
    fillMenu(kept("menuGuides", tr("Guides", "submenu of the View menu")),
             {"viewSnapToGrid", "viewSnapToGuides", "viewSnapToObjects", "-",
              "viewAddVerticalGuide", "viewAddHorizontalGuide", "viewClearGuides", "-",
              "viewConfigurePrepressZones"},
             action, submenu);
    fillMenu(kept("menuCreate", tr("&Create")),
             {"objectsCreateText", "objectsCreateBox", "objectsCreateLine", "objectsCreateEllipse",
              "objectsCreateImage", "objectsCreateBarcode"},
             action, submenu);

    // The object submenus exist twice: in the Objects menu and in the
    // selection context menu, over the same actions.
    const auto orderEntries = {"objectsOrderForward", "objectsOrderBackward", "-",
                               "objectsOrderRaise", "objectsOrderLower"};
    // Like orderEntries, this is deduced as std::initializer_list<const char *>. Its backing array
    // lives as long as the variable, so the list can be passed once for the Objects menu and again
    // for the context menu below.
    const auto rotateEntries = {"objectsXformRotateLeft", "objectsXformRotateRight",
                                "objectsXformFlipHoriz", "objectsXformFlipVert"};
    const auto alignEntries = {"objectsAlignLeft", "objectsAlignHCenter", "objectsAlignRight", "-",
                               "objectsAlignTop",  "objectsAlignVCenter", "objectsAlignBottom"};
    const auto distributeEntries = {"objectsDistributeHoriz", "objectsDistributeVert", "-",
                                    "objectsDistributeHorizGaps", "objectsDistributeVertGaps"};
    const auto centerEntries = {"objectsCenterHoriz", "objectsCenterVert", "objectsCenter"};
    // These copies are registered, so manageActions can enable or disable a whole submenu by its
    // id. The context menu's copies of the same lists are not registered.
    fillMenu(kept("menuOrder", tr("&Order")), orderEntries, action, submenu);
    fillMenu(kept("menuRotateFlip", tr("&Rotate/Flip")), rotateEntries, action, submenu);
    fillMenu(kept("menuAlignment", tr("&Alignment")), alignEntries, action, submenu);
    fillMenu(kept("menuDistribute", tr("&Distribute")), distributeEntries, action, submenu);
    fillMenu(kept("menuCenter", tr("Center")), centerEntries, action, submenu);

    // The top-level menus appear in the order of the calls below. They get object names but no
    // entry in mMenus, so manageActions does not switch them; only their contents change state.
    QMenuBar *bar = menuBar();
    QMenu *file = bar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("fileMenu"));
    fillMenu(file,
             {"fileNew", "fileOpen", "@menuOpenRecent", "fileSave", "fileSaveAs",
              "fileRecoveryCopies", "-", "@menuImport", "-", "@menuExport", "-",
              "filePrintViaMacosBackend", "-", "fileShowEditorPage", "fileShowPropertiesPage",
              "fileShowMergePage", "fileShowVariablesPage", "fileShowPrintPage", "-",
              "fileTemplateDesigner", "-", "fileClose", "fileExit"},
             action, submenu);

    QMenu *edit = bar->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("editMenu"));
    fillMenu(edit,
             {"editUndo", "editRedo", "-", "editCut", "editCopy", "editPaste", "editDuplicate",
              "editDelete", "-", "editSelectAll", "editUnSelectAll", "-", "editPreferences"},
             action, submenu);

    QMenu *view = bar->addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("viewMenu"));
    fillMenu(view,
             {"@menuToolbars", "-", "viewGrid", "viewMarkup", "viewGuides", "viewPrepressZones",
              "viewSoftProofPreview", "viewObjectToolsPanel", "viewCanvasFocusMode",
              "@menuGuides", "-", "viewConfigureSoftProof", "-", "viewZoomIn", "viewZoomOut",
              "viewZoom1To1", "viewZoomToFit"},
             action, submenu);

    QMenu *objects = bar->addMenu(tr("&Objects"));
    objects->setObjectName(QStringLiteral("objectsMenu"));
    fillMenu(objects,
             {"objectsArrowMode", "@menuCreate", "-", "@menuOrder", "objectsHideSelection",
              "objectsShowSelection", "objectsHideUnselected", "objectsShowAllObjects",
              "objectsLockUnselected", "objectsUnlockAllObjects", "-", "objectsGroupSelection",
              "objectsUngroupSelection", "objectsSelectCurrentGroup", "objectsToggleLock",
              "@menuRotateFlip", "@menuAlignment", "@menuDistribute", "@menuCenter"},
             action, submenu);

    QMenu *tools = bar->addMenu(tr("&Tools"));
    tools->setObjectName(QStringLiteral("toolsMenu"));
    fillMenu(tools,
             {"toolsPrinterCalibration", "toolsSeparationPreview", "toolsPrepressValidation",
              "toolsColorRipAudit", "toolsInkCoverageAudit", "toolsBarcodeAssistant",
              "toolsBarcodeValidation", "toolsAutomation", "toolsProductionQueueAudit",
              "toolsMediaInventory", "toolsEcommerceConnectors", "toolsProofApproval",
              "toolsUsersRoles", "toolsHotfolderManager", "toolsProductionJobTicket",
              "toolsProjectVersionSnapshot", "toolsTemplateAssetLibrary",
              "toolsShortRunAssistant", "-", "toolsPluginManager"},
             action, submenu);

    QMenu *help = bar->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("helpMenu"));
    fillMenu(help, {"helpContents", "helpReportBug", "helpAbout"}, action, submenu);

    // Context menus, with submenu objects of their own.
    const auto own = [this](const QString &title, std::initializer_list<const char *> entries,
                            const std::function<QAction *(const char *)> &act) {
        // The menu is neither named nor put in mMenus. It shows the very same action objects as
        // the menu bar, so their text, checks and enabled state agree in both places without
        // further work.
        auto *m = new QMenu(title, this);
        // The submenu callback has nothing to return because the lists passed to `own` contain no
        // "@" entry. A list with one would need the real lookup instead.
        fillMenu(m, entries, act, [](const char *) { return nullptr; });
        return m;
    };
    // Put together in four stages, as the unregistered submenus cannot be named in a list: the
    // Order submenu, a run of commands, four more submenus, and the clipboard commands. The order
    // of the statements is the order on screen.
    mSelectionContextMenu = new QMenu(this);
    mSelectionContextMenu->setObjectName(QStringLiteral("selectionContextMenu"));
    mSelectionContextMenu->addMenu(own(tr("&Order"), orderEntries, action));
    fillMenu(mSelectionContextMenu,
             {"objectsHideSelection", "objectsShowSelection", "objectsHideUnselected",
              "objectsShowAllObjects", "objectsLockUnselected", "objectsUnlockAllObjects", "-",
              "objectsGroupSelection", "objectsUngroupSelection", "objectsSelectCurrentGroup",
              "objectsToggleLock", "-", "viewAddVerticalGuide", "viewAddHorizontalGuide",
              "viewClearGuides", "-"},
             action, submenu);
    mSelectionContextMenu->addMenu(own(tr("&Rotate/Flip"), rotateEntries, action));
    mSelectionContextMenu->addMenu(own(tr("&Alignment"), alignEntries, action));
    mSelectionContextMenu->addMenu(own(tr("&Distribute"), distributeEntries, action));
    mSelectionContextMenu->addMenu(own(tr("Center"), centerEntries, action));
    // The clipboard commands are the "context…" copies, not the Edit menu's actions, so Paste here
    // runs editContextPaste. editUnSelectAll has no such copy and is shared.
    fillMenu(mSelectionContextMenu,
             {"-", "contextCut", "contextCopy", "contextPaste", "contextDuplicate",
              "contextDelete", "-", "editUnSelectAll"},
             action, submenu);

    // The menu for a group. Its rename, reset, hide, show, lock and unlock commands are ordinary
    // rows of kActions, but this is the only menu built here that offers them.
    mGroupContextMenu = new QMenu(this);
    mGroupContextMenu->setObjectName(QStringLiteral("groupContextMenu"));
    fillMenu(mGroupContextMenu,
             {"objectsSelectCurrentGroup", "-", "onObjectListRenameCurrentGroup",
              "onObjectListResetCurrentGroupName", "-", "onObjectListHideCurrentGroup",
              "onObjectListShowCurrentGroup", "-", "onObjectListLockCurrentGroup",
              "onObjectListUnlockCurrentGroup", "-", "editUnSelectAll"},
             action, submenu);

    // With nothing selected only Paste is offered, again as the context copy. manageActions passes
    // mHasContextMenuPosition on with the facts from which the enabled states are computed.
    mEmptySelectionContextMenu = new QMenu(this);
    mEmptySelectionContextMenu->setObjectName(QStringLiteral("emptySelectionContextMenu"));
    mEmptySelectionContextMenu->addAction(action("contextPaste"));
}

// Makes the two toolbars and the zoom label. It needs the actions, and it must run before
// createEditorPage, which places mEditorToolBar above the canvas and measures it.
void MainWindow::createToolBars()
{
    mFileToolBar = addToolBar(tr("Quick Access Toolbar"));
    mFileToolBar->setObjectName(QStringLiteral("quickAccessToolBar"));
    // Keeps the check mark in the Toolbars submenu true when the bar is hidden or shown by other
    // means than the command, such as the main window's own toolbar menu. setChecked emits toggled
    // only on a change, so the command and this connection do not chase each other.
    connect(mFileToolBar, SIGNAL(visibilityChanged(bool)), action(QStringLiteral("viewFileToolBar")),
            SLOT(setChecked(bool)));
    for (const char *id : {"fileNew", "fileOpen", "fileSave"})
        mFileToolBar->addAction(action(QLatin1String(id)));

    // The placeholder reserves room for a three-digit percentage. onZoomChanged replaces it with
    // the real zoom once there is a document.
    mZoomInfoLabel = new QLabel(QStringLiteral(" 999% "));
    mZoomInfoLabel->setObjectName(QStringLiteral("zoomInfoLabel"));
    mZoomInfoLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // Freezes the width of the placeholder as the minimum, so going from 100% to 75% does not
    // shift the toolbar and the width measured in createCanvasColumn stays sufficient.
    mZoomInfoLabel->setMinimumSize(mZoomInfoLabel->sizeHint());

    // Made directly rather than with addToolBar, so it does not join the main window's toolbar
    // areas. It belongs to the editor page's layout and is shown or hidden with that page.
    mEditorToolBar = new QToolBar(tr("&Editor"));
    mEditorToolBar->setObjectName(QStringLiteral("editorToolBar"));
    // Screen readers read the titles and buttons without their access letters.
    installScreenReaderNames();
    for (const char *id : {"objectsArrowMode", "-", "objectsCreateText", "objectsCreateBox",
                           "objectsCreateLine", "objectsCreateEllipse", "objectsCreateImage",
                           "objectsCreateBarcode", "-", "editCut", "editCopy", "editPaste", "-",
                           "viewZoomIn", "viewZoomOut", "viewZoom1To1", "viewZoomToFit"}) {
        // The same "-" convention as in fillMenu; the lists here have no submenus, so "@" is not
        // handled.
        if (id[0] == '-')
            mEditorToolBar->addSeparator();
        else
            mEditorToolBar->addAction(action(QLatin1String(id)));
    }
    mEditorToolBar->addWidget(mZoomInfoLabel);
    mEditorToolBar->addSeparator();

    // Compact buttons, so that the editor toolbar fits beside the object
    // tools on a laptop screen.
    for (QToolBar *bar : {mFileToolBar, mEditorToolBar})
        bar->setStyleSheet(QStringLiteral("QToolButton { padding: 3px; }"));
}

// Brings the window's commands in line with its present state: the shown page, the document, the
// undo history, the recent files and the operator's permissions. It collects facts, lets
// computeActionStates decide, and applies the answer. It is safe to call repeatedly, but only
// after the page bar and the actions exist, as both are used without null tests.
void MainWindow::manageActions()
{
    // Stands if no page button is checked or the buttons are not made yet.
    WindowPage page = WindowPage::Welcome;
    // The position in this array is converted straight to a WindowPage, so it must follow the
    // values of that enumeration. A checked mMergeButton, for instance, is at index 3 and gives
    // the page with value 3. A new page needs a change here, in the enumeration and in the loop
    // bound.
    const QToolButton *buttons[] = {mWelcomeButton,   mEditButton,      mPropertiesButton,
                                    mMergeButton,     mVariablesButton, mPrintButton};
    for (int i = 0; i < 6; ++i)
        if (buttons[i] && buttons[i]->isChecked())
            page = static_cast<WindowPage>(i);

    // Read once, so that the "has recent files" fact and the menu slots filled below come from the
    // same list.
    const QStringList recent = model::Settings::recentFileList();
    // The permission test is passed as a function, which leaves the facts to ask for whichever
    // permissions they need about the active operator.
    const ActionFacts facts =
        gatherActionFacts(mModel, mUndoRedoModel, page, mHasContextMenuPosition, !recent.isEmpty(),
                          [](const QString &p) { return activeOperatorHasPermission(p); });

    // Page bar.
    const bool welcome = facts.welcome;
    // The page bar shows either the Welcome entry or the five project pages, never both, because
    // the two visibilities are opposites of the same fact.
    mWelcomeAction->setVisible(welcome);
    for (QAction *a : {mEditAction, mPropertiesAction, mMergeAction, mVariablesAction, mPrintAction})
        a->setVisible(!welcome);

    // Recent files.
    for (int i = 0; i < mRecentFileActions.size(); ++i) {
        // Slot i shows entry i of the list. With three recent files, slots 0 to 2 are filled and
        // the rest hidden; entries beyond the number of slots are not shown.
        QAction *a = mRecentFileActions.at(i);
        if (i < recent.size()) {
            // The name without folder and last suffix: "/labels/box.v2.lbl" is shown as "box.v2".
            // Two files of the same name in different folders look alike here.
            a->setText(QFileInfo(recent.at(i)).completeBaseName());
            // The full path is kept beside the shortened text, since the file cannot be found
            // again from the text alone.
            a->setData(recent.at(i));
            a->setVisible(true);
        } else {
            a->setVisible(false);
        }
    }

    const ActionStates states = computeActionStates(facts);
    // The keys may name an action or a kept submenu. Actions are tried first, then mMenus, and a
    // key found in neither is passed over silently, so a misspelt id in the computed states shows
    // up as a command whose state does not change.
    for (auto it = states.enabled.cbegin(); it != states.enabled.cend(); ++it) {
        if (QAction *a = mActions.value(it.key()))
            a->setEnabled(it.value());
        else if (QMenu *m = mMenus.value(it.key()))
            m->setEnabled(it.value());
    }

    // Undo and Redo change their wording with the history. The text set on the action reaches the
    // Edit menu by itself.
    QAction *undo = mActions.value(QStringLiteral("editUndo"));
    undo->setText(states.undoText);
    QAction *redo = mActions.value(QStringLiteral("editRedo"));
    redo->setText(states.redoText);
    // One command both locks and unlocks, so its text and status tip are set together here. The
    // Objects menu, the selection context menu and the lock button of the object tools panel share
    // this action and follow it.
    QAction *lock = mActions.value(QStringLiteral("objectsToggleLock"));
    lock->setText(states.lockText);
    lock->setStatusTip(states.lockStatusTip);
}

// Lays out the editor page from left to right: the canvas column, the narrow toggle button, and
// the object tools panel. createToolBars must have run, because the canvas column takes in
// mEditorToolBar, and the object tools use the actions.
QWidget *MainWindow::createEditorPage()
{
    auto *page = new QWidget();
    page->setObjectName(QStringLiteral("editorPage"));
    auto *pageLayout = new QHBoxLayout();
    pageLayout->setContentsMargins(0, 0, 0, 0);
    // The only item with a stretch, so extra page width goes to the canvas first and the panel
    // keeps close to the width it asks for.
    pageLayout->addLayout(createCanvasColumn(), 1);
    // The column is built as a bare layout before its panel exists. Its widgets have no parent
    // widget until setLayout below gives them to the panel.
    QLayout *column = createObjectToolsColumn();

    // The object tools panel and its toggle.
    mObjectToolsPanel = new QWidget(page);
    mObjectToolsPanel->setObjectName(QStringLiteral("objectToolsPanel"));
    // The panel takes the page's full height, which its splitter then divides, while its width
    // stays near the size hint.
    mObjectToolsPanel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    mObjectToolsPanel->setLayout(column);

    // Placed beside the panel and not inside it, so it stays on the page when the panel is hidden
    // and can bring it back.
    mObjectToolsToggleButton = new QToolButton(page);
    mObjectToolsToggleButton->setObjectName(QStringLiteral("objectToolsToggleButton"));
    // The starting text, tooltip and name describe a visible panel. setObjectToolsPanelVisible
    // changes the three together afterwards.
    mObjectToolsToggleButton->setText(QStringLiteral(">"));
    mObjectToolsToggleButton->setToolTip(tr("Hide object tools"));
    mObjectToolsToggleButton->setAccessibleName(tr("Hide object tools"));
    mObjectToolsToggleButton->setAutoRaise(true);
    mObjectToolsToggleButton->setFixedWidth(24);
    // The application's button padding would leave no room for the arrow.
    mObjectToolsToggleButton->setStyleSheet(QStringLiteral("QToolButton { padding: 0; }"));
    // A strip 24 pixels wide and as high as the page: the fixed width comes from the call above,
    // the height from the expanding vertical policy.
    mObjectToolsToggleButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    connect(mObjectToolsToggleButton, SIGNAL(clicked()), this, SLOT(onObjectToolsPanelToggled()));

    pageLayout->addWidget(mObjectToolsToggleButton);
    pageLayout->addWidget(mObjectToolsPanel);
    page->setLayout(pageLayout);
    return page;
}

// The editor toolbar over the canvas and its rulers.
QLayout *MainWindow::createCanvasColumn()
{
    // 1. Rulers around the canvas.
    mLabelEditorScrollArea = new QScrollArea();
    mLabelEditorScrollArea->setObjectName(QStringLiteral("labelEditorScrollArea"));
    // The floor for the canvas viewport; the page and so the window cannot shrink the canvas below
    // it.
    mLabelEditorScrollArea->setMinimumSize(640, 450);
    // Lets the label editor fill the viewport when it needs less room than that. Scroll bars
    // appear when the editor's minimum size is larger.
    mLabelEditorScrollArea->setWidgetResizable(true);
    mLabelEditor = new LabelEditor(mLabelEditorScrollArea);
    mLabelEditorScrollArea->setWidget(mLabelEditor);
    mHorizontalRuler = new RulerWidget(Qt::Horizontal);
    mHorizontalRuler->setObjectName(QStringLiteral("horizontalRuler"));
    mVerticalRuler = new RulerWidget(Qt::Vertical);
    mVerticalRuler->setObjectName(QStringLiteral("verticalRuler"));
    // Fills the square where the two rulers meet. Without it that grid cell would be empty and
    // show whatever is behind the page.
    auto *corner = new QWidget();
    corner->setFixedSize(20, 20);
    corner->setAutoFillBackground(true);

    // A two by two grid with no gaps: corner and horizontal ruler above, vertical ruler and canvas
    // below. Margins or spacing here would shift the ruler marks against the canvas.
    auto *rulerGrid = new QGridLayout();
    rulerGrid->setContentsMargins(0, 0, 0, 0);
    rulerGrid->setSpacing(0);
    rulerGrid->addWidget(corner, 0, 0);
    rulerGrid->addWidget(mHorizontalRuler, 0, 1);
    rulerGrid->addWidget(mVerticalRuler, 1, 0);
    rulerGrid->addWidget(mLabelEditorScrollArea, 1, 1);

    // 2. The rulers follow scrolling and zooming.
    connect(mLabelEditorScrollArea->horizontalScrollBar(), &QScrollBar::valueChanged,
            mHorizontalRuler, &RulerWidget::setScrollValue);
    // Each ruler follows the scroll bar of its own direction; crossing the two would move the
    // marks the wrong way.
    connect(mLabelEditorScrollArea->verticalScrollBar(), &QScrollBar::valueChanged, mVerticalRuler,
            &RulerWidget::setScrollValue);
    // A zoom changes the scale and can also move the label's origin within the canvas, so both
    // values are passed on. The horizontal ruler gets the x origin and the vertical one the y
    // origin. The zoom text and buttons are handled separately in onZoomChanged.
    connect(mLabelEditor, &LabelEditor::zoomChanged, this, [this] {
        mHorizontalRuler->setScale(mLabelEditor->scale());
        mHorizontalRuler->setLabelOriginPixels(mLabelEditor->labelX0Pixels());
        mVerticalRuler->setScale(mLabelEditor->scale());
        mVerticalRuler->setLabelOriginPixels(mLabelEditor->labelY0Pixels());
    });

    // 3. Canvas column, never narrower than the editor toolbar: an
    // overflowing toolbar would hide the zoom controls.
    mEditorToolBar->ensurePolished();
    // The hint is taken after polishing, so it includes the 3 pixel padding of the style sheet,
    // and after createToolBars has added all buttons and the zoom label. Widgets added to the
    // toolbar later would not be counted in this minimum.
    mEditorToolBar->setMinimumWidth(mEditorToolBar->sizeHint().width());
    auto *canvasColumn = new QVBoxLayout();
    canvasColumn->setContentsMargins(0, 0, 0, 0);
    // Adding the toolbar to this layout makes it a child of the editor page once the page takes
    // the layout.
    canvasColumn->addWidget(mEditorToolBar);
    canvasColumn->addLayout(rulerGrid);
    return canvasColumn;
}

// The object tools: command rows, the object list and the object editor.
QLayout *MainWindow::createObjectToolsColumn()
{
    // Stacks, from top to bottom, the command rows, the summary text and the splitter with list
    // and editor. The splitter is the only part with a stretch, so the rows above keep their
    // height and it absorbs the rest.
    auto *column = new QVBoxLayout();
    column->setContentsMargins(0, 0, 0, 0);
    addObjectCommandRows(column);

    mObjectListSummaryLabel = new QLabel();
    mObjectListSummaryLabel->setObjectName(QStringLiteral("objectListSummaryLabel"));
    // A long summary breaks into more lines instead of widening the panel at the canvas's expense.
    // The splitter below then has less height to share.
    mObjectListSummaryLabel->setWordWrap(true);
    mObjectListSummaryLabel->setStyleSheet(QStringLiteral("color: #6b747d; padding: 0 6px 4px 6px;"));
    column->addWidget(mObjectListSummaryLabel);

    mObjectList = new QListView();
    mObjectList->setObjectName(QStringLiteral("objectList"));
    // A few rows at least; the splitter below gives it the rest.
    mObjectList->setMinimumHeight(kObjectListMinimumRows * kObjectListRowHeight + 2 * mObjectList->frameWidth());
    mObjectList->setAlternatingRowColors(true);
    mObjectList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Rows can be dragged within the list only, not in from elsewhere. The default drop action is
    // a move, so dropping a row relocates it instead of copying it.
    mObjectList->setDragDropMode(QAbstractItemView::InternalMove);
    mObjectList->setDefaultDropAction(Qt::MoveAction);
    mObjectList->setFrameShape(QFrame::StyledPanel);
    mObjectList->setToolTip(tr("Objects in the current label"));
    mObjectList->setAccessibleName(tr("Objects"));
    // Makes the view emit customContextMenuRequested with the position, so the window can choose
    // which of its menus to show for the row.
    mObjectList->setContextMenuPolicy(Qt::CustomContextMenu);
    // The list starts disabled, and no model is set on it here.
    mObjectList->setEnabled(false);

    // The object editor scrolls inside the panel: its pages differ in height
    // from kind to kind, and neither the window nor the canvas may follow.
    mObjectEditor = new ObjectEditor();
    // The panel gives the editor its height; no margin above or below it.
    if (QLayout *editorLayout = mObjectEditor->layout()) {
        // Only top and bottom are cleared; the side margins are kept as the editor set them.
        const QMargins margins = editorLayout->contentsMargins();
        editorLayout->setContentsMargins(margins.left(), 0, margins.right(), 0);
    }
    mObjectEditorScrollArea = new QScrollArea();
    mObjectEditorScrollArea->setObjectName(QStringLiteral("objectEditorScrollArea"));
    mObjectEditorScrollArea->setFrameShape(QFrame::NoFrame);
    mObjectEditorScrollArea->setWidgetResizable(true);
    // With no horizontal bar, content wider than the viewport could not be reached. The minimum
    // width set below therefore covers the editor's own minimum plus the vertical bar.
    mObjectEditorScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Always shown, so the width left for the fields is the same for a short page as for a long
    // one, and the width computed below stays right.
    mObjectEditorScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mObjectEditorScrollArea->setWidget(mObjectEditor);
    guardFieldsFromTheWheel(mObjectEditorScrollArea);
    // The editor's pages set the panel's least width; the list and the
    // editor fill whatever width the panel's rows give it.
    mObjectEditorScrollArea->setMinimumWidth(mObjectEditor->minimumWidth()
                                             + mObjectEditorScrollArea->verticalScrollBar()->sizeHint().width());
    // The lower limit that applyObjectToolsSplit passes on as editorMinimum.
    mObjectEditorScrollArea->setMinimumHeight(kObjectEditorMinimumHeight);

    // The list and the editor share the rest of the panel; the handle's
    // place is the user's and kept in the settings.
    mObjectToolsSplitter = new ObjectToolsSplitter([this] { applyObjectToolsSplit(); });
    mObjectToolsSplitter->setObjectName(QStringLiteral("objectToolsSplitter"));
    // Without this a drag could close the list or the editor completely; now their minimum heights
    // also bind the user's drags.
    mObjectToolsSplitter->setChildrenCollapsible(false);
    // The pair asks the panel for no more than the editor's least width:
    // the canvas keeps the rest of the page, in every language.
    QSizePolicy splitterPolicy = mObjectToolsSplitter->sizePolicy();
    // An Ignored policy makes the layout disregard the splitter's width hint, so a long object
    // name or a wide translated field does not widen the panel. Only the explicit minimum width
    // below still counts.
    splitterPolicy.setHorizontalPolicy(QSizePolicy::Ignored);
    mObjectToolsSplitter->setSizePolicy(splitterPolicy);
    mObjectToolsSplitter->setMinimumWidth(mObjectEditorScrollArea->minimumWidth());
    // The list must be child 0 and the editor child 1. The stretch factors, the splitterMoved
    // handler and applyObjectToolsSplit address them by that position.
    mObjectToolsSplitter->addWidget(mObjectList);
    mObjectToolsSplitter->addWidget(mObjectEditorScrollArea);
    // A stretch of 0 for the list and 1 for the editor gives added height to the editor when
    // QSplitter does its own layout, before the resize callback sets the computed heights.
    mObjectToolsSplitter->setStretchFactor(0, 0);
    mObjectToolsSplitter->setStretchFactor(1, 1);
    // The height for the default number of rows, with the frame counted above and below. With rows
    // of 20 pixels, 8 rows and a frame of 1, this would be 162. readSettings replaces it if a
    // height was stored.
    mObjectListWantedHeight = kObjectListDefaultRows * kObjectListRowHeight + 2 * mObjectList->frameWidth();
    // splitterMoved comes from drags of the handle and not from setSizes. The wish recorded here
    // is thus the user's own, and a list squeezed by a small window does not overwrite it; when
    // the window grows again the old height is still known.
    connect(mObjectToolsSplitter, &QSplitter::splitterMoved, this, [this] {
        mObjectListWantedHeight = mObjectToolsSplitter->sizes().constFirst();
    });
    column->addWidget(mObjectToolsSplitter, 1);
    return column;
}

// Order and edit commands, the list filter, visibility and lock commands, and
// the white and hidden filters.
void MainWindow::addObjectCommandRows(QVBoxLayout *column)
{
    // Makes the button a view of an existing action: setDefaultAction takes over icon, tooltip and
    // enabled state and follows later changes, and a click triggers the command. manageActions
    // therefore controls these buttons without knowing them. The object name is the id with a
    // suffix, such as "editDeleteButton".
    const auto actionButton = [this](const char *id) {
        auto *b = new QToolButton();
        b->setObjectName(QLatin1String(id) + QStringLiteral("Button"));
        b->setDefaultAction(action(QLatin1String(id)));
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setAutoRaise(true);
        return b;
    };
    auto *titleRow = new QHBoxLayout();
    auto *title = new QLabel(tr("Objects"));
    title->setStyleSheet(QStringLiteral("font-weight: 600; padding: 4px 6px;"));
    titleRow->addWidget(title);
    titleRow->addSpacing(12);
    for (const char *id : {"objectsOrderForward", "objectsOrderBackward", "objectsOrderRaise",
                           "objectsOrderLower", "editDuplicate", "editDelete"})
        titleRow->addWidget(actionButton(id));
    column->addLayout(titleRow);

    // The filter row comes between the order commands and the visibility commands, in the same
    // column.
    addObjectFilterRow(column);

    auto *visibilityRow = new QHBoxLayout();
    for (const char *id : {"objectsHideSelection", "objectsShowSelection", "objectsShowAllObjects",
                           "objectsHideUnselected"})
        visibilityRow->addWidget(actionButton(id));
    visibilityRow->addSpacing(6);
    for (const char *id : {"objectsToggleLock", "objectsLockUnselected", "objectsUnlockAllObjects"})
        visibilityRow->addWidget(actionButton(id));
    visibilityRow->addSpacing(6);
    QToolButton *clearSelection = actionButton("editUnSelectAll");
    // The button re-reads its action on every change; keep its own tooltip.
    const auto clearTip = [clearSelection] {
        // Replaces the text the button would otherwise take from the action. It changes only the
        // button, not the action, so it does not set off another changed signal.
        clearSelection->setToolTip(WindowText::tr("Clear object selection"));
    };
    // Needed once now, because the connection below acts only from the next change of the action
    // onwards.
    clearTip();
    // Whenever the action changes, for instance when manageActions enables it, the button copies
    // the action's tooltip again and this puts the special one back. Passing the button as context
    // ends the connection when the button is destroyed, so the captured pointer is not used after
    // that.
    connect(action(QStringLiteral("editUnSelectAll")), &QAction::changed, clearSelection, clearTip);
    visibilityRow->addWidget(clearSelection);
    visibilityRow->addStretch();
    column->addLayout(visibilityRow);

    // The filter boxes and the legend of the list's marks share a row where
    // the panel's width holds them; a long translation puts the legend on a
    // row of its own rather than widening the panel.
    auto *checksRow = new FlowRow();
    checksRow->setObjectName(QStringLiteral("objectListFilterChecks"));
    mObjectListWhiteOnlyCheck = new QCheckBox(tr("White only"));
    mObjectListWhiteOnlyCheck->setObjectName(QStringLiteral("objectListWhiteOnlyCheck"));
    mObjectListWhiteOnlyCheck->setToolTip(
        tr("Show objects that contribute white ink or cut generated underprint"));
    mObjectListHiddenOnlyCheck = new QCheckBox(tr("Hidden only"));
    mObjectListHiddenOnlyCheck->setObjectName(QStringLiteral("objectListHiddenOnlyCheck"));
    mObjectListHiddenOnlyCheck->setToolTip(tr("Show only hidden objects"));
    // The order in which the flow receives the widgets is their reading order: the two filter
    // boxes first, the legend last, so the legend is the first to wrap when width runs out.
    checksRow->flow()->addWidget(mObjectListWhiteOnlyCheck);
    checksRow->flow()->addWidget(mObjectListHiddenOnlyCheck);
    auto *legend = new QLabel(tr("W white / X underprint exclusion"));
    legend->setObjectName(QStringLiteral("objectListLegendLabel"));
    legend->setStyleSheet(QStringLiteral("color: #6b747d; padding: 0 6px;"));
    checksRow->flow()->addWidget(legend);
    column->addWidget(checksRow);
}

// The object list's filter field and its clear and shown-selection buttons.
void MainWindow::addObjectFilterRow(QVBoxLayout *column)
{
    auto *filterRow = new QHBoxLayout();
    mObjectListFilterEdit = new QLineEdit();
    mObjectListFilterEdit->setObjectName(QStringLiteral("objectListFilterEdit"));
    mObjectListFilterEdit->setPlaceholderText(tr("Filter objects"));
    mObjectListFilterEdit->setToolTip(
        tr("Search object type, id, geometry, white mode, role, density, spread or choke"));
    // This clears the text field alone, while the separate button beside it runs
    // onObjectListClearFilters.
    mObjectListFilterEdit->setClearButtonEnabled(true);
    // The placeholder names the field while it is empty; screen readers need
    // a name that stays.
    mObjectListFilterEdit->setAccessibleName(tr("Filter objects"));
    filterRow->addWidget(mObjectListFilterEdit);
    // A local table, so that the four buttons are made by one loop and differ only in what a row
    // states.
    const struct
    {
        // The address of the member that will hold the button. The loop stores the new button
        // through it, which is how mObjectListSelectShownButton and the others get their value.
        QToolButton **button;
        const char *name;
        const char *icon;
        // Already translated, unlike the texts in kActions, because this table is filled each time
        // the function runs rather than at program start.
        QString tip;
        // The result of SLOT(), a string with Qt's slot marker in front, which is why the connect
        // in the loop uses the string form.
        const char *slot;
    } filterButtons[] = {
        {&mObjectListClearFiltersButton, "objectListClearFiltersButton", "edit-clear",
         tr("Clear object filters"), SLOT(onObjectListClearFilters())},
        {&mObjectListSelectShownButton, "objectListSelectShownButton", "edit-select-all",
         tr("Select shown objects"), SLOT(onObjectListSelectShown())},
        {&mObjectListDeselectShownButton, "objectListDeselectShownButton", "edit-unselect-all",
         tr("Deselect shown objects"), SLOT(onObjectListDeselectShown())},
        {&mObjectListInvertShownButton, "objectListInvertShownButton", "edit-select-invert",
         tr("Invert shown object selection"), SLOT(onObjectListInvertShownSelection())},
    };
    for (const auto &fb : filterButtons) {
        auto *b = new QToolButton();
        b->setObjectName(QLatin1String(fb.name));
        b->setIcon(QIcon::fromTheme(QLatin1String(fb.icon)));
        b->setToolTip(fb.tip);
        // The tool tip tells why the button is off; the name says what it does.
        b->setAccessibleName(fb.tip);
        b->setAutoRaise(true);
        // The buttons begin disabled, like the object list itself. They have no default action, so
        // manageActions does not reach them through kActions.
        b->setEnabled(false);
        connect(b, SIGNAL(clicked()), this, fb.slot);
        filterRow->addWidget(b);
        *fb.button = b;
    }
    column->addLayout(filterRow);
}

// The one place where the panel, its arrow button and the menu's check mark change together. The
// toggle button, the View menu, focus mode and readSettings all come through here, so the three
// cannot disagree. The null tests let it be called before the editor page is built.
void MainWindow::setObjectToolsPanelVisible(bool visible)
{
    if (mObjectToolsPanel)
        mObjectToolsPanel->setVisible(visible);
    if (mObjectToolsToggleButton) {
        // The arrow shows which way a click moves the edge of the panel: ">" closes it towards the
        // right, "<" opens it again.
        mObjectToolsToggleButton->setText(visible ? QStringLiteral(">") : QStringLiteral("<"));
        const QString tip = visible ? tr("Hide object tools") : tr("Show object tools");
        mObjectToolsToggleButton->setToolTip(tip);
        mObjectToolsToggleButton->setAccessibleName(tip); // not the arrow it shows
    }
    QAction *a = action(QStringLiteral("viewObjectToolsPanel"));
    if (a && a->isChecked() != visible) {
        // setChecked would emit toggled, which leads to viewObjectToolsPanel and so back into this
        // method for a second, needless pass. The blocker lasts to the end of this block.
        const QSignalBlocker blocker(a);
        a->setChecked(visible);
    }
}

// Divides the splitter's height between list and editor from the user's wish, both minimum heights
// and the height the editor would like. It runs on each resize of the splitter and from
// readSettings. It reads mObjectListWantedHeight but does not change it, so shrinking the window
// loses nothing.
void MainWindow::applyObjectToolsSplit()
{
    // A resize may arrive while the splitter is still being filled; the code below relies on
    // exactly two children.
    if (!mObjectToolsSplitter || mObjectToolsSplitter->count() != 2)
        return;
    // The handle takes part of the height. With a splitter 605 pixels high and a handle of 5,
    // there are 600 to share.
    const int total = mObjectToolsSplitter->height() - mObjectToolsSplitter->handleWidth();
    // There is nothing to divide before the splitter has a usable height. A later resize event
    // comes back here, so giving up now does no harm.
    if (total <= 0)
        return;
    ObjectToolsSplitNeeds needs;
    // The list's wish, not its present height. Using the present height would turn a temporary
    // squeeze into the new wish.
    needs.wantedList = mObjectListWantedHeight;
    needs.minimumList = mObjectList->minimumHeight();
    needs.editorWants = objectEditorWantedHeight();
    needs.editorMinimum = mObjectEditorScrollArea->minimumHeight();
    const ObjectToolsSplit split = splitObjectTools(total, needs);
    // Comparing first avoids a fresh layout of both children when the division is already right,
    // which is common as this runs on every resize step.
    if (mObjectToolsSplitter->sizes() != QList<int>{split.list, split.editor})
        mObjectToolsSplitter->setSizes({split.list, split.editor});
    // Once the list has given way, the summary gives way too.
    mObjectEditor->setSummaryCompact(split.editor < needs.editorWants);
}

// Measures the editor once and keeps the result, as this is asked for on each resize. Zero or less
// counts as not measured, so the measurement is repeated until it gives a positive height; without
// an editor the answer stays 0. Anything that changes the height of the editor's pages must reset
// the field to 0 to have it measured again.
int MainWindow::objectEditorWantedHeight()
{
    if (mObjectEditorWantedHeight <= 0 && mObjectEditor)
        mObjectEditorWantedHeight = mObjectEditor->heightForFirstPages();
    return mObjectEditorWantedHeight;
}

// The slot of the checkable View command. When the panel is changed by other means,
// setObjectToolsPanelVisible updates the check mark with signals blocked, so this is not called
// back.
void MainWindow::viewObjectToolsPanel(bool visible)
{
    setObjectToolsPanelVisible(visible);
}

void MainWindow::onObjectToolsPanelToggled()
{
    // isVisibleTo(this) asks whether the panel would be visible if the window were shown, so the
    // answer does not depend on the window itself being on screen. A panel that does not exist
    // counts as hidden, and the request is then to show.
    setObjectToolsPanelVisible(!(mObjectToolsPanel && mObjectToolsPanel->isVisibleTo(this)));
}

// Hides the quick access bar, the page bar, the editor toolbar and the object tools, and on
// leaving puts back what was there before instead of showing everything. A toolbar the user had
// already hidden thus stays hidden. The slot is driven by toggled, so entering and leaving
// alternate and the memory is not overwritten by entering twice.
void MainWindow::viewCanvasFocusMode(bool on)
{
    QAction *quickAccess = action(QStringLiteral("viewFileToolBar"));
    QAction *editor = action(QStringLiteral("viewEditorToolBar"));
    QAction *panel = action(QStringLiteral("viewObjectToolsPanel"));
    if (on) {
        // All four states are recorded before anything is hidden; otherwise the memory would hold
        // the hidden state and leaving focus mode would restore nothing. An element that does not
        // exist is recorded as shown.
        mFocusModeMemory.fileToolBar = !quickAccess || quickAccess->isChecked();
        // The page bar has no toggle command among the actions, so its state is read from the
        // widget itself, again relative to the window.
        mFocusModeMemory.pageBar = !mPageBar || mPageBar->isVisibleTo(this);
        mFocusModeMemory.editorToolBar = !editor || editor->isChecked();
        mFocusModeMemory.objectTools = !panel || panel->isChecked();
        // The toolbars are switched through their actions, so the check marks in the View menu
        // change too and the commands' slots run as if the user had chosen them.
        if (quickAccess)
            quickAccess->setChecked(false);
        if (mPageBar)
            mPageBar->hide();
        if (editor)
            editor->setChecked(false);
        // Also unchecks the panel's action. That is why viewSettingsToStore has to take the
        // remembered values into account while focus mode is on.
        setObjectToolsPanelVisible(false);
    } else {
        if (quickAccess)
            quickAccess->setChecked(mFocusModeMemory.fileToolBar);
        if (mPageBar)
            mPageBar->setVisible(mFocusModeMemory.pageBar);
        if (editor)
            editor->setChecked(mFocusModeMemory.editorToolBar);
        setObjectToolsPanelVisible(mFocusModeMemory.objectTools);
    }
}

// Updates the zoom text and the two zoom commands when the scale changes, without recomputing all
// states through manageActions. Without a document it leaves everything as it is, so the label
// keeps its last text.
void MainWindow::onZoomChanged()
{
    if (!mModel || !mLabelEditor || !mZoomInfoLabel)
        return;
    mZoomInfoLabel->setText(zoomDisplayText(mLabelEditor->zoom()));
    // Zooming is offered on the editor page only. On any other page both commands are disabled,
    // whatever the zoom.
    const bool edit = mEditButton && mEditButton->isChecked();
    // At the largest zoom Zoom In is disabled while Zoom Out stays available, and the reverse
    // holds at the smallest.
    action(QStringLiteral("viewZoomIn"))->setEnabled(edit && !mLabelEditor->isZoomMax());
    action(QStringLiteral("viewZoomOut"))->setEnabled(edit && !mLabelEditor->isZoomMin());
}

void MainWindow::onPointerMoved(vestra::model::Point point)
{
    if (!mPointerPositionLabel || !mModel)
        return;
    const model::Units units = model::Settings::units();
    mPointerPositionLabel->setText(
        QStringLiteral("%1, %2").arg(point.x().toString(units), point.y().toString(units)));
}

void MainWindow::onPointerExit()
{
    if (mPointerPositionLabel)
        mPointerPositionLabel->clear();
}

namespace {

// Order of the view toggles in the settings group.
const char *const kSettingsActions[] = {
    "viewFileToolBar",      "viewEditorToolBar", "viewGrid",       "viewMarkup",
    "viewGuides",           "viewPrepressZones", "viewSoftProofPreview", "viewSnapToGrid",
    "viewSnapToGuides",     "viewSnapToObjects", "viewObjectToolsPanel",
};

} // namespace

// Applies the stored view settings to the actions, the toolbars, the canvas and the panel. It
// needs all of these to exist, so it belongs after the actions, the toolbars and the editor page
// have been created. Focus mode is not among the settings read.
void MainWindow::readSettings()
{
    QSettings store;
    // The soft proof switch also lives in model::Settings. Its current value goes into the read,
    // and the outcome is written back there further down.
    const WindowViewSettings v =
        readWindowViewSettings(store, model::Settings::softProofPreviewEnabled());

    // Must have the same order and length as kSettingsActions, since the loop pairs them by index.
    // Index 6 pairs showSoftProof with viewSoftProofPreview and index 10 pairs showObjectTools
    // with viewObjectToolsPanel. viewSettingsToStore depends on the same order, so a new toggle
    // has to be added in all three places.
    const bool values[] = {v.showFileToolBar, v.showEditorToolBar, v.showGrid,
                           v.showMarkup,      v.showGuides,        v.showPrepressZones,
                           v.showSoftProof,   v.snapToGrid,        v.snapToGuides,
                           v.snapToObjects,   v.showObjectTools};
    // setChecked emits toggled, and so runs the command's slot, only where the value differs from
    // the present check state. This loop alone is therefore not enough to bring the widgets in
    // line.
    for (int i = 0; i < 11; ++i)
        action(QLatin1String(kSettingsActions[i]))->setChecked(values[i]);

    // Set directly as well, for the case in which the loop emitted nothing. An action that starts
    // unchecked and is stored as off does not signal, yet its toolbar may be visible.
    mFileToolBar->setVisible(v.showFileToolBar);
    mEditorToolBar->setVisible(v.showEditorToolBar);

    // The canvas is told each value for the same reason: a setting equal to the action's initial
    // state would otherwise not reach the label editor.
    mLabelEditor->setGridVisible(v.showGrid);
    mLabelEditor->setMarkupVisible(v.showMarkup);
    mLabelEditor->setGuidesVisible(v.showGuides);
    mLabelEditor->setPrepressZonesVisible(v.showPrepressZones);
    model::Settings::setSoftProofPreviewEnabled(v.showSoftProof);
    mLabelEditor->setSnapToGrid(v.snapToGrid);
    mLabelEditor->setSnapToGuides(v.snapToGuides);
    mLabelEditor->setSnapToObjects(v.snapToObjects);

    setObjectToolsPanelVisible(v.showObjectTools);

    // Zero means no stored height, and the default computed in createObjectToolsColumn stays.
    if (const int listHeight = readObjectListHeight(store))
        mObjectListWantedHeight = listHeight;
    // Comes after the wish is known. If the splitter has not been laid out yet the heights are
    // worked out again at its next resize, from the same stored wish.
    applyObjectToolsSplit();
}

// Collects the view toggles from the check marks, not from the widgets, so a toolbar that is out
// of sight because another page is shown still counts as switched on. The indices follow
// kSettingsActions, the reverse of what readSettings does.
WindowViewSettings MainWindow::viewSettingsToStore() const
{
    bool checked[11];
    for (int i = 0; i < 11; ++i)
        checked[i] = action(QLatin1String(kSettingsActions[i]))->isChecked();
    WindowViewSettings v;
    v.showFileToolBar = checked[0];
    v.showEditorToolBar = checked[1];
    v.showGrid = checked[2];
    v.showMarkup = checked[3];
    v.showGuides = checked[4];
    v.showPrepressZones = checked[5];
    v.showSoftProof = checked[6];
    v.snapToGrid = checked[7];
    v.snapToGuides = checked[8];
    v.snapToObjects = checked[9];
    v.showObjectTools = checked[10];
    // In focus mode the toolbar and panel actions are unchecked for the time being. The focus
    // state and the remembered values go along, so that the settings to store can be told apart
    // from that temporary state.
    return settingsToStore(v, action(QStringLiteral("viewCanvasFocusMode"))->isChecked(),
                           mFocusModeMemory);
}

// The counterpart of readSettings. It reads the check marks of the actions, so it has to run while
// they still exist.
void MainWindow::writeSettings()
{
    QSettings store;
    writeWindowViewSettings(store, viewSettingsToStore());
    // Stores the height the user wished for, not the list's present height, so closing a small
    // window does not shrink the list for the next one.
    writeObjectListHeight(store, mObjectListWantedHeight);
    // Comes last, after both the view toggles and the list height have been put in the store.
    model::Settings::syncFile();
}

} // namespace vestra
