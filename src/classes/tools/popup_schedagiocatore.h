#pragma once

#include "entity/Giocatore.h"

#include <QList>
#include <QSize>
#include <QWidget>

class QListWidget;
class QPushButton;

// The player picker: every player it is given, at once and without scrolling, as photo cells in a
// grid whose rows and columns follow the number of players, so that a squad of 40 fits on one page.
// A cell shows the player's photo (the silhouette when he has none) and his surname over his name;
// the item's Qt::UserRole holds the Giocatore. The picker only fills and lays out its grid: the
// screen that uses it adds it over the stage (PopupLayer::add) and listens to the close button and to
// the list's choice.
class popup_schedagiocatore : public QWidget
{
    Q_OBJECT
public:
    // The list's area inside the popup. Its width leaves the list view the one spare point it needs
    // to place the last column of 3, 4 or 5 whole cells on the row rather than wrap it.
    static constexpr QRect LIST_AREA = QRect(39, 96, 1202, 664);

    explicit popup_schedagiocatore(QWidget *parent = nullptr);

    // Replaces the cells with the players given, in that order, row by row.
    void carica(const QList<Giocatore> &players);

    // Rows and columns for that many players.
    static QSize grid(int players);

    QListWidget *elenco_tl;
    QPushButton *chiudi_popup_schedai_btn;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
};
