/*
 * Lets the user sort a match's players into those called up, above a dividing band, and those left
 * at home, below it. riempiGriglia turns the call-ups of the working copy into cells; from then on
 * the cells in the two arrays carry the edited state, and saveStep gathers them into one list
 * again. Tapping cells changes the signed counter selection, which picks one of three side pages
 * and decides which of the two move buttons has an effect. Code that adds or removes cells has to
 * finish with posiziona_celle2, which sorts, places and counts them.
 */
#include "PartitaConvocatiScreen.h"

#include "App.h"
#include "CellaConvNo.h"
#include "CellaConvSi.h"
#include "DocumentClass.h"
#include "MotiviNonConvocazione.h"
#include "PartitaCreaRules.h"
#include "Session.h"
#include "SessionKeys.h"
#include "dao/DaoPartita.h"
#include "entity/Stagione.h"
#include "popup_inseriscigiocatore.h"
#include "screens/EditorFrame.h"
#include "styles/OrvaldaStyle.h"
#include "utils/StringUtility.h"
#include "widgets/ScrollPane.h"

#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace {

using C = OrvaldaStyle::Color;

const QRect GridArea(EditorFrame::CONTENT.x(), EditorFrame::CONTENT.y(), 880, EditorFrame::CONTENT.height());
constexpr int PanelGap = 20;
// The panel takes what the grid and the gap leave free. For a content area at x 0 and 1200 wide,
// the grid ends at pixel 879, so the panel starts at 900 and is 1199 - 879 - 20 = 300 wide, the
// width PanelInner counts on.
const QRect PanelArea(GridArea.right() + 1 + PanelGap, EditorFrame::CONTENT.y(),
                      EditorFrame::CONTENT.right() - GridArea.right() - PanelGap, EditorFrame::CONTENT.height());
constexpr int GridWidth = 880 - ScrollPane::DEFAULT_BAR;
// Whole-number division: pixels that do not share out evenly stay free at the right edge of the
// grid.
constexpr int CellWidth = GridWidth / PartitaConvocatiScreen::PER_RIGA;
constexpr int DividerHeight = 72;
constexpr int PanelMargin = 20;
constexpr int PanelInner = 300 - 2 * PanelMargin;

// The band between the two groups, with the two buttons that move the selected players across it
// and the number of players called up.
class Divisore : public QWidget
{
public:
    explicit Divisore(QWidget *parent) : QWidget(parent) { setObjectName(QStringLiteral("divisore_convocati_mc")); }

    void setTesto(const QString &testo)
    {
        m_testo = testo;
        update();
    }
    QString testo() const { return m_testo; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(OrvaldaStyle::color(C::Dark));
        p.drawRoundedRect(QRectF(rect()).adjusted(4, 4, -4, -4), 10, 10);
        p.setPen(OrvaldaStyle::color(C::TextOnDark));
        p.setFont(OrvaldaStyle::sansFont(19, true));
        // The text starts at 440 to stay clear of the two buttons, the second of which ends at 226
        // + 200 = 426.
        p.drawText(QRect(440, 0, width() - 440 - 20, height()), Qt::AlignRight | Qt::AlignVCenter, m_testo);
    }

private:
    QString m_testo;
};

// The side panel's card.
class Scheda : public QWidget
{
public:
    explicit Scheda(QWidget *parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(OrvaldaStyle::color(C::Border), 1));
        p.setBrush(OrvaldaStyle::color(C::Surface));
        // Half a pixel of inset puts the middle of the 1-pixel border on pixel centres, so it is
        // drawn sharp and is not cut off at the widget's edge.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
    }
};

QLabel *testo(const QString &text, const char *role, QWidget *parent, int y, int height)
{
    auto *label = new QLabel(text, parent);
    label->setProperty("role", QLatin1String(role));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(PanelMargin, y, PanelInner, height);
    return label;
}

QPushButton *bottoneMotivo(const MotiviNonConvocazione::Motivo &m, QWidget *parent, int y)
{
    QPushButton *b = OrvaldaStyle::button(QLatin1String(m.bottone), QString::fromUtf8(m.parola),
                                          OrvaldaStyle::Variant::Option, parent);
    b->setIcon(QIcon(MotiviNonConvocazione::marca(m.codice, 36)));
    b->setIconSize(QSize(36, 36));
    b->setGeometry(PanelMargin, y, PanelInner, 58);
    return b;
}

} // namespace

PartitaConvocatiScreen::PartitaConvocatiScreen(DocumentClass &window) : EditorTab(window, PartitaCreaRules::rules(), 2)
{
    m_pane = new ScrollPane(this);
    m_pane->setObjectName(QStringLiteral("griglia_convocati"));
    m_pane->setGeometry(GridArea);
    back_convocati = new QWidget;
    back_convocati->setObjectName(QStringLiteral("back_convocati"));
    back_convocati->resize(GridWidth, GridArea.height());
    m_pane->setSource(back_convocati);

    // The band shares its parent with the cells but is in neither cell array, so it and its
    // buttons outlive every refill of the grid.
    auto *divisore = new Divisore(back_convocati);
    divisore_convocati_mc = divisore;
    convoca_btn = OrvaldaStyle::button(QStringLiteral("convoca_btn"), QStringLiteral("▲  Convoca"),
                                       OrvaldaStyle::Variant::Confirm, divisore);
    convoca_btn->setGeometry(14, 12, 200, DividerHeight - 24);
    escludi_btn = OrvaldaStyle::button(QStringLiteral("escludi_btn"), QStringLiteral("▼  Escludi"),
                                       OrvaldaStyle::Variant::Danger, divisore);
    escludi_btn->setGeometry(226, 12, 200, DividerHeight - 24);

    auto *scheda = new Scheda(this);
    info_motiv_switch = scheda;
    scheda->setObjectName(QStringLiteral("info_motiv_switch"));
    scheda->setGeometry(PanelArea);
    // The three pages lie on the same rectangle; setInfoState shows one and hides the others.
    for (int i = 0; i < 3; ++i) {
        auto *pagina = new QWidget(scheda);
        pagina->setObjectName(QStringLiteral("info_stato_%1").arg(i + 1));
        pagina->setGeometry(scheda->rect());
        m_pagine.append(pagina);
    }

    // State 1: nothing selected.
    QWidget *p1 = m_pagine.at(0);
    testo(QStringLiteral("Convocazioni"), "title", p1, 18, 40);
    testo(QStringLiteral("Tocca i giocatori per selezionarli, poi usa Convoca o Escludi."), "muted", p1, 62, 84);
    inserisci_esterno_btn =
        OrvaldaStyle::button(QStringLiteral("inserisci_esterno_btn"), QStringLiteral("Aggiungi esterno"),
                             OrvaldaStyle::Variant::Primary, p1);
    inserisci_esterno_btn->setGeometry(PanelMargin, 154, PanelInner, 64);
    testo(QStringLiteral("Motivi di esclusione"), "section", p1, 236, 34);
    int y = 280;
    for (const MotiviNonConvocazione::Motivo &m : MotiviNonConvocazione::tutti()) {
        // A reason with look 6 gets no line in this legend, though it does get a button on the
        // second page. y moves on only for lines that are made, so skipping leaves no hole.
        if (MotiviNonConvocazione::look(m.codice) == 6)
            continue;
        auto *marca = new QLabel(p1);
        marca->setPixmap(MotiviNonConvocazione::marca(m.codice, 38));
        marca->setGeometry(PanelMargin, y, 38, 38);
        auto *parola = new QLabel(QString::fromUtf8(m.parola), p1);
        parola->setObjectName(QStringLiteral("legenda_%1").arg(QLatin1String(m.bottone)));
        parola->setWordWrap(true);
        // The word box is 48 high and starts 5 above the 38-high mark, so both are centred on y +
        // 19.
        parola->setGeometry(PanelMargin + 50, y - 5, PanelInner - 50, 48);
        y += 50;
    }

    // State 2: players left at home selected.
    QWidget *p2 = m_pagine.at(1);
    testo(QStringLiteral("Motivo"), "title", p2, 18, 40);
    testo(QStringLiteral("Perché i selezionati non sono convocati?"), "muted", p2, 62, 50);
    QList<QPushButton *> motivi;
    y = 118;
    for (const MotiviNonConvocazione::Motivo &m : MotiviNonConvocazione::tutti()) {
        QPushButton *b = bottoneMotivo(m, p2, y);
        const int codice = m.codice;
        connect(b, &QPushButton::clicked, this, [this, codice] {
            ErrorGuard::run("PartitaConvocatiScreen::motiva_nonconvocazione",
                            [this, codice] { motiva_nonconvocazione(codice); });
        });
        motivi.append(b);
        y += 66;
    }
    // The buttons are matched to these names by position alone, so tutti() must give at least six
    // reasons and keep them in this order.
    motivo_IM = motivi.at(0);
    motivo_ST = motivi.at(1);
    motivo_A = motivi.at(2);
    motivo_MD = motivi.at(3);
    motivo_ND = motivi.at(4);
    motivo_X = motivi.at(5);

    // State 3: called-up players selected; no controls.
    QWidget *p3 = m_pagine.at(2);
    testo(QStringLiteral("Convocati selezionati"), "title", p3, 18, 80);
    testo(QStringLiteral("Tocca Escludi per toglierli dai convocati, oppure toccali di nuovo per deselezionarli."),
          "muted", p3, 104, 110);

    salva_partita_f2_btn = salvaButton();
    esci_partita_f2_btn = esciButton();
    partita_condividi_f2_btn = condividiButton();
    setInfoState(1);
}

PartitaConvocatiScreen::~PartitaConvocatiScreen()
{
    // The popup sits on the window's popup layer, so it is closed here and not left behind when
    // the screen goes.
    if (m_popup)
        m_popup->chiudi();
}

popup_inseriscigiocatore *PartitaConvocatiScreen::popup() const
{
    return m_popup;
}

void PartitaConvocatiScreen::setUp(int)
{
    // This comes first because riempiGriglia reads the working copy in doc().cur_par.
    startMatchTab();
    riempiGriglia();
    m_pane->scrollToY(0);

    wire(convoca_btn, &PartitaConvocatiScreen::diventa_convocato);
    wire(escludi_btn, &PartitaConvocatiScreen::diventa_nonconvocato);
    selection = 0;
    setInfoState(1);
    wire(inserisci_esterno_btn, &PartitaConvocatiScreen::mostra_popup_inserisci_esterno);
}

void PartitaConvocatiScreen::svuotaGriglia()
{
    // The cells are destroyed at once, so this must not run from a cell's own tap. It is reached
    // only through riempiGriglia, from setUp and saveStep.
    for (CellaConv *c : convocati_array)
        delete c;
    for (CellaConv *c : nonconvocati_array)
        delete c;
    convocati_array.clear();
    nonconvocati_array.clear();
}

void PartitaConvocatiScreen::riempiGriglia()
{
    svuotaGriglia();
    // Without a match, or with a match that has no call-up list, the grid is left empty, but the
    // band and the count are still laid out below.
    if (doc().cur_par) {
        for (const Convocato &c : doc().cur_par->getConvocati().value_or(QList<Convocato>())) {
            if (c.isConvocato())
                aggiungiConvocato(c);
            else
                aggiungiNonConvocato(c);
        }
    }
    posiziona_celle2();
}

CellaConvSi *PartitaConvocatiScreen::aggiungiConvocato(const Convocato &c)
{
    auto *cell = new CellaConvSi(
        c, [this](CellaConv *cella) { tap(cella); }, back_convocati);
    cell->resize(CellWidth, CELL_HEIGHT);
    // A child added to a parent that is already on screen stays hidden until it is shown. The cell
    // gets its place only when the caller runs posiziona_celle2.
    cell->show();
    convocati_array.append(cell);
    return cell;
}

CellaConvNo *PartitaConvocatiScreen::aggiungiNonConvocato(const Convocato &c)
{
    auto *cell = new CellaConvNo(
        c, [this](CellaConv *cella) { tap(cella); }, back_convocati);
    cell->resize(CellWidth, CELL_HEIGHT);
    cell->show();
    nonconvocati_array.append(cell);
    return cell;
}

int PartitaConvocatiScreen::maxConvocati() const
{
    return doc().cur_par ? doc().cur_par->getMaxConvocati() : 0;
}

// Called-up cells count as +1 and the others as -1, so the sign of selection tells which kind is
// selected. With two players at home selected it is -2: tapping one of them again gives -1, and
// tapping a called-up player does nothing.
void PartitaConvocatiScreen::tap(CellaConv *cell)
{
    const bool convocato = qobject_cast<CellaConvSi *>(cell) != nullptr;
    if (cell->isSelected()) {
        cell->unselect_cell();
        conv_selection(convocato ? -1 : 1);
        return;
    }
    // One kind of cell at a time.
    if ((convocato && selection < 0) || (!convocato && selection > 0))
        return;
    cell->select_cell();
    conv_selection(convocato ? 1 : -1);
}

int PartitaConvocatiScreen::conv_selection(int n)
{
    selection += n;
    setInfoState(selection == 0 ? 1 : (selection < 0 ? 2 : 3));
    return selection;
}

void PartitaConvocatiScreen::setInfoState(int state)
{
    m_infoState = state;
    for (int i = 0; i < m_pagine.size(); ++i)
        m_pagine.at(i)->setVisible(i == state - 1);
}

void PartitaConvocatiScreen::diventa_convocato()
{
    // A positive counter means called-up players are selected, and they have nowhere to go with
    // this button. The match's limit is not applied here; the count may pass it until saveStep
    // refuses the save.
    if (selection > 0)
        return;
    // Cells that stay are collected aside and replace the array after the loop, so nothing is
    // removed from the list being walked. The moved ones are appended to the other array.
    QList<CellaConvNo *> restano;
    for (CellaConvNo *cell : std::as_const(nonconvocati_array)) {
        if (!cell->isSelected()) {
            restano.append(cell);
            continue;
        }
        // The call-up is copied out before the cell that holds it is deleted.
        Convocato c = cell->getConvocato();
        // For a player left at home this same field carries the reason, as diventa_nonconvocato
        // writes MOTIVONC_X into it. -1 clears the reason and gives no shirt slot yet.
        c.setPos0_21(-1);
        aggiungiConvocato(c);
        delete cell;
        setModified(true);
    }
    nonconvocati_array = restano;
    posiziona_celle2();
    selection = 0;
    setInfoState(1);
}

void PartitaConvocatiScreen::diventa_nonconvocato()
{
    if (selection < 0)
        return;
    QList<CellaConvSi *> restano;
    for (CellaConvSi *cell : std::as_const(convocati_array)) {
        if (!cell->isSelected()) {
            restano.append(cell);
            continue;
        }
        // The shirt slot goes, the shirt number stays. A player from outside the squad leaves the
        // match: the save deletes his call-up.
        Convocato c = cell->getConvocato();
        // MOTIVONC_X is the reason each player starts with when moved down; motiva_nonconvocazione
        // can change it afterwards.
        c.setPos0_21(Symbols::MOTIVONC_X);
        if (!c.isEsterno())
            aggiungiNonConvocato(c);
        delete cell;
        setModified(true);
    }
    convocati_array = restano;
    posiziona_celle2();
    selection = 0;
    setInfoState(1);
}

void PartitaConvocatiScreen::motiva_nonconvocazione(int codice)
{
    for (CellaConvNo *cell : std::as_const(nonconvocati_array)) {
        if (!cell->isSelected())
            continue;
        cell->change_motivo(codice);
        cell->unselect_cell();
        // The selected cells here count as -1 each, so every one handled brings the counter nearer
        // to zero: -2, -1, 0, and at 0 the first page returns.
        conv_selection(1);
        setModified(true);
    }
    posiziona_celle2();
    selection = 0;
    setInfoState(1);
}

bool PartitaConvocatiScreen::sortAlphabeticalConvSi(const CellaConvSi *a, const CellaConvSi *b)
{
    // Lower case makes the order ignore capitals. The comparison goes by character code and not by
    // language, so a name starting with an accented letter comes after z.
    return a->getConvocato().getCognomeNome().toLower() < b->getConvocato().getCognomeNome().toLower();
}

bool PartitaConvocatiScreen::sortAlphabeticalConvNo(const CellaConvNo *a, const CellaConvNo *b)
{
    return a->getConvocato().getCognomeNome().toLower() < b->getConvocato().getCognomeNome().toLower();
}

void PartitaConvocatiScreen::posiziona_celle2()
{
    // A stable sort keeps players with equal names in their present order, so they do not swap
    // places at each new layout.
    std::stable_sort(convocati_array.begin(), convocati_array.end(), sortAlphabeticalConvSi);
    std::stable_sort(nonconvocati_array.begin(), nonconvocati_array.end(), sortAlphabeticalConvNo);
    // Lays one group out row by row from top and returns the y where it ends. With 4 to a row,
    // cell 5 goes to column 1 of row 1, and 9 cells take (9 + 3) / 4 = 3 rows. An empty group
    // takes no rows and returns top itself.
    const auto place = [](const auto &cells, int top) {
        for (int i = 0; i < int(cells.size()); ++i)
            cells.at(i)->setGeometry((i % PER_RIGA) * CellWidth, top + (i / PER_RIGA) * CELL_HEIGHT, CellWidth,
                                     CELL_HEIGHT);
        return top + int((cells.size() + PER_RIGA - 1) / PER_RIGA) * CELL_HEIGHT;
    };
    const int divisore = place(convocati_array, 0);
    divisore_convocati_mc->setGeometry(0, divisore, GridWidth, DividerHeight);
    const int fine = place(nonconvocati_array, divisore + DividerHeight + GAP_DIVISORE);
    // The sheet is never shorter than the visible area, even when few cells are left.
    back_convocati->resize(GridWidth, qMax(fine, GridArea.height()));
    m_pane->refreshPane();
    aggiornaConteggio();
}

void PartitaConvocatiScreen::aggiornaConteggio()
{
    // The constructor stores a Divisore in this pointer, so the static cast holds. qobject_cast is
    // no option, as the class has no Q_OBJECT.
    static_cast<Divisore *>(divisore_convocati_mc)
        ->setTesto(QStringLiteral("Convocati: %1 (massimo %2)").arg(convocati_array.size()).arg(maxConvocati()));
}

void PartitaConvocatiScreen::mostra_popup_inserisci_esterno()
{
    if (m_popup)
        return;
    m_popup = new popup_inseriscigiocatore(doc().popupLayer());
    connect(m_popup->ok_inserisci_btn, &QPushButton::clicked, this, [this] {
        ErrorGuard::run("PartitaConvocatiScreen::ok_inserisci_esterno", [this] { ok_inserisci_esterno(); });
    });
}

void PartitaConvocatiScreen::ok_inserisci_esterno()
{
    if (!m_popup)
        return;
    const QString cognome = m_popup->cognome_giocatore_tf->text().trimmed();
    // The surname is required, and without it the popup stays open; the first name may be empty.
    if (cognome.isEmpty())
        return;
    const QString nome = m_popup->nome_giocatore_tf->text().trimmed();
    const int idPartita = doc().cur_par ? doc().cur_par->getId_Partita() : -1;
    aggiungiConvocato(Convocato(idPartita, -1, StringUtility::getCognomeNomePunto(cognome, nome), 0, -1, true));
    m_popup->chiudi();
    m_popup = nullptr;
    // The new cell was appended at the end and still has no place; this sorts it in by name and
    // brings the count up to date.
    posiziona_celle2();
    setModified(true);
}

int PartitaConvocatiScreen::saveStep()
{
    DocumentClass &d = doc();
    if (!d.cur_par)
        return Failed;
    QList<Convocato> lista;
    for (const CellaConvSi *cell : std::as_const(convocati_array))
        lista.append(cell->getConvocato());
    // Tested while the list holds only the called-up players, so those left at home do not count
    // towards the limit. With a maximum of 20, 20 pass and 21 are refused.
    const int max = d.cur_par->getMaxConvocati();
    if (lista.size() > max) {
        App::ok_popup(QStringLiteral("Non puoi convocare più di %1 giocatori").arg(max), d.popupLayer());
        return Refused;
    }
    for (const CellaConvNo *cell : std::as_const(nonconvocati_array))
        lista.append(cell->getConvocato());

    std::optional<Partita> letta;
    try {
        // The working copy still holds the call-ups as stored: the data access finds the outside
        // players uncalled by comparing the two lists.
        letta = DaoPartita::modificaConvocati(*d.cur_par, lista);
    } catch (const std::exception &e) {
        // The cells are left as they are, so the choices made on screen survive a failed save.
        qWarning().noquote() << "call-ups not saved:" << e.what();
        return Failed;
    }
    const int esito = saved(letta);
    if (esito == Saved) {
        // The cells take the call-ups as read back, so the outside players just stored carry their
        // ids and a second save updates them instead of storing them again.
        const int y = m_pane->scrollY();
        riempiGriglia();
        m_pane->scrollToY(y);
        // The selected cells went with the old grid, so the counter and the page have to start
        // again from nothing selected.
        selection = 0;
        setInfoState(1);
    }
    return esito;
}
