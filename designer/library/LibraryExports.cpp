/*
 * Builds the selection package and the CSV texts from JSON entries that the caller hands in,
 * without reading files. The CSV functions share one list of names from libraryVariableNames, and
 * that shared list keeps the header and the sample row in step. The validation report instead
 * works on a folder: it lists the asset files, checks each in a fixed order and gathers one line
 * per file, then puts a summary in front. The moment comes in as a parameter, so a caller can fix
 * it; only the short overload reads the clock and the local library folder.
 */
#include "library/LibraryExports.h"

#include "library/LibraryLogic.h"
#include "services/CountedText.h"
#include "model/Version.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>

namespace vestra::library {

// QJsonObject keeps its members sorted by key, so the order of the inserts below does not affect
// the written package. The time is converted to UTC first, whatever time zone the caller's value
// carries.
QJsonObject buildLibrarySelectionPackage(const QString &catalogPath, const QString &label,
                                         const QString &type, const QString &industry,
                                         const QJsonObject &object, const QDateTime &nowUtc)
{
    QJsonObject package;
    package.insert(QStringLiteral("format"), QStringLiteral("ORVO_LIBRARY_SELECTION"));
    package.insert(QStringLiteral("schemaVersion"), QStringLiteral("1.0"));
    package.insert(QStringLiteral("sourceCatalog"), catalogPath);
    package.insert(QStringLiteral("copiedAt"), nowUtc.toUTC().toString(Qt::ISODateWithMs));
    package.insert(QStringLiteral("label"), label);
    package.insert(QStringLiteral("type"), type);
    package.insert(QStringLiteral("industry"), industry);
    package.insert(QStringLiteral("object"), object);
    return package;
}

// A missing "variables" key reads as an empty array, and an element that is not a string reads as
// empty text and is dropped. For example, " LOT ", "" and 5 give the single name LOT.
QStringList libraryVariableNames(const QJsonObject &entry)
{
    QStringList names;
    for (const QJsonValue &v : entry.value(QStringLiteral("variables")).toArray()) {
        const QString name = v.toString().trimmed();
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

bool hasLibrarySampleValues(const QJsonObject &entry)
{
    return !entry.value(QStringLiteral("sampleValues")).toObject().isEmpty();
}

// Quotes are doubled in a copy, while the need for outer quotes is judged on the original value. A
// cell such as 5" pipe becomes "5"" pipe", and plain text without comma, quote or line break
// passes through unchanged.
QString libraryCsvCell(const QString &value)
{
    QString cell = value;
    cell.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    if (value.contains(QLatin1Char(',')) || value.contains(QLatin1Char('"'))
        || value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r')))
        cell = QLatin1Char('"') + cell + QLatin1Char('"');
    return cell;
}

QString libraryCsvHeader(const QJsonObject &entry)
{
    return libraryVariableNames(entry).join(QLatin1Char(','));
}

// A variable without a sample still adds an empty cell. With the variables LOT, EXPIRY and GTIN
// and no sample for EXPIRY, the row has nothing between its two commas, and GTIN stays in the
// third column.
QString librarySampleRow(const QJsonObject &entry)
{
    const QJsonObject samples = entry.value(QStringLiteral("sampleValues")).toObject();
    QStringList cells;
    for (const QString &name : libraryVariableNames(entry))
        cells << libraryCsvCell(samples.value(name).toString());
    return cells.join(QLatin1Char(','));
}

QString librarySampleCsv(const QJsonObject &entry)
{
    return libraryCsvHeader(entry) + QLatin1Char('\n') + librarySampleRow(entry)
           + QLatin1Char('\n');
}

LocalReusableObjectValidationReport buildLibraryValidationReport(const QString &catalogPath,
                                                                 const QString &folder,
                                                                 const QDateTime &nowUtc)
{
    LocalReusableObjectValidationReport report;
    // An empty folder gives a wholly blank report, including its text and fileStamp, and not a
    // report of zero files.
    if (folder.isEmpty())
        return report;
    QStringList files;
    const QFileInfoList infos = QDir(folder).entryInfoList(
        {QStringLiteral("*.labelasset")}, QDir::Files | QDir::Readable, QDir::NoSort);
    for (const QFileInfo &info : infos)
        files << info.fileName();
    // The directory is read unsorted and ordered here by QString comparison, so the report lists
    // the files in the same order whatever order the file system returns them in.
    std::sort(files.begin(), files.end());

    const QDateTime now = nowUtc.toUTC();
    // The stamp has no colons, unlike the ISO time in the report, and the quoted Z is a literal
    // mark for UTC.
    report.fileStamp = now.toString(QStringLiteral("yyyyMMdd-HHmmss'Z'"));
    QStringList lines;
    lines << LibraryText::tr("Report format: ORVO_REUSABLE_OBJECT_LIBRARY_VALIDATION")
          << LibraryText::tr("Report schema: 1.0")
          << LibraryText::tr("Generated at: %1 UTC").arg(now.toString(Qt::ISODateWithMs))
          << LibraryText::tr("Application version: %1").arg(model::Version::LONG_STRING)
          << LibraryText::tr("Catalog path: %1").arg(catalogPath)
          << LibraryText::tr("Reusable object library: %1").arg(folder);

    int valid = 0;
    for (const QString &name : files) {
        const QString path = QDir(folder).filePath(name);
        QString failure;
        QByteArray bytes;
        QFile file(path);
        // Opening the file once on its own separates a file that cannot be read from one whose
        // content is wrong. The content itself is then read through readBoundedFile, which applies
        // the size limit.
        if (!file.open(QIODevice::ReadOnly)) {
            failure = LibraryText::tr("cannot read file");
        } else {
            file.close();
            // Oversized or vanished files read as nothing, hence an invalid format.
            readBoundedFile(path, kMaxAssetBytes, &bytes);
            // Text that does not parse gives an empty object, which the first check below reports
            // as an invalid format. The checks run as one chain, so a file gets only its first
            // failure.
            const QJsonObject asset = QJsonDocument::fromJson(bytes).object();
            QByteArray payload;
            if (asset.value(QStringLiteral("format")).toString()
                != QLatin1String("ORVO_REUSABLE_OBJECT_ASSET")) {
                failure = LibraryText::tr("invalid format");
            } else if (asset.value(QStringLiteral("payloadMimeType")).toString()
                       != QLatin1String("application/x-vestra-objects")) {
                failure = LibraryText::tr("invalid payload MIME type");
            } else if ((payload = QByteArray::fromBase64(
                            asset.value(QStringLiteral("payloadBase64")).toString().toLatin1()))
                           .isEmpty()) {
                failure = LibraryText::tr("empty object payload");
            } else {
                // The count is only displayed and does not decide whether the file passes. A
                // missing, fractional or huge value is shown as 0. The limit of 9e15 lies just
                // under 2 to the power 53, up to which a double holds whole numbers exactly.
                const QJsonValue count = asset.value(QStringLiteral("objectCount"));
                const double d = count.toDouble(0.5);
                const qint64 objects =
                    count.isDouble() && std::floor(d) == d && std::fabs(d) < 9e15 ? qint64(d) : 0;
                //: %2 and %3 are the counted texts, e.g. "3 objects" and "1200 bytes".
                lines << LibraryText::tr("OK %1 - %2, %3")
                             .arg(name,
                                  withRealCount(LibraryText::tr("%n object(s)", nullptr, pluralStandIn(objects)),
                                                objects),
                                  withRealCount(LibraryText::tr("%n byte(s)", nullptr, pluralStandIn(payload.size())),
                                                payload.size()));
                ++valid;
                // Skips the error lines after the checks. Each file therefore adds either one to
                // the valid count or one issue: 6 files with 4 valid ones give 2 issues.
                continue;
            }
        }
        // Passing both texts to one arg call replaces them in a single pass, so a file name that
        // contains %2 is not filled in by mistake.
        lines << LibraryText::tr("ERROR %1 - %2").arg(name, failure);
        report.issues << LibraryText::tr("%1: %2").arg(name, failure);
    }
    //: %1 and %3 are the counted texts, e.g. "6 files" and "4 issues".
    report.summary = LibraryText::tr("%1 checked, %2 valid, %3.")
                         .arg(LibraryText::tr("%n file(s)", nullptr, int(files.size())), QString::number(valid),
                              LibraryText::tr("%n issue(s)", nullptr, int(report.issues.size())));
    report.text = report.summary + QStringLiteral("\n\n") + lines.join(QLatin1Char('\n'));
    return report;
}

LocalReusableObjectValidationReport buildLibraryValidationReport(const QString &catalogPath)
{
    return buildLibraryValidationReport(catalogPath, reusableObjectLibraryDirectoryPath(),
                                        QDateTime::currentDateTimeUtc());
}

} // namespace vestra::library
