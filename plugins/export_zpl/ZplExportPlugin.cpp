/*
 * Turns label pages into ZPL text, each page a label format with one run-length compressed graphic
 * field. exportDocument hands the shared raster exporter a callback, which gives each rendered
 * page to pageBytes. That writes the header, lets writeGfa add the rows and closes the format. The
 * writers put characters straight into a buffer sized beforehand and return the position after the
 * last one, so the caller must provide enough room and cut off the rest.
 */
#include "plugins/export_zpl/ZplExportPlugin.h"

#include <algorithm>
#include <cstring>

using namespace orvo::plugins;

QStringList ZplExportPlugin::supportedFormats() const
{
    return {QStringLiteral("ZPL"), QStringLiteral("ZPL2")};
}

bool ZplExportPlugin::exportDocument(const vestra::model::Model &document, const ExportSettings &settings,
                                     const QString &outputPath)
{
    orvo::rasterexport::Language language;
    language.prefix = QStringLiteral("ZPL");
    language.maxSpeed = 5;
    language.textMode = true;
    // The page settings are not used: the width, height and byte counts in the text come from the
    // image itself.
    language.encodePage = [](const QImage &image, const orvo::rasterexport::PageSettings &) {
        return pageBytes(image);
    };
    return orvo::rasterexport::exportDocument(mContext, language, document, settings, outputPath);
}

namespace {

// Count letters of a run of n equal digits: "z" per 400, one of "g".."y"
// for the 20s, one of "G".."Y" for what is left.
char *writeCount(char *out, int n)
{
    // After this loop n is below 400, so n / 20 is at most 19 and the letter stays within "g" to
    // "y". For example, 500 gives "z", then 100 gives "k"; 401 gives "zG".
    for (; n >= 400; n -= 400)
        *out++ = 'z';
    if (n >= 20) {
        *out++ = char('f' + n / 20);
        n %= 20;
    }
    if (n >= 1)
        *out++ = char('F' + n);
    return out;
}

// The hex text of one row of bit bytes, each run of equal digits as its
// count letters and the digit. Never longer than the text itself.
char *writeCompressedRow(char *out, const uchar *row, int bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    const int length = bytes * 2;
    // Even positions are the high half of a byte and odd ones the low half, so the digits run from
    // left to right.
    const auto digit = [row](int i) { return (i & 1) ? (row[i >> 1] & 0x0f) : (row[i >> 1] >> 4); };
    for (int i = 0; i < length;) {
        const int d = digit(i);
        // The byte made of the digit twice, such as 0xFF for F. It lets the scan below take two
        // digits per step.
        const uchar pair = uchar(d * 0x11);
        int end = i + 1;
        while (end < length) {
            // A whole byte can be compared just at an even position. The length is even too, so
            // the step of two never passes the end of the row.
            if (!(end & 1) && row[end >> 1] == pair)
                end += 2;
            else if (digit(end) == d)
                ++end;
            else
                break;
        }
        // A single digit gets no count, so F00A becomes "FH0A".
        if (end - i > 1)
            out = writeCount(out, end - i);
        *out++ = digits[d];
        i = end;
    }
    return out;
}

// The field data after its header, into out; the position after it.
char *writeGfa(char *out, const orvo::rasterexport::BitRows &rows)
{
    const int bytes = rows.bytes();
    // One buffer holds two rows, the current one and the one above it.
    QByteArray buffers(qsizetype(bytes) * 2, Qt::Uninitialized);
    auto *row = reinterpret_cast<uchar *>(buffers.data());
    uchar *above = row + bytes;
    for (int y = 0; y < rows.height(); ++y) {
        rows.row(y, row);
        // The first row has nothing above it, and that half of the buffer is still unset, so y is
        // tested first.
        if (y > 0 && std::memcmp(row, above, size_t(bytes)) == 0)
            *out++ = ':';
        else
            out = writeCompressedRow(out, row, bytes);
        // Swapping the pointers makes this row the one above without copying. It happens after ":"
        // too, so three equal rows give the text and then "::".
        std::swap(row, above);
    }
    return out;
}

} // namespace

QByteArray ZplExportPlugin::pageBytes(const QImage &image)
{
    const orvo::rasterexport::BitRows rows(image);
    const int bytes = rows.bytes();
    // The count before compression, whatever length the field data gets. It is worked out in 64
    // bits so that large pages do not overflow an int.
    const qint64 total = qint64(bytes) * image.height();
    const QByteArray head = "^XA\n^PW" + QByteArray::number(image.width()) + "\n^LL"
                            + QByteArray::number(image.height()) + "\n^FO0,0\n^GFA," + QByteArray::number(total)
                            + "," + QByteArray::number(total) + "," + QByteArray::number(bytes) + ",";
    const QByteArray tail = "\n^FS\n^XZ\n";
    // Room for the worst case: two digits for each byte, plus one character for each row.
    QByteArray out(head.size() + total * 2 + image.height() + tail.size(), Qt::Uninitialized);
    char *at = std::copy(head.cbegin(), head.cend(), out.data());
    at = writeGfa(at, rows);
    at = std::copy(tail.cbegin(), tail.cend(), at);
    // Compression usually leaves part of the buffer unused, and that part holds unset bytes.
    out.truncate(at - out.constData());
    return out;
}

QString ZplExportPlugin::pageToZpl(const QImage &image)
{
    return QString::fromLatin1(pageBytes(image));
}

QString ZplExportPlugin::encodeGfa(const QImage &image)
{
    const orvo::rasterexport::BitRows rows(image);
    QByteArray out(qsizetype(rows.bytes()) * 2 * rows.height() + rows.height(), Qt::Uninitialized);
    out.truncate(writeGfa(out.data(), rows) - out.constData());
    return QString::fromLatin1(out);
}
