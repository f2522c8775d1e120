/*
 * Turns a vendor XML document into a list of Vendor values in document order. readFile() loads the
 * DOM and checks the root tag, parseRootNode() walks the direct children, and parseVendorNode()
 * builds one entry from attributes.
 */
#include "model/XmlVendorParser.h"

#include "model/XmlFile.h"
#include "model/XmlUtil.h"

#include <QDebug>

namespace vestra::model {

QList<Vendor> XmlVendorParser::readFile(const QString &fileName)
{
    QDomDocument doc;
    // An unreadable file gives an empty list, as does a wrong root below, so callers cannot tell
    // either from a file without vendors.
    if (!readXmlFile(fileName, doc))
        return {};
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("Vestra-vendors")) {
        qWarning() << "Error: Not a Vestra-vendors file.";
        return {};
    }
    return parseRootNode(root);
}

QList<Vendor> XmlVendorParser::parseRootNode(const QDomElement &node)
{
    QList<Vendor> vendors;
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement() && child.toElement().tagName() == QLatin1String("Vendor"))
            vendors.append(parseVendorNode(child.toElement()));
        else if (!child.isComment())
            qWarning() << "Warning: bad element: " << child.toElement().tagName() << ", Ignored.";
    }
    return vendors;
}

Vendor XmlVendorParser::parseVendorNode(const QDomElement &node)
{
    // A missing attribute becomes an empty string, and the vendor is still added.
    return Vendor(XmlUtil::getStringAttr(node, "name", QString()),
                  XmlUtil::getStringAttr(node, "url", QString()));
}

} // namespace vestra::model
