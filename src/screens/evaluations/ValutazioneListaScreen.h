#pragma once

#include "entity/Stagione.h"
#include "screens/Screen.h"

#include <QPointer>

class QFrame;
class QLabel;
class QPushButton;
class TouchList;
class TouchListItem;
class ValutazioneLineGui;

// `valutazione_struttura` 3, the evaluation list: every player of the open season, withdrawn ones too,
// in the season's order, each with how far the evaluation has come. A tap opens the player's evaluation
// form; the band leads to the squad ranking and home. Built anew at every entry from the season as the
// session holds it, so the marks a form saved show without reading the database.
class ValutazioneListaScreen : public Screen
{
    Q_OBJECT
public:
    static constexpr int LIST_WIDTH = 680;
    static constexpr int LIST_HEIGHT = 555;
    static inline const QString MSG_VUOTA = QStringLiteral("Nessun giocatore nella stagione");
    static inline const QString MSG_SENZA_STAGIONE = QStringLiteral("Nessuna stagione aperta");

    explicit ValutazioneListaScreen(DocumentClass &window);

    void setUp(int position) override;

    void refresh_list_valutazioni();
    void handleValutazSelected(TouchListItem *item);
    void apri_classifica();
    void esci();

    std::optional<Stagione> stagione;
    TouchList *valutaz_touchl = nullptr;
    QPointer<ValutazioneLineGui> scelta_valut;
    QFrame *back_valutaz_list;
    QPushButton *squadra_btn;
    QPushButton *valuta4_exit;

private:
    QList<Giocatore> m_giocatori;
    MyDict m_altri;
    MyDict m_portieri;
    QLabel *m_stagione;
    QLabel *m_vuota;
};
