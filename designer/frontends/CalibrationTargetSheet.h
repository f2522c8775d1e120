#pragma once

// The printed calibration targets: three drawings on any painter and the
// one-page A4 sheet that carries one of them.

#include <QRect>
#include <QString>

class QPainter;

namespace vestra {

void paintPositionTarget(QPainter &painter, const QRect &area);
void paintCmykDensityTarget(QPainter &painter, const QRect &area);
void paintWhiteDensityTarget(QPainter &painter, const QRect &area);

// The drawing for a target id: the crosshair, the white ramp, or the CMYK
// ramp for every other id.
void paintCalibrationTarget(QPainter &painter, const QRect &area, const QString &targetId);

struct CalibrationTargetSheet
{
    QString printerModel;
    QString targetText;  // the target list's item text
    QString targetId;
    QString mediaId;
    QString instruction; // may be empty
};

// Writes the sheet as a PDF through a temporary file renamed into place;
// false when nothing could be written (an existing file stays whole).
bool writeCalibrationTargetPdf(const QString &path, const CalibrationTargetSheet &sheet);

} // namespace vestra
