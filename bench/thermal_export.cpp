// Exports 100 pages of 4 x 6 in labels with text and barcodes to ZPL through
// the plugin (as the designer loads it) at 203 and at 600 dpi, and prints
// pages per second and peak memory.

#include "barcode/Backends.h"
#include "model/FrameRect.h"
#include "model/Layout.h"
#include "model/Model.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelTextObject.h"
#include "model/Template.h"
#include "plugins-api/PluginManager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPluginLoader>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

using namespace vestra;
using namespace vestra::model;

namespace {

Distance pt(double v)
{
    return Distance::pt(v);
}

long peakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class Context : public orvo::plugins::PluginContext
{
public:
    orvo::plugins::ILogger *logger() override { return nullptr; }
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    barcode::Backends::init();

    Context context;
    orvo::plugins::PluginManager manager(&context);
    // Only the ZPL plugin, whatever else the build put beside it.
    QTemporaryDir search;
    QFile::link(QCoreApplication::applicationDirPath() + "/../plugins/export_zpl", search.filePath("export_zpl"));
    auto infos = manager.scanDirectory(QDir(search.path()));
    manager.loadPlugins(infos);
    orvo::plugins::IExportPlugin *zpl = nullptr;
    for (const auto &info : manager.loadedPlugins()) {
        QPluginLoader loader(info.libraryPath);
        zpl = qobject_cast<orvo::plugins::IExportPlugin *>(loader.instance());
    }
    if (!zpl) {
        std::fprintf(stderr, "ZPL plugin not found beside the program (build orvo_plugin_export_zpl)\n");
        return 1;
    }

    Model model;
    Template tmplate("Bench", "4x6", "Shipping label", "Other", Distance::in(4), Distance::in(6), Distance());
    FrameRect frame(Distance::in(4), Distance::in(6), pt(0), pt(0), pt(0), "0");
    frame.addLayout(Layout(1, 1, pt(0), pt(0), Distance::in(4), Distance::in(6)));
    tmplate.addFrame(frame);
    model.setTmplate(tmplate);
    model.variables()->addVariable(Variable(Variable::Integer, "serial", "100000", Variable::PerItem, "1"));
    auto *text = new ModelTextObject();
    text->setPosition(pt(18), pt(18));
    text->setSize(pt(252), pt(120));
    text->setFontFamily("DejaVu Sans");
    text->setFontSize(14);
    text->setText("SHIP TO:\nCustomer Name\n1234 Long Street\nSpringfield 10001\nParcel ${serial}");
    model.addObject(text);
    model.addObject(new ModelBarcodeObject(pt(18), pt(160), pt(252), pt(90), false,
                                           barcode::Backends::style("", "code39"), true, true, "${serial}",
                                           ColorNode(QColor(Qt::black))));
    model.addObject(new ModelBarcodeObject(pt(18), pt(270), pt(140), pt(140), false,
                                           barcode::Backends::style("", "datamatrix"), false, false,
                                           "PARCEL ${serial} SPRINGFIELD", ColorNode(QColor(Qt::black))));

    // The files stay in the folder given as the argument, if any.
    QTemporaryDir scratch;
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : scratch.path());
    for (int dpi : {203, 600}) {
        orvo::plugins::ExportSettings settings;
        settings.dpi = dpi;
        settings.options["nCopies"] = 100;
        const QString out = dir.absoluteFilePath(QString("labels-%1.zpl").arg(dpi));
        QElapsedTimer timer;
        timer.start();
        const bool ok = zpl->exportDocument(model, settings, out);
        const double seconds = timer.nsecsElapsed() / 1e9;
        std::printf("ZPL %d dpi: 100 pages in %.2f s = %.1f pages/s, file %.1f KiB, peak %ld KiB%s\n", dpi,
                    seconds, 100 / seconds, QFileInfo(out).size() / 1024.0, peakKiB(), ok ? "" : " (FAILED)");
    }
    return 0;
}
