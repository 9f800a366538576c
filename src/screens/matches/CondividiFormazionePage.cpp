/*
 * Holds what both formation pages have in common: the side column, the button to the twin page and
 * the sorting of call-ups by slot. The slot number alone separates starters from the bench, with
 * the match's players per side as the boundary. Filling completes the bench first and then hands
 * over to the subclass's fillCampo, which reads the starters through titolari.
 */
#include "CondividiFormazionePage.h"

#include "DocumentClass.h"
#include "PanchinaCondividi.h"
#include "screens/SceneNames.h"
#include "styles/OrvaldaStyle.h"
#include "widgets/campoegiocatori_284.h"

#include <QPushButton>

CondividiFormazionePage::CondividiFormazionePage(DocumentClass &window, int page, const QString &turnName,
                                                 const QString &turnText, int turnTo)
    : PartitaCondividiPage(window, page), m_turnTo(turnTo)
{
    const int benchTop = impilaSquadre(QRect(COLONNA.x(), COLONNA.y(), COLONNA.width(), 104)) + 12;
    panchina = new PanchinaCondividi(layoutPiece());
    // QRect::bottom() is the last row inside the rectangle, here 142 + 588 - 1 = 729, so 1 is
    // added to reach the column's full height.
    panchina->setGeometry(COLONNA.x(), benchTop, COLONNA.width(), COLONNA.bottom() + 1 - benchTop);

    m_turn = OrvaldaStyle::button(turnName, turnText, OrvaldaStyle::Variant::Primary, this);
    m_turn->setGeometry(CONTENT.x() + 220, BUTTONS_TOP, 220, 56);
    addPageTurn(m_turn);
}

QList<QPointF> CondividiFormazionePage::posizioniDisegno(int n, bool avversari)
{
    QList<QPointF> pixels;
    if (avversari) {
        pixels = campoegiocatori_284::POSIZIONI_AVVERSARI().value(n);
    } else {
        // Of the layouts known for n players, the first key's is the default one.
        const QStringList keys = campoegiocatori_284::chiavi(n);
        pixels = campoegiocatori_284::POSIZIONI().value(keys.value(0));
    }
    QList<QPointF> out;
    // Stops at the shorter of the two, so the result can hold fewer than n points and callers must
    // check its size.
    for (int i = 0; i < n && i < pixels.size(); ++i)
        out.append(
            QPointF(pixels.at(i).x() / campoegiocatori_284::WIDTH, pixels.at(i).y() / campoegiocatori_284::HEIGHT));
    return out;
}

int CondividiFormazionePage::numGiocatori() const
{
    // The pages own eleven shirts, so the count is held between 1 and 11: 0 becomes 1 and 15
    // becomes 11.
    return qBound(1, partita().getNumGiocatori(), 11);
}

QList<const Convocato *> CondividiFormazionePage::titolari() const
{
    const int n = numGiocatori();
    QList<const Convocato *> out(n, nullptr);
    if (!partita().getConvocati())
        return out;
    for (const Convocato &c : *partita().getConvocati()) {
        const int slot = c.getPos0_21();
        // The first call-up found in a slot keeps it. With n = 7, slots 0 to 6 are starters; 7 and
        // above, and negative values, are passed over. The entries point at the call-ups without
        // copying them, so they must not outlive that list.
        if (slot >= 0 && slot < n && !out.at(slot))
            out[slot] = &c;
    }
    return out;
}

void CondividiFormazionePage::fillPagina()
{
    wire(m_turn, &CondividiFormazionePage::giraPagina);
    QList<std::pair<int, QString>> bench;
    const int n = partita().getNumGiocatori();
    for (const Convocato &c : partita().getConvocati().value_or(QList<Convocato>())) {
        // With 5 a side, slot 5 is the first on the bench; a negative slot appears neither here
        // nor among the starters.
        if (c.getPos0_21() >= n)
            bench.append({c.getNumero(), c.getCognomeNome()});
    }
    panchina->riempi(bench);
    fillCampo();
}

void CondividiFormazionePage::giraPagina()
{
    doc().showPosition(SceneNames::PARTITACONDIVIDI, m_turnTo);
}

void CondividiFormazionePage::templatePagina(int look)
{
    panchina->setTemplate(look);
}
