#pragma once

#include <QByteArray>
#include <QDomElement>
#include <QList>
#include <QString>

namespace vestra::model {

class DataCache;
class Model;
class ModelObject;

// Reads project files and clipboard object streams.
class XmlLabelParser
{
public:
    XmlLabelParser() = delete;

    // Project files above this size are not read.
    static constexpr qint64 MAX_FILE_BYTES = qint64(128) << 20;
    // Elements nested deeper than this are refused before the document is built.
    static constexpr int MAX_DEPTH = 256;

    // A new document owned by the caller, or null after a warning.
    static Model *readFile(const QString &fileName);
    static Model *readBuffer(const QByteArray &buffer);
    // New objects owned by the caller, added to no document; empty on failure.
    static QList<ModelObject *> deserializeObjects(const QByteArray &buffer, const Model *model);

    static Model *parseRootNode(const QDomElement &node, const QString &fileName);

    static QList<ModelObject *> parseObjectsNode(const QDomElement &node, const Model *model,
                                                 DataCache &data);
    static ModelObject *parseObjectBoxNode(const QDomElement &node);
    static ModelObject *parseObjectEllipseNode(const QDomElement &node);
    static ModelObject *parseObjectLineNode(const QDomElement &node);
    static ModelObject *parseObjectImageNode(const QDomElement &node, const Model *model,
                                             DataCache &data);
    static ModelObject *parseObjectBarcodeNode(const QDomElement &node);
    static ModelObject *parseObjectTextNode(const QDomElement &node);
    static bool parseRotateAttr(const QDomElement &node);
    static void parseWhiteInkAttrs(const QDomElement &node, ModelObject *object);
    static void parseMergeNode(const QDomElement &node, Model *model);
    static void parseGroupNamesNode(const QDomElement &node, Model *model);
    static void parsePrepressZonesNode(const QDomElement &node, Model *model);
    static void parseVariablesNode(const QDomElement &node, Model *model);
    static void parseVariableNode(const QDomElement &node, Model *model);
    static void parseDataNode(const QDomElement &node, const Model *model, DataCache &data);
    static void parseFileNode(const QDomElement &node, const Model *model, DataCache &data);
    static QString parsePNode(const QDomElement &node);
};

} // namespace vestra::model
