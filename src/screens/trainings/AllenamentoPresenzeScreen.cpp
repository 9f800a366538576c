/*
 * Keeps two lists of player cells, present and absent, and turns taps on them and on the buttons
 * into a new group, bib or reason. setUp fills the lists from the session, the panel and divider
 * buttons change them, and posiziona_celle lays the grid out again after a move. The signed
 * counter `selection` ties these together: cells report to gioc_selection, a total above zero
 * means that present players are selected, one below zero absent players, and the sign picks the
 * panel page. The edits stay in the cells until salva_allenamento_f2 makes one row from each of
 * them.
 */
#include "AllenamentoPresenzeScreen.h"

#include "AllenamentoCreaRules.h"
#include "App.h"
#include "CellaAllenAss.h"
#include "CellaAllenPres.h"
#include "DocumentClass.h"
#include "Session.h"
#include "SessionKeys.h"
#include "Symbols.h"
#include "dao/DaoAllenamento.h"
#include "drawing/AttendanceArt.h"
#include "screens/EditorFrame.h"
#include "styles/OrvaldaStyle.h"
#include "widgets/ScrollPane.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>

#include <algorithm>

namespace {

constexpr int Margin = 12;
constexpr int GridWidth = AllenamentoPresenzeScreen::cell_per_row * CellaAllen::WIDTH;
// The pane is wider than the 840 of four 210-wide cells by the default bar width, so the scroll
// bar does not take room from the last column.
constexpr int PaneWidth = GridWidth + ScrollPane::DEFAULT_BAR;
constexpr int PaneHeight = EditorFrame::CONTENT.height() - 2 * Margin;
constexpr int PanelX = Margin + PaneWidth + Margin * 2;
constexpr int PanelWidth = EditorFrame::CONTENT.width() - PanelX - Margin;

constexpr int PageTitleHeight = 36;
constexpr int ChoiceHeight = 66;
constexpr int ChoiceGap = 8;
constexpr int ChoiceIcon = 40;

constexpr int MoveButtonWidth = 230;
constexpr int MoveButtonHeight = 48;

// The arrow on the divider's buttons: down to the absent players, up to the present ones.
QIcon freccia(bool su)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(OrvaldaStyle::color(OrvaldaStyle::Color::Primary));
    // The two triangles mirror each other about the middle line y = 16: 10 becomes 22 and 24
    // becomes 8.
    const QPolygonF down{QPointF(5, 10), QPointF(27, 10), QPointF(16, 24)};
    const QPolygonF up{QPointF(5, 22), QPointF(27, 22), QPointF(16, 8)};
    p.drawPolygon(su ? up : down);
    return QIcon(pixmap);
}

// Labels sort as the coach reads them in lower case, by plain comparison of the texts: a label
// starting with an accented capital such as "È" comes after every "Z".
template <typename Cell> void ordina(QList<Cell *> &cells)
{
    // Equal labels keep the order they had, so two players with the same label do not swap places
    // at each new layout; one who has just been moved was appended and comes after his namesake.
    std::stable_sort(cells.begin(), cells.end(),
                     [](const Cell *a, const Cell *b) { return a->getNome().toLower() < b->getNome().toLower(); });
}

// Four cells a row from the top of the grid downwards; the bottom of the last row, or top.
template <typename Cell> int disponi(const QList<Cell *> &cells, int top)
{
    const int perRow = AllenamentoPresenzeScreen::cell_per_row;
    for (int i = 0; i < cells.size(); ++i)
        cells.at(i)->move((i % perRow) * CellaAllen::WIDTH, top + (i / perRow) * CellaAllen::HEIGHT);
    // Counting from the last index keeps a full row from opening an empty one: 8 cells from top 0
    // give 7 / 4 = 1, so 84 + 84 = 168, and a ninth gives 252. An empty list needs its own case,
    // because -1 / 4 is 0 and would count one row.
    return cells.isEmpty() ? top : top + (int(cells.size()) - 1) / perRow * CellaAllen::HEIGHT + CellaAllen::HEIGHT;
}

} // namespace

// Builds the parts that last as long as the tab; the cells come later, in setUp.
// casac_motiv_switch must exist before the first buildPage, which adds its page to it.
AllenamentoPresenzeScreen::AllenamentoPresenzeScreen(DocumentClass &window)
    : EditorTab(window, AllenamentoCreaRules::rules(), 2)
{
    auto *card = new QFrame(this);
    card->setObjectName(QStringLiteral("scheda_presenze"));
    card->setGeometry(EditorFrame::CONTENT);

    griglia_presenze = new ScrollPane(card);
    griglia_presenze->setObjectName(QStringLiteral("griglia_presenze"));
    griglia_presenze->setGeometry(Margin, Margin, PaneWidth, PaneHeight);
    back_presenze = new QWidget;
    back_presenze->setObjectName(QStringLiteral("back_presenze"));
    back_presenze->resize(GridWidth, PaneHeight);
    griglia_presenze->setSource(back_presenze);

    divisore_mc = new QFrame(back_presenze);
    divisore_mc->setObjectName(QStringLiteral("divisore_mc"));
    divisore_mc->resize(GridWidth, DIVIDER_HEIGHT);
    auto *assenti = new QLabel(QStringLiteral("Assenti"), divisore_mc);
    assenti->setObjectName(QStringLiteral("titolo_assenti"));
    // The title gets what the buttons leave: 840 - 2 * 230 - 60 = 320 wide, so it ends at 340, and
    // the left button starts at 840 - 2 * (12 + 230) = 356.
    assenti->setGeometry(20, 0, GridWidth - 2 * MoveButtonWidth - 60, DIVIDER_HEIGHT);
    const int buttonY = (DIVIDER_HEIGHT - MoveButtonHeight) / 2;
    diventa_assente_btn = OrvaldaStyle::button(QStringLiteral("diventa_assente_btn"), QStringLiteral("Segna assenti"),
                                               OrvaldaStyle::Variant::Option, divisore_mc);
    diventa_assente_btn->setGeometry(GridWidth - Margin - MoveButtonWidth, buttonY, MoveButtonWidth, MoveButtonHeight);
    diventa_assente_btn->setIcon(freccia(false));
    diventa_presente_btn =
        OrvaldaStyle::button(QStringLiteral("diventa_presente_btn"), QStringLiteral("Segna presenti"),
                             OrvaldaStyle::Variant::Option, divisore_mc);
    diventa_presente_btn->setGeometry(GridWidth - 2 * (Margin + MoveButtonWidth), buttonY, MoveButtonWidth,
                                      MoveButtonHeight);
    diventa_presente_btn->setIcon(freccia(true));
    for (QPushButton *b : {diventa_assente_btn, diventa_presente_btn})
        b->setIconSize(QSize(28, 28));

    casac_motiv_switch = new QStackedWidget(card);
    casac_motiv_switch->setObjectName(QStringLiteral("casac_motiv_switch"));
    casac_motiv_switch->setGeometry(PanelX, Margin, PanelWidth, PaneHeight);

    // A page's index is the order of its buildPage call and must match the enum Pannello: this one
    // is 0, the bibs 1, the reasons 2. gioc_selection and pannello() convert directly between
    // index and enum.
    QWidget *vuoto = buildPage(QStringLiteral("Casacche e assenze"));
    auto *aiuto = new QLabel(QStringLiteral("Tocca i giocatori presenti per dare loro una casacca, oppure gli assenti "
                                            "per indicare il motivo dell'assenza."),
                             vuoto);
    aiuto->setObjectName(QStringLiteral("aiuto_pannello"));
    aiuto->setWordWrap(true);
    aiuto->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    aiuto->setGeometry(Margin + 4, Margin + PageTitleHeight + ChoiceGap, PanelWidth - 2 * Margin - 8, 200);

    // The choices, in the order of the art's tables.
    QWidget *pagCasacche = buildPage(QStringLiteral("Casacca"));
    // Addresses of the members, so that the loop below can store each new button by its place in
    // the art's table. The loop counts by that table, which therefore must not be longer than
    // these arrays.
    QPushButton **casacche[] = {&rosso_btn, &giallo_btn, &blu_btn, &arancione_btn, &bianco_btn};
    const char *nomiCasacche[] = {"rosso_btn", "giallo_btn", "blu_btn", "arancione_btn", "bianco_btn"};
    QWidget *pagMotivi = buildPage(QStringLiteral("Motivo dell'assenza"));
    QPushButton **motivi[] = {&motivo_IN, &motivo_PF, &motivo_SL, &motivo_G, &motivo_NG, &motivo_X};
    const char *nomiMotivi[] = {"motivo_IN", "motivo_PF", "motivo_SL", "motivo_G", "motivo_NG", "motivo_X"};

    auto choice = [this](QWidget *page, const char *name, const QString &text, const QPixmap &icon, int index) {
        QPushButton *b = OrvaldaStyle::button(QLatin1String(name), text, OrvaldaStyle::Variant::Option, page);
        b->setProperty("scelta", true);
        b->setIcon(QIcon(icon));
        b->setIconSize(QSize(ChoiceIcon, ChoiceIcon));
        // Choices are stacked 66 + 8 = 74 apart: index 0 starts at 12 + 36 + 8 = 56, index 1 at
        // 130, index 5 at 426.
        b->setGeometry(Margin, Margin + PageTitleHeight + ChoiceGap + index * (ChoiceHeight + ChoiceGap),
                       PanelWidth - 2 * Margin, ChoiceHeight);
        return b;
    };
    const QList<AttendanceArt::Casacca> &tabellaCasacche = AttendanceArt::casacche();
    for (int i = 0; i < int(tabellaCasacche.size()); ++i) {
        // The click comes long after the loop has ended, so the handler holds its own copy of the
        // code. It passes on the table's code and not the position i, as the two need not be
        // equal.
        const int code = tabellaCasacche.at(i).code;
        *casacche[i] = choice(pagCasacche, nomiCasacche[i], AttendanceArt::parolaCasacca(code),
                              AttendanceArt::casaccaPixmap(code, QSize(ChoiceIcon, ChoiceIcon)), i);
        connect(*casacche[i], &QPushButton::clicked, this, [this, code] {
            ErrorGuard::run("AllenamentoPresenzeScreen::colora_celle", [&] { colora_celle(code); });
        });
    }
    const QList<AttendanceArt::Motivo> &tabellaMotivi = AttendanceArt::motivi();
    for (int i = 0; i < int(tabellaMotivi.size()); ++i) {
        const int code = tabellaMotivi.at(i).code;
        *motivi[i] = choice(pagMotivi, nomiMotivi[i], AttendanceArt::testoMotivo(code),
                            AttendanceArt::motivoPixmap(code, QSize(ChoiceIcon, ChoiceIcon)), i);
        connect(*motivi[i], &QPushButton::clicked, this, [this, code] {
            ErrorGuard::run("AllenamentoPresenzeScreen::assegna_motivo", [&] { assegna_motivo(code); });
        });
    }
    casac_motiv_switch->setCurrentIndex(Vuoto);
}

QWidget *AllenamentoPresenzeScreen::buildPage(const QString &titolo)
{
    auto *page = new QFrame;
    page->setObjectName(QStringLiteral("pagina_pannello"));
    auto *title = new QLabel(titolo, page);
    title->setObjectName(QStringLiteral("titolo_pannello"));
    title->setGeometry(Margin + 4, Margin, PanelWidth - 2 * Margin - 8, PageTitleHeight);
    casac_motiv_switch->addWidget(page);
    return page;
}

// Deletes the cells before emptying the lists, so that no pointer to a deleted cell remains. A
// selected cell does not report an unselection when deleted, so the caller must reset `selection`
// itself, as setUp does.
void AllenamentoPresenzeScreen::clearCells()
{
    for (CellaAllen *c : presenze_array)
        delete c;
    for (CellaAllen *c : assenze_array)
        delete c;
    presenze_array.clear();
    assenze_array.clear();
}

// Appends the cell without placing it; posiziona_celle has to follow once the additions are done.
// The cell gets gioc_selection as its counter.
CellaAllenPres *AllenamentoPresenzeScreen::addPresente(int idGiocatore, const QString &nome, int casacca)
{
    auto *cell = new CellaAllenPres(
        idGiocatore, nome, casacca, [this](int n) { return gioc_selection(n); }, back_presenze);
    // A child added to a parent that is already visible stays hidden until it is shown explicitly.
    cell->show();
    presenze_array.append(cell);
    return cell;
}

CellaAllenAss *AllenamentoPresenzeScreen::addAssente(int idGiocatore, const QString &nome, int motivo)
{
    auto *cell = new CellaAllenAss(
        idGiocatore, nome, motivo, [this](int n) { return gioc_selection(n); }, back_presenze);
    cell->show();
    assenze_array.append(cell);
    return cell;
}

// Starts afresh whatever the last visit left behind. With no training in the session, or one
// without attendance rows, both groups are empty and the grid holds just the divider.
void AllenamentoPresenzeScreen::setUp(int)
{
    clearCells();
    divisore_mc->move(0, 0);
    Session &session = App::getSession();
    m_allenamento = session.exists(SessionKeys::CUR_ALLENAMENTO)
                        ? std::optional<Allenamento>(session.value<Allenamento>(SessionKeys::CUR_ALLENAMENTO))
                        : std::nullopt;
    if (m_allenamento && m_allenamento->getPresenze()) {
        for (const PresenzaAllenamento &p : *m_allenamento->getPresenze()) {
            // One field serves both groups: getCasacca gives the bib of a present player and the
            // reason of an absent one, and isPresente decides which. The save writes it back the
            // same way.
            if (p.isPresente())
                addPresente(p.getIdGiocatore(), p.getCognNomPuntato(), p.getCasacca());
            else
                addAssente(p.getIdGiocatore(), p.getCognNomPuntato(), p.getCasacca());
        }
    }
    posiziona_celle();
    griglia_presenze->scrollToY(0);
    wire(diventa_assente_btn, &AllenamentoPresenzeScreen::diventa_assente);
    wire(diventa_presente_btn, &AllenamentoPresenzeScreen::diventa_presente);
    // The old cells were deleted without reporting, so the counter is zeroed by hand; the call
    // with 0 then brings the empty page back.
    selection = 0;
    gioc_selection(0);
    setModified(false);
}

AllenamentoPresenzeScreen::Pannello AllenamentoPresenzeScreen::pannello() const
{
    return Pannello(casac_motiv_switch->currentIndex());
}

// A present cell adds 1 and an absent one -1. Selecting two present players gives 2 and shows the
// bibs; unselecting them goes through 1 to 0 and back to the empty page.
int AllenamentoPresenzeScreen::gioc_selection(int n)
{
    selection += n;
    casac_motiv_switch->setCurrentIndex(selection > 0 ? Casacche : selection < 0 ? Motivi : Vuoto);
    return selection;
}

// Gives the bib to the selected present players and ends the selection: each unselect_cell takes 1
// off the counter, so the panel empties itself after the last one. A player who already wears this
// bib is unselected too, but does not mark the tab as modified.
void AllenamentoPresenzeScreen::colora_celle(int casacca)
{
    bool changed = false;
    for (CellaAllenPres *cell : presenze_array) {
        if (!cell->isSelected())
            continue;
        if (cell->getCasacca() != casacca) {
            cell->change_color(casacca);
            changed = true;
        }
        cell->unselect_cell();
    }
    if (changed)
        setModified(true);
}

// Works as colora_celle does, for the absent players; here the unselecting climbs back to zero,
// for example -2, -1, 0.
void AllenamentoPresenzeScreen::assegna_motivo(int motivo)
{
    bool changed = false;
    for (CellaAllenAss *cell : assenze_array) {
        if (!cell->isSelected())
            continue;
        if (cell->getMotivo() != motivo) {
            cell->change_motivo(motivo);
            changed = true;
        }
        cell->unselect_cell();
    }
    if (changed)
        setModified(true);
}

void AllenamentoPresenzeScreen::diventa_assente()
{
    // A negative total means that the selected players are absent already. With a total of 0 the
    // method goes on, finds no one to move and just repeats the layout.
    if (gioc_selection(0) < 0)
        return;
    // Reset before the move, because the selected cells are deleted without reporting and their
    // replacements start unselected. Otherwise the moved players would stay in the total.
    selection = 0;
    gioc_selection(0);
    bool moved = false;
    // Walks a copy of the list, since the loop removes cells from presenze_array as it goes.
    for (CellaAllenPres *cell : QList<CellaAllenPres *>(presenze_array)) {
        if (!cell->isSelected())
            continue;
        // Reads the id and the label from the old cell, so it has to come before the delete. The
        // bib is lost and MOTIVO_X becomes the starting reason.
        addAssente(cell->getIdGiocatore(), cell->getNome(), Symbols::MOTIVO_X);
        presenze_array.removeOne(cell);
        delete cell;
        moved = true;
    }
    if (moved)
        setModified(true);
    posiziona_celle();
}

// The reverse of diventa_assente: a positive total stops it, and the reason gives way to
// CASACCA_NO.
void AllenamentoPresenzeScreen::diventa_presente()
{
    if (gioc_selection(0) > 0)
        return;
    selection = 0;
    gioc_selection(0);
    bool moved = false;
    for (CellaAllenAss *cell : QList<CellaAllenAss *>(assenze_array)) {
        if (!cell->isSelected())
            continue;
        addPresente(cell->getIdGiocatore(), cell->getNome(), Symbols::CASACCA_NO);
        assenze_array.removeOne(cell);
        delete cell;
        moved = true;
    }
    if (moved)
        setModified(true);
    posiziona_celle();
}

// Works from the top down, each part starting where the one before ends. With 5 present players
// two rows end at 168, the divider goes there, and the absent players start at 168 + 64 + 4 = 236.
void AllenamentoPresenzeScreen::posiziona_celle()
{
    ordina(presenze_array);
    ordina(assenze_array);
    const int divider = disponi(presenze_array, 0);
    divisore_mc->move(0, divider);
    const int absentBottom = disponi(assenze_array, divider + DIVIDER_HEIGHT + DIVIDER_GAP);
    // With no absent players disponi returns its top, which includes the gap of 4, so the height
    // is taken from the divider's lower edge instead. The resize comes before refreshPane, so that
    // the pane is refreshed with the new height.
    back_presenze->resize(GridWidth, assenze_array.isEmpty() ? divider + DIVIDER_HEIGHT : absentBottom);
    griglia_presenze->refreshPane();
}

// Hands over a row for every cell of both groups, changed or not. Without a training there is no
// id to save under, so it fails before reaching the DAO.
int AllenamentoPresenzeScreen::salva_allenamento_f2()
{
    if (!m_allenamento)
        return Failed;
    const int id = m_allenamento->getIdAllenamento();
    QList<PresenzaAllenamento> presenze;
    for (const CellaAllenPres *cell : presenze_array)
        presenze.append(
            PresenzaAllenamento(id, cell->getIdGiocatore(), QString(), QString(), QString(), true, cell->getCasacca()));
    for (const CellaAllenAss *cell : assenze_array)
        presenze.append(
            PresenzaAllenamento(id, cell->getIdGiocatore(), QString(), QString(), QString(), false, cell->getMotivo()));
    const std::optional<Allenamento> letto = DaoAllenamento::modificaPresenze(id, presenze);
    // A returned training replaces the copy held here; an empty result leaves the old one, so a
    // further attempt still has its id.
    if (letto)
        m_allenamento = letto;
    return saved(letto);
}
