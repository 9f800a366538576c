#pragma once

#include <QRectF>
#include <QString>

class ClipItem;
class QGraphicsItem;

// The placed pieces of the exercise board, made with their faces: the background and the two
// overlay areas, the work area with its backdrop, and the fifteen toolbar buttons.
class SchemiPieces
{
public:
    SchemiPieces() = delete;

    static constexpr double BOARD_W = 1128;
    static constexpr double BOARD_H = 712;
    static constexpr double BUTTON = 64;

    // Area faces are 1128x712 with their origin at the area's top left.
    static ClipItem *area_sfondo();
    static ClipItem *area_gessi();
    static ClipItem *area_esercizi();
    // The work area, an empty holder whose first child is the backdrop.
    static ClipItem *area_lavoro_schemi();
    // A toolbar button by its name (btn_move ... btn_info), 64x64 with its origin at its top left.
    static ClipItem *button(const QString &name);
    // The colour part (third child) of btn_linea or btn_manolibera for line or stroke type t, made anew.
    static void setColourPart(ClipItem *button, int type);
};
