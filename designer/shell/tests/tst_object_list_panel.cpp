// The object list panel driven on a real window: rows, filters, selection
// both ways, keys, double-clicks, group commands, context menus and drops.

#include "canvas/LabelEditor.h"
#include "canvas/UndoRedoModel.h"
#include "model/FrameRect.h"
#include "model/Model.h"
#include "model/ModelBoxObject.h"
#include "model/ModelTextObject.h"
#include "model/Settings.h"
#include "model/Template.h"
#include "shell/MainWindow.h"
#include "tests/support/MixedObjects.h"
#include "tests/support/RecordingPrompter.h"
#include "tests/support/TestMain.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QProcess>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QToolButton>

using namespace vestra;

namespace {

model::Distance pt(double v)
{
    return model::Distance::pt(v);
}

// Objects of the given groups (0 = ungrouped), boxes 20 x 20 pt in a row.
model::Model *makeDocument(const QList<int> &groups)
{
    auto *doc = new model::Model();
    model::Template t("Test", "R", "rectangle", "Other", pt(612), pt(792), pt(0));
    t.addFrame(model::FrameRect(pt(400), pt(100), pt(0), pt(0), pt(0), "0"));
    doc->setTmplate(t);
    for (int i = 0; i < groups.size(); ++i) {
        // Even indexes become boxes and odd ones texts, while the rows are numbered from 1. A
        // document of {0, 0, 0} therefore reads "1. Box", "2. Text", "3. Box", and the tests look
        // rows up by these beginnings.
        model::ModelObject *o = (i % 2) ? static_cast<model::ModelObject *>(new model::ModelTextObject())
                                        : new model::ModelBoxObject();
        // The objects stand at x = 10, 40, 70 and so on, each 20 wide with a gap of 10. No two
        // share an x, so dragReordering() can use it to tell them apart.
        o->setPosition(pt(10 + 30 * i), pt(10));
        o->setSize(pt(20), pt(20));
        o->setGroupId(groups.at(i));
        doc->addObject(o);
    }
    // Adding the objects counts as editing; the tests start from a document without changes.
    doc->clearModified();
    return doc;
}

// Looks the panel's controls up by object name, so renaming one in the window breaks the tests
// here and not at compile time. The controls belong to the window: a Panel is built after its
// MainWindow and must not be used once that is gone.
struct Panel
{
    explicit Panel(MainWindow &w)
        : list(w.findChild<QListView *>("objectList")),
          filter(w.findChild<QLineEdit *>("objectListFilterEdit")),
          whiteOnly(w.findChild<QCheckBox *>("objectListWhiteOnlyCheck")),
          hiddenOnly(w.findChild<QCheckBox *>("objectListHiddenOnlyCheck")),
          summary(w.findChild<QLabel *>("objectListSummaryLabel")),
          clear(w.findChild<QToolButton *>("objectListClearFiltersButton")),
          selectShown(w.findChild<QToolButton *>("objectListSelectShownButton")),
          deselectShown(w.findChild<QToolButton *>("objectListDeselectShownButton")),
          invertShown(w.findChild<QToolButton *>("objectListInvertShownButton"))
    {
    }
    QListView *list;
    QLineEdit *filter;
    QCheckBox *whiteOnly;
    QCheckBox *hiddenOnly;
    QLabel *summary;
    QToolButton *clear, *selectShown, *deselectShown, *invertShown;

    // Counts what the list displays: group headers and placeholder messages such as "No label
    // open" are rows too, not just objects.
    int count() const { return list->model()->rowCount(); }
    QModelIndex row(int i) const { return list->model()->index(i, 0); }
    QString text(const QModelIndex &index) const { return index.data().toString(); }
    // A row's text can run over several lines. Only the first line, with the arrow or the number
    // and kind, is kept for comparison.
    QStringList rows() const
    {
        QStringList out;
        for (int i = 0; i < count(); ++i)
            out << text(row(i)).section('\n', 0, 0);
        return out;
    }
    // The text is trimmed first, because object rows are indented while the list is grouped. The
    // first match wins, and without one the index is invalid. The list rebuilds its rows, so an
    // index should be looked up again after an action instead of being kept.
    QModelIndex rowStartingWith(const QString &prefix) const
    {
        for (int i = 0; i < count(); ++i)
            if (text(row(i)).trimmed().startsWith(prefix))
                return row(i);
        return QModelIndex();
    }
    int selectedRows() const { return int(list->selectionModel()->selectedRows().size()); }
    // The point is in viewport coordinates, which is why the clicks in the tests go to
    // list->viewport() and not to the list itself.
    QPoint centre(const QModelIndex &index) const { return list->visualRect(index).center(); }
};

// A label of n objects of six kinds mixed, in a grid; none selected.
model::Model *makeBigDocument(int n)
{
    auto *doc = makeDocument({});
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    for (int i = 0; i < n; ++i) {
        model::ModelObject *o = orvo::test::mixedObject(i, picture);
        o->setPosition(pt(5 * (i % 70)), pt(2 * (i / 70)));
        o->setSize(pt(12), pt(6));
        doc->addObject(o);
    }
    doc->clearModified();
    return doc;
}

// Counts the object list's rebuilds: each one ends in exactly one reset or
// one change of every row of the list's item model.
struct RebuildCounter
{
    explicit RebuildCounter(QAbstractItemModel *rows)
    {
        // The lambdas have no context object, so each signal runs them directly at the moment it
        // is emitted, and the count is right as soon as the action returns.
        QObject::connect(rows, &QAbstractItemModel::modelReset, [this] { ++count; });
        QObject::connect(rows, &QAbstractItemModel::dataChanged, [this] { ++count; });
    }
    int count = 0;
};

// The result holds positions in the document counted from 0, in ascending order, whatever order
// the objects were selected in. The row "2. Text" corresponds to index 1.
QList<int> selectedIndexes(model::Model *doc)
{
    QList<int> out;
    for (int i = 0; i < doc->objectList().size(); ++i)
        if (doc->objectList().at(i)->isSelected())
            out << i;
    return out;
}

// Closes all three menus, so that a caller need not know which one came up. An open popup would
// take the mouse and key input meant for the next step.
void closeMenus(MainWindow &w)
{
    for (QMenu *m : {w.selectionContextMenu(), w.emptySelectionContextMenu(), w.groupContextMenu()})
        m->close();
}

// The triangles that begin a group header: pointing right when the group is folded, down when it
// is open. The tests use them both to find headers and to read their state.
const QChar kCollapsed(0x25B8);
const QChar kExpanded(0x25BE);

} // namespace

// Each slot builds its own window and document, so the slots share nothing but the settings made
// in initTestCase(). Most follow one pattern: act on the list, the canvas or the document, then
// compare the other sides and the undo history.
class TestObjectListPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QSettings picks its default storage from these two names, so they are set before the
        // settings are initialised.
        QCoreApplication::setOrganizationName("ORVO");
        QCoreApplication::setApplicationName("orvo-quillmark");
        model::Settings::init();
        // Row texts show positions in the chosen unit. Fixing points makes them match the values
        // the tests compute, as in bigLabelNudge().
        model::Settings::setUnits(model::Units::pt());
    }

    void noDocumentAndEmptyDocument()
    {
        MainWindow w;
        Panel p(w);
        // Before setModel() the list is not empty but holds one row with a message, and that same
        // text explains the disabled buttons and fills the summary.
        QCOMPARE(p.rows(), QStringList{"No label open"});
        QVERIFY(!p.list->isEnabled());
        QCOMPARE(p.list->dragDropMode(), QAbstractItemView::NoDragDrop);
        QVERIFY(!p.filter->isEnabled() && !p.whiteOnly->isEnabled() && !p.hiddenOnly->isEnabled());
        for (QToolButton *b : {p.clear, p.selectShown, p.deselectShown, p.invertShown}) {
            QVERIFY(!b->isEnabled());
            QCOMPARE(b->toolTip(), QStringLiteral("No label open"));
        }
        QCOMPARE(p.summary->text(), QStringLiteral("No label open"));

        w.setModel(makeDocument({}));
        QCOMPARE(p.rows(), QStringList{"No objects in this label"});
        // An empty label is still a label: the filter becomes usable, although there is nothing
        // yet to filter.
        QVERIFY(p.filter->isEnabled());
        QCOMPARE(p.list->toolTip(), QStringLiteral("No objects in this label"));
        // The message row has no flags, so it can be neither selected nor dragged like an object.
        QCOMPARE(p.list->model()->flags(p.row(0)), Qt::NoItemFlags);
    }

    void rowsRolesAndButtons()
    {
        MainWindow w;
        Panel p(w);
        w.setModel(makeDocument({0, 0, 0}));
        QCOMPARE(p.count(), 3);
        // Rows can be dragged only while the list shows the plain document order. Further down,
        // grouping a single object locks it, and filtersAndShownCommands() checks the same for a
        // filter.
        QCOMPARE(p.list->dragDropMode(), QAbstractItemView::InternalMove);
        const QModelIndex first = p.row(0);
        // 256 is Qt::UserRole, where an object row carries its object's id. 257 marks a header and
        // 258 holds the header's group id; on object rows the marker is absent.
        QCOMPARE(first.data(256).toInt(), w.model()->objectList().at(0)->id());
        QVERIFY(!first.data(257).isValid());
        QCOMPARE(first.data(Qt::SizeHintRole).toSize(), QSize(0, 44));
        QVERIFY(p.selectShown->isEnabled());
        // A button is disabled when its command would change nothing, and its tooltip gives the
        // reason. Nothing is selected yet, so there is something to select but nothing to
        // deselect.
        QVERIFY(!p.deselectShown->isEnabled());
        QCOMPARE(p.deselectShown->toolTip(), QStringLiteral("No shown objects are selected"));
        QCOMPARE(p.clear->toolTip(), QStringLiteral("No active object filters"));

        // Grouping one object brings "Ungrouped" and indents every row.
        w.model()->objectList().at(1)->setGroupId(4);
        w.model()->objectList().at(2)->setVisible(false);
        // The group and the visibility were set on the objects directly; emitting changed() has
        // the panel take in both edits before the rows are read.
        emit w.model()->changed();
        // The five rows are the Ungrouped header, objects 1 and 3, the header of group 4, and
        // object 2 below it.
        QCOMPARE(p.rows().size(), 5);
        QCOMPARE(p.rows().at(0), QStringLiteral("Ungrouped"));
        QCOMPARE(p.rows().at(3), QString(kExpanded) + " Group 4");
        QVERIFY(p.rows().at(1).startsWith("  1. Box"));
        // The number is the object's place in the document and not in the list, so object 3 keeps
        // its 3 although it is now the second object shown.
        QVERIFY(p.rows().at(2).startsWith("  3. Box"));
        const QModelIndex header = p.row(3);
        // Headers have no item flags, so the view cannot select them itself. Clicks on them still
        // work because the panel handles them, as clickSelectsWholeGroup() shows.
        QCOMPARE(p.list->model()->flags(header), Qt::NoItemFlags);
        QCOMPARE(header.data(257).toInt(), 1);
        QCOMPARE(header.data(258).toInt(), 4);
        // The Ungrouped header has no group id. Commands on the current group can tell from this
        // that there is no group to act on.
        QVERIFY(!p.row(0).data(258).isValid());
        QCOMPARE(header.data(Qt::SizeHintRole).toSize(), QSize(0, 28));
        // Object 3 was hidden above, and a hidden object's row is drawn in grey.
        QCOMPARE(p.row(2).data(Qt::ForegroundRole).value<QBrush>().color(), QColor("#9aa3ab"));
        QCOMPARE(p.list->dragDropMode(), QAbstractItemView::NoDragDrop);
        QVERIFY(p.summary->text().endsWith(" / reorder locked while grouped"));
        QCOMPARE(p.summary->toolTip(), p.summary->text());
    }

    void clickSelectsWholeGroup()
    {
        MainWindow w;
        Panel p(w);
        w.setModel(makeDocument({3, 3, 0, 3}));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QModelIndex row = p.rowStartingWith("2. Text");
        QVERIFY(row.isValid());
        QTest::mouseClick(p.list->viewport(), Qt::LeftButton, {}, p.centre(row));
        // Clicking one member selects its whole group. The clicked row is index 1, and 0 and 3
        // join it from the same group; index 2 is ungrouped and stays out.
        QCOMPARE(selectedIndexes(w.model()), (QList<int>{0, 1, 3}));
        // Three rows for three objects: the header above them does not count as selected.
        QCOMPARE(p.selectedRows(), 3);
        QVERIFY(!p.deselectShown->toolTip().isEmpty());

        // The document's selection flows back into the list.
        w.model()->unselectAll();
        QCOMPARE(p.selectedRows(), 0);

        // A click on a header selects its group and keeps it current.
        const QModelIndex header = p.rowStartingWith(QString(kExpanded));
        QTest::mouseClick(p.list->viewport(), Qt::LeftButton, {}, p.centre(header));
        QCOMPARE(selectedIndexes(w.model()), (QList<int>{0, 1, 3}));
        // The header stays the current row although it cannot be selected. The group commands
        // depend on this, because the current row is where they find their group.
        QVERIFY(p.list->currentIndex().isValid());
        QCOMPARE(p.list->currentIndex().data(258).toInt(), 3);
        // Selecting is not an edit, so neither click may leave an undo step.
        QVERIFY(!w.undoRedoModel()->canUndo());
    }

    void doubleClickHeaders()
    {
        MainWindow w;
        Panel p(w);
        w.setModel(makeDocument({2, 2, 0}));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QModelIndex header = p.rowStartingWith(QString(kExpanded));
        QTest::mouseDClick(p.list->viewport(), Qt::LeftButton, {}, p.centre(header));
        QCOMPARE(p.rows().first(), QString(kCollapsed) + " Group 2");
        // Folding removes the members' rows from the list and leaves the header as the way back.
        QCOMPARE(p.rows().size(), 3); // header, Ungrouped, its row
        QCOMPARE(p.list->currentIndex().data(258).toInt(), 2);

        w.model()->unselectAll();
        // The rows were rebuilt and the arrow has changed, so the header is looked up again by its
        // new sign.
        header = p.rowStartingWith(QString(kCollapsed));
        QTest::mouseDClick(p.list->viewport(), Qt::LeftButton, {}, p.centre(header));
        QCOMPARE(p.rows().first(), QString(kExpanded) + " Group 2");
        // A double click starts with an ordinary press, which selects the group as a single click
        // does. Unfolding the rows afterwards must not lose that selection or the current header.
        QCOMPARE(selectedIndexes(w.model()), (QList<int>{0, 1}));
        QVERIFY(p.list->currentIndex().isValid());
        QCOMPARE(p.list->currentIndex().data(258).toInt(), 2);

        w.model()->unselectAll();
        const QStringList before = p.rows();
        QTest::mouseDClick(p.list->viewport(), Qt::LeftButton, {}, p.centre(p.rowStartingWith("Ungrouped")));
        // The Ungrouped header cannot be folded, and it selects nothing either.
        QCOMPARE(p.rows(), before);
        QVERIFY(selectedIndexes(w.model()).isEmpty());
        QVERIFY(!w.undoRedoModel()->canUndo());

        // Double-click on an object row toggles its visibility.
        QTest::mouseDClick(p.list->viewport(), Qt::LeftButton, {}, p.centre(p.rowStartingWith("3. Box")));
        // Unlike folding, hiding an object changes the document, so this double click is the first
        // one to record an undo step.
        QVERIFY(!w.model()->objectList().at(2)->isVisible());
        QCOMPARE(w.undoRedoModel()->undoDescription(), QStringLiteral("Hide Selection"));
    }

    void collapsedEverythingKeepsListEnabled()
    {
        MainWindow w;
        Panel p(w);
        w.setModel(makeDocument({1, 1, 0}));
        p.filter->setText("#"); // every object
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Two filters are now active together. "#" occurs in every object row, so the hidden-only
        // box decides, and the visible object 3 drops out with its Ungrouped header.
        p.hiddenOnly->setChecked(true);
        w.model()->objectList().at(0)->setVisible(false);
        w.model()->objectList().at(1)->setVisible(false);
        emit w.model()->changed();
        QCOMPARE(p.rows().size(), 3); // header of group 1 and its two rows
        QTest::mouseDClick(p.list->viewport(), Qt::LeftButton, {}, p.centre(p.row(0)));
        // The header of the folded group stays above the message, because the group still has
        // matching members.
        QCOMPARE(p.rows(), (QStringList{QString(kCollapsed) + " Group 1",
                                        "No objects match the current filters"}));
        // The list has to stay enabled even though it shows no objects. Otherwise the header would
        // take no double click and the group could not be unfolded again.
        QVERIFY(p.list->isEnabled());
        QVERIFY(!p.selectShown->isEnabled());
        QVERIFY(!p.invertShown->isEnabled());
        // Members of a folded group do not count as shown, which is also why the select and invert
        // buttons are off.
        QVERIFY(p.summary->text().startsWith("0 shown / 3 objects"));
    }

    void keysVAndL()
    {
        MainWindow w;
        Panel p(w);
        w.setModel(makeDocument({0, 0, 0}));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        p.list->setFocus();
        // The window system may grant focus later than it was asked for, so the test waits for it
        // before sending keys.
        QTRY_VERIFY(p.list->hasFocus());
        // With no current row and no selection the key has nothing to act on and must not record
        // an empty undo step.
        p.list->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        QTest::keyClick(p.list, Qt::Key_V);
        QVERIFY(!w.undoRedoModel()->canUndo());

        auto *objects = &w.model()->objectList();
        // Two of three objects are locked, a mixed state. L first brings the whole selection to
        // locked and only unlocks once everything is locked, so the first press locks the third
        // object and the second one unlocks all three.
        objects->at(0)->setLocked(true);
        objects->at(1)->setLocked(true);
        w.model()->selectAll();
        QTest::keyClick(p.list, Qt::Key_L);
        QCOMPARE(w.undoRedoModel()->undoDescription(), QStringLiteral("Lock Selection"));
        for (auto *o : *objects)
            QVERIFY(o->isLocked());
        QTest::keyClick(p.list, Qt::Key_L);
        QCOMPARE(w.undoRedoModel()->undoDescription(), QStringLiteral("Unlock Selection"));
        for (auto *o : *objects)
            QVERIFY(!o->isLocked());

        // V works the same way for visibility: all three are visible, so the first press hides
        // them and the next one shows them again.
        QTest::keyClick(p.list, Qt::Key_V);
        QCOMPARE(w.undoRedoModel()->undoDescription(), QStringLiteral("Hide Selection"));
        for (auto *o : *objects)
            QVERIFY(!o->isVisible());
        QTest::keyClick(p.list, Qt::Key_V);
        QCOMPARE(w.undoRedoModel()->undoDescription(), QStringLiteral("Show Selection"));
        QVERIFY(objects->at(2)->isVisible());
    }

    void filtersAndShownCommands()
    {
        MainWindow w;
        Panel p(w);
        w.setModel(makeDocument({0, 0, 0, 2}));
        w.model()->setGroupDisplayName(2, "Back");
        w.model()->objectList().at(2)->setLocked(true);
        model::WhiteInkSettings white;
        // This setting alone makes object 1 pass the white-only filter, and its row then ends in "
        // X".
        white.excludeUnderprint = true;
        w.model()->objectList().at(0)->setWhiteInkSettings(white);
        emit w.model()->changed();

        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        p.filter->setText("TEXT");
        // The filter ignores case and works on objects. Objects 2 and 4 match, and each brings the
        // header of its section, which makes four rows.
        QCOMPARE(p.rows().size(), 4);
        QVERIFY(p.rows().at(1).startsWith("  2. Text"));
        QVERIFY(p.rows().at(3).startsWith("  4. Text"));
        QVERIFY(p.summary->text().endsWith(" / reorder locked while filtered"));
        QCOMPARE(p.list->dragDropMode(), QAbstractItemView::NoDragDrop);
        QVERIFY(p.clear->isEnabled());

        p.filter->setText("g2");
        // A group can be found by its number even though it has a display name: the rows are the
        // header "Back (G2)" and its one member.
        QCOMPARE(p.rows().size(), 2);
        QCOMPARE(p.rows().at(0), QString(kExpanded) + " Back (G2)");
        p.filter->setText("locked");
        // The filter also finds states. The only match is ungrouped, and with no grouped object
        // shown the headers and the indentation disappear, leaving a single row.
        QCOMPARE(p.rows().size(), 1);
        QVERIFY(p.rows().at(0).startsWith("3. Box"));

        p.filter->clear();
        p.whiteOnly->setChecked(true);
        QCOMPARE(p.rows().size(), 1);
        QVERIFY(p.rows().at(0).startsWith("1. Box #"));
        QVERIFY(p.rows().at(0).endsWith(" X"));

        // Select shown drops filtered-out objects; invert leaves them alone.
        w.model()->selectObjects({w.model()->objectList().at(1)});
        // The filter shows object 1 only, while the selected object 2 is filtered out. Inverting
        // selects object 1 and leaves object 2 as it was.
        QTest::mouseClick(p.invertShown, Qt::LeftButton);
        QCOMPARE(selectedIndexes(w.model()), (QList<int>{0, 1}));
        QVERIFY(p.summary->text().contains(" / 1 selected hidden"));
        // The one object shown is already selected, so the button has nothing left to do.
        QVERIFY(!p.selectShown->isEnabled());
        QTest::mouseClick(p.deselectShown, Qt::LeftButton);
        // Deselecting is limited to the shown rows as well, so the filtered-out object 2 stays
        // selected.
        QCOMPARE(selectedIndexes(w.model()), QList<int>{1});
        QTest::mouseClick(p.selectShown, Qt::LeftButton);
        // Selecting the shown objects replaces the selection instead of adding to it, which is why
        // object 2 is gone.
        QCOMPARE(selectedIndexes(w.model()), QList<int>{0});

        p.filter->setText("no such object anywhere");
        QVERIFY(p.summary->text().contains(" / no filter matches"));
        QTest::mouseClick(p.clear, Qt::LeftButton);
        QVERIFY(p.filter->text().isEmpty() && !p.whiteOnly->isChecked());
        // Without filters the list has its four objects and two headers again.
        QCOMPARE(p.count(), 6);
        QVERIFY(!w.undoRedoModel()->canUndo());
    }

    void groupCommandsAndNames()
    {
        // Answers the rename question in place of a dialog and records what was asked. It is
        // declared before the window and so outlives it.
        RecordingPrompter prompter;
        MainWindow w;
        Panel p(w);
        w.setModel(makeDocument({5, 5, 0}));
        w.model()->setGroupDisplayName(5, "Front");
        emit w.model()->changed();
        p.filter->setText("1. Box"); // group member 2 filtered out
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QModelIndex header = p.rowStartingWith(QString(kExpanded));
        QTest::mouseClick(p.list->viewport(), Qt::LeftButton, {}, p.centre(header));
        w.action("onObjectListHideCurrentGroup")->trigger();
        QVERIFY(!w.model()->objectList().at(0)->isVisible());
        // The command works on the whole group and not on the shown rows: object 2 is hidden too,
        // although the filter keeps it out of the list.
        QVERIFY(!w.model()->objectList().at(1)->isVisible());
        QVERIFY(w.model()->objectList().at(2)->isVisible());
        QCOMPARE(w.undoRedoModel()->undoDescription(), QStringLiteral("Hide Group"));

        w.action("onObjectListLockCurrentGroup")->trigger();
        QCOMPARE(w.undoRedoModel()->undoDescription(), QStringLiteral("Lock Group"));
        QVERIFY(w.model()->objectList().at(1)->isLocked());

        // Rename: blanks remove the stored name, no checkpoint.
        QCOMPARE(p.list->currentIndex().data(258).toInt(), 5);
        // The answer is set before the action is triggered, because the question is asked and
        // answered while trigger() runs.
        prompter.answerText("   ");
        w.action("onObjectListRenameCurrentGroup")->trigger();
        const auto calls = prompter.callsOf("text");
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls.first().title, QStringLiteral("Rename Group"));
        QCOMPARE(calls.first().text, QStringLiteral("Group display name:"));
        QVERIFY(w.model()->groupDisplayName(5).isEmpty());
        // The latest step is still the one from locking, so renaming has added none and undo will
        // not bring a name back.
        QCOMPARE(w.undoRedoModel()->undoDescription(), QStringLiteral("Lock Group"));

        // Blanks around a name are cut off, so what is stored and shown is "Lid".
        prompter.answerText("  Lid  ");
        w.onObjectListRenameCurrentGroup();
        QCOMPARE(w.model()->groupDisplayName(5), QStringLiteral("Lid"));
        QVERIFY(p.text(p.rowStartingWith(QString(kExpanded))).endsWith("Lid (G5)"));
        w.onObjectListResetCurrentGroupName();
        QVERIFY(w.model()->groupDisplayName(5).isEmpty());
        // Without a stored name the header falls back to the group's number.
        QCOMPARE(p.text(p.rowStartingWith(QString(kExpanded))), QString(kExpanded) + " Group 5");
    }

    void contextMenus()
    {
        RecordingPrompter prompter;
        MainWindow w;
        Panel p(w);
        w.setModel(makeDocument({0, 6, 6}));
        // Both members are hidden and locked, so showing and unlocking have something to do while
        // hiding and locking do not. The menu entries checked below follow from this.
        for (int i : {1, 2}) {
            w.model()->objectList().at(i)->setVisible(false);
            w.model()->objectList().at(i)->setLocked(true);
        }
        emit w.model()->changed();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        // A canvas right-click remembers a point; the list's menu forgets it.
        emit w.findChild<LabelEditor *>()->contextMenuActivate(model::Point(pt(72), pt(0)));
        closeMenus(w);

        const QModelIndex header = p.rowStartingWith(QString(kExpanded));
        // The slot is called by its name with a point in viewport coordinates. A change to its
        // name or parameter is noticed only when the test runs.
        QMetaObject::invokeMethod(&w, "onObjectListContextMenuRequested",
                                  Q_ARG(QPoint, p.centre(header)));
        QVERIFY(w.groupContextMenu()->isVisible());
        QVERIFY(w.action("onObjectListShowCurrentGroup")->isEnabled());
        QVERIFY(w.action("onObjectListUnlockCurrentGroup")->isEnabled());
        QVERIFY(!w.action("onObjectListHideCurrentGroup")->isEnabled());
        QVERIFY(!w.action("onObjectListLockCurrentGroup")->isEnabled());
        // The group never got a display name, so there is none to reset.
        QVERIFY(!w.action("onObjectListResetCurrentGroupName")->isEnabled());
        // Opening the menu on a header also selects that group, as a left click would.
        QCOMPARE(selectedIndexes(w.model()), (QList<int>{1, 2}));
        closeMenus(w);

        w.action("viewAddVerticalGuide")->trigger();
        // A guide here would mean that the 72 pt point from the canvas click had outlived the
        // list's menu.
        QVERIFY(w.findChild<LabelEditor *>()->verticalGuides().isEmpty());

        // The Ungrouped header: the five group entries off, rename a no-op.
        const QModelIndex ungrouped = p.rowStartingWith("Ungrouped");
        QMetaObject::invokeMethod(&w, "onObjectListContextMenuRequested",
                                  Q_ARG(QPoint, p.centre(ungrouped)));
        QVERIFY(w.groupContextMenu()->isVisible());
        for (const char *id : {"onObjectListHideCurrentGroup", "onObjectListShowCurrentGroup",
                               "onObjectListLockCurrentGroup", "onObjectListUnlockCurrentGroup",
                               "onObjectListResetCurrentGroupName"})
            QVERIFY2(!w.action(id)->isEnabled(), id);
        closeMenus(w);
        w.action("onObjectListRenameCurrentGroup")->trigger();
        // The Ungrouped header carries no group id, so the command ends before it asks for a name.
        QVERIFY(prompter.callsOf("text").isEmpty());
        // Neither the menu nor the rename has touched the selection, which is still group 6 from
        // the first header.
        QCOMPARE(selectedIndexes(w.model()), (QList<int>{1, 2}));

        // An unselected row of a grouped object: its group, selection menu.
        w.model()->unselectAll();
        const QModelIndex row = p.rowStartingWith("3. Box");
        QMetaObject::invokeMethod(&w, "onObjectListContextMenuRequested",
                                  Q_ARG(QPoint, p.centre(row)));
        QCOMPARE(selectedIndexes(w.model()), (QList<int>{1, 2}));
        // The type of row decides the menu: an object row opens the selection menu even if its
        // object is in a group, and only headers open the group menu.
        QVERIFY(w.selectionContextMenu()->isVisible());
        closeMenus(w);

        // Empty space with nothing selected: the paste-only menu.
        p.filter->setText("1. Box");
        // One short row leaves the lower part of the viewport free, so a point near its bottom
        // edge hits no row.
        QCOMPARE(p.count(), 1);
        w.model()->unselectAll();
        QMetaObject::invokeMethod(&w, "onObjectListContextMenuRequested",
                                  Q_ARG(QPoint, QPoint(5, p.list->viewport()->height() - 2)));
        QVERIFY(w.emptySelectionContextMenu()->isVisible());
        QCOMPARE(w.emptySelectionContextMenu()->actions().size(), 1);
        // The paste action carries the point at which to paste. Opened from the list it holds x =
        // 0 and not the 72 pt of the earlier canvas click.
        QCOMPARE(w.action("contextPaste")->data().value<model::Point>().x().pt(), 0.0);
        closeMenus(w);
        QVERIFY(!w.undoRedoModel()->canUndo());
    }

    void dragReordering()
    {
        MainWindow w;
        Panel p(w);
        w.setModel(makeDocument({0, 0, 0}));
        const QList<model::ModelObject *> abc = w.model()->objectList();
        // Undo brings back copies of the objects: they are told apart by place.
        const auto places = [&w] {
            // The x positions stand for the objects, because their pointers are no longer the same
            // after an undo.
            QList<double> x;
            for (const model::ModelObject *o : w.model()->objectList())
                x << o->x0().pt();
            return x;
        };
        const QList<double> before = places();
        // As usual in Qt, the target is the row to insert before, counted before the move. 3 in a
        // list of three rows means the end, so the first object goes last.
        QVERIFY(p.list->model()->moveRow(QModelIndex(), 0, QModelIndex(), 3));
        QCOMPARE(w.model()->objectList(), (QList<model::ModelObject *>{abc[1], abc[2], abc[0]}));
        QCOMPARE(w.undoRedoModel()->undoDescription(), QStringLiteral("Reorder Objects"));
        // The number follows the new place while the id stays, which shows that the row belongs to
        // the moved object and was renumbered.
        QVERIFY(p.rows().at(2).startsWith(QStringLiteral("3. Box #%1").arg(abc[0]->id())));
        w.undoRedoModel()->undo();
        QCOMPARE(places(), before);
        QVERIFY(!w.undoRedoModel()->canUndo());
        const QList<model::ModelObject *> restored = w.model()->objectList();

        // Rows that do not name every object (a filtered list): the
        // document stays, the list is rebuilt.
        p.filter->setText("Box");
        QCOMPARE(p.count(), 2);
        // The row move itself succeeds, because it happens in the list's item model. The panel
        // then rejects the order, since two rows cannot give the places of three objects, and the
        // rebuild puts "1. Box" back on top.
        QVERIFY(p.list->model()->moveRow(QModelIndex(), 0, QModelIndex(), 2));
        QVERIFY(p.rows().at(0).startsWith("1. Box"));
        QVERIFY(!w.undoRedoModel()->canUndo());
        // The same pointers in the same order: the document was left alone, and not changed and
        // then restored, which would have brought copies.
        QCOMPARE(w.model()->objectList(), restored);
    }

    // A big label on the real canvas: select all and one arrow-key nudge
    // move every object by one step, list every row selected and record
    // one undo step.
    void bigLabelNudge()
    {
        MainWindow w;
        Panel p(w);
        w.setModel(makeBigDocument(2000));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *canvas = w.findChild<LabelEditor *>();
        QList<QPointF> before;
        for (const model::ModelObject *o : w.model()->objectList())
            before << QPointF(o->x0().pt(), o->y0().pt());

        w.action("editSelectAll")->trigger();
        // The arrow key has to reach the canvas; the list would use it to move its current row.
        canvas->setFocus();
        QTest::keyClick(canvas, Qt::Key_Right);

        const double step = canvas->stepSize().pt();
        QVERIFY(step > 0);
        const QList<model::ModelObject *> &objects = w.model()->objectList();
        QCOMPARE(objects.size(), 2000);
        for (int i = 0; i < objects.size(); ++i) {
            // One key press moves each object by exactly one step to the right and leaves y alone.
            // Comparing each object with its own old place would reveal one that was moved twice
            // or left out.
            QCOMPARE(objects.at(i)->x0().pt(), before.at(i).x() + step);
            QCOMPARE(objects.at(i)->y0().pt(), before.at(i).y());
        }
        QCOMPARE(p.count(), 2000);
        QCOMPARE(p.selectedRows(), 2000);
        QVERIFY(p.summary->text().startsWith("2000 shown / 2000 objects / 2000 selected"));
        // The rows tell the new positions, not the ones before the nudge.
        const QString firstRow = p.list->model()->index(0, 0).data().toString();
        const int digits = model::Units::pt().resolutionDigits();
        // The first object starts at (0, 0), so its row must read one step for x and zero for y,
        // with the number of digits the unit prescribes.
        QVERIFY2(firstRow.contains(QStringLiteral("Pos %1, %2")
                                       .arg(QString::number(step, 'f', digits),
                                            QString::number(0.0, 'f', digits))),
                 qPrintable(firstRow));
        QCOMPARE(w.undoRedoModel()->undoDescription(), QStringLiteral("Move"));
        w.undoRedoModel()->undo();
        // A single undo empties the history, so the 2000 moves were recorded as one step.
        QVERIFY(!w.undoRedoModel()->canUndo());
        QCOMPARE(w.model()->objectList().first()->x0().pt(), before.first().x());
    }

    // Every user action rebuilds the object list once, however many
    // objects it changes.
    void oneRebuildPerAction()
    {
        MainWindow w;
        Panel p(w);
        w.setModel(makeBigDocument(60));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *canvas = w.findChild<LabelEditor *>();
        canvas->setFocus();
        model::Model *doc = w.model();
        // Attached after the window is up, so that the rebuilds from opening the document are not
        // counted.
        RebuildCounter rebuilds(p.list->model());
        // Converts a label position to a canvas pixel: add the canvas origin in points, then
        // multiply by the scale. With an origin of 20 pt and a scale of 2, a centre at 301 pt lies
        // at pixel 642.
        const auto pixelOf = [canvas](const model::ModelObject *o) {
            const QPointF c = o->getExtent().rect().center();
            return QPointF((c.x() + canvas->x0().pt()) * canvas->scale(),
                           (c.y() + canvas->y0().pt()) * canvas->scale())
                .toPoint();
        };
        // The event reports the left button as held, which makes the movement a drag. sendEvent()
        // delivers it before it returns.
        const auto motion = [canvas](const QPoint &at) {
            QMouseEvent move(QEvent::MouseMove, at, canvas->mapToGlobal(at), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(canvas, &move);
        };
        // Shared by the press, the two drag steps and the release after the loop, so each step
        // continues from where the last one stopped.
        QPoint dragAt;

        // The entries form one sequence and each needs the state left by those before it: pasting
        // makes 60 objects into 120, undo and redo go back and forth, and delete removes the
        // pasted ones, which are still selected. Reordering or dropping an entry changes the
        // counts that follow.
        const struct
        {
            const char *name;
            std::function<void()> act;
            int objects; // afterwards
            // One rebuild is the rule. Copying changes nothing in the document and is the one
            // entry that sets 0.
            int rebuilds = 1;
        } actions[] = {
            {"select all", [&] { w.action("editSelectAll")->trigger(); }, 60},
            {"nudge", [&] { QTest::keyClick(canvas, Qt::Key_Down); }, 60},
            {"align left", [&] { w.action("objectsAlignLeft")->trigger(); }, 60},
            {"copy", [&] { w.action("editCopy")->trigger(); }, 60, 0},
            {"paste", [&] { w.action("editPaste")->trigger(); }, 120},
            {"undo", [&] { w.action("editUndo")->trigger(); }, 60},
            {"redo", [&] { w.action("editRedo")->trigger(); }, 120},
            {"delete", [&] { QTest::keyClick(canvas, Qt::Key_Delete); }, 60}, // the pasted ones
            {"undo of the delete", [&] { w.action("editUndo")->trigger(); }, 120},
            {"press on an object",
             [&] {
                 // Clearing the selection may rebuild the list by itself. The counter is set back
                 // afterwards, so that only the press is measured.
                 doc->unselectAll();
                 rebuilds.count = 0;
                 dragAt = pixelOf(doc->objectList().last());
                 QTest::mousePress(canvas, Qt::LeftButton, {}, dragAt);
             },
             120},
            {"drag step", [&] { motion(dragAt += QPoint(30, 0)); }, 120},
            {"another drag step", [&] { motion(dragAt += QPoint(30, 0)); }, 120},
        };
        for (const auto &a : actions) {
            rebuilds.count = 0;
            a.act();
            // Lets work that an action has queued run before counting, so that a late rebuild is
            // charged to its own action and not to the next one.
            QCoreApplication::processEvents();
            QVERIFY2(rebuilds.count == a.rebuilds,
                     qPrintable(QStringLiteral("%1: %2 rebuilds").arg(a.name).arg(rebuilds.count)));
            QCOMPARE(doc->objectList().size(), a.objects);
        }
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, dragAt);
        // Both drag steps and the release end up under a single description, "Move".
        QCOMPARE(w.undoRedoModel()->undoDescription(), QStringLiteral("Move"));
    }

    void newObjectsComeIntoView_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("drawn on the canvas") << QStringLiteral("draw");
        QTest::newRow("duplicated") << QStringLiteral("duplicate");
        QTest::newRow("pasted") << QStringLiteral("paste");
    }

    // A new object is selected and its row, at the end of a long list, is
    // scrolled into view.
    void newObjectsComeIntoView()
    {
        QFETCH(QString, how);
        MainWindow w;
        Panel p(w);
        w.setModel(makeBigDocument(60));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *canvas = w.findChild<LabelEditor *>();
        model::Model *doc = w.model();
        // The first object is selected and copied up front, so that duplicate and paste both have
        // something to work on.
        doc->selectObject(doc->objectList().first());
        w.action("editCopy")->trigger();
        QCoreApplication::processEvents();
        p.list->scrollToTop();
        // Finds the row through the object id in role 256, because row numbers can shift. A row
        // that is partly visible is enough here; an id without a row counts as not in view.
        const auto inView = [&p](int objectId) {
            for (int i = 0; i < p.count(); ++i)
                if (p.row(i).data(256).toInt() == objectId)
                    return p.list->viewport()->rect().intersects(p.list->visualRect(p.row(i)));
            return false;
        };
        // Makes sure that the last row really is out of sight beforehand. In a list short enough
        // to fit, the check at the end would pass without any scrolling.
        QVERIFY(!inView(doc->objectList().last()->id()));

        const int before = doc->objectList().size();
        if (how == "draw") {
            w.action("objectsCreateBox")->trigger();
            // The same conversion from label points to canvas pixels as in oneRebuildPerAction().
            const auto pixel = [canvas](double x, double y) {
                return QPointF((x + canvas->x0().pt()) * canvas->scale(),
                               (y + canvas->y0().pt()) * canvas->scale())
                    .toPoint();
            };
            // The box is drawn from (350, 50) to (380, 80), clear of the existing objects, which
            // end at x = 307 and y = 6.
            QTest::mousePress(canvas, Qt::LeftButton, {}, pixel(350, 50));
            QMouseEvent move(QEvent::MouseMove, pixel(380, 80), canvas->mapToGlobal(pixel(380, 80)),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(canvas, &move);
            QTest::mouseRelease(canvas, Qt::LeftButton, {}, pixel(380, 80));
        } else if (how == "duplicate") {
            w.action("editDuplicate")->trigger();
        } else {
            w.action("editPaste")->trigger();
        }
        QCoreApplication::processEvents();
        QCOMPARE(doc->objectList().size(), before + 1);
        // All three ways of adding an object put it at the end of the document, so the last entry
        // is the new one.
        const model::ModelObject *added = doc->objectList().last();
        QVERIFY(added->isSelected());
        QVERIFY(inView(added->id()));
    }

    void selectionsOutsideTheListComeIntoView_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("canvas click") << QStringLiteral("click");
        QTest::newRow("rubber band") << QStringLiteral("band");
        QTest::newRow("undo that selects") << QStringLiteral("undo");
    }

    // The row of an object selected on the canvas or by undo, far down a
    // long list, is scrolled into view; a click in the list moves nothing.
    void selectionsOutsideTheListComeIntoView()
    {
        QFETCH(QString, how);
        MainWindow w;
        Panel p(w);
        w.setModel(makeBigDocument(60));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        model::Model *doc = w.model();
        // Stricter than its namesake in newObjectsComeIntoView(): the whole row has to be inside
        // the viewport, not just a part of it.
        const auto inView = [&p](int objectId) {
            for (int i = 0; i < p.count(); ++i)
                if (p.row(i).data(256).toInt() == objectId)
                    return p.list->viewport()->rect().contains(p.list->visualRect(p.row(i)));
            return false;
        };
        if (how == "undo") {
            doc->selectObject(doc->objectList().last());
            QCoreApplication::processEvents();
            // The checkpoint is taken while the last object exists and is selected. Undoing the
            // deletion therefore brings it back selected, which is the case this row tests.
            w.undoRedoModel()->checkpoint(QStringLiteral("Delete"));
            doc->deleteSelection();
            QCoreApplication::processEvents();
        }
        p.list->scrollToTop();
        // In the undo case the last object is deleted at this point, so the check looks at the one
        // before it, which is out of view as well.
        QVERIFY(!inView(doc->objectList().last()->id()));
        if (how == "click")
            doc->selectObject(doc->objectList().last()); // what a click on the canvas does
        else if (how == "band")
            doc->selectObjects({doc->objectList().at(40), doc->objectList().at(50), doc->objectList().last()});
        else
            w.editUndo();
        QCoreApplication::processEvents();
        QVERIFY(doc->objectList().last()->isSelected());
        // When several objects are selected at once, the first of them in the list, index 40, has
        // to be in view. In the other two cases the only selected object is the last one.
        QVERIFY(inView(doc->objectList().at(how == "band" ? 40 : doc->objectList().size() - 1)->id()));

        // A click on a shown row keeps the list where it is.
        p.list->scrollToTop();
        const int top = p.list->verticalScrollBar()->value();
        QTest::mouseClick(p.list->viewport(), Qt::LeftButton, {}, p.centre(p.row(1)));
        QCoreApplication::processEvents();
        QVERIFY(doc->objectList().at(1)->isSelected());
        // Selecting from the list must not scroll it, or the row would move away under the mouse
        // pointer.
        QCOMPARE(p.list->verticalScrollBar()->value(), top);
    }

    void screenshot()
    {
        MainWindow w;
        Panel p(w);
        // Puts the different looks of a row into one picture: an open group, a folded one with a
        // display name, and ungrouped rows with white ink and with a hidden object.
        model::Model *doc = makeDocument({1, 1, 2, 2, 0, 0});
        doc->setGroupDisplayName(2, "Back panel");
        model::WhiteInkSettings white;
        white.printInWhite = true;
        doc->objectList().at(4)->setWhiteInkSettings(white);
        doc->objectList().at(5)->setVisible(false);
        w.setModel(doc);
        w.resize(1280, 860);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseDClick(p.list->viewport(), Qt::LeftButton, {},
                           p.centre(p.rowStartingWith(QString(kExpanded) + " Back panel")));
        // Exactly one folded header shows that the double click reached its target before the
        // picture is taken.
        QCOMPARE(p.rows().filter(QString(kCollapsed)).size(), 1);
        const QString path = QStringLiteral(ORVO_BINARY_DIR "/designer-object-list.png");
        // Only the writing of the picture is checked, not its content; it is meant to be looked
        // at.
        QVERIFY(w.grab().save(path, "PNG"));
        p.list->scrollToBottom(); // the white-ink and hidden rows
        // The second picture shows the panel around the list without the rest of the window,
        // scrolled down because the two special rows are at the end.
        QVERIFY(p.list->parentWidget()->grab().save(
            QStringLiteral(ORVO_BINARY_DIR "/designer-object-list-panel.png"), "PNG"));
    }
};

// As the class is declared in this source file, its moc output is included last, once the class is
// complete.
ORVO_TEST_MAIN(TestObjectListPanel)
#include "tst_object_list_panel.moc"
