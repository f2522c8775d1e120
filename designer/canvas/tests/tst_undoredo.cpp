// The undo history: whole-document steps, the merge rule, and what undo
// brings back and leaves alone.

#include "canvas/UndoRedoModel.h"
#include "canvas/tests/CanvasTestUtil.h"
#include "merge/TextCsv.h"
#include "model/ModelObject.h"
#include "model/Variable.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>

using namespace vestra;
using namespace vestra::model;
using namespace canvastest;

// Each test builds a small model, calls checkpoint before it changes anything, and then checks
// what undo and redo do to the content, the selection and the signals. Objects are read through
// objectList() after an undo, so the tests don't depend on box pointers staying valid.
class TestUndoRedo : public QObject
{
    Q_OBJECT

private slots:
    void newHistoryIsEmpty()
    {
        auto model = makeModel(200, 100);
        UndoRedoModel history(model.get());
        QVERIFY(!history.canUndo());
        QVERIFY(!history.canRedo());
        QCOMPARE(history.undoDescription(), QString(""));
        QCOMPARE(history.redoDescription(), QString(""));

        QSignalSpy changed(&history, &UndoRedoModel::changed);
        // A null description is accepted too: the step is recorded and changed is emitted once.
        history.checkpoint(QString());
        QVERIFY(history.canUndo());
        QCOMPARE(changed.count(), 1);
    }

    // Each entry: a checkpoint description, or "|" for a selection change.
    void mergeRule_data()
    {
        // undoSteps is how many times undo can be called afterwards, and emitted is how often
        // changed fires during the checkpoints. The two are equal in every row because a merged
        // checkpoint adds no step and sends no signal.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("undoSteps");
        QTest::addColumn<int>("emitted");
        QTest::newRow("run of Move") << QStringList{"Move", "Move", "Move"} << 1 << 1;
        QTest::newRow("Move, Resize") << QStringList{"Move", "Resize"} << 2 << 2;
        QTest::newRow("Move, selection, Move") << QStringList{"Move", "|", "Move"} << 2 << 2;
        // Descriptions are compared with their letter case, so "move" and "Move" don't merge.
        QTest::newRow("letter case") << QStringList{"move", "Move"} << 2 << 2;
        // Only the newest step is a candidate for merging: the last "Move" meets "Resize" on top,
        // and the earlier "Move" doesn't count.
        QTest::newRow("Move, Resize, Move") << QStringList{"Move", "Resize", "Move"} << 3 << 3;
    }

    void mergeRule()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, undoSteps);
        QFETCH(int, emitted);
        auto model = makeModel(200, 100);
        ModelObject *box = addBox(model.get(), 0, 0, 10, 10);
        UndoRedoModel history(model.get());
        QSignalSpy changed(&history, &UndoRedoModel::changed);
        for (const QString &step : steps) {
            if (step == "|") {
                // Toggling makes each "|" a real change of selection; selecting the box again when
                // it is already selected would change nothing.
                if (box->isSelected())
                    model->unselectAll();
                else
                    model->selectObject(box);
            } else {
                history.checkpoint(step);
            }
        }
        // The signal count is read before the undo loop, so that signals sent by undo can't add to
        // it.
        QCOMPARE(changed.count(), emitted);
        int n = 0;
        while (history.canUndo()) {
            history.undo();
            ++n;
        }
        QCOMPARE(n, undoSteps);
    }

    void mergedRunUndoesToItsStart()
    {
        auto model = makeModel(200, 100);
        addBox(model.get(), 5, 5, 10, 10);
        model->selectAll();
        UndoRedoModel history(model.get());
        for (int i = 0; i < 3; ++i) {
            // The checkpoint comes before the move, so it records the state that undo returns to.
            // The second and third checkpoints merge into the first, which keeps x = 5; the three
            // moves then give 5 + 3 * 10 = 35, and one undo goes back to 5, not to 25.
            history.checkpoint("Move");
            model->moveSelection(pt(10), pt(0));
        }
        QCOMPARE(model->objectList().first()->x0(), pt(35));
        history.undo();
        QVERIFY(!history.canUndo());
        QCOMPARE(model->objectList().first()->x0(), pt(5));
        QCOMPARE(history.redoDescription(), QString("Move"));
        history.redo();
        QCOMPARE(model->objectList().first()->x0(), pt(35));
        QCOMPARE(history.undoDescription(), QString("Move"));
        QVERIFY(!history.canRedo());
    }

    void checkpointAfterUndoRecordsAndClearsRedo()
    {
        auto model = makeModel(200, 100);
        addBox(model.get(), 0, 0, 10, 10);
        model->selectAll();
        UndoRedoModel history(model.get());
        history.checkpoint("Move");
        model->moveSelection(pt(10), pt(0));
        history.checkpoint("Resize");
        model->objectList().first()->setSize(pt(20), pt(20));
        history.undo();
        QCOMPARE(history.redoDescription(), QString("Resize"));
        QCOMPARE(history.undoDescription(), QString("Move"));

        QSignalSpy changed(&history, &UndoRedoModel::changed);
        // The step on top is also called "Move", but after an undo the checkpoint must not merge
        // with it: it becomes a step of its own and the "Resize" redo is dropped.
        history.checkpoint("Move");
        QCOMPARE(changed.count(), 1);
        QVERIFY(!history.canRedo());
        // Two undos empty the stack: the new "Move" first, then the original one, recorded while
        // the box was at x = 0.
        history.undo();
        history.undo();
        QVERIFY(!history.canUndo());
        QCOMPARE(model->objectList().first()->x0(), pt(0));
    }

    void undoRestoresRecordedSelection()
    {
        auto model = makeModel(200, 100);
        ModelObject *a = addBox(model.get(), 0, 0, 10, 10);
        addBox(model.get(), 50, 0, 10, 10);
        model->selectObject(a);
        UndoRedoModel history(model.get());
        history.checkpoint("Move");
        model->moveSelection(pt(1), pt(1));
        // The selection moves to the second box after the checkpoint, so undo has to bring back
        // the recorded selection of the first box and can't just leave the current one.
        model->selectObjects({model->objectList().at(1)});

        QSignalSpy selection(model.get(), &Model::selectionChanged);
        history.undo();
        // At least one signal is asked for, not exactly one, as restoring a selection may take
        // more than one step.
        QVERIFY(selection.count() >= 1);
        QCOMPARE(model->getSelection().size(), 1);
        QCOMPARE(model->getSelection().first()->x0(), pt(0));
        QCOMPARE(model->objectList().at(0)->isSelected(), true);
        QCOMPARE(model->objectList().at(1)->isSelected(), false);

        // Redo brings back the document and the selection it had before the undo.
        history.redo();
        QCOMPARE(model->objectList().at(0)->x0(), pt(1));
        QCOMPARE(model->objectList().at(0)->isSelected(), false);
        QCOMPARE(model->objectList().at(1)->isSelected(), true);
    }

    void emptyStacksDoNothing()
    {
        auto model = makeModel(200, 100);
        addBox(model.get(), 0, 0, 10, 10);
        UndoRedoModel history(model.get());
        QSignalSpy changed(&history, &UndoRedoModel::changed);
        // Undo and redo on empty stacks must stay silent on the model as well as on the history.
        QSignalSpy modelChanged(model.get(), &Model::changed);
        history.undo();
        history.redo();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(modelChanged.count(), 0);
        QCOMPARE(model->objectList().size(), 1);
    }

    // An undo after Save As must not point the document back at the old file.
    void undoKeepsFileNameAndMarksModified()
    {
        auto model = makeModel(200, 100);
        model->setFileName("/tmp/first.orvo");
        model->clearModified();
        addBox(model.get(), 0, 0, 10, 10);
        UndoRedoModel history(model.get());
        history.checkpoint("Move");
        model->objectList().first()->setPosition(pt(30), pt(0));
        model->setFileName("/tmp/second.orvo");
        // Clearing the flag after the second name puts the model in the state it has after a save,
        // so isModified() can only become true through the undo. The spy is created after this, so
        // it doesn't see the clearing.
        model->clearModified();

        QSignalSpy modified(model.get(), &Model::modifiedChanged);
        history.undo();
        QCOMPARE(model->fileName(), QString("/tmp/second.orvo"));
        QVERIFY(model->isModified());
        QVERIFY(modified.count() >= 1);
        QCOMPARE(model->objectList().first()->x0(), pt(0));
        history.redo();
        QCOMPARE(model->fileName(), QString("/tmp/second.orvo"));
        QVERIFY(model->isModified());
    }

    // Content restored after a save differs from the disk: modified.
    void undoAfterSaveIsModified()
    {
        auto model = makeModel(200, 100);
        model->clearModified();
        UndoRedoModel history(model.get());
        history.checkpoint("Create Box");
        addBox(model.get(), 0, 0, 10, 10);
        model->setFileName("/tmp/saved.orvo");
        // The state marked as unmodified holds one box, while the checkpoint was taken with none,
        // so undo leads away from it.
        model->clearModified();
        history.undo();
        QVERIFY(model->objectList().isEmpty());
        QVERIFY(model->isModified());
    }

    // Merge source and variables are not undoable: undo keeps them.
    void undoKeepsMergeSourceAndVariables()
    {
        auto model = makeModel(200, 100);
        addBox(model.get(), 0, 0, 10, 10);
        UndoRedoModel history(model.get());
        history.checkpoint("Move");
        model->objectList().first()->setPosition(pt(30), pt(0));
        // Merge source and variable are added after the checkpoint, so the recorded state has
        // neither; undo must move the box back without dropping them.
        auto *csv = new merge::TextCsv();
        model->setMerge(csv);
        model->variables()->addVariable(Variable(Variable::Integer, "count", "1"));

        history.undo();
        // Comparing addresses shows that the very same merge object is still set, not a copy. The
        // cast gives both sides one pointer type.
        QCOMPARE(model->merge(), static_cast<merge::Merge *>(csv));
        QVERIFY(model->variables()->hasVariable("count"));
        QCOMPARE(model->objectList().first()->x0(), pt(0));
        history.redo();
        QCOMPARE(model->merge(), static_cast<merge::Merge *>(csv));
        QVERIFY(model->variables()->hasVariable("count"));
    }

    void undoRestoresTemplateAndRotation()
    {
        auto model = makeModel(200, 100);
        UndoRedoModel history(model.get());
        history.checkpoint("Product Rotate");
        QSignalSpy size(model.get(), &Model::sizeChanged);
        model->setRotate(true);
        model->setTmplate(rectTemplate(300, 50));
        // The 300 x 50 template is rotated, so the width of the model is the template's height,
        // 50.
        QCOMPARE(model->w(), pt(50));
        // This drops the signals of the two setters above, so the count of 1 below belongs to undo
        // alone, although it puts back both rotation and template.
        size.clear();
        history.undo();
        QVERIFY(!model->rotate());
        QCOMPARE(model->w(), pt(200));
        QCOMPARE(size.count(), 1);
    }

    void historyOutlivesNothingOfTheDocument()
    {
        auto model = makeModel(200, 100);
        auto *history = new UndoRedoModel(model.get());
        history->checkpoint("Move");
        history->checkpoint("Resize");
        // After this undo, "Move" is on the undo stack and "Resize" on the redo stack, so the
        // history still holds a step on each side when it is deleted after the model.
        history->undo();
        model.reset();
        delete history; // must not touch the deleted document
    }
};

ORVO_TEST_MAIN(TestUndoRedo)
#include "tst_undoredo.moc"
