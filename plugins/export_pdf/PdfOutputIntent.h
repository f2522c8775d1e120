#pragma once

// Appends a PDF/X output intent with a CMYK ICC profile to a finished PDF as
// one incremental update (new catalog, profile stream, intent dictionary,
// cross-reference section and trailer). Only classic cross-reference tables
// with a "trailer" keyword are understood.

#include <QByteArray>
#include <QString>

namespace orvo::exportpdf {

bool appendPdfOutputIntent(const QString &pdfPath, const QString &iccPath, QString *error = nullptr);

// The number after the last "startxref", or -1.
qint64 parseStartXref(const QByteArray &pdf);
// Matches pattern against the dictionary; capture 1 is the value, capture 2
// the generation (when asked for).
bool parseTrailerValue(const QByteArray &dictionary, const QString &pattern, long long *value,
                       int *generation = nullptr);
QByteArray removeExistingOutputIntents(const QByteArray &dictionary);
QByteArray pdfLiteralString(const QString &text);
QByteArray xrefEntry(long long offset, int generation);

// The entries of the trailer dictionary other than /Size, /Root and /Prev,
// each as " /Key value", in their order.
QByteArray keptTrailerEntries(const QByteArray &dictionary);

// True for an ICC profile whose header declares the CMYK colour space.
bool isCmykIccProfile(const QByteArray &profile);

} // namespace orvo::exportpdf
