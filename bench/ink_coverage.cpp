// Times the ink coverage audit on an A4 sheet at 96 and 300 dpi, loading the
// plugin from the build's plugin folder as the designer does. For reference
// it also times converting every pixel of the same page without the colour
// cache.

#include "model/FrameRect.h"
#include "model/Layout.h"
#include "model/Model.h"
#include "model/ModelBoxObject.h"
#include "model/ModelEllipseObject.h"
#include "model/ModelTextObject.h"
#include "model/Template.h"
#include "plugins-api/PluginManager.h"
#include "render/ColorManagement.h"
#include "render/PageRenderer.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPluginLoader>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>

using namespace vestra::model;

namespace {

// Times the ink coverage plugin on a sheet of labels and compares it with a plain conversion of
// each pixel. The plugin is found through the plugin manager, using this context, and is then
// called directly on a model built in memory. At each resolution the audit runs once untimed and
// three times timed, after which the same page is rendered here and converted pixel by pixel. The
// manager must stay alive while the audit pointer is in use, because it keeps the library loaded.
class QuietContext : public orvo::plugins::PluginContext
{
public:
    orvo::plugins::ILogger *logger() override { return nullptr; }
};

// The layout is 3 columns by 7 rows, so 21 labels fill the sheet. Across, 3 × 70 mm is exactly 210
// mm; down, 7 × 42.3 mm is 296.1 mm, which with the 0.45 mm offset leaves another 0.45 mm at the
// bottom of 297 mm.
void buildDocument(Model &model)
{
    Template tmplate("Bench", "Ink", "A4 sheet", "A4", Distance::mm(210), Distance::mm(297), Distance());
    FrameRect frame(Distance::mm(70), Distance::mm(42.3), Distance::mm(2), Distance(), Distance(), "0");
    frame.addLayout(Layout(3, 7, Distance(), Distance::mm(0.45), Distance::mm(70), Distance::mm(42.3)));
    tmplate.addFrame(frame);
    model.setTmplate(tmplate);
    model.addObject(new ModelBoxObject(Distance::mm(2), Distance::mm(2), Distance::mm(66), Distance::mm(12), false,
                                       Distance::mm(0.3), ColorNode(QColor(Qt::black)),
                                       ColorNode(QColor(200, 30, 60))));
    model.addObject(new ModelEllipseObject(Distance::mm(45), Distance::mm(16), Distance::mm(20), Distance::mm(20),
                                           false, Distance::mm(0.5), ColorNode(QColor(20, 90, 160)),
                                           ColorNode(QColor(250, 200, 40))));
    auto *text = new ModelTextObject();
    text->setPosition(Distance::mm(3), Distance::mm(18));
    text->setSize(Distance::mm(40), Distance::mm(20));
    text->setFontFamily("DejaVu Sans");
    text->setFontSize(10);
    text->setText("Ink coverage\nbenchmark label");
    model.addObject(text);
}

// The page as the audit renders it.
QImage renderPage(const Model &model, int dpi)
{
    PageRenderer renderer(&model);
    renderer.setNCopies(1);
    const QRectF rect = renderer.pageRect();
    // Page sizes are in points, 72 to the inch. At 300 dpi the scale is about 4.167, so an A4 page
    // of 595.28 × 841.89 pt rounds to 2480 × 3508 pixels.
    const double scale = dpi / 72.0;
    QImage page(int(std::lround(rect.width() * scale)), int(std::lround(rect.height() * scale)),
                QImage::Format_ARGB32);
    // A QImage made from a size has undefined contents, so the paper has to be painted before the
    // labels.
    page.fill(Qt::white);
    renderer.printPageToImage(&page, 0, scale);
    return page;
}

// Converts pixel by pixel, even where neighbours have the same colour, to give the cost a cache
// would avoid. The sum makes use of each result so the conversions can't be optimised away, and it
// goes to stderr to keep stdout for the timings.
double uncachedMs(const QImage &page)
{
    const ColorManagementOptions options;
    QElapsedTimer timer;
    timer.start();
    double sum = 0.0;
    for (int y = 0; y < page.height(); ++y) {
        // The cast relies on the page being Format_ARGB32, where each pixel is one QRgb.
        const auto *line = reinterpret_cast<const QRgb *>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            QString note;
            const CmykColor c = ColorManagement::convertRgbToCmyk(QColor::fromRgba(line[x]), options, &note);
            sum += c.cyan + c.magenta + c.yellow + c.black;
        }
    }
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    std::fprintf(stderr, "(checksum %.1f)\n", sum);
    return ms;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    const QString pluginDir = QDir(QCoreApplication::applicationDirPath()).filePath("../plugins");
    QTemporaryDir search;
    // The scanned folder holds nothing but a link to this one plugin, so no other plugin is loaded
    // along with it.
    QFile::link(QDir(pluginDir).absoluteFilePath("validation_ink_coverage"), search.filePath("validation_ink_coverage"));
    // Declared before the manager, which keeps a pointer to it in its constructor call, so that it
    // is destroyed after the manager.
    QuietContext context;
    orvo::plugins::PluginManager manager(&context);
    QList<orvo::plugins::PluginManager::PluginInfo> found = manager.scanDirectory(QDir(search.path()));
    manager.loadPlugins(found);
    orvo::plugins::IValidationPlugin *audit = nullptr;
    for (const auto &info : manager.loadedPlugins()) {
        if (info.manifest.id != QLatin1String("com.orvo.plugins.validation.ink-coverage"))
            continue;
        // The manager holds the library; this loader only reaches its object.
        QPluginLoader loader(info.libraryPath);
        // Loaders for the same library share one root object, and destroying a loader doesn't
        // unload the library, so the pointer outlives this scope. The cast gives null if the
        // object lacks the interface, which the check after the loop also catches.
        audit = qobject_cast<orvo::plugins::IValidationPlugin *>(loader.instance());
    }
    if (!audit) {
        std::fprintf(stderr, "ink coverage plugin not found under %s\n", qPrintable(pluginDir));
        return 1;
    }

    Model model;
    buildDocument(model);
    for (int dpi : {96, 300}) {
        // One warm-up run for fonts and caches, then the best of three.
        audit->validateDocument(model, {{"dpi", dpi}});
        // Starts far above any real time, so the first run replaces it.
        double best = 1e300;
        for (int run = 0; run < 3; ++run) {
            QElapsedTimer timer;
            timer.start();
            const orvo::plugins::ValidationReport report = audit->validateDocument(model, {{"dpi", dpi}});
            best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
            // The sample document is expected to yield at least one issue; an empty report ends
            // the benchmark with a failure code instead of a meaningless time.
            if (report.issues.isEmpty())
                return 1;
        }
        const QImage page = renderPage(model, dpi);
        // The reference conversion runs while the arguments are evaluated, so its checksum is
        // written before this line.
        std::printf("A4 at %d dpi (%d x %d pixels): audit %.1f ms; converting every pixel without a cache %.1f ms\n",
                    dpi, page.width(), page.height(), best, uncachedMs(page));
    }
    return 0;
}
