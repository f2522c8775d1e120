#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>

class QObject;

namespace vestra::model {

class Model;

// Bounds the memory that raster pictures take once decoded. Each document
// has a budget of its own for what it reads, refuses and keeps, but all the
// budgets of a process draw from one limit: what every document holds
// (windows, undo copies, documents being read), counting the pictures of its
// objects, the copies drawn from them and the picture files kept, each
// shared pixel buffer once. Every picture is measured by its header before
// any pixel is decoded; one that does not fit in what is left is not decoded
// at all. It is logged once per document by name and listed for the caller
// to tell the user. Picture files (those named by merge fields above all)
// are decoded once per path, time and size and kept for the following labels
// while they fit; the least recently used give way first.
//
// All documents of a process and their budgets are used on one thread.
class PictureBudget
{
public:
    // Decoded bytes all documents of a process may hold together: room for
    // several full-page 600 dpi pictures (an A4 page at 600 dpi is 4960 x
    // 7016 pixels, 139 MB).
    static constexpr qint64 PROCESS_BYTES = qint64(512) << 20;
    // Largest picture file read, in bytes.
    static constexpr qint64 MAX_FILE_SIZE = 64 * 1024 * 1024;
    // Picture files kept at most, whatever their size.
    static constexpr int MAX_KEPT_FILES = 64;

    enum class Result { Decoded, NotDecodable, TooLarge };

    // The budget of a document's pictures: those its image objects hold.
    explicit PictureBudget(const Model *model = nullptr);
    ~PictureBudget();
    PictureBudget(const PictureBudget &) = delete;
    PictureBudget &operator=(const PictureBudget &) = delete;

    // The bytes all documents may hold together: PROCESS_BYTES unless a test
    // sets less.
    qint64 limit() const { return processLimit(); }
    static qint64 processLimit();
    static void setProcessLimit(qint64 bytes);

    // Bytes a picture of this size holds once decoded and drawn: at least 4
    // per pixel, since drawing turns narrower pixels into 32-bit ones.
    static qint64 decodedBytes(const QSize &size, QImage::Format format);
    static qint64 decodedBytes(const QImage &image);

    // Decoded bytes held now against the limit: the distinct pictures of
    // every document's image objects and the copies drawn from them, those
    // handed out while reading, and the files kept.
    qint64 held() const;
    // Whether a copy of this many bytes made from a picture fits in what is
    // left (kept files give way when that makes it fit); nothing is logged.
    bool fitsCopy(qint64 bytes);

    // Decodes raster bytes when the picture fits what is left of the budget;
    // `name` is what a refusal is logged and listed under. An empty format
    // lets the reader choose. Bytes that some document's picture was read
    // from or written as (see rememberEncoding) give that picture while it
    // is held: its pixels are shared, decoded once and counted once.
    Result decode(const QByteArray &bytes, const QByteArray &format, const QString &name,
                  QImage &image);
    // Notes that these encoded bytes (a picture stored in a project or put
    // on the clipboard) stand for this picture.
    static void rememberEncoding(const QByteArray &bytes, const QImage &image);
    // Whether a picture decoded elsewhere fits what is left; a refusal is
    // logged and listed under `name`.
    bool admit(const QImage &image, const QString &name);
    // Reads a picture file for an object to keep: an SVG document (suffix
    // "svg", any case) into svg when it is valid, any other file as a raster
    // image within the budget. Only regular files of bounded size are opened.
    // A file is decoded once (per path, time and size) while it fits: objects
    // and labels that name it share its pixels.
    Result readFile(const QString &path, QImage &image, QByteArray &svg);
    // The same for a file named by a merge field; true when something was read.
    bool readFieldFile(const QString &path, QImage &image, QByteArray &svg);
    // Forgets the files kept, those every document reads from (at the end of
    // a print run); pictures that objects hold stay with them.
    void releaseKeptFiles();

    // Names refused for their size since the last call, each once, in order.
    QStringList takeRefusals();

    // The budget that pictures of an object with this Qt parent draw from:
    // its document's, else the one of the reading in progress, else the
    // shared budget of objects outside any document.
    static PictureBudget &of(const QObject *parent);

    // While one lives, pictures read for objects that belong to no document
    // yet (a project or clipboard stream being read) are charged to this
    // budget and counted as held until the outermost reading ends.
    class Reading
    {
    public:
        explicit Reading(PictureBudget &budget);
        ~Reading();
        Reading(const Reading &) = delete;
        Reading &operator=(const Reading &) = delete;

    private:
        PictureBudget *mBudget;
        PictureBudget *mPrevious;
    };

    // Raster pictures decoded since start in this process (tests, benchmarks).
    static int decodeCount();

private:
    struct FileEntry
    {
        QString path;
        qint64 mtime = 0;
        qint64 size = 0;
        QImage image;
        QByteArray svg;
    };

    // Decodes when the picture fits the room that makeRoom(needed bytes)
    // leaves; `needed` gets the bytes the picture asks for.
    Result readKept(const QString &path, QImage &image, QByteArray &svg);
    Result decodeWithin(const QByteArray &bytes, const QByteArray &format, const QString &name,
                        QImage &image, qint64 *needed);
    // Lets kept files give way until `needed` bytes fit, when they can; the
    // bytes left then.
    qint64 makeRoom(qint64 needed);
    void refuse(const QString &name, const QSize &size, qint64 needed, qint64 room);
    // Over every budget of the process: what objects and readings hold, and
    // what the kept files add to that.
    static qint64 heldByObjects(QSet<qint64> &seen);
    static qint64 keptBytes(QSet<qint64> seen);
    qint64 ownHeldByObjects(QSet<qint64> &seen) const;
    static QList<PictureBudget *> &all();
    // A picture with this cache key that a document, a reading or the kept
    // files hold; a null image when none does.
    static QImage heldPicture(qint64 cacheKey);
    // The picture remembered for a digest of encoded bytes while it is
    // still held.
    static QImage sharedPicture(const QByteArray &digest);
    static void rememberDigest(const QByteArray &digest, const QImage &image);
    // Picture files read, one cache for every document, most recently used
    // first.
    static QList<FileEntry> &files();

    const Model *mModel;
    int mReadingDepth = 0;
    QList<QImage> mPending;
    // Files (path, time and size) too large for the budget, with the bytes
    // they need, so that later labels do not read them again.
    QHash<QString, qint64> mRefusedFiles;
    QSet<QString> mLogged;
    QStringList mRefusals;
};

} // namespace vestra::model
