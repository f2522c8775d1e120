/*
 * Decodes pictures and keeps recently read files while the decoded bytes of the whole process stay
 * under one limit. A raster picture goes from its header size through makeRoom, which may drop
 * kept files, to either decoding or refuse. The totals are counted afresh from the registered
 * budgets, their models and the file cache, so nothing has to be reported when a picture goes
 * away. Buffers are told apart by QImage::cacheKey, which shared copies have in common. A Reading
 * must live while pictures are read for objects without a model, so that they are charged to the
 * right budget.
 */
#include "model/PictureBudget.h"

#include "model/FileUtil.h"
#include "model/Model.h"
#include "model/ModelImageObject.h"
#include "plugins-api/AutomationJobContract.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QImageReader>
#include <QSvgRenderer>

#include <algorithm>
#include <atomic>
#include <utility>

namespace vestra::model {

namespace {

// The budget of the innermost Reading alive on this thread, null outside any reading.
thread_local PictureBudget *tReading = nullptr;
std::atomic<int> gDecodes{0};
qint64 gLimit = PictureBudget::PROCESS_BYTES;

constexpr qint64 kMegabyte = qint64(1) << 20;

qint64 megabytes(qint64 bytes)
{
    // Rounds up, so 1 byte counts as 1 MB. refuse rounds the room down instead, so the need it
    // logs is larger than the room even when they differ by a few bytes.
    return (bytes + kMegabyte - 1) / kMegabyte;
}

// The reader's own limit stops a picture whose size its header does not
// tell; it must let through every picture the budget allows.
void ensureAllocationLimit()
{
    // A static initialiser runs the check once per process. The reader takes 0 as no limit, which
    // must not be replaced by a finite one; otherwise less than 512 is raised to 512.
    static const bool raised = [] {
        const int limit = QImageReader::allocationLimit();
        const int wanted = int(PictureBudget::PROCESS_BYTES / kMegabyte);
        if (limit != 0 && limit < wanted)
            QImageReader::setAllocationLimit(wanted);
        return true;
    }();
    Q_UNUSED(raised);
}

bool isSvgName(const QString &path)
{
    return QFileInfo(path).suffix().toLower() == QLatin1String("svg");
}

QString fileKey(const QString &path, qint64 mtime, qint64 size)
{
    return QStringLiteral("%1\n%2\n%3").arg(path).arg(mtime).arg(size);
}

// Encoded bytes (by digest) and the cache key of the picture they stand
// for, the latest first. Keys of pictures no longer held match nothing.
struct Encoding
{
    QByteArray digest;
    qint64 cacheKey = 0;
};
constexpr int kMaxEncodings = 256;

QList<Encoding> &encodings()
{
    static QList<Encoding> known;
    return known;
}

QByteArray digestOf(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

} // namespace

PictureBudget::PictureBudget(const Model *model) : mModel(model)
{
    ensureAllocationLimit();
    // Registration makes this budget's pictures count for the other budgets; the destructor must
    // undo it, as the list holds plain pointers.
    all().append(this);
}

PictureBudget::~PictureBudget()
{
    all().removeOne(this);
}

QList<PictureBudget *> &PictureBudget::all()
{
    // Made on first use, inside the first constructor that registers, so it outlives the static
    // budget in of().
    static QList<PictureBudget *> budgets;
    return budgets;
}

QList<PictureBudget::FileEntry> &PictureBudget::files()
{
    static QList<FileEntry> kept;
    return kept;
}

qint64 PictureBudget::processLimit()
{
    return gLimit;
}

void PictureBudget::setProcessLimit(qint64 bytes)
{
    gLimit = bytes;
}

qint64 PictureBudget::decodedBytes(const QSize &size, QImage::Format format)
{
    if (size.width() <= 0 || size.height() <= 0)
        return 0;
    // An unknown format is taken as 32 bits. An 8-bit grey pixel gives 1 byte and counts as 4; a
    // 64-bit one counts as 8.
    const int bits =
        format == QImage::Format_Invalid ? 32 : int(QImage::toPixelFormat(format).bitsPerPixel());
    const qint64 perPixel = std::max<qint64>(4, (bits + 7) / 8);
    // Widened before multiplying: 30000 x 30000 pixels at 4 bytes are 3,600,000,000, more than int
    // holds.
    return qint64(size.width()) * size.height() * perPixel;
}

qint64 PictureBudget::decodedBytes(const QImage &image)
{
    return image.isNull() ? 0 : decodedBytes(image.size(), image.format());
}

// Adds each buffer not yet in seen and enters it there, so a picture shared by two documents
// counts only for the first one visited.
qint64 PictureBudget::ownHeldByObjects(QSet<qint64> &seen) const
{
    qint64 total = 0;
    auto add = [&](const QImage &image) {
        if (image.isNull() || seen.contains(image.cacheKey()))
            return;
        seen.insert(image.cacheKey());
        total += decodedBytes(image);
    };
    if (mModel) {
        for (const ModelObject *object : mModel->objectList()) {
            if (const auto *picture = qobject_cast<const ModelImageObject *>(object)) {
                add(picture->image());
                add(picture->shadowCopy());
            }
        }
    }
    for (const QImage &image : mPending)
        add(image);
    return total;
}

qint64 PictureBudget::heldByObjects(QSet<qint64> &seen)
{
    qint64 total = 0;
    for (const PictureBudget *budget : std::as_const(all()))
        total += budget->ownHeldByObjects(seen);
    return total;
}

// Takes seen by value: makeRoom calls this repeatedly with the same set, and with a reference the
// second call would find the kept pictures already counted. SVG text counts by its encoded length.
qint64 PictureBudget::keptBytes(QSet<qint64> seen)
{
    qint64 total = 0;
    for (const FileEntry &entry : std::as_const(files())) {
        total += entry.svg.size();
        if (entry.image.isNull() || seen.contains(entry.image.cacheKey()))
            continue;
        seen.insert(entry.image.cacheKey());
        total += decodedBytes(entry.image);
    }
    return total;
}

qint64 PictureBudget::held() const
{
    QSet<qint64> seen;
    // Has to run first, in a statement of its own: it fills the set that keptBytes then leaves
    // out.
    const qint64 objects = heldByObjects(seen);
    return objects + keptBytes(seen);
}

qint64 PictureBudget::makeRoom(qint64 needed)
{
    QSet<qint64> seen;
    const qint64 fixed = heldByObjects(seen);
    const qint64 limit = processLimit();
    // When even an empty cache would not make the picture fit, nothing is dropped for it. With a
    // limit of 512 MB, 300 held by objects, 150 kept and 100 needed, entries go from the back
    // until at most 112 stay kept.
    if (needed <= limit - fixed) {
        QList<FileEntry> &kept = files();
        while (!kept.isEmpty() && fixed + keptBytes(seen) + needed > limit)
            kept.removeLast();
    }
    // Can be negative, for example after the limit was lowered below what objects hold.
    return limit - fixed - keptBytes(seen);
}

bool PictureBudget::fitsCopy(qint64 bytes)
{
    return bytes <= makeRoom(bytes);
}

void PictureBudget::refuse(const QString &name, const QSize &size, qint64 needed, qint64 room)
{
    // takeRefusals empties this list but not mLogged, so a name can be listed again later while
    // the log has it once.
    if (!mRefusals.contains(name))
        mRefusals.append(name);
    if (mLogged.contains(name))
        return;
    mLogged.insert(name);
    qWarning().noquote()
        << QLatin1String(orvo::plugins::kPictureLeftOutPrefix)
               + QStringLiteral("\"%1\" (%2 x %3 pixels) is not shown or printed: it needs %4 MB "
                                "decoded, and %5 MB of the %6 MB this program may use for pictures are "
                                "left.")
               .arg(name)
               .arg(size.width())
               .arg(size.height())
               .arg(megabytes(needed))
               .arg(std::max<qint64>(0, room) / kMegabyte)
               .arg(processLimit() / kMegabyte);
}

PictureBudget::Result PictureBudget::decodeWithin(const QByteArray &bytes,
                                                  const QByteArray &format, const QString &name,
                                                  QImage &image, qint64 *needed)
{
    image = QImage();
    if (needed)
        *needed = 0;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // Needs the header only; an invalid size means that it could not be told, and the check moves
    // to after the decoding.
    const QSize size = reader.size();
    if (size.isValid()) {
        const qint64 wanted = decodedBytes(size, reader.imageFormat());
        if (needed)
            *needed = wanted;
        const qint64 room = makeRoom(wanted);
        if (wanted > room) {
            refuse(name, size, wanted, room);
            return Result::TooLarge;
        }
    }
    image = reader.read();
    if (image.isNull())
        return Result::NotDecodable;
    ++gDecodes;
    if (!size.isValid()) {
        // The header did not tell: measure what was decoded.
        const qint64 got = decodedBytes(image);
        if (needed)
            *needed = got;
        const qint64 room = makeRoom(got);
        if (got > room) {
            refuse(name, image.size(), got, room);
            image = QImage();
            return Result::TooLarge;
        }
    }
    return Result::Decoded;
}

void PictureBudget::rememberEncoding(const QByteArray &bytes, const QImage &image)
{
    if (!bytes.isEmpty())
        rememberDigest(digestOf(bytes), image);
}

void PictureBudget::rememberDigest(const QByteArray &digest, const QImage &image)
{
    if (image.isNull())
        return;
    QList<Encoding> &known = encodings();
    for (int i = 0; i < known.size(); ++i) {
        // Each digest is in the list once, so the latest picture for these bytes wins and
        // sharedPicture can stop at its first match.
        if (known.at(i).digest == digest) {
            known.removeAt(i);
            break;
        }
    }
    known.prepend(Encoding{digest, image.cacheKey()});
    while (known.size() > kMaxEncodings)
        known.removeLast();
}

// Looks through objects, pending pictures and kept files. The returned QImage shares the pixel
// buffer, so it has the same cache key and adds nothing to the count.
QImage PictureBudget::heldPicture(qint64 cacheKey)
{
    for (const PictureBudget *budget : std::as_const(all())) {
        if (budget->mModel) {
            for (const ModelObject *object : budget->mModel->objectList()) {
                const auto *picture = qobject_cast<const ModelImageObject *>(object);
                if (picture && !picture->image().isNull() && picture->image().cacheKey() == cacheKey)
                    return picture->image();
            }
        }
        for (const QImage &image : budget->mPending) {
            if (image.cacheKey() == cacheKey)
                return image;
        }
    }
    for (const FileEntry &entry : std::as_const(files())) {
        if (!entry.image.isNull() && entry.image.cacheKey() == cacheKey)
            return entry.image;
    }
    return QImage();
}

QImage PictureBudget::sharedPicture(const QByteArray &digest)
{
    for (const Encoding &known : std::as_const(encodings())) {
        if (known.digest == digest)
            return heldPicture(known.cacheKey);
    }
    return QImage();
}

PictureBudget::Result PictureBudget::decode(const QByteArray &bytes, const QByteArray &format,
                                            const QString &name, QImage &image)
{
    const QByteArray digest = digestOf(bytes);
    image = sharedPicture(digest);
    if (!image.isNull()) {
        if (mReadingDepth > 0)
            mPending.append(image);
        return Result::Decoded;
    }
    const Result result = decodeWithin(bytes, format, name, image, nullptr);
    if (result == Result::Decoded)
        rememberDigest(digest, image);
    if (result == Result::Decoded && mReadingDepth > 0)
        mPending.append(image);
    return result;
}

bool PictureBudget::admit(const QImage &image, const QString &name)
{
    const qint64 needed = decodedBytes(image);
    const qint64 room = makeRoom(needed);
    if (needed <= room)
        return true;
    refuse(name, image.size(), needed, room);
    return false;
}

PictureBudget::Result PictureBudget::readFile(const QString &path, QImage &image,
                                              QByteArray &svg)
{
    // Differs from readFieldFile in the pending entry: a field's picture is held by the file
    // cache, while one meant for an object must also survive being dropped from there.
    const Result result = readKept(path, image, svg);
    if (result == Result::Decoded && mReadingDepth > 0 && !image.isNull())
        mPending.append(image);
    return result;
}

bool PictureBudget::readFieldFile(const QString &path, QImage &image, QByteArray &svg)
{
    return readKept(path, image, svg) == Result::Decoded;
}

// Goes through four stages: file checks, the cache, the earlier refusals, then reading and
// decoding. A file that cannot be decoded is cached too, as an entry without picture and SVG, so
// it is not tried again while that entry stays and the file is unchanged.
PictureBudget::Result PictureBudget::readKept(const QString &path, QImage &image,
                                              QByteArray &svg)
{
    image = QImage();
    svg.clear();
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > MAX_FILE_SIZE)
        return Result::NotDecodable;
    const QString absolute = info.absoluteFilePath();
    const qint64 mtime = info.lastModified().toMSecsSinceEpoch();
    const qint64 size = info.size();

    for (int i = 0; i < files().size(); ++i) {
        const FileEntry &entry = files().at(i);
        if (entry.path == absolute && entry.mtime == mtime && entry.size == size) {
            // Copied out before the move, after which the reference at i may show another entry.
            image = entry.image;
            svg = entry.svg;
            if (i > 0)
                files().move(i, 0);
            return image.isNull() && svg.isEmpty() ? Result::NotDecodable : Result::Decoded;
        }
    }

    // A file refused before is not read again while it still cannot fit.
    const QString key = fileKey(absolute, mtime, size);
    const auto refused = mRefusedFiles.constFind(key);
    if (refused != mRefusedFiles.constEnd()) {
        QSet<qint64> seen;
        // Kept files are left out of the sum because they can give way. If the picture might fit
        // by now, the file is read again below.
        if (*refused > processLimit() - heldByObjects(seen)) {
            if (!mRefusals.contains(absolute))
                mRefusals.append(absolute);
            return Result::TooLarge;
        }
    }

    QByteArray bytes;
    if (!FileUtil::readRegularFile(absolute, MAX_FILE_SIZE, bytes))
        return Result::NotDecodable;
    FileEntry entry;
    entry.path = absolute;
    entry.mtime = mtime;
    entry.size = size;
    if (isSvgName(absolute)) {
        if (!QSvgRenderer(bytes).isValid())
            bytes.clear();
        // Kept only while it fits; handed out this once otherwise.
        if (!bytes.isEmpty() && bytes.size() > makeRoom(bytes.size())) {
            svg = bytes;
            return Result::Decoded;
        }
        entry.svg = bytes;
    } else {
        qint64 needed = 0;
        if (decodeWithin(bytes, QFileInfo(absolute).suffix().toLower().toLatin1(), absolute,
                         entry.image, &needed)
            == Result::TooLarge) {
            mRefusedFiles.insert(key, needed);
            return Result::TooLarge;
        }
        mRefusedFiles.remove(key);
    }
    for (int i = 0; i < files().size(); ++i) {
        // A changed file leaves an entry with its former time or size; removing it keeps one entry
        // per path.
        if (files().at(i).path == absolute) {
            files().removeAt(i);
            break;
        }
    }
    files().prepend(entry);
    while (files().size() > MAX_KEPT_FILES)
        files().removeLast();
    image = entry.image;
    svg = entry.svg;
    return image.isNull() && svg.isEmpty() ? Result::NotDecodable : Result::Decoded;
}

void PictureBudget::releaseKeptFiles()
{
    files().clear();
}

QStringList PictureBudget::takeRefusals()
{
    return std::exchange(mRefusals, QStringList());
}

PictureBudget &PictureBudget::of(const QObject *parent)
{
    // The parent's model comes first, so an object already in a document is charged there even
    // during another document's reading.
    if (const auto *model = qobject_cast<const Model *>(parent))
        return model->pictureBudget();
    if (tReading)
        return *tReading;
    static PictureBudget loose;
    return loose;
}

// Readings nest: each remembers the one before it and must end in reverse order. Two on the same
// budget bring the depth to 2; the end of the inner one leaves 1 and keeps the pending pictures,
// the end of the outer one clears them.
PictureBudget::Reading::Reading(PictureBudget &budget) : mBudget(&budget), mPrevious(tReading)
{
    tReading = mBudget;
    ++mBudget->mReadingDepth;
}

PictureBudget::Reading::~Reading()
{
    if (--mBudget->mReadingDepth == 0)
        mBudget->mPending.clear();
    tReading = mPrevious;
}

int PictureBudget::decodeCount()
{
    return gDecodes.load();
}

} // namespace vestra::model
