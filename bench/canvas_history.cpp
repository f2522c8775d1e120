// Undo checkpoints on a busy document (200 objects and a 6000 × 4000 photo)
// and one move snap among 2,000 objects: prints time and memory per step.

#include "canvas/LabelEditor.h"
#include "canvas/UndoRedoModel.h"
#include "model/FrameRect.h"
#include "model/Model.h"
#include "model/ModelBoxObject.h"
#include "model/ModelImageObject.h"
#include "model/ModelTextObject.h"
#include "model/Template.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollArea>
#include <QTextStream>
#include <malloc.h>

using namespace vestra;
using namespace vestra::model;

namespace {

// Measures what undo checkpoints and move snapping cost on crowded documents, using wall-clock
// timers and the heap's own counters. The first block fills a model, times bare saves, then
// alternates a checkpoint with a tiny move for 1,000 steps and ends with one undo. The second
// block hands a separate, larger model and its history to an editor inside a scroll area and
// averages repeated snap queries. Each block owns its model, so neither measurement sees the
// other's document.
Distance pt(double v)
{
    return Distance::pt(v);
}

// Sums the bytes malloc has handed out from its arenas (uordblks) and those in separately mapped
// blocks (hblkhd). Large blocks such as image pixels are normally mapped on their own, so the
// first figure alone would miss them.
size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

Template a4()
{
    Template t("Bench", "A4", "A4 label", "A4", pt(595.28), pt(841.89), pt(0));
    t.addFrame(FrameRect(pt(595.28), pt(841.89), pt(0), pt(0), pt(0), "0"));
    return t;
}

// Alternates text (even i) and boxes (odd i) on a repeatable scatter, so runs can be compared. The
// modulo wraps positions back onto the page: i = 20 gives x = 740 % 560 = 180 pt and y = 1060 %
// 800 = 260 pt.
void fill(Model &model, int count)
{
    for (int i = 0; i < count; ++i) {
        ModelObject *o = (i % 2) ? static_cast<ModelObject *>(new ModelBoxObject())
                                 : static_cast<ModelObject *>(new ModelTextObject());
        o->setPosition(pt((i * 37) % 560), pt((i * 53) % 800));
        o->setSize(pt(20 + i % 30), pt(10 + i % 20));
        if (!(i % 2))
            o->setText(QString("Item %1").arg(i));
        model.addObject(o);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);

    // Checkpoints
    {
        Model model;
        model.shortName();
        model.setTmplate(a4());
        fill(model, 200);
        QImage photo(6000, 4000, QImage::Format_RGB32);
        photo.fill(QColor(30, 90, 160));
        auto *image = new ModelImageObject();
        image->setImage("photo.png", photo);
        image->setSize(pt(300), pt(200));
        model.addObject(image);
        // QImage shares its pixels by reference count, so clearing this handle ends the function's
        // own claim on them before the heap is measured.
        photo = QImage();
        model.selectObjects({model.objectList().first()});

        {
            QElapsedTimer t;
            t.start();
            // Each saved copy belongs to the caller and is deleted at once, so the copies don't
            // pile up; the printed time therefore includes their destruction.
            for (int i = 0; i < 20; ++i)
                delete model.save();
            out << "Model::save alone: " << t.nsecsElapsed() / 1e6 / 20 << " ms\n";
        }
        UndoRedoModel history(&model);
        const int steps = 1000;
        double worstMs = 0;
        double sumMs = 0;
        QElapsedTimer total;
        total.start();
        // Taken after the history exists and just before the loop, so the difference covers what
        // the steps leave allocated, not the document itself.
        const size_t before = heapInUse();
        for (int i = 0; i < steps; ++i) {
            QElapsedTimer t;
            t.start();
            history.checkpoint(i % 2 ? "Resize" : "Move");
            // Read before the move below, so the average and the worst case cover the checkpoint
            // alone, while total also includes the edit.
            const double stepMs = t.nsecsElapsed() / 1e6;
            sumMs += stepMs;
            if (qEnvironmentVariableIsSet("BENCH_TRACE") && i % 100 == 99)
                out << "  step " << i + 1 << ": " << stepMs << " ms\n";
            worstMs = std::max(worstMs, stepMs);
            // Shifts the selected object by 0.1 pt so that the document differs from one
            // checkpoint to the next. The last shift follows the last checkpoint, which leaves the
            // undo below a change to revert.
            model.moveSelection(pt(0.1), pt(0));
        }
        const double ms = total.nsecsElapsed() / 1e6;
        const double mb = double(heapInUse() - before) / steps / (1024.0 * 1024.0);
        out << "checkpoint (200 objects + 6000x4000 photo): " << sumMs / steps
            << " ms average (" << ms / steps << " ms with the edit), "
            << worstMs << " ms worst, " << mb << " MB per step\n";

        QElapsedTimer u;
        u.start();
        history.undo();
        out << "undo: " << u.nsecsElapsed() / 1e6 << " ms\n";
    }

    // Move snapping among 2,000 objects
    {
        Model model;
        model.shortName();
        model.setTmplate(a4());
        fill(model, 2000);
        model.selectObjects({model.objectList().at(1000)});
        UndoRedoModel history(&model);
        QScrollArea area;
        area.setWidgetResizable(true);
        auto *editor = new LabelEditor(&area);
        area.setWidget(editor);
        area.resize(1200, 900);
        editor->setModel(&model, &history);
        const int runs = 200;
        QElapsedTimer t;
        t.start();
        Distance sink;
        // The x argument runs from 100 to 149 pt and repeats four times over the 200 runs. Adding
        // up the results and printing the sum keeps the calls from being dropped as unused work.
        for (int i = 0; i < runs; ++i)
            sink += editor->snapMoveX(pt(100 + i % 50), pt(90));
        out << "snapMoveX among 2000 objects: " << t.nsecsElapsed() / 1e6 / runs << " ms ("
            << sink.pt() << ")\n";
    }
    return 0;
}
