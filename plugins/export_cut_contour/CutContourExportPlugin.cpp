/*
 * Builds cut paths for a label in millimetres and writes them as one HPGL, G-code, JSON or SVG
 * file. exportDocument checks the folder and the label frame, settles the format, and gathers
 * paths from the label outline or from object bounds. It then adds registration marks if asked,
 * orders the paths and has the text for the chosen format built. That text is complete in memory
 * before writeTextFile puts it in place. A failure at any checked step is logged and ends the
 * export with false.
 */
#include "plugins/export_cut_contour/CutContourExportPlugin.h"

#include "model/Model.h"
#include "model/Template.h"
#include "plugins/export_prepress_common/PrepressCommon.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

using namespace orvo::plugins;
using orvo::cutcontour::CutPath;

namespace {

// QString::number ignores the user's locale, so the decimal separator is a point as the output
// formats need: 1.5 becomes 1.500.
QString fixed3(double value)
{
    return QString::number(value, 'f', 3);
}

// Goes character by character, so the ampersand of an inserted entity is not escaped again.
// Apostrophes pass unchanged, so the result fits double-quoted attributes but not single-quoted
// ones.
QString xmlEscaped(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': escaped += QLatin1String("&amp;"); break;
        case '<': escaped += QLatin1String("&lt;"); break;
        case '>': escaped += QLatin1String("&gt;"); break;
        case '"': escaped += QLatin1String("&quot;"); break;
        default: escaped += c;
        }
    }
    return escaped;
}

// Writes the text through a temporary file renamed into place, in text mode.
bool writeTextFile(const QString &path, const QString &text, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const QByteArray data = text.toUtf8();
    // A short write counts as a failure. Only commit() renames the temporary file, so until it
    // succeeds a file already at this path keeps its contents.
    if (file.write(data) != data.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

QString hpglText(const QList<CutPath> &paths, double pageHeightMm, double unitsPerMm)
{
    using orvo::cutcontour::plotterUnits;
    // The y axis is mirrored against the page height, since page coordinates run down from the top
    // and plotter coordinates up from the bottom. On a 30 mm high page with 40 units per mm, the
    // point (5, 10) gives 200 and 800.
    const auto xy = [&](const QPointF &p) {
        return QStringLiteral("%1,%2")
            .arg(plotterUnits(p.x() * unitsPerMm))
            .arg(plotterUnits((pageHeightMm - p.y()) * unitsPerMm));
    };
    // Initialises the plotter, takes pen 1 and selects absolute coordinates; the SP0 at the end
    // puts the pen away.
    QString text = QStringLiteral("IN;\nSP1;\nPA;\n");
    for (const CutPath &path : paths) {
        // An empty path has no first point to move to, and first() must not be called on an empty
        // list.
        if (path.points.isEmpty())
            continue;
        const QString first = xy(path.points.first());
        QStringList coordinates;
        for (const QPointF &point : path.points)
            coordinates << xy(point);
        if (path.closed)
            coordinates << first;
        // The pen travels to the first point while up, then the PD list starts with that point
        // again. A closed path A, B, C becomes PU A and PD A, B, C, A.
        text += QStringLiteral("PU") + first + QStringLiteral(";\n");
        text += QStringLiteral("PD") + coordinates.join(QLatin1Char(',')) + QStringLiteral(";\n");
        text += QStringLiteral("PU;\n");
    }
    text += QStringLiteral("SP0;\n");
    return text;
}

QString svgText(const QList<CutPath> &paths, double pageWidthMm, double pageHeightMm, const QString &strokeName)
{
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    // The viewBox repeats the size in millimetres as bare numbers, so one user unit is one
    // millimetre and path points need no scaling. SVG's y axis points down like the page's, so
    // nothing is mirrored.
    text += QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1mm\" height=\"%2mm\" "
                           "viewBox=\"0 0 %1 %2\">\n")
                .arg(fixed3(pageWidthMm), fixed3(pageHeightMm));
    text += QStringLiteral("  <g id=\"%1\" fill=\"none\" stroke=\"#ff00ff\" stroke-width=\"0.1\">\n")
                .arg(xmlEscaped(strokeName));
    for (const CutPath &path : paths) {
        if (path.points.isEmpty())
            continue;
        QString d = QStringLiteral("M %1 %2").arg(fixed3(path.points.first().x()), fixed3(path.points.first().y()));
        for (qsizetype i = 1; i < path.points.size(); ++i)
            d += QStringLiteral(" L %1 %2").arg(fixed3(path.points.at(i).x()), fixed3(path.points.at(i).y()));
        // Z draws the closing line itself, so the first point is not repeated as it is in HPGL and
        // G-code.
        if (path.closed)
            d += QStringLiteral(" Z");
        text += QStringLiteral("    <path d=\"%1\"/>\n").arg(d);
    }
    text += QStringLiteral("  </g>\n</svg>\n");
    return text;
}

// Points keep their full double precision here, unlike the three decimals of SVG and G-code. An
// empty path stays in the list as an empty array, where the other formats leave it out.
QByteArray cutJson(const QList<CutPath> &paths, double pageWidthMm, double pageHeightMm,
                   const ExportSettings &settings)
{
    QJsonArray pathArray;
    for (const CutPath &path : paths) {
        QJsonArray points;
        for (const QPointF &point : path.points)
            points.append(QJsonArray{point.x(), point.y()});
        pathArray.append(points);
    }
    QJsonObject root;
    root.insert(QStringLiteral("format"), QStringLiteral("ORVO_CUT_CONTOUR"));
    root.insert(QStringLiteral("version"), 1);
    root.insert(QStringLiteral("units"), QStringLiteral("mm"));
    root.insert(QStringLiteral("deviceHint"),
                settings.options.value(QStringLiteral("deviceHint"), QStringLiteral("generic")).toString());
    root.insert(QStringLiteral("pageWidthMm"), pageWidthMm);
    root.insert(QStringLiteral("pageHeightMm"), pageHeightMm);
    // Copies every option the caller passed, including those not used for this format, so a given
    // deviceHint appears both here and at the top level.
    root.insert(QStringLiteral("options"), QJsonObject::fromVariantMap(settings.options));
    root.insert(QStringLiteral("paths"), pathArray);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace

// An explicit format beats the file suffix, which is read only when the format is blank. The
// suffix starts after the last dot, so cut.v2.plt gives HPGL. An unknown explicit name is returned
// as it is, and exportDocument then writes SVG.
QString CutContourExportPlugin::normalizedFormat(const ExportSettings &settings, const QString &outputPath)
{
    QString format = settings.format.trimmed().toUpper();
    if (format.isEmpty()) {
        const QString fileName = QFileInfo(outputPath).fileName();
        const int dot = fileName.lastIndexOf(QLatin1Char('.'));
        const QString suffix = dot >= 0 ? fileName.mid(dot + 1).toLower() : QString();
        if (suffix == QLatin1String("plt") || suffix == QLatin1String("hpgl"))
            format = QStringLiteral("HPGL");
        else if (suffix == QLatin1String("gcode") || suffix == QLatin1String("nc"))
            format = QStringLiteral("GCODE");
        else if (suffix == QLatin1String("json"))
            format = QStringLiteral("CUTJSON");
        else
            format = QStringLiteral("SVG");
    }
    // These aliases matter for names given by the caller; the suffix branch above already yields
    // the final names.
    if (format == QLatin1String("PLT"))
        return QStringLiteral("HPGL");
    if (format == QLatin1String("G-CODE") || format == QLatin1String("NC"))
        return QStringLiteral("GCODE");
    return format;
}

// The tool is raised to safeZ before the first path and after each one, so the quick G0 moves
// between paths happen at that height and cutZ is used only along a path.
bool CutContourExportPlugin::writeGcode(const QList<CutPath> &paths, const QString &outputPath, double feedRate,
                                        double safeZ, double cutZ, QString *error)
{
    const QString feed = fixed3(feedRate);
    const QString travel = QStringLiteral("G0 Z%1\n").arg(fixed3(safeZ));
    // Units and absolute positioning are set before the first move; otherwise the numbers would be
    // read in whatever mode the machine was left in.
    QString text = QStringLiteral("G21 ; millimeters\nG90 ; absolute\n") + travel;
    for (const CutPath &path : paths) {
        if (path.points.isEmpty())
            continue;
        const QPointF first = path.points.first();
        text += QStringLiteral("G0 X%1 Y%2\n").arg(fixed3(first.x()), fixed3(first.y()));
        text += QStringLiteral("G1 Z%1 F%2\n").arg(fixed3(cutZ), feed);
        for (const QPointF &point : path.points)
            text += QStringLiteral("G1 X%1 Y%2 F%3\n").arg(fixed3(point.x()), fixed3(point.y()), feed);
        if (path.closed)
            text += QStringLiteral("G1 X%1 Y%2 F%3\n").arg(fixed3(first.x()), fixed3(first.y()), feed);
        text += travel;
    }
    text += QStringLiteral("M2\n");
    return writeTextFile(outputPath, text, error);
}

bool CutContourExportPlugin::exportDocument(const vestra::model::Model &document, const ExportSettings &settings,
                                            const QString &outputPath)
{
    using namespace orvo::cutcontour;
    if (!orvo::prepress::prepareParentFolder(outputPath)) {
        logError(mContext, QStringLiteral("Cut contour export: cannot create output directory."));
        return false;
    }
    if (!document.frame(QStringLiteral("0"))) {
        logError(mContext, QStringLiteral("Cut contour export: document has no valid label frame."));
        return false;
    }
    const QString format = normalizedFormat(settings, outputPath);

    const QVariantMap &options = settings.options;
    const double offsetMm = options.value(QStringLiteral("offsetMm"), 0.0).toDouble();
    const double kerfMm = options.value(QStringLiteral("bladeKerfMm"), 0.0).toDouble();
    const double tolerancePt = options.value(QStringLiteral("simplificationTolerancePt"), 0.05).toDouble();
    // The template gives its size in points, while the paths and all writers work in millimetres:
    // about 141.73 pt is 50 mm.
    const double pageWidthMm = document.tmplate().pageWidth().pt() / orvo::prepress::PointsPerMm;
    const double pageHeightMm = document.tmplate().pageHeight().pt() / orvo::prepress::PointsPerMm;
    const QString sourceMode = options.value(QStringLiteral("sourceMode"), QStringLiteral("label-frame")).toString();

    // The cut is as wide as the kerf and centred on the path, so half of it is added to the
    // offset: 1 mm with a kerf of 0.4 mm gives 1.2 mm.
    const double effectiveOffset = offsetMm + kerfMm * 0.5;
    // Any sourceMode other than visible-object-bounds means the label outline. The simplification
    // tolerance applies to the outline only.
    QList<CutPath> paths = sourceMode == QLatin1String("visible-object-bounds")
        ? visibleObjectBoundingBoxCutPaths(document, effectiveOffset)
        : labelCutPaths(document, effectiveOffset, tolerancePt);

    // Marks join the list before ordering, so they are sorted along with the cuts. They also count
    // in the empty check and in the path total logged at the end.
    if (options.value(QStringLiteral("includeRegistrationMarks"), false).toBool()) {
        const double margin = options.value(QStringLiteral("registrationMarkMarginMm"), 8.0).toDouble();
        const double size = options.value(QStringLiteral("registrationMarkSizeMm"), 6.0).toDouble();
        paths += registrationMarkPaths(pageWidthMm, pageHeightMm, size, margin);
    }
    if (options.value(QStringLiteral("optimizeCutOrder"), true).toBool())
        optimizeCutOrder(paths);

    // Nothing has been written yet, so a file already at the output path stays as it was.
    if (paths.isEmpty()) {
        logError(mContext, QStringLiteral("Cut contour export: no cut paths to write."));
        return false;
    }

    QString error;
    bool written = false;
    if (format == QLatin1String("HPGL")) {
        // The default of 40 matches the usual HPGL plotter unit of 0.025 mm.
        const double unitsPerMm = options.value(QStringLiteral("hpglUnitsPerMm"), 40.0).toDouble();
        written = writeTextFile(outputPath, hpglText(paths, pageHeightMm, unitsPerMm), &error);
    } else if (format == QLatin1String("GCODE")) {
        // The defaults cut 0.2 mm below Z zero and travel 5 mm above it.
        const double cutZ = options.value(QStringLiteral("cutZ"), -0.2).toDouble();
        const double safeZ = options.value(QStringLiteral("safeZ"), 5.0).toDouble();
        const double feedRate = options.value(QStringLiteral("feedRate"), 1200.0).toDouble();
        written = writeGcode(paths, outputPath, feedRate, safeZ, cutZ, &error);
    } else if (format == QLatin1String("CUTJSON")) {
        written = writeTextFile(outputPath,
                                QString::fromUtf8(cutJson(paths, pageWidthMm, pageHeightMm, settings)), &error);
    } else {
        const QString strokeName =
            options.value(QStringLiteral("strokeName"), QStringLiteral("CutContour")).toString();
        written = writeTextFile(outputPath, svgText(paths, pageWidthMm, pageHeightMm, strokeName), &error);
    }
    if (!written) {
        logError(mContext, QStringLiteral("Cut contour export: cannot write %1: %2").arg(outputPath, error));
        return false;
    }
    logInfo(mContext, QStringLiteral("Cut contour export written: %1 (%2 paths)").arg(outputPath).arg(paths.size()));
    return true;
}
