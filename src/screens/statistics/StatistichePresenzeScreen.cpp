/*
 * Holds the player shared by the training calendar and the match sheet, with his photo, his text
 * fields, the picker and the buttons that switch between the two pages. Each page enters through
 * its own method, which looks up the player stored in the session within the season's list and
 * opens the picker if he is not there. A choice in the picker is written to the session and then
 * shown by a signal to the sheet or by entering the calendar again. Closing the picker with no
 * player chosen leads back to HOME.
 */
#include "StatistichePresenzeScreen.h"

#include "App.h"
#include "DocumentClass.h"
#include "Session.h"
#include "SessionKeys.h"
#include "screens/ReportPage.h"
#include "screens/SceneNames.h"
#include "styles/OrvaldaStyle.h"
#include "tools/PopupLayer.h"
#include "tools/popup_schedagiocatore.h"
#include "widgets/PictureFrame.h"
#include "widgets/ReportLook.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {
// The player's column on the left of both pages, and the two page buttons between back and the
// template switch.
constexpr int SideX = ReportPage::CONTENT.x();
constexpr int SideW = 200;
constexpr QSize Photo(150, 200);
} // namespace

StatistichePresenzeScreen::StatistichePresenzeScreen(DocumentClass &window) : Screen(window)
{
    QWidget *f = front();
    const int top = ReportPage::CONTENT.y() + 8;
    show_popup_giocatori_mc = new PictureFrame(PictureFrame::Placeholder::Face, Photo, f);
    show_popup_giocatori_mc->setObjectName(QStringLiteral("show_popup_giocatori_mc"));
    show_popup_giocatori_mc->setAddSign(false);
    // Centres the photo in the column: 150 pixels in 200 leave 25 on each side.
    show_popup_giocatori_mc->move(SideX + (SideW - Photo.width()) / 2, top);

    // Plain labels: the front sheet shows only children that take the pointer.
    auto field = [&](const QString &name, int y, int px, bool bold) {
        auto *l = new QLabel(f);
        l->setObjectName(name);
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(SideX, y, SideW, px + 10);
        // The full size is stored on the label because writePlayerFields may shrink the text. Each
        // new name starts from this size and not from the one a longer name left behind.
        l->setProperty("fieldPx", px);
        ReportLook::style(l, Qt::black, px, bold);
        return l;
    };
    int y = top + Photo.height() + 10;
    scheda_cognome_tf = field(QStringLiteral("scheda_cognome_tf"), y, 22, true);
    // Each y += moves the running position and passes it on, so the four fields start 210, 244,
    // 274 and 302 pixels below top. Reordering these lines would change the layout.
    scheda_nome_tf = field(QStringLiteral("scheda_nome_tf"), y += 34, 19, false);
    scheda_anno_tf = field(QStringLiteral("scheda_anno_tf"), y += 30, 17, false);
    scheda_ruolo_tf = field(QStringLiteral("scheda_ruolo_tf"), y += 28, 17, false);

    stat_gioc_allena_btn = OrvaldaStyle::button(QStringLiteral("stat_gioc_allena_btn"), QStringLiteral("Allenamenti"),
                                                OrvaldaStyle::Variant::Neutral, f);
    stat_gioc_allena_btn->setGeometry(260, ReportPage::BUTTONS_TOP, 230, 56);
    stat_gioc_partite_btn = OrvaldaStyle::button(QStringLiteral("stat_gioc_partite_btn"), QStringLiteral("Partite"),
                                                 OrvaldaStyle::Variant::Neutral, f);
    stat_gioc_partite_btn->setGeometry(506, ReportPage::BUTTONS_TOP, 230, 56);

    wire(show_popup_giocatori_mc, &StatistichePresenzeScreen::show_popup_giocatori);
    wire(stat_gioc_allena_btn, &StatistichePresenzeScreen::stat_gioc_allena);
    wire(stat_gioc_partite_btn, &StatistichePresenzeScreen::stat_gioc_partite);
}

StatistichePresenzeScreen::~StatistichePresenzeScreen()
{
    // The picker lies on the popup layer, outside this screen; it may be the sender of the tap
    // that leaves the sheet.
    if (m_picker)
        m_picker->deleteLater();
}

popup_schedagiocatore *StatistichePresenzeScreen::pp_scelta_giocatore() const
{
    return m_picker;
}

// Sets the season and finds its player, leaving m_selected empty when the session holds none or
// his id is not in the season's list. Both entry methods call it first, since the picker, the
// photo and the fields depend on its result.
void StatistichePresenzeScreen::readSession(const Stagione &stagione)
{
    m_stag = stagione;
    m_selected.reset();
    const QVariant stored = App::getSession().get(SessionKeys::GIOCATORE_STAT);
    // Covers a session without a stored player as well as a value of another type.
    if (!stored.canConvert<Giocatore>())
        return;
    const Giocatore g = stored.value<Giocatore>();
    // A player remembered from another season is not this season's: the sheet starts as on a first
    // entry. The season's list gives the player as he is now.
    for (const Giocatore &own : m_stag.getGiocatori()) {
        if (own.getId() == g.getId()) {
            m_selected = own;
            return;
        }
    }
}

// Prepares the shared parts for the calendar and always builds a new picker from the season's
// players. The result tells the page whether there is a player to load.
bool StatistichePresenzeScreen::enterCalendar(const Stagione &stagione)
{
    readSession(stagione);
    makePicker();
    showPhoto();
    writePlayerFields();
    if (!m_selected)
        show_popup_giocatori();
    return m_selected.has_value();
}

// Differs from enterCalendar in keeping an existing picker, with the list it was loaded with. It
// returns nothing because the sheet checks for the player itself and also draws its empty state.
void StatistichePresenzeScreen::enterSheet(const Stagione &stagione)
{
    readSession(stagione);
    if (!m_picker)
        makePicker();
    showPhoto();
    writePlayerFields();
    if (!m_selected)
        show_popup_giocatori();
}

void StatistichePresenzeScreen::makePicker()
{
    if (m_picker) {
        m_picker->hide();
        // This can be reached from the picker's own selection signal, through showPosition and
        // enterCalendar. deleteLater keeps the sender alive until control is back in the event
        // loop; a direct delete would destroy it while its signal is still being handled.
        m_picker->deleteLater();
    }
    m_picker = new popup_schedagiocatore();
    m_picker->hide();
    // The list is filled before the signals are wired, so a selection change during filling is not
    // taken for a choice by the user.
    m_picker->carica(m_stag.getGiocatori());
    wire(m_picker->chiudi_popup_schedai_btn, &StatistichePresenzeScreen::chiudi_popup_giocatori);
    wire(m_picker->elenco_tl, &QListWidget::itemSelectionChanged, &StatistichePresenzeScreen::carica_stat_giocatore);
}

void StatistichePresenzeScreen::show_popup_giocatori()
{
    if (m_picker)
        PopupLayer::add(m_picker, doc().popupLayer());
}

void StatistichePresenzeScreen::carica_stat_giocatore()
{
    if (!m_picker)
        return;
    const QList<QListWidgetItem *> chosen = m_picker->elenco_tl->selectedItems();
    // The selection signal also fires when a selection is removed, and then there is no player to
    // take.
    if (chosen.isEmpty())
        return;
    m_picker->hide();
    m_selected = chosen.first()->data(Qt::UserRole).value<Giocatore>();
    // Must come before any change of position: entering a page runs readSession, which resets
    // m_selected and takes the player from the session again. Stored later, the new choice would
    // be lost to the earlier one.
    App::getSession().set(SessionKeys::GIOCATORE_STAT, QVariant::fromValue(*m_selected));
    // On the match sheet the page stays and reloads through the signal. From the calendar the
    // choice goes through position 3 and ends at position 1, where enterCalendar reads the stored
    // player.
    if (doc().currentPosition() == 3) {
        emit sheetPlayerChosen();
    } else {
        doc().showPosition(SceneNames::STATISTICHEPRESENZE, 3);
        doc().showPosition(SceneNames::STATISTICHEPRESENZE, 1);
    }
    // Needed for the sheet: its reload writes the text fields but does not touch the photo.
    showPhoto();
}

void StatistichePresenzeScreen::chiudi_popup_giocatori()
{
    if (m_picker)
        m_picker->hide();
    // Neither page has anything to show without a player, so closing the picker then leaves the
    // statistics. With a player chosen, closing only hides the picker and the current page stays.
    if (!m_selected) {
        doc().showPosition(SceneNames::HOME, 1);
        doc().showPosition(SceneNames::HOME, 24);
    }
}

void StatistichePresenzeScreen::stat_gioc_allena()
{
    // A tap on the button of the page already shown does nothing, so that page is not entered
    // again.
    if (doc().currentPosition() != 1)
        doc().showPosition(SceneNames::STATISTICHEPRESENZE, 1);
}

void StatistichePresenzeScreen::stat_gioc_partite()
{
    if (doc().currentPosition() != 3)
        doc().showPosition(SceneNames::STATISTICHEPRESENZE, 3);
}

void StatistichePresenzeScreen::showPhoto()
{
    // A null image is passed both without a player and for a player who has no photo, so the
    // previous player's picture does not stay.
    show_popup_giocatori_mc->showPicture(m_selected && m_selected->hasFoto() ? m_selected->getFoto() : QImage());
}

void StatistichePresenzeScreen::writePlayerFields()
{
    // Long names shrink to the column's width.
    auto write = [](QLabel *field, const QString &text) {
        ReportLook::fit(field, text, field->property("fieldPx").toInt(), 12);
    };
    // Without a player all four fields are written empty, which removes the text of an earlier
    // one.
    write(scheda_cognome_tf, m_selected ? m_selected->getCognome() : QString());
    write(scheda_nome_tf, m_selected ? m_selected->getNome() : QString());
    write(scheda_anno_tf, m_selected ? QString::number(m_selected->getAnno()) : QString());
    write(scheda_ruolo_tf, m_selected ? m_selected->getRuolo() : QString());
}

// Called by both pages from their templatePagina, since the fields stand beside either page and
// must follow its look. Only the colour is given here; the surname and name take the ink, the year
// and role the muted tone.
void StatistichePresenzeScreen::setTemplate(int look)
{
    const ReportLook &l = ReportLook::of(look);
    ReportLook::style(scheda_cognome_tf, l.ink);
    ReportLook::style(scheda_nome_tf, l.ink);
    ReportLook::style(scheda_anno_tf, l.muted);
    ReportLook::style(scheda_ruolo_tf, l.muted);
}
