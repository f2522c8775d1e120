#pragma once

// What every export and print of a document checks before it asks for
// anything: a merge that cannot give the labels their records (a stored type
// no installed source reads, a source whose reader failed, a source without
// records) would print blank labels, so the road is refused with the reason.
// And what an output that holds one sheet only leaves out.

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace vestra {

namespace model {
class Model;
}
namespace merge {
class Merge;
}

class OutputChecks
{
    Q_DECLARE_TR_FUNCTIONS(OutputChecks)

public:
    // Why the document's labels cannot be exported or printed for its merge;
    // empty when nothing stands in the way (also without a merge).
    static QString mergeRefusal(const model::Model &document);

    // Why the source's last read failed, in the interface language (a
    // plugin's own messages as it gave them); empty when it did not fail.
    static QString readFailureText(const merge::Merge &source);

    // The check at the start of every export and print road: false, after a
    // warning titled `title` that gives the reason, when the merge refuses
    // the output. A missing document is the road's own business (true).
    static bool mergeAllowsOutput(QWidget *window, const model::Model *document, const QString &title);

    // Told when a project opens whose stored merge type no installed source
    // reads: the type named, and that the merge is kept.
    static QString unavailableTypeText(const QString &type);
    static QString unavailableTypeKeptText();

    // What a one-sheet output of the document (from the first position,
    // `nCopies` copies) leaves out, as the user is told it; empty when the
    // whole job fits on the first sheet.
    static QString firstSheetOnlyText(const model::Model &document, int nCopies);
};

} // namespace vestra
