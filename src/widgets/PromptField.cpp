/*
 * Keeps the prompt as the field's real text while there is no value, taking it out on focus and
 * putting it back when an empty field loses focus. Callers must therefore read value(), not
 * text().
 */
#include "PromptField.h"

#include <QStyle>

PromptField::PromptField(const QString &prompt, QWidget *parent) : QLineEdit(parent), m_prompt(prompt)
{
    connect(this, &QLineEdit::textChanged, this, &PromptField::updateLook);
    showStored(QString());
}

void PromptField::showStored(const QString &stored)
{
    setText(stored.isEmpty() ? m_prompt : stored);
    updateLook();
}

QString PromptField::value() const
{
    return showingPrompt() ? QString() : text();
}

void PromptField::focusInEvent(QFocusEvent *event)
{
    if (showingPrompt())
        clear();
    QLineEdit::focusInEvent(event);
}

void PromptField::focusOutEvent(QFocusEvent *event)
{
    if (text().isEmpty())
        setText(m_prompt);
    QLineEdit::focusOutEvent(event);
}

void PromptField::updateLook()
{
    const bool showing = showingPrompt();
    // Restyles just on a change; the isValid() test lets the first call through, when the property
    // is not yet set.
    if (property("showingPrompt").isValid() && property("showingPrompt").toBool() == showing)
        return;
    setProperty("showingPrompt", showing);
    style()->unpolish(this);
    style()->polish(this);
}
