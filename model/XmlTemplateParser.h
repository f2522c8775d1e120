#pragma once

#include "model/Template.h"

#include <QDomElement>
#include <QList>

namespace vestra::model {

class Frame;

// Reads template files (root "Vestra-templates") and single "Template"
// elements of project files.
class XmlTemplateParser
{
public:
    enum Pass { PASS_BASE = 0, PASS_EQUIV = 1 };

    // The templates of the file without "equiv", in document order.
    QList<Template> readFile(const QString &fileName);
    // The templates of the file with "equiv", in document order.
    QList<Template> readEquivsFromFile(const QString &fileName);

    // Reads a file and returns its "Vestra-templates" root element; a null
    // element, after a warning, when the file cannot be read or is no
    // template file. The document keeps the element alive.
    QDomElement readRootNode(const QString &fileName, QDomDocument &doc);

    // A null template when it cannot be built.
    Template parseTemplateNode(const QDomElement &node, const QString &fileName);
    QList<Template> parseRootNode(const QDomElement &node, const QString &fileName, Pass pass);
    void parseMetaNode(const QDomElement &node, Template &tmplate);

    void parseLabelRectangleNode(const QDomElement &node, Template &tmplate);
    void parseLabelEllipseNode(const QDomElement &node, Template &tmplate);
    void parseLabelRoundNode(const QDomElement &node, Template &tmplate);
    void parseLabelCdNode(const QDomElement &node, Template &tmplate);
    void parseLabelPathNode(const QDomElement &node, Template &tmplate);
    void parseLabelContinuousNode(const QDomElement &node, Template &tmplate);
    void parseLabelNodeCommon(const QDomElement &node, Frame &frame);

    void parseLayoutNode(const QDomElement &node, Frame &frame);
    void parseMarkupMarginNode(const QDomElement &node, Frame &frame);
    void parseMarkupLineNode(const QDomElement &node, Frame &frame);
    void parseMarkupCircleNode(const QDomElement &node, Frame &frame);
    void parseMarkupRectNode(const QDomElement &node, Frame &frame);
    void parseMarkupEllipseNode(const QDomElement &node, Frame &frame);

private:
    QList<Template> readFileForPass(const QString &fileName, Pass pass);
};

} // namespace vestra::model
