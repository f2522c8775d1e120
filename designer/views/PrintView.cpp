/*
 * Connects the print form to the page renderer, its preview and the printer. A new or changed
 * model first resets the form's ranges; then onFormChanged() reads the widgets, lets
 * printFormPass() decide, writes the result to widgets and renderer, and updateView() shows the
 * counts that follow. Both print buttons take the same road: the merge must allow the output, a
 * destination is settled, white-ink settings on an OKI printer are confirmed, and printAndCheck()
 * prints. The view owns the renderer and the preview borrows it, while the model belongs to the
 * caller.
 */
#include "views/PrintView.h"

#include "merge/Merge.h"
#include "model/Frame.h"
#include "model/Model.h"
#include "model/Settings.h"
#include "render/PdfPageBox.h"
#include "services/AccessKey.h"
#include "services/OutputChecks.h"
#include "services/PictureWarnings.h"
#include "services/PrinterMonitor.h"
#include "services/Prompter.h"
#include "views/PrintPageLogic.h"
#include "views/PrintPreview.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vestra {

// Order matters here: the widgets must exist before anything is set on them, and the destination
// list must be filled before the recent printer can be looked up in it.
PrintView::PrintView(QWidget *parent) : QWidget(parent), mRenderer(nullptr)
{
    setupUi(this);
    // Screen readers name the field by its caption.
    label->setBuddy(mergeCopiesSpin);
    label_2->setBuddy(mergeStartPositionSpin);
    label_5->setBuddy(pageSpin);
    // The range's fields have no caption of their own (the toolkit would
    // read the group's title for each), and the page bar has a "Print" too.
    printRangePagesSpin->setAccessibleName(withoutAccessKey(printRangePagesRadio->text()));
    printRangeStartPositionSpin->setAccessibleName(tr("Positions from"));
    printRangeLastPositionSpin->setAccessibleName(tr("Positions to"));
    printButton->setAccessibleName(tr("Print labels"));
    // The summary may give the merge's reason for refusing the output, which
    // names files and types from the project: wrapped, never read as markup.
    printDescriptionLabel->setWordWrap(true);
    printDescriptionLabel->setTextFormat(Qt::PlainText);
    titleLabel->setText(QStringLiteral("<span style='font-size:18pt;'>%1</span>").arg(tr("Print")));

    mNoticeLabel = new QLabel(groupBox);
    mNoticeLabel->setObjectName(QStringLiteral("productionRouteNotice"));
    mNoticeLabel->setWordWrap(true);
    mNoticeLabel->setStyleSheet(QStringLiteral("color: #5f6b73; padding-top: 4px;"));
    // Relies on the group box already having a layout from setupUi().
    groupBox->layout()->addWidget(mNoticeLabel);

    PrinterMonitor *monitor = PrinterMonitor::instance();
    loadDestinations(monitor->availablePrinters());
    connect(monitor, &PrinterMonitor::availablePrintersChanged, this, &PrintView::onAvailablePrintersChanged);
    // A recent printer that is gone gives way to the default printer, or else to the first entry.
    setDestination(model::Settings::recentPrinter());
    updateProductionRouteNotice();
    // The user's own choice of destination refreshes the notice too.
    connect(destinationCombo, QOverload<int>::of(&QComboBox::activated), this,
            [this](int) { updateProductionRouteNotice(); });
    // The renderer has no model yet, so this just ties the two together; setModel() brings the
    // first sheet.
    preview->setRenderer(&mRenderer);
}

PrintView::~PrintView()
{
    // mRenderer is a member and is destroyed before the QWidget base deletes the child widgets.
    // The preview must let go of it here, or it would outlive the renderer it points to.
    preview->setRenderer(nullptr);
}

// Accepts null, which puts the page into its state without a document. The model is not owned, so
// it has to be replaced here before it is deleted.
void PrintView::setModel(model::Model *model)
{
    // Without this, changes in the former model would still refresh the page.
    if (mModel)
        disconnect(mModel, &model::Model::changed, this, &PrintView::onModelChanged);
    mModel = model;
    // The renderer needs the new model first, because onModelChanged() ends by reading item and
    // page counts from it.
    mRenderer.setModel(model);
    if (mModel) {
        printButton->setEnabled(true);
        connect(mModel, &model::Model::changed, this, &PrintView::onModelChanged);
        // Connecting does not emit changed(), so the first refresh is a direct call.
        onModelChanged();
    } else {
        // With a range of 1 to 1 the spin boxes cannot keep positions or pages of the previous
        // document.
        pageSpin->setRange(1, 1);
        pageSpin->setValue(1);
        nPagesLabel->setText(QStringLiteral("0"));
        printDescriptionLabel->setText(noDocumentDescription());
        printRangeStartPositionSpin->setRange(1, 1);
        printRangeLastPositionSpin->setRange(1, 1);
        mergeStartPositionSpin->setRange(1, 1);
        printRangeBox->setVisible(true);
        mergeBox->setVisible(false);
        mergeOnlyOptions->setVisible(false);
        printButton->setEnabled(false);
        // The renderer announces nothing when it loses its document; the
        // preview must not keep showing the old one.
        preview->onRendererChanged();
    }
    updateProductionRouteNotice();
}

// A merge object alone is not enough: one without keys has no fields to fill in, and the page then
// works in simple mode.
bool PrintView::isMergeMode() const
{
    return mModel && mModel->merge() && !mModel->merge()->keys().isEmpty();
}

void PrintView::onModelChanged()
{
    if (!mModel)
        return;
    const model::Frame *frame = mModel->frame();
    const int n = frame ? frame->nLabels() : 1;
    // Reopens the full range, which the last form pass may have narrowed, and clamps values that
    // no longer fit: position 12 becomes 10 on a sheet of 10. A model without a frame counts as
    // one label.
    printRangeStartPositionSpin->setRange(1, n);
    printRangeLastPositionSpin->setRange(1, n);
    mergeStartPositionSpin->setRange(1, n);
    const bool merge = isMergeMode();
    printRangeBox->setVisible(!merge);
    mergeBox->setVisible(merge);
    mergeOnlyOptions->setVisible(merge);
    updateProductionRouteNotice();
    // Comes last, since the pass reads the values clamped above and narrows the ranges again for
    // the chosen mode.
    onFormChanged();
}

void PrintView::onFormChanged()
{
    // The pass itself changes spin boxes, whose signals can lead back here. The flag turns such
    // nested calls away, so one user action makes one pass.
    if (!mModel || mUpdating)
        return;
    // Has to be cleared again on the way out; a return added in between would leave the form
    // ignoring its widgets for good.
    mUpdating = true;

    // The form is read completely before any widget is changed, so the decision rests on what the
    // user entered and not on half-adjusted values.
    PrintFormState state;
    state.hasDocument = true;
    state.mergeMode = isMergeMode();
    const model::Frame *frame = mModel->frame();
    state.labelsPerSheet = frame ? frame->nLabels() : 1;
    // The stand-in source of a stored type that no plugin reads: the renderer
    // would count blank copies.
    state.labelsWithoutRecords = mModel->merge()->inherits("vestra::merge::None")
                                 && !OutputChecks::mergeRefusal(*mModel).isEmpty();
    state.copies = mergeCopiesSpin->value();
    state.collateIndex = mergeCollateCombo->currentIndex();
    state.groupIndex = mergeGroupCombo->currentIndex();
    state.mergeStartPosition = mergeStartPositionSpin->value();
    state.pagesChecked = printRangePagesRadio->isChecked();
    state.pages = printRangePagesSpin->value();
    state.firstPosition = printRangeStartPositionSpin->value();
    state.lastPosition = printRangeLastPositionSpin->value();
    state.outlines = printOutlinesCheck->isChecked();
    state.cropMarks = printCropMarksCheck->isChecked();
    state.reverse = printReverseCheck->isChecked();
    const PrintFormPass pass = printFormPass(state);

    // Only the widgets of the current mode are touched. Simple mode leaves the renderer's
    // collation and grouping as they were.
    if (state.mergeMode) {
        mergeCollateCombo->setEnabled(pass.collateAndGroupEnabled);
        mergeGroupCombo->setEnabled(pass.collateAndGroupEnabled);
        mRenderer.setNCopies(pass.nCopies);
        mRenderer.setIsCollated(pass.isCollated);
        mRenderer.setAreGroupsContiguous(pass.areGroupsContiguous);
        mRenderer.setStartItem(pass.startItem);
    } else {
        printRangePagesSpin->setEnabled(pass.pagesSpinEnabled);
        printRangeStartPositionSpin->setEnabled(pass.positionSpinsEnabled);
        printRangeLastPositionSpin->setEnabled(pass.positionSpinsEnabled);
        // Bounds go before values, because setValue() clamps. Going from positions 3 to 7 to whole
        // pages on a sheet of 10, the maximum rises from 7 to 10 and the minimum drops from 3 to
        // 1; after that the values 1 and 10 can be set.
        printRangeStartPositionSpin->setMaximum(pass.startPositionMaximum);
        printRangeLastPositionSpin->setMinimum(pass.lastPositionMinimum);
        // A value of -1 means that the user's entry stays.
        if (pass.startPositionValue >= 0)
            printRangeStartPositionSpin->setValue(pass.startPositionValue);
        if (pass.lastPositionValue >= 0)
            printRangeLastPositionSpin->setValue(pass.lastPositionValue);
        mRenderer.setNCopies(pass.nCopies);
        mRenderer.setStartItem(pass.startItem);
    }
    mRenderer.setPrintOutlines(pass.printOutlines);
    mRenderer.setPrintCropMarks(pass.printCropMarks);
    mRenderer.setPrintReverse(pass.printReverse);

    // Needs the renderer's new settings, as the counts are computed from them.
    updateView();
    mUpdating = false;
}

// Brings the summary and the page bar in line with the renderer, and passes the chosen page back
// to it.
void PrintView::updateView()
{
    if (!mModel) {
        pageSpin->setRange(1, 1);
        pageSpin->setValue(1);
        nPagesLabel->setText(QStringLiteral("0"));
        printDescriptionLabel->setText(noDocumentDescription());
        return;
    }
    const int nItems = mRenderer.nItems();
    const int nPages = mRenderer.nPages();
    printDescriptionLabel->setText(
        printSummary(nItems, nPages, OutputChecks::mergeRefusal(*mModel), isMergeMode()));
    // Set before the page is read, so a page beyond the end is clamped: page 5 of a job that
    // shrinks to 3 becomes 3, index 2. With no pages Qt reduces the range to 1 alone, giving index
    // 0.
    pageSpin->setRange(1, nPages);
    nPagesLabel->setText(QString::number(nPages));
    mRenderer.setIPage(pageSpin->value() - 1);
}

// Rebuilds the list as printers, a separator and the PDF entry. The selection is lost, so callers
// follow up with setDestination().
void PrintView::loadDestinations(const QStringList &printers)
{
    {
        // Clearing and filling would otherwise announce each passing selection.
        const QSignalBlocker blocker(destinationCombo);
        destinationCombo->clear();
        for (const QString &name : printers)
            destinationCombo->addItem(QIcon::fromTheme(QStringLiteral("vestra-print")), name);
        // A separator takes up an index: with two printers it is entry 2 and the PDF entry is 3.
        // Without printers the PDF entry stands alone at 0.
        if (!printers.isEmpty())
            destinationCombo->insertSeparator(destinationCombo->count());
        destinationCombo->addItem(QIcon::fromTheme(QStringLiteral("vestra-file-new")), tr("Print to file (PDF)"));
    }
    // Runs once the list is complete, as the notice depends on the entry that is now current.
    updateProductionRouteNotice();
}

void PrintView::setDestination(const QString &destination)
{
    {
        const QSignalBlocker blocker(destinationCombo);
        QStringList entries;
        // Copies the separator's text too, so that positions in this list equal those in the combo
        // box.
        for (int i = 0; i < destinationCombo->count(); ++i)
            entries.append(destinationCombo->itemText(i));
        const int index = destinationIndex(entries, destination, printerInfo());
        if (index >= 0)
            destinationCombo->setCurrentIndex(index);
    }
    updateProductionRouteNotice();
}

void PrintView::onAvailablePrintersChanged(const QStringList &printers)
{
    // Must be saved first, because loading the new list clears the combo box.
    const QString current = destinationCombo->currentText();
    loadDestinations(printers);
    setDestination(current);
}

// The PDF entry is told apart by the printer source not knowing its text as a printer, so no index
// or flag has to be kept.
bool PrintView::selectedDestinationIsPrinter() const
{
    return printerInfo().isKnown(destinationCombo->currentText());
}

void PrintView::updateProductionRouteNotice()
{
    if (!mNoticeLabel)
        return;
    if (selectedDestinationIsPrinter())
        mNoticeLabel->setText(tr("Production route: official printer driver. Use ORVO RIP export for controlled "
                                 "CMYK+W, spot white, underprint, spread/choke, and per-object white density."));
    else
        mNoticeLabel->setText(
            tr("Production route: PDF file output. Use ORVO RIP export for controlled OKI CMYK+W production."));
}

bool PrintView::printerLooksOki(const QString &printerName) const
{
    // The qualification is needed: the bare name would find this member, which takes one argument,
    // and would not compile.
    return vestra::printerLooksOki(printerName, printerInfo());
}

// Uses the wider test, so a changed density, spread or choke is enough to bring up the driver
// warning even when the preview shows no mask.
bool PrintView::projectUsesWhiteInkSettings() const
{
    return mModel && objectsUseWhiteInkSettings(mModel->objectList());
}

QString PrintView::defaultPdf() const
{
    return defaultPdfPath(mModel);
}

// Returns true when printing may go on. The question appears only if the printer looks like an OKI
// and the project has white-ink settings.
bool PrintView::confirmOfficialDriverFallbackIfNeeded(const QString &printerName)
{
    if (!printerLooksOki(printerName) || !projectUsesWhiteInkSettings())
        return true;
    const QMessageBox::StandardButton answer = prompter().message(
        this, QMessageBox::Warning, tr("Official OKI Driver Fallback"),
        tr("This direct print route uses the official OKI driver. Object-level white settings such as spot white, "
           "generated underprint, spread/choke, and per-object white density are not controlled by ORVO RIP in "
           "this mode."),
        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel, QString());
    // Cancel is the default button, so going ahead takes a deliberate OK.
    return answer == QMessageBox::Ok;
}

// Prints and reports a failure: the renderer could not paint, the printer
// ended in error, or the PDF file is missing afterwards.
bool PrintView::printAndCheck(QPrinter &printer, const QString &target, const QString &boxTitle)
{
    // The printer's state counts only after the renderer reports success; a failed print skips the
    // remaining checks.
    bool ok = mRenderer.print(&printer) && printer.printerState() != QPrinter::Error;
    if (ok && printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        ok = QFileInfo(printer.outputFileName()).isFile();
        // Works on the finished file, so it has to follow the existence check. Its outcome does
        // not affect the result.
        if (ok)
            model::setExactPdfPageBoxes(printer.outputFileName(), mRenderer.pageRect().size());
    }
    if (!ok) {
        // Plain text, since the target may be a path whose characters would otherwise be read as
        // markup.
        runMessageBox(this, QMessageBox::Warning, boxTitle, tr("Unable to print to \"%1\".").arg(target),
                      Qt::PlainText, QString(), QMessageBox::Ok, QMessageBox::Ok);
    }
    // Runs after failures as well as successes and leaves the result alone.
    PictureWarnings::warnTooLarge(this, mModel, boxTitle);
    return ok;
}

void PrintView::onPrintButtonClicked()
{
    // Asked before any dialog, so the user does not choose a file for a job that the merge
    // refuses.
    if (!mModel || !OutputChecks::mergeAllowsOutput(this, mModel, tr("Print")))
        return;
    const QString destination = destinationCombo->currentText();
    QPrinter printer(QPrinter::HighResolution);
    printer.setColorMode(QPrinter::Color);

    // An unknown name means the PDF entry, or a printer that has disappeared since the list was
    // filled; both lead to a file.
    if (!printerInfo().isKnown(destination)) {
        const QString title = tr("Print to file (PDF)");
        // The file dialog's own overwrite question is switched off because the one below replaces
        // it. Removing either half alone would ask twice or not at all.
        const QString path = prompter().saveFileName(this, title, defaultPdf(),
                                                     tr("PDF files (*.pdf);;All files (*)"), nullptr,
                                                     QFileDialog::DontConfirmOverwrite);
        if (path.isEmpty())
            return;
        if (QFileInfo::exists(path)) {
            // No is the default, and any answer but Yes ends the job with the existing file
            // untouched.
            const QMessageBox::StandardButton answer =
                runMessageBox(this, QMessageBox::Warning, title, tr("%1 already exists.").arg(path), Qt::PlainText,
                              tr("Do you want to overwrite it?"), QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
            if (answer != QMessageBox::Yes)
                return;
        }
        printer.setOutputFileName(path);
        // Set explicitly because the user may pick a name without the .pdf ending; the content is
        // PDF whatever the suffix.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printAndCheck(printer, path, title);
        return;
    }

    if (!confirmOfficialDriverFallbackIfNeeded(destination))
        return;
    printer.setPrinterName(destination);
    // A printer is remembered only after a successful print. File output has returned by now and
    // leaves the stored choice alone.
    if (printAndCheck(printer, destination, tr("Print")))
        model::Settings::setRecentPrinter(destination);
}

void PrintView::onSystemDialogButtonClicked()
{
    if (!mModel || !OutputChecks::mergeAllowsOutput(this, mModel, tr("Print")))
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setColorMode(QPrinter::Color);
    // Gives the dialog the form's current destination to start from.
    printer.setPrinterName(destinationCombo->currentText());

    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    // Selection, page range and current page are switched off, as the renderer takes its items
    // from the form.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintShowPageSize, true);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (prompter().exec(&dialog) != QDialog::Accepted)
        return;

    // Read after the dialog, which writes the user's choices into the printer object and may have
    // changed the destination.
    const QString chosen = printer.printerName();
    // Asked about the printer chosen in the dialog, not the one in the form.
    if (!confirmOfficialDriverFallbackIfNeeded(chosen))
        return;
    // An empty printer name means output to a file. The file name then serves as the target in
    // messages, and no recent printer is stored.
    const QString target = chosen.isEmpty() ? printer.outputFileName() : chosen;
    if (printAndCheck(printer, target, tr("Print")) && !chosen.isEmpty())
        model::Settings::setRecentPrinter(chosen);
}

} // namespace vestra
