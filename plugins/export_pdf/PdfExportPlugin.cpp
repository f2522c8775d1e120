/*
 * Prints a document through the page renderer into a temporary PDF and puts it at the requested
 * path once the pages are complete. The order matters: the folder is made, the temporary file
 * created, the pages printed, their boxes made exact, the optional ICC output intent appended, and
 * the file moved into place last. Failure or cancellation after the temporary file exists removes
 * it and returns false. An output intent that cannot be embedded is only logged, and the export
 * still succeeds.
 */
#include "plugins/export_pdf/PdfExportPlugin.h"

#include "plugins-api/AtomicFiles.h"
#include "plugins/export_pdf/PdfOutputIntent.h"
#include "render/PageRenderer.h"
#include "render/PdfPageBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>

using namespace orvo::plugins;

QStringList PdfExportPlugin::supportedFormats() const
{
    return {QStringLiteral("PDF")};
}

bool PdfExportPlugin::exportDocument(const vestra::model::Model &document, const ExportSettings &settings,
                                     const QString &outputPath)
{
    const QString folder = QFileInfo(outputPath).absolutePath();
    if (!QDir(folder).exists() && !QDir().mkpath(folder)) {
        logError(mContext, QStringLiteral("Could not create PDF export directory."));
        return false;
    }

    const QVariantMap &options = settings.options;
    // A value that is no number converts to 0, so "many", 0 and -3 all end as one copy.
    const int nCopies = qMax(1, options.value(QStringLiteral("nCopies"), 1).toInt());
    const int startItem = options.value(QStringLiteral("startItem"), 0).toInt();
    const bool printOutlines = options.value(QStringLiteral("printOutlines"), false).toBool();
    const bool printCropMarks = options.value(QStringLiteral("printCropMarks"), false).toBool();
    const QString sourceIcc = options.value(QStringLiteral("sourceIccPath")).toString();
    const QString destinationIcc = options.value(QStringLiteral("destinationIccPath")).toString();

    vestra::model::PageRenderer renderer(&document);
    renderer.setNCopies(nCopies);
    renderer.setStartItem(startItem);
    // The records of a merge follow one another on the sheet.
    renderer.setAreGroupsContiguous(true);
    renderer.setPrintOutlines(printOutlines);
    renderer.setPrintCropMarks(printCropMarks);

    // The pages go to a hidden file beside the target, which takes the
    // target's name only when complete: a failed or cancelled export leaves
    // an earlier file of that name as it was.
    const QString temporary = orvo::files::temporaryPathFor(outputPath);
    // NewOnly below refuses a file that already exists, so a leftover from an earlier run has to
    // go first.
    QFile::remove(temporary);
    {
        QFile created(temporary);
        if (!created.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            logError(mContext, QStringLiteral("PDF export produced no output."));
            return false;
        }
    }
    const QFileInfo earlier(outputPath);
    // The finished file takes the earlier one's place, so it gets the same permissions beforehand.
    if (earlier.isFile() && !earlier.isSymLink())
        QFile::setPermissions(temporary, earlier.permissions());

    bool cancelled = false;
    bool printed = false;
    {
        // The inner block destroys the printer before the file is examined, so the PDF has been
        // closed by then.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(temporary);
        printer.setColorMode(QPrinter::Color);
        printed = renderer.print(&printer, [this, &cancelled](int done, int total) {
            // A refusal at the last step, with done equal to total, still cancels, because
            // cancelled is tested before printed.
            cancelled = !goOn(mContext, done, total);
            return !cancelled;
        });
    }
    if (cancelled) {
        QFile::remove(temporary);
        logInfo(mContext, QStringLiteral("PDF export cancelled: %1 was not written.").arg(outputPath));
        return false;
    }
    if (printed)
        vestra::model::setExactPdfPageBoxes(temporary, renderer.pageRect().size());

    // The file was created empty above, so its existence proves nothing and its size is checked
    // too.
    const QFileInfo written(temporary);
    if (!printed || !written.isFile() || written.size() == 0) {
        QFile::remove(temporary);
        logError(mContext, QStringLiteral("PDF export produced no output."));
        return false;
    }

    bool intentEmbedded = false;
    QString intentError;
    // This comes after the page boxes are set, because the update's offsets count from the length
    // the file has now.
    if (!destinationIcc.isEmpty())
        intentEmbedded = orvo::exportpdf::appendPdfOutputIntent(temporary, destinationIcc, &intentError);

    // A folder standing at the path is no output either.
    if (!orvo::files::replaceFile(temporary, outputPath)) {
        QFile::remove(temporary);
        logError(mContext, QStringLiteral("PDF export produced no output."));
        return false;
    }

    // The source profile is only named in the log; it does not change the pages.
    if (!sourceIcc.isEmpty() || !destinationIcc.isEmpty()) {
        if (intentEmbedded) {
            logInfo(mContext, QStringLiteral("PDF export embedded destination ICC OutputIntent: %1").arg(destinationIcc));
        } else {
            logInfo(mContext,
                    QStringLiteral("PDF export ICC metadata contract: source=%1 destination=%2. OutputIntent was not "
                                   "embedded: %3")
                        .arg(sourceIcc.isEmpty() ? QStringLiteral("sRGB/default") : sourceIcc,
                             destinationIcc.isEmpty() ? QStringLiteral("not set") : destinationIcc,
                             destinationIcc.isEmpty() ? QStringLiteral("no destination ICC profile selected")
                                                      : intentError));
        }
    }
    logInfo(mContext, QStringLiteral("PDF export written: %1").arg(outputPath));
    return true;
}
