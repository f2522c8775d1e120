#pragma once

#include <QWidget>

namespace vestra {
namespace model {
class Model;
}
class UndoRedoModel;

// The product properties page. Stand-in until it lands.
class PropertiesView : public QWidget
{
    Q_OBJECT

public:
    explicit PropertiesView(QWidget *parent = nullptr);
    void setModel(model::Model *model, UndoRedoModel *undoRedoModel);

private:
    model::Model *mModel = nullptr;
    UndoRedoModel *mUndoRedoModel = nullptr;
};

} // namespace vestra
