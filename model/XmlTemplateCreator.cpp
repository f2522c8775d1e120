/*
 * Turns templates into XML. writeTemplates builds a document around one root and passes it to
 * writeXmlFile, while createTemplateNode can also add a template to an element of another
 * document. From there the calls go inwards: template attributes, then the label element chosen by
 * the dynamic type of the frame, then its markups and layouts. Lengths go through
 * XmlUtil::setLengthAttr in the unit shared there, which has to be set before writing starts.
 * XmlTemplateParser looks for the same element and attribute names, so a renamed one must change
 * in both places.
 */
#include "model/XmlTemplateCreator.h"

#include "model/FrameCd.h"
#include "model/FrameContinuous.h"
#include "model/FrameEllipse.h"
#include "model/FramePath.h"
#include "model/FrameRect.h"
#include "model/FrameRound.h"
#include "model/Layout.h"
#include "model/Markup.h"
#include "model/XmlFile.h"
#include "model/XmlUtil.h"

#include <QDomDocument>

namespace vestra::model {

namespace {

// The parent must already belong to a document, because its owner document creates the new
// element. QDomElement is a handle to a shared node, so attributes set on the returned copy show
// up in the tree.
QDomElement appendElement(QDomElement &parent, const char *tag)
{
    QDomElement e = parent.ownerDocument().createElement(QLatin1String(tag));
    parent.appendChild(e);
    return e;
}

void setLength(QDomElement &node, const char *name, Distance value)
{
    XmlUtil::setLengthAttr(node, QLatin1String(name), value);
}

} // namespace

bool XmlTemplateCreator::writeTemplates(QList<Template> templates, const QString &fileName)
{
    // The name given to QDomDocument becomes the document type. The root element is made
    // separately, and its name is the one XmlTemplateParser checks on reading.
    QDomDocument doc(QStringLiteral("Vestra-templates"));
    QDomElement root = doc.createElement(QStringLiteral("Vestra-templates"));
    doc.appendChild(root);
    // std::as_const keeps the loop from detaching the list. An empty list gives a file with an
    // empty root.
    for (const Template &tmplate : std::as_const(templates))
        createTemplateNode(root, tmplate);
    return writeXmlFile(doc, fileName);
}

bool XmlTemplateCreator::writeTemplate(const Template &tmplate, const QString &fileName)
{
    return writeTemplates(QList<Template>{tmplate}, fileName);
}

void XmlTemplateCreator::createTemplateNode(QDomElement &parent, const Template &tmplate)
{
    QDomElement node = appendElement(parent, "Template");
    XmlUtil::setStringAttr(node, QStringLiteral("brand"), tmplate.brand());
    XmlUtil::setStringAttr(node, QStringLiteral("part"), tmplate.part());
    XmlUtil::setStringAttr(node, QStringLiteral("size"), tmplate.paperId());
    // When Db does not know the id in "size", the parser takes the dimensions from these two
    // attributes, so such a size has to carry them in the file.
    if (tmplate.isSizeOther()) {
        setLength(node, "width", tmplate.pageWidth());
        setLength(node, "height", tmplate.mPageHeight);
    }
    if (tmplate.isRoll())
        setLength(node, "roll_width", tmplate.rollWidth());
    XmlUtil::setStringAttr(node, QStringLiteral("description"), tmplate.description());

    if (!tmplate.productUrl().isEmpty())
        createMetaNode(node, QStringLiteral("product_url"), tmplate.productUrl());

    createLabelNode(node, tmplate.frame());
}

void XmlTemplateCreator::createMetaNode(QDomElement &parent, const QString &attr,
                                        const QString &value)
{
    QDomElement node = appendElement(parent, "Meta");
    XmlUtil::setStringAttr(node, attr, value);
}

// A null frame leaves the template without a label child. The casts are tried in turn and the
// first match writes the element; a frame of another type adds nothing, so a new frame class needs
// a branch here and one in the parser.
void XmlTemplateCreator::createLabelNode(QDomElement &parent, const Frame *frame)
{
    if (!frame)
        return;
    if (auto rect = dynamic_cast<const FrameRect *>(frame))
        createLabelRectangleNode(parent, *rect);
    else if (auto ellipse = dynamic_cast<const FrameEllipse *>(frame))
        createLabelEllipseNode(parent, *ellipse);
    else if (auto round = dynamic_cast<const FrameRound *>(frame))
        createLabelRoundNode(parent, *round);
    else if (auto cd = dynamic_cast<const FrameCd *>(frame))
        createLabelCdNode(parent, *cd);
    else if (auto path = dynamic_cast<const FramePath *>(frame))
        createLabelPathNode(parent, *path);
    else if (auto continuous = dynamic_cast<const FrameContinuous *>(frame))
        createLabelContinuousNode(parent, *continuous);
}

// The two wastes are written separately even when they are equal. The parser lets a "waste"
// attribute override both, so this element must not get one as well.
void XmlTemplateCreator::createLabelRectangleNode(QDomElement &parent, const FrameRect &frame)
{
    QDomElement node = appendElement(parent, "Label-rectangle");
    XmlUtil::setStringAttr(node, QStringLiteral("id"), frame.id());
    setLength(node, "width", frame.w());
    setLength(node, "height", frame.h());
    setLength(node, "round", frame.r());
    setLength(node, "x_waste", frame.xWaste());
    setLength(node, "y_waste", frame.yWaste());
    createLabelNodeCommon(node, frame);
}

void XmlTemplateCreator::createLabelEllipseNode(QDomElement &parent, const FrameEllipse &frame)
{
    QDomElement node = appendElement(parent, "Label-ellipse");
    XmlUtil::setStringAttr(node, QStringLiteral("id"), frame.id());
    setLength(node, "width", frame.w());
    setLength(node, "height", frame.h());
    setLength(node, "waste", frame.waste());
    createLabelNodeCommon(node, frame);
}

void XmlTemplateCreator::createLabelRoundNode(QDomElement &parent, const FrameRound &frame)
{
    QDomElement node = appendElement(parent, "Label-round");
    XmlUtil::setStringAttr(node, QStringLiteral("id"), frame.id());
    setLength(node, "radius", frame.r());
    setLength(node, "waste", frame.waste());
    createLabelNodeCommon(node, frame);
}

void XmlTemplateCreator::createLabelCdNode(QDomElement &parent, const FrameCd &frame)
{
    QDomElement node = appendElement(parent, "Label-cd");
    XmlUtil::setStringAttr(node, QStringLiteral("id"), frame.id());
    setLength(node, "radius", frame.r1());
    setLength(node, "hole", frame.r2());
    // A stored size of zero is left out of the file. The parser reads a missing width or height
    // back as zero, so the frame is rebuilt with the same arguments.
    if (frame.storedW() != Distance())
        setLength(node, "width", frame.storedW());
    if (frame.storedH() != Distance())
        setLength(node, "height", frame.storedH());
    setLength(node, "waste", frame.waste());
    createLabelNodeCommon(node, frame);
}

void XmlTemplateCreator::createLabelPathNode(QDomElement &parent, const FramePath &frame)
{
    QDomElement node = appendElement(parent, "Label-path");
    XmlUtil::setStringAttr(node, QStringLiteral("id"), frame.id());
    setLength(node, "x_waste", frame.xWaste());
    setLength(node, "y_waste", frame.yWaste());
    // The path uses the units the frame keeps, not the shared XmlUtil unit that the two wastes are
    // written in. "d_units" must name the units of the numbers in "d", since the parser scales
    // them by it.
    XmlUtil::setUnitsAttr(node, QStringLiteral("d_units"), frame.originalUnits());
    XmlUtil::setPathDataAttr(node, QStringLiteral("d"), frame.path(), frame.originalUnits());
    createLabelNodeCommon(node, frame);
}

void XmlTemplateCreator::createLabelContinuousNode(QDomElement &parent,
                                                   const FrameContinuous &frame)
{
    QDomElement node = appendElement(parent, "Label-continuous");
    XmlUtil::setStringAttr(node, QStringLiteral("id"), frame.id());
    setLength(node, "width", frame.w());
    setLength(node, "height", frame.h());
    setLength(node, "min_height", frame.hMin());
    setLength(node, "max_height", frame.hMax());
    setLength(node, "default_height", frame.hDefault());
    createLabelNodeCommon(node, frame);
}

// Last step of the shape methods. Markups are written before layouts, whatever order the elements
// had in a file they came from; the order within each group is kept.
void XmlTemplateCreator::createLabelNodeCommon(QDomElement &node, const Frame &frame)
{
    for (const auto &markup : frame.markups()) {
        const Markup *m = markup.get();
        if (auto margin = dynamic_cast<const MarkupMargin *>(m))
            createMarkupMarginNode(node, *margin);
        else if (auto line = dynamic_cast<const MarkupLine *>(m))
            createMarkupLineNode(node, *line);
        else if (auto circle = dynamic_cast<const MarkupCircle *>(m))
            createMarkupCircleNode(node, *circle);
        else if (auto rect = dynamic_cast<const MarkupRect *>(m))
            createMarkupRectNode(node, *rect);
        else if (auto ellipse = dynamic_cast<const MarkupEllipse *>(m))
            createMarkupEllipseNode(node, *ellipse);
    }
    for (const Layout &layout : frame.layouts())
        createLayoutNode(node, layout);
}

void XmlTemplateCreator::createLayoutNode(QDomElement &parent, const Layout &layout)
{
    QDomElement node = appendElement(parent, "Layout");
    XmlUtil::setIntAttr(node, QStringLiteral("nx"), layout.nx());
    XmlUtil::setIntAttr(node, QStringLiteral("ny"), layout.ny());
    setLength(node, "x0", layout.x0());
    setLength(node, "y0", layout.y0());
    setLength(node, "dx", layout.dx());
    setLength(node, "dy", layout.dy());
}

void XmlTemplateCreator::createMarkupMarginNode(QDomElement &parent, const MarkupMargin &markup)
{
    QDomElement node = appendElement(parent, "Markup-margin");
    // Equal sizes shrink to one attribute: 5 and 5 give "size", while 5 and 3 give "x_size" and
    // "y_size". Two zeros give a "size" of 0, which the parser passes over before it reads the
    // missing pair as zeros, so the margin comes back the same.
    if (markup.xSize() == markup.ySize()) {
        setLength(node, "size", markup.xSize());
    } else {
        setLength(node, "x_size", markup.xSize());
        setLength(node, "y_size", markup.ySize());
    }
}

void XmlTemplateCreator::createMarkupLineNode(QDomElement &parent, const MarkupLine &markup)
{
    QDomElement node = appendElement(parent, "Markup-line");
    setLength(node, "x1", markup.x1());
    setLength(node, "y1", markup.y1());
    setLength(node, "x2", markup.x2());
    setLength(node, "y2", markup.y2());
}

void XmlTemplateCreator::createMarkupCircleNode(QDomElement &parent, const MarkupCircle &markup)
{
    QDomElement node = appendElement(parent, "Markup-circle");
    setLength(node, "x0", markup.x0());
    setLength(node, "y0", markup.y0());
    setLength(node, "radius", markup.r());
}

// A circle is placed by "x0" and "y0", but the rectangle and the ellipse use "x1" and "y1". The
// parser takes a missing name as 0 without a warning, so a mix-up here would move the markup
// silently.
void XmlTemplateCreator::createMarkupRectNode(QDomElement &parent, const MarkupRect &markup)
{
    QDomElement node = appendElement(parent, "Markup-rect");
    setLength(node, "x1", markup.x1());
    setLength(node, "y1", markup.y1());
    setLength(node, "w", markup.w());
    setLength(node, "h", markup.h());
    setLength(node, "r", markup.r());
}

void XmlTemplateCreator::createMarkupEllipseNode(QDomElement &parent, const MarkupEllipse &markup)
{
    QDomElement node = appendElement(parent, "Markup-ellipse");
    setLength(node, "x1", markup.x1());
    setLength(node, "y1", markup.y1());
    setLength(node, "w", markup.w());
    setLength(node, "h", markup.h());
}

} // namespace vestra::model
