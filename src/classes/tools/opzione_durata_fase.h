#pragma once

#include <QPushButton>

// A tappable value tile of the picker popups (marks, keypad, Borg rating, numbers, durations). It
// carries no value: the popup names each tile and maps the name to its value in its press handler.
class opzione_durata_fase : public QPushButton
{
    Q_OBJECT
public:
    static constexpr int SIDE = 72;

    opzione_durata_fase(const QString &name, const QString &text, QWidget *parent = nullptr);
};
