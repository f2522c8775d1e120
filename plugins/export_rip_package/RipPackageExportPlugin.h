#pragma once

#include "plugins/export_prepress_common/PrepressFrame.h"
#include "render/SeparationRenderer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QVariantList>
#include <QVariantMap>

namespace vestra::model {
class ModelObject;
struct WhiteInkSettings;
}

// Gathers an already rendered payload, white and spot masks and ICC profile
// copies into a RIP package folder and writes the "ORVO_RIP_JOB" file that
// ties them together.
class RipPackageExportPlugin : public QObject, public orvo::plugins::IExportPlugin
{
    Q_OBJECT
    ORVO_PLUGIN(IExportPlugin)
    ORVO_PREPRESS_FRAME("com.orvo.plugins.export.rip-package", "RIP Package Export",
                        "RIP package export plugin initialized.", "RIP package export plugin shut down.",
                        (QStringList{QStringLiteral("JOB_JSON"), QStringLiteral("PDF"), QStringLiteral("TIFF"),
                                     QStringLiteral("PNG")}),
                        QStringLiteral("rip-package"), QStringLiteral("job-json"), QStringLiteral("pdf"),
                        QStringLiteral("tiff"), QStringLiteral("png"), QStringLiteral("icc-profile-contract"))

public:
    bool exportDocument(const vestra::model::Model &document, const orvo::plugins::ExportSettings &settings,
                        const QString &outputPath) override;

    static bool documentUsesWhiteInk(const vestra::model::Model &document);
    bool copyInputPayload(const QString &sourcePath, const QString &targetPath) const;
    QString copyColorProfile(const QString &profilePath, const QString &packageDir) const;
    static QVariantList collectDocumentSpotColors(const vestra::model::Model &document);
    QVariantList spotSeparationsToJson(const QList<vestra::model::SpotSeparation> &separations,
                                       const QString &packageDir, const QString &baseName) const;
    QJsonObject createColorJson(const QVariantMap &colorOptions, const QString &packageDir,
                                const QVariantList &documentSpotColors,
                                const QVariantList &spotSeparations) const;
    static QJsonObject createObjectsJson(const vestra::model::Model &document);
    static QJsonObject createObjectWhiteInkJson(const vestra::model::ModelObject &object, int index);
    static QJsonObject createWhiteInkSettingsJson(const vestra::model::WhiteInkSettings &settings);

    // The package base name of a job file path: its name up to the last dot,
    // less a trailing ".job"; "input" when nothing is left.
    static QString packageBaseName(const QString &outputPath);
};
