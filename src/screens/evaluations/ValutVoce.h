#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

// One item row of a category block of the evaluation structure editors: the item's name, the button
// that deletes it and the one that adds an item after the block's last row (shown on the last row
// only, at the end, so that the other rows keep theirs in line). The block that holds it wires the buttons and places
// it.
class ValutVoce : public QWidget
{
    Q_OBJECT
public:
    static constexpr int FIELD_WIDTH = 800;
    static constexpr int BUTTON_WIDTH = 64;
    static constexpr int GAP = 10;
    static constexpr int WIDTH = FIELD_WIDTH + 2 * (GAP + BUTTON_WIDTH);
    static constexpr int HEIGHT = 52;

    explicit ValutVoce(const QString &name, QWidget *parent = nullptr);

    QLineEdit *nomeVoceTf;
    QPushButton *addVoceBtn;
    QPushButton *delVoceBtn;

    // The index of the item in the stored structure this row shows, or -1 for an item added since.
    int origine = -1;
};
