/*
 * Shows a season's matches as two lists sharing one box, played and scheduled, and starts
 * creating, editing or deleting a match. The constructor builds the fixed parts, while setUp makes
 * new lists on each entry and fills them through refresh_list_partite. Both lists index into the
 * single array arrayPartite, so the array and the two index lists must be refilled together. A
 * pressed row becomes scelta_item_p, which the edit and delete commands act on. The editor
 * receives its match through the session key CUR_PARTITA.
 */
#include "PartiteScreen.h"

#include "App.h"
#include "DocumentClass.h"
#include "PartitaLineGui.h"
#include "Session.h"
#include "SessionKeys.h"
#include "dao/DaoPartita.h"
#include "entity/Stagione.h"
#include "gui/TouchList.h"
#include "screens/SceneNames.h"
#include "styles/OrvaldaStyle.h"
#include "tools/Popup_si_annulla.h"
#include "widgets/ElidingLabel.h"
#include "widgets/ListPanel.h"
#include "utils/Clock.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

PartiteScreen::PartiteScreen(DocumentClass &window) : Screen(window)
{
    m_panel = new QFrame(this);
    m_panel->setObjectName(QStringLiteral("partite_card"));
    m_panel->setGeometry(PANEL);

    auto *titolo = new QLabel(QStringLiteral("Partite"), m_panel);
    titolo->setObjectName(QStringLiteral("partite_titolo"));
    titolo->setGeometry(ListPanel::TITLE);
    m_stagione = new ElidingLabel(m_panel, 20, false, OrvaldaStyle::color(OrvaldaStyle::Color::TextMuted));
    m_stagione->setObjectName(QStringLiteral("partite_stagione"));
    m_stagione->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_stagione->setGeometry(ListPanel::NOTE);

    giocate_btn = ListPanel::tabButton("giocate_btn", QStringLiteral("Giocate"), m_panel);
    giocate_btn->setGeometry(ListPanel::tab(0));
    programmate_btn = ListPanel::tabButton("programmate_btn", QStringLiteral("Programmate"), m_panel);
    programmate_btn->setGeometry(ListPanel::tab(1));

    creaparti_btn = OrvaldaStyle::button(QStringLiteral("creaparti_btn"), QStringLiteral("Nuova partita"),
                                         OrvaldaStyle::Variant::Confirm, m_panel);
    modificaparti_btn = OrvaldaStyle::button(QStringLiteral("modificaparti_btn"), QStringLiteral("Modifica"),
                                             OrvaldaStyle::Variant::Primary, m_panel);
    cancellapartita_btn = OrvaldaStyle::button(QStringLiteral("cancellapartita_btn"), QStringLiteral("Elimina"),
                                               OrvaldaStyle::Variant::Danger, m_panel);
    creaparti_btn->setGeometry(ListPanel::command(0));
    modificaparti_btn->setGeometry(ListPanel::command(1));
    cancellapartita_btn->setGeometry(ListPanel::command(2));

    back_part_list = new QFrame(m_panel);
    back_part_list->setObjectName(QStringLiteral("back_part_list"));
    back_part_list->setGeometry(ListPanel::LIST_BOX);

    m_vuota = new QLabel(back_part_list);
    m_vuota->setObjectName(QStringLiteral("partite_vuote"));
    m_vuota->setAlignment(Qt::AlignCenter);
    m_vuota->setGeometry(back_part_list->rect());
    // updateEmptyNotice raises this label above the lists, so it must let mouse events through to
    // what lies beneath.
    m_vuota->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PartiteScreen::setUp(int)
{
    const Stagione stagione = App::getSession().value<Stagione>(SessionKeys::CUR_STAGIONE);
    id_stag = stagione.getId();
    // A negative id means no season, and the line is left blank.
    m_stagione->setText(id_stag >= 0 ? stagione.getSocieta() + QStringLiteral("  ·  ") + stagione.getAnnoFull()
                                     : QString());

    // On the first entry both pointers are null and delete does nothing. Later it destroys the
    // lists of the previous entry, and their signal connections go with them, so the loop below
    // has to connect the new ones.
    delete part_prev_touchl;
    delete part_next_touchl;
    const QSize box = back_part_list->size();
    part_prev_touchl = new TouchList(box.width(), box.height(), back_part_list);
    part_prev_touchl->setObjectName(QStringLiteral("part_prev_touchl"));
    part_next_touchl = new TouchList(box.width(), box.height(), back_part_list);
    part_next_touchl->setObjectName(QStringLiteral("part_next_touchl"));
    for (TouchList *list : {part_prev_touchl, part_next_touchl}) {
        connect(list, &TouchList::itemSelected, this, [this](TouchListItem *item) {
            ErrorGuard::run("PartiteScreen::handlePartSelected", [&] { handlePartSelected(item); });
        });
    }
    // Each entry starts on the played matches. The lists are still empty here, so the notice set
    // by this call is provisional until refresh_list_partite works it out again.
    showList(true);

    scelta_item_p = nullptr;
    refresh_list_partite();

    wire(creaparti_btn, &PartiteScreen::goto_creapart);
    wire(modificaparti_btn, &PartiteScreen::modifica_partita);
    wire(cancellapartita_btn, &PartiteScreen::cancella_partita);
    wire(programmate_btn, &PartiteScreen::apri_tab_programmate);
    wire(giocate_btn, &PartiteScreen::apri_tab_giocate);
}

// isVisibleTo ignores whether the box itself is on screen, so the answer is right even while the
// whole screen is hidden, when isVisible would be false. Before the first setUp there is no list
// and the answer is false.
bool PartiteScreen::isGiocateVisibile() const
{
    return part_prev_touchl && part_prev_touchl->isVisibleTo(back_part_list);
}

void PartiteScreen::showList(bool giocate)
{
    part_prev_touchl->setVisible(giocate);
    part_next_touchl->setVisible(!giocate);
    ListPanel::setTabLook(giocate_btn, giocate);
    ListPanel::setTabLook(programmate_btn, !giocate);
    updateEmptyNotice();
}

void PartiteScreen::updateEmptyNotice()
{
    const bool giocate = isGiocateVisibile();
    const TouchList *shown = giocate ? part_prev_touchl : part_next_touchl;
    m_vuota->setText(giocate ? QStringLiteral("Nessuna partita giocata in questa stagione")
                             : QStringLiteral("Nessuna partita in programma"));
    m_vuota->setVisible(shown->count() == 0);
    // The lists are created after the label and would otherwise be stacked above it.
    m_vuota->raise();
}

// Reads the season again and splits it by kick-off against one fixed instant, so that no match can
// fall between two clock readings. A kick-off exactly equal to that instant counts as scheduled.
// The selection is not reset here; callers that need that do it themselves.
void PartiteScreen::refresh_list_partite()
{
    arrayPartite = DaoPartita::getAllPartite(id_stag);
    part_prev_touchl->removeListItems();
    part_next_touchl->removeListItems();
    const QDateTime adesso = Clock::now();
    m_giocate.clear();
    m_programmate.clear();
    for (int i = 0; i < int(arrayPartite.size()); ++i)
        (arrayPartite.at(i).getQuando() < adesso ? m_giocate : m_programmate).append(i);
    // Rows are made only for what the list shows; each is built from the match's place in the season.
    const int totale = int(arrayPartite.size());
    for (auto [list, righe] : {std::pair{part_prev_touchl, &m_giocate}, {part_next_touchl, &m_programmate}}) {
        // The row maker keeps a pointer to the member index list, not a copy, and reads
        // arrayPartite when it runs. With 5 matches and m_giocate holding 2, 3, 4, position 0
        // gives i = 2 and the row is numbered 5 - 2 = 3; numbering thus runs over the whole
        // season, not per list.
        list->setRows(int(righe->size()), PartitaLineGui::ROW_HEIGHT, [this, righe, totale](int position) {
            const int i = righe->at(position);
            const Partita &partita = arrayPartite.at(i);
            auto *riga = new PartitaLineGui(partita, totale - i);
            riga->setIndex(i);
            riga->setData(partita.getId_Partita());
            return riga;
        });
    }
    updateEmptyNotice();
}

// The old row is unselected before the new one is selected, so pressing the selected row again
// leaves it selected. An item that is not a match row is ignored.
void PartiteScreen::handlePartSelected(TouchListItem *item)
{
    auto *riga = qobject_cast<PartitaLineGui *>(item);
    if (!riga)
        return;
    if (scelta_item_p)
        scelta_item_p->unselect();
    riga->select();
    scelta_item_p = riga;
}

// Stores an empty value under CUR_PARTITA, so a match edited earlier does not turn up as the new
// one.
void PartiteScreen::goto_creapart()
{
    App::getSession().set(SessionKeys::CUR_PARTITA, QVariant());
    doc().showPosition(SceneNames::PARTITACREA, 1);
}

void PartiteScreen::modifica_partita()
{
    if (!scelta_item_p)
        return;
    // Reads the match again by its id instead of passing on the row's copy. If it no longer
    // exists, the session gets the same empty value as in goto_creapart.
    const std::optional<Partita> partita = DaoPartita::getPartitaById(scelta_item_p->getPartita().getId_Partita());
    App::getSession().set(SessionKeys::CUR_PARTITA, partita ? QVariant::fromValue(*partita) : QVariant());
    doc().showPosition(SceneNames::PARTITACREA, 1);
}

void PartiteScreen::cancella_partita()
{
    if (!scelta_item_p)
        return;
    QPointer<PartiteScreen> self(this);
    new Popup_si_annulla(doc().popupLayer(), QStringLiteral("Sei sicuro?"), [self] {
        if (self)
            self->cancella_partita_action();
    });
}

// Checks the selection again because the row may have been destroyed while the question was open;
// the QPointer is null then.
void PartiteScreen::cancella_partita_action()
{
    if (!scelta_item_p)
        return;
    DaoPartita::eliminaPartitaById(scelta_item_p->getPartita().getId_Partita());
    // Cleared before the refresh, which removes the rows, so no command can still refer to the
    // deleted match.
    scelta_item_p = nullptr;
    refresh_list_partite();
}

// Does nothing when the scheduled list is already showing; otherwise showList switches the lists,
// the tab looks and the empty notice together.
void PartiteScreen::apri_tab_programmate()
{
    if (isGiocateVisibile())
        showList(false);
}

void PartiteScreen::apri_tab_giocate()
{
    if (!isGiocateVisibile())
        showList(true);
}
