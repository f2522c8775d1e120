/*
 * Builds test input in memory, from the inside out: a workbook description becomes XML parts, the
 * parts become a list of entries, and the list becomes the bytes of one container. Each entry's
 * body follows its local header, while the matching directory records are collected aside and
 * appended at the end. The parts refer to each other through relationship ids and targets, so ids,
 * targets and entry names have to be changed together. Text is put into the XML unescaped, which
 * leaves escaping to the caller.
 */
#pragma once

// Writes small ZIP containers and .xlsx workbooks for the tests: stored or
// deflated entries, and a way to misstate an entry's size or checksum.

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QPair>
#include <QString>
#include <QtEndian>

#include <zlib.h>

namespace orvo::test {

struct ZipEntry
{
    QString name;
    QByteArray data;
    bool deflate = true;
    qint64 statedSize = -1; // the size written into the headers, when >= 0
    // Flips the lowest bit of the checksum in both headers; the data itself stays intact.
    bool badCrc = false;
};

// Writes the low byte first, as ZIP requires: 0x0403 becomes the bytes 03 04.
inline void put16(QByteArray &out, quint16 v)
{
    out.append(char(v & 0xff)).append(char(v >> 8));
}

inline void put32(QByteArray &out, quint32 v)
{
    put16(out, quint16(v & 0xffff));
    put16(out, quint16(v >> 16));
}

// Negative window bits leave out the zlib header and trailer, which ZIP entries do not have. The
// buffer is sized by deflateBound, so a single call with Z_FINISH can complete the stream; it is
// then cut to the bytes produced.
inline QByteArray rawDeflate(const QByteArray &data)
{
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(int(deflateBound(&stream, uLong(data.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(int(stream.total_out));
    deflateEnd(&stream);
    return out;
}

// Produces local headers with their data, then the directory, then the 22-byte end record. There
// is no ZIP64 form, so sizes and offsets have to fit 32 bits and the number of entries 16 bits.
inline QByteArray zipArchive(const QList<ZipEntry> &entries)
{
    QByteArray out;
    QByteArray directory;
    for (const ZipEntry &entry : entries) {
        const QByteArray name = entry.name.toUtf8();
        const QByteArray body = entry.deflate ? rawDeflate(entry.data) : entry.data;
        // The checksum covers the data before compression, which is what a reader compares after
        // unpacking.
        quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef *>(entry.data.constData()),
                                    uInt(entry.data.size())));
        if (entry.badCrc)
            crc ^= 1;
        // Only the uncompressed size can be misstated. The compressed size written below is the
        // real one, so a reader still finds the next header.
        const quint32 size = quint32(entry.statedSize >= 0 ? entry.statedSize : entry.data.size());
        // Taken before the local header is appended, because the directory has to point at that
        // header's first byte.
        const quint32 offset = quint32(out.size());
        // The 26 bytes that local and central headers share, from the version needed to the extra
        // length. With the signature they complete the 30-byte local header; the central one adds
        // more fields before and after them. Flag 0x0800 marks the name as UTF-8.
        const auto common = [&](QByteArray &header) {
            put16(header, 20);
            put16(header, 0x0800);
            put16(header, entry.deflate ? 8 : 0);
            put32(header, 0);
            put32(header, crc);
            put32(header, quint32(body.size()));
            put32(header, size);
            put16(header, quint16(name.size()));
            put16(header, 0);
        };
        put32(out, 0x04034b50);
        common(out);
        out += name;
        out += body;

        put32(directory, 0x02014b50);
        put16(directory, 20);
        common(directory);
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, 0);
        put32(directory, 0);
        put32(directory, offset);
        directory += name;
    }
    // Has to be taken before the directory is appended, since the end record states where the
    // directory starts.
    const quint32 directoryOffset = quint32(out.size());
    out += directory;
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, quint16(entries.size()));
    put16(out, quint16(entries.size()));
    put32(out, quint32(directory.size()));
    put32(out, directoryOffset);
    put16(out, 0);
    return out;
}

// Single quotes in the XML keep the test sources free of escapes.
inline QByteArray sheetXml(const QByteArray &sheetData)
{
    return "<?xml version='1.0' encoding='UTF-8' standalone='yes'?>"
           "<worksheet xmlns='http://schemas.openxmlformats.org/spreadsheetml/2006/main'><sheetData>"
           + sheetData + "</sheetData></worksheet>";
}

// Only the prefix x is bound to the namespace, so items may be written as x:si inside it or as
// plain si in no namespace.
inline QByteArray sharedStringsXml(const QByteArray &items)
{
    return "<?xml version='1.0' encoding='UTF-8'?>"
           "<x:sst xmlns:x='http://schemas.openxmlformats.org/spreadsheetml/2006/main'>"
           + items + "</x:sst>";
}

struct WorkbookSpec
{
    QList<QPair<QString, QByteArray>> sheets; // name, sheetData content
    QByteArray sharedStrings;                 // the <si> items; no part when empty
    bool deflate = true;
    // Where the parts go; the relationships name them.
    QString workbookPart = QStringLiteral("xl/workbook.xml");
    // Relative to the folder of the workbook part. With book/main.xml and ../tabs, the first sheet
    // is stored as tabs/sheet1.xml.
    QString sheetFolder = QStringLiteral("worksheets");
};

// Writes the sheets first and gathers their references on the way, because the workbook part and
// its relationships can only be written once every sheet has its id and target.
inline QByteArray workbook(const WorkbookSpec &spec)
{
    const QByteArray rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    const QByteArray pkg = "http://schemas.openxmlformats.org/package/2006/relationships";
    // Keeps the trailing slash: book/main.xml splits into book/ and main.xml. Without a slash
    // lastIndexOf gives -1, so the folder is empty and the file is the whole name.
    const QString folder = spec.workbookPart.left(spec.workbookPart.lastIndexOf('/') + 1);
    const QString file = spec.workbookPart.mid(folder.size());
    QList<ZipEntry> entries;
    entries << ZipEntry{"[Content_Types].xml",
                        "<?xml version='1.0'?><Types xmlns='http://schemas.openxmlformats.org/package/2006/"
                        "content-types'/>",
                        spec.deflate};
    entries << ZipEntry{"_rels/.rels",
                        "<Relationships xmlns='" + pkg + "'><Relationship Id='rId1' Type='" + rel
                            + "/officeDocument' Target='" + spec.workbookPart.toUtf8() + "'/></Relationships>",
                        spec.deflate};
    QByteArray sheets;
    QByteArray rels = "<Relationships xmlns='" + pkg + "'>";
    for (int i = 0; i < spec.sheets.size(); ++i) {
        const QByteArray id = "rIdS" + QByteArray::number(i + 1);
        const QByteArray target = spec.sheetFolder.toUtf8() + "/sheet" + QByteArray::number(i + 1) + ".xml";
        sheets += "<sheet name='" + spec.sheets[i].first.toUtf8() + "' sheetId='" + QByteArray::number(i + 1)
                  + "' r:id='" + id + "'/>";
        rels += "<Relationship Id='" + id + "' Type='" + rel + "/worksheet' Target='" + target + "'/>";
        // The entry name is cleaned, but the target in the relationships stays relative, so a
        // reader has to resolve it against the workbook's folder.
        entries << ZipEntry{QDir::cleanPath(folder + QString::fromUtf8(target)), sheetXml(spec.sheets[i].second), spec.deflate};
    }
    if (!spec.sharedStrings.isEmpty()) {
        rels += "<Relationship Id='rIdT' Type='" + rel + "/sharedStrings' Target='strings.xml'/>";
        // Stored as strings.xml instead of the customary sharedStrings.xml, so it has to be found
        // through its relationship.
        entries << ZipEntry{folder + "strings.xml", sharedStringsXml(spec.sharedStrings), spec.deflate};
    }
    rels += "</Relationships>";
    entries << ZipEntry{spec.workbookPart,
                        "<workbook xmlns='http://schemas.openxmlformats.org/spreadsheetml/2006/main' xmlns:r='"
                            + rel + "'><sheets>" + sheets + "</sheets></workbook>",
                        spec.deflate};
    entries << ZipEntry{folder + "_rels/" + file + ".rels", rels, spec.deflate};
    return zipArchive(entries);
}

// One sheet of the given sheetData.
inline QByteArray workbook(const QByteArray &sheetData, const QByteArray &sharedStrings = {}, bool deflate = true)
{
    WorkbookSpec spec;
    spec.sheets << qMakePair(QStringLiteral("Sheet1"), sheetData);
    spec.sharedStrings = sharedStrings;
    spec.deflate = deflate;
    return workbook(spec);
}

} // namespace orvo::test
