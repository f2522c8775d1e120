#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace vestra::model {

// Reads picture files for image objects. Only regular files of bounded size
// are opened (no FIFOs, devices or folders). Decoded pictures are kept in a
// small process-wide cache keyed by path, modification time and size, so a
// file that every label of a print names is decoded once.
class ImageFileCache
{
public:
    // Largest file read, in bytes.
    static constexpr qint64 MAX_FILE_SIZE = 64 * 1024 * 1024;
    // Entries kept, and the pixel and SVG bytes they may hold together.
    static constexpr int MAX_ENTRIES = 16;
    static constexpr qint64 MAX_CACHE_BYTES = 256 * 1024 * 1024;
    // Largest decoded picture, in megabytes: 600 dpi artwork of a large
    // label needs more than the toolkit's default of 128.
    static constexpr int MAX_DECODED_MEGABYTES = 1024;

    // Reads an absolute path: an SVG document (suffix "svg", any case) into
    // svg when it is valid, any other file as a raster image. True when
    // something was read.
    static bool read(const QString &path, QImage &image, QByteArray &svg);

    // Decodes raster bytes, with the reader's allocation limit raised to
    // MAX_DECODED_MEGABYTES; an empty format lets the reader choose.
    static QImage decodeRaster(const QByteArray &bytes, const QByteArray &format);

    // Drops every entry.
    static void clear();
    // Number of files decoded since start (for tests and benchmarks).
    static int decodeCount();
};

} // namespace vestra::model
