/*
 * Turns the refusals collected by a document's picture budget into one warning box, with the names
 * as its main text and the memory limit as the reason.
 */
#include "services/PictureWarnings.h"

#include "model/Model.h"
#include "model/PictureBudget.h"
#include "services/Prompter.h"

namespace vestra {

QString PictureWarnings::tooLargeText(const QStringList &names)
{
    return tr("These images are too large to show or print:\n%1").arg(names.join(QLatin1Char('\n')));
}

QString PictureWarnings::tooLargeReason(const model::Model &document)
{
    // The shift divides by 1048576 and drops the remainder: 268435456 gives 256.
    return tr("Decoded, they would need more than is left of the %1 MB of memory that the open "
              "projects share for their images.")
        .arg(document.pictureBudget().limit() >> 20);
}

void PictureWarnings::warnTooLarge(QWidget *parent, const model::Model *document, const QString &title)
{
    if (!document)
        return;
    // Taken before the box opens, and an empty list shows no box.
    const QStringList names = document->pictureBudget().takeRefusals();
    if (names.isEmpty())
        return;
    runMessageBox(parent, QMessageBox::Warning, title, tooLargeText(names), Qt::PlainText,
                  tooLargeReason(*document), QMessageBox::Ok, QMessageBox::Ok);
}

} // namespace vestra
