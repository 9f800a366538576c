/*
 * Runs one assignment block: a title line, a stack of player rows and a picker that offers the
 * starters not yet used in it. A tap on a row remembers that row and opens the picker; the choice
 * comes back through dai_consegna, which swaps the ids between row and picker. Adding or deleting
 * a row lays the block out again and signals the new height. Renaming and deleting the block
 * itself are only requested by signal.
 */
#include "ConsegnaGUI.h"

#include "App.h"
#include "GiocatoreConsegna.h"
#include "TitolariPartita.h"
#include "popup_consegne.h"
#include "styles/OrvaldaStyle.h"
#include "utils/ErrorGuard.h"

#include <QPushButton>

namespace {
constexpr int TitleH = 50;
} // namespace

// The starters are held by reference and must outlive the block.
ConsegnaGUI::ConsegnaGUI(const TitolariPartita &titolari, QWidget *popupLayer, const QString &nome,
                         const QStringList &ids, bool offensiva, int width, QWidget *parent)
    : QFrame(parent), m_titolari(titolari), m_popupLayer(popupLayer), m_offensiva(offensiva)
{
    setObjectName(QStringLiteral("consegna"));
    setProperty("blocco_consegna", true);
    // The width must be set before the first row is made, because nuovaRiga reads it; the height
    // is provisional until impagina.
    resize(width, TitleH);
    nome_consegna =
        OrvaldaStyle::button(QStringLiteral("nome_consegna"), QString(), OrvaldaStyle::Variant::Neutral, this);
    nome_consegna->setProperty("nome_consegna", true);
    // With a width of 400 the name field is 400 - 20 - 50 - 8 = 322 wide, from 10 to 332, and the
    // delete button follows from 340 to 390.
    nome_consegna->setGeometry(PADDING, PADDING, width - 2 * PADDING - TitleH - GAP, TitleH);
    del_consegna_btn = OrvaldaStyle::button(QStringLiteral("del_consegna_btn"), QStringLiteral("✕"),
                                            OrvaldaStyle::Variant::Danger, this);
    del_consegna_btn->setProperty("freccia", true);
    del_consegna_btn->setGeometry(width - PADDING - TitleH, PADDING, TitleH, TitleH);

    m_picker = new popup_consegne(popupLayer);
    // The first id is kept even when empty, which guarantees one row; later empty ones are
    // dropped. The ids "", "4", "", "9" give three rows: empty, 4 and 9.
    const QString first = ids.value(0);
    QStringList kept{first};
    for (int i = 1; i < ids.size() && kept.size() < MAX_GIOCATORI; ++i) {
        if (!ids.at(i).isEmpty())
            kept << ids.at(i);
    }
    for (const QString &id : kept) {
        GiocatoreConsegna *r = nuovaRiga();
        r->set_id_gioc(id);
        r->setNome(titolari.nome(id));
    }
    titolari.riempi(*m_picker, kept);
    // Writes to both the button and the picker, so both must exist by now.
    setNome(nome);

    connect(nome_consegna, &QPushButton::clicked, this,
            [this] { ErrorGuard::run("ConsegnaGUI::rinomina", [this] { emit rinomina(); }); });
    connect(del_consegna_btn, &QPushButton::clicked, this,
            [this] { ErrorGuard::run("ConsegnaGUI::del_consegna", [this] { emit elimina(); }); });
    connect(m_picker, &popup_consegne::scelto, this, [this](const QString &id) {
        ErrorGuard::run("ConsegnaGUI::dai_consegna", [this, id] { dai_consegna(id); });
    });
    impagina();
}

ConsegnaGUI::~ConsegnaGUI()
{
    // The picker is created on the popup layer, so it does not go away with this block's children.
    // The QPointer is null if the layer has already destroyed it, and deleting null does nothing.
    delete m_picker;
}

void ConsegnaGUI::setNome(const QString &nome)
{
    m_nome = nome;
    // A button takes a single & as a shortcut mark, so it is doubled for display only; m_nome and
    // the tooltip keep the name as given.
    nome_consegna->setText(QString(nome).replace(QLatin1Char('&'), QStringLiteral("&&")));
    nome_consegna->setToolTip(nome);
    m_picker->setTitolo(nome);
}

QString ConsegnaGUI::get_giocatori_assegnati_str() const
{
    QStringList ids;
    for (const GiocatoreConsegna *r : m_righe) {
        // What counts is the row's name, so an id whose name is empty is left out. Rows 4 and 9
        // with an empty row between them give "4#@9".
        if (!r->nome().isEmpty())
            ids << r->get_id_gioc();
    }
    return ids.join(QStringLiteral("#@"));
}

GiocatoreConsegna *ConsegnaGUI::nuovaRiga()
{
    auto *r = new GiocatoreConsegna(width() - 2 * PADDING, this);
    r->setObjectName(QStringLiteral("gioc_%1").arg(m_righe.size()));
    m_righe.append(r);
    // Becomes null once the row is destroyed, so the handlers below never use a dangling pointer.
    QPointer<GiocatoreConsegna> riga(r);
    connect(r->nomeGiocTf, &QPushButton::clicked, this, [this, riga] {
        ErrorGuard::run("ConsegnaGUI::mostra_elenco_convocati", [this, riga] {
            if (riga)
                mostra_elenco_convocati(riga);
        });
    });
    connect(r->addGiocBtn, &QPushButton::clicked, this,
            [this] { ErrorGuard::run("ConsegnaGUI::addGiocatore", [this] { addGiocatore(); }); });
    connect(r->delGiocBtn, &QPushButton::clicked, this, [this, riga] {
        ErrorGuard::run("ConsegnaGUI::delGiocatore", [this, riga] {
            if (riga)
                delGiocatore(riga);
        });
    });
    // A child added to a parent that is already visible stays hidden until it is shown.
    r->show();
    return r;
}

// Rows top down, 8 points apart; only the last shows its add button, and none at five rows.
void ConsegnaGUI::impagina()
{
    int y = PADDING + TitleH + GAP;
    for (int i = 0; i < m_righe.size(); ++i) {
        GiocatoreConsegna *r = m_righe.at(i);
        // Renumbers the rows, so the names stay consecutive after a deletion.
        r->setObjectName(QStringLiteral("gioc_%1").arg(i));
        r->move(PADDING, y);
        r->addGiocBtn->setVisible(i == m_righe.size() - 1 && m_righe.size() < MAX_GIOCATORI);
        y += GiocatoreConsegna::HEIGHT + GAP;
    }
    // The loop leaves one gap too many after the last row; it is replaced by the bottom padding.
    resize(width(), y - GAP + PADDING);
}

void ConsegnaGUI::mostra_elenco_convocati(GiocatoreConsegna *riga)
{
    if (m_picker->count() == 0) {
        App::ok_popup(QStringLiteral("Non ci sono convocati"), m_popupLayer);
        return;
    }
    m_rigaAperta = riga;
    m_picker->mostra();
}

void ConsegnaGUI::dai_consegna(const QString &id)
{
    if (!m_rigaAperta)
        return;
    GiocatoreConsegna *r = m_rigaAperta;
    // The old player goes back to the picker before his id is overwritten. If the row holds 4 and
    // 9 is chosen, 4 is offered again and 9 is taken out.
    if (!r->nome().isEmpty())
        m_titolari.restituisci(*m_picker, r->get_id_gioc());
    r->set_id_gioc(id);
    r->setNome(m_titolari.nome(id));
    m_picker->togli(id);
    m_picker->chiudi();
    m_rigaAperta = nullptr;
    emit modificata();
}

void ConsegnaGUI::addGiocatore()
{
    if (m_righe.size() >= MAX_GIOCATORI)
        return;
    nuovaRiga();
    impagina();
    emit ridimensionata();
    emit modificata();
}

void ConsegnaGUI::delGiocatore(GiocatoreConsegna *riga)
{
    // Refuses a row already taken off the list but still waiting for its deferred deletion.
    if (!m_righe.contains(riga))
        return;
    if (!riga->nome().isEmpty())
        m_titolari.restituisci(*m_picker, riga->get_id_gioc());
    // The last row is emptied instead of removed, so the block keeps at least one; its height is
    // unchanged and no resize is signalled.
    if (m_righe.size() == 1) {
        riga->svuota();
        emit modificata();
        return;
    }
    m_righe.removeOne(riga);
    riga->hide();
    // The call can come from the row's own button, so the row must survive until the click has
    // been handled; hiding it first makes it vanish at once.
    riga->deleteLater();
    impagina();
    emit ridimensionata();
    emit modificata();
}
