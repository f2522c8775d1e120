#include "plugins/export_raster_common/RasterExport.h"

#include "plugins-api/PluginExport.h"
#include "render/ColorManagement.h"
#include "render/PageRenderer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cmath>
#include <memory>

using namespace orvo::plugins;

namespace orvo::rasterexport {

namespace {

// Larger page images are refused rather than allocated: 1 GiB of ARGB dots
// (a 4 x 6 in page at 600 dpi needs about 35 MiB).
constexpr double MaxPageImageBytes = 1024.0 * 1024.0 * 1024.0;

const char HexDigits[] = "0123456789ABCDEF";

template <typename Store>
void packRows(const QImage &image, Store store)
{
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    const int width = gray.width();
    const int bytes = rowBytes(width);
    for (int y = 0; y < gray.height(); ++y) {
        const uchar *line = gray.constScanLine(y);
        for (int b = 0; b < bytes; ++b) {
            uchar value = 0;
            const int x0 = b * 8;
            const int n = qMin(8, width - x0);
            for (int i = 0; i < n; ++i) {
                if (line[x0 + i] < 128)
                    value |= uchar(0x80 >> i);
            }
            store(value);
        }
    }
}

// The command file. A regular file is replaced only when it was written
// completely; a device (a printer port) is written directly.
class OutputFile
{
public:
    bool open(const QString &path, bool textMode)
    {
        const QFileInfo info(path);
        if (info.exists() && !info.isFile() && !info.isDir())
            mDevice = std::make_unique<QFile>(path);
        else
            mDevice = std::make_unique<QSaveFile>(path);
        QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Truncate;
        if (textMode)
            mode |= QIODevice::Text;
        if (qobject_cast<QSaveFile *>(mDevice.get()))
            mode &= ~QIODevice::Truncate;
        return mDevice->open(mode);
    }

    bool write(const QByteArray &data) { return mDevice->write(data) == data.size(); }

    bool commit()
    {
        if (auto *save = qobject_cast<QSaveFile *>(mDevice.get()))
            return save->commit();
        const bool flushed = mDevice->flush();
        mDevice->close();
        return flushed && mDevice->error() == QFileDevice::NoError;
    }

    void cancel()
    {
        if (auto *save = qobject_cast<QSaveFile *>(mDevice.get()))
            save->cancelWriting();
        mDevice->close();
    }

private:
    std::unique_ptr<QFileDevice> mDevice;
};

int clamped(const QVariantMap &options, const char *key, int fallback, int low, int high)
{
    return qBound(low, options.value(QLatin1String(key), fallback).toInt(), high);
}

} // namespace

int rowBytes(int width)
{
    return (width + 7) / 8;
}

QByteArray encodeBitmapRows(const QImage &image)
{
    QByteArray out;
    out.reserve(qsizetype(rowBytes(image.width())) * image.height());
    packRows(image, [&out](uchar value) { out.append(char(value)); });
    return out;
}

QByteArray encodeBitmapRowsInverted(const QImage &image)
{
    QByteArray out;
    out.reserve(qsizetype(rowBytes(image.width())) * image.height());
    packRows(image, [&out](uchar value) { out.append(char(uchar(~value))); });
    return out;
}

QByteArray encodeBitmapHex(const QImage &image)
{
    QByteArray out;
    out.reserve(qsizetype(rowBytes(image.width())) * image.height() * 2);
    packRows(image, [&out](uchar value) {
        out.append(HexDigits[value >> 4]);
        out.append(HexDigits[value & 0x0f]);
    });
    return out;
}

PageSettings readPageSettings(const ExportSettings &settings, int maxSpeed)
{
    const QVariantMap &options = settings.options;
    PageSettings page;
    const int recordDpi = settings.dpi < 1 ? 203 : settings.dpi;
    page.dpi = options.value(QStringLiteral("dpi"), recordDpi).toInt();
    if (page.dpi < 1)
        page.dpi = 203;
    page.density = clamped(options, "density", 8, 0, 15);
    page.speed = clamped(options, "speed", 4, 1, maxSpeed);
    page.tone = clamped(options, "tone", 0, 0, 200);
    page.darkness = clamped(options, "darkness", 3, 1, 5);
    page.gapMm = qMax(0.0, options.value(QStringLiteral("gapMm"), 3.0).toDouble());
    return page;
}

bool exportDocument(PluginContext *context, const Language &language, const vestra::model::Model &document,
                    const ExportSettings &settings, const QString &outputPath)
{
    const QString &prefix = language.prefix;
    const QString folder = QFileInfo(outputPath).absolutePath();
    if (!QDir(folder).exists() && !QDir().mkpath(folder)) {
        logError(context, prefix + QStringLiteral(" export: cannot create output directory."));
        return false;
    }

    const QVariantMap &options = settings.options;
    PageSettings page = readPageSettings(settings, language.maxSpeed);
    const int nCopies = qMax(1, options.value(QStringLiteral("nCopies"), 1).toInt());
    // The renderer counts positions from 0.
    const int startItem = qMax(0, options.value(QStringLiteral("startItem"), 0).toInt());

    const auto color = vestra::model::ColorManagementOptions::fromOptions(options);
    const bool transform = !color.destinationIccPath.trimmed().isEmpty();

    vestra::model::PageRenderer renderer(&document);
    renderer.setNCopies(nCopies);
    renderer.setStartItem(startItem);
    // The records of a merge follow one another on the sheet.
    renderer.setAreGroupsContiguous(true);

    const QRectF rect = renderer.pageRect();
    if (!(rect.width() > 0) || !(rect.height() > 0)) {
        logError(context, prefix + QStringLiteral(" export: label has no page geometry."));
        return false;
    }

    const double scale = page.dpi / 72.0;
    const double dotsWide = std::max(1.0, std::round(rect.width() * scale));
    const double dotsHigh = std::max(1.0, std::round(rect.height() * scale));
    const QString tooLarge = prefix + QStringLiteral(" export: page image is too large.");
    if (dotsWide * dotsHigh * 4.0 > MaxPageImageBytes) {
        logError(context, tooLarge);
        return false;
    }
    const QSize dots{int(dotsWide), int(dotsHigh)};
    page.widthMm = rect.width() * 25.4 / 72.0;
    page.heightMm = rect.height() * 25.4 / 72.0;

    const int nPages = renderer.nPages();
    OutputFile file;
    if (!file.open(outputPath, language.textMode)) {
        logError(context, prefix + QStringLiteral(" export: cannot open output file: %1").arg(outputPath));
        return false;
    }

    for (int iPage = 0; iPage < nPages; ++iPage) {
        QImage image(dots, QImage::Format_ARGB32);
        if (image.isNull()) {
            file.cancel();
            logError(context, tooLarge);
            return false;
        }
        image.fill(Qt::white);
        renderer.printPageToImage(&image, iPage, scale);
        if (transform) {
            QStringList messages;
            image = vestra::model::ColorManagement::applyIccPreviewTransform(image, color, &messages);
            for (const QString &message : messages)
                logInfo(context, prefix + QStringLiteral(" export ICC: ") + message);
        }
        if (!file.write(language.encodePage(image, page))) {
            file.cancel();
            logError(context, prefix + QStringLiteral(" export: cannot write output file: %1").arg(outputPath));
            return false;
        }
    }

    if (!file.commit()) {
        logError(context, prefix + QStringLiteral(" export: cannot write output file: %1").arg(outputPath));
        return false;
    }
    logInfo(context, prefix + QStringLiteral(" export written (%1 page(s), %2 dpi): %3")
                         .arg(nPages)
                         .arg(page.dpi)
                         .arg(outputPath));
    return true;
}

} // namespace orvo::rasterexport
