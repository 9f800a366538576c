#pragma once

#include <QColor>
#include <QPixmap>
#include <QRectF>
#include <QString>

class QPainter;

// The pictures of the Borg effort ratings, drawn here for the Borg tab: the colour of each rating
// (green for light work through yellow to red for the hardest) and the mean scale of 22 positions.
// Position 1 is "nobody rated"; positions 2 to 22 stand for the means 0 to 10 in half steps.
class BorgArt
{
public:
    BorgArt() = delete;

    static constexpr int VOTO_MAX = 10;
    static constexpr int POSIZIONI = 22;
    static constexpr int NESSUNA_MEDIA = 1;

    // The colour of a rating or of a mean between 1 and 10 (values outside are brought in).
    static QColor colore(qreal valore);
    // A disc in the rating's colour, for the picker's tiles.
    static QPixmap discoPixmap(int voto, const QSize &size);

    // The mean that a position stands for, 0 to 10; meaningless for position 1.
    static qreal valorePosizione(int posizione);
    // The mean as the scale writes it beside its pointer: "5,5", "7".
    static QString testoValore(qreal valore);

    // The scale at a position: a vertical track with the ratings 1 to 10 marked beside it, filled in
    // the mean's colour up to the position, with a pointer and the mean; at position 1 the track is
    // empty and says so.
    static void scala(QPainter &p, const QRectF &r, int posizione);
};
