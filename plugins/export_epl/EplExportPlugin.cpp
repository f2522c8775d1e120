/*
 * Exports a label document as EPL2 commands by handing the job to the shared raster exporter,
 * together with a callback that wraps each page image it is given in one complete form through
 * pageToEpl.
 */
#include "plugins/export_epl/EplExportPlugin.h"

using namespace orvo::plugins;

QStringList EplExportPlugin::supportedFormats() const
{
    return {QStringLiteral("EPL"), QStringLiteral("EPL2")};
}

bool EplExportPlugin::exportDocument(const vestra::model::Model &document, const ExportSettings &settings,
                                     const QString &outputPath)
{
    orvo::rasterexport::Language language;
    language.prefix = QStringLiteral("EPL");
    language.maxSpeed = 5;
    language.textMode = false;
    language.encodePage = [](const QImage &image, const orvo::rasterexport::PageSettings &) {
        return pageToEpl(image, 1);
    };
    return orvo::rasterexport::exportDocument(mContext, language, document, settings, outputPath);
}

QByteArray EplExportPlugin::pageToEpl(const QImage &image, int copies)
{
    const int bytes = orvo::rasterexport::rowBytes(image.width());
    QByteArray out;
    out += "N\n";
    out += "q" + QByteArray::number(image.width()) + "\n";
    out += "Q" + QByteArray::number(image.height()) + ",0\n";
    out += "GW0,0," + QByteArray::number(bytes) + "," + QByteArray::number(image.height()) + ",";
    // GW takes a 0 bit as a printed dot.
    out += orvo::rasterexport::encodeBitmapRowsInverted(image);
    out += "\n";
    // P prints the form. qMax turns a count of 0 or below, say -2, into one label, so the form is
    // not sent without a print.
    out += "P" + QByteArray::number(qMax(1, copies)) + "\n";
    return out;
}
