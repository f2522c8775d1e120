#pragma once

#include "render/SpotColor.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>

namespace vestra::model {

class Model;

// The coverage plate of one spot ink: 8-bit greyscale, 0 no ink, 255 full ink.
struct SpotSeparation
{
    QString name;
    QString library;
    QColor alternateColor;
    double tintPercent = 100.0;
    bool overprint = false;
    QImage image;
    bool hasCoverage = false;
};

// Spot inks of a document and their plates.
class SeparationRenderer
{
public:
    // Trimmed, lower-cased library, a line feed, trimmed, lower-cased name.
    static QString spotKey(const SpotColor &spot);
    // A file-name-safe form of a spot name; "spot" when nothing is left.
    static QString safeFilePart(const QString &text);
    // The distinct inks used by the objects, first occurrence first.
    static QList<SpotColor> collectSpotColors(const Model &model);
    // One plate per ink that covers something, in the order of the inks.
    static QList<SpotSeparation> renderSpotSeparations(const Model &model,
                                                       const QList<SpotColor> &spots,
                                                       const QSizeF &labelSizeMm, int dpi);
};

} // namespace vestra::model
