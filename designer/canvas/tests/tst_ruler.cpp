// Rulers: tick choice, value texts, tick positions and the repaint rules.

#include "canvas/RulerWidget.h"
#include "tests/support/TestMain.h"

using namespace vestra;

namespace {

// Counts paint events of one widget.
class PaintCounter : public QObject
{
public:
    int count = 0;
    // Returning false lets the event go on to the ruler, so counting doesn't stop it from
    // painting; returning true would swallow the paint.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

} // namespace

// Checks the static helpers of RulerWidget (step choice, value text, tick list) with plain numbers
// first, then a real widget for size, repaint count and painted pixels.
class TestRuler : public QObject
{
    Q_OBJECT

private slots:
    // The expected steps are in points, rounded to two decimals. For "mm, 1", 50 mm * 2.834646
    // gives 141.73 and 10 mm gives 28.35; for "in, 8", 72 / 8 gives 9 and 72 / 16 gives 4.5. As
    // the scale falls the steps grow, so that labels keep their distance on screen.
    void tickConfig_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("major");
        QTest::addColumn<double>("minor");
        QTest::newRow("mm, 1") << "mm" << 1.0 << 141.73 << 28.35;
        QTest::newRow("in, 1") << "in" << 1.0 << 72.0 << 18.0;
        QTest::newRow("mm, 0.1") << "mm" << 0.1 << 566.93 << 141.73;
        QTest::newRow("in, 0.1") << "in" << 0.1 << 288.0 << 72.0;
        QTest::newRow("in, 8") << "in" << 8.0 << 9.0 << 4.5;
        QTest::newRow("pt counts as mm") << "pt" << 10.0 << 14.17 << 2.83;
    }

    void tickConfig()
    {
        QFETCH(QString, units);
        QFETCH(double, scale);
        QFETCH(double, major);
        QFETCH(double, minor);
        const RulerWidget::TickConfig c = RulerWidget::chooseTickConfig(units, scale);
        // QCOMPARE on doubles allows only a tiny relative difference, so the exact 141.7323 must
        // be rounded to match the 141.73 of the table.
        QCOMPARE(std::round(c.majorStep * 100) / 100, major);
        QCOMPARE(std::round(c.minorStep * 100) / 100, minor);
    }

    void values_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<double>("points");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << "mm" << 0.0 << "0";
        QTest::newRow("-50 mm") << "mm" << -50 * 2.834645669291339 << "-50";
        QTest::newRow("1/8 in") << "in" << 9.0 << "0.125";
        QTest::newRow("3/8 in") << "in" << 27.0 << "0.375";
        QTest::newRow("1 in") << "in" << 72.0 << "1";
        QTest::newRow("points") << "pt" << 12.5 << "12.5";
        // 1 / 2.834646 is 0.35278, so the text is rounded to three decimals; trailing zeros are
        // dropped, as the "0.125" and "1" rows show.
        QTest::newRow("three digits") << "mm" << 1.0 << "0.353";
    }

    void values()
    {
        QFETCH(QString, units);
        QFETCH(double, points);
        QFETCH(QString, text);
        QCOMPARE(RulerWidget::formatValue(units, points), text);
    }

    void tickPositions()
    {
        // Millimetres at scale 1, label origin 200 px: majors at -50 and 0 mm,
        // the origin exactly 0 eight minor steps after the first tick.
        const auto config = RulerWidget::chooseTickConfig("mm", 1);
        const auto ticks = RulerWidget::ticks(config, 1, 200, 0, 300);
        QStringList majors;
        for (const auto &t : ticks) {
            if (t.major)
                majors << RulerWidget::formatValue("mm", t.position) + "@" + QString::number(t.pixel);
        }
        // -50 mm is -141.73 points, and 200 - 141.73 = 58.27 rounds to pixel 58. The next major,
        // 50 mm, would fall at pixel 342, past the 300 px strip.
        QCOMPARE(majors, (QStringList{"-50@58", "0@200"}));
        // Here -8 * 28.35 + 200 is about -27, so the first tick lies just left of the visible
        // strip.
        QCOMPARE(ticks.first().pixel, int(std::round(-8 * config.minorStep + 200)));
        QVERIFY(ticks.last().position <= (300 - 200) + config.minorStep / 2);

        // Inches at scale 8, scrolled by 100 px with the origin at 100 px.
        const auto in = RulerWidget::chooseTickConfig("in", 8);
        QStringList labels;
        for (const auto &t : RulerWidget::ticks(in, 8, 100, 100, 300)) {
            if (t.major)
                labels << RulerWidget::formatValue("in", t.position);
        }
        QCOMPARE(labels.mid(0, 4), (QStringList{"0", "0.125", "0.25", "0.375"}));
        // A scale of 0 must give an empty list, since no step can be turned into a pixel distance.
        QVERIFY(RulerWidget::ticks(in, 0, 0, 0, 300).isEmpty());
    }

    void widgetShapes()
    {
        RulerWidget h(RulerWidget::Horizontal);
        RulerWidget v(Qt::Vertical);
        QCOMPARE(h.height(), 20);
        QCOMPARE(h.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(v.width(), 20);
        QCOMPARE(v.orientation(), RulerWidget::Vertical);
        QCOMPARE(v.sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(h.units(), QString("mm"));
    }

    void repaints()
    {
        RulerWidget ruler(RulerWidget::Horizontal);
        ruler.resize(300, 20);
        ruler.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ruler));
        PaintCounter counter;
        ruler.installEventFilter(&counter);
        // Paints from showing the window have to be handled before the counter is reset, or they
        // would be counted as repaints caused by the setters below.
        QCoreApplication::processEvents();
        counter.count = 0;

        // A change of 1e-14 counts as no change, and the other two setters pass values that must
        // not trigger a paint either.
        ruler.setScale(1.0 + 1e-14);
        ruler.setLabelOriginPixels(0.0);
        ruler.setScrollValue(0);
        QCoreApplication::processEvents();
        QCOMPARE(counter.count, 0);

        ruler.setScale(2.0);
        // Qt delays paints and joins those requested together, so each setter is followed by its
        // own wait; two setters in a row could give a single paint.
        QTRY_COMPARE(counter.count, 1);
        ruler.setUnits("in");
        QTRY_COMPARE(counter.count, 2);
    }

    void pixels()
    {
        RulerWidget ruler(RulerWidget::Horizontal);
        ruler.resize(300, 20);
        ruler.setLabelOriginPixels(100);
        QImage image = ruler.grab().toImage();
        const QColor window = ruler.palette().color(QPalette::Window);
        const QColor dark = ruler.palette().color(QPalette::Dark);
        QCOMPARE(image.pixel(150, 19), dark.rgb()); // edge line
        QCOMPARE(image.pixel(100, 10), ruler.palette().color(QPalette::Text).rgb()); // major at 0
        // One pixel beside the major tick the background shows again, so the line is one pixel
        // wide on that side.
        QCOMPARE(image.pixel(101, 12), window.rgb());

        // With scale 0 the ruler paints only its background: both the edge line and the tick
        // checked above must be gone.
        ruler.setScale(0);
        image = ruler.grab().toImage();
        QCOMPARE(image.pixel(150, 19), window.rgb());
        QCOMPARE(image.pixel(100, 10), window.rgb());
        image.save(QStringLiteral(ORVO_BINARY_DIR "/canvas-ruler-zero.png"));
    }
};

ORVO_TEST_MAIN(TestRuler)
#include "tst_ruler.moc"
