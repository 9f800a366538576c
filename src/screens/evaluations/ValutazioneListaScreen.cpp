/*
 * Lists the open season's players and leads from a tap to that player's evaluation form. The
 * constructor builds the fixed parts once; setUp runs at each entry, reads the season from the
 * session, replaces the touch list and wires the buttons. The list makes its rows through a
 * function that reads m_giocatori, m_altri and m_portieri, so these must be filled before setRows
 * and keep in step with the row count. The chosen player reaches the form through the session, not
 * as an argument.
 */
#include "ValutazioneListaScreen.h"

#include "App.h"
#include "DocumentClass.h"
#include "Session.h"
#include "SessionKeys.h"
#include "ValutazioneLineGui.h"
#include "gui/TouchList.h"
#include "screens/SceneNames.h"
#include "styles/OrvaldaStyle.h"
#include "widgets/PageBand.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {
// The card is the list plus 24 pixels on either side: 680 + 48 = 728.
constexpr int CardWidth = ValutazioneListaScreen::LIST_WIDTH + 2 * 24;
constexpr int CardX = (OrvaldaStyle::STAGE_WIDTH - CardWidth) / 2;
constexpr int CardY = PageBand::HEIGHT + 16;
constexpr int HeadHeight = 100;
constexpr int CardHeight = HeadHeight + ValutazioneListaScreen::LIST_HEIGHT + 24;
} // namespace

ValutazioneListaScreen::ValutazioneListaScreen(DocumentClass &window) : Screen(window)
{
    setObjectName(QStringLiteral("valutazione_lista"));
    auto *sfondo = new QWidget(this);
    sfondo->setObjectName(QStringLiteral("sfondo_pagina"));
    sfondo->setGeometry(rect());

    auto *band = new PageBand(this, QStringLiteral("Valutazioni  ›  Valuta i giocatori"));
    squadra_btn = OrvaldaStyle::button(QStringLiteral("squadra_btn"), QStringLiteral("Classifica squadra"),
                                       OrvaldaStyle::Variant::Primary, band);
    valuta4_exit = OrvaldaStyle::button(QStringLiteral("valuta4_exit"), QStringLiteral("Torna alla home"),
                                        OrvaldaStyle::Variant::Neutral, band);
    band->add(squadra_btn);
    band->add(valuta4_exit);

    auto *card = new QFrame(this);
    card->setObjectName(QStringLiteral("valutaz_card"));
    card->setGeometry(CardX, CardY, CardWidth, CardHeight);
    m_stagione = new QLabel(card);
    m_stagione->setObjectName(QStringLiteral("valutaz_stagione"));
    m_stagione->setTextFormat(Qt::PlainText);
    m_stagione->setGeometry(28, 14, CardWidth - 56, 40);
    auto *giocatore = new QLabel(QStringLiteral("Giocatore"), card);
    giocatore->setObjectName(QStringLiteral("valutaz_colonna"));
    giocatore->setGeometry(24 + 24, 58, 300, 34);
    auto *stato = new QLabel(QStringLiteral("Valutazione compilata"), card);
    stato->setObjectName(QStringLiteral("valutaz_colonna"));
    stato->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    stato->setGeometry(CardWidth - 24 - 24 - 300, 58, 300, 34);

    back_valutaz_list = new QFrame(card);
    back_valutaz_list->setObjectName(QStringLiteral("back_valutaz_list"));
    back_valutaz_list->setGeometry(24, HeadHeight, LIST_WIDTH, LIST_HEIGHT);
    m_vuota = new QLabel(back_valutaz_list);
    m_vuota->setObjectName(QStringLiteral("vuoto_valutaz_list"));
    m_vuota->setAlignment(Qt::AlignCenter);
    m_vuota->setGeometry(back_valutaz_list->rect());
    // The message covers the whole list area and is raised above the list, so it has to let
    // touches through.
    m_vuota->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ValutazioneListaScreen::setUp(int)
{
    const Session &session = App::getSession();
    // Without an open season the optional stays empty, and the caption, the list and the message
    // below each handle that case.
    stagione = session.exists(SessionKeys::CUR_STAGIONE)
                   ? std::optional<Stagione>(session.value<Stagione>(SessionKeys::CUR_STAGIONE))
                   : std::nullopt;
    m_stagione->setText(stagione ? stagione->getNomeCategoria() + QStringLiteral("  ·  ") + stagione->getSocieta() +
                                       QStringLiteral("  ·  ") + stagione->getAnnoFull()
                                 : QString());

    // On the first entry this deletes a null pointer, which does nothing. Later the old list takes
    // its connection with it, so a tap does not run the handler twice.
    delete valutaz_touchl;
    valutaz_touchl = new TouchList(LIST_WIDTH, LIST_HEIGHT, back_valutaz_list);
    valutaz_touchl->setObjectName(QStringLiteral("valutaz_touchl"));
    connect(valutaz_touchl, &TouchList::itemSelected, this, [this](TouchListItem *item) {
        ErrorGuard::run("ValutazioneListaScreen::handleValutazSelected", [&] { handleValutazSelected(item); });
    });
    // The frame may already be on screen, and a child created then stays hidden until shown.
    valutaz_touchl->show();
    // The new list starts with no row selected, so the choice of the last visit is forgotten.
    scelta_valut = nullptr;
    refresh_list_valutazioni();

    wire(squadra_btn, &ValutazioneListaScreen::apri_classifica);
    wire(valuta4_exit, &ValutazioneListaScreen::esci);
}

void ValutazioneListaScreen::refresh_list_valutazioni()
{
    // The old rows go before m_giocatori is replaced, since positions refer to that list.
    valutaz_touchl->removeListItems();
    m_giocatori = stagione ? stagione->getGiocatori() : QList<Giocatore>();
    // Both structures are read once for the whole list; rows are made only for what the list shows.
    m_altri = Giocatore::strutturaValutazione(false);
    m_portieri = Giocatore::strutturaValutazione(true);
    // The row function runs when the list wants a row, possibly long after this method has
    // returned. It therefore captures the screen and reads members, not locals. The position is an
    // index into m_giocatori, whose size is the row count given here.
    valutaz_touchl->setRows(int(m_giocatori.size()), ValutazioneLineGui::ROW_HEIGHT, [this](int position) {
        const Giocatore &g = m_giocatori.at(position);
        // Goalkeepers and the other players have different structures, and the percent depends on
        // which one the row is given.
        auto *riga = new ValutazioneLineGui(g, g.isPortiere() ? m_portieri : m_altri);
        riga->setIndex(position);
        return riga;
    });
    m_vuota->setText(stagione ? MSG_VUOTA : MSG_SENZA_STAGIONE);
    m_vuota->setVisible(m_giocatori.isEmpty());
    // The touch list was created after the message in the same frame, so it lies on top until the
    // message is raised.
    m_vuota->raise();
}

void ValutazioneListaScreen::handleValutazSelected(TouchListItem *item)
{
    auto *riga = qobject_cast<ValutazioneLineGui *>(item);
    if (!riga)
        return;
    // The pointer is guarded, so a row destroyed since the last tap reads as null. Unselecting
    // comes before selecting: when the same row is tapped again, the reverse order would leave it
    // looking unselected.
    if (scelta_valut)
        scelta_valut->unselect();
    riga->select();
    scelta_valut = riga;
    // The player must be in the session before the page changes, because the form reads this key
    // in its setUp.
    App::getSession().set(SessionKeys::GIOCATORE_VALUTA, QVariant::fromValue(riga->getGiocatore()));
    doc().showPosition(SceneNames::VALUTAZIONE, 1);
}

void ValutazioneListaScreen::apri_classifica()
{
    doc().showPosition(SceneNames::VALUTAZIONEGLOBALE, 1);
}

void ValutazioneListaScreen::esci()
{
    doc().showPosition(SceneNames::HOME, 1);
}
