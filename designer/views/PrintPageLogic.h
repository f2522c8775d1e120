#pragma once

// What the print page computes without a window: how the form drives the page
// renderer, the job summary, the destination list, OKI detection, white-ink
// checks, the proposed PDF name and the sheet preview's geometry.

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace vestra {
namespace model {
class Model;
class ModelObject;
class Template;
}

struct PrintFormState
{
    bool hasDocument = false;
    bool mergeMode = false;
    int labelsPerSheet = 1; // N
    // The merge refuses the output and the copies would be laid out as
    // labels without records (no source reads the stored merge type).
    bool labelsWithoutRecords = false;
    // Merge mode.
    int copies = 1;
    int collateIndex = 0;
    int groupIndex = 0;
    int mergeStartPosition = 1;
    // Simple mode.
    bool pagesChecked = true;
    int pages = 1;
    int firstPosition = 1;
    int lastPosition = 1;
    // Options.
    bool outlines = false;
    bool cropMarks = false;
    bool reverse = false;
};

// One pass of the form: what the widgets and the renderer become.
struct PrintFormPass
{
    // Widgets. -1 leaves a value or bound unchanged.
    bool collateAndGroupEnabled = false;
    bool pagesSpinEnabled = true;
    bool positionSpinsEnabled = false;
    int startPositionMaximum = -1;
    int lastPositionMinimum = -1;
    int startPositionValue = -1;
    int lastPositionValue = -1;
    // Renderer.
    int nCopies = 0;
    int startItem = 0;
    bool setsCollation = false; // merge mode only
    bool isCollated = false;
    bool areGroupsContiguous = true;
    bool printOutlines = false;
    bool printCropMarks = false;
    bool printReverse = false;
};

PrintFormPass printFormPass(const PrintFormState &state);

// "(Will print a total of …)" for a renderer's counts.
QString printDescription(int nItems, int nPages);
// The summary under the print button. While the merge refuses the output,
// `mergeRefusal` (as the print roads give it) says why: in place of the count
// in simple mode, where the count would stand for records that cannot be had;
// under the count in merge mode, where it counts the records (none).
QString printSummary(int nItems, int nPages, const QString &mergeRefusal, bool mergeMode);
QString noDocumentDescription();

// Which system printers exist, the default one and what a printer says it is.
class PrinterInfoSource
{
public:
    virtual ~PrinterInfoSource();
    virtual bool isKnown(const QString &name) const = 0;
    virtual QString defaultPrinterName() const = 0;
    virtual QString makeAndModel(const QString &name) const = 0;
};

// The process's source: the system print service unless one was installed.
PrinterInfoSource &printerInfo();
// Installs a source (not owned); nullptr goes back to the system one.
void setPrinterInfo(PrinterInfoSource *source);

// The entry to select in a destination list of `entries` for `wanted`: the
// wanted printer, else the default printer, else the first entry.
int destinationIndex(const QStringList &entries, const QString &wanted, const PrinterInfoSource &info);

bool printerLooksOki(const QString &name, const PrinterInfoSource &info);

// Any white-ink setting at all: a flag, a density other than 100, a spread or
// a choke (print-in-CMYK alone does not count).
bool objectsUseWhiteInkSettings(const QList<model::ModelObject *> &objects);
// A white-ink flag only: what makes the preview show the mask.
bool objectsUseWhiteInk(const QList<model::ModelObject *> &objects);

// "<folder>/<short name>.pdf", or "output.pdf" without a document.
QString defaultPdfPath(model::Model *model);

QRectF previewSceneRect(const model::Template &tmplate);
// The label numbers' point size; never below 1.
int labelNumberPointSize(double labelWidth, double labelHeight);

} // namespace vestra
