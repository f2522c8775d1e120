#include "views/MergeView.h"

namespace vestra {

MergeView::MergeView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MergeView"));
}

void MergeView::setModel(model::Model *model, UndoRedoModel *undoRedoModel)
{
    mModel = model;
    mUndoRedoModel = undoRedoModel;
}

} // namespace vestra
