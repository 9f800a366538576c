#pragma once

#include "entity/Giocatore.h"
#include "screens/ReportPage.h"

#include <QList>

class ElidingLabel;
class QLabel;
class inserisci_foto_150;
class test1_5star_154;
class valutazione_cella;

// `valutazionecondividi` 1, one player's evaluation report (the player of `giocatore_valuta`, as the
// form saved him): his data, photo and free text, every category and item of his kind's structure
// with its mark on a grid of two columns, and the mean of his marks.
class ValutazioneCondividiPage : public ReportPage
{
    Q_OBJECT
public:
    explicit ValutazioneCondividiPage(DocumentClass &window);

    ElidingLabel *scheda_nome_tf;
    ElidingLabel *scheda_cognome_tf;
    QLabel *scheda_anno_tf;
    ElidingLabel *scheda_ruolo_tf;
    inserisci_foto_150 *foto_gioc_valuta_mc;
    QLabel *voto_free;
    QList<valutazione_cella *> celle; // voto_0 .. voto_29
    test1_5star_154 *voto_medio;

    const Giocatore &giocatore() const { return m_giocatore; }

protected:
    void fill(int position) override;
    QString snapshotBase() const override;
    QList<std::pair<QString, int>> backRoute() const override;
    void templateChanged(int look) override;

private:
    Giocatore m_giocatore;
    QList<QLabel *> m_captions;
    QLabel *m_mediaCaption;
    QLabel *m_freeCaption;
};
