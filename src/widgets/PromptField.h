#pragma once

#include <QLineEdit>

// A free-text field that shows its prompt ("Luogo", "Collaboratore", "Ritrovo presso") while it
// holds nothing: the prompt gives way when the field takes the focus and comes back when it is left
// empty. A text equal to the prompt counts as empty, so a prompt is never stored. Used by the
// training and match headers.
class PromptField : public QLineEdit
{
    Q_OBJECT
public:
    PromptField(const QString &prompt, QWidget *parent);

    const QString &prompt() const { return m_prompt; }
    // The stored text, or the prompt for an empty one.
    void showStored(const QString &stored);
    // What the save writes: the text, or the empty text while the prompt shows.
    QString value() const;
    bool showingPrompt() const { return text() == m_prompt; }

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void updateLook();

    QString m_prompt;
};
