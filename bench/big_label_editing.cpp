// Editing a big label in a real main window (offscreen): a label with N
// objects of six kinds mixed, each figure from the input event (key press,
// pointer motion, command) to the end of the canvas repaint that follows.
//
//   bench_big_label_editing [N ...]        (default 2000 20000)
//   bench_big_label_editing --open N       (write, open and paint an N-object project)
//   bench_big_label_editing --write N FILE (write an N-object project to try by hand)
//
// Figures per N: select-all nudge, select-all delete, undo and redo of each,
// one drag motion of one object and of the whole selection, save, copy and
// paste of all objects, and a text paste of 1 MB and of 64 KiB. Best and
// median of five runs.

#include "barcode/Backends.h"
#include "canvas/LabelEditor.h"
#include "canvas/UndoRedoModel.h"
#include "model/FrameRect.h"
#include "model/Model.h"
#include "model/Settings.h"
#include "model/Template.h"
#include "model/XmlLabelCreator.h"
#include "model/XmlLabelParser.h"
#include "shell/MainWindow.h"
#include "tests/support/MixedObjects.h"
#include "tests/support/RecordingPrompter.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace vestra;
using model::Distance;

namespace {

Distance pt(double v)
{
    return Distance::pt(v);
}

// Counts the canvas's paint events, so that a figure is only reported
// when the repaint it claims to include really happened.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

model::Model *makeDocument(int n)
{
    auto *doc = new model::Model();
    doc->shortName();
    model::Template t("Bench", "A4", "A4 label", "A4", pt(595.28), pt(841.89), pt(0));
    t.addFrame(model::FrameRect(pt(595.28), pt(841.89), pt(0), pt(0), pt(0), "0"));
    doc->setTmplate(t);
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(QColor(30, 90, 160));
    for (int i = 0; i < n; ++i) {
        model::ModelObject *o = orvo::test::mixedObject(i, picture);
        o->setPosition(pt((i * 37) % 540), pt((i * 53) % 800));
        o->setSize(pt(40), pt(20));
        doc->addObject(o);
    }
    doc->clearModified();
    return doc;
}

struct Figure
{
    double best = 0;
    double median = 0;
    int paints = 0;
};

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Runs prepare (untimed) and step (timed, with the event processing that
// ends in the repaint) `runs` times.
Figure measure(PaintCounter &counter, int runs, const std::function<void()> &prepare,
               const std::function<void()> &step)
{
    std::vector<double> ms;
    int paints = 0;
    for (int i = 0; i < runs; ++i) {
        if (prepare)
            prepare();
        settle();
        counter.paints = 0;
        QElapsedTimer timer;
        timer.start();
        step();
        settle();
        ms.push_back(timer.nsecsElapsed() / 1e6);
        paints += counter.paints;
    }
    std::sort(ms.begin(), ms.end());
    return {ms.front(), ms[ms.size() / 2], paints};
}

// Collects single runs into one figure.
struct Series
{
    std::vector<double> ms;
    int paints = 0;
    void add(const Figure &f)
    {
        ms.push_back(f.best);
        paints += f.paints;
    }
    Figure figure()
    {
        std::sort(ms.begin(), ms.end());
        return {ms.front(), ms[ms.size() / 2], paints};
    }
};

void print(int n, const char *name, const Figure &f, bool repaints = true)
{
    std::printf("%6d objects  %-34s best %9.1f ms  median %9.1f ms%s\n", n, name, f.best, f.median,
                repaints && !f.paints ? "  (no repaint seen)" : "");
    std::fflush(stdout);
}

// BENCH_ONLY=nudge,drag runs only those sections (for profiling); drag1 and
// dragall are the two halves of drag.
bool wanted(const char *section)
{
    const QByteArray only = qgetenv("BENCH_ONLY");
    return only.isEmpty() || only.split(',').contains(QByteArray(section));
}

void key(QWidget *target, int k)
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

void mouse(QWidget *target, QEvent::Type type, const QPointF &pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, target->mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// The canvas pixel of an object's centre.
QPointF pixelOf(const LabelEditor *canvas, const model::ModelObject *o)
{
    const QRectF r = o->getExtent().rect();
    return QPointF((r.center().x() + canvas->x0().pt()) * canvas->scale(),
                   (r.center().y() + canvas->y0().pt()) * canvas->scale());
}

void runEditing(int n, int runs)
{
    RecordingPrompter prompter; // a refused paste says so without a modal box
    MainWindow w;
    w.setModel(makeDocument(n));
    w.resize(1366, 768);
    w.show();
    settle();
    model::Model *doc = w.model();
    auto *canvas = w.findChild<LabelEditor *>();
    PaintCounter counter;
    canvas->installEventFilter(&counter);
    canvas->setFocus();
    settle();

    const auto selectAll = [&] { w.action("editSelectAll")->trigger(); };
    if (wanted("select"))
        print(n, "select all", measure(counter, runs, [&] { doc->unselectAll(); }, selectAll));

    if (wanted("nudge")) {
        // A new selection before each run, so that each nudge records its undo step.
        int direction = 1;
        const auto reselect = [&] {
            doc->unselectAll();
            selectAll();
            direction = -direction;
        };
        print(n, "select-all nudge (arrow key)", measure(counter, runs, reselect, [&] {
                  key(canvas, direction > 0 ? Qt::Key_Right : Qt::Key_Left);
              }));
        print(n, "undo of the nudge", measure(counter, 1, {}, [&] { w.action("editUndo")->trigger(); }));
        print(n, "redo of the nudge", measure(counter, 1, {}, [&] { w.action("editRedo")->trigger(); }));
    }

    if (wanted("delete")) {
        // Each run: select all, Delete, undo, redo, and undo again to go on.
        Series del, undo, redo;
        for (int i = 0; i < runs; ++i) {
            del.add(measure(counter, 1, selectAll, [&] { key(canvas, Qt::Key_Delete); }));
            if (!doc->objectList().isEmpty())
                std::printf("delete left %d objects\n", int(doc->objectList().size()));
            undo.add(measure(counter, 1, {}, [&] { w.action("editUndo")->trigger(); }));
            redo.add(measure(counter, 1, {}, [&] { w.action("editRedo")->trigger(); }));
            w.action("editUndo")->trigger();
        }
        print(n, "select-all delete (Delete key)", del.figure());
        print(n, "undo of the delete", undo.figure());
        print(n, "redo of the delete", redo.figure());
        if (doc->objectList().size() != n)
            std::printf("undo left %d objects\n", int(doc->objectList().size()));
    }

    // Dragging: press on the topmost object, then one motion event a run.
    const auto drag = [&](const char *name, bool all) {
        doc->unselectAll();
        if (all)
            selectAll();
        settle();
        model::ModelObject *target = doc->objectList().last();
        QPointF p = pixelOf(canvas, target);
        mouse(canvas, QEvent::MouseButtonPress, p, Qt::LeftButton);
        // Steps of 24 pixels, so that every step leaves its grid cell.
        int step = 0;
        int moved = 0;
        const int steps = std::max(runs, 15);
        const Figure f = measure(counter, steps, {}, [&] {
            const Distance x = target->x0();
            p += QPointF(++step % 2 ? 24 : -24, 0);
            mouse(canvas, QEvent::MouseMove, p, Qt::LeftButton);
            moved += target->x0() != x;
        });
        mouse(canvas, QEvent::MouseButtonRelease, p, Qt::NoButton);
        print(n, name, f);
        if (moved < steps)
            std::printf("        (the object moved on %d of %d steps)\n", moved, steps);
        w.action("editUndo")->trigger();
        settle();
    };
    if (wanted("drag") || wanted("drag1"))
        drag("drag motion, one object", false);
    if (wanted("drag") || wanted("dragall"))
        drag("drag motion, all objects", true);

    if (wanted("save")) {
        QTemporaryDir dir;
        const QString path = dir.filePath("bench.vestra");
        print(n, "save", measure(counter, runs, {}, [&] { model::XmlLabelCreator::writeFile(doc, path); }),
              false);
    }

    if (wanted("paste")) {
        // Copy and paste of every object.
        selectAll();
        w.action("editCopy")->trigger();
        print(n, "paste of every object",
              measure(counter, runs, {}, [&] { w.action("editPaste")->trigger(); }));
        for (int i = 0; i < runs; ++i)
            w.action("editUndo")->trigger();
        settle();
    }

    for (int size : {64 * 1024, 1024 * 1024}) {
        if (!wanted("text"))
            break;
        QString text;
        text.reserve(size);
        while (text.size() < size)
            text += QStringLiteral("Lorem ipsum dolor sit amet, consectetur adipiscing elit.\n");
        text.truncate(size);
        auto *data = new QMimeData();
        data->setText(text);
        QApplication::clipboard()->setMimeData(data);
        settle();
        const Figure f = measure(counter, runs, {}, [&] { w.action("editPaste")->trigger(); });
        print(n, size > 100000 ? "text paste 1 MB" : "text paste 64 KiB", f);
        if (!prompter.callsOf("message").isEmpty())
            std::printf("        (refused: %s)\n", qPrintable(prompter.callsOf("message").last().text));
        std::printf("        (%d objects after the pastes)\n", int(doc->objectList().size()));
        while (w.undoRedoModel()->canUndo() && doc->objectList().size() > n)
            w.action("editUndo")->trigger();
        settle();
    }
}

void runOpen(int n)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("big.vestra");
    {
        std::unique_ptr<model::Model> doc(makeDocument(n));
        model::XmlLabelCreator::writeFile(doc.get(), path);
    }
    std::printf("%d-object project: %.1f MB\n", n, QFileInfo(path).size() / 1e6);
    MainWindow w;
    w.resize(1366, 768);
    w.show();
    settle();
    auto *canvas = w.findChild<LabelEditor *>();
    PaintCounter counter;
    canvas->installEventFilter(&counter);
    QElapsedTimer timer;
    timer.start();
    model::Model *doc = model::XmlLabelParser::readFile(path);
    const double read = timer.nsecsElapsed() / 1e6;
    w.setModel(doc);
    settle();
    canvas->repaint();
    const double shown = timer.nsecsElapsed() / 1e6;
    std::printf("%6d objects  read %.0f ms, read + shown and painted %.0f ms%s\n", n, read, shown,
                counter.paints ? "" : "  (no repaint seen)");
    counter.paints = 0;
    timer.restart();
    canvas->repaint();
    std::printf("%6d objects  one more full repaint %.0f ms\n", n, timer.nsecsElapsed() / 1e6);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The figures only: the program's own warnings (unknown bench template) are dropped.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QCoreApplication::setOrganizationName("ORVO");
    QCoreApplication::setApplicationName("orvo-quillmark-bench");
    model::Settings::init();
    model::Settings::setUnits(model::Units::pt());
    barcode::Backends::init();
    LabelEditor::setPhysicalDpiOverride(96);

    const QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("--write") && args.size() == 3) {
        // A project to try by hand: --write N FILE.
        std::unique_ptr<model::Model> doc(makeDocument(args.at(1).toInt()));
        model::XmlLabelCreator::writeFile(doc.get(), args.at(2));
        return 0;
    }
    if (args.value(0) == QLatin1String("--open")) {
        runOpen(args.value(1, QStringLiteral("200000")).toInt());
        return 0;
    }
    QList<int> sizes;
    for (const QString &a : args)
        sizes << a.toInt();
    if (sizes.isEmpty())
        sizes = {2000, 20000};
    const int runs = qEnvironmentVariableIntValue("BENCH_RUNS") > 0
                         ? qEnvironmentVariableIntValue("BENCH_RUNS")
                         : 5;
    for (int n : sizes)
        runEditing(n, runs);
    return 0;
}
