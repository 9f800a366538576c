#pragma once

#include "AllenamentoCondividiPage.h"

#include <QList>

class QLabel;
class QPushButton;

// `allenamentocondividi` 2, the training report's attachment page `allen_cond_page` (2 and up): four
// of the training's pictures in grid order, each fitted into its box and labelled with its phase's
// name, and the page turns. Screen 3 is the empty screen the turns pass through, so that each page is
// set up anew with empty boxes; a picture that loads after its page was left is dropped.
class AllenamentoAllegatiScreen : public AllenamentoCondividiPage
{
    Q_OBJECT
public:
    static constexpr int BOXES = 4;

    explicit AllenamentoAllegatiScreen(DocumentClass &window);

    // The page shown, from the session (2 when missing).
    static int page();
    // The grid's cells of a page in grid order, as (row, cell), at most four.
    static QList<std::pair<int, int>> cellsOfPage(const Allenamento::Allegati &grid, int page);

    void refresh_allegati_cond();
    void allCondNext_f2();
    void allCondPrev_f2();

    // Picture boxes alleg_cond_1 .. alleg_cond_4 and their labels alleg1_label .. alleg4_label.
    QList<QLabel *> alleg_cond;
    QList<QLabel *> alleg_label;
    QPushButton *all_cond_next2;
    QPushButton *all_cond_prev;

protected:
    void fillPagina() override;
    void templatePagina(int look) override;

private:
    void turnTo(int page);
};
