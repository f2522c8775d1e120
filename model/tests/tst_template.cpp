/*
 * Tests Template as a value: what makes two templates equal, how copies treat the frame, when two
 * count as similar, and how page height and paper description come about. It also covers templates
 * derived from a registered base and the generic ones made from a paper alone. QtTest runs
 * initTestCase before the other slots, and it registers the papers in Db that later slots refer to
 * by ID. Db is shared by all slots, so an ID or a brand and part registered in one is visible to
 * those that follow.
 */
#include "model/Db.h"
#include "model/FrameContinuous.h"
#include "model/FrameEllipse.h"
#include "model/FrameRect.h"
#include "model/GenericTemplate.h"
#include "model/Template.h"
#include "tests/support/MessageCatcher.h"
#include "tests/support/TestMain.h"

using namespace vestra::model;

namespace {

Distance pt(double v) { return Distance::pt(v); }

std::unique_ptr<FrameRect> rectFrame(double w, double h)
{
    auto f = std::make_unique<FrameRect>(pt(w), pt(h), pt(0), pt(0), pt(0), "0");
    f->addLayout(Layout(2, 5, pt(10), pt(20), pt(w + 5), pt(h + 5)));
    return f;
}

// Fixes brand, paper and page size so that templates differ only by part; the name becomes "Acme "
// plus the part. There is no frame until the caller adds one, and several slots use it that way on
// purpose.
Template letterTemplate(const QString &part)
{
    return Template("Acme", part, "labels", "test-letter", pt(612), pt(792), pt(0));
}

} // namespace

class TestTemplate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The region string decides the size flags checked in sizeFlags: "na" makes a US size,
        // "iso" an ISO size. The third paper is an envelope and serves the generic envelope
        // template.
        Db::registerPaper(Paper("test-letter", "Test Letter", pt(612), pt(792), "na", Paper::SHEET));
        Db::registerPaper(Paper("test-a4", "Test A4", Distance(210, Units::MM),
                                Distance(297, Units::MM), "iso", Paper::SHEET));
        Db::registerPaper(Paper("test-dl", "Test DL", Distance(220, Units::MM),
                                Distance(110, Units::MM), "iso", Paper::ENVELOPE));
    }

    void identity()
    {
        QVERIFY(Template().isNull());
        QVERIFY(Template().name().isEmpty());
        QVERIFY(!Template().frame());
        // A brand without a part is not enough for a template to count as set.
        QVERIFY(Template("Acme", "", "", "other", pt(1), pt(1), pt(0)).isNull());

        const Template a("Acme", "5160", "address labels", "test-letter", pt(612), pt(792), pt(0));
        QCOMPARE(a.name(), QString("Acme 5160"));
        QVERIFY(!a.isNull());
        // Equality looks at brand and part only: description, paper and page size all differ here.
        // The next check shows that case matters.
        const Template b("Acme", "5160", "other text", "test-a4", pt(1), pt(2), pt(0));
        QVERIFY(a == b);
        QVERIFY(a != Template("acme", "5160", "", "", pt(0), pt(0), pt(0)));

        // The paper ID "roll" is matched exactly, in lower case.
        QVERIFY(Template("A", "1", "", "roll", pt(0), pt(0), pt(0)).isRoll());
        QVERIFY(!Template("A", "1", "", "Roll", pt(0), pt(0), pt(0)).isRoll());
    }

    void sizeFlags_data()
    {
        QTest::addColumn<QString>("paperId");
        QTest::addColumn<bool>("iso");
        QTest::addColumn<bool>("us");
        QTest::newRow("us paper") << "test-letter" << false << true;
        QTest::newRow("iso paper") << "test-a4" << true << false;
        // The flags come from the registered paper, not from the look of the ID: "A4" in the text
        // does not make it ISO.
        QTest::newRow("unknown paper") << "A4-not-registered" << false << false;
    }

    void sizeFlags()
    {
        QFETCH(QString, paperId);
        QFETCH(bool, iso);
        QFETCH(bool, us);
        const Template t("Acme", "1", "", paperId, pt(10), pt(10), pt(0));
        QCOMPARE(t.isSizeIso(), iso);
        QCOMPARE(t.isSizeUs(), us);
        QCOMPARE(t.isSizeOther(), !iso && !us);
        // The flags travel with copies.
        const Template copy = t;
        QCOMPARE(copy.isSizeIso(), iso);
        QCOMPARE(copy.isSizeUs(), us);
    }

    void framesAreCopiedNotShared()
    {
        Template framed = letterTemplate("1");
        // The frame passed in is a temporary that is destroyed at the end of this statement, so
        // addFrame has to keep its own copy.
        framed.addFrame(*rectFrame(100, 50));
        framed.addCategory("label");
        // A repeated category is kept twice, not merged.
        framed.addCategory("label");
        QCOMPARE(framed.categories(), QStringList({"label", "label"}));
        QVERIFY(framed.hasCategory("label"));
        QVERIFY(!framed.hasCategory("Label"));

        const Template copy(framed);
        QVERIFY(copy.frame());
        QVERIFY(copy.frame() != framed.frame());
        QCOMPARE(copy.frame()->nLabels(), 10);
        // The only frame has ID "0", yet asking for "7" returns it too.
        QCOMPARE(copy.frame("7"), copy.frame());
        QCOMPARE(copy.categories(), framed.categories());

        // Copy-constructing and assigning from a frameless template both give
        // no frame; the target's old frame must not survive under a new name.
        const Template frameless = letterTemplate("2");
        QVERIFY(!Template(frameless).frame());
        Template target = framed;
        target = frameless;
        QVERIFY(!target.frame());
        QCOMPARE(target.name(), QString("Acme 2"));
        QVERIFY(target.categories().isEmpty());

        target = framed;
        QVERIFY(target.frame());
        const Frame *before = target.frame();
        Template &self = target;
        // Self-assignment must leave the frame object in place. An operator that dropped the old
        // frame before copying would have nothing left to copy from.
        target = self;
        QCOMPARE(target.frame(), before);

        // addFrame replaces, setH only for continuous frames.
        target.addFrame(FrameEllipse(pt(30), pt(20), pt(0), "0"));
        QVERIFY(dynamic_cast<const FrameEllipse *>(target.frame()));
        QVERIFY(!target.setH(pt(40)));
        // A template without any frame also refuses a height, by returning false.
        QVERIFY(!letterTemplate("3").setH(pt(40)));
    }

    void similarity()
    {
        Template one = letterTemplate("1");
        const auto a = rectFrame(100, 50);
        one.addFrame(*a);

        Template two = letterTemplate("2");
        // A width of 100.4 against 100 points, and a pitch of 105.4 against 105, still count as
        // the same.
        const auto b = rectFrame(100.4, 50);
        // The extra layout makes the comparison one-sided. Each layout of the left template needs
        // a match in the right one: the single layout of "one" finds it, the second layout of
        // "two" does not.
        b->addLayout(Layout(1, 1, pt(0), pt(700), pt(0), pt(0)));
        two.addFrame(*b);

        QVERIFY(one.isSimilarTo(two));
        QVERIFY(!two.isSimilarTo(one)); // the second layout matches nothing

        // Page size and frame equal those of "one"; the different paper ID alone rules out
        // similarity.
        Template otherPaper("Acme", "3", "", "test-a4", pt(612), pt(792), pt(0));
        otherPaper.addFrame(*a);
        QVERIFY(!one.isSimilarTo(otherPaper));

        Template otherShape = letterTemplate("4");
        otherShape.addFrame(FrameEllipse(pt(100), pt(50), pt(0), "0"));
        QVERIFY(!one.isSimilarTo(otherShape));

        // Templates without a frame compare as not similar, never crash.
        const Template frameless = letterTemplate("5");
        QVERIFY(!frameless.isSimilarTo(one));
        QVERIFY(!one.isSimilarTo(frameless));
        QVERIFY(!frameless.isSimilarTo(letterTemplate("6")));
    }

    void continuousHeight()
    {
        // The page height given is 0, and pageHeight reports the frame's height instead: first the
        // default of 100, then the 250 set through setH, which lies between the limits 10 and
        // 1000.
        Template tape("Acme", "62", "tape", "roll", pt(176), pt(0), pt(176));
        tape.addFrame(FrameContinuous(pt(176), pt(10), pt(1000), pt(100), "0"));
        QCOMPARE(tape.pageHeight(), pt(100));
        QVERIFY(tape.setH(pt(250)));
        QCOMPARE(tape.pageHeight(), pt(250));

        // This tape stays at 100 while the first is now at 250. The chosen height must not make
        // two tapes of the same kind differ.
        Template same("Acme", "62b", "tape", "roll", pt(176), pt(0), pt(176));
        same.addFrame(FrameContinuous(pt(176), pt(10), pt(1000), pt(100), "0"));
        QVERIFY(tape.isSimilarTo(same)); // stored page heights, both 0
    }

    void paperDescription()
    {
        const Template known = letterTemplate("1");
        QCOMPARE(known.paperDescription(Units::mm()), QString("Test Letter"));

        // For the ID "other" the text is built from the page size in the requested units: 4.25
        // inches is 4¹/₄, or 4.25 x 25.4 = 107.95 mm. A registered paper gives its name whatever
        // the units.
        const Template other("Acme", "1", "", "other", Distance(4.25, Units::IN),
                             Distance(2, Units::IN), pt(0));
        QCOMPARE(other.paperDescription(Units::in()), QString("4¹/₄ x 2 inches"));
        QCOMPARE(other.paperDescription(Units::mm()), QString("107.95 x 50.8 mm"));

        orvo::test::MessageCatcher catcher;
        const Template unknown("Acme", "1", "", "no-such-paper", pt(1), pt(1), pt(0));
        QCOMPARE(unknown.paperDescription(Units::mm()), QString());
        // The double space arises because the message text ends in a blank and qWarning-style
        // streaming adds another between items.
        QCOMPARE(catcher.warnings(), QStringList({"Unknown paper ID:  \"no-such-paper\""}));
    }

    void fromEquiv()
    {
        Template base("Acme", "100", "base product", "test-letter", pt(612), pt(792), pt(0),
                      "/x/acme-templates.xml");
        base.addFrame(*rectFrame(100, 50));
        base.addCategory("label");
        base.setProductUrl("https://example.com/100");
        // The base has to be in Db before fromEquiv is called, as it is looked up there by brand
        // and part. The result takes over frame, categories, description, file name and URL; only
        // the part is new.
        Db::registerTemplate(base);

        const Template eq = Template::fromEquiv("Acme", "200", "100");
        QCOMPARE(eq.name(), QString("Acme 200"));
        QCOMPARE(eq.part(), QString("200"));
        QCOMPARE(eq.equivPart(), QString("100"));
        QCOMPARE(eq.description(), QString("base product"));
        QCOMPARE(eq.fileName(), QString("/x/acme-templates.xml"));
        QCOMPARE(eq.productUrl(), QString("https://example.com/100"));
        QCOMPARE(eq.categories(), QStringList({"label"}));
        QVERIFY(eq.frame());
        QVERIFY(eq.isSizeUs());

        orvo::test::MessageCatcher catcher;
        // Without a registered base the result is a null template and a warning, not a template
        // with a name and no frame.
        QVERIFY(Template::fromEquiv("Acme", "300", "999").isNull());
        QCOMPARE(catcher.warnings(),
                 QStringList({"Error: cannot create equivalent template for  \"Acme\" ,  \"999\" "
                              ". Forward references not supported."}));
    }

    void generic_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QSizeF>("label");
        QTest::addColumn<QList<QPointF>>("origins");
        QTest::addColumn<QStringList>("categories");
        const QStringList sheet = {"label", "rectangle-label", "card"};
        QTest::newRow("full") << 0 << "test-letter-1x1" << "Test Letter full-page labels"
                              << QSizeF(612, 792) << QList<QPointF>{{0, 0}} << sheet;
        // Sizes and origins are in points. 1x2 means one across and two down, so the height is 792
        // / 2 = 396; 2x1 halves the width to 306.
        QTest::newRow("half 1x2") << 1 << "test-letter-1x2" << "Test Letter half-page labels"
                                  << QSizeF(612, 396) << QList<QPointF>{{0, 0}, {0, 396}}
                                  << sheet;
        QTest::newRow("half 2x1") << 2 << "test-letter-2x1" << "Test Letter half-page labels"
                                  << QSizeF(306, 792) << QList<QPointF>{{0, 0}, {306, 0}}
                                  << sheet;
        // Origins run across first, then down; the comparison depends on this order.
        QTest::newRow("quarter") << 3 << "test-letter-2x2" << "Test Letter quarter-page labels"
                                 << QSizeF(306, 396)
                                 << QList<QPointF>{{0, 0}, {306, 0}, {0, 396}, {306, 396}}
                                 << sheet;
        // The expected size goes through the same millimetre conversion as the paper, because 220
        // mm is no round number of points.
        QTest::newRow("envelope") << 4 << "test-dl-ENV" << "Test DL envelope"
                                  << QSizeF(Distance(220, Units::MM).pt(),
                                            Distance(110, Units::MM).pt())
                                  << QList<QPointF>{{0, 0}} << QStringList({"mail"});
    }

    void generic()
    {
        QFETCH(int, kind);
        QFETCH(QString, part);
        QFETCH(QString, description);
        QFETCH(QSizeF, label);
        QFETCH(QList<QPointF>, origins);
        QFETCH(QStringList, categories);
        const Paper letter = Db::lookupPaperFromId("test-letter");
        const Paper dl = Db::lookupPaperFromId("test-dl");
        Template t;
        switch (kind) {
        case 0: t = GenericTemplate::fullPage(letter); break;
        case 1: t = GenericTemplate::halfPage1x2(letter); break;
        case 2: t = GenericTemplate::halfPage2x1(letter); break;
        case 3: t = GenericTemplate::quarterPage2x2(letter); break;
        default: t = GenericTemplate::envelope(dl); break;
        }
        QCOMPARE(t.brand(), QString("Generic"));
        QCOMPARE(t.part(), part);
        QCOMPARE(t.name(), "Generic " + part);
        QCOMPARE(t.description(), description);
        QCOMPARE(t.paperId(), kind == 4 ? QString("test-dl") : QString("test-letter"));
        QCOMPARE(t.rollWidth(), pt(0));
        QVERIFY(!t.isUserDefined());
        QVERIFY(t.fileName().isEmpty());
        QCOMPARE(t.categories(), categories);
        const auto *frame = dynamic_cast<const FrameRect *>(t.frame());
        // QVERIFY leaves the slot on failure, so the frame is not null in the lines below.
        QVERIFY(frame);
        QCOMPARE(frame->id(), QString("0"));
        QCOMPARE(QSizeF(frame->w().pt(), frame->h().pt()), label);
        QCOMPARE(frame->layouts().size(), size_t(1));
        QList<QPointF> got;
        for (const Point &p : frame->getOrigins())
            got << QPointF(p.x().pt(), p.y().pt());
        QCOMPARE(got, origins);
    }

    void debugText()
    {
        Template t("Acme", "1", "d", "other", pt(10), pt(20), pt(0));
        QString text;
        // The temporary QDebug is destroyed at the end of this statement, which completes the text
        // before it is read. It leaves a trailing blank, hence trimmed().
        QDebug(&text) << t;
        QCOMPARE(text.trimmed(), QString("Template{ \"Acme\",\"1\",\"d\",\"other\",10pt,20pt,0pt,"
                               "false,false,true,false,, }"));
    }
};

ORVO_TEST_MAIN(TestTemplate)
#include "tst_template.moc"
