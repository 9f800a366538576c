#pragma once

#include <QImage>
#include <QSize>

// The silhouette picture `sagoma_giocatore`: the head and shoulders of a player on a soft ground,
// drawn at the size asked, shown wherever a player has no photo.
class Sagoma
{
public:
    Sagoma() = delete;

    static QImage sagoma_giocatore(const QSize &size);
};
