// The window's edit, view and object commands: gate, silent checks,
// checkpoints and the canvas context menu.

#include "canvas/LabelEditor.h"
#include "canvas/UndoRedoModel.h"
#include "model/FrameRect.h"
#include "model/Model.h"
#include "model/ModelBoxObject.h"
#include "model/Settings.h"
#include "model/Template.h"
#include "services/UsersRoles.h"
#include "shell/MainWindow.h"
#include "tests/support/RecordingPrompter.h"
#include "tests/support/TestMain.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QTest>

using namespace vestra;

namespace {

model::Distance pt(double v)
{
    return model::Distance::pt(v);
}

// Callers set the operator before they build a window. The default QSettings store depends on the
// organisation and application names, so initTestCase() must have set those; sync() writes the
// value out at once.
void setOperator(const QString &name)
{
    QSettings s;
    s.setValue(QStringLiteral("UsersRoles/activeOperator"), name);
    s.sync();
}

// `n` boxes 20 x 20 pt at x = 10, 40, 70 …, y = 10 on a 200 x 100 pt label.
model::Model *makeDocument(int n)
{
    // The callers hand the document straight to setModel() and do not delete it themselves.
    auto *doc = new model::Model();
    model::Template t("Test", "R", "rectangle", "Other", pt(612), pt(792), pt(0));
    t.addFrame(model::FrameRect(pt(200), pt(100), pt(0), pt(0), pt(0), "0"));
    doc->setTmplate(t);
    for (int i = 0; i < n; ++i) {
        auto *box = new model::ModelBoxObject();
        // Box i spans x = 10 + 30i to 30 + 30i: box 1 covers 40 to 60, so neighbours stay 10 pt
        // apart. The paste test relies on box 0 being at 10, 10.
        box->setPosition(pt(10 + 30 * i), pt(10));
        box->setSize(pt(20), pt(20));
        doc->addObject(box);
    }
    // Starts the document clean, so that a later isModified() tells about the command under test
    // and not about this setup.
    doc->clearModified();
    return doc;
}

// Replaces the selection instead of adding to it. The indexes count in objectList() order and must
// be in range, since at() does not accept others.
void select(model::Model *doc, const QList<int> &indexes)
{
    QList<model::ModelObject *> objects;
    for (int i : indexes)
        objects << doc->objectList().at(i);
    doc->unselectAll();
    doc->selectObjects(objects);
}

// Searches the window's children by type and gives null if there is none; the callers use the
// result unchecked.
LabelEditor *editorOf(MainWindow &w)
{
    return w.findChild<LabelEditor *>();
}

// A context menu stays open after contextMenuActivate, so the tests close it before they trigger
// the next command. A menu pointer may be null.
void closeMenus(MainWindow &w)
{
    for (QMenu *m : {w.selectionContextMenu(), w.emptySelectionContextMenu(), w.groupContextMenu()})
        if (m)
            m->close();
}

} // namespace

// Each test builds its own window and usually a small document, runs commands by slot name, direct
// call or action, and reads the outcome from the undo stack, the objects and the recorded prompts.
// The active operator, the soft-proof setting and the clipboard outlive a window: init() resets
// the first two, and the test that fills the clipboard with long text clears it.
class TestEditCommands : public QObject
{
    Q_OBJECT

private slots:
    // Writes a roles file with one administrator and one viewer, which the permission gate is then
    // tested against. The names must be set before the settings are opened.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("ORVO");
        QCoreApplication::setApplicationName("orvo-quillmark");
        model::Settings::init();
        QJsonObject root = initialUsersRolesRoot();
        // The permission list is left empty for both users, so what each may do has to come from
        // the role.
        auto profile = [](const QString &name, const QString &role, const QStringList &perms) {
            return QJsonObject{{"name", name}, {"role", role}, {"enabled", true},
                               {"permissions", QJsonArray::fromStringList(perms)}};
        };
        root.insert("users", QJsonArray{profile("boss", "admin", {}),
                                        profile("watcher", "viewer", {})});
        // The folder may not exist on a first run, and the file cannot be written without it.
        QDir().mkpath(usersRolesDirectoryPath());
        QVERIFY(writeUsersRolesRoot(usersRolesStorePath(), root));
    }

    // Runs before each test function and each data row. It undoes what others leave behind:
    // cutRefusedWithoutDesign() ends as "watcher", softProofWithoutDocument() with the preview
    // switched on.
    void init()
    {
        setOperator("boss");
        model::Settings::setSoftProofPreviewEnabled(false);
    }

    void cutRefusedWithoutDesign()
    {
        setOperator("watcher");
        RecordingPrompter prompter;
        MainWindow w;
        w.setModel(makeDocument(2));
        select(w.model(), {0});
        QString shown;
        // The text is read inside the answer, while the dialog still exists. The cast is
        // unchecked, so this holds only as long as the refusal is shown in a QMessageBox.
        prompter.answerDialog([&shown](QDialog *d) {
            shown = d->windowTitle() + "|" + static_cast<QMessageBox *>(d)->text();
            return int(QDialog::Accepted);
        });
        w.editCut(); // what the context "Cut" runs; the action itself is disabled for viewers
        QCOMPARE(prompter.callsOf("exec").size(), 1);
        QVERIFY2(shown.startsWith("Permission required|"), qPrintable(shown));
        QVERIFY2(shown.contains("use Cut."), qPrintable(shown));
        QCOMPARE(w.model()->objectList().size(), 2);
        // The gate comes before both the checkpoint and the removal: a refused command must not
        // leave an undo step that changes nothing.
        QVERIFY(!w.undoRedoModel()->canUndo());
        QVERIFY(!w.model()->isModified());
    }

    // Each gated object command records its checkpoint before it acts.
    void checkpoints_data()
    {
        // Slots are given by name and called through the meta-object, so one test body serves all
        // rows. The description is the text shown behind "Undo".
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("description");
        QTest::newRow("cut") << "editCut" << "Cut";
        QTest::newRow("duplicate") << "editDuplicate" << "Duplicate";
        QTest::newRow("delete") << "editDelete" << "Delete";
        QTest::newRow("center both") << "objectsCenter" << "Center";
        QTest::newRow("raise") << "objectsOrderRaise" << "Bring To Front";
        QTest::newRow("lower") << "objectsOrderLower" << "Send To Back";
        QTest::newRow("forward") << "objectsOrderForward" << "Move Forward";
        QTest::newRow("backward") << "objectsOrderBackward" << "Move Backward";
        QTest::newRow("group") << "objectsGroupSelection" << "Group Selection";
        QTest::newRow("ungroup") << "objectsUngroupSelection" << "Ungroup Selection";
        QTest::newRow("rotate left") << "objectsXformRotateLeft" << "Rotate Left";
        QTest::newRow("flip v") << "objectsXformFlipVert" << "Flip Vertically";
        QTest::newRow("align middle") << "objectsAlignVCenter" << "Align Middle";
        QTest::newRow("gaps") << "objectsDistributeHorizGaps" << "Equal Horizontal Gaps";
        QTest::newRow("center v") << "objectsCenterVert" << "Center Vertically";
        QTest::newRow("hide") << "objectsHideSelection" << "Hide Selection";
        QTest::newRow("show all") << "objectsShowAllObjects" << "Show All Objects";
        QTest::newRow("lock unselected") << "objectsLockUnselected" << "Lock Unselected";
        QTest::newRow("unlock all") << "objectsUnlockAllObjects" << "Unlock All Objects";
        QTest::newRow("create barcode") << "objectsCreateBarcode" << "Create Barcode";
        QTest::newRow("create text") << "objectsCreateText" << "Create Text";
    }

    // Two of three boxes are selected, which gives the group and align commands something to work
    // on and leaves one box for "Lock Unselected". A checkpoint is expected even where nothing
    // changes: ungroup meets two plain boxes, and "Unlock All Objects" finds none locked.
    void checkpoints()
    {
        QFETCH(QString, slot);
        QFETCH(QString, description);
        RecordingPrompter prompter;
        MainWindow w;
        w.setModel(makeDocument(3));
        select(w.model(), {0, 1});
        const int objectsBefore = w.model()->objectList().size();
        // Returns false for an unknown slot, so a renamed command fails here and not in a later
        // check. Window and test share a thread, so the slot has finished when this returns.
        QVERIFY(QMetaObject::invokeMethod(&w, slot.toLatin1().constData()));
        QVERIFY(w.undoRedoModel()->canUndo());
        QCOMPARE(w.undoRedoModel()->undoDescription(), description);
        // The menu text must follow the undo stack without a further call.
        QCOMPARE(w.action("editUndo")->text(), QStringLiteral("Undo %1").arg(description));
        if (slot == "objectsCreateBarcode") {
            // A create command just puts the editor into its create state; the checkpoint is
            // already there, although the object comes with the later drawing.
            QCOMPARE(w.model()->objectList().size(), objectsBefore); // nothing drawn yet
            QCOMPARE(editorOf(w)->state(), int(LabelEditor::CreateIdleState));
        }
        // "boss" passes the gate without any dialog.
        QVERIFY(prompter.callsOf("exec").isEmpty());
    }

    // The window never gets a model, so each slot must cope with a missing document itself, and do
    // so without a dialog.
    void commandsWithoutDocumentDoNothing()
    {
        RecordingPrompter prompter;
        MainWindow w;
        for (const char *slot : {"editCut", "editPaste", "editDelete", "objectsCenter",
                                 "objectsCreateBox", "objectsToggleLock", "editUndo",
                                 "viewAddVerticalGuide", "viewClearGuides", "editSelectAll"})
            QVERIFY(QMetaObject::invokeMethod(&w, slot));
        QVERIFY(prompter.callsOf("exec").isEmpty());
    }

    void hideUnselected()
    {
        MainWindow w;
        w.setModel(makeDocument(3));
        // Changed on the object and not by a command, so it records no undo step. Box 2 is already
        // hidden when the command runs.
        w.model()->objectList().at(2)->setVisible(false);
        // Without a selection, "unselected" would mean the whole label; the command leaves it
        // alone and records nothing.
        w.objectsHideUnselected();
        QVERIFY(!w.undoRedoModel()->canUndo());
        QVERIFY(w.model()->objectList().at(0)->isVisible());

        select(w.model(), {0});
        w.objectsHideUnselected();
        QCOMPARE(w.undoRedoModel()->undoDescription(), QStringLiteral("Hide Unselected"));
        QVERIFY(w.model()->objectList().at(0)->isVisible());
        QVERIFY(!w.model()->objectList().at(1)->isVisible());
        QVERIFY(!w.model()->objectList().at(2)->isVisible());
        // Undo brings back box 1, which the command hid. The boxes are fetched from the model
        // again, not held across the undo.
        w.undoRedoModel()->undo();
        QVERIFY(!w.undoRedoModel()->canUndo()); // one step
        QVERIFY(w.model()->objectList().at(1)->isVisible());
    }

    // The toggle is decided for the selection as a whole, not per object. Boxes 0 and 1 are locked
    // and box 2 is not; one unlocked box is enough to make it "Lock". When all three are locked,
    // the next call unlocks them.
    void toggleLock()
    {
        MainWindow w;
        w.setModel(makeDocument(3));
        w.model()->objectList().at(0)->setLocked(true);
        w.model()->objectList().at(1)->setLocked(true);
        select(w.model(), {0, 1, 2});
        w.objectsToggleLock();
        QCOMPARE(w.undoRedoModel()->undoDescription(), QStringLiteral("Lock Selection"));
        for (auto *o : w.model()->objectList())
            QVERIFY(o->isLocked());
        w.objectsToggleLock();
        QCOMPARE(w.undoRedoModel()->undoDescription(), QStringLiteral("Unlock Selection"));
        for (auto *o : w.model()->objectList())
            QVERIFY(!o->isLocked());
    }

    void guidesFromCanvasPoint()
    {
        MainWindow w;
        w.setModel(makeDocument(1));
        // A guide is placed at the point of the last context menu, so before there is one the
        // command has nowhere to put it.
        w.viewAddVerticalGuide(); // no right-click yet
        QVERIFY(editorOf(w)->verticalGuides().isEmpty());
        // Emitting the signal stands in for a right-click at 72, 30. Nothing is selected, so the
        // menu for the empty selection opens.
        emit editorOf(w)->contextMenuActivate(model::Point(pt(72), pt(30)));
        QVERIFY(w.emptySelectionContextMenu()->isVisible());
        closeMenus(w);
        w.viewAddVerticalGuide();
        w.viewAddHorizontalGuide();
        // The vertical guide takes the x of the point, the horizontal one its y.
        QCOMPARE(editorOf(w)->verticalGuides(), QList<model::Distance>{pt(72)});
        QCOMPARE(editorOf(w)->horizontalGuides(), QList<model::Distance>{pt(30)});
        // Guides are no part of the undo history.
        QVERIFY(!w.undoRedoModel()->canUndo());
        w.viewClearGuides();
        QVERIFY(editorOf(w)->verticalGuides().isEmpty());
    }

    void contextPasteOffsetsByPoint()
    {
        MainWindow w;
        w.setModel(makeDocument(1));
        select(w.model(), {0});
        // Copies box 0, which lies at 10, 10; all positions below are measured from there.
        w.editCopy();
        emit editorOf(w)->contextMenuActivate(model::Point(pt(36), pt(18)));
        QVERIFY(w.selectionContextMenu()->isVisible());
        closeMenus(w);
        w.action("contextPaste")->trigger();
        QCOMPARE(w.model()->objectList().size(), 2);
        QCOMPARE(w.undoRedoModel()->undoDescription(), QStringLiteral("Paste"));
        const auto *pasted = w.model()->objectList().last();
        // The clicked point is added to the copied position and does not replace it: 10 + 36 = 46
        // and 10 + 18 = 28.
        QCOMPARE(pasted->x0().pt(), 46.0);
        QCOMPARE(pasted->y0().pt(), 28.0);

        // The ordinary paste ignores the point, although a menu was opened before, and lands on
        // the original at 10, 10.
        w.action("editPaste")->trigger();
        QCOMPARE(w.model()->objectList().size(), 3);
        QCOMPARE(w.model()->objectList().last()->x0().pt(), 10.0);
        QCOMPARE(w.model()->objectList().last()->y0().pt(), 10.0);

        // Called directly, not from an action: a plain paste.
        w.editContextPaste();
        QCOMPARE(w.model()->objectList().size(), 4);
        QCOMPARE(w.model()->objectList().last()->x0().pt(), 10.0);
    }

    // A pasted text longer than any label holds is refused with a message,
    // before an undo step is recorded.
    void tooLongTextRefused()
    {
        RecordingPrompter prompter;
        MainWindow w;
        w.setModel(makeDocument(1));
        QGuiApplication::clipboard()->setText(QString(70000, QLatin1Char('a')));
        // Both ways to paste must apply the limit, each with a warning of its own, hence two in
        // the end.
        for (const char *id : {"editPaste", "contextPaste"}) {
            w.action(id)->trigger();
            QCOMPARE(w.model()->objectList().size(), 1);
            QVERIFY(!w.undoRedoModel()->canUndo());
        }
        const auto warnings = prompter.callsOf("message");
        QCOMPARE(warnings.size(), 2);
        QCOMPARE(warnings.first().title, QStringLiteral("Paste"));
        QCOMPARE(warnings.first().icon, QMessageBox::Warning);
        // The length is formatted by the locale, with group separators where it has them, so the
        // expected text is built the same way.
        QVERIFY(warnings.first().text.contains(QLocale().toString(70000)));
        // The clipboard is shared beyond this window, and the long text would reach later tests.
        QGuiApplication::clipboard()->clear();
    }

    void softProofWithoutDocument()
    {
        MainWindow w;
        // The setting is stored even though there is nothing to preview.
        w.viewSoftProofPreview(true);
        QVERIFY(model::Settings::softProofPreviewEnabled());
        // Asking for the opposite of the current state makes the check valid whatever the default
        // is.
        const bool gridBefore = editorOf(w)->qridVisible();
        w.viewGrid(!gridBefore);
        QCOMPARE(editorOf(w)->qridVisible(), gridBefore);
        emit editorOf(w)->contextMenuActivate(model::Point(pt(5), pt(5)));
        QVERIFY(!w.emptySelectionContextMenu()->isVisible());
    }

    void undoRedo()
    {
        MainWindow w;
        w.setModel(makeDocument(2));
        select(w.model(), {0});
        w.editDelete();
        QCOMPARE(w.model()->objectList().size(), 1);
        w.action("editUndo")->trigger();
        QCOMPARE(w.model()->objectList().size(), 2);
        w.action("editRedo")->trigger();
        QCOMPARE(w.model()->objectList().size(), 1);
        // Called directly and not through the action, so the slot itself has to cope with an empty
        // redo list.
        w.editRedo(); // nothing left to redo
        QCOMPARE(w.model()->objectList().size(), 1);
    }
};

ORVO_TEST_MAIN(TestEditCommands)
#include "tst_edit_commands.moc"
