#pragma once

#include <QColor>
#include <QRect>
#include <QRectF>

class QPainter;

// The art of the home scene, drawn in stage coordinates: where its pieces lie, its colours and the
// icons of its buttons and menu entries. Everything is vector drawing.
//
// The home screen frames the stage with a rail on the left (the coach and the menu buttons) and a
// bar along the top (the season, the level badge, the squad and exit buttons); the rest, the
// content area, holds the team photo and, above it, the lists and menus of the other positions
// of `home`, which lie beneath the rail and the bar.
class HomeArt
{
public:
    HomeArt() = delete;

    static constexpr int RAIL_WIDTH = 221;
    static constexpr int BAR_HEIGHT = 92;
    // The content area: exactly the team photo's 1059 x 708 points.
    static constexpr QRect CONTENT = QRect(RAIL_WIDTH, BAR_HEIGHT, 1280 - RAIL_WIDTH, 800 - BAR_HEIGHT);
    // The card of the lists of the home scene (seasons, trainings, matches), over the content area.
    static constexpr QRect LIST_PANEL = QRect(232, 100, 1024, 669);

    // Opacity of the home buttons that cannot be used without a current season.
    static constexpr qreal DIMMED_OPACITY = 0.7;

    enum class Icon
    {
        Allenamenti,
        Partite,
        Statistiche,
        Test,
        Valutazioni,
        Lavagne,
        Galleria,
        Visitaci,
        Info,
        Impostazioni,
        Rosa,
        Esci,
        Stagioni,
        Giocatore,
        Calendario,
        Velocita,
        Resistenza,
        Cuore,
        Forza,
        Elenco,
        Portiere,
        Tattica,
        Moduli,
        Immagine,
        Mister,
        Database,
        Stemma,
    };

    // The frame of the home screen (rail and bar) and the raised pieces on it.
    static QColor frame();
    static QColor raised();
    static QColor raisedPressed();
    // Secondary text on the frame.
    static QColor mutedOnFrame();

    // The icon drawn inside the box, in the given colour.
    static void paintIcon(QPainter &p, Icon icon, const QRectF &box, const QColor &color);

    // The pitch seen from above, fitted to the area, darkened by shade (0 to 1).
    static void paintPitch(QPainter &p, const QRectF &area, qreal shade);

    // The card of a home menu or list: a white surface with its heading (icon and title) on top.
    static constexpr int CARD_HEADER = 84;
    static void paintCard(QPainter &p, const QRectF &card, Icon icon, const QString &title);
    // The card of a list: a white surface with its title at the top left, as the lists' own
    // title labels show it.
    static void paintPanel(QPainter &p, const QRectF &card, const QString &title);
};
