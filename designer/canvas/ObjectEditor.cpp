#include "canvas/ObjectEditor.h"

namespace vestra {

ObjectEditor::ObjectEditor(QWidget *parent) : QWidget(parent) {}

void ObjectEditor::setModel(model::Model *model, UndoRedoModel *undoRedoModel)
{
    mModel = model;
    mUndoRedoModel = undoRedoModel;
}

} // namespace vestra
