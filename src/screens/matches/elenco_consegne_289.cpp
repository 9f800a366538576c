/*
 * Stacks the captain fields, two headers and the assignment blocks in one column, and turns that
 * column into records to save. The ordered list of stacked widgets drives both layout and typing:
 * a block counts as offensive or defensive by its position relative to the defensive header.
 * Adding or removing a block changes only the list, so riordina has to run afterwards to move the
 * widgets and resize the column.
 */
#include "elenco_consegne_289.h"

#include "ConsegnaGUI.h"
#include "HeaderConsegne.h"
#include "Symbols.h"
#include "TitolariPartita.h"
#include "styles/OrvaldaStyle.h"

#include <QLabel>
#include <QPushButton>

namespace {
constexpr int CaptionW = 200;

QPushButton *campo(const char *name, const char *canc, const QString &caption, int y, int width, QWidget *parent,
                   QPushButton **cancella)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(QStringLiteral("field_caption"));
    l->setGeometry(0, y, CaptionW, elenco_consegne_289::FIELD_HEIGHT);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const int h = elenco_consegne_289::FIELD_HEIGHT;
    QPushButton *f = OrvaldaStyle::button(QLatin1String(name), QString(), OrvaldaStyle::Variant::Neutral, parent);
    f->setProperty("campo_consegna", true);
    // The field takes what the caption, the square delete button and an 8-point gap leave. With a
    // width of 600 it is 336 wide, from 200 to 536, and the button starts at 544.
    f->setGeometry(CaptionW, y, width - CaptionW - h - 8, h);
    *cancella = OrvaldaStyle::button(QLatin1String(canc), QStringLiteral("✕"), OrvaldaStyle::Variant::Danger, parent);
    (*cancella)->setProperty("freccia", true);
    (*cancella)->setGeometry(width - h, y, h, h);
    return f;
}
} // namespace

elenco_consegne_289::elenco_consegne_289(int width, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("elenco_consegne_mc"));
    capitano_tf =
        campo("capitano_tf", "canc_capitano_btn", QStringLiteral("Capitano"), 0, width, this, &canc_capitano_btn);
    vicecapitano_tf = campo("vicecapitano_tf", "canc_vicecapitano_btn", QStringLiteral("Vice capitano"),
                            FIELD_HEIGHT + 10, width, this, &canc_vicecapitano_btn);
    header_consegne_offensive = new HeaderConsegne(QStringLiteral("CONSEGNE OFFENSIVE"), width, this);
    header_consegne_offensive->setObjectName(QStringLiteral("header_consegne_offensive"));
    // The second field starts at 66 and ends at 122, so the header sits at 142, 20 points below
    // it.
    header_consegne_offensive->move(0, 2 * FIELD_HEIGHT + 10 + 20);
    header_consegne_difensive = new HeaderConsegne(QStringLiteral("CONSEGNE DIFENSIVE"), width, this);
    header_consegne_difensive->setObjectName(QStringLiteral("header_consegne_difensive"));
    m_elementi = {header_consegne_offensive, header_consegne_difensive};
    // The width has to be set first, since riordina keeps it and replaces only the height.
    resize(width, 0);
    riordina();
}

void elenco_consegne_289::set_id_capitano(const QString &id, bool esterno)
{
    m_capitano = TitolariPartita::idSalvato(id, esterno);
}

void elenco_consegne_289::set_id_vicecapitano(const QString &id, bool esterno)
{
    m_vicecapitano = TitolariPartita::idSalvato(id, esterno);
}

QList<ConsegnaGUI *> elenco_consegne_289::blocchi() const
{
    QList<ConsegnaGUI *> out;
    for (QWidget *w : m_elementi) {
        if (auto *b = qobject_cast<ConsegnaGUI *>(w))
            out << b;
    }
    return out;
}

void elenco_consegne_289::aggiungi(ConsegnaGUI *blocco)
{
    blocco->setParent(this);
    // Inserting at the defensive header's index pushes that header down one place, so the new
    // block becomes the last offensive one.
    if (blocco->isOffensiva())
        m_elementi.insert(m_elementi.indexOf(header_consegne_difensive), blocco);
    else
        m_elementi.append(blocco);
    // Changing the parent hides a widget in Qt, so the block has to be shown again.
    blocco->show();
}

void elenco_consegne_289::togli(ConsegnaGUI *blocco)
{
    // The block leaves the list but is neither hidden nor deleted here; it is still a child of its
    // parent.
    m_elementi.removeOne(blocco);
}

void elenco_consegne_289::riordina()
{
    int y = header_consegne_offensive->geometry().bottom() + 1;
    for (QWidget *w : m_elementi) {
        if (w == header_consegne_offensive)
            continue;
        w->move(0, y + GAP);
        y = w->geometry().bottom() + 1;
    }
    resize(width(), y + 20);
}

QList<Consegna> elenco_consegne_289::get_consegne(int idPartita) const
{
    QList<Consegna> out;
    unsigned tipo = Symbols::CONS_OFF;
    for (QWidget *w : m_elementi) {
        if (w->objectName() == QLatin1String("header_consegne_difensive"))
            tipo = Symbols::CONS_DIF;
        if (auto *b = qobject_cast<ConsegnaGUI *>(w))
            out << Consegna(-1, idPartita, b->nome(), b->get_giocatori_assegnati_str(), tipo);
    }
    if (!m_capitano.isEmpty())
        out << Consegna(-1, idPartita, QStringLiteral("Capitano"), m_capitano, Symbols::CONS_CAP);
    if (!m_vicecapitano.isEmpty())
        out << Consegna(-1, idPartita, QStringLiteral("Vice capitano"), m_vicecapitano, Symbols::CONS_VICECAP);
    return out;
}
