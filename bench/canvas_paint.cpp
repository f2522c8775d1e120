// Paints the label canvas offscreen in a 1200 × 900 viewport: an A4 label
// with 2,000 objects (text, boxes, barcodes) and a 6000 × 4000 photo, fitted
// and at zoom 8 scrolled to the middle, soft proof off and on; prints ms per
// frame.

#include "barcode/Backends.h"
#include "canvas/LabelEditor.h"
#include "canvas/UndoRedoModel.h"
#include "model/FrameRect.h"
#include "model/Model.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelBoxObject.h"
#include "model/ModelImageObject.h"
#include "model/ModelTextObject.h"
#include "model/Settings.h"
#include "model/Template.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextStream>

using namespace vestra;
using namespace vestra::model;

namespace {

// Measures how long the label editor takes to repaint a crowded A4 document inside a scroll area.
// After the settings location is redirected and the barcode backends are initialised, one model is
// filled and attached to the editor. The same set of three measurements then runs on the fitted
// view and on a magnified, centred view. Both passes share the model, the editor and the global
// soft proof settings, so each pass sets those before it measures and clears the profile path
// afterwards.
Distance pt(double v)
{
    return Distance::pt(v);
}

// Uses repaint() because it paints before returning, whereas update() would merge several requests
// into one later paint. The optional hook runs before each frame inside the timed span, so its
// cost is part of the result. frames is the divisor and must be above zero.
double msPerFrame(QWidget *widget, int frames, const std::function<void()> &before = {})
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < frames; ++i) {
        if (before)
            before();
        widget->repaint();
    }
    return t.nsecsElapsed() / 1e6 / frames;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The environment has to point at the temporary folder before the application object and the
    // first Settings call, or the toggles below could land in the user's own configuration.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
    QApplication app(argc, argv);
    barcode::Backends::init();
    QTextStream out(stdout);

    Model model;
    model.shortName();
    Template t("Bench", "A4", "A4 label", "A4", pt(595.28), pt(841.89), pt(0));
    t.addFrame(FrameRect(pt(595.28), pt(841.89), pt(0), pt(0), pt(0), "0"));
    model.setTmplate(t);
    QImage photo(6000, 4000, QImage::Format_RGB32);
    photo.fill(QColor(30, 90, 160));
    auto *image = new ModelImageObject();
    image->setImage("photo.png", photo);
    image->setPosition(pt(100), pt(300));
    image->setSize(pt(300), pt(200));
    model.addObject(image);
    photo = QImage();
    // The remainder picks the kind, so 2,000 objects become 667 texts, 667 boxes and 666 barcodes.
    // Each barcode gets its own number, from 100002 upwards, so no two carry the same data.
    for (int i = 0; i < 2000; ++i) {
        ModelObject *o = nullptr;
        switch (i % 3) {
        case 0:
            o = new ModelTextObject();
            o->setText(QString("Item %1").arg(i));
            break;
        case 1:
            o = new ModelBoxObject();
            break;
        default:
            o = new ModelBarcodeObject();
            o->setBcStyle(barcode::Backends::style("", "code39"));
            o->setBcData(QString::number(100000 + i));
            break;
        }
        o->setPosition(pt((i * 37) % 540), pt((i * 53) % 800));
        o->setSize(pt(40), pt(20));
        model.addObject(o);
    }

    UndoRedoModel history(&model);
    QScrollArea area;
    area.setWidgetResizable(true);
    auto *editor = new LabelEditor(&area);
    area.setWidget(editor);
    area.resize(1200, 900);
    area.show();
    editor->setModel(&model, &history);
    // Lets the pending show and layout events finish, so that the viewport has its real size
    // before the view is fitted.
    QCoreApplication::processEvents();

    // The order matters: the preview is switched off first because the previous pass leaves it on,
    // and the unchanged case comes last so that it follows frames already painted with the same
    // proof settings.
    const auto run = [&](const char *name) {
        Settings::setSoftProofPreviewEnabled(false);
        QCoreApplication::processEvents();
        out << name << ", soft proof off: " << msPerFrame(editor, 5) << " ms per frame\n";
        Settings::setSoftProofPreviewEnabled(true);
        Settings::setSoftProofDestinationIccPath(home.filePath("cmyk.icc"));
        QCoreApplication::processEvents();
        // A move by zero distance goes through the model before each of the three frames and is
        // timed with them. The next measurement leaves the model alone, so the gap between the two
        // shows what that call adds.
        out << name << ", soft proof on, after a document change: "
            << msPerFrame(editor, 3, [&] { model.moveSelection(pt(0), pt(0)); })
            << " ms per frame\n";
        out << name << ", soft proof on, nothing changed: " << msPerFrame(editor, 5)
            << " ms per frame\n";
        Settings::setSoftProofDestinationIccPath(QString());
        out.flush();
    };

    editor->zoomToFit();
    QCoreApplication::processEvents();
    run("fitted");

    editor->setZoomReal(8, false);
    // The scroll ranges depend on the zoomed widget size, so the resize must be processed before
    // minimum and maximum are read. Their midpoint centres the view: a range of 0 to 4000 gives
    // 2000.
    QCoreApplication::processEvents();
    QScrollBar *h = area.horizontalScrollBar();
    QScrollBar *v = area.verticalScrollBar();
    h->setValue((h->minimum() + h->maximum()) / 2);
    v->setValue((v->minimum() + v->maximum()) / 2);
    QCoreApplication::processEvents();
    run("zoom 8, middle");
    return 0;
}
