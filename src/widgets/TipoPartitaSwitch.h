#pragma once

#include "StatControl.h"

// The match-type switch of the statistics screens: frame 1 league (stati_camp_btn), 2 friendly
// (stati_ami_btn), 3 tournament (stati_tor_btn) and, where the switch has it, 4 every type
// (stati_tutto_btn); a tap on the shown button goes to the next frame, the last one back to 1.
// Its value is a match type of Symbols.
class TipoPartitaSwitch : public StatControl
{
    Q_OBJECT
public:
    int stat_gioc_tipo_partita() const { return tipoOf(frame()); }
    // The frame that shows this type (1 for a type the switch lacks).
    int frameOf(int tipo) const;
    static int tipoOf(int frame);

    QPushButton *stati_camp_btn;
    QPushButton *stati_ami_btn;
    QPushButton *stati_tor_btn;
    QPushButton *stati_tutto_btn = nullptr;

protected:
    TipoPartitaSwitch(const QString &name, bool everyType, QWidget *parent);
    int next(int frame) const override { return frame % frames() + 1; }
};
