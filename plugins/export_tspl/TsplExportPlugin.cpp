/*
 * Exports labels as TSPL printer commands. exportDocument describes the language in a small record
 * and passes it to the shared raster exporter, which gets pageToTspl as the callback that turns a
 * page image into command bytes.
 */
#include "plugins/export_tspl/TsplExportPlugin.h"

using namespace orvo::plugins;

QStringList TsplExportPlugin::supportedFormats() const
{
    return {QStringLiteral("TSPL"), QStringLiteral("TSPL2")};
}

bool TsplExportPlugin::exportDocument(const vestra::model::Model &document, const ExportSettings &settings,
                                     const QString &outputPath)
{
    orvo::rasterexport::Language language;
    language.prefix = QStringLiteral("TSPL");
    language.maxSpeed = 12;
    language.textMode = false;
    language.encodePage = [](const QImage &image, const orvo::rasterexport::PageSettings &page) {
        // The copy count is fixed at 1, so every encoded page ends in PRINT 1.
        return pageToTspl(image, page.widthMm, page.heightMm, page.gapMm, 1, page.density, page.speed);
    };
    return orvo::rasterexport::exportDocument(mContext, language, document, settings, outputPath);
}

// Setup lines come first, then CLS empties the image buffer before BITMAP fills it, and PRINT
// comes last. A width of 50 is written as 50.00, and a negative gap becomes 0.00.
QByteArray TsplExportPlugin::pageToTspl(const QImage &image, double widthMm, double heightMm, double gapMm,
                                        int copies, int density, int speed)
{
    const auto mm = [](double value) { return QByteArray::number(value, 'f', 2); };
    const int bytes = orvo::rasterexport::rowBytes(image.width());
    QByteArray out;
    out += "SIZE " + mm(widthMm) + " mm," + mm(heightMm) + " mm\r\n";
    out += "GAP " + mm(qMax(0.0, gapMm)) + " mm,0 mm\r\n";
    out += "DENSITY " + QByteArray::number(density) + "\r\n";
    out += "SPEED " + QByteArray::number(speed) + "\r\n";
    out += "DIRECTION 1\r\n";
    out += "CLS\r\n";
    // The bitmap data follow the last comma directly as raw bytes, so the row bytes and height
    // given here must match what the encoder appends.
    out += "BITMAP 0,0," + QByteArray::number(bytes) + "," + QByteArray::number(image.height()) + ",0,";
    // BITMAP takes a 0 bit as a printed dot.
    out += orvo::rasterexport::encodeBitmapRowsInverted(image);
    out += "\r\n";
    out += "PRINT " + QByteArray::number(qMax(1, copies)) + "\r\n";
    return out;
}
