#pragma once

#include "entity/Allenamento.h"
#include "screens/EditorTab.h"

#include <QList>
#include <QPointer>

class CellaGiocBorg;
class Popup_votoborg;
class ScalaBorg;
class ScrollPane;

// `allenamentocrea` 4, the training editor's Borg tab: a cell for every player present at the
// training, in a scrolling grid of four a row, each rated 1 to 10 or not at all with the picker, and
// the scale of the present players' mean beside the grid. Built afresh from the session's
// cur_allenamento at every entry, so ratings not saved are lost on leaving the tab. The save writes
// the rating of every cell, 0 included, and nothing else: absent players' rows and the attendance
// codes stay as they are.
class AllenamentoBorgScreen : public EditorTab
{
    Q_OBJECT
public:
    static constexpr int cell_per_row = 4;

    explicit AllenamentoBorgScreen(DocumentClass &window);
    // The picker lives on the window's popup layer, not among the tab's children.
    ~AllenamentoBorgScreen() override;

    void setUp(int position) override;
    int saveStep() override { return salva_borg(); }

    // A tap on a cell: remembers it and opens the picker (made on the first tap) above the window.
    void show_pp_borg(CellaGiocBorg *cell);
    // The picker's answer for the remembered cell; sets the flag even for the same value.
    void set_voto_borg(int voto);
    void calcola_media_borg();
    int salva_borg();

    // The picker, or nullptr before the first tap after entering the tab.
    Popup_votoborg *picker() const;

    QList<CellaGiocBorg *> borg_array;
    ScrollPane *griglia_borg;
    QWidget *back_borg;
    ScalaBorg *scala_borg_mc;

private:
    void clearCells();

    std::optional<Allenamento> m_allenamento;
    QPointer<CellaGiocBorg> m_cella;
    QPointer<Popup_votoborg> pp_borg;
};
