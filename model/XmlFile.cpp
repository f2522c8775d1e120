/*
 * Loads and saves QDomDocuments with limits on the way in and a temporary file on the way out.
 * Reading goes in three stages, bytes, nesting check and parse, and the first that fails ends it
 * with a logged reason. Writing turns the document into bytes first and then maps each write
 * result to a message.
 */
#include "model/XmlFile.h"

#include "plugins-api/AtomicFiles.h"

#include <QDebug>
#include <QXmlStreamReader>

namespace vestra::model {

bool xmlNestingWithinLimit(const QByteArray &buffer, int maxDepth, int &line, int &column)
{
    // A stream reader keeps no tree and does not recurse by depth, so it can look at nesting that
    // would be costly for a DOM.
    QXmlStreamReader reader(buffer);
    int depth = 0;
    // atEnd is also true after a syntax error, so broken XML ends the loop and returns true;
    // setContent then reports it.
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            // With maxDepth 2, <a><b> passes and a <c> inside b makes depth 3, which is refused.
            // Siblings do not add up, because each end tag takes its level back.
            if (++depth > maxDepth) {
                line = int(reader.lineNumber());
                column = int(reader.columnNumber());
                return false;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    return true;
}

bool readXmlFile(const QString &fileName, QDomDocument &doc)
{
    QByteArray bytes;
    orvo::files::ReadError error = orvo::files::ReadError::None;
    if (!orvo::files::readRegularFile(fileName, MAX_XML_FILE_BYTES, bytes, &error)) {
        qWarning() << "Error: Cannot read file " << fileName << ": "
                   << orvo::files::readErrorText(error, MAX_XML_FILE_BYTES);
        return false;
    }
    int errorLine = 0;
    int errorColumn = 0;
    // Must come before setContent, which builds the whole tree at once.
    if (!xmlNestingWithinLimit(bytes, MAX_XML_DEPTH, errorLine, errorColumn)) {
        qWarning() << "Error: Cannot read file " << fileName << ": "
                   << QStringLiteral("elements are nested deeper than %1 levels (line %2, column %3)")
                          .arg(MAX_XML_DEPTH)
                          .arg(errorLine)
                          .arg(errorColumn);
        return false;
    }
    QString errorMsg;
    if (!doc.setContent(bytes, false, &errorMsg, &errorLine, &errorColumn)) {
        qWarning() << "Error: Parse error at line " << errorLine << "column " << errorColumn
                   << ": " << errorMsg;
        return false;
    }
    return true;
}

bool writeXmlFile(const QDomDocument &doc, const QString &fileName)
{
    // Serialized in full before the target is touched; the line ends are then changed in the
    // bytes, as they are written unaltered.
    QByteArray bytes = doc.toByteArray(1);
#ifdef Q_OS_WIN
    // Line ends follow the platform.
    bytes.replace("\n", "\r\n");
#endif
    switch (orvo::files::writeFileThroughTemporary(fileName, bytes, true)) {
    case orvo::files::WriteResult::Ok:
        return true;
    case orvo::files::WriteResult::OpenFailed:
        qWarning() << "Error: Cannot open file " << fileName << ": "
                   << "no temporary file can be created beside it";
        return false;
    case orvo::files::WriteResult::FinalizeFailed:
        // Something that is no file (a folder) holds the name.
        qWarning() << "Error: Cannot open file " << fileName << ": " << "the name cannot be replaced";
        return false;
    case orvo::files::WriteResult::WriteFailed:
        // Leaves the switch for the shared message below, which also covers a result none of the
        // cases name.
        break;
    }
    qWarning() << "Error: Cannot write file " << fileName << ": " << "the data could not be written";
    return false;
}

} // namespace vestra::model
