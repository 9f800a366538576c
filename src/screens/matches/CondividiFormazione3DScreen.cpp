/*
 * Draws the own team in perspective, reusing eleven shirts that are created once. Each fill resets
 * all of them, overlays the starters' data, projects the positions onto the canvas and finally
 * restacks the shirts by depth. Slots, shirts and positions share one index, so entry s of each
 * belongs to the same player.
 */
#include "CondividiFormazione3DScreen.h"

#include "CampoCondividi.h"
#include "MagliaCondividi.h"
#include "drawing/PitchPerspective.h"
#include "foto_gioc_3D_260.h"

#include <QPainter>
#include <QPushButton>

#include <algorithm>

CondividiFormazione3DScreen::CondividiFormazione3DScreen(DocumentClass &window)
    : CondividiFormazionePage(window, 5, QStringLiteral("campo2d_btn"), QStringLiteral("Campo 2D"), 2)
{
    campo2d_btn = pageTurn();
    campo3d_condividi = new CampoCondividi(
        QStringLiteral("campo3d_condividi"),
        [](QPainter &p, const QRect &, int look) {
            // Shifts the drawing by the same offset that fillCampo adds to the shirts' centres;
            // changing only one of them would move the shirts off their places on the pitch.
            p.translate(CANVAS);
            PitchPerspective::draw(p, look == 2);
        },
        layoutPiece());
    campo3d_condividi->setGeometry(AREA);
    for (int i = 1; i <= 11; ++i)
        maglie.append(new MagliaCondividi(QStringLiteral("maglia3d_%1").arg(i), MagliaCondividi::Tipo::ConFoto,
                                          campo3d_condividi));
}

QImage CondividiFormazione3DScreen::get_foto_by_id_gioc(int id) const
{
    if (id == -1)
        return QImage();
    // Ids are matched by a linear search, and the first match ends it even when that player's
    // photo is empty.
    for (const Giocatore &g : stagione().getGiocatori()) {
        if (g.getId() == id)
            return g.getFoto();
    }
    return QImage();
}

void CondividiFormazione3DScreen::fillCampo()
{
    const int n = numGiocatori();
    campo3d_condividi->setLook(n == 5 ? 2 : 1);
    // Clears what the previous fill left behind. A slot without a starter keeps these defaults:
    // slot 3 shows number 4, no name and no photo.
    for (int i = 0; i < maglie.size(); ++i) {
        MagliaCondividi *shirt = maglie.at(i);
        shirt->setNumero(i + 1);
        shirt->setNome(QString());
        shirt->foto->clear();
        shirt->setVisible(i < n);
    }
    const QList<const Convocato *> starters = titolari();
    for (int s = 0; s < starters.size(); ++s) {
        const Convocato *c = starters.at(s);
        if (!c)
            continue;
        MagliaCondividi *shirt = maglie.at(s);
        shirt->setNumero(c->getNumero());
        shirt->setNome(c->getCognomeNome());
        // An outside player's id is his call-up's, which may be any squad player's id as well.
        if (!c->isEsterno())
            shirt->foto->addFoto(get_foto_by_id_gioc(c->getId_Giocatore()));
    }

    // Saved positions count only when there is exactly one per player; with 7 a side, a list of 11
    // is ignored in favour of the default layout.
    const QList<QPointF> stored = partita().getPosizioneMiasquadraArray();
    const QList<QPointF> places = PitchPerspective::place(stored.size() == n ? stored : posizioniDisegno(n, false));
    QList<MagliaCondividi *> byDepth;
    for (int i = 0; i < n && i < places.size(); ++i) {
        maglie.at(i)->setCentro(QPointF(CANVAS) + places.at(i));
        byDepth.append(maglie.at(i));
    }
    // The nearer a shirt, the lower on the canvas: it lies over those behind it.
    std::stable_sort(byDepth.begin(), byDepth.end(), [](const MagliaCondividi *a, const MagliaCondividi *b) {
        // Needs the centres set above. Being stable, the sort leaves shirts at equal height in
        // slot order.
        return a->centro().y() < b->centro().y();
    });
    // Each raise puts a shirt above its siblings, so the last one raised, the lowest on the
    // canvas, ends on top.
    for (MagliaCondividi *shirt : std::as_const(byDepth))
        shirt->raise();
}
