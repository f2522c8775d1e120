#pragma once

// The object editor panel. Stand-in until the object editor lands.

#include <QWidget>

namespace vestra {
namespace model {
class Model;
}
class UndoRedoModel;

class ObjectEditor : public QWidget
{
    Q_OBJECT

public:
    explicit ObjectEditor(QWidget *parent = nullptr);
    void setModel(model::Model *model, UndoRedoModel *undoRedoModel);

private:
    model::Model *mModel = nullptr;
    UndoRedoModel *mUndoRedoModel = nullptr;
};

} // namespace vestra
