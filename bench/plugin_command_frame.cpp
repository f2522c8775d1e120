// One export command's plugin frame: logger, context, manager, scanning and
// loading the plugin folders until the wanted plugin answers, and teardown,
// with a long-lived host holding every plugin as the data-source host does
// (goal: under 500 ms). Run from build/bin, beside the built plugins:
// QT_QPA_PLATFORM=offscreen bench_plugin_command_frame [runs]

#include "plugins-api/PluginManager.h"
#include "services/PluginCommandFrame.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace {

double frameMs(const QString &id, bool *found)
{
    QElapsedTimer timer;
    timer.start();
    {
        vestra::MainWindowExportLogger logger;
        vestra::MainWindowPluginContext context(&logger);
        orvo::plugins::PluginManager manager(&context);
        *found = vestra::loadExportPluginById(manager, id) != nullptr;
    }
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20;

    vestra::MainWindowExportLogger hostLogger;
    vestra::MainWindowPluginContext hostContext(&hostLogger);
    orvo::plugins::PluginManager host(&hostContext);
    for (const QString &folder : vestra::pluginSearchPaths()) {
        auto found = host.scanDirectory(QDir(folder));
        host.loadPlugins(found);
    }
    std::printf("host holds %lld plugins\n", static_cast<long long>(host.loadedPlugins().size()));

    // The first folder holds every delivered plugin: a missing id costs a scan
    // and load of all of them and of the other folders.
    for (const QString &id : {QStringLiteral("com.orvo.plugins.export.zpl"),
                              QStringLiteral("com.orvo.plugins.export.pdf"),
                              QStringLiteral("com.orvo.plugins.export.none")}) {
        QList<double> times;
        bool found = false;
        for (int i = 0; i < runs; ++i)
            times << frameMs(id, &found);
        std::sort(times.begin(), times.end());
        std::printf("%-32s found=%d  median %.1f ms  max %.1f ms  (goal < 500 ms)\n", qPrintable(id), int(found),
                    times.at(times.size() / 2), times.last());
    }
    return 0;
}
