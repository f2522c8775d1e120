/*
 * Checks how a text object measures, shrinks, places and paints its text, in the editor and in
 * print. The tests build an object, paint it into a transparent image and then compare whole
 * images or look at where the ink lies. Expected pictures come from a second, simpler object or
 * from Qt's own font metrics, so no reference images are needed. Objects sit at the origin and are
 * painted unscaled, which lets box sizes in points be read directly as pixel coordinates.
 */
#include "model/ModelTextObject.h"
#include "model/Variables.h"
#include "merge/Record.h"
#include "tests/support/PaintRecorder.h"
#include "tests/support/TestMain.h"

#include <QFontMetricsF>
#include <QImage>
#include <QElapsedTimer>
#include <QPainter>
#include <QSignalSpy>
#include <QTextLayout>

using namespace vestra;
using namespace vestra::model;

namespace {

Distance pt(double v)
{
    return Distance::pt(v);
}

// The caller owns the returned object; the tests put it in a unique_ptr at once. Everything not
// passed in is fixed here: black, normal weight, left aligned, word wrap, line spacing 1.0.
ModelTextObject *makeText(const QString &text, double w, double h, double size = 10,
                          Qt::Alignment vAlign = Qt::AlignTop, bool autoShrink = false)
{
    return new ModelTextObject(pt(0), pt(0), pt(w), pt(h), false, text, "Sans", size,
                               QFont::Normal, false, false, ColorNode(QColor(Qt::black)),
                               Qt::AlignLeft, vAlign, QTextOption::WordWrap, 1.0, autoShrink);
}

// The default image is larger than the boxes drawn into it, so ink that spills over the right or
// bottom edge of a box still lands on a pixel and can be detected. Variables are created anew on
// each call; only the object itself can carry something from one render to the next.
QImage render(const ModelObject &object, bool inEditor, const merge::Record &record = {},
              int w = 120, int h = 60)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    Variables variables;
    object.draw(&painter, inEditor, record, variables);
    return image;
}

// Bounds of the inked pixels.
QRect inkBounds(const QImage &image)
{
    // A null rectangle united with a pixel becomes that pixel, so the result stays empty when
    // nothing was painted. Callers check isEmpty() first, since an empty rectangle would pass the
    // tests against upper limits.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

int maxAlpha(const QImage &image)
{
    int alpha = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            alpha = std::max(alpha, qAlpha(image.pixel(x, y)));
    return alpha;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot
// with the same name before it, and the names given to QFETCH must match the columns added there.
class TestObjectsText : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        ModelTextObject text;
        QCOMPARE(text.fontFamily(), QString("Sans"));
        QCOMPARE(text.fontSize(), 10.0);
        QCOMPARE(text.fontWeight(), QFont::Normal);
        QVERIFY(!text.fontItalicFlag() && !text.fontUnderlineFlag());
        QCOMPARE(text.textColorNode(), ColorNode(QColor(0, 0, 0)));
        QCOMPARE(text.textHAlign(), Qt::Alignment(Qt::AlignLeft));
        QCOMPARE(text.textVAlign(), Qt::Alignment(Qt::AlignTop));
        QCOMPARE(text.textWrapMode(), QTextOption::WordWrap);
        QCOMPARE(text.textLineSpacing(), 1.0);
        QVERIFY(!text.textAutoShrink());
        QVERIFY(text.canText());
        QCOMPARE(text.handles().size(), 8);
        QVERIFY(text.hoverPath(1).isEmpty());

        // Size 10 and empty text are the values the object already has, so setting them must not
        // emit changed. Only the move to 12 counts.
        QSignalSpy changed(&text, &ModelObject::changed);
        text.setFontSize(10);
        text.setText(QString());
        QCOMPARE(changed.count(), 0);
        text.setFontSize(12);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(text.fontSize(), 12.0);

        // The clone must own handles of its own; handles still pointing at the original would act
        // on the wrong object.
        std::unique_ptr<ModelObject> copy(text.clone());
        QCOMPARE(copy->fontSize(), 12.0);
        QCOMPARE(copy->handles().first().owner(), copy.get());
    }

    void emptyText()
    {
        std::unique_ptr<ModelTextObject> text(makeText(QString(), 100, 40));
        QFont font("Sans");
        // A pixel size rather than a point size keeps the reference layout independent of the
        // device's resolution, so one point of the model matches one unit here.
        font.setPixelSize(10);
        QTextLayout layout("Text", font);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        // The huge column count keeps the word on one line whatever its width.
        line.setNumColumns(INT_MAX);
        layout.endLayout();
        const QRectF rect = layout.boundingRect();
        // An empty object takes the natural size of the word "Text" plus a margin of 3 on each
        // side, hence 6 in both directions.
        QCOMPARE(text->naturalSize().w().pt(), rect.width() + 6);
        QCOMPARE(text->naturalSize().h().pt(), rect.height() + 6);

        // In the editor the word "Text" at half opacity; printed nothing.
        std::unique_ptr<ModelTextObject> word(makeText("Text", 100, 40));
        word->setTextColorNode(ColorNode(QColor(0, 0, 0, 127)));
        QCOMPARE(render(*text, true), render(*word, true));
        // Two blank images would also have compared equal above, so this makes sure that something
        // was painted.
        QVERIFY(maxAlpha(render(*text, true)) > 0);
        QCOMPARE(maxAlpha(render(*text, false)), 0);
    }

    void placement_data()
    {
        QTest::addColumn<int>("vAlign");
        QTest::newRow("top") << int(Qt::AlignTop);
        QTest::newRow("bottom") << int(Qt::AlignBottom);
        QTest::newRow("vcenter") << int(Qt::AlignVCenter);
    }

    // Lines 94 pt wide from x = 3, and the block placed vertically.
    void placement()
    {
        QFETCH(int, vAlign);
        std::unique_ptr<ModelTextObject> text(
            makeText("lorem ipsum dolor sit amet consectetur adipiscing elit sed do", 100, 80,
                     10, Qt::Alignment(vAlign)));
        const QRectF hover = text->hoverPath(1).boundingRect();
        QVERIFY(hover.left() >= 3);
        QVERIFY(hover.right() <= 97);
        QVERIFY(hover.height() > 20); // wrapped

        QFont font("Sans");
        font.setPixelSize(10);
        const double lineHeight = QFontMetricsF(font).height();
        // The line count depends on the installed font, so it is recovered from the hover height
        // instead of being fixed. The block is then one line spacing for each line but the last,
        // which adds only its own height.
        const double lines = std::round(hover.height() / QFontMetricsF(font).lineSpacing());
        const double blockHeight = (lines - 1) * QFontMetricsF(font).lineSpacing() + lineHeight;
        // With a box 80 high and margins of 3, the block starts at 3, ends at 77 or is centred on
        // 40. The last two allow a deviation below 1 because the block height is worked out from
        // font metrics.
        if (vAlign == Qt::AlignTop)
            QCOMPARE(hover.top(), 3.0);
        else if (vAlign == Qt::AlignBottom)
            QVERIFY(std::abs(hover.top() + blockHeight - 77) < 1.0);
        else
            QVERIFY(std::abs(hover.center().y() - 40) < 1.0);
    }

    // From any nominal size the result is the largest size on the 0.5 steps
    // below it that fits, found in few layouts even from a huge size.
    void autoShrinkFindsTheLargestFittingStep_data()
    {
        QTest::addColumn<double>("nominal");
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::newRow("small") << 14.0 << 60.0 << 20.0;
        // Steps count down from the nominal size, giving 12.8, 12.3 and so on, so the result need
        // not be a multiple of 0.5 itself.
        QTest::newRow("odd start") << 13.3 << 60.0 << 20.0;
        QTest::newRow("large") << 1000.0 << 60.0 << 20.0;
        // Going down one step at a time from here would take about two million layouts, which the
        // time limit in the test is meant to catch.
        QTest::newRow("huge") << 1000000.0 << 80.0 << 30.0;
    }

    void autoShrinkFindsTheLargestFittingStep()
    {
        QFETCH(double, nominal);
        QFETCH(double, w);
        QFETCH(double, h);
        const QString text = "A much longer line of text";
        Variables variables;
        const merge::Record record;
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<ModelTextObject> object(makeText(text, w, h, nominal, Qt::AlignTop, true));
        const double size = object->autoShrinkFontSize(record, variables);
        QVERIFY2(timer.elapsed() < 5000, "the shrink search is not bounded");
        QVERIFY(size > 1);
        QVERIFY(size < nominal);
        QCOMPARE(std::fmod(nominal - size, 0.5), 0.0);
        // It fits at that size, and not at the next step up.
        std::unique_ptr<ModelTextObject> at(makeText(text, w, h, size, Qt::AlignTop, true));
        // A nominal size that fits comes back unchanged, so getting the same size back proves the
        // fit. One step higher must come back smaller, which proves that no step was skipped.
        QCOMPARE(at->autoShrinkFontSize(record, variables), size);
        std::unique_ptr<ModelTextObject> above(makeText(text, w, h, size + 0.5, Qt::AlignTop, true));
        QVERIFY(above->autoShrinkFontSize(record, variables) < size + 0.5);
    }

    // Without a fit the first step not above 1 comes back.
    void autoShrinkFloor_data()
    {
        QTest::addColumn<double>("nominal");
        QTest::addColumn<double>("expected");
        QTest::newRow("whole") << 10.0 << 1.0;
        // 18 steps down from 10.3 give 1.3, still above 1, and the 19th gives 0.8, where the
        // search stops.
        QTest::newRow("fraction") << 10.3 << 0.8;
        QTest::newRow("just above 1") << 1.2 << 0.7;
    }

    void autoShrinkFloor()
    {
        QFETCH(double, nominal);
        QFETCH(double, expected);
        Variables variables;
        std::unique_ptr<ModelTextObject> tiny(makeText("A much longer line of text", 5, 5, nominal, Qt::AlignTop, true));
        // Values such as 10.3 and 0.8 have no exact binary form, so the comparison needs a
        // tolerance.
        QVERIFY(std::abs(tiny->autoShrinkFontSize(merge::Record(), variables) - expected) < 1e-9);
    }

    void autoShrink()
    {
        Variables variables;
        const merge::Record record;
        std::unique_ptr<ModelTextObject> fits(makeText("Hi", 100, 40, 10, Qt::AlignTop, true));
        QCOMPARE(fits->autoShrinkFontSize(record, variables), 10.0);

        std::unique_ptr<ModelTextObject> shrinks(
            makeText("A much longer line of text", 60, 20, 10, Qt::AlignTop, true));
        const double size = shrinks->autoShrinkFontSize(record, variables);
        QVERIFY(size < 10);
        QVERIFY(size > 1);
        QCOMPARE(std::fmod(10 - size, 0.5), 0.0);

        // The text cannot fit, but a nominal size of 1 is already not above 1 and is returned
        // without a step down.
        std::unique_ptr<ModelTextObject> tiny(
            makeText("A much longer line of text", 5, 5, 1, Qt::AlignTop, true));
        QCOMPARE(tiny->autoShrinkFontSize(record, variables), 1.0);

        // Printed, the shrunk text stays inside the box.
        const QImage image = render(*shrinks, false, record, 120, 60);
        const QRect ink = inkBounds(image);
        QVERIFY(!ink.isEmpty());
        // right() and bottom() are the last inked pixels, so a box 60 wide allows 0 to 59.
        QVERIFY(ink.right() < 60);
        QVERIFY(ink.bottom() < 20);
    }

    void fieldsPrintedPerLabel()
    {
        std::unique_ptr<ModelTextObject> field(makeText("${a}", 100, 50));
        std::unique_ptr<ModelTextObject> literal(makeText("one\ntwo", 100, 50));
        // The n modifier puts a line break before the value, so "one${b:n}" with b as "two" must
        // print like "one\ntwo".
        std::unique_ptr<ModelTextObject> modifier(makeText("one${b:n}", 100, 50));
        merge::Record record;
        record.insert("a", "one\ntwo");
        record.insert("b", "two");
        const QImage expected = render(*literal, false, record);
        QCOMPARE(render(*field, false, record), expected);
        QCOMPARE(render(*modifier, false, record), expected);
        // One line at size 10 would be lower than this, so the break really was printed.
        QVERIFY(inkBounds(expected).height() > 15);

        // Another record gives another picture; the same record the same.
        merge::Record other;
        other.insert("a", "three");
        // The same object is drawn with changing records, so a layout kept from an earlier record
        // would show up here.
        QVERIFY(render(*field, false, other) != expected);
        QCOMPARE(render(*field, false, record), expected);
        // The editor shows the text as written.
        QVERIFY(render(*field, true, record) != expected);

        // Shrunk and unshrunk values in turn keep their own sizes.
        std::unique_ptr<ModelTextObject> shrinking(makeText("${a}", 60, 20, 10, Qt::AlignTop, true));
        merge::Record longer;
        longer.insert("a", "A much longer line of text");
        merge::Record shorter;
        shorter.insert("a", "Hi");
        // Long and short values alternate on one object. If the shrunk size outlived its record,
        // "Hi" would print too small, or the long text too large on its second turn.
        const QImage shrunk = render(*shrinking, false, longer);
        const QImage plain = render(*shrinking, false, shorter);
        QCOMPARE(render(*shrinking, false, longer), shrunk);
        QCOMPARE(render(*shrinking, false, shorter), plain);
        const std::unique_ptr<ModelTextObject> hi(makeText("Hi", 60, 20));
        QCOMPARE(plain, render(*hi, false));
    }

    // Printed text is clipped to its box only when its ink would leave it.
    void printClipsOnlyOverflowingText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::addColumn<int>("wrap");
        QTest::addColumn<bool>("clipped");
        QTest::newRow("fits") << "Short" << 100.0 << 30.0 << int(QTextOption::WordWrap) << false;
        QTest::newRow("two lines fit") << "Short\nlines" << 100.0 << 40.0 << int(QTextOption::WordWrap) << false;
        QTest::newRow("too wide") << "A line far too wide for its box" << 60.0 << 30.0
                                  << int(QTextOption::NoWrap) << true;
        QTest::newRow("too many lines") << "Words that wrap onto lines below the box" << 60.0 << 16.0
                                        << int(QTextOption::WordWrap) << true;
        // A single short line is clipped too: it starts at 3, which leaves only 11 units of the
        // box's 14 for letters that reach below the baseline.
        QTest::newRow("descender at the edge") << "gjpqy" << 100.0 << 14.0 << int(QTextOption::WordWrap) << true;
    }

    void printClipsOnlyOverflowingText()
    {
        QFETCH(QString, text);
        QFETCH(double, w);
        QFETCH(double, h);
        QFETCH(int, wrap);
        QFETCH(bool, clipped);
        std::unique_ptr<ModelTextObject> object(makeText(text, w, h));
        object->setTextWrapMode(QTextOption::WrapMode(wrap));
        Variables variables;
        orvo::test::PaintRecorder device;
        {
            // The inner scope ends the painter before the recorder is read.
            QPainter painter(&device);
            object->draw(&painter, false, merge::Record(), variables);
            // The second draw checks that the decision to clip holds on a repeated draw as well,
            // which is why two clips are expected below and not one.
            object->draw(&painter, false, merge::Record(), variables);
        }
        QCOMPARE(device.engine().clips, clipped ? 2 : 0);
        QVERIFY(!device.engine().texts.isEmpty());

        // Nothing is drawn outside the box either way.
        const QImage image = render(*object, false, {}, 200, 80);
        const QRect ink = inkBounds(image);
        QVERIFY(!ink.isEmpty());
        QVERIFY(QRect(0, 0, int(w), int(h)).contains(ink));
    }

    void shadow()
    {
        std::unique_ptr<ModelTextObject> text(makeText("Shadow", 100, 40));
        text->setShadow(true);
        text->setShadowX(pt(30));
        text->setShadowY(pt(0));
        text->setShadowOpacity(1.0);
        text->setShadowColorNode(ColorNode(QColor(Qt::red)));
        QImage image = render(*text, false);
        bool red = false;
        // The shadow is moved 30 to the right and is the only red thing painted; the text itself
        // is black and cannot pass the colour test.
        for (int x = 60; x < 120 && !red; ++x)
            for (int y = 0; y < 20 && !red; ++y)
                red = image.pixelColor(x, y).red() > 200 && image.pixelColor(x, y).green() < 50;
        QVERIFY(red);

        // Transparent text must take its shadow with it, although the shadow has its own colour
        // and full opacity.
        text->setTextColorNode(ColorNode(QColor(Qt::transparent)));
        QCOMPARE(maxAlpha(render(*text, false)), 0);
    }
};

// The test class is declared in a source file, so its moc output has to be included after it, or
// the Q_OBJECT members would be undefined at link time.
ORVO_TEST_MAIN(TestObjectsText)
#include "tst_objects_text.moc"
