/*
 * Lets the coach dress the called-up players and place both teams on the pitch. setUp() copies the
 * call-ups into m_convocati and builds one table row per slot; a row refers to its player by index
 * in that list, so the list must keep its order while the tab is open. Assigning, removing and
 * renumbering change the row and the copied call-up together, while the popup list holds the
 * players without a slot. The list and number popups share m_rigaAperta, the row they were opened
 * for. saveStep() turns pitch positions back into fractions and sends the copied call-ups to the
 * database.
 */
#include "PartitaFormazioneScreen.h"

#include "App.h"
#include "DocumentClass.h"
#include "PartitaCreaRules.h"
#include "PartitaHeaderScreen.h"
#include "Session.h"
#include "SessionKeys.h"
#include "dao/DaoPartita.h"
#include "drawing/ReportPalette.h"
#include "entity/Stagione.h"
#include "popup_cambionumero.h"
#include "popup_convocati.h"
#include "popup_moduli_casa.h"
#include "screens/EditorFrame.h"
#include "styles/OrvaldaStyle.h"
#include "widgets/ScrollPane.h"
#include "widgets/attiva_avversari_282.h"
#include "widgets/campoegiocatori_284.h"

#include <QDebug>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSet>

namespace {

const QRect Pitch(EditorFrame::CONTENT.topLeft(), QSize(campoegiocatori_284::WIDTH, campoegiocatori_284::HEIGHT));
constexpr int ColumnGap = 20;
// QRect::right() is the last pixel inside the rectangle (x + width - 1), so the 1 added here and
// in the width below gives the true edge.
const int ColumnX = Pitch.right() + 1 + ColumnGap;
const int ColumnW = EditorFrame::CONTENT.right() + 1 - ColumnX;
constexpr int ControlH = 56;
constexpr int NumberW = 62;

// The label of a band above the starting rows or the bench.
QLabel *banda(const QString &text, QWidget *parent, int y, int width)
{
    auto *label = new QLabel(text, parent);
    label->setProperty("role", QStringLiteral("section"));
    label->setGeometry(8, y, width - 16, PartitaFormazioneScreen::BAND_HEIGHT);
    return label;
}

// Shortens a text to the button's width less 24 pixels. The button is polished first because the
// style sheet sets the name's font; measuring before that would use the wrong metrics.
QString elide(QPushButton *b, const QString &text)
{
    b->ensurePolished();
    return b->fontMetrics().elidedText(text, Qt::ElideRight, b->width() - 24);
}

} // namespace

PartitaFormazioneScreen::PartitaFormazioneScreen(DocumentClass &window)
    : EditorTab(window, PartitaCreaRules::rules(), 3)
{
    campo = new campoegiocatori_284(this);
    campo->move(Pitch.topLeft());

    modulicasa_btn = OrvaldaStyle::button(QStringLiteral("modulicasa_btn"), QStringLiteral("Modulo"),
                                          OrvaldaStyle::Variant::Primary, this);
    modulicasa_btn->setGeometry(ColumnX, Pitch.top(), ColumnW, ControlH);
    const int switchW = (ColumnW - 10) / 2;
    miaSquadraSwitcher_btn =
        new attiva_avversari_282(QStringLiteral("miaSquadraSwitcher_btn"), QStringLiteral("Noi"), this);
    miaSquadraSwitcher_btn->setGeometry(ColumnX, Pitch.top() + ControlH + 8, switchW, ControlH);
    avversariSwitcher_btn =
        new attiva_avversari_282(QStringLiteral("avversariSwitcher_btn"), QStringLiteral("Avversari"), this);
    avversariSwitcher_btn->setGeometry(ColumnX + switchW + 10, Pitch.top() + ControlH + 8, switchW, ControlH);

    // Two control rows of 56 pixels with 8 below each put the table 128 pixels under the pitch's
    // top; it fills the column from there to the end of the content area.
    const int paneY = Pitch.top() + 2 * (ControlH + 8);
    Pane_formazione = new ScrollPane(this);
    Pane_formazione->setObjectName(QStringLiteral("Pane_formazione"));
    Pane_formazione->setScrollBarWidth(45);
    Pane_formazione->setArrowHeight(45);
    Pane_formazione->setGeometry(ColumnX, paneY, ColumnW, EditorFrame::CONTENT.bottom() + 1 - paneY);

    salva_partita_f3_btn = salvaButton();
    esci_partita_f3_btn = esciButton();
    condividi_partita_f3_btn = condividiButton();
}

PartitaFormazioneScreen::~PartitaFormazioneScreen()
{
    chiudiPopup();
}

// The popups are created on the window's popup layer rather than on this screen, so they are
// deleted by hand, both here for a new setUp() and from the destructor. The QPointers turn null on
// deletion, which makes a second call harmless and lets the slots below test for a missing popup.
void PartitaFormazioneScreen::chiudiPopup()
{
    delete m_popupConvocati;
    delete m_popupNumero;
    delete m_popupModuli;
}

// Shirts moved on the pitch are tracked by the pitch itself, apart from the modified flag. setUp()
// and a successful save reset that record.
bool PartitaFormazioneScreen::movedSinceSave() const
{
    return campo->are_gioc_mossi();
}

// Replaces the whole table. CONV_TABLE is emptied before the old widget is deleted, since its rows
// point at buttons inside that widget. A band is put above row 0 and above row m_n, so with 11
// players and 22 rows the height is 2 x 30 + 22 x 54 = 1248. The rows come out without names or
// numbers; setUp() fills them.
void PartitaFormazioneScreen::costruisciTabella(int righe)
{
    CONV_TABLE.clear();
    delete convocati_mc;
    convocati_mc = new QWidget;
    convocati_mc->setObjectName(QStringLiteral("convocati%1_mc").arg(m_n));
    // Long names need the room: a smaller, left-aligned name than the picker tiles'.
    convocati_mc->setStyleSheet(QStringLiteral("QPushButton#nome_tf { font-size: 19px; text-align: left; padding: 0 "
                                               "10px; } QPushButton#maglia_tf { padding: 0; font-size: 21px; }"));
    const int width = ColumnW - Pane_formazione->scrollBarWidth();
    int y = 0;
    for (int r = 0; r < righe; ++r) {
        if (r == 0 || r == m_n) {
            banda(r == 0 ? QStringLiteral("Titolari") : QStringLiteral("Panchina"), convocati_mc, y, width);
            y += BAND_HEIGHT;
        }
        auto *riga = new QWidget(convocati_mc);
        riga->setObjectName(QStringLiteral("conv_%1").arg(r));
        riga->setGeometry(0, y, width, ROW_HEIGHT);
        RigaConv rc;
        rc.magliatf =
            OrvaldaStyle::button(QStringLiteral("maglia_tf"), QString(),
                                 r < m_n ? OrvaldaStyle::Variant::Danger : OrvaldaStyle::Variant::Neutral, riga);
        rc.magliatf->setGeometry(4, 3, NumberW, ROW_HEIGHT - 6);
        rc.magliatf->setFont(OrvaldaStyle::sansFont(21, true));
        rc.convocatotf =
            OrvaldaStyle::button(QStringLiteral("nome_tf"), QString(), OrvaldaStyle::Variant::Option, riga);
        rc.convocatotf->setGeometry(NumberW + 10, 3, width - NumberW - 14, ROW_HEIGHT - 6);
        // The row is captured by index and its state read at the click, so the same button opens
        // the player list on an empty row and takes the player off a filled one.
        connect(rc.convocatotf, &QPushButton::clicked, this, [this, r] {
            ErrorGuard::run("PartitaFormazioneScreen::nome_tf", [this, r] {
                if (CONV_TABLE.at(r).convocato < 0)
                    mostra_elenco_convocati(r);
                else
                    togli_assegnazione_maglia(r);
            });
        });
        connect(rc.magliatf, &QPushButton::clicked, this, [this, r] {
            ErrorGuard::run("PartitaFormazioneScreen::mostra_selettore_maglia",
                            [this, r] { mostra_selettore_maglia(r); });
        });
        CONV_TABLE.append(rc);
        y += ROW_HEIGHT;
    }
    convocati_mc->resize(width, y);
    Pane_formazione->setSource(convocati_mc);
    Pane_formazione->scrollToY(0);
}

// Keeps the three places that hold a shirt number in step: the row, the copied call-up of the
// player in it, if there is one, and the shirt on the pitch. Bench rows, from m_n on, have no
// shirt there.
void PartitaFormazioneScreen::impostaNumero(int row, int numero)
{
    RigaConv &rc = CONV_TABLE[row];
    rc.numero = numero;
    rc.magliatf->setText(QString::number(numero));
    if (rc.convocato >= 0)
        m_convocati[rc.convocato].setNumero(numero);
    if (row < m_n)
        campo->imposta_maglia_miasquadra(row, numero);
}

// Shows the shortened name of the row's player, with the full one as tooltip, or clears both when
// the row is empty. To be called after each change of the row's convocato.
void PartitaFormazioneScreen::mostraNome(int row)
{
    const RigaConv &rc = CONV_TABLE.at(row);
    rc.convocatotf->setText(rc.convocato >= 0 ? elide(rc.convocatotf, m_convocati.at(rc.convocato).getCognomeNome())
                                              : QString());
    rc.convocatotf->setToolTip(rc.convocato >= 0 ? m_convocati.at(rc.convocato).getCognomeNome() : QString());
}

// Rebuilds the tab from the working match. The order counts: the pitch gets its number of players
// before shirts are numbered or moved, the table exists before slots are filled, and numbers are
// settled before they are shown. Without a match the tab falls back to 11 players and 22 rows.
void PartitaFormazioneScreen::setUp(int)
{
    DocumentClass &d = doc();
    const Session &session = App::getSession();
    startMatchTab();
    chiudiPopup();
    m_convocati = d.cur_par ? d.cur_par->getConvocati().value_or(QList<Convocato>()) : QList<Convocato>();
    m_n = d.cur_par ? d.cur_par->getNumGiocatori() : 11;
    const int righe = d.cur_par ? d.cur_par->getMaxConvocati() : 22;

    campo->init(m_n);
    campo->reset_are_gioca_mossi();
    campo->setLook(m_n == 5 ? 2 : 1);
    // Players by id, needed for the labels and photos of the popup list. The session's season goes
    // first and the window's own copy is the fallback.
    const QMap<int, Giocatore> giocatori = session.exists(SessionKeys::CUR_STAGIONE)
                                               ? session.value<Stagione>(SessionKeys::CUR_STAGIONE).getGiocatoriDict()
                                               : (d.stagione ? d.stagione->getGiocatoriDict() : QMap<int, Giocatore>());

    costruisciTabella(righe);
    // Each row starts with its position as number, 1 to righe. A call-up with a valid slot then
    // overrides it with the number stored for the player; when two name the same slot, the first
    // in the list takes the row.
    for (int r = 0; r < righe; ++r)
        CONV_TABLE[r].numero = r + 1;
    for (int i = 0; i < m_convocati.size(); ++i) {
        const int slot = m_convocati.at(i).getPos0_21();
        if (slot >= 0 && slot < righe && CONV_TABLE.at(slot).convocato < 0) {
            CONV_TABLE[slot].convocato = i;
            CONV_TABLE[slot].numero = m_convocati.at(i).getNumero();
        }
    }
    // An empty row never shows a number a player already wears: placing someone there would dress two
    // players alike. It takes the lowest number no other row shows; stored numbers stay.
    QSet<int> mostrati;
    // Two sets, because they answer different questions: mostrati says which numbers are taken
    // anywhere in the table, indossati which are worn by a player. Only an empty row that clashes
    // with a worn number is changed.
    for (const RigaConv &rc : std::as_const(CONV_TABLE))
        mostrati.insert(rc.numero);
    QSet<int> indossati;
    for (const RigaConv &rc : std::as_const(CONV_TABLE)) {
        if (rc.convocato >= 0)
            indossati.insert(rc.numero);
    }
    for (RigaConv &rc : CONV_TABLE) {
        if (rc.convocato >= 0 || !indossati.contains(rc.numero))
            continue;
        // Example: the player in row 0 wears 12 and the other rows are empty. Row 11 shows 12 too,
        // so it searches from 1; no row shows 1 any more, and row 11 takes it. Adding the number
        // to mostrati keeps the next clashing row from picking it as well. The search goes no
        // further than 99.
        int libero = 1;
        while (libero < 99 && mostrati.contains(libero))
            ++libero;
        rc.numero = libero;
        mostrati.insert(libero);
    }
    for (int r = 0; r < righe; ++r) {
        CONV_TABLE[r].magliatf->setText(QString::number(CONV_TABLE.at(r).numero));
        if (r < m_n)
            campo->imposta_maglia_miasquadra(r, CONV_TABLE.at(r).numero);
        mostraNome(r);
    }

    // Positions are stored as fractions of the pitch, so x 0.5 becomes half its current width. A
    // list is used only when it has exactly one point per player; otherwise, as for a match with
    // no positions yet, the default layout is set.
    const QList<QPointF> mie = d.cur_par ? d.cur_par->getPosizioneMiasquadraArray() : QList<QPointF>();
    if (mie.size() == m_n) {
        for (int i = 0; i < m_n; ++i)
            campo->TITOLARI.at(i)->setCentro(QPointF(mie.at(i).x() * campo->width(), mie.at(i).y() * campo->height()));
    } else {
        campo->schiera_miasquadra_default(m_n);
    }
    const QList<QPointF> loro = d.cur_par ? d.cur_par->getPosizioneAvversariArray() : QList<QPointF>();
    if (loro.size() == m_n) {
        for (int i = 0; i < m_n; ++i)
            campo->AVVERSARI.at(i)->setCentro(
                QPointF(loro.at(i).x() * campo->width(), loro.at(i).y() * campo->height()));
    } else {
        campo->schiera_avversari_default(m_n);
    }

    // Both switches start in their shown look; a team stored hidden turns its switch and its shirts.
    miaSquadraSwitcher_btn->reset();
    avversariSwitcher_btn->reset();
    if (d.cur_par && !d.cur_par->isMiasquadraVisibile()) {
        miaSquadraSwitcher_btn->force_switch();
        campo->mostra_nascondi_miasquadra();
    }
    if (d.cur_par && !d.cur_par->isAvversarioVisibile()) {
        avversariSwitcher_btn->force_switch();
        campo->mostra_nascondi_avversari();
    }
    // Cleared after the switches have been turned for hidden teams, so that restoring the stored
    // state doesn't count as a change by the coach.
    setModified(false);
    wire(miaSquadraSwitcher_btn, &attiva_avversari_282::toggled, &PartitaFormazioneScreen::toggleMiaSquadra);
    wire(avversariSwitcher_btn, &attiva_avversari_282::toggled, &PartitaFormazioneScreen::toggleAvversari);

    m_popupConvocati = new popup_convocati(d.popupLayer());
    // Only players called up and not yet assigned are listed. Each entry carries the index i,
    // which assegna_maglia() reads back to find the player; the entry's own position won't do, as
    // it shifts when others are taken out or put back.
    for (int i = 0; i < m_convocati.size(); ++i) {
        const Convocato &c = m_convocati.at(i);
        if (!c.isConvocatoENonAssegnato())
            continue;
        const auto g = giocatori.constFind(c.getId_Giocatore());
        const Giocatore *gp = g == giocatori.constEnd() ? nullptr : &g.value();
        m_popupConvocati->inserisci(-1, i, popup_convocati::etichetta(c, gp), popup_convocati::foto(c, gp));
    }
    connect(m_popupConvocati->elenco_tl, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        ErrorGuard::run("PartitaFormazioneScreen::assegna_maglia",
                        [this, item] { assegna_maglia(m_popupConvocati->elenco_tl->row(item)); });
    });
    m_popupNumero = new popup_cambionumero(d.popupLayer());
    connect(m_popupNumero->ok_btn, &QPushButton::clicked, this,
            [this] { ErrorGuard::run("PartitaFormazioneScreen::ok_cambia_numero", [this] { ok_cambia_numero(); }); });
    m_popupModuli = new popup_moduli_casa(d.popupLayer());
    m_popupModuli->mostraPagina(popup_moduli_casa::paginaDi(m_n));
    connect(m_popupModuli, &popup_moduli_casa::scelto, this, [this](const QString &key) {
        ErrorGuard::run("PartitaFormazioneScreen::carica_modulo", [this, key] { carica_modulo(key); });
    });
    wire(modulicasa_btn, &PartitaFormazioneScreen::mostra_popup_moduli_casa);
}

void PartitaFormazioneScreen::toggleMiaSquadra()
{
    campo->mostra_nascondi_miasquadra();
    mark_as_modified_par_f2();
}

void PartitaFormazioneScreen::toggleAvversari()
{
    campo->mostra_nascondi_avversari();
    mark_as_modified_par_f2();
}

// Opens the list for an empty row and remembers the row for assegna_maglia(). With nobody left to
// assign, a message appears instead and the remembered row stays as it was.
void PartitaFormazioneScreen::mostra_elenco_convocati(int row)
{
    if (!m_popupConvocati)
        return;
    if (m_popupConvocati->elenco_tl->count() == 0) {
        App::ok_popup(QStringLiteral("Non ci sono altri convocati da inserire"), doc().popupLayer());
        return;
    }
    m_rigaAperta = row;
    m_popupConvocati->numero_maglia_tf->setText(QString::number(CONV_TABLE.at(row).numero));
    m_popupConvocati->apri();
}

void PartitaFormazioneScreen::assegna_maglia(int entry)
{
    if (!m_popupConvocati || m_rigaAperta < 0 || entry < 0 || entry >= m_popupConvocati->elenco_tl->count())
        return;
    // takeItem() removes the entry from the list and hands its ownership to the caller, so it is
    // deleted here once its index has been read.
    QListWidgetItem *item = m_popupConvocati->elenco_tl->takeItem(entry);
    const int indice = item->data(Qt::UserRole).toInt();
    delete item;
    m_popupConvocati->chiudi();
    RigaConv &rc = CONV_TABLE[m_rigaAperta];
    rc.convocato = indice;
    // The player takes the number the row already shows, not the other way round; row and pitch
    // shirt therefore need no update, only the name does.
    m_convocati[indice].setNumero(rc.numero);
    m_convocati[indice].setPos0_21(m_rigaAperta);
    mostraNome(m_rigaAperta);
    m_rigaAperta = -1;
    setModified(true);
}

void PartitaFormazioneScreen::chiudi_popup_convocati()
{
    if (m_popupConvocati)
        m_popupConvocati->chiudi();
}

// Empties a row and returns its player to the popup list. The call-up loses number and slot, while
// the row keeps showing its number for the next player placed there.
void PartitaFormazioneScreen::togli_assegnazione_maglia(int row)
{
    RigaConv &rc = CONV_TABLE[row];
    if (rc.convocato < 0 || !m_popupConvocati)
        return;
    Convocato &c = m_convocati[rc.convocato];
    c.setNumero(0);
    c.setPos0_21(-1);
    // The index is saved before the row is cleared: mostraNome() must see the row as empty, and
    // the list entry below still needs the index.
    const int indice = rc.convocato;
    rc.convocato = -1;
    mostraNome(row);
    QListWidget *list = m_popupConvocati->elenco_tl;
    // Finds the first listed player whose name sorts after this one, so that the returned player
    // goes in front of it. With B and D listed, C gets position 1; when no name sorts after it, -1
    // is passed on, the value setUp() uses when filling the list.
    int at = -1;
    for (int i = 0; i < list->count(); ++i) {
        if (m_convocati.at(list->item(i)->data(Qt::UserRole).toInt()).getCognomeNome() > c.getCognomeNome()) {
            at = i;
            break;
        }
    }
    const Session &session = App::getSession();
    const QMap<int, Giocatore> giocatori = session.exists(SessionKeys::CUR_STAGIONE)
                                               ? session.value<Stagione>(SessionKeys::CUR_STAGIONE).getGiocatoriDict()
                                               : QMap<int, Giocatore>();
    const auto g = giocatori.constFind(c.getId_Giocatore());
    const Giocatore *gp = g == giocatori.constEnd() ? nullptr : &g.value();
    m_popupConvocati->inserisci(at, indice, popup_convocati::etichetta(c, gp), popup_convocati::foto(c, gp));
    setModified(true);
}

void PartitaFormazioneScreen::mostra_selettore_maglia(int row)
{
    if (!m_popupNumero)
        return;
    m_rigaAperta = row;
    m_popupNumero->setNumero(CONV_TABLE.at(row).numero);
    m_popupNumero->apri();
}

void PartitaFormazioneScreen::ok_cambia_numero()
{
    if (!m_popupNumero || m_rigaAperta < 0)
        return;
    const int row = m_rigaAperta;
    const int scelto = m_popupNumero->numero();
    const int vecchio = CONV_TABLE.at(row).numero;
    // A number picked from another row is swapped, so that no number gets lost or doubled. If row
    // 0 shows 1 and 10 is chosen while row 9 shows it, row 9 gets 1 and row 0 gets 10. A number no
    // row shows is simply taken.
    if (scelto != vecchio) {
        for (int r = 0; r < CONV_TABLE.size(); ++r) {
            if (r != row && CONV_TABLE.at(r).numero == scelto) {
                impostaNumero(r, vecchio);
                break;
            }
        }
        impostaNumero(row, scelto);
    }
    m_popupNumero->chiudi();
    m_rigaAperta = -1;
    setModified(true);
}

void PartitaFormazioneScreen::mostra_popup_moduli_casa()
{
    if (!m_popupModuli)
        return;
    // The page is chosen again at each opening, so the popup starts with the layouts for this
    // match's number of players whatever page was left showing.
    m_popupModuli->mostraPagina(popup_moduli_casa::paginaDi(m_n));
    m_popupModuli->apri();
}

void PartitaFormazioneScreen::carica_modulo(const QString &key)
{
    campo->schiera(key);
    setModified(true);
}

// Writes positions and visibility into the working match first, then stores a clone of it along
// with the copied call-ups. A database exception is logged and answered with Failed.
int PartitaFormazioneScreen::saveStep()
{
    DocumentClass &d = doc();
    if (!d.cur_par)
        return Failed;
    QList<QPointF> mie, loro;
    for (int i = 0; i < m_n; ++i) {
        const QPointF a = campo->TITOLARI.at(i)->centro();
        const QPointF b = campo->AVVERSARI.at(i)->centro();
        mie.append(QPointF(a.x() / campo->width(), a.y() / campo->height()));
        loro.append(QPointF(b.x() / campo->width(), b.y() / campo->height()));
    }
    d.cur_par->setPosizioneMiasquadraArray(mie);
    d.cur_par->setPosizioneAvversariArray(loro);
    // The first shirt stands for its whole team, as the switches act on all of one side.
    // isVisibleTo() asks whether the shirt is hidden within the pitch, so the answer holds even
    // while the tab itself isn't on screen.
    d.cur_par->setMiasquadraVisibile(campo->TITOLARI.first()->isVisibleTo(campo));
    d.cur_par->setAvversarioVisibile(campo->AVVERSARI.first()->isVisibleTo(campo));
    std::optional<Partita> letta;
    try {
        // A kick-off or place still pending in the header tab is put into the clone only, so a
        // failed save leaves those values of the working match unchanged.
        Partita copia = d.cur_par->clone();
        PartitaHeaderScreen::applicaHeaderInSospeso(*this, copia);
        letta = DaoPartita::modificaConvocati(copia, m_convocati);
    } catch (const std::exception &e) {
        qWarning().noquote() << "formation not saved:" << e.what();
        return Failed;
    }
    const int esito = saved(letta);
    // The pitch forgets its moved shirts only after a real save; after a failure they still count
    // as unsaved.
    if (esito == Saved)
        campo->reset_are_gioca_mossi();
    return esito;
}
