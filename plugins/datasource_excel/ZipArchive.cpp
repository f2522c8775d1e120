/*
 * Finds the end record of a ZIP container held in memory, turns the central directory into a table
 * of entries by name, and unpacks single entries from the same bytes on request. open() has to
 * succeed before read(), since read() takes sizes, method and checksum from that table and uses
 * the local header only to find where the data begins. Both go through a bounds-checked cursor
 * whose failure flag stays set, so a run of fields can be read first and tested once. A running
 * total of unpacked bytes, reset by open(), limits what read() hands out.
 */
#include "plugins/datasource_excel/ZipArchive.h"

#include <zlib.h>

namespace orvo::xlsx {

namespace {

constexpr quint32 LocalHeaderSig = 0x04034b50;
constexpr quint32 CentralHeaderSig = 0x02014b50;
constexpr quint32 EndSig = 0x06054b50;
constexpr quint32 Zip64EndSig = 0x06064b50;
constexpr quint32 Zip64LocatorSig = 0x07064b50;
constexpr qint64 EndSize = 22;
constexpr qint64 LocalHeaderSize = 30;

// Little-endian reads that fail instead of reading past the end.
class Cursor
{
public:
    Cursor(const QByteArray &data, qint64 offset) : mData(data), mOffset(offset) {}

    // The test subtracts n from the size instead of adding it to the offset, so a huge n cannot
    // overflow the sum. A negative offset fails here too, which lets callers pass one for an
    // unusable position.
    bool has(qint64 n) const { return mOffset >= 0 && n >= 0 && mOffset <= mData.size() - n; }

    // Returns 0 without moving when too few bytes are left. 0 matches none of the signatures, so a
    // signature test also catches a read past the end; after other fields ok() has to be asked.
    quint64 read(int bytes)
    {
        if (!has(bytes)) {
            mOk = false;
            return 0;
        }
        quint64 value = 0;
        for (int i = 0; i < bytes; ++i)
            value |= quint64(uchar(mData[mOffset + i])) << (8 * i);
        mOffset += bytes;
        return value;
    }
    quint16 u16() { return quint16(read(2)); }
    quint32 u32() { return quint32(read(4)); }
    quint64 u64() { return read(8); }

    QByteArray bytes(qint64 n)
    {
        if (!has(n)) {
            mOk = false;
            return {};
        }
        const QByteArray out = mData.mid(mOffset, n);
        mOffset += n;
        return out;
    }
    void skip(qint64 n)
    {
        if (!has(n))
            mOk = false;
        else
            mOffset += n;
    }

    qint64 offset() const { return mOffset; }
    bool ok() const { return mOk; }

private:
    const QByteArray &mData;
    qint64 mOffset;
    bool mOk = true;
};

// Searches backwards, because only a comment of at most 0xffff bytes may follow the record. In a
// 100-byte file without a comment it is found at 78, as 78 + 22 + 0 = 100. With fewer than 22
// bytes the start is negative, the loop does not run and the result is -1.
qint64 findEnd(const QByteArray &data)
{
    const qint64 last = data.size() - EndSize;
    const qint64 first = qMax<qint64>(0, last - 0xffff);
    for (qint64 pos = last; pos >= first; --pos) {
        if (Cursor(data, pos).u32() == EndSig) {
            // The comment must end the file.
            Cursor end(data, pos + 20);
            if (pos + EndSize + end.u16() == data.size())
                return pos;
        }
    }
    return -1;
}

} // namespace

ZipArchive::Status ZipArchive::open(const QByteArray &data)
{
    mData = data;
    mEntries.clear();
    mTotalRead = 0;

    const qint64 endPos = findEnd(mData);
    if (endPos < 0)
        return Status::NotZip;
    Cursor end(mData, endPos + 4);
    const quint16 disk = end.u16();
    const quint16 cdDisk = end.u16();
    end.u16();
    quint64 count = end.u16();
    quint64 cdSize = end.u32();
    quint64 cdOffset = end.u32();
    if (!end.ok() || disk != 0 || cdDisk != 0)
        return Status::NotZip;

    // A field at its maximum means that the real values are in the ZIP64 record. Its locator takes
    // the 20 bytes before the end record and gives the position of that record.
    if (count == 0xffff || cdSize == 0xffffffff || cdOffset == 0xffffffff) {
        Cursor locator(mData, endPos - 20);
        if (locator.u32() != Zip64LocatorSig)
            return Status::NotZip;
        locator.u32();
        const quint64 recordPos = locator.u64();
        if (!locator.ok() || recordPos > quint64(mData.size()))
            return Status::NotZip;
        Cursor record(mData, qint64(recordPos));
        if (record.u32() != Zip64EndSig)
            return Status::NotZip;
        record.skip(20);
        record.u64();
        count = record.u64();
        cdSize = record.u64();
        cdOffset = record.u64();
        if (!record.ok())
            return Status::NotZip;
    }
    if (count > quint64(MaxEntries))
        return Status::TooLarge;
    // Comparing the size with what is left after the offset avoids the wrap that adding two 64-bit
    // values could cause. The first test keeps the subtraction from going below zero.
    if (cdOffset > quint64(mData.size()) || cdSize > quint64(mData.size()) - cdOffset)
        return Status::NotZip;

    Cursor cd(mData, qint64(cdOffset));
    for (quint64 i = 0; i < count; ++i) {
        if (cd.u32() != CentralHeaderSig)
            return Status::NotZip;
        Entry entry;
        cd.skip(4);
        entry.flags = cd.u16();
        entry.method = cd.u16();
        cd.skip(4);
        entry.crc = cd.u32();
        entry.compressedSize = cd.u32();
        entry.size = cd.u32();
        const quint16 nameLength = cd.u16();
        const quint16 extraLength = cd.u16();
        const quint16 commentLength = cd.u16();
        cd.skip(8);
        entry.localOffset = cd.u32();
        const QByteArray name = cd.bytes(nameLength);
        const QByteArray extra = cd.bytes(extraLength);
        cd.skip(commentLength);
        if (!cd.ok())
            return Status::NotZip;

        // Sizes too large for 32 bits follow in the ZIP64 extra field.
        Cursor fields(extra, 0);
        while (fields.has(4)) {
            const quint16 id = fields.u16();
            const quint16 length = fields.u16();
            if (id != 0x0001) {
                fields.skip(length);
                continue;
            }
            // The field holds just the values whose 32-bit counterpart is saturated, in this fixed
            // order. If only localOffset is 0xffffffff, the first eight bytes are the offset.
            Cursor zip64(extra, fields.offset());
            if (entry.size == 0xffffffff)
                entry.size = zip64.u64();
            if (entry.compressedSize == 0xffffffff)
                entry.compressedSize = zip64.u64();
            if (entry.localOffset == 0xffffffff)
                entry.localOffset = zip64.u64();
            if (!zip64.ok())
                return Status::NotZip;
            break;
        }
        // When a name occurs twice, the first directory entry is kept.
        if (!mEntries.contains(name))
            mEntries.insert(name, entry);
    }
    return Status::Ok;
}

bool ZipArchive::contains(const QString &name) const
{
    return mEntries.contains(name.toUtf8());
}

ZipArchive::Status ZipArchive::read(const QString &name, QByteArray *out, QString *reason)
{
    out->clear();
    const auto damaged = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return Status::Damaged;
    };
    const auto it = mEntries.constFind(name.toUtf8());
    if (it == mEntries.constEnd())
        return Status::Missing;
    const Entry &entry = *it;
    // Tested on the declared size, before anything is allocated. The first comparison caps the
    // size at 256 MiB, so the cast in the second cannot overflow. Two entries of 256 MiB just fit
    // the total; one byte more does not.
    if (entry.size > quint64(MaxEntryBytes) || mTotalRead + qint64(entry.size) > MaxTotalBytes)
        return Status::TooLarge;
    if (entry.flags & 0x1)
        return damaged(QStringLiteral("the part is encrypted"));
    if (entry.method != 0 && entry.method != 8)
        return damaged(QStringLiteral("unsupported compression method %1").arg(entry.method));

    // An offset past the end becomes -1, so the cursor fails and the signature test refuses the
    // entry.
    Cursor local(mData, entry.localOffset > quint64(mData.size()) ? -1 : qint64(entry.localOffset));
    if (local.u32() != LocalHeaderSig)
        return damaged(QStringLiteral("no local header"));
    // Four signature bytes are read and 22 skipped, which leads to offset 26, where the two
    // lengths are. The local lengths are used because the local extra field may differ in length
    // from the central one.
    local.skip(LocalHeaderSize - 8);
    const quint16 nameLength = local.u16();
    const quint16 extraLength = local.u16();
    local.skip(qint64(nameLength) + extraLength);
    // The unsigned comparison comes first so that the cast passed to has() cannot turn a huge size
    // negative.
    if (!local.ok() || entry.compressedSize > quint64(mData.size())
        || !local.has(qint64(entry.compressedSize)))
        return damaged(QStringLiteral("the data is cut short"));
    const char *source = mData.constData() + local.offset();

    if (entry.method == 0) {
        if (entry.compressedSize != entry.size)
            return damaged(QStringLiteral("stored sizes differ"));
        *out = QByteArray(source, qsizetype(entry.size));
    } else {
        z_stream stream{};
        // Negative window bits select raw deflate, since ZIP entries carry no zlib header.
        if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
            return damaged(QStringLiteral("cannot start inflating"));
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(source));
        stream.avail_in = uInt(qMin<quint64>(entry.compressedSize, 0x7fffffff));
        // Grows with the data actually inflated, never past the declared size;
        // deflate cannot expand by more than about 1032 times.
        constexpr qsizetype Chunk = 256 * 1024;
        // One byte more than declared leaves room to notice an overrun. For 100 compressed bytes
        // the second limit is 100 * 1032 + 262144 = 365344, however large the declared size is.
        out->reserve(qsizetype(qMin<quint64>(entry.size + 1, entry.compressedSize * 1032 + Chunk)));
        int result = Z_OK;
        bool tooLong = false;
        while (result == Z_OK) {
            const qsizetype used = out->size();
            if (quint64(used) >= entry.size + 1) {
                tooLong = true;
                break;
            }
            const qsizetype room = qsizetype(qMin<quint64>(Chunk, entry.size + 1 - quint64(used)));
            if (out->capacity() < used + room)
                out->reserve(qMax(used + room, out->capacity() * 2));
            out->resize(used + room);
            stream.next_out = reinterpret_cast<Bytef *>(out->data() + used);
            stream.avail_out = uInt(room);
            result = inflate(&stream, Z_NO_FLUSH);
            out->resize(used + room - qsizetype(stream.avail_out));
            // With output room left, Z_BUF_ERROR means that the input has run out. The result is
            // kept and fails the Z_STREAM_END test below.
            if (result == Z_BUF_ERROR && stream.avail_out > 0)
                break;
            if (result == Z_BUF_ERROR)
                result = Z_OK;
        }
        inflateEnd(&stream);
        if (tooLong || quint64(out->size()) > entry.size)
            return damaged(QStringLiteral("the data is longer than stated"));
        if (result != Z_STREAM_END || quint64(out->size()) != entry.size) {
            out->clear();
            return damaged(QStringLiteral("the compressed data is corrupt"));
        }
    }

    const uLong crc = crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef *>(out->constData()),
                            uInt(out->size()));
    if (quint32(crc) != entry.crc) {
        out->clear();
        return damaged(QStringLiteral("checksum mismatch"));
    }
    // Counted only once the checksum has matched; reading the same entry again counts again.
    mTotalRead += out->size();
    return Status::Ok;
}

} // namespace orvo::xlsx
