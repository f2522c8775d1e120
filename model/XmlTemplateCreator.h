/*
 * Declares the writing side of the template format. The class has no data members, so its methods
 * depend on their arguments and on the unit set in XmlUtil. Two methods produce whole files;
 * createTemplateNode adds one template to an existing element and reaches the other methods from
 * the outside in, first the label, then its markups and layouts.
 */
#pragma once

#include "model/Template.h"

#include <QDomElement>
#include <QList>

namespace vestra::model {

// Forward declarations are enough for the pointers and references below. The source file includes
// the full types, which its dynamic_cast calls need.
class Frame;
class FrameCd;
class FrameContinuous;
class FrameEllipse;
class FramePath;
class FrameRect;
class FrameRound;
class Layout;
class MarkupCircle;
class MarkupEllipse;
class MarkupLine;
class MarkupMargin;
class MarkupRect;

// Writes template files and "Template" elements.
class XmlTemplateCreator
{
public:
    // Writes through a temporary file that replaces the target only when
    // everything was written.
    bool writeTemplates(QList<Template> templates, const QString &fileName);
    bool writeTemplate(const Template &tmplate, const QString &fileName);

    void createTemplateNode(QDomElement &parent, const Template &tmplate);
    void createMetaNode(QDomElement &parent, const QString &attr, const QString &value);
    void createLabelNode(QDomElement &parent, const Frame *frame);
    void createLabelRectangleNode(QDomElement &parent, const FrameRect &frame);
    void createLabelEllipseNode(QDomElement &parent, const FrameEllipse &frame);
    void createLabelRoundNode(QDomElement &parent, const FrameRound &frame);
    void createLabelCdNode(QDomElement &parent, const FrameCd &frame);
    void createLabelPathNode(QDomElement &parent, const FramePath &frame);
    void createLabelContinuousNode(QDomElement &parent, const FrameContinuous &frame);
    // Expects the label element itself, not its parent, and appends the markup and layout children
    // to it.
    void createLabelNodeCommon(QDomElement &node, const Frame &frame);

    void createLayoutNode(QDomElement &parent, const Layout &layout);
    void createMarkupMarginNode(QDomElement &parent, const MarkupMargin &markup);
    void createMarkupLineNode(QDomElement &parent, const MarkupLine &markup);
    void createMarkupCircleNode(QDomElement &parent, const MarkupCircle &markup);
    void createMarkupRectNode(QDomElement &parent, const MarkupRect &markup);
    void createMarkupEllipseNode(QDomElement &parent, const MarkupEllipse &markup);
};

} // namespace vestra::model
