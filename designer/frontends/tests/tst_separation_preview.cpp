// The separation preview: layer building, tinting, scaling and the texts, on a
// document with white ink and spot colours rendered by the engine.

#include "frontends/SeparationPreviewDialog.h"
#include "frontends/tests/FrontendTestUtil.h"
#include "model/ColorNode.h"
#include "model/ModelBoxObject.h"
#include "model/WhiteInkSettings.h"
#include "render/SeparationRenderer.h"
#include "shell/MainWindow.h"
#include "tests/support/RecordingPrompter.h"
#include "tests/support/TestMain.h"

#include <QLabel>
#include <QListWidget>
#include <QScreen>

using namespace vestra;
using namespace vestra::test;
using Dialog = SeparationPreviewDialog;

namespace {

// Tests how separations become preview layers, pictures and texts. Small helpers build spot
// colours, filled boxes and ready-made separations. The early slots feed these straight to the
// dialog's static functions or to a dialog without a document, while the later ones render real
// documents, once through the window's menu command. That command blocks on its dialog, so those
// checks run inside the answer given to the prompter.
model::ColorNode spotNode(const QString &name, const QColor &color, double tint)
{
    model::SpotColor spot;
    spot.name = name;
    spot.library = QStringLiteral("Inks");
    spot.alternateColor = color;
    spot.tintPercent = tint;
    model::ColorNode node(color);
    node.setSpotColor(spot);
    return node;
}

// A square of 10 mm with no outline colour, its corner at the given millimetres. The caller gets a
// raw pointer and hands it to a document.
model::ModelBoxObject *box(double x, double y, const model::ColorNode &fill)
{
    using model::Distance;
    return new model::ModelBoxObject(Distance::mm(x), Distance::mm(y), Distance::mm(10), Distance::mm(10), false,
                                     Distance(), model::ColorNode(), fill);
}

// The mask is filled with 255, full coverage, so the layer cannot be dropped as blank.
model::SpotSeparation separation(const QString &name, const QString &library, double tint, const QColor &color)
{
    model::SpotSeparation result;
    result.name = name;
    result.library = library;
    result.tintPercent = tint;
    result.alternateColor = color;
    result.image = QImage(4, 2, QImage::Format_Grayscale8);
    result.image.fill(255);
    return result;
}

} // namespace

// Goes from single functions to whole documents: blending, blank detection, texts and scaling
// first, then a document with three separations, and last the cases with nothing to show.
class TestSeparationPreview : public QObject
{
    Q_OBJECT

private slots:
    void compose_data()
    {
        QTest::addColumn<int>("coverage");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QColor>("expected");
        const QColor white(235, 238, 245);
        QTest::newRow("full") << 255 << white << white;
        // The colour is mixed with white by coverage: red is 255 - 20 x 128 / 255, about 245, and
        // blue about 250. Green works out near 246.5 and 247 is expected, so a change in rounding
        // can break this row.
        QTest::newRow("half") << 128 << white << QColor(245, 247, 250);
        QTest::newRow("none") << 0 << white << QColor(Qt::white);
        // An invalid colour is replaced by a fixed blue instead of giving an empty picture.
        QTest::newRow("invalid colour") << 255 << QColor() << QColor(30, 80, 160);
    }
    void compose()
    {
        QFETCH(int, coverage);
        QFETCH(QColor, color);
        QFETCH(QColor, expected);
        QImage mask(3, 2, QImage::Format_Grayscale8);
        mask.fill(coverage);
        const QImage picture = Dialog::composePreviewImage(mask, color);
        QCOMPARE(picture.size(), QSize(3, 2));
        QCOMPARE(picture.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(picture.pixel(2, 1), expected.rgba());
    }

    void pixels()
    {
        QVERIFY(!Dialog::imageHasPixels(QImage()));
        QImage mask(5, 5, QImage::Format_Grayscale8);
        mask.fill(0);
        QVERIFY(!Dialog::imageHasPixels(mask));
        // The faintest value in the very last pixel still counts. At 5 pixels wide, rows are
        // padded to 8 bytes, so the search has to step by row, not by width.
        mask.scanLine(4)[4] = 1;
        QVERIFY(Dialog::imageHasPixels(mask));
    }

    void layerTexts()
    {
        QImage blank(4, 2, QImage::Format_Grayscale8);
        blank.fill(0);
        // Names and libraries are trimmed, an empty library reads "Spot", and 33.4 is shown as
        // 33%.
        const QList<Dialog::PreviewLayer> layers = Dialog::layersFrom(
            blank, {separation("  Gold  ", "", 33.4, Qt::yellow), separation("Pink", " Pantone ", 50, Qt::magenta),
                    separation("Blue", "", 100, Qt::blue)});
        QCOMPARE(layers.size(), 3); // a blank white mask gives no layer
        QCOMPARE(layers[0].name, QStringLiteral("Gold"));
        QCOMPARE(layers[0].description, QStringLiteral("Spot / 33% tint"));
        QCOMPARE(layers[1].description, QStringLiteral("Pantone / 50% tint"));
        QCOMPARE(layers[2].description, QStringLiteral("Spot / 100% tint"));
        QCOMPARE(layers[1].color, QColor(Qt::magenta));
    }

    void largeLayerScaled()
    {
        Dialog dialog(nullptr, nullptr);
        QCOMPARE(dialog.infoLabel()->text(), QStringLiteral("No label document is open."));
        QImage mask(2000, 1000, QImage::Format_Grayscale8);
        mask.fill(255);
        dialog.setLayers({{"Big", "Spot / 100% tint", Qt::red, mask}});
        // The width is the limit: 2000 shrinks to 920, a factor of 0.46, which takes 1000 to 460.
        // The text below still gives the unscaled size.
        QCOMPARE(dialog.previewLabel()->pixmap().size(), QSize(920, 460));
        QCOMPARE(dialog.infoLabel()->text(), QStringLiteral("Big - Spot / 100% tint - 2000 x 1000 px at 144 dpi"));
    }

    void documentWithWhiteAndSpots()
    {
        auto *document = new model::Model;
        document->setTmplate(sheetTemplate());
        auto *white = box(2, 2, model::ColorNode(QColor(Qt::white)));
        model::WhiteInkSettings settings;
        settings.printInWhite = true;
        settings.densityPercent = 100;
        white->setWhiteInkSettings(settings);
        document->addObject(white);
        document->addObject(box(20, 5, spotNode(QStringLiteral(" Reflex Blue "), QColor(0, 35, 149), 100)));
        document->addObject(box(30, 15, spotNode(QStringLiteral("Warm Red"), QColor(249, 66, 58), 50)));
        MainWindow window;
        window.setModel(document);

        RecordingPrompter prompter;
        bool ran = false;
        // The flag proves that the command really opened this dialog; without it, a command that
        // did nothing would pass.
        prompter.answerDialog([&](QDialog *d) {
            auto *dialog = qobject_cast<Dialog *>(d);
            ran = dialog != nullptr;
            // A failing QCOMPARE returns without a value, which the outer lambda cannot do because
            // it must return an int. The inner lambda takes that return, and the dialog is still
            // closed.
            [&] {
                QCOMPARE(dialog->windowTitle(), QStringLiteral("Separations Preview"));
                // The initial size, clamped to the screen.
                QCOMPARE(dialog->size(), QSize(1040, 740).boundedTo(QGuiApplication::primaryScreen()->availableGeometry().size()));
                QListWidget *list = dialog->layerList();
                // White comes first, then the two spot colours in the order their boxes were
                // added.
                QCOMPARE(list->count(), 3);
                QCOMPARE(list->item(0)->text(), QStringLiteral("White"));
                QCOMPARE(list->item(0)->toolTip(), QStringLiteral("Generated white ink mask"));
                QCOMPARE(list->item(1)->text(), QStringLiteral("Reflex Blue"));
                QCOMPARE(list->item(2)->toolTip(), QStringLiteral("Inks / 50% tint"));
                QCOMPARE(list->currentRow(), 0);
                // 50 x 30 mm at 144 dpi.
                QCOMPARE(dialog->infoLabel()->text(),
                         QStringLiteral("White - Generated white ink mask - 283 x 170 px at 144 dpi"));
                dialog->grab().save(QCoreApplication::applicationDirPath() + "/separation-preview.png");
                list->setCurrentRow(1);
                QVERIFY(dialog->infoLabel()->text().startsWith(QStringLiteral("Reflex Blue - Inks / 100% tint")));
                const QImage shown = dialog->previewLabel()->pixmap().toImage();
                // The blue box spans 20 to 30 mm across and 5 to 15 mm down. Its centre at 25 and
                // 10 mm falls near pixel 142, 57. The other point, under 1 mm from the corner,
                // lies outside all boxes.
                QCOMPARE(shown.pixel(142, 57), QColor(0, 35, 149).rgb());
                QCOMPARE(shown.pixel(5, 5), QColor(Qt::white).rgb());
            }();
            return int(QDialog::Rejected);
        });
        window.toolsSeparationPreview();
        QVERIFY(ran);
    }

    void emptyDocumentAndNoDocument()
    {
        auto *document = new model::Model;
        document->setTmplate(sheetTemplate());
        // An ordinary black fill uses neither white ink nor a spot colour, so it gives no layer.
        document->addObject(box(2, 2, model::ColorNode(QColor(Qt::black))));
        Dialog dialog(document, nullptr);
        QCOMPARE(dialog.layerList()->count(), 0);
        QCOMPARE(dialog.infoLabel()->text(),
                 QStringLiteral("No white ink or spot/Pantone separation is currently used in this document."));
        QCOMPARE(dialog.previewLabel()->text(), QStringLiteral("No separation selected"));
        delete document;

        MainWindow window;
        RecordingPrompter prompter;
        window.toolsSeparationPreview();
        // Without a document the message is the only prompt, so no dialog may follow it.
        QCOMPARE(prompter.calls.size(), 1);
        QCOMPARE(prompter.calls[0].icon, QMessageBox::Information);
        QCOMPARE(prompter.calls[0].title, QStringLiteral("Separations Preview"));
        QCOMPARE(prompter.calls[0].text, QStringLiteral("Open or create a label document before previewing separations."));
    }
};

ORVO_TEST_MAIN(TestSeparationPreview)
#include "tst_separation_preview.moc"
