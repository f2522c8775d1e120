/*
 * Turns a model, or a loose list of objects, into XML through a QDomDocument. writeFile and
 * writeBuffer both build the full document with createDoc, while serializeObjects builds a smaller
 * one of data and objects only. The node methods append elements to the parent they are given, and
 * the attribute methods add groups that several object kinds share. A folder travels down with the
 * calls, so that file names are written relative to where the XML will lie.
 */
#include "model/XmlLabelCreator.h"

#include "merge/Factory.h"
#include "merge/Merge.h"
#include "merge/None.h"
#include "model/DataCache.h"
#include "model/FileUtil.h"
#include "model/Model.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelBoxObject.h"
#include "model/ModelEllipseObject.h"
#include "model/ModelImageObject.h"
#include "model/ModelLineObject.h"
#include "model/ModelTextObject.h"
#include "model/PictureBudget.h"
#include "model/Variable.h"
#include "model/Variables.h"
#include "model/XmlTemplateCreator.h"
#include "model/XmlUtil.h"

#include <QBuffer>
#include <QDebug>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

namespace vestra::model {

namespace {

// Blanks per nesting level in the XML text; shared by all three outputs.
const int indent = 2;

// A file name as the document holds it, written relative to dir when it lies there.
// Names relative to the document's own folder are first made absolute when dir is
// another folder, so that they keep pointing at the same file.
QString relativeName(const Model *model, const QDir &dir, const QString &name)
{
    // Without a model, relative names count from the current folder. With the model in /a and dir
    // /a/sub, the name sub/x.png becomes /a/sub/x.png before it is made relative to dir.
    const QDir modelDir = model ? model->dir() : QDir(QDir::currentPath());
    if (QDir::cleanPath(modelDir.absolutePath()) == QDir::cleanPath(dir.absolutePath())
        || name.isEmpty())
        return FileUtil::makeRelativeIfInDir(dir, name);
    QString absolute = name;
    if (QDir::isRelativePath(name))
        absolute = QDir::cleanPath(modelDir.absoluteFilePath(name));
    return FileUtil::makeRelativeIfInDir(dir, absolute);
}

// The element must come from the parent's own document. The returned handle shares the node in the
// tree, so attributes set on it later appear there.
QDomElement appendElement(QDomElement &parent, const QString &tag)
{
    QDomElement node = parent.ownerDocument().createElement(tag);
    parent.appendChild(node);
    return node;
}

void appendDeclaration(QDomDocument &doc)
{
    // No encoding is named: toByteArray gives UTF-8, which is what XML readers assume when the
    // declaration is silent.
    doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"),
                                                    QStringLiteral("version=\"1.0\"")));
}

// Cuts text at every kind of line break it may hold. Empty text still gives one empty paragraph,
// and blank lines are kept as empty ones.
QStringList paragraphs(const QString &text)
{
    QString normalized = text;
    // Pairs go first; otherwise the next step would make two breaks of each. "a\r\nb\rc" gives a,
    // b and c.
    normalized.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normalized.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    normalized.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
    return normalized.split(QLatin1Char('\n'));
}

} // namespace

// Saves the model and, only when the file is in place, gives it the new name and clears its
// modified state. On failure the model is untouched and errorText, when given, receives the
// reason. The model must not be null.
bool XmlLabelCreator::writeFile(Model *model, const QString &fileName, QString *errorText)
{
    // QSaveFile writes to a temporary file and replaces the target at commit, so a failed save
    // leaves the old file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qWarning() << "Error: Cannot write file " << fileName << ": " << file.errorString();
        if (errorText)
            *errorText = file.errorString();
        return false;
    }

    QDomDocument doc;
    // Uses the folder of the target, not of the model, which may still belong to another place
    // when saving under a new name. This runs before setFileName, because relativeName needs the
    // old folder to resolve relative names.
    createDoc(doc, model, QFileInfo(fileName).absoluteDir());
    const QByteArray bytes = doc.toByteArray(indent);
    QString writeError;
    if (file.write(bytes) != bytes.size()) {
        // Taken before cancelWriting, so that the caller hears of the write failure and not of the
        // cancelled commit that follows from it.
        writeError = file.errorString();
        file.cancelWriting();
    }
    // After cancelWriting, commit returns false, so a short write ends in this branch too.
    if (!file.commit()) {
        qWarning() << "Error: Cannot write file " << fileName << ": " << file.errorString();
        if (errorText)
            *errorText = writeError.isEmpty() ? file.errorString() : writeError;
        return false;
    }

    const QFileInfo info(fileName);
    // canonicalFilePath gives an empty string for a missing file, which must not become the
    // model's name.
    if (!info.exists()) {
        qWarning() << "Error:" << fileName << "does not exist after writing!";
        if (errorText)
            *errorText = QStringLiteral("The file does not exist after writing.");
        return false;
    }
    model->setFileName(info.canonicalFilePath());
    model->clearModified();
    return true;
}

// Gives the same document as a save into the model's own folder, but leaves the model's name and
// modified state alone. Earlier contents of the buffer are replaced.
void XmlLabelCreator::writeBuffer(const Model *model, QByteArray &buffer)
{
    QDomDocument doc;
    createDoc(doc, model);
    buffer = doc.toByteArray(indent);
}

// Makes XML for some objects without the rest of the document: no template, merge or variables.
// The model may be null; names then count from the current folder.
QByteArray XmlLabelCreator::serializeObjects(const QList<ModelObject *> &objects,
                                             const Model *model)
{
    QDomDocument doc;
    appendDeclaration(doc);
    QDomElement root = doc.createElement(QStringLiteral("Vestra-objects"));
    XmlUtil::setStringAttr(root, QStringLiteral("version"), QStringLiteral("4.0"));
    doc.appendChild(root);
    const QDir dir = model ? model->dir() : QDir(QDir::currentPath());
    // Data stands before the objects here, while createDoc puts it last. Only pictures used by the
    // given objects are included.
    createDataNode(root, model, objects, dir);
    // The objects carry no rotation of the label with them, so the flag is written as false.
    createObjectsNode(root, model, objects, false, dir);
    return doc.toByteArray(indent);
}

void XmlLabelCreator::createDoc(QDomDocument &doc, const Model *model)
{
    createDoc(doc, model, model->dir());
}

// Fixes the order of the document's sections. Objects, merge source and data get the same dir, so
// that a file named in several places is written the same way in each. Groups, merge and variables
// may add nothing when empty; the zones, objects and data elements are written even then.
void XmlLabelCreator::createDoc(QDomDocument &doc, const Model *model, const QDir &dir)
{
    appendDeclaration(doc);
    QDomElement root = doc.createElement(QStringLiteral("Vestra-document"));
    XmlUtil::setStringAttr(root, QStringLiteral("version"), QStringLiteral("4.0"));
    doc.appendChild(root);

    // A document read without a template keeps none: a Template element with
    // no brand or part would make the saved file unreadable.
    if (!model->tmplate().isNull())
        XmlTemplateCreator().createTemplateNode(root, model->tmplate());
    createPrepressZonesNode(root, model);
    createObjectsNode(root, model, model->objectList(), model->rotate(), dir);
    createGroupNamesNode(root, model);
    createMergeNode(root, model, dir);
    createVariablesNode(root, model);
    createDataNode(root, model, model->objectList(), dir);
}

// Lengths are written by the XmlUtil helper together with the other length attributes of the
// document, so all share one format.
void XmlLabelCreator::createPrepressZonesNode(QDomElement &parent, const Model *model)
{
    QDomElement node = appendElement(parent, QStringLiteral("PrepressZones"));
    XmlUtil::setLengthAttr(node, QStringLiteral("bleed"), model->prepressBleed());
    XmlUtil::setLengthAttr(node, QStringLiteral("margin"), model->prepressMargin());
    XmlUtil::setLengthAttr(node, QStringLiteral("safety"), model->prepressSafety());
}

void XmlLabelCreator::createObjectsNode(QDomElement &parent, const Model *model,
                                        const QList<ModelObject *> &objects, bool rotate)
{
    createObjectsNode(parent, model, objects, rotate,
                      model ? model->dir() : QDir(QDir::currentPath()));
}

// Writes the objects in list order. A null model is allowed, since it serves only to resolve image
// names.
void XmlLabelCreator::createObjectsNode(QDomElement &parent, const Model *model,
                                        const QList<ModelObject *> &objects, bool rotate,
                                        const QDir &dir)
{
    QDomElement node = appendElement(parent, QStringLiteral("Objects"));
    XmlUtil::setStringAttr(node, QStringLiteral("id"), QStringLiteral("0"));
    XmlUtil::setBoolAttr(node, QStringLiteral("rotate"), rotate);

    for (const ModelObject *object : objects) {
        // The first matching class decides the element. A new object class needs its own branch
        // here, since an object that matches none is passed over without a message.
        if (auto *box = qobject_cast<const ModelBoxObject *>(object))
            createObjectBoxNode(node, box);
        else if (auto *ellipse = qobject_cast<const ModelEllipseObject *>(object))
            createObjectEllipseNode(node, ellipse);
        else if (auto *line = qobject_cast<const ModelLineObject *>(object))
            createObjectLineNode(node, line);
        else if (auto *image = qobject_cast<const ModelImageObject *>(object))
            createObjectImageNode(node, image, model, dir);
        else if (auto *barcode = qobject_cast<const ModelBarcodeObject *>(object))
            createObjectBarcodeNode(node, barcode);
        else if (auto *text = qobject_cast<const ModelTextObject *>(object))
            createObjectTextNode(node, text);
    }
}

// A box has all the shared groups: position, size, line, fill, matrix, shadow and white ink. The
// ellipse writes the same set under another tag.
void XmlLabelCreator::createObjectBoxNode(QDomElement &parent, const ModelBoxObject *object)
{
    QDomElement node = appendElement(parent, QStringLiteral("Object-box"));
    createPositionAttrs(node, object);
    createSizeAttrs(node, object);
    createLineAttrs(node, object);
    createFillAttrs(node, object);
    createAffineAttrs(node, object);
    createShadowAttrs(node, object);
    createWhiteInkAttrs(node, object);
}

void XmlLabelCreator::createObjectEllipseNode(QDomElement &parent,
                                              const ModelEllipseObject *object)
{
    QDomElement node = appendElement(parent, QStringLiteral("Object-ellipse"));
    createPositionAttrs(node, object);
    createSizeAttrs(node, object);
    createLineAttrs(node, object);
    createFillAttrs(node, object);
    createAffineAttrs(node, object);
    createShadowAttrs(node, object);
    createWhiteInkAttrs(node, object);
}

void XmlLabelCreator::createObjectLineNode(QDomElement &parent, const ModelLineObject *object)
{
    QDomElement node = appendElement(parent, QStringLiteral("Object-line"));
    createPositionAttrs(node, object);
    // A line stores its extent as dx and dy, taken from w and h, in place of a size.
    XmlUtil::setLengthAttr(node, QStringLiteral("dx"), object->w());
    XmlUtil::setLengthAttr(node, QStringLiteral("dy"), object->h());
    createLineAttrs(node, object);
    createAffineAttrs(node, object);
    createShadowAttrs(node, object);
    createWhiteInkAttrs(node, object);
    // These three normally come from createSizeAttrs, which a line does not call, so they are
    // repeated here; a flag added there for all objects belongs here as well.
    XmlUtil::setBoolAttr(node, QStringLiteral("locked"), object->isLocked());
    XmlUtil::setBoolAttr(node, QStringLiteral("visible"), object->isVisible());
    XmlUtil::setIntAttr(node, QStringLiteral("group_id"), object->groupId());
}

void XmlLabelCreator::createObjectImageNode(QDomElement &parent, const ModelImageObject *object,
                                            const Model *model)
{
    createObjectImageNode(parent, object, model,
                          model ? model->dir() : QDir(QDir::currentPath()));
}

// Writes the reference to the picture only; its contents go into the Data element through
// createDataNode.
void XmlLabelCreator::createObjectImageNode(QDomElement &parent, const ModelImageObject *object,
                                            const Model *model, const QDir &dir)
{
    QDomElement node = appendElement(parent, QStringLiteral("Object-image"));
    createPositionAttrs(node, object);
    createSizeAttrs(node, object);
    const TextNode filename = object->filenameNode();
    // The two attributes exclude each other: a merge field's name goes to src_field unchanged, as
    // it is no path, while a fixed file name goes to src.
    if (filename.isField())
        XmlUtil::setStringAttr(node, QStringLiteral("src_field"), filename.data());
    else
        XmlUtil::setStringAttr(node, QStringLiteral("src"),
                               relativeName(model, dir, filename.data()));
    createAffineAttrs(node, object);
    createShadowAttrs(node, object);
    createWhiteInkAttrs(node, object);
}

void XmlLabelCreator::createObjectBarcodeNode(QDomElement &parent,
                                              const ModelBarcodeObject *object)
{
    QDomElement node = appendElement(parent, QStringLiteral("Object-barcode"));
    createPositionAttrs(node, object);
    createSizeAttrs(node, object);
    // The style is stored as two ids, since a style id is written together with the backend it
    // belongs to.
    const barcode::Style style = object->bcStyle();
    XmlUtil::setStringAttr(node, QStringLiteral("backend"), style.backendId());
    XmlUtil::setStringAttr(node, QStringLiteral("style"), style.id());
    XmlUtil::setBoolAttr(node, QStringLiteral("text"), object->bcTextFlag());
    XmlUtil::setBoolAttr(node, QStringLiteral("checksum"), object->bcChecksumFlag());
    XmlUtil::setBoolAttr(node, QStringLiteral("quiet_zone"), object->bcQuietZoneFlag());
    XmlUtil::setColorNodeAttr(node, QStringLiteral("color"), object->bcColorNode());
    XmlUtil::setStringAttr(node, QStringLiteral("data"), object->bcData());
    createAffineAttrs(node, object);
    // No shadow, line or fill attributes are written for a barcode; its one color is set above.
    createWhiteInkAttrs(node, object);
}

// Writes the font and layout as attributes and the text itself as p children, one for each
// paragraph, so line breaks do not depend on how XML treats white space.
void XmlLabelCreator::createObjectTextNode(QDomElement &parent, const ModelTextObject *object)
{
    QDomElement node = appendElement(parent, QStringLiteral("Object-text"));
    createPositionAttrs(node, object);
    createSizeAttrs(node, object);
    XmlUtil::setColorNodeAttr(node, QStringLiteral("color"), object->textColorNode());
    XmlUtil::setStringAttr(node, QStringLiteral("font_family"), object->fontFamily());
    XmlUtil::setDoubleAttr(node, QStringLiteral("font_size"), object->fontSize());
    XmlUtil::setWeightAttr(node, QStringLiteral("font_weight"), object->fontWeight());
    XmlUtil::setBoolAttr(node, QStringLiteral("font_italic"), object->fontItalicFlag());
    XmlUtil::setBoolAttr(node, QStringLiteral("font_underline"), object->fontUnderlineFlag());
    XmlUtil::setAlignmentAttr(node, QStringLiteral("align"), object->textHAlign());
    XmlUtil::setAlignmentAttr(node, QStringLiteral("valign"), object->textVAlign());
    XmlUtil::setWrapModeAttr(node, QStringLiteral("wrap"), object->textWrapMode());
    XmlUtil::setDoubleAttr(node, QStringLiteral("line_spacing"), object->textLineSpacing());
    XmlUtil::setBoolAttr(node, QStringLiteral("auto_shrink"), object->textAutoShrink());
    createAffineAttrs(node, object);
    createShadowAttrs(node, object);
    createWhiteInkAttrs(node, object);

    // Text "a\n\nb" gives three p elements, the middle one empty; empty text gives a single empty
    // one.
    for (const QString &block : paragraphs(object->text()))
        createPNode(node, block);
}

// A text node escapes characters such as < and & on output, so any label text can be stored.
void XmlLabelCreator::createPNode(QDomElement &parent, const QString &blockText)
{
    QDomElement node = appendElement(parent, QStringLiteral("p"));
    node.appendChild(parent.ownerDocument().createTextNode(blockText));
}

// Writes the names given to object groups, and no element at all when no usable name is left.
void XmlLabelCreator::createGroupNamesNode(QDomElement &parent, const Model *model)
{
    const QHash<int, QString> &names = model->groupDisplayNames();
    if (names.isEmpty())
        return;
    QDomElement node = appendElement(parent, QStringLiteral("GroupNames"));
    QList<int> ids = names.keys();
    // QHash has no fixed order; sorting makes equal models give equal files.
    std::sort(ids.begin(), ids.end());
    bool any = false;
    for (int id : ids) {
        const QString name = model->groupDisplayName(id).trimmed();
        // Only positive ids with a name that is not blank are kept. From 3 "B", 1 " A " and 0 "x",
        // the result is 1 "A" and then 3 "B".
        if (id <= 0 || name.isEmpty())
            continue;
        QDomElement child = appendElement(node, QStringLiteral("GroupName"));
        XmlUtil::setIntAttr(child, QStringLiteral("id"), id);
        XmlUtil::setStringAttr(child, QStringLiteral("name"), name);
        any = true;
    }
    // The element was added before the names were checked, so it is taken out again when all were
    // skipped.
    if (!any)
        parent.removeChild(node);
}

void XmlLabelCreator::createMergeNode(QDomElement &parent, const Model *model)
{
    createMergeNode(parent, model, model->dir());
}

// Three cases: a kept source of unavailable type, no source at all, which writes nothing, and a
// live source.
void XmlLabelCreator::createMergeNode(QDomElement &parent, const Model *model, const QDir &dir)
{
    const merge::Merge *source = model->merge();
    // A live source wins over the kept one: the stored type is used only while the model has no
    // source or a None.
    if ((!source || qobject_cast<const merge::None *>(source)) && !model->unavailableMergeType().isEmpty()) {
        // A source no installed plugin reads is kept as the file stored it.
        QDomElement node = appendElement(parent, QStringLiteral("Merge"));
        XmlUtil::setStringAttr(node, QStringLiteral("type"), model->unavailableMergeType());
        if (!model->unavailableMergeSource().isEmpty())
            XmlUtil::setStringAttr(node, QStringLiteral("src"),
                                   relativeName(model, dir, model->unavailableMergeSource()));
        return;
    }
    if (!source || qobject_cast<const merge::None *>(source))
        return;
    QDomElement node = appendElement(parent, QStringLiteral("Merge"));
    XmlUtil::setStringAttr(node, QStringLiteral("type"), source->id());
    // Only file-based sources have a path to store; for the others the type alone is written.
    if (merge::Factory::idToType(source->id()) == merge::Factory::FILE)
        XmlUtil::setStringAttr(node, QStringLiteral("src"),
                               relativeName(model, dir, source->source()));
}

// Iterates the map by ascending name, so the output order does not depend on the order in which
// variables were added.
void XmlLabelCreator::createVariablesNode(QDomElement &parent, const Model *model)
{
    const Variables *variables = model->constVariables();
    if (variables->isEmpty())
        return;
    QDomElement node = appendElement(parent, QStringLiteral("Variables"));
    for (auto it = variables->constBegin(); it != variables->constEnd(); ++it)
        createVariableNode(node, it.value());
}

// Stores the definition only. The current count is left out, so a document read back starts from
// the initial value.
void XmlLabelCreator::createVariableNode(QDomElement &parent, const Variable &variable)
{
    QDomElement node = appendElement(parent, QStringLiteral("Variable"));
    XmlUtil::setStringAttr(node, QStringLiteral("type"), Variable::typeToIdString(variable.type()));
    XmlUtil::setStringAttr(node, QStringLiteral("name"), variable.name());
    XmlUtil::setStringAttr(node, QStringLiteral("initialValue"), variable.initialValue());
    // String and color variables never count, so increment and step would mean nothing for them.
    // An integer that never increments gets increment "never" and no stepSize; one set to per_item
    // gets both.
    if (variable.type() == Variable::Integer || variable.type() == Variable::FloatingPoint) {
        XmlUtil::setStringAttr(node, QStringLiteral("increment"),
                               Variable::incrementToIdString(variable.increment()));
        if (variable.increment() != Variable::Increment::Never)
            XmlUtil::setStringAttr(node, QStringLiteral("stepSize"), variable.stepSize());
    }
}

void XmlLabelCreator::createDataNode(QDomElement &parent, const Model *model,
                                     const QList<ModelObject *> &objects)
{
    createDataNode(parent, model, objects, model ? model->dir() : QDir(QDir::currentPath()));
}

// Embeds the pictures used by the given objects, PNG files first and SVG files after them, each
// under a name relative to dir.
void XmlLabelCreator::createDataNode(QDomElement &parent, const Model *model,
                                     const QList<ModelObject *> &objects, const QDir &dir)
{
    QDomElement node = appendElement(parent, QStringLiteral("Data"));
    const DataCache cache(objects);
    for (const QString &name : cache.pngNames())
        createPngFileNode(node, relativeName(model, dir, name), cache.getImage(name),
                          cache.getPng(name));
    for (const QString &name : cache.svgNames())
        createSvgFileNode(node, relativeName(model, dir, name), cache.getSvg(name));
}

void XmlLabelCreator::createPngFileNode(QDomElement &parent, const QString &name,
                                        const QImage &image)
{
    // The empty byte array makes the other overload encode the image itself.
    createPngFileNode(parent, name, image, QByteArray());
}

void XmlLabelCreator::createPngFileNode(QDomElement &parent, const QString &name,
                                        const QImage &image, const QByteArray &png)
{
    QDomElement node = appendElement(parent, QStringLiteral("File"));
    XmlUtil::setStringAttr(node, QStringLiteral("name"), name);
    XmlUtil::setStringAttr(node, QStringLiteral("mimetype"), QStringLiteral("image/png"));
    XmlUtil::setStringAttr(node, QStringLiteral("encoding"), QStringLiteral("base64"));
    QByteArray bytes = png;
    // PNG bytes at hand are written as they are, which spares a new compression; only without them
    // is the image encoded.
    if (bytes.isEmpty()) {
        // The buffer writes straight into bytes and ends with this block, before bytes is read
        // below.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    // Read back while the picture is held (a paste), the bytes share it.
    PictureBudget::rememberEncoding(bytes, image);
    // Base64 is plain ASCII, so fromLatin1 converts it without loss.
    node.appendChild(
        parent.ownerDocument().createTextNode(QString::fromLatin1(bytes.toBase64())));
}

// SVG is text already, so it is embedded readable and not as base64. CDATA spares escaping its
// tags, and the encoding attribute tells a reader which of the two forms it has.
void XmlLabelCreator::createSvgFileNode(QDomElement &parent, const QString &name,
                                        const QByteArray &svg)
{
    QDomElement node = appendElement(parent, QStringLiteral("File"));
    XmlUtil::setStringAttr(node, QStringLiteral("name"), name);
    XmlUtil::setStringAttr(node, QStringLiteral("mimetype"), QStringLiteral("image/svg+xml"));
    XmlUtil::setStringAttr(node, QStringLiteral("encoding"), QStringLiteral("cdata"));
    node.appendChild(parent.ownerDocument().createCDATASection(QString::fromUtf8(svg)));
}

void XmlLabelCreator::createPositionAttrs(QDomElement &node, const ModelObject *object)
{
    XmlUtil::setLengthAttr(node, QStringLiteral("x"), object->x0());
    XmlUtil::setLengthAttr(node, QStringLiteral("y"), object->y0());
}

// Besides the size, this writes the lock, visibility and group attributes, so object kinds that
// call it need not write them again.
void XmlLabelCreator::createSizeAttrs(QDomElement &node, const ModelObject *object)
{
    XmlUtil::setLengthAttr(node, QStringLiteral("w"), object->w());
    XmlUtil::setLengthAttr(node, QStringLiteral("h"), object->h());
    XmlUtil::setBoolAttr(node, QStringLiteral("lock_aspect_ratio"), object->lockAspectRatio());
    XmlUtil::setBoolAttr(node, QStringLiteral("locked"), object->isLocked());
    XmlUtil::setBoolAttr(node, QStringLiteral("visible"), object->isVisible());
    XmlUtil::setIntAttr(node, QStringLiteral("group_id"), object->groupId());
}

void XmlLabelCreator::createLineAttrs(QDomElement &node, const ModelObject *object)
{
    // Color nodes, here and in the fill and shadow, go through setColorNodeAttr and not as plain
    // colors, so the node reaches the helper whole.
    XmlUtil::setLengthAttr(node, QStringLiteral("line_width"), object->lineWidth());
    XmlUtil::setColorNodeAttr(node, QStringLiteral("line_color"), object->lineColorNode());
}

void XmlLabelCreator::createFillAttrs(QDomElement &node, const ModelObject *object)
{
    XmlUtil::setColorNodeAttr(node, QStringLiteral("fill_color"), object->fillColorNode());
}

// Stores the six affine parts of the matrix; the projective ones are not written. A point maps to
// x' = a0*x + a2*y + a4 and y' = a1*x + a3*y + a5, so the order of a1 and a2 matters. The identity
// is 1, 0, 0, 1, 0, 0, and a shift by 5 and 7 changes a4 and a5 alone.
void XmlLabelCreator::createAffineAttrs(QDomElement &node, const ModelObject *object)
{
    const QTransform &m = object->matrix();
    XmlUtil::setDoubleAttr(node, QStringLiteral("a0"), m.m11());
    XmlUtil::setDoubleAttr(node, QStringLiteral("a1"), m.m12());
    XmlUtil::setDoubleAttr(node, QStringLiteral("a2"), m.m21());
    XmlUtil::setDoubleAttr(node, QStringLiteral("a3"), m.m22());
    XmlUtil::setDoubleAttr(node, QStringLiteral("a4"), m.dx());
    XmlUtil::setDoubleAttr(node, QStringLiteral("a5"), m.dy());
}

// Offsets, color and opacity are written even when the shadow is off, so they are still there when
// it is switched on again.
void XmlLabelCreator::createShadowAttrs(QDomElement &node, const ModelObject *object)
{
    XmlUtil::setBoolAttr(node, QStringLiteral("shadow"), object->shadow());
    XmlUtil::setLengthAttr(node, QStringLiteral("shadow_x"), object->shadowX());
    XmlUtil::setLengthAttr(node, QStringLiteral("shadow_y"), object->shadowY());
    XmlUtil::setColorNodeAttr(node, QStringLiteral("shadow_color"), object->shadowColorNode());
    XmlUtil::setDoubleAttr(node, QStringLiteral("shadow_opacity"), object->shadowOpacity());
}

// Writes all fields of WhiteInkSettings, defaults included; a field added to the struct needs an
// attribute here to survive saving.
void XmlLabelCreator::createWhiteInkAttrs(QDomElement &node, const ModelObject *object)
{
    const WhiteInkSettings white = object->whiteInkSettings();
    XmlUtil::setBoolAttr(node, QStringLiteral("white_print_cmyk"), white.printInCmyk);
    XmlUtil::setBoolAttr(node, QStringLiteral("white_print_white"), white.printInWhite);
    XmlUtil::setBoolAttr(node, QStringLiteral("white_mask"), white.useAsWhiteMask);
    XmlUtil::setBoolAttr(node, QStringLiteral("white_underprint"), white.generateUnderprint);
    XmlUtil::setBoolAttr(node, QStringLiteral("white_exclude_underprint"),
                         white.excludeUnderprint);
    XmlUtil::setDoubleAttr(node, QStringLiteral("white_density"), white.densityPercent);
    XmlUtil::setLengthAttr(node, QStringLiteral("white_spread"), white.spread);
    XmlUtil::setLengthAttr(node, QStringLiteral("white_choke"), white.choke);
}

} // namespace vestra::model
