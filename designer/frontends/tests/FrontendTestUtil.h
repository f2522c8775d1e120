#pragma once

// Shared by the export and option tests: label documents, and plugin folders
// holding copies of the test plugins under the ids of the delivered ones.

#include "model/FrameContinuous.h"
#include "model/FrameRect.h"
#include "model/Model.h"
#include "plugins-api/tests/PluginTestSupport.h"
#include "services/PluginCommandFrame.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace vestra::test {

// A4 page, six 50 x 30 mm labels.
inline model::Template sheetTemplate()
{
    using model::Distance;
    model::Template tmplate("Test", "S6", "Six labels", "A4", Distance::mm(210), Distance::mm(297), Distance());
    model::FrameRect frame(Distance::mm(50), Distance::mm(30), Distance(), Distance(), Distance(), "0");
    frame.addLayout(model::Layout(2, 3, Distance::mm(10), Distance::mm(10), Distance::mm(60), Distance::mm(40)));
    tmplate.addFrame(frame);
    return tmplate;
}

// A 60 mm roll whose frame is 40 mm high by default.
inline model::Template rollTemplate()
{
    using model::Distance;
    model::Template tmplate("Test", "R1", "Roll", "roll", Distance::mm(60), Distance::mm(500), Distance::mm(60));
    model::FrameContinuous frame(Distance::mm(60), Distance::mm(10), Distance::mm(500), Distance::mm(40), "0");
    frame.addLayout(model::Layout(1, 1, Distance(), Distance(), Distance(), Distance::mm(40)));
    tmplate.addFrame(frame);
    return tmplate;
}

inline QJsonObject recexportManifest(const QString &id, const QString &type = QStringLiteral("export"))
{
    QJsonObject manifest = orvo::test::fixtureManifest(QStringLiteral("recexport"));
    manifest[QStringLiteral("id")] = id;
    manifest[QStringLiteral("type")] = type;
    return manifest;
}

inline const QStringList &exportPluginIds()
{
    static const QStringList ids{
        QStringLiteral("com.orvo.plugins.export.pdf"),  QStringLiteral("com.orvo.plugins.export.svg"),
        QStringLiteral("com.orvo.plugins.export.tiff"), QStringLiteral("com.orvo.plugins.export.epl"),
        QStringLiteral("com.orvo.plugins.export.zpl"),  QStringLiteral("com.orvo.plugins.export.tspl"),
        QStringLiteral("com.orvo.plugins.export.cpcl"), QStringLiteral("com.orvo.plugins.export.sbpl")};
    return ids;
}

// Installs the recording exporter under every delivered export id.
inline bool installRecordingExporters(const QString &folder)
{
    for (const QString &id : exportPluginIds()) {
        if (!orvo::test::installFixture(folder, id.section(QLatin1Char('.'), -1), QStringLiteral("recexport"),
                                        recexportManifest(id)))
            return false;
    }
    return true;
}

// Installs the fake printer plugin under `id` with the given models:
// [{"name": ..., "media": [...]}].
inline bool installFakePrinter(const QString &searchDir, const QString &folder, const QString &id,
                               const QJsonArray &models, const QString &type = QStringLiteral("printer-profile"))
{
    QJsonObject manifest = orvo::test::fixtureManifest(QStringLiteral("fakeprinter"));
    manifest[QStringLiteral("id")] = id;
    manifest[QStringLiteral("type")] = type;
    if (!orvo::test::installFixture(searchDir, folder, QStringLiteral("fakeprinter"), manifest))
        return false;
    QFile file(searchDir + QLatin1Char('/') + folder + QStringLiteral("/profiles.json"));
    return file.open(QIODevice::WriteOnly)
           && file.write(QJsonDocument(QJsonObject{{QStringLiteral("models"), models}}).toJson()) > 0;
}

// The settings a recording exporter wrote beside its output.
inline QJsonObject recordedSettings(const QString &outputPath)
{
    QFile file(outputPath + QStringLiteral(".settings.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Puts folders in front of the usual plugin folders for its lifetime.
struct PluginFoldersFirst
{
    explicit PluginFoldersFirst(const QStringList &first, bool withBuilt = true)
    {
        setPluginSearchPathsOverride({});
        QStringList paths = first;
        if (withBuilt)
            paths << pluginSearchPaths();
        setPluginSearchPathsOverride(paths);
    }
    ~PluginFoldersFirst() { setPluginSearchPathsOverride({}); }
};

} // namespace vestra::test
