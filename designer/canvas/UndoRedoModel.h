#pragma once

// Undo and redo history of one document: each step is a whole copy of the
// document taken before an edit, with a short description of the edit.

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
    // One stored step: an owned copy of the document and its description.
    struct State
    {
        State(model::Model *model, const QString &description);
        ~State();
        State(const State &) = delete;
        State &operator=(const State &) = delete;

        model::Model *model;
        QString description;
    };

    // Last in, first out; owns its states.
    class Stack
    {
    public:
        Stack() = default;
        ~Stack();
        Stack(const Stack &) = delete;
        Stack &operator=(const Stack &) = delete;

        void push(State *state);
        State *pop();
        State *topState() const;
        bool isEmpty() const { return mStates.isEmpty(); }
        void clear();

    private:
        QList<State *> mStates;
    };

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

private slots:
    void onSelectionChanged();

private:
    model::Model *mModel;
    Stack mUndoStack;
    Stack mRedoStack;
    bool mSelectionChangedSinceCheckpoint = true;
    QString mLastDescription;
};

} // namespace vestra
