// Snapshot comparison of a big project: the report for a stored snapshot of
// 5,000 objects against the document after typical edits (goal: the common
// edits under 100 ms) and after edits that touch every object.
// Run offscreen: QT_QPA_PLATFORM=offscreen bench_snapshot_compare [objects]

#include "library/ProjectSnapshot.h"
#include "model/Distance.h"
#include "model/FrameRect.h"
#include "model/Model.h"
#include "model/ModelBoxObject.h"
#include "model/ModelEllipseObject.h"
#include "model/Template.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

using namespace vestra;
using model::Distance;

namespace {

// Lays the objects out by index alone, so the same count gives the same document each time and two
// snapshots differ only by the edit made between them. Indices 0, 3, 6 and so on become ellipses
// and the rest boxes. The caller owns the result.
std::unique_ptr<model::Model> bigDocument(int objects)
{
    model::Template t("Bench", "B-1", "Bench", "other", Distance::mm(500), Distance::mm(500),
                      Distance::mm(500));
    model::FrameRect frame(Distance::mm(500), Distance::mm(500), Distance(), Distance(),
                           Distance(), "0");
    frame.addLayout(model::Layout(1, 1, Distance(), Distance(), Distance::mm(500), Distance::mm(500)));
    t.addFrame(frame);
    auto doc = std::make_unique<model::Model>();
    doc->setTmplate(t);
    const model::ColorNode black(QColor(Qt::black));
    const model::ColorNode white(QColor(Qt::white));
    for (int i = 0; i < objects; ++i) {
        // A grid of 70 columns 7 mm apart and rows 5 mm apart. Object 4999 lands in column 29, row
        // 71, at x = 203 mm and y = 355 mm. Rows wrap back to the top after 98 of them, so from
        // object 6860 on positions repeat instead of leaving the 500 mm frame.
        const Distance x = Distance::mm(i % 70 * 7);
        const Distance y = Distance::mm(i / 70 * 5 % 490);
        if (i % 3 == 0)
            doc->addObject(new model::ModelEllipseObject(x, y, Distance::mm(4), Distance::mm(3), false,
                                                         Distance::pt(1), black, white));
        else
            doc->addObject(new model::ModelBoxObject(x, y, Distance::mm(6), Distance::mm(4), false,
                                                     Distance::pt(1), black, white));
    }
    return doc;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int objects = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5000;

    const struct
    {
        const char *name;
        std::function<void(model::Model &)> edit;
    } cases[] = {
        {"no edit", [](model::Model &) {}},
        {"delete the first", [](model::Model &d) { d.deleteObject(d.objectList().first()); }},
        {"move one in the middle",
         [](model::Model &d) {
             model::ModelObject *o = d.objectList().at(d.objectList().size() / 2);
             o->setPosition(o->x0() + Distance::mm(3), o->y0());
         }},
        {"bring one to the front",
         [](model::Model &d) {
             // Clears the selection first, because the raise acts on whatever is selected.
             d.unselectAll();
             d.selectObject(d.objectList().at(10));
             d.raiseSelectionToTop();
         }},
        {"move every object",
         [](model::Model &d) {
             for (model::ModelObject *o : d.objectList())
                 o->setPosition(o->x0() + Distance::mm(1), o->y0());
         }},
        {"reverse the order",
         [](model::Model &d) {
             // Iterates over a copy, since each step reorders the document's own list. Sending A,
             // B and C to the bottom in turn gives A B C, then B A C, then C B A.
             const QList<model::ModelObject *> list = d.objectList();
             for (model::ModelObject *o : list) {
                 d.unselectAll();
                 d.selectObject(o);
                 d.lowerSelectionToBottom();
             }
         }},
    };

    std::printf("objects: %d\n", objects);
    for (const auto &c : cases) {
        // A fresh document for each case keeps edits from adding up. The reference must be taken
        // before the edit and the current snapshot after it.
        std::unique_ptr<model::Model> doc = bigDocument(objects);
        const QJsonObject reference = library::buildProjectVersionSnapshot(doc.get());
        c.edit(*doc);
        const QJsonObject current = library::buildProjectVersionSnapshot(doc.get());
        // -1 means no run yet, because 0 ms is a possible reading. Runs of 12, 9 and 10 ms leave
        // 9.
        qint64 best = -1;
        QString report;
        for (int run = 0; run < 3; ++run) {
            // Only the report is timed; building the document, the edit and both snapshots stay
            // outside.
            QElapsedTimer timer;
            timer.start();
            report = library::projectSnapshotComparisonReport(reference, current, "bench");
            const qint64 ms = timer.elapsed();
            best = best < 0 ? ms : std::min(best, ms);
        }
        // The object lines, shortened: how many ids each names.
        QStringList summary;
        // Skips the first four lines of the report; a shorter report leaves the summary empty.
        for (const QString &line : report.split('\n').mid(4)) {
            const int colon = line.indexOf(": ");
            // A line like "X objects: a, b, c" shrinks to "X objects: 3 ids", counting commas plus
            // one. Lines with "->" are printed whole.
            const bool objectLine = line.contains(QLatin1String(" objects: ")) && !line.contains(QLatin1String("->"));
            summary << (objectLine ? QStringLiteral("%1: %2 ids").arg(line.left(colon)).arg(line.count(',') + 1)
                                   : line);
        }
        std::printf("%-24s %6lld ms  %s\n", c.name, static_cast<long long>(best),
                    qPrintable(summary.join(QStringLiteral("; "))));
    }
    return 0;
}
