#pragma once

// What the user is told about pictures that a document leaves out because,
// decoded, they would need more memory than is left of the picture budget
// that all open documents share.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QWidget;

namespace vestra {

namespace model {
class Model;
}

class PictureWarnings
{
    Q_DECLARE_TR_FUNCTIONS(PictureWarnings)

public:
    // The list of names, one a line, under its heading.
    static QString tooLargeText(const QStringList &names);
    // Why they are left out, with the budget's size.
    static QString tooLargeReason(const model::Model &document);

    // One warning naming the pictures the document refused for their size
    // since the last call (each once); nothing when there were none.
    static void warnTooLarge(QWidget *parent, const model::Model *document, const QString &title);
};

} // namespace vestra
