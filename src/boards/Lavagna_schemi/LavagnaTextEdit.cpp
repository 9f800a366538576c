/*
 * Hands the holder to the base entry under the kind "edit" and keeps its own copy of the earlier
 * look.
 */
#include "LavagnaTextEdit.h"

#include "TextfieldSprite.h"

LavagnaTextEdit::LavagnaTextEdit(TextfieldSprite *holder, const Look &before)
    : LavagnaEntry(holder, QStringLiteral("edit")), m_holder(holder), m_before(before)
{
}
