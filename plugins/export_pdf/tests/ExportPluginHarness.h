/*
 * Gives the export tests a real plugin, something to export and a way to inspect the result.
 * ExportPlugins loads the chosen plugin folders and must outlive the exporters taken from it.
 * makeDocument supplies a model, iccProfile and writeAll supply input files, and readAll and
 * runTool bring back what an export wrote or what a command-line tool says about it.
 */
#pragma once

// Loads export plugins from the build's plugin folder through the plugin
// manager, builds small label documents and runs outside checking tools.

#include "plugins/printer_oki/tests/DevicePluginHarness.h"

#include "model/ColorNode.h"
#include "model/FrameRect.h"
#include "model/Layout.h"
#include "model/Model.h"
#include "model/ModelBoxObject.h"
#include "model/Template.h"

#include <QProcess>
#include <memory>

namespace orvo::test {

class ExportPlugins
{
public:
    ExportPlugins(orvo::plugins::PluginContext *context, const QStringList &folders) : mManager(context)
    {
        // Only the linked folders are in the search directory, so a test loads the plugins it
        // names and no others.
        for (const QString &folder : folders)
            QFile::link(devicePluginDir() + QLatin1Char('/') + folder, mSearch.filePath(folder));
        mInfos = mManager.scanDirectory(QDir(mSearch.path()));
        mManager.loadPlugins(mInfos);
    }

    orvo::plugins::PluginManager &manager() { return mManager; }

    // The pointer leads into mInfos and is valid as long as this object lives; an unknown id gives
    // nullptr.
    const orvo::plugins::PluginManager::PluginInfo *info(const QString &id) const
    {
        for (const auto &entry : mInfos) {
            if (entry.manifest.id == id)
                return &entry;
        }
        return nullptr;
    }

    QObject *object(const QString &id)
    {
        for (const auto &entry : mManager.loadedPlugins()) {
            if (entry.manifest.id != id)
                continue;
            // A second loader on the same path yields the instance the manager already has.
            // unload() gives up this loader's claim only, so the object stays usable while the
            // manager keeps the library loaded.
            QPluginLoader loader(entry.libraryPath);
            QObject *instance = loader.instance();
            loader.unload();
            return instance;
        }
        return nullptr;
    }

    orvo::plugins::IExportPlugin *exporter(const QString &id)
    {
        // Gives nullptr for an unknown id as well as for a plugin that does not export.
        return qobject_cast<orvo::plugins::IExportPlugin *>(object(id));
    }

private:
    // Declared before the manager, so the folder is still there when the manager is destroyed.
    QTemporaryDir mSearch;
    orvo::plugins::PluginManager mManager;
    QList<orvo::plugins::PluginManager::PluginInfo> mInfos;
};

// A document on a page of pageW x pageH points holding nx x ny labels of
// labelW x labelH points, each filled with a dark box.
inline std::unique_ptr<vestra::model::Model> makeDocument(double pageW, double pageH, int nx = 1, int ny = 1,
                                                          double labelW = 0, double labelH = 0)
{
    using vestra::model::Distance;
    // Without a label size the labels divide the page evenly: a 200 point page with nx 2 gets
    // labels 100 points wide.
    if (labelW <= 0)
        labelW = pageW / nx;
    if (labelH <= 0)
        labelH = pageH / ny;
    vestra::model::Template tmplate("Test", "Export", "Export sheet", "Other", Distance::pt(pageW),
                                    Distance::pt(pageH), Distance());
    vestra::model::FrameRect frame(Distance::pt(labelW), Distance::pt(labelH), Distance::pt(0),
                                   Distance::pt(0), Distance::pt(0), "0");
    frame.addLayout(vestra::model::Layout(nx, ny, Distance::pt(0), Distance::pt(0), Distance::pt(labelW),
                                          Distance::pt(labelH)));
    tmplate.addFrame(frame);
    auto model = std::make_unique<vestra::model::Model>();
    model->setTmplate(tmplate);
    // The box covers the middle half of the label each way; on a 100 point width it starts at 25
    // and is 50 wide.
    model->addObject(new vestra::model::ModelBoxObject(
        Distance::pt(labelW / 4), Distance::pt(labelH / 4), Distance::pt(labelW / 2), Distance::pt(labelH / 2),
        false, Distance::pt(1), vestra::model::ColorNode(QColor(Qt::black)),
        vestra::model::ColorNode(QColor(0, 0, 128))));
    return model;
}

struct ToolRun
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

inline ToolRun runTool(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    ToolRun run;
    // A tool that cannot start or runs longer than 60 seconds leaves exitCode at -1 and both
    // outputs empty.
    if (!process.waitForFinished(60000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened and an empty file both give an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeAll(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

// An ICC profile of the given size whose header names the colour space.
inline QByteArray iccProfile(int size, const QByteArray &colorSpace = "CMYK")
{
    // The size must be at least 40 and the colour space four bytes long, or the later replacements
    // would change the length.
    QByteArray profile(size, '\x5a');
    profile.replace(0, 4, QByteArray("\0\0\0\0", 4));
    profile.replace(16, 4, colorSpace);
    profile.replace(20, 4, "Lab ");
    profile.replace(36, 4, "acsp");
    return profile;
}

} // namespace orvo::test
