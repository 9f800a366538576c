#pragma once

#include <QPointF>
#include <QString>
#include <QUndoCommand>

class Popup_lavagna;
class QGraphicsItem;

// One entry of the exercise board's undo stack: an item, what was done to it ("insert", "move",
// "delete", "rotate", "edit") and, for a move, where it stood before. The edit has already been
// made when the entry is pushed, so the first redo does nothing; undoing hands the entry back to the
// controller that pushed it (Popup_lavagna::addToUndoStack), which knows how to reverse each action.
// An item that leaves the board while an entry names it is parked by the controller (still in the
// scene, hidden), so the entry's pointer stays good until the stack is emptied.
class LavagnaEntry : public QUndoCommand
{
public:
    LavagnaEntry(QGraphicsItem *item, const QString &action, const QPointF &info = QPointF());

    QGraphicsItem *item() const { return m_item; }
    QString action() const { return m_action; }
    QPointF info() const { return m_info; }
    void setOwner(Popup_lavagna *owner) { m_owner = owner; }

    void redo() override;
    void undo() override;

private:
    QGraphicsItem *m_item;
    QString m_action;
    QPointF m_info;
    Popup_lavagna *m_owner = nullptr;
};
