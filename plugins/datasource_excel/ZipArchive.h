#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace orvo::xlsx {

// A ZIP container read in memory: the central directory is parsed once and
// entries are inflated on request by their exact name. Nothing is extracted
// to disk. Stored and deflated entries are read; CRCs are checked.
class ZipArchive
{
public:
    enum class Status { Ok, NotZip, TooLarge, Damaged, Missing };

    static constexpr qint64 MaxEntries = 65535;
    static constexpr qint64 MaxEntryBytes = 256ll * 1024 * 1024;
    // All entries read from one archive together.
    static constexpr qint64 MaxTotalBytes = 512ll * 1024 * 1024;

    // Takes the whole container.
    Status open(const QByteArray &data);

    bool contains(const QString &name) const;
    // The inflated entry; on failure `reason` says why (Damaged).
    Status read(const QString &name, QByteArray *out, QString *reason = nullptr);

private:
    struct Entry
    {
        quint16 flags = 0;
        quint16 method = 0;
        quint32 crc = 0;
        quint64 compressedSize = 0;
        quint64 size = 0;
        quint64 localOffset = 0;
    };

    QByteArray mData;
    QHash<QByteArray, Entry> mEntries;
    qint64 mTotalRead = 0;
};

} // namespace orvo::xlsx
