// Snapshot history browser: filling the table from 5,000 entries of a
// 20-object project (goal: under 2 s).
// Run offscreen: QT_QPA_PLATFORM=offscreen bench_snapshot_history [entries]

#include "library/ProjectSnapshot.h"
#include "library/ProjectSnapshotDialog.h"
#include "model/Distance.h"
#include "model/FrameRect.h"
#include "model/Model.h"
#include "model/ModelBoxObject.h"
#include "model/Template.h"
#include "shell/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cstdio>

using namespace vestra;
using model::Distance;

int main(int argc, char *argv[])
{
    // Declared first, so it is destroyed last, after the window and dialogs. The variable is set
    // before the application exists and before the snapshot folder is asked for, so that data
    // paths taken from it fall inside the temporary folder.
    QTemporaryDir tmp;
    qputenv("XDG_DATA_HOME", tmp.filePath("data").toLocal8Bit());
    QApplication app(argc, argv);
    // Qt builds per-application data paths from these two names, so they are set before any such
    // path is looked up.
    QCoreApplication::setOrganizationName("ORVO");
    QCoreApplication::setApplicationName("orvo-quillmark");
    const int entries = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5000;

    model::Template t("Bench", "B-1", "Bench", "other", Distance::mm(60), Distance::mm(40),
                      Distance::mm(60));
    model::FrameRect frame(Distance::mm(60), Distance::mm(40), Distance(), Distance(), Distance(),
                           "0");
    frame.addLayout(model::Layout(1, 1, Distance(), Distance(), Distance::mm(60), Distance::mm(40)));
    t.addFrame(frame);
    auto *doc = new model::Model();
    doc->setTmplate(t);
    for (int i = 0; i < 20; ++i)
        doc->addObject(new model::ModelBoxObject(Distance::mm(i), Distance::mm(i), Distance::mm(5),
                                                 Distance::mm(3), false, Distance::pt(1),
                                                 model::ColorNode(QColor(Qt::black)),
                                                 model::ColorNode(QColor(Qt::white))));
    MainWindow window;
    window.setModel(doc);

    const QString folder = library::projectVersionSnapshotDirectoryPath();
    // The snapshot is built and serialized once; every entry gets the same bytes and only the
    // number in its file name differs.
    const QByteArray text = library::snapshotText(library::buildProjectVersionSnapshot(doc));
    for (int i = 0; i < entries; ++i)
        library::writeFileAtomically(
            QDir(folder).filePath(QStringLiteral("bench-version-snapshot-%1.json").arg(i)), text);

    library::ProjectSnapshotDialog snapshot(&window);
    library::SnapshotHistoryDialog history(&snapshot, folder);
    // Starts after the files are written and both dialogs are constructed, so the figure covers
    // fill() alone.
    QElapsedTimer timer;
    timer.start();
    history.fill();
    const qint64 ms = timer.elapsed();
    std::printf("entries: %d (%lld bytes each), rows: %d, fill: %lld ms (goal < 2000 ms)\n", entries,
                static_cast<long long>(text.size()), history.table()->rowCount(),
                static_cast<long long>(ms));
    // The exit status checks completeness, not speed: 4,999 rows for 5,000 entries returns 1,
    // while a fill slower than the goal still returns 0.
    return history.table()->rowCount() == entries ? 0 : 1;
}
