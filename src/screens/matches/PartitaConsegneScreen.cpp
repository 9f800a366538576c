/*
 * Builds the assignments tab of the match editor and carries its edits back to storage. Each entry
 * through setUp makes a new column of widgets from the stored list, or from a list that
 * carica_ultime_cons left in the session. The column then holds the edited state, which saveStep
 * reads back and stores whole. The captain picker offers the starters with neither role, so giving
 * or clearing a role also moves a player out of it or back in. A new block joins the column before
 * it has a name, and cancelling the name popup removes it again.
 */
#include "PartitaConsegneScreen.h"

#include "App.h"
#include "ConsegnaGUI.h"
#include "DocumentClass.h"
#include "HeaderConsegne.h"
#include "PartitaCreaRules.h"
#include "Session.h"
#include "SessionKeys.h"
#include "Symbols.h"
#include "dao/DaoPartita.h"
#include "elenco_consegne_289.h"
#include "entity/Stagione.h"
#include "popup_consegne.h"
#include "popup_elenco_consegna.h"
#include "screens/EditorFrame.h"
#include "screens/SceneNames.h"
#include "styles/OrvaldaStyle.h"
#include "widgets/ScrollPane.h"

#include <QDebug>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int PaneW = 880;
constexpr int SideGap = 24;
const int ColumnW = PaneW - ScrollPane::DEFAULT_BAR - 12;
constexpr int SideButtonH = 70;
// How far above the defensive header the pane stops after a new offensive block.
constexpr int ScrollAbove = 200;
} // namespace

PartitaConsegneScreen::PartitaConsegneScreen(DocumentClass &window) : EditorTab(window, PartitaCreaRules::rules(), 4)
{
    const QRect c = EditorFrame::CONTENT;
    Pane_consegne = new ScrollPane(this);
    Pane_consegne->setObjectName(QStringLiteral("Pane_consegne"));
    Pane_consegne->setGeometry(c.x(), c.y(), PaneW, c.height());
    const int sideX = c.x() + PaneW + SideGap;
    // QRect::right() is the last pixel inside, x + width - 1, hence the + 1 here and on bottom()
    // below: x 0 and width 1200 give 1199, and the buttons end at 1200.
    const int sideW = c.right() + 1 - sideX;
    new_consegna_off_btn =
        OrvaldaStyle::button(QStringLiteral("new_consegna_off_btn"), QStringLiteral("Nuova consegna\noffensiva"),
                             OrvaldaStyle::Variant::Primary, this);
    new_consegna_off_btn->setGeometry(sideX, c.y(), sideW, SideButtonH + 10);
    new_consegna_dif_btn =
        OrvaldaStyle::button(QStringLiteral("new_consegna_dif_btn"), QStringLiteral("Nuova consegna\ndifensiva"),
                             OrvaldaStyle::Variant::Primary, this);
    new_consegna_dif_btn->setGeometry(sideX, c.y() + SideButtonH + 26, sideW, SideButtonH + 10);
    carica_ultime_cons_btn =
        OrvaldaStyle::button(QStringLiteral("carica_ultime_cons_btn"), QStringLiteral("Copia dall'ultima\npartita"),
                             OrvaldaStyle::Variant::Neutral, this);
    carica_ultime_cons_btn->setGeometry(sideX, c.bottom() + 1 - SideButtonH - 10, sideW, SideButtonH + 10);
    salva_partita_f4_btn = salvaButton();
    esci_partita_f4_btn = esciButton();
    condividi_partita_f4_btn = condividiButton();
}

PartitaConsegneScreen::~PartitaConsegneScreen()
{
    // Both popups are built on the window's popup layer, so the screen deletes them itself. A
    // popup destroyed earlier reads as null through its QPointer, and the delete does nothing.
    delete m_popupCapitano;
    delete m_popupNome;
}

void PartitaConsegneScreen::setUp(int)
{
    DocumentClass &d = doc();
    Session &session = App::getSession();
    // 1. The season's players and the match's call-ups as saved.
    Stagione stagione = session.value<Stagione>(SessionKeys::CUR_STAGIONE);
    if (!stagione.hasGiocatori() && stagione.getId() >= 0)
        stagione.reload_giocatori();
    const Partita partita = session.value<Partita>(SessionKeys::CUR_PARTITA);
    // This has to be ready before any field or block is filled: setHolder takes the shown names
    // from it and nuovoBlocco hands it to each block.
    m_titolari = TitolariPartita(partita.getConvocati().value_or(QList<Convocato>()), partita.getNumGiocatori(),
                                 stagione.getGiocatoriDict());
    // 2. A copy handed over is taken once; otherwise what is stored.
    QList<Consegna> consegne;
    // Presence decides, not content: a copied list that came out empty still takes the place of
    // the stored one.
    if (session.exists(SessionKeys::FORCE_CONSEGNE)) {
        consegne = session.value<QList<Consegna>>(SessionKeys::FORCE_CONSEGNE);
        session.remove(SessionKeys::FORCE_CONSEGNE);
    } else if (partita.getId_Partita() >= 0) {
        consegne = DaoPartita::getConsegnePartita(partita.getId_Partita());
    }
    // 3. The counters, the new-block buttons and the name popup.
    count_cons_off = 0;
    count_cons_dif = 0;
    consegna_appena_create = nullptr;
    m_rinominata = nullptr;
    wire(new_consegna_off_btn, &PartitaConsegneScreen::add_consegna_off);
    wire(new_consegna_dif_btn, &PartitaConsegneScreen::add_consegna_dif);
    delete m_popupNome;
    m_popupNome = new popup_elenco_consegna(d.popupLayer());
    connect(m_popupNome->ok_inserisci_btn, &QPushButton::clicked, this,
            [this] { ErrorGuard::run("PartitaConsegneScreen::ok_rinomina_cons", [this] { ok_rinomina_cons(); }); });
    connect(m_popupNome->annulla_inserisci_btn, &QPushButton::clicked, this, [this] {
        ErrorGuard::run("PartitaConsegneScreen::annulla_rinomina_cons", [this] { annulla_rinomina_cons(); });
    });
    connect(m_popupNome->nome_consegna_tf, &QLineEdit::returnPressed, m_popupNome->ok_inserisci_btn,
            &QPushButton::click);

    // 4.-6. The column: captain part, the blocks of each kind in read order.
    elenco_consegne_mc = new elenco_consegne_289(ColumnW);
    for (const Consegna &c : consegne) {
        const int tipo = int(c.getTipo());
        // The players string is taken here as one id and not split. If a role turned up twice, the
        // later entry would overwrite the earlier.
        if (tipo == Symbols::CONS_CAP || tipo == Symbols::CONS_VICECAP)
            setHolder(tipo == Symbols::CONS_CAP ? 0 : 1, c.getGiocatori());
    }
    for (const Consegna &c : consegne) {
        if (int(c.getTipo()) == Symbols::CONS_OFF)
            aggiungiBlocco(c, true);
    }
    for (const Consegna &c : consegne) {
        if (int(c.getTipo()) == Symbols::CONS_DIF)
            aggiungiBlocco(c, false);
    }
    // 7. Restack; the captain fields and their delete buttons.
    elenco_consegne_mc->riordina();
    Pane_consegne->setSource(elenco_consegne_mc);
    Pane_consegne->scrollToY(0);
    m_campoAperto = -1;
    // The fields belong to the column just built, so their connections have to be made on every
    // entry.
    for (int k = 0; k < 2; ++k) {
        connect(campo(k), &QPushButton::clicked, this, [this, k] {
            ErrorGuard::run("PartitaConsegneScreen::mostra_elenco_convocati1",
                            [this, k] { mostra_elenco_convocati1(k); });
        });
        connect(cancella(k), &QPushButton::clicked, this, [this, k] {
            ErrorGuard::run("PartitaConsegneScreen::canc_cap_vicecap", [this, k] { canc_cap_vicecap(k); });
        });
    }
    // 8. The captain picker: the starters holding neither role.
    delete m_popupCapitano;
    m_popupCapitano = new popup_consegne(d.popupLayer());
    // Both holders must be set by now, since their ids are what keeps them out of the list.
    m_titolari.riempi(*m_popupCapitano, {holder(0), holder(1)});
    connect(m_popupCapitano, &popup_consegne::scelto, this, [this](const QString &id) {
        ErrorGuard::run("PartitaConsegneScreen::dai_consegna", [this, id] { dai_consegna(id); });
    });
    // 9. The copy button; the working copy; nothing changed yet.
    wire(carica_ultime_cons_btn, &PartitaConsegneScreen::carica_ultime_cons);
    startMatchTab();
}

QPushButton *PartitaConsegneScreen::campo(int k) const
{
    return k == 0 ? elenco_consegne_mc->capitano_tf : elenco_consegne_mc->vicecapitano_tf;
}

QPushButton *PartitaConsegneScreen::cancella(int k) const
{
    return k == 0 ? elenco_consegne_mc->canc_capitano_btn : elenco_consegne_mc->canc_vicecapitano_btn;
}

QString PartitaConsegneScreen::holder(int k) const
{
    return k == 0 ? elenco_consegne_mc->get_id_capitano() : elenco_consegne_mc->get_id_vicecapitano();
}

// The holder's id in stored form, his shown name in the field, and the delete button while he is set.
void PartitaConsegneScreen::setHolder(int k, const QString &id)
{
    if (k == 0)
        elenco_consegne_mc->set_id_capitano(id);
    else
        elenco_consegne_mc->set_id_vicecapitano(id);
    const QString nome = m_titolari.nome(id);
    // A button takes & as the mark of a shortcut letter and shows && as one &, so "A & B" has to
    // be set as "A && B". The tooltip gets the plain name.
    campo(k)->setText(QString(nome).replace(QLatin1Char('&'), QStringLiteral("&&")));
    campo(k)->setToolTip(nome);
    cancella(k)->setVisible(!id.isEmpty());
}

// Makes a block, connects it and counts it for its kind. Restacking and the modified flag are left
// to the caller: setUp adds many blocks and restacks once, and loading stored blocks is no edit.
ConsegnaGUI *PartitaConsegneScreen::nuovoBlocco(const QString &nome, const QStringList &ids, bool offensiva)
{
    auto *b = new ConsegnaGUI(m_titolari, doc().popupLayer(), nome, ids, offensiva, ColumnW, elenco_consegne_mc);
    QPointer<ConsegnaGUI> blocco(b);
    connect(b, &ConsegnaGUI::modificata, this, [this] { setModified(true); });
    connect(b, &ConsegnaGUI::ridimensionata, this, &PartitaConsegneScreen::riordina);
    connect(b, &ConsegnaGUI::rinomina, this, [this, blocco] {
        if (blocco)
            mostra_popup_rinomina_consegna(blocco);
    });
    connect(b, &ConsegnaGUI::elimina, this, [this, blocco] {
        if (blocco)
            del_consegna(blocco);
    });
    elenco_consegne_mc->aggiungi(b);
    (offensiva ? count_cons_off : count_cons_dif) += 1;
    return b;
}

void PartitaConsegneScreen::aggiungiBlocco(const Consegna &c, bool offensiva)
{
    // The ids are stored in one string with #@ between them: "12#@7#@30" gives 12, 7 and 30, in
    // that order.
    nuovoBlocco(c.getNome(), c.getGiocatori().split(QStringLiteral("#@")), offensiva);
}

void PartitaConsegneScreen::riordina()
{
    elenco_consegne_mc->riordina();
    Pane_consegne->refreshPane();
}

void PartitaConsegneScreen::add_consegna_off()
{
    nuovaConsegna(true);
}

void PartitaConsegneScreen::add_consegna_dif()
{
    nuovaConsegna(false);
}

void PartitaConsegneScreen::nuovaConsegna(bool offensiva)
{
    // Each kind has its own count, tested before a block is made: with 11 the twelfth is added,
    // with 12 the request ends in the message.
    if ((offensiva ? count_cons_off : count_cons_dif) >= MAX_CONSEGNE) {
        App::ok_popup(offensiva ? QStringLiteral("Raggiunto il limite massimo di 12 consegne offensive")
                                : QStringLiteral("Raggiunto il limite massimo di 12 consegne difensive"),
                      doc().popupLayer());
        return;
    }
    ConsegnaGUI *b = nuovoBlocco(QString(), {}, offensiva);
    // The scroll target below is read from widget positions, which are up to date only after this
    // restack.
    riordina();
    Pane_consegne->scrollToY(offensiva ? elenco_consegne_mc->header_consegne_difensive->y() - ScrollAbove : b->y());
    setModified(true);
    mostra_popup_rinomina_consegna(b);
    // Marks the block as not yet named, which is what makes annulla_rinomina_cons delete it
    // instead of only closing the popup.
    consegna_appena_create = b;
}

void PartitaConsegneScreen::del_consegna(ConsegnaGUI *blocco)
{
    // A block that has already left the column is ignored, so its counter does not go down twice.
    if (!blocco || !elenco_consegne_mc->elementi().contains(blocco))
        return;
    elenco_consegne_mc->togli(blocco);
    (blocco->isOffensiva() ? count_cons_off : count_cons_dif) -= 1;
    // deleteLater leaves the object alive for a while, so these pointers would not turn null in
    // time by themselves and are cleared by hand.
    if (consegna_appena_create == blocco)
        consegna_appena_create = nullptr;
    if (m_rinominata == blocco) {
        m_rinominata = nullptr;
        m_popupNome->chiudi();
    }
    blocco->hide();
    // The call can come from the block's own elimina signal, and deleting it at once would destroy
    // the sender while its handler runs. It is hidden now and destroyed later from the event loop.
    blocco->deleteLater();
    riordina();
    setModified(true);
}

void PartitaConsegneScreen::mostra_popup_rinomina_consegna(ConsegnaGUI *blocco)
{
    m_rinominata = blocco;
    m_popupNome->setPagina(blocco->isOffensiva() ? 1 : 2);
    m_popupNome->nome_consegna_tf->setText(blocco->nome());
    m_popupNome->apri();
    m_popupNome->nome_consegna_tf->setFocus();
}

void PartitaConsegneScreen::ok_rinomina_cons()
{
    // Blanks around the name are no part of it; a name of blanks only is no name.
    const QString testo = m_popupNome->nome_consegna_tf->text().trimmed();
    if (testo.isEmpty() || !m_rinominata)
        return;
    // Only the first letter ends up as a capital: "PRESSING Alto" becomes "Pressing alto". For a
    // single letter, mid(1) is empty and adds nothing.
    m_rinominata->setNome(testo.left(1).toUpper() + testo.mid(1).toLower());
    m_popupNome->chiudi();
    m_rinominata = nullptr;
    // A named block is there to stay; if this were left set, cancelling a later rename would
    // delete the block.
    consegna_appena_create = nullptr;
    setModified(true);
}

void PartitaConsegneScreen::annulla_rinomina_cons()
{
    m_popupNome->chiudi();
    // Cleared before del_consegna, which would otherwise find the block still being renamed and
    // close the popup a second time.
    m_rinominata = nullptr;
    if (consegna_appena_create)
        del_consegna(consegna_appena_create);
    consegna_appena_create = nullptr;
}

void PartitaConsegneScreen::mostra_elenco_convocati1(int k)
{
    m_popupCapitano->setTitolo(k == 0 ? QStringLiteral("Capitano") : QStringLiteral("Vice Capitano"));
    if (m_popupCapitano->count() == 0) {
        App::ok_popup(QStringLiteral("Non ci sono convocati titolari disponibili"), doc().popupLayer());
        return;
    }
    m_campoAperto = k;
    m_popupCapitano->mostra();
}

void PartitaConsegneScreen::dai_consegna(const QString &id)
{
    if (m_campoAperto < 0)
        return;
    // Read before setHolder overwrites it. Changing the captain from 7 to 10 puts 7 back into the
    // picker and takes 10 out.
    const QString prima = holder(m_campoAperto);
    if (!prima.isEmpty())
        m_titolari.restituisci(*m_popupCapitano, prima);
    setHolder(m_campoAperto, id);
    m_popupCapitano->togli(id);
    m_popupCapitano->chiudi();
    m_campoAperto = -1;
    setModified(true);
}

void PartitaConsegneScreen::canc_cap_vicecap(int k)
{
    const QString prima = holder(k);
    if (!prima.isEmpty())
        m_titolari.restituisci(*m_popupCapitano, prima);
    setHolder(k, QString());
    setModified(true);
}

void PartitaConsegneScreen::carica_ultime_cons()
{
    DocumentClass &d = doc();
    Session &session = App::getSession();
    const Partita partita = session.value<Partita>(SessionKeys::CUR_PARTITA);
    const std::optional<QList<Consegna>> ultime =
        DaoPartita::getConsegneLastPartita(partita.getId_Partita(), partita.getId_Stagione());
    if (!ultime) {
        App::ok_popup(QStringLiteral("Non ci sono partite utili da cui copiare le consegne"), d.popupLayer());
        return;
    }
    // Only the squad players who start this match come along, in their order.
    const QStringList tenuti = m_titolari.idsDellaRosa();
    QList<Consegna> copia;
    for (const Consegna &c : *ultime) {
        QStringList ids;
        // Ids that do not start this match drop out: "4#@9#@15" without 9 becomes "4#@15".
        for (const QString &id : c.getGiocatori().split(QStringLiteral("#@"))) {
            if (tenuti.contains(id))
                ids << id;
        }
        const int tipo = int(c.getTipo());
        // A captain or vice-captain entry that lost its player is dropped, while a named block is
        // copied even with no players left.
        if ((tipo == Symbols::CONS_CAP || tipo == Symbols::CONS_VICECAP) && ids.isEmpty())
            continue;
        copia << Consegna(-1, partita.getId_Partita(), c.getNome(), ids.join(QStringLiteral("#@")), c.getTipo());
    }
    session.set(SessionKeys::FORCE_CONSEGNE, QVariant::fromValue(copia));
    // Position 4 is this tab, so leaving for 1 and coming back runs setUp, which takes the list
    // from the session. It replaces what the column held; the database changes only with a save.
    d.showPosition(SceneNames::PARTITACREA, 1);
    d.showPosition(SceneNames::PARTITACREA, 4);
    // Set after the return, because setUp ends with the tab counted as unchanged and an earlier
    // mark would be lost.
    d.modified = true;
}

int PartitaConsegneScreen::saveStep()
{
    const Session &session = App::getSession();
    if (!session.exists(rules().sessionKey))
        return Failed;
    const int idPartita = session.value<Partita>(rules().sessionKey).getId_Partita();
    const QList<Consegna> consegne = elenco_consegne_mc->get_consegne(idPartita);
    // The limit is checked on the list about to be stored, not on the two counters. Each
    // comparison adds 1 or 0; 12 of a kind pass, 13 are refused.
    int off = 0;
    int dif = 0;
    for (const Consegna &c : consegne) {
        off += int(c.getTipo()) == Symbols::CONS_OFF;
        dif += int(c.getTipo()) == Symbols::CONS_DIF;
    }
    if (off > MAX_CONSEGNE || dif > MAX_CONSEGNE) {
        App::ok_popup(
            QStringLiteral("Ciascun gruppo di consegne (offensive e difensive) può contenere al massimo 12 consegne"),
            doc().popupLayer());
        return Refused;
    }
    std::optional<Partita> letta;
    try {
        letta = DaoPartita::modificaConsegne(idPartita, consegne);
    } catch (const std::exception &e) {
        // An error from the data access ends here as Failed. The column is not touched, so the
        // edits are still there for another try.
        qWarning().noquote() << "assignments not saved:" << e.what();
        return Failed;
    }
    return saved(letta);
}
