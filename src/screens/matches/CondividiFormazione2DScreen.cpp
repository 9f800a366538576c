#include "CondividiFormazione2DScreen.h"

#include "CampoCondividi.h"
#include "MagliaCondividi.h"
#include "drawing/ReportArt.h"

#include <QPainter>
#include <QPushButton>

CondividiFormazione2DScreen::CondividiFormazione2DScreen(DocumentClass &window)
    : CondividiFormazionePage(window, 2, QStringLiteral("campo3d_btn"), QStringLiteral("Campo 3D"), 5)
{
    campo3d_btn = pageTurn();
    campo_condividi = new QWidget(layoutPiece());
    campo_condividi->setObjectName(QStringLiteral("campo_condividi"));
    // Centred in the pitch's area, which leaves room under the lowest shirts for their names.
    campo_condividi->setGeometry(AREA.x() + (AREA.width() - PITCH_WIDTH) / 2, AREA.y() + 6, PITCH_WIDTH, PITCH_HEIGHT);
    // The pitch seen from above, as the formation tab draws it.
    solocampo = new CampoCondividi(
        QStringLiteral("solocampo"),
        [](QPainter &p, const QRect &r, int look) {
            if (look == 2)
                ReportArt::smallPitch(p, r);
            else
                ReportArt::pitch(p, r);
        },
        campo_condividi);
    solocampo->setGeometry(0, 0, PITCH_WIDTH, PITCH_HEIGHT);
    // The opponents first: the own shirts and their names lie above them where they meet.
    for (int i = 1; i <= 11; ++i)
        avversari.append(
            new MagliaCondividi(QStringLiteral("avv_%1").arg(i), MagliaCondividi::Tipo::Avversaria, campo_condividi));
    for (int i = 1; i <= 11; ++i)
        maglie.append(
            new MagliaCondividi(QStringLiteral("maglia_%1").arg(i), MagliaCondividi::Tipo::Propria, campo_condividi));
}

void CondividiFormazione2DScreen::fillCampo()
{
    const Partita &p = partita();
    const int n = numGiocatori();
    solocampo->setLook(n == 5 ? 2 : 1);
    for (int i = 0; i < 11; ++i) {
        maglie.at(i)->setNumero(i + 1);
        maglie.at(i)->setNome(QString());
    }
    const QList<const Convocato *> starters = titolari();
    for (int s = 0; s < starters.size(); ++s) {
        if (const Convocato *c = starters.at(s)) {
            maglie.at(s)->setNumero(c->getNumero());
            maglie.at(s)->setNome(c->getCognomeNome());
        }
    }
    schiera(maglie, p.getPosizioneMiasquadraArray(), false, p.isMiasquadraVisibile());
    schiera(avversari, p.getPosizioneAvversariArray(), true, p.isAvversarioVisibile());
}

void CondividiFormazione2DScreen::schiera(const QList<MagliaCondividi *> &shirts, const QList<QPointF> &stored,
                                          bool loro, bool visibile)
{
    const int n = numGiocatori();
    // A team the tab has placed has exactly N positions; anything else is the tab's own layout.
    const QList<QPointF> places = stored.size() == n ? stored : posizioniDisegno(n, loro);
    const qreal w = solocampo->width(), h = solocampo->height();
    for (int i = 0; i < shirts.size(); ++i) {
        MagliaCondividi *shirt = shirts.at(i);
        shirt->setVisible(i < n && visibile);
        if (i < n && i < places.size())
            shirt->setCentro(QPointF(places.at(i).x() * w, places.at(i).y() * h));
    }
}
