#pragma once

#include <QWidget>

namespace vestra {
namespace model {
class Model;
}
class UndoRedoModel;

// The variables page. Stand-in with the interface the shell uses.
class VariablesView : public QWidget
{
    Q_OBJECT

public:
    explicit VariablesView(QWidget *parent = nullptr);
    void setModel(model::Model *model, UndoRedoModel *undoRedoModel);

private:
    model::Model *mModel = nullptr;
    UndoRedoModel *mUndoRedoModel = nullptr;
};

} // namespace vestra
