#pragma once

// The production run's readiness verdict, its text report and the status
// line, computed from the dialog's values and a view of the label document.

#include "ProductionData.h"
#include "render/SpotColor.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace vestra {

namespace model {
class Model;
}

// What the production checks read of the label document, taken once.
struct ProductionDocumentView
{
    QString fileName;
    bool modified = false;
    QString shortName;
    bool hasFrame = false;
    double labelWidthMm = 0; // 0 without a label frame
    double labelHeightMm = 0;
    QString templateName;
    int objectsTotal = 0; // length of the object list, empty entries included
    int objectsVisible = 0;
    int objectsHidden = 0;
    int objectsLocked = 0;
    int whiteObjects = 0;
    int underprintOrMaskObjects = 0;
    QMap<QString, int> objectTypes; // kind word -> count
    QList<model::SpotColor> spotColors;
};

// A null document gives an empty view (no frame, no objects).
ProductionDocumentView productionDocumentView(model::Model *document);

struct ProductionReadiness
{
    QStringList blockingIssues;
    QStringList warnings;
    bool canQueue() const { return blockingIssues.isEmpty(); }
};

ProductionReadiness productionReadiness(const ProductionInputs &inputs, const ProductionDocumentView &document);

// Lines joined by line feeds, no line feed at the end.
QString productionReadinessReport(const ProductionInputs &inputs, const ProductionDocumentView &document);

struct ReadinessStatus
{
    QString text;
    QString styleSheet;
};
ReadinessStatus readinessStatus(const ProductionReadiness &readiness);

} // namespace vestra
