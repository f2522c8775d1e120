/*
 * Turns picture files into either a decoded raster image or checked SVG bytes, and keeps recent
 * results for the whole process. A read takes the file's path, time and size, looks for a matching
 * entry under the mutex, and on a miss loads and decodes with the mutex released before storing
 * the result. Entries stay ordered by last use, so eviction takes them from the end of the list.
 */
#include "model/ImageFileCache.h"

#include "model/FileUtil.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QList>
#include <QMutex>
#include <QSvgRenderer>


namespace vestra::model {

namespace {

// At most one of image and svg is filled. Both stay empty when decoding failed, and such an entry
// is kept too, so an unchanged broken file is not decoded again.
struct Entry
{
    QString path;
    qint64 mtime = 0;
    qint64 size = 0;
    QImage image;
    QByteArray svg;

    qint64 bytes() const { return image.sizeInBytes() + svg.size(); }
};

// The mutex guards both the entries and the counter.
struct Cache
{
    QMutex mutex;
    QList<Entry> entries; // most recently used first
    int decodes = 0;
};

Cache &cache()
{
    static Cache instance;
    return instance;
}

// The path only supplies the suffix; the content comes from bytes. An invalid SVG leaves both
// outputs as they were.
void decode(const QString &path, const QByteArray &bytes, QImage &image, QByteArray &svg)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("svg")) {
        QSvgRenderer renderer(bytes);
        if (renderer.isValid())
            svg = bytes;
        return;
    }
    image = ImageFileCache::decodeRaster(bytes, suffix.toLatin1());
}

} // namespace

QImage ImageFileCache::decodeRaster(const QByteArray &bytes, const QByteArray &format)
{
    // A static initialiser runs once per process, even with several threads calling.
    static const bool limitRaised = [] {
        const int limit = QImageReader::allocationLimit();
        // A limit of 0 means unlimited in Qt, so it is left alone; 128 would become 1024.
        if (limit != 0 && limit < MAX_DECODED_MEGABYTES)
            QImageReader::setAllocationLimit(MAX_DECODED_MEGABYTES);
        return true;
    }();
    Q_UNUSED(limitRaised);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    return reader.read();
}

bool ImageFileCache::read(const QString &path, QImage &image, QByteArray &svg)
{
    image = QImage();
    svg.clear();

    const QFileInfo info(path);
    if (!info.isFile() || info.size() > MAX_FILE_SIZE)
        return false;
    const QString key = info.absoluteFilePath();
    const qint64 mtime = info.lastModified().toMSecsSinceEpoch();
    // Time and size are taken before the file is read, so a later change gives a different key and
    // misses this entry.
    const qint64 size = info.size();

    Cache &c = cache();
    {
        QMutexLocker locker(&c.mutex);
        for (int i = 0; i < c.entries.size(); ++i) {
            const Entry &e = c.entries.at(i);
            if (e.path == key && e.mtime == mtime && e.size == size) {
                // Copy out before the move below, because e refers to a slot in the list that is
                // being reordered.
                image = e.image;
                svg = e.svg;
                if (i > 0)
                    c.entries.move(i, 0);
                return !image.isNull() || !svg.isEmpty();
            }
        }
    }

    // No lock is held while reading and decoding, so other threads are not blocked; two of them
    // may decode the same file at once.
    QByteArray bytes;
    if (!FileUtil::readRegularFile(key, MAX_FILE_SIZE, bytes))
        return false;
    decode(key, bytes, image, svg);

    Entry entry;
    entry.path = key;
    entry.mtime = mtime;
    entry.size = size;
    entry.image = image;
    entry.svg = svg;
    QMutexLocker locker(&c.mutex);
    ++c.decodes;
    // Drops an outdated version or one stored meanwhile by another thread, which keeps one entry
    // per path.
    for (int i = 0; i < c.entries.size(); ++i) {
        if (c.entries.at(i).path == key) {
            c.entries.removeAt(i);
            break;
        }
    }
    // A picture too large for the whole cache is still returned, just not stored.
    if (entry.bytes() <= MAX_CACHE_BYTES) {
        c.entries.prepend(entry);
        qint64 total = 0;
        for (const Entry &e : std::as_const(c.entries))
            total += e.bytes();
        // The new entry fits by itself, so eviction stops before reaching it. With 150 and 50 MB
        // held, adding 100 gives 300, and dropping the last 50 leaves 250.
        while (c.entries.size() > MAX_ENTRIES || total > MAX_CACHE_BYTES) {
            total -= c.entries.constLast().bytes();
            c.entries.removeLast();
        }
    }
    return !image.isNull() || !svg.isEmpty();
}

void ImageFileCache::clear()
{
    QMutexLocker locker(&cache().mutex);
    cache().entries.clear();
}

// Failed decodes count as well; cache hits do not, and clear leaves the number unchanged.
int ImageFileCache::decodeCount()
{
    QMutexLocker locker(&cache().mutex);
    return cache().decodes;
}

} // namespace vestra::model
