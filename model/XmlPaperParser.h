/*
 * Turns a paper size file, or elements of one already loaded, into Paper values.
 */
#pragma once

#include "model/Paper.h"

#include <QDomElement>
#include <QList>

namespace vestra::model {

// Reads "paper-sizes.xml".
class XmlPaperParser
{
public:
    QList<Paper> readFile(const QString &fileName);
    QList<Paper> parseRootNode(const QDomElement &node);
    Paper parsePaperSizeNode(const QDomElement &node);
};

} // namespace vestra::model
