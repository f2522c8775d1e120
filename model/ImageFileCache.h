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

    // Reads an absolute path: an SVG document (suffix "svg", any case) into
    // svg when it is valid, any other file as a raster image. True when
    // something was read.
    static bool read(const QString &path, QImage &image, QByteArray &svg);

    // Drops every entry.
    static void clear();
    // Number of files decoded since start (for tests and benchmarks).
    static int decodeCount();
};

} // namespace vestra::model
