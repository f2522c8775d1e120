/*
 * Turns project XML back into a document, or a clipboard stream back into a list of objects. The
 * bytes pass a nesting check and the DOM parser, and the root tag then decides whether they are
 * accepted. A project goes on to parseRootNode, which fills a new Model; a clipboard stream yields
 * loose objects for the caller. Both routes read the Data elements before the Objects, because
 * image objects look up their embedded pictures in a DataCache shared by the parse functions and
 * keyed by absolute path. Missing attributes take defaults, and most unexpected content is skipped
 * instead of ending the load. Failure gives a null Model or an empty list.
 */
#include "model/XmlLabelParser.h"

#include "barcode/Backends.h"
#include "merge/Factory.h"
#include "merge/Merge.h"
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
#include "model/XmlFile.h"
#include "model/XmlTemplateParser.h"
#include "model/XmlUtil.h"

#if __has_include("model/XmlLabelParser_3.h")
#include "model/XmlLabelParser_3.h"
// Set only when the legacy header is found at compile time, so the code builds with or without it;
// the version check in parseRootNode depends on it.
#define ORVO_HAVE_LEGACY_READER 1
#endif

#include <QDebug>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <memory>

namespace vestra::model {

namespace {

// Default for each colour attribute read below: shadow, line, fill, text and barcode.
const uint black = 0x000000FF;

// Parses bytes into doc; false after the parse-error warning.
bool parseXml(const QByteArray &buffer, QDomDocument &doc)
{
    QString message;
    int line = 0;
    int column = 0;
    // Depth is measured on the raw bytes, before QDomDocument builds a tree from them, so input
    // nested beyond MAX_DEPTH is refused without creating its nodes. Both checks report through
    // the same line and column variables.
    if (!xmlNestingWithinLimit(buffer, XmlLabelParser::MAX_DEPTH, line, column)) {
        message = QStringLiteral("elements are nested deeper than %1 levels").arg(XmlLabelParser::MAX_DEPTH);
        qWarning() << "Error: Parse error at line " << line << "column " << column << ": "
                   << message;
        return false;
    }
    // The false argument turns namespace processing off, so tag names keep the form they have in
    // the file, prefix included, and the plain string comparisons below rely on that.
    if (!doc.setContent(buffer, false, &message, &line, &column)) {
        qWarning() << "Error: Parse error at line " << line << "column " << column << ": "
                   << message;
        return false;
    }
    return true;
}

// Takes a node and not an element because stray text ends up here too and reports itself as
// "#text". It only warns; the calling loops then go on with the next sibling.
void warnUnexpected(const QString &parent, const QDomNode &child)
{
    qWarning() << "Unexpected" << parent << "child:" << child.nodeName();
}

// a0 to a3 fill the 2x2 part of the matrix row by row, a4 and a5 the translation. The defaults
// form the identity, so an element without these attributes is not transformed, and one with just
// a4="5" is moved by 5 along x.
QTransform parseAffine(const QDomElement &node)
{
    return QTransform(XmlUtil::getDoubleAttr(node, QStringLiteral("a0"), 1.0),
                      XmlUtil::getDoubleAttr(node, QStringLiteral("a1"), 0.0),
                      XmlUtil::getDoubleAttr(node, QStringLiteral("a2"), 0.0),
                      XmlUtil::getDoubleAttr(node, QStringLiteral("a3"), 1.0),
                      XmlUtil::getDoubleAttr(node, QStringLiteral("a4"), 0.0),
                      XmlUtil::getDoubleAttr(node, QStringLiteral("a5"), 0.0));
}

// Shadow values shared by box, ellipse, line, image and text objects; barcodes have none. The
// field order must match the braced list in parseShadow: x and y have the same type, so swapping
// them would compile and exchange the offsets.
struct Shadow
{
    bool state;
    Distance x;
    Distance y;
    double opacity;
    ColorNode color;
};

// Offsets, opacity and colour are read even when the shadow is off, so a disabled shadow keeps its
// settings through a load.
Shadow parseShadow(const QDomElement &node)
{
    return Shadow{XmlUtil::getBoolAttr(node, QStringLiteral("shadow"), false),
                  XmlUtil::getLengthAttr(node, QStringLiteral("shadow_x"), Distance()),
                  XmlUtil::getLengthAttr(node, QStringLiteral("shadow_y"), Distance()),
                  XmlUtil::getDoubleAttr(node, QStringLiteral("shadow_opacity"), 1.0),
                  XmlUtil::getColorNodeAttr(node, QStringLiteral("shadow_color"), black)};
}

// A missing attribute gives a default-constructed Distance, so an object without x or w is still
// built and not rejected.
Distance length(const QDomElement &node, const char *name)
{
    return XmlUtil::getLengthAttr(node, QString::fromLatin1(name), Distance());
}

bool lockAspect(const QDomElement &node)
{
    return XmlUtil::getBoolAttr(node, QStringLiteral("lock_aspect_ratio"), false);
}

// White ink, then lock, visibility and group, common to every object element.
ModelObject *finishObject(const QDomElement &node, ModelObject *object)
{
    // Each object parser ends here and returns the same pointer it passed in, so ownership stays
    // with the caller. A new object type has to go through this step too, or it loses its lock,
    // visibility, group and white ink settings on load.
    XmlLabelParser::parseWhiteInkAttrs(node, object);
    object->setLocked(XmlUtil::getBoolAttr(node, QStringLiteral("locked"), false));
    object->setVisible(XmlUtil::getBoolAttr(node, QStringLiteral("visible"), true));
    // Names are accepted only for ids above 0 in parseGroupNamesNode, so an object with the
    // default of 0 never picks up a name read from there.
    object->setGroupId(XmlUtil::getIntAttr(node, QStringLiteral("group_id"), 0));
    return object;
}

// The folder that picture names are resolved against. Objects can be read without a document, in
// which case the current working directory stands in. Storing and looking up pictures both go
// through here, which keeps their keys equal.
QDir folderOf(const Model *model)
{
    return model ? model->dir() : QDir(QDir::currentPath());
}

} // namespace

// Reads the file, then checks for compression, well-formed XML and the root tag in turn; each
// failure logs a warning and returns null. On success the caller owns the Model.
Model *XmlLabelParser::readFile(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (!info.exists()) {
        qWarning() << fileName << "does not exist!";
        return nullptr;
    }
    // Resolves symbolic links, so names inside a project opened through a link are relative to the
    // real file's folder and not the link's. It must follow the existence check, since a missing
    // file has an empty canonical path.
    const QString path = info.canonicalFilePath();
    // Regular files of bounded size only: a FIFO or a device would block or
    // never end.
    QByteArray bytes;
    FileUtil::ReadError readError = FileUtil::ReadError::None;
    if (!FileUtil::readRegularFile(path, MAX_FILE_BYTES, bytes, &readError)) {
        qWarning() << "Error: Cannot read file" << path << ":"
                   << FileUtil::readErrorText(readError, MAX_FILE_BYTES);
        return nullptr;
    }

    // 0x1F 0x8B opens a gzip stream. Catching it here gives a clear message where the XML parser
    // would only report a syntax error. The size test comes first so that at(1) is never reached
    // on a shorter file.
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes.at(0)) == 0x1F
        && static_cast<unsigned char>(bytes.at(1)) == 0x8B) {
        qWarning("Warning: Cannot read compressed vestra project file!  Vestra not built with "
                 "ZLIB.");
        return nullptr;
    }

    QDomDocument doc;
    if (!parseXml(bytes, doc))
        return nullptr;
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("Vestra-document")) {
        qWarning("Error: Not a Vestra-document file");
        return nullptr;
    }
    return parseRootNode(root, path);
}

// Same steps as readFile without the file access and the compression check, so gzip data fails as
// a parse error. The Model gets an empty file name.
Model *XmlLabelParser::readBuffer(const QByteArray &buffer)
{
    QDomDocument doc;
    if (!parseXml(buffer, doc))
        return nullptr;
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("Vestra-document")) {
        qWarning("Error: Not a Vestra-document file");
        return nullptr;
    }
    return parseRootNode(root, QString());
}

// Returns objects that the caller owns; none of them is added to model, which may be null. An
// empty list can mean bad XML, a wrong root tag or simply no objects, and only the warnings tell
// these apart.
QList<ModelObject *> XmlLabelParser::deserializeObjects(const QByteArray &buffer,
                                                        const Model *model)
{
    QList<ModelObject *> result;
    QDomDocument doc;
    if (!parseXml(buffer, doc))
        return result;
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("Vestra-objects")) {
        qWarning("Error: Not a Vestra-objects stream");
        return result;
    }

    // Pictures are charged to the document they are pasted into.
    PictureBudget loose;
    // loose is the fallback when there is no document and is declared first so that it outlives
    // reading. reading is a named local so that it lasts through both passes; a temporary would
    // end at once.
    const PictureBudget::Reading reading(model ? model->pictureBudget() : loose);
    DataCache data;
    // Data goes first in a pass of its own, so the stream may hold Objects before Data and images
    // still find their bytes.
    for (QDomElement child = root.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (child.tagName() == QLatin1String("Data"))
            parseDataNode(child, model, data);
    }
    for (QDomElement child = root.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (child.tagName() == QLatin1String("Objects")) {
            // A later Objects element replaces an earlier one, whose objects are freed here. With
            // two elements of 3 and 2 objects the result holds the last 2, whereas parseRootNode
            // would add all 5.
            qDeleteAll(result);
            result = parseObjectsNode(child, model, data);
        }
    }
    return result;
}

// Builds a Model from the root element in two passes, Data first and then everything else in
// document order. fileName may be empty, as it is for readBuffer. The returned pointer belongs to
// the caller.
Model *XmlLabelParser::parseRootNode(const QDomElement &node, const QString &fileName)
{
    const QString version = XmlUtil::getStringAttr(node, QStringLiteral("version"), QString());
    // The version is compared as text, so "4" or an absent attribute takes this branch just as
    // "3.0" does.
    if (version != QLatin1String("4.0")) {
#ifdef ORVO_HAVE_LEGACY_READER
        Model *legacy = XmlLabelParser_3::parseRootNode(node, fileName);
        if (legacy)
            legacy->setFileName(fileName);
        return legacy;
#else
        qWarning() << "Error: Unsupported project file version" << version;
        return nullptr;
#endif
    }

    // Held by a smart pointer until the end, so the early return for a bad template frees the
    // half-filled Model.
    auto model = std::make_unique<Model>();
    // Must come before any child is read, because relative picture and merge paths are resolved
    // through model->dir().
    model->setFileName(fileName);
    // Declared after model so that it is destroyed first, while the Model whose budget it was
    // given still exists.
    const PictureBudget::Reading reading(model->pictureBudget());

    DataCache data;
    for (QDomElement child = node.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (child.tagName() == QLatin1String("Data"))
            parseDataNode(child, model.get(), data);
    }

    // Walks nodes instead of elements so that stray text is reported too. Comments are passed over
    // silently.
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        const QString tag = child.nodeName();
        if (child.isElement() && tag == QLatin1String("Template")) {
            const Template tmplate =
                XmlTemplateParser().parseTemplateNode(child.toElement(), QString());
            // The one child that can abandon the load; problems in the others leave a document
            // with whatever could be read.
            if (tmplate.isNull()) {
                qWarning("Unable to parse template");
                return nullptr;
            }
            model->setTmplate(tmplate);
        } else if (child.isElement() && tag == QLatin1String("Objects")) {
            // Rotation is stored on Objects and not on Template. If there are several Objects
            // elements, their objects accumulate in file order, while the last element's rotate
            // value wins.
            model->setRotate(parseRotateAttr(child.toElement()));
            for (ModelObject *object : parseObjectsNode(child.toElement(), model.get(), data))
                model->addObject(object);
        } else if (child.isElement() && tag == QLatin1String("Merge")) {
            parseMergeNode(child.toElement(), model.get());
        } else if (child.isElement() && tag == QLatin1String("GroupNames")) {
            parseGroupNamesNode(child.toElement(), model.get());
        } else if (child.isElement() && tag == QLatin1String("PrepressZones")) {
            parsePrepressZonesNode(child.toElement(), model.get());
        } else if (child.isElement() && tag == QLatin1String("Variables")) {
            parseVariablesNode(child.toElement(), model.get());
        } else if (child.isElement() && tag == QLatin1String("Data")) {
            // Read in the first pass.
        } else if (!child.isComment()) {
            warnUnexpected(node.tagName(), child);
        }
    }

    // Has to stay last: the setters above fill the Model, and loading should not itself count as a
    // change.
    model->clearModified();
    return model.release();
}

// Returns new objects in file order, owned by the caller. data must already hold the embedded
// files; it is not const because decoded pictures are cached in it for later objects.
QList<ModelObject *> XmlLabelParser::parseObjectsNode(const QDomElement &node,
                                                      const Model *model,
                                                      DataCache &data)
{
    QList<ModelObject *> objects;
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isComment())
            continue;
        // A text node converts to a null element. It leaves object null, as an unknown tag does,
        // and both end in the warning below.
        const QDomElement element = child.toElement();
        const QString tag = child.nodeName();
        ModelObject *object = nullptr;
        if (element.isNull())
            object = nullptr;
        else if (tag == QLatin1String("Object-box"))
            object = parseObjectBoxNode(element);
        else if (tag == QLatin1String("Object-ellipse"))
            object = parseObjectEllipseNode(element);
        else if (tag == QLatin1String("Object-line"))
            object = parseObjectLineNode(element);
        else if (tag == QLatin1String("Object-text"))
            object = parseObjectTextNode(element);
        else if (tag == QLatin1String("Object-image"))
            object = parseObjectImageNode(element, model, data);
        else if (tag == QLatin1String("Object-barcode"))
            object = parseObjectBarcodeNode(element);
        if (object)
            objects.append(object);
        else
            warnUnexpected(QStringLiteral("Objects"), child);
    }
    return objects;
}

// Without attributes the line is 1 pt wide and both colours are black. The constructor arguments
// are positional and many share the type Distance, so a swapped pair still compiles.
ModelObject *XmlLabelParser::parseObjectBoxNode(const QDomElement &node)
{
    const Shadow shadow = parseShadow(node);
    auto *object = new ModelBoxObject(
        length(node, "x"), length(node, "y"), length(node, "w"), length(node, "h"),
        lockAspect(node),
        XmlUtil::getLengthAttr(node, QStringLiteral("line_width"), Distance::pt(1)),
        XmlUtil::getColorNodeAttr(node, QStringLiteral("line_color"), black),
        XmlUtil::getColorNodeAttr(node, QStringLiteral("fill_color"), black), parseAffine(node),
        shadow.state, shadow.x, shadow.y, shadow.opacity, shadow.color);
    return finishObject(node, object);
}

// Reads the same attributes with the same defaults as parseObjectBoxNode; a change to one usually
// belongs in the other.
ModelObject *XmlLabelParser::parseObjectEllipseNode(const QDomElement &node)
{
    const Shadow shadow = parseShadow(node);
    auto *object = new ModelEllipseObject(
        length(node, "x"), length(node, "y"), length(node, "w"), length(node, "h"),
        lockAspect(node),
        XmlUtil::getLengthAttr(node, QStringLiteral("line_width"), Distance::pt(1)),
        XmlUtil::getColorNodeAttr(node, QStringLiteral("line_color"), black),
        XmlUtil::getColorNodeAttr(node, QStringLiteral("fill_color"), black), parseAffine(node),
        shadow.state, shadow.x, shadow.y, shadow.opacity, shadow.color);
    return finishObject(node, object);
}

// A line has dx and dy where the other objects have w and h, and it takes neither an aspect lock
// nor a fill colour.
ModelObject *XmlLabelParser::parseObjectLineNode(const QDomElement &node)
{
    const Shadow shadow = parseShadow(node);
    auto *object = new ModelLineObject(
        length(node, "x"), length(node, "y"), length(node, "dx"), length(node, "dy"),
        XmlUtil::getLengthAttr(node, QStringLiteral("line_width"), Distance::pt(1)),
        XmlUtil::getColorNodeAttr(node, QStringLiteral("line_color"), black), parseAffine(node),
        shadow.state, shadow.x, shadow.y, shadow.opacity, shadow.color);
    return finishObject(node, object);
}

// The picture comes from the first source that applies: a merge field named by src_field, an
// embedded PNG, an embedded SVG, then a file on disk. So src is ignored when src_field is set, and
// a name embedded in both formats shows the PNG.
ModelObject *XmlLabelParser::parseObjectImageNode(const QDomElement &node, const Model *model,
                                                  DataCache &data)
{
    const Distance x = length(node, "x");
    const Distance y = length(node, "y");
    const Distance w = length(node, "w");
    const Distance h = length(node, "h");
    const bool lock = lockAspect(node);
    const QString srcField =
        XmlUtil::getStringAttr(node, QStringLiteral("src_field"), QString());
    const QString src = XmlUtil::getStringAttr(node, QStringLiteral("src"), QString());
    const QTransform matrix = parseAffine(node);
    const Shadow shadow = parseShadow(node);

    ModelImageObject *object = nullptr;
    if (!srcField.isEmpty()) {
        object = new ModelImageObject(x, y, w, h, lock, TextNode(true, srcField), matrix,
                                      shadow.state, shadow.x, shadow.y, shadow.opacity,
                                      shadow.color);
    } else {
        // Must be built exactly as in parseFileNode or embedded files are not found. In folder
        // /home/docs, "../img/a.png" becomes /home/img/a.png, and "logo.png" and "./logo.png"
        // share one key.
        const QString key = QDir::cleanPath(folderOf(model).absoluteFilePath(src));
        if (data.hasPng(key)) {
            // Decoded when first shown, once per name, within the budget.
            if (!data.hasImage(key)) {
                QImage decoded;
                const PictureBudget::Result result =
                    PictureBudget::of(model).decode(data.getPng(key), "PNG", src, decoded);
                // Stored whatever the result was, with the too-large mark kept per key next to it.
                // When two objects show the same oversized PNG, the first sets the mark and the
                // second, finding the image cached, skips decoding and still learns of it from
                // isTooLarge.
                data.addImage(key, decoded);
                if (result == PictureBudget::Result::TooLarge)
                    data.markTooLarge(key);
            }
            auto *image = new ModelImageObject(x, y, w, h, lock, src, data.getImage(key), matrix,
                                               shadow.state, shadow.x, shadow.y, shadow.opacity,
                                               shadow.color);
            // The original bytes travel with the object so that a save can store them unchanged
            // instead of encoding the image again.
            image->keepEmbeddedPng(data.getPng(key));
            image->setPictureTooLarge(data.isTooLarge(key));
            object = image;
        } else if (data.hasSvg(key)) {
            // SVG bytes are handed over as they are; unlike PNG, they are not decoded through the
            // picture budget here.
            object = new ModelImageObject(x, y, w, h, lock, src, data.getSvg(key), matrix,
                                          shadow.state, shadow.x, shadow.y, shadow.opacity,
                                          shadow.color);
        } else {
            // An empty src stays empty and raises no warning. Otherwise the absolute key replaces
            // the relative name, so the file lookup does not depend on the working directory.
            TextNode filename(false, src);
            if (!src.isEmpty()) {
                qWarning() << "Embedded file" << key << "missing. Trying actual file.";
                filename.setData(key);
            }
            object = new ModelImageObject(x, y, w, h, lock, filename, matrix, shadow.state,
                                          shadow.x, shadow.y, shadow.opacity, shadow.color);
        }
    }
    return finishObject(node, object);
}

ModelObject *XmlLabelParser::parseObjectBarcodeNode(const QDomElement &node)
{
    // Runs before each style lookup, so reading a barcode does not depend on other code having set
    // up the backends. Text, checksum and quiet zone are on unless the file turns them off.
    barcode::Backends::init();
    const barcode::Style style = barcode::Backends::style(
        XmlUtil::getStringAttr(node, QStringLiteral("backend"), QString()),
        XmlUtil::getStringAttr(node, QStringLiteral("style"), QString()));
    auto *object = new ModelBarcodeObject(
        length(node, "x"), length(node, "y"), length(node, "w"), length(node, "h"),
        lockAspect(node), style, XmlUtil::getBoolAttr(node, QStringLiteral("text"), true),
        XmlUtil::getBoolAttr(node, QStringLiteral("checksum"), true),
        XmlUtil::getStringAttr(node, QStringLiteral("data"), QString()),
        XmlUtil::getColorNodeAttr(node, QStringLiteral("color"), black), parseAffine(node),
        XmlUtil::getBoolAttr(node, QStringLiteral("quiet_zone"), true));
    return finishObject(node, object);
}

// Each p child is one block and the blocks are joined by newlines: A, an empty p and B give "A", a
// blank line, "B". Without any p the text is empty.
ModelObject *XmlLabelParser::parseObjectTextNode(const QDomElement &node)
{
    QStringList blocks;
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement() && child.nodeName() == QLatin1String("p"))
            blocks.append(parsePNode(child.toElement()));
        else if (!child.isComment())
            warnUnexpected(QStringLiteral("Object-text"), child);
    }
    QString text = blocks.join(QLatin1Char('\n'));
    // Separators inside a single p become newlines as well, so later code sees one kind of break
    // for both. Non-breaking spaces turn into ordinary ones and so do not survive a load.
    text.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
    text.replace(QChar(QChar::LineSeparator), QLatin1Char('\n'));
    text.replace(QChar(QChar::Nbsp), QLatin1Char(' '));

    const Shadow shadow = parseShadow(node);
    auto *object = new ModelTextObject(
        length(node, "x"), length(node, "y"), length(node, "w"), length(node, "h"),
        lockAspect(node), text,
        XmlUtil::getStringAttr(node, QStringLiteral("font_family"), QStringLiteral("Sans")),
        XmlUtil::getDoubleAttr(node, QStringLiteral("font_size"), 10.0),
        XmlUtil::getWeightAttr(node, QStringLiteral("font_weight"), QFont::Normal),
        XmlUtil::getBoolAttr(node, QStringLiteral("font_italic"), false),
        XmlUtil::getBoolAttr(node, QStringLiteral("font_underline"), false),
        XmlUtil::getColorNodeAttr(node, QStringLiteral("color"), black),
        XmlUtil::getAlignmentAttr(node, QStringLiteral("align"), Qt::AlignLeft),
        XmlUtil::getAlignmentAttr(node, QStringLiteral("valign"), Qt::AlignTop),
        XmlUtil::getWrapModeAttr(node, QStringLiteral("wrap"), QTextOption::WordWrap),
        XmlUtil::getDoubleAttr(node, QStringLiteral("line_spacing"), 1.0),
        XmlUtil::getBoolAttr(node, QStringLiteral("auto_shrink"), false), parseAffine(node),
        shadow.state, shadow.x, shadow.y, shadow.opacity, shadow.color);
    return finishObject(node, object);
}

bool XmlLabelParser::parseRotateAttr(const QDomElement &node)
{
    return XmlUtil::getBoolAttr(node, QStringLiteral("rotate"), false);
}

// Settings are assigned even when no white_ attribute is present; the object then prints in CMYK
// and not in white, with no mask or underprint. Density is a percentage, so full density is 100
// and not 1.
void XmlLabelParser::parseWhiteInkAttrs(const QDomElement &node, ModelObject *object)
{
    WhiteInkSettings white;
    white.printInCmyk = XmlUtil::getBoolAttr(node, QStringLiteral("white_print_cmyk"), true);
    white.printInWhite = XmlUtil::getBoolAttr(node, QStringLiteral("white_print_white"), false);
    white.useAsWhiteMask = XmlUtil::getBoolAttr(node, QStringLiteral("white_mask"), false);
    white.generateUnderprint =
        XmlUtil::getBoolAttr(node, QStringLiteral("white_underprint"), false);
    white.excludeUnderprint =
        XmlUtil::getBoolAttr(node, QStringLiteral("white_exclude_underprint"), false);
    white.densityPercent = XmlUtil::getDoubleAttr(node, QStringLiteral("white_density"), 100.0);
    white.spread = XmlUtil::getLengthAttr(node, QStringLiteral("white_spread"), Distance());
    white.choke = XmlUtil::getLengthAttr(node, QStringLiteral("white_choke"), Distance());
    object->setWhiteInkSettings(white);
}

void XmlLabelParser::parseMergeNode(const QDomElement &node, Model *model)
{
    const QString type = XmlUtil::getStringAttr(node, QStringLiteral("type"),
                                                QStringLiteral("None"));
    const QString src = XmlUtil::getStringAttr(node, QStringLiteral("src"), QString());
    merge::Merge *source = merge::Factory::createMerge(type);
    // Only file-based sources get a path, made absolute against the document's folder; for other
    // types src is not passed to the source.
    if (merge::Factory::idToType(type) == merge::Factory::FILE)
        source->setSource(QDir::cleanPath(model->dir().absoluteFilePath(src)));
    model->setMerge(source);
    // An id that differs from the requested type means the factory supplied another kind of
    // source. The requested type and its absolute path are then recorded on the model, so what the
    // file asked for is not lost.
    if (!type.isEmpty() && source->id() != type)
        model->setUnavailableMergeType(
            type, src.isEmpty() ? QString() : QDir::cleanPath(model->dir().absoluteFilePath(src)));
}

void XmlLabelParser::parseGroupNamesNode(const QDomElement &node, Model *model)
{
    for (QDomElement child = node.firstChildElement(QStringLiteral("GroupName"));
         !child.isNull(); child = child.nextSiblingElement(QStringLiteral("GroupName"))) {
        const int id = XmlUtil::getIntAttr(child, QStringLiteral("id"), 0);
        const QString name =
            XmlUtil::getStringAttr(child, QStringLiteral("name"), QString()).trimmed();
        // Names are trimmed first, so one made of blanks is dropped and "  Logo " is stored as
        // "Logo". A missing id reads as 0 and is dropped too.
        if (id > 0 && !name.isEmpty())
            model->setGroupDisplayName(id, name);
    }
}

void XmlLabelParser::parsePrepressZonesNode(const QDomElement &node, Model *model)
{
    // The model's current values serve as defaults, so an element that gives only bleed leaves
    // margin and safety unchanged.
    model->setPrepressZones(
        XmlUtil::getLengthAttr(node, QStringLiteral("bleed"), model->prepressBleed()),
        XmlUtil::getLengthAttr(node, QStringLiteral("margin"), model->prepressMargin()),
        XmlUtil::getLengthAttr(node, QStringLiteral("safety"), model->prepressSafety()));
}

void XmlLabelParser::parseVariablesNode(const QDomElement &node, Model *model)
{
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement() && child.nodeName() == QLatin1String("Variable"))
            parseVariableNode(child.toElement(), model);
        else if (!child.isComment())
            warnUnexpected(QStringLiteral("Variables"), child);
    }
}

// A bare Variable element still adds one: a string named "unknown" with value "0" that never
// increments. Initial value and step are passed on as text, with no number parsing here.
void XmlLabelParser::parseVariableNode(const QDomElement &node, Model *model)
{
    const QString type = XmlUtil::getStringAttr(node, QStringLiteral("type"),
                                                QStringLiteral("string"));
    const QString name = XmlUtil::getStringAttr(node, QStringLiteral("name"),
                                                QStringLiteral("unknown"));
    const QString initialValue =
        XmlUtil::getStringAttr(node, QStringLiteral("initialValue"), QStringLiteral("0"));
    const QString increment = XmlUtil::getStringAttr(node, QStringLiteral("increment"),
                                                     QStringLiteral("never"));
    const QString stepSize =
        XmlUtil::getStringAttr(node, QStringLiteral("stepSize"), QStringLiteral("0"));
    model->variables()->addVariable(Variable(Variable::idStringToType(type), name, initialValue,
                                             Variable::idStringToIncrement(increment),
                                             stepSize));
}

// Fills data and leaves the model alone; model only supplies the folder for the keys and may be
// null.
void XmlLabelParser::parseDataNode(const QDomElement &node, const Model *model, DataCache &data)
{
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement() && child.nodeName() == QLatin1String("File"))
            parseFileNode(child.toElement(), model, data);
        else if (!child.isComment())
            warnUnexpected(QStringLiteral("Data"), child);
    }
}

// Without mimetype and encoding a file counts as base64 PNG. Other picture types are skipped
// without a warning, and an image that refers to one then falls back to the file on disk.
void XmlLabelParser::parseFileNode(const QDomElement &node, const Model *model, DataCache &data)
{
    const QString name = XmlUtil::getStringAttr(node, QStringLiteral("name"), QString());
    const QString mimetype = XmlUtil::getStringAttr(node, QStringLiteral("mimetype"),
                                                    QStringLiteral("image/png"));
    const QString encoding = XmlUtil::getStringAttr(node, QStringLiteral("encoding"),
                                                    QStringLiteral("base64"));
    const QString key = QDir::cleanPath(folderOf(model).absoluteFilePath(name));

    if (mimetype == QLatin1String("image/png")) {
        if (encoding != QLatin1String("base64")) {
            qWarning() << "Unexpected encoding:" << encoding << "node:" << node.tagName();
            return;
        }
        // Kept for the writer, also when they give no image; decoded only
        // for an object that shows them.
        data.addPng(key, QByteArray::fromBase64(node.text().toUtf8()));
    } else if (mimetype == QLatin1String("image/svg+xml")) {
        // The SVG markup is the element's text, already unescaped by the XML parser, so converting
        // it to UTF-8 is enough. The encoding attribute is not consulted for it.
        data.addSvg(key, node.text().toUtf8());
    }
}

// text() joins the text of nested elements as well, so inline markup is dropped but its content
// kept: a p holding "a" and a child element with "c" gives "ac".
QString XmlLabelParser::parsePNode(const QDomElement &node)
{
    return node.text();
}

} // namespace vestra::model
