/*
 * Turns a document into one printer command file. exportDocument checks the folder, options and
 * page size, opens the output, then paints page after page into one reused canvas, applies an ICC
 * transform if asked, and appends what the language's encoder returns. BitRows and the
 * encodeBitmap functions reduce an image to one bit per dot for such encoders, with DarkPixels
 * remembering per thread which colours are dark. A regular output file appears only at the final
 * commit, so an earlier exit leaves an existing file as it was.
 */
#include "plugins/export_raster_common/RasterExport.h"

#include "plugins-api/PluginExport.h"
#include "render/ColorManagement.h"
#include "render/PageRenderer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QColorSpace>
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

// Whether a 32-bit pixel is a dark dot: its gray value, as the toolkit's
// conversion to Format_Grayscale8 gives it, is below 128. That conversion
// works in linear light and is slow over a whole page; a page holds few
// colours, so each colour is converted once and its answer kept.
class DarkPixels
{
public:
    bool dark(QRgb pixel, QImage::Format format)
    {
        // Opaque white and opaque black have the same bits in all three formats, so they need
        // neither a table nor a conversion.
        if (pixel == 0xffffffffu)
            return false;
        if (pixel == 0xff000000u)
            return true;
        // The same 32 bits can mean different colours: RGB32 ignores the top byte, and the
        // premultiplied format has its colours already scaled by alpha. Each format therefore gets
        // its own table.
        const quint32 table = format == QImage::Format_RGB32 ? 0 : format == QImage::Format_ARGB32 ? 1 : 2;
        // The multiplication wraps at 32 bits and its top 14 bits pick the slot; the table number
        // sits above them. Table 2 covers slots 32768 to 49151, the end of the arrays.
        const quint32 slot = ((pixel * 2654435761u) >> (32 - SlotBits)) | (table << SlotBits);
        // The state is tested as well as the key because the keys start at 0, which is also a
        // possible pixel value.
        if (mState[slot] != 0 && mKeys[slot] == pixel)
            return mState[slot] == 2;
        QImage one(1, 1, format);
        reinterpret_cast<QRgb *>(one.scanLine(0))[0] = pixel;
        const bool isDark = one.convertToFormat(QImage::Format_Grayscale8).constScanLine(0)[0] < 128;
        // A colour that falls on a taken slot replaces the one there. That costs another
        // conversion later but gives no wrong answer, since the key is compared on each lookup.
        mKeys[slot] = pixel;
        mState[slot] = isDark ? 2 : 1;
        return isDark;
    }

private:
    static constexpr int SlotBits = 14;
    // A table for each of the three 32-bit formats read directly.
    quint32 mKeys[3 << SlotBits] = {};
    uchar mState[3 << SlotBits] = {}; // 0 unknown, 1 light, 2 dark
};

// One table set per thread, so no locking is needed. It takes about 240 KiB (49152 slots of 5
// bytes), so it lives on the heap and only the pointer is thread-local.
DarkPixels &darkPixels()
{
    thread_local const std::unique_ptr<DarkPixels> pixels = std::make_unique<DarkPixels>();
    return *pixels;
}

// Images with a colour space of their own are converted by the toolkit,
// which takes it into account.
bool readsDirectly(const QImage &image)
{
    const QImage::Format format = image.format();
    return !image.colorSpace().isValid()
           && (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
               || format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_Grayscale8);
}

// Dots go in from the top bit down, and a short last block leaves its low bits 0. With a width of
// 10, dot 9 is the second of the last block and becomes 0x40.
void packGrayRow(const uchar *line, int width, uchar *out)
{
    for (int x0 = 0; x0 < width; x0 += 8) {
        const int n = qMin(8, width - x0);
        uchar value = 0;
        for (int i = 0; i < n; ++i)
            value |= uchar((line[x0 + i] < 128) << (7 - i));
        *out++ = value;
    }
}

void packRgbRow(const QRgb *line, int width, QImage::Format format, uchar *out)
{
    DarkPixels &pixels = darkPixels();
    for (int x0 = 0; x0 < width; x0 += 8) {
        const int n = qMin(8, width - x0);
        const QRgb *dots = line + x0;
        // Only full blocks may take the shortcut: five black dots at the end of a row must give
        // F8, not FF.
        if (n == 8) {
            // Eight white or eight black dots, as most of a label is.
            quint32 all = 0xffffffffu;
            quint32 any = 0;
            for (int i = 0; i < 8; ++i) {
                all &= dots[i];
                any |= dots[i];
            }
            if (all == 0xffffffffu) {
                *out++ = 0;
                continue;
            }
            // The OR alone would also let a fully transparent dot (all bits 0) through among black
            // ones; the AND shows that each of the eight is opaque.
            if (any == 0xff000000u && (all & 0xff000000u) == 0xff000000u) {
                *out++ = 0xff;
                continue;
            }
        }
        uchar value = 0;
        for (int i = 0; i < n; ++i)
            value |= uchar(pixels.dark(dots[i], format) << (7 - i));
        *out++ = value;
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
        // Something that exists but is neither file nor folder is taken as a device. A folder goes
        // to QSaveFile, whose open fails, and the caller reports that.
        if (info.exists() && !info.isFile() && !info.isDir())
            mDevice = std::make_unique<QFile>(path);
        else
            mDevice = std::make_unique<QSaveFile>(path);
        QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Truncate;
        if (textMode)
            mode |= QIODevice::Text;
        // A QSaveFile writes to a new, empty temporary file, so there is nothing to truncate.
        if (qobject_cast<QSaveFile *>(mDevice.get()))
            mode &= ~QIODevice::Truncate;
        return mDevice->open(mode);
    }

    bool write(const QByteArray &data) { return mDevice->write(data) == data.size(); }

    bool commit()
    {
        if (auto *save = qobject_cast<QSaveFile *>(mDevice.get()))
            return save->commit();
        // QFile buffers what it is given, so a full or failing device may show its error only at
        // the flush or the close; both are checked.
        const bool flushed = mDevice->flush();
        mDevice->close();
        return flushed && mDevice->error() == QFileDevice::NoError;
    }

    // A regular file's temporary goes away unseen; what reached a device
    // stays sent.
    void cancel()
    {
        if (auto *save = qobject_cast<QSaveFile *>(mDevice.get()))
            save->cancelWriting();
        else
            mDevice->close();
        // Destroying the QSaveFile removes its temporary file. No write or commit may follow, as
        // the device pointer is now null.
        mDevice.reset();
    }

private:
    std::unique_ptr<QFileDevice> mDevice;
};

// The fallback serves a missing key only. Text that is no number becomes 0 and is then raised to
// the lower bound, so a speed of "x" gives 1 and not the default 4.
int clamped(const QVariantMap &options, const char *key, int fallback, int low, int high)
{
    return qBound(low, options.value(QLatin1String(key), fallback).toInt(), high);
}

} // namespace

int rowBytes(int width)
{
    return (width + 7) / 8;
}

BitRows::BitRows(const QImage &image)
    : mImage(readsDirectly(image) ? image : image.convertToFormat(QImage::Format_Grayscale8)),
      mBytes(rowBytes(image.width()))
{
}

// out must have room for bytes() bytes. The constructor leaves only Grayscale8 or a 32-bit format,
// which is why the other branch may read the line as QRgb.
void BitRows::row(int y, uchar *out) const
{
    if (mImage.format() == QImage::Format_Grayscale8)
        packGrayRow(mImage.constScanLine(y), mImage.width(), out);
    else
        packRgbRow(reinterpret_cast<const QRgb *>(mImage.constScanLine(y)), mImage.width(), mImage.format(), out);
}

QByteArray encodeBitmapRows(const QImage &image)
{
    const BitRows rows(image);
    // Left uninitialized because the loop writes each byte of each row. The size is computed as
    // qsizetype so that a large image does not overflow int.
    QByteArray out(qsizetype(rows.bytes()) * rows.height(), Qt::Uninitialized);
    auto *data = reinterpret_cast<uchar *>(out.data());
    for (int y = 0; y < rows.height(); ++y)
        rows.row(y, data + qsizetype(y) * rows.bytes());
    return out;
}

QByteArray encodeBitmapRowsInverted(const QImage &image)
{
    QByteArray out = encodeBitmapRows(image);
    for (char &byte : out)
        byte = char(~uchar(byte));
    return out;
}

char *writeHex(char *out, const uchar *bytes, qsizetype count)
{
    for (qsizetype i = 0; i < count; ++i) {
        *out++ = HexDigits[bytes[i] >> 4];
        *out++ = HexDigits[bytes[i] & 0x0f];
    }
    return out;
}

QByteArray encodeBitmapHex(const QImage &image)
{
    const QByteArray rows = encodeBitmapRows(image);
    QByteArray out(rows.size() * 2, Qt::Uninitialized);
    writeHex(out.data(), reinterpret_cast<const uchar *>(rows.constData()), rows.size());
    return out;
}

PageSettings readPageSettings(const ExportSettings &settings, int maxSpeed)
{
    const QVariantMap &options = settings.options;
    PageSettings page;
    const int recordDpi = settings.dpi < 1 ? 203 : settings.dpi;
    page.dpi = options.value(QStringLiteral("dpi"), recordDpi).toInt();
    // An option below 1, or text, which reads as 0, gives 203 and not the record's resolution: a
    // record of 300 with the option 0 ends at 203.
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
    // The folder is made before the page is checked, so a refused page can still leave a new
    // folder behind.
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
    // Written as a negated comparison so that a NaN size is refused too.
    if (!(rect.width() > 0) || !(rect.height() > 0)) {
        logError(context, prefix + QStringLiteral(" export: label has no page geometry."));
        return false;
    }

    const double scale = page.dpi / 72.0;
    // Page sizes are in points, 72 to the inch: 288 points at 203 dpi are 812 dots. A page too
    // narrow to round to one dot still gets one.
    const double dotsWide = std::max(1.0, std::round(rect.width() * scale));
    const double dotsHigh = std::max(1.0, std::round(rect.height() * scale));
    const QString tooLarge = prefix + QStringLiteral(" export: page image is too large.");
    // Compared as doubles, before the casts to int below, because a huge resolution could overflow
    // int. At 100000 dpi a 4 x 6 in page would be 400000 x 600000 dots.
    if (dotsWide * dotsHigh * 4.0 > MaxPageImageBytes) {
        logError(context, tooLarge);
        return false;
    }
    const QSize dots{int(dotsWide), int(dotsHigh)};
    // Taken from the points and not from the rounded dots, so 288 points are 101.6 mm at any
    // resolution.
    page.widthMm = rect.width() * 25.4 / 72.0;
    page.heightMm = rect.height() * 25.4 / 72.0;

    const int nPages = renderer.nPages();
    OutputFile file;
    if (!file.open(outputPath, language.textMode)) {
        logError(context, prefix + QStringLiteral(" export: cannot open output file: %1").arg(outputPath));
        return false;
    }

    const auto cancelled = [&] {
        file.cancel();
        logInfo(context, prefix + QStringLiteral(" export cancelled: %1 was not written.").arg(outputPath));
        return false;
    };
    // The host is asked once before the first page and again after each one. A stop after the last
    // page still discards the file, since the commit comes later.
    if (!goOn(context, 0, nPages))
        return cancelled();
    // One page image for the whole job: a fresh one per page would cost the
    // system a page fault for every 4 KiB of it. Opaque, it is painted as
    // ARGB32 would be on white, dot for dot, but faster.
    QImage canvas;
    for (int iPage = 0; iPage < nPages; ++iPage) {
        // Allocated at the first page, so a document without pages needs no image and still ends
        // in an empty file. If it is null after this, the memory could not be had.
        if (canvas.isNull())
            canvas = QImage(dots, QImage::Format_RGB32);
        if (canvas.isNull()) {
            file.cancel();
            logError(context, tooLarge);
            return false;
        }
        // The canvas still holds the page before, so it has to be cleared each time.
        canvas.fill(Qt::white);
        renderer.printPageToImage(&canvas, iPage, scale);
        QImage transformed;
        if (transform) {
            QStringList messages;
            transformed = vestra::model::ColorManagement::applyIccPreviewTransform(canvas, color, &messages);
            for (const QString &message : messages)
                logInfo(context, prefix + QStringLiteral(" export ICC: ") + message);
        }
        const QImage &image = transform ? transformed : canvas;
        if (!file.write(language.encodePage(image, page))) {
            file.cancel();
            logError(context, prefix + QStringLiteral(" export: cannot write output file: %1").arg(outputPath));
            return false;
        }
        if (!goOn(context, iPage + 1, nPages))
            return cancelled();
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
