/*
 * Runs the editor of an evaluation structure, a dictionary whose keys other than 0 each hold a
 * category name and its list of items. setUp reads the structure and turns it into blocks inside
 * elenco; from then on the edits live in those widgets, and struttura() reads them back into a
 * dictionary when the coach saves. Beside its text, each block and row carries an origine, its
 * place in the stored structure m_salvata. salva_voci builds a MarksRemap from these origins, so
 * they must describe m_salvata until the save succeeds and be renumbered right after it. The
 * window's modified flag, cleared on entry and after a save, decides whether leaving asks for
 * confirmation.
 */
#include "ValutazioneStrutturaScreen.h"

#include "App.h"
#include "DocumentClass.h"
#include "Session.h"
#include "SessionKeys.h"
#include "Symbols.h"
#include "ValutVoce.h"
#include "ValutazioneGUI.h"
#include "colonna_valutazione.h"
#include "dao/DaoGiocatore.h"
#include "entity/Stagione.h"
#include "screens/SceneNames.h"
#include "styles/OrvaldaStyle.h"
#include "tools/Popup_si_annulla.h"
#include "utils/MarksRemap.h"
#include "widgets/PageBand.h"
#include "widgets/ScrollPane.h"

#include <QDebug>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

constexpr int PaneX = 40;
constexpr int PaneY = PageBand::HEIGHT + 16;
constexpr int PaneWidth = 1200;
constexpr int PaneHeight = 600;
// The page stacks from the band down: the pane starts 16 below it and the buttons 16 below the
// pane, so at PageBand::HEIGHT + 632.
constexpr int ButtonsY = PaneY + PaneHeight + 16;
constexpr int ButtonsHeight = 64;

// What tells the two twins apart.
struct Gemello
{
    // Goes through QLatin1String into object names, so it has to stay plain ASCII; the title is
    // decoded as UTF-8 instead.
    const char *suffisso;
    const char *titolo;
};

const Gemello &gemello(ValutazioneStrutturaScreen::Tipo tipo)
{
    static const Gemello portiere{"portiere", "Struttura portieri"};
    static const Gemello nonPortiere{"non_portiere", "Struttura giocatori di movimento"};
    return tipo == ValutazioneStrutturaScreen::Tipo::Portiere ? portiere : nonPortiere;
}

// Puts the twin's suffix between the two parts: "add_cat_" and "_btn" give add_cat_portiere_btn
// for one twin and add_cat_non_portiere_btn for the other.
QString nome(const char *prefix, const Gemello &g, const char *suffix = "")
{
    return QLatin1String(prefix) + QLatin1String(g.suffisso) + QLatin1String(suffix);
}

// An entry is a list with the category name at 0 and the list of items at 1. value(0) on a shorter
// list gives an invalid variant, so a malformed entry reads as an empty name instead of failing.
QString categoriaDi(const MyDict &struttura, int key)
{
    return struttura.get(key).toList().value(0).toString();
}

QStringList vociDi(const MyDict &struttura, int key)
{
    QStringList voci;
    for (const QVariant &v : struttura.get(key).toList().value(1).toList())
        voci.append(v.toString());
    return voci;
}

} // namespace

// Creates only the fixed controls; the blocks and the button connections wait for setUp.
ValutazioneStrutturaScreen::ValutazioneStrutturaScreen(DocumentClass &window, Tipo tipo) : Screen(window), m_tipo(tipo)
{
    const Gemello &g = gemello(tipo);
    setObjectName(nome("valutazione_struttura_", g));
    auto *sfondo = new QWidget(this);
    sfondo->setObjectName(QStringLiteral("sfondo_pagina"));
    sfondo->setGeometry(rect());

    auto *band = new PageBand(this, QStringLiteral("Valutazioni  ›  ") + QString::fromUtf8(g.titolo));
    esci_valutazione_btn = OrvaldaStyle::button(nome("esci_valutazione_", g, "_btn"), QStringLiteral("Torna al menu"),
                                                OrvaldaStyle::Variant::Neutral, band);
    esci_valutazione_btn->setMinimumWidth(220);
    band->add(esci_valutazione_btn);

    panel = new ScrollPane(this);
    panel->setObjectName(nome("panel_", g));
    panel->setGeometry(PaneX, PaneY, PaneWidth, PaneHeight);

    add_cat_btn = OrvaldaStyle::button(nome("add_cat_", g, "_btn"), QStringLiteral("Aggiungi categoria"),
                                       OrvaldaStyle::Variant::Primary, this);
    add_cat_btn->setGeometry(PaneX, ButtonsY, 300, ButtonsHeight);
    valutaz_default_btn =
        OrvaldaStyle::button(nome("valutaz_", g, "_default_btn"), QStringLiteral("Scheda predefinita"),
                             OrvaldaStyle::Variant::Neutral, this);
    // The first button ends at 40 + 300 = 340 and this one starts at 360, a gap of 20.
    valutaz_default_btn->setGeometry(PaneX + 320, ButtonsY, 300, ButtonsHeight);
    salva_voci_btn = OrvaldaStyle::button(nome("salva_voci_", g, "_btn"), QStringLiteral("Salva"),
                                          OrvaldaStyle::Variant::Confirm, this);
    // Aligned to the pane's right edge: it starts at 40 + 1200 - 240 = 1000 and ends at 1240.
    salva_voci_btn->setGeometry(PaneX + PaneWidth - 240, ButtonsY, 240, ButtonsHeight);
}

SceneTable::Factory ValutazioneStrutturaScreen::factory(Tipo tipo)
{
    // The kind is captured by value because the returned maker runs after this call has ended.
    return [tipo](DocumentClass &window) -> Screen * { return new ValutazioneStrutturaScreen(window, tipo); };
}

QString ValutazioneStrutturaScreen::messaggioLimite()
{
    return MSG_LIMITE + QString::number(Symbols::LIMIT_VALUTAZIONI) + MSG_LIMITE_FINE;
}

MyDict ValutazioneStrutturaScreen::leggi() const
{
    return portiere() ? App::getValutazioniPortiere() : App::getValutazioni();
}

void ValutazioneStrutturaScreen::scrivi(const MyDict &struttura) const
{
    if (portiere())
        App::saveValutazioniPortiere(struttura);
    else
        App::saveValutazioni(struttura);
}

const MyDict &ValutazioneStrutturaScreen::predefinita() const
{
    return portiere() ? Symbols::VALUTAZIONI_PORTIERE() : Symbols::VALUTAZIONI();
}

// The position is ignored: the constructor has already fixed the twin in m_tipo.
void ValutazioneStrutturaScreen::setUp(int)
{
    elenco = new colonna_valutazione;
    elenco->resize(panel->viewport()->width(), 0);
    panel->setSource(elenco);
    panel->setScrollBarWidth(PANE_BAR);
    panel->setArrowHeight(PANE_BAR);

    doc().modified = false;
    wire(add_cat_btn, &ValutazioneStrutturaScreen::add_cat);
    wire(salva_voci_btn, &ValutazioneStrutturaScreen::salva_voci);
    wire(esci_valutazione_btn, &ValutazioneStrutturaScreen::conferma_esci_valutazione);
    wire(valutaz_default_btn, &ValutazioneStrutturaScreen::conferma_carica_valutaz_default);

    m_illeggibile = false;
    // When reading throws, the built-in structure is shown and m_salvata is left empty, so no
    // block can claim a stored place.
    try {
        valut = leggi();
    } catch (const std::exception &e) {
        qDebug() << "evaluation structure not readable:" << e.what();
        m_illeggibile = true;
        valut = predefinita();
    }
    m_salvata = m_illeggibile ? MyDict() : valut;
    build_valutazioni(valut);
    if (m_illeggibile) {
        App::ok_popup(MSG_ILLEGGIBILE, doc().popupLayer());
    } else {
        // Shown as stored: each block and row is the stored category and item at its place.
        const QList<ValutazioneGUI *> blocks = elenco->blocks();
        // build_valutazioni walked the same ascending keys without 0, so block j belongs to key j
        // of this list. Stored keys may have gaps: with 0, 2 and 5 the two blocks get origins 2
        // and 5, while a save writes them as 1 and 2.
        QList<int> keys = valut.intKeysSorted();
        keys.removeAll(0);
        for (qsizetype j = 0; j < blocks.size() && j < keys.size(); ++j) {
            blocks.at(j)->origine = keys.at(j);
            const QList<ValutVoce *> voci = blocks.at(j)->voci();
            for (qsizetype i = 0; i < voci.size(); ++i)
                voci.at(i)->origine = int(i);
        }
    }
}

// The callbacks hold a guarded pointer, so one that fires after the screen is gone does nothing,
// and the limit test then refuses.
ValutazioneGUI *ValutazioneStrutturaScreen::newBlock(const QString &categoria, const std::optional<QStringList> &voci)
{
    QPointer<ValutazioneStrutturaScreen> self(this);
    return new ValutazioneGUI(
        [self] {
            if (self)
                self->riordina();
        },
        categoria, voci, [self](const QString &kind) { return self && self->can_enlarge_valutaz(kind); },
        [self] {
            if (self)
                self->callback_modifica();
        });
}

void ValutazioneStrutturaScreen::riordina()
{
    if (!elenco)
        return;
    int y = 0;
    for (ValutazioneGUI *block : elenco->blocks()) {
        block->move(0, y);
        y += block->height() + BLOCK_GAP;
    }
    // y ends one gap too far, which is taken off again: blocks 100 and 60 high sit at 0 and 107, y
    // reaches 174 and the column is 167 high. With no blocks the difference is -7, hence the floor
    // at 0.
    elenco->resize(panel->viewport()->width(), qMax(0, y - BLOCK_GAP));
    panel->refreshPane();
}

void ValutazioneStrutturaScreen::callback_modifica()
{
    doc().modified = true;
}

// A refusal has already shown its message, so callers only have to stop. With one entry left below
// the limit an item still fits but a category does not.
bool ValutazioneStrutturaScreen::can_enlarge_valutaz(const QString &kind)
{
    const int entries = elenco ? elenco->entries() : 0;
    // A new category brings its empty item: two entries.
    const int bound = kind == ValutazioneGUI::CAT ? Symbols::LIMIT_VALUTAZIONI - 1 : Symbols::LIMIT_VALUTAZIONI;
    if (entries >= bound) {
        App::ok_popup(messaggioLimite(), doc().popupLayer());
        return false;
    }
    return true;
}

void ValutazioneStrutturaScreen::build_valutazioni(const MyDict &struttura)
{
    for (int key : struttura.intKeysSorted()) {
        // Key 0 gets no block; struttura() puts it back from the built-in structure.
        if (key == 0)
            continue;
        // Built before it joins the column: only the blocks above it count towards the limit.
        ValutazioneGUI *block = newBlock(categoriaDi(struttura, key), vociDi(struttura, key));
        elenco->append(block);
    }
    riordina();
}

void ValutazioneStrutturaScreen::add_cat()
{
    if (!can_enlarge_valutaz(ValutazioneGUI::CAT))
        return;
    ValutazioneGUI *block = newBlock(QString(), QStringList());
    elenco->append(block);
    riordina();
    // The block gets its y from riordina, so the scroll has to come after it.
    panel->scrollToY(block->y() + SCROLL_NEW_BLOCK);
    callback_modifica();
}

// Numbers the categories from 1 in screen order, which closes the gap left by a deleted one.
// Without a column the result holds key 0 alone.
MyDict ValutazioneStrutturaScreen::struttura() const
{
    MyDict result;
    result.set(0, predefinita().get(0));
    const QList<ValutazioneGUI *> blocks = elenco ? elenco->blocks() : QList<ValutazioneGUI *>();
    for (qsizetype j = 0; j < blocks.size(); ++j) {
        QVariantList voci;
        for (const QString &v : blocks.at(j)->get_voci_valutazione_array())
            voci.append(v);
        result.set(int(j + 1), QVariantList{blocks.at(j)->categoria(), voci});
    }
    return result;
}

void ValutazioneStrutturaScreen::salva_voci()
{
    const MyDict nuova = struttura();
    MarksRemap remap;
    if (!m_illeggibile) {
        // Categories and items are listed in the same order in which struttura() numbers them, so
        // a place in this list matches a place in the new structure and its value tells the old
        // one.
        QList<MarksRemap::Categoria> categorie;
        for (const ValutazioneGUI *block : elenco->blocks()) {
            MarksRemap::Categoria c{block->origine, {}};
            for (const ValutVoce *voce : block->voci())
                c.voci.append(voce->origine);
            categorie.append(c);
        }
        remap = MarksRemap(m_salvata, categorie);
    }
    // Any result but 0 is a failure. Returning here leaves the modified flag, m_salvata and the
    // origins untouched, so another try builds the same remap.
    if (DaoGiocatore::saveStrutturaValutazioni(portiere(), nuova, remap) != 0) {
        App::timer_popup(doc().popupLayer(), MSG_ERRORE_SALVATAGGIO);
        return;
    }
    doc().modified = false;
    valut = nuova;
    m_salvata = nuova;
    m_illeggibile = false;
    renumber();
    App::timer_popup(doc().popupLayer(), portiere() ? MSG_SALVATO_PORTIERE : MSG_SALVATO_NON_PORTIERE);
    if (!remap.isIdentity())
        rileggiGiocatori();
}

// Has to follow each successful save. If category 1 is deleted, the block with origin 2 is stored
// as 1; keeping the 2 would make the next save look for its marks at the old place.
void ValutazioneStrutturaScreen::renumber()
{
    const QList<ValutazioneGUI *> blocks = elenco->blocks();
    for (qsizetype j = 0; j < blocks.size(); ++j) {
        blocks.at(j)->origine = int(j + 1);
        const QList<ValutVoce *> voci = blocks.at(j)->voci();
        for (qsizetype i = 0; i < voci.size(); ++i)
            voci.at(i)->origine = int(i);
    }
}

// The open season's players hold their marks as read: after marks moved they are read again, so that
// the evaluation screens show, and save back, the moved ones.
void ValutazioneStrutturaScreen::rileggiGiocatori()
{
    Session &session = App::getSession();
    if (!session.exists(SessionKeys::CUR_STAGIONE))
        return;
    // This is a local value: the players read again reach the other screens only once it is put
    // back into the session and, if the id matches, into the window's season.
    auto stagione = session.value<Stagione>(SessionKeys::CUR_STAGIONE);
    try {
        stagione.reload_giocatori();
    } catch (const std::exception &e) {
        qDebug() << "players not read again after the evaluation structure was saved:" << e.what();
        return;
    }
    session.set(SessionKeys::CUR_STAGIONE, QVariant::fromValue(stagione));
    if (doc().stagione && doc().stagione->getId() == stagione.getId())
        doc().stagione = stagione;
}

void ValutazioneStrutturaScreen::conferma_esci_valutazione()
{
    if (!doc().modified) {
        esci_valutazione();
        return;
    }
    // The question sits in the window's popup layer, not in this screen, so its answer checks that
    // the screen still exists.
    QPointer<ValutazioneStrutturaScreen> self(this);
    (new Popup_si_annulla(DOMANDA_ESCI))
        ->onSi([self] {
            if (self)
                self->esci_valutazione();
        })
        ->addTo(doc().popupLayer());
}

void ValutazioneStrutturaScreen::esci_valutazione()
{
    doc().showPosition(SceneNames::HOME, 1);
    doc().showPosition(SceneNames::HOME, 27);
}

void ValutazioneStrutturaScreen::conferma_carica_valutaz_default()
{
    QPointer<ValutazioneStrutturaScreen> self(this);
    (new Popup_si_annulla(DOMANDA_DEFAULT))
        ->onSi([self] {
            if (self)
                self->carica_valutaz_default();
        })
        ->addTo(doc().popupLayer());
}

// Changes only the screen; the database keeps its structure until a save. The old blocks go first
// because they would count towards the limit while the new ones are built, and matchStored comes
// last because it works on the new blocks.
void ValutazioneStrutturaScreen::carica_valutaz_default()
{
    valut = predefinita();
    QList<ValutazioneGUI *> blocks = elenco->blocks();
    while (!blocks.isEmpty())
        delete blocks.takeLast();
    build_valutazioni(valut);
    matchStored();
    callback_modifica();
}

void ValutazioneStrutturaScreen::matchStored()
{
    // The stored categories not claimed yet. Taking a key out lets twin names pair up in order: if
    // keys 1 and 3 have the same name, the first block of that name gets 1 and the second gets 3.
    QList<int> liberi = m_salvata.intKeysSorted();
    liberi.removeAll(0);
    for (ValutazioneGUI *block : elenco->blocks()) {
        block->origine = MarksRemap::NESSUNA;
        for (ValutVoce *voce : block->voci())
            voce->origine = MarksRemap::NESSUNA;
        for (qsizetype k = 0; k < liberi.size(); ++k) {
            if (categoriaDi(m_salvata, liberi.at(k)) != block->categoria())
                continue;
            block->origine = liberi.takeAt(k);
            break;
        }
        // Items are matched only inside a matched category, so the rows of a new one stay without
        // origin even if another category has an item of the same name.
        if (block->origine == MarksRemap::NESSUNA)
            continue;
        const QStringList stored = vociDi(m_salvata, block->origine);
        // Marks the stored items already claimed: with A, B, A stored, two rows named A get 0 and
        // 2. Names must be equal to the letter, so a renamed item counts as new.
        QList<bool> preso(stored.size(), false);
        for (ValutVoce *voce : block->voci()) {
            for (qsizetype i = 0; i < stored.size(); ++i) {
                if (preso.at(i) || stored.at(i) != voce->nomeVoceTf->text())
                    continue;
                preso[i] = true;
                voce->origine = int(i);
                break;
            }
        }
    }
}
