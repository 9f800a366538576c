#pragma once

#include "styles/OrvaldaStyle.h"

#include <QFrame>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The white card of the season choice and the creation form, centred on the stage: a heading, a
// line of text, labelled fields one under the other and the buttons side by side at the bottom.
class SeasonForm : public QFrame
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 760;

    SeasonForm(QWidget *parent, const QString &heading, const QString &text);

    // The field under its label, across the card.
    void addField(const QString &label, QWidget *field);
    QPushButton *addButton(const QString &name, const QString &text, OrvaldaStyle::Variant variant);
    // Sizes the card to its content and centres it.
    void place();

private:
    QVBoxLayout *m_fields;
    QHBoxLayout *m_buttons;
};
