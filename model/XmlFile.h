#pragma once

#include <QDomDocument>
#include <QString>

namespace vestra::model {

// Reads and parses a whole XML file without namespace processing. Logs the
// reason and returns false when the file cannot be read or is not well formed.
bool readXmlFile(const QString &fileName, QDomDocument &doc);

// Writes the document as UTF-8 with an indent of one blank, through a
// temporary file that replaces the target only when all was written. Logs
// the reason and returns false on failure; the target is then unchanged.
bool writeXmlFile(const QDomDocument &doc, const QString &fileName);

} // namespace vestra::model
