#include "services/OutputChecks.h"

#include "merge/Merge.h"
#include "model/Frame.h"
#include "model/Model.h"
#include "render/PageRenderer.h"
#include "services/Prompter.h"

#include <QLocale>

namespace vestra {

QString OutputChecks::mergeRefusal(const model::Model &document)
{
    if (!document.unavailableMergeType().isEmpty())
        return unavailableTypeText(document.unavailableMergeType());
    const merge::Merge *source = document.merge();
    if (!source || source->inherits("vestra::merge::None"))
        return QString();
    const QString location = source->source();
    if (!source->readError().isEmpty()) {
        const QString reason = readFailureText(*source);
        return location.isEmpty() ? tr("Could not read the merge source: %1").arg(reason)
                                  : tr("Could not read the merge source \"%1\": %2").arg(location, reason);
    }
    if (source->nSelectedRecords() > 0)
        return QString();
    if (!source->recordList().isEmpty()) {
        return location.isEmpty() ? tr("No record of the merge source is selected.")
                                  : tr("No record of the merge source \"%1\" is selected.").arg(location);
    }
    return location.isEmpty() ? tr("The merge source has no records.")
                              : tr("The merge source \"%1\" has no records.").arg(location);
}

QString OutputChecks::readFailureText(const merge::Merge &source)
{
    using Failure = merge::Merge::ReadFailure;
    switch (source.readFailure()) {
    case Failure::FileMissing:
        //: Why a merge source could not be read, after "Could not read the merge source ...: ".
        return tr("the file does not exist");
    case Failure::FileNotRegular:
        //: Why a merge source could not be read (a folder, a device or a pipe).
        return tr("the file is not a regular file");
    case Failure::FileTooLarge:
        //: Why a merge source could not be read; %1 is a number of bytes.
        return tr("the file is larger than %1 bytes").arg(QLocale().toString(source.readFailureLimit()));
    case Failure::FileUnreadable:
        //: Why a merge source could not be read.
        return tr("the file cannot be read");
    case Failure::PluginGaveNoReason:
        //: Why a merge source could not be read.
        return tr("the data-source plugin gave no reason");
    case Failure::PluginError:
    case Failure::None:
        break;
    }
    // A plugin's own messages, as every plugin words them.
    return source.readError();
}

bool OutputChecks::mergeAllowsOutput(QWidget *window, const model::Model *document, const QString &title)
{
    if (!document)
        return true;
    const QString refusal = mergeRefusal(*document);
    if (refusal.isEmpty())
        return true;
    prompter().warning(window, title, refusal);
    return false;
}

QString OutputChecks::unavailableTypeText(const QString &type)
{
    return tr("The merge source type \"%1\" is not available: no installed data-source plugin reads it.").arg(type);
}

QString OutputChecks::unavailableTypeKeptText()
{
    return tr("The merge is kept and saved with the project. Exports and printing are refused until a plugin "
              "that reads it is installed or another merge source is chosen.");
}

QString OutputChecks::firstSheetOnlyText(const model::Model &document, int nCopies)
{
    const model::Frame *frame = document.frame(QStringLiteral("0"));
    if (!frame || frame->nLabels() < 1)
        return QString();
    // Laid out as the one-sheet export lays it out.
    model::PageRenderer renderer(&document);
    renderer.setNCopies(qMax(1, nCopies));
    renderer.setStartItem(0);
    renderer.setAreGroupsContiguous(true);
    const int leftOut = renderer.nItems() - qMin(renderer.nItems(), frame->nLabels());
    if (leftOut <= 0)
        return QString();
    const merge::Merge *source = document.merge();
    if (source && !source->inherits("vestra::merge::None") && qMax(1, nCopies) == 1)
        return tr("The file holds the first sheet only: %n record(s) are not in it.", nullptr, leftOut);
    return tr("The file holds the first sheet only: %n label(s) are not in it.", nullptr, leftOut);
}

} // namespace vestra
