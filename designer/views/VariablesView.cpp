#include "views/VariablesView.h"

namespace vestra {

VariablesView::VariablesView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("VariablesView"));
}

void VariablesView::setModel(model::Model *model, UndoRedoModel *undoRedoModel)
{
    mModel = model;
    mUndoRedoModel = undoRedoModel;
}

} // namespace vestra
