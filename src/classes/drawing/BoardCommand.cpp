/*
 * Runs the stored steps, skipping empty ones; a done command ignores its first redo, which
 * QUndoStack::push calls.
 */
#include "BoardCommand.h"

BoardCommand::BoardCommand(const QString &text, Step redo, Step undo, bool done)
    : QUndoCommand(text), m_redo(std::move(redo)), m_undo(std::move(undo)), m_skip(done)
{
}

void BoardCommand::redo()
{
    if (m_skip) {
        m_skip = false;
        return;
    }
    if (m_redo)
        m_redo();
}

void BoardCommand::undo()
{
    if (m_undo)
        m_undo();
}
