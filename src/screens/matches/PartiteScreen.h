#pragma once

#include "entity/Partita.h"
#include "screens/Screen.h"
#include "screens/home/HomeArt.h"

#include <QList>
#include <QPointer>

class PartitaLineGui;
class QFrame;
class QLabel;
class QPushButton;
class TouchList;
class TouchListItem;

// `home` 18: the current season's matches in two lists, the played ones and the ones still to come,
// numbered in date order over the whole season; the door to the match editor (new, modify) and
// the deletion of a match. It lies in the home screen's content area, beneath the home buttons.
// Nothing is kept between entries: every entry reads the season's matches again.
class PartiteScreen : public Screen
{
    Q_OBJECT
public:
    // Where the screen's card lies on the stage: the home scene's list panel, beside the rail of
    // home buttons and below the season bar, where the slide into the list ends.
    static constexpr QRect PANEL = HomeArt::LIST_PANEL;

    explicit PartiteScreen(DocumentClass &window);

    void setUp(int position) override;

    void refresh_list_partite();
    void handlePartSelected(TouchListItem *item);
    void goto_creapart();
    void modifica_partita();
    void cancella_partita();
    void cancella_partita_action();
    void apri_tab_programmate();
    void apri_tab_giocate();

    bool isGiocateVisibile() const;

    int id_stag = -1;
    QList<Partita> arrayPartite;
    QFrame *back_part_list;
    TouchList *part_prev_touchl = nullptr;
    TouchList *part_next_touchl = nullptr;
    QPointer<PartitaLineGui> scelta_item_p;

    QPushButton *giocate_btn;
    QPushButton *programmate_btn;
    QPushButton *creaparti_btn;
    QPushButton *modificaparti_btn;
    QPushButton *cancellapartita_btn;

private:
    void showList(bool giocate);
    void updateEmptyNotice();

    QFrame *m_panel;
    QLabel *m_vuota;
    // Places in arrayPartite of the played and of the scheduled matches, newest first.
    QList<int> m_giocate;
    QList<int> m_programmate;
    QLabel *m_stagione;
};
