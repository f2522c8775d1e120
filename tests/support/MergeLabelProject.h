#pragma once

// A small project file for tests that render merged labels: one 90 x 50 mm
// label on A4 whose text shows the record's "name" as "Item ${name}".

#include "model/ColorNode.h"
#include "model/FrameRect.h"
#include "model/Layout.h"
#include "model/Model.h"
#include "model/ModelTextObject.h"
#include "model/Template.h"
#include "model/XmlLabelCreator.h"

namespace orvo::test {

inline bool writeMergeLabelProject(const QString &path)
{
    using namespace vestra::model;
    Template tmplate(QStringLiteral("Test"), QStringLiteral("ONE-UP"), QStringLiteral("One label"), QStringLiteral("A4"),
                     Distance::mm(210), Distance::mm(297), Distance());
    FrameRect frame(Distance::mm(90), Distance::mm(50), Distance::mm(2), Distance(), Distance(), QStringLiteral("0"));
    frame.addLayout(Layout(1, 1, Distance::mm(10), Distance::mm(10), Distance::mm(96), Distance::mm(52)));
    tmplate.addFrame(frame);
    Model model;
    model.setTmplate(tmplate);
    model.addObject(new ModelTextObject(Distance::mm(4), Distance::mm(4), Distance::mm(80), Distance::mm(14), false,
                                        QStringLiteral("Item ${name}"), QStringLiteral("DejaVu Sans"), 12, QFont::Normal,
                                        false, false, ColorNode(QColor(Qt::black)), Qt::AlignLeft, Qt::AlignTop,
                                        QTextOption::WordWrap, 1.0, false));
    return XmlLabelCreator::writeFile(&model, path);
}

} // namespace orvo::test
