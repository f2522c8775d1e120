#pragma once

#include "plugins/export_cut_contour/CutPaths.h"
#include "plugins/export_prepress_common/PrepressFrame.h"

// Writes the cut lines of a label sheet (label outlines or object boxes, with
// optional registration crosses) as HPGL, G-code, an SVG cut line or JSON.
class CutContourExportPlugin : public QObject, public orvo::plugins::IExportPlugin
{
    Q_OBJECT
    ORVO_PLUGIN(IExportPlugin)
    ORVO_PREPRESS_FRAME("com.orvo.plugins.export.cut-contour", "Cut Contour Export",
                        "Cut contour export plugin initialized.", "Cut contour export plugin shut down.",
                        (QStringList{QStringLiteral("HPGL"), QStringLiteral("GCODE"), QStringLiteral("SVG-CUT"),
                                     QStringLiteral("CUTJSON")}),
                        QStringLiteral("cut-contour"), QStringLiteral("finishing"), QStringLiteral("hpgl"),
                        QStringLiteral("gcode"), QStringLiteral("plotter-cut"), QStringLiteral("graphtec-ready"),
                        QStringLiteral("summa-ready"), QStringLiteral("a4-sheet-finishing"),
                        QStringLiteral("object-bounding-box-cut-source"))

public:
    bool exportDocument(const vestra::model::Model &document, const orvo::plugins::ExportSettings &settings,
                        const QString &outputPath) override;

    static QString normalizedFormat(const orvo::plugins::ExportSettings &settings, const QString &outputPath);
    // False when the file cannot be opened or written; the reason goes to *error.
    static bool writeGcode(const QList<orvo::cutcontour::CutPath> &paths, const QString &outputPath, double feedRate,
                           double safeZ, double cutZ, QString *error = nullptr);
};
