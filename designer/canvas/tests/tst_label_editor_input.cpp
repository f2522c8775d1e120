// Pointer, keyboard, wheel and drop input on the real canvas, offscreen,
// with snapping off unless a case says otherwise.

#include "canvas/LabelEditor.h"
#include "canvas/UndoRedoModel.h"
#include "canvas/tests/CanvasTestUtil.h"
#include "model/ModelImageObject.h"
#include "model/ModelLineObject.h"
#include "model/ModelObject.h"
#include "model/ModelTextObject.h"
#include "model/Settings.h"
#include "tests/support/TestMain.h"

#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

using namespace vestra;
using namespace vestra::model;
using namespace canvastest;

namespace {

// Drives a real LabelEditor inside a scroll area with synthetic input and checks the model, the
// selection, the undo history and the editor state afterwards. Canvas wires model, history and
// editor together and translates label points to widget pixels, so that the cases can be written
// in points. A gesture is a press, some moves and a release, and several cases check the state
// between these steps. The undo history is read last, because counting its steps undoes them.
struct Canvas
{
    Canvas(double w, double h, QSize viewport = QSize(400, 300))
        : model(makeModel(w, h))
    {
        // Without a frame the viewport gets the full size asked for.
        area.setFrameShape(QFrame::NoFrame);
        area.setWidgetResizable(true);
        editor = new LabelEditor(&area);
        // The scroll area takes ownership of the editor here, so the raw pointer is not deleted by
        // Canvas.
        area.setWidget(editor);
        area.resize(viewport);
        area.show();
        history = std::make_unique<UndoRedoModel>(model.get());
        editor->setModel(model.get(), history.get());
        editor->setZoomReal(1, false);
        // Lets pending layout and resize events run, since px() depends on the editor's current
        // origin and scale.
        QCoreApplication::processEvents();
        // With snapping off, the positions and sizes expected by the cases follow from the pointer
        // alone. The snapping cases turn on just the kind they need.
        editor->setSnapToGrid(false);
        editor->setSnapToGuides(false);
        editor->setSnapToObjects(false);
    }
    // The widget pixel of a label point.
    QPoint px(double x, double y) const
    {
        // The label origin is added before scaling, and the result is rounded to a whole pixel.
        // The editor reports whole points, so at zoom 1 the rounding does not disturb whole-point
        // coordinates: 10 pt is 13.33 px, sent as 13, which is 9.75 pt and reads as 10 again.
        return QPoint(qRound((x + editor->x0().pt()) * editor->scale()),
                      qRound((y + editor->y0().pt()) * editor->scale()));
    }
    void press(double x, double y, Qt::KeyboardModifiers m = Qt::NoModifier,
               Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mousePress(editor, b, m, px(x, y));
    }
    void moveTo(double x, double y) { QTest::mouseMove(editor, px(x, y)); }
    void release(double x, double y, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mouseRelease(editor, b, Qt::NoModifier, px(x, y));
    }
    // Goes through the midpoint, so the editor gets two moves before the release. The modifiers
    // are passed to the press alone; the release is sent with none.
    void drag(double x0, double y0, double x1, double y1, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        press(x0, y0, m);
        moveTo((x0 + x1) / 2, (y0 + y1) / 2);
        moveTo(x1, y1);
        release(x1, y1);
    }
    // Counts the steps by undoing them all, which leaves the model in its earliest recorded state.
    // Check results and undoDescription() before calling it, and fetch objects from the model
    // again afterwards.
    int undoSteps()
    {
        int n = 0;
        while (history->canUndo()) {
            history->undo();
            ++n;
        }
        return n;
    }

    // Members are destroyed in reverse order: the history first, then the scroll area with its
    // editor, and the model last, so the model outlives both of its users.
    std::unique_ptr<Model> model;
    QScrollArea area;
    LabelEditor *editor;
    std::unique_ptr<UndoRedoModel> history;
};

// Records key presses that reach the object it filters. Qt hands a key event that a widget ignores
// to its parent, so a spy on the scroll area sees just the keys the editor did not consume.
class KeySpy : public QObject
{
public:
    QList<int> keys;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            keys << static_cast<QKeyEvent *>(event)->key();
        // Returning false lets the event carry on to its receiver, so watching does not change the
        // behaviour.
        return false;
    }
};

// Members are 20 × 20 pt, which the cases rely on for their click points: members at x 40 and 80
// leave a gap from 60 to 80.
ModelObject *grouped(Model *model, int group, double x, double y)
{
    ModelObject *o = addBox(model, x, y, 20, 20);
    o->setGroupId(group);
    return o;
}

} // namespace

// Each case builds its own Canvas, so models and histories are not shared. What does carry over
// between cases is static: the DPI override and the values that keys() writes to Settings.
class TestLabelEditorInput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Fixes the scale at 96 / 72 = 4/3 px per point at zoom 1, whatever screen the tests run
        // on. It has to be set before the first Canvas is built.
        LabelEditor::setPhysicalDpiOverride(96);
    }

    void clickCreates_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QSizeF>("size");
        // A click without a drag gives a default size: one inch, 72 pt, wide, with a line lying
        // flat and text half as high.
        QTest::newRow("box") << int(LabelEditor::CreateBox) << QSizeF(72, 72);
        QTest::newRow("line") << int(LabelEditor::CreateLine) << QSizeF(72, 0);
        QTest::newRow("text") << int(LabelEditor::CreateText) << QSizeF(72, 36);
        QTest::newRow("ellipse") << int(LabelEditor::CreateEllipse) << QSizeF(72, 72);
    }

    void clickCreates()
    {
        QFETCH(int, mode);
        QFETCH(QSizeF, size);
        Canvas c(200, 120);
        // The row's mode is used as the index, so the order must match the values of the create
        // modes. Image and barcode have no rows here but hold their places in the list.
        const QList<void (LabelEditor::*)()> modes{
            &LabelEditor::createBoxMode, &LabelEditor::createEllipseMode,
            &LabelEditor::createLineMode, &LabelEditor::createImageMode,
            &LabelEditor::createTextMode, &LabelEditor::createBarcodeMode};
        (c.editor->*modes.at(mode))();
        c.press(10, 20);
        QCOMPARE(c.editor->state(), int(LabelEditor::CreateDragState));
        c.release(10, 20);
        // Press and release fall on one point, so the object is placed there with its default
        // size.
        QCOMPARE(c.model->objectList().size(), 1);
        ModelObject *o = c.model->objectList().first();
        QCOMPARE(o->x0(), pt(10));
        QCOMPARE(o->y0(), pt(20));
        QCOMPARE(QSizeF(o->w().pt(), o->h().pt()), size);
        QVERIFY(o->isSelected());
        // The arrow cursor and the idle state show that create mode ends after one object.
        QCOMPARE(c.editor->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(c.editor->state(), int(LabelEditor::IdleState));
        QVERIFY(!c.history->canUndo()); // the main window records creation
    }

    void dragCreates()
    {
        Canvas c(200, 120);
        c.editor->createBoxMode();
        // Dragged leftwards from 50 to 20, a box is normalised: its origin moves to x 20 and its
        // width is a positive 30.
        c.drag(50, 50, 20, 80);
        ModelObject *box = c.model->objectList().last();
        QCOMPARE(box->x0(), pt(20));
        QCOMPARE(box->y0(), pt(50));
        QCOMPARE(box->size(), Size(pt(30), pt(30)));

        c.editor->createLineMode();
        // The press lands on a corner of the box just made, yet create mode takes it. A line keeps
        // its start point and direction, so its width is -30 instead of the origin moving.
        c.drag(50, 50, 20, 80);
        ModelObject *line = c.model->objectList().last();
        QCOMPARE(line->x0(), pt(50));
        QCOMPARE(line->y0(), pt(50));
        QCOMPARE(line->size(), Size(pt(-30), pt(30)));

        c.editor->createBoxMode();
        // A drag of 2 pt in x and 40 in y still counts as a drag: the narrow width is kept and no
        // default size steps in.
        c.drag(100, 10, 102, 50);
        QCOMPARE(c.model->objectList().last()->size(), Size(pt(2), pt(40)));
    }

    void handles_data()
    {
        QTest::addColumn<QPointF>("grab");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<QRectF>("result");
        QTest::newRow("5 bottom-right") << QPointF(100, 50) << QPointF(120, 60)
                                        << QRectF(0, 0, 120, 60);
        QTest::newRow("1 top-left") << QPointF(0, 0) << QPointF(-20, -10)
                                    << QRectF(-20, -10, 120, 60);
        // The right edge stops at the left one, so the width is 0 and the origin stays put.
        QTest::newRow("4 past the left") << QPointF(100, 25) << QPointF(-30, 25)
                                         << QRectF(0, 0, 0, 50);
        // The dragged corner stops at the opposite corner, which is why the origin ends at (100,
        // 50) and not at the pointer.
        QTest::newRow("1 past the corner") << QPointF(0, 0) << QPointF(130, 70)
                                           << QRectF(100, 50, 0, 0);
        QTest::newRow("6 above the top") << QPointF(50, 50) << QPointF(50, -20)
                                         << QRectF(0, 0, 100, 0);
    }

    void handles()
    {
        QFETCH(QPointF, grab);
        QFETCH(QPointF, to);
        QFETCH(QRectF, result);
        Canvas c(200, 120);
        ModelObject *box = addBox(c.model.get(), 0, 0, 100, 50);
        // The box is selected beforehand, because the drag is meant to take hold of a handle and
        // not of the box itself.
        c.model->selectObject(box);
        c.drag(grab.x(), grab.y(), to.x(), to.y());
        QCOMPARE(QRectF(box->x0().pt(), box->y0().pt(), box->w().pt(), box->h().pt()), result);
        // Read before undoSteps(), which empties the undo side of the history. The several moves
        // of the drag must add up to one step.
        QCOMPARE(c.history->undoDescription(), QString("Resize"));
        QCOMPARE(c.undoSteps(), 1);
    }

    void aspectResize_data()
    {
        QTest::addColumn<bool>("ctrl");
        QTest::addColumn<bool>("lock");
        QTest::addColumn<QSizeF>("size");
        // Ctrl reverses the object's own lock: either one alone keeps the 2:1 aspect, so a width
        // of 200 brings a height of 100, while both together cancel out and leave the height at
        // 50.
        QTest::newRow("ctrl") << true << false << QSizeF(200, 100);
        QTest::newRow("lock") << false << true << QSizeF(200, 100);
        QTest::newRow("ctrl and lock") << true << true << QSizeF(200, 50);
        QTest::newRow("neither") << false << false << QSizeF(200, 50);
    }

    void aspectResize()
    {
        QFETCH(bool, ctrl);
        QFETCH(bool, lock);
        QFETCH(QSizeF, size);
        Canvas c(260, 150);
        ModelObject *box = addBox(c.model.get(), 0, 0, 100, 50);
        box->setLockAspectRatio(lock);
        c.model->selectObject(box);
        // Grabs the middle of the right edge, which by itself changes the width only. Any change
        // in height therefore comes from keeping the aspect.
        c.drag(100, 25, 200, 25, ctrl ? Qt::ControlModifier : Qt::NoModifier);
        QCOMPARE(QSizeF(box->w().pt(), box->h().pt()), size);
    }

    // The aspect cannot be kept from a zero width: the size is taken as asked.
    void aspectResizeFromZeroWidth()
    {
        Canvas c(260, 150);
        ModelObject *box = addBox(c.model.get(), 20, 20, 0, 50);
        c.model->selectObject(box);
        c.press(20, 70, Qt::ControlModifier);
        c.moveTo(60, 100);
        c.release(60, 100);
        // Dividing by the zero width would give an infinite or undefined ratio, which must not
        // reach the object.
        QVERIFY(std::isfinite(box->w().pt()) && std::isfinite(box->h().pt()));
        QCOMPARE(box->h(), pt(80));
        // With no width, the three bottom handles share the point (20, 70). The bottom-right one
        // gives 60 - 20 = 40, the other two leave 0, and the case accepts either. The height is
        // 100 - 20 = 80 for all three.
        QVERIFY(box->w() == pt(40) || box->w() == pt(0));
    }

    void ctrlClickTogglesGroup()
    {
        Canvas c(300, 150);
        // Low enough that the group's badge sits above the members.
        ModelObject *a = grouped(c.model.get(), 1, 10, 80);
        grouped(c.model.get(), 1, 40, 80);
        grouped(c.model.get(), 1, 70, 80);
        ModelObject *other = addBox(c.model.get(), 150, 10, 20, 20);
        c.model->selectObject(other);
        // The press hits one member, but the whole group joins the selection: three members and
        // the other box make 4. The second Ctrl click takes the whole group out again.
        c.press(15, 85, Qt::ControlModifier);
        c.release(15, 85);
        QCOMPARE(c.model->getSelection().size(), 4);
        c.press(15, 85, Qt::ControlModifier);
        c.release(15, 85);
        QCOMPARE(c.model->getSelection(), QList<ModelObject *>{other});
        // A plain click on a member selects the group alone.
        c.press(15, 85);
        c.release(15, 85);
        QCOMPARE(c.model->getSelection().size(), 3);
        QVERIFY(a->isSelected() && !other->isSelected());
    }

    void rubberBand()
    {
        Canvas c(300, 150);
        ModelObject *a = grouped(c.model.get(), 2, 10, 10);
        ModelObject *b = grouped(c.model.get(), 2, 100, 100);
        ModelObject *locked = addBox(c.model.get(), 40, 10, 10, 10);
        locked->setLocked(true);
        // The press must start on empty canvas, or it would take hold of an object instead of
        // opening a region.
        c.press(5, 5);
        QCOMPARE(c.editor->state(), int(LabelEditor::RegionState));
        c.moveTo(60, 40);
        c.release(60, 40);
        // The region from (5, 5) to (60, 40) covers a but not b at (100, 100); b is selected
        // because it shares group 2. The locked box lies fully inside and is still left out.
        QVERIFY(a->isSelected() && b->isSelected());
        QVERIFY(!locked->isSelected());
        QCOMPARE(c.editor->state(), int(LabelEditor::IdleState));
    }

    void guideOverObjectDragsTheGuide()
    {
        Canvas c(300, 150);
        ModelObject *box = addBox(c.model.get(), 10, 10, 100, 50);
        c.editor->addVerticalGuide(pt(50));
        // The guide at 50 crosses the box, which spans 10 to 110, so the press hits both and the
        // guide wins. Moving a guide leaves no undo step.
        c.press(50, 30);
        QCOMPARE(c.editor->state(), int(LabelEditor::GuideDragState));
        c.moveTo(80, 30);
        c.release(80, 30);
        QCOMPARE(c.editor->verticalGuides(), QList<Distance>{pt(80)});
        QCOMPARE(box->x0(), pt(10));
        QVERIFY(!c.history->canUndo());
    }

    void badgeDuplicates()
    {
        Canvas c(300, 200);
        grouped(c.model.get(), 3, 40, 80);
        grouped(c.model.get(), 3, 80, 80);
        c.model->selectObject(c.model->objectList().first());
        const QRectF badge = c.editor->activeGroupBadgeRect(3);
        QVERIFY(!badge.isEmpty());
        // The badge rectangle is in label points. Its centre is rounded so that the later offsets
        // stay in whole points.
        const QPoint at = badge.center().toPoint();
        c.press(at.x(), at.y(), Qt::AltModifier);
        // The copies exist as soon as Alt is pressed on the badge, before the pointer moves.
        QCOMPARE(c.model->objectList().size(), 4);
        QCOMPARE(c.history->undoDescription(), QString("Duplicate"));
        c.moveTo(at.x() + 20, at.y());
        c.release(at.x() + 20, at.y());
        const QList<ModelObject *> copies = c.model->getSelection();
        QCOMPARE(copies.size(), 2);
        // A copy starts 10 pt away from its original and then follows the drag by 20, so 40
        // becomes 70 while the original stays at 40.
        QCOMPARE(copies.first()->x0(), pt(40 + 10 + 20));
        QCOMPARE(c.model->objectList().first()->x0(), pt(40));

    }

    void badgeWithoutUndoOnlySelects()
    {
        Canvas c(300, 200);
        grouped(c.model.get(), 3, 40, 80);
        grouped(c.model.get(), 3, 80, 80);
        // The editor now works without a history, although Canvas still holds one. The Alt press
        // then makes no copies and the drag moves nothing; only the group becomes selected.
        c.editor->setModel(c.model.get(), nullptr);
        c.model->selectObject(c.model->objectList().first());
        const QPointF at = c.editor->activeGroupBadgeRect(3).center();
        c.press(at.x(), at.y(), Qt::AltModifier);
        c.moveTo(at.x() + 20, at.y());
        c.release(at.x() + 20, at.y());
        QCOMPARE(c.model->objectList().size(), 2);
        QCOMPARE(c.model->getSelection().size(), 2);
        QCOMPARE(c.model->objectList().first()->x0(), pt(40));
    }

    void dragIsOneMoveStep()
    {
        Canvas c(300, 200);
        ModelObject *box = addBox(c.model.get(), 10, 10, 40, 40);
        c.press(20, 20);
        // Five moves of 10 pt carry the pointer from 20 to 70, so the box goes from 10 to 60. They
        // must merge into one undo step.
        for (int i = 1; i <= 5; ++i)
            c.moveTo(20 + 10 * i, 20);
        c.release(70, 20);
        QCOMPARE(box->x0(), pt(60));
        QCOMPARE(c.history->undoDescription(), QString("Move"));
        QCOMPARE(c.undoSteps(), 1);
        // The box is fetched again because undoSteps() has put the model back to its earlier
        // state.
        QCOMPARE(c.model->objectList().first()->x0(), pt(10));
    }

    void lockedSelectionDoesNotMove()
    {
        Canvas c(300, 200);
        ModelObject *box = addBox(c.model.get(), 10, 10, 40, 40);
        ModelObject *locked = addBox(c.model.get(), 100, 10, 40, 40);
        locked->setLocked(true);
        c.model->selectObjects({box, locked});
        // The press is on the unlocked box, yet one locked object in the selection holds all of it
        // in place.
        c.press(20, 20);
        c.moveTo(40, 20);
        c.release(40, 20);
        QCOMPARE(box->x0(), pt(10));
        QVERIFY(!c.history->canUndo());
    }

    void keys()
    {
        Settings::setUnits(Units::mm());
        // An arrow key moves by one grid subdivision, 5 mm / 4 = 1.25 mm, even though snapping to
        // the grid is off.
        Settings::setGridSpacing(Distance::mm(5));
        Settings::setGridSubdivisionCount(4);
        Canvas c(300, 200);
        ModelObject *box = addBox(c.model.get(), 10, 10, 40, 40);
        c.model->selectObject(box);
        QTest::keyClick(c.editor, Qt::Key_Right);
        QTest::keyClick(c.editor, Qt::Key_Down);
        QCOMPARE(box->x0(), pt(10) + Distance::mm(1.25));
        QCOMPARE(box->y0(), pt(10) + Distance::mm(1.25));
        QCOMPARE(c.history->undoDescription(), QString("Move"));
        QTest::keyClick(c.editor, Qt::Key_Delete);
        QVERIFY(c.model->objectList().isEmpty());
        QCOMPARE(c.history->undoDescription(), QString("Delete"));
        QCOMPARE(c.undoSteps(), 2); // right and down merge into one "Move"
    }

    void keysWithLockedSelection_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("consumed");
        // Left and Delete are consumed although the lock stops them from doing anything; otherwise
        // the arrow key would scroll the view. Page Up passes on to the scroll area.
        QTest::newRow("left") << int(Qt::Key_Left) << true;
        QTest::newRow("delete") << int(Qt::Key_Delete) << true;
        QTest::newRow("page up") << int(Qt::Key_PageUp) << false;
    }

    void keysWithLockedSelection()
    {
        QFETCH(int, key);
        QFETCH(bool, consumed);
        Canvas c(300, 200);
        ModelObject *box = addBox(c.model.get(), 10, 10, 40, 40);
        box->setLocked(true);
        c.model->selectObject(box);
        KeySpy spy; // what passes on to the scroll area
        c.area.installEventFilter(&spy);
        QTest::keyClick(c.editor, Qt::Key(key));
        // An empty list means that the editor kept the key for itself.
        QCOMPARE(spy.keys.isEmpty(), consumed);
        QCOMPARE(c.model->objectList().size(), 1);
        QCOMPARE(box->x0(), pt(10));
        QVERIFY(!c.history->canUndo());
    }

    void pointerPositionIsWholePoints()
    {
        // At zoom 8 a point is 8 × 4/3 = 10.67 px, so the label is about 1067 × 640 px and fits
        // this viewport without scrolling.
        Canvas c(100, 60, QSize(1400, 900));
        c.editor->setZoomReal(8, false);
        QCoreApplication::processEvents();
        QSignalSpy moved(c.editor, &LabelEditor::pointerMoved);
        const QPoint start = c.px(10, 10);
        QList<int> changes;
        // A negative value marks that no position has been read yet, so the first reading is not
        // taken for a change.
        double last = -1;
        for (int i = 0; i < 120; ++i) {
            QTest::mouseMove(c.editor, start + QPoint(i, 0));
            const double x = moved.last().at(0).value<Point>().x().pt();
            QCOMPARE(x, std::round(x));
            if (last >= 0 && x != last)
                changes << i;
            last = x;
        }
        // 120 px cover 11.25 points, so at least 10 changes must be seen.
        QVERIFY(changes.size() >= 10);
        for (int k = 1; k < changes.size(); ++k) {
            // At 10.67 px a point, neighbouring changes lie 10 or 11 px apart. The distance from
            // the start to the first change is not checked, as the drag begins inside a point.
            const int step = changes.at(k) - changes.at(k - 1);
            QVERIFY2(step == 10 || step == 11, qPrintable(QString::number(step)));
        }
    }

    void ctrlWheel()
    {
        Canvas c(100, 60);
        const QPointF pos = c.px(50, 30);
        // An angle delta of 120 is one notch of a common mouse wheel, and it takes the zoom from 1
        // to 1.12.
        QWheelEvent notch(pos, c.editor->mapToGlobal(pos), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(c.editor, &notch);
        QVERIFY(notch.isAccepted());
        QCOMPARE(c.editor->zoom(), 1.12);
        c.editor->setZoomReal(8, false);
        // The spy is made after setZoomReal(), so it counts only what the next notch causes. At
        // zoom 8 that notch neither changes the zoom nor sends the signal.
        QSignalSpy zoom(c.editor, &LabelEditor::zoomChanged);
        QWheelEvent again(pos, c.editor->mapToGlobal(pos), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(c.editor, &again);
        QCOMPARE(c.editor->zoom(), 8.0);
        QCOMPARE(zoom.count(), 0);
        // Without Ctrl the wheel is left to the scroll area.
        QWheelEvent plain(pos, c.editor->mapToGlobal(pos), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(c.editor, &plain);
        QCOMPARE(c.editor->zoom(), 8.0);
    }

    void contextMenu()
    {
        Canvas c(300, 200);
        ModelObject *a = grouped(c.model.get(), 5, 40, 80);
        grouped(c.model.get(), 5, 80, 80);
        ModelObject *box = addBox(c.model.get(), 200, 20, 20, 20);
        c.model->selectObject(box);
        QSignalSpy menu(c.editor, &LabelEditor::contextMenuActivate);
        // On empty canvas the menu opens at the pressed point and the selection stays as it was.
        // The signal comes with the press, before any release.
        c.press(150, 150, Qt::NoModifier, Qt::RightButton);
        QCOMPARE(menu.count(), 1);
        QCOMPARE(menu.last().at(0).value<Point>(), Point(pt(150), pt(150)));
        QCOMPARE(c.model->getSelection(), QList<ModelObject *>{box});

        c.model->selectObjects({a, box});
        c.press(70, 90, Qt::NoModifier, Qt::RightButton); // between the members
        QCOMPARE(menu.count(), 2);
        // The point lies in the gap from 60 to 80, but within the bounds of the group, so both
        // members are selected and the separate box is dropped from the selection.
        QCOMPARE(c.model->getSelection().size(), 2);
        QVERIFY(!box->isSelected());
    }

    void drops()
    {
        Canvas c(300, 200);
        QTemporaryDir dir;
        QImage picture(30, 20, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const QString file = dir.filePath("logo.png");
        QVERIFY(picture.save(file));

        // Sends the enter event and then the drop, and returns whether each was accepted. The
        // position is worked out as in px() but left unrounded.
        auto drop = [&](QMimeData *data, double x, double y) {
            const QPointF pos((x + c.editor->x0().pt()) * c.editor->scale(),
                              (y + c.editor->y0().pt()) * c.editor->scale());
            QDragEnterEvent enter(pos.toPoint(), Qt::CopyAction, data, Qt::LeftButton,
                                  Qt::NoModifier);
            QCoreApplication::sendEvent(c.editor, &enter);
            QDropEvent event(pos, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(c.editor, &event);
            return std::make_pair(enter.isAccepted(), event.isAccepted());
        };

        QMimeData urls;
        urls.setUrls({QUrl::fromLocalFile(file)});
        // A local image file becomes an image object with its origin at the drop point.
        QCOMPARE(drop(&urls, 30, 40), std::make_pair(true, true));
        QCOMPARE(c.model->objectList().size(), 1);
        ModelObject *image = c.model->objectList().first();
        QVERIFY(dynamic_cast<ModelImageObject *>(image));
        QCOMPARE(image->x0(), pt(30));
        QCOMPARE(image->y0(), pt(40));
        QCOMPARE(c.history->undoDescription(), QString("Drop"));

        QMimeData text;
        text.setText("Hello");
        QCOMPARE(drop(&text, 60, 60), std::make_pair(true, true));
        QVERIFY(dynamic_cast<ModelTextObject *>(c.model->objectList().last()));

        QMimeData other;
        other.setData("application/x-other", "x");
        // Data of an unknown type is refused on entering as well as on dropping, and no object is
        // added.
        QCOMPARE(drop(&other, 60, 60), std::make_pair(false, false));
        QCOMPARE(c.model->objectList().size(), 2);

        c.editor->setModel(c.model.get(), nullptr);
        // Without a history the drop is refused and the model stays unchanged. Only the drop's
        // answer is checked, not that of the enter event.
        QCOMPARE(drop(&text, 60, 60).second, false);
        QCOMPARE(c.model->objectList().size(), 2);
        // The history still holds one step for the image and one for the text.
        QCOMPARE(c.undoSteps(), 2);
    }

    void middleButtonPans()
    {
        Canvas c(400, 300);
        // At zoom 4 the label is about 2133 × 1600 px, far larger than the viewport, so both
        // scroll bars have room to move either way from 400.
        c.editor->setZoomReal(4, false);
        QCoreApplication::processEvents();
        QScrollBar *h = c.area.horizontalScrollBar();
        QScrollBar *v = c.area.verticalScrollBar();
        h->setValue(400);
        v->setValue(400);
        // A cursor other than the arrow shows that panning restores the previous one and does not
        // just reset it.
        c.editor->setCursor(Qt::IBeamCursor);
        const QPoint from(600, 600);
        QTest::mousePress(c.editor, Qt::MiddleButton, Qt::NoModifier, from);
        QCOMPARE(c.editor->cursor().shape(), Qt::ClosedHandCursor);
        QTest::mouseMove(c.editor, from + QPoint(-30, 20));
        // The content follows the pointer, so the bars move the other way: 30 px left gives 400 +
        // 30, and 20 px down gives 400 - 20.
        QCOMPARE(h->value(), 430);
        QCOMPARE(v->value(), 380);
        QTest::mouseRelease(c.editor, Qt::MiddleButton, Qt::NoModifier, from + QPoint(-30, 20));
        QCOMPARE(c.editor->cursor().shape(), Qt::IBeamCursor);
        QCOMPARE(c.editor->state(), int(LabelEditor::IdleState));
    }

    void leaving()
    {
        Canvas c(100, 60);
        QSignalSpy exited(c.editor, &LabelEditor::pointerExited);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(c.editor, &leave);
        QCOMPARE(exited.count(), 1);
    }

    void resizeSnapsToObjects()
    {
        Canvas c(300, 200);
        c.editor->setSnapToObjects(true);
        ModelObject *box = addBox(c.model.get(), 0, 0, 100, 50);
        addBox(c.model.get(), 150, 100, 20, 20);
        c.model->selectObject(box);
        c.drag(100, 25, 147, 25); // right handle: only x snaps, to 150
        // The pointer stops at 147, 3 pt short of the other box's left edge at 150, and the width
        // snaps to that edge.
        QCOMPARE(box->w(), pt(150));
        QCOMPARE(box->h(), pt(50));
    }

    void moveShowsSnapLine()
    {
        Canvas c(300, 200);
        c.editor->setSnapToObjects(true);
        ModelObject *box = addBox(c.model.get(), 0, 0, 40, 40);
        addBox(c.model.get(), 100, 100, 40, 40);
        c.press(10, 10);
        c.moveTo(67, 10); // right edge at 97 snaps to 100
        // The pointer travels 57 pt, which puts the box at 57; snapping its right edge adds 3, so
        // it lands at 60.
        QCOMPARE(box->x0(), pt(60));
        QVERIFY(c.editor->snapIndicatorXVisible());
        QCOMPARE(c.editor->snapIndicatorX(), pt(100));
        // The indicator belongs to the drag in progress, so it is checked before the release and
        // must be gone after it.
        c.release(67, 10);
        QVERIFY(!c.editor->snapIndicatorXVisible());
    }
};

ORVO_TEST_MAIN(TestLabelEditorInput)
#include "tst_label_editor_input.moc"
