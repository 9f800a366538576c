#pragma once

#include "AllenamentoCondividiPage.h"
#include "entity/PresenzaAllenamento.h"

#include <QList>

class ElidingLabel;
class QLabel;
class QPushButton;
class QStackedWidget;

// `allenamentocondividi` 1, the training report's first page: the present players grouped by bib
// with their bib marks, in the layout of 28, 34 or 40 places that fits them, the mean Borg rating,
// the phases of the season's level with their durations and total, the objectives, and the page
// count, whose next button opens the first attachment page when there are pictures.
class AllenamentoCondividiScreen : public AllenamentoCondividiPage
{
    Q_OBJECT
public:
    // Places of the three players layouts.
    static constexpr int PLACES[3] = {28, 34, 40};

    explicit AllenamentoCondividiScreen(DocumentClass &window);

    // The present players in bib groups 0, 1, 4, 2, 3, each in the attendance's order.
    static QList<PresenzaAllenamento> listati(const QList<PresenzaAllenamento> &presenze);
    // Layout 1, 2 or 3 for that many listed players.
    static int layoutFor(int players);
    // The frame of a bib mark, 1 to 5, for a bib code.
    static int casaFrame(int code);
    // The mean rating of the players rated above 0, to one decimal (halves up) without trailing
    // zeros; "" when nobody is rated.
    static QString mediaBorg(const QList<PresenzaAllenamento> &players);

    void build_allenamento_cond_f1();
    void allCondNext();

    // The name field and bib mark of place k (from 1) of a layout (1 to 3).
    QLabel *allena(int layout, int k) const;
    QLabel *casa(int layout, int k) const;
    // The phase text and duration k (from 1) of the phases layout (1 or 2).
    ElidingLabel *condFase(int layout, int k) const;
    QLabel *condDurata(int layout, int k) const;

    QStackedWidget *cond_presenti_sw;
    QStackedWidget *cond_fasi_sw;
    QLabel *media_borg_tf;
    QLabel *tdurata;
    ElidingLabel *obiettivi_tf;
    QPushButton *all_cond_next;

protected:
    void fillPagina() override;
    void templatePagina(int look) override;

private:
    void clear();

    QList<QList<QLabel *>> m_allena;
    QList<QList<QLabel *>> m_casa;
    QList<QList<ElidingLabel *>> m_fasi;
    QList<QList<QLabel *>> m_durate;
    QList<QLabel *> m_captions;
    QList<QLabel *> m_titles;
};
