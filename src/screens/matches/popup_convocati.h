#pragma once

#include "PopupCard.h"

#include <QImage>

class Convocato;
class Giocatore;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class ScrollPane;

// The list of the called players still without a row: the tab fills it, opens it for a row (showing
// the row's shirt number) and wires the choice of an entry.
class popup_convocati : public PopupCard
{
    Q_OBJECT
public:
    static constexpr QSize FOTO{69, 92};

    explicit popup_convocati(QWidget *container);

    // An entry's label and picture: the display name and the silhouette for a player from outside
    // the squad, surname and name on two lines and the photo (or the silhouette) for a squad player.
    static QString etichetta(const Convocato &c, const Giocatore *g);
    static QImage foto(const Convocato &c, const Giocatore *g);
    static QImage sagoma_giocatore();

    // The entry of the call-up at that index of the tab's list, inserted at `at` (-1: at the end).
    void inserisci(int at, int indice, const QString &label, const QImage &picture);

    QListWidget *elenco_tl;
    QLabel *numero_maglia_tf;
    QPushButton *chiudi_popup_convocati_btn;
};
