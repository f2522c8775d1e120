/*
 * Loads paper sizes from an XML file: readFile checks the name of the root element, parseRootNode
 * walks its children, and parsePaperSizeNode turns one element into a Paper by way of the typed
 * attribute readers in XmlUtil.
 */
#include "model/XmlPaperParser.h"

#include "model/XmlFile.h"
#include "model/XmlUtil.h"

#include <QDebug>

namespace vestra::model {

// An unreadable file and a wrong root element both give an empty list, the same result as a file
// that holds no papers.
QList<Paper> XmlPaperParser::readFile(const QString &fileName)
{
    QDomDocument doc;
    if (!readXmlFile(fileName, doc))
        return {};
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("Vestra-paper-sizes")) {
        qWarning() << "Error: Not a Vestra-paper-sizes file.";
        return {};
    }
    return parseRootNode(root);
}

QList<Paper> XmlPaperParser::parseRootNode(const QDomElement &node)
{
    QList<Paper> papers;
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement() && child.toElement().tagName() == QLatin1String("Paper-size"))
            papers.append(parsePaperSizeNode(child.toElement()));
        else if (!child.isComment())
            qWarning() << "Warning: bad element: " << child.toElement().tagName() << ", Ignored.";
    }
    return papers;
}

Paper XmlPaperParser::parsePaperSizeNode(const QDomElement &node)
{
    const QString id = XmlUtil::getStringAttr(node, "id", QString());
    const QString name = XmlUtil::getI18nAttr(node, "name", QString());
    const Distance width = XmlUtil::getLengthAttr(node, "width", Distance());
    const Distance height = XmlUtil::getLengthAttr(node, "height", Distance());
    const QString pwgClass = XmlUtil::getStringAttr(node, "pwg_class", "iso");
    const QString typeText = XmlUtil::getStringAttr(node, "type", "sheet");

    // SHEET covers the word "sheet", a missing attribute and a word that is not known, so a
    // misspelt type costs a warning and not the paper.
    Paper::Type type = Paper::SHEET;
    if (typeText == QLatin1String("envelope"))
        type = Paper::ENVELOPE;
    else if (typeText != QLatin1String("sheet"))
        qWarning() << "Warning: unknown paper type: " << typeText << ".";

    return Paper(id, name, width, height, pwgClass, type);
}

} // namespace vestra::model
