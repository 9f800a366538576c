/*
 * Shows the present players as a grid of rating cells and keeps the mean scale in step with them.
 * setUp copies the training out of the Session and builds, sorts and places the cells. A tap goes
 * to show_pp_borg, which remembers the cell and opens the picker; the answer returns through
 * set_voto_borg and changes the cell, not m_allenamento. salva_borg collects the ratings from the
 * cells and hands them to DaoAllenamento.
 */
#include "AllenamentoBorgScreen.h"

#include "AllenamentoCreaRules.h"
#include "App.h"
#include "CellaAllen.h"
#include "CellaGiocBorg.h"
#include "DocumentClass.h"
#include "Popup_votoborg.h"
#include "ScalaBorg.h"
#include "Session.h"
#include "SessionKeys.h"
#include "dao/DaoAllenamento.h"
#include "screens/EditorFrame.h"
#include "widgets/ScrollPane.h"

#include <QFrame>
#include <QLabel>

#include <algorithm>

namespace {

constexpr int Margin = 12;
constexpr int GridWidth = AllenamentoBorgScreen::cell_per_row * CellaAllen::WIDTH;
// The scroll bar gets its own width beside the grid, so that it does not cover the fourth column.
constexpr int PaneWidth = GridWidth + ScrollPane::DEFAULT_BAR;
constexpr int PaneHeight = EditorFrame::CONTENT.height() - 2 * Margin;
constexpr int PanelX = Margin + PaneWidth + Margin * 2;
constexpr int PanelWidth = EditorFrame::CONTENT.width() - PanelX - Margin;
constexpr int PanelTitleHeight = 36;

} // namespace

AllenamentoBorgScreen::AllenamentoBorgScreen(DocumentClass &window)
    : EditorTab(window, AllenamentoCreaRules::rules(), 4)
{
    auto *card = new QFrame(this);
    card->setObjectName(QStringLiteral("scheda_borg"));
    card->setGeometry(EditorFrame::CONTENT);

    griglia_borg = new ScrollPane(card);
    griglia_borg->setObjectName(QStringLiteral("griglia_borg"));
    griglia_borg->setGeometry(Margin, Margin, PaneWidth, PaneHeight);
    back_borg = new QWidget;
    back_borg->setObjectName(QStringLiteral("back_borg"));
    back_borg->resize(GridWidth, PaneHeight);
    griglia_borg->setSource(back_borg);

    auto *panel = new QFrame(card);
    panel->setObjectName(QStringLiteral("pannello_borg"));
    panel->setGeometry(PanelX, Margin, PanelWidth, PaneHeight);
    auto *title = new QLabel(QStringLiteral("Media Borg"), panel);
    title->setObjectName(QStringLiteral("titolo_pannello"));
    title->setGeometry(Margin + 4, Margin, PanelWidth - 2 * Margin - 8, PanelTitleHeight);
    scala_borg_mc = new ScalaBorg(panel);
    scala_borg_mc->setObjectName(QStringLiteral("scala_borg_mc"));
    const int scaleTop = Margin + PanelTitleHeight + Margin;
    scala_borg_mc->setGeometry(Margin, scaleTop, PanelWidth - 2 * Margin, PaneHeight - scaleTop - Margin);
}

AllenamentoBorgScreen::~AllenamentoBorgScreen()
{
    // The QPointer is null if the picker has already been deleted elsewhere, and delete then does
    // nothing.
    delete pp_borg;
}

void AllenamentoBorgScreen::clearCells()
{
    qDeleteAll(borg_array);
    // qDeleteAll leaves the dead pointers in the list, so it must be emptied before anything walks
    // it again.
    borg_array.clear();
}

void AllenamentoBorgScreen::setUp(int)
{
    Session &session = App::getSession();
    m_allenamento = session.exists(SessionKeys::CUR_ALLENAMENTO)
                        ? std::optional<Allenamento>(session.value<Allenamento>(SessionKeys::CUR_ALLENAMENTO))
                        : std::nullopt;
    setModified(false);

    // The old cells go before the new ones are built; m_cella, a QPointer, turns null along with
    // the cell it pointed to.
    clearCells();
    if (m_allenamento && m_allenamento->getPresenze()) {
        for (const PresenzaAllenamento &p : *m_allenamento->getPresenze()) {
            if (!p.isPresente())
                continue;
            auto *cell = new CellaGiocBorg(p.getIdGiocatore(), p.getCognNomPuntato(), p.getVotoBorg(), back_borg);
            connect(cell, &QAbstractButton::clicked, this, [this, cell] {
                ErrorGuard::run("AllenamentoBorgScreen::show_pp_borg", [&] { show_pp_borg(cell); });
            });
            borg_array.append(cell);
        }
    }
    // Labels as the coach reads them in lower case, by plain comparison of the texts, as on the
    // attendance tab.
    std::stable_sort(borg_array.begin(), borg_array.end(), [](const CellaGiocBorg *a, const CellaGiocBorg *b) {
        // Compares character codes, so an accented first letter sorts after z. Equal names keep
        // the order of the attendance list because the sort is stable.
        return a->getNome().toLower() < b->getNome().toLower();
    });
    for (int i = 0; i < borg_array.size(); ++i) {
        CellaGiocBorg *cell = borg_array.at(i);
        // Fills row by row: i = 5 lands in column 1 of the second row.
        cell->move((i % cell_per_row) * CellaAllen::WIDTH, (i / cell_per_row) * CellaAllen::HEIGHT);
        // A child added to a parent that is already visible stays hidden until it is shown.
        cell->show();
    }
    // Rounds up, so 5 cells need (5 + 3) / 4 = 2 rows. With no cells this is 0, and the qMax below
    // keeps the height at 1.
    const int rows = (int(borg_array.size()) + cell_per_row - 1) / cell_per_row;
    back_borg->resize(GridWidth, qMax(rows * CellaAllen::HEIGHT, 1));
    griglia_borg->refreshPane();
    griglia_borg->scrollToY(0);

    calcola_media_borg();
    // Deleting the picker also nulls the QPointer, which is what makes show_pp_borg create a new
    // one at the next tap.
    delete pp_borg;
    m_cella = nullptr;
}

Popup_votoborg *AllenamentoBorgScreen::picker() const
{
    return pp_borg;
}

void AllenamentoBorgScreen::show_pp_borg(CellaGiocBorg *cell)
{
    m_cella = cell;
    if (!pp_borg)
        pp_borg = new Popup_votoborg([this](int voto) { set_voto_borg(voto); });
    pp_borg->apri(doc().popupLayer(), cell->getNome());
}

void AllenamentoBorgScreen::set_voto_borg(int voto)
{
    // The cell may have been rebuilt since the tap that opened the picker; the answer is then
    // dropped.
    if (!m_cella)
        return;
    m_cella->set_voto_borg(voto);
    calcola_media_borg();
    setModified(true);
}

void AllenamentoBorgScreen::calcola_media_borg()
{
    QList<int> voti;
    // Takes the ratings from the cells, so the scale also reflects those not yet saved.
    for (const CellaGiocBorg *cell : borg_array)
        voti.append(cell->getVoto());
    scala_borg_mc->setPosizione(ScalaBorg::posizionePer(voti));
}

int AllenamentoBorgScreen::salva_borg()
{
    if (!m_allenamento)
        return Failed;
    QList<QPair<int, int>> voti;
    for (const CellaGiocBorg *cell : borg_array)
        voti.append({cell->getIdGiocatore(), cell->getVoto()});
    const std::optional<Allenamento> letto = DaoAllenamento::modificaVotiBorg(m_allenamento->getIdAllenamento(), voti);
    // The copy is replaced only on success. After a failure the old one stays, and saved() gets
    // the empty result.
    if (letto)
        m_allenamento = letto;
    return saved(letto);
}
