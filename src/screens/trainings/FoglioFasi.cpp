/*
 * Builds the whole sheet in the constructor, from top to bottom: a block for the goals, then one
 * block per phase with its title, duration button, text field and, except in the last, a row of
 * picture slots. The level decides the number of phases, the object names and the row names.
 * Fields are appended to their lists in phase order, so index 0 is phase 1, and fasi() and
 * righeAllegati() follow from the length of fase_tf. Blocks count phases from 1, while fase_str()
 * and slot() count rows from 0.
 */
#include "FoglioFasi.h"

#include "SlotAllegato.h"
#include "Symbols.h"
#include "entity/Allenamento.h"
#include "styles/OrvaldaStyle.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
constexpr int Pad = 16;
constexpr int Gap = 14;
constexpr int HeadHeight = 48;
constexpr int TextHeight = SlotAllegato::HEIGHT;
constexpr int ObiettiviHeight = 96;
constexpr int SlotGap = 10;
constexpr int DurataWidth = 110;
constexpr int SlotsWidth = Allenamento::NUM_ALLEGATI_FASE * SlotAllegato::WIDTH + 2 * SlotGap;
// Every phase block has this height, with or without pictures; the 8 separates the heading from
// the text and slots, and the same 8 is added where those are placed.
constexpr int BlockHeight = Pad + HeadHeight + 8 + TextHeight + Pad;

// The row names of the two sheets; the beginner sheet's last rows are never shown on it.
const char *const NomiPrincipiante[Allenamento::NUM_FASI_ALLEGATI] = {
    "RISCALDAMENTO", "APPRENDIMENTO TECNICO", "GIOCHI A TEMA", "CONDIZIONALE", "CONDIZIONALE", "CONDIZIONALE"};
const char *const NomiAvanzato[Allenamento::NUM_FASI_ALLEGATI] = {"RISCALDAMENTO",  "TECNICA",      "SITUAZIONE",
                                                                  "POSSESSO PALLA", "GIOCO A TEMA", "CONDIZIONALE"};

QLabel *testo(const QString &text, const char *role, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setProperty("foglio", QLatin1String(role));
    return l;
}
} // namespace

QString FoglioFasi::fase_str(int livello, int row)
{
    // A row out of range takes the nearest valid name, so -1 gives the first and anything past the
    // end the last, and the arrays are never read outside their bounds.
    const int r = qBound(0, row, Allenamento::NUM_FASI_ALLEGATI - 1);
    return QString::fromLatin1(livello == Symbols::LIVELLO_PRINC ? NomiPrincipiante[r] : NomiAvanzato[r]);
}

QString FoglioFasi::titoloFase(int fase) const
{
    const QString numero = QStringLiteral("FASE %1").arg(fase);
    // The last phase has no picture row and so no name in the arrays. On the beginner sheet phase
    // 5 is "FASE 5 · CONCLUSIONE", while phase 1 takes row 0 and reads "FASE 1 · RISCALDAMENTO".
    if (fase >= m_numeroFasi)
        return numero + QStringLiteral(" · CONCLUSIONE");
    return numero + QStringLiteral(" · ") + fase_str(m_livello, fase - 1);
}

FoglioFasi::FoglioFasi(int livello, QWidget *parent)
    : QWidget(parent), m_principiante(livello == Symbols::LIVELLO_PRINC), m_livello(livello),
      m_numeroFasi(m_principiante ? 5 : Allenamento::NUM_FASI)
{
    setObjectName(m_principiante ? QStringLiteral("allenamentoprincipiante2018")
                                 : QStringLiteral("allenamentoavanzato2018"));
    const int n = m_numeroFasi;
    const QString di = m_principiante ? QStringLiteral("di4") : QStringLiteral("di6");
    const QString pre = m_principiante ? QStringLiteral("alleg_pri_") : QStringLiteral("alleg_ava_");

    int y = 0;
    auto *obiettivi = new QFrame(this);
    obiettivi->setObjectName(QStringLiteral("blocco_fase"));
    obiettivi->setGeometry(0, y, WIDTH, Pad + HeadHeight + ObiettiviHeight + Pad);
    testo(QStringLiteral("OBIETTIVI"), "titolo", obiettivi)->setGeometry(Pad, Pad, WIDTH - 2 * Pad, HeadHeight);
    obiettivi_tf = new QPlainTextEdit(obiettivi);
    obiettivi_tf->setObjectName(QStringLiteral("obiettivi_tf"));
    obiettivi_tf->setPlaceholderText(QStringLiteral("Gli obiettivi dell'allenamento"));
    obiettivi_tf->setGeometry(Pad, Pad + HeadHeight, WIDTH - 2 * Pad, ObiettiviHeight);
    // y is the top of the next block: the goals block is 16 + 48 + 96 + 16 = 176 high, so phase 1
    // starts at 190.
    y += obiettivi->height() + Gap;

    for (int k = 1; k <= n; ++k) {
        auto *blocco = new QFrame(this);
        blocco->setObjectName(QStringLiteral("blocco_fase"));
        blocco->setGeometry(0, y, WIDTH, BlockHeight);
        const bool conAllegati = k < n;
        testo(titoloFase(k), "titolo", blocco)->setGeometry(Pad, Pad, WIDTH - 2 * Pad - DurataWidth - 100, HeadHeight);
        auto *minuti = testo(QStringLiteral("Durata"), "didascalia", blocco);
        minuti->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // With a width of 939 the title ends at 713, this caption runs from 713 to 803 and the
        // button from 813 to 923, which leaves the margin of 16.
        minuti->setGeometry(WIDTH - Pad - DurataWidth - 100, Pad, 90, HeadHeight);
        QPushButton *durata = OrvaldaStyle::button(QStringLiteral("durata%1%2_tf").arg(k).arg(di), QStringLiteral("0"),
                                                   OrvaldaStyle::Variant::Option, blocco);
        durata->setProperty("durata", true);
        durata->setGeometry(WIDTH - Pad - DurataWidth, Pad, DurataWidth, HeadHeight);
        durata_tf.append(durata);

        auto *fase = new QPlainTextEdit(blocco);
        fase->setObjectName(QStringLiteral("fase%1%2_tf").arg(k).arg(di));
        fase->setPlaceholderText(QStringLiteral("Descrizione della fase"));
        // The last phase's text takes the full width, as no slots stand beside it.
        const int textWidth = conAllegati ? WIDTH - 2 * Pad - SlotsWidth - Gap : WIDTH - 2 * Pad;
        fase->setGeometry(Pad, Pad + HeadHeight + 8, textWidth, TextHeight);
        fase_tf.append(fase);

        if (conAllegati) {
            for (int c = 1; c <= Allenamento::NUM_ALLEGATI_FASE; ++c) {
                // SlotAllegato reads its row and cell out of this name, so its form matters:
                // "alleg_pri_1_2" becomes row 0, cell 1.
                auto *s = new SlotAllegato(pre + QStringLiteral("%1_%2").arg(k).arg(c), blocco);
                s->move(WIDTH - Pad - SlotsWidth + (c - 1) * (SlotAllegato::WIDTH + SlotGap), Pad + HeadHeight + 8);
                slots_allegati.append(s);
            }
        }
        y += BlockHeight + Gap;
    }
    // The loop leaves a gap after the last block, which is taken off here.
    resize(WIDTH, y - Gap);
}

SlotAllegato *FoglioFasi::slot(int row, int cell) const
{
    // Both numbers count from 0. The beginner sheet has rows 0 to 3, so asking it for row 4 gives
    // nullptr, which callers must expect.
    for (SlotAllegato *s : slots_allegati) {
        if (s->row() == row && s->cell() == cell)
            return s;
    }
    return nullptr;
}
