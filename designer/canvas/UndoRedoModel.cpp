#include "canvas/UndoRedoModel.h"

#include "model/Model.h"

namespace vestra {

UndoRedoModel::State::State(model::Model *model, const QString &description)
    : model(model), description(description)
{
}

UndoRedoModel::State::~State()
{
    delete model;
}

UndoRedoModel::Stack::~Stack()
{
    clear();
}

void UndoRedoModel::Stack::push(State *state)
{
    mStates.append(state);
}

UndoRedoModel::State *UndoRedoModel::Stack::pop()
{
    return mStates.isEmpty() ? nullptr : mStates.takeLast();
}

UndoRedoModel::State *UndoRedoModel::Stack::topState() const
{
    return mStates.isEmpty() ? nullptr : mStates.last();
}

void UndoRedoModel::Stack::clear()
{
    while (State *state = pop())
        delete state;
}

UndoRedoModel::UndoRedoModel(model::Model *model) : mModel(model)
{
    connect(mModel, &model::Model::selectionChanged, this, &UndoRedoModel::onSelectionChanged);
}

UndoRedoModel::~UndoRedoModel()
{
    // The document may already be gone: only the stored copies are freed.
    mLastDescription.clear();
    mRedoStack.clear();
    mUndoStack.clear();
}

void UndoRedoModel::checkpoint(const QString &description)
{
    if (!mSelectionChangedSinceCheckpoint && description == mLastDescription)
        return;
    mRedoStack.clear();
    mUndoStack.push(new State(mModel->save(), description));
    mSelectionChangedSinceCheckpoint = false;
    mLastDescription = description;
    emit changed();
}

void UndoRedoModel::undo()
{
    State *state = mUndoStack.pop();
    if (!state)
        return;
    // The stored copy takes the present content in exchange and goes on the
    // other stack: no object is copied.
    mModel->exchangeContent(state->model);
    mRedoStack.push(state);
    mSelectionChangedSinceCheckpoint = true;
    emit changed();
}

void UndoRedoModel::redo()
{
    State *state = mRedoStack.pop();
    if (!state)
        return;
    // The stored copy takes the present content in exchange and goes on the
    // other stack: no object is copied.
    mModel->exchangeContent(state->model);
    mUndoStack.push(state);
    mSelectionChangedSinceCheckpoint = true;
    emit changed();
}

void UndoRedoModel::onSelectionChanged()
{
    mSelectionChangedSinceCheckpoint = true;
}

bool UndoRedoModel::canUndo() const
{
    return !mUndoStack.isEmpty();
}

bool UndoRedoModel::canRedo() const
{
    return !mRedoStack.isEmpty();
}

QString UndoRedoModel::undoDescription() const
{
    const State *state = mUndoStack.topState();
    return state ? state->description : QString();
}

QString UndoRedoModel::redoDescription() const
{
    const State *state = mRedoStack.topState();
    return state ? state->description : QString();
}

} // namespace vestra
