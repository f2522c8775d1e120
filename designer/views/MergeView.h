#pragma once

#include <QWidget>

namespace vestra {
namespace model {
class Model;
}
class UndoRedoModel;

// The merge page: source and records. Stand-in with the interface the shell uses.
class MergeView : public QWidget
{
    Q_OBJECT

public:
    explicit MergeView(QWidget *parent = nullptr);
    void setModel(model::Model *model, UndoRedoModel *undoRedoModel);

private:
    model::Model *mModel = nullptr;
    UndoRedoModel *mUndoRedoModel = nullptr;
};

} // namespace vestra
