/*
 * Builds a Model from the DOM tree of an earlier-format project file. parseRootNode drives the
 * work: it first fills a local DataCache from the Data elements, then walks the root's children
 * once more for the template, objects and merge settings. Object parsers turn attributes into
 * constructor arguments, and image objects look up their pictures in that cache by name, so the
 * cache must be complete before any object is read. Unknown children and unreadable embedded files
 * are logged and skipped, while an unreadable template abandons the whole document.
 */
#include "model/XmlLabelParser_3.h"

#include "barcode/Backends.h"
#include "barcode/Style.h"
#include "merge/Factory.h"
#include "merge/Merge.h"
#include "model/ColorNode.h"
#include "model/DataCache.h"
#include "model/Model.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelBoxObject.h"
#include "model/ModelEllipseObject.h"
#include "model/ModelImageObject.h"
#include "model/ModelLineObject.h"
#include "model/ModelTextObject.h"
#include "model/PictureBudget.h"
#include "model/TextNode.h"
#include "model/XmlTemplateParser.h"
#include "model/XmlUtil.h"

#include <QDebug>
#include <QDomElement>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>

namespace vestra::model {

namespace {

// Text objects of the earlier format sit this far from where they are now.
constexpr double MARGIN_OFFSET = 3.0;

// Compared with the first four bytes of the block read as a big-endian number, so the bytes 47 64
// 6B 50 match in that order on any host.
constexpr qint32 PIXDATA_MAGIC = 0x47646B50; // "GdkP"
// Six 32-bit words; the last one, the height, starts at byte 20, and pixel rows start at byte 24.
constexpr qint64 PIXDATA_HEADER_SIZE = 24;
// Bounds for embedded raster images: per side and in total.
constexpr qint64 PIXDATA_MAX_SIDE = 32767;
// Tighter than the side limit for large squares: 8192 x 8192 is exactly 67108864 pixels and still
// passes, while 32767 x 32767 passes the side check and fails here.
constexpr qint64 PIXDATA_MAX_PIXELS = qint64(64) * 1024 * 1024;

// Reached for comments and stray text between elements. Despite the critical level the callers
// just go on with the next sibling.
void logNotAnElement()
{
    qCritical() << "Can't convert the node to an element. Try to continue.";
}

// Used where a tag is not known at its place in the tree; the child and everything below it is
// left out of the result.
void logUnexpectedChild(const QDomElement &parent, const QDomElement &child)
{
    qWarning() << "Unexpected" << parent.tagName() << "child:" << child.tagName();
}

// A colour of the earlier format: a packed colour (default transparent
// black) and an optional field key.
ColorNode legacyColor(const QDomElement &node, const QString &name)
{
    // A non-empty key makes this a field colour; the packed colour is passed along in both cases.
    // With color="255" and no color_field the node is a plain colour of value 255.
    const QString key = XmlUtil::getStringAttr(node, name + QStringLiteral("_field"), QString());
    const uint rgba = XmlUtil::getUIntAttr(node, name, 0);
    return ColorNode(!key.isEmpty(), uint32_t(rgba), key);
}

// Shadow settings shared by the box, ellipse, line, text and image parsers. The members are filled
// by position in parseShadow, so their order here and there must stay the same.
struct Shadow
{
    bool state;
    Distance x;
    Distance y;
    double opacity;
    ColorNode color;
};

// Absent attributes give a shadow that is off, has default offsets, full opacity 1.0 and the
// transparent black of legacyColor.
Shadow parseShadow(const QDomElement &node)
{
    return {XmlUtil::getBoolAttr(node, QStringLiteral("shadow"), false),
            XmlUtil::getLengthAttr(node, QStringLiteral("shadow_x"), Distance()),
            XmlUtil::getLengthAttr(node, QStringLiteral("shadow_y"), Distance()),
            XmlUtil::getDoubleAttr(node, QStringLiteral("shadow_opacity"), 1.0),
            legacyColor(node, QStringLiteral("shadow_color"))};
}

// Lets the object parsers pass plain literals as attribute names. The names must be Latin-1, and
// an absent attribute yields the default value.
Distance lengthAttr(const QDomElement &node, const char *name, Distance defaultValue = Distance())
{
    return XmlUtil::getLengthAttr(node, QString::fromLatin1(name), defaultValue);
}

// Assembles the value byte by byte, most significant first, so host byte order does not matter.
// Bytes past the end count as zero, which lets the caller read every header word of a short block
// before checking its size: a block ending in 00 01 gives 0x00010000 when read from that 00.
qint32 readInt32BE(const QByteArray &data, qint64 offset)
{
    quint32 value = 0;
    for (qint64 i = offset; i < offset + 4; ++i) {
        const quint8 byte = i < data.size() ? quint8(data.at(i)) : 0;
        value = (value << 8) | byte;
    }
    return qint32(value);
}

// Logs only the reason and the tag. The caller then returns without adding an image, so a refused
// picture does not stop the rest of the document from loading.
void logPixdataRefused(const char *text, const QDomElement &node)
{
    qCritical() << text << "Node:" << node.tagName();
}

} // namespace

// Returns a document the caller owns, or null if a Template element cannot be parsed. Template,
// Objects and Merge are handled in file order; if Template or Merge is repeated the later one
// replaces the earlier, while repeated Objects elements add up.
Model *XmlLabelParser_3::parseRootNode(const QDomElement &node, const QString &)
{
    // Held by a unique_ptr so that the early return on a bad template frees the half-built
    // document.
    auto model = std::make_unique<Model>();
    // Declared after the model, so it is destroyed before the model on the early return and refers
    // to a living budget throughout the reading.
    const PictureBudget::Reading reading(model->pictureBudget());
    DataCache data;

    // A separate first pass, because an Objects element may come before Data in the file and its
    // images would otherwise not be found in the cache.
    for (QDomElement child = node.firstChildElement(QStringLiteral("Data")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("Data")))
        parseDataNode(child, data);

    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (!child.isElement()) {
            logNotAnElement();
            continue;
        }
        const QDomElement element = child.toElement();
        const QString tag = element.tagName();
        if (tag == QLatin1String("Template")) {
            XmlTemplateParser parser;
            const Template tmplate = parser.parseTemplateNode(element, QString());
            if (tmplate.isNull()) {
                qWarning() << "Unable to parse template";
                return nullptr;
            }
            model->setTmplate(tmplate);
        } else if (tag == QLatin1String("Objects")) {
            // The rotate flag is an attribute of Objects, not of Template, in this format. Without
            // an Objects element the model keeps its own default.
            model->setRotate(parseRotateAttr(element));
            const QList<ModelObject *> objects = parseObjectsNode(element, data);
            for (ModelObject *object : objects)
                model->addObject(object);
        } else if (tag == QLatin1String("Merge")) {
            parseMergeNode(element, model.get());
        } else if (tag == QLatin1String("Data")) {
            // Read before everything else.
        } else {
            logUnexpectedChild(node, element);
        }
    }

    // Must come after the last setter, so that filling the document does not leave it marked as
    // changed by the user.
    model->clearModified();
    return model.release();
}

// Returns the objects in file order, created with new and attached to no model; the caller must
// add them to one or delete them. An empty element gives an empty list.
QList<ModelObject *> XmlLabelParser_3::parseObjectsNode(const QDomElement &node,
                                                        const DataCache &data)
{
    QList<ModelObject *> objects;
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (!child.isElement()) {
            logNotAnElement();
            continue;
        }
        const QDomElement element = child.toElement();
        const QString tag = element.tagName();
        if (tag == QLatin1String("Object-box"))
            objects.append(parseObjectBoxNode(element));
        else if (tag == QLatin1String("Object-ellipse"))
            objects.append(parseObjectEllipseNode(element));
        else if (tag == QLatin1String("Object-line"))
            objects.append(parseObjectLineNode(element));
        else if (tag == QLatin1String("Object-text"))
            objects.append(parseObjectTextNode(element));
        else if (tag == QLatin1String("Object-image"))
            objects.append(parseObjectImageNode(element, data));
        else if (tag == QLatin1String("Object-barcode"))
            objects.append(parseObjectBarcodeNode(element));
        else
            logUnexpectedChild(node, element);
    }
    return objects;
}

// Each attribute is optional: lengths fall back to a default Distance, the outline to 1 pt, and
// both colours to transparent black.
ModelObject *XmlLabelParser_3::parseObjectBoxNode(const QDomElement &node)
{
    const Shadow shadow = parseShadow(node);
    return new ModelBoxObject(lengthAttr(node, "x"), lengthAttr(node, "y"), lengthAttr(node, "w"),
                              lengthAttr(node, "h"), false,
                              lengthAttr(node, "line_width", Distance::pt(1)),
                              legacyColor(node, QStringLiteral("line_color")),
                              legacyColor(node, QStringLiteral("fill_color")),
                              parseAffineTransformation(node), shadow.state, shadow.x, shadow.y,
                              shadow.opacity, shadow.color);
}

// Takes the same attributes and defaults as a box; only the class created differs.
ModelObject *XmlLabelParser_3::parseObjectEllipseNode(const QDomElement &node)
{
    const Shadow shadow = parseShadow(node);
    return new ModelEllipseObject(
        lengthAttr(node, "x"), lengthAttr(node, "y"), lengthAttr(node, "w"), lengthAttr(node, "h"),
        false, lengthAttr(node, "line_width", Distance::pt(1)),
        legacyColor(node, QStringLiteral("line_color")),
        legacyColor(node, QStringLiteral("fill_color")), parseAffineTransformation(node),
        shadow.state, shadow.x, shadow.y, shadow.opacity, shadow.color);
}

// Size is given as the extent dx, dy instead of w, h, and there is no fill colour to read.
ModelObject *XmlLabelParser_3::parseObjectLineNode(const QDomElement &node)
{
    const Shadow shadow = parseShadow(node);
    return new ModelLineObject(lengthAttr(node, "x"), lengthAttr(node, "y"),
                               lengthAttr(node, "dx"), lengthAttr(node, "dy"),
                               lengthAttr(node, "line_width", Distance::pt(1)),
                               legacyColor(node, QStringLiteral("line_color")),
                               parseAffineTransformation(node), shadow.state, shadow.x, shadow.y,
                               shadow.opacity, shadow.color);
}

// Picks the picture source in a fixed order: merge field, embedded raster image, embedded SVG,
// then a file on disk. If a raster image and an SVG share a name, the raster image wins.
ModelObject *XmlLabelParser_3::parseObjectImageNode(const QDomElement &node,
                                                    const DataCache &data)
{
    const Distance x0 = lengthAttr(node, "x");
    const Distance y0 = lengthAttr(node, "y");
    const Distance w = lengthAttr(node, "w");
    const Distance h = lengthAttr(node, "h");
    const QString field = XmlUtil::getStringAttr(node, QStringLiteral("field"), QString());
    const QString src = XmlUtil::getStringAttr(node, QStringLiteral("src"), QString());
    // A non-empty field takes precedence and src is then ignored: field="photo" with src="a.png"
    // gives a field node for photo.
    const TextNode filenameNode(!field.isEmpty(), field.isEmpty() ? src : field);
    const QTransform matrix = parseAffineTransformation(node);
    const Shadow shadow = parseShadow(node);

    // Decided before the cache lookups, since the picture of a field node depends on the merge
    // record and not on a name in the file.
    if (filenameNode.isField()) {
        return new ModelImageObject(x0, y0, w, h, false, filenameNode, matrix, shadow.state,
                                    shadow.x, shadow.y, shadow.opacity, shadow.color);
    }
    if (data.hasImage(src)) {
        return new ModelImageObject(x0, y0, w, h, false, src, data.getImage(src), matrix,
                                    shadow.state, shadow.x, shadow.y, shadow.opacity,
                                    shadow.color);
    }
    if (data.hasSvg(src)) {
        return new ModelImageObject(x0, y0, w, h, false, src, data.getSvg(src), matrix,
                                    shadow.state, shadow.x, shadow.y, shadow.opacity,
                                    shadow.color);
    }
    // Also reached when the embedded picture was present but refused by parsePixdataNode, as
    // nothing was cached under its name then.
    qWarning() << "Embedded file" << src << "missing. Trying actual file.";
    return new ModelImageObject(x0, y0, w, h, false, filenameNode, matrix, shadow.state, shadow.x,
                                shadow.y, shadow.opacity, shadow.color);
}

// Translates the old backend and style names to those used by barcode::Backends. Backend names are
// matched with exact case, whereas the style is lower-cased first. The text, checksum and
// quiet_zone flags are on unless the file turns them off.
ModelObject *XmlLabelParser_3::parseObjectBarcodeNode(const QDomElement &node)
{
    QString backend = XmlUtil::getStringAttr(node, QStringLiteral("backend"), QString());
    QString style = XmlUtil::getStringAttr(node, QStringLiteral("style"), QString()).toLower();

    if (backend == QLatin1String("built-in")) {
        backend.clear();
    } else if (backend == QLatin1String("libiec16022")) {
        // An empty backend name selects the built-in codes. This old backend had its style implied
        // by its name, so any style in the file is overridden.
        backend.clear();
        style = QStringLiteral("datamatrix");
    } else if (backend == QLatin1String("libqrencode")) {
        // Backends::style answers with the default style when it does not know the pair, so a
        // result equal to the default means qrencode is unavailable. Zint then takes over, and it
        // calls the same symbology qr instead of qrcode.
        const bool haveQrencode =
            barcode::Backends::style(QStringLiteral("qrencode"), QStringLiteral("qrcode"))
            != barcode::Backends::defaultStyle();
        backend = haveQrencode ? QStringLiteral("qrencode") : QStringLiteral("zint");
        style = haveQrencode ? QStringLiteral("qrcode") : QStringLiteral("qr");
    }
    const barcode::Style bcStyle = barcode::Backends::style(backend, style);

    QString bcData = XmlUtil::getStringAttr(node, QStringLiteral("data"), QString());
    // Literal data wins over a field. Otherwise the field becomes a placeholder in the current
    // syntax: field="SKU" gives ${SKU}.
    if (bcData.isEmpty()) {
        bcData = QStringLiteral("${")
                 + XmlUtil::getStringAttr(node, QStringLiteral("field"), QString())
                 + QStringLiteral("}");
    }

    return new ModelBarcodeObject(lengthAttr(node, "x"), lengthAttr(node, "y"),
                                  lengthAttr(node, "w"), lengthAttr(node, "h"), false, bcStyle,
                                  XmlUtil::getBoolAttr(node, QStringLiteral("text"), true),
                                  XmlUtil::getBoolAttr(node, QStringLiteral("checksum"), true),
                                  bcData, legacyColor(node, QStringLiteral("color")),
                                  parseAffineTransformation(node),
                                  XmlUtil::getBoolAttr(node, QStringLiteral("quiet_zone"), true));
}

// Flattens the Span children into one plain string with ${name} placeholders. Each Span starts a
// new paragraph, so a Span holding A followed by one holding a Field named B yields A, a newline
// and ${B}. The object carries a single font, colour and line spacing, so those of the last Span
// apply to the whole text.
ModelObject *XmlLabelParser_3::parseObjectTextNode(const QDomElement &node)
{
    const Distance x0 = lengthAttr(node, "x");
    Distance y0 = lengthAttr(node, "y");
    const Distance w = lengthAttr(node, "w");
    const Distance h = lengthAttr(node, "h");
    const Qt::Alignment hAlign =
        getHAlignmentAttr(node, QStringLiteral("justify"), Qt::AlignLeft);
    const Qt::Alignment vAlign = getVAlignmentAttr(node, QStringLiteral("valign"), Qt::AlignTop);
    const bool autoShrink = XmlUtil::getBoolAttr(node, QStringLiteral("auto_shrink"), false);
    const QTransform matrix = parseAffineTransformation(node);
    const Shadow shadow = parseShadow(node);

    // These values survive only if the element has no Span child; the text is then empty.
    QString fontFamily = QStringLiteral("Sans");
    double fontSize = 10;
    QFont::Weight fontWeight = QFont::Normal;
    bool fontItalic = false;
    ColorNode color;
    double lineSpacing = 1;

    QTextDocument document;
    QTextCursor cursor(&document);
    bool first = true;

    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (!child.isElement()) {
            logNotAnElement();
            continue;
        }
        const QDomElement span = child.toElement();
        if (span.tagName() != QLatin1String("Span")) {
            logUnexpectedChild(node, span);
            continue;
        }

        // Collects one Span: character data is taken as it stands, NL becomes a newline and Field
        // a placeholder. Other elements inside a Span are dropped without a warning.
        QString text;
        for (QDomNode part = span.firstChild(); !part.isNull(); part = part.nextSibling()) {
            if (part.isCharacterData()) {
                text += part.toCharacterData().data();
            } else if (part.isElement()) {
                const QDomElement element = part.toElement();
                if (element.tagName() == QLatin1String("NL"))
                    text += QLatin1Char('\n');
                else if (element.tagName() == QLatin1String("Field"))
                    text += QStringLiteral("${")
                            + XmlUtil::getStringAttr(element, QStringLiteral("name"), QString())
                            + QStringLiteral("}");
            }
        }
        // The new document already has one empty block, so the first Span writes into it; a break
        // there would put an empty line on top of the text.
        if (!first)
            cursor.insertBlock();
        cursor.insertText(text);

        // Every attribute is read afresh with its default. A last Span without font_size therefore
        // gives 10, even if an earlier Span set 24.
        fontFamily = XmlUtil::getStringAttr(span, QStringLiteral("font_family"),
                                            QStringLiteral("Sans"));
        fontSize = XmlUtil::getDoubleAttr(span, QStringLiteral("font_size"), 10);
        fontWeight = getWeightAttr(span, QStringLiteral("font_weight"), QFont::Normal);
        fontItalic = XmlUtil::getBoolAttr(span, QStringLiteral("font_italic"), false);
        color = legacyColor(span, QStringLiteral("color"));
        lineSpacing = XmlUtil::getDoubleAttr(span, QStringLiteral("line_spacing"), 1);
        first = false;
    }

    // Moves the object by the margin difference according to its anchor. For y = 20 pt, Bottom
    // gives 23 pt, Top or a missing valign gives 17 pt, and Center stays at 20 pt.
    if (vAlign == Qt::AlignBottom)
        y0 += Distance::pt(MARGIN_OFFSET);
    else if (vAlign != Qt::AlignVCenter)
        y0 -= Distance::pt(MARGIN_OFFSET);

    auto *object = new ModelTextObject(
        x0, y0, w, h, false, document.toPlainText(), fontFamily, fontSize, fontWeight, fontItalic,
        false, color, hAlign, vAlign, QTextOption::WordWrap, lineSpacing, autoShrink, matrix,
        shadow.state, shadow.x, shadow.y, shadow.opacity, shadow.color);
    // A zero width or height stands for automatic size. Both dimensions are then replaced, even if
    // only one was zero, and the finished object is asked because its natural size depends on text
    // and font.
    if (w.pt() == 0 || h.pt() == 0)
        object->setSize(object->naturalSize());
    return object;
}

// Passes a0 to a3 as the 2 x 2 part and a4, a5 as the translation. The defaults form the identity,
// so a node with only a4="5" is shifted by 5 along x and nothing else.
QTransform XmlLabelParser_3::parseAffineTransformation(const QDomElement &node)
{
    auto a = [&node](const char *name, double defaultValue) {
        return XmlUtil::getDoubleAttr(node, QString::fromLatin1(name), defaultValue);
    };
    return QTransform(a("a0", 1), a("a1", 0), a("a2", 0), a("a3", 1), a("a4", 0), a("a5", 0));
}

bool XmlLabelParser_3::parseRotateAttr(const QDomElement &node)
{
    return XmlUtil::getBoolAttr(node, QStringLiteral("rotate"), false);
}

// Creates the merge by type name and hands it to the model together with its source. An absent
// type is read as None.
void XmlLabelParser_3::parseMergeNode(const QDomElement &node, Model *model)
{
    const QString type = XmlUtil::getStringAttr(node, QStringLiteral("type"),
                                                QStringLiteral("None"));
    const QString src = XmlUtil::getStringAttr(node, QStringLiteral("src"), QString());
    merge::Merge *merge = merge::Factory::createMerge(type);
    merge->setSource(src);
    model->setMerge(merge);
    // An id that differs from the requested type shows that the factory supplied another merge
    // instead. The requested type and its absolute source path are then recorded in the model,
    // with an empty path if there was no source.
    if (!type.isEmpty() && merge->id() != type)
        model->setUnavailableMergeType(
            type, src.isEmpty() ? QString() : QDir::cleanPath(model->dir().absoluteFilePath(src)));
}

// Fills the cache in file order. It may run several times on the same cache, once for each Data
// element, and a bad entry does not affect its neighbours.
void XmlLabelParser_3::parseDataNode(const QDomElement &node, DataCache &data)
{
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (!child.isElement()) {
            logNotAnElement();
            continue;
        }
        const QDomElement element = child.toElement();
        if (element.tagName() == QLatin1String("File"))
            parseFileNode(element, data);
        else if (element.tagName() == QLatin1String("Pixdata"))
            parsePixdataNode(element, data);
        else
            logUnexpectedChild(node, element);
    }
}

// Accepts only SVG, spelled exactly so; a missing format becomes invalid and ends in the error
// branch. The text is stored as UTF-8 bytes under the name that image objects give in src.
void XmlLabelParser_3::parseFileNode(const QDomElement &node, DataCache &data)
{
    const QString name = XmlUtil::getStringAttr(node, QStringLiteral("name"), QString());
    const QString format = XmlUtil::getStringAttr(node, QStringLiteral("format"),
                                                  QStringLiteral("invalid"));
    if (format == QLatin1String("SVG"))
        data.addSvg(name, node.text().toUtf8());
    else
        qCritical() << "Unknown embedded file format:" << format;
}

// Decodes a base64 block consisting of a 24-byte header and rows of pixels into a QImage. All
// checks come before the image is allocated and the rows are copied; each failed check logs and
// returns, leaving the cache unchanged.
void XmlLabelParser_3::parsePixdataNode(const QDomElement &node, DataCache &data)
{
    const QString name = XmlUtil::getStringAttr(node, QStringLiteral("name"), QString());
    const QString encoding = XmlUtil::getStringAttr(node, QStringLiteral("encoding"),
                                                    QStringLiteral("base64"));
    if (encoding.toLower() != QLatin1String("base64")) {
        qWarning() << "Unexpected encoding:" << encoding << "node:" << node.tagName();
        return;
    }

    const QByteArray block = QByteArray::fromBase64(node.text().toLatin1());
    const qint32 magic = readInt32BE(block, 0);
    const qint32 type = readInt32BE(block, 8);
    // Widened to 64 bits so that the products below, such as height times rowstride, cannot
    // overflow.
    const qint64 rowstride = readInt32BE(block, 12);
    const qint64 width = readInt32BE(block, 16);
    const qint64 height = readInt32BE(block, 20);

    if (magic != PIXDATA_MAGIC) {
        logPixdataRefused("GDK pixbuf magic is not correct. Abort reading of pixdata. ", node);
        return;
    }
    // The words are read as signed, so a header value of 0x80000000 or more shows up here as a
    // negative number.
    if (width < 0 || height < 0 || rowstride < 0) {
        logPixdataRefused("rowstride, width or height is to large. Abort reading of pixdata. ",
                          node);
        return;
    }
    // Only the low byte selects the pixel layout: 1 is three-byte RGB and 2 is four-byte RGBA. A
    // block too short to reach byte 11 reads as 0 here and is refused.
    const int colorType = type & 0xFF;
    if (colorType != 1 && colorType != 2) {
        logPixdataRefused("pixdata color type is unknown. Abort reading of pixdata. ", node);
        return;
    }
    const qint64 bytesPerPixel = colorType == 1 ? 3 : 4;
    // A row may be longer than its pixels but never shorter. Five RGB pixels take 15 bytes, so a
    // rowstride of 16 leaves 1 byte of padding and one of 12 gives -3 and is refused.
    const qint64 padding = rowstride - width * bytesPerPixel;
    if (padding < 0) {
        logPixdataRefused("padding to is negativ. Abort reading of pixdata. ", node);
        return;
    }
    // The header is not trusted: the image is bounded and every row must be
    // present in the block.
    if (width > PIXDATA_MAX_SIDE || height > PIXDATA_MAX_SIDE
        || width * height > PIXDATA_MAX_PIXELS) {
        logPixdataRefused("rowstride, width or height is to large. Abort reading of pixdata. ",
                          node);
        return;
    }
    // Each row counts with its full stride, the last one included. Two rows of stride 16 need 24 +
    // 32 = 56 bytes.
    if (qint64(block.size()) < PIXDATA_HEADER_SIZE + height * rowstride) {
        logPixdataRefused("pixdata is shorter than its header says. Abort reading of pixdata. ",
                          node);
        return;
    }

    QImage image(int(width), int(height),
                 colorType == 1 ? QImage::Format_RGB888 : QImage::Format_RGBA8888);
    // QImage is also null for a zero width or height, and that case is let through; null with both
    // sides positive means the pixels could not be allocated.
    if (image.isNull() && width > 0 && height > 0) {
        logPixdataRefused("rowstride, width or height is to large. Abort reading of pixdata. ",
                          node);
        return;
    }
    const auto *source = reinterpret_cast<const uchar *>(block.constData());
    const qint64 rowBytes = width * bytesPerPixel;
    // Copied row by row because the strides may differ: QImage aligns its scan lines to 4 bytes,
    // while the source uses the header's rowstride. Only the pixel bytes are taken, not the
    // padding.
    for (qint64 row = 0; row < height; ++row) {
        const uchar *from = source + PIXDATA_HEADER_SIZE + row * rowstride;
        std::copy(from, from + rowBytes, image.scanLine(int(row)));
    }
    data.addImage(name, image);
}

// Words are matched with exact case; a missing or unknown word such as left gives the default
// value.
Qt::Alignment XmlLabelParser_3::getHAlignmentAttr(const QDomElement &node, const QString &name,
                                                  Qt::Alignment defaultValue)
{
    const QString word = XmlUtil::getStringAttr(node, name, QString());
    if (word == QLatin1String("Left"))
        return Qt::AlignLeft;
    if (word == QLatin1String("Center"))
        return Qt::AlignHCenter;
    if (word == QLatin1String("Right"))
        return Qt::AlignRight;
    return defaultValue;
}

// Center maps to AlignVCenter here and not to AlignHCenter, which parseObjectTextNode relies on
// when it decides the margin shift.
Qt::Alignment XmlLabelParser_3::getVAlignmentAttr(const QDomElement &node, const QString &name,
                                                  Qt::Alignment defaultValue)
{
    const QString word = XmlUtil::getStringAttr(node, name, QString());
    if (word == QLatin1String("Top"))
        return Qt::AlignTop;
    if (word == QLatin1String("Center"))
        return Qt::AlignVCenter;
    if (word == QLatin1String("Bottom"))
        return Qt::AlignBottom;
    return defaultValue;
}

// Knows just two weights; any other word gives the default value instead of the nearest weight.
QFont::Weight XmlLabelParser_3::getWeightAttr(const QDomElement &node, const QString &name,
                                              QFont::Weight defaultValue)
{
    const QString word = XmlUtil::getStringAttr(node, name, QString());
    if (word == QLatin1String("Regular"))
        return QFont::Normal;
    if (word == QLatin1String("Bold"))
        return QFont::Bold;
    return defaultValue;
}

} // namespace vestra::model
