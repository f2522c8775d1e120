/*
 * Extracts one worksheet from an .xlsx container as text headers and rows. readXlsx() loads the
 * file under a size cap and passes the bytes to readWorkbook(), which follows the relationships
 * from the package to the workbook and on to the chosen sheet and the shared strings. parseSheet()
 * then builds a rectangular grid, using cellValue() to turn stored values into text. Row, column
 * and cell limits are tested before the grid grows, and failures reach the caller as false plus an
 * error text.
 */
#include "plugins/datasource_excel/XlsxReader.h"

#include "plugins/datasource_excel/ZipArchive.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>

namespace orvo::xlsx {

namespace {

struct Relationship
{
    QString type;
    QString target; // part name in the container
};

// name() is the local name without its prefix, so "x:row" and "row" both match.
bool isElement(const QXmlStreamReader &xml, QLatin1String name)
{
    return xml.name() == name;
}

// The folder of a part name, with its trailing slash ("xl/" for "xl/workbook.xml").
QString folderOf(const QString &part)
{
    const qsizetype slash = part.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : part.left(slash + 1);
}

// The relationships part of a part: "xl/_rels/workbook.xml.rels".
QString relsOf(const QString &part)
{
    return folderOf(part) + QLatin1String("_rels/") + part.mid(folderOf(part).size()) + QLatin1String(".rels");
}

// A relationship target as a part name; empty when it leaves the container.
QString resolveTarget(const QString &base, const QString &target)
{
    // Decoding comes before the split, so percent-encoded dots and slashes go through the same
    // segment rules as plain ones.
    QString path = QUrl::fromPercentEncoding(target.toUtf8());
    // A leading slash means the container root; otherwise the target is relative to the source
    // part. From "xl/workbook.xml", "worksheets/sheet1.xml" gives "xl/worksheets/sheet1.xml" and
    // "../docProps/app.xml" gives "docProps/app.xml".
    path = path.startsWith(QLatin1Char('/')) ? path.mid(1) : folderOf(base) + path;
    QStringList parts;
    for (const QString &segment : path.split(QLatin1Char('/'))) {
        if (segment.isEmpty() || segment == QLatin1String("."))
            continue;
        if (segment == QLatin1String("..")) {
            if (parts.isEmpty())
                return {};
            parts.removeLast();
            continue;
        }
        parts << segment;
    }
    return parts.join(QLatin1Char('/'));
}

QHash<QString, Relationship> readRelationships(const QByteArray &data, const QString &sourcePart)
{
    QHash<QString, Relationship> result;
    QXmlStreamReader xml(data);
    // atEnd() is also true after a parse error, so malformed XML ends the loop and keeps what was
    // read before it.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || !isElement(xml, QLatin1String("Relationship")))
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        // External targets lie outside the container and cannot be read as parts.
        if (attributes.value(QLatin1String("TargetMode")) == QLatin1String("External"))
            continue;
        Relationship rel;
        rel.type = attributes.value(QLatin1String("Type")).toString();
        rel.target = resolveTarget(sourcePart, attributes.value(QLatin1String("Target")).toString());
        const QString id = attributes.value(QLatin1String("Id")).toString();
        // Targets that resolved to nothing are dropped, and the first entry wins when an id
        // repeats.
        if (!id.isEmpty() && !rel.target.isEmpty() && !result.contains(id))
            result.insert(id, rel);
    }
    return result;
}

bool hasType(const Relationship &rel, QLatin1String kind)
{
    // Only the last segment of the type is compared, so types with different leading parts match.
    // The slash stops a longer word that merely ends in the kind from matching.
    return rel.type.endsWith(QLatin1Char('/') + kind);
}

struct SheetEntry
{
    QString name;
    QString relationshipId;
};

QList<SheetEntry> readSheetList(const QByteArray &data)
{
    QList<SheetEntry> sheets;
    QXmlStreamReader xml(data);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || !isElement(xml, QLatin1String("sheet")))
            continue;
        SheetEntry entry;
        // The relationship id is recognised by having a namespace, whatever its prefix, while the
        // sheet name must have none.
        for (const QXmlStreamAttribute &attribute : xml.attributes()) {
            if (attribute.name() == QLatin1String("name") && attribute.namespaceUri().isEmpty())
                entry.name = attribute.value().toString();
            else if (attribute.name() == QLatin1String("id") && !attribute.namespaceUri().isEmpty())
                entry.relationshipId = attribute.value().toString();
        }
        // Added even when attributes are missing, so list positions keep matching the sheet index.
        sheets << entry;
    }
    return sheets;
}

// Column index from a cell reference ("AA10" gives 26); -1 without letters,
// MaxColumnNumber or more beyond the bound.
int columnIndex(QStringView reference)
{
    int number = 0;
    for (const QChar c : reference) {
        const char16_t upper = c.toUpper().unicode();
        if (upper < u'A' || upper > u'Z')
            break;
        // Letters count from 1 because 64 is one below 'A': "AA" goes 1, then 1 * 26 + 1 = 27, and
        // the return gives 26.
        number = number * 26 + (upper - 64);
        // Stopping inside the loop keeps a long run of letters from overflowing the int. Valid
        // indexes end one below this value, so parseSheet() can recognise it as out of bounds.
        if (number > MaxColumnNumber)
            return MaxColumnNumber;
    }
    return number - 1;
}

} // namespace

// Cells refer to these strings by position, so each si element adds exactly one entry, even an
// empty one. The text of several t elements within one si is joined.
QStringList readSharedStrings(const QByteArray &data)
{
    QStringList result;
    QString current;
    bool insideText = false;
    // Depth of open rPh elements; text counts only at zero.
    int phonetic = 0;
    QXmlStreamReader xml(data);
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            if (isElement(xml, QLatin1String("si")))
                current.clear();
            else if (isElement(xml, QLatin1String("rPh")))
                ++phonetic;
            else if (isElement(xml, QLatin1String("t")))
                insideText = true;
            break;
        case QXmlStreamReader::EndElement:
            if (isElement(xml, QLatin1String("t"))) {
                insideText = false;
            } else if (isElement(xml, QLatin1String("rPh"))) {
                phonetic = qMax(0, phonetic - 1);
            } else if (isElement(xml, QLatin1String("si"))) {
                result << current;
                current.clear();
            }
            break;
        case QXmlStreamReader::Characters:
            // Phonetic guides (rPh) are not part of the cell text.
            if (insideText && phonetic == 0)
                current += xml.text();
            break;
        default:
            break;
        }
    }
    return result;
}

QString cellValue(const QString &type, const QString &value, const QStringList &sharedStrings)
{
    if (type == QLatin1String("s")) {
        bool ok = false;
        const int index = value.toInt(&ok, 10);
        // An index that is unreadable or out of range falls back to the raw value. With two
        // strings, "1" gives the second one and "7" stays "7".
        if (ok && index >= 0 && index < sharedStrings.size())
            return sharedStrings.at(index);
        return value;
    }
    if (type == QLatin1String("b"))
        return value == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    // Other types keep their stored text; no number format is applied.
    return value;
}

// Places cells by their row number and column letters, not by their order in the XML, and fills
// the gaps with empty strings. If a limit is passed, the result is empty rather than cut short.
XlsxSheet parseSheet(const QByteArray &data, const QStringList &sharedStrings, bool firstRowHeaders,
                     bool *exceeded)
{
    XlsxSheet sheet;
    QList<QStringList> &rows = sheet.rows;
    int rowIndex = -1;
    QString reference;
    QString type;
    QString value;
    bool collecting = false;
    int phonetic = 0;
    int columnCount = 0;
    bool over = false;

    QXmlStreamReader xml(data);
    while (!over && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            if (isElement(xml, QLatin1String("row"))) {
                bool ok = false;
                const int number = xml.attributes().value(QLatin1String("r")).toInt(&ok, 10);
                // Row numbers start at 1. A row without a readable number gets -1, which makes the
                // cell branch below skip its cells.
                rowIndex = ok ? number - 1 : -1;
                // Tested before the rows are appended, so a huge row number cannot trigger a huge
                // allocation. The break leaves the switch, and the flag then ends the loop.
                if (ok && number > MaxRowNumber) {
                    over = true;
                    break;
                }
                // Fills skipped rows: after row 1, row 4 also adds empty rows 2 and 3, so the list
                // index stays the row number minus one.
                while (rows.size() <= rowIndex)
                    rows.append(QStringList());
            } else if (isElement(xml, QLatin1String("c"))) {
                reference = xml.attributes().value(QLatin1String("r")).toString();
                type = xml.attributes().value(QLatin1String("t")).toString();
                // Cleared per cell, so a cell without a value does not inherit the previous cell's
                // text.
                value.clear();
            } else if (isElement(xml, QLatin1String("rPh"))) {
                ++phonetic;
            } else if (isElement(xml, QLatin1String("v")) || isElement(xml, QLatin1String("t"))) {
                // Stored values sit in v and inline strings in t. Formula text is in neither, so
                // it is not collected.
                collecting = true;
            }
            break;
        case QXmlStreamReader::EndElement:
            if (isElement(xml, QLatin1String("v")) || isElement(xml, QLatin1String("t"))) {
                collecting = false;
            } else if (isElement(xml, QLatin1String("rPh"))) {
                phonetic = qMax(0, phonetic - 1);
            } else if (isElement(xml, QLatin1String("c")) && rowIndex >= 0) {
                const int column = columnIndex(reference);
                if (column < 0)
                    break;
                // Rows get padded to the widest column at the end, so the limit applies to that
                // final rectangle: 1000 rows with a cell in column AA count as at least 27000. The
                // product is 64-bit to avoid overflow, and it is tested before the row grows.
                if (column >= MaxColumnNumber
                    || qint64(rows.size()) * qMax(columnCount, column + 1) > MaxCells) {
                    over = true;
                    break;
                }
                QStringList &row = rows[rowIndex];
                while (row.size() <= column)
                    row.append(QString());
                // If two cells name the same position, the later one replaces the earlier.
                row[column] = cellValue(type, value, sharedStrings);
                columnCount = qMax(columnCount, column + 1);
            }
            break;
        case QXmlStreamReader::Characters:
            // Phonetic guides (rPh) of inline strings are not cell text.
            if (collecting && phonetic == 0)
                value += xml.text();
            break;
        default:
            break;
        }
    }
    // Rows without cells can still follow the last cell and enlarge the grid without reaching the
    // check above, so the total is tested once more.
    if (!over && qint64(rows.size()) * columnCount > MaxCells)
        over = true;
    if (exceeded)
        *exceeded = over;
    if (over)
        return {};

    // Returns before takeFirst(), which needs at least one row.
    if (rows.isEmpty())
        return sheet;
    // Gives each row the same width, so the headers taken below cover all columns.
    for (QStringList &row : rows) {
        while (row.size() < columnCount)
            row.append(QString());
    }
    if (firstRowHeaders) {
        // The grid starts at sheet row 1, so that row supplies the headers even when it is blank;
        // its columns then get generated names.
        sheet.headers = rows.takeFirst();
        for (int i = 0; i < sheet.headers.size(); ++i) {
            // A blank third header becomes "Column3". Other headers keep their surrounding blanks,
            // since trimming is used only for the test.
            if (sheet.headers.at(i).trimmed().isEmpty())
                sheet.headers[i] = QStringLiteral("Column%1").arg(i + 1);
        }
    } else {
        for (int i = 1; i <= columnCount; ++i)
            sheet.headers << QStringLiteral("Column%1").arg(i);
    }
    return sheet;
}

bool readWorkbook(const QByteArray &data, const QString &path, const QString &sheetName, int sheetIndex,
                  XlsxSheet &sheet, QString &error)
{
    const QString notZip = QStringLiteral("Cannot open file as ZIP: %1").arg(path);
    const QString tooLarge = QStringLiteral("Workbook exceeds the supported size: %1").arg(path);

    ZipArchive zip;
    switch (zip.open(data)) {
    case ZipArchive::Status::Ok:
        break;
    case ZipArchive::Status::TooLarge:
        error = tooLarge;
        return false;
    default:
        error = notZip;
        return false;
    }

    // Reads one part; absent parts give an empty array and true.
    const auto readPart = [&](const QString &part, QByteArray *out) {
        QString reason;
        switch (zip.read(part, out, &reason)) {
        case ZipArchive::Status::Ok:
        case ZipArchive::Status::Missing:
            return true;
        case ZipArchive::Status::TooLarge:
            error = tooLarge;
            return false;
        default:
            error = QStringLiteral("Workbook part %1 is damaged (%2): %3").arg(part, reason, path);
            return false;
        }
    };

    // The workbook part is named by the package relationships.
    QString workbookPart;
    QByteArray bytes;
    if (!readPart(QStringLiteral("_rels/.rels"), &bytes))
        return false;
    for (const Relationship &rel : readRelationships(bytes, QString())) {
        if (hasType(rel, QLatin1String("officeDocument")))
            workbookPart = rel.target;
    }
    // Falls back to the usual location when the package relationships are absent or name no
    // workbook.
    if (workbookPart.isEmpty())
        workbookPart = QStringLiteral("xl/workbook.xml");
    QByteArray workbook;
    if (!readPart(workbookPart, &workbook))
        return false;
    // readPart() treats an absent part as success, so a part that must exist needs this separate
    // check.
    if (!zip.contains(workbookPart)) {
        error = QStringLiteral("No workbook found in %1").arg(path);
        return false;
    }
    if (!readPart(relsOf(workbookPart), &bytes))
        return false;
    const QHash<QString, Relationship> rels = readRelationships(bytes, workbookPart);

    const QList<SheetEntry> sheets = readSheetList(workbook);
    if (sheets.isEmpty()) {
        error = QStringLiteral("Workbook has no sheets: %1").arg(path);
        return false;
    }
    SheetEntry chosen;
    // A given name decides alone and the index is then ignored. The match is case-sensitive, and
    // the first sheet with that name is taken.
    if (!sheetName.isEmpty()) {
        const auto it = std::find_if(sheets.cbegin(), sheets.cend(),
                                     [&sheetName](const SheetEntry &e) { return e.name == sheetName; });
        if (it == sheets.cend()) {
            error = QStringLiteral("Sheet not found: %1").arg(sheetName);
            return false;
        }
        chosen = *it;
    } else {
        if (sheetIndex < 0 || sheetIndex >= sheets.size()) {
            error = QStringLiteral("Sheet index %1 is out of range (the workbook has %2 sheet(s))")
                        .arg(sheetIndex)
                        .arg(sheets.size());
            return false;
        }
        chosen = sheets.at(sheetIndex);
    }
    // An unknown id gives a default entry with an empty type, so it fails the test below just as a
    // chart sheet does.
    const Relationship sheetRel = rels.value(chosen.relationshipId);
    if (!hasType(sheetRel, QLatin1String("worksheet"))) {
        error = QStringLiteral("Sheet %1 is not a worksheet").arg(chosen.name);
        return false;
    }
    QByteArray sheetXml;
    if (!readPart(sheetRel.target, &sheetXml))
        return false;
    if (!zip.contains(sheetRel.target)) {
        error = QStringLiteral("The part of sheet %1 is missing: %2").arg(chosen.name, path);
        return false;
    }

    QStringList shared;
    // The shared strings are optional: without them the list stays empty and cellValue() returns
    // the stored index as text.
    for (const Relationship &rel : rels) {
        if (!hasType(rel, QLatin1String("sharedStrings")))
            continue;
        if (!readPart(rel.target, &bytes))
            return false;
        shared = readSharedStrings(bytes);
        break;
    }

    bool exceeded = false;
    // The first row is requested as headers. The flag is needed because an oversized sheet and an
    // empty one both come back without rows.
    sheet = parseSheet(sheetXml, shared, true, &exceeded);
    if (exceeded) {
        error = tooLarge;
        return false;
    }
    return true;
}

bool readXlsx(const QString &path, const QString &sheetName, int sheetIndex, XlsxSheet &sheet, QString &error)
{
    const QFileInfo info(path);
    if (!info.isFile()) {
        error = QStringLiteral("Cannot open file as ZIP: %1").arg(path);
        return false;
    }
    // Rejects an oversized file before any of it is read.
    if (info.size() > ZipArchive::MaxEntryBytes) {
        error = QStringLiteral("Workbook exceeds the supported size: %1").arg(path);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Cannot open file as ZIP: %1").arg(path);
        return false;
    }
    // Asks for one byte more than allowed: receiving it proves that the file is too large, even if
    // it grew after the size check above.
    const QByteArray data = file.read(ZipArchive::MaxEntryBytes + 1);
    if (data.size() > ZipArchive::MaxEntryBytes) {
        error = QStringLiteral("Workbook exceeds the supported size: %1").arg(path);
        return false;
    }
    return readWorkbook(data, path, sheetName, sheetIndex, sheet, error);
}

} // namespace orvo::xlsx
