#pragma once

// Helpers shared by the prepress export plugins: unit factors, rounding,
// output folders, plate images and JSON files.

#include <QImage>
#include <QJsonObject>
#include <QString>
#include <QVariant>

namespace orvo::prepress {

// Points per millimetre as the document model rounds it, and exactly (72/25.4).
constexpr double PointsPerMm = 2.83464566929;
constexpr double PointsPerMmExact = 72.0 / 25.4;

// Rounds half away from zero (0.5 gives 1, -0.5 gives -1); never gives -0.
double roundHalfAway(double value);

// Dots per metre of a resolution in dpi, rounded half away from zero.
int dotsPerMeter(int dpi);

// The folder a plate export writes into: the path itself when it is not
// empty and is a folder or does not exist yet, otherwise the folder holding
// it (the current folder for an empty path). Missing folders are created;
// false when that fails.
bool preparePlateFolder(const QString &outputPath, QString *folder);

// Creates the folder holding a file path when it is missing.
bool prepareParentFolder(const QString &filePath);

// Writes an 8-bit plate as "PNG" or "TIFF" (LZW), quality 100, through a
// temporary file renamed into place. The image is written as it is; set its
// resolution before. On failure the error text is set and no file appears.
bool writePlateImage(const QImage &image, const QString &path, bool tiff, QString *error);

// Writes a JSON object indented by four spaces (members in key order),
// through a temporary file renamed into place.
bool writeJsonFile(const QString &path, const QJsonObject &object, QString *error = nullptr);

// A map option as a JSON object; anything that is not a map gives {}.
QJsonObject jsonObjectOption(const QVariant &value);

// True when any pixel of an 8-bit image is not 0.
bool hasNonZeroPixel(const QImage &image);

} // namespace orvo::prepress
