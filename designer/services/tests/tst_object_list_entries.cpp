// Object list rows planned without a window: texts, tooltips, colours,
// filters, headers, summary and the object sets of the list commands.

#include "model/FrameRect.h"
#include "model/Model.h"
#include "model/ModelBoxObject.h"
#include "model/ModelTextObject.h"
#include "model/Template.h"
#include "services/ObjectListEntries.h"
#include "tests/support/TestMain.h"

#include <QTest>

using namespace vestra;
using model::Distance;

namespace {

Distance mm(double v)
{
    return Distance::mm(v);
}

// Builds the minimal model the tests here work on, with a template holding one rectangular frame.
// The caller owns the returned pointer, so each test puts it straight into a std::unique_ptr.
model::Model *makeDocument()
{
    auto *doc = new model::Model();
    model::Template t("Test", "R", "rectangle", "Other", Distance::pt(612), Distance::pt(792),
                      Distance::pt(0));
    t.addFrame(model::FrameRect(Distance::pt(200), Distance::pt(100), Distance::pt(0),
                                Distance::pt(0), Distance::pt(0), "0"));
    doc->setTmplate(t);
    return doc;
}

// Appends a box and hands back the pointer so that a test can change it or read its id. The tests
// don't delete it themselves. Group 0 means ungrouped. Since objects are appended, the order of
// the calls fixes the row numbers that the tests expect.
model::ModelObject *addBox(model::Model *doc, int group = 0)
{
    auto *box = new model::ModelBoxObject();
    box->setPosition(mm(1), mm(1));
    box->setSize(mm(5), mm(5));
    box->setGroupId(group);
    doc->addObject(box);
    return box;
}

// Same contract as addBox. The position 10, 20 mm and size 30 x 5 mm reappear in the label text
// that labelAndToolTip expects, so changing them here breaks that test.
model::ModelObject *addText(model::Model *doc, int group = 0)
{
    auto *text = new model::ModelTextObject();
    text->setPosition(mm(10), mm(20));
    text->setSize(mm(30), mm(5));
    text->setGroupId(group);
    doc->addObject(text);
    return text;
}

// Reads the settings, changes two flags and writes the whole struct back, so density, spread,
// choke and the other fields keep what the object had.
void setWhite(model::ModelObject *o, bool white, bool exclude)
{
    model::WhiteInkSettings s = o->whiteInkSettings();
    s.printInWhite = white;
    s.excludeUnderprint = exclude;
    o->setWhiteInkSettings(s);
}

// Keeps only the first line of each row, since a label carries position and size on a second line
// that the row order tests don't care about.
QStringList texts(const ObjectListPlan &plan)
{
    QStringList out;
    for (const ObjectListRow &r : plan.rows)
        out << r.text.section('\n', 0, 0);
    return out;
}

} // namespace

// Every test that needs a model builds its own, so groups, names and selection set in one can't
// reach another. Expected texts read ids from the objects rather than assuming numbers, because
// only the row number is fixed by the order of adding.
class TestObjectListEntries : public QObject
{
    Q_OBJECT

private slots:
    // The text is added after two boxes, so it sits at index 2 and its label starts with "3.".
    // Ordinal and id are separate parts of the label: the first comes from the index passed in,
    // the second from the object.
    void labelAndToolTip()
    {
        std::unique_ptr<model::Model> doc(makeDocument());
        addBox(doc.get());
        addBox(doc.get());
        model::ModelObject *text = addText(doc.get(), 2);
        text->setLocked(true);
        setWhite(text, true, false);
        const QString id = QString::number(text->id());
        QCOMPARE(objectListLabel(doc.get(), text, 2, model::Units::mm()),
                 QStringLiteral("3. Text #%1 W [locked] [Group 2]\n"
                                "Pos 10.00, 20.00 | Size 30.00 x 5.00 mm").arg(id));
        // Section 2 onward drops the first two lines of the tooltip, so only the lines from
        // visibility down are compared here.
        const QString tip = objectListToolTip(doc.get(), text, 2, model::Units::mm());
        QCOMPARE(tip.section('\n', 2),
                 QStringLiteral("Visibility: visible\nLock: locked\nGroup: Group 2\n"
                                "Group color: %1\n"
                                "White: CMYK, spot white, 100% density, spread 0.00, choke 0.00 mm\n"
                                "White role: contributes to white separation")
                     .arg(objectListGroupColorName(2)));

        // A group name is plain text, "%1" included.
        doc->setGroupDisplayName(2, QStringLiteral(" <b>%1</b> "));
        // The stored name has a space at both ends and the label shows it without them, followed
        // by the group number in brackets. Text substitution must not run over the name again, or
        // its "%1" would be replaced by another value.
        QVERIFY(objectListLabel(doc.get(), text, 2, model::Units::mm())
                    .contains(QStringLiteral("[<b>%1</b> (G2)]")));
        // A name of spaces alone counts as no name, so the numbered default comes back.
        doc->setGroupDisplayName(2, QStringLiteral("   "));
        QCOMPARE(objectListGroupDisplayName(doc.get(), 2), QStringLiteral("Group 2"));
        QCOMPARE(objectListGroupDisplayName(doc.get(), 0), QStringLiteral("Ungrouped"));
        // Without a model there are no stored names to look up, and the numbered default must
        // still be given.
        QCOMPARE(objectListGroupDisplayName(nullptr, 5), QStringLiteral("Group 5"));
    }

    // One inch is 72 points, so the same position reads 1.000 in inches and 72.00 in points. The
    // rows also pin the decimals: three for inches, two for points.
    void units_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<QString>("position");
        QTest::newRow("in") << int(model::Units::IN) << "Pos 1.000, 1.000";
        QTest::newRow("pt") << int(model::Units::PT) << "Pos 72.00, 72.00";
    }

    void units()
    {
        QFETCH(int, units);
        QFETCH(QString, position);
        std::unique_ptr<model::Model> doc(makeDocument());
        model::ModelObject *box = addBox(doc.get());
        box->setPosition(Distance::pt(72), Distance::pt(72));
        QVERIFY(objectListLabel(doc.get(), box, 0, model::Units(model::Units::Enum(units)))
                    .contains(position));
    }

    // The expected hues fit a step of 53 degrees per group that wraps at 360: group 1 has 70,
    // group 2 has 123, and five steps on, group 7 reaches 388, which is 28. Neighbouring groups
    // thus get clearly different colours.
    void groupColors()
    {
        QCOMPARE(objectListGroupColor(1).hsvHue(), 70);
        QCOMPARE(objectListGroupColor(2).hsvHue(), 123);
        QCOMPARE(objectListGroupColor(7).hsvHue(), 28);
        QCOMPARE(objectListGroupColor(7).hsvSaturation(), 110);
        QCOMPARE(objectListGroupColor(7).value(), 214);
        // Group 0 and negative ids share one fixed grey instead of taking a hue from the wheel.
        QCOMPARE(objectListGroupColor(0).name(), QStringLiteral("#c7d0d9"));
        QCOMPARE(objectListGroupColor(-3).name(), QStringLiteral("#c7d0d9"));
        QVERIFY(objectListGroupColorName(1).startsWith('#'));
        QCOMPARE(objectListGroupColorName(1), objectListGroupColorName(1).toUpper());
    }

    // White ink wins over exclusion: with both flags set, the mark is W and the role is the
    // contributing one. An object that only excludes uses white ink but doesn't contribute to it,
    // which is why the two flags have separate columns.
    void whiteMarks_data()
    {
        QTest::addColumn<bool>("white");
        QTest::addColumn<bool>("exclude");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("contributes");
        QTest::addColumn<bool>("uses");
        QTest::newRow("none") << false << false << "" << "no white ink" << false << false;
        QTest::newRow("exclusion only") << false << true << " X" << "cuts generated underprint"
                                        << false << true;
        QTest::newRow("white and exclusion") << true << true << " W"
                                             << "contributes to white separation" << true << true;
    }

    void whiteMarks()
    {
        QFETCH(bool, white);
        QFETCH(bool, exclude);
        QFETCH(QString, mark);
        QFETCH(QString, role);
        QFETCH(bool, contributes);
        QFETCH(bool, uses);
        std::unique_ptr<model::Model> doc(makeDocument());
        model::ModelObject *box = addBox(doc.get());
        setWhite(box, white, exclude);
        const QString first = objectListLabel(doc.get(), box, 0, model::Units::mm()).section('\n', 0, 0);
        QCOMPARE(first, QStringLiteral("1. Box #%1%2").arg(box->id()).arg(mark));
        QVERIFY(objectListToolTip(doc.get(), box, 0, model::Units::mm())
                    .endsWith("White role: " + role));
        QCOMPARE(objectContributesWhiteInk(box), contributes);
        QCOMPARE(objectUsesWhiteInk(box), uses);

        // The plan's counters don't overlap. An object with both flags adds 1 to whiteCount and 0
        // to exclusionCount, so the sum never counts it twice.
        const ObjectListPlan plan = planObjectList(doc.get(), {}, {}, model::Units::mm());
        QCOMPARE(plan.whiteCount, contributes ? 1 : 0);
        QCOMPARE(plan.exclusionCount, !contributes && exclude ? 1 : 0);
    }

    // Density, spread, choke and switched-off CMYK only shape or accompany white ink, so changing
    // all of them still leaves the object not contributing. The mask flag or the underprint flag
    // is enough alone.
    void contributesIgnoresCmykDensitySpread()
    {
        std::unique_ptr<model::Model> doc(makeDocument());
        model::ModelObject *box = addBox(doc.get());
        model::WhiteInkSettings s;
        s.printInCmyk = false;
        s.densityPercent = 50;
        s.spread = mm(1);
        s.choke = mm(1);
        box->setWhiteInkSettings(s);
        QVERIFY(!objectContributesWhiteInk(box));
        s.useAsWhiteMask = true;
        box->setWhiteInkSettings(s);
        QVERIFY(objectContributesWhiteInk(box));
        // The mask flag is cleared first, so the last check rests on generateUnderprint alone.
        s.useAsWhiteMask = false;
        s.generateUnderprint = true;
        box->setWhiteInkSettings(s);
        QVERIFY(objectContributesWhiteInk(box));
    }

    // When no object row can be shown, the plan holds one row of explanatory text instead. The
    // three causes are told apart: no model, a model without objects, and a filter that matches
    // nothing.
    void placeholders()
    {
        ObjectListPlan plan = planObjectList(nullptr, {}, {}, model::Units::mm());
        QCOMPARE(texts(plan), QStringList{"No label open"});
        QVERIFY(!plan.listEnabled);
        QCOMPARE(plan.summary, QStringLiteral("No label open"));

        std::unique_ptr<model::Model> doc(makeDocument());
        plan = planObjectList(doc.get(), {}, {}, model::Units::mm());
        QCOMPARE(texts(plan), QStringList{"No objects in this label"});
        QCOMPARE(plan.listToolTip, QStringLiteral("No objects in this label"));
        QVERIFY(!plan.listEnabled);

        addBox(doc.get());
        ObjectListFilter filter;
        filter.text = QStringLiteral("nothing like this");
        plan = planObjectList(doc.get(), filter, {}, model::Units::mm());
        QCOMPARE(texts(plan), QStringList{"No objects match the current filters"});
        QVERIFY(plan.noFilterMatches);
        // The object total ignores the filter, so it stays at 1 while 0 are shown.
        QCOMPARE(plan.summary, QStringLiteral("0 shown / 1 object / 0 selected / 0 white"
                                              " / no filter matches / reorder locked while filtered"));
    }

    void headersAndIndentation()
    {
        std::unique_ptr<model::Model> doc(makeDocument());
        model::ModelObject *a = addBox(doc.get());
        addBox(doc.get());
        ObjectListPlan plan = planObjectList(doc.get(), {}, {}, model::Units::mm());
        // As long as no object has a group, rows have neither headers nor indentation, and
        // reordering stays open.
        QVERIFY(!plan.headers);
        QVERIFY(!plan.reorderLocked);
        for (const ObjectListRow &r : plan.rows)
            QVERIFY(r.text.startsWith("1.") || r.text.startsWith("2."));
        QCOMPARE(plan.summary, QStringLiteral("2 shown / 2 objects / 0 selected / 0 white"));

        a->setGroupId(2);
        addText(doc.get(), 2);
        plan = planObjectList(doc.get(), {}, {}, model::Units::mm());
        // Rows keep their number from the model while grouping moves them, so they read 1, 3, 2.
        // The grouped rows are indented under their header, and the ungrouped box follows under
        // its own.
        QCOMPARE(texts(plan), (QStringList{QString::fromUtf8("\u25BE Group 2"), "  1. Box #" + QString::number(a->id()) + " [Group 2]",
                                           "  3. Text #" + QString::number(doc->objectList().at(2)->id()) + " [Group 2]",
                                           "Ungrouped", "  2. Box #" + QString::number(doc->objectList().at(1)->id())}));
        QVERIFY(plan.reorderLocked);
        QVERIFY(plan.rows.at(0).toolTip.startsWith("2 objects in this group\nDisplay name: Group 2\n"));
        QVERIFY(plan.rows.at(0).toolTip.endsWith("Double-click to collapse"));
        // Only real groups are counted: the "Ungrouped" header is on screen too, yet the summary
        // says 1 group.
        QVERIFY(plan.summary.endsWith(" / 1 group shown / reorder locked while grouped"));

        // A collapsed group without its ungrouped neighbour shown: only a header.
        ObjectListFilter filter;
        filter.text = "G2"; // no stored name: does not match "Group 2"
        plan = planObjectList(doc.get(), filter, {2}, model::Units::mm());
        QVERIFY(plan.noFilterMatches);
        // Once a name is stored, the group's text becomes "Front (G2)", so the same filter now
        // matches both objects of the group.
        doc->setGroupDisplayName(2, "Front");
        doc->objectList().at(0)->select();
        plan = planObjectList(doc.get(), filter, {2}, model::Units::mm());
        QCOMPARE(texts(plan), (QStringList{QString::fromUtf8("\u25B8 Front (G2)"),
                                           "No objects match the current filters"}));
        // Both matches are inside the collapsed group, so no object row is left and the
        // placeholder follows the header. The list stays enabled here, unlike with a placeholder
        // alone, because the header still has to take the double-click that expands it.
        QCOMPARE(plan.objectRows, 0);
        QVERIFY(plan.listEnabled);
        QVERIFY(plan.rows.at(0).toolTip.endsWith("Double-click to expand"));
        // The selected box is in the collapsed group, so it counts as selected and as hidden.
        // Filter and grouping both lock reordering here, and the summary gives the filter as the
        // reason.
        QCOMPARE(plan.summary, QStringLiteral("0 shown / 3 objects / 1 selected / 0 white / 1 group shown"
                                              " / no filter matches / 1 selected hidden / reorder locked while filtered"));
    }

    // Indexes refer to the three objects that filters() creates: 0 is a box with exclusion only, 1
    // a text printing white, 2 a locked, invisible box without white ink. Conditions are combined
    // with "and": "box" matches 0 and 2, white matches 0 and 1, so only 0 remains.
    void filters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("whiteOnly");
        QTest::addColumn<bool>("hiddenOnly");
        QTest::addColumn<QList<int>>("shownIndexes");
        QTest::newRow("kind word any case") << "TEXT" << false << false << QList<int>{1};
        QTest::newRow("lock word in tooltip") << "locked" << false << false << QList<int>{2};
        QTest::newRow("white keeps exclusion") << "" << true << false << QList<int>{0, 1};
        QTest::newRow("hidden") << "" << false << true << QList<int>{2};
        QTest::newRow("white and hidden combine") << "" << true << true << QList<int>{};
        QTest::newRow("white and text combine") << "box" << true << false << QList<int>{0};
    }

    void filters()
    {
        QFETCH(QString, text);
        QFETCH(bool, whiteOnly);
        QFETCH(bool, hiddenOnly);
        QFETCH(QList<int>, shownIndexes);
        std::unique_ptr<model::Model> doc(makeDocument());
        setWhite(addBox(doc.get()), false, true);
        setWhite(addText(doc.get()), true, false);
        model::ModelObject *c = addBox(doc.get());
        c->setLocked(true);
        c->setVisible(false);
        ObjectListFilter filter{text, whiteOnly, hiddenOnly};
        const ObjectListPlan plan = planObjectList(doc.get(), filter, {}, model::Units::mm());
        QList<int> got;
        // Headers and placeholder rows are skipped, so a filter without matches gives an empty
        // list rather than one wrong entry.
        for (const ObjectListRow &r : plan.rows)
            if (r.kind == ObjectListRow::Object)
                got << doc->objectList().indexOf(r.object);
        QCOMPARE(got, shownIndexes);
        // Each data row sets at least one filter, so reordering must be locked in all of them.
        QVERIFY(plan.reorderLocked);
        if (whiteOnly)
            QVERIFY(plan.summary.contains(" / white filter includes underprint exclusions"));
        if (hiddenOnly)
            QVERIFY(plan.summary.contains(" / hidden filter active"));
    }

    void objectSets()
    {
        std::unique_ptr<model::Model> doc(makeDocument());
        model::ModelObject *a = addBox(doc.get(), 1);
        model::ModelObject *b = addBox(doc.get());
        model::ModelObject *c = addBox(doc.get(), 1);
        using L = QList<model::ModelObject *>;
        QCOMPARE(objectListGroupObjects(doc.get(), 1), (L{a, c}));
        // Group 0 isn't treated as a group, so the ungrouped box b isn't returned.
        QCOMPARE(objectListGroupObjects(doc.get(), 0), L{});
        // The first id belongs to group 1, which brings in the whole group in model order, a then
        // c. Next comes b, and the final a is already there, so nothing is added twice.
        QCOMPARE(expandGroupedObjects(doc.get(), {c, b, a}), (L{a, c, b}));
        QCOMPARE(expandGroupedObjects(nullptr, {a}), L{});
        // The result follows the model's order, not that of the ids: c, b goes in and b, c comes
        // out.
        QCOMPARE(modelObjectsForIds(doc.get(), {c->id(), b->id()}), (L{b, c}));
    }

    // All or nothing: the ids are returned in the given order only if there are exactly as many as
    // expected, each valid and none repeated. An invalid value, a duplicate or a missing id gives
    // an empty list, so a partial order can't be applied.
    void reorderIds()
    {
        QCOMPARE(objectListReorderIds({3, 1, 2}, 3), (QList<int>{3, 1, 2}));
        QVERIFY(objectListReorderIds({3, QVariant(), 2}, 3).isEmpty());
        QVERIFY(objectListReorderIds({3, 3, 2}, 3).isEmpty());
        QVERIFY(objectListReorderIds({3, 2}, 3).isEmpty());
    }

    // A reveal value of -1 means the view stays where it is. In the band row 3, 5, 6 are all new
    // and 3 is in view, so nothing moves. With 2 already selected and 8 added, only 8 is new, so
    // it is revealed although 2 is visible. If nothing is new, as after an undo, the whole
    // selection is considered instead.
    void rowToReveal_data()
    {
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<QList<int>>("inView");
        QTest::addColumn<int>("reveal");
        // Objects 1 to 9 have rows, except 7 (filtered out); rows 1 to 3 are in view.
        QTest::newRow("click below the view") << QList<int>{8} << QList<int>{} << QList<int>{1, 2, 3} << 8;
        QTest::newRow("click in view") << QList<int>{2} << QList<int>{8} << QList<int>{1, 2, 3} << -1;
        QTest::newRow("added to a shown selection") << QList<int>{2, 8} << QList<int>{2} << QList<int>{1, 2, 3} << 8;
        QTest::newRow("band, one new row in view") << QList<int>{3, 5, 6} << QList<int>{} << QList<int>{1, 2, 3} << -1;
        QTest::newRow("band below the view") << QList<int>{5, 6} << QList<int>{} << QList<int>{1, 2, 3} << 5;
        QTest::newRow("undo keeps the selection") << QList<int>{9} << QList<int>{9} << QList<int>{1, 2, 3} << 9;
        QTest::newRow("undo, selection in view") << QList<int>{2} << QList<int>{2} << QList<int>{1, 2, 3} << -1;
        QTest::newRow("only a filtered object") << QList<int>{7} << QList<int>{} << QList<int>{1, 2, 3} << -1;
        QTest::newRow("filtered first, then a row") << QList<int>{7, 9} << QList<int>{} << QList<int>{1, 2, 3} << 9;
        QTest::newRow("nothing selected") << QList<int>{} << QList<int>{8} << QList<int>{1, 2, 3} << -1;
    }

    // After a selection made outside the list, the first newly selected row
    // comes into view unless one of them is shown already.
    void rowToReveal()
    {
        QFETCH(QList<int>, selected);
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, inView);
        QFETCH(int, reveal);
        const QSet<int> seen(before.cbegin(), before.cend());
        // The first callback tells whether an id has a row at all, the second whether that row is
        // in view. Id 7 has no row, so it is passed over and can't be the answer.
        QCOMPARE(objectListRowToReveal(
                     selected, seen, [](int id) { return id != 7; },
                     [&inView](int id) { return inView.contains(id); }),
                 reveal);
    }
};

ORVO_TEST_MAIN(TestObjectListEntries)
#include "tst_object_list_entries.moc"
