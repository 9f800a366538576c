/*
 * Turns ratings into a position on the mean scale and paints that position.
 */
#include "ScalaBorg.h"

#include "drawing/BorgArt.h"

#include <QPainter>

ScalaBorg::ScalaBorg(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

int ScalaBorg::posizionePer(const QList<int> &voti)
{
    int somma = 0;
    int quanti = 0;
    for (int voto : voti) {
        if (voto > 0) {
            somma += voto;
            ++quanti;
        }
    }
    if (quanti == 0)
        return BorgArt::NESSUNA_MEDIA;
    // round(2 * somma / quanti) with halves up, in whole numbers: floor((4 * somma + quanti) / (2 * quanti)).
    return (4 * somma + quanti) / (2 * quanti) + 2;
}

void ScalaBorg::setPosizione(int nuova)
{
    m_posizione = qBound(1, nuova, int(BorgArt::POSIZIONI));
    update();
}

void ScalaBorg::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    BorgArt::scala(p, rect(), m_posizione);
}
