// Template designer logic without a window: layout arithmetic, the builder
// over field values, navigation and the name page's completion.

#include "model/Db.h"
#include "model/FrameCd.h"
#include "model/FrameContinuous.h"
#include "model/FrameRect.h"
#include "model/FrameRound.h"
#include "model/Settings.h"
#include "tests/support/MessageCatcher.h"
#include "tests/support/TestMain.h"
#include "views/TemplateDesignerLogic.h"

using namespace vestra;
using model::Units;

namespace {

// Base field set shared by the tests, with lengths that make sense as points. The one-layout grid
// of 2 by 5 and the pair of 2 by 3 and 2 by 2 both give 10 labels, so changing one grid means
// changing the other and the counts checked in buildRect and buildLayouts.
QVariantMap rectFields()
{
    return {{"name.brand", "Acme"}, {"name.part", "R1"}, {"name.description", "Rects"},
            {"pageSize.pageSize", "US Letter"}, {"pageSize.w", 612.0}, {"pageSize.h", 792.0},
            {"pageSize.rollW", 0.0}, {"shape.rect", true}, {"rect.w", 252.0},
            {"rect.h", 144.0}, {"rect.r", 5.0}, {"rect.xWaste", 1.0}, {"rect.yWaste", 2.0},
            {"rect.xMargin", 9.0}, {"rect.yMargin", 8.0}, {"nLayouts.one", true},
            {"oneLayout.nx", 2}, {"oneLayout.ny", 5}, {"oneLayout.x0", 54.0},
            {"oneLayout.y0", 36.0}, {"oneLayout.dx", 252.0}, {"oneLayout.dy", 144.0},
            {"twoLayout.nx1", 2}, {"twoLayout.ny1", 3}, {"twoLayout.x01", 54.0},
            {"twoLayout.y01", 36.0}, {"twoLayout.dx1", 252.0}, {"twoLayout.dy1", 288.0},
            {"twoLayout.nx2", 2}, {"twoLayout.ny2", 2}, {"twoLayout.x02", 54.0},
            {"twoLayout.y02", 180.0}, {"twoLayout.dx2", 252.0}, {"twoLayout.dy2", 288.0}};
}

// Takes the map by value, so the caller's copy keeps its shape. Every shape flag is written, not
// just the chosen one, because rectFields already sets shape.rect to true and two flags would
// otherwise be on. A name outside the list turns all five off.
QVariantMap withShape(QVariantMap f, const QString &shape)
{
    for (const char *s : {"shape.rect", "shape.round", "shape.ellipse", "shape.cd",
                          "shape.continuous"})
        f.insert(s, QLatin1String(s) == shape);
    return f;
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows from the slot of the same name
// ending in _data. The values in a row must follow the order and types of the addColumn calls, and
// QFETCH must ask for the same type.
class TestTemplateDesignerLogic : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other slots. The database has to be up by then, since
    // buildRect looks up a paper id in it and nameState expects a built-in product to be found.
    void initTestCase()
    {
        model::Settings::init();
        model::Db::init();
    }

    void quantities_data()
    {
        QTest::addColumn<double>("W");
        QTest::addColumn<double>("H");
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("xw");
        QTest::addColumn<double>("yw");
        QTest::addColumn<int>("across");
        QTest::addColumn<int>("down");
        QTest::addColumn<double>("x0");
        QTest::addColumn<double>("y0");
        // 612 / 252 leaves room for 2 across and 792 / 144 for 5 down. The remainder is split
        // evenly: (612 - 504) / 2 = 54 and (792 - 720) / 2 = 36.
        QTest::newRow("letter 252x144") << 612.0 << 792.0 << 252.0 << 144.0 << 0.0 << 0.0 << 2
                                        << 5 << 54.0 << 36.0;
        // The labels fill the page with nothing left over, so the division must not lose a row or
        // column and the origin is zero.
        QTest::newRow("exact fit") << 600.0 << 300.0 << 200.0 << 100.0 << 0.0 << 0.0 << 3 << 3
                                   << 0.0 << 0.0;
        // Waste counts on both sides, so the pitch is 120 and 5 by 6 fit. The origin is the
        // label's own edge, not that of its waste: (612 - 600) / 2 + 10 = 16 and (792 - 720) / 2 +
        // 10 = 46.
        QTest::newRow("with waste") << 612.0 << 792.0 << 100.0 << 100.0 << 10.0 << 10.0 << 5
                                    << 6 << 16.0 << 46.0;
        // Wider than the page: one across, x0 at its lower end, the waste.
        QTest::newRow("too wide") << 612.0 << 792.0 << 700.0 << 144.0 << 3.0 << 0.0 << 1 << 5
                                  << 3.0 << 36.0;
        // With no width and no waste the pitch across is zero, which can't be divided by. One
        // column is expected, centred at 612 / 2 = 306.
        QTest::newRow("zero width") << 612.0 << 792.0 << 0.0 << 144.0 << 0.0 << 0.0 << 1 << 5
                                    << 306.0 << 36.0;
        // Nothing but waste: the counts stop at the spin boxes' maximum.
        QTest::newRow("zero size with waste") << 612.0 << 792.0 << 0.0 << 0.0 << 0.5 << 0.5
                                              << 99 << 99 << 257.0 << 347.0;
    }

    // Each proposal is compared with its row, then checked against the ranges derived from the
    // same quantities.
    void quantities()
    {
        QFETCH(double, W);
        QFETCH(double, H);
        QFETCH(double, w);
        QFETCH(double, h);
        QFETCH(double, xw);
        QFETCH(double, yw);
        const LayoutQuantities q = layoutQuantities(W, H, w, h, xw, yw);
        const LayoutValues v = proposedOneLayout(q);
        QTEST(v.nx, "across");
        QTEST(v.ny, "down");
        QTEST(v.x0, "x0");
        QTEST(v.y0, "y0");
        // The step between labels is the label plus waste on both sides, so neighbouring waste
        // areas touch without overlapping.
        QCOMPARE(v.dx, w + 2 * xw);
        QCOMPARE(v.dy, h + 2 * yw);
        const LayoutRanges r = layoutRanges(q);
        // A maximum below its minimum would leave no valid value. The too wide row is the one that
        // strains this, as its label exceeds the page.
        QVERIFY(r.nxMax >= r.nxMin && r.x0Max >= r.x0Min && r.dxMax >= r.dxMin);
        QVERIFY(r.nxMax <= kMaxLayoutCount && r.nyMax <= kMaxLayoutCount);
    }

    void ranges()
    {
        // The width with waste is 700 + 2 * 3 = 706 on a page of 612, so the horizontal ranges
        // collapse to single values. The vertical ones stay normal: the pitch is 148 and 792 / 148
        // allows 5 rows.
        const LayoutRanges r = layoutRanges(layoutQuantities(612, 792, 700, 144, 3, 2));
        QCOMPARE(r.nxMin, 1);
        QCOMPARE(r.nxMax, 1);
        QCOMPARE(r.x0Min, 3.0);
        QCOMPARE(r.x0Max, 3.0); // room below the lower end shrinks to it
        QCOMPARE(r.dxMin, 706.0);
        QCOMPARE(r.dxMax, 706.0);
        QCOMPARE(r.y0Min, 2.0);
        // The last possible origin leaves room for the label and its waste on both sides, here
        // 644.
        QCOMPARE(r.y0Max, 792.0 - 144 - 4);
        QCOMPARE(r.nyMax, 5);
    }

    void twoLayouts()
    {
        LayoutValues a, b;
        // The 5 rows are dealt out alternately, 3 to the first layout and 2 to the second. Each
        // steps by two label heights, 288, and the second starts one label lower at 36 + 144 =
        // 180. Rows land at 36, 324 and 612, then at 180 and 468.
        proposedTwoLayouts(layoutQuantities(612, 792, 252, 144, 0, 0), &a, &b);
        QCOMPARE(a.nx, 2);
        QCOMPARE(a.ny, 3);
        QCOMPARE(a.y0, 36.0);
        QCOMPARE(a.dy, 288.0);
        QCOMPARE(b.nx, 2);
        QCOMPARE(b.ny, 2);
        QCOMPARE(b.y0, 180.0);
        QCOMPARE(b.dy, 288.0);
        QCOMPARE(a.x0, 54.0);
        QCOMPARE(b.x0, 54.0);

        // A single row: each layout keeps one (the range's minimum).
        proposedTwoLayouts(layoutQuantities(612, 200, 252, 144, 0, 0), &a, &b);
        QCOMPARE(a.ny, 1);
        QCOMPARE(b.ny, 1);
    }

    void itemSize_data()
    {
        QTest::addColumn<QVariantMap>("fields");
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("xw");
        QTest::addColumn<double>("yw");
        QVariantMap f = rectFields();
        QTest::newRow("rect") << f << 252.0 << 144.0 << 1.0 << 2.0;
        // The rect fields stay in the map, so reading the wrong shape's fields would show up as
        // 252 by 144.
        f = withShape(rectFields(), "shape.round");
        // Round and CD shapes give a radius, so the expected size is twice the field: 10 becomes
        // 20.
        f.insert("round.r", 10.0);
        f.insert("round.waste", 1.0);
        QTest::newRow("round") << f << 20.0 << 20.0 << 2.0 << 2.0;
        f = withShape(rectFields(), "shape.ellipse");
        f.insert("ellipse.w", 80.0);
        f.insert("ellipse.h", 40.0);
        f.insert("ellipse.waste", 1.5);
        QTest::newRow("ellipse") << f << 80.0 << 40.0 << 1.5 << 1.5;
        f = withShape(rectFields(), "shape.cd");
        f.insert("cd.r1", 50.0);
        // Only the height is clipped, to 70. The width keeps the full diameter of 2 * 50 = 100.
        f.insert("cd.yClip", 70.0);
        f.insert("cd.waste", 3.0);
        QTest::newRow("cd clip height only") << f << 100.0 << 70.0 << 3.0 << 3.0;
        // A clip of zero means no clipping rather than a height of zero, so the height returns to
        // the diameter of 100.
        f.insert("cd.yClip", 0.0);
        QTest::newRow("cd no clip") << f << 100.0 << 100.0 << 3.0 << 3.0;
    }

    void itemSize()
    {
        QFETCH(QVariantMap, fields);
        QTEST(designerItemWidth(fields), "w");
        QTEST(designerItemHeight(fields), "h");
        QTEST(designerItemXWaste(fields), "xw");
        QTEST(designerItemYWaste(fields), "yw");
    }

    void buildRect()
    {
        const model::Template t = buildDesignerTemplate(rectFields(), Units::pt());
        QCOMPARE(t.brand(), QString("Acme"));
        QCOMPARE(t.part(), QString("R1"));
        QCOMPARE(t.description(), QString("Rects"));
        QCOMPARE(t.paperId(), model::Db::lookupPaperIdFromName("US Letter"));
        QVERIFY(t.isUserDefined());
        QVERIFY(t.fileName().isEmpty());
        auto *frame = dynamic_cast<const model::FrameRect *>(t.frame());
        // The cast gives null for another frame type, and QVERIFY then returns from the test
        // before the pointer is used.
        QVERIFY(frame);
        QCOMPARE(frame->id(), QString("0"));
        QCOMPARE(frame->w().pt(), 252.0);
        QCOMPARE(frame->r().pt(), 5.0);
        QCOMPARE(frame->yWaste().pt(), 2.0);
        // The margin fields, 9 and 8, turn into a single margin markup on the frame.
        QCOMPARE(frame->markups().size(), size_t(1));
        auto *margin = dynamic_cast<const model::MarkupMargin *>(frame->markups().front().get());
        QVERIFY(margin);
        QCOMPARE(margin->xSize().pt(), 9.0);
        QCOMPARE(margin->ySize().pt(), 8.0);
        QCOMPARE(frame->layouts().size(), size_t(1));
        QCOMPARE(frame->nLabels(), 10);

        // Lengths are read in the unit given.
        const model::Template inches = buildDesignerTemplate(rectFields(), Units::in());
        // The same 252 read as inches is 252 * 72 = 18144 points.
        QCOMPARE(inches.frame()->w().pt(), 252.0 * 72);
    }

    void buildLayouts()
    {
        QVariantMap f = rectFields();
        f.insert("nLayouts.one", false);
        f.insert("nLayouts.two", true);
        model::Template t = buildDesignerTemplate(f, Units::pt());
        QCOMPARE(t.frame()->layouts().size(), size_t(2));
        // 2 * 3 + 2 * 2 = 10, the same total as the single grid, so the layout count above is what
        // tells the two cases apart.
        QCOMPARE(t.frame()->nLabels(), 10);
        QCOMPARE(t.frame()->layouts().back().y0().pt(), 180.0);

        // "Roll" shows only the one-layout page: its fields count.
        f.insert("pageSize.pageSize", templateDesignerRollText());
        // The two-layout flags are still set for this build, so the page size alone must bring it
        // back to one layout. The catcher lives until the function returns and so spans the
        // remaining builds too.
        orvo::test::MessageCatcher catcher;
        t = buildDesignerTemplate(f, Units::pt());
        QCOMPARE(t.frame()->layouts().size(), size_t(1));

        // "Other" names no paper.
        f.insert("pageSize.pageSize", templateDesignerOtherText());
        QVERIFY(buildDesignerTemplate(f, Units::pt()).paperId().isEmpty());
    }

    void buildContinuous()
    {
        QVariantMap f = withShape(rectFields(), "shape.continuous");
        f.insert("continuous.w", 62.0);
        f.insert("continuous.rollW", 70.0);
        f.insert("continuous.hMin", 25.0);
        f.insert("continuous.hMax", 1000.0);
        f.insert("continuous.hDefault", 100.0);
        f.insert("continuous.xMargin", 1.5);
        f.insert("continuous.yMargin", 3.0);
        const model::Template t = buildDesignerTemplate(f, Units::mm());
        // The page size field still says US Letter. The continuous shape overrides it and makes
        // the template a roll, with the page width taken from continuous.w.
        QCOMPARE(t.paperId(), QString("roll"));
        QVERIFY(t.isRoll());
        // Converting between millimetres and points can round, so these lengths are compared
        // within a tolerance.
        QVERIFY(qAbs(t.pageWidth().mm() - 62) < 1e-9);
        QVERIFY(qAbs(t.rollWidth().mm() - 70) < 1e-9);
        auto *frame = dynamic_cast<const model::FrameContinuous *>(t.frame());
        QVERIFY(frame);
        QVERIFY(qAbs(frame->hMax().mm() - 1000) < 1e-9);
        QCOMPARE(frame->layouts().size(), size_t(1));
        const model::Layout &l = frame->layouts().front();
        // The oneLayout fields in the map ask for 2 by 5 at 54, and none of that may leak in: a
        // tape has one label at the origin.
        QCOMPARE(l.nx(), 1);
        QCOMPARE(l.ny(), 1);
        QCOMPARE(l.x0().pt(), 0.0);
        QCOMPARE(l.dy().pt(), 0.0);
    }

    // The numbers are the wizard's page ids, so renumbering pages means updating these rows. Shape
    // page 3 branches to 4, 5, 6, 7 or 9.
    void navigation_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<QVariantMap>("fields");
        QTest::addColumn<bool>("copyIsPath");
        QTest::addColumn<int>("next");
        const QVariantMap f = rectFields();
        QTest::newRow("intro") << 0 << f << false << 1;
        QTest::newRow("intro after path copy") << 0 << f << true << 8;
        QTest::newRow("name") << 1 << f << false << 2;
        QTest::newRow("page size") << 2 << f << false << 3;
        QTest::newRow("shape rect") << 3 << f << false << 4;
        QTest::newRow("shape round") << 3 << withShape(f, "shape.round") << false << 5;
        QTest::newRow("shape ellipse") << 3 << withShape(f, "shape.ellipse") << false << 6;
        QTest::newRow("shape cd") << 3 << withShape(f, "shape.cd") << false << 7;
        QTest::newRow("shape continuous") << 3 << withShape(f, "shape.continuous") << false << 9;
        QTest::newRow("size to count") << 5 << f << false << 10;
        QVariantMap roll = f;
        roll.insert("pageSize.pageSize", templateDesignerRollText());
        // A roll goes straight to the one-layout page 11 and skips page 10, where the number of
        // layouts is chosen.
        QTest::newRow("size on roll") << 7 << roll << false << 11;
        QTest::newRow("path") << 8 << f << false << 0;
        // The continuous page skips all layout pages and goes directly to 13.
        QTest::newRow("continuous") << 9 << f << false << 13;
        QTest::newRow("one layout") << 10 << f << false << 11;
        QVariantMap two = f;
        // Clearing nLayouts.one is enough to pick page 12; nLayouts.two isn't in the map at all.
        two.insert("nLayouts.one", false);
        QTest::newRow("two layouts") << 10 << two << false << 12;
        QTest::newRow("from one") << 11 << f << false << 13;
        QTest::newRow("from two") << 12 << f << false << 13;
        // QWizard reads -1 as no next page, which makes 13 the last one. An id that isn't known
        // ends the same way.
        QTest::newRow("apply") << 13 << f << false << -1;
        QTest::newRow("unknown") << 42 << f << false << -1;
    }

    void navigation()
    {
        QFETCH(int, current);
        QFETCH(QVariantMap, fields);
        QFETCH(bool, copyIsPath);
        QTEST(templateDesignerNextId(current, fields, copyIsPath), "next");
    }

    void nameState_data()
    {
        QTest::addColumn<QString>("brand");
        QTest::addColumn<QString>("part");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<bool>("warned");
        // A missing brand or part blocks the page silently; only a clash with a built-in product
        // also shows a warning.
        QTest::newRow("empty part") << "Acme" << "" << false << false;
        QTest::newRow("empty brand") << "" << "1" << false << false;
        QTest::newRow("new") << "Acme" << "1" << true << false;
        QTest::newRow("built-in") << "Avery" << "5160" << false << true;
        QTest::newRow("built-in copy") << "Avery" << "5160 (Copy)" << true << false;
    }

    void nameState()
    {
        QFETCH(QString, brand);
        QFETCH(QString, part);
        const NamePageState s = templateDesignerNameState(brand, part);
        QTEST(s.complete, "complete");
        QTEST(!s.warning.isEmpty(), "warned");
        if (!s.warning.isEmpty())
            QCOMPARE(s.warning, QString("<b style='color:red'>Brand and part number match an "
                                        "existing built-in product template!</b>"));
    }

    void continuousCompletion_data()
    {
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("hMin");
        QTest::addColumn<double>("hMax");
        QTest::addColumn<double>("hDefault");
        QTest::addColumn<bool>("complete");
        QTest::newRow("defaults") << 62.0 << 25.0 << 1000.0 << 100.0 << true;
        // The default may exceed the maximum, 100 against 50, and the page still counts as
        // complete. The minimum is what gets checked, against both the default and the maximum.
        QTest::newRow("default above max") << 62.0 << 25.0 << 50.0 << 100.0 << true;
        QTest::newRow("min above default") << 62.0 << 120.0 << 1000.0 << 100.0 << false;
        // The minimum of 60 is below the default of 100, so only the maximum of 50 can reject this
        // row.
        QTest::newRow("min above max") << 62.0 << 60.0 << 50.0 << 100.0 << false;
        QTest::newRow("no width") << 0.0 << 25.0 << 1000.0 << 100.0 << false;
    }

    void continuousCompletion()
    {
        QFETCH(double, w);
        QFETCH(double, hMin);
        QFETCH(double, hMax);
        QFETCH(double, hDefault);
        QTEST(continuousTapeComplete(w, hMin, hMax, hDefault), "complete");
    }
};

// The Q_OBJECT class is defined in this source file, so the moc output has to be included below
// it.
ORVO_TEST_MAIN(TestTemplateDesignerLogic)
#include "tst_template_designer_logic.moc"
