/*
 * Builds small label documents in code, runs a prepress exporter on them and reads back what it
 * wrote. A test makes a sheet with labelSheet or singleLabel, adds boxes with plain or spot fills,
 * then hands the model to an ExporterFixture. The fixture has to be loaded before it can run, and
 * its temporary folder gives the outputs a place. The results are then checked through
 * readJsonObject or the external jq tool.
 */
#pragma once

// Label documents and plugin loading for the prepress exporter tests.

#include "plugins/export_pdf/tests/ExportPluginHarness.h"

#include "model/ColorNode.h"
#include "model/FrameCd.h"
#include "model/FrameRect.h"
#include "model/Layout.h"
#include "model/Model.h"
#include "model/ModelBoxObject.h"
#include "model/Template.h"
#include "model/WhiteInkSettings.h"
#include "render/SpotColor.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

namespace orvo::test {

using vestra::model::Distance;

// Suits the folders argument of ExporterFixture::load when a test wants the whole prepress set at
// once.
inline QStringList prepressPluginFolders()
{
    return {QStringLiteral("export_rip_package"), QStringLiteral("export_separations"),
            QStringLiteral("export_cmyk_plates"), QStringLiteral("export_white_plate"),
            QStringLiteral("export_cut_contour")};
}

// A document on a page (mm) with an nx x ny grid of w x h mm labels from the
// page's top-left corner, and no objects.
inline std::unique_ptr<vestra::model::Model> labelSheet(double pageWmm, double pageHmm, double wMm, double hMm,
                                                        int nx = 1, int ny = 1, double x0Mm = 0, double y0Mm = 0,
                                                        double dxMm = -1, double dyMm = -1)
{
    vestra::model::Template tmplate("Test", "Prepress", "Prepress sheet", "Other", Distance::mm(pageWmm),
                                    Distance::mm(pageHmm), Distance());
    vestra::model::FrameRect frame(Distance::mm(wMm), Distance::mm(hMm), Distance(), Distance(), Distance(),
                                   QStringLiteral("0"));
    // A negative dx or dy means the label's own size, so neighbours touch: with 50 mm labels the
    // second column starts 50 mm after the first, and with dxMm = 52 a 2 mm gap stays between
    // them. Zero is passed on as given.
    frame.addLayout(vestra::model::Layout(nx, ny, Distance::mm(x0Mm), Distance::mm(y0Mm),
                                          Distance::mm(dxMm < 0 ? wMm : dxMm), Distance::mm(dyMm < 0 ? hMm : dyMm)));
    tmplate.addFrame(frame);
    auto model = std::make_unique<vestra::model::Model>();
    model->setTmplate(tmplate);
    return model;
}

// A single label that fills its page.
inline std::unique_ptr<vestra::model::Model> singleLabel(double wMm, double hMm)
{
    // Page and label get the same size, and the default 1 x 1 grid at 0, 0 leaves no margin.
    return labelSheet(wMm, hMm, wMm, hMm);
}

// The tint is a percentage, so half strength is 50, not 0.5.
inline vestra::model::SpotColor spotColor(const QString &name, const QString &library, const QColor &alternate,
                                          double tint = 100, bool overprint = false)
{
    vestra::model::SpotColor spot;
    spot.name = name;
    spot.library = library;
    spot.alternateColor = alternate;
    spot.tintPercent = tint;
    spot.overprint = overprint;
    return spot;
}

// A filled box without line, in label millimetres.
inline vestra::model::ModelBoxObject *addBox(vestra::model::Model &model, double xMm, double yMm, double wMm,
                                             double hMm, const QColor &fill)
{
    auto *box = new vestra::model::ModelBoxObject(Distance::mm(xMm), Distance::mm(yMm), Distance::mm(wMm),
                                                  Distance::mm(hMm), false, Distance(), vestra::model::ColorNode(),
                                                  vestra::model::ColorNode(fill));
    // The box joins the model before its pointer is returned, so a test can go on changing it in
    // place.
    model.addObject(box);
    return box;
}

inline vestra::model::ModelBoxObject *addSpotBox(vestra::model::Model &model, double xMm, double yMm, double wMm,
                                                 double hMm, const vestra::model::SpotColor &spot)
{
    // The fill holds the alternate colour as its plain colour and the spot on top, so the two
    // cannot disagree about the ink's look.
    vestra::model::ColorNode fill(spot.alternateColor);
    fill.setSpotColor(spot);
    auto *box = new vestra::model::ModelBoxObject(Distance::mm(xMm), Distance::mm(yMm), Distance::mm(wMm),
                                                  Distance::mm(hMm), false, Distance(), vestra::model::ColorNode(),
                                                  fill);
    model.addObject(box);
    return box;
}

// Only printInCmyk defaults to true, so whiteInk(true) asks for white as well as CMYK; white alone
// needs all five arguments, the last one false.
inline vestra::model::WhiteInkSettings whiteInk(bool printInWhite, bool useAsMask = false, bool underprint = false,
                                                bool exclude = false, bool printInCmyk = true)
{
    vestra::model::WhiteInkSettings white;
    white.printInWhite = printInWhite;
    white.useAsWhiteMask = useAsMask;
    white.generateUnderprint = underprint;
    white.excludeUnderprint = exclude;
    white.printInCmyk = printInCmyk;
    return white;
}

inline QJsonObject readJsonObject(const QString &path)
{
    // Text that does not parse, or whose top level is an array, also ends up as {}. Check for a
    // key that must be there before asserting that another is missing.
    return QJsonDocument::fromJson(readAll(path)).object();
}

// Runs jq on a file and returns its trimmed output ("" when jq failed).
inline QString jq(const QString &filter, const QString &path)
{
    // With -r jq prints strings without quotes, so results compare directly with plain text. A
    // filter that prints nothing looks the same as a failed run.
    const ToolRun run = runTool(QStringLiteral("jq"), {QStringLiteral("-r"), filter, path});
    return run.exitCode == 0 ? QString::fromUtf8(run.out).trimmed() : QString();
}

// One exporter loaded through the plugin manager, with a logging context and
// a temporary folder for its outputs.
class ExporterFixture
{
public:
    // Deleted together with the fixture, so outputs have to be read while it is alive.
    QTemporaryDir dir;
    // Declared before plugins, which is given its address: members are destroyed in reverse order,
    // so the context outlives the plugins using it.
    LineContext context;

    // Has to return true before run is called, since run uses the exporter found here without
    // checking it. False means the id was not found among the given folders.
    bool load(const QStringList &folders, const QString &id)
    {
        plugins = std::make_unique<ExportPlugins>(&context, folders);
        plugin = plugins->exporter(id);
        return plugin != nullptr;
    }

    // Looks up another exporter in the loaded set without changing the one that run uses; load has
    // to come first.
    orvo::plugins::IExportPlugin *exporter(const QString &id) { return plugins->exporter(id); }

    bool run(const vestra::model::Model &document, const QString &format, int dpi, const QVariantMap &options,
             const QString &path)
    {
        orvo::plugins::ExportSettings settings;
        settings.format = format;
        settings.dpi = dpi;
        settings.options = options;
        return plugin->exportDocument(document, settings, path);
    }

    // Uses 600 dpi, at which a 25.4 mm edge spans 600 dots.
    bool run(const vestra::model::Model &document, const QString &format, const QVariantMap &options,
             const QString &path)
    {
        return run(document, format, 600, options, path);
    }

private:
    std::unique_ptr<ExportPlugins> plugins;
    // Not owned here: it comes from plugins and is replaced on each load.
    orvo::plugins::IExportPlugin *plugin = nullptr;
};

// A folder no one can write into, whatever user runs the test: a regular
// file stands where the folder's parent should be.
inline QString unwritableFolder(const QTemporaryDir &dir)
{
    // For "blocker/sub" preparePlateFolder finds nothing there, takes the path as the folder to
    // create, and mkpath fails because "blocker" is a file. Permission bits would not do, as root
    // ignores them.
    const QString blocker = dir.filePath(QStringLiteral("blocker"));
    writeAll(blocker, "x");
    return blocker + QStringLiteral("/sub");
}

} // namespace orvo::test
