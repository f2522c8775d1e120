#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QString>

namespace vestra::model {

// Template, paper, category and vendor files above this size are not read.
inline constexpr qint64 MAX_XML_FILE_BYTES = qint64(64) << 20;
// Elements nested deeper than this are refused before a document is built.
inline constexpr int MAX_XML_DEPTH = 256;

// Whether elements nest no deeper than `maxDepth`; otherwise where they
// first do. A syntax error is left to the parser proper.
bool xmlNestingWithinLimit(const QByteArray &buffer, int maxDepth, int &line, int &column);

// Reads and parses a whole XML file without namespace processing. Only a
// regular file of at most MAX_XML_FILE_BYTES nesting at most MAX_XML_DEPTH
// levels is parsed: a FIFO, a device, a huge or a too deeply nested file is
// refused without blocking. Logs the reason, naming the file, and returns
// false when the file cannot be read or is not well formed.
bool readXmlFile(const QString &fileName, QDomDocument &doc);

// Writes the document as UTF-8 with an indent of one blank, through a
// temporary file that replaces the target only when all was written; a link
// at the target's name is replaced, never written through. Logs the reason
// and returns false on failure; the target is then unchanged.
bool writeXmlFile(const QDomDocument &doc, const QString &fileName);

} // namespace vestra::model
