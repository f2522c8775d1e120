#include "views/PrintView.h"

namespace vestra {

PrintView::PrintView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PrintView"));
}

void PrintView::setModel(model::Model *model)
{
    mModel = model;
}

} // namespace vestra
