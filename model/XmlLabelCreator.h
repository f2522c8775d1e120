#pragma once

#include <QByteArray>
#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QImage>
#include <QList>
#include <QString>

namespace vestra::model {

class Model;
class ModelObject;
class ModelBoxObject;
class ModelEllipseObject;
class ModelLineObject;
class ModelImageObject;
class ModelBarcodeObject;
class ModelTextObject;
class Variable;

// Writes documents as project files and objects as clipboard streams.
class XmlLabelCreator
{
public:
    XmlLabelCreator() = delete;

    // Saves through a temporary file that replaces the target only when every
    // byte was written. On success the document takes the file's canonical
    // path and is no longer modified; on failure both stay as they were.
    // Relative names are made relative to the folder of the file written.
    // On failure *errorText (when given) receives the reason.
    static bool writeFile(Model *model, const QString &fileName, QString *errorText = nullptr);
    static void writeBuffer(const Model *model, QByteArray &buffer);
    static QByteArray serializeObjects(const QList<ModelObject *> &objects, const Model *model);

    static void createDoc(QDomDocument &doc, const Model *model);
    // Same, with file names made relative to dir.
    static void createDoc(QDomDocument &doc, const Model *model, const QDir &dir);

    static void createPrepressZonesNode(QDomElement &parent, const Model *model);
    static void createObjectsNode(QDomElement &parent, const Model *model,
                                  const QList<ModelObject *> &objects, bool rotate);
    static void createObjectsNode(QDomElement &parent, const Model *model,
                                  const QList<ModelObject *> &objects, bool rotate,
                                  const QDir &dir);
    static void createObjectBoxNode(QDomElement &parent, const ModelBoxObject *object);
    static void createObjectEllipseNode(QDomElement &parent, const ModelEllipseObject *object);
    static void createObjectLineNode(QDomElement &parent, const ModelLineObject *object);
    static void createObjectImageNode(QDomElement &parent, const ModelImageObject *object,
                                      const Model *model);
    static void createObjectImageNode(QDomElement &parent, const ModelImageObject *object,
                                      const Model *model, const QDir &dir);
    static void createObjectBarcodeNode(QDomElement &parent, const ModelBarcodeObject *object);
    static void createObjectTextNode(QDomElement &parent, const ModelTextObject *object);
    static void createPNode(QDomElement &parent, const QString &blockText);
    static void createGroupNamesNode(QDomElement &parent, const Model *model);
    static void createMergeNode(QDomElement &parent, const Model *model);
    static void createMergeNode(QDomElement &parent, const Model *model, const QDir &dir);
    static void createVariablesNode(QDomElement &parent, const Model *model);
    static void createVariableNode(QDomElement &parent, const Variable &variable);
    static void createDataNode(QDomElement &parent, const Model *model,
                               const QList<ModelObject *> &objects);
    static void createDataNode(QDomElement &parent, const Model *model,
                               const QList<ModelObject *> &objects, const QDir &dir);
    static void createPngFileNode(QDomElement &parent, const QString &name, const QImage &image);
    // Stores the PNG bytes as they are; the image is encoded only without them.
    static void createPngFileNode(QDomElement &parent, const QString &name, const QImage &image,
                                  const QByteArray &png);
    static void createSvgFileNode(QDomElement &parent, const QString &name,
                                  const QByteArray &svg);

    static void createPositionAttrs(QDomElement &node, const ModelObject *object);
    static void createSizeAttrs(QDomElement &node, const ModelObject *object);
    static void createLineAttrs(QDomElement &node, const ModelObject *object);
    static void createFillAttrs(QDomElement &node, const ModelObject *object);
    static void createAffineAttrs(QDomElement &node, const ModelObject *object);
    static void createShadowAttrs(QDomElement &node, const ModelObject *object);
    static void createWhiteInkAttrs(QDomElement &node, const ModelObject *object);
};

} // namespace vestra::model
