// Times the template database on a large catalogue: Db::init over 10,000
// generated templates, then the sorted list that every picker filter asks for.

#include "model/Db.h"
#include "model/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

using namespace vestra::model;

namespace {

constexpr int kTemplates = 10000;
constexpr int kPerFile = 500;
constexpr int kListCalls = 100;

// Writes the generated templates as hand-placed template files.
bool writeTemplates(const QString &folder)
{
    static const char *const brands[] = {"Benchco", "Labelworks", "Sheetmaster", "Tapeline"};
    static const char *const papers[] = {"A4", "US-Letter", "A5", "US-Legal"};
    for (int file = 0; file * kPerFile < kTemplates; ++file) {
        QByteArray xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE Vestra-templates>\n<Vestra-templates>\n";
        for (int i = file * kPerFile; i < (file + 1) * kPerFile && i < kTemplates; ++i) {
            const int cols = 1 + i % 4;
            const int rows = 2 + i % 9;
            xml += QStringLiteral(
                       "  <Template brand=\"%1\" part=\"%2-%3\" size=\"%4\" description=\"Labels %3\">\n"
                       "    <Meta category=\"label\"/>\n"
                       "    <Label-rectangle id=\"0\" width=\"%5pt\" height=\"%6pt\" round=\"4pt\" "
                       "x_waste=\"2pt\" y_waste=\"2pt\">\n"
                       "      <Markup-margin size=\"4pt\"/>\n"
                       "      <Layout nx=\"%7\" ny=\"%8\" x0=\"18pt\" y0=\"36pt\" dx=\"%9pt\" dy=\"%10pt\"/>\n"
                       "    </Label-rectangle>\n"
                       "  </Template>\n")
                       .arg(QLatin1String(brands[i % 4]), QString(QLatin1Char('A' + i % 26)),
                            QString::number(i), QLatin1String(papers[i % 4]),
                            QString::number(500 / cols), QString::number(700 / rows),
                            QString::number(cols), QString::number(rows),
                            QString::number(500 / cols + 6), QString::number(700 / rows + 2))
                       .toUtf8();
        }
        xml += "</Vestra-templates>\n";
        QFile f(QDir(folder).filePath(QStringLiteral("bench%1-templates.xml").arg(file)));
        if (!f.open(QFile::WriteOnly) || f.write(xml) != xml.size())
            return false;
    }
    return true;
}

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
