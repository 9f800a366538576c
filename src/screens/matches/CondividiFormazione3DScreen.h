#pragma once

#include "CondividiFormazionePage.h"

#include <QImage>

class CampoCondividi;
class MagliaCondividi;

// `partitacondividi` 5, the formation in perspective: the own starters with their numbers, names
// and photos on the pitch seen from behind the own goal, whether or not the formation tab hides
// them, and the bench. The opponents are not shown.
class CondividiFormazione3DScreen : public CondividiFormazionePage
{
    Q_OBJECT
public:
    // The perspective canvas inside campo3d_condividi: room around it for the shirts at its edges.
    static constexpr QPoint CANVAS = QPoint(56, 36);

    explicit CondividiFormazione3DScreen(DocumentClass &window);

    // The perspective pitch: look 1, or 2 for the small pitch of five a side.
    CampoCondividi *campo3d_condividi;
    QList<MagliaCondividi *> maglie; // maglia3d_1 .. maglia3d_11
    QPushButton *campo2d_btn;

    void snap_cond_partita_f5() { snapshot(); }
    void back_cond_partita_f5() { back(); }
    void change5_tmpl_partita5() { changeTemplate(); }

    // The photo of the season's player with this id; none for -1, for no such player or for one
    // without a photo.
    QImage get_foto_by_id_gioc(int id) const;

protected:
    void fillCampo() override;
};
