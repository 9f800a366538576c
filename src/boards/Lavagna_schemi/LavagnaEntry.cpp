/*
 * Hands an undo back to the owning controller, does nothing without one, and doubles the action as
 * the command's text.
 */
#include "LavagnaEntry.h"

#include "Popup_lavagna.h"

LavagnaEntry::LavagnaEntry(QGraphicsItem *item, const QString &action, const QPointF &info)
    : m_item(item), m_action(action), m_info(info)
{
    setText(action);
}

void LavagnaEntry::redo() {}

void LavagnaEntry::undo()
{
    if (m_owner)
        m_owner->undoEntry(*this);
}
