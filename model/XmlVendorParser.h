/*
 * Declares a parser without data members, whose methods go from file to root element to single
 * vendor.
 */
#pragma once

#include "model/Vendor.h"

#include <QDomElement>
#include <QList>

namespace vestra::model {

// Reads "vendors.xml".
class XmlVendorParser
{
public:
    QList<Vendor> readFile(const QString &fileName);
    QList<Vendor> parseRootNode(const QDomElement &node);
    Vendor parseVendorNode(const QDomElement &node);
};

} // namespace vestra::model
