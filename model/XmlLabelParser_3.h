#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QTransform>

class QDomElement;

namespace vestra::model {

class DataCache;
class Model;
class ModelObject;

// Reads project files of the earlier format (version other than "4.0") into
// a current document. Stateless; returned documents and objects belong to
// the caller.
class XmlLabelParser_3
{
public:
    // Null when the template cannot be read. The caller sets the file name;
    // `fileName` is accepted for the caller's convenience and not used.
    static Model *parseRootNode(const QDomElement &node, const QString &fileName = QString());

    static QList<ModelObject *> parseObjectsNode(const QDomElement &node, const DataCache &data);
    static ModelObject *parseObjectBoxNode(const QDomElement &node);
    static ModelObject *parseObjectEllipseNode(const QDomElement &node);
    static ModelObject *parseObjectLineNode(const QDomElement &node);
    static ModelObject *parseObjectImageNode(const QDomElement &node, const DataCache &data);
    static ModelObject *parseObjectBarcodeNode(const QDomElement &node);
    static ModelObject *parseObjectTextNode(const QDomElement &node);
    static QTransform parseAffineTransformation(const QDomElement &node);
    static bool parseRotateAttr(const QDomElement &node);
    static void parseMergeNode(const QDomElement &node, Model *model);
    static void parseDataNode(const QDomElement &node, DataCache &data);
    static void parseFileNode(const QDomElement &node, DataCache &data);
    static void parsePixdataNode(const QDomElement &node, DataCache &data);

    static Qt::Alignment getHAlignmentAttr(const QDomElement &node, const QString &name,
                                           Qt::Alignment defaultValue);
    static Qt::Alignment getVAlignmentAttr(const QDomElement &node, const QString &name,
                                           Qt::Alignment defaultValue);
    static QFont::Weight getWeightAttr(const QDomElement &node, const QString &name,
                                       QFont::Weight defaultValue);
};

} // namespace vestra::model
