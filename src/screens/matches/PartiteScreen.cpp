#include "PartiteScreen.h"

#include "App.h"
#include "DocumentClass.h"
#include "OrologioPartite.h"
#include "PartitaLineGui.h"
#include "Session.h"
#include "SessionKeys.h"
#include "dao/DaoPartita.h"
#include "entity/Stagione.h"
#include "gui/TouchList.h"
#include "screens/SceneNames.h"
#include "styles/OrvaldaStyle.h"
#include "tools/Popup_si_annulla.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {
constexpr int Pad = 24;
constexpr int HeaderHeight = 84;
constexpr int BarTop = HeaderHeight + 8;
constexpr int BarHeight = 56;
constexpr int ListTop = BarTop + BarHeight + 16;

QPushButton *button(const char *name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedHeight(BarHeight);
    return b;
}

// The two looks of a list's tab button: the list shown, or the other one.
void setTabLook(QPushButton *b, bool current)
{
    b->setProperty("tabLook", current ? QStringLiteral("current") : QStringLiteral("other"));
    b->style()->unpolish(b);
    b->style()->polish(b);
}
} // namespace

PartiteScreen::PartiteScreen(DocumentClass &window) : Screen(window)
{
    m_panel = new QFrame(this);
    m_panel->setObjectName(QStringLiteral("partite_card"));
    m_panel->setGeometry(PANEL);

    auto *titolo = new QLabel(QStringLiteral("Partite"), m_panel);
    titolo->setObjectName(QStringLiteral("partite_titolo"));
    titolo->setGeometry(28, 22, 400, 44);
    m_stagione = new QLabel(m_panel);
    m_stagione->setObjectName(QStringLiteral("partite_stagione"));
    m_stagione->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_stagione->setTextFormat(Qt::PlainText);
    m_stagione->setGeometry(PANEL.width() - 28 - 600, 22, 600, 44);

    giocate_btn = button("giocate_btn", QStringLiteral("Giocate"), m_panel);
    programmate_btn = button("programmate_btn", QStringLiteral("Programmate"), m_panel);
    giocate_btn->setGeometry(Pad, BarTop, 190, BarHeight);
    programmate_btn->setGeometry(Pad + 190 + 8, BarTop, 220, BarHeight);

    creaparti_btn = button("creaparti_btn", QStringLiteral("Nuova partita"), m_panel);
    modificaparti_btn = button("modificaparti_btn", QStringLiteral("Modifica"), m_panel);
    cancellapartita_btn = button("cancellapartita_btn", QStringLiteral("Elimina"), m_panel);
    OrvaldaStyle::setVariant(creaparti_btn, OrvaldaStyle::Variant::Confirm);
    OrvaldaStyle::setVariant(modificaparti_btn, OrvaldaStyle::Variant::Primary);
    OrvaldaStyle::setVariant(cancellapartita_btn, OrvaldaStyle::Variant::Danger);
    int right = PANEL.width() - Pad;
    for (QPushButton *b : {cancellapartita_btn, modificaparti_btn, creaparti_btn}) {
        const int w = b == creaparti_btn ? 200 : 150;
        right -= w;
        b->setGeometry(right, BarTop, w, BarHeight);
        right -= 10;
    }

    back_part_list = new QFrame(m_panel);
    back_part_list->setObjectName(QStringLiteral("back_part_list"));
    back_part_list->setGeometry(Pad, ListTop, PANEL.width() - 2 * Pad, PANEL.height() - ListTop - Pad);

    m_vuota = new QLabel(back_part_list);
    m_vuota->setObjectName(QStringLiteral("partite_vuote"));
    m_vuota->setAlignment(Qt::AlignCenter);
    m_vuota->setGeometry(back_part_list->rect());
    m_vuota->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PartiteScreen::setUp(int)
{
    const Stagione stagione = App::getSession().value<Stagione>(SessionKeys::CUR_STAGIONE);
    id_stag = stagione.getId();
    m_stagione->setText(id_stag >= 0 ? stagione.getSocieta() + QStringLiteral("  ·  ") + stagione.getAnnoFull()
                                     : QString());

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
    showList(true);

    scelta_item_p = nullptr;
    refresh_list_partite();

    wire(creaparti_btn, &PartiteScreen::goto_creapart);
    wire(modificaparti_btn, &PartiteScreen::modifica_partita);
    wire(cancellapartita_btn, &PartiteScreen::cancella_partita);
    wire(programmate_btn, &PartiteScreen::apri_tab_programmate);
    wire(giocate_btn, &PartiteScreen::apri_tab_giocate);
}

bool PartiteScreen::isGiocateVisibile() const
{
    return part_prev_touchl && part_prev_touchl->isVisibleTo(back_part_list);
}

void PartiteScreen::showList(bool giocate)
{
    part_prev_touchl->setVisible(giocate);
    part_next_touchl->setVisible(!giocate);
    setTabLook(giocate_btn, giocate);
    setTabLook(programmate_btn, !giocate);
    updateEmptyNotice();
}

void PartiteScreen::updateEmptyNotice()
{
    const bool giocate = isGiocateVisibile();
    const TouchList *shown = giocate ? part_prev_touchl : part_next_touchl;
    m_vuota->setText(giocate ? QStringLiteral("Nessuna partita giocata in questa stagione")
                             : QStringLiteral("Nessuna partita in programma"));
    m_vuota->setVisible(shown->count() == 0);
    m_vuota->raise();
}

void PartiteScreen::refresh_list_partite()
{
    arrayPartite = DaoPartita::getAllPartite(id_stag);
    part_prev_touchl->removeListItems();
    part_next_touchl->removeListItems();
    const QDateTime adesso = OrologioPartite::adesso();
    m_giocate.clear();
    m_programmate.clear();
    for (int i = 0; i < int(arrayPartite.size()); ++i)
        (arrayPartite.at(i).getQuando() < adesso ? m_giocate : m_programmate).append(i);
    // Rows are made only for what the list shows; each is built from the match's place in the season.
    const int totale = int(arrayPartite.size());
    for (auto [list, righe] : {std::pair{part_prev_touchl, &m_giocate}, {part_next_touchl, &m_programmate}}) {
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

void PartiteScreen::goto_creapart()
{
    App::getSession().set(SessionKeys::CUR_PARTITA, QVariant());
    doc().showPosition(SceneNames::PARTITACREA, 1);
}

void PartiteScreen::modifica_partita()
{
    if (!scelta_item_p)
        return;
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

void PartiteScreen::cancella_partita_action()
{
    if (!scelta_item_p)
        return;
    DaoPartita::eliminaPartitaById(scelta_item_p->getPartita().getId_Partita());
    scelta_item_p = nullptr;
    refresh_list_partite();
}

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
