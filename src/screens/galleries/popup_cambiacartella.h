#pragma once

#include "widgets/CardOverVeil.h"

#include <array>

class QPushButton;

// The exercise gallery's move popup: the eight exercise categories a picture can be moved to and a
// cancel button, on a card over a veil that covers whatever holds it. The gallery makes it on the
// first move of a visit, wires the targets and reuses it; every button takes it away again.
class popup_cambiacartella : public CardOverVeil
{
    Q_OBJECT
public:
    static constexpr int TARGETS = 8;

    explicit popup_cambiacartella(QWidget *parent = nullptr);

    void chiudi();

    // move_ris, move_tec, move_sit, move_pos, move_gio, move_con, move_pal, move_alt, in that order.
    std::array<QPushButton *, TARGETS> targets{};
    QPushButton *annulla_sposta_btn;

    // The folder of a target, as FileManager names it.
    static QString folderOf(int target);
    static QString labelOf(int target);
};
