#pragma once

#include "LavagnaEntry.h"
#include "LavagnaTextField.h"

class TextfieldSprite;

// The undo entry of a text edited in place: the holder keeps its place in the work area, and the
// entry remembers what the text looked like before, so that undo brings back its characters, its
// options, its place, its angle and its place in the stacking order.
class LavagnaTextEdit : public LavagnaEntry
{
public:
    struct Look
    {
        QString text;
        LavagnaTextField::Format format;
        QColor color;
        bool border = false;
        QPointF pos;
        qreal rotation = 0;
        // The item that lay just above the text, null when the text was on top.
        QGraphicsItem *above = nullptr;
    };

    LavagnaTextEdit(TextfieldSprite *holder, const Look &before);

    TextfieldSprite *holder() const { return m_holder; }
    const Look &before() const { return m_before; }

private:
    TextfieldSprite *m_holder;
    Look m_before;
};
