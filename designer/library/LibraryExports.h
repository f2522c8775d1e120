#pragma once

// What the library hands to other programs as text: the selection package,
// a template's CSV header and sample rows, and the validation report of the
// local reusable object folder.

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace vestra::library {

QJsonObject buildLibrarySelectionPackage(const QString &catalogPath, const QString &label,
                                         const QString &type, const QString &industry,
                                         const QJsonObject &object, const QDateTime &nowUtc);

// Trimmed, non-empty variable names of an entry, in array order.
QStringList libraryVariableNames(const QJsonObject &entry);
// True when the entry's "sampleValues" is an object with keys.
bool hasLibrarySampleValues(const QJsonObject &entry);
QString libraryCsvCell(const QString &value);
QString libraryCsvHeader(const QJsonObject &entry);
QString librarySampleRow(const QJsonObject &entry);
// Header row, line feed, sample row, line feed.
QString librarySampleCsv(const QJsonObject &entry);

struct LocalReusableObjectValidationReport
{
    QString summary;
    QString text;
    QStringList issues;
    QString fileStamp;
};

// Checks every *.labelasset file of folder (nothing when folder is empty).
LocalReusableObjectValidationReport buildLibraryValidationReport(const QString &catalogPath,
                                                                 const QString &folder,
                                                                 const QDateTime &nowUtc);
// The same over the local library folder, now.
LocalReusableObjectValidationReport buildLibraryValidationReport(const QString &catalogPath);

} // namespace vestra::library
