/*
 * Reads the season's trainings into one list and splits them by time into two lists of row
 * records, which refer back to it by index. The constructor builds only the fixed parts; the two
 * TouchLists exist from setUp() on, so the methods that refresh or switch lists need it to have
 * run. Whichever list is not hidden decides the look of the tabs and the empty message, through
 * updateLooks(). Editing and deleting work on scelta_item, the one selection both lists share, and
 * do nothing while it is null.
 */
#include "ListaAllenamentiScreen.h"

#include "AllenamentoLineGui.h"
#include "App.h"
#include "DocumentClass.h"
#include "Session.h"
#include "SessionKeys.h"
#include "dao/DaoAllenamento.h"
#include "entity/Stagione.h"
#include "gui/TouchList.h"
#include "screens/SceneNames.h"
#include "styles/OrvaldaStyle.h"
#include "tools/Popup_si_annulla.h"
#include "utils/Clock.h"
#include "utils/ErrorGuard.h"
#include "widgets/ListPanel.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int Border = 2;
// The list's box must be larger than the list by the border on both sides, 680 + 2 * 2 = 684 wide;
// a change to only one of the two classes stops the build here.
static_assert(ListPanel::LIST_BOX.width() == ListaAllenamentiScreen::LIST_WIDTH + 2 * Border);
static_assert(ListPanel::LIST_BOX.height() == ListaAllenamentiScreen::LIST_HEIGHT + 2 * Border);
static_assert(ListPanel::WIDTH == ListaAllenamentiScreen::PANEL_WIDTH);

QPushButton *panelButton(QWidget *parent, const char *name, const QString &text, OrvaldaStyle::Variant variant,
                         const QRect &geometry)
{
    QPushButton *b = OrvaldaStyle::button(QLatin1String(name), text, variant, parent);
    b->setGeometry(geometry);
    return b;
}
} // namespace

ListaAllenamentiScreen::ListaAllenamentiScreen(DocumentClass &window) : Screen(window)
{
    m_panel = new QFrame(this);
    m_panel->setObjectName(QStringLiteral("pannello_allenamenti"));
    m_panel->setGeometry(PANEL_X, PANEL_Y, PANEL_WIDTH, PANEL_HEIGHT);

    auto *titolo = new QLabel(QStringLiteral("Allenamenti"), m_panel);
    titolo->setProperty("role", QStringLiteral("title"));
    titolo->setGeometry(ListPanel::TITLE);

    // The two tabs stand over the list's right end, as its two pages.
    svolti_btn = ListPanel::tabButton("svolti_btn", QStringLiteral("Svolti"), m_panel);
    svolti_btn->setGeometry(ListPanel::tab(0));
    programmati_btn = ListPanel::tabButton("programmati_btn", QStringLiteral("Programmati"), m_panel);
    programmati_btn->setGeometry(ListPanel::tab(1));

    back_allen_list = new QFrame(m_panel);
    back_allen_list->setObjectName(QStringLiteral("back_allen_list"));
    back_allen_list->setGeometry(ListPanel::LIST_BOX);
    m_vuoto = new QLabel(back_allen_list);
    m_vuoto->setObjectName(QStringLiteral("vuoto_allen_list"));
    m_vuoto->setAlignment(Qt::AlignCenter);
    m_vuoto->setGeometry(back_allen_list->rect());
    m_vuoto->hide();

    creallena_btn = panelButton(m_panel, "creallena_btn", QStringLiteral("Nuovo allenamento"),
                                OrvaldaStyle::Variant::Confirm, ListPanel::command(0));
    modificallena_btn = panelButton(m_panel, "modificallena_btn", QStringLiteral("Modifica"),
                                    OrvaldaStyle::Variant::Primary, ListPanel::command(1));
    cancellallena_bnt = panelButton(m_panel, "cancellallena_bnt", QStringLiteral("Elimina"),
                                    OrvaldaStyle::Variant::Danger, ListPanel::command(2));
}

void ListaAllenamentiScreen::setUp(int)
{
    const Stagione stagione = App::getSession().value<Stagione>(SessionKeys::CUR_STAGIONE);
    id_stagione = stagione.getId();

    // Each entry starts with new lists and the done tab in front. On the first entry both pointers
    // are null, and deleting null does nothing.
    delete allen_prev_touchl;
    delete allen_next_touchl;
    allen_prev_touchl = makeList();
    allen_next_touchl = makeList();
    allen_prev_touchl->show();
    // The lists' hidden state must be set before the refresh, which ends in updateLooks() and
    // reads it there.
    allen_next_touchl->hide();
    refresh_list_allenamenti();

    wire(programmati_btn, &ListaAllenamentiScreen::showProgrammati);
    wire(svolti_btn, &ListaAllenamentiScreen::showSvolti);
    wire(creallena_btn, &ListaAllenamentiScreen::goto_creallena);
    wire(modificallena_btn, &ListaAllenamentiScreen::modifica_allenamento);
    wire(cancellallena_bnt, &ListaAllenamentiScreen::cancella_allenamento);
}

TouchList *ListaAllenamentiScreen::makeList()
{
    auto *list = new TouchList(LIST_WIDTH, LIST_HEIGHT, back_allen_list);
    // Leaves the border of back_allen_list visible around the list.
    list->move(Border, Border);
    connect(list, &TouchList::itemSelected, this, [this](TouchListItem *item) {
        ErrorGuard::run("ListaAllenamentiScreen::handleAllenSelected", [&] { handleAllenSelected(item); });
    });
    return list;
}

void ListaAllenamentiScreen::refresh_list_allenamenti()
{
    allenamenti = DaoAllenamento::getAllAllenamenti(id_stagione);
    allen_prev_touchl->removeListItems();
    allen_next_touchl->removeListItems();
    // The rows are being replaced, so the selection goes with them; after a refresh, Modifica and
    // Elimina wait for a new tap.
    scelta_item = nullptr;

    // Taken once, so that every training is compared with the same moment.
    const QDateTime now = Clock::now();
    m_svolti.clear();
    m_programmati.clear();
    bool banda = false;
    int lastWeek = -1;
    const int n = int(allenamenti.size());
    for (int i = 0; i < n; ++i) {
        const Allenamento &a = allenamenti.at(i);
        const int week = a.getWeekOfTheYear();
        // The band flips whenever the week differs from the previous training's: weeks 12, 12, 11
        // give true, true, false. The starting -1 makes the first training open a band. This runs
        // over the whole season before the split, so trainings of one week share a band even when
        // some are done and others planned.
        if (week != lastWeek) {
            lastWeek = week;
            banda = !banda;
        }
        (a.getQuando() < now ? m_svolti : m_programmati).append(Riga{i, n - i, banda});
    }
    // Rows are made only for what the list shows; each is built from its place in the season.
    for (auto [list, righe] :
         {std::pair{allen_prev_touchl.data(), &m_svolti}, {allen_next_touchl.data(), &m_programmati}}) {
        // The factory keeps pointers to this screen and to its member list, not copies. So
        // allenamenti, m_svolti and m_programmati may change only together with a new setRows(),
        // or the indices would point at other trainings.
        list->setRows(int(righe->size()), AllenamentoLineGui::HEIGHT, [this, righe](int position) {
            const Riga &r = righe->at(position);
            auto *row = new AllenamentoLineGui(allenamenti.at(r.indice), r.numero, r.banda);
            row->setIndex(position);
            return row;
        });
    }
    updateLooks();
}

void ListaAllenamentiScreen::handleAllenSelected(TouchListItem *item)
{
    auto *row = qobject_cast<AllenamentoLineGui *>(item);
    if (!row)
        return;
    // The old row may belong to the other list. It is unselected first, so a second tap on the
    // same row leaves it selected.
    if (scelta_item)
        scelta_item->unselect();
    scelta_item = row;
    row->select();
}

void ListaAllenamentiScreen::showProgrammati()
{
    if (!allen_next_touchl->isHidden()) {
        updateLooks();
        return;
    }
    allen_next_touchl->show();
    allen_prev_touchl->hide();
    updateLooks();
}

void ListaAllenamentiScreen::showSvolti()
{
    if (!allen_prev_touchl->isHidden()) {
        updateLooks();
        return;
    }
    allen_prev_touchl->show();
    allen_next_touchl->hide();
    updateLooks();
}

// The tab of the list shown takes its first look, the other its second; a tap on the tab already
// shown must not change its look either.
void ListaAllenamentiScreen::updateLooks()
{
    // isHidden() reports the list's own hide(), while isVisible() would also be false whenever the
    // screen around it is not on show, and the wrong tab could be marked.
    const bool svolti = !allen_prev_touchl->isHidden();
    ListPanel::setTabLook(svolti_btn, svolti);
    ListPanel::setTabLook(programmati_btn, !svolti);
    const TouchList *shown = svolti ? allen_prev_touchl : allen_next_touchl;
    m_vuoto->setText(svolti ? QStringLiteral("Nessun allenamento svolto")
                            : QStringLiteral("Nessun allenamento programmato"));
    m_vuoto->setVisible(shown->count() == 0);
    // The lists are made after this label, as later children of the same frame, and would cover it
    // otherwise.
    m_vuoto->raise();
}

void ListaAllenamentiScreen::goto_creallena()
{
    // An empty value stands for a new training, where modifica_allenamento() stores the selected
    // one. It is set before the scene changes.
    App::getSession().set(SessionKeys::CUR_ALLENAMENTO, QVariant());
    doc().showPosition(SceneNames::ALLENAMENTOCREA, 1);
}

void ListaAllenamentiScreen::modifica_allenamento()
{
    if (!scelta_item)
        return;
    // Read again by id, so the session gets the stored training as it is now and not the copy held
    // by the row.
    const std::optional<Allenamento> a =
        DaoAllenamento::getAllenamentoById(scelta_item->getAllenamento().getIdAllenamento());
    if (!a) {
        // Gone since the lists were filled: show what is there now.
        refresh_list_allenamenti();
        return;
    }
    App::getSession().set(SessionKeys::CUR_ALLENAMENTO, QVariant::fromValue(*a));
    doc().showPosition(SceneNames::ALLENAMENTOCREA, 1);
}

void ListaAllenamentiScreen::cancella_allenamento()
{
    if (!scelta_item)
        return;
    // The confirmation comes later, when the screen may already be gone; the guarded pointer is
    // then null and nothing is deleted.
    QPointer<ListaAllenamentiScreen> self(this);
    new Popup_si_annulla(doc().popupLayer(), QStringLiteral("Sei sicuro?"), [self] {
        if (self)
            self->cancella_allenamento_action();
    });
}

void ListaAllenamentiScreen::cancella_allenamento_action()
{
    // Checked again, because the selection can be lost between the question and the answer.
    if (!scelta_item)
        return;
    DaoAllenamento::eliminaAllenamentoById(scelta_item->getAllenamento().getIdAllenamento());
    // Rebuilding everything also renumbers the rows: after one of 30 is deleted, the highest
    // number is 29.
    refresh_list_allenamenti();
}
