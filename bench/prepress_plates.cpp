// Times the two heavy prepress exports through the plugin manager, as the
// designer runs them: CMYK plate proofs of an A4 page and the white plate of
// an A4-sized label, each at 600 and 1200 dpi. Every case runs in a child
// process of its own so that its peak memory is its own; the figure printed
// is the growth of the peak over the process before the export, next to the
// size of the 32-bit page raster (the budget is 3 x that raster).

#include "model/ColorNode.h"
#include "model/FrameRect.h"
#include "model/Layout.h"
#include "model/Model.h"
#include "model/ModelBoxObject.h"
#include "model/ModelTextObject.h"
#include "model/Template.h"
#include "model/WhiteInkSettings.h"
#include "plugins-api/PluginManager.h"
#include "render/WhiteInkMaskRenderer.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPluginLoader>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <sys/resource.h>

using namespace vestra::model;

namespace {

long peakKiB()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class Context : public orvo::plugins::PluginContext
{
public:
    orvo::plugins::ILogger *logger() override { return nullptr; }
};

// An A4 label on an A4 page: coloured boxes, text and white-ink objects.
void buildDocument(Model &model)
{
    Template tmplate("Bench", "A4", "Prepress", "A4", Distance::mm(210), Distance::mm(297), Distance());
    FrameRect frame(Distance::mm(210), Distance::mm(297), Distance(), Distance(), Distance(), "0");
    frame.addLayout(Layout(1, 1, Distance(), Distance(), Distance::mm(210), Distance::mm(297)));
    tmplate.addFrame(frame);
    model.setTmplate(tmplate);
    const QColor colours[] = {Qt::red, Qt::darkGreen, QColor(0, 90, 200), QColor(250, 200, 0), Qt::black};
    for (int i = 0; i < 20; ++i) {
        auto *box = new ModelBoxObject(Distance::mm(10 + (i % 4) * 48), Distance::mm(10 + (i / 4) * 55),
                                       Distance::mm(40), Distance::mm(45), false, Distance::mm(0.5),
                                       ColorNode(QColor(Qt::black)), ColorNode(colours[i % 5]));
        if (i % 3 == 0) {
            WhiteInkSettings white;
            white.generateUnderprint = true;
            white.spread = Distance::mm(0.3);
            box->setWhiteInkSettings(white);
        }
        model.addObject(box);
        auto *text = new ModelTextObject();
        text->setPosition(Distance::mm(12 + (i % 4) * 48), Distance::mm(20 + (i / 4) * 55));
        text->setSize(Distance::mm(36), Distance::mm(20));
        text->setFontFamily("DejaVu Sans");
        text->setFontSize(14);
        text->setText(QString("Item %1").arg(i + 1));
        if (i % 2 == 0) {
            WhiteInkSettings white;
            white.printInWhite = true;
            text->setWhiteInkSettings(white);
        }
        model.addObject(text);
    }
}

int runCase(const QString &kind, int dpi)
{
    const QString pluginRoot = QDir(QCoreApplication::applicationDirPath()).filePath("../plugins");
    const QString folder = kind == "cmyk" ? "export_cmyk_plates" : "export_white_plate";
    const QString id =
        kind == "cmyk" ? "com.orvo.plugins.export.cmyk-plates" : "com.orvo.plugins.export.white-plate";

    QTemporaryDir search;
    QTemporaryDir out;
    QFile::link(QDir(pluginRoot).filePath(folder), search.filePath(folder));
    Context context;
    orvo::plugins::PluginManager manager(&context);
    auto infos = manager.scanDirectory(QDir(search.path()));
    manager.loadPlugins(infos);
    orvo::plugins::IExportPlugin *plugin = nullptr;
    for (const auto &info : manager.loadedPlugins()) {
        if (info.manifest.id != id)
            continue;
        // The manager holds the library; this loader only reaches its object.
        QPluginLoader loader(info.libraryPath);
        plugin = qobject_cast<orvo::plugins::IExportPlugin *>(loader.instance());
    }
    if (!plugin) {
        std::fprintf(stderr, "plugin %s not found under %s\n", qPrintable(id), qPrintable(pluginRoot));
        return 1;
    }

    Model model;
    buildDocument(model);
    orvo::plugins::ExportSettings settings;
    settings.dpi = dpi;
    settings.format = kind == "cmyk" ? "CMYK_PLATES_PNG" : "WHITE_PLATE_PNG";
    const QString target = kind == "cmyk" ? out.path() : out.filePath("white.png");

    const long before = peakKiB();
    QElapsedTimer timer;
    timer.start();
    const bool ok = plugin->exportDocument(model, settings, target);
    const double seconds = timer.nsecsElapsed() / 1e9;
    const long after = peakKiB();

    const double w = std::round(210 / 25.4 * dpi);
    const double h = std::round(297 / 25.4 * dpi);
    const double rasterMiB = w * h * 4 / 1048576.0;
    const double grownMiB = (after - before) / 1024.0;
    std::printf("%-12s %4d dpi A4 (%.0f x %.0f px): %s, wall %6.2f s, peak +%7.1f MiB "
                "(32-bit raster %6.1f MiB, %.2f x), process peak %7.1f MiB\n",
                kind == "cmyk" ? "CMYK plates" : "white plate", dpi, w, h, ok ? "ok" : "FAILED", seconds,
                grownMiB, rasterMiB, grownMiB / rasterMiB, after / 1024.0);
    if (kind != "cmyk") {
        // The engine's share of it: the mask alone, without the plugin.
        timer.restart();
        const QImage mask = WhiteInkMaskRenderer::renderLabelMask(model, QSizeF(210, 297), dpi);
        std::printf("%-12s %4d dpi: of which the engine's white-ink mask renderer alone takes %6.2f s\n", "", dpi,
                    timer.nsecsElapsed() / 1e9);
    }
    std::fflush(stdout);
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3)
        return runCase(args.at(1), args.at(2).toInt());

    int failures = 0;
    for (const char *kind : {"cmyk", "white"}) {
        for (int dpi : {600, 1200}) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedChannels);
            child.start(app.applicationFilePath(), {QString(kind), QString::number(dpi)});
            if (!child.waitForFinished(-1) || child.exitCode() != 0)
                ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
