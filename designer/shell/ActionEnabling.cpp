/*
 * Turns the state of the document, the current page, the undo history and the operator's
 * permissions into enabled flags and menu texts, and moves the view switches in and out of the
 * settings store. For actions, gatherActionFacts reads the live objects once into a plain
 * ActionFacts, and computeActionStates then works from that struct alone. For view switches,
 * settingsToStore picks the values that writeWindowViewSettings saves and readWindowViewSettings
 * later loads. Both halves pair a list of names with a list of field pointers purely by position,
 * so the two lists of a pair must change together.
 */
#include "shell/ActionEnabling.h"

#include "canvas/UndoRedoModel.h"
#include "services/AccessKey.h"
#include "model/Model.h"
#include "model/ModelObject.h"

#include <QCoreApplication>
#include <QSettings>

#include <array>

namespace vestra {

namespace {

// Gives the free functions here a tr() that looks texts up under the context "vestra::MainWindow".
// With another class name in the macro, existing translations for that context would no longer be
// found.
struct WindowText
{
    Q_DECLARE_TR_FUNCTIONS(vestra::MainWindow)
};

} // namespace

// Position carries the meaning: the answer for entry i goes through the i-th pointer of the array
// in gatherActionFacts. An id that is added, removed or moved here needs the same change there, as
// the loop runs to the length of this list.
const QStringList &actionPermissionIds()
{
    static const QStringList ids = {
        QStringLiteral("design"),           QStringLiteral("export"),
        QStringLiteral("print"),            QStringLiteral("rip-output"),
        QStringLiteral("production"),       QStringLiteral("approve-proof"),
        QStringLiteral("manage-inventory"), QStringLiteral("configure-hotfolders"),
        QStringLiteral("manage-plugins"),   QStringLiteral("manage-users"),
    };
    return ids;
}

// Both pointers may be null. Without a model the document and selection facts keep their defaults,
// while the page flags, the recent files flag and the permissions are still filled in. The
// pointers are only used during the call, so the result is a snapshot that has to be gathered
// again after a change.
ActionFacts gatherActionFacts(const model::Model *model, const UndoRedoModel *undoRedoModel,
                              WindowPage page, bool contextPosition, bool recentFiles,
                              const PermissionTest &hasPermission)
{
    ActionFacts f;
    f.page = page;
    f.welcome = page == WindowPage::Welcome;
    f.edit = page == WindowPage::Edit;
    f.properties = page == WindowPage::Properties;
    f.merge = page == WindowPage::Merge;
    f.variables = page == WindowPage::Variables;
    f.print = page == WindowPage::Print;
    f.recentFiles = recentFiles;

    if (model) {
        f.document = true;
        // A model can be present without a frame "0", so this is kept apart from the document
        // fact. Saving asks for a document, while export, print and import ask for the frame.
        f.frame = model->frame(QStringLiteral("0")) != nullptr;
        // True when a history object exists, even if it holds no steps; canUndo and canRedo below
        // tell whether there is a step to take.
        f.undo = undoRedoModel != nullptr;
        f.editing = f.edit && f.undo;
        f.modified = model->isModified();
        f.contextPosition = contextPosition;
        f.pasteable = model->canPaste();

        // One walk gives both the selection facts and the document facts.
        bool anyHidden = false, anyLocked = false, visibleUnselected = false,
             unselectedUnlocked = false;
        for (const model::ModelObject *object : model->objectList()) {
            const bool locked = object->isLocked();
            const bool visible = object->isVisible();
            anyHidden = anyHidden || !visible;
            anyLocked = anyLocked || locked;
            if (object->isSelected()) {
                ++f.count;
                f.selLocked = f.selLocked || locked;
                // The locked and unlocked flags are not opposites. Three selected objects of which
                // one is locked give count 3 with selLocked and selUnlocked both true; an empty
                // selection leaves both false.
                f.selUnlocked = f.selUnlocked || !locked;
                f.selHidden = f.selHidden || !visible;
                f.selVisible = f.selVisible || visible;
                // Only ids above 0 count as belonging to a group, and one grouped object in the
                // selection is enough.
                f.selGrouped = f.selGrouped || object->groupId() > 0;
            } else {
                // These two decide whether hiding or locking the unselected objects would change
                // anything: if the rest is already hidden or locked, the action stays off.
                visibleUnselected = visibleUnselected || visible;
                unselectedUnlocked = unselectedUnlocked || !locked;
            }
        }
        f.anyHidden = anyHidden;
        f.anyLocked = anyLocked;
        f.visibleUnselected = visibleUnselected;
        f.unselectedUnlocked = unselectedUnlocked;
        f.selected = f.count > 0;
        f.several = f.count > 1;
        // Also true for an empty selection, since nothing selected is locked or hidden. Rules that
        // use it therefore need a second condition that proves there is a selection.
        f.free = !f.selLocked && !f.selHidden;
        // The selUnlocked term supplies that proof, as it needs at least one selected object. One
        // visible, unlocked object on the edit page gives true; adding a locked or hidden one to
        // the selection turns it false for the whole selection.
        f.editable = f.editing && f.selUnlocked && f.free;
        // The model is asked only while editing; otherwise canGroup keeps its default of false.
        if (f.editing)
            f.canGroup = model->canSelectionGroup();

        if (undoRedoModel) {
            f.canUndo = undoRedoModel->canUndo();
            f.canRedo = undoRedoModel->canRedo();
            f.undoDescription = undoRedoModel->undoDescription();
            f.redoDescription = undoRedoModel->redoDescription();
        }
    }

    // Same order as actionPermissionIds(): the first pointer takes the answer for "design", the
    // last the one for "manage-users".
    bool *held[] = {&f.mayDesign,       &f.mayExport,          &f.mayPrint,
                    &f.mayRipOutput,    &f.mayProduction,      &f.mayApproveProof,
                    &f.mayManageInventory, &f.mayConfigureHotfolders, &f.mayManagePlugins,
                    &f.mayManageUsers};
    const QStringList &ids = actionPermissionIds();
    // An empty PermissionTest counts as false and is not called, so a caller that passes none gets
    // every permission denied instead of an exception.
    for (int i = 0; i < ids.size(); ++i)
        *held[i] = hasPermission && hasPermission(ids.at(i));
    return f;
}

// Depends on nothing but the facts, so equal facts give equal states in the same language. Suppose
// two visible objects are selected on the edit page with an undo model and design permission, and
// one of them is locked: editable is false, so "editCut" and "objectsAlignLeft" are off, while
// "objectsToggleLock" is on and its text reads "Lock Selection".
ActionStates computeActionStates(const ActionFacts &f)
{
    ActionStates s;
    QHash<QString, bool> &e = s.enabled;
    // Gives one rule to a group of ids. A later insert for the same id replaces the earlier value,
    // so an id belongs in one group only.
    auto set = [&e](std::initializer_list<const char *> ids, bool on) {
        for (const char *id : ids)
            e.insert(QLatin1String(id), on);
    };
    const bool design = f.mayDesign;

    // File menu.
    set({"fileNew", "fileTemplateDesigner"}, design);
    set({"fileOpen", "fileClose", "fileExit"}, true);
    set({"menuOpenRecent"}, f.recentFiles);
    set({"fileSave"}, f.document && f.modified && design);
    set({"fileSaveAs"}, f.document && design);
    set({"fileImportSvg", "fileImportPdf"}, f.frame && design);
    set({"fileExportPdf", "fileExportSvg", "fileExportTiff", "fileExportEpl", "fileExportZpl",
         "fileExportTspl", "fileExportCpcl", "fileExportSbpl", "fileExportCutContour"},
        f.frame && f.mayExport);
    set({"fileExportRipPackage", "fileExportSeparations", "fileExportWhitePlate",
         "fileExportCmykPlates"},
        f.frame && f.mayExport && f.mayRipOutput);
    set({"filePrintViaMacosBackend"}, f.frame && f.mayPrint);
    // Page switching needs a document and is off on the welcome page. Elsewhere the action of the
    // page already shown is the one left disabled: on the print page, "fileShowPrintPage" is off
    // and the other four are on.
    const bool pages = f.document && !f.welcome;
    set({"fileShowEditorPage"}, pages && !f.edit);
    set({"fileShowPropertiesPage"}, pages && !f.properties);
    set({"fileShowMergePage"}, pages && !f.merge);
    set({"fileShowVariablesPage"}, pages && !f.variables);
    set({"fileShowPrintPage"}, pages && !f.print);

    // Edit menu.
    set({"editCut", "editDuplicate", "editDelete"}, f.editable && design);
    set({"editCopy"}, f.edit && f.selected);
    set({"editPaste"}, f.editing && f.pasteable && design);
    set({"editSelectAll"}, f.document && f.edit);
    set({"editUnSelectAll"}, f.edit && f.selected);
    set({"editPreferences"}, true);

    // View menu.
    set({"viewFileToolBar", "viewEditorToolBar", "viewConfigureSoftProof"}, true);
    set({"viewGrid", "viewMarkup", "viewGuides", "viewPrepressZones", "viewSoftProofPreview",
         "menuGuides", "viewSnapToGrid", "viewSnapToGuides", "viewSnapToObjects", "viewZoomIn",
         "viewZoomOut", "viewZoom1To1", "viewZoomToFit"},
        f.document && f.edit);
    set({"viewConfigurePrepressZones"}, design);
    set({"viewAddVerticalGuide", "viewAddHorizontalGuide"}, f.contextPosition && f.edit && design);
    set({"viewClearGuides"}, f.document && f.edit && design);

    // Objects menu.
    set({"objectsArrowMode"}, f.document && f.edit);
    set({"menuCreate", "objectsCreateText", "objectsCreateBox", "objectsCreateLine",
         "objectsCreateEllipse", "objectsCreateImage", "objectsCreateBarcode"},
        f.editing && design);
    set({"menuOrder", "objectsOrderForward", "objectsOrderBackward", "objectsOrderRaise",
         "objectsOrderLower"},
        f.editable && design);
    set({"objectsHideSelection"}, f.editing && f.selVisible && design);
    set({"objectsShowSelection"}, f.editing && f.selHidden && design);
    set({"objectsHideUnselected"}, f.editing && f.selected && f.visibleUnselected && design);
    set({"objectsShowAllObjects"}, f.editing && f.anyHidden && design);
    set({"objectsLockUnselected"}, f.editing && f.selected && f.unselectedUnlocked && design);
    set({"objectsUnlockAllObjects"}, f.editing && f.anyLocked && design);
    set({"objectsGroupSelection"}, f.editing && f.canGroup && design);
    set({"objectsUngroupSelection"}, f.editing && f.selGrouped && design);
    set({"objectsSelectCurrentGroup"}, f.editing && f.selGrouped);
    set({"objectsToggleLock"}, f.editing && f.selected && design);
    set({"menuRotateFlip", "objectsXformRotateLeft", "objectsXformRotateRight",
         "objectsXformFlipHoriz", "objectsXformFlipVert"},
        f.editable && design);
    set({"menuAlignment", "objectsAlignLeft", "objectsAlignHCenter", "objectsAlignRight",
         "objectsAlignTop", "objectsAlignVCenter", "objectsAlignBottom"},
        f.editing && f.several && f.free && design);
    set({"menuDistribute", "objectsDistributeHoriz", "objectsDistributeVert",
         "objectsDistributeHorizGaps", "objectsDistributeVertGaps"},
        f.editing && f.count > 2 && f.free && design);
    set({"menuCenter", "objectsCenterHoriz", "objectsCenterVert", "objectsCenter"},
        f.editable && design);

    // Tools and Help menus.
    set({"toolsPrinterCalibration", "toolsTemplateAssetLibrary", "helpContents", "helpReportBug",
         "helpAbout"},
        true);
    set({"toolsSeparationPreview", "toolsPrepressValidation", "toolsColorRipAudit",
         "toolsInkCoverageAudit", "toolsBarcodeValidation", "toolsProjectVersionSnapshot"},
        f.frame);
    set({"toolsBarcodeAssistant"}, f.frame && f.undo);
    set({"toolsAutomation", "toolsProductionQueueAudit", "toolsEcommerceConnectors",
         "toolsShortRunAssistant"},
        f.mayProduction);
    set({"toolsProductionJobTicket"}, f.frame && f.mayProduction);
    set({"toolsMediaInventory"}, f.mayManageInventory);
    set({"toolsProofApproval"}, f.mayApproveProof);
    set({"toolsUsersRoles"}, f.mayManageUsers);
    set({"toolsHotfolderManager"}, f.mayConfigureHotfolders);
    set({"toolsPluginManager"}, f.mayManagePlugins);

    // Context copies: no design permission here; their commands ask the gate.
    set({"contextCut", "contextDuplicate", "contextDelete"}, f.editable);
    set({"contextCopy"}, f.edit && f.selected);
    set({"contextPaste"}, f.editing && f.pasteable);

    // Undo and redo.
    if (f.undo && design) {
        set({"editUndo"}, f.canUndo);
        set({"editRedo"}, f.canRedo);
        // The description is used only while there is a step to undo; with an empty history the
        // entry falls back to the bare word, so no stale or blank description appears.
        s.undoText = f.canUndo ? WindowText::tr("Undo %1").arg(inMenuEntry(f.undoDescription)) : WindowText::tr("Undo");
        s.redoText = f.canRedo ? WindowText::tr("Redo %1").arg(inMenuEntry(f.redoDescription)) : WindowText::tr("Redo");
    } else {
        set({"editUndo", "editRedo"}, false);
        // Without design permission the plain texts are used even when the history holds steps, in
        // line with the disabled actions.
        s.undoText = WindowText::tr("Undo");
        s.redoText = WindowText::tr("Redo");
    }

    // Lock toggle: "Unlock" only when every selected object is locked.
    if (f.selLocked && !f.selUnlocked) {
        s.lockText = WindowText::tr("Unlock Selection");
        s.lockStatusTip = WindowText::tr("Unlock the selected objects");
    } else {
        // Also the text for an empty or mixed selection: with one locked and one unlocked object,
        // selUnlocked is true and the offer is to lock.
        s.lockText = WindowText::tr("Lock Selection");
        s.lockStatusTip = WindowText::tr("Lock the selected objects");
    }
    return s;
}

// Rounds to whole percent, so 0.666 becomes " 67% ". The second percent sign has no digit after
// it, so arg() leaves it in the text.
QString zoomDisplayText(double zoom)
{
    return QStringLiteral(" %1% ").arg(zoom * 100.0, 0, 'f', 0);
}

// Compares field by field; a new switch must be added here as well, or settings that differ only
// in it would count as equal.
bool WindowViewSettings::operator==(const WindowViewSettings &o) const
{
    return showFileToolBar == o.showFileToolBar && showEditorToolBar == o.showEditorToolBar
           && showGrid == o.showGrid && showMarkup == o.showMarkup && showGuides == o.showGuides
           && showPrepressZones == o.showPrepressZones && showSoftProof == o.showSoftProof
           && snapToGrid == o.snapToGrid && snapToGuides == o.snapToGuides
           && snapToObjects == o.snapToObjects && showObjectTools == o.showObjectTools;
}

// Entry i names the field at position i of fields(). These names are also what is stored, so after
// a rename the old value is no longer read and the default applies.
const QStringList &windowSettingsKeys()
{
    static const QStringList keys = {
        QStringLiteral("showFileToolBar"),   QStringLiteral("showEditorToolBar"),
        QStringLiteral("showGrid"),          QStringLiteral("showMarkup"),
        QStringLiteral("showGuides"),        QStringLiteral("showPrepressZones"),
        QStringLiteral("showSoftProof"),     QStringLiteral("snapToGrid"),
        QStringLiteral("snapToGuides"),      QStringLiteral("snapToObjects"),
        QStringLiteral("showObjectTools"),
    };
    return keys;
}

namespace {

// The fields in key order.
std::array<bool *, 11> fields(WindowViewSettings &v)
{
    // The pointers lead into v and are valid only as long as it lives. The array size and the
    // order have to follow windowSettingsKeys().
    return {&v.showFileToolBar, &v.showEditorToolBar, &v.showGrid,       &v.showMarkup,
            &v.showGuides,      &v.showPrepressZones, &v.showSoftProof,  &v.snapToGrid,
            &v.snapToGuides,    &v.snapToObjects,     &v.showObjectTools};
}

} // namespace

WindowViewSettings readWindowViewSettings(QSettings &settings, bool softProofDefault)
{
    WindowViewSettings v;
    // Has to come before the loop, which uses the current value of each field as the fallback for
    // a key that is not stored.
    v.showSoftProof = softProofDefault;
    const auto out = fields(v);
    const QStringList &keys = windowSettingsKeys();
    settings.beginGroup(QStringLiteral("MainWindow"));
    // With no "showPrepressZones" stored, for instance, the field is handed in as false and comes
    // back as false.
    for (int i = 0; i < keys.size(); ++i)
        *out[i] = settings.value(keys.at(i), *out[i]).toBool();
    settings.endGroup();
    return v;
}

void writeWindowViewSettings(QSettings &settings, const WindowViewSettings &values)
{
    // fields() needs a writable struct, so it gets a copy; the loop only reads through the
    // pointers.
    WindowViewSettings copy = values;
    const auto in = fields(copy);
    const QStringList &keys = windowSettingsKeys();
    settings.beginGroup(QStringLiteral("MainWindow"));
    // Values equal to the defaults are written too, so a stored choice stays the same if a default
    // changes later.
    for (int i = 0; i < keys.size(); ++i)
        settings.setValue(keys.at(i), *in[i]);
    settings.endGroup();
}

WindowViewSettings settingsToStore(const WindowViewSettings &checked, bool focusMode,
                                   const FocusModeMemory &memory)
{
    WindowViewSettings v = checked;
    // If focus mode has the file toolbar unchecked but memory.fileToolBar is true, true is stored,
    // and the next start does not take over the reduced layout. The other switches are stored as
    // checked.
    if (focusMode) {
        v.showFileToolBar = memory.fileToolBar;
        v.showEditorToolBar = memory.editorToolBar;
        v.showObjectTools = memory.objectTools;
    }
    return v;
}

} // namespace vestra
