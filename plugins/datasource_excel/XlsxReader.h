#pragma once

// Reading one worksheet of an .xlsx workbook (Office Open XML spreadsheet)
// as text cells: the container, the shared strings and the sheet XML.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace orvo::xlsx {

struct XlsxSheet
{
    QStringList headers;
    QList<QStringList> rows;
};

// Bounds on what a workbook may make the reader build.
constexpr int MaxRowNumber = 1048576;
constexpr int MaxColumnNumber = 16384; // XFD
constexpr qint64 MaxCells = 10000000;   // rows x columns of the padded sheet

QStringList readSharedStrings(const QByteArray &xml);

// The sheet's rows; with firstRowHeaders the first row gives the field names.
// `exceeded`, when given, is set when the sheet goes beyond the bounds above;
// the rows read up to that point are returned.
XlsxSheet parseSheet(const QByteArray &xml, const QStringList &sharedStrings, bool firstRowHeaders,
                     bool *exceeded = nullptr);

QString cellValue(const QString &type, const QString &value, const QStringList &sharedStrings);

// Reads the worksheet chosen by name (when not empty) or by its 0-based
// position in the workbook from the container bytes; `path` only names the
// file in error texts.
bool readWorkbook(const QByteArray &data, const QString &path, const QString &sheetName, int sheetIndex,
                  XlsxSheet &sheet, QString &error);

// The same from a file, which must be a regular file of bounded size.
bool readXlsx(const QString &path, const QString &sheetName, int sheetIndex, XlsxSheet &sheet, QString &error);

} // namespace orvo::xlsx
