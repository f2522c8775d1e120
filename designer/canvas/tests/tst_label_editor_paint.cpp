// Painting of the canvas, read back as pixels from grab() images.

#include "canvas/LabelEditor.h"
#include "canvas/UndoRedoModel.h"
#include "canvas/tests/CanvasTestUtil.h"
#include "model/ColorNode.h"
#include "model/Markup.h"
#include "model/ModelObject.h"
#include "model/Settings.h"
#include "model/XmlLabelParser.h"
#include "render/ColorManagement.h"
#include "tests/support/TestMain.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

using namespace vestra;
using namespace vestra::model;
using namespace canvastest;

namespace {

// A shown canvas at zoom 1, where 96 dpi gives 96 ÷ 72 = 4/3 pixels per point. The model stays
// with the caller and has to outlive this struct, so the tests create it first.
struct Canvas
{
    explicit Canvas(Model *m, QSize viewport = QSize(400, 300))
    {
        area.setFrameShape(QFrame::NoFrame);
        area.setWidgetResizable(true);
        editor = new LabelEditor(&area);
        area.setWidget(editor);
        area.resize(viewport);
        area.show();
        history = std::make_unique<UndoRedoModel>(m);
        // The document has to be attached before the zoom is set, because attaching fits the label
        // to the viewport and would replace the 1. The event pass after it lets pending layout
        // settle before a test reads x0() and y0().
        editor->setModel(m, history.get());
        editor->setZoomReal(1, false);
        QCoreApplication::processEvents();
    }
    // Turns a label point into the widget pixel that contains it. A 150 pt wide label in the 400
    // px viewport has x0 = (400 ÷ 4/3 − 150) ÷ 2 = 75 pt, so x = 10 gives 85 × 4/3 = 113.3, pixel
    // 113.
    QPoint px(double x, double y) const
    {
        return QPoint(int(std::floor((x + editor->x0().pt()) * editor->scale())),
                      int(std::floor((y + editor->y0().pt()) * editor->scale())));
    }
    QImage shot() const { return editor->grab().toImage(); }
    // The scroll area owns the editor through setWidget(), so the plain pointer below is never
    // deleted here.
    QScrollArea area;
    LabelEditor *editor;
    std::unique_ptr<UndoRedoModel> history;
};

// Drops the alpha byte so that comparisons see colour alone. qRgb() sets alpha to 255, which is
// why expected values are masked the same way.
QRgb rgbAt(const QImage &image, QPoint p)
{
    return image.pixel(p) & 0xffffff;
}

// Accepts a blue line even when antialiasing has mixed it with the white face. White fails because
// its blue and red are equal, and the 192 grey fails on both conditions.
bool bluish(QRgb c)
{
    return qBlue(c) > 200 && qBlue(c) - qRed(c) > 40;
}

} // namespace

// Each test has its own model and canvas, but the Settings are static and shared. Qt Test runs the
// slots in declaration order, so a test that changes a setting must restore it or come last, as
// screenshot() does with its grid.
class TestLabelEditorPaint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        LabelEditor::setPhysicalDpiOverride(96);
        // Zero spacing means no grid, so no grid line can fall on a sampled pixel.
        Settings::setGridSpacing(Distance());
        Settings::setSoftProofPreviewEnabled(false);
    }

    void backgroundFaceAndShadow_data()
    {
        QTest::addColumn<bool>("rotated");
        QTest::newRow("upright") << false;
        QTest::newRow("turned") << true;
    }

    void backgroundFaceAndShadow()
    {
        QFETCH(bool, rotated);
        auto model = makeModel(150, 90, rotated);
        Canvas c(model.get());
        const QImage image = c.shot();
        // w() and h() give the size as displayed, 90 × 150 when turned, so the same sample points
        // serve both rows.
        const double w = model->w().pt();
        const double h = model->h().pt();
        QCOMPARE(rgbAt(image, QPoint(2, 2)), qRgb(192, 192, 192) & 0xffffff);
        QCOMPARE(rgbAt(image, c.px(w / 2, h / 2)), qRgb(255, 255, 255) & 0xffffff);
        // The shadow: 4 pixels right of the right edge and below the bottom,
        // not left of the label.
        const QPoint right = c.px(w, h / 2) + QPoint(2, 0);
        // Two pixels out is the middle of the 4 pixel shadow band. The 6 pixel sample further down
        // is already past it and must be background again.
        const QPoint below = c.px(w / 2, h) + QPoint(0, 2);
        QVERIFY(qRed(image.pixel(right)) < 150);
        QVERIFY(qRed(image.pixel(below)) < 150);
        QCOMPARE(rgbAt(image, c.px(w, h / 2) + QPoint(6, 0)), qRgb(192, 192, 192) & 0xffffff);
        QCOMPARE(rgbAt(image, c.px(0, h / 2) - QPoint(3, 0)), qRgb(192, 192, 192) & 0xffffff);
        // A turned label is as wide as the frame is high.
        if (rotated) {
            // Turned, the 150 × 90 frame shows 90 wide and 150 high. Point (80, 120) lies on the
            // face only if the label is turned, and (120, 60) lies on it only if it is not.
            QCOMPARE(rgbAt(image, c.px(80, 120)), qRgb(255, 255, 255) & 0xffffff);
            QCOMPARE(rgbAt(image, c.px(120, 60)), qRgb(192, 192, 192) & 0xffffff);
        }
    }

    // With no model attached the canvas must not even paint its grey background, so the centre
    // pixel has to differ from 192 grey.
    void nothingWithoutDocument()
    {
        QScrollArea area;
        auto *editor = new LabelEditor(&area);
        area.setWidget(editor);
        editor->resize(100, 100);
        const QImage image = editor->grab().toImage();
        QVERIFY(rgbAt(image, QPoint(50, 50)) != (qRgb(192, 192, 192) & 0xffffff));
    }

    void zonesNeverNegative()
    {
        auto model = makeModel(100, 60);
        // Both zones exceed half the label: 100 − 2 × 80 = −60 across and 60 − 2 × 40 = −20 down.
        // The crossed-over bottom edge would sit at 60 − 40 = 20, the row scanned below.
        model->setPrepressZones(Distance(), pt(80), pt(40));
        Canvas c(model.get());
        c.editor->setPrepressZonesVisible(true);
        const QImage image = c.shot();
        // A negative margin rectangle would run from 20 to 80 across.
        for (int x = 5; x < 75; ++x)
            QCOMPARE(rgbAt(image, c.px(x, 20) + QPoint(0, 1)), qRgb(255, 255, 255) & 0xffffff);
    }

    void softProof()
    {
        auto model = makeModel(100, 60);
        ModelObject *box = addBox(model.get(), 10, 10, 60, 40);
        const QColor colour(200, 120, 40);
        box->setFillColorNode(ColorNode(colour));
        box->setLineWidth(Distance());
        Canvas c(model.get());
        // The middle of the box, which spans 10 to 70 across and 10 to 50 down, well away from its
        // edges.
        const QPoint inside = c.px(40, 30);

        QImage one(1, 1, QImage::Format_ARGB32);
        one.fill(colour);
        ColorManagementOptions options;
        options.destinationIccPath = "/some/profile.icc";
        // The expected colour comes from the same transform the preview uses, run on a single
        // pixel. The test therefore checks that the canvas applies the transform, not which colour
        // it yields.
        const QRgb proofed = ColorManagement::applyIccPreviewTransform(one, options).pixel(0, 0);
        // Without a visible difference here, the proofed comparison below would pass even if the
        // canvas ignored the setting.
        QVERIFY((proofed & 0xffffff) != (colour.rgb() & 0xffffff));

        Settings::setSoftProofPreviewEnabled(true);
        // A path of nothing but blanks counts as no profile, so the colour stays unproofed
        // although the preview is on.
        Settings::setSoftProofDestinationIccPath("   ");
        QCOMPARE(rgbAt(c.shot(), inside), colour.rgb() & 0xffffff);

        Settings::setSoftProofDestinationIccPath("/some/profile.icc");
        QCOMPARE(rgbAt(c.shot(), inside), proofed & 0xffffff);

        // A document change shows in the proof at once.
        box->setFillColorNode(ColorNode(QColor(Qt::white)));
        QCOMPARE(rgbAt(c.shot(), inside), qRgb(255, 255, 255) & 0xffffff);
        // The setting is shared, and the tests after this one compare unproofed colours.
        Settings::setSoftProofPreviewEnabled(false);
    }

    void groupBoundsAndBadge()
    {
        auto model = makeModel(300, 200);
        ModelObject *a = addBox(model.get(), 40, 80, 20, 20);
        ModelObject *hidden = addBox(model.get(), 200, 150, 20, 20);
        ModelObject *top = addBox(model.get(), 100, 2, 20, 20);
        a->setGroupId(1);
        hidden->setGroupId(1);
        hidden->setVisible(false);
        top->setGroupId(2);
        // One selected member makes its whole group active, so groups 1 and 2 both get bounds.
        model->selectObjects({a, top});
        model->setGroupDisplayName(2, "  Front  ");
        Canvas c(model.get());
        const double s = c.editor->scale();
        const QMap<int, QRectF> bounds = c.editor->activeGroupBounds();
        QCOMPARE(bounds.keys(), (QList<int>{1, 2}));
        // The margin is 3 screen pixels whatever the zoom, here 3 ÷ 4/3 = 2.25 pt. The hidden
        // member must not count, or group 1 would stretch down to the box at (200, 150).
        const double m = 3 / s;
        QCOMPARE(bounds.value(1), a->getExtent().rect().adjusted(-m, -m, m, m));
        // The name is trimmed and followed by the id. A group without a name falls back to its
        // number, and id 0 stands for no group.
        QCOMPARE(c.editor->objectGroupDisplayName(2), QString("Front (G2)"));
        QCOMPARE(c.editor->objectGroupDisplayName(5), QString("Group 5"));
        QCOMPARE(c.editor->objectGroupDisplayName(0), QString("Ungrouped"));
        QCOMPARE(c.editor->objectGroupColor(7).hsvHue(), 28);

        const QRectF above = c.editor->activeGroupBadgeRect(1);
        // The badge ends 10 pixels, or 7.5 pt, above the bounds. Group 1 starts near 77.75 pt and
        // has the room.
        QVERIFY(qAbs(above.bottom() + 10 / s - bounds.value(1).top()) < 1e-9);
        // Group 2 starts near 2 − 2.25 = −0.25 pt, which leaves no room above, so its badge goes
        // 7.5 pt below the top of the bounds instead.
        const QRectF inside = c.editor->activeGroupBadgeRect(2);
        QVERIFY(qAbs(inside.top() - (bounds.value(2).top() + 10 / s)) < 1e-9);
        QCOMPARE(c.editor->activeGroupBadgeRect(3), QRectF(0, 0, 0, 0));
        QCOMPARE(c.editor->activeGroupBadgeRect(0), QRectF(0, 0, 0, 0));

        // No outline around the hidden member.
        const QImage image = c.shot();
        const QColor group = c.editor->objectGroupColor(1);
        // Centred where an outline of the hidden box would run; the loop covers 1 to 7 pixels left
        // of its edge.
        const QPoint edge = c.px(200, 160) - QPoint(4, 0);
        for (int dx = -3; dx <= 3; ++dx)
            QCOMPARE(rgbAt(image, edge + QPoint(dx, 0)), qRgb(255, 255, 255) & 0xffffff);
        // The visible member has one, in the group's colour.
        bool outlined = false;
        const QPoint left = c.px(40, 90);
        for (int dx = -8; dx <= 0; ++dx) {
            const QColor p = image.pixelColor(left + QPoint(dx, 0));
            // Antialiasing shifts the hue a little, hence the tolerance of 8. The saturation limit
            // keeps out white and grey, for which hsvHue() returns −1.
            outlined |= qAbs(p.hsvHue() - group.hsvHue()) < 8 && p.hsvSaturation() > 60;
        }
        QVERIFY(outlined);
    }

    // Guides and snap lines fall where they snap, also on a turned label.
    void guidesOnTurnedLabel()
    {
        auto model = makeModel(100, 50, true); // shown 50 wide, 100 tall
        Canvas c(model.get());
        c.editor->addVerticalGuide(pt(40));
        const QImage image = c.shot();
        int hits = 0;
        // These rows lie beyond 50 pt, the height of the unturned frame, so a guide drawn in frame
        // coordinates would miss them.
        for (int y = 70; y < 98; ++y) {
            const QPoint p = c.px(40, y);
            // The guide may cover either of two neighbouring pixel columns, so both are tested.
            // More than 5 hits in 28 rows leaves room for gaps in the line.
            hits += bluish(image.pixel(p)) || bluish(image.pixel(p + QPoint(1, 0)));
        }
        QVERIFY(hits > 5);
        // Nothing where a frame-coordinate line would have landed.
        for (int x = 5; x < 35; ++x)
            QVERIFY(!bluish(image.pixel(c.px(x, 60))));

        c.editor->setGuidesVisible(false);
        c.editor->setMarkupVisible(false);
        const QImage plain = c.shot();
        QVERIFY(!bluish(plain.pixel(c.px(40, 80))) && !bluish(plain.pixel(c.px(40, 80) + QPoint(1, 0))));
    }

    void snapLineDrawn()
    {
        Settings::setGridSpacing(Distance());
        auto model = makeModel(300, 100);
        ModelObject *sel = addBox(model.get(), 0, 40, 20, 10);
        addBox(model.get(), 100, 0, 40, 10);
        model->selectObject(sel);
        Canvas c(model.get());
        // At 77 the 20 pt selection ends at 97, 3 pt short of the neighbour's edge at 100. That is
        // within reach, so it moves to 80 and the line belongs at 100.
        QCOMPARE(c.editor->snapMoveX(pt(77), pt(0)), pt(80));
        const QImage image = c.shot();
        int green = 0;
        // Rows 60 to 94 lie below both boxes, so green found here can come from the snap line
        // alone.
        for (int y = 60; y < 95; ++y) {
            for (int dx = 0; dx < 2; ++dx) {
                const QRgb p = image.pixel(c.px(100, y) + QPoint(dx, 0));
                green += qGreen(p) - qRed(p) > 40;
            }
        }
        QVERIFY(green > 10);
    }

    // A realistic label at fitted zoom: grid, a markup, two guides, a snap
    // line during a move, an active group with its badge, handles.
    void screenshot()
    {
        Settings::setUnits(Units::mm());
        Settings::setGridSpacing(Distance::mm(5));
        Settings::setGridSubdivisionCount(4);
        std::unique_ptr<Model> model(
            XmlLabelParser::readFile(QStringLiteral(ORVO_SOURCE_DIR "/batch/sample/sample-labels.orvo")));
        QVERIFY(model);
        Template t = rectTemplate(model->w().pt(), model->h().pt());
        auto frame = model->frame()->clone();
        frame->addMarkup(MarkupMargin(Distance::pt(9)));
        Template marked("Avery", "5163", "Shipping labels", "US-Letter", pt(612), pt(792), pt(0));
        marked.addFrame(*frame);
        model->setTmplate(marked);
        const QList<ModelObject *> objects = model->objectList();
        QVERIFY(objects.size() >= 4);
        objects.at(1)->setGroupId(4);
        objects.at(2)->setGroupId(4);
        model->setGroupDisplayName(4, "Heading");

        QScrollArea area;
        area.setWidgetResizable(true);
        auto *editor = new LabelEditor(&area);
        area.setWidget(editor);
        area.resize(900, 520);
        area.show();
        // The fitted zoom depends on the real viewport size, so the window must be up before the
        // model is attached.
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        UndoRedoModel history(model.get());
        editor->setModel(model.get(), &history);
        QCoreApplication::processEvents();
        QVERIFY(editor->zoomToFitFlag());
        editor->addVerticalGuide(pt(144));
        editor->addHorizontalGuide(pt(100));
        // Select the group by a click on one member, then drag the barcode.
        model->selectObjects({objects.at(1), objects.at(2)});
        QCoreApplication::processEvents();
        ModelObject *barcode = objects.at(4);
        const auto pixel = [&](double x, double y) {
            return QPoint(qRound((x + editor->x0().pt()) * editor->scale()),
                          qRound((y + editor->y0().pt()) * editor->scale()));
        };
        model->selectObjects({objects.at(1), objects.at(2), barcode});
        const double bx = barcode->x0().pt() + 10;
        const double by = barcode->y0().pt() + 10;
        QTest::mousePress(editor, Qt::LeftButton, Qt::NoModifier, pixel(bx, by));
        QTest::mouseMove(editor, pixel(bx - 2, by + 1));
        QCoreApplication::processEvents();
        // Grabbed while the button is still down, since the snap line belongs to the running move.
        // The release follows the saving.
        const QImage shot = editor->grab().toImage();
        QVERIFY(shot.save(QStringLiteral(ORVO_BINARY_DIR "/canvas-label-fitted.png")));
        QTest::mouseRelease(editor, Qt::LeftButton, Qt::NoModifier, pixel(bx - 2, by + 1));
        Q_UNUSED(t);
    }
};

ORVO_TEST_MAIN(TestLabelEditorPaint)
#include "tst_label_editor_paint.moc"
