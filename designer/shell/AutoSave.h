#pragma once

// Recovery copies of unsaved work: their folder, names and listing.

#include <QDateTime>
#include <QList>
#include <QString>

namespace vestra {
namespace model {
class Model;
}

namespace autosave {

// The "autosave" folder of the per-user data folder, created when missing.
QString directoryPath();
// "<base>-<id>.autosave.orvo": the base name with every character other than
// a letter, digit, "-" or "_" made "_"; "untitled" when blank.
QString copyFileName(const QString &baseName, const QString &id);
// The base name of a document's copy: its file's complete base name, else
// its short name.
QString baseNameFor(model::Model *document);
// "%1 KB": whole kilobytes, at least 1.
QString sizeText(qint64 bytes);

struct Copy
{
    QString path;
    QString project; // the file name without ".orvo"
    QDateTime modified;
    qint64 size = 0;
};
// The plain files of the folder that match "*.autosave.orvo", newest first.
QList<Copy> listCopies(const QString &folder);

// The once-per-process recovery offer.
bool offerMade();
void setOfferMade();

} // namespace autosave
} // namespace vestra
