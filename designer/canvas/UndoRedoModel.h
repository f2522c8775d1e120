#pragma once

// Undo and redo history of one document: each entry is a deep copy of the
// document and a description. Stand-in until the canvas history lands.

#include <QList>
#include <QObject>
#include <QString>

namespace vestra {
namespace model {
class Model;
}

class UndoRedoModel : public QObject
{
    Q_OBJECT

public:
    explicit UndoRedoModel(model::Model *model);
    ~UndoRedoModel() override;

    void checkpoint(const QString &description);
    void undo();
    void redo();
    bool canUndo() const;
    bool canRedo() const;
    QString undoDescription() const;
    QString redoDescription() const;

signals:
    void changed();

private:
    struct State
    {
        model::Model *saved = nullptr;
        QString description;
    };
    model::Model *mModel;
    QList<State> mUndoStack;
    QList<State> mRedoStack;
};

} // namespace vestra
