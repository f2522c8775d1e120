#include "canvas/UndoRedoModel.h"

#include "model/Model.h"

namespace vestra {

UndoRedoModel::UndoRedoModel(model::Model *model) : mModel(model) {}

UndoRedoModel::~UndoRedoModel()
{
    for (const State &s : mUndoStack)
        delete s.saved;
    for (const State &s : mRedoStack)
        delete s.saved;
}

void UndoRedoModel::checkpoint(const QString &description)
{
    for (const State &s : mRedoStack)
        delete s.saved;
    mRedoStack.clear();
    mUndoStack.append({mModel->save(), description});
    emit changed();
}

void UndoRedoModel::undo()
{
    if (mUndoStack.isEmpty())
        return;
    State s = mUndoStack.takeLast();
    mRedoStack.append({mModel->save(), s.description});
    mModel->restore(s.saved);
    delete s.saved;
    emit changed();
}

void UndoRedoModel::redo()
{
    if (mRedoStack.isEmpty())
        return;
    State s = mRedoStack.takeLast();
    mUndoStack.append({mModel->save(), s.description});
    mModel->restore(s.saved);
    delete s.saved;
    emit changed();
}

bool UndoRedoModel::canUndo() const { return !mUndoStack.isEmpty(); }
bool UndoRedoModel::canRedo() const { return !mRedoStack.isEmpty(); }
QString UndoRedoModel::undoDescription() const
{
    return mUndoStack.isEmpty() ? QString() : mUndoStack.last().description;
}
QString UndoRedoModel::redoDescription() const
{
    return mRedoStack.isEmpty() ? QString() : mRedoStack.last().description;
}

} // namespace vestra
