/*
 * Runs the editing operations of Model on small sets of boxes and compares geometry, drawing
 * order, group ids and the signals sent. The table-driven tests other than reorder carry the
 * operation itself as a member function pointer, so one body covers a family of operations. The
 * usual order is to fill a model, call clearModified and then attach a SignalLog, because the
 * setup could otherwise show up in the modified flag or the log. Boxes have no line width and
 * simple coordinates, so expected positions can be worked out by hand.
 */
#include "model/FrameRect.h"
#include "model/Model.h"
#include "model/ModelBoxObject.h"
#include "model/Template.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>
#include <QTest>

using namespace vestra;
using namespace vestra::model;

namespace {

// Names of the document signals that matter here, in emission order.
class SignalLog : public QObject
{
public:
    // The log is the context object of its connections, so they end when it does, and a log in an
    // inner scope can go while the model lives on. The lambdas run inside the emission itself, so
    // names is complete when a call to the model returns.
    explicit SignalLog(Model *model)
    {
        connect(model, &Model::changed, this, [this] { names << "changed"; });
        connect(model, &Model::modifiedChanged, this, [this] { names << "modifiedChanged"; });
        connect(model, &Model::selectionChanged, this, [this] { names << "selectionChanged"; });
    }
    QStringList names;
};

// A borderless box, so that its extent is exactly its rectangle.
ModelBoxObject *box(double x, double y, double w, double h, const QString &name = QString())
{
    auto *object = new ModelBoxObject(Distance::pt(x), Distance::pt(y), Distance::pt(w),
                                      Distance::pt(h), false, Distance(),
                                      ColorNode(QColor(Qt::black)), ColorNode(QColor(Qt::green)));
    // The name is what order() prints later; boxes without one are told apart by pointer or index.
    object->setObjectName(name);
    return object;
}

// The single frame is the area that centring refers to: 200 by 100 points has its centre at (100,
// 50). The A4 page around it has a different centre, which must not matter.
Template rectTemplate(double w, double h)
{
    Template tmplate("Test", "R1", "Rectangles", "A4", Distance::mm(210), Distance::mm(297),
                     Distance());
    tmplate.addFrame(FrameRect(Distance::pt(w), Distance::pt(h), Distance(), Distance(),
                               Distance(), "0"));
    return tmplate;
}

// Joins the names from the bottom object to the top one, so BAC means that C is drawn last. The
// result is readable because addNamed gives one-letter names.
QString order(const Model &model)
{
    QString names;
    for (const ModelObject *object : model.objectList())
        names += object->objectName();
    return names;
}

// Objects named A, B, C, ... side by side; those whose names are in
// `selected` are selected.
void addNamed(Model &model, const QString &names, const QString &selected)
{
    // Boxes are 10 wide and start 20 apart: A at 0, B at 20, C at 40.
    double x = 0;
    for (const QChar c : names) {
        ModelObject *object = box(x, 0, 10, 10, QString(c));
        // Selected before it joins the model; an empty string selects nothing.
        object->select(selected.contains(c));
        model.addObject(object);
        x += 20;
    }
}

using Op = void (Model::*)();

} // namespace

// Lets QTest keep an Op in a data column and QFETCH take it out again. The macro specialises a Qt
// template, so it has to stand outside the namespace above.
Q_DECLARE_METATYPE(Op)

class TestEditing : public QObject
{
    Q_OBJECT

private slots:
    // Objects are laid along one axis: start and length on that axis; the
    // other axis is fixed. Expected: the start of each object afterwards.
    void alignment_data()
    {
        QTest::addColumn<Op>("op");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<QList<double>>("starts");
        QTest::addColumn<QList<double>>("lengths");
        QTest::addColumn<QList<double>>("expected");

        // One case for both axes: verticalOp must do to y and height what horizontalOp does to x
        // and width, so both are run on the same numbers.
        struct Row
        {
            const char *name;
            Op horizontalOp;
            Op verticalOp;
            QList<double> starts, lengths, expected;
        };
        // In "right" the far edges are 30 and 55; both go to 55, giving starts of 35 and 50. The
        // rows named after 100in lie beyond 7200 points on one side or the other, where a search
        // starting from a fixed bound of that size would miss the real edge. In "centre far" the
        // centres are 20005, 20105 and 20405 with a mean of 20171.67, so 20105 is nearest and all
        // three boxes start at 20100.
        const QList<Row> rows = {
            {"left", &Model::alignSelectionLeft, &Model::alignSelectionTop, {10, 50}, {20, 5},
             {10, 10}},
            // The far edges line up with the farthest edge.
            {"right", &Model::alignSelectionRight, &Model::alignSelectionBottom, {10, 50}, {20, 5},
             {35, 50}},
            {"left beyond 100in", &Model::alignSelectionLeft, &Model::alignSelectionTop,
             {8000, 7500}, {10, 20}, {7500, 7500}},
            {"right below -100in", &Model::alignSelectionRight, &Model::alignSelectionBottom,
             {-9000, -8000}, {10, 20}, {-7990, -8000}},
            {"right beyond 100in", &Model::alignSelectionRight, &Model::alignSelectionBottom,
             {8000, 9000}, {10, 20}, {9010, 9000}},
            // Centres 0, 10, 100: mean 36.67, nearest centre 10.
            {"centre", &Model::alignSelectionHCenter, &Model::alignSelectionVCenter,
             {-5, 5, 95}, {10, 10, 10}, {5, 5, 5}},
            // Equally near: the lowest in drawing order wins.
            {"centre tie", &Model::alignSelectionHCenter, &Model::alignSelectionVCenter,
             {0, 100}, {10, 10}, {0, 0}},
            {"centre far", &Model::alignSelectionHCenter, &Model::alignSelectionVCenter,
             {20000, 20100, 20400}, {10, 10, 10}, {20100, 20100, 20100}},
        };
        for (const Row &row : rows) {
            QTest::addRow("%s horizontal", row.name)
                << row.horizontalOp << false << row.starts << row.lengths << row.expected;
            QTest::addRow("%s vertical", row.name)
                << row.verticalOp << true << row.starts << row.lengths << row.expected;
        }
    }

    void alignment()
    {
        QFETCH(Op, op);
        QFETCH(bool, vertical);
        QFETCH(QList<double>, starts);
        QFETCH(QList<double>, lengths);
        QFETCH(QList<double>, expected);

        Model model;
        QList<ModelObject *> objects;
        for (int i = 0; i < starts.size(); ++i) {
            // For the vertical case the roles swap: y and height come from the row, while x and
            // width are fixed at 3 and 7.
            ModelObject *object = vertical ? box(3, starts[i], 7, lengths[i])
                                           : box(starts[i], 3, lengths[i], 7);
            object->select();
            model.addObject(object);
            objects << object;
        }
        // An unselected object does not take part.
        model.addObject(box(-500, -500, 1, 1));
        // Filling the model must not count: isModified() below has to be the work of the operation
        // alone.
        model.clearModified();
        SignalLog log(&model);

        (model.*op)();

        for (int i = 0; i < objects.size(); ++i) {
            const Region extent = objects[i]->getExtent();
            QCOMPARE((vertical ? extent.y1() : extent.x1()).pt(), expected[i]);
            // The other axis and the length must come out unchanged, since alignment moves objects
            // without resizing them.
            QCOMPARE((vertical ? extent.x1() : extent.y1()).pt(), 3.0);
            QCOMPARE((vertical ? extent.y2() - extent.y1() : extent.x2() - extent.x1()).pt(),
                     lengths[i]);
        }
        // Had the object at -500 taken part, "left" would have sent boxes starting at 10 and 50 to
        // -500. It was added last and is still last, because alignment leaves the drawing order
        // alone.
        QCOMPARE(model.objectList().last()->getExtent().x1().pt(), -500.0);
        QVERIFY(model.isModified());
        // Compares the last two entries and leaves open what was sent before them.
        QCOMPARE(log.names.mid(log.names.size() - 2),
                 QStringList({"modifiedChanged", "changed"}));
    }

    // Alignments with fewer than two, distributions with fewer than three
    // selected objects do nothing at all.
    void tooFewSelected_data()
    {
        QTest::addColumn<Op>("op");
        QTest::addColumn<int>("selected");
        const QList<QPair<const char *, Op>> aligns = {
            {"left", &Model::alignSelectionLeft},     {"right", &Model::alignSelectionRight},
            {"hcenter", &Model::alignSelectionHCenter}, {"top", &Model::alignSelectionTop},
            {"bottom", &Model::alignSelectionBottom}, {"vcenter", &Model::alignSelectionVCenter},
        };
        // Alignment needs two objects, so none and one cover everything below its limit.
        for (const auto &entry : aligns) {
            QTest::addRow("%s none", entry.first) << entry.second << 0;
            QTest::addRow("%s one", entry.first) << entry.second << 1;
        }
        const QList<QPair<const char *, Op>> distributes = {
            {"horiz", &Model::distributeSelectionHoriz},
            {"vert", &Model::distributeSelectionVert},
            {"horiz gaps", &Model::distributeSelectionHorizGaps},
            {"vert gaps", &Model::distributeSelectionVertGaps},
        };
        for (const auto &entry : distributes)
            QTest::addRow("%s two", entry.first) << entry.second << 2;
        // Grouping needs two objects, but ungrouping already works on a single one, as grouping()
        // shows, so its row selects none. The cast gives the value exactly the type of the column,
        // which QTest insists on.
        QTest::addRow("group one") << Op(&Model::groupSelection) << 1;
        QTest::addRow("ungroup none") << Op(&Model::ungroupSelection) << 0;
    }

    void tooFewSelected()
    {
        QFETCH(Op, op);
        QFETCH(int, selected);
        Model model;
        model.addObject(box(0, 0, 10, 10));
        model.addObject(box(33, 47, 5, 8));
        model.addObject(box(90, 12, 20, 4));
        // Selecting comes before the log is attached; otherwise its own signals could break the
        // check for an empty log.
        for (int i = 0; i < selected; ++i)
            model.objectList()[i]->select();
        model.clearModified();
        QList<Region> before;
        // Extents are stored as values, so they still show the old geometry if an operation moves
        // the objects.
        for (const ModelObject *object : model.objectList())
            before << object->getExtent();
        SignalLog log(&model);

        (model.*op)();

        QVERIFY(log.names.isEmpty());
        QVERIFY(!model.isModified());
        for (int i = 0; i < before.size(); ++i) {
            QCOMPARE(model.objectList()[i]->getExtent().rect(), before[i].rect());
            // 0 stands for no group.
            QCOMPARE(model.objectList()[i]->groupId(), 0);
        }
    }

    void distribution_data()
    {
        QTest::addColumn<Op>("op");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<QList<double>>("starts");
        QTest::addColumn<QList<double>>("lengths");
        // Expected starts follow the drawing order, not the position. In "gaps four" the span is
        // 105 and the lengths add up to 45, so the three gaps are (105 - 45) / 3 = 20 each: the
        // third box in the list goes from 20 to 30, and the second from 30 to 55. In "gaps
        // negative" (40 - 60) / 2 gives a gap of -10, so the middle box starts at 20 - 10 = 10.
        QTest::addColumn<QList<double>>("expected");

        // Centres 100, 0 and 10 (drawing order): the middle one moves to 50.
        const QList<double> centreStarts = {95, -5, 0};
        const QList<double> centreLengths = {10, 10, 20};
        // The middle box is 20 long, so a centre at 50 means a start at 40. The two outermost
        // boxes stay where they are.
        const QList<double> centreExpected = {95, -5, 40};
        QTest::newRow("centres horizontal") << Op(&Model::distributeSelectionHoriz) << false
                                            << centreStarts << centreLengths << centreExpected;
        QTest::newRow("centres vertical") << Op(&Model::distributeSelectionVert) << true
                                          << centreStarts << centreLengths << centreExpected;

        // 40..50, 0..10, 12..22: total 30, gap 10, the middle goes to 20..30.
        const QList<double> gapStarts = {40, 0, 12};
        const QList<double> gapLengths = {10, 10, 10};
        const QList<double> gapExpected = {40, 0, 20};
        QTest::newRow("gaps horizontal") << Op(&Model::distributeSelectionHorizGaps) << false
                                         << gapStarts << gapLengths << gapExpected;
        QTest::newRow("gaps vertical") << Op(&Model::distributeSelectionVertGaps) << true
                                       << gapStarts << gapLengths << gapExpected;

        // Four objects: 0..10, 20..25, 30..50, 95..105: total 45, gap 20.
        QTest::newRow("gaps four") << Op(&Model::distributeSelectionHorizGaps) << false
                                   << QList<double>{0, 30, 20, 95}
                                   << QList<double>{10, 20, 5, 10}
                                   << QList<double>{0, 55, 30, 95};
        // Not enough room: the gap is negative and the objects overlap evenly.
        QTest::newRow("gaps negative") << Op(&Model::distributeSelectionHorizGaps) << false
                                       << QList<double>{0, 5, 20} << QList<double>{20, 20, 20}
                                       << QList<double>{0, 10, 20};
    }

    void distribution()
    {
        QFETCH(Op, op);
        QFETCH(bool, vertical);
        QFETCH(QList<double>, starts);
        QFETCH(QList<double>, lengths);
        QFETCH(QList<double>, expected);

        Model model;
        for (int i = 0; i < starts.size(); ++i) {
            ModelObject *object = vertical ? box(3, starts[i], 7, lengths[i])
                                           : box(starts[i], 3, lengths[i], 7);
            object->select();
            model.addObject(object);
        }
        model.clearModified();
        SignalLog log(&model);

        (model.*op)();

        for (int i = 0; i < starts.size(); ++i) {
            // Looking up by index works because distribution changes places on the page, not the
            // order in the list.
            const Region extent = model.objectList()[i]->getExtent();
            QCOMPARE((vertical ? extent.y1() : extent.x1()).pt(), expected[i]);
            QCOMPARE((vertical ? extent.x1() : extent.y1()).pt(), 3.0);
        }
        QVERIFY(model.isModified());
        QCOMPARE(log.names.mid(log.names.size() - 2),
                 QStringList({"modifiedChanged", "changed"}));
    }

    void centring_data()
    {
        QTest::addColumn<Op>("op");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<bool>("vertical");
        // The two flags tell which axes the operation may change; the test checks the other axis
        // for staying put.
        QTest::newRow("both") << Op(&Model::centerSelection) << true << true;
        QTest::newRow("horizontal") << Op(&Model::centerSelectionHoriz) << true << false;
        QTest::newRow("vertical") << Op(&Model::centerSelectionVert) << false << true;
    }

    void centring()
    {
        QFETCH(Op, op);
        QFETCH(bool, horizontal);
        QFETCH(bool, vertical);
        Model model;
        model.setTmplate(rectTemplate(200, 100));
        ModelObject *a = box(10, 10, 20, 30);
        ModelObject *b = box(150, 70, 40, 10);
        a->select();
        b->select();
        model.addObject(a);
        model.addObject(b);

        (model.*op)();

        // Each object is centred on its own, not the selection as a block, so both get the same
        // centre. With both axes, a (20 by 30) goes to (90, 35) and b (40 by 10) to (80, 45).
        for (ModelObject *object : {a, b}) {
            const QRectF rect = object->getExtent().rect();
            if (horizontal)
                QCOMPARE(rect.center().x(), 100.0);
            if (vertical)
                QCOMPARE(rect.center().y(), 50.0);
        }
        QCOMPARE(a->getExtent().rect().size(), QSizeF(20, 30));
        // An axis left out keeps its old coordinate, checked on a for x and on b for y.
        if (!horizontal)
            QCOMPARE(a->getExtent().x1().pt(), 10.0);
        if (!vertical)
            QCOMPARE(b->getExtent().y1().pt(), 70.0);
    }

    void drawingOrder_data()
    {
        QTest::addColumn<Op>("op");
        QTest::addColumn<QString>("objects");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("signalled");

        // The result is that of sending the selected objects down one by one in drawing order: A
        // is at the bottom already, then C goes below it, giving CAB.
        QTest::newRow("to bottom reverses") << Op(&Model::lowerSelectionToBottom) << "ABC" << "AC"
                                            << "CAB" << true;
        // Sent up one by one in the same order, A gives BCA and C then gives BAC, so the two keep
        // their order.
        QTest::newRow("to top keeps order") << Op(&Model::raiseSelectionToTop) << "ABC" << "AC"
                                            << "BAC" << true;
        // Moving to the top counts as a change even though nothing moves, whereas raising by one
        // step stays silent if the order is unchanged.
        QTest::newRow("to top, nothing selected") << Op(&Model::raiseSelectionToTop) << "ABC"
                                                  << "" << "ABC" << true;
        QTest::newRow("raise top object") << Op(&Model::raiseSelection) << "ABC" << "C" << "ABC"
                                          << false;
        // The single step works out from the top of the selection downwards: B passes C, giving
        // ACBD, then A passes C, giving CABD. The block stays together.
        QTest::newRow("raise block") << Op(&Model::raiseSelection) << "ABCD" << "AB" << "CABD"
                                     << true;
        // E is at the top already and stays there; C passes D, and A passes B.
        QTest::newRow("raise scattered") << Op(&Model::raiseSelection) << "ABCDE" << "ACE"
                                         << "BADCE" << true;
        QTest::newRow("raise single object") << Op(&Model::raiseSelection) << "A" << "A" << "A"
                                             << false;
        QTest::newRow("lower bottom object") << Op(&Model::lowerSelection) << "ABC" << "A" << "ABC"
                                             << false;
        // Lowering mirrors this from the lowest selected object upwards: C passes B, giving ACBD,
        // then D passes B, giving ACDB.
        QTest::newRow("lower block") << Op(&Model::lowerSelection) << "ABCD" << "CD" << "ACDB"
                                     << true;
    }

    void drawingOrder()
    {
        QFETCH(Op, op);
        QFETCH(QString, objects);
        QFETCH(QString, selected);
        QFETCH(QString, expected);
        QFETCH(bool, signalled);
        Model model;
        addNamed(model, objects, selected);
        model.clearModified();
        SignalLog log(&model);

        (model.*op)();

        QCOMPARE(order(model), expected);
        QCOMPARE(model.isModified(), signalled);
        // The whole log is compared, so the two signals must come exactly once, however many
        // objects moved.
        QCOMPARE(log.names, signalled ? QStringList({"modifiedChanged", "changed"}) : QStringList());
        // Changing the order must not change how many objects are selected.
        QCOMPARE(model.getSelection().size(), selected.size());
    }

    void reorder_data()
    {
        // Indices into the current list (A B C); -1 is an id no object has.
        QTest::addColumn<QList<int>>("indices");
        QTest::addColumn<QString>("expected");
        // The list gives the wanted order from the bottom up, so indices 2, 0, 1 turn ABC into
        // CAB.
        QTest::newRow("permutation") << QList<int>{2, 0, 1} << "CAB";
        QTest::newRow("same order") << QList<int>{0, 1, 2} << "ABC";
        // This list has the right length, so checking the length alone would not refuse it. A list
        // that is no permutation of the current ids is refused as a whole, not applied in part.
        QTest::newRow("one twice, one left out") << QList<int>{0, 0, 2} << "ABC";
        QTest::newRow("too short") << QList<int>{2, 1} << "ABC";
        QTest::newRow("too long") << QList<int>{2, 1, 0, 0} << "ABC";
        QTest::newRow("unknown id") << QList<int>{2, 1, -1} << "ABC";
    }

    void reorder()
    {
        QFETCH(QList<int>, indices);
        QFETCH(QString, expected);
        Model model;
        addNamed(model, "ABC", "");
        model.clearModified();
        QList<int> ids;
        // The table cannot know the ids, so it holds indices that are turned into ids here, before
        // anything is reordered.
        for (int index : indices)
            ids << (index < 0 ? -12345 : model.objectList()[index]->id());
        SignalLog log(&model);

        model.reorderObjects(ids);

        QCOMPARE(order(model), expected);
        // A refused list and an order already in place have the same outcome: no modified flag and
        // no signal.
        const bool changed = expected != "ABC";
        QCOMPARE(model.isModified(), changed);
        QCOMPARE(log.names, changed ? QStringList({"modifiedChanged", "changed"}) : QStringList());
    }

    void grouping()
    {
        Model model;
        addNamed(model, "ABCDE", "");
        const QList<ModelObject *> &list = model.objectList();
        // Start: A in group 2, B and C in 5, D in 7, E in none.
        list[0]->setGroupId(2);
        list[1]->setGroupId(5);
        list[2]->setGroupId(5);
        list[3]->setGroupId(7);
        model.setGroupDisplayName(2, "two");
        model.setGroupDisplayName(5, "five");
        model.setGroupDisplayName(7, "seven");
        list[0]->select();
        // B is selected without C, its companion in group 5, so that group lives on with one
        // member.
        list[1]->select();
        model.clearModified();

        model.groupSelection();

        // The new id is one above the highest in use, 7 + 1 = 8, and B leaves group 5 for it.
        QCOMPARE(list[0]->groupId(), 8);
        QCOMPARE(list[1]->groupId(), 8);
        QCOMPARE(list[2]->groupId(), 5);
        QCOMPARE(list[4]->groupId(), 0);
        QVERIFY(model.isModified());
        // A was the last member of group 2, so that name goes; C still carries 5 and D still
        // carries 7, so their names stay.
        QCOMPARE(model.groupDisplayName(2), QString());
        QCOMPARE(model.groupDisplayName(5), QString("five"));
        QCOMPARE(model.groupDisplayName(7), QString("seven"));

        // Ungrouping the only member of group 7 drops its name.
        model.unselectAll();
        list[3]->select();
        model.clearModified();
        model.ungroupSelection();
        QCOMPARE(list[3]->groupId(), 0);
        QVERIFY(model.isModified());
        QCOMPARE(model.groupDisplayName(7), QString());
        QCOMPARE(model.groupDisplayName(5), QString("five"));

        // Once nothing carries 8 or more, the next group takes 6.
        model.selectObjects({list[0], list[1]});
        // A and B give up 8, which leaves the 5 of C as the highest id in use.
        model.ungroupSelection();
        model.selectObjects({list[3], list[4]});
        model.groupSelection();
        QCOMPARE(list[3]->groupId(), 6);
        QCOMPARE(list[4]->groupId(), 6);
    }

    void firstGroupIsOne()
    {
        Model model;
        addNamed(model, "AB", "AB");
        // Without groups the highest id is 0, the mark for ungrouped objects, so the first group
        // gets 1.
        model.groupSelection();
        QCOMPARE(model.objectList()[0]->groupId(), 1);
        QCOMPARE(model.objectList()[1]->groupId(), 1);
    }

    void duplicate()
    {
        Model model;
        addNamed(model, "ABC", "AC");
        model.objectList()[0]->setGroupId(3);
        ModelObject *a = model.objectList()[0];
        ModelObject *c = model.objectList()[2];
        model.clearModified();
        SignalLog log(&model);

        model.duplicateSelection();

        QCOMPARE(model.objectList().size(), 5);
        // Copies go on top in the order of their originals: the copy of A lands at index 3, that
        // of C at 4.
        ModelObject *copyA = model.objectList()[3];
        ModelObject *copyC = model.objectList()[4];
        QCOMPARE(copyA->objectName(), QString()); // clones are new objects
        QVERIFY(copyA->id() != a->id() && copyC->id() != c->id());
        QCOMPARE(copyA->getExtent().rect(), a->getExtent().rect().translated(10, 10));
        QCOMPARE(copyC->getExtent().rect(), c->getExtent().rect().translated(10, 10));
        // A copy joins the group of its original; no new group is made for it.
        QCOMPARE(copyA->groupId(), 3);
        QCOMPARE(copyC->groupId(), 0);
        // The selection passes from the originals to the copies, so duplicating again would start
        // from the copies and shift by another 10 points.
        QCOMPARE(model.getSelection(), QList<ModelObject *>({copyA, copyC}));
        QVERIFY(model.isModified());
        QCOMPARE(log.names.last(), QString("selectionChanged"));

        // Nothing selected: no copies, the selection still reported.
        model.unselectAll();
        // Clearing comes after unselectAll, so that its signals are not taken for those of the
        // next call.
        log.names.clear();
        model.duplicateSelection();
        QCOMPARE(model.objectList().size(), 5);
        QCOMPARE(log.names, QStringList({"selectionChanged"}));
    }

    void deleteSelection()
    {
        Model model;
        addNamed(model, "ABC", "AC");
        model.clearModified();
        SignalLog log(&model);
        model.deleteSelection();
        QCOMPARE(order(model), QString("B"));
        // Two objects deleted, the views told once.
        QCOMPARE(log.names, QStringList({"modifiedChanged", "changed", "selectionChanged"}));

        // With nothing selected, deleting still marks the document modified and sends all three
        // signals, unlike duplicating.
        model.unselectAll();
        model.clearModified();
        log.names.clear();
        model.deleteSelection();
        QCOMPARE(order(model), QString("B"));
        QVERIFY(model.isModified());
        QCOMPARE(log.names, QStringList({"modifiedChanged", "changed", "selectionChanged"}));
    }

    void geometryAndProperties()
    {
        Model model;
        addNamed(model, "AB", "A");
        ModelObject *a = model.objectList()[0];
        ModelObject *b = model.objectList()[1];
        // The steps build on each other: extents are compared before any turn, and the right turn
        // is undone before the flip, so that the flip starts from an unturned matrix.
        model.moveSelection(Distance::pt(5), Distance::pt(-2));
        QCOMPARE(a->getExtent().rect(), QRectF(5, -2, 10, 10));
        QCOMPARE(b->getExtent().rect(), QRectF(20, 0, 10, 10));

        model.rotateSelectionRight();
        // With y growing downwards, a right turn takes the x axis onto the positive y axis.
        QCOMPARE(a->matrix().map(QPointF(1, 0)), QPointF(0, 1));
        model.rotateSelectionLeft();
        QCOMPARE(a->matrix().map(QPointF(1, 0)), QPointF(1, 0));
        model.flipSelectionHoriz();
        QCOMPARE(a->matrix().map(QPointF(1, 0)), QPointF(-1, 0));
        // B is not selected, so neither the turns nor the flip may reach it.
        QVERIFY(b->matrix().isIdentity());

        model.setSelectionLineWidth(Distance::pt(3));
        model.setSelectionFillColorNode(ColorNode(QColor(Qt::red)));
        QCOMPARE(a->lineWidth().pt(), 3.0);
        QCOMPARE(b->lineWidth().pt(), 0.0);
        QCOMPARE(a->fillColorNode().color(), QColor(Qt::red));

        // Every selected object moves, the views are told once.
        model.selectAll();
        {
            // Created after selectAll, whose own signal would otherwise be logged. The earlier
            // steps have already modified the document, yet modifiedChanged is expected again: it
            // is not tied to a flip of the flag.
            SignalLog log(&model);
            model.moveSelection(Distance::pt(1), Distance::pt(1));
            QCOMPARE(log.names, QStringList({"modifiedChanged", "changed"}));
            log.names.clear();
            model.setSelectionLineWidth(Distance::pt(2));
            QCOMPARE(log.names, QStringList({"modifiedChanged", "changed"}));

            // Batches nest: only the outermost one sends, each kind once.
            log.names.clear();
            {
                // While this batch is open, the changes below are held back rather than sent. The
                // signals leave when the batch is destroyed at the closing brace, so the log must
                // be empty before it and filled after it.
                Model::ChangeBatch batch(&model);
                model.moveSelection(Distance::pt(1), Distance::pt(0));
                model.unselectAll();
                // A change made directly on an object has to stay silent too while the batch is
                // open.
                a->setVisible(false);
                QVERIFY(log.names.isEmpty());
            }
            QCOMPARE(log.names, QStringList({"modifiedChanged", "changed", "selectionChanged"}));
        }

        // Nothing selected still marks the document modified.
        model.unselectAll();
        model.clearModified();
        SignalLog log(&model);
        model.moveSelection(Distance::pt(1), Distance::pt(1));
        QCOMPARE(log.names, QStringList({"modifiedChanged", "changed"}));
    }
};

ORVO_TEST_MAIN(TestEditing)
#include "tst_editing.moc"
