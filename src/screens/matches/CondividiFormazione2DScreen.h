#pragma once

#include "CondividiFormazionePage.h"

class CampoCondividi;
class MagliaCondividi;

// `partitacondividi` 2, the formation on a flat pitch: both teams' shirts where the formation tab
// last saved them, the own ones with the starters' numbers and names, each team shown or hidden as
// saved, and the bench.
class CondividiFormazione2DScreen : public CondividiFormazionePage
{
    Q_OBJECT
public:
    static constexpr int PITCH_WIDTH = 920;
    static constexpr int PITCH_HEIGHT = 556;

    explicit CondividiFormazione2DScreen(DocumentClass &window);

    QWidget *campo_condividi;
    // The pitch drawing: look 1, or 2 for the small pitch of five a side.
    CampoCondividi *solocampo;
    QList<MagliaCondividi *> maglie;    // maglia_1 .. maglia_11
    QList<MagliaCondividi *> avversari; // avv_1 .. avv_11
    QPushButton *campo3d_btn;

    void snap_cond_partita_f2() { snapshot(); }
    void back_cond_partita_f2() { back(); }
    void change2_tmpl_partita2() { changeTemplate(); }

protected:
    void fillCampo() override;

private:
    void schiera(const QList<MagliaCondividi *> &shirts, const QList<QPointF> &stored, bool loro, bool visibile);
};
