#pragma once

#include <QSizeF>
#include <QString>

class QIODevice;

namespace vestra::model {

// Qt's PDF writer writes each page box in whole points (a 100 x 50 mm label
// becomes a 283 x 142 pt page) and places the content from the top of that
// rounded box. Rewrites every such box of the file at `path`, in place and at
// the same length so that the cross-reference table stays valid, to the exact
// sheet size `points`, aligned with the content's top edge. Boxes that are
// not the rounded sheet are left alone. False when the file cannot be read or
// written or holds no box of the sheet's size.
bool setExactPdfPageBoxes(const QString &path, const QSizeF &points);
// The same for a file open for reading and writing.
bool setExactPdfPageBoxes(QIODevice &file, const QSizeF &points);

} // namespace vestra::model
