// Times the template database on a large catalogue: Db::init over 10,000
// generated templates, then the sorted list that every picker filter asks for.

#include "model/Db.h"
#include "model/Settings.h"
#include "TemplateGenerator.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

using namespace vestra::model;

namespace {

constexpr int kListCalls = 100;
using benchgen::kTemplates;
using benchgen::writeTemplates;

} // namespace

int main(int argc, char *argv[])
{
    // A private home: the generated files go to its hand-placed template
    // folder, and no real settings or user templates are touched.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(".config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(".local/share")));

    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("ORVO"));
    QCoreApplication::setApplicationName(QStringLiteral("orvo-quillmark"));

    const QString manual = home.filePath(QStringLiteral(".orvo"));
    if (!QDir().mkpath(manual) || !writeTemplates(manual)) {
        std::fprintf(stderr, "cannot write the generated templates\n");
        return 1;
    }

    Settings::init();
    QElapsedTimer timer;
    timer.start();
    Db::init();
    const double initMs = timer.nsecsElapsed() / 1e6;

    timer.restart();
    qsizetype count = Db::templates().size();
    const double firstMs = timer.nsecsElapsed() / 1e6;

    timer.restart();
    for (int i = 0; i < kListCalls; ++i)
        count = Db::templates().size();
    const double listMs = timer.nsecsElapsed() / 1e6;

    std::printf("templates in database: %lld (%d generated)\n", static_cast<long long>(count),
                kTemplates);
    std::printf("Db::init: %.1f ms\n", initMs);
    std::printf("Db::templates() first call (builds the sorted list): %.2f ms\n", firstMs);
    std::printf("Db::templates() x %d: %.3f ms total, %.3f us per call\n", kListCalls, listMs,
                listMs * 1000.0 / kListCalls);
    return count >= kTemplates ? 0 : 1;
}
