// Main window actions, menus, toolbars and their enabling; the editor page's
// object tools panel, focus mode, zoom display and rulers; window settings.

#include "canvas/LabelEditor.h"
#include "canvas/ObjectEditor.h"
#include "canvas/RulerWidget.h"
#include "canvas/UndoRedoModel.h"
#include "model/FrameRect.h"
#include "model/Model.h"
#include "model/ModelBoxObject.h"
#include "model/Settings.h"
#include "model/Template.h"
#include "services/UsersRoles.h"
#include "shell/MainWindow.h"
#include "shell/UsersRolesDialog.h"
#include "tests/support/MessageCatcher.h"
#include "tests/support/RecordingPrompter.h"
#include "tests/support/TestMain.h"

#include <QAction>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolBar>
#include <QTableWidget>
#include <QToolButton>
#include <QWheelEvent>

#include <memory>

using namespace vestra;

namespace {

model::Distance pt(double v)
{
    return model::Distance::pt(v);
}

// Builds one user entry of the roles store. The entry is enabled in every case, so the tests vary
// an operator through its role and permission list alone.
QJsonObject profile(const QString &name, const QString &role, const QStringList &permissions)
{
    QJsonObject p;
    p.insert("name", name);
    p.insert("role", role);
    p.insert("enabled", true);
    p.insert("permissions", QJsonArray::fromStringList(permissions));
    return p;
}

// Holds two permissions that the "checker" profile lacks, manage-inventory and
// configure-hotfolders. They are the reason the production row of emptyWindow expects the Media
// Inventory and Hotfolder Manager actions.
const QStringList kProduction = {"export", "print", "production", "manage-inventory",
                                 "configure-hotfolders", "rip-output"};

// Writes the active operator straight into the settings, past the Users and Roles dialog. Nothing
// tells an open window about it, so a test calls this before it builds the window or makes a
// change afterwards that runs the enabling rules again.
void setOperator(const QString &name)
{
    QSettings s;
    s.setValue(QStringLiteral("UsersRoles/activeOperator"), name);
    s.sync();
}

// A document with `n` boxes on a 200 x 100 pt label, none selected.
model::Model *makeDocument(int n)
{
    auto *doc = new model::Model();
    model::Template t("Test", "R", "rectangle", "Other", pt(612), pt(792), pt(0));
    t.addFrame(model::FrameRect(pt(200), pt(100), pt(0), pt(0), pt(0), "0"));
    doc->setTmplate(t);
    for (int i = 0; i < n; ++i) {
        auto *box = new model::ModelBoxObject();
        // The boxes are 20 pt wide and start 30 pt apart, which leaves gaps of 10 pt. With four
        // boxes the last one starts at 10 + 30 * 3 = 100 and ends at 120, still inside the 200 pt
        // label.
        box->setPosition(pt(10 + 30 * i), pt(10));
        box->setSize(pt(20), pt(20));
        doc->addObject(box);
    }
    // Building the document must not count as an edit, so the flag is cleared last, after the
    // template and the objects are in place. The window that receives the result through setModel
    // takes over its deletion.
    doc->clearModified();
    return doc;
}

// Clears the old selection first, so the result is exactly the given indexes whatever was selected
// before. The indexes count in the order of objectList and have to lie inside it, because at()
// does no recovery from a bad index.
void select(model::Model *doc, const QList<int> &indexes)
{
    QList<model::ModelObject *> objects;
    for (int i : indexes)
        objects << doc->objectList().at(i);
    doc->unselectAll();
    doc->selectObjects(objects);
}

// The menu as lines "text", "-" and "[submenu]" with its entries indented.
void walk(QMenu *menu, const QString &indent, QStringList &out)
{
    // Entries are visited in menu order, and the indent grows by two spaces for each level of
    // submenu. A submenu two levels down is therefore told apart from one directly below the top
    // menu, and moving an entry between levels changes the text that the tests compare.
    for (QAction *a : menu->actions()) {
        if (a->isSeparator())
            out << indent + "-";
        else if (a->menu())
        {
            out << indent + "[" + a->menu()->title() + "]";
            walk(a->menu(), indent + "  ", out);
        } else {
            // The recent file actions of a new window have no text yet. The placeholder gives them
            // a readable line, so the expected list can count them.
            out << indent + (a->text().isEmpty() ? QStringLiteral("(recent)") : a->text());
        }
    }
}

QStackedWidget *pages(MainWindow &w)
{
    return w.findChild<QStackedWidget *>();
}

// Looks at the window's direct children only, which leaves out actions that belong to menus,
// toolbars or other child widgets, and skips those without an object name. The result is sorted,
// so a caller has to sort its expected list as well before comparing.
QStringList enabledIds(MainWindow &w)
{
    QStringList out;
    for (QAction *a : w.findChildren<QAction *>(Qt::FindDirectChildrenOnly))
        if (!a->objectName().isEmpty() && a->isEnabled())
            out << a->objectName();
    out.sort();
    return out;
}

} // namespace

// Each test builds its own windows, but the stored settings, the roles store, the clipboard and
// the soft proof switch outlive them. The init slot resets most of this before each test; a test
// that needs another operator or a clipboard content sets it up itself.
class TestMainWindowActions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("ORVO");
        QCoreApplication::setApplicationName("orvo-quillmark");
        model::Settings::init();

        // Starts from the store's initial content and replaces just the user list, so the other
        // parts of the root stay as the program would create them.
        QJsonObject root = initialUsersRolesRoot();
        // The five profiles differ in where their rights come from. "boss" has an empty permission
        // list and still gets the administration tools through the admin role, while "watcher" has
        // an equally empty list and gets none of them. "artist" can design and export but lacks
        // rip-output; "checker" has rip-output but lacks design.
        root.insert("users", QJsonArray{profile("boss", "admin", {}),
                                        profile("watcher", "viewer", {}),
                                        profile("floor", "production", kProduction),
                                        profile("artist", "designer", {"design", "export"}),
                                        profile("checker", "operator",
                                                {"export", "print", "production", "rip-output"})});
        // The directory has to exist before the store can be written into it; on a fresh machine
        // it may not.
        QDir().mkpath(usersRolesDirectoryPath());
        QVERIFY(writeUsersRolesRoot(usersRolesStorePath(), root));
    }

    // Qt Test runs this before each test function and also before each data row. It makes the
    // administrator active, forgets stored window settings, empties the recent file list and turns
    // the soft proof switch off. The tests on defaults and on stored values depend on this clean
    // start, since a window that closed in an earlier test has left its settings behind.
    void init()
    {
        setOperator("boss");
        QSettings s;
        s.remove("MainWindow");
        s.sync();
        for (const QString &f : model::Settings::recentFileList())
            model::Settings::removeFromRecentFileList(f);
        model::Settings::setSoftProofPreviewEnabled(false);
    }

    void everyActionReachesItsCommand()
    {
        // The catcher has to exist before the window, because a missing slot is reported while the
        // actions are being connected in the constructor.
        orvo::test::MessageCatcher catcher;
        MainWindow w;
        // "No such slot" is Qt's own warning for a string-based connection to a slot that does not
        // exist. Such a connection fails at run time and not at compile time, so reading the
        // messages is how a mistyped slot name gets noticed here.
        for (const QString &m : catcher.warnings())
            QVERIFY2(!m.contains("has no command") && !m.contains("No such slot"), qPrintable(m));
        int checkable = 0;
        for (QAction *a : w.findChildren<QAction *>(Qt::FindDirectChildrenOnly))
            checkable += a->isCheckable();
        // The twelve are the two toolbar switches, grid, markup, guides, prepress zones, soft
        // proof, three snap switches, the object tools panel and the focus mode. A new checkable
        // action changes this number, and if its state is stored, also the number of keys in
        // settingsSurviveTheWindow.
        QCOMPARE(checkable, 12);
        QCOMPARE(w.action("editDuplicate")->shortcut(), QKeySequence("Ctrl+D"));
        // Not the platform's Delete sequence, which holds Ctrl+D on X11.
        QCOMPARE(w.action("editDelete")->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::Key_Delete)});
        // The platform's own bindings come first and Ctrl+= is added behind them. On many
        // keyboards the plus sign needs Shift, and the extra key makes the shortcut work without
        // it.
        QCOMPARE(w.action("viewZoomIn")->shortcuts(),
                 QKeySequence::keyBindings(QKeySequence::ZoomIn) + QList<QKeySequence>{QKeySequence("Ctrl+=")});
        QCOMPARE(w.action("viewCanvasFocusMode")->shortcut(), QKeySequence(Qt::Key_F9));
        QCOMPARE(w.action("editSelectAll")->shortcuts(), QKeySequence::keyBindings(QKeySequence::SelectAll));
        // Qt treats a key shared by two enabled actions in the same window as ambiguous and
        // triggers neither of them. The context menu's Cut therefore carries no key of its own
        // beside the Edit menu's.
        QVERIFY(w.action("contextCut")->shortcut().isEmpty());
        QCOMPARE(w.action("fileNew")->statusTip(), QStringLiteral("Create a new label project"));
        // The program is called by the name it shows everywhere else.
        QCOMPARE(w.action("fileExit")->statusTip(), QStringLiteral("Exit Quillmark"));
        QCOMPARE(w.action("helpAbout")->statusTip(), QStringLiteral("About Quillmark"));
        // Keys that a desktop's key scheme may leave empty are always there.
        QVERIFY(w.action("fileSaveAs")->shortcuts().contains(QKeySequence("Ctrl+Shift+S")));
        QVERIFY(w.action("editRedo")->shortcuts().contains(QKeySequence("Ctrl+Y")));
        for (const QKeySequence &key : QKeySequence::keyBindings(QKeySequence::Redo))
            QVERIFY(w.action("editRedo")->shortcuts().contains(key));
        QCOMPARE(w.action("viewFileToolBar")->statusTip(),
                 QStringLiteral("Change visibility of the \"Quick Access\" toolbar in current window"));
    }

    void menuBarTree()
    {
        MainWindow w;
        // The whole menu bar is flattened into one list, so a single comparison covers titles,
        // order, nesting and separators. The mnemonic ampersands are part of the texts: moving one
        // from "&Copy" to "C&opy" fails the test too.
        QStringList got;
        for (QAction *top : w.menuBar()->actions()) {
            got << "[" + top->menu()->title() + "]";
            walk(top->menu(), "  ", got);
        }
        QStringList expected;
        expected << "[&File]" << "  &New..." << "  &Open..." << "  [Open Recent]";
        // The number of placeholders follows the settings' limit, while the check at the end of
        // the test expects that limit to be 5.
        for (int i = 0; i < model::Settings::maxRecentFiles(); ++i)
            expected << "    (recent)";
        expected << "  &Save" << "  Save &As..." << "  Recovery &Copies..." << "  -"
                 << "  [&Import]" << "    Import &SVG..." << "    Import &PDF..." << "  -"
                 << "  [&Export]" << "    Export &PDF..." << "    Export &SVG..."
                 << "    Export RIP &Package..." << "    Export &TIFF/PNG..."
                 << "    Export Separation &Proofs..." << "    Export &White Plate Proof..."
                 << "    Export &CMYK Plate Proofs..." << "    Export &EPL..." << "    Export &ZPL..."
                 << "    Export &TSPL..." << "    Export &CPCL..." << "    Export &SBPL..." << "    -"
                 << "    Export &Cut Contour..." << "  -" << "  Print via macOS/CUPS &Backend..."
                 << "  -" << "  &Edit" << "  P&roperties" << "  &Merge" << "  &Variables"
                 << "  &Print" << "  -" << "  Product Template &Designer..." << "  -" << "  &Close"
                 << "  E&xit";
        expected << "[&Edit]" << "  Undo" << "  Redo" << "  -" << "  Cut" << "  &Copy"
                 << "  &Paste" << "  D&uplicate" << "  &Delete" << "  -" << "  Select &All"
                 << "  Un-select All" << "  -" << "  Preferences";
        // "Guides" appears twice on purpose of the comparison: once as the checkable entry that
        // shows the guides and once, in brackets, as the submenu with the snap and guide commands.
        expected << "[&View]" << "  [Toolbars]" << "    Quick Access" << "    Editor" << "  -"
                 << "  Grid" << "  Markup" << "  Guides" << "  Prepress Zones"
                 << "  Soft Proof Preview" << "  Object Tools Panel" << "  Canvas Focus Mode"
                 << "  [Guides]" << "    Snap to Grid" << "    Snap to Guides"
                 << "    Snap to Objects" << "    -" << "    Add Vertical Guide"
                 << "    Add Horizontal Guide" << "    Clear Guides" << "    -"
                 << "    Configure Prepress Zones..." << "  -" << "  Configure Soft Proof..." << "  -"
                 << "  Zoom &In" << "  Zoom &Out" << "  Zoom &1 to 1" << "  Zoom to &Fit";
        expected << "[&Objects]" << "  Select Mode" << "  [&Create]" << "    Text" << "    Box"
                 << "    Line" << "    Ellipse" << "    Image" << "    Barcode" << "  -"
                 << "  [&Order]" << "    Move Forward" << "    Move Backward" << "    -"
                 << "    Bring To Front" << "    Send To Back" << "  Hide Selection"
                 << "  Show Selection" << "  Hide Unselected" << "  Show All Objects"
                 << "  Lock Unselected" << "  Unlock All Objects" << "  -" << "  Group Selection"
                 << "  Ungroup Selection" << "  Select Group" << "  Lock Selection"
                 << "  [&Rotate/Flip]" << "    Rotate Left" << "    Rotate Right"
                 << "    Flip Horizontally" << "    Flip Vertically" << "  [&Alignment]"
                 << "    Align Left" << "    Align Center" << "    Align Right" << "    -"
                 << "    Align Top" << "    Align Middle" << "    Align Bottom" << "  [&Distribute]"
                 << "    Distribute Horizontally" << "    Distribute Vertically" << "    -"
                 << "    Equal Horizontal Gaps" << "    Equal Vertical Gaps" << "  [Center]"
                 << "    Center Horizontally" << "    Center Vertically" << "    Center Both";
        // A doubled ampersand shows as one literal "&" in Qt, so "Users && &Roles..." reads "Users
        // & Roles..." with R as its mnemonic.
        expected << "[&Tools]" << "  Printer &Calibration..." << "  &Separations Preview..."
                 << "  Prepress &Validation..." << "  &Color/RIP Audit..."
                 << "  &Ink Coverage Audit..." << "  Barcode &Assistant..."
                 << "  &Barcode Validation..." << "  &Automation..." << "  Production &Queue Audit..."
                 << "  Media &Inventory..." << "  &E-commerce Connectors..." << "  &Proof Approval..."
                 << "  Users && &Roles..." << "  &Hotfolder Manager..."
                 << "  Production &Job Ticket..." << "  Project &Version Snapshot..."
                 << "  Template && Asset &Library..." << "  Short &Run Assistant..." << "  -"
                 << "  Plugin &Manager...";
        expected << "[&Help]" << "  &User Manual..." << "  &Report Bug..." << "  &About...";
        QCOMPARE(got, expected);

        // A new window: five invisible recent entries.
        const QList<QAction *> recent = w.actionMenu("menuOpenRecent")->actions();
        QCOMPARE(recent.size(), 5);
        for (QAction *a : recent)
            QVERIFY(!a->isVisible());
    }

    void contextMenusHaveTheirOwnSubmenus()
    {
        MainWindow w;
        QStringList selection;
        // Starts with an empty indent because the context menu itself has no title line; its
        // direct entries stand at the left edge.
        walk(w.selectionContextMenu(), "", selection);
        QCOMPARE(selection,
                 (QStringList{"[&Order]", "  Move Forward", "  Move Backward", "  -",
                              "  Bring To Front", "  Send To Back", "Hide Selection",
                              "Show Selection", "Hide Unselected", "Show All Objects",
                              "Lock Unselected", "Unlock All Objects", "-", "Group Selection",
                              "Ungroup Selection", "Select Group", "Lock Selection", "-",
                              "Add Vertical Guide", "Add Horizontal Guide", "Clear Guides", "-",
                              "[&Rotate/Flip]", "  Rotate Left", "  Rotate Right",
                              "  Flip Horizontally", "  Flip Vertically", "[&Alignment]",
                              "  Align Left", "  Align Center", "  Align Right", "  -",
                              "  Align Top", "  Align Middle", "  Align Bottom", "[&Distribute]",
                              "  Distribute Horizontally", "  Distribute Vertically", "  -",
                              "  Equal Horizontal Gaps", "  Equal Vertical Gaps", "[Center]",
                              "  Center Horizontally", "  Center Vertically", "  Center Both", "-",
                              "Cut", "&Copy", "&Paste", "D&uplicate", "&Delete", "-",
                              "Un-select All"}));
        QStringList group;
        walk(w.groupContextMenu(), "", group);
        QCOMPARE(group, (QStringList{"Select Group", "-", "Rename Group", "Reset Group Name", "-",
                                     "Hide Group", "Show Group", "-", "Lock Group", "Unlock Group",
                                     "-", "Un-select All"}));
        // Compares action pointers and not texts, so this also shows that the entry is the context
        // menu's own Paste and not the Edit menu's.
        QCOMPARE(w.emptySelectionContextMenu()->actions(),
                 QList<QAction *>{w.action("contextPaste")});

        // Same actions, other submenu objects.
        const QList<QMenu *> kept = {w.actionMenu("menuOrder"), w.actionMenu("menuRotateFlip"),
                                     w.actionMenu("menuAlignment"), w.actionMenu("menuDistribute"),
                                     w.actionMenu("menuCenter")};
        // The submenus are collected in the order in which the context menu shows them. The kept
        // list above is written in the same order, Order, Rotate/Flip, Alignment, Distribute,
        // Center, because the two are compared by position.
        QList<QMenu *> own;
        for (QAction *a : w.selectionContextMenu()->actions())
            if (a->menu())
                own << a->menu();
        QCOMPARE(own.size(), 5);
        for (int i = 0; i < 5; ++i) {
            QVERIFY(own.at(i) != kept.at(i));
            // Separators are left out since each menu has its own separator objects. Comparing
            // pointers with them included would fail although the commands are the same.
            const auto entries = [](QMenu *m) {
                QList<QAction *> out;
                for (QAction *a : m->actions())
                    if (!a->isSeparator())
                        out << a;
                return out;
            };
            QCOMPARE(entries(own.at(i)), entries(kept.at(i)));
        }
        // The context Cut is its own action: disabling the Edit menu's leaves it alone.
        QAction *contextCut = w.action("contextCut");
        QVERIFY(w.selectionContextMenu()->actions().contains(contextCut));
        QVERIFY(!w.selectionContextMenu()->actions().contains(w.action("editCut")));
        QVERIFY(contextCut != w.action("editCut"));
        w.setModel(makeDocument(2));
        select(w.model(), {0});
        QVERIFY(w.action("editCut")->isEnabled());
        QVERIFY(contextCut->isEnabled());
        // Disabled by hand and checked at once, with nothing in between that would run the
        // enabling rules again. If both menus shared one action, the next check would see it
        // disabled.
        w.action("editCut")->setEnabled(false);
        QVERIFY(contextCut->isEnabled());
    }

    void toolbars()
    {
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *quick = w.findChild<QToolBar *>("quickAccessToolBar");
        QVERIFY(quick);
        QCOMPARE(quick->windowTitle(), QStringLiteral("Quick Access Toolbar"));
        // Comparing the action objects shows that the toolbar reuses the File menu's actions, so
        // enabling and triggering need no second set.
        QCOMPARE(quick->actions(),
                 (QList<QAction *>{w.action("fileNew"), w.action("fileOpen"), w.action("fileSave")}));
        auto *editor = w.findChild<QToolBar *>("editorToolBar");
        QVERIFY(editor);
        QCOMPARE(editor->windowTitle(), QStringLiteral("&Editor"));
        QStringList texts;
        for (QAction *a : editor->actions())
            texts << (a->isSeparator() ? "-" : a->text());
        // The empty string near the end is an entry that has no text and is not a separator. It
        // has to stay in the expected list, or the positions after it no longer match.
        QCOMPARE(texts, (QStringList{"Select Mode", "-", "Text", "Box", "Line", "Ellipse", "Image",
                                     "Barcode", "-", "Cut", "&Copy", "&Paste", "-", "Zoom &In",
                                     "Zoom &Out", "Zoom &1 to 1", "Zoom to &Fit", "", "-"}));
        QVERIFY(editor->actions().contains(w.action("editCut")));
        QVERIFY(!editor->actions().contains(w.action("contextCut")));

        // Hiding the toolbar through the toolbar area's menu unchecks its action.
        QAction *show = w.action("viewFileToolBar");
        QVERIFY(show->isChecked());
        // createPopupMenu builds a new menu and leaves its deletion to the caller, hence the
        // unique_ptr.
        std::unique_ptr<QMenu> areaMenu(w.createPopupMenu());
        QAction *toggle = nullptr;
        // QMainWindow labels a toolbar's entry in this menu with the toolbar's window title. The
        // lookup therefore depends on the title checked above and not on the text "Quick Access"
        // of the View menu's action.
        for (QAction *a : areaMenu->actions())
            if (a->text() == QLatin1String("Quick Access Toolbar"))
                toggle = a;
        QVERIFY(toggle);
        toggle->trigger();
        QVERIFY(quick->isHidden());
        QVERIFY(!show->isChecked());
        show->setChecked(true);
        QVERIFY(quick->isVisible());
        w.action("viewEditorToolBar")->setChecked(false);
        // isHidden reads the toolbar's own state, whereas isVisible also needs its ancestors to be
        // on screen. This window has no document and stays on the welcome page, so the editor
        // toolbar is asked about its own state alone.
        QVERIFY(editor->isHidden());
        w.action("viewEditorToolBar")->setChecked(true);
        QVERIFY(!editor->isHidden());
    }

    // Each row names an operator and the actions enabled for it in addition to the list common to
    // all three. The viewer row adds nothing, which makes it the check of the common list itself.
    // The administrator and production rows share the four production tools.
    void emptyWindow_data()
    {
        QTest::addColumn<QString>("operatorName");
        QTest::addColumn<QStringList>("extra");
        const QStringList production = {"toolsAutomation", "toolsProductionQueueAudit",
                                        "toolsEcommerceConnectors", "toolsShortRunAssistant"};
        QTest::newRow("admin") << "boss"
                               << (QStringList{"fileNew", "viewConfigurePrepressZones",
                                               "fileTemplateDesigner", "toolsMediaInventory",
                                               "toolsProofApproval", "toolsUsersRoles",
                                               "toolsHotfolderManager", "toolsPluginManager"}
                                   + production);
        QTest::newRow("viewer") << "watcher" << QStringList();
        QTest::newRow("production")
            << "floor"
            << (QStringList{"toolsMediaInventory", "toolsHotfolderManager"} + production);
    }

    void emptyWindow()
    {
        QFETCH(QString, operatorName);
        QFETCH(QStringList, extra);
        // Has to come before the window is built, because writing the setting does not notify a
        // window. It replaces the "boss" that init sets before each row.
        setOperator(operatorName);
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        QStringList expected = QStringList{"fileOpen", "fileClose", "fileExit", "fileRecoveryCopies",
                                           "editPreferences", "viewFileToolBar",
                                           "viewEditorToolBar", "viewObjectToolsPanel",
                                           "viewCanvasFocusMode", "viewConfigureSoftProof",
                                           "toolsPrinterCalibration", "toolsTemplateAssetLibrary",
                                           "helpContents", "helpReportBug", "helpAbout"}
                               + extra;
        // enabledIds returns a sorted list, so the expected one is sorted too; the rows can then
        // list their ids in any order.
        expected.sort();
        QStringList got = enabledIds(w);
        // The group entries are set when their menu opens; recent entries are hidden.
        got.removeIf([](const QString &id) {
            return id.startsWith("onObjectList") || id.startsWith("recentFile");
        });
        QCOMPARE(got, expected);
        QVERIFY(!w.actionMenu("menuOpenRecent")->isEnabled());
        QVERIFY(!w.actionMenu("menuCreate")->isEnabled());

        QCOMPARE(w.findChild<QToolButton *>("welcomeButton")->isVisible(), true);
        for (const char *name : {"editButton", "propertiesButton", "mergeButton", "variablesButton",
                                 "printButton"})
            QVERIFY(!w.findChild<QToolButton *>(name)->isVisible());
    }

    void selectionsOnTheEditorPage()
    {
        MainWindow w;
        auto *doc = makeDocument(4);
        w.setModel(doc);
        // The id has to name an existing action, because the result of the lookup is dereferenced
        // at once.
        const auto on = [&w](const char *id) { return w.action(id)->isEnabled(); };

        // Nothing selected.
        QGuiApplication::clipboard()->clear();
        for (const char *id : {"editCut", "editCopy", "editDuplicate", "editDelete", "editUnSelectAll",
                               "objectsOrderForward", "objectsXformRotateLeft", "objectsAlignLeft",
                               "objectsDistributeHoriz", "objectsCenter", "editPaste"})
            QVERIFY2(!on(id), id);
        for (const char *id : {"menuOrder", "menuRotateFlip", "menuAlignment", "menuDistribute",
                               "menuCenter"})
            QVERIFY2(!w.actionMenu(id)->isEnabled(), id);
        QVERIFY(on("editSelectAll") && on("objectsCreateText") && w.actionMenu("menuCreate")->isEnabled());
        QGuiApplication::clipboard()->setText("pasteable");
        // The window learns about new clipboard content through a notification that may arrive
        // later, so the first check polls. Once Paste is enabled, its context menu twin is
        // expected to have followed and is checked directly.
        QTRY_VERIFY(on("editPaste"));
        QVERIFY(on("contextPaste"));

        // Two objects are enough to align but not to distribute, which takes a third one between
        // the outer two. Box 0 and 1 therefore enable one submenu, and adding box 2 enables the
        // other as well.
        select(doc, {0, 1});
        QVERIFY(on("objectsAlignLeft") && w.actionMenu("menuAlignment")->isEnabled());
        QVERIFY(!on("objectsDistributeHoriz") && !w.actionMenu("menuDistribute")->isEnabled());
        select(doc, {0, 1, 2});
        QVERIFY(on("objectsAlignLeft") && on("objectsDistributeHoriz"));
        QVERIFY(w.actionMenu("menuDistribute")->isEnabled());
        QVERIFY(on("editCut") && on("editCopy") && on("objectsOrderForward"));

        // One locked object alone.
        doc->unselectAll();
        doc->objectList().at(3)->setLocked(true);
        select(doc, {3});
        // A locked object cannot be moved, rotated or removed, so these commands go off when
        // nothing else is selected. Copying changes nothing in the object and stays available, and
        // so does the lock command, as the way to unlock it again.
        for (const char *id : {"editCut", "objectsOrderForward", "objectsXformRotateLeft",
                               "objectsAlignLeft", "objectsDistributeHoriz", "objectsCenter"})
            QVERIFY2(!on(id), id);
        QVERIFY(on("editCopy") && on("objectsToggleLock"));
        QCOMPARE(w.action("objectsToggleLock")->text(), QStringLiteral("Unlock Selection"));
        QCOMPARE(w.action("objectsToggleLock")->statusTip(),
                 QStringLiteral("Unlock the selected objects"));
        // Box 2 is unlocked and box 3 is locked. One unlocked object in the selection is enough
        // for the command to offer "Lock"; it offers "Unlock" in the case above, where the whole
        // selection is locked.
        select(doc, {2, 3});
        QCOMPARE(w.action("objectsToggleLock")->text(), QStringLiteral("Lock Selection"));

        // The Merge page with a selection.
        w.fileShowMergePage();
        for (const char *id : {"editCopy", "objectsArrowMode", "objectsCreateText", "objectsToggleLock",
                               "objectsHideSelection", "objectsLockUnselected", "fileShowMergePage"})
            QVERIFY2(!on(id), id);
        // The command of the page being shown is disabled, as the list above checks for Merge,
        // while those of the other document pages stay enabled.
        for (const char *id : {"fileShowEditorPage", "fileShowPropertiesPage",
                               "fileShowVariablesPage", "fileShowPrintPage"})
            QVERIFY2(on(id), id);
    }

    void operatorWithoutDesign()
    {
        // "checker" may export, print, run production and output RIP data, but has no design
        // permission. Everything that would change the label or create one is expected to be off
        // in spite of a selection, a change that could be undone and a filled clipboard.
        setOperator("checker");
        MainWindow w;
        auto *doc = makeDocument(3);
        w.setModel(doc);
        select(doc, {0, 1});
        // For an operator who may design, this checkpoint and the move after it would enable Undo
        // and name it "Undo Move". The plain texts checked below show that the missing permission
        // holds back the text as well as the command.
        w.undoRedoModel()->checkpoint("Move");
        doc->moveSelection(pt(5), pt(0));
        QVERIFY(doc->isModified());
        QGuiApplication::clipboard()->setText("pasteable");
        // Waits on the context menu's Paste because the Edit menu's stays disabled for this
        // operator and could not show that the clipboard change has arrived.
        QTRY_VERIFY(w.action("contextPaste")->isEnabled());

        for (const char *id : {"fileNew", "fileSave", "fileSaveAs", "fileImportSvg", "editCut",
                               "editPaste", "editDuplicate", "editDelete", "editUndo", "editRedo",
                               "objectsCreateText", "objectsToggleLock", "objectsAlignLeft",
                               "viewClearGuides", "viewConfigurePrepressZones",
                               "fileTemplateDesigner"})
            QVERIFY2(!w.action(id)->isEnabled(), id);
        QCOMPARE(w.action("editUndo")->text(), QStringLiteral("Undo"));
        QCOMPARE(w.action("editRedo")->text(), QStringLiteral("Redo"));
        for (const char *id : {"editCopy", "editSelectAll", "viewGrid", "viewSnapToGrid",
                               "viewZoomIn", "contextCut", "contextDuplicate", "contextDelete",
                               "contextPaste", "fileExportRipPackage"})
            QVERIFY2(w.action(id)->isEnabled(), id);

        // "export" without "rip-output".
        setOperator("artist");
        w.fileShowPropertiesPage(); // any change reruns the rules
        // "artist" has export but not rip-output. These four exports ask for the second
        // permission, while the PDF export below is content with the first.
        for (const char *id : {"fileExportRipPackage", "fileExportSeparations",
                               "fileExportWhitePlate", "fileExportCmykPlates"})
            QVERIFY2(!w.action(id)->isEnabled(), id);
        QVERIFY(w.action("fileExportPdf")->isEnabled());
    }

    // "Set Active Operator" in Users and Roles: every window takes the new
    // operator's rights at once, with nothing else happening in between.
    void settingTheActiveOperatorRefreshesEveryWindow()
    {
        MainWindow first;
        MainWindow second;
        first.setModel(makeDocument(1));
        second.setModel(makeDocument(1));
        // Both windows start with the administrator's rights, so the disabled state checked after
        // the dialog must come from the change of operator.
        QVERIFY(first.action("objectsCreateText")->isEnabled());
        QVERIFY(second.action("objectsCreateText")->isEnabled());

        RecordingPrompter prompter;
        // The function stands in for the user while the dialog is open. If another kind of dialog
        // turned up, it would return without a change and the operator check below would fail.
        prompter.answerDialog([](QDialog *d) {
            auto *dialog = qobject_cast<UsersRolesDialog *>(d);
            if (!dialog)
                return int(QDialog::Rejected);
            // Rows follow the store's profiles.
            const QJsonArray users = dialog->store().value("users").toArray();
            // The row is found by name, so the test does not depend on the position of "checker"
            // in the store. It does depend on the table showing the profiles in the store's order.
            for (int r = 0; r < users.size(); ++r)
                if (users.at(r).toObject().value("name").toString() == "checker")
                    dialog->profilesTable()->selectRow(r);
            // Acts on the selected row, which is why the selection has to come first. The dialog
            // is then closed as rejected, and the new operator still counts, because it takes
            // effect at this call and not when the dialog is accepted.
            dialog->setActiveOperator();
            return int(QDialog::Rejected);
        });
        first.action("toolsUsersRoles")->trigger();
        // No answer left over means that the dialog was really opened and the function above has
        // run.
        QCOMPARE(prompter.pendingAnswers(), 0);
        QCOMPARE(activeOperatorName(), QStringLiteral("checker"));
        // The second window had no part in the dialog and is checked in the same way as the first.
        // "checker" has no right to design or to manage users, so even the action that opened the
        // dialog is now disabled, while the PDF export stays.
        for (MainWindow *w : {&first, &second}) {
            QVERIFY(!w->action("objectsCreateText")->isEnabled());
            QVERIFY(!w->action("toolsUsersRoles")->isEnabled());
            QVERIFY(w->action("fileExportPdf")->isEnabled());
        }
    }

    void undoTextFollowsTheCheckpoint()
    {
        MainWindow w;
        auto *doc = makeDocument(1);
        w.setModel(doc);
        select(doc, {0});
        QCOMPARE(w.action("editUndo")->text(), QStringLiteral("Undo"));
        // Selecting an object is not an undoable step, so there is nothing to undo before the
        // first checkpoint.
        QVERIFY(!w.action("editUndo")->isEnabled());
        // The checkpoint comes before the change it describes, and its description goes into the
        // menu text: "Move" becomes "Undo Move".
        w.undoRedoModel()->checkpoint("Move");
        doc->moveSelection(pt(5), pt(5));
        QCOMPARE(w.action("editUndo")->text(), QStringLiteral("Undo Move"));
        QVERIFY(w.action("editUndo")->isEnabled());
    }

    void recentFiles()
    {
        MainWindow w;
        // Only the paths matter here. The test creates no such files, and the entries are expected
        // to appear all the same.
        for (const char *name : {"/tmp/a/one.orvo", "/tmp/b/two.label.orvo", "/tmp/three.orvo"})
            model::Settings::addToRecentFileList(name);
        const QStringList list = model::Settings::recentFileList();
        QCOMPARE(list.size(), 3);
        QVERIFY(w.actionMenu("menuOpenRecent")->isEnabled());
        // The window keeps five actions and fills as many as there are files. With three files the
        // entries 0 to 2 are shown and 3 and 4 stay hidden.
        const QList<QAction *> entries = w.recentFileActions();
        QCOMPARE(entries.size(), 5);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(entries.at(i)->isVisible());
            QCOMPARE(entries.at(i)->data().toString(), list.at(i));
            // The text drops the folder and the last suffix, while the full path travels in the
            // action's data. Two files of the same name in different folders would therefore look
            // alike but still open the right one.
            QCOMPARE(entries.at(i)->text(), QFileInfo(list.at(i)).completeBaseName());
        }
        QVERIFY(!entries.at(3)->isVisible() && !entries.at(4)->isVisible());
        QVERIFY(list.contains("/tmp/b/two.label.orvo"));
        // completeBaseName removes only the part after the last dot, so "two.label.orvo" gives
        // "two.label"; baseName would cut at the first dot and give "two". The position is looked
        // up because the order of the list is not assumed.
        QCOMPARE(entries.at(list.indexOf("/tmp/b/two.label.orvo"))->text(), QStringLiteral("two.label"));

        // Walks the list taken earlier, so removing entries from the settings does not disturb the
        // loop.
        for (const QString &f : list)
            model::Settings::removeFromRecentFileList(f);
        QVERIFY(!w.actionMenu("menuOpenRecent")->isEnabled());
        for (QAction *a : entries)
            QVERIFY(!a->isVisible());
    }

    void keyboardShortcuts()
    {
        MainWindow w;
        auto *doc = makeDocument(3);
        w.setModel(doc);
        w.show();
        w.activateWindow();
        // Shortcuts work only in the active window, so being shown is not enough before the first
        // key is sent.
        QVERIFY(QTest::qWaitForWindowActive(&w));

        const struct
        {
            int key;
            Qt::KeyboardModifiers mods;
            int page;
        } pageKeys[] = {
            {Qt::Key_2, Qt::ControlModifier, 2}, {Qt::Key_3, Qt::ControlModifier, 3},
            {Qt::Key_4, Qt::ControlModifier, 4}, {Qt::Key_1, Qt::ControlModifier, 1},
        };
        for (const auto &k : pageKeys) {
            QTest::keyClick(&w, Qt::Key(k.key), k.mods);
            QCOMPARE(pages(w)->currentIndex(), k.page);
        }
        // The standard print key comes from the platform. The check makes a platform without one
        // fail here and not at the page comparison.
        const QKeySequence print = QKeySequence(QKeySequence::Print);
        QVERIFY(!print.isEmpty());
        QTest::keySequence(&w, print);
        QCOMPARE(pages(w)->currentIndex(), 5);
        // The commands tested below need the editor page, so the test leaves the Print page again.
        QTest::keyClick(&w, Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(pages(w)->currentIndex(), 1);

        QTest::keyClick(&w, Qt::Key_F9);
        QVERIFY(w.action("viewCanvasFocusMode")->isChecked());
        QTest::keyClick(&w, Qt::Key_F9);
        QVERIFY(!w.action("viewCanvasFocusMode")->isChecked());

        select(doc, {1});
        const struct
        {
            const char *id;
            int key;
            Qt::KeyboardModifiers mods;
        } commandKeys[] = {
            {"objectsOrderForward", Qt::Key_BracketRight, Qt::ControlModifier},
            {"objectsOrderBackward", Qt::Key_BracketLeft, Qt::ControlModifier},
            {"editDuplicate", Qt::Key_D, Qt::ControlModifier},
            {"objectsToggleLock", Qt::Key_L, Qt::ControlModifier}, // a locked selection cannot be duplicated
            {"editUnSelectAll", Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier},
        };
        for (const auto &k : commandKeys) {
            // The signal is emitted once when the key reaches an enabled action. A disabled
            // action, or a key shared with another one, would leave the count at 0, so the check
            // covers both the binding and the enabling.
            QSignalSpy spy(w.action(k.id), &QAction::triggered);
            QTest::keyClick(&w, Qt::Key(k.key), k.mods);
            QVERIFY2(spy.count() == 1, k.id);
        }
    }

    void objectToolsToggleAndFocusMode()
    {
        MainWindow w;
        w.setModel(makeDocument(1));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *panel = w.findChild<QWidget *>("objectToolsPanel");
        auto *toggle = w.findChild<QToolButton *>("objectToolsToggleButton");
        QAction *panelAction = w.action("viewObjectToolsPanel");
        QVERIFY(panel->isVisible());
        QCOMPARE(toggle->text(), QStringLiteral(">"));
        QCOMPARE(toggle->toolTip(), QStringLiteral("Hide object tools"));
        QVERIFY(panelAction->isChecked());

        // A click on the button updates the action's check mark without the toggled signal, as the
        // count of 0 below shows. If the signal were sent, its receivers would handle the same
        // change a second time.
        QSignalSpy toggled(panelAction, &QAction::toggled);
        QTest::mouseClick(toggle, Qt::LeftButton);
        QVERIFY(!panel->isVisible());
        QCOMPARE(toggle->text(), QStringLiteral("<"));
        QCOMPARE(toggle->toolTip(), QStringLiteral("Show object tools"));
        QVERIFY(!panelAction->isChecked());
        QCOMPARE(toggled.count(), 0);
        QTest::mouseClick(toggle, Qt::LeftButton);
        QVERIFY(panel->isVisible());
        QVERIFY(panelAction->isChecked());

        // Focus mode hides the chrome and brings it back.
        auto *pageBar = w.findChild<QToolBar *>("pageBar");
        auto *quick = w.findChild<QToolBar *>("quickAccessToolBar");
        auto *editor = w.findChild<QToolBar *>("editorToolBar");
        // Focus mode also unchecks the two toolbar actions, not just the toolbars. While it is on,
        // the check marks thus do not tell what the user had chosen, and the earlier state has to
        // be kept elsewhere to be restored.
        w.action("viewCanvasFocusMode")->setChecked(true);
        QVERIFY(!pageBar->isVisible() && !quick->isVisible() && !editor->isVisible());
        QVERIFY(!panel->isVisible());
        QVERIFY(!w.action("viewFileToolBar")->isChecked() && !w.action("viewEditorToolBar")->isChecked());
        w.action("viewCanvasFocusMode")->setChecked(false);
        QVERIFY(pageBar->isVisible() && quick->isVisible() && editor->isVisible() && panel->isVisible());
        QVERIFY(w.action("viewFileToolBar")->isChecked() && w.action("viewEditorToolBar")->isChecked());

        // Entered with the panel hidden, it stays hidden.
        panelAction->setChecked(false);
        QVERIFY(!panel->isVisible());
        // Leaving focus mode restores the state from before and does not simply show everything.
        // Both the panel and its action have to stay off here, and the button keeps offering to
        // show the panel.
        w.action("viewCanvasFocusMode")->setChecked(true);
        w.action("viewCanvasFocusMode")->setChecked(false);
        QVERIFY(!panel->isVisible());
        QVERIFY(!panelAction->isChecked());
        QCOMPARE(toggle->text(), QStringLiteral("<"));
    }

    void objectToolsColumn()
    {
        MainWindow w;
        // The panel and its controls exist before there is a document; they are just disabled, so
        // they can be looked up in an empty window.
        auto *panel = w.findChild<QWidget *>("objectToolsPanel");
        QVERIFY(panel->findChild<QLabel *>("objectListLegendLabel"));
        QCOMPARE(panel->findChild<QLineEdit *>("objectListFilterEdit")->placeholderText(),
                 QStringLiteral("Filter objects"));
        for (const char *name : {"objectListClearFiltersButton", "objectListSelectShownButton",
                                 "objectListDeselectShownButton", "objectListInvertShownButton"})
            QVERIFY2(!panel->findChild<QToolButton *>(name)->isEnabled(), name);
        QVERIFY(!panel->findChild<QWidget *>("objectList")->isEnabled());

        // Action buttons follow their actions; the clear button keeps its own tooltip.
        auto *forward = panel->findChild<QToolButton *>("objectsOrderForwardButton");
        // A tool button with a default action takes its text, icon, tooltip and enabled state from
        // that action, so the window's enabling rules need no code for the button.
        QCOMPARE(forward->defaultAction(), w.action("objectsOrderForward"));
        auto *clear = panel->findChild<QToolButton *>("editUnSelectAllButton");
        QCOMPARE(clear->toolTip(), QStringLiteral("Clear object selection"));
        w.setModel(makeDocument(1));
        select(w.model(), {0});
        QVERIFY(clear->isEnabled());
        // Checked a second time because a change in the action, here its enabling by the
        // selection, makes the button copy the action's tooltip again. The button's own text has
        // to survive that.
        QCOMPARE(clear->toolTip(), QStringLiteral("Clear object selection"));
    }

    // The object editor scrolls in its panel: the wheel over a field that
    // has no focus scrolls the panel and leaves the field's value alone.
    void wheelOverTheObjectEditorScrolls()
    {
        MainWindow w;
        auto *doc = makeDocument(1);
        w.setModel(doc);
        // The window is kept low so that the object editor is taller than its scroll area. Without
        // a scroll range the wheel would have nothing to move and the test could not tell the
        // cases apart.
        w.resize(1000, 500);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        select(doc, {0});
        auto *area = w.findChild<QScrollArea *>("objectEditorScrollArea");
        QVERIFY(area);
        // The range is known only after the layout has run with the selected object, so this
        // polls.
        QTRY_VERIFY(area->verticalScrollBar()->maximum() > 0);
        QDoubleSpinBox *spin = w.findChild<ObjectEditor *>()->ui().lineWidthSpin;
        QVERIFY(spin->isVisible());
        const double width = spin->value();
        const auto turn = [spin] {
            // An angle delta of -120 is one notch of a common mouse wheel, turned towards the
            // user. That scrolls an area down and lowers the value of a spin box.
            QWheelEvent wheel(QPointF(5, 5), spin->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            // Sent straight to the spin box as if the pointer were over it. If the field does not
            // accept the event, Qt passes it on to the parents, and so it gets to the scroll area.
            QApplication::sendEvent(spin, &wheel);
        };
        turn();
        QCOMPARE(spin->value(), width);
        QVERIFY(area->verticalScrollBar()->value() > 0);
        // StrongFocus accepts focus by click and by Tab but not by the wheel. With Qt::WheelFocus
        // the first notch would focus the field, and the next one would change its value.
        QCOMPARE(spin->focusPolicy(), Qt::StrongFocus);

        // The same notch is now meant for the field, since the user has gone into it on purpose.
        // The value has to drop, which requires that the width is not already at its minimum.
        spin->setFocus();
        QTRY_VERIFY(spin->hasFocus());
        turn();
        QVERIFY(spin->value() < width);
    }

    void zoomDisplayAndRulers()
    {
        MainWindow w;
        w.setModel(makeDocument(1));
        w.resize(1200, 800);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *label = w.findChild<QLabel *>("zoomInfoLabel");
        auto *canvas = w.findChild<LabelEditor *>();
        // The label reserves room for " 999% ", so going from 33% to 100% does not shift what
        // stands beside it. The expected width is measured on a fresh label in place of a fixed
        // number, since it depends on the font.
        const int width = QLabel(" 999% ").sizeHint().width();
        QCOMPARE(label->minimumWidth(), width);

        canvas->setZoomReal(1.0, false);
        QCOMPARE(label->text(), QStringLiteral(" 100% "));
        canvas->setZoomReal(0.33, false);
        QCOMPARE(label->text(), QStringLiteral(" 33% "));
        QVERIFY(w.action("viewZoomIn")->isEnabled());
        QVERIFY(!w.action("viewZoomOut")->isEnabled()); // smallest step
        QCOMPARE(label->minimumWidth(), width);
        // At 8.0 the largest step is reached, so zooming in goes off and zooming out comes back,
        // the mirror image of the smallest step above.
        canvas->setZoomReal(8.0, false);
        QVERIFY(!w.action("viewZoomIn")->isEnabled());
        QVERIFY(w.action("viewZoomOut")->isEnabled());

        // Rulers follow zoom and scrolling.
        auto *h = w.findChild<RulerWidget *>("horizontalRuler");
        auto *v = w.findChild<RulerWidget *>("verticalRuler");
        // Scale and origin are read from the canvas and not computed here. The rulers have to
        // agree with it at the zoom of 8.0 set above, or their marks would not line up with the
        // label.
        QCOMPARE(h->scale(), canvas->scale());
        QCOMPARE(v->scale(), canvas->scale());
        QCOMPARE(h->labelOriginPixels(), canvas->labelX0Pixels());
        QCOMPARE(v->labelOriginPixels(), canvas->labelY0Pixels());
        auto *area = w.findChild<QScrollArea *>("labelEditorScrollArea");
        // The zoom of 8.0 is still in effect and gives the large scroll range. It has to exceed 50
        // so that the value 40 set next is taken as it is and not cut down to the maximum.
        QTRY_VERIFY(area->horizontalScrollBar()->maximum() > 50);
        area->horizontalScrollBar()->setValue(40);
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum() / 2);
        QCOMPARE(h->scrollValue(), 40);
        QCOMPARE(v->scrollValue(), area->verticalScrollBar()->value());

        // Off the editor page a zoom change disables both.
        w.fileShowMergePage();
        canvas->setZoomReal(1.0, false);
        QVERIFY(!w.action("viewZoomIn")->isEnabled());
        QVERIFY(!w.action("viewZoomOut")->isEnabled());
        // The percentage follows the canvas on the other pages too; just the commands depend on
        // the page.
        QCOMPARE(label->text(), QStringLiteral(" 100% "));
    }

    void settingsDefaults()
    {
        // Turned on before the window is built, against the value that init sets. With no stored
        // settings the window takes its soft proof state from this switch.
        model::Settings::setSoftProofPreviewEnabled(true);
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (const char *id : {"viewFileToolBar", "viewEditorToolBar", "viewGrid", "viewMarkup",
                               "viewGuides", "viewSoftProofPreview", "viewSnapToGrid",
                               "viewSnapToGuides", "viewSnapToObjects", "viewObjectToolsPanel"})
            QVERIFY2(w.action(id)->isChecked(), id);
        // Prepress zones and focus mode are the two switches that start off; the ten in the list
        // above start on.
        QVERIFY(!w.action("viewPrepressZones")->isChecked());
        QVERIFY(!w.action("viewCanvasFocusMode")->isChecked());
        QVERIFY(w.findChild<QToolBar *>("quickAccessToolBar")->isVisible());
        QVERIFY(!w.findChild<QToolBar *>("editorToolBar")->isHidden());
        auto *canvas = w.findChild<LabelEditor *>();
        // The check marks alone would not show that the canvas has taken over the values, so its
        // own state is asked as well.
        QVERIFY(canvas->qridVisible() && canvas->markupVisible() && canvas->guidesVisible());
        QVERIFY(!canvas->prepressZonesVisible());
        QVERIFY(canvas->snapToGrid() && canvas->snapToGuides() && canvas->snapToObjects());
        QVERIFY(!w.findChild<QWidget *>("objectToolsPanel")->isHidden());
        QVERIFY(model::Settings::softProofPreviewEnabled());

        // Without a stored value the process-wide switch decides.
        model::Settings::setSoftProofPreviewEnabled(false);
        MainWindow off;
        QVERIFY(!off.action("viewSoftProofPreview")->isChecked());
    }

    void settingsSurviveTheWindow()
    {
        {
            MainWindow w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            // The first three switches are set against their defaults and the fourth against the
            // process-wide switch that init turned off. Values that merely fell back to a default
            // would then fail the checks below.
            w.action("viewEditorToolBar")->setChecked(false);
            w.action("viewPrepressZones")->setChecked(true);
            w.action("viewSnapToObjects")->setChecked(false);
            w.action("viewSoftProofPreview")->setChecked(true);
            // The settings are read after this block, when the window has been closed and
            // destroyed. A refused close would return false and fail here.
            QVERIFY(w.close());
        }
        QSettings s;
        s.beginGroup("MainWindow");
        // The window has twelve checkable actions and stores eleven; the focus mode is left out.
        // The count is exact because init removed the whole group before the test.
        QCOMPARE(s.childKeys().size(), 11);
        QCOMPARE(s.value("showEditorToolBar").toBool(), false);
        QCOMPARE(s.value("showPrepressZones").toBool(), true);
        QCOMPARE(s.value("snapToObjects").toBool(), false);
        QCOMPARE(s.value("showFileToolBar").toBool(), true);
        QCOMPARE(s.value("showObjectTools").toBool(), true);
        s.endGroup();

        // A stored soft proof wins over the process-wide switch at every build.
        model::Settings::setSoftProofPreviewEnabled(false);
        MainWindow next;
        QVERIFY(!next.action("viewEditorToolBar")->isChecked());
        QVERIFY(next.findChild<QToolBar *>("editorToolBar")->isHidden());
        QVERIFY(next.action("viewPrepressZones")->isChecked());
        QVERIFY(next.findChild<LabelEditor *>()->prepressZonesVisible());
        QVERIFY(!next.findChild<LabelEditor *>()->snapToObjects());
        QVERIFY(next.action("viewSoftProofPreview")->isChecked());
        QVERIFY(model::Settings::softProofPreviewEnabled());
    }

    void focusModeIsNotStored()
    {
        {
            MainWindow w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            // One toolbar is hidden before focus mode starts. Otherwise, storing "everything
            // visible" would look the same as storing the state from before focus mode.
            w.action("viewEditorToolBar")->setChecked(false);
            w.action("viewCanvasFocusMode")->setChecked(true);
            QVERIFY(!w.action("viewFileToolBar")->isChecked());
            QVERIFY(!w.action("viewObjectToolsPanel")->isChecked());
            QVERIFY(w.close());
        }
        QSettings s;
        // At closing time all three actions were unchecked because of the focus mode. The stored
        // values are the ones from before it, so the next window does not open without its
        // toolbars and panel.
        QCOMPARE(s.value("MainWindow/showFileToolBar").toBool(), true);
        QCOMPARE(s.value("MainWindow/showEditorToolBar").toBool(), false);
        QCOMPARE(s.value("MainWindow/showObjectTools").toBool(), true);

        MainWindow next;
        next.show();
        QVERIFY(QTest::qWaitForWindowExposed(&next));
        QVERIFY(!next.action("viewCanvasFocusMode")->isChecked());
        QVERIFY(next.findChild<QToolBar *>("quickAccessToolBar")->isVisible());
        QVERIFY(next.findChild<QToolBar *>("pageBar")->isVisible());
        QVERIFY(next.action("viewObjectToolsPanel")->isChecked());
        QVERIFY(!next.action("viewEditorToolBar")->isChecked());
    }

    // The list height the user drags to is stored when the window closes.
    void objectListHeightSurvivesTheWindow()
    {
        // init clears the "MainWindow" group but not this one, so a height left by an earlier run
        // is removed here.
        QSettings().remove("EditorPage");
        RecordingPrompter prompter; // closing asks nothing of an unchanged label
        int dragged = 0;
        {
            MainWindow w;
            w.setModel(new model::Model());
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            auto *splitter = w.findChild<QSplitter *>("objectToolsSplitter");
            QVERIFY(splitter);
            // The list is the first part of the splitter and the object editor the last, so
            // dragging the handle down makes the first size grow.
            const int before = splitter->sizes().constFirst();
            QSplitterHandle *handle = splitter->handle(1);
            const QPoint grip = handle->rect().center();
            QTest::mousePress(handle, Qt::LeftButton, {}, grip);
            // The move is built by hand so that it carries the held left button; a splitter handle
            // ignores moves without it. It also needs a matching global position, because the
            // event is delivered directly and no window system fills it in.
            QMouseEvent move(QEvent::MouseMove, grip + QPoint(0, 60), handle->mapToGlobal(grip + QPoint(0, 60)),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(handle, &move);
            QTest::mouseRelease(handle, Qt::LeftButton, {}, grip + QPoint(0, 60));
            dragged = splitter->sizes().constFirst();
            // The list has to grow by exactly the 60 pixels of the drag, so this window must leave
            // the editor below enough room to give them up.
            QCOMPARE(dragged, before + 60);
            // An unchanged document lets the window close without a question. If one is asked all
            // the same, its text becomes the failure message of the next check.
            w.model()->clearModified();
            QVERIFY2(w.close(), qPrintable(prompter.calls.isEmpty() ? QString() : prompter.calls.constFirst().text));
        }
        QCOMPARE(QSettings().value("EditorPage/objectListHeight").toInt(), dragged);

        // The next window's panel is too short for the list and the editor's
        // first page: the list gives way, down to three rows.
        MainWindow next;
        next.setModel(new model::Model());
        next.show();
        QVERIFY(QTest::qWaitForWindowExposed(&next));
        auto *splitter = next.findChild<QSplitter *>("objectToolsSplitter");
        // States the condition for the next check: the editor has less height than its first page
        // needs. If the panel were tall enough, the list could keep its stored height and the
        // comparison with its minimum would not apply.
        QVERIFY(splitter->sizes().constLast() < next.findChild<ObjectEditor *>()->heightForFirstPages());
        QCOMPARE(splitter->sizes().constFirst(), next.findChild<QListView *>("objectList")->minimumHeight());
        // Three rows of 44 pixels make 132, the least that the list keeps when it gives way.
        QVERIFY(splitter->sizes().constFirst() >= 3 * 44);
        next.model()->clearModified();
    }
};

ORVO_TEST_MAIN(TestMainWindowActions)
#include "tst_main_window_actions.moc"
