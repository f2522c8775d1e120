// Template & Asset Library: opening the dialog over a catalog of 1,000
// templates and a local folder of 200 one-MB reusable objects (goal: 5 s),
// and one search keystroke over that tree (goal: 200 ms).
// Run offscreen: QT_QPA_PLATFORM=offscreen bench_library_catalog [templates] [assets]

#include "library/LibraryDialog.h"
#include "library/LibraryLogic.h"
#include "shell/MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <cstdio>
#include <ctime>

namespace {
// Processor time of this process, in ms: the wall time of a loaded machine says little.
double cpuMs() { return 1000.0 * double(std::clock()) / CLOCKS_PER_SEC; }
}

int main(int argc, char *argv[])
{
    QTemporaryDir tmp;
    qputenv("XDG_DATA_HOME", tmp.filePath("data").toLocal8Bit());
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName("ORVO");
    QCoreApplication::setApplicationName("orvo-quillmark");
    const int templates = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000;
    const int assets = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 200;

    QJsonArray packs;
    for (int p = 0; p < templates / 10; ++p) {
        QJsonArray list;
        for (int t = 0; t < 10; ++t) {
            const int n = p * 10 + t;
            list.append(QJsonObject{
                {"id", QStringLiteral("template-%1").arg(n)},
                {"name", QStringLiteral("Template %1").arg(n)},
                {"pageSizeMm", QJsonArray{60, 40}},
                {"features", QJsonArray{"brand", "barcode"}},
                {"keywords", QJsonArray{"food", QStringLiteral("k%1").arg(n)}},
                {"variables", QJsonArray{"BRAND", "LOT"}},
                {"sampleValues", QJsonObject{{"BRAND", "B"}, {"LOT", "L1"}}}});
        }
        packs.append(QJsonObject{{"id", QStringLiteral("pack-%1").arg(p)},
                                 {"industry", "Food"},
                                 {"templates", list}});
    }
    const QString folder = vestra::library::reusableObjectLibraryDirectoryPath();
    const QString payload = QString(750 * 1024, QLatin1Char('A'));
    for (int a = 0; a < assets; ++a) {
        QJsonObject asset{{"format", "ORVO_REUSABLE_OBJECT_ASSET"},
                          {"name", QStringLiteral("Asset %1").arg(a)},
                          {"type", "reusable-object"},
                          {"payloadBase64", payload + QString(300 * 1024 - 200, QLatin1Char('B'))}};
        QFile f(folder + QStringLiteral("/asset-%1.labelasset").arg(a));
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        f.write(QJsonDocument(asset).toJson());
    }

    vestra::MainWindow window;
    // The dialog first, as a user meets it: a listing before it would leave
    // the allocator warm and flatter the figure.
    QElapsedTimer timer;
    timer.start();
    const double cpu0 = cpuMs();
    vestra::LibraryDialog dialog(&window, tmp.filePath("catalog.json"), QJsonObject{{"templatePacks", packs}});
    const qint64 openMs = timer.elapsed();
    const double openCpu = cpuMs() - cpu0;
    // The listing as the dialog runs it: read, parse and stored text, one file at a time.
    timer.restart();
    int listed = 0;
    vestra::library::visitLocalAssets(folder, [&](vestra::library::LocalAsset &) { ++listed; });
    const qint64 listMs = timer.elapsed();

    const QString word = QStringLiteral("template 99");
    timer.restart();
    const double cpu1 = cpuMs();
    for (int i = 1; i <= word.size(); ++i)
        dialog.searchField()->setText(word.left(i));
    const double perKey = double(timer.elapsed()) / word.size();
    const double perKeyCpu = (cpuMs() - cpu1) / word.size();

    // Choosing an asset row fills the summary and the details from its stored text.
    dialog.searchField()->clear();
    qint64 selectMs = -1;
    if (dialog.localGroup()->childCount() > 0) {
        timer.restart();
        dialog.tree()->setCurrentItem(dialog.localGroup()->child(0));
        selectMs = timer.elapsed();
    }

    std::printf("library: %d templates, %d assets of 1 MB\n", templates, assets);
    std::printf("listing of %d assets alone: %lld ms\n", listed, static_cast<long long>(listMs));
    std::printf("open: %lld ms wall, %.0f ms processor (goal 5000)\n",
                static_cast<long long>(openMs), openCpu);
    std::printf("search keystroke: %.1f ms wall, %.1f ms processor (goal 200)\n", perKey,
                perKeyCpu);
    std::printf("choosing an asset row: %lld ms\n", static_cast<long long>(selectMs));
    return 0;
}
