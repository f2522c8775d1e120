/*
 * Reads a category list from an XML file: readFile loads and checks the document, parseRootNode
 * walks the root's children and parseCategoryNode turns each matching one into a Category.
 * Problems are logged and never thrown.
 */
#include "model/XmlCategoryParser.h"

#include "model/XmlFile.h"
#include "model/XmlUtil.h"

#include <QDebug>

namespace vestra::model {

QList<Category> XmlCategoryParser::readFile(const QString &fileName)
{
    QDomDocument doc;
    // The reason is already logged by readXmlFile. An unreadable file, a wrong root and a file
    // without categories all give an empty list, so callers cannot tell them apart.
    if (!readXmlFile(fileName, doc))
        return {};
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("Vestra-categories")) {
        qWarning() << "Error: Not a Vestra-categories file.";
        return {};
    }
    return parseRootNode(root);
}

QList<Category> XmlCategoryParser::parseRootNode(const QDomElement &node)
{
    QList<Category> categories;
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement() && child.toElement().tagName() == QLatin1String("Category"))
            categories.append(parseCategoryNode(child.toElement()));
        else if (!child.isComment())
            qWarning() << "Warning: bad element: " << child.toElement().tagName() << ", Ignored.";
    }
    return categories;
}

Category XmlCategoryParser::parseCategoryNode(const QDomElement &node)
{
    return Category(XmlUtil::getStringAttr(node, "id", QString()),
                    XmlUtil::getI18nAttr(node, "name", QString()));
}

} // namespace vestra::model
