/*
 * Works out the print page's decisions from plain values and template sizes, so the view has only
 * to copy widget values in and results out. The form pass, the texts and the geometry keep no
 * state. Printer questions go through a PrinterInfoSource; printerInfo() hands out the installed
 * one or the system's, and that pointer is the one piece of shared state here.
 */
#include "views/PrintPageLogic.h"

#include "model/Model.h"
#include "model/ModelObject.h"
#include "model/Template.h"

#include <QCoreApplication>
#include <QPrinterInfo>

#include <algorithm>
#include <cmath>

namespace vestra {

// Fields that a mode does not set keep their defaults, so in merge mode the position bounds and
// values stay at -1, meaning unchanged.
PrintFormPass printFormPass(const PrintFormState &state)
{
    PrintFormPass pass;
    const int n = state.labelsPerSheet;
    if (state.mergeMode) {
        pass.collateAndGroupEnabled = state.copies > 1;
        pass.nCopies = state.copies;
        pass.setsCollation = true;
        pass.isCollated = state.collateIndex == 1;
        pass.areGroupsContiguous = state.groupIndex == 0;
        // The form counts positions from 1 and the renderer from 0.
        pass.startItem = state.mergeStartPosition - 1;
    } else if (state.pagesChecked) {
        pass.pagesSpinEnabled = true;
        pass.positionSpinsEnabled = false;
        pass.startPositionMaximum = n;
        pass.lastPositionMinimum = 1;
        pass.startPositionValue = 1;
        pass.lastPositionValue = n;
        // Whole sheets: 10 labels per sheet and 3 pages make 30 copies from item 0.
        pass.nCopies = state.labelsWithoutRecords ? 0 : n * state.pages;
        pass.startItem = 0;
    } else {
        pass.pagesSpinEnabled = false;
        pass.positionSpinsEnabled = true;
        // Each end of the range bounds the other, so the first position cannot pass the last and
        // the count stays at 1 or more. Positions 3 to 7 give 5 copies from item 2.
        pass.startPositionMaximum = state.lastPosition;
        pass.lastPositionMinimum = state.firstPosition;
        pass.nCopies = state.labelsWithoutRecords ? 0 : state.lastPosition - state.firstPosition + 1;
        pass.startItem = state.firstPosition - 1;
    }
    pass.printOutlines = state.outlines;
    pass.printCropMarks = state.cropMarks;
    pass.printReverse = state.reverse;
    return pass;
}

// A translate() call takes one plural number, so the pages are worded by a call of their own and
// inserted into the sentence.
QString printDescription(int nItems, int nPages)
{
    //: %1 is the counted pages, e.g. "2 pages".
    return QCoreApplication::translate("vestra::PrintView", "(Will print a total of %n item(s) on %1.)", nullptr, nItems)
        .arg(QCoreApplication::translate("vestra::PrintView", "%n page(s)", nullptr, nPages));
}

QString printSummary(int nItems, int nPages, const QString &mergeRefusal, bool mergeMode)
{
    if (mergeRefusal.isEmpty())
        return printDescription(nItems, nPages);
    if (!mergeMode)
        return mergeRefusal;
    return printDescription(nItems, nPages) + QLatin1Char('\n') + mergeRefusal;
}

QString noDocumentDescription()
{
    return QCoreApplication::translate("vestra::PrintView", "(No label document is open.)");
}

PrinterInfoSource::~PrinterInfoSource() = default;

namespace {

class SystemPrinterInfo : public PrinterInfoSource
{
public:
    bool isKnown(const QString &name) const override
    {
        return !name.isEmpty() && !QPrinterInfo::printerInfo(name).isNull();
    }
    QString defaultPrinterName() const override { return QPrinterInfo::defaultPrinterName(); }
    QString makeAndModel(const QString &name) const override
    {
        return QPrinterInfo::printerInfo(name).makeAndModel();
    }
};

PrinterInfoSource *gPrinterInfo = nullptr;

} // namespace

PrinterInfoSource &printerInfo()
{
    static SystemPrinterInfo system;
    // The cast gives both branches the same type; the system source is made on first use and lives
    // until the process ends.
    return gPrinterInfo ? *gPrinterInfo : static_cast<PrinterInfoSource &>(system);
}

// The source must outlive its installation, since later printerInfo() calls return a reference to
// it.
void setPrinterInfo(PrinterInfoSource *source)
{
    gPrinterInfo = source;
}

// A name must be both known to the source and present in the list to be chosen. An empty list
// gives -1, which callers must not select.
int destinationIndex(const QStringList &entries, const QString &wanted, const PrinterInfoSource &info)
{
    if (info.isKnown(wanted) && entries.contains(wanted))
        return entries.indexOf(wanted);
    const QString fallback = info.defaultPrinterName();
    if (info.isKnown(fallback) && entries.contains(fallback))
        return entries.indexOf(fallback);
    return entries.isEmpty() ? -1 : 0;
}

bool printerLooksOki(const QString &name, const PrinterInfoSource &info)
{
    if (!info.isKnown(name))
        return false;
    // Name and model are joined and lowered, so a renamed printer is still recognised by its model
    // and case does not matter.
    const QString text = QStringLiteral("%1 %2").arg(name, info.makeAndModel(name)).toLower();
    return text.contains(QLatin1String("oki")) || text.contains(QLatin1String("pro1050"))
        || text.contains(QLatin1String("plavi"));
}

namespace {

bool hasWhiteInkFlag(const model::WhiteInkSettings &white)
{
    return white.printInWhite || white.useAsWhiteMask || white.generateUnderprint || white.excludeUnderprint;
}

} // namespace

bool objectsUseWhiteInkSettings(const QList<model::ModelObject *> &objects)
{
    return std::any_of(objects.begin(), objects.end(), [](const model::ModelObject *object) {
        const model::WhiteInkSettings white = object->whiteInkSettings();
        // A value that is no number counts as changed: the comparisons below fail for NaN.
        return hasWhiteInkFlag(white) || !(white.densityPercent == 100.0) || !(white.spread.pt() == 0.0)
            || !(white.choke.pt() == 0.0);
    });
}

// An object with just a changed density, spread or choke does not count here, though it does in
// objectsUseWhiteInkSettings().
bool objectsUseWhiteInk(const QList<model::ModelObject *> &objects)
{
    return std::any_of(objects.begin(), objects.end(),
                       [](const model::ModelObject *object) { return hasWhiteInkFlag(object->whiteInkSettings()); });
}

QString defaultPdfPath(model::Model *model)
{
    if (!model)
        return QStringLiteral("output.pdf");
    return model->dirPath() + QLatin1Char('/') + model->shortName() + QStringLiteral(".pdf");
}

// Adds a margin of 5% on each side. For a roll with a 200 x 100 pt page the height is 120 and the
// offset 10, giving y = -6 - 10 = -16 and a height of 132: from -16 to 116 around a page from 0 to
// 100.
QRectF previewSceneRect(const model::Template &tmplate)
{
    const double w = tmplate.pageWidth().pt();
    const double h = tmplate.pageHeight().pt();
    const double height = tmplate.isRoll() ? 1.2 * h : h;
    const double offset = tmplate.isRoll() ? 0.1 * h : 0.0;
    return QRectF(-0.05 * w, -0.05 * height - offset, 1.1 * w, 1.1 * height);
}

int labelNumberPointSize(double labelWidth, double labelHeight)
{
    const double size = 0.5 * std::min(labelWidth, labelHeight);
    // Written as a negation so that NaN also ends up at 1.
    if (!(size >= 1.0))
        return 1;
    // The cap keeps the cast within int. A 144 x 72 pt label gives 36.
    return static_cast<int>(std::min(size, 1.0e6));
}

} // namespace vestra
