#pragma once

#include <QUndoCommand>

#include <functional>

// One edit of a board on its undo stack, made of the two steps that make and unmake it. Most board
// edits have already happened on screen by the time they are pushed (a stroke drawn, a piece
// dropped): those are pushed as done, so that the push does not make them a second time.
class BoardCommand : public QUndoCommand
{
public:
    using Step = std::function<void()>;

    BoardCommand(const QString &text, Step redo, Step undo, bool done);

    void redo() override;
    void undo() override;

private:
    Step m_redo;
    Step m_undo;
    bool m_skip;
};
