#pragma once

// Writes a PNG of blank (all zero) 8-bit pixels of any size, row by row,
// without ever holding the pixels: a picture of 16000 x 16000 pixels comes
// to about a megabyte. Tests and benchmarks make their oversized pictures
// with it instead of keeping them as files.

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>

namespace orvo::test {

// PNG colour types of 8-bit samples.
enum class PngColor : quint8 { Gray = 0, Rgb = 2, Rgba = 6 };

namespace blank_png_detail {

inline void writeChunk(QIODevice &out, const char *type, const QByteArray &data)
{
    QByteArray chunk(4, Qt::Uninitialized);
    qToBigEndian<quint32>(quint32(data.size()), chunk.data());
    const QByteArray body = QByteArray(type, 4) + data;
    chunk += body;
    QByteArray crc(4, Qt::Uninitialized);
    qToBigEndian<quint32>(quint32(crc32(0, reinterpret_cast<const Bytef *>(body.constData()),
                                        uInt(body.size()))),
                          crc.data());
    out.write(chunk + crc);
}

inline int channels(PngColor color)
{
    return color == PngColor::Gray ? 1 : color == PngColor::Rgb ? 3 : 4;
}

// Raw deflate of `in`, flushed as `flush` says.
inline QByteArray deflateRaw(z_stream &stream, const QByteArray &in, int flush)
{
    QByteArray out;
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(in.constData()));
    stream.avail_in = uInt(in.size());
    do {
        stream.next_out = reinterpret_cast<Bytef *>(buffer.data());
        stream.avail_out = uInt(buffer.size());
        deflate(&stream, flush);
        out.append(buffer.constData(), buffer.size() - qsizetype(stream.avail_out));
    } while (stream.avail_out == 0);
    return out;
}

} // namespace blank_png_detail

// The header alone can be made to lie: `rows` limits the rows whose data is
// written (all of them by default), so a short file still claims its size.
// Rows go in chunks that each start the compressor afresh, so equal chunks
// compress to equal bytes and are deflated once.
inline bool writeBlankPng(QIODevice &out, int width, int height, PngColor color = PngColor::Rgba,
                          int rows = -1)
{
    using namespace blank_png_detail;
    out.write("\x89PNG\r\n\x1a\n", 8);
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(quint32(width), header.data());
    qToBigEndian<quint32>(quint32(height), header.data() + 4);
    header[8] = 8;
    header[9] = char(color);
    writeChunk(out, "IHDR", header);

    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    const qint64 rowBytes = 1 + qint64(width) * channels(color);
    const int written = rows < 0 ? height : std::min(rows, height);
    const int chunkRows = int(std::clamp<qint64>((qint64(4) << 20) / rowBytes, 1, 1 << 20));
    writeChunk(out, "IDAT", QByteArray("\x78\xda", 2));
    const QByteArray fullChunk =
        deflateRaw(stream, QByteArray(qsizetype(rowBytes * std::min(chunkRows, written)), '\0'),
                   Z_FULL_FLUSH);
    int done = std::min(chunkRows, written);
    if (written > 0)
        writeChunk(out, "IDAT", fullChunk);
    for (; done + chunkRows <= written; done += chunkRows)
        writeChunk(out, "IDAT", fullChunk);
    if (done < written) {
        writeChunk(out, "IDAT", deflateRaw(stream, QByteArray(qsizetype(rowBytes * (written - done)), '\0'),
                                           Z_FULL_FLUSH));
    }
    if (written == height) {
        // Adler-32 of zero bytes only: 1, and the count modulo 65521.
        const quint32 adler = quint32((rowBytes * height) % 65521) << 16 | 1u;
        QByteArray tail = deflateRaw(stream, QByteArray(), Z_FINISH);
        tail.resize(tail.size() + 4);
        qToBigEndian<quint32>(adler, tail.data() + tail.size() - 4);
        writeChunk(out, "IDAT", tail);
    }
    deflateEnd(&stream);
    writeChunk(out, "IEND", QByteArray());
    return true;
}

inline QByteArray blankPng(int width, int height, PngColor color = PngColor::Rgba, int rows = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writeBlankPng(buffer, width, height, color, rows);
    return bytes;
}

inline bool writeBlankPngFile(const QString &path, int width, int height,
                              PngColor color = PngColor::Rgba)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && writeBlankPng(file, width, height, color)
           && file.flush();
}

} // namespace orvo::test
