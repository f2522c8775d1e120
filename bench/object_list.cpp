// Object list rebuild on a selection change (rebuild plus action states)
// with 1,000 and 5,000 objects in 20 groups.

#include "model/FrameRect.h"
#include "model/Model.h"
#include "model/ModelBoxObject.h"
#include "model/ModelTextObject.h"
#include "model/Settings.h"
#include "model/Template.h"
#include "shell/MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace vestra;

// Builds a heap-allocated document for the caller to hand to a window. Objects alternate box and
// text and fill 380-point rows: object 1000 lands at x 240, y 2.
static model::Model *makeDocument(int n)
{
    auto *doc = new model::Model();
    const auto pt = [](double v) { return model::Distance::pt(v); };
    model::Template t("Bench", "R", "rectangle", "Other", pt(612), pt(792), pt(0));
    t.addFrame(model::FrameRect(pt(400), pt(300), pt(0), pt(0), pt(0), "0"));
    doc->setTmplate(t);
    for (int i = 0; i < n; ++i) {
        // The cast gives both branches one pointer type, as box and text pointers do not convert
        // to each other.
        model::ModelObject *o = (i % 2) ? static_cast<model::ModelObject *>(new model::ModelTextObject())
                                        : new model::ModelBoxObject();
        o->setPosition(pt(i % 380), pt((i / 380) % 280));
        o->setSize(pt(10), pt(10));
        o->setGroupId(i % 21); // 20 groups and ungrouped objects
        doc->addObject(o);
    }
    return doc;
}

int main(int argc, char **argv)
{
    // Qt picks its platform while the QApplication is built, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName("ORVO");
    QCoreApplication::setApplicationName("orvo-quillmark-bench");
    model::Settings::init();

    for (int n : {1000, 5000}) {
        MainWindow w;
        w.setModel(makeDocument(n));
        model::Model *doc = w.model();
        std::vector<double> ms;
        for (int run = 0; run < 15; ++run) {
            QElapsedTimer timer;
            timer.start();
            // Steps of 37 select a different object in each run (0, 37, up to 518), so the
            // selection really changes. Only work done before the call returns is timed.
            doc->selectObjects({doc->objectList().at((run * 37) % n)});
            ms.push_back(timer.nsecsElapsed() / 1e6);
        }
        // After sorting, index 7 of the 15 timings is the median and the last is the worst.
        std::sort(ms.begin(), ms.end());
        std::printf("%d objects, 20 groups: selection change median %.1f ms, worst %.1f ms\n", n,
                    ms[ms.size() / 2], ms.back());
    }
    return 0;
}
