// Action enable rules, texts, zoom text, stored view switches and the share
// of the object list and editor, computed without a window.

#include "canvas/UndoRedoModel.h"
#include "model/FrameRect.h"
#include "model/Model.h"
#include "model/ModelBoxObject.h"
#include "model/Template.h"
#include "shell/ActionEnabling.h"
#include "shell/ObjectToolsSplit.h"
#include "tests/support/TestMain.h"

#include <QClipboard>
#include <QSettings>

#include <memory>

using namespace vestra;

namespace {

model::Distance pt(double v)
{
    return model::Distance::pt(v);
}

// A 200 x 100 pt label; each letter group of `objects` adds one box:
// s selected, l locked, h hidden, g grouped (group 1); "-" alone is a plain
// unselected box.
std::unique_ptr<model::Model> makeDocument(const QString &objects, bool frame = true)
{
    auto doc = std::make_unique<model::Model>();
    doc->shortName();
    // Passing false leaves the document without any template, which is how the "nf" row gets a
    // document that exists but has no label frame.
    if (frame) {
        // 612 x 792 pt is a US Letter page of 8.5 x 11 inches. It is larger than the 200 x 100 pt
        // frame added to it.
        model::Template t("Test", "R", "rectangle", "Other", pt(612), pt(792), pt(0));
        t.addFrame(model::FrameRect(pt(200), pt(100), pt(0), pt(0), pt(0), "0"));
        doc->setTmplate(t);
    }
    int i = 0;
    // SkipEmptyParts makes an empty string give a document with no boxes, where a plain split
    // would give one empty entry and so one box.
    for (const QString &spec : objects.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        auto *box = new model::ModelBoxObject();
        // Boxes are 10 pt wide and start 20 pt apart, so they stand in a row without touching: the
        // first three cover x = 10 to 20, 30 to 40 and 50 to 60.
        box->setPosition(pt(10 + 20 * i), pt(10));
        box->setSize(pt(10), pt(10));
        doc->addObject(box);
        // Each letter is searched for on its own, so letters combine in any order: "sl" is one box
        // that is both selected and locked, while "s,l" is two boxes.
        box->setLocked(spec.contains(QLatin1Char('l')));
        box->setVisible(!spec.contains(QLatin1Char('h')));
        box->setGroupId(spec.contains(QLatin1Char('g')) ? 1 : 0);
        if (spec.contains(QLatin1Char('s')))
            doc->selectObject(box);
        ++i;
    }
    // Building the document must not count as an edit. The rows without the "m" flag expect
    // fileSave to be off, so a test that wants a modified document sets that itself afterwards.
    doc->clearModified();
    return doc;
}

// Stands in for the operator's permissions: the returned test says yes to exactly the listed ids.
// The lambda keeps its own copy of the list, so it can outlive a temporary argument such as
// holding({"design"}).
PermissionTest holding(const QStringList &held)
{
    return [held](const QString &p) { return held.contains(p); };
}

// The operator who may do everything. Rows about selection, page or flags use it, so that an
// action they expect to be off cannot be off for want of a permission.
const QStringList kAll = actionPermissionIds();

// What an empty window enables whatever the operator.
const QStringList kAlways = {
    "fileOpen",          "fileClose",       "fileExit",
    "editPreferences",   "viewFileToolBar", "viewEditorToolBar",
    "viewConfigureSoftProof", "toolsPrinterCalibration", "toolsTemplateAssetLibrary",
    "helpContents",      "helpReportBug",   "helpAbout",
};

// These actions are expected on as a whole with three visible, unlocked objects selected on the
// editor page. They are expected off as a whole with nothing selected, with a locked or hidden
// object in the selection, on the merge page and without "design". With two objects selected the
// distribute part drops out, so that row picks the parts it needs through filtered().
const QStringList kOrderRotateAlignDistributeCenter = {
    "menuOrder",          "objectsOrderForward",   "objectsOrderBackward",   "objectsOrderRaise",
    "objectsOrderLower",  "menuRotateFlip",        "objectsXformRotateLeft", "objectsXformRotateRight",
    "objectsXformFlipHoriz", "objectsXformFlipVert", "menuAlignment",        "objectsAlignLeft",
    "objectsAlignHCenter", "objectsAlignRight",    "objectsAlignTop",        "objectsAlignVCenter",
    "objectsAlignBottom", "menuDistribute",        "objectsDistributeHoriz", "objectsDistributeVert",
    "objectsDistributeHorizGaps", "objectsDistributeVertGaps", "menuCenter", "objectsCenterHoriz",
    "objectsCenterVert",  "objectsCenter",
};

// Keeps the ids that start with the prefix, in their order. "objectsAlign" gives the six align
// actions but not "menuAlignment", so a row that wants the menu as well has to add it by name.
QStringList filtered(const QStringList &ids, const QString &prefix)
{
    QStringList out;
    for (const QString &id : ids)
        if (id.startsWith(prefix))
            out << id;
    return out;
}

} // namespace

// Checks the rules that turn a document, a page and a set of permissions into action states, and
// the helpers for stored view switches and panel heights. Qt Test runs initTestCase first, then
// the slots in order; a slot with a partner ending in _data runs once for each row of that table.
// The clipboard and the settings store outlive a single test, so the tests that depend on them
// reset them first.
class TestActionEnabling : public QObject
{
    Q_OBJECT

private slots:
    // A default-constructed QSettings finds its storage through these two names, so they have to
    // be set before the settings tests open one.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("ORVO"));
        QCoreApplication::setApplicationName(QStringLiteral("orvo-quillmark"));
    }

    // Each row is one situation, and the enabled and disabled lists name the actions it is about.
    // Unless the row is exact, an action in neither list is not checked, so a new action needs
    // adding to the rows that should cover it.
    void enableRules_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("objects"); // "none" for no document
        QTest::addColumn<QStringList>("permissions");
        QTest::addColumn<QString>("flags"); // m modified, p pasteable, c context position, r recent
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QStringList>("disabled");
        QTest::addColumn<bool>("exact"); // everything not in `enabled` is disabled

        // enableRules() casts these numbers straight to WindowPage, so they must stay equal to the
        // enum's values; reordering the enum would silently test other pages.
        const int welcome = 0, edit = 1, merge = 3;
        QTest::newRow("empty window, all permissions")
            << welcome << "none" << kAll << ""
            << (kAlways
                + QStringList{"fileNew", "viewConfigurePrepressZones", "fileTemplateDesigner",
                              "toolsAutomation", "toolsProductionQueueAudit",
                              "toolsEcommerceConnectors", "toolsShortRunAssistant",
                              "toolsMediaInventory", "toolsProofApproval", "toolsUsersRoles",
                              "toolsHotfolderManager", "toolsPluginManager"})
            << QStringList{"menuOpenRecent"} << true;
        // The recent files menu depends on there being recent files and not on a permission: it is
        // the only addition to the fixed set here, and the row before, with every permission but
        // no recent files, expects it off.
        QTest::newRow("empty window, no permission, recent files")
            << welcome << "none" << QStringList() << "r"
            << (kAlways + QStringList{"menuOpenRecent"}) << QStringList() << true;
        // This operator lacks design, approve-proof, manage-plugins and manage-users. Compared
        // with the first row, that removes the new file, prepress zones, template designer, proof
        // approval, users and plugin manager actions.
        QTest::newRow("empty window, production operator")
            << welcome << "none"
            << QStringList{"export", "print", "production", "manage-inventory",
                           "configure-hotfolders", "rip-output"}
            << ""
            << (kAlways
                + QStringList{"toolsAutomation", "toolsProductionQueueAudit",
                              "toolsEcommerceConnectors", "toolsShortRunAssistant",
                              "toolsMediaInventory", "toolsHotfolderManager"})
            << QStringList() << true;

        // With no flags set, saving is off because nothing is modified, pasting because the
        // clipboard is empty, and adding a guide because there is no context position.
        // fileShowEditorPage is off because that page is already shown.
        QTest::newRow("editor, nothing selected")
            << edit << "-,-" << kAll << ""
            << QStringList{"editSelectAll", "viewGrid", "menuGuides", "viewZoomIn",
                           "viewClearGuides", "objectsArrowMode", "menuCreate",
                           "objectsCreateBarcode", "fileShowMergePage", "fileExportPdf",
                           "fileExportRipPackage", "toolsBarcodeAssistant", "fileSaveAs"}
            << (kOrderRotateAlignDistributeCenter
                + QStringList{"editCut", "editCopy", "editDuplicate", "editDelete",
                              "editUnSelectAll", "editPaste", "contextPaste", "contextCut",
                              "fileShowEditorPage", "fileSave", "viewAddVerticalGuide",
                              "objectsHideUnselected", "objectsToggleLock", "editUndo",
                              "editRedo"})
            << false;
        // The three flags switch on what the row before expected off, while cut and copy stay off
        // because they still need a selection.
        QTest::newRow("editor, nothing selected, pasteable, modified, context position")
            << edit << "-" << kAll << "mpc"
            << QStringList{"editPaste", "contextPaste", "fileSave", "viewAddVerticalGuide",
                           "viewAddHorizontalGuide"}
            << QStringList{"editCut", "editCopy"} << false;
        // Two objects are enough to align but not to distribute. The third, unselected box is what
        // gives the actions on unselected objects something to work on.
        QTest::newRow("two unlocked visible selected")
            << edit << "s,s,-" << kAll << ""
            << (filtered(kOrderRotateAlignDistributeCenter, "objectsAlign")
                + QStringList{"menuAlignment", "menuOrder", "menuCenter", "editCut", "editCopy",
                              "contextCut", "contextDelete", "editUnSelectAll",
                              "objectsGroupSelection", "objectsHideSelection",
                              "objectsHideUnselected", "objectsLockUnselected",
                              "objectsToggleLock"})
            << (filtered(kOrderRotateAlignDistributeCenter, "objectsDistribute")
                + QStringList{"menuDistribute", "objectsShowSelection", "objectsShowAllObjects",
                              "objectsUnlockAllObjects", "objectsUngroupSelection",
                              "objectsSelectCurrentGroup"})
            << false;
        // The third selected object turns the distribute actions on. No box is left unselected, so
        // hiding or locking the unselected ones goes off.
        QTest::newRow("three selected")
            << edit << "s,s,s" << kAll << ""
            << (kOrderRotateAlignDistributeCenter + QStringList{"objectsGroupSelection"})
            << QStringList{"objectsHideUnselected", "objectsLockUnselected"} << false;
        // A locked object can still be copied, hidden and unlocked, but not cut, deleted, moved in
        // the order or transformed.
        QTest::newRow("one locked alone")
            << edit << "sl,-" << kAll << ""
            << QStringList{"editCopy", "objectsToggleLock", "objectsUnlockAllObjects",
                           "objectsHideSelection", "objectsLockUnselected", "editUnSelectAll"}
            << (kOrderRotateAlignDistributeCenter
                + QStringList{"editCut", "editDuplicate", "editDelete", "contextCut",
                              "contextDuplicate", "contextDelete"})
            << false;
        // One locked object blocks the layout actions and cutting for the whole selection, even
        // though the other two objects alone would allow aligning.
        QTest::newRow("locked and unlocked selected")
            << edit << "sl,s,s" << kAll << ""
            << QStringList{"objectsToggleLock", "editCopy"}
            << (kOrderRotateAlignDistributeCenter + QStringList{"editCut"}) << false;
        // A hidden object in the selection blocks the layout actions in the same way. Show and
        // hide are both on because the selection holds hidden as well as visible objects.
        QTest::newRow("hidden object selected")
            << edit << "sh,s,s" << kAll << ""
            << QStringList{"objectsShowSelection", "objectsShowAllObjects", "objectsHideSelection"}
            << (kOrderRotateAlignDistributeCenter + QStringList{"editCut", "contextCut"})
            << false;
        QTest::newRow("grouped selection")
            << edit << "sg,sg" << kAll << ""
            << QStringList{"objectsUngroupSelection", "objectsSelectCurrentGroup"}
            << QStringList{"objectsHideUnselected"} << false;
        // The selection and the filled clipboard would enable these actions on the editor page, so
        // it is the page alone that turns them off here. Exporting and changing to the other pages
        // still work.
        QTest::newRow("merge page with a selection")
            << merge << "s,s,s" << kAll << "p"
            << QStringList{"fileShowEditorPage", "fileShowPropertiesPage", "fileShowVariablesPage",
                           "fileShowPrintPage", "fileExportPdf", "toolsPrepressValidation"}
            << (kOrderRotateAlignDistributeCenter
                + QStringList{"fileShowMergePage", "editCopy", "editCut", "editPaste",
                              "editSelectAll", "editUnSelectAll", "contextCopy", "contextPaste",
                              "objectsArrowMode", "menuCreate", "objectsCreateText",
                              "objectsHideSelection", "objectsToggleLock",
                              "objectsGroupSelection", "viewGrid", "viewZoomIn", "menuGuides"})
            << false;

        const QStringList noDesign = {"export", "print", "production", "rip-output"};
        // Selection, unselected box, clipboard, change and context position are all supplied, so a
        // missing "design" is the one reason left for an action to be off. The edit and context
        // versions of cut, duplicate, delete and paste are expected to differ in this row.
        QTest::newRow("without design")
            << edit << "s,s,s,-" << noDesign << "mpc"
            << QStringList{"editCopy",       "editSelectAll",    "editUnSelectAll", "viewGrid",
                           "viewMarkup",     "viewSnapToGrid",   "viewZoomIn",      "menuGuides",
                           "contextCut",     "contextDuplicate", "contextDelete",   "contextPaste",
                           "contextCopy",    "objectsArrowMode", "fileExportPdf",
                           "fileExportCmykPlates"}
            << (kOrderRotateAlignDistributeCenter
                + QStringList{"fileNew", "fileSave", "fileSaveAs", "fileImportSvg",
                              "fileImportPdf", "fileTemplateDesigner", "editCut", "editPaste",
                              "editDuplicate", "editDelete", "editUndo", "editRedo",
                              "viewConfigurePrepressZones", "viewAddVerticalGuide",
                              "viewAddHorizontalGuide", "viewClearGuides", "menuCreate",
                              "objectsCreateText", "objectsHideSelection", "objectsShowAllObjects",
                              "objectsHideUnselected", "objectsLockUnselected",
                              "objectsGroupSelection", "objectsToggleLock"})
            << false;
        // This row and the next belong together: here export is held without rip-output, there
        // rip-output without export. The RIP package, separations and plates are off in both, so
        // they need the two permissions at once, while the plain formats need only export.
        QTest::newRow("export without rip-output")
            << edit << "-" << QStringList{"design", "export"} << ""
            << QStringList{"fileExportPdf", "fileExportSvg", "fileExportTiff", "fileExportEpl",
                           "fileExportZpl", "fileExportTspl", "fileExportCpcl", "fileExportSbpl",
                           "fileExportCutContour"}
            << QStringList{"fileExportRipPackage", "fileExportSeparations", "fileExportWhitePlate",
                           "fileExportCmykPlates", "filePrintViaMacosBackend"}
            << false;
        QTest::newRow("no export")
            << edit << "-" << QStringList{"design", "rip-output"} << ""
            << QStringList{"fileImportSvg"}
            << QStringList{"fileExportPdf", "fileExportSvg", "fileExportTiff", "fileExportEpl",
                           "fileExportZpl", "fileExportTspl", "fileExportCpcl", "fileExportSbpl",
                           "fileExportCutContour", "fileExportRipPackage", "fileExportSeparations",
                           "fileExportWhitePlate", "fileExportCmykPlates"}
            << false;
        // "nf" is not a list of boxes but a mark that enableRules() turns into an empty document
        // without a frame. Such a document can still be saved under a name, but there is no label
        // to export, print or check.
        QTest::newRow("document without label frame")
            << edit << "nf" << kAll << ""
            << QStringList{"fileSaveAs", "editSelectAll"}
            << QStringList{"fileImportSvg", "fileExportPdf", "filePrintViaMacosBackend",
                           "toolsSeparationPreview", "toolsBarcodeAssistant",
                           "toolsProductionJobTicket", "toolsProjectVersionSnapshot"}
            << false;
    }

    void enableRules()
    {
        QFETCH(int, page);
        QFETCH(QString, objects);
        QFETCH(QStringList, permissions);
        QFETCH(QString, flags);
        QFETCH(QStringList, enabled);
        QFETCH(QStringList, disabled);
        QFETCH(bool, exact);

        // The undo model is given a pointer to the document, so it is declared second and
        // therefore destroyed first, also when a failed check leaves the slot early.
        std::unique_ptr<model::Model> doc;
        std::unique_ptr<UndoRedoModel> undo;
        if (objects != QLatin1String("none")) {
            // Without this case "nf" would be read as a box specification, and having none of the
            // known letters it would add one plain box.
            doc = makeDocument(objects == QLatin1String("nf") ? QString() : objects,
                               objects != QLatin1String("nf"));
            undo = std::make_unique<UndoRedoModel>(doc.get());
            if (flags.contains(QLatin1Char('m')))
                doc->setModified();
        }
        // The clipboard belongs to the whole process, so every row sets it; otherwise the text of
        // a "p" row would make pasting possible in the rows after it.
        QGuiApplication::clipboard()->setText(flags.contains(QLatin1Char('p')) ? "x" : "");
        if (!flags.contains(QLatin1Char('p')))
            QGuiApplication::clipboard()->clear();

        ActionFacts facts = gatherActionFacts(doc.get(), undo.get(), static_cast<WindowPage>(page),
                                              flags.contains(QLatin1Char('c')),
                                              flags.contains(QLatin1Char('r')),
                                              holding(permissions));
        const ActionStates states = computeActionStates(facts);

        // Looking for the id first tells a misspelt or removed action apart from one that is
        // merely off.
        for (const QString &id : enabled) {
            QVERIFY2(states.enabled.contains(id), qPrintable(id));
            QVERIFY2(states.enabled.value(id), qPrintable(id + " should be enabled"));
        }
        // The contains() check matters most here: value() gives false for an unknown id, so
        // without it a typing error in a row would pass as a disabled action.
        for (const QString &id : disabled) {
            QVERIFY2(states.enabled.contains(id), qPrintable(id));
            QVERIFY2(!states.enabled.value(id), qPrintable(id + " should be disabled"));
        }
        // Going through the computed states instead of the row's list also catches actions the row
        // does not mention, so a new action that is on in an empty window fails here until the row
        // names it.
        if (exact) {
            for (auto it = states.enabled.cbegin(); it != states.enabled.cend(); ++it)
                QVERIFY2(it.value() == enabled.contains(it.key()),
                         qPrintable(it.key() + (it.value() ? " enabled" : " disabled")));
        }
    }

    void factsFromTheDocument()
    {
        // Four boxes: selected and locked, selected and unlocked, hidden, and grouped. The last
        // two are not selected, which keeps facts about the selection apart from facts about the
        // whole document.
        auto doc = makeDocument("sl,s,h,-g");
        UndoRedoModel undo(doc.get());
        const ActionFacts f =
            gatherActionFacts(doc.get(), &undo, WindowPage::Edit, true, false, holding(kAll));
        QVERIFY(f.document && f.frame && f.edit && f.undo && f.editing);
        // Counts the selected objects, not the four in the document.
        QCOMPARE(f.count, 2);
        QVERIFY(f.selected && f.several);
        // The hidden box and the grouped box are outside the selection, so neither may show up in
        // the sel facts.
        QVERIFY(f.selLocked && f.selUnlocked && f.selVisible && !f.selHidden && !f.selGrouped);
        // The hidden box sets anyHidden and the selected locked one sets anyLocked. Only the
        // grouped box is both visible and unselected.
        QVERIFY(f.anyHidden && f.anyLocked && f.visibleUnselected && f.unselectedUnlocked);
        QVERIFY(!f.free && !f.editable);
        QVERIFY(f.contextPosition);

        // Off the editor page nothing is being edited.
        const ActionFacts merge =
            gatherActionFacts(doc.get(), &undo, WindowPage::Merge, false, false, holding(kAll));
        QVERIFY(!merge.editing && !merge.editable && !merge.canGroup);

        // Without a document every fact is off, the permissions still count.
        const ActionFacts none =
            gatherActionFacts(nullptr, nullptr, WindowPage::Welcome, true, true, holding({"design"}));
        // The call passes true for the context position, yet without a document the fact must be
        // off.
        QVERIFY(!none.document && !none.frame && !none.selected && !none.contextPosition);
        QCOMPARE(none.count, 0);
        QVERIFY(none.mayDesign && !none.mayExport && none.recentFiles);
    }

    // The permission test records each question and always answers no. Comparing the whole list
    // fails on a repeated, missing or reordered question, and shows that all ten are asked even
    // after a refusal and without a document.
    void permissionsAskedOnceInOrder()
    {
        QStringList asked;
        gatherActionFacts(nullptr, nullptr, WindowPage::Welcome, false, false,
                          [&asked](const QString &p) {
                              asked << p;
                              return false;
                          });
        QCOMPARE(asked, (QStringList{"design", "export", "print", "rip-output", "production",
                                     "approve-proof", "manage-inventory", "configure-hotfolders",
                                     "manage-plugins", "manage-users"}));
    }

    void undoRedoAndLockTexts()
    {
        auto doc = makeDocument("s,-");
        UndoRedoModel undo(doc.get());
        // Action states are a snapshot, so they must be computed again after each change to the
        // document or the history; s does not follow by itself.
        const auto states = [&](const QStringList &perms) {
            return computeActionStates(
                gatherActionFacts(doc.get(), &undo, WindowPage::Edit, false, false, holding(perms)));
        };

        ActionStates s = states(kAll);
        QCOMPARE(s.undoText, QStringLiteral("Undo"));
        QCOMPARE(s.redoText, QStringLiteral("Redo"));
        QVERIFY(!s.enabled.value("editUndo") && !s.enabled.value("editRedo"));

        // The checkpoint comes before the move, so that undoing has the earlier state to go back
        // to. Its name becomes part of the menu text. The move itself acts on the selection, which
        // is why the document has a selected box.
        undo.checkpoint(QStringLiteral("Move"));
        doc->moveSelection(pt(5), pt(0));
        s = states(kAll);
        QCOMPARE(s.undoText, QStringLiteral("Undo Move"));
        QVERIFY(s.enabled.value("editUndo"));
        QCOMPARE(s.redoText, QStringLiteral("Redo"));

        undo.undo();
        s = states(kAll);
        QCOMPARE(s.redoText, QStringLiteral("Redo Move"));
        QVERIFY(s.enabled.value("editRedo"));

        // Without design both read plain and stay disabled.
        s = states({"export"});
        // "Move" is still waiting to be redone at this point, so the plain text comes from the
        // missing permission and not from an empty history.
        QCOMPARE(s.undoText, QStringLiteral("Undo"));
        QCOMPARE(s.redoText, QStringLiteral("Redo"));
        QVERIFY(!s.enabled.value("editUndo") && !s.enabled.value("editRedo"));

        // Lock toggle text.
        QCOMPARE(s.lockText, QStringLiteral("Lock Selection"));
        // s still holds the states computed for "export" alone, so the lock texts are expected to
        // be filled in without "design" too.
        QCOMPARE(s.lockStatusTip, QStringLiteral("Lock the selected objects"));
        auto locked = makeDocument("sl,-");
        s = computeActionStates(
            gatherActionFacts(locked.get(), nullptr, WindowPage::Edit, false, false, holding(kAll)));
        QCOMPARE(s.lockText, QStringLiteral("Unlock Selection"));
        QCOMPARE(s.lockStatusTip, QStringLiteral("Unlock the selected objects"));
        // A mixed selection reads as "Lock", so "Unlock" needs every selected object to be locked.
        auto mixed = makeDocument("sl,s");
        s = computeActionStates(
            gatherActionFacts(mixed.get(), nullptr, WindowPage::Edit, false, false, holding(kAll)));
        QCOMPARE(s.lockText, QStringLiteral("Lock Selection"));
    }

    // The input is a factor and the text a whole percentage with one space on either side, which
    // is part of the expected result.
    void zoomText_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1.0 << " 100% ";
        QTest::newRow("0.33") << 0.33 << " 33% ";
        QTest::newRow("2.5") << 2.5 << " 250% ";
        // 0.125 is 12.5 percent, and the half goes up to 13; cutting off the decimals would give
        // 12.
        QTest::newRow("0.125 rounds") << 0.125 << " 13% ";
        QTest::newRow("largest") << 9.99 << " 999% ";
    }

    void zoomText()
    {
        QFETCH(double, zoom);
        QFETCH(QString, text);
        QCOMPARE(zoomDisplayText(zoom), text);
    }

    void viewSettingsDefaultsAndRoundTrip()
    {
        QSettings store;
        // Values left by an earlier run would hide the defaults this test is about to read.
        store.remove(QStringLiteral("MainWindow"));
        // With nothing stored, soft proof takes the value handed in by the caller, while the other
        // switches keep their own defaults.
        for (bool softProof : {false, true}) {
            const WindowViewSettings v = readWindowViewSettings(store, softProof);
            WindowViewSettings expected;
            expected.showSoftProof = softProof;
            QVERIFY(v == expected);
            // The comparison above builds its expectation from the same struct, so it would still
            // pass if a default changed. Naming the switches one by one pins the defaults
            // themselves.
            QVERIFY(v.showFileToolBar && v.showEditorToolBar && v.showGrid && v.showMarkup
                    && v.showGuides && !v.showPrepressZones && v.snapToGrid && v.snapToGuides
                    && v.snapToObjects && v.showObjectTools);
        }

        // The editor tool bar, prepress zones and snapping to objects are set against their
        // defaults, so reading back defaults instead of stored values would fail the comparison
        // below.
        WindowViewSettings written;
        written.showEditorToolBar = false;
        written.showPrepressZones = true;
        written.showSoftProof = true;
        written.snapToObjects = false;
        writeWindowViewSettings(store, written);
        store.sync();
        QCOMPARE(store.childGroups().contains(QStringLiteral("MainWindow")), true);
        store.beginGroup(QStringLiteral("MainWindow"));
        // All eleven switches are written, including those that still have their default value.
        QCOMPARE(store.childKeys().size(), 11);
        store.endGroup();
        // A stored soft proof wins over the process-wide default.
        QVERIFY(readWindowViewSettings(store, false) == written);
        QCOMPARE(windowSettingsKeys().first(), QStringLiteral("showFileToolBar"));
        QCOMPARE(windowSettingsKeys().last(), QStringLiteral("showObjectTools"));
    }

    void focusModeStoresTheValuesFromBefore()
    {
        // These are the switches as they stand while focus mode has the tool bars and object tools
        // off; the memory below holds what they were before.
        WindowViewSettings checked;
        checked.showFileToolBar = false;
        checked.showEditorToolBar = false;
        checked.showObjectTools = false;
        checked.showGrid = false;
        FocusModeMemory memory;
        memory.fileToolBar = true;
        memory.editorToolBar = false;
        memory.objectTools = true;

        // In focus mode the two tool bars and the object tools are taken from the memory, so
        // closing the window then does not store them as switched off. The editor tool bar was off
        // before and stays off.
        const WindowViewSettings stored = settingsToStore(checked, true, memory);
        QVERIFY(stored.showFileToolBar);
        QVERIFY(!stored.showEditorToolBar);
        QVERIFY(stored.showObjectTools);
        // The memory has no value for the grid, so the current switch is stored.
        QVERIFY(!stored.showGrid);
        // Outside focus mode the memory is ignored, even though it holds other values.
        QVERIFY(settingsToStore(checked, false, memory) == checked);
    }

    void objectToolsSplit_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("wanted");
        QTest::addColumn<int>("list");
        // A list of 3 to 5 rows (132 to 220 px); the editor wants 400 px and
        // takes no less than 120.
        QTest::newRow("room for both") << 900 << 220 << 220;
        // 620 is exactly 220 for the list plus 400 for the editor, the last height at which
        // neither gives way.
        QTest::newRow("room just enough") << 620 << 220 << 220;
        // 560 less the 400 the editor wants leaves 160 for the list.
        QTest::newRow("list gives way first") << 560 << 220 << 160;
        // 480 less 400 would leave the list 80, below its least height of 132, so it stops there
        // and the editor gets 348.
        QTest::newRow("list keeps three rows") << 480 << 220 << 132;
        QTest::newRow("then the editor") << 300 << 220 << 132;
        // After the list's 132 only 68 is left, less than the editor's minimum of 120; the list
        // still keeps its three rows.
        QTest::newRow("too short for both") << 200 << 220 << 132;
        // 480 and 400 make 880, which fits into 900, so five rows are not an upper limit for a
        // height the user has chosen.
        QTest::newRow("tall list kept with room") << 900 << 480 << 480;
        QTest::newRow("tall list gives way") << 700 << 480 << 300;
        // A wanted height of 40 is raised to the least height even when there is plenty of room.
        QTest::newRow("wanted below the least") << 900 << 40 << 132;
        // With no height at all the list's least height no longer applies, since the two parts may
        // not add up to more than the total.
        QTest::newRow("nothing to share") << 0 << 220 << 0;
    }

    // The list keeps the height the user gave it while the editor gets the
    // room its first page needs; on a shorter panel the list gives way first,
    // down to three rows, and only then the editor.
    void objectToolsSplit()
    {
        QFETCH(int, total);
        QFETCH(int, wanted);
        QFETCH(int, list);
        ObjectToolsSplitNeeds needs;
        needs.wantedList = wanted;
        needs.minimumList = 132;
        needs.editorWants = 400;
        needs.editorMinimum = 120;
        const ObjectToolsSplit split = splitObjectTools(total, needs);
        QCOMPARE(split.list, list);
        // Both parts must fill the panel exactly in every row, including those too short for the
        // minimum heights.
        QCOMPARE(split.list + split.editor, total);
    }

    void objectListHeightStored()
    {
        QSettings store;
        store.remove(QStringLiteral("EditorPage"));
        // Zero means that no usable height is stored, and the damaged values further down have to
        // read as zero too.
        QCOMPARE(readObjectListHeight(store), 0);
        writeObjectListHeight(store, 310);
        QCOMPARE(readObjectListHeight(store), 310);
        // Checks the literal key as well, because a reader and writer that changed it together
        // would still agree while losing the heights users already have.
        QCOMPARE(store.value(QStringLiteral("EditorPage/objectListHeight")).toInt(), 310);
        // The window's own group keeps its eleven switches.
        store.beginGroup(QStringLiteral("MainWindow"));
        QVERIFY(!store.childKeys().contains(QStringLiteral("objectListHeight")));
        store.endGroup();
        // Text that is not a number and a negative height both count as nothing stored, so a
        // damaged entry cannot reach the layout.
        store.setValue(QStringLiteral("EditorPage/objectListHeight"), QStringLiteral("tall"));
        QCOMPARE(readObjectListHeight(store), 0);
        store.setValue(QStringLiteral("EditorPage/objectListHeight"), -5);
        QCOMPARE(readObjectListHeight(store), 0);
    }
};

ORVO_TEST_MAIN(TestActionEnabling)
#include "tst_action_enabling.moc"
