#include "canvas/LabelEditor.h"

#include <QScrollArea>

namespace vestra {

LabelEditor::LabelEditor(QScrollArea *scrollArea, QWidget *parent)
    : QWidget(parent), mScrollArea(scrollArea)
{
}

void LabelEditor::setModel(model::Model *model, UndoRedoModel *undoRedoModel)
{
    mModel = model;
    mUndoRedoModel = undoRedoModel;
    update();
}

double LabelEditor::scale() const
{
    return mZoom * logicalDpiX() / 72.0;
}

RulerWidget::RulerWidget(Qt::Orientation orientation, QWidget *parent)
    : QWidget(parent), mOrientation(orientation)
{
}

} // namespace vestra
