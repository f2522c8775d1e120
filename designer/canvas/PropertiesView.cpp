#include "canvas/PropertiesView.h"

namespace vestra {

PropertiesView::PropertiesView(QWidget *parent) : QWidget(parent) {}

void PropertiesView::setModel(model::Model *model, UndoRedoModel *undoRedoModel)
{
    mModel = model;
    mUndoRedoModel = undoRedoModel;
}

} // namespace vestra
