#pragma once

#include "TestCondividiPage.h"

#include <QPointer>

#include <optional>

class ElidingLabel;
class ProveTeste;
class QListWidgetItem;
class RigaTestGiocatore;
class inserisci_foto_150;
class popup_schedagiocatore;
class test1_5star_154;

// `test_condividi_giocatore` 1, the player test sheet: one player's data and photo, his current vote
// in each kind (from his latest session with a measure of it) with their mean, and the season's
// sessions (at most nine) with his measures and an arrow for each that tells how it went against his
// previous measure of the kind. The player comes from a picker made at every entry; the one chosen
// last stays under `giocatore_test` and the sheet reopens on him while he is in the open season.
class TestCondividiGiocatorePage : public TestCondividiPage
{
    Q_OBJECT
public:
    static constexpr int ROWS = 9;

    explicit TestCondividiGiocatorePage(DocumentClass &window);
    ~TestCondividiGiocatorePage() override;

    // The arrows' frames (up_down_152) of one kind's measures down the rows: each measure against the
    // nearest earlier one, lower better for VEL and RV; an empty text is no measure.
    static QList<int> frecce(const QStringList &misure, bool menoEMeglio);
    // The mean of the votes that are numbers other than -1, unrounded; -1 when there is none.
    static double media(const QVariantList &voti);

    void show_popup_giocatori_test();
    void chiudi_popup_giocatori_test();
    void carica_test_giocatore(const Giocatore &giocatore);
    // A cell of the picker chosen.
    void scelta(QListWidgetItem *item);

    const std::optional<Giocatore> &giocatore() const { return m_giocatore; }
    bool pickerShown() const;

    ElidingLabel *scheda_nome_tf;
    ElidingLabel *scheda_cognome_tf;
    QLabel *scheda_anno_tf;
    ElidingLabel *scheda_ruolo_tf;
    QWidget *voti_prove;
    test1_5star_154 *voto_vel;
    test1_5star_154 *voto_rv;
    test1_5star_154 *voto_pa;
    test1_5star_154 *voto_for;
    test1_5star_154 *voto_medio;
    inserisci_foto_150 *show_popup_giocatori_test_mc;
    ProveTeste *teste;
    QList<RigaTestGiocatore *> righe;
    QPointer<popup_schedagiocatore> pp_scelta_giocatore;

protected:
    void fillPagina() override;
    QString snapshotBase() const override;
    void templateChanged(int look) override;

private:
    void togliPicker();
    void svuota();
    QList<test1_5star_154 *> votiProve() const { return {voto_vel, voto_rv, voto_pa, voto_for}; }

    std::optional<Giocatore> m_giocatore;
    QList<QLabel *> m_captions;
    QLabel *m_mediaCaption;
    QWidget *m_votiBox;
};
