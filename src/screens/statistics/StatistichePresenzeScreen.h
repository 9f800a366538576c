#pragma once

#include "entity/Giocatore.h"
#include "entity/Stagione.h"
#include "screens/Screen.h"

#include <QPointer>

#include <optional>

class PictureFrame;
class QLabel;
class QPushButton;
class popup_schedagiocatore;

// `statistichepresenze` 1 to 3, the player sheet: what its two pages (the training calendar at 1,
// the match sheet at 3; 2 is vacant) share while the coach moves between them. It owns the player
// shown (`selected_gioc`, kept for the run under `giocatore_stat`), the player picker made at each
// entry of the calendar, the player's fields and photo frame, and the two buttons that switch page.
// Its controls lie in front of the pages, which call it from their set-up steps.
class StatistichePresenzeScreen : public Screen
{
    Q_OBJECT
public:
    explicit StatistichePresenzeScreen(DocumentClass &window);
    ~StatistichePresenzeScreen() override;

    QLabel *scheda_cognome_tf;
    QLabel *scheda_nome_tf;
    QLabel *scheda_anno_tf;
    QLabel *scheda_ruolo_tf;
    PictureFrame *show_popup_giocatori_mc;
    QPushButton *stat_gioc_allena_btn;
    QPushButton *stat_gioc_partite_btn;

    const Stagione &stag() const { return m_stag; }
    int id_stag() const { return m_stag.getId(); }
    const std::optional<Giocatore> &selected_gioc() const { return m_selected; }
    popup_schedagiocatore *pp_scelta_giocatore() const;

    // The calendar's entry: the season and the remembered player (none when he is not of this
    // season), a new picker in place of the old one. Returns whether a player is shown.
    bool enterCalendar(const Stagione &stagione);
    // The match sheet's entry: the season and the player, the picker left as it is.
    void enterSheet(const Stagione &stagione);

    void show_popup_giocatori();
    void carica_stat_giocatore();
    void chiudi_popup_giocatori();
    void stat_gioc_allena();
    void stat_gioc_partite();

    // The player's surname, name, year of birth and role; empty without a player.
    void writePlayerFields();
    // The page's template.
    void setTemplate(int look);

signals:
    // A player was chosen while the match sheet is shown: it redraws for him in place.
    void sheetPlayerChosen();

private:
    void readSession(const Stagione &stagione);
    void makePicker();
    void showPhoto();

    Stagione m_stag;
    std::optional<Giocatore> m_selected;
    QPointer<popup_schedagiocatore> m_picker;
};
