// Sheet previews: the thumbnail's scale and centring, the roll strip's
// points and the preview's scene with its orientation arrow.

#include "model/Db.h"
#include "model/FrameRect.h"
#include "model/Settings.h"
#include "model/Template.h"
#include "tests/support/MessageCatcher.h"
#include "tests/support/TestMain.h"
#include "views/MiniPreviewPixmap.h"
#include "views/RollTemplatePath.h"
#include "views/SimplePreview.h"

#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>

using namespace vestra;
using model::Distance;

namespace {

// Checks the thumbnail, the roll outline and the preview scene against numbers worked out by hand
// from small templates. Two builders make the input in points: one a cut sheet whose first label
// starts at (10, 20) with gaps of 5 between labels, the other a roll centred on a wider page. The
// cases hand these templates to the view classes and read back transforms, pixels, path points or
// scene items. What they share is the settings and the product database loaded at the start.
model::Template sheet(double w, double h, double labelW, double labelH, int nx, int ny,
                      const QString &paper = QStringLiteral("US-Letter"))
{
    model::Template t(QStringLiteral("Test"), QStringLiteral("P1"), QStringLiteral("Sheet"), paper,
                      Distance::pt(w), Distance::pt(h), Distance());
    model::FrameRect frame(Distance::pt(labelW), Distance::pt(labelH), Distance(), Distance(),
                           Distance(), QStringLiteral("0"));
    frame.addLayout(model::Layout(nx, ny, Distance::pt(10), Distance::pt(20),
                                  Distance::pt(labelW + 5), Distance::pt(labelH + 5)));
    t.addFrame(frame);
    return t;
}

// The x of 55 suits a 300-point page with a 200-point roll: the roll starts at (300 - 200) / 2 =
// 50, and 5 more points are margin. Other widths need another x.
model::Template roll(double rollWidth, double w, double h, const QString &paper = "roll")
{
    model::Template t(QStringLiteral("Test"), QStringLiteral("R1"), QStringLiteral("Roll"), paper,
                      Distance::pt(w), Distance::pt(h), Distance::pt(rollWidth));
    model::FrameRect frame(Distance::pt(rollWidth - 10), Distance::pt(h - 10), Distance(),
                           Distance(), Distance(), QStringLiteral("0"));
    frame.addLayout(model::Layout(1, 1, Distance::pt(55), Distance::pt(5), Distance::pt(0),
                                  Distance::pt(0)));
    t.addFrame(frame);
    return t;
}

} // namespace

class TestSheetPreviews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        model::Settings::init();
        model::Db::init();
    }

    void miniPixmapScaleAndCentre()
    {
        const model::Template t = sheet(612, 792, 100, 50, 2, 5);
        // One pixel of the 80 is kept back, and the tighter side decides: 79 / 792 is less than 79
        // / 612.
        QCOMPARE(MiniPreviewPixmap::scaleFor(t, 80, 80), 79.0 / 792.0);
        const QTransform tr = MiniPreviewPixmap::transformFor(t, 80, 80);
        const QPointF left = tr.map(QPointF(0, 0));
        const QPointF right = tr.map(QPointF(612, 792));
        // Mapping two opposite page corners and averaging them gives the page centre, which must
        // fall on pixel 40 both ways.
        QVERIFY(qAbs((left.x() + right.x()) / 2 - 40.0) < 1e-9);
        QVERIFY(qAbs((left.y() + right.y()) / 2 - 40.0) < 1e-9);
        QCOMPARE(int(1.0 / MiniPreviewPixmap::scaleFor(t, 80, 80)), 10);

        MiniPreviewPixmap pixmap(t, 80, 80);
        QCOMPARE(pixmap.size(), QSize(80, 80));
        const QImage image = pixmap.toImage();
        QCOMPARE(image.pixelColor(2, 40).alpha(), 0);   // left of the page
        QCOMPARE(image.pixelColor(77, 40).alpha(), 0);  // right of the page
        QCOMPARE(image.pixelColor(40, 2).alpha(), 255); // the page reaches the top
        // At this scale the page spans about x 9.5 to 70.5. Row 70 is about 697 points down the
        // page, while the last of the five label rows ends at 20 + 4 * 55 + 50 = 290.
        QCOMPARE(image.pixelColor(12, 70), QColor(217, 217, 217)); // bare paper
    }

    void miniPixmapOfARollUsesItsWidth()
    {
        const model::Template t = roll(200, 300, 400);
        // The height term is 480, not 400, because the strip runs 10% of the height past each end:
        // 400 + 2 * 40.
        QCOMPARE(MiniPreviewPixmap::scaleFor(t, 80, 80), std::min(79.0 / 200, 79.0 / 480));
        const QImage image = MiniPreviewPixmap(t, 80, 80).toImage();
        QCOMPARE(image.pixelColor(40, 40).alpha(), 255);
        QCOMPARE(image.pixelColor(1, 40).alpha(), 0);
    }

    void rollStrip()
    {
        const double h = 400;
        orvo::test::MessageCatcher catcher;
        const RollTemplatePath path(roll(200, 300, h));
        QVERIFY(catcher.warnings().isEmpty());
        // Indices 0 to 18 are the top edge, 19 to 37 the bottom edge, and 38 is the last point.
        // The bottom is walked backwards, so point 37 - i lies below point i; the phase check at
        // the end relies on that.
        QCOMPARE(path.elementCount(), 1 + 18 + 1 + 18 + 1);
        double minX = 1e9, maxX = -1e9;
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            minX = std::min(minX, e.x);
            maxX = std::max(maxX, e.x);
            if (i <= 18) { // top edge
                QVERIFY2(e.y >= -0.1 * h - 1e-9 && e.y <= -0.04 * h + 1e-9,
                         qPrintable(QString::number(e.y)));
            } else if (i <= 37) { // bottom edge
                QVERIFY2(e.y >= 1.04 * h - 1e-9 && e.y <= 1.1 * h + 1e-9,
                         qPrintable(QString::number(e.y)));
            }
        }
        // The strip is centred on the 300-point page: (300 - 200) / 2 = 50, and 50 + 200 = 250.
        QCOMPARE(minX, 50.0);
        QCOMPARE(maxX, 250.0);
        // Top and bottom in the same phase.
        QCOMPARE(path.elementAt(4).y + 0.07 * h, path.elementAt(37 - 4).y - h - 0.07 * h);
    }

    void rollStripOfASheetWarns()
    {
        orvo::test::MessageCatcher catcher;
        const RollTemplatePath path(sheet(300, 400, 50, 50, 1, 1));
        QCOMPARE(catcher.warnings(), QStringList{QStringLiteral("Not a \"Roll\" template type.")});
        QVERIFY(!path.isEmpty());
        QCOMPARE(path.boundingRect().left(), 150.0); // roll width 0: a strip at the centre
    }

    void previewOfNothing()
    {
        SimplePreview preview;
        preview.resize(200, 200);
        preview.setTemplate(model::Template());
        QCOMPARE(preview.scene()->sceneRect(), QRectF(0, 0, 0, 0));
        QVERIFY(preview.scene()->items().isEmpty());
        // Taken before the resize and show, since a hidden widget gets its resize event when
        // shown. An empty scene rectangle gives nothing to fit, so the transform must not move.
        const QTransform before = preview.transform();
        preview.resize(300, 120);
        preview.show();
        QCOMPARE(preview.transform(), before);
    }

    void previewScene()
    {
        SimplePreview preview;
        preview.resize(200, 200);
        preview.setTemplate(sheet(612, 792, 100, 50, 2, 3));
        // The scene adds 5% of the page on each side: 612 * 0.05 = 30.6 and 612 * 1.1 = 673.2.
        QCOMPARE(preview.scene()->sceneRect(), QRectF(-30.6, -39.6, 673.2, 871.2));
        QCOMPARE(preview.scene()->items().size(), 1 + 6);

        preview.setTemplate(roll(200, 300, 400));
        // For a roll the 5% is taken from the strip's height of 480, giving 24 on top of the 40 by
        // which the strip overhangs; 480 * 1.1 = 528.
        QCOMPARE(preview.scene()->sceneRect(), QRectF(-15, -24 - 40, 330, 528));
    }

    void arrow_data()
    {
        QTest::addColumn<bool>("rotate");
        QTest::newRow("upright") << false;
        QTest::newRow("rotated") << true;
    }

    void arrow()
    {
        QFETCH(bool, rotate);
        SimplePreview preview;
        preview.resize(200, 200);
        preview.setTemplate(sheet(612, 792, 100, 60, 2, 3));
        // Set while no arrow is shown yet, so the flag has to hold until the arrow is drawn.
        preview.setRotate(rotate);
        preview.setShowArrow(true);
        const QList<QGraphicsItem *> items = preview.scene()->items(Qt::AscendingOrder);
        QCOMPARE(items.size(), 1 + 6 + 2);
        // Ascending order is stacking order: the paper and six labels take 0 to 6, then come the
        // arrow and its word.
        auto *arrow = qgraphicsitem_cast<QGraphicsPathItem *>(items.at(7));
        auto *word = qgraphicsitem_cast<QGraphicsSimpleTextItem *>(items.at(8));
        QVERIFY(arrow && word);
        QCOMPARE(word->text(), QStringLiteral("Up"));
        const QPointF centre(10 + 50, 20 + 30);
        QCOMPARE(arrow->pos(), centre);
        QCOMPARE(arrow->pen().widthF(), 0.25 * 0.35 * 60);
        QCOMPARE(arrow->pen().color(), QColor(192, 192, 255, 128));
        QCOMPARE(word->font().pointSize(), 9);
        QCOMPARE(word->font().bold(), true);

        // The arrow tip points up, or left when rotated.
        const QPointF tip = arrow->mapToScene(QPointF(0, -0.35 * 60));
        const double textWidth = word->boundingRect().width();
        if (rotate) {
            QCOMPARE(arrow->rotation(), -90.0);
            // The tip is 0.35 * 60 = 21 points from the centre, so a limit of 20 proves the
            // direction.
            QVERIFY(tip.x() < centre.x() - 20 && qAbs(tip.y() - centre.y()) < 1e-9);
            QCOMPARE(word->rotation(), -90.0);
            // Text turned by -90 degrees runs upwards from its origin, so it starts half its width
            // below the centre.
            QCOMPARE(word->pos(), centre + QPointF(60.0 / 8, textWidth / 2));
        } else {
            QCOMPARE(arrow->rotation(), 0.0);
            QVERIFY(tip.y() < centre.y() - 20 && qAbs(tip.x() - centre.x()) < 1e-9);
            QCOMPARE(word->pos(), centre + QPointF(-textWidth / 2, 60.0 / 8));
        }
    }
};

// The class has Q_OBJECT in a .cpp file, so the moc output must be included after it; without that
// its meta-object code is missing at link time.
ORVO_TEST_MAIN(TestSheetPreviews)
#include "tst_sheet_previews.moc"
